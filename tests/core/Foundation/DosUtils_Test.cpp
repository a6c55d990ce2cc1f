/*
 * Checks the file and folder helpers on a real disk, comparing the returned result with what is
 * there afterwards. Tests that touch the disk create their own temporary folder and build their
 * files inside it; only the path-splitting test works on text alone. Setup steps use ASSERT, so a
 * failed setup ends the test before its expectations could mislead.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Foundation/DosUtils_Unit.h"
#include "PathsTestFolder.h"

using namespace Qt::StringLiterals;

namespace DosUtils_Test_detail {

TEST(DOSHelper, FileExistsOnlyForFiles) {
    TTempDocumentsFolder docs;
    const QString file = docs.Path() + u"/a.txt"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "x"));
    EXPECT_TRUE(TDOSHelper::FileExists(file));
    EXPECT_FALSE(TDOSHelper::FileExists(QString()));
    EXPECT_FALSE(TDOSHelper::FileExists(docs.Path() + u"/missing.txt"_s));
    EXPECT_FALSE(TDOSHelper::FileExists(docs.Path()));
    // A link is followed.
    ASSERT_TRUE(QFile::link(file, docs.Path() + u"/link.txt"_s));
    EXPECT_TRUE(TDOSHelper::FileExists(docs.Path() + u"/link.txt"_s));
    // The first argument is the target, the second the link to create. The link itself exists, but
    // its target does not, so following it must answer false.
    ASSERT_TRUE(QFile::link(docs.Path() + u"/gone.txt"_s, docs.Path() + u"/dangling.txt"_s));
    EXPECT_FALSE(TDOSHelper::FileExists(docs.Path() + u"/dangling.txt"_s));
}

// True means the folder is there after the call, whether or not this call made it. Missing parents
// are created too.
TEST(DOSHelper, CreatingFoldersAnswersTheRealOutcome) {
    TTempDocumentsFolder docs;
    const QString deep = docs.Path() + u"/a/b/c"_s;
    EXPECT_TRUE(TDOSHelper::CreateDirectory_ifNotExists(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(TDOSHelper::CreateDirectory_ifNotExists(deep));  // already there
    EXPECT_FALSE(TDOSHelper::CreateDirectory_ifNotExists(QString()));

    const QString file = docs.Path() + u"/file"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "x"));
    // A file already holds this name, so no folder can exist there or below it, and the call must
    // report that instead of success.
    EXPECT_FALSE(TDOSHelper::CreateDirectory_ifNotExists(file));
    EXPECT_FALSE(TDOSHelper::CreateDirectory_ifNotExists(file + u"/sub"_s));
    EXPECT_FALSE(QFileInfo(file + u"/sub"_s).exists());
}

// Only the folder part is created, never the file itself. A bare name such as a.txt has no folder
// part, so the answer is false, as for an empty path.
TEST(DOSHelper, CreatingTheFolderOfAFile) {
    TTempDocumentsFolder docs;
    EXPECT_TRUE(TDOSHelper::CreateDirectory_HaveFilePathAndName(docs.Path() + u"/x/y/z.txt"_s));
    EXPECT_TRUE(QFileInfo(docs.Path() + u"/x/y"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(docs.Path() + u"/x/y/z.txt"_s));
    EXPECT_FALSE(TDOSHelper::CreateDirectory_HaveFilePathAndName(u"a.txt"_s));
    EXPECT_FALSE(TDOSHelper::CreateDirectory_HaveFilePathAndName(QString()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Path() + u"/file"_s, "x"));
    EXPECT_FALSE(TDOSHelper::CreateDirectory_HaveFilePathAndName(docs.Path() + u"/file/sub/z.txt"_s));
}

// The result has no trailing slash except for the root, where "/b.txt" keeps "/". A path that ends
// in a slash loses just that slash, so "a/b/" gives "a/b".
TEST(DOSHelper, FolderPartOfAFilePath) {
    struct Case {
        QString path, folder;
    };
    const Case cases[] = {
        {u"/a/b.txt"_s, u"/a"_s}, {u"/b.txt"_s, u"/"_s}, {u"a.txt"_s, u""_s}, {u"a/b/"_s, u"a/b"_s}, {u""_s, u""_s},
    };
    for (const Case& c : cases) EXPECT_EQ(TDOSHelper::ExtractFilePath(c.path), c.folder) << c.path.toStdString();
}

// True is returned only when a file was removed by this call, so a second delete answers false. A
// folder is refused and stays in place.
TEST(DOSHelper, DeletingAnswersTheRealOutcome) {
    TTempDocumentsFolder docs;
    const QString file = docs.Path() + u"/a.txt"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "x"));
    EXPECT_TRUE(TDOSHelper::DeleteFile(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(TDOSHelper::DeleteFile(file));  // gone already
    EXPECT_FALSE(TDOSHelper::DeleteFile(QString()));
    const QString folder = docs.Path() + u"/folder"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(TDOSHelper::DeleteFile(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
