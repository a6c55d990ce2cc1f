#pragma once
// Entries taken out of a vector at known places, the others kept in their order.

#include <algorithm>
#include <cstddef>
#include <vector>

// The entries at a_posti (ascending, each once, each within a_v) out of a_v: only what follows
// the first of them moves. a_esce(entry) is given each one before it goes.
template <class T, class Esce>
void TogliAiPosti(std::vector<T>& a_v, const std::vector<size_t>& a_posti, Esce&& a_esce) {
    if (a_posti.empty()) return;
    auto scrivi = a_v.begin() + std::ptrdiff_t(a_posti.front());
    for (size_t k = 0; k < a_posti.size(); ++k) {
        const auto posto = a_v.begin() + std::ptrdiff_t(a_posti[k]);
        a_esce(*posto);
        const auto fine = k + 1 < a_posti.size() ? a_v.begin() + std::ptrdiff_t(a_posti[k + 1]) : a_v.end();
        scrivi = std::move(posto + 1, fine, scrivi);
    }
    a_v.erase(scrivi, a_v.end());
}
