// The beach selector of the beach window's side menu: every beach of the project has its whole
// tile in centred lines, whatever the width the selector gets after it was filled, and each
// tile, pressed as the operator presses it, opens its beach in the window, fitted. By the
// keyboard alone each tile is one stop in reading order that Enter or Space opens, and so is
// every control of the side menu a tap reaches. Pictures of the side menu go to
// CALVEXA_SCREENSHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <memory>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"
#include "StradaBanco_TestSupport.h"
#include "TestSupport.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaSpiaggia_Test_detail {

using namespace strada_banco_test;

namespace {

// A beach drawn with the grid editor: a row of a_posti umbrellas, with a code or without.
std::unique_ptr<TSpiaggia> Spiaggia(const QString& a_nome, const QString& a_codice, int a_posti) {
    return topologia_test::SpiaggiaInFila(topologia_test::Spiaggia(u"{SP-"_s + a_nome.toUpper() + u'}', a_codice, a_nome),
                                          topologia_test::Settore(u"{SET-"_s + a_nome.toUpper() + u'}', a_nome.left(1)),
                                          a_nome.toUpper(), a_posti);
}

// A project of the first a_quante of five beaches (names in the order the selector shows them).
std::shared_ptr<TTopologia> Progetto(int a_quante) {
    auto t = std::make_shared<TTopologia>();
    const std::pair<QString, QString> spiagge[] = {
        {u"Alba"_s, u"A"_s}, {u"Baia"_s, QString()}, {u"Corallo"_s, u"C"_s}, {u"Delfino"_s, u"D"_s}, {u"Est"_s, QString()}};
    for (int i = 0; i < a_quante; ++i) EXPECT_TRUE(t->Spiagge()->Add(Spiaggia(spiagge[i].first, spiagge[i].second, 3 + i)));
    return t;
}

// Whether the tile shows whole: nothing of it cut by the side menu, its scroll area or its list.
bool Intera(const QWidget* a_tile) { return a_tile->isVisible() && a_tile->visibleRegion() == QRegion(a_tile->rect()); }

TFrame_SelezionaSpiaggia_Item* Tile(const TFrame_SelezionaSpiaggia* a_sel, const QString& a_id) {
    for (const auto& t : a_sel->Tiles())
        if (t->SpiaggiaId() == a_id) return t.get();
    return nullptr;
}

}  // namespace

// Five beaches in the designed 452 wide selector: three on the first line, two on the second,
// each line centred, 20 between tiles and lines; narrowed after filling, as the side menu's
// layout narrows it, the tiles go two to a line and the selector grows to hold them all.
TEST(SelezionaSpiaggia, FiveBeachesWrapOntoCentredLinesAndTheHeightFollowsTheWidth) {
    calvexa_test::EnsureApp();
    const std::shared_ptr<TTopologia> t = Progetto(5);
    TFrame_SelezionaSpiaggia sel;
    sel.resize(452, 172);
    sel.show();
    sel.Aggiorna(t.get(), u"{SP-CORALLO}"_s);
    ASSERT_EQ(sel.Tiles().size(), 5u);
    std::map<int, std::vector<QRect>> righe;
    for (const auto& tile : sel.Tiles()) {
        EXPECT_EQ(tile->size(), QSize(100, 100));
        righe[tile->y()].push_back(tile->geometry());
        EXPECT_EQ(tile->Selezionata(), tile->SpiaggiaId() == u"{SP-CORALLO}"_s);
    }
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe.begin()->second.size(), 3u);
    EXPECT_EQ(righe.rbegin()->first - righe.begin()->first, 120);
    EXPECT_EQ(righe.rbegin()->second.size(), 2u);
    for (const auto& [y, riga] : righe) {
        EXPECT_EQ(riga.front().left(), 452 - 1 - riga.back().right()) << "line at " << y << " is not centred";
        for (size_t i = 1; i < riga.size(); ++i) EXPECT_EQ(riga[i].left() - riga[i - 1].right() - 1, 20);
    }
    EXPECT_EQ(sel.GetElencoHeight(), 220 + 40);
    EXPECT_EQ(sel.height(), sel.GetElencoHeight());

    int altezzaSegnalata = -1;
    sel.OnElencoHeightChanged = [&](int32_t a_h) { altezzaSegnalata = a_h; };
    sel.resize(296, sel.height());
    int fondo = 0;
    for (const auto& tile : sel.Tiles()) {
        EXPECT_LE(tile->geometry().right(), 295);
        fondo = std::max(fondo, tile->geometry().bottom() + 1);
    }
    EXPECT_EQ(fondo, 340);  // three lines of two, two, one
    EXPECT_EQ(sel.GetElencoHeight(), 340 + 40);
    EXPECT_EQ(sel.height(), sel.GetElencoHeight());
    EXPECT_EQ(altezzaSegnalata, sel.GetElencoHeight());
}

// The beach window over a project of a_quante beaches, on a July morning.
class FinestraConLeSpiagge : public testing::Test {
protected:
    void Prepara(int a_quante) {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(DateTimeCore::EncodeDate(2024, 7, 10)));
        TStagioniApplicazione::SetAccessor(nullptr);
        TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
        FDip.Topologia = Progetto(a_quante);
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& a_t) { FMessaggi << a_t; };
    }
    void TearDown() override {
        FForm.reset();
        TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
        TStagioniApplicazione::SetAccessor([] { return TCalvexa::Instance().Dati()->Stagioni; });
    }

    booking_db_test::TBookingDbFixture FDb;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

class SelezionaSpiaggiaNellaFinestra : public FinestraConLeSpiagge, public testing::WithParamInterface<std::tuple<int, QSize>> {
protected:
    void SetUp() override { Prepara(std::get<0>(GetParam())); }
};

// Each beach's tile, brought into view with the wheel where the menu scrolls, shows whole, and a
// click on it shows that beach in the window (its name in the title), fitted as "Tutto" fits it;
// the tile of the beach on show is the highlighted one.
TEST_P(SelezionaSpiaggiaNellaFinestra, EveryBeachHasItsWholeTileAndEachOpensItsBeachFitted) {
    const auto [quante, dimensione] = GetParam();
    FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
    TForm_StatoSpiaggia* w = FForm.get();
    w->resize(dimensione);
    w->show();
    w->PreparaPerAnimazioneDiIngresso({});
    ASSERT_TRUE(Finche([&] { return w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso(); }));
    QToolButton* apri = Visibile<QToolButton>(w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
    ASSERT_TRUE(Premi(apri));
    TStatoSpiaggia_MenuLaterale& menu = w->MenuLateraleSinistro();
    ASSERT_TRUE(Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); }));
    TFrame_StatoSpiaggia_MenuLaterale* frame = menu.MenuLateraleFrame();
    TFrame_SelezionaSpiaggia* sel = frame->SelezionaSpiaggia();
    ASSERT_EQ(sel->Tiles().size(), size_t(quante));
    Foto(frame, QStringLiteral("beach_selector_%1_beaches_%2x%3").arg(quante).arg(dimensione.width()).arg(dimensione.height()));
    QStringList ids;
    for (const auto& t : sel->Tiles()) ids << t->SpiaggiaId();

    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        TFrame_SelezionaSpiaggia_Item* tile = Tile(sel, id);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(ScorriFinoAlControllo(tile));
        EXPECT_TRUE(Intera(tile)) << "shown " << tile->visibleRegion().boundingRect().height() << " of "
                                  << tile->height() << " px high";
        EXPECT_TRUE(tile->Rectangle1->isVisible());
        const QString nome = tile->txtTitolo->text();
        const int32_t disegni = w->DisegniCount();
        ASSERT_TRUE(Premi(tile->Rectangle1));
        ASSERT_TRUE(Finche([&] {
            return w->SpiaggiaId() == id && w->DisegniCount() > disegni && !w->Lettura().LetturaInCorso() && Fermo();
        })) << "the window stays on " << w->SpiaggiaId().toStdString();
        EXPECT_TRUE(w->windowTitle().contains(nome)) << w->windowTitle().toStdString();
        // The tiles may be made again: the one of the beach on show is highlighted.
        ASSERT_TRUE(Finche([&] {
            const TFrame_SelezionaSpiaggia_Item* t = Tile(sel, id);
            return t && t->Selezionata();
        }));
        for (const auto& t : sel->Tiles()) EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == id);
        const float aperto = w->Zoom();
        QLabel* tutto = Visibile<QLabel>(w, [](QLabel* l) { return l->text() == u"Tutto"_s; });
        ASSERT_TRUE(Premi(tutto));
        EXPECT_FLOAT_EQ(aperto, w->Zoom()) << "opened at another zoom than \"Tutto\" gives";
    }
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TreECinqueSpiagge, SelezionaSpiaggiaNellaFinestra,
                         testing::Combine(testing::Values(3, 5), testing::Values(QSize(1600, 1000), QSize(1280, 800))),
                         [](const testing::TestParamInfo<std::tuple<int, QSize>>& a_i) {
                             return std::to_string(std::get<0>(a_i.param)) + "_beaches_" +
                                    std::to_string(std::get<1>(a_i.param).width()) + "x" +
                                    std::to_string(std::get<1>(a_i.param).height());
                         });


// The same window by the keyboard alone: the keyboard's road of the desk on, the window active.
class SelezionaSpiaggiaDaTastiera : public FinestraConLeSpiagge {
protected:
    void SetUp() override {
        Prepara(3);
        FProprietario = std::make_unique<QObject>();
        TKitTastiera::Installa(FProprietario.get());
    }
    void TearDown() override {
        FinestraConLeSpiagge::TearDown();
        FProprietario.reset();
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        TForm_StatoSpiaggia* w = FForm.get();
        w->resize(1280, 800);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(Finche([&] { return w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso() && Fermo(); }));
        return w;
    }
    // A key as the keyboard gives it: to the control with the focus (the window when none has it).
    static void Tasto(Qt::Key a_k, Qt::KeyboardModifiers a_m = Qt::NoModifier) {
        QCoreApplication::processEvents();
        QWidget* r = QApplication::focusWidget();
        if (!r) r = QApplication::activeWindow();
        if (r) QTest::keyClick(r, a_k, a_m);
    }
    // Tab (or Shift+Tab) pressed until the focus is on a_w, at most once round the window's stops.
    static bool TabFino(QWidget* a_w, bool a_avanti = true) {
        const QPointer<QWidget> meta(a_w);
        std::string strada;
        const int giro = int(TKitTastiera::Fermate(a_w->window()).size()) + 1;
        for (int i = 0; i < giro && meta; ++i) {
            if (QApplication::focusWidget() == meta) return true;
            Tasto(Qt::Key_Tab, a_avanti ? Qt::NoModifier : Qt::ShiftModifier);
            strada += (strada.empty() ? "" : " > ") + NomeDelWidget(QApplication::focusWidget());
        }
        if (meta && QApplication::focusWidget() == meta) return true;
        ADD_FAILURE() << "Tab never reaches " << (meta ? NomeDelWidget(meta) : std::string("a control freed meanwhile")) << ": "
                      << strada;
        return false;
    }
    // The focus frame stands around the whole of a_w.
    static bool Incorniciato(const QWidget* a_w) {
        const TKitTastiera* t = TKitTastiera::Istanza();
        if (!t || !t->CorniceVisibile() || t->Cornice()->window() != a_w->window()) return false;
        const QRect r(a_w->mapTo(a_w->window(), QPoint(0, 0)), a_w->size());
        return t->Cornice()->geometry().contains(r);
    }
    // The side menu opened from its button in the top bar, by Tab and Enter.
    TFrame_StatoSpiaggia_MenuLaterale* ApriIlMenu(TForm_StatoSpiaggia* a_w) {
        QToolButton* apri = Visibile<QToolButton>(a_w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
        if (!apri || !TabFino(apri)) return nullptr;
        EXPECT_TRUE(Finche([&] { return Incorniciato(apri); }));
        Tasto(Qt::Key_Return);
        TStatoSpiaggia_MenuLaterale& menu = a_w->MenuLateraleSinistro();
        if (!Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); })) return nullptr;
        return menu.MenuLateraleFrame();
    }
    std::unique_ptr<QObject> FProprietario;
};

// Each beach tile is one stop: Tab walks them line by line, left to right, each framed whole with
// its name; Enter, Space and the keypad's Enter on a tile open its beach as a tap does, and the
// focus stays framed on that tile. The menu closed by Esc and opened again walks the same way.
TEST_F(SelezionaSpiaggiaDaTastiera, EachTileIsOneStopInReadingOrderAndItsKeysOpenItsBeach) {
    TForm_StatoSpiaggia* w = Apri();
    struct TPremuta {
        int Tile;
        Qt::Key Tasto;
        Qt::KeyboardModifiers Modificatori;
    };
    const std::vector<std::vector<TPremuta>> aperture = {
        {{1, Qt::Key_Return, Qt::NoModifier}, {2, Qt::Key_Space, Qt::NoModifier}, {0, Qt::Key_Enter, Qt::KeypadModifier}},
        {{2, Qt::Key_Return, Qt::NoModifier}},
    };
    for (size_t a = 0; a < aperture.size(); ++a) {
        SCOPED_TRACE("opening " + std::to_string(a + 1));
        TFrame_StatoSpiaggia_MenuLaterale* frame = ApriIlMenu(w);
        ASSERT_TRUE(frame);
        TFrame_SelezionaSpiaggia* sel = frame->SelezionaSpiaggia();
        ASSERT_EQ(sel->Tiles().size(), 3u);
        std::vector<QWidget*> tiles;
        for (const auto& t : sel->Tiles()) tiles.push_back(t.get());
        // Two lines at the menu's width: Alba and Baia side by side, Corallo below.
        ASSERT_EQ(tiles[0]->y(), tiles[1]->y());
        ASSERT_LT(tiles[0]->x(), tiles[1]->x());
        ASSERT_GT(tiles[2]->y(), tiles[1]->y());
        for (QWidget* t : tiles) {
            int volte = 0;
            for (const TKitTastiera::TFermata& f : TKitTastiera::Fermate(w)) volte += f.W == t ? 1 : 0;
            EXPECT_EQ(volte, 1) << NomeDelWidget(t);
        }
        // In reading order, each framed; past the last, Tab leaves the tiles and Shift+Tab comes back.
        ASSERT_TRUE(TabFino(tiles[0]));
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (i > 0) Tasto(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), tiles[i]) << "Tab goes to " << NomeDelWidget(QApplication::focusWidget());
            EXPECT_TRUE(Finche([&] { return Incorniciato(tiles[i]); })) << "tile " << i << " is not framed";
        }
        Foto(w, u"beach_selector_keyboard_%1"_s.arg(a + 1));
        Tasto(Qt::Key_Tab);
        EXPECT_TRUE(std::find(tiles.begin(), tiles.end(), QApplication::focusWidget()) == tiles.end());
        const std::string dopo = NomeDelWidget(QApplication::focusWidget());
        Tasto(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), tiles[2]) << dopo << " then " << NomeDelWidget(QApplication::focusWidget());

        for (const TPremuta& p : aperture[a]) {
            const QString id = sel->Tiles()[size_t(p.Tile)]->SpiaggiaId();
            SCOPED_TRACE(id.toStdString());
            ASSERT_NE(w->SpiaggiaId(), id);
            QWidget* tile = Tile(sel, id);
            int qui = -1;
            for (size_t i = 0; i < sel->Tiles().size(); ++i)
                if (sel->Tiles()[i].get() == QApplication::focusWidget()) qui = int(i);
            ASSERT_TRUE(TabFino(tile, qui < p.Tile));
            const QString nome = Tile(sel, id)->txtTitolo->text();
            const int32_t disegni = w->DisegniCount();
            Tasto(p.Tasto, p.Modificatori);
            ASSERT_TRUE(Finche([&] {
                return w->SpiaggiaId() == id && w->DisegniCount() > disegni && !w->Lettura().LetturaInCorso() && Fermo();
            })) << "the window stays on " << w->SpiaggiaId().toStdString();
            EXPECT_TRUE(w->windowTitle().contains(nome)) << w->windowTitle().toStdString();
            // Its tile keeps the focus: Tab goes on from it to its neighbour, and back to it.
            const bool indietro = p.Tile > 0;
            Tasto(Qt::Key_Tab, indietro ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), sel->Tiles()[size_t(p.Tile + (indietro ? -1 : 1))].get())
                << "Tab after the press goes to " << NomeDelWidget(QApplication::focusWidget());
            Tasto(Qt::Key_Tab, indietro ? Qt::NoModifier : Qt::ShiftModifier);
            // Highlighted now, framed.
            ASSERT_TRUE(Finche([&] {
                const TFrame_SelezionaSpiaggia_Item* t = Tile(sel, id);
                return t && t->Selezionata() && QApplication::focusWidget() == t && Incorniciato(t);
            })) << "the focus is on " << NomeDelWidget(QApplication::focusWidget());
            for (const auto& t : sel->Tiles()) EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == id);
        }
        // Esc closes the menu; the focus is back on its button.
        Tasto(Qt::Key_Escape);
        ASSERT_TRUE(Finche([&] { return !frame->isVisible() && Fermo(); }));
        EXPECT_TRUE(Finche([&] {
            const QWidget* f = QApplication::focusWidget();
            return f && f->objectName() == u"sbtnMenuLaterale"_s && Incorniciato(f);
        })) << "the focus is on " << NomeDelWidget(QApplication::focusWidget());
    }
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
}

// What the mouse presses: a button, a slider, a tab bar, or a control drawn as a button (its own
// hand cursor); not what lets the mouse through to what lies under it.
bool SiPreme(const QWidget* a_w) {
    if (a_w->testAttribute(Qt::WA_TransparentForMouseEvents) || qobject_cast<const QTabBar*>(a_w->parentWidget())) return false;
    if (qobject_cast<const QScrollBar*>(a_w)) return false;  // the focus scrolls the box
    return qobject_cast<const QAbstractButton*>(a_w) || qobject_cast<const QAbstractSlider*>(a_w) || qobject_cast<const QTabBar*>(a_w) ||
           (a_w->testAttribute(Qt::WA_SetCursor) && a_w->cursor().shape() == Qt::PointingHandCursor);
}

// Every page of the side menu, chosen from its tab bar by the arrows: every control on show that
// the mouse presses there is one stop (itself, or the tile it is the face of), Tab reaches each
// once in a round, framed, the menu's controls one after the other; the view page's flags switch
// by Space and back by Enter as a tap switches them.
TEST_F(SelezionaSpiaggiaDaTastiera, EveryControlATapReachesInTheSideMenuIsOneStop) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_MenuLaterale* frame = ApriIlMenu(w);
    ASSERT_TRUE(frame);
    QTabBar* schede = frame->tc->tabBar();
    for (int pagina = 0; pagina < frame->tc->count(); ++pagina) {
        SCOPED_TRACE(frame->tc->tabText(pagina).toStdString());
        if (pagina > 0) {
            ASSERT_TRUE(TabFino(schede));
            Tasto(Qt::Key_Right);
            ASSERT_EQ(frame->tc->currentIndex(), pagina);
            ASSERT_TRUE(Finche([] { return Fermo(); }));
        }
        const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(w);
        const auto fermata = [&](QWidget* a_c) -> QWidget* {
            for (QWidget* p = a_c; p && p != frame->parentWidget(); p = p->parentWidget())
                for (const TKitTastiera::TFermata& f : fermate)
                    if (f.W == p) return p;
            return nullptr;
        };
        QList<QWidget*> attese;
        for (QWidget* c : frame->findChildren<QWidget*>()) {
            if (!c->isVisible() || !c->isEnabled() || !SiPreme(c)) continue;
            EXPECT_TRUE(TKitTastiera::Raggiungibile(c)) << NomeDelWidget(c) << " is covered";
            QWidget* f = fermata(c);
            EXPECT_TRUE(f) << NomeDelWidget(c) << " is no stop";
            if (f && !attese.contains(f)) attese << f;
        }
        ASSERT_FALSE(attese.isEmpty());
        // A round of Tab from the tab bar: the menu's controls in one run, nothing of the window
        // beside the menu (the map) among them.
        QList<QWidget*> visti;
        ASSERT_TRUE(TabFino(schede));
        std::string percorso;
        int entrate = 0;
        bool dentro = true;
        for (int i = 0; i < fermate.size(); ++i) {
            Tasto(Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            percorso += (percorso.empty() ? "" : " > ") + NomeDelWidget(f);
            const bool ora = f && frame->isAncestorOf(f);
            entrate += ora && !dentro ? 1 : 0;
            dentro = ora;
            if (!attese.contains(f)) continue;
            EXPECT_FALSE(visti.contains(f)) << NomeDelWidget(f) << " twice in a round";
            visti << f;
            EXPECT_TRUE(Finche([&] { return Incorniciato(f); })) << NomeDelWidget(f) << " is not framed";
        }
        EXPECT_LE(entrate, 1) << "Tab leaves the menu and comes back in one round: " << percorso;
        for (QWidget* f : attese) EXPECT_TRUE(visti.contains(f)) << "Tab never reaches " << NomeDelWidget(f) << ": " << percorso;
        if (frame->tc->currentWidget() != frame->tiVista) continue;
        // The flags by their keys.
        const std::pair<const char16_t*, TPulsanteFlagController*> bandiere[] = {
            {u"imgFlagSegnalato", frame->PulsanteSegnalato()}, {u"imgMostraArrivi", frame->PulsanteArrivi()}};
        for (const auto& [nome, pulsante] : bandiere) {
            auto* img = frame->findChild<QLabel*>(QString::fromUtf16(nome));
            ASSERT_TRUE(img);
            ASSERT_TRUE(TabFino(img));
            Foto(w, u"side_menu_keyboard_"_s + QString::fromUtf16(nome));
            const bool prima = pulsante->IsPressed();
            Tasto(Qt::Key_Space);
            EXPECT_NE(pulsante->IsPressed(), prima) << "Space does not switch it";
            ASSERT_TRUE(Finche([&] { return !frame->InvioInCorso(); }));
            Tasto(Qt::Key_Return);
            EXPECT_EQ(pulsante->IsPressed(), prima) << "Enter does not switch it back";
            ASSERT_TRUE(Finche([&] { return !frame->InvioInCorso() && Fermo(); }));
            EXPECT_EQ(QApplication::focusWidget(), img);
        }
    }
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
}

}  // namespace Frame_SelezionaSpiaggia_Test_detail
