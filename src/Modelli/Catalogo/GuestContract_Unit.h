#pragma once
// Guest contract types: on what terms a guest stays (by the day, for the season, for a number of
// days, custom terms), a small list with a display order that the guests list offers as a filter,
// its JSON text ("typesOfContract") and its stores. The embedded store keeps the list in one JSON
// file; the façade the guests list calls serves the default list.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TJSONObject;

// Ordinals are stored: never reorder.
enum class TGuestContractKind : uint8_t {
    gck_NotSpecified,
    gck_Giornaliero,
    gck_Stagionale,
    gck_NumeroDiIngressi,
    gck_Custom,
};

struct TGuestContractKindHelper {
    // "Non specificato", "Giornaliero", "Stagionale", "Numero di giorni", "Personalizzato";
    // raises Exception "Error Message" for any other value.
    static QString ToDisplayText(TGuestContractKind a_value);
};

class TGuestContract {
public:
    std::unique_ptr<TGuestContract> DeepClone() const;
    void DeepCopy(const TGuestContract* ASource);  // nothing for null

    int32_t Id = 0;
    TGuestContractKind ContractKind = TGuestContractKind::gck_NotSpecified;
    int32_t ContractQty = 0;
    QString Name;
    QString Description;
    bool Visible = false;
    int32_t OrdinalPosition = 0;
};

// The outcome of applying a contract on a date (nothing produces one yet).
class TGuestContract_Resolved {
public:
    std::unique_ptr<TGuestContract_Resolved> DeepClone() const;
    void DeepCopy(const TGuestContract_Resolved* ASource);

    bool Wave_Exists = false;
    TDateTime Wave_DateTimeLocal = 0;
    int32_t Wave_Value = 0;
};

enum class TGuestContractList_OrderBy : uint8_t { gclob_None, gclob_OrdinalPosition };

class TGuestContractList {
public:
    TGuestContractList();
    ~TGuestContractList();
    TGuestContractList(const TGuestContractList&) = delete;
    TGuestContractList& operator=(const TGuestContractList&) = delete;

    void Clear();
    int Count() const { return int(FItems.size()); }
    // Null ignored; an id below 1 becomes GetMaxId() + 1. The list owns the item.
    void Add(std::unique_ptr<TGuestContract> Item);
    TGuestContract* Find(int32_t Id) const;
    int32_t GetMaxId() const;
    void Delete(int32_t Id);  // the first with that id; nothing when none
    // List order; by ordinal position, then name (user's locale, case counts), then id.
    QList<TGuestContract*> ToArray(TGuestContractList_OrderBy OrderBy) const;

private:
    std::vector<std::unique_ptr<TGuestContract>> FItems;
};

struct TGuestContractFactory {
    // "Giornaliero", "Stagionale", "Personalizzato", visible, ids 1 to 3.
    static std::unique_ptr<TGuestContractList> CreateDefault();
};

struct TGuestContract_JSON {
    static void WriteItemIn(const TGuestContract* Item, TJSONObject* Object);
    static void ReadItemIn(const TJSONObject* Object, TGuestContract* Item);
    static void WriteListIn(const TGuestContractList* List, TJSONObject* Object);
    static void ReadListIn(const TJSONObject* Object, TGuestContractList* List);
    // Compact, pure ASCII (\u escapes).
    static QString ToString(const TGuestContractList* List);
    // Null for a blank text or a text whose value is not a JSON object.
    static std::unique_ptr<TGuestContractList> FromString(const QString& Text);
    // Null for an empty path, a missing file or any failure.
    static std::unique_ptr<TGuestContractList> ReadFromFile(const QString& Path);
    // False for an empty path or a null list, or when writing fails; the file is replaced
    // whole or left as it was.
    [[nodiscard]] static bool WriteToFile(const QString& Path, const TGuestContractList* List);
};

// The JSON file store. Every operation catches its own failures.
class TGuestContractRepository_Embedded {
public:
    // The store of this system has no file yet: an empty path, so the defaults are served.
    static QString DefaultStorePath() { return QString(); }
    explicit TGuestContractRepository_Embedded(QString a_path = DefaultStorePath()) : FPath(std::move(a_path)) {}

    bool FileExists() const;
    // The file's list, or the defaults when there is no file; null when the file cannot be read.
    std::unique_ptr<TGuestContractList> Read_or_Default() const;
    // Appends a copy (a new id when its id is below 1) and writes the list.
    [[nodiscard]] bool AddOrUpdate(const TGuestContract* Item) const;
    [[nodiscard]] bool Delete(int32_t Id) const;

private:
    QString FPath;
};

// What the guests list calls: the default list; changes go to the embedded store.
struct TGuestContractRepository {
    static std::unique_ptr<TGuestContractList> Read_or_Default();
    [[nodiscard]] static bool AddOrUpdate(const TGuestContract* Item);
    [[nodiscard]] static bool Delete(int32_t Id);
};
