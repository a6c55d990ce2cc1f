/*
 * Fills the items of a bottom menu and classifies the command that comes back. Every preset goes
 * through Imposta, which pairs a translated text with a command id. The message constructor later
 * compares the chosen id with the same constants to set its cancel, copy and delete flags.
 */
#include "Foundation/MenuInferioreAScomparsa_Unit.h"

#include "Foundation/Traduci_Unit.h"

namespace Cmd = MenuInferioreAScomparsa_Cmd;

// The text is looked up now and stored as a string, so an item keeps its wording until a preset or
// SetText is applied again. The image name is left as it was.
void TMenuInferioreAScomparsa_Definizione_Item::Imposta(int a_testoId, int32_t a_menuItemId) {
    FVisible = true;
    FText = TTraduci::Id(a_testoId);
    FMenuItemId = a_menuItemId;
}

void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaColore() {
    Imposta(1045, Cmd::SelezionaColore);
}
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaImmagineDaLibreriaIOS() {
    Imposta(1046, Cmd::SelezionaImmagineDaLibreriaIOS);
}
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_ScattaFoto() { Imposta(1047, Cmd::ScattaFoto); }
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_SelezionaImmagineDaCartellaNelBundle() {
    Imposta(1048, Cmd::SelezionaImmagineDaCartellaNelBundle);
}
// The three delete presets differ in text only. They share one command id, so IsDelete is true for
// each and the receiver must tell them apart by menu id or user data.
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_EliminaFoto() { Imposta(1049, Cmd::Elimina); }
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_EliminaColore() { Imposta(1050, Cmd::Elimina); }
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_Duplica() { Imposta(1051, Cmd::Duplica); }
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_Elimina() { Imposta(1052, Cmd::Elimina); }
void TMenuInferioreAScomparsa_Definizione_Item::SetDefaultsFor_Annulla() { Imposta(1053, Cmd::Annulla); }

// The image name survives hiding; text and id do not.
void TMenuInferioreAScomparsa_Definizione_Item::Nascondi() {
    FVisible = false;
    FText.clear();
    FMenuItemId = -1;
}

// The first three items start invisible and without text; only the cancel item is ready to show.
TMenuInferioreAScomparsa_Definizione::TMenuInferioreAScomparsa_Definizione()
    : FMenuItem1(std::make_unique<TMenuInferioreAScomparsa_Definizione_Item>()),
      FMenuItem2(std::make_unique<TMenuInferioreAScomparsa_Definizione_Item>()),
      FMenuItem3(std::make_unique<TMenuInferioreAScomparsa_Definizione_Item>()),
      FMenuItemCancel(std::make_unique<TMenuInferioreAScomparsa_Definizione_Item>()) {
    FMenuItemCancel->SetDefaultsFor_Annulla();
}

TMenuInferioreAScomparsa_Message::TMenuInferioreAScomparsa_Message(const QString& a_menuId, int32_t a_menuItemId,
                                                                   int32_t a_userDataInt)
    : FMenuId(a_menuId),
      FMenuItemId(a_menuItemId),
      FUserData_Int(a_userDataInt),
      FIsCancel(a_menuItemId == Cmd::Annulla),
      FIsCopy(a_menuItemId == Cmd::Duplica),
      FIsDelete(a_menuItemId == Cmd::Elimina) {}
