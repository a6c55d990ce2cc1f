#pragma once
// The signed generic envelopes of the exchanges with the LAN server: the device's request and
// the server's response, each a signed record with a payload in a TRESTDataFormat.

#include <QString>
#include <memory>

#include "Model/TRESTDataFormat_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

class TClientGenericRequest final : public TSignatureBaseClass {
public:
    // Signed: every field, in this order.
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    std::unique_ptr<TClientGenericRequest> DeepClone() const;
    // Every field and the signature; raises "Argument is null: Source." without a source.
    void DeepCopy(const TClientGenericRequest* a_source);
    // ToPlainText of the envelope's own format and data.
    QString GetData_asPlainText() const;

    TDateTime ClientDtUTC = 0;
    QString ClientId;
    QString RequestId;
    QString RequestTitle;
    QString DataTitle;
    TRESTDataFormat DataFormat = TRESTDataFormat::df_null;
    QString Data;
    QString Auth_Salt;
    QString Auth_Value;
};

class TServerGenericResponse final : public TSignatureBaseClass {
public:
    // Signed: every field but ServerDisplayText, in this order.
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    std::unique_ptr<TServerGenericResponse> DeepClone() const;
    void DeepCopy(const TServerGenericResponse* a_source);
    QString GetData_asPlainText() const;

    TDateTime ServerDtUTC = 0;
    QString ServerDisplayText;
    QString ResponseId;
    QString ResponseTitle;
    QString ResponseTo_RequestId;
    bool ResponseBool = false;
    QString ErrorMessage;
    QString DataTitle;
    TRESTDataFormat DataFormat = TRESTDataFormat::df_null;
    QString Data;
};
