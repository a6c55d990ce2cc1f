#pragma once
// Three sections of the booking-events text of the LAN server: spot displacements, plain
// resource events and monetary totals, each with its writer (the server's form) and its reader.
// A section opens with a header tag line (count, last id); rows are fields separated by ";",
// text fields quoted with doubled quotes inside; writers end lines with LF.
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QTextStream;
class TBookingEvent_Booking_Resource_List;
class TBooking_Spot_Displacement_List;
class TElencoDi_Prenotazione;

struct TDbDatesAsIntHelper {
    TDbDatesAsIntHelper() = delete;
    // A date-time taken as UTC to whole seconds since 1 January 1970 UTC, and back.
    static int64_t DTUTC_to_UUTC(TDateTime ADateTimeUTC);
    static TDateTime UUTC_to_DTUTC(int64_t ASeconds);
    static int64_t DTLocal_to_UUTC(TDateTime ADateTimeLocal);
    static TDateTime UUTC_to_DTLocal(int64_t ASeconds);
};

struct TBookingStopDisplacementEvent_ListParser {
    TBookingStopDisplacementEvent_ListParser() = delete;
    [[nodiscard]] static bool IsList(const QString& AText);
    static QString List_to_String(const TBooking_Spot_Displacement_List* AList, int64_t ALastId);
    static void List_to_StringBuilder(const TBooking_Spot_Displacement_List* AList, int64_t ALastId, QString& ASB);
    static std::unique_ptr<TBooking_Spot_Displacement_List> String_to_List(const QString& AText, int64_t& ALastId);
    // Reads rows after the header line (or reads the header first when none is given). Raises
    // for a wrong element name, a row with fewer than ten fields or a bad number.
    static std::unique_ptr<TBooking_Spot_Displacement_List> StringReader_to_List(QTextStream& AReader,
                                                                                 const QString& AHeaderLine,
                                                                                 int64_t& ALastId);
    [[nodiscard]] static bool ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId);
};

struct TBookingResourceEvents_PlainFactory {
    TBookingResourceEvents_PlainFactory() = delete;
    [[nodiscard]] static bool IsBookingEventsResults(const QString& AText);
    static QString Events_to_String(const TBookingEvent_Booking_Resource_List* AList);
    static void Events_to_StringBuilder(const TBookingEvent_Booking_Resource_List* AList, QString& ASB);
    static std::unique_ptr<TBookingEvent_Booking_Resource_List> String_to_Events(const QString& AText, int64_t& ALastId);
    static std::unique_ptr<TBookingEvent_Booking_Resource_List> StringReader_to_Events(QTextStream& AReader,
                                                                                       const QString& AHeaderLine,
                                                                                       int64_t& ALastId);
    [[nodiscard]] static bool ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId);
};

struct TBookingsMonetaryTotals_ListParser {
    TBookingsMonetaryTotals_ListParser() = delete;
    [[nodiscard]] static bool IsList(const QString& AText);
    static QString List_to_String(const TElencoDi_Prenotazione* ABookings);
    static void List_to_StringBuilder(const TElencoDi_Prenotazione* ABookings, QString& ASB);
    static void String_to_List(const QString& AText, TElencoDi_Prenotazione* ABookings);
    // The number of bookings updated; rows of unknown bookings are skipped.
    static int32_t StringReader_to_List(QTextStream& AReader, const QString& AHeaderLine, TElencoDi_Prenotazione* ABookings);
    [[nodiscard]] static bool ReadHeader(const QString& ALine, int32_t& ACount);
};
