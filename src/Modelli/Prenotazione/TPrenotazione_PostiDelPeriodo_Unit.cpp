/*
 * Selects the spots a booking holds in an observed period by testing each of them against the
 * filter, the closing day, the period and, on request, the no-show days. All comparisons use whole
 * day numbers, except the closing time on the current day. The result keeps the order of the
 * booking's list and points at its own spots.
 */
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

namespace TPrenotazione_PostiDelPeriodo_detail {

int64_t Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

bool IsChiusa(TPOTipo_Enum a_stato) {
    // Either state makes ConclusoDataOra the limit of the days held.
    return a_stato == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
           a_stato == TPOTipo_Enum::POTipo_Occupazione_Terminata;
}

}  // namespace TPrenotazione_PostiDelPeriodo_detail

QList<TPosizioneSullaSpiaggia*> TPrenotazione_PostiDelPeriodo(const TPrenotazione& a_po, const QString& AFilter_SpotId,
                                                              TDateTime ADateStart, TDateTime ADateEnd,
                                                              bool ACheckNoShow, TDateTime a_now) {
    namespace d = TPrenotazione_PostiDelPeriodo_detail;
    QList<TPosizioneSullaSpiaggia*> out;
    const int64_t start = d::Giorno(ADateStart);
    // An end without a day means that only the start day is observed.
    const int64_t end = d::Giorno(ADateEnd) == 0 ? start : d::Giorno(ADateEnd);
    // Without a start day the single-day test below fails for each dated spot, so only undated
    // ones are returned.
    const bool single = start == end || start <= 0;
    const int64_t lastObserved = start <= 0 ? start : end;
    const bool endsToday = lastObserved == d::Giorno(DateTimeCore::DateOf(a_now));
    const bool closed = d::IsChiusa(a_po.Stato());
    const int64_t closeDay = d::Giorno(a_po.ConclusoDataOra);
    const TDateTime closeTime = a_po.ConclusoDataOra;
    // A booking closed earlier today no longer holds its spot today.
    auto chiusaOggi = [&](int64_t a_day) { return closed && a_day == closeDay && endsToday && a_now > closeTime; };

    for (const auto& holder : a_po.PosizioniSullaSpiaggia()->List()) {
        TPosizioneSullaSpiaggia* p = holder.get();
        if (!p || p->IsDeleted()) continue;
        if (!AFilter_SpotId.isEmpty() && p->CellaId != AFilter_SpotId) continue;
        const int64_t s = d::Giorno(p->DataDa);
        int64_t e = d::Giorno(p->DataA);
        if (closed) {
            // The closing day is the last one held: closed on day 12, a spot booked 10 to 20
            // counts as 10 to 12, and one starting on 13 is skipped.
            if (e > closeDay) e = closeDay;
            if (s > closeDay) continue;
        }
        // An undated spot is returned whatever the period, before the no-show check.
        if (s <= 0) {
            out.append(p);
            continue;
        }
        if (single) {
            if (chiusaOggi(e)) continue;
            if (start < s || start > e) continue;
            if (ACheckNoShow && a_po.NoShow_Exists_CellaId_Date(p->CellaId, TDateTime(start))) continue;
        } else {
            if (e < start || s > end) continue;
            if (ACheckNoShow) {
                const int64_t from = std::max(s, start);
                const int64_t to = std::min(e, end);
                // Days shared by the spot and the period, both ends included: a spot on 10 to 14
                // observed from 12 to 20 gives 14 - 12 + 1 = 3. Two no-shows in those days keep
                // the spot, three drop it.
                const int64_t n = to - from + 1;
                int64_t count = 0;
                for (int64_t g = from; g <= to; ++g) {
                    if (chiusaOggi(g)) {
                        count = n;
                        break;
                    }
                    if (a_po.NoShow_Exists_CellaId_Date(p->CellaId, TDateTime(g))) ++count;
                }
                if (count >= n) continue;
            }
        }
        out.append(p);
    }
    return out;
}

