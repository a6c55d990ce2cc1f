#pragma once
// The main window's commands of the settings views: 212 "Utenti" (the users' catalogue as a
// slide page), 21 "Azienda" (the company profile as a slide page) and 991 "Configurazione" (the
// data-maintenance window, created once and shown each time). Registered once, like the beach.

class TForm1;
class TForm_Configurazione;

void Main_VisteImpostazioni_RegistraComandi(TForm1* a_mainForm);
// The maintenance window of that main window (null before the first command 991).
TForm_Configurazione* Main_VisteImpostazioni_Configurazione(TForm1* a_mainForm);
