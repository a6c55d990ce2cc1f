#pragma once
// A project as one zip archive: the comment "Calvexa Project Archive v.1", an entry "Progetto"
// with the record without its documents, then one entry per selected part with its document.
// The archive is written into a private temporary file and put over the target in one rename,
// so a failed write leaves an earlier file whole. Beside it, the names, listing and pruning of
// the automatic backups of the "ProjectBackup" folder.

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"

class TProgetto_Dati_SiNo;

class IProjectLoadFromZIPFileController {
public:
    virtual ~IProjectLoadFromZIPFileController() = default;
    // Null with the reason. Raises "Argument is null: FilePathAndNameZIP." for an empty name.
    virtual std::unique_ptr<TProgetto_Dati> LoadFromZipFile(const QString& AFilePathAndNameZIP, QString& AErrorMessage) = 0;
};

class IProjectZipFileValidator {
public:
    virtual ~IProjectZipFileValidator() = default;
    [[nodiscard]] virtual bool Compare(const QString& AFilePathAndNameZIP, const TProgetto_Dati* AProject,
                                       const TProgetto_Dati_SiNo* AExportParameters, QString& AErrorMessage) = 0;
};

class IProjectSaveToZIPFileController {
public:
    virtual ~IProjectSaveToZIPFileController() = default;
    [[nodiscard]] virtual bool SaveToZipFile(const TProgetto_Dati* AProject, const TProgetto_Dati_SiNo* AExportParameters,
                                             const QString& AFilePathAndNameZIP, QString& AErrorMessage) = 0;
    [[nodiscard]] virtual bool SaveToZipFile(const TProgetto_Dati* AProject, const QString& AFilePathAndNameZIP,
                                             QString& AErrorMessage) = 0;
};

class TProjectLoadFromZIPFileController final : public IProjectLoadFromZIPFileController {
public:
    static QString ArchiveComment();  // "Calvexa Project Archive v.1"
    // A missing entry reads as empty (an archive of a selection holds only those parts). An entry
    // larger than the program writes of its kind is refused, from its declared size, before any
    // entry is inflated.
    std::unique_ptr<TProgetto_Dati> LoadFromZipFile(const QString& AFilePathAndNameZIP, QString& AErrorMessage) override;
    // The same for a restore, which must not take a missing entry for an empty part: every entry
    // the program writes ("Progetto" and the sixteen parts) must be there, the first one missing
    // is named, and each must be exact UTF-8 text, so that what is written back is what was saved.
    static std::unique_ptr<TProgetto_Dati> LoadWholeArchive(const QString& AFilePathAndNameZIP, QString& AErrorMessage);
};

class TProjectZipFileValidator final : public IProjectZipFileValidator {
public:
    // Raises "Argument is null: ProjectLoadFromZIPFileController." without a loader.
    explicit TProjectZipFileValidator(std::shared_ptr<IProjectLoadFromZIPFileController> a_loader);
    [[nodiscard]] bool Compare(const QString& AFilePathAndNameZIP, const TProgetto_Dati* AProject,
                               const TProgetto_Dati_SiNo* AExportParameters, QString& AErrorMessage) override;

private:
    std::shared_ptr<IProjectLoadFromZIPFileController> FProjectLoadFromZIPFileController;
};

class TProjectSaveToZIPFileController final : public IProjectSaveToZIPFileController {
public:
    // Without a validator the written file is not checked.
    explicit TProjectSaveToZIPFileController(std::shared_ptr<IProjectZipFileValidator> a_validator);
    [[nodiscard]] bool SaveToZipFile(const TProgetto_Dati* AProject, const TProgetto_Dati_SiNo* AExportParameters,
                                     const QString& AFilePathAndNameZIP, QString& AErrorMessage) override;
    [[nodiscard]] bool SaveToZipFile(const TProgetto_Dati* AProject, const QString& AFilePathAndNameZIP,
                                     QString& AErrorMessage) override;

private:
    std::shared_ptr<IProjectZipFileValidator> FProjectZipFileValidator;
};

// One backup file.
class TProgetto_BackupInfo {
public:
    TProgetto_BackupInfo(QString a_pathAndName, TDateTime a_bakDT, int64_t a_size);
    int32_t ViewModelId() const { return FViewModelId; }
    const QString& FullPathAndNameBak() const { return FFullPathAndNameBak; }
    TDateTime DateTime() const { return FDateTime; }  // local time, from the file name
    int64_t Size() const { return FSize; }

private:
    static std::atomic<int32_t> sCounter;
    int32_t FViewModelId;
    QString FFullPathAndNameBak;
    TDateTime FDateTime;
    int64_t FSize;
};

using TProgetto_BackupInfo_List = std::vector<std::unique_ptr<TProgetto_BackupInfo>>;  // newest first

struct TProgetto_BackupInfo_Risultato {
    int32_t NumeroDiBackupDisponibili = 0;
    TDateTime PiuRecente_DT = 0;
    QString PiuRecente_FileName;
    QString GetDisplayText_RigaNelListView() const;
};

struct TProgetto_BackupName_Utils {
    TProgetto_BackupName_Utils() = delete;
    static constexpr int kBackupsKept = 51;

    static QString GetCommonDBBACKPath();
    // Creates the common folder when missing.
    static QString GetCommonDBBACKPathAndName(const QString& a_sourceNameAndExt);
    static QString GetDBBACKPathAndName(const QString& a_sourcePathAndNameAndExt);
    // "%s_(BK%s).%s" with the name, the local time stamp and the extension.
    static QString BackupNameFor(const QString& a_sourceNameAndExt, TDateTime a_local);
    static std::unique_ptr<TProgetto_BackupInfo_List> GetCommonDBBACK_For();
    // Newest first; a file whose stamp forms no valid date is skipped. Null on any other error.
    static std::unique_ptr<TProgetto_BackupInfo_List> GetBackups_For(const QString& a_folder);
    static TProgetto_BackupInfo_Risultato GetInfoPiuRecente();
    static TProgetto_BackupInfo* FindViewModelId(const TProgetto_BackupInfo_List* a_list, int32_t a_vmId);
    static void Elimina(const TProgetto_BackupInfo* a_info);
    static void EliminaTutti(const TProgetto_BackupInfo_List* a_list);
    // Keeps the 51 newest.
    static void EliminaTutti_TranneUltimi(const TProgetto_BackupInfo_List* a_list);
    [[nodiscard]] static bool EliminaTutti_TranneUltimi(QString& a_errorText);
    // False for a name that is no backup name; raises EConvertError for numbers that form no
    // valid date or time.
    [[nodiscard]] static bool ParseBackupFileNameAndExt(const QString& a_nameAndExt, QString& a_sourceNameAndExt, TDateTime& a_dt);
};
