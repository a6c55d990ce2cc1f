/*
 * Tallies bookings per state, testing the index before size_t turns a negative one into a huge
 * offset.
 */
#include "Data/PO_SelectCountResult_Unit.h"

void TPO_SelectCountResult::Add(int32_t Index) {
    if (Index >= 0 && Index < kCount) ++FCountArray[size_t(Index)];
}

int32_t TPO_SelectCountResult::GetCount(int32_t Index) const {
    return Index >= 0 && Index < kCount ? FCountArray[size_t(Index)] : 0;
}
