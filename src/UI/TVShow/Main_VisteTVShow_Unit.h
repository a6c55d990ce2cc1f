#pragma once
// The main window's command 66 "Tidora": the TV-show settings as a slide page; when it closes the
// embedded web server follows the stored settings.

class IFinestraPrincipale;

void Main_VisteTVShow_RegistraComandi(IFinestraPrincipale* a_mainForm);
