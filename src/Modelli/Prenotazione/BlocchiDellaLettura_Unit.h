#pragma once
// The objects a long reading makes by the hundred thousand and keeps for as long as the reading
// is held (its bookings and their booked spots), laid out one after the other in large blocks of
// their own instead of among the reading's short-lived allocations. A block goes back to the
// system when its last object is freed, so a reading let go leaves no page half held by it, and
// the next reading's objects do not fill holes between the ones still held.
//
// Only while a thread holds a TBlocchiDellaLettura_SuQuestoThread do its allocations come from a
// block; elsewhere they come from the allocator as usual. Objects may be freed on any thread.
// An object that outlives its reading holds its block (at most kByteDelBlocco) until it goes.
// Built with the address sanitizer, every allocation comes from the allocator, with its checks.

#include <cstddef>

namespace BlocchiDellaLettura {

// The size of a block.
inline constexpr std::size_t kByteDelBlocco = 256 * 1024;

// a_byte for an object aligned to at most 8 bytes; throws std::bad_alloc.
void* Alloca(std::size_t a_byte);
// What Alloca answered, or null.
void Libera(void* a_oggetto) noexcept;
// The bytes an object of a_byte made by Alloca takes, its bookkeeping included.
std::size_t ByteOccupati(const void* a_oggetto, std::size_t a_byte);
// Whether a_oggetto lies in a block (false under the sanitizer).
bool InUnBlocco(const void* a_oggetto);
// False under the sanitizer: every object then comes from the allocator.
bool Attivi();
// The blocks the process holds now (being filled, or with an object still held).
std::size_t BlocchiTenuti();
// The bytes handed out from the blocks no thread fills any more, bookkeeping included (they are
// mapped apart: the allocator's figures do not count them).
std::size_t ByteUsatiNeiBlocchi();

}  // namespace BlocchiDellaLettura

// While it lives, this thread's Alloca calls come from blocks; the block it was filling is left
// to its objects when it goes. Nested: the inner one fills blocks of its own.
class TBlocchiDellaLettura_SuQuestoThread {
public:
    TBlocchiDellaLettura_SuQuestoThread();
    ~TBlocchiDellaLettura_SuQuestoThread();
    TBlocchiDellaLettura_SuQuestoThread(const TBlocchiDellaLettura_SuQuestoThread&) = delete;
    TBlocchiDellaLettura_SuQuestoThread& operator=(const TBlocchiDellaLettura_SuQuestoThread&) = delete;

    struct TAperto {
        void* Blocco = nullptr;
        char* Prossimo = nullptr;
        char* Fine = nullptr;
    };

private:
    TAperto FAperto;
    TAperto* FPrecedente = nullptr;
};
