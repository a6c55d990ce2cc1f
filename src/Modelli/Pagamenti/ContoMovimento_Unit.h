#pragma once
// The account of one booking as rows that stand on their own: a purchase (debit) or a payment
// (credit) with its date, text and amount, and the booking's code and guest beside it, so that a
// row can be printed or exported alone. The list owns its rows and hands them out as arrays
// (valid while the list lives), in list order or newest first, optionally within a period.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TOperationKindEnum : int32_t {
    ok_NotSpecified = 0,
    ok_Acquisto = 1,
    ok_Pagamento = 2,
};

enum class TContoMovimentoOrderBy : int32_t {
    plob_NotSorted = 0,
    plob_Date = 1,
};

enum class TFilterPeriodKindEnum : int32_t {
    fpk_NotPresent = 0,
    fpk_LastHour = 1,
    fpk_Today = 2,
    fpk_ThisWeek = 3,
    fpk_ThisMonth = 4,
    fpk_LastWeek = 5,
    fpk_LastMonth = 6,
};

struct TContoMovimentoFilter {
    bool FilterPeriod_Exists = false;
    TDateTime FilterPeriod_DateStartLocal = 0;  // 0 or less: no lower bound
    TDateTime FilterPeriod_DateEndLocal = 0;    // 0 or less: no upper bound

    void Clear() { *this = TContoMovimentoFilter(); }
    bool IsEmpty() const { return !FilterPeriod_Exists; }
};

class TContoMovimento {
public:
    // Both bounds inclusive, on full date-times.
    [[nodiscard]] bool CheckFilter(const TContoMovimentoFilter& a_filter) const;

    TOperationKindEnum RowKind = TOperationKindEnum::ok_NotSpecified;
    TDateTime DateTimeRegistrazione = 0;
    QString CustomerId;
    QString BookingId;
    QString CustomerName;
    TDateTime OperationDateTime = 0;  // local; the sort and filter key
    QString Causale;
    Currency ValoreAcquisti;   // debit; 0 on a payment row
    Currency ValorePagamenti;  // credit, with its sign; 0 on a purchase row
    QString BookingPaymentId;
    int32_t BookingPaymentNum = 0;
    int32_t BookingPaymentInvoiceNum = 0;
    QString BookingCode;
    QString BookingGuestName;
    QString BookingGuestTel;
    QString BookingGuestEMail;
};

class TContoMovimentoList {
public:
    TContoMovimentoList();
    ~TContoMovimentoList();
    TContoMovimentoList(const TContoMovimentoList&) = delete;
    TContoMovimentoList& operator=(const TContoMovimentoList&) = delete;

    int Count() const { return int(FList.size()); }
    // Takes the row (nothing for null, answering -1); its index.
    int Add(std::unique_ptr<TContoMovimento> a_movimento);
    QList<TContoMovimento*> ToArray(TContoMovimentoOrderBy a_order) const;
    // The rows that pass the filter, newest first.
    QList<TContoMovimento*> ToFilteredArray(const TContoMovimentoFilter& a_filter) const;
    // Newest first for plob_Date (times equal to the millisecond compare equal); else unchanged.
    static void SortArray(QList<TContoMovimento*>& a_array, TContoMovimentoOrderBy a_order);

private:
    std::vector<std::unique_ptr<TContoMovimento>> FList;
};

struct TFilterPeriodKind_Helper {
    TFilterPeriodKind_Helper() = delete;
    // The period of a kind, from the clock's local time; an open end stays 0. False (both 0) for
    // no period and for the last week and month, which give none. "Error Message" beyond them.
    [[nodiscard]] static bool FilterPeriod_Kind_to_Dates(TFilterPeriodKindEnum a_kind, TDateTime& a_start,
                                                         TDateTime& a_end);
};

struct TPayments_Factory_Booking {
    TPayments_Factory_Booking() = delete;
    // One payment row per payment of the booking, in the order of its list; never null.
    static std::unique_ptr<TContoMovimentoList> FromBooking(const TPrenotazione* a_booking);
};
