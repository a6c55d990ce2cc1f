#pragma once
// The main window's "Esporta" command: the export wizard is made once, kept, and shown as a page
// over the window; every showing starts again at its first step.

class TForm1;

void Esporta_RegistraComando(TForm1* a_mainForm);
