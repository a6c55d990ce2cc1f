/*
 * Gives plain widgets placement in their parent, opacity, animations and tags, and implements two
 * painted widgets that answer taps. The state lives on the widget itself: placement and tag in
 * dynamic properties, opacity in its graphics effect, the placement follower and the animations as
 * child objects, so it goes when the widget goes. Each animation starter first removes the
 * animation of the same target and property, then starts a new one from the current value.
 */
#include "UI/Kit/KitControlHelper_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>

#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kPropAllineamento = "kitAllineamento";

// Follows the parent's size for one aligned widget; a child of the widget it places.
class TKitAllineatore : public QObject {
public:
    TKitAllineatore(QWidget* a_w) : QObject(a_w), FW(a_w) {
        setObjectName(u"kitAllineatore"_s);
        a_w->installEventFilter(this);
        SeguiGenitore();
    }
    ~TKitAllineatore() override {
        if (FW) FW->removeEventFilter(this);
        if (FParent) FParent->removeEventFilter(this);
    }
    // Uses the widget's height as it is now; a later change of that height alone does not trigger
    // a new placement.
    void Applica() {
        if (!FW || !FW->parentWidget()) return;
        const QWidget* p = FW->parentWidget();
        QRect r = p->rect();
        const auto a = TKitAllineamento(FW->property(kPropAllineamento).toInt());
        switch (a) {
            case TKitAllineamento::None:
                return;
            case TKitAllineamento::Contents:
                break;
            case TKitAllineamento::Client:
                r = p->contentsRect();
                break;
            case TKitAllineamento::Top:
                r.setHeight(FW->height());
                break;
            case TKitAllineamento::Bottom:
                // QRect::bottom() is top + height - 1: in a parent 100 high, a widget 30 high gets
                // top 99 + 1 - 30 = 70 and keeps its 30 pixels.
                r.setTop(r.bottom() + 1 - FW->height());
                break;
        }
        if (FW->geometry() != r) FW->setGeometry(r);
    }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override {
        if (a_obj == FW && a_ev->type() == QEvent::ParentChange) {
            SeguiGenitore();
        } else if (a_obj == FParent && (a_ev->type() == QEvent::Resize || a_ev->type() == QEvent::LayoutRequest)) {
            Applica();
        }
        return false;
    }

private:
    // The filter leaves the old parent before FParent changes, so a former parent's resizes no
    // longer move the widget. Without a parent nothing is placed until the next ParentChange.
    void SeguiGenitore() {
        if (FParent) FParent->removeEventFilter(this);
        FParent = FW ? FW->parentWidget() : nullptr;
        if (FParent) FParent->installEventFilter(this);
        Applica();
    }

    QPointer<QWidget> FW;
    QPointer<QWidget> FParent;
};

// The class has no Q_OBJECT, so qobject_cast could not tell it apart; dynamic_cast can.
TKitAllineatore* TrovaAllineatore(const QWidget* a_w) {
    for (QObject* c : a_w->children())
        if (auto* a = dynamic_cast<TKitAllineatore*>(c)) return a;
    return nullptr;
}

QGraphicsOpacityEffect* EffettoOpacita(const QWidget* a_w) {
    return qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
}

void FermaAnimazioniDi(QObject* a_owner, const QObject* a_target, const QByteArray& a_prop) {
    if (!a_owner || !a_target) return;
    const auto anims = a_owner->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (QPropertyAnimation* an : anims) {
        if (an->targetObject() == a_target && an->propertyName() == a_prop) {
            an->stop();
            // DeleteWhenStopped alone would free it later, from the event loop; deleting it now
            // keeps it out of later child searches.
            delete an;
        }
    }
}

// Starting from the current value lets a replaced animation go on without a jump: a fade stopped
// at 0.4 continues from 0.4. The result frees itself once stopped, so a caller must not use the
// bare pointer after that.
QPropertyAnimation* NuovaAnimazione(QObject* a_target, const QByteArray& a_prop, const QVariant& a_a, int a_ms,
                                    QEasingCurve::Type a_curva, QObject* a_owner) {
    auto* an = new QPropertyAnimation(a_target, a_prop, a_owner);
    an->setStartValue(a_target->property(a_prop.constData()));
    an->setEndValue(a_a);
    an->setDuration(std::max(a_ms, 0));
    an->setEasingCurve(a_curva);
    an->start(QAbstractAnimation::DeleteWhenStopped);
    return an;
}

// Qt sends the release to the widget that took the press even when the pointer has left it, hence
// the test of the position.
bool TapDentro(const QWidget* a_w, const QMouseEvent* a_ev) { return a_w->rect().contains(a_ev->position().toPoint()); }

}  // namespace

void TKitControlHelper::ImpostaAllineamento(QWidget* a_w, TKitAllineamento a_allineamento) {
    if (!a_w) return;
    // Stored before the follower is created, because its constructor places the widget at once by
    // reading this property.
    a_w->setProperty(kPropAllineamento, int(a_allineamento));
    TKitAllineatore* a = TrovaAllineatore(a_w);
    if (a_allineamento == TKitAllineamento::None) {
        delete a;
        return;
    }
    if (!a)
        a = new TKitAllineatore(a_w);
    else
        a->Applica();
}

TKitAllineamento TKitControlHelper::Allineamento(const QWidget* a_w) {
    if (!a_w) return TKitAllineamento::None;
    return TKitAllineamento(a_w->property(kPropAllineamento).toInt());
}

void TKitControlHelper::ImpostaOpacita(QWidget* a_w, qreal a_opacita) {
    if (!a_w) return;
    QGraphicsOpacityEffect* e = EffettoOpacita(a_w);
    if (!e) {
        // An opaque widget needs no effect; one already installed is kept and set to 1.
        if (a_opacita >= 1.0) return;
        e = new QGraphicsOpacityEffect(a_w);
        // A widget holds one graphics effect at a time, so this replaces and deletes one of
        // another kind.
        a_w->setGraphicsEffect(e);
    }
    e->setOpacity(std::clamp(a_opacita, 0.0, 1.0));
}

qreal TKitControlHelper::Opacita(const QWidget* a_w) {
    if (!a_w) return 1.0;
    const QGraphicsOpacityEffect* e = EffettoOpacita(a_w);
    return e ? e->opacity() : 1.0;
}

QPropertyAnimation* TKitControlHelper::AnimaOpacita(QWidget* a_w, qreal a_a, int a_durataMs,
                                                    QEasingCurve::Type a_curva) {
    if (!a_w) return nullptr;
    QGraphicsOpacityEffect* e = EffettoOpacita(a_w);
    if (!e) {
        e = new QGraphicsOpacityEffect(a_w);
        // Qt creates the effect at opacity 0.7; without this line the first fade would start there
        // instead of at 1.
        e->setOpacity(1.0);
        a_w->setGraphicsEffect(e);
    }
    FermaAnimazioniDi(a_w, e, "opacity");
    return NuovaAnimazione(e, "opacity", a_a, a_durataMs, a_curva, a_w);
}

QPropertyAnimation* TKitControlHelper::AnimaPosizione(QWidget* a_w, const QPoint& a_a, int a_durataMs,
                                                      QEasingCurve::Type a_curva) {
    if (!a_w) return nullptr;
    FermaAnimazioniDi(a_w, a_w, "pos");
    return NuovaAnimazione(a_w, "pos", a_a, a_durataMs, a_curva, a_w);
}

// Position and "opacita" (the fill of a TKitRettangolo) are animated on the widget, "opacity" on
// its effect, hence the separate searches. Values stay where the animations left them.
void TKitControlHelper::FermaAnimazioni(QWidget* a_w) {
    if (!a_w) return;
    FermaAnimazioniDi(a_w, a_w, "pos");
    FermaAnimazioniDi(a_w, a_w, "opacita");
    if (QGraphicsOpacityEffect* e = EffettoOpacita(a_w)) FermaAnimazioniDi(a_w, e, "opacity");
}

bool TKitControlHelper::AnimazioneInCorso(const QWidget* a_w) {
    if (!a_w) return false;
    const auto anims = a_w->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QPropertyAnimation* an : anims)
        if (an->state() == QAbstractAnimation::Running) return true;
    return false;
}

void TKitControlHelper::SetTag(QObject* a_obj, int64_t a_tag) {
    if (a_obj) a_obj->setProperty("kitTag", QVariant::fromValue<qint64>(a_tag));
}

int64_t TKitControlHelper::Tag(const QObject* a_obj) { return a_obj ? a_obj->property("kitTag").toLongLong() : 0; }

// --- TKitRettangolo ---

TKitRettangolo::TKitRettangolo(QWidget* a_parent, uint32_t a_colore) : QWidget(a_parent), FColore(a_colore) {}

void TKitRettangolo::SetColore(uint32_t a_argb) {
    FColore = a_argb;
    update();
}

void TKitRettangolo::SetOpacita(qreal a_value) {
    // Animations write through here too, so a curve that overshoots, say to 1.1, is held at 1.
    FOpacita = std::clamp(a_value, 0.0, 1.0);
    update();
}

QPropertyAnimation* TKitRettangolo::AnimaOpacita(qreal a_a, int a_durataMs, QEasingCurve::Type a_curva) {
    FermaAnimazioniDi(this, this, "opacita");
    return NuovaAnimazione(this, "opacita", a_a, a_durataMs, a_curva, this);
}

void TKitRettangolo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(FOpacita);
    p.fillRect(rect(), TKitStyle::Colore(FColore));
}

void TKitRettangolo::mousePressEvent(QMouseEvent* a_event) {
    FPremuto = true;
    a_event->accept();
}

void TKitRettangolo::mouseReleaseEvent(QMouseEvent* a_event) {
    a_event->accept();
    const bool tap = FPremuto && TapDentro(this, a_event);
    FPremuto = false;
    if (tap && OnTap) {
        // The copy keeps the function alive if the handler replaces OnTap or deletes this widget;
        // no member is touched after the call.
        const auto fn = OnTap;
        (void)TUIExceptionGuard::Esegui(u"TKitRettangolo"_s, fn);
    }
}

// --- TKitImmagine ---

TKitImmagine::TKitImmagine(QWidget* a_parent) : QWidget(a_parent) {}

void TKitImmagine::SetPixmap(const QPixmap& a_pixmap) {
    FPixmap = a_pixmap;
    update();
}

void TKitImmagine::paintEvent(QPaintEvent*) {
    if (FPixmap.isNull()) return;
    QPainter p(this);
    // Stretched to the widget's size, whatever the picture's proportions.
    p.drawPixmap(rect(), FPixmap);
}

void TKitImmagine::mousePressEvent(QMouseEvent* a_event) {
    FPremuto = true;
    a_event->accept();
}

void TKitImmagine::mouseReleaseEvent(QMouseEvent* a_event) {
    a_event->accept();
    const bool tap = FPremuto && TapDentro(this, a_event);
    FPremuto = false;
    if (tap && OnTap) {
        const auto fn = OnTap;
        (void)TUIExceptionGuard::Esegui(u"TKitImmagine"_s, fn);
    }
}
