/*
 * Sums chairs and sunbeds per spot and day and moves the result to and from a text block. The data
 * sits in two levels, days and then the spots of a day, with entries created on first use. Writing
 * puts out a header line with the row count and the last event id, then one line per spot; reading
 * checks that header and feeds each row back through Add. The header's wording and the field order
 * are therefore shared by both directions and must change together.
 */
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"

#include <QStringList>
#include <QTextStream>

#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A zero is written as an empty field, which ParseInt64 turns back into 0 when a_emptyIsZero is
// set.
QString CountField(int32_t a_value) { return a_value > 0 ? QString::number(a_value) : QString(); }

// The counts may be empty but the date may not, so an empty date throws like any other text that
// isn't a number.
int64_t ParseInt64(const QString& a_text, bool a_emptyIsZero) {
    if (a_emptyIsZero && a_text.isEmpty()) return 0;
    int64_t v = 0;
    if (!TAttributesReader::TryStrToInt64(a_text, v))
        throw Exception(Format(u"'%s' is not a valid integer value"_s, {a_text}));
    return v;
}

}  // namespace

// -------------------------------------------------------------------------------------------------

void TBookingResourceEvent_GroupByDate_Date_Spots::Add(const QString& ASpotId, int32_t ASedie, int32_t ASdraio) {
    // For a new id the lookup inserts a null entry, filled at once below. The other methods follow
    // these pointers without a test, so no null may stay behind.
    auto& spot = FSpots[ASpotId];
    if (!spot) {
        spot = std::make_shared<TBookingResourceEvent_GroupByDate_Spot>();
        spot->SpotId = ASpotId;
    }
    spot->SediaCount += ASedie;
    spot->SdraioCount += ASdraio;
}

void TBookingResourceEvent_GroupByDate_Date_Spots::GetResourcesCount(int32_t& ASedie, int32_t& ASdraio) const {
    ASedie = 0;
    ASdraio = 0;
    for (const auto& spot : FSpots) {
        ASedie += spot->SediaCount;
        ASdraio += spot->SdraioCount;
    }
}

const TBookingResourceEvent_GroupByDate_Spot* TBookingResourceEvent_GroupByDate_Date_Spots::Find(
    const QString& ASpotId) const {
    const auto it = FSpots.constFind(ASpotId);
    return it == FSpots.cend() ? nullptr : it->get();
}

// Appends to ASB without clearing it. Two chairs and nothing else on spot A1 for day 45483 give
// "45483;A1;2;;;;".
void TBookingResourceEvent_GroupByDate_Date_Spots::ToCSV(QString& ASB, int32_t& ARowsWritten) const {
    ARowsWritten = 0;
    for (const auto& s : FSpots) {
        ASB += QString::number(FDate) + QLatin1Char(';') + s->SpotId + QLatin1Char(';') + CountField(s->SediaCount) +
               QLatin1Char(';') + CountField(s->SdraioCount) + QLatin1Char(';') + CountField(s->ResourceACount) +
               QLatin1Char(';') + CountField(s->ResourceBCount) + QLatin1Char(';') + CountField(s->ResourceCCount) +
               QLatin1Char('\n');
        ++ARowsWritten;
    }
}

// -------------------------------------------------------------------------------------------------

TBookingResourceEvent_GroupByDate::TBookingResourceEvent_GroupByDate() = default;
TBookingResourceEvent_GroupByDate::~TBookingResourceEvent_GroupByDate() = default;

void TBookingResourceEvent_GroupByDate::Clear() {
    FDict.clear();
    FLastModifiedBookingResourceEventId = 0;
}

void TBookingResourceEvent_GroupByDate::Add(int64_t ADate, const QString& ASpotId, int32_t ASedie, int32_t ASdraio) {
    auto& day = FDict[ADate];
    if (!day) day = std::make_shared<TBookingResourceEvent_GroupByDate_Date_Spots>(ADate);
    day->Add(ASpotId, ASedie, ASdraio);
}

void TBookingResourceEvent_GroupByDate::GetResourcesCount(int64_t ADate, int32_t& ASedie, int32_t& ASdraio) const {
    ASedie = 0;
    ASdraio = 0;
    if (const auto* day = FindDate(ADate)) day->GetResourcesCount(ASedie, ASdraio);
}

const TBookingResourceEvent_GroupByDate_Date_Spots* TBookingResourceEvent_GroupByDate::FindDate(int64_t ADate) const {
    const auto it = FDict.constFind(ADate);
    return it == FDict.cend() ? nullptr : it->get();
}

// Compares the exact start of the line, so groupBy must remain the first attribute that ToCSV
// writes.
bool TBookingResourceEvent_GroupByDate::IsCSVHeader(const QString& ALine) {
    return ALine.startsWith(u"<bookingResourceEvents groupBy=\"date\""_s);
}

void TBookingResourceEvent_GroupByDate::ToCSV(QString& ASB, int32_t& ARowsWritten) const {
    ARowsWritten = 0;
    int32_t total = 0;
    for (const auto& day : FDict) total += day->GetCount();
    // With no rows not even the header is written, so an empty group leaves no trace in the text.
    if (total == 0) return;
    ASB += Format(u"<bookingResourceEvents groupBy=\"date\" count=\"%d\" lastId=\"%d\"/>"_s,
                  {total, FLastModifiedBookingResourceEventId}) +
           QLatin1Char('\n');
    for (const auto& day : FDict) {
        int32_t rows = 0;
        day->ToCSV(ASB, rows);
        ARowsWritten += rows;
    }
}

// False means the line isn't a tag at all. A tag of another element or another grouping throws,
// since its rows would be misread.
bool TBookingResourceEvent_GroupByDate::ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId) {
    ACount = 0;
    ALastId = 0;
    if (ALine.isEmpty() || !ALine.startsWith(QLatin1Char('<'))) return false;
    const TAttributesReader reader(ALine);
    if (reader.ElementName() != u"bookingResourceEvents"_s)
        throw Exception(Format(u"[BookingResourceEvent] Parser: Element name: \"%s\""_s, {reader.ElementName()}));
    const QString groupBy = reader.GetValue(u"groupBy"_s);
    if (groupBy != u"date"_s)
        throw Exception(Format(u"[BookingResourceEvent] Parser: Attribute \"groupBy\": \"%s\""_s, {groupBy}));
    ACount = reader.GetValue_AsInt_orDefault(u"count"_s);
    ALastId = reader.GetValue_AsInt64_orDefault(u"lastId"_s);
    return true;
}

// Works in two ways: the caller passes a header it has already read, or passes none and the first
// line is checked for one. Earlier content is dropped in either case, even when the result is
// false.
bool TBookingResourceEvent_GroupByDate::FromCSV(QTextStream& AReader, const QString& AHeaderLine) {
    Clear();
    int32_t rows = 0, count = 0;
    int64_t lastId = 0;
    bool expectHeader = true;
    if (!AHeaderLine.isEmpty()) {
        if (!IsCSVHeader(AHeaderLine) || !ReadHeader(AHeaderLine, count, lastId) || count == 0) return false;
        expectHeader = false;
    }
    while (true) {
        const QString line = AReader.readLine();
        // Both a blank line and the end of the stream give an empty string, and either ends the
        // block.
        if (line.isEmpty()) break;
        if (expectHeader) {
            expectHeader = false;
            // A first line that isn't a header falls through and is parsed as a row.
            if (IsCSVHeader(line)) {
                (void)ReadHeader(line, count, lastId);
                if (count != 0) continue;
                break;
            }
        }
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < 4)
            throw Exception(Format(u"[BookingResourceEvent] Parser: Row: \"%s\""_s, {line}));
        // Rows that repeat a day and spot are summed by Add and don't replace each other.
        Add(ParseInt64(fields[0], false), fields[1], int32_t(ParseInt64(fields[2], true)),
            int32_t(ParseInt64(fields[3], true)));
        ++rows;
        // Stops right after the announced rows, leaving whatever follows in the stream to the
        // caller. Without a header count stays 0, which rows never equals here, so reading goes on
        // to the blank line or the end.
        if (rows == count) break;
    }
    // Set last because Clear has reset it.
    FLastModifiedBookingResourceEventId = lastId;
    return true;
}
