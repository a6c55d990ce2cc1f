/*
 * Turns the configured data location into a status message, and that message into the flags and
 * reactions of the main window. LeggiEInvia reads the configuration, publishes the mode through an
 * atomic and then sends the message. The listener copies the message, moves to the thread of its
 * context object, drops repeats and hands the mode to its callback. ConnectionStatus_Cambiato
 * takes a mode, updates the flags and fires the matching reactions, and the query methods derive
 * their answers from those flags.
 */
#include "App/Main_ConnessioneStato_Unit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

// --- TMain_ClientConnection_Locale ---

TMain_ClientConnection_Locale::TMain_ClientConnection_Locale()
    : FDb(std::make_shared<std::atomic<int32_t>>(int32_t(TDb_Enum::db_Unknown))) {}
TMain_ClientConnection_Locale::~TMain_ClientConnection_Locale() = default;

TDb_Enum TMain_ClientConnection_Locale::ConfiguredDb() { return TDb_Enum(FDb->load()); }

int32_t TMain_ClientConnection_Locale::DeterminaLatoPiuRecente(QString* a_tecnico) {
    if (a_tecnico) *a_tecnico = u"Server link not available."_s;
    return 0;
}

namespace {

// A location other than LAN or cloud maps to embedded, so db_Unknown never comes from here: in a
// report it means that the read returned false or threw.
TDb_Enum ModoDellaLocation(TDbLocation_Enum a_loc) {
    switch (a_loc) {
        case TDbLocation_Enum::dbl_LAN:
            return TDb_Enum::db_REST_mORMot;
        case TDbLocation_Enum::dbl_Cloud:
            return TDb_Enum::db_Cloud;
        default:
            return TDb_Enum::db_Embedded_FireDAC;
    }
}

// Reads the configuration once and reports the location; a_configurato (when given) holds the
// configured location before the report goes out.
TDb_Enum LeggiEInvia(QString* a_errore, std::atomic<int32_t>* a_configurato) {
    TDbLocation_Enum loc = TDbLocation_Enum::dbl_Embedded;
    QString err;
    TDb_Enum mode = TDb_Enum::db_Unknown;
    try {
        // On false, mode stays db_Unknown and the atomic keeps its earlier value, yet a message
        // still goes out below, so listeners hear of a failed read too.
        if (TDbLocationCfg_Factory::TryGetDbLocation(loc, err)) {
            const TDb_Enum letto = ModoDellaLocation(loc);
            // Stored before the save below: if saving throws, the report says db_Unknown while
            // ConfiguredDb() already gives the location read. IsServerMode falls back on that
            // value.
            if (a_configurato) a_configurato->store(int32_t(letto));
            // A fresh device keeps its data here: the choice is written once.
            if (TDbLocationCfg_Factory::GetLocalCfgFileStatus() == TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste)
                (void)TDbLocationCfg_Factory::SaveEmbedded();
            mode = letto;
        }
    } catch (const std::exception& e) {
        err = ExceptionMessageText(e);
        mode = TDb_Enum::db_Unknown;
    }
    if (a_errore) *a_errore = err;
    // Embedded data need no link and are reported as idle. The other modes, including a failed
    // read, go out as not connected because nothing here has contacted a server.
    const auto stato = mode == TDb_Enum::db_Embedded_FireDAC ? TDb_Server_Connection_Status::db_scs_Idle
                                                               : TDb_Server_Connection_Status::db_scs_NotConnected;
    TConnectionStatusChangedMessage::SendMessage(mode, stato, QString(), QString());
    return mode;
}

}  // namespace

// Static, so there is no instance whose atomic could be updated: ConfiguredDb() of existing
// objects is unchanged by this read.
TDb_Enum TMain_ClientConnection_Locale::DeterminaEInvia(QString* a_errore) { return LeggiEInvia(a_errore, nullptr); }

void TMain_ClientConnection_Locale::DbLocation_DetermineDatabaseBasedOnCfg() {
    // The file is read off the main thread; the report reaches the listeners from there.
    auto db = FDb;
    // The task captures the shared pointer and not this, so the object may be destroyed while the
    // read runs. LeggiEInvia catches only std::exception and sends its message outside the try,
    // hence the catch-all that keeps exceptions inside the pool task.
    QThreadPool::globalInstance()->start([db]() {
        try {
            (void)LeggiEInvia(nullptr, db.get());
        } catch (...) {
        }
    });
}

// --- TMain_ConnectionStatus_Listener ---

TMain_ConnectionStatus_Listener::TMain_ConnectionStatus_Listener() : FContesto(std::make_unique<QObject>()) {
    // The context object belongs to the thread that builds the listener, and that thread is where
    // reports are delivered. The listener must therefore be constructed on the main thread, which
    // needs a running event loop for the queued calls.
    QObject* ctx = FContesto.get();
    FSubscriptionId = TMessageManager::DefaultManager().SubscribeToMessage<TConnectionStatusChangedMessage>(
        [this, ctx](const void*, const TConnectionStatusChangedMessage& a_msg) {
            // Copied by value because a queued call runs after the handler has returned and can't
            // rely on the message reference.
            TDbConnectionStatus s;
            s.FDBMode = a_msg.FDBMode;
            s.FServerStatus = a_msg.FServerStatus;
            s.FServerAddressAndPort = a_msg.FServerAddressAndPort;
            s.FServerNameAndVersion = a_msg.FServerNameAndVersion;
            if (QThread::currentThread() == ctx->thread())
                Ricevuto(s);
            else
                QMetaObject::invokeMethod(ctx, [this, s]() { Ricevuto(s); }, Qt::QueuedConnection);
        });
}

TMain_ConnectionStatus_Listener::~TMain_ConnectionStatus_Listener() {
    // Unsubscribing comes first, while FContesto still exists. Destroying FContesto afterwards
    // discards the calls still queued on it, so none of them reaches a dead listener.
    TMessageManager::DefaultManager().Unsubscribe<TConnectionStatusChangedMessage>(FSubscriptionId);
    FSubscriptionId = -1;
}

void TMain_ConnectionStatus_Listener::Ricevuto(const TDbConnectionStatus& a_stato) {
    // The first report counts as a change even if it equals the default values. A new address or
    // server status alone doesn't fire the callback unless GetIsConnected() changes with it.
    const bool cambiato = !FRicevutoAlmenoUno || a_stato.FDBMode != FUltimo.FDBMode ||
                          a_stato.FServerNameAndVersion != FUltimo.FServerNameAndVersion ||
                          a_stato.GetIsConnected() != FUltimo.GetIsConnected();
    FRicevutoAlmenoUno = true;
    // Updated before the callback, so code that asks GetIsConnected() or Ultimo() from inside it
    // sees the new report.
    FUltimo.DeepCopyFrom(&a_stato);
    if (cambiato && FOnConnectionStatusChanged) FOnConnectionStatusChanged(a_stato.FDBMode);
}

// --- TMain_ConnessioneStato ---

TMain_ConnessioneStato::TMain_ConnessioneStato(IMain_ClientConnection* a_connessione) : FConnessione(a_connessione) {}

void TMain_ConnessioneStato::ConnectionStatus_Cambiato(TDb_Enum a_mode, bool a_listenerConnesso) {
    FDbConnectionMode = a_mode;
    FListenerConnesso = a_listenerConnesso;
    switch (a_mode) {
        case TDb_Enum::db_Unknown:
            FConnessoAlDb = false;
            FServerCache_Avviato = false;
            FServerCache_Pronta = false;
            if (OnWebServer_Ferma) OnWebServer_Ferma();
            break;
        case TDb_Enum::db_Embedded_FireDAC:
            FProgetto_SyncIniziale_InCorso = false;
            FConnessoAlDb = true;
            FServerCache_Avviato = false;
            FServerCache_Pronta = false;
            if (OnWebServer_AggiornaDaCfg) OnWebServer_AggiornaDaCfg();
            break;
        case TDb_Enum::db_REST_mORMot:
            if (OnWebServer_Ferma) OnWebServer_Ferma();
            if (FConnessione && FConnessione->ServerIsConnected() && !FConnessione->ServerNameAndVersion().isEmpty()) {
                FConnessoAlDb = true;
                // Repeated server reports start the check once; a report of another mode clears
                // the flag. With the server connected and named, the sequence REST, REST, Unknown,
                // REST starts it on the first and the fourth report.
                if (!FServerCache_Avviato) {
                    // Set before the callback, so a report arriving while OnAvviaServerCache runs
                    // doesn't start a second check.
                    FServerCache_Avviato = true;
                    FServerCache_Pronta = false;
                    if (OnAvviaServerCache) OnAvviaServerCache();
                }
            }
            break;
        default:
            FServerCache_Avviato = false;
            FConnessoAlDb = false;
            if (OnWebServer_Ferma) OnWebServer_Ferma();
            break;
    }
}

// Until a mode is known the configured location decides, so a device set up for the LAN server
// counts as server mode even before, or without, a successful report.
bool TMain_ConnessioneStato::IsServerMode() const {
    if (FDbConnectionMode == TDb_Enum::db_REST_mORMot) return true;
    return FDbConnectionMode == TDb_Enum::db_Unknown && FConnessione &&
           FConnessione->ConfiguredDb() == TDb_Enum::db_REST_mORMot;
}

bool TMain_ConnessioneStato::IsConnessoAlDb() const {
    switch (FDbConnectionMode) {
        case TDb_Enum::db_Embedded_FireDAC:
            return true;
        case TDb_Enum::db_REST_mORMot:
            // Both are needed: the cache check has been started for this connection and the last
            // report passed in was a connected one.
            return FServerCache_Avviato && FListenerConnesso;
        default:
            return false;
    }
}

int32_t TMain_ConnessioneStato::StatoCacheProgetto() const {
    if (IsServerMode()) {
        // Example: mode Unknown with a LAN location configured is server mode but not usable, so
        // the result is 0 and the synchronisation button stays hidden.
        if (IsConnessoAlDb() && FConnessione && FConnessione->IsOnServer())
            return FConnessione->DeterminaLatoPiuRecente(nullptr);
        return 0;
    }
    return IsConnessoAlDb() ? 1 : 0;
}

bool TMain_ConnessioneStato::Progetto_SyncIniziale_Avvia() {
    if (FProgetto_SyncIniziale_Eseguito) return false;
    // Both flags are set before the request, so an embedded report that arrives during the call
    // can clear FProgetto_SyncIniziale_InCorso without being overwritten. A null controller still
    // uses up the single run.
    FProgetto_SyncIniziale_Eseguito = true;
    FProgetto_SyncIniziale_InCorso = true;
    if (FConnessione) FConnessione->DbLocation_DetermineDatabaseBasedOnCfg();
    return true;
}
