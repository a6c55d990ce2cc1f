#pragma once
// The main window's command that opens the payments summary: a new view at each opening, freed
// once it has closed and slid out.

class IFinestraPrincipale;

void RiepilogoPagamenti_RegistraComando(IFinestraPrincipale* a_mainForm);
