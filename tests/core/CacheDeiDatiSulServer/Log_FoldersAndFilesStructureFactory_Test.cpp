/*
 * Builds a small folder tree in a temporary directory, has the factory report on it and compares
 * the text with the expected wording. The factory learns its folders through a callback from label
 * to path, so the tests decide which labels share a path, which have none and which point to a
 * folder that does not exist. The project files are instead looked up under the temporary
 * documents folder. The wording is matched exactly, line breaks included, so a change to the
 * report's layout has to be repeated here.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../Foundation/PathsTestFolder.h"
#include "CacheDeiDatiSulServer/Log_FoldersAndFilesStructureFactory_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Log_FoldersAndFilesStructureFactory_Test_detail {

// The ASSERTs leave just this function, so a caller carries on after a failure, with the test
// already marked as failed. The content is a single byte because the report is checked for names
// and existence.
void Scrivi(const QString& a_path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(a_path).absolutePath()));
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class FoldersReportTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FDocs.IsValid());
        ASSERT_TRUE(FTree.isValid());
        // The tree under home is f.txt, a/x.txt and the empty folder b, which gives the counts 2
        // and 1 for home, 0 and 1 for a, and 0 and 0 for b.
        FHome = QDir::cleanPath(FTree.path()) + u"/home"_s;
        Scrivi(FHome + u"/f.txt"_s);
        Scrivi(FHome + u"/a/x.txt"_s);
        ASSERT_TRUE(QDir().mkpath(FHome + u"/b"_s));
    }
    QString Report() {
        const QString home = FHome;
        const QString pics = FTree.path() + u"/pics"_s;
        // The paths are captured by value, so the callback does not depend on this fixture. Labels
        // not handled here get an empty path.
        TLog_FoldersAndFilesStructureFactory f([home, pics](const QString& a_label) -> QString {
            if (a_label == u"Home"_s) return home;
            if (a_label == u"Documents"_s) return home.toUpper();  // the same path in another case
            if (a_label == u"Pictures"_s) return pics;               // does not exist
            return QString();
        });
        // Items and text are filled by this call, so both are read after it.
        f.CreateDirsAndFilesStructure();
        // %ROOT% (the tests' bundle folder, which %BUNDLE% repeats), Home, Library (empty), Pictures.
        EXPECT_EQ(f.Items().size(), 4) << f.Text();
        return f.Text();
    }
    TTempDocumentsFolder FDocs;
    QTemporaryDir FTree;
    QString FHome;
};

TEST_F(FoldersReportTest, ListsEveryFolderOnceWithItsCounts) {
    const QString t = Report();
    EXPECT_TRUE(t.startsWith(u"Struttura cartelle e files.\nData e ora locale: "_s)) << t;
    EXPECT_TRUE(t.endsWith(u"Struttura cartelle e files -- Terminato.\n"_s));
    EXPECT_TRUE(t.contains(u"\n  POSIX: Vero.\n"_s));
    EXPECT_TRUE(t.contains(u"\n  ANDROID: Falso.\n"_s));
    EXPECT_TRUE(t.contains(u"\"Home\" = \""_s + FHome + u"\".\n"_s));
    // Documents is the home path in capitals, so this line shows that duplicates are found without
    // regard to case.
    EXPECT_TRUE(t.contains(u"Percorso \"Documents\" ignorato perché è uguale a \"Home\".\n"_s)) << t;
    // Library and Cache both resolve to the empty path, so the later one counts as a repeat of the
    // earlier.
    EXPECT_TRUE(t.contains(u"Percorso \"Cache\" ignorato perché è uguale a \"Library\".\n"_s));
    EXPECT_TRUE(t.contains(u"Percorso \"%BUNDLE%\" ignorato perché è uguale a \"%ROOT%\".\n"_s));
    // The folder's own block comes first, with its subfolders and files numbered from 1, then a
    // block for each subfolder. A block ends with one blank line, and the last one adds two more
    // to close the section.
    const QString listing = u"Struttura del percorso \"Home\" = \""_s + FHome + u"\":\n"_s +
                            u"2 folders and 1 files in \""_s + FHome + u"\".\n"_s +
                            u"Folder 1 of 2: \""_s + FHome + u"/a\"\n"_s +
                            u"Folder 2 of 2: \""_s + FHome + u"/b\"\n"_s +
                            u"File 1 of 1: \""_s + FHome + u"/f.txt\"\n\n"_s +
                            u"0 folders and 1 files in \""_s + FHome + u"/a\".\n"_s +
                            u"File 1 of 1: \""_s + FHome + u"/a/x.txt\"\n\n"_s +
                            u"0 folders and 0 files in \""_s + FHome + u"/b\".\n\n\n"_s;
    EXPECT_TRUE(t.contains(listing)) << t;
    EXPECT_EQ(t.count(u"Struttura del percorso \"Home\""_s), 1);
    EXPECT_FALSE(t.contains(u"Struttura del percorso \"Documents\""_s));
    // A folder that does not exist lists as empty.
    EXPECT_TRUE(t.contains(u"0 folders and 0 files in \""_s + FTree.path() + u"/pics\".\n"_s));
}

TEST_F(FoldersReportTest, ProjectFilesAndTheDeviceAuthorisation) {
    // Creates the seasons file before the report runs. The topology file is not written, so the
    // two lines below cover both outcomes.
    Scrivi(TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(true));
    const QString t = Report();
    EXPECT_TRUE(t.contains(u"FILE \"Progetto - Stagioni\":\n  Percorso \""_s +
                           TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false) + u"\":\n  Il file esiste.\n\n\n"_s))
        << t;
    EXPECT_TRUE(t.contains(u"FILE \"Progetto - Topologia\":\n  Percorso \""_s + TCalvexaPathHelper::GetFilePathAndName_Topologia() +
                           u"\":\n  Il file non esiste.\n\n\n"_s));
    // Nothing was stored for the device, so the report gives the absence twice, for the file and
    // for the result of reading it, and then says there is no model.
    EXPECT_TRUE(t.contains(u"File: Device Auth\n  Percorso e nome: \""_s));
    EXPECT_TRUE(t.contains(u"  Il file non esiste.\n  Risultato della lettura del file:\n    Il file non esiste.\n"
                           u"    Il modello non esiste.\n\n\n"_s))
        << t;
    EXPECT_TRUE(t.contains(u"\n*** IMMAGINI ***\n\nFILE \"Image Main Beach\":\n"_s));
}

}  // namespace Log_FoldersAndFilesStructureFactory_Test_detail
