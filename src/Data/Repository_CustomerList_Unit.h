#pragma once
// The guests list's repository: every booking of the configured booking repository (embedded
// database or LAN server) as a guest row, one booking read for editing, and a booking or a row's
// edits stored back. Holds no state; each call makes its own controller and arguments, so it may
// be called from a pool task or from the main thread. No operation raises for an expected failure.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TCustomerRowVM;
class TCustomerRowVM_List;
class TPrenotazione;

class IRepository_CustomerList {
public:
    virtual ~IRepository_CustomerList() = default;
    // Every booking as a row, in the selection's order; null when the selection answered no
    // result or no booking list (a failed reading), an empty list when there are no bookings.
    virtual std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime ObservedDate) = 0;
    // Reads the stored booking afresh and writes only the row's guest-side fields into it.
    // "Scheda cliente non trovata." when it cannot be read.
    [[nodiscard]] virtual bool Update_RowVM(const TCustomerRowVM* Row, QString& AMessage) = 0;
    // A copy of the stored booking; null when it cannot be read.
    virtual std::unique_ptr<TPrenotazione> SelecteBooking(const QString& ABookingId) = 0;
    // Stores the booking (the caller keeps it), at most three tries.
    [[nodiscard]] virtual bool UpdateBooking(TPrenotazione* ABooking, QString& AMessage) = 0;
};

struct TRepository_CustomerList_Factory {
    // A new, independent instance per call.
    static std::shared_ptr<IRepository_CustomerList> Create_CustomerList();
};
