#pragma once
// The end of day: the full-window view in which the desk closes the stays that end on a chosen
// day without opening each booking card. The day and search controls, the title and the day
// buttons; the reading and the bulk actions are its controller's (App/Pagamenti), the list its
// grid's. The main window creates it once and shows it again at every end-of-day command.

#include <QWidget>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/IView_Unit.h"
#include "App/Pagamenti/EndOfDay_Controller_Unit.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TFrame_EndOfDay_Grid;
class TWaitCenterAnimationController;

class TFrame_EndOfDay : public QWidget,
                        public IViewAnimation,
                        public IViewClose,
                        public IViewOnClose,
                        public IPrimaDiChiamareFree,
                        public IEndOfDay_View {
public:
    explicit TFrame_EndOfDay(QWidget* a_owner = nullptr);
    TFrame_EndOfDay(QWidget* a_owner, TEndOfDay_Controller::TDipendenze a_dip);
    ~TFrame_EndOfDay() override;

    void SetOnClose(TAddEditViewCloseProc a_proc) override;
    void CloseView() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;

    // Handlers.
    void sbtnToolbarTop_CloseClick();
    void edtFilterChangeTracking();
    void TimerEditFilterTimer();
    void DateEdit1Change();
    void sbtnToolbarGotoTodayClick();
    void sbtnToolbarGotoYesterdayClick();

    TDateTime PickerDay() const;
    // The hint of a day after today in the calendar.
    static QString TestoGiornoDopoOggi();
    TEndOfDay_Controller* Controller() const { return FCtrl.get(); }
    TFrame_EndOfDay_Grid* Grid() const { return FView_EndOfDayGrid; }
    TWaitCenterAnimationController* WaitAnimation() const { return FWaitAnimationController.get(); }

    QLabel* txtTitle;
    QPushButton* sbtnToolbarTop_Close;
    QLineEdit* edtFilter;
    QDateEdit* DateEdit1;
    QPushButton* sbtnToolbarGotoYesterday;
    QPushButton* sbtnToolbarGotoToday;
    QWidget* lyEndOfDayGrid_Container;
    QTimer* TimerEditFilter;
    // Fires just past the next midnight: "Ieri", "Oggi", the title and the picker's last day follow the clock.
    QTimer* FTimerCambioGiorno = nullptr;

    // IEndOfDay_View
    void EndOfDay_GridClear() override;
    void EndOfDay_GridUpdate(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay) override;
    void EndOfDay_GridUpdateRow(const QString& ABookingId) override;
    void EndOfDay_SetControlsEnabled(bool AEnabled) override;
    void EndOfDay_Wait(bool AShow) override;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Costruisci();
    void EndOfDayGrid_Init();
    void DayControls_Update();
    void SetPickerDay(TDateTime a_day);
    void PickerLimit_Update();
    void GiorniDopoOggi_Mostra();
    void DatePicker_SetDate_Timer(bool a_load, TDateTime a_day);
    void DateSelected_StartLoadData_Timer(TDateTime a_day);
    void DoOnClose_Timer();
    void Search();

    TAddEditViewCloseProc FOnCloseProc;
    bool FOnCloseTimerExecuting = false;
    bool FButtonClickTimerExecuting = false;
    std::unique_ptr<TEndOfDay_Controller> FCtrl;
    TFrame_EndOfDay_Grid* FView_EndOfDayGrid = nullptr;
    bool FEditSearchFilter_IgnoreChange = false;
    bool FDatePicker_IgnoreChange = false;
    std::unique_ptr<TWaitCenterAnimationController> FWaitAnimationController;
    bool FFreed = false;
};
