#pragma once
// Stand-ins for network receipt printers, each on 127.0.0.1 and an ephemeral port, on a thread of
// its own (plain sockets, so a transport blocking the test thread cannot starve them):
// - FakeRawPrinter: the raw ESC/POS port. It collects what arrives, answers each DLE EOT n
//   request (10 04 n) with the status byte scripted for n and GS r 1 (1D 72 01) with its byte,
//   or stays silent, or closes each connection at once.
// - FakeEposHttp: the ePOS-Print service. It records method, path, query, headers and body of
//   each request and answers the scripted status and body, after an optional delay.
// - FakeUdpStatus: the status port. It records each datagram and answers the scripted bytes, or
//   nothing.
// UnusedTcpPort() gives a port where nothing listens (a refused connection).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace calvexa_test {

uint16_t UnusedTcpPort();

class FakeRawPrinter {
public:
    FakeRawPrinter();
    ~FakeRawPrinter();
    bool Start();
    uint16_t Port() const { return FPort; }

    // The reply byte for DLE EOT n (1..4); none scripted: no reply.
    void SetDleEot(int a_n, uint8_t a_byte);
    void SetPaperSensor(uint8_t a_byte);
    void SetCloseAtOnce(bool a_on) { FCloseAtOnce = a_on; }

    QByteArray Received() const;
    // Connections that sent at least one byte.
    int Documents() const { return FDocuments; }
    int Connections() const { return FConnections; }
    // Connections the sender has closed: each one's document is whole.
    int Ended() const { return FEnded; }

private:
    void Run();
    void Serve(int a_fd);
    int FListen = -1;
    uint16_t FPort = 0;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FCloseAtOnce{false};
    std::atomic<int> FDocuments{0};
    std::atomic<int> FConnections{0};
    std::atomic<int> FEnded{0};
    mutable std::mutex FMutex;
    QByteArray FReceived;
    QMap<int, uint8_t> FDleEot;
    int FPaperSensor = -1;
};

struct FakeHttpRequest {
    QByteArray Method;
    QByteArray Path;
    QByteArray Query;
    QMap<QByteArray, QByteArray> Headers;  // names in lower case
    QByteArray Body;
};

class FakeEposHttp {
public:
    FakeEposHttp();
    ~FakeEposHttp();
    bool Start();
    uint16_t Port() const { return FPort; }
    // Every following request gets this answer.
    void SetReply(int a_status, const QByteArray& a_body, int a_delayMs = 0);
    QList<FakeHttpRequest> Requests() const;

    static QByteArray ResponseXml(bool a_success, const QByteArray& a_code, uint32_t a_status);

private:
    void Run();
    void Serve(int a_fd);
    int FListen = -1;
    uint16_t FPort = 0;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    QList<FakeHttpRequest> FRequests;
    int FStatus = 200;
    QByteArray FBody;
    int FDelayMs = 0;
};

class FakeUdpStatus {
public:
    FakeUdpStatus();
    ~FakeUdpStatus();
    bool Start();
    uint16_t Port() const { return FPort; }
    // The answer to every datagram; empty: no answer.
    void SetReply(const QByteArray& a_reply);
    QList<QByteArray> Received() const;

    // A status reply of 27 bytes carrying that ASB word (big-endian from offset 15).
    static QByteArray StatusReply(uint32_t a_asb, uint16_t a_resultCode = 0, uint16_t a_function = 0x0010, uint16_t a_dataLength = 13);

private:
    void Run();
    int FSocket = -1;
    uint16_t FPort = 0;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    QList<QByteArray> FReceived;
    QByteArray FReply;
};

}  // namespace calvexa_test
