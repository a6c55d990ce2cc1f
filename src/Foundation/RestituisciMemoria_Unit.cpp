#include "Foundation/RestituisciMemoria_Unit.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void RestituisciMemoriaLiberata() {
#if defined(__GLIBC__)
    (void)malloc_trim(0);
#endif
}
