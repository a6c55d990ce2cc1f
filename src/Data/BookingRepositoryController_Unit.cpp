/*
 * Carries a booking to the store and back as an owned or lent object: a builder gathers it,
 * Build() moves it into params, InternalSave takes it out, writes it with retries and hands it
 * back inside a result. The single-purpose changes are small functions given to
 * ModifyAndWriteBack, which runs them on a freshly read copy and sends that copy down the same
 * save road. Deletion goes straight to the repository. A refusal by the store or by a change comes
 * back as a failed result, while missing arguments raise. ExecuteBookingActionMessage sits on top
 * and runs these operations for a list of booking IDs.
 */
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QMutex>
#include <QStringList>
#include <QThread>

#include "Data/BookingCache_NovitaDalloStore_Unit.h"
#include "Data/BookingRepositoryControllerSetNoShow_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

// The interfaces' virtual destructors are defined here, out of line, so that their virtual tables
// have one home instead of being emitted wherever the header is included.
ISaveBookingParams::~ISaveBookingParams() = default;
ISaveBookingParamsBuilder::~ISaveBookingParamsBuilder() = default;
ISaveBookingResult::~ISaveBookingResult() = default;
IBookingRepositoryController::~IBookingRepositoryController() = default;
IAppServices::~IAppServices() = default;

namespace {

// Also the text for a holder that never had a booking: an empty holder cannot tell "taken" from
// "never set".
const QString kTaken = u"Booking ownership already taken."_s;
const QString kNotOwned = u"Booking is not owned."_s;

// A booking held owned or lent, under the holder's own lock.
class TBookingHolder {
public:
    void SetOwned(std::unique_ptr<TPrenotazione> a_booking) {
        QMutexLocker lock(&FLock);
        FOwned = std::move(a_booking);
        FRef = nullptr;
    }
    // The lender keeps ownership, so the booking must outlive this holder and every pointer Ref()
    // gives out.
    void SetRef(TPrenotazione* a_booking) {
        QMutexLocker lock(&FLock);
        FOwned.reset();
        FRef = a_booking;
    }
    // False for a lent booking and for an empty holder; use Exists() to tell the two apart.
    bool CanTake() const {
        QMutexLocker lock(&FLock);
        return FOwned != nullptr;
    }
    bool Exists() const {
        QMutexLocker lock(&FLock);
        return FOwned || FRef;
    }
    // Works once: the move leaves FOwned null, so a second call finds both pointers null and
    // raises kTaken. A lent booking raises kNotOwned and stays where it is.
    std::unique_ptr<TPrenotazione> Take() {
        QMutexLocker lock(&FLock);
        if (!FOwned && !FRef) throw Exception(kTaken);
        if (!FOwned) throw Exception(kNotOwned);
        return std::move(FOwned);
    }
    // Leaves ownership alone, so it can be called repeatedly until Take() or MoveTo() empties the
    // holder; after that it raises kTaken.
    TPrenotazione* Ref() const {
        QMutexLocker lock(&FLock);
        if (FOwned) return FOwned.get();
        if (!FRef) throw Exception(kTaken);
        return FRef;
    }
    // Moves whatever is held (owned or lent) out, leaving nothing.
    void MoveTo(TBookingHolder& a_dest) {
        // This lock stays held while the destination's setter takes its own. The destination must
        // therefore be another holder: QMutex is not recursive, and moving a holder into itself
        // would block forever.
        QMutexLocker lock(&FLock);
        if (FOwned)
            a_dest.SetOwned(std::move(FOwned));
        else
            a_dest.SetRef(FRef);
        // FOwned was already emptied by the move above; clearing FRef too leaves the source empty
        // in the lent case.
        FRef = nullptr;
    }

private:
    // Mutable so that the const readers can lock as well.
    mutable QMutex FLock;
    std::unique_ptr<TPrenotazione> FOwned;
    TPrenotazione* FRef = nullptr;
};

// What a save needs, fixed at construction except for the booking, which can be taken out once.
class TSaveBookingParams final : public ISaveBookingParams {
public:
    TSaveBookingParams(TBookingHolder& a_from, int32_t a_maxRetries) : FMaxRetries(a_maxRetries) {
        // Checked before the move, since MoveTo would pass on an empty holder without complaint.
        // This is where a builder that was never given a booking is caught.
        if (!a_from.Exists()) throw Exception(u"[TSaveBookingParams] Argument is null: Booking."_s);
        a_from.MoveTo(FBooking);
    }
    bool CanTakeBookingOwnership() const override { return FBooking.CanTake(); }
    std::unique_ptr<TPrenotazione> GetBookingTakeOwnership() override { return FBooking.Take(); }
    TPrenotazione* GetBookingRef() const override { return FBooking.Ref(); }
    int32_t GetMaxRetries() const override { return FMaxRetries; }

private:
    TBookingHolder FBooking;
    const int32_t FMaxRetries;
};

// Gathers the booking and the attempt count for one Build(). Setting a booking again, owned or
// lent, replaces the earlier one.
class TSaveBookingParamsBuilder final : public ISaveBookingParamsBuilder {
public:
    void SetBookingTakeOwnership(std::unique_ptr<TPrenotazione> ABooking) override {
        if (!ABooking)
            throw Exception(u"[TSaveBookingParamsBuilder] SetBookingTakeOwnership() Argument is null: Booking."_s);
        FBooking.SetOwned(std::move(ABooking));
    }
    void SetBookingRef(TPrenotazione* ABooking) override {
        if (!ABooking) throw Exception(u"[TSaveBookingParamsBuilder] SetBookingRef() Argument is null: Booking."_s);
        FBooking.SetRef(ABooking);
    }
    // Counts attempts in all, not repeats after the first. Zero or less, and so the default of 0,
    // is accepted here and becomes 2 in InternalSave.
    void SetMaxRetries(int32_t ACount) override { FMaxRetries = ACount; }
    std::shared_ptr<ISaveBookingParams> Build() override {
        // The booking has moved into the first params, so a second Build() would have none to
        // give. The flag is set before the params are made: a Build() that raises for want of a
        // booking also uses up the builder.
        if (FBuildMethodCalled) throw Exception(u"[TSaveBookingParamsBuilder] Build method already called."_s);
        FBuildMethodCalled = true;
        return std::make_shared<TSaveBookingParams>(FBooking, FMaxRetries);
    }

private:
    bool FBuildMethodCalled = false;
    TBookingHolder FBooking;
    int32_t FMaxRetries = 0;
};

// The outcome of a write. The collisions are guarded by FLock and the booking by its holder's own
// lock, so taking one does not wait for the other.
class TSaveBookingResult final : public ISaveBookingResult {
public:
    TSaveBookingResult(bool a_success, const QString& a_error, std::unique_ptr<TSaveBookingCollision> a_collisions,
                       std::unique_ptr<TPrenotazione> a_owned, TPrenotazione* a_ref)
        : FSuccess(a_success), FErrorMessage(a_error), FCollisions(std::move(a_collisions)) {
        // An owned booking wins over a lent one if both are given.
        if (a_owned)
            FSavedBooking.SetOwned(std::move(a_owned));
        else if (a_ref)
            FSavedBooking.SetRef(a_ref);
        // A success must carry its booking, because callers take it without asking first. A
        // failure may have none, for instance when the booking could not be read; the booking
        // getters then raise.
        if (FSuccess && !FSavedBooking.Exists())
            throw Exception(u"[TSaveBookingResult] Argument is null: SavedBooking."_s);
    }
    bool GetSuccess() const override { return FSuccess; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    std::unique_ptr<TSaveBookingCollision> GetCollisionDescriptionTakeOwnership() override {
        QMutexLocker lock(&FLock);
        if (!FCollisions) throw Exception(u"BookingCollisions ownership already taken."_s);
        return std::move(FCollisions);
    }
    // The pointer is good only while the result lives and nobody takes the collisions. Ask
    // HasCollisions() first: when it returns true there is something to point to, whereas a
    // successful save carries none and this raises.
    const TSaveBookingCollision* GetCollisionDescriptionRef() const override {
        QMutexLocker lock(&FLock);
        if (!FCollisions) throw Exception(u"BookingCollisions ownership already taken."_s);
        return FCollisions.get();
    }
    bool HasCollisions() const override {
        QMutexLocker lock(&FLock);
        // An object with an empty list counts as no collisions. InternalSave hands one over with
        // each failure of the store, so its mere presence says nothing about the cause.
        return FCollisions && FCollisions->CollisionList() && FCollisions->CollisionList()->Count() > 0;
    }
    QString GetCollisionDescriptionMessageText() const override {
        QMutexLocker lock(&FLock);
        // Gives an empty string instead of raising when there are no collisions or they were
        // taken.
        return FCollisions ? FCollisions->ToMessageText(0) : QString();
    }
    bool CanTakeSavedBookingOwnership() const override { return FSavedBooking.CanTake(); }
    std::unique_ptr<TPrenotazione> GetSavedBookingTakeOwnership() override { return FSavedBooking.Take(); }
    TPrenotazione* GetSavedBookingRef() const override { return FSavedBooking.Ref(); }

private:
    mutable QMutex FLock;
    const bool FSuccess;
    const QString FErrorMessage;
    std::unique_ptr<TSaveBookingCollision> FCollisions;
    TBookingHolder FSavedBooking;
};

// A failure without collisions. The copy, if given, is owned by the result, so the caller can
// still see the booking that was refused.
std::shared_ptr<ISaveBookingResult> Failure(const QString& a_text, std::unique_ptr<TPrenotazione> a_copy = nullptr) {
    return CreateSaveBookingResult(false, a_text, nullptr, std::move(a_copy));
}

// Raises instead of returning a failed result: an empty ID is a mistake of the caller, not an
// answer from the store. A null QString counts as empty too.
void CheckId(const QString& a_id) {
    if (a_id.isEmpty()) throw Exception(u"Argument is null: BookingID."_s);
}

}  // namespace

std::shared_ptr<ISaveBookingResult> CreateSaveBookingResult(bool ASuccess, const QString& AErrorMessage,
                                                            std::unique_ptr<TSaveBookingCollision> ACollisions,
                                                            std::unique_ptr<TPrenotazione> ASavedBookingOwned,
                                                            TPrenotazione* ASavedBookingRef) {
    return std::make_shared<TSaveBookingResult>(ASuccess, AErrorMessage, std::move(ACollisions),
                                                std::move(ASavedBookingOwned), ASavedBookingRef);
}

TBookingRepositoryController::TBookingRepositoryController(std::shared_ptr<IClientSideRepository> ARepository,
                                                           std::shared_ptr<TBookingStoreObservers> AObservers)
    : FRepository(std::move(ARepository)), FObservers(std::move(AObservers)) {
    // Checked before the cache is installed below, so a refused construction does not reach that
    // step.
    if (!FRepository) throw Exception(u"[TBookingRepositoryController] Argument is null: Repository."_s);
    if (!FObservers) FObservers = TBookingStoreObservers::Application();
    // The booking cache in memory hears of the application's writes from the first one on.
    TBookingCache_NovitaDalloStore::Installa();
}

TBookingRepositoryController::~TBookingRepositoryController() = default;

// Reads up to twice with a 10 ms pause between, so a booking that really does not exist costs two
// reads as well. Null means that both failed. Exceptions from the store are not caught here and
// reach the caller.
std::unique_ptr<TPrenotazione> TBookingRepositoryController::LeggiPODalRepository_Copia(const QString& ABookingID,
                                                                                        QString& AErrorText) {
    std::shared_ptr<IBookingRepository> repo = FRepository->GetBookingRepository();
    AErrorText.clear();
    std::unique_ptr<TPrenotazione> booking = repo->Select(ABookingID, AErrorText);
    if (booking) return booking;
    QThread::msleep(10);
    // Cleared again so that the text belongs to the second read alone; without this a successful
    // second read could come back with the first one's error.
    AErrorText.clear();
    return repo->Select(ABookingID, AErrorText);
}

std::unique_ptr<TPrenotazione> TBookingRepositoryController::LeggiPODalRepository_Copia_Retry(const QString& ABookingID,
                                                                                              QString& AErrorText) {
    // The second try is already part of LeggiPODalRepository_Copia, so both names do the same.
    return LeggiPODalRepository_Copia(ABookingID, AErrorText);
}

std::shared_ptr<ISaveBookingParamsBuilder> TBookingRepositoryController::CreateSaveBookingParamsBuilder() {
    return std::make_shared<TSaveBookingParamsBuilder>();
}

std::shared_ptr<ISaveBookingParamsBuilder> TBookingRepositoryController::CreateUpdateBookingParamsBuilder() {
    // The same builder as for a new booking: whether the params insert or update is decided by the
    // method they are passed to, SaveBooking or UpdateBooking.
    return std::make_shared<TSaveBookingParamsBuilder>();
}

QString TBookingRepositoryController::DamagedBookingText(const QString& ACodice) {
    return Format(u"La prenotazione %s è danneggiata e non può essere salvata."_s, {ACodice});
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::SaveBooking(
    const std::shared_ptr<ISaveBookingParams>& AParams) {
    // InternalSave uses the params without a check, so both public entries must stop null here.
    if (!AParams) throw Exception(u"[TBookingRepositoryController] Argument is null: SaveBookingParams."_s);
    return InternalSave(AParams, false);
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::UpdateBooking(
    const std::shared_ptr<ISaveBookingParams>& AParams) {
    if (!AParams) throw Exception(u"[TBookingRepositoryController] Argument is null: UpdateBookingParams."_s);
    return InternalSave(AParams, true);
}

// Shared by insert and update. The caller gets the booking back in the result whether or not the
// write worked: owned if it was given away, lent if it was lent.
std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::InternalSave(
    const std::shared_ptr<ISaveBookingParams>& AParams, bool AUpdate) {
    std::unique_ptr<TPrenotazione> owned;
    TPrenotazione* booking = nullptr;
    if (AParams->CanTakeBookingOwnership()) {
        // This empties the params, so owned params serve for one save only; a second one would
        // raise at GetBookingRef(). Params with a lent booking can be used again.
        owned = AParams->GetBookingTakeOwnership();
        booking = owned.get();
    } else {
        booking = AParams->GetBookingRef();
    }
    // Worked out before owned is moved into a result, so that exactly one of the two reaches it.
    // The booking pointer itself stays valid across that move, since only ownership changes hands.
    TPrenotazione* ref = owned ? nullptr : booking;
    // A booking whose stored document could not be read whole would be written without what
    // was skipped: it is never stored.
    if (booking->IsDanneggiata())
        return CreateSaveBookingResult(false, DamagedBookingText(booking->Codice), nullptr, std::move(owned), ref);
    int32_t retries = AParams->GetMaxRetries();
    // Counts attempts: 1 means a single write, 0 becomes 2, and 3 means up to three writes with
    // two pauses of 50 ms.
    if (retries <= 0) retries = 2;

    // Every attempt's reason, each different one once: a store that refuses the same way on
    // every try would otherwise repeat it.
    QStringList reasons;
    // One object serves all attempts and is cleared before each retry, so the result shows the
    // collisions of the last attempt only, while reasons keeps the texts of all of them.
    auto collisions = std::make_unique<TSaveBookingCollision>();
    std::shared_ptr<IBookingRepository> repo = FRepository->GetBookingRepository();
    bool ok = false;
    for (int32_t attempt = 1;; ++attempt) {
        if (attempt > 1) {
            QThread::msleep(50);
            collisions->Clear();
        }
        QString reason;
        // The try lies inside the loop, so an exception counts as a failed attempt and the next
        // one still runs.
        try {
            ok = AUpdate ? repo->Update(booking, attempt, collisions.get(), &reason)
                         : repo->Insert(booking, attempt, collisions.get(), &reason);
        } catch (const std::exception& e) {
            // Whatever the store, the caller gets a result with the reason, never the exception.
            ok = false;
            // Added below whatever the store had already written into reason before it raised, so
            // neither text is lost.
            reason += (reason.isEmpty() ? QString() : u"\n"_s) + ExceptionMessageText(e);
        }
        // Trimmed before the comparison, so texts that differ only in outer blanks count as one.
        // Refusals "A", "A" give "A"; "A", "B" give two lines.
        reason = reason.trimmed();
        if (!ok && !reason.isEmpty() && !reasons.contains(reason)) reasons << reason;
        // An insert refused for collisions goes on to its remaining attempts; the early exit below
        // is for updates alone.
        if (ok || attempt >= retries) break;
        // A refused update is not retried: the same booking would be refused again.
        if (AUpdate && collisions->CollisionList() && collisions->CollisionList()->Count() > 0) break;
    }
    // The store answered after its commit: only now is anyone told.
    if (ok && AUpdate)
        FObservers->Changed(*booking);
    else if (ok)
        FObservers->Stored(*booking);
    // The collisions are dropped on success, so the result's collision getters raise and
    // HasCollisions() is false.
    if (ok) return CreateSaveBookingResult(true, QString(), nullptr, std::move(owned), ref);
    return CreateSaveBookingResult(false, reasons.join(u"\n"_s), std::move(collisions), std::move(owned), ref);
}

// AChange may run up to kWriteBackRetries times, each time on a different copy. It must therefore
// decide from the copy it is given and leave no effect outside it, or that effect would be
// repeated.
std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::ModifyAndWriteBack(
    const QString& ABookingID, const TChangeProc& AChange, const std::function<QString(const QString&)>& ANotFoundText) {
    std::shared_ptr<ISaveBookingResult> last;
    for (int32_t attempt = 1; attempt <= kWriteBackRetries; ++attempt) {
        if (attempt > 1) QThread::msleep(50);
        QString readError;
        std::unique_ptr<TPrenotazione> copy = LeggiPODalRepository_Copia(ABookingID, readError);
        // Not tried again here, since the read has already made its own second try.
        if (!copy) return Failure(ANotFoundText ? ANotFoundText(readError) : readError);
        // InternalSave refuses a damaged booking too, but only after the change; checking here
        // keeps AChange from working on a copy that was not read whole.
        if (copy->IsDanneggiata()) {
            // Built in a statement of its own because the next line moves the copy away.
            const QString refused = DamagedBookingText(copy->Codice);
            return Failure(refused, std::move(copy));
        }
        QString refused;
        // The copy goes back as AChange left it, so a change should decide on refusal before it
        // alters anything. A change that sets no text gives a failure with an empty message.
        if (!AChange(*copy, refused)) return Failure(refused, std::move(copy));
        auto builder = CreateUpdateBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(copy));
        // One write per read. With the default of 2, InternalSave would send the same outdated
        // copy again before a newer one is read here.
        builder->SetMaxRetries(1);
        last = UpdateBooking(builder->Build());
        // Collisions would meet the newer copy as well, so they go to the caller at once.
        if (last->GetSuccess() || last->HasCollisions()) return last;
        // Refused without collisions: most often another writer changed the booking after it was
        // read. Read it again and apply the change to the newer copy.
    }
    // Not null here, because the loop runs at least once. It carries the last write's reason, not
    // those of earlier rounds.
    return last;
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::ModificaPONelRepository_TrasformaInOccupazione(
    const QString& ABookingID) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [](TPrenotazione& b, QString&) {
        // Refused without a text, so the caller sees a failure with an empty message.
        if (!b.PuoiOccupare()) return false;
        b.Occupa();
        return true;
    });
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::ModificaPONelRepository_Set_CheckOut(
    const QString& ABookingID) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [](TPrenotazione& b, QString& refused) {
        if (!b.PuoiConcludereOccupazione()) return false;
        // Asked before the booking is touched. Its text both decides and explains: empty lets the
        // check-out go on, anything else becomes the failure's message.
        refused = TPrenotazione_Conclusione::Rifiuto(b);
        if (!refused.isEmpty()) return false;
        b.ConcludiOccupazione();
        return true;
    });
}

std::shared_ptr<ISaveBookingResult>
TBookingRepositoryController::ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(const QString& ABookingID) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [](TPrenotazione& b, QString& refused) {
        // The state comes from the copy just read, so the choice follows the store and not the
        // caller's screen. If a waiting booking becomes an occupation between two attempts, the
        // retry ends the stay instead of cancelling.
        switch (b.Stato()) {
            case TPOTipo_Enum::POTipo_Prenotazione:
            case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
                b.AnnullaPrenotazione();
                return true;
            case TPOTipo_Enum::POTipo_Occupazione:
                if (!b.PuoiConcludereOccupazione()) return false;
                refused = TPrenotazione_Conclusione::Rifiuto(b);
                if (!refused.isEmpty()) return false;
                b.ConcludiOccupazione();
                return true;
            default:
                // Any other state is refused with an empty message and nothing is written.
                return false;
        }
    });
}

// Knows two target states, cancelled and ended stay; any other is refused without a text and
// without a write.
std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::Repository_ChangeState(const QString& ABookingID,
                                                                                         TPOTipo_Enum ANewState,
                                                                                         bool ASetPagato, bool APagato) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [=](TPrenotazione& b, QString& refused) {
        if (ANewState == TPOTipo_Enum::POTipo_Prenotazione_Annullata) {
            b.AnnullaPrenotazione();
            return true;
        }
        if (ANewState == TPOTipo_Enum::POTipo_Occupazione_Terminata) {
            // Refused whole: nor is the paid flag set.
            refused = TPrenotazione_Conclusione::Rifiuto(b);
            if (!refused.isEmpty()) return false;
            b.ConcludiOccupazione();
            if (ASetPagato) b.Pagato = APagato;
            return true;
        }
        return false;
    });
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::Repository_SetPagato(const QString& ABookingID,
                                                                                       bool APagato,
                                                                                       const QString& ADescrizione) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [=](TPrenotazione& b, QString&) {
        // The flag and its history entry go on the same copy, so one update stores both or
        // neither. A booking that already has this value is still written and gets another entry.
        b.Pagato = APagato;
        b.EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Pagato_SetTrue, 0,
                             ADescrizione, QString());
        return true;
    });
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::Repository_ToggleIsSettled(
    const QString& ABookingID, const QString& ADescrizione) {
    CheckId(ABookingID);
    // The flag is toggled on the copy read last, so a change made meanwhile is toggled, not undone.
    return ModifyAndWriteBack(ABookingID, [=](TPrenotazione& b, QString&) {
        // Example: the copy read says false and becomes true, but another writer stores true first
        // and this write is refused. The next copy says true and is stored as false.
        b.Pagato = !b.Pagato;
        b.EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Pagato_SetTrue, 0,
                             ADescrizione, QString());
        return true;
    });
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::UpdateBooking_Set_NoShow(const QString& ABookingID,
                                                                                           const QString& ASpotId,
                                                                                           const QString& ADescrizione,
                                                                                           TDateTime AObservedDate) {
    // DateOf drops the time of day, so a value with a time but no day counts as missing too. This
    // comes before the ID check, so its message wins when both are missing.
    if (DateOf(AObservedDate) == 0) throw Exception(u"Argument is null: ObservedDate."_s);
    CheckId(ABookingID);
    return ModifyAndWriteBack(
        ABookingID,
        [&](TPrenotazione& b, QString& refused) {
            // Built anew on every attempt, since a newer copy may hold the spot differently. No
            // items means that there is nothing to mark, and the booking is not written.
            std::unique_ptr<TSetNoShow_Items> items =
                TBookingRepositorySetNoShowHelper::SetNoShow_CreateNoShowItems(&b, ASpotId, ADescrizione, AObservedDate);
            if (!items || items->Count() == 0) {
                refused = u"Non è stato trovato il posto occupato."_s;
                return false;
            }
            b.EventiAccaduti_AddItem(TBookingRepositorySetNoShowHelper::SetNowShow_CreateHistoryEvent(
                ABookingID, ASpotId, ADescrizione, items.get()));
            return true;
        },
        [&](const QString& readError) {
            return TBookingRepositorySetNoShowHelper::GetErrorMessage_BookingNotFound(ABookingID, readError);
        });
}

std::shared_ptr<ISaveBookingResult> TBookingRepositoryController::ModificaPONelRepository_SpotDisplacement_Done(
    const QString& ABookingID, int32_t ASpostamentoNum) {
    CheckId(ABookingID);
    return ModifyAndWriteBack(ABookingID, [=](TPrenotazione& b, QString&) {
        // Points into the copy's own list, so hiding the entry changes the booking that is written
        // back.
        TBooking_Spot_Displacement* move = nullptr;
        if (b.SpotDisplacementList())
            for (TBooking_Spot_Displacement* d : b.SpotDisplacementList()->ToArray())
                if (d->SpostamentoNum == ASpostamentoNum) {
                    move = d;
                    break;
                }
        // A move already hidden is refused like an unknown one, with no text. Calling this twice
        // for number 3 succeeds the first time and fails the second, as it also does when another
        // writer hid the move before a retry.
        if (!move || move->Hide) return false;
        move->Hide = true;
        return true;
    });
}

// A single attempt with no copy read first, unlike the changes above. Observers hear of it only if
// the repository reports the deletion, and they get the ID because there is no booking to hand
// over.
bool TBookingRepositoryController::Repository_Delete(const QString& ABookingID, QString& AErrorText) {
    AErrorText.clear();
    std::shared_ptr<IBookingRepository> repo = FRepository->GetBookingRepository();
    const bool ok = repo->Delete(ABookingID);
    if (ok) FObservers->Deleted(ABookingID);
    return ok;
}

// True means that the list was gone through, not that each booking worked: the outcomes are
// recorded in AMsg one by one. Each ID is written on its own, so a failure does not undo those
// before it.
bool TBookingRepositoryController::ExecuteBookingActionMessage(TBookingActionMessage* AMsg) {
    if (!AMsg || AMsg->GetBookingIDsCount() == 0) return false;
    for (const QString& id : AMsg->GetBookingIDs()) {
        std::shared_ptr<ISaveBookingResult> res;
        // The order of the tests is a priority: state, then paid flag, then deletion. State and
        // paid flag asked together go into a single write; a message that also asks for deletion
        // does not delete.
        if (AMsg->GetNeedChangeBookingState() && AMsg->GetNeedChangeIsSettledValue())
            res = Repository_ChangeState(id, AMsg->GetNewBookingState(), true, AMsg->GetNewIsSettledValue());
        else if (AMsg->GetNeedChangeBookingState())
            res = Repository_ChangeState(id, AMsg->GetNewBookingState(), false, false);
        else if (AMsg->GetNeedChangeIsSettledValue())
            res = Repository_SetPagato(id, AMsg->GetNewIsSettledValue(), QString());
        else if (AMsg->GetNeedDeleteBooking()) {
            QString error;
            if (Repository_Delete(id, error))
                AMsg->BookingID_Deleted(id);
            else
                AMsg->BookingID_Error(id, error);
            // Deletion has reported its outcome already and has no result: res is still null and
            // must not reach the check below.
            continue;
        } else {
            // Nothing was asked for, so the ID is passed over without an outcome in AMsg.
            continue;
        }
        if (res->GetSuccess())
            AMsg->Result_AddInsertedOrUpdatedBooking(res->GetSavedBookingTakeOwnership());
        else
            AMsg->BookingID_Error(id, res->GetErrorMessage());
    }
    return true;
}

std::shared_ptr<IClientSideRepository> TAppServices::CreateClientSideRepository() {
    TClientSideRepositoryFactory factory;
    return factory.CreateClientSideRepository();
}

std::shared_ptr<IBookingRepositoryController> TAppServices::CreateBookingRepositoryController() {
    // Each controller asks for a repository of its own but shares the application's observers, so
    // a write through any of them reaches the same listeners.
    return std::make_shared<TBookingRepositoryController>(CreateClientSideRepository(),
                                                          TBookingStoreObservers::Application());
}

IAppServices& AppServices() {
    // Created on the first call; the language makes that safe when several threads arrive
    // together. The object has no fields of its own, so sharing it needs no lock.
    static TAppServices services;
    return services;
}
