#pragma once
// The first start of a season on a device that ran an earlier season with the embedded database:
// the earlier season's folders, "cfg.ini" and the remembered operator are copied into the new
// season folder, then its bookings are written to local JSON files. Runs on a pool thread before
// the database starts and before the operator's access.
//
// The copy is marked done only by "Cfg" (it brings "dbLoc.json", whose presence ends the copying
// for good): the four data folders go first, and "Cfg" last only when every folder present in the
// earlier installation was copied whole. A failed copy is thus tried again at the next start.

#include <QString>
#include <functional>

class QObject;

struct TPrevVersionCopy {
    TPrevVersionCopy() = delete;
    using TLog = std::function<void(const QString&)>;  // the start-up log (thread-safe)

    // Runs the three stages on a pool thread, then a_done on the thread of a_context (when that
    // object still exists). a_done runs in every case.
    static void CopyPrevFolderASync(QObject* a_context, TLog a_log, std::function<void()> a_done);
    // The same, on the caller's thread (the pool task and tests).
    static void CopyPrevFolder_Esegui(const TLog& a_log);

    [[nodiscard]] static bool CopyPrevFolder_PuoiCopiare(const TLog& a_log);
    [[nodiscard]] static bool CopyPrevFolder_CopiaTutto(const TLog& a_log);
    [[nodiscard]] static bool CopyPrevFolder_CopiaArchivioClienti(const TLog& a_log);
    // One folder with its lines; true when it was copied whole or the source does not exist
    // (a_sorgenteEsiste tells which).
    [[nodiscard]] static bool CopyPrevFolder(const QString& a_source, const QString& a_destination, const TLog& a_log,
                                             bool* a_sorgenteEsiste = nullptr);
};
