/*
 * Builds a printable HTML table page as one growing string, and writes finished text to disk as
 * UTF-8 or UTF-16LE. The caller owns the string: Apri leaves it inside an open table body, the
 * caller appends the rows, using Cella for their cells, and Chiudi closes what Apri left open, so
 * the three must run in that order. Small helpers turn dates, periods, counts and CSV fields into
 * text. Both writers end in the same atomic write, and failures come back as false with a message
 * in an optional output string.
 */
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <exception>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoDelGiorno_Pagina_Unit {

// The class names here must match those Apri writes, or the page loses its layout. Showing thead
// as a table-header-group lets a browser repeat the column titles on each printed page.
const QString& TestaStili() {
    static const QString s = QStringLiteral(
        "body {font-family: 'lucida grande', tahoma, verdana, arial, sans-serif; font-size: 11px; margin: 0; padding: 0; background: rgb(224,224,224);}"
        "h1.titoloReport {font-size: 18px; text-align: center;}"
        "h3.sottotitoloReport {font-size: 14px; text-align: center;}"
        "div.contenitore {width: 100%; height: 100%; padding: 0;}"
        "div.saltoPrimaDelTitolo {width: 100%; height: 30px; margin: 0; padding: 0;}"
        "div.saltoDopoIlTitolo {width: 100%; height: 50px; margin: 0; padding: 0;}"
        "div.tabella {max-width: 1000px; margin-left: auto; margin-right: auto;}"
        "div.titolo {text-align: center;}"
        "table.tabellaClienti {border-collapse: collapse; border: 0px solid #000000; width: 90%; max-width: 950px; margin-left: auto; margin-right: auto; background: white;}"
        "table.tabellaClienti th {padding: 10px; border: 1px solid #a0a0a0;}"
        "table.tabellaClienti td {padding: 10px; border: 1px solid #a0a0a0;}"
        "thead {display: table-header-group; background: rgb(248,248,248); margin-top: 12px;}"
        "tfoot {display: table-footer-group;}"
        "tbody {display: table-row-group;}"
        "page[size=\"A4\"] {background: white; width: 21cm; height: 29.7cm; display: block; margin: 0 auto; margin-bottom: 0.5cm; box-shadow: 0 0 0.5cm rgba(0,0,0,0.5);}"
        ".wraptocenter {display: table-cell; text-align: center; vertical-align: middle;}"
        ".wraptocenter * {vertical-align: middle;}");
    return s;
}

// The script finds the area to print by the id printableArea, which Apri gives to its outer div:
// rename one and the other must follow. a_a4 adds a message about the paper setting and delays the
// print call by a second.
QString Script(bool a_a4) {
    const QString stampa = a_a4 ? u"setTimeout(window.print, 1000);"_s : u"window.print();"_s;
    const QString avviso = a_a4 ? u"alert('Impostare la stampante su A4 Portrait.'); "_s : QString();
    return u"<script type=\"text/javascript\">"_s
           u"function printDiv(divName) {var originalContents = document.body.innerHTML; "_s
           u"var printContents = document.getElementById(divName).innerHTML; "_s
           u"document.body.innerHTML = printContents; "_s +
           stampa + u" document.body.innerHTML = originalContents;}"_s
                    u"function printTable() {"_s +
           avviso + u"document.title = ''; printDiv('printableArea');}"_s
                    u"</script>"_s;
}

// fail always returns false, so a failed write both fills a_errore, when given, and gives the
// result. On success a_errore is left as it was.
bool Scrivi(const QString& a_path, const QByteArray& a_bytes, QString* a_errore) {
    auto fail = [&](const QString& m) {
        if (a_errore) *a_errore = m;
        return false;
    };
    if (a_path.isEmpty()) return fail(u"File di destinazione non specificato."_s);
    QString reason;
    return TQBX_JsonRWBase::WriteFile_Atomically(a_path, a_bytes, reason) || fail(reason);
}

}  // namespace ElencoDelGiorno_Pagina_Unit

// One pass over the characters, so an ampersand produced by an escape is never escaped again, as
// could happen with one replacement after another. Apostrophes stay as they are: the result suits
// element text and double-quoted attributes, not single-quoted ones.
QString TElencoDelGiorno_Pagina::HtmlEncode(const QString& a_text) {
    QString r;
    r.reserve(a_text.size() + 16);
    for (const QChar ch : a_text) {
        switch (ch.unicode()) {
            case u'&': r += u"&amp;"_s; break;
            case u'<': r += u"&lt;"_s; break;
            case u'>': r += u"&gt;"_s; break;
            case u'"': r += u"&quot;"_s; break;
            default: r += ch;
        }
    }
    return r;
}

void TElencoDelGiorno_Pagina::Apri(QString& a_sb, bool a_scriptA4, const QString& a_titolo, const QString& a_rigaData,
                                   const QStringList& a_colonne, const QString& a_extraDopoArea) {
    a_sb += u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">"_s;
    a_sb += u"<html>"_s;
    a_sb += u"<head>"_s;
    a_sb += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"_s;
    a_sb += u'\t';
    a_sb += u"<title></title>"_s;
    a_sb += u'\t';
    a_sb += u"<style>"_s;
    a_sb += ElencoDelGiorno_Pagina_Unit::TestaStili();
    a_sb += u"</style>"_s;
    a_sb += u'\t';
    a_sb += u"<style type=\"text/css\" media=\"print\"></style>"_s;
    a_sb += ElencoDelGiorno_Pagina_Unit::Script(a_scriptA4);
    a_sb += u"</head>"_s;
    a_sb += u"<body>"_s;
    a_sb += u"<div id=\"printableArea\" class=\"contenitore\">"_s;
    // Added as it is, unlike the title, the date line and the column names: the caller must pass
    // finished HTML, with its own texts already encoded.
    a_sb += a_extraDopoArea;
    a_sb += u"<div class='titolo'>"_s;
    a_sb += u"<h3>"_s;
    a_sb += HtmlEncode(a_titolo);
    a_sb += u"</h3>"_s;
    a_sb += u"<br>"_s;
    a_sb += u"<h4>"_s;
    a_sb += HtmlEncode(a_rigaData);
    a_sb += u"</h4>"_s;
    a_sb += u"</div>"_s;
    a_sb += u"<div class='tabella'>"_s;
    a_sb += u"<table class='tabellaClienti'>"_s;
    a_sb += u"<thead>"_s;
    a_sb += u"<tr>"_s;
    for (const QString& c : a_colonne) {
        a_sb += u"<th><span>"_s;
        a_sb += HtmlEncode(c);
        a_sb += u"</span></th>"_s;
    }
    a_sb += u"</tr>"_s;
    a_sb += u"</thead>"_s;
    a_sb += u"<tbody>"_s;
}

// The two divs closed are the table's and the printable area's; Apri has already closed the
// title's.
void TElencoDelGiorno_Pagina::Chiudi(QString& a_sb) {
    a_sb += u"</tbody>"_s;
    a_sb += u"</table>"_s;
    a_sb += u"</div>"_s;
    a_sb += u"</div>"_s;
    a_sb += u"</body>"_s;
    a_sb += u"</html>"_s;
}

void TElencoDelGiorno_Pagina::Cella(QString& a_sb, const QString& a_text) {
    a_sb += u"<td><span>"_s;
    a_sb += HtmlEncode(a_text);
    a_sb += u"</span></td>"_s;
}

// Both ends count and times of day are dropped first: 10 June 18:00 to 12 June 09:00 gives 2 + 1 =
// 3, and a single day gives 1.
int32_t TElencoDelGiorno_Pagina::GiorniDelPeriodo(TDateTime a_da, TDateTime a_a) {
    return DateTimeCore::DaysBetween(DateTimeCore::DateOf(a_da), DateTimeCore::DateOf(a_a)) + 1;
}

QString TElencoDelGiorno_Pagina::Numero(int64_t a_n) {
    constexpr int64_t kPiccoli = 1024;
    // Also keeps the index below within the table: 0 to 1023 are kept, anything else is made anew.
    if (a_n < 0 || a_n >= kPiccoli) return QString::number(a_n);
    // One table per thread, so lists made side by side need no lock here.
    thread_local std::vector<QString> fatti = std::vector<QString>(static_cast<size_t>(kPiccoli));
    QString& t = fatti[size_t(a_n)];
    // A null string marks a number not yet made; QString::number never returns one.
    if (t.isNull()) t = QString::number(a_n);
    return t;
}

QString TElencoDelGiorno_Pagina::DataLunga(TDateTime a_data) { return FormatDateTime(u"dddddd"_s, a_data); }

QString TElencoDelGiorno_Pagina::DataBreve(TDateTime a_data) { return DateToStr(a_data); }

// Keeps each text under the exact value asked, so a repeated date is formatted once. A call may
// change FTesti, so threads must not share one object without a lock.
QString TElencoDelGiorno_DateBrevi::operator()(TDateTime a_data) {
    auto it = FTesti.find(a_data);
    if (it == FTesti.end()) it = FTesti.insert(a_data, TElencoDelGiorno_Pagina::DataBreve(a_data));
    return it.value();
}

QString TElencoDelGiorno_Pagina::PeriodoLungo(TDateTime a_da, TDateTime a_a) {
    return Format(u"%s - %s  (%d %s)"_s,
                  {DataLunga(a_da), DataLunga(a_a), int(GiorniDelPeriodo(a_da, a_a)), TTraduci::Id(1470)});
}

// Where the comma is the decimal sign, fields are split by semicolons, so that 12,50 stays in one
// field.
QChar TElencoDelGiorno_Pagina::SeparatoreDiElenco() {
    return FormatNumbers::DecimalSeparator(QLocale()) == u',' ? u';' : u',';
}

// Separators and line breaks become spaces instead of being quoted, so a record stays on one line.
// Only a text holding the quote sign is quoted: with a semicolon as separator, 5" x;y becomes "5""
// x y".
QString TElencoDelGiorno_Pagina::CSV_Escape(const QString& a_text, QChar a_separatore, QChar a_quote) {
    QString t = a_text;
    t.replace(a_separatore, u' ');
    // Before the single characters, so that a Windows line break gives one space, not two.
    t.replace(u"\r\n"_s, u" "_s);
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    if (t.contains(a_quote)) {
        // Doubled before the outer quotes are added, which must stay single.
        t.replace(QString(a_quote), QString(2, a_quote));
        t = a_quote + t + a_quote;
    }
    return t;
}

bool TElencoDelGiorno_Pagina::ScriviUtf8(const QString& a_filePathAndName, const QString& a_text, bool a_bom,
                                         QString* a_errore) {
    QByteArray b;
    if (a_bom) b = QByteArray("\xEF\xBB\xBF", 3);
    b += a_text.toUtf8();
    return ElencoDelGiorno_Pagina_Unit::Scrivi(a_filePathAndName, b, a_errore);
}

// Path and list are checked before a_testo is called, so no text is built that could not be saved.
// a_testo runs inside the try: a standard exception thrown while building the text becomes false
// and a message, like a failed write.
bool TElencoDelGiorno_Pagina::SalvaTesto(const QString& a_filePathAndName, bool a_conLista,
                                         const std::function<QString()>& a_testo, bool a_bom, QString* a_errore) {
    if (a_filePathAndName.isEmpty()) {
        if (a_errore) *a_errore = u"File di destinazione non specificato."_s;
        return false;
    }
    if (!a_conLista) {
        if (a_errore) *a_errore = u"Modello assente!"_s;
        return false;
    }
    try {
        return ScriviUtf8(a_filePathAndName, a_testo(), a_bom, a_errore);
    } catch (const std::exception& e) {
        if (a_errore) *a_errore = ExceptionMessageText(e);
        return false;
    }
}

// Writes the byte order mark, then each 16-bit unit low byte first whatever the machine's own
// order: the euro sign, U+20AC, becomes AC 20. Characters beyond 16 bits are already two units in
// the QString and go out as such.
bool TElencoDelGiorno_Pagina::ScriviUtf16LE(const QString& a_filePathAndName, const QString& a_text, QString* a_errore) {
    QByteArray b("\xFF\xFE", 2);
    b.reserve(2 + a_text.size() * 2);
    for (const QChar ch : a_text) {
        const char16_t u = ch.unicode();
        b.append(char(u & 0xFF));
        b.append(char(u >> 8));
    }
    return ElencoDelGiorno_Pagina_Unit::Scrivi(a_filePathAndName, b, a_errore);
}
