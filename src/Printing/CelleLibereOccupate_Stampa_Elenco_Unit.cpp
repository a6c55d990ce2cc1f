/*
 * Draws the table of spots straight onto a paged device with QPainter, without the list printer.
 * All measures come from the height of one text line on that device, so the same code fits any
 * resolution. From that height Stampa works out the rows per page and the page count, then draws
 * title, headings, rows and page number for each page in turn.
 */
#include "CelleLibereOccupate_Stampa_Elenco_Unit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

bool TCelleLibereOccupate_Stampa_Elenco::Stampa(QPagedPaintDevice* a_device, const QString& a_title,
                                                const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                                                QString& a_errore) {
    a_errore.clear();
    if (!a_device) {
        a_errore = u"Stampante non disponibile."_s;
        return false;
    }
    QPainter p;
    if (!p.begin(a_device)) {
        a_errore = u"Non è possibile iniziare la stampa."_s;
        return false;
    }
    const double w = a_device->width(), h = a_device->height();
    QFont font(u"Liberation Sans"_s);
    font.setPointSizeF(10);
    QFont bold = font;
    bold.setBold(true);
    QFont titolo = bold;
    titolo.setPointSizeF(14);
    p.setFont(font);
    // Measured against the device, so the height is in its own pixels. One line and a half is the
    // row pitch, and the margin on each side is one row.
    const double riga = QFontMetricsF(font, a_device).height() * 1.5;
    // Kept equal to the row pitch, which the rows-per-page sum below builds on.
    const double margine = riga;
    // Column starts as parts of the width: code, position, element, colour, state, customer.
    const double colonne[] = {0.0, 0.12, 0.30, 0.44, 0.62, 0.74};
    const QStringList titoli = {TTraduci::Id(2835), TTraduci::Id(2836), TTraduci::Id(2837),
                                TTraduci::Id(2838), TTraduci::Id(2575), TTraduci::Id(2574)};
    const double larghezza = w - 2 * margine;
    // Title and headings take three rows and the page number one. On a page 40 rows high, 40 - 2 -
    // 3 - 1 leaves 34: they run from row 4 to row 38, where the page number starts. The minimum of
    // 1 keeps a tiny page from causing a division by zero below.
    const int perPagina = std::max(1, int((h - 2 * margine - 3 * riga) / riga) - 1);
    // Rounded up: 35 spots at 34 per page need 2 pages. An empty list still gets one page with
    // title and headings.
    const int pagine = std::max<qsizetype>(1, (a_items.size() + perPagina - 1) / perPagina);
    auto scriviRiga = [&](double y, const QStringList& celle) {
        for (int c = 0; c < 6; ++c) {
            const double x0 = margine + colonne[c] * larghezza;
            // A column ends where the next one starts, the last one at the right margin. Four
            // pixels are left free so that neighbouring texts do not touch.
            const double x1 = c < 5 ? margine + colonne[c + 1] * larghezza : margine + larghezza;
            p.drawText(QRectF(x0, y, x1 - x0 - 4, riga), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       celle.value(c));
        }
    };
    for (int pag = 0; pag < pagine; ++pag) {
        // Starting the painter has already opened the first page, so a new one is asked for from
        // the second on.
        if (pag > 0 && !a_device->newPage()) {
            a_errore = u"Non è possibile aggiungere una pagina alla stampa."_s;
            p.end();
            return false;
        }
        double y = margine;
        p.setFont(titolo);
        p.drawText(QRectF(margine, y, larghezza, riga * 1.5), Qt::AlignLeft | Qt::AlignVCenter, a_title);
        y += riga * 2;
        p.setFont(bold);
        scriviRiga(y, titoli);
        y += riga;
        p.drawLine(QPointF(margine, y), QPointF(margine + larghezza, y));
        p.setFont(font);
        for (int i = pag * perPagina; i < std::min<qsizetype>(a_items.size(), (pag + 1) * perPagina); ++i) {
            const TTabellaCelleLibereOccupate_Model_Item* it = a_items[i];
            // A null entry leaves no blank line, since y does not move, but it still uses up one
            // of the page's places.
            if (!it) continue;
            scriviRiga(y, {it->CellaCodice, it->CellaRigaColonna, it->CellaTipo_to_DisplayText(),
                           it->CellaTipoInsieme_to_DisplayText(), it->State_to_DisplayText(),
                           it->OccupataDa_to_DisplayText()});
            y += riga;
        }
        p.drawText(QRectF(margine, h - margine - riga, larghezza, riga), Qt::AlignRight | Qt::AlignVCenter,
                   u"%1 / %2"_s.arg(pag + 1).arg(pagine));
    }
    // The device may fail only while finishing, so the result of end() decides whether the print
    // succeeded.
    if (!p.end()) {
        a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}
