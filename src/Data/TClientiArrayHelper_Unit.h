#pragma once
// Small helpers on arrays of customer records.

#include "Data/ICliente_Unit.h"

struct TClientiArrayHelper {
    TClientiArrayHelper() = delete;
    // The entries that are not absent.
    static int Count(const ICliente_Array& a_clienti);
    static ICliente_Array EmptyArray() { return {}; }
};
