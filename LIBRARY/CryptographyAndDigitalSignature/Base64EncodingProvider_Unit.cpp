/*
 * Turns bytes into Base64 text, on one line or in lines of 76 characters, and back. The static
 * methods do the work and keep no state; the interface methods only forward to them. Decoding
 * always runs through TryDecode, and Decode turns its false into an EConvertError.
 */
#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kCharsPerLine = 76;
}

QString TBase64EncodingProvider::EncodeOneLine(const QByteArray& a_bytes) {
    return QString::fromLatin1(a_bytes.toBase64());
}

QString TBase64EncodingProvider::EncodeMultiLine(const QByteArray& a_bytes) {
    const QByteArray oneLine = a_bytes.toBase64();
    QByteArray result;
    // Room for the text plus two characters per full line: 100 bytes give 136 characters, so 136 +
    // 1 * 2 = 138, exactly lines of 76 and 60 and one break.
    result.reserve(oneLine.size() + (oneLine.size() / kCharsPerLine) * 2);
    for (qsizetype pos = 0; pos < oneLine.size(); pos += kCharsPerLine) {
        if (pos > 0) result.append("\r\n");
        result.append(oneLine.mid(pos, kCharsPerLine));
    }
    return QString::fromLatin1(result);
}

// Clears a_bytes first, so a false result leaves it empty. An empty text succeeds with no bytes.
bool TBase64EncodingProvider::TryDecode(const QString& a_text, QByteArray& a_bytes) {
    a_bytes.clear();
    QByteArray ascii;
    ascii.reserve(a_text.size());
    for (QChar c : a_text) {
        if (c == u'\r' || c == u'\n') continue;
        // Must come before the cast to char, which would cut U+0141 down to 0x41, a valid "A".
        if (c.unicode() > 127) return false;
        ascii.append(char(c.unicode()));
    }
    // Four characters make three bytes: a cut-off group is not Base64.
    if (ascii.size() % 4 != 0) return false;
    // Without the abort option Qt skips illegal characters, and a space inside the text would go
    // unnoticed.
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return false;
    a_bytes = std::move(decoded.decoded);
    return true;
}

QByteArray TBase64EncodingProvider::Decode(const QString& a_text) {
    QByteArray bytes;
    if (!TryDecode(a_text, bytes)) throw EConvertError(u"Invalid Base64 text."_s);
    return bytes;
}

QString TBase64EncodingProvider::EncodeBytesToMultiLineString(const QByteArray& a_bytes) {
    return EncodeMultiLine(a_bytes);
}
QString TBase64EncodingProvider::EncodeBytesToOneLineString(const QByteArray& a_bytes) {
    return EncodeOneLine(a_bytes);
}
QByteArray TBase64EncodingProvider::DecodeStringToBytes(const QString& a_text) { return Decode(a_text); }
