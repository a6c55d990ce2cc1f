#pragma once
// The strip of day squares along the beach map, from today for 100 days: the observed period
// underlined, a pop-up with the date and the day's arrivals and departures under the pointer,
// a left click to observe a day and a right click to make it the period's last day. The strip
// scrolls by dragging it (a drag is never a click). A stop of the keyboard: Left and Right frame a
// day, Enter observes it.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QScrollArea;
class QTimer;
class TCalendarSmall_DateRect_List;

enum class TCalendarMouseAction : uint8_t { cms_MouseLeft = 0, cms_MouseRight = 1 };
enum class TSelectedDate_State : uint8_t { sds_MouseDown = 0, sds_MouseUp = 1, sds_CancelMouseDown = 2 };

class TFrame_CalendarioOrizzontalePosti : public QWidget {
    Q_OBJECT
public:
    using TOnDateClick = std::function<void(TDateTime a_day, TCalendarMouseAction a_action)>;

    explicit TFrame_CalendarioOrizzontalePosti(QWidget* a_owner = nullptr);
    ~TFrame_CalendarioOrizzontalePosti() override;

    // The days read and the days observed (their times dropped); draws the strip again.
    void Prepare(TDateTime a_dbDa, TDateTime a_dbA, TDateTime a_vistaDa, TDateTime a_vistaA);

    TOnDateClick FOnDateClickProc;

    // Pointer events at a point of the strip's viewport (also driven by tests).
    void Mouse_Move(QPointF a_pos);
    void Mouse_Down(Qt::MouseButton a_button, QPointF a_pos);
    void Mouse_Up(Qt::MouseButton a_button, QPointF a_pos);
    void Mouse_Leave();
    void ViewportPosition_Changed();
    void Timer_MouseHoverTimer();

    // State for tests.
    TDateTime Bitmap_DateStart() const { return FBitmap_DateStart; }
    TDateTime Bitmap_DateEnd() const { return FBitmap_DateEnd; }
    const TCalendarSmall_DateRect_List* DateRects() const { return FDateRectList.get(); }
    const QImage& Strip() const { return FImage; }
    QScrollArea* ScrollBox() const { return hsb; }
    // The day's square in the viewport's coordinates (empty when not drawn).
    QRectF DayRect_InViewport(TDateTime a_day) const;
    bool DayFrame_Visible() const;
    QRectF DayFrame_Rect() const;
    uint32_t DayFrame_Stroke() const { return FDayFrameStroke; }
    TSelectedDate_State SelectedDateState() const { return FState; }
    bool Popup_Visible() const;
    QString Popup_Title() const;
    QString Popup_Count() const;
    // The pop-up's top-left corner in the frame's coordinates.
    QPoint Popup_Pos() const { return FPopupPos; }
    bool HoverTimer_Active() const;
    // The day the keyboard frames (0 while the strip has not the focus by a key).
    TDateTime GiornoDaTastiera() const { return FGiornoDaTastiera; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;
    // The keyboard: Left and Right frame the day before or after, Enter or Space observe it as a
    // left click does.
    void keyPressEvent(QKeyEvent* a_event) override;
    void focusInEvent(QFocusEvent* a_event) override;
    void focusOutEvent(QFocusEvent* a_event) override;

private:
    void Disegna();
    TDateTime GiornoA(QPointF a_pos, QRectF& a_rect) const;
    bool NelleDateDisegnate(TDateTime a_day) const;
    void DayFrame_Show(const QRectF& a_rect, uint32_t a_stroke);
    void DayFrame_Hide();
    void Popup_Show(TDateTime a_day, qreal a_x);
    void Popup_Hide();
    QPoint ContentPos(QPointF a_pos) const;

    TDateTime FInput_Db_DateStart = 0, FInput_Db_DateEnd = 0;
    TDateTime FInput_View_DateStart = 0, FInput_View_DateEnd = 0;
    std::unique_ptr<TCalendarSmall_DateRect_List> FDateRectList;
    bool FMouseDown = false;
    Qt::MouseButton FMouseDown_Button = Qt::NoButton;
    QPoint FMouseDown_Point;
    TDateTime FMouseDown_Date = 0;
    bool FTrascina = false;
    int FTrascina_X0 = 0, FTrascina_Scroll0 = 0;
    uint32_t FPerimerColor_Normal = 0xFF1E90FF;
    uint32_t FMouseHover_PerimerColor = 0xFF800080;
    uint32_t FDayFrameStroke = 0xFF1E90FF;
    TDateTime FBitmap_DateStart = 0, FBitmap_DateEnd = 0;
    void MostraGiornoOsservato();
    // The day framed for the keyboard, in sight, with its pop-up.
    void GiornoDaTastiera_Mostra(TDateTime a_day);
    TDateTime FGiornoDaTastiera = 0;
    TSelectedDate_State FState = TSelectedDate_State::sds_MouseUp;
    QImage FImage;
    QPoint FPopupPos;

    QScrollArea* hsb;
    QLabel* Image1;
    QWidget* rSelectedDate;
    QWidget* CRMouseHoverPopup;
    QLabel* txtMouseHoverPopup_Title;
    QLabel* txtCount;
    QTimer* Timer_MouseHover;
};
