#pragma once
// The sums behind the statistics of the beach view, per day of a statistics period: the bookings
// of the day (count, guests by age group and party, money, packages and price lists), the
// equipment in use (per item and per spot), the busy spots with their equipment, one line of
// information per booking, and the sectors of the topology with their free and occupied spots.
// Built in one pass on a worker thread from a reading's bookings, then only read (handed out as
// shared_ptr<const>). Whole days only: a morning or an afternoon counts as the day.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class IProjectPacketModelsCache;
class IProjectTopologyModelCache;
class TElencoDi_Prenotazione;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;
class TSettore;
class TTopologia;

// Id to count or quantity; ids compared exactly.
using TStat_Dict_Id_Count = QHash<QString, int32_t>;

// A number for each id, from 0 in the order first asked, so that what is counted per day is
// counted by number and each id looked up once. Each id is kept as a text of its own, next to the
// others, and stays where it is.
class TStat_IdNumbers {
public:
    int32_t IndexOf(const QString& AId);
    // -1 for an id never numbered.
    int32_t Find(const QString& AId) const { return FDict_Id_Index.value(AId, 0) - 1; }
    const QString& Id(int32_t AIndex) const { return FIds.at(size_t(AIndex)); }
    int32_t Count() const { return int32_t(FIds.size()); }

private:
    QHash<QString, int32_t> FDict_Id_Index;  // the number plus 1
    std::deque<QString> FIds;
};

// ---- booking sums

// The counts and amounts that bookings add to a day, field by field.
struct TStat_BookingsFigures {
    int32_t BookingsCount = 0;
    int32_t BookingsCount_Guests = 0;
    int32_t BookingsCount_NoGuests = 0;
    int32_t BookingsCount_Paid = 0;
    int32_t BookingsCount_NotPaid = 0;
    int32_t TotaleOspiteTipo_NonSpecificato = 0;
    int32_t TotaleOspiteTipo_Singoli = 0;
    int32_t TotaleOspiteTipo_Coppie = 0;
    int32_t TotaleOspiteTipo_Famiglie = 0;
    int32_t TotaleOspiteTipo_Gruppi = 0;
    int32_t TotaleAdulti = 0;
    int32_t TotaleMinori = 0;
    int32_t TotaleBambini = 0;
    Currency TotaleDaPagare;
    Currency TotalePagato;
    Currency TotaleResiduo;

    // One booking more.
    void Add(const TPrenotazione& ABooking);
    void Add(const TStat_BookingsFigures& AOther);
};

// The bookings of one day.
class TDate_BookingsSum {
public:
    explicit TDate_BookingsSum(TDateTime ADate);
    // A booking offered again for the day only raises its own number.
    void IncludeBooking(const TPrenotazione* ABooking);
    // For a caller that adds up a day's bookings itself: a booking offered for the day once more
    // (true the first time), the figures of bookings offered for the first time, and the uses of
    // their price lists and packages.
    bool IncludeBookingId(const QString& ABookingId) { return FDict_BookingId_Null[ABookingId]++ == 0; }
    void AddFigures(const TStat_BookingsFigures& AFigures) { FFigures.Add(AFigures); }
    void AddPriceListUse(const QString& APriceListId, int32_t ACount) { FDict_PriceListId_UseCount[APriceListId] += ACount; }
    void AddPacketUse(const QString& APacketId, int32_t ACount) { FDict_PacketId_UseCount[APacketId] += ACount; }
    // Room for that many bookings, so that adding them does not grow the tables step by step.
    void Reserve(int32_t ABookings) { FDict_BookingId_Null.reserve(ABookings); }

    TDateTime Date() const { return FDate; }
    int32_t BookingsCount() const { return FFigures.BookingsCount; }
    int32_t BookingsCount_Guests() const { return FFigures.BookingsCount_Guests; }
    int32_t BookingsCount_NoGuests() const { return FFigures.BookingsCount_NoGuests; }
    int32_t TotalePO_Pagato() const { return FFigures.BookingsCount_Paid; }
    int32_t TotalePO_NonPagato() const { return FFigures.BookingsCount_NotPaid; }
    int32_t TotaleOspiteTipo_NonSpecificato() const { return FFigures.TotaleOspiteTipo_NonSpecificato; }
    int32_t TotaleOspiteTipo_Singoli() const { return FFigures.TotaleOspiteTipo_Singoli; }
    int32_t TotaleOspiteTipo_Coppie() const { return FFigures.TotaleOspiteTipo_Coppie; }
    int32_t TotaleOspiteTipo_Famiglie() const { return FFigures.TotaleOspiteTipo_Famiglie; }
    int32_t TotaleOspiteTipo_Gruppi() const { return FFigures.TotaleOspiteTipo_Gruppi; }
    int32_t TotaleAdulti() const { return FFigures.TotaleAdulti; }
    int32_t TotaleMinori() const { return FFigures.TotaleMinori; }
    int32_t TotaleBambini() const { return FFigures.TotaleBambini; }
    Currency TotaleDaPagare() const { return FFigures.TotaleDaPagare; }
    Currency TotalePagato() const { return FFigures.TotalePagato; }
    Currency TotaleResiduo() const { return FFigures.TotaleResiduo; }
    const TStat_Dict_Id_Count& Dict_BookingId_Null() const { return FDict_BookingId_Null; }
    const TStat_Dict_Id_Count& Dict_PacketId_UseCount() const { return FDict_PacketId_UseCount; }
    const TStat_Dict_Id_Count& Dict_PriceListId_UseCount() const { return FDict_PriceListId_UseCount; }

    // The party of a booking: its own type, else derived from adults and minors (children do
    // not count).
    static TOspiteTipo_Enum DeriveGuestType(const TPrenotazione* ABooking);

private:
    TDateTime FDate;
    TStat_BookingsFigures FFigures;
    TStat_Dict_Id_Count FDict_BookingId_Null;
    TStat_Dict_Id_Count FDict_PacketId_UseCount;
    TStat_Dict_Id_Count FDict_PriceListId_UseCount;
};

// The day sums of a span added field by field: a booking present on several days counts once
// per day. No distinct-booking counters.
class TBookingsSum_ForPeriod {
public:
    // Null entries skipped; the observed dates kept as given.
    TBookingsSum_ForPeriod(const QList<const TDate_BookingsSum*>& ADaySums, TDateTime AObservedDateStart,
                           TDateTime AObservedDateEnd);

    TDateTime GetObservedDateStart() const { return FObservedDateStart; }
    TDateTime GetObservedDateEnd() const { return FObservedDateEnd; }
    int32_t BookingsCount_Paid() const { return FBookingsCount_Paid; }
    int32_t BookingsCount_NotPaid() const { return FBookingsCount_NotPaid; }
    int32_t TotaleOspiteTipo_NonSpecificato() const { return FTotaleOspiteTipo_NonSpecificato; }
    int32_t TotaleOspiteTipo_Singoli() const { return FTotaleOspiteTipo_Singoli; }
    int32_t TotaleOspiteTipo_Coppie() const { return FTotaleOspiteTipo_Coppie; }
    int32_t TotaleOspiteTipo_Famiglie() const { return FTotaleOspiteTipo_Famiglie; }
    int32_t TotaleOspiteTipo_Gruppi() const { return FTotaleOspiteTipo_Gruppi; }
    int32_t TotaleAdulti() const { return FTotaleAdulti; }
    int32_t TotaleMinori() const { return FTotaleMinori; }
    int32_t TotaleBambini() const { return FTotaleBambini; }
    Currency TotaleDaPagare() const { return FTotaleDaPagare; }
    Currency TotalePagato() const { return FTotalePagato; }
    Currency TotaleResiduo() const { return FTotaleResiduo; }

private:
    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
    int32_t FBookingsCount_Paid = 0;
    int32_t FBookingsCount_NotPaid = 0;
    int32_t FTotaleOspiteTipo_NonSpecificato = 0;
    int32_t FTotaleOspiteTipo_Singoli = 0;
    int32_t FTotaleOspiteTipo_Coppie = 0;
    int32_t FTotaleOspiteTipo_Famiglie = 0;
    int32_t FTotaleOspiteTipo_Gruppi = 0;
    int32_t FTotaleAdulti = 0;
    int32_t FTotaleMinori = 0;
    int32_t FTotaleBambini = 0;
    Currency FTotaleDaPagare;
    Currency FTotalePagato;
    Currency FTotaleResiduo;
};

class TBookingsSum_ForDay_List {
public:
    TBookingsSum_ForDay_List(bool AIncludeReservationsToBeConfirmed, TDateTime AObservedDateStart,
                             TDateTime AObservedDateEnd);
    ~TBookingsSum_ForDay_List();

    void IncludeBooking(const TPrenotazione* ABooking, TDateTime ADay);
    // The expected bookings of each observed day (from the first), to size a day when it is made.
    void ExpectPerDay(std::vector<int32_t> ACounts) { FExpected = std::move(ACounts); }
    // First and last day that received a booking; 0 while none.
    TDateTime GetDateMin() const { return FDateMin; }
    TDateTime GetDateMax() const { return FDateMax; }
    // The sum of the date part of ADate; null for a day without bookings.
    const TDate_BookingsSum* GetInfoForDate(TDateTime ADate) const;
    // The days of the span that have a sum; an end before the start gives a sum of zeros. The
    // caller owns the result.
    std::unique_ptr<TBookingsSum_ForPeriod> GetInfoForPeriod(TDateTime AStart, TDateTime AEnd) const;

    TDateTime ObservedDateStart() const { return FObservedDateStart; }
    TDateTime ObservedDateEnd() const { return FObservedDateEnd; }

private:
    friend class TBookings_Equipments_Spots_SumPerDayList_Factory;  // fills a day at a time
    TDate_BookingsSum* DayFor(TDateTime ADay);

    TDateTime FObservedDateStart;
    TDateTime FObservedDateEnd;
    std::map<int64_t, std::unique_ptr<TDate_BookingsSum>> FDict_Date_BookingsSumForDay;
    // The observed days' entries of the map by day, so that a day is found without a search.
    std::vector<TDate_BookingsSum*> FObservedDays;
    std::vector<int32_t> FExpected;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
};

// ---- equipment sums

// The equipment of one day.
class TEquipmentSum_ForDay {
public:
    explicit TEquipmentSum_ForDay(TDateTime ADate);
    // One booked spot with the equipment on it.
    void IncludeSpotPacketResourcesAndOtherResources(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments,
                                                     const IProjectPacketModelsCache* APackets);
    // A booked spot included that many times, its equipment apart.
    void IncludeBookedSpot(const QString& ASpotId, int32_t ATimes);
    // Equipment in use that day, on a spot or on none.
    void IncludeEquipment(const QString& AEquipmentId, int32_t AQty) { FDict_EquipmentId_BusyQty[AEquipmentId] += AQty; }
    void Reserve(int32_t ASpots) { FDict_SpotId_UseCount.reserve(ASpots); }

    TDateTime Date() const { return FDate; }
    int32_t IncludeSpotCount() const { return FIncludeSpotCount; }
    const TStat_Dict_Id_Count& Dict_EquipmentId_BusyQty() const { return FDict_EquipmentId_BusyQty; }
    const TStat_Dict_Id_Count& Dict_SpotId_UseCount() const { return FDict_SpotId_UseCount; }

private:
    TDateTime FDate;
    int32_t FIncludeSpotCount = 0;
    TStat_Dict_Id_Count FDict_EquipmentId_BusyQty;
    TStat_Dict_Id_Count FDict_SpotId_UseCount;
};

class TEquipmentSum_ForDay_List {
public:
    TEquipmentSum_ForDay_List(bool AIncludeReservationsToBeConfirmed,
                              std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                              std::shared_ptr<const IProjectPacketModelsCache> APackets, TDateTime AObservedDateStart,
                              TDateTime AObservedDateEnd);
    ~TEquipmentSum_ForDay_List();

    void IncludeSpotPacketResourcesAndOtherResources(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                                                     const TStat_Dict_Id_Count& ASpotEquipments, TDateTime ADay);
    // The expected booked spots of each observed day (from the first), to size a day when made.
    void ExpectPerDay(std::vector<int32_t> ACounts) { FExpected = std::move(ACounts); }
    // The sum of the date part of ADate; null for a day without booked spots.
    const TEquipmentSum_ForDay* GetDaySum(TDateTime ADate) const;
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }
    // The days that have a sum, first to last.
    QList<const TEquipmentSum_ForDay*> ToArray() const;

private:
    friend class TBookings_Equipments_Spots_SumPerDayList_Factory;  // fills a day at a time
    TEquipmentSum_ForDay* DayFor(TDateTime ADay);

    TDateTime FObservedDateStart;
    std::shared_ptr<const IProjectTopologyModelCache> FProjectTopologyModelCache;
    std::shared_ptr<const IProjectPacketModelsCache> FProjectPacketModelsCache;
    std::map<int64_t, std::unique_ptr<TEquipmentSum_ForDay>> FDict_Date_EquipmentsSumForDay;
    std::vector<TEquipmentSum_ForDay*> FObservedDays;  // the map's observed days by day
    std::vector<int32_t> FExpected;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
};

// ---- busy spots

// What the busy entries of a period point to, kept once for all its days: a number for each spot
// id in the order first asked (so that a spot's id is looked up once per booking rather than once
// per day), the bookings' and packages' ids, and the equipment shared by entries. Filled while the
// sums are built, then only read; what it hands out stays where it is.
class TStat_BusySpots_Store {
public:
    int32_t IndexOf(const QString& ASpotId) { return FSpots.IndexOf(ASpotId); }
    // -1 for an id never numbered.
    int32_t Find(const QString& ASpotId) const { return FSpots.Find(ASpotId); }
    const QString& SpotId(int32_t AIndex) const { return FSpots.Id(AIndex); }
    int32_t SpotCount() const { return FSpots.Count(); }
    const QString* Keep(const QString& AText);
    // Null for no equipment.
    const TStat_Dict_Id_Count* KeepEquipments(TStat_Dict_Id_Count AEquipments);

private:
    TStat_IdNumbers FSpots;
    std::deque<QString> FTexts;
    std::deque<TStat_Dict_Id_Count> FEquipments;
};

// One booked spot of one booking on one day. Its texts and equipment are the period's, kept once
// in its store: an entry is a few numbers and pointers.
class TStat_BusySpots_PerDay_Date_SpotId_Booking {
public:
    TStat_BusySpots_PerDay_Date_SpotId_Booking(const QString* ASpotId, const QString* ABookingId,
                                               const QString* APacketId, const TStat_Dict_Id_Count* AEquipments)
        : FSpotId(ASpotId), FBookingId(ABookingId), FPacketId(APacketId), FEquipments(AEquipments) {}

    // Copies the shared equipment on the first change: the other entries keep theirs.
    void AddEquipment(const QString& AEquipmentId, int32_t AQty);
    // Null when the spot carries no equipment.
    const TStat_Dict_Id_Count* Equipments() const { return FEquipments; }
    const QString& SpotId() const { return *FSpotId; }
    const QString& BookingId() const { return *FBookingId; }
    // The package resolved for this spot.
    const QString& PacketId() const { return *FPacketId; }

    int32_t NextListIndex = 0;  // next entry of the same spot that day; 0 ends the chain
    int32_t SpotPriceListRow = 0;
    int32_t SpotKind = 0;

private:
    const QString* FSpotId;
    const QString* FBookingId;
    const QString* FPacketId;
    const TStat_Dict_Id_Count* FEquipments;
    std::unique_ptr<TStat_Dict_Id_Count> FOwnEquipments;  // only once AddEquipment changed it
};

// The busy spots of one day, in the order they were added, chained per spot.
class TStat_BusySpots_PerDay_Item {
public:
    explicit TStat_BusySpots_PerDay_Item(TDateTime ADate);
    TStat_BusySpots_PerDay_Item(TDateTime ADate, std::shared_ptr<TStat_BusySpots_Store> AStore);
    ~TStat_BusySpots_PerDay_Item();

    void IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                            const TStat_Dict_Id_Count& ASpotEquipments, const IProjectTopologyModelCache* ATopology);
    // The same with the spot's number, kind and row given and its texts and equipment already in
    // the store (once per booking, not per day).
    void IncludeBookingSpot(int32_t ASpotIndex, int32_t ASpotPriceListRow, int32_t ASpotKind,
                            const QString* ABookingId, const QString* APacketId,
                            const TStat_Dict_Id_Count* AEquipments);
    void Reserve(int32_t AEntries);
    // The spot's entries that day in the order added; empty when it has none.
    QList<const TStat_BusySpots_PerDay_Date_SpotId_Booking*> GetSpotIdInfo(const QString& ASpotId) const;

    TDateTime Date() const { return FDate; }
    int Count() const { return int(FItems.size()); }
    const TStat_BusySpots_PerDay_Date_SpotId_Booking* Item(int AIndex) const { return &FItems.at(size_t(AIndex)); }
    // The spots with at least one entry.
    QList<QString> SpotIds() const;
    // Whether the spot of that number in the shared store has an entry that day.
    bool HasSpot(int32_t ASpotIndex) const {
        return ASpotIndex >= 0 && size_t(ASpotIndex) < FFirstOfSpot.size() && FFirstOfSpot[size_t(ASpotIndex)] >= 0;
    }

private:
    TDateTime FDate;
    std::shared_ptr<TStat_BusySpots_Store> FStore;
    std::vector<TStat_BusySpots_PerDay_Date_SpotId_Booking> FItems;
    // By the spot's number: its first and last entry that day (-1: none).
    std::vector<int32_t> FFirstOfSpot;
    std::vector<int32_t> FLastOfSpot;
};

class TStat_BusySpots_PerDay_List {
public:
    TStat_BusySpots_PerDay_List(bool AIncludeReservationsToBeConfirmed,
                                std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                                std::shared_ptr<const IProjectPacketModelsCache> APackets, TDateTime AStatDateStart,
                                TDateTime AStatDateEnd);
    ~TStat_BusySpots_PerDay_List();

    void IncludeBookingSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot,
                            const TStat_Dict_Id_Count& ASpotEquipments, TDateTime ADay);
    // The same with the spot's number (SpotIndexOf), kind and row given and its texts and
    // equipment already in the store.
    void IncludeBookingSpot(int32_t ASpotIndex, int32_t ASpotPriceListRow, int32_t ASpotKind, const QString* ABookingId,
                            const QString* APacketId, const TStat_Dict_Id_Count* AEquipments, TDateTime ADay);
    int32_t SpotIndexOf(const QString& ASpotId) { return FStore->IndexOf(ASpotId); }
    TStat_BusySpots_Store& Store() { return *FStore; }
    const TStat_BusySpots_Store& Store() const { return *FStore; }
    // The expected entries of each observed day (from the first), to size a day when it is made.
    void ExpectPerDay(std::vector<int32_t> ACounts) { FExpected = std::move(ACounts); }
    // The item of that exact day value (callers pass whole days); null when none.
    const TStat_BusySpots_PerDay_Item* GetDayInfo(TDateTime ADay) const;
    TDateTime GetStatDateStart() const { return FStatDateStart; }
    TDateTime GetStatDateEnd() const { return FStatDateEnd; }
    bool GetIncludeReservationsToBeConfirmed() const { return FIncludeReservationsToBeConfirmed; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

private:
    TDateTime FStatDateStart;
    TDateTime FStatDateEnd;
    bool FIncludeReservationsToBeConfirmed;
    std::shared_ptr<const IProjectTopologyModelCache> FProjectTopologyModelCache;
    std::shared_ptr<const IProjectPacketModelsCache> FProjectPacketModelsCache;
    TStat_BusySpots_PerDay_Item* DayFor(TDateTime ADay);

    std::map<TDateTime, std::unique_ptr<TStat_BusySpots_PerDay_Item>> FDays;
    std::vector<TStat_BusySpots_PerDay_Item*> FObservedDays;  // the map's whole observed days by day
    std::shared_ptr<TStat_BusySpots_Store> FStore = std::make_shared<TStat_BusySpots_Store>();
    std::vector<int32_t> FExpected;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
};

// ---- one line per booking

class TStat_BookingSmallInfo {
public:
    explicit TStat_BookingSmallInfo(const TPrenotazione* ABooking);

    QString BookingCode() const { return FBookingCode; }
    TPOTipo_Enum BookingState() const { return FBookingState; }
    TDateTime DateStart() const { return FDateStart; }
    TDateTime DateEnd() const { return FDateEnd; }
    int32_t Days() const { return FDays; }
    QString GuestName() const { return FGuestName; }
    QString GuestTel() const { return FGuestTel; }
    QString GuestEmail() const { return FGuestEmail; }

private:
    QString FBookingCode;
    TPOTipo_Enum FBookingState;
    TDateTime FDateStart;
    TDateTime FDateEnd;
    int32_t FDays;
    QString FGuestName;
    QString FGuestTel;
    QString FGuestEmail;
};

class IStat_BookingsSmallInfo {
public:
    virtual ~IStat_BookingsSmallInfo();
    // Nothing for null; the same booking id twice raises "Duplicates not allowed".
    virtual void Add(const TPrenotazione* ABooking) = 0;
    virtual const TStat_BookingSmallInfo* GetInfo(const QString& ABookingId) const = 0;
};

class TStat_BookingsSmallInfo final : public IStat_BookingsSmallInfo {
public:
    TStat_BookingsSmallInfo();
    ~TStat_BookingsSmallInfo() override;
    void Add(const TPrenotazione* ABooking) override;
    const TStat_BookingSmallInfo* GetInfo(const QString& ABookingId) const override;
    void Reserve(int32_t ABookings) { FDict_BookingId_BookingsSmallInfo.reserve(ABookings); }

private:
    QHash<QString, const TStat_BookingSmallInfo*> FDict_BookingId_BookingsSmallInfo;
    std::deque<TStat_BookingSmallInfo> FItems;  // what the table points to
};

// ---- equipment of one booking on one day

class TSumBookingEquipmentsHelper {
public:
    explicit TSumBookingEquipmentsHelper(const IProjectPacketModelsCache* APackets);
    ~TSumBookingEquipmentsHelper();
    TSumBookingEquipmentsHelper(const TSumBookingEquipmentsHelper&) = delete;
    TSumBookingEquipmentsHelper& operator=(const TSumBookingEquipmentsHelper&) = delete;

    // The booking's resources in effect that day (no-show days left out); the collected
    // equipment emptied.
    void Prepare(const TPrenotazione* ABooking, TDateTime ADay);
    void Clear() { FDict_EquipmentId_BusyQty.clear(); }
    // The spot's package equipment, then the booking's own resources bound to that spot and to
    // no package.
    void AddEquipments_forSpot(const TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* ASpot);
    // The booking's resources bound to no spot and to no package.
    void AddEquipments_NoSpot(const TPrenotazione* ABooking);
    const TStat_Dict_Id_Count& ReadOnlyList() const { return FDict_EquipmentId_BusyQty; }

private:
    void AddQty(const QString& AId, int32_t AQty);

    TDateTime FDate = 0;
    TStat_Dict_Id_Count FDict_EquipmentId_BusyQty;
    const IProjectPacketModelsCache* FProjectPacketModelsCache;
    QList<TPrenotazione_Risorsa*> FBookingEquipments;  // owned by the booking
};

// ---- sectors

class TStat_SettoriOccupati_Item {
public:
    // Copies the sector's id, name, code and colour and counts its spots: visible cells of a
    // kind below 600, the rule of the beach totals, so that sectors add up to their beach.
    TStat_SettoriOccupati_Item(const QString& ABeachId, const TSettore* ASector);
    void IncrementaOccupati(int32_t ACount = 1) { FTotaleOccupati += ACount; }

    QString BeachId() const { return FBeachId; }
    QString SettoreId() const { return FSettoreId; }
    QString SettoreNome() const { return FSettoreNome; }
    QString SettoreCodice() const { return FSettoreCodice; }
    uint32_t SettoreColore() const { return FSettoreColore; }
    int32_t TotaleCelleVisibili() const { return FTotaleCelleVisibili; }
    int32_t TotaleOccupati() const { return FTotaleOccupati; }
    // Never below 0.
    int32_t TotaleLiberi() const;

private:
    QString FBeachId;
    QString FSettoreId;
    QString FSettoreNome;
    QString FSettoreCodice;
    uint32_t FSettoreColore = 0;
    int32_t FTotaleCelleVisibili = 0;
    int32_t FTotaleOccupati = 0;
};

class TStat_SettoriOccupati {
public:
    TStat_SettoriOccupati();
    ~TStat_SettoriOccupati();
    TStat_SettoriOccupati(const TStat_SettoriOccupati&) = delete;
    TStat_SettoriOccupati& operator=(const TStat_SettoriOccupati&) = delete;

    // A repeated id raises "Duplicates not allowed".
    void AddBeach(const QString& ABeachId, const QString& ADisplayText);
    void AddSector(const QString& ASectorId, std::unique_ptr<TStat_SettoriOccupati_Item> AItem);
    // One more occupied spot in that sector; an unknown sector is ignored (the spot id is not used).
    void ImpostaOccupata(const QString& ASpotId, const QString& ASectorId);
    // That many more at once.
    void ImpostaOccupate(const QString& ASectorId, int32_t ACount);
    // The same beaches and sectors with the same counts.
    std::unique_ptr<TStat_SettoriOccupati> Copia() const;
    // The sector items in the order they were added.
    QList<const TStat_SettoriOccupati_Item*> GetArray() const;
    int SettoriCount() const { return int(FItems.size()); }
    QString BeachDisplayText(const QString& ABeachId) const { return FDict_BeachId_BeachDisplayText.value(ABeachId); }

private:
    QHash<QString, QString> FDict_BeachId_BeachDisplayText;
    QHash<QString, int> FDict_SectorId_Index;
    std::vector<std::unique_ptr<TStat_SettoriOccupati_Item>> FItems;
};

struct TStat_SettoriOccupati_Factory {
    TStat_SettoriOccupati_Factory() = delete;
    // Every sector of every beach, all spots free; repeated beach or sector ids raise
    // "Duplicates not allowed". An empty table for no topology.
    static std::unique_ptr<TStat_SettoriOccupati> CreateObj(const TTopologia* ATopology);
    // The same, with the spots of a day that have a use count above 0 marked occupied.
    static std::unique_ptr<TStat_SettoriOccupati> CreateObj(const TTopologia* ATopology,
                                                            const TStat_Dict_Id_Count* ASpotUseCount);
};

// ---- the statistics object

class TBookings_Equipments_Spots_SumPerDayList {
public:
    TBookings_Equipments_Spots_SumPerDayList(bool AIncludeReservationsToBeConfirmed,
                                             std::shared_ptr<const IProjectTopologyModelCache> ATopology,
                                             std::shared_ptr<const IProjectPacketModelsCache> APackets,
                                             TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd,
                                             TDateTime AStatDateStart, TDateTime AStatDateEnd);
    ~TBookings_Equipments_Spots_SumPerDayList();
    TBookings_Equipments_Spots_SumPerDayList(const TBookings_Equipments_Spots_SumPerDayList&) = delete;
    TBookings_Equipments_Spots_SumPerDayList& operator=(const TBookings_Equipments_Spots_SumPerDayList&) = delete;

    // The sector table of the topology, all spots free.
    void PrepareFrom(const TTopologia* ATopology);
    // Once the bookings are in: the sector table of every day with booked spots.
    void PrepareSectorsPerDay(const TTopologia* ATopology);
    void Escludi() { ++FExcludedBookingsCount; }
    const IStat_BookingsSmallInfo* GetBookingsSmallInfo() const { return FBookingsSmallInfo.get(); }
    void AddBookingSmallInfo(const TPrenotazione* ABooking);
    void ReserveBookingsSmallInfo(int32_t ABookings) { FBookingsSmallInfo->Reserve(ABookings); }
    const TStat_BookingSmallInfo* GetBookingSmallInfo(const QString& ABookingId) const;

    TDateTime DBReadDateStart() const { return FDBReadDateStart; }
    TDateTime DBReadDateEnd() const { return FDBReadDateEnd; }
    TDateTime StatDateStart() const { return FStatDateStart; }
    TDateTime StatDateEnd() const { return FStatDateEnd; }
    bool IncludeReservationsToBeConfirmed() const { return FIncludeReservationsToBeConfirmed; }
    int32_t ExcludedBookingsCount() const { return FExcludedBookingsCount; }
    TBookingsSum_ForDay_List* BookingsSum_ForDay_List() { return FBookingsSum_ForDay_List.get(); }
    const TBookingsSum_ForDay_List* BookingsSum_ForDay_List() const { return FBookingsSum_ForDay_List.get(); }
    TEquipmentSum_ForDay_List* EquipmentSum_ForDay_List() { return FEquipmentSum_ForDay_List.get(); }
    const TEquipmentSum_ForDay_List* EquipmentSum_ForDay_List() const { return FEquipmentSum_ForDay_List.get(); }
    TStat_BusySpots_PerDay_List* BusySpot_ForDay_List() { return FBusySpot_ForDay_List.get(); }
    const TStat_BusySpots_PerDay_List* BusySpot_ForDay_List() const { return FBusySpot_ForDay_List.get(); }
    // The sector table of the topology with every spot free; null before PrepareFrom.
    const TStat_SettoriOccupati* SpaziPerSettore() const { return FSpaziPerSettore.get(); }
    // The sector table of a day, its busy spots counted as occupied (SpaziPerSettore on a day
    // without bookings).
    const TStat_SettoriOccupati* SpaziPerSettore_ForDay(TDateTime ADay) const;
    const IProjectTopologyModelCache* TopologyCache() const { return FProjectTopologyModelCache.get(); }
    const IProjectPacketModelsCache* PacketsCache() const { return FProjectPacketModelsCache.get(); }

private:
    TDateTime FDBReadDateStart;
    TDateTime FDBReadDateEnd;
    TDateTime FStatDateStart;
    TDateTime FStatDateEnd;
    bool FIncludeReservationsToBeConfirmed;
    std::shared_ptr<const IProjectTopologyModelCache> FProjectTopologyModelCache;
    std::shared_ptr<const IProjectPacketModelsCache> FProjectPacketModelsCache;
    int32_t FExcludedBookingsCount = 0;
    std::unique_ptr<TBookingsSum_ForDay_List> FBookingsSum_ForDay_List;
    std::unique_ptr<TEquipmentSum_ForDay_List> FEquipmentSum_ForDay_List;
    std::unique_ptr<TStat_BusySpots_PerDay_List> FBusySpot_ForDay_List;
    std::unique_ptr<TStat_SettoriOccupati> FSpaziPerSettore;
    std::map<int64_t, std::unique_ptr<TStat_SettoriOccupati>> FSpaziPerSettore_PerDay;
    std::unique_ptr<TStat_BookingsSmallInfo> FBookingsSmallInfo;
};

class TBookings_Equipments_Spots_SumPerDayList_Factory {
public:
    TBookings_Equipments_Spots_SumPerDayList_Factory();
    ~TBookings_Equipments_Spots_SumPerDayList_Factory();

    // The sums of the bookings (null: none) for the statistics period normalised and clamped
    // into the read period, with the project caches and the loaded topology. Null, with the
    // failure's message, when building fails.
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Calcola(
        bool AIncludeReservationsToBeConfirmed, const TElencoDi_Prenotazione* ABookings, QString& AErrorText,
        TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime AStatDateStart, TDateTime AStatDateEnd);
    // The same over an array of bookings (null entries skipped).
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Calcola(
        bool AIncludeReservationsToBeConfirmed, const QList<TPrenotazione*>& ABookings, QString& AErrorText,
        TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime AStatDateStart, TDateTime AStatDateEnd);

    // Step 1 of the computation: whole days; a reversed period swapped; 0 to 0 becomes today to
    // today; one 0 takes the other's value; then cut into the read period (0 bounds: none).
    static void NormalizzaPeriodo(TDateTime ADBReadDateStart, TDateTime ADBReadDateEnd, TDateTime& AStatDateStart,
                                  TDateTime& AStatDateEnd);
    // Whether a booking of that state counts; "Not implemented: BookingState: %d." for a value
    // outside the states.
    static bool StatoConta(TPOTipo_Enum AState, bool AIncludeReservationsToBeConfirmed);

    TDateTime StatDateStart() const { return FStatDateStart; }
    TDateTime StatDateEnd() const { return FStatDateEnd; }
    bool IncludeReservationsToBeConfirmed() const { return FIncludeReservationsToBeConfirmed; }

private:
    // What one booking brings to one day: a held spot with its equipment, or equipment on no spot.
    struct TEventiPerGiorno;

    // The booking's days AFirstDay to ALastDay, its spots and resources resolved once for all of
    // them, noted per day of the period (from AStatFirstDay); ANow is the clock's reading for the
    // whole computation.
    static void IncludeBookingDays(TBookings_Equipments_Spots_SumPerDayList* AStat, const TPrenotazione* ABooking,
                                   int64_t AFirstDay, int64_t ALastDay, TDateTime ANow, int64_t AStatFirstDay,
                                   TEventiPerGiorno& AEvents);
    // Day after day, what the bookings brought to it, in their order: each day's tables are
    // filled while they are at hand.
    static void IncludeDays(TBookings_Equipments_Spots_SumPerDayList* AStat, int64_t AStatFirstDay,
                            const TEventiPerGiorno& AEvents);

    TDateTime FStatDateStart = 0;
    TDateTime FStatDateEnd = 0;
    bool FIncludeReservationsToBeConfirmed = false;
    std::shared_ptr<const IProjectTopologyModelCache> FProjectTopologyModelCache;
    std::shared_ptr<const IProjectPacketModelsCache> FProjectPacketModelsCache;
};
