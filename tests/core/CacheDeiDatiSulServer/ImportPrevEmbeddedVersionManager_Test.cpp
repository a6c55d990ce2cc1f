// The access point to one earlier season's import: its years, its shared log writer, and the
// record of each completed step under its own keys, with the earlier database file.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedProjectController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedVersionManager_Test_detail {

class ImportManagerTest : public ::testing::Test {
protected:
    // Fixes the clock at 1 May 2024, 10:00, so that the dates written with each step can be
    // checked by their beginning, 2024-05-01T.
    void SetUp() override { TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 5, 1, 10, 0, 0, 0)); }
    // The fixed time is shared by the whole process, so it is reset for the tests that follow.
    void TearDown() override { TClock::SetFixedNow(0); }
    // Reads the state from disk again at each call, so a test sees what was really written. The
    // path holds the year 2023, so it suits managers made for that year. A missing or unreadable
    // file gives an empty object, in which no key is found.
    QJsonObject State() const {
        QByteArray b = TTempDocumentsFolder::ReadFile(FDocs.Season() + u"/DSv2023/importv2023state.json"_s);
        // Drops the three-byte UTF-8 mark, when present, so that the text begins with the JSON
        // itself.
        if (b.startsWith("\xEF\xBB\xBF")) b = b.mid(3);
        return QJsonDocument::fromJson(b).object().value(u"importFromV2017"_s).toObject();
    }
    // Only builds the expected path. Cleaning it here and on the recorded value keeps differences
    // in separators from failing the comparison.
    QString Db() const { return QDir::cleanPath(FDocs.Path() + u"/Calvexa2023/Db/cx2.sdb"_s); }
    TTempDocumentsFolder FDocs;
};

// Zero counts as a missing year and is refused with an exception, while 1 is already accepted, so
// there is no check for a plausible year.
TEST_F(ImportManagerTest, CreationNeedsAnEarlierYear) {
    try {
        TImportPrevEmbeddedVersionManager m(0);
        // Reached only if the constructor does not throw; without it the test would pass silently.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: PrevSeasonYear."_s);
    }
    const TImportPrevEmbeddedVersionManager one(1);
    EXPECT_EQ(one.GetPrevSeasonYear(), 1);
    const TImportPrevEmbeddedVersionManager m(2021);
    EXPECT_EQ(m.GetCurrentSeasonYear(), 2024);  // the build's season, whatever the earlier one
    EXPECT_EQ(m.GetImportPrevVersionStatusHelper()->GetPrevSeasonYear(), 2021);
    // One log writer per manager; a new controller per call.
    EXPECT_EQ(m.GetLogController(), m.GetLogController());
    EXPECT_NE(m.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController(),
              m.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController());
    // Both controllers are held at once, so an address freed and used again cannot make two
    // objects look like one.
    const auto p1 = m.CreateImportPrevEmbeddedProjectController();
    const auto p2 = m.CreateImportPrevEmbeddedProjectController();
    ASSERT_TRUE(p1 && p2);
    EXPECT_NE(p1, p2);
    const auto s1 = m.CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController();
    const auto s2 = m.CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController();
    ASSERT_TRUE(s1 && s2);
    EXPECT_NE(s1, s2);
}

// The three steps are recorded one after another in the same file, and the state is read again
// after each. A step sets its own flag and database path, and what earlier steps wrote must still
// be there: project remains 1 after dataRead is added.
TEST_F(ImportManagerTest, EachStepIsRecordedUnderItsKeysLeavingTheOthers) {
    const TImportPrevEmbeddedVersionManager m(2023);
    m.WriteStatus_PrevEmbeddedProjectImported();
    QJsonObject s = State();
    EXPECT_EQ(s.value(u"project"_s).toInt(), 1);
    EXPECT_TRUE(s.value(u"projectImportDt"_s).toString().startsWith(u"2024-05-01T"_s));
    EXPECT_EQ(QDir::cleanPath(s.value(u"projectImportDbFilePathAndName"_s).toString()), Db());
    EXPECT_FALSE(s.contains(u"dataRead"_s));
    EXPECT_FALSE(s.contains(u"data"_s));
    // A missing key also reads as an empty string, so this accepts either an absent path or an
    // empty one. The flags above are stricter and must be absent.
    EXPECT_EQ(s.value(u"dataReadImportDbFilePathAndName"_s).toString(), QString());
    EXPECT_EQ(s.value(u"dataImportDbFilePathAndName"_s).toString(), QString());

    m.WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles();
    s = State();
    EXPECT_EQ(s.value(u"project"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"dataRead"_s).toInt(), 1);
    EXPECT_EQ(QDir::cleanPath(s.value(u"dataReadImportDbFilePathAndName"_s).toString()), Db());
    EXPECT_FALSE(s.contains(u"data"_s));

    m.WriteStatus_ImportSameSeasonBookingsInCurrentEmbeddedDB();
    s = State();
    EXPECT_EQ(s.value(u"data"_s).toInt(), 1);
    EXPECT_TRUE(s.value(u"dataImportDt"_s).toString().startsWith(u"2024-05-01T"_s));
    EXPECT_EQ(QDir::cleanPath(s.value(u"dataImportDbFilePathAndName"_s).toString()), Db());
    EXPECT_EQ(QDir::cleanPath(s.value(u"projectImportDbFilePathAndName"_s).toString()), Db());
    // What the import screen asks of the three steps.
    const auto* h = m.GetImportPrevVersionStatusHelper();
    using R = TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult;
    // Asked once all three steps are recorded with this same path, so each answer is that the
    // import was already done.
    EXPECT_EQ(h->DeterminaSeDeviImportare_Progetto(Db()), R::dsdir_ImportazioneGiaEseguita);
    EXPECT_EQ(h->DeterminaSeDeviImportare_Dati(Db()), R::dsdir_ImportazioneGiaEseguita);
    EXPECT_EQ(h->DeterminaSeDeviImportare_Dati_2019(Db()), R::dsdir_ImportazioneGiaEseguita);
    // The record counts for the database it was made from: with another path the project has to be
    // imported, although its flag is 1.
    EXPECT_EQ(h->DeterminaSeDeviImportare_Progetto(u"/elsewhere/cx2.sdb"_s), R::dsdir_DeviImportare);
}

}  // namespace
