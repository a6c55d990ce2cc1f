/*
 * Keeps a chosen stay (start and number of days) inside a run of free days read from the spot's
 * state. ImpostaModello must come first: it takes the parameters, picks the first free start and
 * sets the bounds through FreeRunOf. The steppers then test a change against those bounds before
 * applying it, while TapDay replaces the bounds with those of the tapped day's run. A date of 0
 * means "none" throughout, and both ends of a run or a stay are included in it.
 */
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using DateTimeCore::DaysBetween;
using DateTimeCore::IncDay;

namespace SelectedSpot_Stay_Unit_detail {

// The first and last day of the state's own period; false when it has none that resolves.
bool StatePeriod(const TStatoPO_UnaCella_PiuGiorni* a_state, TDateTime& a_first, TDateTime& a_last) {
    // Zeroed first, so both dates read as "none" whenever the answer is false.
    a_first = a_last = 0;
    if (!a_state || !a_state->Periodo()) return false;
    const auto r = a_state->Periodo()->Risolvi();
    if (!r.Valido) return false;
    // The time of day is cut off because the bounds are compared as whole days.
    a_first = DateOf(r.DataOraDa);
    a_last = DateOf(r.DataOraA);
    return true;
}

}  // namespace SelectedSpot_Stay_Unit_detail

namespace detail_sss = SelectedSpot_Stay_Unit_detail;

TSelectedSpotParams::TSelectedSpotParams(const QString& ASpotId, std::unique_ptr<TCellaNelSettore> ASpotModel,
                                         std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> ASpotState,
                                         const QString& ABookingId_Temporary, TDateTime AObservedMinDate,
                                         TDateTime AObservedMaxDate)
    : FSpotId(ASpotId),
      FSpotModel(std::move(ASpotModel)),
      FSpotState(std::move(ASpotState)),
      FBookingIdTemporary(ABookingId_Temporary),
      FObservedMinDate(AObservedMinDate),
      FObservedMaxDate(AObservedMaxDate) {}

// Defined here because deleting the spot and its state needs their complete types, which the
// header only forward-declares.
TSelectedSpotParams::~TSelectedSpotParams() {
    // The state first, then the spot.
    FSpotState.reset();
    FSpotModel.reset();
}

void TSelectedSpot_CalendarTap::Press(double a_x, double a_y, int64_t a_msecs) {
    FPressed = true;
    FX = a_x;
    FY = a_y;
    FMsecs = a_msecs;
}

bool TSelectedSpot_CalendarTap::Release(double a_x, double a_y, int64_t a_msecs) {
    if (!FPressed) return false;
    // Cleared before the checks, so a slow or distant release also uses up the press and a second
    // release cannot count as a tap.
    FPressed = false;
    if (a_msecs - FMsecs > 300) return false;
    const double dx = a_x - FX, dy = a_y - FY;
    // Compares squares, which avoids a root: 25 is 5 x 5. A move of 3 and 4 gives 9 + 16 = 25 and
    // is still a tap; 4 and 4 gives 32 and is not.
    return dx * dx + dy * dy <= 25.0;
}

const TStatoPO_UnaCella_PiuGiorni* TSelectedSpot_StayModel::State() const {
    return FParams ? FParams->GetSpotStateRef() : nullptr;
}

void TSelectedSpot_StayModel::ImpostaModello(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum AFunzione,
                                             int32_t AMoveTo_SourceDays, TDateTime a_startDate,
                                             std::shared_ptr<const ISelectedSpotParams> ASelectedSpotParams) {
    // A newly loaded spot can be closed again, even if the previous one was already closing.
    FChiusuraInCorso = false;
    FFunzione = AFunzione;
    FParams = std::move(ASelectedSpotParams);
    FStartDate = DateOf(a_startDate);
    FSelectedStartDate = FStartDate;
    FNumeroDiGG = 0;
    FMax_NumeroDiGG = 0;
    // Read after FParams has been replaced, otherwise the state would be that of the previous
    // spot.
    const TStatoPO_UnaCella_PiuGiorni* state = State();
    const TDateTime maxDate = FParams ? FParams->GetObservedMaxDate() : 0;
    if (state && FStartDate > 0) FSelectedStartDate = DateOf(state->DeterminaIlPrimoGiornoLiberoAPartireDa(FStartDate));
    // Counted from the chosen start, not from the requested date, and no further than the observed
    // period.
    if (state && FSelectedStartDate > 0)
        FMax_NumeroDiGG = state->GetNumeroDiGGLiberi_Consecutivi(FSelectedStartDate, maxDate);
    // Without free days the number stays 0 and CanSave refuses. When moving a spot of 5 days into
    // a run of 3, min(5, 3) keeps 3.
    if (FMax_NumeroDiGG > 0) {
        FNumeroDiGG = 1;
        if (FFunzione == TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto && AMoveTo_SourceDays > 0)
            FNumeroDiGG = std::min(AMoveTo_SourceDays, FMax_NumeroDiGG);
    }
    // Must come last, since FreeRunOf derives the end of the run from FMax_NumeroDiGG.
    FreeRunOf(FSelectedStartDate);
}

void TSelectedSpot_StayModel::FreeRunOf(TDateTime a_day) {
    // These values stay when there is no state or day. An end of 0 makes the forward steps and
    // SetNumeroDiGG refuse.
    FMin_DateStart = a_day;
    FMax_DateEnd = 0;
    const TStatoPO_UnaCella_PiuGiorni* state = State();
    if (!state || a_day <= 0) return;
    TDateTime first = 0, last = 0;
    const bool hasPeriod = detail_sss::StatePeriod(state, first, last);
    const int32_t before = state->DeterminaNumeroDiGiorniLiberiConsecutiviPrecedenti(a_day);
    if (before > 0) {
        // With day 10 chosen, 3 free days before it and 5 from it on, the run goes from day 7 to
        // day 14. Both ends are then cut to the state's own period, if it has one.
        FMin_DateStart = IncDay(a_day, -before);
        if (hasPeriod && FMin_DateStart < first) FMin_DateStart = first;
    }
    if (FMax_NumeroDiGG > 0) {
        // The chosen day is itself the first of the counted days, hence the minus 1.
        FMax_DateEnd = IncDay(a_day, FMax_NumeroDiGG - 1);
        if (hasPeriod && FMax_DateEnd > last) FMax_DateEnd = last;
    }
}

// The number of days is kept when the start moves, so the end moves with it. Going back needs only
// the new start checked; going on needs the new end checked too. With a run ending on day 14, 4
// days from day 10 can move to 11 (ending on 14) but not to 12.
bool TSelectedSpot_StayModel::CanMoveStart(int32_t a_delta) const {
    if (a_delta == -1) return FMin_DateStart != 0 && FSelectedStartDate > 0 && IncDay(FSelectedStartDate, -1) >= FMin_DateStart;
    if (a_delta == 1) {
        if (FSelectedStartDate <= 0 || FNumeroDiGG <= 0 || FMax_DateEnd <= 0) return false;
        const TDateTime next = IncDay(FSelectedStartDate, 1);
        return next <= FMax_DateEnd && IncDay(next, FNumeroDiGG - 1) <= FMax_DateEnd;
    }
    return false;
}

bool TSelectedSpot_StayModel::MoveStart(int32_t a_delta) {
    if (!CanMoveStart(a_delta)) return false;
    FSelectedStartDate = IncDay(FSelectedStartDate, a_delta);
    return true;
}

bool TSelectedSpot_StayModel::CanStepDays(int32_t a_step) const {
    switch (a_step) {
    // A step down must leave at least one day: 2 - 1 and 11 - 10 both give 1.
    case -1: return FNumeroDiGG >= 2;
    case -10: return FNumeroDiGG >= 11;
    case 1:
    case 10:
        // The number must fit the counted free days and the new last day must fit the run, because
        // the start may have moved since the days were counted.
        return FSelectedStartDate > 0 && FMax_DateEnd > 0 && FNumeroDiGG > 0 && FMax_NumeroDiGG > 0 &&
               FMax_NumeroDiGG >= FNumeroDiGG + a_step &&
               IncDay(FSelectedStartDate, FNumeroDiGG + a_step - 1) <= FMax_DateEnd;
    default: throw Exception(ErrorMessageText());
    }
}

bool TSelectedSpot_StayModel::StepDays(int32_t a_step) {
    if (!CanStepDays(a_step)) return false;
    return SetNumeroDiGG(FNumeroDiGG + a_step);
}

bool TSelectedSpot_StayModel::SetNumeroDiGG(int32_t a_n) {
    // Zero is accepted and leaves a stay that CanSave refuses; a negative number is not.
    if (FSelectedStartDate <= 0 || FMax_DateEnd <= 0 || a_n < 0) return false;
    if (IncDay(FSelectedStartDate, a_n - 1) > FMax_DateEnd) return false;
    FNumeroDiGG = a_n;
    return true;
}

// Everything is worked out in local variables and the members are written after the last check, so
// a refused tap keeps the previous stay.
bool TSelectedSpot_StayModel::TapDay(TDateTime a_day) {
    const TStatoPO_UnaCella_PiuGiorni* state = State();
    const TDateTime d = DateOf(a_day);
    if (d <= 0 || !state || state->IsGiornoOccupato(d)) return false;
    // FParams needs no check here: State() returned a state, which it does only when the
    // parameters exist.
    const TDateTime minDate = FParams->GetObservedMinDate(), maxDate = FParams->GetObservedMaxDate();
    if (minDate == 0 || maxDate == 0) return false;
    // Goes back to the first free day of the run, then counts forward from there. With days 7 to
    // 14 free and a tap on 12, f is 7, h is 8 and l is 14.
    const TDateTime f = IncDay(d, -state->DeterminaNumeroDiGiorniLiberiConsecutiviPrecedenti(d));
    const int32_t h = state->GetNumeroDiGGLiberi_Consecutivi(f, maxDate);
    const TDateTime l = h > 0 ? IncDay(f, h - 1) : f;
    if (h < 1) return false;
    // Days left from the tapped day to the end of the run: 3 for a tap on 12 in a run ending on
    // 14.
    const int32_t i = state->GetNumeroDiGGLiberi_Consecutivi(d, l);
    if (i < 1) return false;
    FMin_DateStart = f;
    FMax_DateEnd = l;
    // Holds the whole run, including the days before the tapped one, so the check against
    // FMax_DateEnd is what limits a stay that starts late in it.
    FMax_NumeroDiGG = h;
    // Shortens the stay when needed but does not lengthen it: 5 days become 3, while 2 stay 2.
    if (i < FNumeroDiGG) FNumeroDiGG = i;
    FSelectedStartDate = d;
    return true;
}

bool TSelectedSpot_StayModel::BeginClose() {
    // The flag stays set until ImpostaModello loads a spot, so a second close request is refused.
    if (FChiusuraInCorso) return false;
    FChiusuraInCorso = true;
    return true;
}

bool TSelectedSpot_StayModel::CanSave() const { return DateOf(FSelectedStartDate) != 0 && FNumeroDiGG > 0; }

// The last day of the stay, not the day after it: 4 days from day 10 end on day 13. With 0 or 1
// day it is the start itself.
TDateTime TSelectedSpot_StayModel::EndDate() const {
    if (FSelectedStartDate <= 0) return 0;
    if (FNumeroDiGG <= 1) return FSelectedStartDate;
    return IncDay(FSelectedStartDate, FNumeroDiGG - 1);
}

QString TSelectedSpot_StayModel::DaysText() const {
    QString out;
    if (FNumeroDiGG == 1)
        out = u"1 giorno"_s;
    else if (FNumeroDiGG > 1)
        out = Format(u"%d giorni"_s, {FNumeroDiGG});
    const TDateTime end = EndDate();
    // Without a run end nothing is left to offer.
    if (end <= 0 || FMax_DateEnd <= 0 || FMax_DateEnd <= end) return out;
    // Counts the days after the stay, not the whole run. A stay from 10 to 12 in a run ending on
    // 14 shows 3 days and 2 still available.
    const int a = DaysBetween(end, FMax_DateEnd);
    if (a == 1)
        out += u"\n1 g disponibile"_s;
    else if (a > 1)
        out += Format(u"\n%d gg disponibili"_s, {a});
    return out;
}

QString TSelectedSpot_StayModel::DateText(TDateTime a_date, const TStagioni* a_stagioni) {
    const TDateTime d = DateOf(a_date);
    if (d == 0) return QString();
    QString out = DateToStr(d);
    if (!a_stagioni) return out;
    QString season;
    if (const TStagione* s = a_stagioni->DeterminaStagionePerLaData(d)) {
        season = s->Nome();
    } else {
        // No season covers the day, so it is compared with the first and last dates of all the
        // groups. A day in a gap between seasons gets no second line.
        TDateTime first = 0, last = 0;
        if (a_stagioni->FindMinMax_InTuttiIGruppi(false, first, last)) {
            if (d < DateOf(first))
                season = u"Prima dell'inizio stagione"_s;
            else if (d > DateOf(last))
                season = u"Dopo la fine della stagione"_s;
        }
    }
    if (!season.isEmpty()) out += u"\n"_s + season;
    return out;
}

QString TSelectedSpot_StayModel::StartDateText(const TStagioni* a_stagioni) const {
    if (FSelectedStartDate <= 0) return u"Selezionare data iniziale!"_s;
    return DateText(FSelectedStartDate, a_stagioni);
}

// Without a start EndDate gives 0 and the text is empty, so the request to choose a date appears
// only beside the start.
QString TSelectedSpot_StayModel::EndDateText(const TStagioni* a_stagioni) const { return DateText(EndDate(), a_stagioni); }

QString TSelectedSpot_StayModel::Title(int32_t a_filaPerListino) const {
    const TCellaNelSettore* spot = FParams ? FParams->GetSpotModelRef() : nullptr;
    if (!spot) return QString();
    QString out = FFunzione == TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto ? u"Sposta in "_s
                                                                                                    : u"Aggiungi "_s;
    out += TIconeAreaHelper::Insieme_to_TipoDisplayText(spot->TipoCella) + u" "_s;
    // The first identifier present wins: code, then number, then number in the sector. The flag
    // avoids a separator with nothing before it. Code A12 with row 3 ends in "Cod. A12 , fila
    // listino: 3".
    bool written = true;
    if (!spot->Codice.isEmpty())
        out += u"Cod. "_s + spot->Codice;
    else if (spot->Numero > 0)
        out += Format(u"Num. %d"_s, {spot->Numero});
    else if (spot->NumeroNelSettore > 0)
        out += Format(u"Num. %d"_s, {spot->NumeroNelSettore});
    else
        written = false;
    if (a_filaPerListino > 0) {
        if (written) out += u" , "_s;
        out += Format(u"fila listino: %d"_s, {a_filaPerListino});
    }
    return out;
}
