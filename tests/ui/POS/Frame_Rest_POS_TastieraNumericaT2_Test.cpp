/*
 * Drives the numeric keyboard widget with simulated taps and key presses, and checks its layout,
 * the amount it yields, which keys stay enabled and where typed input goes. The fixture builds and
 * shows a fresh widget for each test and waits until it is exposed, since taps go to the real
 * child widgets. Tocca sends the taps, Valore reads the amount back as text, with "-" for no
 * amount, and the two callbacks fill Modifiche and OK. Expected amounts are formatted through
 * Currency as well, so the comparisons don't depend on how it writes a number.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "TestSupport.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Rest_POS_TastieraNumericaT2_Test_detail {

using K = TPulsanteEnum;

Currency C(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromUtf8(a_text), v));
    return v;
}

class TastieraT2 : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // Set before the widget is built, so that its separator key and the comma typed in the
        // keyboard test agree with the locale.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        F = std::make_unique<TFrame_Restaurant_KeyboardT2>();
        // Reads the widget back from inside its own callback, so the new amount must already be in
        // place when the change is reported.
        F->FOnModificato = [this] { Modifiche << Valore(); };
        F->FOnBtnOK = [this] { ++OK; };
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    }
    // A real tap on a key, or on the clear rectangle.
    void Tocca(K a_key) {
        QWidget* w = a_key == K::pos_key_Cancel ? static_cast<QWidget*>(F->rBtnClear) : F->Tasto(a_key);
        // Returns from this helper only: the calling test records the failure and goes on.
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QString Valore() const {
        Currency v;
        return F->Valore(v) ? v.ToString() : u"-"_s;
    }
    std::unique_ptr<TFrame_Restaurant_KeyboardT2> F;
    QStringList Modifiche;
    int OK = 0;
};

TEST_F(TastieraT2, TheKeysSitWhereTheFormPutsThem) {
    EXPECT_EQ(F->size(), QSize(301, 229));
    // Columns are 72 apart and rows 56: the 3 is two of each away from the 7, so 8 + 144 = 152 and
    // 8 + 112 = 120. OK spans two rows, 49 + 7 + 49 = 105.
    EXPECT_EQ(F->Tasto(K::pos_key_Num7)->geometry(), QRect(8, 8, 65, 49));
    EXPECT_EQ(F->Tasto(K::pos_key_Num3)->geometry(), QRect(152, 120, 65, 49));
    EXPECT_EQ(F->Tasto(K::pos_key_Num00)->geometry(), QRect(8, 176, 65, 49));
    EXPECT_EQ(F->sbtnDecimalSeparator->geometry(), QRect(152, 176, 65, 49));
    EXPECT_EQ(F->sbtnDecimalSeparator->text(), QString(QLocale().decimalPoint()));
    EXPECT_EQ(F->rBtnClear->geometry(), QRect(232, 8, 65, 49));
    EXPECT_EQ(F->rBtnOK->geometry(), QRect(232, 120, 65, 105));
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        F->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/keyboard_t2.png"_s);
}

TEST_F(TastieraT2, TheFirstKeyReplacesTheInitialValueAndClearActsOnIt) {
    struct Caso {
        const char* Nome;
        const char* Iniziale;
        std::vector<K> Tasti;
        QString Atteso;
    };
    const Caso casi[] = {
        {"a digit replaces 35", "35", {K::pos_key_Num4}, C("4").ToString()},
        {"the separator starts a new amount", "35", {K::pos_key_DecimalSeparator, K::pos_key_Num5}, C("0.5").ToString()},
        {"clear empties the value shown", "35", {K::pos_key_Cancel}, u"-"_s},
        {"0 shows nothing", "0", {}, u"-"_s},
        {"00 after a digit", "0", {K::pos_key_Num1, K::pos_key_Num00}, C("100").ToString()},
    };
    // One widget serves all the cases, so ImpostaValore must each time make the next key replace
    // the value again. In the second case the separator drops the 35, and 5 then gives 0.5, not
    // 35.5.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        F->ImpostaValore(C(c.Iniziale));
        for (K k : c.Tasti) Tocca(k);
        EXPECT_EQ(Valore(), c.Atteso);
        EXPECT_EQ(Modifiche.last(), c.Atteso);  // the host was told of the last change
    }
}

TEST_F(TastieraT2, TwoDecimalsLockTheDigitsAndClearEmptiesAndLocksItself) {
    F->Clear();
    EXPECT_FALSE(F->TastoAbilitato(K::pos_key_Cancel));
    // The final 0 leaves the amount at 12.5 but fills the second decimal place: the lock follows
    // the digits typed, not the value.
    for (K k : {K::pos_key_Num1, K::pos_key_Num2, K::pos_key_DecimalSeparator, K::pos_key_Num5, K::pos_key_Num0}) Tocca(k);
    EXPECT_EQ(Valore(), C("12.5").ToString());
    EXPECT_FALSE(F->TastoAbilitato(K::pos_key_Num7));
    EXPECT_FALSE(F->TastoAbilitato(K::pos_key_Num00));
    EXPECT_FALSE(F->TastoAbilitato(K::pos_key_DecimalSeparator));
    EXPECT_TRUE(F->TastoAbilitato(K::pos_key_Cancel));
    Tocca(K::pos_key_Num7);  // disabled: nothing
    EXPECT_EQ(Valore(), C("12.5").ToString());
    Tocca(K::pos_key_Cancel);
    EXPECT_EQ(Valore(), u"-"_s);
    EXPECT_FALSE(F->TastoAbilitato(K::pos_key_Cancel));
    EXPECT_TRUE(F->TastoAbilitato(K::pos_key_Num7));
    QTest::mouseClick(F->rBtnOK, Qt::LeftButton, {}, F->rBtnOK->rect().center());
    // OK is reported even though the keyboard is empty at this point.
    EXPECT_EQ(OK, 1);
}

TEST_F(TastieraT2, AHiddenSeparatorTakesNoTouches) {
    F->SetIsDecimalSeparatorKeyVisibile(false);
    // Setting a value while the key is hidden must not bring it back.
    F->ImpostaValore(C("35"));
    EXPECT_TRUE(F->sbtnDecimalSeparator->isHidden());
    EXPECT_TRUE(F->sbtnDecimalSeparator->testAttribute(Qt::WA_TransparentForMouseEvents));
    F->SetIsDecimalSeparatorKeyVisibile(true);
    EXPECT_FALSE(F->sbtnDecimalSeparator->isHidden());
    EXPECT_FALSE(F->sbtnDecimalSeparator->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(TastieraT2, ThePhysicalKeyboardTypesLikeTheKeys) {
    F->activateWindow();
    // A widget has the focus only in the active window, so the checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    // Shown, the keyboard has the focus: what is typed reaches it.
    EXPECT_TRUE(F->hasFocus());
    F->ImpostaValore(C("40"));
    QTest::keyClicks(F.get(), u"12,5"_s);
    EXPECT_EQ(Valore(), C("12.5").ToString());  // the first digit replaced the 40
    QTest::keyClick(F.get(), Qt::Key_Backspace);
    // Backspace took the 5 and left the separator, so the 7 becomes a decimal: 12.7, not 127.
    QTest::keyClick(F.get(), Qt::Key_7);
    EXPECT_EQ(Valore(), C("12.7").ToString());
    QTest::keyClick(F.get(), Qt::Key_Return);
    EXPECT_EQ(OK, 1);
    QTest::keyClick(F.get(), Qt::Key_Delete);
    EXPECT_EQ(Valore(), u"-"_s);
    // A tap on a key leaves the focus on the keyboard: typing goes on after it.
    Tocca(K::pos_key_Num3);
    // Sent to whichever widget has the focus, not to F, so a tap that moved the focus away would
    // show up here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(Valore(), C("32").ToString());
    // Without a separator key, the separator typed is refused too.
    F->SetIsDecimalSeparatorKeyVisibile(false);
    QTest::keyClick(F.get(), Qt::Key_Comma);
    QTest::keyClick(F.get(), Qt::Key_1);
    // Had the comma been accepted, the 1 would have given 32.1.
    EXPECT_EQ(Valore(), C("321").ToString());
}

}  // namespace Frame_Rest_POS_TastieraNumericaT2_Test_detail
