#pragma once
// The spot ids of every beach of a topology in the topology's order, each once (letter case
// ignored), with the place of each id in that list. A reading of a large beach asks them for
// every spot at every reading: the last index made is kept and given again as long as the
// topology it is asked for has the very same spot ids in the same order (checked at each ask,
// a walk far cheaper than hashing every id again). Never changed once made: readers on any
// thread share it.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TTopologia;

class TTopologia_IndiceCelle {
public:
    // Null for no topology.
    static std::shared_ptr<const TTopologia_IndiceCelle> Di(const TTopologia* a_topologia);
    // Made from the topology as it is (no reuse).
    static std::shared_ptr<const TTopologia_IndiceCelle> Crea(const TTopologia* a_topologia);

    const QStringList& Ids() const { return FIds; }
    // Exact id -> place in Ids(); an id differing from a listed one in letter case only is absent.
    const QHash<QString, int32_t>& Posizioni() const { return FPosizioni; }
    int32_t Posizione(const QString& a_cellaId) const { return FPosizioni.value(a_cellaId, -1); }
    int32_t Count() const { return int32_t(FIds.size()); }

private:
    // True when the topology's spots, walked in order, have exactly the ids this was made from.
    bool StesseCelle(const TTopologia* a_topologia) const;

    QStringList FIds;
    QHash<QString, int32_t> FPosizioni;
    std::vector<QString> FTutte;  // every spot's id as walked (empty and repeated ones too)
};
