#pragma once
// The main window's "Controlla scheda" command (4): a new pass reader window owned by the main
// window at each command, freed when it closes.

class IFinestraPrincipale;
class TForm_BarcodeScan;

void PassReader_RegistraComando(IFinestraPrincipale* a_mainForm);
// The newest reader the command opened, while it is open; null otherwise.
TForm_BarcodeScan* PassReader_Vista(IFinestraPrincipale* a_mainForm);
