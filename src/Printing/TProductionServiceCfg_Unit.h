/*
 * Number helpers sort a service number into ranges and kinds, and TProductionServiceCfg owns the
 * items and answers look-ups through the static list helper. Add is where the rules on Id, number
 * and name are checked; the item fields are public, so changing one in place bypasses those
 * checks. Pointers handed out are borrowed and end with their item. The list itself can be given
 * away, after which the look-ups find nothing.
 */
#pragma once
// Production services (kitchen, bar, pizzeria...) that receive dockets: how they are numbered and
// named, their kinds, the in-memory list of configured services with its checks, look-ups and
// sort orders, its default content, and the resolution of a destination number (all kitchens,
// all bars) into the numbers of the configured services of that kind. No file holds the list.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

using TPOSReceipt_ProductionService_Type = uint16_t;

// Three separate ranges: 1 to 49 a service, 51 to 89 a destination standing for a group, 101 to
// 255 a custom service. 50, 90 to 100 and anything above 255 belong to none.
struct TPOSReceipt_ProductionService_Helper {
    TPOSReceipt_ProductionService_Helper() = delete;
    static bool ProductionServiceNumber_is_PrimaryNumber(int32_t a_num) { return a_num >= 1 && a_num <= 49; }
    static bool ProductionServiceNumber_is_DestinationType(int32_t a_num) { return a_num >= 51 && a_num <= 89; }
    static bool ProductionServiceNumber_is_CustomNumber(int32_t a_num) { return a_num >= 101 && a_num <= 255; }
    static QString ToDisplayText(int32_t a_num);
    static TPOSReceipt_ProductionService_Type Number_to_Kind(int32_t a_num);
    // Gives a kind only to 51, 52, 53 and 54, while Number_to_Kind also takes the numbers of
    // single services. Any other number gives 0.
    static TPOSReceipt_ProductionService_Type ProductionServiceNumber_asDestinationType_to_Type(int32_t a_num);
};

struct TPOSReceipt_ProductionService_Type_Helper {
    TPOSReceipt_ProductionService_Type_Helper() = delete;
    // An unknown kind raises "Error Message".
    static QString ToDisplayText(TPOSReceipt_ProductionService_Type a_type);
    static uint32_t GetBackColorForBitmap(TPOSReceipt_ProductionService_Type a_type);
};

enum class TProductionServiceCfg_OrderBy : uint8_t { pscob_None, pscob_FriendlyName, pscob_Location, pscob_EnabledState, pscob_ConnectionType };

// A plain value: a copy carries the same Id, number and name, so adding a clone to the list that
// holds its original is refused until those are changed.
class TProductionServiceCfg_Item {
public:
    void Clear() { *this = TProductionServiceCfg_Item(); }
    std::unique_ptr<TProductionServiceCfg_Item> DeepClone() const { return std::make_unique<TProductionServiceCfg_Item>(*this); }
    // A null source empties the item, whereas TProductionServiceCfg::DeepCopy ignores one.
    void DeepCopyFrom(const TProductionServiceCfg_Item* a_source) {
        if (a_source) *this = *a_source;
        else Clear();
    }
    void CreateId();
    void TouchLastWriteDT();
    QString ResolveName() const;
    bool IsNameEqualTo(const QString& a_other) const;

    QString FId;
    TDateTime FLastWriteDT_UTC = 0;
    // Optional; ResolveName supplies a text when it is empty.
    QString FFriendlyName;
    QString FLocation;
    // Must be above 0 and unique in the list for Add to take it.
    int32_t FKnownProductionServiceNum = 0;
    // Set separately from the number and not checked by Add. A group destination finds a service
    // through this field, so an item numbered 11 but left at 0 is not reached by 51.
    TPOSReceipt_ProductionService_Type FServiceType = 0;
};

struct TProductionServiceCfg_Item_Id_Helper {
    TProductionServiceCfg_Item_Id_Helper() = delete;
    static bool IsNullOrEmpty(const QString& a_id) { return a_id.isEmpty(); }
};

using TProductionServiceCfg_ItemList = std::vector<std::unique_ptr<TProductionServiceCfg_Item>>;

// Every look-up accepts a null list and then finds nothing.
struct TProductionServicesCfg_ListHelper {
    TProductionServicesCfg_ListHelper() = delete;
    static TProductionServiceCfg_Item* Find_byProductionServiceNum(const TProductionServiceCfg_ItemList* a_list, int32_t a_num, const QString& a_ignoreId);
    static TProductionServiceCfg_Item* Find_byProductionServiceName(const TProductionServiceCfg_ItemList* a_list, const QString& a_name,
                                                                    const QString& a_ignoreId);
    // To check a number for an item already in the list, pass that item's Id, or its own number
    // counts as taken.
    static bool CheckNumExists(const TProductionServiceCfg_ItemList* a_list, int32_t a_num, const QString& a_ignoreId) {
        return Find_byProductionServiceNum(a_list, a_num, a_ignoreId) != nullptr;
    }
    static bool CheckNameExists(const TProductionServiceCfg_ItemList* a_list, const QString& a_name, const QString& a_ignoreId) {
        return Find_byProductionServiceName(a_list, a_name, a_ignoreId) != nullptr;
    }
    static QList<TProductionServiceCfg_Item*> ToSortedArray(const TProductionServiceCfg_ItemList* a_list, TProductionServiceCfg_OrderBy a_orderBy);
};

class TProductionServiceCfg {
public:
    TProductionServiceCfg();
    ~TProductionServiceCfg();
    // The items are held by unique_ptr; use DeepClone for an independent copy.
    TProductionServiceCfg(const TProductionServiceCfg&) = delete;
    TProductionServiceCfg& operator=(const TProductionServiceCfg&) = delete;

    void Clear();
    // Leaves this object without a list: Count gives 0 and the look-ups give null until DeepCopy
    // makes a new one.
    std::unique_ptr<TProductionServiceCfg_ItemList> GetList_TakeOwnership() { return std::move(FItems); }
    void TouchLastWriteDT();
    std::unique_ptr<TProductionServiceCfg> DeepClone() const;
    void DeepCopy(const TProductionServiceCfg* a_source);
    // Refusals raise with their texts; the caller then keeps the item.
    void Add(std::unique_ptr<TProductionServiceCfg_Item>& a_item);
    // A named rvalue reference is an lvalue, so this calls the overload above and not itself. A
    // refused item stays in the caller's pointer here too.
    void Add(std::unique_ptr<TProductionServiceCfg_Item>&& a_item) { Add(a_item); }
    TProductionServiceCfg_Item* Find_byId(const QString& a_id) const;
    TProductionServiceCfg_Item* Find_byProductionServiceNum(int32_t a_num, const QString& a_ignoreId) const {
        return TProductionServicesCfg_ListHelper::Find_byProductionServiceNum(FItems.get(), a_num, a_ignoreId);
    }
    TProductionServiceCfg_Item* Find_byName(const QString& a_name, const QString& a_ignoreId) const {
        return TProductionServicesCfg_ListHelper::Find_byProductionServiceName(FItems.get(), a_name, a_ignoreId);
    }
    bool NameExists(const QString& a_name, const QString& a_ignoreId) const { return Find_byName(a_name, a_ignoreId) != nullptr; }
    void Delete(const QString& a_id);
    QList<TProductionServiceCfg_Item*> ToArray(TProductionServiceCfg_OrderBy a_orderBy) const {
        return TProductionServicesCfg_ListHelper::ToSortedArray(FItems.get(), a_orderBy);
    }
    QList<int32_t> ResolveForDestinationType(int32_t a_num) const;
    QList<int32_t> GetAllDestinationType_forNumber(int32_t a_num) const;
    QList<int32_t> GetAllDestinationType_forType(TPOSReceipt_ProductionService_Type a_type) const;
    // Const protects the list, not the items, which can still be changed through it. Null after
    // GetList_TakeOwnership.
    const TProductionServiceCfg_ItemList* ReadOnlyList() const { return FItems.get(); }
    int Count() const { return FItems ? int(FItems->size()) : 0; }

    // Raised only by TouchLastWriteDT; Add and Delete leave it alone.
    int32_t FVersionNumber = 0;
    TDateTime FLastWriteDT_UTC = 0;

private:
    std::unique_ptr<TProductionServiceCfg_ItemList> FItems;
};

struct TProductionServiceCfg_DefaultFactory {
    TProductionServiceCfg_DefaultFactory() = delete;
    static void PrepareDefault(TProductionServiceCfg* a_dest);
};
