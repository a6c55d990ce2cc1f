#pragma once
// Command 54 of the main window ("Formato stampa per Griglia arredi"): the furnishings grid print
// configuration, created once and shown as a hosted view.

class IFinestraPrincipale;
class TFrame_GrigliaArredi_Stampa_Cfg;

void GrigliaArredi_Stampa_Cfg_RegistraComando(IFinestraPrincipale* a_mainForm);
// The screen once opened, else null.
TFrame_GrigliaArredi_Stampa_Cfg* GrigliaArredi_Stampa_Cfg_Vista(IFinestraPrincipale* a_mainForm);
