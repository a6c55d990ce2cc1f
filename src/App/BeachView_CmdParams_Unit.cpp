/*
 * Builds the date ranges chosen on the calendar and the bounds of an incremental reading. The
 * factory methods do the checking and cut times off the dates, then hand finished values to the
 * model's constructor, which stores them as given. Prepare_Today and Prepare_Week go through
 * Prepare_Date and Prepare_Period, so they share their checks, while Prepare_Stagionale does its
 * own, including the order of the two ends.
 */
#include "App/BeachView_CmdParams_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cstdlib>
#include <utility>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

// No check is made here that the day count fits the two dates; a direct caller must pass values
// that agree.
TSelezionaDataDaCalendarioModel::TSelezionaDataDaCalendarioModel(TDateTime a_dataDa, TDateTime a_dataA,
                                                                 int32_t a_numeroDiGiorni,
                                                                 TSingoloGiorno_Porzione_Enum a_porzione,
                                                                 bool a_dataDaIncludeMattina,
                                                                 bool a_dataAIncludePomeriggio, bool a_tuttaLaStagione)
    : FDataDa(a_dataDa),
      FDataA(a_dataA),
      FNumeroDiGiorni(a_numeroDiGiorni),
      FPorzioneSingoloGiorno(a_porzione),
      FDataDaIncludeMattina(a_dataDaIncludeMattina),
      FDataAIncludepomeriggio(a_dataAIncludePomeriggio),
      FIsTuttaLaStagione(a_tuttaLaStagione) {}

// A null source leaves the present values untouched rather than clearing them.
void TSelezionaDataDaCalendarioModel::DeepCopyFrom(const ISelezionaDataDaCalendarioModel* a_source) {
    if (!a_source) return;
    FDataDa = a_source->GetDataDa();
    FDataA = a_source->GetDataA();
    FNumeroDiGiorni = a_source->GetNumeroDiGiorni();
    FPorzioneSingoloGiorno = a_source->GetPorzioneSingoloGiorno();
    FDataDaIncludeMattina = a_source->GetDataDaIncludeMattina();
    FDataAIncludepomeriggio = a_source->GetDataAIncludepomeriggio();
    FIsTuttaLaStagione = a_source->GetIsTuttaLaStagione();
}

namespace {

// Counts both end days, ignoring times: the 10th to the 16th is 6 + 1 = 7, and a single day is 1.
// The absolute difference gives the same count when the ends are reversed.
int32_t GiorniTraCompresi(TDateTime a_da, TDateTime a_a) {
    return int32_t(std::llabs(int64_t(DateTimeCore::DateOf(a_a)) - int64_t(DateTimeCore::DateOf(a_da)))) + 1;
}

}  // namespace

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModelFactory::Prepare_Date(
    TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione) {
    // The test looks at whole days, so a value holding only a time of day is refused like 0.
    if (int64_t(a_date) == 0) throw Exception(u"Argument is null: Date."_s);
    const TDateTime d = DateTimeCore::DateOf(a_date);
    // One date serves as both ends with a count of 1; a_porzione, not the two half-day flags,
    // carries the chosen part of the day.
    return std::make_shared<TSelezionaDataDaCalendarioModel>(d, d, 1, a_porzione, true, true, false);
}

// The order of the dates is not checked or changed: from the 16th to the 10th stays that way, with
// a count of 7.
std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModelFactory::Prepare_Period(
    TDateTime a_dataDa, TDateTime a_dataA) {
    if (int64_t(a_dataDa) == 0) throw Exception(u"Argument is null: DateStart."_s);
    if (int64_t(a_dataA) == 0) throw Exception(u"Argument is null: DateEnd."_s);
    return std::make_shared<TSelezionaDataDaCalendarioModel>(
        DateTimeCore::DateOf(a_dataDa), DateTimeCore::DateOf(a_dataA), GiorniTraCompresi(a_dataDa, a_dataA),
        TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true, true, false);
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModelFactory::Prepare_Today() {
    return Prepare_Date(TClock::Today(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}

std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModelFactory::Prepare_Week() {
    // Read once, so both ends of the week come from the same day even if midnight passes
    // meanwhile.
    const TDateTime oggi = TClock::Today();
    // Six days are added because today counts as well: from the 1st the range ends on the 7th.
    return Prepare_Period(oggi, DateTimeCore::IncDay(oggi, 6));
}

// The project's seasons come first; the default season is used both when no seasons are loaded and
// when none gives a span.
std::shared_ptr<ISelezionaDataDaCalendarioModel> TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale() {
    TDateTime da = 0, a = 0;
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    if (!stagioni || !stagioni->FindMinMax_StagioneDaProporre(da, a))
        TCurrentSeasonHelper::GetThisYearDefaltFullSeason(da, a);
    // Times are removed before the checks, so the comparison below is between days and a season of
    // a single day is accepted, with a count of 1.
    da = DateTimeCore::DateOf(da);
    a = DateTimeCore::DateOf(a);
    if (int64_t(da) == 0)
        throw Exception(QStringLiteral("Argument is null: DateStart (Value: %1).")
                            .arg(FormatDateTime(u"dd/mm/yyyy hh:nn:ss"_s, da)));
    if (int64_t(a) == 0)
        throw Exception(QStringLiteral("Argument is null: DateEnd (Value: %1).")
                            .arg(FormatDateTime(u"dd/mm/yyyy hh:nn:ss"_s, a)));
    // Unlike Prepare_Period, a reversed span is refused here, whichever of the two sources it came
    // from.
    if (da > a)
        throw Exception(QStringLiteral("Invalid operaion: DateStart (%1) > DateEnd (%2).")
                            .arg(FormatDateTime(u"dd/mm/yyyy"_s, da),
                                 FormatDateTime(u"dd/mm/yyyy"_s, a)));
    // The last flag marks the range as the whole season; this is the only factory method that sets
    // it.
    return std::make_shared<TSelezionaDataDaCalendarioModel>(da, a, GiorniTraCompresi(da, a),
                                                             TSingoloGiorno_Porzione_Enum::Stagionale, true, true, true);
}

// The period is cloned, so the caller may change or free its own afterwards; a null period stays
// null.
TDiffReadParams::TDiffReadParams(const TPeriodoDiOsservazione* a_observedPeriod, int64_t a_modTimeMax,
                                 int64_t a_lastBookingEventsId, int64_t a_lastResourceEventId,
                                 int64_t a_lastDisplacementEventId, int64_t a_lastResourceEventIdGroupByDate)
    : FObservedPeriod(a_observedPeriod ? a_observedPeriod->DeepClone() : nullptr),
      FModTimeMax(a_modTimeMax),
      FLastBookingEventsId(a_lastBookingEventsId),
      FLastResourceEventId(a_lastResourceEventId),
      FLastDisplacementEventId(a_lastDisplacementEventId),
      FLastResourceEventIdGroupByDate(a_lastResourceEventIdGroupByDate) {}

// Defined here, where the period's full type is included, because the unique_ptr member needs it
// to delete the object.
TDiffReadParams::~TDiffReadParams() = default;
