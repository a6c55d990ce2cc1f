/*
 * Exercises the panel that sets the stay on one chosen spot: its start date, its number of days,
 * and how it closes. The spot is built in memory with two separate free runs, and the fixture
 * opens the panel on the first of them. Button clicks act after a short delay, so the tests let
 * the event loop run before they look, while taps on the day squares take effect at once. Saving
 * or cancelling goes through one callback, whose arguments and number of calls are kept in Closed.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "TestSupport.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PostoSelezionato_Tablet_Test_detail {

using booking_db_test::Booking;
using DateTimeCore::EncodeDate;
using TFunzione = TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum;
using TPanel = TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet;

namespace {

TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// Spot {A1}, number 12, observed from 1 to 20 July, held from 5 to 6 and from 10 to 20 July.
std::shared_ptr<const ISelectedSpotParams> Spot() {
    TElencoDi_Prenotazione list;
    auto b1 = Booking(u"B1"_s, J(5), J(6));
    b1->Id = u"{B1}"_s;
    list.Add(std::move(b1));
    auto b2 = Booking(u"B2"_s, J(10), J(20));
    b2->Id = u"{B2}"_s;
    list.Add(std::move(b2));
    // With 5 to 6 and 10 to 20 July held, the observed period leaves two free runs, 1 to 4 and 7
    // to 9 July. The limits and day counts in the tests rest on them.
    TPeriodoDiOsservazione_PiuGiorni period(J(1), true, J(20), true);
    auto state = TStatoPO_UnaCella_PiuGiorni::CreaStato(&period, u"{A1}"_s, &list, nullptr, QString(), QString());
    auto spot = std::make_unique<TCellaNelSettore>();
    spot->CellaId = u"{A1}"_s;
    spot->Numero = 12;
    return std::make_shared<TSelectedSpotParams>(u"{A1}"_s, std::move(spot), std::move(state), QString(), J(1), J(20));
}

// The date line of a date text (a season line may follow when a project is loaded).
QString DateLine(const QLabel* a_label) { return a_label->text().section(u'\n', 0, 0); }

// Days and Start begin at -1 because a cancel reports 0 for both; the defaults therefore show that
// no call came.
struct TClosed {
    int Calls = 0;
    bool Saved = false;
    int Days = -1;
    TDateTime Start = -1;
};

class PostoSelezionatoPanel : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        P = std::make_unique<TPanel>();
        P->SetOnCloseProc([this](bool a_saved, int32_t a_days, TDateTime a_start) {
            // Counts each call as well as storing its values, since a repeated close would
            // otherwise look like a single one.
            ++Closed.Calls;
            Closed.Saved = a_saved;
            Closed.Days = a_days;
            Closed.Start = a_start;
        });
        // The proposed day, 2 July, has a free day before it and two after it, so both ends of the
        // run can be reached with few clicks.
        P->ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, QString(), 0, 0, 0, J(2), Spot());
        P->show();
        P->AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    }
    // The centre of a day's square, in the calendar scroll box's viewport.
    QPoint DayPoint(TDateTime a_day) const {
        QRectF r;
        // EXPECT_TRUE does not leave the function, which is why it can be used in a method that
        // returns a value.
        EXPECT_TRUE(P->DateRects()->Date_to_RectF(a_day, r));
        // The rectangle is in the coordinates of the image, which lies inside the scroll box;
        // mapTo takes the current scroll position into account.
        return P->FImageStato->mapTo(P->vsbHCal->viewport(), r.center().toPoint());
    }
    void Click(QPushButton* a_b) {
        QTest::mouseClick(a_b, Qt::LeftButton);
        // qWait keeps the event loop running, so the deferred action is carried out before Click
        // returns.
        QTest::qWait(90);  // the 60 ms deferral
    }

    std::unique_ptr<TPanel> P;
    TClosed Closed;
};

TEST_F(PostoSelezionatoPanel, OpensOnTheProposedDayWithOneDay) {
    EXPECT_TRUE(P->lblTitle->text().startsWith(u"Aggiungi "_s));
    EXPECT_TRUE(P->lblTitle->text().contains(u"Num. 12"_s));
    EXPECT_EQ(DateLine(P->txt_startDate_value), u"02/07/2024"_s);
    // From 2 July the run goes on to the 4th: three days, one taken and two left.
    EXPECT_EQ(P->txtGG->text(), u"1 giorno\n2 gg disponibili"_s);
    EXPECT_EQ(DateLine(P->txtDataFinale_Value), u"02/07/2024"_s);
    // The 1st is free, so the start can go back, while a stay of one day cannot get shorter.
    EXPECT_TRUE(P->sbtn_startDate_dec->isEnabled());
    EXPECT_FALSE(P->sbtn_days_dec->isEnabled());
    EXPECT_TRUE(P->sbtn_days_inc->isEnabled());
    EXPECT_GT(P->DateRects()->Count(), 0);
    Grab(P.get(), u"posto_selezionato_aperto"_s);
}

// The title names the spot by its kind (an umbrella), not by the name of its sector "Centrale".
TEST_F(PostoSelezionatoPanel, TheTitleGivesTheSpotsKindInANamedSector) {
    auto t = prenotazione_test::TopologiaDiProva();
    // Renamed while the test still owns the topology, because the next line gives it away.
    for (TSettore* settore : t->Spiagge()->Find(u"{S1}"_s)->Settori()->ToArray()) settore->SettoreNome = u"Centrale"_s;
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    TPeriodoDiOsservazione_PiuGiorni period(J(1), true, J(20), true);
    // The list stays empty, so the spot is free on the whole period.
    TElencoDi_Prenotazione list;
    auto spot = std::make_unique<TCellaNelSettore>();
    spot->CellaId = u"{A1}"_s;
    spot->Numero = 12;
    spot->TipoCella = 11;
    auto params = std::make_shared<TSelectedSpotParams>(
        u"{A1}"_s, std::move(spot), TStatoPO_UnaCella_PiuGiorni::CreaStato(&period, u"{A1}"_s, &list, nullptr, QString(), QString()),
        QString(), J(1), J(20));
    P->ImpostaModello(TFunzione::supnsf_SpostaPosto, u"Ombrellone 11 @2"_s, J(3), J(4), 2, J(2), params);
    EXPECT_TRUE(P->lblTitle->text().startsWith(u"Sposta in Ombrellone Num. 12"_s)) << P->lblTitle->text().toStdString();
    // The topology sits in an application-wide instance and would be seen by later tests. The
    // check above is an EXPECT, so this line is reached even when it fails.
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Dealloca();
}

TEST_F(PostoSelezionatoPanel, SteppersMoveTheStayInsideTheFreeRun) {
    Click(P->sbtn_days_inc);
    EXPECT_EQ(P->Model().NumeroDiGG(), 2);
    // The stay is 2 to 3 July and only the 4th is left, which also checks the singular wording.
    EXPECT_EQ(P->txtGG->text(), u"2 giorni\n1 g disponibile"_s);
    Click(P->sbtn_days_inc);
    EXPECT_EQ(P->txtGG->text(), u"3 giorni"_s);  // 2 to 4 July: the run is full
    EXPECT_FALSE(P->sbtn_days_inc->isEnabled());
    // The stay already ends on the last free day, so it can neither grow nor slide forward.
    EXPECT_FALSE(P->sbtn_startDate_inc->isEnabled());
    Click(P->sbtn_startDate_dec);
    // Moving the start back keeps the length: the three days are now 1 to 3 July.
    EXPECT_EQ(P->Model().SelectedStartDate(), J(1));
    Click(P->SpeedButton1);  // +10 does not fit
    // The stay is left as it was, not cut down to the four days that the run could hold.
    EXPECT_EQ(P->Model().NumeroDiGG(), 3);
    EXPECT_EQ(Closed.Calls, 0);
}

TEST_F(PostoSelezionatoPanel, ATapOnAFreeDayOfAnotherRunMovesTheStart) {
    QTest::mouseClick(P->vsbHCal->viewport(), Qt::LeftButton, {}, DayPoint(J(8)));
    EXPECT_EQ(P->Model().SelectedStartDate(), J(8));
    // The limits follow the tapped day into the second run, so the steppers now work between 7 and
    // 9 July.
    EXPECT_EQ(P->Model().MinDateStart(), J(7));
    EXPECT_EQ(P->Model().MaxDateEnd(), J(9));
    EXPECT_EQ(DateLine(P->txt_startDate_value), u"08/07/2024"_s);
    Grab(P.get(), u"posto_selezionato_tap"_s);
    // A busy day, a long press and a drag change nothing.
    QTest::mouseClick(P->vsbHCal->viewport(), Qt::LeftButton, {}, DayPoint(J(12)));
    // 12 July is inside the second booking, so the tap has no run to move to.
    EXPECT_EQ(P->Model().SelectedStartDate(), J(8));
    const QPoint p3 = DayPoint(J(3));
    QTest::mousePress(P->vsbHCal->viewport(), Qt::LeftButton, {}, p3);
    // The 3rd is a free day and the pointer does not move, so the length of the press alone makes
    // it no tap.
    QTest::qWait(320);
    QTest::mouseRelease(P->vsbHCal->viewport(), Qt::LeftButton, {}, p3);
    EXPECT_EQ(P->Model().SelectedStartDate(), J(8));
    QTest::mousePress(P->vsbHCal->viewport(), Qt::LeftButton, {}, p3);
    // Now the press is short, but the pointer moves 6 pixels before the release.
    QTest::mouseRelease(P->vsbHCal->viewport(), Qt::LeftButton, {}, p3 + QPoint(6, 0));
    EXPECT_EQ(P->Model().SelectedStartDate(), J(8));
}

TEST_F(PostoSelezionatoPanel, TwoQuickSavesCallTheOwnerOnce) {
    Click(P->sbtn_days_inc);
    QTest::mouseClick(P->btnSave, Qt::LeftButton);
    // The second click falls before the deferred save has run; the third, below, falls after the
    // owner was called. Neither may call it again.
    QTest::mouseClick(P->btnSave, Qt::LeftButton);
    QTest::qWait(90);
    QTest::mouseClick(P->btnSave, Qt::LeftButton);
    QTest::qWait(90);
    EXPECT_EQ(Closed.Calls, 1);
    EXPECT_TRUE(Closed.Saved);
    EXPECT_EQ(Closed.Days, 2);
    // Two days from 2 July: the owner gets the length and the start, not the last day.
    EXPECT_EQ(Closed.Start, J(2));
    // Loading the next spot opens the panel for another close.
    P->ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, QString(), 0, 0, 0, J(2), Spot());
    QTest::mouseClick(P->btnAnnulla, Qt::LeftButton);
    QTest::qWait(90);
    EXPECT_EQ(Closed.Calls, 2);
    EXPECT_FALSE(Closed.Saved);
    // The save left 2 here, so 0 proves that the cancel passed its own values.
    EXPECT_EQ(Closed.Days, 0);
    EXPECT_EQ(Closed.Start, 0);
}

}  // namespace

}  // namespace Frame_PostoSelezionato_Tablet_Test_detail
