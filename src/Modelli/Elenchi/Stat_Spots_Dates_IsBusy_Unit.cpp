/*
 * Records for each spot which days are busy, with the booking ids and a booking state per day, and
 * lays the result out as a grid. The factory walks the bookings day by day into AddBusyDate, which
 * finds or creates the spot and has Mark supply the day's record. Whole days sit in a contiguous
 * run with parallel busy flags; dates that do not fit go to a sorted side list, and Mark and
 * GetDay must choose between the two alike. Adding a date can move these records, so pointers and
 * references to them hold only until the next one is added.
 */
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Spots_Dates_IsBusy_detail {

// A bound of 0 counts as unset, so the first date becomes both ends of the span.
void Widen(TDateTime& a_min, TDateTime& a_max, TDateTime a_date) {
    if (a_min == 0 || a_date < a_min) a_min = a_date;
    if (a_max == 0 || a_date > a_max) a_max = a_date;
}

bool DayBefore(const std::pair<TDateTime, TStat_Spot_Dates_IsBusy::TDay>& a_day, TDateTime a_date) {
    return a_day.first < a_date;
}

}  // namespace Stat_Spots_Dates_IsBusy_detail

TStat_Spot_Dates_IsBusy::TDay& TStat_Spot_Dates_IsBusy::Mark(TDateTime ADate) {
    Stat_Spots_Dates_IsBusy_detail::Widen(FDateMin, FDateMax, ADate);
    const double whole = std::trunc(ADate);
    // Only whole days of moderate size enter the run, which keeps the conversion to int64_t exact
    // and the index sums far from overflow. A date such as 45000.5 goes to FOther.
    if (whole == ADate && std::abs(whole) < 1e9) {
        const auto day = int64_t(whole);
        if (FRun.empty()) {
            FFirst = day;
        } else if (day < FFirst && int64_t(FRun.size()) + (FFirst - day) <= kMaxRun) {
            // Makes room at the front. A run of 3 days from 45000 that receives 44998 grows by 2,
            // to 5 entries from 44998. Both arrays grow alike because a record and its flag share
            // one index.
            const auto grow = size_t(FFirst - day);
            FRun.insert(FRun.begin(), grow, TDay());
            FBusy.insert(FBusy.begin(), grow, 0);
            FFirst = day;
        }
        const int64_t index = day - FFirst;
        // The run never exceeds kMaxRun entries. Its start only moves down and its end only up, so
        // a date once sent to FOther can never fall inside the run later: each date has a single
        // home.
        if (index >= 0 && index < kMaxRun) {
            if (index >= int64_t(FRun.size())) {
                // Days skipped over get a record but keep the flag 0: a run holding only 45000
                // that receives 45004 has five entries, three of them not busy.
                FRun.resize(size_t(index + 1));
                FBusy.resize(size_t(index + 1), 0);
            }
            FBusy[size_t(index)] = 1;
            return FRun[size_t(index)];
        }
    }
    const auto it = std::lower_bound(FOther.begin(), FOther.end(), ADate, Stat_Spots_Dates_IsBusy_detail::DayBefore);
    if (it != FOther.end() && it->first == ADate) return it->second;
    // Inserting at the lower bound keeps FOther sorted, as the binary searches here and in GetDay
    // require.
    return FOther.insert(it, {ADate, TDay()})->second;
}

void TStat_Spot_Dates_IsBusy::AddBusyDate(TDateTime ADate, const QString& /*ABookingId*/) { (void)Mark(ADate); }

void TStat_Spot_Dates_IsBusy::AddBusyDate(TDateTime ADate, const QString& ABookingId, TPOTipo_Enum ABookingState) {
    TDay& day = Mark(ADate);
    // Two bookings on one day leave both ids, each once, but a single state: the last one given,
    // as an unspecified state does not overwrite it.
    if (!ABookingId.isEmpty() && !day.BookingIds.contains(ABookingId)) day.BookingIds.append(ABookingId);
    if (ABookingState != TPOTipo_Enum::POTipo_NON_SPECIFICATO) day.BookingState = ABookingState;
}

bool TStat_Spot_Dates_IsBusy::GetIsBusy(TDateTime ADate, bool& AIsBusy) const {
    AIsBusy = GetDay(ADate) != nullptr;
    return AIsBusy;
}

const TStat_Spot_Dates_IsBusy::TDay* TStat_Spot_Dates_IsBusy::GetDay(TDateTime ADate) const {
    const double whole = std::trunc(ADate);
    if (whole == ADate && std::abs(whole) < 1e9 && !FRun.empty()) {
        const int64_t index = int64_t(whole) - FFirst;
        // Inside the run the flag alone decides, with no need to look in FOther. A skipped day has
        // a record but is not busy, hence null.
        if (index >= 0 && index < int64_t(FRun.size())) return FBusy[size_t(index)] ? &FRun[size_t(index)] : nullptr;
    }
    const auto it = std::lower_bound(FOther.begin(), FOther.end(), ADate, Stat_Spots_Dates_IsBusy_detail::DayBefore);
    return it != FOther.end() && it->first == ADate ? &it->second : nullptr;
}

void TStat_Spots_Dates_IsBusy::AddBusyDate(TDateTime ADate, const QString& ABookingId, TPOTipo_Enum ABookingState,
                                           const QString& ABeachId, const QString& ASpotId) {
    Stat_Spots_Dates_IsBusy_detail::Widen(FDateMin, FDateMax, ADate);
    if (!FList_BeachIds.contains(ABeachId)) FList_BeachIds.append(ABeachId);
    // Successive calls for the same spot skip the hash look-up. The null test comes first because
    // an empty ASpotId would equal the initial FLastSpotId before any spot exists.
    if (!FLastSpot || ASpotId != FLastSpotId) {
        std::shared_ptr<TStat_Spot_Dates_IsBusy>& spot = FDict_SpotId_Dates[ASpotId];
        if (!spot) spot = std::make_shared<TStat_Spot_Dates_IsBusy>(ASpotId);
        FLastSpot = spot.get();  // held by the shared_ptr: a rehash does not move it
        FLastSpotId = ASpotId;
    }
    FLastSpot->AddBusyDate(ADate, ABookingId, ABookingState);
}

const TStat_Spot_Dates_IsBusy* TStat_Spots_Dates_IsBusy::GetSpot(const QString& ASpotId) const {
    const auto it = FDict_SpotId_Dates.constFind(ASpotId);
    return it == FDict_SpotId_Dates.cend() ? nullptr : it.value().get();
}

bool TStat_Spots_Dates_IsBusy::GetIsBusy(const QString& ASpotId, TDateTime ADate, bool& AIsBusy) const {
    AIsBusy = false;
    const TStat_Spot_Dates_IsBusy* spot = GetSpot(ASpotId);
    return spot && spot->GetIsBusy(ADate, AIsBusy);
}

// Null covers an unknown spot and a free day too. The list belongs to the day's record, so read it
// before more dates are added.
const QStringList* TStat_Spots_Dates_IsBusy::GetBookingIds(const QString& ASpotId, TDateTime ADate) const {
    const TStat_Spot_Dates_IsBusy* spot = GetSpot(ASpotId);
    const TStat_Spot_Dates_IsBusy::TDay* day = spot ? spot->GetDay(ADate) : nullptr;
    // A day made busy without a booking id has no list.
    return day && !day->BookingIds.isEmpty() ? &day->BookingIds : nullptr;
}

TPOTipo_Enum TStat_Spots_Dates_IsBusy::GetBookingState(const QString& ASpotId, TDateTime ADate) const {
    const TStat_Spot_Dates_IsBusy* spot = GetSpot(ASpotId);
    const TStat_Spot_Dates_IsBusy::TDay* day = spot ? spot->GetDay(ADate) : nullptr;
    return day ? day->BookingState : TPOTipo_Enum::POTipo_NON_SPECIFICATO;
}

std::unique_ptr<TStat_Spots_Dates_IsBusy> TStat_Spots_Dates_IsBusy_Factory::Create_fromBookingList(
    const TElencoDi_Prenotazione* ABookingList) const {
    auto stat = std::make_unique<TStat_Spots_Dates_IsBusy>();
    if (!ABookingList) return stat;
    const TCalvexa_TieniDati tieni;  // one snapshot of the topology for the whole count
    // The clock read once: each reading looks up the time zone.
    const TDateTime now = TClock::Now();
    for (const std::unique_ptr<TPrenotazione>& po : ABookingList->List()) {
        if (!po) continue;
        const TDateTime first = DateTimeCore::DateOf(po->DataOraDa());
        const TDateTime last = DateTimeCore::DateOf(po->DataOraA());
        // Both ends are included, and a booking whose end day lies before its first day adds
        // nothing.
        for (TDateTime d = first; d <= last; d += 1) {
            // The spots of a cancelled or ended booking already stop at its concluded day here.
            for (const TPosizioneSullaSpiaggia* pss : TPrenotazione_PostiDelPeriodo(*po, QString(), d, d, true, now)) {
                // The beach stored with the place comes first; the look-up by CellaId serves only
                // places that carry none.
                const QString beachId = pss->SpiaggiaId.isEmpty() ? SpotId_ToSpiaggiaId(pss->CellaId) : pss->SpiaggiaId;
                stat->AddBusyDate(d, po->Id, po->Stato(), beachId, pss->CellaId);
            }
        }
    }
    return stat;
}

std::unique_ptr<TStat_Spots_Dates_IsBusy> TStat_Spots_Dates_IsBusy_Factory::Create_fromSharedData() const {
    const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QString());
    const TBeachView_ReadResult* result = uso.Valido();
    if (!result) return nullptr;
    // A booking replaced in place (the card's save) waits until the busy days are recorded.
    const std::lock_guard lock(result->BookingsLock());
    // The lock and the reading are both held until the statistics are complete, since the walk
    // uses raw pointers into the bookings.
    return Create_fromBookingList(result->Bookings());
}

std::unique_ptr<TGrid_CountResourcePerDay_Model> TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(
    const TStat_Spots_Dates_IsBusy* AStat) {
    auto model = std::make_unique<TGrid_CountResourcePerDay_Model>();
    if (!AStat) return model;
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TElencoDi_Spiaggia* spiagge = dati && dati->Topologia ? dati->Topologia->Spiagge() : nullptr;
    // The rows come from the topology, not from the statistics, so without it the model stays
    // empty.
    if (!spiagge) return model;
    const TDateTime d1 = DateTimeCore::DateOf(AStat->DateMin());
    const TDateTime d2 = DateTimeCore::DateOf(AStat->DateMax());
    QStringList beachIds = AStat->GetBeachIdArray();
    spiagge->Sort_BeachIdArray(beachIds, TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia);
    for (const QString& beachId : beachIds) {
        if (beachId.isEmpty()) continue;
        const TSpiaggia* beach = spiagge->Find(beachId);
        if (!beach) continue;
        bool anyAdded = false;
        int32_t lastRow = 0;
        int32_t inRow = 0;
        // The beach's spots once in a set: a search through its sectors per spot grows with the
        // square of the beach.
        const QStringList all = beach->ToCellaIdArray(true, true);
        const QSet<QString> onBeach(all.cbegin(), all.cend());
        for (const QString& spotId : beach->GetSpotIds_Sorted()) {
            // GetSpotIds_Sorted gives the order and the set decides what is shown, so a spot must
            // be in both to get a row.
            if (!onBeach.contains(spotId)) continue;
            int32_t row = 0;
            TIconeArea_Insieme_Enum kind = 0;
            const QString header = SpotId_ToCodeAtLabel(spotId, row, kind);
            // A change of row within the beach leaves two empty rows. anyAdded prevents a gap
            // before the beach's first spot, and clearing inRow prevents a third empty row when
            // the previous row ended on a full ten.
            if (anyAdded && row != lastRow) {
                model->AddRow_Empty();
                model->AddRow_Empty();
                inRow = 0;
            }
            // Splits long rows into tens: with 23 spots, an empty row comes before the 11th and
            // the 21st.
            if (inRow > 0 && inRow % 10 == 0) {
                model->AddRow_Empty();
                inRow = 0;
            }
            ++inRow;
            anyAdded = true;
            lastRow = row;
            model->AddRow_Resource(spotId, header);
            const TStat_Spot_Dates_IsBusy* spot = AStat->GetSpot(spotId);
            // A spot that was never busy keeps its row, with no cells.
            if (!spot) continue;
            // Only the spot's busy days, in order: a look-up for every day of the period would
            // cost the whole grid. Days given with a time of day were never shown, as before.
            spot->ForEachDay(d1, d2, [&](TDateTime d, const TStat_Spot_Dates_IsBusy::TDay& a_day) {
                if (d != DateTimeCore::DateOf(d)) return;
                model->AddCell(spotId, d, 1);
                // A day marked without a booking id still gets its cell and state, but no tag.
                if (!a_day.BookingIds.isEmpty()) model->AddCellTagString(spotId, d, &a_day.BookingIds);
                model->AddCellBookingState(spotId, d, a_day.BookingState);
            });
        }
    }
    return model;
}
