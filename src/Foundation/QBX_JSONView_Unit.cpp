#include "Foundation/QBX_JSONView_Unit.h"

#include <cstring>

#include "Foundation/QBX_RapidJSON_Unit.h"

using namespace Qt::StringLiterals;

namespace QBX_JSONView_detail {

constexpr uint32_t kFnvBasis = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t HashBytes(const char* a_s, size_t a_n) {
    uint32_t h = kFnvBasis;
    for (size_t i = 0; i < a_n; ++i) h = (h ^ static_cast<unsigned char>(a_s[i])) * kFnvPrime;
    return h;
}

// The hash of a name given as UTF-16: the same as that of its UTF-8 bytes. False for a name that
// is not plain ASCII (the caller then compares its UTF-8 form).
bool HashAscii(QStringView a_name, uint32_t& a_hash) {
    uint32_t h = kFnvBasis;
    for (QChar c : a_name) {
        if (c.unicode() >= 0x80) return false;
        h = (h ^ c.unicode()) * kFnvPrime;
    }
    a_hash = h;
    return true;
}

bool EqualsAscii(std::string_view a_key, QStringView a_name) {
    if (a_key.size() != size_t(a_name.size())) return false;
    for (size_t i = 0; i < a_key.size(); ++i)
        if (static_cast<unsigned char>(a_key[i]) != a_name[qsizetype(i)].unicode()) return false;
    return true;
}

// As the document model's decoding: a leading U+FEFF of a text or a name is kept (fromUtf8 alone
// drops it).
QString Utf8Text(const char* a_s, qsizetype a_n) {
    if (a_n < 3 || std::memcmp(a_s, "\xEF\xBB\xBF", 3) != 0) return QString::fromUtf8(a_s, a_n);
    QString out;
    for (; a_n >= 3 && std::memcmp(a_s, "\xEF\xBB\xBF", 3) == 0; a_s += 3, a_n -= 3) out += QChar(0xFEFF);
    return out + QString::fromUtf8(a_s, a_n);
}

// A raw byte 0x18..0x1F is valid nowhere in a JSON text: not as whitespace, not inside a string.
// RapidJSON 1.1's 16-byte string scan tests only up to 0x19 and would let 0x1A..0x1F through
// inside a string, where the document model (which scans byte by byte) refuses them.
bool HasControl18To1F(const char* a_s, size_t a_n) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    size_t i = 0;
    for (; i + 8 <= a_n; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, a_s + i, 8);
        // A byte is 0x18..0x1F when its top five bits are 00011: that byte of v is then zero.
        const uint64_t v = (w ^ (kOnes * 0x18)) & (kOnes * 0xF8);
        if ((v - kOnes) & ~v & (kOnes * 0x80)) return true;
    }
    for (; i < a_n; ++i)
        if ((static_cast<unsigned char>(a_s[i]) & 0xF8) == 0x18) return true;
    return false;
}

bool SoloAscii(const char* a_s, size_t a_n) {
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= a_n; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, a_s + i, 8);
        if (w & kHigh) return false;
    }
    for (; i < a_n; ++i)
        if (static_cast<unsigned char>(a_s[i]) >= 0x80) return false;
    return true;
}

}  // namespace QBX_JSONView_detail

// Fills the document from RapidJSON's events, with the checks of the document model's builder.
class TJSONViewDocument_Builder {
public:
    typedef char Ch;
    typedef calvexa_qbx_rapidjson::SizeType SizeType;

    explicit TJSONViewDocument_Builder(TJSONViewDocument& a_doc) : FDoc(a_doc), FStack(a_doc.FStack) { FStack.clear(); }

    bool Null() { return Put(TJSONValue::Kind::Null) != TJSONViewDocument::kNone; }
    bool Bool(bool b) { return Put(b ? TJSONValue::Kind::True : TJSONValue::Kind::False) != TJSONViewDocument::kNone; }
    // Numbers all arrive as RawNumber (numbers-as-strings mode).
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const Ch* s, SizeType n, bool) { return PutText(TJSONValue::Kind::Number, s, n); }
    bool String(const Ch* s, SizeType n, bool) {
        if (HasEscapedLoneSurrogate(s, n)) return false;
        return PutText(TJSONValue::Kind::String, s, n);
    }
    bool Key(const Ch* s, SizeType n, bool) {
        if (HasEscapedLoneSurrogate(s, n)) return false;
        FKey = OffsetOf(s);
        FKeyLen = n;
        FKeyHash = QBX_JSONView_detail::HashBytes(s, n);
        FKeyBit = n ? TJSONViewDocument::KeyBit(n, static_cast<unsigned char>(s[0]), static_cast<unsigned char>(s[n - 1]))
                    : TJSONViewDocument::KeyBit(0, 0, 0);
        return true;
    }
    bool StartObject() { return Open(TJSONValue::Kind::Object); }
    bool EndObject(SizeType) {
        TJSONViewDocument::TNode& o = FDoc.FNodes[FStack.back().first];
        o.Cursor = o.Children ? FStack.back().first + 1 : TJSONViewDocument::kNone;
        FStack.pop_back();
        return true;
    }
    bool StartArray() { return Open(TJSONValue::Kind::Array); }
    bool EndArray(SizeType) {
        FStack.pop_back();
        return true;
    }

private:

    // As the document model's builder: a surrogate in the output can only come from a \u
    // escape of half a pair.
    static bool HasEscapedLoneSurrogate(const Ch* s, SizeType n) {
        for (SizeType i = 0; i + 1 < n; ++i)
            if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
        return false;
    }

    // Parsed in place: every text handed over lies in the document's own buffer.
    uint32_t OffsetOf(const Ch* s) const { return uint32_t(s - FDoc.FText.data()); }

    uint32_t Put(TJSONValue::Kind a_kind) {
        const uint32_t index = uint32_t(FDoc.FNodes.size());
        if (FStack.empty()) {
            if (FRootMade) return TJSONViewDocument::kNone;
            FRootMade = true;
        }
        TJSONViewDocument::TNode& node = FDoc.FNodes.emplace_back();
        node.Kind = a_kind;
        if (!FStack.empty()) {
            auto& [container, last] = FStack.back();
            node.Parent = container;
            TJSONViewDocument::TNode& parent = FDoc.FNodes[container];
            if (parent.Kind == TJSONValue::Kind::Object) {
                node.Key = FKey;
                node.KeyLen = FKeyLen;
                node.KeyHash = FKeyHash;
                parent.KeyMask |= FKeyBit;
            }
            if (last != TJSONViewDocument::kNone) FDoc.FNodes[last].Next = index;
            last = index;
            ++parent.Children;
        }
        return index;
    }
    bool PutText(TJSONValue::Kind a_kind, const Ch* s, SizeType n) {
        const uint32_t at = OffsetOf(s);
        const uint32_t index = Put(a_kind);
        if (index == TJSONViewDocument::kNone) return false;
        FDoc.FNodes[index].Text = at;
        FDoc.FNodes[index].TextLen = n;
        return true;
    }
    bool Open(TJSONValue::Kind a_kind) {
        const uint32_t index = Put(a_kind);
        if (index == TJSONViewDocument::kNone) return false;
        if (FStack.size() >= size_t(TJSONValue::kMaxNestingDepth)) return false;
        FStack.emplace_back(index, TJSONViewDocument::kNone);
        return true;
    }

    TJSONViewDocument& FDoc;
    std::vector<std::pair<uint32_t, uint32_t>>& FStack;
    bool FRootMade = false;
    uint32_t FKey = 0;
    uint32_t FKeyLen = 0;
    uint32_t FKeyHash = 0;
    uint64_t FKeyBit = 0;
};

// -------------------------------------------------------------------------------------------------
// TJSONViewDocument

TJSONViewDocument::TJSONViewDocument() = default;
TJSONViewDocument::~TJSONViewDocument() = default;

void TJSONViewDocument::Clear() {
    FNodes.clear();
    FText.clear();
}

bool TJSONViewDocument::Parse(QByteArrayView a_utf8) {
    Clear();
    if (a_utf8.startsWith("\xEF\xBB\xBF")) a_utf8 = a_utf8.sliced(3);
    // A zero byte is never valid JSON, and RapidJSON would take it for the end of the text.
    if (a_utf8.contains('\0')) return false;
    if (QBX_JSONView_detail::HasControl18To1F(a_utf8.data(), size_t(a_utf8.size()))) return false;
    bool ok = false;
    try {
        // The text with its end mark and room after it for the 16-byte reads of the string scan.
        const size_t n = size_t(a_utf8.size());
        FText.resize(n + 32);
        if (n) std::memcpy(FText.data(), a_utf8.data(), n);
        std::memset(FText.data() + n, 0, 32);
        rj::InsituStringStream stream(FText.data());
        TJSONViewDocument_Builder handler(*this);
        rj::GenericReader<rj::UTF8<char>, rj::UTF8<char>> reader;
        constexpr unsigned kFlags = rj::kParseInsituFlag | rj::kParseIterativeFlag | rj::kParseNumbersAsStringsFlag;
        // Text of ASCII bytes alone is valid UTF-8 whatever it says: the check of every byte
        // of every string is needed only when some byte is not.
        if (QBX_JSONView_detail::SoloAscii(a_utf8.data(), n))
            ok = !reader.Parse<kFlags>(stream, handler).IsError() && !FNodes.empty();
        else
            ok = !reader.Parse<kFlags | rj::kParseValidateEncodingFlag>(stream, handler).IsError() && !FNodes.empty();
        if (ok) Internal_Indicizza();
    } catch (...) {
        ok = false;
    }
    if (!ok) Clear();
    return ok;
}

void TJSONViewDocument::Internal_Indicizza() {
    size_t size = 16;
    while (size < FNodes.size() * 2) size *= 2;
    FSlots.assign(size, TSlot());
    const uint32_t mask = uint32_t(size - 1);
    for (uint32_t i = 1; i < uint32_t(FNodes.size()); ++i) {
        TNode& m = FNodes[i];
        if (FNodes[m.Parent].Kind != TJSONValue::Kind::Object) continue;
        uint32_t slot = SlotOf(m.Parent, m.KeyHash) & mask;
        for (;; slot = (slot + 1) & mask) {
            TSlot& e = FSlots[slot];
            if (e.Object == kNone) {
                e = {m.Parent, m.KeyHash, i};
                break;
            }
            if (e.Object == m.Parent && e.Hash == m.KeyHash) {
                m.KeyRepeated = true;
                break;
            }
        }
    }
}

uint32_t TJSONViewDocument::Internal_Trova(uint32_t a_object, uint32_t a_hash) const {
    if (FSlots.empty()) return kNone;
    const uint32_t mask = uint32_t(FSlots.size() - 1);
    for (uint32_t slot = SlotOf(a_object, a_hash) & mask;; slot = (slot + 1) & mask) {
        const TSlot& e = FSlots[slot];
        if (e.Object == kNone) return kNone;
        if (e.Object == a_object && e.Hash == a_hash) return e.Member;
    }
}

TJSONView TJSONViewDocument::Root() const { return FNodes.empty() ? TJSONView() : TJSONView(this, 0); }

// -------------------------------------------------------------------------------------------------
// TJSONView

TJSONValue::Kind TJSONView::GetKind() const { return FDoc->FNodes[FIndex].Kind; }

QString TJSONView::ClassName() const {
    if (!FDoc) return QString();
    switch (GetKind()) {
        case TJSONValue::Kind::Object:
            return u"TJSONObject"_s;
        case TJSONValue::Kind::Array:
            return u"TJSONArray"_s;
        case TJSONValue::Kind::String:
            return u"TJSONString"_s;
        case TJSONValue::Kind::Number:
            return u"TJSONNumber"_s;
        case TJSONValue::Kind::True:
            return u"TJSONTrue"_s;
        case TJSONValue::Kind::False:
            return u"TJSONFalse"_s;
        case TJSONValue::Kind::Null:
            return u"TJSONNull"_s;
    }
    return QString();
}

std::string_view TJSONView::Utf8() const {
    if (!FDoc) return {};
    const TJSONViewDocument::TNode& n = FDoc->FNodes[FIndex];
    if (n.Kind != TJSONValue::Kind::String && n.Kind != TJSONValue::Kind::Number) return {};
    return FDoc->TextOf(n.Text, n.TextLen);
}

QString TJSONView::Value() const {
    if (!FDoc) return QString();
    switch (GetKind()) {
        case TJSONValue::Kind::String: {
            const std::string_view t = Utf8();
            return QBX_JSONView_detail::Utf8Text(t.data(), qsizetype(t.size()));
        }
        case TJSONValue::Kind::Number: {
            const std::string_view t = Utf8();
            return QString::fromLatin1(t.data(), qsizetype(t.size()));
        }
        case TJSONValue::Kind::True:
            return u"true"_s;
        case TJSONValue::Kind::False:
            return u"false"_s;
        case TJSONValue::Kind::Null:
            return u"null"_s;
        default:
            return QString();
    }
}

TJSONView TJSONView::GetValue(QStringView a_name) const {
    if (!IsObject()) return {};
    using namespace QBX_JSONView_detail;
    const auto& nodes = FDoc->FNodes;
    const TJSONViewDocument::TNode& o = nodes[FIndex];
    if (o.Children == 0) return {};
    bool ascii = true;
    for (QChar c : a_name)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    QByteArray utf8;
    if (!ascii) utf8 = a_name.toUtf8();
    // Most names a reader asks are absent from the object: the mask tells most of them at once.
    const uint64_t bit =
        ascii ? (a_name.isEmpty() ? TJSONViewDocument::KeyBit(0, 0, 0)
                                  : TJSONViewDocument::KeyBit(size_t(a_name.size()), a_name.front().unicode(),
                                                              a_name.back().unicode()))
              : TJSONViewDocument::KeyBit(size_t(utf8.size()), static_cast<unsigned char>(utf8.front()),
                                          static_cast<unsigned char>(utf8.back()));
    if (!(o.KeyMask & bit)) return {};
    const auto matches = [&](const TJSONViewDocument::TNode& m) {
        const std::string_view key = FDoc->TextOf(m.Key, m.KeyLen);
        return ascii ? EqualsAscii(key, a_name) : key == std::string_view(utf8.constData(), size_t(utf8.size()));
    };
    // Readers ask for members mostly in the order they were written: the member after the last
    // one found is tried first, when no earlier member can share its name.
    if (o.Cursor != TJSONViewDocument::kNone) {
        const TJSONViewDocument::TNode& m = nodes[o.Cursor];
        if (!m.KeyRepeated && matches(m)) {
            const uint32_t found = o.Cursor;
            o.Cursor = m.Next;
            return TJSONView(FDoc, found);
        }
    }
    // A small object is walked from its first member: a few lengths compared cost less than
    // the name's hash (and most names asked are absent from the small objects of a booking).
    if (ascii && o.Children <= 8) {
        for (uint32_t i = FIndex + 1; i != TJSONViewDocument::kNone; i = nodes[i].Next)
            if (matches(nodes[i])) {
                o.Cursor = nodes[i].Next;
                return TJSONView(FDoc, i);
            }
        return {};
    }
    uint32_t hash = 0;
    if (ascii)
        (void)HashAscii(a_name, hash);
    else
        hash = HashBytes(utf8.constData(), size_t(utf8.size()));
    // The first member of the name's hash; another name of the same hash comes first only by
    // chance, and then the first of the name follows it.
    for (uint32_t i = FDoc->Internal_Trova(FIndex, hash); i != TJSONViewDocument::kNone; i = nodes[i].Next)
        if (nodes[i].KeyHash == hash && matches(nodes[i])) {
            o.Cursor = nodes[i].Next;
            return TJSONView(FDoc, i);
        }
    return {};
}

int TJSONView::Count() const {
    if (!FDoc) return 0;
    const TJSONViewDocument::TNode& n = FDoc->FNodes[FIndex];
    return (n.Kind == TJSONValue::Kind::Object || n.Kind == TJSONValue::Kind::Array) ? int(n.Children) : 0;
}

TJSONView::const_iterator TJSONView::begin() const {
    if (Count() == 0) return end();
    return const_iterator(FDoc, FIndex + 1);
}

TJSONView TJSONView::const_iterator::operator*() const { return TJSONView(FDoc, FIndex); }

TJSONView::const_iterator& TJSONView::const_iterator::operator++() {
    FIndex = FDoc->FNodes[FIndex].Next;
    return *this;
}

std::unique_ptr<TJSONValue> TJSONView::ToJSONValue() const {
    if (!FDoc) return nullptr;
    switch (GetKind()) {
        case TJSONValue::Kind::Object: {
            auto o = std::make_unique<TJSONObject>();
            for (uint32_t i = Count() ? FIndex + 1 : TJSONViewDocument::kNone; i != TJSONViewDocument::kNone;
                 i = FDoc->FNodes[i].Next) {
                const TJSONViewDocument::TNode& m = FDoc->FNodes[i];
                const std::string_view key = FDoc->TextOf(m.Key, m.KeyLen);
                o->AddPair(QBX_JSONView_detail::Utf8Text(key.data(), qsizetype(key.size())), TJSONView(FDoc, i).ToJSONValue());
            }
            return o;
        }
        case TJSONValue::Kind::Array: {
            auto a = std::make_unique<TJSONArray>();
            for (TJSONView e : *this) a->Add(e.ToJSONValue());
            return a;
        }
        case TJSONValue::Kind::String:
            return std::make_unique<TJSONString>(Value());
        case TJSONValue::Kind::Number:
            return TJSONNumber::FromText(Value());
        case TJSONValue::Kind::True:
        case TJSONValue::Kind::False:
            return TJSONObject::MakeBoolean(GetKind() == TJSONValue::Kind::True);
        case TJSONValue::Kind::Null:
            return std::make_unique<TJSONNull>();
    }
    return nullptr;
}

QString JSONView_TestoUtf8(std::string_view a_utf8) {
    return QBX_JSONView_detail::Utf8Text(a_utf8.data(), qsizetype(a_utf8.size()));
}
