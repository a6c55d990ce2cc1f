#pragma once
// The main window's end-of-day command: the view is created at its first use and kept for the
// rest of the run; closing only hides it.

class IFinestraPrincipale;
class TFrame_EndOfDay;

void EndOfDay_RegistraComando(IFinestraPrincipale* a_mainForm);
// The kept view of that main window; null before the first command.
TFrame_EndOfDay* EndOfDay_Vista(IFinestraPrincipale* a_mainForm);
