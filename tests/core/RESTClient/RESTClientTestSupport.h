#pragma once
// Helpers of the server-link tests: a LAN configuration pointing at the fake server, a recorder
// of the controller's events, short time-outs, and a shorter wait for the server lock.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>
#include <utility>

#include "FakeLanServer.h"
#include "RESTClient/TClientSide_RESTConnection_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

namespace restclient_test {

inline TDbLocationCfg LanCfg(quint16 a_port, const QString& a_address = calvexa_test::FakeLanServer::Address()) {
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = a_address;
    cfg.FLAN_Port = a_port;
    return cfg;
}

// A connection factory whose connections all use the same short time-outs.
inline std::shared_ptr<IClientSide_RESTConnectionFactory> TimeoutsFactory(uint32_t a_connectMs, uint32_t a_sendMs,
                                                                          uint32_t a_receiveMs) {
    return std::make_shared<TClientSide_RESTConnectionFactory_mORMot>(
        std::make_shared<TClientSide_RESTConnectionTimeouts>(a_connectMs, a_sendMs, a_receiveMs));
}

// A controller of the server at a_port, through a_factory (not connected yet).
inline std::shared_ptr<TmORMot_ClientController> LanController(quint16 a_port,
                                                               std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory) {
    auto controller = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 std::move(a_factory));
    const TDbLocationCfg cfg = LanCfg(a_port);
    controller->SetDbLocationCfg(&cfg);
    return controller;
}

// The events of a controller, in the order they reached the main thread.
class EventRecorder {
public:
    TMormotClient_Event_Proc Handler() {
        return [this](TMormotClient_Event_Enum a_event, const QString& a_text) {
            std::lock_guard g(FMutex);
            FEvents.append({a_event, a_text});
        };
    }
    QList<TMormotClient_Event_Enum> Events() {
        QCoreApplication::processEvents();
        std::lock_guard g(FMutex);
        QList<TMormotClient_Event_Enum> list;
        for (const auto& e : FEvents) list.append(e.first);
        return list;
    }
    QList<QString> Texts() {
        QCoreApplication::processEvents();
        std::lock_guard g(FMutex);
        QList<QString> list;
        for (const auto& e : FEvents) list.append(e.second);
        return list;
    }
    int CountOf(TMormotClient_Event_Enum a_event) { return int(Events().count(a_event)); }
    void Clear() {
        QCoreApplication::processEvents();
        std::lock_guard g(FMutex);
        FEvents.clear();
    }

private:
    std::mutex FMutex;
    QList<std::pair<TMormotClient_Event_Enum, QString>> FEvents;
};

// The server lock waits a_retries x a_pauseMs instead of five seconds while it lives.
class ScopedLockRetryPolicy {
public:
    ScopedLockRetryPolicy(int a_retries, int a_pauseMs) { TRepository_Client_Queue::SetRetryPolicy(a_retries, a_pauseMs); }
    ~ScopedLockRetryPolicy() { TRepository_Client_Queue::ResetRetryPolicy(); }
};

}  // namespace restclient_test
