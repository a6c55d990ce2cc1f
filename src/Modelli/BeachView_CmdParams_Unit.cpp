/*
 * Builds the parameter objects that beach-view commands carry. The Prepare_ methods cut their
 * dates to whole days, put them in order and choose the part of the day, then hand the model out
 * through its read-only interface. TDiffReadParams takes its own copy of the period and keeps the
 * reading bounds as given.
 */
#include "Modelli/BeachView_CmdParams_Unit.h"

#include <utility>

#include "TPeriodoDiOsservazione_Unit.h"

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Date(
    TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = m->FDataA = DateTimeCore::DateOf(a_date);
    m->FPorzione = a_porzione;
    return m;
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Period(TDateTime a_dataDa,
                                                                                                  TDateTime a_dataA) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = DateTimeCore::DateOf(a_dataDa);
    m->FDataA = DateTimeCore::DateOf(a_dataA);
    // Swapping after the time is cut off keeps FDataDa <= FDataA, which the getters then report.
    if (m->FDataA < m->FDataDa) std::swap(m->FDataDa, m->FDataA);
    // Decided on the cut dates: 09:00 and 18:00 of one day count as a single whole day.
    m->FPorzione = m->FDataDa == m->FDataA ? TSingoloGiorno_Porzione_Enum::TuttoIlGiorno
                                           : TSingoloGiorno_Porzione_Enum::Settimanale;
    return m;
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModel::Prepare_Stagionale(
    TDateTime a_dataDa, TDateTime a_dataA) {
    auto m = std::make_shared<TSelezionaDataDaCalendarioModel>();
    m->FDataDa = DateTimeCore::DateOf(a_dataDa);
    m->FDataA = DateTimeCore::DateOf(a_dataA);
    if (m->FDataA < m->FDataDa) std::swap(m->FDataDa, m->FDataA);
    // Set even when both dates fall on one day, unlike in Prepare_Period.
    m->FPorzione = TSingoloGiorno_Porzione_Enum::Stagionale;
    m->FTuttaLaStagione = true;
    return m;
}

TDiffReadParams::TDiffReadParams(const TPeriodoDiOsservazione* a_observedPeriod, int64_t a_modTimeMax,
                                 int64_t a_lastBookingEventsId, int64_t a_lastResourceEventId,
                                 int64_t a_lastDisplacementEventId, int64_t a_lastResourceEventIdGroupByDate)
    : FObservedPeriod(a_observedPeriod ? a_observedPeriod->DeepClone() : nullptr),
      FModTimeMax(a_modTimeMax),
      FLastBookingEventsId(a_lastBookingEventsId),
      FLastResourceEventId(a_lastResourceEventId),
      FLastDisplacementEventId(a_lastDisplacementEventId),
      FLastResourceEventIdGroupByDate(a_lastResourceEventIdGroupByDate) {}

// Defined where the period's full type is included, since the unique_ptr deletes it here.
TDiffReadParams::~TDiffReadParams() = default;
