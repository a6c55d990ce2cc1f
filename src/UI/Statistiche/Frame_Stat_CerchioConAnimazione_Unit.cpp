/*
 * Draws a percentage ring and animates it with two animations that run side by side, one for the
 * end angle and one for the two gradient colours. AvviaAnimazione resets the arc, works out the
 * target angle and calls StartAnimations at once or after a delay. The animations write FEndAngle,
 * FGradient1 and FGradient2 and ask for a repaint; paintEvent does nothing but read them. FAvvio
 * numbers the starts, so that a delayed one which has been overtaken does nothing.
 */
#include "UI/Statistiche/Frame_Stat_CerchioConAnimazione_Unit.h"

#include <QEasingCurve>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVariantAnimation>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stat_CerchioConAnimazione_Unit_detail {
std::atomic<int> gCerchioCounter{0};
constexpr int kTitleHeight = 33;
constexpr int kCircleSize = 100;
// Width of the coloured band: the 100-pixel circle loses 20 on each side, which leaves a centre of
// about 60 for the big text.
constexpr int kCentreMargin = 20;
constexpr int kDurationMs = 500;

// Gradient1 colours the top of the circle, Gradient2 the bottom, Text both labels.
struct TColori {
    QColor Gradient1, Gradient2, Text;
};

// Green shares its branch with default, so a value outside the enum is drawn green. Blue takes its
// text from the first gradient colour, the other two from the second.
TColori ColoriDi(TStat_CerchioConAnimazione_ColoreEnum a_value) {
    switch (a_value) {
        case TStat_CerchioConAnimazione_ColoreEnum::s_cca_c_Rosso:
            return {QColor::fromRgba(0xFFFFA500), QColor::fromRgba(0xFFFF0000), QColor::fromRgba(0xFFFF0000)};
        case TStat_CerchioConAnimazione_ColoreEnum::s_cca_c_Blu:
            return {QColor::fromRgba(0xFF1E90FF), QColor::fromRgba(0xFF0000FF), QColor::fromRgba(0xFF1E90FF)};
        case TStat_CerchioConAnimazione_ColoreEnum::s_cca_c_Verde:
        default:
            return {QColor::fromRgba(0xFF90EE90), QColor::fromRgba(0xFF008000), QColor::fromRgba(0xFF008000)};
    }
}

// Linear mix of each channel, alpha included: a_t 0 gives a_from, 1 gives a_to. Halfway from (144,
// 238, 144) to (0, 128, 0) it gives (72, 183, 72).
QColor Blend(const QColor& a_from, const QColor& a_to, qreal a_t) {
    auto mix = [a_t](int a, int b) { return int(std::lround(a + (b - a) * a_t)); };
    return QColor(mix(a_from.red(), a_to.red()), mix(a_from.green(), a_to.green()), mix(a_from.blue(), a_to.blue()),
                  mix(a_from.alpha(), a_to.alpha()));
}

// palette() gives read access only, so a copy is changed and set back on the label.
void ColoraTesto(QLabel* a_label, const QColor& a_color) {
    QPalette p = a_label->palette();
    p.setColor(QPalette::WindowText, a_color);
    a_label->setPalette(p);
}
}  // namespace Frame_Stat_CerchioConAnimazione_Unit_detail

namespace SCCA_D = Frame_Stat_CerchioConAnimazione_Unit_detail;

TFrame_Stat_CerchioConAnimazione::TFrame_Stat_CerchioConAnimazione(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"CerchioConAnimazione_"_s + QString::number(++SCCA_D::gCerchioCounter));
    setFixedSize(112, 160);
    // Colours for the default ColoreEnum. SetColoreEnum just stores its value, so a new colour
    // shows from the next AvviaAnimazione.
    const SCCA_D::TColori c = SCCA_D::ColoriDi(FColoreEnum);
    FGradient1 = c.Gradient1;
    FGradient2 = c.Gradient2;

    txtTitle = new QLabel(this);
    txtTitle->setObjectName(u"txtTitle"_s);
    txtTitle->setAlignment(Qt::AlignCenter);
    txtTitle->setWordWrap(true);
    txtTitle->hide();
    txtGrande = new QLabel(this);
    txtGrande->setObjectName(u"txtGrande"_s);
    txtGrande->setAlignment(Qt::AlignCenter);
    QFont big = txtGrande->font();
    big.setPixelSize(20);
    txtGrande->setFont(big);
    SCCA_D::ColoraTesto(txtTitle, c.Text);
    SCCA_D::ColoraTesto(txtGrande, c.Text);

    FloatAnimation_EndAngle = new QVariantAnimation(this);
    FloatAnimation_EndAngle->setDuration(SCCA_D::kDurationMs);
    FloatAnimation_EndAngle->setEasingCurve(QEasingCurve::InOutSine);
    // Connected once for the life of the widget, as the handler depends on no particular run; the
    // gradient's handler is replaced in StartAnimations instead.
    connect(FloatAnimation_EndAngle, &QVariantAnimation::valueChanged, this, [this](const QVariant& a_value) {
        FEndAngle = a_value.toReal();
        update();
    });
    GradientAnimation_FillGradient = new QVariantAnimation(this);
    GradientAnimation_FillGradient->setDuration(SCCA_D::kDurationMs);
}

TFrame_Stat_CerchioConAnimazione::~TFrame_Stat_CerchioConAnimazione() = default;

void TFrame_Stat_CerchioConAnimazione::SetTitolo(const QString& a_text) {
    txtTitle->setText(a_text);
    txtTitle->setVisible(!a_text.isEmpty());
}

void TFrame_Stat_CerchioConAnimazione::AvviaAnimazione(int a_delayMs, int a_value0100, const QString& a_text) {
    FloatAnimation_EndAngle->stop();
    GradientAnimation_FillGradient->stop();
    // Empties the ring at once, so nothing of the old arc shows during a delay. The gradient
    // colours are left alone, because the next run blends from them.
    FEndAngle = kStartAngle;
    FValue0100 = std::min(a_value0100, 100);
    txtGrande->setText(a_text.isEmpty() ? QString::number(FValue0100) + u'%' : a_text);
    int value = FValue0100;
    // Changed after the text was set: 2 is written as "2%" but drawn as 5, an arc of 18 degrees. 0
    // stays without an arc.
    if (value >= 1 && value <= 4) value = 5;  // a thin share stays visible
    // Integer arithmetic, offset so that 0 falls at the top: 25 gives 90 - 90 = 0, 33 gives 118 -
    // 90 = 28, 100 gives 270. A negative value is held at -90, which draws no arc.
    const int target = std::clamp(value * 360 / 100 - 90, -90, 270);
    const SCCA_D::TColori c = SCCA_D::ColoriDi(FColoreEnum);
    SCCA_D::ColoraTesto(txtGrande, c.Text);
    SCCA_D::ColoraTesto(txtTitle, c.Text);
    update();
    // Taken on immediate starts too, so that they also cancel a delayed one still waiting.
    const int avvio = ++FAvvio;
    // A negative delay also goes through the timer, with 0 milliseconds. The target and colours
    // are captured by value, so a later SetColoreEnum does not alter a start already waiting.
    if (a_delayMs != 0) {
        TTimerOneShot::Start(uint32_t(std::max(a_delayMs, 0)), this, [this, avvio, target, c] {
            if (avvio == FAvvio) StartAnimations(target, c.Gradient1, c.Gradient2);
        });
    } else {
        StartAnimations(target, c.Gradient1, c.Gradient2);
    }
}

void TFrame_Stat_CerchioConAnimazione::StartAnimations(int a_targetAngle, QColor a_to1, QColor a_to2) {
    FloatAnimation_EndAngle->setStartValue(qreal(kStartAngle));
    FloatAnimation_EndAngle->setEndValue(qreal(a_targetAngle));
    // The starting colours are frozen here; blending from the members, which the handler
    // overwrites at each step, would compound the mix.
    const QColor from1 = FGradient1, from2 = FGradient2;
    // Removes the previous run's handler, which holds old colours and would otherwise write the
    // same members as the new one.
    GradientAnimation_FillGradient->disconnect(this);
    GradientAnimation_FillGradient->setStartValue(0.0);
    GradientAnimation_FillGradient->setEndValue(1.0);
    connect(GradientAnimation_FillGradient, &QVariantAnimation::valueChanged, this,
            [this, from1, from2, a_to1, a_to2](const QVariant& a_t) {
                FGradient1 = SCCA_D::Blend(from1, a_to1, a_t.toReal());
                FGradient2 = SCCA_D::Blend(from2, a_to2, a_t.toReal());
                update();
            });
    FloatAnimation_EndAngle->start();
    GradientAnimation_FillGradient->start();
}

bool TFrame_Stat_CerchioConAnimazione::AnimazioneInCorso() const {
    return FloatAnimation_EndAngle->state() == QAbstractAnimation::Running ||
           GradientAnimation_FillGradient->state() == QAbstractAnimation::Running;
}

void TFrame_Stat_CerchioConAnimazione::PrimaDiChiamareFree() {
    FloatAnimation_EndAngle->stop();
    GradientAnimation_FillGradient->stop();
    // Makes a delayed start still waiting see a different number and give up.
    ++FAvvio;
    // Once detached, the widget is no longer deleted by its parent; the caller has to do it.
    setParent(nullptr);
}

// Centres the circle in the space under the title. At 112 x 160: left (112 - 100) / 2 = 6, top 33
// + (160 - 33 - 100) / 2 = 46. In a lower widget the top stays at 33.
QRect TFrame_Stat_CerchioConAnimazione::CircleRect() const {
    const int top = SCCA_D::kTitleHeight + std::max(0, (height() - SCCA_D::kTitleHeight - SCCA_D::kCircleSize) / 2);
    return QRect((width() - SCCA_D::kCircleSize) / 2, top, SCCA_D::kCircleSize, SCCA_D::kCircleSize);
}

// The labels are in no layout, so they are placed here by hand; the big text gets the square that
// holds the white centre.
void TFrame_Stat_CerchioConAnimazione::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    txtTitle->setGeometry(0, 0, width(), SCCA_D::kTitleHeight);
    txtGrande->setGeometry(CircleRect().adjusted(SCCA_D::kCentreMargin, SCCA_D::kCentreMargin, -SCCA_D::kCentreMargin,
                                                 -SCCA_D::kCentreMargin));
}

void TFrame_Stat_CerchioConAnimazione::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards keeps the one-pixel outline inside the square.
    const QRectF circle = QRectF(CircleRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(0xFFF2F2F2), 1));
    p.setBrush(QColor::fromRgba(0xFFF8F8F8));
    p.drawEllipse(circle);
    // An end angle of 0 gives a sweep of 90, drawn as a pie from 90 * 16 with a span of -90 * 16;
    // the minus sign makes it run clockwise.
    const qreal sweep = FEndAngle - kStartAngle;
    if (sweep > 0) {
        // The gradient spans the whole circle and not the arc, so a thin share at the top shows
        // mostly FGradient1.
        QLinearGradient fill(circle.topLeft(), circle.bottomLeft());
        fill.setColorAt(0, FGradient1);
        fill.setColorAt(1, FGradient2);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // Qt counts angles counter-clockwise in sixteenths of a degree.
        p.drawPie(circle, int(std::lround(-kStartAngle * 16)), int(std::lround(-sweep * 16)));
    }
    // Painted last, over the pie, since this is what turns the wedge into a ring.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(circle.adjusted(SCCA_D::kCentreMargin, SCCA_D::kCentreMargin, -SCCA_D::kCentreMargin, -SCCA_D::kCentreMargin));
}
