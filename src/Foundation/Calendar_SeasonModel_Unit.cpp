/*
 * Flattens the seasons into one colour per day. GenerateDictDateColor walks them in sorted order
 * and writes each day once, using the next season in that order to decide whether and towards what
 * colour to fade.
 */
#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

void TCalendar_Seasons::Add(std::unique_ptr<TCalendar_Season> ASeason) {
    if (ASeason) FItems.push_back(std::move(ASeason));
}

// The pointers stay valid across further Add calls, but not after Clear or the list's destruction.
std::vector<const TCalendar_Season*> TCalendar_Seasons::ToSortedArray() const {
    std::vector<const TCalendar_Season*> out;
    out.reserve(FItems.size());
    for (const auto& s : FItems) out.push_back(s.get());
    std::stable_sort(out.begin(), out.end(), [](const TCalendar_Season* a, const TCalendar_Season* b) {
        return DateTimeCore::DateOf(a->DateStart) < DateTimeCore::DateOf(b->DateStart);
    });
    return out;
}

uint32_t TCalendar_Seasons::InterpolaColore(uint32_t c1, uint32_t c2, int32_t a_num, int32_t a_den) {
    if (a_den <= 0) return c1;
    uint32_t out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const int a = int((c1 >> shift) & 0xFF);
        const int b = int((c2 >> shift) & 0xFF);
        // 64 bits keep the product from overflowing, and the clamp covers a fraction outside 0 to
        // 1. From 200 to 100 at 1/3 gives 200 - 33 = 167.
        const int v = std::clamp(a + int((int64_t(b - a) * a_num) / a_den), 0, 255);
        out |= uint32_t(v) << shift;
    }
    return out;
}

std::unique_ptr<TCalendar_DictDateColor> TCalendar_Seasons::GenerateDictDateColor(bool AInterpolateColors) const {
    auto dict = std::make_unique<TCalendar_DictDateColor>();
    const auto sorted = ToSortedArray();
    for (size_t i = 0; i < sorted.size(); ++i) {
        const TCalendar_Season* s = sorted[i];
        const auto da = int32_t(DateTimeCore::DateOf(s->DateStart));
        const auto a = int32_t(DateTimeCore::DateOf(s->DateEnd));
        if (da <= 0 || a <= 0 || a < da) continue;
        const int32_t n = a - da + 1;
        const uint32_t c1 = s->Color;
        uint32_t c2 = c1;
        if (i + 1 < sorted.size() && int32_t(DateTimeCore::DateOf(sorted[i + 1]->DateStart)) == a + 1)
            c2 = sorted[i + 1]->Color;
        const bool sfuma = AInterpolateColors && c1 != c2;
        // k runs from 1 to n, so three days take 1/3, 2/3 and 3/3 of the fade. It advances on
        // skipped days too, keeping each shade tied to its position in the season.
        for (int32_t k = 1, d = da; d <= a; ++k, ++d) {
            if (dict->contains(d)) continue;  // an overlapping season: the first one keeps the day
            dict->insert(d, sfuma ? InterpolaColore(c1, c2, k, n) : c1);
        }
    }
    return dict;
}
