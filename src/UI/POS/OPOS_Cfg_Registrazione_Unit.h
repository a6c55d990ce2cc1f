#pragma once
// The main window's "Config Stampante ESC/POS" command (54444): the receipt printer screen,
// created once over the window, shown centred over the opaque cover and prepared (its settings
// read again) at each showing; hidden again when the screen asks to close.

class IFinestraPrincipale;
class TFrame_FMX_OPOS_Cfg;

void OPOS_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm);
// The screen once the command has created it; null before.
TFrame_FMX_OPOS_Cfg* OPOS_Cfg_Vista(IFinestraPrincipale* a_mainForm);
