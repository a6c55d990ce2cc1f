/*
 * Writes numbered log entries, each a line of JSON followed by the raw text between markers. The
 * constructor only works out the file name; the first WriteLine makes the folder and takes the
 * file from the live-files registry, and every append opens the file anew. FLock guards the
 * numbering and timing of one controller, while the lock from the registry keeps apart controllers
 * that share a file. The first write to a file also starts the clean-up thread, once, and the
 * destructor waits for it.
 */
#include "Foundation/TLogFileController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileNameHelper_Unit.h"
#include "Foundation/TLogDeleteObsoleteFilesController_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// A JSON string: quotes and backslashes escaped, every character below 32 or above 127 as \u.
void AppendJSONString(QString& AOut, const QString& AText) {
    AOut += QLatin1Char('"');
    for (const QChar c : AText) {
        const char16_t u = c.unicode();
        if (u == u'"') {
            AOut += u"\\\""_s;
        } else if (u == u'\\') {
            AOut += u"\\\\"_s;
        } else if (u < 32 || u > 127) {
            AOut += u"\\u"_s + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            AOut += c;
        }
    }
    AOut += QLatin1Char('"');
}

// "dd/MM/yy HH:mm:ss", whatever the locale.
QString InvariantLocalTimeText(TDateTime ANow) {
    int y, mo, d, h, mi, s, ms;
    DateTimeCore::DecodeDateTime(ANow, y, mo, d, h, mi, s, ms);
    // Only the last two digits of the year are kept: 5 March 2024 starts with 05/03/24.
    return Format(u"%.2d/%.2d/%.2d %.2d:%.2d:%.2d"_s, {d, mo, y % 100, h, mi, s});
}
}  // namespace

TLogFileController::TLogFileController(std::shared_ptr<ILogFileControllerParams> ALogParams)
    : FInstanceId(CreateInstanceId()), FParams(std::move(ALogParams)) {
    FSinceStart.start();
    FSinceLast.start();
    // Without parameters or a folder the path stays empty, and the controller then numbers entries
    // but writes nothing.
    if (FParams && !FParams->GetLogFolderPath().isEmpty()) {
        TCalvexaServer_BackupLogFileNameHelper helper(FParams->GetFileNamePrefix());
        const QString code = helper.CreateCode(FParams->GetCodeLength());
        const QString name = helper.CreateLogFileName(FParams->GetDateTimeForLogFileName(), code);
        FFilePathAndName = QDir(FParams->GetLogFolderPath()).filePath(name);
        FDateTime = FParams->GetDateTimeForLogFileName();
        FFirstWrite = true;
    }
}

TLogFileController::~TLogFileController() {
    if (FDeleteThread) {
        // The wait comes before the Release below, so this controller's own file is still
        // registered as live while its clean-up runs.
        FDeleteThread->wait();
        FDeleteThread.reset();
    }
    // The lock is set only by a successful Acquire, so the Release always has its match.
    if (FFileLock) TLogLiveFilesRegistry::Release(FFilePathAndName);
}

QString TLogFileController::CreateInstanceId() {
    QString text;
    for (int i = 0; i < 20; ++i) text += TQBX_GUIDHelper::NewGUID_AsString();
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    // Hashes the digits of 20 new GUIDs and keeps the first 8 hex digits, in the form 3FA9-01BC.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha512);
    const QString hex = QString::fromLatin1(digest.toHex().left(8)).toUpper();
    return hex.left(4) + QLatin1Char('-') + hex.mid(4);
}

int32_t TLogFileController::CountLines(const QString& AText) {
    int32_t lines = 0;
    const qsizetype n = AText.size();
    qsizetype i = 0;
    while (i < n) {
        // One line: up to the next break, which ends it.
        while (i < n && AText[i] != QLatin1Char('\r') && AText[i] != QLatin1Char('\n')) ++i;
        ++lines;
        if (i < n) {
            // A CR followed by LF is one break, so "a\r\nb" counts 2 lines. A final break opens no
            // further line: "a\n" counts 1, and an empty text 0.
            if (AText[i] == QLatin1Char('\r') && i + 1 < n && AText[i + 1] == QLatin1Char('\n')) ++i;
            ++i;
        }
    }
    return lines;
}

void TLogFileController::WriteLine(const QString& AText) {
    try {
        std::lock_guard guard(FLock);
        if (FFirstWrite) {
            FFirstWrite = false;
            FNumber = 0;
            if (!FFilePathAndName.isEmpty()) {
                QDir().mkpath(QFileInfo(FFilePathAndName).absolutePath());
                // Taken at the first write and not in the constructor, because Acquire may delete
                // an existing file: a controller that never writes leaves it alone.
                FFileLock = TLogLiveFilesRegistry::Acquire(FFilePathAndName);
            }
        }
        bool ok = true;
        if (!AText.isEmpty()) {
            ++FNumber;
            // With no file the entry is not even built, and that counts as success. An empty text
            // takes no number and does not restart the time since the last entry.
            ok = FFilePathAndName.isEmpty() || Append(BuildEntry(AText));
        } else {
            ok = Append(QByteArrayLiteral("\n"));
        }
        if (!ok) ++FFailedWritesCount;
        // Called after the append and still under FLock, which also guards the thread pointer set
        // there.
        StartCleanupIfNeeded();
    } catch (...) {
        // A log must never take the program down: the entry is lost and counted.
        ++FFailedWritesCount;
    }
}

void TLogFileController::WriteEmptyLine() { WriteLine(QString()); }

// Call it with FLock held: it reads the entry number and restarts the timer. For the first entry
// the time since the last one runs from construction.
QByteArray TLogFileController::BuildEntry(const QString& AText) {
    const bool isMain = TLogThreadInfo::IsMainThread();
    const qint64 sinceStart = FSinceStart.elapsed();
    const qint64 sinceLast = FSinceLast.elapsed();
    FSinceLast.restart();

    QString entry;
    entry.reserve(AText.size() + 200);
    entry += u"{\"number\":"_s + QString::number(FNumber);
    entry += u",\"isMainThread\":"_s + (isMain ? u"true"_s : u"false"_s);
    entry += u",\"sinceStart\":"_s;
    AppendJSONString(entry, Format(u"%d ms"_s, {sinceStart}));
    entry += u",\"sinceLast\":"_s;
    AppendJSONString(entry, Format(u"%d ms"_s, {sinceLast}));
    entry += u",\"localTime\":"_s;
    AppendJSONString(entry, InvariantLocalTimeText(TClock::Now()));
    entry += u",\"instanceId\":"_s;
    AppendJSONString(entry, FInstanceId);
    entry += u",\"lines\":"_s + QString::number(CountLines(AText)) + u"}\n"_s;

    entry += Format(u">>> #%d "_s, {FNumber});
    entry += isMain ? u"on main thread"_s : Format(u"on thread %d"_s, {TLogThreadInfo::CurrentThreadId()});
    entry += QLatin1Char('\n');
    // The text goes in unescaped; the line count in the JSON tells a reader how much of what
    // follows belongs to it.
    entry += AText;
    entry += u"\n<<<\n\n"_s;
    return entry.toUtf8();
}

bool TLogFileController::Append(const QByteArray& AData) {
    if (FFilePathAndName.isEmpty()) return true;
    // Declared before the file so that it is destroyed after it: the file is closed before another
    // controller gets the lock.
    std::unique_lock<std::mutex> fileGuard;
    if (FFileLock) fileGuard = std::unique_lock(*FFileLock);
    const QString folder = QFileInfo(FFilePathAndName).absolutePath();
    // Makes the folder again if it was removed while the program runs.
    if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
    QFile file(FFilePathAndName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool written = file.write(AData) == AData.size();
    // The flush stands first so that it runs even after a short write; both must succeed.
    return file.flush() && written;
}

void TLogFileController::StartCleanupIfNeeded() {
    if (FCleanupTried || !FParams || FFilePathAndName.isEmpty()) return;
    // Set before the attempt, so a clean-up that cannot start is not tried again at every entry.
    FCleanupTried = true;
    try {
        auto controller = TLogDeleteObsoleteFilesControllerFactory().CreateFromLogParams(FParams);
        if (!controller) return;
        FDeleteThread = std::make_unique<TDeleteObsoleteFilesThread>(std::move(controller));
        FDeleteThread->start();
    } catch (...) {
        // Without a clean-up the folder only grows; the entry itself was written.
    }
}

bool TLogFileController::WaitForObsoleteFilesCleanup(int32_t& ADeletedCount, int32_t& AErrorsCount) {
    ADeletedCount = 0;
    AErrorsCount = 0;
    TDeleteObsoleteFilesThread* thread = nullptr;
    {
        // The lock covers only the reading of the pointer; waiting outside it lets other threads
        // go on logging. The thread object itself is freed only by the destructor, so the
        // controller must outlive this call.
        std::lock_guard guard(FLock);
        thread = FDeleteThread.get();
    }
    if (!thread) return false;
    thread->wait();
    ADeletedCount = thread->GetDeletedCount();
    AErrorsCount = thread->GetErrorsCount();
    return true;
}

std::shared_ptr<ILogFileController> TLogFileControllerFactory::CreateLogger(
    const std::shared_ptr<ILogFileControllerParams>& AParams) const {
    return std::make_shared<TLogFileController>(AParams);
}
