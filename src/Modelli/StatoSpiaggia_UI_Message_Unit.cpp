/*
 * Composes each UI message completely, then passes it to the default message manager through one
 * helper. The public senders differ only in section, element and the payload they set; the action
 * is a click in all of them.
 */
#include "StatoSpiaggia_UI_Message_Unit.h"

namespace StatoSpiaggia_UI_Message_Unit_detail {

// A null sender is passed, so listeners have to recognise the origin from the section and element
// inside the message.
void Invia(const TStatoSpiaggia_UI_Message& a_message) {
    TMessageManager::DefaultManager().SendMessage(nullptr, a_message);
}

TStatoSpiaggia_UI_Message RightBar(TStatoSpiaggia_UI_Element a_element) {
    return TStatoSpiaggia_UI_Message(TStatoSpiaggia_UI_Section::ssuis_RightBar, a_element,
                                     TStatoSpiaggia_UI_Message_Action::ssuima_Click);
}

}  // namespace StatoSpiaggia_UI_Message_Unit_detail

namespace detail_ssuim = StatoSpiaggia_UI_Message_Unit_detail;

void TStatoSpiaggia_UI_Message::StatoSpiaggia_UI_Send(TStatoSpiaggia_UI_Element a_element) {
    detail_ssuim::Invia(TStatoSpiaggia_UI_Message(TStatoSpiaggia_UI_Section::ssuis_BarraSuperiore, a_element,
                                                  TStatoSpiaggia_UI_Message_Action::ssuima_Click));
}

// The payload is set before sending, since delivery is synchronous. With row 3, listeners get the
// right bar section, element 19, the given kind, RowIndexBase1 3 and ColorId still 0.
void TStatoSpiaggia_UI_Message::Send_Draw_SpotEntityKind_RowPriceList(TIconeArea_Insieme_TipoEnum ASpotEntityKind,
                                                                      int32_t ARowIndexBase1) {
    auto m = detail_ssuim::RightBar(TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList);
    m.SetSpotEntityKind(ASpotEntityKind);
    m.SetRowIndexBase1(ARowIndexBase1);
    detail_ssuim::Invia(m);
}

void TStatoSpiaggia_UI_Message::Send_Draw_ColorId(int32_t AColorId) {
    auto m = detail_ssuim::RightBar(TStatoSpiaggia_UI_Element::ssuie_Draw_Highlight_by_ColorId);
    m.SetColorId(AColorId);
    detail_ssuim::Invia(m);
}

// Carries no payload: kind, row and colour stay at their zero defaults.
void TStatoSpiaggia_UI_Message::Send_Draw_SpotEntityKind_RowPriceList_Cancel() {
    detail_ssuim::Invia(detail_ssuim::RightBar(TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel));
}
