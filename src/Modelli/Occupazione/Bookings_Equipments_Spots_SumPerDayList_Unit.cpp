#include "Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "Occupazione/ProjectCaches_Unit.h"
#include "Base/TCalvexa_Dati_Unit.h"
#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail {

int64_t GiornoDi(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
TDateTime DataDi(TDateTime a_value) { return TDateTime(GiornoDi(a_value)); }

void AllargaMinMax(TDateTime& a_min, TDateTime& a_max, TDateTime a_day) {
    if (a_min == 0 || a_min > a_day) a_min = a_day;
    if (a_max == 0 || a_max < a_day) a_max = a_day;
}

[[noreturn]] void Duplicato() { throw Exception(u"Duplicates not allowed"_s); }

}  // namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail

using namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail;

// ---- booking sums

TDate_BookingsSum::TDate_BookingsSum(TDateTime ADate) : FDate(ADate) {}

TOspiteTipo_Enum TDate_BookingsSum::DeriveGuestType(const TPrenotazione* ABooking) {
    if (!ABooking) return TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
    if (ABooking->OspiteTipo != TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO) return ABooking->OspiteTipo;
    const int32_t a = std::max(ABooking->TotaleAdulti, 0);
    const int32_t m = std::max(ABooking->TotaleMinori, 0);
    const int32_t t = a + m;
    if (t == 1 && (a == 1 || m == 1)) return TOspiteTipo_Enum::OspiteTipo_Singolo;
    if (t == 2 && (a == 2 || m == 2)) return TOspiteTipo_Enum::OspiteTipo_Coppia;
    if (a <= 2 && m > 0) return TOspiteTipo_Enum::OspiteTipo_Famiglia;
    if (a > 0 || m > 0) return TOspiteTipo_Enum::OspiteTipo_Gruppo;
    return TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO;
}

void TDate_BookingsSum::IncludeBooking(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    auto it = FDict_BookingId_Null.find(ABooking->Id);
    if (it != FDict_BookingId_Null.end()) {
        ++it.value();
        return;
    }
    FDict_BookingId_Null.insert(ABooking->Id, 1);
    ++FBookingsCount;
    if (ABooking->TotaleAdulti > 0 || ABooking->TotaleMinori > 0) ++FBookingsCount_Guests;
    else ++FBookingsCount_NoGuests;
    if (ABooking->TotaleAdulti > 0) FTotaleAdulti += ABooking->TotaleAdulti;
    if (ABooking->TotaleMinori > 0) FTotaleMinori += ABooking->TotaleMinori;
    if (ABooking->TotaleBambini > 0) FTotaleBambini += ABooking->TotaleBambini;
    switch (DeriveGuestType(ABooking)) {
        case TOspiteTipo_Enum::OspiteTipo_Singolo: ++FTotaleOspiteTipo_Singoli; break;
        case TOspiteTipo_Enum::OspiteTipo_Coppia: ++FTotaleOspiteTipo_Coppie; break;
        case TOspiteTipo_Enum::OspiteTipo_Famiglia: ++FTotaleOspiteTipo_Famiglie; break;
        case TOspiteTipo_Enum::OspiteTipo_Gruppo: ++FTotaleOspiteTipo_Gruppi; break;
        default: ++FTotaleOspiteTipo_NonSpecificato; break;
    }
    FTotaleDaPagare += ABooking->TotaleDaPagare;
    FTotalePagato += ABooking->TotalePagato;
    if (ABooking->Pagato) {
        ++FBookingsCount_Paid;
    } else {
        ++FBookingsCount_NotPaid;
        FTotaleResiduo += ABooking->TotaleResiduo;
    }
    ++FDict_PriceListId_UseCount[ABooking->ListinoId];
    ++FDict_PacketId_UseCount[ABooking->PacchettoId];
}

TBookingsSum_ForPeriod::TBookingsSum_ForPeriod(const QList<const TDate_BookingsSum*>& ADaySums,
                                               TDateTime AObservedDateStart, TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart), FObservedDateEnd(AObservedDateEnd) {
    for (const TDate_BookingsSum* d : ADaySums) {
        if (!d) continue;
        FBookingsCount_Paid += d->TotalePO_Pagato();
        FBookingsCount_NotPaid += d->TotalePO_NonPagato();
        FTotaleOspiteTipo_NonSpecificato += d->TotaleOspiteTipo_NonSpecificato();
        FTotaleOspiteTipo_Singoli += d->TotaleOspiteTipo_Singoli();
        FTotaleOspiteTipo_Coppie += d->TotaleOspiteTipo_Coppie();
        FTotaleOspiteTipo_Famiglie += d->TotaleOspiteTipo_Famiglie();
        FTotaleOspiteTipo_Gruppi += d->TotaleOspiteTipo_Gruppi();
        FTotaleAdulti += d->TotaleAdulti();
        FTotaleMinori += d->TotaleMinori();
        FTotaleBambini += d->TotaleBambini();
        FTotaleDaPagare += d->TotaleDaPagare();
        FTotalePagato += d->TotalePagato();
        FTotaleResiduo += d->TotaleResiduo();
    }
}

TBookingsSum_ForDay_List::TBookingsSum_ForDay_List(bool AIncludeReservationsToBeConfirmed,
                                                   TDateTime AObservedDateStart, TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart),
      FObservedDateEnd(AObservedDateEnd),
      FIncludeReservationsToBeConfirmed(AIncludeReservationsToBeConfirmed) {}

TBookingsSum_ForDay_List::~TBookingsSum_ForDay_List() = default;

void TBookingsSum_ForDay_List::IncludeBooking(const TPrenotazione* ABooking, TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    auto& slot = FDict_Date_BookingsSumForDay[GiornoDi(ADay)];
    if (!slot) slot = std::make_unique<TDate_BookingsSum>(ADay);
    slot->IncludeBooking(ABooking);
}

const TDate_BookingsSum* TBookingsSum_ForDay_List::GetInfoForDate(TDateTime ADate) const {
    const auto it = FDict_Date_BookingsSumForDay.find(GiornoDi(ADate));
    return it == FDict_Date_BookingsSumForDay.end() ? nullptr : it->second.get();
}

std::unique_ptr<TBookingsSum_ForPeriod> TBookingsSum_ForDay_List::GetInfoForPeriod(TDateTime AStart,
                                                                                    TDateTime AEnd) const {
    QList<const TDate_BookingsSum*> days;
    const int64_t first = GiornoDi(AStart), last = GiornoDi(AEnd);
    if (first <= last)
        for (auto it = FDict_Date_BookingsSumForDay.lower_bound(first);
             it != FDict_Date_BookingsSumForDay.end() && it->first <= last; ++it)
            days.append(it->second.get());
    return std::make_unique<TBookingsSum_ForPeriod>(days, AStart, AEnd);
}

// ---- equipment sums

TEquipmentSum_ForDay::TEquipmentSum_ForDay(TDateTime ADate) : FDate(ADate) {}

void TEquipmentSum_ForDay::IncludeSpotPacketResourcesAndOtherResources(const TPrenotazione* ABooking,
                                                                       const TPosizioneSullaSpiaggia* ASpot,
                                                                       const TStat_Dict_Id_Count& ASpotEquipments,
                                                                       const IProjectPacketModelsCache* APackets) {
    Q_UNUSED(ABooking);
    Q_UNUSED(APackets);
    ++FIncludeSpotCount;
    if (ASpot) ++FDict_SpotId_UseCount[ASpot->CellaId];
    for (auto it = ASpotEquipments.cbegin(); it != ASpotEquipments.cend(); ++it)
        FDict_EquipmentId_BusyQty[it.key()] += it.value();
}

void TEquipmentSum_ForDay::IncludeNoSpotEquipments(const TStat_Dict_Id_Count& AEquipments) {
    for (auto it = AEquipments.cbegin(); it != AEquipments.cend(); ++it)
        FDict_EquipmentId_BusyQty[it.key()] += it.value();
}

TEquipmentSum_ForDay_List::TEquipmentSum_ForDay_List(bool AIncludeReservationsToBeConfirmed,
                                                     std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                                                     std::shared_ptr<const IProjectPacketModelsCache> APackets,
                                                     TDateTime AObservedDateStart, TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart),
      FObservedDateEnd(AObservedDateEnd),
      FIncludeReservationsToBeConfirmed(AIncludeReservationsToBeConfirmed),
      FProjectTopologyModelCache(std::move(ATopology)),
      FProjectPacketModelsCache(std::move(APackets)) {}

TEquipmentSum_ForDay_List::~TEquipmentSum_ForDay_List() = default;

TEquipmentSum_ForDay* TEquipmentSum_ForDay_List::DayFor(TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    auto& slot = FDict_Date_EquipmentsSumForDay[GiornoDi(ADay)];
    if (!slot) slot = std::make_unique<TEquipmentSum_ForDay>(ADay);
    return slot.get();
}

void TEquipmentSum_ForDay_List::IncludeSpotPacketResourcesAndOtherResources(const TPrenotazione* ABooking,
                                                                            const TPosizioneSullaSpiaggia* ASpot,
                                                                            const TStat_Dict_Id_Count& ASpotEquipments,
                                                                            TDateTime ADay) {
    DayFor(ADay)->IncludeSpotPacketResourcesAndOtherResources(ABooking, ASpot, ASpotEquipments,
                                                              FProjectPacketModelsCache.get());
}

void TEquipmentSum_ForDay_List::IncludeNoSpotEquipments(const TStat_Dict_Id_Count& AEquipments, TDateTime ADay) {
    if (AEquipments.isEmpty()) return;
    DayFor(ADay)->IncludeNoSpotEquipments(AEquipments);
}

const TEquipmentSum_ForDay* TEquipmentSum_ForDay_List::GetDaySum(TDateTime ADate) const {
    const auto it = FDict_Date_EquipmentsSumForDay.find(GiornoDi(ADate));
    return it == FDict_Date_EquipmentsSumForDay.end() ? nullptr : it->second.get();
}

QList<const TEquipmentSum_ForDay*> TEquipmentSum_ForDay_List::ToArray() const {
    QList<const TEquipmentSum_ForDay*> out;
    out.reserve(qsizetype(FDict_Date_EquipmentsSumForDay.size()));
    for (const auto& [day, sum] : FDict_Date_EquipmentsSumForDay) out.append(sum.get());
    return out;
}

// ---- busy spots

void TStat_BusySpots_PerDay_Date_SpotId_Booking::AddEquipment(const QString& AEquipmentId, int32_t AQty) {
    if (!FDict_EquipmentId_Qty) FDict_EquipmentId_Qty = std::make_unique<TStat_Dict_Id_Count>();
    (*FDict_EquipmentId_Qty)[AEquipmentId] += AQty;
}

TStat_BusySpots_PerDay_Item::TStat_BusySpots_PerDay_Item(TDateTime ADate) : FDate(ADate) {}
TStat_BusySpots_PerDay_Item::~TStat_BusySpots_PerDay_Item() = default;

void TStat_BusySpots_PerDay_Item::IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments,
                                                     const IProjectTopologyModelCache* ATopology) {
    if (!ABooking || !ASpot) return;
    auto entry = std::make_unique<TStat_BusySpots_PerDay_Date_SpotId_Booking>();
    entry->SpotId = ASpot->CellaId;
    entry->SpotPriceListRow = ASpot->FilaPerListino;
    entry->SpotKind = ATopology ? ATopology->GetSpotKind(ASpot->CellaId) : -1;
    entry->BookingId = ABooking->Id;
    entry->PacketId = ABooking->ResolveSpotPacketId(ASpot);
    for (auto it = ASpotEquipments.cbegin(); it != ASpotEquipments.cend(); ++it)
        entry->AddEquipment(it.key(), it.value());

    const int32_t index = int32_t(FItems.size());
    FItems.push_back(std::move(entry));
    const auto first = FDict_SpotId_FirstIndex.constFind(ASpot->CellaId);
    if (first == FDict_SpotId_FirstIndex.cend()) {
        FDict_SpotId_FirstIndex.insert(ASpot->CellaId, index);
        return;
    }
    // Index 0 can only head a chain, so 0 marks its end.
    TStat_BusySpots_PerDay_Date_SpotId_Booking* last = FItems.at(size_t(first.value())).get();
    while (last->NextListIndex >= 1) last = FItems.at(size_t(last->NextListIndex)).get();
    last->NextListIndex = index;
}

QList<const TStat_BusySpots_PerDay_Date_SpotId_Booking*> TStat_BusySpots_PerDay_Item::GetSpotIdInfo(
    const QString& ASpotId) const {
    QList<const TStat_BusySpots_PerDay_Date_SpotId_Booking*> out;
    const auto first = FDict_SpotId_FirstIndex.constFind(ASpotId);
    if (first == FDict_SpotId_FirstIndex.cend()) return out;
    const TStat_BusySpots_PerDay_Date_SpotId_Booking* e = FItems.at(size_t(first.value())).get();
    out.append(e);
    while (e->NextListIndex >= 1) {
        e = FItems.at(size_t(e->NextListIndex)).get();
        out.append(e);
    }
    return out;
}

TStat_BusySpots_PerDay_List::TStat_BusySpots_PerDay_List(bool AIncludeReservationsToBeConfirmed,
                                                         std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                                                         std::shared_ptr<const IProjectPacketModelsCache> APackets,
                                                         TDateTime AStatDateStart, TDateTime AStatDateEnd)
    : FStatDateStart(AStatDateStart),
      FStatDateEnd(AStatDateEnd),
      FIncludeReservationsToBeConfirmed(AIncludeReservationsToBeConfirmed),
      FProjectTopologyModelCache(std::move(ATopology)),
      FProjectPacketModelsCache(std::move(APackets)) {}

TStat_BusySpots_PerDay_List::~TStat_BusySpots_PerDay_List() = default;

void TStat_BusySpots_PerDay_List::IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments, TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    auto& slot = FDays[ADay];
    if (!slot) slot = std::make_unique<TStat_BusySpots_PerDay_Item>(ADay);
    slot->IncludeBookingSpot(ABooking, ASpot, ASpotEquipments, FProjectTopologyModelCache.get());
}

const TStat_BusySpots_PerDay_Item* TStat_BusySpots_PerDay_List::GetDayInfo(TDateTime ADay) const {
    const auto it = FDays.find(ADay);
    return it == FDays.end() ? nullptr : it->second.get();
}

// ---- one line per booking

TStat_BookingSmallInfo::TStat_BookingSmallInfo(const TPrenotazione* ABooking)
    : FBookingCode(ABooking->Codice),
      FBookingState(ABooking->Stato()),
      FDateStart(DataDi(ABooking->DataOraDa())),
      FDateEnd(DataDi(ABooking->DataOraA())),
      FDays(int32_t(GiornoDi(ABooking->DataOraA()) - GiornoDi(ABooking->DataOraDa()) + 1)),
      FGuestName(ABooking->OspiteNome),
      FGuestTel(ABooking->OspiteTelefono),
      FGuestEmail(ABooking->OspiteEmail) {}

IStat_BookingsSmallInfo::~IStat_BookingsSmallInfo() = default;
TStat_BookingsSmallInfo::TStat_BookingsSmallInfo() = default;
TStat_BookingsSmallInfo::~TStat_BookingsSmallInfo() = default;

void TStat_BookingsSmallInfo::Add(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    if (FDict_BookingId_BookingsSmallInfo.contains(ABooking->Id)) Duplicato();
    FDict_BookingId_BookingsSmallInfo.insert(ABooking->Id, std::make_shared<const TStat_BookingSmallInfo>(ABooking));
}

const TStat_BookingSmallInfo* TStat_BookingsSmallInfo::GetInfo(const QString& ABookingId) const {
    return FDict_BookingId_BookingsSmallInfo.value(ABookingId).get();
}

// ---- equipment of one booking on one day

TSumBookingEquipmentsHelper::TSumBookingEquipmentsHelper(const IProjectPacketModelsCache* APackets)
    : FProjectPacketModelsCache(APackets) {}

TSumBookingEquipmentsHelper::~TSumBookingEquipmentsHelper() = default;

void TSumBookingEquipmentsHelper::Prepare(const TPrenotazione* ABooking, TDateTime ADay) {
    FDate = ADay;
    FDict_EquipmentId_BusyQty.clear();
    FBookingEquipments = ABooking ? ABooking->SelectResources(QString(), ADay, ADay, true) : QList<TPrenotazione_Risorsa*>();
}

void TSumBookingEquipmentsHelper::AddQty(const QString& AId, int32_t AQty) {
    auto it = FDict_EquipmentId_BusyQty.find(AId);
    if (it != FDict_EquipmentId_BusyQty.end()) it.value() += AQty;
    else FDict_EquipmentId_BusyQty.insert(AId, AQty);
}

void TSumBookingEquipmentsHelper::AddEquipments_forSpot(const TPrenotazione* ABooking,
                                                        const TPosizioneSullaSpiaggia* ASpot) {
    if (!ABooking || !ASpot) return;
    const QString packetId = ABooking->ResolveSpotPacketId(ASpot);
    if (!packetId.isEmpty() && FProjectPacketModelsCache)
        for (const TPacketEquipmentsQtyCacheItem& e : FProjectPacketModelsCache->GetPacketEquipmentsQty(packetId))
            AddQty(e.EquipmentId, e.Qty);
    for (const TPrenotazione_Risorsa* r : FBookingEquipments)
        if (r && !r->IsDeleted() && r->PostoNellaPrenotazione_NumeroProgressivo > 0 &&
            r->PostoNellaPrenotazione_NumeroProgressivo == ASpot->NumeroProgressivo && r->PacchettoId.isEmpty())
            AddQty(r->RisorsaId, r->QtaTotale);
}

void TSumBookingEquipmentsHelper::AddEquipments_NoSpot(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    for (const TPrenotazione_Risorsa* r : FBookingEquipments)
        if (r && !r->IsDeleted() && r->PostoNellaPrenotazione_NumeroProgressivo <= 0 && r->PacchettoId.isEmpty())
            AddQty(r->RisorsaId, r->QtaTotale);
}

// ---- sectors

TStat_SettoriOccupati_Item::TStat_SettoriOccupati_Item(const QString& ABeachId, const TSettore* ASector)
    : FBeachId(ABeachId) {
    if (!ASector) return;
    FSettoreId = ASector->SettoreId;
    FSettoreNome = ASector->SettoreNome;
    FSettoreCodice = ASector->SettoreCodice;
    FSettoreColore = ASector->SettoreColore;
    if (ASector->Celle())
        for (const auto& c : ASector->Celle()->List())
            if (c && TCalcoloRisorseOccupate_StatSpazi::CellaContata(c->Visibile, c->TipoCella)) ++FTotaleCelleVisibili;
}

int32_t TStat_SettoriOccupati_Item::TotaleLiberi() const { return std::max(FTotaleCelleVisibili - FTotaleOccupati, 0); }

TStat_SettoriOccupati::TStat_SettoriOccupati() = default;
TStat_SettoriOccupati::~TStat_SettoriOccupati() = default;

void TStat_SettoriOccupati::AddBeach(const QString& ABeachId, const QString& ADisplayText) {
    if (FDict_BeachId_BeachDisplayText.contains(ABeachId)) Duplicato();
    FDict_BeachId_BeachDisplayText.insert(ABeachId, ADisplayText);
}

void TStat_SettoriOccupati::AddSector(const QString& ASectorId, std::unique_ptr<TStat_SettoriOccupati_Item> AItem) {
    if (!AItem) return;
    if (FDict_SectorId_Index.contains(ASectorId)) Duplicato();
    FDict_SectorId_Index.insert(ASectorId, int(FItems.size()));
    FItems.push_back(std::move(AItem));
}

void TStat_SettoriOccupati::ImpostaOccupata(const QString& ASpotId, const QString& ASectorId) {
    Q_UNUSED(ASpotId);
    const auto it = FDict_SectorId_Index.constFind(ASectorId);
    if (it != FDict_SectorId_Index.cend()) FItems.at(size_t(it.value()))->IncrementaOccupati();
}

QList<const TStat_SettoriOccupati_Item*> TStat_SettoriOccupati::GetArray() const {
    QList<const TStat_SettoriOccupati_Item*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) out.append(i.get());
    return out;
}

std::unique_ptr<TStat_SettoriOccupati> TStat_SettoriOccupati_Factory::CreateObj(const TTopologia* ATopology) {
    return CreateObj(ATopology, nullptr);
}

std::unique_ptr<TStat_SettoriOccupati> TStat_SettoriOccupati_Factory::CreateObj(const TTopologia* ATopology,
                                                                                const TStat_Dict_Id_Count* ASpotUseCount) {
    auto out = std::make_unique<TStat_SettoriOccupati>();
    if (!ATopology || !ATopology->Spiagge()) return out;
    for (const auto& b : ATopology->Spiagge()->List()) {
        if (!b) continue;
        out->AddBeach(b->Id, b->GetCodiceENome());
        if (!b->Settori()) continue;
        for (const auto& s : b->Settori()->ReadOnlyList()) {
            if (!s) continue;
            out->AddSector(s->SettoreId, std::make_unique<TStat_SettoriOccupati_Item>(b->Id, s.get()));
            if (!ASpotUseCount || !s->Celle()) continue;
            // The rule of the beach totals, so that a beach's sectors add up to it.
            for (const auto& c : s->Celle()->List())
                if (c && TCalcoloRisorseOccupate_StatSpazi::CellaContata(c->Visibile, c->TipoCella) &&
                    ASpotUseCount->value(c->CellaId) > 0)
                    out->ImpostaOccupata(c->CellaId, s->SettoreId);
        }
    }
    return out;
}

// ---- the statistics object

TBookings_Equipments_Spots_SumPerDayList::TBookings_Equipments_Spots_SumPerDayList(
    bool AIncludeReservationsToBeConfirmed, std::shared_ptr<const IProjectTopologyModelCache> ATopology,
    std::shared_ptr<const IProjectPacketModelsCache> APackets, TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd,
    TDateTime AStatDateStart, TDateTime AStatDateEnd)
    : FDBReadDateStart(ADBReadDateStart),
      FDBReadDateEnd(ADBReadDateEnd),
      FStatDateStart(AStatDateStart),
      FStatDateEnd(AStatDateEnd),
      FIncludeReservationsToBeConfirmed(AIncludeReservationsToBeConfirmed),
      FProjectTopologyModelCache(std::move(ATopology)),
      FProjectPacketModelsCache(std::move(APackets)),
      FBookingsSum_ForDay_List(std::make_unique<TBookingsSum_ForDay_List>(AIncludeReservationsToBeConfirmed,
                                                                          AStatDateStart, AStatDateEnd)),
      FEquipmentSum_ForDay_List(std::make_unique<TEquipmentSum_ForDay_List>(
          AIncludeReservationsToBeConfirmed, FProjectTopologyModelCache, FProjectPacketModelsCache, AStatDateStart,
          AStatDateEnd)),
      FBusySpot_ForDay_List(std::make_unique<TStat_BusySpots_PerDay_List>(AIncludeReservationsToBeConfirmed,
                                                                          FProjectTopologyModelCache,
                                                                          FProjectPacketModelsCache, AStatDateStart,
                                                                          AStatDateEnd)),
      FBookingsSmallInfo(std::make_unique<TStat_BookingsSmallInfo>()) {}

TBookings_Equipments_Spots_SumPerDayList::~TBookings_Equipments_Spots_SumPerDayList() = default;

void TBookings_Equipments_Spots_SumPerDayList::PrepareFrom(const TTopologia* ATopology) {
    FSpaziPerSettore = TStat_SettoriOccupati_Factory::CreateObj(ATopology);
}

void TBookings_Equipments_Spots_SumPerDayList::PrepareSectorsPerDay(const TTopologia* ATopology) {
    FSpaziPerSettore_PerDay.clear();
    for (const TEquipmentSum_ForDay* day : FEquipmentSum_ForDay_List->ToArray())
        if (!day->Dict_SpotId_UseCount().isEmpty())
            FSpaziPerSettore_PerDay[GiornoDi(day->Date())] =
                TStat_SettoriOccupati_Factory::CreateObj(ATopology, &day->Dict_SpotId_UseCount());
}

const TStat_SettoriOccupati* TBookings_Equipments_Spots_SumPerDayList::SpaziPerSettore_ForDay(TDateTime ADay) const {
    const auto it = FSpaziPerSettore_PerDay.find(GiornoDi(ADay));
    return it == FSpaziPerSettore_PerDay.end() ? FSpaziPerSettore.get() : it->second.get();
}

void TBookings_Equipments_Spots_SumPerDayList::AddBookingSmallInfo(const TPrenotazione* ABooking) {
    FBookingsSmallInfo->Add(ABooking);
}

const TStat_BookingSmallInfo* TBookings_Equipments_Spots_SumPerDayList::GetBookingSmallInfo(
    const QString& ABookingId) const {
    return FBookingsSmallInfo->GetInfo(ABookingId);
}

// ---- the factory

TBookings_Equipments_Spots_SumPerDayList_Factory::TBookings_Equipments_Spots_SumPerDayList_Factory() = default;
TBookings_Equipments_Spots_SumPerDayList_Factory::~TBookings_Equipments_Spots_SumPerDayList_Factory() = default;

void TBookings_Equipments_Spots_SumPerDayList_Factory::NormalizzaPeriodo(TDateTime ADBReadDateStart,
                                                                         TDateTime ADBReadDateEnd,
                                                                         TDateTime& AStatDateStart,
                                                                         TDateTime& AStatDateEnd) {
    TDateTime start = DataDi(AStatDateStart), end = DataDi(AStatDateEnd);
    if (start > 0 && end > 0 && start > end) std::swap(start, end);
    else if (start == 0 && end == 0) start = end = DataDi(TClock::Today());
    else if (start == 0) start = end;
    else if (end == 0) end = start;
    const TDateTime readStart = DataDi(ADBReadDateStart), readEnd = DataDi(ADBReadDateEnd);
    if (readStart > 0 && readStart > start) {
        start = readStart;
        if (end < start) end = start;
    }
    if (readEnd > 0 && readEnd < end) {
        end = readEnd;
        if (start > end) start = end;
    }
    AStatDateStart = start;
    AStatDateEnd = end;
}

bool TBookings_Equipments_Spots_SumPerDayList_Factory::StatoConta(TPOTipo_Enum AState,
                                                                  bool AIncludeReservationsToBeConfirmed) {
    switch (AState) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO: return false;
        case TPOTipo_Enum::POTipo_Prenotazione: return true;
        case TPOTipo_Enum::POTipo_Occupazione: return true;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: return false;
        case TPOTipo_Enum::POTipo_Occupazione_Terminata: return true;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return AIncludeReservationsToBeConfirmed;
    }
    throw Exception(Format(u"Not implemented: BookingState: %d."_s, {int(AState)}));
}

void TBookings_Equipments_Spots_SumPerDayList_Factory::IncludeBookingDay(TBookings_Equipments_Spots_SumPerDayList* AStat,
                                                                         const TPrenotazione* ABooking, TDateTime ADay) {
    TSumBookingEquipmentsHelper helper(AStat->PacketsCache());
    helper.Prepare(ABooking, ADay);
    const QList<TPosizioneSullaSpiaggia*> spots = ABooking->SelectSlots_byDateRange(QString(), ADay, ADay, true);
    bool first = true;
    for (const TPosizioneSullaSpiaggia* spot : spots) {
        if (!spot) continue;
        helper.Clear();
        helper.AddEquipments_forSpot(ABooking, spot);
        AStat->BusySpot_ForDay_List()->IncludeBookingSpot(ABooking, spot, helper.ReadOnlyList(), ADay);
        if (first) AStat->BookingsSum_ForDay_List()->IncludeBooking(ABooking, ADay);
        first = false;
        AStat->EquipmentSum_ForDay_List()->IncludeSpotPacketResourcesAndOtherResources(ABooking, spot,
                                                                                       helper.ReadOnlyList(), ADay);
    }
    // Equipment rented without a spot is in use, on no spot, on the days the booking holds a
    // spot, or on every day of its stay when it holds none at all.
    if (spots.isEmpty()) {
        for (const auto& p : ABooking->PosizioniSullaSpiaggia()->List())
            if (p && p->Stato != TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata) return;
        bool mattina = false, pomeriggio = false;
        if (!ABooking->DeterminaStatoSingoloGiorno(ADay, true, mattina, pomeriggio)) return;
    }
    helper.Clear();
    helper.AddEquipments_NoSpot(ABooking);
    AStat->EquipmentSum_ForDay_List()->IncludeNoSpotEquipments(helper.ReadOnlyList(), ADay);
}

std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> TBookings_Equipments_Spots_SumPerDayList_Factory::Calcola(
    bool AIncludeReservationsToBeConfirmed, const TElencoDi_Prenotazione* ABookings, QString& AErrorText,
    TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime AStatDateStart, TDateTime AStatDateEnd) {
    QList<TPrenotazione*> bookings;
    if (ABookings) {
        bookings.reserve(ABookings->Count());
        for (const auto& b : ABookings->List())
            if (b) bookings.append(b.get());
    }
    return Calcola(AIncludeReservationsToBeConfirmed, bookings, AErrorText, ADBReadDateStart, ADBReadDateEnd,
                   AStatDateStart, AStatDateEnd);
}

std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> TBookings_Equipments_Spots_SumPerDayList_Factory::Calcola(
    bool AIncludeReservationsToBeConfirmed, const QList<TPrenotazione*>& ABookings, QString& AErrorText,
    TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime AStatDateStart, TDateTime AStatDateEnd) {
    AErrorText.clear();
    try {
        NormalizzaPeriodo(ADBReadDateStart, ADBReadDateEnd, AStatDateStart, AStatDateEnd);
        FStatDateStart = AStatDateStart;
        FStatDateEnd = AStatDateEnd;
        FIncludeReservationsToBeConfirmed = AIncludeReservationsToBeConfirmed;
        const std::shared_ptr<IProjectCache> cache = GetProjectCache();
        FProjectTopologyModelCache = cache->GetTopology();
        FProjectPacketModelsCache = cache->GetPackets();
        // One snapshot of the project for the whole computation, whatever thread runs it.
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;

        auto stat = std::make_shared<TBookings_Equipments_Spots_SumPerDayList>(
            FIncludeReservationsToBeConfirmed, FProjectTopologyModelCache, FProjectPacketModelsCache,
            ADBReadDateStart, ADBReadDateEnd, FStatDateStart, FStatDateEnd);
        stat->PrepareFrom(topologia);

        const int64_t statFirst = GiornoDi(FStatDateStart), statLast = GiornoDi(FStatDateEnd);
        for (const TPrenotazione* po : ABookings) {
            if (!po || !StatoConta(po->Stato(), FIncludeReservationsToBeConfirmed)) continue;
            const int64_t first = GiornoDi(po->GetFirstBusyDay()), last = GiornoDi(po->GetLastBusyDay());
            if (first > statLast || last < statFirst) continue;
            for (int64_t d = std::max(first, statFirst); d <= std::min(last, statLast); ++d)
                IncludeBookingDay(stat.get(), po, TDateTime(d));
            stat->AddBookingSmallInfo(po);
        }
        stat->PrepareSectorsPerDay(topologia);
        return stat;
    } catch (const Exception& e) {
        AErrorText = e.Message();
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
    }
    return nullptr;
}
