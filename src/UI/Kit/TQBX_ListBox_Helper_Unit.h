#pragma once
// List-box rows built from a TListBoxItemDescription: text, detail, accessory, picture or colour
// swatch and tag. TQBX_ListBox is the list box that draws such rows.

#include <QListWidget>
#include <cstdint>

#include "Foundation/TListBoxItemDescription_Unit.h"

class TQBX_ListBox : public QListWidget {
    Q_OBJECT
public:
    enum Roles { TagRole = Qt::UserRole + 1, DetailRole, AccessoryRole, StyleNameRole, TextColorRole };
    explicit TQBX_ListBox(QWidget* a_parent = nullptr);
};

struct TQBX_ListBox_Helper {
    TQBX_ListBox_Helper() = delete;

    static constexpr int kAltezzaConDettaglio = 64;
    static constexpr int kAltezzaSenzaDettaglio = 44;
    static constexpr int kLatoImmagine = 32;

    // A new row filled from the description and added; null when filling failed (the row is
    // freed). Raises Exception "Parametro: lb!" without a list box.
    static QListWidgetItem* AddListBoxItem(QListWidget* a_lb, const TListBoxItemDescription& a_description,
                                           qreal a_viewportWidth = 0);
    // Raises Exception "Parametro: lbi!" without a row. a_viewportWidth is not used.
    static void UpdateListBoxItem(QListWidgetItem* a_lbi, const TListBoxItemDescription& a_description,
                                  qreal a_viewportWidth = 0);
    // The first row whose tag equals the value, or null.
    static QListWidgetItem* TrovaTag(QListWidget* a_lb, int32_t a_tag);
    // The sum of the rows' heights plus 10.
    static int32_t CalcolaAltezza(QListWidget* a_lb);
    static int32_t Tag(const QListWidgetItem* a_lbi);
};
