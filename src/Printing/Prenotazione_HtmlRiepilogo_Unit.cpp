#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"

#include "Printing/HtmlBuilder_Prenotazione_Unit.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TPrenotazione_HtmlRiepilogo::Html(const TPrenotazione* a_po) {
    if (!a_po) return QString();
    QString h;
    THtmlBuilder_Prenotazione::AddDettagli(a_po, h);
    return h;
}

namespace Prenotazione_HtmlRiepilogo_Unit_detail {

// On paper the tables' cells keep narrower paddings, so that their words fit the page. A rule of
// a higher weight than the page's own: of two rules of one weight the text document keeps the first.
const QString kPaperStyle = u"<style type=\"text/css\">body table.dtl_list th,body table.dtl_list td{padding:4px;}</style>"_s;
// The headings' sizes follow the document's own font, not the body's: 10 points keeps the
// smallest of them (the motto) readable, whatever the system's font.
constexpr double kHeadingsBasePt = 10;

}  // namespace Prenotazione_HtmlRiepilogo_Unit_detail

bool TPrenotazione_HtmlRiepilogo::Stampa(const QString& a_html, QPagedPaintDevice* a_device, QString& a_errore) {
    a_errore.clear();
    if (!a_device) {
        a_errore = u"Driver di stampa assente."_s;
        return false;
    }
    // Laid out as a browser lays a page out, at 96 pixels to the inch (the page's "px"), and drawn
    // scaled to the device: the 11 px body prints at 8.25 points at any resolution. A text
    // document printed straight on the device would read each px as one of its dots.
    constexpr double kCssDpi = 96;
    constexpr double kMarginCm = 1.5;
    const int dpiX = a_device->logicalDpiX(), dpiY = a_device->logicalDpiY();
    if (dpiX <= 0 || dpiY <= 0 || a_device->width() <= 0 || a_device->height() <= 0) {
        a_errore = u"La stampante non dà le misure della pagina."_s;
        return false;
    }
    QImage misure(1, 1, QImage::Format_ARGB32_Premultiplied);
    misure.setDotsPerMeterX(qRound(kCssDpi / 0.0254));
    misure.setDotsPerMeterY(qRound(kCssDpi / 0.0254));
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&misure);
    QFont base = doc.defaultFont();
    base.setPointSizeF(Prenotazione_HtmlRiepilogo_Unit_detail::kHeadingsBasePt);
    doc.setDefaultFont(base);
    QString html = a_html;
    const qsizetype head = html.indexOf(u"</head>"_s, 0, Qt::CaseInsensitive);
    if (head >= 0) html.insert(head, Prenotazione_HtmlRiepilogo_Unit_detail::kPaperStyle);
    doc.setHtml(html);
    const double sx = dpiX / kCssDpi, sy = dpiY / kCssDpi;
    const QSizeF pagina(a_device->width() / sx, a_device->height() / sy);
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    f.setMargin(kMarginCm / 2.54 * kCssDpi);
    doc.rootFrame()->setFrameFormat(f);
    doc.setPageSize(pagina);
    QPainter p;
    if (!p.begin(a_device)) {
        a_errore = u"Non è possibile iniziare la stampa del riepilogo."_s;
        return false;
    }
    const int pagine = doc.pageCount();
    for (int i = 0; i < pagine; ++i) {
        if (i > 0 && !a_device->newPage()) {
            p.end();
            a_errore = u"Non è possibile aggiungere una pagina alla stampa del riepilogo."_s;
            return false;
        }
        p.save();
        p.scale(sx, sy);
        p.translate(0, -i * pagina.height());
        doc.drawContents(&p, QRectF(QPointF(0, i * pagina.height()), pagina));
        p.restore();
    }
    p.end();
    return true;
}

bool TPrenotazione_HtmlRiepilogo::StampaSullaStampante(const QString& a_html, QString& a_errore) {
    const std::unique_ptr<TPrinter> p = TPrinterHelper::CreateAndChoose(u"Riepilogo prenotazione"_s, a_errore);
    if (!p) return false;
    QPagedPaintDevice* device = p->BeginDocOnDevice(a_errore);
    if (!device) {
        if (a_errore.isEmpty()) a_errore = u"Non è possibile iniziare la stampa."_s;
        return false;
    }
    if (!Stampa(a_html, device, a_errore)) {
        p->Abort();
        return false;
    }
    if (!p->EndDoc(&a_errore)) {
        if (a_errore.isEmpty()) a_errore = u"La stampa non è stata completata."_s;
        return false;
    }
    return true;
}
