#pragma once
// The painting operations shared by the grids that paint their own cells: the whole cell from
// the bounds inside a column's margins, a plain background, the column separator, a cell's text
// in the grid's font, and the grid's background colour and header height. Main thread only;
// nothing is kept between calls.

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <Qt>

class QHeaderView;
class QPainter;
class QTableView;
class QWidget;

struct TFMXStringGridHelper {
    TFMXStringGridHelper() = delete;
    // The bounds grown by the column's margins on each side.
    static QRectF GetCellRect(const QRectF& a_bounds, const QMarginsF& a_padding);
    // Nothing for colour 0 (the grid's own background stays).
    static void DrawBackground(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb);
    // One pixel from the top-right to the bottom-right corner; nothing for colour 0.
    static void DrawVerticalLine_ColumnSeparator(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb);
    // The column header of a table, or null for any other control.
    static QHeaderView* GetStyleResource_Header(QWidget* a_control);
    // 36 for a height that is not positive; false (nothing changed) without a header.
    static bool SetHeaderHeight(QWidget* a_control, int a_height);
    // The text inset by 2 left and right and 1 top and bottom, one line trimmed with "…", vertically
    // centred, in the grid's font scaled by a_scale (0 and 1 leave it), bold or not.
    static void DrawCell(const QWidget* a_grid, QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                         Qt::Alignment a_horizontal, bool a_bold, double a_scale, QRgb a_argb);
    // Each visible column of the table as wide as its title and the longest line of text of its
    // first a_righeMax rows, in each cell's font with the room of its picture and check mark; the
    // width a column had at the first call is the least it takes (kept on the table). Columns in
    // a_salta keep their width.
    static void AdattaColonneAiTesti(QTableView* a_grid, const QList<int>& a_salta = {}, int a_righeMax = 2000);
};

// The column header of a table in a plain colour (its sections too); nothing for other controls.
void GridHeader_ImpostaColoreSfondo(QWidget* a_grid, QRgb a_argb);
// The header's height as given; nothing for a control without a header.
void GridHeader_ImpostaAltezza(QWidget* a_control, int a_height);
