#pragma once
// Turning the beaches drawn with the free editor (each spot at its own place and size) into the
// grid layout of the second editor: one regular sector, spots at rows and columns, each keeping
// its identity, code and settings.

#include <memory>
#include <vector>

class TTopologia;
class TCellaNelSettore;

// Bands of X values: the spots whose left or right edge fell in a band when added.
struct TCellXW_Item {
    float StartX = 0;
    float EndX = 0;
    int Count = 0;
};

class TCellXW_List {
public:
    void AddSpot(const TCellaNelSettore* Cell);
    // The first band holding X; null when none.
    TCellXW_Item* FindX(float X);
    int GetMaxCount() const;
    bool IsXWCompatible(const TCellaNelSettore* Cell);
    const std::vector<std::unique_ptr<TCellXW_Item>>& Items() const { return FItems; }

private:
    std::vector<std::unique_ptr<TCellXW_Item>> FItems;
};

struct TCellYH_Item {
    float StartY = 0;
    float EndY = 0;
    int Count = 0;
};

class TCellYH_List {
public:
    void AddSpot(const TCellaNelSettore* Cell);
    TCellYH_Item* FindY(float Y);
    int GetMaxCount() const;
    bool IsYHCompatible(const TCellaNelSettore* Cell);
    const std::vector<std::unique_ptr<TCellYH_Item>>& Items() const { return FItems; }

private:
    std::vector<std::unique_ptr<TCellYH_Item>> FItems;
};

struct TRowColExists_Item {
    int Row = 0;
    int Column = 0;
};

class TRowColExists_List {
public:
    // Raises "Error Message" for a cell already given to a spot.
    void Add_Raise(int Row, int Column);
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TRowColExists_Item>> FItems;
};

struct TProgetto_Import_v2019_v2020_Helper {
    TProgetto_Import_v2019_v2020_Helper() = delete;
    // Converts in place every beach whose editor version is 1 or lower; nothing for null. A
    // cell given twice raises "Error Message": that beach keeps its old layout, those before
    // stay converted.
    static void Topology_v1_to_v2(TTopologia* Topologia);
};
