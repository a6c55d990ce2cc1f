#pragma once
// The guest colour codes: the fixed colours a booking can be marked with (its ColorId), so that
// the beach map can highlight the guests of one colour.

#include <QList>
#include <cstdint>
#include <memory>
#include <vector>

struct TGuest_ColorCode_Item {
    int32_t Id = 0;  // 0 means no colour
    uint32_t Color = 0;
    int32_t OrdinalPosition = 0;  // 0 or less: none
    bool Visible = false;
};

class TGuest_ColorCode_List {
public:
    // Takes the item over; null is ignored.
    void Add(std::unique_ptr<TGuest_ColorCode_Item> a_item);
    // The first item with that id, or null.
    TGuest_ColorCode_Item* Find(int32_t a_id) const;
    int32_t GetVisibleCount() const;
    int Count() const { return int(FItems.size()); }
    // The items (still owned by the list): those with a position first by position, then the
    // others; ties by increasing id.
    QList<TGuest_ColorCode_Item*> ToArray() const;

private:
    std::vector<std::unique_ptr<TGuest_ColorCode_Item>> FItems;
};

struct TGuest_ColorCode_Factory {
    TGuest_ColorCode_Factory() = delete;
    // Yellow, dodger blue, red and orange (ids 1 to 4), all visible.
    static std::unique_ptr<TGuest_ColorCode_List> CreateList();
};
