/*
 * Checks the helpers that write a database record as text for debugging, one named value per line.
 * Values are added one by one and the lines gather in the helper in that order until ToString
 * returns them. The second helper adds date values packed into an integer, which it unpacks first.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QVariant>

#include "Data/TDbRecordToDebugTextHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TDbRecordToDebugTextHelper_Test_detail {

TEST(DbRecordDebugText, EachValueIsOneLineOfNameEqualsBlankAndValue) {
    TDbRecordToDebugTextHelper h;
    h.AddString(u"Codice"_s, u"abc"_s);
    // A null string is written like an empty one, with length 0; a null variant is marked VARNULL
    // instead.
    h.AddString(u"Vuoto"_s, QString());
    h.AddString_Variant(u"V"_s, QVariant());
    // A number in a variant is written as text with its length, unlike the bare number from
    // AddInteger.
    h.AddString_Variant(u"W"_s, QVariant(42));
    h.AddInteger(u"N"_s, -7);
    h.AddBoolean(u"B"_s, true);
    h.AddBoolean(u"F"_s, false);
    h.AddCurrency(u"M"_s, Currency::FromDouble(1234.5));
    h.AddDateTime(u"Z"_s, 0);
    h.AddDateTime(u"D"_s, DateTimeCore::EncodeDateTime(2024, 7, 1, 9, 5, 0, 250));
    h.AddGUID(u"G"_s, QUuid(u"{a3648596-140f-4205-8ca2-59ec4379d963}"_s));
    EXPECT_EQ(h.ToString(),
              u"Codice= (Length: 3) \"abc\"\n"
              u"Vuoto= (Length: 0) \"\"\n"
              u"V= VARNULL\n"
              u"W= (Length: 2) \"42\"\n"
              u"N= -7\n"
              u"B= TRUE\n"
              u"F= FALSE\n"
              u"M= 1.234,50 €\n"
              u"Z= 0\n"
              u"D= y 2024, m 7, d 1, h 9, m 5, s 0, ms 250.\n"
              u"G= {A3648596-140F-4205-8CA2-59EC4379D963}\n"_s);
}

TEST(DbRecordDebugText, TimeLogValuesAreUnpackedIntoDateAndTime) {
    // Builds the packed form: seconds in the lowest 6 bits, minutes from bit 6, hours from 12, day
    // from 17, month from 22 and year from 26. Month and day are stored less 1, so July goes in as
    // 6.
    auto pack = [](int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s) {
        return (y << 26) | ((mo - 1) << 22) | ((d - 1) << 17) | (h << 12) | (mi << 6) | s;
    };
    EXPECT_EQ(TMormotRecordToDebugTextHelper::TimeLogToDateTime(pack(2024, 7, 1, 9, 5, 30)),
              DateTimeCore::EncodeDateTime(2024, 7, 1, 9, 5, 30, 0));
    EXPECT_EQ(TMormotRecordToDebugTextHelper::TimeLogToDateTime(pack(2024, 2, 29, 0, 0, 0)),
              DateTimeCore::EncodeDate(2024, 2, 29));
    // The bits can hold 30 February, but no such date exists, so the result is 0 and not an
    // exception. Year 0 gives the same.
    EXPECT_EQ(TMormotRecordToDebugTextHelper::TimeLogToDateTime(pack(2023, 2, 30, 1, 0, 0)), 0.0);
    EXPECT_EQ(TMormotRecordToDebugTextHelper::TimeLogToDateTime(pack(0, 1, 1, 1, 0, 0)), 0.0);

    TMormotRecordToDebugTextHelper h;
    h.AddTimeLog(u"T"_s, 0);
    h.AddTimeLog(u"U"_s, pack(2024, 7, 1, 9, 5, 30));
    // A null variant is treated as the value 0 here, not marked VARNULL as in AddString_Variant.
    h.AddTimeLog_Variant(u"V"_s, QVariant());
    h.AddTimeLog_Variant(u"W"_s, QVariant::fromValue<qlonglong>(pack(2024, 12, 31, 0, 0, 0)));
    EXPECT_EQ(h.ToString(),
              u"T= 0\nU= y 2024, m 7, d 1, h 9, m 5, s 30, ms 0.\nV= 0\n"
              u"W= y 2024, m 12, d 31, h 0, m 0, s 0, ms 0.\n"_s);
}

}  // namespace
