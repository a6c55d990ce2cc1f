#pragma once
// The request for the spot-displacement events of some bookings after a given event (or their
// deletion), with its JSON body {"bookingSpotDisplacementEvents":{...}}; and the plain entity of
// a booking's event history.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TPeriodoDiOsservazione;

// Ordinals travel on the wire; never reorder.
enum class TClientRestRequest_BookingSpotDisplacement_Cmd : int32_t {
    crr_bsd_cmd_NotSpecified = 0,
    crr_bsd_cmd_Select = 1,
    crr_bsd_cmd_Delete = 2,
};

class TClientRestRequest_BookingSpotDisplacement {
public:
    TClientRestRequest_BookingSpotDisplacement();
    ~TClientRestRequest_BookingSpotDisplacement();

    void Clear();
    void DeepCopy(const TClientRestRequest_BookingSpotDisplacement* ASource);
    std::unique_ptr<TClientRestRequest_BookingSpotDisplacement> DeepClone() const;
    // Tokens exactly, the command, the last id, the flag, the id lists item by item and the periods.
    [[nodiscard]] bool UgualeA(const TClientRestRequest_BookingSpotDisplacement* AOther) const;
    // Keeps a clone of the period (none for none).
    void SetObservationPeriod_Copy(const TPeriodoDiOsservazione* ASource);
    const TPeriodoDiOsservazione* ObservationPeriod() const { return FObservationPeriod.get(); }
    // The identifiers that are decimal integers, in list order.
    QList<int64_t> GetBookingIds_asInt64() const;
    // The date parts of a valid period's ends; both 0 otherwise.
    void GetDates(TDateTime& ADateStart, TDateTime& ADateEnd) const;

    QString FToken;
    TClientRestRequest_BookingSpotDisplacement_Cmd FCmd = TClientRestRequest_BookingSpotDisplacement_Cmd::crr_bsd_cmd_NotSpecified;
    int64_t FLastId = 0;
    bool FSoloSpostamentiNonConclusi = false;
    QStringList FBookingIds;

private:
    std::unique_ptr<TPeriodoDiOsservazione> FObservationPeriod;
};

class TClientRestRequest_BookingSpotDisplacement_JSONWriter final : public TQBX_JsonWriterBase {
public:
    void WriteToJO(const TClientRestRequest_BookingSpotDisplacement* ASource, TJSONObject* AJO) const;
    static QString WriteToText(const TClientRestRequest_BookingSpotDisplacement* ASource);
};

class IGetSpotsDisplacementsRESTRequestDeserializer {
public:
    virtual ~IGetSpotsDisplacementsRESTRequestDeserializer() = default;
    virtual std::unique_ptr<TClientRestRequest_BookingSpotDisplacement> Deserialize(const QString& ARequestText,
                                                                                    QString& AErrorMessage) = 0;
};

class TClientRestRequest_BookingSpotDisplacement_JSONReader final : public TQBX_Json_ReaderBase,
                                                                    public IGetSpotsDisplacementsRESTRequestDeserializer {
public:
    static bool IsRequest(const QString& AText);
    std::unique_ptr<TClientRestRequest_BookingSpotDisplacement> Deserialize(const QString& ARequestText,
                                                                            QString& AErrorMessage) override;
};

enum class TBooking_EventKind : int32_t {
    bek_None = 0,
    bek_Create = 1,
    bek_Open = 2,
    bek_BookingState_Change = 3,
    bek_Repository_Insert = 4,
    bek_Repository_Update = 5,
};

class TBooking_EventData {
public:
    virtual ~TBooking_EventData() = default;
};

class TBookingEventHistoryEntity {
public:
    TDateTime DateTimeUTC = 0;
    QString BookingId;
    TBooking_EventKind EventKind = TBooking_EventKind::bek_None;
    int32_t EventGroup = 0;
    int32_t EventGroupIndex = 0;
    QString EventData_AsJSON;
};

class TBookingEventHistoryEntityList {
public:
    std::vector<std::unique_ptr<TBookingEventHistoryEntity>> FItems;
};
