#pragma once
// Drawing of the multi-column calendar's sheet: a function of the laid-out months, the style,
// the selection and the day contents, onto any QPainter (the frame's viewport, or a QImage in
// tests). Only the band of cells visible in the viewport (extended upwards by the clip margin)
// is drawn.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "Foundation/Calendar_CfgTypes_Unit.h"
#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QPainter;
class TCalendar_MonthSlot_List;
class TCalendar_Selection;
class TCalendar_Stat_perDay;
class TCalendar_Style;

struct TCalendar_PaintParams {
    const TCalendar_MonthSlot_List* Slots = nullptr;  // nothing is drawn without
    const TCalendar_Style* Style = nullptr;           // nothing is drawn without
    const TCalendar_Selection* Selection = nullptr;   // null: nothing selected
    TCalendar_DayContent DayContent = TCalendar_DayContent::cdc_None;
    const TCalendar_DictDateColor* SeasonColors = nullptr;
    const TCalendar_Stat_perDay* Stat = nullptr;
    TDateTime Today = 0;
    bool MouseOver_Exists = false;
    TDateTime MouseOver_Date = 0;
    QPointF ViewportPosition;  // of the sheet's content at the top-left corner of the view
    QSizeF ViewSize;           // the visible area
    float ClipMargin = 40;     // cells this far above the view are still drawn
    QString FontFamily;        // empty: the painter's own font family
};

struct TCalendar_PaintResult {
    bool TodayRectExists = false;
    QRectF TodayRect;  // in view coordinates
    bool MouseOverRectExists = false;
    QRectF MouseOverRect;
};

struct TCalendar_Painter {
    TCalendar_Painter() = delete;

    // Draws the view area (0, 0, ViewSize) on the painter; a_devicePixelRatio is the scale that
    // thin lines and small squares are snapped to.
    static TCalendar_PaintResult Paint(QPainter& a_painter, const TCalendar_PaintParams& a_params,
                                       qreal a_devicePixelRatio = 1);
    // The same drawing on a new image of the view size (premultiplied ARGB).
    static QImage DrawToImage(const TCalendar_PaintParams& a_params, qreal a_devicePixelRatio = 1);
};
