/*
 * Draws bookings as tall custom-painted rows and turns mouse clicks into a selection callback or a
 * deselection. Aggiorna sorts the controller, asks the logic class for the rows and lets Riempi
 * store texts, colour and tag in item data roles, which the delegate reads back when painting. An
 * item keeps only the tag, not a pointer, so a click goes back to the controller to find its
 * booking. Click results run 20 ms later, and two flags mark those still waiting.
 * PrimaDiChiamareFree cuts the links to the owner and has to run before the controller goes away.
 */
#include "UI/ClientiElenco/Frame_ClientiElenco_ListView_Unit.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "App/ClientiElenco/ClientiElenco_ListView_Logic_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_ListView_Unit_detail {
// The values start above Qt::UserRole so that they cannot collide with the roles Qt uses itself.
// rTag holds the number that is matched against view model ids.
enum Ruolo { rDettaglio = Qt::UserRole + 1, rDettaglio2, rColore, rTag };
}
namespace FCELV_D = Frame_ClientiElenco_ListView_Unit_detail;

// Picture at the left, the title in deep sky blue, the detail and the third line below it.
class TFrame_ClientiElenco_ListView::TDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height is the same for each row, which setUniformItemSizes in the constructor relies on.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override { return {o.rect.width(), 90}; }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        using namespace FCELV_D;
        p->save();
        const QRect r = o.rect;
        p->fillRect(r, (o.state & QStyle::State_Selected) ? QColor(0xE3, 0xF2, 0xFD) : QColor(Qt::white));
        int left = r.left() + 8;
        // The check role holds a value only in edit mode, so the box and its 28 pixel shift come
        // and go with SetEditMode.
        const QVariant check = i.data(Qt::CheckStateRole);
        if (check.isValid()) {
            QStyleOptionButton b;
            b.rect = QRect(left, r.top() + 34, 20, 20);
            b.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            QApplicationStyle(o)->drawControl(QStyle::CE_CheckBox, &b, p);
            left += 28;
        }
        // Colour 0 means no picture block. The text still moves right by 76, so titles stay
        // aligned between rows with and without a colour.
        if (const uint32_t c = i.data(rColore).toUInt()) p->fillRect(QRect(left, r.top() + 12, 64, 56), QColor::fromRgba(c));
        left += 76;
        QFont f = o.font;
        f.setPointSize(12);
        p->setFont(f);
        p->setPen(QColor::fromRgba(0xFF00BFFF));
        // Keeps 30 pixels free for the arrow at the right edge. In a row 400 wide starting at 0,
        // the text begins at 84 and w is 399 - 84 - 30 = 285; with a check box it begins at 112
        // and w is 257.
        const int w = r.right() - left - 30;
        p->drawText(QRect(left, r.top() + 8, w, 22), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(i.data(Qt::DisplayRole).toString(), Qt::ElideRight, w));
        p->setPen(QColor(0x55, 0x55, 0x55));
        p->drawText(QRect(left, r.top() + 34, w, 22), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(i.data(rDettaglio).toString(), Qt::ElideRight, w));
        p->setPen(Qt::black);
        p->drawText(QRect(left, r.top() + 60, w, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(i.data(rDettaglio2).toString(), Qt::ElideRight, w));
        p->setPen(QColor(0xB0, 0xB0, 0xB0));
        p->drawText(QRect(r.right() - 24, r.top(), 16, r.height()), Qt::AlignCenter, u"\u203A"_s);
        p->setPen(QColor(0xE0, 0xE0, 0xE0));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->restore();
    }

private:
    static QStyle* QApplicationStyle(const QStyleOptionViewItem& o) { return o.widget ? o.widget->style() : nullptr; }
};

TFrame_ClientiElenco_ListView::TFrame_ClientiElenco_ListView(QWidget* AOwner)
    : QWidget(AOwner), FContesto(std::make_unique<QObject>()) {
    setObjectName(u"Frame_ClientiElenco_ListView"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    lvElenco = new QListWidget(this);
    lvElenco->setObjectName(u"lvElenco"_s);
    lvElenco->setItemDelegate(new TDelegate(lvElenco));
    lvElenco->setUniformItemSizes(true);
    lvElenco->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse events of an item view arrive at its viewport, not at the list widget, so the filter
    // has to sit there.
    lvElenco->viewport()->installEventFilter(this);
    v->addWidget(lvElenco);
}

TFrame_ClientiElenco_ListView::~TFrame_ClientiElenco_ListView() { PrimaDiChiamareFree(); }

// May run more than once: the owner can call it early and the destructor calls it again, when the
// resets and the clear find nothing left to do. Afterwards ClickAt can no longer reach a booking,
// because the controller pointer is null.
void TFrame_ClientiElenco_ListView::PrimaDiChiamareFree() {
    OnSelect = nullptr;
    FPO_Array_Controller_Weak = nullptr;
    FRicercaPeriodo.reset();
    FContesto.reset();
    if (lvElenco) lvElenco->clear();
}

// Handles the release but passes the event on, so the list still does its own selection and check
// box handling.
bool TFrame_ClientiElenco_ListView::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (lvElenco && a_obj == lvElenco->viewport() && a_event->type() == QEvent::MouseButtonRelease) {
        const QPoint pos = static_cast<QMouseEvent*>(a_event)->position().toPoint();
        TUIExceptionGuard::Esegui(u"ClientiElenco_ListView.Click"_s, [&] { ClickAt(pos); });
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_ClientiElenco_ListView::Riempi(QListWidgetItem* a_item, const TPrenotazione& a_po) {
    const TClientiElenco_ListView_Riga r = TClientiElenco_ListView_Logic::Riga(a_po);
    a_item->setText(r.Titolo);
    a_item->setData(FCELV_D::rDettaglio, r.Dettaglio);
    a_item->setData(FCELV_D::rDettaglio2, r.Dettaglio2);
    a_item->setData(FCELV_D::rColore, r.Colore);
    a_item->setData(FCELV_D::rTag, r.Tag);
}

// Leaves edit mode before the rows are rebuilt, so no check marks survive a refresh. The
// controller is sorted first because Righe is asked for the rows afterwards. With a null
// controller the sort is skipped.
void TFrame_ClientiElenco_ListView::Aggiorna(TPO_Array_Controller* a_poArrayController,
                                             const TClientiElenco_Filtro& a_filtroDaMenuLaterale) {
    SetEditMode(false);
    FPO_Array_Controller_Weak = a_poArrayController;
    FFiltroDaMenuLaterale = a_filtroDaMenuLaterale;
    FOnSelect_TimerExecuting = false;
    FLV_OnItemClick_Deselect_TimerExecuting = false;
    if (a_poArrayController) a_poArrayController->OrderBy(a_filtroDaMenuLaterale.OrderBy);
    // Painting is held back while the rows are replaced, so the list repaints once and not for
    // each inserted item.
    lvElenco->setUpdatesEnabled(false);
    lvElenco->clear();
    for (TPrenotazione* po : TClientiElenco_ListView_Logic::Righe(a_poArrayController, FFiltroDaMenuLaterale)) {
        auto* item = new QListWidgetItem(lvElenco);
        Riempi(item, *po);
    }
    lvElenco->setUpdatesEnabled(true);
}

// Uses two keys: the row is found by view model id, the booking by its Id in the controller. If
// either lookup fails nothing changes. The row keeps its place, since neither the sort nor the
// filter is applied again.
void TFrame_ClientiElenco_ListView::AggiornaRiga(int32_t a_viewModelId, const TPrenotazione* a_po) {
    if (!a_po || !FPO_Array_Controller_Weak) return;
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < lvElenco->count() && !item; ++i)
        if (lvElenco->item(i)->data(FCELV_D::rTag).toInt() == a_viewModelId) item = lvElenco->item(i);
    if (!item) return;
    TPrenotazione* mine = FPO_Array_Controller_Weak->Find_Id(a_po->Id);
    if (!mine) return;
    // The new values go into the controller's own booking, so the list never holds on to the
    // caller's object.
    mine->DeepCopyFrom(a_po);
    Riempi(item, *mine);
}

void TFrame_ClientiElenco_ListView::Clear() { lvElenco->clear(); }

void TFrame_ClientiElenco_ListView::DeselezionaRiga() {
    lvElenco->clearSelection();
    lvElenco->setCurrentItem(nullptr);
}

// Switching on starts with each row unchecked, even if edit mode was already on.
void TFrame_ClientiElenco_ListView::SetEditMode(bool a_editMode) {
    FEditMode = a_editMode;
    for (int i = 0; i < lvElenco->count(); ++i) {
        QListWidgetItem* it = lvElenco->item(i);
        if (a_editMode) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        } else {
            // An invalid variant, unlike Qt::Unchecked, makes the delegate leave the box out
            // altogether.
            it->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

QStringList TFrame_ClientiElenco_ListView::GetPO_IDs_Checked() const {
    if (!FEditMode) return {};
    QList<QPair<int32_t, bool>> rows;
    for (int i = 0; i < lvElenco->count(); ++i)
        rows.append({lvElenco->item(i)->data(FCELV_D::rTag).toInt(), lvElenco->item(i)->checkState() == Qt::Checked});
    return TClientiElenco_ListView_Logic::IdsSpuntati(FPO_Array_Controller_Weak, rows);
}

// Does nothing in edit mode or while a deselection waits. A hit on a row with a positive tag and a
// known booking schedules OnSelect; everything else, such as empty space, falls through to the
// deselection at the end.
void TFrame_ClientiElenco_ListView::ClickAt(const QPoint& a_viewportPos) {
    if (FEditMode || FLV_OnItemClick_Deselect_TimerExecuting) return;
    QListWidgetItem* item = lvElenco->itemAt(a_viewportPos);
    const bool inside = item && lvElenco->visualItemRect(item).contains(a_viewportPos);
    const int32_t tag = item ? item->data(FCELV_D::rTag).toInt() : 0;
    if (inside && tag > 0 && !FOnSelect_TimerExecuting && FPO_Array_Controller_Weak) {
        const TPrenotazione* po = FPO_Array_Controller_Weak->Find_ViewModelId(tag);
        if (po) po = FPO_Array_Controller_Weak->Find_Id(po->Id);
        if (po) {
            FOnSelect_TimerExecuting = true;
            // The two ids are captured by value, so the callback does not depend on the booking
            // still existing when the timer fires.
            TTimerOneShot::Start(20, FContesto.get(), [this, vm = po->ViewModelId(), id = po->Id] {
                try {
                    if (OnSelect) OnSelect(vm, id);
                } catch (...) {
                    // Without this reset one exception would leave the flag set, and later clicks
                    // on rows would take the deselect path.
                    FOnSelect_TimerExecuting = false;
                    throw;
                }
                FOnSelect_TimerExecuting = false;
            });
            return;
        }
    }
    if (FLV_OnItemClick_Deselect_TimerExecuting) return;
    FLV_OnItemClick_Deselect_TimerExecuting = true;
    TTimerOneShot::Start(20, FContesto.get(), [this] {
        DeselezionaRiga();
        FLV_OnItemClick_Deselect_TimerExecuting = false;
    });
}
