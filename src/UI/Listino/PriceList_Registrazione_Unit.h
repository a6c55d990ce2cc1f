#pragma once
// The main window's price-list command: the editor is created at its first use and kept for the
// rest of the run; every opening reloads its data, closing only hides it.

class TForm1;
class TFrame_PriceList_Main;

void PriceList_RegistraComando(TForm1* a_mainForm);
// The kept editor of that main window; null before the first command.
TFrame_PriceList_Main* PriceList_Vista(TForm1* a_mainForm);
