/*
 * Checks time windows that say on which days and for which stays an offer is valid, and the
 * Italian texts that describe them. A window combines a type, weekday flags with a switch that
 * turns them on, dates for the window itself and separate dates for the arrival. Which of these
 * matter depends on the type, so most tests set the type first and then change one condition at a
 * time. Season texts also need project data, which is installed through a callback.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "../CatalogoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace TValiditaTemporale_Test_detail {

using P = TSingoloGiorno_Porzione_Enum;
using TValiditaTemporale_Test_T = TValiditaTemporaleTipo_Enum;

namespace {

// 2024: 3 June is a Monday.
TDateTime Giorno(int a_month, int a_day, int a_hour = 0) {
    // The year is fixed, so the weekdays in the tests stay known; without an hour the result is
    // midnight.
    return DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_hour, 0, 0, 0);
}

// Days run from 1 for Monday to 7 for Sunday. All flags are cleared first, so exactly the given
// days are on afterwards; whether the window uses them is a separate setting that stays untouched.
void SoloGiorni(TValiditaTemporale& a_window, std::initializer_list<int> a_days) {
    for (int d = 1; d <= 7; ++d) a_window.SetIsDayofWeekEnabled(d, false);
    for (int d : a_days) a_window.SetIsDayofWeekEnabled(d, true);
}

}  // namespace

TEST(TValiditaTemporale, NewClearAndAllDays) {
    TValiditaTemporale w;
    // A new window has no weekday enabled, but Clear() enables all seven, so a cleared window is
    // not equal to a new one. The switch for using the days is off in both.
    EXPECT_EQ(w.ContaNumeroDiGiorniAbilitati(), 0);
    EXPECT_FALSE(w.UsaDOW());
    w.Clear();
    EXPECT_EQ(w.ContaNumeroDiGiorniAbilitati(), 7);
    EXPECT_FALSE(w.UsaDOW());
    w.SetUsaDOW(false);
    SoloGiorni(w, {2});
    w.AbilitaTuttiIGiorniDellaSettimana();
    // Enabling all days also turns on their use, which had been switched off just before.
    EXPECT_TRUE(w.UsaDOW());
    EXPECT_EQ(w.ContaNumeroDiGiorniAbilitati(), 7);
    // Flags are counted whatever UsaDOW says.
    w.SetUsaDOW(false);
    SoloGiorni(w, {1, 3});
    EXPECT_EQ(w.ContaNumeroDiGiorniAbilitati(), 2);
    EXPECT_TRUE(w.IsMondayEnabled());
    EXPECT_TRUE(w.IsWednesdayEnabled());
    EXPECT_FALSE(w.IsSundayEnabled());
}

TEST(TValiditaTemporale, WeekdayHelperMapsToSundayFirstNumbers) {
    using G = TValiditaTemporale_GiornoDellaSettimana_Enum;
    using H = TValiditaTemporale_GiornoDellaSettimana_Enum_Helper;
    // The helper counts from Sunday as 1, so Monday is 2, while the weekday flags of a window
    // count from Monday as 1. The two numbers must not be mixed.
    EXPECT_EQ(H::To_DayOfWeek_Index(G::gds_Lunedi), 2);
    EXPECT_EQ(H::To_DayOfWeek_Index(G::gds_Sabato), 7);
    EXPECT_EQ(H::To_DayOfWeek_Index(G::gds_Domenica), 1);
    // A value outside the seven days raises an exception that names the number, instead of giving
    // some default day.
    try {
        (void)H::To_DayOfWeek_Index(G(8));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"[TValiditaTemporale_GiornoDellaSettimana_Enum_Helper].To_DayOfWeek_Index() ERR! enumValue: 8."_s);
    }
    EXPECT_EQ(H::LongDayName(G::gds_Lunedi), u"lunedì"_s);
    EXPECT_EQ(H::LongDayName(G::gds_Domenica), u"domenica"_s);
}

TEST(TValiditaTemporale, MorningWindowOnMondaysOnly) {
    TValiditaTemporale w;
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_Mattina);
    w.SetUsaDOW(true);
    SoloGiorni(w, {1});
    // Day and portion must both fit: 3 June is a Monday, but the whole day is more than a morning,
    // and 4 June is a Tuesday. Once the weekday switch is off, the Tuesday morning is accepted
    // too.
    EXPECT_TRUE(w.IncludeGiorno(Giorno(6, 3), P::SoloMattina));
    EXPECT_FALSE(w.IncludeGiorno(Giorno(6, 3), P::TuttoIlGiorno));
    EXPECT_FALSE(w.IncludeGiorno(Giorno(6, 4), P::SoloMattina));
    w.SetUsaDOW(false);
    EXPECT_TRUE(w.IncludeGiorno(Giorno(6, 4), P::SoloMattina));
}

TEST(TValiditaTemporale, ArrivalWindowBoundsTheArrivalOnly) {
    TValiditaTemporale w;
    w.SetIntervalloDataDa(Giorno(6, 1));
    // With no end set there is only a lower bound. The first day counts as a whole, at 18:00 as
    // well.
    EXPECT_FALSE(w.IncludeGiorno(Giorno(5, 31), P::TuttoIlGiorno));
    EXPECT_TRUE(w.IncludeGiorno(Giorno(6, 1, 18), P::TuttoIlGiorno));
    w.SetIntervalloDataA(Giorno(6, 10));
    EXPECT_FALSE(w.IncludeGiorno(Giorno(6, 11), P::TuttoIlGiorno));
    // Only the arrival on 10 June has to lie in the interval; the stay may run on to the 30th.
    // Arriving on 31 May fails even though most of that stay lies inside.
    EXPECT_TRUE(w.InclusaNelPeriodo(Giorno(6, 10), Giorno(6, 30)));
    EXPECT_FALSE(w.InclusaNelPeriodo(Giorno(5, 31), Giorno(6, 5)));
}

TEST(TValiditaTemporale, FromToWindowHoldsWholeStaysInside) {
    TValiditaTemporale w;
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_DaA);
    w.SetDataDa(Giorno(7, 1));
    w.SetDataA(Giorno(7, 31));
    // For this type both ends of the stay must lie in the window, and the limits are included. A
    // stay from 30 July to 2 August therefore fails.
    EXPECT_TRUE(w.InclusaNelPeriodo(Giorno(7, 1), Giorno(7, 31)));
    EXPECT_FALSE(w.InclusaNelPeriodo(Giorno(7, 30), Giorno(8, 2)));
    // The end date is stored as midnight, yet the afternoon of that day is still inside.
    EXPECT_TRUE(w.IncludeGiorno(Giorno(7, 31, 15), P::SoloPomeriggio));
    EXPECT_FALSE(w.IncludeGiorno(Giorno(8, 1), P::TuttoIlGiorno));
    // 5 July lies in the window, but a weekly portion is not accepted for a single day.
    EXPECT_FALSE(w.IncludeGiorno(Giorno(7, 5), P::Settimanale));

    TValiditaTemporale days;
    days.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_DaDueASeiGiorni);
    // This type sets no limit on the period, not even for a whole year, but refuses every question
    // about a single full day such as this one.
    EXPECT_TRUE(days.InclusaNelPeriodo(Giorno(1, 1), Giorno(12, 31)));
    EXPECT_FALSE(days.IncludeGiorno(Giorno(7, 5), P::TuttoIlGiorno));

    TValiditaTemporale wholeDay;
    wholeDay.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_TuttoIlGiorno);
    wholeDay.SetDataDa(Giorno(7, 5));
    // Here the start date alone fixes the arrival day: 9:00 on 5 July fits and the stay may last
    // until the 9th, while arriving on the 6th does not.
    EXPECT_TRUE(wholeDay.InclusaNelPeriodo(Giorno(7, 5, 9), Giorno(7, 9)));
    EXPECT_FALSE(wholeDay.InclusaNelPeriodo(Giorno(7, 6), Giorno(7, 6)));
}

TEST(TValiditaTemporale, WeekdayTextsByRuns) {
    struct Case {
        std::initializer_list<int> days;
        QString text;
    };
    // Four or more days in a row are shortened to "Da ... a ...", while three are spelled out. The
    // final "e" appears only when the days form one run; with gaps there are just commas. Days are
    // listed from Monday whatever the order given, and Sunday and Monday do not join into a run.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, u"Da lunedì a venerdì"_s},
        {{1, 3, 5}, u"lunedì, mercoledì, venerdì"_s},
        {{1, 2, 3}, u"lunedì, martedì e mercoledì"_s},
        {{6, 7}, u"sabato e domenica"_s},
        {{1, 2, 3, 4, 6}, u"Da lunedì a giovedì, sabato"_s},
        {{7, 1}, u"lunedì, domenica"_s},
        {{1, 2, 3, 4, 5, 6, 7}, u"Tutti i giorni della settimana"_s},
        {{}, u""_s},
    };
    for (const Case& c : cases) {
        TValiditaTemporale w;
        SoloGiorni(w, c.days);
        EXPECT_EQ(w.GiorniAbilitatiToDisplayText(), c.text);
    }
}

TEST(TValiditaTemporale, WindowTexts) {
    TValiditaTemporale w;
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u" (validità non specificata)"_s);
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_Mattina);
    // A missing weekday is reported in the text itself and not by an exception, so a caller
    // showing this text shows the error too.
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"ERRORE: Abilitare almeno un giorno a settimana."_s);
    SoloGiorni(w, {1});
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"Mezza giornata, lunedì mattina"_s);
    w.AbilitaTuttiIGiorniDellaSettimana();
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"Mezza giornata, Tutte le mattine"_s);
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_TuttoIlGiorno);
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"Giorno intero, Tutti i giorni della settimana"_s);
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_DaDueASeiGiorni);
    // An empty text is the regular answer for this type.
    EXPECT_TRUE(w.FinestraIngressi_ToDisplayText().isEmpty());
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_DaA);
    w.SetDataDa(Giorno(7, 1));
    w.SetDataA(Giorno(7, 3));
    // Both ends count, so 1 to 3 July makes 3 days.
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"01/07/2024 03/07/2024 (3 gg)"_s);
    // A description of its own replaces the text built from type and dates; it is emptied again so
    // that the type decides in the last check.
    w.SetDescrizione(u"Solo luglio"_s);
    EXPECT_EQ(w.FinestraIngressi_ToDisplayText(), u"Solo luglio"_s);
    w.SetDescrizione(QString());
    w.SetTipo(TValiditaTemporale_Test_T(9));
    EXPECT_THROW((void)w.FinestraIngressi_ToDisplayText(), Exception);
}

TEST(TValiditaTemporale, SeasonTextsNeedTheLoadedSeasons) {
    // Must stay in scope for the whole test. The first checks run before a season lookup is
    // installed, so any season id leads to the error text.
    catalogo_test::TCartellaDocumenti docs;  // no project data installed
    TValiditaTemporale w;
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(true), u"Stagione: Tutte"_s);
    w.SetStagioneId(u"S1"_s);
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(true), u"ERRORE: Stagione!"_s);

    TPacchetti_DatiDelProgetto dati;
    // Returning false marks the season as unknown and leaves name and dates unset, which is the
    // path {S2} takes below.
    dati.Stagione = [](const QString& a_id, QString& a_nome, QString& a_date) {
        if (a_id != u"S1"_s) return false;
        a_nome = u"Alta"_s;
        a_date = u"01/07/2024 - 31/08/2024"_s;
        return true;
    };
    TPacchetti_DatiDelProgetto::Imposta(dati);
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(true), u"Stagione: Alta (01/07/2024 - 31/08/2024)"_s);
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(false), u"Stagione: Alta"_s);
    // One limit alone does not show up in the text; "limitata da ... a ..." needs both. The flag
    // controls just the dates of the season itself.
    w.SetIntervalloDataDa(Giorno(7, 1));
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(false), u"Stagione: Alta"_s);
    w.SetIntervalloDataA(Giorno(7, 15));
    EXPECT_EQ(w.Stagione_e_Intervallo_ToDisplayText(false), u"Stagione: Alta (limitata da 01/07/2024 a 15/07/2024)"_s);
    w.SetStagioneId(u"S2"_s);
    // The interval is still set here, and only the start of the text is checked.
    EXPECT_TRUE(w.Stagione_e_Intervallo_ToDisplayText(false).startsWith(u"ERRORE: Stagione!"_s));
}

TEST(TValiditaTemporale, CopyAndEquality) {
    TValiditaTemporale w;
    w.SetTipo(TValiditaTemporale_Test_T::ValiditaTemporaleTipo_DaA);
    w.SetDescrizione(u"x"_s);
    w.SetDataDa(Giorno(7, 1));
    w.SetStagioneId(u"S"_s);
    SoloGiorni(w, {2, 4});
    std::unique_ptr<TValiditaTemporale> copy = w.DeepClone();
    EXPECT_TRUE(copy->IsEqualTo(&w));
    // Changing a single weekday flag on the clone makes the two differ, so the flags are part of
    // the comparison and the clone has its own.
    copy->SetIsDayofWeekEnabled(7, true);
    EXPECT_FALSE(copy->IsEqualTo(&w));
    EXPECT_FALSE(w.IsEqualTo(nullptr));
}

}  // namespace TValiditaTemporale_Test_detail
