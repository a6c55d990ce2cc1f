#pragma once
// What the command walks share: the main window's start in a private documents folder with every
// view registered as the program does, scripted dialogs, the operator's login (the administrator
// or a level-A collaborator), the beach window opened from the main window with its first tour
// walked to its end, the doors of the main window (its tiles, its side menu) and the look-ups of
// the screens on show. A walk presses a control only once it can take the press
// (strada_banco_test::Premi: on show, enabled, taking the mouse, on top where it is pressed,
// nothing on screen moving), as an operator waits for a screen to stand still. A walk's steps are tests of their own that share
// one session a suite (TCommandWalkSessione), so that each step is short, names itself when it
// fails, and a failed step leaves a fresh session to the next one. The keyboard's walk sends its
// keys to the focused widget as the keyboard does (Tasto) and Tabs to a control in reading order
// (TabFinche).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "MainWindowWalk_TestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Main_MenuLaterale_Unit.h"
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

namespace command_walk_test {

using strada_banco_test::Fermo;
using strada_banco_test::Premi;
using strada_banco_test::Premibile;

inline QString NomeClasse(const QObject* a_o) {
    int st = 0;
    char* d = abi::__cxa_demangle(typeid(*a_o).name(), nullptr, nullptr, &st);
    QString n = st == 0 && d ? QString::fromLatin1(d) : QString::fromLatin1(typeid(*a_o).name());
    std::free(d);
    return n;
}

inline QList<QWidget*> TuttiVisibili() {
    QList<QWidget*> r;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible()) continue;
        r << t;
        for (QWidget* c : t->findChildren<QWidget*>())
            if (c->isVisible()) r << c;
    }
    return r;
}

inline QAbstractButton* PulsanteChiudi(QWidget* a_schermo, const QString& a_testo) {
    for (QAbstractButton* b : a_schermo->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        if (b->text().trimmed().compare(a_testo, Qt::CaseInsensitive) == 0 || b->objectName() == a_testo ||
            b->toolTip() == a_testo)
            return b;
    }
    return nullptr;
}

// The visible widget of that class (not among a_prima), or null.
inline QWidget* SchermoVisibile(const QString& a_classe, const QSet<QWidget*>& a_prima) {
    for (QWidget* w : TuttiVisibili())
        if (!a_prima.contains(w) && NomeClasse(w) == a_classe) return w;
    return nullptr;
}

// Every widget on show now.
inline QSet<QWidget*> InVista() {
    QSet<QWidget*> r;
    for (QWidget* x : TuttiVisibili()) r.insert(x);
    return r;
}

// The visible buttons of a_w as "[text|object name]".
inline QString PulsantiVisibili(QWidget* a_w) {
    QStringList r;
    if (a_w)
        for (QAbstractButton* b : a_w->findChildren<QAbstractButton*>())
            if (b->isVisible()) r << QStringLiteral("[") + b->text() + QStringLiteral("|") + b->objectName() + QStringLiteral("]");
    return r.join(u' ');
}

// What showed since a_prima: the outermost new widgets of our own classes, with their visible
// buttons.
inline QString NuoviVisibili(const QSet<QWidget*>& a_prima) {
    QStringList r;
    const QList<QWidget*> tutti = TuttiVisibili();
    QSet<QWidget*> nuovi;
    for (QWidget* w : tutti)
        if (!a_prima.contains(w)) nuovi.insert(w);
    for (QWidget* w : tutti) {
        if (!nuovi.contains(w) || (w->parentWidget() && nuovi.contains(w->parentWidget()))) continue;
        if (NomeClasse(w).startsWith(u'Q')) continue;
        r << NomeClasse(w) + u' ' + PulsantiVisibili(w);
    }
    return r.join(u'\n');
}

// A screen that takes its close only once its own work is done (a press before is dropped, as
// the screen wants): done. Any other screen is ready once on show.
inline bool SchermoPronto(QWidget* a_schermo) {
    if (auto* v = dynamic_cast<TFrame_StatoSpiaggia_VisioneComplessiva*>(a_schermo))
        return !v->IsCreateViewModelsTaskRunning();
    // The arrivals read the day once their entry slide ends, under their cover.
    if (auto* a = dynamic_cast<TFrame_ArriviEPartenze*>(a_schermo)) return a->rOpaque->isHidden() && !a->TasksRunning();
    return true;
}

// --- The keyboard's road ---

// The key as the keyboard sends it: through the event loop (what is already queued runs first, as
// before any key an operator types), to the widget with the focus, or to the active window when
// nothing has it.
inline void Tasto(Qt::Key a_k, Qt::KeyboardModifiers a_m = Qt::NoModifier) {
    QCoreApplication::processEvents();
    QWidget* r = QApplication::focusWidget();
    if (!r) r = QApplication::activeWindow();
    if (r) QTest::keyClick(r, a_k, a_m);
}

// Where the focus stands in its window's coordinates: its control, or the current row of a list.
inline QRect PostoDelFuoco() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return {};
    QWidget* w = f->window();
    if (auto* v = qobject_cast<QAbstractItemView*>(f); v && v->currentIndex().isValid()) {
        const QRect r = v->visualRect(v->currentIndex());
        return QRect(v->viewport()->mapTo(w, r.topLeft()), r.size());
    }
    return QRect(f->mapTo(w, QPoint(0, 0)), f->size());
}

// The focused control named for a failure's message.
inline std::string NomeDelFuoco() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return "nothing";
    std::string r = strada_banco_test::NomeDelWidget(f);
    if (auto* v = qobject_cast<QAbstractItemView*>(f); v && v->currentIndex().isValid())
        r += " row " + std::to_string(v->currentIndex().row());
    return r;
}

// Whether the stop at a_b comes before a_a in reading order (a line above, or on a_a's line and to
// its left).
inline bool PrimaInLettura(const QRect& a_b, const QRect& a_a) {
    const bool stessaRiga = a_b.center().y() >= a_a.top() && a_b.center().y() <= a_a.bottom() &&
                            a_a.center().y() >= a_b.top() && a_a.center().y() <= a_b.bottom();
    return stessaRiga ? a_b.x() < a_a.x() : a_b.center().y() < a_a.center().y();
}

// Tab (or Shift+Tab) pressed towards a_meta, each time once the operator sees it (on show, enabled,
// on top, the screen still), until a_arrivato holds: at most once round the window's stops, each press
// moving the focus on in reading order (back, with Shift+Tab) but for one wrap from the last stop
// to the first; false, with where the focus went, when it never arrives or goes the wrong way.
inline bool TabFinche(QWidget* a_meta, const std::function<bool()>& a_arrivato, const std::string& a_dove,
                      bool a_avanti = true) {
    using strada_banco_test::Finche;
    using strada_banco_test::Fermo;
    if (!Finche([&] { return strada_banco_test::Premibile(a_meta); })) {
        ADD_FAILURE() << a_dove << " is not on show to be reached: " << strada_banco_test::NomeDelWidget(a_meta) << " covered by "
                      << strada_banco_test::NomeDelWidget(a_meta ? strada_banco_test::InCimaAl(a_meta) : nullptr);
        return false;
    }
    if (a_arrivato()) return true;
    QCoreApplication::processEvents();
    QWidget* finestra = QApplication::focusWidget() ? QApplication::focusWidget()->window() : QApplication::activeWindow();
    const int giro = int(TKitTastiera::Fermate(finestra).size()) + 2;
    std::string strada;
    int ritorni = 0;
    for (int i = 0; i < giro; ++i) {
        // A screen still at work covers its controls meanwhile (its wait): the operator waits too.
        if (!Finche([&] { return strada_banco_test::Premibile(a_meta); })) {
            ADD_FAILURE() << "the screen never stands still: " << strada_banco_test::PercheNonFermo();
            return false;
        }
        // A wrong way counts from a control on show only (not from one a page now covers).
        QWidget* da = QApplication::focusWidget();
        const bool daQualcosa = da && da->isVisible() && strada_banco_test::InCima(da);
        const QRect prima = PostoDelFuoco();
        Tasto(Qt::Key_Tab, a_avanti ? Qt::NoModifier : Qt::ShiftModifier);
        const QRect dopo = PostoDelFuoco();
        strada += (strada.empty() ? "" : " > ") + NomeDelFuoco();
        if (daQualcosa && !dopo.isNull() && (a_avanti ? PrimaInLettura(dopo, prima) : PrimaInLettura(prima, dopo)) && ++ritorni > 1) {
            ADD_FAILURE() << "Tab goes out of reading order towards " << a_dove << ": " << strada;
            return false;
        }
        if (a_arrivato()) return true;
    }
    ADD_FAILURE() << "Tab never reaches " << a_dove << " in " << giro << " presses: " << strada;
    return false;
}

// The visible spots of the project's first beach (the one the beach window opens on); a_spiaggiaId
// takes that beach's id.
inline QStringList PostiVisibiliPrimaSpiaggia(QString& a_spiaggiaId) {
    QStringList r;
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (!t || t->Spiagge()->List().empty()) return r;
    const TSpiaggia* s = t->Spiagge()->List().front().get();
    a_spiaggiaId = s->Id;
    for (const auto& st : s->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List())
            if (c->Visibile) r << c->CellaId;
    return r;
}

// One step of a walk: the operator, which of the walk's tables and which row of it (-1: the
// table itself against what the screen offers), with the name the test takes.
struct TPasso {
    bool LivelloA = false;
    int Tabella = 0;
    int Riga = 0;
    std::string Nome;
};
inline std::string NomeDelPasso(const testing::TestParamInfo<TPasso>& a_info) { return a_info.param.Nome; }
inline void PrintTo(const TPasso& a_p, std::ostream* a_os) { *a_os << a_p.Nome; }
// A test name of letters, digits and underscores.
inline std::string NomePerTest(const QString& a_testo) {
    std::string r;
    for (QChar c : a_testo) {
        if (c == u'<')
            r += "Sinistra";
        else if (c == u'>')
            r += "Destra";
        else if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'))
            r += char(c.unicode());
        else if (c == u' ' && !r.empty() && r.back() != '_')
            r += '_';
    }
    return r;
}
// The same rows walked by both operators, the administrator first.
inline std::vector<TPasso> PerEntrambi(const std::vector<TPasso>& a_righe) {
    std::vector<TPasso> r;
    for (const bool livelloA : {false, true})
        for (TPasso p : a_righe) {
            p.LivelloA = livelloA;
            p.Nome = (livelloA ? "A_" : "admin_") + p.Nome;
            r.push_back(std::move(p));
        }
    return r;
}

// What a walk runs in, kept between the steps of one session.
struct TAmbienteWalk {
    std::unique_ptr<TTempDocumentsFolder> Docs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<strada_banco_test::TAnimazioniInCorso> Animazioni;
    QString Chi;       // "admin" or "A" once logged in
    QString Sessione;  // the kind of session, empty for a test of its own
    QPointer<TForm_StatoSpiaggia> Spiaggia;
};
inline TAmbienteWalk& AmbienteWalk() {
    static TAmbienteWalk a;
    return a;
}

class TCommandWalkFixture : public ::testing::Test {
protected:
    TCommandWalkFixture()
        : FDocs(AmbienteWalk().Docs),
          FDialogo(AmbienteWalk().Dialogo),
          FForm(AmbienteWalk().Form),
          FChi(AmbienteWalk().Chi) {}

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Apri()); }
    void TearDown() override { Chiudi(); }

    // A private documents folder with the bundle, the services, the scripted dialogs (Yes) and
    // the clock at half past ten of 10 July 2024; whatever an earlier walk left is closed first.
    static void Apri() {
        Chiudi();
        TAmbienteWalk& a = AmbienteWalk();
        ASSERT_NO_FATAL_FAILURE(
            main_walk_test::PreparaStagione(DateTimeCore::EncodeDate(2024, 7, 10) + 10.5 / 24, a.Docs, a.Dialogo));
        a.Animazioni = std::make_unique<strada_banco_test::TAnimazioniInCorso>();
    }
    // Everything the walk opened closed and its folder gone; nothing when nothing is open.
    static void Chiudi() {
        TAmbienteWalk& a = AmbienteWalk();
        if (!a.Docs && !a.Form) return;
        if (a.Form) main_walk_test::OpzioniDisegnoAlleOrigini();
        if (a.Form) {
            if (a.Dialogo) a.Dialogo->Risposta = true;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != a.Form.get() && t->isVisible()) t->hide();
            (void)a.Form->close();
            a.Form.reset();
        }
        main_walk_test::LiberaStatoDelProgramma();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TDialogService::Install(nullptr);
        Main_AnnullaRegistrazioniGlobali();
        a.Animazioni.reset();
        a.Dialogo.reset();
        a.Docs.reset();
        a.Chi.clear();
        a.Sessione.clear();
        a.Spiaggia = nullptr;
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }

    // The main window started and the operator in: the administrator, or the level-A Carla
    // (added to the users with her password first).
    void Accedi(bool a_livelloA) {
        using namespace strada_banco_test;
        if (a_livelloA) {
            QString err;
            auto list = TUtente_Repository::Read(err);
            if (!list) list = std::make_unique<TUtente_List>();
            auto u = std::make_unique<TUtente>();
            u->SetId(QStringLiteral("{LIVELLO-A}"));
            u->SetUserName(QStringLiteral("carla"));
            u->SetRole(TUtenteRoleEnum::ur_LimiteA);
            u->SetIsEnabled(true);
            u->ImpostaPassword(QStringLiteral("segreta"));
            (void)list->Add(std::move(u));
            ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
        }
        FForm = std::make_unique<TForm1>();
        RegistraComeMain(FForm.get());
        FForm->resize(1400, 1000);
        FForm->show();
        ASSERT_TRUE(Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); }));
        ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
        if (a_livelloA) {
            QComboBox* utenti = FForm->ViewPassword()->ComboUtenti();
            const int carla = utenti->findText(QStringLiteral("carla"), Qt::MatchContains);
            ASSERT_GE(carla, 0);
            ScegliConTasti(utenti, carla);
            FForm->ViewPassword()->EditPassword()->setFocus();
            QTest::keyClicks(FForm->ViewPassword()->EditPassword(), QStringLiteral("segreta"));
        }
        FForm->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(Finche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_EQ(TPassword_Controller::Instance()->UltimoAccesso_Role() == TUtenteRoleEnum::ur_LimiteA, a_livelloA);
        ASSERT_TRUE(Finche([&] { return FForm->MainView() && FForm->MainView()->isVisible() && FForm->Avvio()->DatiCalvexaCaricati(); }));
        FChi = a_livelloA ? QStringLiteral("A") : QStringLiteral("admin");
    }

    // The beach window opened by its big button, read and drawn, its first tour walked to its end.
    TForm_StatoSpiaggia* ApriSpiaggia() {
        TForm_StatoSpiaggia* w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get());
        if (w) AmbienteWalk().Spiaggia = w;
        return w;
    }

    // The tile of a main-window command on its page (shown first by its tab), or null for a
    // command of no page.
    TFrame_WrapList_Progetto_Item* Tile(int32_t a_id) {
        using namespace strada_banco_test;
        TFrame_MainView_Phone_PulsantiGrandi* mv = FForm->MainView();
        for (int p = 0; p < mv->Tabs()->count(); ++p) {
            if (!TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).contains(a_id)) continue;
            if (mv->Tabs()->currentIndex() != p && !ClicScheda(mv->Tabs(), mv->Tabs()->widget(p))) return nullptr;
            // The page on show holds its tiles once it has been filled (a page on show is never empty).
            const auto tiles = [&] {
                QList<TFrame_WrapList_Progetto_Item*> r;
                for (auto* t : mv->Lista(p)->TileVisibili())
                    if (t->isVisible()) r << t;
                return r;
            };
            EXPECT_TRUE(Finche([&] { return mv->Tabs()->currentIndex() == p && !tiles().isEmpty() && Fermo(); }))
                << "page " << p << " shows no tiles";
            const QString caption = TMainComandi::Trova(a_id).Caption;
            for (auto* t : tiles())
                if (t->Caption() == caption) return t;
            ADD_FAILURE() << "no tile for command " << a_id << " on page " << p;
            return nullptr;
        }
        return nullptr;
    }

    // The side menu opened by its button in the tool bar, standing still.
    bool ApriMenuLaterale() { return main_walk_test::ApriMenuLaterale(FForm.get()); }
    // Closed again by the same button.
    bool ChiudiMenuLaterale() {
        using namespace strada_banco_test;
        TMain_MenuLaterale* m = FForm->MenuLaterale();
        if (m->Visibile() && !Premi(FForm->PulsanteMenuLaterale())) return false;
        return Finche([&] { return !m->Visibile() && Fermo(); });
    }
    // The command ids the open side menu offers, in order.
    QList<int32_t> ComandiDelMenuLaterale() const {
        QList<int32_t> r;
        const TQBX_ListView* lv = FForm->MenuLaterale()->Menu()->ListView();
        for (int i = 0; i < lv->Count(); ++i)
            if (!lv->Item(i)->IsHeaderOrFooter()) r << int32_t(lv->Item(i)->Tag());
        return r;
    }
    // The command's row of the side menu pressed, the menu opened first and scrolled to the row by
    // the wheel; false, with the reason, when it cannot be.
    bool PremiNelMenuLaterale(int32_t a_id) { return main_walk_test::PremiNelMenuLaterale(FForm.get(), a_id); }

    std::unique_ptr<TTempDocumentsFolder>& FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato>& FDialogo;
    std::unique_ptr<TForm1>& FForm;
    QString& FChi;  // "admin" or "A", for the names of the grabs
};

// A walk whose steps are tests of their own: the steps of one suite share one session (the
// operator logged in, on the beach window when the walk is there) and each step starts from where
// the step before left the screens, as an operator goes on. A failed step ends the session, so
// the next step starts on a fresh one; the suite's end ends it too.
class TCommandWalkSessione : public TCommandWalkFixture, public testing::WithParamInterface<TPasso> {
protected:
    void SetUp() override {
        using strada_banco_test::Finche;
        TAmbienteWalk& a = AmbienteWalk();
        const QString chi = GetParam().LivelloA ? QStringLiteral("A") : QStringLiteral("admin");
        bool pronta = a.Form && a.Chi == chi && a.Sessione == QString::fromLatin1(Sessione());
        // A step that left the beach window (its own exit) leaves it to be opened again.
        if (pronta && SullaSpiaggia() && (!a.Spiaggia || !a.Spiaggia->isVisible()))
            pronta = Finche([&] { return SullaVistaPrincipale(); }) && ApriSpiaggia();
        if (pronta) pronta = Finche([&] { return ARiposo(); });
        if (!pronta) {
            ASSERT_NO_FATAL_FAILURE(Apri());
            a.Sessione = QString::fromLatin1(Sessione());
            PrimaDellAccesso();
            ASSERT_NO_FATAL_FAILURE(Accedi(GetParam().LivelloA));
            ASSERT_NO_FATAL_FAILURE(DopoLAccesso());
            if (SullaSpiaggia()) ASSERT_TRUE(ApriSpiaggia());
            ASSERT_NO_FATAL_FAILURE(SessioneAperta());
            ASSERT_TRUE(Finche([&] { return ARiposo(); })) << "a new session is not at rest";
        }
        FDialogo->Messaggi.clear();
        FDialogo->Domande.clear();
        FDialogo->Risposta = true;
    }
    void TearDown() override {
        if (HasFailure()) Chiudi();
    }
    static void TearDownTestSuite() { Chiudi(); }

    // The session's kind: steps of another kind start a session of their own.
    virtual const char* Sessione() const = 0;
    // Whether the walk's steps run on the beach window.
    virtual bool SullaSpiaggia() const { return true; }
    // What the walk sets up before the login, and once logged in before the beach window opens.
    virtual void PrimaDellAccesso() {}
    virtual void DopoLAccesso() {}
    // What a new session checks once it stands where its steps start.
    virtual void SessioneAperta() {}
    // The beach window of the session (null off the beach).
    TForm_StatoSpiaggia* Spiaggia() const { return AmbienteWalk().Spiaggia; }

    // A tap on the spot of the session's beach window, as the mouse gives it; its callout on show
    // and still (with a_ancheQuesto holding too, when given).
    TFrame_StatoSpiaggia_Cella_Callout* TapSulPosto(const QString& a_cella,
                                                    const std::function<bool()>& a_ancheQuesto = {}) {
        using strada_banco_test::Finche;
        TForm_StatoSpiaggia* w = Spiaggia();
        if (!w->CelleSelezionate().isEmpty()) w->CelleSelezionate_Deseleziona(true);
        w->CentraSuCella(a_cella);
        EXPECT_TRUE(Finche([&] { return !w->Viste().Viewport_Animazione_InCorso() && Fermo(); }));
        QPointF p;
        EXPECT_TRUE(w->CentroCella(a_cella, p));
        QWidget* m = w->ImageViewer()->widget();
        const QPointF g = m->mapToGlobal(p);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF locale = m->mapFromGlobal(g);
            QMouseEvent e(t, locale, g, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        }
        EXPECT_TRUE(Finche([&] { return w->CelleSelezionate() == QStringList{a_cella}; }));
        TSpiaggia_ImageViewerController* c = w->ImageViewerController();
        EXPECT_TRUE(Finche([&] {
            return c->CalloutAperto() && c->Callout() && c->Callout()->isVisible() && Fermo() &&
                   (!a_ancheQuesto || a_ancheQuesto());
        }));
        return c->Callout();
    }

    // The main view on show with nothing of the main window open over it, the screen still.
    bool SullaVistaPrincipale() const {
        return FForm && FForm->MainView() && FForm->MainView()->isVisible() &&
               FForm->ViewAperta() == TViewAperta_Enum::vaNessuna && Fermo();
    }
    // Where each step starts: on the beach window, the map with nothing open or covering it, no
    // reading and no command of the window waiting or running, the screen still; off the beach,
    // the main view.
    virtual bool ARiposo() const { return PercheNonARiposo().empty(); }
    // What keeps the walk from its rest (empty at rest), for a failure's message.
    std::string PercheNonARiposo() const {
        if (!SullaSpiaggia()) {
            if (FForm && FForm->MenuLaterale() && FForm->MenuLaterale()->Visibile()) return "the side menu is open";
            return SullaVistaPrincipale()
                       ? std::string()
                       : "the main view is not on show, idle and still: " + strada_banco_test::PercheNonFermo();
        }
        TForm_StatoSpiaggia* w = Spiaggia();
        if (!w || !w->isVisible()) return "no beach window";
        std::string r;
        if (w->ViewAperta() != TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna)
            r += "view " + std::to_string(int(w->ViewAperta())) + " open; ";
        if (w->Viste().OpaqueScreen_Stato() != 0)
            r += "cover " + std::to_string(w->Viste().OpaqueScreen_Stato()) + "; ";
        if (w->Attesa_Visibile()) r += "the wait panel shows; ";
        if (w->Sovrapposizioni().MenuADiscesa_Visibile()) r += "the drop-down menu shows; ";
        if (w->Sovrapposizioni().IstruzioniIniziali_Visibile()) r += "the tour shows; ";
        if (w->Lettura().LetturaInCorso()) r += "a reading runs; ";
        if (const TCmdQueueController* q = TCmdQueueController::Instance();
            q && (q->Count() > 0 || q->ReadState() != 0))
            r += "the command queue holds " + std::to_string(q->Count()) + " (busy " + std::to_string(q->ReadState()) +
                 "); ";
        if (!Fermo()) r += strada_banco_test::PercheNonFermo();
        return r;
    }
};

}  // namespace command_walk_test
