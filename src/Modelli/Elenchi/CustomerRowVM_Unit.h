#pragma once
// The guests list's row: one booking seen as its guest, with the booking's dates, state, amount
// still due, contacts and the four guest flags. Every rule the list applies to a row (in
// progress, arriving, leaving, no-show, future, past, days left, the "In corso" text) is a method
// of the row, reckoned against today's date of TClock at each call. A row is a snapshot: only its
// guest-side fields travel back to a booking (TBooking_CustomerRowVM_Converter).
// Rows are made on pool tasks: the view-model counter is atomic.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TCustomer_Flag : uint8_t { cf_NotSpecified, cf_Pin, cf_Bookmark, cf_Flag, cf_Star };
enum class TCustomerListFilter_BookingTemporalState : uint8_t {
    clf_bts_None,
    clf_bts_SullaSpiaggia,
    clf_bts_DaConfermare,
    clf_bts_Futuro,
    clf_bts_Passato,
};
enum class TCustomerListFilter_TuttiSullaSpiaggiaNoShow : uint8_t {
    clf_tsp_None,
    clf_tsp_Tutti,
    clf_tsp_SullaSpiaggia,
    clf_tsp_NoShow,
    clf_tsp_Arrivi,
    clf_tsp_Partenze,
};
enum class TCustomerRowVM_List_OrderBy : uint8_t {
    crvmlob_TemporalState,
    crvmlob_Name,
    crvmlob_DateStart,
    crvmlob_Days,
    crvmlob_InCorso_DisplayText,
    crvmlob_GiorniResidui,
};

class TCustomerRowVM {
public:
    // The next number of the process-wide counter (1 for the first row of the run).
    TCustomerRowVM();

    // Text (already trimmed and lower-cased by the caller) in the lower-cased name, code,
    // telephone, e-mail or dates text.
    bool ContainsSearchText(const QString& Text) const;
    // "No: Annullata", "No: Terminata", "Si: Da confermare", "Si", "No: Futuro", "No: Passato".
    QString GetDisplayText_InCorso_IgnoraNoShow() const;
    // The dates as stored (an afternoon arrival is not yet in progress at 00:00 of its day).
    bool IsInCorso_IgnoraNoShow() const;
    bool IsInCorso_ConsideraNoShow() const;
    bool IsNoShow() const;
    bool IsArrivo() const;    // whatever the state
    bool IsPartenza() const;  // whatever the state
    // Whole days from today to the last day, plus 1; 0 unless in progress or future.
    int32_t GetGiorniResidui() const;
    bool IsTemporalState_Futuro() const;
    bool IsTemporalState_Passato() const;
    bool IsPrenotazioneDaConfermare() const;
    bool IsExcludedState() const;  // cancelled booking or ended occupation

    int32_t FViewModelId;
    bool FIsNoShow_Today = false;
    QString CustomerId;
    QString BookingId;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    QString BookingCode;
    TDateTime BookingDateStart = 0;
    TDateTime BookingDateEnd = 0;
    int32_t BookingDays = 0;
    int32_t TypeOfContractId = 0;
    QString DomiciliatoPresso;
    bool Pagato = false;
    Currency ResiduoDaPagare;
    QString ColumnValue_Name;
    QString ColumnValue_Dates;
    QString ColumnValue_Tel;
    QString ColumnValue_Email;
    bool CustomerFlag_Pin_IsOn = false;
    bool CustomerFlag_Bookmark_IsOn = false;
    bool CustomerFlag_Flag_IsOn = false;
    bool CustomerFlag_Star_IsOn = false;
};

struct TCustomerRowVM_ToArray_Args {
    QString SearchText;
    int32_t MinDays = 0;
    int32_t DepartureDays = 0;
    Currency AmountDue;
    int32_t TypeOfContractId = 0;
    TCustomerListFilter_BookingTemporalState TemporalState = TCustomerListFilter_BookingTemporalState::clf_bts_None;
    TCustomerListFilter_TuttiSullaSpiaggiaNoShow TopFilter = TCustomerListFilter_TuttiSullaSpiaggiaNoShow::clf_tsp_None;
    TCustomer_Flag GuestFlag = TCustomer_Flag::cf_NotSpecified;
    TCustomerRowVM_List_OrderBy OrderBy = TCustomerRowVM_List_OrderBy::crvmlob_TemporalState;
    bool Ascending = true;
};

class TCustomerRowVM_List {
public:
    TCustomerRowVM_List();
    ~TCustomerRowVM_List();
    TCustomerRowVM_List(const TCustomerRowVM_List&) = delete;
    TCustomerRowVM_List& operator=(const TCustomerRowVM_List&) = delete;

    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TCustomerRowVM> a_row);  // null ignored
    TCustomerRowVM* Find(int32_t ViewModelId) const;
    [[nodiscard]] bool Delete(int32_t ViewModelId);
    // Every row in list order.
    QList<TCustomerRowVM*> Rows() const;
    // The rows that pass the filters, sorted (unstable); still owned by the list.
    QList<TCustomerRowVM*> ToArray(const QString& SearchText, int32_t MinDays, int32_t DepartureDays,
                                   Currency AmountDue, int32_t TypeOfContractId,
                                   TCustomerListFilter_BookingTemporalState TemporalState,
                                   TCustomerListFilter_TuttiSullaSpiaggiaNoShow TopFilter, TCustomer_Flag GuestFlag,
                                   TCustomerRowVM_List_OrderBy OrderBy, bool Ascending) const;
    QList<TCustomerRowVM*> ToArray(const TCustomerRowVM_ToArray_Args& a_args) const;

private:
    std::vector<std::unique_ptr<TCustomerRowVM>> FList;
};

struct TBooking_CustomerRowVM_Converter {
    // Fills the row from the booking; the no-show mark is for ObservedDate. Nothing for null.
    static void Booking_in_CustomerRowVM(const TPrenotazione* Booking, TCustomerRowVM* Row, TDateTime ObservedDate);
    // Only the guest-side fields: name, telephone, e-mail, lodging, the four flags, the paid
    // mark, and the booking's flag mask made again from its customer record. Never dates,
    // state, code or amounts. Nothing for null.
    static void CustomerRowVM_in_Booking(const TCustomerRowVM* Row, TPrenotazione* Booking);
};
