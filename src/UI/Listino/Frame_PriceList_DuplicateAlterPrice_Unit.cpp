/*
 * Lets the operator set up a copy or a price change on a grid and see the outcome before saving
 * it. Prepare stores the arguments and fills the list; a click on a setting opens its page after a
 * short delay, and the page's callback stores the value, redraws that setting and rebuilds the
 * preview. Preview and save go through the same Execute, the first on a clone and the second on
 * the live grid. The controller hosts the view over a parent, keeps it centred and disposes of it
 * once it reports its close. The grid is held by plain pointer, so it must outlive its use by the
 * view.
 */
#include "UI/Listino/Frame_PriceList_DuplicateAlterPrice_Unit.h"

#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Listino/Frame_PriceList_Duplicate_SelectRow_Unit.h"
#include "UI/Listino/Frame_PriceList_NumericKeyboard_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using Mode = TView_PriceList_DuplicateAlterPrice_Mode;
using RowId = TView_PriceList_DuplicateAlterPrice_RowId;

namespace PriceList_DuplicateAlterPrice_detail {
constexpr uint32_t kChangedColor = 0xFF1E90FF;
constexpr uint32_t kUnchangedColor = 0xFF566E4B;
constexpr uint32_t kFixedColor = 0xFF444444;
constexpr uint32_t kPreviewColor = 0xFF800080;
// The light check mark; U+1F5F8 has no glyph in the fonts the program can count on.
const QString kMark = u"✓"_s;
const QString kDetailName = u"lv_tr_name"_s;
// Numbers the views so that each object name is unique; the first one ends in 1.
int g_viewCount = 0;

// The two grid modes are neither row nor column modes, so they get no destination setting and no
// preview lines.
bool IsRowMode(Mode a_mode) { return a_mode == Mode::vpldapm_DuplicateRow || a_mode == Mode::vpldapm_AlterPrices_SameRow; }
bool IsColumnMode(Mode a_mode) {
    return a_mode == Mode::vpldapm_DuplicateColumn || a_mode == Mode::vpldapm_AlterPrices_SameColumn;
}

QString TitleOf(Mode a_mode) {
    switch (a_mode) {
        case Mode::vpldapm_DuplicateRow: return u"Duplica riga"_s;
        case Mode::vpldapm_DuplicateColumn: return u"Duplica colonna"_s;
        case Mode::vpldapm_DuplicateGrid: return u"Duplica griglia"_s;
        case Mode::vpldapm_AlterPrices_SameRow: return u"Modifica prezzi riga"_s;
        case Mode::vpldapm_AlterPrices_SameColumn: return u"Modifica prezzi colonna"_s;
        case Mode::vpldapm_AlterPrices_SameGrid: return u"Modifica prezzi griglia"_s;
        case Mode::vpldapm_NotSpecified: break;
    }
    // Reached for vpldapm_NotSpecified. Prepare asks for the title before it copies the arguments,
    // so the exception leaves the former arguments in place.
    throw Exception(u"Error Message"_s);
}

// aprm_None and aprm_Zero both read "0" in the list, although they remain distinct values in what
// Execute receives.
QString RoundUpDetail(TAlterPrice_RoundUpMode a_mode) {
    switch (a_mode) {
        case TAlterPrice_RoundUpMode::aprm_005: return u"0.05"_s;
        case TAlterPrice_RoundUpMode::aprm_05: return u"0.5"_s;
        case TAlterPrice_RoundUpMode::aprm_One: return u"1.0"_s;
        case TAlterPrice_RoundUpMode::aprm_None:
        case TAlterPrice_RoundUpMode::aprm_Zero: break;
    }
    return u"0"_s;
}

// A missing cell counts as 0; an empty cell's stored amount is used as it is.
Currency CellValue(const TPriceList_Grid_ViewModel* a_vm, int32_t a_row, int32_t a_column) {
    const TPriceList_Grid_CellViewModel* c = a_vm->Cells()->Find(a_row, a_column);
    return c ? c->Value : Currency();
}
}  // namespace PriceList_DuplicateAlterPrice_detail

using namespace PriceList_DuplicateAlterPrice_detail;

TFrame_PriceList_DuplicateAlterPrice::TFrame_PriceList_DuplicateAlterPrice(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_PriceList_DuplicateAlterPrice"_s + QString::number(++g_viewCount));
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one object, so the border and background do not spread to the child
    // widgets.
    setStyleSheet(u"QWidget#%1{background:#FFFFFF;border:1px solid #B0B8C0;border-radius:6px;}"_s.arg(objectName()));
    FPages = new QStackedLayout(this);
    // One pixel on each side keeps the pages from covering the border drawn by the style sheet.
    FPages->setContentsMargins(1, 1, 1, 1);
    FPages->setStackingMode(QStackedLayout::StackOne);

    FListPage = new QWidget(this);
    auto* col = new QVBoxLayout(FListPage);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    FToolbar = new TKitToolbar(FListPage, 48);
    FToolbar->setObjectName(u"tbSuperiore"_s);
    FToolbar->SetColoreSfondo(0xFFF7F7F7);
    FToolbar->SetColoreLinea(0xFFC8D4DE);
    FToolbar->SetTitoloGrassetto();
    FBack = FToolbar->CreaPulsante(u"sbtnIndietro"_s, 0xFF818181);
    FBack->setText(u"‹ Annulla"_s);
    FBack->setToolTip(u"Annulla e chiudi questa finestra."_s);
    FSave = FToolbar->CreaPulsante(u"sbtnSalva"_s, TKitStyle::kDodgerBlue);
    FSave->setText(u"Salva"_s);
    FToolbar->SetPulsanteSinistro(FBack);
    FToolbar->SetPulsanteDestro(FSave);
    col->addWidget(FToolbar);
    lv = new TQBX_ListView(FListPage);
    lv->SetItemHeight(52);
    lv->SetHeaderHeight(30);
    col->addWidget(lv, 1);
    // Added first, so the list is page 0 and FContainers[i] becomes page i + 1. CurrentPage
    // reports these positions, so the order of the calls matters.
    FPages->addWidget(FListPage);
    for (QWidget*& c : FContainers) {
        c = new QWidget(this);
        auto* l = new QVBoxLayout(c);
        l->setContentsMargins(0, 0, 0, 0);
        FPages->addWidget(c);
    }
    // The handler runs inside the guard because Qt does not support exceptions that leave a slot.
    connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(u"DuplicateAlterPrice"_s, [&] { lvItemClick(a_item); });
    });
    connect(FSave, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(FBack, &QToolButton::clicked, this, [this] { BackClick(); });
    resize(kDesiredWidth, kDesiredHeight);
}

TFrame_PriceList_DuplicateAlterPrice::~TFrame_PriceList_DuplicateAlterPrice() { PrimaDiChiamareFree(); }

// Cuts the view's ties with the outside: no close report, no grid, no parent. The destructor calls
// it as well, and a second call finds nothing left to undo.
void TFrame_PriceList_DuplicateAlterPrice::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FInput_PriceListVM_Weak = nullptr;
    if (parent()) setParent(nullptr);
}

void TFrame_PriceList_DuplicateAlterPrice::Clear() { lv->Items()->Clear(); }

QString TFrame_PriceList_DuplicateAlterPrice::TitleText() const { return FToolbar->Titolo()->text(); }

int TFrame_PriceList_DuplicateAlterPrice::CurrentPage() const { return FPages->currentIndex(); }

// Bundles the values currently chosen; Execute calls this afresh each time, so preview and save
// both use the latest ones.
TAlterPriceData TFrame_PriceList_DuplicateAlterPrice::AlterData() const {
    TAlterPriceData d;
    d.AlterAbs = FArgs_PriceAbs;
    d.AlterPerc = FArgs_PricePerc;
    d.RoundUpMode = FArgs_RoundUpMode;
    return d;
}

// Starts a new session on a view that may have been used before, so every choice and every
// modified flag goes back to its initial state before the list is filled.
void TFrame_PriceList_DuplicateAlterPrice::Prepare(const TView_PriceList_DuplicateAlterPrice_Args& AArgs,
                                                   TPriceList_Grid_ViewModel* APriceListVM) {
    // A view prepared again must accept clicks at once, whatever an earlier session left in these
    // flags.
    FOnCloseProc_TimerExecuting = false;
    FLVItemClick_TimerExecuting = false;
    // Without a grid the title, the page shown and the former arguments stay as they are; only the
    // list is emptied.
    if (!APriceListVM) {
        FInput_PriceListVM_Weak = nullptr;
        Clear();
        return;
    }
    FPages->setCurrentWidget(FListPage);
    FToolbar->Titolo()->setText(TitleOf(AArgs.Mode));
    FArgs = AArgs;
    // The source indexes get members of their own because the operator can change them; the
    // destination is read from FArgs throughout.
    FArgs_SourceRowIndexB1 = AArgs.SourceRowIndexB1;
    FArgs_SourceColumnIndexB1 = AArgs.SourceColumnIndexB1;
    FArgs_PriceAbs = Currency();
    FArgs_PricePerc = Currency();
    // Rounding starts at 0.5, not at none. Its modified flag is false, so the list shows "0.5"
    // without the mark even though the value already affects the preview.
    FArgs_RoundUpMode = TAlterPrice_RoundUpMode::aprm_05;
    FSourceRowIndexB1_Modified = false;
    FSourceColumnIndexB1_Modified = false;
    FPriceAbs_Modified = false;
    FPricePerc_Modified = false;
    FRoundUp_Modified = false;
    // The text is fixed for the session: DestRowIndexB1 = 3 gives "Rigo 3" in a row mode, while
    // the grid modes leave it empty.
    if (IsRowMode(AArgs.Mode))
        FDest_Text = Format(u"Rigo %d"_s, {AArgs.DestRowIndexB1});
    else if (IsColumnMode(AArgs.Mode))
        FDest_Text = Format(u"Colonna %d"_s, {AArgs.DestColumnIndexB1});
    else
        FDest_Text.clear();
    FInput_PriceListVM_Weak = APriceListVM;
    // Matches no mode that gets this far, so the first preview takes the branch that drops old
    // preview items.
    FListView_PreviewMode = Mode::vpldapm_NotSpecified;
    FillList();
}

TQBX_ListViewItem* TFrame_PriceList_DuplicateAlterPrice::ItemByTag(int32_t a_tag) const {
    return ListView_FindItemByTag(lv, a_tag);
}

// The tag is an item's identity. Looking it up first lets a refresh rewrite the existing item
// instead of adding a second one with the same tag.
TQBX_ListViewItem* TFrame_PriceList_DuplicateAlterPrice::FindOrAdd(int32_t a_tag) {
    if (TQBX_ListViewItem* it = ItemByTag(a_tag)) return it;
    TQBX_ListViewItem* it = lv->Items()->Add();
    it->SetTag(a_tag);
    return it;
}

// Rebuilds the whole list; later changes to a single setting go through RedrawSetting and
// UpdatePreview instead.
void TFrame_PriceList_DuplicateAlterPrice::FillList() {
    lv->setProperty(TListView_StyleProps::SelectionText, QColor::fromRgba(0xFF0083ED));
    // Drops the selection before the items it refers to are cleared.
    lv->SetItemIndex(-1);
    lv->BeginUpdate();
    lv->Items()->Clear();
    const Mode m = FArgs.Mode;
    struct TSetting {
        RowId Id;
        bool Present;
        QString Text;
    };
    // Table order is display order, and Present decides by mode. For vpldapm_DuplicateRow the
    // items are tags 1, 4, 6, 7 and 8; for either grid mode just 6, 7 and 8.
    const TSetting settings[] = {
        {RowId::vpldaprid_SelectRow, m == Mode::vpldapm_DuplicateRow, u"Riga sorgente"_s},
        {RowId::vpldaprid_SelectColumn, m == Mode::vpldapm_DuplicateColumn, u"Colonna sorgente"_s},
        {RowId::vpldaprid_DestRow, IsRowMode(m), u"Rigo destinazione"_s},
        {RowId::vpldaprid_DestColumn, IsColumnMode(m), u"Colonna destinazione"_s},
        {RowId::vpldaprid_PriceAbs, true, u"Aggiungi o Sottrai valore"_s},
        {RowId::vpldaprid_PricePerc, true, u"Aggiungi o Sottrai percentuale"_s},
        {RowId::vpldaprid_Arrotondamento, true, u"Arrotondamento"_s},
    };
    for (const TSetting& s : settings) {
        if (!s.Present) continue;
        TQBX_ListViewItem* it = FindOrAdd(int32_t(s.Id));
        it->SetText(s.Text);
        RedrawSetting(int32_t(s.Id));
    }
    lv->EndUpdate();
    // Comes after the settings have been added, because the preview creates its own items behind
    // them and opens its own update block.
    UpdatePreview();
}

// Gives the text for the right side of a setting from the current values, and an empty string for
// a tag that is not a listed setting, such as the preview heading's 500.
QString TFrame_PriceList_DuplicateAlterPrice::SettingDetail(int32_t a_tag) const {
    switch (RowId(a_tag)) {
        case RowId::vpldaprid_SelectRow: return QString::number(FArgs_SourceRowIndexB1);
        case RowId::vpldaprid_SelectColumn: return QString::number(FArgs_SourceColumnIndexB1);
        // One text serves both tags, since a mode shows at most one of the two destinations.
        case RowId::vpldaprid_DestRow:
        case RowId::vpldaprid_DestColumn: return FDest_Text;
        // The modified flag, not the amount, decides: an amount of 0 confirmed on the keyboard
        // goes through Format, while an untouched one is the plain "0".
        case RowId::vpldaprid_PriceAbs: return FPriceAbs_Modified ? Format(u"%m"_s, {FArgs_PriceAbs}) : u"0"_s;
        case RowId::vpldaprid_PricePerc: return FPricePerc_Modified ? Format(u"%f%%"_s, {FArgs_PricePerc}) : u"0"_s;
        case RowId::vpldaprid_Arrotondamento: return RoundUpDetail(FArgs_RoundUpMode);
        default: break;
    }
    return {};
}

// Repaints one setting from the members, so the value and its modified flag must be stored before
// the call. A tag that the current mode does not list is ignored.
void TFrame_PriceList_DuplicateAlterPrice::RedrawSetting(int32_t a_tag) {
    TQBX_ListViewItem* it = ItemByTag(a_tag);
    if (!it) return;
    const RowId id = RowId(a_tag);
    const bool fixed = id == RowId::vpldaprid_DestRow || id == RowId::vpldaprid_DestColumn;
    // Destinations count as changed from the start, so they carry the check mark, but with grey
    // text and no accessory because they cannot be edited.
    bool changed = fixed;
    switch (id) {
        case RowId::vpldaprid_SelectRow: changed = FSourceRowIndexB1_Modified; break;
        case RowId::vpldaprid_SelectColumn: changed = FSourceColumnIndexB1_Modified; break;
        case RowId::vpldaprid_PriceAbs: changed = FPriceAbs_Modified; break;
        case RowId::vpldaprid_PricePerc: changed = FPricePerc_Modified; break;
        case RowId::vpldaprid_Arrotondamento: changed = FRoundUp_Modified; break;
        default: break;
    }
    it->BeginUpdate();
    it->SetAccessory(fixed ? TQBX_ListItemAccessory::None : TQBX_ListItemAccessory::More);
    it->SetAccessoryVisible(!fixed);
    TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(lv, it, changed ? kChangedColor : kUnchangedColor,
                                                        TKitStyle::kBianco, 14, changed ? kMark : QString());
    if (TQBX_ListItemText* t = TListView_UpdateObjects_Helper::LV_TextRight(lv, it, SettingDetail(a_tag))) {
        t->Width = 160;
        t->Bold = true;
        t->Color = fixed ? kFixedColor : changed ? kChangedColor : kUnchangedColor;
    }
    it->EndUpdate();
    it->Invalidate();
}

// Applies the current choices to whichever grid it is given and changes that grid. False means the
// operation was refused.
bool TFrame_PriceList_DuplicateAlterPrice::Execute(TPriceList_Grid_ViewModel* a_vm) const {
    return DuplicateAlterPrice_Execute(a_vm, FArgs.Mode, FArgs_SourceRowIndexB1, FArgs.DestRowIndexB1,
                                       FArgs_SourceColumnIndexB1, FArgs.DestColumnIndexB1, AlterData());
}

// Runs the operation on a throwaway clone and writes one line per cell of the affected row or
// column. Called after each accepted change, it reuses the lines it made before.
void TFrame_PriceList_DuplicateAlterPrice::UpdatePreview() {
    if (!FInput_PriceListVM_Weak) return;
    // Execute writes into its grid, so a clone keeps the live one unchanged until the save. The
    // clone is freed on return; the lines keep only text.
    const std::unique_ptr<TPriceList_Grid_ViewModel> clone = FInput_PriceListVM_Weak->DeepClone();
    // Returns before the list is touched, so a refusal adds no lines.
    if (!Execute(clone.get())) return;
    const Mode m = FArgs.Mode;
    lv->BeginUpdate();
    // Lines made for another mode do not fit this one, so the heading and all lines go, being the
    // items tagged 500 or more. Going from the end keeps the indexes still to be visited valid
    // after a deletion.
    if (m != FListView_PreviewMode) {
        FListView_PreviewMode = m;
        for (int i = lv->Count() - 1; i >= 0; --i)
            if (lv->Item(i)->Tag() >= kPreviewTag) lv->Items()->Delete(i);
    }
    // The grid modes stop here and have no heading either.
    if (IsRowMode(m) || IsColumnMode(m)) {
        TQBX_ListViewItem* head = FindOrAdd(kPreviewTag);
        head->SetPurpose(TQBX_ListItemPurpose::Header);
        head->SetText(u"ANTEPRIMA"_s);
        const bool byColumn = IsRowMode(m);  // a row's lines go column by column
        // Indexes are 1-based, so the loop runs from 1 to n inclusive; in a row mode n is the
        // number of columns, and a grid with 4 columns gives 4 lines.
        const int32_t n = byColumn ? clone->Columns()->Count() : clone->Rows()->Count();
        for (int32_t i = 1; i <= n; ++i) {
            Currency oldV, newV;
            switch (m) {
                case Mode::vpldapm_DuplicateRow:
                    // When duplicating, the comparison is between source and copy, and both are
                    // read from the clone after the operation. The "old" price is thus the
                    // source's, not what the destination held earlier.
                    oldV = CellValue(clone.get(), FArgs_SourceRowIndexB1, i);
                    newV = CellValue(clone.get(), FArgs.DestRowIndexB1, i);
                    break;
                case Mode::vpldapm_DuplicateColumn:
                    oldV = CellValue(clone.get(), i, FArgs_SourceColumnIndexB1);
                    newV = CellValue(clone.get(), i, FArgs.DestColumnIndexB1);
                    break;
                case Mode::vpldapm_AlterPrices_SameRow:
                    // When altering in place, the clone already holds the new price in this cell,
                    // so the old one has to come from the live grid.
                    oldV = CellValue(FInput_PriceListVM_Weak, FArgs.DestRowIndexB1, i);
                    newV = CellValue(clone.get(), FArgs.DestRowIndexB1, i);
                    break;
                // Only vpldapm_AlterPrices_SameColumn can arrive here, because the enclosing test
                // lets in just the row and column modes.
                default:
                    oldV = CellValue(FInput_PriceListVM_Weak, i, FArgs.DestColumnIndexB1);
                    newV = CellValue(clone.get(), i, FArgs.DestColumnIndexB1);
                    break;
            }
            TQBX_ListViewItem* line = FindOrAdd(kPreviewTag + i);
            line->BeginUpdate();
            // The difference is new minus old: from 10 to 12 it is 2, and a reduction comes out
            // negative.
            line->SetText(PriceList_AlterPrice_FormatMoney(oldV) + u"  →  "_s + PriceList_AlterPrice_FormatMoney(newV) +
                          u"  diff:"_s + PriceList_AlterPrice_FormatMoney(newV - oldV));
            // A fixed-pitch font gives every digit the same width from line to line.
            line->TextObject().FontFamily = u"Courier New"_s;
            line->SetAccessory(TQBX_ListItemAccessory::None);
            line->SetAccessoryVisible(false);
            TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(lv, line, kPreviewColor, TKitStyle::kBianco, 14,
                                                                QString::number(i));
            line->EndUpdate();
        }
    }
    lv->EndUpdate();
}

// Strictly greater than kPreviewTag, so the heading, which carries exactly 500, is left out.
QStringList TFrame_PriceList_DuplicateAlterPrice::PreviewLines() const {
    QStringList out;
    for (int i = 0; i < lv->Count(); ++i)
        if (const TQBX_ListViewItem* it = lv->Item(i); it->Tag() > kPreviewTag) out << it->Text();
    return out;
}

// Opens the page of the clicked setting after kDelayMs. Clicks on nothing, on a heading, on a
// preview line or during a pending opening are dropped.
void TFrame_PriceList_DuplicateAlterPrice::lvItemClick(TQBX_ListViewItem* a_item) {
    if (!a_item || a_item->IsHeaderOrFooter() || FLVItemClick_TimerExecuting) return;
    const int64_t tag = a_item->Tag();
    // Settings have tags below 500; preview lines start at 501 and open nothing.
    if (tag < 0 || tag >= kPreviewTag) return;
    FLVItemClick_TimerExecuting = true;
    // The tag is captured rather than the item, because the list may be rebuilt before the timer
    // fires and the item would then be gone.
    TTimerOneShot::Start(kDelayMs, this, [this, tag] {
        (void)TUIExceptionGuard::Esegui(u"DuplicateAlterPrice"_s, [&] {
            switch (RowId(tag)) {
                case RowId::vpldaprid_SelectRow: OpenPage(1); break;
                case RowId::vpldaprid_SelectColumn: OpenPage(2); break;
                case RowId::vpldaprid_PriceAbs:
                // One keyboard view serves both settings: the amount, tag 6, opens page 3 and the
                // percentage, tag 7, opens page 5.
                case RowId::vpldaprid_PricePerc: OpenPage(int(tag) == int(RowId::vpldaprid_PriceAbs) ? 3 : 5); break;
                case RowId::vpldaprid_Arrotondamento: OpenPage(4); break;
                default: break;
            }
        });
        // Stands outside the guarded block, so a failure while opening a page does not leave the
        // list deaf to further clicks.
        FLVItemClick_TimerExecuting = false;
    });
}

// Pages: 1 source row, 2 source column, 3 keyboard for the amount, 5 keyboard for the percentage,
// 4 rounding.
void TFrame_PriceList_DuplicateAlterPrice::OpenPage(int a_page) {
    // Pages 3 and 5 share container 2; otherwise page n uses container n - 1, so page 4 gets
    // container 3. The index is computed before the switch, hence a_page must be from 1 to 5.
    QWidget* container = FContainers[a_page == 5 ? 2 : a_page - 1];
    auto place = [container](QWidget* a_view) {
        container->layout()->addWidget(a_view);
        a_view->show();
    };
    switch (a_page) {
        case 1:
            // Each page view is built on first use and then kept. Its callback is set just once,
            // and it works for later openings because it reads the members when it runs.
            if (!FView_SelectRow) {
                FView_SelectRow = new TFrame_PriceList_Duplicate_SelectRow(container);
                place(FView_SelectRow);
                FView_SelectRow->FOnCloseProc = [this](int32_t a_value) {
                    // Row indexes start at 1, so zero or a negative value means no choice: the
                    // source stays as it was and the list simply returns.
                    if (a_value > 0) {
                        FArgs_SourceRowIndexB1 = a_value;
                        FSourceRowIndexB1_Modified = true;
                        RedrawSetting(int32_t(RowId::vpldaprid_SelectRow));
                        UpdatePreview();
                    }
                    BackToList();
                };
            }
            // Runs on every opening, not just the first, so the page starts from the source chosen
            // last and knows the current destination.
            FView_SelectRow->Prepare(FInput_PriceListVM_Weak, FArgs_SourceRowIndexB1, FArgs.DestRowIndexB1);
            FView_SelectRow->Animation_In_Start();
            FPages->setCurrentWidget(container);
            FView_SelectRow->Animation_In_End();
            break;
        case 2:
            if (!FView_SelectCol) {
                FView_SelectCol = new TFrame_PriceList_Duplicate_SelectColumn(container);
                place(FView_SelectCol);
                FView_SelectCol->FOnCloseProc = [this](int32_t a_value) {
                    // As with rows, only a positive index replaces the source column and marks it
                    // as modified.
                    if (a_value > 0) {
                        FArgs_SourceColumnIndexB1 = a_value;
                        FSourceColumnIndexB1_Modified = true;
                        RedrawSetting(int32_t(RowId::vpldaprid_SelectColumn));
                        UpdatePreview();
                    }
                    BackToList();
                };
            }
            FView_SelectCol->Prepare(FInput_PriceListVM_Weak, FArgs_SourceColumnIndexB1, FArgs.DestColumnIndexB1);
            FView_SelectCol->Animation_In_Start();
            FPages->setCurrentWidget(container);
            FView_SelectCol->Animation_In_End();
            break;
        case 3:
        case 5:
            if (!FView_PriceAbs) {
                FView_PriceAbs = new TFrame_PriceList_NumericKeyboard(container);
                place(FView_PriceAbs);
                FView_PriceAbs->FOnCloseProc = [this](bool a_accepted, Currency a_value) {
                    if (a_accepted) {
                        // The tag given to the keyboard in Prepare tells which setting the value
                        // is for, since the two share this callback.
                        if (FView_PriceAbs->UserTag() == int(RowId::vpldaprid_PriceAbs)) {
                            FArgs_PriceAbs = a_value;
                            FPriceAbs_Modified = true;
                            RedrawSetting(int32_t(RowId::vpldaprid_PriceAbs));
                        } else {
                            FArgs_PricePerc = a_value;
                            FPricePerc_Modified = true;
                            RedrawSetting(int32_t(RowId::vpldaprid_PricePerc));
                        }
                        UpdatePreview();
                    }
                    BackToList();
                };
            }
            // Loads the shared keyboard with the tag, title and current value of the setting that
            // was clicked; the tag must match the one tested in the callback.
            if (a_page == 3)
                FView_PriceAbs->Prepare(int(RowId::vpldaprid_PriceAbs), u"Valore assoluto"_s, FArgs_PriceAbs, false);
            else
                FView_PriceAbs->Prepare(int(RowId::vpldaprid_PricePerc), u"Valore percentuale"_s, FArgs_PricePerc, true);
            FPages->setCurrentWidget(container);
            break;
        case 4:
            if (!FView_RoundUp) {
                FView_RoundUp = new TFrame_PriceList_AlterPrice_SelectRoundUpMode(container);
                place(FView_RoundUp);
                FView_RoundUp->FOnCloseProc = [this](bool a_accepted) {
                    if (a_accepted) {
                        // The callback carries only acceptance, so the chosen mode is fetched from
                        // the page itself.
                        FArgs_RoundUpMode = FView_RoundUp->Mode();
                        FRoundUp_Modified = true;
                        RedrawSetting(int32_t(RowId::vpldaprid_Arrotondamento));
                        UpdatePreview();
                    }
                    BackToList();
                };
            }
            FView_RoundUp->Prepare(FArgs_RoundUpMode);
            FPages->setCurrentWidget(container);
            break;
        default: break;
    }
}

// Clears the selection so that the setting just visited is not still highlighted when the list
// reappears.
void TFrame_PriceList_DuplicateAlterPrice::BackToList() {
    lv->SetItemIndex(-1);
    FPages->setCurrentWidget(FListPage);
}

void TFrame_PriceList_DuplicateAlterPrice::SaveClick() { DoOnClose_Timer(true); }
void TFrame_PriceList_DuplicateAlterPrice::BackClick() { DoOnClose_Timer(false); }

// Common end of "Salva" and "Annulla", run after kDelayMs. The close is reported after a cancel or
// a successful save; a refused save, or one that raises, reports nothing and the view stays open.
void TFrame_PriceList_DuplicateAlterPrice::DoOnClose_Timer(bool a_save) {
    // The first click wins: a second one on either button while the timer is pending is ignored.
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(kDelayMs, this, [this, a_save] {
        bool report = false;
        bool accepted = false;
        (void)TUIExceptionGuard::Esegui(u"DuplicateAlterPrice"_s, [&] {
            if (a_save) {
                // A refused operation leaves the view open and the grid untouched.
                if (FInput_PriceListVM_Weak && Execute(FInput_PriceListVM_Weak)) {
                    // The operation has been applied, so the pointer is dropped and a further save
                    // or preview cannot touch this grid again.
                    FInput_PriceListVM_Weak = nullptr;
                    report = accepted = true;
                }
            } else {
                FInput_PriceListVM_Weak = nullptr;
                report = true;
            }
        });
        // Reset before the callback runs, so that after a refusal the buttons work again.
        FOnCloseProc_TimerExecuting = false;
        // The callback is called through a local copy because the controller's Closed sets
        // FOnCloseProc to null while the call is still in progress, which would otherwise destroy
        // the function being executed.
        if (report)
            if (auto proc = FOnCloseProc) (void)TUIExceptionGuard::Esegui(u"DuplicateAlterPrice"_s, [&] { proc(accepted); });
    });
}

// ---- controller ----

TView_PriceList_DuplicateAlterPrice_Controller::TView_PriceList_DuplicateAlterPrice_Controller() = default;

// Closing by destruction is silent: the caller's callback is dropped, not called. A view still
// open is deleted here, which also ends the life of the lambda that captured this controller.
TView_PriceList_DuplicateAlterPrice_Controller::~TView_PriceList_DuplicateAlterPrice_Controller() {
    if (FParent) FParent->removeEventFilter(this);
    FCloseProc = nullptr;
    // The QPointer is already null if the view was destroyed together with its parent, so it is
    // not deleted twice.
    if (FView_RowsGroupEdit) delete FView_RowsGroupEdit.data();
}

// The view starts without a parent; Show gives it one before it becomes visible.
void TView_PriceList_DuplicateAlterPrice_Controller::View_RowsGroupEdit_Create() {
    auto* view = new TFrame_PriceList_DuplicateAlterPrice(nullptr);
    view->FOnCloseProc = [this](bool a_accepted) { Closed(a_accepted); };
    FView_RowsGroupEdit = view;
}

// Opens the view over AParent, which must not be null. If a view is already open it is prepared
// again and moved instead of a second one being created, and the new ACloseProc replaces the
// former.
void TView_PriceList_DuplicateAlterPrice_Controller::Show(QWidget* AParent,
                                                          const TView_PriceList_DuplicateAlterPrice_Args& AArgs,
                                                          TPriceList_Grid_ViewModel* APriceListVM,
                                                          std::function<void(bool)> ACloseProc) {
    if (!AParent) throw Exception(u"Error Message"_s);
    FCloseProc = std::move(ACloseProc);
    if (!FView_RowsGroupEdit) View_RowsGroupEdit_Create();
    TFrame_PriceList_DuplicateAlterPrice* view = FView_RowsGroupEdit.data();
    // When the view moves to another parent, the old one must stop triggering Place.
    if (FParent && FParent != AParent) FParent->removeEventFilter(this);
    FParent = AParent;
    view->setParent(AParent);
    // Installing the same filter again on the same object does not double it, so a repeated Show
    // with one parent is fine.
    AParent->installEventFilter(this);
    // Fills the list before the view is placed and shown, so the operator does not see the former
    // contents.
    view->Prepare(AArgs, APriceListVM);
    Place();
    view->Animation_In_Start();
    // A parent that is not a window is treated as a host panel: it is shown along with the view,
    // and Closed hides it again.
    if (!AParent->isWindow()) {
        AParent->show();
        AParent->raise();
    }
    // Needed even for a view that was already visible, because setParent hides a widget.
    view->show();
    view->raise();
    view->Animation_In_End();
}

// Follows the parent's size. The event is only observed: the base class result lets it go on to
// the parent, whose width and height already have their new values.
bool TView_PriceList_DuplicateAlterPrice_Controller::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == FParent.data() && a_event->type() == QEvent::Resize) Place();
    return QObject::eventFilter(a_watched, a_event);
}

// Centres the view at its desired size, or shrinks it to fit. In a parent of 800 by 700 it is 460
// by 640 at (170, 30); in one of 300 by 400 it fills the parent from (0, 0).
void TView_PriceList_DuplicateAlterPrice_Controller::Place() {
    if (!FView_RowsGroupEdit || !FParent) return;
    const int w = std::min(TFrame_PriceList_DuplicateAlterPrice::kDesiredWidth, FParent->width());
    const int h = std::min(TFrame_PriceList_DuplicateAlterPrice::kDesiredHeight, FParent->height());
    FView_RowsGroupEdit->setGeometry((FParent->width() - w) / 2, (FParent->height() - h) / 2, w, h);
}

// Tells the caller first, while View still returns the view and its choices can be read, and then
// takes the view down.
void TView_PriceList_DuplicateAlterPrice_Controller::Closed(bool a_accepted) {
    // Moved to a local and emptied before the call, so a close that arrives again during the
    // callback cannot report twice.
    std::function<void(bool)> proc = std::move(FCloseProc);
    FCloseProc = nullptr;
    if (proc) proc(a_accepted);
    if (FParent) FParent->removeEventFilter(this);
    if (FView_RowsGroupEdit) {
        TFrame_PriceList_DuplicateAlterPrice* view = FView_RowsGroupEdit.data();
        // From here IsOpen is false and the next Show builds a new view, even though this one is
        // deleted only later.
        FView_RowsGroupEdit.clear();
        view->Animation_Out_Start();
        view->hide();
        view->lower();
        // Undoes what Show did to a host panel; a real window is left visible.
        if (FParent && !FParent->isWindow()) {
            FParent->hide();
            FParent->lower();
        }
        view->Animation_Out_End();
        // The view lives on until the event loop deletes it, and must not call back into a
        // controller that may be gone by then.
        view->FOnCloseProc = nullptr;
        view->deleteLater();  // the close runs inside the view's own timer
    }
    FParent.clear();
}
