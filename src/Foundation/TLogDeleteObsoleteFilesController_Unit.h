#pragma once
// Keeping a log folder tidy: the list of the existing files of one prefix (newest first), the
// deletion of those beyond the maximum, the thread that runs it once per controller, and the
// process-wide record of the files that live controllers are writing, which no clean-up
// deletes.

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class ILogFileNameHelper;
class ILogFileControllerParams;

class TLogFileInfo {
public:
    TLogFileInfo(const QString& AFilePathAndName, TDateTime ADateTime, const QString& ACode);
    const QString& GetFilePathAndName() const { return FFilePathAndName; }
    TDateTime GetDateTime() const { return FDateTime; }
    const QString& GetCode() const { return FCode; }

private:
    QString FFilePathAndName;
    TDateTime FDateTime;
    QString FCode;
};

// Owns its items.
class TLogFileInfoList {
public:
    TLogFileInfoList() = default;
    // A missing item is ignored.
    void Add(std::unique_ptr<TLogFileInfo> AItem);
    // Newest first; equal date-times by code in ascending text order. The list keeps the items.
    QList<const TLogFileInfo*> GetSortedArray() const;
    // The paths of all but the newest AMaxCount, newest first; none for a negative count.
    QStringList GetObsoleteLogs(int32_t AMaxCount) const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TLogFileInfo>> FItems;
};

class ILogFileInfoListFactory {
public:
    virtual ~ILogFileInfoListFactory() = default;
    // Null for an empty or missing folder; raises "Argument is null: LogFileNameHelper.".
    virtual std::unique_ptr<TLogFileInfoList> CreateLogFileInfoList(
        const QString& ALogFolderPathAndName, const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper) const = 0;
};

class TLogFileInfoListFactory : public ILogFileInfoListFactory {
public:
    std::unique_ptr<TLogFileInfoList> CreateLogFileInfoList(
        const QString& ALogFolderPathAndName,
        const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper) const override;
};

class ILogDeleteObsoleteFilesController {
public:
    virtual ~ILogDeleteObsoleteFilesController() = default;
    virtual QString GetLogFolderPathAndName() const = 0;
    virtual int32_t GetLogFilesMaxCount() const = 0;
    // Deletes the files of the prefix beyond the maximum; never raises.
    virtual void DeleteObsoleteLogFiles(int32_t& ADeletedCount, int32_t& AErrorsCount) = 0;
};

class TLogDeleteObsoleteFilesController : public ILogDeleteObsoleteFilesController {
public:
    // Raises "Argument is null: ..." for an empty folder, a missing helper or a maximum below 1.
    TLogDeleteObsoleteFilesController(const QString& ALogFolderPathAndName,
                                      std::shared_ptr<ILogFileNameHelper> ALogFileNameHelper,
                                      int32_t ALogFilesMaxCount);

    QString GetLogFolderPathAndName() const override { return FLogFolderPathAndName; }
    int32_t GetLogFilesMaxCount() const override { return FLogFilesMaxCount; }
    void DeleteObsoleteLogFiles(int32_t& ADeletedCount, int32_t& AErrorsCount) override;

private:
    QString FLogFolderPathAndName;
    std::shared_ptr<ILogFileNameHelper> FLogFileNameHelper;
    int32_t FLogFilesMaxCount;
};

class ILogDeleteObsoleteFilesControllerFactory {
public:
    virtual ~ILogDeleteObsoleteFilesControllerFactory() = default;
    // Raises "Argument is null: LogParams." for missing parameters.
    virtual std::shared_ptr<ILogDeleteObsoleteFilesController> CreateFromLogParams(
        const std::shared_ptr<ILogFileControllerParams>& ALogParams) const = 0;
    // A maximum of 0 or less keeps 10 files.
    virtual std::shared_ptr<ILogDeleteObsoleteFilesController> CreateController(
        const QString& ALogFolderPathAndName, const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper,
        int32_t ALogFilesMaxCount) const = 0;
};

class TLogDeleteObsoleteFilesControllerFactory : public ILogDeleteObsoleteFilesControllerFactory {
public:
    std::shared_ptr<ILogDeleteObsoleteFilesController> CreateFromLogParams(
        const std::shared_ptr<ILogFileControllerParams>& ALogParams) const override;
    std::shared_ptr<ILogDeleteObsoleteFilesController> CreateController(
        const QString& ALogFolderPathAndName, const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper,
        int32_t ALogFilesMaxCount) const override;
};

// Waits 100 ms (so the first entry is on disk), then runs the clean-up once and keeps its
// counts. Created not started; the owner starts it once and waits for it before freeing it.
class TDeleteObsoleteFilesThread : public QThread {
public:
    explicit TDeleteObsoleteFilesThread(std::shared_ptr<ILogDeleteObsoleteFilesController> AController);
    ~TDeleteObsoleteFilesThread() override;

    int32_t GetDeletedCount() const { return FDeletedCount.load(); }
    int32_t GetErrorsCount() const { return FErrorsCount.load(); }

protected:
    void run() override;

private:
    std::shared_ptr<ILogDeleteObsoleteFilesController> FController;
    std::atomic<int32_t> FDeletedCount{0};
    std::atomic<int32_t> FErrorsCount{0};
};

// The files that live controllers of this process write. A controller takes its file before
// its first entry and gives it back when it is destroyed; controllers of the same file share
// one lock for their appends, so their entries never interleave.
struct TLogLiveFilesRegistry {
    // Takes the file for a controller. When no live controller holds it, a file already under
    // that name is deleted first (a new log starts); otherwise the file is shared as it is.
    static std::shared_ptr<std::mutex> Acquire(const QString& AFilePathAndName);
    static void Release(const QString& AFilePathAndName);
    [[nodiscard]] static bool IsLive(const QString& AFilePathAndName);

    enum class TDeleteResult { Deleted, Live, Failed };
    // Deletes the file unless a live controller holds it; checked and done in one step.
    static TDeleteResult DeleteUnlessLive(const QString& AFilePathAndName);
};
