#pragma once
// A server command written as the call of a named method with a JSON payload: the envelope
// {"request_v1":{"requestUID":"...","method":"...","data":"..."}}, the payload embedded as text.
// The unique request id lets the answer be matched with its request.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TREST_InterfaceMethodParameters {
public:
    // A new braced GUID as Request_UID; method and payload emptied. A request is created,
    // cleared (which gives it its id) and then filled by its builder.
    void Clear();

    QString Request_UID;
    QString MethodName;
    QString DataAsJSONText;
};

// The three members are written also when empty.
class TREST_InterfaceMethodParameters_JSONWriter : public TQBX_JsonWriterBase {
public:
    // "" for a null request.
    static QString RestRequest_to_JSON(const TREST_InterfaceMethodParameters* ARequest);
    // "" for a null model and for any failure while writing.
    QString Obj_to_String(const TREST_InterfaceMethodParameters* a_model) const;
};
