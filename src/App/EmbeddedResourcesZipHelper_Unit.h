#pragma once
// Looking into, and unpacking, a zip archive carried among the program's own Qt resources
// (such as "BUNDLEZIP"). A name is a resource path: ":/" is put in front of a name without it,
// so only the program's resources are ever read. Entries named "Thumbs.db" (any case) are
// skipped; an entry is never written outside the destination folder. Nothing raises.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "App/ExtractZipResult_Unit.h"

class ICreateDirectoryHelper;

class IZIPFileInfo {
public:
    virtual ~IZIPFileInfo() = default;
    virtual QString GetFileName() const = 0;
    virtual uint64_t GetUncompressedSize() const = 0;
    // The file-name parts compared ignoring case; folders play no part.
    virtual bool FileNameEqual(const QString& AFileName) const = 0;
};

class TZIPFileInfo final : public IZIPFileInfo {
public:
    TZIPFileInfo(QString AFileName, uint64_t AUncompressedSize);
    QString GetFileName() const override { return FFileName; }
    uint64_t GetUncompressedSize() const override { return FUncompressedSize; }
    bool FileNameEqual(const QString& AFileName) const override;

private:
    const QString FFileName;
    const uint64_t FUncompressedSize;
};

class IZIPFilesInfo {
public:
    virtual ~IZIPFilesInfo() = default;
    virtual QList<std::shared_ptr<const IZIPFileInfo>> GetFiles() const = 0;
    // The first item whose file name matches; null when none does.
    virtual std::shared_ptr<const IZIPFileInfo> Find(const QString& AFileName) const = 0;
};

class TZIPFilesInfo final : public IZIPFilesInfo {
public:
    explicit TZIPFilesInfo(QList<std::shared_ptr<const IZIPFileInfo>> AFiles) : FFiles(std::move(AFiles)) {}
    QList<std::shared_ptr<const IZIPFileInfo>> GetFiles() const override { return FFiles; }
    std::shared_ptr<const IZIPFileInfo> Find(const QString& AFileName) const override;

private:
    const QList<std::shared_ptr<const IZIPFileInfo>> FFiles;
};

class IEmbeddedResourceZipHelper {
public:
    virtual ~IEmbeddedResourceZipHelper() = default;
    // Null when the resource is missing or not a readable zip.
    virtual std::shared_ptr<IZIPFilesInfo> GetFilesInfo(const QString& AResourceName) = 0;
    virtual std::shared_ptr<IExtractZipResult> ExtractZipResource(const QString& AResourceName,
                                                                  const QString& ADestPath) = 0;
};

class TEmbeddedResourceZipHelper final : public IEmbeddedResourceZipHelper {
public:
    TEmbeddedResourceZipHelper();
    ~TEmbeddedResourceZipHelper() override;

    // The resource path a name stands for.
    static QString ResourcePath(const QString& AResourceName);

    std::shared_ptr<IZIPFilesInfo> GetFilesInfo(const QString& AResourceName) override;
    std::shared_ptr<IExtractZipResult> ExtractZipResource(const QString& AResourceName, const QString& ADestPath) override;

private:
    std::unique_ptr<ICreateDirectoryHelper> FCreateDirectoryHelper;
};
