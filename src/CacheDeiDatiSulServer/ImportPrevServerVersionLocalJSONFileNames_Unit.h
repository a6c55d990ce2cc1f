#pragma once
// The local JSON files into which an earlier season's data downloaded from the LAN server were
// written ("PrevDataCS" of the season folder), the detection of the seasons found there, and the
// year of the season before the one this build serves.

#include <QList>
#include <QString>
#include <cstdint>

#include "CacheDeiDatiSulServer/ImportPrevVersionLocalJSONFileNames_Unit.h"

struct TCurrentSeasonYearHelper {
    TCurrentSeasonYearHelper() = delete;
    static int32_t GetCurrentSeasonYear();
    // The earlier season of the stored import choice; 0 when none.
    static int32_t GetPrevSeasonYear();
};

class TImportPrevServerVersionLocalJSONFileNames final : public IImportPrevVersionLocalJSONFileNames {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year of 0 or less.
    explicit TImportPrevServerVersionLocalJSONFileNames(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    QString GetFolderPathAndName() const override;
    QString GetFilePathAndName_DatiJSON() const override;        // "prenotazioni_%d.json"
    QString GetFilePathAndName_TopologiaJSON() const override;   // "topologia_%d.json"
    QString GetFilePathAndName_PacchettiJSON() const override;
    QString GetFilePathAndName_RisorseJSON() const override;
    QString GetFilePathAndName_ConvenzioniJSON() const override;
    QString GetFilePathAndName_StagioniJSON() const;
    QString GetFilePathAndName_SeasonsJSON() const { return GetFilePathAndName_StagioniJSON(); }
    // The build's season year, read at creation.
    int32_t GetCurrentSeasonYear() const { return FCurrentSeasonYear; }

private:
    QString File(const QString& a_pattern) const;
    int32_t FPrevSeasonYear;
    int32_t FCurrentSeasonYear;
};

enum class TPrevSeasonFileDownloadedFromServerID : uint8_t {
    pssid_Bookings = 0,          // "prenotazioni"
    pssid_ProjectTopology = 1,   // "topologia"
    pssid_ProjectPackets = 2,    // "pacchetti"
    pssid_ProjectEquipments = 3, // "risorse"
    pssid_ProjectConventions = 4,// "convenzioni"
    pssid_ProjectSeasons = 5,    // "stagioni"
};

struct TDetectedPrevSeasonFileDownloadedFromServer {
    TPrevSeasonFileDownloadedFromServerID FileID = TPrevSeasonFileDownloadedFromServerID::pssid_Bookings;
    int32_t Year = 0;
    QString FilePathAndName;
};

// The files of earlier seasons found in the folder of data from the server: one kind of data
// of one season per file, both told by its name ("prenotazioni_2023.json", "Topologia_2022.JSON",
// "stagioni2021.json").
class TDetectedPrevSeasonsFilesDownloadedFromServer {
public:
    bool GetErrorExists() const { return FErrorExists; }
    QString GetErrorMessage() const { return FError; }
    QString GetPath() const { return FPath; }
    // The distinct years, most recent first.
    QList<int32_t> GetYears() const { return FYears; }
    QList<int32_t> Years() const { return FYears; }
    // 0 when no file was found (and for an error).
    int32_t GetMostRecentYear() const { return FYears.isEmpty() ? 0 : FYears.first(); }
    const QList<TDetectedPrevSeasonFileDownloadedFromServer>& GetFiles() const { return FFiles; }
    // The first file of that kind and year (a year of 0 or less: the most recent); "" when none.
    [[nodiscard]] bool GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID a_fileID, int32_t a_year,
                                          QString& a_filePathAndName) const;
    QString GetBookingsFilePathAndName() const;
    QString GetProjectTopologyFilePathAndName() const;

private:
    friend struct TDetectedPrevSeasonsFilesDownloadedFromServerFactory;
    bool FErrorExists = false;
    QString FError;
    QString FPath;
    QList<TDetectedPrevSeasonFileDownloadedFromServer> FFiles;
    QList<int32_t> FYears;
};

struct TDetectedPrevSeasonsFilesDownloadedFromServerFactory {
    TDetectedPrevSeasonsFilesDownloadedFromServerFactory() = delete;
    // The default folder ("PrevDataCS", made when missing).
    static TDetectedPrevSeasonsFilesDownloadedFromServer DetectFiles();
    // Never raises for the folder's state: an empty name or a missing folder is an error result.
    static TDetectedPrevSeasonsFilesDownloadedFromServer DetectFiles(const QString& a_downloadPath);
    // The year a row of prefix a_prefix reads from the file name; false when it does not accept it.
    [[nodiscard]] static bool AcceptsFile(const QString& a_prefix, const QString& a_fileName, int32_t& a_year);
};
