/*
 * Builds signed requests and writes them as JSON text. The factory fills a new request, converts
 * its data and signs it; the serializer then copies the fields and the finished signature into a
 * "request" object without signing again. A field changed between these two steps therefore needs
 * a new Sign call before Serialize.
 */
#include "Model/TGenericRequestSerializerV1_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The writer of the request object (it bears this name in the program's other ends too).
class TServerGenericResponse_JSONWriter_v1 final : public TQBX_JsonWriterBase {
public:
    // Set before any member is written: WriteToString adds members without testing them, so
    // leaving out the empty ones rests on these options.
    TServerGenericResponse_JSONWriter_v1() { ImpostaTutteLeOpzioniDiRisparmio(); }

    QString WriteToString(const TClientGenericRequest& a_request) const {
        auto inner = std::make_unique<TJSONObject>();
        TJSONObject* jo = inner.get();
        // The member names are a contract with JSON_to_Model: a string member renamed on one side
        // would be read there as empty, without an error.
        AddDateTime(jo, u"clientDt"_s, a_request.ClientDtUTC);
        AddString(jo, u"clientId"_s, a_request.ClientId);
        AddString(jo, u"requestId"_s, a_request.RequestId);
        AddString(jo, u"requestTitle"_s, a_request.RequestTitle);
        AddString(jo, u"dataTitle"_s, a_request.DataTitle);
        AddInteger(jo, u"dataFormat"_s, int32_t(a_request.DataFormat));
        AddString(jo, u"data"_s, a_request.Data);
        AddString(jo, u"authSalt"_s, a_request.Auth_Salt);
        AddString(jo, u"auth"_s, a_request.Auth_Value);
        AddString(jo, u"signatureData"_s, a_request.FSignature_Salt);
        AddString(jo, u"signature"_s, a_request.FSignature_Value_Base64);
        TJSONObject outer;
        // The inner object passes to the outer one here, so members must be added through jo
        // before this step.
        outer.AddPair(u"request"_s, std::move(inner));
        return outer.ToJSON();
    }
};
}  // namespace

QString TGenericRequestSerializerV1::Serialize(const TClientGenericRequest* a_request) {
    if (!a_request) return {};
    try {
        return TServerGenericResponse_JSONWriter_v1().WriteToString(*a_request);
    } catch (...) {
        // A failure looks the same as a null request, so the caller has to test for an empty text
        // before sending.
        return {};
    }
}

std::shared_ptr<IGenericRequestSerializer> CreateGenericRequestSerializer() {
    return std::make_shared<TGenericRequestSerializerV1>();
}

std::unique_ptr<TClientGenericRequest> TClientGenericRequest_Factory::CreateRequest(const QString& a_requestTitle,
                                                                                    const QString& a_dataTitle,
                                                                                    TRESTDataFormat a_dataFormat,
                                                                                    const QString& a_data) {
    auto request = std::make_unique<TClientGenericRequest>();
    request->ClientDtUTC = TClock::NowUTC();
    // The client id stays empty and is signed that way; a caller who fills it in afterwards must
    // sign again.
    request->ClientId.clear();
    request->RequestId = TQBX_GUIDHelper::NewGUID_AsString();
    request->RequestTitle = a_requestTitle;
    request->DataTitle = a_dataTitle;
    request->DataFormat = a_dataFormat;
    request->Data = a_dataFormat == TRESTDataFormat::df_plain
                        ? a_data
                        : TRESTDataFormatHelper::Plain_to_Format(a_data, a_dataFormat);
    // Signing comes last because it covers the fields set above, with the data in its converted
    // form.
    request->Sign();
    return request;
}

std::unique_ptr<TClientGenericRequest> TClientGenericRequest_Factory::CreateRequest_NoData(
    const QString& a_requestTitle) {
    return CreateRequest(a_requestTitle, QString(), TRESTDataFormat::df_null, QString());
}
