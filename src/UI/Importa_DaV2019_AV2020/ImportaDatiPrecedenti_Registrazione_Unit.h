#pragma once
// The main window's command for the import of an earlier embedded season: the screen is made
// once, kept among the hosted views, and restarted with Prepare at every opening.

class IFinestraPrincipale;
class TFrame_Importa_DaV2019Embedded_AV2020Embedded;

void ImportaDatiPrecedenti_RegistraComando(IFinestraPrincipale* a_mainForm);
// The screen once the command has made it; null before.
TFrame_Importa_DaV2019Embedded_AV2020Embedded* ImportaDatiPrecedenti_Vista(IFinestraPrincipale* a_mainForm);
