/*
 * Works out day by day how bookings use spots and equipment over a period. Calcola fixes the
 * period, picks the bookings that count and sizes the day tables. IncludeBookingDays then takes
 * one booking at a time and collects its days as events and numbered sums, and IncludeDays moves
 * these, one day at a time, into the lists of booking figures, equipment and busy spots.
 * PrepareSectorsPerDay comes last, because it reads the filled lists. Texts and spot numbers live
 * in one TStat_BusySpots_Store shared by the days, and the entries hold pointers into it.
 */
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <exception>

#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail {

// Cuts off the time, so every moment of a day gives the same key: 45000.99 becomes 45000. An unset
// date stays 0.
int64_t GiornoDi(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
TDateTime DataDi(TDateTime a_value) { return TDateTime(GiornoDi(a_value)); }

// A bound of 0 means that no day was seen yet, so the first day sets both. Days 45003 and then
// 45001 give 45001 to 45003.
void AllargaMinMax(TDateTime& a_min, TDateTime& a_max, TDateTime a_day) {
    if (a_min == 0 || a_min > a_day) a_min = a_day;
    if (a_max == 0 || a_max < a_day) a_max = a_day;
}

// Inside Calcola this ends the whole computation: the exception is caught there and its text
// becomes the error text.
[[noreturn]] void Duplicato() { throw Exception(u"Duplicates not allowed"_s); }

// A text of its own, next to the others made in a row, rather than a share of one far away among
// the bookings: the day tables hash and copy these texts once per booking and day.
QString CopiaVicina(const QString& AText) { return AText.isEmpty() ? QString() : QString(AText.constData(), AText.size()); }

// The slots of the whole days from AStart to AEnd (none for a missing or reversed span).
template <typename T>
std::vector<T*> GiorniOsservati(TDateTime AStart, TDateTime AEnd) {
    // Both ends count: 45000 to 45002 gives three empty slots. With no slots at all SlotOsservato
    // answers null for every day, and the day lists work through their dictionaries alone.
    const int64_t first = GiornoDi(AStart), last = GiornoDi(AEnd);
    if (first <= 0 || last < first) return {};
    return std::vector<T*>(size_t(last - first + 1), nullptr);
}

// The slot of a day among the observed ones, or null outside them.
template <typename T>
T** SlotOsservato(std::vector<T*>& ASlots, TDateTime AStart, int64_t ADay) {
    // With a start of 45000 and three slots, day 45002 is slot 2 and day 45003 gives null, as does
    // any day before the start.
    const int64_t i = ADay - GiornoDi(AStart);
    return i >= 0 && i < int64_t(ASlots.size()) ? &ASlots[size_t(i)] : nullptr;
}

}  // namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail

using namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail;

// ---- numbers for ids

int32_t TStat_IdNumbers::IndexOf(const QString& AId) {
    // The dictionary keeps the number plus one, so the 0 of a freshly made entry means "new". The
    // first id is stored as 1 and returned as 0; numbers run without gaps in the order ids are
    // first seen.
    int32_t& index = FDict_Id_Index[AId];
    if (index == 0) {
        FIds.push_back(CopiaVicina(AId));
        index = int32_t(FIds.size());
    }
    return index - 1;
}

// ---- booking sums

TDate_BookingsSum::TDate_BookingsSum(TDateTime ADate) : FDate(ADate) {}

// A type set on the booking wins; otherwise it follows from the adults and minors, negatives taken
// as 0. Two adults or two minors are a couple, one of each a family, three adults a group, nobody
// unspecified. The order of the tests matters: a minor alone would also pass the family test if
// the single guest were not tested first.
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

// IncludeBookingId decides whether the booking still counts for this day. When it refuses, neither
// the figures nor the price list and package uses change.
void TDate_BookingsSum::IncludeBooking(const TPrenotazione* ABooking) {
    if (!ABooking || !IncludeBookingId(ABooking->Id)) return;
    FFigures.Add(*ABooking);
    ++FDict_PriceListId_UseCount[ABooking->ListinoId()];
    ++FDict_PacketId_UseCount[ABooking->PacchettoId];
}

// Each booking raises one counter of each group: with or without guests, one guest type, paid or
// not paid. So every group adds up to BookingsCount. Zero or negative head counts are left out of
// the totals.
void TStat_BookingsFigures::Add(const TPrenotazione& ABooking) {
    ++BookingsCount;
    // Only adults and minors decide this; TotaleBambini has no say.
    if (ABooking.TotaleAdulti > 0 || ABooking.TotaleMinori > 0) ++BookingsCount_Guests;
    else ++BookingsCount_NoGuests;
    if (ABooking.TotaleAdulti > 0) TotaleAdulti += ABooking.TotaleAdulti;
    if (ABooking.TotaleMinori > 0) TotaleMinori += ABooking.TotaleMinori;
    if (ABooking.TotaleBambini > 0) TotaleBambini += ABooking.TotaleBambini;
    switch (TDate_BookingsSum::DeriveGuestType(&ABooking)) {
        case TOspiteTipo_Enum::OspiteTipo_Singolo: ++TotaleOspiteTipo_Singoli; break;
        case TOspiteTipo_Enum::OspiteTipo_Coppia: ++TotaleOspiteTipo_Coppie; break;
        case TOspiteTipo_Enum::OspiteTipo_Famiglia: ++TotaleOspiteTipo_Famiglie; break;
        case TOspiteTipo_Enum::OspiteTipo_Gruppo: ++TotaleOspiteTipo_Gruppi; break;
        default: ++TotaleOspiteTipo_NonSpecificato; break;
    }
    TotaleDaPagare += ABooking.TotaleDaPagare;
    TotalePagato += ABooking.TotalePagato;
    if (ABooking.Pagato) {
        ++BookingsCount_Paid;
    } else {
        // The residue is taken from unpaid bookings only. An unpaid one with 40 left and a paid
        // one with 10 left add 40, so the total need not equal due minus paid.
        ++BookingsCount_NotPaid;
        TotaleResiduo += ABooking.TotaleResiduo;
    }
}

// Merges figures that were already added up. IncludeBookingDays works out a booking's figures once
// and adds them to its days through here, so a new figure must be entered in both Add methods or
// it would be lost on the way to the days.
void TStat_BookingsFigures::Add(const TStat_BookingsFigures& AOther) {
    BookingsCount += AOther.BookingsCount;
    BookingsCount_Guests += AOther.BookingsCount_Guests;
    BookingsCount_NoGuests += AOther.BookingsCount_NoGuests;
    BookingsCount_Paid += AOther.BookingsCount_Paid;
    BookingsCount_NotPaid += AOther.BookingsCount_NotPaid;
    TotaleOspiteTipo_NonSpecificato += AOther.TotaleOspiteTipo_NonSpecificato;
    TotaleOspiteTipo_Singoli += AOther.TotaleOspiteTipo_Singoli;
    TotaleOspiteTipo_Coppie += AOther.TotaleOspiteTipo_Coppie;
    TotaleOspiteTipo_Famiglie += AOther.TotaleOspiteTipo_Famiglie;
    TotaleOspiteTipo_Gruppi += AOther.TotaleOspiteTipo_Gruppi;
    TotaleAdulti += AOther.TotaleAdulti;
    TotaleMinori += AOther.TotaleMinori;
    TotaleBambini += AOther.TotaleBambini;
    TotaleDaPagare += AOther.TotaleDaPagare;
    TotalePagato += AOther.TotalePagato;
    TotaleResiduo += AOther.TotaleResiduo;
}

// Adds up day sums, so the result counts booking days and not distinct bookings: a booking with
// 100 due that is present on three of the days contributes 300. Null entries are skipped.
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
      FObservedDays(GiorniOsservati<TDate_BookingsSum>(AObservedDateStart, AObservedDateEnd)) {}

TBookingsSum_ForDay_List::~TBookingsSum_ForDay_List() = default;

// Finds or makes the entry of a day. The dictionary owns the entries; the observed slots are a
// shortcut that holds plain pointers to them, so days outside the observed period work too, just
// through the dictionary. The lowest and highest day seen are widened on every call.
TDate_BookingsSum* TBookingsSum_ForDay_List::DayFor(TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    const int64_t day = GiornoDi(ADay);
    TDate_BookingsSum** observed = SlotOsservato(FObservedDays, FObservedDateStart, day);
    if (observed && *observed) return *observed;
    auto& slot = FDict_Date_BookingsSumForDay[day];
    if (!slot) {
        slot = std::make_unique<TDate_BookingsSum>(ADay);
        // The expected numbers run parallel to the observed slots and may be missing when
        // ExpectPerDay was not called; the entry then simply grows as it is filled. They are read
        // only when an entry is made, so they must be set before the first day is asked for.
        if (observed && size_t(observed - FObservedDays.data()) < FExpected.size())
            slot->Reserve(FExpected[size_t(observed - FObservedDays.data())]);
    }
    if (observed) *observed = slot.get();
    return slot.get();
}

void TBookingsSum_ForDay_List::IncludeBooking(const TPrenotazione* ABooking, TDateTime ADay) {
    DayFor(ADay)->IncludeBooking(ABooking);
}

// Looks up without making an entry, so a day on which nothing was included gives null. The list
// keeps ownership of the result.
const TDate_BookingsSum* TBookingsSum_ForDay_List::GetInfoForDate(TDateTime ADate) const {
    const auto it = FDict_Date_BookingsSumForDay.find(GiornoDi(ADate));
    return it == FDict_Date_BookingsSumForDay.end() ? nullptr : it->second.get();
}

// Starts at the first entry on or after the start day and walks up to the end day, both included,
// so days without an entry are passed over. A reversed period gives an object built from no days,
// not null.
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

// Called once per spot held that day. A missing spot still raises the spot count but leaves the
// uses by spot id alone, and the equipment is added either way.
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

// The summed form used by IncludeDays: three bookings on the same spot arrive as one call with
// ATimes 3. Equipment is handed over separately there.
void TEquipmentSum_ForDay::IncludeBookedSpot(const QString& ASpotId, int32_t ATimes) {
    FIncludeSpotCount += ATimes;
    FDict_SpotId_UseCount[ASpotId] += ATimes;
}

TEquipmentSum_ForDay_List::TEquipmentSum_ForDay_List(bool AIncludeReservationsToBeConfirmed,
                                                     std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                                                     std::shared_ptr<const IProjectPacketModelsCache> APackets,
                                                     TDateTime AObservedDateStart, TDateTime AObservedDateEnd)
    : FObservedDateStart(AObservedDateStart),
      FProjectTopologyModelCache(std::move(ATopology)),
      FProjectPacketModelsCache(std::move(APackets)),
      FObservedDays(GiorniOsservati<TEquipmentSum_ForDay>(AObservedDateStart, AObservedDateEnd)) {}

TEquipmentSum_ForDay_List::~TEquipmentSum_ForDay_List() = default;

// Same pairing of dictionary and slots as for the booking sums. IncludeDays asks for a day only
// when it has events or equipment, so on an idle day no entry appears and GetDaySum answers null.
TEquipmentSum_ForDay* TEquipmentSum_ForDay_List::DayFor(TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    const int64_t day = GiornoDi(ADay);
    TEquipmentSum_ForDay** observed = SlotOsservato(FObservedDays, FObservedDateStart, day);
    if (observed && *observed) return *observed;
    auto& slot = FDict_Date_EquipmentsSumForDay[day];
    if (!slot) {
        slot = std::make_unique<TEquipmentSum_ForDay>(ADay);
        if (observed && size_t(observed - FObservedDays.data()) < FExpected.size())
            slot->Reserve(FExpected[size_t(observed - FObservedDays.data())]);
    }
    if (observed) *observed = slot.get();
    return slot.get();
}

void TEquipmentSum_ForDay_List::IncludeSpotPacketResourcesAndOtherResources(const TPrenotazione* ABooking,
                                                                            const TPosizioneSullaSpiaggia* ASpot,
                                                                            const TStat_Dict_Id_Count& ASpotEquipments,
                                                                            TDateTime ADay) {
    DayFor(ADay)->IncludeSpotPacketResourcesAndOtherResources(ABooking, ASpot, ASpotEquipments,
                                                              FProjectPacketModelsCache.get());
}

const TEquipmentSum_ForDay* TEquipmentSum_ForDay_List::GetDaySum(TDateTime ADate) const {
    const auto it = FDict_Date_EquipmentsSumForDay.find(GiornoDi(ADate));
    return it == FDict_Date_EquipmentsSumForDay.end() ? nullptr : it->second.get();
}

// The pointers stay owned by this list and are good only as long as it lives.
QList<const TEquipmentSum_ForDay*> TEquipmentSum_ForDay_List::ToArray() const {
    QList<const TEquipmentSum_ForDay*> out;
    out.reserve(qsizetype(FDict_Date_EquipmentsSumForDay.size()));
    for (const auto& [day, sum] : FDict_Date_EquipmentsSumForDay) out.append(sum.get());
    return out;
}

// ---- busy spots

void TStat_BusySpots_PerDay_Date_SpotId_Booking::AddEquipment(const QString& AEquipmentId, int32_t AQty) {
    // FEquipments may point to a dictionary that other days and bookings share, so the first
    // change takes a private copy. Writing through the shared one would alter their equipment too.
    if (!FOwnEquipments)
        FOwnEquipments = std::make_unique<TStat_Dict_Id_Count>(FEquipments ? *FEquipments : TStat_Dict_Id_Count());
    (*FOwnEquipments)[AEquipmentId] += AQty;
    // Readers go through FEquipments, so it has to be turned to the private copy.
    FEquipments = FOwnEquipments.get();
}

// Entries hold on to the address returned here, so the container must not move its texts when more
// are added.
const QString* TStat_BusySpots_Store::Keep(const QString& AText) { return &FTexts.emplace_back(CopiaVicina(AText)); }

// No equipment is kept as null and not as an empty dictionary, so readers of an entry must allow
// for null.
const TStat_Dict_Id_Count* TStat_BusySpots_Store::KeepEquipments(TStat_Dict_Id_Count AEquipments) {
    return AEquipments.isEmpty() ? nullptr : &FEquipments.emplace_back(std::move(AEquipments));
}

// An item made on its own gets its own store. Those made by the list share one, which gives a spot
// the same number on every day.
TStat_BusySpots_PerDay_Item::TStat_BusySpots_PerDay_Item(TDateTime ADate)
    : TStat_BusySpots_PerDay_Item(ADate, std::make_shared<TStat_BusySpots_Store>()) {}

TStat_BusySpots_PerDay_Item::TStat_BusySpots_PerDay_Item(TDateTime ADate, std::shared_ptr<TStat_BusySpots_Store> AStore)
    : FDate(ADate), FStore(std::move(AStore)) {}
TStat_BusySpots_PerDay_Item::~TStat_BusySpots_PerDay_Item() = default;

// Resolves the spot's number, kind, package and texts, then hands over to the overload by number.
// It stores the texts anew on each call, whereas IncludeBookingDays keeps them once and passes the
// pointers. Without a topology the kind is -1.
void TStat_BusySpots_PerDay_Item::IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments,
                                                     const IProjectTopologyModelCache* ATopology) {
    if (!ABooking || !ASpot) return;
    IncludeBookingSpot(FStore->IndexOf(ASpot->CellaId), ASpot->FilaPerListino,
                       ATopology ? ATopology->GetSpotKind(ASpot->CellaId) : -1, FStore->Keep(ABooking->Id),
                       FStore->Keep(ABooking->ResolveSpotPacketId(ASpot)), FStore->KeepEquipments(ASpotEquipments));
}

// Appends an entry and links it to the earlier ones of the same spot. If spot 5, spot 2 and spot 5
// again are included, they are entries 0, 1 and 2; the first of spot 5 is 0, its last is 2, and
// entry 0 points on to 2.
void TStat_BusySpots_PerDay_Item::IncludeBookingSpot(int32_t ASpotIndex, int32_t ASpotPriceListRow, int32_t ASpotKind,
                                                     const QString* ABookingId, const QString* APacketId,
                                                     const TStat_Dict_Id_Count* AEquipments) {
    if (ASpotIndex < 0 || !ABookingId || !APacketId) return;
    const int32_t index = int32_t(FItems.size());
    TStat_BusySpots_PerDay_Date_SpotId_Booking& entry =
        FItems.emplace_back(&FStore->SpotId(ASpotIndex), ABookingId, APacketId, AEquipments);
    entry.SpotPriceListRow = ASpotPriceListRow;
    entry.SpotKind = ASpotKind;

    const size_t spot = size_t(ASpotIndex);
    // The tables reach only as far as the highest spot number met that day, with -1 for a free
    // spot. A reader must therefore treat a number past their end as free.
    if (spot >= FFirstOfSpot.size()) {
        FFirstOfSpot.resize(spot + 1, -1);
        FLastOfSpot.resize(spot + 1, -1);
    }
    if (FFirstOfSpot[spot] < 0) {
        FFirstOfSpot[spot] = FLastOfSpot[spot] = index;
        return;
    }
    // Index 0 can only head a chain, so 0 marks its end.
    FItems[size_t(FLastOfSpot[spot])].NextListIndex = index;
    FLastOfSpot[spot] = index;
}

void TStat_BusySpots_PerDay_Item::Reserve(int32_t AEntries) { FItems.reserve(size_t(std::max(AEntries, 0))); }

// Gives each busy spot once, by spot number, which is the order in which the store first met the
// spots and not the order of this day's entries.
QList<QString> TStat_BusySpots_PerDay_Item::SpotIds() const {
    QList<QString> out;
    for (size_t i = 0; i < FFirstOfSpot.size(); ++i)
        if (FFirstOfSpot[i] >= 0) out.append(FStore->SpotId(int32_t(i)));
    return out;
}

// Follows the spot's chain from its first entry, so the bookings come in the order they were
// included. A spot unknown to the store, beyond this day's table or free gives an empty list.
QList<const TStat_BusySpots_PerDay_Date_SpotId_Booking*> TStat_BusySpots_PerDay_Item::GetSpotIdInfo(
    const QString& ASpotId) const {
    QList<const TStat_BusySpots_PerDay_Date_SpotId_Booking*> out;
    const int32_t spot = FStore->Find(ASpotId);
    if (spot < 0 || size_t(spot) >= FFirstOfSpot.size() || FFirstOfSpot[size_t(spot)] < 0) return out;
    const TStat_BusySpots_PerDay_Date_SpotId_Booking* e = &FItems.at(size_t(FFirstOfSpot[size_t(spot)]));
    out.append(e);
    while (e->NextListIndex >= 1) {
        e = &FItems.at(size_t(e->NextListIndex));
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
      FProjectPacketModelsCache(std::move(APackets)),
      FObservedDays(GiorniOsservati<TStat_BusySpots_PerDay_Item>(AStatDateStart, AStatDateEnd)) {}

TStat_BusySpots_PerDay_List::~TStat_BusySpots_PerDay_List() = default;

// Unlike the other two day lists, the dictionary key here is the value with its time: 45000.5 gets
// an entry of its own and does not touch the slot of 45000.
TStat_BusySpots_PerDay_Item* TStat_BusySpots_PerDay_List::DayFor(TDateTime ADay) {
    AllargaMinMax(FDateMin, FDateMax, ADay);
    // Days are kept by their exact value: only whole days go through the observed slots.
    TStat_BusySpots_PerDay_Item** observed =
        ADay == std::trunc(ADay) ? SlotOsservato(FObservedDays, FStatDateStart, GiornoDi(ADay)) : nullptr;
    if (observed && *observed) return *observed;
    auto& slot = FDays[ADay];
    if (!slot) {
        // Every day receives the list's store, and PrepareSectorsPerDay relies on the spot numbers
        // being the same for all of them.
        slot = std::make_unique<TStat_BusySpots_PerDay_Item>(ADay, FStore);
        if (observed && size_t(observed - FObservedDays.data()) < FExpected.size())
            slot->Reserve(FExpected[size_t(observed - FObservedDays.data())]);
    }
    if (observed) *observed = slot.get();
    return slot.get();
}

void TStat_BusySpots_PerDay_List::IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments, TDateTime ADay) {
    DayFor(ADay)->IncludeBookingSpot(ABooking, ASpot, ASpotEquipments, FProjectTopologyModelCache.get());
}

void TStat_BusySpots_PerDay_List::IncludeBookingSpot(int32_t ASpotIndex, int32_t ASpotPriceListRow, int32_t ASpotKind,
                                                     const QString* ABookingId, const QString* APacketId,
                                                     const TStat_Dict_Id_Count* AEquipments, TDateTime ADay) {
    DayFor(ADay)->IncludeBookingSpot(ASpotIndex, ASpotPriceListRow, ASpotKind, ABookingId, APacketId, AEquipments);
}

// The value must match exactly. IncludeDays makes its days from whole numbers, so the whole dates
// of the equipment sums find them.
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
      FGuestTel(ABooking->OspiteTelefono()),
      FGuestEmail(ABooking->OspiteEmail()) {}

IStat_BookingsSmallInfo::~IStat_BookingsSmallInfo() = default;
TStat_BookingsSmallInfo::TStat_BookingsSmallInfo() = default;
TStat_BookingsSmallInfo::~TStat_BookingsSmallInfo() = default;

// A second booking with the same id throws instead of replacing the first. IncludeDays counts on
// this when it takes figures that were summed per booking without looking for repeats.
void TStat_BookingsSmallInfo::Add(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    const TStat_BookingSmallInfo*& slot = FDict_BookingId_BookingsSmallInfo[ABooking->Id];
    if (slot) Duplicato();
    // The dictionary points at the element inside FItems, so that container must keep its elements
    // in place as it grows.
    slot = &FItems.emplace_back(ABooking);
}

// Null for an id that was not added.
const TStat_BookingSmallInfo* TStat_BookingsSmallInfo::GetInfo(const QString& ABookingId) const {
    return FDict_BookingId_BookingsSmallInfo.value(ABookingId, nullptr);
}

// ---- equipment of one booking on one day

TSumBookingEquipmentsHelper::TSumBookingEquipmentsHelper(const IProjectPacketModelsCache* APackets)
    : FProjectPacketModelsCache(APackets) {}

TSumBookingEquipmentsHelper::~TSumBookingEquipmentsHelper() = default;

// Must come before the two AddEquipments methods: it empties the quantities and picks the
// booking's resources for this one day. They read that selection, so they have to be given the
// same booking.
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

// Adds the equipment of the spot's package and then the resources bound to the spot by its
// progressive number; quantities of the same equipment add up. Resources that carry a package id
// are left out, since the package's equipment is taken from the cache.
void TSumBookingEquipmentsHelper::AddEquipments_forSpot(const TPrenotazione* ABooking,
                                                        const TPosizioneSullaSpiaggia* ASpot) {
    if (!ABooking || !ASpot) return;
    const QString packetId = ABooking->ResolveSpotPacketId(ASpot);
    if (!packetId.isEmpty() && FProjectPacketModelsCache)
        for (const TPacketEquipmentsQtyCacheItem& e : FProjectPacketModelsCache->GetPacketEquipmentsQty(packetId))
            AddQty(e.EquipmentId, e.Qty);
    // The number must be above 0, as 0 or less means "no spot" and must not match a spot that has
    // no number either.
    for (const TPrenotazione_Risorsa* r : FBookingEquipments)
        if (r && !r->IsDeleted() && r->PostoNellaPrenotazione_NumeroProgressivo > 0 &&
            r->PostoNellaPrenotazione_NumeroProgressivo == ASpot->NumeroProgressivo && r->PacchettoId.isEmpty())
            AddQty(r->RisorsaId, r->QtaTotale);
}

// Takes the resources that AddEquipments_forSpot leaves aside because they are bound to no spot.
// One call per booking and day is right; one per spot would count them again each time.
void TSumBookingEquipmentsHelper::AddEquipments_NoSpot(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    for (const TPrenotazione_Risorsa* r : FBookingEquipments)
        if (r && !r->IsDeleted() && r->PostoNellaPrenotazione_NumeroProgressivo <= 0 && r->PacchettoId.isEmpty())
            AddQty(r->RisorsaId, r->QtaTotale);
}

// ---- sectors

TStat_SettoriOccupati_Item::TStat_SettoriOccupati_Item(const QString& ABeachId, const TSettore* ASector)
    : FBeachId(ABeachId) {
    // Without a sector the item carries just the beach id.
    if (!ASector) return;
    FSettoreId = ASector->SettoreId;
    FSettoreNome = ASector->SettoreNome;
    FSettoreCodice = ASector->SettoreCodice;
    FSettoreColore = ASector->SettoreColore;
    // Counts the cells by the same rule that decides which occupied ones are counted, so the total
    // and the occupied number refer to the same set of cells.
    if (ASector->Celle())
        for (const auto& c : ASector->Celle()->List())
            if (c && TCalcoloRisorseOccupate_StatSpazi::CellaContata(c->Visibile, c->TipoCella)) ++FTotaleCelleVisibili;
}

// Held at zero when more are marked occupied than counted: 10 cells with 12 occupied leave 0 free.
int32_t TStat_SettoriOccupati_Item::TotaleLiberi() const { return std::max(FTotaleCelleVisibili - FTotaleOccupati, 0); }

TStat_SettoriOccupati::TStat_SettoriOccupati() = default;
TStat_SettoriOccupati::~TStat_SettoriOccupati() = default;

void TStat_SettoriOccupati::AddBeach(const QString& ABeachId, const QString& ADisplayText) {
    if (FDict_BeachId_BeachDisplayText.contains(ABeachId)) Duplicato();
    FDict_BeachId_BeachDisplayText.insert(ABeachId, ADisplayText);
}

// The index stored is the position the item is about to take, so it must be read before the item
// is pushed. A repeated sector id throws before anything changes.
void TStat_SettoriOccupati::AddSector(const QString& ASectorId, std::unique_ptr<TStat_SettoriOccupati_Item> AItem) {
    if (!AItem) return;
    if (FDict_SectorId_Index.contains(ASectorId)) Duplicato();
    FDict_SectorId_Index.insert(ASectorId, int(FItems.size()));
    FItems.push_back(std::move(AItem));
}

void TStat_SettoriOccupati::ImpostaOccupata(const QString& ASpotId, const QString& ASectorId) {
    Q_UNUSED(ASpotId);
    ImpostaOccupate(ASectorId, 1);
}

// A sector id that is not in the table is ignored.
void TStat_SettoriOccupati::ImpostaOccupate(const QString& ASectorId, int32_t ACount) {
    const auto it = FDict_SectorId_Index.constFind(ASectorId);
    if (it != FDict_SectorId_Index.cend()) FItems.at(size_t(it.value()))->IncrementaOccupati(ACount);
}

// The items are copied one by one, so raising the occupied count of one day's table leaves the
// source untouched. The order stays the same, which keeps the copied index valid.
std::unique_ptr<TStat_SettoriOccupati> TStat_SettoriOccupati::Copia() const {
    auto out = std::make_unique<TStat_SettoriOccupati>();
    out->FDict_BeachId_BeachDisplayText = FDict_BeachId_BeachDisplayText;
    out->FDict_SectorId_Index = FDict_SectorId_Index;
    out->FItems.reserve(FItems.size());
    for (const auto& i : FItems) out->FItems.push_back(std::make_unique<TStat_SettoriOccupati_Item>(*i));
    return out;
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

// Builds the table of beaches and sectors. With use counts it also marks the counted cells that
// have a use above 0, once per cell however many uses there are; without them every cell stays
// free. A missing topology gives an empty table, not null.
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

// Makes the table with every spot free, which also answers for days that get no table of their
// own.
void TBookings_Equipments_Spots_SumPerDayList::PrepareFrom(const TTopologia* ATopology) {
    FSpaziPerSettore = TStat_SettoriOccupati_Factory::CreateObj(ATopology);
}

// Builds a sector table for each day with spots in use, and must run after IncludeDays has filled
// the equipment sums and busy spots.
void TBookings_Equipments_Spots_SumPerDayList::PrepareSectorsPerDay(const TTopologia* ATopology) {
    FSpaziPerSettore_PerDay.clear();
    // The counted cells of every sector by their number among the busy spots, looked up once for
    // all days: a day's busy spots then say which are occupied.
    std::vector<std::pair<QString, std::vector<int32_t>>> perSector;
    const TStat_BusySpots_Store& index = FBusySpot_ForDay_List->Store();
    std::unique_ptr<TStat_SettoriOccupati> free;  // every spot free, copied for each day
    if (ATopology && ATopology->Spiagge())
        for (const auto& b : ATopology->Spiagge()->List()) {
            if (!b || !b->Settori()) continue;
            for (const auto& s : b->Settori()->ReadOnlyList()) {
                if (!s || !s->Celle()) continue;
                std::vector<int32_t> cells;
                for (const auto& c : s->Celle()->List())
                    if (c && TCalcoloRisorseOccupate_StatSpazi::CellaContata(c->Visibile, c->TipoCella))
                        if (const int32_t i = index.Find(c->CellaId); i >= 0) cells.push_back(i);
                if (!cells.empty()) perSector.emplace_back(s->SettoreId, std::move(cells));
            }
        }
    for (const TEquipmentSum_ForDay* day : FEquipmentSum_ForDay_List->ToArray()) {
        // A day with nothing but equipment in use gets no table, and SpaziPerSettore_ForDay then
        // answers with the all-free one.
        if (day->Dict_SpotId_UseCount().isEmpty()) continue;
        const TStat_BusySpots_PerDay_Item* busy = FBusySpot_ForDay_List->GetDayInfo(day->Date());
        // Without busy entries to ask, the day is worked out from its use counts over the whole
        // topology.
        if (!busy) {
            FSpaziPerSettore_PerDay[GiornoDi(day->Date())] =
                TStat_SettoriOccupati_Factory::CreateObj(ATopology, &day->Dict_SpotId_UseCount());
            continue;
        }
        // A spot with a use count that day is a spot with a busy entry that day.
        if (!free) free = TStat_SettoriOccupati_Factory::CreateObj(ATopology);
        std::unique_ptr<TStat_SettoriOccupati> table = free->Copia();
        // A sector with the numbered cells 4, 7 and 9, of which 4 and 9 are busy, is raised by 2
        // in a single step.
        for (const auto& [sectorId, cells] : perSector) {
            int32_t occupied = 0;
            for (const int32_t i : cells) occupied += busy->HasSpot(i);
            if (occupied > 0) table->ImpostaOccupate(sectorId, occupied);
        }
        FSpaziPerSettore_PerDay[GiornoDi(day->Date())] = std::move(table);
    }
}

// The time of ADay does not matter. The answer is null only when there is neither a table for the
// day nor a general one, as before PrepareFrom.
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

// Brings the period into a usable form in two steps: first both ends are set and in order, then
// they are cut to the days read from the database. The cut needs start and end already in order.
// The two period arguments are overwritten with whole days.
void TBookings_Equipments_Spots_SumPerDayList_Factory::NormalizzaPeriodo(TDateTime ADBReadDateStart,
                                                                         TDateTime ADBReadDateEnd,
                                                                         TDateTime& AStatDateStart,
                                                                         TDateTime& AStatDateEnd) {
    TDateTime start = DataDi(AStatDateStart), end = DataDi(AStatDateEnd);
    // Reversed ends are exchanged, two missing ends become today, and a single missing end takes
    // the other's day.
    if (start > 0 && end > 0 && start > end) std::swap(start, end);
    else if (start == 0 && end == 0) start = end = DataDi(TClock::Today());
    else if (start == 0) start = end;
    else if (end == 0) end = start;
    const TDateTime readStart = DataDi(ADBReadDateStart), readEnd = DataDi(ADBReadDateEnd);
    // A period wholly before the days read collapses to the first of them: 1 to 5 against 10 to 20
    // becomes 10 to 10.
    if (readStart > 0 && readStart > start) {
        start = readStart;
        if (end < start) end = start;
    }
    // Likewise at the other side: 25 to 30 against 10 to 20 becomes 20 to 20, while 5 to 30
    // becomes 10 to 20.
    if (readEnd > 0 && readEnd < end) {
        end = readEnd;
        if (start > end) start = end;
    }
    AStatDateStart = start;
    AStatDateEnd = end;
}

// Decides by state which bookings enter the statistics. There is no default branch, so a state not
// listed reaches the exception and makes Calcola fail instead of being left out unnoticed; a new
// state has to be added here.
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

namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail {

// A resource of the booking that can count as equipment: not removed, not a package's line.
struct TRisorsaDelPeriodo {
    const TPrenotazione_Risorsa* Risorsa;
    // Whole days, both included.
    int64_t Da;
    int64_t A;
    QString SpotId;  // the spot whose no-show days leave it out; empty for none
};

// A resource tied to a spot is out of use on the no-show days of that spot; with no spot only its
// dates decide.
bool RisorsaInUso(const TPrenotazione* ABooking, const TRisorsaDelPeriodo& AR, int64_t ADay) {
    if (ADay < AR.Da || ADay > AR.A) return false;
    return AR.SpotId.isEmpty() || !ABooking->NoShow_Exists_CellaId_Date(AR.SpotId, TDateTime(ADay));
}

// Equipment as the busy spots keep it (in their store; null for none), and by the equipment's
// number with its quantity for the day sums to add up.
struct TAttrezzatura {
    const TStat_Dict_Id_Count* Dict = nullptr;
    std::vector<std::pair<int32_t, int32_t>> List;
};

TAttrezzatura Attrezzatura(TStat_BusySpots_Store& AStore, TStat_IdNumbers& ANumbers, TStat_Dict_Id_Count ADict) {
    TAttrezzatura out;
    // The numbered list has to be filled before the dictionary is moved into the store, as there
    // would be nothing left to read afterwards.
    out.List.reserve(size_t(ADict.size()));
    for (auto it = ADict.cbegin(); it != ADict.cend(); ++it) out.List.emplace_back(ANumbers.IndexOf(it.key()), it.value());
    out.Dict = AStore.KeepEquipments(std::move(ADict));
    return out;
}

// What one day adds up by number (spots, equipment, price lists, packages), handed to the day's
// tables once at the end of the day: each id is looked up once per day, not once per booking.
class TSommaPerNumero {
public:
    // Sets the range of numbers. Add does not check it, so ACount must be above every number that
    // will be added.
    void Dimensiona(int32_t ACount) { FValues.assign(size_t(ACount), 0); FTouched.assign(size_t(ACount), false); }
    void Add(int32_t AIndex, int32_t AValue) {
        // A flag marks the number as used instead of a test for a value other than 0, so a sum
        // that comes to 0 is still handed over.
        if (!FTouched[size_t(AIndex)]) {
            FTouched[size_t(AIndex)] = true;
            FOrder.push_back(AIndex);
        }
        FValues[size_t(AIndex)] += AValue;
    }
    // Every number added to, in the order first added, then empty again.
    template <typename F>
    void Consegna(F AEach) {
        // Resets just the numbers that were used, so the cost follows the day's entries and not
        // the size of the table. AEach must not call Add on the same object, because FOrder is
        // being walked.
        for (const int32_t i : FOrder) {
            AEach(i, FValues[size_t(i)]);
            FValues[size_t(i)] = 0;
            FTouched[size_t(i)] = false;
        }
        FOrder.clear();
    }

private:
    std::vector<int32_t> FValues;
    std::vector<bool> FTouched;
    std::vector<int32_t> FOrder;
};

// Sums by day and number, for what a booking brings to each of its days while it is at hand:
// kept by number, then by day, so that a booking's days are side by side.
class TSommePerGiorno {
public:
    // Forgets all earlier sums. Later calls of Add must use a day below ADays, which is not
    // checked there.
    void Dimensiona(size_t ADays) {
        FDays = ADays;
        FByNumber.clear();
        FAny.assign(ADays, 0);
    }
    void Add(size_t ADay, int32_t AIndex, int32_t AValue) {
        // Rows are made on demand: the first addition to number 3 over 92 days extends the table
        // to four numbers and gives number 3 alone its 92 days.
        if (size_t(AIndex) >= FByNumber.size()) FByNumber.resize(size_t(AIndex) + 1);
        std::vector<TSomma>& days = FByNumber[size_t(AIndex)];
        if (days.empty()) days.resize(FDays);
        days[ADay].Valore += AValue;
        days[ADay].Toccato = true;
        FAny[ADay] = 1;
    }
    // Says whether anything was added that day, even if the sum is 0.
    bool Toccato(size_t ADay) const { return FAny[ADay] != 0; }
    // Every number added to on that day, by number.
    template <typename F>
    void Ciascuno(size_t ADay, F AEach) const {
        // Saves the walk over all numbers on a day with nothing. On other days the numbers come in
        // ascending order, not in the order they were added.
        if (!FAny[ADay]) return;
        for (size_t i = 0; i < FByNumber.size(); ++i)
            if (!FByNumber[i].empty() && FByNumber[i][ADay].Toccato) AEach(int32_t(i), FByNumber[i][ADay].Valore);
    }

private:
    struct TSomma {
        // A sum of 0 and no addition at all are different cases, which is why the flag stands
        // beside the value.
        int32_t Valore = 0;
        bool Toccato = false;
    };
    size_t FDays = 0;
    std::vector<std::vector<TSomma>> FByNumber;
    std::vector<char> FAny;
};

// A booked spot of the booking, with what its days share resolved once.
struct TPostoDelPeriodo {
    // Points into the booking, which must outlive the calculation of its days.
    const TPosizioneSullaSpiaggia* Spot;
    bool Sempre;       // no start date: held on every day
    int64_t Da;        // the days it can hold, within the booking's days
    int64_t A;
    bool LiberoOggi;   // its booking was closed earlier today: not held today
    int32_t SpotKind;
    int32_t SpotIndex;
    QString PacketId;
    // Kept as positions in the booking's list of resources and not as pointers to its elements.
    std::vector<size_t> Risorse;  // the resources bound to it
    const QString* PacketIdKept = nullptr;  // in the busy spots' store
    // The equipment of the last day built, and which bound resources it had: the next day with the
    // same resources reuses it.
    const TAttrezzatura* Equipments = nullptr;
    // Compared with the present day's flags to see whether the equipment must be built again.
    std::vector<bool> RisorseInUso;
    // Needed beside RisorseInUso: for a spot without bound resources both lists of flags are empty
    // and equal from the first day, so without this mark its equipment would never be built and
    // Equipments would stay null.
    bool Pronto = false;
};

void AggiungiQta(TStat_Dict_Id_Count& ADict, const QString& AId, int32_t AQty) {
    auto it = ADict.find(AId);
    if (it != ADict.end()) it.value() += AQty;
    else ADict.insert(AId, AQty);
}

}  // namespace Bookings_Equipments_Spots_SumPerDayList_Unit_detail

// The meeting place of the two passes: IncludeBookingDays fills it booking by booking and
// IncludeDays empties nothing but reads it day by day. All tables by day use the same index, the
// number of days since the first day of the statistics.
struct TBookings_Equipments_Spots_SumPerDayList_Factory::TEventiPerGiorno {
    // A spot one booking holds on one day, in the busy spots' terms.
    struct TEvento {
        // Shared by all the events of a booking, so the id is stored once however many days and
        // spots it has.
        const QString* BookingId;  // the texts in the busy spots' store
        const QString* PacketId;
        const TStat_Dict_Id_Count* Equipments;
        int32_t SpotIndex;
        int32_t SpotPriceListRow;
        int32_t SpotKind;
        // Lets IncludeDays enter the booking id once a day, even when the booking holds several
        // spots.
        bool FirstSpot;  // the booking's first spot that day
    };
    // Must run before the first booking is included, because the days are then addressed by index.
    void Dimensiona(size_t ADays) {
        Days.resize(ADays);
        Figures.resize(ADays);
        PriceListUses.Dimensiona(ADays);
        PacketUses.Dimensiona(ADays);
        EquipmentQty.Dimensiona(ADays);
    }
    // By day of the period, from its first: the spots held in the bookings' order, and the
    // bookings' figures and uses and the equipment in use added up as each booking is seen.
    std::vector<std::vector<TEvento>> Days;
    std::vector<TStat_BookingsFigures> Figures;
    TSommePerGiorno PriceListUses;
    TSommePerGiorno PacketUses;
    TSommePerGiorno EquipmentQty;
    // Price lists, packages and equipment are numbered separately, so a number means something
    // only in the sums of its own kind.
    TStat_IdNumbers PriceListIds;
    TStat_IdNumbers PacketIds;
    TStat_IdNumbers EquipmentIds;
    // The equipment of the spots, kept until they are all in.
    std::deque<TAttrezzatura> Equipments;
    // Asked once per spot, not once per booking: the kind by the spot's number (INT32_MIN: not
    // yet asked), and a package's equipment when no resource of the booking adds to it.
    std::vector<int32_t> KindBySpot;
    // Points into Equipments. That is a deque filled at its end, which leaves existing elements
    // where they are, so these pointers stay good while it grows.
    QHash<QString, const TAttrezzatura*> PacketOnly;
};

// The second pass. For each day it moves the events into the busy spots and the sums into the
// booking and equipment tables, turning numbers back into ids. It must wait until all bookings
// have gone through IncludeBookingDays.
void TBookings_Equipments_Spots_SumPerDayList_Factory::IncludeDays(TBookings_Equipments_Spots_SumPerDayList* AStat,
                                                                   int64_t AStatFirstDay,
                                                                   const TEventiPerGiorno& AEvents) {
    TBookingsSum_ForDay_List* bookingsSums = AStat->BookingsSum_ForDay_List();
    TEquipmentSum_ForDay_List* equipmentSums = AStat->EquipmentSum_ForDay_List();
    TStat_BusySpots_PerDay_List* busySpots = AStat->BusySpot_ForDay_List();
    const TStat_BusySpots_Store& store = busySpots->Store();
    TSommaPerNumero spotUses;
    // Sized by the spots known once every booking was seen, so each event's spot number fits.
    spotUses.Dimensiona(store.SpotCount());
    for (size_t i = 0; i < AEvents.Days.size(); ++i) {
        const std::vector<TEventiPerGiorno::TEvento>& events = AEvents.Days[i];
        // A day without spots and without equipment gets no entry in the lists.
        if (events.empty() && !AEvents.EquipmentQty.Toccato(i)) continue;
        // With a first day of 45000, index 3 is day 45003.
        const TDateTime day = TDateTime(AStatFirstDay + int64_t(i));
        TEquipmentSum_ForDay* equipmentDay = equipmentSums->DayFor(day);
        // A day on which only equipment without a spot is in use gets an equipment entry but no
        // booking entry.
        if (!events.empty()) {
            TDate_BookingsSum* bookingsDay = bookingsSums->DayFor(day);
            for (const TEventiPerGiorno::TEvento& e : events) {
                busySpots->IncludeBookingSpot(e.SpotIndex, e.SpotPriceListRow, e.SpotKind, e.BookingId, e.PacketId,
                                              e.Equipments, day);
                // A booking id met twice fails the whole computation (its information is added
                // once per booking), so the figures added up per booking stand.
                if (e.FirstSpot) (void)bookingsDay->IncludeBookingId(*e.BookingId);
                spotUses.Add(e.SpotIndex, 1);
            }
            // Already the sum over all bookings of the day, so it is added once and outside the
            // loop over the spots.
            bookingsDay->AddFigures(AEvents.Figures[i]);
            AEvents.PriceListUses.Ciascuno(
                i, [&](int32_t a_i, int32_t a_n) { bookingsDay->AddPriceListUse(AEvents.PriceListIds.Id(a_i), a_n); });
            AEvents.PacketUses.Ciascuno(
                i, [&](int32_t a_i, int32_t a_n) { bookingsDay->AddPacketUse(AEvents.PacketIds.Id(a_i), a_n); });
        }
        // This also empties spotUses for the next day.
        spotUses.Consegna([&](int32_t a_i, int32_t a_n) { equipmentDay->IncludeBookedSpot(store.SpotId(a_i), a_n); });
        // Outside the test for events, since equipment can be in use on a day when no spot is.
        AEvents.EquipmentQty.Ciascuno(
            i, [&](int32_t a_i, int32_t a_n) { equipmentDay->IncludeEquipment(AEvents.EquipmentIds.Id(a_i), a_n); });
    }
}

// The first pass, for one booking: resolves its resources and spots once, then walks its days and
// records what it holds. Calcola has already cut AFirstDay and ALastDay to the period, so every
// day has a place in AEvents.
void TBookings_Equipments_Spots_SumPerDayList_Factory::IncludeBookingDays(TBookings_Equipments_Spots_SumPerDayList* AStat,
                                                                          const TPrenotazione* ABooking,
                                                                          int64_t AFirstDay, int64_t ALastDay,
                                                                          TDateTime ANow, int64_t AStatFirstDay,
                                                                          TEventiPerGiorno& AEvents) {
    // Per day, the booking's spots as its period selection gives them for that single day, and
    // the resources in effect that day (no-show days left out); here both are resolved once.
    const IProjectTopologyModelCache* topology = AStat->TopologyCache();
    TStat_BusySpots_Store& store = AStat->BusySpot_ForDay_List()->Store();
    const QString* bookingId = nullptr;
    // Taking a number here does not count as a use. The uses are added below, on days when a spot
    // is held.
    const int32_t priceList = AEvents.PriceListIds.IndexOf(ABooking->ListinoId());
    const int32_t packet = AEvents.PacketIds.IndexOf(ABooking->PacchettoId);
    // The figures do not depend on the day, so they are worked out once and added to every day
    // that counts.
    TStat_BookingsFigures figures;
    figures.Add(*ABooking);
    const IProjectPacketModelsCache* packets = AStat->PacketsCache();
    // Taken from the caller's single clock reading, so that all bookings agree on what today is.
    const int64_t today = GiornoDi(DateTimeCore::DateOf(ANow));
    const TPOTipo_Enum state = ABooking->Stato();
    const bool closed =
        state == TPOTipo_Enum::POTipo_Prenotazione_Annullata || state == TPOTipo_Enum::POTipo_Occupazione_Terminata;
    const int64_t closeDay = GiornoDi(ABooking->ConclusoDataOra);

    std::vector<TRisorsaDelPeriodo> risorse;
    std::vector<size_t> senzaPosto;         // bound to no spot
    std::vector<int32_t> senzaPostoNumero;  // their equipment's numbers
    for (const auto& holder : ABooking->Risorse_DaLeggere().ReadOnlyList()) {
        const TPrenotazione_Risorsa* r = holder.get();
        // Package lines are left out because the package's equipment is read from the packages
        // cache further down.
        if (!r || r->IsDeleted() || !r->PacchettoId.isEmpty()) continue;
        TDateTime ds = 0, de = 0;
        r->RisolviDate(ABooking, ds, de);
        if (r->PostoNellaPrenotazione_NumeroProgressivo <= 0) {
            // The resource's position is noted before it is appended, so it is the current size of
            // the list.
            senzaPosto.push_back(risorse.size());
            senzaPostoNumero.push_back(AEvents.EquipmentIds.IndexOf(r->RisorsaId));
        }
        risorse.push_back(TRisorsaDelPeriodo{r, GiornoDi(ds), GiornoDi(de), r->ResolveSpotId(ABooking)});
    }

    std::vector<TPostoDelPeriodo> posti;
    bool haPostiNonEliminati = false;
    for (const auto& holder : ABooking->PosizioniSullaSpiaggia()->List()) {
        const TPosizioneSullaSpiaggia* p = holder.get();
        if (!p) continue;
        // Noted before the other tests, so a spot that falls outside the period still tells that
        // this booking has spots. Equipment without a spot depends on it below.
        if (p->Stato != TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata) haPostiNonEliminati = true;
        if (p->IsDeleted()) continue;
        const int64_t s = GiornoDi(p->DataDa);
        int64_t e = GiornoDi(p->DataA);
        // Closing a booking ends its spots on the closing day: held from 45005 to 45020 and closed
        // on 45010, a spot ends on 45010. A spot that would start after the closing day is
        // dropped.
        if (closed) {
            if (e > closeDay) e = closeDay;
            if (s > closeDay) continue;
        }
        TPostoDelPeriodo posto;
        posto.Spot = p;
        // Without a start date the spot follows the booking's own days, whatever its end date
        // says, and the early closing and no-show tests are skipped for it.
        posto.Sempre = s <= 0;
        posto.Da = posto.Sempre ? AFirstDay : std::max(s, AFirstDay);
        posto.A = posto.Sempre ? ALastDay : std::min(e, ALastDay);
        // Nothing of the spot is left within the booking's days, so it takes no number in the
        // store.
        if (posto.Da > posto.A) continue;
        // Takes effect only on today's date in the loop below. A booking closed at 11:00 frees the
        // spot for the rest of today, while one closed yesterday still counts as holding it
        // yesterday.
        posto.LiberoOggi = !posto.Sempre && closed && e == closeDay && ANow > ABooking->ConclusoDataOra;
        posto.SpotIndex = AStat->BusySpot_ForDay_List()->SpotIndexOf(p->CellaId);
        if (size_t(posto.SpotIndex) >= AEvents.KindBySpot.size())
            AEvents.KindBySpot.resize(size_t(posto.SpotIndex) + 1, INT32_MIN);
        // The reference is used at once, before another spot can enlarge the table and move its
        // elements. An unknown kind is kept as -1, so it is not asked for again.
        int32_t& kind = AEvents.KindBySpot[size_t(posto.SpotIndex)];
        if (kind == INT32_MIN) kind = topology ? topology->GetSpotKind(p->CellaId) : -1;
        posto.SpotKind = kind;
        posto.PacketId = ABooking->ResolveSpotPacketId(p);
        // A resource belongs to the spot with the same progressive number; 0 or less binds it to
        // none.
        for (size_t i = 0; i < risorse.size(); ++i) {
            const int32_t n = risorse[i].Risorsa->PostoNellaPrenotazione_NumeroProgressivo;
            if (n > 0 && n == p->NumeroProgressivo) posto.Risorse.push_back(i);
        }
        if (!posto.Risorse.empty()) posto.RisorseInUso.assign(posto.Risorse.size(), false);
        posti.push_back(std::move(posto));
    }

    std::vector<bool> inUso;
    for (int64_t d = AFirstDay; d <= ALastDay; ++d) {
        const TDateTime day = TDateTime(d);
        // Position within the statistics, not within the booking: a booking that enters on the
        // third day of the period starts at 2.
        const size_t dayIndex = size_t(d - AStatFirstDay);
        std::vector<TEventiPerGiorno::TEvento>& events = AEvents.Days.at(dayIndex);
        bool anySpot = false;
        for (TPostoDelPeriodo& posto : posti) {
            if (d < posto.Da || d > posto.A) continue;
            if (!posto.Sempre) {
                if (posto.LiberoOggi && d == today) continue;
                if (ABooking->NoShow_Exists_CellaId_Date(posto.Spot->CellaId, day)) continue;
            }
            // The spot's package equipment, then the booking's own resources bound to it.
            if (inUso.size() != posto.Risorse.size()) inUso.resize(posto.Risorse.size());
            for (size_t i = 0; i < posto.Risorse.size(); ++i) inUso[i] = RisorsaInUso(ABooking, risorse[posto.Risorse[i]], d);
            // True as well for a spot that has no bound resources at all.
            const bool soloPacchetto = std::find(inUso.begin(), inUso.end(), true) == inUso.end();
            // Equipment is looked up again only on the first held day or when the resources in use
            // have changed. With no own resource in use it depends on the package alone, so all
            // bookings with that package share one record.
            if ((!posto.Pronto || inUso != posto.RisorseInUso) && soloPacchetto) {
                const TAttrezzatura*& shared = AEvents.PacketOnly[posto.PacketId];
                // A package without equipment, or no package, also leaves a record here, with an
                // empty list and a null dictionary, so it is looked up just once.
                if (!shared) {
                    TStat_Dict_Id_Count dict;
                    if (!posto.PacketId.isEmpty() && packets)
                        for (const TPacketEquipmentsQtyCacheItem& e : packets->GetPacketEquipmentsQty(posto.PacketId))
                            AggiungiQta(dict, e.EquipmentId, e.Qty);
                    shared = &AEvents.Equipments.emplace_back(Attrezzatura(store, AEvents.EquipmentIds, std::move(dict)));
                }
                posto.Equipments = shared;
                posto.RisorseInUso = inUso;
                posto.Pronto = true;
            } else if (!posto.Pronto || inUso != posto.RisorseInUso) {
                // The booking's own resources make this equipment particular to it, so it gets a
                // separate record and is not entered in PacketOnly.
                TStat_Dict_Id_Count dict;
                if (!posto.PacketId.isEmpty() && packets)
                    for (const TPacketEquipmentsQtyCacheItem& e : packets->GetPacketEquipmentsQty(posto.PacketId))
                        AggiungiQta(dict, e.EquipmentId, e.Qty);
                for (size_t i = 0; i < posto.Risorse.size(); ++i)
                    if (inUso[i]) {
                        const TPrenotazione_Risorsa* r = risorse[posto.Risorse[i]].Risorsa;
                        AggiungiQta(dict, r->RisorsaId, r->QtaTotale);
                    }
                posto.Equipments = &AEvents.Equipments.emplace_back(Attrezzatura(store, AEvents.EquipmentIds, std::move(dict)));
                posto.RisorseInUso = inUso;
                posto.Pronto = true;
            }
            // Texts enter the store on the first day really held, so a booking whose days all drop
            // out leaves none behind.
            if (!posto.PacketIdKept) posto.PacketIdKept = store.Keep(posto.PacketId);
            if (!bookingId) bookingId = store.Keep(ABooking->Id);
            events.push_back(TEventiPerGiorno::TEvento{bookingId, posto.PacketIdKept, posto.Equipments->Dict,
                                                       posto.SpotIndex, posto.Spot->FilaPerListino, posto.SpotKind,
                                                       !anySpot});
            // Added for each spot: two spots whose package has 2 of an item bring 4 for that day.
            for (const auto& [equipment, qty] : posto.Equipments->List) AEvents.EquipmentQty.Add(dayIndex, equipment, qty);
            anySpot = true;
        }
        // Once per day, however many spots the booking holds, unlike the equipment above.
        if (anySpot) {
            AEvents.Figures[dayIndex].Add(figures);
            AEvents.PriceListUses.Add(dayIndex, priceList, 1);
            AEvents.PacketUses.Add(dayIndex, packet, 1);
        }
        if (senzaPosto.empty()) continue;
        // Equipment rented without a spot is in use, on no spot, on the days the booking holds a
        // spot, or on every day of its stay when it holds none at all.
        if (!anySpot) {
            // The booking has spots but holds none today, for example on a no-show day, so its
            // loose equipment is not in use either.
            if (haPostiNonEliminati) continue;
            bool mattina = false, pomeriggio = false;
            // Only the answer counts here; the two half-day flags are required by the call and not
            // used.
            if (!ABooking->DeterminaStatoSingoloGiorno(day, true, mattina, pomeriggio)) continue;
        }
        // Stands outside the loop over the spots, so a loose resource is counted once a day even
        // when several spots are held.
        for (size_t i = 0; i < senzaPosto.size(); ++i)
            if (RisorsaInUso(ABooking, risorse[senzaPosto[i]], d))
                AEvents.EquipmentQty.Add(dayIndex, senzaPostoNumero[i], risorse[senzaPosto[i]].Risorsa->QtaTotale);
    }
}

// Passes the list's bookings on as plain pointers, leaving out null ones; the list keeps owning
// them. A null list is treated as one without bookings and is not an error.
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

// Runs the whole computation. On success the error text is empty; if an exception is caught the
// result is null and the text says why, so a caller does not receive a half-filled object.
std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> TBookings_Equipments_Spots_SumPerDayList_Factory::Calcola(
    bool AIncludeReservationsToBeConfirmed, const QList<TPrenotazione*>& ABookings, QString& AErrorText,
    TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime AStatDateStart, TDateTime AStatDateEnd) {
    AErrorText.clear();
    try {
        // One reading of the clock for every booking and day.
        const TDateTime now = TClock::Now();
        NormalizzaPeriodo(ADBReadDateStart, ADBReadDateEnd, AStatDateStart, AStatDateEnd);
        // The period and the caches are kept in the factory during the run, so one factory object
        // must serve one call at a time.
        FStatDateStart = AStatDateStart;
        FStatDateEnd = AStatDateEnd;
        FIncludeReservationsToBeConfirmed = AIncludeReservationsToBeConfirmed;
        const std::shared_ptr<IProjectCache> cache = GetProjectCache();
        FProjectTopologyModelCache = cache->GetTopology();
        FProjectPacketModelsCache = cache->GetPackets();
        // One snapshot of the project for the whole computation, whatever thread runs it.
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        // A plain pointer into the snapshot, usable because dati is held until the end of this
        // block. Without data the sector tables come out empty.
        const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;

        auto stat = std::make_shared<TBookings_Equipments_Spots_SumPerDayList>(
            FIncludeReservationsToBeConfirmed, FProjectTopologyModelCache, FProjectPacketModelsCache,
            ADBReadDateStart, ADBReadDateEnd, FStatDateStart, FStatDateEnd);
        stat->PrepareFrom(topologia);

        const int64_t statFirst = GiornoDi(FStatDateStart), statLast = GiornoDi(FStatDateEnd);
        struct TDaContare {
            const TPrenotazione* Po;
            int64_t Da;
            int64_t A;
        };
        std::vector<TDaContare> daContare;
        daContare.reserve(size_t(ABookings.size()));
        for (const TPrenotazione* po : ABookings) {
            // Bookings whose state does not count are dropped here, before any sizing, so they
            // also get no line of small information.
            if (!po || !StatoConta(po->Stato(), FIncludeReservationsToBeConfirmed)) continue;
            const int64_t first = GiornoDi(po->GetFirstBusyDay()), last = GiornoDi(po->GetLastBusyDay());
            // Bookings that do not touch the period are left out and the others are cut to it:
            // 45005 to 45012 in a period from 45010 to 45020 leaves 45010 to 45012.
            if (first > statLast || last < statFirst) continue;
            daContare.push_back({po, std::max(first, statFirst), std::min(last, statLast)});
        }
        // What each day will hold at most, so that its tables are sized once.
        TEventiPerGiorno events;
        if (statLast >= statFirst) {
            const size_t days = size_t(statLast - statFirst + 1);
            // One place more than there are days, for the decrease that follows a span ending on
            // the last day.
            std::vector<int32_t> bookingsPerDay(days + 1, 0), spotsPerDay(days + 1, 0);
            // Marks a span by +1 at its first day and -1 after its last, so its length does not
            // matter. In five days a span over indexes 1 to 3 puts +1 at 1 and -1 at 4, and the
            // running sum gives 0, 1, 1, 1, 0.
            const auto add = [&](std::vector<int32_t>& a_v, int64_t a_from, int64_t a_to) {
                if (a_from > a_to) return;
                ++a_v[size_t(a_from - statFirst)];
                --a_v[size_t(a_to - statFirst + 1)];
            };
            for (const TDaContare& c : daContare) {
                add(bookingsPerDay, c.Da, c.A);
                for (const auto& p : c.Po->PosizioniSullaSpiaggia()->List()) {
                    if (!p || p->IsDeleted()) continue;
                    const int64_t s = GiornoDi(p->DataDa);
                    // Early closing and no-show days are not looked at, which is why the result is
                    // an upper limit and serves only to reserve room.
                    add(spotsPerDay, s <= 0 ? c.Da : std::max(s, c.Da), s <= 0 ? c.A : std::min(GiornoDi(p->DataA), c.A));
                }
            }
            // Turns the marks into the number of spans that cover each day.
            for (size_t i = 1; i < days; ++i) {
                bookingsPerDay[i] += bookingsPerDay[i - 1];
                spotsPerDay[i] += spotsPerDay[i - 1];
            }
            // The extra place has done its work; the lists now have one number per day.
            bookingsPerDay.pop_back();
            spotsPerDay.pop_back();
            events.Dimensiona(days);
            for (size_t i = 0; i < days; ++i) events.Days[i].reserve(size_t(spotsPerDay[i]));
            // Must be set before IncludeDays, because a day reads its expected number when it is
            // made.
            stat->BookingsSum_ForDay_List()->ExpectPerDay(std::move(bookingsPerDay));
            // Takes a copy, since the same numbers are moved into the busy spots on the next line.
            stat->EquipmentSum_ForDay_List()->ExpectPerDay(spotsPerDay);
            stat->BusySpot_ForDay_List()->ExpectPerDay(std::move(spotsPerDay));
        }
        stat->ReserveBookingsSmallInfo(int32_t(daContare.size()));
        for (const TDaContare& c : daContare) {
            IncludeBookingDays(stat.get(), c.Po, c.Da, c.A, now, statFirst, events);
            // Throws for a repeated booking id, so IncludeDays is not reached with a booking
            // counted twice.
            stat->AddBookingSmallInfo(c.Po);
        }
        // Follows the loop because it needs the final number of spots and the complete sums of
        // each day.
        IncludeDays(stat.get(), statFirst, events);
        // Reads the day lists that the call above has filled, so the two cannot change places.
        stat->PrepareSectorsPerDay(topologia);
        return stat;
    } catch (const Exception& e) {
        // The program's own exception is taken first, as it carries its message as a QString;
        // standard ones give theirs as bytes, read as UTF-8.
        AErrorText = e.Message();
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
    }
    // The partly filled statistics were released when the try block was left.
    return nullptr;
}
