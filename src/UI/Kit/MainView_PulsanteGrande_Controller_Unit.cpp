/*
 * An event filter on the shape turns Qt pointer and key events into calls on the controller, which
 * repaints the shape and decides whether a press counts as a click. A press records position,
 * scroll value and flags; moves, leaves and timers may cancel it or turn it into a drag or long
 * tap; the release is judged against that record. Accepted clicks, by pointer or keyboard, meet in
 * InviaMessaggio, which runs the callbacks and then schedules the message. Those callbacks may
 * destroy the controller, so its callers must stop at once when it returns false.
 */
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"

#include <QAbstractScrollArea>
#include <QDrag>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

TMainView_PulsanteGrandeController::TDragService g_dragService;

// The desk platform cannot vibrate: the request is dropped.
void Vibra(int /*a_ms*/) {}

// The data object travels as a bare pointer in a dynamic property of the mime data, so only a drop
// target in this process that reads "kitDragData" can use it, and it stays owned by the caller.
// QDrag takes over the mime data, and exec returns only when the drag has ended.
void DragDellaPiattaforma(QWidget* a_form, QWidget* a_source, QObject* a_data, const QPixmap& a_image) {
    if (!a_form || !a_source) return;
    auto* drag = new QDrag(a_source);
    auto* mime = new QMimeData();
    mime->setProperty("kitDragData", QVariant::fromValue<QObject*>(a_data));
    drag->setMimeData(mime);
    drag->setPixmap(a_image);
    drag->exec(Qt::MoveAction | Qt::CopyAction);
}

qreal MainView_PulsanteGrande_Controller_Distanza(const QPointF& a_a, const QPointF& a_b) { return std::hypot(a_a.x() - a_b.x(), a_a.y() - a_b.y()); }

}  // namespace

// Routes the shape's pointer events to the controller; the shape gets none of them itself.
class TMainView_PulsanteGrandeController::TFiltro : public QObject {
public:
    explicit TFiltro(TMainView_PulsanteGrandeController* a_owner) : FOwner(a_owner) {}

protected:
    // Returning true consumes the event, so the shape's own handlers do not see it. Types not
    // listed here, such as paint and resize, return false and reach the shape as usual.
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override {
        QWidget* shape = FOwner->Shape();
        if (a_obj != shape || !shape) return false;
        bool gestito = true;
        (void)TUIExceptionGuard::Esegui(u"PulsanteGrande"_s, [&] {
            switch (a_ev->type()) {
                case QEvent::Enter:
                    FOwner->MouseEnter();
                    break;
                case QEvent::Leave:
                    FOwner->MouseLeave();
                    break;
                case QEvent::MouseButtonPress:
                // Qt delivers the second press of a quick pair as a double click instead of a
                // press. Handling both alike lets two fast taps count as two clicks.
                case QEvent::MouseButtonDblClick: {
                    auto* me = static_cast<QMouseEvent*>(a_ev);
                    FOwner->MouseDown(me->button(), me->position().x(), me->position().y());
                    break;
                }
                case QEvent::MouseMove: {
                    auto* me = static_cast<QMouseEvent*>(a_ev);
                    FOwner->MouseMove(me->position().x(), me->position().y());
                    break;
                }
                case QEvent::MouseButtonRelease: {
                    auto* me = static_cast<QMouseEvent*>(a_ev);
                    const QPointer<QWidget> vivo(shape);
                    FOwner->MouseUp(me->button(), me->position().x(), me->position().y());
                    // Click comes after MouseUp because CanAcceptClick needs the release position
                    // that MouseUp stores. A release outside the shape gives no Click.
                    if (vivo && me->button() == Qt::LeftButton && shape->rect().contains(me->position().toPoint()))
                        FOwner->Click();
                    break;
                }
                case QEvent::KeyPress: {
                    auto* k = static_cast<QKeyEvent*>(a_ev);
                    // Other keys go on to the shape, so Tab, for instance, can still move the
                    // focus.
                    if (!TKitTastiera::TastoCheLoPreme(k)) {
                        gestito = false;
                        break;
                    }
                    // Repeats of a held key are consumed without a new press: holding Enter clicks
                    // once.
                    if (!k->isAutoRepeat()) FOwner->PremiDaTastiera();
                    break;
                }
                default:
                    gestito = false;
                    break;
            }
        });
        return gestito;
    }

private:
    TMainView_PulsanteGrandeController* FOwner;
};

void TMainView_PulsanteGrandeController::SetDragService(TDragService a_service) { g_dragService = std::move(a_service); }

// The icon and caption must already be children of the shape here, because widgets added later are
// not made transparent to the mouse. With a null shape no filter is installed, so no events
// arrive.
TMainView_PulsanteGrandeController::TMainView_PulsanteGrandeController(TKitRettangoloArrotondato* a_rectangle,
                                                                       int32_t a_tag,
                                                                       const QString& a_destinatarioMessaggio)
    : FRectanglePulsante(a_rectangle),
      FTag(a_tag),
      FDestinatarioMessaggio(a_destinatarioMessaggio),
      FFiltro(std::make_unique<TFiltro>(this)),
      FContesto(std::make_unique<QObject>()) {
    if (!a_rectangle) return;
    // This first copy is what Ripristina paints after a press when no hover came before it and
    // FSalvaBrushInMouseDown is off.
    SalvaBrush();
    a_rectangle->setAttribute(Qt::WA_Hover, true);
    // The icon and caption inside the shape let the pointer through to it.
    for (QWidget* child : a_rectangle->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    a_rectangle->installEventFilter(FFiltro.get());
    a_rectangle->setFocusPolicy(Qt::StrongFocus);
}

void TMainView_PulsanteGrandeController::SetEnabled(bool a_value) {
    FEnabled = a_value;
    // Only the focus policy changes, not the widget's enabled state, so pointer events still
    // arrive and the hover look still works; MouseDown, Click and PremiDaTastiera test FEnabled
    // themselves.
    if (FRectanglePulsante) FRectanglePulsante->setFocusPolicy(a_value ? Qt::StrongFocus : Qt::NoFocus);
}

void TMainView_PulsanteGrandeController::PremiDaTastiera() {
    Trace(u"[Key] Start."_s);
    if (!FEnabled) return;
    // Both timers stop so that a pointer press still in progress cannot fire a long tap after the
    // key's click.
    FermaTimer(FLongTap_Timer.get());
    FermaTimer(FTimerControllo.get());
    FIsLongTap = false;
    if (!InviaMessaggio()) return;
    AzzeraStatoPressione();
    FMouseDown_Ricevuto = false;
}

TMainView_PulsanteGrandeController::~TMainView_PulsanteGrandeController() { PrimaDiChiamareFree(); }

// Detaches the controller from its shape, timers and callbacks. It can run twice, by an explicit
// call and again from the destructor: the second run finds no timers and nothing to repaint. The
// drag data is forgotten, not deleted.
void TMainView_PulsanteGrandeController::PrimaDiChiamareFree() {
    FUseDrag_Data = nullptr;
    OnLongTapProc = nullptr;
    for (auto* timer : {FTimerControllo.get(), FLongTap_Timer.get()})
        if (timer) {
            timer->stop();
            timer->disconnect();
        }
    FTimerControllo.reset();
    FLongTap_Timer.reset();
    OnClick = nullptr;
    OnClickTagProc = nullptr;
    Ripristina();
    if (FRectanglePulsante && FFiltro) FRectanglePulsante->removeEventFilter(FFiltro.get());
    FContesto = std::make_unique<QObject>();  // a pending message goes with the old context
}

// The value is read as 0xAARRGGBB, so 0xFFFF0000 is opaque red. The next SalvaBrush, for instance
// on MouseEnter, overwrites it with the shape's current fill.
void TMainView_PulsanteGrandeController::Set_SaveFillBrush_Color(uint32_t a_color) {
    FSaveFillBrush = QBrush(QColor::fromRgba(a_color));
}

void TMainView_PulsanteGrandeController::Trace(const QString& a_line) const {
    if (DebugProc) DebugProc(a_line);
}

void TMainView_PulsanteGrandeController::SalvaBrush() {
    if (!FRectanglePulsante) return;
    FSaveFillBrush = FRectanglePulsante->Fill();
    FSavePerimeterBrush = FRectanglePulsante->Stroke();
}

// FDeviRipristinare is set by hover and press and cleared here, so repeated calls repaint once and
// a fill that a screen sets in between is not overwritten. The glow is switched off on each call.
void TMainView_PulsanteGrandeController::Ripristina() {
    if (FDeviRipristinare && FRectanglePulsante) {
        FRectanglePulsante->SetFill(FSaveFillBrush);
        FRectanglePulsante->SetStroke(FSavePerimeterBrush);
        FDeviRipristinare = false;
    }
    GlowEffectSetEnable(false);
}

void TMainView_PulsanteGrandeController::GlowEffectSetEnable(bool a_enable) {
    if (!FRectanglePulsante) return;
    // A graphics effect of another type is left alone.
    if (auto* glow = dynamic_cast<TQBX_GlowGraphicsEffect*>(FRectanglePulsante->graphicsEffect()))
        glow->setEnabled(a_enable);
}

void TMainView_PulsanteGrandeController::AzzeraStatoPressione() {
    FMouseDown_Pos = QPointF();
    FMouseUp_Pos = QPointF();
    FMouseDown_Ricevuto = false;
    FMouseUp_Ricevuto = false;
    FMouseLeave_Ricevuto = false;
    FIsLongTap = false;
}

void TMainView_PulsanteGrandeController::FermaTimer(QTimer* a_timer) {
    if (a_timer) a_timer->stop();
}

bool TMainView_PulsanteGrandeController::TimerControlloAttivo() const {
    return FTimerControllo && FTimerControllo->isActive();
}

bool TMainView_PulsanteGrandeController::LongTapTimerAttivo() const {
    return FLongTap_Timer && FLongTap_Timer->isActive();
}

// Answers 0 when no scroll area was found or it is gone.
qreal TMainView_PulsanteGrandeController::ViewportY() const {
    return FVSB_Weak && FVSB_Weak->verticalScrollBar() ? qreal(FVSB_Weak->verticalScrollBar()->value()) : 0.0;
}

void TMainView_PulsanteGrandeController::MouseEnter() {
    Trace(u"[MouseEnter]"_s);
    if (!FRectanglePulsante) return;
    FIsMouseEnter = true;
    FDeviRipristinare = true;
    // The saving must come before the two colour changes; otherwise the hover colours would be
    // stored as the normal look and Ripristina would never bring the real one back.
    SalvaBrush();
    FRectanglePulsante->SetStrokeColor(FPerimeterColor_MouseHover);
    FRectanglePulsante->SetFillColor(FBackgroundColor_MouseHover);
}

void TMainView_PulsanteGrandeController::MouseLeave() {
    Trace(u"[MouseLeave]"_s);
    FIsMouseEnter = false;
    // This flag cancels the press: CanAcceptClick refuses it even if the pointer comes back before
    // the release. The next MouseDown clears it.
    FMouseLeave_Ricevuto = true;
    FermaTimer(FLongTap_Timer.get());
    FermaTimer(FTimerControllo.get());
    Ripristina();
}

void TMainView_PulsanteGrandeController::MouseDown(Qt::MouseButton a_button, qreal a_x, qreal a_y) {
    Trace(Format(u"[MDown] Button:%d"_s, {int(a_button)}));
    if (!FEnabled || a_button != Qt::LeftButton) {
        Trace(Format(u"[MDown] Not enabled Button:%d"_s, {int(a_button)}));
        AzzeraStatoPressione();
        return;
    }
    FermaTimer(FTimerControllo.get());
    FMouseDown_Ricevuto = true;
    FMouseUp_Ricevuto = false;
    FMouseLeave_Ricevuto = false;
    FDragAvviato = false;
    FMouseDown_Pos = QPointF(a_x, a_y);
    // The nearest scroll area among the ancestors is looked up at the first accepted press only,
    // and a search that finds none is not repeated. Moving the shape into another scroll area
    // later goes unnoticed.
    if (!FVSB_RicercaEseguita) {
        FVSB_RicercaEseguita = true;
        for (QWidget* w = FRectanglePulsante ? FRectanglePulsante->parentWidget() : nullptr; w; w = w->parentWidget()) {
            if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) {
                FVSB_Weak = sa;
                break;
            }
        }
    }
    if (FVSB_Weak) FVSB_SaveViewportPos = ViewportY();
    // The hover look is undone before the brushes may be saved below, so SalvaBrush stores the
    // normal colours and not the hover ones. Ripristina clears FDeviRipristinare, which is why it
    // is set again afterwards.
    if (FIsMouseEnter) {
        FIsMouseEnter = false;
        Ripristina();
    }
    FDeviRipristinare = true;
    if (FSalvaBrushInMouseDown) SalvaBrush();
    if (FRectanglePulsante) {
        FRectanglePulsante->SetStrokeColor(FColorePerimetro_MouseDown);
        FRectanglePulsante->SetFillColor(FColoreSfondo_MouseDown);
    }
    GlowEffectSetEnable(true);

    // A press whose release never arrives must not leave the button pressed.
    if (!FTimerControllo) {
        FTimerControllo = std::make_unique<QTimer>();
        FTimerControllo->setSingleShot(true);
        QObject::connect(FTimerControllo.get(), &QTimer::timeout, FContesto.get(),
                         [this] { (void)TUIExceptionGuard::Esegui(u"PulsanteGrande"_s, [this] { TimerControlloScaduto(); }); });
    }
    // Each press restarts the 3 seconds. When they run out the long tap timer is stopped too, so a
    // long tap interval of 5000 never fires.
    FTimerControllo->start(3000);

    FIsLongTap = false;
    // Drag and long tap exclude each other, and drag wins when both are switched on.
    if (!FUseDrag && FUseLongTap) {
        if (!FLongTap_Timer) {
            // The interval the property has at the first long press stays for the controller's life.
            FLongTap_Timer = std::make_unique<QTimer>();
            FLongTap_Timer->setSingleShot(true);
            FLongTap_Timer->setInterval(FLongTapInterval_MSec);
            QObject::connect(FLongTap_Timer.get(), &QTimer::timeout, FContesto.get(),
                             [this] { (void)TUIExceptionGuard::Esegui(u"PulsanteGrande"_s, [this] { LongTapScaduto(); }); });
        }
        FLongTap_Timer->start();
    }
    Trace(u"[MDown] End"_s);
}

// Restores the look but leaves the press flags as they are, so a release after more than 3 seconds
// can still be accepted as a click.
void TMainView_PulsanteGrandeController::TimerControlloScaduto() {
    Trace(u"[Timer] OnTimer"_s);
    FermaTimer(FTimerControllo.get());
    FermaTimer(FLongTap_Timer.get());
    Ripristina();
}

void TMainView_PulsanteGrandeController::LongTapScaduto() {
    FermaTimer(FLongTap_Timer.get());
    // Stays set until the next press or reset, so the release that ends a long tap is not taken as
    // a click by MouseUp or Click.
    FIsLongTap = true;
    if (FLongTap_SendClickEvent) {
        if (OnClick) OnClick();
    } else if (OnLongTapProc) {
        OnLongTapProc(FTag);
    }
}

void TMainView_PulsanteGrandeController::MouseMove(qreal a_x, qreal a_y) {
    if (!FMouseDown_Ricevuto || FMouseUp_Ricevuto || FMouseLeave_Ricevuto) return;
    // Qt keeps sending moves to the pressed shape after the pointer left it: that is a leave.
    if (FRectanglePulsante && !QRectF(FRectanglePulsante->rect()).contains(QPointF(a_x, a_y))) {
        MouseLeave();
        return;
    }
    if (!FUseDrag || FDragAvviato) return;
    // The distance is a straight line: a move of (6, 8) is exactly 10 and starts nothing, while
    // (8, 8) is about 11.3 and starts the drag.
    if (MainView_PulsanteGrande_Controller_Distanza(FMouseDown_Pos, QPointF(a_x, a_y)) <= 10) return;
    FermaTimer(FLongTap_Timer.get());
    // Set before the drag starts, and cleared only by the next MouseDown, so one press starts at
    // most one drag.
    FDragAvviato = true;
    Trace(u"[DragStart]."_s);
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(FRectanglePulsante.data(), true);
    if (!form || !FRectanglePulsante) return;
    // The picture shows the shape as it is painted now, with the pressed colours unless the 3
    // second timer has already restored it.
    const QPixmap image = FRectanglePulsante->grab();
    if (g_dragService)
        g_dragService(form, FRectanglePulsante.data(), FUseDrag_Data.data(), image);
    else
        DragDellaPiattaforma(form, FRectanglePulsante.data(), FUseDrag_Data.data(), image);
}

bool TMainView_PulsanteGrandeController::CanAcceptClick() {
    if (FMouseLeave_Ricevuto) {
        Trace(u"[CanAcceptClick] EXIT MLeave"_s);
        return false;
    }
    // A release displaced by (5, 6), about 7.8, passes; (6, 6), about 8.5, is refused as a slide.
    if (FMouseUp_Ricevuto && MainView_PulsanteGrande_Controller_Distanza(FMouseDown_Pos, FMouseUp_Pos) > 8) {
        Trace(u"[CanAcceptClick] EXIT Distance"_s);
        return false;
    }
    // With the bar at 100 on the press, 104 at the release still passes and 105 refuses the click,
    // because the finger was scrolling the list.
    if (FVSB_Weak && ViewportY() - FVSB_SaveViewportPos >= 5) {
        Trace(u"[CanAcceptClick] NO Viewport"_s);
        return false;
    }
    Trace(u"[CanAcceptClick] OK"_s);
    return true;
}

void TMainView_PulsanteGrandeController::MouseUp(Qt::MouseButton a_button, qreal a_x, qreal a_y) {
    Trace(Format(u"[MUP] Button:%d"_s, {int(a_button)}));
    if (a_button != Qt::LeftButton) {
        Trace(u"[MUP] EXIT Button"_s);
        return;
    }
    FMouseUp_Ricevuto = true;
    FMouseUp_Pos = QPointF(a_x, a_y);
    FermaTimer(FLongTap_Timer.get());
    FermaTimer(FTimerControllo.get());
    Ripristina();
    // FUsaClickQuandoMouseUp picks the one place that sends: here when it is on, in Click when it
    // is off. Click returns early in the first case, so a release is not sent twice.
    if (FUsaClickQuandoMouseUp) {
        if (FIsLongTap) {
            Trace(u"[MUP] EXIT LongTap"_s);
        } else if (CanAcceptClick()) {
            Trace(u"[MUP] SendMessage"_s);
            // After false no member may be touched, not even to reset a flag or to trace.
            if (!InviaMessaggio()) return;
            FMouseDown_Ricevuto = false;
            Trace(u"[MUP] End"_s);
        } else {
            Trace(u"[MUP] EXIT NoAccept"_s);
        }
    } else {
        Trace(u"[MUP] End"_s);
    }
}

void TMainView_PulsanteGrandeController::Click() {
    Trace(u"[Click] Start."_s);
    if (!FEnabled) {
        Trace(u"[Click] Not enabled."_s);
        return;
    }
    if (FUsaClickQuandoMouseUp) {
        Trace(u"[Click] MouseUp."_s);
        return;
    }
    FermaTimer(FLongTap_Timer.get());
    if (FIsLongTap) {
        Trace(u"[Click] LongTap."_s);
    } else if (!CanAcceptClick()) {
        Trace(u"[Click] NoAccept."_s);
        AzzeraStatoPressione();
    } else {
        Trace(u"[Click] Accepted."_s);
        if (!InviaMessaggio()) return;
        AzzeraStatoPressione();
        FMouseDown_Ricevuto = false;
        Trace(u"[Click] End."_s);
    }
}

void TMainView_PulsanteGrandeController::Tap() { Trace(u"[Tap]"_s); }

// Runs OnClick, then OnClickTagProc, then schedules the message. A tag of -1 gives the callbacks
// only, while 0 and above also send the message unless FPuoiInviareMessaggio is off.
bool TMainView_PulsanteGrandeController::InviaMessaggio() {
    if (FPuoiVibrare) {
        Trace(u"[SendM] Vibrate."_s);
        Vibra(30);
    }
    // A callback may close the screen and free the controller: its context tells.
    const QPointer<QObject> vivo(FContesto.get());
    if (OnClick) {
        Trace(u"[SendM] OnClick()."_s);
        // The callback runs from a local copy, because the member it came from is emptied or
        // destroyed if the callback frees the controller.
        const auto proc = OnClick;
        proc();
        if (!vivo) return false;
    }
    if (OnClickTagProc) {
        Trace(u"[SendM] OnClickTag()."_s);
        const auto proc = OnClickTagProc;
        proc(FTagForOnClickProc);
        if (!vivo) return false;
    }
    if (FTag < 0) {
        Trace(u"[SendM] TAG < 0."_s);
        return true;
    }
    if (!FPuoiInviareMessaggio) {
        Trace(u"[SendM] CannotSendMessageFlag."_s);
        return true;
    }
    Trace(u"[SendM] Sending msg timer.."_s);
    const int32_t tag = FTag;
    // The context object ties the pending message to the controller: PrimaDiChiamareFree replaces
    // it, so the lambda does not run with a dead this.
    TTimerOneShot::Start(20, FContesto.get(), [this, tag] {
        CheckMainThread();
        Trace(u"[SendM] Sending msg.."_s);
        const TMainView_PulsanteGrandeController_Message msg(tag, FDestinatarioMessaggio);
        TMessageManager::DefaultManager().SendMessage(nullptr, msg);
        Trace(u"[SendM] Sending msg end."_s);
    });
    return true;
}
