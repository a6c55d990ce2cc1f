// The tableau over the beach status window: a late build never shows over a newer one, a click
// on a free run leaves the add request and one on a taken run the open request, then it closes.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <atomic>
#include <thread>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "DateTimeCore_Unit.h"
#include "Elenchi/Tableau_Costruzione_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Tableau/Frame_Tableau_Browser_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_Tableau_Browser_Test_detail {
namespace {

std::shared_ptr<TTableau_Costruito> Small(const QString& a_guest) {
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    beach->VersioneEditor = 2;
    auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
    for (int i = 1; i <= 12; ++i) {
        auto c = topologia_test::Cella(u"S%1"_s.arg(i, 2, 10, QChar(u'0')), (i - 1) / 4 + 1, (i - 1) % 4 + 1);
        c->Codice = u"A%1"_s.arg(i);
        c->FilaPerListino = (i - 1) / 4 + 1;
        c->TipoCella = 11;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    TElencoDi_Prenotazione list;
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B1}"_s;
    b->Codice = u"B-1"_s;
    b->OspiteNome = a_guest;
    b->ImpostaPermanenza(EncodeDate(2024, 7, 3), true, EncodeDate(2024, 7, 5), true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"S02"_s;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    list.Add(std::move(b));
    return TTableau_Costruzione::DaDati(&list, beach.get(), EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 10));
}

bool WaitFor(const std::function<bool()>& a_ok, int a_ms = 5000) { return QTest::qWaitFor(a_ok, a_ms); }

TEST(TableauBrowser, ALateBuildNeverShowsOverANewerOne) {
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
    QTest::qWait(600);  // the slow build ends and is dropped
    EXPECT_TRUE(frame.PageText().contains(u"Nuovo"_s));
    EXPECT_FALSE(frame.PageText().contains(u"Vecchio"_s));
    EXPECT_EQ(frame.Title(), u"01/07/2024 - 10/07/2024"_s.replace(u"2024"_s, frame.Title().contains(u"2024"_s) ? u"2024"_s : u"24"_s));
    frame.show();
    QTest::qWait(50);
    EXPECT_TRUE(frame.grab().save(QDir::temp().filePath(u"tableau_page.png"_s)));
}

TEST(TableauBrowser, AFrameFreedDuringABuildIsLeftAlone) {
    auto* frame = new TFrame_Tableau_Browser(nullptr, [](const QString&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return Small(u"x"_s);
    });
    frame->Prepara(u"b"_s);
    delete frame;
    QTest::qWait(400);
    SUCCEED();
}

TEST(TableauBrowser, ClicksLeaveTheRequestAndClose) {
    TFrame_Tableau_Browser frame(nullptr, [](const QString&) { return Small(u"Anna"_s); });
    int closed = 0;
    frame.FOnCloseProc = [&] { ++closed; };
    frame.Prepara(u"b"_s);
    ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
    // The anchors as the text browser reports them.
    Q_EMIT frame.FWB->anchorClicked(QUrl(u"add_booking?spot_id=S01&date=%1&days=2"_s.arg(int(EncodeDate(2024, 7, 1)))));
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_TRUE(frame.FAddBookingData.IsValid);
    EXPECT_EQ(frame.FAddBookingData.SpotId, u"S01"_s);
    EXPECT_EQ(frame.FAddBookingData.DateStart, EncodeDate(2024, 7, 1));
    EXPECT_EQ(frame.FAddBookingData.Days, 2);
    EXPECT_FALSE(frame.FShowBookingData.IsValid);

    frame.Prepara(u"b"_s);
    EXPECT_FALSE(frame.FAddBookingData.IsValid);
    ASSERT_TRUE(WaitFor([&] { return frame.IsShowingPage(); }));
    Q_EMIT frame.FWB->anchorClicked(QUrl(u"show_booking?id=%7BB1%7D"_s));
    ASSERT_TRUE(WaitFor([&] { return closed == 2; }));
    EXPECT_TRUE(frame.FShowBookingData.IsValid);
    EXPECT_EQ(frame.FShowBookingData.POId, u"{B1}"_s);
    // The page's anchors are the ones clicked.
    const QString page = Small(u"Anna"_s)->Page;
    EXPECT_TRUE(page.contains(u"<a href=\"show_booking?id=%7BB1%7D\">"_s));
}

TEST(TableauBrowser, AFailedBuildShowsTheError) {
    TFrame_Tableau_Browser frame(nullptr, [](const QString&) {
        auto r = std::make_shared<TTableau_Costruito>();
        r->Error = u"Errore: Impossibile generare il modello."_s;
        return r;
    });
    frame.Prepara(u"b"_s);
    ASSERT_TRUE(WaitFor([&] { return frame.Title() == u"Tableau - Errore"_s; }));
    EXPECT_TRUE(frame.MessageText().contains(u"Impossibile generare il modello"_s));
    EXPECT_FALSE(frame.IsShowingPage());
}

}  // namespace
}  // namespace Frame_Tableau_Browser_Test_detail
