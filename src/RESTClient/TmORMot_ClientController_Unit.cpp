#include "RESTClient/TmORMot_ClientController_Unit.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_Booking_SelectOne_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "RESTClient/TClientSide_RESTConnection_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"

using namespace Qt::StringLiterals;

// The owner's handler, shared with the events already queued to the main thread: the destructor
// clears it, so a queued event of a controller that is gone reaches nobody.
struct TmORMot_ClientController::TEventSink {
    std::mutex Mutex;
    TMormotClient_Event_Proc Handler;

    void Set(TMormotClient_Event_Proc a_handler) {
        std::lock_guard g(Mutex);
        Handler = std::move(a_handler);
    }
    bool HasHandler() {
        std::lock_guard g(Mutex);
        return bool(Handler);
    }
    void Call(TMormotClient_Event_Enum a_event, const QString& a_text) {
        TMormotClient_Event_Proc handler;
        {
            std::lock_guard g(Mutex);
            handler = Handler;
        }
        if (!handler) return;
        try {
            handler(a_event, a_text);
        } catch (const std::exception& e) {
            qWarning("Server link event handler failed: %s", qUtf8Printable(ExceptionMessageText(e)));
        } catch (...) {
            qWarning("Server link event handler failed.");
        }
    }
};

namespace {
const QString kOperationPrefix = u"ClientC."_s;

// The plain carrier of a reply text: executed, error code 0, the reply as error text.
std::unique_ptr<TRestOperationResult> ReplyCarrier(const QString& a_reply) {
    auto result = std::make_unique<TRestOperationResult>();
    result->FEseguito = true;
    result->FErrorCode = 0;
    result->FErrorText = a_reply;
    return result;
}

// Executed exactly when the execute step said "OK".
std::unique_ptr<TRestOperationResult> OkFlagResult(const QString& a_text) {
    auto result = std::make_unique<TRestOperationResult>();
    result->FEseguito = a_text == u"OK"_s;
    result->FErrorCode = 0;
    if (!result->FEseguito) result->FErrorText = a_text;
    return result;
}

// The result as the kind its parse step made, or null.
template <typename T>
std::unique_ptr<T> ResultAs(std::unique_ptr<TRestOperationResult> a_result) {
    T* typed = dynamic_cast<T*>(a_result.get());
    if (!typed) return nullptr;
    (void)a_result.release();
    return std::unique_ptr<T>(typed);
}
}  // namespace

TmORMot_ClientController::TmORMot_ClientController(TClient_ConnectionController_Type a_type,
                                                   std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory)
    : FDbLocationCfg(std::make_unique<TDbLocationCfg>()),
      FOnMormotEvent(std::make_shared<TEventSink>()),
      FTimeoutType(a_type),
      FConnectionFactory(a_connectionFactory ? std::move(a_connectionFactory)
                                             : std::make_shared<TClientSide_RESTConnectionFactory_mORMot>()) {}

TmORMot_ClientController::~TmORMot_ClientController() {
    FOnMormotEvent->Set(nullptr);
    try {
        Deinizializza();
    } catch (...) {
    }
}

void TmORMot_ClientController::SetOnMormotEvent(TMormotClient_Event_Proc a_handler) {
    FOnMormotEvent->Set(std::move(a_handler));
}

void TmORMot_ClientController::SetDbLocationCfg(const TDbLocationCfg* a_dbLocationCfg) {
    std::lock_guard g(FStateMutex);
    FDbLocationCfg->CopyFrom(a_dbLocationCfg);
}

std::unique_ptr<TDbLocationCfg> TmORMot_ClientController::GetDbLocationCfg_Copy() const {
    auto copy = std::make_unique<TDbLocationCfg>();
    std::lock_guard g(FStateMutex);
    copy->CopyFrom(FDbLocationCfg.get());
    return copy;
}

void TmORMot_ClientController::MormotClient_LogEvent(TMormotClient_Event_Enum a_event, const QString& a_text) const {
    if (!FOnMormotEvent->HasHandler()) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || IsMainThread()) {
        FOnMormotEvent->Call(a_event, a_text);
        return;
    }
    QMetaObject::invokeMethod(
        app, [sink = FOnMormotEvent, a_event, a_text] { sink->Call(a_event, a_text); }, Qt::QueuedConnection);
}

TmORMot_ClientController::TServerAddress TmORMot_ClientController::ResolveServerAddress() const {
    TDbLocationCfg cfg;
    {
        std::lock_guard g(FStateMutex);
        cfg.CopyFrom(FDbLocationCfg.get());
    }
    TServerAddress address;
    switch (cfg.FDbLocation) {
        case TDbLocation_Enum::dbl_NonSpecificato:
        case TDbLocation_Enum::dbl_Embedded:
            break;
        case TDbLocation_Enum::dbl_LAN:
            if (cfg.LANAddress_IsValid()) {
                address.Address = cfg.FLAN_Address;
                address.Port = cfg.FLAN_Port;
                address.UseHttps = cfg.FLAN_UseHttps;
            }
            break;
        case TDbLocation_Enum::dbl_Cloud:
            address.Address = cfg.FCloud_Address;
            address.Port = 0;
            address.UseHttps = cfg.FCloud_UseHttps;
            break;
        default:
            throw Exception(Format(u"Not implemented. DB Location: %d."_s, {int(cfg.FDbLocation)}));
    }
    return address;
}

QString TmORMot_ClientController::DbLocationCfg_GetServerAddress() const { return ResolveServerAddress().Address; }

bool TmORMot_ClientController::DbLocationCfg_GetUseHttps() const { return ResolveServerAddress().UseHttps; }

std::shared_ptr<IClientSide_RESTConnection> TmORMot_ClientController::CurrentConnection() const {
    std::lock_guard g(FStateMutex);
    return FRESTConnection;
}

void TmORMot_ClientController::SetConnection(std::shared_ptr<IClientSide_RESTConnection> a_connection) {
    std::shared_ptr<IClientSide_RESTConnection> old;
    {
        std::lock_guard g(FStateMutex);
        old = std::move(FRESTConnection);
        FRESTConnection = std::move(a_connection);
    }
    // The old connection goes here, outside the state lock; a running operation still holds
    // its own reference to the REST client.
}

void TmORMot_ClientController::ReleaseConnection() {
    MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_CloseConnection, QString());
    SetConnection(nullptr);
}

std::shared_ptr<TSQLRestClientHTTP> TmORMot_ClientController::iGetmORMotConnectionObj() const {
    const std::shared_ptr<IClientSide_RESTConnection> connection = CurrentConnection();
    return connection ? connection->GetConnectionObject() : nullptr;
}

bool TmORMot_ClientController::iIsmORMotConnectionObjNull() const { return !iGetmORMotConnectionObj(); }

bool TmORMot_ClientController::MormotClient_GetIsConnected_Now() const {
    try {
        const std::shared_ptr<TSQLRestClientHTTP> client = iGetmORMotConnectionObj();
        return client && client->IsConnectionOpen() && !client->ServerURL().isEmpty() &&
               client->ServerTimeStamp() > 0;
    } catch (...) {
        return false;
    }
}

bool TmORMot_ClientController::MormotClient_GetIsConnected() {
    const TServerLockGuard lock(u"ClientC.GetIsConnected"_s);
    if (!lock.IsLocked()) return false;
    try {
        const std::shared_ptr<IClientSide_RESTConnection> connection = CurrentConnection();
        if (!connection) return false;
        QString text;
        return connection->CheckCanConnect(text);
    } catch (...) {
        return false;
    }
}

TmORMotConnectionInfoRec TmORMot_ClientController::GetConnectionInfo(bool a_veloce) {
    std::lock_guard g(FInternalLock);
    const TServerAddress address = ResolveServerAddress();
    TmORMotConnectionInfoRec info;
    info.ServerAddress = address.Address;
    info.UseHttps = address.UseHttps;
    info.IsConnected = a_veloce ? MormotClient_GetIsConnected_Now() : MormotClient_GetIsConnected();
    if (info.IsConnected) {
        const std::shared_ptr<TSQLRestClientHTTP> client = iGetmORMotConnectionObj();
        if (client && client->IsConnectionOpen()) info.Connected_ServerName = client->ServerURL();
    }
    return info;
}

QString TmORMot_ClientController::ConnectedTo_ServerNameAndVersion() const {
    std::lock_guard g(FStateMutex);
    return FConnectedTo_ServerNameAndVersion;
}

QString TmORMot_ClientController::LastOperationTimingText() const {
    std::lock_guard g(FStateMutex);
    return FLastOperationTimingText;
}

bool TmORMot_ClientController::CreateClient() {
    SetConnection(nullptr);
    MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_Connecting, QString());
    try {
        const TServerAddress address = ResolveServerAddress();
        if (address.Address.isEmpty()) {
            MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_ConnectionParametersErr, QString());
            return false;
        }
        const TClientSide_RESTConnectionTimeoutsKind kind =
            FTimeoutType == TClient_ConnectionController_Type::c_cc_t_ConnectionTest
                ? TClientSide_RESTConnectionTimeoutsKind::rctk_Fast
                : TClientSide_RESTConnectionTimeoutsKind::rctk_Normal;
        auto params = std::make_shared<TClientSide_CreateRESTConnectionParams>(address.Address, address.Port,
                                                                               address.UseHttps, kind);
        std::shared_ptr<IClientSide_RESTConnection> connection = FConnectionFactory->CreateConnection(params);
        SetConnection(connection);
        QString text;
        (void)connection->CheckCanConnect(text);
        if (MormotClient_GetIsConnected_Now()) {
            MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_Connected, QString());
            return true;
        }
        MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_ConnectionFailed, QString());
        return false;
    } catch (...) {
        MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_ConnectionFailed, QString());
        return false;
    }
}

bool TmORMot_ClientController::CreateClientIfRequired() {
    const TServerLockGuard lock(u"ClientC.CreateClientIfR"_s);
    if (!lock.IsLocked()) return false;
    try {
        bool initialise = false;
        {
            std::lock_guard g(FStateMutex);
            initialise = !FMormotClient_Inizializzato;
            FMormotClient_Inizializzato = true;
        }
        if (initialise) SetConnection(nullptr);
        if (!iGetmORMotConnectionObj()) (void)CreateClient();
        return iGetmORMotConnectionObj() != nullptr;
    } catch (...) {
        return false;
    }
}

bool TmORMot_ClientController::Connect() {
    const TServerLockGuard lock(u"ClientC.Connect"_s);
    if (!lock.IsLocked()) return false;
    try {
        bool initialised = false;
        {
            std::lock_guard g(FStateMutex);
            FConnectedTo_ServerNameAndVersion.clear();
            initialised = FMormotClient_Inizializzato;
        }
        bool result = false;
        const std::shared_ptr<IClientSide_RESTConnection> connection = CurrentConnection();
        if (!initialised || !connection || !connection->GetConnectionObject()) {
            result = CreateClientIfRequired();
        } else {
            QString text;
            if (connection->CheckCanConnect(text)) {
                result = true;
            } else {
                ReleaseConnection();
                result = CreateClientIfRequired();
            }
        }
        if (result && GetConnectionInfo(true).IsConnected) {
            if (const std::unique_ptr<TGetServerInfo_Result> info = MormotClient_EseguiMetodo_GetServerInfo()) {
                {
                    std::lock_guard g(FStateMutex);
                    FConnectedTo_ServerNameAndVersion = Format(u"%s %s"_s, {info->FName, info->FVersionDisplayText});
                }
                MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Server_Connected, QString());
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

void TmORMot_ClientController::CloseConnection() {
    // Released also when the lock was refused: a running operation keeps its own client.
    const TServerLockGuard lock(u"[ClientC].CloseConnection."_s);
    ReleaseConnection();
}

void TmORMot_ClientController::Deinizializza() {
    const TServerLockGuard lock(u"[ClientC].Deinizializza."_s);
    CloseConnection();
    {
        std::lock_guard g(FStateMutex);
        FMormotClient_Inizializzato = false;
    }
    MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_Deinit, QString());
}

std::unique_ptr<ICalvexaServerMethods> TmORMot_ClientController::CreateServerInterface() {
    const TServerLockGuard lock(u"ClientC.CreateServerInterface"_s);
    if (!lock.IsLocked()) return nullptr;
    try {
        if (!CreateClientIfRequired()) return nullptr;
        std::shared_ptr<TSQLRestClientHTTP> client = iGetmORMotConnectionObj();
        if (!client) return nullptr;
        return std::make_unique<TServiceCalvexaServerMethods>(std::move(client));
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TRestOperationResult> TmORMot_ClientController::MormotClient_EseguiMetodo(const QString& a_name,
                                                                                          const TExecuteStep& a_execute,
                                                                                          const TParseStep& a_parse) {
    const TServerLockGuard lock(kOperationPrefix + a_name);
    if (!lock.IsLocked()) return nullptr;
    MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_OperationStart, a_name);
    TClientRESTOpStopWatchHelper stopWatch(a_name);
    std::unique_ptr<TRestOperationResult> result;
    std::unique_ptr<ICalvexaServerMethods> proxy = CreateServerInterface();
    if (!proxy) {
        stopWatch.ConnectEnd(false);
    } else {
        stopWatch.ConnectEnd(true);
        QString reply;
        bool executed = false;
        try {
            reply = a_execute(*proxy);
            executed = true;
        } catch (...) {
        }
        stopWatch.ExecuteEnd(executed);
        if (executed) {
            bool parsed = false;
            try {
                result = a_parse(reply);
                parsed = true;
            } catch (...) {
            }
            stopWatch.ParseEnd(parsed);
        }
    }
    proxy.reset();
    {
        std::lock_guard g(FStateMutex);
        FLastOperationTimingText = stopWatch.ToString();
    }
    if (stopWatch.ContieneErrori()) {
        MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_OperationEndErr, QString());
        return nullptr;
    }
    MormotClient_LogEvent(TMormotClient_Event_Enum::mormotce_OperationEnd, QString());
    return result;
}

QString TmORMot_ClientController::RunTextOperation(const QString& a_name, const TExecuteStep& a_execute) {
    const std::unique_ptr<TRestOperationResult> result = MormotClient_EseguiMetodo(a_name, a_execute, ReplyCarrier);
    return result ? result->FErrorText : QString();
}

std::unique_ptr<TGetServerInfo_Result> TmORMot_ClientController::MormotClient_EseguiMetodo_GetServerInfo() {
    return ResultAs<TGetServerInfo_Result>(MormotClient_EseguiMetodo(
        u"GetServerInfo()"_s, [](ICalvexaServerMethods& a_proxy) { return a_proxy.GetServerInfo(); },
        [](const QString& a_reply) -> std::unique_ptr<TRestOperationResult> {
            return TGetServerInfo_Result::FromJSON(a_reply);
        }));
}

bool TmORMot_ClientController::MormotClient_EseguiMetodo_Booking_DeleteAll() {
    const std::unique_ptr<TRestOperationResult> result = MormotClient_EseguiMetodo(
        u"Booking_DeleteAll()"_s,
        [](ICalvexaServerMethods& a_proxy) {
            return a_proxy.Booking_DeleteAll() ? u"OK"_s : u"Booking_DeleteAll() ERR! The server did not delete."_s;
        },
        OkFlagResult);
    return result && result->FEseguito;
}

QString TmORMot_ClientController::MormotClient_EseguiMetodo_SYNC_GetPOS(const QString& a_poAsJSON) {
    return RunTextOperation(u"GetPOs()"_s,
                            [&a_poAsJSON](ICalvexaServerMethods& a_proxy) { return a_proxy.GetPOs(a_poAsJSON); });
}

QString TmORMot_ClientController::MormotClient_EseguiMetodo_SYNC_SaveBooking(const QString& a_poAsJSON) {
    return RunTextOperation(u"AddPO()"_s,
                            [&a_poAsJSON](ICalvexaServerMethods& a_proxy) { return a_proxy.AddPO(a_poAsJSON); });
}

QString TmORMot_ClientController::MormotClient_EseguiMetodo_SYNC_DeleteBooking(const QString& ARequestJSON) {
    return RunTextOperation(u"UpdatePO()"_s,
                            [&ARequestJSON](ICalvexaServerMethods& a_proxy) { return a_proxy.UpdatePO(ARequestJSON); });
}

std::unique_ptr<TGetPO_Result> TmORMot_ClientController::MormotClient_EseguiMetodo_SelectPO_byID_Sync(int64_t ABookingId) {
    return ResultAs<TGetPO_Result>(MormotClient_EseguiMetodo(
        u"SelectPO_byID()"_s,
        [ABookingId](ICalvexaServerMethods& a_proxy) {
            return a_proxy.GetPO_ById(TRESTRequestFactory_SelectBooking::CreateRequest_asJSONString(ABookingId));
        },
        [](const QString& a_reply) -> std::unique_ptr<TRestOperationResult> { return TGetPO_Result::FromJSON(a_reply); }));
}

bool TmORMot_ClientController::MormotClient_EseguiMetodo_CreaBackup(int64_t a_progettoId) {
    const std::unique_ptr<TRestOperationResult> result = MormotClient_EseguiMetodo(
        u"Project_CreateBackup()"_s,
        [a_progettoId](ICalvexaServerMethods& a_proxy) {
            return a_proxy.Project_CreateBackup(QString(), QString(), QString::number(a_progettoId))
                       ? u"OK"_s
                       : u"Project_CreateBackup() ERR! The server did not create the backup."_s;
        },
        OkFlagResult);
    return result && result->FEseguito;
}
