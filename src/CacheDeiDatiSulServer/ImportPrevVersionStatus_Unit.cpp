#include "ImportPrevVersionStatus_Unit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kRadice = u"importFromV2017"_s;
const QString kFlagMessaggio = u"importPrevDataStartupMessageDisplayed"_s;

QString AdessoUTC() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// The record's members; older files keep them at the top level.
std::optional<QJsonObject> CaricaStato(const QString& a_file) {
    if (!QFileInfo::exists(a_file)) return std::nullopt;
    TAppV1LocalJSONFilesReaderWriter rw;
    QString text, err;
    if (!rw.LoadJSONText(a_file, text, err)) return std::nullopt;
    QJsonParseError pe{};
    const auto doc = QJsonDocument::fromJson(text.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject top = doc.object();
    if (top.value(kRadice).isObject()) return top.value(kRadice).toObject();
    return top;
}

// A flag is set when it is true or the number 1.
bool FlagImpostato(const QJsonObject& a_o, const QString& a_key) {
    const auto v = a_o.value(a_key);
    return v.isBool() ? v.toBool() : (v.isDouble() && v.toDouble() == 1.0);
}

}  // namespace

TImportPrevEmbeddedVersionDBPathsAndFileNames::TImportPrevEmbeddedVersionDBPathsAndFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeason."_s);
}

QString TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevAppBasePath() const {
    return TCalvexaPathHelper::GetAppPath(FPrevSeasonYear);
}

QString TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevDBFilePathAndName() const {
    const QString base = GetPrevAppBasePath();
    return base.isEmpty() ? QString() : QDir(base).filePath(u"Db/cx2.sdb"_s);
}

bool TImportPrevEmbeddedVersionDBPathsAndFileNames::GetPrevDBFileExists() const {
    const QString f = GetPrevDBFilePathAndName();
    return !f.isEmpty() && QFileInfo(f).isFile();
}

TImportPrevVersionStatusHelper::TImportPrevVersionStatusHelper(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevVersionStatusHelper::GetFilePathAndName() const {
    return QDir(TCalvexaPathHelper::GetFolder_Documents_Calvexa_DatiDaVersionePrev(FPrevSeasonYear))
        .filePath(Format(u"importv%dstate.json"_s, {FPrevSeasonYear}));
}

bool TImportPrevVersionStatusHelper::MessaggioImportaDaVPrecedenteVisualizzato() const {
    try {
        const auto s = CaricaStato(GetFilePathAndName());
        return s && FlagImpostato(*s, kFlagMessaggio);
    } catch (const std::exception&) {
        return false;
    }
}

bool TImportPrevVersionStatusHelper::SetMessaggioImportaDaVPrecedenteVisualizzato() const {
    return ScriviFlag(kFlagMessaggio, QString(), QString(), QString());
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Progetto(const QString& a_db) const {
    return ScriviFlag(u"project"_s, u"projectImportDt"_s, u"projectImportDbFilePathAndName"_s, a_db);
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Dati(const QString& a_db) const {
    return ScriviFlag(u"dataRead"_s, u"dataReadImportDt"_s, u"dataReadImportDbFilePathAndName"_s, a_db);
}

bool TImportPrevVersionStatusHelper::Write_ImportazioneEseguita_Dati_Prenotazioni2019(const QString& a_db) const {
    return ScriviFlag(u"data"_s, u"dataImportDt"_s, u"dataImportDbFilePathAndName"_s, a_db);
}

bool TImportPrevVersionStatusHelper::ImportazioneEseguita(const QString& a_step) const {
    try {
        const auto s = CaricaStato(GetFilePathAndName());
        return s && FlagImpostato(*s, a_step);
    } catch (const std::exception&) {
        return false;
    }
}

bool TImportPrevVersionStatusHelper::ScriviFlag(const QString& a_flag, const QString& a_dtKey, const QString& a_dbKey,
                                                const QString& a_db) const {
    try {
        const QString file = GetFilePathAndName();
        QJsonObject s;
        if (auto loaded = CaricaStato(file)) {
            s = *loaded;
        } else {
            s.insert(u"createDt"_s, AdessoUTC());
            for (const auto& k : {u"projectImportDt"_s, u"projectImportDbFilePathAndName"_s, u"dataReadImportDt"_s,
                                  u"dataReadImportDbFilePathAndName"_s, u"dataImportDt"_s,
                                  u"dataImportDbFilePathAndName"_s})
                s.insert(k, QString());
        }
        s.insert(a_flag, 1);
        if (!a_dtKey.isEmpty()) s.insert(a_dtKey, AdessoUTC());
        if (!a_dbKey.isEmpty()) s.insert(a_dbKey, a_db);
        s.insert(u"lastwriteDt"_s, AdessoUTC());
        QJsonObject top;
        top.insert(kRadice, s);
        TAppV1LocalJSONFilesReaderWriter rw;
        QString err;
        return rw.SaveJSONText(file, QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Compact)), true, err);
    } catch (const std::exception&) {
        return false;
    }
}
