#pragma once
// The customer records of the process, holders and guests, kept in one store in memory
// (created empty on first use). Saving operations answer a save result.

#include <QString>
#include <cstdint>

#include "Data/ICliente_Unit.h"
#include "Data/TSalvaNelDatabaseResult_Unit.h"

class TSQLiteConnection;
class TSQLiteTransaction;

struct TClienteRepository {
    TClienteRepository() = delete;

    // In store order.
    static ICliente_Array SelectAll();
    static ICliente_Array SelectAllIntestatari();  // parent id not positive
    static ICliente_Array SelectAllOspiti();       // parent id positive
    // The first record with that id, or null; an id not above 0 raises "Error Message".
    static ICliente_Ptr SelectByPrimaryKey(int32_t a_anagraficaId);
    static ICliente_Ptr SelectByPrimaryKey(int32_t a_anagraficaId, TSQLiteConnection* a_conn,
                                           TSQLiteTransaction* a_transaction);
    // The guests of that holder; empty for an id not above 0.
    static ICliente_Array SelectByClienteParentId(int32_t a_anagraficaPadreId);
    // Removes the guests of that holder, and the holder itself when asked.
    static ISalvaNelDatabaseResult_Ptr DeleteByClienteParentId(int32_t a_anagraficaPadreId,
                                                               bool a_eliminaAncheSchedaPadre);
    // Whether a record other than a_ignoraClienteId has that card code (locale-aware, case
    // significant; the code is compared as it is, never as a pattern).
    [[nodiscard]] static bool CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId);

    // An absent record gives a successful result.
    static ISalvaNelDatabaseResult_Ptr AddOrUpdate(const ICliente_Ptr& a_model);
    // Gives the record the highest ClienteId in the store plus one and stores it; a record with
    // a ClienteId above 0 raises "Error Message".
    static ISalvaNelDatabaseResult_Ptr Add(const ICliente_Ptr& a_model);
    // Replaces the stored record of that ClienteId (stores it when there is none); a ClienteId
    // not above 0 raises "Error Message".
    static ISalvaNelDatabaseResult_Ptr Update(const ICliente_Ptr& a_model);
    // Removes the record of that ClienteId; a ClienteId not above 0 raises "Error Message".
    static ISalvaNelDatabaseResult_Ptr Delete(const ICliente_Ptr& a_model);

    // The parent id of a record: Scheda_ParentID, -1 when absent.
    static int32_t ParentId(const ICliente& a_cliente);
    [[nodiscard]] static bool IsHolder(const ICliente& a_cliente) { return ParentId(a_cliente) <= 0; }
};
