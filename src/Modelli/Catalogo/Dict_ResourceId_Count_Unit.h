#pragma once
// Counts per resource id (a count may be negative in a difference), with the order in which
// the ids were first recorded, and the one-line texts of the counts ("2 Om,1 Se").

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"

// Ordinals are stored, never reorder. Small and Smallest both show the short list names.
enum class TDict_ResourceId_Count_TextSize : uint8_t {
    drcts_Small = 0,
    drcts_Smallest = 1,
    drcts_Normal = 2,
};

// Every operation of the hash (insert, value, contains, remove, keys, values, count, iteration)
// is available; only AddResourceIdOrdered and DeepCopy touch the order list.
class TDict_ResourceId_Count : public QHash<QString, int32_t> {
public:
    TDict_ResourceId_Count();
    ~TDict_ResourceId_Count();
    TDict_ResourceId_Count(const TDict_ResourceId_Count&) = delete;
    TDict_ResourceId_Count& operator=(const TDict_ResourceId_Count&) = delete;

    // Appends the id to the display order (counts untouched). Callers record an id when they
    // add it to the counts for the first time.
    void AddResourceIdOrdered(const QString& AResourceId);
    // The display order; null until the first id is recorded.
    const QStringList* ResouceId_Ordered() const { return FResouceId_Ordered.get(); }

    // Adds AOther's counts to these (nothing for null); the order list is not touched.
    void AddDict(const TDict_ResourceId_Count* AOther);
    // Per id, AOther's count minus this one's; ids equal in both are left out. A null AOther
    // counts as empty. The result has no order list.
    std::unique_ptr<TDict_ResourceId_Count> GetDiff(const TDict_ResourceId_Count* AOther) const;
    // Empties this counter and its order, then copies ASource's (nothing more for null).
    void DeepCopy(const TDict_ResourceId_Count* ASource);
    std::unique_ptr<TDict_ResourceId_Count> DeepClone() const;

    // "%d %s" per id shown, joined by ","; "+" before positive counts with AAddPlusSign. Ids are
    // the order list when it has any, else the keys (sorted, for a stable text); sorted by list
    // priority with ASortResource. Ids that are empty or that the dictionary does not hold are
    // skipped. Raises "Error Message" for a null dictionary and for an id shown without a count.
    QString GetResources_AsText(TDict_ResourceId_Count_TextSize ATextSize,
                                const TDict_ResourceId_Resource* ADict_ResourceId_Resource, bool ASortResource,
                                bool AAddPlusSign) const;
    QString GetResources_SmallText(const TDict_ResourceId_Resource* ADict_ResourceId_Resource, bool ASortResource,
                                   bool AAddPlusSign) const;

private:
    std::unique_ptr<QStringList> FResouceId_Ordered;
};
