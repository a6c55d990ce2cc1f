/*
 * Writes one booking as an HTML page that prints itself when opened, and saves such a page to a
 * temporary file. AddDettagli builds the page from top to bottom: styles and scripts, the
 * establishment's heading, the booking's summary from Intestazione, then the places, resources,
 * payments and purchases. The sections append to one shared string through TTabella, which escapes
 * the texts it is given, so the order of the calls is the order on the page. SalvaTableHtml is a
 * separate step that takes the finished text.
 */
#include "Printing/HtmlBuilder_Prenotazione_Unit.h"

#include <QFile>
#include <QTime>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace HtmlBuilder_Prenotazione_Unit_detail {

// Works in one pass over the source, so the ampersands it adds are not escaped again: a<b & c
// becomes a&lt;b &amp; c. Apostrophes pass unchanged, so the result is meant for element text, not
// for an attribute in single quotes.
QString E(const QString& a_t) {
    QString s;
    s.reserve(a_t.size());
    for (const QChar ch : a_t) {
        switch (ch.unicode()) {
            case u'&': s += u"&amp;"_s; break;
            case u'<': s += u"&lt;"_s; break;
            case u'>': s += u"&gt;"_s; break;
            case u'"': s += u"&quot;"_s; break;
            default: s += ch;
        }
    }
    return s;
}

QString T(int a_id) { return TTraduci::Id(a_id); }
QString Money(Currency a_v) { return Format(u"%m"_s, {a_v}); }
// Zero stands for no date and gives an empty text instead of the day that zero would be formatted
// as.
QString DataOra(TDateTime a_v) { return a_v == 0 ? QString() : DateTimeToStr(a_v); }

// The table writers of one section.
struct TTabella {
    // A reference, not a copy: sections mix these writers with direct appends to the same string,
    // and both land in call order. The string must outlive the writer.
    QString& SB;
    // Th, Td and Span take plain text and escape it themselves. Text already passed through E
    // would show its entities on the page.
    void Th(const QString& a_t) { SB += u"<th><span>"_s + E(a_t) + u"</span></th>"_s; }
    void Td(const QString& a_t) { SB += u"<td><span>"_s + E(a_t) + u"</span></td>"_s; }
    void TdInt(int64_t a_n) { Td(QString::number(a_n)); }
    void TdDataOra(TDateTime a_v) { Td(DataOra(a_v)); }
    // A zero amount leaves the cell blank. Where a zero has to be seen, Td is called with Money
    // instead.
    void TdMoney(Currency a_v) { Td(a_v == Currency() ? QString() : Money(a_v)); }
    void Span(const QString& a_t) { SB += u"<span>"_s + E(a_t) + u"</span>"_s; }
    // Leaves the table body open: the caller writes its own row tags, with as many cells as there
    // are headers, and must end with Chiudi.
    void Apri(const QStringList& a_headers) {
        SB += u"<table class='dtl_list'><thead><tr>"_s;
        for (const QString& h : a_headers) Th(h);
        SB += u"</tr></thead><tbody>"_s;
    }
    void Chiudi() { SB += u"</tbody></table>"_s; }
};

// The spot's code; a spot without one is named by its sector and number, so the print still says
// which spot it is.
QString EtichettaPosto(const TSpiaggia* a_spiaggia, const TSettore* a_settore, const TCellaNelSettore* a_cella) {
    if (!a_cella->Codice.isEmpty()) return a_cella->Codice;
    if (a_cella->NumeroNelSettore > 0) return a_cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(a_spiaggia, a_settore);
    return a_cella->Get_Code_or_Number_or_SectorNumber_asString();
}

void Posti(TTabella& t, const TPrenotazione* a_po, const TTopologia* a_top) {
    const auto* list = a_po->PosizioniSullaSpiaggia();
    // A null list or one with only deleted positions counts as empty, and the return below comes
    // before the list is read again. Once there is one live position, the table also shows the
    // deleted ones, because its loop skips only null entries.
    bool vuoto = true;
    if (list)
        for (const TPosizioneSullaSpiaggia* p : list->ToArray())
            if (p && !p->IsDeleted()) vuoto = false;
    if (vuoto) return t.Span(T(2800));
    t.Apri({T(2801), T(2802), T(2803), T(2804), T(2805), T(2806), T(2807), T(2808)});
    for (const TPosizioneSullaSpiaggia* p : list->ToArray()) {
        if (!p) continue;
        t.SB += u"<tr>"_s;
        t.TdInt(p->NumeroProgressivo);
        t.TdDataOra(p->DataDa);
        // The end is shown as a day without its time, unlike the start above.
        t.Td(p->DataA == 0 ? QString() : DateToStr(std::trunc(p->DataA)));
        using S = TPosizioneNellaPO_StatoEnum;
        t.Td(p->Stato == S::pnpo_s_NonSpecificato ? QString() : p->Stato == S::pnpo_s_Eliminata ? u"Eliminata"_s
                                                              : p->Stato == S::pnpo_s_Conclusa  ? u"Conclusa"_s
                                                                                                : u"?"_s);
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        // The first four cells come from the position; both branches must add exactly four more to
        // fill the eight columns. The pointers are filled by TrovaCella, and the sector and beach
        // are still tested for null before use.
        if (a_top && a_top->TrovaCella(p->CellaId, spiaggia, settore, cella) && cella) {
            // The cell's own type wins; 0 means it has none and takes the sector's, or stays 0
            // without a sector.
            const TIconeArea_Insieme_Enum tipo = cella->TipoCella != 0 ? cella->TipoCella : (settore ? settore->TipoCella : 0);
            t.Td(TIconeAreaHelper::Insieme_to_TipoDisplayText(tipo));
            t.Td(spiaggia ? spiaggia->Nome : QString());
            t.Td(EtichettaPosto(spiaggia, settore, cella));
            // A spot without a row of its own takes the project's rule, as the card's rentals list does.
            int32_t fila = 0;
            t.Td(cella->FilaPerListino_Risolvi(fila, settore) ? Format(u"Fila listino: %d"_s, {int(fila)}) : QString());
        } else {
            // With no topology, or a cell no longer found in it, the place is described from what
            // the position itself holds: sector code, row and column, such as "A 3 12". Type and
            // beach stay blank, and the price-list row is the stored number.
            t.Td(QString());
            t.Td(QString());
            t.Td(Format(u"%s %d %d"_s, {p->SettoreCodice, int(p->Riga), int(p->Colonna)}));
            t.TdInt(p->FilaPerListino);
        }
        t.SB += u"</tr>"_s;
    }
    t.Chiudi();
}

QString Sorgente(TSorgenteDellaRisorsa_Enum a_s) {
    using S = TSorgenteDellaRisorsa_Enum;
    // There is no default label, so a compiler can warn when a new source is added without a text
    // here. A value outside the enumeration falls through to the question mark.
    switch (a_s) {
        case S::SorgenteDellaRisorsa_NON_SPECIFICATO: return QString();
        case S::SorgenteDellaRisorsa_Pacchetto: return T(2847);
        case S::SorgenteDellaRisorsa_PO: return T(2848);
        case S::SorgenteDellaRisorsa_Manuale: return T(2849);
        case S::SorgenteDellaRisorsa_Risorsa: return T(2850);
        case S::SorgenteDellaRisorsa_Spostamento: return u"Spostamento"_s;
    }
    return u"?"_s;
}

// Resources are listed in their ordinal position. Removed ones are not filtered out: the last
// column carries their removal time and is blank for the others.
void Risorse(TTabella& t, const TPrenotazione* a_po) {
    const TPrenotazione_Risorsa_Elenco* re = a_po->Risorse();
    const QList<TPrenotazione_Risorsa*> righe =
        re ? re->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE) : QList<TPrenotazione_Risorsa*>();
    if (righe.isEmpty()) return t.Span(T(2787));
    t.Apri({T(2788), T(2789), T(2790), T(2791), T(2792), T(2793), T(2794), T(2795), T(2796), T(2799)});
    for (const TPrenotazione_Risorsa* r : righe) {
        if (!r) continue;
        t.SB += u"<tr>"_s;
        t.TdInt(r->PosizioneOrdinale);
        t.Td(Sorgente(r->Sorgente));
        t.TdInt(r->QtaTotale);
        t.Td(r->RisolviNome());
        // The booking's own package id is handed over for the lookup; when no package results, the
        // cell is blank.
        const TPacchetto* pk = r->RisolviPacchetto(a_po->PacchettoId);
        t.Td(pk ? pk->Nome() : QString());
        t.Td(r->Gruppo > 0 ? QString::number(r->Gruppo) : QString());
        t.TdDataOra(r->DataDa());
        const TDateTime a = r->DataA();
        // The fraction of a TDateTime is the part of the day, so times 24 gives hours. An end at
        // 12:30 gives 12.5 and is shown with its time; one at 23:59 gives about 23.98 and is shown
        // as a date only, since it just means the end of that day.
        const double ore = (a - std::trunc(a)) * 24;
        t.Td(a == 0 ? QString() : ore < 23 ? DateTimeToStr(a) : DateToStr(std::trunc(a)));
        QString tempo;
        t.Td(r->RisolviTempo_GG_e_Ore(true, tempo) ? tempo : QString());
        t.TdDataOra(r->RimossaDT);
        t.SB += u"</tr>"_s;
    }
    t.Chiudi();
}

// The list may not exist at all for a booking, which reads the same as an empty one: a sentence
// takes the place of the table.
void Pagamenti(TTabella& t, const TPrenotazione* a_po) {
    const TPrenotazione_Pagamento_Elenco* pe = a_po->PagamentiList_SeEsiste();
    if (!pe || pe->Count() == 0) return t.Span(u"Nessun pagamento."_s);
    t.Apri({u"#"_s, u"Data operazione"_s, u"Descrizione"_s, u"Importo"_s});
    for (const TPrenotazione_Pagamento* p : pe->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)) {
        if (!p) continue;
        t.SB += u"<tr>"_s;
        t.TdInt(p->PosizioneOrdinale);
        t.TdDataOra(p->DataOraOperazione);
        t.Td(p->Descrizione);
        t.TdMoney(p->Importo);
        t.SB += u"</tr>"_s;
    }
    t.Chiudi();
}

void Acquisto(TTabella& t, const TPOS_Acquisto* a) {
    const TAcquisti_RowModelList_CalcolaTotaliResult tot = a->CalcolaTotali();
    // The totals come first because a failure ends the section here: only the message is written,
    // with no number, amounts or rows.
    if (!tot.RisultatoOK) return t.Span(u"Errore durante il calcolo dei totali."_s);
    t.Span(Format(u"Acquisto numero %d del %s "_s, {int(a->NumeroProgressivo), DataOra(a->DataDiCreazione)}));
    // The undiscounted total, the agreement and the discount appear only when there is a discount;
    // the grand total below is written in both cases. The amounts are taken from the result as
    // they are, with no sums made here.
    if (tot.Discount != Currency()) {
        t.Span(T(2811) + Money(tot.UndiscountedTotal));
        t.SB += u"<br/>"_s;
        if (tot.Convenzione_Usa) {
            t.Span(u"Convenzione: "_s + tot.Convenzione_Nome + u" "_s + Money(tot.Convenzione_Valore));
            t.SB += u"<br/>"_s;
        }
        t.Span(T(2812) + Money(tot.Discount));
        t.SB += u"<br/>"_s;
    }
    t.Span(T(2815) + Money(tot.Grandtotal));
    t.SB += u"<br/>"_s;
    // Rows are filtered into a list before the table is opened, so a purchase left with nothing
    // but deleted rows, or package rows without an id, gets the sentence and not a table of
    // headers alone.
    QList<const TAcquisti_RowModel*> righe;
    for (const TAcquisti_RowModel* r : a->ToArray())
        if (r && !r->IsDeleted && !(r->ModelType == TModelTypes::Pacchetto && r->ModelId.isEmpty())) righe.append(r);
    if (righe.isEmpty()) return t.Span(T(2779));
    t.Apri({T(2780), T(2781), T(2782), T(2783), T(2784), T(2785), T(2786)});
    for (const TAcquisti_RowModel* r : righe) {
        t.SB += u"<tr>"_s;
        t.Td(TModelTypeHelper::ToDisplayText(r->ModelType));
        t.Td(r->Nome);
        t.Td(r->Codice);
        t.Td(r->Descrizione);
        // A package row has no quantity, unit price or total of its own here; three blank cells
        // keep it at seven columns.
        if (r->ModelType == TModelTypes::Pacchetto) {
            t.Td(QString());
            t.Td(QString());
            t.Td(QString());
        } else {
            t.Td(r->ToDisplayText_Quantita_X_TempoAcquistato());
            t.TdMoney(r->PrezzoUnitario);
            const TAcquisti_RowModel_CalcoloRisultato c = r->CalcolaPrezzoTotaleDiRiga();
            // An invalid calculation shows a text in place of the amount. A valid total of zero is
            // written out, whereas a zero unit price is left blank by TdMoney.
            t.Td(c.RisultatoValido ? Money(c.TotaleConIVA) : T(2449));
        }
        t.SB += u"</tr>"_s;
    }
    t.Chiudi();
}

}  // namespace HtmlBuilder_Prenotazione_Unit_detail

namespace HB = HtmlBuilder_Prenotazione_Unit_detail;

// The booking must not be null: it is read at once, and AddDettagli has tested it before calling.
// The text is appended, so what a_sb already holds is kept.
void THtmlBuilder_Prenotazione::Intestazione(const TPrenotazione* a_po, QString& a_sb) {
    using HB::E;
    using HB::T;
    HB::TTabella t{a_sb};
    QString riga = T(2822);
    if (a_po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa) riga += T(2823);
    // The creation time is stored in UTC and converted to local time; the start and end of the
    // stay further down are shown as stored.
    riga += a_po->Codice + T(2824) + UTCToLocalDateTimeText(a_po->DataOraDiCreazione) + u"."_s;
    t.Span(riga);
    a_sb += u"<br/>"_s;
    t.Span(T(2825) + (a_po->OspiteNome.isEmpty() ? T(2826) : a_po->OspiteNome));
    a_sb += u"<br/>"_s;
    // The labels for start and end depend on the state and go in pairs: an occupation takes 806
    // and 807, a cancelled booking 804 and 805. States not listed keep 802 and 803.
    int da = 802, a = 803;
    switch (a_po->Stato()) {
        case TPOTipo_Enum::POTipo_Occupazione: da = 806, a = 807; break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: da = 804, a = 805; break;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: da = 808, a = 809; break;
        default: break;
    }
    t.Span(T(da) + u": "_s + HB::DataOra(a_po->DataOraDa()) + u", "_s);
    t.Span(T(a) + u": "_s + (a_po->DataOraA() == 0 ? QString() : DateToStr(std::trunc(a_po->DataOraA()))));
    a_sb += u"<br/>"_s;
    // A paid booking shows only what was paid. Otherwise the amount due, the part paid and the
    // remainder are shown, with the payment method when one is set.
    if (a_po->Pagato) {
        t.Span(T(2827));
        t.Span(T(2832));
        a_sb += u"<br/>"_s;
        t.Span(T(2829) + HB::Money(a_po->TotalePagato));
        a_sb += u"<br/>"_s;
    } else {
        t.Span(T(2828) + HB::Money(a_po->TotaleDaPagare));
        a_sb += u"<br/>"_s;
        t.Span(T(2829) + HB::Money(a_po->TotalePagato));
        a_sb += u"<br/>"_s;
        t.Span(T(2830) + HB::Money(a_po->TotaleResiduo));
        a_sb += u"<br/>"_s;
        if (!a_po->ModalitaDiPagamento().isEmpty()) {
            t.Span(T(2831) + a_po->ModalitaDiPagamento());
            a_sb += u"<br/>"_s;
        }
    }
}

void THtmlBuilder_Prenotazione::AddDettagli(const TPrenotazione* a_po, QString& a_sb, const TTopologia* a_topologia) {
    using HB::E;
    using HB::T;
    // A null booking adds nothing, not even the page's head, so the caller's string stays as it
    // was.
    if (!a_po) return;
    const QString printStyle = u"<style type=\"text/css\" media=\"print\">@page {    size: auto;    margin: 0;}</style>"_s;
    a_sb += u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">"_s;
    a_sb += u"<html><head>"_s + printStyle;
    a_sb += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title></title><style type=\"text/css\">"_s
            u"body{font-family:'lucida grande',tahoma,verdana,arial,sans-serif;font-size:11px;margin:0;padding:0;background:rgb(224,224,224);}"_s
            u"h1.titoloReport{font-size:18px;text-align:center;}h3.sottotitoloReport{font-size:14px;text-align:center;}"_s
            u"div.contenitore{}div.saltoPrimaDelTitolo{height:30px;}div.saltoDopoIlTitolo{height:50px;}"_s
            u"div.tabella{max-width:1000px;margin:0 auto;}div.titolo{text-align:center;}"_s
            u"table.dtl_list{border-collapse:collapse;border:none;width:90%;max-width:950px;}"_s
            u"table.dtl_list th,table.dtl_list td{padding:10px;border:1px solid #A0A0A0;}"_s
            u"table.tabellaClienti{border-collapse:collapse;border:none;width:90%;max-width:950px;margin:0 auto;background:white;}"_s
            u"table.tabellaClienti th,table.tabellaClienti td{padding:10px;border:1px solid #A0A0A0;}"_s
            u"page[size=\"A4\"]{background:white;width:21cm;height:29.7cm;display:block;margin:0 auto;box-shadow:0 0 0.5cm rgba(0,0,0,0.5);}"_s
            u".wraptocenter{display:table-cell;text-align:center;vertical-align:middle;}"_s
            u"thead{display:table-header-group;background:rgb(248,248,248);margin-top:12px;}"_s
            u"tfoot{display:table-footer-group;}tbody{display:table-row-group;}"_s
            u"</style><style type=\"text/css\" media=\"print\"></style>"_s;
    a_sb += printStyle;
    a_sb += u"<script type=\"text/javascript\">function printDiv(divName){var printContents=document.getElementById(divName).innerHTML;"_s
            u"var originalContents=document.body.innerHTML;document.body.innerHTML=printContents;"_s
            u"setTimeout(function(){window.print();},1000);document.body.innerHTML=originalContents;}"_s
            u"function printTable(){alert('Impostare la stampante su A4 Portrait.');document.title='';printDiv('printableArea');}</script>"_s;
    // Printing starts as soon as the page has loaded, without a click from the user.
    a_sb += u"<script type=\"text/javascript\">window.onload = function () {    window.print();}</script>"_s;
    a_sb += u"</head><body style=\"background-color:white;\"><div id=\"printableArea\">"_s;

    // The establishment, when it has a public short name.
    if (const std::unique_ptr<TAziendeSoggetto> aziende = TModello_AziendaSoggetto_Repository::ReadAll())
        if (const TAzienda* az = aziende->GetAziendaCorrente())
            if (const auto* id = az->IdentificazionePubblica(); id && !id->NomeBreve().trimmed().isEmpty()) {
                // The whole heading hangs on a name that isn't blank: without it the motto and
                // contacts are left out too. Trimming serves only for the test, and the text is
                // printed as stored.
                a_sb += u"<h4 align=\"center\">"_s + E(id->NomeBreve()) + u"</h4>"_s;
                if (!id->Motto().trimmed().isEmpty()) a_sb += u"<h5 align=\"center\">"_s + E(id->Motto()) + u"</h5>"_s;
                QStringList contatti;
                QString web;
                if (const TRecapiti* r = az->Recapiti()) {
                    for (TRecapitoTipo_Enum k : {TRecapitoTipo_Enum::rtTelefono, TRecapitoTipo_Enum::rtEMail}) {
                        const QString v = r->GetValue_PerTipo(k);
                        // Escaped one by one here, because the joined line is appended as it
                        // stands. The web address is kept plain and escaped when it is written.
                        if (!v.trimmed().isEmpty()) contatti << E(v);
                    }
                    web = r->GetValue_PerTipo(TRecapitoTipo_Enum::rtSitoWeb);
                }
                if (!contatti.isEmpty()) a_sb += u"<h6 align=\"center\">"_s + contatti.join(u"   |   "_s) + u"</h6>"_s;
                if (!web.trimmed().isEmpty()) a_sb += u"<h6 align=\"center\">"_s + E(web) + u"</h6>"_s;
                a_sb += u"<br/>"_s;
            }

    Intestazione(a_po, a_sb);
    // The caller's topology comes first, with the application's current one as the fallback. Only
    // the places section uses it, to turn cell ids into beach, sector and spot.
    const TTopologia* top = a_topologia ? a_topologia : TCalvexa::Instance().ControllerDelModelloTopologia()->Topologia();
    HB::TTabella t{a_sb};
    a_sb += u"<br/><h3>"_s + E(T(2816)) + u"</h3><br/>"_s;
    HB::Posti(t, a_po, top);
    a_sb += u"<br/><br/><h3>"_s + E(T(2817)) + u"</h3><br/>"_s;
    HB::Risorse(t, a_po);
    a_sb += u"<br/><br/><h3>"_s + E(T(2818)) + u"</h3><br/>"_s;
    HB::Pagamenti(t, a_po);
    a_sb += u"<br/><br/><h3>"_s + E(T(2819)) + u"</h3><br/>"_s;
    const TPOS_Acquisti* acquisti = a_po->POS_Acquisti();
    const QList<TPOS_Acquisto*> lista =
        acquisti ? acquisti->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition) : QList<TPOS_Acquisto*>();
    // With no purchases the sentence is written and the loop below doesn't run.
    if (lista.isEmpty()) t.Span(T(2820));
    for (int i = 0; i < lista.size(); ++i) {
        // The break goes between purchases only: three purchases get two.
        if (i > 0) a_sb += u"<br/>"_s;
        HB::Acquisto(t, lista[i]);
    }
    a_sb += u"<br/><p>"_s + E(T(2821)) + u"<p/></div></body></html>"_s;
}

// Returns the path of the written file, or an empty string with the reason in a_errore. The error
// is cleared first, so a text left by an earlier call isn't taken for a new one.
QString THtmlBuilder_Prenotazione::SalvaTableHtml(const QString& a_html, QString& a_errore) {
    a_errore.clear();
    const QString path = TCartellaTemporaneaPrivata::FilePath(u"Table.html"_s);
    // An empty path means the private temporary folder is not available, and its own error is
    // passed on.
    if (path.isEmpty()) {
        a_errore = TCartellaTemporaneaPrivata::Errore();
        return QString();
    }
    // The name is fixed, so each save replaces the page before it. The result is ignored because a
    // file that isn't there also gives false; a real obstacle is left to the save below to report.
    QFile::remove(path);
    if (!TAppFileHelper::SaveUtf8BomText(path, a_html, a_errore)) return QString();
    return path;
}
