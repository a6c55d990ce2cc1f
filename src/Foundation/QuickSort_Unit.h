#pragma once
// An unstable in-place quick sort whose comparer answers <0, 0 or >0 and may be inconsistent
// (a key that ties values whose difference is under one unit is not transitive). std::sort
// would be undefined behaviour with such a comparer; this partition only compares against a
// copy of the pivot and never leaves the range, so it always ends with every element kept.

#include <QList>
#include <utility>

namespace QuickSort_Detail {
template <class T, class Cmp>
void Sort(QList<T>& a, qsizetype L, qsizetype R, Cmp& cmp) {
    while (L < R) {
        qsizetype I = L;
        qsizetype J = R;
        const T pivot = a[L + (R - L) / 2];
        while (I <= J) {
            while (I <= R && cmp(a[I], pivot) < 0) ++I;
            while (J >= L && cmp(a[J], pivot) > 0) --J;
            if (I <= J) {
                if (I != J) std::swap(a[I], a[J]);
                ++I;
                --J;
            }
        }
        // Recurse into the smaller side, loop on the larger: the depth stays logarithmic.
        if (J - L < R - I) {
            if (L < J) Sort(a, L, J, cmp);
            L = I;
        } else {
            if (I < R) Sort(a, I, R, cmp);
            R = J;
        }
    }
}
}  // namespace QuickSort_Detail

template <class T, class Cmp>
void QuickSortUnstable(QList<T>& a_array, Cmp a_compare) {
    if (a_array.size() > 1) QuickSort_Detail::Sort(a_array, 0, a_array.size() - 1, a_compare);
}
