#pragma once
// The program's JSON document model: objects keep their members in order, duplicate names
// included (GetValue answers the first of a name), numbers keep their exact text, so money and
// large integers survive a read and a write unchanged. Parsing goes through RapidJSON (in the
// .cpp only); writing is our own: compact, pure ASCII, every character below U+0020 and above
// U+007F as a \uXXXX escape.
//
//   auto jo = std::make_unique<TJSONObject>();
//   jo->AddPair(u"id"_s, id).AddPair(u"count"_s, 3).AddPair(u"price"_s, Currency(12));
//   QString text = jo->ToJSON();
//   std::unique_ptr<TJSONValue> jv = TJSONObject::ParseJSONValue(text);  // null when invalid
//   if (const TJSONObject* o = jv ? jv->AsObject() : nullptr) { ... o->GetValue(u"id"_s) ... }

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "Foundation/Currency_Unit.h"

class TJSONObject;
class TJSONArray;
class TJSONString;
class TJSONNumber;

class TJSONValue {
public:
    enum class Kind { Object, Array, String, Number, True, False, Null };

    // Parsing stops with a null result beyond this many nested objects and arrays, so neither
    // the parser nor the recursive destruction of the result can exhaust the stack.
    static constexpr int kMaxNestingDepth = 512;

    virtual ~TJSONValue();
    TJSONValue(const TJSONValue&) = delete;
    TJSONValue& operator=(const TJSONValue&) = delete;

    virtual Kind GetKind() const = 0;
    // "TJSONObject", "TJSONArray", ... (used in messages).
    virtual QString ClassName() const = 0;
    virtual std::unique_ptr<TJSONValue> Clone() const = 0;
    // The value as text: a string's text, a number's text, "true", "false", "null";
    // empty for objects and arrays.
    virtual QString Value() const;

    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsTrue() const { return GetKind() == Kind::True; }
    bool IsFalse() const { return GetKind() == Kind::False; }
    bool IsBoolean() const { return IsTrue() || IsFalse(); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // The value as that kind, or null when it is of another kind.
    TJSONObject* AsObject();
    const TJSONObject* AsObject() const;
    TJSONArray* AsArray();
    const TJSONArray* AsArray() const;
    TJSONString* AsString();
    const TJSONString* AsString() const;
    TJSONNumber* AsNumber();
    const TJSONNumber* AsNumber() const;

    // Compact JSON text, pure ASCII (non-ASCII and control characters as \uXXXX escapes;
    // an unpaired surrogate is written as \uFFFD so that the text always parses back).
    QString ToJSON() const;
    // The same text as bytes (ASCII, hence also UTF-8).
    QByteArray ToJSONBytes() const;

    // Strict JSON (RFC 8259) of a whole text: one value, optional white space around, and an
    // optional leading byte-order mark. Null for anything else (invalid or truncated text,
    // trailing data, invalid UTF-8 or UTF-16, unpaired surrogates, nesting deeper than
    // kMaxNestingDepth). Never raises.
    static std::unique_ptr<TJSONValue> ParseJSONValue(const QString& a_text);
    static std::unique_ptr<TJSONValue> ParseJSONValue(const QByteArray& a_utf8);

protected:
    TJSONValue() = default;
};

class TJSONString final : public TJSONValue {
public:
    explicit TJSONString(QString a_value = QString()) : FValue(std::move(a_value)) {}
    Kind GetKind() const override { return Kind::String; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    QString Value() const override { return FValue; }
    const QString& Text() const { return FValue; }
    void SetValue(const QString& a_value) { FValue = a_value; }

private:
    QString FValue;
};

// A number held as its JSON text ("12", "12.50", "-0", "1e-3"), exactly as parsed or made.
class TJSONNumber final : public TJSONValue {
public:
    template <std::integral I>
    requires(!std::same_as<I, bool>) explicit TJSONNumber(I a_value) : FText(IntegerText(a_value)) {}
    // Shortest text that reads back as the same double; raises EConvertError for NaN and
    // infinities, which JSON cannot hold.
    explicit TJSONNumber(double a_value);
    // Shortest exact text ("12", "12.5", "-0.0001").
    explicit TJSONNumber(Currency a_value);

    // A number from its JSON text; null when the text is not a JSON number.
    static std::unique_ptr<TJSONNumber> FromText(const QString& a_text);
    static bool IsValidNumberText(const QString& a_text);

    Kind GetKind() const override { return Kind::Number; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    QString Value() const override { return FText; }
    const QString& Text() const { return FText; }

    // Exact conversions from the text. The integer forms accept any text whose value is a
    // whole number in range ("12", "12.0", "1.2e1"); "12.5" fails.
    [[nodiscard]] bool TryAsInt64(int64_t& a_value) const;
    [[nodiscard]] bool TryAsInt(int32_t& a_value) const;
    [[nodiscard]] bool TryAsUInt64(uint64_t& a_value) const;
    // The nearest double; fails only when the value is beyond the double range.
    [[nodiscard]] bool TryAsDouble(double& a_value) const;
    // Exact to the ten-thousandth; further decimals round half to even; fails out of range.
    [[nodiscard]] bool TryAsCurrency(Currency& a_value) const;
    // The same, raising EConvertError on failure.
    int64_t AsInt64() const;
    int32_t AsInt() const;
    uint64_t AsUInt64() const;
    double AsDouble() const;
    Currency AsCurrency() const;

private:
    struct TrustedText {};
    TJSONNumber(TrustedText, QString a_text) : FText(std::move(a_text)) {}
    friend struct TJSONNumber_Access;  // the parser: its texts are valid already

    template <std::integral I>
    static QString IntegerText(I a_value) {
        if constexpr (std::is_signed_v<I>)
            return QString::number(static_cast<qlonglong>(a_value));
        else
            return QString::number(static_cast<qulonglong>(a_value));
    }

    QString FText;
};

class TJSONTrue final : public TJSONValue {
public:
    TJSONTrue() = default;
    Kind GetKind() const override { return Kind::True; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    QString Value() const override;
};

class TJSONFalse final : public TJSONValue {
public:
    TJSONFalse() = default;
    Kind GetKind() const override { return Kind::False; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    QString Value() const override;
};

class TJSONNull final : public TJSONValue {
public:
    TJSONNull() = default;
    Kind GetKind() const override { return Kind::Null; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    QString Value() const override;
};

// One member of an object: its name and its owned value (never null: a null value given to
// the pair becomes the JSON null).
class TJSONPair {
public:
    TJSONPair(QString a_name, std::unique_ptr<TJSONValue> a_value);
    TJSONPair(TJSONPair&&) noexcept = default;
    TJSONPair& operator=(TJSONPair&&) noexcept = default;
    ~TJSONPair();

    const QString& Name() const { return FName; }
    TJSONValue* JsonValue() { return FValue.get(); }
    const TJSONValue* JsonValue() const { return FValue.get(); }
    void SetJsonValue(std::unique_ptr<TJSONValue> a_value);

private:
    friend class TJSONObject;
    QString FName;
    std::unique_ptr<TJSONValue> FValue;
};

namespace JSONValue_Detail {
// Iterates owned values as plain pointers.
template <class V, class It>
class PtrIterator {
public:
    using value_type = V*;
    using difference_type = std::ptrdiff_t;
    PtrIterator() = default;
    explicit PtrIterator(It a_it) : FIt(a_it) {}
    V* operator*() const { return FIt->get(); }
    PtrIterator& operator++() {
        ++FIt;
        return *this;
    }
    PtrIterator operator++(int) {
        PtrIterator t = *this;
        ++FIt;
        return t;
    }
    bool operator==(const PtrIterator&) const = default;

private:
    It FIt{};
};
}  // namespace JSONValue_Detail

class TJSONObject final : public TJSONValue {
public:
    TJSONObject();
    ~TJSONObject() override;

    Kind GetKind() const override { return Kind::Object; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    std::unique_ptr<TJSONObject> CloneObject() const;

    int Count() const { return int(FPairs.size()); }
    // 0 <= a_index < Count().
    TJSONPair& Pairs(int a_index) { return FPairs[size_t(a_index)]; }
    const TJSONPair& Pairs(int a_index) const { return FPairs[size_t(a_index)]; }
    auto begin() { return FPairs.begin(); }
    auto end() { return FPairs.end(); }
    auto begin() const { return FPairs.cbegin(); }
    auto end() const { return FPairs.cend(); }

    // The first member of that exact (case-sensitive) name, or null.
    TJSONValue* GetValue(const QString& a_name);
    const TJSONValue* GetValue(const QString& a_name) const;
    TJSONPair* Get(const QString& a_name);
    const TJSONPair* Get(const QString& a_name) const;
    int IndexOf(const QString& a_name) const;  // -1 when missing
    // The first member of that name when it is an object (an array), else null.
    TJSONObject* GetObject(const QString& a_name);
    const TJSONObject* GetObject(const QString& a_name) const;
    TJSONArray* GetArray(const QString& a_name);
    const TJSONArray* GetArray(const QString& a_name) const;

    // Each appends one member at the end, whatever members of that name already exist.
    TJSONObject& AddPair(TJSONPair a_pair);
    TJSONObject& AddPair(const QString& a_name, std::unique_ptr<TJSONValue> a_value);
    TJSONObject& AddPair(const QString& a_name, const QString& a_text);  // a JSON string
    template <std::same_as<bool> B>
    TJSONObject& AddPair(const QString& a_name, B a_flag) {  // true or false (never from a pointer)
        return AddPair(a_name, MakeBoolean(a_flag));
    }
    template <std::integral I>
    requires(!std::same_as<I, bool>) TJSONObject& AddPair(const QString& a_name, I a_value) {
        return AddPair(a_name, std::make_unique<TJSONNumber>(a_value));
    }
    TJSONObject& AddPair(const QString& a_name, double a_value);
    TJSONObject& AddPair(const QString& a_name, Currency a_value);

    // Takes out the first member of that name and gives its value; null when missing.
    std::unique_ptr<TJSONValue> RemovePair(const QString& a_name);
    std::unique_ptr<TJSONValue> RemovePairAt(int a_index);
    void Clear();

    static std::unique_ptr<TJSONValue> MakeBoolean(bool a_flag);

    // ParseJSONValue, keeping only an object: null for invalid text or another kind of value.
    static std::unique_ptr<TJSONObject> ParseJSONObject(const QString& a_text);
    static std::unique_ptr<TJSONObject> ParseJSONObject(const QByteArray& a_utf8);

private:
    std::vector<TJSONPair> FPairs;
};

class TJSONArray final : public TJSONValue {
public:
    TJSONArray();
    ~TJSONArray() override;

    Kind GetKind() const override { return Kind::Array; }
    QString ClassName() const override;
    std::unique_ptr<TJSONValue> Clone() const override;
    std::unique_ptr<TJSONArray> CloneArray() const;

    int Count() const { return int(FItems.size()); }
    // 0 <= a_index < Count().
    TJSONValue* Items(int a_index) { return FItems[size_t(a_index)].get(); }
    const TJSONValue* Items(int a_index) const { return FItems[size_t(a_index)].get(); }

    using iterator = JSONValue_Detail::PtrIterator<TJSONValue, std::vector<std::unique_ptr<TJSONValue>>::iterator>;
    using const_iterator =
        JSONValue_Detail::PtrIterator<const TJSONValue, std::vector<std::unique_ptr<TJSONValue>>::const_iterator>;
    iterator begin() { return iterator(FItems.begin()); }
    iterator end() { return iterator(FItems.end()); }
    const_iterator begin() const { return const_iterator(FItems.cbegin()); }
    const_iterator end() const { return const_iterator(FItems.cend()); }

    // Each appends one element (a null value becomes the JSON null).
    TJSONArray& Add(std::unique_ptr<TJSONValue> a_value);
    TJSONArray& Add(const QString& a_text);
    template <std::same_as<bool> B>
    TJSONArray& Add(B a_flag) {
        return Add(TJSONObject::MakeBoolean(a_flag));
    }
    template <std::integral I>
    requires(!std::same_as<I, bool>) TJSONArray& Add(I a_value) { return Add(std::make_unique<TJSONNumber>(a_value)); }
    TJSONArray& Add(double a_value);
    TJSONArray& Add(Currency a_value);

    std::unique_ptr<TJSONValue> Remove(int a_index);
    void Clear();

private:
    std::vector<std::unique_ptr<TJSONValue>> FItems;
};
