/*
 * Puts a busy panel in the middle of a form and turns a four-glyph indicator on it. Show builds
 * the panel through Costruisci when there is none, then centres it, raises it and starts the
 * timer; Hide stops the timer and lowers the panel. The panel is a child of the form, and the
 * labels and timer are children of the panel, so the form may destroy them all before the
 * controller goes.
 */
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

#include <QColor>
#include <cmath>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace TWaitCenterAnimationController_Unit_detail {
// fromRgba keeps the alpha, which the QColor constructor for a QRgb drops: 0xCCD381FF gives
// rgba(211,129,255,204).
QString Colore(uint32_t a_argb) {
    const QColor c = QColor::fromRgba(a_argb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
// The timer in Costruisci wraps FPasso at 4, the length of this list; change both together or the
// index runs past the end.
const QStringList kFrecce = {u"◐"_s, u"◓"_s, u"◑"_s, u"◒"_s};
}  // namespace TWaitCenterAnimationController_Unit_detail

TWaitCenterAnimationController::TWaitCenterAnimationController(QWidget* a_form, TWaitCenterAnimationStyle a_style)
    : FForm_Weak(a_form) {
    if (a_style == TWaitCenterAnimationStyle::wcas_Blue) {
        FBackgroundColor = 0xFFADD8E6;
        FPerimeterColor = 0xFF87CEFA;
        FCornerRadius = 3;
        FWidth = 250;
        FHeight = 120;
        FFontColor = 0xFF0000FF;
        FFontSize = 15;
    } else {
        FBackgroundColor = 0xCCD381FF;
        FPerimeterColor = 0xFF600093;
        FCornerRadius = 4;
        FWidth = 185;
        FHeight = 80;
        FFontColor = 0xFFFFFFFF;
        FFontSize = 12;
    }
}

TWaitCenterAnimationController::~TWaitCenterAnimationController() {
    // The timer is the panel's child: gone with it when the form went first.
    if (FRect && FTimer) FTimer->stop();
    // Null when the form has already taken the panel, and then this does nothing.
    delete FRect.data();
}

void TWaitCenterAnimationController::Costruisci() {
    using namespace TWaitCenterAnimationController_Unit_detail;
    if (FRect || !FForm_Weak) return;
    auto* r = new QWidget(FForm_Weak);
    r->setObjectName(u"rWaitCenter"_s);
    r->setAttribute(Qt::WA_StyledBackground);
    // The #rWaitCenter selector keeps the background and border off the labels inside.
    r->setStyleSheet(QStringLiteral("#rWaitCenter{background:%1;border:1px solid %2;border-radius:%3px;}")
                         .arg(Colore(FBackgroundColor), Colore(FPerimeterColor))
                         .arg(FCornerRadius));
    r->setFixedSize(FWidth, FHeight);
    auto* l = new QVBoxLayout(r);
    l->setContentsMargins(0, 10, 0, 6);
    l->setSpacing(0);
    FAniIndicatorWait = new QLabel(r);
    FAniIndicatorWait->setAlignment(Qt::AlignCenter);
    FAniIndicatorWait->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;").arg(Colore(FFontColor)).arg(int(FFontSize * 2)));
    FAniIndicatorWait->setAttribute(Qt::WA_TransparentForMouseEvents);
    FTextBottom = new QLabel(r);
    FTextBottom->setAlignment(Qt::AlignCenter);
    // The text takes half the panel's height: 40 of 80, or 60 of 120 in the blue style.
    FTextBottom->setFixedHeight(int(std::lround(FHeight / 2.0)));
    FTextBottom->setStyleSheet(
        QStringLiteral("color:%1;font-size:%2px;font-weight:600;").arg(Colore(FFontColor)).arg(int(FFontSize)));
    FTextBottom->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->addWidget(FAniIndicatorWait, 1);
    l->addWidget(FTextBottom);
    FTimer = new QTimer(r);
    FTimer->setInterval(120);
    // With r as context the connection ends with the panel, which the destructor deletes, so the
    // captured this cannot be outlived. One full turn takes 4 x 120 = 480 ms.
    QObject::connect(FTimer, &QTimer::timeout, r, [this] {
        FPasso = (FPasso + 1) % 4;
        if (FAniIndicatorWait) FAniIndicatorWait->setText(TWaitCenterAnimationController_Unit_detail::kFrecce[FPasso]);
    });
    r->hide();
    FRect = r;
}

void TWaitCenterAnimationController::Show(const QString& a_bottomText) {
    if (!FForm_Weak) return;
    Costruisci();
    if (!FRect) return;
    // Worked out on each Show only, so resizing the form meanwhile does not recentre the panel. A
    // form 800 wide puts the 185 wide panel at x = 307.
    FRect->move((FForm_Weak->width() - FRect->width()) / 2, (FForm_Weak->height() - FRect->height()) / 2);
    FRect->raise();
    FRect->show();
    FTextBottom->setText(a_bottomText);
    // Set at once, as the first tick comes 120 ms later; FPasso carries on from where the last
    // showing stopped.
    FAniIndicatorWait->setText(TWaitCenterAnimationController_Unit_detail::kFrecce[FPasso]);
    FTimer->start();
}

void TWaitCenterAnimationController::Hide() {
    if (!FRect) return;
    FTimer->stop();
    FRect->hide();
    FRect->lower();
}

bool TWaitCenterAnimationController::IsVisible() const { return FRect && FRect->isVisible(); }

QString TWaitCenterAnimationController::Testo() const { return FTextBottom ? FTextBottom->text() : QString(); }

QWidget* TGetParentFormHelper::GetParentForm(QWidget* a_control) { return a_control ? a_control->window() : nullptr; }

QSize TGetParentFormHelper::GetClientSize(QObject* a_object) {
    const auto* w = qobject_cast<const QWidget*>(a_object);
    if (!w) return QSize(0, 0);
    return w->isWindow() ? w->contentsRect().size() : w->size();
}
