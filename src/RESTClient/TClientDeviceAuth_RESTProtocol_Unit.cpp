#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "Model/TClientDeviceAuth_JSON_Unit.h"
#include "Model/TClientGenericRequest_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Model/TGenericRequestSerializerV1_Unit.h"
#include "Model/TGenericResponseDeserializerV1_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Model/TServer_ClientDeviceAuth_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTitleStart = u"ClientDeviceAuth Start"_s;
const QString kTitleAccept = u"ClientDeviceAuth Accept"_s;
const QString kTitleCheck = u"ClientDeviceAuth Check"_s;
const QString kDataTitle = u"ClientDeviceAuth"_s;
const QString kAcceptOK = u"ClientDeviceAuth Accept OK"_s;

// A failed step of the exchange: its message is the operation's error message.
struct EStep : Exception {
    using Exception::Exception;
};

// "host:port" -> host and port; an address without a numeric port keeps the port 0.
void SplitAddress(const QString& a_address, QString& a_host, int32_t& a_port) {
    a_host = a_address.trimmed();
    a_port = 0;
    const int colon = a_host.lastIndexOf(u':');
    if (colon <= 0 || a_host.indexOf(u':') != colon) return;
    bool ok = false;
    const int port = a_host.mid(colon + 1).toInt(&ok);
    if (!ok || port <= 0 || port > 65535) return;
    a_port = port;
    a_host.truncate(colon);
}

std::shared_ptr<IClientDeviceAuth_ClientSideRepository> RepositoryOf(const TClientDeviceAuth_RESTProtocol::TEnvironment& a_env) {
    if (a_env.Repository) return a_env.Repository;
    std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo;
    try {
        repo = GetGlobalService()->GetLocalCfg()->GetClientDeviceAuthRepository();
    } catch (...) {
    }
    if (!repo) repo = std::make_shared<TClientDeviceAuth_ClientSide_File_LocalFileHelper>();
    return repo;
}

std::shared_ptr<IClientSide_RESTHelperFactory> FactoryOf(const TClientDeviceAuth_RESTProtocol::TEnvironment& a_env) {
    return a_env.HelperFactory ? a_env.HelperFactory : std::make_shared<TClientSide_RESTHelperFactory>();
}

// One message: a new helper each attempt; a second attempt when the first gave no reply.
bool SendJSON(IClientSide_RESTHelperFactory& a_factory, const QString& a_address, const QString& a_request,
              QString& a_reply) {
    bool sent = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        a_reply.clear();
        std::unique_ptr<IClientSide_RESTHelper> helper = a_factory.CreateRESTHelper();
        sent = helper && helper->ExecuteJSON(a_address, a_request, a_reply);
        if (sent && !a_reply.isEmpty()) return true;
    }
    return false;
}

// The signed envelope of signed request data.
QString RequestText(const TClientRequestData_ClientDeviceAuth& a_data, const QString& a_title,
                    QString& a_requestId, TDateTime& a_requestDt) {
    const QString dataText = TClientRequestData_ClientDeviceAuth_JSONWriter::WriteToString(&a_data);
    if (dataText.isEmpty()) throw EStep(u"Request data write failed."_s);
    std::unique_ptr<TClientGenericRequest> request =
        TClientGenericRequest_Factory::CreateRequest(a_title, kDataTitle, TRESTDataFormat::df_base64, dataText);
    a_requestId = request->RequestId;
    a_requestDt = request->ClientDtUTC;
    const QString text = CreateGenericRequestSerializer()->Serialize(request.get());
    if (text.isEmpty()) throw EStep(u"Request write failed."_s);
    return text;
}

QString LocalDateTimeText(TDateTime a_utc) { return a_utc == 0 ? QString() : DateTimeToStr(DateTimeCore::UTCToLocal(a_utc)); }

QString MismatchText(TDateTime a_requestDt, const QString& a_requestId, const TServerGenericResponse& a_response) {
    return u"La risposta ricevuta dal server si riferisce ad una richiesta diversa.\n"_s +
           Format(u"  Request.DateTime: %s;\n"_s, {LocalDateTimeText(a_requestDt)}) +
           Format(u"  Response.DateTime: %s;\n"_s, {LocalDateTimeText(a_response.ServerDtUTC)}) + u"\n"_s +
           Format(u"  Request.RequestId: \"%s\";\n"_s, {a_requestId}) +
           Format(u"  Response.RequestId: \"%s\";\n"_s, {a_response.ResponseTo_RequestId});
}

// The failure texts of one request/response step; with a_conLunghezza each send/parse text is a
// format that takes the reply's length.
struct TStepTexts {
    QString SendFailed;
    QString ParseFailed;
    QString SignatureFailed;
    bool ConLunghezza = false;
};

// The signed request data of a step of the grant exchange (1: start, 2: accept).
TClientRequestData_ClientDeviceAuth GrantStepData(int a_step, const QString& a_authCode) {
    TClientRequestData_ClientDeviceAuth data;
    data.AuthRequestStep = a_step;
    data.AuthCode = a_authCode;
    data.Sign();
    return data;
}

// One signed request sent and its reply read back: signed, and answering this very request.
std::unique_ptr<TServerGenericResponse> Exchange(IClientSide_RESTHelperFactory& a_factory, const QString& a_address,
                                                 const TClientRequestData_ClientDeviceAuth& a_data, const QString& a_title,
                                                 const TStepTexts& a_texts) {
    QString requestId;
    TDateTime requestDt = 0;
    const QString request = RequestText(a_data, a_title, requestId, requestDt);
    QString reply;
    const auto text = [&](const QString& a_text) {
        return a_texts.ConLunghezza ? Format(a_text, {int(reply.size())}) : a_text;
    };
    // No answer at all: the server is off or the address is wrong, which the operator is told
    // in those words, with the address tried.
    if (!SendJSON(a_factory, a_address, request, reply))
        throw EStep(TClientDeviceAuth_RESTProtocol::TestoServerNonRaggiungibile(a_address));
    std::unique_ptr<TServerGenericResponse> response = CreateGenericResponseDeserializer()->Deserialize(reply);
    if (!response) throw EStep(text(a_texts.ParseFailed));
    if (!response->IsSignatureValid()) throw EStep(a_texts.SignatureFailed);
    if (response->ResponseTo_RequestId != requestId) throw EStep(MismatchText(requestDt, requestId, *response));
    return response;
}

void RunAsync(QObject* a_context, std::function<std::pair<bool, QString>()> a_work,
              TClientDeviceAuth_RESTProtocol::TEndProc a_onEnd) {
    QPointer<QObject> context(a_context);
    QThreadPool::globalInstance()->start([context, work = std::move(a_work), onEnd = std::move(a_onEnd)]() {
        std::pair<bool, QString> result{false, QString()};
        try {
            result = work();
        } catch (const std::exception& e) {
            result = {false, QString::fromUtf8(e.what())};
        } catch (...) {
            result = {false, u"Error Message"_s};
        }
        QObject* target = context.data();
        if (!target || !onEnd) return;
        QMetaObject::invokeMethod(
            target,
            [onEnd, result]() {
                try {
                    onEnd(result.first, result.second);
                } catch (...) {
                }
            },
            Qt::QueuedConnection);
    });
}
}  // namespace

// --- one connection ---

QString TClientDeviceAuth_RESTProtocol::TestoServerNonRaggiungibile(const QString& a_serverAddress) {
    return TTraduci::Id(1129) + u"\n"_s + TTraduci::Id(1130) + u"\n\n"_s +
           Format(u"Server: \"%s\"."_s, {a_serverAddress.trimmed()});
}

bool TClientDeviceAuth_RESTProtocol::IsServerNonRaggiungibile(const QString& a_errorMessage) {
    return a_errorMessage.startsWith(TTraduci::Id(1129) + u"\n"_s + TTraduci::Id(1130) + u"\n"_s);
}

TMormotClientConnection_Sync::TMormotClientConnection_Sync(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory)
    : FConnectionFactory(std::move(a_connectionFactory)) {}

bool TMormotClientConnection_Sync::ExecuteJSON(const QString& a_serverAddress, const QString& a_requestJSON,
                                               QString& a_responseJSON) {
    a_responseJSON.clear();
    if (a_serverAddress.trimmed().isEmpty()) throw Exception(u"Argument is null: Server Address."_s);
    TDbLocationCfg cfg;
    cfg.FVersion = 1;
    cfg.FUID = TQBX_GUIDHelper::NewGUID_AsString();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    SplitAddress(a_serverAddress, cfg.FLAN_Address, cfg.FLAN_Port);
    cfg.FLAN_UseHttps = false;

    auto controller = std::make_unique<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_ConnectionTest,
                                                                 FConnectionFactory);
    controller->SetDbLocationCfg(&cfg);
    FConnectionState = TConnectionState::cs_Connecting;
    // The outcome is read from the controller when Connect returns, so the wait can never
    // outlast the connection's own time-outs (its events go to the main thread, which may be
    // busy or waiting).
    const bool connected = controller->Connect() && !controller->ConnectedTo_ServerNameAndVersion().isEmpty();
    FConnectionState = connected ? TConnectionState::cs_Connected : TConnectionState::cs_ConnectionFailed;
    if (!connected) return false;
    a_responseJSON = controller->MormotClient_EseguiMetodo_SYNC_GetPOS(a_requestJSON);
    return true;
}

TClientSide_RESTHelperFactory::TClientSide_RESTHelperFactory(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory)
    : FConnectionFactory(std::move(a_connectionFactory)) {}

std::unique_ptr<IClientSide_RESTHelper> TClientSide_RESTHelperFactory::CreateRESTHelper() {
    return std::make_unique<TMormotClientConnection_Sync>(FConnectionFactory);
}

// --- the exchange ---

bool TClientDeviceAuth_RESTProtocol::Esegui(const QString& a_serverAddress, const QString& a_authCode,
                                            QString& a_errorMessage, const TEnvironment& a_env) {
    a_errorMessage.clear();
    try {
        const std::shared_ptr<IClientSide_RESTHelperFactory> factory = FactoryOf(a_env);
        const std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo = RepositoryOf(a_env);
        if (a_serverAddress.trimmed().isEmpty()) throw Exception(u"Argument is null: Server Address."_s);

        // Request 1: Start.
        const std::unique_ptr<TServerGenericResponse> response1 =
            Exchange(*factory, a_serverAddress, GrantStepData(1, a_authCode), kTitleStart,
                     {u"Req1 Send failed. Res1.Length: %d."_s, u"Res1 Parse failed. Res1.Length: %d."_s,
                      u"[Response1] Signature check failed."_s, true});
        if (!response1->ResponseBool) throw EStep(u"Risposta ricevuta:\n  "_s + response1->ErrorMessage);
        if (response1->DataTitle != kDataTitle)
            throw EStep(Format(u"[Response1] Data \"%s\", Expected \"%s\"."_s, {response1->DataTitle, kDataTitle}));
        const QString grantText = response1->GetData_asPlainText();
        if (grantText.isEmpty()) throw EStep(u"[Response1] Data is empty."_s);
        std::unique_ptr<TServer_ClientDeviceAuth> grant = TClientDeviceAuth_JSONReader::JSONString_to_Model(grantText);
        if (!grant) throw EStep(u"[Response1] Data parse failed."_s);
        if (!grant->IsSignatureValid()) throw EStep(u"[Response1] Auth Signature check failed."_s);
        if (grant->IsExpired()) throw EStep(u"Auth expired."_s);
        if (grant->FAuthCodeNum.isEmpty()) throw EStep(u"[Response1] Auth Code empty."_s);

        // The new record, kept in memory until the server has accepted.
        TClientDeviceAuth_ClientSide_File record;
        record.CreatedDt_SetNowUTC();
        record.FServerId = grant->FServerId;
        record.FServerAddress = a_serverAddress.trimmed();
        record.FAuthCreatedDt = grant->FAuthCreatedDt;
        record.FAuthExpires = grant->FAuthExpires;
        record.FAuthExpirationDate = grant->FAuthExpirationDate;
        record.FAuthCodeNum = grant->FAuthCodeNum;
        record.FAuthCodeLong = grant->FAuthCodeLong;
        record.FDeviceId = grant->FDeviceId;
        record.FDeviceKind = grant->FDeviceKind;
        record.FDeviceName = grant->FDeviceName;
        record.FDeviceBookingCode = grant->FDeviceBookingCode;
        record.FDeviceRole = grant->FDeviceRole;
        record.FDeviceRoleSub = grant->FDeviceRoleSub;
        record.FColor = grant->FColor;
        record.Sign();

        // Request 2: Accept.
        const std::unique_ptr<TServerGenericResponse> response2 =
            Exchange(*factory, a_serverAddress, GrantStepData(2, a_authCode), kTitleAccept,
                     {u"Req2 Send failed. Res2.Length: %d."_s, u"Req2 Parse failed. Res2.Length: %d."_s,
                      u"[Response2] Signature check failed."_s, true});
        if (!response2->ResponseBool) throw EStep(u"[Response2] False. ErrorMessage: "_s + response2->ErrorMessage);
        if (response2->ResponseTitle != kAcceptOK)
            throw EStep(Format(u"[Response2] Response \"%s\", Expected \"%s\"."_s, {response2->ResponseTitle, kAcceptOK}));

        // Only now is the stored authorisation replaced (in one step: a failed write keeps the old).
        if (!repo->SaveToFile(&record)) throw EStep(u"File save failed."_s);
        return true;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        a_errorMessage = u"Error Message"_s;
        return false;
    }
}

bool TClientDeviceAuth_RESTProtocol::Auth_Check(QString& a_errorMessage, const TEnvironment& a_env) {
    a_errorMessage.clear();
    try {
        const std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo = RepositoryOf(a_env);
        bool exists = false;
        std::unique_ptr<TClientDeviceAuth_ClientSide_File> record = repo->LoadFromFile(exists);
        if (!record) throw EStep(u"Autorizzazione assente."_s);
        if (!record->IsSignatureValid()) throw EStep(u"Autorizzazione non valida."_s);
        if (!record->IsAuthCodeValid()) throw EStep(u"Codice di autorizzazione non valido."_s);

        TClientRequestData_ClientDeviceAuth data;
        data.AuthRequestStep = 3;
        data.ServerId = record->FServerId;
        data.ClientDeviceId = record->FDeviceId;
        data.ClientDeviceRole = record->FDeviceRole;
        data.AuthCode = record->FAuthCodeNum;
        data.ClientDeviceDt = DateTimeCore::DateTimeToUnix(TClock::NowUTC());
        data.ReqSalt = TQBX_GUIDHelper::NewGUID_AsString();
        data.Sign();
        const std::unique_ptr<TServerGenericResponse> response =
            Exchange(*FactoryOf(a_env), record->FServerAddress, data, kTitleCheck,
                     {u"Req Send failed."_s, u"Res1 Parse failed."_s, u"Signature check failed."_s, false});
        if (!response->ResponseBool) throw EStep(u"False. ErrorMessage: "_s + response->ErrorMessage);
        return true;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        a_errorMessage = u"Error Message"_s;
        return false;
    }
}

void TClientDeviceAuth_RESTProtocol::EseguiAsync(QObject* a_context, const QString& a_serverAddress,
                                                 const QString& a_authCode, TEndProc a_onEnd,
                                                 const TEnvironment& a_env) {
    RunAsync(
        a_context,
        [a_serverAddress, a_authCode, a_env]() {
            QString error;
            const bool ok = Esegui(a_serverAddress, a_authCode, error, a_env);
            return std::make_pair(ok, error);
        },
        std::move(a_onEnd));
}

void TClientDeviceAuth_RESTProtocol::Auth_CheckAsync(QObject* a_context, TEndProc a_onEnd, const TEnvironment& a_env) {
    RunAsync(
        a_context,
        [a_env]() {
            QString error;
            const bool ok = Auth_Check(error, a_env);
            return std::make_pair(ok, error);
        },
        std::move(a_onEnd));
}
