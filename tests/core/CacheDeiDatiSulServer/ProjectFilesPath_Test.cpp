/*
 * Maps a project root on disk to known file kinds and checks the result. File names are matched to
 * ids ignoring case, the folders of a root are scanned for those names, and a root can be searched
 * for from a starting folder. The tests build small trees in temporary directories, call
 * PrepareFrom on them and then query that same object for paths and existence, so the files must
 * be there before the call. The lookups by name or id alone are static and touch no disk tree.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPair>
#include <QTemporaryDir>

#include "CacheDeiDatiSulServer/ProjectFilesPath_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProjectFilesPath_Test_detail {

using F = TProjectFileId;

// Makes the parent folders first, because QFile::open does not create missing directories. A
// failed ASSERT_TRUE returns from this helper, not from the calling test, which goes on with the
// failure recorded. One byte is enough as content, since the tests look at names and existence.
void Scrivi(const QString& a_path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(a_path).absolutePath()));
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// The last part of the path decides and its folder is not needed: "BookingCodeFormat.json" is
// recognised bare, and "CX2.SDB" after backslashes as well as "Topologia.JSON" after slashes. A
// path ending in a slash has an empty file name and gives pfid_NotSpecified, like an empty string.
TEST(ProjectFilesPath, FileIdFromTheNameIgnoringCase) {
    struct Case {
        QString name;
        F id;
    };
    const Case cases[] = {
        {u"/copy/Topologia/Topologia.JSON"_s, F::pfid_Topology_TopologyJSON},
        {u"C:\\x\\Db\\CX2.SDB"_s, F::pfid_Db_cx2SDB},
        {u"BookingCodeFormat.json"_s, F::pfid_Data_BookingCodeFormatJSON},
        {u"dbloc.json"_s, F::pfid_Cfg_DatabaseLocationJSON},
        {u"TicketPrinter_LocalCfg.json"_s, F::pfid_Cfg_TicketPrinterLocalCfgJSON},
        {u"notes.txt"_s, F::pfid_NotSpecified},
        {u"/copy/Dati/"_s, F::pfid_NotSpecified},
        {QString(), F::pfid_NotSpecified},
    };
    for (const Case& c : cases) EXPECT_EQ(TProjectFoldersNameAndFilesNameHelper::GetFileId(c.name), c.id) << c.name;
}

TEST(ProjectFilesPath, EveryKindIsFoundByItsOwnNameInAnyCase) {
    // The loop casts plain integers, so the enumerators must stay contiguous between these two. A
    // kind added outside the range would not be tested.
    for (int i = int(F::pfid_Db_cx2SDB); i <= int(F::pfid_Cfg_TicketPrinterLocalCfgJSON); ++i) {
        const F id = static_cast<F>(i);
        const QString name = TProjectFoldersNameAndFilesNameHelper::GetFileName(id);
        ASSERT_FALSE(name.isEmpty()) << i;
        // Two kinds sharing one name would fail here, because the lookup can return one id per
        // name.
        EXPECT_EQ(TProjectFoldersNameAndFilesNameHelper::GetFileId(name), id) << name;
        EXPECT_EQ(TProjectFoldersNameAndFilesNameHelper::GetFileId(u"/x/y/"_s + name.toUpper()), id) << name;
        EXPECT_FALSE(TProjectFileIdHelper::ToDisplayText(id).isEmpty()) << name;
    }
}

TEST(ProjectFilesPath, PrepareFromTable) {
    struct Case {
        const char* what;
        QStringList files;                // relative to the root
        QList<QPair<F, QString>> mapped;  // each kind found and the file kept for it
    };
    // In the second case Dati/CX2.SDB and Db/cx2.sdb both match pfid_Db_cx2SDB and the one in Db
    // is kept; in the same way Topologia is preferred to Cfg. The path comes back as spelled on
    // disk, so "PrintReceiptCfg.JSON" keeps its capitals.
    const Case cases[] = {
        {"database and company", {u"Db/cx2.sdb"_s, u"Dati/azienda.json"_s},
         {{F::pfid_Db_cx2SDB, u"Db/cx2.sdb"_s}, {F::pfid_Data_FirmJSON, u"Dati/azienda.json"_s}}},
        {"the first folder scanned wins", {u"Dati/CX2.SDB"_s, u"Db/cx2.sdb"_s, u"Cfg/Topologia.json"_s, u"Topologia/topologia.json"_s},
         {{F::pfid_Db_cx2SDB, u"Db/cx2.sdb"_s}, {F::pfid_Topology_TopologyJSON, u"Topologia/topologia.json"_s}}},
        {"only the settings folder", {u"Cfg/dbLoc.json"_s, u"Cfg/PrintReceiptCfg.JSON"_s},
         {{F::pfid_Cfg_DatabaseLocationJSON, u"Cfg/dbLoc.json"_s}, {F::pfid_Cfg_PrintReceiptCfgJSON, u"Cfg/PrintReceiptCfg.JSON"_s}}},
        {"other folders and unknown names", {u"Altro/utenti.json"_s, u"Dati/note.txt"_s, u"utenti.json"_s}, {}},
        {"an empty root", {}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets its own root, otherwise files of an earlier case would be found by a
        // later one.
        QTemporaryDir tmp;
        const QString root = tmp.path();
        for (const QString& f : c.files) Scrivi(root + u'/' + f);
        TProjectFilesPath p;
        ASSERT_TRUE(p.PrepareFrom(root)) << c.what;
        // The settings path is composed from the root: it is expected even in the cases that
        // create no Cfg folder.
        EXPECT_EQ(p.SubFolder_Cfg(), root + u"/Cfg"_s) << c.what;
        QList<F> found;
        // Goes over the kinds that are not in the table too, so an unexpected match fails as well
        // as a missing one.
        for (int i = int(F::pfid_NotSpecified); i <= int(F::pfid_Cfg_TicketPrinterLocalCfgJSON); ++i) {
            const F id = static_cast<F>(i);
            QString expected;
            for (const auto& [k, rel] : c.mapped)
                if (k == id) expected = root + u'/' + rel;
            EXPECT_EQ(p.GetFilePathAndName(id), expected) << c.what << " kind " << i;
            EXPECT_EQ(p.FileExists(id), !expected.isEmpty()) << c.what << " kind " << i;
            if (!expected.isEmpty()) found << id;
        }
        // For the cases that find nothing the list is empty, and an empty list counts as all
        // present.
        EXPECT_TRUE(p.AllFilesExists(found)) << c.what;
    }
}

TEST(ProjectFilesPath, DisplayTextsAndFolderNames) {
    EXPECT_EQ(TProjectFileIdHelper::ToDisplayText(F::pfid_NotSpecified), u"Non specificato"_s);
    EXPECT_EQ(TProjectFileIdHelper::ToDisplayText(F::pfid_Cfg_PrintReceiptCfgJSON), u"Configurazione stampa ingresso non fiscale"_s);
    EXPECT_EQ(TProjectFileIdHelper::ToDisplayText(F::pfid_Data_UsersJSON), u"Tabella Utenti"_s);
    // A value outside the enumeration gives an empty text, while pfid_NotSpecified has a text of
    // its own.
    EXPECT_EQ(TProjectFileIdHelper::ToDisplayText(static_cast<F>(99)), QString());
    EXPECT_EQ(TProjectFoldersNameAndFilesNameHelper::GetFolderName(TProjectDirectoryId::pdid_ProjectData), u"Dati"_s);
    EXPECT_EQ(TProjectFoldersNameAndFilesNameHelper::GetFolderName(TProjectDirectoryId::pdid_NotSpecified), QString());
}

// Takes one object through three states: not prepared, prepared with a real root, and prepared
// again with an empty one.
TEST(ProjectFilesPath, PrepareFromMapsTheKindsFound) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    Scrivi(root + u"/Db/cx2.sdb"_s);
    Scrivi(root + u"/Dati/azienda.json"_s);
    Scrivi(root + u"/Dati/readme.txt"_s);
    Scrivi(root + u"/Dati/Immagini/Pacchetti/utenti.json"_s);  // below the folder: not taken
    TProjectFilesPath p;
    EXPECT_TRUE(p.GetFolderPath_ProjectDataImagesSeasons().isEmpty());
    ASSERT_TRUE(p.PrepareFrom(root));
    EXPECT_EQ(p.GetFilePathAndName(F::pfid_Db_cx2SDB), root + u"/Db/cx2.sdb"_s);
    EXPECT_EQ(p.GetFilePathAndName(F::pfid_Data_FirmJSON), root + u"/Dati/azienda.json"_s);
    EXPECT_FALSE(p.FileExists(F::pfid_Data_UsersJSON));
    EXPECT_TRUE(p.GetFilePathAndName(F::pfid_Data_UsersJSON).isEmpty());
    EXPECT_TRUE(p.AllFilesExists({F::pfid_Db_cx2SDB, F::pfid_Data_FirmJSON}));
    EXPECT_FALSE(p.AllFilesExists({F::pfid_Db_cx2SDB, F::pfid_Topology_TopologyJSON}));
    EXPECT_TRUE(p.AllFilesExists({}));
    // Only Pacchetti was created above; the other two picture folders get a path without existing
    // on disk.
    EXPECT_EQ(p.GetFolderPath_ProjectDataImagesSeasons(), root + u"/Dati/Immagini/Stagioni"_s);
    EXPECT_EQ(p.GetFolderPath_ProjectDataImagesPackets(), root + u"/Dati/Immagini/Pacchetti"_s);
    EXPECT_EQ(p.GetFolderPath_ProjectDataImagesResources(), root + u"/Dati/Immagini/Risorse"_s);
    // An empty root is refused and also drops the earlier mapping. If it stayed, a caller could go
    // on reading files of the previous project.
    EXPECT_FALSE(p.PrepareFrom(QString()));
    EXPECT_TRUE(p.GetFilePathAndName(F::pfid_Db_cx2SDB).isEmpty());
    EXPECT_TRUE(p.GetFolderPath_ProjectDataImagesSeasons().isEmpty());
}

TEST(ProjectFilesPath, FindsTheProjectRootBelowAFolder) {
    QTemporaryDir tmp;
    const QString season = tmp.path() + u"/Calvexa2023"_s;
    // Cfg is not created, yet the folder is accepted as a root below, so these three are enough.
    for (const char16_t* sub : {u"Db", u"Dati", u"Topologia"}) ASSERT_TRUE(QDir().mkpath(season + u'/' + QString::fromUtf16(sub)));
    EXPECT_EQ(TProjectFilesPath::FindRootCalvexaFolders(tmp.path()), season);
    // The starting folder itself is a candidate, not just the folders below it.
    EXPECT_EQ(TProjectFilesPath::FindRootCalvexaFolders(season), season);
    EXPECT_TRUE(TProjectFilesPath::FindRootCalvexaFolders(QString()).isEmpty());
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkpath(other.path() + u"/a/Db"_s));
    ASSERT_TRUE(QDir().mkpath(other.path() + u"/a/Dati"_s));  // no "Topologia": not a root
    EXPECT_TRUE(TProjectFilesPath::FindRootCalvexaFolders(other.path()).isEmpty());
}

}  // namespace ProjectFilesPath_Test_detail
