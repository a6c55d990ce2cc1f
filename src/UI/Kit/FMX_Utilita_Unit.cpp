/*
 * Small helpers for focus, clipboard, list selection and layout height. The delayed focus calls
 * end in the same functions as the immediate ones, so whether the control can take the focus is
 * decided when the delay is over. The selection helpers leave their values in dynamic properties
 * of the control. The selection images are shared by all lists through one cache keyed by the two
 * colours.
 */
#include "UI/Kit/FMX_Utilita_Unit.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <cmath>

#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QHash<QString, QImage>& SelectionCache() {
    static QHash<QString, QImage> cache;
    return cache;
}

// A fixed number of digits for each colour keeps the joined cache key unambiguous.
QString ColoreTesto(uint32_t a_argb) { return Format(u"#%.8x"_s, {a_argb}); }

// A control whose window is not shown yet counts as not visible, so its focus request is dropped,
// not kept for later.
bool PuoPrendereIlFocus(const QWidget* a_w) {
    return a_w->focusPolicy() != Qt::NoFocus && a_w->isEnabled() && a_w->isVisible();
}

void FocusMemo(QAbstractScrollArea* a_memo) {
    if (PuoPrendereIlFocus(a_memo)) a_memo->setFocus();
}
}  // namespace

void TFMX_Utilita::SetFocus(QLineEdit* a_edit) {
    if (!a_edit) return;
    a_edit->deselect();
    if (PuoPrendereIlFocus(a_edit)) a_edit->setFocus();
    // Deselected once more, in case taking the focus selected something. The caret is moved even
    // when the edit could not take the focus.
    a_edit->deselect();
    a_edit->setCursorPosition(int(a_edit->text().size()));
}

void TFMX_Utilita::SetFocus(int a_delayMs, QLineEdit* a_edit) {
    if (!a_edit) return;
    if (a_delayMs <= 0) {
        SetFocus(a_edit);
        return;
    }
    // The guarded pointer turns null when the edit is destroyed, and SetFocus returns at once for
    // null.
    QPointer<QLineEdit> edit(a_edit);
    TTimerOneShot::Start(uint32_t(a_delayMs), a_edit, [edit] { SetFocus(edit.data()); });
}

void TFMX_Utilita::SetFocus(int a_delayMs, QAbstractScrollArea* a_memo) {
    if (!a_memo) return;
    if (a_delayMs <= 0) {
        FocusMemo(a_memo);
        return;
    }
    QPointer<QAbstractScrollArea> memo(a_memo);
    TTimerOneShot::Start(uint32_t(a_delayMs), a_memo, [memo] { FocusMemo(memo.data()); });
}

bool StringToClipboard(const QString& a_testo) {
    if (!QGuiApplication::instance()) return false;
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return false;
    cb->setText(a_testo);
    return true;
}

void ListView_SetSelectionImage(TQBX_ListView* a_lv, uint32_t a_coloreSfondo, uint32_t a_coloreBarra) {
    if (!a_lv) return;
    const QString key = ColoreTesto(a_coloreSfondo) + ColoreTesto(a_coloreBarra);
    QHash<QString, QImage>& cache = SelectionCache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        // At least 1 by 1, because a QImage with a zero side is null and cannot be painted on.
        const int w = std::max(1, int(std::lround(a_lv->width())));
        const int h = std::max(1, a_lv->ItemHeight());
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(TKitStyle::Colore(a_coloreSfondo));
        QPainter p(&img);
        p.fillRect(QRect(0, 0, 4, h), TKitStyle::Colore(a_coloreBarra));
        // Painting ends before the image is copied into the cache.
        p.end();
        it = cache.insert(key, img);
    }
    a_lv->setProperty(TListView_StyleProps::Selection, it.value());
    // A scroll area draws its content on the viewport, so that is the widget to repaint.
    a_lv->viewport()->update();
}

void StyledControl_SetSelectionTextColor(QWidget* a_control, uint32_t a_colore) {
    if (!a_control) return;
    const QColor c = TKitStyle::Colore(a_colore);
    // The colour is stored twice: as the property under the list style's name, and as the
    // palette's highlighted text.
    a_control->setProperty(TListView_StyleProps::SelectionText, c);
    QPalette pal = a_control->palette();
    pal.setColor(QPalette::HighlightedText, c);
    a_control->setPalette(pal);
    a_control->update();
}

int Layout_GetContentHeight(QWidget* a_flowLayout) {
    if (!a_flowLayout) return 0;
    int h = 0;
    for (QObject* o : a_flowLayout->children()) {
        const auto* w = qobject_cast<QWidget*>(o);
        // The children include the layout and other non-widgets. Windows owned by the container
        // are skipped too, as their position is not relative to it. Hidden children still count.
        if (!w || w->isWindow()) continue;
        h = std::max(h, int(std::lround(qreal(w->y()) + w->height())));
    }
    // A negative spacing counts as 0. With children ending at 30 and 74 and a spacing of 5, the
    // result is 74 + 10 = 84.
    const int gap = a_flowLayout->layout() ? std::max(0, a_flowLayout->layout()->spacing()) : 0;
    return h + int(std::lround(2.0 * gap));
}
