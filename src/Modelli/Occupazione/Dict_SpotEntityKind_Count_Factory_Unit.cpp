/*
 * Turns booked spots into a count per spot kind. CreateFromArray does the work: it resolves each
 * spot's cell id to a kind and adds that kind to a new dictionary, which the caller then owns. The
 * text functions build such a dictionary, take its display text and drop it.
 */
#include "Modelli/Occupazione/Dict_SpotEntityKind_Count_Factory_Unit.h"

#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

std::unique_ptr<TDict_SpotEntityKind_Count> TDict_SpotEntityKind_Count_Factory::Create_fromPSSList(
    const TElencoDi_PosizioneSullaSpiaggia* a_list, bool a_sort) {
    // A null list gives an empty dictionary, not null, so GetEntitiesKindText_fromPSSList can use
    // the result unchecked.
    if (!a_list) return std::make_unique<TDict_SpotEntityKind_Count>();
    return CreateFromArray(a_list->ToArray(), a_sort);
}

std::unique_ptr<TDict_SpotEntityKind_Count> TDict_SpotEntityKind_Count_Factory::CreateFromArray(
    const QList<TPosizioneSullaSpiaggia*>& a_array, bool a_sort) {
    auto out = std::make_unique<TDict_SpotEntityKind_Count>();
    if (a_array.isEmpty()) return out;
    QList<TPosizioneSullaSpiaggia*> posti = a_array;
    if (a_sort) TElencoDi_PosizioneSullaSpiaggia::SortArray(posti);  // the order leaves the counts alone
    for (const TPosizioneSullaSpiaggia* p : posti) {
        if (!p) continue;
        QString spiaggiaId;
        TIconeArea_Insieme_Enum insieme = 0;
        TIconeArea_Insieme_TipoEnum tipo{};
        // Whatever a failed look-up left in tipo is replaced by kind 0, and the spot still counts:
        // three spots with one unresolved add up to three.
        if (!SpotId_ResolveInfo(p->CellaId, spiaggiaId, insieme, tipo)) tipo = TIconeArea_Insieme_TipoEnum{};
        out->Add(tipo);
    }
    return out;
}

QString TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText_fromPSSList(const TElencoDi_PosizioneSullaSpiaggia* a_list,
                                                                            bool a_sort) {
    return Create_fromPSSList(a_list, a_sort)->GetDisplayText();
}

QString TDict_SpotEntityKind_Count_Factory::GetEntitiesKindText(const QList<TPosizioneSullaSpiaggia*>& a_array,
                                                                bool a_sort) {
    return CreateFromArray(a_array, a_sort)->GetDisplayText();
}
