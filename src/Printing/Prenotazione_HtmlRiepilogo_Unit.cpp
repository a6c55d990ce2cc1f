#include "Printing/Prenotazione_HtmlRiepilogo_Unit.h"

#include "Printing/HtmlBuilder_Prenotazione_Unit.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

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

bool TPrenotazione_HtmlRiepilogo::Stampa(const QString& a_html, QPagedPaintDevice* a_device, QString& a_errore) {
    a_errore.clear();
    if (!a_device) {
        a_errore = u"Driver di stampa assente."_s;
        return false;
    }
    QTextDocument doc;
    doc.setHtml(a_html);
    doc.print(a_device);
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
