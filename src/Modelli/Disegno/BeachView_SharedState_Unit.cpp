/*
 * Holds what the parts of the beach view share: the booking reading, the selected displacement,
 * its drawing data and the drawing options. A new reading waits in a "next" slot and becomes the
 * current one in DataFromRep_StartUse when no use is open; tokens count the open uses. Booking
 * changes are made in the current reading under its bookings lock, between creating a
 * TCambioPrenotazioneInPosto and calling its Registra. Options are loaded from file on first need
 * and written back on each save. Several changes are announced through
 * TBeachView_SharedStateChangedMessage so that listeners can fetch the new state.
 */
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;

// -------------------------------------------------------------------------------------------------
// Draw list

void TSpotDisplacement_Draw_List::Add(std::unique_ptr<TSpotDisplacement_Draw_Item> AItem) {
    // The list owns its items, and a null is dropped here so that Find can use each entry without
    // a check.
    if (AItem) FItems.push_back(std::move(AItem));
}

// Booking id and displacement number form the key together, since one booking can have several
// displacements. The pointer belongs to the list and ends with it.
TSpotDisplacement_Draw_Item* TSpotDisplacement_Draw_List::Find(const QString& ABookingId, int32_t ADispNum) const {
    for (const auto& item : FItems)
        if (item->BookingId == ABookingId && item->SpotDispNum == ADispNum) return item.get();
    return nullptr;
}

// -------------------------------------------------------------------------------------------------
// Read result

TBeachView_ReadResult::TBeachView_ReadResult() = default;
TBeachView_ReadResult::~TBeachView_ReadResult() = default;

namespace {
// One registry serves all read results, so a listener hears the steps of whichever result reports
// one, not of a chosen object.
struct TAscoltiDeiPassi {
    std::mutex Lock;  // held while they are told, so that one let go is told no more
    int Prossimo = 0;
    std::vector<std::pair<int, TBeachView_ReadResult::TAscoltoDeiPassi>> Ascolti;
};
TAscoltiDeiPassi& AscoltiDeiPassi() {
    // Built on the first call, which the language makes safe when several threads arrive together.
    static TAscoltiDeiPassi a;
    return a;
}
}  // namespace

// The returned id is the only handle for taking the listener out again with NonAscoltareIPassi.
int TBeachView_ReadResult::AscoltaIPassi(TAscoltoDeiPassi a_ascolto) {
    TAscoltiDeiPassi& a = AscoltiDeiPassi();
    std::lock_guard lock(a.Lock);
    // The counter is raised before it is used, so the first id is 1, the second 2, and a number is
    // not given again after its listener is removed.
    a.Ascolti.emplace_back(++a.Prossimo, std::move(a_ascolto));
    return a.Prossimo;
}

// Waits while listeners are being told. Once this returns, the listener is not running on another
// thread and is not called again, so what it refers to may be freed. An unknown id removes
// nothing.
void TBeachView_ReadResult::NonAscoltareIPassi(int a_id) {
    TAscoltiDeiPassi& a = AscoltiDeiPassi();
    std::lock_guard lock(a.Lock);
    a.Ascolti.erase(
        std::remove_if(a.Ascolti.begin(), a.Ascolti.end(), [a_id](const auto& x) { return x.first == a_id; }),
        a.Ascolti.end());
}

// Runs the listeners on the calling thread, in the order they were added. The registry's
// std::mutex is held meanwhile and is not recursive, so a listener must not add or remove
// listeners from within its call.
void TBeachView_ReadResult::PassoDiFusione() const {
    TAscoltiDeiPassi& a = AscoltiDeiPassi();
    std::lock_guard lock(a.Lock);
    for (const auto& [id, ascolto] : a.Ascolti) {
        (void)id;
        // An empty listener can be registered and gets an id, but it is skipped here.
        if (ascolto) ascolto(*this);
    }
}

// Matches on the booking's Id. The caller keeps its object: the list receives the values or a
// clone, so later edits to ABooking do not show in the reading.
void TBeachView_ReadResult::AggiungiOSostituisci(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    // Booking_Replace calls this with the same lock already held, so the lock has to allow its own
    // thread in again.
    std::lock_guard lock(BookingsLock());
    TElencoDi_Prenotazione* list = Bookings();
    if (!list) return;
    // Changed in place, the list moves on too: what is drawn from it must see the change.
    if (TPrenotazione* found = list->Find(ABooking->Id)) {
        // The existing object is overwritten instead of replaced, so its place in the list and
        // pointers to it stay as they were.
        found->DeepCopyFrom(ABooking);
        list->SegnaModificata();
    } else {
        list->Add(ABooking->DeepClone());
    }
}

void TBeachView_ReadResult::EliminaPO(const QString& ABookingId) {
    std::lock_guard lock(BookingsLock());
    // The result of Delete is dropped on purpose: a caller is not told whether the booking was in
    // the list.
    if (TElencoDi_Prenotazione* list = Bookings()) (void)list->Delete(ABookingId);
}

// Answers that no period is known, with both dates at 0. GetDbReadDates passes this on as false.
bool TBeachView_ReadResult::GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const {
    ADateStart = 0;
    ADateEnd = 0;
    return false;
}

// -------------------------------------------------------------------------------------------------
// Payloads and message

bool TBeachView_MsgData_BookingEdit::Resolve(const TObject* AMsgData_asObj, QString& ABookingID) {
    // Emptied before the check, so a message of another kind does not leave an older id with the
    // caller. A null object also ends in false, because dynamic_cast of a null pointer gives null.
    ABookingID.clear();
    const auto* data = dynamic_cast<const TBeachView_MsgData_BookingEdit*>(AMsgData_asObj);
    if (!data) return false;
    ABookingID = data->FBookingID;
    return true;
}

bool TBeachView_MsgData_SpotDisplacement::Resolve(const TObject* AMsgData_asObj, QString& ABookingID,
                                                  int32_t& ASpotDisplacementNumber) {
    // Both outputs are reset first; on false the caller sees an empty id and 0, not the values of
    // an earlier message.
    ABookingID.clear();
    ASpotDisplacementNumber = 0;
    const auto* data = dynamic_cast<const TBeachView_MsgData_SpotDisplacement*>(AMsgData_asObj);
    if (!data) return false;
    ABookingID = data->FBookingID;
    ASpotDisplacementNumber = data->FSpotDisplacementNumber;
    return true;
}

bool TBeachView_MsgData_HighlightSpots::Resolve(const TObject* AMsgData_asObj, QString& ADisplayText,
                                                const QStringList*& ASL) {
    ADisplayText.clear();
    ASL = nullptr;
    const auto* data = dynamic_cast<const TBeachView_MsgData_HighlightSpots*>(AMsgData_asObj);
    if (!data) return false;
    ADisplayText = data->FDisplayText;
    // A borrowed pointer: the list stays with the payload, so a receiver that needs it after the
    // message has to copy it.
    ASL = data->FSL.get();
    return true;
}

void TBeachView_SharedStateChangedMessage::Send(TBeachView_SharedState_MsgID AMsgID, std::unique_ptr<TObject> AMsgData) {
    // The message is a local that takes over the payload, so the payload lasts no longer than this
    // call. Receivers copy what they want to keep.
    const TBeachView_SharedStateChangedMessage message(AMsgID, std::move(AMsgData));
    TMessageManager::DefaultManager().SendMessage(nullptr, message);
}

void TBeachView_SharedStateChangedMessageFactory::Send_Booking_AfterSave(const QString& ABookingID) {
    // The payload carries the id and not the booking; a receiver gets it with
    // TBeachView_MsgData_BookingEdit::Resolve.
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_AfterModified,
                                               std::make_unique<TBeachView_MsgData_BookingEdit>(ABookingID));
}

// -------------------------------------------------------------------------------------------------
// TBeachView_SharedState

TBeachView_SharedState* TBeachView_SharedState::Instance() {
    static std::once_flag once;
    static std::unique_ptr<TBeachView_SharedState> instance;
    // Threads that arrive during the first call wait until the object is built, and then all get
    // the same one. The static keeps ownership, so callers must not delete the pointer.
    std::call_once(once, [] { instance.reset(new TBeachView_SharedState()); });
    return instance.get();
}

TBeachView_SharedState::TBeachView_SharedState() = default;

// Both slots get their PrimaDiChiamareFree call before the members release them. No lock is taken,
// so other threads must have finished with the state by now.
TBeachView_SharedState::~TBeachView_SharedState() {
    if (FReadResultNext) FReadResultNext->PrimaDiChiamareFree();
    if (FReadResultCurrent) FReadResultCurrent->PrimaDiChiamareFree();
}

// Fills only the waiting slot; uses in progress go on with the current reading. A reading still
// waiting from an earlier call is replaced without having been shown.
void TBeachView_SharedState::DataFromRep_Set(std::shared_ptr<TBeachView_ReadResult> AValue, bool ASendMessage) {
    std::shared_ptr<TBeachView_ReadResult> vecchio;
    {
        std::lock_guard lock(FDataFromRep_Lock);
        vecchio = std::move(FReadResultNext);
        FReadResultNext = std::move(AValue);
        // Counts calls, including one with a null value. Neither DataFromRep_Clear nor the step
        // from waiting to current changes it, so a caller can compare two counts to see whether
        // something was set in between.
        ++FReadResultNext_SetCount;
        FReadResultNext_SetDT = TClock::Now();
    }
    // The old reading is wound up and the message sent after the lock is let go, so a receiver can
    // call DataFromRep_StartUse at once.
    if (vecchio) vecchio->PrimaDiChiamareFree();
    if (ASendMessage) TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_SharedData_AfterSet);
}

// Drops the waiting reading only. The current one stays, and later uses still receive it.
void TBeachView_SharedState::DataFromRep_Clear() {
    std::shared_ptr<TBeachView_ReadResult> vecchio;
    {
        std::lock_guard lock(FDataFromRep_Lock);
        vecchio = std::move(FReadResultNext);
    }
    if (vecchio) vecchio->PrimaDiChiamareFree();
}

// Opens a use of the current reading and gives a token for DataFromRep_EndUse. Say A is current
// with one open use and B waits: a second caller still gets A, and the count becomes 2. When both
// have ended, the next call makes B current and winds up A. With no reading at all, the result is
// null and the token 0.
std::shared_ptr<TBeachView_ReadResult> TBeachView_SharedState::DataFromRep_StartUse(const QString& ADebugText,
                                                                                    int32_t& AToken) {
    AToken = 0;
    std::shared_ptr<TBeachView_ReadResult> vecchio;
    std::shared_ptr<TBeachView_ReadResult> risultato;
    {
        std::lock_guard lock(FDataFromRep_Lock);
        // The change of reading waits until no use is open, so that nested and parallel uses work
        // on the same data.
        if ((!FReadResultCurrent || FReadResultCurrent_UseCount == 0) && FReadResultNext) {
            vecchio = std::move(FReadResultCurrent);
            FReadResultCurrent = std::move(FReadResultNext);
        }
        if (FReadResultCurrent) {
            ++FReadResultCurrent_UseCount;
            // Tokens keep rising while the use count goes up and down, so a later use does not get
            // the token of an earlier one.
            AToken = ++FReadResultCurrent_UseToken;
            FDataFromRep_Dict_Token_DebugText.insert(AToken, ADebugText);
            risultato = FReadResultCurrent;
        }
    }
    // A caller that never ended its use still holds its own reference: it is never freed under it.
    if (vecchio) vecchio->PrimaDiChiamareFree();
    return risultato;
}

// Ending the same use twice does no harm: the second call finds no entry for the token and leaves
// the count alone. A token of 0, given when there was no reading, is ignored.
void TBeachView_SharedState::DataFromRep_EndUse(int32_t AToken) {
    if (AToken <= 0) return;
    std::lock_guard lock(FDataFromRep_Lock);
    if (FDataFromRep_Dict_Token_DebugText.remove(AToken) > 0) --FReadResultCurrent_UseCount;
}

int32_t TBeachView_SharedState::DataFromRep_UseCount() const {
    std::lock_guard lock(FDataFromRep_Lock);
    return FReadResultCurrent_UseCount;
}

int32_t TBeachView_SharedState::DataFromRep_SetCount() const {
    std::lock_guard lock(FDataFromRep_Lock);
    return FReadResultNext_SetCount;
}


bool TBeachView_SharedState::DataFromRep_ExistsAndValid() {
    // The check is itself a use, so it can make a waiting reading the current one. The answer
    // holds for that moment; code that needs the data opens its own use.
    TBeachView_SharedState_Uso uso(this, u"InternalCheckExists"_s);
    return uso.Result() && uso.Result()->FLetturaOK;
}

std::unique_ptr<TPrenotazione> TBeachView_SharedState::GetBooking_Copy(const QString& ABookingID) {
    TBeachView_SharedState_Uso uso(this, u"InternalGetBookingCopy"_s);
    TBeachView_ReadResult* r = uso.Valido();
    if (!r) return nullptr;
    // The pointer from Find is good only while this lock is held, so the clone is made before it
    // is released. Being declared after uso, the lock is also released before uso is destroyed.
    std::lock_guard lock(r->BookingsLock());
    const TPrenotazione* booking = r->Bookings()->Find(ABookingID);
    return booking ? booking->DeepClone() : nullptr;
}

// Empty ids are passed over without counting as errors. For the ids "A", "" and "B" with just A in
// the reading, the list holds A and AErrorsCount is 1.
std::unique_ptr<TElencoDi_Prenotazione> TBeachView_SharedState::GetBooking_Copy_List(const QStringList& ABookingIDs,
                                                                                     int32_t& AErrorsCount) {
    AErrorsCount = 0;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    TBeachView_SharedState_Uso uso(this, QString());
    TBeachView_ReadResult* r = uso.Valido();
    // Without a valid reading the list is empty and the error count still 0, so the count alone
    // does not show that nothing could be looked up.
    if (!r) return list;
    std::lock_guard lock(r->BookingsLock());
    for (const QString& id : ABookingIDs) {
        if (id.isEmpty()) continue;
        if (const TPrenotazione* booking = r->Bookings()->Find(id)) list->Add(booking->DeepClone());
        else ++AErrorsCount;
    }
    return list;
}

void TBeachView_SharedState::Booking_Replace(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    TBeachView_SharedState_Uso uso(this, u"InternalReplaceBooking"_s);
    TBeachView_ReadResult* r = uso.Valido();
    if (!r) return;
    // Held from before the change is opened until it is registered, so that no other change made
    // under this lock can fall between the two.
    std::lock_guard lock(r->BookingsLock());
    // Created before the list is touched, because it has to know the version the change starts
    // from; Registra then ties the new version to this booking.
    const TCambioPrenotazioneInPosto cambio(r->Bookings(), ABooking->Id);
    r->AggiungiOSostituisci(ABooking);
    cambio.Registra(r->Bookings());
}

// Tries the in-place removal first and falls back to taking the booking out of the list. The
// change is registered after either way.
void TBeachView_SharedState::Booking_Delete(const QString& ABookingID) {
    if (ABookingID.isEmpty()) return;
    TBeachView_SharedState_Uso uso(this, u"InternalDeleteBooking"_s);
    TBeachView_ReadResult* r = uso.Valido();
    if (!r) return;
    std::lock_guard lock(r->BookingsLock());
    const TCambioPrenotazioneInPosto cambio(r->Bookings(), ABookingID);
    // Its marks taken out of the state on show in place where the result can: a reading that
    // only drops it from its list and counts again keeps showing its spots busy.
    if (!r->AggiornaPO_InPosto(ABookingID, true, nullptr)) r->EliminaPO(ABookingID);
    cambio.Registra(r->Bookings());
}

// Null means that there was no valid reading or no such booking. An empty list means that the
// booking was found but occupies no spot on that date.
std::unique_ptr<QStringList> TBeachView_SharedState::GetSpotIds(const QString& ABookingID, TDateTime ADate) {
    TBeachView_SharedState_Uso uso(this, Format(u"InternalGetBookingSpotsIDs@%s"_s, {FormatDateTime(u"dd/mm/yyyy"_s, ADate)}));
    TBeachView_ReadResult* r = uso.Valido();
    if (!r) return nullptr;
    std::lock_guard lock(r->BookingsLock());
    const TPrenotazione* booking = r->Bookings()->Find(ABookingID);
    if (!booking) return nullptr;
    auto ids = std::make_unique<QStringList>();
    for (const TPosizioneSullaSpiaggia* pss : booking->DeterminaCelleOccupateInData(QString(), ADate, false))
        if (pss && !ids->contains(pss->CellaId)) ids->append(pss->CellaId);
    return ids;
}

// False leaves both dates at 0. That covers no reading, one that did not succeed, and one that
// reports no period or a start of 0.
bool TBeachView_SharedState::GetDbReadDates(TDateTime& ADateStart, TDateTime& ADateEnd) {
    ADateStart = 0;
    ADateEnd = 0;
    TBeachView_SharedState_Uso uso(this, QString());
    TBeachView_ReadResult* r = uso.Result();
    if (!r || !r->FLetturaOK) return false;
    TDateTime da = 0, a = 0;
    if (!r->GetPeriodoLetturaDb(da, a) || da == 0) return false;
    // The time of day is dropped, since a TDateTime counts days with the time as fraction:
    // 45000.75 becomes 45000.
    ADateStart = DateTimeCore::DateOf(da);
    ADateEnd = DateTimeCore::DateOf(a);
    return true;
}

std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TBeachView_SharedState::DeterminaStato_DiTutteLeCelle_NellaPO(
    const QString& ABookingID) {
    if (ABookingID.isEmpty()) return nullptr;
    // Works on a copy, so the bookings lock is not held during the calculation. An unknown id
    // gives a null copy, which the overload below answers with null.
    std::unique_ptr<TPrenotazione> copia = GetBooking_Copy(ABookingID);
    return DeterminaStato_DiTutteLeCelle_NellaPO(copia.get());
}

// Takes the positions from the booking it is given and does not look it up in the reading, so the
// result follows the object passed in even where the reading holds other values.
std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> TBeachView_SharedState::DeterminaStato_DiTutteLeCelle_NellaPO(
    const TPrenotazione* a_po) {
    if (!a_po) return nullptr;
    TBeachView_SharedState_Uso uso(this, QString());
    TBeachView_ReadResult* r = uso.Result();
    if (!r || !r->FLetturaOK) return nullptr;
    auto stato = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    const TCalvexa_TieniDati tieni;  // the project's topology stays alive while it is used here
    // The selection state belongs to the reading, so uso has to stay open until this call is done.
    stato->Crea(a_po->PosizioniSullaSpiaggia()->To_CellaId_Array(false, true), r->StatoPerSelezione(),
                Prenotazione_DatiDelProgetto::Topologia(), nullptr);
    return stato;
}

// Brings one booking up to date, in place if the reading can, otherwise by changing the list and
// computing the occupation again. An empty id without AEliminata touches no booking and just
// recomputes. False means that there was no successful reading to work on.
bool TBeachView_SharedState::SostituisciPO_o_Aggiorna(
    const QString& ADebugText, const TPeriodoDiOsservazione* AFiltroPeriodoUI, const QString& ABookingId, bool AEliminata,
    const std::function<void(const QString&, const TPrenotazione*)>& AOnCacheBooking) {
    TBeachView_SharedState_Uso uso(this, ADebugText);
    TBeachView_ReadResult* r = uso.Result();
    if (!r || !r->FLetturaOK) return false;
    // The booking's own spots only, when the result can: the same outcome as below. Each way, the
    // drawing is told which booking made the list's new version, to take that booking alone.
    if (!ABookingId.isEmpty()) {
        // The copy is read from the repository before the locks, so the version is taken before
        // that read: a change told meanwhile from the same version makes the drawing build whole.
        const auto cambio = [&] {
            // Covers just the taking of the version. The lock is let go when the lambda returns,
            // so the repository read inside AggiornaPO_InPosto does not keep others from the
            // bookings.
            std::lock_guard lock(r->BookingsLock());
            return TCambioPrenotazioneInPosto(r->Bookings(), ABookingId);
        }();
        if (r->AggiornaPO_InPosto(ABookingId, AEliminata, AFiltroPeriodoUI)) {
            std::lock_guard lock(r->BookingsLock());
            cambio.Registra(r->Bookings());
            // Null tells the listener that the booking is gone or was not found. Otherwise the
            // pointer refers to the list's own object and is covered by the lock during the call,
            // so a listener that wants to keep it makes a copy.
            if (AOnCacheBooking) AOnCacheBooking(ABookingId, AEliminata || !r->Bookings() ? nullptr : r->Bookings()->Find(ABookingId));
            return true;
        }
    }
    if (AEliminata) {
        {
            std::lock_guard lock(r->BookingsLock());
            const TCambioPrenotazioneInPosto cambio(r->Bookings(), ABookingId);
            r->EliminaPO(ABookingId);
            cambio.Registra(r->Bookings());
        }
        // Called after the lock is released, unlike the other two calls, as there is no booking
        // pointer to protect.
        if (AOnCacheBooking) AOnCacheBooking(ABookingId, nullptr);
    } else if (!ABookingId.isEmpty()) {
        std::lock_guard lock(r->BookingsLock());
        const TCambioPrenotazioneInPosto cambio(r->Bookings(), ABookingId);
        r->SostituisciPO(ABookingId);
        cambio.Registra(r->Bookings());
        if (AOnCacheBooking) AOnCacheBooking(ABookingId, r->Bookings() ? r->Bookings()->Find(ABookingId) : nullptr);
    }
    // Reached only when the in-place way was not taken. The occupation of the whole period is
    // rebuilt first, then the free and busy days of the cells.
    r->GeneraStatoOccupazione(AFiltroPeriodoUI);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella();
    return true;
}

// Sends a message only when the pair differs from the stored one. Selecting booking "X" with
// number 2 twice gives one message; going on to number 0 gives a Deselected message, since a
// selection needs an id and a number above 0.
void TBeachView_SharedState::SpotDisplacement_Select(const QString& ABookingID, int32_t ADisplacementNum) {
    bool cambiato = false;
    {
        std::lock_guard lock(FSpotDisplacement_Selected_Lock);
        if (ABookingID != FSpotDisplacement_Selected_BookingId || ADisplacementNum != FSpotDisplacement_Selected_DispNum) {
            FSpotDisplacement_Selected_BookingId = ABookingID;
            FSpotDisplacement_Selected_DispNum = ADisplacementNum;
            cambiato = true;
        }
    }
    // Sent after the lock is released, so a receiver can ask SpotDisplacement_GetSelected straight
    // away.
    if (cambiato)
        TBeachView_SharedStateChangedMessage::Send(!ABookingID.isEmpty() && ADisplacementNum > 0
                                                       ? MsgID::bvssmid_SpotDisplacement_Selected
                                                       : MsgID::bvssmid_SpotDisplacement_Deselected);
}

void TBeachView_SharedState::SpotDisplacement_Deselect() {
    bool eraSelezionato = false;
    {
        std::lock_guard lock(FSpotDisplacement_Selected_Lock);
        // Taken before the fields are emptied. A second call finds nothing selected and sends no
        // message.
        eraSelezionato = !FSpotDisplacement_Selected_BookingId.isEmpty() && FSpotDisplacement_Selected_DispNum > 0;
        FSpotDisplacement_Selected_BookingId.clear();
        FSpotDisplacement_Selected_DispNum = 0;
    }
    if (eraSelezionato) TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_SpotDisplacement_Deselected);
}

// Both values are read under one lock, so they belong to the same selection. They are handed out
// even when the result is false, so the result has to be checked first.
bool TBeachView_SharedState::SpotDisplacement_GetSelected(QString& ABookingID, int32_t& ADisplacementNum) const {
    std::lock_guard lock(FSpotDisplacement_Selected_Lock);
    ABookingID = FSpotDisplacement_Selected_BookingId;
    ADisplacementNum = FSpotDisplacement_Selected_DispNum;
    return !ABookingID.isEmpty() && ADisplacementNum > 0;
}

void TBeachView_SharedState::SpotDisplacement_DrawInfo_Set(std::unique_ptr<TSpotDisplacement_Draw_List> AData) {
    // The previous list is freed here, and the message follows so that receivers find the new one.
    // Null is accepted: the two getters below then answer false.
    FSpotDisplacement_DrawInfo = std::move(AData);
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_SpotDisplacement_DrawInfoAvailable);
}

bool TBeachView_SharedState::SpotDisplacement_DrawInfo_Get(const QString& ABookingID, int32_t ADispNum, bool& AIsToday,
                                                           int32_t& AArrowBitmapIndex, uint32_t& ALineColor,
                                                           float& AAngle) const {
    AIsToday = false;
    // The outputs are reset before the search, so when nothing is found the index is -1 and not a
    // value from an earlier call.
    AArrowBitmapIndex = -1;
    ALineColor = 0;
    AAngle = 0;
    const TSpotDisplacement_Draw_Item* item = FSpotDisplacement_DrawInfo ? FSpotDisplacement_DrawInfo->Find(ABookingID, ADispNum) : nullptr;
    if (!item) return false;
    AIsToday = item->IsToday;
    AArrowBitmapIndex = item->ArrowBitmapIndex;
    ALineColor = item->LineColor;
    AAngle = item->Angle;
    return true;
}

bool TBeachView_SharedState::SpotDisplacement_DrawInfo_GetStartSlot(const QString& ABookingID, int32_t ADispNum,
                                                                    QString& AStartSpotID, QString& AEndSpotID) const {
    AStartSpotID.clear();
    AEndSpotID.clear();
    // Same lookup as for the drawing data; on false both spot ids are empty.
    const TSpotDisplacement_Draw_Item* item = FSpotDisplacement_DrawInfo ? FSpotDisplacement_DrawInfo->Find(ABookingID, ADispNum) : nullptr;
    if (!item) return false;
    AStartSpotID = item->StartSlotId;
    AEndSpotID = item->EndSlotId;
    return true;
}

// Reads the file once and then works from memory, so later changes made to the file by others are
// not seen. Callers hold FDrawOptions_Cfg_LockObj, as no lock is taken here.
void TBeachView_SharedState::CaricaOpzioniSeNecessario() {
    if (!FDrawOptions_Cfg) FDrawOptions_Cfg = TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault();
}

// Looks under an empty user id and adds a default item when the beach has none, so the result is
// not null. The new item is in memory only and reaches the file with the next save. The options
// lock must be held while the pointer is used.
TBeachView_Options_Cfg_Item* TBeachView_SharedState::TrovaOAggiungi(const QString& ABeachID) {
    CaricaOpzioniSeNecessario();
    TBeachView_Options_Cfg_Item* item = FDrawOptions_Cfg->Find_byUserIdBeachId(QString(), ABeachID);
    if (!item) {
        auto nuovo = TStatoSpiaggiaCfg_Factory::CreateDefaultItem();
        nuovo->FUserId.clear();
        nuovo->FBeachId = ABeachID;
        // Taken before ownership moves to the model; the item itself does not move, so the pointer
        // stays good.
        item = nuovo.get();
        FDrawOptions_Cfg->Add(std::move(nuovo));
    }
    return item;
}

std::unique_ptr<TBeachView_Options_Cfg_Item> TBeachView_SharedState::DrawOptions_GetCopy(const QString& ABeachID) {
    std::lock_guard lock(FDrawOptions_Cfg_LockObj);
    // Cloned while the lock is held, so the caller can read and change its copy without it.
    return TrovaOAggiungi(ABeachID)->DeepClone();
}

void TBeachView_SharedState::DrawOptions_CopyIn(const QString& ABeachID, TBeachView_Options_Cfg_Item* ADest) {
    if (!ADest) return;
    std::lock_guard lock(FDrawOptions_Cfg_LockObj);
    // The destination's ids are overwritten too: afterwards it carries ABeachID and an empty user
    // id.
    ADest->DeepCopy(TrovaOAggiungi(ABeachID));
}

// Replaces the item with the same user and beach ids, or adds a clone. The match uses the item's
// own user id, whereas DrawOptions_GetCopy looks under an empty one, so an item meant for it must
// leave FUserId empty.
void TBeachView_SharedState::DrawOptions_Save(const TBeachView_Options_Cfg_Item* AItem, bool ASendEvent_DrawBeach) {
    if (!AItem) return;
    std::lock_guard lock(FDrawOptions_Cfg_LockObj);
    CaricaOpzioniSeNecessario();
    if (TBeachView_Options_Cfg_Item* found = FDrawOptions_Cfg->Find_byUserIdBeachId(AItem->FUserId, AItem->FBeachId))
        found->DeepCopy(AItem);
    else
        FDrawOptions_Cfg->Add(AItem->DeepClone());
    // The whole model is written, the last beach id included. If that fails, the change stays in
    // memory and no message is sent.
    const bool scritto = TBeachView_Options_Cfg_LocalFileRepository::Write(FDrawOptions_Cfg.get());
    // The options lock is still held when the message goes out, so it has to allow re-entry for a
    // receiver that reads the options back on the same thread.
    if (scritto && ASendEvent_DrawBeach) TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_BeachView_DrawBeach_CfgChanged);
}

void TBeachView_SharedState::DrawOptions_Save_LastBeachId(const QString& ABeachID) {
    std::lock_guard lock(FDrawOptions_Cfg_LockObj);
    CaricaOpzioniSeNecessario();
    // Set in memory first, so that it counts for this run even if the file cannot be written; the
    // result of the write is dropped.
    FDrawOptions_Cfg->FLastBeachId = ABeachID;
    (void)TBeachView_Options_Cfg_LocalFileRepository::Write(FDrawOptions_Cfg.get());
}

QString TBeachView_SharedState::DrawOptions_Load_LastBeachId() {
    std::lock_guard lock(FDrawOptions_Cfg_LockObj);
    CaricaOpzioniSeNecessario();
    // Returned by value, so the text remains good after the lock is released.
    return FDrawOptions_Cfg->FLastBeachId;
}
