/*
 * Shows the packets of the selected beach and the resources in one list, with a beach selector,
 * three view modes, an add popup and a placeholder for an empty list. Prepare takes the view model
 * and loads the beaches; from then on Prepare, a beach change, a mode change and a deletion each
 * end in FillList, which rebuilds the items from the model. The items keep row ids, not pointers,
 * so edit and delete look the row up with Find. User actions are put off by short timers, some
 * with flags that drop repeats. Results leave through callbacks that may be unset.
 */
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_LeftBar_List_Packets_Unit_detail {

QIcon IconOf(TImmagineId a_iid) {
    QImage img;
    if (!TImmagineId_Helper::LoadImage(a_iid, &img) || img.isNull()) return {};
    return QIcon(QPixmap::fromImage(img));
}

const QString kSegmentCss =
    u"QPushButton{border:none;background:transparent;color:#333;font-size:13px;padding:4px;}"
    "QPushButton:checked{color:#1E90FF;font-weight:bold;}"_s;

}  // namespace Frame_PriceList_LeftBar_List_Packets_Unit_detail

using namespace Frame_PriceList_LeftBar_List_Packets_Unit_detail;

TFrame_PriceList_LeftBar_List_Packets::TFrame_PriceList_LeftBar_List_Packets(QWidget* a_owner)
    : TFrame_PriceList_LeftBar_List_Base(a_owner, u"Frame_PriceList_LeftBar_List_Packets"_s) {
    QVBoxLayout* root = Root();
    cbBeach = CreaSelettore(u"cbBeach"_s, [this] { cbBeachChange(); });

    rViewMode = new QWidget(this);
    rViewMode->setObjectName(u"rViewMode"_s);
    auto* modes = new QHBoxLayout(rViewMode);
    modes->setContentsMargins(0, 0, 0, 0);
    modes->setSpacing(0);
    // Each instance has its own segment group.
    const QString group = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    auto segment = [&](QPushButton*& a_button, QWidget*& a_line, const QString& a_name, const QString& a_hint) {
        auto* box = new QWidget(rViewMode);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        a_button = new QPushButton(box);
        a_button->setObjectName(a_name);
        a_button->setCheckable(true);
        // A dynamic property does not make the segments exclusive; ApplyModeButtons does, by
        // setting all three checks from FViewMode.
        a_button->setProperty("groupName", group);
        a_button->setStyleSheet(kSegmentCss);
        a_button->setToolTip(a_hint);
        a_button->setMinimumHeight(36);
        a_button->setIconSize(QSize(24, 24));
        a_line = new QWidget(box);
        a_line->setFixedHeight(3);
        a_line->setStyleSheet(u"background:#1E90FF;"_s);
        v->addWidget(a_button);
        v->addWidget(a_line);
        modes->addWidget(box, 1);
    };
    segment(sbtnMode_All, lineMode_All, u"sbtnMode_All"_s, u"Visualizza pacchetti e risorse"_s);
    segment(sbtnMode_Packets, lineMode_Packets, u"sbtnMode_Packets"_s, u"Visualizza solo i pacchetti"_s);
    segment(sbtnMode_Resources, lineMode_Resources, u"sbtnMode_Resources"_s, u"Visualizza solo le risorse"_s);
    sbtnMode_All->setText(u"Tutti"_s);
    sbtnMode_Packets->setIcon(IconOf(TImmagineId::iid_Btn_Pacchetti));
    sbtnMode_Resources->setIcon(IconOf(TImmagineId::iid_Btn_Risorse));
    connect(sbtnMode_All, &QPushButton::clicked, this, [this] { sbtnMode_AllClick(); });
    connect(sbtnMode_Packets, &QPushButton::clicked, this, [this] { sbtnMode_PacketsClick(); });
    connect(sbtnMode_Resources, &QPushButton::clicked, this, [this] { sbtnMode_ResourcesClick(); });
    root->addWidget(rViewMode);

    lvBack = new QWidget(this);
    auto* back = new QVBoxLayout(lvBack);
    back->setContentsMargins(0, 0, 0, 0);
    // The list gets a container of its own so that the placeholder can cover exactly the same
    // area, outside the layout.
    CreaLista(lvBack, back, 0);
    root->addWidget(lvBack, 1);
    connect(lv, &QListWidget::currentRowChanged, this, [this](int) {
        // FillList clears and refills the list with this flag up and refreshes once at the end.
        // Selecting by keyboard updates just the bold and the delete button here; FOnSelectRowProc
        // is called by lvItemClick and FillList.
        if (FFilling) return;
        RefreshBold();
        RefreshDeleteButton();
    });

    CreaToolbarBottom(u"Elimina il pacchetto o la risorsa selezionata nell'elenco"_s,
                      u"Aggiungi un pacchetto o una risorsa"_s,
                      u"Modifica il pacchetto o la risorsa selezionata nell'elenco"_s);

    // The add popup above the add button.
    FPopupAdd = new QFrame(this);
    FPopupAdd->setObjectName(u"PopupAdd"_s);
    FPopupAdd->setFrameShape(QFrame::StyledPanel);
    FPopupAdd->setStyleSheet(u"#PopupAdd{background:white;border:1px solid silver;border-radius:4px;}"_s);
    auto* pv = new QVBoxLayout(FPopupAdd);
    pv->setContentsMargins(8, 6, 8, 8);
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(u"Aggiungi"_s, FPopupAdd);
    title->setStyleSheet(u"font-weight:bold;font-size:14px;"_s);
    sbtnPopupClose = new QPushButton(u"✕"_s, FPopupAdd);
    sbtnPopupClose->setObjectName(u"sbtnPopupClose"_s);
    sbtnPopupClose->setFlat(true);
    head->addWidget(title, 1);
    head->addWidget(sbtnPopupClose);
    pv->addLayout(head);
    btnPopup_AddPacket = new QPushButton(u"            Pacchetto"_s, FPopupAdd);
    btnPopup_AddPacket->setObjectName(u"btnPopup_AddPacket"_s);
    btnPopup_AddResource = new QPushButton(u"            Risorsa"_s, FPopupAdd);
    btnPopup_AddResource->setObjectName(u"btnPopup_AddResource"_s);
    for (QPushButton* b : {btnPopup_AddPacket, btnPopup_AddResource}) {
        b->setMinimumHeight(40);
        b->setIconSize(QSize(28, 28));
        b->setStyleSheet(u"QPushButton{text-align:left;padding-left:6px;}"_s);
        pv->addWidget(b);
    }
    FPopupAdd->resize(200, 140);
    FPopupAdd->hide();
    connect(sbtnPopupClose, &QPushButton::clicked, this, [this] { sbtnPopupCloseClick(); });
    connect(btnPopup_AddPacket, &QPushButton::clicked, this, [this] { btnPopup_AddPacketClick(); });
    connect(btnPopup_AddResource, &QPushButton::clicked, this, [this] { btnPopup_AddResourceClick(); });

    ApplyModeButtons();
    RefreshDeleteButton();
}

TFrame_PriceList_LeftBar_List_Packets::~TFrame_PriceList_LeftBar_List_Packets() = default;

// Can be called again with another model: the view mode the user chose is kept, while the beach
// goes back to the first one. The list is filled directly at the end, without waiting for the
// selector's signal.
void TFrame_PriceList_LeftBar_List_Packets::Prepare(TPriceList_LeftBar_List_Packets_ViewModel* AVM,
                                                    int32_t ASelectRowVMId) {
    FVM_Weak = AVM;
    FLastPrepare_SelectRowVMId = ASelectRowVMId;
    if (!FViewMode_IsValid) {
        FViewMode = TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources;
        FViewMode_IsValid = true;
        ApplyModeButtons();
    }
    // clear, addItem and setCurrentIndex can change the selector's index; with the flag down each
    // change would schedule a further FillList.
    FComboBox_Beach_IgnoreChangeEvent = true;
    FDict_RowId_BeachId.clear();
    cbBeach->clear();
    if (FVM_Weak && FVM_Weak->BeachList()) {
        const auto beaches = FVM_Weak->BeachList()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale);
        for (TSpiaggia* b : beaches) {
            // The count before addItem is the index the new entry will get, 0 for the first beach
            // and 1 for the second, so the insert has to come first.
            FDict_RowId_BeachId.insert(cbBeach->count(), b->Id);
            cbBeach->addItem(b->GetNome_o_Codice());
        }
        if (cbBeach->count() > 0) cbBeach->setCurrentIndex(0);
    }
    FComboBox_Beach_IgnoreChangeEvent = false;
    FillList(SelectedBeachId(), FLastPrepare_SelectRowVMId);
}

// Drops the model first, so a FillList still waiting on a timer finds none and lists nothing. The
// beach selector is left as it is.
void TFrame_PriceList_LeftBar_List_Packets::Clear() {
    FVM_Weak = nullptr;
    FFilling = true;
    lv->clear();
    FFilling = false;
    RefreshDeleteButton();
}

QString TFrame_PriceList_LeftBar_List_Packets::SelectedBeachId() const {
    return FDict_RowId_BeachId.value(cbBeach->currentIndex());
}

// Rebuilds the list for a beach and the current view mode, then selects a_selectRowVMId if it is
// listed. Example: in the mode with both kinds, no packet and two resources give a "Nessun
// pacchetto" header, a footer, "Risorse" and two rows, five items in all, while listed is 2 and
// the list is shown. With no resource either, one header is left, listed is 0 and the placeholder
// takes over.
void TFrame_PriceList_LeftBar_List_Packets::FillList(const QString& a_beachId, int32_t a_selectRowVMId) {
    using K = TPriceList_GridVM_ModelKind;
    const auto order = TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text;
    FFilling = true;
    lv->setUpdatesEnabled(false);
    lv->clearSelection();
    lv->clear();
    auto header = [&](const QString& a_text) { AddHeaderItem(a_text); };
    auto row = [&](const TPriceList_LeftBar_List_Packets_RowViewModel* a_row) {
        AddRowItem(a_row->ViewModelId(), a_row->Text, a_row->Detail, a_row->ImageFilePathAndName);
    };
    int listed = 0;
    bool packetsListed = false;
    QString beachName;
    if (!a_beachId.isEmpty() && FVM_Weak && FVM_Weak->BeachList()) beachName = FVM_Weak->BeachList()->GetName(a_beachId);
    if (FVM_Weak && FViewMode != TPriceList_PacketList_ViewMode::plplvm_Resources) {
        const auto packets = FVM_Weak->Select(a_beachId, K::plmk_Packet, order);
        if (packets.isEmpty()) {
            header(beachName.isEmpty() ? u"Nessun pacchetto"_s : u"Nessun pacchetto per \"%1\""_s.arg(beachName));
        } else {
            header(beachName.isEmpty() ? u"Pacchetti"_s : u"Pacchetti per \"%1\""_s.arg(beachName));
            for (auto* r : packets) row(r);
            listed += int(packets.size());
            packetsListed = true;
        }
    }
    if (FVM_Weak && FViewMode != TPriceList_PacketList_ViewMode::plplvm_Packets) {
        // Resources are asked for with an empty beach id, so the selected beach plays no part
        // here.
        const auto resources = FVM_Weak->Select(QString(), K::plmk_Resource, order);
        if (!resources.isEmpty()) {
            if (FViewMode == TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources && lv->count() > 0)
                AddFooterItem();
            header(u"Risorse"_s);
            for (auto* r : resources) row(r);
            listed += int(resources.size());
        }
    }
    (void)packetsListed;
    QListWidgetItem* remembered = nullptr;
    // Searched after filling, so it covers both groups. The test for > 0 keeps an id of 0 from
    // matching a header or the footer.
    for (int i = 0; i < lv->count(); ++i)
        if (a_selectRowVMId > 0 && RowTag(lv->item(i)) == a_selectRowVMId) remembered = lv->item(i);
    lv->setUpdatesEnabled(true);
    // listed counts rows, not headers. This runs before the selection so that lv is shown again
    // when scrollToItem is called.
    ShowPlaceholder(listed == 0);
    if (remembered) {
        lv->setCurrentItem(remembered);
        lv->scrollToItem(remembered);
    } else {
        lv->setCurrentRow(-1);
    }
    FFilling = false;
    RefreshBold();
    RefreshDeleteButton();
    // Called after every fill, with 0 as well, and with the id that was asked for; by then
    // FFilling is down and the delete button is up to date.
    if (FOnSelectRowProc) FOnSelectRowProc(a_selectRowVMId);
}

void TFrame_PriceList_LeftBar_List_Packets::ShowPlaceholder(bool a_show) {
    if (!a_show) {
        if (FView_Empty) {
            FView_Empty->hide();
            FView_Empty->lower();
            FView_Empty->setGeometry(-2, -2, 1, 1);
        }
        lv->show();
        lv->raise();
        return;
    }
    if (!FView_Empty) {
        FView_Empty = new TFrame_PriceList_PacketNotSelected(lvBack);
        FView_Empty->ImpostaLayoutLarghezzaMoltoPiccola();
    }
    switch (FViewMode) {
        case TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources:
            FView_Empty->SetTitle(u"L'ELENCO DEI PACCHETTI È VUOTO"_s);
            FView_Empty->SetIconId(int32_t(TImmagineId::iid_Btn_Pacchetti));
            break;
        case TPriceList_PacketList_ViewMode::plplvm_Packets:
            FView_Empty->SetTitle(u"I PACCHETTI VERRANNO VISUALIZZATI QUI"_s);
            FView_Empty->SetIconId(int32_t(TImmagineId::iid_Btn_Pacchetti));
            break;
        case TPriceList_PacketList_ViewMode::plplvm_Resources:
            FView_Empty->SetTitle(u"LE RISORSE VERRANNO VISUALIZZATE QUI"_s);
            FView_Empty->SetIconId(int32_t(TImmagineId::iid_Btn_Risorse));
            break;
    }
    FView_Empty->SetSubTitle(u"Aggiungi un pacchetto o una risorsa per preparare il listino."_s);
    FView_Empty->setGeometry(lvBack->rect());
    FView_Empty->raise();
    FView_Empty->show();
    lv->hide();
    lv->lower();
}

// isHidden tells whether it was hidden explicitly, so the answer is right even while the whole
// frame is not on screen yet.
bool TFrame_PriceList_LeftBar_List_Packets::PlaceholderShown() const { return FView_Empty && !FView_Empty->isHidden(); }

void TFrame_PriceList_LeftBar_List_Packets::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (PlaceholderShown()) FView_Empty->setGeometry(lvBack->rect());
    if (FPopupAdd && FPopupAdd->isVisible()) {
        FPopupAdd->move((width() - FPopupAdd->width()) / 2, rToolbarBottom->y() - FPopupAdd->height() - 4);
    }
}

// The current item may be unselected, as after clearSelection, so both are required; a header
// gives 0 through its tag.
int32_t TFrame_PriceList_LeftBar_List_Packets::SelectedRowVMId() const {
    QListWidgetItem* it = lv->currentItem();
    return it && it->isSelected() ? RowTag(it) : 0;
}

void TFrame_PriceList_LeftBar_List_Packets::RefreshBold() {
    QListWidgetItem* cur = lv->currentItem();
    for (int i = 0; i < lv->count(); ++i) {
        QListWidgetItem* it = lv->item(i);
        if (IsHeader(it)) continue;
        QFont f = it->font();
        f.setBold(it == cur && it->isSelected());
        it->setFont(f);
    }
}

void TFrame_PriceList_LeftBar_List_Packets::RefreshDeleteButton() {
    sbtnToolbarBottom_Delete->setEnabled(SelectedRowVMId() > 0);
}

void TFrame_PriceList_LeftBar_List_Packets::cbBeachChange() {
    if (FComboBox_Beach_IgnoreChangeEvent) return;
    // The beach is read when the timer fires, so after quick changes the list is filled for the
    // last one.
    TTimerOneShot::Start(100, this, [this] { FillList(SelectedBeachId(), FLastPrepare_SelectRowVMId); });
}

// Derives the checks and the lines from FViewMode alone. setChecked does not emit clicked, so this
// cannot lead back into ModeClick.
void TFrame_PriceList_LeftBar_List_Packets::ApplyModeButtons() {
    sbtnMode_All->setChecked(FViewMode == TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources);
    sbtnMode_Packets->setChecked(FViewMode == TPriceList_PacketList_ViewMode::plplvm_Packets);
    sbtnMode_Resources->setChecked(FViewMode == TPriceList_PacketList_ViewMode::plplvm_Resources);
    lineMode_All->setVisible(sbtnMode_All->isChecked());
    lineMode_Packets->setVisible(sbtnMode_Packets->isChecked());
    lineMode_Resources->setVisible(sbtnMode_Resources->isChecked());
    // Keep the line's place when hidden, so that the segments do not jump.
    for (QWidget* l : {lineMode_All, lineMode_Packets, lineMode_Resources}) {
        QSizePolicy p = l->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        l->setSizePolicy(p);
    }
}

void TFrame_PriceList_LeftBar_List_Packets::ModeClick(TPriceList_PacketList_ViewMode a_mode) {
    ApplyModeButtons();  // a click toggles the checkable button; the filter decides
    if (FStatPageId_ButtonTimerExecuting) return;
    FStatPageId_ButtonTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_mode] {
        TUIExceptionGuard::Esegui(u"PriceList_Packets.ViewMode"_s, [&] {
            // Leaves just the inner lambda, so the flag below is still lowered.
            if (FViewMode_IsValid && FViewMode == a_mode) return;
            FViewMode = a_mode;
            FViewMode_IsValid = true;
            ApplyModeButtons();
            // Saved before FillList clears the list, so the row stays selected if the new mode
            // still lists it.
            FLastPrepare_SelectRowVMId = SelectedRowVMId();
            FillList(SelectedBeachId(), FLastPrepare_SelectRowVMId);
        });
        FStatPageId_ButtonTimerExecuting = false;
    });
}

// A click on a header, or one during a delete question or a pending click, is not reported; 20 ms
// later the selection is cleared if it holds no row.
void TFrame_PriceList_LeftBar_List_Packets::lvItemClick(QListWidgetItem* a_item) {
    const int32_t tag = RowTag(a_item);
    if (tag <= 0 || FDeleteMode_ConfirmExecuting || FListView_ItemClick_TimerExecuting) {
        TTimerOneShot::Start(20, this, [this] {
            if (SelectedRowVMId() <= 0) lv->clearSelection();
        });
        return;
    }
    FListView_ItemClick_TimerExecuting = true;
    // The tag is captured, not the item, since a refill during the 100 ms would delete the item.
    TTimerOneShot::Start(100, this, [this, tag] {
        TUIExceptionGuard::Esegui(u"PriceList_Packets.ItemClick"_s, [&] {
            if (FOnSelectRowProc) FOnSelectRowProc(tag);
        });
        FListView_ItemClick_TimerExecuting = false;
    });
}

// The gain of focus is reported before the bold is refreshed, the loss after it; a_focused is the
// state at the event, not when the timer fires.
void TFrame_PriceList_LeftBar_List_Packets::ListFocusChanged(bool a_focused) {
    TTimerOneShot::Start(20, this, [this, a_focused] {
        if (a_focused && FOnFocusChangedProc) FOnFocusChangedProc(true);
        RefreshBold();
        if (!a_focused && FOnFocusChangedProc) FOnFocusChangedProc(false);
    });
}

bool TFrame_PriceList_LeftBar_List_Packets::ListTakesKeys() const { return lv->hasFocus(); }

void TFrame_PriceList_LeftBar_List_Packets::sbtnToolbarBottom_AddClick() {
    TTimerOneShot::Start(50, this, [this] { OpenPopupAdd(); });
}

void TFrame_PriceList_LeftBar_List_Packets::OpenPopupAdd() {
    if (!FPopupAdd_ImagesLoaded) {
        btnPopup_AddPacket->setIcon(IconOf(TImmagineId::iid_Btn_Pacchetti));
        btnPopup_AddResource->setIcon(IconOf(TImmagineId::iid_Btn_Risorse));
        FPopupAdd_ImagesLoaded = true;
    }
    // Centred over the tool bar with a gap of 4: in a frame of 320 by 480 the bar starts at 430,
    // so the popup of 200 by 140 goes to x = 60 and y = 286.
    FPopupAdd->move((width() - FPopupAdd->width()) / 2, rToolbarBottom->y() - FPopupAdd->height() - 4);
    FPopupAdd->raise();
    FPopupAdd->show();
}

void TFrame_PriceList_LeftBar_List_Packets::ClosePopupAdd() {
    FPopupAdd->hide();
}

void TFrame_PriceList_LeftBar_List_Packets::sbtnPopupCloseClick() {
    TTimerOneShot::Start(50, this, [this] {
        // Done before hiding, because Qt moves the focus to another widget when the one that has
        // it is hidden.
        setFocus();
        ClosePopupAdd();
    });
}

// Id 0 and an empty model id mark a new entry; sbtnToolbarBottom_EditClick uses the same callback
// with the ids of an existing row.
void TFrame_PriceList_LeftBar_List_Packets::PopupAddClick(TPriceList_GridVM_ModelKind a_kind) {
    EseguiComando(u"PriceList_Packets.Add"_s, [this, a_kind] {
        ClosePopupAdd();
        if (FOnAddPacketProc) FOnAddPacketProc(0, a_kind, QString());
    });
}

void TFrame_PriceList_LeftBar_List_Packets::sbtnToolbarBottom_EditClick() {
    EseguiComando(u"PriceList_Packets.Edit"_s, [this] {
        // Read after the delay, so the row selected then is the one edited; an id the model no
        // longer knows does nothing.
        const int32_t id = SelectedRowVMId();
        auto* r = FVM_Weak && id > 0 ? FVM_Weak->Find(id) : nullptr;
        if (r && FOnAddPacketProc) FOnAddPacketProc(id, r->ModelKind, r->ModelId);
    });
}

void TFrame_PriceList_LeftBar_List_Packets::sbtnToolbarBottom_DeleteClick() {
    EseguiComando(u"PriceList_Packets.Delete"_s, [this] { StartDelete(); });
}

// Asks first and deletes in a second step. FDeleteMode_ConfirmExecuting and the delete fill stay
// on from the question until the queued answer runs, and lvItemClick reports no row in the
// meantime.
void TFrame_PriceList_LeftBar_List_Packets::StartDelete() {
    const int32_t id = SelectedRowVMId();
    if (id <= 0 || FDeleteMode_ConfirmExecuting || !FVM_Weak) return;
    auto* r = FVM_Weak->Find(id);
    if (!r) return;
    FDeleteMode_ConfirmExecuting = true;
    SetToolbarFill(kToolbarFill_Delete);
    const QString name = r->PacketName.isEmpty() ? r->Text : r->PacketName;
    QString question;
    if (r->ModelKind == TPriceList_GridVM_ModelKind::plmk_Packet)
        question = u"Eliminare il pacchetto \"%1\" ?"_s.arg(name);
    else if (r->ModelKind == TPriceList_GridVM_ModelKind::plmk_Resource)
        question = u"Eliminare la risorsa \"%1\" ?"_s.arg(name);
    // A row of any other kind has no question, so the flag and the fill are put back before
    // leaving.
    if (question.isEmpty()) {
        FDeleteMode_ConfirmExecuting = false;
        SetToolbarFill(kToolbarFill);
        return;
    }
    question += u"\n\nL'operazione non può essere annullata."_s;
    const bool yes = TDialogService::Get()->ChiediSiNo(question);
    // The answer is handled after the current event.
    QMetaObject::invokeMethod(
        this,
        [this, yes, id] {
            TUIExceptionGuard::Esegui(u"PriceList_Packets.DeleteAnswer"_s, [&] {
                // Restored before the answer is looked at, so a No or a model dropped by Clear
                // also ends the delete state.
                FDeleteMode_ConfirmExecuting = false;
                SetToolbarFill(kToolbarFill);
                RefreshDeleteButton();
                if (!yes || !FVM_Weak) return;
                // Looked up again by id, since the row may have gone while the question was open.
                auto* row = FVM_Weak->Find(id);
                if (!row) return;
                // Copied before DeleteRow, after which row cannot be relied on, because
                // FOnDeletedProc needs both.
                const TPriceList_GridVM_ModelKind kind = row->ModelKind;
                const QString modelId = row->ModelId;
                int32_t next = 0;
                FVM_Weak->DeleteRow(id, next);
                if (FOnDeletedProc) FOnDeletedProc(id, kind, modelId);
                // DeleteRow leaves in next the row to select afterwards; 0 selects nothing.
                FLastPrepare_SelectRowVMId = next;
                FillList(SelectedBeachId(), FLastPrepare_SelectRowVMId);
            });
        },
        Qt::QueuedConnection);
}
