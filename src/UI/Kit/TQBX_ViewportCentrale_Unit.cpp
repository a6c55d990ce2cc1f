/*
 * Shows a small overview bar at the top of a scroll area while the map is moved, with a thumbnail
 * and a rectangle for the part in view, and fades it out afterwards. Presses and scroll changes go
 * to FRegole, whose answer decides whether to show the bar, update it or do nothing. A position is
 * first measured into FUltimaPosizione and then turned into the rectangle, so Misura has to run
 * before PosizionaRettangolo. One single-shot timer drives the hiding: each tick either starts the
 * fade or arms the timer again. SetParent has to come before the first show, since the bar is
 * created inside that scroll area.
 */
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>

#include "Foundation/Exception_Unit.h"

namespace TQBX_ViewportCentrale_Unit_detail {

// A steady clock never goes back, so a change of the system time does not disturb the intervals.
int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr int kAltezza = 54;
constexpr int kThumbW = 113;

}  // namespace TQBX_ViewportCentrale_Unit_detail


// The bar, the thumbnail and the rectangle of the part in view, painted in one widget.
class TMappaCentrale_Barra : public QWidget {
public:
    explicit TMappaCentrale_Barra(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(QStringLiteral("MappaCentrale_Barra"));
        // The bar lies over the map, so presses have to pass through it to the widget below.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        FEffetto = new QGraphicsOpacityEffect(this);
        // Starting at 0 lets the first show fade in from nothing.
        FEffetto->setOpacity(0);
        setGraphicsEffect(FEffetto);
    }
    // The thumbnail's place, centred in the bar: at width 400 it starts at (400 - 113) / 2 = 143,
    // the half being dropped.
    QRect WorldView() const { return QRect((width() - TQBX_ViewportCentrale_Unit_detail::kThumbW) / 2, 0, TQBX_ViewportCentrale_Unit_detail::kThumbW, TQBX_ViewportCentrale_Unit_detail::kAltezza); }
    QImage FThumb;
    QRectF FViewport;  // in the thumbnail
    uint32_t FColoreViewport = 0xFF37BEFF;
    QGraphicsOpacityEffect* FEffetto;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(0xFF666688));
        const QRect w = WorldView();
        p.fillRect(w, Qt::white);
        if (!FThumb.isNull()) p.drawImage(w.topLeft(), FThumb);
        p.setPen(QColor::fromRgba(0xFF556677));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom edges,
        // hence the smaller size.
        p.drawRect(w.adjusted(0, 0, -1, -1));
        // Drawn last, over the thumbnail. FViewport is in thumbnail coordinates and is moved to
        // the thumbnail's place here.
        p.fillRect(FViewport.translated(w.topLeft()), QColor::fromRgba(FColoreViewport));
    }
};

TMappaCentraleController::TMappaCentraleController(TTocchi_ClockMs a_clock)
    : FClock(a_clock ? std::move(a_clock) : TTocchi_ClockMs(TQBX_ViewportCentrale_Unit_detail::SteadyMs)) {
    switch (FPosizione) {
        case TMappa_Posizione_Enum::mp_ToolbarInAlto: FMaxOpacity = 1.4f; break;
        case TMappa_Posizione_Enum::mp_AlCentro: FMaxOpacity = 0.4f; break;
        default: throw Exception(QStringLiteral("Error Message"));
    }
}

TMappaCentraleController::~TMappaCentraleController() { PrimaDiChiamareFree(); }

// Read when the bar is created; a bar that already exists stays in the scroll area it was made in.
void TMappaCentraleController::SetParent(QScrollArea* a_parent) { FParent = a_parent; }

QWidget* TMappaCentraleController::Barra() const { return FToolbarTop.data(); }

QRectF TMappaCentraleController::RettangoloViewport() const { return FToolbarTop ? FToolbarTop->FViewport : QRectF(); }

// The first viewer pressed is kept until PrimaDiChiamareFree, and no thumbnail is made before that
// press. The rules get the scroll position at the press; the press coordinates are not used.
void TMappaCentraleController::MouseDown(QScrollArea* a_imageViewer, float, float) {
    if (!FImageViewer_IsSet && a_imageViewer) {
        FImageViewer_Weak = a_imageViewer;
        FImageViewer_IsSet = true;
    }
    if (a_imageViewer)
        FRegole.MouseDown(QPointF(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value()),
                          FClock());
}

void TMappaCentraleController::MouseUp(QScrollArea*, float, float) { FRegole.MouseUp(FClock()); }

void TMappaCentraleController::CreaParti() {
    if (FToolbarTop || !FParent) return;
    FToolbarTop = new TMappaCentrale_Barra(FParent);
    FToolbarTop->hide();
    // The timer belongs to the bar, which belongs to the scroll area, so destroying the scroll
    // area ends both. The slot uses this, so the bar must not outlive the controller; the
    // destructor deletes it for that reason.
    FMappaCentrale_Timer = new QTimer(FToolbarTop);
    FMappaCentrale_Timer->setSingleShot(true);
    QObject::connect(FMappaCentrale_Timer, &QTimer::timeout, FToolbarTop, [this] { Tick(); });
}

void TMappaCentraleController::Misura(QScrollArea* a_viewer) {
    if (!a_viewer || !a_viewer->widget()) {
        // Without a viewer or content the last measure is cleared, so that no old position is
        // drawn.
        FUltimaPosizione = TMappaCentrale_Regole::TUltimaPosizione();
        return;
    }
    const QWidget* c = a_viewer->widget();
    FUltimaPosizione = TMappaCentrale_Regole::Misura(
        float(c->width()), float(c->height()),
        QPointF(a_viewer->horizontalScrollBar()->value(), a_viewer->verticalScrollBar()->value()),
        float(a_viewer->viewport()->width()), float(a_viewer->viewport()->height()));
}

bool TMappaCentraleController::PosizionaRettangolo() {
    if (!FToolbarTop) return false;
    QRectF r;
    if (!TMappaCentrale_Regole::RettangoloViewport(FUltimaPosizione, TQBX_ViewportCentrale_Unit_detail::kThumbW, TQBX_ViewportCentrale_Unit_detail::kAltezza, r)) return false;
    FToolbarTop->FViewport = r;
    FToolbarTop->update();
    return true;
}

void TMappaCentraleController::TimerNascondi_Riavvia() {
    if (!FMappaCentrale_Timer) return;
    const int64_t ms = FRegole.NascondiTra(FClock());
    // A negative answer means there is no hiding to wait for. Otherwise one millisecond is added
    // so that the tick falls after the deadline: 600 becomes 601.
    if (ms < 0) FMappaCentrale_Timer->stop();
    else FMappaCentrale_Timer->start(int(ms) + 1);
}

// Stretches the provider's picture to the fixed thumbnail size without keeping its proportions.
// The provider's image is only read during this call.
void TMappaCentraleController::Thumb_Aggiorna() {
    if (!FToolbarTop || !FImageViewer_IsSet || !FBitmapProvider) return;
    const QImage* b = FBitmapProvider();
    if (!b || b->isNull()) return;
    QImage t(TQBX_ViewportCentrale_Unit_detail::kThumbW, TQBX_ViewportCentrale_Unit_detail::kAltezza,
             QImage::Format_ARGB32_Premultiplied);
    t.fill(Qt::transparent);
    QPainter p(&t);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(0, 0, t.width(), t.height()), *b);
    // The painter has to let go of the image before it is shared with the bar.
    p.end();
    FToolbarTop->FThumb = t;
    // The rectangle is opaque until there is a thumbnail; from here on its alpha is 0x55, a third,
    // so the picture shows through.
    FToolbarTop->FColoreViewport = 0x5537BEFF;
    FToolbarTop->update();
}

void TMappaCentraleController::Mostra(QScrollArea* a_imageViewer, uint32_t a_ms, bool) {
    try {
        if (FMappaCentrale_Timer) FMappaCentrale_Timer->stop();
        CreaParti();
        if (!FToolbarTop) return;
        Misura(a_imageViewer);
        if (!PosizionaRettangolo()) return;
        // Set again on each show, so the bar follows the present width of the scroll area.
        FToolbarTop->setGeometry(0, 0, FParent->width(), TQBX_ViewportCentrale_Unit_detail::kAltezza);
        // The thumbnail is the costly step: on the first show, then on every tenth.
        if (FThumb_Count <= 0) {
            FThumb_Count = 10;
            Thumb_Aggiorna();
        }
        // Counts calls, also those made while the bar is already visible: a refresh sets 10, ten
        // calls bring it to 0 and the eleventh refreshes again.
        --FThumb_Count;
        if (!FRegole.Visualizzata()) {
            FToolbarTop->show();
            FToolbarTop->raise();
            qreal op = FToolbarTop->FEffetto->opacity();
            if (op < 0 || op > 1) {
                if (FAnimazione) FAnimazione->stop();
                FToolbarTop->FEffetto->setOpacity(1);
                op = 1;
            }
            // The maximum above 1 makes the bar opaque before the fade ends.
            if (op < 1) {
                if (FAnimazione) FAnimazione->stop();
                // Starts from the present opacity, so a show during a fade-out carries on from
                // there without a jump.
                auto* a = new QPropertyAnimation(FToolbarTop->FEffetto, "opacity", FToolbarTop);
                a->setDuration(200);
                a->setStartValue(op);
                a->setEndValue(1.0);
                // With FMaxOpacity 1.4 and a start of 0, full opacity is reached at 1 / 1.4 = 0.71
                // of the time, about 143 of the 200 ms. With 0.4 the quotient is 2.5, cut to 1, so
                // the fade takes the whole time. The 0.01 keeps the divisor above 0.
                a->setKeyValueAt(std::min(1.0, (1.0 - op) / std::max(0.01, double(FMaxOpacity) - op)), 1.0);
                FAnimazione = a;
                a->start(QAbstractAnimation::DeleteWhenStopped);
            }
        }
        // Told to the rules only now, because the visibility test above has to see the state
        // before this show.
        FRegole.Mostrato(FClock(), a_ms);
        TimerNascondi_Riavvia();
    } catch (...) {
        // A bar that cannot show is no reason to stop the map.
    }
}

void TMappaCentraleController::Nascondi(bool a_usaAnimazione) {
    if (FMappaCentrale_Timer) FMappaCentrale_Timer->stop();
    if (!FRegole.Visualizzata()) return;
    // The state changes before the fade starts, so a second hide returns above and does not
    // restart the fade.
    FRegole.Nascosto();
    if (!FToolbarTop) return;
    if (FAnimazione) FAnimazione->stop();
    if (a_usaAnimazione) {
        auto* a = new QPropertyAnimation(FToolbarTop->FEffetto, "opacity", FToolbarTop);
        a->setDuration(200);
        a->setStartValue(FToolbarTop->FEffetto->opacity());
        a->setEndValue(0.0);
        QPointer<TMappaCentrale_Barra> barra = FToolbarTop;
        QObject::connect(a, &QAbstractAnimation::finished, FToolbarTop, [this, barra] {
            // The bar may have been shown again or destroyed while it faded, so both are checked
            // before hiding it.
            if (barra && !FRegole.Visualizzata()) barra->hide();
        });
        FAnimazione = a;
        a->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        FToolbarTop->FEffetto->setOpacity(0);
        FToolbarTop->hide();
    }
}

void TMappaCentraleController::Tick() {
    if (FRegole.Tick(FClock())) Nascondi(true);
    else TimerNascondi_Riavvia();
}

// Called when the map has scrolled. A change the rules answer with Nulla costs no measuring or
// painting; Mostra brings the bar up with 600 ms; any other answer moves the rectangle and arms
// the timer again.
void TMappaCentraleController::ViewportModificata(QScrollArea* a_imageViewer) {
    if (!a_imageViewer) return;
    const QPointF vp(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value());
    const TMappaCentrale_Regole::TEsito e = FRegole.ViewportModificata(vp, FClock());
    if (e == TMappaCentrale_Regole::TEsito::Nulla) return;
    Misura(a_imageViewer);
    if (e == TMappaCentrale_Regole::TEsito::Mostra) {
        Mostra(a_imageViewer, 600, false);
        return;
    }
    TimerNascondi_Riavvia();
    // A bar shown before the first press has no thumbnail yet: it gets one now.
    if (FToolbarTop && FToolbarTop->FThumb.isNull()) Thumb_Aggiorna();
    PosizionaRettangolo();
}

// Gives the rules a new position without asking whether to show the bar: a visible bar gets its
// rectangle moved, a hidden one stays hidden, and the timer is left alone.
void TMappaCentraleController::ViewportImpostato(QScrollArea* a_imageViewer) {
    if (!a_imageViewer) return;
    FRegole.ViewportImpostato(
        QPointF(a_imageViewer->horizontalScrollBar()->value(), a_imageViewer->verticalScrollBar()->value()));
    if (!FRegole.Visualizzata()) return;
    Misura(a_imageViewer);
    PosizionaRettangolo();
}

// Deleting the bar also deletes the timer and the animations, which are its children. The parent
// is forgotten too, so SetParent has to be called again before another show.
void TMappaCentraleController::PrimaDiChiamareFree() {
    if (FAnimazione) FAnimazione->stop();
    if (FMappaCentrale_Timer) FMappaCentrale_Timer->stop();
    delete FToolbarTop.data();
    FToolbarTop = nullptr;
    FParent = nullptr;
    FImageViewer_Weak = nullptr;
    FImageViewer_IsSet = false;
}
