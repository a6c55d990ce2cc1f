#pragma once
// Focus with the caret at the end, the clipboard, the list's selection look, and the height a
// flow of children needs. Main thread only; null arguments do nothing.

#include <QString>
#include <cstdint>

class QAbstractScrollArea;
class QLineEdit;
class QWidget;
class TQBX_ListView;

struct TFMX_Utilita {
    TFMX_Utilita() = delete;

    // The edit takes the focus (when it can), nothing selected, caret at the end.
    static void SetFocus(QLineEdit* a_edit);
    // The same at once (0) or after the delay (not run when the edit is gone by then).
    static void SetFocus(int a_delayMs, QLineEdit* a_edit);
    // A memo (a text area) takes the focus when it can, at once or after the delay.
    static void SetFocus(int a_delayMs, QAbstractScrollArea* a_memo);
};

// Puts the text on the system clipboard; false when there is none.
[[nodiscard]] bool StringToClipboard(const QString& a_testo);

// The selected row's background becomes the cached image of the pair of colours: as wide as the
// list (rounded) and as high as its ItemHeight, the background colour with a 4-unit bar of the bar
// colour along the left edge. The first list that asks for a pair fixes the image's size.
void ListView_SetSelectionImage(TQBX_ListView* a_lv, uint32_t a_coloreSfondo, uint32_t a_coloreBarra);
// The text colour of the selected row.
void StyledControl_SetSelectionTextColor(QWidget* a_control, uint32_t a_colore);
// The height that shows all children of a flowing container: the greatest round(top + height) of
// its children plus round(2 x its layout's spacing); 0 for null.
int Layout_GetContentHeight(QWidget* a_flowLayout);
