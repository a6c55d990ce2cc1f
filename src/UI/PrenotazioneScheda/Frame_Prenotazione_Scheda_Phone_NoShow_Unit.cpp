// The booking card's no-show tab: the list of the no-show days on the working copy; every change
// it makes is stored at once and every tab prepared again.
#include "UI/PrenotazioneScheda/Frame_Prenotazione_NoShow_List_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

#include <QLayout>

void TFrame_Prenotazione_Scheda_Phone::NoShow_Crea(QWidget* a_tab) {
    FView_NoShow = new TFrame_Prenotazione_NoShow_List(a_tab, FDip.StatoCondiviso);
    a_tab->layout()->addWidget(FView_NoShow);
    FView_NoShow->FParentForModalViews = this;
    FView_NoShow->FOnOpaqueScreen = [this](bool a_mostra) { a_mostra ? MostraOpaco() : NascondiOpaco(true); };
    FView_NoShow->FOnNeedSaveToDb = [this] { SalvaConNotifica(); };
}

void TFrame_Prenotazione_Scheda_Phone::NoShow_Aggiorna() {
    if (!FView_NoShow) return;
    if (FModel_InEditazione) FView_NoShow->Prepare(FModel_InEditazione.get());
    else FView_NoShow->DeassociaModello();
}

void TFrame_Prenotazione_Scheda_Phone::NoShow_Libera() {
    if (FView_NoShow) FView_NoShow->PrimaDiChiamareFree();
}
