/*
 * Collects the outcome of an unpacking call by call and hands it out as read-only objects. The
 * builder takes the destination path, an overall error and one report for each ignored, written or
 * failed file; CreateZipResult then turns its current values into a result that callers read
 * through the interfaces. Items and results hold const fields, so they stay as built and can be
 * shared by pointer. The overall error flag and the outcomes of the files are kept apart, and
 * GetSuccess looks at the flag alone.
 */
#pragma once
// What the unpacking of a zip archive did, file by file: written, failed (with the reason) or
// skipped, and whether the unpacking as a whole failed. A failed file does not make the whole
// result fail.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// An ignored file is neither a success nor an error: for it IsStatusSuccess and IsStatusError both
// return false, so !IsStatusError() does not mean that the file was written.
enum class TExtractedFileStatus { efsSuccess, efsError, efsIgnored };

class IExtractedFileItem {
public:
    virtual ~IExtractedFileItem() = default;
    virtual QString GetFileName() const = 0;
    virtual int32_t GetFileZipIndex() const = 0;
    virtual TExtractedFileStatus GetStatus() const = 0;
    virtual bool IsStatusSuccess() const = 0;
    virtual bool IsStatusError() const = 0;
    virtual QString GetErrorMessage() const = 0;
};

class TExtractedFileItem final : public IExtractedFileItem {
public:
    TExtractedFileItem(QString AFileName, int32_t AFileZipIndex, TExtractedFileStatus AStatus, QString AErrorMessage);
    QString GetFileName() const override { return FFileName; }
    int32_t GetFileZipIndex() const override { return FFileZipIndex; }
    TExtractedFileStatus GetStatus() const override { return FStatus; }
    bool IsStatusSuccess() const override { return FStatus == TExtractedFileStatus::efsSuccess; }
    bool IsStatusError() const override { return FStatus == TExtractedFileStatus::efsError; }
    QString GetErrorMessage() const override { return FErrorMessage; }

private:
    // Const fields rule out assignment to an existing item. A list entry changes only when another
    // pointer takes its place.
    const QString FFileName;
    const int32_t FFileZipIndex;
    const TExtractedFileStatus FStatus;
    const QString FErrorMessage;
};

using TExtractedFileItems = QList<std::shared_ptr<const IExtractedFileItem>>;

class IExtractZipResult {
public:
    virtual ~IExtractZipResult() = default;
    virtual bool GetSuccess() const = 0;
    virtual QString GetErrorText() const = 0;
    virtual QString GetDestPath() const = 0;
    virtual int32_t GetFileIgnoreCount() const = 0;
    virtual int32_t GetFileSuccessCount() const = 0;
    virtual int32_t GetFileErrorCount() const = 0;
    // The list comes by value, so a caller may sort or filter its copy without touching the
    // result; the items themselves are shared through their pointers.
    virtual TExtractedFileItems GetFiles() const = 0;
};

class TExtractZipResult final : public IExtractZipResult {
public:
    // The counts are passed beside the list and the getters return the stored numbers without
    // recounting. For 3 files written, 1 failed and 1 skipped, the caller has to pass 1, 3, 1 in
    // the order ignore, success, error, with 5 items in AFiles.
    TExtractZipResult(bool AStatusError, QString AErrorText, QString ADestPath, int32_t AFileIgnoreCount,
                      int32_t AFileSuccessCount, int32_t AFileErrorCount, TExtractedFileItems AFiles);
    // Inverts the stored flag: a result constructed with AStatusError true reports no success,
    // even when its error count is 0.
    bool GetSuccess() const override { return !FStatusError; }
    QString GetErrorText() const override { return FErrorText; }
    QString GetDestPath() const override { return FDestPath; }
    int32_t GetFileIgnoreCount() const override { return FFileIgnoreCount; }
    int32_t GetFileSuccessCount() const override { return FFileSuccessCount; }
    int32_t GetFileErrorCount() const override { return FFileErrorCount; }
    TExtractedFileItems GetFiles() const override { return FFiles; }

private:
    const bool FStatusError;
    const QString FErrorText;
    const QString FDestPath;
    const int32_t FFileIgnoreCount;
    const int32_t FFileSuccessCount;
    const int32_t FFileErrorCount;
    const TExtractedFileItems FFiles;
};

class IExtractZipResultBuilder {
public:
    virtual ~IExtractZipResultBuilder() = default;
    virtual void SetDestPath(const QString& ADestPath) = 0;
    virtual void SetError(const QString& AText) = 0;
    virtual void AddFileIgnore(const QString& AFileName, int32_t AFileIndex) = 0;
    virtual void AddFileSuccess(const QString& AFileName, int32_t AFileIndex) = 0;
    virtual void AddFileError(const QString& AFileName, int32_t AFileIndex, const QString& AErrorMessage) = 0;
    // A new result with the values so far; the builder can go on afterwards.
    virtual std::shared_ptr<IExtractZipResult> CreateZipResult() const = 0;
};

class TExtractZipResultBuilder final : public IExtractZipResultBuilder {
public:
    void SetDestPath(const QString& ADestPath) override { FDestPath = ADestPath; }
    void SetError(const QString& AText) override;
    void AddFileIgnore(const QString& AFileName, int32_t AFileIndex) override;
    void AddFileSuccess(const QString& AFileName, int32_t AFileIndex) override;
    void AddFileError(const QString& AFileName, int32_t AFileIndex, const QString& AErrorMessage) override;
    std::shared_ptr<IExtractZipResult> CreateZipResult() const override;

private:
    QString FDestPath;
    // The builder starts with no error, zero counts and an empty list. It has no reset, so a
    // second unpacking needs a builder of its own.
    bool FStatusError = false;
    QString FErrorText;
    int32_t FFileIgnoreCount = 0;
    int32_t FFileSuccessCount = 0;
    int32_t FFileErrorCount = 0;
    TExtractedFileItems FFiles;
};
