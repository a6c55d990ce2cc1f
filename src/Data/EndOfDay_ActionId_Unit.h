#pragma once
// One batch of end-of-day actions: the bookings to act on, the action asked (state change,
// settled flag, deletion) and, filled by the booking repository controller, what became of each.
#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Base/TPOTipo_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TCheckAction : int32_t {
    caSelectAction = 0,
    caAction_SetPayed_and_CheckOut = 1,
    caAction_SetPayed = 2,
    caAction_CheckOut = 3,
    caAction_SetBookingStateCanceled = 4,
    caAction_DeleteBooking = 5,
};

class TBookingActionMessage {
public:
    TBookingActionMessage();
    ~TBookingActionMessage();
    TBookingActionMessage(const TBookingActionMessage&) = delete;
    TBookingActionMessage& operator=(const TBookingActionMessage&) = delete;

    // Fills the message as the end-of-day screen does for the chosen action.
    void ApplyCheckAction(TCheckAction AAction);

    void BookingIDs_Add(const QStringList& ABookingIDs);
    // "Argument is null: BookingID." for an empty id; ids are kept once, letter case ignored.
    void BookingID_Add(const QString& ABookingID);
    int GetBookingIDsCount() const { return int(FBookingIDs.size()); }
    QStringList GetBookingIDs() const { return FBookingIDs; }

    void ChangeBookingStateTo(TPOTipo_Enum ANewState);
    bool GetNeedChangeBookingState() const { return FNeedChangeBookingState; }
    TPOTipo_Enum GetNewBookingState() const;
    void ChangeIsSettledValueTo(bool ANewValue);
    bool GetNeedChangeIsSettledValue() const { return FNeedChangeIsSettledValue; }
    bool GetNewIsSettledValue() const;
    void SetDeleteBooking() { FNeedDeleteBooking = true; }
    bool GetNeedDeleteBooking() const { return FNeedDeleteBooking; }

    void Result_AddInsertedOrUpdatedBooking(std::unique_ptr<TPrenotazione> ABooking);
    int Result_GetInsertedOrUpdatedBookingsCount() const;
    QList<TPrenotazione*> Result_GetInsertedOrUpdatedBookings() const;
    void BookingID_Deleted(const QString& ABookingID);
    int GetDeletedBookingsCount() const { return FBookingIDs_Deleted ? int(FBookingIDs_Deleted->size()) : 0; }
    QStringList GetDeletedBookingsIDs() const { return FBookingIDs_Deleted ? *FBookingIDs_Deleted : QStringList(); }
    // The first failure of a booking is kept with its text, for the operator's report.
    void BookingID_Error(const QString& ABookingID, const QString& AErrorText);
    // The text recorded with that failed id (exact id); empty when none.
    QString GetErrorText(const QString& ABookingID) const;
    int GetErrorBookingsCount() const { return FBookingIDs_Error ? int(FBookingIDs_Error->size()) : 0; }
    QStringList GetErrorBookingsIDs() const { return FBookingIDs_Error ? *FBookingIDs_Error : QStringList(); }

private:
    QStringList FBookingIDs;
    std::unique_ptr<QStringList> FBookingIDs_Error;
    QStringList FBookingErrorTexts;  // beside FBookingIDs_Error
    std::unique_ptr<QStringList> FBookingIDs_Deleted;
    std::unique_ptr<TElencoDi_Prenotazione> FInsertedOrUpdateBookings;
    bool FNeedChangeBookingState = false;
    TPOTipo_Enum FNewBookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    bool FNeedChangeIsSettledValue = false;
    bool FNewIsSettledValue = false;
    bool FNeedDeleteBooking = false;
};
