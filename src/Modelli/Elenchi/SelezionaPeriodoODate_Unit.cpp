/*
 * Turns a choice of period into concrete start and end dates, with flags telling which ends are
 * set, and gives the choice its display text. RisolviDate takes one reading of the clock, fills a
 * result that starts out invalid, and marks it valid only when the choice can be resolved. The two
 * given dates count only for the "from-to" choice.
 */
#include "Modelli/Elenchi/SelezionaPeriodoODate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>

#include "Foundation/Traduci_Unit.h"

QString TSelezionaPeriodoODate_Quale_Helper::ToDisplayText(int32_t a_quale) {
    if (a_quale < 0 || a_quale > 10) return {};
    return TTraduci::Id(72 + a_quale);
}

TDateTime TSelezionaPeriodoODate_Quale_Helper::FineGiorno(TDateTime a_day) {
    return DateTimeCore::DateOf(a_day) + DateTimeCore::EncodeTime(23, 59, 59, 999);
}

TSelezionaPeriodoODate_DateRisolte TSelezionaPeriodoODate_Quale_Helper::RisolviDate(int32_t a_quale, TDateTime a_da,
                                                                                   TDateTime a_a) {
    using namespace DateTimeCore;
    TSelezionaPeriodoODate_DateRisolte r;
    r.Quale = a_quale;
    auto unGiorno = [&r](TDateTime a_day) {
        r.DataDa = DateOf(a_day);
        r.DataDa_OraValida = true;
        r.DataA = FineGiorno(a_day);
        r.DataA_OraValida = true;
        r.Valido = true;
    };
    // Read once, so both ends of a period stem from the same day even when midnight passes during
    // the call.
    const TDateTime now = TClock::Now();
    switch (a_quale) {
        case kInteraStagione: r.Valido = true; break;
        case kPeriodoDaA: {
            // A date whose whole part is 0 or less counts as not given. With one date the other
            // end stays open, its flag false; with none the result is still valid but unbounded.
            const bool da = std::trunc(a_da) > 0, a = std::trunc(a_a) > 0;
            if (da && a) {
                if (DateOf(a_a) < DateOf(a_da)) return r;
                r.DataDa = DateOf(a_da);
                r.DataDa_OraValida = true;
                r.DataA = FineGiorno(a_a);
                r.DataA_OraValida = true;
                r.NumeroDiGG = DateOf(a_da) == DateOf(a_a) ? 1 : DaysBetween(DateOf(a_da), DateOf(a_a));
            } else if (da) {
                r.DataDa = DateOf(a_da);
                r.DataDa_OraValida = true;
            } else if (a) {
                r.DataA = FineGiorno(a_a);
                r.DataA_OraValida = true;
            }
            r.Valido = true;
            break;
        }
        case kOggi: unGiorno(now); r.NumeroDiGG = 1; break;
        case kDomani: unGiorno(IncDay(now, 1)); r.NumeroDiGG = 1; break;
        case kDopodomani: unGiorno(IncDay(now, 2)); r.NumeroDiGG = 1; break;
        case kIeri: unGiorno(IncDay(now, -1)); r.NumeroDiGG = 1; break;
        case 7:
        case 8:
        case 9:
        case 10: {
            const int giorni = 7 * (a_quale - 6);
            // Sets the end of today and the flags; only the start is then moved back. Choice 8
            // gives 14 days, so the start is 13 days ago and today is the fourteenth.
            unGiorno(now);
            r.DataDa = DateOf(IncDay(now, -(giorni - 1)));
            r.NumeroDiGG = giorni;
            break;
        }
        default: break;
    }
    return r;
}
