#pragma once
// The equipment count of one day, without widgets: one row per resource of the project with its
// inventory, the quantity in use that day and what is left (or "Manca inventario" when the
// establishment has not said how many it owns), the grid's texts, and the host that moves the
// day with the single-date tool bar within the statistics period.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/Stat_SingleDay_Host_Base_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

struct TCalvexa_Dati;
class TRisorsa;

enum class TEquipmentBusyCount_SingleDay_RowKind : int32_t { ebcrk_HeaderRow = 0, ebcrk_DataRow = 1 };

class TEquipmentBusyCount_SingleDay_RowVMBase {
public:
    virtual ~TEquipmentBusyCount_SingleDay_RowVMBase();
    int32_t ViewModelId() const { return FViewModelId; }
    TEquipmentBusyCount_SingleDay_RowKind RowKind() const { return FRowKind; }

protected:
    explicit TEquipmentBusyCount_SingleDay_RowVMBase(TEquipmentBusyCount_SingleDay_RowKind ARowKind);

private:
    int32_t FViewModelId;  // 1, 2, 3 ... over the run (rows are made on pool threads)
    TEquipmentBusyCount_SingleDay_RowKind FRowKind;
};

class TEquipmentBusyCount_SingleDay_HeaderRowVM final : public TEquipmentBusyCount_SingleDay_RowVMBase {
public:
    explicit TEquipmentBusyCount_SingleDay_HeaderRowVM(const QString& AHeaderDisplayText);
    QString HeaderDisplayText() const { return FHeaderDisplayText; }

private:
    QString FHeaderDisplayText;
};

class TEquipmentBusyCount_SingleDay_DataRowVM final : public TEquipmentBusyCount_SingleDay_RowVMBase {
public:
    // The resource is copied: the row does not refer to it afterwards.
    TEquipmentBusyCount_SingleDay_DataRowVM(const TRisorsa& AEquipment, int32_t ABusyQty);

    QString EquipmentId() const { return FEquipmentId; }
    QString EquipmentDisplayText() const { return FEquipmentDisplayText; }
    QString ImageFilePathAndName() const { return FImageFilePathAndName; }
    uint32_t Color() const { return FColor; }
    bool HasInventory() const { return FInventoryTotalQty > 0; }
    int32_t InventoryTotalQty() const { return FInventoryTotalQty; }
    int32_t BusyQty() const { return FBusyQty; }
    // Not clamped: more in use than owned is negative; -1 without an inventory.
    int32_t AvailableQty() const { return FAvailableQty; }
    QString InventoryTotalQty_DisplayText() const;
    QString BusyQty_DisplayText() const;
    QString AvailableQty_DisplayText() const;
    QString BusyStatusLongDisplayText() const;

private:
    QString FEquipmentId;
    QString FEquipmentDisplayText;
    QString FImageFilePathAndName;
    uint32_t FColor;
    int32_t FInventoryTotalQty;
    int32_t FBusyQty;
    int32_t FAvailableQty;
};

class TEquipmentBusyCount_SingleDay_RowsVM {
public:
    TEquipmentBusyCount_SingleDay_RowsVM(TDateTime AObservedDate, TDateTime AStatDateStart, TDateTime AStatDateEnd);
    ~TEquipmentBusyCount_SingleDay_RowsVM();
    TEquipmentBusyCount_SingleDay_RowsVM(const TEquipmentBusyCount_SingleDay_RowsVM&) = delete;
    TEquipmentBusyCount_SingleDay_RowsVM& operator=(const TEquipmentBusyCount_SingleDay_RowsVM&) = delete;

    // Null ignored; an id added twice raises "Duplicates not allowed".
    void Add(std::unique_ptr<TEquipmentBusyCount_SingleDay_RowVMBase> ARow);
    const TEquipmentBusyCount_SingleDay_RowVMBase* FindRowVM(int32_t AViewModelId) const;
    TDateTime GetObservedDate() const { return FObservedDate; }
    TDateTime GetStatDateStart() const { return FStatDateStart; }
    TDateTime GetStatDateEnd() const { return FStatDateEnd; }
    QList<const TEquipmentBusyCount_SingleDay_RowVMBase*> ToArray() const;
    int Count() const { return int(FRows.size()); }

private:
    TDateTime FObservedDate;
    TDateTime FStatDateStart;
    TDateTime FStatDateEnd;
    std::vector<std::unique_ptr<TEquipmentBusyCount_SingleDay_RowVMBase>> FRows;
    QHash<int32_t, int> FDict_RowVMId_Index;
};

// Which grid row shows which row view model, both ways.
class TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper {
public:
    void Add(int AGridRowIndex, int32_t ARowVMId);
    void Clear();
    // 0 when not found.
    int32_t GetRowVMId(int AGridRowIndex) const { return FDict_GridRowIndex_RowVMId.value(AGridRowIndex, 0); }
    int GetGridRowIndex(int32_t ARowVMId) const { return FDict_RowVMId_GridRowIndex.value(ARowVMId, 0); }

private:
    QHash<int, int32_t> FDict_GridRowIndex_RowVMId;
    QHash<int32_t, int> FDict_RowVMId_GridRowIndex;
};

struct TEquipmentBusyCount_SingleDay_RowsVM_Factory {
    // One data row per resource, in the array's order (null entries skipped); a resource not in
    // the dictionary, or every one without a dictionary, is not in use. The caller owns the result.
    static std::unique_ptr<TEquipmentBusyCount_SingleDay_RowsVM> CreateVMList(
        const TStat_Dict_Id_Count* ADict_EquipmentId_BusyQty, const QList<const TRisorsa*>& AEquipments,
        TDateTime AObservedDate, TDateTime AStatDateStart, TDateTime AStatDateEnd);
};

// The texts of the grid that shows the rows.
struct TEquipmentBusyCount_SingleDay_GridTexts {
    // "Data: 10/07/2024, Periodo: 08/07/2024 - 13/07/2024" (one day: "Periodo (1 giorno): ...").
    static QString TopText(const TEquipmentBusyCount_SingleDay_RowsVM& ARows);
    // The four headers; with a day "In uso il 3/7/24" and "Disponibili il 3/7/24".
    static QStringList ColumnHeaders(TDateTime AObservedDate);
    // The four cells of a row.
    static QStringList RowCells(const TEquipmentBusyCount_SingleDay_RowVMBase& ARow);
};

// What a build needs, copied so that it can run on any thread.
struct TStat_EquipmentBusyCount_SingleDay_BuildRequest {
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat;  // keeps the dictionary alive
    const TStat_Dict_Id_Count* Dict_EquipmentId_BusyQty = nullptr;
    std::shared_ptr<const TCalvexa_Dati> MasterData;  // keeps the resources alive
    QList<const TRisorsa*> Equipments;
    TDateTime ObservedDate = 0;
    TDateTime StatDateStart = 0;
    TDateTime StatDateEnd = 0;
    uint64_t Generation = 0;  // only the newest request's rows land
    std::unique_ptr<TEquipmentBusyCount_SingleDay_RowsVM> Build() const;
};

// The view frame's logic: the tool bar and the rows for the day it shows. The rows are built
// from the statistics (kept alive here) and the project's resources sorted by name, taken once
// from the published master data and kept for the life of the host. Main thread only.
class TStat_EquipmentBusyCount_SingleDay_Host
    : public TStat_SingleDay_Host_Base<TStat_EquipmentBusyCount_SingleDay_BuildRequest,
                                       TEquipmentBusyCount_SingleDay_RowsVM> {
public:
    using TBuildRequest = TStat_EquipmentBusyCount_SingleDay_BuildRequest;

    TStat_EquipmentBusyCount_SingleDay_Host();

    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);
    TBuildRequest CreateBuildRequest() override;

    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

private:
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    std::shared_ptr<const TCalvexa_Dati> FMasterData;
    QList<const TRisorsa*> FEquipmentsSortedByName;
    bool FEquipmentsSortedByNameValid = false;
};
