#pragma once
// One booking seen day by day over an observed period: for every day the spots it holds, with
// their labels, package, the booking's code, state and guest, where the observed day falls in
// the stay on that spot and the equipment placed there. Built by the factory; the caller owns it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TPosizioneSullaSpiaggia;
class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TBooking_Slot_DayKind : int32_t {
    bsdk_NotSpecified = 0,
    bsdk_FirstDay = 1,
    bsdk_Presence = 2,
    bsdk_LastDay = 3,
    bsdk_FirstDay_and_LastDay = 4,
};

class TBooking_Slot_Resources {
public:
    const QStringList& ResourceIds() const { return FResourceIds; }
    void SetResourceIds(QStringList AValue) { FResourceIds = std::move(AValue); }

    QString BeachId;
    int32_t BookingSlotNum = 0;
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
    QString SlotDateDisplayText;       // "Giorno n di m"
    QString SlotDateShortDisplayText;  // "n di m"
    int32_t SlotDays_NOfM_N = 0;
    int32_t SlotDays_NOfM_M = 0;
    TBooking_Slot_DayKind ObservedDayKind = TBooking_Slot_DayKind::bsdk_NotSpecified;
    QString ResourcesDisplayText;

private:
    QStringList FResourceIds;
};

class TBooking_Date_Slots_Resources {
public:
    explicit TBooking_Date_Slots_Resources(TDateTime ADate) : FDate(ADate) {}
    TDateTime Date() const { return FDate; }
    const std::vector<std::unique_ptr<TBooking_Slot_Resources>>& ReadOnlyList() const { return FSlot_Resources; }
    void AddSlot(std::unique_ptr<TBooking_Slot_Resources> AItem) {
        if (AItem) FSlot_Resources.push_back(std::move(AItem));
    }

private:
    TDateTime FDate;
    std::vector<std::unique_ptr<TBooking_Slot_Resources>> FSlot_Resources;
};

class TBooking_Dates_Slots_Resources {
public:
    TBooking_Dates_Slots_Resources();
    ~TBooking_Dates_Slots_Resources();
    TBooking_Dates_Slots_Resources(const TBooking_Dates_Slots_Resources&) = delete;
    TBooking_Dates_Slots_Resources& operator=(const TBooking_Dates_Slots_Resources&) = delete;

    void Add(TDateTime ADate, const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ABookingSlot,
             TDateTime ASlotDateStart, TDateTime ASlotDateEnd, const QString& ASlotDaysDisplayText,
             const QString& ASlotDaysShortDisplayText, int32_t ASlotDays_NOfM_N, int32_t ASlotDays_NOfM_M,
             TBooking_Slot_DayKind AObservedDayKind, QStringList AResourceIds, const QString& AResourcesDisplayText);
    // The entry of the whole day of ADate; null when none.
    TBooking_Date_Slots_Resources* FindDate(TDateTime ADate) const;
    // The short labels of every spot of every day, each spot once, in order of first appearance.
    QString ToShortSlotCodes() const;
    // The resources text of one spot on one day; false with the reason otherwise.
    [[nodiscard]] bool ToResources(QString& AText) const;

    const std::vector<std::unique_ptr<TBooking_Date_Slots_Resources>>& ReadOnlyList() const { return FDates; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }
    bool ObservedDay_Slots_ContainsFirstDay() const { return FObservedDay_Slots_ContainsFirstDay; }
    int32_t TotalsCount() const { return FTotalsCount; }

private:
    std::vector<std::unique_ptr<TBooking_Date_Slots_Resources>> FDates;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    bool FObservedDay_Slots_ContainsFirstDay = false;
    int32_t FTotalsCount = 0;
};

struct TBooking_Dates_Slots_Resources_Factory {
    TBooking_Dates_Slots_Resources_Factory() = delete;
    // Always a new object, possibly without days; an observed end of 0 gives no day.
    static std::unique_ptr<TBooking_Dates_Slots_Resources> CreateFromBooking(
        const TPrenotazione* ABooking, TDateTime ABooking_FirstBusyDay, TDateTime ABooking_LastBusyDay,
        TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludePacketResources,
        const QString& AFilter_ResourceId, const QString& AFilter_SpotId);
    // The same against a clock read once by the caller: a list of many bookings asks it once,
    // not once per booking and day (each reading looks up the time zone).
    static std::unique_ptr<TBooking_Dates_Slots_Resources> CreateFromBooking(
        const TPrenotazione* ABooking, TDateTime ABooking_FirstBusyDay, TDateTime ABooking_LastBusyDay,
        TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludePacketResources,
        const QString& AFilter_ResourceId, const QString& AFilter_SpotId, TDateTime ANow);
};
