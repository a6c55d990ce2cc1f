#pragma once
// The main window's "Esporta" command: the export wizard is made once, kept, and shown as a page
// over the window; every showing starts again at its first step.

class IFinestraPrincipale;

void Esporta_RegistraComando(IFinestraPrincipale* a_mainForm);
