#pragma once
// The wire form of the signed generic request (version 1): {"request":{...}}, compact pure
// ASCII, empty strings, zero numbers and zero dates left out; and the factory of signed
// requests.

#include <QString>
#include <memory>

#include "Model/TClientGenericRequest_Unit.h"

class IGenericRequestSerializer {
public:
    virtual ~IGenericRequestSerializer() = default;
    // "" for a missing request or on any failure.
    virtual QString Serialize(const TClientGenericRequest* a_request) = 0;
};

class TGenericRequestSerializerV1 final : public IGenericRequestSerializer {
public:
    QString Serialize(const TClientGenericRequest* a_request) override;
};

std::shared_ptr<IGenericRequestSerializer> CreateGenericRequestSerializer();

struct TClientGenericRequest_Factory {
    // A signed request made now (UTC) with a new braced GUID as its id; the data converted to
    // the format (a df_plain payload as it is).
    static std::unique_ptr<TClientGenericRequest> CreateRequest(const QString& a_requestTitle,
                                                                const QString& a_dataTitle,
                                                                TRESTDataFormat a_dataFormat, const QString& a_data);
    static std::unique_ptr<TClientGenericRequest> CreateRequest_NoData(const QString& a_requestTitle);
};
