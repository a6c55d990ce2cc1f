/*
 * Paints buttons by state and turns mouse and key events into clicks. Associate installs the
 * controller as an event filter on one target widget; eventFilter updates the pressed, hover and
 * flash fields, Repaint picks one painted state from them, and Apply puts its colours on the
 * rectangle and caption. A click starts the flash, repaints and only then calls OnClick with the
 * tag; the timer later ends the flash. The widgets are held by raw pointer and not owned, so they
 * must stay alive until Deassociate or the controller's destruction.
 */
#include "UI/POS/TRectangleButtonController_Unit.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using St = TColorSetForRectangleButtonState;

// The -1 makes Apply use the scheme's common border thickness. Colours are 0xAARRGGBB.
St S(uint32_t a_perimeter, uint32_t a_background, uint32_t a_text, bool a_bold) { return St{-1, a_perimeter, a_background, a_text, a_bold}; }

// Pressed takes the pointer-over colours, so a press with the pointer already over the button
// changes nothing visible until the click flash.
TColorSetForRectangleButton Scheme(int32_t a_perimeter, St a_notEnabled, St a_normal, St a_over, St a_click) {
    TColorSetForRectangleButton c;
    c.CornerRadius = 0;
    c.PerimeterThickness = a_perimeter;
    c.NotEnabled = a_notEnabled;
    c.Normal = a_normal;
    c.MouseOver = a_over;
    c.Pressed = a_over;
    c.Click = a_click;
    return c;
}

// Orange border with bold black text on yellow, shared by the schemes that don't bring their own
// click colours.
const St kYellowClick = S(0xFFFFA500, 0xFFFFFF00, 0xFF000000, true);

}  // namespace

TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Gray() {
    return Scheme(4, S(0xFF667766, 0xFF556655, 0xFFCCCCCC, false), S(0xFF778877, 0xFF889988, 0xFFFFEEFF, true),
                  S(0xFF99AA99, 0xFF889988, 0xFFFFA500, true), kYellowClick);
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Gray_NumericKeyboard() {
    return Scheme(4, S(0xFF667766, 0xFF556655, 0xFFCCCCCC, false), S(0xFF373B35, 0xFF373B35, 0xFFFFFFFF, true),
                  S(0xFF313325, 0xFF474B45, 0xFF1E90FF, true), S(0xFFFFFFFF, 0xFF777B75, 0xFFADD8E6, true));
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Blue() {
    return Scheme(4, S(0xFF555577, 0xFF8888AA, 0xFF333355, false), S(0xFF224488, 0xFF224466, 0xFFFFFFEE, true),
                  S(0xFF224466, 0xFF224488, 0xFFFFA500, true), kYellowClick);
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Orange() {
    return Scheme(4, S(0xFF555577, 0xFF8888AA, 0xFF333355, false), S(0xFF882244, 0xFF662244, 0xFFEEFFFF, true),
                  S(0xFFFF0000, 0xFFAA4466, 0xFFFFFFFF, true), kYellowClick);
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::OrangeChiaro() {
    return Scheme(4, S(0xFFFBB617, 0xFFF08A35, 0xFF333355, false), S(0xFFFBB617, 0xFFF08A35, 0xFFEEFFFF, false),
                  S(0xFFEBA607, 0xFFE07A25, 0xFFFFFFFF, true), S(0xFFFFC627, 0xFFFF9A45, 0xFF000000, true));
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Red2() {
    return Scheme(4, S(0xFFFBB617, 0xFFF08A35, 0xFF333355, false), S(0xFFFB6607, 0xFFF04A15, 0xFFFFFFFF, false),
                  S(0xFFEB6607, 0xFFE04A15, 0xFFFFFFFF, true), S(0xFFFF6607, 0xFFFF4A25, 0xFF000000, true));
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::Purple() {
    return Scheme(4, S(0xFF571EED, 0xFF9C7AF5, 0xFF280A77, false), S(0xFF571EED, 0xFF9C7AF5, 0xFF280A77, false),
                  S(0xFF9C7AF5, 0xFF571EED, 0xFFFFFFFF, true), kYellowClick);
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::LightBlue_WhiteText() {
    return Scheme(3, S(0xFF808080, 0xFF4455AA, 0xFF808080, false), S(0xFF8DC7FF, 0xFF2F98FF, 0xFFFFFFFF, false),
                  S(0xFF2F98FF, 0xFF8DC7FF, 0xFF2F98FF, true), kYellowClick);
}
TColorSetForRectangleButton TColorSetForRectangleButtonFactory::LightYellow_WhiteText() {
    return Scheme(3, S(0xFF808080, 0xFF4455AA, 0xFF808080, false), S(0xFFFFE08D, 0xFFFFC11E, 0xFFFFFFFF, false),
                  S(0xFFFFC11E, 0xFFFFE08D, 0xFFFFC11E, true), kYellowClick);
}

TColorSetForRectangleButton TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId a_id) {
    using I = TColorSetForRectangleButtonId;
    // There is no default case, so an id outside the enumerators reaches the throw.
    switch (a_id) {
        case I::csfrb_Gray: return Gray();
        case I::csfrb_Gray_NumericKeyboard: return Gray_NumericKeyboard();
        case I::csfrb_Blue: return Blue();
        case I::csfrb_Orange: return Orange();
        case I::csfrb_Orange_ChiaroPerPulsanteCancel: return OrangeChiaro();
        case I::csfrb_Red: return Red();
        case I::csfrb_Red2: return Red2();
        case I::csfrb_Purple: return Purple();
        case I::csfrb_LightBlue_WhiteText: return LightBlue_WhiteText();
        case I::csfrb_LightYellow_WhiteText: return LightYellow_WhiteText();
    }
    throw Exception(u"Error Message"_s);
}

TRectangleButtonController::TRectangleButtonController() = default;

TRectangleButtonController::~TRectangleButtonController() {
    OnClick = nullptr;
    Deassociate();
    // The timer may never have been created, since the first click makes it.
    if (FTimer) {
        FTimer->stop();
        FTimer->disconnect();
    }
}

void TRectangleButtonController::Associate(int32_t a_tag, const TColorSetForRectangleButton& a_colorSet, QWidget* a_container,
                                           TKitRettangoloArrotondato* a_rectangle, QLabel* a_text) {
    // The old target is let go before the arguments are checked, so a call that throws leaves the
    // controller attached to nothing.
    Deassociate();
    QWidget* target = a_container ? a_container : static_cast<QWidget*>(a_rectangle);
    if (!target) throw Exception(u"Error Message"_s);
    FIsEnabled = true;
    FButtonTag = a_tag;
    FColorSet = a_colorSet;
    FContainerLayout = a_container;
    FBackgroundRectangle = a_rectangle;
    FForegroundText = a_text;
    if (a_rectangle) {
        // Inside a container the rectangle lets the mouse through, because only the container
        // carries the event filter.
        if (a_container) a_rectangle->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        a_rectangle->SetRadius(a_colorSet.CornerRadius);
    }
    FTarget = target;
    FTarget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    FTarget->setAttribute(Qt::WA_Hover, true);
    FTarget->installEventFilter(this);
    // Tab reaches it, Enter or Space clicks it, Esc knows it by its caption.
    FTarget->setFocusPolicy(Qt::StrongFocus);
    TKitTastiera::PulsanteDisegnato(FTarget, a_text);
    if (a_text) a_text->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Apply(FColorSet.Normal);
    FPaintedState = TPaintedState::Normal;
}

// A flash still running isn't stopped here: its timer later calls Repaint, and Apply paints
// nothing while both widget pointers are null.
void TRectangleButtonController::Deassociate() {
    FButtonTag = 0;
    if (FTarget) FTarget->removeEventFilter(this);
    FTarget = nullptr;
    FContainerLayout = nullptr;
    FBackgroundRectangle = nullptr;
    FForegroundText = nullptr;
}

void TRectangleButtonController::Reset() {
    if (FTimer) FTimer->stop();
    FIsEnabled = true;
    FMouseInside = false;
    FIsPressed = false;
    FMouseDownPoint = QPointF();
    FTimerState = TRectangleButton_TimerState::rbts_None;
    Repaint();
}

void TRectangleButtonController::SetIsEnabled(bool a_value) {
    if (a_value == FIsEnabled) return;
    FIsEnabled = a_value;
    // A disabled button leaves the Tab chain as well. If it is disabled during a press, the
    // release tests FIsEnabled again and gives no click.
    if (FTarget) FTarget->setFocusPolicy(a_value ? Qt::StrongFocus : Qt::NoFocus);
    Repaint();
}

// Starts the flash only; the callers repaint and report. Starting a running timer restarts it, so
// clicks at 0 and 60 ms keep the flash until about 160 ms.
void TRectangleButtonController::Clicca() {
    FTimerState = TRectangleButton_TimerState::rbts_ClickAnimation;
    if (!FTimer) {
        FTimer = std::make_unique<QTimer>();
        FTimer->setSingleShot(false);
        FTimer->setInterval(kClickFlashMs);
        connect(FTimer.get(), &QTimer::timeout, this, &TRectangleButtonController::OnTimer);
    }
    FTimer->start();
}

void TRectangleButtonController::Riporta() {
    if (!OnClick) return;
    // The copy keeps the running function alive if the handler replaces or clears OnClick.
    const TOnClickProc fn = OnClick;
    try {
        fn(FButtonTag);
    } catch (const std::exception& ex) {
        qWarning("%s", ex.what());  // never across the event boundary
    }
}

// Left-button and mouse-move events and the keys that press the button end here, even on a
// disabled button; other mouse buttons, other keys and hover events go on to the widget.
bool TRectangleButtonController::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched != FTarget) return QObject::eventFilter(a_watched, a_event);
    switch (a_event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            if (e->button() != Qt::LeftButton) break;
            if (FIsEnabled) {
                FIsPressed = true;
                FMouseDownPoint = e->position();
                Repaint();
            }
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            if (FIsPressed) {
                const QPointF d = e->position() - FMouseDownPoint;
                // The limit itself still counts as a click: a move of 6 and 8 pixels gives exactly
                // 10 and keeps the press, while 8 and 8 gives about 11.3 and drops it. Coming back
                // doesn't restore it.
                if (std::hypot(d.x(), d.y()) > kClickSlopPx) {
                    FIsPressed = false;
                    Repaint();
                }
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            if (e->button() != Qt::LeftButton) break;
            bool click = false;
            if (FIsPressed) {
                FIsPressed = false;
                const QPointF d = e->position() - FMouseDownPoint;
                // The distance is measured again, since the release can lie farther out than the
                // last move seen.
                if (FIsEnabled && std::hypot(d.x(), d.y()) <= kClickSlopPx) {
                    click = true;
                    Clicca();
                }
            }
            // Painted after Clicca, so that the flash colours show, and before Riporta, so that a
            // handler which disables or resets the button has the last word on its look.
            Repaint();
            if (click) Riporta();
            return true;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(a_event);
            if (!TKitTastiera::TastoCheLoPreme(k)) break;
            // A held key clicks once; its repeats are swallowed.
            if (FIsEnabled && !k->isAutoRepeat()) {
                Clicca();
                Repaint();
                Riporta();
            }
            return true;
        }
        case QEvent::Enter:
        case QEvent::HoverEnter:
            // With WA_Hover set, Qt can send both Enter and HoverEnter for one entry, and
            // FMouseInside lets only the first repaint.
            if (FIsEnabled && !FMouseInside) {
                FMouseInside = true;
                Repaint();
            }
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (FIsEnabled && FMouseInside) {
                FMouseInside = false;
                Repaint();
            }
            break;
        default: break;
    }
    return QObject::eventFilter(a_watched, a_event);
}

void TRectangleButtonController::OnTimer() {
    // The timer is a repeating one, so it has to be stopped by hand.
    FTimer->stop();
    FTimerState = TRectangleButton_TimerState::rbts_None;
    Repaint();
}

void TRectangleButtonController::Repaint() {
    // The order is the priority: disabled beats the flash, which beats pressed, which beats
    // pointer over. After a click with the pointer still inside, Click shows for 100 ms and then
    // MouseOver.
    if (!FIsEnabled) FPaintedState = TPaintedState::NotEnabled;
    else if (FTimerState == TRectangleButton_TimerState::rbts_ClickAnimation) FPaintedState = TPaintedState::Click;
    else if (FIsPressed) FPaintedState = TPaintedState::Pressed;
    else if (FMouseInside) FPaintedState = TPaintedState::MouseOver;
    else FPaintedState = TPaintedState::Normal;
    switch (FPaintedState) {
        case TPaintedState::NotEnabled: Apply(FColorSet.NotEnabled); break;
        case TPaintedState::Click: Apply(FColorSet.Click); break;
        case TPaintedState::Pressed: Apply(FColorSet.Pressed); break;
        case TPaintedState::MouseOver: Apply(FColorSet.MouseOver); break;
        case TPaintedState::Normal: Apply(FColorSet.Normal); break;
    }
}

void TRectangleButtonController::Apply(const TColorSetForRectangleButtonState& a_state) {
    if (FBackgroundRectangle) {
        FBackgroundRectangle->SetFillColor(a_state.BackgroundColor);
        // The factory's states carry -1, so with Gray's common value of 4 the border is 4 wide; a
        // state with 0 has no stroke at all.
        const int32_t t = a_state.PerimeterThickness == -1 ? FColorSet.PerimeterThickness : a_state.PerimeterThickness;
        FBackgroundRectangle->SetStrokeThickness(t > 0 ? t : 0);
        if (t > 0) FBackgroundRectangle->SetStrokeColor(a_state.PerimeterColor);
        else FBackgroundRectangle->SetStroke(QBrush(Qt::NoBrush));
    }
    if (FForegroundText) {
        // Palette and font are copied, changed in one place and set back, so the caption keeps its
        // size, family and other colours.
        QPalette pal = FForegroundText->palette();
        pal.setColor(QPalette::WindowText, QColor::fromRgba(a_state.TextColor));
        FForegroundText->setPalette(pal);
        QFont f = FForegroundText->font();
        f.setBold(a_state.TextIsBold);
        FForegroundText->setFont(f);
    }
}

TRectangleButtonControllers::~TRectangleButtonControllers() {
    // Takes the event filters off before the group's own callback goes; the vector then frees the
    // controllers.
    for (auto& c : FControllers) c->Deassociate();
    OnClick = nullptr;
}

// The group owns the new controller, and the returned pointer survives later additions because the
// vector holds pointers, not the controllers themselves. If Associate throws, nothing is added.
TRectangleButtonController* TRectangleButtonControllers::Add(int32_t a_tag, const TColorSetForRectangleButton& a_colorSet, QWidget* a_container,
                                                            TKitRettangoloArrotondato* a_rectangle, QLabel* a_text) {
    auto c = std::make_unique<TRectangleButtonController>();
    c->Associate(a_tag, a_colorSet, a_container, a_rectangle, a_text);
    // The group's OnClick is looked up at click time, so it can be set after the buttons are
    // added.
    c->OnClick = [this](int32_t a_clickedTag) {
        if (OnClick) OnClick(a_clickedTag);
    };
    FControllers.push_back(std::move(c));
    return FControllers.back().get();
}

void TRectangleButtonControllers::Reset() {
    for (auto& c : FControllers) c->Reset();
}
