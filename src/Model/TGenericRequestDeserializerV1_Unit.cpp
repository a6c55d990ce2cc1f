/*
 * Turns the JSON text of a signed request into a TClientGenericRequest. CanDeserialize looks at
 * the opening characters, while Deserialize parses the whole text; neither calls the other, so a
 * caller that needs the quick test runs it first. JSON_to_Model does the work and reports a
 * failure as a text, which Deserialize drops. The signature members are copied like the others,
 * ready for a later check.
 */
#include "Model/TGenericRequestDeserializerV1_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kPrefix = u"[JSON Reader ClientGenericRequest]"_s;

// The member's text as it is (a string's text, a number's digits); "" when missing.
QString TGenericRequestDeserializerV1_MemberText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    // Null, object and array members give the same empty text as a missing one, so the model
    // cannot tell these cases apart.
    if (!v || v->IsNull() || v->IsObject() || v->IsArray()) return {};
    return v->Value();
}

// The integer value of the member's text; 0 when missing; raises for anything else.
int IntegerOfText(const TJSONObject* a_jo, const QString& a_name, int a_max) {
    const QString text = TGenericRequestDeserializerV1_MemberText(a_jo, a_name);
    // A missing member is 0, but one present as null, object or array has an empty text, which
    // fails in toInt below and raises.
    if (a_jo->GetValue(a_name) == nullptr) return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    // The range check comes before the caller's cast to the enum: with a_max 255, the value 255
    // passes while 256 and -1 raise.
    if (!ok || value < 0 || value > a_max) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {text}));
    return value;
}
}  // namespace

bool TClientGenericRequest_JSONReader_v1::IsRequest(const QString& a_text) {
    // The match is exact: a line break or a second space after the brace gives false, even where
    // JSON_to_Model could parse the text.
    return !a_text.isEmpty() && (a_text.startsWith(u"{\"request\":"_s) || a_text.startsWith(u"{ \"request\":"_s));
}

std::unique_ptr<TClientGenericRequest> TClientGenericRequest_JSONReader_v1::JSON_to_Model(const QString& a_text,
                                                                                          QString& a_errorText) {
    // Cleared first so that no text of an earlier call remains; an empty input then returns null
    // with no error text.
    a_errorText.clear();
    if (a_text.isEmpty()) return nullptr;
    const int length = int(a_text.size());
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
        if (!root) {
            a_errorText = Format(u"%s JSON Parse failed. Source.Length %d."_s, {kPrefix, length});
            return nullptr;
        }
        const TJSONObject* jo = root->AsObject();
        if (!jo) {
            a_errorText = Format(u"%s Root is \"%s\". Source.Length %d."_s, {kPrefix, root->ClassName(), length});
            return nullptr;
        }
        const TJSONObject* req = jo->GetObject(u"request"_s);
        if (!req) {
            a_errorText = Format(u"%s Create model failed. Source.Length %d."_s, {kPrefix, length});
            return nullptr;
        }
        auto request = std::make_unique<TClientGenericRequest>();
        request->ClientDtUTC = ReadDateTime(req, u"clientDt"_s, true);
        request->ClientId = TGenericRequestDeserializerV1_MemberText(req, u"clientId"_s);
        request->RequestId = TGenericRequestDeserializerV1_MemberText(req, u"requestId"_s);
        request->RequestTitle = TGenericRequestDeserializerV1_MemberText(req, u"requestTitle"_s);
        request->DataTitle = TGenericRequestDeserializerV1_MemberText(req, u"dataTitle"_s);
        // A bad number raises here; the catch below turns that into null and an error text, and
        // the half-filled request is freed.
        request->DataFormat = TRESTDataFormat(IntegerOfText(req, u"dataFormat"_s, 255));
        request->Data = TGenericRequestDeserializerV1_MemberText(req, u"data"_s);
        request->Auth_Salt = TGenericRequestDeserializerV1_MemberText(req, u"authSalt"_s);
        request->Auth_Value = TGenericRequestDeserializerV1_MemberText(req, u"auth"_s);
        // Both signature members are taken as received and not computed here, since a later check
        // must judge the sender's own values.
        request->FSignature_Salt = TGenericRequestDeserializerV1_MemberText(req, u"signatureData"_s);
        request->FSignature_Value_Base64 = TGenericRequestDeserializerV1_MemberText(req, u"signature"_s);
        return request;
    } catch (const std::exception& e) {
        a_errorText = Format(u"%s Source.Length %d, EXP: %s"_s, {kPrefix, length, QString::fromUtf8(e.what())});
        return nullptr;
    }
}

bool TGenericRequestDeserializerV1::CanDeserialize(const QString& a_text) {
    return TClientGenericRequest_JSONReader_v1::IsRequest(a_text);
}

std::unique_ptr<TClientGenericRequest> TGenericRequestDeserializerV1::Deserialize(const QString& a_text) {
    QString ignored;
    return TClientGenericRequest_JSONReader_v1::JSON_to_Model(a_text, ignored);
}
