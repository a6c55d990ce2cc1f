#pragma once
// Command 52 "Rete": the project's local-cache and data-location page, kept for the rest of the
// run; on its close the data location is worked out again from the stored settings.

class TForm1;
class TFrame_Progetto_CacheLocale_Stato;

void Main_VisteRete_RegistraComando(TForm1* a_mainForm);
// The page, once made (null before the first opening).
TFrame_Progetto_CacheLocale_Stato* Main_VisteRete_Vista(TForm1* a_mainForm);
