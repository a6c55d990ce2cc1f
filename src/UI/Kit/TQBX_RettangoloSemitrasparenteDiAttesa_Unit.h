#pragma once
// A semi-transparent rectangle, optionally with a spinning activity indicator, laid over a control
// while a slow step runs. Shows nest: only the first show and the last hide change what is seen.
// The rectangle takes the taps aimed at what it covers. Main thread only.
//
// The count never goes below 0 (a hide without a show is ignored), and the delayed hide of a faded
// overlay never hides an overlay that was shown again meanwhile.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include "UI/Kit/KitControlHelper_Unit.h"

class QVariantAnimation;
class TKitRettangolo;

// The spinning activity indicator (the original's AniIndicator): spins while enabled and visible.
class TKitIndicatoreAttivita : public QWidget {
    Q_OBJECT
public:
    explicit TKitIndicatoreAttivita(QWidget* a_parent = nullptr);
    bool IsSpinning() const;

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void changeEvent(QEvent* a_event) override;
    void showEvent(QShowEvent* a_event) override;
    void hideEvent(QHideEvent* a_event) override;

private:
    void AggiornaRotazione();
    QVariantAnimation* FRotazione;
    qreal FAngolo = 0;
};

class TRettangoloSemitrasparenteDiAttesa_Controller {
public:
    TRettangoloSemitrasparenteDiAttesa_Controller();
    ~TRettangoloSemitrasparenteDiAttesa_Controller();
    TRettangoloSemitrasparenteDiAttesa_Controller(const TRettangoloSemitrasparenteDiAttesa_Controller&) = delete;
    TRettangoloSemitrasparenteDiAttesa_Controller& operator=(const TRettangoloSemitrasparenteDiAttesa_Controller&) =
        delete;

    // The first show lays the overlay over a_parent (kept for the controller's life: later parents
    // are not used); a_usaAnimazione fades the rectangle in (0.2 s) and out (0.3 s).
    void MostraAttesa(QWidget* a_parent, bool a_usaAnimazione, bool a_usaRettangolo, bool a_usaIndicatore);
    void NascondiAttesa();

    int32_t AttesaCount() const { return FAttesaCount; }
    // The rectangle's fill (ARGB, default 0x33001100), applied when the rectangle is made.
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t a_value) { FColor = a_value; }

    // The overlay's parts once made (null before the first show), for the screens' tests.
    QWidget* Layout() const { return FAttesa_Layout.data(); }
    TKitRettangolo* Rectangle() const { return FAttesa_Rectangle.data(); }
    TKitIndicatoreAttivita* AniIndicator() const { return FAttesa_AniIndicator.data(); }

private:
    void NascondiLayout();

    int32_t FAttesaCount = 0;
    QPointer<QWidget> FAttesa_Layout;
    QPointer<TKitRettangolo> FAttesa_Rectangle;
    QPointer<TKitIndicatoreAttivita> FAttesa_AniIndicator;
    bool FUsaAnimazione = false;
    uint32_t FColor;
    int FGenerazione = 0;  // one per show that made the overlay visible
    std::unique_ptr<QObject> FContesto;
};
