#pragma once
// The server's reading of the one-booking, save-booking, course and earlier-season command
// bodies, and the request models of the course and earlier-season commands with their writers
// ({"request_courses":{...}}, {"request_previousData":{...}}).

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class TClientRestRequest_Booking_SelectOne;
class TClientRestRequest_SaveBooking;

class TClientRestRequest_Courses_Select {
public:
    QString FToken, FCmdName, FCourseSpaceId, FCourseId, FSessionId, FParticipantId, FDataAsBase64;

    void Clear() { *this = TClientRestRequest_Courses_Select(); }
    std::unique_ptr<TClientRestRequest_Courses_Select> DeepClone() const {
        return std::make_unique<TClientRestRequest_Courses_Select>(*this);
    }
    // A null source leaves it cleared.
    void DeepCopy(const TClientRestRequest_Courses_Select* ASource) {
        if (ASource == this) return;
        Clear();
        if (ASource) *this = *ASource;
    }
    // All seven fields equal; false for null.
    bool UgualeA(const TClientRestRequest_Courses_Select* AOther) const {
        return AOther && FToken == AOther->FToken && FCmdName == AOther->FCmdName &&
               FCourseSpaceId == AOther->FCourseSpaceId && FCourseId == AOther->FCourseId &&
               FSessionId == AOther->FSessionId && FParticipantId == AOther->FParticipantId &&
               FDataAsBase64 == AOther->FDataAsBase64;
    }
};

class TClientRestRequest_PrevVersionData_Request {
public:
    QString FToken, FCmdName, FDeviceId, FDeviceCode, FOperatorId, FOperatorCode, FAppCode;
};

// Members left out when empty.
class TClientRestRequest_Courses_Select_JSONWriter final : public TQBX_JsonWriterBase {
public:
    static QString WriteToText(const TClientRestRequest_Courses_Select* ASource);
};
class TClientRestRequest_PrevVersionData_Request_JSONWriter final : public TQBX_JsonWriterBase {
public:
    static QString WriteToText(const TClientRestRequest_PrevVersionData_Request* ASource);
};

class TClientRestRequest_Booking_SelectOne_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    static std::unique_ptr<TClientRestRequest_Booking_SelectOne> ReadFromString(const QString& ARequestText,
                                                                                QString& AErrorMessage);
};

class TClientRestRequest_SaveBooking_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    // None for an empty text or one without the prefix; otherwise the request, with the booking
    // only when "bookingData" is a booking document (its texts cleaned of ';' and '"').
    static std::unique_ptr<TClientRestRequest_SaveBooking> ReadFromString(const QString& AText);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_SaveBooking* ADest);
};

class TClientRestRequest_Courses_Select_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    // None without the prefix; an empty request for an empty or unreadable text.
    static std::unique_ptr<TClientRestRequest_Courses_Select> ReadFromString(const QString& ARequestText);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_Courses_Select* ADest);
};

class TClientRestRequest_PrevVersionData_Request_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    // An empty request for an empty or unreadable text.
    static std::unique_ptr<TClientRestRequest_PrevVersionData_Request> ReadFromString(const QString& AText);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_PrevVersionData_Request* ADest);
};
