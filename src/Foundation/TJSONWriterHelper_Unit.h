#pragma once
// Adds a pair to a JSON object only when its value is worth writing, by the rules of the
// program's JSON writers: no empty string, no zero number, no false flag (true written as 1),
// no zero date-time. A null object is ignored.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TJSONObject;

struct TJSONWriterHelper {
    TJSONWriterHelper() = delete;
    static void AddString(TJSONObject* AJSONObject, const QString& AName, const QString& AValue);
    static void AddInt64(TJSONObject* AJSONObject, const QString& AName, int64_t AValue);
    static void AddBool(TJSONObject* AJSONObject, const QString& AName, bool AValue);
    // "yyyy-mm-ddThh:nn:ss.zzzZ" of the value taken as UTC.
    static void AddDateTimeUTCAsISO8601(TJSONObject* AJSONObject, const QString& AName, TDateTime AValue);
    // Always: "%d-%.2d-%.2d" of the date's year, month and day (the zero date is 1899-12-30).
    static void AddDateAsYYYYMMDD(TJSONObject* AJSONObject, const QString& AName, TDateTime AValue);
};
