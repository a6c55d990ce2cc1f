/*
 * Feeds the amount entry frame with taps, direct key calls and physical typing, then checks the
 * text it displays and the result it hands back. Each test loads a starting amount through one of
 * the Prepare methods before any key, because the first key treats that amount differently from
 * the ones after it. Closing with OK is asynchronous: FOnCloseProc runs only after a delay, so
 * tests let the event loop run before they look at Chiusure, Confermato and Valore. Display gives
 * text with the Italian comma, while C takes literals with a point.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <optional>

#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "TestSupport.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Restaurant_PriceToOrder_Test_detail {

using K = TPulsanteEnum;

// Does nothing unless the variable is set, so ordinary runs write no image. The name is passed
// without its extension.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

Currency C(const char* a_text) {
    Currency v;
    // A literal that doesn't parse marks the test as failed but doesn't stop it.
    EXPECT_TRUE(Currency::TryParse(QString::fromUtf8(a_text), v));
    return v;
}

class PriceToOrderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        F = std::make_unique<TFrame_Restaurant_PriceToOrder>();
        F->resize(340, 470);
        F->FOnModificato = [this] { ++Modificato; };
        // Each close overwrites the flag and the amount, while the counter adds up, so a result
        // reported twice is seen as a count of 2.
        F->FOnCloseProc = [this](bool a_ok, Currency a_v) {
            ++Chiusure;
            Confermato = a_ok;
            Valore = a_v;
        };
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    }
    QString Display() const { return F->txtImporto_TestoGrande->text(); }
    // A real tap: press and release on the key's centre.
    void Tocca(K a_key) {
        QWidget* w = F->Tasto(a_key);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    std::unique_ptr<TFrame_Restaurant_PriceToOrder> F;
    int Modificato = 0;
    int Chiusure = 0;
    // False is also the starting value: a test that expects false must check Chiusure too, or it
    // would pass with no close at all.
    bool Confermato = false;
    Currency Valore;
};

TEST_F(PriceToOrderFrame, FirstDigitReplacesTheInitialValue) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("12.5"));
    EXPECT_EQ(Display(), u"12,5"_s);
    // The 7 takes the place of the whole 12,5. Only the next digit appends, which gives 73.
    Tocca(K::pos_key_Num7);
    EXPECT_EQ(Display(), u"7"_s);
    Tocca(K::pos_key_Num3);
    EXPECT_EQ(Display(), u"73"_s);
}

TEST_F(PriceToOrderFrame, FirstSeparatorOrBackspaceWorksOnTheInitialValue) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("12.5"));
    // Taken after Prepare, so changes reported while loading the amount don't count.
    const int prima = Modificato;
    // TastoPremuto hands the key straight to the frame, with no mouse event. 12,5 already has a
    // separator, so a second one is refused and the amount stays, whereas a digit would have
    // replaced it.
    F->TastoPremuto(K::pos_key_DecimalSeparator);
    EXPECT_EQ(Display(), u"12,5"_s);
    EXPECT_EQ(Modificato, prima);  // refused: no change reported
    F->TastoPremuto(K::pos_key_Backspace);
    EXPECT_EQ(Display(), u"12,"_s);
    // The initial value is handled: a digit now appends.
    F->TastoPremuto(K::pos_key_Num7);
    EXPECT_EQ(Display(), u"12,7"_s);
}

TEST_F(PriceToOrderFrame, LongPressOfBackspaceRestoresTheInitialValue) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("40"));
    Tocca(K::pos_key_Num9);
    EXPECT_EQ(Display(), u"9"_s);
    QWidget* bs = F->rBackspace;
    // Press and release are sent apart because mouseClick would release at once. The wait between
    // them must outlast the frame's long-press time.
    QTest::mousePress(bs, Qt::LeftButton, {}, bs->rect().center());
    QTest::qWait(750);
    QTest::mouseRelease(bs, Qt::LeftButton, {}, bs->rect().center());
    EXPECT_EQ(Display(), u"40"_s);  // restored, and the release removed nothing
}

TEST_F(PriceToOrderFrame, DigitKeysDisableAtTwoDecimals) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, Currency());
    // A zero starting amount is shown as empty text, not as 0.
    EXPECT_EQ(Display(), QString());
    for (K k : {K::pos_key_Num1, K::pos_key_DecimalSeparator, K::pos_key_Num5, K::pos_key_Num2}) Tocca(k);
    EXPECT_EQ(Display(), u"1,52"_s);
    // With 1,52 both decimals are taken, so a further digit must change nothing. The key list is
    // then asked directly whether it still takes digits.
    Tocca(K::pos_key_Num4);
    EXPECT_EQ(Display(), u"1,52"_s);
    EXPECT_FALSE(F->KeyList().CanAddNumber());
    Grab(F.get(), u"PriceToOrder_DueDecimali"_s);
}

TEST_F(PriceToOrderFrame, OkWithNothingTypedStaysOpen) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_Discount, u"Sconto"_s, u"OK"_s, Currency());
    F->Chiudi(true);
    // A close is reported late, so a count of zero proves something only after a wait.
    QTest::qWait(150);
    EXPECT_EQ(Chiusure, 0);
}

TEST_F(PriceToOrderFrame, OkReportsTheTypedAmountOnceAfterADelay) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_Discount, u"Sconto"_s, u"Applica"_s, Currency());
    EXPECT_EQ(F->txtOK->text(), u"Applica"_s);
    for (K k : {K::pos_key_Num3, K::pos_key_Num5, K::pos_key_DecimalSeparator, K::pos_key_Num2}) F->TastoPremuto(k);
    QTest::mouseClick(F->rOK, Qt::LeftButton, {}, F->rOK->rect().center());
    // Comes while the first OK is still pending. The count of 1 further down shows that the two
    // requests give a single report.
    F->Chiudi(true);  // a second OK meanwhile
    EXPECT_EQ(Chiusure, 0);
    QTest::qWait(200);
    EXPECT_EQ(Chiusure, 1);
    EXPECT_TRUE(Confermato);
    EXPECT_EQ(Valore, C("35.2"));
}

TEST_F(PriceToOrderFrame, CloseCircleReportsNotConfirmedZero) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("18"));
    QTest::mouseClick(F->CircleClose, Qt::LeftButton, {}, F->CircleClose->rect().center());
    QTest::qWait(200);
    EXPECT_EQ(Chiusure, 1);
    EXPECT_FALSE(Confermato);
    // The frame was loaded with 18: a close without confirmation hands back zero, not the amount
    // on display.
    EXPECT_EQ(Valore, Currency());
}

TEST_F(PriceToOrderFrame, PersonsAndAmountHideTheSeparator) {
    F->Prepare_NumeroDiPersone(4);
    EXPECT_EQ(F->txtTitle->text(), u"Numero di persone"_s);
    EXPECT_EQ(Display(), u"4"_s);
    EXPECT_TRUE(F->rDecimalSeparator->isHidden());
    EXPECT_TRUE(F->rNegate->isHidden());
    // The same frame is prepared three times in a row. Each call must set the separator key's
    // visibility itself, or the price at the end would inherit the hidden key from the quantity.
    F->Prepare_AmountToOrder(C("2"));
    EXPECT_TRUE(F->rDecimalSeparator->isHidden());
    // An empty title falls back to the frame's own text.
    F->Prepare_ChangePrice(QString(), C("3.75"));
    EXPECT_EQ(F->txtTitle->text(), u"Change Unit Price"_s);
    EXPECT_FALSE(F->rDecimalSeparator->isHidden());
    EXPECT_EQ(Display(), u"3,75"_s);
    Grab(F.get(), u"PriceToOrder_CambiaPrezzo"_s);
}

TEST_F(PriceToOrderFrame, FreedWhilePendingCloseCallsNothing) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("5"));
    F->Chiudi(true);
    // The frame is destroyed with a close pending. The callback writes to the fixture, which is
    // still alive, so a late call would show up in the counter.
    F.reset();
    QTest::qWait(150);
    EXPECT_EQ(Chiusure, 0);
}

TEST_F(PriceToOrderFrame, ThePhysicalKeyboardTypesConfirmsAndCloses) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("12.5"));
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    EXPECT_TRUE(F->hasFocus());
    // The first 3 replaces the 12,5, and the rest appends.
    QTest::keyClicks(F.get(), u"30.2"_s);  // the point of the numeric pad is the separator too
    EXPECT_EQ(Display(), u"30,2"_s);
    QTest::keyClick(F.get(), Qt::Key_Backspace);
    EXPECT_EQ(Display(), u"30,"_s);
    // The sign key is hidden: "-" types nothing.
    QTest::keyClick(F.get(), Qt::Key_Minus);
    EXPECT_EQ(Display(), u"30,"_s);
    F->MostraCambioSegno(true);
    // Minus changes the sign of the whole entry even when pressed after the digits: "30," becomes
    // "-30,", and the 5 still goes in as a decimal.
    QTest::keyClick(F.get(), Qt::Key_Minus);
    EXPECT_EQ(Display(), u"-30,"_s);
    QTest::keyClick(F.get(), Qt::Key_5);
    QTest::keyClick(F.get(), Qt::Key_Enter);
    // Returns as soon as the close is reported; the time limit matters only when it fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Chiusure == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Confermato);
    EXPECT_EQ(Valore, C("-30.5"));
    // Esc closes without confirming.
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, C("5"));
    // The frame already closed once: Prepare has to make it ready to close again.
    QTest::keyClick(F.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Chiusure == 2; }, calvexa_test::kHangMs));
    // Still true from the first close, so false here can come only from the second report.
    EXPECT_FALSE(Confermato);
}

TEST_F(PriceToOrderFrame, ATapOnAKeyLeavesTheFocusForTyping) {
    F->Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, u"Totale"_s, u"OK"_s, Currency());
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    Tocca(K::pos_key_Num4);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The key goes to the widget that holds the focus after the tap. 42 shows that it reached the
    // same entry the tapped 4 went into.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(Display(), u"42"_s);
}

}  // namespace Frame_Restaurant_PriceToOrder_Test_detail
