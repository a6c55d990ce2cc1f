#pragma once
// What every list page and CSV file of the observed day or period shares: the HTML 4.01 Strict
// page (head with its style rules and print script, title block, table block), the encoding of
// data texts, the period texts, the CSV field escaping with the locale's list separator, and the
// writing of the finished text to a file (the old file replaced only by a complete new one).

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "Foundation/TDateTime_Unit.h"

struct TElencoDelGiorno_Pagina {
    TElencoDelGiorno_Pagina() = delete;

    // The characters a page builder reserves before it starts.
    static constexpr int kCapacitaPagina = 2048000;
    // The characters a CSV builder starts with.
    static constexpr int kCapacitaCSV = 102400;

    // "&", "<", ">" and the double quote as entities; nothing else changes.
    static QString HtmlEncode(const QString& a_text);

    // Document type, head (the A4 variant of the print script asks for A4 portrait first and
    // prints after a second), body, the printable area, a_extraDopoArea right after its opening
    // tag (not encoded), the title block and the table up to its open body. Texts are encoded.
    static void Apri(QString& a_sb, bool a_scriptA4, const QString& a_titolo, const QString& a_rigaData,
                     const QStringList& a_colonne, const QString& a_extraDopoArea = QString());
    // Closes the table body, the table, both blocks, the body and the page.
    static void Chiudi(QString& a_sb);
    // "<td><span>" + encoded text + "</span></td>".
    static void Cella(QString& a_sb, const QString& a_text);

    // Days between the date parts of the two, plus one.
    static int32_t GiorniDelPeriodo(TDateTime a_da, TDateTime a_a);
    // QString::number(a_n); the small numbers every row repeats (days, spots) made once per thread
    // and shared, not made again for each row.
    static QString Numero(int64_t a_n);
    static QString DataLunga(TDateTime a_data);
    static QString DataBreve(TDateTime a_data);
    // "%s - %s  (%d %s)" with the two long dates, the day count and "giorni".
    static QString PeriodoLungo(TDateTime a_da, TDateTime a_a);

    // ";" where the decimal separator is ",", else ",".
    static QChar SeparatoreDiElenco();
    // The separator and line breaks become blanks; quoted (inner quotes doubled) only when the
    // text holds the quote character.
    static QString CSV_Escape(const QString& a_text, QChar a_separatore, QChar a_quote);
    // One CSV line: the escaped text of each field id in their order, then a line feed.
    template <class Ids, class Testo>
    static void CSV_Riga(QString& a_sb, const Ids& a_ids, QChar a_separatore, QChar a_quote, Testo&& a_testo) {
        for (int i = 0; i < int(a_ids.size()); ++i) {
            if (i > 0) a_sb += a_separatore;
            a_sb += CSV_Escape(a_testo(a_ids[i]), a_separatore, a_quote);
        }
        a_sb += u'\n';
    }

    // The text as UTF-8 (with or without byte-order mark), replacing an existing file only once
    // the new one is complete. False with the file system's reason on failure.
    [[nodiscard]] static bool ScriviUtf8(const QString& a_filePathAndName, const QString& a_text, bool a_bom,
                                         QString* a_errore = nullptr);
    // a_testo() written as ScriviUtf8 writes it. False with the reason: "File di destinazione non
    // specificato." for an empty name, "Modello assente!" where there is no list (a_conLista
    // false), the message of what a_testo raises, or the file system's.
    [[nodiscard]] static bool SalvaTesto(const QString& a_filePathAndName, bool a_conLista,
                                         const std::function<QString()>& a_testo, bool a_bom, QString* a_errore = nullptr);
    // The same as UTF-16 little-endian with its byte-order mark.
    [[nodiscard]] static bool ScriviUtf16LE(const QString& a_filePathAndName, const QString& a_text,
                                            QString* a_errore = nullptr);
};

// DataBreve of the dates of one list, each formatted once: a list shows the same few days on
// thousands of rows, and formatting a date costs more than the rest of a row.
class TElencoDelGiorno_DateBrevi {
public:
    QString operator()(TDateTime a_data);

private:
    QHash<TDateTime, QString> FTesti;
};
