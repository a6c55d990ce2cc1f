#pragma once
// The day's lists make their rows in parts over threads while the caller waits, each part a
// range of the list's items, joined in order: the same rows, in the same order, as on one thread.
// A part reads the project's lists as the caller does: the split is made only where the threads'
// snapshot holds the very lists the caller reads (else everything runs on the caller's thread).

#include <cstddef>
#include <functional>
#include <vector>

struct TElenchiDelGiorno_Parti {
    size_t Quante = 1;
    size_t N = 0;
    size_t Da(size_t a_k) const { return N * a_k / Quante; }
    size_t A(size_t a_k) const { return N * (a_k + 1) / Quante; }
};

// The parts for a_n items at about a_perParte each (one for a small list, or where the threads
// would not read what the caller reads).
TElenchiDelGiorno_Parti ElenchiDelGiorno_Parti(size_t a_n, size_t a_perParte);
// Runs a_parte(k, from, to) for every part; returns when all are done, then rethrows the first
// failure.
void ElenchiDelGiorno_Esegui(const TElenchiDelGiorno_Parti& a_parti,
                             const std::function<void(size_t a_k, size_t a_da, size_t a_a)>& a_parte);
// Runs the lists side by side, the first on the caller and the others on the shared pool (the
// caller makes any no pool thread has started), each list splitting its own rows as it would on
// the caller; returns when all are done, then rethrows the first failure. Where the threads would
// not read what the caller reads, or one list at a time is asked, one after the other here.
void ElenchiDelGiorno_Affiancati(const std::vector<std::function<void()>>& a_elenchi);
// Whether work made on other threads, each holding the published snapshot, reads the project's
// lists the caller reads: on the main thread, where the lists in use are the published ones; off
// it, where the caller holds no snapshot of its own.
bool ElenchiDelGiorno_LePartiLeggonoComeIlChiamante();
// The most parts a list is split in (0: the default; 1: every list on the caller's thread) and
// the items a part takes at least (0: each list's own). For tests comparing the two ways on a
// small season.
void ElenchiDelGiorno_ImpostaParti(size_t a_massimo, size_t a_perParte = 0);
