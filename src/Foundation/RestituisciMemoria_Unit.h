#pragma once
// Hands the memory freed on this process's threads back to the system. glibc keeps what a thread
// freed in that thread's arena; after a large piece of work the process would otherwise keep
// holding it. Elsewhere nothing happens.

void RestituisciMemoriaLiberata();
