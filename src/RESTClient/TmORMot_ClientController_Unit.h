#pragma once
// The one object through which the device speaks to the LAN server. It reads the server's
// address from its own copy of the data-location configuration, creates the REST connection on
// demand, tells whether the server is reachable and runs each server method as an operation:
// take the server lock, make a fresh proxy of the server's service (which checks its contract),
// call the method, parse the reply, time the steps, and report start and end as events on the
// main thread.
//
// Server operations never raise for an unreachable server or a bad reply: they return null,
// false or an empty text, and the caller words the failure. Any thread may call the controller;
// all use of the REST client is serialised by the server lock (TRepository_Client_Queue), which
// the controller's own nested steps take again on the same thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TDbLocationCfg;
class IClientSide_RESTConnection;
class IClientSide_RESTConnectionFactory;
class ICalvexaServerMethods;
class TSQLRestClientHTTP;
class TRestOperationResult;
class TGetServerInfo_Result;
class TGetPO_Result;

enum class TClient_ConnectionController_Type : uint8_t { c_cc_t_NotSpecified = 0, c_cc_t_ConnectionTest = 1 };

enum class TMormotClient_Event_Enum : uint8_t {
    mormotce_NonSpecificato = 0,
    mormotce_CloseConnection = 1,
    mormotce_Deinit = 2,
    mormotce_Server_Connecting = 3,
    mormotce_Server_ConnectionParametersErr = 4,
    mormotce_Server_Connected = 5,
    mormotce_Server_ConnectionFailed = 6,
    mormotce_OperationStart = 7,
    mormotce_OperationEnd = 8,
    mormotce_OperationEndErr = 9,
};

// Called on the main thread with the event and its text (the operation name for
// mormotce_OperationStart, empty otherwise).
using TMormotClient_Event_Proc = std::function<void(TMormotClient_Event_Enum a_event, const QString& a_text)>;

struct TmORMotConnectionInfoRec {
    QString ServerAddress;
    bool UseHttps = false;
    bool IsConnected = false;
    QString Connected_ServerName;
};

class TmORMot_ClientController {
public:
    // A connection-test controller uses the fast time-outs, any other the normal ones. The
    // connection factory defaults to the program's own; a test may give one with short time-outs.
    explicit TmORMot_ClientController(TClient_ConnectionController_Type a_type,
                                      std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory = nullptr);
    // Clears the event handler first (no event of the shutdown reaches the owner), then
    // de-initialises.
    ~TmORMot_ClientController();
    TmORMot_ClientController(const TmORMot_ClientController&) = delete;
    TmORMot_ClientController& operator=(const TmORMot_ClientController&) = delete;

    // The owner's event handler; may be empty.
    void SetOnMormotEvent(TMormotClient_Event_Proc a_handler);
    TClient_ConnectionController_Type TimeoutType() const { return FTimeoutType; }

    // Copies the configuration (no reconnection: it takes effect at the next client creation).
    void SetDbLocationCfg(const TDbLocationCfg* a_dbLocationCfg);
    // A copy of the controller's configuration.
    std::unique_ptr<TDbLocationCfg> GetDbLocationCfg_Copy() const;

    // True whenever a REST client object exists, even when the server did not answer; a caller
    // that needs a reachable server checks ConnectedTo_ServerNameAndVersion.
    [[nodiscard]] bool Connect();
    void CloseConnection();
    // The server's name and version read by the last successful Connect; "" otherwise.
    QString ConnectedTo_ServerNameAndVersion() const;

    // a_veloce: no network traffic; otherwise asks the server (under the server lock). Raises
    // "Not implemented. DB Location: %d." for a location outside the four.
    TmORMotConnectionInfoRec GetConnectionInfo(bool a_veloce);
    // Asks the server.
    [[nodiscard]] bool MormotClient_GetIsConnected();
    // No network traffic: a client exists, its connection is open and it knows a server time stamp.
    [[nodiscard]] bool MormotClient_GetIsConnected_Now() const;
    // Both raise "Not implemented. DB Location: %d." for a location outside the four.
    QString DbLocationCfg_GetServerAddress() const;
    bool DbLocationCfg_GetUseHttps() const;
    // The REST client, or null; a caller keeps the reference for the length of its use.
    std::shared_ptr<TSQLRestClientHTTP> iGetmORMotConnectionObj() const;
    bool iIsmORMotConnectionObjNull() const;

    // The server operations.
    std::unique_ptr<TGetServerInfo_Result> MormotClient_EseguiMetodo_GetServerInfo();
    [[nodiscard]] bool MormotClient_EseguiMetodo_Booking_DeleteAll();
    // The general command channel: a JSON request of the program's own formats, the server's
    // JSON reply; "" when the lock, the proxy or a step failed.
    QString MormotClient_EseguiMetodo_SYNC_GetPOS(const QString& a_poAsJSON);
    QString MormotClient_EseguiMetodo_SYNC_SaveBooking(const QString& a_poAsJSON);
    QString MormotClient_EseguiMetodo_SYNC_DeleteBooking(const QString& ARequestJSON);
    std::unique_ptr<TGetPO_Result> MormotClient_EseguiMetodo_SelectPO_byID_Sync(int64_t ABookingId);
    [[nodiscard]] bool MormotClient_EseguiMetodo_CreaBackup(int64_t a_progettoId);

    // The stopwatch line of the last operation ("" before the first); for logs.
    QString LastOperationTimingText() const;

private:
    struct TServerAddress {
        QString Address;
        int32_t Port = 0;
        bool UseHttps = false;
    };
    struct TEventSink;

    TServerAddress ResolveServerAddress() const;
    std::shared_ptr<IClientSide_RESTConnection> CurrentConnection() const;
    void SetConnection(std::shared_ptr<IClientSide_RESTConnection> a_connection);
    void ReleaseConnection();
    bool CreateClient();
    bool CreateClientIfRequired();
    std::unique_ptr<ICalvexaServerMethods> CreateServerInterface();
    void Deinizializza();
    void MormotClient_LogEvent(TMormotClient_Event_Enum a_event, const QString& a_text) const;

    using TExecuteStep = std::function<QString(ICalvexaServerMethods& a_proxy)>;
    using TParseStep = std::function<std::unique_ptr<TRestOperationResult>(const QString& a_reply)>;
    std::unique_ptr<TRestOperationResult> MormotClient_EseguiMetodo(const QString& a_name,
                                                                    const TExecuteStep& a_execute,
                                                                    const TParseStep& a_parse);
    QString RunTextOperation(const QString& a_name, const TExecuteStep& a_execute);

    mutable std::mutex FStateMutex;  // guards the configuration, the connection and the texts
    std::unique_ptr<TDbLocationCfg> FDbLocationCfg;
    bool FMormotClient_Inizializzato = false;
    std::shared_ptr<IClientSide_RESTConnection> FRESTConnection;
    QString FConnectedTo_ServerNameAndVersion;
    QString FLastOperationTimingText;
    std::shared_ptr<TEventSink> FOnMormotEvent;
    TClient_ConnectionController_Type FTimeoutType;
    std::shared_ptr<IClientSide_RESTConnectionFactory> FConnectionFactory;
    std::mutex FInternalLock;  // serialises GetConnectionInfo
};
