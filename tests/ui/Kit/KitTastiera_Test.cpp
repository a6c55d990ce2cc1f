// The keyboard road of every window: Tab and Shift+Tab through what the mouse can reach in reading
// order, Enter and Space pressing the focused control as a click does, Esc pressing the close or
// cancel of the page or pop-up on top (never while a press is still to run), and the frame that
// shows the focus while the keyboard drives. Keys go to the focused widget, as the keyboard sends
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "KitUiTestSupport.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace KitTastiera_Test_detail {

using kit_test::AttendiFinche;

namespace {

// The key as the keyboard sends it: to the focused widget, or to the window when nothing has the focus.
void Tasto(QWidget* a_finestra, Qt::Key a_k, Qt::KeyboardModifiers a_m = Qt::NoModifier) {
    QWidget* r = QApplication::focusWidget();
    QTest::keyClick(r ? r : a_finestra, a_k, a_m);
}

QPushButton* Pulsante(QWidget* a_p, const QString& a_testo, QRect a_g, const QString& a_nome = {}) {
    auto* b = new QPushButton(a_testo, a_p);
    b->setObjectName(a_nome.isEmpty() ? a_testo : a_nome);
    b->setGeometry(a_g);
    if (a_p->isVisible()) b->show();
    return b;
}

// A page laid over its window's content, raised above it.
QWidget* Pagina(QWidget* a_finestra, QRect a_g) {
    auto* p = new QWidget(a_finestra);
    p->setObjectName(u"pagina"_s);
    p->setAttribute(Qt::WA_StyledBackground, true);
    p->setStyleSheet(u"#pagina { background: white; }"_s);
    p->setGeometry(a_g);
    p->raise();
    if (a_finestra->isVisible()) p->show();
    return p;
}

// Counts the clicks of a button.
struct TConta {
    int N = 0;
    void Collega(QAbstractButton* a_b) {
        QObject::connect(a_b, &QAbstractButton::clicked, a_b, [this] { ++N; });
    }
};

class KitTastieraTest : public ::testing::Test {
protected:
    void SetUp() override {
        FProprietario = std::make_unique<QObject>();
        TKitTastiera::Installa(FProprietario.get());
        ASSERT_TRUE(TKitTastiera::Istanza());
    }
    void TearDown() override {
        AttendiFinche([] { return TButtonClickGuard::PendingSender() == nullptr; });
        FFinestre.clear();
        FProprietario.reset();
    }
    // A window of the given kind, to be filled and then shown.
    template <class W = QWidget>
    W* Finestra(QSize a_s = QSize(600, 400)) {
        auto* w = new W();
        FFinestre.emplace_back(w);
        w->resize(a_s);
        return w;
    }
    // Shown and active, nothing focused in it (Qt gives the first control the focus on show).
    static void Mostra(QWidget* a_w) {
        a_w->show();
        a_w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(a_w));
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    }
    // A window of one button (a_nome, at a_g) whose clicks a_conta counts, on show, the focus
    // brought to the button by Tab.
    void UnPulsanteColFuoco(const QString& a_nome, QRect a_g, TConta& a_conta, QWidget*& a_finestra) {
        a_finestra = Finestra();
        a_conta.Collega(Pulsante(a_finestra, a_nome, a_g));
        Mostra(a_finestra);
        Tasto(a_finestra, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), a_nome);
    }
    // The objects that had the focus after each of n presses of the key.
    QStringList Giro(QWidget* a_finestra, int a_n, Qt::KeyboardModifiers a_m = Qt::NoModifier) {
        QStringList r;
        for (int i = 0; i < a_n; ++i) {
            Tasto(a_finestra, Qt::Key_Tab, a_m);
            QWidget* f = QApplication::focusWidget();
            r << (f ? f->objectName() : u"-"_s);
        }
        return r;
    }

    std::unique_ptr<QObject> FProprietario;
    std::vector<std::unique_ptr<QWidget>> FFinestre;
};

TEST_F(KitTastieraTest, TabWalksTheControlsInReadingOrderAndShiftTabWalksBack) {
    QWidget* w = Finestra();
    // Made out of reading order; B sits a little lower than A but on A's line.
    Pulsante(w, u"C"_s, QRect(300, 100, 80, 30));
    Pulsante(w, u"A"_s, QRect(10, 10, 80, 30));
    Pulsante(w, u"D"_s, QRect(10, 100, 80, 30));
    Pulsante(w, u"B"_s, QRect(300, 16, 80, 30));
    auto* e = new QLineEdit(w);
    e->setObjectName(u"E"_s);
    e->setGeometry(10, 200, 200, 28);
    Pulsante(w, u"nascosto"_s, QRect(10, 250, 80, 30))->hide();
    Pulsante(w, u"spento"_s, QRect(100, 250, 80, 30))->setEnabled(false);
    // A button a click leaves without the focus is still a stop; an edit that takes no focus is not.
    Pulsante(w, u"F"_s, QRect(200, 250, 80, 30))->setFocusPolicy(Qt::NoFocus);
    auto* senzaFuoco = new QLineEdit(w);
    senzaFuoco->setObjectName(u"senzaFuoco"_s);
    senzaFuoco->setGeometry(10, 300, 200, 28);
    senzaFuoco->setFocusPolicy(Qt::NoFocus);
    Mostra(w);

    EXPECT_EQ(Giro(w, 7), (QStringList{u"A"_s, u"B"_s, u"D"_s, u"C"_s, u"E"_s, u"F"_s, u"A"_s}));
    EXPECT_EQ(Giro(w, 3, Qt::ShiftModifier), (QStringList{u"F"_s, u"E"_s, u"C"_s}));
    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"E"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"C"_s);
}

TEST_F(KitTastieraTest, TabNeverStopsAtWhatAPageCoversAndFindsItAgainOnceThePageGoes) {
    QWidget* w = Finestra();
    Pulsante(w, u"sopra"_s, QRect(10, 10, 80, 30));
    Pulsante(w, u"sotto"_s, QRect(10, 300, 80, 30));
    QWidget* p = Pagina(w, QRect(0, 200, 600, 200));
    Pulsante(p, u"dellaPagina"_s, QRect(200, 20, 100, 30));
    Mostra(w);
    EXPECT_EQ(Giro(w, 3), (QStringList{u"sopra"_s, u"dellaPagina"_s, u"sopra"_s}));
    p->hide();
    EXPECT_EQ(Giro(w, 2), (QStringList{u"sotto"_s, u"sopra"_s}));
}

TEST_F(KitTastieraTest, EnterAndSpacePressTheFocusedButtonOnceEach) {
    QWidget* w = nullptr;
    TConta c;
    ASSERT_NO_FATAL_FAILURE(UnPulsanteColFuoco(u"Salva"_s, QRect(10, 10, 80, 30), c, w));
    Tasto(w, Qt::Key_Return);
    EXPECT_EQ(c.N, 1);
    Tasto(w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(c.N, 2);
    Tasto(w, Qt::Key_Space);
    EXPECT_EQ(c.N, 3);
}

TEST_F(KitTastieraTest, EnterOnAFocusedButtonThatAPageNowCoversPressesNothingAndGoesToThePage) {
    QWidget* w = nullptr;
    TConta c;
    ASSERT_NO_FATAL_FAILURE(UnPulsanteColFuoco(u"sotto"_s, QRect(10, 300, 80, 30), c, w));
    QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
    Pulsante(p, u"dellaPagina"_s, QRect(200, 20, 100, 30));
    Tasto(w, Qt::Key_Return);
    Tasto(w, Qt::Key_Space);
    EXPECT_EQ(c.N, 0);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"dellaPagina"_s);
}

// Esc and the window's buttons: which one it presses (empty: none).
struct TCasoEsc {
    const char* Nome;
    std::function<void(QMainWindow*)> Prepara;
    const char* Premuto;
};

class KitTastieraEsc : public KitTastieraTest, public testing::WithParamInterface<TCasoEsc> {};

std::string NomeCaso(const testing::TestParamInfo<TCasoEsc>& a_i) { return a_i.param.Nome; }

const TCasoEsc kCasiEsc[] = {
    {"ThePagesCloseOverTheWindowsContent",
     [](QMainWindow* w) {
         Pulsante(w->centralWidget(), u"Esci"_s, QRect(10, 10, 80, 30), u"contenutoEsci"_s);
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         Pulsante(p, u"Salva"_s, QRect(10, 10, 80, 30));
         Pulsante(p, u"‹ Chiudi"_s, QRect(500, 10, 80, 30), u"paginaChiudi"_s);
     },
     "paginaChiudi"},
    {"TheWindowsOwnContentIsNeverClosed",
     [](QMainWindow* w) { Pulsante(w->centralWidget(), u"Esci"_s, QRect(10, 10, 80, 30), u"contenutoEsci"_s); }, ""},
    {"APopUpOverThePageClosesFirst",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         auto* contenuto = new QWidget(p);
         contenuto->setGeometry(0, 0, 600, 400);
         Pulsante(contenuto, u"Chiudi"_s, QRect(500, 10, 80, 30), u"paginaChiudi"_s);
         auto* popup = new QWidget(p);
         popup->setGeometry(100, 100, 300, 200);
         popup->setAutoFillBackground(true);
         Pulsante(popup, u"Annulla"_s, QRect(10, 150, 80, 30), u"popupAnnulla"_s);
     },
     "popupAnnulla"},
    {"ACancelBeforeABackThatSaves",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         auto* tb = new TKitToolbar(p);
         tb->setGeometry(0, 0, 600, 44);
         QToolButton* indietro = nullptr;
         QToolButton* annulla = nullptr;
         tb->CreaPulsantiIndietroAnnulla(indietro, annulla, u"sbtnTuttoAnnullato"_s);
         indietro->setText(u"Indietro"_s);
         annulla->setText(u"Lascia"_s);
     },
     "sbtnTuttoAnnullato"},
    {"ACloseKnownByItsNameAlone",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         auto* b = new QToolButton(p);
         b->setObjectName(u"btnEsci_Landscape_Tablet"_s);
         b->setGeometry(10, 10, 44, 44);
     },
     "btnEsci_Landscape_Tablet"},
    {"AButtonThatOnlyStartsWithACancelWordIsNoClose",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         Pulsante(p, u"Annulla prenotazione"_s, QRect(10, 10, 160, 30), u"btnAnnullaPrenotazione_Conferma"_s);
         Pulsante(p, u"Chiudi giornata"_s, QRect(10, 60, 160, 30), u"sbtnChiudiGiornata"_s);
     },
     ""},
    {"APopUpInsideThePageClosesBeforeThePagesSurerCancel",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         Pulsante(p, u"Annulla"_s, QRect(10, 10, 80, 30), u"paginaAnnulla"_s);
         auto* contenuto = new QWidget(p);
         contenuto->setGeometry(0, 60, 600, 340);
         auto* popup = new QWidget(p);
         popup->setGeometry(150, 100, 300, 200);
         popup->setAutoFillBackground(true);
         Pulsante(popup, u"Chiudi"_s, QRect(10, 150, 80, 30), u"popupChiudi"_s);
     },
     "popupChiudi"},
    {"ADisabledCloseIsNotPressed",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         Pulsante(p, u"Chiudi"_s, QRect(10, 10, 80, 30))->setEnabled(false);
     },
     ""},
    {"ACloseUnderTheWaitingCoverIsNotPressed",
     [](QMainWindow* w) {
         QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
         Pulsante(p, u"Chiudi"_s, QRect(10, 10, 80, 30));
         auto* copertura = new QWidget(w);
         copertura->setGeometry(0, 0, 600, 400);
         copertura->raise();
     },
     ""},
};

TEST_P(KitTastieraEsc, EscPressesTheCloseOfThePageOnTop) {
    auto* w = Finestra<QMainWindow>();
    auto* centrale = new QWidget(w);
    w->setCentralWidget(centrale);
    GetParam().Prepara(w);
    Mostra(w);
    QStringList premuti;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, b, [&premuti, b] { premuti << b->objectName(); });
    const QString atteso = QString::fromLatin1(GetParam().Premuto);
    QWidget* scelto = TKitTastiera::PulsanteChiusura(w);
    EXPECT_EQ(scelto ? scelto->objectName() : QString(), atteso);
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(premuti, atteso.isEmpty() ? QStringList() : QStringList{atteso});
}

INSTANTIATE_TEST_SUITE_P(Casi, KitTastieraEsc, testing::ValuesIn(kCasiEsc), NomeCaso);

TEST_F(KitTastieraTest, EscIsDroppedWhileAPressIsStillToRun) {
    QWidget* w = Finestra();
    QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
    QPushButton* salva = Pulsante(p, u"Salva"_s, QRect(10, 10, 80, 30));
    QPushButton* chiudi = Pulsante(p, u"Chiudi"_s, QRect(500, 10, 80, 30));
    int salvataggi = 0, chiusure = 0;
    QObject::connect(salva, &QPushButton::clicked, salva, [&] { ButtonClick(salva, [&] { ++salvataggi; }, 200); });
    QObject::connect(chiudi, &QPushButton::clicked, chiudi, [&] { ++chiusure; });
    Mostra(w);
    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), salva);
    Tasto(w, Qt::Key_Return);
    ASSERT_TRUE(TButtonClickGuard::PendingSender());
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(chiusure, 0) << "Esc closed the page while its save was still to run";
    ASSERT_TRUE(AttendiFinche([&] { return salvataggi == 1; }));
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(chiusure, 1);
}

TEST_F(KitTastieraTest, EscOnTheSaveAndCancelBarIsDroppedWhileItsSaveRuns) {
    QWidget* w = Finestra();
    auto* barra = new TFrame_Toolbar_BackSave(w);
    barra->setGeometry(0, 0, 600, 50);
    Mostra(w);
    QList<TToolbar_BackSave_ButtonEnum> premuti;
    // The save runs on and re-arms the bar only when done: never in this test.
    barra->OnButtonClick = [&](TToolbar_BackSave_ButtonEnum a_b) { premuti << a_b; };
    QTest::mouseClick(barra->SbtnSalvaEChiudi(), Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([&] { return !premuti.isEmpty(); }));
    // The bar reports a press at once: a cancel it took would be in by now.
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(premuti, QList<TToolbar_BackSave_ButtonEnum>{TToolbar_BackSave_ButtonEnum::tbSalva});
    // Re-armed, Esc cancels as the left button does.
    barra->RipristinaPulsanti();
    Tasto(w, Qt::Key_Escape);
    ASSERT_TRUE(AttendiFinche([&] { return premuti.size() == 2; }));
    EXPECT_EQ(premuti.last(), TToolbar_BackSave_ButtonEnum::tbAnnulla);
}

// A window that closes a floating panel of its own with Esc.
class TFinestraConPannello : public QWidget {
public:
    QWidget* Pannello = nullptr;

protected:
    void keyPressEvent(QKeyEvent* a_e) override {
        if (a_e->key() == Qt::Key_Escape && Pannello && Pannello->isVisible()) {
            Pannello->hide();
            a_e->accept();
            return;
        }
        QWidget::keyPressEvent(a_e);
    }
};

TEST_F(KitTastieraTest, TheWindowsOwnEscComesBeforeThePagesClose) {
    auto* w = Finestra<TFinestraConPannello>();
    TConta c;
    c.Collega(Pulsante(w, u"Esci"_s, QRect(500, 10, 80, 30)));
    w->Pannello = new QWidget(w);
    w->Pannello->setGeometry(100, 100, 100, 100);
    Mostra(w);
    Tasto(w, Qt::Key_Escape);
    EXPECT_FALSE(w->Pannello->isVisible());
    EXPECT_EQ(c.N, 0);
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(c.N, 1);
}

// A dialog whose own rejection closes nothing: only its cancel button does.
class TDialogoSoloAnnulla : public QDialog {
public:
    void reject() override {}
};

TEST_F(KitTastieraTest, ADialogsCancelButtonTakesEscBeforeItsOwnRejection) {
    auto* d = Finestra<TDialogoSoloAnnulla>(QSize(300, 200));
    auto* l = new QVBoxLayout(d);
    auto* e = new QLineEdit(d);
    auto* annulla = new QPushButton(u"Annulla"_s, d);
    l->addWidget(e);
    l->addWidget(annulla);
    TConta c;
    c.Collega(annulla);
    Mostra(d);
    e->setFocus();
    Tasto(d, Qt::Key_Escape);
    EXPECT_EQ(c.N, 1);
}

TEST_F(KitTastieraTest, TheSideMenusRowsAreStopsOfTheirOwnAndEnterChoosesTheRow) {
    QWidget* w = Finestra(QSize(400, 600));
    auto* l = new QVBoxLayout(w);
    auto* prima = new QPushButton(u"prima"_s, w);
    prima->setObjectName(u"prima"_s);
    auto* menu = new TFrame_Main_MenuLaterale(w);
    l->addWidget(prima);
    l->addWidget(menu, 1);
    TQBX_ListView* lv = menu->ListView();
    const struct {
        int32_t Id;
        const char16_t* Testo;
    } righe[] = {{0, u"Principale"}, {7, u"Arrivi"}, {11, u"Convenzioni"}, {0, u"Altro"}, {66, u"Calvexa TV"}};
    for (const auto& r : righe) {
        TQBX_ListViewItem* i = lv->Items()->Add();
        i->SetText(QString::fromUtf16(r.Testo));
        if (r.Id == 0)
            i->SetPurpose(TQBX_ListItemPurpose::Header);
        else
            i->SetTag(r.Id);
    }
    Mostra(w);
    QList<int32_t> inviati;
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
        [&](const void*, const TMessageFromMainMenu& m) { inviati << m.MenuItemId(); });
    const auto dove = [&] {
        QWidget* f = QApplication::focusWidget();
        return f == lv ? u"riga "_s + QString::number(lv->currentIndex().row()) : f ? f->objectName() : u"-"_s;
    };
    QStringList giro;
    for (int i = 0; i < 5; ++i) {
        Tasto(w, Qt::Key_Tab);
        giro << dove();
    }
    EXPECT_EQ(giro, (QStringList{u"prima"_s, u"riga 1"_s, u"riga 2"_s, u"riga 4"_s, u"prima"_s}));
    Tasto(w, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dove(), u"riga 4"_s);
    Tasto(w, Qt::Key_Tab, Qt::ShiftModifier);
    Tasto(w, Qt::Key_Return);
    ASSERT_TRUE(AttendiFinche([&] { return !inviati.isEmpty(); }));
    EXPECT_EQ(inviati, QList<int32_t>{11});
    Tasto(w, Qt::Key_Space);
    ASSERT_TRUE(AttendiFinche([&] { return inviati.size() == 2; }));
    EXPECT_EQ(inviati.last(), 11);
    TMessageManager::DefaultManager().Unsubscribe<TMessageFromMainMenu>(sub);
}

// A tile of the wrap list, writing down what the list tells it.
class TTile : public QWidget, public IScrollableItem_ItemView {
public:
    explicit TTile(QStringList* a_log) : FLog(a_log) { resize(134, 104); }
    void MessageFromScrollBox(TListItemMessageEnum a_msg) override {
        if (a_msg == TListItemMessageEnum::lim_Click) *FLog << u"click "_s + QString::number(FId);
    }
    void SetViewModelObj(TObject* a_vm) override {
        auto* vm = dynamic_cast<TCalvexa_Risorsa_WrapList_Item_ViewModel*>(a_vm);
        FId = vm ? vm->ViewModelId() : 0;
    }
    int32_t GetViewModelId() override { return FId; }
    int32_t FId = 0;

private:
    QStringList* FLog;
};

TEST_F(KitTastieraTest, ATileAndTheBigButtonTakeTheFocusAndEnterPressesThemAsAClick) {
    QWidget* w = Finestra(QSize(400, 500));
    auto* grande = new TKitRettangoloArrotondato(w);
    grande->setObjectName(u"grande"_s);
    grande->setGeometry(10, 10, 280, 100);
    TMainView_PulsanteGrandeController controller(grande, -1, u"prova"_s);
    int grandi = 0;
    controller.OnClick = [&] { ++grandi; };

    auto* lista = new TFrame_Restaurant_VList(w);
    lista->setGeometry(0, 130, 400, 150);
    QStringList log;
    QList<int32_t> cliccati;
    lista->OnItemClick = [&](int32_t a_id) { cliccati << a_id; };
    std::vector<std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel>> vm;
    lista->BeginAdd();
    for (int i = 0; i < 6; ++i) {
        vm.push_back(std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>());
        auto* t = new TTile(&log);
        t->setObjectName(u"tile"_s + QString::number(i));
        t->SetViewModelObj(vm.back().get());
        lista->Add2(t, vm.back()->ViewModelId());
    }
    Mostra(w);
    lista->EndAdd();

    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grande);
    Tasto(w, Qt::Key_Return);
    EXPECT_EQ(grandi, 1);
    Tasto(w, Qt::Key_Space);
    EXPECT_EQ(grandi, 2);
    controller.SetEnabled(false);
    // Every tile in reading order, the ones scrolled out of the box included; the box follows.
    QStringList giro = Giro(w, 6);
    EXPECT_EQ(giro, (QStringList{u"tile0"_s, u"tile1"_s, u"tile2"_s, u"tile3"_s, u"tile4"_s, u"tile5"_s}));
    QWidget* ultima = lista->ItemView(vm.back()->ViewModelId());
    EXPECT_TRUE(lista->ScrollBox()->viewport()->rect().intersects(
        QRect(ultima->mapTo(lista->ScrollBox()->viewport(), QPoint(0, 0)), ultima->size())))
        << "the focused tile is out of sight";
    Tasto(w, Qt::Key_Return);
    EXPECT_EQ(cliccati, QList<int32_t>{vm.back()->ViewModelId()});
    EXPECT_EQ(log, QStringList{u"click "_s + QString::number(vm.back()->ViewModelId())});
    EXPECT_EQ(grandi, 2);
    // Filled again, the list gives the focus back to the tile at the same place.
    lista->BeginAdd();
    for (const auto& v : vm) ASSERT_TRUE(lista->SetAvailableItem(134, 104, v.get()));
    lista->EndAdd();
    EXPECT_EQ(QApplication::focusWidget(), ultima) << "a refill took the keyboard's place";
}

TEST_F(KitTastieraTest, TheFocusFrameShowsWhileTheKeyboardDrivesAndGoesWithTheMouse) {
    QWidget* w = Finestra(QSize(300, 160));
    w->setStyleSheet(u"background: white;"_s);
    QPushButton* a = Pulsante(w, u"Primo"_s, QRect(40, 40, 100, 32));
    QPushButton* b = Pulsante(w, u"Secondo"_s, QRect(160, 40, 100, 32));
    Mostra(w);
    a->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(TKitTastiera::Istanza()->CorniceVisibile()) << "a frame before any key";
    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    ASSERT_TRUE(TKitTastiera::Istanza()->CorniceVisibile());
    QWidget* c = TKitTastiera::Istanza()->Cornice();
    EXPECT_EQ(c->window(), w);
    EXPECT_TRUE(c->geometry().contains(b->geometry())) << "the frame lies around the focused button";
    EXPECT_FALSE(c->geometry().intersects(a->geometry()));
    // The frame's line is drawn in its colour just outside the button, and the mouse passes through it.
    const QImage img = w->grab().toImage();
    kit_test::SalvaPng(w, u"kit_tastiera_cornice"_s);
    const QPoint sopra(b->geometry().center().x(), b->geometry().top() - TKitStyle::kFuoco_Distanza - 1);
    EXPECT_EQ(img.pixelColor(sopra * img.devicePixelRatio()).rgb() & 0xFFFFFF, TKitStyle::kFuoco_Colore & 0xFFFFFF);
    EXPECT_EQ(QApplication::widgetAt(w->mapToGlobal(sopra)), w);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_FALSE(TKitTastiera::Istanza()->CorniceVisibile()) << "the frame stays once the mouse drives";
}

// A side bar beside the content, registered as a layer: Esc closes it as its own close does, and
// only once it is gone the window's close.
TEST_F(KitTastieraTest, ARegisteredLayerClosesBeforeTheWindowsClose) {
    QWidget* w = Finestra(QSize(600, 400));
    auto* l = new QHBoxLayout(w);
    auto* barra = new QWidget(w);
    barra->setFixedWidth(200);
    auto* contenuto = new QWidget(w);
    l->addWidget(barra);
    l->addWidget(contenuto, 1);
    new QLineEdit(barra);
    TConta esci;
    esci.Collega(Pulsante(contenuto, u"Esci"_s, QRect(10, 10, 80, 30)));
    int chiusure = 0;
    TKitTastiera::Strato(barra, [&] {
        ++chiusure;
        barra->hide();
    });
    Mostra(w);
    EXPECT_EQ(TKitTastiera::PulsanteChiusura(w), barra);
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(esci.N, 0) << "Esc closed the window under its side bar";
    Tasto(w, Qt::Key_Escape);
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(esci.N, 1);
}

// The door of a page (a guarded button, which leaves the focus as it presses) and the page over
// the window: however the page closes (Esc, its save by Enter, its close by the mouse), the focus
// is back on the door, framed while the keyboard drives, and the next Tab goes on from there.
TEST_F(KitTastieraTest, WhenAPageClosesTheFocusIsBackOnTheControlThatOpenedIt) {
    QWidget* w = Finestra();
    Pulsante(w, u"prima"_s, QRect(10, 10, 80, 30));
    QPushButton* porta = Pulsante(w, u"porta"_s, QRect(10, 60, 80, 30));
    Pulsante(w, u"dopo"_s, QRect(10, 110, 80, 30));
    QWidget* p = Pagina(w, QRect(0, 0, 600, 400));
    QPushButton* salva = Pulsante(p, u"Salva"_s, QRect(10, 10, 80, 30));
    QPushButton* chiudi = Pulsante(p, u"Chiudi"_s, QRect(500, 10, 80, 30));
    p->hide();
    QObject::connect(porta, &QPushButton::clicked, porta, [&] {
        ButtonClick(porta, [&] {
            p->raise();
            p->show();
        });
    });
    for (QPushButton* b : {salva, chiudi})
        QObject::connect(b, &QPushButton::clicked, b, [p] { p->hide(); });
    Mostra(w);
    TKitTastiera* t = TKitTastiera::Istanza();
    const auto apri = [&] {
        Tasto(w, Qt::Key_Tab);
        Tasto(w, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), porta);
        Tasto(w, Qt::Key_Return);
        ASSERT_TRUE(AttendiFinche([&] { return p->isVisible() && !TButtonClickGuard::PendingSender(); }));
    };
    const auto sullaPorta = [&] {
        return AttendiFinche([&] {
            return QApplication::focusWidget() == porta && t->CorniceVisibile() && t->Cornice()->geometry().contains(porta->geometry());
        });
    };
    // Esc on the page.
    ASSERT_NO_FATAL_FAILURE(apri());
    Tasto(w, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), salva);
    Tasto(w, Qt::Key_Escape);
    ASSERT_TRUE(AttendiFinche([&] { return !p->isVisible(); }));
    EXPECT_TRUE(sullaPorta()) << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    Tasto(w, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"dopo"_s);
    // Its save pressed by Enter, on the page opened a second time.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    ASSERT_NO_FATAL_FAILURE(apri());
    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), salva);
    Tasto(w, Qt::Key_Return);
    ASSERT_TRUE(AttendiFinche([&] { return !p->isVisible(); }));
    EXPECT_TRUE(sullaPorta());
    // By the mouse: the focus is back on the door, with no frame.
    QTest::mouseClick(porta, Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([&] { return p->isVisible() && !TButtonClickGuard::PendingSender(); }));
    QTest::mouseClick(chiudi, Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([&] { return !p->isVisible(); }));
    EXPECT_TRUE(AttendiFinche([&] { return QApplication::focusWidget() == porta; }));
    EXPECT_FALSE(t->CorniceVisibile());
}

// The focus under a cover that comes and goes by itself (a wait, a fading page): the frame goes
// with the cover and is back on the focus once the cover has gone, with no key pressed.
TEST_F(KitTastieraTest, TheFrameIsBackOnTheFocusOnceWhatCoveredItGoes) {
    QWidget* w = nullptr;
    TConta c;
    ASSERT_NO_FATAL_FAILURE(UnPulsanteColFuoco(u"Salva"_s, QRect(10, 10, 80, 30), c, w));
    TKitTastiera* t = TKitTastiera::Istanza();
    ASSERT_TRUE(t->CorniceVisibile());
    auto* copertura = new QWidget(w);
    copertura->setGeometry(w->rect());
    copertura->show();
    copertura->raise();
    EXPECT_TRUE(AttendiFinche([&] { return !t->CorniceVisibile(); })) << "a frame around a covered control";
    copertura->hide();
    EXPECT_TRUE(AttendiFinche([&] { return t->CorniceVisibile(); })) << "no frame once the cover has gone";
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"Salva"_s);
    Tasto(w, Qt::Key_Return);
    EXPECT_EQ(c.N, 1);
}

// A window shown with no parent over another window of ours (as a service shows one) goes back to
// that window, not to the main window, and the focus to the control that opened it.
TEST_F(KitTastieraTest, AWindowWithNoParentGoesBackToTheWindowItShowedOverAndToItsDoor) {
    auto* principale = Finestra<QMainWindow>();
    principale->setCentralWidget(new QWidget(principale));
    Mostra(principale);
    QWidget* w = Finestra();
    w->move(40, 40);
    QPushButton* porta = Pulsante(w, u"apri"_s, QRect(10, 10, 80, 30));
    Pulsante(w, u"altro"_s, QRect(10, 60, 80, 30));
    auto* d = Finestra<QDialog>(QSize(300, 200));
    QPushButton* annulla = Pulsante(d, u"Annulla"_s, QRect(10, 150, 80, 30));
    QObject::connect(porta, &QPushButton::clicked, porta, [d] { d->show(); });
    QObject::connect(annulla, &QPushButton::clicked, d, &QDialog::reject);
    Mostra(w);
    Tasto(w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), porta);
    Tasto(w, Qt::Key_Return);
    ASSERT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == d; }));
    d->activateWindow();
    annulla->setFocus();
    Tasto(d, Qt::Key_Escape);
    ASSERT_TRUE(AttendiFinche([&] { return !d->isVisible(); }));
    EXPECT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == w; }))
        << "the active window is " << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
    EXPECT_TRUE(AttendiFinche([&] { return QApplication::focusWidget() == porta; }));
    EXPECT_EQ(TKitTastiera::FinestraInUso(), w);
}

}  // namespace

}  // namespace KitTastiera_Test_detail
