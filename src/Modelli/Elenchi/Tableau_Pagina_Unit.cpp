/*
 * Turns a built calendar into one HTML page and reads back the addresses its cells lead to. Scrivi
 * gets the rows from Righe and the months from Mesi, then appends head and rows to one string; for
 * each row, Corse cuts the days into runs, and a run's class, tooltip and address are worked out
 * from its first day's entry. Head and cells share the same whole day numbers and pixel widths,
 * which keeps the columns aligned. Interpreta takes a followed address apart by position, so the
 * order of the pieces written by Indirizzo and by the page script must match what it expects.
 */
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <cmath>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Tableau_Pagina_Unit_detail {

// Libero and Occupato build the same addresses as Indirizzo, with the pieces in the same order.
// Interpreta goes by position, so a piece moved here has to move there and in Indirizzo as well.
const QString kScript = u"<script type=\"text/javascript\">    function D(id) {       if (id) {         alert( id );       }    }    function Libero(spot_id, date_start, days) {           location.href=\"add_booking?spot_id=\" + spot_id + \"&date=\" + date_start + \"&days=\" + days;    }    function Occupato(id) {      location.href=\"show_booking?id=\" + id;    }</script>"_s;

// Built once from the column constants, so the widths of the head follow them. WriteRow multiplies
// the same day width by the length of a run; a width typed here by hand would put the head out of
// line with the cells.
const QString kStyle = [] {
    const QString spot = QString::number(TTableau_Pagina::kLarghezzaColonnaPosto) + u"px"_s;
    const QString day = QString::number(TTableau_Pagina::kLarghezzaGiorno) + u"px"_s;
    return u"<style type=\"text/css\">"
    "* {-webkit-user-select: none; -khtml-user-select: none; -moz-user-select: -moz-none; -o-user-select: none; user-select: none;}"
    "table {border: 0px solid #A0A0A0; border-collapse: collapse; -webkit-touch-callout: none; -webkit-user-select: none;"
    " -khtml-user-select: none; -moz-user-select: none; -ms-user-select: none; user-select: none;}"
    "div {overflow: hidden; white-space: nowrap;}"
    ".headerFirstCellMonth {overflow: hidden; white-space: nowrap; width: "_s + spot + u"; min-width: "_s + spot + u";}"
    ".headerFirstCellDay {overflow: hidden; white-space: nowrap; width: "_s + spot + u"; min-width: "_s + spot + u";}"
    // A month's name starts over its own first day: centred in a band of one colour, the days
    // just after a month's end still read as the month before.
    ".month {overflow: hidden; white-space: nowrap; background: #1F52A1; color: #FFFFFF; text-shadow: 1px 1px #000077;"
    " text-transform: uppercase; text-align: left;}"
    ".monthAlt {overflow: hidden; white-space: nowrap; background: #2F52B1; color: #FFFFFF; text-shadow: 1px 1px #000077;"
    " text-transform: uppercase; text-align: left;}"
    ".headerDay {overflow: hidden; white-space: nowrap; background: #FFFFFF; width: "_s + day + u"; min-width: "_s + day +
           u"; max-width: "_s + day + u";}"
    ".headerDay_Sabato {overflow: hidden; white-space: nowrap; background: #F9ECC0; width: "_s + day + u"; min-width: "_s + day +
           u"; max-width: "_s + day + u";}"
    ".headerDay_Domenica {overflow: hidden; white-space: nowrap; background: #FEEE85; width: "_s + day + u"; min-width: "_s +
           day + u"; max-width: "_s + day + u";}"
    ".dataRowHeader {color: #222222; overflow: hidden; white-space: nowrap; width: "_s + spot + u"; min-width: "_s + spot +
           u";}"
    ".libero {color: #004400; overflow: hidden; white-space: nowrap; background: #69ff87; border: 1px solid black;}"
    ".occupato {color: #440000; overflow: hidden; white-space: nowrap; background: #FF8400; border: 1px solid black;}"
    ".occupatoAlt {overflow: hidden; white-space: nowrap; background: #FF4B09; border: 1px solid black;}"
    ".occupato_attesa {color: #440000; overflow: hidden; white-space: nowrap; background: #ffff77; border: 1px solid black;}"
    "</style>"_s;
}();

// Drops the time of day, so 45000.75 gives 45000. Loops over the period then step by whole days,
// whatever hour its limits carry.
int64_t TableauDayNumber(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// The state word that opens the tooltip of a taken run. A state with no case of its own reads as
// occupied.
QString StateText(const TCellaData& a_e) {
    switch (a_e.PO_Stato) {
        case TPOTipo_Enum::POTipo_Prenotazione: return u"PRENOTAZIONE"_s;
        case TPOTipo_Enum::POTipo_Occupazione: return u"OCCUPATO"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: return u"ANNULLATO"_s;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: return u"TERMINATO"_s;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return u"PRENOTAZIONE DA CONFERMARE"_s;
        default: return u"OCCUPATO"_s;
    }
}

// Singular and plural are separate translated words; only the plural form takes the number as an
// argument, the singular has its 1 written in.
QString LengthLabel(int32_t a_k) {
    return a_k == 1 ? Format(u"1 %s"_s, {TTraduci::Id(2525)}) : Format(u"%d %s"_s, {a_k, TTraduci::Id(2526)});
}

// A taken run of more than a day shows its guest's name after its length.
bool ConNome(const TTableau_Corsa& a_run) {
    return a_run.Voce->Occupata && a_run.Giorni() > 1 && !a_run.Voce->OccupataDa_Cliente.isEmpty();
}

// The head: optionally the blank row, the months and the days of the period.
void WriteHead(QString& a_sb, const TTableau_GeneraJSON* a_m, const std::vector<TTableau_MeseTesta>& a_months, bool a_blankRow) {
    a_sb += u"<thead>"_s;
    if (a_blankRow) a_sb += u"<tr><th>&nbsp;</th></tr>"_s;
    a_sb += u"<tr><th><div class=\"headerFirstCellMonth\" /></th>"_s;
    for (const TTableau_MeseTesta& m : a_months)
        a_sb += Format(u"<th colspan=\"%d\"><div class=\"month\">%s</div></th>"_s, {m.Giorni, TTableau_Pagina::HtmlEncode(m.Etichetta)});
    a_sb += u"</tr><tr><th><div class=\"headerFirstCellDay\" /></th>"_s;
    // Both limits are included: a period from day 100 to day 104 gives five cells.
    for (int64_t d = TableauDayNumber(a_m->FOsservazione_DataMin); d <= TableauDayNumber(a_m->FOsservazione_DataMax); ++d)
        a_sb += u"<th><div class=\""_s + TTableau_Pagina::ClasseGiorno(d) + u"\">"_s +
                QString::number(DateTimeCore::ToQDate(TDateTime(d)).day()) + u"</div></th>"_s;
    a_sb += u"</tr></thead>"_s;
}

// Encodes separators such as & and = inside an id, so that Interpreta can split the address at &
// first and decode each piece afterwards.
QString Pct(const QString& a_text) { return QString::fromLatin1(QUrl::toPercentEncoding(a_text)); }

void WriteRow(QString& a_sb, const TTableau_GeneraJSON* a_m, const TCella* a_row, int32_t a_n) {
    using P = TTableau_Pagina;
    // ScrollScript looks for this same "tdc" id, so the two have to change together.
    const QString rowId = Format(u"tdc%d"_s, {a_n});
    a_sb += u"<tr><td id=\""_s + rowId + u"\" "_s + (a_n % 2 == 1 ? u"bgcolor=\"#CCCCCC\""_s : u"bgcolor=\"#FFFFFF\""_s) +
            u"><div class=\"dataRowHeader\" style=\"vertical-align: middle;\" ><a name=\""_s + rowId + u"\"></a>"_s;
    const QString icon = TIconeAreaHelper::Insieme_to_FilePathAndName(a_row->FCellaTipo, u"Libero.png"_s, true);
    // The icon is written only when its file exists on disk; otherwise the row header holds just
    // the label.
    if (!icon.isEmpty() && QFileInfo(icon).isFile())
        a_sb += u"<img src=\"file:///"_s + P::HtmlEncode(icon) + u"\" style=\"width:32px;height:32px;float:left\"alt=\""_s +
                P::HtmlEncode(ElementoSpiaggia_KindToText(a_row->FCellaTipo)) + u"\" >"_s;
    // Line breaks become tags after the encoding; done the other way round, the tags themselves
    // would be encoded and show as text.
    const QString label = P::HtmlEncode(a_row->FCellaCodice).replace(u"\n"_s, u"<br>"_s);
    a_sb += label + u"</div></td>"_s;

    for (const TTableau_Corsa& run : P::Corse(a_m, a_row)) {
        const TCellaData* e = run.Voce;
        const int32_t k = run.Giorni();
        // The cell spans k day columns and its inner block gets their total width: 3 days give 90
        // pixels. The fixed maximum makes a long guest name get cut off instead of widening the
        // columns.
        const int64_t w = int64_t(TTableau_Pagina::kLarghezzaGiorno) * k;
        // The HTML form of what Testo returns as plain text, with the no-break space written as an
        // entity. A change to the label belongs in both.
        QString text = P::HtmlEncode(LengthLabel(k));
        if (ConNome(run)) text += u"&nbsp;"_s + P::HtmlEncode(e->OccupataDa_Cliente);
        const QString href = P::Indirizzo(a_row, run);
        a_sb += u"<td class=\""_s + P::Classe(run) + u"\""_s;
        if (!e->Occupata)
            a_sb += u" onclick=\"Libero('"_s + P::HtmlEncode(a_row->FCellaId) + u"','"_s + QString::number(run.Da) + u"','"_s +
                    QString::number(k) + u"')\" "_s;
        else if (!e->OccupataDa_POId.isEmpty())
            a_sb += u" onclick=\"Occupato('"_s + P::HtmlEncode(e->OccupataDa_POId) + u"')\" "_s;
        a_sb += u"title=\""_s + P::HtmlEncode(P::Suggerimento(a_row, run)) + u"\"  colspan=\""_s + QString::number(k) +
                u"\"><div style=\"width:"_s + QString::number(w) + u"px;max-width:"_s + QString::number(w) + u"px\">"_s;
        // A taken run without a booking id has no address, so its text is written without an
        // anchor.
        if (href.isEmpty())
            a_sb += text;
        else
            a_sb += u"<a href=\""_s + P::HtmlEncode(href) + u"\">"_s + text + u"</a>"_s;
        a_sb += u"</div></td>"_s;
    }
    a_sb += u"</tr>"_s;
}

}  // namespace Tableau_Pagina_Unit_detail

using namespace Tableau_Pagina_Unit_detail;

// Decides the order, the numbering and the repeated heads for the page and for views that draw it
// themselves. It overwrites the draw mode in a_cfg, so a mode set by the caller does not survive
// the call; with no model a_cfg stays as it was.
std::vector<TTableau_RigaPagina> TTableau_Pagina::Righe(const TTableau_GeneraJSON* a_model, TBeachTableauCfg& a_cfg) {
    std::vector<TTableau_RigaPagina> r;
    if (!a_model) return r;
    a_cfg.FCalendarDrawMode = a_model->FSpiaggia_Versione < 2 ? TBeachTableau_CalendarDrawMode_Enum::bt_cdm_DisegnaOgniNRighe
                                                             : TBeachTableau_CalendarDrawMode_Enum::bt_cdm_DisegnaOgniFila;
    // A missing or negative row count falls back to 10, which also keeps the remainder below from
    // dividing by zero.
    const int32_t every = a_cfg.FCalendarDraw_Rows > 0 ? a_cfg.FCalendarDraw_Rows : 10;
    r.reserve(size_t(a_model->FCellaId_Ordinate.size()));
    int32_t n = 0;
    int32_t previousRow = 0;
    for (const QString& id : a_model->FCellaId_Ordinate) {
        const TCella* row = a_model->Cella(id);
        // An id without a row takes no number, so the numbers stay consecutive.
        if (!row) continue;
        ++n;
        bool repeat = false;
        switch (a_cfg.FCalendarDrawMode) {
            // With 10 the head is written again before rows 10, 20 and 30.
            case TBeachTableau_CalendarDrawMode_Enum::bt_cdm_DisegnaOgniNRighe: repeat = n % every == 0; break;
            // The first row is left out because the page already opens with a head. After that, a
            // change of physical row from one spot to the next brings a new one.
            case TBeachTableau_CalendarDrawMode_Enum::bt_cdm_DisegnaOgniFila: repeat = n > 1 && row->FFilaNumero != previousRow; break;
            case TBeachTableau_CalendarDrawMode_Enum::bt_cdm_NonDisegnare: break;
        }
        previousRow = row->FFilaNumero;
        r.push_back({row, n, repeat});
    }
    return r;
}

std::vector<TTableau_MeseTesta> TTableau_Pagina::Mesi(const TTableau_GeneraJSON* a_m) {
    std::vector<TTableau_MeseTesta> r;
    if (!a_m) return r;
    const QDate first = DateTimeCore::ToQDate(DateTimeCore::DateOf(a_m->FOsservazione_DataMin));
    const QDate last = DateTimeCore::ToQDate(DateTimeCore::DateOf(a_m->FOsservazione_DataMax));
    // Counts calendar months touched, not full months. December 2024 to January 2025 gives 1 +
    // 24300 - 12 - 24288 + 1 = 2.
    const int months = first.year() == last.year()
                           ? last.month() - first.month() + 1
                           : last.month() + 12 * last.year() - first.month() - 12 * first.year() + 1;
    const QLocale locale;
    // Invalid or reversed limits give no months at all.
    for (int i = 0; first.isValid() && last.isValid() && last >= first && i < months; ++i) {
        const QDate monthStart = QDate(first.year(), first.month(), 1).addMonths(i);
        int days;
        // The first and last months count only their days inside the period. From 20 June to 5
        // August the counts are 11, 31 and 5, together the 47 day columns. When the period lies in
        // one month, its last day takes the place of the month's length.
        if (i == 0)
            days = (months == 1 ? last.day() : first.daysInMonth()) - first.day() + 1;
        else if (i == months - 1)
            days = last.day();
        else
            days = monthStart.daysInMonth();
        QString label = locale.monthName(monthStart.month(), QLocale::LongFormat);
        if (monthStart.year() > first.year()) label = Format(u"%s %d"_s, {label, monthStart.year()});
        r.push_back({label, days});
    }
    return r;
}

QString TTableau_Pagina::ClasseGiorno(int64_t a_day) {
    // Qt numbers the days of the week from Monday as 1, so 6 is Saturday and 7 is Sunday.
    const int dow = DateTimeCore::ToQDate(TDateTime(a_day)).dayOfWeek();
    return dow == 7 ? u"headerDay_Domenica"_s : (dow == 6 ? u"headerDay_Sabato"_s : u"headerDay"_s);
}

// Cuts the row wherever the group number changes. Free days all carry the same free number and so
// join into one run, while two bookings back to back stay apart as long as their groups differ.
std::vector<TTableau_Corsa> TTableau_Pagina::Corse(const TTableau_GeneraJSON* a_m, const TCella* a_row) {
    std::vector<TTableau_Corsa> r;
    if (!a_m || !a_row) return r;
    const int64_t first = Tableau_Pagina_Unit_detail::TableauDayNumber(a_m->FOsservazione_DataMin);
    const int64_t last = Tableau_Pagina_Unit_detail::TableauDayNumber(a_m->FOsservazione_DataMax);
    bool alt = false;
    int64_t runStart = first;
    // Goes one day past the end, where cur is null, to close the last run. With days 100 to 104
    // holding free, free, 7, 7, 7, the change at 102 closes 100 to 101 and the step at 105 closes
    // 102 to 104.
    for (int64_t d = first + 1; d <= last + 1; ++d) {
        const TCellaData* prev = a_row->GetItemByDate(TDateTime(d - 1));
        const TCellaData* cur = d <= last ? a_row->GetItemByDate(TDateTime(d)) : nullptr;
        if (!cur || !prev || cur->PO_Gruppo != prev->PO_Gruppo) {
            // A day without an entry gives no run and does not flip the flag.
            if (const TCellaData* e = a_row->GetItemByDate(TDateTime(runStart))) {
                alt = !alt;
                r.push_back({runStart, d - 1, e, alt});
            }
            runStart = d;
        }
    }
    return r;
}

QString TTableau_Pagina::Classe(const TTableau_Corsa& a_run) {
    const TCellaData* e = a_run.Voce;
    if (!e->Occupata) return u"libero"_s;
    // Tested before the alternation, so a booking awaiting confirmation keeps its own colour
    // whatever its place in the row.
    if (e->PO_Stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa) return u"occupato_attesa"_s;
    // Two taken runs that touch get different colours. Because free runs flip the flag too, taken,
    // free, taken gives both bookings the same colour.
    return a_run.Alt ? u"occupatoAlt"_s : u"occupato"_s;
}

QString TTableau_Pagina::Testo(const TTableau_Corsa& a_run) {
    QString text = LengthLabel(a_run.Giorni());
    if (ConNome(a_run)) text += QChar(0xA0) + a_run.Voce->OccupataDa_Cliente;
    return text;
}

// Returns plain text with line breaks; WriteRow encodes it before placing it in the title
// attribute. The dates shown are the first and last day of the run, both included.
QString TTableau_Pagina::Suggerimento(const TCella* a_row, const TTableau_Corsa& a_run) {
    const TCellaData* e = a_run.Voce;
    QString tip;
    if (e->Occupata) {
        tip = e->OccupataDa_POId.isEmpty() ? QString() : StateText(*e);
        if (!e->OccupataDa_Cliente.isEmpty()) tip += u" "_s + e->OccupataDa_Cliente + u" "_s;
    } else {
        tip = u"LIBERO"_s;
    }
    tip += u"\nposto: "_s + a_row->FCellaCodice + u"\ndata iniziale: "_s + DateToStr(TDateTime(a_run.Da)) + u", data finale: "_s +
           DateToStr(TDateTime(a_run.A)) + u", giorni: "_s + QString::number(a_run.Giorni()) + u"\n\n"_s +
           (e->Occupata ? u"Tocca per aprire la prenotazione."_s : u"Tocca per aggiungere una prenotazione."_s);
    return tip;
}

// The address is relative and carries no scheme; Interpreta adds the scheme. Three free days from
// day 45000 on spot A1 give "add_booking?spot_id=A1&date=45000&days=3".
QString TTableau_Pagina::Indirizzo(const TCella* a_row, const TTableau_Corsa& a_run) {
    const TCellaData* e = a_run.Voce;
    if (!e->Occupata)
        return u"add_booking?spot_id="_s + Pct(a_row->FCellaId) + u"&date="_s + QString::number(a_run.Da) + u"&days="_s +
               QString::number(a_run.Giorni());
    if (!e->OccupataDa_POId.isEmpty()) return u"show_booking?id="_s + Pct(e->OccupataDa_POId);
    return QString();
}

// Works in one pass over the source, so the & of an entity just written is not encoded again.
// Quotes are covered because the results also go into attribute values.
QString TTableau_Pagina::HtmlEncode(const QString& a_text) {
    QString r;
    r.reserve(a_text.size() + 16);
    for (const QChar ch : a_text) {
        switch (ch.unicode()) {
            case u'&': r += u"&amp;"_s; break;
            case u'<': r += u"&lt;"_s; break;
            case u'>': r += u"&gt;"_s; break;
            case u'"': r += u"&quot;"_s; break;
            case u'\'': r += u"&#39;"_s; break;
            default: r += ch;
        }
    }
    return r;
}

QString TTableau_Pagina::ScrollScript(int32_t a_rowNumber) {
    // The script tests the element first, so a number with no row on the page does nothing.
    return u"var elem = document.getElementById(\"tdc"_s + QString::number(a_rowNumber) +
           u"\");if(elem) {  elem.scrollIntoView(true);}"_s;
}

QString TTableau_Pagina::Scrivi(const TTableau_GeneraJSON* a_model, TBeachTableauCfg& a_cfg,
                                QHash<QString, int32_t>& a_rowNumbers) {
    if (!a_model) return QString();
    const std::vector<TTableau_RigaPagina> rows = Righe(a_model, a_cfg);
    const std::vector<TTableau_MeseTesta> months = Mesi(a_model);
    QString sb;
    sb.reserve(kCapacita);
    sb += u"<!DOCTYPE html><html><head><title>Tabellone</title><meta charset=\"UTF-8\">"_s;
    sb += kStyle;
    sb += u"</head><body bgcolor=\"#F8F8F8\">"_s;
    sb += kScript;
    sb += u"<table>"_s;
    WriteHead(sb, a_model, months, false);
    for (const TTableau_RigaPagina& r : rows) {
        if (r.TestaPrima) WriteHead(sb, a_model, months, true);
        // The number comes from the size of the map, so a_rowNumbers has to arrive empty for the
        // count to start at 1 and agree with the numbers from Righe. It also relies on spot ids
        // being unique, since a repeated key would not make the map grow.
        const int32_t number = int32_t(a_rowNumbers.size()) + 1;
        a_rowNumbers.insert(r.Riga->FCellaId, number);
        WriteRow(sb, a_model, r.Riga, number);
    }
    sb += u"</table></body></html>"_s;
    return sb;
}

TTableau_LinkEsito TTableau_Link::Interpreta(const QString& a_address, QString& a_lastURL, TTableau_AddBooking_Data& a_add,
                                             TTableau_ShowBooking_Data& a_show) {
    QString url = a_address;
    // A view may resolve a relative link to a file or web address. Such an address is brought back
    // to the program's scheme if it mentions one of the two requests anywhere.
    if (!url.startsWith(u"calvexa://"_s) && (url.contains(u"show_booking"_s) || url.contains(u"add_booking"_s))) {
        // The prefix with three slashes comes first; with the shorter one tried before it, a slash
        // would be left in front of the request.
        for (const QString& p : {u"file:///"_s, u"file://"_s, u"http://"_s})
            if (url.startsWith(p)) url.remove(0, p.size());
        url.prepend(u"calvexa://"_s);
    }
    if (!url.startsWith(u"calvexa://"_s)) return TTableau_LinkEsito::NonNostro;
    if (url == a_lastURL) return TTableau_LinkEsito::Ripetuto;
    // Remembered before the request is read, so an address that turns out unreadable also counts
    // as repeated when it comes again.
    a_lastURL = url;
    // The scheme and its slashes are 10 characters long.
    QString rest = url.mid(10);
    // Removes the request's name and accepts one slash before the question mark, so
    // "show_booking?id=5" and "show_booking/?id=5" read alike. Anything else after the name makes
    // the request unreadable.
    const auto strip = [&](const QString& a_word) {
        rest.remove(0, a_word.size());
        if (rest.startsWith(u'/')) rest.remove(0, 1);
        if (!rest.startsWith(u'?')) return false;
        rest.remove(0, 1);
        return true;
    };
    // Skips the name and its equals sign by length alone, without comparing it: 3 for "id=", 5 for
    // "date=" and "days=", 8 for "spot_id=".
    const auto piece = [](const QString& a_piece, int a_nameLength) {
        return QUrl::fromPercentEncoding(a_piece.mid(a_nameLength).toUtf8());
    };
    if (rest.startsWith(u"show_booking"_s)) {
        if (!strip(u"show_booking"_s)) return TTableau_LinkEsito::Ignorato;
        const QStringList pieces = rest.split(u'&');
        if (pieces.isEmpty()) return TTableau_LinkEsito::Ignorato;
        a_show.POId = piece(pieces[0], 3);
        a_show.IsValid = true;
        return TTableau_LinkEsito::Mostra;
    }
    if (rest.startsWith(u"add_booking"_s)) {
        if (!strip(u"add_booking"_s)) return TTableau_LinkEsito::Ignorato;
        const QStringList pieces = rest.split(u'&');
        if (pieces.size() < 3) return TTableau_LinkEsito::Ignorato;
        bool okDate = false, okDays = false;
        const int64_t date = piece(pieces[1], 5).toLongLong(&okDate);
        const int32_t days = piece(pieces[2], 5).toInt(&okDays);
        // Both numbers are checked before a_add is touched, so a refused address leaves it as the
        // caller passed it.
        if (!okDate || !okDays) return TTableau_LinkEsito::Ignorato;
        a_add.SpotId = piece(pieces[0], 8);
        a_add.DateStart = TDateTime(date);
        a_add.Days = days;
        a_add.IsValid = true;
        return TTableau_LinkEsito::Aggiungi;
    }
    return TTableau_LinkEsito::Ignorato;
}
