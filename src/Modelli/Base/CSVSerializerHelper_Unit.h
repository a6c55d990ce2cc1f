#pragma once
// A small table format that travels inside line-oriented texts: fields separated by ";", rows
// ended by CR LF, text fields in double quotes, and the characters that would break a row or a
// field (double quote, ";", a line end) written as the entities "{&quot}", "{&semicolon}" and
// "{&newline}". Reading back gives CR LF for every line end.
#include <QString>
#include <cstdint>
#include <memory>

// Ordinals are stored: never reorder.
enum class TParseCSVLineResult : int32_t {
    plr_XML = 0,
    plr_FieldsSeparator = 1,
    plr_EndOfLine = 2,
    plr_EOF = 3,
    plr_Error = 4,
};

// A reader over a text, read field by field.
class TCSVStringReader {
public:
    explicit TCSVStringReader(const QString& AText) : FText(AText) {}
    // A null QChar at the end.
    QChar Peek(qsizetype AOffset = 0) const;
    QChar Read();
    bool AtEnd() const { return FPos >= FText.size(); }
    qsizetype Position() const { return FPos; }

private:
    QString FText;
    qsizetype FPos = 0;
};

struct TCSVSerializerHelper {
    TCSVSerializerHelper() = delete;
    static void WriteTextTo(const QString& AText, QString& ASB);
    static QString ToSerializedText(const QString& AText);
    static TParseCSVLineResult ExtractNextFieldValue(TCSVStringReader& AReader, QString& AValue);
    static QString GetFieldValue(const QString& AText);
};

class TCSVWithEntitiesWriter {
public:
    void AddColumnName(const QString& AName);
    void AddFieldValue(int64_t AValue);
    void AddFieldValue(const QString& AValue);
    void AddEndOfLine();
    int32_t GetRowsCount() const { return FRowsCount; }
    QString ToString() const { return FSB; }

private:
    void Separator();
    int32_t FColumnsCount = 0;
    QString FSB;
    int32_t FFieldsCount = 0;
    int32_t FRowsCount = 0;
};

class TCSVWithEntitiesReader {
public:
    explicit TCSVWithEntitiesReader(const QString& AText);
    QString ReadString();
    [[nodiscard]] bool ReadInt64(int64_t& AValue);
    // What the last read met (a separator, a row end, the end of the text, an error).
    TParseCSVLineResult LastResult() const { return FLast; }

private:
    std::unique_ptr<TCSVStringReader> FReader;
    TParseCSVLineResult FLast = TParseCSVLineResult::plr_EOF;
};
