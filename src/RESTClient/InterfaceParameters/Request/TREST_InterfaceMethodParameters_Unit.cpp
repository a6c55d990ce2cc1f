/*
 * Builds the request envelope: the model is serialised into an inner object, which is then wrapped
 * under "request_v1".
 */
#include "RESTClient/InterfaceParameters/Request/TREST_InterfaceMethodParameters_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

void TREST_InterfaceMethodParameters::Clear() {
    Request_UID = TQBX_GUIDHelper::NewGUID_AsString();
    MethodName.clear();
    DataAsJSONText.clear();
}

QString TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(const TREST_InterfaceMethodParameters* ARequest) {
    if (!ARequest) return QString();
    const TREST_InterfaceMethodParameters_JSONWriter writer;
    return writer.Obj_to_String(ARequest);
}

QString TREST_InterfaceMethodParameters_JSONWriter::Obj_to_String(const TREST_InterfaceMethodParameters* a_model) const {
    if (!a_model) return QString();
    try {
        auto inner = std::make_unique<TJSONObject>();
        inner->AddPair(u"requestUID"_s, a_model->Request_UID);
        inner->AddPair(u"method"_s, a_model->MethodName);
        // Added as a string, so its quotes are escaped: {"a":1} travels as "{\"a\":1}" and the
        // receiver parses it a second time.
        inner->AddPair(u"data"_s, a_model->DataAsJSONText);
        TJSONObject root;
        // Ownership moves to the root here, leaving inner null, so members have to be added before
        // this.
        root.AddPair(u"request_v1"_s, std::move(inner));
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}
