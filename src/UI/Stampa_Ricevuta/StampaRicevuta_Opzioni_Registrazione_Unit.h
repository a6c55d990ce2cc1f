#pragma once
// Command 53 of the main window ("Formato stampa per Ricevuta fiscale"): the receipt print
// options placed over the window, created once and prepared at every opening.

class IFinestraPrincipale;
class TFrame_Stampa_Ricevuta_Opzioni;

void StampaRicevuta_Opzioni_RegistraComando(IFinestraPrincipale* a_mainForm);
// The page once opened, else null.
TFrame_Stampa_Ricevuta_Opzioni* StampaRicevuta_Opzioni_Vista(IFinestraPrincipale* a_mainForm);
