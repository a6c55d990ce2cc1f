/*
 * Turns command lists from TPriceList_Grid_RowEditHelper into columns of buttons, and puts two
 * steppers in front of a TPriceList_Grid_RowRange_Editor. A menu's Prepare stores the row and
 * column it stands for and calls Build; a later click, Back or Escape packs them with the command
 * into a close record. The range editor keeps its values in FEditor, and its labels just mirror
 * them. Both kinds of frame send the record through a one-shot timer, so FOnCloseProc runs after
 * the click handler has returned. Prepare has to come first, since the constructors leave the
 * titles and the menu's buttons empty.
 */
#include "UI/Listino/Frame_PriceList_Grid_PopupMenus_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;
using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;

namespace {
constexpr int kPopupMenuDelayMs = 60;

const char16_t* kMenuStyle =
    u"QWidget#menuRoot{background:#FFFFFF;}"
    "QWidget#topBar{background:#1452A2;}"
    "QLabel#title{color:white;font-weight:bold;font-size:12pt;}"
    "QLabel#section{color:#1452A2;font-weight:bold;font-size:11pt;padding:8px 4px 2px 4px;border-bottom:1px solid #C8D4DE;}"
    "QPushButton#cmd{text-align:left;padding:10px 12px;font-size:12pt;border:none;border-radius:6px;background:#F2F5F8;}"
    "QPushButton#cmd:hover{background:#E2EAF2;}"
    "QPushButton#cmd:disabled{color:#A9A9A9;background:#F8F8F8;}"
    "QPushButton#back{color:white;border:none;font-size:16pt;}";

// The section text itself is the key, compared exactly and with case: "Modifica" and "Editazione"
// have their own glyph and anything else, an empty section included, gets ▦. The trailing spaces
// separate glyph and caption.
QString PopupMenuGlyph(const QString& a_section) {
    if (a_section == u"Modifica"_s) return u"✎  "_s;
    if (a_section == u"Editazione"_s) return u"▤  "_s;
    return u"▦  "_s;
}
}  // namespace

TFrame_PriceList_Grid_PopupMenu_Base::TFrame_PriceList_Grid_PopupMenu_Base(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"menuRoot"_s);
    // A plain QWidget subclass paints a style sheet background only with this attribute; the
    // object names set here are what the selectors of kMenuStyle match.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromUtf16(kMenuStyle));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* top = new QWidget(this);
    top->setObjectName(u"topBar"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* tl = new QHBoxLayout(top);
    auto* back = new QPushButton(u"‹"_s, top);
    back->setObjectName(u"back"_s);
    back->setFixedWidth(36);
    connect(back, &QPushButton::clicked, this, [this] { BackClick(); });
    FTitle = new QLabel(top);
    FTitle->setObjectName(u"title"_s);
    tl->addWidget(back);
    tl->addWidget(FTitle, 1);
    root->addWidget(top);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    FContent = new QWidget(scroll);
    FContentLayout = new QVBoxLayout(FContent);
    FContentLayout->setContentsMargins(10, 4, 10, 10);
    FContentLayout->setSpacing(4);
    scroll->setWidget(FContent);
    root->addWidget(scroll, 1);
    resize(320, 560);
}

// Replaces the whole menu, so a frame can be prepared again for another row or column. FItems and
// FButtons are filled in step: button i belongs to item i, and Button() relies on it. The old
// buttons are deleted at once, so Build must not run inside a click of one of them.
void TFrame_PriceList_Grid_PopupMenu_Base::Build(const QString& a_title, const QList<TPriceList_Grid_MenuItem>& a_items) {
    FTitle->setText(a_title.trimmed());
    FItems = a_items;
    // takeAt(0) hands over the first layout item until none is left. The closing stretch has no
    // widget, and deleting its null pointer does nothing.
    while (QLayoutItem* it = FContentLayout->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    FButtons.clear();
    // A heading is added where the section differs from the item before: sections A, A, B give
    // headings over the first and third item. Items of one section must therefore be adjacent, and
    // leading items with an empty section get none.
    QString section;
    for (const TPriceList_Grid_MenuItem& item : a_items) {
        if (item.Section != section) {
            section = item.Section;
            auto* l = new QLabel(section, FContent);
            l->setObjectName(u"section"_s);
            FContentLayout->addWidget(l);
            l->show();
        }
        auto* b = new QPushButton(PopupMenuGlyph(item.Section) + item.Text, FContent);
        b->setObjectName(u"cmd"_s);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(item.Enabled);
        // A hidden item still gets its button, which keeps the indices of FItems and FButtons
        // equal.
        b->setVisible(item.Visible);
        if (item.Text == u"Duplica contenuto"_s) {
            b->setToolTip(u"Duplica il contenuto della riga precedente e consente di modificare il prezzo."_s);
        }
        // Copied so that the lambda holds the command itself; item is a reference that ends with
        // this pass of the loop.
        const Cmd cmd = item.CmdId;
        connect(b, &QPushButton::clicked, this, [this, cmd] { DoOnCloseProc_Timer(cmd); });
        FContentLayout->addWidget(b);
        FButtons.append(b);
    }
    FContentLayout->addStretch(1);
    // Children added to a shown menu: lay them out now, not at the next event.
    FContentLayout->activate();
    if (QLayout* l = layout()) l->activate();
}

// Freezes the command and the indices now and delivers them later, so a Prepare within the delay
// does not alter a record already on its way. Accept is false just for plgrcmd_None, the value
// BackClick sends.
void TFrame_PriceList_Grid_PopupMenu_Base::DoOnCloseProc_Timer(Cmd a_cmd) {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = a_cmd != Cmd::plgrcmd_None;
    a.CmdId = a_cmd;
    a.RowIndexB1 = FRowIndexB1;
    a.ColumnIndexB1 = FColumnIndexB1;
    TTimerOneShot::Start(kPopupMenuDelayMs, this, [this, a] {
        if (FOnCloseProc) FOnCloseProc(a);
    }, u"PopupMenu.Close"_s);
}

void TFrame_PriceList_Grid_PopupMenu_Base::ParentForm_KeyUp(int AKey, QChar) {
    if (TPriceList_KeyCode::FromKey(AKey, QChar()) == TPriceList_KeyCode::kEscape) BackClick();
}

void TFrame_PriceList_Grid_PopupMenu_Base::BackClick() { DoOnCloseProc_Timer(Cmd::plgrcmd_None); }

QString TFrame_PriceList_Grid_PopupMenu_Base::TitleText() const { return FTitle->text(); }

// Searches the items of the last Build; if a command occurs twice, the first button wins.
QPushButton* TFrame_PriceList_Grid_PopupMenu_Base::Button(Cmd a_cmd) const {
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].CmdId == a_cmd) return FButtons[i];
    return nullptr;
}

// Both indices are reset to 0, since DoOnCloseProc_Timer copies them into every record whatever
// the menu's kind.
void TFrame_PriceList_Grid_PopupMenu_Grid_Commands::Prepare(const TPriceList_Grid_ViewModel* AVM) {
    FRowIndexB1 = 0;
    FColumnIndexB1 = 0;
    Build(TPriceList_Grid_RowEditHelper::GridMenuTitle(), TPriceList_Grid_RowEditHelper::GridMenu(AVM));
}

void TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands::Prepare(const TPriceList_Grid_ViewModel* AVM,
                                                                   int32_t ARowIndexB1) {
    FRowIndexB1 = ARowIndexB1;
    FColumnIndexB1 = 0;
    Build(TPriceList_Grid_RowEditHelper::RowMenuTitle(AVM, ARowIndexB1),
          TPriceList_Grid_RowEditHelper::RowMenu(AVM, ARowIndexB1));
}

void TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands::Prepare(const TPriceList_Grid_ViewModel* AVM,
                                                                      int32_t AColumnIndexB1) {
    FRowIndexB1 = 0;
    FColumnIndexB1 = AColumnIndexB1;
    Build(TPriceList_Grid_RowEditHelper::ColumnMenuTitle(AVM, AColumnIndexB1),
          TPriceList_Grid_RowEditHelper::ColumnMenu(AVM, AColumnIndexB1));
}

// ---- range editor

TFrame_PriceList_Grid_RowEdit_Integers::TFrame_PriceList_Grid_RowEdit_Integers(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"menuRoot"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromUtf16(kMenuStyle) +
                  u"QPushButton#step{font-size:18pt;min-width:52px;min-height:44px;border-radius:6px;background:#E2EAF2;}"
                  "QPushButton#step:disabled{color:#C0C0C0;background:#F4F4F4;}"
                  "QLabel#num{font-size:18pt;font-weight:bold;min-width:150px;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 12);
    auto* top = new QWidget(this);
    top->setObjectName(u"topBar"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    auto* tl = new QHBoxLayout(top);
    FTitle = new QLabel(top);
    FTitle->setObjectName(u"title"_s);
    tl->addWidget(FTitle, 1);
    root->addWidget(top);
    auto* sentence =
        new QLabel(u"I prezzi in questo rigo vengono applicati ai posti inclusi nelle seguenti file listino:"_s, this);
    sentence->setWordWrap(true);
    sentence->setContentsMargins(12, 8, 12, 4);
    root->addWidget(sentence);
    auto stepper = [this, root](const QString& a_label, QPushButton*& a_minus, QLabel*& a_value, QPushButton*& a_plus) {
        auto* l = new QLabel(a_label, this);
        l->setContentsMargins(12, 8, 12, 0);
        root->addWidget(l);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(12, 0, 12, 0);
        a_minus = new QPushButton(u"−"_s, this);
        a_plus = new QPushButton(u"+"_s, this);
        a_minus->setObjectName(u"step"_s);
        a_plus->setObjectName(u"step"_s);
        a_value = new QLabel(this);
        a_value->setObjectName(u"num"_s);
        a_value->setAlignment(Qt::AlignCenter);
        row->addWidget(a_minus);
        row->addWidget(a_value, 1);
        row->addWidget(a_plus);
        root->addLayout(row);
    };
    stepper(u"A partire dalla fila listino (inclusa)"_s, FStartMinus, FStart, FStartPlus);
    stepper(u"Fino alla fila listino (inclusa)"_s, FEndMinus, FEnd, FEndPlus);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    auto* cancel = new QPushButton(u"Annulla  (ESC)"_s, this);
    auto* save = new QPushButton(u"✓  (INVIO)"_s, this);
    cancel->setObjectName(u"cmd"_s);
    save->setObjectName(u"cmd"_s);
    // A widget's own sheet wins over the one inherited from the frame, so this blue replaces the
    // cmd background, hover included, while padding and radius still come from cmd.
    save->setStyleSheet(u"background:#1E90FF;color:white;font-weight:bold;"_s);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    root->addLayout(buttons);
    // The buttons know no limits of their own: FEditor makes the step, and the labels are redrawn
    // only when it returns true.
    connect(FStartMinus, &QPushButton::clicked, this, [this] {
        if (FEditor.StartMinus()) Redraw();
    });
    connect(FStartPlus, &QPushButton::clicked, this, [this] {
        if (FEditor.StartPlus()) Redraw();
    });
    connect(FEndMinus, &QPushButton::clicked, this, [this] {
        if (FEditor.EndMinus()) Redraw();
    });
    connect(FEndPlus, &QPushButton::clicked, this, [this] {
        if (FEditor.EndPlus()) Redraw();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
    resize(340, 380);
}

// FEditor is prepared first because the enabled state and both texts are read from it. The end
// buttons are enabled or disabled here only; Redraw leaves them alone.
void TFrame_PriceList_Grid_RowEdit_Integers::Prepare(const TPriceList_Grid_ViewModel* AVM, int32_t ARowIndexB1) {
    FEditor.Prepare(AVM, ARowIndexB1);
    FTitle->setText(TPriceList_Grid_RowEditHelper::RowMenuTitle(AVM, ARowIndexB1).trimmed());
    FEndMinus->setEnabled(FEditor.EndButtonsEnabled());
    FEndPlus->setEnabled(FEditor.EndButtonsEnabled());
    Redraw();
    if (QLayout* l = layout()) l->activate();
}

void TFrame_PriceList_Grid_RowEdit_Integers::Redraw() {
    FStart->setText(FEditor.StartText());
    FEnd->setText(FEditor.EndText());
}

void TFrame_PriceList_Grid_RowEdit_Integers::ParentForm_KeyUp(int AKey, QChar) {
    const int code = TPriceList_KeyCode::FromKey(AKey, QChar());
    if (code == TPriceList_KeyCode::kEscape) CancelClick();
    if (code == TPriceList_KeyCode::kEnter) SaveClick();
}

// Sends the range as it stands, even if no stepper was touched; the column index is not set, as
// the editor works on a row.
void TFrame_PriceList_Grid_RowEdit_Integers::SaveClick() {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = true;
    a.CmdId = Cmd::plgrcmd_ChangesValues;
    a.RowIndexB1 = FEditor.RowIndexB1();
    a.NewValueStart = FEditor.ValueStart();
    a.NewValueEnd = FEditor.ValueEnd();
    Close(a);
}

// Sets the row only; Accept and CmdId keep the defaults of the record.
void TFrame_PriceList_Grid_RowEdit_Integers::CancelClick() {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.RowIndexB1 = FEditor.RowIndexB1();
    Close(a);
}

// a_args is captured by copy: the caller's record is a local that is gone when the timer fires.
void TFrame_PriceList_Grid_RowEdit_Integers::Close(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a_args) {
    TTimerOneShot::Start(kPopupMenuDelayMs, this, [this, a_args] {
        if (FOnCloseProc) FOnCloseProc(a_args);
    }, u"RowEdit.Close"_s);
}

// Both texts come from the labels, so they show the state of the last Redraw and are empty before
// the first Prepare.
QString TFrame_PriceList_Grid_RowEdit_Integers::StartText() const { return FStart->text(); }
QString TFrame_PriceList_Grid_RowEdit_Integers::EndText() const { return FEnd->text(); }
