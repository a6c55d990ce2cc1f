#pragma once
// The receiving side's reader of signed generic requests (version 1). The signature is not
// checked here: the receiver calls IsSignatureValid on what it reads.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Model/TClientGenericRequest_Unit.h"

class IGenericRequestDeserializer {
public:
    virtual ~IGenericRequestDeserializer() = default;
    virtual bool CanDeserialize(const QString& a_text) = 0;
    // A new request owned by the caller, or null.
    virtual std::unique_ptr<TClientGenericRequest> Deserialize(const QString& a_text) = 0;
};

class TClientGenericRequest_JSONReader_v1 final : public TQBX_Json_ReaderBase {
public:
    // Not empty and starting exactly with {"request": or { "request":.
    static bool IsRequest(const QString& a_text);
    // Null with an error text beginning "[JSON Reader ClientGenericRequest]" (none for "").
    static std::unique_ptr<TClientGenericRequest> JSON_to_Model(const QString& a_text, QString& a_errorText);
};

class TGenericRequestDeserializerV1 final : public IGenericRequestDeserializer {
public:
    bool CanDeserialize(const QString& a_text) override;
    std::unique_ptr<TClientGenericRequest> Deserialize(const QString& a_text) override;
};
