#pragma once
// Command 53 of the main window ("Formato stampa per Ricevuta fiscale"): the receipt print
// options placed over the window, created once and prepared at every opening.

class TForm1;
class TFrame_Stampa_Ricevuta_Opzioni;

void StampaRicevuta_Opzioni_RegistraComando(TForm1* a_mainForm);
// The page once opened, else null.
TFrame_Stampa_Ricevuta_Opzioni* StampaRicevuta_Opzioni_Vista(TForm1* a_mainForm);
