/*
 * Stateless helpers that compare, convert, join and cut byte arrays. Hex parsing rests on one
 * digit function, and both CopyBytes forms share one set of range checks. Bad arguments raise
 * exceptions instead of giving shortened results.
 */
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"

#include <openssl/crypto.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

QByteArray TBytesHelper::ArrayOfBytes_to_TBytes(std::initializer_list<uint8_t> a_bytes) {
    QByteArray result;
    result.reserve(qsizetype(a_bytes.size()));
    for (uint8_t b : a_bytes) result.append(char(b));
    return result;
}

// Only a difference in length returns early; for equal lengths the running time of CRYPTO_memcmp
// does not depend on the contents.
bool TBytesHelper::Compare(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    if (a.isEmpty()) return true;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

namespace {
// Value 0 to 15 of one digit, or -1 for any other character: "7" gives 7, "b" and "B" give 11.
int HexDigitValue(QChar a_c) {
    const char16_t c = a_c.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}
}  // namespace

QByteArray TBytesHelper::HexStringToBytes(const QString& a_text) {
    if (a_text.isEmpty()) return {};
    if (a_text.size() % 2 != 0) throw EConvertError(ErrorMessageText());
    QByteArray result(a_text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < result.size(); ++i) {
        const int hi = HexDigitValue(a_text.at(2 * i));
        const int lo = HexDigitValue(a_text.at(2 * i + 1));
        if (hi < 0 || lo < 0) throw EConvertError(ErrorMessageText());
        // The first digit is the high half: "3F" gives (3 << 4) | 15 = 63.
        result[i] = char((hi << 4) | lo);
    }
    return result;
}

QString TBytesHelper::BytesToHexString(const QByteArray& a_bytes) {
    return QString::fromLatin1(a_bytes.toHex()).toUpper();
}

QByteArray TBytesHelper::ConcatenateBytes(const QByteArray& a, const QByteArray& b) { return a + b; }

void TBytesHelper::ExtractIVAndChiper(const QByteArray& a_data, int a_ivSizeInBytes, QByteArray& a_iv,
                                      QByteArray& a_cipher) {
    // A size equal to the data is allowed and leaves an empty cipher; 16 of 48 bytes leaves 32.
    if (a_ivSizeInBytes < 0 || a_ivSizeInBytes > a_data.size())
        throw Exception(u"Argument out of range: IVSizeInBytes."_s);
    a_iv = a_data.left(a_ivSizeInBytes);
    a_cipher = a_data.mid(a_ivSizeInBytes);
}

QByteArray TBytesHelper::CopyBytes(const QByteArray& a_source, int a_startIndex, int a_count) {
    if (a_count < 0) throw Exception(u"Argument is out of range: BytesCount."_s);
    if (a_count == 0) throw Exception(u"Argument is null: BytesCount."_s);
    // An empty source has no valid start, so even index 0 raises here.
    if (a_startIndex < 0 || a_startIndex >= a_source.size())
        throw Exception(Format(u"Argument is out of range: StartIndex. Range: 0 .. %d, index: %d."_s,
                               {int(a_source.size()) - 1, a_startIndex}));
    // Widened before adding, since a large count could overflow int. The check is needed because
    // mid would silently return fewer bytes.
    if (qsizetype(a_startIndex) + a_count > a_source.size()) throw Exception(ErrorMessageText());
    return a_source.mid(a_startIndex, a_count);
}

void TBytesHelper::CopyBytes(QByteArray& a_destination, const QByteArray& a_source, int a_startIndex, int a_count) {
    // The copy is complete before the assignment, so a range error leaves a_destination unchanged.
    a_destination = CopyBytes(a_source, a_startIndex, a_count);
}
