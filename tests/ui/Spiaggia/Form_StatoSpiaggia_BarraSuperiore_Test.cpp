// The beach window's top bar and its quick choices of the observed period: the layout by the
// window's shape, the count of a growing selection that never widens the window, the period
// the bar shows and reads back, the date menu and the strip of days.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/Frame_CalendarioOrizzontalePosti_Unit.h"
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"
#include "StradaBanco_TestSupport.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_BarraSuperiore_Test_detail {

using namespace DateTimeCore;
using TVista = TStatoSpiaggia_BarraComandiSuperiore_ViewQuale;
using TModalita = TModalitaDiSelezioneCelle_Enum;
using TTipo = TPeriodoDiOsservazione_Tipo_Enum;

namespace {

// A whole date without a time part, so expected days are plain sums: kOggi + 3 is 13 July.
// Comparisons with an observed day rely on there being no fraction.
const TDateTime kOggi = EncodeDate(2024, 7, 10);  // a Wednesday

// Writes a picture only when the variable names a folder, so an ordinary run leaves no files. The
// result of save is ignored: a folder that cannot be written loses the picture without failing the
// test.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The demo beach with a hundred and twenty more spots below it (ten rows of twelve).
std::shared_ptr<TTopologia> TopologiaGrande(QStringList& a_posti) {
    // The demo topology must hold at least one beach, and that beach at least one sector, because
    // front() is taken on both lists without a check.
    std::shared_ptr<TTopologia> t = TDatiDemo_Topologia::CreaTopologiaDEMO();
    TSpiaggia* s = t->Spiagge()->List().front().get();
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SETTORE-TEST}"_s;
    settore->SettoreNome = u"Gruppo test"_s;
    settore->TipoCella = s->Settori()->ReadOnlyList().front()->TipoCella;
    // Read before the beach height is raised further down. The new rows start 2 units under the
    // old bottom edge, which keeps them apart from what lies within the demo beach's height.
    const float y0 = s->Altezza + 2;
    for (int i = 0; i < 120; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = QStringLiteral("{T%1}").arg(i);
        c->Codice = QString::number(900 + i);
        c->Visibile = true;
        // Spot i goes to column i % 12 and row i / 12, the latter an integer division done before
        // the cast to float. Spot 25 lands in column 1, row 2, at x = 5 and y = y0 + 6. A step of
        // 3 against a side of 2 leaves a gap of 1 between neighbours.
        c->Layout_PosX = 2 + float(i % 12) * 3;
        c->Layout_PosY = y0 + float(i / 12) * 3;
        c->Layout_Larghezza = 2;
        c->Layout_Altezza = 2;
        // The id is copied out before the move on the next line, after which c is null. The list
        // keeps the order of creation, so FPosti[n] is the spot numbered n.
        a_posti << c->CellaId;
        settore->Add(std::move(c));
    }
    s->Settori()->Add(std::move(settore));
    // The last row starts at y0 + 27 and ends at y0 + 29, so y0 + 32 takes in all ten rows with 3
    // units to spare. Adding rows means raising this figure too.
    s->Altezza = y0 + 32;
    return t;
}

// Each test opens the real window on a test database and a large beach, then drives the command
// queue by hand. A period change therefore takes effect in two steps: the window queues a command,
// and Consegna runs it and waits for the reading that follows.
class BarraSuperioreTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, though TearDown still runs.
        // That is why TearDown copes with a form that was never created.
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FDip.Topologia = TopologiaGrande(FPosti);
        // The window gets a bare pointer to the fixture's queue, so the queue must outlive the
        // window. TearDown drops the form first, and the order of the members gives the same
        // guarantee.
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
    }
    void TearDown() override {
        // The window goes before the shared data it draws from is cleared. The shared state and
        // the clock do not belong to the fixture, so both are reset here to keep this test's
        // bookings and date out of the next one.
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    // The fixture keeps ownership, and the pointer returned is good only until the next call or a
    // reset of FForm. When a form is already open, the new one is built before the old one is
    // destroyed.
    TForm_StatoSpiaggia* Apri(int a_w = 1056, int a_h = 596) {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(a_w, a_h);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        // Waits for a finished reading and for something drawn, since tests click on spots right
        // after this. It is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value: on a timeout the form is still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    // Delivers the queued period command and waits for its reading.
    void Consegna() {
        // Commands may reach the queue some time after the click that causes them, so their
        // arrival is awaited first. A failed assertion here leaves only this helper; the calling
        // test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() >= 1; }, calvexa_test::kHangMs));
        // The counter must be read before Tick, or a quick reading could finish unseen and the
        // wait below would run to its limit. Asking also that no reading is in progress keeps a
        // caller from checking a half-updated window.
        const int64_t prima = FForm->Lettura().LettureOK();
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() > prima && !FForm->Lettura().LetturaInCorso(); },
                            calvexa_test::kHangMs));
    }
    // The period the bar reads back.
    void AttesoDallaBarra(TDateTime a_da, TDateTime a_a) {
        // The period is rebuilt from what the bar has on show and then resolved to dates, so this
        // checks the bar itself and not the period stored by the window. Times of day are dropped
        // and both end days are included.
        const auto p = FForm->Periodo().BarraSuperiore()->PeriodoDiOsservazione_CreaDaUI();
        ASSERT_TRUE(p);
        const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
        EXPECT_EQ(DateOf(r.DataOraDa), a_da);
        EXPECT_EQ(DateOf(r.DataOraA), a_a);
    }

    booking_db_test::TBookingDbFixture FDb;
    QStringList FPosti;
    // With manual ticks a queued command stays put until a test calls Tick, which lets the tests
    // count what is waiting before anything runs.
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

}  // namespace

TEST_F(BarraSuperioreTest, APortraitWindowShowsTheTwoRowBarAndALandscapeOneTheOneRowBar) {
    // The cases sit on the boundary: one pixel more in height than in width gives the portrait
    // bar, 105 high, while an exact square counts as landscape and gets the bar 52 high.
    struct TCaso {
        int W, H;
        TVista Vista;
        int Altezza;
    } casi[] = {{800, 801, TVista::ss_bcs_v_Phone_Portrait, 105},
                {801, 800, TVista::ss_bcs_v_Phone_Landscale, 52},
                {800, 800, TVista::ss_bcs_v_Phone_Landscale, 52}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.W).arg(c.H).toStdString());
        TForm_StatoSpiaggia* w = Apri(c.W, c.H);
        EXPECT_EQ(w->size(), QSize(c.W, c.H));
        EXPECT_EQ(w->Periodo().BarraSuperiore()->Vista(), c.Vista);
        EXPECT_EQ(w->Periodo().BarraSuperiore_Area()->height(), c.Altezza);
        TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = w->Periodo().BarraSuperiore()->Barra();
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->width(), c.W);
        // The observed day on show in the single-day view.
        EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
        AttesoDallaBarra(kOggi, kOggi);
        Grab(w, QStringLiteral("beach_top_bar_%1x%2").arg(c.W).arg(c.H));
    }
    // Turned on its side: the other bar, the same state.
    FForm->ModalitaDiSelezioneCelle_Imposta(TModalita::PiuCelle, true);
    // The form still open is the 800 x 800 one from the last case, so a single pixel of height is
    // enough to turn it. The mode was set before the resize, so the checks below show that it
    // passes to the bar that takes over.
    FForm->resize(800, 801);
    QTest::qWait(20);
    EXPECT_EQ(FForm->Periodo().BarraSuperiore()->Vista(), TVista::ss_bcs_v_Phone_Portrait);
    EXPECT_EQ(FForm->Periodo().BarraSuperiore_Area()->height(), 105);
    EXPECT_EQ(FForm->ModalitaDiSelezioneCelle(), TModalita::PiuCelle);
    EXPECT_EQ(FForm->Periodo().BarraSuperiore()->ModalitaDiSelezioneCelle_DeterminaDaUI(), TModalita::PiuCelle);
}

TEST_F(BarraSuperioreTest, AGrowingSelectionNeverWidensTheWindowAndTheBarCountsIt) {
    TForm_StatoSpiaggia* w = Apri(715, 596);
    // Measured once the window is open, as the reference for every later check: what matters is
    // that the width does not change, whatever value the layout settled on.
    const int larghezza = w->width();
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = w->Periodo().BarraSuperiore()->Barra();
    // "2+" on the bar, as the operator taps it.
    QTest::mouseClick(b->sbtnModalitaDiSelezioneCelle_Piu, Qt::LeftButton);
    ASSERT_EQ(w->ModalitaDiSelezioneCelle(), TModalita::PiuCelle);
    // With nothing selected there is nothing to describe or to clear, so both buttons start
    // disabled. They are checked again as enabled after each round of clicks.
    EXPECT_FALSE(b->sbtnInfo->isEnabled());
    EXPECT_FALSE(b->sbtnToolbarElimina->isEnabled());
    // Declared outside the loop so that each goal builds on the one before: the rounds click 1,
    // then 11, then 108 further spots. No spot is clicked twice.
    int n = 0;
    for (int obiettivo : {1, 12, 120}) {
        SCOPED_TRACE(obiettivo);
        for (; n < obiettivo; ++n) {
            QPointF p;
            ASSERT_TRUE(w->CentroCella(FPosti[n], p));
            w->Mappa_ClickSuCella(p);
        }
        QTest::qWait(10);
        ASSERT_EQ(w->CelleSelezionate_Count(), obiettivo);
        EXPECT_EQ(b->TestoSelezione(), QString::number(obiettivo));
        // The box keeps one size from a single digit to three, so the count cannot push its
        // neighbours in the bar.
        EXPECT_EQ(b->rectangleSelezione->size(), QSize(62, 34));
        EXPECT_EQ(w->width(), larghezza);
        // The current width alone would not be enough: a minimum hint above it is what would force
        // the window wider at a later layout pass.
        EXPECT_LE(w->minimumSizeHint().width(), larghezza);
        EXPECT_TRUE(b->sbtnToolbarElimina->isEnabled());
        EXPECT_TRUE(b->sbtnInfo->isEnabled());
    }
    Grab(w, u"beach_top_bar_120_selected"_s);
    // The trash clears, and the count follows.
    QTest::mouseClick(b->sbtnToolbarElimina, Qt::LeftButton);
    EXPECT_EQ(w->CelleSelezionate_Count(), 0);
    EXPECT_EQ(b->TestoSelezione(), u"0"_s);
    EXPECT_FALSE(b->sbtnInfo->isEnabled());
    EXPECT_EQ(w->width(), larghezza);
}

TEST_F(BarraSuperioreTest, TheInfoButtonShowsAndHidesTheCalloutOfTheSelectedSpot) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = w->Periodo().BarraSuperiore()->Barra();
    QPointF p;
    ASSERT_TRUE(w->CentroCella(FPosti[0], p));
    w->Mappa_ClickSuCella(p);
    ASSERT_EQ(w->CelleSelezionate_Count(), 1);
    EXPECT_TRUE(b->sbtnInfo->isEnabled());
    // The button's checked state has to mirror the callout, whether or not selecting the spot
    // opened it. The test does not assume either: it records the state found, then expects one
    // click to reverse it and a second to restore it.
    EXPECT_EQ(b->sbtnInfo->isChecked(), w->Selezione().CalloutCellaSelezionata_Aperto());
    const bool aperto = w->Selezione().CalloutCellaSelezionata_Aperto();
    QTest::mouseClick(b->sbtnInfo, Qt::LeftButton);
    EXPECT_NE(w->Selezione().CalloutCellaSelezionata_Aperto(), aperto);
    EXPECT_EQ(b->sbtnInfo->isChecked(), w->Selezione().CalloutCellaSelezionata_Aperto());
    QTest::mouseClick(b->sbtnInfo, Qt::LeftButton);
    EXPECT_EQ(w->Selezione().CalloutCellaSelezionata_Aperto(), aperto);
    EXPECT_EQ(b->sbtnInfo->isChecked(), aperto);
}

TEST_F(BarraSuperioreTest, ASpanShowsTheSpanViewAndTheBarReadsBackThePeriodObserved) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = w->Periodo().BarraSuperiore()->Barra();
    w->Periodo().PeriodoDiOsservazione_Imposta_DaA(kOggi, kOggi + 1);
    Consegna();
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    AttesoDallaBarra(kOggi, kOggi + 1);
    // Back to a day and on to a span again within one exchange: the bar ends on the last.
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(kOggi + 3);
    Consegna();
    w->Periodo().PeriodoDiOsservazione_Imposta_DaA(kOggi + 4, kOggi + 6);
    Consegna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b->PeriodoDiOsservazione_AnimazioneInCorso(); }, calvexa_test::kHangMs));
    // The animation has already ended here. The extra 250 ms give any left-over step of the
    // earlier exchanges time to run, and the span view must still be the one on show afterwards.
    QTest::qWait(250);
    EXPECT_FALSE(b->PeriodoDiOsservazione_AnimazioneInCorso());
    EXPECT_EQ(b->PeriodoDiOsservazione_TipoVisualizzato(), TTipo::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    AttesoDallaBarra(kOggi + 4, kOggi + 6);
    Grab(w->Periodo().BarraSuperiore_Area(), u"beach_top_bar_span"_s);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 4);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 6);
    // A change the operator makes in the bar's view becomes the observed period.
    b->ImpostaPeriodoDiOsservazione(kOggi + 9, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, false);
    // Setting the view changes only what the bar shows; the message sent next makes the window
    // adopt it. No Tick follows on this path, so the wait is for the reading itself, counted from
    // before the message.
    const int64_t prima = w->Lettura().LettureOK();
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().LettureOK() > prima && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 9);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 9);
}

// A landscape bar leaves the period little room: the day and the span are laid out inside it,
// never cut at its edges; where there is room, the span tells its number of days.
TEST_F(BarraSuperioreTest, ALandscapeBarLaysThePeriodOutInsideItsRoom) {
    struct TCaso {
        int W;
        bool Giorni;  // room for the number of days beside the span
    } casi[] = {{801, false}, {1056, true}, {1400, true}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 wide").arg(c.W).toStdString());
        TForm_StatoSpiaggia* w = Apri(c.W, 596);
        TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* b = w->Periodo().BarraSuperiore()->Barra();
        ASSERT_EQ(w->Periodo().BarraSuperiore()->Vista(), TVista::ss_bcs_v_Phone_Landscale);
        QWidget* area = b->lyPeriodoDiOsservazione_View;
        // The widget may sit several levels below the area, so its corner is mapped into the
        // area's coordinates before comparing. A width of zero is refused, because a view squeezed
        // to nothing would otherwise pass as lying inside.
        auto dentro = [area](const QWidget* a_w) {
            const QRect r(a_w->mapTo(area, QPoint(0, 0)), a_w->size());
            return a_w->width() > 0 && area->rect().contains(r);
        };
        EXPECT_TRUE(dentro(b->View_GiornoOPorzione()->DataView()));
        w->Periodo().PeriodoDiOsservazione_Imposta_DaA(kOggi + 4, kOggi + 6);
        Consegna();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !b->PeriodoDiOsservazione_AnimazioneInCorso(); }, calvexa_test::kHangMs));
        TFrame_StatoSpiaggia_Osserva_DaA* daA = b->View_DaA();
        EXPECT_TRUE(dentro(daA->DataDaView()));
        EXPECT_TRUE(dentro(daA->DataAView()));
        // The end date's left edge is relative to its own section, so the section's left is added
        // before comparing it with the right edge of the start date. The two dates must not
        // overlap.
        EXPECT_LE(daA->DataDaView()->geometry().right(), daA->lySezioneDataA->geometry().left() + daA->DataAView()->geometry().left());
        EXPECT_EQ(daA->DataDaView()->width(), daA->DataAView()->width());
        EXPECT_EQ(daA->txtNumeroDiGiorni->isVisible(), c.Giorni);
        if (c.Giorni) {
            EXPECT_TRUE(dentro(daA->txtNumeroDiGiorni));
            EXPECT_FALSE(daA->txtNumeroDiGiorni->text().isEmpty());
            // A label can lie wholly inside the area and still cut its text, so the drawn length
            // of the text is compared with the label's width.
            EXPECT_LE(daA->txtNumeroDiGiorni->fontMetrics().horizontalAdvance(daA->txtNumeroDiGiorni->text()),
                      daA->txtNumeroDiGiorni->width());
        }
        Grab(b, QStringLiteral("beach_top_bar_span_%1").arg(c.W));
        // Closes this window before the next case builds its own. The pointers taken in this turn,
        // and the lambda holding the area, are dead from here on.
        FForm.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// Quick choice of the observed period

TEST_F(BarraSuperioreTest, TheDateMenusCancelHidesItOutOfTheWindowAndChangesNothing) {
    TForm_StatoSpiaggia* w = Apri();
    w->Viste().SelectDateMenu_Mostra();
    ASSERT_TRUE(w->Viste().SelectDateMenu_Visibile());
    QWidget* menu = w->Viste().SelectDateMenu();
    // Kept from while the menu is shown, to prove later that hiding moves the menu without
    // resizing it.
    const QSize dimensioni = menu->size();
    // The button's action runs 200 ms after the tap, once for two taps.
    QToolButton* annulla = nullptr;
    // The button is found by its visible text, as it is not reached through a member here.
    // Changing that caption makes the assertion below fail.
    for (QToolButton* t : menu->findChildren<QToolButton*>())
        if (t->text() == u"Annulla"_s) annulla = t;
    ASSERT_TRUE(annulla);
    QTest::mouseClick(annulla, Qt::LeftButton);
    QTest::mouseClick(annulla, Qt::LeftButton);
    EXPECT_TRUE(w->Viste().SelectDateMenu_Visibile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Viste().SelectDateMenu_Visibile(); }, calvexa_test::kHangMs));
    EXPECT_EQ(menu->size(), dimensioni);
    // Both the right and the bottom edge are negative, so the whole menu lies beyond the top left
    // corner of its parent and no strip of it stays in view.
    EXPECT_LT(menu->geometry().right(), 0);
    EXPECT_LT(menu->geometry().bottom(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));
    // Longer than the 200 ms delay of the button, so an action started by the second tap would
    // have run by now. The empty queue then shows that cancelling asked for no new period.
    QTest::qWait(300);
    EXPECT_EQ(FQueue.Count(), 0);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi);
}

TEST_F(BarraSuperioreTest, SevenDaysOnAMondayObserveTheFollowingWeek) {
    // Set before Apri, so the window opens with this Monday as the current day; 0.4 of a day is
    // 09:36.
    TClock::SetFixedNow(EncodeDate(2024, 7, 8) + 0.4);  // a Monday
    TForm_StatoSpiaggia* w = Apri();
    w->Viste().SelectDateMenu_Mostra();
    // On a Monday the next week's Monday is seven days ahead, the 15th, and not the day itself.
    // The seven days run from the 15th to the 21st, both included.
    EXPECT_EQ(w->Viste().SelectDateMenu_Dati().NextWeek_Mon, EncodeDate(2024, 7, 15));
    w->Viste().SelectDateMenu_Click(8);  // "7gg"
    Consegna();
    EXPECT_EQ(w->Periodo().OsservatoDa(), EncodeDate(2024, 7, 15));
    EXPECT_EQ(w->Periodo().OsservatoA(), EncodeDate(2024, 7, 21));
    EXPECT_FALSE(w->Periodo().OsservatoTuttaLaStagione());
    AttesoDallaBarra(EncodeDate(2024, 7, 15), EncodeDate(2024, 7, 21));
}

TEST_F(BarraSuperioreTest, ARightClickOnTheStripEndsOrStartsThePeriodFromTheObservedStart) {
    TForm_StatoSpiaggia* w = Apri();
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(kOggi + 3);
    Consegna();
    // The rows depend on their order, each starting from the period the previous one left. From 13
    // July, a click on the 11th gives 11 to 13; a click on the 11th again gives that day alone; a
    // click on the 14th gives 11 to 14.
    struct TCaso {
        const char* Nome;
        TDateTime Cliccato;
        TDateTime Da, A;
    } casi[] = {
        // Before the observed start: from the day clicked to the old start.
        {"before the start", kOggi + 1, kOggi + 1, kOggi + 3},
        // On the observed start itself (now kOggi + 1): that single day.
        {"on the start", kOggi + 1, kOggi + 1, kOggi + 1},
        {"after the start", kOggi + 4, kOggi + 1, kOggi + 4},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        w->BarraLaterale().CalendarioOrizzontale_DateClick(c.Cliccato, TCalendarMouseAction::cms_MouseRight);
        EXPECT_EQ(FQueue.Count(), 0);  // 60 ms later
        Consegna();
        EXPECT_EQ(w->Periodo().OsservatoDa(), c.Da);
        EXPECT_EQ(w->Periodo().OsservatoA(), c.A);
        AttesoDallaBarra(c.Da, c.A);
    }
    // A left click with Shift held ends the period as the right button does.
    QTest::keyPress(w, Qt::Key_Shift);
    ASSERT_TRUE(w->KeyShift_IsPressed());
    w->BarraLaterale().CalendarioOrizzontale_DateClick(kOggi + 6, TCalendarMouseAction::cms_MouseLeft);
    Consegna();
    // Shift stays down until the period has been delivered, so the outcome does not depend on
    // whether the key is looked at during the click or later.
    QTest::keyRelease(w, Qt::Key_Shift);
    EXPECT_FALSE(w->KeyShift_IsPressed());
    // The start is still 11 July, left by the last row of the table, and the click moves only the
    // end, to the 16th.
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 1);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 6);
    // A left click observes the day, at the next turn of the loop; a date of 0 is ignored.
    w->BarraLaterale().CalendarioOrizzontale_DateClick(0, TCalendarMouseAction::cms_MouseLeft);
    w->BarraLaterale().CalendarioOrizzontale_DateClick(kOggi + 2, TCalendarMouseAction::cms_MouseLeft);
    EXPECT_EQ(FQueue.Count(), 0);
    Consegna();
    // One delivery has emptied the queue after two clicks, which shows that the zero date queued
    // no command of its own.
    EXPECT_EQ(FQueue.Count(), 0);
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 2);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 2);
}

TEST_F(BarraSuperioreTest, ASpanEqualToTheSeasonBecomesTheWholeSeason) {
    TForm_StatoSpiaggia* w = Apri();
    // The season's limits come from the same factory the calendar model uses, not from fixed
    // dates, so the test follows whatever season is in force.
    const auto stagione = TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale();
    // The season must be longer than one day, or the right click on its last day would fall on the
    // observed start and the span shortened by a day would end before it begins.
    ASSERT_GT(stagione->GetDataA(), stagione->GetDataDa());
    w->Periodo().PeriodoDiOsservazione_Imposta_Giorno(stagione->GetDataDa());
    Consegna();
    // Observing the first day of the season is not observing the season. The flag must turn on
    // only with the next click, when both ends match.
    EXPECT_FALSE(w->Periodo().OsservatoTuttaLaStagione());
    w->BarraLaterale().CalendarioOrizzontale_DateClick(stagione->GetDataA(), TCalendarMouseAction::cms_MouseRight);
    Consegna();
    EXPECT_TRUE(w->Periodo().OsservatoTuttaLaStagione());
    EXPECT_EQ(w->Periodo().OsservatoDa(), stagione->GetDataDa());
    EXPECT_EQ(w->Periodo().OsservatoA(), stagione->GetDataA());
    AttesoDallaBarra(stagione->GetDataDa(), stagione->GetDataA());
    // A span one day shorter stays a plain span.
    w->Periodo().PeriodoDiOsservazione_Imposta_DaA(stagione->GetDataDa(), stagione->GetDataA() - 1);
    Consegna();
    // The flag has to be cleared as well as set: it was true after the previous delivery, and a
    // span ending one day early must turn it off.
    EXPECT_FALSE(w->Periodo().OsservatoTuttaLaStagione());
}

// On 30 December, with this year's seasons over and next year's set (1 May - 15 September), the
// operator presses "Stag.": the window observes next year's season, not a default of this year.
TEST_F(BarraSuperioreTest, TheSeasonButtonAfterTheYearsSeasonsObservesNextYearsSeason) {
    TClock::SetFixedNow(EncodeDateTime(2026, 12, 30, 10, 0, 0, 0));
    TStagioni stagioni;
    const auto stagione = [](const QString& a_id, TDateTime a_da, TDateTime a_a) {
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(a_id);
        s->SetNome(a_id);
        s->SetDataDa(a_da);
        s->SetDataA(a_a);
        return s;
    };
    ASSERT_TRUE(stagioni.Add(stagione(u"{2026}"_s, EncodeDate(2026, 5, 1), EncodeDate(2026, 9, 15))));
    // Next year's season is split into two adjoining parts, the first ending on 30 June and the
    // second starting on 1 July. The period expected below runs from the start of one to the end
    // of the other, so taking only the first part would fail.
    ASSERT_TRUE(stagioni.Add(stagione(u"{2027A}"_s, EncodeDate(2027, 5, 1), EncodeDate(2027, 6, 30))));
    ASSERT_TRUE(stagioni.Add(stagione(u"{2027B}"_s, EncodeDate(2027, 7, 1), EncodeDate(2027, 9, 15))));
    // The deleter does nothing because the list is a local variable: the pointer lends it to the
    // application without owning it. The accessor must therefore not be used once this function
    // has ended.
    const std::shared_ptr<const TStagioni> prestate(&stagioni, [](const TStagioni*) {});
    TStagioniApplicazione::SetAccessor([prestate] { return prestate; });
    TForm_StatoSpiaggia* w = Apri(1200, 700);
    QPushButton* stag = strada_banco_test::Visibile<QPushButton>(w, [](QPushButton* b) { return b->text() == u"Stag."_s; });
    ASSERT_TRUE(strada_banco_test::Premi(stag));
    Consegna();
    EXPECT_EQ(w->Periodo().OsservatoDa(), EncodeDate(2027, 5, 1));
    EXPECT_EQ(w->Periodo().OsservatoA(), EncodeDate(2027, 9, 15));
    EXPECT_TRUE(w->Periodo().OsservatoTuttaLaStagione());
    // The order matters: the window goes first, while the lent seasons still exist, then the
    // accessor is pointed back at the application's own list, before the local one is destroyed.
    FForm.reset();
    TStagioniApplicazione::SetAccessor([] { return TCalvexa::Instance().Dati()->Stagioni; });
}

}  // namespace Form_StatoSpiaggia_BarraSuperiore_Test_detail
