#include "Occupazione/TCache_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QSet>

#include "Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Catalogo/Dict_ResourceId_Count_Unit.h"
#include "Exception_Unit.h"
#include "Base/TCalvexa_Dati_Unit.h"
#include "Base/TElencoDiIdStringa_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Topologia/TIconeAreaHelper_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

template <typename Key, typename Item>
void TCacheMap<Key, Item>::throw_duplicate() {
    throw Exception(u"Duplicates not allowed"_s);
}

namespace {
int64_t DayKey(TDateTime a_date) { return int64_t(DateOf(a_date)); }
}  // namespace

void TCache_PacketId_PacketInfo::Add(std::unique_ptr<TCache_PacketId_PacketInfo_Item> AItem) {
    if (AItem) {
        const QString key = AItem->PacketId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_PacketId_PacketInfo::Get_PacketText_or_PacketName(const QString& APacketId) const {
    const auto* i = Find_byPacketId(APacketId);
    if (!i) return QString();
    return i->PacketResourcesDisplayText.isEmpty() ? i->PacjetName : i->PacketResourcesDisplayText;
}

QString TCache_PacketId_PacketInfo::Get_Name(const QString& APacketId) const {
    const auto* i = Find_byPacketId(APacketId);
    return i ? i->PacjetName : QString();
}

void TCache_SpotId_PacchettoPredefinito::Add(std::unique_ptr<TCache_SpotId_PacchettoPredefinito_Item> AItem) {
    if (AItem) {
        const QString key = AItem->SpotId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_SpotId_PacchettoPredefinito::Get_PacketRisorseIncluse(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    if (!i) return QString();
    return i->PacketResourcesDisplayText.isEmpty() ? i->PacjetName : i->PacketResourcesDisplayText;
}

QString TCache_SpotId_PacchettoPredefinito::Get_PacketName(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->PacjetName : QString();
}

int32_t TCache_SpotId_PacchettoPredefinito::Get_PriceListRowNumber(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->FilaListino : 0;
}

void TCache_SpotId_BookingInfo::Add(std::unique_ptr<TCache_SpotId_BookingInfo_Item> AItem) {
    if (AItem) {
        const QString key = AItem->SpotId;
        FDict.Add(std::move(AItem), key);
    }
}

QString TCache_SpotId_BookingInfo::Get_GuestName(const QString& ASpotId) const {
    const auto* i = Find_bySpotId(ASpotId);
    return i ? i->GuestName : QString();
}

void TCache_Date_BookingCount::Add(std::unique_ptr<TCache_Date_BookingCount_Item> AItem) {
    if (AItem) {
        const int64_t key = DayKey(AItem->Date);
        FDict.Add(std::move(AItem), key);
    }
}

TCache_Date_BookingCount_Item* TCache_Date_BookingCount::Find_byDate(TDateTime ADate) const {
    return FDict.Find(DayKey(ADate));
}

bool TCache_Date_BookingCount::Get_Count(TDateTime ADate, int32_t& AArrivi, int32_t& APartenze) const {
    const auto* i = Find_byDate(ADate);
    AArrivi = i ? i->Arrivi : 0;
    APartenze = i ? i->Partenze : 0;
    return i != nullptr;
}

std::unique_ptr<TCache_PacketId_PacketInfo> TCache_PacketId_PacketInfo_Factory::Create(
    const TPacchetto_Risorsa_Count_List* APacchetto_Risorsa_Count_List,
    const TDict_ResourceId_Resource* ADict_ResourceId_ResourceModel) {
    auto cache = std::make_unique<TCache_PacketId_PacketInfo>();
    if (!APacchetto_Risorsa_Count_List || !ADict_ResourceId_ResourceModel) return cache;
    const std::shared_ptr<const TCalvexa_Dati> data = DatiDelProgetto().Dati();
    for (const QString& id : APacchetto_Risorsa_Count_List->ToPacketIdArray()) {
        if (id.isEmpty()) continue;
        auto item = std::make_unique<TCache_PacketId_PacketInfo_Item>();
        item->PacketId = id;
        const TPacchetto* packet = data->Pacchetti ? data->Pacchetti->Find(id) : nullptr;
        if (packet) {
            item->PacketIdExists = true;
            item->PacjetName = packet->Nome();
            const TPacchetto_Risorsa_Count* counts = APacchetto_Risorsa_Count_List->Find_byPacketId(id);
            item->PacketResourcesDisplayText =
                counts && counts->ReadOnlyDict()
                    ? counts->ReadOnlyDict()->GetResources_SmallText(ADict_ResourceId_ResourceModel, false, false)
                    : u"ERR2"_s;
        } else {
            item->PacjetName = u"ERR1"_s;
            item->PacketResourcesDisplayText = u"ERR1"_s;
        }
        cache->Add(std::move(item));
    }
    return cache;
}

std::unique_ptr<TCache_SpotId_PacchettoPredefinito> TCache_SpotId_PacchettoPredefinito_Factory::Create(
    const TTopologia* ATopology, const TCache_PacketId_PacketInfo* ACache_PacketId_PacketInfo) {
    auto cache = std::make_unique<TCache_SpotId_PacchettoPredefinito>();
    if (!ATopology || !ATopology->Spiagge()) return cache;
    for (const auto& beach : ATopology->Spiagge()->List())
        for (const auto& sector : beach->Settori()->ReadOnlyList())
            for (const auto& cell : sector->Celle()->List()) {
                if (TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(cell->TipoCella)) continue;
                auto item = std::make_unique<TCache_SpotId_PacchettoPredefinito_Item>();
                item->SpotId = cell->CellaId;
                item->FilaListino = cell->FilaPerListino;
                item->PacketId = cell->PacchettoPredefinitoId;
                item->PacchettoPredefinitoSpecificato = !item->PacketId.isEmpty();
                if (item->PacchettoPredefinitoSpecificato) {
                    const auto* info = ACache_PacketId_PacketInfo ? ACache_PacketId_PacketInfo->Find_byPacketId(item->PacketId)
                                                                  : nullptr;
                    if (info) {
                        item->PacketIdExists = info->PacketIdExists;
                        item->PacjetName = info->PacjetName;
                        item->PacketResourcesDisplayText = info->PacketResourcesDisplayText;
                    }
                }
                cache->Add(std::move(item));
            }
    return cache;
}

std::unique_ptr<TCache_SpotId_BookingInfo> TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(
    TDateTime ADate, const QList<TPrenotazione*>& ABookingArray, const QStringList& ASpotIdArray,
    const TCache_PacketId_PacketInfo* APacketInfo) {
    auto cache = std::make_unique<TCache_SpotId_BookingInfo>();
    const TDateTime day = DateOf(ADate) != 0 ? DateOf(ADate) : TClock::Today();
    // The bookings of each spot, found once (a spot id may appear in several bookings).
    QHash<QString, QList<TPrenotazione*>> perSpot;
    for (TPrenotazione* b : ABookingArray) {
        if (!b) continue;
        QSet<QString> seen;
        for (const auto& p : b->PosizioniSullaSpiaggia()->List())
            if (p && !seen.contains(p->CellaId)) {
                seen.insert(p->CellaId);
                perSpot[p->CellaId].append(b);
            }
    }
    for (const QString& spot : ASpotIdArray) {
        if (spot.isEmpty()) continue;
        QList<TPrenotazione*> current;
        auto group = TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(perSpot.value(spot), day, spot, &current);
        if (group->BookingIdList_Current.size() != 1 || current.size() != 1) continue;
        const TPrenotazione* b = current.first();
        auto item = std::make_unique<TCache_SpotId_BookingInfo_Item>();
        item->SpotId = spot;
        item->BookingId = b->Id;
        item->BookingCode = b->Codice;
        item->BookingStartDate = DateOf(b->DataOraDa());
        item->BookingEndDate = DateOf(b->DataOraA());
        item->GuestName = b->OspiteNome;
        item->GuestTel = b->OspiteTelefono;
        item->GuestNumAdults = b->TotaleAdulti;
        item->GuestNumChildren = b->TotaleMinori;
        item->Pagato = b->Pagato;
        item->TotaleResiduo = b->TotaleResiduo;
        const QList<TPosizioneSullaSpiaggia*> positions = b->DeterminaCelleOccupateInData(spot, day, true);
        if (!positions.isEmpty()) {
            item->SpotPacketId = positions.first()->PacchettoId;
            item->SpotPacketExists = !item->SpotPacketId.isEmpty();
            if (item->SpotPacketExists && APacketInfo)
                if (const auto* info = APacketInfo->Find_byPacketId(item->SpotPacketId)) {
                    item->SpotPacketName = info->PacjetName;
                    item->SpotPacketResourcesDisplayText = info->PacketResourcesDisplayText;
                }
        }
        cache->Add(std::move(item));
    }
    return cache;
}

std::unique_ptr<TCache_Date_BookingCount> TCache_Date_BookingCount_Factory::Create_fromArray(
    const QList<TPrenotazione*>& ABookingArray) {
    auto cache = std::make_unique<TCache_Date_BookingCount>();
    auto count = [&](TDateTime a_day, bool a_arrival) {
        TCache_Date_BookingCount_Item* item = cache->Find_byDate(a_day);
        if (!item) {
            auto fresh = std::make_unique<TCache_Date_BookingCount_Item>();
            fresh->Date = DateOf(a_day);
            item = fresh.get();
            cache->Add(std::move(fresh));
        }
        ++(a_arrival ? item->Arrivi : item->Partenze);
    };
    for (const TPrenotazione* b : ABookingArray) {
        if (!b) continue;
        const TPOTipo_Enum s = b->Stato();
        if (s == TPOTipo_Enum::POTipo_Prenotazione_Annullata || s == TPOTipo_Enum::POTipo_Occupazione_Terminata ||
            s == TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
            continue;
        count(b->DataOraDa(), true);
        count(b->DataOraA(), false);
    }
    return cache;
}

TCache::TCache() = default;
TCache::~TCache() = default;

TCache& TCache::Instance() {
    static TCache cache;
    return cache;
}

void TCache::Clear() {
    NeedUpdate = true;
    Booking_NeedUpdate = true;
    FPacchetto_Risorsa_Count_List.reset();
    FDict_ResourceId_ResourceModel.clear();
    FSpotIdList.clear();
    FCache_PacketId_PacketInfo.reset();
    FCache_SpotId_PacchettoPredefinito.reset();
    FCache_SpotId_Booking.reset();
    FCache_Date_BookingCount.reset();
    ++FBookingGeneration;
}

void TCache::Update() {
    Clear();
    const std::shared_ptr<const TCalvexa_Dati> data = DatiDelProgetto().Dati();
    FPacchetto_Risorsa_Count_List = TPacchetto_Risorsa_Count_Factory::CreateFromPacketsArray(
        data->Pacchetti ? data->Pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                        : QList<TPacchetto*>());
    if (data->Risorse) FDict_ResourceId_ResourceModel = data->Risorse->GetDict();
    FCache_PacketId_PacketInfo =
        TCache_PacketId_PacketInfo_Factory::Create(FPacchetto_Risorsa_Count_List.get(), &FDict_ResourceId_ResourceModel);
    FCache_SpotId_PacchettoPredefinito =
        TCache_SpotId_PacchettoPredefinito_Factory::Create(data->Topologia.get(), FCache_PacketId_PacketInfo.get());
    if (data->Topologia) FSpotIdList = data->Topologia->ToCellaIdArray(QString())->ToArray();
    NeedUpdate = false;
}

void TCache::UpdateBooking_fromBookingList(TDateTime ADate, const TElencoDi_Prenotazione* AList) {
    if (!AList) {
        FCache_SpotId_Booking.reset();
        ++FBookingGeneration;
        return;
    }
    UpdateBooking_fromSortedArray(ADate, AList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo));
}

void TCache::UpdateBooking_fromSortedArray(TDateTime ADate, const QList<TPrenotazione*>& ABookingArray) {
    if (NeedUpdate) Update();
    Booking_NeedUpdate = false;
    FCache_SpotId_Booking = TCache_PacketId_BookingInfo_Factory::Create_fromSortedArray(
        ADate, ABookingArray, FSpotIdList, FCache_PacketId_PacketInfo.get());
    FCache_Date_BookingCount = TCache_Date_BookingCount_Factory::Create_fromArray(ABookingArray);
    ++FBookingGeneration;
}
