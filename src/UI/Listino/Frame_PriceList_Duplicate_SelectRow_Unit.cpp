/*
 * Builds three picker pages, for a source row, a source column and a rounding mode, each with a
 * top bar whose two buttons are back and "Salva". The row and column pickers share one base that
 * owns the list, the selection and the closing, while the derived classes supply the item count,
 * the texts and the refusal message. Prepare stores the input and sets the state of "Salva", but
 * the list is filled only by Animation_In_End, so both calls are needed before there is anything
 * to pick. The rounding page fills its preview directly in Prepare. On all three a tap on a
 * closing button starts a short timer, and FOnCloseProc receives the result when it fires.
 */
#include "UI/Listino/Frame_PriceList_Duplicate_SelectRow_Unit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Duplicate_Pages_detail {
// Used for the closing report of all the pages and also for the delayed preview change on the
// rounding page.
constexpr int kCloseDelayMs = 100;
constexpr uint32_t kDestColor = 0xFFFF0000;
constexpr uint32_t kSelectedColor = 0xFF1E90FF;
constexpr uint32_t kOtherColor = 0xFF800080;

// These counters only go up, one step per page built, so each instance gets its own object name:
// the first row picker ends in 1, the second in 2, even if the first is already gone.
int g_selectRowCount = 0;
int g_selectColumnCount = 0;
int g_roundUpCount = 0;

// Creates the bar and hands both buttons back through the reference parameters. It connects
// nothing, so the calling page has to wire up the clicks itself.
TKitToolbar* MakeTopBar(QWidget* a_owner, const QString& a_title, QToolButton*& a_back, QToolButton*& a_save,
                        const QString& a_backText) {
    auto* tb = new TKitToolbar(a_owner, 48);
    tb->setObjectName(u"tbSuperiore"_s);
    tb->SetColoreSfondo(0xFFF7F7F7);
    tb->SetColoreLinea(0xFFC8D4DE);
    tb->Titolo()->setText(a_title);
    tb->SetTitoloGrassetto();
    a_back = tb->CreaPulsante(u"sbtnIndietro"_s, 0xFF818181);
    a_back->setText(a_backText);
    a_save = tb->CreaPulsante(u"sbtnSalva"_s, TKitStyle::kDodgerBlue);
    a_save->setText(u"Salva"_s);
    tb->SetPulsanteSinistro(a_back);
    tb->SetPulsanteDestro(a_save);
    return tb;
}
}  // namespace PriceList_Duplicate_Pages_detail

using namespace PriceList_Duplicate_Pages_detail;

// ---- row and column pickers ----

TFrame_PriceList_Duplicate_SelectBase::TFrame_PriceList_Duplicate_SelectBase(QWidget* a_owner) : QWidget(a_owner) {
    // A plain QWidget subclass needs this attribute for the background in its style sheet to be
    // painted.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"background:#FFFFFF;"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    QToolButton* back = nullptr;
    QToolButton* save = nullptr;
    FToolbar = MakeTopBar(this, u"Seleziona"_s, back, save, u"‹ Indietro"_s);
    FBack = back;
    FSave = save;
    col->addWidget(FToolbar);
    lv = new TQBX_ListView(this);
    lv->SetItemHeight(56);
    col->addWidget(lv, 1);
    // A choice can arrive as a click or as a change of the current row, for instance from the
    // keyboard. Both lead to lvItemClick, and a second call for the same row just selects and
    // redraws it again.
    connect(lv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        (void)TUIExceptionGuard::Esegui(u"Duplicate_Select"_s, [&] { lvItemClick(a_item); });
    });
    connect(lv->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& a_index) {
        (void)TUIExceptionGuard::Esegui(u"Duplicate_Select"_s, [&] { lvItemClick(lv->Item(a_index.row())); });
    });
    connect(FSave, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(FBack, &QToolButton::clicked, this, [this] { BackClick(); });
}

TFrame_PriceList_Duplicate_SelectBase::~TFrame_PriceList_Duplicate_SelectBase() { FOnCloseProc = nullptr; }

// Stores the model without taking ownership: it is read again on every fill and every tap, so it
// must stay alive until Clear or PrimaDiChiamareFree. The indexes start at 1, and a selection
// below 1 means that nothing is chosen yet.
void TFrame_PriceList_Duplicate_SelectBase::PrepareBase(const TPriceList_Grid_ViewModel* AVM, int32_t ASelected,
                                                        int32_t ADest) {
    FInput_VM_Weak = AVM;
    FCurrentSelected = ASelected;
    FInput_Dest = ADest;
    FOnCloseProc_TimerExecuting = false;
    RefreshSave();
}

// With destination 2, a selection of 0 or 2 leaves the button disabled and a selection of 3
// enables it. Call it after each change of FCurrentSelected or FInput_Dest.
void TFrame_PriceList_Duplicate_SelectBase::RefreshSave() {
    FSave->setEnabled(FCurrentSelected >= 1 && FCurrentSelected != FInput_Dest);
}

// Rows are present only between the end of the opening animation and the end of the closing one.
void TFrame_PriceList_Duplicate_SelectBase::Animation_In_Start() { lv->Items()->Clear(); }
void TFrame_PriceList_Duplicate_SelectBase::Animation_In_End() { FillList(); }
void TFrame_PriceList_Duplicate_SelectBase::Animation_Out_End() { lv->Items()->Clear(); }

// Rebuilds the whole list from the model. Without a model it ends up empty, and ItemCount is not
// even asked.
void TFrame_PriceList_Duplicate_SelectBase::FillList() {
    // Clearing and adding rows can move the current index, which would reach lvItemClick and
    // overwrite the selection given to Prepare. The blocker holds those signals back until the
    // method returns.
    const QSignalBlocker block(lv->selectionModel());
    lv->BeginUpdate();
    lv->Items()->Clear();
    const int32_t n = FInput_VM_Weak ? ItemCount() : 0;
    for (int32_t i = 1; i <= n; ++i) {
        TQBX_ListViewItem* item = lv->Items()->Add();
        item->BeginUpdate();
        // The tag is the index starting at 1, and it is what lvItemClick and RedrawItem use to
        // recognise the row. It has to be set before RedrawItem is called below.
        item->SetTag(i);
        item->SetAccessory(TQBX_ListItemAccessory::None);
        item->SetAccessoryVisible(false);
        // The first line becomes the text and the second the detail. value() gives an empty string
        // when a part is missing, so a text of a single line simply leaves the detail empty.
        const QStringList lines = ItemText(i).split(u'\n');
        item->SetText(lines.value(0));
        item->SetDetail(lines.value(1));
        // Both lines of a row read alike.
        item->TextObject().FontSize = 11;
        item->DetailObject().FontSize = 11;
        item->DetailObject().Color = 0xFF222222;
        item->EndUpdate();
        RedrawItem(item);
    }
    lv->EndUpdate();
}

void TFrame_PriceList_Duplicate_SelectBase::RedrawItem(TQBX_ListViewItem* a_item) {
    if (!a_item) return;
    const int32_t i = int32_t(a_item->Tag());
    // The destination is tested first and keeps its colour even when it is also the selected row.
    // With destination 3 and selection 5, row 3 gets kDestColor, row 5 kSelectedColor and the rest
    // kOtherColor.
    const uint32_t color = i == FInput_Dest ? kDestColor : i == FCurrentSelected ? kSelectedColor : kOtherColor;
    TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(lv, a_item, color, TKitStyle::kBianco, 14, QString::number(i));
    a_item->Invalidate();
}

void TFrame_PriceList_Duplicate_SelectBase::lvItemClick(TQBX_ListViewItem* a_item) {
    // Only tags from 1 to ItemCount() count as a choice. After Clear the count is 0, so every tap
    // is ignored.
    if (!a_item || a_item->IsHeaderOrFooter() || a_item->Tag() <= 0 || a_item->Tag() > ItemCount()) return;
    // Look up the old row before FCurrentSelected is overwritten, or its circle would keep the
    // selected colour. Going from 2 to 4 redraws both rows; if there was no earlier row,
    // RedrawItem returns on null.
    TQBX_ListViewItem* previous = ListView_FindItemByTag(lv, FCurrentSelected);
    FCurrentSelected = int32_t(a_item->Tag());
    RedrawItem(previous);
    RedrawItem(a_item);
    RefreshSave();
}

void TFrame_PriceList_Duplicate_SelectBase::SaveClick() {
    // "Salva" is disabled while the destination is selected, so this refusal answers direct calls
    // to this public method. The page stays open.
    if (FCurrentSelected >= 1 && FCurrentSelected == FInput_Dest) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(DestinationRefusal());
        return;
    }
    if (FCurrentSelected < 1) return;
    DoOnClose_Timer(FCurrentSelected);
}

// Indexes start at 1, so -1 cannot be confused with a chosen row or column.
void TFrame_PriceList_Duplicate_SelectBase::BackClick() { DoOnClose_Timer(-1); }

void TFrame_PriceList_Duplicate_SelectBase::DoOnClose_Timer(int32_t a_value) {
    // The first tap wins: "Salva" followed by back within the delay reports just the chosen index.
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(kCloseDelayMs, this, [this, a_value] {
        // Cleared before the callback runs, so that the page accepts a new closing tap afterwards.
        FOnCloseProc_TimerExecuting = false;
        // The callback is called through a copy, because it may itself call PrimaDiChiamareFree,
        // which empties FOnCloseProc while the function is still running.
        if (auto proc = FOnCloseProc) (void)TUIExceptionGuard::Esegui(u"Duplicate_Select"_s, [&] { proc(a_value); });
    });
}

void TFrame_PriceList_Duplicate_SelectBase::Clear() {
    FInput_VM_Weak = nullptr;
    lv->Items()->Clear();
}

// Call this before deleting the page. A closing timer still pending then finds no callback, and
// once detached the page is no longer deleted by its parent, so the caller must do it.
void TFrame_PriceList_Duplicate_SelectBase::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FInput_VM_Weak = nullptr;
    setParent(nullptr);
}

TFrame_PriceList_Duplicate_SelectRow::TFrame_PriceList_Duplicate_SelectRow(QWidget* a_owner)
    : TFrame_PriceList_Duplicate_SelectBase(a_owner) {
    setObjectName(u"Frame_PriceList_Duplicate_SelectRow"_s + QString::number(++g_selectRowCount));
}

void TFrame_PriceList_Duplicate_SelectRow::Prepare(const TPriceList_Grid_ViewModel* APriceListVM,
                                                   int32_t ASelectedRowIndexB1, int32_t ADestRowIndexB1) {
    PrepareBase(APriceListVM, ASelectedRowIndexB1, ADestRowIndexB1);
}

// Returns 0 without a model, which makes lvItemClick refuse every tag.
int32_t TFrame_PriceList_Duplicate_SelectRow::ItemCount() const {
    return FInput_VM_Weak ? FInput_VM_Weak->Rows()->Count() : 0;
}

// Returns two lines separated by a newline, which FillList splits. A bound that is not positive is
// replaced by words: start 5 and end 0 give "Da fila listino:  5" over "  A fila listino:  tutte
// le rimanenti".
QString TFrame_PriceList_Duplicate_SelectRow::ItemText(int32_t a_indexB1) const {
    const TPriceList_Grid_RowViewModel* r = FInput_VM_Weak ? FInput_VM_Weak->Rows()->Find(a_indexB1) : nullptr;
    if (!r) return {};
    const QString start = r->ValueStart > 0 ? QString::number(r->ValueStart) : u"non impostato"_s;
    const QString end = r->ValueEnd > 0 ? QString::number(r->ValueEnd) : u"tutte le rimanenti"_s;
    return u"Da fila listino:  "_s + start + u"\n  A fila listino:  "_s + end;
}

QString TFrame_PriceList_Duplicate_SelectRow::DestinationRefusal() const {
    return u"Non è possibile selezionare il rigo di destinazione."_s;
}

TFrame_PriceList_Duplicate_SelectColumn::TFrame_PriceList_Duplicate_SelectColumn(QWidget* a_owner)
    : TFrame_PriceList_Duplicate_SelectBase(a_owner) {
    setObjectName(u"Frame_PriceList_Duplicate_SelectColumn"_s + QString::number(++g_selectColumnCount));
    // Replaces the height of 56 set by the base constructor.
    lv->SetItemHeight(44);
}

void TFrame_PriceList_Duplicate_SelectColumn::Prepare(const TPriceList_Grid_ViewModel* AGridVM,
                                                      int32_t ASelectedColumnIndexB1, int32_t ADestColumnIndexB1) {
    PrepareBase(AGridVM, ASelectedColumnIndexB1, ADestColumnIndexB1);
}

int32_t TFrame_PriceList_Duplicate_SelectColumn::ItemCount() const {
    return FInput_VM_Weak ? FInput_VM_Weak->Columns()->Count() : 0;
}

QString TFrame_PriceList_Duplicate_SelectColumn::ItemText(int32_t a_indexB1) const {
    const TPriceList_Grid_ColumnViewModel* c = FInput_VM_Weak ? FInput_VM_Weak->Columns()->Find(a_indexB1) : nullptr;
    if (!c) return {};
    // The second argument is true just for the last column: with 4 columns, for index 4. The model
    // cannot be null here, since a column was found in it.
    return c->GetColumnHeaderDisplayText(FInput_VM_Weak->ColumnUoM, a_indexB1 == FInput_VM_Weak->Columns()->Count());
}

QString TFrame_PriceList_Duplicate_SelectColumn::DestinationRefusal() const {
    return u"Non è possibile selezionare la colonna di destinazione."_s;
}

// ---- rounding picker ----

TFrame_PriceList_AlterPrice_SelectRoundUpMode::TFrame_PriceList_AlterPrice_SelectRoundUpMode(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_PriceList_AlterPrice_SelectRoundUpMode"_s + QString::number(++g_roundUpCount));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        u"QWidget{background:#FFFFFF;}"
        "QPushButton#mode{border:1px solid #1E90FF;color:#1E90FF;background:#FFFFFF;padding:6px 4px;font-size:11pt;}"
        "QPushButton#mode:checked{background:#1E90FF;color:#FFFFFF;}"
        "QListWidget{border:none;font-family:'Courier New';font-size:12pt;padding:8px 12px;}"
        "QListWidget::item{padding:5px 8px;border-bottom:1px solid #EEF1F4;}"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    QToolButton* back = nullptr;
    QToolButton* save = nullptr;
    col->addWidget(MakeTopBar(this, u"Arrotondamento"_s, back, save, u"‹ Indietro"_s));
    FBack = back;
    FSave = save;
    auto* seg = new QWidget(this);
    auto* sl = new QHBoxLayout(seg);
    sl->setContentsMargins(12, 10, 12, 10);
    sl->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The loop index serves as enum value, button id and position in FModeButtons, so the modes
    // must stay numbered from 0 to 4. Another mode means changing this limit, the array size and
    // the check in ModeButton together.
    for (int i = 0; i < 5; ++i) {
        const auto mode = TAlterPrice_RoundUpMode(i);
        auto* b = new QPushButton(TPriceList_AlterPrice_Helper::RoundUpMode_ToDisplayText(mode), seg);
        // All five share this name on purpose, because the style sheet above selects them with
        // QPushButton#mode.
        b->setObjectName(u"mode"_s);
        b->setCheckable(true);
        group->addButton(b, i);
        sl->addWidget(b, 1);
        FModeButtons[i] = b;
        connect(b, &QPushButton::clicked, this, [this, mode] { UpdatePreview_Timer(mode); });
    }
    col->addWidget(seg);
    FList = new QListWidget(this);
    FList->setSelectionMode(QAbstractItemView::NoSelection);
    FList->setFocusPolicy(Qt::NoFocus);
    col->addWidget(FList, 1);
    connect(FSave, &QToolButton::clicked, this, [this] { SaveClick(); });
    connect(FBack, &QToolButton::clicked, this, [this] { BackClick(); });
}

TFrame_PriceList_AlterPrice_SelectRoundUpMode::~TFrame_PriceList_AlterPrice_SelectRoundUpMode() { FOnCloseProc = nullptr; }

// Returns null for a value outside 0 to 4, which RebuildList checks before using the button.
QPushButton* TFrame_PriceList_AlterPrice_SelectRoundUpMode::ModeButton(TAlterPrice_RoundUpMode a_mode) const {
    const int i = int(a_mode);
    return i >= 0 && i < 5 ? FModeButtons[i] : nullptr;
}

void TFrame_PriceList_AlterPrice_SelectRoundUpMode::Prepare(TAlterPrice_RoundUpMode AMode) {
    FMode = AMode;
    FOnCloseProc_TimerExecuting = false;
    RebuildList();
}

// Until the timer fires, Mode() still returns the previous mode.
void TFrame_PriceList_AlterPrice_SelectRoundUpMode::UpdatePreview_Timer(TAlterPrice_RoundUpMode AMode) {
    TTimerOneShot::Start(kCloseDelayMs, this, [this, AMode] {
        FMode = AMode;
        RebuildList();
    });
}

void TFrame_PriceList_AlterPrice_SelectRoundUpMode::RebuildList() {
    // setChecked does not emit clicked, so this cannot start another preview timer. The exclusive
    // group unchecks the button that was on before.
    if (QPushButton* b = ModeButton(FMode)) b->setChecked(true);
    FList->clear();
    // Without rounding there is nothing to compare, so the list stays empty.
    if (FMode == TAlterPrice_RoundUpMode::aprm_None) return;
    static const int kCents[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 10, 1, 2, 3, 4};
    for (int cents : kCents) {
        // One cent is 100 ten-thousandths: 90 becomes 9000, that is 0.90, and 1 becomes 100, that
        // is 0.01.
        const Currency v = Currency::FromUnitsAndTenThousandths(0, cents * 100);
        FList->addItem(Format(u"%m  ->  %m"_s, {v, TPriceList_AlterPrice_Helper::RoundUp(v, FMode)}));
    }
}

void TFrame_PriceList_AlterPrice_SelectRoundUpMode::SaveClick() { DoOnClose_Timer(true); }
void TFrame_PriceList_AlterPrice_SelectRoundUpMode::BackClick() { DoOnClose_Timer(false); }

// Reports only whether the choice was accepted; the mode itself is read through Mode(). Back does
// not restore the mode given to Prepare, so on false the previewed one is still in FMode.
void TFrame_PriceList_AlterPrice_SelectRoundUpMode::DoOnClose_Timer(bool a_accepted) {
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(kCloseDelayMs, this, [this, a_accepted] {
        FOnCloseProc_TimerExecuting = false;
        if (auto proc = FOnCloseProc) (void)TUIExceptionGuard::Esegui(u"RoundUpMode"_s, [&] { proc(a_accepted); });
    });
}

void TFrame_PriceList_AlterPrice_SelectRoundUpMode::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    setParent(nullptr);
}
