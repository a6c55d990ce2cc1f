/*
 * Reads and counts bookings away from the main thread and hands the outcome back to it. Avvia
 * starts a reading or parks the request; Lancia fetches on the pool and lets Crea build the result
 * there; Arrivato, queued to the context object's thread, either starts the parked request or
 * delivers the result. The running flag, the token and the parked request are touched only outside
 * the pool task, so they need no lock.
 */
#include "Modelli/BeachView_Lettura_Unit.h"

#include <QObject>
#include <QThreadPool>

#include "DisegnaSpiaggia_StatoCelle_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPeriodoDiOsservazione_Unit.h"
#include "TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "TStatoOccupazioneCelle_PiuGiorni_Unit.h"

// The renderer's view of the counted occupancy.
class TBeachView_ReadResult_Periodo::TAdattatore final : public IDisegnaSpiaggia_StatoCelle {
public:
    explicit TAdattatore(const TStatoOccupazioneCelle_Abstract* a_occ) : FOcc(a_occ) {}
    // Clears a_info first, so a cell without a state returns false and leaves default values
    // instead of those of the previous cell.
    bool GetInfoCella(const QString& a_cellaId, TDisegnaSpiaggia_InfoCella& a_info) const override {
        a_info = TDisegnaSpiaggia_InfoCella();
        if (!FOcc || !FOcc->GetStatoCella(a_cellaId)) return false;
        TInfoCella i;
        FOcc->GetInfoCella(a_cellaId, i);
        a_info.StatoPO = i.a_statoPO;
        a_info.Pagato = i.a_pagato;
        a_info.NumAdulti = i.a_numAdulti;
        a_info.NumMinori = i.a_numMinori;
        a_info.NumSegnalati = i.a_numSegnalati;
        a_info.NumArrivi = i.a_numArrivi;
        a_info.NumArrivi_SenzaIngresso = i.l_numArrivi_SenzaIngresso;
        a_info.NumPartenze = i.a_numPartenze;
        a_info.NumDaConfermare = i.a_numDaConfermare;
        a_info.CountBooking = i.ACountBooking;
        a_info.MaxGG = i.a_maxGG;
        a_info.SedieCount = i.a_sedieCount;
        a_info.SdraioCount = i.a_sdraioCount;
        a_info.SpostamentiCount = i.a_cella_spostamentiCount;
        return true;
    }
    bool Find_bySpotId(const QString&, TDisegnaSpiaggia_SpotBookingInfo&) const override { return false; }

private:
    const TStatoOccupazioneCelle_Abstract* FOcc;
};

// Constructor and destructor stand here because TAdattatore is complete only in this unit, and the
// unique_ptr to it needs the full type.
TBeachView_ReadResult_Periodo::TBeachView_ReadResult_Periodo() = default;
TBeachView_ReadResult_Periodo::~TBeachView_ReadResult_Periodo() = default;

std::shared_ptr<TBeachView_ReadResult_Periodo> TBeachView_ReadResult_Periodo::Crea(
    const TBeachView_RichiestaLettura& a_req, std::unique_ptr<TElencoDi_Prenotazione> a_bookings,
    const QString& a_errore) {
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<TBeachView_ReadResult_Periodo> r(new TBeachView_ReadResult_Periodo());
    r->FRichiesta = a_req;
    // A failed reading has no adapter, so StatoCelle() returns null for it; the request stays
    // available.
    if (!a_bookings) {
        r->FLetturaOK = false;
        r->FMessaggioErrore = a_errore;
        return r;
    }
    r->FBookings = std::move(a_bookings);
    const TDateTime da = DateTimeCore::DateOf(a_req.OsservatoDa);
    const TDateTime a = DateTimeCore::DateOf(a_req.OsservatoA);
    // Porzione matters only for a single day; over several days both end days are passed with true
    // and the part is not used.
    if (da == a) {
        auto p = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(da, a_req.Porzione);
        r->FOccupazione = std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(p.get(), r->FBookings.get(), 0, QString());
        // Moving p changes the owner, not the address, so the pointer already given to the
        // occupancy still refers to the same period.
        r->FPeriodoDisegno = std::move(p);
    } else {
        auto p = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(da, true, a, true);
        r->FOccupazione = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(p.get(), r->FBookings.get(), 0, QString());
        r->FPeriodoDisegno = std::move(p);
    }
    r->FAdattatore = std::make_unique<TAdattatore>(r->FOccupazione.get());
    r->FLetturaOK = true;
    return r;
}

bool TBeachView_ReadResult_Periodo::GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const {
    ADateStart = FRichiesta.LetturaDa;
    ADateEnd = FRichiesta.LetturaA;
    // Both output dates are filled in either case; false means that at least one of them was not
    // set.
    return FRichiesta.LetturaDa > 0 && FRichiesta.LetturaA > 0;
}

const IDisegnaSpiaggia_StatoCelle* TBeachView_ReadResult_Periodo::StatoCelle() const { return FAdattatore.get(); }

// ---------------------------------------------------------------------------------------------
TBeachView_LetturaController::TBeachView_LetturaController(TFetchFn a_fetch, TOnDataReceived a_onData)
    : FFetch(std::move(a_fetch)),
      FOnData(std::move(a_onData)),
      FContext(std::make_unique<QObject>()),
      FPool(std::make_unique<QThreadPool>()) {
    // The thread of a finished task may still be winding down when Arrivato starts the next
    // reading; a second one lets that begin without waiting.
    FPool->setMaxThreadCount(2);
}

TBeachView_LetturaController::~TBeachView_LetturaController() {
    // A running reading ends first (its hand-back then refers to a live context); results still
    // queued to the main thread are dropped with the context.
    FPool->waitForDone();
    FContext.reset();
}

bool TBeachView_LetturaController::Avvia(const TBeachView_RichiestaLettura& a_req) {
    if (FInCorso) {
        // With A running, requests B and then C leave only C parked: A and C are read, B is not.
        FInAttesa = std::make_unique<TBeachView_RichiestaLettura>(a_req);
        return false;
    }
    Lancia(a_req);
    return true;
}

void TBeachView_LetturaController::Lancia(const TBeachView_RichiestaLettura& a_req) {
    // Set before the task is queued, so another Avvia on the main thread parks its request.
    FInCorso = true;
    ++FAvviate;
    const int32_t token = ++FToken;
    QObject* ctx = FContext.get();
    TFetchFn fetch = FFetch;
    FPool->start([this, ctx, fetch, a_req, token] {
        std::shared_ptr<TBeachView_ReadResult_Periodo> res;
        // An exception must not leave a pool task. Every path yields a result, even without a
        // fetch function, so Arrivato runs and clears FInCorso.
        try {
            QString err;
            auto list = fetch ? fetch(a_req.LetturaDa, a_req.LetturaA, err) : nullptr;
            res = TBeachView_ReadResult_Periodo::Crea(a_req, std::move(list), err);
        } catch (const std::exception& e) {
            res = TBeachView_ReadResult_Periodo::Crea(a_req, nullptr, QString::fromUtf8(e.what()));
        } catch (...) {
            res = TBeachView_ReadResult_Periodo::Crea(a_req, nullptr, QString());
        }
        // The context is the controller's: when it is gone, the call is dropped.
        QMetaObject::invokeMethod(ctx, [this, token, res] { Arrivato(token, res); }, Qt::QueuedConnection);
    });
}

void TBeachView_LetturaController::Arrivato(int32_t a_token, std::shared_ptr<TBeachView_ReadResult_Periodo> a_res) {
    if (a_token != FToken) return;  // a stale reading
    // Cleared before the callback, which may therefore call Avvia and start a new reading at once.
    FInCorso = false;
    if (FInAttesa) {
        // The newer request supersedes this result: read again before showing anything older.
        auto next = std::move(FInAttesa);
        // Lancia copies the request into its task, so next may be freed on return.
        Lancia(*next);
        return;
    }
    try {
        if (FOnData) FOnData(std::move(a_res));
    } catch (...) {
    }
}
