/*
 * Keeps the customer records in one process-wide vector of shared pointers and answers queries by
 * scanning it. Reads go through Where, which filters under the lock and returns a new array in
 * store order; the writing methods take the same lock themselves and change the vector in place. A
 * ClienteId above 0 marks a record that already has its identity, and that is how AddOrUpdate
 * picks between Update and Add. A parent id above 0 marks a guest, anything else a holder.
 */
#include "Data/TClienteRepository_Unit.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "Foundation/Exception_Unit.h"

namespace {

// The process-wide store. Its users work on one thread; the lock only keeps a stray caller
// from another thread from tearing it.
struct TStore {
    std::mutex Lock;
    // The pointers are handed out as they are, so a change made to a record returned by a query
    // shows in the store at once, without Update and without the lock.
    std::vector<ICliente_Ptr> Records;
};

TStore& Store() {
    // Built on the first call; the language makes that initialisation happen once even with
    // several threads.
    static TStore store;
    return store;
}

ICliente_Array Where(const std::function<bool(const ICliente&)>& a_keep) {
    TStore& s = Store();
    // The lock is held while a_keep runs and std::mutex is not recursive, so a predicate must not
    // call a method that locks the store. ParentId takes no lock and can be used.
    std::lock_guard<std::mutex> lock(s.Lock);
    ICliente_Array out;
    for (const ICliente_Ptr& c : s.Records)
        if (c && a_keep(*c)) out << c;
    return out;
}

// A cast across to the TObject side of the model; it gives null for a null pointer or a model that
// is not a TObject.
TObject* ObjOf(const ICliente_Ptr& a_model) { return dynamic_cast<TObject*>(a_model.get()); }

}  // namespace

int32_t TClienteRepository::ParentId(const ICliente& a_cliente) {
    // The -1 lets the callers test holders with a plain comparison with 0, so an absent parent and
    // a stored 0 both count as holder.
    return a_cliente.GetScheda_ParentID().GetValueOrDefault(-1);
}

ICliente_Array TClienteRepository::SelectAll() {
    return Where([](const ICliente&) { return true; });
}

ICliente_Array TClienteRepository::SelectAllIntestatari() {
    return Where([](const ICliente& c) { return ParentId(c) <= 0; });
}

ICliente_Array TClienteRepository::SelectAllOspiti() {
    return Where([](const ICliente& c) { return ParentId(c) > 0; });
}

ICliente_Ptr TClienteRepository::SelectByPrimaryKey(int32_t a_anagraficaId) {
    if (a_anagraficaId <= 0) throw Exception(ErrorMessageText());
    const ICliente_Array found = Where([&](const ICliente& c) { return c.GetClienteId() == a_anagraficaId; });
    return found.isEmpty() ? nullptr : found.first();
}

ICliente_Ptr TClienteRepository::SelectByPrimaryKey(int32_t a_anagraficaId, TSQLiteConnection*, TSQLiteTransaction*) {
    return SelectByPrimaryKey(a_anagraficaId);
}

ICliente_Array TClienteRepository::SelectByClienteParentId(int32_t a_anagraficaPadreId) {
    if (a_anagraficaPadreId <= 0) return {};
    return Where([&](const ICliente& c) { return ParentId(c) == a_anagraficaPadreId; });
}

ISalvaNelDatabaseResult_Ptr TClienteRepository::DeleteByClienteParentId(int32_t a_anagraficaPadreId,
                                                                        bool a_eliminaAncheSchedaPadre) {
    // The guard matters because ParentId answers -1 for a record without parent: a padre id of -1
    // would otherwise match those holders and delete them.
    if (a_anagraficaPadreId > 0) {
        TStore& s = Store();
        std::lock_guard<std::mutex> lock(s.Lock);
        std::erase_if(s.Records, [&](const ICliente_Ptr& c) {
            // Null entries are dropped along the way. With padre 3, records whose parent is 3 go,
            // and record 3 itself only when the flag is set.
            return !c || ParentId(*c) == a_anagraficaPadreId ||
                   (a_eliminaAncheSchedaPadre && c->GetClienteId() == a_anagraficaPadreId);
        });
    }
    return TSalvaNelDatabaseResult::OK(nullptr);
}

bool TClienteRepository::CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId) {
    return !Where([&](const ICliente& c) {
                // Leaving out the given id lets a record being edited keep its own code.
                return c.GetClienteId() != a_ignoraClienteId &&
                       QString::localeAwareCompare(c.GetCodice(), a_codice) == 0;
            }).isEmpty();
}

ISalvaNelDatabaseResult_Ptr TClienteRepository::AddOrUpdate(const ICliente_Ptr& a_model) {
    if (!a_model) return TSalvaNelDatabaseResult::OK(nullptr);
    return a_model->GetClienteId() > 0 ? Update(a_model) : Add(a_model);
}

ISalvaNelDatabaseResult_Ptr TClienteRepository::Add(const ICliente_Ptr& a_model) {
    if (!a_model) return TSalvaNelDatabaseResult::OK(nullptr);
    if (a_model->GetClienteId() > 0) throw Exception(ErrorMessageText());
    TStore& s = Store();
    std::lock_guard<std::mutex> lock(s.Lock);
    int32_t highest = 0;
    for (const ICliente_Ptr& c : s.Records)
        if (c) highest = std::max(highest, c->GetClienteId());
    // The id is written into the caller's object. Ids 1, 2, 5 give 6; after 5 is deleted the next
    // one is 3, so a freed highest id is used again.
    a_model->SetClienteId(highest + 1);
    s.Records.push_back(a_model);
    return TSalvaNelDatabaseResult::OK(ObjOf(a_model));
}

ISalvaNelDatabaseResult_Ptr TClienteRepository::Update(const ICliente_Ptr& a_model) {
    if (!a_model) return TSalvaNelDatabaseResult::OK(nullptr);
    const int32_t id = a_model->GetClienteId();
    if (id <= 0) throw Exception(ErrorMessageText());
    TStore& s = Store();
    std::lock_guard<std::mutex> lock(s.Lock);
    auto it = std::find_if(s.Records.begin(), s.Records.end(),
                           [&](const ICliente_Ptr& c) { return c && c->GetClienteId() == id; });
    // An unknown id is appended as it is; a known one is replaced in its place, which keeps the
    // store order.
    if (it == s.Records.end()) {
        s.Records.push_back(a_model);
    } else {
        *it = a_model;
        // one record per id, even if an earlier store held copies
        std::erase_if(s.Records, [&](const ICliente_Ptr& c) { return c && c != a_model && c->GetClienteId() == id; });
    }
    return TSalvaNelDatabaseResult::OK(ObjOf(a_model));
}

ISalvaNelDatabaseResult_Ptr TClienteRepository::Delete(const ICliente_Ptr& a_model) {
    if (!a_model) return TSalvaNelDatabaseResult::OK(nullptr);
    const int32_t id = a_model->GetClienteId();
    if (id <= 0) throw Exception(ErrorMessageText());
    TStore& s = Store();
    std::lock_guard<std::mutex> lock(s.Lock);
    // Matches by id and not by pointer, so another object with the same id removes the stored
    // record; no match still gives an OK result.
    std::erase_if(s.Records, [&](const ICliente_Ptr& c) { return c && c->GetClienteId() == id; });
    return TSalvaNelDatabaseResult::OK(ObjOf(a_model));
}
