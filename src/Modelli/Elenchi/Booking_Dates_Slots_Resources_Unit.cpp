/*
 * Turns one booking into a list of days, each with the spots held that day. The factory walks the
 * observed days one at a time, asks for the booking's spots on each, limits every spot's stay to
 * the booking's busy days and passes the result to Add. Add files it under its day, making the day
 * when it is new, and keeps the earliest day, the latest day and the total up to date.
 * ToShortSlotCodes and ToResources read those fields together with the day list, so entries have
 * to come in through Add for the two to agree.
 */
#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>
#include <cstdlib>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Modelli/Elenchi/TestiGiornoNDiM_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"

using namespace Qt::StringLiterals;

namespace Booking_Dates_Slots_Resources_Unit_detail {
// The date is cut to a whole day number, so two moments of one day compare equal as integers and a
// difference is a count of days.
int64_t Day(TDateTime a_value) { return int64_t(DateTimeCore::DateOf(a_value)); }
// Whole days from one date to the other, without sign.
int32_t DaysBetween(TDateTime a_a, TDateTime a_b) { return int32_t(std::llabs(Day(a_a) - Day(a_b))); }

}  // namespace Booking_Dates_Slots_Resources_Unit_detail

namespace BDSR_detail = Booking_Dates_Slots_Resources_Unit_detail;

TBooking_Dates_Slots_Resources::TBooking_Dates_Slots_Resources() = default;
TBooking_Dates_Slots_Resources::~TBooking_Dates_Slots_Resources() = default;

// A linear search that compares whole days, so the time of day in ADate or in a stored entry plays
// no part. The pointer stays owned by FDates and remains valid when more days are added, because
// the vector holds the entries through unique_ptr.
TBooking_Date_Slots_Resources* TBooking_Dates_Slots_Resources::FindDate(TDateTime ADate) const {
    const int64_t day = BDSR_detail::Day(ADate);
    for (const auto& d : FDates)
        if (BDSR_detail::Day(d->Date()) == day) return d.get();
    return nullptr;
}

void TBooking_Dates_Slots_Resources::Add(TDateTime ADate, const TPrenotazione* ABooking,
                                         const TPosizioneSullaSpiaggia* ABookingSlot, TDateTime ASlotDateStart,
                                         TDateTime ASlotDateEnd, const QString& ASlotDaysDisplayText,
                                         const QString& ASlotDaysShortDisplayText, int32_t ASlotDays_NOfM_N,
                                         int32_t ASlotDays_NOfM_M, TBooking_Slot_DayKind AObservedDayKind,
                                         QStringList AResourceIds, const QString& AResourcesDisplayText) {
    // Counts spot entries rather than days: two spots held for three days give 6.
    ++FTotalsCount;
    // A stored 0 means no date yet, so the first call sets both ends.
    if (FDateMin == 0 || FDateMin > ADate) FDateMin = ADate;
    if (FDateMax == 0 || FDateMax < ADate) FDateMax = ADate;
    TBooking_Date_Slots_Resources* entry = FindDate(ADate);
    if (!entry) {
        FDates.push_back(std::make_unique<TBooking_Date_Slots_Resources>(ADate));
        entry = FDates.back().get();
    }
    auto item = std::make_unique<TBooking_Slot_Resources>();
    // Without a spot the item is still added, with its spot fields at their defaults; the booking
    // block below works the same way.
    if (ABookingSlot) {
        item->BookingSlotNum = ABookingSlot->NumeroProgressivo;
        item->BeachId = ABookingSlot->SpiaggiaId;
        item->SlotId = ABookingSlot->CellaId;
        int32_t row = 0;
        TIconeArea_Insieme_Enum kind = 0;
        item->SlotDisplayText = SpotId_ToCodeAtLabel(ABookingSlot->CellaId, row, kind);
        item->SpotPriceListRow = row;
        item->SlotKind = kind;
        TIconeArea_Insieme_Enum shortKind = 0;
        item->SlotShortDisplayText = PosizioneSullaSpiaggia_ToLabel(ABookingSlot, shortKind);
        item->SlotCodeOrNumber = SpotId_ToNumberText(ABookingSlot->CellaId);
        item->SlotKind_DisplayText = TIconeAreaHelper::Insieme_to_TipoDisplayText(kind);
        item->SlotPacketId = ABookingSlot->PacchettoId;
    }
    if (ABooking) {
        // The package set on the spot wins, and the booking's own is the fallback. This has to
        // come before the name lookup below, which uses the id settled here.
        if (item->SlotPacketId.isEmpty()) item->SlotPacketId = ABooking->PacchettoId;
        item->BookingCode = ABooking->Codice;
        item->BookingState = ABooking->Stato();
        item->BookingGuestName = ABooking->OspiteNome;
        item->BookingGuestTel = ABooking->OspiteTelefono();
        item->BookingGuestEMail = ABooking->OspiteEmail();
        // Read without making the booking's customer record: a season's lists would give every
        // booking one it does not have (an empty record reads as no requests).
        if (const TCliente_NellaPrenotazione* c = ABooking->ClienteNellaPO_SeCreato()) item->BookingGuestRequests = c->Richieste;
    }
    // An id that finds no package leaves the name empty; a package without a full name shows its
    // very short one.
    if (const TPacchetto* p = Pacchetti_FindById(item->SlotPacketId))
        item->SlotPacketName = p->Nome().isEmpty() ? p->NomeMoltoCorto() : p->Nome();
    item->SlotDateStart = ASlotDateStart;
    item->SlotDateEnd = ASlotDateEnd;
    // Both ends count, so a stay from day 10 to day 12 is 2 + 1 = 3 days. With either date unset
    // the number stays 0.
    if (ASlotDateStart > 0 && ASlotDateEnd > 0)
        item->SlotDateDays = BDSR_detail::DaysBetween(ASlotDateStart, ASlotDateEnd) + 1;
    item->SlotDateDisplayText = ASlotDaysDisplayText;
    item->SlotDateShortDisplayText = ASlotDaysShortDisplayText;
    item->SlotDays_NOfM_N = ASlotDays_NOfM_N;
    item->SlotDays_NOfM_M = ASlotDays_NOfM_M;
    item->ObservedDayKind = AObservedDayKind;
    // The flag is raised by the first such entry and is not lowered by later ones, so it answers
    // for the whole list.
    if (AObservedDayKind == TBooking_Slot_DayKind::bsdk_FirstDay ||
        AObservedDayKind == TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay)
        FObservedDay_Slots_ContainsFirstDay = true;
    item->SetResourceIds(std::move(AResourceIds));
    item->ResourcesDisplayText = AResourcesDisplayText;
    entry->AddSlot(std::move(item));
}

// The spot ids are kept in a separate list because the hash has no order of its own.
QString TBooking_Dates_Slots_Resources::ToShortSlotCodes() const {
    if (FDates.empty() || FDateMin <= 0) return {};
    QStringList order;  // spot ids by first appearance
    QHash<QString, QString> labels;
    // Goes by calendar day and not by position in FDates, which follows the order of the Add
    // calls; days without an entry are passed over.
    for (int64_t d = BDSR_detail::Day(FDateMin); d <= BDSR_detail::Day(FDateMax); ++d) {
        const TBooking_Date_Slots_Resources* entry = FindDate(TDateTime(d));
        if (!entry) continue;
        for (const auto& slot : entry->ReadOnlyList()) {
            if (!labels.contains(slot->SlotId)) order.append(slot->SlotId);
            // A later day overwrites the label but not the place in the order, so the spot's
            // latest label is the one shown.
            labels.insert(slot->SlotId, slot->SlotShortDisplayText);
        }
    }
    QStringList out;
    for (const QString& id : order)
        if (const QString label = labels.value(id); !label.isEmpty()) out.append(label);
    return out.join(u", "_s);
}

// An empty list, or a day without spots, counts as success with an empty text. False means that
// AText holds a message for the user instead of resources.
bool TBooking_Dates_Slots_Resources::ToResources(QString& AText) const {
    AText.clear();
    if (FDates.empty()) return true;
    // Entries on days 10 and 12 give 2 + 1 = 3 in the message: it counts the span between the
    // ends, including days without an entry.
    if (FDateMin == 0 || FDateMax == 0 || BDSR_detail::Day(FDateMin) != BDSR_detail::Day(FDateMax)) {
        AText = Format(u"Le risorse per più giorni (%d giorni) non possono essere visualizzate qui."_s,
                       {BDSR_detail::DaysBetween(FDateMin, FDateMax) + 1});
        return false;
    }
    // Both ends fall on the same day here, so there is one entry and the front is it.
    const auto& slots = FDates.front()->ReadOnlyList();
    if (slots.empty()) return true;
    if (slots.size() == 1) {
        AText = slots.front()->ResourcesDisplayText;
        return true;
    }
    AText = Format(u"Le risorse per più posti (%d posti) non possono essere visualizzate qui."_s, {int32_t(slots.size())});
    return false;
}

std::unique_ptr<TBooking_Dates_Slots_Resources> TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
    const TPrenotazione* ABooking, TDateTime ABooking_FirstBusyDay, TDateTime ABooking_LastBusyDay,
    TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludePacketResources,
    const QString& AFilter_ResourceId, const QString& AFilter_SpotId) {
    return CreateFromBooking(ABooking, ABooking_FirstBusyDay, ABooking_LastBusyDay, AObservedDateStart, AObservedDateEnd,
                             AIncludePacketResources, AFilter_ResourceId, AFilter_SpotId, TClock::Now());
}

// Without a booking the result is an empty object, not null.
std::unique_ptr<TBooking_Dates_Slots_Resources> TBooking_Dates_Slots_Resources_Factory::CreateFromBooking(
    const TPrenotazione* ABooking, TDateTime ABooking_FirstBusyDay, TDateTime ABooking_LastBusyDay,
    TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludePacketResources,
    const QString& AFilter_ResourceId, const QString& AFilter_SpotId, TDateTime ANow) {
    auto out = std::make_unique<TBooking_Dates_Slots_Resources>();
    if (!ABooking) return out;
    const TDateTime start = DateTimeCore::DateOf(AObservedDateStart);
    const TDateTime end = DateTimeCore::DateOf(AObservedDateEnd);
    const bool singleDay = start > 0 && (end == 0 || end == start);
    const TDateTime firstBusy = DateTimeCore::DateOf(ABooking_FirstBusyDay);
    const TDateTime lastBusy = DateTimeCore::DateOf(ABooking_LastBusyDay);
    // Each day is asked for by itself, so a booking that changes spot during the period shows on
    // each day the spots of that day.
    for (TDateTime d = start; d <= end; d += 1) {
        const QList<TPosizioneSullaSpiaggia*> slots = TPrenotazione_PostiDelPeriodo(*ABooking, QString(), d, d, true, ANow);
        if (slots.isEmpty()) continue;
        // This filter chooses days: once one of the day's spots matches, all the spots of that day
        // go on to the loop below.
        if (!AFilter_SpotId.isEmpty()) {
            bool found = false;
            for (const TPosizioneSullaSpiaggia* s : slots)
                if (s && s->CellaId == AFilter_SpotId) found = true;
            if (!found) continue;
        }
        for (const TPosizioneSullaSpiaggia* slot : slots) {
            if (!slot) continue;
            // A missing date, or one outside the booking's busy days, is replaced by the booking's
            // own limit. With busy days 10 to 14, a spot without dates gets 10 to 14 and m = 5.
            TDateTime s = DateTimeCore::DateOf(slot->DataDa);
            if (s == 0 || s < firstBusy) s = firstBusy;
            TDateTime e = DateTimeCore::DateOf(slot->DataA);
            if (e == 0 || e > lastBusy) e = lastBusy;
            const int32_t m = BDSR_detail::DaysBetween(s, e) + 1;
            QString text, shortText;
            int32_t nOut = 0, mOut = 0;
            TBooking_Slot_DayKind kind = TBooking_Slot_DayKind::bsdk_NotSpecified;
            if (singleDay) {
                const TDateTime o = start;
                // For a stay from 10 to 14, observing day 10 gives the first day, 14 the last and
                // 12 plain presence. A one-day stay has to be caught in the first branch, where
                // both ends are the same day.
                if (s == o) kind = m == 1 ? TBooking_Slot_DayKind::bsdk_FirstDay_and_LastDay : TBooking_Slot_DayKind::bsdk_FirstDay;
                else if (o == e) kind = TBooking_Slot_DayKind::bsdk_LastDay;
                else kind = TBooking_Slot_DayKind::bsdk_Presence;
                // An observed day outside the stay keeps 0 of 0 and empty texts. Inside it, day 12
                // of a stay from 10 to 14 is 2 + 1 = 3 of 5.
                if (s <= o && o <= e) {
                    nOut = BDSR_detail::DaysBetween(s, o) + 1;
                    mOut = m;
                    const TTestiGiornoNDiM& testi = TestiGiornoNDiM(nOut, mOut);
                    text = testi.Intero;
                    shortText = testi.Breve;
                }
            }
            QStringList ids;
            // Asked for the whole observed period and not for d, so over several days the text
            // does not follow the single day.
            const QString resources = TElencoDiRisorseImpiegate::ToQtaRisorsa_SingolaLinea(
                ABooking, slot->CellaId, AObservedDateStart, AObservedDateEnd, true, AIncludePacketResources, true, &ids);
            // The test has to wait until here because the call above fills the ids; it also has to
            // precede Add, which moves them away.
            if (!AFilter_ResourceId.isEmpty() && !ids.contains(AFilter_ResourceId)) continue;
            out->Add(d, ABooking, slot, s, e, text, shortText, nOut, mOut, kind, std::move(ids), resources);
        }
    }
    return out;
}
