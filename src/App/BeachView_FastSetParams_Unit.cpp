/*
 * Turns an observation period into a calendar model chosen by the period's concrete class, and
 * reduces the extent of the seasons to whole days and their number. The two helpers keep no state
 * and do not call each other; the captured period stays with its owner, which only lends it out.
 */
#include "App/BeachView_FastSetParams_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

TCapturedStatus::TCapturedStatus(std::unique_ptr<TPeriodoDiOsservazione> a_period)
    : FUIObservationPeriod(std::move(a_period)) {}

// Defined here, where the period's type is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TCapturedStatus::~TCapturedStatus() = default;

std::shared_ptr<ISelezionaDataDaCalendarioModel> TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(
    const TPeriodoDiOsservazione* a_period) {
    if (!a_period) throw Exception(u"[CreatePeriodAsCalendarModel] Argument is null: UIObservationPeriod."_s);
    if (const auto* g = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_period)) {
        TDateTime data = 0;
        TSingoloGiorno_Porzione_Enum porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
        g->RisolviSingoloGiorno_ComePorzione(data, porzione);
        return TSelezionaDataDaCalendarioModelFactory::Prepare_Date(data, porzione);
    }
    if (dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_period)) {
        // Validity must be tested before the two dates are read.
        const TPeriodoDiOsservazione_Risolvi_Result r = a_period->Risolvi();
        if (!r.Valido) throw Exception(u"[CreatePeriodAsCalendarModelTwoOrMoreDays] UIObservationPeriod is not valid."_s);
        return TSelezionaDataDaCalendarioModelFactory::Prepare_Period(DateOf(r.DataOraDa), DateOf(r.DataOraA));
    }
    return nullptr;
}

bool TObservedPeriodDayRange::GetObservedPeriodDayRange(TDateTime& a_dataDa, TDateTime& a_dataA,
                                                        int32_t& a_numeroDiGiorni, const TStagioni* a_stagioni) {
    a_dataDa = 0;
    a_dataA = 0;
    a_numeroDiGiorni = 0;
    // Keeps the application's seasons alive until the return, since a_stagioni then points into
    // them.
    std::shared_ptr<const TStagioni> app;
    if (!a_stagioni) {
        app = TStagioniApplicazione::Get();
        a_stagioni = app.get();
    }
    TDateTime da = 0, a = 0;
    if (!a_stagioni || !a_stagioni->FindMinMax_InTuttiIGruppi(true, da, a)) return false;
    a_dataDa = DateOf(da);
    a_dataA = DateOf(a);
    // Both ends count: 1 June to 10 June is 9 days apart, so 10; a single day gives 1.
    a_numeroDiGiorni = DaysBetween(a_dataDa, a_dataA) + 1;
    return a_dataDa > 0 && a_dataA > 0 && a_dataDa <= a_dataA && a_numeroDiGiorni > 0;
}
