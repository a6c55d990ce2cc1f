/*
 * Recycles tiles between refills and turns raw mouse and key events into clicks on them. A fill
 * runs from BeginAdd, which hides the tiles and restarts the layout, through SetAvailableItem or
 * Add2, to EndAdd, which sizes the content and restores scroll and focus. Mouse events enter
 * through eventFilter and drive one press state (FMouseDown, the pressed tile and the start
 * positions) that ends in either EseguiClick or Annulla. Key presses go to PremiDaTastiera and
 * leave that state alone.
 */
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Foundation/HorizontalWrap_VerticalFlow_Layout_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Foundation/Restaurant_ScrollableItems_Definition_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/Restaurant_ScrollableItems_List_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<int32_t> Frame_Restaurant_VList_g_contatoreIstanze{0};
// Limits both the pointer's travel and the scrolling during a press.
constexpr qreal kSoglia = 20;

qreal Distanza(const QPointF& a_a, const QPointF& a_b) { return std::hypot(a_a.x() - a_b.x(), a_a.y() - a_b.y()); }

// Gives null for a null pointer as well as for a tile without the interface, so callers need just
// one test.
IScrollableItem_ItemView* ComeItemView(QWidget* a_w) { return dynamic_cast<IScrollableItem_ItemView*>(a_w); }
}  // namespace

TFrame_Restaurant_VList::TFrame_Restaurant_VList(QWidget* a_owner)
    : QWidget(a_owner),
      timerMouseDown(new QTimer(this)),
      sb(new QScrollArea(this)),
      FContenuto(new QWidget()),
      FLayoutHelper(std::make_unique<THorizontalWrap_VerticalFlow_Layout>()),
      FList(std::make_unique<TItemList>()) {
    setObjectName(u"Frame_Restaurant_VList"_s + QString::number(++Frame_Restaurant_VList_g_contatoreIstanze));
    timerMouseDown->setObjectName(u"timerMouseDown"_s);
    timerMouseDown->setSingleShot(true);
    timerMouseDown->setInterval(400);
    connect(timerMouseDown, &QTimer::timeout, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { timerMouseDownTimer(); }); });

    sb->setObjectName(u"sb"_s);
    sb->setFrameShape(QFrame::NoFrame);
    // The content is not stretched by the scroll area; AggiornaDimensioneContenuto sets its size.
    sb->setWidgetResizable(false);
    sb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FContenuto->setObjectName(u"sbContent"_s);
    // The scroll area becomes the owner of FContenuto, which was created without a parent.
    sb->setWidget(FContenuto);
    // Like the tiles, the box is see-through: the list shows its host's background.
    FContenuto->setAutoFillBackground(false);
    sb->viewport()->setAutoFillBackground(false);
    sb->setStyleSheet(u"QScrollArea#sb { background: transparent; }"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sb);

    // Both widgets are watched, since a pointer event can land on the content or on viewport space
    // it does not cover.
    FContenuto->installEventFilter(this);
    FContenuto->setMouseTracking(true);
    sb->viewport()->installEventFilter(this);
    connect(sb->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        (void)TUIExceptionGuard::Esegui(objectName(), [this] { _vsbViewportPositionChange(ViewportPos()); });
    });
}

TFrame_Restaurant_VList::~TFrame_Restaurant_VList() { Libera(false); }

void TFrame_Restaurant_VList::PrimaDiChiamareFree() { Libera(true); }

// Runs once, from PrimaDiChiamareFree or else from the destructor. OnItemClick is dropped first,
// so nothing later in the teardown can call the owner. The destructor passes false because leaving
// the parent is then left to QWidget's own destruction.
void TFrame_Restaurant_VList::Libera(bool a_lasciaParent) {
    if (FPrimaDiChiamareFreeEseguito) return;
    FPrimaDiChiamareFreeEseguito = true;
    OnItemClick = nullptr;
    timerMouseDown->stop();
    FDict_ItemVmId_ItemView.clear();
    FMouseDown_Control_Weak = nullptr;
    FMouseDown = false;
    if (FList) FList->Clear();
    if (a_lasciaParent && parentWidget()) setParent(nullptr);
}

void TFrame_Restaurant_VList::SetPadding(int32_t a_left, int32_t a_top, int32_t a_right, int32_t a_bottom) {
    FLayoutHelper->SetPadding(a_left, a_top, a_right, a_bottom);
}

void TFrame_Restaurant_VList::SetDistances(int32_t a_h, int32_t a_v) { FLayoutHelper->SetDistances(a_h, a_v); }

QSizeF TFrame_Restaurant_VList::GetAvailableSize() const { return QSizeF(sb->width() - 24, sb->height()); }

float TFrame_Restaurant_VList::GetAvailableWidth() const { return float(GetAvailableSize().width()); }

QPointF TFrame_Restaurant_VList::ViewportPos() const {
    return QPointF(sb->horizontalScrollBar()->value(), sb->verticalScrollBar()->value());
}

void TFrame_Restaurant_VList::BeginAdd() {
    // The keyboard's place: a refill gives the focus back to the tile at the same place.
    FFuocoAlPosto = -1;
    // Must come before HideAll: hiding the focused tile moves the focus away, and its place would
    // be lost. A focus outside the tiles leaves -1.
    if (QWidget* f = QApplication::focusWidget(); f && f->parentWidget() == FContenuto) FFuocoAlPosto = int(FList->ToArray().indexOf(f));
    // Painting stays off until EndAdd, so each BeginAdd needs its EndAdd or the content stays
    // frozen.
    FContenuto->setUpdatesEnabled(false);
    FDict_ItemVmId_ItemView.clear();
    FList->HideAll();
    FLayoutHelper->Start(GetAvailableWidth());
}

// Each call uses up the next place in the flow, so tiles appear in the order in which they are
// added.
void TFrame_Restaurant_VList::Posiziona(QWidget* a_w, float a_w_, float a_h) {
    const QPointF at = FLayoutHelper->AddItem(a_w_, a_h);
    // Whole device-independent pixels keep the tiles' edges sharp.
    a_w->setGeometry(int(std::lround(at.x())), int(std::lround(at.y())), int(std::lround(a_w_)),
                     int(std::lround(a_h)));
}

bool TFrame_Restaurant_VList::SetAvailableItem(float a_w, float a_h, TObject* a_vm) {
    QWidget* tile = FList->FindNotVisibleItem();
    // No place in the layout has been used yet, so the caller can give the same item to Add2.
    if (!tile) return false;
    tile->show();
    if (IScrollableItem_ItemView* iv = ComeItemView(tile)) {
        iv->SetViewModelObj(a_vm);
        // The id is read after the new view model is set; before that the recycled tile could
        // still answer for its previous item.
        FDict_ItemVmId_ItemView.insert(iv->GetViewModelId(), tile);
    }
    Posiziona(tile, a_w, a_h);
    return true;
}

void TFrame_Restaurant_VList::Add2(QWidget* a_control, int32_t a_viewModelId) {
    if (!a_control) return;
    // The tile's size on arrival is the size it is laid out with, so the caller must size it
    // beforehand.
    const float w = float(a_control->width()), h = float(a_control->height());
    FList->Add(a_control);
    FDict_ItemVmId_ItemView.insert(a_viewModelId, a_control);
    // Changing the parent hides a widget, hence the show() at the end.
    a_control->setParent(FContenuto);
    // Presses pass through the tile to the content, where the event filter picks them up.
    a_control->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The keyboard reaches the tile with Tab and presses it with Enter or Space.
    a_control->setFocusPolicy(Qt::StrongFocus);
    // Brings the tile's focus and key events to eventFilter, which the mouse attribute does not
    // affect.
    a_control->installEventFilter(this);
    Posiziona(a_control, w, h);
    a_control->show();
}

void TFrame_Restaurant_VList::NuovoGruppo() { FLayoutHelper->NuovoGruppo(); }

void TFrame_Restaurant_VList::AggiornaDimensioneContenuto() {
    int bottom = 0;
    // QRect's bottom() is top + height - 1, hence the + 1: a tile at y 100 with height 50 ends at
    // 150. isHidden, unlike isVisible, gives the right answer even while the box itself is not on
    // screen.
    for (QWidget* w : FList->ToArray())
        if (!w->isHidden()) bottom = std::max(bottom, w->geometry().bottom() + 1);
    // Never lower than the viewport, so a short list still fills the box.
    const int h = std::max(bottom + FLayoutHelper->PaddingBottom(), sb->viewport()->height());
    FContenuto->resize(sb->viewport()->width(), h);
}

void TFrame_Restaurant_VList::EndAdd() {
    FContenuto->setUpdatesEnabled(true);
    AggiornaDimensioneContenuto();
    sb->horizontalScrollBar()->setValue(0);
    sb->verticalScrollBar()->setValue(0);
    FContenuto->update();
    const QList<QWidget*> tile = FList->ToArray();
    // Comes after the scroll bars are reset, because gaining the focus makes eventFilter scroll
    // the tile into view; a reset afterwards would undo that. The place may now be past the end or
    // belong to a hidden tile, and then no tile is given the focus.
    if (FFuocoAlPosto >= 0 && FFuocoAlPosto < tile.size() && !tile[FFuocoAlPosto]->isHidden() &&
        tile[FFuocoAlPosto]->focusPolicy() != Qt::NoFocus)
        tile[FFuocoAlPosto]->setFocus(Qt::OtherFocusReason);
    FFuocoAlPosto = -1;
}

// The tiles stay in the list for the next fill, and the content keeps its size until the next
// EndAdd.
void TFrame_Restaurant_VList::HideAllItems() {
    FContenuto->setUpdatesEnabled(false);
    FDict_ItemVmId_ItemView.clear();
    FList->HideAll();
    FContenuto->setUpdatesEnabled(true);
}

QList<QWidget*> TFrame_Restaurant_VList::View_ToArray() const { return FList->ToArray(); }

QWidget* TFrame_Restaurant_VList::ItemView(int32_t a_viewModelId) const {
    // An unknown id yields an empty QPointer, and a tile deleted meanwhile also reads as null.
    return FDict_ItemVmId_ItemView.value(a_viewModelId).data();
}

bool TFrame_Restaurant_VList::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj->isWidgetType() && static_cast<QWidget*>(a_obj)->parentWidget() == FContenuto) {
        auto* tile = static_cast<QWidget*>(a_obj);
        if (a_ev->type() == QEvent::FocusIn) {
            sb->ensureWidgetVisible(tile, 4, 4);
        } else if (a_ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(a_ev);
            if (TKitTastiera::TastoCheLoPreme(k)) {
                // Repeats from a held key are swallowed without a click, so one long press clicks
                // once.
                if (!k->isAutoRepeat()) (void)TUIExceptionGuard::Esegui(objectName(), [&] { PremiDaTastiera(tile); });
                return true;
            }
        }
        return QWidget::eventFilter(a_obj, a_ev);
    }
    if (a_obj != FContenuto && a_obj != sb->viewport()) return QWidget::eventFilter(a_obj, a_ev);
    // The press state works in content coordinates. With the content scrolled down by 300, a press
    // at y 40 of the viewport becomes y 340.
    const auto posContenuto = [&](const QMouseEvent* a_me) {
        return a_obj == FContenuto ? a_me->position() : FContenuto->mapFrom(sb->viewport(), a_me->position());
    };
    bool gestito = false;
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        switch (a_ev->type()) {
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(a_ev);
                _vsbMouseDown(me->button(), posContenuto(me));
                gestito = true;
                break;
            }
            case QEvent::MouseMove:
                _vsbMouseMove(posContenuto(static_cast<QMouseEvent*>(a_ev)));
                break;
            case QEvent::MouseButtonRelease: {
                auto* me = static_cast<QMouseEvent*>(a_ev);
                _vsbMouseUp(me->button(), posContenuto(me));
                gestito = true;
                break;
            }
            case QEvent::Leave:
                // Leaving the content alone does not count, as the pointer may still be over the
                // viewport around it.
                if (a_obj == sb->viewport()) _vsbMouseLeave();
                break;
            default:
                break;
        }
    });
    return gestito;
}

void TFrame_Restaurant_VList::_vsbMouseDown(Qt::MouseButton a_button, const QPointF& a_pos) {
    // A second left press during one under way is ignored and keeps the first one's tile and start
    // positions.
    if (a_button != Qt::LeftButton || FMouseDown) return;
    QWidget* tile = FList->Find_byPos(a_pos, true);
    if (!tile) return;
    FMouseDown = true;
    FMouseDown_VP = ViewportPos();
    FMouseDown_AbsPos = a_pos;
    FMouseDown_Control_Weak = tile;
    if (IScrollableItem_ItemView* iv = ComeItemView(tile)) iv->MessageFromScrollBox(TListItemMessageEnum::lim_MouseDown);
    timerMouseDown->start();
}

void TFrame_Restaurant_VList::_vsbMouseMove(const QPointF& a_pos) {
    if (!FMouseDown) return;
    // Sliding onto a neighbouring tile within the limit does not cancel yet; _vsbMouseUp refuses
    // the click because the tile differs.
    if (Distanza(a_pos, FMouseDown_AbsPos) > kSoglia || !FList->Find_byPos(a_pos, true)) Annulla();
}

void TFrame_Restaurant_VList::_vsbMouseUp(Qt::MouseButton a_button, const QPointF& a_pos) {
    if (a_button != Qt::LeftButton || !FMouseDown) return;
    // A release 12 across and 16 down from the press is exactly 20 away and still clicks; 13
    // across gives about 20.6 and cancels.
    if (Distanza(a_pos, FMouseDown_AbsPos) <= kSoglia && FList->Find_byPos(a_pos, true) == FMouseDown_Control_Weak)
        EseguiClick();
    else
        Annulla();
}

void TFrame_Restaurant_VList::_vsbMouseLeave() { Annulla(); }

void TFrame_Restaurant_VList::_vsbViewportPositionChange(const QPointF& a_new) {
    if (FMouseDown && Distanza(a_new, FMouseDown_VP) > kSoglia) Annulla();
}

void TFrame_Restaurant_VList::timerMouseDownTimer() {
    timerMouseDown->stop();
    if (FMouseDown) Annulla();  // a press held for 400 ms is not a click
}

// Does nothing but stop the timer when no press is under way, so several causes may cancel the
// same press. The tile is told before the pointer to it is cleared; if it has been deleted, the
// weak pointer is null and the message is skipped.
void TFrame_Restaurant_VList::Annulla() {
    timerMouseDown->stop();
    if (!FMouseDown) return;
    if (IScrollableItem_ItemView* iv = ComeItemView(FMouseDown_Control_Weak.data()))
        iv->MessageFromScrollBox(TListItemMessageEnum::lim_CancelMouseDown);
    FMouseDown_Control_Weak = nullptr;
    FMouseDown = false;
}

void TFrame_Restaurant_VList::PremiDaTastiera(QWidget* a_tile) {
    // A press of the mouse under way keeps its own course.
    if (FMouseDown || !a_tile || a_tile->isHidden()) return;
    IScrollableItem_ItemView* iv = ComeItemView(a_tile);
    if (!iv) return;
    // Read before the tile gets its messages and the handler runs, as a refill could give the tile
    // another item.
    const int32_t id = iv->GetViewModelId();
    iv->MessageFromScrollBox(TListItemMessageEnum::lim_MouseDown);
    iv->MessageFromScrollBox(TListItemMessageEnum::lim_Click);
    if (OnItemClick) {
        // The copy stays valid even if the handler clears or replaces OnItemClick, as Libera does.
        const auto proc = OnItemClick;
        proc(id);
    }
}

void TFrame_Restaurant_VList::EseguiClick() {
    timerMouseDown->stop();
    if (FMouseDown) {
        if (IScrollableItem_ItemView* iv = ComeItemView(FMouseDown_Control_Weak.data())) {
            const int32_t id = iv->GetViewModelId();
            iv->MessageFromScrollBox(TListItemMessageEnum::lim_Click);
            // The press is closed before the handler runs, so a handler that refills the list or
            // looks at IsMouseDown finds no press under way.
            FMouseDown_Control_Weak = nullptr;
            FMouseDown = false;
            if (OnItemClick) {
                const auto proc = OnItemClick;
                proc(id);
            }
            return;
        }
    }
    // Reached when the pressed tile is gone or lacks the interface: the press ends without a
    // click.
    FMouseDown_Control_Weak = nullptr;
    FMouseDown = false;
}
