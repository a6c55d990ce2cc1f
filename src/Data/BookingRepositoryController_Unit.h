#pragma once
// The one door through which the screens change stored bookings: saves of new bookings and
// updates with retries and collision reports, and the single-purpose changes (check-in,
// check-out, cancel, paid flag, spot move done, no-show, delete). Every single-purpose change
// reads a fresh copy, changes it and writes it back; when the write is refused because the
// booking changed meanwhile, it reads again and applies the change to the newer copy, so a
// concurrent change is never lost. A store, a change or a deletion that worked is told to the
// controller's observers once committed (the same road for all three).
//
// Runs on the caller's thread (usually a pool task) and blocks it for its short pauses. Params
// and results guard their booking and collisions with a lock of their own, so they can pass
// between a task and the main thread.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class IClientSideRepository;
class TBookingActionMessage;
class TBookingStoreObservers;
class TPrenotazione;
class TSaveBookingCollision;

// Ordinals are stored: never reorder.
enum class TBookingCmdID : int32_t {
    bcmdid_NotSpecified = 0,
    bcmdid_Payed_SetTrue = 1,
    bcmdid_Payed_SetFalse = 2,
    bcmdid_Payed_Toggle = 3,
    bcmdid_Confirm = 4,
    bcmdid_SetState_CheckIn = 5,
    bcmdid_SetState_CheckOut = 6,
    bcmdid_SetState_Canceled = 7,
    bcmdid_Delete = 8,
};

class ISaveBookingParams {
public:
    virtual ~ISaveBookingParams();
    virtual bool CanTakeBookingOwnership() const = 0;
    // "Booking ownership already taken." when none is held, "Booking is not owned." for a lent one.
    virtual std::unique_ptr<TPrenotazione> GetBookingTakeOwnership() = 0;
    virtual TPrenotazione* GetBookingRef() const = 0;
    virtual int32_t GetMaxRetries() const = 0;
};

class ISaveBookingParamsBuilder {
public:
    virtual ~ISaveBookingParamsBuilder();
    virtual void SetBookingTakeOwnership(std::unique_ptr<TPrenotazione> ABooking) = 0;
    virtual void SetBookingRef(TPrenotazione* ABooking) = 0;
    virtual void SetMaxRetries(int32_t ACount) = 0;
    virtual std::shared_ptr<ISaveBookingParams> Build() = 0;
};

class ISaveBookingResult {
public:
    virtual ~ISaveBookingResult();
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorMessage() const = 0;
    // "BookingCollisions ownership already taken." when there are none (or they were taken).
    virtual std::unique_ptr<TSaveBookingCollision> GetCollisionDescriptionTakeOwnership() = 0;
    virtual const TSaveBookingCollision* GetCollisionDescriptionRef() const = 0;
    // True when there are collisions and at least one describes a refused spot or day.
    virtual bool HasCollisions() const = 0;
    virtual QString GetCollisionDescriptionMessageText() const = 0;
    virtual bool CanTakeSavedBookingOwnership() const = 0;
    virtual std::unique_ptr<TPrenotazione> GetSavedBookingTakeOwnership() = 0;
    virtual TPrenotazione* GetSavedBookingRef() const = 0;
};

class IBookingRepositoryController {
public:
    virtual ~IBookingRepositoryController();
    virtual std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& ABookingID, QString& AErrorText) = 0;
    virtual std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& ABookingID,
                                                                            QString& AErrorText) = 0;
    virtual std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() = 0;
    virtual std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& AParams) = 0;
    virtual std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() = 0;
    virtual std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>& AParams) = 0;
    virtual std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString& ABookingID) = 0;
    // The three that conclude a stay refuse one that has not begun (TPrenotazione_Conclusione),
    // with its text and the booking unchanged.
    virtual std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString& ABookingID) = 0;
    virtual std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(
        const QString& ABookingID) = 0;
    virtual std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString& ABookingID, TPOTipo_Enum ANewState,
                                                                       bool ASetPagato, bool APagato) = 0;
    virtual std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString& ABookingID, bool APagato,
                                                                     const QString& ADescrizione) = 0;
    virtual std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString& ABookingID,
                                                                           const QString& ADescrizione) = 0;
    virtual std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString& ABookingID, const QString& ASpotId,
                                                                         const QString& ADescrizione,
                                                                         TDateTime AObservedDate) = 0;
    [[nodiscard]] virtual bool ExecuteBookingActionMessage(TBookingActionMessage* AMsg) = 0;
    virtual std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString& ABookingID,
                                                                                              int32_t ASpostamentoNum) = 0;
    [[nodiscard]] virtual bool Repository_Delete(const QString& ABookingID, QString& AErrorText) = 0;
};

class TBookingRepositoryController final : public IBookingRepositoryController {
public:
    // "[TBookingRepositoryController] Argument is null: Repository." for none. Every store, change
    // and deletion that worked is told to AObservers once it is committed (null: the
    // application's, which keep the booking cache in memory: TBookingCache_NovitaDalloStore).
    explicit TBookingRepositoryController(std::shared_ptr<IClientSideRepository> ARepository,
                                          std::shared_ptr<TBookingStoreObservers> AObservers = nullptr);
    ~TBookingRepositoryController() override;

    // How many times a single-purpose change is written back (reading again before each retry).
    static constexpr int32_t kWriteBackRetries = 3;
    // The refusal of a booking with a damage mark (TPrenotazione::IsDanneggiata): every save and
    // update refuses it, with this text and without trying the repository.
    static QString DamagedBookingText(const QString& ACodice);

    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& ABookingID, QString& AErrorText) override;
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& ABookingID,
                                                                    QString& AErrorText) override;
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override;
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& AParams) override;
    std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() override;
    std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>& AParams) override;
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString& ABookingID) override;
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString& ABookingID) override;
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(
        const QString& ABookingID) override;
    std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString& ABookingID, TPOTipo_Enum ANewState,
                                                               bool ASetPagato, bool APagato) override;
    std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString& ABookingID, bool APagato,
                                                             const QString& ADescrizione) override;
    std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString& ABookingID,
                                                                   const QString& ADescrizione) override;
    std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString& ABookingID, const QString& ASpotId,
                                                                 const QString& ADescrizione,
                                                                 TDateTime AObservedDate) override;
    bool ExecuteBookingActionMessage(TBookingActionMessage* AMsg) override;
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString& ABookingID,
                                                                                      int32_t ASpostamentoNum) override;
    bool Repository_Delete(const QString& ABookingID, QString& AErrorText) override;

    // A change applied to a fresh copy: false refuses it (nothing is written), with an optional text.
    using TChangeProc = std::function<bool(TPrenotazione& ACopy, QString& ARefusedText)>;
    // Reads, changes and writes back; on a refused write (another writer came first) it reads
    // again and applies the change to the newer copy. ANotFoundText turns the read's error text
    // into the message of a booking that cannot be read (null: the read's text as it is).
    std::shared_ptr<ISaveBookingResult> ModifyAndWriteBack(
        const QString& ABookingID, const TChangeProc& AChange,
        const std::function<QString(const QString&)>& ANotFoundText = nullptr);

private:
    std::shared_ptr<ISaveBookingResult> InternalSave(const std::shared_ptr<ISaveBookingParams>& AParams, bool AUpdate);
    std::shared_ptr<IClientSideRepository> FRepository;
    std::shared_ptr<TBookingStoreObservers> FObservers;
};

class IAppServices {
public:
    virtual ~IAppServices();
    virtual std::shared_ptr<IClientSideRepository> CreateClientSideRepository() = 0;
    virtual std::shared_ptr<IBookingRepositoryController> CreateBookingRepositoryController() = 0;
};

class TAppServices final : public IAppServices {
public:
    std::shared_ptr<IClientSideRepository> CreateClientSideRepository() override;
    std::shared_ptr<IBookingRepositoryController> CreateBookingRepositoryController() override;
};

// The process-wide application services.
IAppServices& AppServices();

// Builds a result: the collisions pass to it. A success without a saved booking raises
// "[TSaveBookingResult] Argument is null: SavedBooking.".
std::shared_ptr<ISaveBookingResult> CreateSaveBookingResult(bool ASuccess, const QString& AErrorMessage,
                                                            std::unique_ptr<TSaveBookingCollision> ACollisions,
                                                            std::unique_ptr<TPrenotazione> ASavedBookingOwned,
                                                            TPrenotazione* ASavedBookingRef = nullptr);
