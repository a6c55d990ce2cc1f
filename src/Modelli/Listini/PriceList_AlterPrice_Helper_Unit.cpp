/*
 * Computes an altered price on the integer ten-thousandths behind Currency and turns prices and
 * rounding modes into text. Alter drives the arithmetic and calls RoundUp last, so the rounding
 * sees the finished price. The functions keep no state, so each call depends on its arguments and,
 * for the money text, on the locale.
 */
#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"

#include <QLocale>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Floor and ceiling of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Integer division cuts toward zero, which is already the ceiling for a negative a: CeilDiv(-150,
// 100) is -1, while FloorDiv(-150, 100) is -2.
int64_t CeilDiv(int64_t a, int64_t b) { return a > 0 ? (a + b - 1) / b : a / b; }
}  // namespace

Currency TPriceList_AlterPrice_Helper::Alter(Currency ASourceValue, const TAlterPriceData& AData) {
    Currency r = ASourceValue;
    if (!AData.AlterAbs.IsZero()) r += AData.AlterAbs;
    // For 12.34 and 10 % the amount is 100000 * 123400 / 1000000 = 12340, so r becomes 13.574,
    // which aprm_005 then lifts to 13.60. The product is taken in 128 bits because 64 could
    // overflow.
    if (!AData.AlterPerc.IsZero()) {
        const int64_t perc = AData.AlterPerc.Raw() < 0 ? -AData.AlterPerc.Raw() : AData.AlterPerc.Raw();
        // perc/10^4/100 * r: the product in ten-thousandths divided by 10^6.
        const Currency amount = Currency::FromRaw(CurrencyMath::DivRoundHalfEven(__int128(perc) * r.Raw(), 1000000));
        r = AData.AlterPerc.Raw() >= 0 ? r + amount : r - amount;
    }
    if (AData.RoundUpMode != TAlterPrice_RoundUpMode::aprm_None) r = RoundUp(r, AData.RoundUpMode);
    return r;
}

Currency TPriceList_AlterPrice_Helper::RoundUp(Currency AValue, TAlterPrice_RoundUpMode AMode) {
    const int64_t raw = AValue.Raw();
    switch (AMode) {
        case TAlterPrice_RoundUpMode::aprm_Zero: return Currency::FromRaw(FloorDiv(raw, 100) * 100);
        case TAlterPrice_RoundUpMode::aprm_One: return Currency::FromRaw(CeilDiv(raw, 100) * 100);
        case TAlterPrice_RoundUpMode::aprm_005: return Currency::FromRaw(CeilDiv(raw, 500) * 500);
        case TAlterPrice_RoundUpMode::aprm_05: {
            // Rounding to thousandths first keeps 2.5004 at 2.5; a direct ceiling would give 3.
            const int64_t thousandths = CurrencyMath::DivRoundHalfEven(raw, 10);
            return Currency::FromRaw(CeilDiv(thousandths, 500) * 5000);
        }
        case TAlterPrice_RoundUpMode::aprm_None: break;
    }
    return AValue;
}

QString TPriceList_AlterPrice_Helper::RoundUpMode_ToDisplayText(TAlterPrice_RoundUpMode AMode) {
    switch (AMode) {
        case TAlterPrice_RoundUpMode::aprm_None: return u"Non usato"_s;
        case TAlterPrice_RoundUpMode::aprm_Zero: return u"0"_s;
        case TAlterPrice_RoundUpMode::aprm_005: return u"0.05"_s;
        case TAlterPrice_RoundUpMode::aprm_05: return u"0.5"_s;
        case TAlterPrice_RoundUpMode::aprm_One: return u"1"_s;
    }
    return {};
}

QString PriceList_AlterPrice_FormatMoney(Currency a_value) {
    QString s = Format(u"%m"_s, {a_value});
    const QString symbol = QLocale().currencySymbol();
    if (!symbol.isEmpty()) s.remove(symbol);
    // Longer texts are not cut.
    if (s.size() < 8) s = QString(8 - s.size(), u' ') + s;
    return s;
}
