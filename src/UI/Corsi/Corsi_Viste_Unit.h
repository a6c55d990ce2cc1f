#pragma once
// What the courses screens share: their top and bottom bars, their grouped lists (bold group
// headers, rows keyed by course or session), the slide between pages and the message box.

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

#include "App/Corsi/Corsi_Edit_Logic_Unit.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

struct TCorsi_Viste {
    TCorsi_Viste() = delete;

    // The blue top bar: a_titolo in the middle, the buttons (either may be null) at the sides.
    static QWidget* BarraSuperiore(QWidget* a_parent, QLabel*& a_titolo, const QString& a_testo, QPushButton* a_sinistra,
                                   QPushButton* a_destra);
    // A flat button of the top bar.
    static QPushButton* PulsanteBarra(const QString& a_testo, QWidget* a_parent);
    // A button of a bottom bar.
    static QPushButton* PulsanteInferiore(const QString& a_testo, QWidget* a_parent);
    // The light bottom bar.
    static QWidget* BarraInferiore(QWidget* a_parent, const QString& a_nome);
    // A list without headers whose group rows are shown bold.
    static QTreeWidget* NuovoElenco(QWidget* a_parent, int a_colonne);

    // The rows into a_lv (emptied first): headers, then rows under them. Each row gets a tag (the
    // map's count plus 1) kept in a_tagKey with its key; the row whose key is a_select gives its
    // index in the list (counting headers) in a_selectIndex, -1 for none.
    static void Riempi(QTreeWidget* a_lv, const QList<TCorsi_RigaElenco>& a_rows, QHash<int, QString>& a_tagKey,
                       const QString& a_select, int& a_selectIndex, const QImage& a_image = {},
                       const std::function<QWidget*(const QString&)>& a_rowWidget = {});
    static void Svuota(QTreeWidget* a_lv, QHash<int, QString>& a_tagKey);
    // The row at that index (counting headers); null when none.
    static QTreeWidgetItem* RigaAdIndice(QTreeWidget* a_lv, int a_index);
    // Every course or session row, in list order.
    static QList<QTreeWidgetItem*> Righe(const QTreeWidget* a_lv);
    static int Tag(const QTreeWidgetItem* a_item);

    // Shows the page at once and slides it in from the right (from the left going back).
    static void Scorri(QStackedWidget* a_pages, QWidget* a_page, bool a_back);
    // The message box of the installed dialog service.
    static void Messaggio(const QString& a_text);
    // Runs a_fn; an exception is recorded under a_origine and its message shown.
    static void Esegui(const QString& a_origine, const std::function<void()>& a_fn);
    // An editor's "Annulla" (a_salva false) or "Save": 100 ms later, once however often pressed
    // meanwhile (a_inCorso, a member of a_editor), with the focus taken from its fields.
    // a_salvataggio answers "" or the refusal, which is shown and keeps the editor open; then
    // a_chiuso runs.
    static void ChiusuraDifferita(const QString& a_origine, QWidget* a_editor, bool& a_inCorso, bool a_salva,
                                  const std::function<QString()>& a_salvataggio, const std::function<void()>& a_chiuso);
};
