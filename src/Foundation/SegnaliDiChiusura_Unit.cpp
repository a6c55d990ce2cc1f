/*
 * Turns SIGTERM, SIGINT and SIGHUP into a plain callback run from the Qt event loop. The handler
 * only writes the signal's number as one byte to a socket pair; a notifier on the other end calls
 * Leggi, which drains the socket and passes the number on. The handler reaches the socket through
 * a process-wide descriptor, so one object at a time can be active.
 */
#include "Foundation/SegnaliDiChiusura_Unit.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace SegnaliDiChiusura_Unit_detail {

// Read by the handler: a lock-free atomic is safe there.
std::atomic<int> g_fdScrittura{-1};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<bool> g_inUso{false};

extern "C" void GestoreSegnale(int a_segnale) {
    // write may change errno, which the interrupted code may be about to test.
    const int errnoPrima = errno;
    const int fd = g_fdScrittura.load();
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(a_segnale);
        // A full socket drops the byte: a request is already waiting there.
        (void)!::write(fd, &b, 1);
    }
    errno = errnoPrima;
}

}  // namespace SegnaliDiChiusura_Unit_detail

namespace SDC = SegnaliDiChiusura_Unit_detail;

struct TSegnaliDiChiusura::TPrima {
    QList<std::pair<int, struct sigaction>> Azioni;
};

QList<int> TSegnaliDiChiusura::Segnali() { return {SIGTERM, SIGINT, SIGHUP}; }

TSegnaliDiChiusura::TSegnaliDiChiusura(TRichiesta a_richiesta)
    : FRichiesta(std::move(a_richiesta)), FPrima(std::make_unique<TPrima>()) {
    bool libero = false;
    // While another object is active, this one installs nothing and its destructor does nothing.
    if (!SDC::g_inUso.compare_exchange_strong(libero, true)) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, FFd) != 0) {
        SDC::g_inUso = false;
        return;
    }
    FNotifier = std::make_unique<QSocketNotifier>(FFd[0], QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this]() { Leggi(); });
    // Set before the handlers go in, so the first signal already finds a descriptor.
    SDC::g_fdScrittura = FFd[1];
    for (int s : Segnali()) {
        struct sigaction nuova {};
        nuova.sa_handler = &SDC::GestoreSegnale;
        sigemptyset(&nuova.sa_mask);
        nuova.sa_flags = SA_RESTART;
        struct sigaction prima {};
        // Only actions really replaced are kept, so the destructor restores just those.
        if (::sigaction(s, &nuova, &prima) == 0) FPrima->Azioni.append({s, prima});
    }
    FAttivo = true;
}

TSegnaliDiChiusura::~TSegnaliDiChiusura() {
    if (!FAttivo) return;
    // The old actions return before the sockets close; otherwise a late signal could write to a
    // closed or reused descriptor.
    for (const auto& [s, prima] : FPrima->Azioni) (void)::sigaction(s, &prima, nullptr);
    SDC::g_fdScrittura = -1;
    FNotifier.reset();
    ::close(FFd[0]);
    ::close(FFd[1]);
    SDC::g_inUso = false;
}

void TSegnaliDiChiusura::Leggi() {
    unsigned char buf[64];
    int ultimo = 0;
    for (;;) {
        const ssize_t n = ::read(FFd[0], buf, sizeof buf);
        if (n > 0) {
            // The newest byte wins: SIGINT (2) followed by SIGTERM (15) reports 15.
            ultimo = buf[n - 1];
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    // Several requests at once are one close. Nothing raised leaves the event loop's call.
    if (ultimo == 0 || !FRichiesta) return;
    try {
        FRichiesta(ultimo);
    } catch (...) {
    }
}
