/*
 * Runs the search for earlier versions once and decides whether the import hint is due. The year
 * found and a done flag sit behind one mutex until a reset. The hint check takes a year from its
 * caller and relies on that season's stored status, outside the mutex.
 */
#include "CacheDeiDatiSulServer/PrevVersionStartupHint_Unit.h"

#include <QFileInfo>
#include <mutex>

#include "CacheDeiDatiSulServer/DetectedPreviousVersion_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevVersionStatus_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::mutex g_mutex;
bool g_eseguito = false;
int32_t g_anno = 0;
}  // namespace

// The lock is held through the detection and the a_log calls. A second thread waits and then gets
// the kept year; a_log must not call back into this method or Reset, because std::mutex is not
// recursive.
int32_t TPrevVersionStartupHint::DetectPreviousVersions(const std::function<void(const QString&)>& a_log) {
    std::lock_guard lock(g_mutex);
    if (g_eseguito) return g_anno;
    // Set before detecting, so a failed run counts as done too: later calls return 0 until Reset.
    g_eseguito = true;
    g_anno = 0;
    IDetectedPreviousVersionList list;
    try {
        list = TDetectedPreviousVersionController::Detect(0);
    } catch (const std::exception&) {
        list = nullptr;
    }
    if (list) {
        if (a_log) a_log(list->ToLogText());
        g_anno = list->GetUseEmbeddedDBMostRecentYear();
    } else if (a_log) {
        a_log(u"ERROR! DetectPreviousVersionsController failed."_s);
    }
    return g_anno;
}

void TPrevVersionStartupHint::Reset() {
    std::lock_guard lock(g_mutex);
    g_eseguito = false;
    g_anno = 0;
}

bool TPrevVersionStartupHint::DaMostrare(int32_t a_prevYear) {
    // DetectPreviousVersions gives 0 when it has no year, so its result can be passed straight in.
    if (a_prevYear <= 0) return false;
    TImportPrevVersionStatusHelper status(a_prevYear);
    const QString danno = status.DannoDelloStato();
    if (!danno.isEmpty()) {
        // Whether the hint was shown, or the import ran, is not known: said so, the file left as it is.
        TDialogService_AnyThread::MostraUnaVolta(
            u"ImportState"_s,
            danno + Format(u" Non si sa quindi se il progetto e i dati della versione %d siano già stati "
                           u"importati: Altro > IMPORTA DATI PRECEDENTI lo chiederà prima di importarli."_s,
                           {a_prevYear}));
        return false;
    }
    // The flag is recorded before the database checks, so a season that fails them is not examined
    // again once the flag is stored.
    if (status.MessaggioImportaDaVPrecedenteVisualizzato()) return false;
    (void)status.SetMessaggioImportaDaVPrecedenteVisualizzato();
    TImportPrevEmbeddedVersionDBPathsAndFileNames paths(a_prevYear);
    const QString db = paths.GetPrevDBFilePathAndName();
    if (db.isEmpty() || !QFileInfo(db).isFile()) return false;
    return DetectedPreviousVersion_ReadDbLocation(paths.GetPrevAppBasePath()) ==
           TAppUseEmbeddedDBDetectionResult::aedbr_Yes;
}

QString TPrevVersionStartupHint::Testo() {
    return u"Per importare il progetto e i dati della versione precedente, utilizzare il pulsante Altro > IMPORTA DATI PRECEDENTI."_s;
}
