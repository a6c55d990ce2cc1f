/*
 * Refreshes the bookings and booking texts behind the beach view in two phases: slow reads go
 * through callables passed in by the caller, and results are put into the shared read result
 * afterwards under its locks. The one-day reload first collects booking ids under the locks, lets
 * everything go, fetches the copies, then takes the shared result again to swap them in. The texts
 * path fetches first, updates the bookings on show if there are any, and then fills the cache. The
 * two default callables supply the real sources.
 */
#include "App/BeachView_CmdReads_Unit.h"

#include <QUuid>
#include <chrono>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/BookingTexts_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The shared use first, then the window's lock (when there is one).
class TUsoEBlocco {
public:
    TUsoEBlocco(const QString& a_chi, std::recursive_mutex* a_lock)
        : FUso(TBeachView_SharedState::Instance(), a_chi), FLock(a_lock) {
        if (FLock) FLock->lock();
    }
    // The body runs before the members are destroyed, so the window's lock is released while the
    // shared use is still held, the reverse of the order of taking.
    ~TUsoEBlocco() {
        if (FLock) FLock->unlock();
    }
    TBeachView_ReadResult_Lettura* Lettura() const {
        // Gives null when there is no valid result, when it is of another type, or when it holds
        // no reading, so callers need one test only.
        auto* r = dynamic_cast<TBeachView_ReadResult_Lettura*>(FUso.Valido());
        return r && r->Lettura() ? r : nullptr;
    }

private:
    TBeachView_SharedState_Uso FUso;
    std::recursive_mutex* FLock;
};

}  // namespace

uint8_t TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(bool a_soloVerifica, std::recursive_mutex* a_lockFinestra,
                                                          const TLeggiCopia& a_leggi, int32_t* a_sostituite,
                                                          double* a_msSottoBlocco) {
    // Cleared before any return, so a caller sees 0 in both on every path that replaces nothing.
    if (a_sostituite) *a_sostituite = 0;
    if (a_msSottoBlocco) *a_msSottoBlocco = 0;
    std::unique_ptr<TPeriodoDiOsservazione> periodo;
    QStringList ids;
    {
        TUsoEBlocco u(u"Main DeviCaricarePOSingoloGiorno"_s, a_lockFinestra);
        TBeachView_ReadResult_Lettura* r = u.Lettura();
        if (!r) return 0;
        std::lock_guard lock(r->BookingsLock());
        if (const TPeriodoDiOsservazione* p = r->PeriodoDisegno()) periodo = p->DeepClone();
        if (!periodo) return 0;
        const TPeriodoDiOsservazione_Risolvi_Result rr = periodo->Risolvi();
        if (!rr.Valido) return 0;
        if (rr.NumeroDiGG_Intero == 1 && !periodo->IsValid()) return 0;
        // With a 3-day period the check returns 2, while a full call goes on to the next line and
        // returns 1 without reading; a single day gives 1 either way.
        if (a_soloVerifica) return rr.NumeroDiGG_Intero == 1 ? 1 : 2;
        if (rr.NumeroDiGG_Intero != 1) return 1;
        ids = r->Lettura()->GetBookingId_InPeriod(periodo.get(), false, false);
    }
    // The copies are read with no lock held, then replace theirs in one short step.
    std::vector<std::unique_ptr<TPrenotazione>> copie;
    copie.reserve(size_t(ids.size()));
    for (const QString& id : ids) {
        if (id.isEmpty() || !a_leggi) continue;
        QString errore;
        // A booking that cannot be read is left out and its error text dropped; the others still
        // go ahead, and nothing replaces the copy on show.
        if (std::unique_ptr<TPrenotazione> b = a_leggi(id, errore)) copie.push_back(std::move(b));
    }
    if (copie.empty()) return 1;
    // Counted beside the result under the shared use alone (the map is drawn meanwhile), then
    // put in under the window's lock in one short step; what they replaced is freed after it.
    std::unique_ptr<TBeachView_ReadResult_Lettura::TPreparata> preparata;
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main DeviCaricarePOSingoloGiorno"_s);
        // Looked up again because the shared use was given up during the reads: the result may
        // have gone or been exchanged meanwhile, and the earlier pointer must not be reused.
        auto* r = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
        if (!r || !r->Lettura()) return 1;
        preparata = r->PreparaSostituzione(std::move(copie));
        if (a_lockFinestra) a_lockFinestra->lock();
        // Started once the window's lock is owned, so time spent waiting for it is not counted.
        const auto inizio = std::chrono::steady_clock::now();
        try {
            const int32_t n = r->SostituisciPreparate(*preparata);
            if (a_sostituite) *a_sostituite = n;
        } catch (...) {
            if (a_lockFinestra) a_lockFinestra->unlock();
            throw;
        }
        if (a_msSottoBlocco)
            *a_msSottoBlocco = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
        if (a_lockFinestra) a_lockFinestra->unlock();
    }
    preparata.reset();
    return 1;
}

bool TBeachView_CmdReads::Repository_Read_BookingTexts_Sync(bool a_server, std::recursive_mutex* a_lockFinestra,
                                                            const TLeggiTesti& a_leggi) {
    if (!a_server || !a_leggi) return false;
    std::unique_ptr<TBookingTexts_List> testi = a_leggi();
    if (!testi) return false;
    {
        TUsoEBlocco u(u"Main Repository_Read_BookingTexts_Sync"_s, a_lockFinestra);
        // With no reading on show this step is skipped, but the texts still reach the cache and
        // the call returns true.
        if (TBeachView_ReadResult_Lettura* r = u.Lettura()) {
            std::lock_guard lock(r->BookingsLock());
            r->Lettura()->Lock();
            try {
                if (TElencoDi_Prenotazione* l = r->Lettura()->POList()) testi->UpdateBookings(l);
            } catch (...) {
                // This lock is taken by hand, so an exception from the update has to release it
                // before passing on.
                r->Lettura()->UnLock();
                throw;
            }
            r->Lettura()->UnLock();
        }
    }
    BookingTextsCache().SetList_TakeOwnership(testi.get());
    return true;
}

TBeachView_CmdReads::TLeggiCopia TBeachView_CmdReads::LeggiCopia_Default() {
    return [](const QString& a_id, QString& a_errore) {
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(a_id, a_errore);
    };
}

TBeachView_CmdReads::TLeggiTesti TBeachView_CmdReads::LeggiTesti_Default() {
    return [] {
        QString errore;
        // Every call sends a new identifier, in braces and upper case; the error text stays here,
        // so the caller can only test for null.
        return TREST_GetBookingEvents::GetBookingTexts_AsModelList(QUuid::createUuid().toString(QUuid::WithBraces).toUpper(),
                                                                   errore);
    };
}
