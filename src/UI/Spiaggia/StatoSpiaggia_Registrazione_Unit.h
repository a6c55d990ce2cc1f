#pragma once
// The main window's "Spiaggia" command: the beach status window is made once, on the first
// press, as a window of its own over the main window, and shown again on later presses.

class IFinestraPrincipale;

void StatoSpiaggia_RegistraComando(IFinestraPrincipale* a_mainForm);
