/*
 * Holds customer rows by unique pointer and hands out plain pointers to them, from Find and from
 * ToSortedArray. Those pointers survive further calls to Add, because only the vector's slots
 * move, but a row's pointer dies with its Delete or with the list. Sorting works on a separate
 * array of pointers and leaves the stored order alone.
 */
#include "Data/CustomersList_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

TCustomerModelList::TCustomerModelList() = default;
TCustomerModelList::~TCustomerModelList() = default;

void TCustomerModelList::Add(std::unique_ptr<TCustomerModel> ACustomer) {
    if (ACustomer) FCustomers.push_back(std::move(ACustomer));
}

// Scans in insertion order. Add does not check for a repeated id, so with duplicates the first one
// added is found.
TCustomerModel* TCustomerModelList::Find(const QString& ACustomerId) const {
    for (const auto& c : FCustomers)
        if (c->ID == ACustomerId) return c.get();
    return nullptr;
}

bool TCustomerModelList::Delete(const QString& ACustomerId) {
    for (auto it = FCustomers.begin(); it != FCustomers.end(); ++it) {
        if ((*it)->ID == ACustomerId) {
            FCustomers.erase(it);
            // Returns at once, since erase has invalidated the iterator; a second row with the
            // same id would stay.
            return true;
        }
    }
    return false;
}

namespace {
TCustomerModelList::TComparer MakeComparer(bool a_firstNameFirst) {
    auto collator = std::make_shared<QCollator>();
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator, a_firstNameFirst](const TCustomerModel* a, const TCustomerModel* b) {
        const QString& a1 = a_firstNameFirst ? a->FirstName : a->LastName;
        const QString& b1 = a_firstNameFirst ? b->FirstName : b->LastName;
        int r = collator->compare(a1, b1);
        // The other name breaks a tie: sorting by last name, Rossi Bruno and Rossi Anna compare
        // equal on Rossi, then Anna comes first.
        if (r == 0) r = collator->compare(a_firstNameFirst ? a->LastName : a->FirstName,
                                          a_firstNameFirst ? b->LastName : b->FirstName);
        return r < 0;
    };
}
}  // namespace

QList<TCustomerModel*> TCustomerModelList::ToSortedArray(TCustomerSortBy AOrderBy, bool ADirectionAZ) {
    QList<TCustomerModel*> result;
    result.reserve(int(FCustomers.size()));
    for (const auto& c : FCustomers) result.append(c.get());
    TComparer* cmp = nullptr;
    switch (AOrderBy) {
        case TCustomerSortBy::csb_NoSort:
            // Insertion order; the direction has no effect here.
            return result;
        case TCustomerSortBy::csb_FirstName:
            if (!FSortByFirstNameComparer) FSortByFirstNameComparer = std::make_unique<TComparer>(MakeComparer(true));
            cmp = FSortByFirstNameComparer.get();
            break;
        case TCustomerSortBy::csb_LastName:
            if (!FSortByLastNameComparer) FSortByLastNameComparer = std::make_unique<TComparer>(MakeComparer(false));
            cmp = FSortByLastNameComparer.get();
            break;
        default:
            // Thrown before the empty check below, so an unknown key raises even on an empty list.
            throw Exception(u"Error Message"_s);
    }
    if (result.isEmpty()) return result;
    // Descending swaps the arguments instead of negating the result: a negated comparer would call
    // equal rows less than each other, which std::stable_sort does not allow. Equal rows therefore
    // keep their insertion order in both directions.
    if (ADirectionAZ)
        std::stable_sort(result.begin(), result.end(), *cmp);
    else
        std::stable_sort(result.begin(), result.end(),
                         [cmp](const TCustomerModel* a, const TCustomerModel* b) { return (*cmp)(b, a); });
    return result;
}

ICustomerRepository::~ICustomerRepository() = default;

std::unique_ptr<TCustomerModelList> TCustomerRepository_Local::SelectAll() {
    throw Exception(u"Not implemented"_s);
}

bool TCustomerRepository_Local::DeleteCustomer(const QString&) { throw Exception(u"Not implemented"_s); }

std::unique_ptr<TCustomerModelList> TCustomerRepository_ClientSideREST::SelectAll() {
    auto list = std::make_unique<TCustomerModelList>();
    auto add = [&](const QString& id, const QString& first, const QString& last, const QString& phone) {
        auto c = std::make_unique<TCustomerModel>();
        c->ID = id;
        c->FirstName = first;
        c->LastName = last;
        c->Phone1 = phone;
        list->Add(std::move(c));
    };
    add(u"1"_s, u"p"_s, u"m"_s, u"123"_s);
    add(u"2"_s, u"f"_s, u"m"_s, u"456"_s);
    return list;
}

bool TCustomerRepository_ClientSideREST::DeleteCustomer(const QString&) { return true; }
