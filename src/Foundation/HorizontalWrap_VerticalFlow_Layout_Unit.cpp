/*
 * Keeps a cursor (FNextX, FNextY) that each AddItem returns as the item's top left corner and then
 * moves right. Start puts the cursor at the left and top paddings, so paddings and distances are
 * set before it, and it runs before the first AddItem. Row breaks, by wrapping or by group, all go
 * through NuovaRiga.
 */
#include "Foundation/HorizontalWrap_VerticalFlow_Layout_Unit.h"

#include "Foundation/Exception_Unit.h"

void THorizontalWrap_VerticalFlow_Layout::SetPadding(int32_t a_left, int32_t a_top, int32_t a_rigth,
                                                     int32_t a_bottom) {
    FPaddingLeft = a_left;
    FPaddingTop = a_top;
    FPaddingRight = a_rigth;
    FPaddingBottom = a_bottom;
}

void THorizontalWrap_VerticalFlow_Layout::SetDistances(int32_t a_h, int32_t a_v) {
    FDistanceH = a_h;
    FDistanceV = a_v;
}

void THorizontalWrap_VerticalFlow_Layout::Start(float a_availableWidth) {
    FAvailableWidth = a_availableWidth;
    FCount = 0;
    FRowIndexBase1 = 0;
    FCountInThisRow = 0;
    FMaxItemHeightInThisRow = 0;
    FNextX = float(FPaddingLeft);
    FNextY = float(FPaddingTop);
}

// The row height must be added before it is reset. With top padding 8, a tallest item of 50 and a
// vertical distance of 24, the next row starts at 82, or at 98 after a group break.
void THorizontalWrap_VerticalFlow_Layout::NuovaRiga(float a_spazioExtra) {
    FNextX = float(FPaddingLeft);
    FNextY = FNextY + FMaxItemHeightInThisRow + float(FDistanceV) + a_spazioExtra;
    ++FRowIndexBase1;
    FCountInThisRow = 0;
    FMaxItemHeightInThisRow = 0;
}

// With paddings 10, gap 20 and width 320, items 100 wide land at x 10 and 130; the third would
// need 250 + 100 + 10 = 360, so it wraps. An exact fit stays in the row, and the gap after an item
// is not counted.
QPointF THorizontalWrap_VerticalFlow_Layout::AddItem(float a_itemWidth, float a_itemHeight) {
    switch (FFlowDirection) {
        case TItemsInScrollBox_FlowDirection::isb_fd_Left_to_Right_Wrap: {
            // The first item of a fill that is too wide wraps as well: it lands one gap lower.
            if (FNextX + a_itemWidth + float(FPaddingRight) > FAvailableWidth) NuovaRiga(0);
            const QPointF at(FNextX, FNextY);
            FNextX += a_itemWidth + float(FDistanceH);
            if (a_itemHeight > FMaxItemHeightInThisRow) FMaxItemHeightInThisRow = a_itemHeight;
            ++FCount;
            ++FCountInThisRow;
            return at;
        }
        case TItemsInScrollBox_FlowDirection::isb_fd_Left_to_Right_NoWrap: {
            const QPointF at(FNextX, FNextY);
            FNextX += a_itemWidth + float(FDistanceH);
            ++FCount;
            ++FCountInThisRow;
            return at;
        }
    }
    throw Exception(ErrorMessageText());
}

void THorizontalWrap_VerticalFlow_Layout::NuovoGruppo() { NuovaRiga(16); }
