/*
 * Turns three kinds of booking data into text sections and back: a header line that begins with
 * '<' and can hold a count, then one row per entry with fields split by semicolons. Each writer
 * puts its fields in the order in which its reader takes them by index, so the two must change
 * together. The readers work on a stream the caller may go on reading, and take the header either
 * as a line already read or, when that is empty, from the stream itself. Displacements and
 * resource events come back as new lists, while monetary totals are written into bookings that
 * already exist.
 */
#include "Modelli/Prenotazione/BookingEventSections_Unit.h"

#include <QIODevice>
#include <QTextStream>
#include <cmath>

#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Modelli/Prenotazione/BookingTextSections_Helper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;
using H = TBookingTextSections_Helper;

namespace {
const QString kDisplacements = u"bookingSpotDisplacements"_s;
const QString kPlain = u"bookingResourcePlainEvents"_s;
const QString kTotals = u"bookingsMonetaryTotals"_s;
constexpr double kUnixEpoch = 25569.0;  // 1 January 1970 as a day number

// The leading '<' is what lets the readers tell a header from a row. No closing tag is written: a
// reader stops by the count, or earlier at a blank line or the end of the text.
QString Header(const QString& a_name, const TAttributesBuilder& a_attributes) {
    return u"<"_s + a_name + u" "_s + a_attributes.ToString() + u">\n"_s;
}

// The loop shared by the displacement and totals readers: rows until count rows were read or
// the next section begins; a blank line after the last row is consumed.
template <typename ReadHeaderFn, typename RowFn>
void ReadRows(QTextStream& a_reader, const QString& a_headerLine, ReadHeaderFn a_readHeader, RowFn a_row) {
    // Tells that the header question is settled, not that a header was found. For text without
    // one, count stays 0, so the first row is read and the loop then stops because 1 >= 0: such
    // text gives a single row.
    bool known = false;
    int32_t count = 0;
    int32_t read = 0;
    if (!a_headerLine.isEmpty() && a_readHeader(a_headerLine, count)) {
        if (count <= 0) return;
        known = true;
    }
    while (true) {
        // Checked before the count, so that a section with fewer rows than announced does not take
        // the next section's header for a row. The character is only looked at and stays for the
        // next reader.
        if (known && H::PeekChar(a_reader) == u'<') break;
        if (known && read >= count) {
            const QChar c = H::PeekChar(a_reader);
            if (c == u'\r' || c == u'\n') (void)a_reader.readLine();
            break;
        }
        if (a_reader.atEnd()) break;
        const QString line = a_reader.readLine();
        if (line.isEmpty()) break;
        if (!known) {
            known = true;
            if (line.startsWith(u'<')) {
                if (!a_readHeader(line, count) || count <= 0) break;
                continue;
            }
        }
        a_row(line);
        // Counts the rows handed over, also those the callback passes over, so skipped rows still
        // use up the count.
        ++read;
    }
}
}  // namespace

int64_t TDbDatesAsIntHelper::DTUTC_to_UUTC(TDateTime ADateTimeUTC) {
    // Rounds to the nearest second, because a day fraction in a double is seldom exact and cutting
    // it off could lose a second. Day 25570.5 gives 1.5 * 86400 = 129600.
    return int64_t(std::llround((ADateTimeUTC - kUnixEpoch) * 86400.0));
}

// The inverse: 129600 gives 25569 + 1.5 = 25570.5. Fractions of a second do not survive the round
// trip.
TDateTime TDbDatesAsIntHelper::UUTC_to_DTUTC(int64_t ASeconds) { return kUnixEpoch + double(ASeconds) / 86400.0; }

int64_t TDbDatesAsIntHelper::DTLocal_to_UUTC(TDateTime ADateTimeLocal) {
    // The zone shift comes first here and last in UUTC_to_DTLocal, since the seconds count from a
    // UTC epoch.
    return DTUTC_to_UUTC(TCalvexa_Date_Helper::Local_to_UCT(ADateTimeLocal));
}

TDateTime TDbDatesAsIntHelper::UUTC_to_DTLocal(int64_t ASeconds) {
    return TCalvexa_Date_Helper::UTC_to_Local(UUTC_to_DTUTC(ASeconds));
}

// ---- spot displacements

bool TBookingStopDisplacementEvent_ListParser::IsList(const QString& AText) {
    return AText.startsWith(u"<"_s + kDisplacements);
}

QString TBookingStopDisplacementEvent_ListParser::List_to_String(const TBooking_Spot_Displacement_List* AList,
                                                                 int64_t ALastId) {
    QString sb;
    List_to_StringBuilder(AList, ALastId, sb);
    return sb;
}

void TBookingStopDisplacementEvent_ListParser::List_to_StringBuilder(const TBooking_Spot_Displacement_List* AList,
                                                                     int64_t ALastId, QString& ASB) {
    // Without a list nothing is written, not even a header; an empty list still gives a header
    // with count 0.
    if (!AList) return;
    TAttributesBuilder attributes;
    attributes.Add(u"count"_s, QString::number(AList->Count()));
    attributes.Add(u"lastId"_s, QString::number(ALastId));
    ASB += Header(kDisplacements, attributes);
    for (const auto& d : AList->List()) {
        if (!d) continue;
        // Ten fields, with the dates as UTC seconds. Only the spot ids are quoted, so BookingId
        // must hold no semicolon or line break.
        ASB += d->BookingId + u";"_s + QString::number(d->SpostamentoNum) + u";"_s + QString::number(d->GroupNumber) +
               u";"_s + QString::number(d->Da_PSS_Num) + u";"_s + H::Quoted(d->Da_SpotId) + u";"_s +
               QString::number(TDbDatesAsIntHelper::DTUTC_to_UUTC(d->Da_LastDate)) + u";"_s +
               QString::number(d->A_PSS_Num) + u";"_s + H::Quoted(d->A_SpotId) + u";"_s +
               QString::number(TDbDatesAsIntHelper::DTUTC_to_UUTC(d->A_FirstDate)) + u";"_s +
               (d->Hide ? u"1"_s : u"0"_s) + u"\n"_s;
    }
}

std::unique_ptr<TBooking_Spot_Displacement_List> TBookingStopDisplacementEvent_ListParser::String_to_List(
    const QString& AText, int64_t& ALastId) {
    QString text = AText;
    QTextStream reader(&text, QIODevice::ReadOnly);
    return StringReader_to_List(reader, QString(), ALastId);
}

// Both results are set to 0 before anything can fail. A line that is not a header gives false, but
// the header of another section throws, so a wrongly routed section is not taken for an empty one.
bool TBookingStopDisplacementEvent_ListParser::ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId) {
    ACount = 0;
    ALastId = 0;
    if (!ALine.startsWith(u'<')) return false;
    TAttributesReader reader(ALine);
    if (reader.ElementName() != kDisplacements)
        throw Exception(Format(u"[BookingSpotDisplacements] Element name: \"%s\""_s, {reader.ElementName()}));
    ACount = reader.GetValue_AsInt_orDefault(u"count"_s);
    ALastId = reader.GetValue_AsInt64_orDefault(u"lastId"_s);
    return true;
}

std::unique_ptr<TBooking_Spot_Displacement_List> TBookingStopDisplacementEvent_ListParser::StringReader_to_List(
    QTextStream& AReader, const QString& AHeaderLine, int64_t& ALastId) {
    auto list = std::make_unique<TBooking_Spot_Displacement_List>();
    ALastId = 0;
    ReadRows(
        AReader, AHeaderLine, [&](const QString& l, int32_t& c) { return ReadHeader(l, c, ALastId); },
        [&](const QString& line) {
            const QStringList f = H::SplitQuoted(AReader, line);
            // Must come before the fields are indexed: f[9] is the last one used, hence 10.
            H::CheckFieldCount(f, 10, u"BookingSpotDisplacements"_s);
            auto d = std::make_unique<TBooking_Spot_Displacement>();
            d->BookingId = f[0];
            d->SpostamentoNum = H::ToInt(f[1]);
            d->GroupNumber = H::ToInt(f[2]);
            d->Da_PSS_Num = H::ToInt(f[3]);
            d->Da_SpotId = H::Unquote(f[4]);
            d->Da_LastDate = TDbDatesAsIntHelper::UUTC_to_DTUTC(H::ToInt64(f[5]));
            d->A_PSS_Num = H::ToInt(f[6]);
            d->A_SpotId = H::Unquote(f[7]);
            d->A_FirstDate = TDbDatesAsIntHelper::UUTC_to_DTUTC(H::ToInt64(f[8]));
            d->Hide = f[9] == u"1"_s;
            list->Add(std::move(d));
        });
    return list;
}

// ---- resource plain events

bool TBookingResourceEvents_PlainFactory::IsBookingEventsResults(const QString& AText) {
    return AText.startsWith(u"<"_s + kPlain);
}

// Unlike the displacement writer, this gives an empty string for an empty list;
// Events_to_StringBuilder writes a header even then.
QString TBookingResourceEvents_PlainFactory::Events_to_String(const TBookingEvent_Booking_Resource_List* AList) {
    if (!AList || AList->Count() == 0) return QString();
    QString sb;
    Events_to_StringBuilder(AList, sb);
    return sb;
}

void TBookingResourceEvents_PlainFactory::Events_to_StringBuilder(const TBookingEvent_Booking_Resource_List* AList,
                                                                  QString& ASB) {
    TAttributesBuilder attributes;
    // A null list leaves a header with no attributes at all, while an empty one has count 0 and
    // its own lastId.
    if (AList) {
        attributes.Add(u"lastId"_s, QString::number(AList->LastModifiedBookingEventsId));
        attributes.Add(u"count"_s, QString::number(AList->Count()));
    }
    ASB += Header(kPlain, attributes);
    if (!AList) return;
    for (const auto& e : AList->List()) {
        if (!e) continue;
        // These fields are not quoted, and the reader splits the row plainly: SlotId and
        // ResourceId must hold no semicolon or line break. Date is already an integer and goes out
        // unchanged.
        ASB += QString::number(e->Date) + u";"_s + QString::number(e->BookingId) + u";"_s + e->SlotId + u";"_s +
               QString::number(e->PostoNellaPrenotazione_NumeroProgressivo) + u";"_s + QString::number(e->ResourceNum) +
               u";"_s + e->ResourceId + u"\n"_s;
    }
}

std::unique_ptr<TBookingEvent_Booking_Resource_List> TBookingResourceEvents_PlainFactory::String_to_Events(
    const QString& AText, int64_t& ALastId) {
    QString text = AText;
    QTextStream reader(&text, QIODevice::ReadOnly);
    return StringReader_to_Events(reader, QString(), ALastId);
}

// Only an empty line gives false; any other line must carry this section's name or it throws. That
// is why the reader calls it for a line of the stream only after seeing '<'.
bool TBookingResourceEvents_PlainFactory::ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId) {
    ACount = 0;
    ALastId = 0;
    if (ALine.isEmpty()) return false;
    TAttributesReader reader(ALine);
    if (reader.ElementName() != kPlain)
        throw Exception(Format(u"[BookingResourceEvents] Element name: \"%s\""_s, {reader.ElementName()}));
    ACount = reader.GetValue_AsInt_orDefault(u"count"_s);
    ALastId = reader.GetValue_AsInt64_orDefault(u"lastId"_s);
    return true;
}

std::unique_ptr<TBookingEvent_Booking_Resource_List> TBookingResourceEvents_PlainFactory::StringReader_to_Events(
    QTextStream& AReader, const QString& AHeaderLine, int64_t& ALastId) {
    auto list = std::make_unique<TBookingEvent_Booking_Resource_List>();
    ALastId = 0;
    // -1 stands for no header seen: the test after the first row then ends the loop, so text
    // without a header gives one event.
    int32_t count = -1;
    int32_t read = 0;
    bool looked = false;
    if (!AHeaderLine.isEmpty()) {
        (void)ReadHeader(AHeaderLine, count, ALastId);
        looked = true;
        if (count == 0) return list;
    }
    while (!AReader.atEnd()) {
        const QString line = AReader.readLine();
        if (line.isEmpty()) break;
        if (!looked) {
            looked = true;
            if (line.startsWith(u'<')) {
                (void)ReadHeader(line, count, ALastId);
                if (count == 0) break;
                continue;
            }
        }
        const QStringList f = H::SplitPlain(line);
        H::CheckFieldCount(f, 6, u"BookingResourceEvents"_s);
        auto e = std::make_unique<TBookingEvent_Booking_Resource>();
        e->Date = H::ToInt64(f[0]);
        e->BookingId = H::ToInt64(f[1]);
        e->SlotId = f[2];
        e->PostoNellaPrenotazione_NumeroProgressivo = H::ToInt(f[3]);
        e->ResourceNum = H::ToInt(f[4]);
        e->ResourceId = f[5];
        list->Add(std::move(e));
        ++read;
        // Stops right after the last announced row, so what follows stays in the stream. With
        // count 2 and three rows, the third is not read.
        if (read == count || count < 0) break;
    }
    list->LastModifiedBookingEventsId = ALastId;
    return list;
}

// ---- monetary totals

bool TBookingsMonetaryTotals_ListParser::IsList(const QString& AText) { return AText.startsWith(u"<"_s + kTotals); }

QString TBookingsMonetaryTotals_ListParser::List_to_String(const TElencoDi_Prenotazione* ABookings) {
    QString sb;
    List_to_StringBuilder(ABookings, sb);
    return sb;
}

void TBookingsMonetaryTotals_ListParser::List_to_StringBuilder(const TElencoDi_Prenotazione* ABookings, QString& ASB) {
    if (!ABookings) return;
    TAttributesBuilder attributes;
    attributes.Add(u"count"_s, QString::number(ABookings->Count()));
    ASB += Header(kTotals, attributes);
    for (const auto& b : ABookings->List()) {
        if (!b) continue;
        // A line break would split the row, so each \r\n travels as character 11. The reader
        // undoes this in the reverse order: it unquotes first, then restores the breaks.
        const QString payment = QString(b->ModalitaDiPagamento()).replace(u"\r\n"_s, QString(QChar(11)));
        // Amounts go out as the raw integer inside Currency, so no decimal text or rounding comes
        // between and FromRaw restores them exactly. ContractType goes out as its number, so the
        // enum's ordinals are part of the format.
        ASB += b->Id + u";"_s + QString::number(b->TotaleDaPagare.Raw()) + u";"_s +
               QString::number(b->TotalePagato.Raw()) + u";"_s + QString::number(b->TotaleRimborsi.Raw()) + u";"_s +
               QString::number(b->TotaleResiduo.Raw()) + u";"_s + (b->Pagato ? u"1"_s : u"0"_s) + u";"_s +
               H::Quoted(b->ListinoId()) + u";"_s + H::Quoted(payment) + u";"_s +
               QString::number(int(b->ContractType)) + u"\n"_s;
    }
}

void TBookingsMonetaryTotals_ListParser::String_to_List(const QString& AText, TElencoDi_Prenotazione* ABookings) {
    QString text = AText;
    QTextStream reader(&text, QIODevice::ReadOnly);
    (void)StringReader_to_List(reader, QString(), ABookings);
}

bool TBookingsMonetaryTotals_ListParser::ReadHeader(const QString& ALine, int32_t& ACount) {
    ACount = 0;
    if (!ALine.startsWith(u'<')) return false;
    TAttributesReader reader(ALine);
    if (reader.ElementName() != kTotals)
        throw Exception(Format(u"[BookingsMonetaryTotals] Element name: \"%s\""_s, {reader.ElementName()}));
    ACount = reader.GetValue_AsInt_orDefault(u"count"_s);
    return true;
}

int32_t TBookingsMonetaryTotals_ListParser::StringReader_to_List(QTextStream& AReader, const QString& AHeaderLine,
                                                                 TElencoDi_Prenotazione* ABookings) {
    // Counts the rows applied to a booking, not the rows read: three rows of which one has an
    // unknown id give 2.
    int32_t updated = 0;
    ReadRows(AReader, AHeaderLine, [](const QString& l, int32_t& c) { return ReadHeader(l, c); },
             [&](const QString& line) {
                 const QStringList f = H::SplitQuoted(AReader, line);
                 H::CheckFieldCount(f, 9, u"BookingsMonetaryTotals"_s);
                 TPrenotazione* b = nullptr;
                 // A row for a booking not in the list is read and passed over. With a null list
                 // this holds for every row, so the section is still consumed and the answer is 0.
                 if (!ABookings || !ABookings->Dict_BookingId_Booking_Get(f[0], b) || !b) return;
                 b->TotaleDaPagare = Currency::FromRaw(H::ToInt64(f[1]));
                 b->TotalePagato = Currency::FromRaw(H::ToInt64(f[2]));
                 b->TotaleRimborsi = Currency::FromRaw(H::ToInt64(f[3]));
                 b->TotaleResiduo = Currency::FromRaw(H::ToInt64(f[4]));
                 b->Pagato = f[5] == u"1"_s;
                 b->SetListinoId(H::Unquote(f[6]));
                 b->SetModalitaDiPagamento(H::Unquote(f[7]).replace(QChar(11), u"\r\n"_s));
                 b->ContractType = TBookingContractKind(H::ToInt(f[8]));
                 ++updated;
             });
    return updated;
}
