#pragma once
// The main window's command of the spots' QR codes: the screen is made once, kept, prepared and
// shown as a page over the window at every opening.

class IFinestraPrincipale;

void QRCodePostiSpiaggia_RegistraComando(IFinestraPrincipale* a_mainForm);
