/*
 * Turns row view models into list items and keeps running totals of what it added. Update is the
 * main path: it resets the counters, clears the list, sends headers to AddHeader and the other
 * rows to Internal_AddItem, then works out a total height and may fix the list view to it.
 * Internal_AddItem fills the item through UpdateRow, which picks the picture and ends in the
 * RigaAggiornata hook, and counts it afterwards. Single rows are found again later by the id in
 * their tag. The picture loader is shared by all helpers and guarded by a mutex.
 */
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"

#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <exception>

#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

namespace {

QMutex g_loaderLock;
TListView_Row_ViewModel_Helper::TImageLibraryLoader ListView_Row_ViewModel_Helper_g_loader;

// Sizes below 1 are raised to 1, because an image without pixels is null and cannot be painted on.
// The fill is needed since a new QImage holds undefined pixels.
QImage Trasparente(int a_w, int a_h) {
    QImage img(std::max(1, a_w), std::max(1, a_h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

QImage ListView_DisegnaCampioneColore(uint32_t a_color, TQBX_ListViewColorShape_Enum a_shape, const QString& a_text,
                                      int a_side) {
    const int side = std::max(1, a_side);
    QImage img = Trasparente(side, side);
    const QColor color = TKitStyle::Colore(a_color);
    // Compares the whole ARGB value, so just opaque pure white gets an outline; a near-white such
    // as 0xFFFEFEFE does not.
    const bool bianco = a_color == 0xFFFFFFFF;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF all(0, 0, side, side);
    if (a_shape == TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(all);
        if (bianco) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(TKitStyle::Colore(0xFFD3D3D3), 1));
            // A pen is centred on its path, so half its width of 1 is taken off each side. With
            // side 44 the path runs from 0.5 to 43.5 and the stroke stays within 0 to 44. The
            // square below does the same with 1 for its pen of 2.
            p.drawEllipse(all.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    } else {
        img.fill(color);
        if (bianco) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(TKitStyle::Colore(0xFF5F9EA0), 2));
            p.drawRect(all.adjusted(1, 1, -1, -1));
        }
    }
    if (!a_text.isEmpty()) {
        QFont font = p.font();
        // The text size is fixed and does not follow a_side, so a small swatch clips a long text.
        font.setPixelSize(32);
        font.setBold(true);
        p.setFont(font);
        p.setPen(TKitStyle::Colore(0xFFFFFFFF));
        const qreal scale = img.devicePixelRatio() > 0 ? img.devicePixelRatio() : 1.0;
        QTextOption opt(Qt::AlignCenter);
        opt.setWrapMode(QTextOption::NoWrap);
        // The rectangle keeps its full size but starts at (-1, -2), which moves the centred text 1
        // pixel left and 2 up: for side 44 its centre is (21, 20) instead of (22, 22).
        p.drawText(QRectF(-1, -2, side / scale, side / scale), a_text, opt);
    }
    return img;
}

// --- TQBXListViewUtils ---

TQBX_ListViewItem* TQBXListViewUtils::Find_ListViewItem_ByTag(TQBX_ListView* a_lv, int32_t a_tagValue) {
    if (!a_lv) return nullptr;
    for (int i = 0; i < a_lv->Count(); ++i)
        if (a_lv->Item(i)->Tag() == int64_t(a_tagValue)) return a_lv->Item(i);
    return nullptr;
}

// a_count is the length of the returned list, after the tag filter, and not the number of checked
// items. It is set to 0 first so that it is also valid when there is no list view.
QList<int32_t> TQBXListViewUtils::CheckedItems_ByTag(TQBX_ListView* a_lv, int32_t& a_count) {
    QList<int32_t> out;
    a_count = 0;
    if (!a_lv) return out;
    a_lv->BeginUpdate();
    for (const int i : a_lv->CheckedIndexes()) {
        const int64_t tag = a_lv->Item(i)->Tag();
        if (tag > 0) out.append(int32_t(tag));
    }
    a_lv->EndUpdate();
    a_count = int32_t(out.size());
    return out;
}

// --- TListView_Row_ViewModel_Helper ---

void TListView_Row_ViewModel_Helper::SetImageLibraryLoader(TImageLibraryLoader a_loader) {
    QMutexLocker lock(&g_loaderLock);
    ListView_Row_ViewModel_Helper_g_loader = std::move(a_loader);
}

TListView_Row_ViewModel_Helper::TListView_Row_ViewModel_Helper(TQBX_ListView* a_lv) : FListView(a_lv) {}

TListView_Row_ViewModel_Helper::~TListView_Row_ViewModel_Helper() {
    // The derived part is already destroyed here, so the call reaches the empty version of this
    // class and no override.
    if (FListView) AssociaDissociaListView(FListView, false);
}

// The list view is attached before the options are set, and it is passed on even when null, so
// overrides have to accept a null list view.
void TListView_Row_ViewModel_Helper::Inizializza() {
    AssociaDissociaListView(FListView, true);
    InizializzaOpzioni();
}

void TListView_Row_ViewModel_Helper::InizializzaOpzioni() {}

void TListView_Row_ViewModel_Helper::AssociaDissociaListView(TQBX_ListView*, bool) {}

void TListView_Row_ViewModel_Helper::RigaAggiornata(TQBX_ListViewItem*, TListView_Row_ViewModel_Base*) {}

TQBX_ListView* TListView_Row_ViewModel_Helper::ListView() const { return FListView; }

// Counters and last-item pointers are not touched here; Update or ListView_ClearItems starts them
// afresh for the new list view.
void TListView_Row_ViewModel_Helper::SetListView(TQBX_ListView* a_lv) {
    FListView = a_lv;
    AssociaDissociaListView(a_lv, true);
}

// With the pointer null the destructor skips its AssociaDissociaListView call, and the methods
// that need a list view return early.
void TListView_Row_ViewModel_Helper::PrimaDiChiamareFree() { FListView = nullptr; }

TQBX_ListViewItem* TListView_Row_ViewModel_Helper::FindRow_ByTag(int32_t a_rowVmId) const {
    return TQBXListViewUtils::Find_ListViewItem_ByTag(FListView, a_rowVmId);
}

void TListView_Row_ViewModel_Helper::SelectRow(TQBX_ListViewItem* a_lvi) {
    if (!a_lvi || !FListView) return;
    FListView->ScrollTo(a_lvi->Index());
    FListView->SetItemIndex(a_lvi->Index());
}

bool TListView_Row_ViewModel_Helper::SelectRow_ByTag(int32_t a_rowVmId) {
    TQBX_ListViewItem* lvi = FindRow_ByTag(a_rowVmId);
    if (!lvi) return false;
    SelectRow(lvi);
    return true;
}

QList<int32_t> TListView_Row_ViewModel_Helper::GetCheckedItemsArray_Tag() const {
    int32_t count = 0;
    return TQBXListViewUtils::CheckedItems_ByTag(FListView, count);
}

bool TListView_Row_ViewModel_Helper::ImpostaEditMode(bool a_editMode) {
    if (!FListView) return false;
    const bool before = FListView->EditMode();
    FListView->SetEditMode(a_editMode);
    return before;
}

void TListView_Row_ViewModel_Helper::DeselezionaRiga() {
    if (FListView) FListView->SetItemIndex(-1);
}

// Runs before the items are cleared, so that LastHeader and LastRow never point to deleted items.
// The computed total height is left alone.
void TListView_Row_ViewModel_Helper::AzzeraContatori() {
    FLastHeader = nullptr;
    FLastRow = nullptr;
    FHeaderCount = FRowCount = FRowCount_InHeader = 0;
    FLastHeaderHeight = FLastRowHeight = 0;
    FHeadersHeight = FRowsHeight = FHeight = 0;
}

// An item's own height counts when above 0, otherwise the list view's default. The row count
// within the header restarts at 0, while the overall sums go on: a header of 30 followed by two
// rows of 44 gives FHeadersHeight 30, FRowsHeight 88, FHeight 118 and FRowCount_InHeader 2.
void TListView_Row_ViewModel_Helper::ContaHeader(TQBX_ListViewItem* a_lvi) {
    ++FHeaderCount;
    FRowCount_InHeader = 0;
    FLastHeader = a_lvi;
    FLastHeaderHeight = a_lvi->Height() > 0 ? a_lvi->Height() : FListView->HeaderHeight();
    FHeadersHeight += FLastHeaderHeight;
    FHeight += FLastHeaderHeight;
}

void TListView_Row_ViewModel_Helper::ContaRiga(TQBX_ListViewItem* a_lvi) {
    ++FRowCount;
    ++FRowCount_InHeader;
    FLastRow = a_lvi;
    FLastRowHeight = a_lvi->Height() > 0 ? a_lvi->Height() : FListView->ItemHeight();
    FRowsHeight += FLastRowHeight;
    FHeight += FLastRowHeight;
}

void TListView_Row_ViewModel_Helper::AddHeader(const QString& a_text) {
    if (!FListView) return;
    TQBX_ListViewItem* lvi = FListView->Items()->Add();
    lvi->BeginUpdate();
    lvi->SetPurpose(TQBX_ListItemPurpose::Header);
    lvi->SetTag(-1);
    lvi->SetText(a_text);
    lvi->EndUpdate();
    ContaHeader(lvi);
}

TQBX_ListViewItem* TListView_Row_ViewModel_Helper::Internal_AddItem(TListView_Row_ViewModel_Base* a_viewModel) {
    if (!a_viewModel || !FListView) return nullptr;
    TQBX_ListViewItem* lvi = FListView->Items()->Add();
    UpdateRow(lvi, a_viewModel);
    // Counted after UpdateRow because that sets the item height which ContaRiga reads.
    ContaRiga(lvi);
    return lvi;
}

// Brings the computed total up to date but does not resize the list view; that happens in Update.
void TListView_Row_ViewModel_Helper::AddItem(TListView_Row_ViewModel_Base* a_viewModel, bool a_seleziona) {
    if (!a_viewModel) return;
    TQBX_ListViewItem* lvi = Internal_AddItem(a_viewModel);
    AggiornaAltezzaTotaleCalcolataDelLV();
    if (a_seleziona && lvi) SelectRow(lvi);
}

// Does nothing when no item carries the id: no row is added and RigaAggiornata is not called.
// Counters stay as they are.
void TListView_Row_ViewModel_Helper::UpdateRow(TListView_Row_ViewModel_Base* a_viewModel) {
    if (!a_viewModel || !FListView) return;
    if (TQBX_ListViewItem* lvi = FindRow_ByTag(a_viewModel->ViewModelId())) UpdateRow(lvi, a_viewModel);
}

// The first source that the row or helper names wins: the row's bitmap, its image file, its colour
// swatch, the default library picture, and last a transparent pixel. A standard exception on the
// way ends in one white pixel, so a bad picture does not stop the row from being built.
void TListView_Row_ViewModel_Helper::ApplicaImmagine(TQBX_ListViewItem* a_lvi, const TListView_Row_ViewModel_Base& a_vm,
                                                     int32_t a_lato) {
    try {
        if (a_vm.Bitmap()) {
            a_lvi->SetBitmap(a_vm.Bitmap()->convertToFormat(QImage::Format_ARGB32_Premultiplied));
            return;
        }
        if (!a_vm.ImageName().isEmpty()) {
            const QString file = TQBX_PathHelper::RisolviPercorso(a_vm.ImageName());
            QImage loaded;
            if (!file.isEmpty() && QFileInfo(file).isFile() && loaded.load(file))
                a_lvi->SetBitmap(loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            else
                a_lvi->SetBitmap(Trasparente(a_lato, a_lato));
            // A file name settles the matter even if the file is missing or unreadable: a row with
            // both a name and a colour then shows an empty picture, not the swatch.
            return;
        }
        if (a_vm.Color() != 0) {
            // The swatch takes its side from the item's effective height and not from a_lato,
            // which is why UpdateRow sets the height before it calls this method.
            a_lvi->SetBitmap(ListView_DisegnaCampioneColore(a_vm.Color(), a_vm.Color_Shape(), a_vm.Color_Text(),
                                                            a_lvi->EffectiveHeight()));
            return;
        }
        if (FImageIID_Default != 0) {
            TImageLibraryLoader loader;
            {
                // Only the copy is made under the lock. The loader runs after it is released, so a
                // slow one does not block other threads and one that calls SetImageLibraryLoader
                // does not deadlock.
                QMutexLocker lock(&g_loaderLock);
                loader = ListView_Row_ViewModel_Helper_g_loader;
            }
            QImage fromLibrary;
            if (loader && loader(FImageIID_Default, fromLibrary) && !fromLibrary.isNull()) {
                a_lvi->SetBitmap(fromLibrary);
                return;
            }
        }
        a_lvi->SetBitmap(Trasparente(1, 1));
    } catch (const std::exception&) {
        QImage white(1, 1, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        a_lvi->SetBitmap(white);
    }
}

// Null arguments skip the filling but still reach RigaAggiornata, so overrides must check both.
// Detail width, text offset and bold are written only when set; otherwise the item keeps what it
// has, which matters when an existing item is updated again.
void TListView_Row_ViewModel_Helper::UpdateRow(TQBX_ListViewItem* a_lvi, TListView_Row_ViewModel_Base* a_viewModel) {
    if (a_lvi && a_viewModel) {
        // The item is always shown once, after the whole row is applied (UsaListViewItemBeginUpdate
        // or not).
        a_lvi->BeginUpdate();
        a_lvi->SetTag(a_viewModel->ViewModelId());
        a_lvi->SetText(a_viewModel->Text());
        a_lvi->SetDetail(a_viewModel->Detail());
        if (a_viewModel->DetailTextWidth() > 0) a_lvi->DetailObject().Width = a_viewModel->DetailTextWidth();
        // A negative default becomes 0, which leaves the item without a height of its own;
        // ContaRiga then counts the list view's ItemHeight.
        a_lvi->SetHeight(std::max(0, FRowHeight_Default));
        if (FTextOffsetY != 0) a_lvi->TextObject().OffsetY = FTextOffsetY;
        if (FTextBold) a_lvi->TextObject().Bold = true;
        const int32_t lato = LatoImmagine();
        a_lvi->SetImageSize(QSizeF(lato, lato));
        ApplicaImmagine(a_lvi, *a_viewModel, lato);
        a_lvi->EndUpdate();
    }
    RigaAggiornata(a_lvi, a_viewModel);
}

bool TListView_Row_ViewModel_Helper::DeleteRow(int32_t a_rowViewModelId) {
    TQBX_ListViewItem* lvi = FindRow_ByTag(a_rowViewModelId);
    if (!lvi) return false;
    // The stored pointers are dropped before the item is deleted, or LastRow and LastHeader would
    // dangle.
    if (lvi == FLastRow) FLastRow = nullptr;
    if (lvi == FLastHeader) FLastHeader = nullptr;
    return FListView->Items()->Delete(lvi->Index());
}

void TListView_Row_ViewModel_Helper::Update(TListView_Row_ViewModel_List_Base* a_rowVm_list) {
    if (!a_rowVm_list) {
        ListView_ClearItems();
        return;
    }
    Update(a_rowVm_list->ToArray());
}

void TListView_Row_ViewModel_Helper::Update(const QList<TListView_Row_ViewModel_Base*>& a_rowVm_array) {
    // Comes before the null check, so a helper without a list view reports zero counts instead of
    // old ones.
    AzzeraContatori();
    if (!FListView) return;
    FListView->BeginUpdate();
    try {
        FListView->Items()->Clear();
        // Null entries are skipped. A header row passes on its text alone: its item gets tag -1,
        // so it cannot be found by its ViewModelId.
        for (TListView_Row_ViewModel_Base* row : a_rowVm_array) {
            if (!row) continue;
            if (row->IsHeader())
                AddHeader(row->Text());
            else
                (void)Internal_AddItem(row);
        }
        AggiornaAltezzaTotaleCalcolataDelLV();
        if (FAggiustaSempreHeight || TKitControlHelper::Allineamento(FListView) == TKitAllineamento::Top)
            FListView->setFixedHeight(FAltezzaTotaleCalcolataDelLV);
    } catch (...) {
        // BeginUpdate needs its EndUpdate on the failing path too, or the list view would stay in
        // its update state; the error then goes on to the caller.
        FListView->EndUpdate();
        throw;
    }
    FListView->EndUpdate();
}

void TListView_Row_ViewModel_Helper::ListView_ClearItems() {
    AzzeraContatori();
    if (!FListView) return;
    FListView->BeginUpdate();
    FListView->Items()->Clear();
    FListView->EndUpdate();
}

// Sets one side length for normal and edit mode alike, and for a_lvi if given. Pictures already in
// the items are not redrawn.
void TListView_Row_ViewModel_Helper::Update_ItemObjects_Image(TQBX_ListViewItem* a_lvi) {
    if (!FListView) return;
    const qreal lato = LatoImmagine();
    FListView->SetImageSize(QSizeF(lato, lato));
    FListView->SetEditModeImageSize(QSizeF(lato, lato));
    if (a_lvi) a_lvi->SetImageSize(QSizeF(lato, lato));
}

// Adds the list view's top and bottom spaces and padding, each rounded separately, to the counted
// heights, with a floor of 100. Counted heights of 118 with spaces of 5 and 5 and no padding give
// 128; a single row of 44 gives 54, raised to 100.
void TListView_Row_ViewModel_Helper::AggiornaAltezzaTotaleCalcolataDelLV() {
    int32_t h = FHeight;
    if (FListView) {
        h += int32_t(std::lround(FListView->ItemSpacesTop())) + int32_t(std::lround(FListView->ItemSpacesBottom()));
        const QMarginsF pad = FListView->ListPadding();
        h += int32_t(std::lround(pad.top())) + int32_t(std::lround(pad.bottom()));
    }
    FAltezzaTotaleCalcolataDelLV = std::max(100, h);
}
