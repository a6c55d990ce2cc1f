#pragma once
// The booking events of an observation period read from the LAN server: the calls that ask for
// the sectioned text (fully or only after the last ids known), the parser that turns the reply
// into a booking list with its resource counts by date, and the getBooking request of the
// server-computed reading mode.
#include <QString>
#include <cstdint>
#include <memory>

class IRepository_Prenotazioni_Select_Args;
class TBookingResourceEvent_GroupByDate;
class TBookingTexts_List;
class TElencoDi_Prenotazione;
class TJSONObject;
class TPeriodoDiOsservazione;

class IDiffReadParams {
public:
    virtual ~IDiffReadParams() = default;
    virtual const TPeriodoDiOsservazione* GetObservedPeriod() const = 0;
    virtual int64_t GetModTimeMax() const = 0;
    virtual int64_t GetLastModifiedBookingEventsId() const = 0;
    virtual int64_t GetLastModifiedBookingResourceEventsId() const = 0;
    virtual int64_t GetLastModifiedSpotDisplacementEventId() const = 0;
    virtual int64_t GetLastModifiedBookingResourceEventIdGroupByDate() const = 0;
};

struct TREST_GetBookingEvents {
    TREST_GetBookingEvents() = delete;
    // The reply; empty when the server cannot be reached (never raises).
    static QString GetBookingEvents(const QString& a_token,
                                    const std::shared_ptr<const IRepository_Prenotazioni_Select_Args>& a_filtro_prenotazioni,
                                    const TPeriodoDiOsservazione* a_periodoDiOsservazione_disegno,
                                    bool AIncludeBookingTexts, int64_t ALastBookingEventsId,
                                    bool AIncludeResourceGroupByDateEvents,
                                    int64_t ALastModifiedBookingResourceEventIdGroupByDate, bool AIncludeResourceEvents,
                                    int64_t ALastModifiedBookingResourceEventsId, bool AIncludeSpotDisplacements,
                                    int64_t ALastModifiedSpotDisplacementEventId);
    static QString GetBookingEvents_Modified(const QString& a_token, int64_t ALastBookingEventsId,
                                             int64_t ALastModifiedBookingResourceEventsId,
                                             int64_t ALastModifiedSpotDisplacementEventId,
                                             int64_t ALastModifiedBookingResourceEventIdGroupByDate);
    // An incremental reading from the markers of the result on show, with a new token.
    static QString GetBookingEvents_Diff(const IDiffReadParams& AParams);
    [[nodiscard]] static bool GetBookingTexts(const QString& AToken, QString& AResult);
    static std::unique_ptr<TBookingTexts_List> GetBookingTexts_AsModelList(const QString& AToken, QString& AErrorText);
};

class IParseBookingEventsResult {
public:
    virtual ~IParseBookingEventsResult() = default;
    virtual QString GetServerResultAsJSONText() const = 0;
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorMessage() const = 0;
    virtual int64_t GetLastModifiedBookingEventsId() const = 0;
    virtual int64_t GetLastModifiedBookingResourceEventsId() const = 0;
    virtual int64_t GetLastModifiedDisplacementEventId() const = 0;
    virtual int64_t GetLastModifiedBookingResourceEventIdGroupByDate() const = 0;
    // With ATakeOwnership the object passes to the caller (a second call gives null).
    virtual std::unique_ptr<TElencoDi_Prenotazione> GetBookingList(bool ATakeOwnership) = 0;
    virtual const TElencoDi_Prenotazione* GetBookingListRef() const = 0;
    virtual std::unique_ptr<TBookingResourceEvent_GroupByDate> GetBookingResourceEventGroupByDate(bool ATakeOwnership) = 0;
};

class IBookingEventsParser {
public:
    virtual ~IBookingEventsParser() = default;
    virtual std::shared_ptr<IParseBookingEventsResult> Parse() = 0;
};

class TBookingEventsParserJSON final : public IBookingEventsParser {
public:
    explicit TBookingEventsParserJSON(const QString& AServerResultAsJSONText);
    ~TBookingEventsParserJSON() override;
    // Raises what a section reader raises (a wrong element name, a bad number).
    std::shared_ptr<IParseBookingEventsResult> Parse() override;
    // How many sections of each kind were met by the last Parse.
    int32_t FSectionCountBookingSpotsEvents = 0;
    int32_t FSectionCountEquipmemtsEvents = 0;
    int32_t FSectionCountEquipmemtsGroupByDate = 0;
    int32_t FSectionCountBookingTexts = 0;
    int32_t FSectionCountSpotDisplacements = 0;
    int32_t FSectionCountBookingsMonetaryTotals = 0;

private:
    QString FServerResultAsJSONText;
    int64_t FLastModifiedBookingEventsId = 0;
    int64_t FLastModifiedBookingResourceEventsId = 0;
    int64_t FLastModifiedDisplacementEventId = 0;
    std::unique_ptr<TElencoDi_Prenotazione> FBookingList;
    std::unique_ptr<TBookingResourceEvent_GroupByDate> FBookingResourceEventGroupByDate;
};

std::shared_ptr<IParseBookingEventsResult> BookingEventsParserJSON_Crea(const QString& AServerResultAsJSONText);

// The getBooking request of the server-computed reading (the request is the one the server reads).
class TClientRestRequest_SelectBooking;

struct TClientRestRequest_SelectBooking_JSONWriter {
    TClientRestRequest_SelectBooking_JSONWriter() = delete;
    static void WriteToJO(const TClientRestRequest_SelectBooking* ARequest, TJSONObject* AJO);
    // {"getBooking":{...}} with every character below 32 and above 127 escaped.
    static QString WriteToText(const TClientRestRequest_SelectBooking* ARequest);
};
