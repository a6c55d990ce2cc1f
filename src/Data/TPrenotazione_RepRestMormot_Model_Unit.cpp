/*
 * Carries booking reads, saves and deletes to the server and turns the replies into objects, flags
 * or error lines. A single read asks the current client controller for one booking by id and
 * parses its JSON; table reads go through TORM and then through
 * TPrenotazione_RepRestMormot_Conversione. Saves and deletes build a request body, send it through
 * the REST request service and parse the reply. TORM leaves its failure reason in FLastErrorText,
 * while single reads and saves report through the caller's string. The statics below are shared by
 * all instances, and the save tokens among them tie together the attempts made on one booking
 * object.
 */
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <atomic>
#include <mutex>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"
#include "RESTClient/mORMotClient_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Diagnostic values shared by every instance; never used for decisions.
std::atomic<bool> s_selecting{false};
std::atomic<bool> s_readingChanges{false};
std::atomic<int> s_selectionCount{0};
// Milliseconds that SelectWithOneRetry sleeps between its two reads; atomic because
// SetRetryPauseMs may change it while another thread reads it.
std::atomic<int> s_retryPauseMs{100};

// The token of the save in progress of each booking object: kept from its first attempt to its
// success, so that every retry of one save carries the same token.
class TSaveTokens {
public:
    // Attempt 1 or lower draws a fresh token and replaces the one stored for the same address; a
    // higher attempt gets the stored one, or a fresh one if none is left. For example attempt 1
    // stores A, attempt 2 returns A, and after Done attempt 1 of the next save stores B.
    QString TokenFor(const TPrenotazione* a_booking, int32_t a_attempt) {
        std::lock_guard g(FMutex);
        // The address is only a key and is never dereferenced, so an entry may outlive its
        // booking; a first attempt from a new booking at that address overwrites it.
        const auto key = quintptr(a_booking);
        if (a_attempt > 1) {
            const auto it = FTokens.constFind(key);
            if (it != FTokens.constEnd()) return *it;
        }
        // Saves that were given up leave their entry; a bounded map keeps that harmless.
        if (FTokens.size() >= kMaxEntries) FTokens.clear();
        const QString token = TQBX_GUIDHelper::NewGUID_AsString();
        FTokens.insert(key, token);
        return token;
    }
    // Insert calls this only once the server reports the save as carried out. After a failure the
    // entry must stay, or the next attempt would carry a different token.
    void Done(const TPrenotazione* a_booking) {
        std::lock_guard g(FMutex);
        FTokens.remove(quintptr(a_booking));
    }

private:
    // The size is tested before the insertion, so the map never holds more than this many entries.
    static constexpr qsizetype kMaxEntries = 1000;
    // Guards FTokens; both public methods hold it for their whole body.
    std::mutex FMutex;
    QHash<quintptr, QString> FTokens;
};

// Built at the first call and shared by all repository instances, so a retry made through another
// instance still finds its token.
TSaveTokens& SaveTokens() {
    static TSaveTokens s_tokens;
    return s_tokens;
}

// A null collector is allowed and drops the line.
void AppendLine(QString* a_sb, const QString& a_line) {
    if (a_sb) *a_sb += a_line + u"\n"_s;
}

// One read, and a second after a pause when the first found nothing.
std::unique_ptr<TPrenotazione> SelectWithOneRetry(TPrenotazione_RepRestMortmot_Model& a_repo, const QString& a_id) {
    QString error;
    std::unique_ptr<TPrenotazione> booking = a_repo.Select(a_id, error);
    if (!booking) {
        // Any failed read leads here, an unparsable id as much as a missing reply. The pause
        // blocks the calling thread.
        QThread::msleep(static_cast<unsigned long>(s_retryPauseMs.load()));
        booking = a_repo.Select(a_id, error);
    }
    return booking;
}

}  // namespace

// Accepts decimal text with blanks around it: " 42 " gives 42, while "12a" or a number beyond 64
// bits gives false and leaves a_id at 0. Negative numbers pass, so a caller that needs a real id
// must also test the value.
bool TPrenotazione_RepRestMortmot_Model::IdString_to_IdInt64(const QString& a_text, int64_t& a_id) {
    a_id = 0;
    const QString text = a_text.trimmed();
    if (text.isEmpty()) return true;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) return false;
    a_id = value;
    return true;
}

// After false a_id can still hold the parsed number, for example -5, so only the result tells
// whether it may be used.
bool TPrenotazione_RepRestMortmot_Model::IdString_to_IdInt64_Valid(const QString& a_text, int64_t& a_id) {
    return IdString_to_IdInt64(a_text, a_id) && a_id > 0;
}

void TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(int a_ms) { s_retryPauseMs = a_ms; }

int32_t TPrenotazione_RepRestMortmot_Model::Count() {
    int32_t count = 0;
    // The -1 keeps a failed count apart from an empty table, which gives 0.
    return TORM::Count(count, &FLastErrorText) ? count : -1;
}

std::unique_ptr<TPO_CountStato> TPrenotazione_RepRestMortmot_Model::SelectCount_Stato() {
    // TORM returns an object even after a failure, with no count set in it; FLastErrorText is then
    // what tells the two cases apart.
    return TORM::Count_Stato(&FLastErrorText);
}

std::unique_ptr<TPrenotazione> TPrenotazione_RepRestMortmot_Model::Select(const QString& a_id, QString& a_errorText) {
    a_errorText.clear();
    int64_t id = 0;
    if (!IdString_to_IdInt64(a_id, id)) {
        a_errorText = u"BookindId is not a valid server id."_s;
        return nullptr;
    }
    // Blank text parses as 0 and is refused here together with the negative numbers, before any
    // request is sent.
    if (id <= 0) {
        a_errorText = u"BookingId"_s;
        return nullptr;
    }
    // The shared pointer keeps the controller alive until the call returns. Without a controller
    // the answer stays null and is reported like a missing reply.
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    const std::unique_ptr<TGetPO_Result> answer =
        controller ? controller->MormotClient_EseguiMetodo_SelectPO_byID_Sync(id) : nullptr;
    if (!answer) {
        a_errorText = u"Nessuna risposta ricevuta."_s;
        return nullptr;
    }
    if (!answer->FEseguito) {
        a_errorText = u"Errore. "_s + answer->FErrorText;
        return nullptr;
    }
    if (answer->FBookingAsJSONText.isEmpty()) {
        a_errorText = u"Errore. Risposta non ricevuta."_s;
        return nullptr;
    }
    auto booking = std::make_unique<TPrenotazione>();
    bool read = false;
    // An exception from the reader and a false result end the same way: the booking is discarded
    // and the caller gets null with a reason.
    try {
        read = TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(answer->FBookingAsJSONText, booking.get());
    } catch (...) {
        read = false;
    }
    if (!read) {
        a_errorText = u"Errore. Impossibile interpretare la risposta."_s;
        return nullptr;
    }
    return booking;
}

// An id that cannot be parsed is looked up as 0, so the returned text then speaks of record #0.
QString TPrenotazione_RepRestMortmot_Model::SelectOne_ReadAsText_Debug(const QString& a_id) {
    int64_t id = 0;
    if (!IdString_to_IdInt64(a_id, id)) id = 0;
    return TORM::SelectOne_ReadAsText_Debug(id);
}

std::unique_ptr<TPrenotazione> TPrenotazione_RepRestMortmot_Model::Select_Codice(const QString& a_codice,
                                                                               QString& a_errorText) {
    return Select(a_codice, a_errorText);
}

// Null means that the table could not be read; a period without bookings gives an empty list. The
// arguments are owned here and only lent to TORM.
std::unique_ptr<TElencoDi_Prenotazione> TPrenotazione_RepRestMortmot_Model::SelectMany(
    std::unique_ptr<TDBRec_PO_SelectArgs> a_args) {
    QElapsedTimer timer;
    timer.start();
    QString debug;
    if (s_selecting) debug += u" !SEL"_s;
    if (s_readingChanges) debug += u" !GET"_s;
    s_selecting = true;
    debug += Format(u" CNT%d"_s, {++s_selectionCount});
    debug += Format(u" E%d"_s, {int64_t(timer.elapsed())});
    // Clears the flag on every way out, including the exception TORM::SelectMany raises when just
    // one end of the period is given.
    struct TClearFlag {
        ~TClearFlag() { s_selecting = false; }
    } clearFlag;

    QElapsedTimer reading;
    reading.start();
    {
        // A first short request, whose answer is not used.
        QString ignored;
        (void)Select(u"999999"_s, ignored);
    }
    std::unique_ptr<TElencoDi_Prenotazione> list;
    if (const std::unique_ptr<TSQLTableJSON> records = TORM::SelectMany(a_args.get(), &FLastErrorText))
        list = TPrenotazione_RepRestMormot_Conversione::Table_to_Models(records.get(), 10000);
    debug += Format(u" R%d"_s, {int64_t(reading.elapsed())});
    debug += Format(u" E%d"_s, {int64_t(timer.elapsed())});
    if (list) list->AddDebugSb(debug);
    return list;
}

std::unique_ptr<TElencoDi_Prenotazione> TPrenotazione_RepRestMortmot_Model::GetPOModificate(int64_t a_lastModTime) {
    QElapsedTimer timer;
    timer.start();
    QString debug;
    std::unique_ptr<TElencoDi_Prenotazione> list;
    // RunSelect takes a guard of its own while this one is held, so the code relies on the same
    // thread being able to take the server lock twice.
    const TServerLockGuard lock(u"Model.GetPOModificate"_s);
    const int64_t waited = timer.elapsed();
    // Declared after the lock and therefore destroyed first: the flag is cleared while the lock is
    // still held.
    struct TClearFlag {
        ~TClearFlag() { s_readingChanges = false; }
    } clearFlag;
    if (lock.IsLocked()) {
        s_readingChanges = true;
        if (s_selecting) debug += u"SEL! "_s;
        debug += Format(u"Enter: %d ms. "_s, {waited});
        QElapsedTimer reading;
        reading.start();
        const std::unique_ptr<TSQLTableJSON> records = TORM::GetPOModificate(a_lastModTime, &FLastErrorText);
        if (records) list = TPrenotazione_RepRestMormot_Conversione::Table_to_Models(records.get(), 10000);
        debug += Format(u"Read: %d ms. "_s, {int64_t(reading.elapsed())});
    } else {
        FLastErrorText = u"Accesso al server non ottenuto. "_s + lock.ErrorMessage();
    }
    debug += Format(u"Exit: %d ms. "_s, {int64_t(timer.elapsed())});
    if (list) list->AddDebugSb(debug);
    return list;
}

bool TPrenotazione_RepRestMortmot_Model::Insert(TPrenotazione* a_booking, int32_t a_attempt,
                                               TSaveBookingCollision* a_collisions, QString* a_errorText) {
    // Emptied first, so that collisions of an earlier attempt cannot be taken for those of this
    // one.
    if (a_collisions) a_collisions->Clear();
    if (!a_booking) {
        AppendLine(a_errorText, u"[RESTBookingRepository] Insert() ERROR! Argument is null: BookingModel."_s);
        return false;
    }
    QString body;
    const QString token = SaveTokens().TokenFor(a_booking, a_attempt);
    try {
        body = TRESTRequestFactory::SaveBooking_GetRESTRequestAsJSON(token, a_attempt, a_booking);
    } catch (const Exception& e) {
        AppendLine(a_errorText, e.Message());
        return false;
    }
    const QString reply = TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingInsert(body);
    // With no reply the outcome on the server is unknown. The token stays stored, so the next
    // attempt repeats the same request identity.
    if (reply.isEmpty()) {
        AppendLine(a_errorText, u"[Save Booking] REST Response is empty."_s);
        return false;
    }
    const std::unique_ptr<TAddPO_Result> result = TAddPO_Result::FromJSON(reply);
    if (!result) {
        AppendLine(a_errorText, u"[Save Booking] REST Response parse error."_s);
        return false;
    }
    if (a_errorText) {
        if (result->FErrorCode != 0)
            *a_errorText += Format(u"Codice di errore dal server: %d"_s, {result->FErrorCode}) + u"\n"_s;
        if (!result->FErrorText.isEmpty()) {
            AppendLine(a_errorText, u"Messaggio dal server:"_s);
            AppendLine(a_errorText, result->FErrorText);
        }
        const TSaveBookingCollision* collision = result->CollisionDescription();
        const int count = collision && collision->CollisionList() ? collision->CollisionList()->Count() : 0;
        if (count > 0) *a_errorText += Format(u"Collisioni: %d"_s, {count}) + u"\n"_s;
    }
    // Copied before the outcome is tested, because a refused save must still hand over its
    // collisions; the result object dies on return.
    if (result->CollisionDescription() && a_collisions) a_collisions->DeepCopyFrom(result->CollisionDescription());
    if (!result->FEseguito) return false;
    a_booking->Id = result->FPOId;
    SaveTokens().Done(a_booking);
    return true;
}

bool TPrenotazione_RepRestMortmot_Model::Update(TPrenotazione* a_booking, int32_t a_attempt,
                                               TSaveBookingCollision* a_collisions, QString* a_errorText) {
    return Insert(a_booking, a_attempt, a_collisions, a_errorText);
}

bool TPrenotazione_RepRestMortmot_Model::Delete(const QString& a_id) {
    // Each call draws a new token, so unlike a save a repeated delete is a separate request.
    const QString body = TRESTRequestFactory::DeleteBooking(TQBX_GUIDHelper::NewGUID_AsString(), a_id);
    const QString reply = TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingDelete(body);
    if (reply.isEmpty()) return false;
    const std::unique_ptr<TDeletePO_Result> result = TDeletePO_Result::FromJSON(reply);
    return result && result->FEseguito;
}

int32_t TPrenotazione_RepRestMortmot_Model::DeleteAll() { return TORM::DeleteAll(); }

bool TPrenotazione_RepRestMortmot_Model::Read_StoreInCache(const QStringList& a_ids) {
    TBookingCacheInRAM& cache = GetBookingCacheInRAM();
    // Held across all the reads and their retry pauses. It is released by hand, so both the normal
    // end and the catch block need their Unlock.
    cache.Lock();
    bool all = true;
    try {
        for (const QString& id : a_ids) {
            if (id.isEmpty()) continue;
            std::unique_ptr<TPrenotazione> booking = SelectWithOneRetry(*this, id);
            if (!booking) {
                // A missing booking does not stop the loop; the ids after it are still read and
                // stored.
                all = false;
                continue;
            }
            cache.AddBooking_TakeOwnership(std::move(booking));
        }
    } catch (...) {
        cache.Unlock();
        throw;
    }
    cache.Unlock();
    return all;
}

// Ids that cannot be read are left out, so the list can be shorter than a_ids. The order is kept,
// and an id given twice is read and added twice.
std::unique_ptr<TElencoDi_Prenotazione> TPrenotazione_RepRestMortmot_Model::SelectBooking_fromIds(const QStringList& a_ids) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (const QString& id : a_ids) {
        if (id.isEmpty()) continue;
        if (std::unique_ptr<TPrenotazione> booking = SelectWithOneRetry(*this, id)) list->Add(std::move(booking));
    }
    return list;
}
