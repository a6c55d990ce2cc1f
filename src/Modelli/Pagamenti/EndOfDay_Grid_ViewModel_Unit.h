#pragma once
// The rows of the end of day: one per booking that ends on the observed day and is still open
// (not ended, not cancelled), with what it bought, paid and had refunded and its spots of that
// day; the owned list of rows; the factory that selects and fills them; and the texts the grid
// shows for them (cells, headers, counter, placeholder, the selected guest's page). Rows are
// built on the main thread from a reading and used there only.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;

class TEndOfDay_Grid_RowViewModel {
public:
    // The id comes from a process-wide counter: 1 for the first row of the run, never reused.
    TEndOfDay_Grid_RowViewModel();
    TEndOfDay_Grid_RowViewModel(const TEndOfDay_Grid_RowViewModel&) = delete;
    TEndOfDay_Grid_RowViewModel& operator=(const TEndOfDay_Grid_RowViewModel&) = delete;

    const int32_t FViewModelId;
    QString BookingId;
    QString BookingCode;
    bool IsDeleted = false;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    QString GuestName;
    QString GuestTel;
    QString GuestEmail;
    QString GuestDomicile;
    bool IsSettled = false;
    Currency TotalPurchases;
    Currency TotalPaid;
    Currency TotalRefunds;
    Currency AmountDue;
    TDateTime FirstBusyDay = 0;
    TDateTime LastBusyDay = 0;
    int32_t DaysSum = 0;
    QString ModalitaDiPagamento;
    bool CurrentSpotValid = false;
    int32_t CurrentSpotsCount = 0;
    QString CurrentSpotsText;
};

class TEndOfDay_Grid_RowsViewModel {
public:
    // Takes the row over; null is ignored.
    void Add(std::unique_ptr<TEndOfDay_Grid_RowViewModel> ARow);
    TEndOfDay_Grid_RowViewModel* Find_byVMId(int32_t AId) const;
    // Exact, letter case counts; null for no match.
    TEndOfDay_Grid_RowViewModel* Find_byBookingId(const QString& AId) const;
    int Count() const { return int(FList.size()); }
    // In the order added; the list keeps the rows.
    QList<TEndOfDay_Grid_RowViewModel*> ToArray() const;

private:
    std::vector<std::unique_ptr<TEndOfDay_Grid_RowViewModel>> FList;
};

class TEndOfDay_Grid_RowsViewModel_Factory {
public:
    // The bookings that end on the day (0: today; a booking without an end ends on its first
    // day) and are neither ended nor cancelled, in list order. Null without a list.
    std::unique_ptr<TEndOfDay_Grid_RowsViewModel> CreateFromBookingList(const TElencoDi_Prenotazione* AList,
                                                                        TDateTime ADay) const;
    // Every field of the row from the booking, its spots those of the day without no-shows.
    void UpdateRowVM_fromBooking(const TPrenotazione& ABooking, TEndOfDay_Grid_RowViewModel& ARow, TDateTime ADay) const;
    // The selection rule alone.
    [[nodiscard]] static bool Prende(const TPrenotazione* ABooking, TDateTime ADay);
};

// Why the grid is empty.
enum class TEndOfDay_EmptyReason : uint8_t { eor_NoBookings = 1, eor_SearchFoundNothing = 2 };

// The grid's columns in order.
enum class TEndOfDay_Grid_Column : int32_t {
    IsChecked = 0,
    GuestName,
    BookingCode,
    IsSettled,
    TotalPurchases,
    TotalPaid,
    TotalRefunds,
    AmountDue,
    BookingState,
    FirstBusyDay,
    LastBusyDay,
    DaysSum,
    CurrentSpotsCount,
    CurrentSpotsName,
};

struct TEndOfDay_Grid_Testi {
    TEndOfDay_Grid_Testi() = delete;
    static constexpr int32_t kColumnCount = 14;
    static QString Header(int32_t AColumn);
    // The fixed width of a column; 0 leaves the grid's default.
    static int32_t Width(int32_t AColumn);
    // The cell as the grid writes it; the check columns read "True" or "False".
    static QString CellText(const TEndOfDay_Grid_RowViewModel& ARow, int32_t AColumn, bool AChecked);
    // "", "1 selezionato", "%d selezionati", then " (Tutti)" when every row is checked.
    static QString Counter(int32_t AChecked, int32_t ARows);
    // The placeholder: a zero day is the reading under way; otherwise why nothing is listed.
    static QString PlaceholderTitle(TDateTime ADay);
    static QString PlaceholderSubTitle(TDateTime ADay, TEndOfDay_EmptyReason AReason);
    static constexpr int32_t kPlaceholderIconId = 78;
    // The page of the selected guest; the name enters as plain text. Null: the empty page.
    static QString GuestPanelHtml(const TEndOfDay_Grid_RowViewModel* ARow);
    static QString EmptyHtml();
    // The view's title for the picked day against today.
    static QString Title(TDateTime ADay, TDateTime AToday);
    static TDateTime Yesterday(TDateTime AToday) { return DateTimeCore::DateOf(AToday - 1.0); }
};
