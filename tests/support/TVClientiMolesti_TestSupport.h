#pragma once
// Clients of the TV page's server that hold its connections, written from the protocol on raw
// loopback sockets: connections that send nothing; connections that trickle a request head
// that never ends, one byte at a time, connecting again each time the server drops them; and
// connections that send a whole request and never read the reply, with small socket buffers as
// at a LAN's packet sizes, so that the reply stays in the server's hands. A thread of their own
// watches them; the waits end on what it sees.
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tv_test {

class TClientiMolesti {
public:
    struct TParams {
        QByteArray Da = "127.0.0.1";  // the clients' own address
        uint16_t Porta = 0;
        int Silenziosi = 0;
        int Lenti = 0;
        int IntervalloLentiMs = 50;  // between two bytes of a slow client
        int NonLettori = 0;          // send the whole request, never read
        QByteArray Richiesta = "GET /beach.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        int BufferNonLettori = 0;       // their SO_RCVBUF and SO_SNDBUF; 0: the system's
        bool RiapriNonLettori = false;  // connect again each time the server drops one
    };

    explicit TClientiMolesti(TParams a_params) : FParams(std::move(a_params)) {}
    ~TClientiMolesti() {
        FStop = true;
        if (FThread.joinable()) FThread.join();
        for (const TConn& c : FSilenziosi)
            if (c.Fd >= 0) ::close(c.Fd);
        for (const TConn& c : FLenti)
            if (c.Fd >= 0) ::close(c.Fd);
        for (const TConn& c : FNonLettori)
            if (c.Fd >= 0) ::close(c.Fd);
    }
    TClientiMolesti(const TClientiMolesti&) = delete;
    TClientiMolesti& operator=(const TClientiMolesti&) = delete;

    // Opens the silent connections in order (each connected before the next), then the slow ones,
    // and starts watching. False when a silent one cannot connect; one the server resets before
    // its connect returns counts as closed.
    bool Avvia() {
        FChiusiSilenziosi.assign(size_t(FParams.Silenziosi), false);
        int aperti = 0;
        for (int i = 0; i < FParams.Silenziosi; ++i) {
            int fd = Socket(false);
            if (fd < 0) return false;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&FServer), sizeof FServer) != 0) {
                if (errno != ECONNRESET) {
                    ::close(fd);
                    return false;
                }
                ::close(fd);
                fd = -1;
                FChiusiSilenziosi[size_t(i)] = true;
            } else {
                (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
                ++aperti;
            }
            FSilenziosi.push_back({fd, false, 0});
        }
        FApertiSilenziosi = aperti;
        for (int i = 0; i < FParams.Lenti; ++i) FLenti.push_back({-1, false, 0});
        for (TConn& c : FLenti) Connetti(c);
        for (int i = 0; i < FParams.NonLettori; ++i) FNonLettori.push_back({-1, false, 0});
        for (TConn& c : FNonLettori) Connetti(c, FParams.BufferNonLettori);
        FThread = std::thread([this] { Osserva(); });
        return true;
    }

    int SilenziosiAperti() const { return FApertiSilenziosi.load(); }
    // Whether the server still holds the a_i-th silent connection.
    bool SilenziosoAperto(int a_i) const {
        const std::lock_guard lock(FMutex);
        return FChiusiSilenziosi.size() > size_t(a_i) ? !FChiusiSilenziosi[size_t(a_i)] : true;
    }
    int64_t LentiChiusi() const { return FChiusiLenti.load(); }
    // Whatever the server sent to any of them (the non-readers' unread bytes not counted).
    int64_t ByteRicevuti() const { return FRicevuti.load(); }
    // Non-readers dropped by the server (or refused) so far.
    int64_t NonLettoriChiusi() const { return FChiusiNonLettori.load(); }
    // Non-readers held open with the start of their reply arrived and left unread.
    int NonLettoriInAttesa() const { return FInAttesaNonLettori.load(); }

    // Until at most a_n silent connections are open; false after a_ms.
    bool AttendiSilenziosiAperti(int a_n, int a_ms) { return Attendi([&] { return SilenziosiAperti() <= a_n; }, a_ms); }
    // Until the server has closed slow connections a_n times; false after a_ms.
    bool AttendiLentiChiusi(int64_t a_n, int a_ms) { return Attendi([&] { return LentiChiusi() >= a_n; }, a_ms); }
    // Until the server has dropped non-readers a_n times; false after a_ms.
    bool AttendiNonLettoriChiusi(int64_t a_n, int a_ms) {
        return Attendi([&] { return NonLettoriChiusi() >= a_n; }, a_ms);
    }

private:
    struct TConn {
        int Fd = -1;
        bool Connessa = false;  // a slow one's connect has completed
        int Inviati = 0;        // bytes of the head sent
    };

    // a_buffer: SO_RCVBUF and SO_SNDBUF, set before the connect so that the window follows it.
    int Socket(bool a_nonBloccante, int a_buffer = 0) {
        FServer.sin_family = AF_INET;
        FServer.sin_port = htons(FParams.Porta);
        FServer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int fd = ::socket(AF_INET, SOCK_STREAM | (a_nonBloccante ? SOCK_NONBLOCK : 0), 0);
        if (fd < 0) return -1;
        if (a_buffer > 0) {
            (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &a_buffer, sizeof a_buffer);
            (void)::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &a_buffer, sizeof a_buffer);
        }
        sockaddr_in da{};
        da.sin_family = AF_INET;
        da.sin_port = 0;
        if (::inet_pton(AF_INET, FParams.Da.constData(), &da.sin_addr) != 1 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&da), sizeof da) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void Connetti(TConn& a_c, int a_buffer = 0) {
        a_c = {Socket(true, a_buffer), false, 0};
        if (a_c.Fd < 0) return;
        if (::connect(a_c.Fd, reinterpret_cast<const sockaddr*>(&FServer), sizeof FServer) == 0)
            a_c.Connessa = true;
        else if (errno != EINPROGRESS)
            Chiusa(a_c);
    }

    void Chiusa(TConn& a_c) {
        if (a_c.Fd >= 0) ::close(a_c.Fd);
        a_c.Fd = -1;
    }

    // False when the server has closed it; what it sent is counted.
    bool Leggi(int a_fd) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(a_fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                FRicevuti += n;
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
    }

    // Sends what is left of a non-reader's request; false when the server has closed it.
    bool Invia(TConn& a_c) {
        const QByteArray& r = FParams.Richiesta;
        while (a_c.Inviati < r.size()) {
            const ssize_t n = ::send(a_c.Fd, r.constData() + a_c.Inviati, size_t(r.size() - a_c.Inviati),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                a_c.Inviati += int(n);
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
        return true;
    }

    // One turn over the non-readers: connects, sends, sees the server's drops, never reads.
    bool OsservaNonLettori(const std::vector<pollfd>& a_fds, const std::vector<TConn*>& a_di) {
        bool cambiato = false;
        for (size_t i = 0; i < a_fds.size(); ++i) {
            TConn& c = *a_di[i];
            if (&c < FNonLettori.data() || &c >= FNonLettori.data() + FNonLettori.size()) continue;
            const short ev = a_fds[i].revents;
            bool chiusa = false;
            if (!c.Connessa) {
                if (!(ev & (POLLOUT | POLLERR | POLLHUP))) continue;
                int err = 0;
                socklen_t len = sizeof err;
                (void)::getsockopt(c.Fd, SOL_SOCKET, SO_ERROR, &err, &len);
                c.Connessa = err == 0;
                chiusa = err != 0 || !Invia(c);
            } else if (ev & (POLLERR | POLLHUP | POLLRDHUP)) {
                chiusa = true;
            } else if (ev & POLLOUT) {
                chiusa = !Invia(c);
            }
            if (!chiusa) continue;
            Chiusa(c);
            ++FChiusiNonLettori;
            cambiato = true;
        }
        int inAttesa = 0;
        for (const TConn& c : FNonLettori) {
            int n = 0;
            if (c.Fd >= 0 && c.Connessa && ::ioctl(c.Fd, FIONREAD, &n) == 0 && n > 0) ++inAttesa;
        }
        if (FInAttesaNonLettori.exchange(inAttesa) != inAttesa) cambiato = true;
        return cambiato;
    }

    void Osserva() {
        static const QByteArray kTesta = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lento: ";
        auto prossimo = std::chrono::steady_clock::now();
        std::vector<pollfd> fds;
        std::vector<TConn*> di;
        while (!FStop) {
            fds.clear();
            di.clear();
            for (TConn& c : FSilenziosi)
                if (c.Fd >= 0) {
                    fds.push_back({c.Fd, POLLIN, 0});
                    di.push_back(&c);
                }
            for (TConn& c : FLenti) {
                if (c.Fd < 0) Connetti(c);
                if (c.Fd < 0) continue;
                fds.push_back({c.Fd, short(c.Connessa ? POLLIN : POLLOUT), 0});
                di.push_back(&c);
            }
            for (TConn& c : FNonLettori) {
                if (c.Fd < 0 && FParams.RiapriNonLettori) Connetti(c, FParams.BufferNonLettori);
                if (c.Fd < 0) continue;
                const bool scrive = !c.Connessa || c.Inviati < FParams.Richiesta.size();
                fds.push_back({c.Fd, short(scrive ? POLLOUT : POLLRDHUP), 0});
                di.push_back(&c);
            }
            const int attesa = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       prossimo - std::chrono::steady_clock::now())
                                       .count());
            (void)::poll(fds.data(), nfds_t(fds.size()), FLenti.empty() ? 20 : std::max(0, std::min(attesa, 20)));
            bool cambiato = OsservaNonLettori(fds, di);
            for (size_t i = 0; i < fds.size(); ++i) {
                TConn& c = *di[i];
                if (&c >= FNonLettori.data() && &c < FNonLettori.data() + FNonLettori.size()) continue;
                const bool lento = &c >= FLenti.data() && &c < FLenti.data() + FLenti.size();
                bool chiusa = false;
                if (!c.Connessa && lento) {
                    if (!(fds[i].revents & (POLLOUT | POLLERR | POLLHUP))) continue;
                    int err = 0;
                    socklen_t len = sizeof err;
                    (void)::getsockopt(c.Fd, SOL_SOCKET, SO_ERROR, &err, &len);
                    if (err == 0)
                        c.Connessa = true;
                    else
                        chiusa = true;
                } else if (fds[i].revents & (POLLIN | POLLERR | POLLHUP)) {
                    chiusa = !Leggi(c.Fd);
                }
                if (!chiusa) continue;
                Chiusa(c);
                cambiato = true;
                if (lento) {
                    ++FChiusiLenti;
                } else {
                    const std::lock_guard lock(FMutex);
                    FChiusiSilenziosi[size_t(&c - FSilenziosi.data())] = true;
                    --FApertiSilenziosi;
                }
            }
            if (!FLenti.empty() && std::chrono::steady_clock::now() >= prossimo) {
                prossimo = std::chrono::steady_clock::now() + std::chrono::milliseconds(FParams.IntervalloLentiMs);
                for (TConn& c : FLenti) {
                    if (c.Fd < 0 || !c.Connessa) continue;
                    const char b = c.Inviati < kTesta.size() ? kTesta.at(c.Inviati) : 'a';
                    if (::send(c.Fd, &b, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                        ++c.Inviati;
                    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                        Chiusa(c);
                        ++FChiusiLenti;
                        cambiato = true;
                    }
                }
            }
            if (cambiato) {
                // Under the lock, so that a wait between its look and its sleep is not missed.
                const std::lock_guard lock(FMutex);
                FCambio.notify_all();
            }
        }
    }

    template <class Cond>
    bool Attendi(Cond a_cond, int a_ms) {
        std::unique_lock lock(FMutex);
        return FCambio.wait_for(lock, std::chrono::milliseconds(a_ms), a_cond);
    }

    TParams FParams;
    sockaddr_in FServer{};
    std::vector<TConn> FSilenziosi;
    std::vector<TConn> FLenti;
    std::vector<TConn> FNonLettori;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    std::atomic<int> FApertiSilenziosi{0};
    std::atomic<int64_t> FChiusiLenti{0};
    std::atomic<int64_t> FRicevuti{0};
    std::atomic<int64_t> FChiusiNonLettori{0};
    std::atomic<int> FInAttesaNonLettori{0};
    mutable std::mutex FMutex;
    std::condition_variable FCambio;
    std::vector<bool> FChiusiSilenziosi;
};

}  // namespace tv_test
