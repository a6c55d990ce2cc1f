#pragma once
// The main window's command that opens the payments summary: a new view at each opening, freed
// once it has closed and slid out.

class TForm1;

void RiepilogoPagamenti_RegistraComando(TForm1* a_mainForm);
