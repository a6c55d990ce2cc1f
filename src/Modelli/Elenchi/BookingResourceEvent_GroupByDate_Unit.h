#pragma once
// Chairs and deck chairs rented per spot and per day, as the LAN server sends them already
// summed ("bookingResourceEvents" grouped by date), and as the read result keeps them when
// bookings change locally. Days are Unix seconds of the day's local midnight.

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

class QTextStream;

class TBookingResourceEvent_GroupByDate_Spot {
public:
    QString SpotId;
    int32_t SediaCount = 0;
    int32_t SdraioCount = 0;
    int32_t ResourceACount = 0;
    int32_t ResourceBCount = 0;
    int32_t ResourceCCount = 0;
};

class TBookingResourceEvent_GroupByDate_Date_Spots {
public:
    explicit TBookingResourceEvent_GroupByDate_Date_Spots(int64_t ADate) : FDate(ADate) {}

    int64_t Date() const { return FDate; }
    // Adds to the spot's counts (the entry made when missing).
    void Add(const QString& ASpotId, int32_t ASedie, int32_t ASdraio);
    int GetCount() const { return int(FSpots.size()); }
    void GetResourcesCount(int32_t& ASedie, int32_t& ASdraio) const;
    const TBookingResourceEvent_GroupByDate_Spot* Find(const QString& ASpotId) const;
    void ToCSV(QString& ASB, int32_t& ARowsWritten) const;

private:
    int64_t FDate;
    QHash<QString, std::shared_ptr<TBookingResourceEvent_GroupByDate_Spot>> FSpots;
};

class TBookingResourceEvent_GroupByDate {
public:
    TBookingResourceEvent_GroupByDate();
    ~TBookingResourceEvent_GroupByDate();
    TBookingResourceEvent_GroupByDate(const TBookingResourceEvent_GroupByDate&) = delete;
    TBookingResourceEvent_GroupByDate& operator=(const TBookingResourceEvent_GroupByDate&) = delete;

    int64_t LastModifiedBookingResourceEventId() const { return FLastModifiedBookingResourceEventId; }
    void SetLastModifiedBookingResourceEventId(int64_t AValue) { FLastModifiedBookingResourceEventId = AValue; }

    void Clear();
    void Add(int64_t ADate, const QString& ASpotId, int32_t ASedie, int32_t ASdraio);
    // 0 and 0 for a day without entries.
    void GetResourcesCount(int64_t ADate, int32_t& ASedie, int32_t& ASdraio) const;
    const TBookingResourceEvent_GroupByDate_Date_Spots* FindDate(int64_t ADate) const;
    int DaysCount() const { return int(FDict.size()); }

    static bool IsCSVHeader(const QString& ALine);
    // The header and the rows; nothing at all without entries.
    void ToCSV(QString& ASB, int32_t& ARowsWritten) const;
    // False for a given header that is not this section's or counts 0 rows. Raises for a wrong
    // element name or grouping, a bad number and a row of fewer than four fields.
    [[nodiscard]] bool FromCSV(QTextStream& AReader, const QString& AHeaderLine);
    [[nodiscard]] static bool ReadHeader(const QString& ALine, int32_t& ACount, int64_t& ALastId);

private:
    QHash<int64_t, std::shared_ptr<TBookingResourceEvent_GroupByDate_Date_Spots>> FDict;
    int64_t FLastModifiedBookingResourceEventId = 0;
};
