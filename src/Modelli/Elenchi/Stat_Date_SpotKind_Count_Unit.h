#pragma once
// How many booked spots of each spot kind (and of each entity kind) every beach has on each day
// of the bookings on show. One count is one booked spot of one booking on one day: two bookings
// on one spot in a day count twice. Built once by the factory, then only read.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TElencoDi_Prenotazione;
class TGrid_CountResourcePerDay_Model;

class TStat_Date_Spots {
public:
    explicit TStat_Date_Spots(TDateTime ADate) : FDate(ADate) {}
    TDateTime Date() const { return FDate; }

    void AddSpot(const QString& ABookingId, const QString& ASpotId, TIconeArea_Insieme_Enum ASpotKind,
                 TIconeArea_Insieme_TipoEnum AEntityKind);
    [[nodiscard]] bool GetValue_forSpotKind(TIconeArea_Insieme_Enum ASpotKind, int32_t& AValue) const;
    [[nodiscard]] bool GetValue_forEntity(TIconeArea_Insieme_TipoEnum AEntity, int32_t& AValue) const;
    // The sum over the spot kinds of that entity; the result is the number of kinds summed.
    int32_t SumValues_forEntity(TIconeArea_Insieme_TipoEnum AEntity, int32_t& AValue) const;

private:
    TDateTime FDate;
    std::map<TIconeArea_Insieme_Enum, int32_t> FDict_SpotKind_Count;
    std::map<TIconeArea_Insieme_TipoEnum, int32_t> FDict_SpotEntityKind_Count;
};

class TStat_BeachId_Dates {
public:
    explicit TStat_BeachId_Dates(const QString& ABeachId) : FBeachId(ABeachId) {}
    QString BeachId() const { return FBeachId; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

    void AddSpot(TDateTime ADate, const QString& ABookingId, const QString& ASpotId, TIconeArea_Insieme_Enum ASpotKind,
                 TIconeArea_Insieme_TipoEnum AEntityKind);
    // Null when the day has no counts.
    const TStat_Date_Spots* GetItem_byDate(TDateTime ADate) const;
    [[nodiscard]] bool GetValue_forSpotKind(TDateTime ADate, TIconeArea_Insieme_Enum ASpotKind, int32_t& AValue) const;
    // The entity's own count, else the sum of its spot kinds.
    [[nodiscard]] bool GetValue_or_SumValues_forEntity(TDateTime ADate, TIconeArea_Insieme_TipoEnum AEntity,
                                                       int32_t& AValue) const;
    QList<TIconeArea_Insieme_Enum> GetSortedSpotKinds() const;

private:
    QString FBeachId;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    QList<TIconeArea_Insieme_Enum> FList_SpotKind;
    std::map<TDateTime, std::unique_ptr<TStat_Date_Spots>> FDict_Date_Items;
};

class TStat_Date_SpotKind_Count {
public:
    TStat_Date_SpotKind_Count() = default;
    TStat_Date_SpotKind_Count(const TStat_Date_SpotKind_Count&) = delete;
    TStat_Date_SpotKind_Count& operator=(const TStat_Date_SpotKind_Count&) = delete;

    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

    void AddSpot(TDateTime ADate, const QString& ABookingId, const QString& ASpotId, const QString& ABeachId,
                 TIconeArea_Insieme_Enum ASpotKind, TIconeArea_Insieme_TipoEnum AEntityKind);
    // In no particular order.
    QStringList GetBeachIdArray() const;
    const TStat_BeachId_Dates* GetItemForBeachId(const QString& ABeachId) const;
    QList<TIconeArea_Insieme_Enum> GetSortedSpotKinds() const;
    [[nodiscard]] bool GetValue_forSpotKind(const QString& ABeachId, TDateTime ADate, TIconeArea_Insieme_Enum ASpotKind,
                                            int32_t& AValue) const;
    [[nodiscard]] bool GetValue_or_SumValues_forEntity(const QString& ABeachId, TDateTime ADate,
                                                       TIconeArea_Insieme_TipoEnum AEntity, int32_t& AValue) const;

private:
    QList<TIconeArea_Insieme_Enum> FList_SpotKind;
    std::map<QString, std::unique_ptr<TStat_BeachId_Dates>> FDict_BeachId_Items;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
};

struct TStat_Date_SpotKind_Count_Factory {
    TStat_Date_SpotKind_Count_Factory() = delete;
    // Empty statistics for an absent or empty list.
    static std::unique_ptr<TStat_Date_SpotKind_Count> Create_fromBookingList(const TElencoDi_Prenotazione* ABookingList);
    // From the bookings of the reading on show, held for the whole count; null without a good reading.
    static std::unique_ptr<TStat_Date_SpotKind_Count> Create_fromSharedData();
};

struct TView_Grid_CountSpotKindPerDay_ModelFactory {
    TView_Grid_CountSpotKindPerDay_ModelFactory() = delete;
    // "BeachId=%s;SpotKind=%d"
    static QString CreateId_forSpotKind(const QString& ABeachId, TIconeArea_Insieme_Enum ASpotKind);
    [[nodiscard]] static bool ParseId_forSpotKind(const QString& AId, QString& ABeachId,
                                                  TIconeArea_Insieme_Enum& ASpotKind);
    // One row per beach (by name) and spot kind, a cell per counted day; no empty, total or sum
    // columns.
    static std::unique_ptr<TGrid_CountResourcePerDay_Model> CreateModel_fromSpots(
        const TStat_Date_SpotKind_Count* AStat_Date_SpotKind_Count);
};
