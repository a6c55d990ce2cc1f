/*
 * Runs the project-table ORM calls over HTTP against a fake LAN server, once for each of five
 * layouts in which the server can write a table reply. Before each test body the fixture starts
 * the server, picks the layout, connects a client and puts it into the global connection
 * controller. Rows are usually stored straight into the fake table and then read through
 * TORM_Progetto, so a wrong reading of a layout shows up as a wrong id or field.
 */
#include <gtest/gtest.h>

#include <QThreadPool>

#include "Foundation/DateTimeCore_Unit.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "Model/TProgettoModel_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TORM_Progetto_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using calvexa_test::FakeTableForm;

struct FormCase {
    const char* Name;
    FakeTableForm Form;
};

// The call sites pass bare booleans, so their order matters: Form(false, true, false) is the
// non-expanded layout with the row count first, and only the third flag names the id column RowID.
FakeTableForm Form(bool a_expanded, bool a_rowCountFirst, bool a_rowId) {
    FakeTableForm f;
    f.Expanded = a_expanded;
    f.RowCountFirst = a_rowCountFirst;
    f.IdAsRowID = a_rowId;
    return f;
}

class ORMProgettoForms : public testing::TestWithParam<FormCase> {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FServer.Start());
        // The layout is set before the client connects, so no request of the test can be answered
        // in another one.
        FServer.SetTableForm(GetParam().Form);
        auto client = restclient_test::LanController(FServer.Port(), restclient_test::TimeoutsFactory(1000, 1000, 3000));
        ASSERT_TRUE(client->Connect());
        GetClientConnectionController().FmORMotClientController = client;
    }
    void TearDown() override {
        // Work still running in the pool is finished before the global reference to the client is
        // dropped and before the members, the server among them, are destroyed.
        QThreadPool::globalInstance()->waitForDone();
        GetClientConnectionController().FmORMotClientController.reset();
    }
    // Stores a row without going through the ORM and returns the id the table gave it. Code A
    // yields the UID {U-A}; a state of 1 marks the row as deleted for the list.
    int64_t Add(const QString& a_codice, int32_t a_state = 0) {
        TSQLRecordDefinizioneProgetto r;
        r.UID = u"{U-"_s + a_codice + u"}"_s;
        r.Codice = a_codice;
        r.Nome = u"Lido "_s + a_codice;
        r.RecordState = a_state;
        r.CreatoDTUTC = DateTimeCore::EncodeDateTime(2024, 5, 2, 8, 30, 0, 0);
        r.JSON.Texts[0] = u"{\"ragioneSociale\":\"Lido\"}"_s;
        return FTable.Add(r);
    }

    FakeLanServer FServer;
    // Takes FServer by name, so it has to stay declared after it.
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
};

TEST_P(ORMProgettoForms, AnEmptyTableIsAnEmptyListNotAFailure) {
    // The server answers an empty result with the non-expanded header in every form.
    const std::unique_ptr<TProgettoModel_List> list = TORM_Progetto::Select_ProgettiDisponibiliSulServer(nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
}

TEST_P(ORMProgettoForms, TheListSkipsDeletedRowsAndTheLightRowReadsByItsInlineId) {
    const int64_t a = Add(u"A"_s);
    Add(u"B"_s, 1);
    const int64_t c = Add(u"C"_s);
    const std::unique_ptr<TProgettoModel_List> list = TORM_Progetto::Select_ProgettiDisponibiliSulServer(nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0)->FId, a);
    // Three rows are stored, but B has state 1, so C moves up to index 1.
    EXPECT_EQ(list->at(1)->FCodice, u"C"_s);
    EXPECT_EQ(list->at(1)->FId, c);

    const std::unique_ptr<TSQLRecordDefinizioneProgetto> light = TORM_Progetto::Select_SenzaCLOB(nullptr, c);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->ID, c);
    EXPECT_EQ(light->Nome, u"Lido C"_s);
    EXPECT_EQ(light->UID, u"{U-C}"_s);
    EXPECT_NEAR(light->CreatoDTUTC, DateTimeCore::EncodeDateTime(2024, 5, 2, 8, 30, 0, 0), 1e-6);
    EXPECT_TRUE(light->JSON.Texts[0].isEmpty());  // the light row leaves the sections out
    const FakeLanCall read = FServer.CallsOf(u"ORM.Execute"_s).constLast();
    // The id must travel as an inline parameter, so with c equal to 3 the statement contains
    // "where ID=:(3): limit 1".
    EXPECT_TRUE(read.Sql.contains(u"where ID=:(%1): limit 1"_s.arg(c))) << read.Sql.toStdString();
    EXPECT_EQ(TORM_Progetto::Select_SenzaCLOB(nullptr, 999), nullptr);

    const std::unique_ptr<TSQLRecordDefinizioneProgetto> full = TORM_Progetto::Select(nullptr, a, false);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->JSON.Texts[0], u"{\"ragioneSociale\":\"Lido\"}"_s);
}

TEST_P(ORMProgettoForms, AnInsertTakesItsIdFromTheLocationHeaderAndReadsBack) {
    Add(u"A"_s);
    TSQLRecordDefinizioneProgetto r;
    r.UID = u"{NEW}"_s;
    r.Nome = u"Nuovo"_s;
    r.JSON.Texts[1] = u"[]"_s;
    ASSERT_TRUE(TORM_Progetto::Insert(&r));
    // One row already exists, so the new one gets id 2. Insert writes it into the caller's record,
    // and the read, the update and the delete below rely on that.
    EXPECT_EQ(r.ID, 2);
    EXPECT_EQ(FTable.Row(2).Nome, u"Nuovo"_s);
    EXPECT_EQ(FTable.Row(2).JSON.Texts[1], u"[]"_s);
    const std::unique_ptr<TSQLRecordDefinizioneProgetto> light = TORM_Progetto::Select_SenzaCLOB(nullptr, r.ID);
    ASSERT_NE(light, nullptr);
    EXPECT_GT(light->CreateTime, 0);

    r.Nome = u"Cambiato"_s;
    ASSERT_TRUE(TORM_Progetto::Update(nullptr, false, &r));
    EXPECT_EQ(FTable.Row(2).Nome, u"Cambiato"_s);
    ASSERT_TRUE(TORM_Progetto::Delete(false, r.ID));
    EXPECT_EQ(FTable.Count(), 1);
}

TEST_P(ORMProgettoForms, AFailingServerIsAFailedReadNotAnEmptyServer) {
    Add(u"A"_s);
    FTable.SetFailing(true);
    EXPECT_EQ(TORM_Progetto::Select_ProgettiDisponibiliSulServer(nullptr), nullptr);
    // For a single row, null means either no such id or a failed read. Only the list tells the two
    // apart, with an empty list against null.
    EXPECT_EQ(TORM_Progetto::Select_SenzaCLOB(nullptr, 1), nullptr);
    TSQLRecordDefinizioneProgetto r;
    EXPECT_FALSE(TORM_Progetto::Insert(&r));
}

// The names become part of the test names, for which GoogleTest accepts only letters and digits
// and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    TableForms, ORMProgettoForms,
    testing::Values(FormCase{"Expanded", Form(true, false, false)}, FormCase{"NotExpanded", Form(false, false, false)},
                    FormCase{"NotExpandedRowCountFirst", Form(false, true, false)},
                    FormCase{"ExpandedRowID", Form(true, false, true)}, FormCase{"NotExpandedRowID", Form(false, false, true)}),
    [](const testing::TestParamInfo<FormCase>& a_info) { return std::string(a_info.param.Name); });

}  // namespace TORM_Progetto_Test_detail
