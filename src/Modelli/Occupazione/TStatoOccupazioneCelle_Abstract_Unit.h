#pragma once
// The occupancy of the beach for one observation period, asked spot by spot by the views: the
// state of a spot (free, busy in the morning, in the afternoon, all day), its counts (bookings,
// guests, arrivals, departures, chairs...), and the day-by-day state of one spot. Two kinds: one
// day or half day (TStatoOccupazioneCelle_GiornoOPorzione) and several days
// (TStatoOccupazioneCelle_PiuGiorni). Built once from the bookings read, then only grows; adding
// a booking already counted replaces its marks.
//
// No lock of its own for the counts: built on the reading thread, read afterwards. Who was counted
// where (for taking a booking out) is put in order on a thread of its own after a long build;
// everything that uses it waits for that thread first. The spot
// index behind OttieniInformazioniSuCella (spot id to the bookings of a list that concern it) is
// built on first use under its own lock, and made again when the list's count changes or a
// booking is added here; whoever changes a booking of the list in place adds it here again.

#include <QHash>
#include <QMutex>
#include <QString>
#include <QtContainerFwd>
#include <algorithm>
#include <future>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TSpiaggia;
class TStatoPO_UnaCella_PiuGiorni;

// Ordinals are stored: never reorder.
enum class TStatoOccupazioneCella_Enum : uint8_t {
    StatoOccupazioneCella_Libera = 0,
    StatoOccupazioneCella_Occupata_SoloMattina = 1,
    StatoOccupazioneCella_Occupata_SoloPomeriggio = 2,
    StatoOccupazioneCella_Occupata_GiornoIntero = 3,
};

struct TStatoOccupazioneCella_Enum_Helper {
    TStatoOccupazioneCella_Enum_Helper() = delete;
    static TStatoOccupazioneCella_Enum Bool_to_Enum(bool a_value) {
        return a_value ? TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero
                       : TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
    }
};

// The counts of one spot for the observation period.
class TCellaStatoPO_Item {
public:
    QString CellaId;
    int32_t NumeroDiPrenotazioniNelPeriodo = 0;
    int32_t NumeroDiOccupazioniNelPeriodo = 0;
    int32_t NumeroDiPrenotazioniDaConfermareNelPeriodo = 0;
    bool Occupata_Mattina = false;
    bool Occupata_Pomeriggio = false;
    bool Prenotata_Mattina = false;
    bool Prenotata_Pomeriggio = false;
    int32_t NumeroDiPO_Pagate = 0;
    int32_t NumeroDiPO_NonPagate = 0;
    int32_t NumeroDiAdulti = 0;
    int32_t NumeroDiMinori = 0;
    int32_t NumeroSegnalati = 0;
    int32_t NumeroDiArrivi = 0;
    int32_t NumeroDiArrivi_SenzaIngresso = 0;
    int32_t NumeroDiPartenze = 0;
    int32_t PO_MaxGG_GG = 0;
    int32_t Sedie_Count_Occupate = 0;
    int32_t Sdraio_Count_Occupate = 0;
    int32_t SpostamentiCount = 0;
    const TPrenotazione* Booking = nullptr;  // the last booking counted; not owned
    // Not part of the spot's answer: how many counts set each flag above, and how many reached
    // the longest stay, so that one booking's share can be taken out again without counting the
    // others (kept by the counts alone: an item filled from outside leaves them 0).
    int32_t Volte_Occupata_Mattina = 0;
    int32_t Volte_Occupata_Pomeriggio = 0;
    int32_t Volte_Prenotata_Mattina = 0;
    int32_t Volte_Prenotata_Pomeriggio = 0;
    int32_t Volte_PO_MaxGG = 0;

    // Back to a new item of the same spot.
    void Azzera();
    // One LF-ended line per differing field into ASB; true when nothing differs.
    bool Compare(const TCellaStatoPO_Item* AOther, QString& ASB) const;
};

// What one spot answers in GetInfoCella.
struct TInfoCella {
    TStatoOccupazioneCella_Enum a_statoPO = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
    bool a_pagato = true;
    int32_t a_numAdulti = 0;
    int32_t a_numMinori = 0;
    int32_t a_numSegnalati = 0;
    int32_t a_numArrivi = 0;
    int32_t l_numArrivi_SenzaIngresso = 0;
    int32_t a_numPartenze = 0;
    int32_t a_numDaConfermare = 0;
    int32_t ACountBooking = 0;
    int32_t a_maxGG = 0;
    int32_t a_sedieCount = 0;
    int32_t a_sdraioCount = 0;
    int32_t a_cella_spostamentiCount = 0;
};

class TStatoOccupazioneCelle_Abstract {
public:
    virtual ~TStatoOccupazioneCelle_Abstract();
    TStatoOccupazioneCelle_Abstract(const TStatoOccupazioneCelle_Abstract&) = delete;
    TStatoOccupazioneCelle_Abstract& operator=(const TStatoOccupazioneCelle_Abstract&) = delete;

    bool GiornoOPorzione() const { return FGiornoOPorzione; }

    // Slot 0: the spot's day-by-day state over this object's period (caller owns), or null.
    virtual std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(
        const QString& a_cellaId, const TElencoDi_Prenotazione* a_po_list, TSpiaggia* a_topologiaSpiaggia,
        const QString& a_noShow_ignorePOId) const;
    // Slot 1.
    virtual std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella_DaArray(
        const QString& a_cellaId, const QList<TPrenotazione*>& a_po_array, TSpiaggia* a_topologiaSpiaggia) const;
    // Slot 2: true without an item, else no unpaid booking.
    virtual bool GetPagato(const QString& a_cellaId) const;
    // Slot 3: moves are always 0.
    virtual void ContaArriviEPartenze(const QString& a_cellaId, int32_t& a_arrivi, int32_t& a_partenze,
                                      int32_t& a_spostamenti) const;
    // Slot 4.
    virtual TStatoOccupazioneCella_Enum GetStatoPOCella(const QString& a_cellaId) const;
    // Slot 5: always true; a spot without an item is free, paid, every count 0.
    virtual bool GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const;
    // Slot 6: this object's own copy.
    virtual const TPeriodoDiOsservazione* GetPeriodoDiOsservazione() const = 0;
    // Slot 7.
    virtual void SerializeListToCSV(QString& ASB) const = 0;
    // Slot 8.
    virtual bool Compare(const TStatoOccupazioneCelle_Abstract* AOther, QString& ASB) const = 0;

    // The spot's item (owned here), or null.
    virtual const TCellaStatoPO_Item* GetStatoCella(const QString& a_cellaId) const = 0;
    // Counts one more booking; a booking already counted (same id) is first taken out, so that
    // its old spots and days no longer show it.
    virtual void AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) = 0;
    // The marks of that booking id taken out, its spots counted again from the other bookings
    // counted there: nothing here points at it afterwards (it may then leave its list).
    virtual void TogliPrenotazione(const QString& a_poId) = 0;
    // The same for a_po as it was counted here and unchanged since (a merge's booking about to be
    // replaced by its copy): where its own share of a spot's counts can be told, that share is
    // taken out and the others are not counted again. The answers are TogliPrenotazione's.
    virtual void TogliPrenotazioneContata(const TPrenotazione* a_po);
    // Counts one booking as the build from a list counts it (a booking that holds nothing is
    // skipped). After TogliPrenotazione of its id, with the booking at its list's end, the
    // counts are those of a build from the whole list.
    virtual void ContaPrenotazione(const TPrenotazione* a_po) = 0;
    // The end of a build counted booking by booking (ContaPrenotazione of each booking of a list
    // in its order, into one made with no list): what the build from the list does last.
    void ConcludiConta() { Internal_ApplicaNote_InDisparte(); }
    // What the first removal of a booking needs made at once (the counts applied and the spots
    // of each booking id), so that it costs what later ones cost: for a reading to do before
    // it is handed over. The answers stay the same.
    void PreparaPerLeRimozioni();
    // Builds of at least this many notes make the spots of each booking id beside the counts they
    // apply on their own thread (for tests: any build so).
    static void SogliaPerLeCelleDiOgniId(size_t a_note);
    static size_t SogliaPerLeCelleDiOgniId();

    // The state of a spot from its item.
    static TStatoOccupazioneCella_Enum Internal_GetStatoPOCella(const TCellaStatoPO_Item* a_item);

protected:
    explicit TStatoOccupazioneCelle_Abstract(bool a_giornoOPorzione) : FGiornoOPorzione(a_giornoOPorzione) {}

    // Steps shared by both kinds when one booking is counted on one spot (the state counts and
    // flags, paid, guests, flagged, moves, the longest stay, the last booking); arrivals and
    // departures are each kind's own.
    // a_sommaGG: where the booking's days on the spot from a_start_DateOf are kept once found
    // (negative: not yet), for a booking counted on one spot day after day; null: found each time.
    void Internal_TouchCella_Comune(TCellaStatoPO_Item* a_item, const TPrenotazione* a_po, bool a_mattina,
                                    bool a_pomeriggio, TDateTime a_start_DateOf, int32_t* a_sommaGG = nullptr) const;

    // Who was counted on which spot, so that a booking added again can be taken out: per spot,
    // the bookings in the order counted, each with how it was counted.
    struct TContata {
        QString Id;
        const TPrenotazione* Po = nullptr;
        bool DaAggiornamento = false;
        // The id's hash, set when the count is listed: a removal's walk compares it first.
        uint32_t IdHash = 0;
    };
    // Only noted here: the lists by spot and by booking are made from the notes beside the rest of
    // a build (Internal_ApplicaNote_InDisparte) or when first asked.
    void Internal_RegistraContata(const QString& a_cellaId, const TPrenotazione* a_po, bool a_daAggiornamento);
    // One count of a booking on a spot, as noted.
    struct TNota {
        QString CellaId;
        TContata Contata;
    };
    // Notes are kept in parts of this size.
    static constexpr size_t kNotePerParte = 8192;
    // One count of a booking (not from an update) on a spot of a list of spot texts: the spot by
    // its place in that list. A count in parts notes a season's pairs so, in 40 bytes instead of 64.
    struct TNotaInElenco {
        const TPrenotazione* Po = nullptr;
        QString Id;  // as it is now, as a note keeps it
        int32_t Cella = 0;
        // qHash of Id, found by the thread that takes the note (0: not found yet): the threads
        // that apply a season's notes then only look it up.
        uint32_t IdHash = 0;
    };
    // Notes taken elsewhere over the spot texts a_celle, after those taken so far.
    void Internal_AccodaNote(std::shared_ptr<const std::vector<QString>> a_celle, std::vector<TNotaInElenco> a_note);
    // The spots on which that booking id was counted; it is removed from their lists.
    std::vector<QString> Internal_TogliContata(const QString& a_poId);
    // The same with what was taken out of each spot's list: how many counts of the id (0: a spot
    // emptied since for counting again) and, of one, that count.
    struct TContataTolta {
        QString Cella;
        int32_t Quante = 0;
        TContata Contata;
    };
    std::vector<TContataTolta> Internal_TogliContata_Dettagli(const QString& a_poId);
    const std::vector<TContata>* Internal_Contate(const QString& a_cellaId) const;
    // Every spot with the bookings counted there, the notes applied first.
    template <class Fn>
    void Internal_PerOgniCellaContata(Fn&& a_fn) const {
        Internal_ApplicaNote();
        for (auto it = FContate.cbegin(); it != FContate.cend(); ++it) a_fn(it.key(), it.value());
    }
    void Internal_AzzeraContate();
    // Room for a build from a list: its spots, and the notes of its bookings' positions.
    void Internal_Riserva(qsizetype a_celle, qsizetype a_posizioni) {
        FCelleRiservate = std::max<qsizetype>(0, a_celle);
        FNoteAttese = std::max<qsizetype>(0, a_posizioni);
    }
    // The end of a build from a list: a long list of notes is applied on a thread of its own while
    // the reading goes on; whoever asks for the lists, or notes more, waits for it.
    void Internal_ApplicaNote_InDisparte();
    // A booking added or changed in place: the spot index is made again on next use.
    void Internal_InvalidaIndice();
    // Before a spot is counted again from its bookings.
    void Internal_SvuotaContateCella(const QString& a_cellaId);
    // A spot's counts made again by a_conta(c) for each booking c listed on it (a_altre, its
    // list), who is counted where left as it is: nothing is noted meanwhile, and a pair is new
    // the first time its id comes in the list. False when one of them no longer holds the spot
    // or its id changed since it was listed (the spot then to be emptied and counted again).
    template <class Fn>
    [[nodiscard]] bool Internal_RicontaCella(const std::vector<TContata>& a_altre, Fn&& a_conta) {
        for (const TContata& c : a_altre)
            if (!Internal_ListataComE(c)) return false;
        TRiconta riconta;
        riconta.Viste.reserve(a_altre.size());
        FRiconta = &riconta;
        struct TFine {
            TRiconta*& R;
            ~TFine() { R = nullptr; }
        } fine{FRiconta};
        for (const TContata& c : a_altre) {
            riconta.Corrente = &c;
            riconta.Toccata = false;
            a_conta(c);
            if (!riconta.Toccata) return false;
        }
        return true;
    }
    // The booking of a count is still there under the id it was counted with.
    static bool Internal_ListataComE(const TContata& a_contata);
    // While a spot is counted again so: whether the current booking's pair with it is new.
    bool Internal_InRiconta() const { return FRiconta != nullptr; }
    bool Internal_RicontaCoppiaNuova();

    bool FGiornoOPorzione;

private:
    struct TRiconta {
        const TContata* Corrente = nullptr;
        std::vector<const TContata*> Viste;
        bool Toccata = false;  // the current one counted on the spot
    };
    TRiconta* FRiconta = nullptr;
    // Bookings that concern each spot, made from a list on first use.
    struct TIndiceCelle {
        const TElencoDi_Prenotazione* Lista = nullptr;
        uint64_t Versione = 0;
        bool Fatto = false;
        QHash<QString, std::vector<TPrenotazione*>> PerCella;
    };
    std::vector<TPrenotazione*> Internal_PrenotazioniDellaCella(const TElencoDi_Prenotazione* a_po_list,
                                                                const QString& a_cellaId) const;

    // The notes in the order taken, applied to the two lists below.
    void Internal_ApplicaNote() const;
    // The same without waiting for the applying thread (run by it).
    // The notes of a first application, when they are all over lists of spot texts that share no
    // spot, applied list by list at once; false (nothing applied) otherwise.
    bool Internal_ApplicaNote_PerElenchi() const;
    // a_conCellePerId: FCellePerId made too.
    void Internal_ApplicaNote_Ora(bool a_conCellePerId = false) const;
    void Internal_Registra(const QString& a_cellaId, const TContata& a_contata) const;
    // Into a_contate, the spot's own list.
    void Internal_Registra(const QString& a_cellaId, std::vector<TContata>& a_contate, const TContata& a_contata) const;

    void Internal_AttendiApplicazione() const;
    // FCellePerId made from the counts, once (the notes applied).
    void Internal_FaiCellePerId() const;

    // In parts of a fixed size: each part is freed as soon as it is applied, and a long build
    // never copies the notes to grow.
    size_t Internal_NumeroDiNote() const;
    struct TBloccoDiNote {
        std::vector<TNota> Note;
        // Or notes over these spot texts.
        std::shared_ptr<const std::vector<QString>> Celle;
        std::vector<TNotaInElenco> InElenco;
        size_t Quante() const { return Note.size() + InElenco.size(); }
    };
    mutable std::vector<TBloccoDiNote> FNote;
    mutable std::future<void> FApplicazione;
    qsizetype FCelleRiservate = 0;
    qsizetype FNoteAttese = 0;
    mutable QHash<QString, std::vector<TContata>> FContate;
    // The spots emptied for counting again, by the booking ids that were counted there: they are
    // still that booking's spots when it is taken out.
    QHash<QString, std::vector<QString>> FCelleSvuotate;
    // The spots the booking ids of each id hash are listed on in FContate, made from them on the
    // first removal and kept beside them from then on: a removal looks at the booking's own spots,
    // not at every spot's list (a season's worth of them is not made for a reading that never
    // removes one).
    // The spots listed under each id hash, in 8 bytes a pair: a season's 200,000 pairs, made at
    // once, are one sorted array of (hash, spot number), the spot texts kept once each; what is
    // added later sits beside them.
    class TCellePerId {
    public:
        // The spot's number, given on first sight.
        uint32_t Numero(const QString& a_cella);
        // A pair of a build at once; Concludi puts them in order (duplicates once).
        void Nota(uint32_t a_hash, uint32_t a_numero) { FOrdinate.push_back((uint64_t(a_hash) << 32) | a_numero); }
        void Riserva(size_t a_coppie) { FOrdinate.reserve(a_coppie); }
        void Concludi();
        // Once made: a pair listed unless it is already.
        void Aggiungi(uint32_t a_hash, const QString& a_cella);
        // The spots listed under the hash, each once.
        std::vector<QString> Di(uint32_t a_hash) const;
        void Togli(uint32_t a_hash, const QString& a_cella);
        void Clear();

    private:
        static constexpr uint32_t kTolta = 0xFFFFFFFFu;
        // The pairs of the hash in FOrdinate.
        std::pair<size_t, size_t> Gruppo(uint32_t a_hash) const;
        std::vector<QString> FTesti;
        QHash<QString, uint32_t> FNumeri;
        // Sorted by hash; a pair taken out keeps its place with the spot number kTolta.
        std::vector<uint64_t> FOrdinate;
        QHash<uint32_t, std::vector<uint32_t>> FAggiunte;
    };
    mutable TCellePerId FCellePerId;
    mutable bool FCellePerId_Fatto = false;
    mutable QMutex FIndiceLock;
    mutable TIndiceCelle FIndice;
};
