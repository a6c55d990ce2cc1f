/*
 * Adds optional pairs to a JSON object through functions that keep no state, so whoever reads the
 * JSON must take a missing name as the empty, zero or false value. Only the plain date is written
 * whatever its value.
 */
#include "Foundation/TJSONWriterHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

void TJSONWriterHelper::AddString(TJSONObject* AJSONObject, const QString& AName, const QString& AValue) {
    if (AJSONObject && !AValue.isEmpty()) AJSONObject->AddPair(AName, AValue);
}

void TJSONWriterHelper::AddInt64(TJSONObject* AJSONObject, const QString& AName, int64_t AValue) {
    if (AJSONObject && AValue != 0) AJSONObject->AddPair(AName, AValue);
}

void TJSONWriterHelper::AddBool(TJSONObject* AJSONObject, const QString& AName, bool AValue) {
    if (AJSONObject && AValue) AJSONObject->AddPair(AName, 1);
}

void TJSONWriterHelper::AddDateTimeUTCAsISO8601(TJSONObject* AJSONObject, const QString& AName, TDateTime AValue) {
    if (AJSONObject && AValue != 0) AJSONObject->AddPair(AName, DateTimeCore::DateTimeToISO8601UTCText(AValue));
}

void TJSONWriterHelper::AddDateAsYYYYMMDD(TJSONObject* AJSONObject, const QString& AName, TDateTime AValue) {
    if (!AJSONObject) return;
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(AValue, y, m, d);
    // Month and day are padded to two digits and the year is not: 5 March 2024 gives 2024-03-05.
    AJSONObject->AddPair(AName, Format(u"%d-%.2d-%.2d"_s, {y, m, d}));
}
