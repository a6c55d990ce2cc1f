/*
 * Wraps Qt's file calls so that empty names, failures and standard exceptions end as false. The
 * folder of a file path is cut out as text and then created, and deletion first asks FileExists,
 * which turns folders away.
 */
#include "Foundation/DosUtils_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>

bool TDOSHelper::FileExists(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return false;
    try {
        const QFileInfo info(AFilePathAndName);
        return info.exists() && !info.isDir();
    } catch (const std::exception&) {
        return false;
    }
}

bool TDOSHelper::CreateDirectory_ifNotExists(const QString& l_path) {
    if (l_path.isEmpty()) return false;
    try {
        const QFileInfo info(l_path);
        if (info.isDir()) return true;
        if (info.exists()) return false;  // a file of that name: no folder can be made there
        // The folder is looked up afresh after mkpath, so the answer reflects the disk and not
        // just the call.
        return QDir().mkpath(l_path) && QFileInfo(l_path).isDir();
    } catch (const std::exception&) {
        return false;
    }
}

QString TDOSHelper::ExtractFilePath(const QString& AFilePathAndName) {
    // Only "/" divides folders here: a name with backslashes alone counts as having no folder
    // part.
    const qsizetype slash = AFilePathAndName.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QString();
    // Cutting at position 0 would leave "", which means no folder, so the root is returned by
    // name.
    if (slash == 0) return QStringLiteral("/");
    return AFilePathAndName.left(slash);
}

bool TDOSHelper::CreateDirectory_HaveFilePathAndName(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return false;
    const QString folder = ExtractFilePath(AFilePathAndName);
    if (folder.isEmpty()) return false;
    return CreateDirectory_ifNotExists(folder);
}

bool TDOSHelper::DeleteFile(const QString& AFilePathAndName) {
    if (AFilePathAndName.isEmpty()) return false;
    try {
        if (!FileExists(AFilePathAndName)) return false;
        return QFile::remove(AFilePathAndName);
    } catch (const std::exception&) {
        return false;
    }
}
