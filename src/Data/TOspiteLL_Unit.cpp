/*
 * Passes the guests' operations on to TOspiteRepository and reduces its save results to a Boolean.
 * Reading methods return what the repository gives, and its exceptions pass through;
 * SelectByPrimaryKeyOrThrow also turns a missing record into an exception.
 */
#include "Data/TOspiteLL_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/TOspiteRepository_Unit.h"

using namespace Qt::StringLiterals;

ICliente_Ptr TOspiteLL::SelectByPrimaryKey(int32_t a_ospiteId) {
    return TOspiteRepository::SelectByPrimaryKey(a_ospiteId);
}

ICliente_Ptr TOspiteLL::SelectByPrimaryKey(int32_t a_ospiteId, TSQLiteConnection*, TSQLiteTransaction*) {
    return TOspiteRepository::SelectByPrimaryKey(a_ospiteId);
}

ICliente_Ptr TOspiteLL::SelectByPrimaryKeyOrThrow(int32_t a_ospiteId) {
    // An id not above 0 or the id of a holder raises inside this call, so the message below
    // appears only when the repository returned null.
    ICliente_Ptr record = TOspiteRepository::SelectByPrimaryKey(a_ospiteId);
    if (!record)
        throw Exception(Format(u"[%s].%s ERR! Impossibile trovare il record OspiteId: %d."_s,
                               {u"TOspiteLL"_s, u"SelectByPrimaryKeyOrThrow()"_s, a_ospiteId}));
    return record;
}

ICliente_Array TOspiteLL::SelectAll() { return TOspiteRepository::SelectAll(); }

ICliente_Array TOspiteLL::SelectAll_OspitiDelCliente(int32_t a_clienteId) {
    return TOspiteRepository::SelectAll_OspitiDelCliente(a_clienteId);
}

bool TOspiteLL::DeleteAll_OspitiDelCliente(int32_t a_anagraficaPadreId, bool a_eliminaAncheSchedaPadre) {
    // Nothing to delete counts as success; the repository answers such an id the same way.
    if (a_anagraficaPadreId <= 0) return true;
    ISalvaNelDatabaseResult_Ptr r =
        TOspiteRepository::DeleteAll_OspitiDelCliente(a_anagraficaPadreId, a_eliminaAncheSchedaPadre);
    // A missing result counts as failure, and the pointer is tested before it is used. Whatever
    // else the result holds does not reach the caller.
    return r && r->GetRisultatoOK();
}

bool TOspiteLL::CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId) {
    return TOspiteRepository::CodiceSchedaExists(a_codice, a_ignoraClienteId);
}

bool TOspiteLL::AddOrUpdate(const ICliente_Ptr& a_model) {
    // An absent record is answered here, because the repository hands the pointer on without
    // testing it.
    if (!a_model) return false;
    ISalvaNelDatabaseResult_Ptr r = TOspiteRepository::AddOrUpdate(a_model);
    return r && r->GetRisultatoOK();
}

bool TOspiteLL::Delete(const ICliente_Ptr& a_model) {
    if (!a_model) return false;
    ISalvaNelDatabaseResult_Ptr r = TOspiteRepository::Delete(a_model);
    return r && r->GetRisultatoOK();
}
