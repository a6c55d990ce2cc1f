/*
 * Plays three printer endpoints on loopback: a raw TCP printer, an HTTP print service and a UDP
 * status responder. For each, Start opens a socket on a free port and launches one thread, whose
 * loop polls in 20 ms slices so that it notices the stop flag soon. Tests set replies and read
 * back what arrived from their own thread, with a mutex per object between the two. TCP clients
 * are served one after another.
 */
#include "FakeReceiptPrinters.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "TestSupport.h"

namespace calvexa_test {

namespace {

// Opens a loopback socket of the given type and reports its port in a_port. On failure it returns
// -1 and leaves a_port as it was. The caller owns the descriptor.
int Listen(int a_type, uint16_t& a_port) {
    const int fd = ::socket(AF_INET, a_type, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so parallel tests do not collide; getsockname below
    // reads back which it was.
    addr.sin_port = 0;
    // Only stream sockets are put in the listening state; a datagram socket is ready once bound.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || (a_type == SOCK_STREAM && ::listen(fd, 8) != 0)) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    a_port = ntohs(addr.sin_port);
    return fd;
}

// Also true when the peer has closed or the socket has an error, so the recv that follows can
// report it. A timeout or a failed poll gives false and the caller's loop tries again.
bool Readable(int a_fd, int a_ms) {
    pollfd p{a_fd, POLLIN, 0};
    return ::poll(&p, 1, a_ms) > 0;
}

// One send may take only part of the bytes, so it repeats from the offset reached. MSG_NOSIGNAL
// turns a closed peer into an error return instead of a SIGPIPE that would end the test process.
// On an error the rest is dropped.
void SendAll(int a_fd, const QByteArray& a_bytes) {
    qsizetype off = 0;
    while (off < a_bytes.size()) {
        const ssize_t n = ::send(a_fd, a_bytes.constData() + off, size_t(a_bytes.size() - off), MSG_NOSIGNAL);
        if (n <= 0) return;
        off += n;
    }
}

}  // namespace

// Binds a port and releases it at once, so nothing of this process listens there when it returns.
// The result is 0 if no socket could be opened.
uint16_t UnusedTcpPort() {
    uint16_t port = 0;
    const int fd = Listen(SOCK_STREAM, port);
    if (fd >= 0) ::close(fd);
    return port;
}

// ---- raw printer

FakeRawPrinter::FakeRawPrinter() = default;

// The thread must have ended before the descriptor is closed, because Run still polls it. After a
// failed or omitted Start there is no thread to join.
FakeRawPrinter::~FakeRawPrinter() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
    if (FListen >= 0) ::close(FListen);
}

bool FakeRawPrinter::Start() {
    FListen = Listen(SOCK_STREAM, FPort);
    if (FListen < 0) return false;
    // Started after the socket listens: a client may connect as soon as Start returns, and waits
    // in the backlog until Run accepts it.
    FThread = std::thread([this] { Run(); });
    return true;
}

// Sets the byte answered to the request 0x10 0x04 a_n. A number without an entry gets no answer.
void FakeRawPrinter::SetDleEot(int a_n, uint8_t a_byte) {
    std::lock_guard<std::mutex> lock(FMutex);
    FDleEot[a_n] = a_byte;
}

void FakeRawPrinter::SetPaperSensor(uint8_t a_byte) {
    std::lock_guard<std::mutex> lock(FMutex);
    FPaperSensor = a_byte;
}

QByteArray FakeRawPrinter::Received() const {
    std::lock_guard<std::mutex> lock(FMutex);
    return FReceived;
}

void FakeRawPrinter::Run() {
    while (!FStop) {
        if (!Readable(FListen, 20)) continue;
        const int fd = ::accept(FListen, nullptr, nullptr);
        if (fd < 0) continue;
        ++FConnections;
        // Such a connection counts in FConnections but not in FEnded, and none of its bytes are
        // read.
        if (FCloseAtOnce) {
            ::close(fd);
            continue;
        }
        Serve(fd);
        ::close(fd);
        ++FEnded;
    }
}

void FakeRawPrinter::Serve(int a_fd) {
    bool counted = false;
    QByteArray pending;
    while (!FStop) {
        if (!Readable(a_fd, 20)) continue;
        char buf[4096];
        const ssize_t n = ::recv(a_fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        // Counted at the first bytes, so a client that connects and leaves without sending adds no
        // document.
        if (!counted) {
            counted = true;
            ++FDocuments;
        }
        QByteArray replies;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FReceived.append(buf, n);
            pending.append(buf, n);
            // Requests are answered as they are recognised; other bytes are document.
            for (qsizetype i = 0; i + 2 < pending.size(); ++i) {
                if (pending[i] == '\x10' && pending[i + 1] == '\x04') {
                    // Through uint8_t, since a plain char may be signed and would make values from
                    // 0x80 up negative keys.
                    const int k = uint8_t(pending[i + 2]);
                    if (FDleEot.contains(k)) replies.append(char(FDleEot[k]));
                    // With the loop's own increment this skips all three bytes, so the argument is
                    // not taken for the start of another request.
                    i += 2;
                } else if (pending[i] == '\x1D' && pending[i + 1] == '\x72' && pending[i + 2] == '\x01') {
                    if (FPaperSensor >= 0) replies.append(char(FPaperSensor));
                    i += 2;
                }
            }
            // The last two bytes stay for a request split between reads: 0x10 in one and 0x04 0x01
            // in the next are joined and answered. Two bytes are too few to match a complete
            // request again.
            if (pending.size() > 2) pending = pending.right(2);
        }
        // Sent outside the lock, so a slow client does not block Received or the setters.
        if (!replies.isEmpty()) SendAll(a_fd, replies);
    }
}

// ---- ePOS-Print HTTP

FakeEposHttp::FakeEposHttp() = default;

FakeEposHttp::~FakeEposHttp() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
    if (FListen >= 0) ::close(FListen);
}

bool FakeEposHttp::Start() {
    FListen = Listen(SOCK_STREAM, FPort);
    if (FListen < 0) return false;
    FThread = std::thread([this] { Run(); });
    return true;
}

// The three values change together under the lock, and Serve copies them together, so a reply
// never mixes old and new settings. A request already past that copy keeps the earlier ones.
void FakeEposHttp::SetReply(int a_status, const QByteArray& a_body, int a_delayMs) {
    std::lock_guard<std::mutex> lock(FMutex);
    FStatus = a_status;
    FBody = a_body;
    FDelayMs = a_delayMs;
}

QList<FakeHttpRequest> FakeEposHttp::Requests() const {
    std::lock_guard<std::mutex> lock(FMutex);
    return FRequests;
}

// Only builds a body, to be passed to SetReply. a_code is inserted without escaping, so it must be
// valid inside an XML attribute.
QByteArray FakeEposHttp::ResponseXml(bool a_success, const QByteArray& a_code, uint32_t a_status) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<response success=\"" +
           QByteArray(a_success ? "true" : "false") + "\" code=\"" + a_code + "\" status=\"" + QByteArray::number(a_status) +
           "\" battery=\"0\" xmlns=\"http://www.epson-pos.com/schemas/2011/03/epos-print\"></response></s:Body></s:Envelope>";
}

void FakeEposHttp::Run() {
    while (!FStop) {
        if (!Readable(FListen, 20)) continue;
        const int fd = ::accept(FListen, nullptr, nullptr);
        if (fd < 0) continue;
        Serve(fd);
        ::close(fd);
    }
}

// Reads one request, records it and sends the configured reply. A client that closes before its
// request is complete leaves no record and gets no answer.
void FakeEposHttp::Serve(int a_fd) {
    QByteArray data;
    qsizetype headerEnd = -1;
    qsizetype length = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(calvexa_test::kHangMs);
    while (!FStop && std::chrono::steady_clock::now() < until) {
        // The 4 is the blank line "\r\n\r\n" after the headers: with headerEnd 100 and a length of
        // 20, reading stops at 124 bytes. Without a Content-Length header the length stays 0 and
        // the headers alone complete the request.
        if (headerEnd >= 0 && data.size() >= headerEnd + 4 + length) break;
        if (!Readable(a_fd, 20)) continue;
        char buf[8192];
        const ssize_t n = ::recv(a_fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        data.append(buf, n);
        if (headerEnd < 0) {
            headerEnd = data.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                for (const QByteArray& line : data.left(headerEnd).split('\n')) {
                    const qsizetype colon = line.indexOf(':');
                    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") length = line.mid(colon + 1).trimmed().toLongLong();
                }
            }
        }
    }
    // Time ran out or a stop came before the headers ended. If only the body is short, the request
    // is still recorded with what arrived.
    if (headerEnd < 0) return;
    FakeHttpRequest req;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    // Uses value() so that a malformed request line gives empty parts instead of an index out of
    // range. "POST /a?b=1 HTTP/1.1" gives the method "POST", the path "/a" and the query "b=1".
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.Method = first.value(0);
    const QByteArray target = first.value(1);
    const qsizetype q = target.indexOf('?');
    req.Path = q < 0 ? target : target.left(q);
    req.Query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) req.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    req.Body = data.mid(headerEnd + 4, length);
    int status = 200;
    QByteArray body;
    int delay = 0;
    {
        std::lock_guard<std::mutex> lock(FMutex);
        // Recorded before the delay, so a test can see the request while its client is still
        // waiting.
        FRequests.append(req);
        status = FStatus;
        body = FBody;
        delay = FDelayMs;
    }
    // Slept in steps so that the destructor need not wait for the whole delay. The time rounds up
    // to a multiple of 20: a delay of 50 sleeps three times, 60 ms.
    for (int waited = 0; waited < delay && !FStop; waited += 20) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const QByteArray reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Error";
    SendAll(a_fd, "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    ::shutdown(a_fd, SHUT_WR);
}

// ---- UDP status

FakeUdpStatus::FakeUdpStatus() = default;

FakeUdpStatus::~FakeUdpStatus() {
    FStop = true;
    if (FThread.joinable()) FThread.join();
    if (FSocket >= 0) ::close(FSocket);
}

bool FakeUdpStatus::Start() {
    FSocket = Listen(SOCK_DGRAM, FPort);
    if (FSocket < 0) return false;
    FThread = std::thread([this] { Run(); });
    return true;
}

void FakeUdpStatus::SetReply(const QByteArray& a_reply) {
    std::lock_guard<std::mutex> lock(FMutex);
    FReply = a_reply;
}

QList<QByteArray> FakeUdpStatus::Received() const {
    std::lock_guard<std::mutex> lock(FMutex);
    return FReceived;
}

// Builds a 27-byte reply: 8 bytes of prefix, three 16-bit fields, one zero byte, then a_asb at
// offset 15 and two zero 32-bit fields. a_dataLength is written as given, not computed from the
// bytes that follow.
QByteArray FakeUdpStatus::StatusReply(uint32_t a_asb, uint16_t a_resultCode, uint16_t a_function, uint16_t a_dataLength) {
    // The explicit length keeps the final zero byte, which would otherwise end the string.
    QByteArray r("EPSONq\x03\x00", 8);
    // High byte first, whatever the machine's own order: 0x0102 is appended as 01 02.
    auto be16 = [&](uint16_t v) { r.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto be32 = [&](uint32_t v) { for (int s = 24; s >= 0; s -= 8) r.append(char((v >> s) & 0xFF)); };
    be16(a_function);
    be16(a_resultCode);
    be16(a_dataLength);
    r.append('\0');
    be32(a_asb);
    be32(0);
    be32(0);
    return r;
}

void FakeUdpStatus::Run() {
    while (!FStop) {
        if (!Readable(FSocket, 20)) continue;
        char buf[2048];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(FSocket, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        // Only errors are skipped; an empty datagram is valid in UDP and is recorded like the
        // others.
        if (n < 0) continue;
        QByteArray reply;
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FReceived.append(QByteArray(buf, n));
            reply = FReply;
        }
        // Goes back to the address the datagram came from. With an empty FReply the printer stays
        // silent, though the request has been recorded.
        if (!reply.isEmpty()) ::sendto(FSocket, reply.constData(), size_t(reply.size()), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

}  // namespace calvexa_test
