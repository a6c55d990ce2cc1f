#pragma once
// The main window's price-list command: the editor is created at its first use and kept for the
// rest of the run; every opening reloads its data, closing only hides it.

class IFinestraPrincipale;
class TFrame_PriceList_Main;

void PriceList_RegistraComando(IFinestraPrincipale* a_mainForm);
// The kept editor of that main window; null before the first command.
TFrame_PriceList_Main* PriceList_Vista(IFinestraPrincipale* a_mainForm);
