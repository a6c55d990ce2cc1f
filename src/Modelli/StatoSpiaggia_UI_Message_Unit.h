/*
 * Defines one message type for all these controls: section, element and action are fixed at
 * construction, and a few optional payload fields are filled by setters. The static senders pair
 * each element with its section and payload, so callers need not build a message themselves. A
 * listener should look at FromElement first, because it determines which payload fields mean
 * anything.
 */
#pragma once
// A control of the beach view (top bar, period controls, right box) was used: the beach status
// window listens and acts, so the controls never know the window. Sent synchronously through
// the default message manager on the main thread.

#include <cstdint>

#include "MessageManager_Unit.h"
#include "TIconeAreaHelper_Unit.h"

enum class TStatoSpiaggia_UI_Section : int32_t { ssuis_BarraSuperiore = 0, ssuis_RightBar = 1 };

enum class TStatoSpiaggia_UI_Message_Action : int32_t { ssuima_Click = 0 };

// Elements 18 to 20 have senders of their own, which mark them as coming from the right bar; two
// of them also carry payload.
enum class TStatoSpiaggia_UI_Element : int32_t {
    ssuie_Pulsante_SelezionaUno = 0,
    ssuie_Pulsante_SelezionaPiu = 1,
    ssuie_Pulsante_NumeroDiCelleSelezionate = 2,
    ssuie_Pulsante_RimuoviSelezione = 3,
    ssuie_Pulsante_MostraNascondiCalloutSelezione = 4,
    ssuie_Pulsante_MostraNascondiMenuLaterale = 5,
    ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI = 6,
    ssuie_Pulsante_SelezionaDataDaCalendario = 7,
    ssuie_Pulsante_Cerca = 8,
    ssuie_Pulsante_MenuADiscesa_AltoDestra = 9,
    ssuie_Pulsante_SelectDateMenu_Show = 10,
    ssuie_Pulsante_SelectDate_Today = 11,
    ssuie_Pulsante_SelectDate_Season = 12,
    ssuie_Pulsante_Tableau = 13,
    ssuie_Pulsante_ElencoClientiHtmlBrowser = 14,
    ssuie_Pulsante_PrintGrigliaArredi = 15,
    ssuie_Pulsante_ChiudiViewStatoSpiaggia = 16,
    ssuie_Pulsante_PopupOpzioni = 17,
    ssuie_Draw_Highlight_by_ColorId = 18,
    ssuie_Draw_SpotEntityKind_RowPriceList = 19,
    ssuie_Draw_SpotEntityKind_RowPriceList_Cancel = 20,
};

class TStatoSpiaggia_UI_Message : public TMessageBase {
public:
    // Leaves the payload at its defaults; a sender that needs it calls the setters before the
    // message goes out.
    TStatoSpiaggia_UI_Message(TStatoSpiaggia_UI_Section a_fromSection, TStatoSpiaggia_UI_Element a_fromElement,
                              TStatoSpiaggia_UI_Message_Action a_fromAction)
        : FFromSection(a_fromSection), FFromElement(a_fromElement), FFromAction(a_fromAction) {}

    TStatoSpiaggia_UI_Section FromSection() const { return FFromSection; }
    TStatoSpiaggia_UI_Element FromElement() const { return FFromElement; }
    TStatoSpiaggia_UI_Message_Action FromAction() const { return FFromAction; }
    TIconeArea_Insieme_TipoEnum SpotEntityKind() const { return FSpotEntityKind; }
    void SetSpotEntityKind(TIconeArea_Insieme_TipoEnum a_value) { FSpotEntityKind = a_value; }
    int32_t RowIndexBase1() const { return FRowIndexBase1; }
    void SetRowIndexBase1(int32_t a_value) { FRowIndexBase1 = a_value; }
    int32_t ColorId() const { return FColorId; }
    void SetColorId(int32_t a_value) { FColorId = a_value; }

    // Top bar and period controls: elements 0 to 17, as a click.
    static void StatoSpiaggia_UI_Send(TStatoSpiaggia_UI_Element a_element);
    // Fills both SpotEntityKind and RowIndexBase1, passing them on without a range check.
    static void Send_Draw_SpotEntityKind_RowPriceList(TIconeArea_Insieme_TipoEnum ASpotEntityKind,
                                                      int32_t ARowIndexBase1);
    // Fills ColorId alone and sends element 18, so the kind and row of that message are not to be
    // read.
    static void Send_Draw_ColorId(int32_t AColorId);
    static void Send_Draw_SpotEntityKind_RowPriceList_Cancel();

private:
    // These three have no setter, so the origin stays as constructed while the payload is being
    // filled.
    TStatoSpiaggia_UI_Section FFromSection;
    TStatoSpiaggia_UI_Element FFromElement;
    TStatoSpiaggia_UI_Message_Action FFromAction;
    // Holds ordinal 0 until set, so the value alone does not show whether a kind was given; the
    // element does.
    TIconeArea_Insieme_TipoEnum FSpotEntityKind = TIconeArea_Insieme_TipoEnum(0);
    int32_t FRowIndexBase1 = 0;
    // Zero is also what every message other than the colour highlight carries here.
    int32_t FColorId = 0;
};
