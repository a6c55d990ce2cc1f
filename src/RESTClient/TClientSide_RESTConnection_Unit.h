#pragma once
// From a server address to an open REST client of the LAN server: what the caller asks for
// (address, port, HTTPS flag, how patient to be), what the connection really uses (port 8188 for
// 0, plain HTTP, the time-outs of its kind), the connection that tells whether the server
// answers, and the stopwatch around each server operation. Nothing here takes the server lock.

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

class TSQLRestClientHTTP;

enum class TClientSide_RESTConnectionTimeoutsKind : uint8_t { rctk_Normal = 0, rctk_Fast = 1 };

class IClientSide_RESTConnectionTimeouts {
public:
    virtual ~IClientSide_RESTConnectionTimeouts() = default;
    virtual uint32_t GetConnectionTimeoutMS() const = 0;
    virtual uint32_t GetSendTimeoutMS() const = 0;
    virtual uint32_t GetReceiveTimeoutMS() const = 0;
};

class TClientSide_RESTConnectionTimeouts final : public IClientSide_RESTConnectionTimeouts {
public:
    TClientSide_RESTConnectionTimeouts(uint32_t a_connectionTimeoutMS, uint32_t a_sendTimeoutMS,
                                       uint32_t a_receiveTimeoutMS);
    uint32_t GetConnectionTimeoutMS() const override { return FConnectionTimeoutMS; }
    uint32_t GetSendTimeoutMS() const override { return FSendTimeoutMS; }
    uint32_t GetReceiveTimeoutMS() const override { return FReceiveTimeoutMS; }

    // rctk_Fast: 3000/3000/3000 ms; rctk_Normal and any other value: 2000 ms to connect,
    // 15000 ms to send, 60000 ms to receive.
    static std::shared_ptr<IClientSide_RESTConnectionTimeouts> ForKind(TClientSide_RESTConnectionTimeoutsKind a_kind);

private:
    uint32_t FConnectionTimeoutMS;
    uint32_t FSendTimeoutMS;
    uint32_t FReceiveTimeoutMS;
};

class IClientSide_CreateRESTConnectionParams {
public:
    virtual ~IClientSide_CreateRESTConnectionParams() = default;
    virtual QString GetServerAddress() const = 0;
    virtual int32_t GetServerPort() const = 0;
    virtual bool GetUseHTTPS() const = 0;
    virtual TClientSide_RESTConnectionTimeoutsKind GetTimeoutsKind() const = 0;
};

// What the caller asks for.
class TClientSide_CreateRESTConnectionParams final : public IClientSide_CreateRESTConnectionParams {
public:
    TClientSide_CreateRESTConnectionParams(const QString& a_serverAddress, int32_t a_serverPort, bool a_useHTTPS,
                                           TClientSide_RESTConnectionTimeoutsKind a_timeoutsKind);
    QString GetServerAddress() const override { return FServerAddress; }
    int32_t GetServerPort() const override { return FServerPort; }
    bool GetUseHTTPS() const override { return FUseHTTPS; }
    TClientSide_RESTConnectionTimeoutsKind GetTimeoutsKind() const override { return FTimeoutsKind; }

private:
    QString FServerAddress;
    int32_t FServerPort;
    bool FUseHTTPS;
    TClientSide_RESTConnectionTimeoutsKind FTimeoutsKind;
};

class IClientSide_RESTConnectionInfo {
public:
    virtual ~IClientSide_RESTConnectionInfo() = default;
    virtual QString GetServerAddress() const = 0;
    virtual int32_t GetServerPort() const = 0;
    virtual bool GetUseHTTPS() const = 0;
    virtual TClientSide_RESTConnectionTimeoutsKind GetTimeoutsKind() const = 0;
    virtual std::shared_ptr<IClientSide_RESTConnectionTimeouts> GetTimeouts() const = 0;
};

// What the connection really uses.
class TClientSide_RESTConnectionInfo final : public IClientSide_RESTConnectionInfo {
public:
    TClientSide_RESTConnectionInfo(const QString& a_serverAddress, int32_t a_serverPort, bool a_useHTTPS,
                                   TClientSide_RESTConnectionTimeoutsKind a_timeoutsKind,
                                   std::shared_ptr<IClientSide_RESTConnectionTimeouts> a_timeouts);
    QString GetServerAddress() const override { return FServerAddress; }
    int32_t GetServerPort() const override { return FServerPort; }
    bool GetUseHTTPS() const override { return FUseHTTPS; }
    TClientSide_RESTConnectionTimeoutsKind GetTimeoutsKind() const override { return FTimeoutsKind; }
    std::shared_ptr<IClientSide_RESTConnectionTimeouts> GetTimeouts() const override { return FTimeouts; }

private:
    QString FServerAddress;
    int32_t FServerPort;
    bool FUseHTTPS;
    TClientSide_RESTConnectionTimeoutsKind FTimeoutsKind;
    std::shared_ptr<IClientSide_RESTConnectionTimeouts> FTimeouts;
};

class IClientSide_RESTConnection {
public:
    virtual ~IClientSide_RESTConnection() = default;
    virtual std::shared_ptr<IClientSide_CreateRESTConnectionParams> GetCreateConnectionParams() const = 0;
    virtual std::shared_ptr<IClientSide_RESTConnectionInfo> GetConnectionInfo() const = 0;
    // The REST client; an operation keeps its own reference for its duration, so dropping the
    // connection never frees the client under a running call.
    virtual std::shared_ptr<TSQLRestClientHTTP> GetConnectionObject() const = 0;
    // True when the server answered its time stamp; otherwise false and "Connection failed to
    // %s:%d." (with a space and the client's error message when it raised one). Never raises.
    [[nodiscard]] virtual bool CheckCanConnect(QString& a_text) = 0;
};

class TClientSide_RESTConnection_mORMot final : public IClientSide_RESTConnection {
public:
    TClientSide_RESTConnection_mORMot(std::shared_ptr<IClientSide_CreateRESTConnectionParams> a_params,
                                      std::shared_ptr<IClientSide_RESTConnectionInfo> a_info,
                                      std::shared_ptr<TSQLRestClientHTTP> a_connectionObject);
    ~TClientSide_RESTConnection_mORMot() override;

    std::shared_ptr<IClientSide_CreateRESTConnectionParams> GetCreateConnectionParams() const override {
        return FCreateConnectionParams;
    }
    std::shared_ptr<IClientSide_RESTConnectionInfo> GetConnectionInfo() const override { return FConnectionInfo; }
    std::shared_ptr<TSQLRestClientHTTP> GetConnectionObject() const override { return FConnectionObject; }
    [[nodiscard]] bool CheckCanConnect(QString& a_text) override;

    // The failure text: "Connection failed to %s:%d." or "Connection failed to server." without
    // information, and " " plus the detail when one is given.
    static QString FailureText(const IClientSide_RESTConnectionInfo* a_info, const QString& a_detail);

private:
    std::shared_ptr<IClientSide_CreateRESTConnectionParams> FCreateConnectionParams;
    std::shared_ptr<IClientSide_RESTConnectionInfo> FConnectionInfo;
    std::shared_ptr<TSQLRestClientHTTP> FConnectionObject;
};

class IClientSide_RESTConnectionFactory {
public:
    virtual ~IClientSide_RESTConnectionFactory() = default;
    // Raises "Argument is null: CreateConnectionParams." for null parameters. Opens nothing.
    virtual std::shared_ptr<IClientSide_RESTConnection> CreateConnection(
        std::shared_ptr<IClientSide_CreateRESTConnectionParams> a_params) = 0;
};

class TClientSide_RESTConnectionFactory_mORMot final : public IClientSide_RESTConnectionFactory {
public:
    // With a_timeoutsOverride every connection uses those time-outs instead of its kind's
    // (tests make a time-out happen in milliseconds rather than a minute).
    explicit TClientSide_RESTConnectionFactory_mORMot(
        std::shared_ptr<IClientSide_RESTConnectionTimeouts> a_timeoutsOverride = nullptr);

    std::shared_ptr<IClientSide_RESTConnection> CreateConnection(
        std::shared_ptr<IClientSide_CreateRESTConnectionParams> a_params) override;

    // Port 0 or less gives 8188; HTTPS is always off.
    std::shared_ptr<IClientSide_RESTConnectionInfo> CreateConnectionInfo(
        const IClientSide_CreateRESTConnectionParams& a_params) const;
    // The HTTP REST client for the information, on a new data model with the root "cx". Raises
    // "Argument is null: ConnectionInfo." for null information.
    static std::shared_ptr<TSQLRestClientHTTP> CreateRESTClient(const IClientSide_RESTConnectionInfo* a_info);

private:
    std::shared_ptr<IClientSide_RESTConnectionTimeouts> FTimeoutsOverride;
};

// The default port of the LAN server.
constexpr int32_t kCalvexaServerDefaultPort = 8188;

// Times the three steps of a server operation, each from the end of the previous one.
class TClientRESTOpStopWatchHelper {
public:
    explicit TClientRESTOpStopWatchHelper(const QString& a_operationName);
    ~TClientRESTOpStopWatchHelper();

    void ConnectEnd(bool a_result);
    void ExecuteEnd(bool a_result);
    void ParseEnd(bool a_result);
    // "<name> [ERR! ]Connect[!] n ms, Execute[!] n ms, Parse[!] n ms."
    QString ToString() const;

    bool ContieneErrori() const { return FContieneErrori; }
    int64_t ElapsedMs_Connect() const { return FElapsedMs_Connect; }
    int64_t ElapsedMs_Execute() const { return FElapsedMs_Execute; }
    int64_t ElapsedMs_Parse() const { return FElapsedMs_Parse; }

private:
    int64_t StepEnd(bool a_result);

    QString FOperationName;
    QElapsedTimer FSW;
    int64_t FElapsedMs_Connect = 0;
    int64_t FElapsedMs_Execute = 0;
    int64_t FElapsedMs_Parse = 0;
    bool FConnect_Result = false;
    bool FExecute_Result = false;
    bool FParse_Result = false;
    bool FContieneErrori = false;
};
