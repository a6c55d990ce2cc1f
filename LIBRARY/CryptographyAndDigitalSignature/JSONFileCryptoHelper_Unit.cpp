/*
 * Saves JSON text to a file, either plain with a UTF-8 BOM or encrypted behind a fixed preamble,
 * and loads it back by recognising the form from the bytes. Loading looks for the preamble first,
 * then for something that looks like JSON or valid text, and treats the rest as encrypted content
 * without a preamble. The encrypted body is the IV followed by the AES-CBC ciphertext, with the
 * configuration-file key. Failures in saving, loading and decrypting are returned as false with a
 * message, while EncryptJSONText lets exceptions through to its caller.
 */
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "CryptographyAndDigitalSignature/CryptoAndSignatureProvider_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QByteArray kBOM("\xEF\xBB\xBF", 3);
// Encryption and decryption share this mode; changing it makes the encrypted files already written
// unreadable.
constexpr TAESAlgorithmMode kMode = TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding;

bool StartsWithBOM(const QByteArray& a_bytes) { return a_bytes.startsWith(kBOM); }

bool IsBlank(char a_c) { return a_c == '\t' || a_c == '\n' || a_c == '\r' || a_c == ' '; }
}  // namespace

// --- TDetectIfFileContainsJSON ---

bool TDetectIfFileContainsJSON::IsJSON(const QByteArray& a_bytes) {
    // A quick look at the first two significant characters, not a parse. {"a":1} and [{"a":1}] are
    // accepted, while {}, [] and [1,2] are not; IsPlain still accepts those through its UTF-8
    // test.
    qsizetype i = StartsWithBOM(a_bytes) ? kBOM.size() : 0;
    const qsizetype n = a_bytes.size();
    while (i < n && IsBlank(a_bytes.at(i))) ++i;
    if (i >= n || (a_bytes.at(i) != '{' && a_bytes.at(i) != '[')) return false;
    ++i;
    while (i < n && IsBlank(a_bytes.at(i))) ++i;
    return i < n && (a_bytes.at(i) == '{' || a_bytes.at(i) == '"');
}

// Walks the bytes one sequence at a time and stops at the first malformed one. Empty input counts
// as AllASCII, and so do zero bytes.
TDetectIfFileContainsJSON::TUTF8Validation TDetectIfFileContainsJSON::ValidateUTF8Bytes(const QByteArray& a_bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(a_bytes.constData());
    const qsizetype n = a_bytes.size();
    bool ascii = true;
    auto isCont = [](uint8_t b) { return b >= 0x80 && b <= 0xBF; };
    qsizetype i = 0;
    while (i < n) {
        const uint8_t b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        ascii = false;
        // Lead byte, range of the second byte, total length.
        uint8_t lo = 0x80, hi = 0xBF;
        int length = 0;
        // C0 and C1 are left out because they could only encode characters that fit in one byte;
        // they fall through to Invalid, like a stray continuation byte or F5 and above. Example:
        // E2 82 AC has length 3, 82 lies within 80 to BF, AC is a continuation byte, and i moves
        // on by 3.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b == 0xE0) {
            length = 3;
            // The narrower range refuses three-byte forms of characters that need only two; the
            // 0x90 bound below does the same for four-byte forms.
            lo = 0xA0;
        } else if (b >= 0xE1 && b <= 0xEF) {
            length = 3;
        } else if (b == 0xF0) {
            length = 4;
            lo = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            length = 4;
        } else if (b == 0xF4) {
            length = 4;
            // Keeps the value at or below U+10FFFF, the last Unicode code point.
            hi = 0x8F;
        } else {
            return TUTF8Validation::Invalid;
        }
        // Must come before the reads below, which would otherwise run past the end when the data
        // stops inside a sequence.
        if (i + length > n) return TUTF8Validation::Invalid;
        if (p[i + 1] < lo || p[i + 1] > hi) return TUTF8Validation::Invalid;
        for (int k = 2; k < length; ++k)
            if (!isCont(p[i + k])) return TUTF8Validation::Invalid;
        i += length;
    }
    return ascii ? TUTF8Validation::AllASCII : TUTF8Validation::WellFormed;
}

// --- TJSONFileCryptoHelper ---

QByteArray TJSONFileCryptoHelper::GetSecurePreambleBytes() { return QByteArray("SP03\0\0\0\0", 8); }

// The comparison covers all 8 preamble bytes, including the four zeros; data shorter than that is
// never a match.
bool TJSONFileCryptoHelper::IsSecurePreamble(const QByteArray& a_bytes) {
    return a_bytes.startsWith(GetSecurePreambleBytes());
}

bool TJSONFileCryptoHelper::StartsWithJSON(const QByteArray& a_bytes) {
    return TDetectIfFileContainsJSON::IsJSON(a_bytes);
}

// A file holding nothing but the BOM counts as empty too.
bool TJSONFileCryptoHelper::IsFileEmpty(const QByteArray& a_bytes) { return a_bytes.isEmpty() || a_bytes == kBOM; }

bool TJSONFileCryptoHelper::IsPlain(const QByteArray& a_bytes) {
    if (a_bytes.isEmpty()) return true;
    const bool bom = StartsWithBOM(a_bytes);
    // 11 is the 3 bytes of the BOM plus the 8 of the preamble. The preamble must be ruled out
    // before the text tests, because its own bytes are all valid ASCII.
    if (bom && a_bytes.size() >= 11 && IsSecurePreamble(a_bytes.mid(kBOM.size()))) return false;
    if (!bom && IsSecurePreamble(a_bytes)) return false;
    // Bytes that begin like JSON count as plain even if a later byte is not valid UTF-8.
    if (StartsWithJSON(a_bytes)) return true;
    const QByteArray body = bom ? a_bytes.mid(kBOM.size()) : a_bytes;
    return TDetectIfFileContainsJSON::ValidateUTF8Bytes(body) != TDetectIfFileContainsJSON::TUTF8Validation::Invalid;
}

QByteArray TJSONFileCryptoHelper::EncryptJSONText(const QString& a_text) {
    // Empty text gives empty bytes, with no IV, and DecryptJSONText turns empty bytes back into
    // empty text.
    if (a_text.isEmpty()) return {};
    const QByteArray plain = a_text.toUtf8();
    auto facade = TCryptoAndSignatureManager::GetProvider();
    auto aes = facade->GetAESProvider(kMode);
    // A fresh IV for each call makes equal texts encrypt to different bytes. It is not secret and
    // travels in front of the ciphertext.
    const QByteArray iv = facade->GetRandomBytes(aes->GetIVSizeInBytes());
    const QByteArray key =
        facade->GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, aes->GetKeyLengthInBytes());
    // The preamble is not part of the result; SaveJSONTextToFile puts it in front. With a 16-byte
    // IV, 20 bytes of text pad to 32 of ciphertext, giving 48 here and 56 in the file.
    return iv + aes->EncryptBytes(plain, iv, key);
}

// Expects the IV first, so the caller must have removed any BOM and preamble. On failure a_text
// stays empty and a_errorMessage holds the reason.
bool TJSONFileCryptoHelper::DecryptJSONText(const QByteArray& a_bytes, QString& a_text, QString& a_errorMessage) {
    a_text.clear();
    a_errorMessage.clear();
    if (a_bytes.isEmpty()) return true;
    try {
        auto facade = TCryptoAndSignatureManager::GetProvider();
        auto aes = facade->GetAESProvider(kMode);
        QByteArray iv, cipher;
        TBytesHelper::ExtractIVAndChiper(a_bytes, aes->GetIVSizeInBytes(), iv, cipher);
        const QByteArray key =
            facade->GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, aes->GetKeyLengthInBytes());
        const QByteArray plain = aes->DecryptBytes(cipher, iv, key);
        // The form has no MAC: bytes that are not UTF-8 mean a wrong key or a damaged file.
        if (TDetectIfFileContainsJSON::ValidateUTF8Bytes(plain) ==
            TDetectIfFileContainsJSON::TUTF8Validation::Invalid) {
            a_errorMessage = u"[JSONFileCrypto] The decrypted bytes are not a text."_s;
            return false;
        }
        a_text = QString::fromUtf8(plain);
        return true;
    } catch (const std::exception& e) {
        a_errorMessage = u"[JSONFileCrypto] Decryption failed: "_s + QString::fromUtf8(e.what());
        return false;
    }
}

bool TJSONFileCryptoHelper::SaveJSONTextToFile(const QString& a_jsonText, const QString& a_filePathAndName,
                                               bool a_encrypt, QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorMessage = u"Argument is null: FilePathAndName."_s;
        return false;
    }
    try {
        const QString folder = QFileInfo(a_filePathAndName).absolutePath();
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(folder)) {
            a_errorMessage = u"[JSONFileCrypto] Cannot create the folder \"%1\"."_s.arg(folder);
            return false;
        }
        // Stays empty for an empty text, so the file gets zero bytes even when encryption is asked
        // for. The bytes are complete before the file is opened, so a failing encryption leaves an
        // existing file alone.
        QByteArray bytes;
        if (!a_jsonText.isEmpty())
            bytes = a_encrypt ? GetSecurePreambleBytes() + EncryptJSONText(a_jsonText) : kBOM + a_jsonText.toUtf8();
        QSaveFile file(a_filePathAndName);
        // QSaveFile replaces the target only in commit; if opening or writing fails, commit is
        // skipped and the previous file remains.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            a_errorMessage = file.errorString();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

bool TJSONFileCryptoHelper::LoadJSONTextFromFile(const QString& a_filePathAndName, QString& a_text,
                                                 QString& a_errorMessage) {
    a_text.clear();
    a_errorMessage.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorMessage = u"Argument is null: FileName."_s;
        return false;
    }
    QFile file(a_filePathAndName);
    if (!file.exists()) {
        a_errorMessage = u"File does not exist."_s;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        a_errorMessage = file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // An empty file is a success with empty text, unlike a missing one, which is an error.
    if (IsFileEmpty(bytes)) return true;

    const bool bom = StartsWithBOM(bytes);
    const bool preamble = IsSecurePreamble(bytes) || (bom && IsSecurePreamble(bytes.mid(kBOM.size())));
    // Content without a preamble that is neither valid UTF-8 nor JSON-like is taken as encrypted,
    // with the IV at its very start.
    if (preamble || (!IsPlain(bytes) && !StartsWithJSON(bytes))) {
        // The BOM goes first, because the preamble is recognised only at offset 0. With both
        // present, 11 bytes are removed and the IV becomes the first byte.
        if (bom) bytes.remove(0, kBOM.size());
        if (IsSecurePreamble(bytes)) bytes.remove(0, GetSecurePreambleBytes().size());
        return DecryptJSONText(bytes, a_text, a_errorMessage);
    }
    // The encoding is detected from the data, with UTF-8 as the fallback; the decoder also drops
    // the BOM, so it does not end up in the text.
    auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    a_text = decoder(bytes);
    return true;
}
