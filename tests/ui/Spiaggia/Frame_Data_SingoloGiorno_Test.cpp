/*
 * Drives the day button with simulated mouse and keyboard input and counts its two callbacks, one
 * for a changed value and one for a request to open the date picker. Each test starts from the
 * same fixed day, set without a report, so both counters begin at 0. Short taps and keys must
 * raise the request alone, while a long press changes the value by itself. With
 * CALVEXA_SCREENSHOT_DIR set, some tests also save pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "Foundation/DateTimeCore_Unit.h"
#include "TestSupport.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Data_SingoloGiorno_Test_detail {

using DateTimeCore::EncodeDate;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TRuolo = TMostraGGConPorzione_ModalitaEnum;

namespace {

const TDateTime kOggi = EncodeDate(2025, 8, 16);

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

class DayButtonWidget : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The clock stands at 09:36 of kOggi: 0.4 of a day is 9.6 hours.
        TClock::SetFixedNow(kOggi + 0.4);
        Host.resize(500, 140);
        // Host is the parent and deletes the button, so B needs no delete of its own.
        B = new TFrame_Data_SingoloGiorno(&Host);
        B->setGeometry(240, 8, 233, 123);
        B->OnModificato = [this] { ++Modificato; };
        B->OnRichiestaSelezionaData = [this] { ++Richieste; };
        // The callbacks are already set, but the last argument false keeps this first value from
        // being reported.
        B->Imposta(kOggi, TPorzione::TuttoIlGiorno, false);
        Host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    }
    void TearDown() override { TClock::SetFixedNow(0); }
    // A point at half height, at the given part of the width: 0.9 of 233 gives x = 209.
    QPoint At(double a_fraction) const { return QPoint(int(B->width() * a_fraction), B->height() / 2); }

    QWidget Host;
    TFrame_Data_SingoloGiorno* B = nullptr;
    int Modificato = 0;
    int Richieste = 0;
};

TEST_F(DayButtonWidget, AShortTapAsksForThePickerOnly) {
    QTest::mouseClick(B, Qt::LeftButton, {}, At(0.5));
    EXPECT_EQ(Richieste, 1);
    EXPECT_EQ(Modificato, 0);
    B->Imposta(kOggi, TPorzione::TuttoIlGiorno, true);  // the same day: nothing
    EXPECT_EQ(Modificato, 0);
    // Date 0 means no day: it is reported as a change and leaves the button not valid.
    B->Imposta(0, TPorzione::TuttoIlGiorno, true);
    EXPECT_EQ(Modificato, 1);
    EXPECT_FALSE(B->IsValid());
}

TEST_F(DayButtonWidget, ALongPressPicksTheSeasonOnTheRightAndShowsItsName) {
    QTest::mousePress(B, Qt::LeftButton, {}, At(0.9));
    // The button stays down while the event loop runs, long enough for the popup to appear. The
    // choice is then confirmed by the release.
    QTest::qWait(900);
    ASSERT_TRUE(B->PopupInfo()->isVisible());
    EXPECT_EQ(B->PopupInfo()->text(), u"Stagionale"_s);
    Grab(&Host, u"pulsante_giorno_pressione_lunga"_s);
    QTest::mouseRelease(B, Qt::LeftButton, {}, At(0.9));
    EXPECT_EQ(Modificato, 1);
    EXPECT_EQ(Richieste, 0);
    EXPECT_EQ(B->SelezioneNellaDataPeriodo(), TPorzione::Stagionale);
    EXPECT_FALSE(B->PopupInfo()->isVisible());
}

TEST_F(DayButtonWidget, APressHeldStillIsCancelledAndReportsNothing) {
    B->SetAccettaLongTap(false);
    QTest::mousePress(B, Qt::LeftButton, {}, At(0.2));
    // With long taps turned off, a press held this long counts neither as a tap nor as a choice,
    // so the release reports nothing.
    QTest::qWait(1750);
    QTest::mouseRelease(B, Qt::LeftButton, {}, At(0.2));
    EXPECT_EQ(Richieste, 0);
    EXPECT_EQ(Modificato, 0);
}

TEST_F(DayButtonWidget, GrabsOfTheThreeRoles) {
    // The test makes a picture and has little else to check, so without a folder it is skipped.
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) GTEST_SKIP() << "no screenshot folder";
    QWidget strip;
    // Three steps of 240 and a margin of 4 at each side: the buttons start at 4, 244 and 484, with
    // 7 between them.
    strip.resize(3 * 240 + 8, 131);
    const struct {
        TRuolo Ruolo;
        TDateTime Giorno;
        TPorzione Porzione;
    } roles[] = {{TRuolo::SelezionaGiornoOPorzione, kOggi, TPorzione::SoloMattina},
                 {TRuolo::SelezionaPeriodoDA, kOggi + 2, TPorzione::TuttoIlGiorno},
                 {TRuolo::SelezionaPeriodoA, kOggi + 9, TPorzione::TuttoIlGiorno}};
    int x = 4;
    for (const auto& r : roles) {
        auto* b = new TFrame_Data_SingoloGiorno(&strip);
        b->setGeometry(x, 4, 233, 123);
        b->SetModalita(r.Ruolo);
        b->Imposta(r.Giorno, r.Porzione, false);
        x += 240;
    }
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    Grab(&strip, u"pulsante_giorno_ruoli"_s);
}

// A stop of the keyboard: Enter, the keypad's Enter or Space ask for the date picker, once a
// press (a key held down asks no more), as a short tap does; another key changes nothing.
TEST_F(DayButtonWidget, EnterOrSpaceAskForTheDatePickerAsAShortTap) {
    EXPECT_TRUE(B->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(B, Qt::Key_Return);
    QTest::keyClick(B, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(B, Qt::Key_Space);
    EXPECT_EQ(Richieste, 3);
    // Built by hand to set the last argument, which marks the press as an automatic repeat.
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(B, &ripetuto);
    QTest::keyClick(B, Qt::Key_A);
    // Control with Enter is refused, while the keypad modifier above is accepted.
    QTest::keyClick(B, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Richieste, 3);
    EXPECT_EQ(Modificato, 0);
    EXPECT_EQ(B->Date(), kOggi);
}

}  // namespace

}  // namespace Frame_Data_SingoloGiorno_Test_detail
