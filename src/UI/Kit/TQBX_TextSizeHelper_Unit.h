#pragma once
// Measuring texts as they are laid out, snapped up to whole device pixels; sizing labels to
// their text; stacking a column of labels.
//
// Labels of the screens are QLabel. A label that sizes itself (the original's AutoSize) carries
// the dynamic property "AutoSize" = true; outer margins of a stacked label are the dynamic
// property "qbx_margins" (QMargins), 0 when not set.

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAbstractButton;
class QFont;
class QLabel;
class QWidget;
class QWindow;

struct TQBX_FlowControlLayoutParameters {
    float PaddingTop = 0;
    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingBottom = 0;
    int32_t DistanzaTraGliElementi = 0;  // vertical gap between two stacked elements
};

struct TQBX_TextSizeHelper {
    TQBX_TextSizeHelper() = delete;

    // The scale of the window (device pixels per unit); without one, the screen's.
    static float GetSceneScale(const QWindow* a_scene);
    static float GetSceneScale(const QWidget* a_textObject);
    // The scale of the active window (1 when none is active), the argument is not used.
    static float GetSceneScale_Form(const QWidget* a_form);

    // With a scale above 0: ceil(v * s) / s; otherwise ceil(v).
    static qreal ArrotondaAPixelDispositivo(qreal a_value, qreal a_scale);

    // The size the text takes (an empty text has width 0 and the height of one line). With word
    // wrap and a maximum width above 1 the text wraps at that width. False with 0 by 0 on failure.
    [[nodiscard]] static bool CalcTextSize(float a_sceneScale, const QMarginsF* a_padding, const QString& a_displayText,
                                           const QFont& a_font, bool a_wordWrap, float a_maxWidth, QSizeF& a_size);

    // Sets the label's height to its text's at its width; answers it. Raises "Argument null:
    // "textControl"!" for null and "[AutosizeHeight] ERR! textControl.AutoSize == True!" for a
    // label that sizes itself.
    static int32_t AutosizeHeight(QLabel* a_textControl);
    // The same for a button's text (no self-sizing check).
    static int32_t AutosizeHeight(QAbstractButton* a_textControl);

    // Stacks the labels in a column inside the parent (sets the parent's height) and answers
    // the column's height.
    static int32_t AutoSizeHeight(const TQBX_FlowControlLayoutParameters& a_parametri, QWidget* a_parent,
                                  const QList<QLabel*>& a_labelArray);
    // The same at an offset, with a width given and no parent.
    static int32_t AutoSizeHeight(int32_t a_ofsX, int32_t a_ofsY, int32_t a_maxWidth,
                                  const TQBX_FlowControlLayoutParameters& a_parametri,
                                  const QList<QLabel*>& a_labelArray);

    // The width of the text in the label's font; raises "ERR! CalcWidth() failed. Text: "%s"."
    // when it cannot be measured.
    static int32_t CalcWidth(QLabel* a_textControl, const QString& a_text);
    // The largest CalcWidth of the texts; 0 for none.
    static int32_t CalcMaxWidth(QLabel* a_textControl, const QStringList& a_textArray);

    // The text broken into lines at its blanks so that each line fits a_maxWidth in the font's
    // metrics (the line breaks it holds kept); a word wider than that stays whole on a line of
    // its own, never split.
    static QStringList ACapo(const QFont& a_font, const QString& a_text, qreal a_maxWidth);
};
