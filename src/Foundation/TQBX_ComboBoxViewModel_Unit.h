#pragma once
// The view models of drop-down choices: one item per choice with its text, detail, picture and
// the caller's key (tag), and the rules by which a combo box is filled from them (drop-down
// kind, row style and row height). The combo box itself is filled by the UI kit
// (TQBX_ComboBoxViewModel_Widgets), the controller of its events lives there too.

#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class TQBX_ComboBoxItem_Tipo_Enum {
    cbi_type_Header_NonSelezionabile,
    cbi_type_Footer_NonSelezionabile,
    cbi_type_Item
};
enum class TQBX_ComboBox_MostraImmagine_Enum { cb_img_Mai, cb_img_Sempre, cb_img_SeNecessario };
enum class TQBX_ComboBox_MostraDetailText_Enum { cb_detail_Mai, cb_detail_Sempre, cb_detail_SeNecessario };

class TQBX_ComboBoxItemViewModel {
public:
    // Takes the next number of a counter shared by all items of the run (1, 2, 3 ...).
    explicit TQBX_ComboBoxItemViewModel(TQBX_ComboBoxItem_Tipo_Enum a_itemType);
    TQBX_ComboBoxItemViewModel(const TQBX_ComboBoxItemViewModel&) = delete;
    TQBX_ComboBoxItemViewModel& operator=(const TQBX_ComboBoxItemViewModel&) = delete;

    int32_t ViewModelId() const { return FViewModelId; }
    TQBX_ComboBoxItem_Tipo_Enum ItemType() const { return FItemType; }
    void SetItemType(TQBX_ComboBoxItem_Tipo_Enum a_value) { FItemType = a_value; }
    bool PuoiModificareAltezza() const { return FPuoiModificareAltezza; }
    void SetPuoiModificareAltezza(bool a_value) { FPuoiModificareAltezza = a_value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& a_value) { FText = a_value; }
    const QString& DetailText() const { return FDetailText; }
    void SetDetailText(const QString& a_value) { FDetailText = a_value; }
    bool DetailTextExists() const { return !FDetailText.isEmpty(); }
    // The item's own picture (empty until one is set).
    QImage& Bitmap() { return FBitmap; }
    const QImage& Bitmap() const { return FBitmap; }
    bool BitmapExists() const { return !FBitmap.isNull() && !FBitmap.size().isEmpty(); }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool a_value) { FIsSelected = a_value; }
    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool a_value) { FIsChecked = a_value; }
    int64_t Tag() const { return FTag; }
    void SetTag(int64_t a_value) { FTag = a_value; }
    const QString& TagString() const { return FTagString; }
    void SetTagString(const QString& a_value) { FTagString = a_value; }

private:
    int32_t FViewModelId;
    TQBX_ComboBoxItem_Tipo_Enum FItemType;
    bool FPuoiModificareAltezza = true;
    QString FText;
    QString FDetailText;
    QImage FBitmap;
    bool FIsSelected = false;
    bool FIsChecked = false;
    int64_t FTag = 0;
    QString FTagString;
};

// How one item becomes a row of the combo box.
struct TQBX_ComboBoxRigaPiano {
    bool Selezionabile = true;   // headers and footers are not
    bool TestoCentrato = false;  // headers and footers centre their text
    int64_t Tag = 0;             // view-model id or the item's tag
    bool MostraImmagine = false;
    bool MostraDettaglio = false;
    QString StyleName;    // empty for headers and footers
    int32_t Height = -1;  // -1: the combo box's own height is left alone
};

class TQBX_ComboBoxViewModel {
public:
    static constexpr int32_t kComboBoxHeight = 24;
    static constexpr int32_t kDropDownCount = 12;
    static inline const QString kStyle_BottomDetail = QStringLiteral("listboxitembottomdetail");
    static inline const QString kStyle_NoDetail = QStringLiteral("listboxitemnodetail");
    static inline const QString kStyle_Plain = QStringLiteral("listboxitemstyle");

    // Takes the next number of a second run-wide counter.
    TQBX_ComboBoxViewModel();
    ~TQBX_ComboBoxViewModel();
    TQBX_ComboBoxViewModel(const TQBX_ComboBoxViewModel&) = delete;
    TQBX_ComboBoxViewModel& operator=(const TQBX_ComboBoxViewModel&) = delete;

    int32_t ViewModelId() const { return FViewModelId; }
    // The items in insertion order (owned by the view model).
    QList<TQBX_ComboBoxItemViewModel*> Items() const;
    int Count() const { return int(FItems.size()); }

    TQBX_ComboBox_MostraImmagine_Enum MostraImmagineModo() const { return FMostraImmagineModo; }
    void SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum a_value) { FMostraImmagineModo = a_value; }
    TQBX_ComboBox_MostraDetailText_Enum DetailTextMode() const { return FDetailTextMode; }
    void SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum a_value) { FDetailTextMode = a_value; }
    uint32_t ItemMinHeight() const { return FItemMinHeight; }
    void SetItemMinHeight(uint32_t a_value) { FItemMinHeight = a_value; }

    void Clear();
    // Appends the item and owns it from then on; null is ignored. Answers the item.
    TQBX_ComboBoxItemViewModel* AddItem(std::unique_ptr<TQBX_ComboBoxItemViewModel> a_item);
    int32_t Add(const QString& a_text, int64_t a_tag);
    // An item with text, detail and tag; its picture is read from the file when the name is not
    // blank and the file exists (a picture that cannot be read is simply left out).
    int32_t Add(const QString& a_text, const QString& a_detail, const QString& a_imgPathAndName, int64_t a_tag);
    int32_t AddHeader(const QString& a_text);
    int32_t AddFooter(const QString& a_text);

    TQBX_ComboBoxItemViewModel* FindViewModelId(int32_t a_viewModelId) const;
    // The 32-bit key compared with the item's 64-bit tag.
    TQBX_ComboBoxItemViewModel* FindTag(int32_t a_tag) const;
    // Exact, case-sensitive.
    TQBX_ComboBoxItemViewModel* FindTagString(const QString& a_tag) const;

    // The custom drop-down list is needed when some selectable item has a detail or a picture;
    // otherwise the platform's own list is used.
    bool UsaListaPersonalizzata() const;
    // Style, height and tag of the item's row.
    TQBX_ComboBoxRigaPiano PianoDellaRiga(const TQBX_ComboBoxItemViewModel& a_item, bool a_usaViewModelId) const;

private:
    int32_t FViewModelId;
    std::vector<std::unique_ptr<TQBX_ComboBoxItemViewModel>> FItems;
    TQBX_ComboBox_MostraImmagine_Enum FMostraImmagineModo = TQBX_ComboBox_MostraImmagine_Enum::cb_img_SeNecessario;
    TQBX_ComboBox_MostraDetailText_Enum FDetailTextMode = TQBX_ComboBox_MostraDetailText_Enum::cb_detail_SeNecessario;
    uint32_t FItemMinHeight = 0;
};
