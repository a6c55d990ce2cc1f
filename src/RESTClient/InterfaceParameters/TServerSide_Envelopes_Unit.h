#pragma once
// The server's halves of the REST envelopes, carried so that both ends of each envelope are
// fixed in one place: the reader of an interface-method request ("request_v1"), the writer of
// its answer ("response"), and the writer of the command response that the client's
// TServerRestResponse_JSONReader reads. All texts are compact, pure ASCII JSON.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TREST_InterfaceMethodParameters;
class TREST_InterfaceMethodResponse;
class TServerRestResponse;

// {"response":{"requestUID","responseUID","method","result":1 (only when OK),"data"}}; the
// strings are written also when empty.
class TREST_InterfaceMethodResponse_JSONWriter final : public TQBX_JsonWriterBase {
public:
    // "" without a model.
    static QString RestRequest_to_JSON(const TREST_InterfaceMethodResponse* ARequest);
    QString Obj_to_String(const TREST_InterfaceMethodResponse* a_model);
};

class TREST_InterfaceMethodParameters_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // None for an empty text or a failed reading.
    static std::unique_ptr<TREST_InterfaceMethodParameters> JSON_to_RestRequest(const QString& AJSON);
    std::unique_ptr<TREST_InterfaceMethodParameters> String_to_Obj(const QString& a_text);
    // Clears the model (a new request id); an empty text is success; reads from "request_v1"
    // when it is an object, else from the root. False for a text that is not a JSON object.
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TREST_InterfaceMethodParameters* a_model);
};

// Empty strings and zero numbers are left out; "serverState" and "serverAction" always written.
class TServerRestResponse_JSONWriter final : public TQBX_JsonWriterBase {
public:
    TServerRestResponse_JSONWriter();
    // "" without a model; raises "[HTTTP Response Serializer] ERROR! EXCEPTION! <message>" when
    // building fails.
    QString Serialize(const TServerRestResponse* AModel);
};
