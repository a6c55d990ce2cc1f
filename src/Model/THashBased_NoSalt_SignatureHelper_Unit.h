#pragma once
// Keyed hashes attached to JSON objects: a "signature" member holding the version, the Unix
// time of signing and HMAC-SHA256 (64 lower-case hex digits) of time stamp | salt | data.
// The data text is rebuilt by the checker from the same fields; nothing is enciphered.

#include <QString>
#include <cstdint>
#include <memory>

class TJSONObject;
class TJSONArray;
using TDateTime = double;

class IHashBased_NoSalt_SignatureHelper {
public:
    virtual ~IHashBased_NoSalt_SignatureHelper() = default;
    virtual int GetVersion() const = 0;
    // Raise "Argument is null: Salt." / "Argument is null: Key." for an empty argument.
    virtual void SetSalt(const QString& ASalt) = 0;
    virtual void SetKey(const QString& AKey) = 0;
    virtual void Sign(const QString& AData, int64_t& ATimestamp, QString& AHash) = 0;
    // Exact, case-sensitive comparison in constant time; the age is not checked.
    [[nodiscard]] virtual bool CheckSignature(const QString& AData, int64_t ATimestamp, const QString& AHash) = 0;
};

// Version 1; created with the default salt and key of the key settings.
class THashBased_NoSalt_SignatureHelper_V1 final : public IHashBased_NoSalt_SignatureHelper {
public:
    THashBased_NoSalt_SignatureHelper_V1();
    int GetVersion() const override { return 1; }
    void SetSalt(const QString& ASalt) override;
    void SetKey(const QString& AKey) override;
    void Sign(const QString& AData, int64_t& ATimestamp, QString& AHash) override;
    [[nodiscard]] bool CheckSignature(const QString& AData, int64_t ATimestamp, const QString& AHash) override;

    // The hash of one signed text, for the tests of other ends.
    QString HashOf(const QString& AData, int64_t ATimestamp) const;

private:
    QString FSalt;
    QString FKey;
};

class IHashBased_NoSalt_SignatureHelper_Factory {
public:
    virtual ~IHashBased_NoSalt_SignatureHelper_Factory() = default;
    virtual std::shared_ptr<IHashBased_NoSalt_SignatureHelper> CreateSignatureHelper(int AVersion) = 0;
};

class THashBased_NoSalt_SignatureHelper_Factory final : public IHashBased_NoSalt_SignatureHelper_Factory {
public:
    // Version 1 for any version of 1 or less; null for any other.
    std::shared_ptr<IHashBased_NoSalt_SignatureHelper> CreateSignatureHelper(int AVersion) override;
};

class ISignatureDataBuilder {
public:
    virtual ~ISignatureDataBuilder() = default;
    virtual void Clear() = 0;
    virtual void Add(const QString& AValue) = 0;
    virtual void Add(bool AValue) = 0;
    virtual void Add(int64_t AValue) = 0;
    virtual void Add(TDateTime AValue) = 0;
    virtual QString GetSignatureData() const = 0;
    // An int is an integer, never a Boolean or a date-time; a character pointer is no text.
    void Add(int AValue) { Add(int64_t(AValue)); }
    void Add(const char*) = delete;
    void Add(const char16_t*) = delete;
};

// Values one after another, no separators: a string as it is, "true"/"false", decimal
// digits, and a date-time as its millisecond count from 0001-01-01 ("0" for 0 or less).
class TSignatureDataBuilder final : public ISignatureDataBuilder {
public:
    using ISignatureDataBuilder::Add;
    void Clear() override { FSB.clear(); }
    void Add(const QString& AValue) override { FSB.append(AValue); }
    void Add(bool AValue) override;
    void Add(int64_t AValue) override;
    void Add(TDateTime AValue) override;
    QString GetSignatureData() const override { return FSB; }
    QString ToString() const { return FSB; }

    static QString DateTimeText(TDateTime AValue);

private:
    QString FSB;
};

class IJSONSignatureHelper {
public:
    virtual ~IJSONSignatureHelper() = default;
    virtual void AddSignaturePair(TJSONObject* AJO, const QString& AData, const QString& ASalt,
                                  const QString& AKey) = 0;
    [[nodiscard]] virtual bool CheckSignaturePair(const TJSONObject* AJO, const QString& AData,
                                                  const QString& AKey) = 0;
};

// The salted form: "signature":{"version","timestamp","salt","hash"}.
class TJSONSignatureHelper final : public IJSONSignatureHelper {
public:
    void AddSignaturePair(TJSONObject* AJO, const QString& AData, const QString& ASalt, const QString& AKey) override;
    [[nodiscard]] bool CheckSignaturePair(const TJSONObject* AJO, const QString& AData, const QString& AKey) override;
};

class IJSONSharedHashBasedNoSaltSignatureHelper {
public:
    virtual ~IJSONSharedHashBasedNoSaltSignatureHelper() = default;
    virtual void AppendSignatureData(const QString& AValue) = 0;
    virtual void AppendSignatureData(bool AValue) = 0;
    virtual void AppendSignatureData(int64_t AValue) = 0;
    virtual void AppendSignatureData(TDateTime AValue) = 0;
    void AppendSignatureData(int AValue) { AppendSignatureData(int64_t(AValue)); }
    void AppendSignatureData(const char*) = delete;
    void AppendSignatureData(const char16_t*) = delete;
    // Signs the accumulated data (and empties it) in the short-name form.
    virtual void AddSignaturePair(TJSONObject* AJO) = 0;
    virtual void AddSignaturePair(TJSONObject* AJO, const QString& AData, bool AUseLongNames) = 0;
    // Checks against the accumulated data, which stays.
    [[nodiscard]] virtual bool CheckSignaturePair(const TJSONObject* AJO) = 0;
    [[nodiscard]] virtual bool CheckSignaturePair(const TJSONObject* AJO, const QString& AData) = 0;
};

// Long names "version","timestamp","hash" or short names "v","ts","hash".
class TJSONSharedHashBasedNoSaltSignatureHelper final : public IJSONSharedHashBasedNoSaltSignatureHelper {
public:
    TJSONSharedHashBasedNoSaltSignatureHelper();
    TJSONSharedHashBasedNoSaltSignatureHelper(const QString& ACustomSalt, const QString& ACustomKey);
    using IJSONSharedHashBasedNoSaltSignatureHelper::AppendSignatureData;

    void AppendSignatureData(const QString& AValue) override { FSignatureDataBuilder->Add(AValue); }
    void AppendSignatureData(bool AValue) override { FSignatureDataBuilder->Add(AValue); }
    void AppendSignatureData(int64_t AValue) override { FSignatureDataBuilder->Add(AValue); }
    void AppendSignatureData(TDateTime AValue) override { FSignatureDataBuilder->Add(AValue); }
    void AddSignaturePair(TJSONObject* AJO) override;
    void AddSignaturePair(TJSONObject* AJO, const QString& AData, bool AUseLongNames) override;
    [[nodiscard]] bool CheckSignaturePair(const TJSONObject* AJO) override;
    [[nodiscard]] bool CheckSignaturePair(const TJSONObject* AJO, const QString& AData) override;

private:
    std::shared_ptr<IHashBased_NoSalt_SignatureHelper> Engine(int AVersion) const;

    std::unique_ptr<ISignatureDataBuilder> FSignatureDataBuilder;
    QString FCustomSalt;
    QString FCustomKey;
};

class IJSONSharedHashBasedNoSaltSignatureHelperFactory {
public:
    virtual ~IJSONSharedHashBasedNoSaltSignatureHelperFactory() = default;
    virtual std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper> CreateJSONSignatureHelper() = 0;
    virtual std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper> CreateJSONSignatureHelper(
        const QString& ASalt, const QString& AKey) = 0;
};

class TJSONSharedHashBasedNoSaltSignatureHelperFactory final : public IJSONSharedHashBasedNoSaltSignatureHelperFactory {
public:
    std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper> CreateJSONSignatureHelper() override;
    std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper> CreateJSONSignatureHelper(const QString& ASalt,
                                                                                         const QString& AKey) override;
};

// Type-strict member readers of the checks.
struct TJSONSharedReaderHelper {
    static const TJSONObject* GetObject(const TJSONObject* AJO, const QString& AName);
    static const TJSONArray* GetArray(const TJSONObject* AJO, const QString& AName);
    // A JSON number of whole value; 0 for anything else.
    static int64_t ReadInt64(const TJSONObject* AJO, const QString& AName);
    // True only for the number 1 (the JSON true reads as false).
    static bool ReadBool(const TJSONObject* AJO, const QString& AName);
    // A string's text or a number's digits; "" for anything else.
    static QString ReadString(const TJSONObject* AJO, const QString& AName);
    // The ReadString text as ISO 8601, in UTC; 0 for "" or a text that is not ISO 8601.
    static TDateTime ReadDateTimeUTCAsISO8601(const TJSONObject* AJO, const QString& AName);
};
