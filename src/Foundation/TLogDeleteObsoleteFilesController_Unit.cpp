/*
 * Deletes the oldest log files of a folder without touching those still being written. The
 * controller has the factory list the files whose names the helper can parse, takes the paths past
 * the maximum from the sorted list, and hands each one to the registry, which alone removes files.
 * The thread class runs this once in the background and publishes the counts. The registry maps
 * each file in use to a shared lock and a count of holders, all under one process-wide lock, so
 * taking, releasing and deleting a file exclude one another.
 */
#include "Foundation/TLogDeleteObsoleteFilesController_Unit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileNameHelper_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"

using namespace Qt::StringLiterals;

// --- TLogFileInfo / TLogFileInfoList ---

TLogFileInfo::TLogFileInfo(const QString& AFilePathAndName, TDateTime ADateTime, const QString& ACode)
    : FFilePathAndName(AFilePathAndName), FDateTime(ADateTime), FCode(ACode) {}

void TLogFileInfoList::Add(std::unique_ptr<TLogFileInfo> AItem) {
    // Dropping null here lets the sorting and listing below dereference the items unchecked.
    if (AItem) FItems.push_back(std::move(AItem));
}

QList<const TLogFileInfo*> TLogFileInfoList::GetSortedArray() const {
    QList<const TLogFileInfo*> result;
    result.reserve(qsizetype(FItems.size()));
    for (const auto& item : FItems) result.append(item.get());
    // Being stable, the sort leaves files with equal time and code in the order they were added.
    // The pointers are borrowed and last only as long as this list.
    std::stable_sort(result.begin(), result.end(), [](const TLogFileInfo* a, const TLogFileInfo* b) {
        if (a->GetDateTime() != b->GetDateTime()) return a->GetDateTime() > b->GetDateTime();
        return QString::compare(a->GetCode(), b->GetCode(), Qt::CaseSensitive) < 0;
    });
    return result;
}

QStringList TLogFileInfoList::GetObsoleteLogs(int32_t AMaxCount) const {
    QStringList result;
    if (AMaxCount < 0) return result;
    const QList<const TLogFileInfo*> sorted = GetSortedArray();
    // The maximum serves as the index of the first file to give up: with 12 files and a maximum of
    // 10, indexes 10 and 11 are returned; with 3 files, none. A maximum of 0 returns them all.
    for (qsizetype i = AMaxCount; i < sorted.size(); ++i) result.append(sorted[i]->GetFilePathAndName());
    return result;
}

// --- TLogFileInfoListFactory ---

std::unique_ptr<TLogFileInfoList> TLogFileInfoListFactory::CreateLogFileInfoList(
    const QString& ALogFolderPathAndName, const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper) const {
    // The folder is checked before the helper, so a missing folder gives null even when the helper
    // is null too.
    if (ALogFolderPathAndName.isEmpty() || !QFileInfo(ALogFolderPathAndName).isDir()) return nullptr;
    if (!ALogFileNameHelper) throw Exception(u"Argument is null: LogFileNameHelper."_s);

    auto list = std::make_unique<TLogFileInfoList>();
    // Subfolders are not entered; hidden and system files are listed as well.
    QDirIterator it(ALogFolderPathAndName, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        TDateTime dateTime = 0;
        QString code;
        // This is the filter that protects foreign files: a name the helper does not parse never
        // enters the list, so it is neither counted nor deleted.
        if (ALogFileNameHelper->ParseLogFileName(path, dateTime, code))
            list->Add(std::make_unique<TLogFileInfo>(path, dateTime, code));
    }
    return list;
}

// --- TLogDeleteObsoleteFilesController ---

TLogDeleteObsoleteFilesController::TLogDeleteObsoleteFilesController(
    const QString& ALogFolderPathAndName, std::shared_ptr<ILogFileNameHelper> ALogFileNameHelper,
    int32_t ALogFilesMaxCount)
    : FLogFolderPathAndName(ALogFolderPathAndName),
      FLogFileNameHelper(std::move(ALogFileNameHelper)),
      FLogFilesMaxCount(ALogFilesMaxCount) {
    if (FLogFolderPathAndName.isEmpty()) throw Exception(u"Argument is null: LogFolderPathAndName."_s);
    if (!FLogFileNameHelper) throw Exception(u"Argument is null: LogFileNameHelper."_s);
    if (FLogFilesMaxCount < 1) throw Exception(u"Argument is null: LogFilesMaxCount."_s);
}

void TLogDeleteObsoleteFilesController::DeleteObsoleteLogFiles(int32_t& ADeletedCount, int32_t& AErrorsCount) {
    // Set before anything can return early, so the caller gets defined counts on every path.
    ADeletedCount = 0;
    AErrorsCount = 0;
    std::unique_ptr<TLogFileInfoList> list;
    try {
        list = TLogFileInfoListFactory().CreateLogFileInfoList(FLogFolderPathAndName, FLogFileNameHelper);
    } catch (...) {
        // A failed listing ends like an absent folder, with both counts at 0.
        return;
    }
    if (!list) return;
    const QStringList obsolete = list->GetObsoleteLogs(FLogFilesMaxCount);
    for (const QString& path : obsolete) {
        if (path.isEmpty()) continue;
        // The try is inside the loop so that one failing file does not keep the rest from being
        // deleted.
        try {
            switch (TLogLiveFilesRegistry::DeleteUnlessLive(path)) {
                case TLogLiveFilesRegistry::TDeleteResult::Deleted:
                    ++ADeletedCount;
                    break;
                case TLogLiveFilesRegistry::TDeleteResult::Failed:
                    ++AErrorsCount;
                    break;
                case TLogLiveFilesRegistry::TDeleteResult::Live:
                    // Counted neither as deleted nor as an error, so the two counts can add up to
                    // less than the number of obsolete files.
                    break;  // another controller of this process is still writing it
            }
        } catch (...) {
            ++AErrorsCount;
        }
    }
}

// --- TLogDeleteObsoleteFilesControllerFactory ---

std::shared_ptr<ILogDeleteObsoleteFilesController> TLogDeleteObsoleteFilesControllerFactory::CreateFromLogParams(
    const std::shared_ptr<ILogFileControllerParams>& ALogParams) const {
    if (!ALogParams) throw Exception(u"Argument is null: LogParams."_s);
    auto helper = std::make_shared<TCalvexaServer_BackupLogFileNameHelper>(ALogParams->GetFileNamePrefix());
    return CreateController(ALogParams->GetLogFolderPath(), helper, ALogParams->GetLogFilesMaxCount());
}

std::shared_ptr<ILogDeleteObsoleteFilesController> TLogDeleteObsoleteFilesControllerFactory::CreateController(
    const QString& ALogFolderPathAndName, const std::shared_ptr<ILogFileNameHelper>& ALogFileNameHelper,
    int32_t ALogFilesMaxCount) const {
    if (ALogFolderPathAndName.isEmpty()) throw Exception(u"Argument is null: LogFolderPathAndName."_s);
    if (!ALogFileNameHelper) throw Exception(u"Argument is null: LogFileNameHelper."_s);
    // The controller's constructor throws for a maximum below 1, so the default has to be put in
    // before it is called.
    const int32_t maxCount = ALogFilesMaxCount <= 0 ? 10 : ALogFilesMaxCount;
    return std::make_shared<TLogDeleteObsoleteFilesController>(ALogFolderPathAndName, ALogFileNameHelper, maxCount);
}

// --- TDeleteObsoleteFilesThread ---

TDeleteObsoleteFilesThread::TDeleteObsoleteFilesThread(std::shared_ptr<ILogDeleteObsoleteFilesController> AController)
    : FController(std::move(AController)) {}

// Qt does not allow a QThread to be destroyed while it runs, and run() uses the members of this
// class, so the wait must come here, before they go. For a thread never started it returns at
// once.
TDeleteObsoleteFilesThread::~TDeleteObsoleteFilesThread() { wait(); }

void TDeleteObsoleteFilesThread::run() {
    QThread::msleep(100);
    if (!FController) return;
    try {
        int32_t deleted = 0, errors = 0;
        FController->DeleteObsoleteLogFiles(deleted, errors);
        // Stored only when the whole clean-up is over; until then, or if it throws, the getters
        // return 0.
        FDeletedCount.store(deleted);
        FErrorsCount.store(errors);
    } catch (...) {
        // The clean-up never raises out of its thread.
    }
}

// --- TLogLiveFilesRegistry ---

namespace {
// An entry exists only while it has holders, so finding the key in the registry is enough to know
// that a file is live.
struct TLiveFile {
    std::shared_ptr<std::mutex> Lock;
    int Holders = 0;
};

// Never destroyed: controllers held by process-wide services are released during static
// destruction, after any ordinary static of this file would be gone.
std::mutex& RegistryLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

QHash<QString, TLiveFile>& Registry() {
    static QHash<QString, TLiveFile>* registry = new QHash<QString, TLiveFile>;
    return *registry;
}

// Makes relative paths and paths with redundant parts meet on one key. Every registry function
// must go through it, or the same file could appear under two keys.
QString RegistryKey(const QString& APath) { return QDir::cleanPath(QFileInfo(APath).absoluteFilePath()); }
}  // namespace

std::shared_ptr<std::mutex> TLogLiveFilesRegistry::Acquire(const QString& AFilePathAndName) {
    const QString key = RegistryKey(AFilePathAndName);
    std::lock_guard guard(RegistryLock());
    // A missing key gets a new entry with 0 holders, which is how the first holder is recognised
    // below.
    TLiveFile& entry = Registry()[key];
    if (entry.Holders == 0) {
        entry.Lock = std::make_shared<std::mutex>();
        // Done under the registry's lock, before the holder is counted: a second controller for
        // the same file can only come in afterwards, and then it finds a holder and keeps what was
        // written.
        QFile::remove(key);  // a failure shows when appending
    }
    ++entry.Holders;
    return entry.Lock;
}

void TLogLiveFilesRegistry::Release(const QString& AFilePathAndName) {
    const QString key = RegistryKey(AFilePathAndName);
    std::lock_guard guard(RegistryLock());
    auto it = Registry().find(key);
    if (it == Registry().end()) return;
    // Each Acquire needs its own Release: with two holders the first call leaves 1 and the file
    // stays live, the second erases the entry. A lock already handed out survives through its
    // shared pointer.
    if (--it->Holders <= 0) Registry().erase(it);
}

bool TLogLiveFilesRegistry::IsLive(const QString& AFilePathAndName) {
    const QString key = RegistryKey(AFilePathAndName);
    std::lock_guard guard(RegistryLock());
    return Registry().contains(key);
}

TLogLiveFilesRegistry::TDeleteResult TLogLiveFilesRegistry::DeleteUnlessLive(const QString& AFilePathAndName) {
    const QString key = RegistryKey(AFilePathAndName);
    // Held from the check to the removal; otherwise a controller could take the file in between
    // and lose its first entries.
    std::lock_guard guard(RegistryLock());
    if (Registry().contains(key)) return TDeleteResult::Live;
    if (!QFileInfo::exists(key)) return TDeleteResult::Failed;
    QFile::remove(key);
    // The outcome is judged by whether the file is still there, not by what remove returns. A file
    // already gone before the attempt counts as Failed.
    return QFileInfo::exists(key) ? TDeleteResult::Failed : TDeleteResult::Deleted;
}
