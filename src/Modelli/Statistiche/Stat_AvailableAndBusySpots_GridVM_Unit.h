#pragma once
// The free and busy spots of a beach on a day, without widgets: every spot of the beach in the
// topology's order, one free row, or one row per booking holding it that day with the booking's
// dates, guest, package and the equipment on the spot; and the texts the grid shows.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class IProjectCache;
class IStat_BookingsSmallInfo;
class TStat_BusySpots_PerDay_List;

struct TStat_AvailableAndBusySpots_GridRowVM {
    TStat_AvailableAndBusySpots_GridRowVM();
    int32_t ViewModelId;  // 1, 2, 3 ... over the run
    QString SpotCode;
    int32_t SpotKind = -1;
    int32_t SpotPriceListRow = -1;
    bool SpotStateIsAvailable = false;
    bool SpotStateIsBusy = false;
    QString SpotStateDisplayText;
    TDateTime BookingDateStart = 0;
    TDateTime BookingDateEnd = 0;
    int32_t BookingDays = 0;
    QString GuestName;
    QString GuestTel;
    QString GuestEmail;
    QString PacketDisplayText;
    QString EquipmentsDisplayText;
};

class TStat_AvailableAndBusySpots_GridVM {
public:
    TStat_AvailableAndBusySpots_GridVM(const QString& ABeachId, const QString& ABeachCodeAndName, TDateTime ADateStart,
                                       TDateTime ADateEnd);
    ~TStat_AvailableAndBusySpots_GridVM();
    TStat_AvailableAndBusySpots_GridVM(const TStat_AvailableAndBusySpots_GridVM&) = delete;
    TStat_AvailableAndBusySpots_GridVM& operator=(const TStat_AvailableAndBusySpots_GridVM&) = delete;

    int Add(std::unique_ptr<TStat_AvailableAndBusySpots_GridRowVM> ARow);
    QString BeachId() const { return FBeachId; }
    QString BeachCodeAndName() const { return FBeachCodeAndName; }
    TDateTime DateStart() const { return FDateStart; }
    TDateTime DateEnd() const { return FDateEnd; }
    QList<const TStat_AvailableAndBusySpots_GridRowVM*> ReadOnlyList() const;
    int Count() const { return int(FRowsVM.size()); }

private:
    QString FBeachId;
    QString FBeachCodeAndName;
    TDateTime FDateStart;
    TDateTime FDateEnd;
    std::vector<std::unique_ptr<TStat_AvailableAndBusySpots_GridRowVM>> FRowsVM;
};

struct TStat_AvailableAndBusySpots_GridVMFactory {
    // Null without busy spots. Each day from the first to the last: every spot of the beach, one
    // row per entry of that spot that day, else one free row. The caller owns the result.
    static std::unique_ptr<TStat_AvailableAndBusySpots_GridVM> CreateGridVM(
        const QString& ABeachId, const IStat_BookingsSmallInfo* ABookingsInfo,
        const TStat_BusySpots_PerDay_List* ABusySpots, IProjectCache& AProjectCache, TDateTime ADateStart,
        TDateTime ADateEnd);
};

// The grid's columns, in order: the icon (no header), then the texts of each row.
struct TStat_AvailableAndBusySpots_GridTexts {
    static QStringList ColumnHeaders();
    static QStringList RowCells(const TStat_AvailableAndBusySpots_GridRowVM& ARow);
};
