#pragma once
// What a beach-state reading produces and what every beach view works on afterwards: the
// bookings read for an observation period, the occupancy of every spot for the period read and
// for the period drawn, the free and busy days of every spot, the chairs and deck chairs booked
// per day, and the markers with which a later reading asks the LAN server only for what changed.
//
// The reading thread builds it alone. Once handed over, readers on other threads hold it as
// std::shared_ptr<const ...> and take Lock() for the operations that say so; changes are made on
// the main thread on a newer copy or under the beach view's shared state.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/Generazioni_Unit.h"
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

class TBookingResourceEvent_GroupByDate;
class TCellaId_BookingList;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPostiDellaLettura;
class TPrenotazione;
class TSpiaggia;
class TStatoOccupazioneCelle_Abstract;
class TStatoPO_UnaCella_PiuGiorni;
class TTopologia;
class TTopologia_IndiceCelle;

class TLetturaStatoSpiaggiaNelPeriodo_Risultato final : public IStatoSpiaggia_PerSelezione {
public:
    // The period read is copied; the list and the grouped events pass to the result (an empty
    // set of grouped events is made when none is given).
    TLetturaStatoSpiaggiaNelPeriodo_Risultato(bool a_letturaOK, const QString& a_messaggioDiErrore,
                                              const TPeriodoDiOsservazione* a_periodoLetturaDb,
                                              std::unique_ptr<TElencoDi_Prenotazione> a_po_list,
                                              std::unique_ptr<TBookingResourceEvent_GroupByDate> ABookingResourceEvent_GroupByDate);
    ~TLetturaStatoSpiaggiaNelPeriodo_Risultato() override;
    TLetturaStatoSpiaggiaNelPeriodo_Risultato(const TLetturaStatoSpiaggiaNelPeriodo_Risultato&) = delete;
    TLetturaStatoSpiaggiaNelPeriodo_Risultato& operator=(const TLetturaStatoSpiaggiaNelPeriodo_Risultato&) = delete;

    // A failed reading: its error text and nothing else.
    static std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> CreaFallita(const QString& a_messaggioDiErrore);

    void PrimaDiChiamareFree();

    // Re-entrant for the thread that holds it.
    void Lock() const;
    void UnLock() const;
    int32_t LockCount() const { return FLock_Count.load(); }

    // The places of the spots of the list's bookings found while it was read, for the
    // bookings-per-spot table to use while the list is as it was when they were given.
    void ImpostaPostiDellaLettura(std::unique_ptr<TPostiDellaLettura> a_posti);

    // The topology whose spots the free-days state covers; the loaded one when none was set.
    void SetTopologia(std::shared_ptr<const TTopologia> a_topologia) { FTopologia = std::move(a_topologia); }
    std::shared_ptr<const TTopologia> GetTopologia() const;

    // ---- generation
    // Raises "[TLetturaStatoSpiaggiaNelPeriodo_Risultato].GeneraStatoOccupazione() ERR!
    // PeriodoDiOsservazione Disegno \"%s\"." for a period drawn of an unknown class.
    void GeneraStatoOccupazione(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno, int32_t a_numeroTotaleDiCelle);
    void GeneraGiorniLiberiEOccupatiPerCiascunaCella(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno);
    // The two above, in that order as to what they answer and raise. Over a period the free days
    // do not read the occupancy: the two are then made side by side on two threads.
    void GeneraStatoOccupazioneEGiorniLiberi(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno,
                                             int32_t a_numeroTotaleDiCelle);
    // The occupancy alone, as GeneraStatoOccupazione makes it (from what the reading counted
    // beside its batches when it can), for a reader that shows no free days: their state stays
    // empty.
    void GeneraSoloStatoOccupazione(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno,
                                    int32_t a_numeroTotaleDiCelle);
    void EseguiCalcoliDopoCheElencoPOModificato();
    // What the first save after the reading would otherwise make on the thread that saves (the
    // list's index by id, and in each occupancy the counts applied and the spots of each booking),
    // made now: for the reading's own thread, before the result is handed over. Answers stay the same.
    void PreparaIndiciPerISalvataggi();
    void GeneraStatoOccupazione_Maggio2018_perPOSAddSpot(const QString& AIgnore_BookingId, const TPrenotazione* AAdd_Booking);
    bool Internal_AggiornaStatoOccupazione_ACausaDiBookingAggiunta(const TPrenotazione* a_po);

    // ---- changing the booking list
    bool Replace_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking, bool AEseguiCalcoli);
    // Many copies at once, ending as Replace_TakeOwnership of each in turn (no free days made
    // again) ends: the list is searched and compacted once. Returns the copies put in; a_celle,
    // when given, gets the spots of the bookings replaced and of the copies.
    int32_t Replace_TakeOwnership_Molte(std::vector<std::unique_ptr<TPrenotazione>> a_copie,
                                        QStringList* a_celle = nullptr);
    // Copies read again, counted beside the reading: the list they give, and its occupancies,
    // free days and spot index made anew from it, while the reading itself is left alone. To be
    // made while nothing changes the reading (the caller's guard) yet readers may go on; put in
    // by SostituisciPreparate. A reading whose occupancies are not a count of the list as it
    // stands is only handed the copies, for SostituisciPreparate to put in the long way.
    struct TSostituzionePreparata;
    // a_unione: as the merge of a peer's changes recomputes the reading: also one whose
    // occupancies only differ from a count of the list by single bookings counted in since (the
    // copies then give what a fresh count of the list they make gives), and the free days over
    // the period drawn.
    std::unique_ptr<TSostituzionePreparata> PreparaSostituzione_Molte(std::vector<std::unique_ptr<TPrenotazione>> a_copie,
                                                                      int32_t a_numeroTotaleDiCelle,
                                                                      bool a_unione = false) const;
    // The prepared copies put in, ending as Replace_TakeOwnership_Molte then
    // EseguiCalcoliDopoCheElencoPOModificato end: in one short step when the reading is still as
    // it was when they were prepared, otherwise the long way. What was replaced stays in
    // a_preparata, to be freed once the lock is left. Returns the copies put in.
    int32_t SostituisciPreparate(TSostituzionePreparata& a_preparata);
    // A peer's copies put in one after the other as AggiornaPO_InPosto puts one (the booking each
    // replaces, found through the list's index, out of the occupancies and the spot index; the
    // copy counted last, as the build counts it; the free days of their spots made again), the
    // list compacted once: the cost of the copies' spots, not of every booking on show. What
    // they replaced goes to a_tolte, to be freed once the lock is left. -1, nothing changed, when
    // it cannot be so (a failed reading or a result of the server, occupancies not a count of the
    // list as it stands, free days not made for the drawn period, an id twice among the copies or
    // the list): the caller counts anew. Returns the copies put in.
    int32_t SostituisciInPosto_Molte(std::vector<std::unique_ptr<TPrenotazione>>& a_copie,
                                     std::vector<std::unique_ptr<TPrenotazione>>& a_tolte);
    // Reads a fresh copy through the booking repository controller.
    bool SostituisciPO(const QString& ABookingID, bool AEseguiCalcoli, QString& AErrorText);
    void EliminaPO(const QString& a_poId);
    // One booking changed (a_nuova, read again) or gone (a_nuova null, a_poId deleted) for the
    // same drawn period: its old marks and free days taken out and the new ones put in, so that
    // the occupancy, the spot index and the free days end as a whole recompute from the list
    // makes them, at the cost of the booking's spots alone. False, and nothing changed, when
    // that cannot be (a failed reading, another drawn period, an occupancy not counted from the
    // list as it stands): the caller recomputes.
    [[nodiscard]] bool AggiornaPO_InPosto(std::unique_ptr<TPrenotazione> a_nuova, const QString& a_poId,
                                          const TPeriodoDiOsservazione* a_periodoDisegno);
    bool AggiungiPO_e_AggiornaStatoOccupazione(std::unique_ptr<TPrenotazione> a_po);
    void RisorseOccupate_AggiuntaPrenotazione(const TPrenotazione* ABooking);
    void RisorseOccupate_EliminataOModificataPrenotazione(const TPrenotazione* ABooking);
    void ImpostaDatiDaSerializzazione(std::unique_ptr<TPeriodoDiOsservazione> APeriodDb,
                                      std::unique_ptr<TPeriodoDiOsservazione> APeriodObservation,
                                      std::unique_ptr<TStatoOccupazioneCelle_Abstract> AStateDb,
                                      std::unique_ptr<TStatoOccupazioneCelle_Abstract> AStateObservation,
                                      std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> APiuCelleUnGiorno,
                                      std::unique_ptr<TCellaId_BookingList> AServerSide_Dict_SpotId_Date_BookingId);

    // ---- bookings of a result computed on the LAN server
    // Such a result holds no bookings at first; those of a spot are read by the ids of its
    // spot-date-booking index, on a task with no lock held, and put in afterwards. Asking about a
    // spot never reads anything: it answers from the bookings put in so far.
    struct TDaCaricare {
        QStringList Celle;           // the spots whose bookings are not put in yet
        QStringList PrenotazioniId;  // the ids of those bookings, each once
    };
    // Of a_celle, the spots whose bookings are still to be read (empty for any other result, and
    // for spots the index gives no booking); "Error Message" without the index. Under Lock().
    TDaCaricare PrenotazioniDaCaricare(const QStringList& a_celle) const;
    // Copies read for a_celle put in (each replaces the list's copy of the same id, unless that
    // one was saved later); the spots count as put in. Under Lock(), with nothing else changing
    // the result. Returns the copies put in.
    int32_t MettiPrenotazioniCaricate(const QStringList& a_celle, std::vector<std::unique_ptr<TPrenotazione>> a_copie);
    // The spot's bookings were put in.
    bool CellaCaricata(const QString& a_cellaId) const;

    // ---- questions
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(
        const QString& ABeachSpotId, TSpiaggia* ABeachModel, const QString& a_noShow_ignorePOId) const override;
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella_fromTopologyInRAM(
        const QString& ABeachSpotId, const QString& a_noShow_ignorePOId) const;
    // "Error Message" when no end day can be found.
    std::unique_ptr<QHash<QString, int32_t>> GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(
        const QString& a_spiaggiaId, TDateTime a_partireDa_DateLocal, TDateTime a_finoA_DateLocal_orZero,
        const QString& a_noShow_ignore_poId, QHash<QString, int32_t>& a_dict_ggOccupati, TDateTime& a_dateEnd) const;
    TDateTime PeriodiDiOsservazione_GetMinDate() const;
    TDateTime PeriodiDiOsservazione_GetMaxDate() const;
    // "Error Message" for a null period.
    QStringList GetBookingId_InPeriod(const TPeriodoDiOsservazione* APeriod, bool AIncludeDeleted,
                                      bool AIncludeConcluded) const;
    bool GetRisorseOccupateInData(TDateTime ADate, int32_t& ASedie, int32_t& ASdraio) const;
    bool GetRisorseOccupateNelPeriodo(const TPeriodoDiOsservazione* APeriod, int32_t& ASedie, int32_t& ASdraio) const;

    // ---- diagnostics
    bool Compare(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AOther, QString& ASB) const;

    // ---- IStatoSpiaggia_PerSelezione
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return FPeriodoLetturaDb.get(); }
    const TElencoDi_Prenotazione* GetPOList() const override { return FPOList.get(); }

    // ---- properties
    // Another number after every change of the occupancies, free days or chairs and deck chairs
    // booked; no other reading of the process ever has the same one (Generazione_Nuova).
    uint64_t Generazione() const { return FGenerazione.load(std::memory_order_acquire); }
    // The spots whose occupancy or free days may answer otherwise now than at generation a_da,
    // each once (none when it is the current one). False when the changes since are not all
    // known spot by spot (a whole count among them, or a_da too far back or of another reading):
    // any spot may have changed.
    [[nodiscard]] bool CelleCambiateDa(uint64_t a_da, QStringList& a_celle) const;
    bool LetturaOK() const { return FLetturaOK; }
    QString MessaggioDiErrore() const { return FMessaggioDiErrore; }
    const TPeriodoDiOsservazione* PeriodoDiOsservazione() const { return FPeriodoLetturaDb.get(); }
    const TPeriodoDiOsservazione* PeriodoDiOsservazioneDisegno() const { return FPeriodoDiOsservazioneDisegno.get(); }
    TElencoDi_Prenotazione* POList() const { return FPOList.get(); }
    const TStatoOccupazioneCelle_Abstract* StatoOccupazioneCelle() const { return FStatoOccupazioneCelle.get(); }
    const TStatoOccupazioneCelle_Abstract* StatoOccupazioneCelle_Disegno() const {
        return FStatoOccupazioneCelle_Disegno.get();
    }
    const TStatoPO_PiuCelle_UnGiorno* StatoPO_GiorniLiberiPerCiascunaCella() const { return FStatoPO.get(); }
    const TCellaId_BookingList* ServerSide_Dict_SpotId_Date_BookingId() const {
        return FServerSide_Dict_SpotId_Date_BookingId.get();
    }
    const TBookingResourceEvent_GroupByDate* BookingResourceEvent_GroupByDate() const {
        return FBookingResourceEvent_GroupByDate.get();
    }

    int64_t ModTimeMax = 0;
    int64_t LastModifiedBookingEventsId = 0;
    int64_t LastModifiedResourceEventId = 0;
    int64_t LastModifiedDisplacementEventId = 0;
    int64_t LastModifiedBookingResourceEventIdGroupByDate = 0;
    QString DebugTextFromRepository;
    QString Token_ClientRequestRest;
    bool DeserializzatoDaCalcoloSulServer = false;

private:
    struct TContiDellaLettura;
    // The counts the reading made beside its batches for these periods and spots, when the list
    // is still the one read.
    TContiDellaLettura Internal_PrendiContiDellaLettura(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno,
                                                        int32_t a_numeroTotaleDiCelle);
    // GeneraStatoOccupazione and GeneraGiorniLiberiEOccupatiPerCiascunaCella, each taking what
    // it can of a_conti (may be null) instead of counting it.
    void Internal_GeneraStatoOccupazione(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno,
                                         int32_t a_numeroTotaleDiCelle, TContiDellaLettura* a_conti);
    void Internal_GeneraGiorniLiberi(const TPeriodoDiOsservazione* a_periodoDiOsservazioneDisegno,
                                     TContiDellaLettura* a_conti);
    void AddResourceEvents(const TPrenotazione* ABooking);
    // A booking about to leave the list: its marks out of both occupancies, so that none points
    // at it once it is freed.
    void Internal_TogliDalleOccupazioni(const QString& a_poId);
    // After bookings changed: the free-days state of those spots only, or a whole one when
    // there is none yet.
    void AggiornaGiorniLiberi_PerCelle(const QStringList& a_celle);
    // The bookings of each spot in list order (as TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella
    // makes them), kept by the spot's place in the topology's index beside the list so that a
    // change of a few bookings rebuilds their spots alone instead of walking every booking on
    // show. Made again whole when the list moved on without it.
    const TPrenotazioniPerCella& Internal_PrenotazioniPerCella(
        const std::shared_ptr<const TTopologia_IndiceCelle>* a_indice = nullptr);
    bool Internal_PerCella_Aggiornato() const;
    // A booking about to leave the list or to change in place (still whole).
    void Internal_PerCella_Togli(const TPrenotazione* a_po);
    // A booking now in the list; a_ultima: it is the list's last.
    void Internal_PerCella_Metti(TPrenotazione* a_po, bool a_ultima);

    struct TCambio;
    // Which spots each change reached, from the generation before it to the one after (the
    // latest changes kept).
    struct TDiario;
    // The end of an outermost change: the next generation, and what it reached.
    void Internal_FineDelCambio(const TCambio& a_cambio);
    std::atomic<uint64_t> FGenerazione{Generazione_Nuova()};
    std::unique_ptr<TDiario> FDiario;
    mutable std::recursive_mutex FLock;
    mutable std::atomic<int32_t> FLock_Count{0};
    bool FLetturaOK = false;
    QString FMessaggioDiErrore;
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoLetturaDb;
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoDiOsservazioneDisegno;
    mutable std::unique_ptr<TElencoDi_Prenotazione> FPOList;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> FStatoOccupazioneCelle;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> FStatoOccupazioneCelle_Disegno;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FStatoPO;
    std::unique_ptr<TCellaId_BookingList> FServerSide_Dict_SpotId_Date_BookingId;
    std::unique_ptr<TBookingResourceEvent_GroupByDate> FBookingResourceEvent_GroupByDate;
    std::shared_ptr<const TTopologia> FTopologia;
    // Of a result computed on the LAN server: the spots whose bookings were put in.
    QSet<QString> FCelleCaricate;
    TPrenotazioniPerCella FPerCella;
    uint64_t FPerCella_Versione = 0;  // the list's version it was made for; 0: none
    // The list's bookings by id (the first of an id) and their order, kept beside the list by
    // the changes of one booking so that a save finds its copy and its place without walking
    // every booking on show; made again when the list moved on without it.
    // Two flat arrays, each sorted but for a short tail of the bookings added since (searched one
    // by one, sorted in when it grows): a season keeps one for as long as it is shown.
    struct TIndiceLista {
        uint64_t Versione = 0;  // 0: none
        struct TPerId {
            size_t Hash;  // of the id the booking had when it came in: one entry per hash
            TPrenotazione* P;
        };
        struct TOrdine {
            const TPrenotazione* P;
            int64_t Ordine;  // ascending in list order
        };
        std::vector<TPerId> PerId;
        std::vector<TOrdine> Ordine;
        size_t PerId_Ordinati = 0, Ordine_Ordinati = 0;  // the sorted part of each
        int64_t Prossimo = 0;
        // Some booking shares its id's hash with another one: only the first is found by it.
        bool Doppi = false;
        // The first booking that came in under a_hash; null when none.
        TPrenotazione* DiHash(size_t a_hash) const;
        int64_t OrdineDi(const TPrenotazione* a_p) const;  // -1 when not there
        // Places in the arrays; size_t(-1) when not there.
        size_t PostoDiHash(size_t a_hash) const;
        size_t PostoDiOrdine(const TPrenotazione* a_p) const;
        // The booking's place in the list the index is of (the orders ascend along it).
        size_t PostoNellaLista(const std::vector<std::unique_ptr<TPrenotazione>>& a_lista, const TPrenotazione* a_p) const;
        // A booking added last (the first of its id's hash keeps that id's place).
        void Aggiungi(TPrenotazione* a_p);
        // Bookings that left the list (a_tolte sorted by address), out of both arrays.
        void Togli(const std::vector<const TPrenotazione*>& a_tolte);
    };
    TIndiceLista FIndiceLista;
    TIndiceLista& Internal_IndiceLista();
    TPrenotazione* Internal_TrovaNellaLista(const QString& a_poId);
    std::unique_ptr<TPostiDellaLettura> FPostiLetti;
    uint64_t FPostiLetti_Versione = 0;
    // The occupancies hold what a count of the list as it stands gives (every change since they
    // were made was taken out and counted as the build counts).
    bool FOccupazione_ComeDallaLista = false;
    // Not as the list gives them only because single bookings were counted in as updates since.
    bool FOccupazione_DaAggiornamenti = false;
};

struct TElencoDi_Prenotazione_Piano;

struct TLetturaStatoSpiaggiaNelPeriodo_Risultato::TSostituzionePreparata {
    TSostituzionePreparata();
    ~TSostituzionePreparata();
    TSostituzionePreparata(const TSostituzionePreparata&) = delete;
    TSostituzionePreparata& operator=(const TSostituzionePreparata&) = delete;
    std::vector<std::unique_ptr<TPrenotazione>> Copie;
    // What the reading was when prepared; Pronta: the parts below were made.
    uint64_t Generazione = 0;
    uint64_t VersioneLista = 0;
    bool Pronta = false;
    std::unique_ptr<TElencoDi_Prenotazione_Piano> Piano;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> Occupazione;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> Occupazione_Disegno;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> StatoPO;
    TPrenotazioniPerCella PerCella;
    // Taken out of the reading when put in, freed with this.
    std::vector<std::unique_ptr<TPrenotazione>> Tolte;
};

struct TBookingsStateResponseLogHelper {
    TBookingsStateResponseLogHelper() = delete;
    static QString GetLogText_ResponseReceived(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_risultato);
};
