/*
 * Turns project data into plain values for the calendar and the printed list, keeping no state
 * between calls. The three functions do not depend on each other. The two calendar builders copy
 * what they need into a new container that the caller owns, and answer missing input with an empty
 * container, not with null, so the result can be used without a test.
 */
#include "UI/ArriviPartenze/ArriviEPartenze_VistaHelpers_Unit.h"

#include <QDate>
#include <QLocale>

#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

std::unique_ptr<TCalendar_Seasons> TArriviEPartenze_Calendario::Seasons(const TStagioni* AStagioni) {
    auto out = std::make_unique<TCalendar_Seasons>();
    if (!AStagioni) return out;
    for (const TStagione* s : AStagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC)) {
        if (!s) continue;
        auto c = std::make_unique<TCalendar_Season>();
        // Both ends lose their time of day, so a season is bounded by calendar days.
        c->DateStart = DateOf(s->DataDa());
        c->DateEnd = DateOf(s->DataA());
        c->Color = s->Colore();
        c->DisplayText = s->Nome();
        out->Add(std::move(c));
    }
    return out;
}

std::unique_ptr<TCalendar_Stat_perDay> TArriviEPartenze_Calendario::PercentBusy(const TStat_Date_SpotKind_Count* AStat,
                                                                               const TTopologia* ATopologia) {
    auto out = std::make_unique<TCalendar_Stat_perDay>();
    if (!AStat || !ATopologia || !ATopologia->Spiagge() || AStat->DateMin() <= 0) return out;
    const int32_t umbrella = int32_t(TIconeArea_Insieme_TipoEnum::iait_Ombrellone);
    // Beaches by name, as the statistic's beach ids sorted that way.
    QList<const TSpiaggia*> beaches;
    // The loop starts from the topology's beaches, so a beach id that only the statistic knows
    // adds nothing to either sum.
    for (const TSpiaggia* b : ATopologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia))
        if (b && AStat->GetBeachIdArray().contains(b->Id)) beaches << b;
    for (TDateTime d = DateOf(AStat->DateMin()); d <= DateOf(AStat->DateMax()); d += 1) {
        int64_t busy = 0;
        int64_t total = 0;
        bool counted = false;
        for (const TSpiaggia* b : beaches) {
            int32_t v = 0;
            // A beach without a value for this day stays out of both sums; its umbrellas do not
            // lower the percentage.
            if (!AStat->GetValue_or_SumValues_forEntity(b->Id, d, TIconeArea_Insieme_TipoEnum::iait_Ombrellone, v)) continue;
            counted = true;
            busy += v;
            total += b->GetSpotCount_byEntity(umbrella);
        }
        // A day on which no beach has a value gets no entry, which is not the same as an entry of
        // 0.
        if (!counted) continue;
        // The beaches are summed before dividing: 10 busy of 40 and 5 busy of 10 give 1500 / 50 =
        // 30, not the mean of 25 and 50. One umbrella busy of 8 gives 12.
        const int32_t pct = busy > 0 && total > 0 ? int32_t((busy * 100) / total) : 0;
        (void)out->Add(d, pct);
    }
    return out;
}

QString TArriviEPartenze_Stampa::Titolo(TVista_Enum AGroup, TDateTime AFirstDay, TDateTime ALastDay) {
    const auto giorno = [](TDateTime d) { return QLocale().toString(DateTimeCore::ToQDate(DateOf(d)), QLocale::ShortFormat); };
    QString t = u"Calvexa"_s + u"  |  "_s + TVista_EnumHelper::ToDisplayText(AGroup);
    // The days are compared without their times, so 10:00 to 18:00 on one date gives the
    // single-day form, as does a last day of 0.
    if (ALastDay != 0 && DateOf(ALastDay) != DateOf(AFirstDay))
        t += u" nel periodo "_s + giorno(AFirstDay) + u" - "_s + giorno(ALastDay);
    else
        t += u" in data "_s + giorno(AFirstDay);
    return t;
}
