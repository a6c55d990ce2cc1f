#pragma once
// The diagnostic log writer: one text file per controller, named from a prefix, the minute of
// its creation and an optional random code; each entry a compact JSON header and the framed
// text. After its first write a controller deletes, on a thread of its own, the oldest files of
// its prefix beyond the maximum. Writing never raises: a failed append is counted and dropped.

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"

class ILogFileControllerParams;
class TDeleteObsoleteFilesThread;

class TLogFileController : public ILogFileController {
public:
    // Without parameters, or with an empty folder, the controller writes nothing. Raises
    // "Argument is null: FileNamePrefix." for a folder without a prefix.
    explicit TLogFileController(std::shared_ptr<ILogFileControllerParams> ALogParams);
    // Waits for the clean-up thread to end.
    ~TLogFileController() override;

    TLogFileController(const TLogFileController&) = delete;
    TLogFileController& operator=(const TLogFileController&) = delete;

    void WriteLine(const QString& AText) override;
    void WriteEmptyLine() override;

    // The log file; empty when the controller has none.
    const QString& GetFilePathAndName() const { return FFilePathAndName; }
    const QString& GetInstanceId() const { return FInstanceId; }
    TDateTime GetDateTime() const { return FDateTime; }
    // Appends that failed (folder not made, disk full...) since the controller was made.
    int32_t GetFailedWritesCount() const { return FFailedWritesCount.load(); }
    // Waits for the clean-up thread and gives its counts; false when none was started.
    [[nodiscard]] bool WaitForObsoleteFilesCleanup(int32_t& ADeletedCount, int32_t& AErrorsCount);

    // "XXXX-XXXX": the first 8 hexadecimal digits of the SHA-512 of 20 new GUIDs.
    static QString CreateInstanceId();
    // The number of lines a line reader finds (CR, LF or CR LF end a line; a final break
    // starts none).
    static int32_t CountLines(const QString& AText);

private:
    void StartCleanupIfNeeded();
    [[nodiscard]] bool Append(const QByteArray& AData);
    QByteArray BuildEntry(const QString& AText);

    std::mutex FLock;
    QString FInstanceId;
    int32_t FNumber = 0;
    QElapsedTimer FSinceStart;
    QElapsedTimer FSinceLast;
    std::shared_ptr<ILogFileControllerParams> FParams;
    TDateTime FDateTime = 0;
    QString FFilePathAndName;
    bool FFirstWrite = false;
    std::unique_ptr<TDeleteObsoleteFilesThread> FDeleteThread;
    bool FCleanupTried = false;
    // Shared with any other live controller of the same file, taken at the first write.
    std::shared_ptr<std::mutex> FFileLock;
    std::atomic<int32_t> FFailedWritesCount{0};
};

class ILogFileControllerFactory {
public:
    virtual ~ILogFileControllerFactory() = default;
    virtual std::shared_ptr<ILogFileController> CreateLogger(
        const std::shared_ptr<ILogFileControllerParams>& AParams) const = 0;
};

class TLogFileControllerFactory : public ILogFileControllerFactory {
public:
    std::shared_ptr<ILogFileController> CreateLogger(
        const std::shared_ptr<ILogFileControllerParams>& AParams) const override;
};
