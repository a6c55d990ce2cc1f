#pragma once
// A JSON text read once into a flat, read-only form, for readers that take a few members out of
// many documents in a row (the bookings of a season): no object per value, the texts kept as
// UTF-8 in one buffer, every buffer kept from one document to the next. It accepts and refuses
// exactly the texts TJSONValue::ParseJSONValue accepts and refuses, and answers what its
// document model answers (first member of a name, the same texts, the same class names in
// messages); a part can be copied into the document model when a reader needs one.
//
//   TJSONViewDocument doc;
//   if (doc.Parse(bytes) && doc.Root().IsObject()) { QString id = doc.Root().GetValue(u"id").Value(); }
//
// A view is valid as long as its document is neither parsed again nor destroyed. One document
// serves one thread at a time.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/QBX_JSONValue_Unit.h"

class TJSONViewDocument;

// The text of a JSON string's UTF-8 bytes as every reader here gives it: a leading U+FEFF is
// kept, as the document model keeps it (QString::fromUtf8 alone drops it), so that an id reads
// as it is written whichever reader reads it.
QString JSONView_TestoUtf8(std::string_view a_utf8);

class TJSONView {
public:
    // A missing value: no kind, no members, no text.
    TJSONView() = default;

    bool Exists() const { return FDoc != nullptr; }
    explicit operator bool() const { return Exists(); }
    // Meaningful only for an existing value.
    TJSONValue::Kind GetKind() const;
    bool IsObject() const { return Exists() && GetKind() == TJSONValue::Kind::Object; }
    bool IsArray() const { return Exists() && GetKind() == TJSONValue::Kind::Array; }
    bool IsString() const { return Exists() && GetKind() == TJSONValue::Kind::String; }
    bool IsNumber() const { return Exists() && GetKind() == TJSONValue::Kind::Number; }
    bool IsTrue() const { return Exists() && GetKind() == TJSONValue::Kind::True; }
    bool IsNull() const { return Exists() && GetKind() == TJSONValue::Kind::Null; }
    // The class name the document model gives the same value ("TJSONObject", ...).
    QString ClassName() const;
    // As TJSONValue::Value: a string's text, a number's text, "true", "false", "null"; empty for
    // objects, arrays and a missing value.
    QString Value() const;
    // A string's text or a number's text as UTF-8; empty for every other kind.
    std::string_view Utf8() const;

    // The first member of that exact name (an object's), or a missing value.
    TJSONView GetValue(QStringView a_name) const;
    // Members of an object, elements of an array; 0 for other kinds.
    int Count() const;

    // The elements of an array (the members' values of an object), in order.
    class const_iterator {
    public:
        using value_type = TJSONView;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        TJSONView operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator& a_other) const { return FIndex == a_other.FIndex; }

    private:
        friend class TJSONView;
        const_iterator(const TJSONViewDocument* a_doc, uint32_t a_index) : FDoc(a_doc), FIndex(a_index) {}
        const TJSONViewDocument* FDoc = nullptr;
        uint32_t FIndex = UINT32_MAX;
    };
    const_iterator begin() const;
    const_iterator end() const { return const_iterator(FDoc, UINT32_MAX); }

    // The value copied into the document model (null for a missing value).
    std::unique_ptr<TJSONValue> ToJSONValue() const;

private:
    friend class TJSONViewDocument;
    TJSONView(const TJSONViewDocument* a_doc, uint32_t a_index) : FDoc(a_doc), FIndex(a_index) {}

    const TJSONViewDocument* FDoc = nullptr;
    uint32_t FIndex = 0;
};

class TJSONViewDocument {
public:
    TJSONViewDocument();
    ~TJSONViewDocument();
    TJSONViewDocument(const TJSONViewDocument&) = delete;
    TJSONViewDocument& operator=(const TJSONViewDocument&) = delete;

    // The UTF-8 text (a leading byte-order mark skipped) under the rules of
    // TJSONValue::ParseJSONValue. False, and an empty document, for a text it refuses. The
    // buffers of the previous text are reused.
    [[nodiscard]] bool Parse(QByteArrayView a_utf8);
    // The whole value; missing after a refused parse.
    TJSONView Root() const;
    void Clear();

private:
    friend class TJSONView;
    friend class TJSONViewDocument_Builder;
    static constexpr uint32_t kNone = UINT32_MAX;
    struct TNode {
        uint32_t Text = 0;  // string or number text, in FText
        uint32_t TextLen = 0;
        uint32_t Key = 0;  // member name, in FText
        uint32_t KeyLen = 0;
        uint32_t KeyHash = 0;
        uint32_t Parent = kNone;  // the container holding it
        uint32_t Next = kNone;  // the next member or element of the same container
        uint32_t Children = 0;  // members or elements of a container
        mutable uint32_t Cursor = kNone;  // objects: the member after the one found last
        uint64_t KeyMask = 0;  // objects: one bit per member name's length and end bytes (KeyBit)
        TJSONValue::Kind Kind = TJSONValue::Kind::Null;
        bool KeyRepeated = false;  // an earlier member of the same object has a name of the same hash
    };
    // The first member of each name hash of each object.
    struct TSlot {
        uint32_t Object = kNone;
        uint32_t Hash = 0;
        uint32_t Member = kNone;
    };
    std::string_view TextOf(uint32_t a_offset, uint32_t a_len) const {
        return std::string_view(FText.data() + a_offset, a_len);
    }
    // A name whose bit is not in an object's mask is none of its members' names.
    static uint64_t KeyBit(size_t a_len, unsigned a_first, unsigned a_last) {
        return uint64_t(1) << ((a_len * 7 + a_first * 3 + a_last) & 63);
    }
    static uint32_t SlotOf(uint32_t a_object, uint32_t a_hash) { return (a_object * 0x9E3779B1u) ^ a_hash; }
    void Internal_Indicizza();
    uint32_t Internal_Trova(uint32_t a_object, uint32_t a_hash) const;

    std::vector<TNode> FNodes;
    // The text parsed in place: strings and numbers are read where they stand, decoded.
    std::vector<char> FText;
    std::vector<TSlot> FSlots;
    // Scratch kept between documents: the open containers (container, last child).
    std::vector<std::pair<uint32_t, uint32_t>> FStack;
};
