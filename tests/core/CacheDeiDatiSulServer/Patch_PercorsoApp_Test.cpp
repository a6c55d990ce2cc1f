/*
 * Checks the one-time conversion of stored image paths into paths that begin with [BUNDLE] or
 * [Documents]. The tests place image files in those folders, save lists of resources or seasons
 * with absolute paths, run the conversion and read the lists back. The conversion looks for the
 * stored file name in the two folders and leaves a path alone when neither has it. A flag in an
 * ini file records that it has run; it is set even if nothing was converted, but stays unset while
 * a list cannot be read, so that the next start tries again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../Modelli/RootTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "CacheDeiDatiSulServer/Patch_PercorsoApp_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Patch_PercorsoApp_Test_detail {

// Bundle() and Docs() are the two folders searched for resource images. RootTest::SetUp has to run
// first, as it prepares what the rest relies on.
class PatchPercorsoAppTest : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        ASSERT_TRUE(FDocs.IsValid());
        ASSERT_TRUE(FAltrove.isValid());
    }
    // The content is not a real image: for these tests it is enough that a file of that name
    // exists.
    static void Crea(const QString& a_file) { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(a_file, "png")); }
    QString Bundle() const { return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Risorse(); }
    QString Docs() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Risorse(); }
    static QString RisorseFile() { return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false); }

    // Saves a new list over the resources file, with the id doubling as the name. Each call
    // therefore replaces the earlier contents.
    void SalvaRisorse(const QList<QPair<QString, QString>>& a_idImage) const {
        TRisorse l;
        for (const auto& [id, image] : a_idImage) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(id);
            r->SetNome(id);
            r->SetImageName(image);
            ASSERT_TRUE(l.Add(std::move(r)));
        }
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&l, RisorseFile()));
    }

    QTemporaryDir FAltrove;  // another machine's folder
};

TEST_F(PatchPercorsoAppTest, ConvertsOneStoredPath) {
    Crea(Bundle() + u"/sun.png"_s);
    Crea(Bundle() + u"/both.png"_s);
    Crea(Docs() + u"/both.png"_s);
    Crea(Docs() + u"/mine.png"_s);
    // mid() cuts the root folder off the front, so what follows the placeholder starts with its
    // slash: a folder <root>/x becomes [BUNDLE]/x.
    const QString bundleRel = u"[BUNDLE]"_s + Bundle().mid(TCalvexaPathHelper::GetFolder_Bundle().size());
    const QString docsRel = u"[Documents]"_s + Docs().mid(TCalvexaPathHelper::GetFolder_Documents().size());
    struct Case {
        const char* what;
        QString stored;
        bool ok;
        QString expected;
    };
    // The directory part of the stored path has no effect: "/home/other/pics/sun.png",
    // "C:\Users\x\sun.png" and "sun.png" give the same result. The backslash case needs the file
    // name to be split off correctly on a POSIX system too.
    const Case cases[] = {
        {"other machine, in bundle", u"/home/other/pics/sun.png"_s, true, bundleRel + u"/sun.png"_s},
        {"windows path", u"C:\\Users\\x\\sun.png"_s, true, bundleRel + u"/sun.png"_s},
        {"bare name", u"sun.png"_s, true, bundleRel + u"/sun.png"_s},
        {"in both: bundle wins", u"/x/both.png"_s, true, bundleRel + u"/both.png"_s},
        {"documents only", u"/x/mine.png"_s, true, docsRel + u"/mine.png"_s},
        {"in neither", u"/x/none.png"_s, false, QString()},
        {"no file name", u"/x/"_s, false, QString()},
        {"empty", QString(), false, QString()},
    };
    for (const Case& c : cases) {
        QString out;
        // The output is compared just for successful cases; nothing is promised here about its
        // value after a false.
        EXPECT_EQ(ConvertiPercorsoInSegnaposto(Bundle(), Docs(), c.stored, out), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.what;
        }
    }
    QString out;
    // With both folders empty there is nowhere to search, so the result is false even for a name
    // that exists in the bundle.
    EXPECT_FALSE(ConvertiPercorsoInSegnaposto(QString(), QString(), u"/x/sun.png"_s, out));
}

TEST_F(PatchPercorsoAppTest, RewritesResourcesOnceAndRecordsIt) {
    Crea(Bundle() + u"/sun.png"_s);
    SalvaRisorse({{u"{A}"_s, u"/home/other/pics/sun.png"_s}, {u"{B}"_s, u"/home/other/pics/none.png"_s}});
    // Starts as true so that the read has to overwrite it: a flag not yet recorded must come back
    // as false, with the read itself succeeding.
    bool done = true;
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_FALSE(done);

    Patch_PercorsoApp_Execute();
    const QString text = QString::fromUtf8(TTempDocumentsFolder::ReadFile(RisorseFile()));
    const QString bundleRel = u"[BUNDLE]"_s + Bundle().mid(TCalvexaPathHelper::GetFolder_Bundle().size());
    // The raw text is checked because the reader expands the placeholder again: below, ImageName()
    // returns the full bundle path.
    EXPECT_TRUE(text.contains(bundleRel + u"/sun.png"_s)) << text;
    EXPECT_TRUE(text.contains(u"/home/other/pics/none.png"_s)) << text;
    auto back = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Find(u"{A}"_s)->ImageName(), Bundle() + u"/sun.png"_s);
    // Nothing named none.png exists, so {B} keeps its old path, and on loading it is held apart as
    // an image name not admitted.
    EXPECT_EQ(back->Find(u"{B}"_s)->ImageNameNonAmmesso(), u"/home/other/pics/none.png"_s);  // still refused
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_TRUE(done);
    EXPECT_TRUE(TIniFile(TPatchRepository::GetFilePathAndName()).ReadBool(u"Patch"_s, u"Patch08ago2015"_s, false));

    // Once recorded, later absolute paths stay as they are.
    SalvaRisorse({{u"{A}"_s, u"/home/other/pics/sun.png"_s}});
    const QByteArray before = TTempDocumentsFolder::ReadFile(RisorseFile());
    Patch_PercorsoApp_Execute();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(RisorseFile()), before);
}

TEST_F(PatchPercorsoAppTest, NothingToConvertLeavesTheFileUntouched) {
    SalvaRisorse({{u"{B}"_s, u"/home/other/pics/none.png"_s}});
    const QByteArray before = TTempDocumentsFolder::ReadFile(RisorseFile());
    Patch_PercorsoApp_Execute();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(RisorseFile()), before);
    bool done = false;
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_TRUE(done);  // recorded whatever the steps found
}

// The season and the resource store the same existing external path, and both bundle folders hold
// a sun.png. The season keeps its path because the file is there, while the resource is converted
// regardless.
TEST_F(PatchPercorsoAppTest, SeasonWithExistingFileIsKeptResourceIsConverted) {
    const QString external = FAltrove.filePath(u"sun.png"_s);
    Crea(external);
    Crea(Bundle() + u"/sun.png"_s);
    Crea(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Stagioni() + u"/sun.png"_s);
    SalvaRisorse({{u"{A}"_s, external}});
    {
        TStagioni l;
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(u"{S}"_s);
        s->SetNome(u"Alta"_s);
        s->SetImageName(external);
        ASSERT_TRUE(l.Add(std::move(s)));
        TSeasonsRepository_LocalJSONFile repo;
        ASSERT_TRUE(repo.SaveAll(&l));
    }
    Patch_PercorsoApp_Execute();
    TSeasonsRepository_LocalJSONFile repo;
    auto seasons = repo.SelectAll();
    ASSERT_NE(seasons, nullptr);
    ASSERT_NE(seasons->Find(u"{S}"_s), nullptr);
    EXPECT_EQ(seasons->Find(u"{S}"_s)->ImageName(), external);
    auto res = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->Find(u"{A}"_s)->ImageName(), Bundle() + u"/sun.png"_s);
}

TEST_F(PatchPercorsoAppTest, AnUnreadableListLeavesThePatchUnrecordedAndARerunConvertsTheSame) {
    Crea(Bundle() + u"/sun.png"_s);
    SalvaRisorse({{u"{A}"_s, u"/home/other/pics/sun.png"_s}});
    const QString pacchetti = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(true);
    // Text that does not parse makes the packages list unreadable, while the resources list
    // remains good.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(pacchetti, "{ this is not json"));

    Patch_PercorsoApp_Execute();
    const QByteArray first = TTempDocumentsFolder::ReadFile(RisorseFile());
    const QString bundleRel = u"[BUNDLE]"_s + Bundle().mid(TCalvexaPathHelper::GetFolder_Bundle().size());
    // One unreadable list does not hold back the others: the resources are converted although the
    // run is not recorded.
    EXPECT_TRUE(QString::fromUtf8(first).contains(bundleRel + u"/sun.png"_s));
    bool done = true;
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_FALSE(done);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(pacchetti), QByteArray("{ this is not json"));  // left as it was

    // The next start runs it again: a converted path converts to itself.
    Patch_PercorsoApp_Execute();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(RisorseFile()), first);
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_FALSE(done);

    // Once every list reads, the patch is recorded.
    ASSERT_TRUE(QFile::remove(pacchetti));
    Patch_PercorsoApp_Execute();
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_TRUE(done);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(RisorseFile()), first);
}

// No list has been saved, as on a first start: the run must still be recorded.
TEST_F(PatchPercorsoAppTest, MissingListsCountAsRunThrough) {
    Patch_PercorsoApp_Execute();
    bool done = false;
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(done));
    EXPECT_TRUE(done);
}

}  // namespace
