/*
 * Keeps one day with a morning and an afternoon flag and turns presses on the button into changes
 * of them. The role fixes one flag for the ends of a span: StoreFlags forces it when writing and
 * the Include getters force it again when reading, so validity, portion and bar colours go through
 * the getters. A press runs from Press through an optional LongPressElapsed and any Move to
 * Release, which tells the owner what to do next. Imposta and Clear also end a press under way.
 */
#include "Modelli/Occupazione/Data_SingoloGiorno_Model_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TRuolo = TMostraGGConPorzione_ModalitaEnum;

namespace Data_SingoloGiorno_Model_Unit_detail {

// Equal flags give the whole day, even when both are false, so this result alone does not prove
// that any half is included; IsValid checks that.
TPorzione PorzioneDaFlag(bool a_mattina, bool a_pomeriggio) {
    if (a_mattina == a_pomeriggio) return TPorzione::TuttoIlGiorno;
    return a_mattina ? TPorzione::SoloMattina : TPorzione::SoloPomeriggio;
}

// The right and bottom edges are outside: on a width of 100, x = 0 is in and x = 100 is not. A
// width or height of 0 holds no point.
bool Dentro(double a_x, double a_y, double a_w, double a_h) { return a_x >= 0 && a_x < a_w && a_y >= 0 && a_y < a_h; }

}  // namespace Data_SingoloGiorno_Model_Unit_detail

namespace detail_dsg = Data_SingoloGiorno_Model_Unit_detail;

// The forced flag stays set when the role changes again: a morning-only day switched to
// SelezionaPeriodoDA and back to SelezionaGiornoOPorzione has become a whole day.
void TData_SingoloGiorno_Model::SetModalita(TMostraGGConPorzione_ModalitaEnum a_modalita) {
    FModalita = a_modalita;
    if (a_modalita == TRuolo::SelezionaPeriodoDA) FIncludePomeriggio = true;
    if (a_modalita == TRuolo::SelezionaPeriodoA) FIncludeMattina = true;
}

// The role is asked again here because Clear lowers both stored flags whatever the role.
bool TData_SingoloGiorno_Model::IncludeMattina() const {
    return FModalita == TRuolo::SelezionaPeriodoA ? true : FIncludeMattina;
}

bool TData_SingoloGiorno_Model::IncludePomeriggio() const {
    return FModalita == TRuolo::SelezionaPeriodoDA ? true : FIncludePomeriggio;
}

// In the two span roles one getter is always true, so only emptiness and the date decide. A new
// model is not null but holds date 0, and the date test is what makes it invalid.
bool TData_SingoloGiorno_Model::IsValid() const {
    return !FIsNull && DateOf(FDate) > 0 && (IncludeMattina() || IncludePomeriggio());
}

TPorzione TData_SingoloGiorno_Model::Intervallo() const {
    if (FIsNull) return TPorzione::TuttoIlGiorno;
    return detail_dsg::PorzioneDaFlag(IncludeMattina(), IncludePomeriggio());
}

void TData_SingoloGiorno_Model::StoreFlags(bool a_includeMattina, bool a_includePomeriggio) {
    switch (FModalita) {
    case TRuolo::SelezionaGiornoOPorzione:
        FIncludeMattina = a_includeMattina;
        FIncludePomeriggio = a_includePomeriggio;
        break;
    case TRuolo::SelezionaPeriodoDA:
        FIncludeMattina = a_includeMattina;
        FIncludePomeriggio = true;
        break;
    case TRuolo::SelezionaPeriodoA:
        FIncludeMattina = true;
        FIncludePomeriggio = a_includePomeriggio;
        break;
    }
}

bool TData_SingoloGiorno_Model::Clear() {
    const bool shown = !FIsNull;
    if (shown) {
        FIsNull = true;
        FDate = 0;
        FIncludeMattina = false;
        FIncludePomeriggio = false;
    }
    // Done even when the model was already empty, so a held press cannot act on a cleared day.
    ResetPress();
    return shown;
}

bool TData_SingoloGiorno_Model::Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio) {
    FStatoPremuto = TData_StatoPremuto_Enum::dspNonPremuto;
    // Forgets the last quick period, so the next long press counts as a change even if it picks
    // the same part again.
    FSelezioneNellaDataValida = false;
    FSelezioneNellaDataPeriodo = detail_dsg::PorzioneDaFlag(a_includeMattina, a_includePomeriggio);
    if (DateOf(a_date) <= 0) return Clear();
    // Only the day part of the dates is compared: the same day at another hour, with the same
    // flags, is no change and FDate keeps its old time.
    const bool changed = FIsNull || DateOf(FDate) != DateOf(a_date) || a_includeMattina != FIncludeMattina ||
                         a_includePomeriggio != FIncludePomeriggio;
    if (!changed) return false;
    FIsNull = false;
    FDate = a_date;
    StoreFlags(a_includeMattina, a_includePomeriggio);
    ResetPress();
    return true;
}

bool TData_SingoloGiorno_Model::Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione) {
    // Each half is switched off only by the opposite portion: SoloMattina gives true and false,
    // Oggi gives true and true.
    return Imposta(a_date, a_porzione != TPorzione::SoloPomeriggio, a_porzione != TPorzione::SoloMattina);
}

void TData_SingoloGiorno_Model::Modifica(bool a_includeMattina, bool a_includePomeriggio) {
    StoreFlags(a_includeMattina, a_includePomeriggio);
}

// Gives the flags as the role fixes them, not as stored; without a valid day the outputs are
// zeroed so that no old value survives.
bool TData_SingoloGiorno_Model::Read(TDateTime& a_date, bool& a_includeMattina, bool& a_includePomeriggio) const {
    if (FIsNull || !IsValid()) {
        a_date = 0;
        a_includeMattina = a_includePomeriggio = false;
        return false;
    }
    a_date = FDate;
    a_includeMattina = IncludeMattina();
    a_includePomeriggio = IncludePomeriggio();
    return true;
}

std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> TData_SingoloGiorno_Model::CreatePeriodoDiOsservazione() const {
    if (FIsNull || !IsValid()) return nullptr;
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(FDate, IncludeMattina(), IncludePomeriggio());
}

QString TData_SingoloGiorno_Model::TestoGiorno() const {
    if (FIsNull || DateOf(FDate) <= 0) return QString();
    // The precision pads to two digits, so day 5 reads "05".
    return Format(u"%.2d"_s, {DateTimeCore::DayOf(FDate)});
}

QString TData_SingoloGiorno_Model::TestoMeseAnno() const {
    if (FIsNull || DateOf(FDate) <= 0) return QString();
    // The program's locale (Italian, set at start), whatever the system's.
    const TFormatSettings fs = TFormatSettings::Current();
    // Months count from 1 and the name array from 0: August, 8, takes entry 7.
    return Format(u"%s %d"_s, {fs.LongMonthNames[size_t(DateTimeCore::MonthOf(FDate) - 1)].toLower(),
                               DateTimeCore::YearOf(FDate)});
}

QString TData_SingoloGiorno_Model::TestoGiornoDellaSettimana() const {
    if (FIsNull || DateOf(FDate) <= 0) return QString();
    const TFormatSettings fs = TFormatSettings::Current();
    const QString day = fs.LongDayNames[size_t(DateTimeCore::DayOfWeek(FDate) - 1)];
    // The half is named only when just one is included; a whole day shows the bare weekday.
    switch (Intervallo()) {
    case TPorzione::SoloMattina: return Format(u"%s %s"_s, {day, TTraduci::Id(541).toLower()});
    case TPorzione::SoloPomeriggio: return Format(u"%s %s"_s, {day, TTraduci::Id(542).toLower()});
    default: return day;
    }
}

QString TData_SingoloGiorno_Model::Hint() const {
    switch (FModalita) {
    case TRuolo::SelezionaPeriodoDA: return u"Giorno iniziale di osservazione della spiaggia. Tocca per modificare."_s;
    case TRuolo::SelezionaPeriodoA: return u"Giorno finale di osservazione della spiaggia. Tocca per modificare."_s;
    default: return u"Periodo di osservazione della spiaggia. Tocca per modificare."_s;
    }
}

bool TData_SingoloGiorno_Model::BarreVisibili() const {
    return !FIsNull && DateOf(FDate) > 0 && Intervallo() != TPorzione::TuttoIlGiorno;
}

uint32_t TData_SingoloGiorno_Model::ColoreBarraMattina() const { return IncludeMattina() ? 0xFF00BFFF : 0xFFDDDDDD; }
uint32_t TData_SingoloGiorno_Model::ColoreBarraPomeriggio() const { return IncludePomeriggio() ? 0xFF00BFFF : 0xFFDDDDDD; }

uint32_t TData_SingoloGiorno_Model::ColoreBordo() const {
    // A past day takes precedence over the role. An empty model holds date 0, so it too is
    // coloured as past.
    if (TClock::Today() > DateOf(FDate)) return 0xFFFFA500;
    switch (FModalita) {
    case TRuolo::SelezionaPeriodoDA: return 0xFF1E90FF;
    case TRuolo::SelezionaPeriodoA: return 0xFFFFA500;
    default: return 0xFF00BFFF;
    }
}

uint32_t TData_SingoloGiorno_Model::ColoreTesti() const {
    const TDateTime today = TClock::Today();
    // Tested first and only for the single-day role; in a span, today falls through to the colours
    // below.
    if (FModalita == TRuolo::SelezionaGiornoOPorzione && DateOf(FDate) == today) return 0xFF555555;
    if (today > DateOf(FDate) || FModalita == TRuolo::SelezionaPeriodoA) return 0xFFFFA500;
    return 0xFF1689C9;
}

// Follows the role alone, so unlike the border it does not change once the day is past.
uint32_t TData_SingoloGiorno_Model::ColoreDropDown() const {
    switch (FModalita) {
    case TRuolo::SelezionaPeriodoDA: return 0xFF1E90FF;
    case TRuolo::SelezionaPeriodoA: return 0xFFFFA500;
    default: return 0xFFABE200;
    }
}

// Both limits belong to the middle. On a width of 100, x = 29 gives Settimanale, x = 50 Oggi and x
// = 71 Stagionale.
TSingoloGiorno_Porzione_Enum TData_SingoloGiorno_Model::PorzioneSotto(double a_x, double a_width) {
    if (a_x < 0.3 * a_width) return TPorzione::Settimanale;
    if (a_x > 0.7 * a_width) return TPorzione::Stagionale;
    return TPorzione::Oggi;
}

QString TData_SingoloGiorno_Model::PorzioneDisplayText(TSingoloGiorno_Porzione_Enum a_porzione) {
    switch (a_porzione) {
    case TPorzione::SoloMattina: return u"Mattina"_s;
    case TPorzione::SoloPomeriggio: return u"Pomeriggio"_s;
    case TPorzione::TuttoIlGiorno: return u"Tutto il giorno"_s;
    case TPorzione::Oggi: return u"Oggi"_s;
    case TPorzione::Settimanale: return u"Settimanale"_s;
    case TPorzione::Stagionale: return u"Stagionale"_s;
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number.
    return QString();
}

bool TData_SingoloGiorno_Model::Press(double a_x, double a_y, double a_width, double a_height) {
    if (!detail_dsg::Dentro(a_x, a_y, a_width, a_height)) return false;
    FStatoPremuto = TData_StatoPremuto_Enum::dspPremuto;
    FMouseDown_Porzione = PorzioneSotto(a_x, a_width);
    return true;
}

// Acts only on a press still in its first stage, so a timer firing after the release, or a second
// time, changes nothing.
bool TData_SingoloGiorno_Model::LongPressElapsed() {
    if (FStatoPremuto != TData_StatoPremuto_Enum::dspPremuto) return false;
    FStatoPremuto = TData_StatoPremuto_Enum::dspPremuto_Parte;
    return true;
}

bool TData_SingoloGiorno_Model::Move(double a_x, double a_y, double a_width, double a_height) {
    // Outside the button the last part stays chosen. Moves before the long press has elapsed are
    // tracked too, so the part is current when it does.
    if (FStatoPremuto == TData_StatoPremuto_Enum::dspNonPremuto || !detail_dsg::Dentro(a_x, a_y, a_width, a_height))
        return false;
    const TPorzione p = PorzioneSotto(a_x, a_width);
    if (p == FMouseDown_Porzione) return false;
    FMouseDown_Porzione = p;
    return true;
}

void TData_SingoloGiorno_Model::ResetPress() {
    FStatoPremuto = TData_StatoPremuto_Enum::dspNonPremuto;
    FMouseDown_Porzione = TPorzione::TuttoIlGiorno;
}

TData_SingoloGiorno_Rilascio_Enum TData_SingoloGiorno_Model::Release() {
    // Both are copied first, since ResetPress overwrites them.
    const TData_StatoPremuto_Enum state = FStatoPremuto;
    const TPorzione p = FMouseDown_Porzione;
    ResetPress();
    if (state == TData_StatoPremuto_Enum::dspPremuto) return TData_SingoloGiorno_Rilascio_Enum::RichiestaSelezionaData;
    if (state != TData_StatoPremuto_Enum::dspPremuto_Parte) return TData_SingoloGiorno_Rilascio_Enum::Niente;
    // Repeating the same quick period is no change. A long press at x = 20 of 100 gives
    // Settimanale and Modificato; the same press again gives Niente, until Imposta drops the
    // remembered choice.
    if (FSelezioneNellaDataValida && p == FSelezioneNellaDataPeriodo) return TData_SingoloGiorno_Rilascio_Enum::Niente;
    FSelezioneNellaDataValida = true;
    FSelezioneNellaDataPeriodo = p;
    // The parts PorzioneSotto returns are none of the halves, so a quick period switches both
    // flags on. The date is left alone, and the chosen period is readable through
    // SelezioneNellaDataPeriodo.
    Modifica(p != TPorzione::SoloPomeriggio, p != TPorzione::SoloMattina);
    return TData_SingoloGiorno_Rilascio_Enum::Modificato;
}
