#pragma once
// The program's date-time value, for the many headers that only name it: days since 1899-12-30,
// the time of day as the fraction, 0 = no date. What works on it is in DateTimeCore_Unit.h.

using TDateTime = double;
