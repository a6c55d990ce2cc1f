/*
 * Checks a month calendar painted into a QImage: its grid, the date under a point, the days that
 * may be picked, the effect of a tap and the colours. The fixture fixes today at 10 July 2024 and
 * uses a width of 280 points, which gives seven columns of 40 points below a 40-point header.
 * Occupancy is built from bookings with StatoCelle and passed to ImpostaDaStato, which splits the
 * days into runs of free ones and selects the first run. A test that wants another period
 * therefore calls ImpostaDate afterwards, and then reads the answers or the pixels.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QColor>
#include <QImage>
#include <QLocale>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Disegno/CalendarioMensile_Bitmap_Unit.h"
#include "../WizardPopupTestSupport.h"

using namespace Qt::StringLiterals;

namespace CalendarioMensile_Bitmap_Test_detail {

using DateTimeCore::EncodeDate;
using wizard_popup_test::StatoCelle;
using wizard_popup_test::Su;
using M = TModoEnum;

TDateTime G(int a_y, int a_m, int a_d) { return EncodeDate(a_y, a_m, a_d); }

class CalendarioMensile : public ::testing::Test {
protected:
    void SetUp() override {
        // The month text is expected in Italian further down.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The 0.4 makes it 09:36, so today carries a time of day as a real clock does and must
        // still match the cell of the 10th.
        TClock::SetFixedNow(G(2024, 7, 10) + 0.4);
        C.SetScreenScale(1);
        // Hands over the image to paint into, the width in points and whether past months may be
        // shown. The call itself paints nothing.
        C.Disegna(&Img, 280, true);
    }
    // Keeps the fixed date from reaching tests that run later.
    void TearDown() override { TClock::SetFixedNow(0); }
    // The centre of a date's cell, in points.
    QPointF Centro(TDateTime a_d) const {
        QRectF r;
        EXPECT_TRUE(C.RectFromDate(a_d, r));
        return r.center();
    }
    // The colour near the top-left corner of a date's cell, away from the day number.
    QColor Campione(TDateTime a_d) const {
        QRectF r;
        EXPECT_TRUE(C.RectFromDate(a_d, r));
        const float s = C.ScreenScale();
        // The rectangle is in points and the image in pixels, hence the scale. In a 40-point cell
        // the sample lies 6 points in from the left and the top, which is 12 pixels at scale 2.
        return Img.pixelColor(int((r.left() + r.width() * 0.15) * s), int((r.top() + r.height() * 0.15) * s));
    }
    // Declared before the calendar, so it is destroyed after it: the calendar goes on painting
    // into this image through the pointer given in SetUp.
    QImage Img;
    TCalendarioMensileBitmap C;
};

TEST_F(CalendarioMensile, AMonthTakesFourToSixWeekRowsFromTheMondayOfItsFirstWeek) {
    struct Caso {
        int Anno, Mese;
        int Righe;
        TDateTime Primo;
    };
    // February 2027 starts on a Monday and has 28 days; July 2024 starts on a Monday with 31;
    // March 2026 starts on a Sunday with 31.
    for (const Caso& c : {Caso{2027, 2, 4, G(2027, 2, 1)}, Caso{2024, 7, 5, G(2024, 7, 1)}, Caso{2026, 3, 6, G(2026, 2, 23)},
                          Caso{2024, 9, 6, G(2024, 8, 26)}}) {
        SCOPED_TRACE(c.Mese);
        // Any day of the month will do, as only its year and month count.
        C.MostraAnnoEMese(G(c.Anno, c.Mese, 15), true);
        // The rows are the days before the 1st in its week plus the days of the month, divided by
        // 7 and rounded up. March 2026 has 6 + 31 = 37, so 6 rows; February 2027 has 0 + 28, so 4.
        EXPECT_EQ(C.RigheSettimane(), c.Righe);
        EXPECT_EQ(C.StartDate(), c.Primo);
        EXPECT_FLOAT_EQ(C.CellWidth(), 40.0f);
        EXPECT_FLOAT_EQ(C.CellStartY(), 40.0f);
        // The header is as high as one row, so five rows end at 240 points.
        EXPECT_FLOAT_EQ(C.CellEndY(), 40.0f * float(c.Righe + 1));
        EXPECT_EQ(Img.width(), 280);
    }
}

TEST_F(CalendarioMensile, APointGivesTheDateOfItsCellNeighbouringMonthsIncludedAndNothingOutsideTheGrid) {
    C.MostraAnnoEMese(G(2026, 3, 1), true);  // 6 rows from Monday 23 February
    struct Caso {
        double X, Y;
        TDateTime Atteso;
    };
    // Column and row come from dividing by 40 after taking off the header. The point 100, 100 is
    // column 2 of row 1, so 7 + 2 = 9 days after 23 February: 4 March. Both side edges, 0 and 280,
    // lie outside the grid, and a point outside gives 0.
    for (const Caso& c : {Caso{20, 60, G(2026, 2, 23)}, Caso{260, 60, G(2026, 3, 1)}, Caso{100, 100, G(2026, 3, 4)},
                          Caso{279, 279, G(2026, 4, 5)}, Caso{20, 39, 0}, Caso{20, 20, 0}, Caso{0, 60, 0}, Caso{280, 60, 0},
                          Caso{20, 280, 0}, Caso{-5, 60, 0}}) {
        SCOPED_TRACE(c.X);
        SCOPED_TRACE(c.Y);
        EXPECT_EQ(C.DayFromPos(c.X, c.Y), c.Atteso);
    }
    C.MostraAnnoEMese(G(2027, 2, 1), true);  // 4 rows: the fifth row is outside
    // Four rows end at 40 + 160 = 200 points, so 190 is still in the last row and 205 is below the
    // grid.
    EXPECT_EQ(C.DayFromPos(20, 190), G(2027, 2, 22));
    EXPECT_EQ(C.DayFromPos(20, 205), 0);
    QRectF r;
    // The last row ends on 28 February, so 1 March has no cell; the date 0 stands for no date and
    // has none either.
    EXPECT_FALSE(C.RectFromDate(G(2027, 3, 1), r));
    EXPECT_FALSE(C.RectFromDate(0, r));
}

TEST_F(CalendarioMensile, WithoutRunsOfFreeDaysAnyDayFromTheLimitOnCanBePicked) {
    C.FDataLimiteIniziale = G(2024, 7, 5);
    C.ImpostaDate(G(2024, 7, 8), G(2024, 7, 12));
    EXPECT_TRUE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, 5)));
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, 4)));
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoIniziale(0));
    EXPECT_TRUE(C.GetPuoiSelezionareGiornoFinale(G(2024, 8, 30)));
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoFinale(G(2024, 7, 7)));  // before the first day
    // Without runs the answer is yes even for a day before the limit of the 5th. This call does
    // not check the limit, so it cannot replace the one for the first day.
    EXPECT_TRUE(C.GiornoIniziale_InRangeGiornoFinale(G(2024, 7, 1)));
    // A state that holds no spot (a wizard opened without a reading) is no state: no runs.
    const TStatoPO_PiuCelle_UnGiorno vuoto;
    C.ImpostaDaStato(&vuoto);
    EXPECT_TRUE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, 5)));
    EXPECT_TRUE(C.GetPuoiSelezionareGiornoFinale(G(2024, 8, 30)));
}

TEST_F(CalendarioMensile, WithRunsOfFreeDaysAPeriodStaysInsideOneRun) {
    // Spot {A1} over 1..20 July, busy on the 10th to 12th: free runs 1..9 and 13..20.
    TElencoDi_Prenotazione list;
    list.Add(Su(u"{X}"_s, G(2024, 7, 10), G(2024, 7, 12), {u"{A1}"}));
    const auto stato = StatoCelle({u"{A1}"_s}, G(2024, 7, 1), G(2024, 7, 20), list);
    C.ImpostaDaStato(stato.get());
    // The first run is selected.
    EXPECT_EQ(C.DataIniziale(), G(2024, 7, 1));
    EXPECT_EQ(C.DataFinale(), G(2024, 7, 9));
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, 11)));  // busy
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, 25)));  // outside every run
    EXPECT_TRUE(C.GetPuoiSelezionareGiornoFinale(G(2024, 7, 9)));
    // The 14th is free, but the first day is the 1st and its run ends on the 9th.
    EXPECT_FALSE(C.GetPuoiSelezionareGiornoFinale(G(2024, 7, 14)));  // beyond the run of the first day
    C.ImpostaDate(G(2024, 7, 15), G(2024, 7, 18));
    // The last day is now the 18th, in the run from 13 to 20. The 13th shares that run; the 5th
    // belongs to the other one.
    EXPECT_TRUE(C.GiornoIniziale_InRangeGiornoFinale(G(2024, 7, 13)));
    EXPECT_FALSE(C.GiornoIniziale_InRangeGiornoFinale(G(2024, 7, 5)));
    // A new first day before the last day: the last day moves back until it can be one.
    C.ImpostaModo_DataIniziale(false);
    C.ImpostaDate(G(2024, 7, 5), G(2024, 7, 18));
    // The last day walks back from the 18th through the second run and the busy days to the 9th,
    // the end of the run that holds the 3rd. The mode then moves on to the last day.
    C.ImpostaData_InFunzioneDiModo(G(2024, 7, 3));
    EXPECT_EQ(C.DataFinale(), G(2024, 7, 9));
    EXPECT_EQ(C.Modo(), M::m_ScegliDataFinale);
    // A state with no free day makes every day unselectable.
    TElencoDi_Prenotazione tutto;
    tutto.Add(Su(u"{Y}"_s, G(2024, 7, 1), G(2024, 7, 20), {u"{A1}"}));
    // The state is a temporary that is gone after this statement, so the calendar must take what
    // it needs during the call and keep no pointer to it.
    C.ImpostaDaStato(StatoCelle({u"{A1}"_s}, G(2024, 7, 1), G(2024, 7, 20), tutto).get());
    // Days 21 to 25 lie beyond the state and are refused as well.
    for (int d = 1; d <= 25; ++d) EXPECT_FALSE(C.GetPuoiSelezionareGiornoIniziale(G(2024, 7, d))) << d;
}

TEST_F(CalendarioMensile, ATapDoesWhatTheModeAndTheDaySayAndTellsTheHostOfEveryNewSelection) {
    TElencoDi_Prenotazione list;
    list.Add(Su(u"{X}"_s, G(2024, 7, 10), G(2024, 7, 12), {u"{A1}"}));
    // One tap: the mode and period before it, the day tapped, whether occupancy is loaded, and
    // then the period, mode, repaint and host notice expected after it.
    struct Caso {
        const char* Nome;
        M Modo;
        TDateTime Da, A, Tap;
        bool ConRuns;
        TDateTime DaAtteso, AAtteso;
        M ModoAtteso;
        bool Ridisegna, Host;
    };
    // The free runs are 1 to 9 and 13 to 20. When choosing the first day, a day past the last one
    // pulls the last day along, as with the 8th against the 6th. When choosing the last day, an
    // earlier day becomes the new first day only inside the last day's run, and tapping the first
    // day itself leaves a period of one day. The host hears of new periods, not of a mere change
    // of mode.
    const Caso casi[] = {
        {"first mode, the first day again", M::m_ScegliDataIniziale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 3), false,
         G(2024, 7, 3), G(2024, 7, 6), M::m_ScegliDataFinale, true, false},
        {"first mode, a busy day", M::m_ScegliDataIniziale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 11), true, G(2024, 7, 3),
         G(2024, 7, 6), M::m_ScegliDataIniziale, false, false},
        {"first mode, a free day after the last", M::m_ScegliDataIniziale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 8), true,
         G(2024, 7, 8), G(2024, 7, 8), M::m_ScegliDataFinale, true, true},
        {"first mode, a free day before the last", M::m_ScegliDataIniziale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 2), true,
         G(2024, 7, 2), G(2024, 7, 6), M::m_ScegliDataFinale, true, true},
        {"last mode, an earlier first day in the last day's run", M::m_ScegliDataFinale, G(2024, 7, 15), G(2024, 7, 18),
         G(2024, 7, 13), true, G(2024, 7, 13), G(2024, 7, 18), M::m_ScegliDataFinale, true, true},
        {"last mode, an earlier free day of another run", M::m_ScegliDataFinale, G(2024, 7, 15), G(2024, 7, 18),
         G(2024, 7, 5), true, G(2024, 7, 15), G(2024, 7, 18), M::m_ScegliDataFinale, false, false},
        {"last mode, a day beyond the run", M::m_ScegliDataFinale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 14), true,
         G(2024, 7, 3), G(2024, 7, 6), M::m_ScegliDataFinale, false, false},
        {"last mode, the first day", M::m_ScegliDataFinale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 3), true, G(2024, 7, 3),
         G(2024, 7, 3), M::m_ScegliDataIniziale, true, true},
        {"last mode, a later day of the run", M::m_ScegliDataFinale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 7, 9), true,
         G(2024, 7, 3), G(2024, 7, 9), M::m_ScegliDataFinale, true, true},
        {"last mode, a grey day of the next month", M::m_ScegliDataFinale, G(2024, 7, 3), G(2024, 7, 6), G(2024, 8, 2),
         false, G(2024, 7, 3), G(2024, 8, 2), M::m_ScegliDataFinale, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TCalendarioMensileBitmap cal;
        QImage img;
        cal.SetScreenScale(1);
        cal.Disegna(&img, 280, true);
        // Has to come before ImpostaDate, because loading a state replaces the selected period
        // with its first free run.
        if (c.ConRuns) cal.ImpostaDaStato(StatoCelle({u"{A1}"_s}, G(2024, 7, 1), G(2024, 7, 20), list).get());
        cal.ImpostaDate(c.Da, c.A);
        // A new calendar starts by choosing the first day, so only the other mode has to be set.
        if (c.Modo == M::m_ScegliDataFinale) cal.ImpostaModo_DataFinale(false, false);
        cal.MostraAnnoEMese(G(2024, 7, 1), false);
        const TCalendarioMensile_TapEsito e = cal.ApplicaTap(c.Tap);
        EXPECT_EQ(cal.DataIniziale(), c.DaAtteso);
        EXPECT_EQ(cal.DataFinale(), c.AAtteso);
        EXPECT_EQ(cal.Modo(), c.ModoAtteso);
        EXPECT_EQ(e.Ridisegna, c.Ridisegna);
        EXPECT_EQ(e.AvvisaHost, c.Host);
        EXPECT_EQ(cal.Mese(), 7);  // the month shown stays
        // None of the preparing calls paints, so the image is still null unless the tap itself
        // repainted it.
        EXPECT_EQ(!img.isNull(), c.Ridisegna);
    }
    TCalendarioMensileBitmap cal;
    // Sets a number that no mode has. Both the tap and the direct setting of a date must refuse it
    // with an exception, each with its own wording.
    cal.SetModoGrezzo(7);
    try {
        (void)cal.ApplicaTap(G(2024, 7, 3));
        // Reached only when nothing was thrown.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Not implemented. Date mode: 7."_s);
    }
    try {
        cal.ImpostaData_InFunzioneDiModo(G(2024, 7, 3));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Not implemented. DateMode: 7."_s);
    }
}

TEST_F(CalendarioMensile, TheDaysOfAStateCountTheirBookings) {
    // {A1} held by B1 on the 2nd and 3rd, {A2} by B2 on the 3rd: 0, 1 and 2 bookings.
    TElencoDi_Prenotazione list;
    list.Add(Su(u"{B1}"_s, G(2024, 7, 2), G(2024, 7, 3), {u"{A1}"}));
    // {B2} also holds {A2} on the 4th, which gives that day its single booking in the table below.
    list.Add(Su(u"{B2}"_s, G(2024, 7, 3), G(2024, 7, 4), {u"{A2}"}));
    const auto stato = StatoCelle({u"{A1}"_s, u"{A2}"_s}, G(2024, 7, 1), G(2024, 7, 5), list);
    TStatoGiorno_List l;
    l.ImpostaDaStato(stato.get());
    EXPECT_EQ(l.FDataDa, G(2024, 7, 1));
    EXPECT_EQ(l.FNumeroDiGiorni, 5);
    // The last day is derived as the first plus the number of days less one: 1 + 5 - 1 = 5 July.
    EXPECT_EQ(l.FDataOraA_Calcolata, G(2024, 7, 5));
    struct Caso {
        int Giorno;
        bool Stato;
        // PONum is the position of the booking in FSL, so 0 is {B1} and 1 is {B2}. It is -1 when
        // the day has no booking.
        int32_t PONum, Count;
    };
    for (const Caso& c : {Caso{1, false, -1, 0}, Caso{2, true, 0, 1}, Caso{4, true, 1, 1}, Caso{5, false, -1, 0}}) {
        SCOPED_TRACE(c.Giorno);
        const TStatoGiorno_List::TItem* it = l.Item(G(2024, 7, c.Giorno));
        ASSERT_TRUE(it);
        EXPECT_EQ(it->Stato, c.Stato);
        EXPECT_EQ(it->PONum, c.PONum);
        EXPECT_EQ(it->BookingsCount, c.Count);
    }
    // The 3rd: the last spot found busy decides; each spot has one booking there.
    EXPECT_TRUE(l.Item(G(2024, 7, 3))->Stato);
    EXPECT_EQ(l.FSL, (QStringList{u"{B1}"_s, u"{B2}"_s}));
    bool s = true;
    // A day outside the list returns false and also sets the output to false, so a caller that
    // ignores the result reads the day as not busy.
    EXPECT_FALSE(l.GetStato(G(2024, 6, 30), s));
    EXPECT_FALSE(s);
    EXPECT_FALSE(l.GetStato(0, s));
    EXPECT_TRUE(l.GetStato(G(2024, 7, 2), s));
    EXPECT_TRUE(s);
    // Two bookings on one spot's day.
    TElencoDi_Prenotazione due;
    due.Add(Su(u"{M}"_s, G(2024, 7, 2), G(2024, 7, 2), {u"{A1}"}));
    due.Add(Su(u"{N}"_s, G(2024, 7, 2), G(2024, 7, 2), {u"{A1}"}));
    // Loading again replaces the earlier days. With two bookings on the same spot and day no
    // single one can be named, so the count is 2 and PONum goes back to -1.
    l.ImpostaDaStato(StatoCelle({u"{A1}"_s}, G(2024, 7, 1), G(2024, 7, 3), due).get());
    EXPECT_EQ(l.Item(G(2024, 7, 2))->BookingsCount, 2);
    EXPECT_EQ(l.Item(G(2024, 7, 2))->PONum, -1);
    // A null state empties the list, so a day found a moment ago now has no item.
    l.ImpostaDaStato(nullptr);
    EXPECT_EQ(l.Item(G(2024, 7, 2)), nullptr);
}

TEST_F(CalendarioMensile, ThePaintingShowsTheSelectionTheOccupancyAndTodayAtEveryScale) {
    // {A1} over 1..20 July busy on the 12th to 14th; the period picked: the 15th to the 18th.
    TElencoDi_Prenotazione list;
    list.Add(Su(u"{X}"_s, G(2024, 7, 12), G(2024, 7, 14), {u"{A1}"}));
    const auto stato = StatoCelle({u"{A1}"_s}, G(2024, 7, 1), G(2024, 7, 20), list);
    // The colour a translucent fill leaves on white, channel by channel: 100 at an opacity of 0.4
    // gives 40 + 153 = 193.
    const auto mescola = [](uint32_t a_argb) {
        const QColor c = QColor::fromRgba(a_argb);
        const double a = c.alphaF();
        return QColor(int(std::lround(c.red() * a + 255 * (1 - a))), int(std::lround(c.green() * a + 255 * (1 - a))),
                      int(std::lround(c.blue() * a + 255 * (1 - a))));
    };
    // Allows 2 steps per channel, since the painter may round a blend differently from the formula
    // above.
    const auto vicino = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    for (float scala : {1.0f, 2.0f}) {
        SCOPED_TRACE(scala);
        C.SetScreenScale(scala);
        // The state goes in before the dates, as it would otherwise overwrite the period from the
        // 15th to the 18th.
        C.ImpostaDaStato(stato.get());
        C.ImpostaDate(G(2024, 7, 15), G(2024, 7, 18));
        C.Ridisegna();
        EXPECT_EQ(Img.width(), int(280 * scala));
        // The image is square although the five rows of July end at 240 points; at scale 2 it is
        // 560 pixels each way.
        EXPECT_EQ(Img.height(), int(280 * scala));
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 15)), QColor::fromRgba(TCalendarioMensileBitmap::kGiornoIniziale)));
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 16)), QColor::fromRgba(TCalendarioMensileBitmap::kGiornoIncluso)));
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 18)), QColor::fromRgba(TCalendarioMensileBitmap::kGiornoFinale)));
        // Free and busy fills are translucent and are compared after blending with white, unlike
        // the colours of the selected days above, which are compared as they are.
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 19)), mescola(TCalendarioMensileBitmap::kGiornoLibero)));
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 13)), mescola(TCalendarioMensileBitmap::kGiornoOccupato)));
        // Outside the state's days: white (the 24th is a Wednesday).
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 24)), Qt::white));
        // Today's cell (the 10th, free) is outlined in red.
        QRectF r;
        ASSERT_TRUE(C.RectFromDate(G(2024, 7, 10), r));
        // One point inside the left edge at half height, where the outline runs; the sample below
        // lies further in and must still show the plain free colour.
        const QColor bordo = Img.pixelColor(int((r.left() + 1) * scala), int(r.center().y() * scala));
        EXPECT_GT(bordo.red(), 200);
        EXPECT_LT(bordo.green(), 60);
        EXPECT_TRUE(vicino(Campione(G(2024, 7, 10)), mescola(TCalendarioMensileBitmap::kGiornoLibero)));
    }
    // A selected day that is busy takes the busy fill.
    C.ImpostaDate(G(2024, 7, 13), G(2024, 7, 16));
    C.Ridisegna();
    EXPECT_TRUE(vicino(Campione(G(2024, 7, 13)), mescola(TCalendarioMensileBitmap::kGiornoOccupato)));
}

TEST_F(CalendarioMensile, MonthsGoBackOnlyWhenThePastIsAllowedAndTheMonthTextNamesMonthAndYear) {
    TCalendarioMensileBitmap cal;
    QImage img;
    // With false the past is closed: no month before the current one can be reached.
    cal.Disegna(&img, 280, false);
    // The date 0 shows the month of today, July by the fixed clock.
    cal.MostraAnnoEMese(0, false);
    EXPECT_EQ(cal.Mese(), 7);
    EXPECT_FALSE(cal.PuoiAndareAMesePrecedente());
    EXPECT_FALSE(cal.VaiAMesePrecedente());
    EXPECT_EQ(cal.Mese(), 7);
    cal.MostraAnnoEMese(G(2024, 12, 5), false);
    cal.VaiAMeseSuccessivo();
    EXPECT_EQ(cal.Anno(), 2025);
    EXPECT_EQ(cal.Mese(), 1);
    // Going back from January 2025 is allowed, since December 2024 is still after the current
    // month.
    EXPECT_TRUE(cal.VaiAMesePrecedente());
    EXPECT_EQ(cal.Anno(), 2024);
    EXPECT_EQ(cal.Mese(), 12);
    cal.VaiAOggi();
    EXPECT_EQ(cal.Mese(), 7);
    const TYearMonth ym(2024, 7);
    EXPECT_EQ(CalendarioMensile_MeseAnno(&ym), u"luglio 2024"_s);
    const TYearMonth no(2010, 7);
    // A year that is not accepted raises an exception and yields no text.
    EXPECT_THROW((void)CalendarioMensile_MeseAnno(&no), Exception);
    try {
        (void)CalendarioMensile_NomeMese(13);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument out of range. Month: 13, range: 1 .. 12."_s);
    }
    int32_t gg = -1;
    TDateTime a = 0, b = 0;
    cal.ImpostaDate(G(2024, 7, 3), G(2024, 7, 7));
    cal.GetSelected(a, b, gg);
    // Both ends count, so the 3rd to the 7th are 5 days. Without a last day, below, the number is
    // 0.
    EXPECT_EQ(gg, 5);
    cal.ImpostaDate(G(2024, 7, 3), 0);
    cal.GetSelected(a, b, gg);
    EXPECT_EQ(gg, 0);
}

}  // namespace CalendarioMensile_Bitmap_Test_detail
