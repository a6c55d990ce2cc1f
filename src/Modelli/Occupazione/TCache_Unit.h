#pragma once
// Look-up tables the beach map drawing consults for every spot: what a package holds, the
// default package of each spot, the booking in progress on each spot for the day drawn, and the
// arrivals and departures of each day. Built on the main thread for a drawing; no lock.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TPacchetto_Risorsa_Count_List;
class TPrenotazione;
class TTopologia;

struct TCache_PacketId_PacketInfo_Item {
    QString PacketId;
    bool PacketIdExists = false;
    QString PacjetName;
    QString PacketResourcesDisplayText;
};

struct TCache_SpotId_PacchettoPredefinito_Item {
    QString SpotId;
    bool PacchettoPredefinitoSpecificato = false;
    QString PacketId;
    bool PacketIdExists = false;
    QString PacjetName;
    QString PacketResourcesDisplayText;
    int32_t FilaListino = 0;
};

struct TCache_SpotId_BookingInfo_Item {
    QString SpotId;
    QString BookingId;
    QString BookingCode;
    TDateTime BookingStartDate = 0;
    TDateTime BookingEndDate = 0;
    QString GuestName;
    QString GuestTel;
    int32_t GuestNumAdults = 0;
    int32_t GuestNumChildren = 0;
    bool Pagato = false;
    Currency TotaleResiduo;
    bool SpotPacketExists = false;
    QString SpotPacketId;
    QString SpotPacketName;
    QString SpotPacketResourcesDisplayText;
};

struct TCache_Date_BookingCount_Item {
    TDateTime Date = 0;
    int32_t Arrivi = 0;
    int32_t Partenze = 0;
};

// A map of owned items; a second item under the same key raises "Duplicates not allowed".
template <typename Key, typename Item>
class TCacheMap {
public:
    void Add(std::unique_ptr<Item> AItem, const Key& AKey) {
        if (!AItem) return;
        if (FDict.contains(AKey)) throw_duplicate();
        FDict.insert(AKey, std::shared_ptr<Item>(std::move(AItem)));
    }
    Item* Find(const Key& AKey) const {
        const auto it = FDict.constFind(AKey);
        return it == FDict.constEnd() ? nullptr : it.value().get();
    }
    int Count() const { return int(FDict.size()); }
    void Remove(const Key& AKey) { FDict.remove(AKey); }

private:
    static void throw_duplicate();
    QHash<Key, std::shared_ptr<Item>> FDict;
};

class TCache_PacketId_PacketInfo {
public:
    void Add(std::unique_ptr<TCache_PacketId_PacketInfo_Item> AItem);
    TCache_PacketId_PacketInfo_Item* Find_byPacketId(const QString& APacketId) const { return FDict.Find(APacketId); }
    QString Get_PacketText_or_PacketName(const QString& APacketId) const;
    QString Get_Name(const QString& APacketId) const;
    int Count() const { return FDict.Count(); }

private:
    TCacheMap<QString, TCache_PacketId_PacketInfo_Item> FDict;
};

class TCache_SpotId_PacchettoPredefinito {
public:
    void Add(std::unique_ptr<TCache_SpotId_PacchettoPredefinito_Item> AItem);
    TCache_SpotId_PacchettoPredefinito_Item* Find_bySpotId(const QString& ASpotId) const { return FDict.Find(ASpotId); }
    QString Get_PacketRisorseIncluse(const QString& ASpotId) const;
    QString Get_PacketName(const QString& ASpotId) const;
    int32_t Get_PriceListRowNumber(const QString& ASpotId) const;
    int Count() const { return FDict.Count(); }

private:
    TCacheMap<QString, TCache_SpotId_PacchettoPredefinito_Item> FDict;
};

class TCache_SpotId_BookingInfo {
public:
    void Add(std::unique_ptr<TCache_SpotId_BookingInfo_Item> AItem);
    TCache_SpotId_BookingInfo_Item* Find_bySpotId(const QString& ASpotId) const { return FDict.Find(ASpotId); }
    QString Get_GuestName(const QString& ASpotId) const;
    int Count() const { return FDict.Count(); }
    void Remove(const QString& ASpotId) { FDict.Remove(ASpotId); }

private:
    TCacheMap<QString, TCache_SpotId_BookingInfo_Item> FDict;
};

class TCache_Date_BookingCount {
public:
    void Add(std::unique_ptr<TCache_Date_BookingCount_Item> AItem);
    TCache_Date_BookingCount_Item* Find_byDate(TDateTime ADate) const;
    [[nodiscard]] bool Get_Count(TDateTime ADate, int32_t& AArrivi, int32_t& APartenze) const;
    // One arrival or departure more (a_delta 1) or less (-1) on that day; a day left with
    // neither is dropped, as a build from the bookings would not have it.
    void Conta(TDateTime ADate, bool AArrivo, int a_delta);

private:
    TCacheMap<int64_t, TCache_Date_BookingCount_Item> FDict;
};

struct TCache_PacketId_PacketInfo_Factory {
    TCache_PacketId_PacketInfo_Factory() = delete;
    static std::unique_ptr<TCache_PacketId_PacketInfo> Create(const TPacchetto_Risorsa_Count_List* APacchetto_Risorsa_Count_List,
                                                              const TDict_ResourceId_Resource* ADict_ResourceId_ResourceModel);
};
struct TCache_SpotId_PacchettoPredefinito_Factory {
    TCache_SpotId_PacchettoPredefinito_Factory() = delete;
    static std::unique_ptr<TCache_SpotId_PacchettoPredefinito> Create(const TTopologia* ATopology,
                                                                      const TCache_PacketId_PacketInfo* ACache_PacketId_PacketInfo);
};
struct TCache_PacketId_BookingInfo_Factory {
    TCache_PacketId_BookingInfo_Factory() = delete;
    static std::unique_ptr<TCache_SpotId_BookingInfo> Create_fromSortedArray(TDateTime ADate,
                                                                             const QList<TPrenotazione*>& ABookingArray,
                                                                             const QStringList& ASpotIdArray,
                                                                             const TCache_PacketId_PacketInfo* APacketInfo);
    // The item of one spot from the bookings that hold it (any order): null unless exactly one is
    // in progress on the day.
    static std::unique_ptr<TCache_SpotId_BookingInfo_Item> Create_forSpot(TDateTime ADay, const QString& ASpotId,
                                                                          const QList<TPrenotazione*>& ASpotBookings,
                                                                          const TCache_PacketId_PacketInfo* APacketInfo);
};
struct TCache_Date_BookingCount_Factory {
    TCache_Date_BookingCount_Factory() = delete;
    static std::unique_ptr<TCache_Date_BookingCount> Create_fromArray(const QList<TPrenotazione*>& ABookingArray);
};

class TCache {
public:
    static TCache& Instance();
    void Clear();
    void Update();
    void UpdateBooking_fromBookingList(TDateTime ADate, const TElencoDi_Prenotazione* AList);
    // With the list the array was taken from, the caches can later take that list's changes
    // booking by booking (UpdateBooking_Cambiate).
    void UpdateBooking_fromSortedArray(TDateTime ADate, const QList<TPrenotazione*>& ABookingArray,
                                       const TElencoDi_Prenotazione* AListaOrigine = nullptr);
    // Puts the change of these bookings (ids of AList as it stands now: changed, added or gone)
    // into the booking caches last built from AList for ADate, without walking the other
    // bookings; the spots whose items were made again go into ACelle (those each booking's places
    // reach on that day, before and after: no other spot's item depends on it).
    // False, with nothing changed, when the caches were not built from that list for that day,
    // or the list changed in more than those bookings: then they must be built again.
    [[nodiscard]] bool UpdateBooking_Cambiate(TDateTime ADate, const TElencoDi_Prenotazione& AList, const QStringList& AIds,
                                              QStringList& ACelle);
    // The bookings holding that spot as the booking caches last saw them (empty when they were not
    // built from a list).
    QList<TPrenotazione*> Prenotazioni_DelPosto(const QString& ASpotId) const;
    // The booking of that id as the booking caches last took AList (null: none, or they were not
    // built from AList). Valid only while AList stands as it did then.
    const TPrenotazione* Booking_DellaLista(const TElencoDi_Prenotazione* AList, const QString& AId) const;

    bool NeedUpdate = true;
    bool Booking_NeedUpdate = true;
    const TPacchetto_Risorsa_Count_List* Pacchetto_Risorsa_Count_List() const { return FPacchetto_Risorsa_Count_List.get(); }
    const TDict_ResourceId_Resource& Dict_ResourceId_ResourceModel() const { return FDict_ResourceId_ResourceModel; }
    const TCache_PacketId_PacketInfo* Cache_PacketId_PacketInfo() const { return FCache_PacketId_PacketInfo.get(); }
    const TCache_SpotId_PacchettoPredefinito* Cache_SpotId_PacchettoPredefinito() const {
        return FCache_SpotId_PacchettoPredefinito.get();
    }
    const TCache_SpotId_BookingInfo* Cache_SpotId_Booking() const { return FCache_SpotId_Booking.get(); }
    const TCache_Date_BookingCount* Cache_Date_BookingCount() const { return FCache_Date_BookingCount.get(); }
    // Moves on whenever the booking caches are made again or cleared: a drawing that made them
    // knows whether they still hold what it made.
    uint64_t BookingGeneration() const { return FBookingGeneration; }

    TCache();
    ~TCache();

private:
    std::unique_ptr<TPacchetto_Risorsa_Count_List> FPacchetto_Risorsa_Count_List;
    TDict_ResourceId_Resource FDict_ResourceId_ResourceModel;
    QStringList FSpotIdList;
    std::unique_ptr<TCache_PacketId_PacketInfo> FCache_PacketId_PacketInfo;
    std::unique_ptr<TCache_SpotId_PacchettoPredefinito> FCache_SpotId_PacchettoPredefinito;
    std::unique_ptr<TCache_SpotId_BookingInfo> FCache_SpotId_Booking;
    std::unique_ptr<TCache_Date_BookingCount> FCache_Date_BookingCount;
    uint64_t FBookingGeneration = 0;
    // Which bookings the booking caches were built from, spot by spot, to take one booking's change.
    struct TIndice;
    std::unique_ptr<TIndice> FIndice;
};
