#pragma once
// Earlier seasons' installations on this device: each season keeps its data in a sibling
// folder "Calvexa<year>" of the documents folder. Detect looks at every earlier year down to
// 2019 and tells, for each, whether its folder exists and whether its bookings were kept in the
// embedded database ("Cfg/dbLoc.json" missing or saying embedded) or on a server.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class TAppUseEmbeddedDBDetectionResult : uint8_t { aedbr_Yes = 0, aedbr_No = 1, aedbr_Error = 2 };

class TDetectedPreviousVersion {
public:
    TDetectedPreviousVersion(int32_t a_seasonYear, QString a_appPath, bool a_appPathExists,
                             TAppUseEmbeddedDBDetectionResult a_useEmbeddedDB);
    int32_t GetSeasonYear() const { return FSeasonYear; }
    const QString& GetAppPath() const { return FAppPath; }
    bool GetDirectoryExists() const { return FAppPathExists; }
    int32_t GetAppDirectoriesAndFilesVersion() const { return 1; }
    TAppUseEmbeddedDBDetectionResult GetUseEmbeddedDB() const { return FUseEmbeddedDB; }

private:
    int32_t FSeasonYear;
    QString FAppPath;
    bool FAppPathExists;
    TAppUseEmbeddedDBDetectionResult FUseEmbeddedDB;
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

class TDetectedPreviousVersionController {
public:
    // a_currentSeasonYear <= 0 stands for the build's season year. Every year from the one
    // before down to 2019 yields an entry, also when its folder is missing.
    static IDetectedPreviousVersionList Detect(int32_t a_currentSeasonYear = 0);
    // Raises Exception for a year outside 1 .. build season year - 1.
    static IDetectedPreviousVersion DetectOnePrevYear(int32_t a_prevSeason);
};

// Where the installation in a_appPath kept its data: error for an empty or missing folder,
// otherwise what its "Cfg/dbLoc.json" says (a missing file counts as embedded).
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocation(const QString& a_appPath);
TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocationFile(const QString& a_filePathAndName);
