/*
 * Checks which folders and files the path helpers name below a season folder, and which calls
 * touch the disk while doing so. Path tests start from a TTempDocumentsFolder, which redirects the
 * documents folder for the lifetime of the object, so a getter called later in the same scope
 * answers below that temporary location. Tables of cases pair a getter with its expected relative
 * path and with the folder it may create. The later tests cover picture loading,
 * language-dependent addresses, unpacking of the bundle, and the small directory and service
 * classes. Environment variable, language, addresses and URL handler are process-wide, so a test
 * that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QStandardPaths>
#include <QUrl>
#include <functional>

#include "Foundation/Exception_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "PathsTestFolder.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TCalvexaPathHelper_Test_detail {
using P = TCalvexaPathHelper;

// Turns a throw into a comparable text, so one EXPECT_EQ checks both that the call throws and what
// it says. A call that returns normally yields the marker text, which then shows up in the failure
// output. Only Exception is caught; another exception type passes through and fails the test in
// gtest.
QString ExceptionText(const std::function<void()>& a_call) {
    try {
        a_call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no exception>"_s;
}

// False for a missing path and also for a regular file, so EXPECT_FALSE(IsDir(...)) alone does not
// prove that nothing exists there.
bool IsDir(const QString& a_path) { return QFileInfo(a_path).isDir(); }

// The year 2024 asserted here is also written into expected paths further down, such as
// "Calvexa2024/Log". When the build year moves on, those literals have to change together with
// these.
TEST(CalvexaPathHelper, SeasonYearAndFolderNamesComeFromTheBuildYear) {
    EXPECT_EQ(P::GetAppSeasonYear(), 2024);
    EXPECT_EQ(P::GetFolderName_Documents_Calvexa(), u"Calvexa2024"_s);
    EXPECT_EQ(P::GetAppFolderNameForYear(2023), u"Calvexa2023"_s);
    EXPECT_EQ(P::GetAppData_Roaming_CX(), u"CX2024"_s);
}

TEST(CalvexaPathHelper, DocumentsFolderFollowsTheOverrideAndIgnoresTheYear) {
    TTempDocumentsFolder docs;
    EXPECT_EQ(P::GetFolder_Documents(), docs.Path());
    // The year argument has no influence: 1999 gives the same folder as the call without a year.
    // Only the season folder below it carries a year in its name.
    EXPECT_EQ(P::GetFolder_Documents_forYear(1999), P::GetFolder_Documents());
    EXPECT_EQ(P::GetFolder_Documents_Calvexa(), docs.Season());
    {
        // An empty override means the platform's documents folder.
        const QByteArray kept = qgetenv("CALVEXA_DOCUMENTS_DIR");
        // The setting is changed by hand here, so it must be put back before the block ends. Only
        // EXPECT is used in between, because a failing ASSERT would return at once and leave the
        // changed value behind.
        qputenv("CALVEXA_DOCUMENTS_DIR", QByteArray());
        EXPECT_EQ(P::GetFolder_Documents(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        qputenv("CALVEXA_DOCUMENTS_DIR", kept);
    }
    {
        // A trailing separator in the setting does not double the separator below.
        const QByteArray kept = qgetenv("CALVEXA_DOCUMENTS_DIR");
        // With the setting "<docs>/" the season folder must still be "<docs>/Calvexa2024" and not
        // "<docs>//Calvexa2024", since the comparison is on plain text.
        qputenv("CALVEXA_DOCUMENTS_DIR", (docs.Path() + u"/"_s).toUtf8());
        EXPECT_EQ(P::GetFolder_Documents_Calvexa(), docs.Season());
        qputenv("CALVEXA_DOCUMENTS_DIR", kept);
    }
}

TEST(CalvexaPathHelper, AppPathOfAYearIsThatSeasonsFolder) {
    TTempDocumentsFolder docs;
    // Year 0 stands for the running season, a positive year for the folder of that year, and a
    // negative one throws.
    EXPECT_EQ(P::GetAppPath(0), P::GetFolder_Documents_Calvexa());
    EXPECT_EQ(P::GetAppPath(2023), docs.Path() + u"/Calvexa2023"_s);
    EXPECT_EQ(ExceptionText([] { (void)P::GetAppPath(-1); }), u"Error Message"_s);
    // Asking for the path of another season must not leave an empty folder for it on disk.
    EXPECT_FALSE(IsDir(docs.Path() + u"/Calvexa2023"_s));
}

TEST(CalvexaPathHelper, PathCombineFollowsThePlatformRule) {
    struct Case {
        QString first, second, expected;
    };
    // An empty part yields the other part unchanged, and a separator is added only where none is
    // present: "a" and "a/" both give "a/b" with "b". A second part that starts with "/" is
    // absolute and replaces the first. A backslash counts as an ordinary character here, so "b\c"
    // stays one name.
    const Case cases[] = {
        {u""_s, u"b"_s, u"b"_s},          {u"a"_s, u""_s, u"a"_s},    {u"a"_s, u"b"_s, u"a/b"_s},
        {u"a/"_s, u"b"_s, u"a/b"_s},      {u"a"_s, u"/b"_s, u"/b"_s}, {u"/x/y"_s, u"z/w.png"_s, u"/x/y/z/w.png"_s},
        {u"a"_s, u"b\\c"_s, u"a/b\\c"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(P::PathCombine(c.first, c.second), c.expected) << c.first.toStdString();
    // QString(QChar(0)) has length 1, so it is not taken for the empty part that is allowed above.
    // The next check places the null character in the first part, because both parts have to be
    // examined.
    EXPECT_EQ(ExceptionText([] { (void)P::PathCombine(u"a"_s, QString(QChar(0))); }), u"Invalid characters in path"_s);
    EXPECT_EQ(ExceptionText([] { (void)P::PathCombine(u"a"_s + QChar(0), u"b"_s); }), u"Invalid characters in path"_s);
}

// One row of the folder table. The getter is stored as a callable and not as a finished path,
// because it has to run after the temporary documents folder of its own case is in place.
struct TFolderCase {
    const char* name;
    std::function<QString()> getter;
    QString relative;  // below the documents folder
    // Expected state on disk right after the call. False means that the getter only builds text,
    // and a caller who wants to write there must create the folder first.
    bool createdByGetter;
};

TEST(CalvexaPathHelper, FoldersAreBelowTheSeasonFolderAndOnlySomeGettersCreateThem) {
    // The rows with true are the company pictures, Cfg, the data of an earlier season and the data
    // from the server; the other getters leave the disk alone. A new getter belongs in this table
    // with its side effect stated. Several getters may share a path, as "bundle content" and
    // "bundle" do.
    const TFolderCase cases[] = {
        {"season", [] { return P::GetFolder_Documents_Calvexa(); }, u"Calvexa2024"_s, false},
        {"log", [] { return P::GetFolder_Documents_Calvexa_Logs(); }, u"Calvexa2024/Log"_s, false},
        {"db", [] { return P::GetFolder_Documents_Calvexa_Db(); }, u"Calvexa2024/Db"_s, false},
        {"topology", [] { return P::GetFolder_Documents_Calvexa_Topologia(); }, u"Calvexa2024/Topologia"_s, false},
        {"data", [] { return P::GetFolder_Documents_Calvexa_Dati(); }, u"Calvexa2024/Dati"_s, false},
        {"pictures", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini(); }, u"Calvexa2024/Dati/Immagini"_s,
         false},
        {"resources", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Risorse(); },
         u"Calvexa2024/Dati/Immagini/Risorse"_s, false},
        {"seasons", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Stagioni(); },
         u"Calvexa2024/Dati/Immagini/Stagioni"_s, false},
        {"packages", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Pacchetti(); },
         u"Calvexa2024/Dati/Immagini/Pacchetti"_s, false},
        {"beaches", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Spiagge(); },
         u"Calvexa2024/Dati/Immagini/Spiagge"_s, false},
        {"agreements", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Convenzioni(); },
         u"Calvexa2024/Dati/Immagini/Convenzioni"_s, false},
        {"company", [] { return P::GetFolder_Documents_Calvexa_Dati_Immagini_Azienda(); },
         u"Calvexa2024/Dati/Immagini/Azienda"_s, true},
        {"cfg", [] { return P::GetFolder_Documents_AppName_Cfg(); }, u"Calvexa2024/Cfg"_s, true},
        {"earlier season", [] { return P::GetFolder_Documents_Calvexa_DatiDaVersionePrev(2023); },
         u"Calvexa2024/DSv2023"_s, true},
        {"from server", [] { return P::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer(); },
         u"Calvexa2024/PrevDataCS"_s, true},
        {"bundle target", [] { return P::GetFolder_CartellaDestinazionePerBUNDLEZIP(); }, u"Calvexa2024"_s, false},
        {"bundle content", [] { return P::GetFolder_CartellaContenutoBUNDLEZIP(); }, u"Calvexa2024/Bundle"_s, false},
        {"bundle", [] { return P::GetFolder_Bundle(); }, u"Calvexa2024/Bundle"_s, false},
        {"initial data", [] { return P::GetFolder_Bundle_DatiIniziali(); }, u"Calvexa2024/Bundle/DatiIniziali"_s,
         false},
        {"bundle pictures", [] { return P::GetFolder_Bundle_Immagini(); }, u"Calvexa2024/Bundle/Immagini"_s, false},
        {"main", [] { return P::GetFolder_Bundle_Immagini_Main_PulsantiGrandi(); },
         u"Calvexa2024/Bundle/Immagini/Main"_s, false},
        {"editor", [] { return P::GetFolder_Bundle_Immagini_Editor(); }, u"Calvexa2024/Bundle/Immagini/Editor"_s,
         false},
        {"editor beach", [] { return P::GetFolder_Bundle_Immagini_Editor_Spiaggia(); },
         u"Calvexa2024/Bundle/Immagini/Editor/Spiaggia"_s, false},
        {"status", [] { return P::GetFolder_Bundle_Immagini_StatoPO(); }, u"Calvexa2024/Bundle/Immagini/Stato"_s,
         false},
        {"bundle packages", [] { return P::GetFolder_Bundle_Immagini_Pacchetti(); },
         u"Calvexa2024/Bundle/Immagini/Pacchetti"_s, false},
        {"visible packages", [] { return P::GetFolder_Bundle_Immagini_Pacchetti_Visibili(); },
         u"Calvexa2024/Bundle/Immagini/Pacchetti/Visibili"_s, false},
        {"bundle seasons", [] { return P::GetFolder_Bundle_Immagini_Stagioni(); },
         u"Calvexa2024/Bundle/Immagini/Stagioni"_s, false},
        {"bundle resources", [] { return P::GetFolder_Bundle_Immagini_Risorse(); },
         u"Calvexa2024/Bundle/Immagini/Risorse"_s, false},
        {"bundle beaches", [] { return P::GetFolder_Bundle_Immagini_Spiagge(); },
         u"Calvexa2024/Bundle/Immagini/Spiagge"_s, false},
        {"bundle agreements", [] { return P::GetFolder_Bundle_Immagini_Convenzioni(); },
         u"Calvexa2024/Bundle/Immagini/Convenzioni"_s, false},
        {"icon sets", [] { return P::GetFolder_Bundle_Immagini_IconeArea(); },
         u"Calvexa2024/Bundle/Immagini/IconeArea"_s, false},
    };
    for (const TFolderCase& c : cases) {
        // A fresh documents folder for each row. With a shared one, the "company" row would create
        // the season folder and its Dati/Immagini parents, and a later row that expects no folder
        // could fail for that reason.
        TTempDocumentsFolder docs;
        const QString path = c.getter();
        EXPECT_EQ(path, docs.Path() + u"/"_s + c.relative) << c.name;
        // This also relies on TTempDocumentsFolder not creating the season folder itself, since
        // the "season" row expects it to be absent.
        EXPECT_EQ(IsDir(path), c.createdByGetter) << c.name;
        if (c.createdByGetter) {
            // Deleted while the program runs: made again by the next call.
            ASSERT_TRUE(QDir(path).removeRecursively()) << c.name;
            // The getter has to look at the disk on each call; one that remembered having created
            // the folder would return the right path here but fail the next check.
            EXPECT_EQ(c.getter(), path) << c.name;
            EXPECT_TRUE(IsDir(path)) << c.name;
        }
    }
}

// One row of the file table. The getter takes the create flag; where the helper method has no such
// parameter, the lambda ignores it, and both expectations in the row are then equal.
struct TFileCase {
    const char* name;
    std::function<QString(bool)> getter;
    QString relative;  // below the season folder
    // An empty text skips the folder check, as in the "remembered operator" row, whose file lies
    // directly in the season folder.
    QString folder;    // the folder that may be created, below the season folder
    bool createdWithFalse;
    bool createdWithTrue;
};

TEST(CalvexaPathHelper, FileNamesAndTheFolderCreateFlag) {
    // Three behaviours appear here. Files in Dati get their folder only when the flag is true,
    // except for "instructions", whose file lies in the season folder and which leaves Dati
    // uncreated with either flag. Files in Cfg get their folder with either flag, because the Cfg
    // folder getter creates it. The topology and remembered operator paths create nothing.
    const TFileCase cases[] = {
        {"topology", [](bool) { return P::GetFilePathAndName_Topologia(); }, u"Topologia/topologia.json"_s,
         u"Topologia"_s, false, false},
        {"remembered operator", [](bool) { return P::GetFilePathAndName_PasswordFileDiControlloJSON(); },
         u"luaccess.json"_s, u""_s, false, false},
        {"instructions", [](bool f) { return P::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Feb2017_JSON(f); },
         u"cfg_istruzioni.json"_s, u"Dati"_s, false, false},
        {"users", [](bool f) { return P::GetFilePathAndName_Dati_UtentiEPasswordJSON(f); }, u"Dati/utenti.json"_s,
         u"Dati"_s, false, true},
        {"company", [](bool f) { return P::GetFilePathAndName_Dati_AziendeSoggettoJSON(f); }, u"Dati/azienda.json"_s,
         u"Dati"_s, false, true},
        {"seasons", [](bool f) { return P::GetFilePathAndName_Dati_StagioniJSON(f); }, u"Dati/stagioni.json"_s,
         u"Dati"_s, false, true},
        {"sectors", [](bool f) { return P::GetFilePathAndName_Dati_SettoriLogiciJSON(f); }, u"Dati/settori.json"_s,
         u"Dati"_s, false, true},
        {"price list", [](bool f) { return P::GetFilePathAndName_Dati_ListinoCompletoJSON(f); }, u"Dati/listino.json"_s,
         u"Dati"_s, false, true},
        {"packages", [](bool f) { return P::GetFilePathAndName_Dati_PacchettiJSON(f); }, u"Dati/pacchetti.json"_s,
         u"Dati"_s, false, true},
        {"resources", [](bool f) { return P::GetFilePathAndName_Dati_RisorseJSON(f); }, u"Dati/risorse.json"_s,
         u"Dati"_s, false, true},
        {"agreements", [](bool f) { return P::GetFilePathAndName_Dati_ConvenzioniJSON(f); }, u"Dati/convenzioni.json"_s,
         u"Dati"_s, false, true},
        {"view", [](bool f) { return P::GetFilePathAndName_Dati_StatoSpiaggiaCfgJSON(f); }, u"Dati/vistaCfg.json"_s,
         u"Dati"_s, false, true},
        {"courses", [](bool f) { return P::GetFilePathAndName_Dati_CoursesJSON(f); }, u"Dati/courses.json"_s, u"Dati"_s,
         false, true},
        {"course spaces", [](bool f) { return P::GetFilePathAndName_Dati_CoursesSpacesJSON(f); },
         u"Dati/coursesSpaces.json"_s, u"Dati"_s, false, true},
        {"booking codes", [](bool f) { return P::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(f); },
         u"Dati/bookingCodeFormat.json"_s, u"Dati"_s, false, true},
        {"shifts", [](bool f) { return P::GetFilePathAndName_Turni_CfgCfgJSON(f); }, u"Dati/shifts_cfg.json"_s,
         u"Dati"_s, false, true},
        {"import", [](bool) { return P::GetFilePathAndName_Cfg_ImportPrevDataJSON(); }, u"Cfg/importPrevData.json"_s,
         u"Cfg"_s, true, true},
        {"local view", [](bool) { return P::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Local_2018_JSON(); },
         u"Cfg/beachviewlocaloptions.json"_s, u"Cfg"_s, true, true},
        {"print beach", [](bool f) { return P::GetFilePathAndName_Cfg_PrintBeachAsBitmap_JSON(f); },
         u"Cfg/printbb.json"_s, u"Cfg"_s, true, true},
        {"tidora", [](bool) { return P::GetFilePathAndName_Documents_AppName_Cfg_TidoraCfgJSON(); },
         u"Cfg/tidoraCfg.json"_s, u"Cfg"_s, true, true},
        {"ticket printer",
         [](bool) { return P::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_LocalCfgJSON(); },
         u"Cfg/ticketprinter_localcfg.json"_s, u"Cfg"_s, true, true},
        {"ticket model", [](bool) { return P::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON(); },
         u"Cfg/ticketprinter_model.json"_s, u"Cfg"_s, true, true},
    };
    for (const TFileCase& c : cases) {
        for (const bool flag : {false, true}) {
            // Renewed for each flag value as well as for each row, otherwise a folder made in the
            // pass with false would still be there in the pass with true and hide a getter that no
            // longer creates it.
            TTempDocumentsFolder docs;
            const QString path = c.getter(flag);
            EXPECT_EQ(path, docs.Season() + u"/"_s + c.relative) << c.name << " flag " << flag;
            if (!c.folder.isEmpty()) {
                EXPECT_EQ(IsDir(docs.Season() + u"/"_s + c.folder), flag ? c.createdWithTrue : c.createdWithFalse)
                    << c.name << " flag " << flag;
            }
            // At most the folder is created. The file itself must stay absent, so that a caller
            // can still tell a first start from existing data by looking for the file.
            EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        }
    }
}

// The file name is built from a prefix for the kind, the cleaned id and ".png". Because the id is
// cleaned first, "1.png" loses its dot and becomes "res_1png.png" for a resource, not "res_1.png".
TEST(CalvexaPathHelper, UserPicturesAreNamedByPrefixAndFileSafeId) {
    TTempDocumentsFolder docs;
    const QString pictures = docs.Season() + u"/Dati/Immagini/"_s;
    // Upper case letters, braces and dashes are deliberate: the expected names show the same id in
    // lower case with only its 32 hexadecimal digits left.
    const QString guid = u"{A1B2C3D4-0000-4E5F-8A9B-ABCDEF012345}"_s;
    struct Case {
        std::function<QString(const QString&)> getter;
        QString expectedFor1png;
        QString expectedForGuid;
    };
    const Case cases[] = {
        {P::CreaFilePathAndName_DatiUtente_Img_Risorsa, u"Risorse/res_1png.png"_s,
         u"Risorse/res_a1b2c3d400004e5f8a9babcdef012345.png"_s},
        {P::CreaFilePathAndName_DatiUtente_Img_Stagione, u"Stagioni/sta_1png.png"_s,
         u"Stagioni/sta_a1b2c3d400004e5f8a9babcdef012345.png"_s},
        {P::CreaFilePathAndName_DatiUtente_Img_Pacchetto, u"Pacchetti/pac_1png.png"_s,
         u"Pacchetti/pac_a1b2c3d400004e5f8a9babcdef012345.png"_s},
        {P::CreaFilePathAndName_DatiUtente_Img_Spiaggia, u"Spiagge/spi_1png.png"_s,
         u"Spiagge/spi_a1b2c3d400004e5f8a9babcdef012345.png"_s},
        {P::CreaFilePathAndName_DatiUtente_Img_Convenzione, u"Convenzioni/con_1png.png"_s,
         u"Convenzioni/con_a1b2c3d400004e5f8a9babcdef012345.png"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.getter(u"1.png"_s), pictures + c.expectedFor1png);
        EXPECT_EQ(c.getter(guid), pictures + c.expectedForGuid);
        // No id means no picture, so the result is empty instead of a bare "res_.png" that records
        // without an id would share.
        EXPECT_EQ(c.getter(QString()), QString());
    }
    // Despite their names, these functions only build a path; whoever saves a picture must make
    // sure that the folder exists.
    EXPECT_FALSE(IsDir(pictures));
}

// Characters outside a-z, A-Z and 0-9 are dropped, not replaced. Different ids can therefore end
// in the same name: "1.png" and "1png" both become "1png".
TEST(CalvexaPathHelper, FileSafeIdsKeepOnlyAsciiLettersInLowerCaseAndDigits) {
    struct Case {
        QString id, expected;
    };
    // The third row loses its dots and slashes, so such an id cannot lead into another folder. In
    // the fourth, "à", "è", the blanks and the underscore vanish and "Citt", "bella" and "9" close
    // up to "cittbella9"; accented letters are not turned into their plain form.
    const Case cases[] = {
        {u"{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}"_s, u"0a1b2c3d4e5f6789abcdef0123456789"_s},
        {u"1.png"_s, u"1png"_s},
        {u"../../etc/passwd"_s, u"etcpasswd"_s},
        {u"Città è_bella 9"_s, u"cittbella9"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) EXPECT_EQ(P::GuidString_to_FileName(c.id), c.expected) << c.id.toStdString();
}

TEST(CalvexaPathHelper, BundlePicturesByKind) {
    TTempDocumentsFolder docs;
    struct Case {
        // Held as a number so that the table fixes the numeric value of each enum entry and not
        // just its name. Reordering the enum would shift the pictures and fail here.
        int kind;
        QString relative;  // below the bundle's "Immagini"
    };
    // Several kinds may share one file, as 32 to 35 do. The pictures need not exist, because the
    // getter only builds the path.
    const Case cases[] = {
        {1, u"Main/pgSpiaggia.jpg"_s},
        {2, u"Main/pgCerca.jpg"_s},
        {3, u"Main/pgStat.jpg"_s},
        {4, u"Main/pgPass.jpg"_s},
        {5, u"Editor/ic_grid_on_black_24dp.png"_s},
        {6, u"Editor/ic_grid_off_black_24dp.png"_s},
        {7, u"Editor/Spiaggia/spiaggia_des_identificazione_48dp.png"_s},
        {8, u"Editor/Spiaggia/spiaggia_des_dimensioni_48dp.png"_s},
        {9, u"Editor/Spiaggia/spiaggia_des_sfondo_48dp.png"_s},
        {10, u"Editor/Spiaggia/spiaggia_des_posizione_48dp.png"_s},
        {11, u"Editor/Spiaggia/spiaggia_des_numerazione_48dp.png"_s},
        {12, u"Editor/sposta_settore_48dp.png"_s},
        {13, u"Editor/settore_separa_fp_48dp.png"_s},
        {14, u"Editor/settore_layout_48dp.png"_s},
        {15, u"Editor/settore_elenco_celle_48dp.png"_s},
        {16, u"Stato/ic_today_black_48dp.png"_s},
        {17, u"Stato/ic_home_black_48dp.png"_s},
        {18, u"Stato/ic_search_black_48dp.png"_s},
        {19, u"Stato/ic_trending_up_black_48dp.png"_s},
        {20, u"Stato/ic_zoom_in_black_48dp.png"_s},
        {21, u"Stato/ic_zoom_out_black_48dp.png"_s},
        {22, u"Stato/ic_visibility_black_48dp.png"_s},
        {23, u"Stato/ic_visibility_off_black_48dp.png"_s},
        {24, u"Stato/ic_lock_open_black_48dp.png"_s},
        {25, u"Stato/ic_lock_outline_black_48dp.png"_s},
        {26, u"Stato/ic_call_48pt_2x.png"_s},
        {27, u"Pacchetti/pacchettoNome_48dp.png"_s},
        {28, u"Pacchetti/ic_room_black_48dp.png"_s},
        {29, u"Pacchetti/ic_account_child_black_48dp.png"_s},
        {30, u"Pacchetti/ic_today_black_48dp.png"_s},
        {31, u"Pacchetti/ic_shopping_cart_black_48dp.png"_s},
        {32, u"Stagioni/ic_star_rate_black_48dp.png"_s},
        {33, u"Stagioni/ic_star_rate_black_48dp.png"_s},
        {34, u"Stagioni/ic_star_rate_black_48dp.png"_s},
        {35, u"Stagioni/ic_star_rate_black_48dp.png"_s},
        {36, u"Risorse/Ombrellone.png"_s},
        {37, u"Risorse/Sedia.png"_s},
        {38, u"Risorse/Sdraio.png"_s},
        {39, u"Risorse/Lettino.png"_s},
        {40, u"Risorse/Convenzione1.png"_s},
        {41, u"Risorse/Convenzione2.png"_s},
        {42, u"Risorse/Convenzione3.png"_s},
        {43, u"Editor/ic_visibility_3x.png"_s},
        {44, u"Editor/ic_visibility_off_3x.png"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum(c.kind)),
                  docs.Bundle() + u"/Immagini/"_s + c.relative)
            << c.kind;
    }
    // 0 and 45 lie directly outside the range 1 to 44 of the table. An unknown kind is answered
    // with an empty path, not with an exception and not with the bare picture folder.
    for (const int none : {0, 45, 100, 255})
        EXPECT_EQ(P::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum(none)), QString()) << none;
}

// The function for the name alone and the one for the full folder must refuse the same years. The
// second creates its folder on success, so the check of the year has to come before any work on
// the disk.
TEST(CalvexaPathHelper, EarlierSeasonFolderRefusesYearsBelowOne) {
    TTempDocumentsFolder docs;
    EXPECT_EQ(P::GetFolderName_Documents_Calvexa_DatiDaVersionePrev(2023), u"DSv2023"_s);
    for (const int year : {0, -5}) {
        EXPECT_EQ(ExceptionText([year] { (void)P::GetFolderName_Documents_Calvexa_DatiDaVersionePrev(year); }),
                  u"PrevSeasonYear"_s);
        EXPECT_EQ(ExceptionText([year] { (void)P::GetFolder_Documents_Calvexa_DatiDaVersionePrev(year); }),
                  u"PrevSeasonYear"_s);
    }
    // Shows that the refused calls stopped before creating anything; the single valid call above
    // builds only a name.
    EXPECT_FALSE(IsDir(docs.Season()));
}

TEST(CalvexaPathHelper, NewSeasonFoldersAreCreatedAtStart) {
    TTempDocumentsFolder docs;
    EXPECT_TRUE(P::CreaCartelleSeNecessario());
    // The empty entry is the season folder itself. The parents Dati and Dati/Immagini are not
    // listed because they must exist once their subfolders do.
    for (const QString& folder :
         {u""_s, u"/Topologia"_s, u"/Dati/Immagini/Risorse"_s, u"/Dati/Immagini/Stagioni"_s,
          u"/Dati/Immagini/Pacchetti"_s, u"/Dati/Immagini/Spiagge"_s, u"/Dati/Immagini/Convenzioni"_s})
        EXPECT_TRUE(IsDir(docs.Season() + folder)) << folder.toStdString();
    // Cfg is not part of the start-up set; it comes into being when its own getter is first
    // called.
    EXPECT_FALSE(IsDir(docs.Season() + u"/Cfg"_s));
    // Again on an existing season: still true, nothing lost.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Season() + u"/Topologia/topologia.json"_s, "{}"));
    EXPECT_TRUE(P::CreaCartelleSeNecessario());
    EXPECT_TRUE(QFileInfo::exists(docs.Season() + u"/Topologia/topologia.json"_s));
}

TEST(CalvexaPathHelper, FolderOfAFileIsCreatedWithItsParents) {
    TTempDocumentsFolder docs;
    // The last part is always taken as a file name: for "/a/b/c/file.txt" the folders a, b and c
    // are made, but neither a file nor a folder called "file.txt".
    P::CreaCartelleSeNecessario_DaFilePathAndName(docs.Path() + u"/a/b/c/file.txt"_s);
    EXPECT_TRUE(IsDir(docs.Path() + u"/a/b/c"_s));
    EXPECT_FALSE(QFileInfo::exists(docs.Path() + u"/a/b/c/file.txt"_s));
    P::CreaCartelleSeNecessario_DaFilePathAndName(u"file.txt"_s);  // no folder part: nothing, no failure
}

// Stands in for a control on screen. It hands out a pointer to its own Bitmap, which the helper
// changes in place, so the test can read the outcome from the member afterwards. Repaints counts
// the calls over the life of the object, and HasBitmap set to false simulates a control that has
// no bitmap to offer.
class TFakeImageControl : public IViewImageControl {
public:
    explicit TFakeImageControl(bool a_hasBitmap) : HasBitmap(a_hasBitmap) {}
    QImage* GetViewBitmap() override { return HasBitmap ? &Bitmap : nullptr; }
    void Repaint() override { ++Repaints; }
    bool HasBitmap;
    QImage Bitmap;
    int Repaints = 0;
};

TEST(CalvexaPathHelper, LoadingABundlePictureIntoAnImageControl) {
    TTempDocumentsFolder docs;
    // A null control is answered with false before anything is drawn.
    EXPECT_FALSE(P::CaricaInViewImage(nullptr, TImmagineNelBundle_Enum::inbRisorse_Sedia));

    // Missing file: the previous picture is cleared to transparent and the control repainted.
    TFakeImageControl control(true);
    // Filled with red in a format that has an alpha channel, so that the later alpha of 0 can only
    // come from the clearing. The size is expected to stay 4 by 4, because clearing wipes the
    // pixels and does not drop the image.
    control.Bitmap = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    control.Bitmap.fill(Qt::red);
    EXPECT_FALSE(P::CaricaInViewImage(&control, TImmagineNelBundle_Enum::inbRisorse_Sedia));
    EXPECT_EQ(control.Repaints, 1);
    EXPECT_EQ(control.Bitmap.size(), QSize(4, 4));
    EXPECT_EQ(qAlpha(control.Bitmap.pixel(1, 1)), 0);

    // Present file: loaded.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // Taken from the same getter that names bundle pictures, so the file lands where the loader
    // looks for it. The folder must be made first, since neither that getter nor QImage::save
    // creates it.
    const QString path = P::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum::inbRisorse_Sedia);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(picture.save(path, "PNG"));
    EXPECT_TRUE(P::CaricaInViewImage(&control, TImmagineNelBundle_Enum::inbRisorse_Sedia));
    // Two, because the same control was already repainted once for the missing file. The repaint
    // happens on success and on failure alike.
    EXPECT_EQ(control.Repaints, 2);
    // The control takes the size of the loaded picture: 4 by 4 before, 3 by 2 now. PNG is
    // lossless, so the colour can be compared exactly.
    EXPECT_EQ(control.Bitmap.size(), QSize(3, 2));
    EXPECT_EQ(control.Bitmap.pixel(0, 0), QColor(Qt::blue).rgba());

    // Kind 0 has no file; a control without a bitmap is only repainted.
    TFakeImageControl empty(false);
    EXPECT_FALSE(P::CaricaInViewImage(&empty, TImmagineNelBundle_Enum::inbNON_SPECIFICATO));
    EXPECT_EQ(empty.Repaints, 1);
}

// Scope guard for the address tests. It remembers the language in force, sets two example
// addresses, and on destruction switches the language back and calls RipristinaPredefiniti for the
// addresses. Declare it before the first change of language, since it can only restore what it saw
// when it was built.
class TLanguageAndAddresses {
public:
    TLanguageAndAddresses() : FLanguage(TTraduci::LinguaId()) {
        TIndirizziProduttore::SetGuidaInLinea(u"https://guide.example.invalid/manual"_s);
        TIndirizziProduttore::SetControlloAggiornamenti(u"https://updates.example.invalid/check"_s);
    }
    ~TLanguageAndAddresses() {
        (void)TTraduci::CambiaLingua(FLanguage);
        TIndirizziProduttore::RipristinaPredefiniti();
    }

private:
    int FLanguage;
};

TEST(CalvexaPathHelper, GuideAndUpdateAddressesCarryTheLanguage) {
    TLanguageAndAddresses keep;
    struct Case {
        int language;
        QString guide, update;
    };
    // The two addresses treat an unknown language differently. For -1 and 7 the guide falls back
    // to lang=2, while the update address passes the number on as it is, giving l=-1 and l=7. The
    // %26 is compared literally, so the ampersands must remain percent-encoded in the returned
    // text.
    const Case cases[] = {
        {1, u"https://guide.example.invalid/manual?lang=1"_s,
         u"https://updates.example.invalid/check?p=4%26v=903%26l=1"_s},
        {2, u"https://guide.example.invalid/manual?lang=2"_s,
         u"https://updates.example.invalid/check?p=4%26v=903%26l=2"_s},
        {-1, u"https://guide.example.invalid/manual?lang=2"_s,
         u"https://updates.example.invalid/check?p=4%26v=903%26l=-1"_s},
        {7, u"https://guide.example.invalid/manual?lang=2"_s,
         u"https://updates.example.invalid/check?p=4%26v=903%26l=7"_s},
    };
    for (const Case& c : cases) {
        (void)TTraduci::CambiaLingua(c.language);
        EXPECT_EQ(P::GetURL_GuidaInLinea(), c.guide) << c.language;
        EXPECT_EQ(P::GetURL_ControlloAggiornamenti(), c.update) << c.language;
    }
}

// Receives addresses in place of the browser. QDesktopServices calls the handler by the name of
// its slot, which requires Q_OBJECT and therefore the moc file included at the end.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public Q_SLOTS:
    // The name must match the "handle" given to setUrlHandler, and the single QUrl parameter is
    // the signature that Qt calls; a mismatch would show only at run time.
    void handle(const QUrl& a_url) { Urls.append(a_url); }
};

TEST(CalvexaPathHelper, UpdateCheckOpensItsAddressInTheBrowser) {
    TLanguageAndAddresses keep;
    (void)TTraduci::CambiaLingua(2);
    TUrlCatcher catcher;
    // From here on, opening an https address ends in the catcher, so the test starts no browser.
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "handle");
    P::ApriControlloAggiornamenti();
    // Removed while the catcher is still alive and before the ASSERT below, which leaves the
    // function on failure and would skip a later removal.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    // ASSERT and not EXPECT, because front() on an empty list is not allowed.
    ASSERT_EQ(catcher.Urls.size(), 1);
    // Compared in encoded form to show that the existing %26 survives the conversion to QUrl: it
    // must be neither decoded to "&" nor encoded again to "%2526".
    EXPECT_EQ(catcher.Urls.front().toEncoded(), QByteArray("https://updates.example.invalid/check?p=4%26v=903%26l=2"));
}

TEST(CalvexaPathHelper, StartUpFixesTheBundleFolderOfTheSeason) {
    // Built with false, the fixture leaves the fixed bundle folder empty, so the next check sees
    // the state before start-up and InizializzaUnit has something to set.
    TTempDocumentsFolder docs(false);
    EXPECT_EQ(P::GetCartellaBundleFissata(), QString());
    P::InizializzaUnit();
    EXPECT_EQ(P::GetCartellaBundleFissata(), docs.Bundle());
    // Start-up records only the path; the folder itself appears when the bundle is unpacked.
    EXPECT_FALSE(IsDir(docs.Bundle()));
}

// The permission bits that unpacking must take away from the bundle folders. The same mask is used
// to set them beforehand and to test for them afterwards.
QFileDevice::Permissions GroupOrOtherWrite() { return QFileDevice::WriteGroup | QFileDevice::WriteOther; }

TEST(CalvexaPathHelper, BundleIsUnpackedFromTheProgramsOwnMaterial) {
    TTempDocumentsFolder docs;
    // A source folder of the test's own is passed in, so the result does not depend on which
    // resources are built into the program.
    QTemporaryDir source;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(source.path() + u"/DatiIniziali/risorse.json"_s, "[1]"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(source.path() + u"/Immagini/Risorse/Sedia.png"_s, "png"));
    // A Thumbs.db in the source must not be copied, as checked after unpacking.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(source.path() + u"/Immagini/Thumbs.db"_s, "x"));
    // An older copy in the bundle folder is replaced; a file of the user's stays.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Bundle() + u"/DatiIniziali/risorse.json"_s, "[0, 0]"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Bundle() + u"/other.txt"_s, "keep"));
    // Opens the existing bundle folder to writing by group and others, so the check at the end
    // proves that unpacking also tightens a folder it did not create. Immagini/Risorse covers one
    // that it did.
    QFile::setPermissions(docs.Bundle(), QFile::permissions(docs.Bundle()) | GroupOrOtherWrite());

    // Filled in advance to show that a successful call clears the text instead of leaving an old
    // message standing.
    QString error = u"stale"_s;
    EXPECT_TRUE(P::EstraiBundleDalleRisorse(&error, source.path()));
    EXPECT_EQ(error, QString());
    QFile unpacked(docs.Bundle() + u"/DatiIniziali/risorse.json"_s);
    ASSERT_TRUE(unpacked.open(QIODevice::ReadOnly));
    // The old content "[0, 0]" is longer than the new "[1]" on purpose. A copy that wrote over the
    // old file without shortening it would leave "[1] 0]".
    EXPECT_EQ(unpacked.readAll(), QByteArray("[1]"));
    EXPECT_TRUE(QFileInfo::exists(docs.Bundle() + u"/Immagini/Risorse/Sedia.png"_s));
    EXPECT_FALSE(QFileInfo::exists(docs.Bundle() + u"/Immagini/Thumbs.db"_s));
    EXPECT_TRUE(QFileInfo::exists(docs.Bundle() + u"/other.txt"_s));
    for (const QString& folder : {docs.Bundle(), docs.Bundle() + u"/Immagini/Risorse"_s})
        EXPECT_FALSE(QFile::permissions(folder) & GroupOrOtherWrite()) << folder.toStdString();

    // Unpacking again changes nothing and succeeds.
    EXPECT_TRUE(P::EstraiBundleDalleRisorse(&error, source.path()));
}

TEST(CalvexaPathHelper, BundleUnpackingReportsWhatItCouldNotDo) {
    TTempDocumentsFolder docs;
    QString error;
    // A source folder that does not exist is a failure with a message, not an empty bundle that
    // counts as unpacked.
    EXPECT_FALSE(P::EstraiBundleDalleRisorse(&error, docs.Path() + u"/no such folder"_s));
    EXPECT_FALSE(error.isEmpty());

    // A file where the bundle folder belongs.
    QTemporaryDir source;
    // The source is valid this time, so the failure can only come from the target, where a regular
    // file takes the place of the folder.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(source.path() + u"/a.txt"_s, "a"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Bundle(), "not a folder"));
    EXPECT_FALSE(P::EstraiBundleDalleRisorse(&error, source.path()));
    EXPECT_TRUE(error.startsWith(u"[CreateDirectory]"_s)) << error.toStdString();
    // The error text is optional: with a null pointer the same failure is still reported through
    // the return value.
    EXPECT_FALSE(P::EstraiBundleDalleRisorse(nullptr, source.path()));
}

TEST(CalvexaPathHelper, BundleOfTheProgramsResourcesUnpacksWithoutError) {
    TTempDocumentsFolder docs;
    // The path ":/Bundle" belongs to Qt's resource system. Without that folder there is nothing to
    // unpack, and the test is marked as skipped instead of failed.
    if (!QFileInfo(u":/Bundle"_s).isDir()) GTEST_SKIP() << "the program carries no bundle yet";
    QString error;
    EXPECT_TRUE(P::EstraiBundleDalleRisorse(&error)) << error.toStdString();
    EXPECT_TRUE(IsDir(docs.Bundle()));
}

// Missing arguments throw, whereas failures of the file system come back as false with an error
// text. A path of blanks counts as missing, yet the message gives its real length: two blanks are
// reported as length 2.
TEST(CreateDirectoryHelper, ChecksItsArgumentsBeforeAnything) {
    TCreateDirectoryHelper helper;
    QString error;
    EXPECT_EQ(ExceptionText([&] { (void)helper.DirectoryExists(QString()); }),
              u"[DirectoryExists] Argument is null: DirPath! Length: 0, value: \"\"."_s);
    EXPECT_EQ(ExceptionText([&] { (void)helper.CreateDirectory(u"  "_s, error); }),
              u"[CreateDirectory] Argument is null: DirPath! Length: 2, value: \"  \"."_s);
    // "a.txt" has no folder part, so an empty path reaches the check and the message is that of
    // CreateDirectory. CreaCartelleSeNecessario_DaFilePathAndName differs: it quietly does nothing
    // for such a name.
    EXPECT_EQ(ExceptionText([&] { (void)helper.CreateDirectoryHaveFileName(u"a.txt"_s, error); }),
              u"[CreateDirectory] Argument is null: DirPath! Length: 0, value: \"\"."_s);
    // Unlike DirectoryExists, FileExists does not throw on an empty path.
    EXPECT_FALSE(helper.FileExists(QString()));
}

TEST(CreateDirectoryHelper, CreatesFoldersAndTellsWhyNot) {
    TTempDocumentsFolder docs;
    TCreateDirectoryHelper helper;
    QString error = u"stale"_s;
    const QString deep = docs.Path() + u"/x/y/z"_s;
    EXPECT_FALSE(helper.DirectoryExists(deep));
    EXPECT_TRUE(helper.CreateDirectory(deep, error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(helper.DirectoryExists(deep));
    EXPECT_TRUE(helper.CreateDirectory(deep, error));  // already there

    EXPECT_TRUE(helper.CreateDirectoryHaveFileName(docs.Path() + u"/f/g/h.txt"_s, error));
    EXPECT_TRUE(IsDir(docs.Path() + u"/f/g"_s));

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(docs.Path() + u"/file"_s, "x"));
    const QString underFile = docs.Path() + u"/file/sub"_s;
    // "/file" is a regular file, so no folder can be made below it. This failure works without
    // changing permissions, which would not stop a test run by an administrator.
    EXPECT_FALSE(helper.CreateDirectory(underFile, error));
    // The system's own error: not a folder (ENOTDIR).
    EXPECT_EQ(error, u"[CreateDirectory] CreateDirectory() failed for \""_s + underFile + u"\". Error: 20."_s);
    // DirectoryExists and FileExists tell the kinds apart: an existing file is not reported as a
    // directory.
    EXPECT_FALSE(helper.DirectoryExists(docs.Path() + u"/file"_s));
    EXPECT_TRUE(helper.FileExists(docs.Path() + u"/file"_s));
}

// The result describes the state afterwards, not whether something was removed. An empty path and
// a missing file therefore count as success and leave the error text empty, and callers need no
// check for existence first.
TEST(CreateDirectoryHelper, DeleteIsTrueWhenTheFileIsGone) {
    TTempDocumentsFolder docs;
    TCreateDirectoryHelper helper;
    QString error = u"stale"_s;
    EXPECT_TRUE(helper.DeleteFile(QString(), error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(helper.DeleteFile(docs.Path() + u"/missing.txt"_s, error));
    EXPECT_EQ(error, QString());
    const QString file = docs.Path() + u"/present.txt"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "x"));
    EXPECT_TRUE(helper.DeleteFile(file, error));
    EXPECT_FALSE(QFileInfo::exists(file));
    // A folder is no file: it cannot be deleted this way.
    ASSERT_TRUE(QDir().mkpath(docs.Path() + u"/folder"_s));
    // True here means that no file of that name exists, although the folder is still in place. A
    // caller must not conclude from true that the path is free.
    EXPECT_TRUE(helper.DeleteFile(docs.Path() + u"/folder"_s, error));
    EXPECT_TRUE(IsDir(docs.Path() + u"/folder"_s));
}

TEST(ProjectLocalCachePathService, AnswersTheTopologyAndSeasonsFiles) {
    TTempDocumentsFolder docs;
    TProjectLocalCachePathService service;
    EXPECT_EQ(service.GetFilePathAndName_TopologyJSON(), docs.Season() + u"/Topologia/topologia.json"_s);
    EXPECT_EQ(service.GetFilePathAndName_SeasonsJSON(), docs.Season() + u"/Dati/stagioni.json"_s);
    // Placed after both calls, so it shows that asking the service for the seasons file does not
    // create Dati.
    EXPECT_FALSE(IsDir(docs.Season() + u"/Dati"_s));

    std::shared_ptr<IProjectLocalCachePathService> fromRegistry;
    // Asks the registry for the service by its interface id. ASSERT protects the next line, which
    // would otherwise go through an empty pointer if nothing had been created.
    ASSERT_TRUE(TServicesDiscovery::CreateService(ServiceIID::IProjectLocalCachePathService, fromRegistry));
    // The paths are compared, not the objects: the registry's instance must give the same answer
    // as one built directly.
    EXPECT_EQ(fromRegistry->GetFilePathAndName_SeasonsJSON(), service.GetFilePathAndName_SeasonsJSON());
}

TEST(PrivateDLLsPathHelper, IsTheProgramsOwnFolder) {
    TPrivateDLLsPathHelper helper;
    // applicationDirPath needs a living QCoreApplication, so the test program has to create one
    // before it runs the tests.
    EXPECT_EQ(helper.GetFolderPathLibrary(), QCoreApplication::applicationDirPath());
}

}  // namespace

#include "TCalvexaPathHelper_Test.moc"
