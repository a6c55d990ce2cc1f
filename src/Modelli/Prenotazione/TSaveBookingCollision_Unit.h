#pragma once
// Short descriptions of bookings and the collisions that refuse a save: when one of a booking's
// spots is taken on some day by another booking, the repositories answer with the colliding
// (booking, spot, day) items and a short description of each booking involved, as JSON text;
// the user is shown ToMessageText.

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class TJSONObject;

class TBookingQuickInfo {
public:
    void Clear() { *this = TBookingQuickInfo(); }
    void DeepCopyFrom(const TBookingQuickInfo* ASource);
    std::unique_ptr<TBookingQuickInfo> DeepClone() const;

    QString BookingId;
    QString BookingCode;
    TPOTipo_Enum BookingState = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    TDateTime BookingDateTimeStart = 0;
    TDateTime BookingDateTimeEnd = 0;
};

class TBookingQuickInfo_List {
public:
    TBookingQuickInfo_List();
    ~TBookingQuickInfo_List();
    TBookingQuickInfo_List(const TBookingQuickInfo_List&) = delete;
    TBookingQuickInfo_List& operator=(const TBookingQuickInfo_List&) = delete;

    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TBookingQuickInfo> AItem);
    QList<TBookingQuickInfo*> ToArray() const;
    void DeepCopyFrom(const TBookingQuickInfo_List* ASource);
    std::unique_ptr<TBookingQuickInfo_List> DeepClone() const;
    bool Exists(const QString& ABookingId) const { return Find(ABookingId) != nullptr; }
    TBookingQuickInfo* Find(const QString& ABookingId) const;

private:
    std::vector<std::unique_ptr<TBookingQuickInfo>> FList;
};

class TSaveBookingCollisionItem {
public:
    void Clear() { *this = TSaveBookingCollisionItem(); }
    void DeepCopyFrom(const TSaveBookingCollisionItem* ASource);
    std::unique_ptr<TSaveBookingCollisionItem> DeepClone() const;

    QString BookingId;  // the booking that holds the spot
    QString SpotId;
    TDateTime Date = 0;  // the day of the collision
};

class TSaveBookingCollision_List {
public:
    TSaveBookingCollision_List();
    ~TSaveBookingCollision_List();
    TSaveBookingCollision_List(const TSaveBookingCollision_List&) = delete;
    TSaveBookingCollision_List& operator=(const TSaveBookingCollision_List&) = delete;

    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TSaveBookingCollisionItem> AItem);
    QList<TSaveBookingCollisionItem*> ToArray() const;
    void DeepCopyFrom(const TSaveBookingCollision_List* ASource);
    std::unique_ptr<TSaveBookingCollision_List> DeepClone() const;
    // Booking and spot exactly, the date as stored (not only its day).
    bool Exists(const QString& ABookingId, const QString& ASpotId, TDateTime ADate) const;

private:
    std::vector<std::unique_ptr<TSaveBookingCollisionItem>> FList;
};

class TSaveBookingCollision {
public:
    TSaveBookingCollision();
    ~TSaveBookingCollision();
    TSaveBookingCollision(const TSaveBookingCollision&) = delete;
    TSaveBookingCollision& operator=(const TSaveBookingCollision&) = delete;

    TBookingQuickInfo_List* BookingList() const { return FBookingList.get(); }
    TSaveBookingCollision_List* CollisionList() const { return FCollisionList.get(); }

    void Clear();
    void DeepCopyFrom(const TSaveBookingCollision* ASource);
    std::unique_ptr<TSaveBookingCollision> DeepClone() const;
    // The first collision for the user: its booking (code, state, dates, or its id when not
    // described), the spot and the day, one line each. AMaxLines does not change the text.
    QString ToMessageText(int AMaxLines) const;

private:
    std::unique_ptr<TBookingQuickInfo_List> FBookingList;
    std::unique_ptr<TSaveBookingCollision_List> FCollisionList;
};

// Readers from text never raise: text that is not JSON gives null, and a failure while reading
// the items keeps what was read. Readers of a JSON object pass a failure on.
class TBookingQuickInfo_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Clears the list and reads "bookingDescriptionItems" (object elements only); nothing for null.
    void ReadFromJSONObject(const TJSONObject* AJO, TBookingQuickInfo_List* ADestList);
    std::unique_ptr<TBookingQuickInfo_List> ReadFromString(const QString& AText);
    static std::unique_ptr<TBookingQuickInfo_List> ReadString_List(const QString& AText);
    static void ReadJSONObject(const TJSONObject* AJO, TBookingQuickInfo_List* ADestList);
};

class TSaveBookingCollision_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Clears the list and reads "collisionDescriptionItems"; nothing for null.
    void ReadFromJSONObject(const TJSONObject* AJO, TSaveBookingCollision_List* ADestList);
    std::unique_ptr<TSaveBookingCollision_List> ReadFromString(const QString& AText);
    static std::unique_ptr<TSaveBookingCollision_List> ReadString_List(const QString& AText);
    static std::unique_ptr<TSaveBookingCollision_List> ReadJSONObject(const TJSONObject* AJO);

    // "collisionDescription" (or the object itself when it lacks it): "bookings" and "collisions".
    void Description_ReadFromJSONObject(const TJSONObject* AJO, TSaveBookingCollision* ADestModel);
    std::unique_ptr<TSaveBookingCollision> Description_ReadFromString(const QString& AText);
    static std::unique_ptr<TSaveBookingCollision> Description_ReadString(const QString& AText);
    static std::unique_ptr<TSaveBookingCollision> Description_ReadJSONObject(const TJSONObject* AJO);
};

// Empty strings, a state of 0 and zero dates are left out.
class TBookingQuickInfo_JSONWriter : public TQBX_JsonWriterBase {
public:
    TBookingQuickInfo_JSONWriter();
    // Nothing for no model; "Error Message" for a model without destination.
    static void WriteToJSONObject(const TBookingQuickInfo_List* AModel, TJSONObject* ADestJO);
    static QString WriteToString(const TBookingQuickInfo_List* AModel);

private:
    void Write(const TBookingQuickInfo_List* AModel, TJSONObject* ADestJO) const;
};

class TSaveBookingCollision_JSONWriter : public TQBX_JsonWriterBase {
public:
    TSaveBookingCollision_JSONWriter();
    static void WriteToJSONObject(const TSaveBookingCollision_List* AModel, TJSONObject* ADestJO);
    static QString WriteToString(const TSaveBookingCollision_List* AModel);
    // "collisionDescription": {"bookings": {...}, "collisions": {...}}.
    static void Description_Write(const TSaveBookingCollision* ASourceList, TJSONObject* ADestJO);
    static void Description_WriteToJSONObject(const TSaveBookingCollision* AModel, TJSONObject* ADestJO);
    static QString Description_WriteToString(const TSaveBookingCollision* AModel);

private:
    void Write(const TSaveBookingCollision_List* AModel, TJSONObject* ADestJO) const;
};
