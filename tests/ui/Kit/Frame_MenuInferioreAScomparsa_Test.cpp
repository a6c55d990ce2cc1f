/*
 * Checks a bottom menu at two levels: the frame that lays out rows from a definition, and the
 * controller that shows such a frame over a window and turns its messages into callbacks. The
 * definition has to be filled before the frame is prepared, because preparation fixes the rows and
 * the height. A pressed button sends a message carrying menu id, command id and user data; the
 * controller passes on those whose menu id matches the menu it shows now, then takes the menu
 * away.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Kit/Frame_MenuInferioreAScomparsa_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_BlurBackground_Menu_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_MenuInferioreAScomparsa_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

TEST(BottomMenuFrame, ShowsOnlyTheVisibleCommandsAndSumsTheirHeights) {
    TFrame_MenuInferioreAScomparsa frame;
    TMenuInferioreAScomparsa_Definizione* d = frame.Definizione();
    d->SetTitle(u"Foto"_s);
    d->MenuItem1()->SetDefaultsFor_ScattaFoto();
    d->MenuItem3()->SetDefaultsFor_EliminaFoto();
    frame.Prepara();
    EXPECT_TRUE(frame.Preparato());
    EXPECT_TRUE(frame.SezioneTitolo()->isVisibleTo(&frame));
    EXPECT_EQ(frame.Titolo()->text(), u"Foto"_s);
    EXPECT_TRUE(frame.SezioneComando(1)->isVisibleTo(&frame));
    EXPECT_FALSE(frame.SezioneComando(2)->isVisibleTo(&frame));
    EXPECT_TRUE(frame.SezioneComando(3)->isVisibleTo(&frame));
    EXPECT_EQ(frame.PulsanteComando(1)->text(), u"Scatta foto"_s);
    EXPECT_EQ(TKitControlHelper::Tag(frame.PulsanteComando(3)), 888973);
    EXPECT_EQ(frame.PulsanteAnnulla()->text(), u"Annulla"_s);
    // Title and two commands give 150, the cancel row with its separator adds 50 + 11, and 10
    // remain at the bottom: 221. The empty second command adds nothing.
    EXPECT_EQ(frame.height(), 50 + 50 + 50 + 11 + 50 + 10);

    // A change to the definition after preparation has no effect, since the second call does not
    // rebuild the rows.
    d->MenuItem2()->SetDefaultsFor_Duplica();
    frame.Prepara();  // once only
    EXPECT_FALSE(frame.SezioneComando(2)->isVisibleTo(&frame));
}

TEST(BottomMenuFrame, WithoutTitleOrCancelOnlyTheCommandsCount) {
    TFrame_MenuInferioreAScomparsa frame;
    frame.Definizione()->MenuItem2()->SetDefaultsFor_Duplica();
    // Hiding the cancel command also takes away its separator, so the height loses 61 and one
    // command leaves 50 + 10 = 60.
    frame.Definizione()->MenuItemCancel()->Nascondi();
    frame.Prepara();
    EXPECT_FALSE(frame.SezioneTitolo()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.SezioneAnnulla()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.SezioneSeparatoreAnnulla()->isVisibleTo(&frame));
    EXPECT_EQ(frame.height(), 60);
}

TEST(BottomMenuFrame, PutIntoAParentItLaysItselfOut) {
    QWidget host;
    auto* frame = new TFrame_MenuInferioreAScomparsa;
    frame->Definizione()->MenuItem1()->SetDefaultsFor_Elimina();
    // Setting the parent runs the preparation without an explicit call, so the commands must
    // already be defined at this point. From here on the host owns the frame and deletes it.
    frame->setParent(&host);
    EXPECT_TRUE(frame->Preparato());
    EXPECT_EQ(frame->height(), 50 + 11 + 50 + 10);
}

TEST(BottomMenuFrame, ButtonSendsItsCommandWithTheFrameAsSender) {
    TFrame_MenuInferioreAScomparsa frame;
    frame.Definizione()->SetMenuId(u"MIS_MenuId_77"_s);
    frame.Definizione()->SetUserData_Int(4);
    frame.Definizione()->MenuItem2()->SetDefaultsFor_Duplica();
    frame.Prepara();
    QString menuId;
    int32_t cmd = 0, user = 0;
    const void* sender = nullptr;
    // The lambda holds references to locals and is removed before they go out of scope. That can
    // follow the click directly because the message is delivered inside the click.
    const int32_t sid = TMessageManager::DefaultManager().SubscribeToMessage<TMenuInferioreAScomparsa_Message>(
        [&](const void* a_sender, const TMenuInferioreAScomparsa_Message& m) {
            sender = a_sender;
            menuId = m.MenuId();
            cmd = m.MenuItemId();
            user = m.UserData_Int();
        });
    frame.PulsanteComando(2)->click();
    TMessageManager::DefaultManager().Unsubscribe<TMenuInferioreAScomparsa_Message>(sid);
    EXPECT_EQ(sender, &frame);
    EXPECT_EQ(menuId, u"MIS_MenuId_77"_s);
    EXPECT_EQ(cmd, 888972);
    EXPECT_EQ(user, 4);
}

class BottomMenuControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(360, 560);
        FWindow->setAutoFillBackground(true);
        // The layout hands its labels to the window, which deletes them; the raw label pointer is
        // valid as long as the window lives.
        auto* l = new QVBoxLayout(FWindow.get());
        FInner = new QLabel(u"Risorsa: Ombrellone"_s);
        l->addWidget(FInner);
        l->addWidget(new QLabel(u"Prezzo giornaliero: 12,00 €"_s));
        l->addStretch();
        FWindow->show();
        // Runs for each menu shown and fills its fresh definition. The cancel command is left as
        // it is by default, so it counts in the heights below.
        FController.SetOnCreateMenu([](TMenuInferioreAScomparsa_Definizione* d) {
            d->MenuItem1()->SetDefaultsFor_ScattaFoto();
            d->MenuItem2()->SetDefaultsFor_SelezionaImmagineDaCartellaNelBundle();
            d->MenuItem3()->SetDefaultsFor_EliminaFoto();
        });
        FController.SetOnCmd([this](const TMenuInferioreAScomparsa_Message& m) {
            FCmds.append(m.MenuItemId());
            FCancel = m.IsCancel();
            FUser = m.UserData_Int();
        });
        FController.SetOnShow([this] { ++FShown; });
        FController.SetOnHide([this] { ++FHidden; });
    }
    TFrame_MenuInferioreAScomparsa* Frame() const {
        // Gives null when no menu has been shown or when its content is another kind of widget, so
        // callers check it before going on.
        return FController.BlurMenu() ? qobject_cast<TFrame_MenuInferioreAScomparsa*>(FController.BlurMenu()->Content())
                                      : nullptr;
    }
    // Declared before the controller and therefore destroyed after it, so the window is still
    // there while the controller shuts down.
    std::unique_ptr<QWidget> FWindow;
    QLabel* FInner = nullptr;
    TMenuInferioreAScomparsa_Controller FController;
    QList<int32_t> FCmds;
    bool FCancel = false;
    int32_t FUser = 0;
    int FShown = 0, FHidden = 0;
};

TEST_F(BottomMenuControllerTest, ChosenCommandReachesTheScreenAndTheMenuGoes) {
    // The anchor may be a widget deep inside the window, here a label. The title has 52 characters
    // and is cut to the first 40.
    FController.Mostra(FInner, 9, u"Immagine della risorsa: scegli da dove prenderla ora"_s);
    EXPECT_EQ(FShown, 1);
    EXPECT_TRUE(FController.InAscolto());
    TFrame_MenuInferioreAScomparsa* frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Definizione()->Title(), u"Immagine della risorsa: scegli da dove p"_s);  // 40 characters
    EXPECT_TRUE(FController.MenuIdCorrente().startsWith(u"MIS_MenuId_"_s));
    EXPECT_EQ(frame->Definizione()->MenuId(), FController.MenuIdCorrente());
    // The panel does not have to be docked at the bottom as soon as the menu is shown, so its
    // height is read after this wait.
    ASSERT_TRUE(AttendiFinche(
        [&] { return TKitControlHelper::Allineamento(FController.BlurMenu()->Panel()) == TKitAllineamento::Bottom; }));
    // Four rows of 50 are the title and three commands: 200 + 11 + 50 + 10 = 271.
    EXPECT_EQ(FController.BlurMenu()->Panel()->height(), 50 * 4 + 11 + 50 + 10);
    kit_test::SalvaPng(FWindow.get(), u"bottom_menu"_s);

    // A QPointer turns null when its object is deleted, so it tells a freed frame from one that is
    // merely hidden.
    QPointer<TFrame_MenuInferioreAScomparsa> watch(frame);
    frame->PulsanteComando(1)->click();
    EXPECT_EQ(FCmds, QList<int32_t>{888963});
    EXPECT_FALSE(FCancel);
    EXPECT_EQ(FUser, 9);
    // Listening ends with the choice itself, while the frame is freed later. A further message in
    // between would find no listener.
    EXPECT_FALSE(FController.InAscolto());
    ASSERT_TRUE(AttendiFinche([&] { return watch.isNull(); }));
    EXPECT_EQ(FHidden, 1);
}

TEST_F(BottomMenuControllerTest, TapOnTheBackgroundIsTheCancelCommand) {
    FController.Mostra(FWindow.get(), 3, QString());
    // An empty title hides the whole title section instead of leaving a blank row.
    EXPECT_FALSE(Frame()->SezioneTitolo()->isVisibleTo(Frame()));
    // The point lies near the top left corner, far above the panel. Such a tap arrives as an
    // ordinary command, 999901, with the cancel flag set and the user data intact.
    kit_test::Tap(FController.BlurMenu()->DimmingLayer(), QPoint(20, 20));
    EXPECT_EQ(FCmds, QList<int32_t>{999901});
    EXPECT_TRUE(FCancel);
    EXPECT_EQ(FUser, 3);
    ASSERT_TRUE(AttendiFinche([&] { return FHidden == 1; }));
}

TEST_F(BottomMenuControllerTest, CommandOfAnOlderMenuIsIgnored) {
    FController.Mostra(FWindow.get(), 1, QString());
    const QString first = FController.MenuIdCorrente();
    FController.Mostra(FWindow.get(), 2, QString());
    EXPECT_NE(FController.MenuIdCorrente(), first);
    // The command id is one the menu really offers; what rules the message out is the menu id,
    // since the second call to show replaced the first one.
    const TMenuInferioreAScomparsa_Message old(first, 888963, 1);
    TMessageManager::DefaultManager().SendMessage(nullptr, old);
    EXPECT_TRUE(FCmds.isEmpty());
    EXPECT_TRUE(FController.InAscolto());
}

TEST_F(BottomMenuControllerTest, BeforeFreeDropsTheCallbacksAndStopsListening) {
    FController.Mostra(FWindow.get(), 1, QString());
    // Callbacks are emptied and the panel is gone as soon as this returns, so nothing can call
    // back into an owner that is about to be destroyed. The blur menu object itself can still be
    // queried.
    FController.PrimaDiChiamareFree();
    EXPECT_FALSE(FController.InAscolto());
    EXPECT_FALSE(FController.OnCmd());
    EXPECT_EQ(FController.BlurMenu()->Panel(), nullptr);
}

// The record owns its controller: closing it down must both clear the flag and release the
// pointer.
TEST(BottomMenuLocalData, DeinizializzaFreesTheHeldController) {
    TMenuInferioreAScomparsa_Controller::TDatiLocali_Record r;
    r.Inizializza();
    EXPECT_TRUE(r.FInizializzato);
    r.FMenuInferioreAScomparsaController = std::make_unique<TMenuInferioreAScomparsa_Controller>();
    r.Deinizializza();
    EXPECT_FALSE(r.FInizializzato);
    EXPECT_EQ(r.FMenuInferioreAScomparsaController, nullptr);
}

}  // namespace
