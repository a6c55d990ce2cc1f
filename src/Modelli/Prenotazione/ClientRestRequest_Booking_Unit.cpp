/*
 * Builds the JSON bodies for saving and deleting bookings and for selecting their texts and
 * events. TRESTRequestFactory fills a request on the stack, then the matching writer's WriteToText
 * creates a root object that WriteToJO fills under the command's key. The selection requests share
 * a base with token, filter and period, and WriteSelection writes the last two for both selection
 * writers. Ownership differs by request: a save request either owns its booking or merely points
 * at it, while a selection request shares its filter and owns its period.
 */
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Requests hold filters through shared_ptr, so each needs a default of its own; with a common one,
// a change made through one request would show in the others.
std::shared_ptr<IRepository_Prenotazioni_Select_Args> NewDefaultFilter() {
    return TRepository_Prenotazioni_Select_Args30gen::Create();
}

// Two absent filters are equal, one absent and one present are not: with a null and b set, the
// guard returns !a && !b, which is false. Past the guard both pointers can be dereferenced.
bool FiltersEqual(const IRepository_Prenotazioni_Select_Args* a, const IRepository_Prenotazioni_Select_Args* b) {
    if (!a || !b) return !a && !b;
    return a->UgualeA(b);
}

// The null rule matters more here, because a request without a period is normal and two of them
// must compare equal.
bool PeriodsEqual(const TPeriodoDiOsservazione* a, const TPeriodoDiOsservazione* b) {
    if (!a || !b) return !a && !b;
    return a->UgualeA(b);
}

// The filter object and the resolved period, shared by the two selection bodies.
void WriteSelection(const TClientRestRequest_BookingSelection_Base* a_request, TJSONObject* a_jo, bool a_resolveAsStored) {
    if (a_request->GetFilter()) {
        auto filter = std::make_unique<TJSONObject>();
        TSelectBookingFromRepository_Filter_JSONWriter().WriteToJO(a_request->GetFilter().get(), filter.get());
        a_jo->AddPair(u"filter"_s, std::move(filter));
    }
    // What goes out is the resolved form, worked out at the moment of writing, not the period's
    // own settings.
    if (const TPeriodoDiOsservazione* period = a_request->GetObservationPeriod()) {
        // The flag picks the resolver: the booking texts writer passes true and gets
        // RisolviSenzaModifiche, the booking events writer passes false and gets Risolvi. A new
        // caller has to choose deliberately.
        const TPeriodoDiOsservazione_Risolvi_Result resolved =
            a_resolveAsStored ? period->RisolviSenzaModifiche() : period->Risolvi();
        // A period that does not resolve is dropped without an error, and the body then looks as
        // if no period had been set.
        if (resolved.Valido) {
            auto jo = std::make_unique<TJSONObject>();
            TPeriodoDiOsservazione_Risolto_JSONWriter().WriteToJO(resolved, jo.get());
            a_jo->AddPair(u"observationPeriod"_s, std::move(jo));
        }
    }
}
}  // namespace

// ---- save

TClientRestRequest_SaveBooking::TClientRestRequest_SaveBooking() = default;
TClientRestRequest_SaveBooking::~TClientRestRequest_SaveBooking() = default;

// Frees an owned booking and merely forgets a referenced one, as FOwnedBooking is empty in that
// case. The three fields must change together: after the reset FBookingModel would dangle, and a
// stale flag would make DeepCopy clone where it should refer.
void TClientRestRequest_SaveBooking::ReleaseBooking() {
    FOwnedBooking.reset();
    FBookingModel = nullptr;
    FIsBookingModelOwned = false;
}

void TClientRestRequest_SaveBooking::Clear() {
    FToken.clear();
    ReleaseBooking();
}

// Cannot be used to detect an edited booking: token "A" with one booking equals token "A" with a
// quite different one.
bool TClientRestRequest_SaveBooking::UgualeA(const TClientRestRequest_SaveBooking* AOther) const {
    return AOther && FToken == AOther->FToken && (FBookingModel != nullptr) == (AOther->FBookingModel != nullptr);
}

// Goes through DeepCopy because the copy constructor is deleted. A clone of a request that only
// refers to a booking points at that same booking, which must then outlive both requests.
std::unique_ptr<TClientRestRequest_SaveBooking> TClientRestRequest_SaveBooking::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_SaveBooking>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_SaveBooking::DeepCopy(const TClientRestRequest_SaveBooking* AOther) {
    Clear();
    if (!AOther) return;
    FToken = AOther->FToken;
    if (AOther->FIsBookingModelOwned)
        SetBooking_Copy(AOther->FBookingModel);
    else
        SetBookingRef(AOther->FBookingModel);
}

void TClientRestRequest_SaveBooking::SetBooking_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking) {
    ReleaseBooking();
    // ReleaseBooking has already set the pointer to null and the flag to false, so a null argument
    // leaves a consistent empty state.
    if (!ABooking) return;
    FOwnedBooking = std::move(ABooking);
    // Read from the member after the move, since ABooking is null by then. From here on GetBooking
    // serves owned and referenced bookings alike.
    FBookingModel = FOwnedBooking.get();
    FIsBookingModelOwned = true;
}

void TClientRestRequest_SaveBooking::SetBooking_Copy(const TPrenotazione* ABooking) {
    // The clone is finished before SetBooking_TakeOwnership releases the old booking, so passing
    // the booking this request already holds works.
    SetBooking_TakeOwnership(ABooking ? ABooking->DeepClone() : nullptr);
}

// The caller keeps ownership and must keep the booking alive for as long as this request, or a
// copy of it, may read it. The ownership flag stays false from ReleaseBooking.
void TClientRestRequest_SaveBooking::SetBookingRef(const TPrenotazione* ABooking) {
    ReleaseBooking();
    FBookingModel = ABooking;
}

// ---- delete

void TClientRestRequest_DeleteBooking::Clear() {
    FToken.clear();
    FBookingId.clear();
}

bool TClientRestRequest_DeleteBooking::UgualeA(const TClientRestRequest_DeleteBooking* AOther) const {
    return AOther && FToken == AOther->FToken && FBookingId == AOther->FBookingId;
}

std::unique_ptr<TClientRestRequest_DeleteBooking> TClientRestRequest_DeleteBooking::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_DeleteBooking>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_DeleteBooking::DeepCopy(const TClientRestRequest_DeleteBooking* AOther) {
    // Clearing before the null check is what makes a null source leave an empty request instead of
    // the old values.
    Clear();
    if (!AOther) return;
    FToken = AOther->FToken;
    FBookingId = AOther->FBookingId;
}

// ---- selections

TClientRestRequest_BookingSelection_Base::TClientRestRequest_BookingSelection_Base() : FFilter(NewDefaultFilter()) {}
TClientRestRequest_BookingSelection_Base::~TClientRestRequest_BookingSelection_Base() = default;

// Since the object is shared, a change the caller makes later still reaches the body, up to the
// moment of writing. Null is replaced by a default, so FFilter is not left empty.
void TClientRestRequest_BookingSelection_Base::SetFilter_Copy(std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFilter) {
    FFilter = AFilter ? std::move(AFilter) : NewDefaultFilter();
}

// The clone is made before the assignment frees the old period, so the request's own period may be
// passed in.
void TClientRestRequest_BookingSelection_Base::SetObservationPeriod_Copy(const TPeriodoDiOsservazione* APeriod) {
    FObservationPeriod = APeriod ? APeriod->DeepClone() : nullptr;
}

void TClientRestRequest_BookingSelection_Base::ClearSelection() {
    FToken.clear();
    // A new default filter rather than clearing the one held: that may be the caller's object.
    FFilter = NewDefaultFilter();
    FObservationPeriod.reset();
}

// Filter and period are compared through their own UgualeA, not by address, so a request and its
// deep clone can match although they hold different objects.
bool TClientRestRequest_BookingSelection_Base::SelectionEquals(const TClientRestRequest_BookingSelection_Base* AOther) const {
    return AOther && FToken == AOther->FToken && FiltersEqual(FFilter.get(), AOther->FFilter.get()) &&
           PeriodsEqual(FObservationPeriod.get(), AOther->FObservationPeriod.get());
}

// AOther must not be null; the DeepCopy methods check that before calling. Unlike SetFilter_Copy
// this clones the filter, so later changes to the source's filter do not reach the copy.
void TClientRestRequest_BookingSelection_Base::CopySelection(const TClientRestRequest_BookingSelection_Base* AOther) {
    FToken = AOther->FToken;
    FFilter = AOther->FFilter ? AOther->FFilter->DeepClone() : NewDefaultFilter();
    FObservationPeriod = AOther->FObservationPeriod ? AOther->FObservationPeriod->DeepClone() : nullptr;
}

void TClientRestRequest_SelectBooking::Clear() { ClearSelection(); }

bool TClientRestRequest_SelectBooking::UgualeA(const TClientRestRequest_SelectBooking* AOther) const {
    return SelectionEquals(AOther);
}

std::unique_ptr<TClientRestRequest_SelectBooking> TClientRestRequest_SelectBooking::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_SelectBooking>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_SelectBooking::DeepCopy(const TClientRestRequest_SelectBooking* AOther) {
    Clear();
    if (AOther) CopySelection(AOther);
}

void TClientRestRequest_BookingTexts_Select::Clear() { ClearSelection(); }

bool TClientRestRequest_BookingTexts_Select::UgualeA(const TClientRestRequest_BookingTexts_Select* AOther) const {
    return SelectionEquals(AOther);
}

std::unique_ptr<TClientRestRequest_BookingTexts_Select> TClientRestRequest_BookingTexts_Select::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_BookingTexts_Select>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_BookingTexts_Select::DeepCopy(const TClientRestRequest_BookingTexts_Select* AOther) {
    Clear();
    if (AOther) CopySelection(AOther);
}

// Repeats the defaults of the class declaration, since ClearSelection resets only the base's
// fields. A new flag or id needs a line here, in UgualeA, in DeepCopy and in the writer.
void TClientRestRequest_SelectBookingEvents::Clear() {
    ClearSelection();
    FIncludeBookingTexts = false;
    FLastBookingRecordTimestamp = 0;
    FLastBookingEventsId = 0;
    FIncludeResourceSumByDateEvents = false;
    FLastBookingResourceSumByDateEventsId = 0;
    FIncludeResourceEvents = false;
    FLastBookingResourceEventsId = 0;
    FIncludeBookingSpotDisplacements = false;
    FLastBookingSpotDisplacementEventId = 0;
}

// An id counts even when its flag is off: with FIncludeResourceEvents false on both sides, last
// ids 5 and 6 still make the requests differ. That matches the writer, which sends the ids
// whatever the flags say.
bool TClientRestRequest_SelectBookingEvents::UgualeA(const TClientRestRequest_SelectBookingEvents* AOther) const {
    return SelectionEquals(AOther) && FIncludeBookingTexts == AOther->FIncludeBookingTexts &&
           FLastBookingRecordTimestamp == AOther->FLastBookingRecordTimestamp &&
           FLastBookingEventsId == AOther->FLastBookingEventsId &&
           FIncludeResourceSumByDateEvents == AOther->FIncludeResourceSumByDateEvents &&
           FLastBookingResourceSumByDateEventsId == AOther->FLastBookingResourceSumByDateEventsId &&
           FIncludeResourceEvents == AOther->FIncludeResourceEvents &&
           FLastBookingResourceEventsId == AOther->FLastBookingResourceEventsId &&
           FIncludeBookingSpotDisplacements == AOther->FIncludeBookingSpotDisplacements &&
           FLastBookingSpotDisplacementEventId == AOther->FLastBookingSpotDisplacementEventId;
}

std::unique_ptr<TClientRestRequest_SelectBookingEvents> TClientRestRequest_SelectBookingEvents::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_SelectBookingEvents>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_SelectBookingEvents::DeepCopy(const TClientRestRequest_SelectBookingEvents* AOther) {
    Clear();
    if (!AOther) return;
    CopySelection(AOther);
    FIncludeBookingTexts = AOther->FIncludeBookingTexts;
    FLastBookingRecordTimestamp = AOther->FLastBookingRecordTimestamp;
    FLastBookingEventsId = AOther->FLastBookingEventsId;
    FIncludeResourceSumByDateEvents = AOther->FIncludeResourceSumByDateEvents;
    FLastBookingResourceSumByDateEventsId = AOther->FLastBookingResourceSumByDateEventsId;
    FIncludeResourceEvents = AOther->FIncludeResourceEvents;
    FLastBookingResourceEventsId = AOther->FLastBookingResourceEventsId;
    FIncludeBookingSpotDisplacements = AOther->FIncludeBookingSpotDisplacements;
    FLastBookingSpotDisplacementEventId = AOther->FLastBookingSpotDisplacementEventId;
}

// ---- writers

void TClientRestRequest_SaveBooking_JSONWriter::WriteToJO(const TClientRestRequest_SaveBooking* ARequest,
                                                          TJSONObject* AJO) const {
    if (!ARequest || !AJO) return;
    // The body is built apart and attached to AJO last, so an exception on the way leaves AJO as
    // it was and the unique_ptr frees the unfinished part.
    auto inner = std::make_unique<TJSONObject>();
    // AddPair is called directly, so an empty token is not filtered out as it is in the booking
    // events writer.
    inner->AddPair(u"token"_s, ARequest->FToken);
    if (const TPrenotazione* booking = ARequest->GetBooking()) {
        TCalvexa_Prenotazione_JsonWriter writer;
        std::unique_ptr<TJSONObject> document = writer.Prenotazione_to_JsonObject(booking, true);
        // A booking that cannot be written stops the save, so no body goes out that lacks its data
        // unnoticed. A request with no booking at all does not raise; its body holds just the
        // token.
        if (!document) throw Exception(u"[ClientRestRequest_SaveBooking_JSONWriter] Booking to JSON failed."_s);
        inner->AddPair(u"bookingData"_s, std::move(document));
    }
    AJO->AddPair(u"saveBooking"_s, std::move(inner));
}

// For a null request WriteToJO adds nothing, and the result is the text of an object without
// members.
QString TClientRestRequest_SaveBooking_JSONWriter::WriteToText(const TClientRestRequest_SaveBooking* ARequest) const {
    TJSONObject root;
    WriteToJO(ARequest, &root);
    return root.ToJSON();
}

void TClientRestRequest_DeleteBooking_JSONWriter::WriteToJO(const TClientRestRequest_DeleteBooking* ARequest,
                                                            TJSONObject* AJO) const {
    if (!ARequest || !AJO) return;
    auto inner = std::make_unique<TJSONObject>();
    inner->AddPair(u"token"_s, ARequest->FToken);
    inner->AddPair(u"bookingId"_s, ARequest->FBookingId);
    AJO->AddPair(u"deleteBooking"_s, std::move(inner));
}

QString TClientRestRequest_DeleteBooking_JSONWriter::WriteToText(const TClientRestRequest_DeleteBooking* ARequest) const {
    TJSONObject root;
    WriteToJO(ARequest, &root);
    return root.ToJSON();
}

void TClientRestRequest_BookingTexts_Select_JSONWriter::WriteToJO(const TClientRestRequest_BookingTexts_Select* ARequest,
                                                                  TJSONObject* AJO) const {
    if (!ARequest || !AJO) return;
    auto inner = std::make_unique<TJSONObject>();
    inner->AddPair(u"token"_s, ARequest->FToken);
    // True takes the period through RisolviSenzaModifiche. The filter is written even when nobody
    // set one, because the base starts with a default.
    WriteSelection(ARequest, inner.get(), true);
    AJO->AddPair(u"getBookingTexts"_s, std::move(inner));
}

QString TClientRestRequest_BookingTexts_Select_JSONWriter::WriteToText(
    const TClientRestRequest_BookingTexts_Select* ARequest) const {
    TJSONObject root;
    WriteToJO(ARequest, &root);
    return root.ToJSON();
}

TClientRestRequest_SelectBookingEvents_JSONWriter::TClientRestRequest_SelectBookingEvents_JSONWriter() {
    // Needed for AddString and AddBoolean to leave out empty texts and false flags; the direct
    // AddPair calls in WriteToJO bypass these options.
    ImpostaTutteLeOpzioniDiRisparmio();
}

void TClientRestRequest_SelectBookingEvents_JSONWriter::WriteToJO(const TClientRestRequest_SelectBookingEvents* ARequest,
                                                                  TJSONObject* AJO) const {
    if (!ARequest || !AJO) return;
    auto inner = std::make_unique<TJSONObject>();
    AddString(inner.get(), u"token"_s, ARequest->FToken);
    WriteSelection(ARequest, inner.get(), false);
    // The last-known ids are always written, 0 included: the server reads them as "from the start".
    AddBoolean(inner.get(), u"includeBookingTexts"_s, ARequest->FIncludeBookingTexts);
    // A false flag is left out while its id is still sent: flag off and last id 42 give no
    // includeBookingSpotDisplacements but a lastBookingSpotDisplacementEventsId of 42.
    AddBoolean(inner.get(), u"includeBookingSpotDisplacements"_s, ARequest->FIncludeBookingSpotDisplacements);
    inner->AddPair(u"lastBookingSpotDisplacementEventsId"_s, ARequest->FLastBookingSpotDisplacementEventId);
    inner->AddPair(u"lastBookingRecordTimestamp"_s, ARequest->FLastBookingRecordTimestamp);
    inner->AddPair(u"lastBookingEventsId"_s, ARequest->FLastBookingEventsId);
    // The keys do not follow the field names: ResourceSumByDate becomes ResourceGroupByDate, and
    // the id keys mix "EventsId" with "EventId". They are part of the exchange with the server, so
    // renaming a field must not change them.
    AddBoolean(inner.get(), u"includeResourceGroupByDateEvents"_s, ARequest->FIncludeResourceSumByDateEvents);
    inner->AddPair(u"lastResourceGroupByDateEventId"_s, ARequest->FLastBookingResourceSumByDateEventsId);
    AddBoolean(inner.get(), u"includeResourceEvents"_s, ARequest->FIncludeResourceEvents);
    inner->AddPair(u"lastResourceEventId"_s, ARequest->FLastBookingResourceEventsId);
    AJO->AddPair(u"getBookingEvents"_s, std::move(inner));
}

QString TClientRestRequest_SelectBookingEvents_JSONWriter::WriteToText(
    const TClientRestRequest_SelectBookingEvents* ARequest) const {
    TJSONObject root;
    WriteToJO(ARequest, &root);
    return root.ToJSON();
}

// ---- factory

QString TRESTRequestFactory::SaveBooking_GetRESTRequestAsJSON(const QString& AToken, int32_t AAttempt,
                                                              const TPrenotazione* ABooking) {
    (void)AAttempt;
    TClientRestRequest_SaveBooking request;
    request.FToken = AToken;
    // No clone is needed, because the text is complete before the request goes out of scope; the
    // booking has to live only for this call. Null gives a body with the token alone.
    request.SetBookingRef(ABooking);
    // An exception from the writer passes through to the caller, who then gets no text.
    return TClientRestRequest_SaveBooking_JSONWriter().WriteToText(&request);
}

QString TRESTRequestFactory::DeleteBooking(const QString& AToken, const QString& ABookingId) {
    TClientRestRequest_DeleteBooking request;
    request.FToken = AToken;
    request.FBookingId = ABookingId;
    return TClientRestRequest_DeleteBooking_JSONWriter().WriteToText(&request);
}

QString TRESTRequestFactory::GetBookingEvents(const QString& AToken,
                                              std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFilter,
                                              const TPeriodoDiOsservazione* AObservationPeriod, bool AIncludeBookingTexts,
                                              int64_t ALastBookingEventsId, bool AIncludeResourceGroupByDateEvents,
                                              int64_t ALastResourceGroupByDateEventId, bool AIncludeResourceEvents,
                                              int64_t ALastResourceEventId, bool AIncludeBookingSpotDisplacements,
                                              int64_t ALastBookingSpotDisplacementEventId) {
    TClientRestRequest_SelectBookingEvents request;
    request.FToken = AToken;
    // A null filter is allowed and becomes the default one; a null period on the next line leaves
    // observationPeriod out.
    request.SetFilter_Copy(std::move(AFilter));
    request.SetObservationPeriod_Copy(AObservationPeriod);
    request.FIncludeBookingTexts = AIncludeBookingTexts;
    // The record timestamp has no parameter here, so FLastBookingRecordTimestamp keeps its initial
    // 0 and is sent as 0.
    request.FLastBookingEventsId = ALastBookingEventsId;
    request.FIncludeResourceSumByDateEvents = AIncludeResourceGroupByDateEvents;
    request.FLastBookingResourceSumByDateEventsId = ALastResourceGroupByDateEventId;
    request.FIncludeResourceEvents = AIncludeResourceEvents;
    request.FLastBookingResourceEventsId = ALastResourceEventId;
    request.FIncludeBookingSpotDisplacements = AIncludeBookingSpotDisplacements;
    request.FLastBookingSpotDisplacementEventId = ALastBookingSpotDisplacementEventId;
    return TClientRestRequest_SelectBookingEvents_JSONWriter().WriteToText(&request);
}

QString TRESTRequestFactory::GetBookingTexts(const QString& AToken) {
    // The constructor supplies the default filter, so the body holds token and filter but no
    // observationPeriod.
    TClientRestRequest_BookingTexts_Select request;
    request.FToken = AToken;
    return TClientRestRequest_BookingTexts_Select_JSONWriter().WriteToText(&request);
}
