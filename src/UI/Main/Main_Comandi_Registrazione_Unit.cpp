/*
 * Fills the static view hooks first, then passes one main window through the registration
 * functions of the program's areas, so that their commands end up on that window. The hooks take
 * no window and therefore outlive it; the second function clears them one by one and leaves the
 * commands alone. A view added to the static part of the first function needs its counterpart in
 * the second.
 */
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"

#include "UI/Main/Unit1.h"

#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Registrazione_Unit.h"
#include "UI/Catalogo/Frame_WizardAggiungiPacchetto_Unit.h"
#include "UI/Catalogo/Main_VisteCatalogo_Unit.h"
#include "UI/ClientiElenco/CustomerList_Registrazione_Unit.h"
#include "UI/Corsi/Corsi_Registrazione_Unit.h"
#include "UI/DataExport/Esporta_Registrazione_Unit.h"
#include "UI/GridEditor/GridEditor_Registrazione_Unit.h"
#include "UI/GrigliaArredi/Cfg/GrigliaArredi_Stampa_Cfg_Registrazione_Unit.h"
#include "UI/Help/Aiuto_Registrazione_Unit.h"
#include "UI/Importa_DaV2019_AV2020/ImportaDatiPrecedenti_Registrazione_Unit.h"
#include "UI/Impostazioni/Main_VisteImpostazioniPrenotazione_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Listino/Listino_Registrazione_Unit.h"
#include "UI/Listino/PriceList_Registrazione_Unit.h"
#include "UI/Main/Main_VisteImpostazioni_Unit.h"
#include "UI/Main/Main_VisteRete_Unit.h"
#include "UI/Pagamenti/EndOfDay_Registrazione_Unit.h"
#include "UI/Pagamenti/RiepilogoPagamenti_Registrazione_Unit.h"
#include "UI/PassReader/PassReader_Registrazione_Unit.h"
#include "UI/POS/OPOS_Cfg_Registrazione_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/QRCode/QRCodePostiSpiaggia_Registrazione_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Registrazione_Unit.h"
#include "UI/Stampa_Cfg/StampaGriglia_Cfg_Registrazione_Unit.h"
#include "UI/Stampa_Ricevuta/StampaRicevuta_Opzioni_Registrazione_Unit.h"
#include "UI/TVShow/Main_VisteTVShow_Unit.h"

void Main_RegistraVisteEComandi(TForm1* a_form) {
    // The add-booking wizard is the shared point-of-sale view of every window.
    TFrame_Prenotazione_Aggiungi_Phone::Registra();
    // The beach window opens its bookings in the booking card.
    TFrame_Prenotazione_Scheda_Phone::Registra();
    // The packages catalogue adds a package step by step.
    TFrame_WizardAggiungiPacchetto::Registra();
    // From here on the calls work on the window itself, so a_form must not be null: the settings
    // and network registrations return quietly on null, but the help line below dereferences it.
    // Those two also return when the window already carries their state object, so a second pass
    // makes no second one for them.
    StatoSpiaggia_RegistraComando(a_form);
    Main_VisteImpostazioni_RegistraComandi(a_form);
    Main_VisteRete_RegistraComando(a_form);
    Main_VisteTVShow_RegistraComandi(a_form);
    Main_VisteCatalogo_RegistraComandi(a_form);
    Cerca_RegistraComando(a_form);
    Main_VisteImpostazioniPrenotazione_RegistraComandi(a_form);
    RiepilogoPagamenti_RegistraComando(a_form);
    EndOfDay_RegistraComando(a_form);
    PriceList_RegistraComando(a_form);
    Listino_RegistraComandi(a_form);
    GridEditor_RegistraComandi(a_form);
    CustomerList_RegistraComando(a_form);
    ArriviEPartenze_RegistraComando(a_form);
    Corsi_RegistraComando(a_form);
    PassReader_RegistraComando(a_form);
    StampaGriglia_Cfg_RegistraComando(a_form);
    StampaRicevuta_Opzioni_RegistraComando(a_form);
    GrigliaArredi_Stampa_Cfg_RegistraComando(a_form);
    QRCodePostiSpiaggia_RegistraComando(a_form);
    Esporta_RegistraComando(a_form);
    ImportaDatiPrecedenti_RegistraComando(a_form);
    Aiuto_Registra(a_form);
    // The window reaches the help through this callback. It captures the bare pointer, so it must
    // not be called once the window is gone.
    a_form->ImpostaAiuto([a_form] { Aiuto_Apri(a_form); });
    ConvenzioniRiepilogo_RegistraComando(a_form);
    OPOS_Cfg_RegistraComando(a_form);
}

void Main_AnnullaRegistrazioniGlobali() {
    // The same function as at registration, called with false to take the booking card out again.
    TFrame_Prenotazione_Scheda_Phone::Registra(false);
    // The remaining hooks are emptied with null at the class that holds them.
    TPOS_SharedViewController::ImpostaCreaVista(nullptr);
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(nullptr);
    // A callable left here would stay in force into the next test, because the hook is static and
    // does not belong to a window.
    TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(nullptr);
}
