/*
 * Collects one request on a set of bookings and, beside it, the results recorded while it is
 * carried out. The request is a list of ids plus independent flags for a new state, a new settled
 * value and deletion. Lists of deleted and failed ids are created at their first entry, and until
 * then they count as zero.
 */
#include "Data/EndOfDay_ActionId_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The first spelling wins: once "ab1" is in the list, "AB1" is not added.
void AddOnce(QStringList& a_list, const QString& a_id) {
    if (a_id.isEmpty()) return;
    if (!a_list.contains(a_id, Qt::CaseInsensitive)) a_list.append(a_id);
}
}  // namespace

TBookingActionMessage::TBookingActionMessage() : FInsertedOrUpdateBookings(std::make_unique<TElencoDi_Prenotazione>()) {}
// Defined here because the header only forward-declares the booking list, and std::unique_ptr
// needs the complete type to delete it.
TBookingActionMessage::~TBookingActionMessage() = default;

// Adds to what was asked before and clears nothing. For example, caAction_SetPayed_and_CheckOut
// asks for both the state POTipo_Occupazione_Terminata and the settled value true, while
// caSelectAction leaves the message as it was.
void TBookingActionMessage::ApplyCheckAction(TCheckAction AAction) {
    switch (AAction) {
        case TCheckAction::caAction_SetPayed_and_CheckOut:
            ChangeBookingStateTo(TPOTipo_Enum::POTipo_Occupazione_Terminata);
            ChangeIsSettledValueTo(true);
            break;
        case TCheckAction::caAction_SetPayed:
            ChangeIsSettledValueTo(true);
            break;
        case TCheckAction::caAction_CheckOut:
            ChangeBookingStateTo(TPOTipo_Enum::POTipo_Occupazione_Terminata);
            break;
        case TCheckAction::caAction_SetBookingStateCanceled:
            ChangeBookingStateTo(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
            break;
        case TCheckAction::caAction_DeleteBooking:
            SetDeleteBooking();
            break;
        case TCheckAction::caSelectAction:
            break;
    }
}

void TBookingActionMessage::BookingIDs_Add(const QStringList& ABookingIDs) {
    // Empty ids are skipped because BookingID_Add raises on them, which would leave the batch half
    // added.
    for (const QString& id : ABookingIDs)
        if (!id.isEmpty()) BookingID_Add(id);
}

void TBookingActionMessage::BookingID_Add(const QString& ABookingID) {
    if (ABookingID.isEmpty()) throw Exception(u"Argument is null: BookingID."_s);
    AddOnce(FBookingIDs, ABookingID);
}

void TBookingActionMessage::ChangeBookingStateTo(TPOTipo_Enum ANewState) {
    // Checked before the fields change, so a refused call keeps an earlier request.
    if (ANewState == TPOTipo_Enum::POTipo_NON_SPECIFICATO) throw Exception(u"Argument is null: BookingState."_s);
    FNeedChangeBookingState = true;
    FNewBookingState = ANewState;
}

TPOTipo_Enum TBookingActionMessage::GetNewBookingState() const {
    if (!FNeedChangeBookingState) throw Exception(u"Error Message"_s);
    return FNewBookingState;
}

void TBookingActionMessage::ChangeIsSettledValueTo(bool ANewValue) {
    FNeedChangeIsSettledValue = true;
    FNewIsSettledValue = ANewValue;
}

bool TBookingActionMessage::GetNewIsSettledValue() const {
    // Without this check, a change nobody asked for would read as a request to set the value to
    // false.
    if (!FNeedChangeIsSettledValue) throw Exception(u"Error Message"_s);
    return FNewIsSettledValue;
}

void TBookingActionMessage::Result_AddInsertedOrUpdatedBooking(std::unique_ptr<TPrenotazione> ABooking) {
    // Takes ownership of the booking; null is ignored and not counted.
    if (ABooking) FInsertedOrUpdateBookings->Add(std::move(ABooking));
}

int TBookingActionMessage::Result_GetInsertedOrUpdatedBookingsCount() const { return FInsertedOrUpdateBookings->Count(); }

QList<TPrenotazione*> TBookingActionMessage::Result_GetInsertedOrUpdatedBookings() const {
    return FInsertedOrUpdateBookings->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO);
}

void TBookingActionMessage::BookingID_Deleted(const QString& ABookingID) {
    if (ABookingID.isEmpty()) return;
    if (!FBookingIDs_Deleted) FBookingIDs_Deleted = std::make_unique<QStringList>();
    AddOnce(*FBookingIDs_Deleted, ABookingID);
}

void TBookingActionMessage::BookingID_Error(const QString& ABookingID, const QString& AErrorText) {
    if (ABookingID.isEmpty()) return;
    if (!FBookingIDs_Error) FBookingIDs_Error = std::make_unique<QStringList>();
    // Leaves before both appends: ids and texts are paired by index, so adding just one of them
    // would shift the later pairs.
    if (FBookingIDs_Error->contains(ABookingID, Qt::CaseInsensitive)) return;
    FBookingIDs_Error->append(ABookingID);
    FBookingErrorTexts.append(AErrorText);
}

QString TBookingActionMessage::GetErrorText(const QString& ABookingID) const {
    if (!FBookingIDs_Error) return QString();
    // With ids "a", "b" and texts "t1", "t2", asking for "b" finds index 1 and returns "t2".
    const qsizetype i = FBookingIDs_Error->indexOf(ABookingID);
    return i >= 0 && i < FBookingErrorTexts.size() ? FBookingErrorTexts[i] : QString();
}
