#pragma once
// The beach views' hold on a reading of the beach state: the reading's result as the shared
// beach-view state publishes it (the bookings, the occupancy the renderer draws, the free days of
// the busy-days bar and the day-by-day states the selection asks for), the read window asked for
// an observed period, and the hooks through which the data on show follow the store's writes.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class IParseBookingEventsResult;
class IRepository_Prenotazioni_Select_Args;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPeriodoDiOsservazione;
class TStatoOccupazioneCelle_Abstract;

class TBeachView_ReadResult_Lettura final : public TBeachView_ReadResult {
public:
    // a_lettura must not be null ("Argument is null: Lettura."); a_numeroTotaleDiCelle is the
    // count of spots the occupancy is recomputed with after a change of bookings.
    TBeachView_ReadResult_Lettura(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_lettura,
                                  int32_t a_numeroTotaleDiCelle = 0);
    ~TBeachView_ReadResult_Lettura() override;

    TLetturaStatoSpiaggiaNelPeriodo_Risultato* Lettura() const { return FLettura.get(); }
    QString MessaggioDiErrore() const;
    // The occupancy of the drawn period (of the read period when no drawn one was computed).
    const TStatoOccupazioneCelle_Abstract* Occupazione() const;

    void PrimaDiChiamareFree() override;
    TElencoDi_Prenotazione* Bookings() const override;
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override;
    const TPeriodoDiOsservazione* PeriodoDisegno() const override;
    const IDisegnaSpiaggia_StatoCelle* StatoCelle() const override;
    const IDisegnaSpiaggia_GiorniLiberi* GiorniLiberi() const override;
    const IStatoSpiaggia_PerSelezione* StatoPerSelezione() const override;
    void AggiungiOSostituisci(const TPrenotazione* ABooking) override;
    void EliminaPO(const QString& ABookingId) override;
    void SostituisciPO(const QString& ABookingId) override;
    bool AggiornaPO_InPosto(const QString& ABookingId, bool AEliminata, const TPeriodoDiOsservazione* AFiltroPeriodoUI) override;
    // A newly saved booking into the result (it replaces the copy of the same id), its spots'
    // occupancy and free days recomputed in place; false (the booking dropped) for a result that
    // was not read well.
    bool AggiungiPO_e_AggiornaStatoOccupazione(std::unique_ptr<TPrenotazione> a_po);
    void GeneraStatoOccupazione(const TPeriodoDiOsservazione* AFiltroPeriodoUI) override;
    void GeneraGiorniLiberiEOccupatiPerCiascunaCella() override;
    // Merges what an incremental reading brought: each booking replaces its copy of the same id
    // or joins the list, the markers move on to the reading's and the occupancy and free days of
    // a_periodo (the drawn one when null) are made again. Without a booking nothing changes, so
    // the next request asks from the same markers. Answers how many bookings were merged (none
    // for a failed result); the bookings leave a_parsed.
    int32_t ApplicaModificate(IParseBookingEventsResult& a_parsed, const TPeriodoDiOsservazione* a_periodo);
    // The same merge with the locks held only to put the bookings in: for the period on show
    // they are counted beside the result first (changes of the result wait, readers and the
    // drawing go on), then swapped in under the window's lock a_lockFinestra (when given; the
    // caller holds the shared use) and the result's, in one short step. While few copies among
    // many go in by steps, the result says so (FusioneInCorso) and tells its listeners after each
    // step but the last (PassoDiFusione). a_msSottoBlocco, when given: the longest time those locks
    // were held, in ms.
    int32_t UnisciModificate(IParseBookingEventsResult& a_parsed, const TPeriodoDiOsservazione* a_periodo,
                             std::recursive_mutex* a_lockFinestra, double* a_msSottoBlocco = nullptr);
    // Fresh copies read beforehand replace theirs, the free days made again once; answers how
    // many were replaced. The same as PreparaSostituzione then SostituisciPreparate.
    int32_t SostituisciPO_Copie(std::vector<std::unique_ptr<TPrenotazione>> a_copie);
    // The copies counted beside the result (its new occupancy and free days) with no lock of the
    // result held: changes of the result wait, readers go on. Then put in under the result's
    // lock in one short step (the long way when the result changed meanwhile); what they
    // replaced leaves with a_preparata, to be freed after the locks.
    using TPreparata = TLetturaStatoSpiaggiaNelPeriodo_Risultato::TSostituzionePreparata;
    std::unique_ptr<TPreparata> PreparaSostituzione(std::vector<std::unique_ptr<TPrenotazione>> a_copie) const;
    int32_t SostituisciPreparate(TPreparata& a_preparata);
    // A result computed on the LAN server: the copies of the bookings of a_celle, read
    // beforehand, put in as every change of the result is (its locks in order); answers how many.
    int32_t MettiPrenotazioniCaricate(const QStringList& a_celle, std::vector<std::unique_ptr<TPrenotazione>> a_copie);

private:
    class TVista;
    // The markers of an incremental reading, and the highest stamp of its bookings.
    void Internal_Marcatori(const IParseBookingEventsResult& a_parsed, int64_t a_modTimeMax);
    // The occupancy and the free days again, for a_periodo (the drawn period when null).
    void Ricalcola(const TPeriodoDiOsservazione* a_periodo);

    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> FLettura;
    int32_t FNumeroTotaleDiCelle = 0;
    std::unique_ptr<TVista> FVista;
    // Every change of the result holds it (after BookingsLock); a preparation holds it alone.
    mutable std::recursive_mutex FModifiche;
};

// Widens a period to the seasons' range.
struct TSeasonDatesRangeOrWider {
    TSeasonDatesRangeOrWider() = delete;
    // Without valid seasons: both days 0, false. Without a valid other period: the seasons'
    // days, true. Otherwise the union of the two (whole days), true when the seasons reach
    // beyond the other period on at least one side.
    static bool GetWiderDatesRange(const TPeriodoDiOsservazione* a_stagioni, const TPeriodoDiOsservazione* a_altro,
                                   TDateTime& DataDa, TDateTime& DataA);
};

struct TBeachView_Lettura {
    TBeachView_Lettura() = delete;
    // The select filter of the days read for an observed period: from the Monday of its first
    // week to 30 September (or the 120-day rule). "Argument is null: Observed period." for none.
    // With a_tuttaLaStagione the days read reach out to cover every season of the project.
    static std::shared_ptr<IRepository_Prenotazioni_Select_Args> FiltroLettura_PerPeriodo(
        const TPeriodoDiOsservazione* a_periodo, bool a_tuttaLaStagione = false);
    // The first and last day of all the project's seasons that have both dates, as a span of
    // whole days; null when there is none.
    static std::unique_ptr<TPeriodoDiOsservazione> PeriodoTutteLeStagioni();
    // The observed period of a day (or part of it) or of a span of whole days.
    static std::unique_ptr<TPeriodoDiOsservazione> Periodo(TDateTime a_da, TDateTime a_a,
                                                           TSingoloGiorno_Porzione_Enum a_porzione);
    // Installs (again, harmlessly) where the copies a spot's state needs come from when the
    // bookings cache in memory does not hold them: the shared state; and the shared state hears
    // of every booking stored, changed or deleted (TBeachView_NovitaDalloStore, once per run).
    static void InstallaHooks();
};
