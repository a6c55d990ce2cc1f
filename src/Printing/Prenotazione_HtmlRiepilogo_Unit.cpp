#include "Prenotazione_HtmlRiepilogo_Unit.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Prenotazione/TPOS_Acquisti_Unit.h"
#include "Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Base/TPOTipo_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_HtmlRiepilogo_Unit_detail {
QString H(const QString& a_text) { return a_text.toHtmlEscaped(); }
QString M(Currency a_value) { return H(Format(u"%m"_s, {a_value})); }
QString Riga(const QString& a_left, const QString& a_right) {
    return u"<tr><td>%1</td><td align=\"right\">%2</td></tr>"_s.arg(a_left, a_right);
}
}  // namespace Prenotazione_HtmlRiepilogo_Unit_detail

QString TPrenotazione_HtmlRiepilogo::Html(const TPrenotazione* a_po) {
    using namespace Prenotazione_HtmlRiepilogo_Unit_detail;
    if (!a_po) return QString();
    QString h = u"<html><head><meta charset=\"utf-8\"><style>body{font-family:'Liberation Sans';font-size:10pt;}"
                u"h1{font-size:16pt;} h2{font-size:12pt;margin-top:12px;} table{width:100%;border-collapse:collapse;}"
                u"td{padding:2px 4px;border-bottom:1px solid #ddd;}</style></head><body>"_s;
    h += u"<h1>Prenotazione %1</h1>"_s.arg(H(a_po->Codice));
    h += u"<p>Stato: %1<br>Cliente: %2"_s.arg(H(TPOTipo_Helper::ToDisplayText(a_po->Stato())), H(a_po->OspiteNome));
    if (!a_po->OspiteTelefono.isEmpty()) h += u"<br>Telefono: "_s + H(a_po->OspiteTelefono);
    if (!a_po->OspiteEmail.isEmpty()) h += u"<br>E-mail: "_s + H(a_po->OspiteEmail);
    if (a_po->DataOraDa() != 0) h += u"<br>Permanenza: dal %1 al %2"_s.arg(H(DateToStr(a_po->DataOraDa())), H(DateToStr(a_po->DataOraA())));
    h += u"</p>"_s;
    QStringList posti;
    for (const TPosizioneSullaSpiaggia* p : a_po->PosizioniSullaSpiaggia()->ToArray())
        if (p && !p->IsDeleted()) posti << H(p->SettoreCodice + p->CellaId);
    if (!posti.isEmpty()) h += u"<h2>Posti</h2><p>%1</p>"_s.arg(posti.join(u", "_s));
    if (const TPOS_Acquisti* acquisti = a_po->POS_Acquisti(); acquisti && acquisti->Count() > 0) {
        h += u"<h2>Acquisti</h2><table>"_s;
        for (const TPOS_Acquisto* a : acquisti->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition)) {
            h += u"<tr><td colspan=\"2\"><b>%1</b></td></tr>"_s.arg(
                H(Format(u"Acquisto num. %d del %s"_s, {a->NumeroProgressivo, DateTimeToStr(a->DataDiCreazione)})));
            for (const TAcquisti_RowModel* r : a->ToArray()) {
                if (!r || r->IsDeleted) continue;
                QString prezzo;
                try {
                    prezzo = r->CalcolaPrezzoTotaleDiRiga_AsDisplayText();
                } catch (const std::exception&) {
                }
                h += Riga(H(r->Nome), H(prezzo));
            }
        }
        h += u"</table>"_s;
    }
    if (const auto* pagamenti = a_po->PagamentiList_SeEsiste(); pagamenti && pagamenti->Count() > 0) {
        h += u"<h2>Pagamenti</h2><table>"_s;
        for (const TPrenotazione_Pagamento* p : pagamenti->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale))
            h += Riga(H(Format(u"num. %d del %s"_s, {p->PosizioneOrdinale, DateTimeToStr(p->DataOraOperazione)})) + u" "_s +
                          H(p->Descrizione),
                      M(p->Importo));
        h += u"</table>"_s;
    }
    h += u"<h2>Totali</h2><table>"_s + Riga(u"Acquisti"_s, M(a_po->TotaleDaPagare)) + Riga(u"Versato"_s, M(a_po->TotalePagato)) +
         Riga(u"Rimborsi"_s, M(a_po->TotaleRimborsi)) + Riga(u"<b>Residuo</b>"_s, u"<b>"_s + M(a_po->TotaleResiduo) + u"</b>"_s) +
         u"</table></body></html>"_s;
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
