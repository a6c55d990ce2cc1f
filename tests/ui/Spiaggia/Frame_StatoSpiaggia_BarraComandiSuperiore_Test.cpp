// The top command bars of the beach view on their own: what each button sends, the selection
// mode, the count in its fixed box, the info button, the period views and their exchange, the
// controller's layouts; with grabs of both bars when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <thread>

#include "App/BeachView_CmdParams_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_BarraComandiSuperiore_Test_detail {

using DateTimeCore::EncodeDate;
using TElemento = TStatoSpiaggia_UI_Element;
using TModalita = TModalitaDiSelezioneCelle_Enum;
using TTipo = TPeriodoDiOsservazione_Tipo_Enum;
using TVista = TStatoSpiaggia_BarraComandiSuperiore_ViewQuale;
using TPorzione = TSingoloGiorno_Porzione_Enum;

namespace {

// Every date in these tests is counted from this day, and SetUp fixes the clock on it, so the
// results do not depend on the day of the run. Adding 1 moves on one day: kOggi + 1 is 11 July
// 2024.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// Without the environment variable this does nothing, so the tests that call it check the same
// things on a run without pictures. The folder must already exist, because QPixmap::save does not
// create it.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The tests pass .get() of the returned temporary, so this shared pointer holds the model only
// until the end of the calling statement. Keep the result in a variable if a test has to use the
// model on a later line.
std::shared_ptr<ISelezionaDataDaCalendarioModel> Giorno(TDateTime a_d, TPorzione a_p = TPorzione::TuttoIlGiorno) {
    return TSelezionaDataDaCalendarioModelFactory::Prepare_Date(a_d, a_p);
}
std::shared_ptr<ISelezionaDataDaCalendarioModel> Periodo(TDateTime a_da, TDateTime a_a) {
    return TSelezionaDataDaCalendarioModelFactory::Prepare_Period(a_da, a_a);
}

// Drives the real controller in a real area widget and listens on the default message manager. A
// click or a callback on a bar sends a message, the subscription appends its element to Inviati,
// and the test compares that list with what it expects. A test calls Prepara first, since that is
// what gives the controller its parent and its layout.
class TopBars : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // 0.4 of a day is 9 hours and 36 minutes, so "now" is 09:36 on kOggi, well away from
        // midnight on either side.
        TClock::SetFixedNow(kOggi + 0.4);
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TStatoSpiaggia_UI_Message>(
            [this](const void*, const TStatoSpiaggia_UI_Message& a_m) {
                // Runs for each message of this type in whichever test is active, so a message
                // sent under another section fails that test even if its element is right.
                EXPECT_EQ(a_m.FFromSection, TStatoSpiaggia_UI_Section::ssuis_BarraSuperiore);
                Inviati.push_back(a_m.FFromElement);
            });
    }
    void TearDown() override {
        // The subscription holds a lambda that captures this fixture, so it has to go before the
        // fixture is destroyed; a later message would otherwise call into a dead object.
        TMessageManager::DefaultManager().Unsubscribe<TStatoSpiaggia_UI_Message>(FSub);
        TClock::SetFixedNow(0);
    }
    // The controller's bars in an area of that size, the one of a_portrait on show.
    void Prepara(int a_w, bool a_portrait) {
        // The portrait bar needs about twice the height of the landscape one. It measures 104 in
        // this area of 105, while the landscape bar fills its 52.
        FArea.resize(a_w, a_portrait ? 105 : 52);
        FCtrl.ImpostaParent(&FArea);
        if (a_portrait) FCtrl.ImpostaUI_Portrait();
        else FCtrl.ImpostaUI_Landscape();
        FArea.show();
        // Runs the event loop for a moment so that the show and resize events are handled before a
        // test reads visibility or geometry.
        QTest::qWait(20);
    }
    // Elements in order of arrival. Nothing clears the list between the steps of a test, so a test
    // that counts messages after an earlier send must clear it first.
    std::vector<TElemento> Inviati;
    int32_t FSub = 0;
    QWidget FArea;
    // Declared after FArea and therefore destroyed before it, so the controller never outlives the
    // widget it was given as parent.
    TStatoSpiaggia_BarraComandiSuperiore_Controller FCtrl;
};

}  // namespace

TEST_F(TopBars, EachButtonSendsItsElement) {
    Prepara(900, false);
    auto* b = FCtrl.Barra_Landscape();
    ASSERT_TRUE(b && b->isVisible());
    // A count of 0 would leave the info and trash buttons disabled, and a disabled button ignores
    // clicks. These two calls with 3 make both clickable before the loop reaches them.
    b->ImpostaStatoPulsanteInfo(3, false);
    b->AggiornaStatoToolbar(TModalita::UnaCella, 3);
    struct TCaso {
        QWidget* W;
        TElemento Atteso;
    } casi[] = {
        {b->sbtnModalitaDiSelezioneCelle_Piu, TElemento::ssuie_Pulsante_SelezionaPiu},
        {b->sbtnModalitaDiSelezioneCelle_Uno, TElemento::ssuie_Pulsante_SelezionaUno},
        {b->rectangleSelezione, TElemento::ssuie_Pulsante_NumeroDiCelleSelezionate},
        {b->sbtnToolbarElimina, TElemento::ssuie_Pulsante_RimuoviSelezione},
        {b->sbtnInfo, TElemento::ssuie_Pulsante_MostraNascondiCalloutSelezione},
        {b->sbtnMenuLaterale, TElemento::ssuie_Pulsante_MostraNascondiMenuLaterale},
        {b->btnCerca, TElemento::ssuie_Pulsante_MenuADiscesa_AltoDestra},
        {b->btnEsci_Landscape_Tablet, TElemento::ssuie_Pulsante_ChiudiViewStatoSpiaggia},
        {b->FSbtn_ComandiUlteriori_Tabella, TElemento::ssuie_Pulsante_Tableau},
        {b->FSbtn_ComandiUlteriori_ECHtml, TElemento::ssuie_Pulsante_ElencoClientiHtmlBrowser},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.W->objectName().toStdString());
        Inviati.clear();
        QTest::mouseClick(c.W, Qt::LeftButton, {}, c.W->rect().center());
        // Exactly one message must be there as soon as the click returns: the send is immediate,
        // and no button sends twice. The ASSERT also keeps the next line from reading an empty
        // vector.
        ASSERT_EQ(Inviati.size(), 1u);
        EXPECT_EQ(Inviati[0], c.Atteso);
    }
    // "2+" then read back; the segments are one group.
    QTest::mouseClick(b->sbtnModalitaDiSelezioneCelle_Piu, Qt::LeftButton);
    EXPECT_EQ(b->ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::PiuCelle);
    EXPECT_FALSE(b->sbtnModalitaDiSelezioneCelle_Uno->isChecked());
    // Set from code with its event: sent as a click would.
    b->ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalita::UnaCella, true);
    // The list still holds the message of the click on "2+" above, so only its last entry tells
    // what the call from code sent.
    ASSERT_FALSE(Inviati.empty());
    EXPECT_EQ(Inviati.back(), TElemento::ssuie_Pulsante_SelezionaUno);
}

// Without a second argument the setter is silent. The same call with true, in the test above,
// sends the element of the chosen segment.
TEST_F(TopBars, TheModeSetFromCodeSendsNothingAndNoModeLeavesBothSegmentsUp) {
    Prepara(900, true);
    FCtrl.ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalita::PiuCelle);
    EXPECT_TRUE(Inviati.empty());
    EXPECT_EQ(FCtrl.ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::PiuCelle);
    // Both bars follow, the hidden one too.
    EXPECT_TRUE(FCtrl.Barra_Landscape()->sbtnModalitaDiSelezioneCelle_Piu->isChecked());
    FCtrl.ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalita::SelezioneNonConsentita);
    // The casts give both pointers the same base type, which the braced list needs in order to be
    // deduced.
    for (auto* b : {static_cast<TFrame_StatoSpiaggia_BarraComandiSuperiore_Base*>(FCtrl.Barra_Portrait()),
                    static_cast<TFrame_StatoSpiaggia_BarraComandiSuperiore_Base*>(FCtrl.Barra_Landscape())}) {
        EXPECT_FALSE(b->sbtnModalitaDiSelezioneCelle_Uno->isChecked());
        EXPECT_FALSE(b->sbtnModalitaDiSelezioneCelle_Piu->isChecked());
    }
    // Setting and reading back is not symmetrical: with both segments up the bar answers UnaCella,
    // so "not allowed" cannot be recovered from a bar once a layout is on show.
    EXPECT_EQ(FCtrl.ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::UnaCella);
    // Before a layout is chosen the controller answers that nothing may be selected.
    TStatoSpiaggia_BarraComandiSuperiore_Controller nuovo;
    EXPECT_EQ(nuovo.Vista(), TVista::ss_bcs_v_NonSpecificato);
    EXPECT_EQ(nuovo.ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::SelezioneNonConsentita);
    // Callers have to expect a null period until a layout is chosen.
    EXPECT_EQ(nuovo.PeriodoDiOsservazione_CreaDaUI(), nullptr);
}

// The button is enabled for a count other than 0, even -1, and pressed only when it is enabled and
// the callout is open. So {0, true} gives a disabled button that is up, although the callout is
// said to be open, and {3, true} gives one that is enabled and down.
TEST_F(TopBars, TheInfoButtonFollowsTheCountAndTheCalloutAndSettingItSendsNothing) {
    Prepara(900, false);
    QToolButton* info = FCtrl.Barra()->sbtnInfo;
    struct TCaso {
        int N;
        bool Aperto, Abilitato, Premuto;
    } casi[] = {{0, true, false, false}, {3, true, true, true}, {3, false, true, false}, {-1, false, true, false}, {1, true, true, true}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.N);
        FCtrl.ImpostaStatoPulsanteInfo(c.N, c.Aperto);
        EXPECT_EQ(info->isEnabled(), c.Abilitato);
        EXPECT_EQ(info->isChecked(), c.Premuto);
        // The portrait bar is not on show here, yet it must carry the same state, ready for a
        // change of layout.
        EXPECT_EQ(FCtrl.Barra_Portrait()->sbtnInfo->isChecked(), c.Premuto);
    }
    EXPECT_TRUE(Inviati.empty());
    // The trash follows the count.
    FCtrl.AggiornaStatoToolbar(TModalita::PiuCelle, 0);
    EXPECT_FALSE(FCtrl.Barra()->sbtnToolbarElimina->isEnabled());
    FCtrl.AggiornaStatoToolbar(TModalita::PiuCelle, 2);
    EXPECT_TRUE(FCtrl.Barra()->sbtnToolbarElimina->isEnabled());
    EXPECT_TRUE(FCtrl.Barra()->sbtnModalitaDiSelezioneCelle_Piu->isChecked());
}

TEST_F(TopBars, TheCountSitsInItsFixedBoxAndALongerTextIsElided) {
    Prepara(900, false);
    auto* b = FCtrl.Barra();
    EXPECT_EQ(b->txtSelezione->text(), u"0"_s);
    for (int n : {1, 12, 120, 123456789}) {
        SCOPED_TRACE(n);
        FCtrl.NumeroDiCelleSelezionate_Imposta(n, true);
        // The number and the full text are kept apart from what the label shows. For 123456789
        // both still return the whole number while the label holds a shortened text, so code that
        // needs the count must not read the label.
        EXPECT_EQ(b->NumeroDiCelleSelezionate_UltimoValore(), n);
        EXPECT_EQ(b->TestoSelezione(), QString::number(n));
        EXPECT_EQ(b->rectangleSelezione->size(), QSize(62, 34));
        EXPECT_LE(b->txtSelezione->fontMetrics().horizontalAdvance(b->txtSelezione->text()), b->txtSelezione->width());
        EXPECT_EQ(FCtrl.Barra_Portrait()->TestoSelezione(), QString::number(n));
    }
    EXPECT_NE(b->txtSelezione->text(), u"123456789"_s);  // elided
    FCtrl.NumeroDiCelleSelezionate_Pulisci(false);
    EXPECT_EQ(b->txtSelezione->text(), u"0"_s);
    // Off the main thread the controller refuses.
    QString errore;
    // The exception has to be caught inside the thread, since one that escapes a std::thread ends
    // the process. The text is read only after join, so the two threads never touch it at the same
    // time.
    std::thread t([&] {
        try {
            FCtrl.NumeroDiCelleSelezionate_Imposta(5, false);
        } catch (const Exception& e) {
            errore = e.Message();
        }
    });
    t.join();
    EXPECT_EQ(errore, u"MAIN THREAD! TStatoSpiaggia_BarraComandiSuperiore_Controller.NumeroDiCelleSelezionate_Imposta()"_s);
    // The refusal comes before any change: the 5 is not stored and the 0 left by the clearing
    // above stays.
    EXPECT_EQ(b->NumeroDiCelleSelezionate_UltimoValore(), 0);
}

TEST_F(TopBars, TheLandscapeBarShowsTheFurtherCommandsOnlyAbove700) {
    // 700 is the last width without the further commands and 701 the first with them, so the test
    // pins both sides of the limit.
    Prepara(700, false);
    auto* b = FCtrl.Barra_Landscape();
    EXPECT_EQ(b->width(), 700);
    EXPECT_FALSE(b->ComandiUlteriori_Visibili());
    // Only the area is resized; the bar must follow its parent's width without a call to the
    // controller.
    FArea.resize(701, 52);
    QTest::qWait(10);
    EXPECT_EQ(b->width(), 701);
    EXPECT_TRUE(b->ComandiUlteriori_Visibili());
    EXPECT_EQ(b->FLayout_ComandiUlteriori->width(), 100);
    EXPECT_EQ(b->FSbtn_ComandiUlteriori_Tabella->toolTip(), u"Mostra il tableau"_s);
    EXPECT_EQ(b->FSbtn_ComandiUlteriori_ECHtml->toolTip(), u"Mostra l'elenco dei clienti"_s);
    EXPECT_EQ(b->btnEsci_Landscape_Tablet->text(), u"\u2039 Chiudi"_s);
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
    // because of a hidden parent.
    EXPECT_TRUE(b->sbtnOpzioni->isHidden());
    EXPECT_TRUE(b->lyComandiASinistra_Landscape_Tablet->isHidden());
    FCtrl.Mostra(true);
    EXPECT_EQ(b->sbtnMenuLaterale->text(), u"MENU"_s);
}

TEST_F(TopBars, TheControllerShowsOneBarAndKeepsTheStateOfTheHiddenOne) {
    Prepara(800, true);
    auto* p = FCtrl.Barra_Portrait();
    auto* l = FCtrl.Barra_Landscape();
    EXPECT_EQ(FCtrl.Vista(), TVista::ss_bcs_v_Phone_Portrait);
    EXPECT_EQ(p->parentWidget(), &FArea);
    EXPECT_TRUE(p->isVisible());
    // The bar that is not on show has no parent, so Qt would not delete it along with the area;
    // the controller has to own it.
    EXPECT_EQ(l->parentWidget(), nullptr);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(p->height(), 104);
    FCtrl.ImpostaUI_Portrait();  // nothing the second time
    EXPECT_TRUE(p->isVisible());
    // Count and mode are set while the landscape bar is detached. After the switch it must show 7
    // and "2+" without being told again.
    FCtrl.NumeroDiCelleSelezionate_Imposta(7, true);
    FCtrl.ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalita::PiuCelle);
    FCtrl.ImpostaUI_Landscape();
    FArea.resize(800, 52);
    QTest::qWait(10);
    EXPECT_EQ(FCtrl.Vista(), TVista::ss_bcs_v_Phone_Landscale);
    EXPECT_EQ(l->parentWidget(), &FArea);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(p->parentWidget(), nullptr);
    EXPECT_EQ(l->TestoSelezione(), u"7"_s);
    EXPECT_EQ(FCtrl.ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::PiuCelle);
    EXPECT_EQ(l->geometry(), FArea.rect());
    // The controller frees both, the one without a parent too.
    QPointer<QWidget> pp(p), pl(l);
    // Both bars are gone when this call returns, with no pass through the event loop, so p and l
    // must not be used afterwards. The fixture still destroys the controller later, whose
    // destructor therefore runs with its bars already freed.
    FCtrl.PrimaDiChiamareFree();
    EXPECT_TRUE(pp.isNull());
    EXPECT_TRUE(pl.isNull());
}

TEST_F(TopBars, ATwoDayModelSlidesTheSpanViewInFromBelow) {
    Prepara(900, false);
    auto* b = FCtrl.Barra();
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi).get());
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
    EXPECT_FALSE(b->PeriodoDiOsservazione_AnimazioneInCorso());
    EXPECT_TRUE(b->View_GiornoOPorzione()->isVisible());
    FCtrl.PeriodoDiOsservazione_Imposta(Periodo(kOggi, kOggi + 1).get());
    // The displayed type changes as soon as the model is set, while the views are still moving. It
    // does not tell that the exchange is over; that is what
    // PeriodoDiOsservazione_AnimazioneInCorso is for.
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    EXPECT_TRUE(b->PeriodoDiOsservazione_AnimazioneInCorso());
    QWidget* daA = b->View_DaA();
    const int h = b->lyPeriodoDiOsservazione_View->height();
    // It starts below the area and rises.
    EXPECT_GT(daA->y(), 0);
    // The start position is at most one pixel past the bottom edge of the area; 100 ms later the
    // view must have left h + 1.
    EXPECT_LE(daA->y(), h + 1);
    QTest::qWait(100);
    EXPECT_LT(daA->y(), h + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b->PeriodoDiOsservazione_AnimazioneInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(daA->geometry(), b->lyPeriodoDiOsservazione_View->rect());
    EXPECT_TRUE(daA->isVisible());
    EXPECT_FALSE(b->View_GiornoOPorzione()->isVisible());
    // The bar reads back the span, and nothing was sent: the window's own setting.
    auto p = FCtrl.PeriodoDiOsservazione_CreaDaUI();
    auto* s = dynamic_cast<TPeriodoDiOsservazione_PiuGiorni*>(p.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->DataDa(), kOggi);
    EXPECT_EQ(s->DataA(), kOggi + 1);
    EXPECT_TRUE(Inviati.empty());
    Grab(&FArea, u"top_bar_landscape_span"_s);
    // The hidden bar followed without an exchange on screen.
    auto pp = FCtrl.Barra_Portrait()->PeriodoDiOsservazione_CreaDaUI();
    EXPECT_TRUE(dynamic_cast<TPeriodoDiOsservazione_PiuGiorni*>(pp.get()));
}

TEST_F(TopBars, TwoSwitchesWithinTheExchangeEndOnTheSecond) {
    Prepara(900, false);
    auto* b = FCtrl.Barra();
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi).get());
    FCtrl.PeriodoDiOsservazione_Imposta(Periodo(kOggi, kOggi + 3).get());
    QTest::qWait(50);
    // If the first exchange had already ended, the next call would start an ordinary one and the
    // test would no longer cover the interruption.
    ASSERT_TRUE(b->PeriodoDiOsservazione_AnimazioneInCorso());
    // Back to one day while the span still slides in.
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi + 5, TPorzione::SoloPomeriggio).get());
    // The bar already reads back the day asked last.
    {
        auto p = FCtrl.PeriodoDiOsservazione_CreaDaUI();
        auto* g = dynamic_cast<TPeriodoDiOsservazione_SingoloGiorno*>(p.get());
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Data(), kOggi + 5);
        EXPECT_EQ(g->Porzione(), TPorzione::SoloPomeriggio);
    }
    // Both exchanges run, the second after the first.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both conditions are needed. Idle alone could also be true between the two exchanges,
            // with the span on show, and the type alone could be right while the views still move.
            return !b->PeriodoDiOsservazione_AnimazioneInCorso() &&
                   b->PeriodoDiOsservazione_TipoVisualizzato() == TTipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione;
        },
        calvexa_test::kHangMs));
    // Waits on after the end and checks again, so that a late exchange or a late hiding of a view
    // would be noticed.
    QTest::qWait(260);
    EXPECT_FALSE(b->PeriodoDiOsservazione_AnimazioneInCorso());
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
    EXPECT_TRUE(b->View_GiornoOPorzione()->isVisible());
    EXPECT_FALSE(b->View_DaA()->isVisible());
    EXPECT_EQ(b->View_GiornoOPorzione()->geometry(), b->lyPeriodoDiOsservazione_View->rect());
    // Switched back before the first exchange ended: the span view is not left on show.
    FCtrl.PeriodoDiOsservazione_Imposta(Periodo(kOggi, kOggi + 3).get());
    QTest::qWait(30);
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi).get());
    FCtrl.PeriodoDiOsservazione_Imposta(Periodo(kOggi, kOggi + 2).get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b->PeriodoDiOsservazione_AnimazioneInCorso(); }, calvexa_test::kHangMs));
    QTest::qWait(260);
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    EXPECT_TRUE(b->View_DaA()->isVisible());
    EXPECT_FALSE(b->View_GiornoOPorzione()->isVisible());
}

TEST_F(TopBars, AChangeInTheViewsIsReportedTenMillisecondsLaterAndADateRequestAtOnce) {
    Prepara(900, true);
    auto* b = FCtrl.Barra();
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi).get());
    // Calls the view's callback directly, as if the user had changed it. The report is delayed, so
    // the empty check has to come before anything runs the event loop.
    b->View_GiornoOPorzione()->OnModificato();
    EXPECT_TRUE(Inviati.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Inviati.empty(); }, calvexa_test::kHangMs));
    // Comparing the whole list also proves that one change gives one report.
    EXPECT_EQ(Inviati, std::vector<TElemento>{TElemento::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI});
    Inviati.clear();
    b->View_GiornoOPorzione()->OnRichiestaSelezionaData();
    EXPECT_EQ(Inviati, std::vector<TElemento>{TElemento::ssuie_Pulsante_SelezionaDataDaCalendario});
    Inviati.clear();
    // A day set with its notice sends at once.
    b->ImpostaPeriodoDiOsservazione(kOggi + 1, TPorzione::SoloMattina, true);
    EXPECT_EQ(Inviati, std::vector<TElemento>{TElemento::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI});
    // A nil model changes nothing.
    b->PeriodoDiOsservazione_Imposta(nullptr, true);
    auto p = b->PeriodoDiOsservazione_CreaDaUI();
    auto* g = dynamic_cast<TPeriodoDiOsservazione_SingoloGiorno*>(p.get());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Data(), kOggi + 1);
    EXPECT_EQ(g->Porzione(), TPorzione::SoloMattina);
}

TEST_F(TopBars, GrabBothBars) {
    Prepara(800, true);
    FCtrl.PeriodoDiOsservazione_Imposta(Giorno(kOggi).get());
    FCtrl.ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalita::PiuCelle);
    // The state is set once, in portrait; the landscape picture below relies on the hidden bar
    // having received it too.
    FCtrl.NumeroDiCelleSelezionate_Imposta(12, false);
    FCtrl.AggiornaStatoToolbar(TModalita::PiuCelle, 12);
    FCtrl.ImpostaStatoPulsanteInfo(12, true);
    QTest::qWait(50);
    Grab(&FArea, u"top_bar_portrait"_s);
    // 1056 is above the limit of 700, so the landscape picture includes the further commands.
    FArea.resize(1056, 52);
    FCtrl.ImpostaUI_Landscape();
    FCtrl.Mostra(false);
    QTest::qWait(50);
    Grab(&FArea, u"top_bar_landscape"_s);
    EXPECT_EQ(FCtrl.Barra_Landscape()->height(), 52);
}

}  // namespace Frame_StatoSpiaggia_BarraComandiSuperiore_Test_detail
