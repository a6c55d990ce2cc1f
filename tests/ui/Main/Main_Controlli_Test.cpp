// The small reusable pieces of the main window's family: the page navigator with its history,
// the minus / track bar / plus value control, the modal slide animator and the contained views.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"
#include "UI/Main/Frame_Meno_Trackbar_Piu_Unit.h"
#include "UI/Main/Infrastruttura_Unit.h"
#include "UI/Main/TQBXAnimator_Unit.h"
#include "UI/Main/View_Contenute_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Controlli_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Three tabs are registered with the process-wide navigator under the ids 1 to 3, so page id n
// sits at tab index n - 1. The navigator is shared by every test in the process, which is why it
// is reset both before and after each one.
class Navigatore : public ::testing::Test {
protected:
    void SetUp() override {
        TNavigatorePagine::Instance().Reset();
        // addTab takes ownership of the new widget, so the pages are freed together with FTab.
        for (int i = 0; i < 3; ++i) FTab.addTab(new QWidget(), u"P%1"_s.arg(i + 1));
        TNavigatorePagine::Instance().AggiungiPagina(1, FTab.widget(0));
        TNavigatorePagine::Instance().AggiungiPagina(2, FTab.widget(1));
        TNavigatorePagine::Instance().AggiungiPagina(3, FTab.widget(2));
    }
    // TearDown runs before the fixture's members are destroyed, so the navigator is reset while
    // the pages it was given still exist.
    void TearDown() override { TNavigatorePagine::Instance().Reset(); }
    QTabWidget FTab;
};

}  // namespace

TEST_F(Navigatore, ForwardRemembersAndBackReturnsOrGoesToTheDefault) {
    auto& n = TNavigatorePagine::Instance();
    struct Passo {
        const char* cosa;
        std::function<void()> fai;
        int pagina;  // index shown after it
    };
    // The steps share one history, so their order matters. 1 -> 3 stores 1 and 3 -> 2 stores 3;
    // the two backs then take out 3 (index 2) and 1 (index 0), which leaves the history empty for
    // the two default cases.
    const QList<Passo> passi = {
        {"forward 1 -> 3", [&] { n.VaiAvanti_Stack(1, 3); }, 2},
        {"forward 3 -> 2", [&] { n.VaiAvanti_Stack(3, 2); }, 1},
        {"back to 3", [&] { n.VaiIndietro_Stack(); }, 2},
        {"back to 1", [&] { n.VaiIndietro_Stack(); }, 0},
        {"back, empty history, default 2", [&] { n.VaiIndietro_Stack_o_Default(2); }, 1},
        {"back, empty history, default 0 -> page 1", [&] { n.VaiIndietro_Stack_o_Default(0); }, 0},
        {"forward without history to 3", [&] { n.VaiAvanti_NO_Stack(3); }, 2},
        {"forward to 0 does nothing", [&] { n.VaiAvanti_NO_Stack(0); }, 2},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.cosa);
        p.fai();
        EXPECT_EQ(FTab.currentIndex(), p.pagina);
    }
    // The two stored ids were taken out by the two backs; the moves to a default and those without
    // history must have stored nothing.
    EXPECT_EQ(TCronologiaPagine::Instance().Count(), 0);
    // Back to an id never registered does nothing, and the popped id is lost.
    TCronologiaPagine::Instance().Aggiungi(9);
    n.VaiIndietro_Stack();
    EXPECT_EQ(FTab.currentIndex(), 2);
    EXPECT_EQ(TCronologiaPagine::Instance().Count(), 0);
    // Starts at 7 so that the 0 below proves Estrai writes its output even when it returns false
    // on an empty history.
    int32_t x = 7;
    EXPECT_FALSE(TCronologiaPagine::Instance().Estrai(x));
    EXPECT_EQ(x, 0);
}

// The list is exercised on its own first: the same pair twice is accepted silently and counts
// once, while a second control under a used id throws and leaves the first in place.
TEST_F(Navigatore, RegisteringAnIdAgainWithAnotherControlIsRefused) {
    TNavigazione_PaginaQuale_Control_List l;
    QWidget a, b;
    l.Aggiungi(1, &a);
    l.Aggiungi(1, &a);  // same control: nothing
    EXPECT_EQ(l.Count(), 1);
    try {
        l.Aggiungi(1, &b);
        // FAIL() records the failure and returns from the test; it throws nothing that the catch
        // below could mistake for the expected exception.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"paginaQuale esiste già!"_s);
    }
    l.Aggiungi(2, &b);
    l.Elimina(1);
    QWidget* c = nullptr;
    // A missing id returns false and leaves the output null; removing id 1 must not disturb id 2.
    EXPECT_FALSE(l.Trova(1, c));
    EXPECT_EQ(c, nullptr);
    EXPECT_TRUE(l.Trova(2, c));
    EXPECT_EQ(c, &b);
    // An action shared by both directions is freed once.
    TNavigatorePagine::Instance().ImpostaChangeTabActionEsterno(new TChangeTabAction(u"esterna"_s), true);
    TNavigatorePagine::Instance().VaiAvanti_NO_Stack(2);
    EXPECT_EQ(FTab.currentIndex(), 1);
    // TearDown resets once more after this, so two resets in a row must be harmless too.
    TNavigatorePagine::Instance().Reset();
}

// The track bar holds whole thousandths of the value, so 2000 on the bar is 2.0. Changes made
// through a button or the bar call FOnValueChanged; those made through Imposta or ImpostaValore do
// not.
TEST(ValueControl, LimitsStepsClampingAndCallbacks) {
    TFrame_Meno_Trackbar_Piu c;
    QList<float> notificati;
    c.FOnValueChanged = [&](float v) { notificati << v; };
    // The arguments are minimum, maximum, step and value. 3.75 is deliberately off the 0.5 grid:
    // the first + would reach 4.25 and has to stop at 4.
    c.Imposta(0.5f, 4.0f, 0.5f, 3.75f);
    EXPECT_TRUE(notificati.isEmpty());
    struct Caso {
        const char* cosa;
        std::function<void()> fai;
        float valore;
        bool meno, piu;
        int notifiche;
    };
    // Each case starts from the state the previous one left, and the last number is the running
    // total of callbacks, not the count for that step. It goes from 0 to 1 at the first + and to 2
    // when the bar moves.
    const QList<Caso> casi = {
        {"+ from 3.75 gives 4 and disables +", [&] { c.btnZoomPiuClick(); }, 4.0f, true, false, 1},
        {"+ at 4 does nothing", [&] { c.btnZoomPiuClick(); }, 4.0f, true, false, 1},
        {"set 0.5 by the program", [&] { c.ImpostaValore(0.5f); }, 0.5f, false, true, 1},
        {"- from 0.5 does nothing", [&] { c.btnZoomMenoClick(); }, 0.5f, false, true, 1},
        {"a value above the limits is clamped", [&] { c.ImpostaValore(9.0f); }, 4.0f, true, false, 1},
        {"the track bar moved", [&] { c.TrackBar()->setValue(2000); }, 2.0f, true, true, 2},
        {"the same value again calls nothing", [&] { c.ImpostaValore(2.0f); }, 2.0f, true, true, 2},
        {"new limits with the value unchanged", [&] { c.Imposta(2.0f, 2.5f, 0.5f, 2.0f); }, 2.0f, false, true, 2},
        {"new limits around it", [&] { c.Imposta(0.5f, 2.0f, 0.5f, 2.0f); }, 2.0f, true, false, 2},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.cosa);
        k.fai();
        EXPECT_FLOAT_EQ(c.Valore(), k.valore);
        EXPECT_EQ(c.BtnMeno()->isEnabled(), k.meno);
        EXPECT_EQ(c.BtnPiu()->isEnabled(), k.piu);
        EXPECT_EQ(int(notificati.size()), k.notifiche);
        // The values in the table are exact in binary floating point, so the conversion to int
        // loses nothing.
        EXPECT_EQ(c.TrackBar()->value(), int(k.valore * 1000));
    }
    EXPECT_EQ(c.TxtValue()->text(), u"2,00"_s);
    // While the control's events are suppressed the buttons do nothing.
    c.PushDisableUI();
    // The value is 2.0 with limits 0.5 to 2.0, so an active minus button would give 1.5 here;
    // staying at 2.0 shows the suppression works.
    c.btnZoomMenoClick();
    EXPECT_FLOAT_EQ(c.Valore(), 2.0f);
    c.PopDisableUI();
    c.resize(320, 85);
    kit_test::SalvaPng(&c, u"meno_trackbar_piu"_s);
}

namespace {

// Records each animation state it is told about as "name:number", the number being the enum's
// integer value. FLog is borrowed, so the list must outlive the calls made to the view.
class TVistaModale : public QWidget, public I_QBX_ModalFrameAnimation {
public:
    explicit TVistaModale(QStringList* a_log, QString a_nome) : FLog(a_log), FNome(std::move(a_nome)) {}
    void ModalFrameAnimation(TModalFrameAnimation_State_Enum a_s) override { *FLog << FNome + u":"_s + QString::number(int(a_s)); }
    QStringList* FLog;
    QString FNome;
};

}  // namespace

// Two animations overlap on one form: B is shown while A is still on its way out. The end of A's
// animation must free A alone and must not run B's hidden callback.
TEST(Animator, ShowingBWhileAIsHiddenFreesAAndKeepsB) {
    QWidget form;
    form.resize(300, 400);
    form.show();
    QStringList log;
    // QPointer becomes null when its widget is destroyed, which is how the test sees that a view
    // was freed.
    QPointer<QWidget> a = new TVistaModale(&log, u"A"_s);
    int mostrataA = 0, nascostaA = 0, nascostaB = 0;
    TQBXAnimator::ShowView(&form, a, [&] { ++mostrataA; }, [&] { ++nascostaA; });
    ASSERT_TRUE(AttendiFinche([&] { return mostrataA == 1; }));
    EXPECT_EQ(a->y(), 0);
    // Returns before A is gone, so there is no wait here: B has to arrive during A's exit.
    TQBXAnimator::HideAndFree(a);
    QPointer<QWidget> b = new TVistaModale(&log, u"B"_s);
    TQBXAnimator::ShowView(&form, b, {}, [&] { ++nascostaB; });
    ASSERT_TRUE(AttendiFinche([&] { return !a; }));
    // Gives a late callback from A's animation time to reach B by mistake before the checks below.
    kit_test::Attendi(700);
    EXPECT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->parentWidget(), &form);
    EXPECT_EQ(nascostaA, 1);
    EXPECT_EQ(nascostaB, 0);
    EXPECT_EQ(mostrataA, 1);  // once
    EXPECT_TRUE(log.contains(u"A:4"_s));  // before free
    EXPECT_FALSE(log.contains(u"B:3"_s));
    // A plain widget is animated without signals.
    QPointer<QWidget> c = new QWidget();
    TQBXAnimator::ShowView(&form, c, {}, {});
    // Hiding follows the showing at once, without waiting for the entry to finish, and with empty
    // callbacks; the widget must still be freed.
    TQBXAnimator::HideAndFree(c);
    ASSERT_TRUE(AttendiFinche([&] { return !c; }));
    EXPECT_THROW(TQBXAnimator::ShowView(&form, nullptr, {}, {}), Exception);
    EXPECT_THROW(TQBXAnimator::HideAndFree(nullptr), Exception);
    TQBXAnimator::HideAndFree(b);
    ASSERT_TRUE(AttendiFinche([&] { return !b; }));
    // The hidden callback was handed over in ShowView and runs at the later HideAndFree, exactly
    // once.
    EXPECT_EQ(nascostaB, 1);
}

// Each factory must return a view parented to the given owner, which then frees it. The documents
// folder is declared before the owner, so it is destroyed after the views.
TEST(ContainedViews, TheFactoriesMakeTheirViewsConfigured) {
    TTempDocumentsFolder docs;
    QWidget owner;
    TView_Pacchetti_Factory p;
    p.TitoloNellaToolbar = u"Scegli il pacchetto"_s;
    p.FPacchettoId_Ignora = u"{X}"_s;
    // qobject_cast gives null for any other class, so the assertion below checks the type as well
    // as the creation.
    auto* picker = qobject_cast<TFrame_SelezionaUnPacchetto*>(p.CreaViewContenuta(&owner));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->parent(), &owner);
    EXPECT_EQ(picker->TitoloToolbar(), u"Scegli il pacchetto"_s);
    TView_Impostazioni_Factory i;
    auto* stato = qobject_cast<TFrame_Progetto_CacheLocale_Stato*>(i.CreaViewContenuta(&owner));
    ASSERT_TRUE(stato);
    EXPECT_EQ(stato->parent(), &owner);
    TView_DbLocation_Wiz_Factory w;
    QWidget* wiz = w.CreaViewContenuta(&owner);
    ASSERT_TRUE(wiz);
    EXPECT_EQ(wiz->parent(), &owner);
}

}  // namespace Main_Controlli_Test_detail
