#include "FakeEposHttps.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <chrono>
#include <thread>

#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace calvexa_test {

namespace {

QByteArray ReadAll(const QString& a_path) {
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The body of a complete request in a_buffer, or a null array while it is still arriving.
bool TakeRequest(QByteArray& a_buffer, QByteArray& a_body) {
    const qsizetype headerEnd = a_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return false;
    qsizetype length = 0;
    const QList<QByteArray> lines = a_buffer.left(headerEnd).split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    }
    if (a_buffer.size() < headerEnd + 4 + length) return false;
    a_body = a_buffer.mid(headerEnd + 4, length);
    a_buffer.remove(0, headerEnd + 4 + length);
    return true;
}

}  // namespace

QString FakeEposHttps::CaCertificatePath() { return TestDataDir() + u"/ReceiptPrinters/test_ca.pem"_s; }

FakeEposHttps::FakeEposHttps() = default;

FakeEposHttps::~FakeEposHttps() {
    if (!FThread) return;
    if (QEventLoop* loop = FLoop.load()) QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    FThread->wait();
}

void FakeEposHttps::SetReply(const QByteArray& a_body) {
    std::lock_guard<std::mutex> lock(FMutex);
    FReply = a_body;
}

QList<QByteArray> FakeEposHttps::Bodies() const {
    std::lock_guard<std::mutex> lock(FMutex);
    return FBodies;
}

bool FakeEposHttps::Start() {
    FThread.reset(QThread::create([this] { Run(); }));
    FThread->start();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(calvexa_test::kHangMs);
    while (!FReady.load() && !FFailed.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return FReady.load();
}

void FakeEposHttps::Run() {
    const QString dir = TestDataDir() + u"/ReceiptPrinters/"_s;
    const QSslCertificate cert(ReadAll(dir + u"printer_cert.pem"_s), QSsl::Pem);
    const QSslKey key(ReadAll(dir + u"printer_key.pem"_s), QSsl::Rsa, QSsl::Pem);
    if (cert.isNull() || key.isNull()) {
        FFailed = true;
        return;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(cert);
    conf.setPrivateKey(key);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer server;
    server.setSslConfiguration(conf);
    server.setHandshakeTimeout(5000);
    QObject::connect(&server, &QSslServer::errorOccurred, &server, [this](QSslSocket*, QAbstractSocket::SocketError) { ++FFailedHandshakes; });
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this, &server] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                buffer->append(s->readAll());
                QByteArray body;
                if (!TakeRequest(*buffer, body)) return;
                QByteArray reply;
                {
                    std::lock_guard<std::mutex> lock(FMutex);
                    FBodies.append(body);
                    reply = FReply;
                }
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                         QByteArray::number(reply.size()) + "\r\n\r\n" + reply);
                s->disconnectFromHost();
            });
        }
    });
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        FFailed = true;
        return;
    }
    FPort = server.serverPort();
    QEventLoop loop;
    FLoop = &loop;
    FReady = true;
    loop.exec();
    FLoop = nullptr;
}

}  // namespace calvexa_test
