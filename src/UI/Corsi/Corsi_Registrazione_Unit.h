#pragma once
// The main window's "Corsi" command (64): the courses view, made once as a kept page of the
// window and shown again at each command, reading the courses again; its "Annulla" hides it.

class IFinestraPrincipale;
class TFrame_Courses_Main;

void Corsi_RegistraComando(IFinestraPrincipale* a_mainForm);
// The view once the command has made it; null before.
TFrame_Courses_Main* Corsi_Vista(IFinestraPrincipale* a_mainForm);
