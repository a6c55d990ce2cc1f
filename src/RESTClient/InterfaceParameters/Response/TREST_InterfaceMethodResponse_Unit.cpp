/*
 * Reads the server's reply envelope into a response model. The static entry creates a reader,
 * which allocates the model, and String_in_Obj resets and fills it; a failed parse makes the
 * allocating methods return null.
 */
#include "RESTClient/InterfaceParameters/Response/TREST_InterfaceMethodResponse_Unit.h"

#include <QtGlobal>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

void TREST_InterfaceMethodResponse::Clear() {
    Request_UID.clear();
    Response_UID = TQBX_GUIDHelper::NewGUID_AsString();
    MethodName.clear();
    // Failure is the starting state, so a reply counts as successful only once a result has been
    // read.
    ResultOK = false;
    ErrorText.clear();
    DataAsJSONText.clear();
}

std::unique_ptr<TREST_InterfaceMethodResponse> TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(
    const QString& AJSON) {
    if (AJSON.isEmpty()) return nullptr;
    TREST_InterfaceMethodResponse_JSONReader reader;
    return reader.String_to_Obj(AJSON);
}

std::unique_ptr<TREST_InterfaceMethodResponse> TREST_InterfaceMethodResponse_JSONReader::String_to_Obj(
    const QString& a_text) {
    auto response = std::make_unique<TREST_InterfaceMethodResponse>();
    if (!String_in_Obj(a_text, response.get())) return nullptr;
    return response;
}

bool TREST_InterfaceMethodResponse_JSONReader::String_in_Obj(const QString& a_text,
                                                             TREST_InterfaceMethodResponse* a_model) {
    Q_ASSERT_X(a_model, "TREST_InterfaceMethodResponse_JSONReader::String_in_Obj", "Model is null");
    if (!a_model) return false;
    a_model->Clear();
    // An empty text succeeds with a cleared model, ResultOK false; JSON_to_RestRequest instead
    // returns null for it before getting here.
    if (a_text.isEmpty()) return true;
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) return false;
        const TJSONObject* jo = root->GetObject(u"response"_s);
        // A reply without the "response" wrapper is read from the root.
        if (!jo) jo = root.get();
        a_model->Request_UID = ReadString(jo, u"requestUID"_s);
        // A reply without its own id keeps the fresh one of Clear.
        if (jo->GetValue(u"responseUID"_s)) a_model->Response_UID = ReadString(jo, u"responseUID"_s);
        a_model->MethodName = ReadString(jo, u"method"_s);
        a_model->ResultOK = JSONObject_GetBoolean(jo, u"result"_s);
        a_model->DataAsJSONText = ReadString(jo, u"data"_s);
        return true;
    } catch (...) {
        // Members read before the exception stay in the caller's model.
        return false;
    }
}
