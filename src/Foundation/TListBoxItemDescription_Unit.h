#pragma once
// The plain description of one list-box row: texts, accessory, picture or colour swatch and
// tag. Menus and screens build these; the UI kit's TQBX_ListBox_Helper turns them into rows.

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

// The row's accessory on the right.
enum class TListBoxItemAccessory { aNone, aMore, aDetail, aCheckmark };

class TListBoxItemDescription {
public:
    TListBoxItemDescription() = default;
    TListBoxItemDescription(const TListBoxItemDescription&) = delete;
    TListBoxItemDescription& operator=(const TListBoxItemDescription&) = delete;

    QString Text;
    uint32_t TextColor = 0;  // ARGB; 0 keeps the style's colour
    QString DetailText;
    TListBoxItemAccessory SimboloADestra = TListBoxItemAccessory::aNone;
    std::unique_ptr<QImage> Immagine;  // may be empty
    QString Immagine_PercorsoENome;    // an image file (path macros allowed)
    uint32_t Color = 0;                // ARGB; 0 = no swatch
    int32_t TagValue = 0;
};
