/*
 * Shows the seasons of one chosen year in a list and passes selection, add, edit, copy and delete
 * to the owner through callbacks. Prepare stores the view model, fills the year selector and calls
 * FillList, which rebuilds the list and the state of the buttons. The selection is kept as a list
 * index, FListView_SelectedItemIndex, from which SelectedRow finds the view model row through the
 * tag on the item. Clicks, year changes and the delete answer are handled by short one-shot
 * timers, with flags that block overlapping actions meanwhile. The view model is not owned, so it
 * must outlive its use here until Clear or another Prepare replaces it.
 */
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail {

using SKind = TPriceList_LeftBar_List_Seasons_RowVM_Kind;

// A date of 0 means not set and fits every year, so a season with neither date shows under each
// year and is counted in each.
bool InYear(TDateTime a_date, int32_t a_year) { return a_date == 0 || DateTimeCore::YearOf(a_date) == a_year; }

}  // namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail

using namespace Frame_PriceList_LeftBar_List_Seasons_Unit_detail;

TFrame_PriceList_LeftBar_List_Seasons::TFrame_PriceList_LeftBar_List_Seasons(QWidget* a_owner)
    : TFrame_PriceList_LeftBar_List_Base(a_owner, u"Frame_PriceList_LeftBar_List_Seasons"_s) {
    cbYear = CreaSelettore(u"cbYear"_s, [this] { cbYearChange(); });

    sbtnCopySeasons = new QPushButton(this);
    sbtnCopySeasons->setObjectName(u"sbtnCopySeasons"_s);
    sbtnCopySeasons->setMinimumHeight(36);
    sbtnCopySeasons->setStyleSheet(u"QPushButton{border:none;background:transparent;color:#1E90FF;font-size:13px;}"
                                   "QPushButton:disabled{color:transparent;}"_s);
    Root()->addWidget(sbtnCopySeasons);
    connect(sbtnCopySeasons, &QPushButton::clicked, this, [this] { sbtnCopySeasonsClick(); });

    CreaLista(this, Root(), 1);
    // FillList and Clear raise FFilling because clearing and reselecting also fire this signal,
    // while the stored index no longer matches the items. The bold refresh reads the index when
    // its timer fires, so after quick moves it marks the latest row.
    connect(lv, &QListWidget::currentRowChanged, this, [this](int a_row) {
        if (FFilling) return;
        FListView_SelectedItemIndex = a_row;
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Change"_s, [&] { RefreshButtons(); });
        TTimerOneShot::Start(40, this, [this] { RefreshBold(); });
    });

    CreaToolbarBottom(u"Elimina la stagione selezionata nell'elenco"_s, u"Aggiungi una stagione"_s,
                      u"Modifica la stagione selezionata nell'elenco"_s);
    // These come last because they touch the selector, the copy button and the toolbar buttons,
    // which must exist by now.
    RefreshCopyButton();
    RefreshButtons();
}

TFrame_PriceList_LeftBar_List_Seasons::~TFrame_PriceList_LeftBar_List_Seasons() { FOnCopySeasons = nullptr; }

// The season year rolls over on 1 October: 30 September 2025 gives 2025, 1 October 2025 gives
// 2026.
int32_t TFrame_PriceList_LeftBar_List_Seasons::CurrentSeasonYear() {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(TClock::Today(), y, m, d);
    return m >= 10 ? y + 1 : y;
}

// The owner must set FOnCopySeasons before this call, since RefreshCopyButton keeps the copy
// button disabled without it and assigning the callback refreshes nothing.
void TFrame_PriceList_LeftBar_List_Seasons::Prepare(TPriceList_LeftBar_List_Seasons_ViewModel* AVM, int32_t ASelectRowVMId) {
    FVM_Weak = AVM;
    FLast_SelectRowVMId = ASelectRowVMId;
    FListView_SelectedItemIndex = -1;
    // Stays raised until the selector is complete, so that cbYearChange drops any change made
    // here. Otherwise its timer would later refill the list with no selection and report row 0 to
    // the owner.
    FComboBox_Year_IgnoreChangeEvent = true;
    FDict_RowId_Year.clear();
    FDict_Year_RowId.clear();
    cbYear->clear();
    const int32_t y0 = CurrentSeasonYear();
    // Index 0 is the current season year and each further index is one year older, so with 2026 as
    // the current one, index 2 is 2024. The two dictionaries map both ways and must be filled
    // together.
    for (int i = 0; i < kYears; ++i) {
        FDict_RowId_Year.insert(i, y0 - i);
        FDict_Year_RowId.insert(y0 - i, i);
        cbYear->addItem(u"Stagione %1"_s.arg(y0 - i));
    }
    cbYear->setCurrentIndex(0);
    RefreshCopyButton();
    if (ASelectRowVMId > 0 && FVM_Weak) {
        if (auto* r = FVM_Weak->Find(ASelectRowVMId)) {
            if (r->Kind == SKind::srvmk_Season && r->DateStart != 0) {
                const int32_t y = DateTimeCore::YearOf(r->DateStart);
                // A year outside the list gives index -1, so SelectedYear returns 0 and FillList
                // shows the seasons of all years, which keeps the requested row visible.
                cbYear->setCurrentIndex(FDict_Year_RowId.value(y, -1));
                RefreshCopyButton();
            }
        }
    }
    FComboBox_Year_IgnoreChangeEvent = false;
    FillList(SelectedYear(), ASelectRowVMId);
}

void TFrame_PriceList_LeftBar_List_Seasons::Clear() {
    FVM_Weak = nullptr;
    FFilling = true;
    lv->clear();
    FFilling = false;
    FListView_SelectedItemIndex = -1;
    RefreshCopyButton();
    RefreshButtons();
}

int32_t TFrame_PriceList_LeftBar_List_Seasons::SelectedYear() const {
    return cbYear->currentIndex() < 0 ? 0 : FDict_RowId_Year.value(cbYear->currentIndex(), 0);
}

// Rebuilds the list for a year, where 0 means no filter, and selects the row matching either the
// view model id or the model id. With no match nothing is selected.
void TFrame_PriceList_LeftBar_List_Seasons::FillList(int32_t a_year, int32_t a_selectRowVMId, const QString& a_selectModelId) {
    FFilling = true;
    lv->setUpdatesEnabled(false);
    lv->clear();
    int remembered = -1;
    if (FVM_Weak) {
        bool first = true;
        SKind last = SKind::srvmk_AllSeasons;
        for (auto* r : FVM_Weak->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text)) {
            // Only season rows are filtered, and both of their dates must fit the year; rows of
            // other kinds are listed whatever the year.
            if (a_year > 0 && r->Kind == SKind::srvmk_Season && (!InYear(r->DateStart, a_year) || !InYear(r->DateEnd, a_year)))
                continue;
            // A header goes in wherever the kind changes, which relies on the rows arriving sorted
            // by kind.
            if (first || r->Kind != last) {
                AddHeaderItem(TPriceList_LeftBar_List_Seasons_RowVM_Kind_Helper::GetDisplayText(r->Kind));
                first = false;
                last = r->Kind;
            }
            AddRowItem(r->ViewModelId(), r->Text, r->Detail, r->ImageFilePathAndName);
            // The remembered index counts header items too: with a header at 0, one row at 1 and a
            // second header at 2, the next row is 3.
            if ((a_selectRowVMId > 0 && r->ViewModelId() == a_selectRowVMId) ||
                (!a_selectModelId.isEmpty() && r->ModelId == a_selectModelId))
                remembered = lv->count() - 1;
        }
    }
    lv->setUpdatesEnabled(true);
    if (remembered >= 0) {
        lv->setCurrentRow(remembered);
        lv->scrollToItem(lv->item(remembered));
    } else {
        lv->setCurrentRow(-1);
    }
    FListView_SelectedItemIndex = remembered;
    FFilling = false;
    RefreshBold();
    RefreshButtons();
}

// Fixed rows can be neither edited nor deleted; the kind or the model id alone is enough to mark
// one.
bool TFrame_PriceList_LeftBar_List_Seasons::IsFixedRow(const TPriceList_LeftBar_List_Seasons_RowViewModel* a_row) const {
    return a_row->Kind == SKind::srvmk_AllSeasons || a_row->ModelId == PriceList_SeasonId_AllSeasons;
}

// Returns null when nothing selectable is current, but throws if the item's tag is no longer in
// the view model. After rows are removed, the list must therefore be refilled before this is
// called again.
TPriceList_LeftBar_List_Seasons_RowViewModel* TFrame_PriceList_LeftBar_List_Seasons::SelectedRow() const {
    if (FListView_SelectedItemIndex < 0 || FListView_SelectedItemIndex >= lv->count() || !FVM_Weak) return nullptr;
    const int32_t tag = RowTag(lv->item(FListView_SelectedItemIndex));
    if (tag <= 0) return nullptr;
    auto* r = FVM_Weak->Find(tag);
    if (!r) throw Exception(u"Error Message"_s);
    return r;
}

int32_t TFrame_PriceList_LeftBar_List_Seasons::SelectedRowVMId() const {
    if (FListView_SelectedItemIndex < 0 || FListView_SelectedItemIndex >= lv->count()) return 0;
    return RowTag(lv->item(FListView_SelectedItemIndex));
}

void TFrame_PriceList_LeftBar_List_Seasons::RefreshButtons() {
    const auto* r = SelectedRow();
    const bool editable = r && !IsFixedRow(r);
    sbtnToolbarBottom_Edit->setEnabled(editable);
    sbtnToolbarBottom_Delete->setEnabled(editable);
}

void TFrame_PriceList_LeftBar_List_Seasons::RefreshBold() {
    for (int i = 0; i < lv->count(); ++i) {
        QListWidgetItem* it = lv->item(i);
        if (IsHeader(it)) continue;
        QFont f = it->font();
        f.setBold(i == FListView_SelectedItemIndex);
        it->setFont(f);
    }
}

int TFrame_PriceList_LeftBar_List_Seasons::CountSeasonsOfYear(int32_t a_year) const {
    int n = 0;
    if (!FVM_Weak) return 0;
    for (auto* r : FVM_Weak->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text))
        if (r->Kind == SKind::srvmk_Season && r->ModelId != PriceList_SeasonId_AllSeasons && InYear(r->DateStart, a_year) &&
            InYear(r->DateEnd, a_year))
            ++n;
    return n;
}

// Copying is offered only while the current season year Y has no seasons. With Y = 2026 and 2026
// chosen, the source is 2025 if it has seasons; with 2024 chosen, the source is 2024 itself. The
// target is always Y, and the stored pair is what sbtnCopySeasonsClick sends.
void TFrame_PriceList_LeftBar_List_Seasons::RefreshCopyButton() {
    sbtnCopySeasons->setEnabled(false);
    sbtnCopySeasons->setText(QString());
    FCopySeasons_FromYear = 0;
    FCopySeasons_ToYear = 0;
    const int32_t y = SelectedYear();
    if (!FOnCopySeasons || !FVM_Weak || y <= 0) return;
    const int32_t Y = CurrentSeasonYear();
    if (CountSeasonsOfYear(Y) != 0) return;
    int32_t from = 0;
    if (y == Y && CountSeasonsOfYear(Y - 1) > 0)
        from = Y - 1;
    else if (y < Y && CountSeasonsOfYear(y) > 0)
        from = y;
    if (from == 0) return;
    FCopySeasons_FromYear = from;
    FCopySeasons_ToYear = Y;
    sbtnCopySeasons->setText(u"Copia da configurazione %1"_s.arg(from));
    sbtnCopySeasons->setEnabled(true);
}

void TFrame_PriceList_LeftBar_List_Seasons::cbYearChange() {
    if (FComboBox_Year_IgnoreChangeEvent) return;
    // The year is read when the timer fires, not when the selector changes. The owner then gets 0,
    // as the earlier selection is gone.
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.Year"_s, [&] {
            RefreshCopyButton();
            FLast_SelectRowVMId = 0;
            FListView_SelectedItemIndex = -1;
            FillList(SelectedYear(), 0);
            if (FOnSeasonClickProc) FOnSeasonClickProc(0);
        });
    });
}

// Further clicks are ignored until the pending one has been reported, and while a delete is being
// confirmed. The timer captures the tag rather than the item, because a refill in between would
// destroy the item.
void TFrame_PriceList_LeftBar_List_Seasons::lvItemClick(QListWidgetItem* a_item) {
    const int32_t tag = RowTag(a_item);
    if (tag <= 0 || FListView_ItemClick_TimerExecuting || !FVM_Weak || FDeleteMode_ConfirmExecuting) return;
    FListView_ItemClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, tag] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.ItemClick"_s, [&] {
            if (FOnSeasonClickProc) FOnSeasonClickProc(tag);
        });
        FListView_ItemClick_TimerExecuting = false;
    });
}

// On gaining focus the owner is told before the bold is refreshed, on losing it afterwards.
void TFrame_PriceList_LeftBar_List_Seasons::ListFocusChanged(bool a_focused) {
    FListViewIsFocused = a_focused;
    if (a_focused && FOnFocusChangedProc) FOnFocusChangedProc(true);
    RefreshBold();
    if (!a_focused && FOnFocusChangedProc) FOnFocusChangedProc(false);
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_AddClick() {
    EseguiComando(u"PriceList_Seasons.Add"_s, [this] {
        if (FOnAddSeasonProc) FOnAddSeasonProc(QString());
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_EditClick() {
    EseguiComando(u"PriceList_Seasons.Edit"_s, [this] {
        const auto* r = SelectedRow();
        if (r && !IsFixedRow(r) && FOnAddSeasonProc) FOnAddSeasonProc(r->ModelId);
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnCopySeasonsClick() {
    EseguiComando(u"PriceList_Seasons.Copy"_s, [this] {
        if (FOnCopySeasons && FCopySeasons_FromYear > 0) FOnCopySeasons(FCopySeasons_FromYear, FCopySeasons_ToYear);
    });
}

void TFrame_PriceList_LeftBar_List_Seasons::sbtnToolbarBottom_DeleteClick() {
    EseguiComando(u"PriceList_Seasons.Delete"_s, [this] { StartDelete(); });
}

// The flag blocks a second delete and item clicks from here until the answer has been handled, so
// each early return must lower it.
void TFrame_PriceList_LeftBar_List_Seasons::StartDelete() {
    if (FDeleteMode_ConfirmExecuting) return;
    FDeleteMode_ConfirmExecuting = true;
    const auto* r = SelectedRow();
    if (!r) {
        FDeleteMode_ConfirmExecuting = false;
        return;
    }
    if (IsFixedRow(r)) {
        TDialogService::Get()->MostraMessaggio(u"Questa scheda non può essere eliminata."_s);
        FDeleteMode_ConfirmExecuting = false;
        return;
    }
    SetToolbarFill(kToolbarFill_Delete);
    // Id, model id and name are copied now, because the row may be gone by the time the answer is
    // handled.
    const int32_t id = r->ViewModelId();
    const QString modelId = r->ModelId;
    const QString name = r->SeasonName.isEmpty() ? r->Text : r->SeasonName;
    const bool yes = TDialogService::Get()->ChiediSiNo(
        u"Eliminare la stagione \"%1\" ?\n\nSi noti che la stagione viene eliminata per tutti i pacchetti.\n"
        "L'operazione non può essere annullata."_s.arg(name));
    TTimerOneShot::Start(60, this, [this, yes, id, modelId] {
        TUIExceptionGuard::Esegui(u"PriceList_Seasons.DeleteAnswer"_s, [&] {
            FDeleteMode_ConfirmExecuting = false;
            SetToolbarFill(kToolbarFill);
            RefreshButtons();
            // The view model may have been cleared or replaced during the wait, so the row is
            // looked up again by id.
            if (!yes || !FVM_Weak || !FVM_Weak->Find(id)) return;
            // The owner is told while the row is still in the view model; only then is it removed
            // and the list refilled around the next row.
            if (FOnDeletedProc) FOnDeletedProc(id, modelId);
            int32_t next = 0;
            FVM_Weak->DeleteRow(id, next);
            FLast_SelectRowVMId = next;
            FillList(SelectedYear(), FLast_SelectRowVMId);
            // Deleting the last season of the current season year can make copying available
            // again.
            RefreshCopyButton();
            if (FOnSeasonClickProc) FOnSeasonClickProc(next);
        });
    });
}
