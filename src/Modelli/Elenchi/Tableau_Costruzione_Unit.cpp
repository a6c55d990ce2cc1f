/*
 * Builds the tableau model of a beach for a period, with either its page or just the number of
 * each row. Costruisci finds the beach and the bookings in the shared state and passes them to
 * DaDati under the bookings' lock. When the model cannot be generated, the result has Error set
 * and Model empty.
 */
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"

#include <cmath>
#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

TTableau_Costruito::TTableau_Costruito() = default;
TTableau_Costruito::~TTableau_Costruito() = default;

QString TTableau_Costruito::Pagina() const {
    if (!Page.isEmpty() || !Model) return Page;
    // Threads asking together wait for a single writing, after which FPagina no longer changes and
    // can be copied without a lock. If the writing throws, the next call tries again.
    std::call_once(FPaginaScritta, [this] {
        TBeachTableauCfg cfg;
        QHash<QString, int32_t> rows;
        FPagina = TTableau_Pagina::Scrivi(Model.get(), cfg, rows);
    });
    return FPagina;
}

std::shared_ptr<TTableau_Costruito> TTableau_Costruzione::DaDati(const TElencoDi_Prenotazione* a_bookings,
                                                                 const TSpiaggia* a_beach, TDateTime a_from, TDateTime a_to,
                                                                 bool a_conPagina) {
    auto r = std::make_shared<TTableau_Costruito>();
    try {
        // Thrown only to reach the handler below, so a missing beach gives the same error as a
        // failed generation.
        if (!a_beach) throw 0;
        auto model = std::make_unique<TTableau_GeneraJSON>();
        // Both end days count, whatever their time of day: from day 10 to day 12 gives 3.
        model->ImpostaPeriodoDiOsservazione(a_from, a_to, int32_t(std::trunc(a_to) - std::trunc(a_from)) + 1);
        model->Genera(a_bookings, a_beach);
        r->Model = std::move(model);
    } catch (...) {
        r->Error = u"Errore: Impossibile generare il modello."_s;
        return r;
    }
    r->Title = Format(u"%s - %s"_s, {DateToStr(a_from), DateToStr(a_to)});
    TBeachTableauCfg cfg;
    if (!a_conPagina) {
        for (const TTableau_RigaPagina& row : TTableau_Pagina::Righe(r->Model.get(), cfg)) r->RowNumbers.insert(row.Riga->FCellaId, row.Numero);
        return r;
    }
    r->Page = TTableau_Pagina::Scrivi(r->Model.get(), cfg, r->RowNumbers);
    if (r->Page.isEmpty()) r->Error = u"Errore: Impossibile generare HTML."_s;
    return r;
}

std::shared_ptr<TTableau_Costruito> TTableau_Costruzione::Costruisci(const QString& a_beachId) {
    try {
        TCalvexa_TieniDati hold;
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        const TSpiaggia* beach = dati && dati->Topologia ? dati->Topologia->Spiagge()->Find(a_beachId) : nullptr;
        TBeachView_SharedState_Uso use(TBeachView_SharedState::Instance(), u"Main TableauCreate"_s);
        TBeachView_ReadResult* reading = use.Result();
        if (beach && reading && reading->FLetturaOK) {
            // Held until DaDati has returned, since it walks the bookings.
            std::lock_guard lock(reading->BookingsLock());
            TDateTime from = 0, to = 0;
            if (reading->Bookings() && reading->GetPeriodoLetturaDb(from, to))
                return DaDati(reading->Bookings(), beach, from, to, false);
        }
    } catch (...) {
    }
    // Reached after an exception, and also without a beach, a good reading, its bookings or its
    // period.
    auto r = std::make_shared<TTableau_Costruito>();
    r->Error = u"Errore: Impossibile generare il modello."_s;
    return r;
}
