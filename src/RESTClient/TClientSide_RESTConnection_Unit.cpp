#include "RESTClient/TClientSide_RESTConnection_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"

using namespace Qt::StringLiterals;

TClientSide_RESTConnectionTimeouts::TClientSide_RESTConnectionTimeouts(uint32_t a_connectionTimeoutMS,
                                                                       uint32_t a_sendTimeoutMS,
                                                                       uint32_t a_receiveTimeoutMS)
    : FConnectionTimeoutMS(a_connectionTimeoutMS), FSendTimeoutMS(a_sendTimeoutMS), FReceiveTimeoutMS(a_receiveTimeoutMS) {}

std::shared_ptr<IClientSide_RESTConnectionTimeouts> TClientSide_RESTConnectionTimeouts::ForKind(
    TClientSide_RESTConnectionTimeoutsKind a_kind) {
    if (a_kind == TClientSide_RESTConnectionTimeoutsKind::rctk_Fast)
        return std::make_shared<TClientSide_RESTConnectionTimeouts>(3000, 3000, 3000);
    return std::make_shared<TClientSide_RESTConnectionTimeouts>(2000, 15000, 60000);
}

TClientSide_CreateRESTConnectionParams::TClientSide_CreateRESTConnectionParams(
    const QString& a_serverAddress, int32_t a_serverPort, bool a_useHTTPS,
    TClientSide_RESTConnectionTimeoutsKind a_timeoutsKind)
    : FServerAddress(a_serverAddress), FServerPort(a_serverPort), FUseHTTPS(a_useHTTPS), FTimeoutsKind(a_timeoutsKind) {}

TClientSide_RESTConnectionInfo::TClientSide_RESTConnectionInfo(
    const QString& a_serverAddress, int32_t a_serverPort, bool a_useHTTPS,
    TClientSide_RESTConnectionTimeoutsKind a_timeoutsKind, std::shared_ptr<IClientSide_RESTConnectionTimeouts> a_timeouts)
    : FServerAddress(a_serverAddress),
      FServerPort(a_serverPort),
      FUseHTTPS(a_useHTTPS),
      FTimeoutsKind(a_timeoutsKind),
      FTimeouts(std::move(a_timeouts)) {}

TClientSide_RESTConnection_mORMot::TClientSide_RESTConnection_mORMot(
    std::shared_ptr<IClientSide_CreateRESTConnectionParams> a_params,
    std::shared_ptr<IClientSide_RESTConnectionInfo> a_info, std::shared_ptr<TSQLRestClientHTTP> a_connectionObject)
    : FCreateConnectionParams(std::move(a_params)),
      FConnectionInfo(std::move(a_info)),
      FConnectionObject(std::move(a_connectionObject)) {}

TClientSide_RESTConnection_mORMot::~TClientSide_RESTConnection_mORMot() = default;

QString TClientSide_RESTConnection_mORMot::FailureText(const IClientSide_RESTConnectionInfo* a_info,
                                                       const QString& a_detail) {
    QString text = a_info ? Format(u"Connection failed to %s:%d."_s, {a_info->GetServerAddress(), a_info->GetServerPort()})
                          : u"Connection failed to server."_s;
    if (!a_detail.isEmpty()) text += QLatin1Char(' ') + a_detail;
    return text;
}

bool TClientSide_RESTConnection_mORMot::CheckCanConnect(QString& a_text) {
    a_text.clear();
    if (!FConnectionObject) {
        a_text = FailureText(FConnectionInfo.get(), u"Connection object is null."_s);
        return false;
    }
    try {
        if (FConnectionObject->Connect() && FConnectionObject->ServerTimeStamp() > 0) return true;
        a_text = FailureText(FConnectionInfo.get(), QString());
        return false;
    } catch (const std::exception& e) {
        a_text = FailureText(FConnectionInfo.get(), ExceptionMessageText(e));
    } catch (...) {
        a_text = FailureText(FConnectionInfo.get(), QString());
    }
    return false;
}

TClientSide_RESTConnectionFactory_mORMot::TClientSide_RESTConnectionFactory_mORMot(
    std::shared_ptr<IClientSide_RESTConnectionTimeouts> a_timeoutsOverride)
    : FTimeoutsOverride(std::move(a_timeoutsOverride)) {}

std::shared_ptr<IClientSide_RESTConnectionInfo> TClientSide_RESTConnectionFactory_mORMot::CreateConnectionInfo(
    const IClientSide_CreateRESTConnectionParams& a_params) const {
    const int32_t port = a_params.GetServerPort() <= 0 ? kCalvexaServerDefaultPort : a_params.GetServerPort();
    // The parameters' HTTPS flag is carried but not read: every connection is plain HTTP.
    return std::make_shared<TClientSide_RESTConnectionInfo>(
        a_params.GetServerAddress(), port, false, a_params.GetTimeoutsKind(),
        FTimeoutsOverride ? FTimeoutsOverride : TClientSide_RESTConnectionTimeouts::ForKind(a_params.GetTimeoutsKind()));
}

std::shared_ptr<TSQLRestClientHTTP> TClientSide_RESTConnectionFactory_mORMot::CreateRESTClient(
    const IClientSide_RESTConnectionInfo* a_info) {
    if (!a_info) throw Exception(u"Argument is null: ConnectionInfo."_s);
    const std::shared_ptr<IClientSide_RESTConnectionTimeouts> timeouts = a_info->GetTimeouts();
    const uint32_t sendMs = timeouts ? timeouts->GetSendTimeoutMS() : 0;
    const uint32_t receiveMs = timeouts ? timeouts->GetReceiveTimeoutMS() : 0;
    const uint32_t connectMs = timeouts ? timeouts->GetConnectionTimeoutMS() : 0;
    return std::make_shared<TSQLRestClientHTTP>(a_info->GetServerAddress(), a_info->GetServerPort(),
                                                GetServerDataModel(u"cx"_s), a_info->GetUseHTTPS(), QString(),
                                                QString(), sendMs, receiveMs, connectMs);
}

std::shared_ptr<IClientSide_RESTConnection> TClientSide_RESTConnectionFactory_mORMot::CreateConnection(
    std::shared_ptr<IClientSide_CreateRESTConnectionParams> a_params) {
    if (!a_params) throw Exception(u"Argument is null: CreateConnectionParams."_s);
    std::shared_ptr<IClientSide_RESTConnectionInfo> info = CreateConnectionInfo(*a_params);
    std::shared_ptr<TSQLRestClientHTTP> client = CreateRESTClient(info.get());
    return std::make_shared<TClientSide_RESTConnection_mORMot>(std::move(a_params), std::move(info),
                                                               std::move(client));
}

TClientRESTOpStopWatchHelper::TClientRESTOpStopWatchHelper(const QString& a_operationName)
    : FOperationName(a_operationName) {
    FSW.start();
}

TClientRESTOpStopWatchHelper::~TClientRESTOpStopWatchHelper() = default;

int64_t TClientRESTOpStopWatchHelper::StepEnd(bool a_result) {
    if (!a_result) FContieneErrori = true;
    const int64_t elapsed = FSW.isValid() ? FSW.elapsed() : 0;
    FSW.restart();
    return elapsed;
}

void TClientRESTOpStopWatchHelper::ConnectEnd(bool a_result) {
    FConnect_Result = a_result;
    FElapsedMs_Connect = StepEnd(a_result);
}

void TClientRESTOpStopWatchHelper::ExecuteEnd(bool a_result) {
    FExecute_Result = a_result;
    FElapsedMs_Execute = StepEnd(a_result);
}

void TClientRESTOpStopWatchHelper::ParseEnd(bool a_result) {
    FParse_Result = a_result;
    FElapsedMs_Parse = StepEnd(a_result);
}

QString TClientRESTOpStopWatchHelper::ToString() const {
    QString text;
    if (!FOperationName.isEmpty()) text += FOperationName + QLatin1Char(' ');
    if (FContieneErrori) text += u"ERR! "_s;
    const auto step = [](const QString& a_label, bool a_result, int64_t a_ms) {
        return a_label + (a_result ? u" "_s : u"! "_s) + QString::number(a_ms) + u" ms"_s;
    };
    text += step(u"Connect"_s, FConnect_Result, FElapsedMs_Connect) + u", "_s +
            step(u"Execute"_s, FExecute_Result, FElapsedMs_Execute) + u", "_s +
            step(u"Parse"_s, FParse_Result, FElapsedMs_Parse) + QLatin1Char('.');
    return text;
}
