/*
 * Checks the translation between stored paths, which start with a folder macro, and real paths on
 * disk. RisolviPercorso expands the macro and ToRelativePath puts it back, so several tests run a
 * path through both. The helper keeps its logger in static state and finds the documents folder
 * through an environment variable, so the fixture installs and removes the logger, and a test that
 * changes the variable has to put it back. The recorded log lines are part of the checked
 * behaviour.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>

#include "PathsTestFolder.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_PathHelper_Test_detail {
using H = TQBX_PathHelper;

// Gives each test its own recording logger and temporary documents folder. Both members are built
// before SetUp runs, so the logger exists when it is installed, and TearDown detaches it so that
// later code does not write to a finished test's recorder.
class QBXPathHelper : public testing::Test {
protected:
    void SetUp() override { H::SetLogger(Log); }
    void TearDown() override { H::SetLogger(nullptr); }
    std::shared_ptr<TRecordingLogger> Log = std::make_shared<TRecordingLogger>();
    TTempDocumentsFolder Docs;
};

TEST_F(QBXPathHelper, StoredPathsResolveToRealPaths) {
    const QString docs = Docs.Path();
    const QString bundle = Docs.Bundle();
    struct Case {
        QString stored, expected;
    };
    // A macro counts at the very start of the text, in any letter case shown, with brackets or
    // percent signs; in "a[BUNDLE]b" it is plain text. Backslashes become slashes even where there
    // is no macro, as in "x\y.png". The old prefixes "StartUp\Documents" and "assets\internal"
    // both lead to the documents folder.
    const Case cases[] = {
        {u"[BUNDLE]\\Immagini\\Risorse\\Sedia.png"_s, bundle + u"/Immagini/Risorse/Sedia.png"_s},
        {u"[BUNDLE]/Immagini/Risorse/Sedia.png"_s, bundle + u"/Immagini/Risorse/Sedia.png"_s},
        {u"%BUNDLE%/a.png"_s, bundle + u"/a.png"_s},
        {u"%bundle%/a.png"_s, bundle + u"/a.png"_s},
        {u"[APPBUNDLE]/a.png"_s, bundle + u"/a.png"_s},
        {u"%APPBUNDLE%\\a.png"_s, bundle + u"/a.png"_s},
        {u"[Documents]/a.png"_s, docs + u"/a.png"_s},
        {u"%Documents%/a.png"_s, docs + u"/a.png"_s},
        {u"%documents%/a.png"_s, docs + u"/a.png"_s},
        {u"[DOCUMENTS]\\Calvexa2024\\Dati\\x.png"_s, docs + u"/Calvexa2024/Dati/x.png"_s},
        {u"StartUp\\Documents\\a.png"_s, docs + u"/a.png"_s},
        {u"startup\\documents/a.png"_s, docs + u"/a.png"_s},
        {u"assets\\internal\\a.png"_s, docs + u"/a.png"_s},
        {u"[Documents]"_s, docs},
        {u"[Documents]/"_s, docs},
        // Separators right after the macro never lead out of its folder.
        {u"[Documents]//etc/x.png"_s, docs + u"/etc/x.png"_s},
        {u"[BUNDLE]\\/\\a.png"_s, bundle + u"/a.png"_s},
        // ".." is kept as written.
        {u"[Documents]/../x.png"_s, docs + u"/../x.png"_s},
        {u"x\\y.png"_s, u"x/y.png"_s},
        {u"/tmp/x.png"_s, u"/tmp/x.png"_s},
        {u"a[BUNDLE]b"_s, u"a[BUNDLE]b"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) EXPECT_EQ(H::RisolviPercorso(c.stored), c.expected) << c.stored.toStdString();
}

TEST_F(QBXPathHelper, RealPathsAreStoredWithTheirMacroAndComeBack) {
    const QString inBundle = Docs.Bundle() + u"/Immagini/Risorse/Sedia.png"_s;
    const QString inSeason = Docs.Season() + u"/Dati/Immagini/Risorse/res_1.png"_s;
    struct Case {
        QString real, stored;
    };
    // A path equal to the folder itself becomes the bare macro with no slash after it. A path
    // under neither folder is stored unchanged.
    const Case cases[] = {
        {inBundle, u"[BUNDLE]/Immagini/Risorse/Sedia.png"_s},
        {inSeason, u"[Documents]/Calvexa2024/Dati/Immagini/Risorse/res_1.png"_s},
        {Docs.Bundle(), u"[BUNDLE]"_s},
        {Docs.Path(), u"[Documents]"_s},
        {u"/tmp/x.png"_s, u"/tmp/x.png"_s},
        // Only a whole leading folder is replaced, never a longer name nor a later occurrence.
        {Docs.Season() + u"/BundleOld/a.png"_s, u"[Documents]/Calvexa2024/BundleOld/a.png"_s},
        {Docs.Path() + u"x/a.png"_s, Docs.Path() + u"x/a.png"_s},
        {Docs.Path() + u"/copy"_s + Docs.Path() + u"/a.png"_s, u"[Documents]/copy"_s + Docs.Path() + u"/a.png"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(H::ToRelativePath(c.real), c.stored) << c.real.toStdString();
        // Storing and resolving must give back the very same text, including for paths that got no
        // macro.
        EXPECT_EQ(H::RisolviPercorso(H::ToRelativePath(c.real)), c.real) << c.real.toStdString();
    }
}

TEST_F(QBXPathHelper, FoldersBehindTheMacroKinds) {
    // The unspecified kind returns an empty path and logs nothing. The log is checked right away
    // because the calls below each add a line.
    EXPECT_EQ(H::RisolviSegnapostoPercorsoQuale(TPercorsoQuale::PercorsoQuale_NonSpecificato), QString());
    EXPECT_TRUE(Log->Lines.isEmpty());
    EXPECT_EQ(H::RisolviSegnapostoPercorsoQuale(TPercorsoQuale::PercorsoQuale_Documents), Docs.Path());
    EXPECT_EQ(H::RisolviSegnapostoPercorsoQuale(TPercorsoQuale::PercorsoQuale_ApplicationBundle), Docs.Bundle());
    // 9 matches no named kind: it falls back to the documents folder and is logged as not
    // implemented.
    EXPECT_EQ(H::RisolviSegnapostoPercorsoQuale(TPercorsoQuale(9)), Docs.Path());
    const QStringList expected = {
        u"[RelativePath] PathID: 1 (Documents), Path: \""_s + Docs.Path() + u"\"."_s,
        u"[RelativePath] PathID: 2 (AppBundle), Path: \""_s + Docs.Bundle() + u"\"."_s,
        u"[RelativePath] PathID: 9 (Not implemented), Path: \""_s + Docs.Path() + u"\"."_s,
    };
    // Comparing the whole list also proves one line per call, in call order.
    EXPECT_EQ(Log->Lines, expected);
}

TEST_F(QBXPathHelper, StoringAPathLogsBothForms) {
    const QString real = Docs.Bundle() + u"/a.png"_s;
    (void)H::ToRelativePath(real);
    ASSERT_EQ(Log->Lines.size(), 1);
    EXPECT_EQ(Log->Lines.front(),
              u"[RelativePath] [ToRelativePath] Absolute: \""_s + real + u"\", Relative: \"[BUNDLE]/a.png\"."_s);
}

TEST_F(QBXPathHelper, WithoutAFixedBundleFolderTheProgramsOwnBundleIsUsed) {
    // An empty folder removes the fixed one, and the bundle is then read from the Qt resources.
    // That folder ends in a slash, yet the joined paths hold just one.
    TCalvexaPathHelper::ImpostaCartellaBundleFissata(QString());
    EXPECT_EQ(H::GetBundleFolder(), u":/Bundle/"_s);
    EXPECT_EQ(H::RisolviPercorso(u"[BUNDLE]\\Immagini\\a.png"_s), u":/Bundle/Immagini/a.png"_s);
    EXPECT_EQ(H::ToRelativePath(u":/Bundle/Immagini/a.png"_s), u"[BUNDLE]/Immagini/a.png"_s);
    EXPECT_EQ(H::RisolviPercorso(u"[BUNDLE]/Immagini/a.png"_s), u":/Bundle/Immagini/a.png"_s);
}

TEST_F(QBXPathHelper, DocumentsAtTheRootJoinWithoutADoubledSeparator) {
    // The new value must take effect on the next call, so the folder cannot be cached from an
    // earlier one. With "/" as the folder, the join must give "/a.png" and not "//a.png", and the
    // way back cannot demand another slash after the folder.
    qputenv("CALVEXA_DOCUMENTS_DIR", "/");
    EXPECT_EQ(H::RisolviPercorso(u"[Documents]/a.png"_s), u"/a.png"_s);
    EXPECT_EQ(H::ToRelativePath(u"/a.png"_s), u"[Documents]/a.png"_s);
    // The variable belongs to the whole process, so it is restored here; the checks above are
    // EXPECTs, which let a failing test still reach this line.
    qputenv("CALVEXA_DOCUMENTS_DIR", Docs.Path().toUtf8());
}

TEST_F(QBXPathHelper, APathThatCannotBeJoinedResolvesToNothingAndIsLogged) {
    // Never a path relative to the working folder, which a writer could then use.
    const QString withNul = u"[Documents]/a"_s + QChar(0) + u".png"_s;
    Log->Lines.clear();
    EXPECT_EQ(H::RisolviPercorso(withNul), QString());
    // back() on an empty list is invalid, so the test must stop here if nothing was logged.
    ASSERT_FALSE(Log->Lines.isEmpty());
    EXPECT_EQ(Log->Lines.back(), u"[RelativePath] [ResolvePath] ERROR! Invalid characters in path."_s);
}

TEST_F(QBXPathHelper, AssetPictureJoinsBothResolvedParts) {
    // Each part may carry its own macro. An empty folder leaves the picture's path alone, and an
    // empty name gives the folder without a trailing slash.
    EXPECT_EQ(H::GetAssetImagePathAndName(u"[BUNDLE]\\Immagini"_s, u"Sedia.png"_s),
              Docs.Bundle() + u"/Immagini/Sedia.png"_s);
    EXPECT_EQ(H::GetAssetImagePathAndName(u""_s, u"[Documents]/b.png"_s), Docs.Path() + u"/b.png"_s);
    EXPECT_EQ(H::GetAssetImagePathAndName(u"[BUNDLE]"_s, u""_s), Docs.Bundle());
}

TEST_F(QBXPathHelper, DocumentsPathIsThePathHelpersDocumentsFolder) {
    EXPECT_EQ(H::InternalGetDocumentsPath(), TCalvexaPathHelper::GetFolder_Documents());
    EXPECT_EQ(H::GetBundleFolder(), TCalvexaPathHelper::GetFolder_Bundle());
}

}  // namespace
