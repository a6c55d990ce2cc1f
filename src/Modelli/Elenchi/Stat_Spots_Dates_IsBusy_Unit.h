#pragma once
// On which days each spot is held by a booking of the reading on show, which bookings hold it
// that day and the booking state shown for it; and the grid of days made from it (one row per
// spot of every beach with a held spot, 1 on each busy day, the booking ids as the cell's tags).
// Built once by the factory, then only read.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TGrid_CountResourcePerDay_Model;

class TStat_Spot_Dates_IsBusy {
public:
    // One busy day: the bookings that hold the spot, each once, and the state shown for it.
    struct TDay {
        QStringList BookingIds;
        TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    };

    explicit TStat_Spot_Dates_IsBusy(const QString& ASpotId) : FSpotId(ASpotId) {}
    QString SpotId() const { return FSpotId; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

    void AddBusyDate(TDateTime ADate, const QString& ABookingId);
    // The day made busy (as passed), with the booking id unless empty, and the state unless unspecified.
    void AddBusyDate(TDateTime ADate, const QString& ABookingId, TPOTipo_Enum ABookingState);
    [[nodiscard]] bool GetIsBusy(TDateTime ADate, bool& AIsBusy) const;
    // Null when the day is not busy.
    const TDay* GetDay(TDateTime ADate) const;
    // Calls AFn(date, day) for each busy day from AFrom to ATo inclusive, in date order.
    template <typename F>
    void ForEachDay(TDateTime AFrom, TDateTime ATo, F AFn) const;

private:
    TDay& Mark(TDateTime ADate);

    static constexpr int64_t kMaxRun = 4000;  // days: about eleven years
    QString FSpotId;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    // Whole days as one run from FFirst (a season is a few months), so a day is an index; days
    // with a time of day or too far from the run are kept aside, sorted.
    int64_t FFirst = 0;
    std::vector<TDay> FRun;
    std::vector<uint8_t> FBusy;
    std::vector<std::pair<TDateTime, TDay>> FOther;
};

template <typename F>
void TStat_Spot_Dates_IsBusy::ForEachDay(TDateTime AFrom, TDateTime ATo, F AFn) const {
    auto other = FOther.begin();
    while (other != FOther.end() && other->first < AFrom) ++other;
    for (size_t i = 0; i < FRun.size(); ++i) {
        if (!FBusy[i]) continue;
        const TDateTime d = TDateTime(FFirst + int64_t(i));
        if (d < AFrom) continue;
        if (d > ATo) break;
        for (; other != FOther.end() && other->first < d && other->first <= ATo; ++other) AFn(other->first, other->second);
        AFn(d, FRun[i]);
    }
    for (; other != FOther.end() && other->first <= ATo; ++other) AFn(other->first, other->second);
}

class TStat_Spots_Dates_IsBusy {
public:
    TStat_Spots_Dates_IsBusy() = default;
    TStat_Spots_Dates_IsBusy(const TStat_Spots_Dates_IsBusy&) = delete;
    TStat_Spots_Dates_IsBusy& operator=(const TStat_Spots_Dates_IsBusy&) = delete;

    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

    // The state of a spot and day is that of the last booking added with a specified state.
    void AddBusyDate(TDateTime ADate, const QString& ABookingId, TPOTipo_Enum ABookingState, const QString& ABeachId,
                     const QString& ASpotId);
    [[nodiscard]] bool GetIsBusy(const QString& ASpotId, TDateTime ADate, bool& AIsBusy) const;
    // Owned here; null when none.
    const QStringList* GetBookingIds(const QString& ASpotId, TDateTime ADate) const;
    TPOTipo_Enum GetBookingState(const QString& ASpotId, TDateTime ADate) const;
    // In the order first met.
    QStringList GetBeachIdArray() const { return FList_BeachIds; }
    // The busy days of one spot; null for a spot never busy.
    const TStat_Spot_Dates_IsBusy* GetSpot(const QString& ASpotId) const;

private:
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    QStringList FList_BeachIds;
    QHash<QString, std::shared_ptr<TStat_Spot_Dates_IsBusy>> FDict_SpotId_Dates;
    // The last spot added to: a booking adds its spot's days one after the other.
    QString FLastSpotId;
    TStat_Spot_Dates_IsBusy* FLastSpot = nullptr;
};

class TStat_Spots_Dates_IsBusy_Factory {
public:
    // Empty statistics for an absent or empty list.
    std::unique_ptr<TStat_Spots_Dates_IsBusy> Create_fromBookingList(const TElencoDi_Prenotazione* ABookingList) const;
    // From the bookings of the reading on show, held for the whole count; null without a good reading.
    std::unique_ptr<TStat_Spots_Dates_IsBusy> Create_fromSharedData() const;
};

struct TView_Grid_SpotPerDay_IsBusy_ModelFactory {
    TView_Grid_SpotPerDay_IsBusy_ModelFactory() = delete;
    // Every spot of each beach with a busy spot, beaches by name, spots by code; an empty row
    // after each ten spots of a price-list row and two between price-list rows.
    static std::unique_ptr<TGrid_CountResourcePerDay_Model> CreateModel_AllSpots_perDay(
        const TStat_Spots_Dates_IsBusy* AStat);
};
