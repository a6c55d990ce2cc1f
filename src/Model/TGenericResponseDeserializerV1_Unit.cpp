/*
 * Reads the JSON text of a signed response into a TServerGenericResponse. CanDeserialize tests the
 * opening characters, and Deserialize does the full parse through JSONString_to_ModelList, which
 * turns each failure into null without a reason. The signature members are carried over unchecked.
 */
#include "Model/TGenericResponseDeserializerV1_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {
QString TGenericResponseDeserializerV1_MemberText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    // A member of the wrong kind counts as missing and gives an empty text; it does not make the
    // whole response fail.
    if (!v || v->IsNull() || v->IsObject() || v->IsArray()) return {};
    return v->Value();
}
}  // namespace

bool TServerGenericResponse_JSONReader_v1::IsResponse(const QString& a_text) {
    // No separate test for an empty text is needed, since an empty text starts with neither
    // prefix.
    return a_text.startsWith(u"{\"response\":"_s) || a_text.startsWith(u"{ \"response\":"_s);
}

std::unique_ptr<TServerGenericResponse> TServerGenericResponse_JSONReader_v1::JSONString_to_ModelList(
    const QString& a_text) {
    if (a_text.isEmpty()) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
        // Each step passes a null on, so a failed parse, a root that is not an object and a
        // missing "response" all end in the one test below.
        const TJSONObject* jo = root ? root->AsObject() : nullptr;
        const TJSONObject* res = jo ? jo->GetObject(u"response"_s) : nullptr;
        if (!res) return nullptr;
        auto response = std::make_unique<TServerGenericResponse>();
        response->ServerDtUTC = ReadDateTime(res, u"serverDt"_s, true);
        response->ServerDisplayText = TGenericResponseDeserializerV1_MemberText(res, u"serverName"_s);
        response->ResponseId = TGenericResponseDeserializerV1_MemberText(res, u"responseId"_s);
        response->ResponseTitle = TGenericResponseDeserializerV1_MemberText(res, u"responseTitle"_s);
        // On the wire "requestId" is the id of the request being answered; the response's own id
        // is "responseId".
        response->ResponseTo_RequestId = TGenericResponseDeserializerV1_MemberText(res, u"requestId"_s);
        response->ResponseBool = JSONObject_GetBoolean(res, u"success"_s);
        response->ErrorMessage = TGenericResponseDeserializerV1_MemberText(res, u"errorMessage"_s);
        response->DataTitle = TGenericResponseDeserializerV1_MemberText(res, u"dataTitle"_s);
        const int64_t format = ReadInt64(res, u"dataFormat"_s);
        // Checked while still 64 bits wide, before the cast to the enum: 256 raises, and the catch
        // below gives up the whole response.
        if (format < 0 || format > 255) throw EConvertError(u"dataFormat"_s);
        response->DataFormat = TRESTDataFormat(format);
        response->Data = TGenericResponseDeserializerV1_MemberText(res, u"data"_s);
        response->FSignature_Salt = TGenericResponseDeserializerV1_MemberText(res, u"signatureData"_s);
        response->FSignature_Value_Base64 = TGenericResponseDeserializerV1_MemberText(res, u"signature"_s);
        return response;
    } catch (...) {
        return nullptr;
    }
}

bool TGenericResponseDeserializerV1::CanDeserialize(const QString& a_text) {
    return TServerGenericResponse_JSONReader_v1::IsResponse(a_text);
}

std::unique_ptr<TServerGenericResponse> TGenericResponseDeserializerV1::Deserialize(const QString& a_text) {
    return TServerGenericResponse_JSONReader_v1::JSONString_to_ModelList(a_text);
}

std::shared_ptr<IGenericResponseDeserializer> CreateGenericResponseDeserializer() {
    return std::make_shared<TGenericResponseDeserializerV1>();
}
