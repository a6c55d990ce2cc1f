/*
 * Narrows TClienteRepository to guests, which are stored among the customer records. Ids are
 * checked here and a single record read by key must not be a holder; the remaining work and the
 * save results come from TClienteRepository.
 */
#include "Data/TOspiteRepository_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Data/TClienteRepository_Unit.h"

ICliente_Ptr TOspiteRepository::SelectByPrimaryKey(int32_t a_ospiteId) {
    // Stricter than the methods that take a holder's id: those answer an id not above 0 with an
    // empty list or a success.
    if (a_ospiteId <= 0) throw Exception(ErrorMessageText());
    ICliente_Ptr record = TClienteRepository::SelectByPrimaryKey(a_ospiteId);
    // The null test must come first, since IsHolder gets the dereferenced record. A missing record
    // thus returns null, while one of the wrong kind raises.
    if (record && TClienteRepository::IsHolder(*record)) throw Exception(ErrorMessageText());
    return record;
}

ICliente_Array TOspiteRepository::SelectAll() { return TClienteRepository::SelectAllOspiti(); }

ICliente_Array TOspiteRepository::SelectAll_OspitiDelCliente(int32_t a_clienteId) {
    if (a_clienteId <= 0) return {};
    return TClienteRepository::SelectByClienteParentId(a_clienteId);
}

ISalvaNelDatabaseResult_Ptr TOspiteRepository::DeleteAll_OspitiDelCliente(int32_t a_anagraficaPadreId,
                                                                          bool a_eliminaAncheSchedaPadre) {
    // Returns before the delete call, so a_eliminaAncheSchedaPadre has no effect for such an id.
    if (a_anagraficaPadreId <= 0) return TSalvaNelDatabaseResult::OK(nullptr);
    return TClienteRepository::DeleteByClienteParentId(a_anagraficaPadreId, a_eliminaAncheSchedaPadre);
}

bool TOspiteRepository::CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId) {
    return TClienteRepository::CodiceSchedaExists(a_codice, a_ignoraClienteId);
}

// This and the three methods below add no check of their own: model and result pass through
// unchanged.
ISalvaNelDatabaseResult_Ptr TOspiteRepository::AddOrUpdate(const ICliente_Ptr& a_model) {
    return TClienteRepository::AddOrUpdate(a_model);
}

ISalvaNelDatabaseResult_Ptr TOspiteRepository::Add(const ICliente_Ptr& a_model) {
    return TClienteRepository::Add(a_model);
}

ISalvaNelDatabaseResult_Ptr TOspiteRepository::Update(const ICliente_Ptr& a_model) {
    return TClienteRepository::Update(a_model);
}

ISalvaNelDatabaseResult_Ptr TOspiteRepository::Delete(const ICliente_Ptr& a_model) {
    return TClienteRepository::Delete(a_model);
}
