/*
 * Turns a booking's packages and rented resource rows into records per spot and day, and turns
 * such records back into rows. One factory walks the booking's positions day by day and merges
 * chairs and deck chairs into a single record per spot and day, or splits one spot's quantities on
 * one day between package and additional rows. The other factory emits one event per row and day,
 * and UpdateBookings goes the opposite way, widening or adding rows in bookings found by id. The
 * routines that read a booking cut dates to whole days first and skip days on which the booking
 * does not hold the spot.
 */
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace {

TDateTime TBookingEvents_Resources_Giorno(TDateTime a_value) { return DateTimeCore::DateOf(a_value); }

// A date whose day part is 0 counts as not set, so a bare time of day such as 0.5 also gives way
// to the fallback. The result is cut to a whole day whichever value wins.
TDateTime DayOr(TDateTime a_value, TDateTime a_fallback) { return TBookingEvents_Resources_Giorno(TBookingEvents_Resources_Giorno(a_value) != 0 ? a_value : a_fallback); }

// The booking holds that spot on the day, no-show days counting as free.
bool Occupa(const TPrenotazione& a_b, const QString& a_cellaId, TDateTime a_day) {
    // The call needs both flags as outputs, but only its return value decides here.
    bool mattina = false, pomeriggio = false;
    return a_b.DeterminaStatoSingoloGiorno(true, a_cellaId, a_day, true, mattina, pomeriggio);
}

// Both ends are inclusive and compared as whole days: a row from the 10th at 14:00 to the 12th at
// 09:00 covers the 10th, 11th and 12th. a_day must already be without a time of day, or the last
// day would be missed.
bool RowCoversDay(const TPrenotazione& a_b, const TPrenotazione_Risorsa& a_r, TDateTime a_day) {
    TDateTime da = 0, a = 0;
    a_r.RisolviDate(&a_b, da, a);
    return TBookingEvents_Resources_Giorno(da) <= a_day && a_day <= TBookingEvents_Resources_Giorno(a);
}

// A new id is entered through AddResourceIdOrdered before the quantity is added, not left to the
// index operator. Further rows of the same id add up: an id standing at 2 goes to 5 with a row of
// 3.
void AddTo(TDict_ResourceId_Count& a_dict, const QString& a_id, int32_t a_qta) {
    if (!a_dict.contains(a_id)) a_dict.AddResourceIdOrdered(a_id);
    a_dict[a_id] += a_qta;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Items and lists

std::unique_ptr<TBookingEvent_Booking_Resource_Date> TBookingEvent_Booking_Resource_Date::DeepClone() const {
    return std::make_unique<TBookingEvent_Booking_Resource_Date>(*this);
}

// A null source leaves this item as it was.
void TBookingEvent_Booking_Resource_Date::DeepCopyFrom(const TBookingEvent_Booking_Resource_Date* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

// Null is never equal. The fields are listed by hand, so a new field must be added here too, while
// DeepClone and DeepCopyFrom pick it up through the implicit copy.
bool TBookingEvent_Booking_Resource_Date::IsEqualTo(const TBookingEvent_Booking_Resource_Date* AOther) const {
    return AOther && BookingId == AOther->BookingId && SlotId == AOther->SlotId && Date == AOther->Date &&
           Chairs == AOther->Chairs && DeckChairs == AOther->DeckChairs && ResourceA == AOther->ResourceA &&
           ResourceB == AOther->ResourceB && ResourceC == AOther->ResourceC;
}

// Goes through the conversion of the slot events, so that stamps of both kinds of event are equal
// for the same day.
int64_t TBookingEvent_Booking_Resource_Date::DateLocal_to_Int64(TDateTime ADateLocal) {
    return TBookingEvent_Booking_Slot_Dates::DateLocal_to_Int64(ADateLocal);
}

TDateTime TBookingEvent_Booking_Resource_Date::GetDateStart_AsDateTimeLocal() const {
    return TBookingEvent_Booking_Slot_Dates::Int64_to_DateTimeLocal(Date);
}

TDateTime TBookingEvent_Booking_Resource_Date::GetDateStart_AsDateTimeUTC() const {
    return TBookingEvent_Booking_Slot_Dates::Int64_to_DateTimeUTC(Date);
}

TBookingEvents_Resources_List::TBookingEvents_Resources_List() = default;
TBookingEvents_Resources_List::~TBookingEvents_Resources_List() = default;

// Takes ownership and drops null, which lets the loops over FList dereference without a check.
// Duplicates are not looked for: FromModel searches with Find_by_SlotId before it adds.
void TBookingEvents_Resources_List::Add(std::unique_ptr<TBookingEvent_Booking_Resource_Date> AItem) {
    if (AItem) FList.push_back(std::move(AItem));
}

// The stamp must match exactly, so ADate has to be the same local midnight the item was stored
// with; a time of day would find nothing. The item stays owned by the list.
TBookingEvent_Booking_Resource_Date* TBookingEvents_Resources_List::Find_by_SlotId(const QString& ASlotId,
                                                                                  TDateTime ADate) const {
    const int64_t stamp = TBookingEvent_Booking_Resource_Date::DateLocal_to_Int64(ADate);
    for (const auto& i : FList)
        if (i->SlotId == ASlotId && i->Date == stamp) return i.get();
    return nullptr;
}

std::unique_ptr<TBookingEvent_Booking_Resource> TBookingEvent_Booking_Resource::DeepClone() const {
    return std::make_unique<TBookingEvent_Booking_Resource>(*this);
}

void TBookingEvent_Booking_Resource::DeepCopyFrom(const TBookingEvent_Booking_Resource* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

bool TBookingEvent_Booking_Resource::IsEqualTo(const TBookingEvent_Booking_Resource* AOther) const {
    return AOther && ResourceNum == AOther->ResourceNum && BookingId == AOther->BookingId &&
           SlotId == AOther->SlotId &&
           PostoNellaPrenotazione_NumeroProgressivo == AOther->PostoNellaPrenotazione_NumeroProgressivo &&
           ResourceId == AOther->ResourceId && Date == AOther->Date;
}

int64_t TBookingEvent_Booking_Resource::DateLocal_to_Int64(TDateTime ADateLocal) {
    return TBookingEvent_Booking_Slot_Dates::DateLocal_to_Int64(ADateLocal);
}

TDateTime TBookingEvent_Booking_Resource::GetDateStart_AsDateTimeLocal() const {
    return TBookingEvent_Booking_Slot_Dates::Int64_to_DateTimeLocal(Date);
}

TDateTime TBookingEvent_Booking_Resource::GetDateStart_AsDateTimeUTC() const {
    return TBookingEvent_Booking_Slot_Dates::Int64_to_DateTimeUTC(Date);
}

TBookingEvent_Booking_Resource_List::TBookingEvent_Booking_Resource_List() = default;
TBookingEvent_Booking_Resource_List::~TBookingEvent_Booking_Resource_List() = default;

void TBookingEvent_Booking_Resource_List::Add(std::unique_ptr<TBookingEvent_Booking_Resource> AItem) {
    if (AItem) FList.push_back(std::move(AItem));
}

// Several items can match, since each resource row of a spot has its own event for the day. ADate
// must be a local midnight here as well, because stamps are compared for equality.
QList<TBookingEvent_Booking_Resource*> TBookingEvent_Booking_Resource_List::Select_by_SlotId_Date(
    const QString& ASlotId, TDateTime ADate) const {
    const int64_t stamp = TBookingEvent_Booking_Resource::DateLocal_to_Int64(ADate);
    QList<TBookingEvent_Booking_Resource*> out;
    for (const auto& i : FList)
        if (i->SlotId == ASlotId && i->Date == stamp) out.append(i.get());
    return out;
}

// Both dictionaries exist from the start, so the accessors can be used without a null check even
// when nothing was counted.
TContaRisorseDataPostoResult::TContaRisorseDataPostoResult()
    : FRisorseNelPacchetto(std::make_unique<TDict_ResourceId_Count>()),
      FRisorseAddizionali(std::make_unique<TDict_ResourceId_Count>()) {}

// Defined here, where TDict_ResourceId_Count is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TContaRisorseDataPostoResult::~TContaRisorseDataPostoResult() = default;

std::unique_ptr<TDict_ResourceId_Count> TContaRisorseDataPostoResult::GetSum() const {
    auto sum = std::make_unique<TDict_ResourceId_Count>();
    sum->AddDict(FRisorseNelPacchetto.get());
    sum->AddDict(FRisorseAddizionali.get());
    return sum;
}

// -------------------------------------------------------------------------------------------------
// Factories

std::unique_ptr<TBookingEvents_Resources_List> TBookingEvents_Resources_List_Factory::FromModel(
    const TPrenotazione* ABooking, int64_t ABookingId_AsInt, const TPacchetto_ElementiCount_List* APacketsResources) {
    if (!ABooking) return nullptr;
    const TPrenotazione& b = *ABooking;
    // Keeps the fallback counts alive until the end of the function, as APacketsResources is only
    // a plain pointer into them.
    std::unique_ptr<TPacchetto_ElementiCount_List> own;
    if (!APacketsResources) {
        own = TPacchetto_ElementiCount_List_Factory::CreateFromRAM();
        APacketsResources = own.get();
    }
    auto list = std::make_unique<TBookingEvents_Resources_List>();
    // Keeps one item per spot and day. When the package gives 2 chairs and 1 deck chair and the
    // spot has one chair row, the second call finds the first item and leaves it at 3 and 1.
    const auto add = [&](const QString& a_slot, TDateTime a_day, int32_t a_chairs, int32_t a_deckChairs) {
        if (TBookingEvent_Booking_Resource_Date* item = list->Find_by_SlotId(a_slot, a_day)) {
            item->Chairs += a_chairs;
            item->DeckChairs += a_deckChairs;
            return;
        }
        auto item = std::make_unique<TBookingEvent_Booking_Resource_Date>();
        item->BookingId = ABookingId_AsInt;
        item->SlotId = a_slot;
        item->SetDateStart_AsDateTimeLocal(a_day);
        item->Chairs = a_chairs;
        item->DeckChairs = a_deckChairs;
        list->Add(std::move(item));
    };
    const QString chairId = BookingEvent_ChairResourceId();
    const QString deckChairId = BookingEvent_DeckChairResourceId();
    // The days tried are those of the whole booking. The positions' own dates are not read here;
    // which days count for a spot is left to Occupa.
    const TDateTime first = TBookingEvents_Resources_Giorno(b.DataOraDa());
    const TDateTime last = TBookingEvents_Resources_Giorno(b.DataOraA());
    for (const TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) {
        if (!p || p->IsEliminato_o_Concluso_Controlla()) continue;
        const QString pacchettoId = b.ResolveSpotPacketId(p);
        for (TDateTime d = first; d <= last; d += 1) {
            if (!Occupa(b, p->CellaId, d)) continue;
            int32_t sedie = 0, sdraio = 0;
            // A package that is unknown or has neither chairs nor deck chairs adds no item, so a
            // day with nothing to count stays out of the list.
            if (!pacchettoId.isEmpty() && APacketsResources && APacketsResources->Find(pacchettoId, sedie, sdraio) &&
                (sedie > 0 || sdraio > 0))
                add(p->CellaId, d, sedie, sdraio);
            int32_t chairs = 0, deckChairs = 0;
            // Each matching row counts as one whatever its QtaTotale, unlike
            // ContaRisorseDataPosto, which adds the quantity.
            for (const auto& r : b.Risorse_DaLeggere().ReadOnlyList()) {
                if (!r || r->IsDeleted() || r->CellaId != p->CellaId || !RowCoversDay(b, *r, d)) continue;
                if (r->RisorsaId == chairId) ++chairs;
                if (r->RisorsaId == deckChairId) ++deckChairs;
            }
            if (chairs > 0 || deckChairs > 0) add(p->CellaId, d, chairs, deckChairs);
        }
    }
    return list;
}

std::unique_ptr<TContaRisorseDataPostoResult> TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(
    const TPrenotazione* ABooking, const QString& ASpotId, TDateTime AObservedDate,
    const TPacchetto_Risorsa_Count_List* APacketsResourcesCount) {
    if (!ABooking || ASpotId.isEmpty()) return nullptr;
    const TPrenotazione& b = *ABooking;
    auto result = std::make_unique<TContaRisorseDataPostoResult>();
    const TDateTime day = TBookingEvents_Resources_Giorno(AObservedDate);
    for (const TPosizioneSullaSpiaggia* p : b.PosizioniSullaSpiaggia()->ToArray()) {
        // The test is IsDeleted, not the IsEliminato_o_Concluso_Controlla of FromModel, so do not
        // assume that both look at the same positions.
        if (!p || p->CellaId != ASpotId || p->IsDeleted()) continue;
        // The position's own dates come first and the booking's fill in for those not set; both
        // end days are included.
        if (day < DayOr(p->DataDa, b.DataOraDa()) || day > DayOr(p->DataA, b.DataOraA())) continue;
        if (!Occupa(b, ASpotId, day)) continue;
        const QString pacchettoId = b.ResolveSpotPacketId(p);
        // Without a count list the package part simply stays empty; there is no fallback to the
        // loaded packages as in FromModel.
        if (!pacchettoId.isEmpty() && APacketsResourcesCount)
            if (const TPacchetto_Risorsa_Count* c = APacketsResourcesCount->Find_byPacketId(pacchettoId))
                c->AddToDict(result->RisorseNelPacchetto());
        // Rows with a quantity of 0 or less are ignored, and the others add their full quantity
        // under their resource id.
        for (const auto& r : b.Risorse_DaLeggere().ReadOnlyList())
            if (r && !r->IsDeleted() && r->CellaId == ASpotId && r->QtaTotale > 0 && RowCoversDay(b, *r, day))
                AddTo(*result->RisorseAddizionali(), r->RisorsaId, r->QtaTotale);
    }
    return result;
}

std::unique_ptr<TBookingEvent_Booking_Resource_List> TBookingEvent_Booking_Resource_List_Factory::FromModel(
    const TPrenotazione* ABooking, int64_t ABookingId_asServerSideId) {
    if (!ABooking || ABookingId_asServerSideId <= 0) return nullptr;
    const TPrenotazione& b = *ABooking;
    auto list = std::make_unique<TBookingEvent_Booking_Resource_List>();
    for (const auto& r : b.Risorse_DaLeggere().ReadOnlyList()) {
        if (!r || r->IsDeleted()) continue;
        QString spot = r->CellaId;
        TDateTime first = TBookingEvents_Resources_Giorno(r->DataDa());
        TDateTime last = TBookingEvents_Resources_Giorno(r->DataA());
        // Spot and dates are taken from the row first, then from its position, then from the
        // booking. The position is looked up only if the row lacks one of them and has a positive
        // number.
        if ((spot.isEmpty() || first == 0 || last == 0) && r->PostoNellaPrenotazione_NumeroProgressivo > 0) {
            const TPosizioneSullaSpiaggia* p =
                b.PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(r->PostoNellaPrenotazione_NumeroProgressivo);
            // A row that needed its position is dropped when that position is missing or ended,
            // even if only a date was lacking.
            if (!p || p->IsEliminato_o_Concluso_Controlla()) continue;
            // The position's spot replaces the row's, also when the row had one and lacked just a
            // date.
            spot = p->CellaId;
            if (first == 0) first = TBookingEvents_Resources_Giorno(p->DataDa);
            if (last == 0) last = TBookingEvents_Resources_Giorno(p->DataA);
        }
        // Last fallback. A row without dates, on a position that starts on day 5 with no end, in a
        // booking from day 3 to 9, runs from 5 to 9.
        if (first == 0) first = TBookingEvents_Resources_Giorno(b.DataOraDa());
        if (last == 0) last = TBookingEvents_Resources_Giorno(b.DataOraA());
        for (TDateTime d = first; d <= last; d += 1) {
            if (!Occupa(b, spot, d)) continue;
            auto e = std::make_unique<TBookingEvent_Booking_Resource>();
            // The same number is repeated on every day of the row: it is the key by which
            // UpdateBookings joins the days again. The quantity is not carried in the event.
            e->ResourceNum = r->PosizioneOrdinale;
            e->BookingId = ABookingId_asServerSideId;
            e->SlotId = spot;
            e->PostoNellaPrenotazione_NumeroProgressivo = r->PostoNellaPrenotazione_NumeroProgressivo;
            e->ResourceId = r->RisorsaId;
            e->SetDateStart_AsDateTimeLocal(d);
            list->Add(std::move(e));
        }
    }
    return list;
}

void TBookingEvent_Booking_Resource_List_Factory::UpdateBookings(
    const TBookingEvent_Booking_Resource_List* AResourceEvents, TElencoDi_Prenotazione* ABookings) {
    if (!AResourceEvents || !ABookings) return;
    // Remembers bookings already found, so that the many events of one booking search the list
    // once. Ids that are not found are not remembered.
    QHash<int64_t, TPrenotazione*> found;
    for (const auto& e : AResourceEvents->List()) {
        TPrenotazione* b = found.value(e->BookingId, nullptr);
        if (!b) {
            b = ABookings->Find(QString::number(e->BookingId));
            if (!b) continue;
            found.insert(e->BookingId, b);
        }
        const TDateTime day = TBookingEvents_Resources_Giorno(e->GetDateStart_AsDateTimeLocal());
        // For a row that already exists only the dates change; its resource, spot and quantity are
        // left alone.
        if (TPrenotazione_Risorsa* r = b->Risorse()->Find_byOrdinalPosition(e->ResourceNum)) {
            TDateTime da = r->DataDa();
            TDateTime a = r->DataA();
            // Widens the range to include the day: a row on the 10th only becomes 10 to 12 with an
            // event on the 12th, which takes in the 11th too. A start of 0 means not set and is
            // kept so.
            if (da != 0 && day < da) da = day;
            if (day > a) a = day;
            r->ImpostaDataDa_DataA(da, a);
            continue;
        }
        // A missing row starts with a single day; later days under the same ResourceNum are meant
        // to reach it through the widening above.
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = e->ResourceNum;
        r->RisorsaId = e->ResourceId;
        r->QtaTotale = 1;
        r->ImpostaDataDa_DataA(day, day);
        r->CellaId = e->SlotId;
        r->PostoNellaPrenotazione_NumeroProgressivo = e->PostoNellaPrenotazione_NumeroProgressivo;
        b->Risorse()->Add_JSONReader(std::move(r));
    }
}
