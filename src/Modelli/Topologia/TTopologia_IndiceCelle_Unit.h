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
#include <string_view>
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
    // The place of the id these UTF-8 bytes spell exactly, -1 when not listed: a document's
    // spot id is found without making its text first.
    int32_t PosizioneUtf8(std::string_view a_utf8) const;
    // The place of a text that shares its storage with Ids()' own (a copy of it), found by that
    // storage alone; -1 for any other text, even one with a listed content (Posizione tells).
    int32_t PosizioneDelTesto(const QString& a_cellaId) const;

private:
    // True when the topology's spots, walked in order, have exactly the ids this was made from.
    bool StesseCelle(const TTopologia* a_topologia) const;

    // Open addressing over the listed ids, a power of two long, made with the index.
    struct TPerUtf8 {
        uint64_t Hash = 0;
        uint32_t At = 0;  // in FChiavi
        uint32_t Len = 0;
        int32_t Posto = -1;  // -1: a free slot
    };
    struct TPerTesto {
        const QChar* Dati = nullptr;
        int32_t Posto = -1;  // -1: a free slot
    };
    void Internal_IndicizzaTesti();

    QStringList FIds;
    QHash<QString, int32_t> FPosizioni;
    std::vector<QString> FTutte;  // every spot's id as walked (empty and repeated ones too)
    std::vector<char> FChiavi;    // the listed ids' UTF-8 bytes, one after the other
    std::vector<TPerUtf8> FPerUtf8;
    std::vector<TPerTesto> FPerTesto;
};
