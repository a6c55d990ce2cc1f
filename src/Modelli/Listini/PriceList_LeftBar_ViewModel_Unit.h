/*
 * Declares passive row records and the lists that own them, plus one record that bundles the lists
 * with the grids. A row gets its run id when constructed and its other fields are filled in freely
 * by the caller before or after Add. The lists translate between run id and model id and lend out
 * raw pointers, which stay valid only as long as the row is in its list. Sorted output is a new
 * array each time, so a changed field shows up in the order only after another ToArray or
 * SortArray.
 */
#pragma once
// The rows the price-list editor lists: packages and resources, seasons (the seasonal grid's
// entry first) and beaches, each with an id of its own for this run; and the editor's data record.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

// Forward declared to keep the topology header out of this one; the list holding it therefore
// needs its destructor in the .cpp.
class TElencoDi_Spiaggia;

enum class TPriceList_LeftBar_List_Seasons_RowVM_Kind : int32_t { srvmk_AllSeasons = 0, srvmk_Season = 1 };
// With one value per order enum, the SortArray functions ignore the argument; a second value would
// need a branch there.
enum class TPriceList_LeftBar_List_Packets_ViewModel_OrderBy : int32_t { pvmob_Beach_OrdinalPosition_Text = 0 };
enum class TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy : int32_t { svmob_Kind_Date_Text = 0 };
enum class TPriceList_Beach_ViewModel_OrderBy : int32_t { pvmob_Beach_OrdinalPosition_Text = 0 };

struct TPriceList_LeftBar_List_Seasons_RowVM_Kind_Helper {
    // "Stagionale e Maggiorazioni", "Stagione", or "".
    static QString GetDisplayText(TPriceList_LeftBar_List_Seasons_RowVM_Kind a_kind);
};

// Copying a row copies FViewModelId too, so a copy added to the same list would stay hidden behind
// the first row in Find.
class TPriceList_LeftBar_List_Packets_RowViewModel {
public:
    TPriceList_LeftBar_List_Packets_RowViewModel();
    int32_t ViewModelId() const { return FViewModelId; }
    // A row left at plmk_NotSpecified is returned by Select only when no kind is asked for.
    TPriceList_GridVM_ModelKind ModelKind = TPriceList_GridVM_ModelKind::plmk_NotSpecified;
    QString ModelId;
    QString PacketName;
    QString BeachId;
    // The sort groups by this text while Select filters by BeachId, so two beaches with the same
    // text end up mixed together.
    QString BeachDisplayText;
    int32_t OrdinalPosition = 0;
    QString Text;
    QString Detail;
    QString ImageFilePathAndName;
    uint32_t Color = 0;

private:
    int32_t FViewModelId = 0;
};

class TPriceList_LeftBar_List_Seasons_RowViewModel {
public:
    TPriceList_LeftBar_List_Seasons_RowViewModel();
    int32_t ViewModelId() const { return FViewModelId; }
    // The default is the seasonal entry, so a real season must set Kind itself; otherwise it sorts
    // to the top and its dates are ignored.
    TPriceList_LeftBar_List_Seasons_RowVM_Kind Kind = TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_AllSeasons;
    QString ModelId;
    QString SeasonName;
    TDateTime DateStart = 0;
    TDateTime DateEnd = 0;
    QString Text;
    QString Detail;
    QString ImageFilePathAndName;
    uint32_t Color = 0;

private:
    int32_t FViewModelId = 0;
};

class TPriceList_Beach_RowViewModel {
public:
    TPriceList_Beach_RowViewModel();
    int32_t ViewModelId() const { return FViewModelId; }
    QString ModelId;
    // Compared before Text when two beaches have the same OrdinalPosition.
    QString ModelName;
    int32_t OrdinalPosition = 0;
    QString Text;
    QString Detail;
    QString ImageFilePathAndName;

private:
    int32_t FViewModelId = 0;
};

// The lists own their rows in insertion order; DeleteRow answers the row to select next (the one
// that followed, else the one before, -1 when none).
class TPriceList_LeftBar_List_Packets_ViewModel {
public:
    using Row = TPriceList_LeftBar_List_Packets_RowViewModel;
    TPriceList_LeftBar_List_Packets_ViewModel();
    ~TPriceList_LeftBar_List_Packets_ViewModel();
    // Deleting the copy also leaves the class without a move, so a list stays where it was built
    // and is passed on by pointer.
    TPriceList_LeftBar_List_Packets_ViewModel(const TPriceList_LeftBar_List_Packets_ViewModel&) = delete;
    TPriceList_LeftBar_List_Packets_ViewModel& operator=(const TPriceList_LeftBar_List_Packets_ViewModel&) = delete;

    // Borrowed pointer, null until SetBeachList has supplied a list.
    TElencoDi_Spiaggia* BeachList() const { return FBeachList.get(); }
    void SetBeachList(std::unique_ptr<TElencoDi_Spiaggia> a_list);

    int Count() const { return int(FList.size()); }
    void Clear();
    QString RowVMId_to_ModelId(int32_t a_rowVMId) const;
    // Not found is 0 here, but -1 in the a_selectRowVMId of DeleteRow.
    int32_t ModelId_to_RowVMId(TPriceList_GridVM_ModelKind a_modelKind, const QString& a_modelId) const;
    // The row comes back writable even from a const list, so callers can edit it in place; null
    // when the id is unknown.
    Row* Find(int32_t a_rowVMId) const;
    Row* Find_byModelId(TPriceList_GridVM_ModelKind a_modelKind, const QString& a_modelId) const;
    void Add(std::unique_ptr<Row> a_item);
    void DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId);
    // The array is the caller's, the rows are not: drop it before DeleteRow or Clear removes what
    // it points to.
    QList<Row*> ToArray(TPriceList_LeftBar_List_Packets_ViewModel_OrderBy a_orderBy) const;
    // plmk_NotSpecified: all rows; else that kind, and with a beach id only that beach's.
    QList<Row*> Select(const QString& a_beachId, TPriceList_GridVM_ModelKind a_modelKind,
                       TPriceList_LeftBar_List_Packets_ViewModel_OrderBy a_orderBy) const;
    // Static, since it reorders the array passed in and never FList.
    static void SortArray(TPriceList_LeftBar_List_Packets_ViewModel_OrderBy a_orderBy, QList<Row*>& a_items);

private:
    // When the vector grows, only the unique_ptrs move and the rows stay put, so a pointer from
    // Find survives later Add calls.
    std::vector<std::unique_ptr<Row>> FList;
    std::unique_ptr<TElencoDi_Spiaggia> FBeachList;
};

// Model ids are looked up here without a kind, so the seasonal entry and the seasons share one id
// space.
class TPriceList_LeftBar_List_Seasons_ViewModel {
public:
    using Row = TPriceList_LeftBar_List_Seasons_RowViewModel;
    TPriceList_LeftBar_List_Seasons_ViewModel();
    ~TPriceList_LeftBar_List_Seasons_ViewModel();
    TPriceList_LeftBar_List_Seasons_ViewModel(const TPriceList_LeftBar_List_Seasons_ViewModel&) = delete;
    TPriceList_LeftBar_List_Seasons_ViewModel& operator=(const TPriceList_LeftBar_List_Seasons_ViewModel&) = delete;

    int Count() const { return int(FList.size()); }
    void Clear();
    QString RowVMId_to_ModelId(int32_t a_rowVMId) const;
    int32_t ModelId_to_RowVMId(const QString& a_modelId) const;
    Row* Find(int32_t a_rowVMId) const;
    Row* Find_byModelId(const QString& a_modelId) const;
    void Add(std::unique_ptr<Row> a_item);
    void DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId);
    QList<Row*> ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy a_orderBy) const;
    static void SortArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy a_orderBy, QList<Row*>& a_items);

private:
    std::vector<std::unique_ptr<Row>> FList;
};

// Has no ModelId_to_RowVMId; go through Find_byModelId, check for null and read ViewModelId.
class TPriceList_Beach_RowViewModel_List {
public:
    using Row = TPriceList_Beach_RowViewModel;
    TPriceList_Beach_RowViewModel_List();
    ~TPriceList_Beach_RowViewModel_List();
    TPriceList_Beach_RowViewModel_List(const TPriceList_Beach_RowViewModel_List&) = delete;
    TPriceList_Beach_RowViewModel_List& operator=(const TPriceList_Beach_RowViewModel_List&) = delete;

    int Count() const { return int(FList.size()); }
    void Clear();
    QString RowVMId_to_ModelId(int32_t a_rowVMId) const;
    Row* Find(int32_t a_rowVMId) const;
    Row* Find_byModelId(const QString& a_modelId) const;
    void Add(std::unique_ptr<Row> a_item);
    void DeleteRow(int32_t a_rowVMId, int32_t& a_selectRowVMId);
    QList<Row*> ToArray(TPriceList_Beach_ViewModel_OrderBy a_orderBy) const;
    static void SortArray(TPriceList_Beach_ViewModel_OrderBy a_orderBy, QList<Row*>& a_items);

private:
    std::vector<std::unique_ptr<Row>> FList;
};

// Everything the price-list editor shows; owns its four members (each may be null).
struct TPriceListVMData {
    // All four members start out null, so each has to be created before use.
    TPriceListVMData();
    ~TPriceListVMData();
    TPriceListVMData(const TPriceListVMData&) = delete;
    TPriceListVMData& operator=(const TPriceListVMData&) = delete;

    std::unique_ptr<TPriceList_LeftBar_List_Packets_ViewModel> PacketsVM;
    std::unique_ptr<TPriceList_LeftBar_List_Seasons_ViewModel> SeasonVM;
    std::unique_ptr<TPriceList_Beach_RowViewModel_List> BeachVM;
    std::unique_ptr<TPriceList_Grid_ViewModel_List> Grids;

    // Frees the list with its rows and leaves SeasonVM null, so a second call does nothing; row
    // pointers taken from it are dead afterwards.
    void DisposeSeasonsVM() { SeasonVM.reset(); }
    void DisposePacketsVM() { PacketsVM.reset(); }
};
