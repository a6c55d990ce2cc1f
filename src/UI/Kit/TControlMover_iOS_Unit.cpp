/*
 * Follows the input method of the application on behalf of one window. AssociaForm connects to its
 * visibility signal, and each report ends in KeyboardShown or KeyboardHidden. Showing finds the
 * scroll area around the focused control, lowers its maximum height and moves its scroll bar, with
 * the two static functions doing the arithmetic; hiding lifts the height limit again. FVKVisible
 * links the two halves.
 */
#include "UI/Kit/TControlMover_iOS_Unit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

void TControlMover_iOS::AssociaForm(QWidget* a_obj) {
    QWidget* form = a_obj ? a_obj->window() : nullptr;
    if (!form) throw Exception(Format(u"[%s] ParentForm!"_s, {u"CM"_s}));
    if (form == FForm) return;
    Deassocia();
    FForm = form;
    if (QInputMethod* im = QGuiApplication::inputMethod())
        FTastiera = QObject::connect(im, &QInputMethod::visibleChanged, form, [this, im] {
            if (im->isVisible()) KeyboardShown(im->keyboardRectangle());
            else KeyboardHidden();
        });
}

// The connected lambda holds this, so the connection must be cut before the mover goes; the
// destructor gets here through PrimaDiChiamareFree.
void TControlMover_iOS::Deassocia() {
    if (FTastiera) QObject::disconnect(FTastiera);
    FTastiera = {};
    FForm = nullptr;
}

void TControlMover_iOS::PrimaDiChiamareFree() {
    Deassocia();
    FFocused = nullptr;
    FVSB = nullptr;
    FVKVisible = false;
}

void TControlMover_iOS::RipristinaAltezzaDopoChiusuraKeyboard() {
    if (!FVSB) return;
    FVSB->setMaximumHeight(QWIDGETSIZE_MAX);
    FVSB->updateGeometry();
    FVSB->update();
}

int TControlMover_iOS::AltezzaSopraLaTastiera(double a_kbTop, double a_boxTop, int a_currentHeight) {
    // With the keyboard's top at 500 and the area's at 100, the height is 500 - 100 - 10 = 390.
    const double h = a_kbTop - a_boxTop - 10;
    return h < 0 ? a_currentHeight : int(h);
}

int TControlMover_iOS::NuovoOffset(int a_offset, int a_boxHeight, int a_ft, int a_fb, double a_y, int a_contentHeight) {
    const int vt = a_offset, vb = a_offset + a_boxHeight, fh = a_fb - a_ft;
    if (a_ft >= vt && a_fb <= vb) return a_offset;
    if (a_ft < vt && a_ft + fh > vt) return std::max(0, a_ft);
    int y = int(std::lround(a_y));
    // Centres the control in the box. For offset 0, box 390, ft 698, fb 742 and a_y 600, fh is 44
    // and y becomes 600 - 173 = 427.
    if (a_boxHeight > fh) y -= (a_boxHeight - fh) / 2;
    // Stops at the end of the content; content shorter than the box makes y negative, which the
    // last line turns into 0.
    if (y + a_boxHeight > a_contentHeight) y = a_contentHeight - a_boxHeight;
    return std::max(0, y);
}

void TControlMover_iOS::KeyboardShown(const QRectF& a_kbBounds) {
    // Repeated reports are ignored while one is in force. FVKVisible is set only once a scroll
    // area is found, so a report without a focused control leaves the next one free to try.
    if (FVKVisible || !FForm) return;
    FFocused = nullptr;
    FVSB = nullptr;
    QWidget* focused = FForm->focusWidget();
    if (!focused) return;
    QScrollArea* area = nullptr;
    for (QWidget* w = focused->parentWidget(); w && !area; w = w->parentWidget()) area = qobject_cast<QScrollArea*>(w);
    if (!area || !area->widget()) return;
    FFocused = focused;
    FVSB = area;
    FVSB_Save_ViewportY = area->verticalScrollBar()->value();
    FVKVisible = true;
    FKBBoundsRaw = a_kbBounds;
    const double top = area->mapTo(FForm, QPoint(0, 0)).y();
    area->setMaximumHeight(AltezzaSopraLaTastiera(a_kbBounds.top(), top, area->height()));
    area->resize(area->width(), std::min(area->height(), area->maximumHeight()));
    // The control in window coordinates, 2 px more above and below.
    const QPoint inFormTop = focused->mapTo(FForm, QPoint(0, 0));
    const int ft = inFormTop.y() - 2, fb = inFormTop.y() + focused->height() + 2;
    const double y = focused->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(NuovoOffset(area->verticalScrollBar()->value(), area->viewport()->height(), ft, fb, y,
                                                    area->widget()->height()));
    area->horizontalScrollBar()->setValue(0);
}

void TControlMover_iOS::KeyboardHidden() {
    if (FVSB) RipristinaAltezzaDopoChiusuraKeyboard();
    FVKVisible = false;
}
