/*
 * Types into a real QLineEdit and moves the focus in and out of it, then checks the text, the
 * parsed value and the glow that the controller produces. The fixture ties the controller to one
 * of two boxes in a shown window; the second box is there to take the focus away. A typical test
 * picks a kind with Prepara, enters, types, reads GetValue and Effetto while the focus is still
 * inside, then leaves and reads the formatted text. The closing test runs the glow class alone on
 * a plain widget, from fade-in to detachment.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/TQBX_EditController_Unit.h"
#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_EditController_Test_detail {
using namespace listcombo_test;
using Tipo = TQBX_EditController_ValoreTipo_Enum;
using Effetto = TQBX_EditController_Effetto_Enum;

class EditControllerTest : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&Window);
        Edit = new QLineEdit(&Window);
        Other = new QLineEdit(&Window);
        layout->addWidget(Edit);
        layout->addWidget(Other);
        Window.resize(240, 90);
        Window.show();
        C.Associa(Edit);
    }
    void Entra() { ASSERT_TRUE(DaiFocus(Edit)); }
    void Esci() {
        // Leaving is complete once Other holds the focus; the wait keeps later checks from reading
        // the box before the focus change has arrived.
        Other->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(AttendiFinche([&] { return Other->hasFocus(); }));
    }
    QWidget Window;
    QLineEdit* Edit = nullptr;
    QLineEdit* Other = nullptr;
    // Declared after Window, so it is destroyed first, while the box it is tied to still exists.
    TQBX_EditController C;
};

TEST_F(EditControllerTest, AnAmountBoxReadsTheTypedForms) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    Entra();
    Digita(Edit, u"1.234,50"_s);
    EXPECT_EQ(Edit->text(), u"1.234,50"_s);
    const auto v = C.GetValue();
    EXPECT_TRUE(v.ValoreValido);
    // Raw amounts count ten-thousandths: with the dot as thousands separator the text is 1234.50,
    // and times 10000 that gives 12345000.
    EXPECT_EQ(v.ValueAsCurrency, Currency::FromRaw(12345000));
    EXPECT_EQ(C.Effetto(), Effetto::GlowFocus);
    Esci();
    EXPECT_EQ(Edit->text(), u"1.234,50 €"_s);
    EXPECT_EQ(C.Effetto(), Effetto::Nessuno);
    // The text now ends in " €" and still parses, so the default of 7 is not used.
    EXPECT_EQ(C.GetValueOrDefault(Currency(7)), Currency::FromRaw(12345000));
}

TEST_F(EditControllerTest, ANegativeAmountBelowTheMinimumGlowsRed) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    Entra();
    Digita(Edit, u"-12,50"_s);
    const auto v = C.GetValue();
    EXPECT_FALSE(v.ValoreValido);
    // An amount out of range is still parsed: -12,50 comes back as -125000 raw, with ValoreValido
    // false.
    EXPECT_EQ(v.ValueAsCurrency, Currency::FromRaw(-125000));
    EXPECT_EQ(C.Effetto(), Effetto::GlowErrore);
    ASSERT_NE(C.GlowErrore(), nullptr);
    EXPECT_EQ(C.GlowErrore()->GlowColor(), 0xFFFF0000u);
    // A widget holds one graphics effect at a time, so while the red glow is on the box there is
    // no focus glow.
    EXPECT_EQ(Edit->graphicsEffect(), C.GlowErrore()->Effetto());
    EXPECT_EQ(C.GlowFocus(), nullptr);
    // Valid again: the red glow goes, the focus glow comes.
    Tasto(Edit, Qt::Key_Home);
    Tasto(Edit, Qt::Key_Delete);
    EXPECT_EQ(Edit->text(), u"12,50"_s);
    EXPECT_EQ(C.Effetto(), Effetto::GlowFocus);
    EXPECT_EQ(C.GlowErrore(), nullptr);
    Esci();
    EXPECT_EQ(Edit->text(), u"12,50 €"_s);
    // Letters are refused: they never reach the text.
    Entra();
    // With the whole text selected, an accepted letter would replace it, so the unchanged text
    // proves the refusal.
    Edit->selectAll();
    Digita(Edit, u"abc"_s);
    EXPECT_EQ(Edit->text(), u"12,50 €"_s);
}

TEST_F(EditControllerTest, TypingZeroThenADigitInsertsTheDecimalComma) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    Entra();
    Digita(Edit, u"05"_s);
    EXPECT_EQ(Edit->text(), u"0,5"_s);
    Edit->setCursorPosition(1);
    ASSERT_TRUE(AttendiFinche([&] { return Edit->cursorPosition() == 3; }));  // caret sent to the end
    Digita(Edit, u","_s);
    EXPECT_EQ(Edit->text(), u"0,5"_s);
    // One decimal is already there, so six of the seven typed digits fit and the final 7 is
    // dropped.
    Digita(Edit, u"1234567"_s);
    EXPECT_EQ(Edit->text(), u"0,5123456"_s);  // seven decimals at most
}

TEST_F(EditControllerTest, DigitLimitsAndDoubledSeparators) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    Entra();
    // Sixteen digits are typed and fifteen stay: the last 6 is refused.
    Digita(Edit, u"1234567890123456"_s);
    EXPECT_EQ(Edit->text(), u"123456789012345"_s);
    Edit->clear();
    Digita(Edit, u"12,,5"_s);
    EXPECT_EQ(Edit->text(), u"12,5"_s);
}

TEST_F(EditControllerTest, EachKindAcceptsItsOwnCharacters) {
    C.Prepara(Tipo::ect_NumeroIntero);
    Entra();
    // This kind takes neither the minus nor the percent sign, so -12% leaves 12.
    Digita(Edit, u"-12%"_s);
    EXPECT_EQ(Edit->text(), u"12"_s);
    C.Prepara(Tipo::ect_NumeroPercentuale);
    Edit->clear();
    Digita(Edit, u"12,5%"_s);
    EXPECT_EQ(Edit->text(), u"12,5%"_s);
    C.Prepara(Tipo::ect_ImportoInValuta);
    Edit->clear();
    Digita(Edit, u"5%"_s);
    EXPECT_EQ(Edit->text(), u"5"_s);
    // Shortcuts pass.
    EXPECT_FALSE(C.Edit_OnKeyDown(Qt::Key_A, u"a"_s, true));
    // True means the key is swallowed: the same letter without the shortcut flag is refused in an
    // amount box.
    EXPECT_TRUE(C.Edit_OnKeyDown(Qt::Key_A, u"a"_s, false));
}

TEST_F(EditControllerTest, LimitsHoldForWholeNumbersAndPercentages) {
    C.Prepara(Tipo::ect_NumeroIntero, true, TMinMaxValueRecord::Of(0), TMinMaxValueRecord::Of(100));
    Entra();
    Digita(Edit, u"150"_s);
    EXPECT_FALSE(C.GetValue().ValoreValido);
    EXPECT_EQ(C.Effetto(), Effetto::GlowErrore);
    C.Prepara(Tipo::ect_NumeroPercentuale);
    Edit->clear();
    Digita(Edit, u"101"_s);
    EXPECT_FALSE(C.GetValue().ValoreValido);
}

TEST_F(EditControllerTest, EnteringAZeroAmountEmptiesTheBoxAndEscRestoresIt) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    C.ImpostaValore(Currency());
    EXPECT_EQ(Edit->text(), u"0,00 €"_s);
    Entra();
    EXPECT_EQ(Edit->text(), QString());
    // The text from before entry is kept aside although the box was emptied, and Escape puts it
    // back over the typed 7.
    EXPECT_EQ(C.SaveText(), u"0,00 €"_s);
    Digita(Edit, u"7"_s);
    Tasto(Edit, Qt::Key_Escape);
    EXPECT_EQ(Edit->text(), u"0,00 €"_s);
    Edit->clear();
    Esci();
    EXPECT_EQ(Edit->text(), QString());  // empty accepted: shows nothing

    // A text that is not an amount is emptied on entering too.
    C.ImpostaValore(u"xyz"_s, false);
    EXPECT_EQ(Edit->text(), u"xyz"_s);
    Entra();
    EXPECT_EQ(Edit->text(), QString());
}

TEST_F(EditControllerTest, LeavingShowsTheCurrencyTextAndBoldOnlyWhileEditing) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    const bool boldBefore = Edit->font().bold();
    Entra();
    EXPECT_TRUE(Edit->font().bold());
    Digita(Edit, u"12,5"_s);
    Esci();
    EXPECT_EQ(Edit->text(), u"12,50 €"_s);
    EXPECT_EQ(Edit->font().bold(), boldBefore);
}

TEST_F(EditControllerTest, WritingValuesByKind) {
    C.Prepara(Tipo::ect_NumeroIntero);
    C.ImpostaValore(Currency::FromRaw(25000));  // 2.5 -> 2
    EXPECT_EQ(Edit->text(), u"2"_s);
    C.ImpostaValore(int32_t(42));
    EXPECT_EQ(Edit->text(), u"42"_s);
    C.Prepara(Tipo::ect_NumeroPercentuale);
    C.ImpostaValore(Currency(10));
    EXPECT_EQ(Edit->text(), u"10,00 %"_s);  // the display form once written
    C.Prepara(Tipo::ect_ImportoInValuta);
    // With a leading false the amount is ignored and the box is emptied; with true the 5 is
    // written out.
    C.ImpostaValore(false, Currency(5));
    EXPECT_EQ(Edit->text(), QString());
    C.ImpostaValore(true, Currency(5));
    EXPECT_EQ(Edit->text(), u"5,00 €"_s);
    C.ImpostaValore(u"3"_s, false);
    EXPECT_EQ(Edit->text(), u"3"_s);  // not validated: kept as written
    C.ImpostaValore(u"3"_s, true);
    C.ImpostaValore(u"4"_s, true);
    EXPECT_EQ(Edit->text(), u"4,00 €"_s);
}

TEST_F(EditControllerTest, ChangeCallbacks) {
    C.Prepara(Tipo::ect_TuttiICaratteri);
    QList<TQBX_EditController*> senders;
    // Recording the argument tells the two sources apart: &C after ImpostaValore, null after
    // typing.
    C.OnChangeProc = [&](TQBX_EditController* a_sender) { senders.append(a_sender); };
    C.ImpostaValore(u"ciao"_s, true);
    ASSERT_EQ(senders.size(), 1);
    EXPECT_EQ(senders[0], &C);
    C.InvocaOnChangeProcSempre = true;
    Entra();
    // One typed character takes the count from 1 to 2, so entering the box made no call of its
    // own.
    Digita(Edit, u"!"_s);
    EXPECT_EQ(senders.size(), 2);
    EXPECT_EQ(senders[1], nullptr);
    Esci();
    EXPECT_GE(senders.size(), 3);
    // The callback refers to the local senders, which dies before the fixture's C, and this call
    // drops it. With no box left, the getters still answer: empty text, invalid value, not
    // enabled.
    C.PrimaDiChiamareFree();
    EXPECT_FALSE(C.OnChangeProc);
    EXPECT_EQ(C.Edit(), nullptr);
    EXPECT_EQ(C.GetText(), QString());
    EXPECT_FALSE(C.GetValue().ValoreValido);
    EXPECT_FALSE(C.Enabled());
}

TEST_F(EditControllerTest, ParseAndValidateCurrencyOnlyForAmounts) {
    C.Prepara(Tipo::ect_ImportoInValuta);
    C.ImpostaValore(u"7,25"_s, false);
    const auto ok = C.ParseAndValidate_Currency();
    EXPECT_TRUE(ok->IsValid());
    EXPECT_EQ(ok->Value(), Currency::FromRaw(72500));
    C.Prepara(Tipo::ect_NumeroFloat);
    EXPECT_THROW((void)C.ParseAndValidate_Currency(), Exception);
    EXPECT_THROW(C.Prepara(static_cast<Tipo>(77)), Exception);
}

TEST_F(EditControllerTest, EnabledGoesThroughToTheBox) {
    C.SetEnabled(false);
    EXPECT_FALSE(Edit->isEnabled());
    EXPECT_FALSE(C.Enabled());
    C.SetEnabled(true);
    EXPECT_TRUE(C.Enabled());
}

TEST(TQBX_GlowEffect_AttornoAControllo, FadesInAndOutAndDetaches) {
    QWidget w;
    TQBX_GlowEffect_AttornoAControllo glow;
    glow.AvviaAnimazioneDiIngresso();  // no control: only remembered
    EXPECT_TRUE(glow.Presente());
    EXPECT_EQ(glow.Effetto(), nullptr);
    glow.Associa(&w);
    glow.AvviaAnimazioneDiIngresso();
    ASSERT_NE(glow.Effetto(), nullptr);
    EXPECT_EQ(w.graphicsEffect(), glow.Effetto());
    // The fade runs over time, so the opacity is polled until it reaches 0.89 instead of being
    // read once.
    EXPECT_TRUE(AttendiFinche([&] { return glow.Effetto()->Opacity() >= 0.89; }));
    glow.SetGlowColor(0xFFFF0000);
    EXPECT_EQ(glow.Effetto()->color().red(), 255);
    glow.AvviaAnimazioneDiUscita();
    // Presente turns false as soon as the exit starts, while the effect object lives on for the
    // fade-out.
    EXPECT_FALSE(glow.Presente());
    EXPECT_TRUE(AttendiFinche([&] { return glow.Effetto()->Opacity() <= 0.01; }));
    glow.Deassocia();
    EXPECT_EQ(w.graphicsEffect(), nullptr);
    EXPECT_EQ(glow.Effetto(), nullptr);
}

}  // namespace
