#pragma once
// Base64 text of bytes: the standard alphabet with "=" padding.

#include <QByteArray>
#include <QString>
#include <memory>

class IBase64EncodingProvider {
public:
    virtual ~IBase64EncodingProvider() = default;
    // A line break CR LF after every 76 characters (none after the last line).
    virtual QString EncodeBytesToMultiLineString(const QByteArray& a_bytes) = 0;
    // No line breaks.
    virtual QString EncodeBytesToOneLineString(const QByteArray& a_bytes) = 0;
    // Line breaks are ignored; a text that is not Base64 raises EConvertError.
    virtual QByteArray DecodeStringToBytes(const QString& a_text) = 0;
};

class TBase64EncodingProvider final : public IBase64EncodingProvider {
public:
    QString EncodeBytesToMultiLineString(const QByteArray& a_bytes) override;
    QString EncodeBytesToOneLineString(const QByteArray& a_bytes) override;
    QByteArray DecodeStringToBytes(const QString& a_text) override;

    // The same operations without an object.
    static QString EncodeMultiLine(const QByteArray& a_bytes);
    static QString EncodeOneLine(const QByteArray& a_bytes);
    static QByteArray Decode(const QString& a_text);
    // As Decode, false instead of an exception for a text that is not Base64.
    [[nodiscard]] static bool TryDecode(const QString& a_text, QByteArray& a_bytes);
};
