/*
 * Detection goes year by year: CreateDetectedPreviousVersion resolves the season's folder, lets
 * the structure builder lay out the expected folders and files, and reads the data-location file
 * to tell an embedded database from a server one. The results pass through the list builder into a
 * list sorted from the newest season down. Entries are shared const snapshots: their path-exists
 * flag and database verdict are fixed at detection, whereas the folder and file items inside the
 * structure ask the disk again on every call, so the two can differ later.
 */
#include "CacheDeiDatiSulServer/DetectedPreviousVersion_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The last year Detect visits, itself included: a current season of 2022 gives 2021, 2020 and
// 2019, and one of 2019 or earlier gives an empty list. DetectOnePrevYear does not apply this
// floor.
constexpr int32_t kPrimoAnnoRilevabile = 2019;

// A plain file with that name counts as missing, because isDir is asked rather than mere
// existence.
bool CartellaEsiste(const QString& a_path) { return !a_path.isEmpty() && QFileInfo(a_path).isDir(); }

// A missing folder is a normal outcome: the entry is still created, with aedbr_Error as its
// verdict and a null structure. Only a year of zero or less, or an empty path from GetAppPath,
// raises.
IDetectedPreviousVersion CreateDetectedPreviousVersion(int32_t a_prevSeasonYear) {
    if (a_prevSeasonYear <= 0)
        throw Exception(u"[DetectedPreviousVersionController] Argument is null: PrevSeasonYear."_s);
    const QString path = TCalvexaPathHelper::GetAppPath(a_prevSeasonYear);
    if (path.isEmpty())
        throw Exception(Format(u"[DetectedPreviousVersionController] Error: GetAppPath() failed for prev season %d."_s,
                               {a_prevSeasonYear}));
    const bool exists = CartellaEsiste(path);
    IAppV1DirectoriesAndFiles structure;
    auto loc = TAppUseEmbeddedDBDetectionResult::aedbr_Error;
    if (exists) {
        // The structure is built only for an existing folder, which is what lets a null structure
        // mean "not there at detection". The detection call merely borrows the pointer, so it has
        // to run before the structure is moved into the result.
        structure = TAppV1DirectoriesAndFilesBuilder(path, a_prevSeasonYear).GetDirectoriesAndFiles();
        loc = DetectedPreviousVersion_DetectUseEmbeddedDB(structure.get());
    }
    return std::make_shared<const TDetectedPreviousVersion>(a_prevSeasonYear, path, exists, loc, std::move(structure));
}

QString TestoEmbedded(TAppUseEmbeddedDBDetectionResult a_r) {
    switch (a_r) {
        case TAppUseEmbeddedDBDetectionResult::aedbr_Yes: return u"Si"_s;
        case TAppUseEmbeddedDBDetectionResult::aedbr_No: return u"No"_s;
        default: return u"Errore"_s;
    }
}

}  // namespace

bool TAppV1Directory::Exists() const { return CartellaEsiste(FPath); }

// A folder that happens to bear the file's name answers false.
bool TAppV1File::FileExists() const { return !FFilePathAndName.isEmpty() && QFileInfo(FFilePathAndName).isFile(); }

TAppV1DirectoriesAndFiles::TAppV1DirectoriesAndFiles(QString a_appPath, int32_t a_seasonYear, bool a_errorExists,
                                                     QString a_errorMessage, std::vector<IAppV1Directory> a_directories,
                                                     std::vector<IAppV1File> a_files)
    : FAppPath(std::move(a_appPath)), FAppSeasonYear(a_seasonYear), FErrorExists(a_errorExists),
      FErrorMessage(std::move(a_errorMessage)), FDirectories(std::move(a_directories)), FFiles(std::move(a_files)) {
    // Both loops below register through this one map, so an identifier used once as a folder and
    // once as a file is rejected just like two equal folders.
    const auto add = [this](TAppV1DirAndFiles a_id, int a_index) {
        if (FDictIDArrayIndex.contains(int(a_id)))
            throw Exception(Format(u"Duplicates not allowed: %d."_s, {int32_t(a_id)}));
        FDictIDArrayIndex.insert(int(a_id), a_index);
    };
    // The loops read the members, since the parameters were already moved from in the initialiser
    // list. Every pointer is dereferenced, so neither vector may hold a null.
    for (int i = 0; i < int(FDirectories.size()); ++i) add(FDirectories[size_t(i)]->GetDirectoryID(), i);
    for (int i = 0; i < int(FFiles.size()); ++i) add(FFiles[size_t(i)]->GetFileID(), i);
}

// The map stores a bare position without saying which array it belongs to. With the builder's
// order, a1df_Cfg_DBLocJSON is file 5; folder 5 is Topologia, whose identifier differs, so asking
// for it as a folder gives null instead of the wrong folder.
IAppV1Directory TAppV1DirectoriesAndFiles::GetDirectoryItem(TAppV1DirAndFiles a_id) const {
    const auto it = FDictIDArrayIndex.constFind(int(a_id));
    if (it == FDictIDArrayIndex.cend()) return nullptr;
    // One namespace for folders and files: the index is a folder's only when that folder has the id.
    const size_t i = size_t(*it);
    return i < FDirectories.size() && FDirectories[i]->GetDirectoryID() == a_id ? FDirectories[i] : nullptr;
}

// A file's identifier, or one that was never registered, answers false, the same as a folder
// absent from the disk.
bool TAppV1DirectoriesAndFiles::GetDirectoryExists(TAppV1DirAndFiles a_id) const {
    const IAppV1Directory d = GetDirectoryItem(a_id);
    return d && d->Exists();
}

// The path comes back even when the folder is not on the disk; it is empty only when the
// identifier is not registered as a folder.
QString TAppV1DirectoriesAndFiles::GetDirectoryPath(TAppV1DirAndFiles a_id) const {
    const IAppV1Directory d = GetDirectoryItem(a_id);
    return d ? d->GetPath() : QString();
}

IAppV1File TAppV1DirectoriesAndFiles::GetFileItem(TAppV1DirAndFiles a_id) const {
    const auto it = FDictIDArrayIndex.constFind(int(a_id));
    if (it == FDictIDArrayIndex.cend()) return nullptr;
    const size_t i = size_t(*it);
    // The mirror of the check in GetDirectoryItem: a1df_Topologia_DIRECTORY leads to position 5,
    // where the file is dbLoc.json, so the identifiers differ and the result is null.
    return i < FFiles.size() && FFiles[i]->GetFileID() == a_id ? FFiles[i] : nullptr;
}

bool TAppV1DirectoriesAndFiles::GetFileExists(TAppV1DirAndFiles a_id) const {
    const IAppV1File f = GetFileItem(a_id);
    return f && f->FileExists();
}

QString TAppV1DirectoriesAndFiles::GetFilePathAndName(TAppV1DirAndFiles a_id) const {
    const IAppV1File f = GetFileItem(a_id);
    return f ? f->GetFilePathAndName() : QString();
}

// Apart from the season folder, nothing is looked up on the disk here: the items are the places
// where things are expected, and their own existence checks tell whether they are there.
void TAppV1DirectoriesAndFilesBuilder::ReadDirectoriesAndFiles() {
    using D = TAppV1DirAndFiles;
    // Without this reset a second call would append the same identifiers again, and the
    // constructor of the result would raise on the duplicates.
    FDirectories.clear();
    FFiles.clear();
    FErrorExists = false;
    FErrorMessage.clear();
    if (FAppPath.isEmpty()) {
        FErrorExists = true;
        FErrorMessage = Format(u"Il percorso della App stagione %d non è stato specificato."_s, {FAppSeasonYear});
        return;
    }
    // As with the empty path above, returning here leaves both lists empty, so every later lookup
    // by identifier finds nothing.
    if (!CartellaEsiste(FAppPath)) {
        FErrorExists = true;
        FErrorMessage = Format(u"La App stagione %d non è stata trovata nel percorso \"%s\"."_s, {FAppSeasonYear, FAppPath});
        return;
    }
    const QDir root(FAppPath);
    // An empty name stands for the season folder itself. The path is returned because the files
    // registered next are built on it, so a folder has to come before its files.
    const auto dir = [&](D a_id, const QString& a_name) {
        const QString path = a_name.isEmpty() ? FAppPath : root.filePath(a_name);
        FDirectories.push_back(std::make_shared<const TAppV1Directory>(a_id, path));
        return path;
    };
    const auto file = [&](D a_parent, const QString& a_parentPath, D a_id, const QString& a_name) {
        FFiles.push_back(std::make_shared<const TAppV1File>(a_parent, a_id, QDir(a_parentPath).filePath(a_name)));
    };
    const QString r = dir(D::a1df_Root_DIRECTORY, QString());
    file(D::a1df_Root_DIRECTORY, r, D::a1df_Root_CfgINI, u"cfg.ini"_s);
    file(D::a1df_Root_DIRECTORY, r, D::a1df_Root_CfgIstruzioniJSON, u"cfg_istruzioni.json"_s);
    file(D::a1df_Root_DIRECTORY, r, D::a1df_Root_LUAccessJSON, u"luaccess.json"_s);
    const QString cfg = dir(D::a1df_Cfg_DIRECTORY, u"Cfg"_s);
    file(D::a1df_Cfg_DIRECTORY, cfg, D::a1df_Cfg_BeachViewLocalOptionsJSON, u"beachviewlocaloptions.json"_s);
    file(D::a1df_Cfg_DIRECTORY, cfg, D::a1df_Cfg_ClientDeviceAuthJSON, u"clientDeviceAuth.json"_s);
    file(D::a1df_Cfg_DIRECTORY, cfg, D::a1df_Cfg_DBLocJSON, u"dbLoc.json"_s);
    // Only the folder is registered; the identifiers of its contents, such as
    // a1df_Dati_AziendaJSON, therefore give null or empty answers.
    dir(D::a1df_Dati_DIRECTORY, u"Dati"_s);
    const QString db = dir(D::a1df_Db_DIRECTORY, u"Db"_s);
    file(D::a1df_Db_DIRECTORY, db, D::a1df_Db_DatabaseSDB, u"cx2.sdb"_s);
    const QString sc = dir(D::a1df_ServerCache_DIRECTORY, u"ServerCache"_s);
    file(D::a1df_ServerCache_DIRECTORY, sc, D::a1df_ServerCache_SCInfoJSON, u"sc_info.json"_s);
    const QString topo = dir(D::a1df_Topologia_DIRECTORY, u"Topologia"_s);
    file(D::a1df_Topologia_DIRECTORY, topo, D::a1df_Topologia_TopologiaJSON, u"topologia.json"_s);
}

// The result receives copies of the two vectors, so running the builder again does not change a
// structure handed out earlier.
IAppV1DirectoriesAndFiles TAppV1DirectoriesAndFilesBuilder::GetDirectoriesAndFiles() {
    ReadDirectoriesAndFiles();
    return std::make_shared<const TAppV1DirectoriesAndFiles>(FAppPath, FAppSeasonYear, FErrorExists, FErrorMessage,
                                                             FDirectories, FFiles);
}

TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_DetectUseEmbeddedDB(const TAppV1DirectoriesAndFiles* a_structure) {
    using R = TAppUseEmbeddedDBDetectionResult;
    if (!a_structure || !CartellaEsiste(a_structure->GetAppPath())) return R::aedbr_Error;
    const IAppV1File loc = a_structure->GetFileItem(TAppV1DirAndFiles::a1df_Cfg_DBLocJSON);
    // No data-location file means the embedded database, not an error. Only an existing file is
    // opened and interpreted.
    if (!loc || !loc->FileExists()) return R::aedbr_Yes;
    return DetectedPreviousVersion_ReadDbLocationFile(loc->GetFilePathAndName());
}

TDetectedPreviousVersion::TDetectedPreviousVersion(int32_t a_seasonYear, QString a_appPath, bool a_appPathExists,
                                                   TAppUseEmbeddedDBDetectionResult a_useEmbeddedDB,
                                                   IAppV1DirectoriesAndFiles a_directoriesAndFilesV1)
    : FSeasonYear(a_seasonYear), FAppPath(std::move(a_appPath)), FAppPathExists(a_appPathExists),
      FUseEmbeddedDB(a_useEmbeddedDB), FDirectoriesAndFilesV1(std::move(a_directoriesAndFilesV1)) {}

void TDetectedPreviousVersionListBuilder::Add(IDetectedPreviousVersion a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

// The items are copied, so the builder can go on collecting and create further lists.
IDetectedPreviousVersionList TDetectedPreviousVersionListBuilder::CreateList() const {
    return std::make_shared<const TDetectedPreviousVersionList>(FItems);
}

// Null items are dropped first because the comparison dereferences both sides. The sort is stable,
// so two entries of the same year keep the order they were given in, and GetByYear returns the
// first of them.
TDetectedPreviousVersionList::TDetectedPreviousVersionList(std::vector<IDetectedPreviousVersion> a_items) {
    for (auto& i : a_items)
        if (i) FItems.push_back(std::move(i));
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return a->GetSeasonYear() > b->GetSeasonYear(); });
}

// With 2023 on a server, 2022 embedded and 2021 embedded the answer is 2022. Entries with an error
// verdict are passed over like those on a server.
int32_t TDetectedPreviousVersionList::GetUseEmbeddedDBMostRecentYear() const {
    int32_t best = 0;
    for (const auto& i : FItems)
        if (i->GetDirectoryExists() && i->GetUseEmbeddedDB() == TAppUseEmbeddedDBDetectionResult::aedbr_Yes)
            best = std::max(best, i->GetSeasonYear());
    return best;
}

IDetectedPreviousVersion TDetectedPreviousVersionList::GetByYear(int32_t a_year) const {
    for (const auto& i : FItems)
        if (i->GetSeasonYear() == a_year) return i;
    return nullptr;
}

QString TDetectedPreviousVersionList::ToLogText() const { return TDetectedPreviousVersionListLogTextHelper::ToLogText(this); }

// A null list gives an empty text, while an empty list still gives the heading with year 0 and
// count 0.
QString TDetectedPreviousVersionListLogTextHelper::ToLogText(const TDetectedPreviousVersionList* a_list) {
    if (!a_list) return QString();
    QString t = u"[Detect Previous Versions]\n"_s;
    t += Format(u"  EmbeddedDB Most Recent Year: %d;\n"_s, {a_list->GetUseEmbeddedDBMostRecentYear()});
    t += Format(u"  Count: %d;\n"_s, {a_list->Count()});
    int32_t n = 0;
    for (const auto& i : a_list->GetDetectedApps()) {
        if (!i) continue;
        ++n;
        t += Format(u"  Prev App %d of %d:\n"_s, {n, a_list->Count()});
        t += Format(u"    Year: %d\n"_s, {i->GetSeasonYear()});
        t += Format(u"    Path: %s\n"_s, {i->GetAppPath()});
        t += Format(u"    Path exists: %s\n"_s, {i->GetDirectoryExists() ? u"True"_s : u"False"_s});
        t += Format(u"    Embedded DB: %s\n"_s, {TestoEmbedded(i->GetUseEmbeddedDB())});
        t += Format(u"    Files version: %d\n"_s, {i->GetAppDirectoriesAndFilesVersion()});
    }
    return t;
}

// The years are walked downwards and each one adds an entry, so the count depends on the range of
// years and not on what is on the disk.
IDetectedPreviousVersionList TDetectedPreviousVersionController::Detect(int32_t a_currentSeasonYear) {
    const int32_t current = a_currentSeasonYear > 0 ? a_currentSeasonYear : TCalvexaPathHelper::GetAppSeasonYear();
    TDetectedPreviousVersionListBuilder builder;
    for (int32_t y = current - 1; y >= kPrimoAnnoRilevabile; --y) builder.Add(CreateDetectedPreviousVersion(y));
    return builder.CreateList();
}

// The upper limit comes from the build's own season, not from a year passed to Detect: for a build
// of season 2024, 2023 is accepted and 2024 raises.
IDetectedPreviousVersion TDetectedPreviousVersionController::DetectOnePrevYear(int32_t a_prevSeason) {
    const int32_t current = TCalvexaPathHelper::GetAppSeasonYear();
    if (a_prevSeason <= 0 || a_prevSeason >= current)
        throw Exception(Format(u"Argument out of range: PrevSeason. Range: < %d."_s, {current}));
    return CreateDetectedPreviousVersion(a_prevSeason);
}

TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocationFile(const QString& a_filePathAndName) {
    using R = TAppUseEmbeddedDBDetectionResult;
    if (a_filePathAndName.isEmpty()) return R::aedbr_Error;
    if (!QFileInfo::exists(a_filePathAndName)) return R::aedbr_Yes;
    TDbLocationCfg cfg;
    TDbLocationCfg_Repository_File repo(a_filePathAndName);
    QString err;
    // The settings are checked only after a successful load. An unreadable or invalid file becomes
    // an error and is not taken for embedded, unlike a missing one; the text in err is not passed
    // on.
    if (!repo.Load(&cfg, err) || !cfg.IsValidData()) return R::aedbr_Error;
    // A database on the local network and one in the cloud both count as not embedded.
    switch (cfg.FDbLocation) {
        case TDbLocation_Enum::dbl_Embedded: return R::aedbr_Yes;
        case TDbLocation_Enum::dbl_LAN:
        case TDbLocation_Enum::dbl_Cloud: return R::aedbr_No;
        default: return R::aedbr_Error;
    }
}

// Reaches the same verdict from the folder alone, without building the structure. The relative
// path has to match the one the builder registers for a1df_Cfg_DBLocJSON.
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocation(const QString& a_appPath) {
    if (!CartellaEsiste(a_appPath)) return TAppUseEmbeddedDBDetectionResult::aedbr_Error;
    return DetectedPreviousVersion_ReadDbLocationFile(
        QDir(a_appPath).filePath(u"Cfg/dbLoc.json"_s));
}
