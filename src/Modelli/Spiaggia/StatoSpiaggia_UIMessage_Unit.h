/*
 * Carries a press from a control to whoever listens on the default message manager, so neither
 * side needs to know the other. Send builds the message on the stack, fills in the element and up
 * to three numbers, and delivers it before returning. A separate set of codes, for the side menu,
 * stands at the end.
 */
#pragma once
// The report of a button of the beach window's bars and panels: which element was pressed. The
// window turns each element into its operation.

#include <cstdint>

#include "Foundation/MessageManager_Unit.h"

enum class TStatoSpiaggia_UI_Section : uint8_t { ssuis_BarraSuperiore = 0, ssuis_RightBar };

// Ordinals are the elements' values: never reorder.
enum class TStatoSpiaggia_UI_Element : int32_t {
    // Counted up from 0, so Cerca is 8 and the last entry is 20. A new element goes at the end as
    // 21; put in after Cerca, it would move every later value up by one.
    ssuie_Pulsante_SelezionaUno = 0,
    ssuie_Pulsante_SelezionaPiu,
    ssuie_Pulsante_NumeroDiCelleSelezionate,
    ssuie_Pulsante_RimuoviSelezione,
    ssuie_Pulsante_MostraNascondiCalloutSelezione,
    ssuie_Pulsante_MostraNascondiMenuLaterale,
    ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI,
    ssuie_Pulsante_SelezionaDataDaCalendario,
    ssuie_Pulsante_Cerca,
    ssuie_Pulsante_MenuADiscesa_AltoDestra,
    ssuie_Pulsante_SelectDateMenu_Show,
    ssuie_Pulsante_SelectDate_Today,
    ssuie_Pulsante_SelectDate_Season,
    ssuie_Pulsante_Tableau,
    ssuie_Pulsante_ElencoClientiHtmlBrowser,
    ssuie_Pulsante_PrintGrigliaArredi,
    ssuie_Pulsante_ChiudiViewStatoSpiaggia,
    ssuie_Pulsante_PopupOpzioni,
    ssuie_Draw_Highlight_by_ColorId,
    ssuie_Draw_SpotEntityKind_RowPriceList,
    ssuie_Draw_SpotEntityKind_RowPriceList_Cancel,
};

enum class TStatoSpiaggia_UI_Message_Action : uint8_t { ssuima_Click = 0 };

class TStatoSpiaggia_UI_Message : public TMessageBase {
public:
    TStatoSpiaggia_UI_Section FFromSection = TStatoSpiaggia_UI_Section::ssuis_BarraSuperiore;
    TStatoSpiaggia_UI_Element FFromElement = TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelezionaUno;
    TStatoSpiaggia_UI_Message_Action FFromAction = TStatoSpiaggia_UI_Message_Action::ssuima_Click;
    int32_t FSpotEntityKind = 0;
    int32_t FRowIndexBase1 = 0;
    int32_t FColorId = 0;

    // Synchronous, through the default manager.
    static void Send(TStatoSpiaggia_UI_Element a_element, int32_t a_colorId = 0, int32_t a_spotEntityKind = 0,
                     int32_t a_rowIndexBase1 = 0) {
        // The three numbers share one type, and Send takes them in another order than the fields:
        // colour id, entity kind, row index. Swapped arguments would compile unnoticed. What a
        // caller leaves out stays 0.
        TStatoSpiaggia_UI_Message m;
        m.FFromElement = a_element;
        m.FColorId = a_colorId;
        m.FSpotEntityKind = a_spotEntityKind;
        m.FRowIndexBase1 = a_rowIndexBase1;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
    }
};

// Side-menu codes the beach window answers besides the bars' own.
namespace StatoSpiaggia_MenuIdViste {
// Not interchangeable with the element ordinals: 8 here is kCambiaSpiaggia, whereas element 8 is
// Cerca, which has code 1 here.
constexpr int32_t kCerca = 1;
constexpr int32_t kStatistiche = 2;
constexpr int32_t kTableau = 3;
constexpr int32_t kChiudi = 4;
constexpr int32_t kCambiaSpiaggia = 8;
constexpr int32_t kElenchi = 33;
constexpr int32_t kGrigliaArredi = 34;
constexpr int32_t kSpostamenti_Si = 41;
constexpr int32_t kSpostamenti_No = 42;
constexpr int32_t kSpostamenti_Inverti = 43;
constexpr int32_t kOpaqueScreen_Mostra = 51;
constexpr int32_t kOpaqueScreen_Nascondi = 52;
constexpr int32_t kFontSize = 71;
}  // namespace StatoSpiaggia_MenuIdViste
