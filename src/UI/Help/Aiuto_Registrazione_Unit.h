#pragma once
// Ties the help view to the main window: Aiuto_Registra once at start (it also installs the
// question for the administrator's e-mail address); Aiuto_Apri from the window's help button.

class TForm1;
class TFrame_Main_Aiuto;

void Aiuto_Registra(TForm1* a_mainForm);
void Aiuto_Apri(TForm1* a_mainForm);
// The view on show, or null.
TFrame_Main_Aiuto* Aiuto_Vista(TForm1* a_mainForm);
