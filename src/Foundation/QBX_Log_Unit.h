#pragma once
// The simple log writer of daily files "<suffix>_yyyy_mm_dd.txt" in the season's log folder,
// lines stamped with the UTC time, files older than ten days removed once a day; and the
// trace routine that writes nowhere.

#include <QString>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"

struct TLogFilePathHelper {
    // The season folder.
    static QString GetBaseFolder();
    // The season folder / "Log".
    static QString GetLogPath();
    // "<suffix>_yyyy_mm_dd.txt" of today's UTC date.
    static QString GetFileName_Current(const QString& AFileNameSuffix);
    // Today's file in the log folder (joined with AFolderName when given), the folder created
    // when missing. Raises "Error Message" when there is no log folder.
    static QString GetFilePathAndName_Current(const QString& AFolderName, const QString& AFileNameSuffix);
    // The date a daily file's name ends with. Raises "Error Message" for a name that does not end
    // in "yyyy_mm_dd", EConvertError for parts that are not numbers or not a date.
    static TDateTime FileName_to_DateTimeUTC(const QString& AFileName);
    // Removes the daily files of the suffix (every file when empty) older than ten days.
    // Files whose names do not end in a date are left alone; failures are ignored.
    static void DeleteOlder(const QString& AFolderName, const QString& AFileNameSuffix);
};

class TLogFileBase {
public:
    // AFolderName: optional sub-folder of the log folder; AFileNameSuffix: first part of the names.
    TLogFileBase(const QString& AFolderName, const QString& AFileNameSuffix);

    // Appends "[UTC: <date time>] <text>"; never raises (a line that cannot be written is lost).
    void WriteLn(const QString& AText);

    TDateTime GetLastCleanup() const { return FLastCleanup; }

private:
    QString FFolderName;
    QString FFileNameSuffix;
    TDateTime FLastCleanup = 0;  // UTC
    std::mutex FLock;
};

// Takes a trace text and does nothing.
inline void LogNoOp(const QString&) {}
