/*
 * Turns the contract types into numbered choices and a tapped number back into a filter value,
 * through a tag map that the caller keeps between the two calls.
 */
#include "Modelli/Elenchi/GuestContract_Filter_Unit.h"

#include "Modelli/Catalogo/GuestContract_Unit.h"

using namespace Qt::StringLiterals;

QList<TGuestContract_FilterItem> TGuestContract_Filter::Items(const TGuestContractList* a_list,
                                                              QHash<int32_t, int32_t>& a_tagToId) {
    a_tagToId.clear();
    QList<TGuestContract_FilterItem> out;
    out.append({u"Contratto"_s, 0, true});
    out.append({u"TUTTI"_s, kTagTutti, false});
    if (!a_list) return out;
    int32_t tag = 0;
    for (const TGuestContract* c : a_list->ToArray(TGuestContractList_OrderBy::gclob_OrdinalPosition)) {
        // A null entry uses up no tag, so the tags stay consecutive.
        if (!c) continue;
        ++tag;
        a_tagToId.insert(tag, c->Id);
        out.append({c->Name, tag, false});
    }
    return out;
}

bool TGuestContract_Filter::FiltroPerTag(int32_t a_tag, const QHash<int32_t, int32_t>& a_tagToId, int32_t& a_filtro) {
    // Tested first, because this tag is never put in the map; the header's tag 0 isn't either and
    // so fails below.
    if (a_tag == kTagTutti) {
        a_filtro = 0;
        return true;
    }
    const auto it = a_tagToId.constFind(a_tag);
    if (it == a_tagToId.constEnd()) return false;
    a_filtro = it.value();
    return true;
}
