#include "Modelli/Pagamenti/RiepilogoPagamenti_Visibili_Unit.h"

#include <algorithm>
#include <bit>

size_t TRiepilogoPagamenti_Visibili::Mescola(const QChar* a_dati) {
    auto x = uint64_t(reinterpret_cast<uintptr_t>(a_dati));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return size_t(x);
}

TRiepilogoPagamenti_Visibili::TRiepilogoPagamenti_Visibili(const QHash<QString, int32_t>* a_ids) : FIds(a_ids) {
    if (!a_ids || a_ids->isEmpty()) return;
    // Two slots for every id at least: short probes.
    const size_t n = std::bit_ceil(std::max<size_t>(16, size_t(a_ids->size()) * 2));
    FSlot.assign(n, TSlot{});
    const size_t mask = n - 1;
    for (auto it = a_ids->keyBegin(); it != a_ids->keyEnd(); ++it) {
        const QString& id = *it;
        // A text without storage of its own has nothing to be recognised by.
        if (id.isEmpty()) continue;
        size_t i = Mescola(id.constData()) & mask;
        while (FSlot[i].Lunghezza >= 0) i = (i + 1) & mask;
        FSlot[i] = {id.constData(), id.size()};
    }
}

bool TRiepilogoPagamenti_Visibili::Contiene(const QString& a_id) const {
    if (!FIds) return true;
    if (!FSlot.empty() && !a_id.isEmpty()) {
        // The same characters in the same place: the same text as that key.
        const size_t mask = FSlot.size() - 1;
        for (size_t i = Mescola(a_id.constData()) & mask; FSlot[i].Lunghezza >= 0; i = (i + 1) & mask)
            if (FSlot[i].Dati == a_id.constData() && FSlot[i].Lunghezza == a_id.size()) return true;
    }
    return FIds->contains(a_id);
}
