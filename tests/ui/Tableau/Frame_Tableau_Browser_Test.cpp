// The tableau over the beach status window: a late build never shows over a newer one, a click
// on a free run leaves the add request and one on a taken run the open request, then it closes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <thread>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"
#include "UI/Tableau/Tableau_Vista_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "StradaBanco_TestSupport.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_Tableau_Browser_Test_detail {
namespace {

// Builds the page most tests here share: one sector of 12 spots, one booking on S02 for a_guest,
// and the ten days from 1 to 10 July 2024. The tests' expected columns and texts all follow from
// these dates.
std::shared_ptr<TTableau_Costruito> Small(const QString& a_guest) {
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    beach->VersioneEditor = 2;
    auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
    // Lays the spots out four to a row: i = 2 gives 1 and 2, i = 5 gives 2 and 1. The id is padded
    // with zeros (S02) while the code is not (A2), so the two cannot be swapped in the checks.
    for (int i = 1; i <= 12; ++i) {
        auto c = topologia_test::Cella(u"S%1"_s.arg(i, 2, 10, QChar(u'0')), (i - 1) / 4 + 1, (i - 1) % 4 + 1);
        c->Codice = u"A%1"_s.arg(i);
        c->FilaPerListino = (i - 1) / 4 + 1;
        c->TipoCella = 11;
        sector->Add(std::move(c));
    }
    // The sector is filled before this line because the move leaves the local pointer empty.
    beach->Settori()->Add(std::move(sector));
    TElencoDi_Prenotazione list;
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B1}"_s;
    b->Codice = u"B-1"_s;
    b->OspiteNome = a_guest;
    // Both end days count, so 3 to 5 July is a stay of three days and leaves 1 and 2 July free in
    // front of it.
    b->ImpostaPermanenza(EncodeDate(2024, 7, 3), true, EncodeDate(2024, 7, 5), true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    // The booking is tied to its spot by the cell's id, not by the code shown on the page.
    p->CellaId = u"S02"_s;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    list.Add(std::move(b));
    // list and beach are locals that go away on return, while the callers go on using the result.
    return TTableau_Costruzione::DaDati(&list, beach.get(), EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 10));
}

// Runs the event loop while it waits, so finished builds can reach the frame; returns false if the
// time runs out first.
bool WaitFor(const std::function<bool()>& a_ok, int a_ms = calvexa_test::kHangMs) {
    return QTest::qWaitFor(a_ok, a_ms);
}

// Writes a picture only when CALVEXA_SCREENSHOT_DIR is set. The result of save() is ignored, so a
// folder that cannot be written does not fail a test.
void TableauGrab(QWidget* a_w, const QString& a_nome) {
    const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) a_w->grab().save(dir + u"/"_s + a_nome + u".png"_s);
}

// The middle of the text of the cell at a_row, a_col of the page's table, as the view lays it out.
int TableauCellMiddle(TTableau_Vista* a_wb, int a_row, int a_col) {
    // Returns 0 for a missing cell, which then shows up as a failed distance check and not as a
    // crash. A text starting at 100 and 40 wide gives 120.
    const auto c = a_wb->Cella(a_row, a_col);
    return c ? c->RectTesto.left() + c->RectTesto.width() / 2 : 0;
}

// The line of the view that shows a spot's row.
int LineaDelPosto(TTableau_Vista* a_wb, const QString& a_codice) {
    // Column 0 carries the spot's label, and the whole text must match; -1 means that no line has
    // it.
    for (int l = 0; l < a_wb->NumeroLinee(); ++l)
        if (const auto c = a_wb->Cella(l, 0); c && c->Testo == a_codice) return l;
    return -1;
}

TEST(TableauBrowser, ALateBuildNeverShowsOverANewerOne) {
    // Atomic because the two builds can overlap. The count decides which build is slow, while the
    // beach id decides which guest its page names, so the page text tells whose result is on show.
    std::atomic<int> calls{0};
    TFrame_Tableau_Browser frame(nullptr, [&](const QString& a_beach) {
        const int n = ++calls;
        if (n == 1) std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the older build is slow
        return Small(a_beach == u"old"_s ? u"Vecchio"_s : u"Nuovo"_s);
    });
    frame.resize(1000, 600);
    frame.Prepara(u"old"_s);
    EXPECT_TRUE(frame.MessageText().contains(u"Tableau in preparazione"_s));
    frame.Prepara(u"new"_s);
    ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
    EXPECT_TRUE(frame.PageText().contains(u"Nuovo"_s));
    // 600 ms outlasts the 400 ms sleep, and qWait keeps handling events, so the old result has its
    // chance to arrive before the page is checked again.
    QTest::qWait(600);  // the slow build ends and is dropped
    EXPECT_TRUE(frame.PageText().contains(u"Nuovo"_s));
    EXPECT_FALSE(frame.PageText().contains(u"Vecchio"_s));
    // Accepts the year with four digits or two, as the date format may give either. If the title
    // has no "2024", the expected text becomes "01/07/24 - 10/07/24".
    EXPECT_EQ(frame.Title(), u"01/07/2024 - 10/07/2024"_s.replace(u"2024"_s, frame.Title().contains(u"2024"_s) ? u"2024"_s : u"24"_s));
    TableauGrab(&frame, u"tableau_page"_s);
}

TEST(TableauBrowser, AFrameFreedDuringABuildIsLeftAlone) {
    // On the heap so that it can be deleted while the build is still sleeping. The builder
    // captures nothing, so it can finish after the frame is gone.
    auto* frame = new TFrame_Tableau_Browser(nullptr, [](const QString&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return Small(u"x"_s);
    });
    frame->Prepara(u"b"_s);
    delete frame;
    // Longer than the 200 ms build, so its end falls inside this test. Getting past this wait
    // without a crash is the whole check.
    QTest::qWait(400);
    SUCCEED();
}

TEST(TableauBrowser, ClicksLeaveTheRequestAndClose) {
    TFrame_Tableau_Browser frame(nullptr, [](const QString&) { return Small(u"Anna"_s); });
    frame.resize(1000, 600);
    frame.show();
    // A counter and not a flag, so that the second close can be told from the first.
    int closed = 0;
    frame.FOnCloseProc = [&] { ++closed; };
    frame.Prepara(u"b"_s);
    ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
    // The cells as the operator sees them: S02's free days before its booking, then the booking.
    const int line = LineaDelPosto(frame.FWB, u"A2 @1"_s);
    ASSERT_GE(line, 0);
    // Column 1 is 1 July, the first day of the page. The free run spans columns 1 and 2, and the
    // booking starts at column 3.
    const auto free = frame.FWB->Cella(line, 1);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->Testo, u"2 gg"_s);
    // The click goes to the viewport, at the centre of the cell's rectangle as the view laid it
    // out.
    ASSERT_TRUE(strada_banco_test::Premi(frame.FWB->viewport(), free->Rect.center()));
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_TRUE(frame.FAddBookingData.IsValid);
    EXPECT_EQ(frame.FAddBookingData.SpotId, u"S02"_s);
    EXPECT_EQ(frame.FAddBookingData.DateStart, EncodeDate(2024, 7, 1));
    EXPECT_EQ(frame.FAddBookingData.Days, 2);
    EXPECT_FALSE(frame.FShowBookingData.IsValid);

    // Preparing again must clear the earlier add request at once, before the new page arrives;
    // otherwise the caller could act on both requests after the next click.
    frame.Prepara(u"b"_s);
    EXPECT_FALSE(frame.FAddBookingData.IsValid);
    ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
    // The line found earlier still holds, because the builder returns the same page each time.
    const auto taken = frame.FWB->Cella(line, 3);
    ASSERT_TRUE(taken);
    // The gap before the name is a no-break space; an ordinary space would not compare equal.
    EXPECT_EQ(taken->Testo, u"3 gg\u00a0Anna"_s);
    ASSERT_TRUE(strada_banco_test::Premi(frame.FWB->viewport(), taken->Rect.center()));
    ASSERT_TRUE(WaitFor([&] { return closed == 2; }));
    EXPECT_TRUE(frame.FShowBookingData.IsValid);
    EXPECT_EQ(frame.FShowBookingData.POId, u"{B1}"_s);
    // The page's anchors are the ones clicked.
    const QString page = Small(u"Anna"_s)->Page;
    // The braces of {B1} are percent-encoded in the link as %7B and %7D, while the request above
    // carries the plain id.
    EXPECT_TRUE(page.contains(u"<a href=\"show_booking?id=%7BB1%7D\">"_s));
}

TEST(TableauBrowser, AFailedBuildShowsTheError) {
    TFrame_Tableau_Browser frame(nullptr, [](const QString&) {
        auto r = std::make_shared<TTableau_Costruito>();
        r->Error = u"Errore: Impossibile generare il modello."_s;
        return r;
    });
    frame.Prepara(u"b"_s);
    // Waits on the title because a failed build never shows a page, so IsShowingPage() would only
    // time out.
    ASSERT_TRUE(WaitFor([&] { return frame.Title() == u"Tableau - Errore"_s; }));
    EXPECT_TRUE(frame.MessageText().contains(u"Impossibile generare il modello"_s));
    EXPECT_FALSE(frame.IsShowingPage());
}

TEST(TableauBrowser, TheDayColumnsStandApartAndTheFrameHidesTheWindowUnderIt) {
    // The window under the frame, in a colour the page never uses.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
    window.setPalette(pal);
    window.resize(1000, 600);
    auto* frame = new TFrame_Tableau_Browser(&window, [](const QString&) { return Small(u"Anna"_s); });
    // No layout manages the frame, so it is sized by hand to cover the whole window. Any pixel of
    // the window's colour in the picture has therefore come through the frame.
    frame->setGeometry(window.rect());
    window.show();
    frame->Prepara(u"b"_s);
    ASSERT_TRUE(WaitFor([&] { return frame->IsShowingPage(); }));
    QTest::qWait(50);
    // Row 1 holds the day numbers: each column as wide as the page asks, past the spot column.
    EXPECT_GE(TableauCellMiddle(frame->FWB, 1, 1), TTableau_Pagina::kLarghezzaColonnaPosto);
    // Ten day columns give nine gaps, so day stops at 9 and day + 1 reaches the last column.
    for (int day = 1; day < 10; ++day) {
        // The distance between the middles of neighbouring numbers stands for the column width.
        // The limits allow one pixel less, for halves rounded down, and up to six more.
        const int step = TableauCellMiddle(frame->FWB, 1, day + 1) - TableauCellMiddle(frame->FWB, 1, day);
        EXPECT_GE(step, TTableau_Pagina::kLarghezzaGiorno - 1) << "day " << day;
        EXPECT_LE(step, TTableau_Pagina::kLarghezzaGiorno + 6) << "day " << day;
    }
    const QImage shot = window.grab().toImage();
    // Counts all the pixels instead of stopping at the first, so a failure shows how much came
    // through.
    int through = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(0xFF, 0x00, 0xFF)) ++through;
    EXPECT_EQ(through, 0);
    TableauGrab(&window, u"tableau_over_window"_s);
}

// Across a month's end each month's name starts over its own first day and ends before the next
// month's: the day columns after 1 August read "AGOSTO", not the July name centred before them.
TEST(TableauBrowser, EachMonthNameStandsOverItsOwnDays) {
    struct TCaso {
        TDateTime Da, A;
        int GiorniDiLuglio;
    };
    // 27 to 31 July makes 5 days and 30 to 31 July makes 2, so the second case leaves the July
    // name much less room.
    const TCaso casi[] = {{EncodeDate(2024, 7, 27), EncodeDate(2024, 8, 10), 5}, {EncodeDate(2024, 7, 30), EncodeDate(2024, 8, 12), 2}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.GiorniDiLuglio);
        auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
        auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
        sector->Add(topologia_test::Cella(u"S1"_s, 1, 1));
        beach->Settori()->Add(std::move(sector));
        // No bookings are needed, since only the two header rows are checked.
        TElencoDi_Prenotazione none;
        const auto built = TTableau_Costruzione::DaDati(&none, beach.get(), c.Da, c.A);
        // Captures the result by value, so the builder keeps its own reference and hands back the
        // page already built.
        TFrame_Tableau_Browser frame(nullptr, [built](const QString&) { return built; });
        frame.resize(1000, 400);
        frame.show();
        frame.Prepara(u"b"_s);
        ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
        // Row 0 holds the month names and row 1 the day numbers. With 5 days of July, July takes
        // columns 1 to 5 and August starts at column 6.
        const auto luglio = frame.FWB->Cella(0, 1), agosto = frame.FWB->Cella(0, 1 + c.GiorniDiLuglio);
        ASSERT_TRUE(luglio && agosto);
        EXPECT_EQ(luglio->Testo, u"LUGLIO"_s);
        EXPECT_EQ(agosto->Testo, u"AGOSTO"_s);
        ASSERT_EQ(luglio->Estensione, c.GiorniDiLuglio);
        ASSERT_EQ(agosto->Colonna, 1 + c.GiorniDiLuglio);
        // Gives the left edge of the cell's text, or the right edge when a_end is true. It
        // measures the text and not the cell, as the name itself must stay within its month.
        const auto x = [&](const TTableau_Vista::TCellaVista& a_cell, bool a_end) {
            return a_end ? a_cell.RectTesto.left() + a_cell.RectTesto.width() : a_cell.RectTesto.left();
        };
        // The edges of the month: halfway between the day numbers on either side of it.
        const int primoLuglio = TableauCellMiddle(frame.FWB, 1, 1);
        const int ultimoLuglio = TableauCellMiddle(frame.FWB, 1, c.GiorniDiLuglio);
        const int primoAgosto = TableauCellMiddle(frame.FWB, 1, 1 + c.GiorniDiLuglio);
        // With the last July number centred at 300 and the first August one at 340, the border is
        // 320: July's name must end before it and August's may not start before it.
        const int confine = (ultimoLuglio + primoAgosto) / 2;
        EXPECT_LE(x(*luglio, false), primoLuglio);
        EXPECT_LT(x(*luglio, true), confine);
        EXPECT_GE(x(*agosto, false), confine);
        EXPECT_LE(x(*agosto, false), primoAgosto);
        TableauGrab(&frame, u"tableau_month_end_%1"_s.arg(c.GiorniDiLuglio));
    }
}

}  // namespace
}  // namespace Frame_Tableau_Browser_Test_detail
