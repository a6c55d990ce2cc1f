#pragma once
// The addresses of a customer (home, work, a local address during the holiday, others), each
// with a kind, an optional label and the parts of a postal address, and their JSON form: the
// member "addresses" that the owner writes into and reads from its own JSON object.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TJSONObject;

// Ordinals are stored: never reorder. A value read outside 0 to 5 is kept as read.
enum class TCustomerAddressKind : uint8_t {
    cak_NotSpecified = 0,
    cak_Casa = 1,
    cak_Lavoro = 2,
    cak_DocimilioTemporaneoLocale = 3,
    cak_Altro = 4,
    cak_EtichettaPersonalizzata = 5,
};

struct TCustomerAddressKindHelper {
    // Raises Exception "Error Message" for a kind outside 0 to 5.
    static QString ToDisplayText(TCustomerAddressKind a_kind);
};

class TCustomerAddress {
public:
    std::unique_ptr<TCustomerAddress> DeepClone() const;
    void DeepCopy(const TCustomerAddress* ASource);  // nothing for null

    int32_t Id = 0;
    TCustomerAddressKind AddressKind = TCustomerAddressKind::cak_NotSpecified;
    QString AddressLabel;
    QString ScalaPianoInterno;
    QString Via;
    QString CAP;
    QString Citta;
    QString Provincia;
    QString Paese;
};

enum class TCustomerAddressList_OrderBy : uint8_t { caob_None = 0, caob_Kind = 1 };

class TCustomerAddressList {
public:
    TCustomerAddressList();
    ~TCustomerAddressList();
    TCustomerAddressList(const TCustomerAddressList&) = delete;
    TCustomerAddressList& operator=(const TCustomerAddressList&) = delete;

    void Clear();
    int Count() const { return int(FItems.size()); }
    std::unique_ptr<TCustomerAddressList> DeepClone() const;
    void DeepCopy(const TCustomerAddressList* ASource);
    int32_t GetMaxId() const;
    // Null ignored; an id below 1 becomes GetMaxId() + 1.
    void AddCheck(std::unique_ptr<TCustomerAddress> AItem);
    void AddFast(std::unique_ptr<TCustomerAddress> AItem);
    // The order added for both keys: no order by kind is settled.
    QList<TCustomerAddress*> ToArray(TCustomerAddressList_OrderBy AOrderBy) const;

private:
    std::vector<std::unique_ptr<TCustomerAddress>> FItems;
};

struct TCustomerAddress_JSON {
    // "id" and "addressKind" always, then the non-empty texts.
    static void WriteItemIn(const TCustomerAddress* ASource, TJSONObject* AJO);
    static void ReadItemIn(const TJSONObject* AJO, TCustomerAddress* ADest);
    // Nothing written for a null or empty list.
    static void WriteListIn(const TCustomerAddressList* ASource, TJSONObject* AJO);
    // Clears ADest and reads "addresses" keeping the ids read. An element that is not an
    // object raises Exception "Invalid class typecast"; the addresses before it stay.
    static void ReadListIn(const TJSONObject* AJO, TCustomerAddressList* ADest);
};
