#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"

#include <QPropertyAnimation>
#include <QWidget>

#include "UI/Kit/KitStyle_Unit.h"

TQBX_GlowGraphicsEffect::TQBX_GlowGraphicsEffect(uint32_t a_color, QObject* a_parent)
    : QGraphicsDropShadowEffect(a_parent), FColor(a_color) {
    setOffset(0, 0);
    setBlurRadius(14);  // a soft glow (softness 0.4)
    Applica();
}

void TQBX_GlowGraphicsEffect::SetOpacity(qreal a_value) {
    FOpacity = std::clamp<qreal>(a_value, 0, 1);
    Applica();
}

void TQBX_GlowGraphicsEffect::SetGlowColor(uint32_t a_color) {
    FColor = a_color;
    Applica();
}

void TQBX_GlowGraphicsEffect::Applica() {
    QColor c = TKitStyle::Colore(FColor);
    c.setAlphaF(c.alphaF() * FOpacity);
    setColor(c);
}

TQBX_GlowEffect_AttornoAControllo::~TQBX_GlowEffect_AttornoAControllo() { Deassocia(); }

void TQBX_GlowEffect_AttornoAControllo::SetGlowColor(uint32_t a_color) {
    FGlowColor = a_color;
    if (FGlowEffect) FGlowEffect->SetGlowColor(a_color);
}

void TQBX_GlowEffect_AttornoAControllo::FermaAnimazione() {
    if (FAnimazione) {
        FAnimazione->stop();
        delete FAnimazione.data();
    }
}

void TQBX_GlowEffect_AttornoAControllo::Anima(qreal a_to, int a_ms) {
    FermaAnimazione();
    if (!FGlowEffect) return;
    auto* a = new QPropertyAnimation(FGlowEffect.data(), "Opacity", FGlowEffect.data());
    a->setDuration(a_ms);
    a->setStartValue(FGlowEffect->Opacity());
    a->setEndValue(a_to);
    FAnimazione = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TQBX_GlowEffect_AttornoAControllo::Associa(QWidget* a_controllo) {
    Deassocia();
    FControllo = a_controllo;
}

void TQBX_GlowEffect_AttornoAControllo::Deassocia() {
    FermaAnimazione();
    if (FGlowEffect) {
        FGlowEffect->setEnabled(false);
        // Unparenting the effect from the control frees it.
        if (FControllo && FControllo->graphicsEffect() == FGlowEffect.data())
            FControllo->setGraphicsEffect(nullptr);
        else
            delete FGlowEffect.data();
    }
    FControllo = nullptr;
}

void TQBX_GlowEffect_AttornoAControllo::AvviaAnimazioneDiIngresso() {
    FPresente = true;
    if (!FControllo) return;
    if (!FGlowEffect || FControllo->graphicsEffect() != FGlowEffect.data()) {
        auto* effect = new TQBX_GlowGraphicsEffect(FGlowColor);
        FControllo->setGraphicsEffect(effect);  // the control owns it from now on
        FGlowEffect = effect;
    }
    FGlowEffect->setEnabled(true);
    Anima(0.9, 300);
}

void TQBX_GlowEffect_AttornoAControllo::AvviaAnimazioneDiUscita() {
    FPresente = false;
    if (!FGlowEffect) return;
    Anima(0.0, 400);
}
