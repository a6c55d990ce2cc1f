#pragma once
// The bodies of the four booking commands of the LAN server, built on the device:
//   {"saveBooking":{"token","bookingData":{<the booking's full document>}}}
//   {"deleteBooking":{"token","bookingId"}}
//   {"getBookingTexts":{"token","filter":{...},"observationPeriod":{...}}}
//   {"getBookingEvents":{"token","filter","observationPeriod", the include flags and the five
//                        last-known ids}}
// Each is a request model, a writer of its own and one call of TRESTRequestFactory. Flags are
// written as 1 when true and left out when false; texts escape everything below 32 and above 127.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class TJSONObject;
class TPeriodoDiOsservazione;
class TPrenotazione;

class TClientRestRequest_SaveBooking {
public:
    TClientRestRequest_SaveBooking();
    ~TClientRestRequest_SaveBooking();
    TClientRestRequest_SaveBooking(const TClientRestRequest_SaveBooking&) = delete;
    TClientRestRequest_SaveBooking& operator=(const TClientRestRequest_SaveBooking&) = delete;

    // Empties the token and releases the booking (freed when owned).
    void Clear();
    // Same token, and both bookings present or both absent (contents not compared).
    [[nodiscard]] bool UgualeA(const TClientRestRequest_SaveBooking* AOther) const;
    std::unique_ptr<TClientRestRequest_SaveBooking> DeepClone() const;
    // A booking the other owns is cloned; one it refers to is referred to as well.
    void DeepCopy(const TClientRestRequest_SaveBooking* AOther);

    // Each releases the booking held so far; null leaves none.
    void SetBooking_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking);
    void SetBooking_Copy(const TPrenotazione* ABooking);
    void SetBookingRef(const TPrenotazione* ABooking);
    const TPrenotazione* GetBooking() const { return FBookingModel; }
    bool IsBookingModelOwned() const { return FIsBookingModelOwned; }

    QString FToken;

private:
    void ReleaseBooking();

    bool FIsBookingModelOwned = false;
    const TPrenotazione* FBookingModel = nullptr;
    std::unique_ptr<TPrenotazione> FOwnedBooking;
};

class TClientRestRequest_DeleteBooking {
public:
    void Clear();
    [[nodiscard]] bool UgualeA(const TClientRestRequest_DeleteBooking* AOther) const;
    std::unique_ptr<TClientRestRequest_DeleteBooking> DeepClone() const;
    void DeepCopy(const TClientRestRequest_DeleteBooking* AOther);

    QString FToken;
    QString FBookingId;
};

// The shared part of the two selection requests: a filter (a new default one at creation) and a
// period (owned, may be absent).
class TClientRestRequest_BookingSelection_Base {
public:
    TClientRestRequest_BookingSelection_Base();
    virtual ~TClientRestRequest_BookingSelection_Base();
    TClientRestRequest_BookingSelection_Base(const TClientRestRequest_BookingSelection_Base&) = delete;
    TClientRestRequest_BookingSelection_Base& operator=(const TClientRestRequest_BookingSelection_Base&) = delete;

    // A new default filter, then the given one itself (the request refers to the caller's object).
    void SetFilter_Copy(std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFilter);
    // Frees the period held; keeps a deep clone of a given one.
    void SetObservationPeriod_Copy(const TPeriodoDiOsservazione* APeriod);
    const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& GetFilter() const { return FFilter; }
    const TPeriodoDiOsservazione* GetObservationPeriod() const { return FObservationPeriod.get(); }

    QString FToken;

protected:
    void ClearSelection();
    [[nodiscard]] bool SelectionEquals(const TClientRestRequest_BookingSelection_Base* AOther) const;
    void CopySelection(const TClientRestRequest_BookingSelection_Base* AOther);

    std::shared_ptr<IRepository_Prenotazioni_Select_Args> FFilter;
    std::unique_ptr<TPeriodoDiOsservazione> FObservationPeriod;
};

// The selection of bookings by filter and period ({"getBooking":{"token","filter","observationPeriod"}}),
// as the server reads it.
class TClientRestRequest_SelectBooking final : public TClientRestRequest_BookingSelection_Base {
public:
    void Clear();
    [[nodiscard]] bool UgualeA(const TClientRestRequest_SelectBooking* AOther) const;
    std::unique_ptr<TClientRestRequest_SelectBooking> DeepClone() const;
    void DeepCopy(const TClientRestRequest_SelectBooking* AOther);
};

class TClientRestRequest_BookingTexts_Select final : public TClientRestRequest_BookingSelection_Base {
public:
    void Clear();
    [[nodiscard]] bool UgualeA(const TClientRestRequest_BookingTexts_Select* AOther) const;
    std::unique_ptr<TClientRestRequest_BookingTexts_Select> DeepClone() const;
    void DeepCopy(const TClientRestRequest_BookingTexts_Select* AOther);
};

class TClientRestRequest_SelectBookingEvents final : public TClientRestRequest_BookingSelection_Base {
public:
    void Clear();
    [[nodiscard]] bool UgualeA(const TClientRestRequest_SelectBookingEvents* AOther) const;
    std::unique_ptr<TClientRestRequest_SelectBookingEvents> DeepClone() const;
    void DeepCopy(const TClientRestRequest_SelectBookingEvents* AOther);

    bool FIncludeBookingTexts = false;
    int64_t FLastBookingRecordTimestamp = 0;
    int64_t FLastBookingEventsId = 0;
    bool FIncludeResourceSumByDateEvents = false;
    int64_t FLastBookingResourceSumByDateEventsId = 0;
    bool FIncludeResourceEvents = false;
    int64_t FLastBookingResourceEventsId = 0;
    bool FIncludeBookingSpotDisplacements = false;
    int64_t FLastBookingSpotDisplacementEventId = 0;
};

class TClientRestRequest_SaveBooking_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Raises "[ClientRestRequest_SaveBooking_JSONWriter] Booking to JSON failed." when the booking
    // gives no document.
    void WriteToJO(const TClientRestRequest_SaveBooking* ARequest, TJSONObject* AJO) const;
    QString WriteToText(const TClientRestRequest_SaveBooking* ARequest) const;
};

class TClientRestRequest_DeleteBooking_JSONWriter : public TQBX_JsonWriterBase {
public:
    void WriteToJO(const TClientRestRequest_DeleteBooking* ARequest, TJSONObject* AJO) const;
    QString WriteToText(const TClientRestRequest_DeleteBooking* ARequest) const;
};

class TClientRestRequest_BookingTexts_Select_JSONWriter : public TQBX_JsonWriterBase {
public:
    void WriteToJO(const TClientRestRequest_BookingTexts_Select* ARequest, TJSONObject* AJO) const;
    QString WriteToText(const TClientRestRequest_BookingTexts_Select* ARequest) const;
};

class TClientRestRequest_SelectBookingEvents_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Every omission option on: an empty token is left out.
    TClientRestRequest_SelectBookingEvents_JSONWriter();
    void WriteToJO(const TClientRestRequest_SelectBookingEvents* ARequest, TJSONObject* AJO) const;
    QString WriteToText(const TClientRestRequest_SelectBookingEvents* ARequest) const;
};

struct TRESTRequestFactory {
    TRESTRequestFactory() = delete;
    // The booking is referred to, not copied; the attempt number is not part of the body.
    static QString SaveBooking_GetRESTRequestAsJSON(const QString& AToken, int32_t AAttempt, const TPrenotazione* ABooking);
    static QString DeleteBooking(const QString& AToken, const QString& ABookingId);
    static QString GetBookingEvents(const QString& AToken, std::shared_ptr<IRepository_Prenotazioni_Select_Args> AFilter,
                                    const TPeriodoDiOsservazione* AObservationPeriod, bool AIncludeBookingTexts,
                                    int64_t ALastBookingEventsId, bool AIncludeResourceGroupByDateEvents,
                                    int64_t ALastResourceGroupByDateEventId, bool AIncludeResourceEvents,
                                    int64_t ALastResourceEventId, bool AIncludeBookingSpotDisplacements,
                                    int64_t ALastBookingSpotDisplacementEventId);
    // The token with a default filter and no period.
    static QString GetBookingTexts(const QString& AToken);
};
