#pragma once
// The local JSON files into which an earlier season's data downloaded from the LAN server were
// written ("PrevDataCS" of the season folder), the detection of the seasons found there, and the
// year of the season before the one this build serves.

#include <QList>
#include <QString>
#include <cstdint>

struct TCurrentSeasonYearHelper {
    TCurrentSeasonYearHelper() = delete;
    static int32_t GetCurrentSeasonYear();
    static int32_t GetPrevSeasonYear();
};

class TImportPrevServerVersionLocalJSONFileNames {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year of 0 or less.
    explicit TImportPrevServerVersionLocalJSONFileNames(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    QString GetFolderPathAndName() const;
    QString GetFilePathAndName_DatiJSON() const;        // "prenotazioni_%d.json"
    QString GetFilePathAndName_TopologiaJSON() const;   // "topologia_%d.json"
    QString GetFilePathAndName_PacchettiJSON() const;
    QString GetFilePathAndName_RisorseJSON() const;
    QString GetFilePathAndName_ConvenzioniJSON() const;
    QString GetFilePathAndName_StagioniJSON() const;

private:
    QString File(const QString& a_pattern) const;
    int32_t FPrevSeasonYear;
};

// The earlier seasons whose bookings file lies in the folder of data from the server.
class TDetectedPrevSeasonsFilesDownloadedFromServer {
public:
    bool GetErrorExists() const { return !FError.isEmpty(); }
    QString GetErrorMessage() const { return FError; }
    // 0 when none was found.
    int32_t GetMostRecentYear() const;
    QList<int32_t> Years() const { return FYears; }

private:
    friend struct TDetectedPrevSeasonsFilesDownloadedFromServerFactory;
    QList<int32_t> FYears;
    QString FError;
};

struct TDetectedPrevSeasonsFilesDownloadedFromServerFactory {
    TDetectedPrevSeasonsFilesDownloadedFromServerFactory() = delete;
    static TDetectedPrevSeasonsFilesDownloadedFromServer DetectFiles();
};
