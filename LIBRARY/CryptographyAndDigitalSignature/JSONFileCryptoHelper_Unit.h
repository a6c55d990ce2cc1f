#pragma once
// JSON texts stored in files either as plain UTF-8 (with a byte-order mark) or encrypted:
// the 8-byte preamble "SP03" + four zero bytes, a 16-byte IV and the AES-256-CBC cipher text
// (PKCS #7) of the UTF-8 text, under the configuration-file key. Reading recognises the form.
// The encrypted form carries no MAC: a wrong key is found by the padding and by the text not
// being UTF-8, and reported as a failure, never as an empty text.

#include <QByteArray>
#include <QString>

struct TDetectIfFileContainsJSON {
    enum class TUTF8Validation { AllASCII, WellFormed, Invalid };
    // After an optional byte-order mark and white space, "{" or "[" followed (after more white
    // space) by "{" or a double quote. An empty object or array does not count.
    static bool IsJSON(const QByteArray& a_bytes);
    static TUTF8Validation ValidateUTF8Bytes(const QByteArray& a_bytes);
};

struct TJSONFileCryptoHelper {
    // Creates the folder when missing and replaces the file atomically. An empty text writes
    // an empty file in both forms. False with the reason on any failure.
    [[nodiscard]] static bool SaveJSONTextToFile(const QString& a_jsonText, const QString& a_filePathAndName,
                                                 bool a_encrypt, QString& a_errorMessage);
    // The text of a plain or encrypted file. An empty file, one of just the byte-order mark and
    // one of just the preamble hold the empty text. False with the reason for an empty name, a
    // missing or unreadable file and an encrypted file that does not decrypt.
    [[nodiscard]] static bool LoadJSONTextFromFile(const QString& a_filePathAndName, QString& a_text,
                                                   QString& a_errorMessage);
    // IV | cipher text; no bytes for the empty text.
    static QByteArray EncryptJSONText(const QString& a_text);
    // The text of IV | cipher text (no bytes: the empty text). False with the reason when the
    // bytes do not decrypt to UTF-8 text under the key.
    [[nodiscard]] static bool DecryptJSONText(const QByteArray& a_bytes, QString& a_text, QString& a_errorMessage);
    static bool IsSecurePreamble(const QByteArray& a_bytes);
    static QByteArray GetSecurePreambleBytes();
    static bool StartsWithJSON(const QByteArray& a_bytes);
    // No bytes, or exactly the UTF-8 byte-order mark.
    static bool IsFileEmpty(const QByteArray& a_bytes);
    static bool IsPlain(const QByteArray& a_bytes);
};
