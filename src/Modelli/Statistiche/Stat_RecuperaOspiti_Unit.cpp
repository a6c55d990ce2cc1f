/*
 * Turns a day's booking sums and the usage of resources into chart slices, each with a value, a
 * label and a colour. SommeDelGiorno supplies the sums that Composizione and Conteggi read, while
 * PrimeTreRisorse picks ids that Risorsa can chart from the same usage table. No state is kept
 * between calls.
 */
#include "Modelli/Statistiche/Stat_RecuperaOspiti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <memory>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TBookingsSum_ForPeriod> TStat_RecuperaOspiti::SommeDelGiorno(const TBookings_Equipments_Spots_SumPerDayList* ASource,
                                                                             TDateTime ADay) {
    if (!ASource || !ASource->BookingsSum_ForDay_List()) return nullptr;
    // The day without its time serves as both ends of the period, so the sums cover that day
    // alone.
    const TDateTime day = DateTimeCore::DateOf(ADay);
    return ASource->BookingsSum_ForDay_List()->GetInfoForPeriod(day, day);
}

int32_t TStat_RecuperaOspiti::Gruppi(const TBookingsSum_ForPeriod& s) {
    // With 3 groups and 2 unspecified the result is 5, so the unspecified ones are not lost from
    // the composition.
    return s.TotaleOspiteTipo_Gruppi() + s.TotaleOspiteTipo_NonSpecificato();
}

QList<TStat_Fetta> TStat_RecuperaOspiti::Composizione(const TBookingsSum_ForPeriod& s) {
    const int32_t g = Gruppi(s);
    // Zero values keep their slice, so the list has four entries in a fixed order.
    return {
        {double(s.TotaleOspiteTipo_Singoli()), Format(TTraduci::Id(702), {s.TotaleOspiteTipo_Singoli()}), kSingoli},
        {double(s.TotaleOspiteTipo_Coppie()), Format(TTraduci::Id(703), {s.TotaleOspiteTipo_Coppie()}), kCoppie},
        {double(s.TotaleOspiteTipo_Famiglie()), Format(TTraduci::Id(704), {s.TotaleOspiteTipo_Famiglie()}), kFamiglie},
        {double(g), Format(TTraduci::Id(705), {g}), kGruppi},
    };
}

QList<TStat_Fetta> TStat_RecuperaOspiti::Conteggi(const TBookingsSum_ForPeriod& s) {
    return {
        {double(s.TotaleAdulti()), Format(TTraduci::Id(717), {s.TotaleAdulti()}), 0x00FFFFFF},
        {double(s.TotaleMinori()), Format(TTraduci::Id(718), {s.TotaleMinori()}), 0x00FFFFFF},
        {double(s.TotaleBambini()), Format(u"Bambini %d"_s, {s.TotaleBambini()}), 0x00FFFFFF},
    };
}

QStringList TStat_RecuperaOspiti::PrimeTreRisorse(const QHash<QString, int32_t>& AUsage) {
    QList<QPair<QString, int32_t>> pairs;
    for (auto it = AUsage.cbegin(); it != AUsage.cend(); ++it) pairs.append({it.key(), it.value()});
    // A hash has no dependable order, so the tie on the count is settled by id to make the result
    // repeatable. Usage b=2, a=2, c=1, d=5 gives c, a, b.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second < b.second;
        return a.first < b.first;
    });
    QStringList out;
    for (qsizetype i = 0; i < pairs.size() && i < 3; ++i) out << pairs[i].first;
    return out;
}

void TStat_RecuperaOspiti::Risorsa(const TRisorse* AResources, const QHash<QString, int32_t>& AUsage, const QString& AId,
                                   QString& ATitle, QList<TStat_Fetta>& ASlices) {
    // The caller's list may hold an earlier chart's slices.
    ASlices.clear();
    const TRisorsa* r = (!AId.isEmpty() && AResources) ? AResources->Find(AId) : nullptr;
    if (!r) {
        ATitle = TTraduci::Id(713);
        // One slice of value 0 with no label, so the list is not left empty.
        ASlices.append({0, QString(), kNonUsato});
        return;
    }
    const QString name = r->GetNomePluraleOSingolare();
    ATitle = name;
    // A resource missing from the usage table counts as 0 in use.
    const int32_t used = AUsage.value(AId, 0);
    const int32_t q = r->Quantita();
    // Without a quantity no free part can be worked out, so only the used slice is given, even at
    // 0. A quantity of 10 with none used gives one free slice of 10; with 4 used it gives slices
    // of 4 and 6.
    if (q < 1)
        ASlices.append({double(used), Format(TTraduci::Id(712), {used, name}), kOccupate});
    else if (used < 1)
        ASlices.append({double(q), Format(TTraduci::Id(711), {q, name}), kLibere});
    else {
        ASlices.append({double(used), Format(TTraduci::Id(709), {used, name}), kOccupate});
        ASlices.append({double(q - used), Format(TTraduci::Id(710), {q - used, name}), kLibere});
    }
}
