#pragma once
// A row of text buttons drawn on one plain widget (a paint box): the controller lays them out,
// draws them, hit-tests and hovers them itself, and reports the clicked index through a closure.
// Used as a segmented selector, a row of chips or a pair of push buttons. Main thread only.
//
// A click (press and release inside the box) on an enabled button selects it, repaints and
// calls OnSelectionChangedProc with its index; a click on a disabled button or in a gap does
// nothing. Push buttons (bpbcbs_Rounded_Normal) show the selection for 100 ms. A button's hint
// becomes the box's tool tip 10 ms after the pointer reaches it. Nothing pending outlives the
// controller. The box is one stop of the keyboard: the arrows choose a selector's next button
// as a click does (a push button's row: they highlight it, and Enter or Space press it).

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <QWidget>

class QKeyEvent;
class QPainter;
class QWidget;

// Ordinals kept.
enum class TButtons_PaintBoxController_ButtonStyle : uint8_t {
    bpbcbs_Rounded = 0,         // separate rounded buttons 8 apart; only the selected one filled
    bpbcbs_Rounded_Normal = 1,  // the same as push buttons: the selection clears 100 ms after a click
    bpbcbs_Toolbar = 2          // touching segments, all filled, rounded at the row's two ends
};

class TButtonPB_Description {
public:
    QString Text;
    int32_t Tag = 0;
    QString Hint;
    uint32_t TextColor = 0;  // ARGB; 0 = white
    bool IsEnabled = true;
    float CalculatedTextWidth = 0;
    float CalculatedButtonWidth = 0;
    QRectF Rect;  // in the paint box, set by the layout
};

class TButtons_PaintBoxController : public QObject {
    Q_OBJECT
public:
    using TOnSelectionChangedProc = std::function<void(int32_t a_index)>;
    using TMisuraTesto = std::function<qreal(const QString& a_text)>;

    TButtons_PaintBoxController(QWidget* APaintBox, TButtons_PaintBoxController_ButtonStyle AButtonsStyle);
    ~TButtons_PaintBoxController() override;

    // Appends an enabled button and answers its index; no layout, no repaint.
    int32_t Add(const QString& AText, int32_t ATag, uint32_t ATextColor);
    void ClearButtons();
    // Lays the buttons out in the box (again on every resize).
    void PrepareViewItems();
    void ChangeText(int32_t ATag, const QString& AText);
    QString GetText(int32_t AIndex) const;
    void SetButtonEnabled(int32_t ATag, bool AIsEnabled);
    void SetButtonHint(int32_t ATag, const QString& AText);
    void Repaint();
    [[nodiscard]] bool Index_to_Tag(int32_t AIndex, int32_t& ATag) const;
    [[nodiscard]] bool Tag_to_Index(int32_t ATag, int32_t& AIndex) const;

    int32_t SelectedIndex() const { return FSelectedIndex; }
    // Sets and repaints; the closure is not called.
    void SetSelectedIndex(int32_t AIndex);
    // -1 without selection.
    int32_t SelectedTag() const;
    // Selects the first button with the tag, or none when no button has it.
    void SetSelectedTag(int32_t ATag);

    void SetOnSelectionChangedProc(TOnSelectionChangedProc a_proc) { FOnSelectionChangedProc = std::move(a_proc); }
    uint32_t BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(uint32_t a_argb) { FBackgroundColor = a_argb; }

    int32_t Count() const { return int32_t(FButtons.size()); }
    // The button at the index, or null.
    const TButtonPB_Description* TButtons_PaintBoxController_GetButtonByIndex(int32_t AIndex) const;
    // The index of the first button whose Rect contains the point (half-open), else -1.
    int32_t HitTest(const QPointF& a_pos) const;
    int32_t MouseOverIndex() const { return FMouseOverIndex; }
    bool ViewItemsPrepared() const { return FViewItemsPrepared; }
    QWidget* PaintBox() const { return FPaintBox; }
    TButtons_PaintBoxController_ButtonStyle ButtonsStyle() const { return FButtonsStyle; }

    // The layout of the buttons in a box of the given size, measuring texts with a_misura; false
    // (nothing changed) without buttons.
    static bool CalcolaLayout(std::vector<TButtonPB_Description*>& a_buttons,
                              TButtons_PaintBoxController_ButtonStyle a_style, const QSizeF& a_box,
                              const TMisuraTesto& a_misura);
    // Draws the row as the paint box shows it.
    void Disegna(QPainter& a_painter) const;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void MouseDown(const QPointF& a_pos);
    void MouseMove(const QPointF& a_pos);
    void MouseLeave();
    void Click();
    // The button at the index clicked (nothing for a disabled one or none).
    void Premi(int32_t a_index);
    // The keyboard: the arrows select the next button of a selector or highlight the next push
    // button, Enter or Space press the highlighted push button; true when the key was used.
    bool Tasto(const QKeyEvent* a_k);
    // The next enabled button from a_da in that direction (-1 none).
    int32_t Accanto(int32_t a_da, int a_verso) const;
    void HintStep(int32_t a_index);
    TButtonPB_Description* PerTag(int32_t ATag) const;

    QPointer<QWidget> FPaintBox;
    TOnSelectionChangedProc FOnSelectionChangedProc;
    TButtons_PaintBoxController_ButtonStyle FButtonsStyle;
    uint32_t FBackgroundColor = 0x11FFFFFF;  // kept for owners; the drawing has its own background
    bool FViewItemsPrepared = false;
    std::vector<std::unique_ptr<TButtonPB_Description>> FButtons;
    int32_t FSelectedIndex = -1;
    int32_t FMouseDownIndex = -1;
    int32_t FMouseOverIndex = -1;
    bool FHintIndex_Valid = false;
    int32_t FHintIndex = -1;
};
