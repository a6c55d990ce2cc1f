#pragma once
// Signed records: a record that travels between the device and the LAN server (or sits in a
// file a user could edit) carries a salt and an HMAC-SHA1 over its fields in a fixed order,
// under the key of its class. The signature proves integrity and origin; it does not encipher.

#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>

#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"

using TDateTime = double;

class TSignatureHashHelper {
public:
    // A helper whose text starts with a fresh salt: 27 random characters, then the Unix time.
    static std::unique_ptr<TSignatureHashHelper> Create_forSigning();
    // A helper whose text starts with the given salt (an empty salt starts an empty text).
    static std::unique_ptr<TSignatureHashHelper> Create_forValidating(const QString& a_salt);
    ~TSignatureHashHelper();

    // The key text of the record class being signed.
    void SetKey(const QString& a_key) { FKey = a_key; }
    // The key of a signed record class, from the key settings.
    void SetKey(TSignedRecordKeyId a_keyId);

    // Values are appended in call order, with no separator.
    void AddString(const QString& a_value);
    void AddInteger(int64_t a_value);
    void AddDateTime(TDateTime a_value);
    void AddBoolean(bool a_value);
    void Add(const QString& a_value) { AddString(a_value); }
    void Add(TDateTime a_value) { AddDateTime(a_value); }
    template <std::integral I>
    requires(!std::same_as<I, bool>) void Add(I a_value) { AddInteger(int64_t(a_value)); }
    template <std::same_as<bool> B>
    void Add(B a_value) {
        AddBoolean(a_value);
    }

    // Salt and the Base64 HMAC-SHA1 (28 characters) of the text. Raises "[Signature].Key is
    // null!" when no key was set.
    void GenerateSignature(QString& a_salt, QString& a_signature) const;
    // Regenerates and compares in constant time; raises as GenerateSignature.
    [[nodiscard]] bool Validate(const QString& a_signature) const;

    // The text added for a date-time: "MM/dd/yyyy", and " HH:nn:ss" unless the time of day is
    // exactly midnight (milliseconds are not shown). The year is the 16-bit civil year, so
    // values far past 9999 (Unix seconds taken as days) give the text the LAN server gives.
    static QString DateTimeText(TDateTime a_value);
    // The text signed so far (salt included); for diagnostics in tests only.
    const QString& SignedText() const { return FSB; }

private:
    TSignatureHashHelper() = default;

    QString FSB;
    QString FData;
    QString FRandomString;
    QString FTimeStamp;
    QString FKey;
};

class TSignatureBaseClass {
public:
    TSignatureBaseClass() = default;
    TSignatureBaseClass(const TSignatureBaseClass&) = default;
    TSignatureBaseClass& operator=(const TSignatureBaseClass&) = default;
    virtual ~TSignatureBaseClass();

    // Sets the class's key on the helper and adds the signed fields in the class's order.
    virtual void SignatureAddFields(TSignatureHashHelper& a_helper) const = 0;

    // Stores a new salt and signature for the fields as they are.
    void Sign();
    // Whether the stored signature matches the fields as they are now (constant-time).
    [[nodiscard]] bool IsSignatureValid() const;
    void SignatureClear();
    // Both signature fields of the source; a missing source clears them.
    void SignatureDeepCopy(const TSignatureBaseClass* a_source);
    [[nodiscard]] bool SignatureExists() const { return !FSignature_Value_Base64.isEmpty(); }

    QString FSignature_Salt;
    QString FSignature_Value_Base64;
};

// The current time as the decimal text of the Unix time in whole seconds (UTC).
QString NowAsUnixTimeText_UTC();
// The local date-time of a Unix-seconds text; 0 for a text that is empty, not an integer or
// not above 0.
TDateTime UnixTimeTextToDateTime(const QString& a_text);
// Base64 of HMAC-SHA1 of the text's UTF-8 bytes under the key's UTF-8 bytes (28 characters).
QString Signature_HMAC_Base64(const QString& a_text, const QString& a_key);
