/*
 * Counts the non-null pointers in an array; an empty one gives 0.
 */
#include "Data/TClientiArrayHelper_Unit.h"

int TClientiArrayHelper::Count(const ICliente_Array& a_clienti) {
    int n = 0;
    for (const ICliente_Ptr& c : a_clienti)
        if (c) ++n;
    return n;
}
