#pragma once
// The state of the local cache's control file ("sc_info.json") as the sync file state view shows
// it: the file as loaded, the sentence on the local copy and, while connected to the LAN server,
// the side that changed last. Carica reads the file and asks the server: run it on a pool task.
// Righe lays the rows out; the loaded state is shared read-only with the screen.

#include <QString>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"

class ILogFileController;
class TThreadStringBuilder;

struct TProject_SyncFileState_Stato {
    std::shared_ptr<const TServerCache_Info> FCacheLocaleDelProgetto_FileDiControllo;  // null: absent or unreadable
    QString FCacheLocaleDelProgetto_Messaggio;
    bool FCacheLocaleDelProgetto_PuoiUsare = false;
    bool FConnesso = false;
    QString FLatoPiuRecente;  // the display text of the side that changed last (connected only)
};

struct TProject_SyncFileState {
    TProject_SyncFileState() = delete;

    // a_connesso: ClientConnection_IsOnServer as the main thread saw it. a_log may be null.
    static TProject_SyncFileState_Stato Carica(std::shared_ptr<ILogFileController> a_logger, bool a_connesso,
                                               TThreadStringBuilder* a_log);
    static TCacheLocale_Righe Righe(const TProject_SyncFileState_Stato& a_stato);
    // The rows while the state is being read.
    static TCacheLocale_Righe Righe_InAttesa();
    // "%s - %s", "a partire da %s", "fino a %s" or "Nessun limite temporale.".
    static QString TestoLimiteTemporale(const TServerCache_Info& a_info);
    static QString TestoIdentificazione(const TServerCache_Info& a_info);
    static QString Titolo();  // "Configurazione di controllo", a line feed, "della cache locale del progetto"
    static QString DomandaElimina();
    static QString DomandaInvalida();
};
