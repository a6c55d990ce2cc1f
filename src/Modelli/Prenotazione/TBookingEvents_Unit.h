#pragma once
// Booking events: the flat form in which the LAN server sends the bookings of an observation
// period. One main event per booking carries its summary (code, guest, contract, package,
// stay, state, flags, colour, amount still due, guests); one event per booked spot says the
// spot is busy over a span of days, or free over a span of no-show days.
//
// Days are day stamps: the Unix seconds of the day's local midnight, converted to UTC.
//
// Text form: a header line <bookingEvents lastId="..." count="..."> and one line per event of
// 21 fields separated by ";". Text fields are written in double quotes (inner quotes doubled);
// the reader splits a line field by field, so a quoted field may hold ";" and even a line
// break, and it checks the number of fields of every line.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class QTextStream;
class TElencoDi_Prenotazione;
class TPrenotazione;

// The SlotId of a booking's main event.
QString BookingEvent_MainSlotId();
// The two built-in resources whose rows are counted per spot.
QString BookingEvent_ChairResourceId();
QString BookingEvent_DeckChairResourceId();

// Ordinals are written in the text form: never reorder.
enum class TBookingEvent_Booking_Slot_Dates_IntervalTypeEnum : uint8_t {
    sit_Occupato = 0,                    // busy ("Busy")
    sit_Libero_NoShow = 1,               // free for no-show days ("Free")
    sit_Libero_PrenotazioneRimossa = 2,  // the booking was cancelled, ended or expired ("Deleted")
};

class TBookingEvent_Booking_Slot_Dates {
public:
    void Clear() { *this = TBookingEvent_Booking_Slot_Dates(); }
    std::unique_ptr<TBookingEvent_Booking_Slot_Dates> DeepClone() const;
    void DeepCopyFrom(const TBookingEvent_Booking_Slot_Dates* ASource);  // nothing for null
    // Every field equal, texts exactly; false for null.
    bool IsEqualTo(const TBookingEvent_Booking_Slot_Dates* AOther) const;

    // Day stamps: the local date-time converted to UTC, as Unix seconds (negative before 1970).
    static int64_t DateLocal_to_Int64(TDateTime ADateLocal);
    static TDateTime Int64_to_DateTimeUTC(int64_t AStamp);
    static TDateTime Int64_to_DateTimeLocal(int64_t AStamp);
    void SetDateStart_AsDateTimeLocal(TDateTime ADateLocal) { DateStart = DateLocal_to_Int64(ADateLocal); }
    void SetDateEnd_AsDateTimeLocal(TDateTime ADateLocal) { DateEnd = DateLocal_to_Int64(ADateLocal); }
    TDateTime GetDateStart_AsDateTimeLocal() const { return Int64_to_DateTimeLocal(DateStart); }
    TDateTime GetDateEnd_AsDateTimeLocal() const { return Int64_to_DateTimeLocal(DateEnd); }
    TDateTime GetDateStart_AsDateTimeUTC() const { return Int64_to_DateTimeUTC(DateStart); }
    TDateTime GetDateEnd_AsDateTimeUTC() const { return Int64_to_DateTimeUTC(DateEnd); }

    QString BookingId;
    QString SlotId;  // BookingEvent_MainSlotId() for the main event
    QString BookingCode;
    QString GuestName;
    QString GuestTel;
    QString GuestEmail;
    QString GuestRichieste;  // at most 60 characters, no line breaks
    QString GuestTargaEAltriNomi;
    TBookingContractKind ContractKind = TBookingContractKind::bck_NotSpecified;
    QString PacchettoId;
    TBookingEvent_Booking_Slot_Dates_IntervalTypeEnum Tipo =
        TBookingEvent_Booking_Slot_Dates_IntervalTypeEnum::sit_Occupato;
    int64_t DateStart = 0;
    int64_t DateEnd = 0;  // inclusive
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    int32_t Flags = 0;
    int32_t ColorId = 0;
    int32_t Payment = 0;  // whole currency units still due, 0 when paid
    int32_t Adults = 0;
    int32_t Children = 0;
    int32_t Chairs = 0;
    int32_t DeckChairs = 0;
};

class TBookingEvents_List {
public:
    TBookingEvents_List();
    ~TBookingEvents_List();
    TBookingEvents_List(const TBookingEvents_List&) = delete;
    TBookingEvents_List& operator=(const TBookingEvents_List&) = delete;

    const std::vector<std::unique_ptr<TBookingEvent_Booking_Slot_Dates>>& List() const { return FList; }
    int64_t LastModifiedBookingEventsId = 0;

    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TBookingEvent_Booking_Slot_Dates> AItem);  // nothing for null
    void Delete_SpotId(const QString& ASpotId);
    void Delete_BookingId(const QString& ABookingId);
    // The first busy event of the spot on that day of a booking other than AIgnore_BookingId
    // (any booking when empty); null when none.
    TBookingEvent_Booking_Slot_Dates* Find_SlotId_Date_Busy(const QString& AIgnore_BookingId, const QString& ASlotId,
                                                            TDateTime ADate) const;
    // Day -> busy (true) or free for a no-show (false), over the events of the filter (empty
    // texts: any booking, any spot); no-show days override busy ones; deleted events ignored.
    std::unique_ptr<QMap<TDateTime, bool>> CreateDictDates(const QString& AIgnore_BookingId,
                                                           const QString& ASlotId) const;
    // In order of first appearance; spots compared without regard to case.
    QStringList SelectDistinctSpotId(bool AIncludeMain) const;
    QStringList SelectDistinctBookingId() const;
    // By SlotId (ordinal), DateStart, BookingId (ordinal); stable.
    QList<TBookingEvent_Booking_Slot_Dates*> GetSortedArray() const;
    void Debug_WriteItems(QString& ASB) const;

private:
    std::vector<std::unique_ptr<TBookingEvent_Booking_Slot_Dates>> FList;
};

struct TBookingEvents_Factory {
    TBookingEvents_Factory() = delete;

    // The text starts with "<bookingEvents" (case-sensitive).
    [[nodiscard]] static bool IsBookingEventsResults(const QString& AText);
    // The events of one booking (caller owns them; empty for null).
    static std::unique_ptr<TBookingEvents_List> FromModel(const TPrenotazione* ABooking);
    // Adds to ADest the bookings the events describe (whole days; bookings already in ADest
    // are not matched).
    static void FromEvents(const TBookingEvents_List* AEvents, TElencoDi_Prenotazione* ADest);

    static QString Events_to_String(const TBookingEvents_List* AEvents);
    static void Events_to_StringBuilder(const TBookingEvents_List* AEvents, QString& ASB);

    // Read the text form (caller owns the list). Raise for a header of another element, a line
    // whose fields are not 20 or 21, a required number that is empty or not a number, and an
    // unterminated quoted field. With a header, exactly its count of events is read, so a
    // following section stays in the stream; without one, up to the end or an empty line.
    static std::unique_ptr<TBookingEvents_List> String_to_Events(const QString& AEventsAsText,
                                                                 int64_t& ALastModifiedBookingEventsId);
    // AFirstLine: the header line the caller has already read from ASR, or empty.
    static std::unique_ptr<TBookingEvents_List> StringReader_to_Events(QTextStream& ASR, const QString& AFirstLine,
                                                                       int64_t& ALastModifiedBookingEventsId);
    // Raises "[BookingEvents] Expected element name "bookingEvents", actual: "...".". Missing or
    // non-numeric attributes give 0.
    static bool ReadHeader(const QString& ALine, int32_t& ARowCount, int64_t& ALastModifiedBookingEventsId);

    static std::unique_ptr<TElencoDi_Prenotazione> String_to_BookingList(const QString& AEventsAsText,
                                                                         int64_t& ALastModifiedBookingEventsId);
    static std::unique_ptr<TElencoDi_Prenotazione> StringReader_to_BookingList(QTextStream& ASR,
                                                                               const QString& AFirstLine,
                                                                               int64_t& ALastModifiedBookingEventsId);
};
