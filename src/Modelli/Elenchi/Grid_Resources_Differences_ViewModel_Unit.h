#pragma once
// The resource differences of an observed day, one item per spot in display order: whether the
// spot's booking changed that day, the equipment set up on it and what differs from the day
// before.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "TDateTime_Unit.h"

enum class TGrid_Resources_Differences_BoolUnknown : uint8_t { rdbool_False = 0, rdbool_True = 1, rdbool_Unknown = 2 };

class TGrid_Resources_Differences_ViewModelItem {
public:
    QString SpotDisplayText;
    TGrid_Resources_Differences_BoolUnknown Today_Changed_Booking = TGrid_Resources_Differences_BoolUnknown::rdbool_Unknown;
    QString Today_ResourcesText;
    QString Today_ResourcesDiffText;
};

class TGrid_Resources_Differences_ViewModelList {
public:
    TDateTime FObservedDate = 0;
    std::vector<std::unique_ptr<TGrid_Resources_Differences_ViewModelItem>> FItems;
};
