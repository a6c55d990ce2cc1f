/*
 * Drives the dark cover as a small state machine: an animation changes the opacity, while a
 * one-shot timer slightly longer than it settles the final state. Every change of direction raises
 * a generation number, so a timer left from an earlier fade finds a different number and does
 * nothing. Hiding at once is also the last step of the fade-out. The semi-transparent cover is
 * independent of all this and is created when first shown.
 */
#include "UI/Spiaggia/StatoSpiaggia_Coperture_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

using namespace Qt::StringLiterals;
using OSAS = TOpaqueScreeenAnimationStateEnum;

namespace {

// Calls back on every release of the mouse over the widget.
class TClickFilter : public QObject {
public:
    // Being a child of the widget it watches, the filter is freed together with it.
    TClickFilter(QWidget* a_w, std::function<void()> a_fn) : QObject(a_w), FFn(std::move(a_fn)) { a_w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            FFn();
            return true;
        }
        // The press is swallowed without calling back, so it does not reach what lies under the
        // cover; other events go on to the widget.
        return e->type() == QEvent::MouseButtonPress;
    }
    std::function<void()> FFn;
};

}  // namespace

TStatoSpiaggia_Coperture::TStatoSpiaggia_Coperture(TFinestra a_finestra) : FF(std::move(a_finestra)) {
    // Owned by the window through Qt's parent chain, as the effect and the animation are by the
    // cover, so nothing here deletes them.
    rOpaqueScreen = new QWidget(FF.Finestra);
    rOpaqueScreen->setObjectName(u"rOpaqueScreen"_s);
    rOpaqueScreen->setAttribute(Qt::WA_StyledBackground);
    // The selector needs the object name set above. Alpha 119 of 255 is about 47 per cent, so the
    // window still shows through at effect opacity 1.
    rOpaqueScreen->setStyleSheet(u"#rOpaqueScreen{background:rgba(0,0,34,119);}"_s);
    FOpaqueEffect = new QGraphicsOpacityEffect(rOpaqueScreen);
    FOpaqueEffect->setOpacity(0);
    rOpaqueScreen->setGraphicsEffect(FOpaqueEffect);
    FOpaqueAnim = new QPropertyAnimation(FOpaqueEffect, "opacity", rOpaqueScreen);
    FOpaqueAnim->setDuration(200);
    rOpaqueScreen->hide();
    new TClickFilter(rOpaqueScreen, [this] {
        // An exception from the handler must not escape into Qt's event dispatch.
        try {
            if (FF.Click) FF.Click();
        } catch (const std::exception& e) {
            FF.Log(u"[BeachView] OpaqueScreen ERROR "_s + ExceptionMessageText(e));
        }
    });
}

// Defined here because the header only declares the controller's type, which unique_ptr needs
// complete to delete it.
TStatoSpiaggia_Coperture::~TStatoSpiaggia_Coperture() = default;

void TStatoSpiaggia_Coperture::Semitrasparente_Mostra() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("ShowOpaque");
    FF.Log(u"[BeachView] ShowOpaque.."_s);
    // Created once and then reused, so the colour is set only here; hiding before the first
    // showing does nothing.
    if (!FSemitrasparente) {
        FSemitrasparente = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        FSemitrasparente->SetColor(0x33A0D0A0);
    }
    FSemitrasparente->MostraAttesa(FF.Finestra, false, true, false);
}

void TStatoSpiaggia_Coperture::Semitrasparente_Nascondi() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("HideOpaque");
    FF.Log(u"[BeachView] HideOpaque.."_s);
    if (FSemitrasparente) FSemitrasparente->NascondiAttesa();
}

bool TStatoSpiaggia_Coperture::Semitrasparente_Visibile() const {
    return FSemitrasparente && FSemitrasparente->Layout() && FSemitrasparente->Layout()->isVisible();
}

int32_t TStatoSpiaggia_Coperture::Stato() const { return int32_t(FOpaqueScreenAnimationState); }

void TStatoSpiaggia_Coperture::Mostra() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("OpaqueScreen_Mostra");
    FOpaqueAnim->stop();
    // Cancels a pending timer: if a fade-out started as generation 4, this makes it 5 and the old
    // timer leaves the cover alone.
    ++FOpaqueGenerazione;
    // Set at each showing, because hiding shrinks the cover to a single pixel.
    rOpaqueScreen->setGeometry(FF.Finestra->rect());
    rOpaqueScreen->raise();
    FOpaqueEffect->setOpacity(1);
    rOpaqueScreen->show();
    FOpaqueScreenAnimationState = OSAS::osas_Visible;
}

void TStatoSpiaggia_Coperture::AnimaIngresso() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("OpaqueScreen_AnimaIngresso");
    switch (FOpaqueScreenAnimationState) {
        case OSAS::osas_Visible:
        // Already shown or on its way: returning keeps the running fade and its timer.
        case OSAS::osas_In: return;
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: break;
        default: throw Exception(u"Error Message"_s);
    }
    // Only a hidden cover starts from zero; one that is fading out keeps its current opacity and
    // turns back without a jump.
    if (FOpaqueScreenAnimationState == OSAS::osas_Hidden) {
        FOpaqueEffect->setOpacity(0);
        rOpaqueScreen->setGeometry(FF.Finestra->rect());
        rOpaqueScreen->show();
    }
    rOpaqueScreen->raise();
    // Undoes what hiding set, so the cover takes taps again.
    rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // From a fade-out too: the new generation keeps that fade's end from hiding the cover.
    FOpaqueScreenAnimationState = OSAS::osas_In;
    FOpaqueAnim->stop();
    // A fade-out caught at 0.4 goes from 0.4 to 1.0, still over the full 200 ms.
    FOpaqueAnim->setStartValue(FOpaqueEffect->opacity());
    FOpaqueAnim->setEndValue(1.0);
    FOpaqueAnim->start();
    const int32_t gen = ++FOpaqueGenerazione;
    // 10 ms more than the animation's 200, so the state settles after the opacity has reached its
    // end.
    TTimerOneShot::Start(210, FF.Finestra, [this, gen] {
        if (FOpaqueGenerazione == gen && FOpaqueScreenAnimationState == OSAS::osas_In) FOpaqueScreenAnimationState = OSAS::osas_Visible;
    });
}

void TStatoSpiaggia_Coperture::Nascondi(bool a_animato) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("OpaqueScreen_Nascondi");
    // Without animation the cover is hidden from whatever state it is in, even in the middle of a
    // fade.
    if (!a_animato) {
        NascondiSubito();
        return;
    }
    switch (FOpaqueScreenAnimationState) {
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: return;
        case OSAS::osas_Visible:
        case OSAS::osas_In: break;
        default: throw Exception(u"Error Message"_s);
    }
    FOpaqueScreenAnimationState = OSAS::osas_Out;
    // Taps pass through from the start of the fade, so the window below can be used before the
    // cover has gone.
    rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FOpaqueAnim->stop();
    FOpaqueAnim->setStartValue(FOpaqueEffect->opacity());
    FOpaqueAnim->setEndValue(0.0);
    FOpaqueAnim->start();
    const int32_t gen = ++FOpaqueGenerazione;
    TTimerOneShot::Start(210, FF.Finestra, [this, gen] {
        // If the cover is called back during the fade, the generation has moved on and the state
        // is no longer osas_Out, so it is not hidden.
        if (FOpaqueGenerazione != gen || FOpaqueScreenAnimationState != OSAS::osas_Out) return;
        NascondiSubito();
    });
}

void TStatoSpiaggia_Coperture::NascondiSubito() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("OpaqueScreen_NascondiSubito");
    FOpaqueAnim->stop();
    // Voids the timer of a fade interrupted here, which would otherwise act on a later state.
    ++FOpaqueGenerazione;
    FOpaqueScreenAnimationState = OSAS::osas_Hidden;
    rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    rOpaqueScreen->hide();
    rOpaqueScreen->lower();
    FOpaqueEffect->setOpacity(0);
    // One pixel at (-2, -2) lies wholly outside the window's area.
    rOpaqueScreen->setGeometry(-2, -2, 1, 1);
    // The viewport is asked for each time and may be missing; then there is no repaint.
    if (QWidget* v = FF.MappaViewport ? FF.MappaViewport() : nullptr) v->update();
}

// Tells where the cover is heading, not what is on screen: true from the first moment of a
// fade-in, false during a fade-out that can still be seen.
bool TStatoSpiaggia_Coperture::IsVisible() const {
    switch (FOpaqueScreenAnimationState) {
        case OSAS::osas_Visible:
        case OSAS::osas_In: return true;
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: return false;
        default: throw Exception(u"Error Message"_s);
    }
}
