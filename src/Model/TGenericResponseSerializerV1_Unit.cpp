/*
 * Writes a TServerGenericResponse as JSON text under a "response" member. The signature is copied
 * from the model and not made here, so the response must be signed before Serialize is called.
 */
#include "Model/TGenericResponseSerializerV1_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
class TGenericResponseSerializerV1_TServerGenericResponse_JSONWriter_v1 final : public TQBX_JsonWriterBase {
public:
    // The saving options must be on before WriteToString runs, as it adds members without testing
    // them for emptiness.
    TGenericResponseSerializerV1_TServerGenericResponse_JSONWriter_v1() { ImpostaTutteLeOpzioniDiRisparmio(); }

    QString WriteToString(const TServerGenericResponse& a_response) const {
        auto inner = std::make_unique<TJSONObject>();
        TJSONObject* jo = inner.get();
        // The names must stay the same as those in JSONString_to_ModelList; "serverName", for
        // example, carries ServerDisplayText, which is outside the signed fields.
        AddDateTime(jo, u"serverDt"_s, a_response.ServerDtUTC);
        AddString(jo, u"serverName"_s, a_response.ServerDisplayText);
        AddString(jo, u"responseId"_s, a_response.ResponseId);
        AddString(jo, u"responseTitle"_s, a_response.ResponseTitle);
        AddString(jo, u"requestId"_s, a_response.ResponseTo_RequestId);
        AddBoolean(jo, u"success"_s, a_response.ResponseBool);
        AddString(jo, u"errorMessage"_s, a_response.ErrorMessage);
        AddString(jo, u"dataTitle"_s, a_response.DataTitle);
        AddInteger(jo, u"dataFormat"_s, int32_t(a_response.DataFormat));
        AddString(jo, u"data"_s, a_response.Data);
        AddString(jo, u"signatureData"_s, a_response.FSignature_Salt);
        AddString(jo, u"signature"_s, a_response.FSignature_Value_Base64);
        TJSONObject outer;
        // Ownership of the inner object moves to the outer one, so this comes after the last use
        // of jo.
        outer.AddPair(u"response"_s, std::move(inner));
        return outer.ToJSON();
    }
};
}  // namespace

QString TGenericResponseSerializerV1::Serialize(const TServerGenericResponse* a_response) {
    if (!a_response) return {};
    try {
        return TGenericResponseSerializerV1_TServerGenericResponse_JSONWriter_v1().WriteToString(*a_response);
    } catch (...) {
        // Exceptions end here; the caller sees an empty text, just as for a null response.
        return {};
    }
}
