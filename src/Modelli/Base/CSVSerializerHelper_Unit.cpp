/*
 * Turns rows of fields into text and back. On the way out, the writer puts separators and row ends
 * around the fields and WriteTextTo replaces the characters that would break the layout. On the
 * way in, ExtractNextFieldValue takes one field at a time from a TCSVStringReader, whose position
 * carries over from call to call, and reports what ended the field. That result is the only sign
 * of where a row stops, so a caller checks it after each read.
 */
#include "Modelli/Base/CSVSerializerHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
using R = TParseCSVLineResult;

// Skips CR LF pairs; how many.
int SkipCrLf(TCSVStringReader& a_reader) {
    int n = 0;
    while (a_reader.Peek() == u'\r' && a_reader.Peek(1) == u'\n') {
        a_reader.Read();
        a_reader.Read();
        ++n;
    }
    return n;
}

// Call it once the ";" is consumed. A row end directly behind the separator is consumed too and
// wins, so "5;" before CR LF reports plr_EndOfLine.
R AfterSeparator(TCSVStringReader& a_reader) {
    return SkipCrLf(a_reader) > 0 ? R::plr_EndOfLine : R::plr_FieldsSeparator;
}

// An unknown or unfinished entity comes back as it stands, so ordinary text in braces survives
// reading.
QString Decode(const QString& a_entity) {
    if (a_entity == u"{&quot}"_s) return u"\""_s;
    if (a_entity == u"{&newline}"_s) return u"\r\n"_s;
    if (a_entity == u"{&semicolon}"_s) return u";"_s;
    return a_entity;
}
}  // namespace

QChar TCSVStringReader::Peek(qsizetype AOffset) const {
    const qsizetype i = FPos + AOffset;
    return i < FText.size() ? FText[i] : QChar();
}

QChar TCSVStringReader::Read() { return FPos < FText.size() ? FText[FPos++] : QChar(); }

// An empty text writes nothing, not even quotes. The state remembers which half of a line end has
// already produced an entity, so its partner is swallowed: CR LF, LF CR, a lone CR or a lone LF
// each give one "{&newline}", and CR LF CR LF gives two.
void TCSVSerializerHelper::WriteTextTo(const QString& AText, QString& ASB) {
    if (AText.isEmpty()) return;
    enum class Eol { None, Cr, Lf } state = Eol::None;
    ASB += u'"';
    for (const QChar c : AText) {
        if (c == u'"') {
            ASB += u"{&quot}"_s;
            state = Eol::None;
        } else if (c == u';') {
            ASB += u"{&semicolon}"_s;
            state = Eol::None;
        } else if (c == u'\r') {
            if (state == Eol::None) {
                ASB += u"{&newline}"_s;
                state = Eol::Cr;
            } else if (state == Eol::Lf) {
                state = Eol::None;
            }
        } else if (c == u'\n') {
            if (state == Eol::None) {
                ASB += u"{&newline}"_s;
                state = Eol::Lf;
            } else if (state == Eol::Cr) {
                state = Eol::None;
            }
        } else {
            ASB += c;
            state = Eol::None;
        }
    }
    ASB += u'"';
}

QString TCSVSerializerHelper::ToSerializedText(const QString& AText) {
    QString sb;
    WriteTextTo(AText, sb);
    return sb;
}

// Leading row ends are skipped, so blank lines never show up as fields. plr_EOF can come with a
// value, when the text stops right after the last field.
TParseCSVLineResult TCSVSerializerHelper::ExtractNextFieldValue(TCSVStringReader& AReader, QString& AValue) {
    AValue.clear();
    SkipCrLf(AReader);
    const QChar next = AReader.Peek();
    if (AReader.AtEnd()) return R::plr_EOF;
    // The "<" is left unread, so whatever handles the XML can start from it.
    if (next == u'<') return R::plr_XML;
    if (next == u';') {
        AReader.Read();
        return AfterSeparator(AReader);
    }
    // An unquoted field has to start with a digit and runs to the separator, row end or end of
    // text. "12;34" gives 12 with plr_FieldsSeparator, then 34 with plr_EOF.
    if (next >= u'0' && next <= u'9') {
        while (true) {
            if (AReader.AtEnd()) return R::plr_EOF;
            const QChar c = AReader.Peek();
            if (c == u';') {
                AReader.Read();
                return AfterSeparator(AReader);
            }
            if (c == u'\r' && AReader.Peek(1) == u'\n') {
                SkipCrLf(AReader);
                return R::plr_EndOfLine;
            }
            AValue += AReader.Read();
        }
    }
    if (next != u'"') return R::plr_Error;

    AReader.Read();  // the opening quote
    QString plain;
    QString entity;
    bool entityOpen = false;
    // Flushes what is still pending; an entity without its "}" matches no known one and is added
    // as plain text.
    auto finish = [&](R a_result) {
        AValue += plain;
        if (entityOpen) AValue += Decode(entity);
        return a_result;
    };
    while (true) {
        if (AReader.AtEnd()) return finish(R::plr_EOF);
        const QChar c = AReader.Read();
        // A second "{" shows that the first one opened no entity, so the characters gathered since
        // then go out as text and gathering starts again. In a{b{&quot} the "{b" is kept and only
        // the last part becomes a quote.
        if (c == u'{') {
            if (entityOpen) plain += entity;
            AValue += plain;
            plain.clear();
            entity = u"{"_s;
            entityOpen = true;
        } else if (c == u'}' && entityOpen) {
            entity += c;
            AValue += Decode(entity);
            entity.clear();
            // A raw ";" or CR LF ends the field even before the closing quote, since the writer
            // emits both only as entities.
            entityOpen = false;
        } else if (c == u';') {
            return finish(AfterSeparator(AReader));
        } else if (c == u'\r' && AReader.Peek() == u'\n') {
            AReader.Read();
            SkipCrLf(AReader);
            return finish(R::plr_EndOfLine);
        } else if (c == u'"') {
            if (AReader.AtEnd()) return finish(R::plr_EOF);
            if (AReader.Peek() == u';') {
                AReader.Read();
                return finish(AfterSeparator(AReader));
            }
            if (SkipCrLf(AReader) > 0) return finish(R::plr_EndOfLine);
            AValue += plain;
            return R::plr_Error;
        } else if (entityOpen) {
            entity += c;
        } else {
            plain += c;
        }
    }
}

QString TCSVSerializerHelper::GetFieldValue(const QString& AText) {
    TCSVStringReader reader(AText);
    QString value;
    (void)ExtractNextFieldValue(reader, value);
    return value;
}

// Columns have their own counter, so the header line is not counted as a row; AddEndOfLine has to
// close it before the first value.
void TCSVWithEntitiesWriter::AddColumnName(const QString& AName) {
    if (FColumnsCount > 0) FSB += u';';
    TCSVSerializerHelper::WriteTextTo(AName, FSB);
    ++FColumnsCount;
}

// The first field of a row counts the row instead of writing ";", so GetRowsCount already includes
// a row still being filled.
void TCSVWithEntitiesWriter::Separator() {
    if (FFieldsCount == 0)
        ++FRowsCount;
    else
        FSB += u';';
    ++FFieldsCount;
}

void TCSVWithEntitiesWriter::AddFieldValue(int64_t AValue) {
    Separator();
    FSB += QString::number(AValue);
}

void TCSVWithEntitiesWriter::AddFieldValue(const QString& AValue) {
    Separator();
    TCSVSerializerHelper::WriteTextTo(AValue, FSB);
}

void TCSVWithEntitiesWriter::AddEndOfLine() {
    FFieldsCount = 0;
    FSB += u"\r\n"_s;
}

TCSVWithEntitiesReader::TCSVWithEntitiesReader(const QString& AText) : FReader(std::make_unique<TCSVStringReader>(AText)) {}

// An empty result may be an empty field, the end of the text or an error; LastResult tells them
// apart.
QString TCSVWithEntitiesReader::ReadString() {
    QString value;
    FLast = TCSVSerializerHelper::ExtractNextFieldValue(*FReader, value);
    return value;
}

// A field that is empty, not a whole number or too large for 64 bits gives false and 0, yet it is
// consumed and the next read goes on behind it.
bool TCSVWithEntitiesReader::ReadInt64(int64_t& AValue) {
    const QString text = ReadString();
    bool ok = false;
    AValue = text.toLongLong(&ok);
    if (!ok) AValue = 0;
    return ok && !text.isEmpty();
}
