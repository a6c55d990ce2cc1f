/*
 * Drives the whole calendar frame as a user would, with taps, drags, the wheel, keys and its rows
 * of buttons, and checks the selection, the texts, the scrolling and the result handed to the
 * close callback. The fixture fixes the clock at 15 July 2024, so the current month and texts
 * relative to today are known. A test normally calls Prepare first, then acts through helpers that
 * turn dates and tags into points. Closing and several scrolls start after a delay, so tests wait
 * for the effect, and wait a little longer to show that nothing more happens.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractScrollArea>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "../Kit/KitUiTestSupport.h"
#include "Foundation/Calendar_SlotModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"
#include "UI/Calendario/Frame_Calendar_Multicolumn_Unit.h"
#include "Foundation/Exception_Unit.h"


namespace Frame_Calendar_Multicolumn_Test_detail {
using DateTimeCore::EncodeDate;
using kit_test::Attendi;
using kit_test::AttendiFinche;
using Kind = TCalendar_SelectionKind;

TDateTime Lug(int d) { return EncodeDate(2024, 7, d); }

// The static is filled by a lambda on the first call, so the font files are registered once for
// the whole run. Both weights are tried, and the name comes from the first file that loads; if
// neither does, it stays empty.
QString FamigliaLiberation() {
    static const QString f = [] {
        QString fam;
        for (const char* n : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
            const int id =
                QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation/") + QLatin1String(n));
            if (id >= 0 && fam.isEmpty()) fam = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return fam;
    }();
    return f;
}

// What the close callback last received and how often it ran. The dates start at -1 because the
// frame passes 0 for no date, so a 0 found here was really handed over.
struct Chiusura {
    int Volte = 0;
    bool OK = false, IsOneDay = false;
    TDateTime Da = -1, A = -1;
};

class FrameCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the frame is created, so that anything it reads from the clock already sees
        // this day. Dates count days, so 10.0 / 24 adds ten hours.
        TClock::SetFixedNow(EncodeDate(2024, 7, 15) + 10.0 / 24);  // a Monday
        F = std::make_unique<TFrame_Calendar_Multicolumn>();
        F->setFont(QFont(FamigliaLiberation()));
        F->SetOnCloseProc([this](bool ok, bool unGiorno, TDateTime da, TDateTime a) {
            ++C.Volte;
            C.OK = ok;
            C.IsOneDay = unGiorno;
            C.Da = da;
            C.A = a;
        });
        F->resize(1024, 720);
        F->show();
        // Lets the pending show and resize events run before a test starts to measure.
        Attendi(20);
    }
    void TearDown() override {
        // The frame goes first, while the clock is still fixed and while C, which its callback
        // writes to, is still alive.
        F.reset();
        TClock::SetFixedNow(0);
    }
    // By default neither the kind nor the day content is chosen. The frame takes over both
    // parameter objects, so a second call needs new ones, which this helper makes each time.
    void Prepara(bool a_unGiorno, bool a_periodo, Kind a_kind = Kind::csk_NotSpecified,
                 TCalendar_DayContent a_content = TCalendar_DayContent::cdc_None) {
        auto p = std::make_unique<TCalendar_ShowParams_InitialSelection>();
        p->CanSelectOneDay = a_unGiorno;
        p->CanSelectTwoOrMoreDays = a_periodo;
        auto c = std::make_unique<TCalendar_ShowParams_Cfg>();
        c->SelectionKind = a_kind;
        c->DayContent = a_content;
        F->Prepare(std::move(p), std::move(c));
        Attendi(10);
    }
    qreal VY() const { return F->ViewportPosition().y(); }
    // The day's centre in the sheet's (viewport's) coordinates.
    QPoint PuntoDi(TDateTime a_data) const {
        TCalendar_DayInMonthSlot d;
        EXPECT_TRUE(F->CalendarSlots()->FindDay_byDate(a_data, d));
        return (d.DayRect.center() - F->ViewportPosition()).toPoint();
    }
    void Tocca(TDateTime a_data) { kit_test::Tap(F->Sheet(), PuntoDi(a_data)); }
    // Goes to the sheet directly and is handled before returning. Passing the left button as held
    // turns the move into part of a drag.
    void Muovi(QPoint a_p, Qt::MouseButtons a_tasti = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, QPointF(a_p), QPointF(F->Sheet()->mapToGlobal(a_p)), Qt::NoButton, a_tasti,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(F->Sheet(), &e);
    }
    void Pulsante(TButtons_PaintBoxController* a_row, int32_t a_tag) {
        int32_t i = -1;
        // A failed ASSERT in a helper leaves the helper but not the test that called it, which
        // goes on without the tap. The tap itself is made on disabled buttons as well, which some
        // tests rely on.
        ASSERT_TRUE(a_row->Tag_to_Index(a_tag, i));
        kit_test::Tap(a_row->PaintBox(), a_row->TButtons_PaintBoxController_GetButtonByIndex(i)->Rect.center().toPoint());
    }
    bool Abilitato(TButtons_PaintBoxController* a_row, int32_t a_tag) {
        int32_t i = -1;
        // An unknown tag counts as not enabled, since the lookup fails before the button is asked.
        return a_row->Tag_to_Index(a_tag, i) && a_row->TButtons_PaintBoxController_GetButtonByIndex(i)->IsEnabled;
    }
    void Tasto(int a_key) {
        // Sent to the frame, not to the sheet, so no focus is needed for it to arrive.
        QKeyEvent e(QEvent::KeyPress, a_key, Qt::NoModifier);
        QCoreApplication::sendEvent(F.get(), &e);
    }
    qreal TitoloDi(int a_anno, int a_mese) const {
        // In content coordinates, so it equals VY() when that month stands at the top of the view.
        // The month must be in the calendar: the pointer is used without a check.
        return F->CalendarSlots()->FindMonth_byYM(a_anno, a_mese)->TitleRect.top();
    }
    bool AttendiScorrimento() {
        // A scroll that hasn't begun looks the same as one that has ended. Where the start is
        // delayed, as after Home or a go-to button, callers first wait for the scroll to be
        // running and then call this.
        Attendi(5);
        return AttendiFinche([&] { return !F->ScrollToAni_Executing(); });
    }

    std::unique_ptr<TFrame_Calendar_Multicolumn> F;
    Chiusura C;
};

TEST_F(FrameCalendarTest, PrepareWithoutParametersShowsTheCurrentMonthAtTheTopAndNoSelection) {
    F->Prepare(nullptr, nullptr);
    EXPECT_EQ(F->SelectionKind(), Kind::csk_OneDay);
    EXPECT_EQ(F->DayContent(), TCalendar_DayContent::cdc_None);
    // A start of 0 stands for no selection.
    EXPECT_EQ(F->Selection().DateStart(), 0);
    EXPECT_EQ(VY(), TitoloDi(2024, 7));
    EXPECT_EQ(F->StartBoxText()->text(), QStringLiteral("Seleziona una data toccando un giorno nel calendario"));
    EXPECT_FALSE(Abilitato(F->GotoButtons(), 1));
}

TEST_F(FrameCalendarTest, PrepareWithBothKindsForbiddenRaisesErrorMessage) {
    try {
        // Prepare must refuse a calendar in which neither one day nor a period could be chosen.
        Prepara(false, false);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error Message"));
    }
}

TEST_F(FrameCalendarTest, SheetColumnsFollowTheWidth) {
    Prepara(true, true);
    auto colonne = [&] {
        int n = 0;
        // Counts the months placed in the first row, which is the number of columns. RowNumberB1
        // counts from 1.
        for (const auto& m : F->CalendarSlots()->ReadOnlyList()) n += m->RowNumberB1 == 1 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(colonne(), 2);
    EXPECT_EQ(F->CalendarSlots()->ReadOnlyList()[0]->DaysRect.left(), 161);
    F->resize(1237, 720);
    Attendi(20);
    EXPECT_EQ(colonne(), 3);
    F->resize(890, 720);
    Attendi(20);
    EXPECT_EQ(colonne(), 1);
    kit_test::SalvaPng(F.get(), QStringLiteral("calendario_una_colonna"));
    // The scroll range and one view together make up the content, rounded up: 5000.4 units of
    // content in a sheet of 600 would give a maximum of 4401.
    EXPECT_EQ(F->ScrollBox()->verticalScrollBar()->maximum() + F->Sheet()->height(),
              int(std::ceil(F->ContentHeight())));
}

TEST_F(FrameCalendarTest, ResizingKeepsTheMonthAtTheTopOfTheView) {
    Prepara(true, true);
    // Twenty units below the title, so that the loop can also check that the offset within the
    // month survives each change of width.
    F->ScrollBox()->verticalScrollBar()->setValue(int(TitoloDi(2025, 3)) + 20);
    // The first month of the row at the top stays there: March in one column, the row from
    // January to March in three, then January in two.
    const std::pair<int, int> casi[] = {{890, 3}, {1237, 3}, {1237, 1}, {1024, 1}};
    // The widths follow one another on the same frame. 1237 comes twice because March and January
    // share a row there and so the same top. At 1024 March moves to the next row, and January, the
    // first of the old row, is the one that holds the view.
    for (const auto& [larghezza, mese] : casi) {
        F->resize(larghezza, 720);
        Attendi(20);
        EXPECT_EQ(VY(), TitoloDi(2025, mese) + 20) << larghezza;
    }
    Tocca(EncodeDate(2025, 3, 14));  // the sheet answers in its new layout
    EXPECT_EQ(F->Selection().DateStart(), EncodeDate(2025, 3, 14));
}

TEST_F(FrameCalendarTest, OffscreenRunPicksAPeriodAndConfirmsIt) {
    Prepara(true, true, Kind::csk_TwoOrMoreDays, TCalendar_DayContent::cdc_PercentBusy);
    auto stat = std::make_unique<TCalendar_Stat_perDay>();
    // Spreads the values over 0 to 100 without a visible order: day 1 gets 37, day 2 gets 74, day
    // 3 gets 111 % 101 = 10.
    for (int g = 1; g <= 31; ++g) (void)stat->Add(Lug(g), (g * 37) % 101);
    F->DayContent_Stat_Prepare(std::move(stat));
    EXPECT_EQ(F->SelectionKind(), Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(F->DayContent(), TCalendar_DayContent::cdc_PercentBusy);
    // Tag 2 goes to the end of the period and tag 1 to its start. Without an end date the former
    // has nowhere to go.
    EXPECT_FALSE(Abilitato(F->GotoButtons(), 2));

    Tocca(Lug(10));
    EXPECT_EQ(F->Selection().DateStart(), Lug(10));
    EXPECT_EQ(F->DaysText()->text(), QStringLiteral("1 g"));
    EXPECT_EQ(F->EndBoxText()->text(), QStringLiteral("Seleziona data finale"));
    // Confirm does nothing without an end.
    Pulsante(F->CancelSaveButtons(), 1);
    Attendi(200);
    EXPECT_EQ(C.Volte, 0);

    Tocca(Lug(14));
    EXPECT_EQ(F->Selection().DateEnd(), Lug(14));
    // Both ends count: 14 - 10 + 1 = 5.
    EXPECT_EQ(F->DaysText()->text(), QStringLiteral("5 gg"));
    EXPECT_EQ(F->StartBoxText()->text(), QStringLiteral("10 luglio 2024\nmercoledì"));
    EXPECT_EQ(F->EndBoxText()->text(), QStringLiteral("14 luglio 2024\ndomenica"));
    EXPECT_TRUE(Abilitato(F->GotoButtons(), 2));
    // Leaves the pointer on a day outside the period, so the saved picture shows the hover as well
    // as the selection.
    Muovi(PuntoDi(Lug(16)));
    Attendi(10);
    kit_test::SalvaPng(F.get(), QStringLiteral("calendario_periodo"));

    Pulsante(F->CancelSaveButtons(), 1);
    EXPECT_EQ(C.Volte, 0);  // never inside the click
    ASSERT_TRUE(AttendiFinche([&] { return C.Volte > 0; }));
    // After the first call, waits on to catch a second one; the count must still be 1.
    Attendi(150);
    EXPECT_EQ(C.Volte, 1);
    EXPECT_TRUE(C.OK);
    EXPECT_FALSE(C.IsOneDay);
    EXPECT_EQ(C.Da, Lug(10));
    EXPECT_EQ(C.A, Lug(14));
}

TEST_F(FrameCalendarTest, OneDayKindMovesAndClearsTheDayAndTheBubbleTellsWhatATapDoes) {
    Prepara(true, true, Kind::csk_OneDay);
    // Three days after the fixed today, 18 - 15, while the 14th below is yesterday. Future and
    // past days also differ in text colour.
    Muovi(PuntoDi(Lug(18)));
    ASSERT_TRUE(F->MouseOverBubble()->isVisible());
    EXPECT_EQ(F->MouseOverText(), QStringLiteral("fra 3 giorni"));
    EXPECT_EQ(F->MouseOverTextColor(), 0xFF9ACD32u);
    EXPECT_EQ(F->Sheet()->cursor().shape(), Qt::PointingHandCursor);
    Muovi(PuntoDi(Lug(14)));
    EXPECT_EQ(F->MouseOverText(), QStringLiteral("Ieri"));
    EXPECT_EQ(F->MouseOverTextColor(), 0xFFFF4500u);
    // The bubble stands above the hovered cell.
    EXPECT_LT(F->MouseOverBubble()->geometry().bottom(), F->Sheet()->mapTo(F.get(), PuntoDi(Lug(14))).y());

    Tocca(Lug(14));
    EXPECT_EQ(F->Selection().DateStart(), Lug(14));
    kit_test::SalvaPng(F.get(), QStringLiteral("calendario_giorno"));
    // The pointer is still on the 14th, but that day is now selected, so another tap would clear
    // it and the bubble has to say so.
    EXPECT_EQ(F->MouseOverText(), QStringLiteral("Annulla"));
    EXPECT_EQ(F->MouseOverTextColor(), 0xFFFF0000u);
    EXPECT_TRUE(Abilitato(F->GotoButtons(), 1));
    Tocca(Lug(20));
    EXPECT_EQ(F->Selection().DateStart(), Lug(20));
    // The second tap on the same day clears it, whereas the tap before, on another day, moved the
    // selection.
    Tocca(Lug(20));
    EXPECT_EQ(F->Selection().DateStart(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(F->Sheet(), &leave);
    EXPECT_FALSE(F->MouseOverBubble()->isVisible());
}

TEST_F(FrameCalendarTest, DragOfSixUnitsSelectsNothing) {
    Prepara(true, true, Kind::csk_TwoOrMoreDays);
    const QPoint p = PuntoDi(Lug(10));
    const qreal vy = VY();
    // One complete gesture: press at p, move with the button held, release at the new point. The
    // release lists no button as held any more, as Qt does for the last one let go.
    auto trascina = [&](QPoint a_delta) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(F->Sheet()->mapToGlobal(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(F->Sheet(), &press);
        Muovi(p + a_delta, Qt::LeftButton);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p + a_delta), QPointF(F->Sheet()->mapToGlobal(p + a_delta)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(F->Sheet(), &release);
    };
    // Six units sideways already make it a drag and not a tap. The sheet doesn't scroll sideways,
    // so the next drag still starts from vy.
    trascina(QPoint(6, 0));
    EXPECT_EQ(F->Selection().DateStart(), 0);
    trascina(QPoint(0, -30));  // drags the sheet up by 30
    EXPECT_EQ(F->Selection().DateStart(), 0);
    EXPECT_EQ(VY(), vy + 30);
    // The wheel scrolls it too, and the bubble goes while it moves.
    Muovi(p);
    ASSERT_TRUE(F->MouseOverBubble()->isVisible());
    // A delta of -120 is one notch of a common wheel, turned towards the user, so the view moves
    // further down.
    QWheelEvent rotella(QPointF(p), QPointF(F->Sheet()->mapToGlobal(p)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(F->Sheet(), &rotella);
    EXPECT_GT(VY(), vy + 30);
    EXPECT_FALSE(F->MouseOverBubble()->isVisible());
}

TEST_F(FrameCalendarTest, KeysScrollTheSheetAndEscapeClearsThenCancels) {
    Prepara(true, true, Kind::csk_TwoOrMoreDays);
    const qreal vy = VY();
    Tasto(Qt::Key_Down);
    EXPECT_EQ(VY(), vy + 50);  // 50 units: at once
    Tasto(Qt::Key_Up);
    EXPECT_EQ(VY(), vy);
    Tasto(Qt::Key_PageDown);
    // The arrows move 50 units at once, but a page of 300 is animated. The position can't be
    // compared until that scroll has ended.
    EXPECT_TRUE(F->ScrollToAni_Executing());
    ASSERT_TRUE(AttendiScorrimento());
    EXPECT_EQ(VY(), vy + 300);
    EXPECT_FALSE(F->PingController()->IsStarted());  // scrolls by key ping nothing
    Tasto(Qt::Key_End);
    ASSERT_TRUE(AttendiScorrimento());
    EXPECT_EQ(VY(), F->ScrollBox()->verticalScrollBar()->maximum());
    // Home goes back to the current month, not to the top of the content. The scroll starts after
    // a pause, so its start is awaited first, then its end, and then the ping that follows it.
    Tasto(Qt::Key_Home);
    ASSERT_TRUE(AttendiFinche([&] { return F->ScrollToAni_Executing(); }));
    ASSERT_TRUE(AttendiScorrimento());
    EXPECT_EQ(VY(), TitoloDi(2024, 7));
    ASSERT_TRUE(AttendiFinche([&] { return F->PingController()->IsStarted(); }));
    EXPECT_EQ(F->PingController()->PingAni()->Circle()->parentWidget(), F->PingLayer());

    Tocca(Lug(10));
    Tocca(Lug(12));
    ASSERT_EQ(F->Selection().NumberOfDays(), 3);
    // With a period selected, the first Escape clears it and closes nothing, as the wait below
    // confirms. With nothing left to clear, the second one cancels.
    Tasto(Qt::Key_Escape);
    EXPECT_EQ(F->Selection().DateStart(), 0);
    EXPECT_EQ(F->StartBoxText()->text(), QStringLiteral("Seleziona data iniziale"));
    EXPECT_TRUE(F->DaysText()->text().isEmpty());
    EXPECT_FALSE(Abilitato(F->GotoButtons(), 1));
    Attendi(150);
    EXPECT_EQ(C.Volte, 0);
    // Passed by reference: a key that was used comes back as 0, and any other comes back unchanged
    // for whoever handles it next.
    int key = Qt::Key_Escape;
    QChar ch;
    F->FormKeyDown(key, ch, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    ASSERT_TRUE(AttendiFinche([&] { return C.Volte == 1; }));
    EXPECT_FALSE(C.OK);
    // With nothing selected the callback reports a single day with a date of 0, even though the
    // calendar was choosing periods.
    EXPECT_TRUE(C.IsOneDay);
    EXPECT_EQ(C.Da, 0);
    int altro = Qt::Key_A;
    F->FormKeyDown(altro, ch, Qt::NoModifier);
    EXPECT_EQ(altro, Qt::Key_A);  // not handled: passes through
}

TEST_F(FrameCalendarTest, GotoButtonsScrollToTheSelectionAndDisabledOnesDoNothing) {
    auto p = std::make_unique<TCalendar_ShowParams_InitialSelection>();
    p->CanSelectOneDay = p->CanSelectTwoOrMoreDays = true;
    p->InitialSelection = true;
    p->InitialSelection_DateStart = EncodeDate(2025, 3, 12);  // handed in end first
    p->InitialSelection_DateEnd = EncodeDate(2025, 3, 9);
    F->Prepare(std::move(p), nullptr);
    // No kind is given, so it follows from the initial selection, whose two dates differ. They are
    // put in order, and 9 to 12 March makes four days.
    EXPECT_EQ(F->SelectionKind(), Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(F->Selection().DateStart(), EncodeDate(2025, 3, 9));
    EXPECT_EQ(F->Selection().DateEnd(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(F->DaysText()->text(), QStringLiteral("4 gg"));
    // The view opens on the current month even though the selection lies in the following year,
    // which is what gives the go-to button a way to travel.
    EXPECT_EQ(VY(), TitoloDi(2024, 7));

    Pulsante(F->GotoButtons(), 2);
    ASSERT_TRUE(AttendiFinche([&] { return F->ScrollToAni_Executing(); }));
    ASSERT_TRUE(AttendiScorrimento());
    // A month near the end of the content may be unable to reach the top, because the scroll bar
    // stops at its maximum.
    EXPECT_EQ(VY(), std::min<qreal>(TitoloDi(2025, 3), F->ScrollBox()->verticalScrollBar()->maximum()));
    ASSERT_TRUE(AttendiFinche([&] { return F->PingController()->IsStarted(); }));
    Attendi(150);
    kit_test::SalvaPng(F.get(), QStringLiteral("calendario_ping"));

    // Only a start: the go-to-end button is disabled and a tap on it does nothing.
    Tasto(Qt::Key_Home);
    ASSERT_TRUE(AttendiFinche([&] { return F->ScrollToAni_Executing(); }));
    ASSERT_TRUE(AttendiScorrimento());
    // Makes the next tap choose the start again and keep the end. Without it, what a tap does
    // would follow from the state of the selection.
    F->rectSelection_DateStartClick();
    EXPECT_EQ(F->Selection().NextClickAction(), TCalendarDatesSelection_NextClickAction::cds_nca_SelectDateStart);
    Tocca(Lug(25));
    EXPECT_EQ(F->Selection().DateStart(), Lug(25));
    EXPECT_EQ(F->Selection().DateEnd(), EncodeDate(2025, 3, 12));
    Tocca(Lug(25));  // the start with an end: clears the end
    ASSERT_EQ(F->Selection().DateEnd(), 0);
    ASSERT_FALSE(Abilitato(F->GotoButtons(), 2));
    // Taken just before the tap, to show that the disabled button leaves the view where it is.
    const qreal vy = VY();
    Pulsante(F->GotoButtons(), 2);
    Attendi(100);
    EXPECT_FALSE(F->ScrollToAni_Executing());
    EXPECT_EQ(VY(), vy);
}

TEST_F(FrameCalendarTest, OnlyPeriodsAllowedHidesTheKindSwitch) {
    // Asks for one day although only periods are allowed: the permission wins over the requested
    // kind, and a switch with a single choice is hidden.
    Prepara(false, true, Kind::csk_OneDay);
    EXPECT_EQ(F->SelectionKind(), Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(F->Selection().Kind(), Kind::csk_TwoOrMoreDays);
    EXPECT_FALSE(F->SelectDayOrDaysButtons()->PaintBox()->isVisible());
    // Prepares the same frame a second time, so the switch has to come back and not stay hidden.
    Prepara(true, true, Kind::csk_OneDay);
    EXPECT_TRUE(F->SelectDayOrDaysButtons()->PaintBox()->isVisible());
    // The tags of this row and of the day content row are the enum values themselves, so a choice
    // converts directly.
    Pulsante(F->SelectDayOrDaysButtons(), int32_t(Kind::csk_TwoOrMoreDays));
    EXPECT_EQ(F->SelectionKind(), Kind::csk_TwoOrMoreDays);
    Pulsante(F->DayContentButtons(), int32_t(TCalendar_DayContent::cdc_Seasons));
    EXPECT_EQ(F->DayContent(), TCalendar_DayContent::cdc_Seasons);
}

TEST_F(FrameCalendarTest, CancelClosesAfterAMomentAndNothingRunsOnceTheFrameIsGone) {
    Prepara(true, true);
    Pulsante(F->CancelSaveButtons(), 0);
    // The close is already on its way. The second tap must not queue another, or the callback
    // would run twice.
    Pulsante(F->CancelSaveButtons(), 0);  // a second tap while the close is pending
    EXPECT_EQ(C.Volte, 0);
    ASSERT_TRUE(AttendiFinche([&] { return C.Volte > 0; }));
    Attendi(150);
    EXPECT_EQ(C.Volte, 1);
    EXPECT_FALSE(C.OK);

    // Puts several delayed things in flight together, a confirm, a page scroll, a repaint and a
    // go-to, and then frees the frame before they fall due.
    Tocca(Lug(3));
    Pulsante(F->CancelSaveButtons(), 1);
    Tasto(Qt::Key_PageDown);
    Tasto(Qt::Key_Escape);  // the repaint 50 ms later
    Pulsante(F->GotoButtons(), 0);
    F.reset();
    Attendi(300);
    // Still the 1 from the cancel above: the pending confirm died with the frame.
    EXPECT_EQ(C.Volte, 1);
}

TEST_F(FrameCalendarTest, PressesWaitForARunningScrollAndTheLastMoveIsReplayedAtItsEnd) {
    Prepara(true, true, Kind::csk_OneDay);
    // Computed before the scroll. The same spot on the sheet lies over another day once the
    // content has moved, and the last part of the test depends on that.
    const QPoint punto = PuntoDi(Lug(17));
    Tasto(Qt::Key_PageDown);
    ASSERT_TRUE(F->ScrollToAni_Executing());
    Muovi(punto);
    EXPECT_FALSE(F->MouseOverBubble()->isVisible());
    kit_test::Tap(F->Sheet(), punto);
    EXPECT_EQ(F->Selection().DateStart(), 0);  // ignored while scrolling
    ASSERT_TRUE(AttendiScorrimento());
    Attendi(10);
    TCalendar_DayInMonthSlot sotto;
    // The reverse of PuntoDi: adding the new scroll position turns the unmoved point back into
    // content coordinates and finds the day now beneath it.
    ASSERT_TRUE(F->CalendarSlots()->FindDay_byXY(QPointF(punto) + F->ViewportPosition(), sotto));
    ASSERT_TRUE(sotto.IsValidDay);
    ASSERT_NE(sotto.Date, Lug(17));
    EXPECT_TRUE(F->MouseOverBubble()->isVisible());
    // No further move was sent after the scroll, so a bubble with the distance of this new day
    // proves that the stored move was replayed at the new position.
    const int giorni = int(sotto.Date - TClock::Today());
    EXPECT_EQ(F->MouseOverText(), QStringLiteral("fra %1 giorni").arg(giorni));
}

TEST_F(FrameCalendarTest, PingAndScrollInFlightGoWithTheFrame) {
    Prepara(true, true);
    Tasto(Qt::Key_Home);  // already on this month: a jump, then the ping
    ASSERT_TRUE(AttendiFinche([&] { return F->PingController()->IsStarted(); }));
    // A QPointer turns null when its object is destroyed, so the outline's end can be observed
    // without touching freed memory.
    QPointer<QWidget> cerchio(F->PingController()->PingAni()->Circle());
    ASSERT_FALSE(cerchio.isNull());
    EXPECT_EQ(cerchio->parentWidget(), F->PingLayer());
    Tasto(Qt::Key_PageDown);
    ASSERT_TRUE(F->ScrollToAni_Executing());
    F.reset();
    EXPECT_TRUE(cerchio.isNull());
    Attendi(600);  // the scroll's remaining frames and its end find nothing to touch
}

TEST_F(FrameCalendarTest, OwnerMayFreeTheFrameFromTheCloseCallback) {
    Prepara(true, true, Kind::csk_OneDay);
    Tocca(Lug(3));
    // Replaces the fixture's callback with one that destroys the frame while the frame is calling
    // it. The results are stored before F.reset(), which comes last, and after the call returns
    // the frame's code must not use its own members.
    F->SetOnCloseProc([this](bool ok, bool, TDateTime da, TDateTime) {
        ++C.Volte;
        C.OK = ok;
        C.Da = da;
        F.reset();
    });
    Pulsante(F->CancelSaveButtons(), 1);
    ASSERT_TRUE(AttendiFinche([&] { return C.Volte > 0; }));
    // Leaves time for anything still queued by the freed frame to run, which would show as a
    // second call or a crash.
    Attendi(150);
    EXPECT_EQ(C.Volte, 1);
    EXPECT_TRUE(C.OK);
    EXPECT_EQ(C.Da, Lug(3));
    EXPECT_EQ(F, nullptr);
}

}  // namespace
