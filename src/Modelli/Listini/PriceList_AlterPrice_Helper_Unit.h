#pragma once
// The arithmetic of a price alteration: an amount and a percentage added (or, negative,
// subtracted) and a rounding. Exact on the ten-thousandths of Currency; every intermediate
// rounding goes to the nearest 0.0001 with ties to the even neighbour.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

enum class TAlterPrice_RoundUpMode : int32_t {
    aprm_None = 0,  // "Non usato"
    aprm_Zero = 1,  // "0": down to a whole cent
    aprm_005 = 2,   // "0.05": up to the next multiple of 0.05
    aprm_05 = 3,    // "0.5": up to the next multiple of 0.5, after rounding to thousandths
    aprm_One = 4,   // "1": up to a whole cent
};

struct TAlterPriceData {
    Currency AlterAbs;
    Currency AlterPerc;  // 10 means 10 %
    TAlterPrice_RoundUpMode RoundUpMode = TAlterPrice_RoundUpMode::aprm_None;

    void Clear() { *this = TAlterPriceData(); }
    // Nothing to change: prices are copied unchanged.
    bool IsEmpty() const {
        return AlterAbs.IsZero() && AlterPerc.IsZero() && RoundUpMode == TAlterPrice_RoundUpMode::aprm_None;
    }
};

struct TPriceList_AlterPrice_Helper {
    TPriceList_AlterPrice_Helper() = delete;
    // The amount added first, then the percentage of the result, then the rounding. No lower
    // bound: a result may be negative.
    static Currency Alter(Currency ASourceValue, const TAlterPriceData& AData);
    // The cent roundings work on 64-bit cents, so no amount Currency holds overflows them.
    static Currency RoundUp(Currency AValue, TAlterPrice_RoundUpMode AMode);
    // The button text of a rounding mode: "Non usato", "0", "0.05", "0.5", "1".
    static QString RoundUpMode_ToDisplayText(TAlterPrice_RoundUpMode AMode);
};

// The money text of the locale without its currency symbol, padded on the left to 8 characters.
QString PriceList_AlterPrice_FormatMoney(Currency a_value);
