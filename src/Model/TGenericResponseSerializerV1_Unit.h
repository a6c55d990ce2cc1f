#pragma once
// The wire form of the signed generic response (version 1): {"response":{...}}, compact pure
// ASCII, empty strings, zero numbers, zero dates and a false "success" left out. Written by
// the server side of the exchange.

#include <QString>
#include <memory>

#include "Model/TClientGenericRequest_Unit.h"

class IGenericResponseSerializer {
public:
    virtual ~IGenericResponseSerializer() = default;
    // "" for a missing response or on any failure.
    virtual QString Serialize(const TServerGenericResponse* a_response) = 0;
};

class TGenericResponseSerializerV1 final : public IGenericResponseSerializer {
public:
    QString Serialize(const TServerGenericResponse* a_response) override;
};
