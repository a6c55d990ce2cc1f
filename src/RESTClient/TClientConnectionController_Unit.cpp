/*
 * Keeps track of where the data live and of the connection to the LAN server, and announces
 * changes. The location file decides the mode; for a server, a pool task connects and the client's
 * events come back to OnMormotEvent, which updates the status fields and the timer. The timer then
 * checks a living connection or retries a lost one. Connecting and checking run in FPool, while
 * the timer and posted work belong to the thread of FContext. FAlive tells late callbacks whether
 * the controller still exists. The listener at the end filters the announced changes for its own
 * callback.
 */
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kCmdSelectDbLocationOpen = 54002;
constexpr int kCmdSelectDbLocationClosed = 54003;
}  // namespace

// Shared between the controller, its pool tasks and its callbacks, so that it can outlive the
// controller. Atomic because the destructor clears it while pool threads read it.
struct TClientConnectionController::TAlive {
    std::atomic<bool> Alive{true};
};

TClientConnectionController::TClientConnectionController(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory)
    : FAlive(std::make_shared<TAlive>()), FPool(std::make_unique<QThreadPool>()), FContext(std::make_unique<QObject>()),
      FConnectionFactory(std::move(a_connectionFactory)) {}

TClientConnectionController::~TClientConnectionController() {
    // The order matters. The flag falls first, so tasks still waiting in the pool return at once
    // and the view's close callback does nothing. Then waitForDone lets the running tasks, which
    // may hold this pointer, come to their end before any member goes away.
    FAlive->Alive = false;
    FPool->waitForDone();
    if (FViewSelectDbLocationOpen && FCloseSelectDbLocationView) {
        try {
            FCloseSelectDbLocationView();
        } catch (...) {
        }
    }
    FOpenSelectDbLocationView = nullptr;
    FCloseSelectDbLocationView = nullptr;
    if (FDb_Server_Timer) FDb_Server_Timer->stop();
    FContext.reset();  // the timer and every queued continuation go with it
    TServerClientControllerAccess::Uninstall(this);
    if (FmORMotClientController) FmORMotClientController->SetOnMormotEvent(nullptr);
    FmORMotClientController.reset();
}

void TClientConnectionController::Log(const QString& a_text) const {
    if (FOnLogText) FOnLogText(a_text);
}

void TClientConnectionController::Post(std::function<void()> a_work) {
    // Runs the work later on the thread of FContext; work still queued is discarded when FContext
    // is destroyed.
    QMetaObject::invokeMethod(
        FContext.get(),
        [work = std::move(a_work)]() {
            try {
                work();
            } catch (...) {
            }
        },
        Qt::QueuedConnection);
}

void TClientConnectionController::RunTask(std::function<void()> a_work) {
    // Work that has not begun is skipped once the controller is going away; work under way is
    // waited for by the destructor. An exception leaving a pool thread would end the program, so
    // it stops here.
    FPool->start([alive = FAlive, work = std::move(a_work)]() {
        if (!alive->Alive) return;
        try {
            work();
        } catch (...) {
        }
    });
}

// --- the data location ---

void TClientConnectionController::DbLocation_DetermineDatabaseBasedOnCfg() {
    TDbLocationCfg_LocalFile_Status_Enum status = TDbLocationCfg_Factory::GetLocalCfgFileStatus();
    Log(Format(u"[CCC] DBLocCfg status: %d."_s, {int(status)}));
    // A first start has no file: the embedded configuration is saved and the status read again, so
    // the switch normally goes to the embedded case. The result of the save is ignored, because
    // the second status shows whether the file now exists.
    if (status == TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste) {
        Log(u"[CCC] \"$DOC\\Cfg\\dbLoc.json\" non esiste, crea cfg DbEmbedded."_s);
        (void)TDbLocationCfg_Factory::SaveEmbedded();
        status = TDbLocationCfg_Factory::GetLocalCfgFileStatus();
    }
    switch (status) {
        case TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste:
            TViewConnectionStatusUpdateMessage::Send_UpdateUI_SelectDbLocation();
            UpdateLastKnownMode(TDb_Enum::db_Unknown, FDb_Server_ConnectionStatus);
            break;
        case TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteEmbedded:
            Log(u"[CCC] \"$DOC\\Cfg\\dbLoc.json\" esiste, la cfg è DbEmbedded."_s);
            TViewConnectionStatusUpdateMessage::Send_UpdateUI_Embedded();
            UpdateLastKnownMode(TDb_Enum::db_Embedded_FireDAC, FDb_Server_ConnectionStatus);
            FDb = TDb_Enum::db_Embedded_FireDAC;
            break;
        case TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteServer:
            TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status::db_scs_Idle, QString(),
                                                                     QString());
            // A configured server counts as unknown until it answers; Server_Connected later
            // announces db_REST_mORMot.
            UpdateLastKnownMode(TDb_Enum::db_Unknown, FDb_Server_ConnectionStatus);
            // Set before connecting, because Server_NotConnected and the timer do nothing while
            // FDb has another value.
            FDb = TDb_Enum::db_REST_mORMot;
            mORMot_ClientConnect_GetServerInfo_ASync();
            break;
        case TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteCloud:
            TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status::db_scs_Idle, QString(),
                                                                     QString());
            UpdateLastKnownMode(TDb_Enum::db_Unknown, FDb_Server_ConnectionStatus);
            FDb = TDb_Enum::db_Cloud;
            break;
        default:
            TViewConnectionStatusUpdateMessage::Send_UpdateUI_SelectDbLocation();
            UpdateLastKnownMode(TDb_Enum::db_Unknown, FDb_Server_ConnectionStatus);
            OpenSelectDbLocationView();
            break;
    }
}

// Reduces kind and status to the mode that listeners see, and broadcasts it when that mode or the
// server's name has changed, or on the first call. A server that is connecting, connected, then
// lost gives db_Unknown, db_REST_mORMot, db_Unknown; a repeated failure after that sends nothing.
void TClientConnectionController::UpdateLastKnownMode(TDb_Enum a_kind, TDb_Server_Connection_Status a_status) {
    TDb_Enum mode = FLastKnownDbConnectionMode;
    bool nameChanged = false;
    switch (a_kind) {
        case TDb_Enum::db_Unknown: mode = TDb_Enum::db_Unknown; break;
        case TDb_Enum::db_Embedded_FireDAC: mode = TDb_Enum::db_Embedded_FireDAC; break;
        case TDb_Enum::db_REST_mORMot:
            if (a_status == TDb_Server_Connection_Status::db_scs_Connected) {
                mode = TDb_Enum::db_REST_mORMot;
                nameChanged = FDb_Server_NameAndVersion != FLastKnownDbConnection_ServerNameAndVersion;
            } else {
                mode = TDb_Enum::db_Unknown;
            }
            break;
        case TDb_Enum::db_Cloud: break;
    }
    // Stored after the comparison above, otherwise nameChanged could never become true.
    FLastKnownDbConnection_ServerNameAndVersion = FDb_Server_NameAndVersion;
    if (!FLastKnownDbConnectionMode_IsValid || mode != FLastKnownDbConnectionMode || nameChanged) {
        FLastKnownDbConnectionMode_IsValid = true;
        FLastKnownDbConnectionMode = mode;
        TConnectionStatusChangedMessage::SendMessage(mode, FDb_Server_ConnectionStatus, FDb_Server_AddressAndPort,
                                                     FDb_Server_NameAndVersion);
    }
}

// --- server status ---

void TClientConnectionController::SendServerUI_AndUpdate() {
    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(FDb_Server_ConnectionStatus, FDb_Server_AddressAndPort,
                                                             FDb_Server_NameAndVersion);
    UpdateLastKnownMode(FDb, FDb_Server_ConnectionStatus);
}

void TClientConnectionController::Server_Connecting() {
    FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Connecting;
    FDb_Server_StatusDT = TClock::Now();
    FDb_Server_IsConnected = false;
    FDb_Server_AddressAndPort.clear();
    FDb_Server_NameAndVersion.clear();
    SendServerUI_AndUpdate();
}

void TClientConnectionController::Server_Connected(const QString& a_addressAndPort, const QString& a_nameAndVersion) {
    FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Connected;
    FDb_Server_StatusDT = TClock::Now();
    FDb_Server_IsConnected = true;
    FDb_Server_AddressAndPort = a_addressAndPort;
    FDb_Server_NameAndVersion = a_nameAndVersion;
    SendServerUI_AndUpdate();
}

void TClientConnectionController::Server_NotConnected() {
    // A late failure must not overwrite the display once the user has moved to another location.
    // Below, address and name stay as they were.
    if (FDb != TDb_Enum::db_REST_mORMot) return;
    FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_NotConnected;
    FDb_Server_StatusDT = TClock::Now();
    FDb_Server_IsConnected = false;
    SendServerUI_AndUpdate();
}

// --- connecting ---

std::shared_ptr<TmORMot_ClientController> TClientConnectionController::EnsureClientController() {
    if (!FmORMotClientController) {
        FmORMotClientController = std::make_shared<TmORMot_ClientController>(
            TClient_ConnectionController_Type::c_cc_t_NotSpecified, FConnectionFactory);
        // The client can outlive the controller, so its handler tests the flag before it uses
        // this.
        std::weak_ptr<TAlive> alive = FAlive;
        FmORMotClientController->SetOnMormotEvent([this, alive](TMormotClient_Event_Enum a_event, const QString& a_text) {
            const auto a = alive.lock();
            if (a && a->Alive) OnMormotEvent(a_event, a_text);
        });
    }
    // The server repositories, booking codes and receipt numbering reach the server through this
    // client; a pool thread may ask for it at any time, so the getter holds no pointer to us.
    std::weak_ptr<TmORMot_ClientController> client = FmORMotClientController;
    TServerClientControllerAccess::Install([client]() { return client.lock(); }, this);
    return FmORMotClientController;
}

void TClientConnectionController::mORMot_ClientConnect_GetServerInfo_ASync() {
    StopTimer();
    const std::shared_ptr<TmORMot_ClientController> client = EnsureClientController();
    // The task keeps the client alive by itself and holds no pointer to the controller. The
    // configuration is read in the pool too, and the outcome arrives as an event, so the result of
    // Connect is not used.
    RunTask([client]() {
        const std::unique_ptr<TDbLocationCfg> cfg = TDbLocationCfg_Factory::CreateFromLocalFile_or_Default();
        client->SetDbLocationCfg(cfg.get());
        (void)client->Connect();
    });
}

// Starts and stops the timer, which Qt allows only on the timer's own thread, so this has to run
// on the thread of FContext; the timer task gets here through Post.
void TClientConnectionController::OnMormotEvent(TMormotClient_Event_Enum a_event, const QString& /*a_text*/) {
    switch (a_event) {
        case TMormotClient_Event_Enum::mormotce_Deinit:
            StopTimer();
            FRESTServer_OperationRunning = false;
            break;
        case TMormotClient_Event_Enum::mormotce_Server_Connecting:
            StopTimer();
            Server_Connecting();
            break;
        case TMormotClient_Event_Enum::mormotce_Server_ConnectionParametersErr:
            // With wrong parameters the timer stays off, and no retry comes until a connection is
            // started anew. After a failed connection it runs again.
            StopTimer();
            Server_NotConnected();
            break;
        case TMormotClient_Event_Enum::mormotce_Server_Connected: {
            if (FViewSelectDbLocationOpen) break;
            StopTimer();
            bool connected = false;
            QString address, name;
            if (FmORMotClientController) {
                // No network traffic on the main thread: the client's own state.
                const TmORMotConnectionInfoRec info = FmORMotClientController->GetConnectionInfo(true);
                connected = info.IsConnected;
                const std::unique_ptr<TDbLocationCfg> cfg = FmORMotClientController->GetDbLocationCfg_Copy();
                address = info.ServerAddress;
                // Port 8080 turns "host" into "host:8080"; without a positive port the address
                // stays bare.
                if (cfg && cfg->FLAN_Port > 0) address += u":"_s + QString::number(cfg->FLAN_Port);
                name = FmORMotClientController->ConnectedTo_ServerNameAndVersion();
            }
            if (connected)
                Server_Connected(address, name);
            else
                Server_NotConnected();
            RestartTimer();
            break;
        }
        case TMormotClient_Event_Enum::mormotce_Server_ConnectionFailed:
            StopTimer();
            Server_NotConnected();
            RestartTimer();
            break;
        case TMormotClient_Event_Enum::mormotce_OperationStart: FRESTServer_OperationRunning = true; break;
        case TMormotClient_Event_Enum::mormotce_OperationEnd:
        case TMormotClient_Event_Enum::mormotce_OperationEndErr: FRESTServer_OperationRunning = false; break;
        default: break;
    }
}

// --- the timer ---

bool TClientConnectionController::StopTimer() {
    if (!FDb_Server_Timer) return false;
    // Read before stopping: OpenSelectDbLocationView keeps the answer to know whether a cancelled
    // view has to start the timer again.
    const bool wasActive = FDb_Server_Timer->isActive();
    FDb_Server_Timer->stop();
    return wasActive;
}

void TClientConnectionController::RestartTimer() {
    if (!FDb_Server_Timer) {
        // Created at first use as a child of FContext, which deletes it; the raw pointer owns
        // nothing.
        FDb_Server_Timer = new QTimer(FContext.get());
        FDb_Server_Timer->setInterval(FTimerIntervalMs);
        FDb_Server_Timer_InCorso = false;
        QObject::connect(FDb_Server_Timer, &QTimer::timeout, FContext.get(), [this]() {
            try {
                mORMot_Timer_OnTimer();
            } catch (...) {
            }
        });
    }
    FDb_Server_Timer->stop();
    FDb_Server_Timer->start();
}

bool TClientConnectionController::IsTimerActive() const { return FDb_Server_Timer && FDb_Server_Timer->isActive(); }

void TClientConnectionController::SetTimerIntervalMs(int a_ms) {
    FTimerIntervalMs = a_ms;
    if (FDb_Server_Timer) FDb_Server_Timer->setInterval(a_ms);
}

void TClientConnectionController::mORMot_Timer_OnTimer() {
    if (FSospendi || FDb_Server_Timer_InCorso) return;
    const bool wasConnected = FDb_Server_ConnectionStatus == TDb_Server_Connection_Status::db_scs_Connected;
    const bool notConnected = FDb_Server_ConnectionStatus == TDb_Server_Connection_Status::db_scs_NotConnected;
    if (FDb != TDb_Enum::db_REST_mORMot || FViewSelectDbLocationOpen || FRESTServer_OperationRunning ||
        !(wasConnected || notConnected))
        return;
    // Raised before the task is queued, so ticks arriving during a slow call do not pile up more
    // tasks.
    FDb_Server_Timer_InCorso = true;
    const std::shared_ptr<TmORMot_ClientController> client = FmORMotClientController;
    std::weak_ptr<TAlive> alive = FAlive;
    RunTask([this, client, wasConnected, alive]() {
        // Lowers the flag on each way out of the task, an exception included; a flag left raised
        // would stop all later checks.
        struct TClearInCorso {
            TClientConnectionController* Owner;
            std::weak_ptr<TAlive> Alive;
            ~TClearInCorso() {
                if (const auto a = Alive.lock(); a && a->Alive) Owner->FDb_Server_Timer_InCorso = false;
            }
        } clear{this, alive};
        // Tested again, because an operation can have started while the task waited in the pool.
        if (!client || FRESTServer_OperationRunning) return;
        if (wasConnected) {
            const std::unique_ptr<TGetServerInfo_Result> info = client->MormotClient_EseguiMetodo_GetServerInfo();
            // A missing or not executed answer counts as a lost connection. The posted event sets
            // the status to not connected and restarts the timer, so the next effective tick takes
            // the other branch and tries to connect.
            if (!info || !info->FEseguito) {
                if (const auto a = alive.lock(); a && a->Alive)
                    Post([this]() { OnMormotEvent(TMormotClient_Event_Enum::mormotce_Server_ConnectionFailed, QString()); });
            }
        } else {
            const std::unique_ptr<TDbLocationCfg> cfg = TDbLocationCfg_Factory::CreateFromLocalFile_or_Default();
            client->SetDbLocationCfg(cfg.get());
            (void)client->Connect();
        }
    });
}

// --- the select-location view ---

void TClientConnectionController::OpenSelectDbLocationView() {
    if (FViewSelectDbLocationOpen) {
        Log(u"[CCC] ERROR SelectDB view Already open."_s);
        return;
    }
    FViewSelectDbLocationOpen = true;
    Log(u"[CCC] SendMsg SelectDBViewOpen.."_s);
    TMessageFromMainMenu::Invia(kCmdSelectDbLocationOpen);
    FViewSelectDbLocation_RestartTimer = StopTimer();
    FViewSelectDbLocationModalResult = false;
    std::weak_ptr<TAlive> alive = FAlive;
    // The view may call this at once or much later, even after the controller is gone, hence the
    // weak flag.
    auto onClose = [this, alive](bool a_saved) {
        const auto a = alive.lock();
        if (a && a->Alive) SelectDbLocationView_Closed(a_saved);
    };
    // Without an installed opener the view counts as cancelled, so the open flag does not stay
    // set.
    if (FOpenSelectDbLocationView)
        FOpenSelectDbLocationView(onClose);
    else
        onClose(false);
}

void TClientConnectionController::SelectDbLocationView_Closed(bool a_saved) {
    if (!FViewSelectDbLocationOpen) return;  // a second close is ignored
    Log(u"[CCC] View SelectDBView close proc.."_s);
    Log(u"[CCC] View SelectDBView closed.."_s);
    FViewSelectDbLocationModalResult = a_saved;
    // Cleared before the configuration is evaluated, since that can open the view again and
    // OpenSelectDbLocationView refuses while the flag is set.
    FViewSelectDbLocationOpen = false;
    // A saved view leaves the timer to the new configuration; a cancelled one restarts it if it
    // was running before the view opened.
    if (a_saved) {
        Log(u"[CCC] View SelectDBView closed 1 (update DBLocCfg status).."_s);
        DbLocation_DetermineDatabaseBasedOnCfg();
    } else if (FViewSelectDbLocation_RestartTimer) {
        Log(u"[CCC] View SelectDBView close 2.."_s);
        RestartTimer();
    }
    Log(u"[CCC] View SelectDBView close. SendMsg ViewClosed.."_s);
    TMessageFromMainMenu::Invia(kCmdSelectDbLocationClosed);
}

void TClientConnectionController::ClickEventInViewConnectionStatus(TViewConnectionStatusActionEnum a_action) {
    Log(Format(u"CCC Action: %d."_s, {int(a_action)}));
    const int value = int(a_action);
    if (value < 0 || value > 6) return;
    if (a_action == TViewConnectionStatusActionEnum::vcsa_TryConnect)
        mORMot_ClientConnect_GetServerInfo_ASync();
    else
        OpenSelectDbLocationView();
}

void TClientConnectionController::SelectDbLocation_RichiestaDiChiusuraDallEsterno() {
    if (FViewSelectDbLocationOpen && FCloseSelectDbLocationView) FCloseSelectDbLocationView();
}

bool TClientConnectionController::AndroidBack() { return true; }

// --- the singleton ---

TClientConnectionController& GetClientConnectionController() {
    // Never deleted, so the destructor does not run at program exit. The first call creates the
    // controller and thereby fixes the thread of FContext, so it belongs on the main thread.
    static TClientConnectionController* instance = new TClientConnectionController();
    return *instance;
}

bool ClientConnection_IsOnServer() {
    TClientConnectionController& c = GetClientConnectionController();
    return c.FDb_Server_IsConnected && c.FDb_Server_ConnectionStatus == TDb_Server_Connection_Status::db_scs_Connected;
}

// --- the listener ---

TRESTClient_ConnectionStatus_Listener::TRESTClient_ConnectionStatus_Listener() {
    // The subscription holds this pointer, so the object must not move, and the destructor has to
    // unsubscribe.
    FSubscriptionId = TMessageManager::DefaultManager().SubscribeToMessage<TConnectionStatusChangedMessage>(
        [this](const void*, const TConnectionStatusChangedMessage& a_message) { OnMessage(a_message); });
}

TRESTClient_ConnectionStatus_Listener::~TRESTClient_ConnectionStatus_Listener() {
    TMessageManager::DefaultManager().Unsubscribe<TConnectionStatusChangedMessage>(FSubscriptionId);
}

void TRESTClient_ConnectionStatus_Listener::OnMessage(const TConnectionStatusChangedMessage& a_message) {
    // The first message always counts. Later ones count when the mode or the server name differs;
    // a new server status alone does not.
    const bool changed = !FLastKnownDbConnectionMode_IsValid ||
                         a_message.FServerNameAndVersion != FLastKnownDbConnectionMode_ServerNameAndVersion ||
                         a_message.FDBMode != FLastKnownDbConnectionMode;
    if (!changed) return;
    ++FStatus_Count;
    FStatus_DTUTC = TClock::NowUTC();
    FLastKnownDbConnectionMode = a_message.FDBMode;
    FLastKnownDbConnectionMode_ServerNameAndVersion = a_message.FServerNameAndVersion;
    const bool serverConnected = a_message.FServerStatus == TDb_Server_Connection_Status::db_scs_Connected;
    // Embedded data count as connected without a server, a server or the cloud only with a
    // connected status, and db_Unknown never.
    FIsConnected = a_message.FDBMode == TDb_Enum::db_Embedded_FireDAC ||
                   ((a_message.FDBMode == TDb_Enum::db_REST_mORMot || a_message.FDBMode == TDb_Enum::db_Cloud) &&
                    serverConnected);
    FLastKnownDbConnectionMode_IsValid = true;
    DoOnConnectionStatusChangedSync(a_message.FDBMode);
}

void TRESTClient_ConnectionStatus_Listener::DoOnConnectionStatusChangedSync(TDb_Enum a_kind) {
    if (!FOnConnectionStatusChanged) return;
    // A blocking queued call from the main thread would wait for itself, so there the callback
    // runs directly. It also does so without an application object, which the queued call needs as
    // its target.
    if (!QCoreApplication::instance() || IsMainThread()) {
        FOnConnectionStatusChanged(a_kind);
        return;
    }
    // The calling thread waits until the main thread has run the callback, so the main thread must
    // not be waiting for that thread meanwhile.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, a_kind]() { FOnConnectionStatusChanged(a_kind); },
        Qt::BlockingQueuedConnection);
}
