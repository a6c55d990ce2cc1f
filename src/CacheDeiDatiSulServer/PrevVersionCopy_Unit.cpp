#include "CacheDeiDatiSulServer/PrevVersionCopy_Unit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace PrevVersionCopy_Unit_detail {

void Scrivi(const TPrevVersionCopy::TLog& a_log, const QString& a_text) {
    if (a_log) a_log(a_text);
}

// Copies every entry of the source below the destination, replacing files of the same name; the
// first failure ends it with the file system's reason.
bool CopiaAlbero(const QString& a_source, const QString& a_destination, QString& a_errore) {
    QDir src(a_source);
    QDirIterator it(a_source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString target = QDir(a_destination).filePath(src.relativeFilePath(path));
        if (fi.isDir() && !fi.isSymLink()) {
            if (!QDir().mkpath(target)) {
                a_errore = Format(u"Impossibile creare la cartella \"%s\"."_s, {target});
                return false;
            }
            continue;
        }
        if (QFileInfo(target).exists() && !QFile::remove(target)) {
            a_errore = Format(u"Impossibile sostituire il file \"%s\"."_s, {target});
            return false;
        }
        QFile f(path);
        if (!fi.exists() || !f.copy(target)) {
            a_errore = Format(u"Impossibile copiare il file \"%s\": %s"_s,
                              {path, fi.exists() ? f.errorString() : u"file non leggibile"_s});
            return false;
        }
    }
    return true;
}

QString Percorso(const QString& a_base, const QString& a_nome) { return QDir(a_base).filePath(a_nome); }

}  // namespace PrevVersionCopy_Unit_detail

namespace PrevVersionCopy_D = PrevVersionCopy_Unit_detail;

void TPrevVersionCopy::CopyPrevFolderASync(QObject* a_context, TLog a_log, std::function<void()> a_done) {
    QPointer<QObject> ctx(a_context);
    QThreadPool::globalInstance()->start([ctx, log = std::move(a_log), done = std::move(a_done)]() {
        try {
            CopyPrevFolder_Esegui(log);
        } catch (const std::exception& e) {
            PrevVersionCopy_D::Scrivi(log, u"Errore: Copia cartella precedente non riuscita. "_s + QString::fromUtf8(e.what()));
        } catch (...) {
            PrevVersionCopy_D::Scrivi(log, u"Errore: Copia cartella precedente non riuscita."_s);
        }
        if (!done) return;
        if (ctx) QMetaObject::invokeMethod(ctx.data(), done, Qt::QueuedConnection);
    });
}

void TPrevVersionCopy::CopyPrevFolder_Esegui(const TLog& a_log) {
    if (!CopyPrevFolder_PuoiCopiare(a_log)) return;
    PrevVersionCopy_D::Scrivi(a_log, u"Copia cartella precedente.."_s);
    if (!CopyPrevFolder_CopiaTutto(a_log)) {
        PrevVersionCopy_D::Scrivi(a_log, u"Errore: Copia cartella precedente non riuscita."_s);
        return;
    }
    PrevVersionCopy_D::Scrivi(a_log, u"Copia cartella precedente riuscita."_s);
    PrevVersionCopy_D::Scrivi(a_log, u"Copia archivio clienti precedente.."_s);
    PrevVersionCopy_D::Scrivi(a_log, CopyPrevFolder_CopiaArchivioClienti(a_log) ? u"Copia archivio clienti precedente riuscito."_s
                                                                : u"Errore: Copia archivio clienti precedente non riuscito."_s);
}

bool TPrevVersionCopy::CopyPrevFolder_PuoiCopiare(const TLog& a_log) {
    const int32_t n = TPrevVersionStartupHint::DetectPreviousVersions(a_log);
    if (n <= 0) {
        PrevVersionCopy_D::Scrivi(a_log, u"Non è possibile importare da versione locale precedente, perché anno precedente è 0."_s);
        return false;
    }
    if (QFileInfo::exists(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON())) {
        PrevVersionCopy_D::Scrivi(a_log,
                  u"Non è possibile copiare la cartella relativa all'anno precedente, perché il file \"DBLocation\" esiste già."_s);
        return false;
    }
    const TImportPrevEmbeddedVersionDBPathsAndFileNames paths(n);
    if (QFileInfo::exists(PrevVersionCopy_D::Percorso(PrevVersionCopy_D::Percorso(paths.GetPrevAppBasePath(), u"Cfg"_s), u"dbLoc.json"_s))) {
        PrevVersionCopy_D::Scrivi(a_log, u"E' possibile copiare la cartella relativa all'anno precedente."_s);
        return true;
    }
    PrevVersionCopy_D::Scrivi(a_log,
              u"Non è possibile copiare la cartella relativa all'anno precedente, perché il file \"DBLocation\" precedente non esiste."_s);
    return false;
}

bool TPrevVersionCopy::CopyPrevFolder(const QString& a_source, const QString& a_destination, const TLog& a_log,
                                      bool* a_sorgenteEsiste) {
    if (a_sorgenteEsiste) *a_sorgenteEsiste = false;
    PrevVersionCopy_D::Scrivi(a_log, Format(u"Copia cartella precedente..\n  cartella sorgente: \"%s\";\n  cartella destinazione: \"%s\"."_s,
                            {a_source, a_destination}));
    if (!QFileInfo(a_source).isDir()) {
        PrevVersionCopy_D::Scrivi(a_log, u"  Copia non eseguita perché la cartella sorgente non esiste."_s);
        return true;
    }
    if (a_sorgenteEsiste) *a_sorgenteEsiste = true;
    QString errore;
    if (!QFileInfo(a_destination).isDir()) {
        PrevVersionCopy_D::Scrivi(a_log, u"  Creo la cartella destinazione.."_s);
        if (!QDir().mkpath(a_destination)) {
            PrevVersionCopy_D::Scrivi(a_log, u" Errore. Copia non riuscita. \n"_s +
                                 Format(u"Impossibile creare la cartella \"%s\"."_s, {a_destination}));
            return false;
        }
    }
    const int files = int(QDir(a_destination).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
    PrevVersionCopy_D::Scrivi(a_log, files > 0 ? Format(u"  La cartella destinazione contiene %d files."_s, {files})
                               : u"  La cartella destinazione è vuota."_s);
    if (!PrevVersionCopy_D::CopiaAlbero(a_source, a_destination, errore)) {
        PrevVersionCopy_D::Scrivi(a_log, u" Errore. Copia non riuscita. \n"_s + errore);
        return false;
    }
    PrevVersionCopy_D::Scrivi(a_log, u"  COPIA RIUSCITA."_s);
    return true;
}

bool TPrevVersionCopy::CopyPrevFolder_CopiaTutto(const TLog& a_log) {
    const int32_t n = TPrevVersionStartupHint::DetectPreviousVersions(a_log);
    if (n <= 0) return false;
    const TImportPrevEmbeddedVersionDBPathsAndFileNames paths(n);
    const QString base = paths.GetPrevAppBasePath();
    const QString target = TCalvexaPathHelper::GetFolder_Documents_Calvexa();
    bool tutte = true;
    for (const QString& x : {u"Dati"_s, u"Db"_s, u"ServerCache"_s, u"Topologia"_s})
        if (!CopyPrevFolder(PrevVersionCopy_D::Percorso(base, x), PrevVersionCopy_D::Percorso(target, x), a_log)) tutte = false;
    if (!tutte) {
        PrevVersionCopy_D::Scrivi(a_log, u"  Cartella \"Cfg\" non copiata: la copia sarà ripetuta al prossimo avvio."_s);
        return false;
    }
    const QString iniSrc = PrevVersionCopy_D::Percorso(base, u"cfg.ini"_s);
    const QString iniDst = PrevVersionCopy_D::Percorso(target, u"cfg.ini"_s);
    if (QFileInfo::exists(iniSrc) && !QFileInfo::exists(iniDst) && !QFile::copy(iniSrc, iniDst)) {
        PrevVersionCopy_D::Scrivi(a_log, u" Errore. Copia non riuscita. \n"_s + iniSrc);
        return false;
    }
    const QString luSrc = PrevVersionCopy_D::Percorso(base, u"luaccess.json"_s);
    const QString luDst = PrevVersionCopy_D::Percorso(target, u"luaccess.json"_s);
    if (QFileInfo::exists(luSrc)) {
        QFile::remove(luDst);
        if (!QFile::copy(luSrc, luDst)) {
            PrevVersionCopy_D::Scrivi(a_log, u" Errore. Copia non riuscita. \n"_s + luSrc);
            return false;
        }
    }
    // Last: its "dbLoc.json" ends the copying for good, so a part of it must not stay behind.
    if (!CopyPrevFolder(PrevVersionCopy_D::Percorso(base, u"Cfg"_s), PrevVersionCopy_D::Percorso(target, u"Cfg"_s), a_log)) {
        QFile::remove(TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON());
        return false;
    }
    const QString db = paths.GetPrevDBFilePathAndName();
    const TImportPrevVersionStatusHelper status(n);
    (void)status.SetMessaggioImportaDaVPrecedenteVisualizzato();
    (void)status.Write_ImportazioneEseguita_Progetto(db);
    (void)status.Write_ImportazioneEseguita_Dati_Prenotazioni2019(db);
    return true;
}

bool TPrevVersionCopy::CopyPrevFolder_CopiaArchivioClienti(const TLog& a_log) {
    const int32_t n = TPrevVersionStartupHint::DetectPreviousVersions(a_log);
    if (n <= 0) return false;
    const TImportPrevEmbeddedVersionManager manager(n);
    auto controller = manager.CreateImportPrevEmbeddedBookingsInLocalJSONFilesController();
    const bool ok = controller->ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile();
    PrevVersionCopy_D::Scrivi(a_log, controller->GetProcedureDescription());
    if (ok) manager.WriteStatus_PrevEmbeddedBookingsImportedInLocalJSONFiles();
    return ok;
}
