/*
 * Builds the JSON answers the server sends and reads the method request it receives. Each writer
 * fills an inner object and hands it to a root object under "response"; the request reader goes
 * the other way and takes its members from "request_v1" or from the root. The two writers treat
 * failures differently: the method answer becomes an empty text, the command answer raises.
 */
#include "RESTClient/InterfaceParameters/TServerSide_Envelopes_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TREST_InterfaceMethodParameters_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TREST_InterfaceMethodResponse_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

// --- interface-method response ---

QString TREST_InterfaceMethodResponse_JSONWriter::RestRequest_to_JSON(const TREST_InterfaceMethodResponse* ARequest) {
    if (!ARequest) return {};
    TREST_InterfaceMethodResponse_JSONWriter writer;
    return writer.Obj_to_String(ARequest);
}

QString TREST_InterfaceMethodResponse_JSONWriter::Obj_to_String(const TREST_InterfaceMethodResponse* a_model) {
    if (!a_model) return {};
    try {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"requestUID"_s, a_model->Request_UID);
        AddString(jo.get(), u"responseUID"_s, a_model->Response_UID);
        AddString(jo.get(), u"method"_s, a_model->MethodName);
        AddBoolean(jo.get(), u"result"_s, a_model->ResultOK);
        AddString(jo.get(), u"data"_s, a_model->DataAsJSONText);
        TJSONObject root;
        root.AddPair(u"response"_s, std::move(jo));
        return root.ToJSON();
    } catch (...) {
        // Callers see the same empty text for a failed build as for a missing model.
        return {};
    }
}

// --- interface-method request, as the server reads it ---

std::unique_ptr<TREST_InterfaceMethodParameters> TREST_InterfaceMethodParameters_JSONReader::JSON_to_RestRequest(
    const QString& AJSON) {
    // Tested here because String_to_Obj treats an empty text as success and would return a cleared
    // model.
    if (AJSON.isEmpty()) return nullptr;
    TREST_InterfaceMethodParameters_JSONReader reader;
    return reader.String_to_Obj(AJSON);
}

std::unique_ptr<TREST_InterfaceMethodParameters> TREST_InterfaceMethodParameters_JSONReader::String_to_Obj(
    const QString& a_text) {
    auto model = std::make_unique<TREST_InterfaceMethodParameters>();
    if (!String_in_Obj(a_text, model.get())) return nullptr;
    return model;
}

bool TREST_InterfaceMethodParameters_JSONReader::String_in_Obj(const QString& a_text,
                                                               TREST_InterfaceMethodParameters* a_model) {
    // Raised before the try block, so it reaches the caller and is not turned into a false result.
    if (!a_model) throw Exception(u"Argument is null: Model."_s);
    // Cleared before the text is looked at, so nothing from an earlier request remains even when
    // the reading fails.
    a_model->Clear();
    if (a_text.isEmpty()) return true;
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
        const TJSONObject* rootObject = root ? root->AsObject() : nullptr;
        if (!rootObject) return false;
        const TJSONObject* jo = GetObject(rootObject, u"request_v1"_s);
        // Without a request_v1 object the members are taken from the top level, so {"method":"X"}
        // and {"request_v1":{"method":"X"}} give the same MethodName.
        if (!jo) jo = rootObject;
        a_model->Request_UID = ReadString(jo, u"requestUID"_s);
        a_model->MethodName = ReadString(jo, u"method"_s);
        a_model->DataAsJSONText = ReadString(jo, u"data"_s);
        return true;
    } catch (const std::exception& e) {
        // The reason is handed to AddMessage, since the return value tells only that reading
        // failed.
        AddMessage(Format(u"[TREST_InterfaceMethodParameters_JSONReader] %s"_s, {QString::fromUtf8(e.what())}));
        return false;
    }
}

// --- command response ---

TServerRestResponse_JSONWriter::TServerRestResponse_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

QString TServerRestResponse_JSONWriter::Serialize(const TServerRestResponse* AModel) {
    if (!AModel) return {};
    try {
        auto jo = std::make_unique<TJSONObject>();
        TJSONObject* o = jo.get();
        AddString(o, u"token"_s, AModel->FToken);
        AddString(o, u"cmdName"_s, AModel->FCmdName);
        AddBoolean(o, u"cmdExecuted"_s, AModel->FExecuted);
        AddString(o, u"errorMessage"_s, AModel->FErrorMessage);
        // The format number is written just for non-empty data, and a zero is left out by the
        // saving options: Base64 data get resultDataFormat 1, plain text gets no number.
        if (!AModel->FResultData.isEmpty()) AddInteger(o, u"resultDataFormat"_s, int32_t(AModel->FResultDataFormat));
        AddString(o, u"resultData"_s, AModel->FResultData);
        if (!AModel->FResultData2.isEmpty())
            AddInteger(o, u"resultData2Format"_s, int32_t(AModel->FResultData2Format));
        AddString(o, u"resultData2"_s, AModel->FResultData2);
        auto state = std::make_unique<TJSONObject>();
        // AddPair is used directly instead of AddInteger, so a count of 0 is written too.
        state->AddPair(u"actionsCount"_s, AModel->FRESTRequest_OperationCount);
        o->AddPair(u"serverState"_s, std::move(state));
        auto action = std::make_unique<TJSONObject>();
        action->AddPair(u"actionNumber"_s, AModel->FRESTServer_ActionNumber);
        action->AddPair(u"elapsedMs"_s, AModel->FRESTRequest_ElapsedMs);
        o->AddPair(u"serverAction"_s, std::move(action));
        TJSONObject root;
        // The compact text now begins with {"response":{, a start that
        // TServerRestResponse_JSONReader::IsResponse accepts.
        root.AddPair(u"response"_s, std::move(jo));
        return root.ToJSON();
    } catch (const std::exception& e) {
        throw Exception(u"[HTTTP Response Serializer] ERROR! EXCEPTION! "_s + QString::fromUtf8(e.what()));
    }
}
