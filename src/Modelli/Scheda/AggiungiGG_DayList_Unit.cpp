/*
 * Keeps, for each day of a period, the ids of the free and of the occupied spots, and from them
 * tells how many consecutive free days lie next to a stay. The factory fills a list from the
 * occupancy state, cell by cell and day by day; each add finds or creates the entry of its day.
 * The counting methods all end in Internal_Conta, which walks the sorted days away from the stay.
 * Dates are reduced to whole days on entry and compared as integers, so a time of day never splits
 * a day in two.
 */
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"

#include <algorithm>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiGG_DayList_Unit_detail {
// Whole days as integers: day numbers compare exactly, whatever the time of day was.
int64_t GiornoDi(TDateTime a_date) { return int64_t(std::floor(a_date)); }
TDateTime SenzaOra(TDateTime a_date) { return TDateTime(GiornoDi(a_date)); }
}  // namespace AggiungiGG_DayList_Unit_detail

namespace AggiungiGG_D = AggiungiGG_DayList_Unit_detail;

std::atomic<int32_t> TAggiungiGG_Day::FCounter{0};

// The first id handed out is 1, since the counter is raised before it is read.
TAggiungiGG_Day::TAggiungiGG_Day(TDateTime a_date)
    : FViewModelid(++FCounter), FDate(AggiungiGG_D::SenzaOra(a_date)) {}

// The copy keeps the source's view model id and leaves the counter alone, so a cloned day still
// answers to the same id.
TAggiungiGG_Day::TAggiungiGG_Day(TCloneTag, const TAggiungiGG_Day& a_src)
    : FViewModelid(a_src.FViewModelid),
      FDate(a_src.FDate),
      FSpotId_List(a_src.FSpotId_List),
      FSpotId_Occupaid_List(a_src.FSpotId_Occupaid_List) {}

std::unique_ptr<TAggiungiGG_Day> TAggiungiGG_Day::DeepClone() const {
    // std::make_unique cannot reach the private cloning constructor, hence the explicit new.
    return std::unique_ptr<TAggiungiGG_Day>(new TAggiungiGG_Day(TCloneTag{}, *this));
}

TAggiungiGG_Day_List::TAggiungiGG_Day_List(const QString& a_spotId_selected, TDateTime a_dateStart,
                                           TDateTime a_dateEnd)
    : FSpotId_Selected(a_spotId_selected),
      FDateStart(AggiungiGG_D::SenzaOra(a_dateStart)),
      FDateEnd(AggiungiGG_D::SenzaOra(a_dateEnd)) {}

TAggiungiGG_Day_List::~TAggiungiGG_Day_List() = default;

std::unique_ptr<TAggiungiGG_Day_List> TAggiungiGG_Day_List::DeepClone() const {
    auto r = std::make_unique<TAggiungiGG_Day_List>(FSpotId_Selected, FDateStart, FDateEnd);
    for (const auto& d : FList) r->FList.push_back(d->DeepClone());
    return r;
}

void TAggiungiGG_Day_List::Clear() {
    FSpotId_Selected.clear();
    // With both bounds at 0 and no days, the counts answer -1. Days added later do not move the
    // bounds.
    FDateStart = 0;
    FDateEnd = 0;
    FList.clear();
}

// Keeps one entry per day number. The pointer stays valid while the list grows, because the vector
// moves the owners and not the days; Clear ends it.
TAggiungiGG_Day* TAggiungiGG_Day_List::Internal_GetOrAdd(TDateTime a_date) {
    if (TAggiungiGG_Day* d = GetItem(a_date)) return d;
    FList.push_back(std::make_unique<TAggiungiGG_Day>(a_date));
    return FList.back().get();
}

void TAggiungiGG_Day_List::AddFree(TDateTime a_date, const QString& a_spotId) {
    Internal_GetOrAdd(a_date)->AddFreeSpot(a_spotId);
}

void TAggiungiGG_Day_List::AddOccupaid(TDateTime a_date, const QString& a_spotId) {
    Internal_GetOrAdd(a_date)->AddOccupaidSpot(a_spotId);
}

TAggiungiGG_Day* TAggiungiGG_Day_List::GetItem(TDateTime a_date) const {
    const int64_t g = AggiungiGG_D::GiornoDi(a_date);
    for (const auto& d : FList)
        if (AggiungiGG_D::GiornoDi(d->Date()) == g) return d.get();
    return nullptr;
}

QList<TAggiungiGG_Day*> TAggiungiGG_Day_List::ToArray() const {
    QList<TAggiungiGG_Day*> r;
    r.reserve(qsizetype(FList.size()));
    for (const auto& d : FList) r.append(d.get());
    // Days sit in FList in the order they were added, while Internal_Conta needs neighbours in the
    // array to be neighbours in time.
    std::stable_sort(r.begin(), r.end(), [](const TAggiungiGG_Day* a, const TAggiungiGG_Day* b) {
        return AggiungiGG_D::GiornoDi(a->Date()) < AggiungiGG_D::GiornoDi(b->Date());
    });
    return r;
}

// a_dir is -1 or +1 and serves both as the step in days and as the step in the array. Example:
// period 100 to 110, stay from day 105, spot free on 103 and 104 but not on 102. Going back, the
// walk starts at 104, counts 104 and 103, stops at 102 and returns 2.
int32_t TAggiungiGG_Day_List::Internal_Conta(TDateTime a_date, int a_dir, const QString& a_spotId) const {
    const int64_t d = AggiungiGG_D::GiornoDi(a_date);
    if (d == 0) return -1;
    const int64_t c = d + a_dir;
    // A stay that starts on the first day of the period has no known day before it, so the answer
    // is -1; 0 would mean that the neighbouring day is known and not free.
    if (c < AggiungiGG_D::GiornoDi(FDateStart) || c > AggiungiGG_D::GiornoDi(FDateEnd)) return -1;
    const QList<TAggiungiGG_Day*> days = ToArray();
    qsizetype i = -1;
    for (qsizetype k = 0; k < days.size(); ++k)
        if (AggiungiGG_D::GiornoDi(days[k]->Date()) == c) {
            i = k;
            break;
        }
    if (i < 0) return -1;
    int32_t count = 0;
    int64_t previous = 0;
    bool first = true;
    for (; i >= 0 && i < days.size(); i += a_dir) {
        const int64_t g = AggiungiGG_D::GiornoDi(days[i]->Date());
        // A hole discards what was counted so far: with days 104, 103 and 101 all free, 101 is not
        // 102 and the result is -1. A day that is not free ends the walk earlier, so holes beyond
        // it do not matter.
        if (!first && g != previous + a_dir) return -1;  // a hole in the days
        first = false;
        previous = g;
        if (a_spotId.isEmpty()) break;
        if (!days[i]->ExistsFreeSpot(a_spotId)) break;
        ++count;
    }
    return count;
}

int32_t TAggiungiGG_Day_List::FreeGGCount_Before(TDateTime a_date, const QString& a_spotId) const {
    return Internal_Conta(a_date, -1, a_spotId);
}

int32_t TAggiungiGG_Day_List::FreeGGCount_After(TDateTime a_date, const QString& a_spotId) const {
    return Internal_Conta(a_date, +1, a_spotId);
}

void TAggiungiGG_Day_List::FreeGGCount_PSS(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                           int32_t& a_dd_before, int32_t& a_dd_after) const {
    // Set before the early returns, so the caller gets "cannot be told" on both sides whenever a
    // date is missing.
    a_dd_before = -1;
    a_dd_after = -1;
    if (!a_pss || a_pss->IsDeleted()) return;
    TDateTime first = a_pss->DataDa;
    // A spot without its own start or end takes that date from the booking; each side falls back
    // separately.
    if (first == 0) {
        if (!a_po) return;
        first = a_po->DataOraDa();
    }
    TDateTime last = a_pss->DataA;
    if (last == 0) {
        if (!a_po) return;
        last = a_po->DataOraA();
    }
    a_dd_before = FreeGGCount_Before(first, a_pss->CellaId);
    a_dd_after = FreeGGCount_After(last, a_pss->CellaId);
}

QString TAggiungiGG_Day_List::FreeGGCount_PSS_ToString(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                                       bool AUseShortText) const {
    int32_t before = -1;
    int32_t after = -1;
    FreeGGCount_PSS(a_po, a_pss, before, after);
    if (AUseShortText) return GG_ToDisplayText(before, after);
    return Format(u"Giorni liberi prima: %d, dopo: %d"_s, {before, after});
}

void TAggiungiGG_Day_List::FreeGGCount_Spot(const QString& a_spotId, TDateTime a_dateStart, TDateTime a_dateEnd,
                                            int32_t& a_dd_before, int32_t& a_dd_after) const {
    a_dd_before = -1;
    a_dd_after = -1;
    // An empty spot id must stop here: Internal_Conta would give it 0 where the neighbouring day
    // exists, not -1.
    if (a_spotId.isEmpty() || AggiungiGG_D::GiornoDi(a_dateStart) == 0 || AggiungiGG_D::GiornoDi(a_dateEnd) == 0) return;
    a_dd_before = FreeGGCount_Before(a_dateStart, a_spotId);
    a_dd_after = FreeGGCount_After(a_dateEnd, a_spotId);
}

// Unknown and zero look the same here: (2, 0) gives "-2 .. 0", (-1, 3) gives "0 .. +3", and (-1,
// 0) gives an empty text.
QString TAggiungiGG_Day_List::GG_ToDisplayText(int32_t a_dd_before, int32_t a_dd_after) {
    if (a_dd_before <= 0 && a_dd_after <= 0) return QString();
    const QString prima = a_dd_before <= 0 ? u"0"_s : Format(u"-%d"_s, {a_dd_before});
    const QString dopo = a_dd_after <= 0 ? u"0"_s : Format(u"+%d"_s, {a_dd_after});
    return prima + u" .. "_s + dopo;
}

std::unique_ptr<TAggiungiGG_Day_List> TAggiungiGG_DayList_Factory::CreateList(const TStatoPO_PiuCelle_UnGiorno* a_state) {
    if (!a_state || !a_state->Periodo()) return nullptr;
    const TPeriodoDiOsservazione_Risolvi_Result p = a_state->Periodo()->Risolvi();
    if (!p.Valido) return nullptr;
    const int64_t primo = AggiungiGG_D::GiornoDi(p.DataOraDa);
    const int64_t ultimo = AggiungiGG_D::GiornoDi(p.DataOraA);
    auto list = std::make_unique<TAggiungiGG_Day_List>(a_state->CellaCorrenteId(), TDateTime(primo), TDateTime(ultimo));
    for (const TStatoPO_UnaCella_PiuGiorni* cella : a_state->ToArray()) {
        if (!cella) continue;
        // Both ends are included. The first cell creates the days in ascending order without holes
        // and the following cells reuse them: 2 cells over 3 days give 3 entries with 2 spot ids
        // each.
        for (int64_t g = primo; g <= ultimo; ++g) {
            if (cella->IsGiornoOccupato(TDateTime(g)))
                list->AddOccupaid(TDateTime(g), cella->CellaId());
            else
                list->AddFree(TDateTime(g), cella->CellaId());
        }
    }
    return list;
}
