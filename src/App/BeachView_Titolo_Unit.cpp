/*
 * Builds the window caption in two steps. Raccogli reads the program's state into a plain data
 * record, and Componi turns that record into text without reading anything but the translations.
 * The flags in the record decide which parts appear, so a part without data is left out together
 * with its separator.
 */
#include "App/BeachView_Titolo_Unit.h"

#include <QStringList>

#include "Foundation/GlobalService_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TStatoSpiaggia_Titolo::Componi(const TStatoSpiaggia_Titolo_Dati& d) {
    QStringList parti;
    parti << d.NomeApplicazione;
    // The beach part is always there: with no beach on show, text 947 takes its place.
    parti << (d.SpiaggiaPresente ? d.NomeSpiaggia : TTraduci::Id(947));
    if (!d.Operatore.isEmpty()) parti << u"Utente: "_s + d.Operatore;
    // Both conditions count: in server mode without a loaded authorisation file the caption says
    // nothing about the device, while a loaded file with a bad signature gives the warning instead
    // of the name and code.
    if (d.ModalitaServer && d.AutorizzazioneLetta) {
        if (d.FirmaValida) {
            parti << u"Dispositivo di rete: "_s + d.DeviceName;
            parti << u"Codice prenotazioni: "_s + d.DeviceBookingCode;
        } else {
            parti << u"Autorizzazione non valida"_s;
        }
    }
    return parti.join(u"  /  "_s);
}

TStatoSpiaggia_Titolo_Dati TStatoSpiaggia_Titolo::Raccogli(const TSpiaggia* a_spiaggia) {
    TStatoSpiaggia_Titolo_Dati d;
    d.NomeApplicazione = TTraduci::Id(691);
    d.SpiaggiaPresente = a_spiaggia != nullptr;
    if (a_spiaggia) d.NomeSpiaggia = a_spiaggia->GetNome_o_Codice();
    if (const TPassword_Controller* pc = TPassword_Controller::Instance(); pc && pc->UltimoAccesso_Valido())
        d.Operatore = pc->UltimoAccesso_UserName();
    d.ModalitaServer = TClientSideRepositoryFactory::DatiSulServer();
    // With local data the authorisation file is not even opened.
    if (!d.ModalitaServer) return d;
    try {
        auto gs = GetGlobalService();
        auto cfg = gs ? gs->GetLocalCfg() : nullptr;
        // Each step of the chain may be null; the result is then a null file, and the device
        // fields keep their defaults.
        auto repo = cfg ? cfg->GetClientDeviceAuthRepository() : nullptr;
        bool esiste = false;
        std::unique_ptr<TClientDeviceAuth_ClientSide_File> f = repo ? repo->LoadFromFile(esiste) : nullptr;
        if (f) {
            d.AutorizzazioneLetta = true;
            d.FirmaValida = f->IsSignatureValid();
            d.DeviceName = f->FDeviceName;
            d.DeviceBookingCode = f->FDeviceBookingCode;
        }
    } catch (const std::exception&) {
        // Unreadable authorisation data: the caption has no device part.
    }
    return d;
}
