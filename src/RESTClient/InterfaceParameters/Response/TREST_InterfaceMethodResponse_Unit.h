#pragma once
// The answer to an interface-method request: {"response":{"requestUID","responseUID","method",
// "result","data"}} (or the same members at the top level). Reading never raises for bad input.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TREST_InterfaceMethodResponse {
public:
    // Request_UID emptied, a new braced GUID as Response_UID, the rest emptied or false.
    void Clear();

    QString Request_UID;
    QString Response_UID;
    QString MethodName;
    bool ResultOK = false;
    QString ErrorText;  // not carried on the wire: stays empty after reading
    QString DataAsJSONText;
};

class TREST_InterfaceMethodResponse_JSONReader : public TQBX_Json_ReaderBase {
public:
    // A new response, or null for an empty text or when reading failed.
    static std::unique_ptr<TREST_InterfaceMethodResponse> JSON_to_RestRequest(const QString& AJSON);
    // A new response read from the text (an empty text gives a cleared one), or null when
    // reading failed.
    std::unique_ptr<TREST_InterfaceMethodResponse> String_to_Obj(const QString& a_text);
    // Clears the model, then reads into it. True for an empty text; false for a text that is not
    // JSON or whose value is not an object. A null model is a programming error.
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TREST_InterfaceMethodResponse* a_model);
};
