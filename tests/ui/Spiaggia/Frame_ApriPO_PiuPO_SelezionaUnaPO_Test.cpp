// The chooser of one booking among several: the calendar and the list number the bookings alike,
// a tap on a booked day selects its row, a row chosen closes once with its id, cancel once
// without one.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include "SceltePrenotazioneTestSupport.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit.h"
#include "UI/Spiaggia/Frame_CalendarSmall_HBar_TypeA_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"

using namespace Qt::StringLiterals;
using namespace scelte_prenotazione_test;
using DateTimeCore::EncodeDate;

namespace Frame_ApriPO_PiuPO_SelezionaUnaPO_Test_detail {
namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 1);

// Fixture that opens the frame as part of SetUp, with the list's loader replaced by one that
// serves FBookings.
class SceltaUnaPOTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        FTopologia = InstallaTopologia();
        FBookings.Add(PO(u"B1"_s, kOggi + 2, kOggi + 4));
        // B1 covers 3 to 5 July and B2 11 and 12 July: with free days between them, a tapped day
        // belongs to one booking at most.
        FBookings.Add(PO(u"B2"_s, kOggi + 10, kOggi + 11));
        // Built only here because it takes the topology and the filled FBookings; the period is 30
        // days, 1 to 30 July.
        FSel = std::make_unique<TSelezione>(FTopologia, &FBookings, QStringList{kA1}, kOggi, kOggi + 29);
        // Each load hands out a deep clone, so the list works on its own bookings and FBookings
        // stays whole for the next opening.
        F.BookingList()->FCaricaPrenotazioni = [this](const QStringList&) { return FBookings.DeepClone(); };
        F.SetOnClose([this](bool a_ok) { Chiusure << a_ok; });
        F.resize(760, 650);
        F.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
        // An ASSERT inside Apri returns from Apri alone, but the fatal failure is recorded and the
        // test body is still skipped.
        Apri();
    }
    void TearDown() override {
        // Waits for work on the global thread pool before the members go: the loader holds this
        // and reads FBookings.
        QThreadPool::globalInstance()->waitForDone();
        TClock::SetFixedNow(0);
    }
    // As the window opens it.
    void Apri() {
        // The count runs on across openings, so it is read before Aggiorna starts a load; the wait
        // below then ends at this opening's own load and not at an earlier one.
        const int presi = F.BookingList()->CaricamentiPresi();
        F.Aggiorna(&FSel->Topologia, &FSel->Stato, &FSel->Finto.Periodo());
        F.PreparaPerAnimazioneDiIngresso();
        F.AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return F.BookingList()->CaricamentiPresi() == presi + 1; }, calvexa_test::kHangMs));
    }
    // Row of the first booking whose text starts with the guest's name, or -1. Headers and footers
    // take up indexes too, so a row number cannot be assumed from the order of the bookings.
    int RigaDi(const QString& a_ospite) const {
        TQBX_ListView* lv = F.BookingList()->ListView();
        for (int i = 0; i < lv->Count(); ++i)
            if (!lv->Item(i)->IsHeaderOrFooter() && lv->Item(i)->Text().startsWith(a_ospite)) return i;
        return -1;
    }

    const TTopologia* FTopologia = nullptr;
    TElencoDi_Prenotazione FBookings;
    // Declared before F so that the state, topology and period given by address outlive the frame.
    std::unique_ptr<TSelezione> FSel;
    TFrame_ApriPO_PiuPO_SelezionaUnaPO F;
    QList<bool> Chiusure;
};

}  // namespace

TEST_F(SceltaUnaPOTest, TheCalendarAndTheListNumberTheBookingsAlike) {
    EXPECT_EQ(F.Titolo()->text(), u"Scegli una prenotazione"_s);
    EXPECT_EQ(F.PulsanteAnnulla()->text(), u"Annulla"_s);
    // The width set in SetUp must survive the opening: the contents may not force the window
    // wider.
    EXPECT_EQ(F.width(), 760);
    const int r1 = RigaDi(u"Ospite B1"_s), r2 = RigaDi(u"Ospite B2"_s);
    // A row of -1 must stop the test here, before it is used as an index.
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 0);
    // The circles count from 1 in the order of the days: B1 starts on 3 July and gets 1, B2 on 11
    // July gets 2.
    EXPECT_EQ(F.BookingList()->NumeroCerchio(r1), 1);
    EXPECT_EQ(F.BookingList()->NumeroCerchio(r2), 2);
    EXPECT_FALSE(F.BookingList()->ListView()->SearchVisible());
    QTest::qWait(50);
    Foto(&F, u"picker_one_booking"_s);
}

TEST_F(SceltaUnaPOTest, ATapOnABookedDaySelectsItsRowAndChoosingARowClosesOnceWithItsId) {
    TFrame_CalendarSmall_HBar_TypeA* bar = F.CalendarBar();
    QRectF r;
    ASSERT_TRUE(bar->DateRects()->Date_to_RectF(kOggi + 10, r));
    // The day's rectangle is relative to the picture; adding the picture's position gives the
    // point the handlers expect while the calendar is not scrolled.
    const QPointF p = r.center() + QPointF(bar->ImageStato()->pos());
    // Press and release at one point, straight after each other, make a tap and not a drag or a
    // long press.
    bar->vsbCalendarMouseDown(p.x(), p.y());
    bar->vsbCalendarMouseUp(p.x(), p.y());
    TQBX_ListView* lv = F.BookingList()->ListView();
    EXPECT_EQ(lv->ItemIndex(), RigaDi(u"Ospite B2"_s));
    EXPECT_TRUE(Chiusure.isEmpty());  // selecting from the calendar chooses nothing

    // B1 is clicked while B2 is the selected row, so the id checked below can come only from the
    // click.
    const QRect riga = lv->visualRect(lv->Items()->index(RigaDi(u"Ospite B1"_s)));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, riga.center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Chiusure, QList<bool>{true});
    EXPECT_EQ(F.Selezionata_POId(), u"B1"_s);
    // Further taps while the close is pending, and after it, do nothing.
    F.CloseView();
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    // Longer than the 120 ms delay of a close, so a second one would have arrived by now.
    QTest::qWait(200);
    EXPECT_EQ(Chiusure, QList<bool>{true});
    EXPECT_EQ(lv->Count(), 0);  // emptied on close
}

TEST_F(SceltaUnaPOTest, CancelClosesOnceWithoutABookingAndTheNextOpeningStartsAfresh) {
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    // The second click falls while the first close is pending and must be ignored.
    QTest::mouseClick(F.PulsanteAnnulla(), Qt::LeftButton);
    EXPECT_TRUE(Chiusure.isEmpty());  // 120 ms later
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Chiusure.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(200);
    EXPECT_EQ(Chiusure, QList<bool>{false});
    EXPECT_TRUE(F.Selezionata_POId().isEmpty());
    Apri();
    // If the closing state survived the reopening, the CloseView below would be ignored and the
    // second close would never come.
    EXPECT_FALSE(F.ChiusuraInCorso());
    F.CloseView();
    // The list keeps the first cancel, so the second close makes the size 2.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chiusure.size() == 2; }, calvexa_test::kHangMs));
}

TEST_F(SceltaUnaPOTest, TheSearchButtonShowsTheListsSearchBoxOnce) {
    F.sbtnToolbarTop_SearchClick();
    // If the button toggled, the second click would hide the box again and the wait below would
    // fail.
    F.sbtnToolbarTop_SearchClick();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return F.BookingList()->ListView()->SearchVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(F.PulsanteCerca()->isVisible());
    // Opening again undoes the search: the box is hidden and its button is back.
    Apri();
    EXPECT_FALSE(F.BookingList()->ListView()->SearchVisible());
    EXPECT_TRUE(F.PulsanteCerca()->isVisible());
}

}  // namespace Frame_ApriPO_PiuPO_SelezionaUnaPO_Test_detail
