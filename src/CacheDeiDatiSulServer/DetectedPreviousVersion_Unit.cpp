#include "DetectedPreviousVersion_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kPrimoAnnoRilevabile = 2019;

bool CartellaEsiste(const QString& a_path) { return !a_path.isEmpty() && QFileInfo(a_path).isDir(); }

IDetectedPreviousVersion CreateDetectedPreviousVersion(int32_t a_prevSeasonYear) {
    if (a_prevSeasonYear <= 0)
        throw Exception(u"[DetectedPreviousVersionController] Argument is null: PrevSeasonYear."_s);
    const QString path = TCalvexaPathHelper::GetAppPath(a_prevSeasonYear);
    if (path.isEmpty())
        throw Exception(Format(u"[DetectedPreviousVersionController] Error: GetAppPath() failed for prev season %d."_s,
                               {a_prevSeasonYear}));
    const bool exists = CartellaEsiste(path);
    const auto loc = exists ? DetectedPreviousVersion_ReadDbLocation(path) : TAppUseEmbeddedDBDetectionResult::aedbr_Error;
    return std::make_shared<const TDetectedPreviousVersion>(a_prevSeasonYear, path, exists, loc);
}

QString TestoEmbedded(TAppUseEmbeddedDBDetectionResult a_r) {
    switch (a_r) {
        case TAppUseEmbeddedDBDetectionResult::aedbr_Yes: return u"Si"_s;
        case TAppUseEmbeddedDBDetectionResult::aedbr_No: return u"No"_s;
        default: return u"Errore"_s;
    }
}

}  // namespace

TDetectedPreviousVersion::TDetectedPreviousVersion(int32_t a_seasonYear, QString a_appPath, bool a_appPathExists,
                                                   TAppUseEmbeddedDBDetectionResult a_useEmbeddedDB)
    : FSeasonYear(a_seasonYear), FAppPath(std::move(a_appPath)), FAppPathExists(a_appPathExists),
      FUseEmbeddedDB(a_useEmbeddedDB) {}

TDetectedPreviousVersionList::TDetectedPreviousVersionList(std::vector<IDetectedPreviousVersion> a_items) {
    for (auto& i : a_items)
        if (i) FItems.push_back(std::move(i));
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return a->GetSeasonYear() > b->GetSeasonYear(); });
}

int32_t TDetectedPreviousVersionList::GetUseEmbeddedDBMostRecentYear() const {
    int32_t best = 0;
    for (const auto& i : FItems)
        if (i->GetDirectoryExists() && i->GetUseEmbeddedDB() == TAppUseEmbeddedDBDetectionResult::aedbr_Yes)
            best = std::max(best, i->GetSeasonYear());
    return best;
}

IDetectedPreviousVersion TDetectedPreviousVersionList::GetByYear(int32_t a_year) const {
    for (const auto& i : FItems)
        if (i->GetSeasonYear() == a_year) return i;
    return nullptr;
}

QString TDetectedPreviousVersionList::ToLogText() const {
    QString t = u"[Detect Previous Versions]\n"_s;
    t += Format(u"  EmbeddedDB Most Recent Year: %d;\n"_s, {GetUseEmbeddedDBMostRecentYear()});
    t += Format(u"  Count: %d;\n"_s, {Count()});
    int32_t n = 0;
    for (const auto& i : FItems) {
        ++n;
        t += Format(u"  Prev App %d of %d:\n"_s, {n, Count()});
        t += Format(u"    Year: %d\n"_s, {i->GetSeasonYear()});
        t += Format(u"    Path: %s\n"_s, {i->GetAppPath()});
        t += Format(u"    Path exists: %s\n"_s, {i->GetDirectoryExists() ? u"True"_s : u"False"_s});
        t += Format(u"    Embedded DB: %s\n"_s, {TestoEmbedded(i->GetUseEmbeddedDB())});
        t += Format(u"    Files version: %d\n"_s, {i->GetAppDirectoriesAndFilesVersion()});
    }
    return t;
}

IDetectedPreviousVersionList TDetectedPreviousVersionController::Detect(int32_t a_currentSeasonYear) {
    const int32_t current = a_currentSeasonYear > 0 ? a_currentSeasonYear : TCalvexaPathHelper::GetAppSeasonYear();
    std::vector<IDetectedPreviousVersion> items;
    for (int32_t y = current - 1; y >= kPrimoAnnoRilevabile; --y) items.push_back(CreateDetectedPreviousVersion(y));
    return std::make_shared<const TDetectedPreviousVersionList>(std::move(items));
}

IDetectedPreviousVersion TDetectedPreviousVersionController::DetectOnePrevYear(int32_t a_prevSeason) {
    const int32_t current = TCalvexaPathHelper::GetAppSeasonYear();
    if (a_prevSeason <= 0 || a_prevSeason >= current)
        throw Exception(Format(u"Argument out of range: PrevSeason. Range: < %d."_s, {current}));
    return CreateDetectedPreviousVersion(a_prevSeason);
}

TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocationFile(const QString& a_filePathAndName) {
    using R = TAppUseEmbeddedDBDetectionResult;
    if (a_filePathAndName.isEmpty()) return R::aedbr_Error;
    if (!QFileInfo::exists(a_filePathAndName)) return R::aedbr_Yes;
    TDbLocationCfg cfg;
    TDbLocationCfg_Repository_File repo(a_filePathAndName);
    QString err;
    if (!repo.Load(&cfg, err) || !cfg.IsValidData()) return R::aedbr_Error;
    switch (cfg.FDbLocation) {
        case TDbLocation_Enum::dbl_Embedded: return R::aedbr_Yes;
        case TDbLocation_Enum::dbl_LAN:
        case TDbLocation_Enum::dbl_Cloud: return R::aedbr_No;
        default: return R::aedbr_Error;
    }
}

TAppUseEmbeddedDBDetectionResult DetectedPreviousVersion_ReadDbLocation(const QString& a_appPath) {
    if (!CartellaEsiste(a_appPath)) return TAppUseEmbeddedDBDetectionResult::aedbr_Error;
    return DetectedPreviousVersion_ReadDbLocationFile(
        QDir(a_appPath).filePath(u"Cfg/dbLoc.json"_s));
}
