/*
 * Supplies the common frame of a left-bar list: a vertical column that a subclass fills by calling
 * CreaSelettore, CreaLista and CreaToolbarBottom in the order the parts should appear. List items
 * carry a row id and a header flag as item data, and RowTag, IsHeader and SelectRow work from
 * these alone. Clicks, focus changes and keys on the list arrive here and are passed on to virtual
 * methods of the subclass. Commands given to EseguiComando share one flag, which drops any further
 * command until the running one has finished.
 */
#include "UI/Listino/Frame_PriceList_LeftBar_List_Base_Unit.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_LeftBar_List_Base_Unit_detail {

constexpr int kRoleTag = Qt::UserRole + 1;
constexpr int kRoleHeader = Qt::UserRole + 2;
constexpr int kCommandDelayMs = 100;

}  // namespace Frame_PriceList_LeftBar_List_Base_Unit_detail

namespace PLLB_D = Frame_PriceList_LeftBar_List_Base_Unit_detail;

TFrame_PriceList_LeftBar_List_Base::TFrame_PriceList_LeftBar_List_Base(QWidget* a_owner, const QString& a_name)
    : QWidget(a_owner) {
    // Each list numbers its own instances.
    static QHash<QString, int> s_counters;
    // The count starts at 0 and is raised before use, so the first "X" becomes "X1" and the next
    // "X2"; it never goes down, so a destroyed frame's name is not reused.
    setObjectName(a_name + QString::number(++s_counters[a_name]));
    resize(320, 480);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_PriceList_LeftBar_List_Base{background:white;}"_s);
    FRoot = new QVBoxLayout(this);
    FRoot->setContentsMargins(0, 0, 0, 0);
    FRoot->setSpacing(0);
}

TFrame_PriceList_LeftBar_List_Base::~TFrame_PriceList_LeftBar_List_Base() = default;

QComboBox* TFrame_PriceList_LeftBar_List_Base::CreaSelettore(const QString& a_name, std::function<void()> a_onChange) {
    auto* cb = new QComboBox(this);
    cb->setObjectName(a_name);
    cb->setMinimumHeight(36);
    FRoot->addWidget(cb);
    // The signal also fires when code fills, clears or sets the selector, so a subclass that loads
    // it must ignore those changes itself. a_onChange is called without a test and must not be
    // empty.
    connect(cb, &QComboBox::currentIndexChanged, this, [a_onChange = std::move(a_onChange)](int) { a_onChange(); });
    return cb;
}

void TFrame_PriceList_LeftBar_List_Base::CreaLista(QWidget* a_parent, QBoxLayout* a_layout, int a_stretch) {
    lv = new QListWidget(a_parent);
    lv->setObjectName(u"lv"_s);
    lv->setIconSize(QSize(40, 40));
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setStyleSheet(u"QListWidget{border:none;}QListWidget::item{border-bottom:1px solid #E6E6E6;}"
                      "QListWidget::item:selected{background:#D6EAFE;color:black;}"_s);
    a_layout->addWidget(lv, a_stretch);
    // Brings focus and key events of the list to eventFilter before the list handles them.
    lv->installEventFilter(this);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { lvItemClick(a_item); });
}

void TFrame_PriceList_LeftBar_List_Base::CreaToolbarBottom(const QString& a_hintDelete, const QString& a_hintAdd,
                                                          const QString& a_hintEdit) {
    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarBottom->setFixedHeight(50);
    auto* bar = new QHBoxLayout(rToolbarBottom);
    bar->setContentsMargins(8, 4, 8, 4);
    auto tool = [&](const QString& a_name, const QString& a_text, const QString& a_hint) {
        auto* b = new QPushButton(a_text, rToolbarBottom);
        b->setObjectName(a_name);
        b->setToolTip(a_hint);
        b->setMinimumHeight(36);
        b->setStyleSheet(u"QPushButton{border:none;background:transparent;font-size:14px;color:#1E4E79;}"
                         "QPushButton:disabled{color:#8A9BA8;}"_s);
        return b;
    };
    sbtnToolbarBottom_Delete = tool(u"sbtnToolbarBottom_Delete"_s, u"Elimina"_s, a_hintDelete);
    sbtnToolbarBottom_Add = tool(u"sbtnToolbarBottom_Add"_s, u"Aggiungi"_s, a_hintAdd);
    sbtnToolbarBottom_Edit = tool(u"sbtnToolbarBottom_Edit"_s, u"Modifica"_s, a_hintEdit);
    bar->addWidget(sbtnToolbarBottom_Delete);
    bar->addStretch(1);
    bar->addWidget(sbtnToolbarBottom_Add);
    bar->addStretch(1);
    bar->addWidget(sbtnToolbarBottom_Edit);
    FRoot->addWidget(rToolbarBottom);
    connect(sbtnToolbarBottom_Delete, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_DeleteClick(); });
    connect(sbtnToolbarBottom_Add, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_AddClick(); });
    connect(sbtnToolbarBottom_Edit, &QPushButton::clicked, this, [this] { sbtnToolbarBottom_EditClick(); });
    SetToolbarFill(kToolbarFill);
}

// Works only after CreaToolbarBottom has made the bar. The #rToolbarBottom selector keeps the
// colour off the buttons, which inherit the sheet.
void TFrame_PriceList_LeftBar_List_Base::SetToolbarFill(uint32_t a_argb) {
    FToolbarFill = TKitStyle::ColoreCss(a_argb);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom{background:%1;}"_s.arg(FToolbarFill));
}

void TFrame_PriceList_LeftBar_List_Base::AddHeaderItem(const QString& a_text) {
    auto* it = new QListWidgetItem(a_text, lv);
    it->setData(PLLB_D::kRoleTag, 0);
    it->setData(PLLB_D::kRoleHeader, true);
    // Enabled but not selectable: the header is drawn normally and its click still reaches
    // lvItemClick, with tag 0.
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(QColor(0xFFEEF2F5));
    QFont f = it->font();
    f.setBold(true);
    it->setFont(f);
    it->setSizeHint(QSize(0, 30));
}

void TFrame_PriceList_LeftBar_List_Base::AddFooterItem() {
    auto* footer = new QListWidgetItem(QString(), lv);
    footer->setData(PLLB_D::kRoleTag, 0);
    // Counts as a header too, so code that skips headers skips it as well; without item flags it
    // sends no click.
    footer->setData(PLLB_D::kRoleHeader, true);
    footer->setFlags(Qt::NoItemFlags);
    footer->setSizeHint(QSize(0, 16));
}

// Appends at the end, since lv is given as parent, so calls must follow display order. A missing
// or unreadable picture leaves the item without an icon.
void TFrame_PriceList_LeftBar_List_Base::AddRowItem(int32_t a_rowVMId, const QString& a_text, const QString& a_detail,
                                                    const QString& a_imagePath) {
    auto* it = new QListWidgetItem(a_detail.isEmpty() ? a_text : a_text + u"\n"_s + a_detail, lv);
    it->setData(PLLB_D::kRoleTag, a_rowVMId);
    it->setData(PLLB_D::kRoleHeader, false);
    if (!a_imagePath.isEmpty() && QFileInfo::exists(a_imagePath)) {
        QImage img;
        if (img.load(a_imagePath)) it->setIcon(QIcon(QPixmap::fromImage(img)));
    }
    it->setSizeHint(QSize(0, kItemHeight));
}

int32_t TFrame_PriceList_LeftBar_List_Base::RowTag(const QListWidgetItem* a_item) {
    return a_item ? a_item->data(PLLB_D::kRoleTag).toInt() : 0;
}

bool TFrame_PriceList_LeftBar_List_Base::IsHeader(const QListWidgetItem* a_item) {
    return a_item && a_item->data(PLLB_D::kRoleHeader).toBool();
}

QStringList TFrame_PriceList_LeftBar_List_Base::ItemTexts() const {
    QStringList out;
    for (int i = 0; i < lv->count(); ++i) out << lv->item(i)->text();
    return out;
}

void TFrame_PriceList_LeftBar_List_Base::SelectRow(int32_t a_rowVMId) {
    // Headers and footers have tag 0, so without this test an id of 0 would select the first of
    // them.
    if (a_rowVMId <= 0) return;
    for (int i = 0; i < lv->count(); ++i)
        if (RowTag(lv->item(i)) == a_rowVMId) {
            lv->setCurrentRow(i);
            return;
        }
}

// The flag is raised before the wait and lowered after a_command returns, so a second click 40 ms
// after the first is dropped, not queued, and so is one made while the command has a dialog open.
void TFrame_PriceList_LeftBar_List_Base::EseguiComando(const QString& a_name, std::function<void()> a_command) {
    if (FButtonClick_TimerExecuting) return;
    FButtonClick_TimerExecuting = true;
    TTimerOneShot::Start(PLLB_D::kCommandDelayMs, this, [this, a_name, a_command = std::move(a_command)] {
        TUIExceptionGuard::Esegui(a_name, a_command);
        FButtonClick_TimerExecuting = false;
    });
}

// Focus events are only observed and still reach the list. Insert and Delete are consumed by
// returning true, on release and only while ListTakesKeys agrees.
bool TFrame_PriceList_LeftBar_List_Base::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == lv) {
        if (a_event->type() == QEvent::FocusIn) {
            ListFocusChanged(true);
        } else if (a_event->type() == QEvent::FocusOut) {
            ListFocusChanged(false);
        } else if (a_event->type() == QEvent::KeyRelease && ListTakesKeys()) {
            const int key = static_cast<QKeyEvent*>(a_event)->key();
            if (key == Qt::Key_Insert) {
                InsertKey();
                return true;
            }
            if (key == Qt::Key_Delete) {
                // Calls the handler directly, so it also runs while the delete button is disabled;
                // the handler has to check the selection itself.
                sbtnToolbarBottom_DeleteClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(a_watched, a_event);
}
