#pragma once
// One row of the maintenance lists behind the settings view: a section title or an item with its
// detail and the tag that says what a tap does. The lists are built off the main thread and
// handed to the screens whole.

#include <QList>
#include <QString>

struct TCacheLocale_Riga {
    bool Intestazione = false;
    QString Testo;
    QString Dettaglio;
    QString Tag;
    int AltezzaExtra = 0;   // added to the list's standard row height
    bool InAttesa = false;  // the detail is the waiting text of a read still under way

    static TCacheLocale_Riga Header(const QString& a_testo) {
        TCacheLocale_Riga r;
        r.Intestazione = true;
        r.Testo = a_testo;
        return r;
    }
    static TCacheLocale_Riga Item(const QString& a_testo, const QString& a_dettaglio, const QString& a_tag = QString()) {
        TCacheLocale_Riga r;
        r.Testo = a_testo;
        r.Dettaglio = a_dettaglio;
        r.Tag = a_tag;
        return r;
    }
    bool operator==(const TCacheLocale_Riga&) const = default;
};

using TCacheLocale_Righe = QList<TCacheLocale_Riga>;
