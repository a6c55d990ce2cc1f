#pragma once
// Earlier seasons' installations on this device: each season keeps its data in a sibling
// folder "Calvexa<year>" of the documents folder. Detect looks at every earlier year down to
// 2019 and tells, for each, whether its folder exists and whether its bookings were kept in the
// embedded database ("Cfg/dbLoc.json" missing or saying embedded) or on a server.

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The folders and files of an earlier installation (folder-and-file structure version 1). One
// namespace for both, so every identifier names one folder or one file. Ordinals never reorder.
enum class TAppV1DirAndFiles : uint8_t {
    a1df_Root_DIRECTORY,
    a1df_Root_CfgINI,
    a1df_Root_CfgIstruzioniJSON,
    a1df_Root_LUAccessJSON,
    a1df_Cfg_DIRECTORY,
    a1df_Cfg_BeachViewLocalOptionsJSON,
    a1df_Cfg_ClientDeviceAuthJSON,
    a1df_Cfg_DBLocJSON,
    a1df_Dati_DIRECTORY,
    a1df_Dati_Immagini_DIRECTORY,
    a1df_Dati_AziendaJSON,
    a1df_Dati_ConvenzioniJSON,
    a1df_Dati_PacchettiJSON,
    a1df_Dati_RisorseJSON,
    a1df_Dati_StagioniJSON,
    a1df_Dati_UtentiJSON,
    a1df_Db_DIRECTORY,
    a1df_Db_DatabaseSDB,
    a1df_ImportFromPrevApp_DIRECTORY,
    a1df_ServerCache_DIRECTORY,
    a1df_ServerCache_SCInfoJSON,
    a1df_Topologia_DIRECTORY,
    a1df_Topologia_TopologiaJSON,
};

class TAppV1Directory {
public:
    TAppV1Directory(TAppV1DirAndFiles a_id, QString a_path) : FDirectoryID(a_id), FPath(std::move(a_path)) {}
    TAppV1DirAndFiles GetDirectoryID() const { return FDirectoryID; }
    const QString& GetPath() const { return FPath; }
    // Looks at the disk on every call; false for an empty path.
    bool Exists() const;

private:
    TAppV1DirAndFiles FDirectoryID;
    QString FPath;
};
using IAppV1Directory = std::shared_ptr<const TAppV1Directory>;

class TAppV1File {
public:
    TAppV1File(TAppV1DirAndFiles a_parentId, TAppV1DirAndFiles a_fileId, QString a_filePathAndName)
        : FParentDirectoryID(a_parentId), FFileID(a_fileId), FFilePathAndName(std::move(a_filePathAndName)) {}
    TAppV1DirAndFiles GetParentDirectoryID() const { return FParentDirectoryID; }
    TAppV1DirAndFiles GetFileID() const { return FFileID; }
    const QString& GetFilePathAndName() const { return FFilePathAndName; }
    // Looks at the disk on every call; false for an empty name.
    bool FileExists() const;

private:
    TAppV1DirAndFiles FParentDirectoryID;
    TAppV1DirAndFiles FFileID;
    QString FFilePathAndName;
};
using IAppV1File = std::shared_ptr<const TAppV1File>;

class TAppV1DirectoriesAndFiles {
public:
    // Raises Exception when an identifier is registered twice.
    TAppV1DirectoriesAndFiles(QString a_appPath, int32_t a_seasonYear, bool a_errorExists, QString a_errorMessage,
                              std::vector<IAppV1Directory> a_directories, std::vector<IAppV1File> a_files);
    const QString& GetAppPath() const { return FAppPath; }
    int32_t GetSeasonYear() const { return FAppSeasonYear; }
    bool GetErrorExists() const { return FErrorExists; }
    const QString& GetErrorMessage() const { return FErrorMessage; }
    bool GetDirectoryExists(TAppV1DirAndFiles a_id) const;
    QString GetDirectoryPath(TAppV1DirAndFiles a_id) const;
    IAppV1Directory GetDirectoryItem(TAppV1DirAndFiles a_id) const;
    bool GetFileExists(TAppV1DirAndFiles a_id) const;
    QString GetFilePathAndName(TAppV1DirAndFiles a_id) const;
    IAppV1File GetFileItem(TAppV1DirAndFiles a_id) const;
    const std::vector<IAppV1Directory>& GetDirectories() const { return FDirectories; }
    const std::vector<IAppV1File>& GetFiles() const { return FFiles; }

private:
    QString FAppPath;
    int32_t FAppSeasonYear;
    bool FErrorExists;
    QString FErrorMessage;
    std::vector<IAppV1Directory> FDirectories;
    std::vector<IAppV1File> FFiles;
    QHash<int, int> FDictIDArrayIndex;  // identifier -> index in the array of its kind
};
using IAppV1DirectoriesAndFiles = std::shared_ptr<const TAppV1DirectoriesAndFiles>;

class TAppV1DirectoriesAndFilesBuilder {
public:
    TAppV1DirectoriesAndFilesBuilder(QString a_appPath, int32_t a_seasonYear)
        : FAppPath(std::move(a_appPath)), FAppSeasonYear(a_seasonYear) {}
    // Checks the season folder again on every call. A missing or empty folder is an error of
    // the result (no items), never an exception.
    IAppV1DirectoriesAndFiles GetDirectoriesAndFiles();

private:
    void ReadDirectoriesAndFiles();
    QString FAppPath;
    int32_t FAppSeasonYear;
    std::vector<IAppV1Directory> FDirectories;
    std::vector<IAppV1File> FFiles;
    bool FErrorExists = false;
    QString FErrorMessage;
};

enum class TAppUseEmbeddedDBDetectionResult : uint8_t { aedbr_Yes = 0, aedbr_No = 1, aedbr_Error = 2 };

class TDetectedPreviousVersion {
public:
    TDetectedPreviousVersion(int32_t a_seasonYear, QString a_appPath, bool a_appPathExists,
                             TAppUseEmbeddedDBDetectionResult a_useEmbeddedDB,
                             IAppV1DirectoriesAndFiles a_directoriesAndFilesV1 = nullptr);
    int32_t GetSeasonYear() const { return FSeasonYear; }
    const QString& GetAppPath() const { return FAppPath; }
    bool GetDirectoryExists() const { return FAppPathExists; }
    int32_t GetAppDirectoriesAndFilesVersion() const { return 1; }
    // Null when the folder did not exist at detection.
    const IAppV1DirectoriesAndFiles& GetDirectoriesAndFilesV1() const { return FDirectoriesAndFilesV1; }
    TAppUseEmbeddedDBDetectionResult GetUseEmbeddedDB() const { return FUseEmbeddedDB; }

private:
    int32_t FSeasonYear;
    QString FAppPath;
    bool FAppPathExists;
    TAppUseEmbeddedDBDetectionResult FUseEmbeddedDB;
    IAppV1DirectoriesAndFiles FDirectoriesAndFilesV1;
};

using IDetectedPreviousVersion = std::shared_ptr<const TDetectedPreviousVersion>;

class TDetectedPreviousVersionList {
public:
    // Sorted by season year, most recent first.
    explicit TDetectedPreviousVersionList(std::vector<IDetectedPreviousVersion> a_items);
    int32_t Count() const { return int32_t(FItems.size()); }
    // The most recent year whose folder exists and kept its data embedded; 0 when none.
    int32_t GetUseEmbeddedDBMostRecentYear() const;
    const std::vector<IDetectedPreviousVersion>& GetDetectedApps() const { return FItems; }
    IDetectedPreviousVersion GetByYear(int32_t a_year) const;
    // Lines ended by a line feed.
    QString ToLogText() const;

private:
    std::vector<IDetectedPreviousVersion> FItems;
};

using IDetectedPreviousVersionList = std::shared_ptr<const TDetectedPreviousVersionList>;

class TDetectedPreviousVersionListBuilder {
public:
    // A null item is ignored.
    void Add(IDetectedPreviousVersion a_item);
    IDetectedPreviousVersionList CreateList() const;

private:
    std::vector<IDetectedPreviousVersion> FItems;
};

struct TDetectedPreviousVersionListLogTextHelper {
    TDetectedPreviousVersionListLogTextHelper() = delete;
    static QString ToLogText(const TDetectedPreviousVersionList* a_list);
};

class TDetectedPreviousVersionController {
public:
    // a_currentSeasonYear <= 0 stands for the build's season year. Every year from the one
    // before down to 2019 yields an entry, also when its folder is missing.
    static IDetectedPreviousVersionList Detect(int32_t a_currentSeasonYear = 0);
    // Raises Exception for a year outside 1 .. build season year - 1.
    static IDetectedPreviousVersion DetectOnePrevYear(int32_t a_prevSeason);
};

// Where the installation of that structure kept its data: error for an empty or missing
// folder, embedded without a data-location file, else what the file says.
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_DetectUseEmbeddedDB(const TAppV1DirectoriesAndFiles* a_structure);
// Where the installation in a_appPath kept its data: error for an empty or missing folder,
// otherwise what its "Cfg/dbLoc.json" says (a missing file counts as embedded).
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocation(const QString& a_appPath);
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocationFile(const QString& a_filePathAndName);
