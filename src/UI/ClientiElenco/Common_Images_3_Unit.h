#pragma once
// The pictures of the guest flags (pin, bookmark, flag, star, each off and on) and of the
// booking-state filter of the guests list (in progress, to be confirmed, future, past, off and
// on), the colour of each flag, and the ripple that the small four-button rows play on a click.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

class QWidget;

// The library of the sixteen pictures, by their names; made on first use on the main thread and
// kept until the program ends. Every name carries its size and its colour (RRGGBB).
class TCommon_Images_3 {
public:
    static TCommon_Images_3& Instance();
    // Null for an unknown name.
    const QImage* Image(const QString& AName) const;
    QStringList Names() const { return FImages.keys(); }

private:
    TCommon_Images_3();
    QHash<QString, QImage> FImages;
};

struct TCustomer_Flag_Helper {
    TCustomer_Flag_Helper() = delete;
    // The 48-pixel picture of the flag in that state; null for cf_NotSpecified or another value.
    static const QImage* GetBitmap48px(TCustomer_Flag AFlag, bool AIsOn);
    // ARGB: on, pin FFF29571, bookmark FFC62828, flag FF1976D2, star FF4DD0E1; off FFC0C0C0;
    // 0 for any other value.
    static uint32_t GetColor(TCustomer_Flag AFlag, bool AIsOn);
    // "Tocca per impostare la segnalazione N" for the flags 1 to 4.
    static QString Hint(TCustomer_Flag AFlag);
};

struct TClickFeedbackHelper {
    TClickFeedbackHelper() = delete;
    // Invisible and transparent to the mouse. Nothing for null.
    static void Feedback_Init(QWidget* AFeedback);
    // From the target's column to the whole row of its parent, fading out in 0.2 s. Nothing when
    // either is null.
    static void Feedback_Run(QWidget* ATarget, QWidget* AFeedback, double AStartOpacity);
    // The same from a point of the feedback's parent.
    static void Feedback_Run(QWidget* AFeedback, int AX);
    // The feedback's opacity now (0 to 1).
    static double Opacity(const QWidget* AFeedback);
};
