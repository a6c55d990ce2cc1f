#pragma once
// The device-authorisation side of the fake LAN server: answers the signed "request" envelopes
// titled "ClientDeviceAuth Start", "ClientDeviceAuth Accept" and "ClientDeviceAuth Check" as
// docs/server-protocol.md describes, with one code it accepts, and can be told to get one step
// wrong (a bad signature, another request id, a failure, a wrong title, an expired grant).
//
//   calvexa_test::FakeLanServer lan;  ASSERT_TRUE(lan.Start());
//   calvexa_test::FakeDeviceAuthServer auth(lan, u"123456"_s);
//   auth.SetFault(FakeDeviceAuthServer::Step::Accept, FakeDeviceAuthServer::Fault::WrongTitle);

#include <QString>
#include <atomic>
#include <mutex>

#include "FakeLanServer.h"

namespace calvexa_test {

class FakeDeviceAuthServer {
public:
    enum class Step { Start = 1, Accept = 2, Check = 3 };
    enum class Fault { None, BadSignature, WrongRequestId, Failure, WrongTitle, ExpiredGrant, BadGrantSignature };

    // Installs itself as the handler of "request" on the fake server.
    FakeDeviceAuthServer(FakeLanServer& a_server, const QString& a_acceptedCode);

    void SetFault(Step a_step, Fault a_fault);
    // The device id the server grants.
    static QString DeviceId() { return QStringLiteral("{DEVICE-1}"); }
    static QString ServerId() { return QStringLiteral("{FAKE-SERVER}"); }
    int CountOf(Step a_step) const;
    // The check of a device whose grant the server has withdrawn fails.
    void Revoke() { FRevoked = true; }

private:
    FakeReply Answer(const FakeLanCall& a_call);

    FakeLanServer& FServer;
    QString FCode;
    mutable std::mutex FMutex;
    Fault FFaults[4] = {Fault::None, Fault::None, Fault::None, Fault::None};
    int FCounts[4] = {0, 0, 0, 0};
    std::atomic<bool> FRevoked{false};
};

}  // namespace calvexa_test
