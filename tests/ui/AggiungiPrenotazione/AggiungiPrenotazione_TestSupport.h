#pragma once
// The wizard's save against fakes: booking codes counted, and a controller that stores in memory
// through the real controller's parameters (every save succeeds).
#include <QString>
#include <atomic>
#include <memory>

#include "BookingRepositoryController_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "TBookingCode_Repository_Unit.h"
#include "TSaveBookingCollision_Unit.h"

namespace aggiungi_test {

class TCodiciFrame final : public IBookingCode_Repository {
public:
    QString BookingCode_CreateNew() override { return QStringLiteral("W-%1").arg(++Chiamate); }
    int64_t BookingCode_SerialNumber_Peek(QString&) override { return 0; }
    bool BookingCode_SerialNumber_Set(int64_t) override { return false; }
    std::atomic<int> Chiamate{0};
};

// Saves through the real controller's parameters into memory: every save succeeds.
class TControllerInMemoria final : public IBookingRepositoryController {
public:
    TControllerInMemoria() : FVero(AppServices().CreateBookingRepositoryController()) {}
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString&, QString&) override { return nullptr; }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString&, QString&) override { return nullptr; }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override {
        return FVero->CreateSaveBookingParamsBuilder();
    }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override {
        ++Salvataggi;
        auto b = p->GetBookingTakeOwnership();
        b->Id = QStringLiteral("{MEM-%1}").arg(Salvataggi.load());
        return CreateSaveBookingResult(true, QString(), nullptr, std::move(b), nullptr);
    }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>&) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString&) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString&) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(const QString&) override {
        return nullptr;
    }
    std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString&, TPOTipo_Enum, bool, bool) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString&, bool, const QString&) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString&, const QString&) override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString&, const QString&, const QString&, TDateTime) override {
        return nullptr;
    }
    bool ExecuteBookingActionMessage(TBookingActionMessage*) override { return false; }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString&, int32_t) override {
        return nullptr;
    }
    bool Repository_Delete(const QString&, QString&) override { return false; }
    std::atomic<int> Salvataggi{0};

private:
    std::shared_ptr<IBookingRepositoryController> FVero;
};

}  // namespace aggiungi_test
