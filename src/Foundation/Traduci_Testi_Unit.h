#pragma once
// The constant table of the user-interface texts. Read it through TTraduci (Traduci_Unit.h),
// which checks the id and appends the configured addresses; this header is for that unit and tests.

namespace Traduci_Testi {

constexpr int kNumeroTesti = 2911;

// One text: the UTF-16 literal and its length in code units (no terminator counted).
struct TTesto {
    const char16_t* Testo;
    int Lunghezza;
};

// Indexed by id; entry 0 is an empty placeholder so that kTesti[id] needs no offset.
extern const TTesto kTesti[kNumeroTesti + 1];

}  // namespace Traduci_Testi
