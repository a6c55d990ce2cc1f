#pragma once
// The contract-type filter of the guests list: its list of choices (a header "Contratto", the
// choice "TUTTI" and one choice per type in display order, each type reached through its own
// tag) and the filter value a tapped choice gives.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class TGuestContractList;

struct TGuestContract_FilterItem {
    QString Text;
    int32_t Tag = 0;
    bool IsHeader = false;
    bool operator==(const TGuestContract_FilterItem&) const = default;
};

struct TGuestContract_Filter {
    TGuestContract_Filter() = delete;
    static constexpr int32_t kTagTutti = 99123;

    // Null list: the header and "TUTTI" only. a_tagToId gets the tags 1, 2, 3... of the types.
    static QList<TGuestContract_FilterItem> Items(const TGuestContractList* a_list, QHash<int32_t, int32_t>& a_tagToId);
    // The filter value of a tapped choice: 0 for "TUTTI", the type's id for a type; false (no
    // change) for the header or an unknown tag.
    [[nodiscard]] static bool FiltroPerTag(int32_t a_tag, const QHash<int32_t, int32_t>& a_tagToId, int32_t& a_filtro);
};
