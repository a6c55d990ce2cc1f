#pragma once
// A soft glow around one control (the focus glow and the error glow of the edit boxes), faded
// in and out by animating its opacity.

#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <cstdint>
#include <QWidget>

class QPropertyAnimation;
class QWidget;

// The glow itself: a shadow without offset whose colour's alpha is the animated "Opacity".
class TQBX_GlowGraphicsEffect final : public QGraphicsDropShadowEffect {
    Q_OBJECT
    Q_PROPERTY(qreal Opacity READ Opacity WRITE SetOpacity)
public:
    explicit TQBX_GlowGraphicsEffect(uint32_t a_color, QObject* a_parent = nullptr);
    qreal Opacity() const { return FOpacity; }
    void SetOpacity(qreal a_value);
    void SetGlowColor(uint32_t a_color);

private:
    void Applica();
    uint32_t FColor;
    qreal FOpacity = 0;
};

class TQBX_GlowEffect_AttornoAControllo {
public:
    static constexpr uint32_t kDefaultGlowColor = 0xFF87CEFA;  // light sky blue

    TQBX_GlowEffect_AttornoAControllo() = default;
    ~TQBX_GlowEffect_AttornoAControllo();
    TQBX_GlowEffect_AttornoAControllo(const TQBX_GlowEffect_AttornoAControllo&) = delete;
    TQBX_GlowEffect_AttornoAControllo& operator=(const TQBX_GlowEffect_AttornoAControllo&) = delete;

    uint32_t GlowColor() const { return FGlowColor; }
    // Also recolours an effect that exists.
    void SetGlowColor(uint32_t a_color);

    // Detaches from the previous control first.
    void Associa(QWidget* a_controllo);
    // Detaches and frees the effect.
    void Deassocia();
    // Fades the glow in to 0.9 in 0.3 s (creating the effect on the control when needed).
    void AvviaAnimazioneDiIngresso();
    // Fades it out to 0 in 0.4 s.
    void AvviaAnimazioneDiUscita();

    bool Presente() const { return FPresente; }
    QWidget* Controllo() const { return FControllo; }
    TQBX_GlowGraphicsEffect* Effetto() const { return FGlowEffect; }

private:
    void FermaAnimazione();
    void Anima(qreal a_to, int a_ms);

    QPointer<TQBX_GlowGraphicsEffect> FGlowEffect;
    uint32_t FGlowColor = kDefaultGlowColor;
    QPointer<QWidget> FControllo;
    bool FPresente = false;
    QPointer<QPropertyAnimation> FAnimazione;
};
