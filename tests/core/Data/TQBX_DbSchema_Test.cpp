/*
 * Creates, reads back and drops the tables in a real SQLite file, then compares what the schema
 * helper declares with what the engine holds. Each test gets a new fixture with its own open
 * connection. Tables are made and dropped through that connection, while the counts from
 * sqlite_master are asked for by file path.
 */
#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "Foundation/SQL_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_DbSchema_Test_detail {
using namespace db_test;

constexpr TQBX_DbTabella kTables[] = {TQBX_DbTabella::Version, TQBX_DbTabella::PO, TQBX_DbTabella::PO_POSS,
                                      TQBX_DbTabella::PO_COD};

class DbSchema : public ::testing::Test {
protected:
    // F comes before C because C's initialiser needs the file path; on destruction the connection
    // closes first, then the fixture goes.
    TDbFixture F;
    std::unique_ptr<TSQLiteConnection> C = Open(F.DbFile());
};

TEST_F(DbSchema, DeclaredColumnsAreThoseTheStatementsCreate) {
    for (TQBX_DbTabella t : kTables) {
        ASSERT_TRUE(TQBX_DbSchema::CreateTable(*C, t, false));
        // List equality also compares order, so a column moved in just one of the two places fails
        // here.
        EXPECT_EQ(TQBX_DbSchema::ColonneNelDb(*C, t), TQBX_DbSchema::Colonne(t))
            << TQBX_DbSchema::NomeTabella(t).toStdString();
    }
    EXPECT_EQ(TQBX_DbSchema::Colonne(TQBX_DbTabella::PO).size(), 35);
    // SQLite stores a null sql for the indexes it makes itself for PRIMARY KEY and UNIQUE, so just
    // the explicitly created ones are counted.
    EXPECT_EQ(Scalar(F.DbFile(),
                     u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'PO' AND "
                     u"sql IS NOT NULL"_s),
              6);
}

TEST_F(DbSchema, EveryNameIsARegisteredIdentifier) {
    TQBX_DbSchema::RegistraIdentificatori();
    for (TQBX_DbTabella t : kTables) {
        QStringList names = TQBX_DbSchema::Colonne(t) + TQBX_DbSchema::Indici(t);
        names << TQBX_DbSchema::NomeTabella(t);
        for (const QString& n : names) EXPECT_TRUE(TQBX_SQLHelper::IsSchemaIdentifier(n)) << n.toStdString();
    }
    ASSERT_TRUE(TQBX_DbSchema::CreateTable(*C, TQBX_DbTabella::PO_COD, true));
    EXPECT_EQ(TQBX_SQLHelper::SelectCount(*C, u"PO_COD"_s), 0);
}

TEST_F(DbSchema, OnlyTheBookingsTableRefusesASecondCreation) {
    for (TQBX_DbTabella t : kTables) ASSERT_TRUE(TQBX_DbSchema::CreateTable(*C, t, true));
    EXPECT_THROW((void)TQBX_DbSchema::CreateTable(*C, TQBX_DbTabella::PO, true), ESQLiteError);
    // The refused creation must not leave a transaction open, as the same connection goes on
    // creating tables below.
    EXPECT_FALSE(C->InTransaction());
    for (TQBX_DbTabella t : {TQBX_DbTabella::Version, TQBX_DbTabella::PO_POSS, TQBX_DbTabella::PO_COD})
        EXPECT_TRUE(TQBX_DbSchema::CreateTable(*C, t, true));
}

TEST_F(DbSchema, DroppingTheBookingsTableTakesItsIndexes) {
    ASSERT_TRUE(TQBX_DbSchema::CreateTable(*C, TQBX_DbTabella::PO, false));
    ASSERT_TRUE(TQBX_DbSchema::DropTable(*C, TQBX_DbTabella::PO, true));
    EXPECT_FALSE(TQBX_DbSchema::TableExists(*C, TQBX_DbTabella::PO));
    // Counts objects of every kind, so a leftover index would show even with the table gone.
    EXPECT_EQ(Scalar(F.DbFile(), u"SELECT COUNT(*) FROM sqlite_master"_s), 0);
    EXPECT_TRUE(TQBX_DbSchema::DropTable(*C, TQBX_DbTabella::PO, false));  // nothing left to drop
}

}  // namespace
