/*
 * Turns the events of one widget into a row of text buttons by filtering them, so the widget needs
 * no class of its own. The first paint, a resize or the owner runs PrepareViewItems, which writes
 * each button's Rect; drawing and hit-testing then read the same rectangles. Mouse clicks and keys
 * both end in Premi, which moves the selection and then calls the owner's closure. Setters that
 * change a button find it by tag, while selection, hover and press are kept as indexes, with -1
 * for none.
 */
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TQBX_RoundedPath_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kOrigine = u"Buttons_PaintBoxController"_s;

// Measuring in PrepareViewItems and drawing in Disegna both take their font from here; with two
// different fonts the computed widths would no longer fit the drawn texts.
QFont FontPulsanti(const QWidget* a_box) {
    QFont f = a_box ? a_box->font() : QFont();
    f.setPixelSize(14);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// Left and top edges belong to the rectangle, right and bottom ones do not, so a point on the
// border of two touching segments hits only the right-hand one. An empty rectangle contains
// nothing: a button not yet laid out cannot be hit.
bool Contiene(const QRectF& r, const QPointF& p) {
    return r.width() > 0 && r.height() > 0 && p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() &&
           p.y() < r.bottom();
}

}  // namespace

TButtons_PaintBoxController::TButtons_PaintBoxController(QWidget* APaintBox,
                                                         TButtons_PaintBoxController_ButtonStyle AButtonsStyle)
    : FPaintBox(APaintBox), FButtonsStyle(AButtonsStyle) {
    CheckMainThread();
    if (FPaintBox) {
        // Without tracking Qt sends moves only while a mouse button is held, and neither the hover
        // nor the hints would work.
        FPaintBox->setMouseTracking(true);
        FPaintBox->setAttribute(Qt::WA_Hover, true);
        // The row is one stop of the keyboard: the arrows go from button to button.
        FPaintBox->setFocusPolicy(Qt::StrongFocus);
        FPaintBox->installEventFilter(this);
    }
    // There are no buttons yet, so this only resets the hint state. The layout comes from the
    // owner's call after Add, or from the first paint.
    PrepareViewItems();
}

// The box may outlive the controller, so the filter and the hand cursor are taken off it; if the
// box went first, the QPointer is already null.
TButtons_PaintBoxController::~TButtons_PaintBoxController() {
    FOnSelectionChangedProc = nullptr;
    if (FPaintBox) {
        FPaintBox->removeEventFilter(this);
        FPaintBox->unsetCursor();
        FPaintBox = nullptr;
    }
}

int32_t TButtons_PaintBoxController::Add(const QString& AText, int32_t ATag, uint32_t ATextColor) {
    auto b = std::make_unique<TButtonPB_Description>();
    b->Text = AText;
    b->Tag = ATag;
    b->TextColor = ATextColor;
    b->IsEnabled = true;
    // Descriptions live on the heap, so pointers handed out by GetButtonByIndex stay valid while
    // more buttons are added; ClearButtons ends them.
    FButtons.push_back(std::move(b));
    return int32_t(FButtons.size()) - 1;
}

void TButtons_PaintBoxController::ClearButtons() {
    FButtons.clear();
    // The old indexes would otherwise point at whatever buttons are added next.
    FMouseDownIndex = -1;
    FMouseOverIndex = -1;
}

// Tries equal widths first and falls back to each text's own width when the row is too wide. Texts
// of 30 and 60 in a rounded row get text widths 38 and 68, so both buttons are 78 wide: 164 with
// the gap, and in a box of 200 the row starts at x 18. In a box of 150 they become 48 and 78, 134
// in total, starting at 8.
bool TButtons_PaintBoxController::CalcolaLayout(std::vector<TButtonPB_Description*>& a_buttons,
                                                TButtons_PaintBoxController_ButtonStyle a_style, const QSizeF& a_box,
                                                const TMisuraTesto& a_misura) {
    if (a_buttons.empty() || !a_misura) return false;
    qreal gap = 0;
    switch (a_style) {
        case TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded:
        case TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal:
            gap = 8;
            break;
        case TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar:
            gap = 0;
            break;
        default:
            throw Exception(ErrorMessageText());
    }
    float m = 0;
    for (auto* b : a_buttons) {
        b->CalculatedTextWidth = float(a_misura(b->Text) + 8);
        m = std::max(m, b->CalculatedTextWidth);
    }
    // Gaps lie between buttons only. The list is not empty here, so the unsigned size minus one
    // cannot wrap.
    auto totale = [&] {
        qreal t = 0;
        for (auto* b : a_buttons) t += b->CalculatedButtonWidth;
        return t + gap * qreal(a_buttons.size() - 1);
    };
    for (auto* b : a_buttons) b->CalculatedButtonWidth = m + 10;
    qreal tot = totale();
    if (tot > a_box.width()) {
        for (auto* b : a_buttons) b->CalculatedButtonWidth = b->CalculatedTextWidth + 10;
        tot = totale();
    }
    // A row too wide even with its own text widths starts at 0 and runs over the right edge, so
    // its first buttons stay visible.
    qreal x = tot <= a_box.width() ? (a_box.width() - tot) / 2 : 0;
    for (auto* b : a_buttons) {
        b->Rect = QRectF(x, 4, b->CalculatedButtonWidth, a_box.height() - 8);
        x += b->CalculatedButtonWidth + gap;
    }
    return true;
}

void TButtons_PaintBoxController::PrepareViewItems() {
    // The layout may put another button under the pointer, so the hint is forgotten and the next
    // move sets it afresh, even for the same index.
    FHintIndex_Valid = false;
    FHintIndex = -1;
    if (FPaintBox) FPaintBox->setToolTip(QString());
    if (FButtons.empty() || !FPaintBox) return;
    std::vector<TButtonPB_Description*> b;
    for (auto& p : FButtons) b.push_back(p.get());
    const QFontMetricsF fm(FontPulsanti(FPaintBox));
    FViewItemsPrepared =
        CalcolaLayout(b, FButtonsStyle, QSizeF(FPaintBox->size()), [&](const QString& t) { return fm.horizontalAdvance(t); });
}

// The first match wins: of several buttons with one tag, only the first is reached by the setters.
TButtonPB_Description* TButtons_PaintBoxController::PerTag(int32_t ATag) const {
    for (const auto& b : FButtons)
        if (b->Tag == ATag) return b.get();
    return nullptr;
}

// Neither measures nor repaints: the button keeps its width until PrepareViewItems runs again.
void TButtons_PaintBoxController::ChangeText(int32_t ATag, const QString& AText) {
    if (auto* b = PerTag(ATag)) b->Text = AText;
}

QString TButtons_PaintBoxController::GetText(int32_t AIndex) const {
    const auto* b = TButtons_PaintBoxController_GetButtonByIndex(AIndex);
    return b ? b->Text : QString();
}

void TButtons_PaintBoxController::SetButtonEnabled(int32_t ATag, bool AIsEnabled) {
    auto* b = PerTag(ATag);
    if (!b || b->IsEnabled == AIsEnabled) return;
    b->IsEnabled = AIsEnabled;
    Repaint();
}

void TButtons_PaintBoxController::SetButtonHint(int32_t ATag, const QString& AText) {
    if (auto* b = PerTag(ATag)) b->Hint = AText;
}

void TButtons_PaintBoxController::Repaint() {
    if (FPaintBox) FPaintBox->update();
}

bool TButtons_PaintBoxController::Index_to_Tag(int32_t AIndex, int32_t& ATag) const {
    // The result tells success from failure, since a button may itself carry the tag -1.
    ATag = -1;
    const auto* b = TButtons_PaintBoxController_GetButtonByIndex(AIndex);
    if (!b) return false;
    ATag = b->Tag;
    return true;
}

bool TButtons_PaintBoxController::Tag_to_Index(int32_t ATag, int32_t& AIndex) const {
    AIndex = -1;
    for (size_t i = 0; i < FButtons.size(); ++i) {
        if (FButtons[i]->Tag == ATag) {
            AIndex = int32_t(i);
            return true;
        }
    }
    return false;
}

// The index is not checked. One outside the row simply selects nothing, as no button matches it
// when drawing and SelectedTag answers -1.
void TButtons_PaintBoxController::SetSelectedIndex(int32_t AIndex) {
    FSelectedIndex = AIndex;
    Repaint();
}

int32_t TButtons_PaintBoxController::SelectedTag() const {
    int32_t tag = -1;
    return Index_to_Tag(FSelectedIndex, tag) ? tag : -1;
}

void TButtons_PaintBoxController::SetSelectedTag(int32_t ATag) {
    int32_t i = -1;
    (void)Tag_to_Index(ATag, i);
    SetSelectedIndex(i);
}

const TButtonPB_Description* TButtons_PaintBoxController::TButtons_PaintBoxController_GetButtonByIndex(
    int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= int32_t(FButtons.size())) return nullptr;
    return FButtons[size_t(AIndex)].get();
}

int32_t TButtons_PaintBoxController::HitTest(const QPointF& a_pos) const {
    for (size_t i = 0; i < FButtons.size(); ++i)
        if (Contiene(FButtons[i]->Rect, a_pos)) return int32_t(i);
    return -1;
}

// Paints in layers: background gradient, then for each button its fill, the hover fill and the
// text. It changes no state, so it can draw on another painter too, but it needs the rectangles of
// an earlier layout.
void TButtons_PaintBoxController::Disegna(QPainter& P) const {
    if (!FPaintBox) return;
    const QSizeF box(FPaintBox->size());
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient g(QPointF(0, box.height() / 2), QPointF(box.width(), box.height() / 2));
    g.setColorAt(0, TKitStyle::Colore(0x00000000));
    g.setColorAt(0.5, TKitStyle::Colore(0x11EEEEFF));
    g.setColorAt(1, TKitStyle::Colore(0x00000000));
    P.fillRect(QRectF(QPointF(0, 0), box), g);

    const bool toolbar = FButtonsStyle == TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar;
    const QFont font = FontPulsanti(FPaintBox);
    const int n = int(FButtons.size());
    for (int i = 0; i < n; ++i) {
        const auto& b = *FButtons[size_t(i)];
        const bool selezionato = i == FSelectedIndex;
        const bool sopra = i == FMouseOverIndex;
        unsigned angoli = TQBX_RoundedPath::All;
        if (toolbar) {
            if (i == 0)  // a single button too: rounded on the left only
                angoli = TQBX_RoundedPath::TopLeft | TQBX_RoundedPath::BottomLeft;
            else if (i == n - 1)
                angoli = TQBX_RoundedPath::TopRight | TQBX_RoundedPath::BottomRight;
            else
                angoli = 0;
        }
        uint32_t riempimento = 0, testo = 0;
        bool disegnaRiempimento = false;
        // Disabled is tested before selected, so a selected button that gets disabled turns grey.
        // Outside the toolbar style only the selected button has a fill; the others show just
        // their text.
        if (!b.IsEnabled) {
            riempimento = 0x44808080;
            testo = 0xFFA9A9A9;
            disegnaRiempimento = toolbar;
        } else if (selezionato) {
            riempimento = 0xFF0066FF;
            testo = 0xFFFFFFFF;
            disegnaRiempimento = true;
        } else {
            riempimento = 0x440066FF;
            testo = b.TextColor == 0 ? 0xFFFFFFFF : b.TextColor;
            disegnaRiempimento = toolbar;
        }
        const QPainterPath forma = TQBX_RoundedPath::Make(b.Rect, 8, angoli);
        if (disegnaRiempimento) P.fillPath(forma, TKitStyle::Colore(riempimento));
        // Opaque white covers the fill drawn just before, and the blue text replaces the button's
        // own colour, which might not be readable on white.
        if (sopra && !selezionato && b.IsEnabled) {
            P.fillPath(forma, TKitStyle::Colore(0xFFFFFFFF));
            testo = 0xFF0066FF;
        }
        if (!b.Text.isEmpty()) {
            P.setFont(font);
            P.setPen(TKitStyle::Colore(testo));
            P.drawText(b.Rect.adjusted(4, 1, -4, -1), Qt::AlignCenter | Qt::TextWordWrap, b.Text);
        }
    }
}

// True keeps the event from the widget. Paint answers true so that the widget's own paint handler
// does not run after the row is drawn; mouse events go on to the widget, and a key goes on unless
// Tasto used it.
bool TButtons_PaintBoxController::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj != FPaintBox || !FPaintBox) return false;
    switch (a_event->type()) {
        case QEvent::Paint: {
            TUIExceptionGuard::Esegui(kOrigine, [&] {
                if (!FPaintBox->isEnabled()) return;
                if (!FViewItemsPrepared) PrepareViewItems();
                QPainter p(FPaintBox);
                Disegna(p);
            });
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            if (e->button() == Qt::LeftButton) TUIExceptionGuard::Esegui(kOrigine, [&] { MouseDown(e->position()); });
            return false;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            TUIExceptionGuard::Esegui(kOrigine, [&] { MouseMove(e->position()); });
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            if (e->button() == Qt::LeftButton) {
                // The release only has to fall inside the box: Click presses the button where the
                // press landed, even if the pointer has since moved to another one. Releasing
                // outside cancels.
                const bool dentro = FPaintBox->rect().contains(e->position().toPoint());
                TUIExceptionGuard::Esegui(kOrigine, [&] {
                    if (dentro) Click();
                    FMouseDownIndex = -1;
                });
            }
            return false;
        }
        case QEvent::Leave:
            TUIExceptionGuard::Esegui(kOrigine, [&] { MouseLeave(); });
            return false;
        case QEvent::KeyPress: {
            bool usato = false;
            TUIExceptionGuard::Esegui(kOrigine, [&] { usato = Tasto(static_cast<QKeyEvent*>(a_event)); });
            return usato;
        }
        case QEvent::FocusOut:
            // The keyboard's highlight of a push button goes with the focus.
            if (FButtonsStyle == TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal) MouseLeave();
            return false;
        case QEvent::Resize:
            TUIExceptionGuard::Esegui(kOrigine, [&] {
                PrepareViewItems();
                Repaint();
            });
            return false;
        default:
            return false;
    }
}

void TButtons_PaintBoxController::MouseDown(const QPointF& a_pos) { FMouseDownIndex = HitTest(a_pos); }

// The hand cursor shows only where a click would change the selection. The hover index is kept for
// disabled and selected buttons too; Disegna decides whether to highlight them.
void TButtons_PaintBoxController::MouseMove(const QPointF& a_pos) {
    const int32_t i = HitTest(a_pos);
    const auto* b = TButtons_PaintBoxController_GetButtonByIndex(i);
    if (b && i != FSelectedIndex && b->IsEnabled)
        FPaintBox->setCursor(Qt::PointingHandCursor);
    else
        FPaintBox->unsetCursor();
    HintStep(i);
    if (i != FMouseOverIndex) {
        FMouseOverIndex = i;
        Repaint();
    }
}

void TButtons_PaintBoxController::MouseLeave() {
    if (FMouseOverIndex >= 0) {
        FMouseOverIndex = -1;
        Repaint();
    }
}

void TButtons_PaintBoxController::Click() { Premi(FMouseDownIndex); }

// The start itself is not tested and the search does not wrap. With three buttons and the middle
// one disabled, going right from 0 gives 2; a start of -1 or Count() scans the whole row from that
// end.
int32_t TButtons_PaintBoxController::Accanto(int32_t a_da, int a_verso) const {
    for (int32_t i = a_da + a_verso; i >= 0 && i < Count(); i += a_verso)
        if (FButtons[size_t(i)]->IsEnabled) return i;
    return -1;
}

bool TButtons_PaintBoxController::Tasto(const QKeyEvent* a_k) {
    if (!FPaintBox || !FPaintBox->isEnabled() || Count() == 0) return false;
    // Combinations with Ctrl, Alt or Meta are left to others; Shift and the numeric keypad are let
    // through.
    if (a_k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    const bool pulsanti = FButtonsStyle == TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal;
    int verso = 0;
    switch (a_k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: verso = -1; break;
        case Qt::Key_Right:
        case Qt::Key_Down: verso = 1; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Push buttons: the one the keyboard highlights is pressed; a selector's choice is made
            // by the arrows already.
            if (pulsanti && !a_k->isAutoRepeat()) Premi(FMouseOverIndex >= 0 ? FMouseOverIndex : Accanto(-1, 1));
            return true;
        default: return false;
    }
    const int32_t da = pulsanti ? FMouseOverIndex : FSelectedIndex;
    // Without a current button the search enters from the far end: among three enabled buttons,
    // Right starts at -1 and finds 0, Left starts at 3 and finds 2.
    const int32_t a = Accanto(da < 0 ? (verso > 0 ? -1 : Count()) : da, verso);
    if (a < 0) return true;  // at the row's end
    if (pulsanti) {
        FMouseOverIndex = a;
        Repaint();
    } else {
        Premi(a);
    }
    return true;
}

void TButtons_PaintBoxController::Premi(int32_t a_index) {
    const int32_t i = a_index;
    const auto* b = TButtons_PaintBoxController_GetButtonByIndex(i);
    if (!b || !b->IsEnabled) return;
    // The selection moves before the closure runs, so the closure already reads the new index and
    // may set another one.
    SetSelectedIndex(i);
    if (FOnSelectionChangedProc) {
        auto proc = FOnSelectionChangedProc;  // the closure may replace itself
        proc(i);
    }
    if (FButtonsStyle == TButtons_PaintBoxController_ButtonStyle::bpbcbs_Rounded_Normal) {
        TTimerOneShot::Start(
            100, this, [this] { SetSelectedIndex(-1); }, u"Buttons_PaintBoxController.Rilascia"_s);
    }
}

// Moves within one button change nothing, which lets the tip stay up. A new index, -1 for a gap
// included, removes the old tip at once, and the new one is set by the timer only if the pointer
// is still there.
void TButtons_PaintBoxController::HintStep(int32_t a_index) {
    if (FHintIndex_Valid && a_index == FHintIndex) return;
    FHintIndex_Valid = true;
    FHintIndex = a_index;
    FPaintBox->setToolTip(QString());
    const auto* b = TButtons_PaintBoxController_GetButtonByIndex(a_index);
    if (!b || b->Hint.isEmpty()) return;
    TTimerOneShot::Start(
        10, this,
        [this, a_index] {
            // The pointer may have moved on meanwhile.
            if (!FPaintBox || !FHintIndex_Valid || FHintIndex != a_index) return;
            // Looked up again, because the buttons may have been cleared while the timer was
            // pending.
            const auto* bb = TButtons_PaintBoxController_GetButtonByIndex(a_index);
            if (bb) FPaintBox->setToolTip(bb->Hint);
        },
        u"Buttons_PaintBoxController.Hint"_s);
}
