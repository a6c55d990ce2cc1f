/*
 * Builds the settings rows from one inputs value that is filled in steps and then only read.
 * StatoConnessione copies the connection state, LeggiFileLocali adds the local address, the
 * configuration, the authorisation and the backup text, and LeggiServer uses the result to decide
 * what to ask the server. Righe turns it all into rows and can be called twice on the same inputs,
 * first without a server result and again with one. The two MostraRiga tests govern both the
 * server calls and the rows, so a row is shown exactly when its count was asked for.
 */
#include "CacheDeiDatiSulServer/CacheLocale_Stato_Elenco_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_ServerAddress_Unit.h"
#include "RESTClient/TLocalIPAddress_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// Copies the fields by value, so the later steps work without the controller. Until
// LeggiFileLocali has run, FDbLocationSuServer is false and the bookings row stays hidden, even
// while connected.
TCacheLocale_Stato_Ingressi TCacheLocale_Stato_Elenco::StatoConnessione() {
    TCacheLocale_Stato_Ingressi i;
    TClientConnectionController& c = GetClientConnectionController();
    i.FDb = c.FDb;
    i.FConnessoAlServer = ClientConnection_IsOnServer();
    i.FDb_Server_NameAndVersion = c.FDb_Server_NameAndVersion;
    i.FDb_Server_AddressAndPort = c.FDb_Server_AddressAndPort;
    return i;
}

void TCacheLocale_Stato_Elenco::LeggiFileLocali(TCacheLocale_Stato_Ingressi& a_ingressi) {
    a_ingressi.FIndirizzoIP = GetLocalIPAddress_LAN();
    // Emptied first, so that a reused inputs value carries nothing of an earlier configuration
    // into the load.
    a_ingressi.FConnectionCfg.Clear();
    a_ingressi.FConnectionCfg_FileExists = TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&a_ingressi.FConnectionCfg);
    a_ingressi.FDbLocationSuServer = DbLocation_IsOnServer();
    a_ingressi.FAutorizzazione = TestoAutorizzazione();
    a_ingressi.FBackupPiuRecente = TProgetto_BackupName_Utils::GetInfoPiuRecente().GetDisplayText_RigaNelListView();
}

// A query that is skipped leaves its OK flag false. Righe does not mistake that for a failure,
// because it tests the same condition before looking at the flag.
TCacheLocale_Stato_LetturaServer TCacheLocale_Stato_Elenco::LeggiServer(const TCacheLocale_Stato_Ingressi& a_ingressi) {
    TCacheLocale_Stato_LetturaServer r;
    if (MostraRigaProgetti(a_ingressi)) {
        int numero = 0;
        int64_t id = 0;
        r.FProgetti_OK = TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(nullptr, numero, id);
        r.FNumeroProgetti = numero;
        // The id is kept only when it belongs to the single project there is: 1 project with id 57
        // gives 57, 3 projects give 0.
        r.FProgettoId = numero == 1 ? id : 0;
    }
    if (MostraRigaPrenotazioni(a_ingressi)) {
        int32_t count = 0;
        r.FPrenotazioni_OK = TORM::Count(count);
        r.FNumeroPrenotazioni = count;
    }
    return r;
}

QString TCacheLocale_Stato_Elenco::TestoAutorizzazione() {
    std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo;
    if (const auto global = GetGlobalService())
        if (const auto cfg = global->GetLocalCfg()) repo = cfg->GetClientDeviceAuthRepository();
    // A missing global service or local configuration also ends here, so it reads the same as
    // having no authorisation file.
    if (!repo) return u"Non presente"_s;
    bool exists = false;
    const std::unique_ptr<TClientDeviceAuth_ClientSide_File> auth = repo->LoadFromFile(exists);
    if (!auth) return u"Non presente"_s;
    if (auth->IsSignatureValid())
        return Format(u"Autorizzato come \"%s\", Codice \"%s\""_s, {auth->FDeviceName, auth->FDeviceBookingCode});
    return u"Non valida"_s;
}

QString TCacheLocale_Stato_Elenco::TestoDatabase(const TCacheLocale_Stato_Ingressi& a_i, int& a_altezzaExtra) {
    // Set before the switch, so that each return leaves the caller a defined height.
    a_altezzaExtra = 0;
    switch (a_i.FDb) {
        case TDb_Enum::db_Unknown:
            return TTraduci::Id(2130);
        case TDb_Enum::db_Embedded_FireDAC:
            // The stored configuration picks the wording: 2132 when it asks for the embedded
            // database too, 2131 when it names another location or none. LeggiFileLocali must
            // therefore have run.
            return a_i.FConnectionCfg.FDbLocation == TDbLocation_Enum::dbl_Embedded ? TTraduci::Id(2132) : TTraduci::Id(2131);
        case TDb_Enum::db_REST_mORMot:
            if (!a_i.FConnessoAlServer) return TTraduci::Id(2136);
            a_altezzaExtra = 60;
            return TTraduci::Id(2133) + u"\n"_s + Format(TTraduci::Id(2134), {a_i.FDb_Server_NameAndVersion}) + u"\n"_s +
                   Format(TTraduci::Id(2135), {ServerAddress_HostOnly(a_i.FDb_Server_AddressAndPort)});
        case TDb_Enum::db_Cloud:
            return QString();
    }
    return QString();
}

QString TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(const TDbLocationCfg& a_cfg, bool a_fileExists) {
    // Tested before the location, because without a file a_cfg holds only defaults, which must not
    // be shown as a choice somebody made.
    if (!a_fileExists) return TTraduci::Id(2138);
    switch (a_cfg.FDbLocation) {
        case TDbLocation_Enum::dbl_NonSpecificato:
            return TTraduci::Id(2138);
        case TDbLocation_Enum::dbl_Embedded:
            return TTraduci::Id(2139);
        case TDbLocation_Enum::dbl_LAN:
            // A LAN configuration counts as complete only with both a valid address and a valid
            // role; either one missing gives 2141.
            return a_cfg.LANAddress_IsValid() && a_cfg.DbRole_IsValid() ? TTraduci::Id(2140) : TTraduci::Id(2141);
        case TDbLocation_Enum::dbl_Cloud:
            return QString();
    }
    return QString();
}

TCacheLocale_Righe TCacheLocale_Stato_Elenco::Righe(const TCacheLocale_Stato_Ingressi& a_i,
                                                     const TCacheLocale_Stato_LetturaServer* a_server) {
    using R = TCacheLocale_Riga;
    TCacheLocale_Righe righe;
    righe << R::Header(TTraduci::Id(2144));
    righe << R::Item(TTraduci::Id(2145), a_i.FIndirizzoIP);
    righe << R::Header(QString());
    int extra = 0;
    // TestoDatabase writes extra during this call, so the height can be copied to the row only
    // afterwards.
    R db = R::Item(TTraduci::Id(2129) + u"\n\n"_s, TestoDatabase(a_i, extra));
    db.AltezzaExtra = extra;
    righe << db;
    righe << R::Header(TTraduci::Id(2146));
    righe << R::Item(u"Autorizzazione alla connessione al server"_s, a_i.FAutorizzazione, u"9"_s);
    righe << R::Item(TTraduci::Id(2137), TestoConfigurazioneDiRete(a_i.FConnectionCfg, a_i.FConnectionCfg_FileExists), u"2"_s);
    righe << R::Item(TTraduci::Id(2147), QString(), u"3"_s);
    righe << R::Item(TTraduci::Id(2148), QString(), u"6"_s);
    // A waiting row has no tag. Its InAttesa flag takes part in operator==, so it differs from the
    // final row even if the texts were the same.
    const auto attesa = [](const QString& a_testo) {
        R r = R::Item(a_testo, TTraduci::Id(875));
        r.InAttesa = true;
        return r;
    };
    // Three states: no answer yet, a count, or a failed read. Only the failed one carries a tag
    // here.
    if (MostraRigaProgetti(a_i)) {
        if (!a_server)
            righe << attesa(TTraduci::Id(2149));
        else if (a_server->FProgetti_OK)
            righe << R::Item(TTraduci::Id(2149),
                             Format(TTraduci::Id(2150), {a_server->FNumeroProgetti, static_cast<long long>(a_server->FProgettoId)}));
        else
            righe << R::Item(TTraduci::Id(2149), TTraduci::Id(2151), u"7"_s);
    }
    // Here the good answer has a tag as well, and the tag tells the two apart: "4" with the count,
    // "8" after a failed read.
    if (MostraRigaPrenotazioni(a_i)) {
        if (!a_server)
            righe << attesa(TTraduci::Id(2152));
        else if (a_server->FPrenotazioni_OK)
            righe << R::Item(TTraduci::Id(2152), Format(u"%d"_s, {a_server->FNumeroPrenotazioni}), u"4"_s);
        else
            righe << R::Item(TTraduci::Id(2152), TTraduci::Id(2153), u"8"_s);
    }
    righe << R::Header(u"Copia di sicurezza"_s);
    righe << R::Item(u"Copia di sicurezza del progetto locale"_s, a_i.FBackupPiuRecente, u"5"_s);
    return righe;
}
