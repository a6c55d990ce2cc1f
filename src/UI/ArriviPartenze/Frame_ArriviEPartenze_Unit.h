#pragma once
// The arrivals-and-departures view of one observed day: the day, the beach and the observed group
// chosen on its tool bar; the situation read for them; the bookings grid with the totals per
// customer of the group, the beach with the group's spots, the counts, the group list and the
// summary pop-up, and the printed arrivals list. The situation, the totals and the counts are
// computed in core; the totals are rebuilt on a pool task beside the old ones and swapped in on
// the main thread. A refused reading leaves the reading state at once. The other tabs lay the
// read period out as grids of days (equipment, spot kinds, busy days), the guests per date and the
// spots with their equipment; each grid is prepared on a task and only its newest preparation
// lands. The statistics behind them follow the readings: dropped at the end of each one.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "App/SituazioneArriviEPartenze_Factory_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class IBookingRepositoryController;
class TButtons_PaintBoxController;
class IStatoSpiaggia_VistaScheda;
class TFrame_Calendar_Multicolumn;
class TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests;
class TFrame_Grid_Date_BookingsCount_GuestsCount;
class TFrame_Grid_Date_Spot_Resources;
class TGrid_CountResourcePerDay_Model;
class TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs;
class TGrid_Date_Spot_Resources_RowVMs;
class TPrinter;
class TStat_Date_SpotKind_Count;
class TStat_Spots_Dates_IsBusy;
struct TView_ResourcesPerDay_Selected_EventArgs;
enum class TCalendar_SelectionKind : uint8_t;
enum class TCalendar_DayContent : uint8_t;
class TComboBoxController_Spiagge;
class TFrame_ArriviEPartenze_Grid;
class TFrame_ArriviEPartenze_Spiaggia;
class TRiepilogoTotaliPerCliente_List;

namespace Frame_ArriviEPartenze_Unit {
// A statistic shared by several grids and the calendar, built at its first use under its lock
// and dropped at the end of every reading; tasks hold the holder, so it outlives the view.
template <class T>
struct TStatHolder {
    std::mutex Lock;
    std::shared_ptr<const T> Stat;
};
}  // namespace Frame_ArriviEPartenze_Unit

// The observed period as one value; this view keeps one day: DateEnd 0 and Days 1.
struct TObservedPeriod {
    TDateTime DateStart = 0;
    TDateTime DateEnd = 0;
    int32_t Days = 0;
};

enum class TView_Grid_BusyDays_DetailId : uint8_t { vgbddid_None = 0, vgbddid_Grid = 1, vgbddid_Beach = 2 };
enum class TView_Grid_BusyDays_DetailSourceId : uint8_t { vgbddsid_SelectedCell = 0, vgbddsid_SelectedColumn = 1 };

class TFrame_ArriviEPartenze : public QWidget {
public:
    // The tabs, in order.
    enum class TTabId { tab_ObservePeriod = 0, tab_ResourcesPerDay = 1, tab_SpotKindPerDay = 2, tab_SpotsIsBusy = 3,
                        tab_GuestsCount = 4 };
    enum class TViewId { vid_ObservePeriod_Grid_Bookings = 0, vid_ObservePeriod_Beach = 1, vid_ObservePeriod_SumResources = 2,
                         vid_ObservePeriod_ResourcePerSpot = 3 };

    explicit TFrame_ArriviEPartenze(QWidget* a_owner = nullptr,
                                    TDbReadController_24maggio2019::TLettoreFactory a_lettore = {});
    ~TFrame_ArriviEPartenze() override;

    void SetOnClose(std::function<void()> a_proc) { FOnCloseProc = std::move(a_proc); }
    void PreparaPerAnimazioneDiIngresso();
    // The entry: after 160 ms the one-time set-up, today, and the reading.
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita();
    void AnimazioneDiUscitaTerminata();
    QString GetUniqueViewId() const { return FView_UID; }
    void PrimaDiChiamareFree();

    void AvviaLettura();
    void ObservedPeriod_SetOneDay(bool a_read, TDateTime a_date);
    void ObservedPeriod_ChangeDelta(int a_delta);
    void ObservedGroup_ButtonPressed(TVista_Enum a_group);
    void ShowSubView(TViewId a_id);
    void Print();
    void ShowTab(TTabId a_id);
    TTabId ActiveTab() const;

    // Grids of the tabs (prepared on tasks; only the newest preparation of each lands).
    void ViewGridResourcesPerDay_Prepare_Async();
    void ViewGridSpotKindPerDay_Prepare_Async();
    void ViewGridSpotIsBusyPerDay_Prepare_Async();
    void ViewGridDateSpotResources_Prepare_Async();
    void View_GridDateGuestsCount_Prepare_Async();
    void ViewGridResourcesPerDay_Detail_Spots_Show(const TView_ResourcesPerDay_Selected_EventArgs& a_cell);
    void ViewGridResourcesPerDay_Detail_Spots_Hide();
    void ViewGridResourcesPerDay_Detail_Spots_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell);
    void GridBusyDays_VisibleDetail_ButtonPressed(TView_Grid_BusyDays_DetailId a_id);
    void GridBusyDays_CellOrColumn_ButtonPressed(TView_Grid_BusyDays_DetailSourceId a_id);
    void GridBusyDays_Details_Update();
    // Anything still being prepared (grids, details, the card's check, a replacement).
    bool TasksRunning() const { return FTasksRunning > 0; }

    // The booking card: the existence check runs on a task (the repository may be the server).
    void ViewBookingEdit_Show(const QString& a_id);
    // After the card saved or deleted: the booking replaced in the shared reading, recomputed for
    // the reading's own period, then the situation read again.
    void ReplaceBooking(const QString& a_id, bool a_deleted);
    // The day-picking calendar; a_picked false only hides it.
    void View_CalendarMulticolumn_Show();
    void View_CalendarMulticolumn_Closed(bool a_picked, TDateTime a_day);
    // "Calvexa  |  <group> in data <day>" (or " nel periodo ...") of the situation shown.
    QString PrintTitle() const;
    // Prints on that printer (tests) or after the printer dialog.
    void Print_OnPrinter(TPrinter* a_printer);

    // How the view reaches the card and the repository (tests install fakes).
    std::function<IStatoSpiaggia_VistaScheda*(QWidget* a_parent)> FCreaScheda;
    std::function<std::shared_ptr<IBookingRepositoryController>()> FCreaBookingController;

    IStatoSpiaggia_VistaScheda* ViewScheda() const { return FView_SchedaPrenotazione; }
    TFrame_Calendar_Multicolumn* ViewCalendar() const { return FView_CalendarMulticolumn; }
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* ViewGridResourcesPerDay() const { return FViewGridResourcesPerDay; }
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* ViewGridSpotKindPerDay() const { return FViewGridSpotKindPerDay; }
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* ViewGridSpotIsBusyPerDay() const { return FViewGridSpotIsBusyPerDay; }
    TFrame_Grid_Date_Spot_Resources* ViewGridDateSpotResources() const { return FViewGrid_Date_Spot_Resources; }
    TFrame_Grid_Date_Spot_Resources* ViewGridResourcesPerDay_Detail() const { return FViewGridResourcesPerDay_Detail_Spots; }
    TFrame_Grid_Date_Spot_Resources* ViewGridSpotIsBusyPerDay_Detail() const { return FViewGridSpotIsBusyPerDay_Detail_Spots; }
    TFrame_ArriviEPartenze_Spiaggia* ViewGridSpotIsBusyPerDay_Beach() const { return FViewGridSpotIsBusyPerDay_Detail_Beach; }
    TFrame_Grid_Date_BookingsCount_GuestsCount* ViewGridGuests() const { return FView_Grid_Date_GuestsCount; }
    bool ResourcesDetailVisible() const { return FViewGridResourcesPerDay_Detail_Spots_Visible; }

    bool AggiornamentoInCorso() const { return FAggiornamentoInCorso; }
    bool TotalsTaskRunning() const { return FTotalsRunning; }
    TDateTime ObservedDay() const { return FObservedPeriod.DateStart; }
    const TObservedPeriod& ObservedPeriod() const { return FObservedPeriod; }
    TVista_Enum ObservedGroup() const { return FObservedGroup; }
    std::shared_ptr<const TSituazioneArriviEPartenze> Situazione() const;
    TFrame_ArriviEPartenze_Grid* ViewGrid() const { return FView_Grid; }
    TFrame_ArriviEPartenze_Spiaggia* ViewSpiaggia() const { return FView_Spiaggia; }
    std::function<bool()> FPuoVedereImporti;

    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnAggiorna = nullptr;
    QPushButton* sbtnToolbarIndietro = nullptr;
    QComboBox* cbSpiaggia = nullptr;
    QPushButton* sbtnObservedPeriodDec = nullptr;
    QPushButton* sbtnObservedPeriodToday = nullptr;
    QPushButton* sbtnObservedPeriodInc = nullptr;
    // The day buttons' pictures: the arrows, and the calendar that the three buttons share (the
    // previous-day button's own, copied to the other two at every entry).
    QLabel* imgObservedPeriod_Dec_Arrow = nullptr;
    QLabel* imgbaseline_calendar_today_white_48dp = nullptr;
    QLabel* imgObservedPeriod_Today_Calendar = nullptr;
    QLabel* imgObservedPeriod_Inc_Calendar = nullptr;
    QLabel* imgObservedPeriod_Inc_Arrow = nullptr;
    QLabel* txtObservedDateValue = nullptr;
    QPushButton* sbtnPopupSummary = nullptr;
    QWidget* PopupSummary = nullptr;
    QLabel* txtSummary_Arrivals_Value = nullptr;
    QLabel* txtSummary_ExistingPresences_Value = nullptr;
    QLabel* txtSummary_NewPresences_Value = nullptr;
    QLabel* txtSummary_Departures_Value = nullptr;
    QLabel* txtSummary_NeedConfirm_Value = nullptr;
    QLabel* txtSummary_Period = nullptr;
    QCheckBox* chkSummaryAddConfirm = nullptr;
    QComboBox* cbObservedGroup = nullptr;
    // The row of the first tab's sub-views, drawn by its controller.
    QWidget* pbObservedPeriod_SelectView = nullptr;
    TButtons_PaintBoxController* ButtonsController_SelectView() const { return FButtonsController_Observedperiod_SelectView.get(); }
    QStackedWidget* lyViews = nullptr;
    QLabel* rOpaque = nullptr;
    QPushButton* sbtnObservedDate_ShowCalendar = nullptr;
    QListWidget* lvRisorse = nullptr;
    QTabWidget* tcRisultati = nullptr;
    QComboBox* cbGridResourceCountPerDay_CountContains = nullptr;
    QCheckBox* chkGridResourceCountPerDay_SumWeek = nullptr;
    QCheckBox* chkGridResourceCountPerDay_SumMonth = nullptr;
    QCheckBox* chkGridResourceCountPerDay_SumTotal = nullptr;
    QLabel* rGridResourceCountPerDay_SumWeek = nullptr;
    QLabel* rGridResourceCountPerDay_SumMonth = nullptr;
    QLabel* rGridResourceCountPerDay_SumTotal = nullptr;
    QCheckBox* SwitchGridResourceCountPerDay_ShowDetailSpots = nullptr;
    QWidget* lyGridResourcePerDay_Detail = nullptr;
    QSplitter* Splitter_GridResourcesPerDay = nullptr;
    QWidget* pbGridBusyDays_VisibleDetail = nullptr;
    QWidget* pbGridBusyDays_DetailCellOrColumn = nullptr;
    // Null until the one-time initialisation.
    TButtons_PaintBoxController* ButtonsController_BusyDays_VisibleDetail() const { return FGridBusyDays_ButtonsController_VisibleDetail.get(); }
    TButtons_PaintBoxController* ButtonsController_BusyDays_CellOrColumn() const { return FGridBusyDays_ButtonsController_CellOrColumn.get(); }
    QWidget* lyGridBusyDays_Detail = nullptr;
    QSplitter* Splitter_Grid_BusyDays_Details = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void InitOnce();
    void ButtonsController_SelectView_Init();
    void GridBusyDays_ButtonsController_VisibleDetail_Init();
    void GridBusyDays_ButtonsController_CellOrColumn_Init();
    void TestiToolbar();
    void EndOfReading();
    void GroupRefill();
    void SummaryUpdate();
    void ViewGrid_Update();
    void DayButtons_Update();
    void Overlay_Show(const QString& a_text);
    void Overlay_Hide();
    void LetturaTerminata();
    void ViewGridResourcesPerDay_Init();
    void SumResources_Refill();
    void Tabs_PrepareActive();
    void Tabs_MarkNotPrepared();
    void ResourcesPerDay_Previews_Update();
    void ResourcesPerDay_Controls_SetEnabled(bool a_value);
    void ViewGridSpotIsBusyPerDay_Detail_Spots_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell);
    void ViewGridSpotIsBusyPerDay_Detail_Beach_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell);
    void ViewBookingEdit_Create();
    void ViewBookingEdit_ShowCard(const QString& a_id);
    void ViewBookingEdit_Closed(bool a_flag);
    void View_CalendarMulticolumn_CreateView();
    void View_CalendarMulticolumn_Hide();
    void UpdateCanPrint();
    bool IncludeConfirm() const;
    // Runs a_work on a pool task and a_done with its result on the main thread, unless the view
    // is gone; counted in TasksRunning.
    template <class R>
    void RunTask(std::function<R()> a_work, std::function<void(R)> a_done);

    QString FView_UID;
    std::function<void()> FOnCloseProc;
    bool FChiusuraInCorso = false;
    bool FNeedInit = true;
    TViewId FVisibleViewId = TViewId::vid_ObservePeriod_Grid_Bookings;
    std::unique_ptr<TSituazioneArriviEPartenze_Factory> FSituazioneFactory;
    TDbReadController_24maggio2019::TLettoreFactory FLettoreFactory;
    bool FAggiornamentoInCorso = false;
    std::unique_ptr<TComboBoxController_Spiagge> FComboBoxController_Spiaggia;
    QString FSpiaggiaId;
    TFrame_ArriviEPartenze_Spiaggia* FView_Spiaggia = nullptr;
    std::unique_ptr<TButtons_PaintBoxController> FButtonsController_Observedperiod_SelectView;
    TViewId FButtonsController_Observedperiod_ViewId = TViewId::vid_ObservePeriod_Grid_Bookings;
    TFrame_ArriviEPartenze_Grid* FView_Grid = nullptr;
    QWidget* FViewPlaceholder_Sum = nullptr;
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* FViewGridResourcesPerDay = nullptr;
    std::shared_ptr<const TGrid_CountResourcePerDay_Model> FGridResourcesPerDay_Model;
    TFrame_Grid_Date_Spot_Resources* FViewGridResourcesPerDay_Detail_Spots = nullptr;
    bool FViewGridResourcesPerDay_Detail_Spots_Visible = false;
    bool FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent = false;
    int32_t FViewGridResourcesPerDay_Detail_Spots_Height = 117;
    std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> FViewGridResourcesPerDay_Detail_Spots_Model;
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* FViewGridSpotKindPerDay = nullptr;
    std::shared_ptr<const TGrid_CountResourcePerDay_Model> FGridSpotKindPerDay_Model;
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* FViewGridSpotIsBusyPerDay = nullptr;
    std::shared_ptr<const TGrid_CountResourcePerDay_Model> FGridSpotIsBusyPerDay_Model;
    std::unique_ptr<TButtons_PaintBoxController> FGridBusyDays_ButtonsController_VisibleDetail;
    std::unique_ptr<TButtons_PaintBoxController> FGridBusyDays_ButtonsController_CellOrColumn;
    bool FViewGridSpotIsBusyPerDay_Details_Visible = false;
    TView_Grid_BusyDays_DetailId FViewGridSpotIsBusyPerDay_Details_VisibleDetailId = TView_Grid_BusyDays_DetailId::vgbddid_None;
    TView_Grid_BusyDays_DetailSourceId FViewGridSpotIsBusyPerDay_Details_CellOrColumnId =
        TView_Grid_BusyDays_DetailSourceId::vgbddsid_SelectedCell;
    TFrame_ArriviEPartenze_Spiaggia* FViewGridSpotIsBusyPerDay_Detail_Beach = nullptr;
    QString FViewGridSpotIsBusyPerDay_Detail_Beach_LastValidBeachId;
    TFrame_Grid_Date_Spot_Resources* FViewGridSpotIsBusyPerDay_Detail_Spots = nullptr;
    std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> FViewGridSpotIsBusyPerDay_Detail_Spots_Model;
    TFrame_Grid_Date_Spot_Resources* FViewGrid_Date_Spot_Resources = nullptr;
    std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> FGridDateSpotResources_RowVMs;
    TFrame_Grid_Date_BookingsCount_GuestsCount* FView_Grid_Date_GuestsCount = nullptr;
    std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> FGrid_Date_GuestsCount_RowVMs;
    std::shared_ptr<Frame_ArriviEPartenze_Unit::TStatHolder<TStat_Date_SpotKind_Count>> FStat_Date_SpotKind_Count;
    std::shared_ptr<Frame_ArriviEPartenze_Unit::TStatHolder<TStat_Spots_Dates_IsBusy>> FStat_Spots_Dates_IsBusy;
    uint64_t FGen_ResourcesPerDay = 0;
    uint64_t FGen_ResourcesPerDay_Detail = 0;
    uint64_t FGen_SpotKind = 0;
    uint64_t FGen_SpotIsBusy = 0;
    uint64_t FGen_SpotIsBusy_Detail = 0;
    uint64_t FGen_SpotIsBusy_Beach = 0;
    uint64_t FGen_DateSpotResources = 0;
    uint64_t FGen_Guests = 0;
    uint64_t FGen_Calendar = 0;
    int FTasksRunning = 0;
    IStatoSpiaggia_VistaScheda* FView_SchedaPrenotazione = nullptr;
    bool FStampaInCorso = false;
    TFrame_Calendar_Multicolumn* FView_CalendarMulticolumn = nullptr;
    TCalendar_SelectionKind FView_CalendarMulticolumn_Cfg_SelectionKind_Last{};
    TCalendar_DayContent FView_CalendarMulticolumn_Cfg_DayContent_Last{};
    TObservedPeriod FObservedPeriod{0, 0, 1};
    std::shared_ptr<const TRiepilogoTotaliPerCliente_List> FPerCliente_Riepilogo;
    uint64_t FTotalsGeneration = 0;
    bool FTotalsRunning = false;
    bool FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    TVista_Enum FObservedGroup = TVista_Enum::vq_NoFilter;
    QList<TVista_Enum> FObservedGroup_ComboBoxIndex_Value;
    bool FLiberato = false;
};
