/*
 * Both functions restyle a table's horizontal header and change nothing else. The colour is read
 * as 0xAARRGGBB and written back as #AARRGGBB, so its alpha reaches the style sheet. One arg()
 * call fills both %1 places, header and sections alike.
 */
#include "GridHeader_Helper_Unit.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>

using namespace Qt::StringLiterals;

void GridHeader_ImpostaColoreSfondo(QTableView* AGrid, uint32_t AColor) {
    if (!AGrid || !AGrid->horizontalHeader()) return;
    const QColor c = QColor::fromRgba(AColor);
    AGrid->horizontalHeader()->setStyleSheet(
        u"QHeaderView{background:%1;border:none;}"
        "QHeaderView::section{background:%1;border:none;border-right:1px solid #C8D4DE;"
        "border-bottom:1px solid #C8D4DE;padding:0 4px;font-weight:bold;}"_s.arg(c.name(QColor::HexArgb)));
}

void GridHeader_ImpostaAltezza(QTableView* AGrid, int AHeight) {
    if (!AGrid || !AGrid->horizontalHeader()) return;
    AGrid->horizontalHeader()->setFixedHeight(AHeight);
}
