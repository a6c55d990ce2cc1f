// Writing through the pooled connections: 1000 inserts in one transaction.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Two ways of inserting the same kind of rows are timed against each other: parameters set by
// name, and a prepared statement bound by position. Each benchmark first constructs
// TPooledDatabase, which replaces the process-wide connection manager with one on a temporary file
// and creates the table. Rows stay in the table from pass to pass, so it grows during a run.
constexpr int kRows = 1000;

class TPooledDatabase {
public:
    TPooledDatabase() {
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbConnectionManager::CreateInstance(
            std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(FDir.filePath(u"cx.sdb"_s), true));
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        c->ExecSQL(
            u"CREATE TABLE PO (POId GUID NOT NULL PRIMARY KEY, Codice NVARCHAR2(120) NOT NULL, "
            "DataOraDa DATETIME NOT NULL, TotDaPagare CURRENCY NOT NULL)"_s);
    }
    // This body runs before FDir is destroyed, so the manager is dropped while the database folder
    // still exists.
    ~TPooledDatabase() { TQBX_DbConnectionManager::DestroyInstance(); }

private:
    QTemporaryDir FDir;
};

// The order of the four parameters matters: the prepared statement binds them as 1 to 4.
const QString kInsert =
    u"INSERT INTO PO (POId, Codice, DataOraDa, TotDaPagare) VALUES (:POId, :Codice, :DataOraDa, :TotDaPagare)"_s;

// The repositories' way: a query with named parameters, run once per row.
void BM_PooledInsert1000InOneTransaction_Query(benchmark::State& state) {
    TPooledDatabase db;
    for (auto _ : state) {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        // Declared after the connection and before the query, so the query is destroyed first and
        // the connection last.
        TSQLiteTransaction tx(*c);
        TSQLiteQuery q(*c);
        q.SetSQL(kInsert);
        for (int i = 0; i < kRows; ++i) {
            // A fresh id per row is needed because POId is the primary key and earlier passes have
            // left their rows behind.
            q.ParamByName(u"POId"_s).SetAsGuid(QUuid::createUuid());
            q.ParamByName(u"Codice"_s).SetAsWideString(u"B-%1"_s.arg(i));
            q.ParamByName(u"DataOraDa"_s).SetAsDateTime(45488.0 + i % 90);
            q.ParamByName(u"TotDaPagare"_s).SetAsCurrency(Currency::FromRaw(125000 + i));
            q.ExecSQL();
        }
        tx.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PooledInsert1000InOneTransaction_Query)->Unit(benchmark::kMillisecond);

// One statement prepared once and bound per row.
void BM_PooledInsert1000InOneTransaction_Statement(benchmark::State& state) {
    TPooledDatabase db;
    for (auto _ : state) {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        TSQLiteTransaction tx(*c);
        TSQLiteStatement st(*c, kInsert);
        for (int i = 0; i < kRows; ++i) {
            // Positions start at 1. Values are converted by hand here, the id to its 16 bytes and
            // the date to text.
            st.BindBlob(1, QUuid::createUuid().toRfc4122());
            st.BindText(2, u"B-%1"_s.arg(i));
            st.BindText(3, SQLiteValues::DateTimeToText(45488.0 + i % 90));
            st.BindDouble(4, Currency::FromRaw(125000 + i).ToDouble());
            st.Execute();
            // SQLite takes new bindings only after a statement that has run is reset.
            st.Reset();
        }
        tx.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PooledInsert1000InOneTransaction_Statement)->Unit(benchmark::kMillisecond);

}  // namespace
