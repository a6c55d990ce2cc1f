/*
 * Checks the agreement pop-up against a catalogue of two agreements and a clock fixed in mid July
 * 2024, one agreement having ended in June. Prepare fills the list and allows one choice; a tap or
 * the remove button then reports a result and an id through FOnCloseProc after a short delay. The
 * catalogue and the clock are shared by the whole process, so TearDown replaces both.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_PopupConvenzione_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PopupConvenzione_Test_detail {

using TPopup = TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione;
using R = TSelezionaConvenzioneModalResult;

// Same switch as the environment variable elsewhere: without CALVEXA_SCREENSHOT_DIR it returns at
// once and costs no waiting time.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    QTest::qWait(30);  // the list lays its items out on the next turn of the event loop
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// Builds an agreement for the catalogue. Passing 0 for both dates leaves it without a validity
// period, and such an agreement is not shown as expired.
std::unique_ptr<TConvenzione> Conv(const QString& a_id, const QString& a_nome, Currency a_perc, TDateTime a_da,
                                   TDateTime a_a) {
    auto c = std::make_unique<TConvenzione>();
    c->SetConvenzioneId(a_id);
    c->SetNome(a_nome);
    c->SetPerc(a_perc);
    c->SetDataDa(a_da);
    c->SetDataA(a_a);
    return c;
}

class PopupConvenzione : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fraction is part of a day: 0.4 x 24 h = 9.6 h, so the clock stands at 09:36 on 15
        // July, after Camping ended on 30 June.
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 15) + 0.4);
        auto elenco = std::make_unique<TConvenzioni>();
        ASSERT_TRUE(elenco->Add(Conv(u"{H}"_s, u"Hotel Mare"_s, Currency::FromInt64(10), 0, 0)));
        // 12 units and 5000 ten-thousandths make 12.5, displayed as "12,50%", whereas the whole 10
        // is displayed as "10%".
        ASSERT_TRUE(elenco->Add(Conv(u"{C}"_s, u"Camping"_s, Currency::FromUnitsAndTenThousandths(12, 5000),
                                     DateTimeCore::EncodeDate(2024, 6, 1), DateTimeCore::EncodeDate(2024, 6, 30))));
        TCalvexa_NuoviElenchi nuovi;
        nuovi.Convenzioni = std::move(elenco);
        TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
        P = std::make_unique<TPopup>();
        P->resize(320, 300);
        // Counts the calls besides keeping the last values, because a second report with the same
        // values would otherwise go unnoticed.
        P->FOnCloseProc = [this](R a_r, const QString& a_id) {
            ++Chiamate;
            Risultato = a_r;
            Id = a_id;
        };
        P->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(P.get()));
    }
    void TearDown() override {
        // The pop-up is destroyed while the agreements it was filled from are still in place.
        P.reset();
        TCalvexa_NuoviElenchi nuovi;
        nuovi.Convenzioni = std::make_unique<TConvenzioni>();
        TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
        // Clears the July date so that it does not carry over into later tests.
        TClock::SetFixedNow(0);
    }

    std::unique_ptr<TPopup> P;
    int Chiamate = 0;
    R Risultato = R::scmr_None;
    QString Id;
};

TEST_F(PopupConvenzione, ListsAgreementsWithPercentagesAndExpiredInOrangeRed) {
    P->Prepare(QString());
    ASSERT_EQ(P->lv->Count(), 2);
    EXPECT_EQ(P->lv->Item(0)->Text(), u"Hotel Mare"_s);
    EXPECT_EQ(P->lv->Item(0)->Detail(), u"10%"_s);
    EXPECT_EQ(P->lv->Item(0)->TextObject().Color, 0u);
    EXPECT_EQ(P->lv->Item(1)->Text(), u"Camping"_s);
    EXPECT_EQ(P->lv->Item(1)->Detail(), u"12,50%"_s);
    EXPECT_EQ(P->lv->Item(1)->TextObject().Color, 0xFFFF4500u);
    EXPECT_TRUE(P->rInferiore->isHidden());  // no agreement on the purchase: no "Rimuovi"
    Grab(P.get(), u"PopupConvenzione_Senza"_s);
}

TEST_F(PopupConvenzione, ExpiredAgreementCanBeChosenAndASecondTapReportsNothing) {
    P->Prepare(QString());
    P->lvItemClick(P->lv->Item(1));
    // The second tap comes while the first is pending and must not replace it: the id reported is
    // {C}, from the first.
    P->lvItemClick(P->lv->Item(0));
    EXPECT_EQ(Chiamate, 0);  // after 80 ms
    QTest::qWait(200);
    EXPECT_EQ(Chiamate, 1);
    EXPECT_EQ(Risultato, R::scmr_Selected);
    EXPECT_EQ(Id, u"{C}"_s);
    // Still blocked until the next Prepare.
    P->lvItemClick(P->lv->Item(0));
    QTest::qWait(150);
    EXPECT_EQ(Chiamate, 1);
    // Prepare lifts the block, so the following tap counts as a new choice and brings the calls to
    // 2.
    P->Prepare(QString());
    P->lvItemClick(P->lv->Item(0));
    QTest::qWait(150);
    EXPECT_EQ(Chiamate, 2);
    EXPECT_EQ(Id, u"{H}"_s);
}

TEST_F(PopupConvenzione, RemoveBarShownWithAnAgreementAndReportsDeselect) {
    P->Prepare(u"{H}"_s);
    EXPECT_FALSE(P->rInferiore->isHidden());
    EXPECT_EQ(P->sbtnRimuoviConvenzione->text(), u"Rimuovi"_s);
    Grab(P.get(), u"PopupConvenzione_ConRimuovi"_s);
    QTest::mouseClick(P->sbtnRimuoviConvenzione, Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_EQ(Chiamate, 1);
    EXPECT_EQ(Risultato, R::scmr_Deselect);
    // A removal carries no id; the result value alone tells it from a choice.
    EXPECT_EQ(Id, QString());
}

TEST_F(PopupConvenzione, ClearEmptiesAndFreedPopupReportsNothing) {
    P->Prepare(u"{H}"_s);
    P->lvItemClick(P->lv->Item(0));
    P->Clear();
    EXPECT_EQ(P->lv->Count(), 0);
    EXPECT_TRUE(P->rInferiore->isHidden());
    EXPECT_EQ(P->Prepare_ConvenzioneId(), QString());
    // The tap above left a report pending, and the pop-up is emptied and destroyed before the
    // event loop runs again. The 150 ms wait goes past the 80 ms delay, so a report that survived
    // would be counted.
    P.reset();
    QTest::qWait(150);
    EXPECT_EQ(Chiamate, 0);
}

}  // namespace Frame_PopupConvenzione_Test_detail
