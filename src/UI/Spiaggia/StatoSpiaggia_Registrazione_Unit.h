#pragma once
// The main window's "Spiaggia" command: the beach status window is made once, on the first
// press, as a window of its own over the main window, and shown again on later presses.

class TForm1;

void StatoSpiaggia_RegistraComando(TForm1* a_mainForm);
