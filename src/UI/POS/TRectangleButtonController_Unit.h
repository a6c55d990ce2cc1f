#pragma once
// Buttons that the receipt printer screen draws itself: a container holding a rectangle and a
// caption, coloured by the button's state (disabled, normal, pointer over, pressed, just
// clicked) from one of ten colour schemes. A press and release without a drag of more than
// 10 pixels is a click: a 100 ms flash, then the button's tag is reported; Enter or Space on the
// focused button is a click too (Tab reaches it). A group holds the buttons of a screen and
// reports every click through one callback.

#include <QLabel>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TKitRettangoloArrotondato;

struct TColorSetForRectangleButtonState {
    int32_t PerimeterThickness = -1;
    uint32_t PerimeterColor = 0;
    uint32_t BackgroundColor = 0;
    uint32_t TextColor = 0;
    bool TextIsBold = false;
    bool operator==(const TColorSetForRectangleButtonState&) const = default;
};

struct TColorSetForRectangleButton {
    int32_t CornerRadius = 0;
    int32_t PerimeterThickness = 0;
    TColorSetForRectangleButtonState NotEnabled, Normal, MouseOver, Pressed, Click;
    bool operator==(const TColorSetForRectangleButton&) const = default;
};

enum class TColorSetForRectangleButtonId : uint8_t {
    csfrb_Gray,
    csfrb_Gray_NumericKeyboard,
    csfrb_Blue,
    csfrb_Orange,
    csfrb_Orange_ChiaroPerPulsanteCancel,
    csfrb_Red,
    csfrb_Red2,
    csfrb_Purple,
    csfrb_LightBlue_WhiteText,
    csfrb_LightYellow_WhiteText,
};

struct TColorSetForRectangleButtonFactory {
    TColorSetForRectangleButtonFactory() = delete;
    static TColorSetForRectangleButton Gray();
    static TColorSetForRectangleButton Gray_NumericKeyboard();
    static TColorSetForRectangleButton Blue();
    static TColorSetForRectangleButton Orange();
    static TColorSetForRectangleButton OrangeChiaro();
    // The Gray scheme, as it always was.
    static TColorSetForRectangleButton Red() { return Gray(); }
    static TColorSetForRectangleButton Red2();
    static TColorSetForRectangleButton Purple();
    static TColorSetForRectangleButton LightBlue_WhiteText();
    static TColorSetForRectangleButton LightYellow_WhiteText();
    // Any other id raises "Error Message".
    static TColorSetForRectangleButton ToColorSet(TColorSetForRectangleButtonId a_id);
};

class TRectangleButtonController : public QObject {
    Q_OBJECT
public:
    using TOnClickProc = std::function<void(int32_t a_tag)>;
    enum class TRectangleButton_TimerState : uint8_t { rbts_None, rbts_ClickAnimation };
    enum class TPaintedState : uint8_t { NotEnabled, Normal, MouseOver, Pressed, Click };

    static constexpr qreal kClickSlopPx = 10;
    static constexpr int kClickFlashMs = 100;

    TRectangleButtonController();
    ~TRectangleButtonController() override;

    // Neither a container nor a rectangle raises "Error Message".
    void Associate(int32_t a_tag, const TColorSetForRectangleButton& a_colorSet, QWidget* a_container, TKitRettangoloArrotondato* a_rectangle,
                   QLabel* a_text);
    void Deassociate();
    void Reset();
    bool IsEnabled() const { return FIsEnabled; }
    void SetIsEnabled(bool a_value);
    TOnClickProc OnClick;

    TPaintedState PaintedState() const { return FPaintedState; }
    int32_t ButtonTag() const { return FButtonTag; }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Repaint();
    void Apply(const TColorSetForRectangleButtonState& a_state);
    void OnTimer();
    // The click's flash, then its report.
    void Clicca();
    void Riporta();

    bool FIsEnabled = true;
    int32_t FButtonTag = 0;
    TColorSetForRectangleButton FColorSet;
    QWidget* FContainerLayout = nullptr;
    TKitRettangoloArrotondato* FBackgroundRectangle = nullptr;
    QLabel* FForegroundText = nullptr;
    QWidget* FTarget = nullptr;
    bool FMouseInside = false;
    bool FIsPressed = false;
    QPointF FMouseDownPoint;
    std::unique_ptr<QTimer> FTimer;
    TRectangleButton_TimerState FTimerState = TRectangleButton_TimerState::rbts_None;
    TPaintedState FPaintedState = TPaintedState::Normal;
};

class TRectangleButtonControllers {
public:
    TRectangleButtonControllers() = default;
    ~TRectangleButtonControllers();
    TRectangleButtonControllers(const TRectangleButtonControllers&) = delete;
    TRectangleButtonControllers& operator=(const TRectangleButtonControllers&) = delete;

    TRectangleButtonController* Add(int32_t a_tag, const TColorSetForRectangleButton& a_colorSet, QWidget* a_container,
                                    TKitRettangoloArrotondato* a_rectangle, QLabel* a_text);
    void Reset();
    std::function<void(int32_t)> OnClick;
    int Count() const { return int(FControllers.size()); }
    TRectangleButtonController* At(int a_i) const { return FControllers[size_t(a_i)].get(); }

private:
    std::vector<std::unique_ptr<TRectangleButtonController>> FControllers;
};
