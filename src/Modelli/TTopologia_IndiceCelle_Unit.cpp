/*
 * Turns a topology's nested beaches, sectors and cells into a flat, duplicate-free id list with
 * positions, and keeps the latest result for the whole process. Di compares the kept index with
 * the topology and calls Crea when they differ; one mutex guards the kept pointer, while the index
 * itself is shared as const.
 */
#include "TTopologia_IndiceCelle_Unit.h"

#include <QSet>
#include <mutex>

#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"

namespace {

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
std::shared_ptr<const TTopologia_IndiceCelle>& Ultimo() {
    static std::shared_ptr<const TTopologia_IndiceCelle> ultimo;
    return ultimo;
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
        out->FTutte.push_back(a_id);
        if (a_id.isEmpty()) return;
        // Repeats are judged on the lower-case key, but the first spelling is stored: A1, a1 and
        // an empty id give FTutte three entries, FIds just A1, and A1 place 0.
        const QString key = a_id.toLower();
        if (seen.contains(key)) return;
        seen.insert(key);
        out->FPosizioni.insert(a_id, int32_t(out->FIds.size()));
        out->FIds.append(a_id);
    });
    return out;
}

bool TTopologia_IndiceCelle::StesseCelle(const TTopologia* a_topologia) const {
    size_t i = 0;
    bool uguali = true;
    OgniCella(a_topologia, [&](const QString& a_id) {
        if (!uguali) return;
        uguali = i < FTutte.size() && FTutte[i] == a_id;
        ++i;
    });
    // Catches a topology that ended early, whose ids all matched but are fewer than those
    // recorded.
    return uguali && i == FTutte.size();
}

std::shared_ptr<const TTopologia_IndiceCelle> TTopologia_IndiceCelle::Di(const TTopologia* a_topologia) {
    if (!a_topologia) return nullptr;
    {
        std::lock_guard lock(UltimoLock());
        if (Ultimo() && Ultimo()->StesseCelle(a_topologia)) return Ultimo();
    }
    // Built outside the lock, so the walk does not hold up other threads; two may build at once,
    // and the last to store its index stays cached.
    std::shared_ptr<const TTopologia_IndiceCelle> nuovo = Crea(a_topologia);
    std::lock_guard lock(UltimoLock());
    Ultimo() = nuovo;
    return nuovo;
}
