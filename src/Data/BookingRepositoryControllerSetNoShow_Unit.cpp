/*
 * Builds the data of a no-show in two steps that share one TSetNoShow_Items.
 * SetNoShow_CreateNoShowItems writes the entries into the booking and returns the matching list;
 * SetNowShow_CreateHistoryEvent then turns that list into a history item whose JSON names the same
 * positions. The first step must therefore come first, and its null result means there is nothing
 * to record. Nothing here saves the booking or attaches the history item: that is left to the
 * caller.
 */
#include "Data/BookingRepositoryControllerSetNoShow_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QUuid>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace {
// 23:59:59.999 of the day.
TDateTime EndOfDay(TDateTime a_day) { return DateOf(a_day) + 86399999.0 / 86400000.0; }
}  // namespace

TSetNoShow_Items::TSetNoShow_Items(const QString& AEventId, const QString& AFilterSpotId, bool AObservedDateIsToday,
                                   TDateTime AObservedDate, TDateTime ADateTimeStart, TDateTime ADateTimeEnd)
    : FEventId(AEventId),
      FFilterSpotId(AFilterSpotId),
      FObservedDate(AObservedDate),
      FObservedDateIsToday(AObservedDateIsToday),
      FDateTimeStart(ADateTimeStart),
      FDateTimeEnd(ADateTimeEnd) {}

void TSetNoShow_Items::Add(int32_t ABookingSlotId, const QString& ASpotId) {
    FItems.push_back(TSetNoShow_Item{ABookingSlotId, ASpotId});
}

QString TBookingRepositorySetNoShowHelper::NewEventId() {
    // Id128 gives the digits in lower case, hence toUpper.
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

std::unique_ptr<TSetNoShow_Items> TBookingRepositorySetNoShowHelper::SetNoShow_CreateNoShowItems(
    TPrenotazione* ABooking, const QString& ASpotId, const QString& ADescrizione, TDateTime AObservedDate) {
    if (!ABooking) return nullptr;
    // The clock is read once, so the test for today, the creation time and the start of the
    // interval agree even if midnight passes during the call.
    const TDateTime now = TClock::Now();
    const TDateTime day = DateOf(AObservedDate);
    const bool isToday = day == DateOf(now);
    // Observed today at 14:30, the no-show runs from 14:30 to 23:59:59.999; for another day it
    // covers that whole day, from 00:00 to 23:59:59.999.
    const TDateTime start = isToday ? now : day;
    const TDateTime end = EndOfDay(isToday ? now : day);
    const QList<TPosizioneSullaSpiaggia*> positions = ABooking->SelectSlots_byDateRange(ASpotId, day, day, true);
    // Returns before NoShowList_CreaSeNecessario, so a spot without positions does not even cause
    // an empty list to be created.
    if (positions.isEmpty()) return nullptr;
    auto items = std::make_unique<TSetNoShow_Items>(NewEventId(), ASpotId, isToday, AObservedDate, start, end);
    // Must come before the loop, which uses NowShowList() without checking it.
    ABooking->NoShowList_CreaSeNecessario();
    for (const TPosizioneSullaSpiaggia* pss : positions) {
        auto entry = std::make_unique<TPrenotazione_NoShow_Item>();
        // All entries of one call carry the same event id, which the returned list keeps too, so
        // they can be recognised as one event.
        entry->EventId = items->EventId();
        entry->PSS_ID = pss->NumeroProgressivo;
        entry->CellaId = pss->CellaId;
        entry->Descrizione = ADescrizione;
        // DataDa and DataA hold the bare day, while DateTimeStart and DateTimeEnd below hold the
        // exact interval.
        entry->DataDa = day;
        entry->DataA = day;
        entry->DateTimeCreated = now;
        entry->DateTimeStart = start;
        entry->DateTimeEnd = end;
        // The entry is moved into the booking's list, so its fields have to be filled before this
        // point.
        ABooking->NowShowList()->Add(std::move(entry));
        items->Add(pss->NumeroProgressivo, pss->CellaId);
    }
    return items;
}

std::unique_ptr<TPrenotazione_Storia_Item> TBookingRepositorySetNoShowHelper::SetNowShow_CreateHistoryEvent(
    const QString& ABookingID, const QString& ASpotId, const QString& ADescrizione, const TSetNoShow_Items* AItems) {
    auto item = std::make_unique<TPrenotazione_Storia_Item>();
    item->DataOra = TClock::Now();
    item->EventoTipo =
        TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ImpostatoNoShowPercheClienteAndatoViaPrima;
    item->Descrizione = ADescrizione;
    // The positions are stored as JSON text, so the history item keeps no pointer to AItems.
    item->DataJSON = TSetNoShow_JSONDataHelper::CreateEventJSONString(ABookingID, ASpotId, ADescrizione, AItems);
    return item;
}

QString TBookingRepositorySetNoShowHelper::GetErrorMessage_BookingNotFound(const QString&, const QString& AErrorText) {
    QString text = u"Si è verificato un errore e non è stato possibile registrare il posto come libero.\n"
                   u"Scheda prenotazione non trovata."_s;
    // The technical part is added only when there is an error text, so the user never sees its
    // heading with nothing below it.
    if (!AErrorText.isEmpty()) text += u"\n\nInformazioni per il supporto tecnico:\n"_s + AErrorText;
    return text;
}

std::unique_ptr<TJSONObject> TSetNoShow_JSONDataHelper::CreateEventJSONObj(const QString&, const QString&,
                                                                           const QString&,
                                                                           const TSetNoShow_Items* AItems) {
    auto jo = std::make_unique<TJSONObject>();
    auto ja = std::make_unique<TJSONArray>();
    // A null AItems is accepted and gives {"spots":[]}, so the key is present in either case.
    if (AItems)
        for (const TSetNoShow_Item& item : AItems->ToArray()) {
            auto spot = std::make_unique<TJSONObject>();
            spot->AddPair(u"bookingSpotNum"_s, item.BookingSlotId).AddPair(u"spotId"_s, item.SpotId);
            ja->Add(std::move(spot));
        }
    // The array is moved into the object, which owns it from here on; it is filled first because
    // ja is empty afterwards.
    jo->AddPair(u"spots"_s, std::move(ja));
    return jo;
}

QString TSetNoShow_JSONDataHelper::CreateEventJSONString(const QString& ABookingID, const QString& ASpotId,
                                                         const QString& ADescrizione, const TSetNoShow_Items* AItems) {
    return CreateEventJSONObj(ABookingID, ASpotId, ADescrizione, AItems)->ToJSON();
}
