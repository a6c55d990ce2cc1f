#pragma once
// An ePOS-Print endpoint speaking HTTPS on 127.0.0.1 (ephemeral port), with the test
// certificate of tests/data/ReceiptPrinters (issued to IP 127.0.0.1 by "Calvexa Test CA").
// Every request gets the scripted answer; its body is recorded. Runs on its own thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

class QEventLoop;

namespace calvexa_test {

class FakeEposHttps {
public:
    FakeEposHttps();
    ~FakeEposHttps();
    // False when the certificate files cannot be read or the port cannot be opened.
    bool Start();
    uint16_t Port() const { return FPort; }
    void SetReply(const QByteArray& a_body);
    QList<QByteArray> Bodies() const;
    // Connections whose TLS handshake failed (the client refused the certificate).
    int FailedHandshakes() const { return FFailedHandshakes.load(); }

    static QString CaCertificatePath();

private:
    void Run();
    std::unique_ptr<QThread> FThread;
    std::atomic<QEventLoop*> FLoop{nullptr};
    std::atomic<uint16_t> FPort{0};
    std::atomic<int> FFailedHandshakes{0};
    std::atomic<bool> FReady{false};
    std::atomic<bool> FFailed{false};
    mutable std::mutex FMutex;
    QList<QByteArray> FBodies;
    QByteArray FReply;
};

}  // namespace calvexa_test
