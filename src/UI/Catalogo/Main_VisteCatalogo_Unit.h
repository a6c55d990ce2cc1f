#pragma once
// The main window's commands of the catalogues: 22 "Pacchetti", 23 "Stagioni", 24 "Risorse" and 25 "Convenzioni" (each catalogue as a
// slide page). Registered once, like the settings views.

class IFinestraPrincipale;

void Main_VisteCatalogo_RegistraComandi(IFinestraPrincipale* a_mainForm);
