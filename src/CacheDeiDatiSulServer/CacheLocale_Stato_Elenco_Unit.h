#pragma once
// The rows of the settings view: this device's address, the database in use, the authorisation
// and network configuration, the server's projects and bookings (only while connected to the
// LAN server) and the most recent safety copy. The connection state is taken on the main thread;
// the local files are read and the server is asked on a pool task, the server's rows showing a
// waiting text until its answer comes.

#include <QString>
#include <cstdint>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

struct TCacheLocale_Stato_Ingressi {
    // From the connection controller (main thread).
    TDb_Enum FDb = TDb_Enum::db_Unknown;
    bool FConnessoAlServer = false;  // ClientConnection_IsOnServer
    QString FDb_Server_NameAndVersion;
    QString FDb_Server_AddressAndPort;
    // From the local files (pool task).
    QString FIndirizzoIP;
    bool FDbLocationSuServer = false;  // DbLocation_IsOnServer
    TDbLocationCfg FConnectionCfg;
    bool FConnectionCfg_FileExists = false;
    QString FAutorizzazione;
    QString FBackupPiuRecente;
};

struct TCacheLocale_Stato_LetturaServer {
    bool FProgetti_OK = false;
    int FNumeroProgetti = 0;
    int64_t FProgettoId = 0;
    bool FPrenotazioni_OK = false;
    int32_t FNumeroPrenotazioni = 0;
};

struct TCacheLocale_Stato_Elenco {
    TCacheLocale_Stato_Elenco() = delete;

    // Main thread only (the connection controller's fields).
    static TCacheLocale_Stato_Ingressi StatoConnessione();
    // Reads "dbLoc.json", the authorisation file and the backups folder; any thread.
    static void LeggiFileLocali(TCacheLocale_Stato_Ingressi& a_ingressi);
    // The projects (only while connected) and the bookings (also with the data on a server).
    static TCacheLocale_Stato_LetturaServer LeggiServer(const TCacheLocale_Stato_Ingressi& a_ingressi);

    // "Non presente", "Autorizzato come ..." or "Non valida".
    static QString TestoAutorizzazione();
    // a_altezzaExtra: 60 for the three lines of a connected server, else 0.
    static QString TestoDatabase(const TCacheLocale_Stato_Ingressi& a_ingressi, int& a_altezzaExtra);
    static QString TestoConfigurazioneDiRete(const TDbLocationCfg& a_cfg, bool a_fileExists);
    // Without a_server the server's rows show the waiting text.
    static TCacheLocale_Righe Righe(const TCacheLocale_Stato_Ingressi& a_ingressi, const TCacheLocale_Stato_LetturaServer* a_server);
    static bool MostraRigaProgetti(const TCacheLocale_Stato_Ingressi& a_i) { return a_i.FConnessoAlServer; }
    static bool MostraRigaPrenotazioni(const TCacheLocale_Stato_Ingressi& a_i) {
        return a_i.FConnessoAlServer && a_i.FDbLocationSuServer;
    }
};
