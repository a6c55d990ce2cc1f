#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <atomic>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>

#include "../../Modelli/TopologiaTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "App/TVShow/SpiaggiaHtml_Unit.h"
#include "TVClientiMolesti_TestSupport.h"
#include "TVShowTestSupport.h"
#include "TestSupport.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace EmbeddedHttpServer_Test_detail {
using tvshow_test::TPosto;

// What a TV client reads back from one request.
struct TReply {
    int Status = 0;
    QByteArray ContentType;
    QByteArray Body;
    QByteArray Raw;
};

// The bytes given sent as they are, the whole reply read until the server closes; from a_da, a
// loopback address of the client's own, when given, with a_buffer as its SO_RCVBUF and SO_SNDBUF
// (a_da needed) when not 0.
TReply Scambia(uint16_t a_port, const QByteArray& a_request, const QHostAddress& a_da = QHostAddress(),
               int a_buffer = 0) {
    TReply r;
    QTcpSocket s;
    if (!a_da.isNull() && !s.bind(a_da, 0)) return r;
    if (a_buffer > 0) {
        const int fd = int(s.socketDescriptor());
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &a_buffer, sizeof a_buffer) != 0 ||
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &a_buffer, sizeof a_buffer) != 0)
            return r;
    }
    s.connectToHost(QHostAddress::LocalHost, a_port);
    if (!s.waitForConnected(calvexa_test::kHangMs)) return r;
    s.write(a_request);
    s.waitForBytesWritten(calvexa_test::kHangMs);
    QElapsedTimer t;
    t.start();
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < calvexa_test::kHangMs) {
        if (s.waitForReadyRead(200)) r.Raw += s.readAll();
    }
    r.Raw += s.readAll();
    const int end = r.Raw.indexOf("\r\n\r\n");
    if (end < 0) return r;
    const QList<QByteArray> lines = r.Raw.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    r.Status = first.value(1).toInt();
    for (const QByteArray& l : lines)
        if (l.toLower().startsWith("content-type:")) r.ContentType = l.mid(13).trimmed();
    r.Body = r.Raw.mid(end + 4);
    return r;
}

// One request written by hand: see Scambia.
TReply Get(uint16_t a_port, const QByteArray& a_target, const QByteArray& a_headers = {},
           const QByteArray& a_method = "GET", const QHostAddress& a_da = QHostAddress(), int a_buffer = 0) {
    return Scambia(a_port, a_method + ' ' + a_target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + a_headers + "\r\n", a_da,
                   a_buffer);
}

void Pump(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

TEmbeddedHttpServer_Params Loopback() {
    TEmbeddedHttpServer_Params p;
    p.BindAddress = QHostAddress::LocalHost;
    p.Port = 0;
    p.BeaconSources = [] { return QList<QHostAddress>{QHostAddress::LocalHost, QHostAddress(u"::1"_s)}; };
    p.BeaconTarget = QHostAddress::LocalHost;
    return p;
}

// A season folder with the icons, a one-beach topology file and the bookings database.
class EmbeddedHttpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        TClock::SetFixedNow(tvshow_test::Giorno() + 0.4);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        Topologia = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}, TPosto{u"{A2}"_s, u"A2"_s, 1, 2, 11}});
        QDir().mkpath(QFileInfo(TCalvexaPathHelper::GetFilePathAndName_Topologia()).path());
        ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(Topologia.get(),
                                                                         TCalvexaPathHelper::GetFilePathAndName_Topologia()));
    }
    void TearDown() override { TClock::SetFixedNow(0); }

    void Prenota(const QString& a_codice, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(
            booking_db_test::Booking(a_codice, tvshow_test::Giorno() - 1, tvshow_test::Giorno() + 2, a_cella));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess());
    }

    booking_db_test::TBookingDbFixture Db;
    std::shared_ptr<TTopologia> Topologia;
};

TEST_F(EmbeddedHttpServerTest, RoutesAndRepliesOfTheTvApp) {
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    ASSERT_TRUE(server.GetActive());
    const uint16_t port = server.ServerPort();
    ASSERT_NE(port, 0);
    const struct {
        const char* Target;
        int Status;
        const char* Type;
    } cases[] = {
        {"/", 200, "text/html"},
        {"/beach.html", 200, "text/html"},
        {"/BEACH.HTML", 200, "text/html"},
        {"/beach.htmlx", 200, "text/html"},
        {"/beach.html?id=%7BS1%7D", 200, "text/html"},
        {"/cxicons/OmbrelloneVerde_Libero.png", 200, "image/png"},
        {"/cxicons/ombrelloneverde_libero.png", 200, "image/png"},
        {"/cxicons/Giochi_Calcio.png", 200, "image/png"},
        {"/cxicons/Shore.png", 200, "image/png"},
        {"/index.html", 404, ""},
        {"/icons/OmbrelloneVerde_Libero.png", 404, ""},
        {"/cxicons/", 404, ""},
        {"/CXICONS/OmbrelloneVerde_Libero.png", 404, ""},
        {"/cxicons/../../../etc/passwd", 404, ""},
        {"/cxicons/%2e%2e/%2e%2e/Calvexa2024/Cfg/tidoraCfg.json", 404, ""},
        {"/cxicons/LettinoBianco_Libero.png", 200, "image/png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target);
        const TReply r = Get(port, c.Target);
        EXPECT_EQ(r.Status, c.Status) << r.Raw.left(200).toStdString();
        if (c.Status == 200) {
            EXPECT_TRUE(r.ContentType.startsWith(c.Type)) << r.ContentType.toStdString();
        } else {
            EXPECT_TRUE(r.Body.isEmpty());
        }
        // A picture is sent with the type of its bytes.
        if (QByteArray(c.Type) == "image/png") {
            EXPECT_EQ(r.ContentType, QByteArray("image/png"));
            EXPECT_TRUE(r.Body.startsWith("\x89PNG\r\n\x1A\n"));
        }
        if (QByteArray(c.Type) == "text/html" && QByteArray(c.Target) != "/")
            EXPECT_TRUE(r.Body.contains("<span class=\"z2\">A1</span>")) << r.Body.toStdString();
    }
    // The shore was created in the season's images folder from the library's picture.
    EXPECT_TRUE(QFileInfo::exists(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini() + u"/Shore.png"_s));
    // Other methods are not served; a request head without end is cut.
    EXPECT_EQ(Get(port, "/", {}, "POST").Status, 501);
    EXPECT_EQ(Get(port, "/", "X-Big: " + QByteArray(20000, 'a') + "\r\n").Status, 431);
}

TEST_F(EmbeddedHttpServerTest, ARequestHeadOfSixteenKiBIsTakenAndOneOfOneByteMoreIsRefused) {
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    constexpr int kLimite = TEmbeddedHttpServer_Limiti::kMaxByteIntestazione;
    static_assert(kLimite == 16 * 1024);
    // A head of a_byte bytes, its closing blank line included, its lines ended by a_fine.
    const auto testa = [](int a_byte, const QByteArray& a_fine) {
        const QByteArray inizio = "GET / HTTP/1.1" + a_fine + "Host: 127.0.0.1" + a_fine + "X-Pad: ";
        return inizio + QByteArray(a_byte - inizio.size() - 2 * a_fine.size(), 'a') + a_fine + a_fine;
    };
    const struct {
        int Byte;
        const char* Fine;
        const char* Dopo;  // sent after the head, in the same write
        int Status;
    } cases[] = {
        {kLimite, "\r\n", "", 200},
        {kLimite + 1, "\r\n", "", 431},
        {kLimite, "\r\n", "body", 200},
        {kLimite - 1, "\r\n", "GET / HTTP/1.1\r\n\r\n", 200},
        {kLimite, "\n", "", 200},
        {kLimite + 1, "\n", "", 431},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Byte) + (QByteArray(c.Fine) == "\n" ? " LF" : " CRLF") + " + " + c.Dopo);
        const QByteArray head = testa(c.Byte, c.Fine);
        ASSERT_EQ(head.size(), c.Byte);
        const TReply r = Scambia(port, head + c.Dopo);
        EXPECT_EQ(r.Status, c.Status) << r.Raw.left(200).toStdString();
        if (c.Status == 200) EXPECT_TRUE(r.Body.contains("Document: /<br/>")) << r.Body.left(300).toStdString();
        if (c.Status == 431) EXPECT_TRUE(r.Body.isEmpty());
    }
}

TEST_F(EmbeddedHttpServerTest, TheInformationPageEncodesWhatTheClientSent) {
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const TReply r = Get(server.ServerPort(), "/?a=<b>", "User-Agent: <script>alert(1)</script>\r\n");
    ASSERT_EQ(r.Status, 200);
    EXPECT_FALSE(r.Body.contains("<script>"));
    EXPECT_TRUE(r.Body.contains("UserAgent: &lt;script&gt;alert(1)&lt;/script&gt;<br/>")) << r.Body.toStdString();
    EXPECT_TRUE(r.Body.startsWith("<html><head><title></title></head><body>Calvexa<br/>Embedded HTTP Server<br/><br/>"
                                  "RemoteIP: 127.0.0.1<br/>Host: 127.0.0.1<br/>Document: /<br/>URI: /?a=&lt;b&gt;<br/>"
                                  "Command: GET<br/>"))
        << r.Body.toStdString();
}

TEST_F(EmbeddedHttpServerTest, EveryRequestReadsTodayAndTheIdOverridesTheBeachForThatRequestOnly) {
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    cfg.SpiaggiaId = u"{S1}"_s;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    const QByteArray before = [] {
        QFile f(TTidora_Cfg_LocalFileHelper::GetFilePathAndName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    EXPECT_TRUE(Get(port, "/beach.html").Body.contains("<span class=\"z2\">A2</span>"));
    Prenota(u"P1"_s, u"{A2}"_s);
    const TReply r = Get(port, "/beach.html");
    EXPECT_TRUE(r.Body.contains("<span class=\"z3\">A2</span>")) << r.Body.toStdString();
    EXPECT_TRUE(r.Body.contains("OmbrelloneVerde_Occupato.png"));
    // An id of no beach: the beach chosen at start; the id is never written into the page.
    const TReply other = Get(port, "/beach.html?id=%3Cscript%3E");
    EXPECT_EQ(other.Status, 200);
    EXPECT_FALSE(other.Body.contains("script"));
    QFile f(TTidora_Cfg_LocalFileHelper::GetFilePathAndName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(EmbeddedHttpServerTest, FiftyRequestsAtOnceAreAllAnsweredWithThePage) {
    Prenota(u"P1"_s, u"{A1}"_s);
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    std::atomic<int> ok{0};
    std::vector<std::thread> clients;
    // Fifty TV sets, each on its own address.
    for (int i = 0; i < 50; ++i)
        clients.emplace_back([&, i] {
            const TReply r = Get(port, "/beach.html", {}, "GET", QHostAddress(u"127.0.1.%1"_s.arg(i + 1)));
            if (r.Status == 200 && r.Body.contains("<span class=\"z3\">A1</span>")) ++ok;
        });
    for (auto& t : clients) t.join();
    EXPECT_EQ(ok.load(), 50);
    EXPECT_GE(server.PageService()->BuildAvviate(), 1);
}

// Sets the files a page is built from an hour back, as files that settled long ago.
void Assesta() {
    const QString db = GetDbConnectionManager().GetDbPathAndName();
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& path : {TCalvexaPathHelper::GetFilePathAndName_Topologia(), db, db + u"-wal"_s,
                                db + u"-journal"_s, TTidora_Cfg_LocalFileHelper::GetFilePathAndName()}) {
        QFile f(path);
        if (f.exists()) ASSERT_TRUE(f.open(QIODevice::ReadOnly) && f.setFileTime(prima, QFileDevice::FileModificationTime))
            << path.toStdString();
    }
}

TEST_F(EmbeddedHttpServerTest, ABuiltPageIsKeptUntilItsBookingsItsBeachItsSettingsOrTheDayChange) {
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    cfg.MostraDataOraAggiornamento = true;
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    const auto builds = [&] { return server.PageService()->BuildAvviate(); };
    // A kept page is what a build at the time of the request gives: the strip's time is the
    // request's.
    const auto fresh = [&] {
        QString page;
        EXPECT_TRUE(TSpiaggiaHtml_Client_Helper::CreaSpiagga(&cfg, page));
        return page.toUtf8();
    };
    // The first reading opens the database, which makes its log file.
    ASSERT_TRUE(Get(port, "/beach.html").Body.contains("<span class=\"z2\">A1</span>"));
    Assesta();
    ASSERT_TRUE(Get(port, "/beach.html").Body.contains("<span class=\"z2\">A1</span>"));
    int64_t n = builds();
    TClock::SetFixedNow(tvshow_test::Giorno() + 0.5);
    const TReply kept = Get(port, "/beach.html");
    EXPECT_EQ(builds(), n);
    EXPECT_EQ(kept.Body, fresh());
    EXPECT_TRUE(kept.Body.contains(TimeToStr(tvshow_test::Giorno() + 0.5).toUtf8()));

    struct TCaso {
        const char* What;
        std::function<void()> Change;
        QByteArray Shows;
    };
    const TCaso cases[] = {
        {"a booking saved", [&] { Prenota(u"P1"_s, u"{A1}"_s); }, "<span class=\"z3\">A1</span>"},
        {"the beach changed",
         [&] {
             Topologia = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"B7"_s, 1, 1, 11}, TPosto{u"{A2}"_s, u"A2"_s, 1, 2, 11}});
             ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(
                 Topologia.get(), TCalvexaPathHelper::GetFilePathAndName_Topologia()));
         },
         "<span class=\"z3\">B7</span>"},
        {"the settings changed",
         [&] {
             cfg.MostraCodicePostoSpiaggia = false;
             ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
         },
         "<span class=\"z3\"></span>"},
        // The booking ends two days on: its spot is free on the third.
        {"the day changed", [&] { TClock::SetFixedNow(tvshow_test::Giorno() + 3.4); }, "<span class=\"z2\"></span></div></div></td><td"},
    };
    for (const TCaso& c : cases) {
        SCOPED_TRACE(c.What);
        c.Change();
        const TReply changed = Get(port, "/beach.html");
        EXPECT_TRUE(changed.Body.contains(c.Shows)) << changed.Body.toStdString();
        EXPECT_GT(builds(), n);
        EXPECT_EQ(changed.Body, fresh());
        // Settled again, the next page is kept.
        Assesta();
        EXPECT_TRUE(Get(port, "/beach.html").Body.contains(c.Shows));
        n = builds();
        EXPECT_EQ(Get(port, "/beach.html").Body, fresh());
        EXPECT_EQ(builds(), n);
    }
}

// In the second after a save, while the database's files are still too fresh to be told by their
// times, the page is built once for the change and then kept; a change committed meanwhile by
// another connection to the database (another program, or one writing it directly) makes the next
// request build again, however soon it comes.
TEST_F(EmbeddedHttpServerTest, InTheSecondAfterASaveThePageIsBuiltOnceForTheChange) {
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    const auto builds = [&] { return server.PageService()->BuildAvviate(); };
    // The first reading opens the database, which makes its log file.
    ASSERT_TRUE(Get(port, "/beach.html").Body.contains("<span class=\"z2\">A1</span>"));
    Assesta();
    Prenota(u"P1"_s, u"{A1}"_s);
    const TReply dopo = Get(port, "/beach.html");
    EXPECT_TRUE(dopo.Body.contains("<span class=\"z3\">A1</span>")) << dopo.Body.toStdString();
    const int64_t n = builds();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(port, "/beach.html").Body, dopo.Body);
    EXPECT_EQ(builds(), n);

    // Another connection cancels the booking: the page shows the spot free again.
    {
        TSQLiteConnection altra({u"Database="_s + GetDbConnectionManager().GetDbPathAndName(), u"OpenMode=ReadWrite"_s});
        altra.Open();
        EXPECT_EQ(altra.ExecSQL(u"DELETE FROM PO"_s), 1);
    }
    const TReply cancellata = Get(port, "/beach.html");
    EXPECT_GT(builds(), n);
    EXPECT_TRUE(cancellata.Body.contains("<span class=\"z2\">A1</span>")) << cancellata.Body.toStdString();
}

TEST_F(EmbeddedHttpServerTest, APageThatCannotBeBuiltIs503AndASlowOneTimesOut) {
    ASSERT_TRUE(QFile::remove(TCalvexaPathHelper::GetFilePathAndName_Topologia()));
    {
        TEmbeddedHttpServer_Indy server(Loopback());
        server.SetActive(true);
        const TReply r = Get(server.ServerPort(), "/beach.html");
        EXPECT_EQ(r.Status, 503);
        EXPECT_TRUE(r.Body.isEmpty());
    }
    auto p = Loopback();
    p.PageWaitMs = 200;
    p.PageBuilder = [](const TTidora_Cfg*, QString& a_page) {
        QThread::msleep(800);
        a_page = u"late"_s;
        return true;
    };
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    EXPECT_EQ(Get(server.ServerPort(), "/beach.html").Status, 503);
}

// Every icon set a spot can have, as the sets' table holds them.
QList<TIconeArea_Insieme_Enum> InsiemiDeiPosti() {
    QList<TIconeArea_Insieme_Enum> r;
    for (TIconeArea_Insieme_Enum i = 1; i <= 1000; ++i)
        if (!ElementoSpiaggia_KindToText(i).isEmpty() && !TIconeAreaHelper::Insieme_to_FolderName(i).isEmpty()) r << i;
    return r;
}

TEST_F(EmbeddedHttpServerTest, EveryPictureThePageNamesIsServedForEverySpotKindFreeAndOccupied) {
    // One row per icon set: a free spot and a booked one.
    const QList<TIconeArea_Insieme_Enum> insiemi = InsiemiDeiPosti();
    ASSERT_GE(insiemi.size(), 37);
    QList<TPosto> posti;
    for (int i = 0; i < insiemi.size(); ++i) {
        posti << TPosto{u"{L%1}"_s.arg(i), u"L%1"_s.arg(i), i + 1, 1, insiemi[i]}
              << TPosto{u"{O%1}"_s.arg(i), u"O%1"_s.arg(i), i + 1, 2, insiemi[i]};
    }
    Topologia = tvshow_test::Topologia(posti);
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(Topologia.get(),
                                                                     TCalvexaPathHelper::GetFilePathAndName_Topologia()));
    for (int i = 0; i < insiemi.size(); ++i) Prenota(u"P%1"_s.arg(i), u"{O%1}"_s.arg(i));

    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    const QString page = QString::fromUtf8(Get(port, "/beach.html").Body);
    ASSERT_TRUE(page.contains(u"<span class=\"z3\">O0</span>"_s)) << page.toStdString();
    // Every spot's cell names a class of its own picture.
    EXPECT_FALSE(page.contains(u"class=\"cell \""_s)) << page.toStdString();
    static const QRegularExpression url(u"url\\(\"([^\"]*)\"\\)"_s);
    QSet<QString> urls;
    for (auto it = url.globalMatch(page); it.hasNext();) urls.insert(it.next().captured(1));
    // The shore, and a free and an occupied picture for each set that has both.
    EXPECT_GE(urls.size(), insiemi.size() + 1);
    for (const QString& u : urls) {
        SCOPED_TRACE(u.toStdString());
        EXPECT_TRUE(u.startsWith(u"cxicons/"_s) && u.size() > 8);
        const TReply r = Get(port, "/" + u.toUtf8());
        EXPECT_EQ(r.Status, 200);
        QImage image;
        EXPECT_TRUE(image.loadFromData(r.Body) && !image.isNull());
    }
    // The white sun-bed among them, in both states.
    EXPECT_TRUE(urls.contains(u"cxicons/LettinoBianco_Libero.png"_s));
    EXPECT_TRUE(urls.contains(u"cxicons/LettinoBianco_Occupato.png"_s));
}

TEST_F(EmbeddedHttpServerTest, TwoRequestsForOneIconDecodeItOnce) {
    TEmbeddedHttpServer_Indy server(Loopback());
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    const int64_t before = TIndy_WebServer_GET_Image::DecodeCount();
    std::thread a([&] { EXPECT_EQ(Get(port, "/cxicons/CanoaRosa_Occupato.png").Status, 200); });
    std::thread b([&] { EXPECT_EQ(Get(port, "/cxicons/canoarosa_occupato.png").Status, 200); });
    a.join();
    b.join();
    EXPECT_EQ(TIndy_WebServer_GET_Image::DecodeCount() - before, 1);
}

TEST_F(EmbeddedHttpServerTest, TheBeaconRunsOnlyWhileListening) {
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, 0));
    auto p = Loopback();
    p.BeaconPort = receiver.localPort();
    p.BeaconIntervalMs = 50;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    server.SetActive(true);  // twice: still listening, still sending
    ASSERT_TRUE(server.GetActive());
    Pump(400);
    QList<QByteArray> got;
    while (receiver.hasPendingDatagrams()) got.append(receiver.receiveDatagram().data());
    ASSERT_FALSE(got.isEmpty());
    for (const QByteArray& d : got) EXPECT_EQ(d, QByteArray("Calvexa Embedded Web Server v1"));
    EXPECT_EQ(Get(server.ServerPort(), "/").Status, 200);
    server.SetActive(false);
    EXPECT_FALSE(server.GetActive());
    Pump(100);
    while (receiver.hasPendingDatagrams()) receiver.receiveDatagram();
    Pump(300);
    EXPECT_FALSE(receiver.hasPendingDatagrams());
}

TEST_F(EmbeddedHttpServerTest, ATakenPortLeavesItInactiveWithNoBeacon) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, 0));
    auto p = Loopback();
    p.Port = taken.serverPort();
    p.BeaconPort = receiver.localPort();
    p.BeaconIntervalMs = 50;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    EXPECT_FALSE(server.GetActive());
    Pump(300);
    EXPECT_FALSE(receiver.hasPendingDatagrams());
}

TEST_F(EmbeddedHttpServerTest, EveryInterfaceIsListenedOnForIPv4AndIPv6WithTheClientsAddressAsItIs) {
    auto p = Loopback();
    p.BindAddress = QHostAddress::Any;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    ASSERT_TRUE(server.GetActive());
    // An IPv4 client of both is counted and shown as IPv4.
    const TReply v4 = Get(server.ServerPort(), "/", {}, "GET", QHostAddress(u"127.0.0.2"_s));
    EXPECT_EQ(v4.Status, 200);
    EXPECT_TRUE(v4.Body.contains("RemoteIP: 127.0.0.2<br/>")) << v4.Body.toStdString();
    QTcpSocket s6;
    s6.connectToHost(QHostAddress::LocalHostIPv6, server.ServerPort());
    if (!s6.waitForConnected(calvexa_test::kHangMs)) GTEST_SKIP() << "no IPv6 loopback on this machine";
    s6.write("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QByteArray raw;
    while (s6.state() == QAbstractSocket::ConnectedState && s6.waitForReadyRead(calvexa_test::kHangMs)) raw += s6.readAll();
    raw += s6.readAll();
    EXPECT_TRUE(raw.startsWith("HTTP/1.1 200 OK")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("RemoteIP: ::1<br/>")) << raw.toStdString();
}

// ---- clients that hold connections

constexpr int kPerIndirizzo = TEmbeddedHttpServer_Limiti::kMaxConnessioniPerIndirizzo;

TEST_F(EmbeddedHttpServerTest, OneClientsSilentAndSlowConnectionsDoNotKeepThePageFromAnother) {
    auto p = Loopback();
    // The connections are held for the whole test: what counts here is the address's share.
    p.HeaderTimeoutMs = 10 * calvexa_test::kHangMs;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    // 1,000 connections that send nothing, then 300 that trickle a head and connect again as they
    // are dropped, all from 127.0.0.1.
    tv_test::TClientiMolesti molesti({"127.0.0.1", port, 1000, 300, 50});
    ASSERT_TRUE(molesti.Avvia());
    // Meanwhile a TV set on 127.0.0.2 gets every page and icon it asks for.
    int risposte = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const char* target = i % 4 == 0 ? "/" : i % 4 == 1 ? "/cxicons/OmbrelloneVerde_Libero.png" : "/beach.html";
        const TReply r = Get(port, target, {}, "GET", QHostAddress(u"127.0.0.2"_s));
        EXPECT_EQ(r.Status, 200) << r.Raw.left(200).toStdString();
        if (i % 4 == 0) EXPECT_TRUE(r.Body.contains("RemoteIP: 127.0.0.2<br/>")) << r.Body.toStdString();
        if (i % 4 >= 2) EXPECT_TRUE(r.Body.contains("<span class=\"z2\">A1</span>"));
        if (r.Status == 200) ++risposte;
    }
    EXPECT_EQ(risposte, 40);
    // Of its 1,300 connections the client holds its share, the first silent ones; every slow one
    // is dropped as it comes, again and again, and none of them was sent a byte.
    ASSERT_TRUE(molesti.AttendiSilenziosiAperti(kPerIndirizzo, calvexa_test::kHangMs));
    EXPECT_EQ(molesti.SilenziosiAperti(), kPerIndirizzo);
    for (int i = 0; i < kPerIndirizzo; ++i) EXPECT_TRUE(molesti.SilenziosoAperto(i)) << i;
    EXPECT_TRUE(molesti.AttendiLentiChiusi(600, calvexa_test::kHangMs));
    EXPECT_EQ(molesti.ByteRicevuti(), 0);
}

TEST_F(EmbeddedHttpServerTest, AHeadNotEndedInTimeIsDroppedHoweverItTricklesAndASlowPageIsStillAnswered) {
    auto p = Loopback();
    p.HeaderTimeoutMs = 200;
    // Nothing else closes a connection during the test.
    p.IdleTimeoutMs = 10 * calvexa_test::kHangMs;
    p.PageWaitMs = 10 * calvexa_test::kHangMs;
    p.PageBuilder = [](const TTidora_Cfg*, QString& a_page) {
        QThread::msleep(600);  // longer than the head's deadline
        a_page = u"tardi"_s;
        return true;
    };
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    tv_test::TClientiMolesti molesti({"127.0.0.1", port, 2, 4, 20});
    ASSERT_TRUE(molesti.Avvia());
    // The silent ones go at their deadline; the slow ones each time, a byte every 20 ms.
    EXPECT_TRUE(molesti.AttendiSilenziosiAperti(0, calvexa_test::kHangMs));
    EXPECT_TRUE(molesti.AttendiLentiChiusi(12, calvexa_test::kHangMs));
    EXPECT_EQ(molesti.ByteRicevuti(), 0);
    const TReply r = Get(port, "/beach.html", {}, "GET", QHostAddress(u"127.0.0.2"_s));
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Body, QByteArray("tardi"));
}

TEST_F(EmbeddedHttpServerTest, AnAddressHoldsItsShareAndWhenAllAreTakenTheOldestSilentOneMakesRoom) {
    auto p = Loopback();
    p.MaxConnections = 8;
    p.MaxConnectionsPerAddress = 4;
    p.HeaderTimeoutMs = 10 * calvexa_test::kHangMs;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    tv_test::TClientiMolesti uno({"127.0.0.1", port, 6, 0});
    ASSERT_TRUE(uno.Avvia());
    // Four held, the fifth and the sixth closed at once; the address's own request too, while its
    // four are held.
    ASSERT_TRUE(uno.AttendiSilenziosiAperti(4, calvexa_test::kHangMs));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(uno.SilenziosoAperto(i), i < 4) << i;
    EXPECT_EQ(Get(port, "/", {}, "GET", QHostAddress(u"127.0.0.1"_s)).Status, 0);
    EXPECT_EQ(Get(port, "/", {}, "GET", QHostAddress(u"127.0.0.3"_s)).Status, 200);
    // Another four from 127.0.0.3 take the last slots; a request from 127.0.0.2 is answered in the
    // place of the oldest silent connection, the first of 127.0.0.1.
    tv_test::TClientiMolesti tre({"127.0.0.3", port, 4, 0});
    ASSERT_TRUE(tre.Avvia());
    EXPECT_EQ(Get(port, "/", {}, "GET", QHostAddress(u"127.0.0.2"_s)).Status, 200);
    ASSERT_TRUE(uno.AttendiSilenziosiAperti(3, calvexa_test::kHangMs));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(uno.SilenziosoAperto(i), i > 0) << i;
    EXPECT_EQ(tre.SilenziosiAperti(), 4);
}

TEST_F(EmbeddedHttpServerTest, ClientsOfManyAddressesThatFillEverySlotAndReconnectOnlyReplaceEachOther) {
    auto p = Loopback();
    p.MaxConnections = 8;
    p.MaxConnectionsPerAddress = 4;
    p.HeaderTimeoutMs = 10 * calvexa_test::kHangMs;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    // Twelve slow clients on four addresses for eight slots: each one let in drops another, which
    // connects again at once.
    std::vector<std::unique_ptr<tv_test::TClientiMolesti>> molesti;
    for (int a = 0; a < 4; ++a) {
        molesti.push_back(std::make_unique<tv_test::TClientiMolesti>(
            tv_test::TClientiMolesti::TParams{"127.0.2." + QByteArray::number(a + 1), port, 0, 3, 20}));
        ASSERT_TRUE(molesti.back()->Avvia());
    }
    for (auto& m : molesti) ASSERT_TRUE(m->AttendiLentiChiusi(20, calvexa_test::kHangMs));
    // A TV set on an address of its own is let in and answered every time.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const TReply r = Get(port, "/beach.html", {}, "GET", QHostAddress(u"127.0.0.2"_s));
        EXPECT_EQ(r.Status, 200);
        EXPECT_TRUE(r.Body.contains("<span class=\"z2\">A1</span>"));
    }
}

// ---- clients that never read their replies

// Socket buffers as a LAN's packet sizes give (at loopback's own, a page fits in the system's
// buffers and the server is done with it at once).
constexpr int kBufferLan = 16 * 1024;

// A page several times what the buffers of both ends hold.
QByteArray PaginaGrande() {
    QByteArray p = "<html><body>";
    while (p.size() < 96 * 1024) p += "<div class=\"posto\">A1</div>\n";
    return p + "</body></html>";
}

// The server of these tests: a small send buffer for each connection, and a large page. No
// connection is dropped by time but for a reply standing still a_fermaMs.
TEmbeddedHttpServer_Params ConRispostaGrande(const QByteArray& a_pagina, int a_fermaMs) {
    auto p = Loopback();
    p.SendBufferBytes = kBufferLan;
    p.PageBuilder = [a_pagina](const TTidora_Cfg*, QString& a_page) {
        a_page = QString::fromLatin1(a_pagina);
        return true;
    };
    p.HeaderTimeoutMs = p.IdleTimeoutMs = p.PageWaitMs = 10 * calvexa_test::kHangMs;
    p.ReplyStallTimeoutMs = a_fermaMs;
    return p;
}

// The reply of a TV set: the large page, whole.
void PaginaIntera(const TReply& a_r, const QByteArray& a_pagina) {
    EXPECT_EQ(a_r.Status, 200) << a_r.Raw.left(200).toStdString();
    EXPECT_EQ(a_r.Body.size(), a_pagina.size());
    EXPECT_TRUE(a_r.Body == a_pagina);
}

// Waits for a state reached on other threads; the limit only catches a hang.
bool Finche(const std::function<bool()>& a_cond, int a_ms = calvexa_test::kHangMs) {
    QElapsedTimer t;
    t.start();
    while (!a_cond()) {
        if (t.elapsed() > a_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

// a_n clients that never read on each of a_indirizzi addresses 127.0.0.2, 127.0.0.3, ...
std::vector<std::unique_ptr<tv_test::TClientiMolesti>> NonLettori(uint16_t a_port, int a_indirizzi, int a_n,
                                                                  bool a_riapri) {
    std::vector<std::unique_ptr<tv_test::TClientiMolesti>> v;
    for (int a = 0; a < a_indirizzi; ++a)
        v.push_back(std::make_unique<tv_test::TClientiMolesti>(
            tv_test::TClientiMolesti::TParams{.Da = "127.0.0." + QByteArray::number(a + 2),
                                              .Porta = a_port,
                                              .NonLettori = a_n,
                                              .BufferNonLettori = kBufferLan,
                                              .RiapriNonLettori = a_riapri}));
    return v;
}

int64_t Somma(const std::vector<std::unique_ptr<tv_test::TClientiMolesti>>& a_v,
              int64_t (tv_test::TClientiMolesti::*a_quanti)() const) {
    int64_t n = 0;
    for (const auto& m : a_v) n += (m.get()->*a_quanti)();
    return n;
}

int64_t InAttesa(const std::vector<std::unique_ptr<tv_test::TClientiMolesti>>& a_v) {
    int64_t n = 0;
    for (const auto& m : a_v) n += m->NonLettoriInAttesa();
    return n;
}

TEST_F(EmbeddedHttpServerTest, ClientsOfTwentyAddressesThatNeverReadTheirRepliesMakeRoomForAFreshTvSet) {
    const QByteArray pagina = PaginaGrande();
    // Nothing is dropped by time during the test: only making room lets the TV sets in.
    TEmbeddedHttpServer_Indy server(ConRispostaGrande(pagina, 10 * calvexa_test::kHangMs));
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    // Twenty addresses of sixteen each, 320 for 256 connections: every connection is taken by one
    // whose reply waits unread, and the 64 over are dropped or refused.
    constexpr int kIndirizzi = 20;
    const auto molesti = NonLettori(port, kIndirizzi, kPerIndirizzo, false);
    for (auto& m : molesti) ASSERT_TRUE(m->Avvia());
    constexpr int kTutte = TEmbeddedHttpServer_Limiti::kMaxConnessioni;
    ASSERT_TRUE(Finche([&] {
        return InAttesa(molesti) == kTutte &&
               Somma(molesti, &tv_test::TClientiMolesti::NonLettoriChiusi) == kIndirizzi * kPerIndirizzo - kTutte;
    })) << InAttesa(molesti) << " held, " << Somma(molesti, &tv_test::TClientiMolesti::NonLettoriChiusi) << " dropped";
    // TV sets on addresses of their own, at the same buffer sizes, are each let in and get the
    // whole page.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QHostAddress da(u"127.0.0.%1"_s.arg(kIndirizzi + 2 + i));
        PaginaIntera(Get(port, "/beach.html", {}, "GET", da, kBufferLan), pagina);
    }
}

TEST_F(EmbeddedHttpServerTest, ClientsThatNeverReadAndReconnectAsTheyAreDroppedLeaveTheTvSetItsPage) {
    const QByteArray pagina = PaginaGrande();
    TEmbeddedHttpServer_Indy server(ConRispostaGrande(pagina, 1000));
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    const auto molesti = NonLettori(port, 20, kPerIndirizzo, true);
    for (auto& m : molesti) ASSERT_TRUE(m->Avvia());
    ASSERT_TRUE(Finche([&] { return InAttesa(molesti) >= TEmbeddedHttpServer_Limiti::kMaxConnessioni / 2; }));
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        PaginaIntera(Get(port, "/beach.html", {}, "GET", QHostAddress(u"127.0.0.30"_s), kBufferLan), pagina);
    }
}

TEST_F(EmbeddedHttpServerTest, AReplyThatStandsStillDropsItsConnectionWhileOneReadSlowlyGoesOutWhole) {
    const QByteArray pagina = PaginaGrande();
    // Only a reply standing still closes a connection here, and the room is never short.
    TEmbeddedHttpServer_Indy server(ConRispostaGrande(pagina, 1500));
    server.SetActive(true);
    const uint16_t port = server.ServerPort();
    // A client that reads a little at a time, taking longer in all than the reply may stand still.
    QByteArray letti;
    std::thread lento([&] {
        const auto fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return;
        int b = kBufferLan;
        (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &b, sizeof b);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval limite{calvexa_test::kHangMs / 1000, 0};
        (void)::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
        const QByteArray req = "GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 &&
            ::send(fd, req.constData(), size_t(req.size()), MSG_NOSIGNAL) == req.size()) {
            char buf[4096];
            for (;;) {
                QThread::msleep(100);
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                letti.append(buf, int(n));
            }
        }
        ::close(fd);
    });
    tv_test::TClientiMolesti fermi(
        {.Da = "127.0.0.2", .Porta = port, .NonLettori = 4, .BufferNonLettori = kBufferLan});
    ASSERT_TRUE(fermi.Avvia());
    EXPECT_TRUE(fermi.AttendiNonLettoriChiusi(4, calvexa_test::kHangMs));
    lento.join();
    const int fine = letti.indexOf("\r\n\r\n");
    ASSERT_GT(fine, 0) << letti.left(200).toStdString();
    EXPECT_TRUE(letti.startsWith("HTTP/1.1 200 OK"));
    EXPECT_EQ(letti.size() - fine - 4, pagina.size());
    EXPECT_TRUE(letti.mid(fine + 4) == pagina);
}

// ---- clients that write after their request

// What a browser reads back on a raw socket: the status, the Content-Length the head gives, the
// body's bytes as they came, and whether the connection ended in a reset.
struct TLetturaGrezza {
    int Status = 0;
    qint64 ContentLength = -1;
    QByteArray Body;
    bool Reset = false;
};

// A browser that sends its request head, then a_dopo: at once in the same write (a_subito) or
// once the first bytes of the reply have come (the server is then writing it). Its socket has
// a_buffer as SO_RCVBUF and SO_SNDBUF. It reads until it has the Content-Length bytes, or the
// server ends the connection, at a LAN's pace rather than loopback's: a buffer's worth at a time,
// a millisecond apart, so that the end of the reply is still in the server's system when the
// server is done with it.
TLetturaGrezza ConAggiunta(uint16_t a_port, const QByteArray& a_dopo, bool a_subito, int a_buffer) {
    TLetturaGrezza r;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return r;
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &a_buffer, sizeof a_buffer);
    (void)::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &a_buffer, sizeof a_buffer);
    const timeval limite{calvexa_test::kHangMs / 1000, 0};
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(a_port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto invia = [fd](const QByteArray& a_b) {
        return ::send(fd, a_b.constData(), size_t(a_b.size()), MSG_NOSIGNAL) == a_b.size();
    };
    QByteArray testa = "GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    if (a_subito) testa += a_dopo;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || !invia(testa)) {
        ::close(fd);
        return r;
    }
    bool inviato = a_subito;
    QByteArray letti;
    qsizetype inizioCorpo = -1;
    std::vector<char> buf(static_cast<size_t>(a_buffer));
    for (;;) {
        if (inviato) QThread::msleep(1);
        const ssize_t n = ::recv(fd, buf.data(), buf.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) r.Reset = errno == ECONNRESET;
        if (n <= 0) break;
        letti.append(buf.data(), qsizetype(n));
        if (!inviato) {
            inviato = true;
            if (!invia(a_dopo)) break;
        }
        if (inizioCorpo < 0 && (inizioCorpo = letti.indexOf("\r\n\r\n")) >= 0) {
            inizioCorpo += 4;
            const QList<QByteArray> righe = letti.left(inizioCorpo).split('\n');
            r.Status = righe.value(0).split(' ').value(1).toInt();
            for (const QByteArray& l : righe)
                if (l.toLower().startsWith("content-length:")) r.ContentLength = l.mid(15).trimmed().toLongLong();
        }
        if (inizioCorpo >= 0 && r.ContentLength >= 0 && letti.size() - inizioCorpo >= r.ContentLength) break;
    }
    ::close(fd);
    if (inizioCorpo >= 0) r.Body = letti.mid(inizioCorpo);
    return r;
}

// A page of about a_byte bytes that tells where each part of it lies.
QByteArray PaginaDi(int a_byte) {
    QByteArray p = "<html><body>";
    for (int i = 0; p.size() < a_byte; ++i) p += "<div class=\"posto\">A" + QByteArray::number(i) + "</div>\n";
    return p + "</body></html>";
}

TEST_F(EmbeddedHttpServerTest, AReplyIsWholeWhateverItsClientSendsAfterItsRequest) {
    for (const int kib : {256, 2048}) {
        const QByteArray pagina = PaginaDi(kib * 1024);
        TEmbeddedHttpServer_Indy server(ConRispostaGrande(pagina, 10 * calvexa_test::kHangMs));
        server.SetActive(true);
        ASSERT_TRUE(server.GetActive());
        const struct {
            const char* Nome;
            QByteArray Dopo;
            bool Subito;
        } casi[] = {
            {"a second request once the reply comes", "GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false},
            {"one byte once the reply comes", "x", false},
            {"a second request with the first", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true},
            {"one byte with the request", "\n", true},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(std::to_string(kib) + " KiB, " + c.Nome);
            const TLetturaGrezza r = ConAggiunta(server.ServerPort(), c.Dopo, c.Subito, kBufferLan);
            EXPECT_FALSE(r.Reset);
            EXPECT_EQ(r.Status, 200);
            EXPECT_EQ(r.ContentLength, pagina.size());
            EXPECT_EQ(r.Body.size(), pagina.size());
            EXPECT_TRUE(r.Body == pagina);
        }
    }
}

// After its reply the server waits a short time for the client to end, then closes by itself: a
// client that keeps its side open, or keeps writing, does not keep the connection.
TEST_F(EmbeddedHttpServerTest, AfterItsReplyAConnectionTheClientKeepsOpenIsClosedByTheServer) {
    auto p = Loopback();
    p.CloseWaitMs = 200;
    TEmbeddedHttpServer_Indy server(p);
    server.SetActive(true);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const timeval limite{calvexa_test::kHangMs / 1000, 0};
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(server.ServerPort());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
    const QByteArray req = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(::send(fd, req.constData(), size_t(req.size()), MSG_NOSIGNAL), req.size());
    // The reply, then the end of the stream from the server's side while the client stays open.
    QByteArray letti;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) letti.append(buf, int(n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(letti.startsWith("HTTP/1.1 200 OK")) << letti.toStdString();
    EXPECT_TRUE(letti.contains("Document: /<br/>"));
    // Bytes the client sends meanwhile are taken; then the server closes: a send fails at last.
    QElapsedTimer t;
    t.start();
    bool chiuso = false;
    while (!chiuso && t.elapsed() < calvexa_test::kHangMs) {
        chiuso = ::send(fd, "x", 1, MSG_NOSIGNAL) != 1;
        if (!chiuso) QThread::msleep(20);
    }
    EXPECT_TRUE(chiuso);
    ::close(fd);
}

TEST(WebServerRouteMatching, PrefixIgnoringCaseAndTheQueryItems) {
    auto r = TWebServer_RequestURI_Parse_Helper::ParseRequestUri(u"/Beach.HTML?id=%7BS2%7D&x&a=b=c&ID=second"_s,
                                                                 u"beach.html"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Path, u"beach.html"_s);
    EXPECT_EQ(r->GetQueryParam(u"Id"_s), u"{S2}"_s);
    EXPECT_EQ(r->QueryItems().size(), 2);
    EXPECT_FALSE(TWebServer_RequestURI_Parse_Helper::ParseRequestUri(u"/beach.htm"_s, u"beach.html"_s));
    EXPECT_TRUE(TWebServer_RequestURI_Parse_Helper::ParseRequestUri(u"beach.html"_s, u"/beach.html"_s));
}

}  // namespace EmbeddedHttpServer_Test_detail
