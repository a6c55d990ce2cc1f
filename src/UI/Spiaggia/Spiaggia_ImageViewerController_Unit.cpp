/*
 * Turns mouse events on the map into input for the tap rules and draws the feedback around them.
 * An event filter on the content catches press, move and release; a move sets the scroll bars, and
 * their change signals tell the touch circle, the overview bar and the tap rules where the
 * viewport went. The rules call back for a click or a double tap, which goes on to the window's
 * callbacks. A selection starts the pings and opens the callout, whose data is remembered so that
 * it can come back after being hidden. PrimaDiChiamareFree() takes everything down in order and
 * also runs from the destructor.
 */
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"

#include <QEasingCurve>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "UI/Calendario/Calendar_SelectedDay_AnimationController_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"

using namespace Qt::StringLiterals;

namespace Spiaggia_ImageViewerController_Unit {

// One circle that grows and fades without end. The animation itself runs from 0 to 1, and
// updateCurrentValue() turns that into diameter, thickness and opacity, so the diameters can
// change without touching the key values.
TQBX_CirclePingAnimation::TQBX_CirclePingAnimation(QObject* AOwner) : QVariantAnimation(AOwner) {
    FCircle = new TQBX_CirclePingShape();
    FCircle->SetRotondo(true);
    FCircle->SetStrokeColor(0xFF00BFFF);
    setEasingCurve(QEasingCurve::OutQuint);
    setLoopCount(-1);
    setStartValue(0.0);
    setEndValue(1.0);
}

// The circle is a child of the map while it pings and may have been deleted with it; the QPointer
// is then null and the delete does nothing.
TQBX_CirclePingAnimation::~TQBX_CirclePingAnimation() { delete FCircle.data(); }

TQBX_CirclePingShape* TQBX_CirclePingAnimation::Circle() const { return FCircle.data(); }

// The parameters are kept as well as applied, because a circle built again later needs the colour.
void TQBX_CirclePingAnimation::SetParams(int32_t ACircleThickness, uint32_t ACircleColor) {
    FCircleParametersValid = true;
    FCircleThickness = ACircleThickness;
    FCircleColor = ACircleColor;
    if (FCircle) FCircle->SetStrokeColor(ACircleColor);
}

// Builds the circle again if its former parent took it along. Qt hides a widget when its parent
// changes, hence the show().
void TQBX_CirclePingAnimation::SetShapeParent(QWidget* a_parent) {
    if (!FCircle) {
        FCircle = new TQBX_CirclePingShape();
        FCircle->SetRotondo(true);
        FCircle->SetStrokeColor(FCircleParametersValid ? FCircleColor : 0xFF00BFFF);
    }
    FCircle->setParent(a_parent);
    if (a_parent) FCircle->show();
}

void TQBX_CirclePingAnimation::updateCurrentValue(const QVariant& a_value) {
    if (!FCircle) return;
    const qreal t = a_value.toReal();  // already eased
    // With diameters 40 to 120 and t at 0.5, d is 80, centred on FCenterPoint. The thickness is
    // then 1.2 without parameters, or 3 for a given thickness of 5, and the last argument has
    // fallen from 1 to 0.5.
    const qreal d = FStartFloat + (FStopFloat - FStartFloat) * t;
    const qreal spessore = FCircleParametersValid ? 1 + (FCircleThickness - 1) * t : 0.4 + (2.0 - 0.4) * t;
    FCircle->Imposta(QRectF(FCenterPoint.x() - d / 2, FCenterPoint.y() - d / 2, d, d), spessore, 1 - t);
    FCircle->raise();
}

void TQBX_CirclePingAnimation::Stop() {
    stop();
    if (FCircle) {
        // Without a parent the circle would be a window of its own, so it stays hidden until
        // SetShapeParent() places it again. Detached, it also outlives the map widget.
        FCircle->SetOpacity(0);
        FCircle->hide();
        FCircle->setParent(nullptr);
    }
}

// The animation stops before the circle is deleted; a later SetShapeParent() would build a new
// circle.
void TQBX_CirclePingAnimation::PrimaDiChiamareFree() {
    Stop();
    delete FCircle.data();
    FCircle = nullptr;
}

TQBX_CirclePingAnimationController::TQBX_CirclePingAnimationController()
    : FPingAni1(std::make_unique<TQBX_CirclePingAnimation>()), FPingAni2(std::make_unique<TQBX_CirclePingAnimation>()) {}

TQBX_CirclePingAnimationController::~TQBX_CirclePingAnimationController() { PrimaDiChiamareFree(); }

// Takes effect at the next Start(), which hands the values to both circles; circles already
// running keep theirs.
void TQBX_CirclePingAnimationController::SetParams(int32_t ACircleThickness, uint32_t ACircleColor) {
    FCircleParametersValid = true;
    FCircleThickness = ACircleThickness;
    FCircleColor = ACircleColor;
}

void TQBX_CirclePingAnimationController::Start(QWidget* a_parent, const QRectF& a_rect) {
    Stop();
    // Both are null after PrimaDiChiamareFree(), and starting then does nothing.
    if (!FPingAni1 || !FPingAni2) return;
    // A new context for each start: Stop() deletes it, and with it a delayed start still waiting.
    // After a start at 0 ms and another at 500 ms, the second circle comes at 1200 ms and not at
    // 700.
    FContesto = std::make_unique<QObject>();
    // Only the width sets the size, so a rectangle of 40 by 20 pings from 40 to 120 and from 40 to
    // 80 around its centre.
    const float w = float(a_rect.width());
    int i = 0;
    for (TQBX_CirclePingAnimation* a : {FPingAni1.get(), FPingAni2.get()}) {
        a->SetShapeParent(a_parent);
        a->SetCenterPoint(a_rect.center());
        a->SetStartValue(w);
        a->SetStopValue(i == 0 ? 3 * w : 2 * w);
        a->setDuration(3000);
        if (FCircleParametersValid) a->SetParams(FCircleThickness, FCircleColor);
        ++i;
    }
    FPingAni1->start();
    // The second circle follows 0.7 s later.
    if (a_parent) a_parent->update();
    TQBX_CirclePingAnimation* secondo = FPingAni2.get();
    QTimer::singleShot(700, FContesto.get(), [this, secondo] {
        if (FIsStarted) secondo->start();
    });
    FIsStarted = true;
}

void TQBX_CirclePingAnimationController::Stop() {
    FIsStarted = false;
    FContesto.reset();
    for (TQBX_CirclePingAnimation* a : {FPingAni1.get(), FPingAni2.get()})
        if (a) a->Stop();
}

// Leaves both pointers null, so the destructor's call after an explicit one finds nothing more to
// free.
void TQBX_CirclePingAnimationController::PrimaDiChiamareFree() {
    Stop();
    for (auto* p : {&FPingAni1, &FPingAni2})
        if (*p) {
            (*p)->PrimaDiChiamareFree();
            p->reset();
        }
}

}  // namespace Spiaggia_ImageViewerController_Unit



namespace Spiaggia_ImageViewerController_Unit_detail {

// The spring-green circle under the finger.
class TCerchioTocco : public QWidget {
public:
    explicit TCerchioTocco(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(u"TouchCircle"_s);
        // Presses go through the circle to the map, so a quick second tap on the same spot still
        // arrives there.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
        resize(50, 50);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setOpacity(0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFF00FF7F));
        p.drawEllipse(rect());
    }
};

double Distanza(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace Spiaggia_ImageViewerController_Unit_detail


// ---------------------------------------------------------------------------------------------

TQBX_TouchCircle_Helper::TQBX_TouchCircle_Helper() = default;
TQBX_TouchCircle_Helper::~TQBX_TouchCircle_Helper() { PrimaDiChiamareFree(); }

void TQBX_TouchCircle_Helper::SetParent(QWidget* a_parent) { FParent = a_parent; }

QWidget* TQBX_TouchCircle_Helper::Circle() const { return FCircle.data(); }

// Shows the circle centred on the press. A press at (100, 80) with the viewport at (300, 200) is
// content point (400, 280), and the 50-wide circle goes to (375, 255). It is placed in the
// content, so it moves with the map.
void TQBX_TouchCircle_Helper::TouchCircle_Down(float a_rawX, float a_rawY, QPointF a_viewportPosition) {
    FTouchCircle_Visible = true;
    FTouchCircle_Down_Pos = QPointF(a_rawX, a_rawY);
    FTouchCircle_Down_VP = a_viewportPosition;
    if (!FParent) return;
    if (!FCircle) {
        // The circle belongs to the map widget and the timer to the circle, so both go together if
        // the map is deleted; the next press builds them again.
        FCircle = new Spiaggia_ImageViewerController_Unit_detail::TCerchioTocco(FParent);
        FTouchCircle_Down_Timer = new QTimer(FCircle);
        FTouchCircle_Down_Timer->setSingleShot(true);
        FTouchCircle_Down_Timer->setInterval(250);
        QObject::connect(FTouchCircle_Down_Timer, &QTimer::timeout, FCircle, [this] { TouchCircle_Hide(); });
    }
    // Content coordinates: the press plus the viewport.
    FCircle->move(int(std::lround(a_rawX + a_viewportPosition.x() - FCircle->width() / 2.0)),
                  int(std::lround(a_rawY + a_viewportPosition.y() - FCircle->height() / 2.0)));
    FCircle->show();
    FCircle->raise();
    // Starting a running timer begins its wait again, so a second quick press gets the full time
    // too.
    FTouchCircle_Down_Timer->start();
}

void TQBX_TouchCircle_Helper::TouchCircle_Up(float, float) { TouchCircle_Hide(); }

void TQBX_TouchCircle_Helper::TouchCircle_ViewportPositionChange(QPointF a_newViewportPosition) {
    // Measured from the viewport at the press, not from the last change, so a slow drag adds up: a
    // move of 4 by 4 is about 5.7 and keeps the circle, 5 by 5 is about 7.1 and hides it.
    if (FTouchCircle_Visible && Spiaggia_ImageViewerController_Unit_detail::Distanza(FTouchCircle_Down_VP, a_newViewportPosition) > 6) TouchCircle_Hide();
}

void TQBX_TouchCircle_Helper::TouchCircle_Hide() {
    FTouchCircle_Visible = false;
    if (FTouchCircle_Down_Timer) FTouchCircle_Down_Timer->stop();
    if (FCircle) FCircle->hide();
}

void TQBX_TouchCircle_Helper::PrimaDiChiamareFree() {
    if (FTouchCircle_Down_Timer) FTouchCircle_Down_Timer->stop();
    // Takes the timer along as its child. With the parent cleared too, a later press draws
    // nothing.
    delete FCircle.data();
    FCircle = nullptr;
    FParent = nullptr;
}

// ---------------------------------------------------------------------------------------------

TSpiaggia_ImageViewerController::TSpiaggia_ImageViewerController(QScrollArea* a_viewer, QWidget* a_content,
                                                                 std::function<TImageViewer_Stato()> a_statoViewer,
                                                                 TTocchi_ClockMs a_clock)
    : QObject(a_viewer),
      FImageViewer(a_viewer),
      FContent(a_content),
      FStatoViewer(std::move(a_statoViewer)),
      FTocchi(a_clock),
      FTouchCircle(std::make_unique<TQBX_TouchCircle_Helper>()),
      FMappaCentrale(std::make_unique<TMappaCentraleController>(a_clock)) {
    // The tap rules say how long is left and this timer does the waiting. It fires once per wait
    // and is set again through TimerTap_Segui().
    FTimerTap = new QTimer(this);
    FTimerTap->setSingleShot(true);
    FTimerTap->setTimerType(Qt::PreciseTimer);
    connect(FTimerTap, &QTimer::timeout, this, [this] {
        try {
            // When Tick() returns false the wait is not over for the rules, so the timer follows
            // the time left.
            if (!FTocchi.DoubleTapHelper().Tick()) TimerTap_Segui();
        } catch (...) {
            // A tap that fails ends quietly: the map stays usable.
        }
    });
    FTocchi.DoubleTapHelper().OnTimerCambiato = [this] { TimerTap_Segui(); };
    // The forwarders look at the public callbacks at the moment of the call, so the window can set
    // or clear them after construction.
    FTocchi.OnShortClick = [this](const TouchXY_to_CanvasXY_Result& r) {
        if (OnShortClick) OnShortClick(this, r);
    };
    FTocchi.OnDoubleTap_Restore = [this] {
        if (OnDoubleTap_Restore) OnDoubleTap_Restore();
    };
    FTocchi.OnViewportChanged = [this] {
        if (OnViewportChanged) OnViewportChanged();
    };
    FTouchCircle->SetParent(a_content);
    FMappaCentrale->SetParent(a_viewer);
    if (a_content) a_content->installEventFilter(this);
    if (a_viewer) {
        // Each bar signals by itself: a diagonal drag reaches ViewportCambiato() twice, the first
        // time with only the horizontal value changed.
        connect(a_viewer->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ViewportCambiato(); });
        connect(a_viewer->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ViewportCambiato(); });
    }
}

// The viewer is this object's QObject parent, so this may run while the viewer is being destroyed;
// the QPointers are null for widgets already gone.
TSpiaggia_ImageViewerController::~TSpiaggia_ImageViewerController() { PrimaDiChiamareFree(); }

void TSpiaggia_ImageViewerController::SetEnabled(bool a_enabled) {
    FIsEnabled = a_enabled;
    FTocchi.SetEnabled(a_enabled);
    // A drag under way ends here, and moves are ignored until a new press after enabling.
    if (!a_enabled) FPremuto = FTrascina = false;
}

// The viewport's top left corner in content pixels, read from the scroll bars; the origin once the
// viewer is gone.
QPointF TSpiaggia_ImageViewerController::VP() const {
    if (!FImageViewer) return QPointF();
    return QPointF(FImageViewer->horizontalScrollBar()->value(), FImageViewer->verticalScrollBar()->value());
}

QPointF TSpiaggia_ImageViewerController::ViewerPos(const QPointF& a_contentPos) const {
    if (!FImageViewer || !FContent) return a_contentPos;
    // With the content at (-300, -200), content point (400, 280) is viewer point (100, 80).
    return a_contentPos + QPointF(FContent->pos());  // the content sits at minus the viewport
}

// Sets the timer to what the rules still wait for. A negative value means no wait; zero fires at
// the next pass of the event loop.
void TSpiaggia_ImageViewerController::TimerTap_Segui() {
    if (!FTimerTap) return;
    const int64_t ms = FTocchi.DoubleTapHelper().TimerRestanteMs();
    if (ms < 0) FTimerTap->stop();
    else FTimerTap->start(int(ms));
}

// Returning true consumes the event, so neither the content nor the scroll area handles it; other
// buttons and other events pass on. Exceptions are caught here because they must not run through
// Qt's event loop.
bool TSpiaggia_ImageViewerController::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj != FContent) return false;
    try {
        switch (a_event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {  // a second quick press is a press to the tap rules
                auto* e = static_cast<QMouseEvent*>(a_event);
                if (e->button() != Qt::LeftButton) return false;
                Premuto(ViewerPos(e->position()), e->globalPosition());
                return true;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(a_event);
                if (!(e->buttons() & Qt::LeftButton)) return false;
                // The global position is used because the content slides under the pointer during
                // a drag, and a content position would shift with every scroll.
                Mosso(e->globalPosition());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(a_event);
                if (e->button() != Qt::LeftButton) return false;
                Rilasciato(ViewerPos(e->position()));
                return true;
            }
            case QEvent::Leave: FTocchi.MouseLeave(); return false;
            default: return false;
        }
    } catch (...) {
        // A touch that fails ends quietly: the map stays usable.
        return true;
    }
}

// Records where the drag starts, then tells the circle, the overview bar and the tap rules. All
// three work from viewer coordinates, and the viewport is read once so that they agree on the
// press.
void TSpiaggia_ImageViewerController::Premuto(const QPointF& a_viewerPos, const QPointF& a_globalPos) {
    if (!FIsEnabled) return;
    FPremuto = true;
    FTrascina = false;
    FPremuto_Global = a_globalPos;
    FPremuto_VP = VP();
    FTouchCircle->TouchCircle_Down(float(a_viewerPos.x()), float(a_viewerPos.y()), FPremuto_VP);
    FMappaCentrale->MouseDown(FImageViewer, float(a_viewerPos.x()), float(a_viewerPos.y()));
    FTocchi.MouseDown(float(a_viewerPos.x()), float(a_viewerPos.y()), FPremuto_VP);
}

void TSpiaggia_ImageViewerController::Mosso(const QPointF& a_globalPos) {
    if (!FIsEnabled || !FPremuto || !FImageViewer) return;
    // The viewport follows the pointer.
    const QPointF d = a_globalPos - FPremuto_Global;
    // Stays set until the release, even if the pointer returns to where it was pressed.
    FTrascina = FTrascina || d.manhattanLength() > 0;
    // Reckoned from the press, so rounding does not pile up over many moves. From a viewport of
    // (300, 200), a pointer 30 to the left and 10 down gives (330, 190); the bars clamp values
    // beyond their range. setValue() runs ViewportCambiato() before it returns.
    FImageViewer->horizontalScrollBar()->setValue(int(std::lround(FPremuto_VP.x() - d.x())));
    FImageViewer->verticalScrollBar()->setValue(int(std::lround(FPremuto_VP.y() - d.y())));
}

void TSpiaggia_ImageViewerController::Rilasciato(const QPointF& a_viewerPos) {
    if (!FIsEnabled) return;
    // The drag is closed before the rules hear of the release, so a callback they make finds no
    // drag open.
    FPremuto = false;
    FTrascina = false;
    // The state is asked for at each release, since zoom and bitmap may have changed since the
    // last one. The point is converted before the rules decide whether the release counts as a
    // click.
    const TImageViewer_Stato stato = FStatoViewer ? FStatoViewer() : TImageViewer_Stato();
    const TouchXY_to_CanvasXY_Result r =
        TTouchXYHelper::TouchXY_to_CanvasXY(&stato, float(a_viewerPos.x()), float(a_viewerPos.y()));
    FTouchCircle->TouchCircle_Up(float(a_viewerPos.x()), float(a_viewerPos.y()));
    FMappaCentrale->MouseUp(FImageViewer, float(a_viewerPos.x()), float(a_viewerPos.y()));
    FTocchi.MouseUp(float(a_viewerPos.x()), float(a_viewerPos.y()), r);
}

void TSpiaggia_ImageViewerController::ViewportCambiato() {
    if (!FIsEnabled) return;
    const QPointF vp = VP();
    // The circle and the tap rules hear of each move, whoever made it; only the overview bar is
    // told which kind it was.
    FTouchCircle->TouchCircle_ViewportPositionChange(vp);
    if (FViewportDalProgramma) FMappaCentrale->ViewportImpostato(FImageViewer);
    else FMappaCentrale->ViewportModificata(FImageViewer);
    FTocchi.ViewportChanged(vp);
}

// ---------------------------------------------------------------------------------------------
// Ping and callout

void TSpiaggia_ImageViewerController::Internal_Ping_Mostra(const QRectF& a_rect) {
    // Selecting the same spot again leaves a running ping alone instead of starting it over.
    // Clearing the flag, as InvalidaPosizionePing() does, forces a fresh start.
    if (FPing_UltimoRect_Esiste && FPing_UltimoRect == a_rect && FPing && FPing->IsStarted()) return;
    FPing_UltimoRect_Esiste = true;
    FPing_UltimoRect = a_rect;
    if (!FPing) FPing = std::make_unique<Spiaggia_ImageViewerController_Unit::TQBX_CirclePingAnimationController>();
    FPing->Start(FContent, a_rect);
}

void TSpiaggia_ImageViewerController::Internal_Ping_Stop() {
    // The last rectangle stays remembered, but a stopped ping fails the IsStarted() test, so the
    // same spot can ping again.
    if (FPing) FPing->Stop();
}

void TSpiaggia_ImageViewerController::MostraCalloutCellaSelezionata(
    const QRectF& a_rect, std::shared_ptr<const TInformazioniTopologia_PiuCelle> a_topologia,
    std::shared_ptr<const TStatoPO_PiuCelle_UnGiorno> a_statoCella, const TPeriodoDiOsservazione* a_periodoOsservazioneDisegno,
    std::shared_ptr<const ISetNoShowCapturedData> ASetNoShowCapturedData) {
    Internal_Ping_Mostra(a_rect);
    Internal_MostraCallout(a_rect, std::move(a_topologia), std::move(a_statoCella), a_periodoOsservazioneDisegno,
                           std::move(ASetNoShowCapturedData));
}

void TSpiaggia_ImageViewerController::Internal_MostraCallout(const QRectF& a_rect,
                                                             std::shared_ptr<const TInformazioniTopologia_PiuCelle> a_topologia,
                                                             std::shared_ptr<const TStatoPO_PiuCelle_UnGiorno> a_stato,
                                                             const TPeriodoDiOsservazione* a_periodo,
                                                             std::shared_ptr<const ISetNoShowCapturedData> a_noShow) {
    // Everything needed to show the callout again is stored before it is shown, for
    // InfoCella_RipristinaSeNascosto().
    FCalloutAperto = true;
    FCellaCallout_UltimoRect = a_rect;
    FCellaCallout_UltimoTopologia = a_topologia;
    FCellaCallout_UltimoStatoPO = a_stato;
    // The period comes as a bare pointer owned by the caller, so a clone is kept; the topology and
    // the state are shared. A null period stays null.
    FCellaCallout_UltimoPeriodoDiOsservazioneDisegno = a_periodo ? a_periodo->DeepClone() : nullptr;
    FCellaCallout_UltimoRect_Esiste = true;
    if (!FCellaCallout) {
        // A child of the viewport and not of the content, so scrolling the map does not carry it
        // along.
        FCellaCallout = new TFrame_StatoSpiaggia_Cella_Callout(FImageViewer ? FImageViewer->viewport() : FContent.data());
        // Whatever the action, the callout counts as closed and the ping stops. The remembered
        // data stays.
        FCellaCallout->SetOnAzione([this](TCellaCalloutAzioneEnum) {
            FCalloutAperto = false;
            Internal_Ping_Stop();
        });
    }
    FCellaCallout->CellaCallout_Show(FImageViewer, a_rect, a_topologia.get(), a_stato.get(),
                                     FCellaCallout_UltimoPeriodoDiOsservazioneDisegno.get(), a_noShow.get());
}

// With a_keep the remembered data survives for a later restore; without it there is nothing left
// to bring back.
void TSpiaggia_ImageViewerController::Internal_Callout_Nascondi(bool a_keep) {
    FCalloutAperto = false;
    if (FCellaCallout) FCellaCallout->CellaCallout_Hide(false);
    if (!a_keep) {
        FCellaCallout_UltimoRect_Esiste = false;
        FCellaCallout_UltimoTopologia.reset();
        FCellaCallout_UltimoStatoPO.reset();
        FCellaCallout_UltimoPeriodoDiOsservazioneDisegno.reset();
    }
}

void TSpiaggia_ImageViewerController::InfoCella_RipristinaSeNascosto() {
    // Only a hidden callout comes back: a second call finds it open.
    if (!FCellaCallout_UltimoRect_Esiste || FCalloutAperto) return;
    const QRectF rect = FCellaCallout_UltimoRect;
    // The data moves into locals first because Internal_MostraCallout() fills the same members
    // again. The local period lives until the call returns, long enough to be cloned.
    auto topologia = std::move(FCellaCallout_UltimoTopologia);
    auto stato = std::move(FCellaCallout_UltimoStatoPO);
    std::unique_ptr<TPeriodoDiOsservazione> periodo = std::move(FCellaCallout_UltimoPeriodoDiOsservazioneDisegno);
    FCellaCallout_UltimoRect_Esiste = false;
    FCellaCallout_UltimoRect = QRectF();
    // The no-show data is not among what is remembered, so null is passed for it. The ping is not
    // started again here.
    Internal_MostraCallout(rect, std::move(topologia), std::move(stato), periodo.get(), nullptr);
}

void TSpiaggia_ImageViewerController::Nascondi_Ping_Callout_Mappa(bool a_nascondiMappa, bool a_nascondiPing, bool a_nascondiCallout) {
    if (a_nascondiMappa && FMappaCentrale) FMappaCentrale->Nascondi(false);
    if (a_nascondiPing) Internal_Ping_Stop();
    if (a_nascondiCallout) Internal_Callout_Nascondi(true);
}

void TSpiaggia_ImageViewerController::NascondiElementi_PerSubView() {
    if (FTouchCircle) FTouchCircle->TouchCircle_Hide();
    // The release of a press under way never comes to the hidden map.
    if (FPremuto && FMappaCentrale) FMappaCentrale->MouseUp(FImageViewer, 0, 0);
    FPremuto = FTrascina = false;
    // Forgets a first tap still waiting for its second, and the timer stops with it, so no late
    // click follows.
    FTocchi.DoubleTapHelper().Clear();
    if (FTimerTap) FTimerTap->stop();
}

// The same rectangle will ping afresh, and a hidden callout no longer comes back. The stored
// topology, state and period stay until they are replaced or freed.
void TSpiaggia_ImageViewerController::PulisciFlagUltimaCella() {
    FPing_UltimoRect_Esiste = false;
    FCellaCallout_UltimoRect_Esiste = false;
}

// Must bear being called twice, since the destructor calls it after any explicit call. The
// callbacks go first, so nothing reaches the window while the parts are taken down.
void TSpiaggia_ImageViewerController::PrimaDiChiamareFree() {
    OnViewportChanged = nullptr;
    OnShortClick = nullptr;
    OnDoubleTap_Restore = nullptr;
    if (FContent) FContent->removeEventFilter(this);
    if (FPing) {
        FPing->PrimaDiChiamareFree();
        FPing.reset();
    }
    if (FCellaCallout) {
        FCellaCallout->PrimaDiChiamareFree();
        // Deleted here rather than left to the viewport, because its action handler captures this
        // object.
        delete FCellaCallout.data();
        FCellaCallout = nullptr;
    }
    FTocchi.PrimaDiChiamareFree();
    if (FTouchCircle) FTouchCircle->PrimaDiChiamareFree();
    if (FMappaCentrale) FMappaCentrale->PrimaDiChiamareFree();
    if (FTimerTap) FTimerTap->stop();
    FCellaCallout_UltimoPeriodoDiOsservazioneDisegno.reset();
    FCellaCallout_UltimoTopologia.reset();
    FCellaCallout_UltimoStatoPO.reset();
    // The scroll bars stay connected until this object is destroyed; with no viewer, VP() gives
    // the origin and Mosso() returns at once.
    FImageViewer = nullptr;
}
