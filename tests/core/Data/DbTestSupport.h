#pragma once
// Embedded-database tests: a private documents folder, the connection manager on a database
// file of the test, and databases in the shapes of earlier releases.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"

namespace db_test {

inline QString MessageOf(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// A connection of the test's own on a database file, with the program's connection settings.
inline std::unique_ptr<TSQLiteConnection> Open(const QString& a_file) {
    QStringList params{QStringLiteral("DriverID=SQLite"), QStringLiteral("Database=") + a_file};
    params << TQBX_DbLocalController::ParametriDiConnessione();
    auto conn = std::make_unique<TSQLiteConnection>(params);
    conn->Open();
    return conn;
}

inline QStringList Columns(const QString& a_file, TQBX_DbTabella a_table) {
    auto conn = Open(a_file);
    return TQBX_DbSchema::ColonneNelDb(*conn, a_table);
}

inline int64_t Scalar(const QString& a_file, const QString& a_sql) {
    auto conn = Open(a_file);
    TSQLiteQuery q(*conn);
    q.SetSQL(a_sql);
    q.Open();
    return q.Eof() ? -1 : q.Fields(0).AsLargeInt();
}

inline const QStringList& AddedByVersion1() {
    static const QStringList l{QStringLiteral("TotBambini"),     QStringLiteral("OspiteFlag"),
                               QStringLiteral("ClientRowState"), QStringLiteral("ContractType"),
                               QStringLiteral("TotGG"),          QStringLiteral("DatiUlteriori")};
    return l;
}

// The bookings table as releases before the upgrade created it: without the six columns.
inline QString OldPOStatement() {
    QString sql = TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO);
    for (const QString& c : AddedByVersion1())
        sql.remove(QRegularExpression(QStringLiteral(",") + c + QStringLiteral("\\s+[A-Z]+\\s*(NOT NULL)?")));
    return sql;
}

enum class TVersionState { NoTable, EmptyTable, Row0, Row1 };

// A database of an earlier release: the old bookings table with a_rows bookings (NULL in no
// column, since the six do not exist), the spots and codes tables, and the Version table in
// the state asked.
inline void CreateOldDatabase(const QString& a_file, TVersionState a_state, int a_rows = 0) {
    auto conn = Open(a_file);
    conn->ExecSQL(OldPOStatement());
    conn->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO_POSS));
    conn->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO_COD));
    for (int i = 0; i < a_rows; ++i) {
        TSQLiteQuery q(*conn);
        q.SetSQL(QStringLiteral(
            "INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, NumeroDiModifiche, Codice, Stato, DataOraU, "
            "DataOraDaM, DataOraAP, DataOraDa, DataOraA, OspiteTipo, TotAdulti, TotMinori, TotDaPagare, TotPagato, "
            "TotResiduo, Pagato, Dati) VALUES (:Id, '2024-07-01 10:00:00.000', 0, 0, :Codice, 1, 0, 1, 1, "
            "'2024-07-10 00:00:00.000', '2024-07-12 00:00:00.000', 0, 2, 0, 10, 0, 10, 0, '{}')"));
        q.ParamByName(QStringLiteral("Id")).SetAsGuid(QUuid::createUuid());
        q.ParamByName(QStringLiteral("Codice")).SetAsWideString(QStringLiteral("C%1").arg(i));
        q.ExecSQL();
    }
    if (a_state == TVersionState::NoTable) return;
    conn->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::Version));
    if (a_state == TVersionState::EmptyTable) return;
    conn->ExecSQL(QStringLiteral("INSERT INTO Version (CreateDTUTC, UID, AppVersion, DbVersion) VALUES "
                                 "('2023-05-01 08:00:00.000', '{A}', 0, %1)")
                      .arg(a_state == TVersionState::Row1 ? 1 : 0));
}

// The version row as stored; -1 without a row, -2 without the table.
inline int64_t StoredVersion(const QString& a_file) {
    auto conn = Open(a_file);
    if (!TQBX_DbSchema::TableExists(*conn, TQBX_DbTabella::Version)) return -2;
    TSQLiteQuery q(*conn);
    q.SetSQL(QStringLiteral("SELECT DbVersion FROM Version"));
    q.Open();
    return q.Eof() ? -1 : q.Fields(0).AsLargeInt();
}

// A private documents folder and the connection manager on a database file in it; the manager
// is destroyed when the fixture goes.
class TDbFixture {
public:
    TDbFixture() = default;
    ~TDbFixture() { TQBX_DbConnectionManager::DestroyInstance(); }

    QString DbFile() const { return FDocs.Path() + QStringLiteral("/test.sdb"); }
    const TTempDocumentsFolder& Docs() const { return FDocs; }

    void StartManager(const QString& a_file) {
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            a_file, true, TQBX_DbLocalController::ParametriDiConnessione()));
    }
    void StartManager() { StartManager(DbFile()); }

private:
    TTempDocumentsFolder FDocs;
};

}  // namespace db_test
