// The copy of dates: days up to the end of the latest period copied are refused, a span picked on
// the month calendar goes to the copy list once and closes the view once; OK without a span does
// nothing.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QPushButton>
#include <QTest>

#include "Modelli/Base/Copia_Unit.h"
#include "SceltePrenotazioneTestSupport.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Spiaggia/Frame_Copia_Unit.h"

using namespace Qt::StringLiterals;
using namespace scelte_prenotazione_test;
using DateTimeCore::EncodeDate;

namespace Frame_Copia_Test_detail {
namespace {

const TDateTime kOggi = EncodeDate(2024, 8, 5);

class CopiaTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Ten in the morning of kOggi: a TDateTime counts days, so ten hours are 10.0 / 24.
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        FTopologia = InstallaTopologia();
        // This booking ends the first free stretch on 19 August, the last day before it.
        FBookings.Add(PO(u"B1"_s, EncodeDate(2024, 8, 20), EncodeDate(2024, 8, 22)));
        FSel = std::make_unique<TSelezione>(FTopologia, &FBookings, QStringList{kA1}, EncodeDate(2024, 7, 1), EncodeDate(2024, 9, 30));
        // The copy list is shared by the whole process, so it is emptied before the test as well
        // as after it.
        TCopia_Manager::Copia().Clear();
        // Both ends count: 5 to 10 August is 6 days, which makes 11 August the first day that may
        // be picked.
        TCopia_Manager::Copia().Add(kA2, EncodeDate(2024, 8, 5), EncodeDate(2024, 8, 10), 6);
        // Keeps the result of each closing, so a test can check how many there were as well as how
        // they ended.
        F.SetOnClose([this](bool a_ok) { Chiusure << a_ok; });
        F.resize(800, 700);
        F.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
        F.ImpostaModello(&FSel->Stato);
        // The steps of the opening are called by hand, in order and after the model is set, so no
        // test waits for an animation.
        F.PreparaPerAnimazioneDiIngresso();
        F.AnimazioneDiAperturaTerminata();
    }
    void TearDown() override {
        TCopia_Manager::Copia().Clear();
        TClock::SetFixedNow(0);
    }
    // Clicks the centre of the rectangle that the painter gives for the day. When the day has no
    // rectangle the ASSERT ends this helper, not the calling test.
    void Tocca(TDateTime a_d) {
        QRectF r;
        ASSERT_TRUE(F.Calendario()->Painter()->RectFromDate(a_d, r));
        QTest::mouseClick(F.Calendario()->imgCalendario, Qt::LeftButton, {}, r.center().toPoint());
    }
    // The selection as first..last and number of days, with days of the month alone: 11 to 19
    // August gives "11..19 9". No selection gives "-".
    QString Selezione() const {
        TDateTime a = 0, b = 0;
        int32_t n = 0;
        if (!F.Calendario()->GetSelected(a, b, n)) return u"-"_s;
        return u"%1..%2 %3"_s.arg(DateTimeCore::DayOf(a)).arg(DateTimeCore::DayOf(b)).arg(n);
    }

    const TTopologia* FTopologia = nullptr;
    TElencoDi_Prenotazione FBookings;
    std::unique_ptr<TSelezione> FSel;
    // Declared after FSel and so destroyed before it: the view was given a pointer to FSel->Stato.
    TFrame_Copia F;
    QList<bool> Chiusure;
};

}  // namespace

TEST_F(CopiaTest, DaysUpToTheEndOfTheLatestCopiedPeriodAreRefused) {
    EXPECT_EQ(F.Calendario()->Painter()->FDataLimiteIniziale, EncodeDate(2024, 8, 11));
    EXPECT_FALSE(F.Calendario()->Painter()->GetPuoiSelezionareGiornoIniziale(EncodeDate(2024, 8, 10)));
    EXPECT_TRUE(F.Calendario()->Painter()->GetPuoiSelezionareGiornoIniziale(EncodeDate(2024, 8, 11)));
    // The spot's first free stretch (1 July - 19 August) is offered from 11 August only.
    EXPECT_EQ(Selezione(), u"11..19 9"_s);
    // A tap on a refused day must leave the offered span as it was, not clear it.
    Tocca(EncodeDate(2024, 8, 10));
    EXPECT_EQ(Selezione(), u"11..19 9"_s);
    EXPECT_EQ(F.PulsanteOK()->text(), u"OK"_s);
    EXPECT_EQ(F.Centro()->height(), 580);
    Foto(&F, u"copy_to_dates"_s);
}

TEST_F(CopiaTest, OkWithoutASpanAddsNothingAndStaysOpen) {
    // Copied up to 25 August: nothing of the first free stretch may be offered.
    TCopia_Manager::Copia().Add(kA2, EncodeDate(2024, 8, 24), EncodeDate(2024, 8, 25), 2);
    F.ImpostaModello(&FSel->Stato);
    F.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(Selezione(), u"-"_s);
    QTest::mouseClick(F.PulsanteOK(), Qt::LeftButton);
    // Longer than the 100 ms that a closing takes, so a wrong one would have been recorded by now.
    QTest::qWait(200);
    EXPECT_TRUE(Chiusure.isEmpty());
    EXPECT_EQ(TCopia_Manager::Copia().Count(), 2);
}

TEST_F(CopiaTest, ASpanPickedGoesToTheCopyListOnceAndClosesOnce) {
    // The first tap sets the start and the second the end: 11 to 13 August, 3 days.
    Tocca(EncodeDate(2024, 8, 11));
    Tocca(EncodeDate(2024, 8, 13));
    ASSERT_EQ(Selezione(), u"11..13 3"_s);
    QTest::mouseClick(F.PulsanteOK(), Qt::LeftButton);
    // This click and the one on Cancel fall in the delay before the view closes. They may neither
    // copy again nor add a second closing.
    QTest::mouseClick(F.PulsanteOK(), Qt::LeftButton);
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    EXPECT_TRUE(Chiusure.isEmpty());  // 100 ms later
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(150);
    EXPECT_EQ(Chiusure, QList<bool>{true});
    // The period from SetUp and the one just picked.
    ASSERT_EQ(TCopia_Manager::Copia().Count(), 2);
    const TCopia_Item& c = TCopia_Manager::Copia().ToArray().back();
    EXPECT_EQ(c.CellaId, kA1);
    EXPECT_EQ(c.DataIniziale, EncodeDate(2024, 8, 11));
    EXPECT_EQ(c.DataFinale, EncodeDate(2024, 8, 13));
    EXPECT_EQ(c.NumeroDiGG, 3);
    EXPECT_EQ(F.CellaId(), kA1);

    // The next opening refuses days up to the new end.
    F.ImpostaModello(&FSel->Stato);
    EXPECT_FALSE(F.ChiusuraInCorso());
    // The copied span ends on 13 August, so the limit is the day after.
    EXPECT_EQ(F.Calendario()->Painter()->FDataLimiteIniziale, EncodeDate(2024, 8, 14));
}

TEST_F(CopiaTest, CancelClosesOnceWithoutCopying) {
    // Two requests to close, one in code and one by the button, must give a single closing with
    // false.
    F.CloseView();
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(150);
    EXPECT_EQ(Chiusure, QList<bool>{false});
    EXPECT_EQ(TCopia_Manager::Copia().Count(), 1);
}

}  // namespace Frame_Copia_Test_detail
