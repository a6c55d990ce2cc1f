#pragma once
// The seasons repository over the project's seasons file "stagioni.json", and the view
// repository of the seasons list-and-edit screens. Nothing is cached: every operation reads
// the whole file and every change writes it whole again, so callers run them one at a time.

#include <QString>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class TStagioni;
class TStagione;
class ILogFileController;

class ISeasonsRepository {
public:
    virtual ~ISeasonsRepository();
    // A new list owned by the caller, or null when the file is missing or unreadable.
    virtual std::unique_ptr<TStagioni> SelectAll() = 0;
    // Replaces the stored season of the same id (or appends one without id) at the end of the
    // file; the caller keeps ASeason. False when the file cannot be read (nothing written) or
    // the write fails.
    [[nodiscard]] virtual bool InsertOrUpdate(TStagione* ASeason) = 0;
    // False for an empty id, an unreadable file or an id not in it (the file stays as it is).
    [[nodiscard]] virtual bool Delete(const QString& ASeasonId) = 0;
    // Writes the whole list as the file; false for a null list or a failed write.
    [[nodiscard]] virtual bool SaveAll(TStagioni* ASeasons) = 0;
};

class ISeasonsRepository_LocalJSONFile : public ISeasonsRepository {
public:
    ~ISeasonsRepository_LocalJSONFile() override;
    virtual QString GetFilePathAndName() = 0;
};

class TSeasonsRepository_LocalJSONFile : public ISeasonsRepository_LocalJSONFile {
public:
    // The registry makes it without a log; with one, the file path is logged at once.
    explicit TSeasonsRepository_LocalJSONFile(std::shared_ptr<ILogFileController> ALogger = nullptr);
    ~TSeasonsRepository_LocalJSONFile() override;

    // The seasons file of IProjectLocalCachePathService (no folder is created).
    QString GetFilePathAndName() override;
    std::unique_ptr<TStagioni> SelectAll() override;
    [[nodiscard]] bool InsertOrUpdate(TStagione* ASeason) override;
    [[nodiscard]] bool Delete(const QString& ASeasonId) override;
    [[nodiscard]] bool SaveAll(TStagioni* ASeasons) override;

private:
    // Writes the list; on success clears its Modificato. Then, whatever the write gave, marks
    // the local copy of the server's project as changed. The write's result.
    [[nodiscard]] bool SaveList(TStagioni* ASeasons);

    std::shared_ptr<ILogFileController> FLogger;
};

// The view repository of the seasons list: every operation goes to a new
// ISeasonsRepository_LocalJSONFile of the registry. Models must be TStagione and lists
// TStagioni; anything else raises "Invalid class typecast".
class TStagioni_ViewRepository : public TViewRepository_Base {
public:
    ~TStagioni_ViewRepository() override;
    std::unique_ptr<TModelList_Base> SelectAll() override;
    [[nodiscard]] bool Insert(TModel_Base* ASeasonDescription) override;
    [[nodiscard]] bool Update(TModel_Base* ASeasonDescription) override;
    [[nodiscard]] bool Delete(const QString& a_modelId) override;
    [[nodiscard]] bool SaveAll(TModelList_Base* a_list) override;
};
