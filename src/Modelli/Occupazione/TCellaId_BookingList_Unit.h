#pragma once
// Which bookings occupy a spot, and on which days: filled entry by entry when a reading computed
// on the LAN server is taken apart, kept by the read result so that it fetches the bookings of
// one spot only when a view asks about it. Hash look-ups by spot id and day number; within a day
// the ids are distinct (ignoring case) in the order added. Not for two threads at once.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

struct TCellId_Date_BookingId_Record {
    QString CellId;
    TDateTime Date = 0;
    QString BookingId;
};

class TBookingList_forDictCellaIdBookingList {
public:
    explicit TBookingList_forDictCellaIdBookingList(const QString& ACellaId) : FCellId(ACellaId) {}

    const QString& CellId() const { return FCellId; }
    void Add(TDateTime ADate, const QString& ABookingId);
    // Every distinct id over all days, in first-seen order.
    QStringList GetBookingIds() const;
    void FlattenTo(QList<TCellId_Date_BookingId_Record>& AList) const;
    // One LF-ended line per difference; true when equal. Sorts the day lists of both.
    bool Compare(TBookingList_forDictCellaIdBookingList* AOther, QString& ASB);
    int DaysCount() const { return int(FDict_Date_Bookings.size()); }

private:
    QString FCellId;
    QHash<int32_t, QStringList> FDict_Date_Bookings;
};

class TCellaId_BookingList {
public:
    TCellaId_BookingList();
    ~TCellaId_BookingList();
    TCellaId_BookingList(const TCellaId_BookingList&) = delete;
    TCellaId_BookingList& operator=(const TCellaId_BookingList&) = delete;

    void Add(const QString& ASpotId, TDateTime ADate, const QString& ABookingId);
    QStringList GetBookingIdsForSpotId(const QString& ASpotId) const;
    QList<TCellId_Date_BookingId_Record> Flatten() const;
    bool Compare(TCellaId_BookingList* AOther, QString& ASB);
    int Count() const { return int(FDict_CellaId_BookingList.size()); }

private:
    QHash<QString, std::shared_ptr<TBookingList_forDictCellaIdBookingList>> FDict_CellaId_BookingList;
};
