/*
 * Holds the guest contract types, orders them for display and stores them as JSON. The list owns
 * its items and gives out plain pointers. Saving goes from the sorted items through WriteListIn
 * and ToString to WriteToFile, and reading takes the opposite way through FromString and
 * ReadListIn. The file-based repository keeps no list in memory: each change reads the whole file,
 * alters the list and writes it back. Its failures come back as null or false, not as exceptions.
 */
#include "Modelli/Catalogo/GuestContract_Unit.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QuickSort_Unit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace GuestContract_Unit_detail {
// A whole number member; 0 when missing or of another kind.
int32_t ReadInt(const TJSONObject* a_jo, const QString& a_name) {
    // A damaged number reads like a missing one. For an id, 0 also means "none yet", and the
    // list's Add then assigns one.
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    int32_t n = 0;
    if (v && v->IsNumber() && v->AsNumber()->TryAsInt(n)) return n;
    return 0;
}
QString ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    return v && v->IsString() ? v->AsString()->Text() : QString();
}
}  // namespace GuestContract_Unit_detail


QString TGuestContractKindHelper::ToDisplayText(TGuestContractKind a_value) {
    switch (a_value) {
        case TGuestContractKind::gck_NotSpecified: return u"Non specificato"_s;
        case TGuestContractKind::gck_Giornaliero: return u"Giornaliero"_s;
        case TGuestContractKind::gck_Stagionale: return u"Stagionale"_s;
        case TGuestContractKind::gck_NumeroDiIngressi: return u"Numero di giorni"_s;
        case TGuestContractKind::gck_Custom: return u"Personalizzato"_s;
    }
    // The switch has no default case, so a compiler can warn about an enumerator that is left out;
    // a value matching no case ends here.
    throw Exception(u"Error Message"_s);
}

std::unique_ptr<TGuestContract> TGuestContract::DeepClone() const {
    auto r = std::make_unique<TGuestContract>();
    r->DeepCopy(this);
    return r;
}

void TGuestContract::DeepCopy(const TGuestContract* ASource) {
    // A null source leaves this item as it is, unlike TDict_ResourceId_Count::DeepCopy, which
    // empties its target.
    if (ASource && ASource != this) *this = *ASource;
}

std::unique_ptr<TGuestContract_Resolved> TGuestContract_Resolved::DeepClone() const {
    auto r = std::make_unique<TGuestContract_Resolved>();
    r->DeepCopy(this);
    return r;
}

void TGuestContract_Resolved::DeepCopy(const TGuestContract_Resolved* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

// ---- list

TGuestContractList::TGuestContractList() = default;
TGuestContractList::~TGuestContractList() = default;

void TGuestContractList::Clear() { FItems.clear(); }

void TGuestContractList::Add(std::unique_ptr<TGuestContract> Item) {
    if (!Item) return;
    // Ids start at 1, and anything lower asks for a new one: the highest plus one, so gaps are not
    // reused. With ids 1 and 4 the new item gets 5; in an empty list it gets 1. An id of 1 or more
    // is kept as given.
    if (Item->Id < 1) Item->Id = GetMaxId() + 1;
    FItems.push_back(std::move(Item));
}

// The first match in insertion order. The list keeps ownership, so the pointer is valid until the
// item is deleted or the list is cleared or destroyed; adding items does not move it.
TGuestContract* TGuestContractList::Find(int32_t Id) const {
    for (const auto& i : FItems)
        if (i->Id == Id) return i.get();
    return nullptr;
}

int32_t TGuestContractList::GetMaxId() const {
    // Starting from 0 makes the first id assigned in an empty list 1.
    int32_t m = 0;
    for (const auto& i : FItems) m = std::max(m, i->Id);
    return m;
}

void TGuestContractList::Delete(int32_t Id) {
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if ((*it)->Id == Id) {
            FItems.erase(it);
            // Leaves at once, because the erase has invalidated the loop's iterator. Just the
            // first item with the id is removed.
            return;
        }
}

// The pointers still belong to the list. Any order other than gclob_OrdinalPosition gives
// insertion order.
QList<TGuestContract*> TGuestContractList::ToArray(TGuestContractList_OrderBy OrderBy) const {
    QList<TGuestContract*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) out.append(i.get());
    if (OrderBy == TGuestContractList_OrderBy::gclob_OrdinalPosition) {
        // Names are compared by the rules of the default locale, so the order of items with equal
        // positions can differ between machines.
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        // Stable: items equal in every key (the same id twice) keep their order, so a list read
        // and written again comes out the same.
        std::stable_sort(out.begin(), out.end(), [&collator](const TGuestContract* a, const TGuestContract* b) {
            // Position comes first, then name, then id. Items with position 0 therefore come
            // before those numbered from 1.
            if (a->OrdinalPosition != b->OrdinalPosition) return a->OrdinalPosition < b->OrdinalPosition;
            const int c = collator.compare(a->Name, b->Name);
            if (c != 0) return c < 0;
            return a->Id < b->Id;
        });
    }
    return out;
}

std::unique_ptr<TGuestContractList> TGuestContractFactory::CreateDefault() {
    auto list = std::make_unique<TGuestContractList>();
    auto add = [&](const QString& a_name, TGuestContractKind a_kind) {
        auto c = std::make_unique<TGuestContract>();
        c->Name = a_name;
        c->ContractKind = a_kind;
        c->Visible = true;
        list->Add(std::move(c));
    };
    add(u"Giornaliero"_s, TGuestContractKind::gck_Giornaliero);
    add(u"Stagionale"_s, TGuestContractKind::gck_Stagionale);
    // Named as the custom kind's text, so it is that kind.
    add(u"Personalizzato"_s, TGuestContractKind::gck_Custom);
    return list;
}

// ---- JSON

void TGuestContract_JSON::WriteItemIn(const TGuestContract* Item, TJSONObject* Object) {
    if (!Item || !Object) return;
    Object->AddPair(u"id"_s, Item->Id);
    // The kind is stored as its number, so renumbering the enumerators would change the meaning of
    // saved files.
    Object->AddPair(u"kind"_s, int32_t(Item->ContractKind));
    // Optional members are left out when they hold nothing, and ReadInt and ReadText give 0 or an
    // empty text for them on reading. A negative quantity is left out too and comes back as 0.
    if (Item->ContractQty > 0) Object->AddPair(u"qty"_s, Item->ContractQty);
    if (!Item->Name.isEmpty()) Object->AddPair(u"name"_s, Item->Name);
    if (!Item->Description.isEmpty()) Object->AddPair(u"description"_s, Item->Description);
    Object->AddPair(u"visible"_s, Item->Visible ? 1 : 0);
    if (Item->OrdinalPosition > 0) Object->AddPair(u"ordinalPosition"_s, Item->OrdinalPosition);
}

void TGuestContract_JSON::ReadItemIn(const TJSONObject* Object, TGuestContract* Item) {
    if (!Object || !Item) return;
    Item->Id = GuestContract_Unit_detail::ReadInt(Object, u"id"_s);
    Item->ContractKind = TGuestContractKind(uint8_t(GuestContract_Unit_detail::ReadInt(Object, u"kind"_s)));
    Item->ContractQty = GuestContract_Unit_detail::ReadInt(Object, u"qty"_s);
    Item->Name = GuestContract_Unit_detail::ReadText(Object, u"name"_s);
    Item->Description = GuestContract_Unit_detail::ReadText(Object, u"description"_s);
    const TJSONValue* v = Object->GetValue(u"visible"_s);
    int32_t n = 0;
    // Just the number 1 means visible. A missing member, another kind of value or any other number
    // makes the item hidden, which is why the writer always stores "visible".
    Item->Visible = v && v->IsNumber() && v->AsNumber()->TryAsInt(n) && n == 1;
    Item->OrdinalPosition = GuestContract_Unit_detail::ReadInt(Object, u"ordinalPosition"_s);
}

void TGuestContract_JSON::WriteListIn(const TGuestContractList* List, TJSONObject* Object) {
    if (!List || !Object) return;
    auto items = std::make_unique<TJSONArray>();
    // Items are saved in display order, which becomes the insertion order when the file is read
    // again.
    for (const TGuestContract* c : List->ToArray(TGuestContractList_OrderBy::gclob_OrdinalPosition)) {
        auto jo = std::make_unique<TJSONObject>();
        WriteItemIn(c, jo.get());
        items->Add(std::move(jo));
    }
    auto types = std::make_unique<TJSONObject>();
    types->AddPair(u"items"_s, std::move(items));
    Object->AddPair(u"typesOfContract"_s, std::move(types));
}

void TGuestContract_JSON::ReadListIn(const TJSONObject* Object, TGuestContractList* List) {
    if (!List) return;
    // Cleared before the document is looked at, so a missing "typesOfContract" or "items" leaves
    // an empty list and not the earlier items.
    List->Clear();
    const TJSONObject* types = Object ? Object->GetObject(u"typesOfContract"_s) : nullptr;
    const TJSONArray* items = types ? types->GetArray(u"items"_s) : nullptr;
    if (!items) return;
    for (const TJSONValue* v : *items) {
        const TJSONObject* jo = v ? v->AsObject() : nullptr;
        // An entry that is no object is skipped, and the rest are still read.
        if (!jo) continue;
        auto c = std::make_unique<TGuestContract>();
        ReadItemIn(jo, c.get());
        // Add also completes items read without a usable id: when the highest so far is 7, such an
        // item gets 8.
        List->Add(std::move(c));
    }
}

QString TGuestContract_JSON::ToString(const TGuestContractList* List) {
    TJSONObject jo;
    WriteListIn(List, &jo);
    return jo.ToJSON();
}

std::unique_ptr<TGuestContractList> TGuestContract_JSON::FromString(const QString& Text) {
    // Null means that no document could be read. A valid object without contract types gives an
    // empty list instead, and the repository relies on this difference before it writes.
    if (Text.trimmed().isEmpty()) return nullptr;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(Text);
    if (!jo) return nullptr;
    auto list = std::make_unique<TGuestContractList>();
    ReadListIn(jo.get(), list.get());
    return list;
}

std::unique_ptr<TGuestContractList> TGuestContract_JSON::ReadFromFile(const QString& Path) {
    try {
        // A missing file, one that cannot be opened and one that cannot be parsed all give null;
        // callers that need to tell them apart must check for the file first.
        if (Path.isEmpty() || !QFileInfo::exists(Path)) return nullptr;
        QFile f(Path);
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        return FromString(QString::fromUtf8(f.readAll()));
    } catch (...) {
        return nullptr;
    }
}

bool TGuestContract_JSON::WriteToFile(const QString& Path, const TGuestContractList* List) {
    // ToString accepts a null list and gives an object without contract types, so null is refused
    // here before it can replace the file's content.
    if (Path.isEmpty() || !List) return false;
    try {
        return TQBX_JsonRWBase::String_to_File(ToString(List), Path);
    } catch (...) {
        return false;
    }
}

// ---- stores

bool TGuestContractRepository_Embedded::FileExists() const {
    // An empty path counts as no file: reading then gives the defaults, while WriteToFile refuses
    // the path, so changes return false.
    return !FPath.isEmpty() && QFileInfo(FPath).exists();
}

std::unique_ptr<TGuestContractList> TGuestContractRepository_Embedded::Read_or_Default() const {
    try {
        // The defaults stand in for a missing file only. An existing file that cannot be read
        // gives null, so AddOrUpdate and Delete stop there and do not overwrite it with the
        // defaults.
        if (!FileExists()) return TGuestContractFactory::CreateDefault();
        return TGuestContract_JSON::ReadFromFile(FPath);
    } catch (...) {
        return nullptr;
    }
}

bool TGuestContractRepository_Embedded::AddOrUpdate(const TGuestContract* Item) const {
    if (!Item) return false;
    try {
        std::unique_ptr<TGuestContractList> list = Read_or_Default();
        if (!list) return false;
        // The list takes ownership, so it gets a clone. An id assigned by Add is set on the clone,
        // and the caller's Item keeps its own.
        list->Add(Item->DeepClone());
        return TGuestContract_JSON::WriteToFile(FPath, list.get());
    } catch (...) {
        return false;
    }
}

bool TGuestContractRepository_Embedded::Delete(int32_t Id) const {
    if (Id <= 0) return false;
    try {
        std::unique_ptr<TGuestContractList> list = Read_or_Default();
        if (!list) return false;
        // An id that is not in the list changes nothing, yet the file is written and the result
        // can be true. When no file exists, this saves the defaults without the deleted item.
        list->Delete(Id);
        return TGuestContract_JSON::WriteToFile(FPath, list.get());
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TGuestContractList> TGuestContractRepository::Read_or_Default() {
    return TGuestContractFactory::CreateDefault();
}

bool TGuestContractRepository::AddOrUpdate(const TGuestContract* Item) {
    return TGuestContractRepository_Embedded().AddOrUpdate(Item);
}

bool TGuestContractRepository::Delete(int32_t Id) { return TGuestContractRepository_Embedded().Delete(Id); }
