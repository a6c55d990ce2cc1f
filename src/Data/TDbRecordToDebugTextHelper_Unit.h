#pragma once
// A stored record as a readable diagnostic text, one line per field: the name, "=", a blank,
// the value text. TMormotRecordToDebugTextHelper adds the value kinds of the server's records.

#include <QString>
#include <QUuid>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QVariant;

class TDbRecordToDebugTextHelper {
public:
    TDbRecordToDebugTextHelper() = default;
    virtual ~TDbRecordToDebugTextHelper() = default;

    void AddString(const QString& a_name, const QString& a_value);           // (Length: n) "text"
    void AddString_Variant(const QString& a_name, const QVariant& a_value);  // VARNULL for null
    void AddInteger(const QString& a_name, int64_t a_value);
    void AddBoolean(const QString& a_name, bool a_value);        // TRUE / FALSE
    void AddCurrency(const QString& a_name, Currency a_value);   // the locale's money form
    void AddDateTime(const QString& a_name, TDateTime a_value);  // "0", or its parts
    void AddGUID(const QString& a_name, const QUuid& a_value);   // braced text

    QString ToString() const { return FSB; }

protected:
    void AddLine(const QString& a_name, const QString& a_valueText);
    static QString DateTimeText(TDateTime a_value);

private:
    QString FSB;
};

class TMormotRecordToDebugTextHelper : public TDbRecordToDebugTextHelper {
public:
    // The REST client's packed time-log integer, written as a date-time ("0" for 0).
    void AddTimeLog(const QString& a_name, int64_t a_value);
    void AddTimeLog_Variant(const QString& a_name, const QVariant& a_value);  // "0" for null

    // The date-time of a packed time-log value; 0 for a year part of 0 or a date that does not
    // exist.
    static TDateTime TimeLogToDateTime(int64_t a_value);
};
