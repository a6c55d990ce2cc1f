#pragma once
// The customers' logic over their repository: reading with argument checks, holders and
// their guests, key lists and the one-line description of a record.

#include <QList>
#include <QString>
#include <cstdint>

#include "Data/ICliente_Unit.h"

class TSQLiteConnection;
class TSQLiteTransaction;

struct TClienteLL {
    TClienteLL() = delete;

    // An id not above 0 raises "[TClienteLL].LeggiRecordCliente() ERR! Parametro
    // \"anagraficaId\" obbligatorio."; null when there is no such record.
    static ICliente_Ptr LeggiRecordCliente(int32_t a_anagraficaId);
    // As above; raises "... Impossibile trovare il record anagraficaId: <id>." when there is none.
    static ICliente_Ptr LeggiRecordClienteOrThrow(int32_t a_anagraficaId);
    // An absent record raises "[TClienteLL].IsIntestatario() ERR! Parametro \"cliente\"
    // obbligatorio.".
    [[nodiscard]] static bool IsIntestatario(const ICliente_Ptr& a_cliente);
    [[nodiscard]] static bool IsIntestatario(int32_t a_anagraficaId);
    // The record itself when it is a holder, else its holder's record.
    static ICliente_Ptr DeterminaIntestatario(int32_t a_anagraficaId);
    // The guests of the record when it is a holder, else an empty array.
    static ICliente_Array DeterminaOspitiDi(int32_t a_anagraficaId);
    static ICliente_Array DeterminaOspitiDi(int32_t a_anagraficaId, TSQLiteConnection* a_conn,
                                            TSQLiteTransaction* a_transaction);
    // The holders; an empty array when there are none or on any error.
    static ICliente_Array SelectAllClientiIntestatari();
    [[nodiscard]] static bool CodiceSchedaExists(const QString& a_codice, int32_t a_ignoraClienteId);
    // The distinct ClienteId values of the present records, in first-seen order; a record with
    // a ClienteId not above 0 raises "[TClienteLL].CreatePrimaryKeyArray() ERR!
    // cliente.ClienteId < 0.".
    static QList<int32_t> CreatePrimaryKeyArray(const ICliente_Array& a_clienti);
    // "Surname Name Code -> Holder", each part only when not blank; empty for an absent record.
    static QString GetSingolaRigaAnagraficaText(const ICliente_Ptr& a_anagrafica);
    static QString GetSingolaRigaAnagraficaText(int32_t a_anagraficaId);
};
