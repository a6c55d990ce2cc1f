/*
 * Turns texts into row fields and back. Quoted and QuotedIfNotEmpty write a field; SplitQuoted
 * cuts a row but leaves its fields quoted, so text fields still have to go through Unquote
 * afterwards. SplitQuoted and PeekChar work on the caller's reader, whose position matters: the
 * first may move it on by several lines, the second puts it back.
 */
#include "Modelli/Prenotazione/BookingTextSections_Helper_Unit.h"

#include <QTextStream>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

QString TBookingTextSections_Helper::Quoted(const QString& AText) {
    return QLatin1Char('"') + QString(AText).replace(u"\""_s, u"\"\""_s) + QLatin1Char('"');
}

QString TBookingTextSections_Helper::QuotedIfNotEmpty(const QString& AText) {
    return AText.isEmpty() ? QString() : Quoted(AText);
}

QString TBookingTextSections_Helper::Unquote(const QString& AField) {
    // At least two characters, or a lone quote would serve as both the opening and the closing
    // one.
    if (AField.size() >= 2 && AField.startsWith(u'"') && AField.endsWith(u'"'))
        return AField.mid(1, AField.size() - 2).replace(u"\"\""_s, u"\""_s);
    return AField;
}

// The row 5;"a continued by the line b";c gives three fields, the middle one holding a, LF and b
// within its quotes. An empty line gives one empty field.
QStringList TBookingTextSections_Helper::SplitQuoted(QTextStream& AReader, const QString& ALine) {
    QStringList fields;
    QString line = ALine;
    qsizetype i = 0;
    while (true) {
        if (i < line.size() && line[i] == u'"') {
            // Kept quoted, so that the caller can tell an empty text from a missing one.
            QString value = u"\""_s;
            ++i;
            while (true) {
                if (i >= line.size()) {
                    if (AReader.atEnd()) throw EConvertError(u"Unterminated quoted field."_s);
                    // readLine strips the line end, so it is put back as LF; the rest of the row
                    // then comes from the new line.
                    value += QLatin1Char('\n');
                    line = AReader.readLine();
                    i = 0;
                    continue;
                }
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        value += u"\"\""_s;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += line[i++];
            }
            value += u'"';
            // Text after the closing quote belongs to the same field, as in a plain split.
            const qsizetype j = line.indexOf(QLatin1Char(';'), i);
            const qsizetype end = j < 0 ? line.size() : j;
            value += line.mid(i, end - i);
            i = end;
            fields.append(value);
        } else {
            qsizetype j = line.indexOf(QLatin1Char(';'), i);
            if (j < 0) j = line.size();
            fields.append(line.mid(i, j - i));
            i = j;
        }
        if (i >= line.size()) break;
        ++i;  // the ";"
        // A row ending in ";" has one more, empty field: 7; gives 7 and an empty text.
        if (i == line.size()) {
            fields.append(QString());
            break;
        }
    }
    return fields;
}

QStringList TBookingTextSections_Helper::SplitPlain(const QString& ALine) { return ALine.split(QLatin1Char(';')); }

QChar TBookingTextSections_Helper::PeekChar(QTextStream& AReader) {
    if (AReader.atEnd()) return QChar();
    const qint64 pos = AReader.pos();
    QChar c;
    // Reading a QChar does not skip white space, so a line break is seen as such.
    AReader >> c;
    AReader.seek(pos);
    return c;
}

int32_t TBookingTextSections_Helper::ToInt(const QString& AText) {
    bool ok = false;
    const int32_t v = AText.trimmed().toInt(&ok);
    // The comparison rejects blanks around the number, which trimming alone would let through.
    if (!ok || AText.trimmed() != AText) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {AText}));
    return v;
}

int64_t TBookingTextSections_Helper::ToInt64(const QString& AText) {
    bool ok = false;
    const int64_t v = AText.toLongLong(&ok);
    if (!ok) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {AText}));
    return v;
}

// A lower bound only: longer rows pass. It has to run before fields are taken by index.
void TBookingTextSections_Helper::CheckFieldCount(const QStringList& AFields, int ACount, const QString& ASection) {
    if (AFields.size() < ACount)
        throw EConvertError(Format(u"[%s] Fields count: %d (%d)."_s, {ASection, int(AFields.size()), ACount}));
}
