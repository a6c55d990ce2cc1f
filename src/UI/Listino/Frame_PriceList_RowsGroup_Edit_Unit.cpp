/*
 * Lets the operator change how rows are split into price groups, through a list whose lines are
 * rebuilt from FLogic after each change that succeeds. A Prepare method loads FLogic, and
 * Animation_In_End then fills the list, so the calls must come in that order. Button presses go
 * through one-shot timers, each with its own flag that drops further presses until the timer has
 * run. Closing either saves or clears FLogic and then reports to FOnCloseProc.
 */
#include "UI/Listino/Frame_PriceList_RowsGroup_Edit_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kBottomNormal = u"#C8D4DE"_s;
const QString kBottomDelete = u"#FF4500"_s;

// Draws the group number in white on a filled circle. The pixmap is made transparent first because
// a new QPixmap has undefined content, which would show in the corners outside the circle.
QPixmap RowsGroupCircle(int a_number) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF800080));
    p.setPen(Qt::NoPen);
    p.drawEllipse(0, 0, 32, 32);
    QFont f = p.font();
    f.setPointSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::number(a_number));
    return pm;
}
}  // namespace

TFrame_PriceList_RowsGroup_Edit::TFrame_PriceList_RowsGroup_Edit(QWidget* a_owner) : QWidget(a_owner) {
    static int s_count = 0;
    setObjectName(u"Frame_PriceList_RowsGroup_Edit"_s + QString::number(++s_count));
    // Without this attribute a QWidget subclass does not paint the background given by its style
    // sheet. The plain child bars below set it for the same reason.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_RowsGroup_Edit{background:white;}"
                  "QWidget#top{background:#1452A2;} QLabel#title{color:white;font-weight:bold;font-size:13pt;}"
                  "QPushButton#bar{color:white;border:none;font-weight:bold;font-size:12pt;padding:4px 8px;}"
                  "QWidget#instr{background:#FFF8DC;} QLabel#instrText{color:#404040;}"
                  "QPushButton#pm{font-size:16pt;font-weight:bold;min-width:56px;max-width:56px;min-height:40px;"
                  "border-radius:6px;background:#E2EAF2;}"
                  "QPushButton#tool{font-size:12pt;padding:6px 12px;border-radius:6px;background:white;}"
                  "QPushButton#tool:disabled{color:#A0A0A0;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QWidget(this);
    top->setObjectName(u"top"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* tl = new QHBoxLayout(top);
    sbtnToolbarTop_CancelAndClose = new QPushButton(u"✕"_s, top);
    sbtnToolbarTop_CancelAndClose->setObjectName(u"bar"_s);
    sbtnToolbarTop_CancelAndClose->setToolTip(u"Annulla e chiudi questa finestra."_s);
    auto* title = new QLabel(u"Modifica gruppi di file"_s, top);
    title->setObjectName(u"title"_s);
    sbtnToolbarTop_SaveAndClose = new QPushButton(u"SALVA"_s, top);
    sbtnToolbarTop_SaveAndClose->setObjectName(u"bar"_s);
    tl->addWidget(sbtnToolbarTop_CancelAndClose);
    tl->addWidget(title, 1);
    tl->addWidget(sbtnToolbarTop_SaveAndClose);
    root->addWidget(top);

    rInstructionsTop = new QWidget(this);
    rInstructionsTop->setObjectName(u"instr"_s);
    rInstructionsTop->setAttribute(Qt::WA_StyledBackground, true);
    auto* il = new QVBoxLayout(rInstructionsTop);
    auto* txtDescription = new QLabel(
        u"Per \"gruppo\" si intende una o più file che hanno lo stesso prezzo.\n\nAd esempio, se i posti nella fila 1 e "
        "nella fila 2 hanno lo stesso prezzo, raggruppare le file 1 e 2 nello stesso gruppo, per evitare di digitare più "
        "volte lo stesso prezzo."_s,
        rInstructionsTop);
    txtDescription->setObjectName(u"instrText"_s);
    txtDescription->setWordWrap(true);
    il->addWidget(txtDescription);
    root->addWidget(rInstructionsTop);

    lv = new QListWidget(this);
    lv->setIconSize(QSize(32, 32));
    lv->setSpacing(1);
    root->addWidget(lv, 1);

    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground, true);
    auto* bl = new QHBoxLayout(rToolbarBottom);
    sbtnDeleteSelectedRow = new QPushButton(u"Elimina"_s, rToolbarBottom);
    sbtnDeleteSelectedRow->setObjectName(u"tool"_s);
    sbtnDeleteSelectedRow->setToolTip(u"Elimina il gruppo selezionato."_s);
    sbtnAddRow = new QPushButton(u"+ Aggiungi"_s, rToolbarBottom);
    sbtnAddRow->setObjectName(u"tool"_s);
    sbtnAddRow->setToolTip(u"Aggiungi un gruppo alla fine."_s);
    bl->addWidget(sbtnDeleteSelectedRow);
    bl->addStretch(1);
    bl->addWidget(sbtnAddRow);
    bl->addStretch(2);
    root->addWidget(rToolbarBottom);
    SetBottomColour(kBottomNormal);

    connect(sbtnToolbarTop_CancelAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    connect(sbtnToolbarTop_SaveAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    connect(sbtnAddRow, &QPushButton::clicked, this, [this] { sbtnAddRowClick(); });
    connect(sbtnDeleteSelectedRow, &QPushButton::clicked, this, [this] { sbtnDeleteSelectedRowClick(); });
    connect(lv, &QListWidget::currentRowChanged, this, [this] { RefreshDeleteButton(); });
    resize(GetDesiredWidth(), GetDesiredHeight());
    RefreshDeleteButton();
}

TFrame_PriceList_RowsGroup_Edit::~TFrame_PriceList_RowsGroup_Edit() = default;

// The colour is also kept in FBottomColour, so that BottomBarColour can report it without reading
// the style sheet back.
void TFrame_PriceList_RowsGroup_Edit::SetBottomColour(const QString& a_css) {
    FBottomColour = a_css;
    rToolbarBottom->setStyleSheet(u"background:"_s + a_css + u";"_s);
}

// Loads the logic but leaves the list alone: lines appear when Animation_In_End calls FillList.
// With no grid to edit, the panel is emptied instead.
void TFrame_PriceList_RowsGroup_Edit::Prepare_fromPriceListVM(TPriceList_Grid_ViewModel_List* APriceListListVM,
                                                              TPriceList_Grid_ViewModel* APriceListVM) {
    if (!APriceListVM) {
        Clear();
        return;
    }
    rInstructionsTop->setVisible(true);
    FLogic.Prepare_fromPriceListVM(APriceListListVM, APriceListVM);
}

// Same as Prepare_fromPriceListVM but for a template, and with the explanatory text hidden. The
// null check is on the list the template belongs to; the id and the data go to the logic as they
// are.
void TFrame_PriceList_RowsGroup_Edit::Prepare_AddEditTemplate(TPriceList_Grid_ViewModel_List* APriceListVM,
                                                              const QString& ATemplateId, TPriceListVMData* AData) {
    if (!APriceListVM) {
        Clear();
        return;
    }
    rInstructionsTop->setVisible(false);
    FLogic.Prepare_AddEditTemplate(APriceListVM, ATemplateId, AData);
}

void TFrame_PriceList_RowsGroup_Edit::Clear() {
    FLogic.Clear();
    lv->clear();
    RefreshDeleteButton();
}

// To be called before the frame is deleted. Dropping the callback first means that a close timer
// still pending finds nothing to call. After setParent(nullptr) no parent will delete the frame,
// so the caller has to.
void TFrame_PriceList_RowsGroup_Edit::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FLogic.Clear();
    setParent(nullptr);
}

void TFrame_PriceList_RowsGroup_Edit::Animation_In_Start() { lv->clear(); }
void TFrame_PriceList_RowsGroup_Edit::Animation_In_End() { FillList(); }
void TFrame_PriceList_RowsGroup_Edit::Animation_Out_End() { lv->clear(); }

// Rebuilds all lines from FLogic.Items(). Header items become plain text lines; the others get a
// numbered circle and, if HasButtons is set, a "-" and a "+". The previous line widgets are
// destroyed by clear(), so pointers to them must not be kept across this call.
void TFrame_PriceList_RowsGroup_Edit::FillList() {
    lv->setUpdatesEnabled(false);
    lv->clear();
    for (const TPriceList_RowsGroup_Edit_Item& item : FLogic.Items()) {
        auto* it = new QListWidgetItem(lv);
        // The tag is the link from a line back to the logic: the delete handler and SelectTag read
        // it from here.
        it->setData(Qt::UserRole, item.Tag);
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(10, 4, 8, 4);
        if (item.IsHeader) {
            auto* t = new QLabel(item.Text, w);
            QFont f = t->font();
            f.setBold(item.Tag == -11);
            t->setFont(f);
            l->addWidget(t);
            l->addStretch(1);
            if (!item.RightText.isEmpty()) {
                auto* r = new QLabel(item.RightText, w);
                r->setWordWrap(true);
                r->setFixedWidth(260);
                r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                r->setStyleSheet(u"color:#1E90FF;font-weight:bold;"_s);
                l->addWidget(r);
            }
            // A header can then become the current line but not a selected one, which is why
            // RefreshDeleteButton tests both.
            it->setFlags(it->flags() & ~Qt::ItemIsSelectable);
        } else {
            auto* icon = new QLabel(w);
            icon->setPixmap(RowsGroupCircle(item.Tag));
            icon->setFixedSize(32, 32);
            auto* t = new QLabel(item.Text, w);
            l->addWidget(icon);
            l->addSpacing(8);
            l->addWidget(t, 1);
            if (item.HasButtons) {
                auto* minus = new QPushButton(u"-"_s, w);
                auto* plus = new QPushButton(u"+"_s, w);
                minus->setObjectName(u"pm"_s);
                plus->setObjectName(u"pm"_s);
                // GroupButton finds a button by these two properties, so their names must match
                // the ones it reads.
                minus->setProperty("group", item.Tag);
                plus->setProperty("group", item.Tag);
                minus->setProperty("plus", false);
                plus->setProperty("plus", true);
                l->addWidget(minus);
                l->addSpacing(2);
                l->addWidget(plus);
                // A copy of the number, because the handlers outlive the loop's reference to the
                // item.
                const int32_t n = item.Tag;
                connect(minus, &QPushButton::clicked, this, [this, n] { lvButtonClick(n, false); });
                connect(plus, &QPushButton::clicked, this, [this, n] { lvButtonClick(n, true); });
            }
        }
        // The list does not take the row height from the item widget, so it is set here: 40 for a
        // header, 54 for a group, which leaves room for the circle and the buttons.
        it->setSizeHint(QSize(0, item.IsHeader ? 40 : 54));
        // The list owns the widget from here on and deletes it together with the line.
        lv->setItemWidget(it, w);
    }
    // A rebuild leaves no current line, so "Elimina" stays disabled until the operator picks a
    // group again.
    lv->setCurrentRow(-1);
    lv->setUpdatesEnabled(true);
    RefreshDeleteButton();
}

void TFrame_PriceList_RowsGroup_Edit::RefreshDeleteButton() {
    QListWidgetItem* it = lv->currentItem();
    sbtnDeleteSelectedRow->setEnabled(it && it->isSelected());
}

// Searches the widgets of the current lines. The result is valid only until the next FillList, and
// is null for a group that has no buttons or is not listed.
QPushButton* TFrame_PriceList_RowsGroup_Edit::GroupButton(int32_t a_groupNumber, bool a_plus) const {
    for (int i = 0; i < lv->count(); ++i) {
        QWidget* w = lv->itemWidget(lv->item(i));
        if (!w) continue;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->property("group").toInt() == a_groupNumber && b->property("plus").toBool() == a_plus) return b;
    }
    return nullptr;
}

void TFrame_PriceList_RowsGroup_Edit::SelectTag(int32_t a_tag) {
    for (int i = 0; i < lv->count(); ++i)
        if (lv->item(i)->data(Qt::UserRole).toInt() == a_tag) {
            lv->setCurrentRow(i);
            lv->item(i)->setSelected(true);
        }
    RefreshDeleteButton();
}

// isHidden reports the label area's own state. isVisible would also be false while the whole frame
// is not yet on screen.
bool TFrame_PriceList_RowsGroup_Edit::InstructionsVisible() const { return !rInstructionsTop->isHidden(); }

// The change waits for the timer because FillList destroys the very button that was clicked, which
// must not happen while its clicked signal is still being delivered. A second press within the 60
// ms is dropped, not queued: two quick presses on "+" move the boundary once.
void TFrame_PriceList_RowsGroup_Edit::lvButtonClick(int32_t a_groupNumber, bool a_plus) {
    if (FLVButtonClick_TimerExecuting) return;
    FLVButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_groupNumber, a_plus] {
        const bool changed = a_plus ? FLogic.Plus(a_groupNumber) : FLogic.Minus(a_groupNumber);
        // An unchanged group skips the rebuild, which also keeps the current selection.
        if (changed) FillList();
        FLVButtonClick_TimerExecuting = false;
    }, u"RowsGroup.PlusMinus"_s);
}

void TFrame_PriceList_RowsGroup_Edit::sbtnAddRowClick() {
    if (FLVAddClick_TimerExecuting) return;
    FLVAddClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        if (FLogic.AddGroup()) FillList();
        FLVAddClick_TimerExecuting = false;
    }, u"RowsGroup.Add"_s);
}

// Asks before deleting, and colours the bottom bar while the question is open. The number is read
// when the timer fires, so it is the line current at that moment; with no current line it is 0,
// and CanDelete decides on that.
void TFrame_PriceList_RowsGroup_Edit::sbtnDeleteSelectedRowClick() {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        // Released before the question is asked. While the dialog is open,
        // FDeleteMode_ConfirmExecuting is what stops a second question.
        FButtonClick_TimerExecuting = false;
        QListWidgetItem* it = lv->currentItem();
        const int32_t n = it ? it->data(Qt::UserRole).toInt() : 0;
        if (!FLogic.CanDelete(n) || FDeleteMode_ConfirmExecuting) return;
        FDeleteMode_ConfirmExecuting = true;
        SetBottomColour(kBottomDelete);
        const bool yes = TDialogService::Get()->ChiediSiNo(FLogic.DeleteQuestion(n));
        FDeleteMode_ConfirmExecuting = false;
        // The normal colour comes back whatever the answer.
        SetBottomColour(kBottomNormal);
        if (yes && FLogic.DeleteGroup(n)) FillList();
        RefreshDeleteButton();
    }, u"RowsGroup.Delete"_s);
}

void TFrame_PriceList_RowsGroup_Edit::sbtnToolbarTop_CancelAndCloseClick() { RunClose(false); }
void TFrame_PriceList_RowsGroup_Edit::sbtnToolbarTop_SaveAndCloseClick() { RunClose(true); }

// A save that fails ends here: the callback is not called and FLogic keeps the edits. Cancelling
// clears FLogic before the callback runs. The flag is reset before either path, so after a failed
// save the buttons work again.
void TFrame_PriceList_RowsGroup_Edit::RunClose(bool a_save) {
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, a_save] {
        FOnCloseProc_TimerExecuting = false;
        if (a_save && !FLogic.Save()) return;  // without a list the view stays open
        if (!a_save) FLogic.Clear();
        if (FOnCloseProc) FOnCloseProc(a_save);
    }, u"RowsGroup.Close"_s);
}
