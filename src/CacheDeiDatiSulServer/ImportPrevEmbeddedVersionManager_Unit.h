#pragma once
// The access point to the import steps of one earlier season that kept its data embedded: the
// two season years, a fresh controller per step, the shared import log, the status helper of
// that season and the record of each completed step. It runs no step itself; a caller records a
// step only after its controller reported success.

#include <QString>
#include <cstdint>
#include <memory>

#include "CacheDeiDatiSulServer/ImportPrevVersionLocalJSONFileNames_Unit.h"

class IImportFromPrevVersionLogController;
class IImportPrevEmbeddedProjectController;
class IImportPrevEmbeddedSameSeasonBookingsInLocalDBController;
class IPrevEmbeddedDBReader;
class TImportPrevBookingsReport;
class TImportPrevEmbeddedVersionDBPathsAndFileNames;
class TImportPrevVersionStatusHelper;

// The local JSON files that hold an earlier season's imported data: the folder "DSv<year>" of the
// current season folder with "prenotazioni_<year>.json" and the project files of that season.
class TImportPrevEmbeddedVersionLocalJSONFileNames final : public IImportPrevVersionLocalJSONFileNames {
public:
    explicit TImportPrevEmbeddedVersionLocalJSONFileNames(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    QString GetFolderPathAndName() const override;
    QString GetFilePathAndName_DatiJSON() const override;
    QString GetFilePathAndName_TopologiaJSON() const override;
    QString GetFilePathAndName_PacchettiJSON() const override;
    QString GetFilePathAndName_RisorseJSON() const override;
    QString GetFilePathAndName_ConvenzioniJSON() const override;

private:
    QString File(const QString& a_pattern) const;
    int32_t FPrevSeasonYear;
};

// Reads the bookings of the earlier embedded database (opened read-only), keeps those whose stay
// begins in the earlier season year or later and saves them into the local JSON file above,
// with the earlier project's files beside it. Writes its report section by section, also into
// the shared import log. Runs on its caller's thread with a connection of its own.
class TImportaDati_Da_2019_A_2020 {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportaDati_Da_2019_A_2020(int32_t a_prevSeasonYear);
    ~TImportaDati_Da_2019_A_2020();
    int32_t GetPrevSeasonYear() const { return FNomi.GetPrevSeasonYear(); }
    int32_t GetCurrentSeasonYear() const { return FCurrentSeasonYear; }
    const TImportPrevEmbeddedVersionDBPathsAndFileNames& GetPrevEmbeddedDBPathHelper() const { return *FPrevEmbeddedDBPathHelper; }
    const TImportPrevEmbeddedVersionLocalJSONFileNames& GetImportPrevEmbeddedDataLocalFiles() const { return FNomi; }
    [[nodiscard]] bool ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile();
    // The report of the last run.
    QString GetProcedureDescription() const;

private:
    TImportPrevEmbeddedVersionLocalJSONFileNames FNomi;
    int32_t FCurrentSeasonYear;
    std::unique_ptr<IImportFromPrevVersionLogController> FFileLogController;
    std::unique_ptr<TImportPrevBookingsReport> FProcedureDescription;
    std::unique_ptr<TImportPrevEmbeddedVersionDBPathsAndFileNames> FPrevEmbeddedDBPathHelper;
    std::unique_ptr<IPrevEmbeddedDBReader> FBookingsReaderFromPrevEmbeddedDBHelper;
};

class TImportPrevEmbeddedVersionManager {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevEmbeddedVersionManager(int32_t a_prevSeasonYear);
    ~TImportPrevEmbeddedVersionManager();
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    int32_t GetCurrentSeasonYear() const { return FCurrentSeasonYear; }
    // Made on the first call; every call gives that same writer. Not guarded: one manager is used
    // from one thread at a time.
    std::shared_ptr<IImportFromPrevVersionLogController> GetLogController() const;
    // A new controller on every call.
    std::shared_ptr<IImportPrevEmbeddedProjectController> CreateImportPrevEmbeddedProjectController() const;
    std::unique_ptr<TImportaDati_Da_2019_A_2020> CreateImportPrevEmbeddedBookingsInLocalJSONFilesController() const;
    std::shared_ptr<IImportPrevEmbeddedSameSeasonBookingsInLocalDBController>
    CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController() const;
    TImportPrevVersionStatusHelper* GetImportPrevVersionStatusHelper() const { return FStatus.get(); }
    // Each records its step as done now, with the earlier database file; a failed save leaves no
    // trace.
    void WriteStatus_PrevEmbeddedProjectImported() const;
    void WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles() const;
    void WriteStatus_ImportSameSeasonBookingsInCurrentEmbeddedDB() const;

private:
    QString PrevDBFilePathAndName() const;
    int32_t FPrevSeasonYear;
    int32_t FCurrentSeasonYear;
    std::unique_ptr<TImportPrevVersionStatusHelper> FStatus;
    mutable std::shared_ptr<IImportFromPrevVersionLogController> FLogController;
};
