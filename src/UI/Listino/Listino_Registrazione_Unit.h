#pragma once
// The main window's "Esporta listino" and "Preventivo" commands. The export opens its wizard in a
// window of its own over the main window, which hides its main view until the wizard closes. The
// quote is a page over the main window, made anew at each opening and freed when it closes.

class IFinestraPrincipale;
class TFrame_Listino_Preventivo;

void Listino_RegistraComandi(IFinestraPrincipale* a_mainForm);
// The quote on show in that main window; null when none is open.
TFrame_Listino_Preventivo* ListinoPreventivo_Vista(IFinestraPrincipale* a_mainForm);
