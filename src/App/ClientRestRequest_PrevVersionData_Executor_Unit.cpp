#include "ClientRestRequest_PrevVersionData_Executor_Unit.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"
#include "InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "Main_AvvioUtilita_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "TBookingCodeFactory_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TClientSide_RESTRequestService_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientRestRequest_PrevVersionData_Executor_Unit_detail {

const QString kDeserializer = u"[ImportedPrevVersionOnServer_CheckResponse_JSONDeserializer]"_s;

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> NewRequest(const QString& a_cmdName) {
    auto r = std::make_unique<TClientRestRequest_PrevVersionData_Request>();
    r->FToken = TQBX_GUIDHelper::NewGUID_AsString();
    r->FCmdName = a_cmdName;
    const TCreateBookingCode_EnvironmentData env = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    r->FDeviceId = env.DeviceId;
    r->FDeviceCode = env.DeviceCode;
    r->FOperatorId = env.OperatorId;
    r->FOperatorCode = env.OperatorCode;
    // The application code is never filled, so never sent.
    return r;
}

class TCheckResponseWriter final : public TQBX_JsonWriterBase {};

}  // namespace ClientRestRequest_PrevVersionData_Executor_Unit_detail

namespace PVD_D = ClientRestRequest_PrevVersionData_Executor_Unit_detail;

QString TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult a_value) {
    switch (a_value) {
        case TPreviousData_CheckResult::pdcr_NotExists: return u"no"_s;
        case TPreviousData_CheckResult::pdcr_Exists: return u"exists"_s;
        case TPreviousData_CheckResult::pdcr_Importing: return u"importing"_s;
        case TPreviousData_CheckResult::pdcr_Error: return u"error"_s;
    }
    throw Exception(Format(u"Not implemented. ImportState: %d."_s, {int32_t(a_value)}));
}

TImportedPrevVersionOnServer_CheckResponse::TImportedPrevVersionOnServer_CheckResponse(TPreviousData_CheckResult a_importState,
                                                                                       QString a_displayText,
                                                                                       int32_t a_importedPrevYear)
    : FImportState(a_importState), FImportStateAsDisplayText(std::move(a_displayText)), FImportedPrevYear(a_importedPrevYear) {}

QString TImportedPrevVersionOnServer_CheckResponse_JSONSerializer::Serialize(const IImportedPrevVersionOnServer_CheckResponse* a_model) {
    if (!a_model) return QString();
    PVD_D::TCheckResponseWriter w;
    w.ImpostaTutteLeOpzioniDiRisparmio();
    auto jo = std::make_unique<TJSONObject>();
    w.AddInteger(jo.get(), u"state"_s, int32_t(a_model->GetImportState()));
    w.AddString(jo.get(), u"stateDisplayText"_s, a_model->GetImportStateAsDisplayText());
    w.AddInteger(jo.get(), u"importedYear"_s, a_model->GetImportedPrevYear());
    TJSONObject root;
    root.AddPair(u"prevDataCheck"_s, std::move(jo));
    return root.ToJSON();
}

std::shared_ptr<IImportedPrevVersionOnServer_CheckResponse> TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(
    const QString& a_jsonText, QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_jsonText.trimmed().isEmpty()) {
        a_errorMessage = PVD_D::kDeserializer + u" Argument is null: JSONText."_s;
        return nullptr;
    }
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_jsonText);
    if (!jv) {
        a_errorMessage = PVD_D::kDeserializer + u" Error: JSON parse failed."_s;
        return nullptr;
    }
    const TJSONObject* root = jv->AsObject();
    if (!root) {
        a_errorMessage = PVD_D::kDeserializer + Format(u" Error: JSON root is \"%s\"."_s, {jv->ClassName()});
        return nullptr;
    }
    const TJSONObject* jo = root;
    if (const TJSONValue* member = root->GetValue(u"prevDataCheck"_s)) {
        jo = member->AsObject();
        if (!jo) throw Exception(PVD_D::kDeserializer + u" Error: \"prevDataCheck\" is not a JSON object."_s);
    }
    // A state outside the four is kept as it is and counts as absent.
    const auto state = TPreviousData_CheckResult(int32_t(TQBX_Json_ReaderBase::ReadInt64(jo, u"state"_s)));
    return std::make_shared<TImportedPrevVersionOnServer_CheckResponse>(
        state, TQBX_Json_ReaderBase::ReadString(jo, u"stateDisplayText"_s),
        int32_t(TQBX_Json_ReaderBase::ReadInt64(jo, u"importedYear"_s)));
}

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> TClientRestRequest_PrevVersionData_RequestFactory::CheckExists() {
    return PVD_D::NewRequest(u"previousVersion imported data check"_s);
}

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> TClientRestRequest_PrevVersionData_RequestFactory::Read() {
    return PVD_D::NewRequest(u"previousVersion imported data read"_s);
}

TClientRestRequest_PrevVersionData_Executor::TClientRestRequest_PrevVersionData_Executor(QString a_destFolder)
    : FDestFolder(std::move(a_destFolder)) {}

QString TClientRestRequest_PrevVersionData_Executor::ConBloccoSupporto(const QString& a_message, const QString& a_detail) {
    if (a_detail.isEmpty()) return a_message;
    return a_message + u"\n\nInformazioni per il supporto tecnico:\n"_s + a_detail;
}

std::unique_ptr<TServerRestResponse> TClientRestRequest_PrevVersionData_Executor::Send(
    const TClientRestRequest_PrevVersionData_Request* a_request) {
    FSendMessage.clear();
    try {
        const QString text = TClientRestRequest_PrevVersionData_Request_JSONWriter::WriteToText(a_request);
        const QString reply = TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->PreviousData(text);
        if (reply.isEmpty()) {
            FSendMessage = u"Il server non ha restituito un risultato."_s;
            return nullptr;
        }
        if (!TServerRestResponse_JSONReader::IsResponse(reply)) {
            FSendMessage = u"La risposta restituita dal server non è una risposta valida."_s;
            return nullptr;
        }
        std::unique_ptr<TServerRestResponse> response = TServerRestResponse_JSONReader::ReadFromString(reply);
        if (!response) FSendMessage = u"La risposta restituita dal server non è interpretabile."_s;
        return response;
    } catch (const std::exception& e) {
        FSendMessage = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool TClientRestRequest_PrevVersionData_Executor::CheckExists(bool& a_exists, int32_t& a_importedPrevYear) {
    a_exists = false;
    a_importedPrevYear = 0;
    const auto request = TClientRestRequest_PrevVersionData_RequestFactory::CheckExists();
    const std::unique_ptr<TServerRestResponse> response = Send(request.get());
    if (!response || !response->FExecuted) return false;
    QString error;
    const auto check = TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(
        response->Get_ResultData_AsPlainText(), error);
    if (check) {
        a_exists = check->GetImportState() == TPreviousData_CheckResult::pdcr_Exists;
        a_importedPrevYear = check->GetImportedPrevYear();
    }
    return true;
}

bool TClientRestRequest_PrevVersionData_Executor::Read(QString& a_path, QString& a_errorMessage) {
    a_path.clear();
    a_errorMessage.clear();
    const QString kRichiesta = u"Si è verificato un errore durante la richiesta al server dei dati precedenti."_s;
    const auto request = TClientRestRequest_PrevVersionData_RequestFactory::Read();
    const std::unique_ptr<TServerRestResponse> response = Send(request.get());
    if (!response) {
        a_errorMessage = ConBloccoSupporto(kRichiesta, FSendMessage);
        return false;
    }
    if (!response->FExecuted) {
        a_errorMessage = ConBloccoSupporto(kRichiesta, response->FErrorMessage);
        return false;
    }
    bool ok = false;
    try {
        a_path = FDestFolder.isEmpty() ? TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer()
                                       : FDestFolder;
        QByteArray base64 = response->FResultData.toLatin1();
        base64.replace('\r', QByteArray()).replace('\n', QByteArray());
        const auto decoded = QByteArray::fromBase64Encoding(base64,
                                                            QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) {
            QByteArray zip = decoded.decoded;
            QBuffer buffer(&zip);
            buffer.open(QIODevice::ReadOnly);
            QStringList log;
            int32_t errori = 0;
            // An entry that would land outside the folder is refused and fails the read.
            ok = TMain_AvvioUtilita::ExtractZipStreamToFolder(&buffer, a_path, &log, nullptr, &errori) && errori == 0;
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) a_errorMessage = u"Si è verificato un errore durante la registrazione locale dei dati precedenti inviati dal server."_s;
    return ok;
}
