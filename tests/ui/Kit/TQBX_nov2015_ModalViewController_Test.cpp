/*
 * Follows a controller that shows one view at a time inside a parent and closes it later from the
 * event loop. A show completes within the call; a close only starts there and ends in
 * ChiusuraViewTerminata, so tests wait on the Chiusure counter. Two records are compared: FLog
 * holds what the frames were told, FController.Log the controller's own trace. Between the start
 * and the end of a close the controller is busy and refuses another show.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_nov2015_ModalViewController_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_nov2015_ModalViewController_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;
using kit_test::TFrame_Registra;

// A descendant as the panels of the program are: it traces and counts the ends of its closes.
class TPannello : public TQBX_nov2015_ModalViewController {
public:
    QStringList Log;
    int Chiusure = 0;
    // Stays at -1 until a close ends while Orologio is running.
    qint64 ChiusoDopoMs = -1;
    QElapsedTimer Orologio;

protected:
    void ChiusuraViewTerminata() override {
        ++Chiusure;
        // The clock is invalid until a test starts it, so closes in the other tests are counted
        // but not timed.
        if (Orologio.isValid()) ChiusoDopoMs = Orologio.elapsed();
    }
    void ScriviLog(const QString& a_text) override { Log.append(a_text); }
};

// FFinestra owns FHost. FPanel has no parent until it is shown, so a test that never shows it has
// to delete it. FController is declared last and destroyed first, before the window takes its
// views with it.
class ModalViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FLog = std::make_shared<QStringList>();
        // The host frame fills a window, as the program's frames do.
        FFinestra = std::make_unique<QWidget>();
        FFinestra->resize(360, 240);
        FHost = new TFrame_Registra(u"host"_s, FLog, FFinestra.get());
        auto* fl = new QVBoxLayout(FFinestra.get());
        fl->setContentsMargins(0, 0, 0, 0);
        fl->addWidget(FHost);
        FHost->setAutoFillBackground(true);
        auto* l = new QVBoxLayout(FHost);
        l->addWidget(new QLabel(u"Elenco delle risorse"_s));
        FFinestra->show();
        FPanel = new TFrame_Registra(u"pagamento"_s, FLog);
        // A widget derived from QWidget paints a style sheet's background only with this
        // attribute.
        FPanel->setAttribute(Qt::WA_StyledBackground);
        FPanel->setStyleSheet(u"background: %1;"_s.arg(TKitStyle::ColoreCss(0xFFE8F4FF)));
        auto* pl = new QVBoxLayout(FPanel);
        pl->addWidget(new QLabel(u"Pagamento: 12,50 €"_s), 0, Qt::AlignCenter);
    }
    std::shared_ptr<QStringList> FLog;
    std::unique_ptr<QWidget> FFinestra;
    TFrame_Registra* FHost = nullptr;
    TFrame_Registra* FPanel = nullptr;
    TPannello FController;
};

TEST_F(ModalViewControllerTest, PanelShownFillsTheParentAndBothViewsAreToldInOrder) {
    FController.ShowModalInParent(FPanel, FHost);
    EXPECT_TRUE(FController.IsViewAperta());
    EXPECT_FALSE(FController.IsAnimazioneInCorso());
    EXPECT_EQ(FPanel->parentWidget(), FHost);
    EXPECT_TRUE(FPanel->isVisible());
    // The panel's geometry is in the parent's coordinates, so it can be compared with the parent's
    // rect directly.
    EXPECT_EQ(FPanel->geometry(), FHost->rect());
    EXPECT_EQ(TKitControlHelper::Allineamento(FPanel), TKitAllineamento::Contents);
    // The parent is told to go out before the panel is told to come in, and the two ends follow in
    // the same order.
    EXPECT_EQ(*FLog, (QStringList{u"host:PrepOut"_s, u"pagamento:PrepIn"_s, u"host:OutEnd"_s, u"pagamento:InEnd"_s}));
    EXPECT_EQ(FController.Log,
              (QStringList{u"[ViewCBase] ShowModal view: \"pagamento\".."_s, u"[ViewCBase] ShowModal init.."_s,
                           u"[ViewCBase] ShowModal setparent.."_s, u"[ViewCBase] ShowModal setvisible.."_s,
                           u"[ViewCBase] ShowModal ParentPrepareAniOUT.."_s, u"[ViewCBase] ShowModal PrepareAniIN.."_s,
                           u"[ViewCBase] ShowModal ParentAniOUTEND.."_s, u"[ViewCBase] ShowModal AniINEnd.."_s,
                           u"[ViewCBase] ShowModal End."_s}));
    kit_test::SalvaPng(FHost, u"modal_panel"_s);
}

// A window is a form, not a frame: a panel over it tells it nothing (the beach window takes a
// new entry for a new showing, which starts again from today).
TEST_F(ModalViewControllerTest, AWindowUnderneathIsNotToldOfThePanel) {
    // Without a parent this frame is a window, which is what sets it apart from FHost.
    TFrame_Registra finestra(u"spiaggia"_s, FLog);
    finestra.resize(360, 240);
    finestra.show();
    auto* panel = new TFrame_Registra(u"pagamento"_s, FLog, &finestra);
    FController.ShowModalInParent(panel, &finestra);
    EXPECT_EQ(panel->parentWidget(), &finestra);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(FController.Log.contains(u"[ViewCBase] ShowModal ParentPrepareAniOUT.."_s));
    FController.CloseView(0);
    // The close has to end here, while finestra and its panel exist: both are locals of this test
    // or owned by one, and FController outlives them.
    ASSERT_TRUE(AttendiFinche([&] { return FController.Chiusure == 1; }));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(*FLog, (QStringList{u"pagamento:PrepIn"_s, u"pagamento:InEnd"_s, u"pagamento:PrepOut"_s,
                                  u"pagamento:OutEnd"_s}));
    // Never shown in this test, so nothing else owns it.
    delete FPanel;
}

TEST_F(ModalViewControllerTest, CloseHidesThePanelLaterAndEndsOnce) {
    FController.ShowModalInParent(FPanel, FHost);
    // Both logs are emptied so that the checks below see the close alone.
    FLog->clear();
    FController.Log.clear();
    FController.CloseView(0);
    EXPECT_TRUE(FPanel->isVisible());                           // never inside the call
    // Returns true because a close is under way, though the request itself is logged as an error
    // and starts nothing new.
    EXPECT_TRUE(FController.AvviaChiusuraViewConAnimazione());  // a second request while pending
    EXPECT_TRUE(
        FController.Log.contains(u"[ViewCBase] ERROR CloseStart_2 ViewIsOpen: True, ViewIsNull: False, Ani: True."_s));
    ASSERT_TRUE(AttendiFinche([&] { return FController.Chiusure > 0; }));
    // Leaves time for a wrong second ending to arrive before the count is checked.
    Attendi(30);
    EXPECT_EQ(FController.Chiusure, 1);
    EXPECT_FALSE(FPanel->isVisible());
    EXPECT_EQ(FPanel->parentWidget(), FHost);  // freeing it is the descendant's task
    EXPECT_FALSE(FController.IsViewAperta());
    EXPECT_EQ(FController.ModalView(), nullptr);
    // The roles of the show are reversed: the panel goes out and the host comes in.
    EXPECT_EQ(*FLog, (QStringList{u"pagamento:PrepOut"_s, u"host:PrepIn"_s, u"pagamento:OutEnd"_s, u"host:InEnd"_s}));
    EXPECT_EQ(FController.Log.first(), u"[ViewCBase] CloseStart.."_s);
    EXPECT_EQ(FController.Log.last(), u"[ViewCBase] Close NoAnimation end."_s);
    EXPECT_TRUE(FController.Log.contains(u"[ViewCBase] visible=False view \"pagamento\"."_s));
}

TEST_F(ModalViewControllerTest, DelayedCloseWritesTheDelayAndStartsLater) {
    FController.ShowModalInParent(FPanel, FHost);
    // Started just before CloseView, so the elapsed time includes the whole delay.
    FController.Orologio.start();
    FController.CloseView(120);
    EXPECT_TRUE(FController.Log.contains(u"[ViewCBase] CloseView (delay: 120 ms).."_s));
    ASSERT_TRUE(AttendiFinche([&] { return FController.Chiusure == 1; }));
    // Only the lower bound is checked, as a busy machine may end the close later.
    EXPECT_GE(FController.ChiusoDopoMs, 120);
}

TEST_F(ModalViewControllerTest, IdleControllerHasNothingToClose) {
    // With no view open there is nothing to start, so the answer is false, unlike a repeated
    // request during a close.
    EXPECT_FALSE(FController.AvviaChiusuraViewConAnimazione());
    EXPECT_EQ(FController.Log.last(),
              u"[ViewCBase] ERROR CloseStart_1 ViewIsOpen: False, ViewIsNull: True, Ani: False."_s);
    EXPECT_TRUE(FController.AndroidBack());
    delete FPanel;
}

TEST_F(ModalViewControllerTest, ShowWhileACloseIsPendingIsRefused) {
    FController.ShowModalInParent(FPanel, FHost);
    (void)FController.AvviaChiusuraViewConAnimazione();
    // Made as a child of FHost, so it is freed with the window even though its first show is
    // refused.
    auto* other = new TFrame_Registra(u"altro"_s, FLog, FHost);
    FController.ShowModalInParent(other, FHost);
    EXPECT_EQ(FController.Log.last(), u"[ViewCBase] ShowModal ERROR AniRunning."_s);
    // The refused show must not replace the view that is still closing.
    EXPECT_EQ(FController.ModalView(), FPanel);
    ASSERT_TRUE(AttendiFinche([&] { return FController.Chiusure == 1; }));
    FController.ShowModalInParent(other, FHost);  // free again after the close
    EXPECT_EQ(FController.ModalView(), other);
}

TEST_F(ModalViewControllerTest, FrameMadeAsAWindowOfItsOwnerGoesIntoTheOwnersWindow) {
    // The owner is FHost, but the Qt::Window flag makes the frame a window of its own. ShowModal
    // gets no parent and has to find one: it takes the window around the owner, FFinestra, and not
    // FHost itself.
    auto* owned = new TFrame_Registra(u"scheda"_s, FLog, FHost);
    owned->setWindowFlags(Qt::Window);
    FController.ShowModal(owned);
    EXPECT_EQ(owned->parentWidget(), FFinestra.get());
    EXPECT_FALSE(owned->isWindow());
    EXPECT_TRUE(owned->isVisible());
    delete FPanel;
}

TEST_F(ModalViewControllerTest, FrameKeepsAnAlignmentOfItsOwn) {
    // Set before the show, since the controller gives Contents only to a frame without an
    // alignment, as the first test shows.
    TKitControlHelper::ImpostaAllineamento(FPanel, TKitAllineamento::Client);
    FController.ShowModalInParent(FPanel, FHost);
    EXPECT_EQ(TKitControlHelper::Allineamento(FPanel), TKitAllineamento::Client);
}

TEST_F(ModalViewControllerTest, NoParentAnywhereShowsNothingAndLeavesTheControllerFree) {
    // It has neither a parent nor an owner from which ShowModal could find a place for it.
    TFrame_Registra loose(u"sciolto"_s, FLog);
    FController.ShowModal(&loose);
    EXPECT_EQ(FController.Log.last(), u"[ViewCBase] ShowModal ERROR parent == null."_s);
    EXPECT_FALSE(FController.IsViewAperta());
    EXPECT_FALSE(FController.IsAnimazioneInCorso());
    // The refusal must leave no busy state behind, or this show would be refused too.
    FController.ShowModalInParent(FPanel, FHost);
    EXPECT_TRUE(FController.IsViewAperta());
    FController.ShowModal(nullptr);
    EXPECT_EQ(FController.Log.last(), u"[ViewCBase] ShowModal ERROR view is null."_s);
}

TEST_F(ModalViewControllerTest, BackKeyGoesToTheOpenView) {
    FController.ShowModalInParent(FPanel, FHost);
    // False tells the view's answer from the true that an idle controller gives.
    FPanel->RispostaBack = false;
    EXPECT_FALSE(FController.AndroidBack());
}

}  // namespace
