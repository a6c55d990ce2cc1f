/*
 * Numbers the distinct spot ids of a topology and finds an id's number from its UTF-8 bytes or
 * from the address of its text, giving -1 when there is none. Crea walks the topology to collect
 * the ids, then fills two open-addressed hash tables over them. Di shares the most recent index
 * between callers and builds another when the topology's ids or their order have changed.
 */
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"

#include <QSet>
#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>

#include "Foundation/HashDeiByte_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace {

// Visits ids in stored order, and StesseCelle relies on Crea having recorded them through this
// same walk. A null topology visits nothing.
template <typename TFn>
void OgniCella(const TTopologia* a_topologia, TFn a_fn) {
    if (!a_topologia || !a_topologia->Spiagge()) return;
    for (const auto& beach : a_topologia->Spiagge()->List())
        for (const auto& sector : beach->Settori()->ReadOnlyList())
            for (const auto& cell : sector->Celle()->List()) a_fn(cell->CellaId);
}

std::mutex& UltimoLock() {
    static std::mutex lock;
    return lock;
}
// Returns a reference to shared state, so UltimoLock must be held for as long as it is used.
std::shared_ptr<const TTopologia_IndiceCelle>& Ultimo() {
    static std::shared_ptr<const TTopologia_IndiceCelle> ultimo;
    return ultimo;
}

uint64_t TTopologia_IndiceCelle_HashUtf8(std::string_view a_utf8) { return HashDeiByte(a_utf8); }

size_t TTopologia_IndiceCelle_HashDati(const QChar* a_dati) {
    // The address is hashed, not the characters. Aligned addresses have constant low bits, and the
    // tables mask the low bits, so the mixing is needed to spread the entries.
    auto x = uint64_t(reinterpret_cast<uintptr_t>(a_dati));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return size_t(x);
}

}  // namespace

std::shared_ptr<const TTopologia_IndiceCelle> TTopologia_IndiceCelle::Crea(const TTopologia* a_topologia) {
    if (!a_topologia) return nullptr;
    auto out = std::make_shared<TTopologia_IndiceCelle>();
    size_t cells = 0;
    OgniCella(a_topologia, [&](const QString&) { ++cells; });
    out->FTutte.reserve(cells);
    out->FIds.reserve(qsizetype(cells));
    out->FPosizioni.reserve(qsizetype(cells));
    QSet<QString> seen;
    seen.reserve(qsizetype(cells));
    OgniCella(a_topologia, [&](const QString& a_id) {
        // Empty and repeated ids are recorded too, since StesseCelle compares the full sequence;
        // FIds takes just the numbered ones.
        out->FTutte.push_back(a_id);
        if (a_id.isEmpty()) return;
        const QString key = a_id.toLower();
        // Ids differing only in case count as one: after "A1", a later "a1" gets no number of its
        // own.
        if (seen.contains(key)) return;
        seen.insert(key);
        out->FPosizioni.insert(a_id, int32_t(out->FIds.size()));
        out->FIds.append(a_id);
    });
    out->Internal_IndicizzaTesti();
    return out;
}

void TTopologia_IndiceCelle::Internal_IndicizzaTesti() {
    // Three slots for every two ids at least: short probes, a little room.
    const size_t n = std::bit_ceil(std::max<size_t>(16, size_t(FIds.size()) + size_t(FIds.size()) / 2 + 1));
    FPerUtf8.assign(n, TPerUtf8{});
    FPerTesto.assign(n, TPerTesto{});
    // The size is a power of two, so the mask replaces a modulo: 100 ids ask for 151 slots and get
    // 256. It exceeds the number of ids, so an empty slot always remains to end a probe.
    const size_t mask = n - 1;
    for (qsizetype k = 0; k < FIds.size(); ++k) {
        const QByteArray utf8 = FIds[k].toUtf8();
        const std::string_view key(utf8.constData(), size_t(utf8.size()));
        if (FChiavi.size() + key.size() > UINT32_MAX) break;  // never for a beach: the rest by text
        const uint64_t h = TTopologia_IndiceCelle_HashUtf8(key);
        size_t i = size_t(h) & mask;
        while (FPerUtf8[i].Posto >= 0) i = (i + 1) & mask;
        FPerUtf8[i] = TPerUtf8{h, uint32_t(FChiavi.size()), uint32_t(key.size()), int32_t(k)};
        FChiavi.insert(FChiavi.end(), key.begin(), key.end());
        size_t j = TTopologia_IndiceCelle_HashDati(FIds[k].constData()) & mask;
        while (FPerTesto[j].Posto >= 0) j = (j + 1) & mask;
        // FIds shares the text's storage and keeps it alive, so the address cannot be reused by
        // another text while this index exists.
        FPerTesto[j] = TPerTesto{FIds[k].constData(), int32_t(k)};
    }
}

int32_t TTopologia_IndiceCelle::PosizioneUtf8(std::string_view a_utf8) const {
    if (FPerUtf8.empty()) return -1;
    const uint64_t h = TTopologia_IndiceCelle_HashUtf8(a_utf8);
    const size_t mask = FPerUtf8.size() - 1;
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
        const TPerUtf8& v = FPerUtf8[i];
        if (v.Posto < 0) return -1;
        if (v.Hash == h && v.Len == a_utf8.size() &&
            (a_utf8.empty() || std::memcmp(FChiavi.data() + v.At, a_utf8.data(), a_utf8.size()) == 0))
            return v.Posto;
    }
}

// A miss does not prove the id absent: equal text held in other storage also gives -1.
int32_t TTopologia_IndiceCelle::PosizioneDelTesto(const QString& a_cellaId) const {
    if (FPerTesto.empty()) return -1;
    const QChar* dati = a_cellaId.constData();
    const size_t mask = FPerTesto.size() - 1;
    for (size_t i = TTopologia_IndiceCelle_HashDati(dati) & mask;; i = (i + 1) & mask) {
        const TPerTesto& v = FPerTesto[i];
        if (v.Posto < 0) return -1;
        // The same storage holds the same text only at its full length (a text cut from a
        // listed one shares its start).
        if (v.Dati == dati && FIds[v.Posto].size() == a_cellaId.size()) return v.Posto;
    }
}

bool TTopologia_IndiceCelle::StesseCelle(const TTopologia* a_topologia) const {
    size_t i = 0;
    bool uguali = true;
    OgniCella(a_topologia, [&](const QString& a_id) {
        if (!uguali) return;
        uguali = i < FTutte.size() && FTutte[i] == a_id;
        ++i;
    });
    // The count catches a topology that matches so far but ends early.
    return uguali && i == FTutte.size();
}

std::shared_ptr<const TTopologia_IndiceCelle> TTopologia_IndiceCelle::Di(const TTopologia* a_topologia) {
    if (!a_topologia) return nullptr;
    {
        std::lock_guard lock(UltimoLock());
        if (Ultimo() && Ultimo()->StesseCelle(a_topologia)) return Ultimo();
    }
    // Built outside the lock so that other callers need not wait. Two threads may both build; the
    // later store stays, and each still gets a valid index.
    std::shared_ptr<const TTopologia_IndiceCelle> nuovo = Crea(a_topologia);
    std::lock_guard lock(UltimoLock());
    Ultimo() = nuovo;
    return nuovo;
}
