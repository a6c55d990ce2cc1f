#pragma once
// The colours a booking can be marked with (TPrenotazione::ColorId, 0 = none), so that the beach
// map can pick out the guests of one colour: the fixed list of codes and its order.

#include <QList>
#include <cstdint>
#include <memory>
#include <vector>

class TGuest_ColorCode_Item {
public:
    int32_t Id = 0;             // stored in the booking; 0 means no colour
    uint32_t Color = 0;         // ARGB
    int32_t OrdinalPosition = 0;  // 0 or less: none
    bool Visible = false;       // offered on the beach map
};

class TGuest_ColorCode_List {
public:
    TGuest_ColorCode_List();
    ~TGuest_ColorCode_List();
    TGuest_ColorCode_List(const TGuest_ColorCode_List&) = delete;
    TGuest_ColorCode_List& operator=(const TGuest_ColorCode_List&) = delete;

    // Takes the item; null is ignored.
    void Add(std::unique_ptr<TGuest_ColorCode_Item> a_item);
    // The first item with that id, or null.
    TGuest_ColorCode_Item* Find(int32_t a_id) const;
    int32_t GetVisibleCount() const;
    // The items (still owned here): those with a position first by position, then the others;
    // ties by id.
    QList<TGuest_ColorCode_Item*> ToArray() const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TGuest_ColorCode_Item>> FItems;
};

struct TGuest_ColorCode_Factory {
    TGuest_ColorCode_Factory() = delete;
    // Yellow, dodger blue, red and orange as codes 1 to 4, all visible, no position.
    static std::unique_ptr<TGuest_ColorCode_List> CreateList();
};
