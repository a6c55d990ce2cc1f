#include "ImportPrevEmbeddedVersionManager_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "ImportPrevVersionStatus_Unit.h"
#include "SQLiteDb_Unit.h"
#include "TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportPrevEmbeddedVersionManager_Unit_detail {

// Copies a project file of the earlier season beside its bookings; a missing one is skipped.
bool CopiaFileProgetto(const QString& a_sorgente, const QString& a_destinazione, QString& a_errore) {
    if (!QFileInfo::exists(a_sorgente)) return true;
    QFile::remove(a_destinazione);
    QFile f(a_sorgente);
    if (f.copy(a_destinazione)) return true;
    a_errore = Format(u"Copia non riuscita di \"%s\": %s"_s, {a_sorgente, f.errorString()});
    return false;
}

}  // namespace ImportPrevEmbeddedVersionManager_Unit_detail

namespace ImportPrevEmbeddedVersionManager_D = ImportPrevEmbeddedVersionManager_Unit_detail;

TImportPrevEmbeddedVersionLocalJSONFileNames::TImportPrevEmbeddedVersionLocalJSONFileNames(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFolderPathAndName() const {
    return TCalvexaPathHelper::GetFolder_Documents_Calvexa_DatiDaVersionePrev(FPrevSeasonYear);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::File(const QString& a_pattern) const {
    return QDir(GetFolderPathAndName()).filePath(Format(a_pattern, {FPrevSeasonYear}));
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_DatiJSON() const {
    return File(u"prenotazioni_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_TopologiaJSON() const {
    return File(u"topologia_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_PacchettiJSON() const {
    return File(u"pacchetti_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_RisorseJSON() const {
    return File(u"risorse_%d.json"_s);
}
QString TImportPrevEmbeddedVersionLocalJSONFileNames::GetFilePathAndName_ConvenzioniJSON() const {
    return File(u"convenzioni_%d.json"_s);
}

TImportaDati_Da_2019_A_2020::TImportaDati_Da_2019_A_2020(int32_t a_prevSeasonYear) : FNomi(a_prevSeasonYear) {}

bool TImportaDati_Da_2019_A_2020::ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile() {
    FDescrizione.clear();
    const int32_t anno = FNomi.GetPrevSeasonYear();
    const QString base = TCalvexaPathHelper::GetAppPath(anno);
    const QString db = QDir(base).filePath(u"Db/cx2.sdb"_s);
    if (!QFileInfo(db).isFile()) {
        FDescrizione = Format(u"Database della stagione %d non trovato: \"%s\"."_s, {anno, db});
        return false;
    }
    QByteArray out = "{\"bookings\":[";
    int n = 0;
    try {
        TSQLiteConnection conn({u"Database="_s + db, u"OpenMode=ReadOnly"_s});
        conn.Open();
        TSQLiteStatement st(conn, u"SELECT Dati FROM PO ORDER BY DataOraDa, POId"_s);
        while (st.Step()) {
            const QByteArray doc = st.ColumnText(0).toUtf8();
            QJsonParseError pe{};
            (void)QJsonDocument::fromJson(doc, &pe);
            if (pe.error != QJsonParseError::NoError) continue;  // a damaged row is left out, not the season
            if (n++ > 0) out += ',';
            out += doc;
        }
    } catch (const std::exception& e) {
        FDescrizione = Format(u"Lettura del database \"%s\" non riuscita: %s"_s, {db, QString::fromUtf8(e.what())});
        return false;
    }
    out += "]}";
    QSaveFile f(FNomi.GetFilePathAndName_DatiJSON());
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
        FDescrizione = Format(u"Scrittura di \"%s\" non riuscita: %s"_s, {f.fileName(), f.errorString()});
        return false;
    }
    QString err;
    const struct {
        QString sorgente, destinazione;
    } progetto[] = {
        {QDir(base).filePath(u"Topologia/topologia.json"_s), FNomi.GetFilePathAndName_TopologiaJSON()},
        {QDir(base).filePath(u"Dati/pacchetti.json"_s), FNomi.GetFilePathAndName_PacchettiJSON()},
        {QDir(base).filePath(u"Dati/risorse.json"_s), FNomi.GetFilePathAndName_RisorseJSON()},
        {QDir(base).filePath(u"Dati/convenzioni.json"_s), FNomi.GetFilePathAndName_ConvenzioniJSON()},
    };
    for (const auto& p : progetto)
        if (!ImportPrevEmbeddedVersionManager_D::CopiaFileProgetto(p.sorgente, p.destinazione, err)) {
            FDescrizione = err;
            return false;
        }
    FDescrizione = Format(u"Importate %d prenotazioni della stagione %d."_s, {n, anno});
    return true;
}

TImportPrevEmbeddedVersionManager::TImportPrevEmbeddedVersionManager(int32_t a_prevSeasonYear)
    : FPrevSeasonYear(a_prevSeasonYear), FCurrentSeasonYear(TCalvexaPathHelper::GetAppSeasonYear()) {
    if (a_prevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
    FStatus = std::make_unique<TImportPrevVersionStatusHelper>(a_prevSeasonYear);
}

TImportPrevEmbeddedVersionManager::~TImportPrevEmbeddedVersionManager() = default;

std::unique_ptr<TImportaDati_Da_2019_A_2020>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedBookingsInLocalJSONFilesController() const {
    return std::make_unique<TImportaDati_Da_2019_A_2020>(FPrevSeasonYear);
}

void TImportPrevEmbeddedVersionManager::WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles() const {
    const TImportPrevEmbeddedVersionDBPathsAndFileNames paths(FPrevSeasonYear);
    (void)FStatus->Write_ImportazioneEseguita_Dati(paths.GetPrevDBFilePathAndName());
}
