#pragma once
// The filter of a selection of rows of the bookings table PO: the overlapping period, a code
// prefix, a state, a text in the guest's name or code, a customer, an account and the settlement.
// Values always travel as bound parameters; only the fixed condition text goes into the SQL.

#include <QString>
#include <QUuid>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TSQLiteQuery;

class TDBRec_PO_SelectArgs {
public:
    // Nothing set: both dates without a day, no code, name, state, customer, account or settlement.
    [[nodiscard]] bool IsEmpty() const;
    // "SELECT * FROM PO", then " WHERE " and the conditions unless IsEmpty.
    QString GetSQLSelectWhere() const;
    // The conditions alone, starting with a blank; empty when IsEmpty.
    QString GetWhereConditions() const;
    // Binds what the conditions name; true when at least one parameter was bound.
    [[nodiscard]] bool AddParams(TSQLiteQuery& a_query) const;

    TDateTime FDataOraDa = 0;  // day part 0: not set
    TDateTime FDataOraA = 0;
    QString FCodice;  // codes that begin with it
    int32_t FStato = 0;  // 0: not set
    QString FOspiteNome;  // names or codes that contain it
    QUuid FClienteId;
    QUuid FContoId;
    bool FPagatoUsa = false;
    bool FPagato = false;
};
