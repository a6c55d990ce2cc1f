#pragma once
// The main window's "Modifica spiaggia" command (the grid editor form, made for each opening and
// freed when it closes) and "Settori e file" (the sector files window); after either the project
// is read again.

class IFinestraPrincipale;
class TFrame_GridEditor_Form;

void GridEditor_RegistraComandi(IFinestraPrincipale* a_mainForm);
// The form on show, or null (for tests).
TFrame_GridEditor_Form* GridEditor_Form(IFinestraPrincipale* a_mainForm);
