/*
 * Painting and sizing helpers for grids, written as static functions that work on the painter or
 * table passed in. The drawing functions leave the painter as they found it, by save and restore
 * where they change its state. The header functions go through GetStyleResource_Header, so a
 * control that is not a table is passed over. AdattaColonneAiTesti is the one that remembers
 * something, and it does so in a property of the table itself.
 */
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

QRectF TFMXStringGridHelper::GetCellRect(const QRectF& a_bounds, const QMarginsF& a_padding) {
    // Bounds at (10, 5) of 80 by 20 with margins of 4 at the sides and 2 above and below become
    // (6, 3) of 88 by 24.
    return a_bounds.marginsAdded(a_padding);
}

void TFMXStringGridHelper::DrawBackground(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb) {
    if (!a_canvas || a_argb == 0) return;
    a_canvas->fillRect(a_rect, QColor::fromRgba(a_argb));
}

void TFMXStringGridHelper::DrawVerticalLine_ColumnSeparator(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb) {
    if (!a_canvas || a_argb == 0) return;
    // A copy of the painter's pen, so its style is kept and only colour and width change.
    QPen pen = a_canvas->pen();
    pen.setColor(QColor::fromRgba(a_argb));
    pen.setWidthF(1);
    a_canvas->save();
    a_canvas->setPen(pen);
    a_canvas->setOpacity(1);
    a_canvas->drawLine(a_rect.topRight(), a_rect.bottomRight());
    a_canvas->restore();
}

QHeaderView* TFMXStringGridHelper::GetStyleResource_Header(QWidget* a_control) {
    auto* tabella = qobject_cast<QTableView*>(a_control);
    return tabella ? tabella->horizontalHeader() : nullptr;
}

bool TFMXStringGridHelper::SetHeaderHeight(QWidget* a_control, int a_height) {
    QHeaderView* h = GetStyleResource_Header(a_control);
    if (!h) return false;
    // Unlike GridHeader_ImpostaAltezza, which passes the height on as given, this replaces zero
    // and negative values.
    h->setFixedHeight(a_height > 0 ? a_height : 36);
    return true;
}

void TFMXStringGridHelper::DrawCell(const QWidget* a_grid, QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                    Qt::Alignment a_horizontal, bool a_bold, double a_scale, QRgb a_argb) {
    if (!a_canvas) return;
    QFont font = a_grid ? a_grid->font() : a_canvas->font();
    if (a_scale != 0 && a_scale != 1) font.setPointSizeF(font.pointSizeF() * a_scale);
    font.setBold(a_bold);
    const QRectF r = a_rect.adjusted(2, 1, -2, -1);
    // Measured after scale and bold are set, since both change the text's width. A cell 100 wide
    // leaves 96 for the text.
    const QString testo = QFontMetricsF(font).elidedText(a_text, Qt::ElideRight, r.width());
    a_canvas->save();
    a_canvas->setOpacity(1);
    a_canvas->setFont(font);
    a_canvas->setPen(QColor::fromRgba(a_argb));
    // Only the horizontal part of the caller's alignment is used, so a vertical flag in it cannot
    // compete with the centring.
    a_canvas->drawText(r, int(a_horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, testo);
    a_canvas->restore();
}

void GridHeader_ImpostaColoreSfondo(QWidget* a_grid, QRgb a_argb) {
    QHeaderView* h = TFMXStringGridHelper::GetStyleResource_Header(a_grid);
    if (!h) return;
    h->setStyleSheet(u"QHeaderView{background:%1;border:none;}"
                     "QHeaderView::section{background:%1;border:none;border-right:1px solid #C8D4DE;"
                     "border-bottom:1px solid #C8D4DE;padding:0 4px;font-weight:bold;}"_s.arg(
                         QColor::fromRgba(a_argb).name(QColor::HexArgb)));
}

void GridHeader_ImpostaAltezza(QWidget* a_control, int a_height) {
    if (QHeaderView* h = TFMXStringGridHelper::GetStyleResource_Header(a_control)) h->setFixedHeight(a_height);
}

void TFMXStringGridHelper::AdattaColonneAiTesti(QTableView* a_grid, const QList<int>& a_salta, int a_righeMax) {
    QAbstractItemModel* m = a_grid ? a_grid->model() : nullptr;
    if (!m) return;
    // The widths the screen gave its columns, the least each takes.
    const char* kProprie = "qbx_larghezzeProprie";
    QList<int> minime = a_grid->property(kProprie).value<QList<int>>();
    // True at the first call and whenever the number of columns has changed. The minimums are then
    // taken from the current widths of all columns, including any widened by an earlier call.
    if (minime.size() != m->columnCount()) {
        minime.clear();
        for (int c = 0; c < m->columnCount(); ++c) minime << a_grid->columnWidth(c);
        a_grid->setProperty(kProprie, QVariant::fromValue(minime));
    }
    // The delegate's text margins, and a few pixels more for the grid's lines.
    const int margine = 2 * (a_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, a_grid) + 1) + 6;
    // Rows beyond the limit are not measured, so a longer text further down may be trimmed.
    const int righe = std::min(m->rowCount(), a_righeMax);
    const QFontMetrics fmGriglia(a_grid->font());
    for (int c = 0; c < m->columnCount(); ++c) {
        if (a_grid->isColumnHidden(c) || a_salta.contains(c)) continue;
        // Starts from the minimum and the title, not from the current width, so a column can
        // shrink again when its texts get shorter.
        int w = std::max(minime[c], a_grid->horizontalHeader()->sectionSizeHint(c));
        for (int r = 0; r < righe; ++r) {
            const QModelIndex i = m->index(r, c);
            const QString testo = i.data(Qt::DisplayRole).toString();
            // A cell without text is skipped before its picture and check mark are counted, so it
            // does not widen the column.
            if (testo.isEmpty()) continue;
            // Metrics of a font of the cell's own only where it has one.
            const QVariant f = i.data(Qt::FontRole);
            const std::optional<QFontMetrics> fmCella =
                f.canConvert<QFont>() ? std::optional<QFontMetrics>(f.value<QFont>()) : std::nullopt;
            // The reference points into fmCella or to the grid's metrics, both of which outlive
            // its use in this pass.
            const QFontMetrics& fm = fmCella ? *fmCella : fmGriglia;
            int larghezza = 0;
            for (const QString& riga : testo.split(u'\n')) larghezza = std::max(larghezza, fm.horizontalAdvance(riga));
            if (!i.data(Qt::DecorationRole).isNull())
                larghezza += a_grid->iconSize().width() > 0 ? a_grid->iconSize().width() + 4 : 20;
            if (i.data(Qt::CheckStateRole).isValid()) larghezza += 20;
            // With a longest line of 80, an icon 16 wide, a check mark and a margine of 12, the
            // cell needs 80 + 20 + 20 + 12 = 132.
            w = std::max(w, larghezza + margine);
        }
        if (a_grid->columnWidth(c) != w) a_grid->setColumnWidth(c, w);
    }
}
