/*
 * Turns one day's equipment use into grid rows and texts. The host gathers a build request from
 * the statistics and the sorted resources; the request's Build passes them to the factory, which
 * makes one data row per resource and adds it to a list that owns the rows. The grid texts are
 * then derived from that list, its dates and its rows. The request holds shared pointers beside
 * its raw ones, so a build can finish even after the host has moved on to other statistics.
 */
#include "Modelli/Statistiche/EquipmentBusyCount_SingleDay_RowsVM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <atomic>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Atomic because rows may be made on several threads at once. The pre-increment gives the first
// row id 1, so 0 stays free as the grid index helper's value for not found.
std::atomic<int32_t> g_EquipmentBusyCount_SingleDay_ViewModelId{0};
QString EquipmentBusyCount_IntText(int32_t AValue) { return QString::number(AValue); }
const QString kEquipmentBusyCount_MancaInventario = u"Manca inventario"_s;
}  // namespace

TEquipmentBusyCount_SingleDay_RowVMBase::TEquipmentBusyCount_SingleDay_RowVMBase(
    TEquipmentBusyCount_SingleDay_RowKind ARowKind)
    : FViewModelId(++g_EquipmentBusyCount_SingleDay_ViewModelId), FRowKind(ARowKind) {}

TEquipmentBusyCount_SingleDay_RowVMBase::~TEquipmentBusyCount_SingleDay_RowVMBase() = default;

TEquipmentBusyCount_SingleDay_HeaderRowVM::TEquipmentBusyCount_SingleDay_HeaderRowVM(const QString& AHeaderDisplayText)
    : TEquipmentBusyCount_SingleDay_RowVMBase(TEquipmentBusyCount_SingleDay_RowKind::ebcrk_HeaderRow),
      FHeaderDisplayText(AHeaderDisplayText) {}

// Negative quantities count as 0, and an empty plural name falls back to the singular.
// FAvailableQty is computed from the two quantity members, so it must stay declared after them:
// members are initialised in declaration order. With 10 owned and 12 in use it is -2; with none
// owned it is -1. As 5 owned and 6 in use also give -1, HasInventory and not this value tells
// whether there is an inventory.
TEquipmentBusyCount_SingleDay_DataRowVM::TEquipmentBusyCount_SingleDay_DataRowVM(const TRisorsa& AEquipment,
                                                                                 int32_t ABusyQty)
    : TEquipmentBusyCount_SingleDay_RowVMBase(TEquipmentBusyCount_SingleDay_RowKind::ebcrk_DataRow),
      FEquipmentId(AEquipment.RisorsaId()),
      FEquipmentDisplayText(AEquipment.NomePlurale().isEmpty() ? AEquipment.Nome() : AEquipment.NomePlurale()),
      FImageFilePathAndName(AEquipment.ImageName()),
      FColor(AEquipment.Colore()),
      FInventoryTotalQty(AEquipment.Quantita() > 0 ? AEquipment.Quantita() : 0),
      FBusyQty(ABusyQty > 0 ? ABusyQty : 0),
      FAvailableQty(FInventoryTotalQty > 0 ? FInventoryTotalQty - FBusyQty : -1) {}

QString TEquipmentBusyCount_SingleDay_DataRowVM::InventoryTotalQty_DisplayText() const {
    return HasInventory() ? EquipmentBusyCount_IntText(FInventoryTotalQty) : kEquipmentBusyCount_MancaInventario;
}

QString TEquipmentBusyCount_SingleDay_DataRowVM::BusyQty_DisplayText() const {
    return EquipmentBusyCount_IntText(FBusyQty);
}

QString TEquipmentBusyCount_SingleDay_DataRowVM::AvailableQty_DisplayText() const {
    return HasInventory() ? EquipmentBusyCount_IntText(FAvailableQty) : kEquipmentBusyCount_MancaInventario;
}

QString TEquipmentBusyCount_SingleDay_DataRowVM::BusyStatusLongDisplayText() const {
    // Four cases, by inventory and by use. With 10 owned and 3 in use the text gives 3, 10 and 7;
    // with 10 owned and none in use, text 2503 receives only the total. Without an inventory the
    // quantity in use stands alone, or text 2501 when that is 0 too.
    if (HasInventory()) {
        if (FBusyQty > 0)
            return Format(u"Q.tà utilizzata: %d, Totale: %d, Disponibile: %d"_s,
                          {FBusyQty, FInventoryTotalQty, FAvailableQty});
        return Format(TTraduci::Id(2503), {FInventoryTotalQty});
    }
    if (FBusyQty > 0) return Format(u"Q.tà utilizzata: %d"_s, {FBusyQty});
    return TTraduci::Id(2501);
}

// The observed day loses its time of day here, whereas the period bounds are kept as given.
TEquipmentBusyCount_SingleDay_RowsVM::TEquipmentBusyCount_SingleDay_RowsVM(TDateTime AObservedDate,
                                                                           TDateTime AStatDateStart,
                                                                           TDateTime AStatDateEnd)
    : FObservedDate(DateTimeCore::DateOf(AObservedDate)), FStatDateStart(AStatDateStart), FStatDateEnd(AStatDateEnd) {}

TEquipmentBusyCount_SingleDay_RowsVM::~TEquipmentBusyCount_SingleDay_RowsVM() = default;

void TEquipmentBusyCount_SingleDay_RowsVM::Add(std::unique_ptr<TEquipmentBusyCount_SingleDay_RowVMBase> ARow) {
    if (!ARow) return;
    // Checked before the insert, since QHash::insert would silently replace the older index. On
    // the throw the list is unchanged and the rejected row is freed with ARow.
    if (FDict_RowVMId_Index.contains(ARow->ViewModelId())) throw Exception(u"Duplicates not allowed"_s);
    // Taken before push_back, so the size is the position the row is about to get. Rows are never
    // removed, so stored positions stay valid.
    FDict_RowVMId_Index.insert(ARow->ViewModelId(), int(FRows.size()));
    FRows.push_back(std::move(ARow));
}

const TEquipmentBusyCount_SingleDay_RowVMBase* TEquipmentBusyCount_SingleDay_RowsVM::FindRowVM(
    int32_t AViewModelId) const {
    const auto it = FDict_RowVMId_Index.constFind(AViewModelId);
    return it == FDict_RowVMId_Index.constEnd() ? nullptr : FRows.at(size_t(it.value())).get();
}

// The pointers are borrowed: the rows belong to this list and die with it.
QList<const TEquipmentBusyCount_SingleDay_RowVMBase*> TEquipmentBusyCount_SingleDay_RowsVM::ToArray() const {
    QList<const TEquipmentBusyCount_SingleDay_RowVMBase*> r;
    r.reserve(qsizetype(FRows.size()));
    for (const auto& row : FRows) r.append(row.get());
    return r;
}

// Both maps must describe the same pairs, so each grid row and each id is to be added once between
// two calls of Clear; insert replaces the value of a key already present.
void TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper::Add(int AGridRowIndex, int32_t ARowVMId) {
    FDict_GridRowIndex_RowVMId.insert(AGridRowIndex, ARowVMId);
    FDict_RowVMId_GridRowIndex.insert(ARowVMId, AGridRowIndex);
}

void TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper::Clear() {
    FDict_GridRowIndex_RowVMId.clear();
    FDict_RowVMId_GridRowIndex.clear();
}

std::unique_ptr<TEquipmentBusyCount_SingleDay_RowsVM> TEquipmentBusyCount_SingleDay_RowsVM_Factory::CreateVMList(
    const TStat_Dict_Id_Count* ADict_EquipmentId_BusyQty, const QList<const TRisorsa*>& AEquipments,
    TDateTime AObservedDate, TDateTime AStatDateStart, TDateTime AStatDateEnd) {
    auto rows = std::make_unique<TEquipmentBusyCount_SingleDay_RowsVM>(AObservedDate, AStatDateStart, AStatDateEnd);
    for (const TRisorsa* r : AEquipments) {
        if (!r) continue;
        // A resource that is not in use still gets its row, with 0, so the grid lists all the
        // resources passed in.
        const int32_t busy = ADict_EquipmentId_BusyQty ? ADict_EquipmentId_BusyQty->value(r->RisorsaId(), 0) : 0;
        rows->Add(std::make_unique<TEquipmentBusyCount_SingleDay_DataRowVM>(*r, busy));
    }
    return rows;
}

QString TEquipmentBusyCount_SingleDay_GridTexts::TopText(const TEquipmentBusyCount_SingleDay_RowsVM& ARows) {
    QString r = Format(u"Data: %s"_s, {DateToStr(ARows.GetObservedDate())}) + u", "_s;
    if (ARows.GetStatDateStart() != ARows.GetStatDateEnd())
        r += Format(u"Periodo: %s - %s"_s, {DateToStr(ARows.GetStatDateStart()), DateToStr(ARows.GetStatDateEnd())});
    else
        r += Format(u"Periodo (1 giorno): %s"_s, {DateToStr(ARows.GetStatDateStart())});
    return r;
}

QStringList TEquipmentBusyCount_SingleDay_GridTexts::ColumnHeaders(TDateTime AObservedDate) {
    // A date of 0 stands for no day, and the last two headers then carry none.
    if (AObservedDate == 0) return {u"Attrezzatura"_s, u"Inventario"_s, u"In uso"_s, u"Disponibili"_s};
    const QString day = FormatDateTime(u"d/m/yy"_s, AObservedDate);
    return {u"Attrezzatura"_s, u"Inventario"_s, Format(u"In uso il %s"_s, {day}), Format(u"Disponibili il %s"_s, {day})};
}

QStringList TEquipmentBusyCount_SingleDay_GridTexts::RowCells(const TEquipmentBusyCount_SingleDay_RowVMBase& ARow) {
    if (ARow.RowKind() == TEquipmentBusyCount_SingleDay_RowKind::ebcrk_DataRow) {
        // The cast is unchecked and rests on each row class passing its own kind to the base
        // constructor. Whatever is not a data row is taken for a header below, so a new kind needs
        // its own branch. The cells follow the order of ColumnHeaders.
        const auto& d = static_cast<const TEquipmentBusyCount_SingleDay_DataRowVM&>(ARow);
        return {d.EquipmentDisplayText(), d.InventoryTotalQty_DisplayText(), d.BusyQty_DisplayText(),
                d.AvailableQty_DisplayText()};
    }
    const auto& h = static_cast<const TEquipmentBusyCount_SingleDay_HeaderRowVM&>(ARow);
    return {h.HeaderDisplayText(), QString(), QString(), QString()};
}

std::unique_ptr<TEquipmentBusyCount_SingleDay_RowsVM> TStat_EquipmentBusyCount_SingleDay_BuildRequest::Build() const {
    return TEquipmentBusyCount_SingleDay_RowsVM_Factory::CreateVMList(Dict_EquipmentId_BusyQty, Equipments,
                                                                       ObservedDate, StatDateStart, StatDateEnd);
}

// The rows on show stay until the new day's land.
TStat_EquipmentBusyCount_SingleDay_Host::TStat_EquipmentBusyCount_SingleDay_Host() : TStat_SingleDay_Host_Base(false) {}

void TStat_EquipmentBusyCount_SingleDay_Host::Prepare(
    const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat, TDateTime ADay) {
    CheckMainThread();
    FBeachId = ABeachId;
    FCurrentDate = 0;
    // Set before ResolveOnBar reads it; the resolved day is stored before Update, which is to work
    // from both.
    FStat = std::move(AStat);
    const TStat_SingleDay_Bounds b = TStat_SingleDay_Bounds::ResolveOnBar(FToolbar, FStat.get(), ADay);
    FDateMin = b.DateMin;
    FDateMax = b.DateMax;
    FCurrentDate = b.Day;
    Update();
}

TStat_EquipmentBusyCount_SingleDay_Host::TBuildRequest TStat_EquipmentBusyCount_SingleDay_Host::CreateBuildRequest() {
    TBuildRequest r;
    r.Generation = NextGeneration();
    r.Stat = FStat;
    r.ObservedDate = FCurrentDate;
    if (FStat) {
        r.StatDateStart = FStat->StatDateStart();
        r.StatDateEnd = FStat->StatDateEnd();
        const TEquipmentSum_ForDay_List* sums = FStat->EquipmentSum_ForDay_List();
        // Points into the statistics, which r.Stat keeps alive. Without statistics, sums or an
        // entry for the day the dictionary stays null, and the factory gives each resource 0 in
        // use.
        const TEquipmentSum_ForDay* day = sums ? sums->GetDaySum(FCurrentDate) : nullptr;
        if (day) r.Dict_EquipmentId_BusyQty = &day->Dict_EquipmentId_BusyQty();
    }
    // Sorted once and reused for every later day. The list holds raw pointers into the master
    // data, so FMasterData and the list must be replaced together.
    if (!FEquipmentsSortedByNameValid) {
        FMasterData = TCalvexa::Instance().Dati();
        FEquipmentsSortedByName.clear();
        if (FMasterData && FMasterData->Risorse)
            for (TRisorsa* e : FMasterData->Risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome))
                FEquipmentsSortedByName.append(e);
        FEquipmentsSortedByNameValid = true;
    }
    r.MasterData = FMasterData;
    r.Equipments = FEquipmentsSortedByName;
    return r;
}
