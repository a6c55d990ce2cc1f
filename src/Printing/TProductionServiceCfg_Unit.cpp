/*
 * Translates service numbers and kinds into texts and colours, and keeps the configured services
 * in one owned list whose numbers, Ids and non-empty names stay unique as long as items enter
 * through Add. Look-ups and sorting go through the static list helper, which lends raw pointers to
 * items the list still owns. A destination number is resolved by turning it into a kind and
 * collecting the configured services of that kind. Edits to the list do not move its version; the
 * caller ends a change with TouchLastWriteDT, as PrepareDefault does.
 */
#include "Printing/TProductionServiceCfg_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TPOSReceipt_ProductionService_Helper::ToDisplayText(int32_t a_num) {
    switch (a_num) {
        case 0: return u"Non usato"_s;
        case 1: return u"Cucina"_s;
        case 2: return u"Bar"_s;
        case 7: return u"Pizzeria"_s;
        case 11: return u"Cucina 2"_s;
        case 12: return u"Bar 2"_s;
        case 17: return u"Pizzeria 2"_s;
        case 31: return u"Cucina e Bar"_s;
        case 51: return u"Tutte le cucine"_s;
        case 52: return u"Tutti i bar"_s;
        default: break;
    }
    // Custom services show their number less 100: 101 gives "Servizio di produzione 1". A number
    // with neither a fixed name nor a value from 101 up, such as 3 or 50, gives an empty text.
    if (a_num >= 101) return u"Servizio di produzione %1"_s.arg(a_num - 100);
    return QString();
}

// The services of one kind are a base number, the same plus 10 and the same plus 50: 1, 11 and 51
// all give kind 1. The kind is not the base number itself (3 gives 7, 7 gives 4), so it must be
// looked up here. Numbers outside the table, 31 among them, give 0.
TPOSReceipt_ProductionService_Type TPOSReceipt_ProductionService_Helper::Number_to_Kind(int32_t a_num) {
    switch (a_num) {
        case 1: case 11: case 51: return 1;
        case 2: case 12: case 52: return 2;
        case 3: case 13: case 53: return 7;
        case 4: case 14: case 54: return 8;
        case 7: case 17: case 57: return 4;
        default: return 0;
    }
}

TPOSReceipt_ProductionService_Type TPOSReceipt_ProductionService_Helper::ProductionServiceNumber_asDestinationType_to_Type(int32_t a_num) {
    switch (a_num) {
        case 51: return 1;
        case 52: return 2;
        case 53: return 7;
        case 54: return 8;
        default: return 0;
    }
}

// Kinds 7 and 8 are known but have no text: they return an empty string instead of raising.
QString TPOSReceipt_ProductionService_Type_Helper::ToDisplayText(TPOSReceipt_ProductionService_Type a_type) {
    switch (a_type) {
        case 0: return u"Non specificato"_s;
        case 1: return u"Cucine"_s;
        case 2: return u"Bar"_s;
        case 3: return u"Vino"_s;
        case 4: return u"Pizzeria"_s;
        case 7:
        case 8: return QString();
        case 9: return u"Altro"_s;
        case 999: return u"Tutti gli altri"_s;
        default: ESCPOS_RaiseErrorMessage();
    }
}

// Takes the same kinds as ToDisplayText, so a new kind needs a case in both or it raises here.
// Several kinds share a colour, so the colour does not identify the kind.
uint32_t TPOSReceipt_ProductionService_Type_Helper::GetBackColorForBitmap(TPOSReceipt_ProductionService_Type a_type) {
    switch (a_type) {
        case 0: case 7: case 8: case 999: return 0xFF307000;
        case 1: return 0xFF0098F7;
        case 2: return 0xFF9800F7;
        case 3: case 9: return 0xFF80F709;
        case 4: return 0xFF0F7098;
        default: ESCPOS_RaiseErrorMessage();
    }
}

// Replaces any Id already there; an item in a list can then no longer be found by its old one.
void TProductionServiceCfg_Item::CreateId() { FId = TQBX_GUIDHelper::NewGUID_AsString(); }
void TProductionServiceCfg_Item::TouchLastWriteDT() { FLastWriteDT_UTC = POSReceiptLayout_DefaultDateTime(); }

// The text falls back to the number's fixed name: an unnamed item with number 2 shows "Bar". It
// can still be empty, as for an unnamed item with number 3.
QString TProductionServiceCfg_Item::ResolveName() const {
    return !FFriendlyName.isEmpty() ? FFriendlyName : TPOSReceipt_ProductionService_Helper::ToDisplayText(FKnownProductionServiceNum);
}

// Compares the stored name, not the one ResolveName shows: an unnamed item with number 2 does not
// match "Bar". Case is ignored, so "BAR" and "Bar" count as the same name.
bool TProductionServiceCfg_Item::IsNameEqualTo(const QString& a_other) const {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c.compare(FFriendlyName, a_other) == 0;
}

TProductionServiceCfg_Item* TProductionServicesCfg_ListHelper::Find_byProductionServiceNum(const TProductionServiceCfg_ItemList* a_list, int32_t a_num,
                                                                                           const QString& a_ignoreId) {
    if (!a_list) return nullptr;
    for (const auto& i : *a_list) {
        // An item being edited is passed as a_ignoreId so that it does not clash with itself; an
        // empty Id leaves nobody out.
        if (!i || (!a_ignoreId.isEmpty() && i->FId == a_ignoreId)) continue;
        if (i->FKnownProductionServiceNum == a_num) return i.get();
    }
    return nullptr;
}

TProductionServiceCfg_Item* TProductionServicesCfg_ListHelper::Find_byProductionServiceName(const TProductionServiceCfg_ItemList* a_list,
                                                                                            const QString& a_name, const QString& a_ignoreId) {
    if (!a_list) return nullptr;
    for (const auto& i : *a_list) {
        if (!i || (!a_ignoreId.isEmpty() && i->FId == a_ignoreId)) continue;
        if (i->IsNameEqualTo(a_name)) return i.get();
    }
    return nullptr;
}

// The pointers returned belong to the list and are good only while their items stay in it. Null
// entries are left out.
QList<TProductionServiceCfg_Item*> TProductionServicesCfg_ListHelper::ToSortedArray(const TProductionServiceCfg_ItemList* a_list,
                                                                                   TProductionServiceCfg_OrderBy a_orderBy) {
    QList<TProductionServiceCfg_Item*> out;
    if (!a_list) return out;
    for (const auto& i : *a_list)
        if (i) out.append(i.get());
    // With pscob_None the items keep the list's order. An empty list returns before the order is
    // checked, so an unknown order raises only when there is something to sort.
    if (out.isEmpty() || a_orderBy == TProductionServiceCfg_OrderBy::pscob_None) return out;
    bool locationFirst = false;
    switch (a_orderBy) {
        case TProductionServiceCfg_OrderBy::pscob_FriendlyName:
        case TProductionServiceCfg_OrderBy::pscob_EnabledState:
        case TProductionServiceCfg_OrderBy::pscob_ConnectionType: break;
        case TProductionServiceCfg_OrderBy::pscob_Location: locationFirst = true; break;
        default: ESCPOS_RaiseErrorMessage();
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseSensitive);
    // The second field breaks ties of the first. Items equal in both may come out in either order,
    // since std::sort is not stable. Equal items must compare false here, as std::sort requires.
    std::sort(out.begin(), out.end(), [&](const TProductionServiceCfg_Item* a, const TProductionServiceCfg_Item* b) {
        int r = locationFirst ? c.compare(a->FLocation, b->FLocation) : c.compare(a->FFriendlyName, b->FFriendlyName);
        if (r == 0) r = locationFirst ? c.compare(a->FFriendlyName, b->FFriendlyName) : c.compare(a->FLocation, b->FLocation);
        return r < 0;
    });
    return out;
}

TProductionServiceCfg::TProductionServiceCfg() : FItems(std::make_unique<TProductionServiceCfg_ItemList>()) {}
TProductionServiceCfg::~TProductionServiceCfg() = default;

// Starts the version again from 0 and destroys the items, so pointers obtained earlier become
// invalid.
void TProductionServiceCfg::Clear() {
    FVersionNumber = 0;
    FLastWriteDT_UTC = 0;
    if (FItems) FItems->clear();
}

// Raises the version by one at each call, so call it once per completed change.
void TProductionServiceCfg::TouchLastWriteDT() {
    ++FVersionNumber;
    FLastWriteDT_UTC = POSReceiptLayout_DefaultDateTime();
}

std::unique_ptr<TProductionServiceCfg> TProductionServiceCfg::DeepClone() const {
    auto out = std::make_unique<TProductionServiceCfg>();
    out->DeepCopy(this);
    return out;
}

// A null source leaves this object as it is. Copying onto itself must stop here too, because
// clearing the list below would destroy the items before they are copied.
void TProductionServiceCfg::DeepCopy(const TProductionServiceCfg* a_source) {
    if (!a_source || a_source == this) return;
    FVersionNumber = a_source->FVersionNumber;
    FLastWriteDT_UTC = a_source->FLastWriteDT_UTC;
    // The list is null after GetList_TakeOwnership, and is made anew here.
    if (!FItems) FItems = std::make_unique<TProductionServiceCfg_ItemList>();
    FItems->clear();
    if (!a_source->FItems) return;
    for (const auto& i : *a_source->FItems)
        if (i) FItems->push_back(i->DeepClone());
}

// The checks run before anything is stored, and the item is moved only on the last line, so a
// refusal changes neither the list nor the caller's pointer. After success the caller's pointer is
// null.
void TProductionServiceCfg::Add(std::unique_ptr<TProductionServiceCfg_Item>& a_item) {
    if (!a_item) return;
    if (a_item->FId.isEmpty()) throw Exception(u"mandatory field: ID"_s);
    if (a_item->FKnownProductionServiceNum <= 0) throw Exception(u"mandatory field: ProductionServiceNum"_s);
    if (Find_byId(a_item->FId)) throw Exception(u"Id esiste già"_s);
    if (Find_byProductionServiceNum(a_item->FKnownProductionServiceNum, QString())) throw Exception(u"ProductionServiceNum esiste già"_s);
    // Unnamed items skip this check, so several may be in the list together.
    if (!a_item->FFriendlyName.isEmpty() && NameExists(a_item->FFriendlyName, QString())) throw Exception(u"Name esiste già"_s);
    FItems->push_back(std::move(a_item));
}

TProductionServiceCfg_Item* TProductionServiceCfg::Find_byId(const QString& a_id) const {
    if (!FItems) return nullptr;
    for (const auto& i : *FItems)
        if (i && i->FId == a_id) return i.get();
    return nullptr;
}

// An unknown Id does nothing. A found item is destroyed, so pointers to it from the look-ups or
// ToArray must not be used afterwards.
void TProductionServiceCfg::Delete(const QString& a_id) {
    if (!FItems) return;
    auto it = std::find_if(FItems->begin(), FItems->end(), [&](const auto& i) { return i && i->FId == a_id; });
    if (it != FItems->end()) FItems->erase(it);
}

QList<int32_t> TProductionServiceCfg::ResolveForDestinationType(int32_t a_num) const {
    using H = TPOSReceipt_ProductionService_Helper;
    if (a_num <= 0) return {};
    // Direct numbers come back as they are, whether or not such a service is configured. Only a
    // destination number consults the list: with items 1 and 11 of kind 1, 51 gives {1, 11}.
    // Numbers between the ranges, such as 50 or 95, give an empty list.
    if (H::ProductionServiceNumber_is_PrimaryNumber(a_num) || H::ProductionServiceNumber_is_CustomNumber(a_num)) return {a_num};
    if (H::ProductionServiceNumber_is_DestinationType(a_num)) return GetAllDestinationType_forNumber(a_num);
    return {};
}

QList<int32_t> TProductionServiceCfg::GetAllDestinationType_forNumber(int32_t a_num) const {
    return GetAllDestinationType_forType(TPOSReceipt_ProductionService_Helper::ProductionServiceNumber_asDestinationType_to_Type(a_num));
}

QList<int32_t> TProductionServiceCfg::GetAllDestinationType_forType(TPOSReceipt_ProductionService_Type a_type) const {
    QList<int32_t> out;
    // Kind 0 means none was found for the number; without this stop it would match the items whose
    // kind was never set.
    if (a_type == 0 || !FItems) return out;
    for (const auto& i : *FItems)
        if (i && i->FServiceType == a_type) out.append(i->FKnownProductionServiceNum);
    return out;
}

// Leaves two services, number 1 "Cucina" and number 2 "Bar", and discards what was there. Clear
// sets the version to 0 and the final touch makes it 1.
void TProductionServiceCfg_DefaultFactory::PrepareDefault(TProductionServiceCfg* a_dest) {
    if (!a_dest) return;
    a_dest->Clear();
    for (auto [num, kind] : {std::pair<int32_t, TPOSReceipt_ProductionService_Type>{1, 1}, {2, 2}}) {
        auto item = std::make_unique<TProductionServiceCfg_Item>();
        // The Id and number must be set before Add, which refuses an item without them.
        item->CreateId();
        item->TouchLastWriteDT();
        item->FKnownProductionServiceNum = num;
        item->FServiceType = kind;
        item->FFriendlyName = TPOSReceipt_ProductionService_Helper::ToDisplayText(num);
        a_dest->Add(item);
    }
    a_dest->TouchLastWriteDT();
}
