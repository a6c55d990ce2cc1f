#pragma once
// Reading the beach state of an observed period for the beach window: the bookings of the read
// window are fetched and counted on a pool thread, and the result comes back on the main thread.
// One reading runs at a time; a request made meanwhile is kept (the newest wins) and starts as
// soon as the running one ends, so no request is lost and the window ends on the newest state.

#include <QString>
#include <functional>
#include <memory>

#include "BeachView_SharedState_Unit.h"
#include "DateTimeCore_Unit.h"
#include "Modelli/SingoloGiorno_Porzione_Unit.h"

class QObject;
class QThreadPool;
class TStatoOccupazioneCelle_Abstract;
class TPeriodoDiOsservazione;

// What to read: the days fetched and the period drawn.
struct TBeachView_RichiestaLettura {
    TDateTime LetturaDa = 0, LetturaA = 0;
    TDateTime OsservatoDa = 0, OsservatoA = 0;  // equal dates: one day (or part of it)
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    QString Motivo;
};

// A read result with its occupancy for the drawn period.
class TBeachView_ReadResult_Periodo : public TBeachView_ReadResult {
public:
    // Counts a_bookings for the observed period of a_req. Null bookings: a failed reading.
    static std::shared_ptr<TBeachView_ReadResult_Periodo> Crea(const TBeachView_RichiestaLettura& a_req,
                                                               std::unique_ptr<TElencoDi_Prenotazione> a_bookings,
                                                               const QString& a_errore = QString());
    ~TBeachView_ReadResult_Periodo() override;

    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override;
    const IDisegnaSpiaggia_StatoCelle* StatoCelle() const override;
    const TPeriodoDiOsservazione* PeriodoDisegno() const { return FPeriodoDisegno.get(); }
    const TStatoOccupazioneCelle_Abstract* Occupazione() const { return FOccupazione.get(); }
    const TBeachView_RichiestaLettura& Richiesta() const { return FRichiesta; }
    QString FMessaggioErrore;

private:
    TBeachView_ReadResult_Periodo();
    class TAdattatore;
    TBeachView_RichiestaLettura FRichiesta;
    std::unique_ptr<TPeriodoDiOsservazione> FPeriodoDisegno;
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> FOccupazione;
    std::unique_ptr<TAdattatore> FAdattatore;
};

class TBeachView_LetturaController {
public:
    // Fetches the bookings of a read window on a pool thread; null with a_errore on failure.
    using TFetchFn = std::function<std::unique_ptr<TElencoDi_Prenotazione>(TDateTime a_da, TDateTime a_a, QString& a_errore)>;
    // Called on the main thread with every finished reading (never null).
    using TOnDataReceived = std::function<void(std::shared_ptr<TBeachView_ReadResult_Periodo>)>;

    TBeachView_LetturaController(TFetchFn a_fetch, TOnDataReceived a_onData);
    ~TBeachView_LetturaController();

    // Main thread. Starts the reading, or keeps it as the next one when a reading runs (an
    // earlier kept request is replaced). Returns true when it started now.
    bool Avvia(const TBeachView_RichiestaLettura& a_req);
    bool InCorso() const { return FInCorso; }
    bool HaRichiestaInAttesa() const { return FInAttesa != nullptr; }
    int32_t LettureAvviate() const { return FAvviate; }

private:
    void Lancia(const TBeachView_RichiestaLettura& a_req);
    void Arrivato(int32_t a_token, std::shared_ptr<TBeachView_ReadResult_Periodo> a_res);

    TFetchFn FFetch;
    TOnDataReceived FOnData;
    std::unique_ptr<QObject> FContext;
    std::unique_ptr<QThreadPool> FPool;  // its own, so closing waits only for its own reading
    bool FInCorso = false;
    int32_t FToken = 0;
    int32_t FAvviate = 0;
    std::unique_ptr<TBeachView_RichiestaLettura> FInAttesa;
};
