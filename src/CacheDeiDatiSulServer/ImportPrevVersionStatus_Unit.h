#pragma once
// What is known of the import from an earlier season: where that season's embedded database
// lies, and the status file ("DSv<year>/importv<year>state.json" in this season's folder) that
// remembers, among the steps of the import, whether the start-up hint was already shown.

#include <QString>
#include <cstdint>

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

class TImportPrevVersionStatusHelper {
public:
    // Raises Exception "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevVersionStatusHelper(int32_t a_prevSeasonYear);
    int32_t GetPrevSeasonYear() const { return FPrevSeasonYear; }
    // The status file; its folder is created when missing.
    QString GetFilePathAndName() const;
    // True only when the file loads and its flag is set.
    bool MessaggioImportaDaVPrecedenteVisualizzato() const;
    // Sets the flag, keeping what the file already records (a missing or broken file starts a
    // new record); false when the file could not be written.
    [[nodiscard]] bool SetMessaggioImportaDaVPrecedenteVisualizzato() const;
    // Each records its step as done now with the earlier database file ("project", "dataRead",
    // "data" with their time and path members); false when the file could not be written.
    [[nodiscard]] bool Write_ImportazioneEseguita_Progetto(const QString& a_dbFilePathAndName) const;
    [[nodiscard]] bool Write_ImportazioneEseguita_Dati(const QString& a_dbFilePathAndName) const;
    [[nodiscard]] bool Write_ImportazioneEseguita_Dati_Prenotazioni2019(const QString& a_dbFilePathAndName) const;
    // Whether the step's flag is set in the file ("project", "dataRead" or "data").
    bool ImportazioneEseguita(const QString& a_step) const;

private:
    [[nodiscard]] bool ScriviFlag(const QString& a_flag, const QString& a_dtKey, const QString& a_dbKey,
                                  const QString& a_db) const;
    int32_t FPrevSeasonYear;
};
