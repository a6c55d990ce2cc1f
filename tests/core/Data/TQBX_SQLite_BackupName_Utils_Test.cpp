/*
 * Covers the names of backup files: building them from a source name and the current moment,
 * keeping them apart within one second, reading them back and listing them. A name is the source's
 * base name, then the moment in the form _(BK2024-07-15_18-05-09), with a number such as _2 before
 * the bracket when needed, then the extension. The naming tests fix the clock, and Put writes
 * files straight into the backups folder. Size texts and sequence numbers are checked separately.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFileInfo>

#include "../Foundation/PathsTestFolder.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_SQLite_BackupName_Utils_Test_detail {

namespace {

class BackupNames : public ::testing::Test {
protected:
    // Keeps the fixed time from reaching later tests, even when an ASSERT ends a test early.
    ~BackupNames() override { TClock::SetFixedNow(0); }
    TTempDocumentsFolder FDocs;
    QString Bak() const { return FDocs.Season() + u"/DBBAK"_s; }
    // The size matters more than the content: list tests give files different sizes to recognise
    // them by position. A failed ASSERT in here returns from Put alone, and the calling test goes
    // on.
    void Put(const QString& a_name, int a_bytes = 3) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(Bak() + QLatin1Char('/') + a_name, QByteArray(a_bytes, 'x')));
    }
};

TEST_F(BackupNames, ANewBackupIsNamedAfterItsSourceAndTheLocalMoment) {
    // The 600 milliseconds are cut off, not rounded: the names below say 09, not 10.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 15, 18, 5, 9, 600));
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPath(), Bak());
    // Asking for the path alone creates nothing; asking for a full name creates the folder, as the
    // check after it shows.
    EXPECT_FALSE(QFileInfo::exists(Bak()));
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(u"/somewhere/Db/cx2.sdb"_s),
              Bak() + u"/cx2_(BK2024-07-15_18-05-09).sdb"_s);
    EXPECT_TRUE(QFileInfo(Bak()).isDir());
    // This variant puts DBBAK beside the database itself, not in the season folder.
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetDBBACKPathAndName(FDocs.Path() + u"/x/data.db"_s),
              FDocs.Path() + u"/x/DBBAK/data_(BK2024-07-15_18-05-09).db"_s);
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::CreaNomeBackup(QString()), u"db_(BK2024-07-15_18-05-09).sbd"_s);
    // Without an extension the final dot still stays in the name.
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::CreaNomeBackup(u"noext"_s), u"noext_(BK2024-07-15_18-05-09)."_s);
}

TEST_F(BackupNames, ListsTheBackupsOfOneDatabaseNewestFirst) {
    Put(u"cx2_(BK2024-07-15_18-05-09).sdb"_s, 10);
    // Differs from the requested name in letter case, extension included, and still belongs to the
    // list.
    Put(u"CX2_(BK2024-07-16_08-00-00).SDB"_s, 20);
    // Month 13, hour 24 and a time without seconds do not read as a moment, so these three files
    // are left out.
    Put(u"cx2_(BK2024-13-01_00-00-00).sdb"_s);
    Put(u"cx2_(BK2024-07-15_24-00-00).sdb"_s);
    Put(u"cx2_(BK2024-07-15_18-05).sdb"_s);
    Put(u"notes.txt"_s);
    Put(u"other_(BK2024-07-17_08-00-00).sdb"_s);
    QDir().mkpath(Bak() + u"/cx2_(BK2024-07-18_08-00-00).sdb"_s);  // a folder is no backup
    // The folder in this path does not matter; the file name alone selects the backups.
    auto list = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(u"/any/where/cx2.sdb"_s);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->FFullPathAndNameBak, Bak() + u"/CX2_(BK2024-07-16_08-00-00).SDB"_s);
    EXPECT_EQ((*list)[0]->FDateTime, DateTimeCore::EncodeDateTime(2024, 7, 16, 8, 0, 0, 0));
    EXPECT_EQ((*list)[0]->FSize, 20);
    EXPECT_EQ((*list)[1]->FDateTime, DateTimeCore::EncodeDateTime(2024, 7, 15, 18, 5, 9, 0));
    EXPECT_NE((*list)[1]->FViewModelId, (*list)[0]->FViewModelId);
}

TEST_F(BackupNames, AMissingFolderGivesAnEmptyList) {
    // The result is an empty list and not a null pointer, so a caller can loop over it directly.
    auto list = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(u"cx2.sdb"_s);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
}

TEST(BackupInfo, SequenceNumbersGrowByOne) {
    TQBX_SQLite_BackupInfo a(u"a"_s, 1, 1);
    // The sequence is shared by all instances, so the check holds only while nothing else creates
    // one between these two lines.
    TQBX_SQLite_BackupInfo b(u"b"_s, 1, 1);
    EXPECT_EQ(b.FViewModelId, a.FViewModelId + 1);
    EXPECT_GE(a.FViewModelId, 1);
}

// A larger unit starts just above 1024, not at it: 1024 stays "1024 bytes", while 1025 / 1024 =
// 1.001 gives "1 KB". Zeros at the end are dropped, so 1536 / 1024 gives "1,5 KB" and 1288490189 /
// 1073741824 gives "1,2 GB".
TEST(BackupSizeText, UsesTheLargestFittingUnitWithAtMostTwoDecimals) {
    // the test locale is Italian: the decimal separator is ","
    const struct {
        int64_t Bytes;
        const char16_t* Text;
    } cases[] = {
        {0, u"vuoto"},         {1, u"1 bytes"},       {1024, u"1024 bytes"},
        {1025, u"1 KB"},       {1536, u"1,5 KB"},     {1048576, u"1024 KB"},
        {1048577, u"1 MB"},    {1572864, u"1,5 MB"},  {1073741824, u"1024 MB"},
        {1073741825, u"1 GB"}, {5368709120, u"5 GB"}, {1288490189, u"1,2 GB"},
    };
    for (const auto& c : cases) EXPECT_EQ(BytesToSizeText(c.Bytes), QString::fromUtf16(c.Text)) << c.Bytes;
}

}  // namespace

TEST_F(BackupNames, NamesWithinOneSecondAreNumberedAndStillRead) {
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 15, 18, 5, 9, 0));
    const QString first = TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(u"cx2.sdb"_s);
    EXPECT_EQ(first, Bak() + u"/cx2_(BK2024-07-15_18-05-09).sdb"_s);
    // handed out but not yet written: still taken
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(u"cx2.sdb"_s),
              Bak() + u"/cx2_(BK2024-07-15_18-05-09_2).sdb"_s);
    // Number 3 would be next, but this file occupies it, so the following call gets 4. Names
    // already handed out and files on disk both count as taken.
    Put(u"cx2_(BK2024-07-15_18-05-09_3).sdb"_s);  // a file of another run
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(u"cx2.sdb"_s),
              Bak() + u"/cx2_(BK2024-07-15_18-05-09_4).sdb"_s);
    // Another source in another folder starts again without a number, even in the same second.
    EXPECT_EQ(TQBX_SQLite_BackupName_Utils::GetDBBACKPathAndName(FDocs.Path() + u"/x/data.db"_s),
              FDocs.Path() + u"/x/DBBAK/data_(BK2024-07-15_18-05-09).db"_s);

    // Numbers start at 2, because the first backup of a second has none. So 1 is refused, as are a
    // letter and a second number, while 12 shows that more than one digit is read.
    const struct {
        const char16_t* Name;
        bool Ok;
    } cases[] = {
        {u"cx2_(BK2024-07-15_18-05-09_2).sdb", true},
        {u"cx2_(BK2024-07-15_18-05-09_12).sdb", true},
        {u"cx2_(BK2024-07-15_18-05-09_1).sdb", false},
        {u"cx2_(BK2024-07-15_18-05-09_x).sdb", false},
        {u"cx2_(BK2024-07-15_18-05-09_2_3).sdb", false},
    };
    for (const auto& c : cases) {
        QString source;
        TDateTime when = 0;
        const QString name = QString::fromUtf16(c.Name);
        EXPECT_EQ(TQBX_SQLite_BackupName_Utils::LeggiNomeBackup(name, source, when), c.Ok) << name.toStdString();
        if (c.Ok) {
            // The source comes back without stamp or number, and the number does not change the
            // moment.
            EXPECT_EQ(source, u"cx2.sdb"_s);
            EXPECT_EQ(when, DateTimeCore::EncodeDateTime(2024, 7, 15, 18, 5, 9, 0));
        }
    }

    // Each size marks one file: 12, 1 and 2 here, and 3 for the earlier _3 file, written with
    // Put's default. The order is by moment, then by number as a number: 12 comes before 3, which
    // a text comparison would reverse, and the file of second 08 comes last despite its number.
    // Names handed out but not written do not appear.
    Put(u"cx2_(BK2024-07-15_18-05-09).sdb"_s, 1);
    Put(u"cx2_(BK2024-07-15_18-05-09_12).sdb"_s, 12);
    Put(u"cx2_(BK2024-07-15_18-05-08_2).sdb"_s, 2);
    auto list = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(u"cx2.sdb"_s);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0]->FSize, 12);  // the highest number of the newest second
    EXPECT_EQ((*list)[1]->FSize, 3);
    EXPECT_EQ((*list)[2]->FSize, 1);
    EXPECT_EQ((*list)[3]->FSize, 2);
}

}  // namespace TQBX_SQLite_BackupName_Utils_Test_detail
