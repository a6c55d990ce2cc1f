#pragma once
// Where this device keeps its bookings now and, when they live on the LAN server, whether the
// server is reachable: the one process-wide TClientConnectionController reads "dbLoc.json",
// decides the kind in use, connects to the server on a pool task, checks it every 5 seconds,
// tells the status line what to show (TViewConnectionStatusUpdateMessage) and tells the program
// when the usable connection changes (TConnectionStatusChangedMessage). Every REST request takes
// its client controller from here.
//
// All fields are written on the main thread; pool tasks only connect and ask the server's
// information, and come back to the main thread for every change.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

class QObject;
class QTimer;
class QThreadPool;
class IClientSide_RESTConnectionFactory;

class TClientConnectionController {
public:
    // The select-location view, as the user interface shows it: opened modally, it calls
    // a_onClose once with true when the operator saved a location.
    using TOpenSelectDbLocationView = std::function<void(std::function<void(bool a_saved)> a_onClose)>;

    // Must be made on the main thread.
    explicit TClientConnectionController(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory = nullptr);
    ~TClientConnectionController();
    TClientConnectionController(const TClientConnectionController&) = delete;
    TClientConnectionController& operator=(const TClientConnectionController&) = delete;

    // Reads the configuration and sets the kind in use; a missing file gets an embedded one.
    void DbLocation_DetermineDatabaseBasedOnCfg();
    // The status line's action: vcsa_TryConnect connects, the others open the select-location
    // view, a value above 6 does nothing.
    void ClickEventInViewConnectionStatus(TViewConnectionStatusActionEnum a_action);
    void SelectDbLocation_RichiestaDiChiusuraDallEsterno();
    bool AndroidBack();

    // Stops the timer and connects on a pool task; the outcome arrives as the client's events.
    void mORMot_ClientConnect_GetServerInfo_ASync();
    // One tick of the 5-second check (the timer calls it; a test may call it itself).
    void mORMot_Timer_OnTimer();
    // The client controller's events, on the main thread.
    void OnMormotEvent(TMormotClient_Event_Enum a_event, const QString& a_text);
    bool IsTimerActive() const;
    // The timer's interval, 5000 ms unless a test changes it.
    void SetTimerIntervalMs(int a_ms);

    // Installed by the user interface; without one the view counts as closed without saving.
    void SetOpenSelectDbLocationView(TOpenSelectDbLocationView a_open) { FOpenSelectDbLocationView = std::move(a_open); }
    // Asks the open view to close; installed with the view.
    void SetCloseSelectDbLocationView(std::function<void()> a_close) { FCloseSelectDbLocationView = std::move(a_close); }

    // Read by the REST callers: the client controller (null before the first connection).
    std::shared_ptr<TmORMot_ClientController> FmORMotClientController;

    TDb_Enum FLastKnownDbConnectionMode = TDb_Enum::db_Unknown;
    bool FLastKnownDbConnectionMode_IsValid = false;
    QString FLastKnownDbConnection_ServerNameAndVersion;
    TDb_Enum FDb = TDb_Enum::db_Unknown;
    TDb_Server_Connection_Status FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
    TDateTime FDb_Server_StatusDT = 0;
    bool FDb_Server_IsConnected = false;
    QString FDb_Server_AddressAndPort;
    QString FDb_Server_NameAndVersion;
    std::atomic<bool> FDb_Server_Timer_InCorso{false};
    std::atomic<bool> FRESTServer_OperationRunning{false};
    bool FViewSelectDbLocationOpen = false;
    bool FViewSelectDbLocationModalResult = false;
    bool FViewSelectDbLocation_RestartTimer = false;
    std::atomic<bool> FSospendi{false};
    std::function<void(const QString&)> FOnLogText;

private:
    void Log(const QString& a_text) const;
    void UpdateLastKnownMode(TDb_Enum a_kind, TDb_Server_Connection_Status a_status);
    void SendServerUI_AndUpdate();
    void Server_Connecting();
    void Server_Connected(const QString& a_addressAndPort, const QString& a_nameAndVersion);
    void Server_NotConnected();
    void OpenSelectDbLocationView();
    void SelectDbLocationView_Closed(bool a_saved);
    // Returns whether it was running.
    bool StopTimer();
    void RestartTimer();
    std::shared_ptr<TmORMot_ClientController> EnsureClientController();
    // Runs on a pool task; never after the controller is gone.
    void RunTask(std::function<void()> a_work);
    // Back to the main thread, never after the controller is gone.
    void Post(std::function<void()> a_work);

    struct TAlive;
    std::shared_ptr<TAlive> FAlive;
    std::unique_ptr<QThreadPool> FPool;  // the controller's own tasks, waited for on destruction
    std::unique_ptr<QObject> FContext;
    QTimer* FDb_Server_Timer = nullptr;  // owned by FContext
    int FTimerIntervalMs = 5000;
    std::shared_ptr<IClientSide_RESTConnectionFactory> FConnectionFactory;
    TOpenSelectDbLocationView FOpenSelectDbLocationView;
    std::function<void()> FCloseSelectDbLocationView;
};

// The singleton, made on the first call (on the main thread) and kept until the program ends.
TClientConnectionController& GetClientConnectionController();
// Connected to the LAN server now.
bool ClientConnection_IsOnServer();

// The receiving end of TConnectionStatusChangedMessage: calls its procedure on the main thread
// with the kind now in use each time the usable connection changes.
class TRESTClient_ConnectionStatus_Listener {
public:
    using TConnectionStatusChangedProc = std::function<void(TDb_Enum a_kind)>;

    TRESTClient_ConnectionStatus_Listener();
    ~TRESTClient_ConnectionStatus_Listener();
    TRESTClient_ConnectionStatus_Listener(const TRESTClient_ConnectionStatus_Listener&) = delete;
    TRESTClient_ConnectionStatus_Listener& operator=(const TRESTClient_ConnectionStatus_Listener&) = delete;

    bool GetIsConnected() const { return FIsConnected; }

    TConnectionStatusChangedProc FOnConnectionStatusChanged;
    bool FLastKnownDbConnectionMode_IsValid = false;
    int32_t FStatus_Count = 0;
    TDateTime FStatus_DTUTC = 0;
    TDb_Enum FLastKnownDbConnectionMode = TDb_Enum::db_Unknown;
    QString FLastKnownDbConnectionMode_ServerNameAndVersion;

private:
    void OnMessage(const TConnectionStatusChangedMessage& a_message);
    void DoOnConnectionStatusChangedSync(TDb_Enum a_kind);

    bool FIsConnected = false;
    int32_t FSubscriptionId = 0;
};
