/*
 * Keeps a signed count per resource id and turns the counts into one line of text. The counts live
 * in the inherited hash, while the display order is a separate list created on first use, so the
 * two agree only if callers update both. Sums and differences work on the counts alone; copying
 * and the text use the order list too.
 */
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"

#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TDict_ResourceId_Count::TDict_ResourceId_Count() = default;
TDict_ResourceId_Count::~TDict_ResourceId_Count() = default;

void TDict_ResourceId_Count::AddResourceIdOrdered(const QString& AResourceId) {
    if (!FResouceId_Ordered) FResouceId_Ordered = std::make_unique<QStringList>();
    FResouceId_Ordered->append(AResourceId);
}

void TDict_ResourceId_Count::AddDict(const TDict_ResourceId_Count* AOther) {
    if (!AOther || AOther == this) {
        // Adding a counter to itself doubles each count in place, so the walk never reads and
        // writes the same hash through two iterators.
        if (AOther == this)
            for (auto it = begin(); it != end(); ++it) it.value() *= 2;
        return;
    }
    // Ids missing here start from 0. A sum of 0 keeps its entry, so the id is still contained and
    // can still be shown.
    for (auto it = AOther->cbegin(); it != AOther->cend(); ++it) (*this)[it.key()] += it.value();
}

std::unique_ptr<TDict_ResourceId_Count> TDict_ResourceId_Count::GetDiff(const TDict_ResourceId_Count* AOther) const {
    auto diff = std::make_unique<TDict_ResourceId_Count>();
    // Two passes: ids held here first, then those found just in AOther. With {A:2, B:1} here and
    // {A:3, C:4} there, the result is {A:1, B:-1, C:4}.
    for (auto it = cbegin(); it != cend(); ++it) {
        if (!AOther || !AOther->contains(it.key()))
            diff->insert(it.key(), -it.value());
        else if (AOther->value(it.key()) != it.value())
            diff->insert(it.key(), AOther->value(it.key()) - it.value());
    }
    if (AOther)
        for (auto it = AOther->cbegin(); it != AOther->cend(); ++it)
            if (!contains(it.key())) diff->insert(it.key(), it.value());
    return diff;
}

void TDict_ResourceId_Count::DeepCopy(const TDict_ResourceId_Count* ASource) {
    // Must come before clear(), which would otherwise empty the source as well.
    if (ASource == this) return;
    clear();
    // The list is emptied, not released, so a pointer obtained from ResouceId_Ordered() stays
    // valid.
    if (FResouceId_Ordered) FResouceId_Ordered->clear();
    if (!ASource) return;
    if (ASource->FResouceId_Ordered) {
        if (!FResouceId_Ordered) FResouceId_Ordered = std::make_unique<QStringList>();
        *FResouceId_Ordered = *ASource->FResouceId_Ordered;
    }
    for (auto it = ASource->cbegin(); it != ASource->cend(); ++it) insert(it.key(), it.value());
}

std::unique_ptr<TDict_ResourceId_Count> TDict_ResourceId_Count::DeepClone() const {
    auto copy = std::make_unique<TDict_ResourceId_Count>();
    copy->DeepCopy(this);
    return copy;
}

QString TDict_ResourceId_Count::GetResources_AsText(TDict_ResourceId_Count_TextSize ATextSize,
                                                    const TDict_ResourceId_Resource* ADict_ResourceId_Resource,
                                                    bool ASortResource, bool AAddPlusSign) const {
    if (!ADict_ResourceId_Resource) throw Exception(ErrorMessageText());
    QStringList ids;
    // A filled order list replaces the keys completely: with A recorded and counts {A:1, B:2}, B
    // is not shown.
    if (FResouceId_Ordered && !FResouceId_Ordered->isEmpty()) {
        ids = *FResouceId_Ordered;
    } else {
        ids = keys();
        std::sort(ids.begin(), ids.end());
    }
    if (ids.isEmpty()) return QString();
    // Sorts the local copy; the recorded order stays as it was.
    if (ASortResource) TRisorse::Sort_Ids_ByListPriorityToArray(ids, ADict_ResourceId_Resource);

    QString text;
    bool first = true;
    for (const QString& id : ids) {
        if (id.isEmpty()) continue;
        const TRisorsa* resource = ADict_ResourceId_Resource->value(id, nullptr);
        // Tested before the count, so an id unknown to the dictionary is skipped even when it has
        // no count either.
        if (!resource) continue;
        const auto found = constFind(id);
        if (found == cend()) throw Exception(ErrorMessageText());
        const int32_t count = found.value();
        // The comma depends on what was already written, not on the position in the list, so
        // skipped ids leave no stray separators.
        if (!first) text.append(QLatin1Char(','));
        first = false;
        // Negative counts bring their own minus from the number format, giving for example "+2
        // Om,-1 Se".
        if (count > 0 && AAddPlusSign) text.append(QLatin1Char('+'));
        const QString name = ATextSize == TDict_ResourceId_Count_TextSize::drcts_Normal
                                 ? resource->Nome()
                                 : resource->GetOrCreate_ListShortName();
        text.append(Format(u"%d %s"_s, {int(count), name}));
    }
    return text;
}

QString TDict_ResourceId_Count::GetResources_SmallText(const TDict_ResourceId_Resource* ADict_ResourceId_Resource,
                                                       bool ASortResource, bool AAddPlusSign) const {
    return GetResources_AsText(TDict_ResourceId_Count_TextSize::drcts_Smallest, ADict_ResourceId_Resource,
                               ASortResource, AAddPlusSign);
}
