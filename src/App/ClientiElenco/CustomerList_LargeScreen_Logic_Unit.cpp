/*
 * Prepares the customer list for display, search and export. Righe takes the sorted customers and
 * keeps those that Corrisponde accepts, the cell functions describe them column by column, and
 * SaveCSVFile writes the text that CSVText makes from the rows it is given. Telefoni serves both
 * the grid and the export, so a change to it shows in both. Nothing is kept between calls.
 */
#include "App/ClientiElenco/CustomerList_LargeScreen_Logic_Unit.h"

#include <QDir>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerList_LargeScreen_Logic_Unit_detail {
using C = TCustomerList_LargeScreen_Colonna;
// Inner quotes are doubled before the outer ones are added, since the other order would double the
// enclosing quotes as well. For example, Bar "Sole" becomes "Bar ""Sole""".
QString Quoted(const QString& a_text) {
    QString t = a_text;
    t.replace(u'"', u"\"\""_s);
    return u'"' + t + u'"';
}
}  // namespace CustomerList_LargeScreen_Logic_Unit_detail

namespace CLLS_D = CustomerList_LargeScreen_Logic_Unit_detail;

QString TCustomerList_LargeScreen_Testi::Intestazione(int a_colonna, SortBy a_orderBy, bool a_asc) {
    QString h;
    // Columns that cannot be sorted return at once. If they went on to the arrow test, their
    // csb_NoSort key would equal an a_orderBy of csb_NoSort and they would wrongly get an arrow.
    switch (CLLS_D::C(a_colonna)) {
        case CLLS_D::C::GlyphColumn_IsDeleted: return u"Eliminato"_s;
        case CLLS_D::C::scFirstName: h = u"Nome"_s; break;
        case CLLS_D::C::scLastName: h = u"Cognome"_s; break;
        case CLLS_D::C::scEMail: return u"Email"_s;
        case CLLS_D::C::scPhones: return u"Telefono"_s;
        default: return QString();
    }
    if (OrdinePerColonna(a_colonna) == a_orderBy) h += a_asc ? u" \u25BC"_s : u" \u25B2"_s;
    return h;
}

// Compares plain ints, so a column number outside the grid is harmless and gives csb_NoSort.
TCustomerList_LargeScreen_Testi::SortBy TCustomerList_LargeScreen_Testi::OrdinePerColonna(int a_colonna) {
    if (a_colonna == int(CLLS_D::C::scFirstName)) return SortBy::csb_FirstName;
    if (a_colonna == int(CLLS_D::C::scLastName)) return SortBy::csb_LastName;
    return SortBy::csb_NoSort;
}

QString TCustomerList_LargeScreen_Testi::Telefoni(const TCustomerModel& a_c) {
    if (!a_c.Phone1.isEmpty() && !a_c.Phone2.isEmpty()) return a_c.Phone1 + u", "_s + a_c.Phone2;
    return a_c.Phone1.isEmpty() ? a_c.Phone2 : a_c.Phone1;
}

QString TCustomerList_LargeScreen_Testi::TestoCella(const TCustomerModel& a_c, int a_colonna) {
    switch (CLLS_D::C(a_colonna)) {
        case CLLS_D::C::scFirstName: return a_c.FirstName;
        case CLLS_D::C::scLastName: return a_c.LastName;
        case CLLS_D::C::scEMail: return a_c.Email;
        case CLLS_D::C::scPhones: return Telefoni(a_c);
        default: return QString();
    }
}

// Glyph columns have their picture here and an empty text in TestoCella; for the text columns it
// is the reverse.
int TCustomerList_LargeScreen_Testi::IndiceImmagine(const TCustomerModel& a_c, int a_colonna) {
    switch (CLLS_D::C(a_colonna)) {
        case CLLS_D::C::GlyphColumn_IsDeleted: return a_c.IsDeleted ? 8 : -1;
        case CLLS_D::C::GlyphColumn_Flag1: return a_c.CustomerFlag_Pin_IsOn ? 4 : -1;
        case CLLS_D::C::GlyphColumn_Flag2: return a_c.CustomerFlag_Bookmark_IsOn ? 5 : -1;
        case CLLS_D::C::GlyphColumn_Flag3: return a_c.CustomerFlag_Flag_IsOn ? 6 : -1;
        case CLLS_D::C::GlyphColumn_Flag4: return a_c.CustomerFlag_Star_IsOn ? 7 : -1;
        default: return -1;
    }
}

QString TCustomerList_LargeScreen_Testi::DomandaElimina(const TCustomerModel& a_c) {
    // The last name is passed as an argument and not joined to the pattern, so a percent sign in
    // it is not read as a format mark.
    return Format(u"Eliminare la scheda cliente selezionata (%s) ?"_s, {a_c.LastName});
}

QString TCustomerList_LargeScreen_Testi::TestoEliminazioneRifiutata(const TCustomerModel& a_c) {
    return Format(u"La scheda cliente (%s) non è stata eliminata: l'archivio ha rifiutato l'eliminazione."_s, {a_c.LastName});
}

QString TCustomerList_LargeScreen_Testi::TestoEliminazioneErrore(const TCustomerModel& a_c, const QString& a_motivo) {
    return Format(u"La scheda cliente (%s) non è stata eliminata.\n\nMessaggio di errore:\n%s"_s, {a_c.LastName, a_motivo});
}

bool TCustomerList_LargeScreen_Testi::Corrisponde(const TCustomerModel& a_c, const QString& a_testo) {
    // Outer blanks are ignored, so a search of blanks alone finds everyone. Fields are tested one
    // at a time: "ros" finds Rossi, but "Mario Rossi" does not find a customer with Mario and
    // Rossi in separate fields.
    const QString t = a_testo.trimmed();
    if (t.isEmpty()) return true;
    for (const QString* f : {&a_c.FirstName, &a_c.LastName, &a_c.Email, &a_c.Phone1, &a_c.Phone2})
        if (f->contains(t, Qt::CaseInsensitive)) return true;
    return false;
}

QList<TCustomerModel*> TCustomerList_LargeScreen_Testi::Righe(TCustomerModelList* a_list, const QString& a_testo,
                                                             SortBy a_orderBy, bool a_asc) {
    QList<TCustomerModel*> out;
    if (!a_list) return out;
    // Filtering after the sort keeps the order of the key without sorting again.
    for (TCustomerModel* c : a_list->ToSortedArray(a_orderBy, a_asc))
        if (c && Corrisponde(*c, a_testo)) out.append(c);
    return out;
}

QString TCustomerList_LargeScreen_Testi::CSVText(const QList<const TCustomerModel*>& a_rows) {
    using CLLS_D::Quoted;
    QString out;
    // A rough size to save reallocations; longer rows simply make the string grow.
    out.reserve(64 + a_rows.size() * 80);
    out += u"\"Nome\",\"Cognome\",\"e-mail\",\"Telefono\"\r\n"_s;
    for (const TCustomerModel* r : a_rows) {
        // Null rows are skipped here and in the count of SaveCSVFile. The two tests must agree, or
        // the number returned would differ from the lines written.
        if (!r) continue;
        out += Quoted(r->FirstName) + u',' + Quoted(r->LastName) + u',' + Quoted(r->Email) + u',' + Quoted(Telefoni(*r));
        out += u"\r\n"_s;
    }
    return out;
}

// With no rows the file still gets its header line and the result is 0, so callers must test for
// -1 to detect a failure.
int TCustomerList_LargeScreen_Testi::SaveCSVFile(const QString& a_path, const QList<const TCustomerModel*>& a_rows,
                                                 QString& a_message) {
    // Cleared first, so that a successful call does not leave an older message behind.
    a_message.clear();
    if (a_path.isEmpty()) {
        a_message = u"File di destinazione non specificato."_s;
        return -1;
    }
    const QString shown = QDir::toNativeSeparators(a_path);
    try {
        // The three bytes of the UTF-8 mark go in front of the text, which lets spreadsheet
        // programs recognise the encoding and show accented names correctly.
        QByteArray bytes("\xEF\xBB\xBF");
        bytes += CSVText(a_rows).toUtf8();
        QString reason;
        if (!TQBX_JsonRWBase::WriteFile_Atomically(a_path, bytes, reason)) {
            // Both values go in with one arg call. Chained calls would replace a %2 that happens
            // to be part of the path.
            a_message = u"Impossibile scrivere il file \"%1\": %2"_s.arg(shown, reason);
            return -1;
        }
        int n = 0;
        for (const TCustomerModel* r : a_rows)
            if (r) ++n;
        return n;
    } catch (const std::exception& e) {
        // An exception while building or writing the text becomes a message and -1, like the other
        // failures.
        a_message = QString::fromUtf8(e.what());
        return -1;
    }
}
