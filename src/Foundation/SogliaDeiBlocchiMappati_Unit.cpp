/*
 * Sets malloc's mmap threshold to 131072 bytes, which also stops glibc's dynamic adjustment.
 */
#include "Foundation/SogliaDeiBlocchiMappati_Unit.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FissaLaSogliaDeiBlocchiMappati() {
#if defined(__GLIBC__)
    constexpr int kSoglia = 128 * 1024;
    (void)mallopt(M_MMAP_THRESHOLD, kSoglia);
#endif
}
