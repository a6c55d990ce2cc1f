#pragma once
// The main window's "Opz. stampa Griglia occupanti" command: the grid title screen is made once,
// kept, and shown as a page over the window.

class IFinestraPrincipale;
class TFrame_Spiaggia_StampaGriglia_Cfg;

void StampaGriglia_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm);
// The screen of that main window; null before its first opening.
TFrame_Spiaggia_StampaGriglia_Cfg* StampaGriglia_Cfg_Vista(IFinestraPrincipale* a_mainForm);
