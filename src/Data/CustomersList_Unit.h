#pragma once
// The customers of the establishment as the customer list screen shows them (phones, e-mail and
// four markers), the list with its lookup and sorting, and the customer repository interface
// with its two variants (on this device and on the LAN server).
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCustomerModel {
public:
    QString ID;
    QString FirstName;
    QString LastName;
    QString Phone1;
    QString Phone2;
    QString PhoneDescription;
    QString Email;
    bool IsDeleted = false;
    bool CustomerFlag_Pin_IsOn = false;
    bool CustomerFlag_Bookmark_IsOn = false;
    bool CustomerFlag_Flag_IsOn = false;
    bool CustomerFlag_Star_IsOn = false;
};

class TCustomerModelList {
public:
    // Ordinals are stored: never reorder.
    enum class TCustomerSortBy : int32_t { csb_NoSort = 0, csb_FirstName = 1, csb_LastName = 2 };
    using TComparer = std::function<bool(const TCustomerModel*, const TCustomerModel*)>;

    TCustomerModelList();
    ~TCustomerModelList();
    TCustomerModelList(const TCustomerModelList&) = delete;
    TCustomerModelList& operator=(const TCustomerModelList&) = delete;

    int Count() const { return int(FCustomers.size()); }
    // Takes the row; nothing for null.
    void Add(std::unique_ptr<TCustomerModel> ACustomer);
    // Exact, case-sensitive id.
    TCustomerModel* Find(const QString& ACustomerId) const;
    [[nodiscard]] bool Delete(const QString& ACustomerId);
    // The rows (still owned here); names compared by the locale, case ignored. "Error Message"
    // for an unknown key.
    QList<TCustomerModel*> ToSortedArray(TCustomerSortBy AOrderBy, bool ADirectionAZ);

private:
    std::vector<std::unique_ptr<TCustomerModel>> FCustomers;
    // Made on the first sort by that key, then reused; they compare ascending.
    std::unique_ptr<TComparer> FSortByFirstNameComparer;
    std::unique_ptr<TComparer> FSortByLastNameComparer;
};

class ICustomerRepository {
public:
    virtual ~ICustomerRepository();
    virtual std::unique_ptr<TCustomerModelList> SelectAll() = 0;
    [[nodiscard]] virtual bool DeleteCustomer(const QString& ACustomerID) = 0;
};

// Data on this device: there is no customer table; both operations raise "Not implemented".
class TCustomerRepository_Local final : public ICustomerRepository {
public:
    std::unique_ptr<TCustomerModelList> SelectAll() override;
    bool DeleteCustomer(const QString& ACustomerID) override;
};

// Data on the LAN server: the server offers no customer command, so a fixed sample answers.
class TCustomerRepository_ClientSideREST final : public ICustomerRepository {
public:
    std::unique_ptr<TCustomerModelList> SelectAll() override;
    bool DeleteCustomer(const QString& ACustomerID) override;
};
