/*
 * Manages the list of row-group templates and the controller that shows it centred over a parent
 * widget. Prepare clones the caller's grids, and adding, editing and deleting all work on that
 * clone. One template is edited in a nested TFrame_PriceList_RowsGroup_Edit, which takes the place
 * of the list while it is open. Saving writes the templates on a pool thread, and only a
 * successful write copies the clone back into the caller's data and closes the view. The
 * controller creates the frame on Show and disposes of it once it reports that it closed.
 */
#include "UI/Listino/Frame_PriceList_RowsGroups_TemplateList_Unit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>
#include <mutex>

#include "Foundation/DialogService_Unit.h"
#include "UI/Listino/Frame_PriceList_RowsGroup_Edit_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_RowsGroups_TemplateList_Unit_detail {

// Guards the function object below, not the writing itself: the lock is held only while the
// function is set or copied.
std::mutex g_saveMutex;
TFrame_PriceList_RowsGroups_TemplateList::TSaveTemplatesFn g_saveFn;

// Returns a copy, so a later SetSaveTemplatesFn does not affect a save that has already picked up
// its function. Without a function set, the templates go to the adapter's file writer.
TFrame_PriceList_RowsGroups_TemplateList::TSaveTemplatesFn SaveFn() {
    std::lock_guard<std::mutex> lock(g_saveMutex);
    if (g_saveFn) return g_saveFn;
    return [](const TPriceList_Grid_RowGroup_Prototype_List* a_list) {
        return TPriceList_Adapters::FileESettori_SaveV2018(a_list);
    };
}

const QString kTemplatesEmptyText =
    u"In questo elenco verranno visualizzati i modelli da utilizzare per i gruppi di file.\nIl modello consente di "
    "evitare di digitare nuovamente i gruppi di file ogni volta che si aggiunge un pacchetto.\n\nL'elenco è vuoto. "
    "Premere il pulsante [+] (posto in basso) per aggiungere un modello."_s;

const QString kTemplatesInstructions =
    u"Per \"gruppo\" si intende una o più file che hanno lo stesso prezzo.\n\nAd esempio, se i posti nella fila 1 e "
    "nella fila 2 hanno lo stesso prezzo, raggruppare le file 1 e 2 nello stesso gruppo, per evitare di digitare più "
    "volte lo stesso prezzo."_s;

const QString kTemplatesSaveError =
    u"[SalvaModelli] Errore: impossibile scrivere il file dei modelli di gruppi di file.\nLe modifiche non sono state "
    "salvate."_s;

}  // namespace Frame_PriceList_RowsGroups_TemplateList_Unit_detail

namespace TL_D = Frame_PriceList_RowsGroups_TemplateList_Unit_detail;

// Replaces the writer for all instances of the frame, since it is kept in a global. Passing an
// empty function brings back the default writer.
void TFrame_PriceList_RowsGroups_TemplateList::SetSaveTemplatesFn(TSaveTemplatesFn a_fn) {
    std::lock_guard<std::mutex> lock(TL_D::g_saveMutex);
    TL_D::g_saveFn = std::move(a_fn);
}

TFrame_PriceList_RowsGroups_TemplateList::TFrame_PriceList_RowsGroups_TemplateList(QWidget* a_owner) : QWidget(a_owner) {
    static int s_count = 0;
    setObjectName(u"Frame_PriceList_RowsGroup_Edit"_s + QString::number(++s_count));
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_RowsGroups_TemplateList{background:white;border:1px solid #B0B0B0;}"
                  "QWidget#top{background:#1452A2;} QLabel#title{color:white;font-weight:bold;font-size:13pt;}"
                  "QPushButton#bar{color:white;border:none;font-weight:bold;font-size:12pt;padding:4px 8px;}"
                  "QWidget#instr{background:#FFF8DC;} QLabel#instrText{color:#404040;}"
                  "QWidget#bottom{background:#C8D4DE;}"
                  "QPushButton#tool{font-size:12pt;padding:6px 12px;border-radius:6px;background:white;}"
                  "QPushButton#tool:disabled{color:#A0A0A0;}"
                  "QLabel#empty{color:#505050;font-size:11pt;}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The frame has two pages in one layout, this list page and the editor container added at the
    // end. One is hidden whenever the other is shown, so each gets the whole area.
    lyMainListContainer = new QWidget(this);
    auto* root = new QVBoxLayout(lyMainListContainer);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QWidget(lyMainListContainer);
    top->setObjectName(u"top"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* tl = new QHBoxLayout(top);
    sbtnToolbarTop_CancelAndClose = new QPushButton(u"✕"_s, top);
    sbtnToolbarTop_CancelAndClose->setObjectName(u"bar"_s);
    sbtnToolbarTop_CancelAndClose->setToolTip(u"Annulla e chiudi questa finestra."_s);
    auto* title = new QLabel(u"Modelli di gruppi di file"_s, top);
    title->setObjectName(u"title"_s);
    title->setAlignment(Qt::AlignCenter);
    sbtnToolbarTop_SaveAndClose = new QPushButton(u"SALVA"_s, top);
    sbtnToolbarTop_SaveAndClose->setObjectName(u"bar"_s);
    tl->addWidget(sbtnToolbarTop_CancelAndClose);
    tl->addWidget(title, 1);
    tl->addWidget(sbtnToolbarTop_SaveAndClose);
    root->addWidget(top);

    auto* listArea = new QWidget(lyMainListContainer);
    auto* la = new QVBoxLayout(listArea);
    la->setContentsMargins(0, 0, 0, 0);
    lv = new QListWidget(listArea);
    lv->setIconSize(QSize(32, 32));
    lv->setWordWrap(true);
    lv->setStyleSheet(u"QListWidget{border:none;}QListWidget::item{min-height:50px;border-bottom:1px solid #E6E6E6;"
                      "padding-left:10px;}"_s);
    la->addWidget(lv);
    // Not added to the layout of listArea, because it has to lie over the list; FillList positions
    // it by hand, and relies on the fixed size set here.
    lyListEmpty = new QWidget(listArea);
    lyListEmpty->setFixedSize(281, 225);
    auto* el = new QVBoxLayout(lyListEmpty);
    txtListEmpty = new QLabel(lyListEmpty);
    txtListEmpty->setObjectName(u"empty"_s);
    txtListEmpty->setWordWrap(true);
    txtListEmpty->setAlignment(Qt::AlignCenter);
    el->addWidget(txtListEmpty);
    lyListEmpty->hide();
    root->addWidget(listArea, 1);

    auto* instr = new QWidget(lyMainListContainer);
    instr->setObjectName(u"instr"_s);
    instr->setAttribute(Qt::WA_StyledBackground, true);
    auto* il = new QVBoxLayout(instr);
    txtDescription = new QLabel(TL_D::kTemplatesInstructions, instr);
    txtDescription->setObjectName(u"instrText"_s);
    txtDescription->setWordWrap(true);
    il->addWidget(txtDescription);
    root->addWidget(instr);

    auto* bottom = new QWidget(lyMainListContainer);
    bottom->setObjectName(u"bottom"_s);
    bottom->setAttribute(Qt::WA_StyledBackground, true);
    bottom->setFixedHeight(52);
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(0, 0, 0, 0);
    lyToolbarBottom_Normal = new QWidget(bottom);
    auto* nl = new QHBoxLayout(lyToolbarBottom_Normal);
    sbtnDeleteSelectedRow = new QPushButton(u"Elimina"_s, lyToolbarBottom_Normal);
    sbtnDeleteSelectedRow->setObjectName(u"tool"_s);
    sbtnDeleteSelectedRow->setToolTip(u"Seleziona uno o più gruppi da eliminare."_s);
    sbtnAddRow = new QPushButton(u"+"_s, lyToolbarBottom_Normal);
    sbtnAddRow->setObjectName(u"tool"_s);
    sbtnAddRow->setToolTip(u"Aggiungi un gruppo alla fine."_s);
    nl->addWidget(sbtnDeleteSelectedRow);
    nl->addStretch(1);
    nl->addWidget(sbtnAddRow);
    nl->addStretch(1);
    // As wide as the delete button, so that the add button stays centred.
    auto* balance = new QWidget(lyToolbarBottom_Normal);
    balance->setFixedWidth(sbtnDeleteSelectedRow->sizeHint().width());
    nl->addWidget(balance);
    // The normal bar and the delete bar share the bottom strip. Only one is shown at a time,
    // switched by sbtnDeleteSelectedRowClick and EndDeleteMode.
    lyToolbarBottom_Delete = new QWidget(bottom);
    auto* dl = new QHBoxLayout(lyToolbarBottom_Delete);
    sbtnToolbarBottom_DeleteMode_Confirm = new QPushButton(u"ELIMINA"_s, lyToolbarBottom_Delete);
    sbtnToolbarBottom_DeleteMode_Confirm->setObjectName(u"tool"_s);
    sbtnToolbarBottom_DeleteMode_Cancel = new QPushButton(u"Annulla"_s, lyToolbarBottom_Delete);
    sbtnToolbarBottom_DeleteMode_Cancel->setObjectName(u"tool"_s);
    dl->addWidget(sbtnToolbarBottom_DeleteMode_Confirm);
    dl->addStretch(1);
    dl->addWidget(sbtnToolbarBottom_DeleteMode_Cancel);
    lyToolbarBottom_Delete->hide();
    bl->addWidget(lyToolbarBottom_Normal);
    bl->addWidget(lyToolbarBottom_Delete);
    root->addWidget(bottom);
    outer->addWidget(lyMainListContainer);

    lyViewAddEditContainer = new QWidget(this);
    auto* al = new QVBoxLayout(lyViewAddEditContainer);
    al->setContentsMargins(0, 0, 0, 0);
    lyViewAddEditContainer->hide();
    outer->addWidget(lyViewAddEditContainer);

    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvItemClick(a_item); });
    connect(lv, &QListWidget::currentRowChanged, this, [this](int) { RefreshDeleteButton(); });
    connect(sbtnAddRow, &QPushButton::clicked, this, [this] { sbtnAddRowClick(); });
    connect(sbtnDeleteSelectedRow, &QPushButton::clicked, this, [this] { sbtnDeleteSelectedRowClick(); });
    connect(sbtnToolbarBottom_DeleteMode_Confirm, &QPushButton::clicked, this,
            [this] { sbtnToolbarBottom_DeleteMode_ConfirmClick(); });
    connect(sbtnToolbarBottom_DeleteMode_Cancel, &QPushButton::clicked, this,
            [this] { sbtnToolbarBottom_DeleteMode_CancelClick(); });
    connect(sbtnToolbarTop_CancelAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    connect(sbtnToolbarTop_SaveAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    RefreshDeleteButton();
}

TFrame_PriceList_RowsGroups_TemplateList::~TFrame_PriceList_RowsGroups_TemplateList() = default;

// Must run before Animation_In_End, which fills the list from the clone made here. If the data
// hold no Grids there is no clone: the list then shows its empty text and OpenEditor returns at
// once.
void TFrame_PriceList_RowsGroups_TemplateList::Prepare(TPriceListVMData* AData) {
    if (!AData) {
        Clear();
        return;
    }
    FPriceListVM_Copy.reset();
    // Refers to the caller's data without copying them, so they have to stay alive until the view
    // closes or is cleared. They supply the display texts and receive the result of a save.
    FData_Weak = AData;
    if (AData->Grids) FPriceListVM_Copy = AData->Grids->DeepClone();
    lyViewAddEditContainer->hide();
    lyViewAddEditContainer->lower();
    lyMainListContainer->show();
}

void TFrame_PriceList_RowsGroups_TemplateList::Clear() {
    FPriceListVM_Copy.reset();
    FData_Weak = nullptr;
    FDeleteMode = false;
    lv->clear();
    RefreshDeleteButton();
}

// To be called before the frame is destroyed. The callback goes first, so that a close still
// waiting on its timer cannot reach the owner, and the nested editor is prepared in the same way.
void TFrame_PriceList_RowsGroups_TemplateList::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FPriceListVM_Copy.reset();
    FData_Weak = nullptr;
    if (FView_AddEdit) FView_AddEdit->PrimaDiChiamareFree();
    setParent(nullptr);
}

void TFrame_PriceList_RowsGroups_TemplateList::Animation_In_Start() {
    // The frame may have been left in delete mode; this restores the normal bar before the list is
    // shown again.
    EndDeleteMode();
    lv->clear();
}

void TFrame_PriceList_RowsGroups_TemplateList::Animation_In_End() { FillList(); }
void TFrame_PriceList_RowsGroups_TemplateList::Animation_Out_End() { lv->clear(); }

bool TFrame_PriceList_RowsGroups_TemplateList::ListEmptyShown() const { return !lyListEmpty->isHidden(); }

bool TFrame_PriceList_RowsGroups_TemplateList::EditorShown() const { return !lyViewAddEditContainer->isHidden(); }

// Rebuilds the list from the templates in the working clone, and shows the explanatory panel when
// there are none. New rows carry no check state and so have no check boxes, which is why
// FDeleteMode is reset here too.
void TFrame_PriceList_RowsGroups_TemplateList::FillList() {
    FDeleteMode = false;
    lv->setUpdatesEnabled(false);
    lv->clearSelection();
    lv->clear();
    TPriceList_Grid_RowGroup_Prototype_List* templates = FPriceListVM_Copy ? FPriceListVM_Copy->RowsGroupsTemplates() : nullptr;
    if (templates) {
        for (TPriceList_Grid_RowGroup_Prototype* t : templates->ToArray()) {
            // The three view models are passed as null when no data are set.
            const QString text = t->CreateDisplayText(FData_Weak ? FData_Weak->PacketsVM.get() : nullptr,
                                                      FData_Weak ? FData_Weak->SeasonVM.get() : nullptr,
                                                      FData_Weak ? FData_Weak->BeachVM.get() : nullptr);
            auto* it = new QListWidgetItem(text, lv);
            // The view model id is the key of a row: opening, ticking and deleting all find the
            // template through it, not through the row position.
            it->setData(Qt::UserRole, t->ViewModelId());
            it->setSizeHint(QSize(0, 50));
        }
    }
    lv->setUpdatesEnabled(true);
    if (lv->count() > 0) {
        lyListEmpty->hide();
        lyListEmpty->lower();
    } else {
        txtListEmpty->setText(TL_D::kTemplatesEmptyText);
        // Centres the panel over the list area at its present size. With an area 481 wide and the
        // panel 281 wide, the left edge is (481 - 281) / 2 = 100.
        QWidget* area = lv->parentWidget();
        lyListEmpty->move((area->width() - lyListEmpty->width()) / 2, (area->height() - lyListEmpty->height()) / 2);
        lyListEmpty->raise();
        lyListEmpty->show();
    }
    RefreshDeleteButton();
}

// One row is enough, selected or not, because the button does not delete anything itself: it
// starts the mode in which rows are ticked.
void TFrame_PriceList_RowsGroups_TemplateList::RefreshDeleteButton() { sbtnDeleteSelectedRow->setEnabled(lv->count() > 0); }

// Ticks or unticks the rows with that tag, as a click on their check box would. A tag that is not
// listed changes nothing.
void TFrame_PriceList_RowsGroups_TemplateList::Tick(int32_t a_tag, bool a_on) {
    for (int i = 0; i < lv->count(); ++i)
        if (lv->item(i)->data(Qt::UserRole).toInt() == a_tag) lv->item(i)->setCheckState(a_on ? Qt::Checked : Qt::Unchecked);
}

void TFrame_PriceList_RowsGroups_TemplateList::lvItemClick(QListWidgetItem* a_item) {
    RefreshDeleteButton();
    // In delete mode a click is meant for the check box, so it must not open the editor.
    if (FDeleteMode || !a_item) return;
    const int32_t tag = a_item->data(Qt::UserRole).toInt();
    // Tags of 0 or below stop here because OpenEditor takes 0 as a request for a new template; a
    // row without a valid id would otherwise open an empty one.
    if (tag <= 0 || FLVButtonClick_TimerExecuting) return;
    FLVButtonClick_TimerExecuting = true;
    // The tag is captured instead of the item pointer, since the list may be rebuilt, and the item
    // deleted, before the timer fires.
    TTimerOneShot::Start(60, this, [this, tag] {
        TUIExceptionGuard::Esegui(u"TemplateList.Open"_s, [&] {
            RefreshDeleteButton();
            OpenEditor(tag);
        });
        FLVButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_RowsGroups_TemplateList::sbtnAddRowClick() {
    if (FLVAddClick_TimerExecuting) return;
    FLVAddClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"TemplateList.Add"_s, [&] { OpenEditor(0); });
        FLVAddClick_TimerExecuting = false;
    });
}

// Opens the editor on the template with that view model id, or on a new one when the tag is 0. If
// the template is no longer in the clone, nothing changes on screen.
void TFrame_PriceList_RowsGroups_TemplateList::OpenEditor(int32_t a_tag) {
    if (!FPriceListVM_Copy) return;
    QString id = PriceList_Template_NewTemplate_Id;
    if (a_tag > 0) {
        auto* t = FPriceListVM_Copy->RowsGroupsTemplates()->Find_byRowViewModelId(a_tag);
        if (!t) return;
        id = t->Id;
    }
    // The editor is created on first use and then kept, so its callback is connected once and
    // later openings only prepare it again.
    if (!FView_AddEdit) {
        FView_AddEdit = new TFrame_PriceList_RowsGroup_Edit(lyViewAddEditContainer);
        lyViewAddEditContainer->layout()->addWidget(FView_AddEdit);
        // Whether the editor saved does not matter here: it was given the clone to work with, so
        // refilling the list shows the right state either way. Nothing reaches the file until this
        // frame is saved too.
        FView_AddEdit->FOnCloseProc = [this](bool) {
            FView_AddEdit->Animation_Out_Start();
            lyViewAddEditContainer->hide();
            lyViewAddEditContainer->lower();
            lyMainListContainer->raise();
            lyMainListContainer->show();
            FView_AddEdit->Animation_Out_End();
            FillList();
        };
    }
    // The order matters: Prepare loads the editor's logic, Animation_In_Start empties its list,
    // and Animation_In_End fills it once the container is on screen.
    FView_AddEdit->Prepare_AddEditTemplate(FPriceListVM_Copy.get(), id, FData_Weak);
    FView_AddEdit->Animation_In_Start();
    lyMainListContainer->hide();
    lyMainListContainer->lower();
    lyViewAddEditContainer->raise();
    lyViewAddEditContainer->show();
    FView_AddEdit->Animation_In_End();
}

// Starts delete mode: each row gets an unticked check box and the bottom strip changes to the
// confirm and cancel buttons. No template is removed at this point.
void TFrame_PriceList_RowsGroups_TemplateList::sbtnDeleteSelectedRowClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"TemplateList.DeleteMode"_s, [&] {
            FDeleteMode = true;
            for (int i = 0; i < lv->count(); ++i) {
                lv->item(i)->setFlags(lv->item(i)->flags() | Qt::ItemIsUserCheckable);
                // The box is drawn only once the item has a check state; the flag above merely
                // lets the operator change it.
                lv->item(i)->setCheckState(Qt::Unchecked);
            }
            sbtnAddRow->hide();
            lyToolbarBottom_Normal->hide();
            lyToolbarBottom_Normal->lower();
            lyToolbarBottom_Delete->raise();
            lyToolbarBottom_Delete->show();
        });
        FButtonClick_TimerExecuting = false;
    });
}

// Brings the rows and the bottom strip back to normal. It also runs when delete mode is not
// active, from Animation_In_Start, in which case the rows are left alone. Resetting
// FDeleteMode_ConfirmExecuting here is what allows the next confirmation.
void TFrame_PriceList_RowsGroups_TemplateList::EndDeleteMode() {
    FDeleteMode_ConfirmExecuting = false;
    if (FDeleteMode) {
        for (int i = 0; i < lv->count(); ++i) {
            // An invalid value removes the check box. Setting Qt::Unchecked would leave an empty
            // box on the row.
            lv->item(i)->setData(Qt::CheckStateRole, QVariant());
            lv->item(i)->setFlags(lv->item(i)->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    FDeleteMode = false;
    lyToolbarBottom_Delete->hide();
    lyToolbarBottom_Delete->lower();
    lyToolbarBottom_Normal->raise();
    lyToolbarBottom_Normal->show();
    sbtnAddRow->raise();
    sbtnAddRow->show();
    RefreshDeleteButton();
}

void TFrame_PriceList_RowsGroups_TemplateList::sbtnToolbarBottom_DeleteMode_CancelClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"TemplateList.DeleteCancel"_s, [&] { EndDeleteMode(); });
        FButtonClick_TimerExecuting = false;
    });
}

// Collects the ticked rows, asks once for all of them, and applies the answer from a second timer.
// With nothing ticked it simply leaves delete mode without a question.
void TFrame_PriceList_RowsGroups_TemplateList::sbtnToolbarBottom_DeleteMode_ConfirmClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        TUIExceptionGuard::Esegui(u"TemplateList.DeleteConfirm"_s, [&] {
            // A return here leaves only the inner lambda, so the button flag below is still
            // released. This second flag stays set until EndDeleteMode, and so also covers the
            // wait between the answer and its handling.
            if (FDeleteMode_ConfirmExecuting) return;
            FDeleteMode_ConfirmExecuting = true;
            QList<int32_t> ids;
            for (int i = 0; i < lv->count(); ++i)
                if (lv->item(i)->checkState() == Qt::Checked) ids << qMax(0, lv->item(i)->data(Qt::UserRole).toInt());
            if (ids.isEmpty()) {
                EndDeleteMode();
                return;
            }
            // One ticked row gets the singular text; three give "Eliminare i 3 modelli selezionati
            // ?".
            const QString question = ids.size() == 1 ? u"Eliminare il modello selezionato ?"_s
                                                     : u"Eliminare i %1 modelli selezionati ?"_s.arg(ids.size());
            const bool yes = TDialogService::Get()->ChiediSiNo(question);
            // The ids travel by value, because the rows they came from may be gone by then.
            TTimerOneShot::Start(60, this, [this, yes, ids] {
                TUIExceptionGuard::Esegui(u"TemplateList.DeleteAnswer"_s, [&] {
                    EndDeleteMode();
                    // Checked again because the view may have been closed or cleared since the
                    // question was answered; the clone is then gone. Delete mode has ended by this
                    // point, also when the answer was no.
                    if (!yes || !FPriceListVM_Copy) return;
                    // Removes the templates from the clone only. Closing without saving discards
                    // the deletion.
                    for (int32_t id : ids)
                        if (id > 0) FPriceListVM_Copy->RowsGroupsTemplates()->Delete_byRowViewModelId(id);
                    FillList();
                });
            });
        });
        FButtonClick_TimerExecuting = false;
    });
}

void TFrame_PriceList_RowsGroups_TemplateList::sbtnToolbarTop_CancelAndCloseClick() { RunClose(false); }
void TFrame_PriceList_RowsGroups_TemplateList::sbtnToolbarTop_SaveAndCloseClick() { RunClose(true); }

// Two flags block a second close: the first covers the 100 ms delay, while FSaveRunning covers the
// write, which can last longer than the timer. Cancelling finishes at once; saving goes on to the
// pool thread and finishes from there.
void TFrame_PriceList_RowsGroups_TemplateList::RunClose(bool a_save) {
    if (FOnCloseProc_TimerExecuting || FSaveRunning) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, a_save] {
        TUIExceptionGuard::Esegui(u"TemplateList.Close"_s, [&] {
            if (!a_save) {
                FinishClose(false);
                return;
            }
            if (!FData_Weak || !FPriceListVM_Copy) return;  // nothing to save: the view stays open
            // The file is written first, off the main thread; the editor's data take the copy only
            // once it is on disk, so a failed write leaves both the data and the operator's changes.
            std::shared_ptr<TPriceList_Grid_RowGroup_Prototype_List> templates(
                FPriceListVM_Copy->RowsGroupsTemplates()->DeepClone());
            // From here until the result comes back neither close button can be used, so the clone
            // is not discarded by a cancel while its templates are being written.
            FSaveRunning = true;
            sbtnToolbarTop_SaveAndClose->setEnabled(false);
            sbtnToolbarTop_CancelAndClose->setEnabled(false);
            // Becomes null if the frame is deleted during the write. The worker only passes it
            // along; it is tested and used on the main thread.
            QPointer<TFrame_PriceList_RowsGroups_TemplateList> self(this);
            auto save = TL_D::SaveFn();
            // The worker has its own clone of the templates, so the main thread may go on using
            // the working copy without a lock. The shared pointer keeps that clone alive for as
            // long as the task needs it.
            QThreadPool::globalInstance()->start([self, templates, save] {
                // An exception that left a pool task would end the program, so one thrown by the
                // writer is treated as a failed save.
                bool ok = false;
                try {
                    ok = save(templates.get());
                } catch (...) {
                    ok = false;
                }
                // Widgets may be touched only on the main thread. Queuing on qApp brings the
                // result there, and needs no access to the frame from the worker, where it could
                // be deleted at any moment.
                QMetaObject::invokeMethod(
                    qApp,
                    [self, ok] {
                        if (!self) return;
                        TUIExceptionGuard::Esegui(u"TemplateList.Saved"_s, [&] {
                            // Released before the outcome is looked at, so that after a failed
                            // write the operator can try again or cancel.
                            self->FSaveRunning = false;
                            self->sbtnToolbarTop_SaveAndClose->setEnabled(true);
                            self->sbtnToolbarTop_CancelAndClose->setEnabled(true);
                            if (!ok) {
                                TDialogService::Get()->MostraMessaggio(TL_D::kTemplatesSaveError);
                                return;
                            }
                            // Both may have been cleared during the write, for example by Clear,
                            // so they are tested again. Grids is created when missing, to give
                            // DeepCopy something to copy into.
                            if (self->FData_Weak && self->FPriceListVM_Copy) {
                                if (!self->FData_Weak->Grids) self->FData_Weak->Grids = std::make_unique<TPriceList_Grid_ViewModel_List>();
                                self->FData_Weak->Grids->DeepCopy(self->FPriceListVM_Copy.get());
                            }
                            self->FinishClose(true);
                        });
                    },
                    Qt::QueuedConnection);
            });
        });
        FOnCloseProc_TimerExecuting = false;
    });
}

// Drops the clone and the reference to the caller's data before the callback runs, as the last
// step of both a cancel and a successful save. The frame needs a new Prepare before it can be used
// again.
void TFrame_PriceList_RowsGroups_TemplateList::FinishClose(bool a_saved) {
    FPriceListVM_Copy.reset();
    FData_Weak = nullptr;
    // A copy: the callback may free this frame's state while it runs.
    auto proc = FOnCloseProc;
    if (proc) proc(a_saved);
}

// --- controller ---

TPriceList_RowsGroupsTemplateList_ViewController::TPriceList_RowsGroupsTemplateList_ViewController() = default;

// PrimaDiChiamareFree removes the callback that captures this controller and detaches the frame
// from its parent, so the delete here is the only one and cannot call back into the controller.
TPriceList_RowsGroupsTemplateList_ViewController::~TPriceList_RowsGroupsTemplateList_ViewController() {
    if (FView_RowsGroupEdit) {
        FView_RowsGroupEdit->PrimaDiChiamareFree();
        delete FView_RowsGroupEdit.data();
    }
}

// Shows the view over AParent and keeps ACloseProc for when it closes. An existing frame is
// prepared again; otherwise a new one is made. The data must stay alive until ACloseProc is
// called.
void TPriceList_RowsGroupsTemplateList_ViewController::Show(QWidget* AParent, TPriceListVMData* AData,
                                                            std::function<void()> ACloseProc) {
    FCloseProc = std::move(ACloseProc);
    FParent = AParent;
    if (!FView_RowsGroupEdit) {
        FView_RowsGroupEdit = new TFrame_PriceList_RowsGroups_TemplateList(nullptr);
        FView_RowsGroupEdit->FOnCloseProc = [this](bool a_saved) { ViewClosed(a_saved); };
    }
    TFrame_PriceList_RowsGroups_TemplateList* v = FView_RowsGroupEdit.data();
    // Changing the parent hides a widget, so the show() further down is needed even for a frame
    // that was visible before.
    v->setParent(AParent);
    // The frame is centred, but its corner is not placed outside the parent: if the parent were
    // 100 narrower than the frame, the offset of -50 would become 0.
    if (AParent)
        v->move(qMax(0, (AParent->width() - v->width()) / 2), qMax(0, (AParent->height() - v->height()) / 2));
    v->Prepare(AData);
    FIsVisible = true;
    if (AParent) AParent->raise();
    v->Animation_In_Start();
    v->raise();
    v->show();
    v->Animation_In_End();
}

// Runs for a save and a cancel alike; the saved flag is not passed on to the close procedure.
void TPriceList_RowsGroupsTemplateList_ViewController::ViewClosed(bool) {
    // Taken out of the member before the call, so that one Show leads to at most one call.
    auto proc = std::move(FCloseProc);
    FCloseProc = nullptr;
    if (proc) proc();
    // Freed after the click that closed it has returned.
    QPointer<TFrame_PriceList_RowsGroups_TemplateList> v = FView_RowsGroupEdit;
    // The controller lets go of the frame now, although it is deleted later, so the next Show
    // creates a new one.
    FView_RowsGroupEdit = nullptr;
    FIsVisible = false;
    if (!v) return;
    v->Animation_Out_Start();
    v->hide();
    v->lower();
    // Undoes the raise() from Show when the parent is an embedded widget; a top-level window is
    // left where it is.
    if (FParent && !FParent->isWindow()) FParent->lower();
    v->Animation_Out_End();
    // Removes the frame's callback while FinishClose is still running it further up the stack,
    // which works because FinishClose calls a copy.
    v->PrimaDiChiamareFree();
    v->deleteLater();
}
