// The observed-period picker: quick choices from today (10 days ending on the tenth), the
// seasons tab with its whole-season row and its headers, built again only for a new season list,
// a press on one row released on another choosing nothing, OK without a span asking for one, and
// one close per opening.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../../core/Modelli/PrezziTestSupport.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "DialogoScriptato.h"
#include "TestSupport.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaDateDaCalendario_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaDateDaCalendario_Test_detail {
namespace {

using prezzi_test::D;

// Today is 1 June for every test. FChiusure counts the closes and FOk holds the answer of the
// latest one.
class SceltaPeriodo : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 0));
        // Against 1 June, Aprile is over, Giugno and Estate are both running and Settembre is
        // still to come, so each group of the seasons tab has a row. D takes the month first, then
        // the day.
        UsaStagioni(prezzi_test::Stagioni({{u"{P}", u"Aprile", D(4, 1), D(4, 30)},
                                           {u"{G}", u"Giugno", D(6, 1), D(6, 30)},
                                           {u"{E}", u"Estate", D(5, 15), D(9, 15)},
                                           {u"{S}", u"Settembre", D(9, 16), D(9, 30)}}));
        // The fixture keeps its own pointer to the scripted dialog, so a test can read the
        // messages that the frame showed.
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        F = std::make_unique<TFrame_SelezionaDateDaCalendario>();
        F->resize(420, 730);  // as the window shows it
        F->SetOnClose([this](bool a_ok) {
            ++FChiusure;
            FOk = a_ok;
        });
        F->ImpostaModello(TSelezionaDataDaCalendarioModelFactory::Prepare_Date(D(6, 1), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
        F->show();
        F->PreparaPerAnimazioneDiIngresso();
    }
    void TearDown() override {
        // The frame goes first, while the dialog, the seasons and the clock that it works with are
        // still in place; these are shared by the whole program and are reset for the next test.
        F.reset();
        TDialogService::Install(nullptr);
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    static void UsaStagioni(std::unique_ptr<TStagioni> a_list) {
        std::shared_ptr<const TStagioni> shared(std::move(a_list));
        // The lambda holds the list by value and so keeps it alive for as long as the accessor is
        // installed. Each call returns the same list until UsaStagioni replaces it.
        TStagioniApplicazione::SetAccessor([shared] { return shared; });
    }
    void Attendi() {
        QTest::qWait(60);
    }
    // A close comes from a timer: under load it may come later than the fixed wait.
    void AttendiChiusure(int a_n) {
        // With a_n at 0 the second wait is met at once and only this fixed time passes, which is
        // how the tests check that nothing closed. The outcome of the second wait is ignored
        // because callers check FChiusure themselves.
        QTest::qWait(60);
        (void)QTest::qWaitFor([&] { return FChiusure >= a_n; }, calvexa_test::kHangMs);
    }
    QStringList Righe() const {
        QStringList r;
        // Only the first line of each row is taken. Headers are rows as well, so they count in the
        // indexes given to Clic.
        for (int i = 0; i < F->lvStagioni->count(); ++i) r << F->lvStagioni->item(i)->text().section(u'\n', 0, 0);
        return r;
    }
    void Clic(int a_premuta, int a_rilasciata) {
        QWidget* vp = F->lvStagioni->viewport();
        // Press and release are sent apart so that they can fall on different rows; with equal
        // indexes this is a plain click. The rows need a laid-out list, so callers open the
        // seasons tab first.
        QTest::mousePress(vp, Qt::LeftButton, {}, F->lvStagioni->visualItemRect(F->lvStagioni->item(a_premuta)).center());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, F->lvStagioni->visualItemRect(F->lvStagioni->item(a_rilasciata)).center());
    }
    void Grab(const char* a_nome) {
        if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
            F->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u'/' + QString::fromLatin1(a_nome) + u".png"_s);
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_SelezionaDateDaCalendario> F;
    int FChiusure = 0;
    bool FOk = false;
};

TEST_F(SceltaPeriodo, TenDaysFromTodayEndOnTheTenthAndTheChoiceClosesOnce) {
    Grab("period_picker_calendar");
    F->tc->setCurrentIndex(1);
    // On this tab a button is the choice itself, so there is nothing to confirm.
    EXPECT_FALSE(F->btnOK->isVisible());
    EXPECT_TRUE(F->btnUnGiorno_Oggi->text().startsWith(u"oggi\n"_s)) << F->btnUnGiorno_Oggi->text().toStdString();
    EXPECT_EQ(F->btnVeloce_PiuGG_10->text(), u"10 gg"_s);
    // Two seasons hold today: no name under it.
    EXPECT_TRUE(F->txtUnGiorno_Oggi_Stagione->text().isEmpty());
    Grab("period_picker_quick");
    F->btnVeloce_PiuGG_10->click();
    // Clicked before the first choice has closed the frame. The end date below shows that the
    // first one wins: the 10th, not the 20th.
    F->btnVeloce_PiuGG_20->click();
    AttendiChiusure(1);
    EXPECT_EQ(FChiusure, 1);
    EXPECT_TRUE(FOk);
    ASSERT_TRUE(F->Scelta());
    EXPECT_EQ(F->Scelta()->GetDataDa(), D(6, 1));
    // The first day counts, so ten days from 1 June end on the 10th and not on the 11th.
    EXPECT_EQ(F->Scelta()->GetDataA(), D(6, 10));
    // A new opening closes again.
    F->PreparaPerAnimazioneDiIngresso();
    F->tc->setCurrentIndex(1);
    // Tomorrow is 2 June, taken as a period of one day.
    F->btnUnGiorno_Domani->click();
    AttendiChiusure(2);
    EXPECT_EQ(FChiusure, 2);
    EXPECT_EQ(F->Scelta()->GetDataDa(), D(6, 2));
    EXPECT_EQ(F->Scelta()->GetNumeroDiGiorni(), 1);
}

TEST_F(SceltaPeriodo, TheSeasonsTabGroupsItsRowsAndIsBuiltAgainOnlyForNewSeasons) {
    F->tc->setCurrentIndex(2);
    Grab("period_picker_seasons");
    // Estate runs from 15 May to 15 September and so stands with Giugno under Corrente. The
    // whole-season row comes before the groups.
    EXPECT_EQ(Righe(), (QStringList{u"Stagionale"_s, u"Precedente"_s, u"Aprile"_s, u"Corrente"_s, u"Estate"_s, u"Giugno"_s,
                                    u"Successiva"_s, u"Settembre"_s}));
    EXPECT_EQ(F->StagioniCostruite(), 1);
    F->tc->setCurrentIndex(0);
    F->tc->setCurrentIndex(2);
    // Leaving the tab and coming back with the same list reuses the rows.
    EXPECT_EQ(F->StagioniCostruite(), 1);
    UsaStagioni(prezzi_test::Stagioni({{u"{E}", u"Estate", D(5, 15), D(9, 15)}}));
    F->tc->setCurrentIndex(0);
    F->tc->setCurrentIndex(2);
    EXPECT_EQ(F->StagioniCostruite(), 2);
    // A group without seasons gets no header, so the rows are now 0 for the whole season, 1 for a
    // header and 2 for Estate.
    EXPECT_EQ(Righe(), (QStringList{u"Stagionale"_s, u"Corrente"_s, u"Estate"_s}));
    // One season holds today: its name under the quick button.
    F->ImpostaModello(TSelezionaDataDaCalendarioModelFactory::Prepare_Today());
    F->tc->setCurrentIndex(1);
    // Giugno is no longer in the list, so Estate alone holds 1 June.
    EXPECT_EQ(F->txtUnGiorno_Oggi_Stagione->text(), u"Estate"_s);
    F->tc->setCurrentIndex(2);
    // Pressed on one row, released on another: nothing chosen.
    Clic(2, 0);
    AttendiChiusure(0);
    EXPECT_EQ(FChiusure, 0);
    // A header chooses nothing; the season row does.
    Clic(1, 1);
    AttendiChiusure(0);
    EXPECT_EQ(FChiusure, 0);
    Clic(2, 2);
    AttendiChiusure(1);
    // Fatal on purpose: without a close there may be no choice, and the lines below dereference
    // it.
    ASSERT_EQ(FChiusure, 1);
    EXPECT_EQ(F->Scelta()->GetDataDa(), D(5, 15));
    EXPECT_EQ(F->Scelta()->GetDataA(), D(9, 15));
    // The dates are those of a season, yet the choice is a plain period; only the first row sets
    // the flag.
    EXPECT_FALSE(F->Scelta()->GetIsTuttaLaStagione());
    // The whole-season row becomes the season's observation.
    F->PreparaPerAnimazioneDiIngresso();
    F->tc->setCurrentIndex(2);
    Clic(0, 0);
    AttendiChiusure(2);
    ASSERT_EQ(FChiusure, 2);
    EXPECT_TRUE(F->Scelta()->GetIsTuttaLaStagione());
}

TEST_F(SceltaPeriodo, OkWithoutASpanAsksForOneAndCancelClosesWithoutAChoice) {
    // Clears the span that SetUp gave through its model, so OK has nothing to take.
    F->Calendario()->Prepara(true, 0, 0, true, 0, 0xFFFFFFFF);
    F->btnOKClick();
    AttendiChiusure(0);
    EXPECT_EQ(FChiusure, 0);
    // Compares the whole list, so a second message would fail the test as well.
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Indicare il numero di giorni."_s});
    F->btnAnnulla->click();
    // The repeated cancel must be ignored, just like a second quick choice.
    F->btnAnnulla->click();
    AttendiChiusure(1);
    EXPECT_EQ(FChiusure, 1);
    // FOk starts out false, so it is the count above that proves the call was made.
    EXPECT_FALSE(FOk);
    EXPECT_EQ(F->Scelta(), nullptr);
}

TEST_F(SceltaPeriodo, OkTakesTheSpanPickedOnTheCalendar) {
    F->ImpostaModello(TSelezionaDataDaCalendarioModelFactory::Prepare_Period(D(6, 3), D(6, 9)));
    // The model is loaded first, and then the frame is prepared for a new opening, which must not
    // lose the span.
    F->PreparaPerAnimazioneDiIngresso();
    F->btnOK->click();
    AttendiChiusure(1);
    ASSERT_EQ(FChiusure, 1);
    ASSERT_TRUE(F->Scelta());
    // The calendar was not touched, so OK returns the loaded period with both its ends unchanged.
    EXPECT_EQ(F->Scelta()->GetDataDa(), D(6, 3));
    EXPECT_EQ(F->Scelta()->GetDataA(), D(6, 9));
}

}  // namespace
}  // namespace Frame_SelezionaDateDaCalendario_Test_detail
