#pragma once
// The occupancy over several days (or any period that resolves to one day): every valid booking
// counted on every spot it holds, day by day, its no-show days left out; each booking's arrival
// and departure on a spot counted once for the whole period.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

class TPosizioneSullaSpiaggia;

class TStatoOccupazioneCelle_PiuGiorni final : public TStatoOccupazioneCelle_Abstract {
public:
    TStatoOccupazioneCelle_PiuGiorni(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                     const TElencoDi_Prenotazione* a_po_list, int32_t a_numeroTotaleDiCelle,
                                     const QString& AIgnore_BookingId);
    // The count in parts of a long list made while the list is read, batch after batch in list
    // order, for the build from that very list to take instead of counting it again. Every part
    // is given every batch in turn by one thread at a time; different parts and the look at the
    // whole batch may run at once on different threads. The bookings must stay as they were
    // counted until the build.
    class TContaInLotti {
    public:
        // Nothing is counted (no part) for fewer than two parts or a period that does not
        // resolve over several days. a_posti: the places of the index the batches' places are
        // of (their spots are found by place, no text hashed).
        TContaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione, int32_t a_numeroTotaleDiCelle,
                      uint32_t a_parti, int32_t a_posti = 0);
        ~TContaInLotti();
        TContaInLotti(const TContaInLotti&) = delete;
        TContaInLotti& operator=(const TContaInLotti&) = delete;
        uint32_t Parti() const;
        // The next batch counted on the spots of part a_k. a_voci: the batch's positions in
        // order (none for a missing one), each with its spot's place in an index: the place
        // decides the part of a listed spot, the text that of any other.
        void ContaParte(uint32_t a_k, std::span<const TPrenotazione* const> a_prenotazioni,
                        std::span<const TPrenotazioniPerCella::TVoce> a_voci);
        // The next batch looked at whole: the positions held and whether the booking ids differ.
        void ContaGenerale(std::span<const TPrenotazione* const> a_prenotazioni);

    private:
        friend class TStatoOccupazioneCelle_PiuGiorni;
        struct TDati;
        std::unique_ptr<TDati> FDati;
    };
    // As the build above; a_contaInLotti, given every batch of a_po_list, stands for its count in
    // parts. A count made for another period, number of spots or list, a booking ignored, or
    // booking ids that repeat: the list is counted here as without it.
    TStatoOccupazioneCelle_PiuGiorni(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                     const TElencoDi_Prenotazione* a_po_list, int32_t a_numeroTotaleDiCelle,
                                     const QString& AIgnore_BookingId, std::unique_ptr<TContaInLotti> a_contaInLotti);
    ~TStatoOccupazioneCelle_PiuGiorni() override;

    const TPeriodoDiOsservazione* GetPeriodoDiOsservazione() const override;
    // Writes nothing.
    void SerializeListToCSV(QString& ASB) const override;
    // False without text for null or a one-day occupancy; otherwise one LF-ended line per difference.
    bool Compare(const TStatoOccupazioneCelle_Abstract* AOther, QString& ASB) const override;

    const TCellaStatoPO_Item* GetStatoCella(const QString& a_cellaId) const override;
    void AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) override;
    void TogliPrenotazione(const QString& a_poId) override;
    void TogliPrenotazioneContata(const TPrenotazione* a_po) override;
    void ContaPrenotazione(const TPrenotazione* a_po) override;

    // The spot items in the order first counted (owned here).
    const std::vector<std::unique_ptr<TCellaStatoPO_Item>>& List() const { return FList; }
    // For readers that fill an occupancy from outside: appends and indexes the item.
    void AggiungiItem(std::unique_ptr<TCellaStatoPO_Item> AItem);
    TDateTime PeriodiDiOsservazione_Start_DateOf() const { return FPeriodiDiOsservazione_Start_DateOf; }
    TDateTime PeriodiDiOsservazione_End_DateOf() const { return FPeriodiDiOsservazione_End_DateOf; }
    bool PeriodiDiOsservazione_IsOneDay() const { return FPeriodiDiOsservazione_IsOneDay; }

private:
    // TogliPrenotazione; a_contata: the booking of that id as it was counted, unchanged since
    // (null: not known).
    void Internal_TogliPrenotazione(const QString& a_poId, const TPrenotazione* a_contata);
    // The share of a_tolta (the spot's only count of its booking) taken out of the spot's item,
    // when the counts tell it; false, nothing changed, when the others must be counted again.
    [[nodiscard]] bool Internal_TogliQuota(TCellaStatoPO_Item* a_item, const TContata& a_tolta,
                                           const std::vector<TContata>& a_altre);
    // While a share is told: the item its booking's count goes to, nothing noted.
    TCellaStatoPO_Item* FQuota = nullptr;
    [[nodiscard]] bool Internal_Risolvi(bool& a_daIncludeMattina, bool& a_aIncludePomeriggio);
    // What one count of a booking learns about its positions once, for all its days: each
    // position's spot item (found on its first day held), the first position of the same spot,
    // whether that spot was seen, and its days from the period's start.
    struct TPosizioneContata {
        const TPosizioneSullaSpiaggia* Pss = nullptr;
        uint32_t Posto = 0;  // its place in the booking's positions
        TCellaStatoPO_Item* Item = nullptr;
        size_t Prima = 0;
        bool Vista = false;
        int32_t SommaGG = -1;
    };
    // One part of a build counted on a thread of its own: the spots whose ordinal falls in it.
    struct TParte;
    // a_parte: the count of a build in parts, only its spots (null: every spot, into this object).
    void Internal_Conta(const TPrenotazione* a_po, bool a_daAggiornamento, const QString& a_filtroCella,
                        TParte* a_parte = nullptr);
    void Internal_Touch(const TPrenotazione* a_po, TDateTime a_giorno, bool a_mattina, bool a_pomeriggio,
                        bool a_daAggiornamento, std::vector<TPosizioneContata>& a_posizioni, TParte* a_parte);
    // The build from a list counted in parts at once, each spot in one part; true when done
    // (false: too small a list or bookings that share an id, counted one after the other).
    // a_idsDiversi runs on the calling thread while the parts count.
    // a_inizio: where each booking's positions start in a list of all of them.
    bool Internal_ContaInParti(const TElencoDi_Prenotazione* a_po_list, const std::vector<char>& a_contate,
                               const std::vector<uint32_t>& a_inizio, int32_t a_celle,
                               const std::function<bool()>& a_idsDiversi);
    TCellaStatoPO_Item* Internal_TrovaOCrea(const QString& a_cellaId);
    // The build from a list (what the first constructor does).
    void Internal_Costruisci(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                             const TElencoDi_Prenotazione* a_po_list, int32_t a_numeroTotaleDiCelle,
                             const QString& AIgnore_BookingId);
    // The build from a count of that list made batch by batch; false when it does not stand (the
    // members it set are set again by the build from the list).
    bool Internal_DaContaInLotti(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                 const TElencoDi_Prenotazione* a_po_list, int32_t a_numeroTotaleDiCelle,
                                 const QString& AIgnore_BookingId, TContaInLotti* a_conta);
    // The parts' items in the order a count of the whole list makes them, and their notes part
    // after part.
    void Internal_UnisciParti(std::vector<std::unique_ptr<TParte>>& a_parti);
public:
    // Lists with at least this many positions are counted in parts (for tests: both ways).
    static void SogliaPerLaContaInParti(size_t a_posizioni);
    static size_t SogliaPerLaContaInParti();

private:
    bool Internal_CompareList(const TStatoOccupazioneCelle_PiuGiorni* AOther, QString& ASB) const;

    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoDiOsservazione;
    std::vector<std::unique_ptr<TCellaStatoPO_Item>> FList;
    QHash<QString, TCellaStatoPO_Item*> FDict_Id_Item;
    TDateTime FPeriodiDiOsservazione_Start_DateOf = 0;
    TDateTime FPeriodiDiOsservazione_End_DateOf = 0;
    bool FPeriodiDiOsservazione_IsOneDay = false;
    bool FDaIncludeMattina = false;
    bool FAIncludePomeriggio = false;
    // Whether a count of that booking on that spot is the first (the pair then noted).
    bool Internal_CoppiaNuova(const QString& a_poId, const QString& a_cellaId);
    // The pairs of booking id and spot id counted so far.
    QSet<std::pair<QString, QString>> Internal_CoppieContate() const;

    // Booking id and spot id: the two texts themselves (shared with the booking), not a joined
    // copy of them for every booking and spot of a season.
    QSet<std::pair<QString, QString>> FDict_BookindIdAndSpotId_Exists;
    // The set above left empty: a pair is counted when a count of its spot holds it. A build from
    // a list whose booking ids all differ meets each pair once and needs no set at all.
    bool FCoppieDallaConta = false;
    // A build from a list of distinct booking ids: each pair met is new.
    bool FCoppieTutteNuove = false;
};
