// Whether the beach view's first instructions were shown: "cfg_istruzioni.json" of the season's
// folder, read as the tour reads it and written over a damaged file.

#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include "../../Foundation/PathsTestFolder.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"

namespace SpiaggiaCfg_Feb2017_Test_detail {

using namespace Qt::StringLiterals;

// FDocs is a member, so it is built after the base class has received 10 July 2024 and destroyed
// before the base goes. The folder and the year in its name therefore belong to one test at a
// time.
class InstructionsFile : public calvexa_test::TFixedClockTest {
protected:
    InstructionsFile() : calvexa_test::TFixedClockTest(DateTimeCore::EncodeDate(2024, 7, 10)) {}
    QString File() const { return FDocs.Season() + u"/cfg_istruzioni.json"_s; }
    TTempDocumentsFolder FDocs;
};

TEST_F(InstructionsFile, OnlyTheNumberOneOrTrueMeanShown) {
    // Ties File() to the path the repository uses. If the two differed, the loop below would write
    // a file nobody reads, and every row expecting false would pass for nothing.
    EXPECT_EQ(QFileInfo(TSpiaggiaCfg_Feb2017_Repository::GetFilePathAndName()).absoluteFilePath(), QFileInfo(File()).absoluteFilePath());
    // The missing file has to be tried before the loop, which creates it. It reads as false.
    EXPECT_FALSE(QFileInfo::exists(File()));
    EXPECT_FALSE(TSpiaggiaCfg_Feb2017_Repository::Read_or_Default()->FSpiaggia_IstruzioniInizialiVisualizzate);
    struct TCaso {
        const char* Testo;
        bool Mostrate;
    };
    // Nothing is converted: 2 is not taken as true and the text "1" is not taken as the number. An
    // empty object, text that is not JSON and an array at the root all give false without raising.
    const TCaso casi[] = {
        {R"({"spiaggia_IstruzioniInizialiVisualizzate":1})", true},   {R"({"spiaggia_IstruzioniInizialiVisualizzate":true})", true},
        {R"({"spiaggia_IstruzioniInizialiVisualizzate":0})", false},  {R"({"spiaggia_IstruzioniInizialiVisualizzate":false})", false},
        {R"({"spiaggia_IstruzioniInizialiVisualizzate":2})", false},  {R"({"spiaggia_IstruzioniInizialiVisualizzate":"1"})", false},
        {R"({})", false},                                             {R"(not json)", false},
        {R"([1])", false},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Testo);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(File(), QByteArray(c.Testo)));
        EXPECT_EQ(TSpiaggiaCfg_Feb2017_Repository::Read_or_Default()->FSpiaggia_IstruzioniInizialiVisualizzate, c.Mostrate);
    }
}

TEST_F(InstructionsFile, TheFlagIsWrittenOverADamagedFileAndFalseLeavesTheMemberOut) {
    // The text stops in the middle of the member's name, so the write below cannot depend on
    // parsing what is already there.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(File(), QByteArray("{\"spiaggia_Istru")));
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(true);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()).trimmed(), QByteArray(R"({"spiaggia_IstruzioniInizialiVisualizzate":1})"));
    EXPECT_TRUE(TSpiaggiaCfg_Feb2017_Repository::Read_or_Default()->FSpiaggia_IstruzioniInizialiVisualizzate);
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(false);
    // False is stored as absence, which the "{}" row of the test above reads back as false.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()).trimmed(), QByteArray("{}"));
    TSpiaggiaCfg_Feb2017_JSONWriter w;
    // A null configuration is answered with false, not with an exception.
    EXPECT_FALSE(w.WriteToFile(File(), nullptr));
}

}  // namespace SpiaggiaCfg_Feb2017_Test_detail
