#pragma once
// Names of the log files: prefix, date and time to the minute, optional random code.
// "startup_log_2024_05_03_09_05_K7P2Q.txt", "pcl_2024_05_03_09_05.txt".

#include <QString>

#include "Foundation/TDateTime_Unit.h"

class ILogFileNameHelper {
public:
    virtual ~ILogFileNameHelper() = default;
    // ALength characters from "0-9A-Z"; "" for 0 or less.
    virtual QString CreateCode(int32_t ALength) const = 0;
    // Raises "Argument is null: DateTime." for 0.
    virtual QString CreateLogFileName(TDateTime ADateTime, const QString& ACode) const = 0;
    // Reads the date-time and the code back from a name (a path is allowed); false when the
    // name is not one of ours.
    [[nodiscard]] virtual bool ParseLogFileName(const QString& AFileName, TDateTime& ADateTime,
                                                QString& ACode) const = 0;
};

class TCalvexaServer_BackupLogFileNameHelper : public ILogFileNameHelper {
public:
    // Raises "Argument is null: FileNamePrefix." for an empty prefix; appends "_" when missing.
    explicit TCalvexaServer_BackupLogFileNameHelper(const QString& AFileNamePrefix);

    QString CreateCode(int32_t ALength) const override;
    QString CreateLogFileName(TDateTime ADateTime, const QString& ACode) const override;
    [[nodiscard]] bool ParseLogFileName(const QString& AFileName, TDateTime& ADateTime, QString& ACode) const override;

    const QString& GetFileNamePrefix() const { return FFileNamePrefix; }

private:
    QString FFileNamePrefix;
};
