#pragma once
// Counts booked spots by the kind of their beach spot (kind 0 for a spot not in the topology) and
// gives the count's text ("3 Ombrellone, 1 Cabina").

#include <QList>
#include <QString>
#include <memory>

#include "Modelli/Topologia/TDict_SpotEntityKind_Count_Unit.h"

class TElencoDi_PosizioneSullaSpiaggia;
class TPosizioneSullaSpiaggia;

struct TDict_SpotEntityKind_Count_Factory {
    static std::unique_ptr<TDict_SpotEntityKind_Count> Create_fromPSSList(const TElencoDi_PosizioneSullaSpiaggia* a_list,
                                                                          bool a_sort);
    static std::unique_ptr<TDict_SpotEntityKind_Count> CreateFromArray(const QList<TPosizioneSullaSpiaggia*>& a_array,
                                                                       bool a_sort);
    static QString GetEntitiesKindText_fromPSSList(const TElencoDi_PosizioneSullaSpiaggia* a_list, bool a_sort);
    static QString GetEntitiesKindText(const QList<TPosizioneSullaSpiaggia*>& a_array, bool a_sort);
};
