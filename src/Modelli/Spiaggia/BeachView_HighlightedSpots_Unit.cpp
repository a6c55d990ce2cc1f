/*
 * Keeps the current highlight in a single controller and announces each change. A request first
 * updates the fields, then sends the drawing message, then the change message, and finally calls
 * the banner sink if one is set. Receivers that call GetData while handling a message therefore
 * read the new state. Clearing follows the same order but shows no banner.
 */
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"

using TMode = THighlightedSpots_Mode;

namespace BeachView_HighlightedSpots_Unit_detail {

// The map's highlight requests come from the right box.
void InviaDisegno(TStatoSpiaggia_UI_Element a_element, int32_t a_kind = 0, int32_t a_row = 0, int32_t a_colorId = 0) {
    TStatoSpiaggia_UI_Message m;
    m.FFromSection = TStatoSpiaggia_UI_Section::ssuis_RightBar;
    m.FFromElement = a_element;
    m.FSpotEntityKind = a_kind;
    m.FRowIndexBase1 = a_row;
    m.FColorId = a_colorId;
    TMessageManager::DefaultManager().SendMessage(nullptr, m);
}

}  // namespace BeachView_HighlightedSpots_Unit_detail

namespace detail_bvhs = BeachView_HighlightedSpots_Unit_detail;
using TMsgId = TBeachView_HighlightedSpots_MessageId;

void TBeachView_HighlightedSpots_Message::Send(TBeachView_HighlightedSpots_MessageId AId, THighlightedSpots_Mode AMode) {
    TMessageManager::DefaultManager().SendMessage(nullptr, TBeachView_HighlightedSpots_Message(AId, AMode));
}

// A function-local static: built on the first call and shared by all callers, while the private
// constructor prevents a second instance.
TBeachView_Controller_HighlightedSpots& TBeachView_Controller_HighlightedSpots::GetInstance() {
    static TBeachView_Controller_HighlightedSpots instance;
    return instance;
}

// Only resets fields and sends nothing, so the callers can use it both to switch off and to start
// a new highlight. The colour id left behind cannot match by accident, because the toggle test
// also requires the colour mode.
void TBeachView_Controller_HighlightedSpots::HighlightedSpots_ClearParams() {
    FIsHighlighted = false;
    FMode = TMode::hssm_None;
    FSpotEntityKind = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    FPriceListRow_Base1 = 0;  // the colour id keeps its last value
}

void TBeachView_Controller_HighlightedSpots::HighlightSpots_Clear() {
    HighlightedSpots_ClearParams();
    detail_bvhs::InviaDisegno(TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel);
    TBeachView_HighlightedSpots_Message::Send(TMsgId::bvhpmid_Deselect, TMode::hssm_None);
}

void TBeachView_Controller_HighlightedSpots::Notifica() {
    if (!FNotificationSink) return;
    // Calls a copy, so a sink that installs another one while running does not destroy the
    // function being executed.
    const TNotificationSink sink = FNotificationSink;
    sink(DateToStr(TClock::Now()));
}

void TBeachView_Controller_HighlightedSpots::HighlightSpots_GroupBy_SpotEntityKind_Row(
    bool AInvert, TIconeArea_Insieme_TipoEnum ASpotEntityKind, int32_t APriceListRow_Base1) {
    // Asking for the same kind and row 2 twice with AInvert highlights and then clears; without
    // AInvert the second request sets the same state and sends the messages again.
    if (AInvert && FMode == TMode::hssm_GroupBy_SpotEntityKind_PriceListRow && FSpotEntityKind == ASpotEntityKind &&
        FPriceListRow_Base1 == APriceListRow_Base1) {
        HighlightSpots_Clear();
        return;
    }
    // Wipes what the previous mode left, so that no field of the old highlight survives next to
    // the new mode.
    HighlightedSpots_ClearParams();
    FIsHighlighted = true;
    FMode = TMode::hssm_GroupBy_SpotEntityKind_PriceListRow;
    FSpotEntityKind = ASpotEntityKind;
    FPriceListRow_Base1 = APriceListRow_Base1;
    detail_bvhs::InviaDisegno(TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList, int32_t(ASpotEntityKind),
                              APriceListRow_Base1);
    TBeachView_HighlightedSpots_Message::Send(TMsgId::bvhpmid_SelectionChanged, FMode);
    Notifica();
}

void TBeachView_Controller_HighlightedSpots::HighlightSpots_GroupBy_ColorId(bool AInvert, int32_t AColorId) {
    // Colour 3 asked again with AInvert clears the highlight; colour 4 replaces it directly, with
    // no deselect message in between.
    if (AInvert && FMode == TMode::hssm_GroupBy_ColorId && FColorId == AColorId) {
        HighlightSpots_Clear();
        return;
    }
    HighlightedSpots_ClearParams();
    FIsHighlighted = true;
    FMode = TMode::hssm_GroupBy_ColorId;
    FColorId = AColorId;
    detail_bvhs::InviaDisegno(TStatoSpiaggia_UI_Element::ssuie_Draw_Highlight_by_ColorId, 0, 0, AColorId);
    TBeachView_HighlightedSpots_Message::Send(TMsgId::bvhpmid_SelectionChanged, FMode);
    Notifica();
}

// Returns a snapshot that does not follow later changes. Read Mode first: ColorId can still hold
// the last colour when the mode is another one.
TBeachView_Controller_HighlightedSpots_Data TBeachView_Controller_HighlightedSpots::GetData() const {
    TBeachView_Controller_HighlightedSpots_Data d;
    d.Mode = FMode;
    d.SpotEntityKind = FSpotEntityKind;
    d.PriceListRow_Base1 = FPriceListRow_Base1;
    d.ColorId = FColorId;
    return d;
}
