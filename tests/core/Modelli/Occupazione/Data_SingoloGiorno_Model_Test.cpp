/*
 * Drives the model of a day button through its setters and press calls, and checks the texts,
 * colours, half-day flags and release results that come out. The clock is fixed, so past days and
 * today mean the same on each run. A press starts with Press, may pass through LongPressElapsed,
 * Move or ResetPress, and ends with Release, whose result tells the owner what to do. Imposta
 * reports whether something changed, and it also drops a quick period picked by an earlier long
 * press.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../FixedClockTestSupport.h"
#include "Modelli/Occupazione/Data_SingoloGiorno_Model_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Data_SingoloGiorno_Model_Test_detail {

using DateTimeCore::EncodeDate;
using TPorzione = TSingoloGiorno_Porzione_Enum;
using TRuolo = TMostraGGConPorzione_ModalitaEnum;
using TRilascio = TData_SingoloGiorno_Rilascio_Enum;

namespace {

// This is a Saturday, which the weekday texts below rely on.
const TDateTime kOggi = EncodeDate(2025, 8, 16);

// The clock stands at kOggi + 0.4, that is 09:36, so tests with kOggi also show that today isn't
// taken for a past day once midnight has gone by.
class DaySelectorButton : public calvexa_test::TFixedClockTest {
protected:
    DaySelectorButton() : TFixedClockTest(kOggi + 0.4) {}
    // A long press at x on a 200 x 100 button, released there.
    TRilascio LongPressAt(double a_x) {
        // EXPECT and not ASSERT, because the ASSERT macros need a function returning void. Without
        // LongPressElapsed in between, the same press and release would count as a short tap.
        EXPECT_TRUE(M.Press(a_x, 50, 200, 100));
        EXPECT_TRUE(M.LongPressElapsed());
        return M.Release();
    }
    TData_SingoloGiorno_Model M;
};

TEST_F(DaySelectorButton, TextsComeFromTheProgramsItalianLocaleWhateverTheSystemOne) {
    // What a C system locale would give, then the program's own setting at start.
    QLocale::setDefault(QLocale::c());
    // The day is set once and the month text read under both locales, so it must follow the
    // default locale at the time of reading. It is expected in lower case, where the C locale
    // itself gives "August".
    ASSERT_TRUE(M.Imposta(kOggi, TPorzione::TuttoIlGiorno));
    EXPECT_EQ(M.TestoMeseAnno(), u"august 2025"_s);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(M.TestoGiorno(), u"16"_s);
    EXPECT_EQ(M.TestoMeseAnno(), u"agosto 2025"_s);
    EXPECT_EQ(M.TestoGiornoDellaSettimana(), u"sabato"_s);
    EXPECT_FALSE(M.BarreVisibili());
    ASSERT_TRUE(M.Imposta(kOggi, TPorzione::SoloPomeriggio));
    EXPECT_EQ(M.TestoGiornoDellaSettimana(), u"sabato pomeriggio"_s);
    EXPECT_TRUE(M.BarreVisibili());
    EXPECT_EQ(M.ColoreBarraMattina(), 0xFFDDDDDDu);
    EXPECT_EQ(M.ColoreBarraPomeriggio(), 0xFF00BFFFu);
    ASSERT_TRUE(M.Imposta(EncodeDate(2025, 8, 4), TPorzione::SoloMattina));
    EXPECT_EQ(M.TestoGiorno(), u"04"_s);
    EXPECT_EQ(M.TestoGiornoDellaSettimana(), u"lunedì mattina"_s);
}

TEST_F(DaySelectorButton, ColoursFollowTheRoleAndPastDaysAreOrange) {
    // A past day turns border and texts orange, but the drop-down keeps the colour of the role:
    // kOggi - 1 as SelezionaPeriodoDA still expects 0xFF1E90FF there.
    struct TCase {
        TRuolo Ruolo;
        TDateTime Giorno;
        uint32_t Bordo, Testi, DropDown;
    } cases[] = {
        {TRuolo::SelezionaGiornoOPorzione, kOggi, 0xFF00BFFF, 0xFF555555, 0xFFABE200},
        {TRuolo::SelezionaGiornoOPorzione, kOggi + 1, 0xFF00BFFF, 0xFF1689C9, 0xFFABE200},
        {TRuolo::SelezionaPeriodoDA, kOggi, 0xFF1E90FF, 0xFF1689C9, 0xFF1E90FF},
        {TRuolo::SelezionaPeriodoA, kOggi + 3, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500},
        {TRuolo::SelezionaGiornoOPorzione, kOggi - 1, 0xFFFFA500, 0xFFFFA500, 0xFFABE200},
        {TRuolo::SelezionaPeriodoDA, kOggi - 1, 0xFFFFA500, 0xFFFFA500, 0xFF1E90FF},
    };
    for (const TCase& c : cases) {
        TData_SingoloGiorno_Model m;
        m.SetModalita(c.Ruolo);
        (void)m.Imposta(c.Giorno, TPorzione::TuttoIlGiorno);
        EXPECT_EQ(m.ColoreBordo(), c.Bordo) << int(c.Ruolo) << " " << c.Giorno;
        EXPECT_EQ(m.ColoreTesti(), c.Testi) << int(c.Ruolo) << " " << c.Giorno;
        EXPECT_EQ(m.ColoreDropDown(), c.DropDown) << int(c.Ruolo);
    }
}

TEST_F(DaySelectorButton, TheEndsOfASpanAlwaysHoldTheirInnerHalf) {
    // The first day of a span has to reach its afternoon and the last day has to include its
    // morning, or the span would have a hole. So (false, false) on the start gains the afternoon,
    // and (false, true) on the end becomes a whole day.
    M.SetModalita(TRuolo::SelezionaPeriodoDA);
    (void)M.Imposta(kOggi, false, false);
    EXPECT_TRUE(M.IsValid());
    EXPECT_TRUE(M.IncludePomeriggio());
    TData_SingoloGiorno_Model a;
    a.SetModalita(TRuolo::SelezionaPeriodoA);
    (void)a.Imposta(kOggi, false, true);
    TDateTime d = 0;
    bool mattina = false, pomeriggio = false;
    ASSERT_TRUE(a.Read(d, mattina, pomeriggio));
    EXPECT_TRUE(mattina);
    EXPECT_TRUE(pomeriggio);
}

TEST_F(DaySelectorButton, SettingTheSameDayChangesNothingAndDayZeroEmptiesIt) {
    ASSERT_TRUE(M.Imposta(kOggi, TPorzione::SoloMattina));
    // The same day at a later hour: the time is ignored, so the result is false for "no change".
    EXPECT_FALSE(M.Imposta(kOggi + 0.7, TPorzione::SoloMattina));
    // The quick periods show the whole day; reading them back gives the whole day.
    EXPECT_TRUE(M.Imposta(kOggi, TPorzione::Settimanale));
    EXPECT_EQ(M.SelezioneNellaDataPeriodo(), TPorzione::TuttoIlGiorno);
    EXPECT_EQ(M.CreatePeriodoDiOsservazione()->Porzione(), TPorzione::TuttoIlGiorno);
    // Emptying a set day is itself a change and returns true.
    EXPECT_TRUE(M.Imposta(0, TPorzione::TuttoIlGiorno));
    EXPECT_TRUE(M.IsNull());
    EXPECT_EQ(M.TestoGiorno(), QString());
    EXPECT_FALSE(M.BarreVisibili());
    EXPECT_EQ(M.CreatePeriodoDiOsservazione(), nullptr);
    EXPECT_FALSE(M.Clear());  // nothing left to clear
}

TEST_F(DaySelectorButton, ALongPressPicksTheQuickPeriodUnderTheFinger) {
    (void)M.Imposta(kOggi + 5, TPorzione::SoloMattina);
    // On a button 200 wide the middle part runs from 60 to 140 with both ends included; 59.9 falls
    // to the left part and 140.1 to the right one.
    struct TCase {
        double X;
        TPorzione Attesa;
    } cases[] = {{10, TPorzione::Settimanale}, {59.9, TPorzione::Settimanale}, {60, TPorzione::Oggi},
                 {140, TPorzione::Oggi},       {140.1, TPorzione::Stagionale}, {199, TPorzione::Stagionale}};
    // Without a new Imposta in each pass, 59.9 would pick the same Settimanale as 10 did and
    // Release would report Niente.
    for (const TCase& c : cases) {
        (void)M.Imposta(kOggi + 5, TPorzione::SoloMattina);  // forgets the last pick
        EXPECT_EQ(LongPressAt(c.X), TRilascio::Modificato) << c.X;
        EXPECT_EQ(M.SelezioneNellaDataPeriodo(), c.Attesa) << c.X;
        EXPECT_TRUE(M.SelezioneNellaDataValida());
        EXPECT_EQ(M.Date(), kOggi + 5);  // the day stays, as a whole day
        EXPECT_EQ(M.Intervallo(), TPorzione::TuttoIlGiorno);
    }
}

TEST_F(DaySelectorButton, TheSameQuickPeriodTwiceReportsOnce) {
    (void)M.Imposta(kOggi, TPorzione::TuttoIlGiorno);
    // 190 and 180 both lie in the right part, so the second press picks what is already picked;
    // 100 is the middle part and counts as a change again.
    EXPECT_EQ(LongPressAt(190), TRilascio::Modificato);
    EXPECT_EQ(LongPressAt(180), TRilascio::Niente);
    EXPECT_EQ(LongPressAt(100), TRilascio::Modificato);
}

TEST_F(DaySelectorButton, AShortTapAsksForThePickerAndAPressHeldStillIsCancelled) {
    (void)M.Imposta(kOggi, TPorzione::TuttoIlGiorno);
    ASSERT_TRUE(M.Press(100, 50, 200, 100));
    EXPECT_EQ(M.Release(), TRilascio::RichiestaSelezionaData);
    ASSERT_TRUE(M.Press(100, 50, 200, 100));
    M.ResetPress();  // held still past the control time
    EXPECT_EQ(M.Release(), TRilascio::Niente);
    // Valid positions end before the width: x = 200 on a width of 200 is refused, and no press
    // begins.
    EXPECT_FALSE(M.Press(200, 50, 200, 100));  // outside
    EXPECT_EQ(M.StatoPremuto(), TData_StatoPremuto_Enum::dspNonPremuto);
    // Moving across the parts while held follows the finger.
    ASSERT_TRUE(M.Press(100, 50, 200, 100));
    ASSERT_TRUE(M.LongPressElapsed());
    // Move returns true just when the finger enters another part: 100 to 20 goes from middle to
    // left, while 20 to 25 stays in the left one. Release then takes the part reached last, not
    // the one first pressed.
    EXPECT_TRUE(M.Move(20, 50, 200, 100));
    EXPECT_FALSE(M.Move(25, 50, 200, 100));
    EXPECT_EQ(M.Release(), TRilascio::Modificato);
    EXPECT_EQ(M.SelezioneNellaDataPeriodo(), TPorzione::Settimanale);
}

}  // namespace

}  // namespace Data_SingoloGiorno_Model_Test_detail
