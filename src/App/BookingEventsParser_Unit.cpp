/*
 * Fetches booking data from the server as text made of sections and turns it into one result
 * object. The event requests all pass through GetBookingEvents, whose failure value, an empty
 * string, parses to a result without success. The parser reads line by line and hands each
 * recognised header, with the shared reader, to the reader of that section. Later sections update
 * the booking list already read, so the booking section has to come before them in the text. The
 * getBooking writers at the end stand apart and only build a JSON request.
 */
#include "App/BookingEventsParser_Unit.h"

#include <QIODevice>
#include <QTextStream>
#include <QUuid>

#include "Modelli/Prenotazione/BookingEventSections_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/BookingTexts_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Holds what one Parse produced. The booking list and the counts by date have a single owner, so
// they can be handed out only once, while the text, flag and markers can be read any number of
// times.
class TParseBookingEventsResult final : public IParseBookingEventsResult {
public:
    QString GetServerResultAsJSONText() const override { return FServerResultAsJSONText; }
    bool GetSuccess() const override { return FSuccess; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    int64_t GetLastModifiedBookingEventsId() const override { return FLastModifiedBookingEventsId; }
    int64_t GetLastModifiedBookingResourceEventsId() const override { return FLastModifiedBookingResourceEventsId; }
    int64_t GetLastModifiedDisplacementEventId() const override { return FLastModifiedDisplacementEventId; }
    int64_t GetLastModifiedBookingResourceEventIdGroupByDate() const override {
        return FLastModifiedBookingResourceEventIdGroupByDate;
    }
    std::unique_ptr<TElencoDi_Prenotazione> GetBookingList(bool ATakeOwnership) override {
        // Without ownership the answer is null, not a borrowed pointer; to look at the list
        // without taking it, use GetBookingListRef.
        if (!ATakeOwnership) return nullptr;
        // After this the result holds no list: GetBookingListRef returns null too, although
        // GetSuccess still says true. Use the reference before taking the list, or keep the
        // returned pointer.
        return std::move(FBookingList);
    }
    const TElencoDi_Prenotazione* GetBookingListRef() const override { return FBookingList.get(); }
    std::unique_ptr<TBookingResourceEvent_GroupByDate> GetBookingResourceEventGroupByDate(bool ATakeOwnership) override {
        if (!ATakeOwnership) return nullptr;
        return std::move(FBookingResourceEventGroupByDate);
    }

    QString FServerResultAsJSONText;
    bool FSuccess = false;
    QString FErrorMessage;
    int64_t FLastModifiedBookingEventsId = 0;
    int64_t FLastModifiedBookingResourceEventsId = 0;
    int64_t FLastModifiedDisplacementEventId = 0;
    int64_t FLastModifiedBookingResourceEventIdGroupByDate = 0;
    std::unique_ptr<TElencoDi_Prenotazione> FBookingList;
    std::unique_ptr<TBookingResourceEvent_GroupByDate> FBookingResourceEventGroupByDate;
};
}  // namespace

QString TREST_GetBookingEvents::GetBookingEvents(
    const QString& a_token, const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno, bool AIncludeBookingTexts, int64_t ALastBookingEventsId,
    bool AIncludeResourceGroupByDateEvents, int64_t ALastModifiedBookingResourceEventIdGroupByDate,
    bool AIncludeResourceEvents, int64_t ALastModifiedBookingResourceEventsId, bool AIncludeSpotDisplacements,
    int64_t ALastModifiedSpotDisplacementEventId) {
    // The request is built inside the try as well, so a failure while writing the filter or the
    // period ends in the same empty reply as a failed call.
    try {
        const QString request = TRESTRequestFactory::GetBookingEvents(
            a_token, std::const_pointer_cast<IRepository_Prenotazioni_Select_Args>(a_filtro_prenotazioni),
            a_periodoDiOsservazione_disegno, AIncludeBookingTexts, ALastBookingEventsId,
            AIncludeResourceGroupByDateEvents, ALastModifiedBookingResourceEventIdGroupByDate, AIncludeResourceEvents,
            ALastModifiedBookingResourceEventsId, AIncludeSpotDisplacements, ALastModifiedSpotDisplacementEventId);
        const auto service = TClientSide_RESTRequestServiceFactory::GetRESTRequestService();
        return service ? service->GetBookingEvents(request) : QString();
    } catch (...) {
        return QString();
    }
}

QString TREST_GetBookingEvents::GetBookingEvents_Modified(const QString& a_token, int64_t ALastBookingEventsId,
                                                          int64_t ALastModifiedBookingResourceEventsId,
                                                          int64_t ALastModifiedSpotDisplacementEventId,
                                                          int64_t ALastModifiedBookingResourceEventIdGroupByDate) {
    // No filter and no period: the ids alone limit what is asked for. Booking texts and counts by
    // date are switched off, resource events and spot displacements are on. The arguments are
    // positional, with flags and ids alternating, so check the order against the declaration when
    // changing them.
    return GetBookingEvents(a_token, nullptr, nullptr, false, ALastBookingEventsId, false,
                            ALastModifiedBookingResourceEventIdGroupByDate, true, ALastModifiedBookingResourceEventsId,
                            true, ALastModifiedSpotDisplacementEventId);
}

QString TREST_GetBookingEvents::GetBookingEvents_Diff(const IDiffReadParams& AParams) {
    // The token is a fresh GUID for each call, in braces and upper case.
    return GetBookingEvents_Modified(QUuid::createUuid().toString(QUuid::WithBraces).toUpper(),
                                     AParams.GetLastModifiedBookingEventsId(),
                                     AParams.GetLastModifiedBookingResourceEventsId(),
                                     AParams.GetLastModifiedSpotDisplacementEventId(),
                                     AParams.GetLastModifiedBookingResourceEventIdGroupByDate());
}

// AResult has two meanings: the reply when the call went through, or the exception's text when it
// raised. True means only that the reply is recognised as a list of booking texts; a reply of
// another kind stays in AResult with false.
bool TREST_GetBookingEvents::GetBookingTexts(const QString& AToken, QString& AResult) {
    try {
        const auto service = TClientSide_RESTRequestServiceFactory::GetRESTRequestService();
        AResult = service ? service->GetBookingTexts(TRESTRequestFactory::GetBookingTexts(AToken)) : QString();
        return TBookingTexts_List_Parser::IsList(AResult);
    } catch (const std::exception& e) {
        AResult = QString::fromUtf8(e.what());
        return false;
    }
}

std::unique_ptr<TBookingTexts_List> TREST_GetBookingEvents::GetBookingTexts_AsModelList(const QString& AToken,
                                                                                        QString& AErrorText) {
    AErrorText.clear();
    QString reply;
    if (!GetBookingTexts(AToken, reply)) {
        // The error text is therefore either the exception's message or the unrecognised reply
        // itself.
        AErrorText = reply;
        return nullptr;
    }
    return TBookingTexts_List_Parser::String_to_List(reply);
}

TBookingEventsParserJSON::TBookingEventsParserJSON(const QString& AServerResultAsJSONText)
    : FServerResultAsJSONText(AServerResultAsJSONText) {}

TBookingEventsParserJSON::~TBookingEventsParserJSON() = default;

std::shared_ptr<IParseBookingEventsResult> TBookingEventsParserJSON::Parse() {
    // Counters, markers and lists start afresh, so the same parser can run again, even after a
    // Parse that raised halfway, and the counts never add up over two runs.
    FSectionCountBookingSpotsEvents = FSectionCountEquipmemtsEvents = FSectionCountEquipmemtsGroupByDate = 0;
    FSectionCountBookingTexts = FSectionCountSpotDisplacements = FSectionCountBookingsMonetaryTotals = 0;
    FLastModifiedBookingEventsId = FLastModifiedBookingResourceEventsId = FLastModifiedDisplacementEventId = 0;
    FBookingList.reset();
    FBookingResourceEventGroupByDate.reset();

    // QTextStream needs a modifiable string, so it reads from a local copy, which must outlive the
    // reader.
    QString text = FServerResultAsJSONText;
    QTextStream reader(&text, QIODevice::ReadOnly);
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        // An empty line met between sections ends the parsing; whatever follows it is ignored.
        if (line.isEmpty()) break;
        // Only a line starting with '<' can open a section. Other lines, such as those a section
        // reader left behind, are passed over.
        if (!line.startsWith(u'<')) continue;
        if (TBookingEvents_Factory::IsBookingEventsResults(line)) {
            ++FSectionCountBookingSpotsEvents;
            // The section reader goes on from the line after the header and moves the shared
            // reader forward, so the loop resumes where it stopped. A second booking section
            // replaces the list and the updates already made to it: with two of them the count is
            // 2 and only the second list remains.
            FBookingList = TBookingEvents_Factory::StringReader_to_BookingList(reader, line, FLastModifiedBookingEventsId);
        } else if (TBookingResourceEvents_PlainFactory::IsBookingEventsResults(line)) {
            ++FSectionCountEquipmemtsEvents;
            auto events = TBookingResourceEvents_PlainFactory::StringReader_to_Events(reader, line,
                                                                                     FLastModifiedBookingResourceEventsId);
            // The events have been read by now even if there is no list to update, so the reader
            // has moved past them.
            if (events && events->Count() > 0 && FBookingList)
                TBookingEvent_Booking_Resource_List_Factory::UpdateBookings(events.get(), FBookingList.get());
        } else if (TBookingResourceEvent_GroupByDate::IsCSVHeader(line)) {
            ++FSectionCountEquipmemtsGroupByDate;
            auto grouped = std::make_unique<TBookingResourceEvent_GroupByDate>();
            // The counts are kept only when they were read in full; a section that fails leaves
            // the ones of an earlier section in place.
            if (grouped->FromCSV(reader, line)) FBookingResourceEventGroupByDate = std::move(grouped);
        } else if (TBookingTexts_List_Parser::IsList(line)) {
            ++FSectionCountBookingTexts;
            std::unique_ptr<TBookingTexts_List> texts;
            // Texts are the one section whose failure does not end the parsing: the bookings are
            // still delivered, without the texts of this section. An exception from any other
            // section reader leaves Parse and no result is returned.
            try {
                texts = TBookingTexts_List_Parser::StringReader_to_List(reader, line);
            } catch (...) {
                texts.reset();
            }
            if (texts) texts->UpdateBookings(FBookingList.get());
        } else if (TBookingStopDisplacementEvent_ListParser::IsList(line)) {
            ++FSectionCountSpotDisplacements;
            auto moves =
                TBookingStopDisplacementEvent_ListParser::StringReader_to_List(reader, line, FLastModifiedDisplacementEventId);
            // The moves change the bookings in place; without a list they are dropped.
            if (moves && FBookingList) moves->UpdateBookings(FBookingList.get());
        } else if (TBookingsMonetaryTotals_ListParser::IsList(line)) {
            ++FSectionCountBookingsMonetaryTotals;
            (void)TBookingsMonetaryTotals_ListParser::StringReader_to_List(reader, line, FBookingList.get());
        }
    }
    auto result = std::make_shared<TParseBookingEventsResult>();
    result->FServerResultAsJSONText = FServerResultAsJSONText;
    // Success means that a booking list was read, even one without bookings; a reply holding only
    // other sections gives false. It has to be set before the list is moved out below, or it would
    // always be false.
    result->FSuccess = FBookingList != nullptr;
    result->FLastModifiedBookingEventsId = FLastModifiedBookingEventsId;
    result->FLastModifiedBookingResourceEventsId = FLastModifiedBookingResourceEventsId;
    result->FLastModifiedDisplacementEventId = FLastModifiedDisplacementEventId;
    // This marker comes from the grouped object itself, so it too must be read before the move;
    // without such a section it is 0.
    result->FLastModifiedBookingResourceEventIdGroupByDate =
        FBookingResourceEventGroupByDate ? FBookingResourceEventGroupByDate->LastModifiedBookingResourceEventId() : 0;
    // The lists leave the parser here, which keeps only its text, markers and section counts.
    result->FBookingList = std::move(FBookingList);
    result->FBookingResourceEventGroupByDate = std::move(FBookingResourceEventGroupByDate);
    return result;
}

// The parser ends with this call, but the result owns all it holds and outlives it. The section
// counts are lost: a caller that needs them creates the parser itself.
std::shared_ptr<IParseBookingEventsResult> BookingEventsParserJSON_Crea(const QString& AServerResultAsJSONText) {
    TBookingEventsParserJSON parser(AServerResultAsJSONText);
    return parser.Parse();
}

// ---- getBooking request

void TClientRestRequest_SelectBooking_JSONWriter::WriteToJO(const TClientRestRequest_SelectBooking* ARequest,
                                                            TJSONObject* AJO) {
    // With either pointer null nothing is written, so WriteToText with a null request still gives
    // a getBooking object, an empty one.
    if (!ARequest || !AJO) return;
    // Token, filter and period are each optional: a missing one leaves out its key instead of
    // writing an empty or null value.
    if (!ARequest->FToken.isEmpty()) AJO->AddPair(u"token"_s, ARequest->FToken);
    if (ARequest->GetFilter()) {
        auto filter = std::make_unique<TJSONObject>();
        TSelectBookingFromRepository_Filter_JSONWriter().WriteToJO(ARequest->GetFilter().get(), filter.get());
        AJO->AddPair(u"filter"_s, std::move(filter));
    }
    if (ARequest->GetObservationPeriod()) {
        // The period is resolved at the moment of writing, and the resolved result is what goes
        // into the request. One that does not resolve is left out without an error.
        const TPeriodoDiOsservazione_Risolvi_Result r = ARequest->GetObservationPeriod()->Risolvi();
        if (r.Valido) {
            auto period = std::make_unique<TJSONObject>();
            TPeriodoDiOsservazione_Risolto_JSONWriter().WriteToJO(r, period.get());
            AJO->AddPair(u"observationPeriod"_s, std::move(period));
        }
    }
}

QString TClientRestRequest_SelectBooking_JSONWriter::WriteToText(const TClientRestRequest_SelectBooking* ARequest) {
    auto inner = std::make_unique<TJSONObject>();
    WriteToJO(ARequest, inner.get());
    TJSONObject root;
    // The root takes ownership of the inner object, so it must be filled before this line.
    root.AddPair(u"getBooking"_s, std::move(inner));
    return root.ToJSON();
}
