/*
 * Turns one day of a beach into a table of rows and columns, written as an HTML page or as CSV
 * text. Both Genera methods first call Prepara, which resets the shared state, loads the beach's
 * print settings and gathers the day's bookings. They then walk the grid row by row, asking Posto
 * for the place and Titolare for its holder, and append to FSB. Posto and Titolare mean something
 * only after Prepara has returned true. The cells and bookings are kept as raw pointers, so the
 * beach and the list must outlive the call that uses them.
 */
#include "Printing/GrigliaGiornalieraConNomiDeiClienti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace GrigliaGiornalieraConNomiDeiClienti_Unit_detail {

constexpr int kDimensioneCarattere = 10;  // pixels, without settings for the beach

QString Enc(const QString& a_t) { return TElencoDelGiorno_Pagina::HtmlEncode(a_t); }

// The field is quoted even when empty, so commas and line breaks in a name stay inside it. Inner
// quotes are doubled: Bar "Blu" becomes "Bar ""Blu""".
QString CampoCsv(const QString& a_t) {
    QString t = a_t;
    t.replace(u"\""_s, u"\"\""_s);
    return u'"' + t + u'"';
}

}  // namespace GrigliaGiornalieraConNomiDeiClienti_Unit_detail

namespace GG = GrigliaGiornalieraConNomiDeiClienti_Unit_detail;

// Everything up to the grid size is reset before the first test, so a failed call leaves an empty
// text and not the one of an earlier day.
bool TGrigliaGiornaliera_Base::Prepara(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia) {
    FDate = DateOf(a_date);
    FSpiaggia_Weak = a_spiaggia;
    FPO_list_Weak = a_po_list;
    FSettore_Weak = nullptr;
    FCelle.clear();
    FPO_array.clear();
    FSB.clear();
    FColonne = FRighe = 0;
    if (!a_spiaggia || !a_spiaggia->DeterminaColonneXRighe(FColonne, FRighe) || FColonne <= 0 || FRighe <= 0) return false;
    // Only the first sector of this cell type supplies places. Without one FCelle stays empty and
    // the result is still true: the grid then comes out with its full size but no place in it.
    for (const auto& s : a_spiaggia->Settori()->ReadOnlyList())
        if (s->TipoCella == 3) {
            FSettore_Weak = s.get();
            break;
        }
    if (FSettore_Weak)
        for (const auto& c : FSettore_Weak->Celle()->List()) FCelle.push_back(c.get());
    // Room for about two million characters is taken once, because the text grows by many small
    // appends.
    FSB.reserve(2048000);
    // Cleared before the lookup so that one beach's settings don't carry over to the next. Without
    // an entry the cleared FCfg still serves TitoloColonna, while FontSize_Px looks at FHaCfg
    // first.
    FHaCfg = false;
    FCfg.Clear();
    if (const auto cfg = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default())
        if (const TSpiaggia_StampaGriglia_Cfg* c = cfg->Find_SpiaggiaId(a_spiaggia->Id)) {
            // The entry is copied because cfg lives only as long as this if statement.
            FHaCfg = true;
            FCfg = *c;
        }
    // A null list is accepted and leaves all places free. The order asked for here matters:
    // Titolare returns the first booking that fits.
    if (a_po_list)
        for (const TPrenotazione* b :
             TElencoDi_Prenotazione::Estrai_Aprile2016(a_po_list, TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NomeCliente, FDate, FDate))
            FPO_array.push_back(b);
    return true;
}

// Stored rows and columns count from 1, so a_r 0 and a_c 0 look for RigaFisica 1 and Colonna 1.
// Hidden cells are passed over, but the first visible match decides: if it is a walkway the search
// ends with null. Each call scans the whole list.
const TCellaNelSettore* TGrigliaGiornaliera_Base::Posto(int a_r, int a_c) const {
    for (const TCellaNelSettore* c : FCelle) {
        if (!c->Visibile || c->RigaFisica != a_r + 1 || c->Colonna != a_c + 1) continue;
        return TIconeAreaHelper::Insieme_IsPasserella(c->TipoCella) ? nullptr : c;
    }
    return nullptr;
}

QString TGrigliaGiornaliera_Base::Titolare(const TCellaNelSettore* a_cella) const {
    if (!a_cella) return QString();
    for (const TPrenotazione* b : FPO_array) {
        if (!b || b->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata || b->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
            continue;
        // Once the booking concerns the cell, its positions are read one by one, since the dates
        // belong to the position and not to the booking.
        if (!b->QuestaPrenotazioneRiguardaLaCella(a_cella->CellaId)) continue;
        for (const auto& pss : b->PosizioniSullaSpiaggia()->List()) {
            if (!pss || pss->IsDeleted() || pss->CellaId != a_cella->CellaId) continue;
            // A no-show recorded for this place and day frees it, so a later booking in the list
            // can still be found as its holder.
            if (b->NoShow_Exists_CellaId_Date(a_cella->CellaId, FDate)) continue;
            const TDateTime da = DateOf(pss->DataDa), a = DateOf(pss->DataA);
            // Both ends are included and times are dropped: a position from the 10th to the 12th
            // holds the place on the 12th but not on the 13th. With both dates at zero there is no
            // limit.
            if ((da > 0 || a > 0) && (FDate < da || FDate > a)) continue;
            return b->OspiteNome.isEmpty() ? u"Senza nome!"_s : b->OspiteNome;
        }
    }
    return QString();
}

QString TGrigliaGiornaliera_Base::TitoloColonna(int a_numero) const { return FCfg.FColonne.GetDisplayText(a_numero, u"#%d"_s); }

// A whole size is written without decimals and others with two: 12 gives "12px", 10.5 gives
// "10.50px", and a setting of 3 is raised to "7px". QString::number uses a point whatever the
// locale, as CSS needs.
QString TGrigliaGiornaliera_Base::FontSize_Px() const {
    Currency size = Currency::FromInt64(GG::kDimensioneCarattere);
    if (FHaCfg) size = std::clamp(FCfg.FCellContent_FontSize, Currency::FromInt64(7), Currency::FromInt64(40));
    const int64_t raw = size.Raw();
    if (raw % Currency::kScale == 0) return Format(u"%dpx"_s, {int(raw / Currency::kScale)});
    return QString::number(double(raw) / Currency::kScale, 'f', 2) + u"px"_s;
}

QString THtml_GrigliaGiornalieraConNomiDeiClienti::Titolo(const TSpiaggia* a_spiaggia, TDateTime a_date) {
    QString t = !a_spiaggia                  ? u"Spiaggia senza nome"_s
                : !a_spiaggia->Nome.isEmpty() ? a_spiaggia->Nome
                : !a_spiaggia->Codice.isEmpty() ? a_spiaggia->Codice
                                                : u"Spiaggia senza nome"_s;
    return t + u"  |  "_s + FormatDateTime(u"dddddd"_s, a_date);
}

bool THtml_GrigliaGiornalieraConNomiDeiClienti::Genera(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list,
                                                        const TSpiaggia* a_spiaggia) {
    if (!Prepara(a_date, a_po_list, a_spiaggia)) return false;
    const QString px = FontSize_Px();
    QString& sb = FSB;
    sb += u"<!DOCTYPE HTML>"_s u"<html lang=\"it\">"_s u"<head>"_s u"<meta charset=\"UTF-8\" />"_s;
    sb += u"\t<title>Griglia spiaggia</title>"_s
          u"<style type=\"text/css\">"_s
          u"body{font-family:'lucida grande',tahoma,verdana,arial,sans-serif;font-size:11px;margin:0;padding:0;}"_s
          u"table.tabellaClienti{border-collapse:collapse;border:0px solid #000000;width:90%;background:#ffffff;page-break-inside:auto;}"_s
          u"table.tabellaClienti th,table.tabellaClienti td{padding:0px;border:1px solid #a0a0a0;}"_s
          u"table.tabellaClienti td{width:50px;height:50px;}"_s
          u"tr{page-break-inside:avoid;page-break-after:auto;}"_s
          u"thead{display:table-header-group;background:rgb(248,248,248);margin-top:0px;}"_s
          u"tfoot{display:table-footer-group;}"_s
          u"tbody{display:table-row-group;}"_s
          u"</style>"_s;
    sb += u"<script type=\"text/javascript\">"_s
          u"function printDiv(divName){var printContents=document.getElementById(divName).innerHTML;"_s
          u"var originalContents=document.body.innerHTML;document.body.innerHTML=printContents;"_s
          u"setTimeout(function(){window.print();document.body.innerHTML=originalContents;},1000);}"_s
          u"function printTable(){alert(\"Impostare la stampante su A4 Portrait.\");document.title='';printDiv('printableArea');}"_s
          u"</script>"_s;
    sb += u"</head>"_s;
    sb += u"<body>"_s u"<center>"_s u"<div id=\"printableArea\" class=\"contenitore\">"_s u"<div class='titolo'>"_s u"<h4>"_s;
    sb += GG::Enc(Titolo(a_spiaggia, FDate));
    sb += u"</h4>"_s u"</div>"_s u"<div class='tabella'>"_s u"<table class='tabellaClienti'>"_s;
    sb += u"<thead>"_s u"<tr>"_s u"<th><span></span></th>"_s;
    for (int c = 1; c <= FColonne; ++c) sb += u"<th><span>"_s + GG::Enc(TitoloColonna(c)) + u"</span></th>"_s;
    sb += u"</tr>"_s u"</thead>"_s;
    sb += u"<tbody>"_s;
    for (int r = 0; r < FRighe; ++r) {
        sb += u"<tr>"_s u"<td><span>"_s + GG::Enc(QString::number(r + 1)) + u"</span></td>"_s;
        for (int c = 0; c < FColonne; ++c) {
            const TCellaNelSettore* posto = Posto(r, c);
            // A missing place still writes its grey cell; skipping it would shift the rest of the
            // row to the left.
            if (!posto) {
                sb += u"<td style=\"border:none;background:#D0D0D0\">"_s u"<div class=\"crossed\" style=\"width:10px;height:100%;\">"_s
                      u"<span>"_s u"</span>"_s u"</div>"_s u"</td>"_s;
                continue;
            }
            const QString nome = Titolare(posto);
            if (!nome.isEmpty())
                sb += u"<td><span style=\"color:red; font-size:"_s + px + u";\">"_s + GG::Enc(nome) + u"</span></td>"_s;
            else
                sb += u"<td><span style=\"color:green; font-size:"_s + px + u";\">"_s u"</span></td>"_s;
        }
        sb += u"</tr>"_s;
    }
    sb += u"</tbody>"_s u"</table>"_s u"</div>"_s u"</div>"_s u"</center>"_s u"</body>"_s u"</html>"_s;
    return true;
}

bool TCsv_GrigliaGiornalieraConNomiDeiClienti::Genera(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list,
                                                       const TSpiaggia* a_spiaggia) {
    if (!Prepara(a_date, a_po_list, a_spiaggia)) return false;
    const QString sep = u","_s;
    QString& sb = FSB;
    sb += GG::CampoCsv(QString());
    for (int c = 1; c <= FColonne; ++c) sb += sep + GG::CampoCsv(TitoloColonna(c));
    sb += u'\n';
    for (int r = 0; r < FRighe; ++r) {
        sb += GG::CampoCsv(QString::number(r + 1));
        for (int c = 0; c < FColonne; ++c) {
            const TCellaNelSettore* posto = Posto(r, c);
            // Titolare accepts the null place and gives an empty name, so the test on posto must
            // come first below: no place is an empty field, a free one is "Libero".
            const QString nome = Titolare(posto);
            sb += sep + GG::CampoCsv(!posto ? QString() : !nome.isEmpty() ? nome : u"Libero"_s);
        }
        sb += u'\n';
    }
    return true;
}
