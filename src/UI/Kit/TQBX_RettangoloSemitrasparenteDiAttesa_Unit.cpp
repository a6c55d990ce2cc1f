/*
 * Draws a rotating wait indicator and runs a "please wait" overlay made of a layout widget, a
 * coloured rectangle and that indicator. Shows and hides are counted, so the overlay appears on
 * the first show and leaves on the hide that brings the count back to zero. Its widgets are built
 * on first need and reused afterwards. An animated hide finishes later through a timer, and a
 * generation number tells that timer whether a newer show has taken over.
 */
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVariantAnimation>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// --- indicator ---

TKitIndicatoreAttivita::TKitIndicatoreAttivita(QWidget* a_parent)
    : QWidget(a_parent), FRotazione(new QVariantAnimation(this)) {
    setFixedSize(36, 36);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FRotazione->setStartValue(0.0);
    // 0 and 360 degrees look the same, so the endless 900 ms loop has no visible jump.
    FRotazione->setEndValue(360.0);
    FRotazione->setDuration(900);
    FRotazione->setLoopCount(-1);
    QObject::connect(FRotazione, &QVariantAnimation::valueChanged, this, [this](const QVariant& a_v) {
        FAngolo = a_v.toReal();
        update();
    });
}

bool TKitIndicatoreAttivita::IsSpinning() const { return FRotazione->state() == QAbstractAnimation::Running; }

// Called from the enable, show and hide events, so the animation runs only while the widget is
// both enabled and visible. Both states include the ancestors: hiding the overlay is enough to
// stop the repaints.
void TKitIndicatoreAttivita::AggiornaRotazione() {
    const bool gira = isEnabled() && isVisible();
    if (gira && FRotazione->state() != QAbstractAnimation::Running) FRotazione->start();
    if (!gira) FRotazione->stop();
}

void TKitIndicatoreAttivita::changeEvent(QEvent* a_event) {
    QWidget::changeEvent(a_event);
    if (a_event->type() == QEvent::EnabledChange) AggiornaRotazione();
}

void TKitIndicatoreAttivita::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    AggiornaRotazione();
}

void TKitIndicatoreAttivita::hideEvent(QHideEvent* a_event) {
    QWidget::hideEvent(a_event);
    AggiornaRotazione();
}

void TKitIndicatoreAttivita::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(FAngolo);
    // Twelve spokes, fading round the circle.
    for (int i = 0; i < 12; ++i) {
        QColor c(0x40, 0x40, 0x40);
        // Alpha runs from 0.15 at i = 0 to 1.0 at i = 11. Rotation is clockwise, so the darkest
        // spoke leads and the paler ones trail behind it.
        c.setAlphaF(0.15 + 0.85 * (i / 11.0));
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        // With the 3-pixel round pen a spoke reaches 16.5 from the centre, inside the 18 available
        // in the 36-pixel widget.
        p.drawLine(QPointF(0, -9), QPointF(0, -15));
        p.rotate(30);
    }
}

// --- controller ---

TRettangoloSemitrasparenteDiAttesa_Controller::TRettangoloSemitrasparenteDiAttesa_Controller()
    : FColor(TKitStyle::kAttesa_Colore), FContesto(std::make_unique<QObject>()) {}

TRettangoloSemitrasparenteDiAttesa_Controller::~TRettangoloSemitrasparenteDiAttesa_Controller() {
    // The hide timer's callback captures this and is started with FContesto as its context, so the
    // context goes before anything the callback uses.
    FContesto.reset();
    if (FAttesa_AniIndicator) {
        FAttesa_AniIndicator->setEnabled(false);
        FAttesa_AniIndicator->setParent(nullptr);
        delete FAttesa_AniIndicator.data();
    }
    // The rectangle is a child of the layout and is deleted ahead of it.
    delete FAttesa_Rectangle.data();
    delete FAttesa_Layout.data();
}

void TRettangoloSemitrasparenteDiAttesa_Controller::MostraAttesa(QWidget* a_parent, bool a_usaAnimazione,
                                                                 bool a_usaRettangolo, bool a_usaIndicatore) {
    CheckMainThread();
    ++FAttesaCount;
    // Nested shows only count: their parent and option arguments are ignored. Two shows and two
    // hides take the count through 1, 2, 1, 0, and only the last hide acts.
    if (FAttesaCount != 1) return;  // a show is already in effect
    ++FGenerazione;
    // a_parent matters only when the overlay is built; later shows reuse the overlay where it
    // already is.
    if (!FAttesa_Layout) {
        if (!a_parent) {
            // Nothing was shown, so the count is taken back and the next show can try again.
            FAttesaCount = 0;
            TUIExceptionGuard::Registra(u"TRettangoloSemitrasparenteDiAttesa"_s, u"no parent for the overlay."_s);
            return;
        }
        FAttesa_Layout = new QWidget(a_parent);
        FAttesa_Layout->setObjectName(u"Attesa_Layout"_s);
        auto* grid = new QGridLayout(FAttesa_Layout);
        grid->setContentsMargins(0, 0, 0, 0);
        TKitControlHelper::ImpostaAllineamento(FAttesa_Layout, TKitAllineamento::Contents);
        FAttesa_Rectangle = new TKitRettangolo(FAttesa_Layout, FColor);
        FAttesa_Rectangle->setObjectName(u"Attesa_Rectangle"_s);
        TKitControlHelper::ImpostaAllineamento(FAttesa_Rectangle, TKitAllineamento::Contents);
        FAttesa_Rectangle->hide();
    }
    // Kept for NascondiAttesa, which has no arguments and must leave the way this show came in.
    FUsaAnimazione = a_usaAnimazione;
    if (FAttesa_Rectangle) {
        // A fade-out from the previous hide may still be running and would work against the
        // opacity set next.
        TKitControlHelper::FermaAnimazioni(FAttesa_Rectangle);
        FAttesa_Rectangle->SetOpacita(a_usaAnimazione ? 0.0 : 1.0);
        FAttesa_Rectangle->setVisible(a_usaRettangolo);
    }
    // Without the rectangle the overlay lets taps through to what it covers.
    FAttesa_Layout->setAttribute(Qt::WA_TransparentForMouseEvents, !a_usaRettangolo);
    FAttesa_Layout->show();
    FAttesa_Layout->raise();
    if (a_usaRettangolo && a_usaAnimazione && FAttesa_Rectangle) FAttesa_Rectangle->AnimaOpacita(1.0, 200);
    if (a_usaIndicatore && !FAttesa_AniIndicator) {
        FAttesa_AniIndicator = new TKitIndicatoreAttivita(FAttesa_Layout);
        FAttesa_AniIndicator->setObjectName(u"Attesa_AniIndicator"_s);
        // The cast holds because the layout was given a QGridLayout when it was built. The
        // indicator is made only when a show first asks for it.
        static_cast<QGridLayout*>(FAttesa_Layout->layout())->addWidget(FAttesa_AniIndicator, 0, 0, Qt::AlignCenter);
    }
    if (FAttesa_AniIndicator) {
        // Rectangle and indicator share the same area, so the indicator has to be on top.
        FAttesa_AniIndicator->raise();
        FAttesa_AniIndicator->setVisible(a_usaIndicatore);
        FAttesa_AniIndicator->setEnabled(a_usaIndicatore);
    }
}

void TRettangoloSemitrasparenteDiAttesa_Controller::NascondiAttesa() {
    CheckMainThread();
    if (FAttesaCount <= 0) {
        TUIExceptionGuard::Registra(u"TRettangoloSemitrasparenteDiAttesa"_s, u"hide without a show, ignored."_s);
        return;
    }
    --FAttesaCount;
    if (FAttesaCount != 0) return;
    // The indicator disappears at once, while the rectangle may still fade.
    if (FAttesa_AniIndicator) {
        FAttesa_AniIndicator->setEnabled(false);
        FAttesa_AniIndicator->hide();
    }
    if (FUsaAnimazione && FAttesa_Rectangle) {
        FAttesa_Rectangle->AnimaOpacita(0.0, 300, QEasingCurve::InQuad);
        const int generazione = FGenerazione;
        // 310 ms lets the 300 ms fade end before the layout is hidden. Until then the overlay
        // stays up with the mouse setting of its last show.
        TTimerOneShot::Start(310, FContesto.get(), [this, generazione] {
            // Shown again meanwhile: that show owns the overlay now.
            if (generazione != FGenerazione || FAttesaCount != 0) return;
            NascondiLayout();
        });
    } else {
        NascondiLayout();
    }
}

void TRettangoloSemitrasparenteDiAttesa_Controller::NascondiLayout() {
    if (!FAttesa_Layout) return;
    FAttesa_Layout->hide();
    // MostraAttesa raises the layout again on the next show.
    FAttesa_Layout->lower();
}
