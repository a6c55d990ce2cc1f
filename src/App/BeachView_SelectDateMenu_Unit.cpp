/*
 * Computes the dates and captions of the date menu from one reference day and one season range.
 * The overload without arguments takes the clock and the observed season and passes them to the
 * other, which is pure calculation on its arguments. There every date is cut to midnight first,
 * and the weekend and next-week dates come from PrimoGiorno, which walks forward to a weekday.
 */
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "App/BeachView_FastSetParams_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace BeachView_SelectDateMenu_Unit_detail {

// Steps one day at a time (the date part plus 24 hours) until the weekday is reached.
TDateTime PrimoGiorno(TDateTime a_da, int a_giornoDellaSettimana) {
    TDateTime d = DateOf(a_da);
    // The start day itself counts, so a caller wanting a later day passes the day after. Six steps
    // reach any weekday from 1 to 7; the bound stops the loop for a number outside that range.
    for (int i = 0; i < 8 && DayOfTheWeek(d) != a_giornoDellaSettimana; ++i) d = DateOf(d + 1.0);
    return d;
}

QString Testo(TDateTime a_d) { return FormatDateTime(u"ddd d"_s, a_d); }

}  // namespace BeachView_SelectDateMenu_Unit_detail

TSelectDateMenu_Dati TSelectDateMenu_Calcolo::Calcola(TDateTime a_oggi, bool a_stagioneValida, TDateTime a_stagioneDa,
                                                     TDateTime a_stagioneA, int32_t a_stagioneGiorni) {
    using namespace BeachView_SelectDateMenu_Unit_detail;
    TSelectDateMenu_Dati m;
    const TDateTime T = DateOf(a_oggi);
    const int D = DayOfTheWeek(T);
    // Monday of the current week: on Wednesday the 10th D is 3, which gives the 8th.
    const TDateTime lunedi = T - (D - 1);
    m.Oggi = T;
    m.Ieri = DateOf(a_oggi - 1.0);
    m.Domani = DateOf(a_oggi + 1.0);
    // From Saturday on, the search starts at this week's Monday, so the date stays in the current
    // week: on Sunday the 14th it starts at the 8th and gives the 13th, shown but disabled.
    // Starting from tomorrow would give the 20th.
    m.ThisSaturday = PrimoGiorno(D >= 6 ? lunedi : T + 1.0, 6);
    m.ThisSaturday_Testo = Testo(m.ThisSaturday);
    m.ThisSaturday_Abilitato = D < 6;
    m.ThisSunday = PrimoGiorno(D == 7 ? lunedi : T + 1.0, 7);
    m.ThisSunday_Testo = Testo(m.ThisSunday);
    m.ThisSunday_Abilitato = D < 7;
    // Starts from tomorrow, so on a Monday this is the Monday seven days later, not today.
    m.NextWeek_Mon = PrimoGiorno(T + 1.0, 1);
    m.NextWeek_Sat = PrimoGiorno(m.NextWeek_Mon, 6);
    m.NextWeek_Sun = DateOf(m.NextWeek_Sat + 1.0);
    m.NextWeek_Mon_Testo = Testo(m.NextWeek_Mon);
    m.NextWeek_Sat_Testo = Testo(m.NextWeek_Sat);
    m.NextWeek_Sun_Testo = Testo(m.NextWeek_Sun);
    // Around New Year the number belongs to the ISO year: Monday 30 December 2024 gives 1.
    m.NextWeek_Numero = ToQDate(m.NextWeek_Mon).weekNumber();
    m.NextWeek_Header = Format(u"Prossima settimana (# %d)"_s, {m.NextWeek_Numero});
    if (a_stagioneValida && a_stagioneDa > 0 && a_stagioneA > 0 && a_stagioneDa <= a_stagioneA && a_stagioneGiorni > 0) {
        m.Season_Da = DateOf(a_stagioneDa);
        m.Season_A = DateOf(a_stagioneA);
        m.Season_Abilitato = true;
        m.Season_Testo = Format(u"Stagionale (%d giorni)"_s, {a_stagioneGiorni}) + u"\n"_s +
                         Format(u"%s - %s"_s, {FormatDateTime(u"ddddd"_s, m.Season_Da), FormatDateTime(u"ddddd"_s, m.Season_A)});
    } else {
        // Without a usable range the dates keep their 0 and the entry stays disabled.
        m.Season_Testo = u"Stagionale"_s;
    }
    return m;
}

TSelectDateMenu_Dati TSelectDateMenu_Calcolo::Calcola() {
    TDateTime da = 0, a = 0;
    int32_t n = 0;
    const bool ok = TObservedPeriodDayRange::GetObservedPeriodDayRange(da, a, n);
    return Calcola(TClock::Now(), ok, da, a, n);
}
