/*
 * Drives the end-of-day view through real key presses and mouse clicks while a fake reader and a
 * fake booking repository stand behind it and the clock is set by the tests. Opening the view or
 * changing its day or filter puts a call in the shared probe; the test then answers that call with
 * a booking list or a failure and waits for the grid to follow. Row actions go the other way, from
 * the grid to the repository and back into the row's cells. Waits go through qWaitFor, which keeps
 * the event loop running, because timers and replies arrive there. While a reading is open the
 * picker and the grid are disabled, so a test answers it before the next step.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "../../core/Modelli/FixedClockTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "EndOfDayTestSupport.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Grid_Unit.h"
#include "UI/Pagamenti/Frame_EndOfDay_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_EndOfDay_Test_detail {
using namespace end_of_day_test;

// Gives midnight at the start of a day in 2024. A TDateTime counts in days, so a time of day is
// added as a fraction: D(7, 10) + 0.4 is 09:36 on 10 July.
TDateTime D(int a_month, int a_day) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }

// Builds one booking with the given state and stay. The money is the same for each: 150 due, 100
// paid, 50 left, so a booking starts unpaid and a test can see the paid flag change. The one beach
// position covers the same days as the stay.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, const QString& a_nome, TPOTipo_Enum a_stato, TDateTime a_da,
                                       TDateTime a_a) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    // Drops the first and last character, the braces: "{B101}" has 6 characters, mid(1, 4) gives
    // "B101". The grid and the messages show this code, while the repository's FailId takes the id
    // with its braces.
    b->Codice = a_id.mid(1, a_id.size() - 2);
    b->ImpostaStato_Force(a_stato);
    b->ImpostaPermanenza(a_da, true, a_a, true);
    b->OspiteNome = a_nome;
    b->TotaleDaPagare = Currency(150);
    b->TotalePagato = Currency(100);
    b->TotaleResiduo = Currency(50);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{A1}"_s;
    p->SpiaggiaId = u"{S1}"_s;
    p->SettoreCodice = u"A"_s;
    p->DataDa = a_da;
    p->DataA = a_a;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

// Returns a new list at each call. Three of the four stays end on 10 July and B104 ends on the
// 12th, so the grid shows 3 rows for the 10th and none for the 9th, though the answer is the same
// list. The first guest's name holds markup and the third is empty, for the checks on escaping and
// on the placeholder name.
std::unique_ptr<TElencoDi_Prenotazione> Elenco() {
    using T = TPOTipo_Enum;
    auto l = std::make_unique<TElencoDi_Prenotazione>();
    l->Add(Booking(u"{B101}"_s, u"<b>Rossi</b> & Figli"_s, T::POTipo_Occupazione, D(7, 3), D(7, 10)));
    l->Add(Booking(u"{B102}"_s, u"Bianchi Anna"_s, T::POTipo_Prenotazione, D(7, 8), D(7, 10)));
    l->Add(Booking(u"{B103}"_s, QString(), T::POTipo_Prenotazione_InAttesa, D(7, 9), D(7, 10)));
    l->Add(Booking(u"{B104}"_s, u"Verdi"_s, T::POTipo_Occupazione, D(7, 9), D(7, 12)));
    return l;
}

// Fixture that owns the view and its fakes. Tests reach the readings through Probe, the row
// actions through Repo, and the messages and questions through Dialogs.
class EndOfDayView : public calvexa_test::TFixedClockTest {
protected:
    EndOfDayView() : TFixedClockTest(D(7, 10) + 0.4) {}
    // The base set-up runs before the view is built and the base tear-down after it is destroyed,
    // so the view lives wholly inside them.
    void SetUp() override {
        TFixedClockTest::SetUp();
        Repo = std::make_shared<TFakeBookingController>();
        // The repository gets its own copy of the four bookings; readings are answered with
        // further calls to Elenco(). The ids match but the objects differ, so a change made in the
        // repository does not by itself alter the bookings the grid was given. release() passes
        // ownership from the unique_ptr to the shared_ptr.
        Repo->Bookings = std::shared_ptr<TElencoDi_Prenotazione>(Elenco().release());
        TEndOfDay_Controller::TDipendenze dip;
        // Each call of the factory makes a new reader, but all of them share the one probe, so
        // Calls adds up over the whole test. The lambda holds its own shared_ptr to the probe.
        dip.CreaLettore = [p = Probe](const QString&) { return std::make_unique<TFakeReader>(p); };
        dip.CreaRepository = [r = Repo] { return std::static_pointer_cast<IBookingRepositoryController>(r); };
        // A reading left unanswered is given up after 600 ms. This keeps the timeout test short,
        // but it also means that a test has to answer a reading soon after it sees the call.
        dip.TimeoutLetturaMs = 600;
        View = std::make_unique<TFrame_EndOfDay>(nullptr, dip);
        View->resize(1280, 760);
        View->show();
    }
    void TearDown() override {
        View.reset();
        TFixedClockTest::TearDown();
    }
    // Runs the two steps of an entry in their order: prepare, then end of the animation. It
    // returns before any reading has started, so callers wait on Probe->Calls.
    void Open() {
        View->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        View->AnimazioneDiAperturaTerminata();
    }
    // Opens, waits for the reading and answers it with the list.
    void OpenAndAnswer() {
        // The count is taken before opening and compared as before + 1, so this also works when
        // the view is opened a second time and Calls is no longer empty.
        const qsizetype before = Probe->Calls.size();
        Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == before + 1; }, calvexa_test::kHangMs));
        Probe->Answer(Riuscita(Elenco()));
        // Three rows, not four: B104 ends on the 12th and is left out on the 10th. A failed ASSERT
        // here leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->GridRowsCount() == 3; }, calvexa_test::kHangMs));
    }
    TFrame_EndOfDay_Grid* Grid() const { return View->Grid(); }
    // Reads the cell's value under UserRole rather than the text drawn. Flags come back as the
    // words "True" and "False", which is what the tests compare with.
    QString Cell(int a_row, TEndOfDay_Grid_Column a_col) const {
        return Grid()->sg->model()->index(a_row, int(a_col)).data(Qt::UserRole).toString();
    }
    // Clicks the middle of the check cell in column 0. The click goes to the viewport because an
    // item view takes its mouse events there, and visualRect is in viewport coordinates.
    void ClickCheck(int a_row) {
        const QRect r = Grid()->sg->visualRect(Grid()->sg->model()->index(a_row, 0));
        QTest::mouseClick(Grid()->sg->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::shared_ptr<TReaderProbe> Probe = std::make_shared<TReaderProbe>();
    std::shared_ptr<TFakeBookingController> Repo;
    TDialogScope Dialogs;
    std::unique_ptr<TFrame_EndOfDay> View;
};

TEST_F(EndOfDayView, OpeningShowsTodayAndReadsOnce160msAfterTheEntry) {
    // Taken from the probe's own clock, so it can be subtracted from the AtMs of the call below.
    const qint64 opened = Probe->Clock.elapsed();
    Open();
    EXPECT_EQ(View->txtTitle->text(), u"Fine giornata"_s);
    EXPECT_TRUE(View->edtFilter->text().isEmpty());
    EXPECT_FALSE(View->sbtnToolbarGotoToday->isEnabled());
    EXPECT_TRUE(View->sbtnToolbarGotoYesterday->isEnabled());
    EXPECT_EQ(Grid()->FView_Empty->TxtTitle()->text(), u"LETTURA DATI IN CORSO.."_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 1; }, calvexa_test::kHangMs));
    // The entry is followed by a delay of 160 ms; the bound is 155 to leave 5 ms for timer
    // rounding. There is no upper bound, so a slow machine does not fail the test.
    EXPECT_GE(Probe->Calls[0].AtMs - opened, 155);
    kit_test::SalvaPng(View.get(), u"EndOfDay_Reading"_s);
    EXPECT_EQ(Probe->Calls[0].Caller, u"Fine giornata"_s);
    EXPECT_DOUBLE_EQ(Probe->Calls[0].Day, D(7, 10));
    // While the reading is open the picker, the close button and the grid are all locked. The same
    // three are checked again after the answer, to prove that they are given back.
    EXPECT_FALSE(View->DateEdit1->isEnabled());
    EXPECT_FALSE(View->sbtnToolbarTop_Close->isEnabled());
    EXPECT_FALSE(Grid()->isEnabled());
    // ASSERT, not EXPECT, since the next line goes through this pointer.
    ASSERT_TRUE(View->WaitAnimation());
    EXPECT_TRUE(View->WaitAnimation()->IsVisible());

    // Typing or changing day while it reads asks for nothing more.
    QTest::keyClicks(View->edtFilter, u"ro"_s);
    QTest::keyClick(View->edtFilter, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(Probe->Calls.size(), 1);

    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->GridRowsCount() == 3; }, calvexa_test::kHangMs));
    EXPECT_TRUE(View->DateEdit1->isEnabled());
    EXPECT_TRUE(View->sbtnToolbarTop_Close->isEnabled());
    EXPECT_TRUE(Grid()->isEnabled());
    EXPECT_FALSE(View->WaitAnimation()->IsVisible());
    EXPECT_FALSE(Grid()->FView_Empty->isVisible());
    EXPECT_EQ(Cell(0, TEndOfDay_Grid_Column::BookingCode), u"B101"_s);
    // Row 2 is B103, the booking with an empty guest name, so the grid has to put its placeholder
    // there.
    EXPECT_EQ(Cell(2, TEndOfDay_Grid_Column::GuestName), u"-nome non digitato-"_s);
    // The guest panel shows the name as plain text.
    EXPECT_EQ(Grid()->WebBrowserSelectedGuests->toPlainText().trimmed(), u"Ospite: <b>Rossi</b> & Figli"_s);
    // Rows are present but none is checked, so the action toolbar stays off.
    EXPECT_FALSE(Grid()->ToolbarActive());
    EXPECT_FALSE(Grid()->sbtnToolbarCheckExecute->isEnabled());
    kit_test::SalvaPng(View.get(), u"EndOfDay_Rows_ToolbarInactive"_s);
}

TEST_F(EndOfDayView, YesterdaySetsThePickerTheTitleAndReadsThatDay) {
    OpenAndAnswer();
    QTest::mouseClick(View->sbtnToolbarGotoYesterday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(View->PickerDay(), D(7, 9));
    EXPECT_DOUBLE_EQ(Probe->Calls[1].Day, D(7, 9));
    // 9 July 2024 is a Tuesday. The title names the day when it isn't today and goes back to the
    // plain "Fine giornata" when it is.
    EXPECT_EQ(View->txtTitle->text(), u"Fine giornata (ieri martedì 9 luglio)"_s);
    EXPECT_FALSE(View->sbtnToolbarGotoYesterday->isEnabled());
    EXPECT_TRUE(View->sbtnToolbarGotoToday->isEnabled());
    Probe->Answer(Riuscita(Elenco()));
    // Waits for the grid's date, not for its row count: the rows of the 10th could still be there
    // when the answer is sent, and the date tells that the new answer has been taken in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 9); }, calvexa_test::kHangMs));
    QTest::qWait(120);
    // The answer holds four bookings but none of them ends on the 9th, so the grid is empty and
    // shows its "nothing found" text.
    EXPECT_EQ(Grid()->GridRowsCount(), 0);
    EXPECT_EQ(Grid()->FView_Empty->TxtTitle()->text(), u"NESSUNA PRENOTAZIONE TROVATA"_s);
    EXPECT_TRUE(Grid()->FView_Empty->isVisible());
    kit_test::SalvaPng(View.get(), u"EndOfDay_Empty_NoBookings"_s);

    // "Oggi" goes back, reading today with the last search text.
    QTest::mouseClick(View->sbtnToolbarGotoToday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 3; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Probe->Calls[2].Day, D(7, 10));
    EXPECT_EQ(View->txtTitle->text(), u"Fine giornata"_s);
}

// The end of day closes stays that have ended: the picker's arrows step back and forth but stop
// at today, and its calendar offers no later day.
TEST_F(EndOfDayView, TheDayPickerStopsAtToday) {
    OpenAndAnswer();
    EXPECT_EQ(View->DateEdit1->maximumDate(), QDate(2024, 7, 10));
    View->DateEdit1->setFocus();
    QTest::keyClick(View->DateEdit1, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Probe->Calls[1].Day, D(7, 9));
    Probe->Answer(Riuscita(Elenco()));
    // The picker is disabled during a reading and a disabled widget ignores keys, so the next key
    // has to wait until it is enabled again as well as for the new date.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 9) && View->DateEdit1->isEnabled(); },
                                calvexa_test::kHangMs));
    QTest::keyClick(View->DateEdit1, Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 3; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Probe->Calls[2].Day, D(7, 10));
    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 10) && View->DateEdit1->isEnabled(); },
                                calvexa_test::kHangMs));
    QTest::keyClick(View->DateEdit1, Qt::Key_Up);
    // PageUp steps a spin box by ten rather than by one, so a larger jump is tried against the
    // limit too.
    QTest::keyClick(View->DateEdit1, Qt::Key_PageUp);
    // Leaves time for a reading to start, so that the unchanged count of 3 means something.
    QTest::qWait(150);
    EXPECT_DOUBLE_EQ(View->PickerDay(), D(7, 10));
    EXPECT_EQ(Probe->Calls.size(), 3);
    EXPECT_EQ(View->txtTitle->text(), u"Fine giornata"_s);
    EXPECT_EQ(View->DateEdit1->calendarWidget()->maximumDate(), QDate(2024, 7, 10));
    EXPECT_TRUE(Dialogs.Dialog->Messages.isEmpty());
}

// The calendar's cell of a day of the month shown ("11" appears once on a page of July).
QModelIndex CellaDelGiorno(QTableView* a_vista, int a_giorno) {
    const QAbstractItemModel* m = a_vista->model();
    // The first row holds the days' names; the month's days come after the last day of June.
    bool nelMese = false;
    // Both loops start at 1, so neither the day names in row 0 nor whatever column 0 holds is
    // taken for a day.
    for (int r = 1; r < m->rowCount(); ++r)
        for (int c = 1; c < m->columnCount(); ++c) {
            const int g = m->index(r, c).data().toInt();
            // Each "1" flips the flag: on at 1 July, off at 1 August. For 31 this skips a 31
            // standing before the first "1" and finds the one of July. The flip comes before the
            // comparison, so day 1 itself can be found.
            if (g == 1) nelMese = !nelMese;
            if (nelMese && g == a_giorno) return m->index(r, c);
        }
    return {};
}

// The days after today, which the end of day does not take, look as the calendar's unavailable
// days do and tell why; a click on one changes nothing. Past midnight the limit moves with them.
TEST_F(EndOfDayView, TheCalendarShowsTheDaysAfterTodayUnavailableAndSaysWhy) {
    OpenAndAnswer();
    View->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(View.get()));
    // Opens the calendar with a click 8 pixels from the picker's right edge, at half its height,
    // and tells whether it came into view. It is used twice, before and after the change of day.
    const auto apri = [&] {
        // The calendar opens from the picker's arrow.
        QTest::mouseClick(View->DateEdit1, Qt::LeftButton, {},
                          QPoint(View->DateEdit1->width() - 8, View->DateEdit1->height() / 2));
        return QTest::qWaitFor([&] { return View->DateEdit1->calendarWidget()->isVisible(); }, calvexa_test::kHangMs);
    };
    ASSERT_TRUE(apri());
    QCalendarWidget* cal = View->DateEdit1->calendarWidget();
    auto* vista = cal->findChild<QTableView*>();
    ASSERT_TRUE(vista);
    const QColor spento = cal->palette().color(QPalette::Disabled, QPalette::Text);
    // Both lambdas look the cell up again at each call instead of keeping an index, so they stay
    // right when the calendar's page or limit has changed in between.
    const auto colore = [&](int a_giorno) { return CellaDelGiorno(vista, a_giorno).data(Qt::ForegroundRole).value<QColor>(); };
    const auto hint = [&](int a_giorno) { return CellaDelGiorno(vista, a_giorno).data(Qt::ToolTipRole).toString(); };
    for (const int g : {9, 10}) {
        SCOPED_TRACE(g);
        EXPECT_NE(colore(g), spento);
        EXPECT_TRUE(hint(g).isEmpty());
    }
    // 11 is the first day past the limit, 12 the next and 31 the end of the month, so the look is
    // checked at the edge and far from it.
    for (const int g : {11, 12, 31}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(colore(g), spento);
        EXPECT_EQ(hint(g), TFrame_EndOfDay::TestoGiornoDopoOggi());
        EXPECT_FALSE(CellaDelGiorno(vista, g).flags() & Qt::ItemIsEnabled);
    }
    EXPECT_TRUE(TFrame_EndOfDay::TestoGiornoDopoOggi().contains(u"oggi o per un giorno passato"_s));
    kit_test::SalvaPng(cal->window(), u"EndOfDay_Calendario_GiorniDopoOggi"_s);
    // A click on tomorrow keeps today and reads nothing.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(CellaDelGiorno(vista, 11)).center());
    // A reading would need a moment to start; without this pause the count of 1 would prove
    // nothing.
    QTest::qWait(150);
    EXPECT_DOUBLE_EQ(View->PickerDay(), D(7, 10));
    EXPECT_EQ(Probe->Calls.size(), 1);
    QTest::keyClick(vista, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cal->isVisible(); }, calvexa_test::kHangMs));

    // The next day: the 11th is offered, the 12th is not.
    QTest::mouseClick(View->sbtnToolbarGotoYesterday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 9) && View->DateEdit1->isEnabled(); },
                                calvexa_test::kHangMs));
    // 0.3 of a day is 07:12 on 11 July. From here on the 11th is today, though the view was opened
    // on the 10th.
    TClock::SetFixedNow(D(7, 11) + 0.3);
    QTest::mouseClick(View->sbtnToolbarGotoToday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 3; }, calvexa_test::kHangMs));
    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 11) && View->DateEdit1->isEnabled(); },
                                calvexa_test::kHangMs));
    ASSERT_TRUE(apri());
    EXPECT_NE(colore(11), spento);
    EXPECT_TRUE(hint(11).isEmpty());
    EXPECT_EQ(colore(12), spento);
    EXPECT_TRUE(CellaDelGiorno(vista, 11).flags() & Qt::ItemIsEnabled);
    QTest::keyClick(vista, Qt::Key_Escape);
}

// Past midnight "Oggi" reaches the new day: the limit follows the clock.
TEST_F(EndOfDayView, TodayAfterMidnightReadsTheNewDay) {
    OpenAndAnswer();
    QTest::mouseClick(View->sbtnToolbarGotoYesterday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->ObservedDate() == D(7, 9) && View->DateEdit1->isEnabled(); },
                                calvexa_test::kHangMs));
    // 5 of the day's 1440 minutes: 00:05 on 11 July. The step back to the 9th was made before
    // midnight, so "Oggi" must take the date at the moment of the click and not the 10th it was
    // opened on.
    TClock::SetFixedNow(D(7, 11) + 5.0 / 1440);
    QTest::mouseClick(View->sbtnToolbarGotoToday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 3; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Probe->Calls[2].Day, D(7, 11));
    EXPECT_DOUBLE_EQ(View->PickerDay(), D(7, 11));
    EXPECT_EQ(View->txtTitle->text(), u"Fine giornata"_s);
}

// Left open over midnight: the day shown becomes yesterday, so "Oggi" offers the new day, "Ieri"
// no longer, and the calendar offers it, with no key pressed.
TEST_F(EndOfDayView, LeftOpenOverMidnightTheButtonsAndTheLimitFollowTheNewDay) {
    // 86399 of 86400 seconds: 23:59:59 on 10 July, the last second before the change of day.
    TClock::SetFixedNow(D(7, 10) + 86399.0 / 86400);
    OpenAndAnswer();
    // Checks the starting state first; if "Oggi" were enabled already, the wait below would end at
    // once and prove nothing.
    ASSERT_FALSE(View->sbtnToolbarGotoToday->isEnabled());
    ASSERT_TRUE(View->sbtnToolbarGotoYesterday->isEnabled());
    TClock::SetFixedNow(D(7, 11) + 1.0 / 86400);
    // No input is sent after the clock has moved to 00:00:01, so the view has to notice the new
    // day by itself while the event loop runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return View->sbtnToolbarGotoToday->isEnabled(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(View->sbtnToolbarGotoYesterday->isEnabled());
    EXPECT_EQ(View->DateEdit1->maximumDate(), DateTimeCore::ToQDate(D(7, 11)));
    // The change of day moves the limit and the buttons but neither the day shown nor the data:
    // the picker stays on the 10th and no reading starts until "Oggi" is pressed.
    EXPECT_DOUBLE_EQ(View->PickerDay(), D(7, 10));
    EXPECT_EQ(Probe->Calls.size(), 1);
    QTest::mouseClick(View->sbtnToolbarGotoToday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Probe->Calls[1].Day, D(7, 11));
}

TEST_F(EndOfDayView, ASearchWithoutResultsSaysToRemoveTheFilter) {
    OpenAndAnswer();
    // The blanks around the word are typed on purpose: both search fields of the call must arrive
    // trimmed, as "zeta".
    QTest::keyClicks(View->edtFilter, u"  zeta "_s);
    // 400 ms is well inside the one-second delay, so the reading must not have started yet.
    QTest::qWait(400);
    EXPECT_EQ(Probe->Calls.size(), 1);  // the timer waits 1 s after the last key
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(Probe->Calls[1].Nome, u"zeta"_s);
    EXPECT_EQ(Probe->Calls[1].Testo, u"zeta"_s);
    Probe->Answer(Riuscita(std::make_unique<TElencoDi_Prenotazione>()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Grid()->FView_Empty->TxtTitle()->text() == u"NESSUNA PRENOTAZIONE TROVATA"_s; },
                        calvexa_test::kHangMs));
    // With a filter set, the hint under the title ends with the advice to remove it.
    EXPECT_TRUE(Grid()->FView_Empty->TxtSubTitle()->text().endsWith(u"oppure rimuovere il filtro."_s));
    kit_test::SalvaPng(View.get(), u"EndOfDay_Empty_Search"_s);
}

TEST_F(EndOfDayView, AFailedReadingShowsTheBoxAndAnEmptyGrid) {
    OpenAndAnswer();
    View->edtFilter->setText(u"x"_s);
    QTest::keyClick(View->edtFilter, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 2; }, calvexa_test::kHangMs));
    // The failure's text must reach the user at the end of the message. The 3 rows of the earlier
    // answer must go too, and the close button must come back, so that a failure does not lock the
    // view.
    Probe->Answer(Fallita(u"archivio non raggiungibile"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].endsWith(u"supporto tecnico:archivio non raggiungibile"_s));
    EXPECT_EQ(Grid()->GridRowsCount(), 0);
    EXPECT_TRUE(View->sbtnToolbarTop_Close->isEnabled());
}

TEST_F(EndOfDayView, AReadingThatNeverEndsGivesTheViewBack) {
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe->Calls.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_FALSE(View->sbtnToolbarTop_Close->isEnabled());
    // The probe is never answered here, so the message comes from the 600 ms limit set in the
    // fixture. After it, the controls locked by the reading must work again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].endsWith(u"Nessun risultato ricevuto."_s));
    EXPECT_TRUE(View->sbtnToolbarTop_Close->isEnabled());
    EXPECT_TRUE(View->DateEdit1->isEnabled());
    EXPECT_TRUE(Grid()->isEnabled());
}

TEST_F(EndOfDayView, CheckingRowsAndApplyingAnActionRefreshesThemAndReportsTheFailure) {
    OpenAndAnswer();
    // Makes the repository fail for B102 alone, so one batch holds both a success and a failure.
    Repo->FailId = u"{B102}"_s;
    ClickCheck(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->CheckedCount() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(Grid()->txtToolbarCheckedCount->text(), u"1 selezionato"_s);
    EXPECT_TRUE(Grid()->ToolbarActive());
    // The execute button needs two things, a checked row and a chosen action. One row is checked
    // here but no action is chosen, so it stays off.
    EXPECT_FALSE(Grid()->sbtnToolbarCheckExecute->isEnabled());
    QTest::mouseClick(Grid()->sbtnToolbarCheckAll, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->CheckedCount() == 3; }, calvexa_test::kHangMs));
    EXPECT_EQ(Grid()->txtToolbarCheckedCount->text(), u"3 selezionati (Tutti)"_s);
    EXPECT_FALSE(Grid()->sbtnToolbarCheckAll->isEnabled());
    Grid()->SelectAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    EXPECT_TRUE(Grid()->sbtnToolbarCheckExecute->isEnabled());
    kit_test::SalvaPng(View.get(), u"EndOfDay_Rows_ToolbarActive"_s);
    // A click on a check resets the chosen action.
    ClickCheck(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->CheckedCount() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(Grid()->SelectedAction(), TCheckAction::caSelectAction);
    EXPECT_FALSE(Grid()->sbtnToolbarCheckExecute->isEnabled());

    Grid()->SelectAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    QTest::mouseClick(Grid()->sbtnToolbarCheckExecute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    // Two checked rows make one call to the repository, not one call for each row.
    EXPECT_EQ(Repo->Calls, 1);
    EXPECT_EQ(Cell(0, TEndOfDay_Grid_Column::BookingState), TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Occupazione_Terminata));
    EXPECT_EQ(Cell(0, TEndOfDay_Grid_Column::IsSettled), u"True"_s);
    // B102 failed, so its row keeps its old state while row 0 has changed; the message lists the
    // failed booking by its code.
    EXPECT_EQ(Cell(1, TEndOfDay_Grid_Column::BookingState), TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].contains(u"- B102: "_s));
    // Check marks stay; the choice went back.
    EXPECT_EQ(Grid()->CheckedCount(), 2);
    EXPECT_EQ(Grid()->SelectedAction(), TCheckAction::caSelectAction);

    // A deletion asks first and marks the row.
    Dialogs.Dialog->Answer = true;
    Grid()->SelectAction(TCheckAction::caAction_DeleteBooking);
    QTest::mouseClick(Grid()->sbtnToolbarCheckExecute, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Cell(0, TEndOfDay_Grid_Column::BookingState) == u"ELIMINATO"_s; },
                                calvexa_test::kHangMs));
    ASSERT_EQ(Dialogs.Dialog->Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Dialog->Questions[0].contains(u"2 prenotazioni"_s));
    // A deleted booking stays in the grid, marked as such, so the count is still 3.
    EXPECT_EQ(Grid()->GridRowsCount(), 3);
    kit_test::SalvaPng(View.get(), u"EndOfDay_AfterActions"_s);
}

TEST_F(EndOfDayView, TheKeysShownUnderTheGridActOnTheCurrentRow) {
    using T = TPOTipo_Enum;
    OpenAndAnswer();
    auto* sg = Grid()->sg;
    sg->setFocus();
    // Makes a row the current one by its cell in column 2, without a mouse click, so no check or
    // popup comes into play.
    const auto riga = [&](int a_row) { sg->setCurrentIndex(sg->model()->index(a_row, 2)); };
    const auto stato = [&](int a_row) { return Cell(a_row, TEndOfDay_Grid_Column::BookingState); };
    // [INVIO]: the guest has left.
    riga(0);
    QTest::keyClick(sg, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stato(0) == TPOTipo_Helper::ToDisplayText(T::POTipo_Occupazione_Terminata); },
                        calvexa_test::kHangMs));
    // Leaving and paying are separate: [INVIO] ends the stay and the booking is still unpaid. Only
    // when both are asked, as with [INS] below, does the paid flag follow.
    EXPECT_EQ(Cell(0, TEndOfDay_Grid_Column::IsSettled), u"False"_s);
    // [P] turns paid on, and off again.
    riga(1);
    QTest::keyClick(sg, Qt::Key_P);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Cell(1, TEndOfDay_Grid_Column::IsSettled) == u"True"_s; }, calvexa_test::kHangMs));
    QTest::keyClick(sg, Qt::Key_P);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Cell(1, TEndOfDay_Grid_Column::IsSettled) == u"False"_s; },
                                calvexa_test::kHangMs));
    // Paying twice over has brought the flag back, and the state has not moved along with it.
    EXPECT_EQ(stato(1), TPOTipo_Helper::ToDisplayText(T::POTipo_Prenotazione));
    // [INS]: paid and left.
    riga(2);
    QTest::keyClick(sg, Qt::Key_Insert);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Cell(2, TEndOfDay_Grid_Column::IsSettled) == u"True"_s; }, calvexa_test::kHangMs));
    EXPECT_EQ(stato(2), TPOTipo_Helper::ToDisplayText(T::POTipo_Occupazione_Terminata));
    // [CANC] asks first; No leaves the booking as it is.
    riga(1);
    // The count so far is kept, because the keys before this have called the repository already; a
    // "No" must add nothing to it.
    const int chiamate = Repo->Calls;
    Dialogs.Dialog->Answer = false;
    QTest::keyClick(sg, Qt::Key_Delete);
    // There is no wait before this check: the question is asked while the key press is still being
    // handled.
    ASSERT_EQ(Dialogs.Dialog->Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Dialog->Questions[0].contains(u"Bianchi Anna"_s));
    QTest::qWait(100);
    EXPECT_EQ(Repo->Calls, chiamate);
    Dialogs.Dialog->Answer = true;
    QTest::keyClick(sg, Qt::Key_Delete);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stato(1) == TPOTipo_Helper::ToDisplayText(T::POTipo_Prenotazione_Annullata); },
                        calvexa_test::kHangMs));
}

TEST_F(EndOfDayView, TheStatePopupOfARowChangesThatRowAlone) {
    using T = TPOTipo_Enum;
    OpenAndAnswer();
    auto* sg = Grid()->sg;
    // Clicks the middle of a given cell. The state, guest and paid cells each open the same popup,
    // and the test goes through all three.
    const auto clicCella = [&](int a_row, TEndOfDay_Grid_Column a_col) {
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, sg->visualRect(sg->model()->index(a_row, int(a_col))).center());
    };
    const auto stato = [&](int a_row) { return Cell(a_row, TEndOfDay_Grid_Column::BookingState); };
    // A click on the state cell opens "Imposta stato" for that row; "Chiudi" closes it untouched.
    clicCella(0, TEndOfDay_Grid_Column::BookingState);
    // The pointer is tested before use, so the wait also holds while no popup exists yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->PopupChangeState && Grid()->PopupChangeState->isVisible(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(Grid()->PopupChangeState_Riga(), 0);
    kit_test::SalvaPng(Grid()->PopupChangeState, u"EndOfDay_PopupStato"_s);
    const int chiamate = Repo->Calls;
    QTest::mouseClick(Grid()->SpeedButton1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Grid()->PopupChangeState->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Repo->Calls, chiamate);
    // "L'ospite è partito" on the guest's cell of the first row ends that stay, not the others.
    clicCella(0, TEndOfDay_Grid_Column::GuestName);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->PopupChangeState->isVisible(); }, calvexa_test::kHangMs));
    QTest::mouseClick(Grid()->sbtnPopupMenu_ChangeStateTo_Chekout, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stato(0) == TPOTipo_Helper::ToDisplayText(T::POTipo_Occupazione_Terminata); },
                        calvexa_test::kHangMs));
    // Row 1 is checked after row 0 has changed: the popup acts on the row it was opened from, not
    // on its neighbours.
    EXPECT_EQ(stato(1), TPOTipo_Helper::ToDisplayText(T::POTipo_Prenotazione));
    EXPECT_EQ(Cell(0, TEndOfDay_Grid_Column::IsSettled), u"False"_s);
    // "Pagato + Partito" from the paid cell.
    clicCella(2, TEndOfDay_Grid_Column::IsSettled);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->PopupChangeState->isVisible(); }, calvexa_test::kHangMs));
    QTest::mouseClick(Grid()->sbtnPopupMenu_ChangeStateTo_PaidChekout, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Cell(2, TEndOfDay_Grid_Column::IsSettled) == u"True"_s; }, calvexa_test::kHangMs));
    EXPECT_EQ(stato(2), TPOTipo_Helper::ToDisplayText(T::POTipo_Occupazione_Terminata));
    // Deleting is asked first: No leaves the row; Yes marks it deleted.
    Dialogs.Dialog->Answer = false;
    clicCella(1, TEndOfDay_Grid_Column::BookingState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->PopupChangeState->isVisible(); }, calvexa_test::kHangMs));
    // Taken after the popup has opened and just before the choice, so the comparison covers the
    // refused deletion alone.
    const int prima = Repo->Calls;
    QTest::mouseClick(Grid()->sbtnPopupMenu_ChangeStateTo_Delete, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Dialog->Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Dialog->Questions[0].contains(u"Bianchi Anna"_s));
    QTest::qWait(100);
    EXPECT_EQ(Repo->Calls, prima);
    Dialogs.Dialog->Answer = true;
    clicCella(1, TEndOfDay_Grid_Column::BookingState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid()->PopupChangeState->isVisible(); }, calvexa_test::kHangMs));
    QTest::mouseClick(Grid()->sbtnPopupMenu_ChangeStateTo_Delete, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stato(1) == u"ELIMINATO"_s; }, calvexa_test::kHangMs));
}

TEST_F(EndOfDayView, TwoClosesCallTheHostOnceUntilOpenedAgain) {
    int closes = 0;
    // Counts the calls to the host; the lambda's two arguments are not looked at.
    View->SetOnClose([&](int32_t, bool) { ++closes; });
    OpenAndAnswer();
    QTest::mouseClick(View->sbtnToolbarTop_Close, Qt::LeftButton);
    // The button has already asked for the close; this second request must not reach the host
    // again.
    View->CloseView();
    // Gives a second call the time to arrive, so that a count of 1 means that there was none.
    QTest::qWait(200);
    EXPECT_EQ(closes, 1);
    // A new entry makes the view closable once more. This is the second opening in one test, the
    // reason OpenAndAnswer counts from the calls already made.
    OpenAndAnswer();
    View->CloseView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closes == 2; }, calvexa_test::kHangMs));
}

}  // namespace Frame_EndOfDay_Test_detail
