#pragma once
// The short texts of bookings read from the LAN server (guest name, telephone, e-mail, code,
// car plate and free texts), which travel apart from the light bookings of the beach view: the
// record, the owning list with its id dictionary, the "bookingTexts" section that carries them,
// and the process-wide cache of texts.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QTextStream;
class TElencoDi_Prenotazione;

class TBookingTextsRec {
public:
    void Clear() { *this = TBookingTextsRec(); }
    void DeepCopy(const TBookingTextsRec* AOther);
    std::unique_ptr<TBookingTextsRec> DeepClone() const;

    int64_t BookingId = 0;
    QString BookingCode;
    QString GuestName;
    QString GuestTel;
    QString GuestEmail;
    QString CarPlate;
    QString Text1;
    QString Text2;
    QString Text3;
};

class TBookingTexts_List {
public:
    TBookingTexts_List();
    ~TBookingTexts_List();
    TBookingTexts_List(const TBookingTexts_List&) = delete;
    TBookingTexts_List& operator=(const TBookingTexts_List&) = delete;

    int Count() const { return int(FList.size()); }
    const std::vector<std::unique_ptr<TBookingTextsRec>>& List() const { return FList; }
    void Add(std::unique_ptr<TBookingTextsRec> ARecord);
    // "Duplicates not allowed" for a BookingId twice.
    void CreateDict();
    // "Error Message" before CreateDict; none for an id that is not a number above 0.
    TBookingTextsRec* FindDict(const QString& AIdText) const;
    void UpdateBookings(TElencoDi_Prenotazione* ABookings);
    int64_t ModTimeMax = 0;

private:
    std::vector<std::unique_ptr<TBookingTextsRec>> FList;
    std::unique_ptr<QHash<int64_t, TBookingTextsRec*>> FDict;
};

struct TBookingTexts_List_Parser {
    TBookingTexts_List_Parser() = delete;
    static QString List_to_String(const TBookingTexts_List* AList);
    static void List_to_StringBuilder(const TBookingTexts_List* AList, QString& ASB);
    [[nodiscard]] static bool IsList(const QString& AText);
    // None when anything fails.
    static std::unique_ptr<TBookingTexts_List> String_to_List(const QString& AText);
    // Raises on failure. A quoted field may span lines: a line break inside a text is kept.
    static std::unique_ptr<TBookingTexts_List> StringReader_to_List(QTextStream& AReader, const QString& AHeaderLine);
    [[nodiscard]] static bool ReadHeader(const QString& ALine, int32_t& ACount);
};

class TBookingTexts_Cache {
public:
    TBookingTexts_Cache();
    ~TBookingTexts_Cache();
    TBookingTexts_Cache(const TBookingTexts_Cache&) = delete;
    TBookingTexts_Cache& operator=(const TBookingTexts_Cache&) = delete;

    void Clear();
    // "Duplicates not allowed" for a cached id.
    void AddBooking_TakeOwnership(std::unique_ptr<TBookingTextsRec> ARecord);
    void SetList_TakeOwnership(const TBookingTexts_List* AList);
    void DeleteById(const QString& AIdText);
    std::unique_ptr<TBookingTexts_List> Select_Copy(const QStringList& AIds, int32_t& ANotFoundCount) const;
    int Count() const;

private:
    void InternalAdd(std::unique_ptr<TBookingTextsRec> ARecord);
    mutable std::recursive_mutex FLockObj;
    QHash<int64_t, std::shared_ptr<TBookingTextsRec>> FDict_IdInt_Model;
};

// The process-wide cache.
TBookingTexts_Cache& BookingTextsCache();
