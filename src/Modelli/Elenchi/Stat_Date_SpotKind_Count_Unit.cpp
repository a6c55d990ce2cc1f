/*
 * Turns a list of bookings into counts held on three nested levels (all beaches, one beach, one
 * day) and then into the rows and cells of a grid. Counting goes down through the AddSpot methods,
 * where the two outer levels widen their date span, note the spot kind and create the next level
 * on first use. The bool look-ups take the same path and give false with a value of 0 where a
 * level has no entry. Create_fromSharedData runs the whole count under the bookings lock;
 * CreateModel_fromSpots then needs only the finished counts and the topology.
 */
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_PostiDelPeriodo_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Date_SpotKind_Count_detail {

// Zero stands for "no date yet", so the first date sets both ends: 45000 gives 45000..45000, and a
// later 44998 moves only the lower end.
void Widen(TDateTime& a_min, TDateTime& a_max, TDateTime a_date) {
    if (a_min == 0 || a_date < a_min) a_min = a_date;
    if (a_max == 0 || a_date > a_max) a_max = a_date;
}

// Keeps the kinds in the order first met, each once: CreateModel_fromSpots makes a row per entry,
// so a duplicate would repeat a row id.
void AppendKind(QList<TIconeArea_Insieme_Enum>& a_list, TIconeArea_Insieme_Enum a_kind) {
    if (!a_list.contains(a_kind)) a_list.append(a_kind);
}

// The span of days a booking's state lets it count; false when it counts none.
bool DaysOf(const TPrenotazione& a_po, TDateTime& a_first, TDateTime& a_last) {
    switch (a_po.Stato()) {
        case TPOTipo_Enum::POTipo_Prenotazione:
        case TPOTipo_Enum::POTipo_Occupazione:
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
            a_first = DateTimeCore::DateOf(a_po.DataOraDa());
            a_last = DateTimeCore::DateOf(a_po.DataOraA());
            break;
        // These count up to the concluded day, not the planned end: booked from the 10th to the
        // 20th and concluded on the 14th, a booking gives 10..14.
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            a_first = DateTimeCore::DateOf(a_po.DataOraDa());
            a_last = DateTimeCore::DateOf(a_po.ConclusoDataOra);
            break;
        default:
            return false;
    }
    // Both ends are included, so a one-day stay passes with first equal to last. A booking
    // concluded before its first day fails here with both outputs already written; use them only
    // on true.
    return a_last >= a_first;
}

}  // namespace Stat_Date_SpotKind_Count_detail

// ---- one beach, one day

void TStat_Date_Spots::AddSpot(const QString& /*ABookingId*/, const QString& /*ASpotId*/,
                               TIconeArea_Insieme_Enum ASpotKind, TIconeArea_Insieme_TipoEnum AEntityKind) {
    // A new key starts at 0. The ids are not used, so repeated calls are not noticed: the caller
    // must call once per booked spot and day.
    ++FDict_SpotKind_Count[ASpotKind];
    ++FDict_SpotEntityKind_Count[AEntityKind];
}

// AValue is written in both cases. An entry exists only after its first increment, so a 0 comes
// with false.
bool TStat_Date_Spots::GetValue_forSpotKind(TIconeArea_Insieme_Enum ASpotKind, int32_t& AValue) const {
    const auto it = FDict_SpotKind_Count.find(ASpotKind);
    AValue = it == FDict_SpotKind_Count.end() ? 0 : it->second;
    return it != FDict_SpotKind_Count.end();
}

bool TStat_Date_Spots::GetValue_forEntity(TIconeArea_Insieme_TipoEnum AEntity, int32_t& AValue) const {
    const auto it = FDict_SpotEntityKind_Count.find(AEntity);
    AValue = it == FDict_SpotEntityKind_Count.end() ? 0 : it->second;
    return it != FDict_SpotEntityKind_Count.end();
}

// Groups the kinds by Insieme_to_Tipo, not by the entity handed to AddSpot. Two matching kinds
// with counts 3 and 4 give AValue 7 and the result 2; the result 0 means that no kind matched.
int32_t TStat_Date_Spots::SumValues_forEntity(TIconeArea_Insieme_TipoEnum AEntity, int32_t& AValue) const {
    AValue = 0;
    int32_t summed = 0;
    for (const auto& [kind, count] : FDict_SpotKind_Count) {
        if (TIconeAreaHelper::Insieme_to_Tipo(kind) != AEntity) continue;
        AValue += count;
        ++summed;
    }
    return summed;
}

// ---- one beach

void TStat_BeachId_Dates::AddSpot(TDateTime ADate, const QString& ABookingId, const QString& ASpotId,
                                  TIconeArea_Insieme_Enum ASpotKind, TIconeArea_Insieme_TipoEnum AEntityKind) {
    Stat_Date_SpotKind_Count_detail::Widen(FDateMin, FDateMax, ADate);
    Stat_Date_SpotKind_Count_detail::AppendKind(FList_SpotKind, ASpotKind);
    // A reference to the map's own slot, so filling it stores the day. The key is the exact date
    // value: a time of day would split one day into several entries, which is why the factory
    // passes whole days.
    std::unique_ptr<TStat_Date_Spots>& item = FDict_Date_Items[ADate];
    if (!item) item = std::make_unique<TStat_Date_Spots>(ADate);
    item->AddSpot(ABookingId, ASpotId, ASpotKind, AEntityKind);
}

const TStat_Date_Spots* TStat_BeachId_Dates::GetItem_byDate(TDateTime ADate) const {
    const auto it = FDict_Date_Items.find(ADate);
    return it == FDict_Date_Items.end() ? nullptr : it->second.get();
}

bool TStat_BeachId_Dates::GetValue_forSpotKind(TDateTime ADate, TIconeArea_Insieme_Enum ASpotKind,
                                               int32_t& AValue) const {
    // Cleared first, because the short-circuit below leaves AValue untouched when the day has no
    // item.
    AValue = 0;
    const TStat_Date_Spots* item = GetItem_byDate(ADate);
    return item && item->GetValue_forSpotKind(ASpotKind, AValue);
}

bool TStat_BeachId_Dates::GetValue_or_SumValues_forEntity(TDateTime ADate, TIconeArea_Insieme_TipoEnum AEntity,
                                                          int32_t& AValue) const {
    AValue = 0;
    const TStat_Date_Spots* item = GetItem_byDate(ADate);
    if (!item) return false;
    // The entity's own count wins and the kinds are not added to it: AddSpot raises both maps for
    // the same spot, so adding them could count it twice.
    if (item->GetValue_forEntity(AEntity, AValue)) return true;
    return item->SumValues_forEntity(AEntity, AValue) > 0;
}

QList<TIconeArea_Insieme_Enum> TStat_BeachId_Dates::GetSortedSpotKinds() const {
    QList<TIconeArea_Insieme_Enum> kinds = FList_SpotKind;
    SpotKind_Sort_byEntity_and_byKindName(kinds);
    return kinds;
}

// ---- all beaches

void TStat_Date_SpotKind_Count::AddSpot(TDateTime ADate, const QString& ABookingId, const QString& ASpotId,
                                        const QString& ABeachId, TIconeArea_Insieme_Enum ASpotKind,
                                        TIconeArea_Insieme_TipoEnum AEntityKind) {
    // This span covers all beaches together, while each beach widens its own in the call below.
    // The grid walks this wider one for its rows.
    Stat_Date_SpotKind_Count_detail::Widen(FDateMin, FDateMax, ADate);
    Stat_Date_SpotKind_Count_detail::AppendKind(FList_SpotKind, ASpotKind);
    std::unique_ptr<TStat_BeachId_Dates>& beach = FDict_BeachId_Items[ABeachId];
    if (!beach) beach = std::make_unique<TStat_BeachId_Dates>(ABeachId);
    beach->AddSpot(ADate, ABookingId, ASpotId, ASpotKind, AEntityKind);
}

QStringList TStat_Date_SpotKind_Count::GetBeachIdArray() const {
    QStringList ids;
    for (const auto& entry : FDict_BeachId_Items) ids.append(entry.first);
    return ids;
}

// Null for a beach without counts. The object stays owned by these statistics, so the pointer must
// not outlive them.
const TStat_BeachId_Dates* TStat_Date_SpotKind_Count::GetItemForBeachId(const QString& ABeachId) const {
    const auto it = FDict_BeachId_Items.find(ABeachId);
    return it == FDict_BeachId_Items.end() ? nullptr : it->second.get();
}

QList<TIconeArea_Insieme_Enum> TStat_Date_SpotKind_Count::GetSortedSpotKinds() const {
    // Sorts a copy, which leaves FList_SpotKind in its first-met order and the method const.
    QList<TIconeArea_Insieme_Enum> kinds = FList_SpotKind;
    SpotKind_Sort_byEntity_and_byKindName(kinds);
    return kinds;
}

bool TStat_Date_SpotKind_Count::GetValue_forSpotKind(const QString& ABeachId, TDateTime ADate,
                                                     TIconeArea_Insieme_Enum ASpotKind, int32_t& AValue) const {
    AValue = 0;
    const TStat_BeachId_Dates* beach = GetItemForBeachId(ABeachId);
    return beach && beach->GetValue_forSpotKind(ADate, ASpotKind, AValue);
}

bool TStat_Date_SpotKind_Count::GetValue_or_SumValues_forEntity(const QString& ABeachId, TDateTime ADate,
                                                                TIconeArea_Insieme_TipoEnum AEntity,
                                                                int32_t& AValue) const {
    AValue = 0;
    const TStat_BeachId_Dates* beach = GetItemForBeachId(ABeachId);
    return beach && beach->GetValue_or_SumValues_forEntity(ADate, AEntity, AValue);
}

// ---- factories

std::unique_ptr<TStat_Date_SpotKind_Count> TStat_Date_SpotKind_Count_Factory::Create_fromBookingList(
    const TElencoDi_Prenotazione* ABookingList) {
    auto stat = std::make_unique<TStat_Date_SpotKind_Count>();
    if (!ABookingList) return stat;
    const TCalvexa_TieniDati tieni;  // one snapshot of the topology for the whole count
    // The clock read once: each reading looks up the time zone.
    const TDateTime now = TClock::Now();
    // One spot holder of the current booking with its beach and kinds. A failed look-up is kept
    // with Ok false and passed over in the day loop.
    struct TResolved {
        const TPosizioneSullaSpiaggia* Pss = nullptr;
        bool Ok = false;
        QString BeachId;
        TIconeArea_Insieme_Enum Kind = 0;
        TIconeArea_Insieme_TipoEnum Entity = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    };
    std::vector<TResolved> resolved;
    for (const std::unique_ptr<TPrenotazione>& po : ABookingList->List()) {
        if (!po) continue;
        TDateTime first = 0;
        TDateTime last = 0;
        if (!Stat_Date_SpotKind_Count_detail::DaysOf(*po, first, last)) continue;
        // Each of the booking's spots resolved once, not on every day of its stay.
        resolved.clear();
        for (const auto& holder : po->PosizioniSullaSpiaggia()->List()) {
            if (!holder) continue;
            TResolved r;
            // The address ties an entry of the day's list back to this one; CellaId could not tell
            // apart two holders of the same spot. It holds only while the booking is not replaced,
            // hence the lock in Create_fromSharedData.
            r.Pss = holder.get();
            r.Ok = SpotId_ResolveInfo(holder->CellaId, r.BeachId, r.Kind, r.Entity);
            resolved.push_back(std::move(r));
        }
        // Both ends count: a stay from the 10th to the 12th visits three days. The spots are asked
        // for again on each day, so a spot adds nothing on a day whose list lacks it.
        for (TDateTime d = first; d <= last; d += 1) {
            for (const TPosizioneSullaSpiaggia* pss : TPrenotazione_PostiDelPeriodo(*po, QString(), d, d, true, now)) {
                // The booking's own few spots, in the order the day's list gives them.
                const auto r = std::find_if(resolved.cbegin(), resolved.cend(),
                                            [pss](const TResolved& a_r) { return a_r.Pss == pss; });
                if (r == resolved.cend() || !r->Ok) continue;
                stat->AddSpot(d, po->Id, pss->CellaId, r->BeachId, r->Kind, r->Entity);
            }
        }
    }
    return stat;
}

std::unique_ptr<TStat_Date_SpotKind_Count> TStat_Date_SpotKind_Count_Factory::Create_fromSharedData() {
    const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QString());
    const TBeachView_ReadResult* result = uso.Valido();
    // Null means no valid reading, whereas a valid one without bookings gives an empty object. As
    // uso is declared before the lock, the lock is released first and the reading after it.
    if (!result) return nullptr;
    // A booking replaced in place (the card's save) waits until the count is made.
    const std::lock_guard lock(result->BookingsLock());
    return Create_fromBookingList(result->Bookings());
}

QString TView_Grid_CountSpotKindPerDay_ModelFactory::CreateId_forSpotKind(const QString& ABeachId,
                                                                         TIconeArea_Insieme_Enum ASpotKind) {
    // ParseId_forSpotKind reads this form back, so the two must change together. Beach "B1" with
    // kind 12 gives "BeachId=B1;SpotKind=12".
    return u"BeachId=%1;SpotKind=%2"_s.arg(ABeachId).arg(ASpotKind);
}

bool TView_Grid_CountSpotKindPerDay_ModelFactory::ParseId_forSpotKind(const QString& AId, QString& ABeachId,
                                                                      TIconeArea_Insieme_Enum& ASpotKind) {
    // The outputs are set again only after the number has been read, so a false or an exception
    // leaves them empty and 0.
    ABeachId.clear();
    ASpotKind = 0;
    const QStringList parts = AId.split(u';');
    if (parts.size() != 2) return false;
    if (!parts[0].startsWith(u"BeachId="_s) || !parts[1].startsWith(u"SpotKind="_s)) return false;
    const QStringList beach = parts[0].split(u'=');
    const QStringList kind = parts[1].split(u'=');
    // A beach id holding '=' gives three pieces and is refused, as one holding ';' is above.
    // "BeachId=;SpotKind=3" passes with an empty beach id.
    if (beach.size() != 2 || kind.size() != 2) return false;
    bool ok = false;
    const int32_t value = kind[1].trimmed().toInt(&ok);
    // The right shape with a bad number, such as "SpotKind=x", throws instead of returning false,
    // so a caller has to allow for both.
    if (!ok) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {kind[1]}));
    ABeachId = beach[1];
    ASpotKind = value;
    return true;
}

std::unique_ptr<TGrid_CountResourcePerDay_Model> TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(
    const TStat_Date_SpotKind_Count* AStat_Date_SpotKind_Count) {
    auto model = std::make_unique<TGrid_CountResourcePerDay_Model>();
    if (!AStat_Date_SpotKind_Count) return model;
    const TStat_Date_SpotKind_Count& stat = *AStat_Date_SpotKind_Count;
    const TDateTime d1 = DateTimeCore::DateOf(stat.DateMin());
    const TDateTime d2 = DateTimeCore::DateOf(stat.DateMax());
    // The shared pointer keeps the topology alive while spiagge and the beaches found in it are
    // used below.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TElencoDi_Spiaggia* spiagge = dati && dati->Topologia ? dati->Topologia->Spiagge() : nullptr;
    QStringList beachIds = stat.GetBeachIdArray();
    if (spiagge) spiagge->Sort_BeachIdArray(beachIds, TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia);
    for (const QString& beachId : beachIds) {
        QString beachName;
        // The empty id needs no topology entry, so its rows appear even when spiagge is null;
        // beaches with an id are then skipped.
        if (beachId.isEmpty()) {
            beachName = u"Tutte le spiagge"_s;
        } else {
            const TSpiaggia* s = spiagge ? spiagge->Find(beachId) : nullptr;
            if (!s) continue;
            beachName = s->Nome.isEmpty() ? s->Codice : s->Nome;
        }
        const TStat_BeachId_Dates* beach = stat.GetItemForBeachId(beachId);
        if (!beach) continue;
        for (const TIconeArea_Insieme_Enum kind : beach->GetSortedSpotKinds()) {
            const QString rowId = CreateId_forSpotKind(beachId, kind);
            model->AddRow_Resource(rowId, u"%1 %2"_s.arg(beachName, ElementoSpiaggia_KindToText(kind)));
            for (TDateTime d = d1; d <= d2; d += 1) {
                int32_t value = 0;
                // A day without a count gets no cell at all, rather than a cell with 0.
                if (beach->GetValue_forSpotKind(d, kind, value)) model->AddCell(rowId, d, value);
            }
        }
    }
    return model;
}
