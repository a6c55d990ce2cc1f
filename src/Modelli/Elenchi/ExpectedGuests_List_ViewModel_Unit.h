#pragma once
// The guests expected on a day: the bookings that begin on it and are neither cancelled nor
// ended, each with its dates, guest, money totals and copies of the spots to prepare that day,
// with a short text of how many. The counterpart, for the first day of a stay, of the end of
// day's rows. (The beach window's arrivals list has rows of its own: ExpectedGuests_ViewModel.)

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TElencoDi_Prenotazione;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

class TExpectedGuests_List_RowViewModel {
public:
    TExpectedGuests_List_RowViewModel();
    ~TExpectedGuests_List_RowViewModel();
    TExpectedGuests_List_RowViewModel(const TExpectedGuests_List_RowViewModel&) = delete;
    TExpectedGuests_List_RowViewModel& operator=(const TExpectedGuests_List_RowViewModel&) = delete;

    const int32_t FViewModelId;  // a counter of this class: 1 for the first row of the run
    QString BookingId;
    bool IsDeleted = false;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    QString BookingCode;
    TDateTime BookingDateStart = 0;
    TDateTime BookingDateEnd = 0;
    int32_t DaysCount = 0;
    QString GuestName, GuestTel, GuestEmail;
    QString GuestDomicile;
    bool IsSettled = false;
    Currency TotalPurchases, TotalPaid, TotalRefunds, AmountDue;
    TDateTime ObservedDate = 0;
    int32_t SpotsInObservedDate_Count = 0;
    QString SpotsInObservedDate_CountText;
    std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>> SpotsInObservedDate_PSSCopyList;
};

class TExpectedGuests_List_ViewModel {
public:
    // Takes the row over; null is ignored.
    void Add(std::unique_ptr<TExpectedGuests_List_RowViewModel> ARow);
    TExpectedGuests_List_RowViewModel* Find_byBookingId(const QString& AId) const;
    int Count() const { return int(FList.size()); }
    const std::vector<std::unique_ptr<TExpectedGuests_List_RowViewModel>>& List() const { return FList; }

private:
    std::vector<std::unique_ptr<TExpectedGuests_List_RowViewModel>> FList;
};

class TExpectedGuests_List_ViewModel_Factory {
public:
    // Today is the day the factory is made, whatever the clock says later.
    TExpectedGuests_List_ViewModel_Factory();
    // The bookings beginning on the day (0: today), neither cancelled nor ended, in list order;
    // null without a list.
    std::unique_ptr<TExpectedGuests_List_ViewModel> CreateFromBookingList(const TElencoDi_Prenotazione* AList,
                                                                          TDateTime ADay) const;
    void UpdateRowVM_fromBooking(const TPrenotazione& ABooking, TExpectedGuests_List_RowViewModel& ARow, TDateTime ADay) const;
    // "Nessun posto da preparare oggi", "1 posto da preparare il 10/07/2024", "%d posti ...".
    QString SpotsText(int32_t ACount, TDateTime ADay) const;
    TDateTime Today() const { return FToday_DateOf; }

private:
    TDateTime FToday_DateOf;
};
