#pragma once
// "dbLoc.json" on disk: a reader-writer of whole JSON files, the file repository, and the
// class-level operations through which the program reads and changes the data location. Each
// call reads the file again; nothing is cached.
//
// A missing file means a fresh device: its data live here (embedded). A file that exists but
// cannot be used stops the data location instead of falling back to this device: unless what
// could be read of it says "embedded" or "not specified", the operations that derive where the
// data live (GetDbLocation_or_Default, IsDbLocationRESTServer, DbLocation_IsOnServer,
// DbLocation_GetRepositoryType) raise EDbLocationCfgError with the reason, so that bookings are
// never written on this device while the others keep them on the server.

#include <QString>
#include <memory>

#include "Foundation/Exception_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

// The data-location file exists but does not tell where the data live.
class EDbLocationCfgError : public Exception {
public:
    using Exception::Exception;
};

class ILocalJSONFilesReaderWriter {
public:
    virtual ~ILocalJSONFilesReaderWriter() = default;
    // Each raises "Argument is null: File." for an empty file name and never otherwise.
    [[nodiscard]] virtual bool LoadJSONText(const QString& File, QString& JSONText, QString& ErrorText) = 0;
    [[nodiscard]] virtual bool SaveJSONText(const QString& File, const QString& JSONText, bool Overwrite,
                                            QString& ErrorText) = 0;
    [[nodiscard]] virtual bool DeleteJSONFile(const QString& File, bool Flag, QString& ErrorText) = 0;
};

class TAppV1LocalJSONFilesReaderWriter final : public ILocalJSONFilesReaderWriter {
public:
    // With a_soloProprietario every file it writes is owner-only (0600).
    explicit TAppV1LocalJSONFilesReaderWriter(bool a_soloProprietario = false) : FSoloProprietario(a_soloProprietario) {}
    // "File does not exists. File: \"%s\"." for a missing file; the whole file read as UTF-8, or
    // after the byte-order mark of any Unicode encoding.
    [[nodiscard]] bool LoadJSONText(const QString& File, QString& JSONText, QString& ErrorText) override;
    // UTF-8 after a byte-order mark, creating or replacing the file (atomically) whatever
    // Overwrite says.
    [[nodiscard]] bool SaveJSONText(const QString& File, const QString& JSONText, bool Overwrite,
                                    QString& ErrorText) override;
    // A missing file is success.
    [[nodiscard]] bool DeleteJSONFile(const QString& File, bool Flag, QString& ErrorText) override;

private:
    bool FSoloProprietario = false;
};

class IDbLocationCfg_Repository {
public:
    virtual ~IDbLocationCfg_Repository() = default;
    [[nodiscard]] virtual bool Exists() = 0;
    // True when the file was read and its text deserialized into Model.
    [[nodiscard]] virtual bool Load(TDbLocationCfg* Model) = 0;
    [[nodiscard]] virtual bool Save(const TDbLocationCfg* Model, QString& ErrorText, bool Overwrite) = 0;
    [[nodiscard]] virtual bool Delete(bool Flag) = 0;
};

class TDbLocationCfg_Repository_File final : public IDbLocationCfg_Repository {
public:
    explicit TDbLocationCfg_Repository_File(const QString& a_filePathAndName);
    ~TDbLocationCfg_Repository_File() override;

    [[nodiscard]] bool Exists() override;
    [[nodiscard]] bool Load(TDbLocationCfg* Model) override;
    [[nodiscard]] bool Save(const TDbLocationCfg* Model, QString& ErrorText, bool Overwrite) override;
    [[nodiscard]] bool Delete(bool Flag) override;

    // As Load, with the reason of a failure ("" when the file only lacks its "version").
    [[nodiscard]] bool Load(TDbLocationCfg* Model, QString& ErrorText);
    const QString& FilePathAndName() const { return FFilePathAndName; }

private:
    QString FFilePathAndName;
    std::unique_ptr<TAppV1LocalJSONFilesReaderWriter> FReaderWriter;
};

// Every operation works on app file 1, "dbLoc.json" in the season's "Cfg" folder.
struct TDbLocationCfg_Factory {
    TDbLocationCfg_Factory() = delete;

    static QString FilePathAndName();
    // 0 no file, 5 not loadable, 4 loaded but not valid, 1/2/3 a valid file's location, 6 when
    // anything raised. Never raises.
    static TDbLocationCfg_LocalFile_Status_Enum GetLocalCfgFileStatus();
    // A new model filled by LoadFromLocalFile_or_Default; the caller owns it.
    static std::unique_ptr<TDbLocationCfg> CreateFromLocalFile_or_Default();
    // True only when the file was loaded; otherwise Model gets the defaults. Never raises.
    [[nodiscard]] static bool LoadFromLocalFile_or_Default(TDbLocationCfg* Model);
    // Where the data live without raising: true with dbl_Embedded for a missing file, the stored
    // location of a usable file (embedded for "not specified"); false with the reason when the
    // file exists and cannot be used.
    [[nodiscard]] static bool TryGetDbLocation(TDbLocation_Enum& a_location, QString& a_errorText);
    // The stored location, dbl_Embedded without a file. Raises EDbLocationCfgError when the file
    // exists and cannot be used (see the header comment).
    static TDbLocation_Enum GetDbLocation_or_Default();
    // LAN or cloud; raises as GetDbLocation_or_Default.
    static bool IsDbLocationRESTServer();
    [[nodiscard]] static bool Save(const TDbLocationCfg* Model, QString& ErrorText);
    // Saves a default model (embedded); false when anything fails.
    [[nodiscard]] static bool SaveEmbedded();
    [[nodiscard]] static bool Delete();
    // Role starts as not specified; true when the file exists and loads, with dbr_Primario for an
    // embedded location and the stored role otherwise.
    [[nodiscard]] static bool DeterminaRuolo(TDbRole_Enum& Role);
    // False when the file did not load; true without writing when the role is already stored.
    [[nodiscard]] static bool ModificaRuolo(TDbRole_Enum Role);
};

// Both raise EDbLocationCfgError when the data-location file exists and cannot be used.
bool DbLocation_IsOnServer();
TRepositoryType DbLocation_GetRepositoryType();
