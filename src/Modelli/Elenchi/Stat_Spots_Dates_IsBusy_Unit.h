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

#include "Base/TPOTipo_Unit.h"
#include "TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TGrid_CountResourcePerDay_Model;

class TStat_Spot_Dates_IsBusy {
public:
    explicit TStat_Spot_Dates_IsBusy(const QString& ASpotId) : FSpotId(ASpotId) {}
    QString SpotId() const { return FSpotId; }
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }

    void AddBusyDate(TDateTime ADate, const QString& ABookingId);
    [[nodiscard]] bool GetIsBusy(TDateTime ADate, bool& AIsBusy) const;

private:
    QString FSpotId;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    std::map<TDateTime, bool> FDict_Date_IsBusy;
};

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

private:
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    QStringList FList_BeachIds;
    QHash<QString, std::shared_ptr<TStat_Spot_Dates_IsBusy>> FDict_SpotId_Dates;
    QHash<QString, std::map<TDateTime, QStringList>> FDict_SpotId_Dates_BookingIds;
    QHash<QString, std::map<TDateTime, TPOTipo_Enum>> FDict_SpotId_Dates_BookingState;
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
