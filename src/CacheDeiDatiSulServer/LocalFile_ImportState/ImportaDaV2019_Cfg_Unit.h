#pragma once
// The import state of one earlier season: whether its project, its bookings read into the local
// file and its same-season bookings were imported, from which database file and when, and whether
// the start-up hint was shown. Kept in "DSv<year>/importv<year>state.json" of this season's
// folder (UTF-8 with a byte-order mark).
//
// A state file that exists but does not read is damage, never "nothing imported": an empty one,
// one whose flags are neither 0 nor 1 (the writer gives 1 or nothing), one that is not JSON or
// holds a date that does not read. Its reader says why, it is kept as
// "importv<year>state.json.bak", and the operator is told before anything is written over it.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TImportaDaV2019_Cfg {
public:
    TImportaDaV2019_Cfg();  // the creation time is now
    void Clear();
    void PreparaNuovo();
    void ImpostaModificato();
    void Imposta_ProgettoImportato(const QString& ADbFilePathAndName);
    void Imposta_DatiImportato(const QString& ADbFilePathAndName);
    void Imposta_Dati_Prenotazioni2019_Importato(const QString& ADbFilePathAndName);

    TDateTime FCreate_DateTimeUTC = 0;
    TDateTime FLastWrite_DateTimeUTC = 0;
    bool FProgettoImportati = false;
    TDateTime FProgettoImportati_DateTimeUTC = 0;
    QString FProgettoImportati_DbFilePathAndName;
    bool FDatiImportati = false;
    TDateTime FDatiImportati_DateTimeUTC = 0;
    QString FDatiImportati_DbFilePathAndName;
    bool FDatiImportati_PrenotazioniV2019 = false;
    TDateTime FDatiImportati_PrenotazioniV2019_DateTimeUTC = 0;
    QString FDatiImportati_PrenotazioniV2019_DbFilePathAndName;
    bool FMessaggioImportaDaVPrecedenteVisualizzato = false;
};

// Ordinals are stored; never reorder.
enum class TImportaDaV2019_Cfg_DeterminaSeDeviImportareResult : int32_t {
    dsdir_ImportazioneGiaEseguita = 0,
    dsdir_ImportazioneNonPossibile = 1,
    dsdir_DeviImportare = 2,
    dsdir_Errore = 3,
};

struct TImportaDaV2019_Cfg_JSONReader {
    TImportaDaV2019_Cfg_JSONReader() = delete;
    // Clears the state, then fills it; an empty text succeeds with the cleared state (an empty
    // file is refused by the file's reading). A flag other than missing, 0, 1, true or false
    // fails, and the state is left cleared.
    [[nodiscard]] static bool String_in_Obj(const QString& a_text, TImportaDaV2019_Cfg* a_model);
    // The same with why not (the text is not a JSON object, a date or a flag does not read).
    [[nodiscard]] static bool String_in_Obj(const QString& a_text, TImportaDaV2019_Cfg* a_model, QString& a_motivo);
    static std::unique_ptr<TImportaDaV2019_Cfg> String_to_Obj(const QString& a_text);
};

struct TImportaDaV2019_Cfg_JSONWriter {
    TImportaDaV2019_Cfg_JSONWriter() = delete;
    // "" for no state or any failure.
    static QString Obj_to_String(const TImportaDaV2019_Cfg* a_model);
};

class IFileHelper {
public:
    virtual ~IFileHelper() = default;
    // Both raise "Argument is null: FilePathAndName." for an empty path.
    [[nodiscard]] virtual bool FileExists(const QString& AFilePathAndName, bool& AFileExists, QString& AErrorText) = 0;
    [[nodiscard]] virtual bool DeleteFile(const QString& AFilePathAndName, QString& AErrorText) = 0;
};

class TFileHelper final : public IFileHelper {
public:
    [[nodiscard]] bool FileExists(const QString& AFilePathAndName, bool& AFileExists, QString& AErrorText) override;
    [[nodiscard]] bool DeleteFile(const QString& AFilePathAndName, QString& AErrorText) override;
};

class IImportPrevVersionStatusFile {
public:
    virtual ~IImportPrevVersionStatusFile() = default;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual QString GetFilePathAndName() const = 0;
    virtual bool FileExists() = 0;
    [[nodiscard]] virtual bool DeleteFile() = 0;
    virtual std::unique_ptr<TImportaDaV2019_Cfg> LoadFromFile(bool& AFileExists) = 0;
    // As LoadFromFile; a file that exists but does not read (an empty one too) gives null with
    // AFileExists true, is kept as ".bak", and ADanno tells the operator its name, why and where
    // the copy is (empty for a good or missing file).
    virtual std::unique_ptr<TImportaDaV2019_Cfg> LoadFromFile(bool& AFileExists, QString& ADanno) = 0;
    [[nodiscard]] virtual bool SaveToFile(TImportaDaV2019_Cfg* AModel) = 0;
};

class TImportPrevVersionStatusFile final : public IImportPrevVersionStatusFile {
public:
    // Raises "Argument is null: PrevSeasonYear." for a year below 1.
    explicit TImportPrevVersionStatusFile(int32_t APrevSeasonYear);
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    // Creates the "DSv<year>" folder when missing.
    QString GetFilePathAndName() const override;
    bool FileExists() override;
    [[nodiscard]] bool DeleteFile() override;
    std::unique_ptr<TImportaDaV2019_Cfg> LoadFromFile(bool& AFileExists) override;
    std::unique_ptr<TImportaDaV2019_Cfg> LoadFromFile(bool& AFileExists, QString& ADanno) override;
    // Never writes an empty text: a state that cannot be turned into text answers false. A file
    // there that does not read is replaced only once its ".bak" is kept.
    [[nodiscard]] bool SaveToFile(TImportaDaV2019_Cfg* AModel) override;

private:
    int32_t FPrevSeasonYear;
    std::unique_ptr<IFileHelper> FFileHelper;
};
