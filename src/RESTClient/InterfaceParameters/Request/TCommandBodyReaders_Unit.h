#pragma once
// The server's reading of the command bodies this program sends for bookings and booking codes:
// each body is {"<command>":{...}} (or the members directly in the root object), read tolerantly
// into the request model it fills. Together with the client's writers they fix the wire form.

#include <QString>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;
class IRepository_Prenotazioni_Select_Args;
class IRepository_Prenotazioni_Select_Args_BUILDER;
class TClientRestRequest_DeleteBooking;
class TClientRestRequest_BookingTexts_Select;
class TClientRestRequest_SelectBooking;
class TClientRestRequest_SelectBookingEvents;
class TClientRestRequest_BookingCode_Request;

// The booking selection filter ("selectBookingFilter" when it stands alone).
class TSelectBookingFromRepository_Filter_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // Every setter is called (empty text, empty list or false for a missing member).
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, IRepository_Prenotazioni_Select_Args_BUILDER* ADest);
    // Empty arguments for a missing, empty or unreadable text.
    static std::shared_ptr<IRepository_Prenotazioni_Select_Args> ReadFromString(const QString& AText);
};

class TClientRestRequest_DeleteBooking_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    // None without the request prefix; an empty request for an empty text or a text that is not
    // a JSON object.
    static std::unique_ptr<TClientRestRequest_DeleteBooking> ReadFromString(const QString& ARequestText);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_DeleteBooking* ADest);
};

class TClientRestRequest_SelectBooking_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& ARequestText);
    // Also reads a body without its "getBooking" member (the prefix is not required).
    static std::unique_ptr<TClientRestRequest_SelectBooking> Deserialize(const QString& ARequestText, QString& AErrorMessage);
};

class TClientRestRequest_BookingTexts_Select_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& AText);
    static std::unique_ptr<TClientRestRequest_BookingTexts_Select> ReadFromString(const QString& ARequestText,
                                                                                  QString& AErrorMessage);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_BookingTexts_Select* ADest,
                                         QString& AErrorMessage);
};

class TClientRestRequest_SelectBookingEvents_JSONReader final : public TQBX_Json_ReaderBase {
public:
    static bool IsRequest(const QString& ARequestJSON);
    static std::unique_ptr<TClientRestRequest_SelectBookingEvents> ReadFromString(const QString& AText,
                                                                                  QString& AErrorMessage);
    [[nodiscard]] static bool ReadFromJO(const TJSONObject* AJO, TClientRestRequest_SelectBookingEvents* ADest,
                                         QString& AErrorMessage);
};

class IGetBookingCodeRESTRequestDeserializer {
public:
    virtual ~IGetBookingCodeRESTRequestDeserializer() = default;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> DeserializeFromString(const QString& ARequestText,
                                                                                          QString& AErrorMessage) = 0;
};

class TClientRestRequest_BookingCode_Request_JSONReader final : public TQBX_Json_ReaderBase,
                                                                public IGetBookingCodeRESTRequestDeserializer {
public:
    static bool IsRequest(const QString& ARequestText);
    std::unique_ptr<TClientRestRequest_BookingCode_Request> DeserializeFromString(const QString& ARequestText,
                                                                                  QString& AErrorMessage) override;
};
