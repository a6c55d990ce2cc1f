/*
 * Drives the animated change from one page frame to another inside a parent widget. During a swap
 * the real frames are hidden and two pictures of them slide; at the end the entering frame fills
 * the parent, the pictures go, and the result reaches the call's own callback and then the view's
 * general one. The tests read the start and end points right after the call, then run the event
 * loop until the callback arrives. The rest covers swaps that are refused, fail, have a view
 * missing or are dropped halfway.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_AnimazioneView_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;
using kit_test::TFrame_Registra;

// The chiamato flag tells a callback that never came from one that reported failure, as both leave
// ok false.
struct TEsito {
    bool chiamato = false;
    bool ok = false;
    QString precedente, pagina;
};

TQBX_AnimazioneView::TOnAnimazioneTerminata Registra(TEsito& a_e) {
    // The callback keeps a reference to the result, which must therefore outlive the swap. Each
    // call overwrites the whole record, so it shows the last call and not how many there were.
    return [&a_e](bool a_ok, const QString& a_prec, const QString& a_pag) { a_e = {true, a_ok, a_prec, a_pag}; };
}

// Relies on the animation being a child of the picture it moves; returns null if there is none.
QPropertyAnimation* AnimazioneDi(QWidget* a_w) {
    const auto list = a_w->findChildren<QPropertyAnimation*>();
    return list.isEmpty() ? nullptr : list.first();
}

class AnimazioneViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both frames write to this one log, so the order of events between them can be compared
        // too.
        FLog = std::make_shared<QStringList>();
        FParent = std::make_unique<QWidget>();
        FParent->resize(300, 200);
        FList = new TFrame_Registra(u"lista"_s, FLog, FParent.get());
        // The offset of 12 shows that the leaving picture starts where the frame stood and not at
        // the parent's origin.
        FList->setGeometry(12, 0, 300, 200);
        new QLabel(u"Elenco"_s, FList);
        // This frame starts without a parent; the swap has to give it one.
        FEdit = new TFrame_Registra(u"scheda"_s, FLog);
        new QLabel(u"Scheda"_s, FEdit);
        FParent->show();
        FSwap = std::make_unique<TQBX_AnimazioneView>(FParent.get());
    }
    void TearDown() override {
        // The view goes first, while the frames it may still be moving exist. FEdit is a QPointer,
        // so it is null if the frame is already gone, and deleting a frame that has a parent also
        // takes it out of that parent.
        FSwap.reset();
        delete FEdit;  // when it never got the parent
    }
    std::shared_ptr<QStringList> FLog;
    std::unique_ptr<QWidget> FParent;
    TFrame_Registra* FList = nullptr;
    QPointer<TFrame_Registra> FEdit;
    std::unique_ptr<TQBX_AnimazioneView> FSwap;
};

TEST_F(AnimazioneViewTest, SwapSlidesBothPicturesAndEndsWithTheNewPageShown) {
    TEsito e;
    QStringList standing;
    FSwap->SetOnAnimazioneTerminata([&](bool a_ok, const QString&, const QString& a_pag) {
        standing.append(a_pag + (a_ok ? u"+"_s : u"-"_s));
        EXPECT_TRUE(e.chiamato);  // after the call's own callback
    });
    // The 5 passed here comes back in the log as PrepIn5, which proves that the arguments reach
    // the entering frame.
    FSwap->MostraPagina(u"2"_s, FList, FEdit, TPreparaPerAnimazioneDiIngresso_Args{5},
                        TAnimazioneDirezioneEnum::adDaDestraASinistra, Registra(e));
    EXPECT_TRUE(FSwap->AnimazioneInCorso());
    // The page changes as soon as the swap starts, not when it ends.
    EXPECT_EQ(FSwap->Pagina(), u"2"_s);
    EXPECT_TRUE(FSwap->PaginaPrecedente().isEmpty());
    ASSERT_TRUE(FSwap->ImageOut());
    ASSERT_TRUE(FSwap->ImageIn());
    EXPECT_EQ(FSwap->ImageOut()->pos(), QPoint(12, 0));
    // Right to left, the new page starts one parent width away, at 300, and ends at 0, while the
    // old one runs from 12 to -300.
    EXPECT_EQ(FSwap->ImageIn()->pos(), QPoint(300, 0));
    EXPECT_EQ(FSwap->ImageIn()->size(), QSize(300, 200));
    QPropertyAnimation* out = AnimazioneDi(FSwap->ImageOut());
    QPropertyAnimation* in = AnimazioneDi(FSwap->ImageIn());
    ASSERT_TRUE(out && in);
    EXPECT_EQ(out->endValue().toPoint(), QPoint(-300, 0));
    EXPECT_EQ(in->endValue().toPoint(), QPoint(0, 0));
    EXPECT_EQ(in->duration(), 200);
    EXPECT_EQ(in->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_FALSE(FList->isVisible());
    EXPECT_FALSE(FEdit->isVisible());
    EXPECT_EQ(*FLog, (QStringList{u"lista:PrepOut"_s, u"scheda:PrepIn5"_s}));

    // The wait is on the callback and not on a fixed time, so a slow machine doesn't fail the
    // test.
    ASSERT_TRUE(AttendiFinche([&] { return e.chiamato; }));
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(e.precedente.isEmpty());
    EXPECT_EQ(e.pagina, u"2"_s);
    EXPECT_EQ(standing, QStringList{u"2+"_s});
    EXPECT_FALSE(FSwap->AnimazioneInCorso());
    EXPECT_EQ(FSwap->ImageIn(), nullptr);
    EXPECT_EQ(FSwap->ImageOut(), nullptr);
    EXPECT_TRUE(FEdit->isVisible());
    EXPECT_EQ(FEdit->parentWidget(), FParent.get());
    EXPECT_EQ(FEdit->geometry(), FParent->rect());
    EXPECT_EQ(TKitControlHelper::Allineamento(FEdit), TKitAllineamento::Contents);
    EXPECT_FALSE(FList->isVisible());
    // The entering frame hears of the end before the leaving one.
    EXPECT_EQ(*FLog, (QStringList{u"lista:PrepOut"_s, u"scheda:PrepIn5"_s, u"scheda:InEnd"_s, u"lista:OutEnd"_s}));
    // The next swap goes back, from the left.
    TEsito back;
    FSwap->MostraPagina(u"1"_s, FEdit, FList, {}, TAnimazioneDirezioneEnum::adDaSinistraADestra, Registra(back));
    EXPECT_EQ(AnimazioneDi(FSwap->ImageOut())->endValue().toPoint(), QPoint(300, 0));
    EXPECT_EQ(FSwap->ImageIn()->pos(), QPoint(-300, 0));
    ASSERT_TRUE(AttendiFinche([&] { return back.chiamato; }));
    EXPECT_EQ(back.precedente, u"2"_s);
    EXPECT_EQ(back.pagina, u"1"_s);
    EXPECT_TRUE(FList->isVisible());
}

TEST_F(AnimazioneViewTest, SwapAskedWhileOneRunsIsRefusedAndTheRunningOneStillEnds) {
    TEsito first, second;
    FSwap->MostraPagina(u"2"_s, FList, FEdit, {}, TAnimazioneDirezioneEnum::adDaBassoAAlto, Registra(first));
    // Vertical directions use the parent's height, 200, where the horizontal ones use its width.
    EXPECT_EQ(FSwap->ImageIn()->pos(), QPoint(0, 200));
    EXPECT_EQ(AnimazioneDi(FSwap->ImageOut())->endValue().toPoint(), QPoint(0, -200));
    FSwap->MostraPagina(u"3"_s, FEdit, FList, {}, TAnimazioneDirezioneEnum::adDaAltoABasso, Registra(second));
    // A refusal is reported before MostraPagina returns. The previous page is already "2", the
    // target of the swap still running, and the refused "3" never becomes the current page.
    EXPECT_TRUE(second.chiamato);
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.precedente, u"2"_s);
    EXPECT_EQ(second.pagina, u"3"_s);
    ASSERT_TRUE(AttendiFinche([&] { return first.chiamato; }));
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(FSwap->Pagina(), u"2"_s);
}

TEST_F(AnimazioneViewTest, OnlyAnEnteringViewSlidesInAlone) {
    TEsito e;
    FSwap->MostraPagina(u"1"_s, nullptr, FEdit, {}, TAnimazioneDirezioneEnum::adDaAltoABasso, Registra(e));
    EXPECT_EQ(FSwap->ImageOut(), nullptr);
    EXPECT_EQ(FSwap->ImageIn()->pos(), QPoint(0, -200));
    ASSERT_TRUE(AttendiFinche([&] { return e.chiamato; }));
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.pagina, u"1"_s);
    EXPECT_EQ(FEdit->geometry(), FParent->rect());
}

TEST_F(AnimazioneViewTest, NoViewsAtAllEndsAtOnceWithoutCallback) {
    TEsito e;
    FSwap->MostraPagina(u"1"_s, nullptr, nullptr, {}, TAnimazioneDirezioneEnum::adDaDestraASinistra, Registra(e));
    EXPECT_FALSE(FSwap->AnimazioneInCorso());
    // The event loop runs for a while so that a callback merely posted for later would show up.
    Attendi(30);
    EXPECT_FALSE(e.chiamato);
}

TEST_F(AnimazioneViewTest, UnknownDirectionRaisesAndLeavesNothingRunning) {
    TEsito e;
    try {
        // The value 9 is cast into the enum to reach the branch for unknown directions.
        FSwap->MostraPagina(u"2"_s, FList, FEdit, {}, TAnimazioneDirezioneEnum(9), Registra(e));
        FAIL();
    } catch (const Exception& ex) {
        EXPECT_EQ(ex.Message(), u"Error Message"_s);
    }
    // The exception must not leave the view marked as busy, or later swaps would be refused.
    EXPECT_FALSE(FSwap->AnimazioneInCorso());
}

TEST_F(AnimazioneViewTest, WithoutAParentTheSwapIsRefused) {
    TQBX_AnimazioneView orphan(nullptr);
    TEsito e;
    orphan.MostraPagina(u"2"_s, nullptr, FEdit, {}, TAnimazioneDirezioneEnum::adDaDestraASinistra, Registra(e));
    // Refused at once, with no event loop in between, though the entering frame is valid.
    EXPECT_TRUE(e.chiamato);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(orphan.AnimazioneInCorso());
}

TEST_F(AnimazioneViewTest, BeforeFreeDropsARunningSwap) {
    TEsito e;
    FSwap->MostraPagina(u"2"_s, FList, FEdit, {}, TAnimazioneDirezioneEnum::adDaDestraASinistra, Registra(e));
    FSwap->PrimaDiChiamareFree();
    EXPECT_EQ(FSwap->ImageIn(), nullptr);
    EXPECT_EQ(FSwap->Parent(), nullptr);
    // The wait is longer than the 200 ms animation, so a swap that had survived would have called
    // back by now.
    Attendi(300);
    EXPECT_FALSE(e.chiamato);
}

}  // namespace
