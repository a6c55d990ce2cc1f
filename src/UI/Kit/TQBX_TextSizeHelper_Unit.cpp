/*
 * Measures text with QTextLayout and sizes or stacks widgets from the result. The height and width
 * helpers go through CalcTextSize, which works in fractional units snapped up to device pixels,
 * and then round to the whole units widgets use. Both stacking overloads share one routine that
 * walks down the column and places the labels as it goes. ACapo stands apart: it breaks lines by
 * font metrics alone, so its widths lack the extra room CalcTextSize adds.
 */
#include "UI/Kit/TQBX_TextSizeHelper_Unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextLayout>
#include <QWindow>
#include <cmath>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A property that is missing or holds another type counts as no margins.
QMargins MarginiDi(const QWidget* a_w) {
    const QVariant v = a_w->property("qbx_margins");
    return v.canConvert<QMargins>() ? v.value<QMargins>() : QMargins();
}

QMarginsF PaddingDi(const QWidget* a_w) { return QMarginsF(a_w->contentsMargins()); }

int32_t Arrotonda(qreal a_v) { return int32_t(std::lround(a_v)); }

int32_t AltezzaDi(QWidget* a_w, const QString& a_text, bool a_wordWrap) {
    if (!a_w) throw Exception(u"Argument null: \"textControl\"!"_s);
    const QMarginsF padding = PaddingDi(a_w);
    QSizeF size;
    if (!TQBX_TextSizeHelper::CalcTextSize(TQBX_TextSizeHelper::GetSceneScale(a_w), &padding, a_text, a_w->font(),
                                           a_wordWrap, float(a_w->width()), size))
        return Arrotonda(a_w->height());
    const int32_t h = Arrotonda(size.height());
    a_w->resize(a_w->width(), h);
    return h;
}

// Places the labels from top to bottom and answers the column's height without the offsets. With
// PaddingTop 10, a gap of 5, PaddingBottom 8 and two labels 20 high without margins, the tops are
// 10 and 35, y ends at 60, the last gap is taken off (55) and the answer is 63. Positions are
// rounded only when given to the label, so y carries no rounding error from one label to the next.
int32_t Impila(qreal a_ofsX, qreal a_ofsY, qreal a_larghezza, const TQBX_FlowControlLayoutParameters& a_p,
               const QList<QLabel*>& a_labels, const QWidget* a_scalaDi) {
    qreal y = a_p.PaddingTop;
    bool posato = false;
    for (QLabel* label : a_labels) {
        // A null entry takes no room and adds no gap.
        if (!label) continue;
        const QMargins m = MarginiDi(label);
        const qreal x = a_p.PaddingLeft + m.left();
        const qreal top = y + m.top();
        const qreal w = a_larghezza - (a_p.PaddingLeft + m.left() + a_p.PaddingRight + m.right());
        QSizeF size;
        const float scale = TQBX_TextSizeHelper::GetSceneScale(a_scalaDi ? a_scalaDi : label);
        if (!TQBX_TextSizeHelper::CalcTextSize(scale, nullptr, label->text(), label->font(), label->wordWrap(),
                                               float(w), size))
            size = QSizeF();
        const qreal h = size.height();
        label->setGeometry(int(std::lround(x + a_ofsX)), int(std::lround(top + a_ofsY)),
                           std::max(0, int(std::lround(w))), std::max(0, int(std::lround(h))));
        y = top + h + m.bottom() + a_p.DistanzaTraGliElementi;
        posato = true;
    }
    // The loop adds a gap after each label, so one is too many at the end; with no label placed
    // there is none to take off.
    if (posato) y -= a_p.DistanzaTraGliElementi;
    return Arrotonda(y + a_p.PaddingBottom);
}

}  // namespace

float TQBX_TextSizeHelper::GetSceneScale(const QWindow* a_scene) {
    if (!a_scene) return GetScreenScale();
    return float(a_scene->devicePixelRatio());
}

float TQBX_TextSizeHelper::GetSceneScale(const QWidget* a_textObject) {
    if (!a_textObject) return GetScreenScale();
    return float(a_textObject->devicePixelRatioF());
}

float TQBX_TextSizeHelper::GetSceneScale_Form(const QWidget*) {
    // activeWindow belongs to QApplication, so with another kind of application object, or none,
    // the screen's scale is used.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return GetScreenScale();
    const QWidget* active = QApplication::activeWindow();
    return active ? float(active->devicePixelRatioF()) : 1.0f;
}

// Rounds up to the next device pixel: 104.5 at scale 1.5 is 156.75 pixels, raised to 157, which is
// about 104.67 units.
qreal TQBX_TextSizeHelper::ArrotondaAPixelDispositivo(qreal a_value, qreal a_scale) {
    if (a_scale > 0) return std::ceil(a_value * a_scale) / a_scale;
    return std::ceil(a_value);
}

// Lays the text out line by line, adding up the line heights and keeping the widest line.
// a_maxWidth includes the horizontal padding, which is taken off before wrapping and added back to
// the answer at the end.
bool TQBX_TextSizeHelper::CalcTextSize(float a_sceneScale, const QMarginsF* a_padding, const QString& a_displayText,
                                       const QFont& a_font, bool a_wordWrap, float a_maxWidth, QSizeF& a_size) {
    a_size = QSizeF(0, 0);
    try {
        qreal maxWidth = a_maxWidth;
        if (a_padding) maxWidth -= a_padding->left() + a_padding->right();
        // An empty text has no glyphs to measure, so a sample text supplies the line height; its
        // width is discarded below.
        const QString text = a_displayText.isEmpty() ? u"P|y"_s : a_displayText;
        QTextLayout layout(text, a_font);
        QTextOption option(Qt::AlignLeading | Qt::AlignTop);
        const bool wrap = a_wordWrap && maxWidth > 1;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        qreal width = 0;
        qreal left = 0;
        bool primo = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Without wrapping the line still needs a width; this one is large enough to leave the
            // text unrestricted.
            line.setLineWidth(wrap ? maxWidth : 1.0e6);
            line.setPosition(QPointF(0, height));
            height += line.height();
            width = std::max(width, line.naturalTextWidth());
            if (primo) left = line.naturalTextRect().left();
            primo = false;
        }
        layout.endLayout();
        // QFontInfo gives the pixel size of the font really used, whereas QFont::pixelSize is -1
        // for a font set in points.
        const qreal fontSize = QFontInfo(a_font).pixelSize();
        // The width gets twice the first line's left offset plus a third of the font's pixel size:
        // 100 wide, offset 0 and a 12 pixel font give 104. A wrapped text can therefore answer a
        // width above a_maxWidth.
        qreal w = a_displayText.isEmpty() ? 0 : width + 2 * left + fontSize / 3.0;
        if (!a_displayText.isEmpty()) w = ArrotondaAPixelDispositivo(w, a_sceneScale);
        qreal h = ArrotondaAPixelDispositivo(height, a_sceneScale);
        if (a_padding) {
            // Padding is added after the snapping, so a fractional padding gives a total that need
            // not fall on a device pixel.
            w += a_padding->left() + a_padding->right();
            h += a_padding->top() + a_padding->bottom();
        }
        a_size = QSizeF(w, h);
        return true;
    } catch (const std::exception&) {
        a_size = QSizeF(0, 0);
        return false;
    }
}

int32_t TQBX_TextSizeHelper::AutosizeHeight(QLabel* a_textControl) {
    if (!a_textControl) throw Exception(u"Argument null: \"textControl\"!"_s);
    if (a_textControl->property("AutoSize").toBool())
        throw Exception(u"[AutosizeHeight] ERR! textControl.AutoSize == True!"_s);
    return AltezzaDi(a_textControl, a_textControl->text(), a_textControl->wordWrap());
}

int32_t TQBX_TextSizeHelper::AutosizeHeight(QAbstractButton* a_textControl) {
    if (!a_textControl) throw Exception(u"Argument null: \"textControl\"!"_s);
    // A button's text is measured without wrapping, so the button's width does not affect the
    // height.
    return AltezzaDi(a_textControl, a_textControl->text(), false);
}

int32_t TQBX_TextSizeHelper::AutoSizeHeight(const TQBX_FlowControlLayoutParameters& a_parametri, QWidget* a_parent,
                                            const QList<QLabel*>& a_labelArray) {
    if (!a_parent) return Impila(0, 0, 0, a_parametri, a_labelArray, nullptr);
    // Painting is held back while the labels move, and the earlier setting is put back afterwards,
    // so a caller that had already switched updates off keeps them off.
    const bool updates = a_parent->updatesEnabled();
    a_parent->setUpdatesEnabled(false);
    const int32_t h = Impila(0, 0, a_parent->width(), a_parametri, a_labelArray, a_parent);
    a_parent->resize(a_parent->width(), h);
    a_parent->setUpdatesEnabled(updates);
    return h;
}

int32_t TQBX_TextSizeHelper::AutoSizeHeight(int32_t a_ofsX, int32_t a_ofsY, int32_t a_maxWidth,
                                            const TQBX_FlowControlLayoutParameters& a_parametri,
                                            const QList<QLabel*>& a_labelArray) {
    return Impila(a_ofsX, a_ofsY, a_maxWidth, a_parametri, a_labelArray, nullptr);
}

int32_t TQBX_TextSizeHelper::CalcWidth(QLabel* a_textControl, const QString& a_text) {
    if (!a_textControl) throw Exception(u"Argument null: \"textControl\"!"_s);
    QSizeF size;
    // The wide limit keeps the text of a word-wrapping label on one line unless it is wider than
    // 65000 units, so the label's present width plays no part.
    if (!CalcTextSize(GetSceneScale(a_textControl), nullptr, a_text, a_textControl->font(), a_textControl->wordWrap(),
                      65000, size))
        throw Exception(Format(u"ERR! CalcWidth() failed. Text: \"%s\"."_s, {a_text}));
    return Arrotonda(size.width());
}

// A null label raises the exception only when there is at least one text to measure.
int32_t TQBX_TextSizeHelper::CalcMaxWidth(QLabel* a_textControl, const QStringList& a_textArray) {
    int32_t max = 0;
    for (const QString& text : a_textArray) max = std::max(max, CalcWidth(a_textControl, text));
    return max;
}

// Fills each line greedily. If each character were 1 wide and the maximum 5, "aa bb cccc" would
// give "aa bb" and "cccc": "aa bb" just fits, and adding "cccc" would make 10. An empty text gives
// one empty line.
QStringList TQBX_TextSizeHelper::ACapo(const QFont& a_font, const QString& a_text, qreal a_maxWidth) {
    const QFontMetricsF fm(a_font);
    QStringList righe;
    for (const QString& paragrafo : a_text.split(u'\n')) {
        if (fm.horizontalAdvance(paragrafo) <= a_maxWidth) {
            // A paragraph that fits is kept as it is, with its runs of blanks; one that has to be
            // broken loses them, since its words are joined again with single blanks.
            righe << paragrafo;
            continue;
        }
        QString riga;
        for (const QString& parola : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
            const QString prova = riga.isEmpty() ? parola : riga + u' ' + parola;
            // The first word of a line is taken without regard to its width, which is what keeps
            // an overlong word whole.
            if (riga.isEmpty() || fm.horizontalAdvance(prova) <= a_maxWidth) {
                riga = prova;
            } else {
                righe << riga;
                riga = parola;
            }
        }
        // The last line is still pending when the words run out. A paragraph of blanks alone that
        // is too wide ends here as an empty line.
        righe << riga;
    }
    return righe;
}
