#pragma once
// The device's reader of signed generic responses (version 1). Reading does not check the
// signature: the caller checks IsSignatureValid and the "success" flag.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Model/TClientGenericRequest_Unit.h"

class IGenericResponseDeserializer {
public:
    virtual ~IGenericResponseDeserializer() = default;
    // The text begins exactly with {"response": or { "response":.
    virtual bool CanDeserialize(const QString& a_text) = 0;
    // A new response owned by the caller, or null (never raises).
    virtual std::unique_ptr<TServerGenericResponse> Deserialize(const QString& a_text) = 0;
};

class TServerGenericResponse_JSONReader_v1 final : public TQBX_Json_ReaderBase {
public:
    static bool IsResponse(const QString& a_text);
    // Null for a text that is not JSON, has no "response" object, or on any failure.
    static std::unique_ptr<TServerGenericResponse> JSONString_to_ModelList(const QString& a_text);
};

class TGenericResponseDeserializerV1 final : public IGenericResponseDeserializer {
public:
    bool CanDeserialize(const QString& a_text) override;
    std::unique_ptr<TServerGenericResponse> Deserialize(const QString& a_text) override;
};

std::shared_ptr<IGenericResponseDeserializer> CreateGenericResponseDeserializer();
