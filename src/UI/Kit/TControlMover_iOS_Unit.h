#pragma once
// Keeps the focused control clear of an on-screen keyboard: when the system reports one, the
// scroll area around the focused control ends 10 px above it and scrolls the control into
// view; when it goes, the area fills its parent again. Desktops report no keyboard, so there the
// mover only stays attached; the geometry is the pure functions below. Main thread only.

#include <QMetaObject>
#include <QRectF>

class QScrollArea;
class QWidget;

class TControlMover_iOS {
public:
    TControlMover_iOS() = default;
    ~TControlMover_iOS() { PrimaDiChiamareFree(); }
    TControlMover_iOS(const TControlMover_iOS&) = delete;
    TControlMover_iOS& operator=(const TControlMover_iOS&) = delete;

    // Attaches to the window of a_obj; "[CM] ParentForm!" when it has none. Attaching again to
    // the same window changes nothing.
    void AssociaForm(QWidget* a_obj);
    void Deassocia();
    QWidget* Form() const { return FForm; }
    // Detaches and forgets the control and its scroll area.
    void PrimaDiChiamareFree();
    // The scroll area, if any, fills its parent again.
    void RipristinaAltezzaDopoChiusuraKeyboard();
    void SlideControl() {}

    // The keyboard shown at a_kbBounds (window coordinates) and hidden; called by the system's
    // reports, and by tests.
    void KeyboardShown(const QRectF& a_kbBounds);
    void KeyboardHidden();
    bool KeyboardVisible() const { return FVKVisible; }

    // The scroll area's height with its top at a_boxTop and the keyboard's at a_kbTop (both in
    // window coordinates): 10 px above the keyboard; a_currentHeight when that is negative.
    static int AltezzaSopraLaTastiera(double a_kbTop, double a_boxTop, int a_currentHeight);
    // The scroll offset that shows a control: a_offset and a_boxHeight of the area, the
    // control's top and bottom in window coordinates widened by 2 (a_ft, a_fb), its Y in the
    // content (a_y) and the content's height.
    static int NuovoOffset(int a_offset, int a_boxHeight, int a_ft, int a_fb, double a_y, int a_contentHeight);

private:
    QWidget* FForm = nullptr;
    QWidget* FFocused = nullptr;
    QScrollArea* FVSB = nullptr;
    int FVSB_Save_ViewportY = 0;
    bool FVKVisible = false;
    QRectF FKBBoundsRaw;
    QMetaObject::Connection FTastiera;
};
