#pragma once
// A row of four square icon buttons whose background fades in on hover and out a second after
// the pointer last moved over it. A click is handled 60 ms later by the subclass, and a second
// click while one waits is ignored, so a double tap counts once.

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QTimer;
class QVariantAnimation;

class TFrame_QuattroPulsanti_Sfumati : public QWidget {
    Q_OBJECT
public:
    ~TFrame_QuattroPulsanti_Sfumati() override;

    // The parts, for tests and for owners that style them (index 0 ... 3, left to right; the
    // buttons carry the property "Tag" = index + 1).
    QWidget* Layout3 = nullptr;
    std::array<QWidget*, 4> Buttons{};
    std::array<QWidget*, 4> Backgrounds{};
    std::array<QLabel*, 4> Images{};
    std::array<QTimer*, 4> Timers{};
    QWidget* rCustomerFlag_Feedback = nullptr;
    bool ClickPending() const { return FOnBtnClickTimerExecuting; }

protected:
    // AHints: the buttons' tool tips; AImageRect: where the icon sits in its 50 px button;
    // AClickLogText: names the deferred click in the timer's log.
    TFrame_QuattroPulsanti_Sfumati(QWidget* AOwner, const std::array<QString, 4>& AHints, const QRect& AImageRect,
                                   const QString& AClickLogText);

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    // A release on an enabled button; the subclass passes on what its Handle wants.
    virtual void ButtonReleased(int AIndex) = 0;
    // Run 60 ms after the first of a burst of clicks, unless a click was dropped meanwhile.
    virtual void Handle(int AValue) = 0;

    void BtnClick(int AValue);
    // A click scheduled before is dropped.
    void DropPendingClick();
    // ATo < 0 stops the fade and clears the background.
    void FadeBackground(int AIndex, double ATo);
    // The coloured bar runs from the button pressed (colour AARRGGBB, alpha ignored).
    void RunFeedback(int AIndex, uint32_t AColor);

private:
    QString FClickLogText;
    bool FOnBtnClickTimerExecuting = false;
    int FClickGeneration = 0;
    std::array<QVariantAnimation*, 4> FBackgroundAnimations{};
};
