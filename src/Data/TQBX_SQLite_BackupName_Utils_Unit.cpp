#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::atomic<int32_t> g_viewModelId{0};

const QString kBK = u"_(BK"_s;
const QString kClose = u")."_s;

// FormatFloat's "#.##": at most two decimals, no trailing zeros, no dangling separator.
QString TwoDecimals(double a_value) {
    const double rounded = std::round(a_value * 100.0) / 100.0;
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text.startsWith(u"0."_s)) text.remove(0, 1);  // "#" shows no leading zero
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

bool ParseParts(const QString& a_text, QChar a_sep, int a_count, QList<int>& a_out) {
    const QStringList parts = a_text.split(a_sep);
    if (parts.size() != a_count) return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok);
        if (!ok) return false;
        a_out << v;
    }
    return true;
}

// A backup name of its parts: false for a name that is no backup. a_counter is 1 for a name
// without a counter.
bool ParseBackupName(const QString& a_fileName, QString& a_sourceName, TDateTime& a_dateTime, int& a_counter) {
    a_sourceName.clear();
    a_dateTime = 0;
    a_counter = 1;
    const qsizetype bk = a_fileName.indexOf(kBK);
    const qsizetype close = a_fileName.indexOf(kClose);
    if (bk < 0 || close < 0 || close < bk + kBK.size()) return false;
    const QString base = a_fileName.left(bk);
    const QString stamp = a_fileName.mid(bk + kBK.size(), close - bk - kBK.size());
    const QString ext = a_fileName.mid(close + 1);  // from the dot of ")."
    const QStringList halves = stamp.split(QLatin1Char('_'));
    if (halves.size() != 2 && halves.size() != 3) return false;
    QList<int> date, time;
    if (!ParseParts(halves[0], QLatin1Char('-'), 3, date) || !ParseParts(halves[1], QLatin1Char('-'), 3, time))
        return false;
    if (halves.size() == 3) {
        bool ok = false;
        a_counter = halves[2].toInt(&ok);
        if (!ok || a_counter < 2) return false;
    }
    TDateTime value = 0;
    if (time[0] > 23) return false;  // 24:00 is no moment of a copy
    if (!DateTimeCore::TryEncodeDateTime(date[0], date[1], date[2], time[0], time[1], time[2], 0, value)) return false;
    a_sourceName = base + ext;
    a_dateTime = value;
    return true;
}

// Names go only to the second: a second backup within the same second (or a name handed out
// and not yet written) takes a counter, "cx2_(BK2024-07-15_18-05-09_2).sdb", so no copy ever
// replaces another.
QString UniqueBackupPath(const QString& a_folder, const QString& a_fileName) {
    static std::mutex mutex;
    static std::set<QString> handedOut;
    const std::lock_guard lock(mutex);
    const qsizetype close = a_fileName.lastIndexOf(kClose);
    for (int counter = 1;; ++counter) {
        QString name = a_fileName;
        if (counter > 1 && close >= 0) name.insert(close, u"_"_s + QString::number(counter));
        const QString path = TCalvexaPathHelper::PathCombine(a_folder, name);
        const QString key = QFileInfo(path).absoluteFilePath();
        if (QFileInfo::exists(path) || handedOut.count(key) != 0) {
            if (close < 0) return path;  // not a backup name: nothing to number
            continue;
        }
        handedOut.insert(key);
        return path;
    }
}

}  // namespace

TQBX_SQLite_BackupInfo::TQBX_SQLite_BackupInfo(QString a_pathAndName, TDateTime a_bakDT, int64_t a_size)
    : FViewModelId(++g_viewModelId), FFullPathAndNameBak(std::move(a_pathAndName)), FDateTime(a_bakDT), FSize(a_size) {}

QString TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPath() {
    return TCalvexaPathHelper::PathCombine(
        TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents(),
                                        TCalvexaPathHelper::GetFolderName_Documents_Calvexa()),
        u"DBBAK"_s);
}

QString TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(const QString& a_sourceNameAndExt) {
    const QString folder = GetCommonDBBACKPath();
    (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return UniqueBackupPath(folder, CreaNomeBackup(a_sourceNameAndExt));
}

QString TQBX_SQLite_BackupName_Utils::GetDBBACKPathAndName(const QString& a_sourcePathAndNameAndExt) {
    const QString folder =
        TCalvexaPathHelper::PathCombine(QFileInfo(a_sourcePathAndNameAndExt).absolutePath(), u"DBBAK"_s);
    (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return UniqueBackupPath(folder, CreaNomeBackup(a_sourcePathAndNameAndExt));
}

QString TQBX_SQLite_BackupName_Utils::CreaNomeBackup(const QString& a_sourcePathAndNameAndExt) {
    const QString source = a_sourcePathAndNameAndExt.isEmpty() ? u"db.sbd"_s : a_sourcePathAndNameAndExt;
    const QString fileName = QFileInfo(source).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString ext = dot < 0 ? QString() : fileName.mid(dot + 1);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DateTimeCore::DecodeDateTime(TClock::Now(), y, mo, d, h, mi, s, ms);
    const QString stamp = Format(u"%d-%.2d-%.2d_%.2d-%.2d-%.2d"_s, {y, mo, d, h, mi, s});
    return Format(u"%s_(BK%s).%s"_s, {base, stamp, ext});
}

bool TQBX_SQLite_BackupName_Utils::LeggiNomeBackup(const QString& a_fileName, QString& a_sourceName,
                                                   TDateTime& a_dateTime) {
    int counter = 1;
    return ParseBackupName(a_fileName, a_sourceName, a_dateTime, counter);
}

std::unique_ptr<TQBX_SQLite_BackupInfo_List> TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(
    const QString& a_sourceNameAndExt) {
    try {
        auto list = std::make_unique<TQBX_SQLite_BackupInfo_List>();
        std::vector<std::pair<int, std::unique_ptr<TQBX_SQLite_BackupInfo>>> found;
        const QDir folder(GetCommonDBBACKPath());
        if (!folder.exists()) return list;
        const QString wanted = QFileInfo(a_sourceNameAndExt).fileName();
        const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries) {
            QString sourceName;
            TDateTime when = 0;
            int counter = 1;
            if (!ParseBackupName(entry.fileName(), sourceName, when, counter)) continue;
            if (sourceName.compare(wanted, Qt::CaseInsensitive) != 0) continue;
            found.emplace_back(counter,
                               std::make_unique<TQBX_SQLite_BackupInfo>(entry.absoluteFilePath(), when, entry.size()));
        }
        // Within one second the higher counter is the later copy.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            if (a.second->FDateTime != b.second->FDateTime) return a.second->FDateTime > b.second->FDateTime;
            return a.first > b.first;
        });
        for (auto& f : found) list->push_back(std::move(f.second));
        return list;
    } catch (...) {
        return nullptr;
    }
}

QString BytesToSizeText(int64_t a_bytes) {
    if (a_bytes == 0) return u"vuoto"_s;
    const double size = double(a_bytes);
    if (a_bytes <= 1024) return TwoDecimals(size) + u" bytes"_s;
    if (a_bytes <= 1048576) return TwoDecimals(size / 1024.0) + u" KB"_s;
    if (a_bytes <= 1073741824) return TwoDecimals(size / 1048576.0) + u" MB"_s;
    return TwoDecimals(size / 1073741824.0) + u" GB"_s;
}
