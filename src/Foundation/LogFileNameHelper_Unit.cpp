/*
 * Builds log file names from a prefix, a date-time and an optional code, and takes such names
 * apart again. The constructor makes the prefix end in an underscore, and both directions rely on
 * that: creation appends the digits directly, parsing strips the prefix and splits the rest at
 * underscores. Seconds are not written, so a parsed time is exact to the minute only.
 */
#include "Foundation/LogFileNameHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QRandomGenerator>
#include <QStringList>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr char16_t kCodeChars[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kCodeCharsCount = 36;
}  // namespace

TCalvexaServer_BackupLogFileNameHelper::TCalvexaServer_BackupLogFileNameHelper(const QString& AFileNamePrefix)
    : FFileNamePrefix(AFileNamePrefix) {
    if (FFileNamePrefix.isEmpty()) throw Exception(u"Argument is null: FileNamePrefix."_s);
    if (!FFileNamePrefix.endsWith(QLatin1Char('_'))) FFileNamePrefix += QLatin1Char('_');
}

QString TCalvexaServer_BackupLogFileNameHelper::CreateCode(int32_t ALength) const {
    QString code;
    if (ALength <= 0) return code;
    code.reserve(ALength);
    QRandomGenerator* rng = QRandomGenerator::global();
    // bounded(36) yields 0 to 35, so the array's terminating null character is never picked.
    for (int32_t i = 0; i < ALength; ++i) code += QChar(kCodeChars[rng->bounded(kCodeCharsCount)]);
    return code;
}

QString TCalvexaServer_BackupLogFileNameHelper::CreateLogFileName(TDateTime ADateTime, const QString& ACode) const {
    if (ADateTime == 0) throw Exception(u"Argument is null: DateTime."_s);
    int y, mo, d, h, mi, s, ms;
    DateTimeCore::DecodeDateTime(ADateTime, y, mo, d, h, mi, s, ms);
    QString name = FFileNamePrefix + Format(u"%.4d_%.2d_%.2d_%.2d_%.2d"_s, {y, mo, d, h, mi});
    // An empty code adds no underscore, which leaves five fields after the prefix instead of six.
    if (!ACode.isEmpty()) name += QLatin1Char('_') + ACode;
    return name + u".txt"_s;
}

bool TCalvexaServer_BackupLogFileNameHelper::ParseLogFileName(const QString& AFileName, TDateTime& ADateTime,
                                                              QString& ACode) const {
    // Both outputs are reset first and filled only after every check has passed, so a false answer
    // leaves 0 and an empty code.
    ADateTime = 0;
    ACode.clear();
    if (AFileName.isEmpty()) return false;

    // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole name.
    QString name = AFileName.mid(AFileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.startsWith(QLatin1Char('\\'))) name.remove(0, 1);
    // Prefix and extension are compared without regard to case, and a name lacking either one is
    // still parsed.
    if (name.toLower().startsWith(FFileNamePrefix.toLower())) name.remove(0, FFileNamePrefix.size());
    if (name.toLower().endsWith(u"txt"_s)) {
        name.chop(3);
        if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    }

    const QStringList parts = name.split(QLatin1Char('_'));
    // With prefix "pcl_", "pcl_2024_05_03_09_05_K7P2Q.txt" is by now "2024_05_03_09_05_K7P2Q", six
    // parts; without a code there are five. A code that itself contains an underscore gives more
    // parts and is refused.
    if (parts.size() != 5 && parts.size() != 6) return false;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok) return false;
    }
    TDateTime date = 0, time = 0;
    if (!DateTimeCore::TryEncodeDate(values[0], values[1], values[2], date)) return false;
    if (!DateTimeCore::TryEncodeTime(values[3], values[4], 0, 0, time)) return false;
    ADateTime = date + time;
    if (parts.size() == 6) ACode = parts[5];
    return true;
}
