/*
 * Changes the look of single list items and of the header background, and offers a few searches
 * and sums over a list view's items. The item functions write to the item's text object, bitmap or
 * drawables and then have it repainted. The ListViewHeader functions that take an item ignore
 * anything but headers, so callers can pass items unchecked. Header backgrounds come from a cache
 * shared by all list views, with one picture per colour.
 */
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <cmath>

#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Made on first use, kept for the run (main thread only).
QHash<uint32_t, QImage>& HeaderCache() {
    static QHash<uint32_t, QImage> cache;
    return cache;
}

bool IsHeader(const TQBX_ListViewItem* a_item) { return a_item && a_item->Purpose() == TQBX_ListItemPurpose::Header; }

// The fixed name is how LV_TextRight finds the text it added on an earlier call.
const QString kTextRightName = u"lv_tr_name"_s;
}  // namespace

// Builds the flat picture on the first request for a colour and reuses it later. QImage shares its
// pixels between copies, so returning by value is cheap and a caller who paints on the result does
// not alter the cache.
QImage TListView_UpdateObjects_Helper::HeaderImage(uint32_t a_colore) {
    QHash<uint32_t, QImage>& cache = HeaderCache();
    auto it = cache.find(a_colore);
    if (it == cache.end()) {
        QImage img(100, 30, QImage::Format_ARGB32_Premultiplied);
        img.fill(TKitStyle::Colore(a_colore));
        it = cache.insert(a_colore, img);
    }
    return it.value();
}

void TListView_UpdateObjects_Helper::ListViewHeader_RimuoviBordi(TQBX_ListView* a_lv, uint32_t a_colore) {
    if (!a_lv) return;
    // The picture travels as a dynamic property of the list view, so a repaint is asked for
    // explicitly.
    a_lv->setProperty(TListView_StyleProps::Header, HeaderImage(a_colore));
    a_lv->viewport()->update();
}

void TListView_UpdateObjects_Helper::ListViewHeader_RemoveTextShadow(TQBX_ListViewItem* a_item) {
    if (!IsHeader(a_item)) return;
    a_item->Invalidate();
}

void TListView_UpdateObjects_Helper::ListViewHeader_SetTextColor(TQBX_ListViewItem* a_item, uint32_t a_colore) {
    if (!IsHeader(a_item)) return;
    a_item->TextObject().Color = a_colore;
    a_item->Invalidate();
}

void TListView_UpdateObjects_Helper::ListViewHeader_SetTextHAlign(TQBX_ListViewItem* a_item,
                                                                  Qt::Alignment a_allineamento) {
    if (!IsHeader(a_item)) return;
    TQBX_ListItemText& t = a_item->TextObject();
    // Takes the horizontal part from the argument and keeps the vertical part of the item:
    // AlignHCenter | AlignTop applied to AlignLeft | AlignBottom gives AlignHCenter | AlignBottom.
    t.Align = (a_allineamento & Qt::AlignHorizontal_Mask) | (t.Align & Qt::AlignVertical_Mask);
    a_item->Invalidate();
}

void TListView_UpdateObjects_Helper::ListViewHeader_SetBold(TQBX_ListViewItem* a_item, bool a_bold) {
    if (!IsHeader(a_item)) return;
    a_item->TextObject().Bold = a_bold;
    a_item->Invalidate();
}

void TListView_UpdateObjects_Helper::ListView_Accessory_SetVisible(TQBX_ListViewItem* a_item, bool a_visible) {
    if (!a_item || a_item->Purpose() != TQBX_ListItemPurpose::None) return;
    a_item->SetAccessoryVisible(a_visible);
}

void TListView_UpdateObjects_Helper::ListView_Text_SetBold(TQBX_ListViewItem* a_item, bool a_bold) {
    if (!a_item) return;
    a_item->TextObject().Bold = a_bold;
    a_item->Invalidate();
}

// Paints into the item's own bitmap, replacing what it held. The size follows the image size of
// the list view's current mode, so the shape is an ellipse when width and height differ.
void TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(TQBX_ListView* a_lv, TQBX_ListViewItem* a_item,
                                                         uint32_t a_coloreCerchio, uint32_t a_coloreTesto,
                                                         float a_fontSize, const QString& a_testo) {
    if (!a_lv || !a_item) return;
    const QSizeF appearance = a_lv->EditMode() ? a_lv->EditModeImageSize() : a_lv->ImageSize();
    int w = 32, h = 32;
    if (!appearance.isEmpty()) {
        w = int(std::lround(appearance.width()));
        h = int(std::lround(appearance.height()));
        // Each side is checked by itself: 48 x 16 becomes 48 x 32. An empty size keeps 32 x 32.
        if (w < 20) w = 32;
        if (h < 20) h = 32;
    }
    QImage& bmp = a_item->BitmapForEdit();
    if (bmp.size() != QSize(w, h)) bmp = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    bmp.fill(Qt::transparent);
    {
        // The inner block ends the painter before the item is asked to repaint with the bitmap.
        QPainter p(&bmp);
        if (!p.isActive()) return;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(TKitStyle::Colore(a_coloreCerchio));
        const QRectF r(0, 0, w, h);
        p.drawEllipse(r);
        if (!a_testo.isEmpty()) {
            QFont f;
            // QFont rejects pixel sizes of 0 or less, so a font size of 0.3, which rounds to 0, is
            // raised to 1.
            f.setPixelSize(std::max(1, int(std::lround(a_fontSize))));
            f.setBold(false);
            p.setFont(f);
            p.setPen(TKitStyle::Colore(a_coloreTesto));
            p.drawText(r, int(Qt::AlignCenter | Qt::TextSingleLine), a_testo);
        }
    }
    a_item->Invalidate();
}

// Layout, font and colour are set just when the text is first created, with bold and size copied
// from the main text at that moment. Later calls change text and visibility, so adjustments a
// caller makes through the returned pointer last. An empty text hides the drawable instead of
// removing it.
TQBX_ListItemText* TListView_UpdateObjects_Helper::LV_TextRight(TQBX_ListView* a_lv, TQBX_ListViewItem* a_item,
                                                                const QString& a_testo) {
    if (!a_lv || !a_item) return nullptr;
    TQBX_ListItemText* t = a_item->FindDrawable(kTextRightName);
    if (!t) {
        t = a_item->AddTextDrawable(kTextRightName);
        t->Visible = true;
        t->Align = Qt::AlignTrailing | Qt::AlignVCenter;
        t->Width = 80;
        // The kit's list lays extra texts out left of the accessory already: no offset needed.
        t->OffsetX = 0;
        t->Bold = a_item->TextObject().Bold;
        t->FontSize = a_item->TextObject().FontSize;
        t->Color = TKitStyle::kNero;
    }
    t->Text = a_testo;
    t->Visible = !a_testo.isEmpty();
    a_item->Invalidate();
    return t;
}

// Compares the full 64-bit tag. With duplicate tags the first item in list order is returned, and
// null when none matches.
TQBX_ListViewItem* ListView_FindItemByTag(TQBX_ListView* a_lv, int64_t a_tag) {
    if (!a_lv) return nullptr;
    for (int i = 0; i < a_lv->Count(); ++i)
        if (TQBX_ListViewItem* item = a_lv->Item(i); item && item->Tag() == a_tag) return item;
    return nullptr;
}

// Skips headers and other special items; -1 means that there is no normal item or no list view.
int ListView_FirstNormalItemIndex(TQBX_ListView* a_lv) {
    if (!a_lv) return -1;
    for (int i = 0; i < a_lv->Count(); ++i)
        if (const TQBX_ListViewItem* item = a_lv->Item(i); item && item->Purpose() == TQBX_ListItemPurpose::None)
            return i;
    return -1;
}

// Sums item heights without the list view's spaces or padding. An item without a height of its own
// counts with the default for its kind: with HeaderHeight 28 and ItemHeight 44, a plain header, a
// row of 60 and a plain row give 28 + 60 + 44 = 132.
int ListView_TotalItemsHeight(TQBX_ListView* a_lv) {
    if (!a_lv) return 0;
    int total = 0;
    for (int i = 0; i < a_lv->Count(); ++i) {
        const TQBX_ListViewItem* item = a_lv->Item(i);
        if (!item) continue;
        if (item->Height() > 0)
            total += item->Height();
        else
            total += item->Purpose() == TQBX_ListItemPurpose::None ? a_lv->ItemHeight() : a_lv->HeaderHeight();
    }
    return total;
}
