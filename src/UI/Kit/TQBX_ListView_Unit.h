#pragma once
// The kit's list view: a QListView over its own item model, with items that carry what the
// screens of the system put on a list row: an integer tag (a row view model's id, headers -1),
// text, detail, a picture, an accessory, check marks in edit mode, a height of their own or the
// list's default, and extra named texts. Headers and footers are not selectable.
//
// Coordinates: MouseDown/MouseUp report points in the list view's own coordinates; the search box,
// when visible, is a band of SearchBoxHeight at the top and the rows start below it.
// A release on the empty area under the last row is reported as a click on the last row (the
// behaviour the list screens' tap helper expects and filters, ListView_IsClickInsideItem).

#include <QAbstractListModel>
#include <QImage>
#include <QListView>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QLineEdit;
class TQBX_ListView;
class TQBX_ListViewModel;

enum class TQBX_ListItemPurpose { None, Header, Footer };
enum class TQBX_ListItemAccessory { None, More, Detail, Checkmark };

// A text drawn on an item (its main text, its detail, or an extra named one).
struct TQBX_ListItemText {
    QString Name;
    QString Text;
    bool Visible = true;
    bool Bold = false;
    uint32_t Color = 0;  // ARGB; 0 = the list's own colour
    Qt::Alignment Align = Qt::AlignLeading | Qt::AlignVCenter;
    qreal OffsetX = 0;  // added to the place the text gets
    qreal OffsetY = 0;
    qreal Width = 0;     // 0: as wide as there is room
    qreal FontSize = 0;  // 0: the list's font
    QString FontFamily;  // empty: the list's font
    // A text button of the row: a box of TintColor behind the text, Height high (0: the row's
    // height), centred vertically; TagString tells buttons apart.
    bool IsButton = false;
    QString TagString;
    qreal Height = 0;
    uint32_t TintColor = 0;
    uint32_t PressedColor = 0;
    uint32_t ShadowColor = 0;
    QPointF ShadowOffset;
    bool WordWrap = false;
    bool Trimming = true;
    // Where the list last drew the text, in its viewport's coordinates (empty until drawn), and
    // the width the whole text needed there (wider than the rect: elided or cut).
    mutable QRectF DrawnRect;
    mutable qreal DrawnTextWidth = 0;
};

class TQBX_ListViewItem {
public:
    int Index() const;
    TQBX_ListView* ListView() const { return FOwner; }

    int64_t Tag() const { return FTag; }
    void SetTag(int64_t a_value);
    QString Text() const { return FText.Text; }
    void SetText(const QString& a_value);
    QString Detail() const { return FDetail.Text; }
    void SetDetail(const QString& a_value);
    TQBX_ListItemPurpose Purpose() const { return FPurpose; }
    void SetPurpose(TQBX_ListItemPurpose a_value);
    bool IsHeaderOrFooter() const { return FPurpose != TQBX_ListItemPurpose::None; }
    // The item's own height; 0 takes the list's default for its kind.
    int Height() const { return FHeight; }
    void SetHeight(int a_value);
    // The height the item is shown with.
    int EffectiveHeight() const;
    bool Checked() const { return FChecked; }
    void SetChecked(bool a_value);
    TQBX_ListItemAccessory Accessory() const { return FAccessory; }
    void SetAccessory(TQBX_ListItemAccessory a_value);
    bool AccessoryVisible() const { return FAccessoryVisible; }
    void SetAccessoryVisible(bool a_value);

    // The item's picture and the size it is drawn at (0 by 0: the list's ImageSize).
    const QImage& Bitmap() const { return FBitmap; }
    QImage& BitmapForEdit() { return FBitmap; }  // call Invalidate() after drawing into it
    void SetBitmap(const QImage& a_value);
    QSizeF ImageSize() const { return FImageSize; }
    void SetImageSize(const QSizeF& a_value);

    // The text drawables; change them, then Invalidate().
    TQBX_ListItemText& TextObject() { return FText; }
    TQBX_ListItemText& DetailObject() { return FDetail; }
    // An extra text by name, or null; AddTextDrawable makes one (or answers the existing one).
    TQBX_ListItemText* FindDrawable(const QString& a_name);
    TQBX_ListItemText* AddTextDrawable(const QString& a_name);
    // The visible extra text drawn under the point (the list view's viewport coordinates), or null.
    TQBX_ListItemText* FindDrawableAt(const QPointF& a_viewportPos);
    const std::vector<std::unique_ptr<TQBX_ListItemText>>& ExtraTexts() const { return FExtraTexts; }

    // Changes between BeginUpdate and EndUpdate are shown once, at the end.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();
    // Shows the item again after its drawables were changed directly.
    void Invalidate();

private:
    friend class TQBX_ListViewModel;
    explicit TQBX_ListViewItem(TQBX_ListView* a_owner) : FOwner(a_owner) {}

    TQBX_ListView* FOwner;
    int64_t FTag = 0;
    TQBX_ListItemText FText;
    TQBX_ListItemText FDetail;
    TQBX_ListItemPurpose FPurpose = TQBX_ListItemPurpose::None;
    int FHeight = 0;
    bool FChecked = false;
    TQBX_ListItemAccessory FAccessory = TQBX_ListItemAccessory::None;
    bool FAccessoryVisible = true;
    QImage FBitmap;
    QSizeF FImageSize;
    std::vector<std::unique_ptr<TQBX_ListItemText>> FExtraTexts;
    int FUpdateDepth = 0;
    bool FPending = false;
};

// The item model behind the list view (one row per item).
class TQBX_ListViewModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { TagRole = Qt::UserRole + 1, DetailRole, PurposeRole, ItemRole };

    explicit TQBX_ListViewModel(TQBX_ListView* a_owner);
    ~TQBX_ListViewModel() override;

    int rowCount(const QModelIndex& a_parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& a_index, int a_role) const override;
    bool setData(const QModelIndex& a_index, const QVariant& a_value, int a_role) override;
    Qt::ItemFlags flags(const QModelIndex& a_index) const override;

    int Count() const { return int(FItems.size()); }
    TQBX_ListViewItem* Item(int a_index) const;
    int IndexOf(const TQBX_ListViewItem* a_item) const;
    TQBX_ListViewItem* Add();
    TQBX_ListViewItem* Insert(int a_index);
    bool Delete(int a_index);
    void Clear();
    void ItemChanged(const TQBX_ListViewItem* a_item);
    void AllChanged();

private:
    TQBX_ListView* FOwner;
    std::vector<std::unique_ptr<TQBX_ListViewItem>> FItems;
};

class TQBX_ListView : public QListView {
    Q_OBJECT
public:
    explicit TQBX_ListView(QWidget* a_parent = nullptr);
    ~TQBX_ListView() override;

    TQBX_ListViewModel* Items() const { return FModel; }
    int Count() const;
    TQBX_ListViewItem* Item(int a_index) const;

    // The list's defaults for items without a height of their own.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int a_value);
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int a_value);
    int EditModeItemHeight() const { return FEditModeItemHeight; }
    void SetEditModeItemHeight(int a_value);
    // The picture size of rows in normal and in edit mode (the two appearances).
    QSizeF ImageSize() const { return FImageSize; }
    void SetImageSize(const QSizeF& a_value);
    QSizeF EditModeImageSize() const { return FEditModeImageSize; }
    void SetEditModeImageSize(const QSizeF& a_value);
    // Space above and below every item, and around all of them.
    qreal ItemSpacesTop() const { return FItemSpacesTop; }
    qreal ItemSpacesBottom() const { return FItemSpacesBottom; }
    void SetItemSpaces(qreal a_top, qreal a_bottom);
    QMarginsF ListPadding() const { return FPadding; }
    void SetListPadding(const QMarginsF& a_value);

    // Edit mode shows a check box on every row; a tap checks or unchecks it.
    bool EditMode() const { return FEditMode; }
    void SetEditMode(bool a_value);
    QList<int> CheckedIndexes() const;

    static constexpr int kSearchBoxHeight = 30;
    bool SearchVisible() const { return FSearchVisible; }
    void SetSearchVisible(bool a_value);
    QLineEdit* SearchBox() const { return FSearch; }

    // The selected item's index, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int a_index);
    TQBX_ListViewItem* Selected() const;
    // The vertical scroll offset of the content.
    qreal ScrollViewPos() const;
    void ScrollTo(int a_index);

    // A tap on the row as the keyboard gives it (Enter or Space on the highlighted row): the
    // list tells its listeners what a press and release on the row itself tell, away from any
    // button drawn on it. False for a row that is not on show.
    bool PremiRiga(int a_index);

    // Repaints suspended until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateDepth > 0; }

Q_SIGNALS:
    void MouseDown(QPointF a_pos);
    void MouseUp(QPointF a_pos);
    void ItemClick(TQBX_ListViewItem* a_item);

protected:
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;
    void keyPressEvent(QKeyEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    friend class TQBX_ListViewItem;
    void ApplicaRicerca();
    void AggiornaMargini();
    // After a release on row a_hit: the check mark of edit mode and the item click.
    void DopoIlRilascio(const QModelIndex& a_hit);

    TQBX_ListViewModel* FModel;
    QLineEdit* FSearch;
    int FItemHeight = 44;
    int FHeaderHeight = 24;
    int FEditModeItemHeight = 44;
    QSizeF FImageSize{32, 32};
    QSizeF FEditModeImageSize{32, 32};
    qreal FItemSpacesTop = 0;
    qreal FItemSpacesBottom = 0;
    QMarginsF FPadding;
    bool FEditMode = false;
    bool FSearchVisible = false;
    int FUpdateDepth = 0;
};
