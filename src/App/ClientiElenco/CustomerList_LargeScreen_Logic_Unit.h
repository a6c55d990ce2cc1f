#pragma once
// What the large-screen list of the customer records shows and writes, without widgets: the
// column captions with the sort arrow, the phones of a row, the counter, the deletion question
// and the outcome texts of a deletion, and the export of the rows on show (first name, last
// name, e-mail, phones) with a header line, written as the guests list writes its file: texts
// in double quotes with inner quotes doubled, CR LF line ends, UTF-8 after a byte-order mark,
// the file replaced only once the new one is complete.

#include <QList>
#include <QString>

#include "Data/CustomersList_Unit.h"

// The grid's columns in display order.
enum class TCustomerList_LargeScreen_Colonna : int32_t {
    GlyphColumn_IsDeleted = 0,
    scFirstName,
    scLastName,
    scEMail,
    scPhones,
    GlyphColumn_Flag1,
    GlyphColumn_Flag2,
    GlyphColumn_Flag3,
    GlyphColumn_Flag4,
};
constexpr int kCustomerList_LargeScreen_NumeroColonne = 9;

struct TCustomerList_LargeScreen_Testi {
    TCustomerList_LargeScreen_Testi() = delete;
    using SortBy = TCustomerModelList::TCustomerSortBy;

    // "Eliminato", "Nome", "Cognome", "Email", "Telefono"; the sort column's caption followed by
    // " ▼" ascending or " ▲" descending; the flag columns have none.
    static QString Intestazione(int a_colonna, SortBy a_orderBy, bool a_asc);
    // The key of a header click: first or last name, none for the others.
    static SortBy OrdinePerColonna(int a_colonna);
    // Phone1, ", " and Phone2 when both are there, else the one there, else empty.
    static QString Telefoni(const TCustomerModel& a_c);
    static QString TestoCella(const TCustomerModel& a_c, int a_colonna);
    // Picture index of a glyph cell: 8 deleted, 4 to 7 the flags when on; -1 none.
    static int IndiceImmagine(const TCustomerModel& a_c, int a_colonna);
    // "Eliminare la scheda cliente selezionata (%s) ?" with the last name.
    static QString DomandaElimina(const TCustomerModel& a_c);
    static QString TestoEliminazioneRifiutata(const TCustomerModel& a_c);
    static QString TestoEliminazioneErrore(const TCustomerModel& a_c, const QString& a_motivo);

    // The search text (case ignored) found in the first or last name, the e-mail or a phone;
    // an empty text finds every customer.
    static bool Corrisponde(const TCustomerModel& a_c, const QString& a_testo);
    // The customers to show, in the order of the key, found by the search text.
    static QList<TCustomerModel*> Righe(TCustomerModelList* a_list, const QString& a_testo, SortBy a_orderBy, bool a_asc);

    static QString CSVText(const QList<const TCustomerModel*>& a_rows);
    // The rows written, or -1 with the reason.
    [[nodiscard]] static int SaveCSVFile(const QString& a_path, const QList<const TCustomerModel*>& a_rows,
                                         QString& a_message);
};
