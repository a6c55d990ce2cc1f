#pragma once
// The files of a season's data folder by kind: their names, display texts and subfolders, and
// the search for a project's files inside a folder copied from another computer.

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

// A subfolder of a season's data folder.
enum class TProjectDirectoryId : int32_t {
    pdid_NotSpecified,
    pdid_Cfg,
    pdid_Db,
    pdid_ProjectData,
    pdid_ProjectTopology,
};

// A project file by kind.
enum class TProjectFileId : int32_t {
    pfid_NotSpecified,
    pfid_Db_cx2SDB,
    pfid_Topology_TopologyJSON,
    pfid_Data_FirmJSON,
    pfid_Data_BookingCodeFormatJSON,
    pfid_Data_ConventionsJSON,
    pfid_Data_PacketsJSON,
    pfid_Data_ResourcesJSON,
    pfid_Data_SeasonsJSON,
    pfid_Data_UsersJSON,
    pfid_Cfg_BeachViewLocalOptionsJSON,
    pfid_Cfg_DatabaseLocationJSON,
    pfid_Cfg_PrintGridSlotsCfgJSON,
    pfid_Cfg_PrintReceiptCfgJSON,
    pfid_Cfg_TicketPrinterLocalCfgJSON,
};

struct TProjectFoldersNameAndFilesNameHelper {
    TProjectFoldersNameAndFilesNameHelper() = delete;
    // The kind of a file from the last component of its path, ignoring case.
    static TProjectFileId GetFileId(const QString& FileName);
    static QString GetFolderName(TProjectDirectoryId a_folderId);
    // The file name of a kind; empty for pfid_NotSpecified.
    static QString GetFileName(TProjectFileId a_fileId);
};

struct TProjectFileIdHelper {
    TProjectFileIdHelper() = delete;
    static QString ToDisplayText(TProjectFileId a_fileId);
};

class TProjectFilesPath {
public:
    TProjectFilesPath() = default;

    void Clear();
    // Maps the files found in the four subfolders of a_folderPath (the first of each kind kept).
    [[nodiscard]] bool PrepareFrom(const QString& AFolderPath);
    // The first folder, a_path itself or one below it, that has "Db", "Dati" and "Topologia".
    static QString FindRootCalvexaFolders(const QString& Path);
    [[nodiscard]] bool FileExists(TProjectFileId FileId) const;
    [[nodiscard]] bool AllFilesExists(const QList<TProjectFileId>& FileIds) const;
    QString GetFilePathAndName(TProjectFileId FileId) const;
    QString GetFolderPath_ProjectDataImagesPackets() const;
    QString GetFolderPath_ProjectDataImagesResources() const;
    QString GetFolderPath_ProjectDataImagesSeasons() const;

    QString SubFolder_Db() const { return FSubFolder_Db; }
    QString SubFolder_ProjectData() const { return FSubFolder_ProjectData; }
    QString SubFolder_ProjectTopology() const { return FSubFolder_ProjectTopology; }
    QString SubFolder_Cfg() const { return FSubFolder_Cfg; }

private:
    QString ImagesFolder() const;

    QMap<TProjectFileId, QString> FDict_FileId_FilePathAndName;
    QString FSubFolder_Db;
    QString FSubFolder_ProjectData;
    QString FSubFolder_ProjectTopology;
    QString FSubFolder_Cfg;
};
