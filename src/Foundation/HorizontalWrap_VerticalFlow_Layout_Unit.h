#pragma once
// Where the items of a wrap list go: left to right in rows that wrap at the available width (or in
// one row that never wraps), with paddings, gaps between items and rows, and group breaks that
// start a new row with extra space.

#include <QPointF>
#include <cstdint>

enum class TItemsInScrollBox_FlowDirection { isb_fd_Left_to_Right_Wrap, isb_fd_Left_to_Right_NoWrap };

class THorizontalWrap_VerticalFlow_Layout {
public:
    THorizontalWrap_VerticalFlow_Layout() = default;

    void SetPadding(int32_t a_left, int32_t a_top, int32_t a_rigth, int32_t a_bottom);
    void SetDistances(int32_t a_h, int32_t a_v);
    void SetFlowDirection(TItemsInScrollBox_FlowDirection a_flowDirection) { FFlowDirection = a_flowDirection; }

    // Begins a new placement.
    void Start(float a_availableWidth);
    // The place of the next item. Raises Exception "Error Message" for an unknown flow direction.
    QPointF AddItem(float a_itemWidth, float a_itemHeight);
    // A new group: a new row, 16 units further down than a plain row break (also after an empty row).
    void NuovoGruppo();

    bool MostraSchermoLargo() const { return FMostraSchermoLargo; }
    void SetMostraSchermoLargo(bool a_value) { FMostraSchermoLargo = a_value; }
    int32_t PaddingLeft() const { return FPaddingLeft; }
    void SetPaddingLeft(int32_t a_value) { FPaddingLeft = a_value; }
    int32_t PaddingTop() const { return FPaddingTop; }
    void SetPaddingTop(int32_t a_value) { FPaddingTop = a_value; }
    int32_t PaddingRight() const { return FPaddingRight; }
    void SetPaddingRight(int32_t a_value) { FPaddingRight = a_value; }
    int32_t PaddingBottom() const { return FPaddingBottom; }
    void SetPaddingBottom(int32_t a_value) { FPaddingBottom = a_value; }
    int32_t DistanceH() const { return FDistanceH; }
    int32_t DistanceV() const { return FDistanceV; }
    TItemsInScrollBox_FlowDirection FlowDirection() const { return FFlowDirection; }
    float AvailableWidth() const { return FAvailableWidth; }
    int32_t Count() const { return FCount; }
    int32_t RowIndexBase1() const { return FRowIndexBase1; }
    float MaxItemHeightInThisRow() const { return FMaxItemHeightInThisRow; }
    int32_t CountInThisRow() const { return FCountInThisRow; }
    float NextX() const { return FNextX; }
    float NextY() const { return FNextY; }

private:
    void NuovaRiga(float a_spazioExtra);

    bool FMostraSchermoLargo = true;
    float FNextX = 0;
    float FNextY = 0;
    int32_t FPaddingLeft = 10;
    int32_t FPaddingTop = 8;
    int32_t FPaddingRight = 10;
    int32_t FPaddingBottom = 0;
    int32_t FDistanceH = 20;
    int32_t FDistanceV = 24;
    TItemsInScrollBox_FlowDirection FFlowDirection = TItemsInScrollBox_FlowDirection::isb_fd_Left_to_Right_Wrap;
    float FAvailableWidth = 0;
    int32_t FCount = 0;
    int32_t FRowIndexBase1 = 0;
    float FMaxItemHeightInThisRow = 0;
    int32_t FCountInThisRow = 0;
};
