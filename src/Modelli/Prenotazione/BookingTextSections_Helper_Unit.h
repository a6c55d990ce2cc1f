#pragma once
// Small pieces shared by the readers and writers of the line-oriented texts of the beach state:
// quoting of fields, the split of a row at ";" outside double quotes (a quoted field may go on
// over the next lines, so a line break inside a text survives the trip), a look at the next
// character of a reader, and strict whole-number conversions.
#include <QString>
#include <QStringList>
#include <cstdint>

class QTextStream;

struct TBookingTextSections_Helper {
    TBookingTextSections_Helper() = delete;
    // Double quotes around, each double quote inside doubled.
    static QString Quoted(const QString& AText);
    // Nothing for an empty text.
    static QString QuotedIfNotEmpty(const QString& AText);
    // Outer quotes removed and doubled quotes made single; a text without them as it is.
    static QString Unquote(const QString& AField);
    // Quoted fields keep their ";" and may continue over the next lines of the reader. Raises
    // EConvertError for an unterminated field.
    static QStringList SplitQuoted(QTextStream& AReader, const QString& ALine);
    // Every ";" splits.
    static QStringList SplitPlain(const QString& ALine);
    // The next character without consuming it; a null QChar at the end.
    static QChar PeekChar(QTextStream& AReader);
    // EConvertError ("'%s' is not a valid integer value") for anything but a whole number.
    static int32_t ToInt(const QString& AText);
    static int64_t ToInt64(const QString& AText);
    // "Error Message" (EConvertError) unless the row has at least ACount fields.
    static void CheckFieldCount(const QStringList& AFields, int ACount, const QString& ASection);
};
