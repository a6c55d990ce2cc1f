#pragma once
// The main window's "Arrivi e Partenze" command: the arrivals-and-departures view is made at each
// opening (the one on show is shown again while it exists) and freed when it closes.

class IFinestraPrincipale;
class TFrame_ArriviEPartenze;

void ArriviEPartenze_RegistraComando(IFinestraPrincipale* a_mainForm);
// The view on show in that main window; null when none.
TFrame_ArriviEPartenze* ArriviEPartenze_Vista(IFinestraPrincipale* a_mainForm);
