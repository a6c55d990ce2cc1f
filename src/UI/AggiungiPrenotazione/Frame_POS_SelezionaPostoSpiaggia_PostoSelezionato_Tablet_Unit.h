/*
 * Declares a child widget that edits the stay on one spot and reports back through a single
 * callback. The owner sets that callback once, then for each tapped spot calls ImpostaModello,
 * places and shows the panel and runs the two opening hooks. The callback delivers saved or not,
 * the days and the start date; the owner then hides the panel and calls
 * AnimazioneDiUscitaTerminata. The panel is kept hidden for the next spot, and PrimaDiChiamareFree
 * goes before its deletion.
 */
#pragma once
// The panel laid over the beach map when a spot is tapped during the choice of a spot for a
// booking: the start date and the number of days inside the spot's free run, its days as day
// squares, "Salva" and "Annulla". The stay rules live in TSelectedSpot_StayModel.

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <memory>

#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class TCalendarSmall_DateRect_List;

class TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet : public QWidget {
public:
    explicit TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet(QWidget* AOwner = nullptr);
    // Defined out of line because TCalendarSmall_DateRect_List is only forward declared here, and
    // the unique_ptr below needs the complete type to destroy it.
    ~TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet() override;

    void SetOnCloseProc(TView_OnCloseProc AProc) { FOnCloseProc = std::move(AProc); }
    // Called again for each spot on the same panel, so it has to replace what the previous spot
    // left. The AMoveTo_ values describe the booked spot being moved.
    void ImpostaModello(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum AFunzione,
                        const QString& AMoveTo_SourceDisplayText, TDateTime AMoveTo_SourceDateStart,
                        TDateTime AMoveTo_SourceDateEnd, int32_t AMoveTo_SourceDays, TDateTime a_startDate,
                        std::shared_ptr<const ISelectedSpotParams> ASelectedSpotParams);
    void CloseView();
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();  // draws the calendar
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata();
    void PrimaDiChiamareFree();

    const TSelectedSpot_StayModel& Model() const { return FModel; }
    // The controls, for the owner's tests.
    QLabel* lblTitle = nullptr;
    QLabel* imgCalendarToolbarSpot = nullptr;
    QLabel* txtDisegnoSituazionePosto_Title = nullptr;
    QLabel* txt_startDate_value = nullptr;
    QLabel* txtGG = nullptr;
    QLabel* txtDataFinale_Value = nullptr;
    QPushButton* sbtn_startDate_dec = nullptr;
    QPushButton* sbtn_startDate_inc = nullptr;
    QPushButton* sbtn_days_dec = nullptr;
    QPushButton* sbtn_days_inc = nullptr;
    QPushButton* SpeedButton2 = nullptr;  // -10
    QPushButton* SpeedButton1 = nullptr;  // +10
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* rCalendarLegend_ShowHide = nullptr;
    QScrollArea* vsbHCal = nullptr;
    QLabel* FImageStato = nullptr;
    QWidget* CircleCalendarImageClick = nullptr;
    QWidget* rCalendarLegend_Container = nullptr;
    const TCalendarSmall_DateRect_List* DateRects() const { return FCalendar_DateRect_List.get(); }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Deferred(bool& a_flag, std::function<void()> a_fn);
    void Stepper_Start(int32_t a_delta);
    void Stepper_Days(int32_t a_step);
    void RefreshAll();
    void RefreshSteppers();
    void Calendar_Disegna();
    void Calendar_Tap(const QPoint& a_viewportPoint);
    void Legend_Toggle();
    void Close(bool a_saved);

    TSelectedSpot_StayModel FModel;
    TView_OnCloseProc FOnCloseProc;
    QString FMoveTo_SourceDisplayText;
    TDateTime FMoveTo_SourceDateStart = 0;
    TDateTime FMoveTo_SourceDateEnd = 0;
    int32_t FMoveTo_SourceDays = 0;
    // The timer flags start false, so the first click after construction is accepted.
    bool FButtonTimerExecuting = false;
    bool FCalendarLegen_IsOpen = true;
    bool FCalendarLegend_ButtonTimerExecuting = false;
    bool FCloseTimerExecuting = false;
    TSelectedSpot_CalendarTap FTap;
    QElapsedTimer FCalendar_Click_StopWatch;
    QTimer* TimerCalendarImageCircleClick = nullptr;
    QImage FCalendarBitmap;
    // Held by pointer so that this header needs no more than the forward declaration.
    std::unique_ptr<TCalendarSmall_DateRect_List> FCalendar_DateRect_List;
};
