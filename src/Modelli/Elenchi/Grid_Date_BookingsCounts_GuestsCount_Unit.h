#pragma once
// One line per day and beach: how many bookings are present there that day and how many adults,
// minors and children they bring (a booking counts once per beach and day, with all its guests).
// Built on a task, then only read; sorted copies of the line pointers; the CSV of the lines shown.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Pagamenti/CSV_Base_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;

// Ordinals as the grid reads them: never reorder.
enum class TGrid_Date_BookingsCounts_GuestsCount_ColumnKind : uint8_t {
    gdbcgc_Data = 0,
    gdsrrk_Empty = 1,
    gdbcgc_WeekTotal = 2,
    gdbcgc_MonthTotal = 3,
    gdbcgc_SeasonTotal = 4,
    gdsrrk_Total = 5,
};

enum class TGrid_Date_BookingsCounts_GuestsCount_OrderBy : uint8_t {
    gdbcgc_ob_None = 0,
    gdbcgc_ob_ObservedDate = 1,
    gdsr_ob_BeachName = 2,
    gdsr_ob_BookingsCount = 3,
    gdsr_ob_AdultsCount = 4,
    gdsr_ob_MinorsCount = 5,
    gdsr_ob_ChildrenCount = 6,
};

class TGrid_Date_BookingsCounts_GuestsCount_ColumnVM {
public:
    void InitFromBooking(const TPrenotazione& ABooking);
    void AddFromBooking(const TPrenotazione& ABooking);

    TGrid_Date_BookingsCounts_GuestsCount_ColumnKind ColumnKind =
        TGrid_Date_BookingsCounts_GuestsCount_ColumnKind::gdbcgc_Data;
    TDateTime Date = 0;
    QString BeachId;
    int32_t BookingsCount = 0;
    int32_t AdultsCount = 0;
    int32_t MinorsCount = 0;
    int32_t ChildrenCount = 0;
};

using TGrid_Date_BookingsCounts_GuestsCount_Array = QList<const TGrid_Date_BookingsCounts_GuestsCount_ColumnVM*>;

class TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs {
public:
    TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs() = default;
    TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs(const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs&) = delete;
    TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs& operator=(const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs&) =
        delete;

    TDateTime MinDate() const { return FMinDate; }
    TDateTime MaxDate() const { return FMaxDate; }
    // Null is ignored.
    void Add(std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCount_ColumnVM> ALine);
    // The first line of exactly that date, kind and beach; null when none.
    TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* Find(const QString& ABeachId,
                                                         TGrid_Date_BookingsCounts_GuestsCount_ColumnKind AColumnKind,
                                                         TDateTime ADate) const;
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TGrid_Date_BookingsCounts_GuestsCount_Array GetSortedArray(TGrid_Date_BookingsCounts_GuestsCount_OrderBy AOrderBy,
                                                               bool AAscending) const;
    static int32_t GetArrayLength(const TGrid_Date_BookingsCounts_GuestsCount_Array& AArray) {
        return static_cast<int32_t>(AArray.size());
    }
    // Data lines first (whatever the direction), then the key and the tie chain (date, beach
    // name, bookings, adults), all negated when descending. Each sort keeps its own name cache.
    static void SortArray(TGrid_Date_BookingsCounts_GuestsCount_Array& AArray,
                          TGrid_Date_BookingsCounts_GuestsCount_OrderBy AOrderBy, bool AAscending);

private:
    std::vector<std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCount_ColumnVM>> FItems;
    QHash<QString, TGrid_Date_BookingsCounts_GuestsCount_ColumnVM*> FIndex;  // date, kind and beach
    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;
};

// One per build: remembers the beach of each spot it looked up.
class TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory {
public:
    // Both dates 0: the period of the bookings list, else the current year. Null without a good
    // reading; "Error Message" for a start of 0 with an end.
    std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> Create_fromCache(TDateTime AObservedDateStart,
                                                                                      TDateTime AObservedDateEnd,
                                                                                      bool AIncludeConfirm,
                                                                                      const QString& AFilter_BeachId);
    // A start of 0 raises "Error Message"; an end of 0 is the start.
    std::unique_ptr<TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> Create_fromBookingList(
        TDateTime AObservedDateStart, TDateTime AObservedDateEnd, bool AIncludeConfirm, const QString& AFilter_BeachId,
        const TElencoDi_Prenotazione* ABookingList);

private:
    QString BeachOfSpot(const QString& ASpotId);
    QHash<QString, QString> FDict_SpotId_BeachId;
};

namespace Grid_Date_BookingsCounts_GuestsCount_Unit {

class TSpotsResources_CSV_Builder final : public TCSV_Base {
public:
    // Raises "Error Message" for a line kind beyond the known ones.
    void Prepare(const TGrid_Date_BookingsCounts_GuestsCount_Array& ASortedArray);

protected:
    void WriteHeaderRow() override;

private:
    TGrid_Date_BookingsCounts_GuestsCount_Array FSortedArray;
    TBeachNameCache FBeachNameCache;
};

}  // namespace Grid_Date_BookingsCounts_GuestsCount_Unit

struct TGrid_Date_BookingsCounts_GuestsCount_Export {
    TGrid_Date_BookingsCounts_GuestsCount_Export() = delete;
    // "Elenco"
    static QString SuggestedBaseName() { return QStringLiteral("Elenco"); }
    // UTF-8 with its mark, then the CSV text; the mark alone without data lines.
    static QByteArray Bytes(const TGrid_Date_BookingsCounts_GuestsCount_Array& ALines);
    // Whole or not at all (written beside the file and renamed over it); false with the file
    // system's reason. AOwner keeps the lines alive for the call (any thread).
    [[nodiscard]] static bool SaveToFile(std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> AOwner,
                                         const TGrid_Date_BookingsCounts_GuestsCount_Array& ALines,
                                         const QString& APath, QString& AErrorText);
};
