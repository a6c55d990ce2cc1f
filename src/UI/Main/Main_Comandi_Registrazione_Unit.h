#pragma once
// Every view and command the program registers at start, in one place: the program and the
// tests that walk it register the same, so a walk meets the program the operator starts.

class TForm1;

// The process-wide views (the add-booking wizard, the booking card, the add-package wizard) and
// every command of the main window, in the order the program has always registered them.
void Main_RegistraVisteEComandi(TForm1* a_form);

// Undoes the process-wide registrations of Main_RegistraVisteEComandi (the commands die with
// their window): a test leaves no view of its own registered for the next one.
void Main_AnnullaRegistrazioniGlobali();
