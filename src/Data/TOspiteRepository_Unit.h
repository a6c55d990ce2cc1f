#pragma once
// The guests among the customer records (records with a holder).

#include <QString>
#include <cstdint>

#include "Data/ICliente_Unit.h"
#include "Data/TSalvaNelDatabaseResult_Unit.h"

class TSQLiteConnection;
class TSQLiteTransaction;

struct TOspiteRepository {
    TOspiteRepository() = delete;

    // An id not above 0, or a record that is a holder, raises "Error Message"; null when none.
    static ICliente_Ptr SelectByPrimaryKey(int32_t a_ospiteId);
    static ICliente_Array SelectAll();
    // Empty for an id not above 0.
    static ICliente_Array SelectAll_OspitiDelCliente(int32_t a_clienteId);
    // A successful result without effect for an id not above 0.
    static ISalvaNelDatabaseResult_Ptr DeleteAll_OspitiDelCliente(int32_t a_anagraficaPadreId,
                                                                  bool a_eliminaAncheSchedaPadre);
    [[nodiscard]] static bool CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId);

    static ISalvaNelDatabaseResult_Ptr AddOrUpdate(const ICliente_Ptr& a_model);
    static ISalvaNelDatabaseResult_Ptr Add(const ICliente_Ptr& a_model);
    static ISalvaNelDatabaseResult_Ptr Update(const ICliente_Ptr& a_model);
    static ISalvaNelDatabaseResult_Ptr Delete(const ICliente_Ptr& a_model);
};
