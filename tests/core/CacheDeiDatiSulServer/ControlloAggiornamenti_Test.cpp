/*
 * Runs the update check end to end over loopback: a small HTTP server on its own thread plays the
 * remote endpoint, its address is put into the program's settings, and the real connection class
 * reads from it. The reply text then goes to the JSON reader, whose object builds the message for
 * the user. Fetching and parsing fail separately: the fetch returns false, the parser returns
 * null. The endpoint address and the interface language are process-wide, so they must be set
 * before the request, and the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "CacheDeiDatiSulServer/ControlloAggiornamenti_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ControlloAggiornamenti_Test_detail {

// The makers' endpoint on 127.0.0.1: answers every GET with the status and body it is given,
// after an optional delay, on a thread of its own.
class TFakeUpdateEndpoint : public QThread {
public:
    // Returns once the thread has tried to listen, so a test can ask for Url() straight away. The
    // semaphore also orders the write of FPort before its later reads, which is why the port needs
    // no lock. If listening fails the port stays 0.
    TFakeUpdateEndpoint(int a_status, QByteArray a_body, int a_delayMs = 0)
        : FStatus(a_status), FBody(std::move(a_body)), FDelayMs(a_delayMs) {
        start();
        FReady.acquire();
    }
    // The thread uses this object's members, so it has to end before they are destroyed. Leaving
    // the event loop also drops a reply still waiting for its delay, so a 5000 ms delay does not
    // hold up the end of a test.
    ~TFakeUpdateEndpoint() override {
        quit();
        wait();
    }
    quint16 Port() const { return FPort; }
    QString Url() const { return u"http://127.0.0.1:%1/check"_s.arg(FPort); }
    QByteArray RequestLine() const {
        QMutexLocker l(&FLock);
        return FRequestLine;
    }

protected:
    void run() override {
        // Created inside run() so that the server and its sockets belong to this thread and their
        // signals are handled by its event loop.
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost, 0)) FPort = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            // One signal may stand for several waiting connections, so the queue is drained until
            // it gives null.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                // Collects the request of one connection across reads; the disconnected handler
                // deletes it.
                auto* buf = new QByteArray;
                QObject::connect(s, &QTcpSocket::disconnected, s, [s, buf] {
                    delete buf;
                    s->deleteLater();
                });
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
                    buf->append(s->readAll());
                    // A request may arrive in pieces. The blank line ends the headers, and since a
                    // GET has no body it also ends the request; until then the handler just waits
                    // for more data.
                    if (!buf->contains("\r\n\r\n")) return;
                    {
                        // The test thread reads the request line through RequestLine(), hence the
                        // lock. It is stored before the reply is scheduled, so a client that has
                        // its answer finds it already there.
                        QMutexLocker l(&FLock);
                        FRequestLine = buf->left(buf->indexOf("\r\n"));
                    }
                    // The socket is the timer's context: if the client gives up and the socket is
                    // deleted during the delay, the reply is dropped instead of being written to a
                    // dead object.
                    QTimer::singleShot(FDelayMs, s, [this, s] {
                        QByteArray reply = "HTTP/1.1 " + QByteArray::number(FStatus) + " X\r\n";
                        reply += "Content-Type: application/json; charset=utf-8\r\n";
                        // The length counts bytes, not characters: the à of Novità takes two in
                        // UTF-8.
                        reply += "Content-Length: " + QByteArray::number(FBody.size()) + "\r\n";
                        reply += "Connection: close\r\n\r\n" + FBody;
                        s->write(reply);
                        // Closes only after the pending reply bytes have been written.
                        s->disconnectFromHost();
                    });
                });
            }
        });
        FReady.release();
        exec();
    }

private:
    // These three are set before start() and do not change afterwards, so the thread reads them
    // without a lock.
    const int FStatus;
    const QByteArray FBody;
    const int FDelayMs;
    quint16 FPort = 0;
    QSemaphore FReady;
    mutable QMutex FLock;
    QByteArray FRequestLine;
};

class ControlloAggiornamentiTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        FOldLingua = TTraduci::LinguaId();
        (void)TTraduci::CambiaLingua(kLinguaId_Italiano);
    }
    void TearDown() override {
        TIndirizziProduttore::RipristinaPredefiniti();
        (void)TTraduci::CambiaLingua(FOldLingua);
    }
    int FOldLingua = 0;
};

TEST_F(ControlloAggiornamentiTest, AnswerTextsByVersion) {
    struct Case {
        const char* body;
        int lingua;
        QString expected;
    };
    // 903 is the version treated as current: 904 announces an update, 903 says up to date, and 800
    // gives no text of its own, just the message if there is one. Language 1 takes msgIT and falls
    // back to msgEN when it is missing; language 2 takes msgEN. An object without a version
    // reports a failed check, and a version written as the string 903 counts as a number.
    const Case cases[] = {
        {R"({"version":903})", 1, u"La App è aggiornata.\n"_s},
        {R"({"version":904,"msgEN":"New!"})", 1, u"E' disponibile una versione più recente della App.\nNew!\n"_s},
        {R"({"version":904,"msgIT":"Nuova","msgEN":"New"})", 2, u"E' disponibile una versione più recente della App.\nNew\n"_s},
        {R"({"version":800})", 1, QString()},
        {R"({"version":800,"msgIT":"Ciao"})", 1, u"Ciao\n"_s},
        {R"({})", 1, u"Controllo aggiornamenti non riuscito.\n"_s},
        {R"({"version":"903"})", 1, u"La App è aggiornata.\n"_s},
        {"{\"version\":904,\"msgIT\":\"Novit\xC3\xA0\"}", 1, u"E' disponibile una versione più recente della App.\nNovità\n"_s},
    };
    // Each reply comes from the endpoint on loopback, read as the program reads it.
    for (const Case& c : cases) {
        (void)TTraduci::CambiaLingua(c.lingua);
        // Each round has its own server on a new port, so the address is set again before reading.
        TFakeUpdateEndpoint fake(200, QByteArray(c.body));
        TIndirizziProduttore::SetControlloAggiornamenti(fake.Url());
        TVerificaAggiornamenti_Connessione conn;
        QString text;
        ASSERT_TRUE(conn.ReadFromWeb(text)) << c.body;
        EXPECT_EQ(text, QString::fromUtf8(c.body));
        auto r = TControlloAggiornamenti_JSONReader::String_to_Obj(text);
        ASSERT_NE(r, nullptr) << c.body;
        EXPECT_EQ(r->GetTestoPerShowMessage(), c.expected) << c.body;
    }
}

// Null covers text that is not JSON, an array in place of an object, and a version that is not a
// whole number. An empty object is different: it parses and leads to the failed-check text.
TEST_F(ControlloAggiornamentiTest, UnreadableRepliesGiveNull) {
    for (const char* body : {"not json", "[1,2]", R"({"version":"9x"})", R"({"version":9.5})", ""})
        EXPECT_EQ(TControlloAggiornamenti_JSONReader::String_to_Obj(QString::fromUtf8(body)), nullptr) << body;
}

TEST_F(ControlloAggiornamentiTest, RequestCarriesProductVersionAndLanguage) {
    TFakeUpdateEndpoint fake(200, R"({"version":904,"msgEN":"Get it"})");
    TIndirizziProduttore::SetControlloAggiornamenti(fake.Url());
    (void)TTraduci::CambiaLingua(kLinguaId_English);
    TVerificaAggiornamenti_Connessione c;
    QString text;
    ASSERT_TRUE(c.ReadFromWeb(text));
    EXPECT_EQ(text, uR"({"version":904,"msgEN":"Get it"})"_s);
    // The whole line is compared, so the order of the parameters matters and an extra one would
    // fail. l=2 follows from switching to English before the request.
    EXPECT_EQ(fake.RequestLine(), QByteArray("GET /check?p=4&v=903&l=2 HTTP/1.1"));
    auto r = TControlloAggiornamenti_JSONReader::String_to_Obj(text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Versione, 904);
    EXPECT_EQ(r->GetMessaggio(), u"Get it"_s);
}

// The body is still handed over on a bad status, unlike a timeout, which leaves the text empty.
TEST_F(ControlloAggiornamentiTest, AStatusOtherThan200GivesFalseWithTheBody) {
    TFakeUpdateEndpoint fake(500, "server broke");
    TIndirizziProduttore::SetControlloAggiornamenti(fake.Url());
    TVerificaAggiornamenti_Connessione c;
    QString text;
    EXPECT_FALSE(c.ReadFromWeb(text));
    EXPECT_EQ(text, u"server broke"_s);
}

TEST_F(ControlloAggiornamentiTest, ANonJsonBodyIsReadButGivesNoResult) {
    TFakeUpdateEndpoint fake(200, "<html>hello</html>");
    TIndirizziProduttore::SetControlloAggiornamenti(fake.Url());
    TVerificaAggiornamenti_Connessione c;
    QString text;
    EXPECT_TRUE(c.ReadFromWeb(text));
    EXPECT_EQ(TControlloAggiornamenti_JSONReader::String_to_Obj(text), nullptr);
}

TEST_F(ControlloAggiornamentiTest, AReplySlowerThanTheTimeLimitGivesFalse) {
    EXPECT_EQ(TVerificaAggiornamenti_Connessione::kTimeoutMs, 10000);
    TFakeUpdateEndpoint fake(200, R"({"version":903})", 5000);
    TIndirizziProduttore::SetControlloAggiornamenti(fake.Url());
    TVerificaAggiornamenti_Connessione c;
    // Far below the 5000 ms delay of the endpoint, so the limit expires first and the test stays
    // quick.
    c.SetTimeoutMs(300);
    // Starts non-empty to prove that a failed read clears what the caller passed in.
    QString text = u"old"_s;
    EXPECT_FALSE(c.ReadFromWeb(text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ControlloAggiornamentiTest, NoEndpointOrARefusedConnectionGivesFalse) {
    TIndirizziProduttore::SetControlloAggiornamenti(QString());
    TVerificaAggiornamenti_Connessione c;
    QString text;
    EXPECT_FALSE(c.ReadFromWeb(text));
    quint16 closedPort = 0;
    {
        // Listening on port 0 lets the system pick a free port. The server closes at the end of
        // the block, leaving a port number that should refuse connections.
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        closedPort = s.serverPort();
    }
    TIndirizziProduttore::SetControlloAggiornamenti(u"http://127.0.0.1:%1/x"_s.arg(closedPort));
    EXPECT_FALSE(c.ReadFromWeb(text));
    EXPECT_TRUE(text.isEmpty());
}

}  // namespace ControlloAggiornamenti_Test_detail
