#pragma once
// A summary line for every booking of a list as seen from an observed period: code, states,
// busy days, days still to go, where the observed day falls in the stay, spots, guest and money;
// built through a filter and handed out sorted by one of thirteen keys with fixed tie-breaks.
// One thread at a time; the view-model counter is process-wide and atomic.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TRiepilogoTotaliPerCliente_SortBy_Enum : int32_t {
    rtpc_sb_NonOrdinare = 0,
    rtpc_sb_TemporalState = 1,
    rtpc_sb_DateStart = 2,
    rtpc_sb_DateEnd = 3,
    rtpc_sb_GG = 4,
    rtpc_sb_GGResidui = 5,
    rtpc_sb_DayKind = 6,
    rtpc_sb_CodicePosto = 7,
    rtpc_sb_OspiteNome = 8,
    rtpc_sb_Chiuso = 9,
    rtpc_sb_TotaleAcquisti = 10,
    rtpc_sb_TotalePagamenti = 11,
    rtpc_sb_TotaleResiduo = 12,
    rtpc_sb_BookingCode = 13,
};

enum class TRiepilogoTotaliPerCliente_FilterClose_Enum : int32_t {
    rtpc_fc_NessunFiltro = 0,
    rtpc_fc_MostraSoloPagamentoChiuso = 1,
    rtpc_fc_MostraSoloPagamentoAperto = 2,
};

enum class TRiepilogoTotaliPerCliente_ItemKind : int32_t {
    rtpcik_Booking = 0,
    rtpcik_GroupHeader = 1,
};

class TRiepilogoTotaliPerCliente_Filter {
public:
    TRiepilogoTotaliPerCliente_Filter() { Clear(); }
    void Clear();
    [[nodiscard]] bool IsPOVisible(const TPrenotazione* a_po) const;
    // The same at a given moment (local time): a list reads the clock once for all its bookings.
    [[nodiscard]] bool IsPOVisible(const TPrenotazione* a_po, TDateTime a_now) const;
    // Every booking passes (no text, every state, no days, amount, payment or day asked for).
    [[nodiscard]] bool LasciaPassareOgniPrenotazione() const;

    const QString& Text() const { return FText; }
    void SetText(const QString& a_value);
    TDateTime ObservedDate() const { return FObservedDate; }
    void SetObservedDate(TDateTime a_value);
    TDateTime ObservedDateStart() const { return FObservedDateStart; }
    void SetObservedDateStart(TDateTime a_value) { FObservedDateStart = a_value; }
    TDateTime ObservedDateEnd() const { return FObservedDateEnd; }
    void SetObservedDateEnd(TDateTime a_value) { FObservedDateEnd = a_value; }
    TDateTime ObservedDayForSlots() const { return FObservedDayForSlots; }
    void SetObservedDayForSlots(TDateTime a_value) { FObservedDayForSlots = a_value; }

    bool TemporalState_InProgress_Visible = true;
    bool TemporalState_Future_Visible = true;
    bool TemporalState_Over_Visible = true;
    bool TemporalState_Canceled_Visible = true;
    int32_t NumeroDiGGResidui = 0;
    Currency ImportoDaPagare;
    TRiepilogoTotaliPerCliente_FilterClose_Enum PagamentoChiuso =
        TRiepilogoTotaliPerCliente_FilterClose_Enum::rtpc_fc_NessunFiltro;

private:
    QString FText;
    QString FText_toLower;
    bool FText_exists = false;
    TDateTime FObservedDate = 0;
    TDateTime FObservedDate_trunc = 0;
    bool FObservedDate_exists = false;
    TDateTime FObservedDateStart = 0;
    TDateTime FObservedDateEnd = 0;
    TDateTime FObservedDayForSlots = 0;
};

class TRiepilogoTotaliPerCliente_Item {
public:
    explicit TRiepilogoTotaliPerCliente_Item(TRiepilogoTotaliPerCliente_ItemKind AKind);
    ~TRiepilogoTotaliPerCliente_Item();
    TRiepilogoTotaliPerCliente_Item(const TRiepilogoTotaliPerCliente_Item&) = delete;
    TRiepilogoTotaliPerCliente_Item& operator=(const TRiepilogoTotaliPerCliente_Item&) = delete;

    // "Error Message" for a booking of state not specified observed on one day.
    void PrepareBooking(const TPrenotazione* a_po, TDateTime AObservedDateStart, TDateTime AObservedDateEnd);
    // The same with today given by the caller.
    void PrepareBooking(const TPrenotazione* a_po, TDateTime AObservedDateStart, TDateTime AObservedDateEnd,
                        TDateTime a_today);

    int32_t ViewModelId() const { return FViewModelId; }
    TRiepilogoTotaliPerCliente_ItemKind Kind() const { return FKind; }
    bool IsBooking() const { return FIsBooking; }
    bool IsGroupHeader() const { return FIsGroupHeader; }
    const QString& GroupHeaderText() const { return FGroupHeaderText; }
    void SetGroupHeaderText(const QString& a_value) { FGroupHeaderText = a_value; }
    int32_t MinValidPriceListRow() const { return FMinValidPriceListRow; }
    const QString& MinValidPriceListRow_SpotCode() const { return FMinValidPriceListRow_SpotCode; }
    bool Dates_Slots_Resources_Available() const { return FDates_Slots_Resources_Available; }
    const TBooking_Dates_Slots_Resources* Dates_Slots_Resources() const { return FDates_Slots_Resources.get(); }
    TBooking_Slot_DayKind ObservedDay_DayKind() const { return FObservedDay_DayKind; }
    bool ObservedDay_Slots_ContainsFirstDay() const { return FObservedDay_Slots_ContainsFirstDay; }

    QString PO_Id;
    QString BookingCode;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    TPrenotazioneStatoTemporale_Enum PO_TemporalState = TPrenotazioneStatoTemporale_Enum::pstFuturo;
    QString TemporalState_DisplayText;
    TDateTime PO_DateStart = 0;
    TDateTime PO_DateEnd = 0;
    int32_t PO_GG = 0;
    QString PO_GG_asText;
    int32_t PO_GG_Remaining = 0;
    QString PO_GG_Remaining_asText;
    QString Day_index_of_total;
    QString Day_index_of_total_Short;
    QString Day_Kind_DisplayText;
    int32_t PostiNum = 0;
    QString RichiesteNecessita;
    QString Customer_Id;
    QString Customer_Name;
    QString Customer_Tel;
    QString Customer_Email;
    QString Customer_Guests;
    bool Chiuso = false;
    Currency TotaleAcquistato;
    Currency TotalePagato;
    Currency TotaleResiduo;

    // "1 giorno", "%d giorni", empty for 0 or less.
    static QString GGToText(int32_t a_days);

private:
    friend class TRiepilogoTotaliPerCliente_List;
    // A line of a list, whose ids the list gives out in its order.
    struct TSenzaId {};
    TRiepilogoTotaliPerCliente_Item(TRiepilogoTotaliPerCliente_ItemKind AKind, TSenzaId);

    int32_t FViewModelId;
    TRiepilogoTotaliPerCliente_ItemKind FKind;
    bool FIsBooking;
    bool FIsGroupHeader;
    QString FGroupHeaderText;
    int32_t FMinValidPriceListRow = 0;
    QString FMinValidPriceListRow_SpotCode;
    bool FDates_Slots_Resources_Available = false;
    std::unique_ptr<TBooking_Dates_Slots_Resources> FDates_Slots_Resources;
    TBooking_Slot_DayKind FObservedDay_DayKind = TBooking_Slot_DayKind::bsdk_NotSpecified;
    bool FObservedDay_Slots_ContainsFirstDay = false;
};

class TRiepilogoTotaliPerCliente_List {
public:
    TRiepilogoTotaliPerCliente_List();
    ~TRiepilogoTotaliPerCliente_List();
    TRiepilogoTotaliPerCliente_List(const TRiepilogoTotaliPerCliente_List&) = delete;
    TRiepilogoTotaliPerCliente_List& operator=(const TRiepilogoTotaliPerCliente_List&) = delete;

    void Clear();
    int Count() const { return int(FList.size()); }
    // "CreaRiepilogoPrenotazione Filter == null" for no filter (the list left empty). A long list's
    // lines are made in parts side by side while the caller waits, with the lines, their order and
    // their view-model ids (rising in the list's order) of one walk; on an error the lines made
    // before the failing booking stay, as in one walk.
    void CreaRiepilogoPrenotazione(const QList<TPrenotazione*>& a_po_list, const QHash<QString, int32_t>* AVisibleBookingsID,
                                   const TRiepilogoTotaliPerCliente_Filter* a_filter,
                                   QList<TPrenotazione*>* a_po_list_out);
    TRiepilogoTotaliPerCliente_Item* Find_ByBookingId(const QString& ABookingId) const;
    TRiepilogoTotaliPerCliente_Item* Find_ByViewModelId(int32_t a_viewModelId) const;
    // The lines in that order (still owned here); ascending unless a_directionAZ is false.
    QList<TRiepilogoTotaliPerCliente_Item*> ToSortedArray(TRiepilogoTotaliPerCliente_SortBy_Enum a_orderBy,
                                                          bool a_directionAZ) const;

    int32_t Max_gg() const { return FMax_gg; }
    Currency Max_daPagare() const { return FMax_daPagare; }
    TDateTime ObservedDateStart() const { return FObservedDateStart; }
    TDateTime ObservedDateEnd() const { return FObservedDateEnd; }

private:
    std::vector<std::unique_ptr<TRiepilogoTotaliPerCliente_Item>> FList;
    int32_t FMax_gg = 0;
    Currency FMax_daPagare;
    TDateTime FObservedDateStart = 0;
    TDateTime FObservedDateEnd = 0;
};
