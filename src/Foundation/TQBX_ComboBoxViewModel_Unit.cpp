/*
 * Holds the choices of a drop-down and works out how each is to be shown. The Add methods build an
 * item, pass it through AddItem, which takes ownership, and answer its view-model id rather than
 * its position. The Find methods lead from an id or tag back to the item. The display modes and
 * the minimum height are read only when PianoDellaRiga runs, so they may be set before or after
 * the items are added.
 */
#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"

#include <QFileInfo>
#include <atomic>

namespace {
// Atomic, so items made on several threads still get different numbers. Items and lists count
// separately, so an item and a list can carry the same number.
std::atomic<int32_t> g_itemViewModelId{0};
std::atomic<int32_t> g_viewModelId{0};

std::unique_ptr<TQBX_ComboBoxItemViewModel> NuovoItem(TQBX_ComboBoxItem_Tipo_Enum a_tipo, const QString& a_text) {
    auto item = std::make_unique<TQBX_ComboBoxItemViewModel>(a_tipo);
    item->SetText(a_text);
    return item;
}
}  // namespace

TQBX_ComboBoxItemViewModel::TQBX_ComboBoxItemViewModel(TQBX_ComboBoxItem_Tipo_Enum a_itemType)
    : FViewModelId(++g_itemViewModelId), FItemType(a_itemType) {}

TQBX_ComboBoxViewModel::TQBX_ComboBoxViewModel() : FViewModelId(++g_viewModelId) {}

TQBX_ComboBoxViewModel::~TQBX_ComboBoxViewModel() = default;

QList<TQBX_ComboBoxItemViewModel*> TQBX_ComboBoxViewModel::Items() const {
    QList<TQBX_ComboBoxItemViewModel*> out;
    out.reserve(qsizetype(FItems.size()));
    // These pointers stay valid when more items are added, because a growing vector moves only the
    // unique_ptrs; Clear and the destructor leave them dangling.
    for (const auto& item : FItems) out.append(item.get());
    return out;
}

// The modes and the minimum height stay, and the id counter is not reset.
void TQBX_ComboBoxViewModel::Clear() { FItems.clear(); }

TQBX_ComboBoxItemViewModel* TQBX_ComboBoxViewModel::AddItem(std::unique_ptr<TQBX_ComboBoxItemViewModel> a_item) {
    if (!a_item) return nullptr;
    FItems.push_back(std::move(a_item));
    return FItems.back().get();
}

int32_t TQBX_ComboBoxViewModel::Add(const QString& a_text, int64_t a_tag) {
    return Add(a_text, QString(), QString(), a_tag);
}

int32_t TQBX_ComboBoxViewModel::Add(const QString& a_text, const QString& a_detail, const QString& a_imgPathAndName,
                                    int64_t a_tag) {
    auto item = NuovoItem(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item, a_text);
    item->SetDetailText(a_detail);
    item->SetTag(a_tag);
    // isFile also turns away folders. When the load fails the item keeps its null image, so
    // BitmapExists is false and cb_img_SeNecessario shows no picture.
    if (!a_imgPathAndName.trimmed().isEmpty() && QFileInfo(a_imgPathAndName).isFile()) {
        QImage image;
        if (image.load(a_imgPathAndName)) item->Bitmap() = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return AddItem(std::move(item))->ViewModelId();
}

int32_t TQBX_ComboBoxViewModel::AddHeader(const QString& a_text) {
    return AddItem(NuovoItem(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Header_NonSelezionabile, a_text))->ViewModelId();
}

int32_t TQBX_ComboBoxViewModel::AddFooter(const QString& a_text) {
    return AddItem(NuovoItem(TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Footer_NonSelezionabile, a_text))->ViewModelId();
}

TQBX_ComboBoxItemViewModel* TQBX_ComboBoxViewModel::FindViewModelId(int32_t a_viewModelId) const {
    for (const auto& item : FItems)
        if (item->ViewModelId() == a_viewModelId) return item.get();
    return nullptr;
}

// Answers the first match in insertion order, headers and footers included; their tag is 0 unless
// it is set. The item's tag is not cut to 32 bits: one tagged 4294967297 is not found by 1.
TQBX_ComboBoxItemViewModel* TQBX_ComboBoxViewModel::FindTag(int32_t a_tag) const {
    for (const auto& item : FItems)
        if (item->Tag() == int64_t(a_tag)) return item.get();
    return nullptr;
}

TQBX_ComboBoxItemViewModel* TQBX_ComboBoxViewModel::FindTagString(const QString& a_tag) const {
    for (const auto& item : FItems)
        if (item->TagString() == a_tag) return item.get();
    return nullptr;
}

// The display modes are not consulted: an item with a detail asks for the custom list even under
// cb_detail_Mai.
bool TQBX_ComboBoxViewModel::UsaListaPersonalizzata() const {
    for (const auto& item : FItems)
        if (item->ItemType() == TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item &&
            (item->DetailTextExists() || item->BitmapExists()))
            return true;
    return false;
}

TQBX_ComboBoxRigaPiano TQBX_ComboBoxViewModel::PianoDellaRiga(const TQBX_ComboBoxItemViewModel& a_item,
                                                              bool a_usaViewModelId) const {
    TQBX_ComboBoxRigaPiano p;
    // With the view-model id the row leads back to its item through FindViewModelId even when
    // several items share a tag.
    p.Tag = a_usaViewModelId ? int64_t(a_item.ViewModelId()) : a_item.Tag();
    // Headers and footers leave here with no style and Height -1, whatever the modes and the
    // minimum height say.
    if (a_item.ItemType() != TQBX_ComboBoxItem_Tipo_Enum::cbi_type_Item) {
        p.Selezionabile = false;
        p.TestoCentrato = true;
        return p;
    }
    switch (FMostraImmagineModo) {
        case TQBX_ComboBox_MostraImmagine_Enum::cb_img_Mai:
            p.MostraImmagine = false;
            break;
        case TQBX_ComboBox_MostraImmagine_Enum::cb_img_Sempre:
            p.MostraImmagine = true;
            break;
        case TQBX_ComboBox_MostraImmagine_Enum::cb_img_SeNecessario:
            p.MostraImmagine = a_item.BitmapExists();
            break;
    }
    switch (FDetailTextMode) {
        case TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai:
            p.MostraDettaglio = false;
            break;
        case TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Sempre:
            p.MostraDettaglio = true;
            break;
        case TQBX_ComboBox_MostraDetailText_Enum::cb_detail_SeNecessario:
            p.MostraDettaglio = a_item.DetailTextExists();
            break;
    }
    int32_t height = 22;
    // The detail style wins over the picture styles; MostraImmagine still tells whether a picture
    // is wanted.
    if (p.MostraDettaglio) {
        p.StyleName = kStyle_BottomDetail;
        height = 44;
    } else {
        p.StyleName = p.MostraImmagine ? kStyle_NoDetail : kStyle_Plain;
    }
    // The minimum can only raise the height: with 30, a row without detail goes from 22 to 30 and
    // one with detail stays at 44. An item that may not change its height keeps -1.
    if (a_item.PuoiModificareAltezza()) {
        if (FItemMinHeight > 0 && int64_t(FItemMinHeight) > height) height = int32_t(FItemMinHeight);
        p.Height = height;
    }
    return p;
}
