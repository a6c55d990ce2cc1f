/*
 * Keeps the no-show records of a booking as independent copies and answers which spot is free on
 * which day. The list owns its items through FItems, allocated on the first write, so the readers
 * treat a missing vector as an empty list. Lookups hand out plain pointers into the list, which
 * last until the item is deleted or the list is cleared or destroyed. FElencoModificato tells the
 * owner that the list has changed, and a deep copy ends with it lowered.
 */
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Whole day number of a date-time: 45477.75 (18:00) gives 45477, so comparisons made through it
// ignore the time of day.
int64_t TPrenotazione_NoShow_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPrenotazione_NoShow_Item

std::unique_ptr<TPrenotazione_NoShow_Item> TPrenotazione_NoShow_Item::DeepClone() const {
    return std::make_unique<TPrenotazione_NoShow_Item>(*this);
}

void TPrenotazione_NoShow_Item::CopyFrom(const TPrenotazione_NoShow_Item* a_source) {
    // Without this check, Clear would wipe the source before it is copied.
    if (a_source == this) return;
    Clear();
    if (a_source) *this = *a_source;
}

bool TPrenotazione_NoShow_Item::IsEqualTo(const TPrenotazione_NoShow_Item* a_other) const {
    if (!a_other) return false;
    // The fields are listed by hand, while DeepClone and CopyFrom take a new field by themselves:
    // a field added to the item must be added here too.
    return Id == a_other->Id && CellaId == a_other->CellaId && DataDa == a_other->DataDa && DataA == a_other->DataA &&
           Descrizione == a_other->Descrizione && PSS_ID == a_other->PSS_ID && EventId == a_other->EventId &&
           DateTimeStart == a_other->DateTimeStart && DateTimeEnd == a_other->DateTimeEnd &&
           DateTimeCreated == a_other->DateTimeCreated && DateTimeDeleted == a_other->DateTimeDeleted;
}

int32_t TPrenotazione_NoShow_Item::GetNumeroDiGiorni() const {
    // Both dates lose their time before the subtraction and the first day counts too: 45477.5 to
    // 45479.0 gives 2 + 1 = 3. Reversed dates give the same count, and equal days give 1.
    return int32_t(std::llabs(TPrenotazione_NoShow_Giorno(DataA) - TPrenotazione_NoShow_Giorno(DataDa)) + 1);
}

bool TPrenotazione_NoShow_Item::ContieneData(TDateTime a_date_dateOf) const {
    // Compares whole values, time included, so the argument is expected to be a bare date. With
    // DataA at midnight, 10:00 on that last day already falls outside.
    return DataDa <= a_date_dateOf && a_date_dateOf <= DataA;
}

QString TPrenotazione_NoShow_Item::GetDisplayText_Cella_Date_Long() const {
    QString text = u"Posto: "_s + SpotId_ResolveDisplayText(CellaId) + u", "_s;
    const int32_t n = GetNumeroDiGiorni();
    // A single day shows one date, since start and end would print the same.
    if (n == 1)
        text += Format(u"1 giorno: %s"_s, {DateToStr(DataDa)});
    else
        text += Format(u"%d giorni: %s - %s"_s, {n, DateToStr(DataDa), DateToStr(DataA)});
    return text;
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_NoShow_List

TPrenotazione_NoShow_List::TPrenotazione_NoShow_List() = default;
TPrenotazione_NoShow_List::~TPrenotazione_NoShow_List() = default;

void TPrenotazione_NoShow_List::AllocaElencoSeNecessario() {
    if (!FItems) FItems = std::make_unique<std::vector<std::unique_ptr<TPrenotazione_NoShow_Item>>>();
}

std::unique_ptr<TPrenotazione_NoShow_List> TPrenotazione_NoShow_List::DeepClone() const {
    auto copy = std::make_unique<TPrenotazione_NoShow_List>();
    copy->DeepCopyFrom(this);
    return copy;
}

void TPrenotazione_NoShow_List::DeepCopyFrom(const TPrenotazione_NoShow_List* a_sorgente) {
    if (a_sorgente == this) return;
    // Clear keeps the allocated vector, so a null or empty source leaves this list empty.
    Clear();
    if (a_sorgente && a_sorgente->Count() > 0) {
        AllocaElencoSeNecessario();
        for (const auto& item : *a_sorgente->FItems)
            if (item) FItems->push_back(item->DeepClone());
    }
    // Must stay last: Clear raises the flag when it drops old items, and a fresh copy has to start
    // as unchanged.
    FElencoModificato = false;
}

void TPrenotazione_NoShow_List::Clear() {
    // Clearing an empty list is not a change, so the flag keeps its value.
    if (!FItems || FItems->empty()) return;
    FItems->clear();
    FElencoModificato = true;
}

int TPrenotazione_NoShow_List::Count() const { return FItems ? int(FItems->size()) : 0; }

int32_t TPrenotazione_NoShow_List::GetIdMax() const {
    // Starting at 0 makes the first Id given by Add 1, and Ids below zero never win.
    int32_t m = 0;
    if (FItems)
        for (const auto& item : *FItems)
            if (item) m = std::max(m, item->Id);
    return m;
}

// Returns the first match in list order; Add does not refuse an Id that is already taken.
TPrenotazione_NoShow_Item* TPrenotazione_NoShow_List::Find_byId(int32_t a_posOrd) const {
    if (FItems)
        for (const auto& item : *FItems)
            if (item && item->Id == a_posOrd) return item.get();
    return nullptr;
}

QList<TPrenotazione_NoShow_Item*> TPrenotazione_NoShow_List::Find_byDate(TDateTime ADate) const {
    QList<TPrenotazione_NoShow_Item*> out;
    const int64_t d = TPrenotazione_NoShow_Giorno(ADate);
    // Matches the starting day only: a record from 4 to 6 July is found for the 4th, not for the
    // 5th. Use Find_CellaId_Date for a day inside the period.
    if (FItems)
        for (const auto& item : *FItems)
            if (item && TPrenotazione_NoShow_Giorno(item->DataDa) == d) out.append(item.get());
    return out;
}

bool TPrenotazione_NoShow_List::Exists_CellaId_Date(const QString& a_cellaId, TDateTime a_date) const {
    return Find_CellaId_Date(a_cellaId, a_date) != nullptr;
}

TPrenotazione_NoShow_Item* TPrenotazione_NoShow_List::Find_CellaId_Date(const QString& a_cellaId,
                                                                        TDateTime a_date) const {
    if (FItems)
        for (const auto& item : *FItems)
            if (item && item->CellaId == a_cellaId && item->ContieneData(a_date)) return item.get();
    return nullptr;
}

void TPrenotazione_NoShow_List::Delete(int32_t a_id) {
    if (!FItems) return;
    const TPrenotazione_NoShow_Item* target = Find_byId(a_id);
    if (!target) return;
    // The target comes from this same vector, so the search cannot reach the end and erase gets a
    // valid position. Erasing destroys the item, so pointers to it taken earlier must not be used
    // again.
    auto it = std::find_if(FItems->begin(), FItems->end(), [target](const auto& p) { return p.get() == target; });
    FItems->erase(it);
}

void TPrenotazione_NoShow_List::Add(std::unique_ptr<TPrenotazione_NoShow_Item> a_pp) {
    if (!a_pp) return;
    AllocaElencoSeNecessario();
    // The number is taken before the item enters the list: with Ids 1, 2 and 5 the new one gets 6.
    // An Id of 1 or more is kept as given.
    if (a_pp->Id < 1) a_pp->Id = GetIdMax() + 1;
    if (a_pp->DateTimeCreated == 0) a_pp->DateTimeCreated = TClock::Now();
    FItems->push_back(std::move(a_pp));
    FElencoModificato = true;
}

QStringList TPrenotazione_NoShow_List::ToSpotIdArray() const {
    QStringList out;
    if (FItems)
        for (const auto& item : *FItems)
            if (item && !out.contains(item->CellaId)) out.append(item->CellaId);
    return out;
}

QList<TPrenotazione_NoShow_Item*> TPrenotazione_NoShow_List::ToArray(
    TPrenotazione_NoShow_List_OrderBy_Enum a_orderBy) const {
    QList<TPrenotazione_NoShow_Item*> out;
    if (!FItems) return out;
    for (const auto& item : *FItems)
        if (item) out.append(item.get());
    using O = TPrenotazione_NoShow_List_OrderBy_Enum;
    auto byDay = [](const TPrenotazione_NoShow_Item* a, const TPrenotazione_NoShow_Item* b) {
        return DateTimeCore::CompareDateTime(a->DataDa, b->DataDa);
    };
    if (a_orderBy == O::ppeobPosizioneOrdinale) {
        // The sort moves only the pointers in out, so the stored order does not change. Being
        // stable, it keeps records with equal keys in list order.
        std::stable_sort(out.begin(), out.end(), [&](const auto* a, const auto* b) {
            if (a->Id != b->Id) return a->Id < b->Id;
            return byDay(a, b) < 0;
        });
    } else if (a_orderBy == O::ppeobDataOra) {
        std::stable_sort(out.begin(), out.end(), [&](const auto* a, const auto* b) {
            if (const int c = byDay(a, b)) return c < 0;
            return a->Id < b->Id;
        });
    }
    return out;
}

