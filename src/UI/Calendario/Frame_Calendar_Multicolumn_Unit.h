#pragma once
// The multi-column calendar: a full-area frame in which the operator picks one day or a period
// of two or more days on a scrolling sheet of 24 months (from January of this year), laid out in
// as many columns as the width allows. Days can show their season's colour or an occupancy bar.
// The top toolbar holds the selection-kind switch, the start and end boxes, the number of days
// and cancel/confirm; the bottom toolbar the day-content switch and the go-to buttons.
//
// The owner creates the frame once, hands in the contents, calls Prepare at every showing and
// gets the result through OnCloseProc (100 ms after cancel or confirm). The rules live in
// TCalendar_Selection, the geometry in TCalendar_MonthSlot_List and the drawing in
// TCalendar_Painter; this frame wires them to the widgets. Main thread only; nothing it
// schedules runs after it is gone.

#include <QChar>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/Calendar_CfgTypes_Unit.h"
#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QAbstractScrollArea;
class QLabel;
class QMouseEvent;
class QPainter;
class TButtons_PaintBoxController;
class TCalendarCellLayout;
class TCalendarTexts;
class TCalendar_MonthSlot_List;
class TCalendar_Stat_perDay;
class TCalendar_Style;
class TPointAnimation;
class TQBX_CirclePingAnimationController;
struct TCalendar_DayInMonthSlot;

namespace Frame_Calendar_Multicolumn_Unit {
class TCalendar_ScrollBox;
class TCalendar_Riquadro;
class TCalendar_Fumetto;
class TCalendar_BarraStrumenti;
}  // namespace Frame_Calendar_Multicolumn_Unit

class TFrame_Calendar_Multicolumn : public QWidget {
    Q_OBJECT
public:
    using TOnCloseProc = std::function<void(bool AOK, bool AIsOneDay, TDateTime ADateStart, TDateTime ADateEnd)>;

    explicit TFrame_Calendar_Multicolumn(QWidget* AOwner = nullptr);
    ~TFrame_Calendar_Multicolumn() override;

    // Starts a showing; takes both objects (either may be null). Both selection kinds forbidden
    // raises "Error Message" and leaves the frame as it was.
    void Prepare(std::unique_ptr<TCalendar_ShowParams_InitialSelection> AParams_InitialSelection,
                 std::unique_ptr<TCalendar_ShowParams_Cfg> AParams_Cfg);
    // The contents are read at every paint; the setters do not repaint.
    void DayContent_Seasons_Prepare(std::unique_ptr<TCalendar_Seasons> ASeasons);
    void DayContent_Seasons_Clear();
    void DayContent_Stat_Prepare(std::unique_ptr<TCalendar_Stat_perDay> AStat);
    void DayContent_Stat_Clear();

    // The choices of the two switches, for the owner to remember.
    TCalendar_SelectionKind SelectionKind() const { return Get_SelectDayOrDays(); }
    TCalendar_DayContent DayContent() const { return Get_DayContent(); }
    const TOnCloseProc& OnCloseProc() const { return FOnCloseProc; }
    void SetOnCloseProc(TOnCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }

    // Keys: Escape, Page Up/Down, Home, End, Up, Down. A handled key is set to 0.
    void FormKeyDown(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift);

    // Taps on the start and end boxes.
    void rectSelection_DateStartClick();
    void rectSelection_DateEndClick();

    // Read access for hosts and tests.
    const TCalendar_Selection& Selection() const { return FSelezione; }
    const TCalendar_MonthSlot_List* CalendarSlots() const { return FCalendarSlots.get(); }
    const TCalendar_Style& Style() const { return *FStyle; }
    const TCalendarTexts& Texts() const { return *FTexts; }
    QAbstractScrollArea* ScrollBox() const;
    QWidget* Sheet() const;  // the scroll box's viewport: sheet coordinates
    QPointF ViewportPosition() const;
    float ContentHeight() const;
    bool ScrollToAni_Executing() const { return FScrollToAni_Executing; }
    TButtons_PaintBoxController* SelectDayOrDaysButtons() const { return FCalendar_SelectDayOrDays_ButtonsPBController.get(); }
    TButtons_PaintBoxController* DayContentButtons() const { return FCalendar_DayContent_ButtonsPBController.get(); }
    TButtons_PaintBoxController* GotoButtons() const { return FCalendar_Goto_ButtonsPBController.get(); }
    TButtons_PaintBoxController* CancelSaveButtons() const { return FCalendar_CancelSave_ButtonsPBController.get(); }
    TQBX_CirclePingAnimationController* PingController() const { return FGotoDay_Ping_AnimationController.get(); }
    QWidget* MouseOverBubble() const;
    QString MouseOverText() const;
    uint32_t MouseOverTextColor() const;
    QWidget* StartBox() const;
    QWidget* EndBox() const;
    QLabel* StartBoxText() const { return txtCalendar_Selection_DateStart; }
    QLabel* EndBoxText() const { return txtCalendar_Selection_DateEnd; }
    QLabel* DaysText() const { return txtCalendar_Selection_Days; }
    QWidget* PingLayer() const { return lyCalendar_SizeOfScrollBox; }

protected:
    void keyPressEvent(QKeyEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    friend class Frame_Calendar_Multicolumn_Unit::TCalendar_ScrollBox;

    void CreaSchermo();
    void DisponiBarre();
    void Calendar_SelectDayOrDays_ButtonsPBController_Init();
    void Calendar_DayContent_ButtonsPBController_Init();
    void Calendar_Goto_ButtonsPBController_Init();
    void Calendar_CancelSave_ButtonsPBController_Init();

    // The sheet's events.
    void vsbMouseDown(QMouseEvent* a_event);
    void vsbMouseMove(const QPointF& a_pos, bool a_leftHeld);
    void vsbMouseUp(QMouseEvent* a_event);
    void vsbMouseLeave();
    void vsbViewportPositionChange();
    void vsbResized();
    void vsbPaint(QPainter& a_canvas);
    void vsbCalcContentBounds();

    void RicostruisciFoglio();
    void Selection_SelectDate(TDateTime a_date);
    void SelectDayOrDays_Set(TCalendar_SelectionKind a_kind);
    void DayContent_Set(TCalendar_DayContent a_content);
    void SelectionBoxes_Update();
    void SelectionBoxes_NextClickVisuals();
    void GotoButtons_Update();
    void MouseOver_ShowHint(const TCalendar_DayInMonthSlot& a_day);
    void MouseOver_Clear();
    void GotoDate(bool a_animate, TDateTime a_date);
    void Goto_ItemRec(const TCalendar_DayInMonthSlot& a_entry, bool a_animate, TDateTime a_date);
    void ScrollTo_Animated(qreal x, qreal y);
    void ScrollTo_Immediate(qreal x, qreal y);
    void ScrollToAni_Finish();
    void GotoDay_Ping(TDateTime a_date);
    void PaintBox_Repaint_Timer(int a_ms);
    void CloseView_Cancel_Timer();
    void CloseView_OK_Timer();
    // 100 ms later, unless the view was shown again meanwhile, hands the result to the close callback.
    void CloseView_Timer(bool a_ok);
    TCalendar_SelectionKind Get_SelectDayOrDays() const;
    TCalendar_DayContent Get_DayContent() const;
    void Ridisegna();

    TOnCloseProc FOnCloseProc;
    std::unique_ptr<TCalendar_ShowParams_InitialSelection> FShowParams_InitialSelection;
    std::unique_ptr<TCalendar_ShowParams_Cfg> FShowParams_Cfg;
    std::unique_ptr<TCalendar_Style> FStyle;
    std::unique_ptr<TCalendarTexts> FTexts;
    std::unique_ptr<TCalendarCellLayout> FCellsLayout;
    std::unique_ptr<TCalendar_MonthSlot_List> FCalendarSlots;
    float FCalendarCellRecArray_Clip_DayCellHeight = 40;
    TCalendar_Selection FSelezione;  // kind, selection, next click action

    bool FMouseDown = false;
    QPointF FMouseDown_Point;
    QPointF FMouseDown_VP;
    bool FTrascina = false;  // the pointer drags the sheet
    QPointF FTrascina_Punto;
    qreal FTrascina_VY = 0;
    bool FMouseOverCell_Exists = false;
    TDateTime FMouseOverCell_Date = 0;
    QRectF FMouseOverCell_Rect;
    bool FMouseMove_DuringScrollToAni = false;
    QPointF FMouseMove_DuringScrollToAni_Point;
    std::unique_ptr<TPointAnimation> FScrollToAni;
    bool FScrollToAni_Executing = false;
    TDateTime FScrollToAni_TargetDate = 0;
    int32_t FScrollToAni_Seq = 0;  // one per scroll started

    std::unique_ptr<TCalendar_Seasons> FCalendar_Seasons;
    std::unique_ptr<TCalendar_DictDateColor> FCalendar_Seasons_Flat;
    std::unique_ptr<TCalendar_Stat_perDay> FCalendar_Stat_perDay;

    std::unique_ptr<TButtons_PaintBoxController> FCalendar_DayContent_ButtonsPBController;
    int32_t FCalendar_DayContent_Index_Seasons = -1;
    int32_t FCalendar_DayContent_Index_Percent = -1;
    int32_t FCalendar_DayContent_Index_Empty = -1;
    TCalendar_DayContent FCalendar_DayContent = TCalendar_DayContent::cdc_None;
    std::unique_ptr<TButtons_PaintBoxController> FCalendar_SelectDayOrDays_ButtonsPBController;
    int32_t FCalendar_SelectDayOrDays_Index_OneDay = -1;
    int32_t FCalendar_SelectDayOrDays_Index_TwoOrMoreDays = -1;
    std::unique_ptr<TButtons_PaintBoxController> FCalendar_Goto_ButtonsPBController;
    int32_t FCalendar_Goto_Index_Today = -1;
    int32_t FCalendar_Goto_Index_Start = -1;
    int32_t FCalendar_Goto_Index_End = -1;
    std::unique_ptr<TButtons_PaintBoxController> FCalendar_CancelSave_ButtonsPBController;
    int32_t FCalendar_CancelSave_Index_Cancel = -1;
    int32_t FCalendar_CancelSave_Index_Save = -1;
    bool FCalendar_CanResize = false;
    std::unique_ptr<TQBX_CirclePingAnimationController> FGotoDay_Ping_AnimationController;

    // A close scheduled in one showing never closes the next one.
    int32_t FShowingId = 0;
    bool FCloseView_InCorso = false;

    // Controls (children of the frame).
    QWidget* lyCalendar = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_ScrollBox* vsb = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_BarraStrumenti* lyCalendarToolbarTop = nullptr;
    QWidget* Layout1 = nullptr;
    QWidget* pbCalendarOneDay_or_ManyDays = nullptr;
    QWidget* lyCalendar_DateStart_DateEnd = nullptr;
    QWidget* lyCalendar_DateStart = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_Riquadro* rectSelection_DateStart = nullptr;
    QLabel* txtDateStart_Title = nullptr;
    QLabel* txtCalendar_Selection_DateStart = nullptr;
    QWidget* lyCalendar_Days_and_DateEnd = nullptr;
    QLabel* txtCalendar_Selection_Days = nullptr;
    QWidget* lyCalendar_DateEnd = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_Riquadro* rectSelection_DateEnd = nullptr;
    QLabel* txtDateEnd_Title = nullptr;
    QLabel* txtCalendar_Selection_DateEnd = nullptr;
    QWidget* pnCancelSave = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_BarraStrumenti* lyCalendarToolbarBottom = nullptr;
    QWidget* Layout2 = nullptr;
    QWidget* pbCalendarDayContentButtons = nullptr;
    QWidget* lyCalendar_Goto = nullptr;
    QLabel* Text14 = nullptr;
    QWidget* pbCalendar_GotoButtons = nullptr;
    Frame_Calendar_Multicolumn_Unit::TCalendar_Fumetto* lyMouseOver = nullptr;
    QWidget* lyCalendar_SizeOfScrollBox = nullptr;
};
