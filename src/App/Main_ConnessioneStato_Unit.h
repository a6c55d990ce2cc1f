#pragma once
// How the main window follows the reported data location: whether a data location is usable
// (the commands' gate), the once-per-connection start of the server-cache check, the
// synchronisation button, the embedded TV web server switch; and the seam through which it talks
// to the client connection controller, with a local stand-in until the server link's controller
// exists: it reads "dbLoc.json" (writing the embedded choice when missing) off the main thread and
// reports the location with TConnectionStatusChangedMessage.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "RESTClient/TDbConnectionStatus_Unit.h"

// What the main window asks of the client connection controller.
class IMain_ClientConnection {
public:
    virtual ~IMain_ClientConnection() = default;
    virtual TDb_Enum ConfiguredDb() = 0;            // where the configuration says the data live
    virtual bool ServerIsConnected() = 0;           // the server answered
    virtual QString ServerNameAndVersion() = 0;     // empty until known
    virtual bool IsOnServer() = 0;                  // the link is on the server now
    // 0 unknown, 1 same, 2 this device newer, 3 the server newer; a_tecnico may be null.
    virtual int32_t DeterminaLatoPiuRecente(QString* a_tecnico) = 0;
    // Reads the configuration and reports the data location (asynchronously).
    virtual void DbLocation_DetermineDatabaseBasedOnCfg() = 0;
    // False while the controller's own data-location view takes the close request.
    virtual bool AndroidBack() = 0;
    virtual void SelectDbLocation_RichiestaDiChiusuraDallEsterno() = 0;
    virtual void SetSospendi(bool a_value) = 0;
    virtual void SetOnLogText(std::function<void(const QString&)> a_sink) = 0;
};

// The stand-in: embedded data locations are reported usable; a LAN-server location is reported as
// the server without a connection (the server link is not part of this build yet).
class TMain_ClientConnection_Locale final : public IMain_ClientConnection {
public:
    TMain_ClientConnection_Locale();
    ~TMain_ClientConnection_Locale() override;

    TDb_Enum ConfiguredDb() override;
    bool ServerIsConnected() override { return false; }
    QString ServerNameAndVersion() override { return QString(); }
    bool IsOnServer() override { return false; }
    int32_t DeterminaLatoPiuRecente(QString* a_tecnico) override;
    void DbLocation_DetermineDatabaseBasedOnCfg() override;
    bool AndroidBack() override { return true; }
    void SelectDbLocation_RichiestaDiChiusuraDallEsterno() override {}
    void SetSospendi(bool a_value) override { FSospendi = a_value; }
    bool Sospendi() const { return FSospendi; }
    void SetOnLogText(std::function<void(const QString&)> a_sink) override { FOnLogText = std::move(a_sink); }

    // The location read from the configuration, for any thread; reports the message too.
    static TDb_Enum DeterminaEInvia(QString* a_errore);

private:
    // Shared with a reading that may still run when this object goes.
    std::shared_ptr<std::atomic<int32_t>> FDb;
    bool FSospendi = false;
    std::function<void(const QString&)> FOnLogText;
};

// Listens for TConnectionStatusChangedMessage from any thread and calls its callback on the main
// thread whenever the reported mode or the server's name and version differ from the last ones.
class TMain_ConnectionStatus_Listener {
public:
    TMain_ConnectionStatus_Listener();
    ~TMain_ConnectionStatus_Listener();
    TMain_ConnectionStatus_Listener(const TMain_ConnectionStatus_Listener&) = delete;
    TMain_ConnectionStatus_Listener& operator=(const TMain_ConnectionStatus_Listener&) = delete;

    std::function<void(TDb_Enum)> FOnConnectionStatusChanged;
    bool GetIsConnected() const { return FUltimo.GetIsConnected(); }
    const TDbConnectionStatus& Ultimo() const { return FUltimo; }

private:
    void Ricevuto(const TDbConnectionStatus& a_stato);

    int32_t FSubscriptionId = -1;
    bool FRicevutoAlmenoUno = false;
    TDbConnectionStatus FUltimo;
    std::unique_ptr<QObject> FContesto;
};

// The main window's flags of the data location and the reactions to a report.
class TMain_ConnessioneStato {
public:
    explicit TMain_ConnessioneStato(IMain_ClientConnection* a_connessione);

    // Called for every changed report (on the main thread).
    void ConnectionStatus_Cambiato(TDb_Enum a_mode, bool a_listenerConnesso);

    bool IsServerMode() const;
    bool IsConnessoAlDb() const;
    // 0..3 (see the most recent side); 1 when embedded and usable.
    int32_t StatoCacheProgetto() const;
    // The synchronisation button is offered only when this device holds the newer project.
    bool PulsanteSincronizzaVisibile() const { return StatoCacheProgetto() == 2; }

    // Once per run, after the operator has logged in: asks the controller for the data location.
    // False when it had run already.
    bool Progetto_SyncIniziale_Avvia();

    // The reactions (any may be empty).
    std::function<void()> OnAvviaServerCache;       // open the project-cache check
    std::function<void()> OnWebServer_AggiornaDaCfg;  // start/stop by the stored TV settings
    std::function<void()> OnWebServer_Ferma;

    TDb_Enum FDbConnectionMode = TDb_Enum::db_Unknown;
    bool FConnessoAlDb = false;
    bool FServerCache_Avviato = false;
    bool FServerCache_Pronta = false;
    bool FProgetto_SyncIniziale_Eseguito = false;
    bool FProgetto_SyncIniziale_InCorso = false;
    bool FListenerConnesso = false;

private:
    IMain_ClientConnection* FConnessione;
};
