/*
 * Draws sixteen SVG pictures into a table keyed by name, maps each guest flag and its state to a
 * picture and a colour, and plays the click ripple. The flag helper draws nothing itself: it picks
 * a name and looks it up in the table. The ripple keeps its state on the feedback widget, as an
 * opacity effect and named child animations, so a new click can find and stop those of an earlier
 * one. Both Feedback_Run forms end in Ripple and differ in the starting rectangle and opacity.
 */
#include "UI/ClientiElenco/Common_Images_3_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace Common_Images_3_Unit_detail {

// Each name is both the key in the table and the base name of the SVG resource, and its size part
// decides the drawn size. Lookups are case-sensitive: the pin's grey is spelled c0c0c0 and that of
// the other flags C0C0C0, so a spelling changed here must change in GetBitmap48px too.
const char* const kNomi[] = {
    "img_pin_48px_c0c0c0",
    "img_pin_48px_F29571",
    "img_bookmark_outline_48px_C0C0C0",
    "img_bookmark_48px_C62828",
    "img_flag_variant_outline_48px_C0C0C0",
    "img_flag_variant_48px_1976D2",
    "img_star_outline_48px_C0C0C0",
    "img_star_48px_4DD0E1",
    "img_beach_32px_757575",
    "img_beach_32px_18FFFF",
    "img_calendar_question_32px_757575",
    "img_calendar_question_32px_18FFFF",
    "img_calendar_32px_757575",
    "img_calendar_32px_18FFFF",
    "img_calendar_remove_32px_757575",
    "img_calendar_remove_32px_18FFFF",
};

// An SVG that cannot be loaded leaves a fully transparent image, so its name is still found and
// Image does not return null for it.
QImage Disegna(const QString& a_nome) {
    const int size = a_nome.contains(u"_48px_"_s) ? 48 : 32;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels and the SVG paints only its own shapes, so the
    // clearing has to come first.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(u":/UI/Immagini/Segnalazioni/%1.svg"_s.arg(a_nome));
    if (renderer.isValid()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
    }
    return image;
}

// The three animations of a ripple, by the property they move.
const char* const kAnimazioni[] = {"Opacity", "Position.X", "Width"};

// Reuses the opacity effect already there, because setGraphicsEffect deletes the one it replaces;
// an effect of another kind is replaced.
QGraphicsOpacityEffect* Effetto(QWidget* a_w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(a_w);
        a_w->setGraphicsEffect(e);
    }
    return e;
}

// The animation is a child of the feedback, so it cannot outlive it, and its object name is the
// handle by which Ripple finds it at the next click.
void Anima(QWidget* a_feedback, const char* a_nome, double a_from, double a_to, const std::function<void(double)>& a_set) {
    auto* a = new QVariantAnimation(a_feedback);
    a->setObjectName(QString::fromLatin1(a_nome));
    a->setDuration(200);
    a->setEasingCurve(QEasingCurve::Linear);
    a->setStartValue(a_from);
    a->setEndValue(a_to);
    QObject::connect(a, &QVariantAnimation::valueChanged, a_feedback, [a_set](const QVariant& v) { a_set(v.toDouble()); });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void Ripple(QWidget* a_feedback, const QRect& a_bounds, double a_startOpacity) {
    // The old animations stop before the new start values are set; left running, they would go on
    // writing their own opacity, position and width over the new ones.
    for (const char* nome : kAnimazioni)
        for (QVariantAnimation* a : a_feedback->findChildren<QVariantAnimation*>(QString::fromLatin1(nome),
                                                                                 Qt::FindDirectChildrenOnly))
            a->stop();
    a_feedback->setGeometry(a_bounds);
    QGraphicsOpacityEffect* e = Effetto(a_feedback);
    e->setOpacity(a_startOpacity);
    a_feedback->show();
    a_feedback->raise();
    // Example: a target at x 96 and 48 wide in a row of 192 moves its left edge from 96 to 0 while
    // its width grows from 48 to 192; halfway it stands at 48 and is 120 wide. The parent must
    // exist, which both callers check.
    const int rowWidth = a_feedback->parentWidget()->width();
    Anima(a_feedback, "Opacity", a_startOpacity, 0, [e](double v) { e->setOpacity(v); });
    Anima(a_feedback, "Position.X", a_bounds.x(), 0, [a_feedback](double v) { a_feedback->move(int(v), 0); });
    Anima(a_feedback, "Width", a_bounds.width(), rowWidth,
          [a_feedback](double v) { a_feedback->resize(int(v), a_feedback->height()); });
}

}  // namespace Common_Images_3_Unit_detail

using namespace Common_Images_3_Unit_detail;

TCommon_Images_3& TCommon_Images_3::Instance() {
    static TCommon_Images_3 instance;
    return instance;
}

TCommon_Images_3::TCommon_Images_3() {
    for (const char* nome : kNomi) FImages.insert(QString::fromLatin1(nome), Disegna(QString::fromLatin1(nome)));
}

// The pointer leads into the table, which is filled only in the constructor, so it stays valid as
// long as the instance does.
const QImage* TCommon_Images_3::Image(const QString& AName) const {
    const auto it = FImages.constFind(AName);
    return it == FImages.cend() ? nullptr : &it.value();
}

const QImage* TCustomer_Flag_Helper::GetBitmap48px(TCustomer_Flag AFlag, bool AIsOn) {
    const char* nome = nullptr;
    switch (AFlag) {
        case TCustomer_Flag::cf_Pin: nome = AIsOn ? "img_pin_48px_F29571" : "img_pin_48px_c0c0c0"; break;
        case TCustomer_Flag::cf_Bookmark:
            nome = AIsOn ? "img_bookmark_48px_C62828" : "img_bookmark_outline_48px_C0C0C0";
            break;
        case TCustomer_Flag::cf_Flag:
            nome = AIsOn ? "img_flag_variant_48px_1976D2" : "img_flag_variant_outline_48px_C0C0C0";
            break;
        case TCustomer_Flag::cf_Star: nome = AIsOn ? "img_star_48px_4DD0E1" : "img_star_outline_48px_C0C0C0"; break;
        default: return nullptr;
    }
    return TCommon_Images_3::Instance().Image(QString::fromLatin1(nome));
}

uint32_t TCustomer_Flag_Helper::GetColor(TCustomer_Flag AFlag, bool AIsOn) {
    switch (AFlag) {
        case TCustomer_Flag::cf_Pin: return AIsOn ? 0xFFF29571u : 0xFFC0C0C0u;
        case TCustomer_Flag::cf_Bookmark: return AIsOn ? 0xFFC62828u : 0xFFC0C0C0u;
        case TCustomer_Flag::cf_Flag: return AIsOn ? 0xFF1976D2u : 0xFFC0C0C0u;
        case TCustomer_Flag::cf_Star: return AIsOn ? 0xFF4DD0E1u : 0xFFC0C0C0u;
        default: return 0;
    }
}

// The number shown is the enum's own value: 2 gives a text ending in 2, while 0 or 5 gives an
// empty string.
QString TCustomer_Flag_Helper::Hint(TCustomer_Flag AFlag) {
    const int n = int(AFlag);
    if (n < 1 || n > 4) return QString();
    return u"Tocca per impostare la segnalazione %1"_s.arg(n);
}

// Hides by opacity and not by hide(), and lets clicks through, since Ripple raises the feedback
// above the buttons.
void TClickFeedbackHelper::Feedback_Init(QWidget* AFeedback) {
    if (!AFeedback) return;
    Effetto(AFeedback)->setOpacity(0);
    AFeedback->setAttribute(Qt::WA_TransparentForMouseEvents);
    AFeedback->update();
}

// The target's x is used unconverted, so the ripple starts under the target only if both widgets
// share a parent.
void TClickFeedbackHelper::Feedback_Run(QWidget* ATarget, QWidget* AFeedback, double AStartOpacity) {
    if (!ATarget || !AFeedback || !AFeedback->parentWidget()) return;
    const int height = ATarget->parentWidget() ? ATarget->parentWidget()->height() : ATarget->height();
    Ripple(AFeedback, QRect(ATarget->x(), 0, ATarget->width(), height), AStartOpacity);
}

// Starts as a column one pixel wide at AX, fully opaque.
void TClickFeedbackHelper::Feedback_Run(QWidget* AFeedback, int AX) {
    if (!AFeedback || !AFeedback->parentWidget()) return;
    Ripple(AFeedback, QRect(AX, 0, 1, AFeedback->parentWidget()->height()), 1);
}

// A widget without an opacity effect is drawn opaque, hence 1; null gives 1 as well.
double TClickFeedbackHelper::Opacity(const QWidget* AFeedback) {
    const auto* e = AFeedback ? qobject_cast<const QGraphicsOpacityEffect*>(AFeedback->graphicsEffect()) : nullptr;
    return e ? e->opacity() : 1;
}
