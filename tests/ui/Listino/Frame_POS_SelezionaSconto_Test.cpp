/*
 * Tests the frame where the operator chooses a discount: a predefined percentage, a typed
 * percentage or a typed value, one tab for each. Aggiorna hands over the amount and the starting
 * mode; a button or the Return key then computes the other figures, and the save button appears
 * once there is a valid result. Closing reports to FOnViewClose with a saved flag and the result,
 * after a delay that the tests wait out. The last test runs the same path through the controller
 * that creates the frame and frees it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Listino/Frame_POS_SelezionaSconto_Unit.h"
#include "UI/Listino/TModalViewController_POS_SelezionaSconto_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_SelezionaSconto_Test_detail {

using Modo = TApplicaScontoModo_Enum;
using F = TFrame_POS_SelezionaSconto;

// Reads an amount written with a point, such as "22.5". A text that does not parse fails the test
// and still returns a value.
Currency C(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), v)) << a_text;
    return v;
}

// Money and percentages as the edits show them, the locale's space made plain.
QString T(const QLineEdit* a_e) { return a_e->text().replace(QChar(0x00A0), u' '); }

class SelezionaSconto : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // Counts the closings and keeps the last result, so a test can tell one closing from two.
        W.FOnViewClose = [this](bool a_s, const TApplicaSconto_Risultato& a_r) {
            ++Chiusure;
            Salvato = a_s;
            Risultato = a_r;
        };
        W.resize(420, 640);
        W.show();
        // Called by hand in place of the end of the opening animation.
        W.AnimazioneDiAperturaTerminata();
    }
    void TearDown() override { TDialogService::Install(nullptr); }
    // Types into one edit of one tab and presses Return, which is what applies the value; the
    // figures beside it are read after that.
    void Digita(int a_scheda, F::TRuolo a_ruolo, const QString& a_testo) {
        QLineEdit* e = W.Edit(a_scheda, a_ruolo);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, a_testo);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Builds the request for Aggiorna. With a_esiste false there is no earlier discount, and the
    // remove button stays hidden.
    TApplicaSconto_Parametri Richiesta(const char* a_importo, Modo a_modo, bool a_esiste = false) {
        TApplicaSconto_Parametri p;
        p.Importo = C(a_importo);
        p.ScontoModo = a_modo;
        p.ScontoEsiste = a_esiste;
        p.Testo = u"Ombrellone e due lettini"_s;
        return p;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    F W;
    int Chiusure = 0;
    bool Salvato = false;
    TApplicaSconto_Risultato Risultato;
};

TEST_F(SelezionaSconto, APredefinedDiscountOfTenPercentOnTwentyFive) {
    W.Aggiorna(Richiesta("25", Modo::smPredefinito));
    EXPECT_EQ(W.Schede()->currentIndex(), 0);
    EXPECT_FALSE(W.PulsanteRimuovi()->isVisible());
    // Hidden until a valid result exists; the predefined button below brings it up.
    EXPECT_FALSE(W.PulsanteSalva()->isVisible());
    EXPECT_EQ(W.DidascaliaImporto(0)->text(), u"Ombrellone e due lettini"_s);
    EXPECT_EQ(T(W.ImportoDaScontare(0)), u"25,00 €"_s);
    const QStringList testi = {u"3 %"_s, u"5 %"_s, u"10 %"_s, u"15 %"_s};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W.PulsantePredefinito(i)->text(), testi[i]);
    kit_test::SalvaPng(&W, u"sconto_predefiniti"_s);

    W.PulsantePredefinito(2)->click();
    // 10 percent of 25 is 2.50, which leaves 22.50.
    EXPECT_EQ(T(W.Edit(0, F::kValore)), u"2,50 €"_s);
    EXPECT_EQ(T(W.Edit(0, F::kPrezzo)), u"22,50 €"_s);
    ASSERT_TRUE(W.PulsanteSalva()->isVisible());
    W.PulsanteSalva()->click();
    W.PulsanteSalva()->click();  // a second tap while closing is dropped
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return Chiusure > 0; }));
    // Gives a second closing time to arrive before the count is checked.
    kit_test::Attendi(50);
    EXPECT_EQ(Chiusure, 1);
    EXPECT_TRUE(Salvato);
    EXPECT_TRUE(Risultato.RisultatoOK);
    EXPECT_EQ(Risultato.ScontoApplicatoModo, Modo::smPredefinito);
    // The percentage is carried as 10, not as the fraction 0.1.
    EXPECT_EQ(Risultato.PercentualeDelloSconto, C("10"));
    EXPECT_EQ(Risultato.ImportoScontato, C("22.5"));
}

TEST_F(SelezionaSconto, APercentageIsAppliedOnEnterAndOneOutOfRangeGlows) {
    W.Aggiorna(Richiesta("80", Modo::smPercentuale));
    EXPECT_EQ(W.Schede()->currentIndex(), 1);
    Digita(1, F::kPercentuale, u"101"_s);
    EXPECT_TRUE(W.Bagliore(1, F::kPercentuale));
    EXPECT_FALSE(W.PuoiSalvare());
    // A refused percentage leaves the figures derived from it empty.
    EXPECT_TRUE(T(W.Edit(1, F::kValore)).isEmpty());
    // 100 is the highest percentage accepted: the discount is the whole 80 and the price drops to
    // zero.
    Digita(1, F::kPercentuale, u"100"_s);
    EXPECT_FALSE(W.Bagliore(1, F::kPercentuale));
    EXPECT_EQ(T(W.Edit(1, F::kValore)), u"80,00 €"_s);
    EXPECT_EQ(T(W.Edit(1, F::kPrezzo)), u"0,00 €"_s);
    EXPECT_TRUE(W.PulsanteSalva()->isVisible());
    // Letters never reach the edit.
    QTest::keyClicks(W.Edit(1, F::kPercentuale), u"ab"_s);
    EXPECT_EQ(W.Edit(1, F::kPercentuale)->text(), u"100"_s);
    kit_test::SalvaPng(&W, u"sconto_percentuale"_s);
    W.PulisciPercentuale();
    EXPECT_TRUE(W.Edit(1, F::kPercentuale)->text().isEmpty());
    EXPECT_TRUE(W.Edit(1, F::kValore)->text().isEmpty());
    EXPECT_FALSE(W.PulsanteSalva()->isVisible());
}

TEST_F(SelezionaSconto, AValueGivesThePercentageAndAZeroAmountGivesNoResult) {
    W.Aggiorna(Richiesta("20", Modo::smValore));
    EXPECT_EQ(W.Schede()->currentIndex(), 2);
    Digita(2, F::kValore, u"5"_s);
    // 5 out of 20 is 25 percent; this edit shows the number without a percent sign.
    EXPECT_EQ(T(W.Edit(2, F::kPercentuale)), u"25,00"_s);
    EXPECT_EQ(T(W.Edit(2, F::kPrezzo)), u"15,00 €"_s);
    EXPECT_TRUE(W.PuoiSalvare());
    EXPECT_EQ(W.UltimoRisultatoValido().ScontoApplicatoModo, Modo::smValore);
    kit_test::SalvaPng(&W, u"sconto_valore"_s);
    // One more than the amount itself. The refusal also discards the valid result of the 5 typed
    // before, so nothing old can be saved.
    Digita(2, F::kValore, u"21"_s);
    EXPECT_TRUE(W.Bagliore(2, F::kValore));
    EXPECT_FALSE(W.PuoiSalvare());

    W.Aggiorna(Richiesta("0", Modo::smValore));
    // Zero is within the range, so nothing glows, but no percentage can be worked out from an
    // amount of zero and there is no result to save.
    Digita(2, F::kValore, u"0"_s);
    EXPECT_FALSE(W.Bagliore(2, F::kValore));
    EXPECT_TRUE(W.Edit(2, F::kPercentuale)->text().isEmpty());
    EXPECT_FALSE(W.PuoiSalvare());
    // Saving without a result says why and stays open.
    W.PulsanteSalva()->setVisible(true);
    W.Chiudi(true);
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Non è possibile salvare: controllare i parametri."_s});
    EXPECT_FALSE(W.ChiusuraInCorso());
    EXPECT_FALSE(W.PulsanteSalva()->isVisible());
    kit_test::Attendi(60);
    EXPECT_EQ(Chiusure, 0);
}

TEST_F(SelezionaSconto, ModesSwitchTabsAndTheSameModeOnlyRedraws) {
    W.Aggiorna(Richiesta("30", Modo::smPredefinito));
    W.PulsantePredefinito(0)->click();
    ASSERT_TRUE(W.PuoiSalvare());
    // Picking the current mode again keeps the result, while switching to another mode below
    // discards it.
    W.PulsanteModo(Modo::smPredefinito)->click();
    EXPECT_TRUE(W.PuoiSalvare());
    EXPECT_TRUE(W.PulsanteModo(Modo::smPredefinito)->isChecked());
    W.PulsanteModo(Modo::smValore)->click();
    EXPECT_EQ(W.Schede()->currentIndex(), 2);
    EXPECT_EQ(W.ScontoModo(), Modo::smValore);
    EXPECT_FALSE(W.PuoiSalvare());
    EXPECT_FALSE(W.PulsanteModo(Modo::smPredefinito)->isChecked());
    // The focus reaches the edit of the new tab with a delay, hence the wait.
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return W.Edit(2, F::kValore)->hasFocus(); }));
}

TEST_F(SelezionaSconto, RemoveAndCancel) {
    W.Aggiorna(Richiesta("48", Modo::smPercentuale, true));
    ASSERT_TRUE(W.PulsanteRimuovi()->isVisible());
    // Removing closes as a save with a valid result: the discount is zero and the price is again
    // the full 48. The caller recognises a removal by the zero value, not by the flag.
    W.PulsanteRimuovi()->click();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return Chiusure == 1; }));
    EXPECT_TRUE(Salvato);
    EXPECT_TRUE(Risultato.RisultatoOK);
    EXPECT_EQ(Risultato.ValoreDelloSconto, Currency());
    EXPECT_EQ(Risultato.ImportoScontato, C("48"));

    F altro;
    // Starts as true, so the false expected at the end has to come from the callback.
    bool salvato = true;
    altro.FOnViewClose = [&](bool a_s, const TApplicaSconto_Risultato&) { salvato = a_s, ++Chiusure; };
    altro.Aggiorna(Richiesta("48", Modo::smPercentuale));
    altro.PulsanteAnnulla()->click();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return Chiusure == 2; }));
    EXPECT_FALSE(salvato);
}

TEST_F(SelezionaSconto, TheControllerShowsTheFrameOverItsParentAndFreesItAfterClosing) {
    QWidget parent;
    parent.resize(420, 640);
    parent.show();
    TModalViewController_POS_SelezionaSconto c;
    int chiamate = 0;
    c.FOnViewClose = [&](bool a_s, const TApplicaSconto_Risultato& a_r) {
        ++chiamate;
        EXPECT_TRUE(a_s);
        EXPECT_EQ(a_r.PercentualeDelloSconto, C("5"));
    };
    c.ViewShow(&parent, Richiesta("100", Modo::smPredefinito));
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return c.View() && c.View()->isVisible(); }));
    // A QPointer turns null when its object is destroyed, so the wait further down detects the
    // moment the frame is freed.
    QPointer<TFrame_POS_SelezionaSconto> v = c.View();
    EXPECT_EQ(v->parentWidget(), &parent);
    // Index 1 is the 5 percent button, the percentage that the callback expects.
    v->PulsantePredefinito(1)->click();
    v->PulsanteSalva()->click();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !v; }));
    EXPECT_EQ(chiamate, 1);
    // The controller drops its own pointer too, so View() does not return the freed frame.
    EXPECT_EQ(c.View(), nullptr);
}

}  // namespace Frame_POS_SelezionaSconto_Test_detail
