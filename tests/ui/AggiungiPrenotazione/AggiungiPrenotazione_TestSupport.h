#pragma once
// The wizard's save against fakes: booking codes counted, and a controller that stores in memory
// through the real controller's parameters (every save succeeds).
#include <QString>
#include <atomic>
#include <memory>

#include "BookingRepositoryControllerStub.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

namespace aggiungi_test {

class TCodiciFrame final : public IBookingCode_Repository {
public:
    QString BookingCode_CreateNew() override { return QStringLiteral("W-%1").arg(++Chiamate); }
    int64_t BookingCode_SerialNumber_Peek(QString&) override { return 0; }
    bool BookingCode_SerialNumber_Set(int64_t) override { return false; }
    std::atomic<int> Chiamate{0};
};

// Saves through the real controller's parameters into memory: every save succeeds.
class TControllerInMemoria final : public TBookingRepositoryController_Stub {
public:
    TControllerInMemoria() : FVero(AppServices().CreateBookingRepositoryController()) {}
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override {
        return FVero->CreateSaveBookingParamsBuilder();
    }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override {
        ++Salvataggi;
        auto b = p->GetBookingTakeOwnership();
        b->Id = QStringLiteral("{MEM-%1}").arg(Salvataggi.load());
        return CreateSaveBookingResult(true, QString(), nullptr, std::move(b), nullptr);
    }
    std::atomic<int> Salvataggi{0};

private:
    std::shared_ptr<IBookingRepositoryController> FVero;
};

}  // namespace aggiungi_test
