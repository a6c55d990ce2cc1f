#pragma once
// The rows behind the grid of spots and their equipment day by day: one per day, booking and
// spot the booking holds that day, with the spot's changes against the previous day when a
// differences list is attached. Built on a task, then only read (filtered and sorted copies of
// the row pointers).

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TElencoDi_Prenotazione;
class TGrid_Resources_Differences_ViewModelItem;
class TGrid_Resources_Differences_ViewModelList;

// Ordinals as the grid reads them: never reorder.
enum class TGrid_Date_Spot_Resources_RowKind : uint8_t {
    gdsrrk_Data = 0,
    gdsrrk_Empty = 1,
    gdsrrk_GroupTotal = 2,
    gdsrrk_Total = 3,
};

enum class TGrid_Date_Spot_Resources_OrderBy : uint8_t {
    gdsr_ob_None = 0,
    gdsr_ob_ObservedDate = 1,
    gdsr_ob_BeachName = 2,
    gdsr_ob_SlotKind = 3,
    gdsr_ob_SlotCodeOrNumber = 4,
    gdsr_ob_SlotPriceListRowNumber = 5,
    gdsr_ob_SlotPacketName = 6,
    gdsr_ob_GuestName = 7,
    gdsr_ob_GuestRequests = 8,
    gdsr_ob_GuestPhone = 9,
    gdsr_ob_GuestEmail = 10,
    gdsr_ob_BookingCode = 11,
};

class TGrid_Date_Spot_Resources_RowVM {
public:
    bool EquipmentDifferences_Valid() const { return FEquipmentDifferences_Valid; }
    const QString& EquipmentDifferences_ResourcesCode_All() const { return FEquipmentDifferences_ResourcesCode_All; }
    const QString& EquipmentDifferences_ResourcesCode_Diff() const { return FEquipmentDifferences_ResourcesCode_Diff; }
    const QString& EquipmentDifferences_DateKind_AsDisplayText() const {
        return FEquipmentDifferences_DateKind_AsDisplayText;
    }
    const QString& EquipmentDifferences_EquipmentsChanged_AsDisplayText() const {
        return FEquipmentDifferences_EquipmentsChanged_AsDisplayText;
    }
    const QString& EquipmentDifferences_BookingChanged_AsDisplayText() const {
        return FEquipmentDifferences_BookingChanged_AsDisplayText;
    }

    // "P", "A", "T", "DC"; empty for not specified and occupation; "Stato %d" beyond the known.
    QString GetBookingStateAsShortCode() const;
    // The busy picture of the spot kind in the shared image list; negative when none.
    int32_t GetSpotKindImageIndex() const;
    // Raises "Not implemented" for a changed flag outside the three known values.
    void UpdateEquipmentDifferences(const TGrid_Resources_Differences_ViewModelItem* AItem);
    void SetEquipmentDifferences_NoDataAvailable();
    void CopyFrom(const TBooking_Slot_Resources& ASlot);

    TGrid_Date_Spot_Resources_RowKind RowKind = TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data;
    TDateTime Date = 0;
    QString BookingId;
    int32_t BookingSpot_Num = 0;
    QString BeachId;
    QString SlotId;
    QString SlotDisplayText;
    QString SlotShortDisplayText;
    QString SlotCodeOrNumber;
    int32_t SpotPriceListRow = 0;
    TIconeArea_Insieme_Enum SlotKind = 0;
    QString SlotKind_DisplayText;
    QString SlotPacketId;
    QString SlotPacketName;
    QString BookingCode;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    QString BookingGuestName;
    QString BookingGuestTel;
    QString BookingGuestEMail;
    QString BookingGuestRequests;
    TDateTime SlotDateStart = 0;
    TDateTime SlotDateEnd = 0;
    int32_t SlotDateDays = 0;
    QString SlotDateDisplayText;
    QString SlotDateShortDisplayText;
    int32_t SlotDays_NOfM_N = 0;
    int32_t SlotDays_NOfM_M = 0;
    TBooking_Slot_DayKind ObservedDayKind = TBooking_Slot_DayKind::bsdk_NotSpecified;
    QString ResourcesDisplayText;
    QString GuestName;

private:
    bool FEquipmentDifferences_Valid = false;
    QString FEquipmentDifferences_ResourcesCode_All;
    QString FEquipmentDifferences_ResourcesCode_Diff;
    QString FEquipmentDifferences_DateKind_AsDisplayText;
    QString FEquipmentDifferences_EquipmentsChanged_AsDisplayText;
    QString FEquipmentDifferences_BookingChanged_AsDisplayText;
};

using TGrid_Date_Spot_Resources_RowArray = QList<const TGrid_Date_Spot_Resources_RowVM*>;

class TGrid_Date_Spot_Resources_RowVMs {
public:
    TGrid_Date_Spot_Resources_RowVMs(TDateTime AObservedDateStart, TDateTime AObservedDateEnd);
    ~TGrid_Date_Spot_Resources_RowVMs();
    TGrid_Date_Spot_Resources_RowVMs(const TGrid_Date_Spot_Resources_RowVMs&) = delete;
    TGrid_Date_Spot_Resources_RowVMs& operator=(const TGrid_Date_Spot_Resources_RowVMs&) = delete;

    TDateTime GetObservedDateStart() const { return FObservedDateStart; }
    TDateTime GetObservedDateEnd() const { return FObservedDateEnd; }
    // Null is ignored.
    void Add(std::unique_ptr<TGrid_Date_Spot_Resources_RowVM> ARow);
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    const std::vector<std::unique_ptr<TGrid_Date_Spot_Resources_RowVM>>& Items() const { return FItems; }
    // Takes the list (null allowed) and fills every data row from it.
    void SetEquipmentDifferences(std::unique_ptr<TGrid_Resources_Differences_ViewModelList> AList);
    const TGrid_Resources_Differences_ViewModelList* EquipmentDifferences() const { return FEquipmentDifferences.get(); }

    // The rows that pass the filter (code, guest, booking code, requests), sorted; the rows stay
    // owned here. Safe on several threads at once: each sort keeps its own beach-name cache.
    TGrid_Date_Spot_Resources_RowArray GetSortedArray(const QString& AFilterText, TGrid_Date_Spot_Resources_OrderBy AOrderBy,
                                                      bool AAscending) const;
    static int32_t GetArrayLength(const TGrid_Date_Spot_Resources_RowArray& AArray) {
        return static_cast<int32_t>(AArray.size());
    }
    // By the order's key, then date, beach name, price-list row, code, kind, guest; descending
    // negates the whole chain.
    static void SortArray(TGrid_Date_Spot_Resources_RowArray& AArray, TGrid_Date_Spot_Resources_OrderBy AOrderBy,
                          bool AAscending);

private:
    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
    std::vector<std::unique_ptr<TGrid_Date_Spot_Resources_RowVM>> FItems;
    std::unique_ptr<TGrid_Resources_Differences_ViewModelList> FEquipmentDifferences;
};

struct TGrid_Date_Spot_Resources_RowVMs_Factory {
    TGrid_Date_Spot_Resources_RowVMs_Factory() = delete;
    // From the reading on show, held for the whole build; null without a good reading.
    static std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> Create_fromCache(
        TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludeConfirm, bool AIncludePacketResources,
        const QString& ABeachId, const QString& AFilter_ResourceId, const QString& AFilter_SpotId,
        const QStringList* AFilter_BookingIDs);
    // A start of 0 raises "Error Message"; an end of 0 is the start.
    static std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> Create_fromBookingList(
        TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludeConfirm, bool AIncludePacketResources,
        const QString& ABeachId, const QString& AFilter_ResourceId, const QString& AFilter_SpotId,
        const QStringList* AFilter_BookingIDs, const TElencoDi_Prenotazione* ABookingList);
};
