#pragma once
// File and folder checks and changes that never raise: every operation answers a success
// flag with the real outcome, so a caller can tell a failed delete or mkdir from a good one.

#include <QString>

struct TDOSHelper {
    TDOSHelper() = delete;

    // False for an empty name, a folder or any error; else whether the file exists
    // (symbolic links followed).
    [[nodiscard]] static bool FileExists(const QString& AFilePathAndName);
    // Creates the folder with all missing parents when it does not exist. False for an empty
    // name or when the folder is not there afterwards (e.g. a file stands in the way).
    [[nodiscard]] static bool CreateDirectory_ifNotExists(const QString& l_path);
    // The same for the folder part of a file path; false for an empty name or a name
    // without a folder part ("a.txt").
    [[nodiscard]] static bool CreateDirectory_HaveFilePathAndName(const QString& AFilePathAndName);
    // False for an empty name, a missing file or a failed deletion; true when the file is gone.
    [[nodiscard]] static bool DeleteFile(const QString& AFilePathAndName);

    // The folder part of a file path ("/a/b.txt" -> "/a", "/b.txt" -> "/"), empty when the
    // name has no folder part.
    static QString ExtractFilePath(const QString& AFilePathAndName);
};
