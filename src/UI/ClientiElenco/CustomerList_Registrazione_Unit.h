#pragma once
// The main window's "Clienti" command: the guests list is created at its first use and kept for
// the rest of the run; every opening starts again from "Tutti" and reads the rows anew, closing
// only hides it. "Riepilogo convenzioni": the agreements summary, centred over the main view,
// made at each opening and freed when it closes.

class IFinestraPrincipale;
class TFrame_CustomerList_feb2018;

void CustomerList_RegistraComando(IFinestraPrincipale* a_mainForm);
// The kept list of that main window; null before the first command.
TFrame_CustomerList_feb2018* CustomerList_Vista(IFinestraPrincipale* a_mainForm);
void ConvenzioniRiepilogo_RegistraComando(IFinestraPrincipale* a_mainForm);
