/*
 * Keeps a list of spot moves that owns its items, copies it deeply and hands copies of the moves
 * to the bookings they name. Pointers given out by Find and ToArray stay owned by the list and end
 * with Clear or with the list itself. UpdateBookings runs on such a borrowed array: it sorts it by
 * booking id, notes where each id starts, then gives each booking its stretch through DeepClone
 * and Add.
 */
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"

#include <QHash>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

std::unique_ptr<TBooking_Spot_Displacement> TBooking_Spot_Displacement::DeepClone() const {
    return std::make_unique<TBooking_Spot_Displacement>(*this);
}

void TBooking_Spot_Displacement::DeepCopy(const TBooking_Spot_Displacement* ASource) {
    if (ASource == this) return;
    if (ASource)
        *this = *ASource;
    else
        Clear();
}

TBooking_Spot_Displacement_List::TBooking_Spot_Displacement_List() = default;
TBooking_Spot_Displacement_List::~TBooking_Spot_Displacement_List() = default;

void TBooking_Spot_Displacement_List::Clear() { FItems.clear(); }

std::unique_ptr<TBooking_Spot_Displacement_List> TBooking_Spot_Displacement_List::DeepClone() const {
    auto copy = std::make_unique<TBooking_Spot_Displacement_List>();
    copy->DeepCopy(this);
    return copy;
}

void TBooking_Spot_Displacement_List::DeepCopy(const TBooking_Spot_Displacement_List* ASource) {
    // Without this check, Clear would empty the list that is about to be copied.
    if (ASource == this) return;
    Clear();
    if (!ASource) return;
    for (const auto& m : ASource->FItems)
        if (m) FItems.push_back(m->DeepClone());
}

void TBooking_Spot_Displacement_List::Clear_BookingId() {
    for (const auto& m : FItems) m->BookingId.clear();
}

int32_t TBooking_Spot_Displacement_List::GetMaxId() const {
    // Starting from 0 makes an empty list answer 0; numbers 3, 7 and 5 give 7.
    int32_t max = 0;
    for (const auto& m : FItems) max = std::max(max, m->SpostamentoNum);
    return max;
}

TBooking_Spot_Displacement* TBooking_Spot_Displacement_List::Find(int32_t ANum) const {
    for (const auto& m : FItems)
        if (m->SpostamentoNum == ANum) return m.get();
    return nullptr;
}

void TBooking_Spot_Displacement_List::Add(std::unique_ptr<TBooking_Spot_Displacement> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

QList<TBooking_Spot_Displacement*> TBooking_Spot_Displacement_List::ToArray() const {
    QList<TBooking_Spot_Displacement*> out;
    for (const auto& m : FItems) out.append(m.get());
    return out;
}

void TBooking_Spot_Displacement_List::UpdateBookings(TElencoDi_Prenotazione* ABookingList) const {
    QList<TBooking_Spot_Displacement*> moves = ToArray();
    // Grouped by booking (ordinal text order), each booking's moves in list order.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto* a, const auto* b) { return QString::compare(a->BookingId, b->BookingId) < 0; });
    QHash<QString, qsizetype> firstIndex;
    QString previous;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        // An empty id equals the empty starting value of previous and sorts first, so it never
        // enters the index. Ids B, empty, A sort to empty, A, B and give A at 1 and B at 2.
        if (moves[i]->BookingId == previous) continue;
        previous = moves[i]->BookingId;
        firstIndex.insert(previous, i);
    }
    if (!ABookingList) return;
    for (TPrenotazione* booking :
         ABookingList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO)) {
        if (!booking || booking->Id.isEmpty()) continue;
        const auto it = firstIndex.constFind(booking->Id);
        if (it == firstIndex.constEnd()) continue;
        TBooking_Spot_Displacement_List* own = booking->SpotDisplacementList_CreateIfNecessary();
        // The stretch ends at the first other id. Each booking gets its own clones, so two
        // bookings with the same id share no move.
        for (qsizetype i = it.value(); i < moves.size() && moves[i]->BookingId == booking->Id; ++i)
            own->Add(moves[i]->DeepClone());
    }
}
