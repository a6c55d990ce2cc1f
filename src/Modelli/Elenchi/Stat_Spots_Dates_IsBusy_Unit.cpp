#include "Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"

#include <QSet>
#include <mutex>

#include "Base/TCalvexa_Dati_Unit.h"
#include "DateTimeCore_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Spots_Dates_IsBusy_detail {

void Widen(TDateTime& a_min, TDateTime& a_max, TDateTime a_date) {
    if (a_min == 0 || a_date < a_min) a_min = a_date;
    if (a_max == 0 || a_date > a_max) a_max = a_date;
}

}  // namespace Stat_Spots_Dates_IsBusy_detail

void TStat_Spot_Dates_IsBusy::AddBusyDate(TDateTime ADate, const QString& /*ABookingId*/) {
    Stat_Spots_Dates_IsBusy_detail::Widen(FDateMin, FDateMax, ADate);
    FDict_Date_IsBusy[ADate] = true;
}

bool TStat_Spot_Dates_IsBusy::GetIsBusy(TDateTime ADate, bool& AIsBusy) const {
    AIsBusy = FDict_Date_IsBusy.contains(ADate);
    return AIsBusy;
}

void TStat_Spots_Dates_IsBusy::AddBusyDate(TDateTime ADate, const QString& ABookingId, TPOTipo_Enum ABookingState,
                                           const QString& ABeachId, const QString& ASpotId) {
    Stat_Spots_Dates_IsBusy_detail::Widen(FDateMin, FDateMax, ADate);
    if (!FList_BeachIds.contains(ABeachId)) FList_BeachIds.append(ABeachId);
    std::shared_ptr<TStat_Spot_Dates_IsBusy>& spot = FDict_SpotId_Dates[ASpotId];
    if (!spot) spot = std::make_shared<TStat_Spot_Dates_IsBusy>(ASpotId);
    spot->AddBusyDate(ADate, ABookingId);
    if (!ABookingId.isEmpty()) {
        QStringList& ids = FDict_SpotId_Dates_BookingIds[ASpotId][ADate];
        if (!ids.contains(ABookingId)) ids.append(ABookingId);
    }
    if (ABookingState != TPOTipo_Enum::POTipo_NON_SPECIFICATO) FDict_SpotId_Dates_BookingState[ASpotId][ADate] = ABookingState;
}

bool TStat_Spots_Dates_IsBusy::GetIsBusy(const QString& ASpotId, TDateTime ADate, bool& AIsBusy) const {
    AIsBusy = false;
    const auto it = FDict_SpotId_Dates.constFind(ASpotId);
    return it != FDict_SpotId_Dates.cend() && it.value()->GetIsBusy(ADate, AIsBusy);
}

const QStringList* TStat_Spots_Dates_IsBusy::GetBookingIds(const QString& ASpotId, TDateTime ADate) const {
    const auto it = FDict_SpotId_Dates_BookingIds.constFind(ASpotId);
    if (it == FDict_SpotId_Dates_BookingIds.cend()) return nullptr;
    const auto d = it.value().find(ADate);
    return d == it.value().end() ? nullptr : &d->second;
}

TPOTipo_Enum TStat_Spots_Dates_IsBusy::GetBookingState(const QString& ASpotId, TDateTime ADate) const {
    const auto it = FDict_SpotId_Dates_BookingState.constFind(ASpotId);
    if (it == FDict_SpotId_Dates_BookingState.cend()) return TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    const auto d = it.value().find(ADate);
    return d == it.value().end() ? TPOTipo_Enum::POTipo_NON_SPECIFICATO : d->second;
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
        for (TDateTime d = first; d <= last; d += 1) {
            // The spots of a cancelled or ended booking already stop at its concluded day here.
            for (const TPosizioneSullaSpiaggia* pss : TPrenotazione_PostiDelPeriodo(*po, QString(), d, d, true, now)) {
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
    return Create_fromBookingList(result->Bookings());
}

std::unique_ptr<TGrid_CountResourcePerDay_Model> TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(
    const TStat_Spots_Dates_IsBusy* AStat) {
    auto model = std::make_unique<TGrid_CountResourcePerDay_Model>();
    if (!AStat) return model;
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TElencoDi_Spiaggia* spiagge = dati && dati->Topologia ? dati->Topologia->Spiagge() : nullptr;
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
            if (!onBeach.contains(spotId)) continue;
            int32_t row = 0;
            TIconeArea_Insieme_Enum kind = 0;
            const QString header = SpotId_ToCodeAtLabel(spotId, row, kind);
            if (anyAdded && row != lastRow) {
                model->AddRow_Empty();
                model->AddRow_Empty();
                inRow = 0;
            }
            if (inRow > 0 && inRow % 10 == 0) {
                model->AddRow_Empty();
                inRow = 0;
            }
            ++inRow;
            anyAdded = true;
            lastRow = row;
            model->AddRow_Resource(spotId, header);
            for (TDateTime d = d1; d <= d2; d += 1) {
                bool busy = false;
                if (!AStat->GetIsBusy(spotId, d, busy)) continue;
                model->AddCell(spotId, d, 1);
                model->AddCellTagString(spotId, d, AStat->GetBookingIds(spotId, d));
                model->AddCellBookingState(spotId, d, AStat->GetBookingState(spotId, d));
            }
        }
    }
    return model;
}
