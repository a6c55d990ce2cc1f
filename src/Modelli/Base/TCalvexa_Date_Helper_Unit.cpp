/*
 * Turns dates into booking bounds, day counts and display texts, and tells the administrative
 * morning from the afternoon. Bounds are built by joining a whole day with a time of day in
 * milliseconds, so an end bound is the last millisecond before the next part begins. The stay
 * texts share one routine, which differs between the short and long forms only in the text ids it
 * is given. The administrative checks work in whole minutes and derive the end of the morning from
 * the start of the afternoon. Apart from the locked cache of short day texts, no state is kept
 * here.
 */
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHash>
#include <mutex>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace {

// Separate from the 13:00 split below: a change here moves the administrative checks and texts but
// leaves the bounds of booked half days where they are.
constexpr int32_t kOraInizialeDelPomeriggioAmministrativo = 14;
constexpr int32_t kMinutiInizialiDelPomeriggioAmministrativo = 0;

constexpr int64_t kPomeriggioMSecs = int64_t(13) * 3600000;  // the booking day is split at 13:00

// The short day-count texts by count, filled on first use from any thread.
struct TDaysShortCache {
    // Guards both the lookup and the insert, because an insert may rehash Texts while another
    // thread reads it.
    std::mutex Lock;
    QHash<int32_t, QString> Texts;
};

TDaysShortCache& DaysShortCache() {
    // The language makes the first initialisation of a local static thread-safe, so the cache
    // needs no setup call.
    static TDaysShortCache cache;
    return cache;
}

// A value with only a time of day, such as 0.5, has day 0 and therefore also counts as missing.
bool NoDay(TDateTime a_value) { return DateOf(a_value) == 0; }

// The day of a_date at a time of day given in milliseconds.
TDateTime DayAt(TDateTime a_date, int64_t a_timeMSecs) {
    // The time becomes a fraction of a day: 13:00 is 46800000 of 86400000 ms, about 0.5417.
    return ComposeDateTime(a_date, double(a_timeMSecs) / double(kMSecsPerDay));
}

// The tables below are filled by position, so the order of these fields must match the order of
// the ids.
struct TStayTexts {
    int Same_Full, Same_None, Same_Half, Days, DaysAndHalf;
};
constexpr TStayTexts kShortTexts{559, 560, 561, 562, 563};
constexpr TStayTexts kLongTexts{564, 565, 566, 567, 568};

// Shared by both stay texts. M says that the arrival day includes its morning, F that the
// departure day includes its afternoon. Only whole days enter n, and half days are added
// afterwards. Arriving on the 10th without the morning and leaving on the 12th with the afternoon
// gives full days 11 to 12, n = 2 and a total of 2.5.
QString StayText(TDateTime A, bool M, TDateTime P, bool F, double& a_ggTotali, const TStayTexts& a_texts) {
    a_ggTotali = 0;
    if (NoDay(A) || NoDay(P)) return TTraduci::Id(a_texts.Same_None);
    const TDateTime dayA = DateOf(A);
    const TDateTime dayP = DateOf(P);
    // A single day is handled apart, since here both flags describe halves of the same day: both
    // make 1, one makes 0.5, neither makes 0.
    if (dayA == dayP) {
        if (M && F) {
            a_ggTotali = 1;
            return TTraduci::Id(a_texts.Same_Full);
        }
        if (M || F) {
            a_ggTotali = 0.5;
            return TTraduci::Id(a_texts.Same_Half);
        }
        return TTraduci::Id(a_texts.Same_None);
    }
    // An end day that is only half used is left out of the range of full days.
    const TDateTime firstFull = M ? dayA : IncDay(dayA, 1);
    const TDateTime lastFull = F ? dayP : IncDay(dayP, -1);
    // The order must be tested first because the day count ignores it. From the 10th to the 11th
    // with both ends halved, the range runs from 11 to 10, which would count as 2 days instead of
    // 0.
    const int32_t n = firstFull > lastFull ? 0 : TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(firstFull, lastFull);
    if (M && F) {
        a_ggTotali = n;
        return Format(TTraduci::Id(a_texts.Days), {n});
    }
    if (M || F) {
        // The text receives only the whole days, as the half is already part of the DaysAndHalf
        // wording.
        a_ggTotali = n + 0.5;
        return Format(TTraduci::Id(a_texts.DaysAndHalf), {n});
    }
    // The two half days make one more day.
    a_ggTotali = n + 1;
    return Format(TTraduci::Id(a_texts.Days), {n + 1});
}

// Seconds are dropped, so 13:59:59 counts as minute 839.
int32_t MinutesOfDay(TDateTime a_value) { return HourOf(a_value) * 60 + MinuteOf(a_value); }

// Minutes are padded to two digits and the hour is not, as in 9:05.
QString HourMinuteText(int32_t a_ora, int32_t a_minuti) {
    return Format(u"%d%s%.2d"_s, {a_ora, QString(TFormatSettings::Current().TimeSeparator), a_minuti});
}

}  // namespace

TDateTime TCalvexa_Date_Helper::Now_UTC() { return TClock::NowUTC(); }

TDateTime TCalvexa_Date_Helper::Local_to_UCT(TDateTime ADTLocal) { return LocalToUTC(ADTLocal); }

TDateTime TCalvexa_Date_Helper::UTC_to_Local(TDateTime ADTUTC) { return UTCToLocal(ADTUTC); }

void TCalvexa_Date_Helper::SetNowLocalAndNowUTC(TDateTime& ADTLocal, TDateTime& ADTUTC) {
    TClock::NowLocalAndUTC(ADTLocal, ADTUTC);
}

QString TCalvexa_Date_Helper::ToDisplayText_DaysShort(TDateTime ADateFrom, TDateTime ADateTo) {
    const int32_t n = NumeroDiGiorniDiPermanenza(ADateFrom, ADateTo);
    TDaysShortCache& cache = DaysShortCache();
    std::lock_guard lock(cache.Lock);
    auto it = cache.Texts.constFind(n);
    // The text is copied out while the lock is still held, so a later insert cannot disturb it.
    if (it != cache.Texts.constEnd()) return *it;
    const QString text = n == 1 ? Format(u"1 %s"_s, {TTraduci::Id(2525)}) : Format(u"%d %s"_s, {n, TTraduci::Id(2526)});
    cache.Texts.insert(n, text);
    return text;
}

TIsOggiDomaniResult TCalvexa_Date_Helper::IsOggiDomani(TDateTime ADate) {
    TIsOggiDomaniResult r;
    if (ADate == 0) return r;
    const TDateTime day = DateOf(ADate);
    // Today is read once, so the three flags refer to the same day even if midnight passes
    // meanwhile, and at most one of them is true.
    const TDateTime today = TClock::Today();
    r.IsIeri = day == IncDay(today, -1);
    r.IsOggi = day == today;
    r.IsDomani = day == IncDay(today, 1);
    return r;
}

void TCalvexa_Date_Helper::CreaDataPO_Da_A(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione,
                                           TDateTime& a_po_da, TDateTime& a_po_a) {
    // Both raises come before any assignment, so the caller's bounds keep their old values on
    // failure.
    if (NoDay(a_data)) throw Exception(ErrorMessageText());
    switch (a_porzione) {
        case TSingoloGiorno_Porzione_Enum::SoloMattina:
            a_po_da = RecordTime_APartireDa_Mezzanotte(a_data);
            a_po_a = RecordTime_FinoA_Mattina(a_data);
            return;
        case TSingoloGiorno_Porzione_Enum::SoloPomeriggio:
            a_po_da = RecordTime_APartireDa_Pomeriggio(a_data);
            a_po_a = RecordTime_FinoA_Mezzanotte(a_data);
            return;
        case TSingoloGiorno_Porzione_Enum::TuttoIlGiorno:
            a_po_da = RecordTime_APartireDa_Mezzanotte(a_data);
            a_po_a = RecordTime_FinoA_Mezzanotte(a_data);
            return;
        default:
            throw Exception(ErrorMessageText());
    }
}

TDateTime TCalvexa_Date_Helper::RecordTime_APartireDa_Mezzanotte(TDateTime a_date) {
    return NoDay(a_date) ? 0 : DayAt(a_date, 0);
}

TDateTime TCalvexa_Date_Helper::RecordTime_APartireDa_Pomeriggio(TDateTime a_date) {
    return NoDay(a_date) ? 0 : DayAt(a_date, kPomeriggioMSecs);
}

TDateTime TCalvexa_Date_Helper::RecordTime_FinoA_Mattina(TDateTime a_date) {
    // One millisecond before the afternoon starts, so a morning and an afternoon of the same day
    // neither overlap nor share an instant.
    return NoDay(a_date) ? 0 : DayAt(a_date, kPomeriggioMSecs - 1);
}

TDateTime TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(TDateTime a_date) {
    return NoDay(a_date) ? 0 : DayAt(a_date, kMSecsPerDay - 1);
}

int32_t TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(TDateTime a_dataArrivo, TDateTime a_dataPartenza) {
    if (NoDay(a_dataArrivo) || NoDay(a_dataPartenza)) return 0;
    const double diff = DateOf(a_dataPartenza) - DateOf(a_dataArrivo);
    // The added 1 counts both end days: the 10th to the 12th gives 3, and so does the 12th to the
    // 10th.
    return int32_t(diff < 0 ? -diff : diff) + 1;
}

QString TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toText(TDateTime a_dataArrivo, bool a_arrivoIncludeMattina,
                                                                TDateTime a_dataPartenza,
                                                                bool a_partenzaIncludePomeriggio, double& a_ggTotali) {
    return StayText(a_dataArrivo, a_arrivoIncludeMattina, a_dataPartenza, a_partenzaIncludePomeriggio, a_ggTotali,
                    kShortTexts);
}

QString TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza_toTextLungo(TDateTime a_dataArrivo,
                                                                     bool a_arrivoIncludeMattina,
                                                                     TDateTime a_dataPartenza,
                                                                     bool a_partenzaIncludePomeriggio,
                                                                     double& a_ggTotali) {
    // Days are compared without their times, so an arrival later in the day than a departure on
    // the same date is accepted. A missing date does not raise and goes on to the text for no
    // days.
    if (!NoDay(a_dataArrivo) && !NoDay(a_dataPartenza) && DateOf(a_dataArrivo) > DateOf(a_dataPartenza))
        throw Exception(ErrorMessageText());
    return StayText(a_dataArrivo, a_arrivoIncludeMattina, a_dataPartenza, a_partenzaIncludePomeriggio, a_ggTotali,
                    kLongTexts);
}

void TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo(int32_t& a_ora, int32_t& a_minuti) {
    a_ora = kOraInizialeDelPomeriggioAmministrativo;
    a_minuti = kMinutiInizialiDelPomeriggioAmministrativo;
}

void TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa(int32_t& a_ora, int32_t& a_minuti) {
    int32_t ora = 0, minuti = 0;
    GetOraInizialeDelPomeriggioAmministrativo(ora, minuti);
    // An afternoon starting in hour 0 is refused, because stepping back from 0:00 would give hour
    // -1.
    if (ora <= 0 || minuti < 0) throw Exception(ErrorMessageText());
    // Steps back one minute, borrowing from the hour when needed: 14:00 gives 13:59, while 14:30
    // would give 14:29.
    if (minuti == 0) {
        a_ora = ora - 1;
        a_minuti = 59;
    } else {
        a_ora = ora;
        a_minuti = minuti - 1;
    }
}

QString TCalvexa_Date_Helper::GetOraInizialeDelPomeriggioAmministrativo_ToString() {
    int32_t ora = 0, minuti = 0;
    GetOraInizialeDelPomeriggioAmministrativo(ora, minuti);
    return HourMinuteText(ora, minuti);
}

QString TCalvexa_Date_Helper::GetOraFinaleDellaMattinaAmministrativa_ToString() {
    int32_t ora = 0, minuti = 0;
    GetOraFinaleDellaMattinaAmministrativa(ora, minuti);
    return HourMinuteText(ora, minuti);
}

bool TCalvexa_Date_Helper::EMattinaAmministrativa(TDateTime a_dt_local) {
    int32_t ora = 0, minuti = 0;
    GetOraFinaleDellaMattinaAmministrativa(ora, minuti);
    // The limit is 13 * 60 + 59 = 839 and is itself excluded, so 13:58 is the last minute that
    // passes.
    return MinutesOfDay(a_dt_local) < ora * 60 + minuti;
}

bool TCalvexa_Date_Helper::EMattinaAmministrativa() { return EMattinaAmministrativa(TClock::Now()); }

bool TCalvexa_Date_Helper::EPomeriggioAmministrativo(TDateTime a_dt_local) {
    int32_t ora = 0, minuti = 0;
    GetOraInizialeDelPomeriggioAmministrativo(ora, minuti);
    return MinutesOfDay(a_dt_local) >= ora * 60 + minuti;
}

bool TCalvexa_Date_Helper::EPomeriggioAmministrativo() { return EPomeriggioAmministrativo(TClock::Now()); }

// Negates the afternoon test rather than calling EMattinaAmministrativa, which keeps the minute
// 13:59 bookable.
bool TCalvexa_Date_Helper::PuoiPrenotareMattina() { return !EPomeriggioAmministrativo(); }
