#pragma once
// Reads one header line of the server's line-oriented texts, shaped like a start tag: its
// element name and its name="value" attributes. Not an XML parser: one line on its own, quotes
// doubled inside values, no entities. Names match without regard to case; the first one wins.

#include <QString>
#include <QStringList>
#include <cstdint>

class TAttributesReader {
public:
    explicit TAttributesReader(const QString& ALine);

    const QString& ElementName() const { return FElementName; }
    // The unquoted value; empty when there is no such attribute.
    QString GetValue(const QString& AName) const;
    // 0 when missing, empty or not a whole number (decimal, or hexadecimal after "$" or "0x").
    int32_t GetValue_AsInt_orDefault(const QString& AName) const;
    int64_t GetValue_AsInt64_orDefault(const QString& AName) const;

    // The pieces as found: name, "=", the value as written.
    const QStringList& Pieces() const { return FSL; }

    // The tag-line helpers beneath the reader.
    static void SplitElementName(const QString& ALine, QString& AElementName, QString& AAttributesText);
    static QString StripTagEnd(const QString& AText);
    // The platform's whole-number rule; false for anything else.
    [[nodiscard]] static bool TryStrToInt64(QStringView AText, int64_t& AValue);

private:
    QStringList FSL;
    QString FElementName;
};
