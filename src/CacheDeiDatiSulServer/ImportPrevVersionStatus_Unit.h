#pragma once
// What is known of the import from an earlier season: where that season's embedded database
// lies, and the status file ("DSv<year>/importv<year>state.json" in this season's folder) that
// remembers, among the steps of the import, whether the start-up hint was already shown.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/LocalFile_ImportState/ImportaDaV2019_Cfg_Unit.h"

class TImportPrevEmbeddedVersionDBPathsAndFileNames {
public:
    // Raises Exception "Argument is null: PrevSeason." for a year below 1.
    explicit TImportPrevEmbeddedVersionDBPathsAndFileNames(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    // The documents folder / "Calvexa<year>".
    QString GetPrevAppBasePath() const;
    // GetPrevAppBasePath / "Db" / "cx2.sdb".
    QString GetPrevDBFilePathAndName() const;
    bool GetPrevDBFileExists() const;

private:
    int32_t FPrevSeasonYear;
};

// The earlier installation's project files. None of these looks at the disk.
class TImportPrevEmbeddedVersionProjectPathsAndFileNames {
public:
    // Raises Exception "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevEmbeddedVersionProjectPathsAndFileNames(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    QString GetFolderPath_Calvexa() const;
    QString GetFolderPath_Topologia() const;
    QString GetFolderPath_Progetto() const;
    QString GetFilePathAndName_TopologiaJSON() const;
    QString GetFilePathAndName_UtentiEPasswordJSON() const;
    QString GetFilePathAndName_AziendeSoggettoJSON() const;
    QString GetFilePathAndName_StagioniJSON() const;
    QString GetFilePathAndName_SettoriLogiciJSON() const;
    QString GetFilePathAndName_ListinoCompletoJSON() const;
    QString GetFilePathAndName_PacchettiJSON() const;
    QString GetFilePathAndName_RisorseJSON() const;
    QString GetFilePathAndName_ConvenzioniJSON() const;

private:
    int32_t FPrevSeasonYear;
};

class TImportPrevVersionStatusHelper {
public:
    // Raises Exception "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevVersionStatusHelper(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    // The status file; its folder is created when missing.
    QString GetFilePathAndName() const;
    // Why the status file, which exists, does not read, with its name and its ".bak" (kept now);
    // empty for a good or missing file. Such a file answers dsdir_Errore below, never "to be
    // imported": whether an import ran is not known, and the operator is asked.
    QString DannoDelloStato() const;
    // True only when the file loads and its flag is set.
    bool MessaggioImportaDaVPrecedenteVisualizzato() const;
    // Sets the flag, keeping what the file already records (a missing file starts a new
    // record); false when the file could not be written, and for a file that does not read,
    // which it leaves as it is.
    [[nodiscard]] bool SetMessaggioImportaDaVPrecedenteVisualizzato() const;
    // Already done only when both the project and the bookings' local file were recorded.
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult DeterminaSeDeviImportare() const;
    // One group each, against the database file it was recorded for ("" matches any).
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult DeterminaSeDeviImportare_Progetto(const QString& APrevDBFilePathAndName) const;
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult DeterminaSeDeviImportare_Dati(const QString& APrevDBFilePathAndName) const;
    TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult DeterminaSeDeviImportare_Dati_2019(const QString& APrevDBFilePathAndName) const;
    // Each records its step as done now with the earlier database file; false when the file
    // could not be written. A file that does not read is kept as ".bak" and replaced by a new
    // record of this step alone (not written at all when its copy cannot be kept).
    [[nodiscard]] bool Write_ImportazioneEseguita_Progetto(const QString& a_dbFilePathAndName) const;
    [[nodiscard]] bool Write_ImportazioneEseguita_Dati(const QString& a_dbFilePathAndName) const;
    [[nodiscard]] bool Write_ImportazioneEseguita_Dati_Prenotazioni2019(const QString& a_dbFilePathAndName) const;
    QString Read_DbFilePathAndName_forProject() const;
    QString Read_DbFilePathAndName_forData() const;
    // Whether the step's flag is set in the file ("project", "dataRead" or "data").
    bool ImportazioneEseguita(const QString& a_step) const;

private:
    // Loads the state (a new one when missing; when broken only with a_sostituisciIlleggibile),
    // changes it and saves it.
    [[nodiscard]] bool Aggiorna(const std::function<void(TImportaDaV2019_Cfg&)>& a_change,
                                bool a_sostituisciIlleggibile) const;
    std::unique_ptr<TImportaDaV2019_Cfg> Carica() const;
    // The state; null with a_danno for a file that does not read.
    std::unique_ptr<TImportaDaV2019_Cfg> Carica(QString& a_danno) const;
    int32_t FPrevSeasonYear;
    std::unique_ptr<TImportPrevVersionStatusFile> FStatusFile;
};
