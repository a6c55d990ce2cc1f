#pragma once
// Ties the help view to the main window: Aiuto_Registra once at start (it also installs the
// question for the administrator's e-mail address); Aiuto_Apri from the window's help button.

class IFinestraPrincipale;
class TFrame_Main_Aiuto;

void Aiuto_Registra(IFinestraPrincipale* a_mainForm);
void Aiuto_Apri(IFinestraPrincipale* a_mainForm);
// The view on show, or null.
TFrame_Main_Aiuto* Aiuto_Vista(IFinestraPrincipale* a_mainForm);
