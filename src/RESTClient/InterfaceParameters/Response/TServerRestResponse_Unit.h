#pragma once
// The envelope in which the LAN server answers the program's own commands sent through the
// general command channel (GetPOs): {"response":{"token","cmdName","cmdExecuted","errorMessage",
// "resultDataFormat","resultData","resultData2Format","resultData2","serverState":{"actionsCount"},
// "serverAction":{"actionNumber","elapsedMs"}}}. Reading never raises.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;

// Ordinals travel on the wire; a value read from a reply may lie outside the two names.
enum class TServerRestResponse_ResultDataFormatEnum : int32_t { srrrdf_PlainText = 0, srrrdf_Base64 = 1 };

class TServerRestResponse {
public:
    TServerRestResponse();
    ~TServerRestResponse();

    // Every field equal; false for a null other.
    bool UgualeA(const TServerRestResponse* a_other) const;
    void Clear();
    std::unique_ptr<TServerRestResponse> DeepClone() const;
    // Clears, then copies every field of a non-null source.
    void DeepCopy(const TServerRestResponse* a_source);
    // Plain text as it is; Base64 decoded (line breaks ignored) as UTF-8; "" for another format
    // and for data that is not Base64.
    QString Get_ResultData_AsPlainText() const;

    QString FToken;
    QString FCmdName;
    bool FExecuted = false;
    QString FErrorMessage;
    TServerRestResponse_ResultDataFormatEnum FResultDataFormat = TServerRestResponse_ResultDataFormatEnum::srrrdf_PlainText;
    QString FResultData;
    TServerRestResponse_ResultDataFormatEnum FResultData2Format = TServerRestResponse_ResultDataFormatEnum::srrrdf_PlainText;
    QString FResultData2;
    int64_t FRESTRequest_OperationCount = 0;
    int64_t FRESTServer_ActionNumber = 0;
    int64_t FRESTRequest_ElapsedMs = 0;
};

class TServerRestResponse_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Reads the members into a_dest; false for a null argument or when a member cannot be read
    // (the fields read so far stay).
    [[nodiscard]] bool ReadFromJO(const TJSONObject* a_jo, TServerRestResponse* a_dest);
    // Null for an empty JSON text or a text that is not a response (IsResponse); otherwise a new
    // response with what could be read (empty when the text is not a JSON object).
    static std::unique_ptr<TServerRestResponse> ReadFromString(const QString& a_text);
    // The text begins exactly with {"response": { or {"response":{.
    static bool IsResponse(const QString& a_text);
};
