#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define CALVEXA_BLOCCHI_SPENTI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALVEXA_BLOCCHI_SPENTI 1
#endif
#endif

// Named: the file may share a unity batch with others.
namespace BlocchiDellaLettura_detail {

#if !defined(CALVEXA_BLOCCHI_SPENTI)
// Each object is preceded by the block it lies in (null: allocated on its own).
constexpr std::size_t kTesta = 8;
constexpr std::size_t Arrotonda(std::size_t a_byte) { return (a_byte + 7) & ~std::size_t(7); }

struct TBlocco {
    // The objects still held, and one while a thread fills the block.
    std::atomic<std::size_t> Vivi{1};
    std::size_t Usati = 0;  // set when no thread fills it any more
};
constexpr std::size_t kInizio = Arrotonda(sizeof(TBlocco));
// Larger objects are allocated on their own: a block holds many.
constexpr std::size_t kOggettoMassimo = BlocchiDellaLettura::kByteDelBlocco / 16;

thread_local TBlocchiDellaLettura_SuQuestoThread::TAperto* tAperto = nullptr;
std::atomic<std::size_t> gBlocchiTenuti{0};
std::atomic<std::size_t> gByteUsati{0};

// A block is mapped on its own: the allocator would carve it out of an arena's free space,
// among the small blocks whose holes it is meant to stay apart from.
void* NuovoBlocco() {
#if defined(__unix__)
    void* p =
        mmap(nullptr, BlocchiDellaLettura::kByteDelBlocco, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
#else
    return std::malloc(BlocchiDellaLettura::kByteDelBlocco);
#endif
}

void Lascia(TBlocco* a_blocco) noexcept {
    if (a_blocco && a_blocco->Vivi.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        gByteUsati.fetch_sub(a_blocco->Usati, std::memory_order_relaxed);
        a_blocco->~TBlocco();
#if defined(__unix__)
        (void)munmap(a_blocco, BlocchiDellaLettura::kByteDelBlocco);
#else
        std::free(a_blocco);
#endif
        gBlocchiTenuti.fetch_sub(1, std::memory_order_relaxed);
    }
}

// The thread stops filling the block it has open.
void Chiudi(TBlocchiDellaLettura_SuQuestoThread::TAperto& a_aperto) noexcept {
    auto* b = static_cast<TBlocco*>(a_aperto.Blocco);
    if (!b) return;
    b->Usati = std::size_t(a_aperto.Prossimo - reinterpret_cast<char*>(b));
    gByteUsati.fetch_add(b->Usati, std::memory_order_relaxed);
    a_aperto.Blocco = nullptr;
    Lascia(b);
}

TBlocco* DellOggetto(const void* a_oggetto) {
    TBlocco* b = nullptr;
    std::memcpy(&b, static_cast<const char*>(a_oggetto) - kTesta, sizeof b);
    return b;
}

void* DaSolo(std::size_t a_byte) {
    void* p = std::malloc(kTesta + a_byte);
    if (!p) throw std::bad_alloc();
    TBlocco* nessuno = nullptr;
    std::memcpy(p, &nessuno, sizeof nessuno);
    return static_cast<char*>(p) + kTesta;
}
#endif

}  // namespace BlocchiDellaLettura_detail

namespace BlocchiDellaLettura {
using namespace BlocchiDellaLettura_detail;

#if defined(CALVEXA_BLOCCHI_SPENTI)

void* Alloca(std::size_t a_byte) { return ::operator new(a_byte); }
void Libera(void* a_oggetto) noexcept { ::operator delete(a_oggetto); }
std::size_t ByteOccupati(const void*, std::size_t a_byte) { return a_byte; }
bool InUnBlocco(const void*) { return false; }
std::size_t BlocchiTenuti() { return 0; }
std::size_t ByteUsatiNeiBlocchi() { return 0; }
bool Attivi() { return false; }

#else

void* Alloca(std::size_t a_byte) {
    TBlocchiDellaLettura_SuQuestoThread::TAperto* a = tAperto;
    const std::size_t serve = kTesta + Arrotonda(a_byte == 0 ? 1 : a_byte);
    if (!a || serve > kOggettoMassimo) return DaSolo(a_byte);
    if (!a->Blocco || std::size_t(a->Fine - a->Prossimo) < serve) {
        void* nuovo = NuovoBlocco();
        if (!nuovo) return DaSolo(a_byte);
        gBlocchiTenuti.fetch_add(1, std::memory_order_relaxed);
        Chiudi(*a);
        a->Blocco = new (nuovo) TBlocco();
        a->Prossimo = static_cast<char*>(nuovo) + kInizio;
        a->Fine = static_cast<char*>(nuovo) + kByteDelBlocco;
    }
    TBlocco* b = static_cast<TBlocco*>(a->Blocco);
    b->Vivi.fetch_add(1, std::memory_order_relaxed);
    std::memcpy(a->Prossimo, &b, sizeof b);
    void* p = a->Prossimo + kTesta;
    a->Prossimo += serve;
    return p;
}

void Libera(void* a_oggetto) noexcept {
    if (!a_oggetto) return;
    if (TBlocco* b = DellOggetto(a_oggetto)) {
        Lascia(b);
        return;
    }
    std::free(static_cast<char*>(a_oggetto) - kTesta);
}

std::size_t ByteOccupati(const void* a_oggetto, std::size_t a_byte) {
    if (!a_oggetto) return 0;
    if (DellOggetto(a_oggetto)) return kTesta + Arrotonda(a_byte);
#if defined(__GLIBC__)
    // The allocator's own header beside what it hands out.
    return malloc_usable_size(static_cast<char*>(const_cast<void*>(a_oggetto)) - kTesta) + 8;
#else
    return kTesta + a_byte;
#endif
}

bool InUnBlocco(const void* a_oggetto) { return a_oggetto && DellOggetto(a_oggetto); }
std::size_t BlocchiTenuti() { return gBlocchiTenuti.load(std::memory_order_relaxed); }
std::size_t ByteUsatiNeiBlocchi() { return gByteUsati.load(std::memory_order_relaxed); }
bool Attivi() { return true; }

#endif

}  // namespace BlocchiDellaLettura

#if defined(CALVEXA_BLOCCHI_SPENTI)
TBlocchiDellaLettura_SuQuestoThread::TBlocchiDellaLettura_SuQuestoThread() = default;
TBlocchiDellaLettura_SuQuestoThread::~TBlocchiDellaLettura_SuQuestoThread() = default;
#else
TBlocchiDellaLettura_SuQuestoThread::TBlocchiDellaLettura_SuQuestoThread()
    : FPrecedente(BlocchiDellaLettura_detail::tAperto) {
    BlocchiDellaLettura_detail::tAperto = &FAperto;
}
TBlocchiDellaLettura_SuQuestoThread::~TBlocchiDellaLettura_SuQuestoThread() {
    BlocchiDellaLettura_detail::tAperto = FPrecedente;
    BlocchiDellaLettura_detail::Chiudi(FAperto);
}
#endif

#undef CALVEXA_BLOCCHI_SPENTI
