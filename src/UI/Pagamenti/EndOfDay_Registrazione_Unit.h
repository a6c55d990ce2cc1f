#pragma once
// The main window's end-of-day command: the view is created at its first use and kept for the
// rest of the run; closing only hides it.

class TForm1;
class TFrame_EndOfDay;

void EndOfDay_RegistraComando(TForm1* a_mainForm);
// The kept view of that main window; null before the first command.
TFrame_EndOfDay* EndOfDay_Vista(TForm1* a_mainForm);
