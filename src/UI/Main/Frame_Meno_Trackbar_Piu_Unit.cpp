#include "UI/Main/Frame_Meno_Trackbar_Piu_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Meno_Trackbar_Piu::TFrame_Meno_Trackbar_Piu(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Meno_Trackbar_Piu"_s);
    resize(320, 85);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);
    auto* riga = new QHBoxLayout();
    btnZoomMeno = new QToolButton(this);
    btnZoomMeno->setObjectName(u"btnZoomMeno"_s);
    btnZoomMeno->setText(u"-"_s);
    btnZoomMeno->setFixedSize(41, 32);
    btnZoomMeno->setAutoRepeat(true);
    btnZoomPiu = new QToolButton(this);
    btnZoomPiu->setObjectName(u"btnZoomPiu"_s);
    btnZoomPiu->setText(u"+"_s);
    btnZoomPiu->setFixedSize(41, 32);
    btnZoomPiu->setAutoRepeat(true);
    trackBarScale = new QSlider(Qt::Horizontal, this);
    trackBarScale->setObjectName(u"trackBarScale"_s);
    trackBarScale->setTracking(false);
    riga->addWidget(btnZoomMeno);
    riga->addWidget(trackBarScale, 1);
    riga->addWidget(btnZoomPiu);
    lay->addLayout(riga);
    txtValue = new QLabel(this);
    txtValue->setObjectName(u"txtValue"_s);
    txtValue->setAlignment(Qt::AlignCenter);
    txtValue->setFixedHeight(25);
    lay->addWidget(txtValue);
    Imposta(0.5f, 4.0f, 0.5f, 0.5f);
    connect(btnZoomMeno, &QToolButton::clicked, this, [this] { btnZoomMenoClick(); });
    connect(btnZoomPiu, &QToolButton::clicked, this, [this] { btnZoomPiuClick(); });
    connect(trackBarScale, &QSlider::valueChanged, this, [this](int a_v) { TrackBarCambiato(float(a_v) / 1000.0f); });
}

TFrame_Meno_Trackbar_Piu::~TFrame_Meno_Trackbar_Piu() { PrimaDiChiamareFree(); }

void TFrame_Meno_Trackbar_Piu::PrimaDiChiamareFree() {
    FOnValueChanged = nullptr;
    if (parentWidget()) setParent(nullptr);
}

int TFrame_Meno_Trackbar_Piu::ToSlider(float a_value) { return int(std::lround(double(a_value) * 1000.0)); }

void TFrame_Meno_Trackbar_Piu::AllineaControlli() {
    btnZoomMeno->setEnabled(FValue > FMin);
    btnZoomPiu->setEnabled(FValue < FMax);
    PushDisableUI();
    {
        const QSignalBlocker b(trackBarScale);
        trackBarScale->setValue(ToSlider(FValue));
    }
    PopDisableUI();
}

void TFrame_Meno_Trackbar_Piu::ImpostaValoreInterno(float a_value, bool a_notify) {
    const float v = std::clamp(a_value, FMin, FMax);
    txtValue->setText(Format(u"%f"_s, {double(v)}));
    if (v == FValue) return;
    FValue = v;
    AllineaControlli();
    if (a_notify && FOnValueChanged) FOnValueChanged(v);
}

void TFrame_Meno_Trackbar_Piu::Imposta(float a_min, float a_max, float a_smallStep, float a_value) {
    PushDisableUI();
    FMin = a_min;
    FMax = qMax(a_min, a_max);
    FSmallStep = a_smallStep;
    {
        const QSignalBlocker b(trackBarScale);
        trackBarScale->setRange(ToSlider(FMin), ToSlider(FMax));
        trackBarScale->setSingleStep(qMax(1, ToSlider(FSmallStep)));
        trackBarScale->setPageStep(qMax(1, ToSlider(FSmallStep)));
        trackBarScale->setTickInterval(qMax(1, ToSlider(FSmallStep)));
    }
    PopDisableUI();
    ImpostaValoreInterno(a_value, false);
    // The same value under new limits still moves the buttons and the track bar in line.
    AllineaControlli();
}

void TFrame_Meno_Trackbar_Piu::ImpostaValore(float a_value) { ImpostaValoreInterno(a_value, false); }

void TFrame_Meno_Trackbar_Piu::btnZoomMenoClick() {
    if (!IsUIEnabled()) return;
    ImpostaValoreInterno(FValue - FSmallStep, true);
}

void TFrame_Meno_Trackbar_Piu::btnZoomPiuClick() {
    if (!IsUIEnabled()) return;
    ImpostaValoreInterno(FValue + FSmallStep, true);
}

void TFrame_Meno_Trackbar_Piu::TrackBarCambiato(float a_value) {
    if (!IsUIEnabled()) return;
    txtValue->setText(Format(u"%f"_s, {double(a_value)}));
    ImpostaValoreInterno(a_value, true);
}
