#pragma once
// The bookings of an earlier season brought into local JSON files (by the import of an earlier
// embedded version, or downloaded from the LAN server), narrowed by season (the earlier one,
// the current one, all), to stays of two days or more and to bookings with a guest name. A tap
// hands the booking to the owner and shows its details.
//
// The files are read and the list filtered on pool tasks; the loaded data are shared with them
// as a whole and replaced only by a new load, so a task never reads data being freed. Of two
// refreshes that overlap, the one started last fills the list. Main thread only.

#include <QMap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QCheckBox;
class QLabel;
class QToolButton;
class IImportPrevVersionLocalJSONFileNames;
class TImportedProjectAndBookings_Data;
class TKitRitorno;
class TPrenotazione;
class TQBX_ListView;
class TQBX_ListViewItem;

enum class TImportBooking_List_SeasonFilter : uint8_t { iblsf_AllSeasons = 0, iblsf_LastSeason = 1, iblsf_CurrentSeason = 2 };

class TFrame_ImportedBooking_ListView : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_ImportedBooking_ListView(QWidget* a_owner = nullptr);
    ~TFrame_ImportedBooking_ListView() override;

    // Null: the files of the embedded import of the earlier season.
    void SetJSONFileNames(std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> a_fileNames);
    // Raises "Argument is null: PrevSeasonYear." for a year of 0 or less.
    void Prepare(int32_t a_prevSeasonYear);
    // Empties the list and its search box; with a_freeData also drops the loaded data.
    void Clear(bool a_freeData);
    void PrimaDiChiamareFree() override;

    // The owner's callback for a tapped booking (the data keep the booking during the call).
    std::function<void(const TPrenotazione* a_booking)> FOnBookingClick;

    // Handlers.
    void ButtonSeasonYearFilterClicked(TImportBooking_List_SeasonFilter a_filter);
    void lvItemClick(TQBX_ListViewItem* a_item);

    QWidget* rFilter_Season() const { return FFilterSeason; }
    QWidget* rFilters() const { return FFilters; }
    QToolButton* sbtnListFilterPrevSeason() const { return FPrev; }
    QToolButton* sbtnListFilter_ThisSeason() const { return FThis; }
    QToolButton* sbtnListFilter_AllSeasons() const { return FAll; }
    QCheckBox* chkFilter_DueGiorniOPiu() const { return FDueGiorni; }
    QCheckBox* chkFilter_OspiteNome() const { return FOspiteNome; }
    TQBX_ListView* lv() const { return FLv; }
    bool LoadRunning() const { return FLoadPrevDataFromJSONFilesThreadExecuting; }
    bool RefreshRunning() const { return FRefreshInCorso > 0; }
    bool DataLoaded() const { return FPrevData != nullptr; }
    int32_t PrevSeasonYear() const { return FPrevSeasonYear; }
    int32_t CurrentSeasonYear() const { return FCurrentSeasonYear; }

private:
    void LoadPrevDataFromJSONFilesThreadStartAsync();
    void ListViewUpdateAsync();
    void ListViewRowClicked(const QString& a_bookingId);
    void SetControlsEnabled(bool a_enabled);
    void SelectFilter(TImportBooking_List_SeasonFilter a_filter);
    void ClearList();
    std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> FileNames() const;

    std::shared_ptr<TKitRitorno> FRitorno;
    int32_t FPrevSeasonYear = 0;
    int32_t FCurrentSeasonYear = 0;
    int32_t FPrevSeasonYearFromPrepare = 0;
    bool FListViewItemClickTimerExecuting = false;
    bool FLoadPrevDataFromJSONFilesThreadExecuting = false;
    std::shared_ptr<const TImportedProjectAndBookings_Data> FPrevData;
    QMap<int, QString> FDictListViewRowTagBookingID;
    TImportBooking_List_SeasonFilter FSelectedSeasonYearFilter = TImportBooking_List_SeasonFilter::iblsf_LastSeason;
    bool FSelectedSeasonYearFilterValid = false;
    std::shared_ptr<const IImportPrevVersionLocalJSONFileNames> FJSONFileNamesFromParentView;
    int FRefreshNumero = 0;  // the refresh started last
    int FRefreshInCorso = 0;
    int FNonRispondere = 0;  // the frame ticks its own check boxes

    QWidget* FFilterSeason = nullptr;
    QToolButton* FPrev = nullptr;
    QToolButton* FThis = nullptr;
    QToolButton* FAll = nullptr;
    QWidget* FFilters = nullptr;
    QCheckBox* FDueGiorni = nullptr;
    QCheckBox* FOspiteNome = nullptr;
    TQBX_ListView* FLv = nullptr;
};
