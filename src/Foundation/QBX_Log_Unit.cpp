/*
 * Every write passes through one locked routine, which first prunes old files when that is due and
 * then appends a stamped line to the file of the current UTC day. The path helper both builds the
 * dated file names and reads the date back out of them, so the two directions must keep the same
 * ten-character date at the end of the name. Age is judged by that name, not by the file's
 * timestamps. The helpers raise on failure, and the writer swallows whatever they raise.
 */
#include "Foundation/QBX_Log_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int64_t kMSecsPerHour = 3600000;

QString JoinFolder(const QString& ABase, const QString& AFolderName) {
    return AFolderName.isEmpty() ? ABase : QDir(ABase).filePath(AFolderName);
}

int ReadDatePart(const QString& APart) {
    bool ok = false;
    const int value = APart.toInt(&ok);
    if (!ok) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {APart}));
    return value;
}
}  // namespace

QString TLogFilePathHelper::GetBaseFolder() { return TCalvexaPathHelper::GetFolder_Documents_Calvexa(); }

QString TLogFilePathHelper::GetLogPath() { return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs(); }

QString TLogFilePathHelper::GetFileName_Current(const QString& AFileNameSuffix) {
    // The zero padding gives the date its fixed width: suffix "App" on 5 March 2024 yields
    // "App_2024_03_05.txt", whose last ten characters before the extension FileName_to_DateTimeUTC
    // can split.
    int y, m, d;
    DateTimeCore::DecodeDate(TClock::NowUTC(), y, m, d);
    return Format(u"%s_%s.txt"_s, {AFileNameSuffix, Format(u"%.4d_%.2d_%.2d"_s, {y, m, d})});
}

QString TLogFilePathHelper::GetFilePathAndName_Current(const QString& AFolderName, const QString& AFileNameSuffix) {
    const QString logPath = GetLogPath();
    if (logPath.isEmpty()) throw Exception(ErrorMessageText());
    const QString folder = JoinFolder(logPath, AFolderName);
    if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
    return QDir(folder).filePath(GetFileName_Current(AFileNameSuffix));
}

TDateTime TLogFilePathHelper::FileName_to_DateTimeUTC(const QString& AFileName) {
    const QString name = QFileInfo(AFileName).completeBaseName();
    if (name.size() >= 10) {
        const QStringList parts = name.right(10).split(QLatin1Char('_'));
        if (parts.size() == 3)
            return DateTimeCore::EncodeDate(ReadDatePart(parts[0]), ReadDatePart(parts[1]), ReadDatePart(parts[2]));
    }
    throw Exception(ErrorMessageText());
}

void TLogFilePathHelper::DeleteOlder(const QString& AFolderName, const QString& AFileNameSuffix) {
    // The limit keeps its time of day while a file's date means midnight. At noon on 15 March the
    // limit is noon on 5 March, so the file of 5 March goes and that of 6 March stays.
    const TDateTime limit = TClock::NowUTC() - 10.0;
    const QString folder = JoinFolder(GetLogPath(), AFolderName);
    if (!QFileInfo(folder).isDir()) QDir().mkpath(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.isEmpty()) continue;
        if (!AFileNameSuffix.isEmpty() && !name.startsWith(AFileNameSuffix, Qt::CaseSensitive)) continue;
        TDateTime date = 0;
        try {
            date = FileName_to_DateTimeUTC(path);
        } catch (const Exception&) {
            continue;  // not a daily file: one stray name must not stop the removal of the others
        }
        if (date == 0 || !(date < limit)) continue;
        QFile::remove(path);
    }
}

TLogFileBase::TLogFileBase(const QString& AFolderName, const QString& AFileNameSuffix)
    : FFolderName(AFolderName), FFileNameSuffix(AFileNameSuffix) {}

void TLogFileBase::WriteLn(const QString& AText) {
    // Held over both the pruning and the append, so threads sharing this object neither prune
    // twice nor mix their lines.
    std::lock_guard guard(FLock);
    try {
        const TDateTime now = TClock::NowUTC();
        // Whole hours are compared, so 22 h 59 min counts as 22 and is not due. The absolute
        // difference also makes it due after the clock was set back by 23 hours or more.
        const bool due =
            FLastCleanup == 0 ||
            std::llabs(DateTimeCore::ToMSecs(now) - DateTimeCore::ToMSecs(FLastCleanup)) / kMSecsPerHour >= 23;
        if (due) {
            // Set before the removal, so a removal that raises is not attempted again on every
            // line.
            FLastCleanup = now;
            TLogFilePathHelper::DeleteOlder(FFolderName, FFileNameSuffix);
        }
    } catch (...) {
        // The removal is retried at the next due time.
    }
    try {
        if (FFileNameSuffix.isEmpty()) throw Exception(ErrorMessageText());
        // Built anew for each line, which moves the output to a new file at UTC midnight.
        const QString path = TLogFilePathHelper::GetFilePathAndName_Current(FFolderName, FFileNameSuffix);
        if (path.isEmpty()) throw Exception(ErrorMessageText());
        const QString line = Format(u"[UTC: %s] "_s, {TLogTextHelper::DefaultDateTimeText(TClock::NowUTC())}) + AText +
                             QLatin1Char('\n');
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write(line.toUtf8());
    } catch (...) {
        // Logging never takes the program down: the line is lost.
    }
}
