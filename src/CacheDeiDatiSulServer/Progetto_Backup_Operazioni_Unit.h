#pragma once
// The local project's safety copies as their maintenance view runs them: the questions, the row
// texts, the outcome messages, and the backup and restore themselves (pool tasks, never the main
// thread).
//
// A restore marks the local cache invalid first, then puts the backup's parts over the project's
// files all or nothing, and loads the written project into a new master-data object published in
// one step: the object in use stays alive until its last reader lets go, so nothing is freed
// under the beach window, a TV page or another task.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class ILogFileController;
class TProgetto_BackupInfo;

enum class TProgetto_Ripristino_Esito { rip_Fallito, rip_Eseguito, rip_Eseguito_RiavvioNecessario };

struct TProgetto_Backup_Operazioni {
    TProgetto_Backup_Operazioni() = delete;

    static QString RigaTesto(int a_ordinale, const TProgetto_BackupInfo& a_info);
    static QString RigaDettaglio(const TProgetto_BackupInfo& a_info);

    static QString DomandaCrea();
    static QString DomandaEliminaTutti(int a_count);
    static QString DomandaRipristina(TDateTime a_dataCopia);
    static QString TestoEsitoBackup(bool a_ok, const QString& a_errore);
    static QString TestoEsitoRipristino(TProgetto_Ripristino_Esito a_esito, const QString& a_errore);

    // A new backup in "ProjectBackup", the 51 newest kept.
    [[nodiscard]] static bool CreaBackup(QString& a_errore);
    static TProgetto_Ripristino_Esito Ripristina(const QString& a_backupFile, std::shared_ptr<ILogFileController> a_logger,
                                                 QString& a_errore);
};
