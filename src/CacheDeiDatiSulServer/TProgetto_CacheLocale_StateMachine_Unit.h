#pragma once
// The check of the local copy of the server's project: whether the copy and the server's project
// agree and, when not, which way a copy is needed. It registers this device's project by itself
// only on an empty server; every other copy is proposed and waits for the operator, whose view
// then carries it out with the project id told at the end. The run writes an Italian
// synchronisation log, saved as a date-stamped file in "ProjectSyncLog" when the run is over.
//
// The run is one task of the thread pool. Its reports reach the owner on the main thread, and the
// task waits until each has been handled; an owner that goes away is simply not told any more
// (the task then finishes on its own and saves its log).

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class ILogFileController;
class TThreadStringBuilder;

// Ordinals are fixed; never reorder.
enum class TProgetto_CacheLocale_StateMachine_Funzione_Enum : int32_t { pclsm_f_Controlla = 0, pclsm_f_Importa, pclsm_f_Esporta };
enum class TProgetto_CacheLocale_StateMachine_ResultEnum : int32_t {
    pclsm_Wait_Conferma_Copia_DAserver_Aclient = 0,
    pclsm_Wait_Conferma_Copia_DAclient_Aserver,
    pclsm_OK,
    pclsm_Err,
};
enum class TAggiornaUI_Enum : int32_t {
    aui_Err_DbLocationCfg_FileAssenteORotto = 0,
    aui_Err_DbLocationCfg_DiversoDaLAN,
    aui_Err_DbLocationCfg_IndirizzoIPNonValido,
    aui_Err_Ruolo,
    aui_Err_LetturaDelServer_NumeroDiProgetti,
    aui_Err_NessunProgetto,
    aui_ScritturaDelProgettoSulServerInCorso,
    aui_ScritturaDelProgettoSulServerEseguita,
    aui_Err_ScritturaDelProgettoSulServer,
    aui_Err_Secondario_EsistePiuDiUnProgetto,
    aui_Err_Secondario_ServerVuoto,
    aui_Err_Secondario,
    aui_Err_Primario_EsistePiuDiUnProgetto,
    aui_Err_Primario,
    aui_Err_Primario_LetturaDelProgetto_SenzaCLOB,
    aui_Err_Primario_UpdateDelProgettoSulServer,
    aui_Err_BackupLocalePrimaDiSovrascrivereIlClient,
    aui_Finito_Uguale,
    aui_Primario_Uguale,
    aui_Primario_SovrascritturaDelServerRiuscita,
    aui_Wait_Conferma_Copia_DAserver_Aclient,
    aui_Wait_Conferma_Copia_DAclient_Aserver,
};
enum class TClientCache_Cfg_ReadResult : int32_t {
    cccrr_Err = 0,
    cccrr_IsInvalidate,
    cccrr_NotInvalidate_HasServerProjectId,
    cccrr_NotInvalidate_NoServerProjectId,
};
enum class TProgetto_DeterminaChiEStatoModificato_Result : int32_t {
    pdcesmr_Err_Server = 0,
    pdcesmr_Err_Client,
    pdcesmr_Uguale,
    pdcesmr_CacheLocaleEPiuRecente,
    pdcesmr_ServerEPiuRecente,
};

// Date-stamped file names: "synclog.txt" saved on 7 May 2024 at 09:05:03 is
// "synclog_(BK2024-05-07_09-05-03).txt".
struct TFileName_Date_Helper {
    TFileName_Date_Helper() = delete;
    static QString GetDateAndTimeAsText();
    [[nodiscard]] static bool ParseDateAndTimeAsText(const QString& a_text, TDateTime& a_dateTime);
    // Raises "Error Message" for an empty name.
    static QString GetBackupFileNameAndExt(const QString& a_fileName);
    [[nodiscard]] static bool ParseBackupFileNameAndExt(const QString& a_text, QString& a_nameAndExt, TDateTime& a_dateTime);
};

struct TProgetto_LogFile_Item {
    int32_t FViewModelId = 0;
    QString FFullPathAndName;
    TDateTime FDateTime = 0;
};
using TProgetto_LogFile_ItemList = std::vector<std::unique_ptr<TProgetto_LogFile_Item>>;

struct TProgetto_LogFile_Risultato {
    int32_t NumeroDiBackupDisponibili = 0;
    TDateTime PiuRecente_DT = 0;
    QString PiuRecente_FileName;
    // "Nessun log disponibile", or "Log più recente: " with the newest date and time.
    QString GetDisplayText_RigaNelListView() const;
};

// The synchronisation logs of "ProjectSyncLog" in the season folder; the eleven newest are kept.
struct TProgetto_LogFile_List {
    TProgetto_LogFile_List() = delete;
    static QString GetCommonDBBACKPath();
    // A new date-stamped name in the common folder (created when missing); "synclog.txt" for "".
    static QString GetCommonDBBACKPathAndName(const QString& a_fileName);
    // The same in a "ProjectSyncLog" folder beside the given file.
    static QString GetDBBACKPathAndName(const QString& a_fileName);
    // Newest first; empty for a missing folder; null when the listing fails.
    static std::unique_ptr<TProgetto_LogFile_ItemList> GetBackups_For(const QString& a_folder);
    static std::unique_ptr<TProgetto_LogFile_ItemList> GetCommonDBBACK_For();
    static TProgetto_LogFile_Risultato GetInfoPiuRecente();
    static TProgetto_LogFile_Item* FindViewModelId(const TProgetto_LogFile_ItemList* a_list, int32_t a_id);
    // The file goes; the list is left as it is.
    static void Elimina(const TProgetto_LogFile_Item* a_item);
    static void EliminaTutti(const TProgetto_LogFile_ItemList* a_list);
    static void EliminaTutti_TranneUltimi(const TProgetto_LogFile_ItemList* a_list);
    static void EliminaTutti_TranneUltimi();
    // Writes the text as a new log (UTF-8 with a byte-order mark) and keeps the newest eleven.
    [[nodiscard]] static bool SalvaLog(const QString& a_text);
};

class TProgetto_CacheLocale_StateMachine {
public:
    using TOnProgress = std::function<void(TAggiornaUI_Enum a_state)>;
    using TOnTerminato = std::function<void(TProgetto_CacheLocale_StateMachine_ResultEnum a_result, int64_t a_progettoId)>;

    explicit TProgetto_CacheLocale_StateMachine(std::shared_ptr<ILogFileController> a_logger);
    ~TProgetto_CacheLocale_StateMachine();
    TProgetto_CacheLocale_StateMachine(const TProgetto_CacheLocale_StateMachine&) = delete;
    TProgetto_CacheLocale_StateMachine& operator=(const TProgetto_CacheLocale_StateMachine&) = delete;

    // Main thread; returns at once. A run still going is left to finish, untold.
    void AvviaControlloCacheLocale(TProgetto_CacheLocale_StateMachine_Funzione_Enum a_funzione);
    // Drops both callbacks; the running task, if any, finishes untold.
    void PrimaDiChiamareFree();
    // The log of the current run (shared with its task).
    TThreadStringBuilder* Log() const;
    bool TaskInCorso() const;

    // Set before the run starts; called on the main thread.
    TOnProgress FOnProgress;
    TOnTerminato FOnTerminato;

    // Moves the bookings of this device's embedded database to the server; a_log may be null. A
    // booking with a damage mark is left on this device, its row untouched, with a line saying so.
    static void SyncBookings_ClientToServer(TThreadStringBuilder* a_log);

    // The state a run shares with its task.
    struct TRun;

private:
    std::shared_ptr<TRun> FRun;
    std::shared_ptr<ILogFileController> FLogger;
};
