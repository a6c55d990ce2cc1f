#pragma once
// The device's side of the device-authorisation exchange with the LAN server. "Start" and
// "Accept" authorise the device with the code the operator typed; "Check" asks whether the
// stored authorisation still holds. Every message is a signed generic envelope whose data is
// signed request data, sent to the server method "GetPOs" over a short-lived connection of its
// own with the fast time-outs of a connection test.
//
// Every reply is checked before anything is written: its signature, the request it answers,
// its success flag and its title. The stored authorisation ("clientDeviceAuth.json") is
// replaced only when the whole exchange succeeded: a failed or interrupted exchange leaves the
// device as it was.
//
// Esegui and Auth_Check block their thread for the whole exchange (bounded by the connection's
// time-outs); the screens use the Async forms, which run on the thread pool and answer on the
// context object's thread.

#include <QString>
#include <functional>
#include <memory>

class QObject;
class IClientSide_RESTConnectionFactory;
class IClientDeviceAuth_ClientSideRepository;

enum class TConnectionState : uint8_t { cs_None = 0, cs_Connecting = 1, cs_Connected = 2, cs_ConnectionFailed = 3 };

class IClientSide_RESTHelper {
public:
    virtual ~IClientSide_RESTHelper() = default;
    // The server's reply to one JSON text; false when the server could not be reached.
    [[nodiscard]] virtual bool ExecuteJSON(const QString& a_serverAddress, const QString& a_requestJSON,
                                           QString& a_responseJSON) = 0;
};

class IClientSide_RESTHelperFactory {
public:
    virtual ~IClientSide_RESTHelperFactory() = default;
    virtual std::unique_ptr<IClientSide_RESTHelper> CreateRESTHelper() = 0;
};

// One connection for one ExecuteJSON: a connection-test client controller made, connected,
// asked and freed. The server address may carry a port ("host:port").
class TMormotClientConnection_Sync final : public IClientSide_RESTHelper {
public:
    explicit TMormotClientConnection_Sync(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory = nullptr);
    // Raises "Argument is null: Server Address." for an empty address.
    [[nodiscard]] bool ExecuteJSON(const QString& a_serverAddress, const QString& a_requestJSON,
                                   QString& a_responseJSON) override;
    TConnectionState ConnectionState() const { return FConnectionState; }

private:
    TConnectionState FConnectionState = TConnectionState::cs_None;
    std::shared_ptr<IClientSide_RESTConnectionFactory> FConnectionFactory;
};

class TClientSide_RESTHelperFactory final : public IClientSide_RESTHelperFactory {
public:
    explicit TClientSide_RESTHelperFactory(std::shared_ptr<IClientSide_RESTConnectionFactory> a_connectionFactory = nullptr);
    std::unique_ptr<IClientSide_RESTHelper> CreateRESTHelper() override;

private:
    std::shared_ptr<IClientSide_RESTConnectionFactory> FConnectionFactory;
};

struct TClientDeviceAuth_RESTProtocol {
    TClientDeviceAuth_RESTProtocol() = delete;

    // Where the protocol sends and stores; empty members take the program's own (the global
    // service's repository, the program's REST connections).
    struct TEnvironment {
        std::shared_ptr<IClientSide_RESTHelperFactory> HelperFactory;
        std::shared_ptr<IClientDeviceAuth_ClientSideRepository> Repository;
    };

    // Authorises this device with the server at a_serverAddress; on success the new record is
    // stored and a_errorMessage is empty.
    [[nodiscard]] static bool Esegui(const QString& a_serverAddress, const QString& a_authCode, QString& a_errorMessage,
                                     const TEnvironment& a_env = {});
    // Asks the server named in the stored record whether the authorisation still holds.
    [[nodiscard]] static bool Auth_Check(QString& a_errorMessage, const TEnvironment& a_env = {});

    using TEndProc = std::function<void(bool a_success, const QString& a_errorMessage)>;
    // The same on a pool thread; a_onEnd runs on a_context's thread, never after a_context is gone.
    static void EseguiAsync(QObject* a_context, const QString& a_serverAddress, const QString& a_authCode,
                            TEndProc a_onEnd, const TEnvironment& a_env = {});
    static void Auth_CheckAsync(QObject* a_context, TEndProc a_onEnd, const TEnvironment& a_env = {});

    // The error of both exchanges when the server cannot be reached at all: the texts of a
    // failed connection ("Connessione fallita!", "Accendere il Server e controllare
    // l'indirizzo.") and the address tried.
    static QString TestoServerNonRaggiungibile(const QString& a_serverAddress);
    static bool IsServerNonRaggiungibile(const QString& a_errorMessage);
};
