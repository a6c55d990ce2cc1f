// The chooser of one free stretch: one row per free stretch of at least a day, the picture of
// the spot's days, the information text; a row chosen closes once with its first day and days,
// a press on one row released on another chooses nothing.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "Foundation/FormatDateTime_Unit.h"
#include "SceltePrenotazioneTestSupport.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit.h"

using namespace Qt::StringLiterals;
using namespace scelte_prenotazione_test;
using DateTimeCore::EncodeDate;

namespace Frame_AggiungiPO_PiuDate_SelezionaUnaData_Test_detail {
namespace {

// Monday 1 July 2024; the spans below are counted from it, so kOggi + 9 is 10 July.
const TDateTime kOggi = EncodeDate(2024, 7, 1);

// Fixture for the frame shown in a real window. FRuns is written by hand and not worked out from
// FBookings, so the rows can be checked against runs that no calendar would give together.
class SceltaPeriodoLiberoTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // TDateTime counts in days, so 10.0 / 24 sets the clock at ten in the morning of kOggi.
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        FTopologia = InstallaTopologia();
        FBookings.Add(PO(u"B1"_s, EncodeDate(2024, 7, 2), EncodeDate(2024, 7, 2)));
        FBookings.Add(PO(u"B2"_s, EncodeDate(2024, 7, 8), EncodeDate(2024, 7, 9), kA2));
        // The Part's runs: free 1 day, busy 3, free 0, free 5 from 3 July.
        FRuns.Add_Libero(1, EncodeDate(2024, 7, 1));
        FRuns.Add_Occupato(3, EncodeDate(2024, 7, 2));
        // A run of no days: it is free, yet it must give no row.
        FRuns.Add_Libero(0, EncodeDate(2024, 7, 5));
        FRuns.Add_Libero(5, EncodeDate(2024, 7, 3));
        // Each close adds one entry, so the length of Chiusure counts the closes and the value
        // tells a choice (true) from a cancel (false).
        F.SetOnClose([this](bool a_ok) { Chiusure << a_ok; });
        F.resize(500, 650);
        F.show();
        // The row rectangles and the mouse events below need a window that is laid out and on
        // screen; a fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    }
    // The fixed time is shared by the whole process, so it must not outlast the test.
    void TearDown() override { TClock::SetFixedNow(0); }
    // Runs the opening steps in order: model, preparation, end of the animation. The runs and the
    // state go in by address, so the caller keeps a_sel alive while it uses the frame.
    void Apri(const TSelezione& a_sel, const QString& a_titolo = QString()) {
        F.ImpostaModello(a_titolo, kOggi, kOggi + 9, &FRuns, &a_sel.Stato);
        F.PreparaPerAnimazioneDiIngresso();
        F.AnimazioneDiAperturaTerminata();
    }
    // Centre of a row in the viewport's coordinates, which is why the mouse events are sent to the
    // viewport and not to the list. It needs the rows that Apri makes.
    QPoint Centro(int a_riga) const { return F.ListView()->visualRect(F.ListView()->Items()->index(a_riga)).center(); }

    const TTopologia* FTopologia = nullptr;
    TElencoDi_Prenotazione FBookings;
    // Declared before F, therefore destroyed after it: the frame is given this list's address.
    TElencoDi_DateEGGConsecutivi FRuns;
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData F;
    QList<bool> Chiusure;
};

}  // namespace

TEST_F(SceltaPeriodoLiberoTest, OneRowPerFreeStretchOfADayOrMoreInTheirOrder) {
    TSelezione sel(FTopologia, &FBookings, {kA1}, kOggi, kOggi + 9);
    Apri(sel);
    TQBX_ListView* lv = F.ListView();
    // Four runs go in and two rows come out: the busy run and the free run of 0 days are dropped.
    // It is an ASSERT because Item(1) is read below.
    ASSERT_EQ(lv->Count(), 2);
    EXPECT_EQ(lv->Item(0)->Text(), u"Prenota 1 giorno\nil  "_s + FormatDateTime(u"dddddd"_s, EncodeDate(2024, 7, 1)));
    // The last day counts the first one too: 3 July + 5 - 1 = 7 July.
    EXPECT_EQ(lv->Item(1)->Text(), u"Prenota fino a 5 giorni\nda  03/07/2024\n a   07/07/2024"_s);
    ASSERT_TRUE(lv->Item(1)->FindDrawable(u"riga2"_s));
    EXPECT_EQ(lv->Item(1)->FindDrawable(u"riga2"_s)->Text, u" a   07/07/2024"_s);
    EXPECT_EQ(lv->Item(1)->FindDrawable(u"riga2"_s)->Color, 0xFF0172E1u);
    // The spot, its standard information and its picture.
    EXPECT_EQ(F.StatoDelPosto(), u"Stato del posto A1"_s);
    EXPECT_TRUE(F.InformazioniVisibili());
    // Apri passed no title, so the frame writes its own text, with the spot and both ends of the
    // period: kOggi + 9 reads 10/07/2024.
    EXPECT_EQ(F.Informazioni()->text(),
              u"Uno o più giorni non sono liberi per il posto A1 nel periodo selezionato nel calendario della spiaggia "
              u"(01/07/2024 - 10/07/2024)."_s);
    EXPECT_GT(F.ImageHeight(), 0);
    // Lets pending layout and paint events run before the picture is taken.
    QTest::qWait(50);
    Foto(&F, u"picker_free_stretch"_s);
}

TEST_F(SceltaPeriodoLiberoTest, ChoosingTheFiveDayStretchClosesOnceWithItsFirstDayAndDays) {
    TSelezione sel(FTopologia, &FBookings, {kA1}, kOggi, kOggi + 9);
    Apri(sel);
    QTest::mouseClick(F.ListView()->viewport(), Qt::LeftButton, {}, Centro(1));
    EXPECT_TRUE(Chiusure.isEmpty());  // through the main thread's queue
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    // Comparing the whole list checks the number of closes and the outcome together.
    EXPECT_EQ(Chiusure, QList<bool>{true});
    EXPECT_EQ(F.Selezionata_DataDa(), EncodeDate(2024, 7, 3));
    EXPECT_EQ(F.Selezionata_GG(), 5);
    // A second tap and cancel while closed: nothing more.
    QTest::mouseClick(F.ListView()->viewport(), Qt::LeftButton, {}, Centro(0));
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    // The close arrives through the event queue, so a wrong second one would show only after the
    // loop has run.
    QTest::qWait(50);
    EXPECT_EQ(Chiusure, QList<bool>{true});
    // The tap on row 0 would have changed this to 1 July had it been taken.
    EXPECT_EQ(F.Selezionata_DataDa(), EncodeDate(2024, 7, 3));
}

TEST_F(SceltaPeriodoLiberoTest, APressOnOneRowReleasedOnAnotherChoosesNothing) {
    TSelezione sel(FTopologia, &FBookings, {kA1}, kOggi, kOggi + 9);
    Apri(sel);
    QWidget* vp = F.ListView()->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, Centro(0));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, Centro(1));
    // A choice closes through the queue; without this wait the list would be empty even if a row
    // had been chosen.
    QTest::qWait(50);
    EXPECT_TRUE(Chiusure.isEmpty());
    // 0 days and index -1 are the values that stand for no choice.
    EXPECT_EQ(F.Selezionata_GG(), 0);
    EXPECT_EQ(F.ListView()->ItemIndex(), -1);
    // Pressed below the last row and released on it: nothing either.
    const QRect ultima = F.ListView()->visualRect(F.ListView()->Items()->index(1));
    // Row 1 is the last, so 30 points under its bottom edge there is no row to press.
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(ultima.center().x(), ultima.bottom() + 30));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, ultima.center());
    QTest::qWait(50);
    EXPECT_TRUE(Chiusure.isEmpty());
    // Cancel: once, without a choice.
    F.CloseView();
    // The second call comes while the first close is still queued and must not add another.
    F.CloseView();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    // The wait above ends at the first close; this one leaves time for a second to appear.
    QTest::qWait(30);
    EXPECT_EQ(Chiusure, QList<bool>{false});
}

// One frame is filled three times in a row, so each filling must also replace what the one before
// left behind.
TEST_F(SceltaPeriodoLiberoTest, SeveralSpotsAGivenTitleNoStateAndNoFreeStretch) {
    TSelezione due(FTopologia, &FBookings, {kA1, kA2}, kOggi, kOggi + 9);
    Apri(due, u"Scegli per entrambi."_s);
    EXPECT_EQ(F.StatoDelPosto(), u"Stato dei 2 posti selezionati"_s);
    // A given title takes the place of the standard text.
    EXPECT_EQ(F.Informazioni()->text(), u"Scegli per entrambi."_s);
    EXPECT_GT(F.ImageHeight(), 0);
    // Several spots without a title: no information shown.
    Apri(due);
    EXPECT_FALSE(F.InformazioniVisibili());

    // Null runs and null state are accepted: no rows, no picture, and a heading that names no
    // spot.
    F.ImpostaModello(QString(), kOggi, kOggi + 9, nullptr, nullptr);
    F.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(F.StatoDelPosto(), u"Stato del posto"_s);
    EXPECT_EQ(F.ListView()->Count(), 0);
    EXPECT_EQ(F.ImageHeight(), 0);
    // With nothing to choose, cancel must still be there as the way out.
    EXPECT_TRUE(F.PulsanteAnnulla()->isVisible());
}

}  // namespace Frame_AggiungiPO_PiuDate_SelezionaUnaData_Test_detail
