#pragma once
// The guests' operations over their repository, with Boolean answers for the saving ones.

#include <QString>
#include <cstdint>

#include "Data/ICliente_Unit.h"

class TSQLiteConnection;
class TSQLiteTransaction;

// The guests' operations with Boolean answers.
struct TOspiteLL {
    TOspiteLL() = delete;

    static ICliente_Ptr SelectByPrimaryKey(int32_t a_ospiteId);
    static ICliente_Ptr SelectByPrimaryKey(int32_t a_ospiteId, TSQLiteConnection* a_conn,
                                           TSQLiteTransaction* a_transaction);
    // Raises "[TOspiteLL].SelectByPrimaryKeyOrThrow() ERR! Impossibile trovare il record
    // OspiteId: <id>." when there is none.
    static ICliente_Ptr SelectByPrimaryKeyOrThrow(int32_t a_ospiteId);
    static ICliente_Array SelectAll();
    static ICliente_Array SelectAll_OspitiDelCliente(int32_t a_clienteId);
    [[nodiscard]] static bool DeleteAll_OspitiDelCliente(int32_t a_anagraficaPadreId, bool a_eliminaAncheSchedaPadre);
    [[nodiscard]] static bool CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId);
    // False for an absent record.
    [[nodiscard]] static bool AddOrUpdate(const ICliente_Ptr& a_model);
    [[nodiscard]] static bool Delete(const ICliente_Ptr& a_model);
};
