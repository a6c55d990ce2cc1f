#pragma once
// Byte-array utilities of the cryptographic providers: comparison in constant time, hex text,
// concatenation, splitting an IV from a cipher text and copying ranges.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>

struct TBytesHelper {
    // A copy of an open array of bytes.
    static QByteArray ArrayOfBytes_to_TBytes(std::initializer_list<uint8_t> a_bytes);
    // Same length and same bytes (two empty arrays are equal). The bytes are compared in
    // constant time, so a MAC or signature check does not leak how many leading bytes match.
    [[nodiscard]] static bool Compare(const QByteArray& a, const QByteArray& b);
    // Two hexadecimal digits per byte, either case; "" gives no bytes. An odd length or any
    // other character raises EConvertError "Error Message".
    static QByteArray HexStringToBytes(const QString& a_text);
    // Two upper-case hexadecimal digits per byte, no separators.
    static QString BytesToHexString(const QByteArray& a_bytes);
    static QByteArray ConcatenateBytes(const QByteArray& a, const QByteArray& b);
    // The first a_ivSizeInBytes bytes and the rest; a negative size or one larger than the data
    // raises "Argument out of range: IVSizeInBytes.".
    static void ExtractIVAndChiper(const QByteArray& a_data, int a_ivSizeInBytes, QByteArray& a_iv,
                                   QByteArray& a_cipher);
    // a_count bytes from a_startIndex. Raises "Argument is out of range: BytesCount." for a
    // negative count, "Argument is null: BytesCount." for 0, "Argument is out of range:
    // StartIndex. Range: 0 .. %d, index: %d." for a start outside the source and "Error Message"
    // for a range that runs past the end.
    static QByteArray CopyBytes(const QByteArray& a_source, int a_startIndex, int a_count);
    static void CopyBytes(QByteArray& a_destination, const QByteArray& a_source, int a_startIndex, int a_count);
};
