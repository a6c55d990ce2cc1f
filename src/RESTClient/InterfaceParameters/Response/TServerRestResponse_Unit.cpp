/*
 * Holds the answer to a command and reads it from JSON text. ReadFromString checks the start of
 * the text, parses it and passes the inner object to ReadFromJO, which fills the fields one after
 * another. The data stay as sent, with their format number beside them, and
 * Get_ResultData_AsPlainText decodes the first data text on demand. Errors while reading become a
 * false result or a partly filled response.
 */
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"

#include <QByteArray>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

TServerRestResponse::TServerRestResponse() = default;
TServerRestResponse::~TServerRestResponse() = default;

bool TServerRestResponse::UgualeA(const TServerRestResponse* a_other) const {
    // The counters and the elapsed time count too, so two answers with the same data but different
    // timings are unequal.
    return a_other && FToken == a_other->FToken && FCmdName == a_other->FCmdName &&
           FExecuted == a_other->FExecuted && FErrorMessage == a_other->FErrorMessage &&
           FResultDataFormat == a_other->FResultDataFormat && FResultData == a_other->FResultData &&
           FResultData2Format == a_other->FResultData2Format && FResultData2 == a_other->FResultData2 &&
           FRESTRequest_OperationCount == a_other->FRESTRequest_OperationCount &&
           FRESTServer_ActionNumber == a_other->FRESTServer_ActionNumber &&
           FRESTRequest_ElapsedMs == a_other->FRESTRequest_ElapsedMs;
}

void TServerRestResponse::Clear() { *this = TServerRestResponse(); }

std::unique_ptr<TServerRestResponse> TServerRestResponse::DeepClone() const {
    auto copy = std::make_unique<TServerRestResponse>();
    copy->DeepCopy(this);
    return copy;
}

void TServerRestResponse::DeepCopy(const TServerRestResponse* a_source) {
    // Clears first, so a null source gives an empty response; a_source has to be another object
    // than this one.
    Clear();
    if (a_source) *this = *a_source;
}

QString TServerRestResponse::Get_ResultData_AsPlainText() const {
    switch (FResultDataFormat) {
        case TServerRestResponse_ResultDataFormatEnum::srrrdf_PlainText:
            return FResultData;
        case TServerRestResponse_ResultDataFormatEnum::srrrdf_Base64: {
            QByteArray compact = FResultData.toLatin1();
            // The strict decoding below rejects line breaks, so they are removed first:
            // "SGVs\r\nbG8=" becomes "SGVsbG8=" and decodes to "Hello".
            compact.replace('\r', QByteArray()).replace('\n', QByteArray());
            const auto decoded = QByteArray::fromBase64Encoding(
                compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
            return decoded ? QString::fromUtf8(*decoded) : QString();
        }
    }
    // Reached for a format number without a name, such as 7, which FormatOf lets through.
    return QString();
}

namespace {
TServerRestResponse_ResultDataFormatEnum FormatOf(int64_t a_value) {
    // Tests the 32-bit range and not the names: 7 is kept as it is, while 4294967296 raises
    // instead of being cut down to 0, which would read as plain text.
    if (a_value < INT32_MIN || a_value > INT32_MAX) throw EConvertError(u"resultDataFormat"_s);
    return TServerRestResponse_ResultDataFormatEnum(int32_t(a_value));
}
}  // namespace

bool TServerRestResponse_JSONReader::ReadFromJO(const TJSONObject* a_jo, TServerRestResponse* a_dest) {
    if (!a_jo || !a_dest) return false;
    try {
        a_dest->FToken = ReadString(a_jo, u"token"_s);
        a_dest->FCmdName = ReadString(a_jo, u"cmdName"_s);
        a_dest->FExecuted = JSONObject_GetBoolean(a_jo, u"cmdExecuted"_s);
        a_dest->FErrorMessage = ReadString(a_jo, u"errorMessage"_s);
        a_dest->FResultDataFormat = FormatOf(ReadInt64(a_jo, u"resultDataFormat"_s));
        a_dest->FResultData = ReadString(a_jo, u"resultData"_s);
        a_dest->FResultData2Format = FormatOf(ReadInt64(a_jo, u"resultData2Format"_s));
        a_dest->FResultData2 = ReadString(a_jo, u"resultData2"_s);
        // Both nested objects are optional; without them the counters in a_dest keep their
        // previous values.
        if (const TJSONObject* state = GetObject(a_jo, u"serverState"_s))
            a_dest->FRESTRequest_OperationCount = ReadInt64(state, u"actionsCount"_s);
        if (const TJSONObject* action = GetObject(a_jo, u"serverAction"_s)) {
            a_dest->FRESTServer_ActionNumber = ReadInt64(action, u"actionNumber"_s);
            a_dest->FRESTRequest_ElapsedMs = ReadInt64(action, u"elapsedMs"_s);
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TServerRestResponse> TServerRestResponse_JSONReader::ReadFromString(const QString& a_text) {
    if (IsEmptyJSONText(a_text) || !IsResponse(a_text)) return nullptr;
    auto response = std::make_unique<TServerRestResponse>();
    try {
        const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        // A text cut short after {"response":{ passes the prefix test but does not parse, and the
        // caller gets an empty response, not null.
        if (!root) return response;
        const TJSONObject* jo = root->GetObject(u"response"_s);
        TServerRestResponse_JSONReader reader;
        (void)reader.ReadFromJO(jo ? jo : root.get(), response.get());
    } catch (...) {
    }
    return response;
}

bool TServerRestResponse_JSONReader::IsResponse(const QString& a_text) {
    // A plain comparison from the first character, so a leading space or two spaces after the
    // colon make the text no response.
    return a_text.startsWith(u"{\"response\": {"_s) || a_text.startsWith(u"{\"response\":{"_s);
}
