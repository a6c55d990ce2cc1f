/*
 * Builds the names of the JSON files downloaded for an earlier season, and finds out from the file
 * names in a folder which seasons and kinds of data are there. The factory tests each file name
 * against a table of prefixes, reads the rest of the name as the year, and fills a result object
 * with the files and the distinct years. Lookups then work on that result without reading the
 * folder again, so it shows the folder as it was at detection. File contents are not opened.
 */
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <limits>

#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

int32_t TCurrentSeasonYearHelper::GetCurrentSeasonYear() { return TCalvexaPathHelper::GetAppSeasonYear(); }

// The earlier season chosen for the import ("importPrevData.json"); 0 when none.
int32_t TCurrentSeasonYearHelper::GetPrevSeasonYear() { return CfgImportPrevData_Unit::TCurrentSeasonYearHelper().GetPrevSeasonYear(); }

TImportPrevServerVersionLocalJSONFileNames::TImportPrevServerVersionLocalJSONFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear), FCurrentSeasonYear(TCurrentSeasonYearHelper::GetCurrentSeasonYear()) {
    if (a_prevSeasonYear <= 0) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevServerVersionLocalJSONFileNames::GetFolderPathAndName() const {
    return TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();
}

// The patterns here use Qt's %1 place marker, so "prenotazioni_%1.json" with 2023 gives
// "prenotazioni_2023.json"; a pattern with %d would keep it unreplaced.
QString TImportPrevServerVersionLocalJSONFileNames::File(const QString& a_pattern) const {
    return QDir(GetFolderPathAndName()).filePath(a_pattern.arg(FPrevSeasonYear));
}

QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_DatiJSON() const { return File(u"prenotazioni_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_TopologiaJSON() const { return File(u"topologia_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_PacchettiJSON() const { return File(u"pacchetti_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_RisorseJSON() const { return File(u"risorse_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_ConvenzioniJSON() const { return File(u"convenzioni_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_StagioniJSON() const { return File(u"stagioni_%1.json"_s); }

namespace ImportPrevServerVersionLocalJSONFileNames_Unit_detail {
struct TFileNamePrefixFileID {
    const char16_t* Prefix;
    TPrevSeasonFileDownloadedFromServerID FileID;
};
// Prefixes must be in lower case, because the file name is lowered before the comparison and the
// prefix is not. None of them begins with another, so the order of the rows does not affect the
// result.
constexpr TFileNamePrefixFileID kRows[] = {
    {u"prenotazioni", TPrevSeasonFileDownloadedFromServerID::pssid_Bookings},
    {u"topologia", TPrevSeasonFileDownloadedFromServerID::pssid_ProjectTopology},
    {u"pacchetti", TPrevSeasonFileDownloadedFromServerID::pssid_ProjectPackets},
    {u"risorse", TPrevSeasonFileDownloadedFromServerID::pssid_ProjectEquipments},
    {u"convenzioni", TPrevSeasonFileDownloadedFromServerID::pssid_ProjectConventions},
    {u"stagioni", TPrevSeasonFileDownloadedFromServerID::pssid_ProjectSeasons},
};

// The whole text as an integer: blanks, a sign, then decimal digits or hexadecimal ones after
// "$", "x" or "0x".
bool ReadsAsInteger(const QString& a_text, int32_t& a_value) {
    // Writes the value only on success. "$7E7", "x7E7" and "0x7E7" all give 2023, and "-$10" gives
    // -16, since the sign is taken before the base mark.
    QString t = a_text;
    int i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    // Only leading blanks are dropped; a trailing one fails the digit check below.
    t = t.mid(i);
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t[0] == u'-';
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(u'$') || t.startsWith(u'x') || t.startsWith(u'X')) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(u"0x"_s, Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty()) return false;
    // Checked by hand because toLongLong alone would accept a second sign or surrounding blanks,
    // and isDigit alone would accept digits of other scripts.
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && !(base == 16 && QStringView(u"abcdefABCDEF").contains(c))) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    // The limit applies to the value before its sign, so the accepted range is -2147483647 to
    // 2147483647 and the cast below cannot overflow.
    if (!ok || v > std::numeric_limits<int32_t>::max()) return false;
    a_value = int32_t(negative ? -v : v);
    return true;
}
}  // namespace ImportPrevServerVersionLocalJSONFileNames_Unit_detail

namespace IPSV_D = ImportPrevServerVersionLocalJSONFileNames_Unit_detail;

bool TDetectedPrevSeasonsFilesDownloadedFromServer::GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID a_fileID,
                                                                       int32_t a_year, QString& a_filePathAndName) const {
    a_filePathAndName.clear();
    // The most recent year is taken over all kinds, not for the kind asked for: with bookings of
    // 2022 and a topology of 2023, asking for bookings with year 0 looks for 2023 and finds none.
    const int32_t year = a_year > 0 ? a_year : GetMostRecentYear();
    for (const TDetectedPrevSeasonFileDownloadedFromServer& f : FFiles) {
        if (f.FileID == a_fileID && f.Year == year) {
            a_filePathAndName = f.FilePathAndName;
            return true;
        }
    }
    return false;
}

// Empty when the most recent year has no bookings file, even if an older year has one.
QString TDetectedPrevSeasonsFilesDownloadedFromServer::GetBookingsFilePathAndName() const {
    QString r;
    (void)GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_Bookings, 0, r);
    return r;
}

QString TDetectedPrevSeasonsFilesDownloadedFromServer::GetProjectTopologyFilePathAndName() const {
    QString r;
    (void)GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_ProjectTopology, 0, r);
    return r;
}

bool TDetectedPrevSeasonsFilesDownloadedFromServerFactory::AcceptsFile(const QString& a_prefix, const QString& a_fileName,
                                                                       int32_t& a_year) {
    a_year = 0;
    const QString lower = a_fileName.toLower();
    if (!lower.startsWith(a_prefix)) return false;
    // The name without its last extension, the prefix and one "_".
    const int dot = lower.lastIndexOf(u'.');
    // Only the last extension is cut, and it may be any: "stagioni2021.json" leaves "2021", but
    // "stagioni_2021.bak.json" leaves "2021.bak" and is refused. A bare "stagioni.json" leaves
    // nothing and is refused too.
    QString rest = (dot > 0 ? lower.left(dot) : lower).mid(a_prefix.size());
    if (rest.startsWith(u'_')) rest = rest.mid(1);
    return IPSV_D::ReadsAsInteger(rest, a_year);
}

TDetectedPrevSeasonsFilesDownloadedFromServer TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles() {
    QString path;
    try {
        path = TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();
    } catch (const Exception&) {
        // An empty path makes the overload below return its error result, so a folder that cannot
        // be determined does not raise to the caller.
        path.clear();
    }
    return DetectFiles(path);
}

TDetectedPrevSeasonsFilesDownloadedFromServer TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles(
    const QString& a_downloadPath) {
    TDetectedPrevSeasonsFilesDownloadedFromServer r;
    if (a_downloadPath.isEmpty()) {
        r.FErrorExists = true;
        r.FError = u"Argument is null: DownloadPath."_s;
        return r;
    }
    const QDir dir(a_downloadPath);
    if (!dir.exists()) {
        r.FErrorExists = true;
        r.FError = u"La cartella \"%1\" non esiste."_s.arg(a_downloadPath);
        r.FPath = a_downloadPath;
        return r;
    }
    r.FPath = a_downloadPath;
    // Hidden files count too, subfolders are not entered. The order by name decides which file a
    // lookup returns when two have the same kind and year.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        for (const IPSV_D::TFileNamePrefixFileID& row : IPSV_D::kRows) {
            int32_t year = 0;
            if (!AcceptsFile(QString::fromUtf16(row.Prefix), fi.fileName(), year)) continue;
            r.FFiles.append({row.FileID, year, fi.absoluteFilePath()});
            if (!r.FYears.contains(year)) r.FYears.append(year);
            // A file belongs to one kind, so the remaining prefixes are not tried.
            break;
        }
    }
    // GetMostRecentYear takes the first element, so the order must be descending: 2021, 2023, 2022
    // becomes 2023, 2022, 2021.
    std::sort(r.FYears.begin(), r.FYears.end(), std::greater<int32_t>());
    // An existing folder with no matching file is not an error: the lists stay empty and the most
    // recent year is 0.
    return r;
}
