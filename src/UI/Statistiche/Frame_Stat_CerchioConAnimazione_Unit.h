#pragma once
// A percentage as a ring: a light grey circle, a coloured arc from the top, clockwise, for the
// share, a white centre with the big text (the value followed by "%", or a text of one's own)
// and a title above. The arc and its colours are animated to a new value in half a second.

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "Foundation/IView_Unit.h"

class QLabel;
class QVariantAnimation;

// Ordinals are the property's values; never reorder.
enum class TStat_CerchioConAnimazione_ColoreEnum : uint8_t { s_cca_c_Verde, s_cca_c_Rosso, s_cca_c_Blu };

class TFrame_Stat_CerchioConAnimazione : public QWidget, public IPrimaDiChiamareFree {
public:
    // Named "CerchioConAnimazione_" and a process-wide number from 1.
    explicit TFrame_Stat_CerchioConAnimazione(QWidget* a_owner = nullptr);
    ~TFrame_Stat_CerchioConAnimazione() override;

    // Shown only when not empty.
    void SetTitolo(const QString& a_text);
    // Moves the arc to a_value0100 percent (above 100 taken as 100) with the colours of
    // ColoreEnum; the big text is a_text, or the value and "%" when a_text is empty. With a delay
    // other than 0 the animations start that many milliseconds later.
    void AvviaAnimazione(int a_delayMs, int a_value0100, const QString& a_text);
    void PrimaDiChiamareFree() override;

    TStat_CerchioConAnimazione_ColoreEnum ColoreEnum() const { return FColoreEnum; }
    void SetColoreEnum(TStat_CerchioConAnimazione_ColoreEnum a_value) { FColoreEnum = a_value; }

    // Angles in degrees, clockwise from three o'clock; the arc starts at the top.
    static constexpr int kStartAngle = -90;
    int Value0100() const { return FValue0100; }
    qreal EndAngle() const { return FEndAngle; }
    bool AnimazioneInCorso() const;
    QColor GradientColor1() const { return FGradient1; }
    QColor GradientColor2() const { return FGradient2; }
    QLabel* Titolo() const { return txtTitle; }
    QLabel* TestoGrande() const { return txtGrande; }
    // Where the ring is drawn, in the frame's coordinates.
    QRect CircleRect() const;

protected:
    void paintEvent(class QPaintEvent* a_event) override;
    void resizeEvent(class QResizeEvent* a_event) override;

private:
    void StartAnimations(int a_targetAngle, QColor a_to1, QColor a_to2);

    TStat_CerchioConAnimazione_ColoreEnum FColoreEnum = TStat_CerchioConAnimazione_ColoreEnum::s_cca_c_Verde;
    int FValue0100 = 0;
    qreal FEndAngle = kStartAngle;
    QColor FGradient1;
    QColor FGradient2;
    int FAvvio = 0;  // tells a delayed start that a newer one came since
    QLabel* txtTitle = nullptr;
    QLabel* txtGrande = nullptr;
    QVariantAnimation* FloatAnimation_EndAngle = nullptr;
    QVariantAnimation* GradientAnimation_FillGradient = nullptr;
};
