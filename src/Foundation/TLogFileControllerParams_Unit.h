#pragma once
// The parameters of a log file controller (folder, prefix, code length, file time, how many
// files to keep), fixed when built, and the builder that collects them.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class ILogFileControllerParams {
public:
    virtual ~ILogFileControllerParams() = default;
    virtual QString GetLogFolderPath() const = 0;
    virtual int32_t GetCodeLength() const = 0;
    virtual QString GetFileNamePrefix() const = 0;
    virtual bool GetIsDateUTC() const = 0;
    // The current date and time from the program's clock: UTC when IsDateUTC, else local.
    virtual TDateTime GetDateTimeForLogFileName() const = 0;
    virtual int32_t GetLogFilesMaxCount() const = 0;
};

class ILogFileControllerParamsBuilder {
public:
    virtual ~ILogFileControllerParamsBuilder() = default;
    virtual void SetLogFolderPath(const QString& AValue) = 0;
    virtual QString GetLogFolderPath() const = 0;
    virtual void SetCodeLength(int32_t AValue) = 0;
    virtual int32_t GetCodeLength() const = 0;
    virtual void SetFileNamePrefix(const QString& AValue) = 0;
    virtual QString GetFileNamePrefix() const = 0;
    virtual void SetDateTimeForLogFileNameIsUTC(bool AValue) = 0;
    virtual bool GetDateTimeForLogFileNameIsUTC() const = 0;
    virtual void SetLogFilesMaxCount(int32_t AValue) = 0;
    virtual int32_t GetLogFilesMaxCount() const = 0;
    // A new parameters object with a copy of the values.
    virtual std::shared_ptr<ILogFileControllerParams> Build() const = 0;
};

class TLogFileControllerParams : public ILogFileControllerParams {
public:
    explicit TLogFileControllerParams(const ILogFileControllerParamsBuilder& ABuilder);

    QString GetLogFolderPath() const override { return FLogFolderPath; }
    int32_t GetCodeLength() const override { return FCodeLength; }
    QString GetFileNamePrefix() const override { return FFileNamePrefix; }
    bool GetIsDateUTC() const override { return FIsDateUTC; }
    TDateTime GetDateTimeForLogFileName() const override;
    int32_t GetLogFilesMaxCount() const override { return FLogFilesMaxCount; }

private:
    QString FLogFolderPath;
    int32_t FCodeLength;
    QString FFileNamePrefix;
    bool FIsDateUTC;
    int32_t FLogFilesMaxCount;
};

// Defaults: no folder, code length 5, no prefix, local time, at most 10 files.
class TLogFileControllerParamsBuilder : public ILogFileControllerParamsBuilder {
public:
    TLogFileControllerParamsBuilder() = default;

    void SetLogFolderPath(const QString& AValue) override { FLogFolderPath = AValue; }
    QString GetLogFolderPath() const override { return FLogFolderPath; }
    void SetCodeLength(int32_t AValue) override { FCodeLength = AValue; }
    int32_t GetCodeLength() const override { return FCodeLength; }
    void SetFileNamePrefix(const QString& AValue) override { FFileNamePrefix = AValue; }
    QString GetFileNamePrefix() const override { return FFileNamePrefix; }
    void SetDateTimeForLogFileNameIsUTC(bool AValue) override { FIsDateUTC = AValue; }
    bool GetDateTimeForLogFileNameIsUTC() const override { return FIsDateUTC; }
    void SetLogFilesMaxCount(int32_t AValue) override { FLogFilesMaxCount = AValue; }
    int32_t GetLogFilesMaxCount() const override { return FLogFilesMaxCount; }
    std::shared_ptr<ILogFileControllerParams> Build() const override;

private:
    QString FLogFolderPath;
    int32_t FCodeLength = 5;
    QString FFileNamePrefix;
    bool FIsDateUTC = false;
    int32_t FLogFilesMaxCount = 10;
};
