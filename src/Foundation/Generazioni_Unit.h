#pragma once
// Numbers that tell states apart across the whole process: an object that changes takes a new
// one, and no other object or state ever had it, so a holder of answers keyed by the number
// alone never takes one object's answers for another's (even one made at the same address).
#include <cstdint>

// Never 0, never given twice.
uint64_t Generazione_Nuova();
