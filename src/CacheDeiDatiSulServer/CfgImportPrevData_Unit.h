#pragma once
// The remembered choice of an earlier installation to import from ("importPrevData.json" of the
// "Cfg" folder): how it was chosen, its season year and its folder. A file that exists and does
// not read, or holds a number the import screen never writes, reads as no choice, is kept as
// "importPrevData.json.bak" and is told with its name and why.

#include <QString>
#include <cstdint>
#include <memory>

// Ordinals are stored; never reorder.
enum class TPrevAppSelectionMode : int32_t {
    pasm_NotSpecified = 0,
    pasm_AutoDetection = 1,
    pasm_SelectedByUser = 2,
};

class ICfgImportPrevData {
public:
    virtual ~ICfgImportPrevData() = default;
    virtual int32_t GetVersion() const = 0;
    virtual void SetVersion(int32_t AVersion) = 0;
    virtual TPrevAppSelectionMode GetPrevAppSelectionMode() const = 0;
    virtual void SetPrevAppSelectionMode(TPrevAppSelectionMode AValue) = 0;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual void SetPrevSeasonYear(int32_t AYear) = 0;
    virtual QString GetPrevSeasonAppPath() const = 0;
    virtual void SetPrevSeasonAppPath(const QString& APrevAppPath) = 0;
};

class TCfgImportPrevData final : public ICfgImportPrevData {
public:
    int32_t GetVersion() const override { return FVersion; }
    void SetVersion(int32_t AVersion) override { FVersion = AVersion; }
    TPrevAppSelectionMode GetPrevAppSelectionMode() const override { return FPrevAppSelectionMode; }
    void SetPrevAppSelectionMode(TPrevAppSelectionMode AValue) override { FPrevAppSelectionMode = AValue; }
    int32_t GetPrevSeasonYear() const override { return FPrevSeasonYear; }
    void SetPrevSeasonYear(int32_t AYear) override { FPrevSeasonYear = AYear; }
    QString GetPrevSeasonAppPath() const override { return FPrevSeasonAppPath; }
    void SetPrevSeasonAppPath(const QString& APrevAppPath) override { FPrevSeasonAppPath = APrevAppPath; }

private:
    int32_t FVersion = 0;
    TPrevAppSelectionMode FPrevAppSelectionMode = TPrevAppSelectionMode::pasm_NotSpecified;
    int32_t FPrevSeasonYear = 0;
    QString FPrevSeasonAppPath;
};

struct TCfgImportPrevDataJSONSerializer {
    TCfgImportPrevDataJSONSerializer() = delete;
    // "" for null; zero numbers and empty texts left out.
    static QString Serialize(const ICfgImportPrevData* AModel);
};

struct TCfgImportPrevDataJSONDeserializer {
    TCfgImportPrevDataJSONDeserializer() = delete;
    // Null with the reason for an empty text, a text that is not JSON, a root that is not an
    // object and a number of another kind or out of its range (the selection mode 0 to 2, the
    // year 0 or an earlier season than this build's, the version 0 or more); raises when
    // "cfgImportPrevData" or "previousDataToImport" is not an object.
    static std::shared_ptr<ICfgImportPrevData> Deserialize(const QString& AJSONText, QString& AErrorMessage);
};

class ICfgImportPrevDataRepository {
public:
    virtual ~ICfgImportPrevDataRepository() = default;
    virtual bool Exists() = 0;
    // Never fails: the defaults for a missing, unreadable, blank or foreign file.
    virtual std::shared_ptr<ICfgImportPrevData> Load() = 0;
    // The same; a file that exists and does not read is kept as ".bak" and ADanno tells the
    // operator its name, why, and where the copy is (empty for a good, blank or missing file).
    virtual std::shared_ptr<ICfgImportPrevData> Load(QString& ADanno) = 0;
    // ACreateBackup keeps the file there as ".bak" first; a file that does not read is kept so
    // whatever the flag says. Without that copy nothing is written (false with the reason).
    [[nodiscard]] virtual bool Save(const ICfgImportPrevData* ACfg, QString& AErrorMessage, bool ACreateBackup) = 0;
    // ACreateBackup keeps the file as ".bak" first; without that copy it is not deleted.
    [[nodiscard]] virtual bool Delete(bool ACreateBackup) = 0;
};

class TCfgImportPrevDataFileRepository final : public ICfgImportPrevDataRepository {
public:
    explicit TCfgImportPrevDataFileRepository(QString AFilePathAndName);
    bool Exists() override;
    std::shared_ptr<ICfgImportPrevData> Load() override;
    std::shared_ptr<ICfgImportPrevData> Load(QString& ADanno) override;
    [[nodiscard]] bool Save(const ICfgImportPrevData* ACfg, QString& AErrorMessage, bool ACreateBackup) override;
    [[nodiscard]] bool Delete(bool ACreateBackup) override;

private:
    QString FFilePathAndName;
};

struct TCfgImportPrevDataFileRepositoryFactory {
    TCfgImportPrevDataFileRepositoryFactory() = delete;
    // On "importPrevData.json" of the "Cfg" folder.
    static std::unique_ptr<ICfgImportPrevDataRepository> CreateRepository();
};

class ICurrentSeasonYearHelper {
public:
    virtual ~ICurrentSeasonYearHelper() = default;
    virtual int32_t GetPrevSeasonYear() const = 0;
    virtual int32_t GetCurrentSeasonYear() const = 0;
};

namespace CfgImportPrevData_Unit {
// The years of the import steps: the earlier season of the stored choice (0 when none or below
// 0) and this build's season.
class TCurrentSeasonYearHelper final : public ICurrentSeasonYearHelper {
public:
    int32_t GetPrevSeasonYear() const override;
    int32_t GetCurrentSeasonYear() const override;
};
}  // namespace CfgImportPrevData_Unit
