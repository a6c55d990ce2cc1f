#pragma once
// The LAN server's interface-based service "CalvexaServerMethods" (contract "27E14B16FB6B4E7F")
// and the REST data model (root "cx") the client is created with. A proxy exists only for a
// server that offers this exact contract: creating it asks the server for its contract. Every
// method is one remote call; transport and server errors are raised as ERESTClientError, the
// server client controller catches them.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "RESTClient/TSQLRestClientHTTP_Unit.h"

class TJSONArray;

// The server answered another contract than the one this program speaks.
class EServiceContractError : public ERESTClientError {
public:
    using ERESTClientError::ERESTClientError;
};

// The reply of GetRawData: its members "Header" and "Content" (Base64 in JSON).
struct TGetRawDataResult {
    QString Header;
    QByteArray Content;
};

class ICalvexaServerMethods {
public:
    virtual ~ICalvexaServerMethods() = default;
    virtual QString GetServerInfo() = 0;
    virtual QString GetDbInfo() = 0;
    virtual QString GetPOs(const QString& a_filter) = 0;
    virtual QString GetPO_ById(const QString& a_poId) = 0;
    virtual QString AddPO(const QString& a_po) = 0;
    virtual QString UpdatePO(const QString& a_po) = 0;
    virtual QString GetPOModifiedSince(int32_t a_counter, const QString& a_params) = 0;
    virtual bool Booking_DeleteAll() = 0;
    virtual bool Project_GetLastModTime(const QString& a_clientUId, const QString& a_projectId, QString& a_lastModTime,
                                        bool& a_isDefault, QString& a_defaultProjectId) = 0;
    virtual bool Project_CreateBackup(const QString& a_clientUId, const QString& a_description,
                                      const QString& a_projectId) = 0;
    virtual void SetRawData(const QString& AData) = 0;
    virtual QString SetRawDataWithResult(const QString& AData) = 0;
    virtual TGetRawDataResult GetRawData(const QString& ARequest) = 0;
};

class TServiceCalvexaServerMethods final : public ICalvexaServerMethods {
public:
    static constexpr const char16_t* kServiceName = u"CalvexaServerMethods";
    static constexpr const char16_t* kServiceURI = u"CalvexaServerMethods";
    static constexpr const char16_t* kContractExpected = u"27E14B16FB6B4E7F";
    // Kind 0 of the instance implementations: one instance for every call, no client id.
    static constexpr int kInstanceImplementation = 0;

    // Asks the server for the service's contract. Raises "Argument is null: Client." for a null
    // client, ERESTClientError when the server cannot be asked, and EServiceContractError when
    // its contract is another.
    explicit TServiceCalvexaServerMethods(std::shared_ptr<TSQLRestClientHTTP> a_client);
    ~TServiceCalvexaServerMethods() override;

    QString ServiceName() const;
    QString ServiceURI() const;
    QString ContractExpected() const;
    // The contract the server stated.
    const QString& ContractReceived() const { return FContractReceived; }

    QString GetServerInfo() override;
    QString GetDbInfo() override;
    QString GetPOs(const QString& a_filter) override;
    QString GetPO_ById(const QString& a_poId) override;
    QString AddPO(const QString& a_po) override;
    QString UpdatePO(const QString& a_po) override;
    QString GetPOModifiedSince(int32_t a_counter, const QString& a_params) override;
    bool Booking_DeleteAll() override;
    bool Project_GetLastModTime(const QString& a_clientUId, const QString& a_projectId, QString& a_lastModTime,
                                bool& a_isDefault, QString& a_defaultProjectId) override;
    bool Project_CreateBackup(const QString& a_clientUId, const QString& a_description,
                              const QString& a_projectId) override;
    void SetRawData(const QString& AData) override;
    QString SetRawDataWithResult(const QString& AData) override;
    TGetRawDataResult GetRawData(const QString& ARequest) override;

private:
    std::unique_ptr<TJSONArray> Call(const QString& a_method, int a_outputs, const TJSONArray& a_args);
    QString CallString(const QString& a_method, const TJSONArray& a_args);
    bool CallBoolean(const QString& a_method, const TJSONArray& a_args);

    std::shared_ptr<TSQLRestClientHTTP> FClient;
    QString FContractReceived;
};

// A new data model with the root (a trailing "/" removed) and the 22 record classes of the
// server, in order, each with its published fields.
std::unique_ptr<TSQLModel> GetServerDataModel(const QString& a_root);
