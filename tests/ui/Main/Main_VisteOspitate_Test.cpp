// The main window's placing of sheets, centred views and kept pages, with a small view that
// records its entry and exit calls.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "../Kit/KitUiTestSupport.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "UI/Finestra/Main_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteOspitate_Test_detail {

using kit_test::AttendiFinche;

namespace {
// The window and the hosted view are real widgets, but the main view is only a flag: the callbacks
// note what the placing code asks for, so its state can be read without the full main window.
class VisteOspitate : public ::testing::Test {
protected:
    void SetUp() override {
        FFinestra = std::make_unique<QWidget>();
        FFinestra->resize(500, 600);
        FFinestra->show();
        TMain_VisteOspitate_Ambiente amb;
        amb.SetViewAperta = [this](TViewAperta_Enum a_v) { FAperta = a_v; };
        amb.MainView_Mostra = [this]() { FMainViewVisibile = true; };
        amb.MainView_Nascondi = [this]() { FMainViewVisibile = false; };
        // The window is the host in which views are placed. Its 500 x 600 size is the base of the
        // geometries expected below.
        FViste = new TMain_VisteOspitate(FFinestra.get(), std::move(amb));
        FLog = std::make_shared<QStringList>();
        // The view writes each entry and exit call to the shared log with its name in front, as in
        // "V:PrepIn".
        FVista = new kit_test::TFrame_Registra(u"V"_s, FLog);
        // This size matters for the centred test; sheets and kept pages stretch the view to the
        // whole window.
        FVista->resize(200, 120);
        FVista->hide();
    }
    void TearDown() override {
        // The view is deleted before the window. If it is a child of the window at that moment, Qt
        // takes it off the list of children; the other way round the window would delete it and
        // this pointer would dangle.
        delete FVista;
        FFinestra.reset();
    }

    std::unique_ptr<QWidget> FFinestra;
    TMain_VisteOspitate* FViste = nullptr;
    kit_test::TFrame_Registra* FVista = nullptr;
    std::shared_ptr<QStringList> FLog;
    TViewAperta_Enum FAperta = TViewAperta_Enum::vaNessuna;
    bool FMainViewVisibile = true;
};
}  // namespace

TEST_F(VisteOspitate, ASheetComesUpThroughTheQueueTheFirstTimeAndAtOnceLaterAndIsParkedWhenClosed) {
    bool finito = false;
    // The callback reports the end of the slide, not the moment the view becomes visible; the two
    // are awaited separately below.
    FViste->Foglio_Mostra(TViewAperta_Enum::vaElencoClienti, FVista, [&] { finito = true; });
    // The first showing waits for the event queue.
    EXPECT_FALSE(FVista->isVisible());
    EXPECT_EQ(FAperta, TViewAperta_Enum::vaNessuna);
    ASSERT_TRUE(AttendiFinche([&] { return FVista->isVisible(); }));
    EXPECT_EQ(FAperta, TViewAperta_Enum::vaElencoClienti);
    // This holds because it is read as soon as the view is visible, while it is still on its way
    // to y = 0.
    EXPECT_GT(FVista->y(), 0);  // from below, moving up
    ASSERT_TRUE(AttendiFinche([&] { return finito; }));
    EXPECT_EQ(FVista->geometry(), QRect(0, 0, 500, 600));
    EXPECT_EQ(TKitControlHelper::Allineamento(FVista), TKitAllineamento::Contents);
    EXPECT_TRUE(FMainViewVisibile);  // the main view stays under it
    EXPECT_EQ(*FLog, QStringList({u"V:PrepIn"_s, u"V:InEnd"_s}));

    finito = false;
    FViste->Foglio_Nascondi(FVista, [&] { finito = true; });
    // The open view is cleared as soon as the hiding begins, while the sheet itself stays visible
    // until its slide is over.
    EXPECT_EQ(FAperta, TViewAperta_Enum::vaNessuna);
    ASSERT_TRUE(AttendiFinche([&] { return finito; }));
    EXPECT_FALSE(FVista->isVisible());
    // The parked sheet is a single pixel at -2,-2, wholly outside the window.
    EXPECT_EQ(FVista->geometry(), QRect(-2, -2, 1, 1));

    // The second opening runs at once and starts again from below the window.
    FViste->Foglio_Mostra(TViewAperta_Enum::vaElencoClienti, FVista);
    EXPECT_TRUE(FVista->isVisible());
    // Read with no event loop in between, so this is the start of the slide: the window's height
    // of 600 plus 1, just below its edge.
    EXPECT_EQ(FVista->y(), 601);
    EXPECT_EQ(FVista->size(), QSize(500, 600));
}

// Two rounds with the same view and the same window, because the first showing and the later ones
// take different paths.
TEST_F(VisteOspitate, ACentredViewIsReusedAndShowsTheCoverEachTime) {
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        bool mostrata = false;
        // The true asks for the cover behind the view; the last part of this test passes false and
        // goes without it.
        FViste->Centrata_Mostra(TViewAperta_Enum::vaNumerazioneFiscaleList, FVista, true, [&] { mostrata = true; });
        EXPECT_EQ(FAperta, TViewAperta_Enum::vaNumerazioneFiscaleList);
        ASSERT_NE(FViste->OpaqueScreen(), nullptr);
        // The cover is already on its way in the first round too, although the view itself is
        // still waiting.
        EXPECT_NE(FViste->OpaqueScreen()->AnimationState(), TClosableAnimationStateEnum::cas_NotVisible);
        // Only the first showing waits 60 ms.
        EXPECT_EQ(mostrata, volta == 2);
        ASSERT_TRUE(AttendiFinche([&] { return mostrata; }));
        // Centred with its own size kept: (500 - 200) / 2 = 150 and (600 - 120) / 2 = 240.
        EXPECT_EQ(FVista->geometry(), QRect(150, 240, 200, 120));
        EXPECT_TRUE(FVista->isVisible());
        FViste->Centrata_Nascondi(FVista, true);
        EXPECT_FALSE(FVista->isVisible());
        EXPECT_EQ(FAperta, TViewAperta_Enum::vaNessuna);
        // The cover fades after the view has gone. Waiting for its end lets the next round start
        // from a hidden cover, so the check above proves a new showing and not a leftover.
        ASSERT_TRUE(AttendiFinche(
            [&] { return FViste->OpaqueScreen()->AnimationState() == TClosableAnimationStateEnum::cas_NotVisible; }));
    }
    // It stays centred when the window changes size.
    FViste->Centrata_Mostra(TViewAperta_Enum::vaNumerazioneFiscaleList, FVista, false);
    FFinestra->resize(700, 600);
    // The new width gives (700 - 200) / 2 = 250. No second call places the view, so the resize
    // alone must move it.
    ASSERT_TRUE(AttendiFinche([&] { return FVista->x() == 250; }));
}

TEST_F(VisteOspitate, AKeptPageCoversTheWindowHidesTheMainViewAndComesBackAtOnce) {
    bool mostrata = false;
    FViste->Mantenuta_Mostra(TViewAperta_Enum::vaEndOfDay, FVista, [&] { mostrata = true; });
    // The main view is hidden and the page noted as open before the page itself has been shown.
    EXPECT_FALSE(FMainViewVisibile);
    EXPECT_EQ(FAperta, TViewAperta_Enum::vaEndOfDay);
    EXPECT_FALSE(mostrata);
    ASSERT_TRUE(AttendiFinche([&] { return mostrata; }));
    EXPECT_EQ(FVista->geometry(), QRect(0, 0, 500, 600));
    FViste->Mantenuta_Nascondi(FVista);
    EXPECT_TRUE(FMainViewVisibile);
    EXPECT_FALSE(FVista->isVisible());
    EXPECT_EQ(FAperta, TViewAperta_Enum::vaNessuna);
    // Hiding a kept page has no slide: both exit calls are in the log on return, right after the
    // two entry calls.
    EXPECT_EQ(*FLog, QStringList({u"V:PrepIn"_s, u"V:InEnd"_s, u"V:PrepOut"_s, u"V:OutEnd"_s}));
    mostrata = false;
    FViste->Mantenuta_Mostra(TViewAperta_Enum::vaEndOfDay, FVista, [&] { mostrata = true; });
    // The callback has run before Mantenuta_Mostra returns, so from the second time on there is no
    // wait at all.
    EXPECT_TRUE(mostrata);
    EXPECT_TRUE(FVista->isVisible());
}

}  // namespace Main_VisteOspitate_Test_detail
