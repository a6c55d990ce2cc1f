#include "ImportPrevServerVersionLocalJSONFileNames_Unit.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "Exception_Unit.h"
#include "TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

int32_t TCurrentSeasonYearHelper::GetCurrentSeasonYear() { return TCalvexaPathHelper::GetAppSeasonYear(); }

int32_t TCurrentSeasonYearHelper::GetPrevSeasonYear() { return GetCurrentSeasonYear() - 1; }

TImportPrevServerVersionLocalJSONFileNames::TImportPrevServerVersionLocalJSONFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear <= 0) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevServerVersionLocalJSONFileNames::GetFolderPathAndName() const {
    return TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();
}

QString TImportPrevServerVersionLocalJSONFileNames::File(const QString& a_pattern) const {
    return QDir(GetFolderPathAndName()).filePath(a_pattern.arg(FPrevSeasonYear));
}

QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_DatiJSON() const { return File(u"prenotazioni_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_TopologiaJSON() const { return File(u"topologia_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_PacchettiJSON() const { return File(u"pacchetti_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_RisorseJSON() const { return File(u"risorse_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_ConvenzioniJSON() const { return File(u"convenzioni_%1.json"_s); }
QString TImportPrevServerVersionLocalJSONFileNames::GetFilePathAndName_StagioniJSON() const { return File(u"stagioni_%1.json"_s); }

int32_t TDetectedPrevSeasonsFilesDownloadedFromServer::GetMostRecentYear() const {
    return FYears.isEmpty() ? 0 : *std::max_element(FYears.begin(), FYears.end());
}

TDetectedPrevSeasonsFilesDownloadedFromServer TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles() {
    TDetectedPrevSeasonsFilesDownloadedFromServer r;
    try {
        const QDir dir(TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer());
        static const QRegularExpression re(u"^prenotazioni_(\\d{4})\\.json$"_s);
        for (const QString& f : dir.entryList({u"prenotazioni_*.json"_s}, QDir::Files)) {
            const QRegularExpressionMatch m = re.match(f);
            if (m.hasMatch()) r.FYears.append(m.captured(1).toInt());
        }
    } catch (const Exception& e) {
        r.FError = e.Message();
    }
    return r;
}
