#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "BeachView_Options_Cfg_Unit.h"
#include "Modelli/BeachView_ZoomViewport_Unit.h"
#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QToolButton* Pulsante(QWidget* a_parent, const QString& a_testo, int a_w, int a_h) {
    auto* b = new QToolButton(a_parent);
    b->setText(a_testo);
    b->setFixedSize(a_w, a_h);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setStyleSheet(u"QToolButton{color:#1E90FF;font-weight:bold;font-size:15px;} QToolButton:disabled{color:#9aa;}"_s);
    return b;
}
}  // namespace

TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(QWidget* a_parent)
    : QWidget(a_parent) {
    setFixedHeight(41);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    sbtnZoomMeno = Pulsante(this, u"-"_s, 41, 41);
    sbtnZoomMeno->setAutoRepeat(true);
    trackBarScale = new QSlider(Qt::Horizontal, this);
    trackBarScale->setCursor(Qt::PointingHandCursor);
    btnZoomPiu = Pulsante(this, u"+"_s, 41, 41);
    btnZoomPiu->setAutoRepeat(true);
    imgZoom100 = Pulsante(this, u"1:1"_s, 41, 41);
    ImageZoomFull = Pulsante(this, u"Tutto"_s, 52, 41);
    lay->addWidget(sbtnZoomMeno);
    lay->addWidget(trackBarScale, 1);
    lay->addWidget(btnZoomPiu);
    lay->addWidget(imgZoom100);
    lay->addWidget(ImageZoomFull);

    PushDisableUI();
    trackBarScale->setRange(25, 200);  // hundredths of the factor
    trackBarScale->setValue(25);
    PopDisableUI();
    Traduci();

    connect(sbtnZoomMeno, &QToolButton::clicked, this, [this] {
        if (IsUIEnabled()) Step(false);
    });
    connect(btnZoomPiu, &QToolButton::clicked, this, [this] {
        if (IsUIEnabled()) Step(true);
    });
    connect(trackBarScale, &QSlider::valueChanged, this, [this](int v) {
        if (IsUIEnabled()) Imposta(v / 100.0f, true);
    });
    connect(imgZoom100, &QToolButton::clicked, this, [this] {
        Imposta(1.0f, false);
        if (FOnModificato) FOnModificato(FBitmapScale);
    });
    connect(ImageZoomFull, &QToolButton::clicked, this, [this] {
        TTimerOneShot::Start(40, this, [this] {
            if (FOnZoomFull) FOnZoomFull();
        });
    });
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Traduci() {
    imgZoom100->setToolTip(TTraduci::Id(2681));
    ImageZoomFull->setToolTip(TTraduci::Id(2682));
    sbtnZoomMeno->setToolTip(u"Tocca per ridurre lo zoom"_s);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Imposta(float a_factor, bool a_notifica) {
    const float f = float(TBeachView_Zoom::Clamp(a_factor));
    trackBarScale->setToolTip(TBeachView_Zoom::HintText(f));
    if (f == FBitmapScale) return;
    FBitmapScale = f;
    sbtnZoomMeno->setEnabled(f > TBeachView_Zoom::kMin);
    btnZoomPiu->setEnabled(f < TBeachView_Zoom::kMax);
    PushDisableUI();
    trackBarScale->setValue(int(std::lround(f * 100)));
    PopDisableUI();
    if (a_notifica && FOnModificato) FOnModificato(f);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Step(bool a_piu) {
    Imposta(float(TBeachView_Zoom::Step(FBitmapScale, a_piu)), true);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::MostraTrackBar(bool a_show) { trackBarScale->setVisible(a_show); }

// ---------------------------------------------------------------------------------------------
TFrame_StatoSpiaggia_BarraComandiInferiore::TFrame_StatoSpiaggia_BarraComandiInferiore(QWidget* a_parent,
                                                                                       TMessageManager* a_manager)
    : QWidget(a_parent), FManager(a_manager) {
    setFixedHeight(50);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(25, 4, 8, 4);
    sbtnPopupOpzioni = Pulsante(this, u"\u2699"_s, 56, 42);
    sbtnPopupFont = Pulsante(this, u"Aa"_s, 56, 42);
    FView_Zoom = new TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(this);
    FView_Zoom->setFixedWidth(300);
    sbtnToolbarHide = Pulsante(this, u"\u2715"_s, 42, 42);
    lay->addWidget(sbtnPopupOpzioni);
    lay->addWidget(sbtnPopupFont);
    lay->addStretch(1);
    lay->addWidget(FView_Zoom);
    lay->addSpacing(12);
    lay->addWidget(sbtnToolbarHide);

    FView_Zoom->FOnModificato = [this](float a_f) {
        if (!FBeachId.isEmpty()) TStatoSpiaggia_MessageFactory::MenuLaterale_SendFloat(a_f, FManager);
    };
    FView_Zoom->FOnZoomFull = [this] { Invia(StatoSpiaggia_MenuId::kZoomSchermoIntero); };
    connect(sbtnToolbarHide, &QToolButton::clicked, this, [this] { Invia(StatoSpiaggia_MenuId::kNascondiBarraInferiore); });
    connect(sbtnPopupOpzioni, &QToolButton::clicked, this, [this] {
        if (FButtonTimerExecuting_Options) return;
        FButtonTimerExecuting_Options = true;
        TTimerOneShot::Start(60, this, [this] {
            FButtonTimerExecuting_Options = false;
            Invia(StatoSpiaggia_MenuId::kDrawOptionsPopup);
        });
    });
    connect(sbtnPopupFont, &QToolButton::clicked, this, [this] {
        if (FButtonTimerExecuting_PopupFont) return;
        FButtonTimerExecuting_PopupFont = true;
        TTimerOneShot::Start(60, this, [this] {
            FButtonTimerExecuting_PopupFont = false;
            Invia(StatoSpiaggia_MenuId::kFontOptionsPopup);
        });
    });
    Traduci();
    FCreate_Eseguito = true;
}

TFrame_StatoSpiaggia_BarraComandiInferiore::~TFrame_StatoSpiaggia_BarraComandiInferiore() { PrimaDiChiamareFree(); }

void TFrame_StatoSpiaggia_BarraComandiInferiore::Invia(int32_t a_code) {
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(a_code, FManager);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::ImpostaModello(const TSpiaggia* a_spiaggia,
                                                                const TBeachView_Options_Cfg_Item* a_modello) {
    PushDisableUI();
    Traduci();
    FButtonTimerExecuting_Options = false;
    FButtonTimerExecuting_PopupFont = false;
    FBeachId = a_spiaggia ? a_spiaggia->Id : QString();
    FSpiaggia_Weak = a_spiaggia;
    FModello = a_modello;
    if (a_modello) FView_Zoom->ImpostaBitmapScale(float(a_modello->FBitmapScale.ToDouble()));
    PopDisableUI();
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::ImpostaBitmapScale(float a_factor) {
    FView_Zoom->ImpostaBitmapScale(a_factor);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::Traduci() {
    sbtnToolbarHide->setToolTip(TTraduci::Id(2678));
    sbtnPopupOpzioni->setToolTip(TTraduci::Id(2679));
    sbtnPopupFont->setToolTip(TTraduci::Id(2680));
    if (FView_Zoom) FView_Zoom->Traduci();
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::PrimaDiChiamareFree() {
    if (FView_Zoom) FView_Zoom->PrimaDiChiamareFree();
}
