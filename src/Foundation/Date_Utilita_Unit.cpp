/*
 * Counts inclusive day periods, converts between local time and UTC through DateTimeCore, and
 * words an elapsed time in Italian. ToGG and GetDateEnd mirror each other: both drop the time of
 * day first and treat day 0 as a missing date. No state is kept here.
 */
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

int32_t TDateUtils::ToGG(TDateTime a_from, TDateTime a_to) {
    const TDateTime from = DateOf(a_from);
    const TDateTime to = DateOf(a_to);
    if (from == 0 || to == 0) return 0;
    const double diff = to - from;
    // The +1 counts the first day too: 1 March to 3 March differ by 2 and give 3, the same day
    // twice gives 1.
    return int32_t(diff < 0 ? -diff : diff) + 1;
}

TDateTime TDateUtils::GetDateEnd(TDateTime a_start, int32_t a_gg) {
    const TDateTime start = DateOf(a_start);
    if (start == 0) return 0;
    if (a_gg <= 1) return start;
    // The start is day 1, so 3 days from 1 March end on 3 March.
    return IncDay(start, a_gg - 1);
}

TDateTime NowUTC() { return TClock::NowUTC(); }

TDateTime LocalTimeToUTC(TDateTime a_local) { return LocalToUTCRaw(a_local); }

TDateTime UTCToLocalTime(TDateTime a_utc) { return UTCToLocal(a_utc); }

QString UTCToLocalDateTimeText(TDateTime a_utc) {
    if (a_utc == 0) return QString();
    return DateTimeToStr(UTCToLocal(a_utc));
}

QString TempoTrascorso_ToDisplayText(TDateTime a_local) {
    if (a_local == 0) return QString();
    struct TStep {
        int64_t MaxSeconds;
        const char16_t* Text;
    };
    // Upper bounds in ascending order, since the first one not passed wins: 60 seconds miss 59,
    // fit 119 and read "2 minuti fa".
    static constexpr TStep kSteps[] = {
        {59, u"1 minuto fa"},     {119, u"2 minuti fa"},  {179, u"3 minuti fa"},  {239, u"4 minuti fa"},
        {299, u"5 minuti fa"},    {599, u"10 minuti fa"}, {899, u"15 minuti fa"}, {1799, u"30 minuti fa"},
        {2699, u"45 minuti fa"},  {3599, u"1 ora fa"},    {7199, u"2 ore fa"},    {86399, u"1 giorno fa"},
        {172799, u"2 giorni fa"},
    };
    const int64_t s = SecondsBetween(TClock::Now(), a_local);
    for (const TStep& step : kSteps) {
        if (s <= step.MaxSeconds) return QString::fromUtf16(step.Text);
    }
    return QString();
}

TDateTime NormalizeDateTime(TDateTime a_value) {
    int y, m, d, h, n, s, z;
    DecodeDateTime(a_value, y, m, d, h, n, s, z);
    TDateTime v = 0;
    // Outside the years 1..9999 nothing can be encoded again: keep the whole milliseconds.
    if (!TryEncodeDateTime(y, m, d, h, n, s, z, v)) return FromMSecs(ToMSecs(a_value));
    return v;
}

bool SameDateTimeToSecond(TDateTime a, TDateTime b) {
    int ya, ma, da, ha, na, sa, za;
    int yb, mb, db, hb, nb, sb, zb;
    DecodeDateTime(a, ya, ma, da, ha, na, sa, za);
    DecodeDateTime(b, yb, mb, db, hb, nb, sb, zb);
    // Fields are compared, not the distance: 10:00:00.900 and 10:00:01.000 differ though 100 ms
    // apart.
    return ya == yb && ma == mb && da == db && ha == hb && na == nb && sa == sb;
}
