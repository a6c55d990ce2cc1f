#pragma once
// The main window's command 66 "Tidora": the TV-show settings as a slide page; when it closes the
// embedded web server follows the stored settings.

class TForm1;

void Main_VisteTVShow_RegistraComandi(TForm1* a_mainForm);
