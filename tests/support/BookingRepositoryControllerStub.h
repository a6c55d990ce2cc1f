// A booking controller that answers nothing: every read and store gives null, every check false.
// Test fakes derive from it and answer only the calls their test makes.
#pragma once

#include <QString>
#include <memory>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"

// The class holds no state and leaves its parameters unnamed because no method looks at them: ids,
// flags and messages have no effect on the answer, and nothing passed by reference or pointer is
// written to. A derived fake brings its own data; TFakeBookingController, for one, overrides
// ExecuteBookingActionMessage alone and inherits the rest.
class TBookingRepositoryController_Stub : public IBookingRepositoryController {
public:
    // The second string stays as the caller passed it, so a test that expects an error text must
    // override this and fill it in.
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString&, QString&) override { return nullptr; }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString&, QString&) override { return nullptr; }
    // The builder itself is null, so a fake for code that goes on to set values on it must
    // override this as well as SaveBooking.
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override { return nullptr; }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>&) override { return nullptr; }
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
    // The message is left untouched: no id is marked as deleted or refused and no changed booking
    // is added.
    bool ExecuteBookingActionMessage(TBookingActionMessage*) override { return false; }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString&, int32_t) override {
        return nullptr;
    }
    bool Repository_Delete(const QString&, QString&) override { return false; }
};
