#pragma once
// The resource differences of an observed day, one row per booking on each booked spot, in
// topology order: the equipment of yesterday, today and tomorrow, whether the booking and the
// equipment changed since yesterday, the kind of day for the booking, its guest and contacts;
// the counters per kind of day and the CSV of the list. A list copies everything it shows, so
// the summary it was built from may go as soon as it is made.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"

// Ordinals are stored as bytes: never reorder.
enum class TGrid_Resources_Differences_DateKind : uint8_t {
    rddk_NotSpecified = 0,
    rddk_Arrival_and_Departure = 1,
    rddk_Arrival_TwoOrMoreDay = 2,
    rddk_Arrival_Displacement = 3,
    rddk_Day2_n = 4,
    rddk_Departure = 5,
};

enum class TGrid_Resources_Differences_BoolUnknown : uint8_t { rdbool_False = 0, rdbool_True = 1, rdbool_Unknown = 2 };

class TGrid_Resources_Differences_ViewModelItem {
public:
    TGrid_Resources_Differences_ViewModelItem();

    TGrid_Resources_Differences_BoolUnknown GetBookingChanged() const { return Today_Changed_Booking; }
    TGrid_Resources_Differences_BoolUnknown GetEquipmentsChanged() const { return Today_Changed_Resources; }

    int32_t FViewModelId = 0;  // process-wide, from 1
    QString SpotId;
    QString Spot_BeachId;
    int32_t SpotIconIndex = -1;
    QString SpotDisplayText;
    bool Yesterday_DataExists = false;
    QString Yesterday_ResourcesText;
    TRiepilogoDifferenze_BookingInfoItem Yesterday_BookingInfo;
    TGrid_Resources_Differences_BoolUnknown Today_Changed_Booking = TGrid_Resources_Differences_BoolUnknown::rdbool_Unknown;
    TGrid_Resources_Differences_BoolUnknown Today_Changed_Resources = TGrid_Resources_Differences_BoolUnknown::rdbool_Unknown;
    QString Today_Changed_Booking_Text;
    QString Today_Changed_Resources_Text;
    bool Today_DataExists = false;
    QString PacchettoId;
    QString PacchettoDisplayText;
    QString Today_ResourcesText;
    QString Today_ResourcesDiffText;
    int32_t Today_ResourcesDiffCount = 0;
    QString Today_DateKind;
    TGrid_Resources_Differences_DateKind Today_DateKind_Enum = TGrid_Resources_Differences_DateKind::rddk_NotSpecified;
    TRiepilogoDifferenze_BookingInfoItem Today_BookingInfo;
    bool Tomorrow_DataExists = false;
    QString Tomorrow_ResourcesText;
    TRiepilogoDifferenze_BookingInfoItem Tomorrow_BookingInfo;
};

class TGrid_Resources_Differences_ViewModelList {
public:
    struct TColumnHeaders {
        QString Yesterday_Resources, Today_BookingChanged, Today_Resources_IsChanged, Today_GuestName, Today_GuestTel,
            Today_BookingCode, Today_Resources, Today_ResourcesDiff, Today_DayKind, Tomorrow_Resources;
    };

    // Takes the row; null is ignored.
    void Add(std::unique_ptr<TGrid_Resources_Differences_ViewModelItem> a_item);
    // All rows for an empty id, else those of that beach.
    int GetRowsCount(const QString& a_beachId) const;
    // Still owned here; null for none.
    TGrid_Resources_Differences_ViewModelItem* Find(int32_t a_viewModelId) const;
    // The row of that spot whose today booking has that id; null for a zero date, an empty id or
    // a day other than the observed one.
    TGrid_Resources_Differences_ViewModelItem* FindItem(const QString& a_spotId, const QString& a_bookingId,
                                                        TDateTime a_date) const;

    TDateTime FObservedDate = 0;
    TDateTime FYesterdayDate = 0;
    TDateTime FTomorrowDate = 0;
    TDateTime FBookingMinDate = 0;
    TDateTime FBookingMaxDate = 0;
    TColumnHeaders FColumnHeaders;
    std::vector<std::unique_ptr<TGrid_Resources_Differences_ViewModelItem>> FItems;
};

struct TGrid_Resources_Differences_ViewModel_Factory {
    TGrid_Resources_Differences_ViewModel_Factory() = delete;
    // The summary must hold the days around its observed day. Safe on any thread: master data come
    // from the snapshot the thread holds.
    static std::unique_ptr<TGrid_Resources_Differences_ViewModelList> CreateVM(const TSummary_All& a_summary);
    // The kind of a_observedDate for the entry and its text ("Arrivo (Giorno 1 di 3)", "Partenza"...).
    static TGrid_Resources_Differences_DateKind DayKind(const TRiepilogoDifferenze_Item_Date_Booking& a_entry,
                                                        TDateTime a_observedDate, QString& a_text);
};

struct TGrid_Resources_Differences_ExportOptions {
    QString Filter_BeachId;  // empty: every beach
    bool Export_Yesterday = false;
    bool Export_Tomorrow = false;
};

class TGrid_Resources_Differences_ExportHelper {
public:
    // "Situazione arredi il dd mmm yyyy.csv" of the observed day.
    static QString SuggestFileName(const TGrid_Resources_Differences_ViewModelList& a_list);
    void CreateCSV(const TGrid_Resources_Differences_ViewModelList* a_list,
                   const TGrid_Resources_Differences_ExportOptions& a_options);
    // UTF-16 little-endian after FF FE, written beside the file and renamed over it: a failed write
    // leaves the old file whole. Raises with the file system's reason.
    void SaveToFile(const QString& a_path) const;

    QString FCSV;
};

class TGrid_Resources_Differences_DateKind_SumHelper {
public:
    // "Error Message" for a value outside the six kinds.
    void Add(TGrid_Resources_Differences_DateKind a_kind);

    int32_t FCount = 0;
    int32_t FCount_NotSpecified = 0;
    int32_t FCount_Arrival_and_Departure = 0;
    int32_t FCount_Arrival_TwoOrMoreDay = 0;
    int32_t FCount_Arrival_Displacement = 0;
    int32_t FCount_Day2_n = 0;
    int32_t FCount_Departure = 0;
};

class TGrid_Resources_Differences_OneDay_SumHelper {
public:
    TGrid_Resources_Differences_OneDay_SumHelper() : FDateKind(std::make_unique<TGrid_Resources_Differences_DateKind_SumHelper>()) {}
    std::unique_ptr<TGrid_Resources_Differences_DateKind_SumHelper> FDateKind;
};

class TGrid_Resources_Differences_SumHelper {
public:
    TGrid_Resources_Differences_SumHelper() : FToday(std::make_unique<TGrid_Resources_Differences_OneDay_SumHelper>()) {}
    std::unique_ptr<TGrid_Resources_Differences_OneDay_SumHelper> FToday;
};
