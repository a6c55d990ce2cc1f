#pragma once
// The three exchanges of the master data with the LAN server, and the checks the project-cache
// state machine makes before it chooses one: reading the server project into the local cache,
// creating or updating the server project from the local data, and counting the projects on the
// server. "Unknown" (the server could not be read) is never taken for an empty server: nothing is
// sent or deleted on that ground. All run on a worker thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"

class ILogFileController;
class TThreadStringBuilder;

class TReadProjectFromServer_WriteLocalCache_Controller {
public:
    explicit TReadProjectFromServer_WriteLocalCache_Controller(std::shared_ptr<ILogFileController> a_logger);
    ~TReadProjectFromServer_WriteLocalCache_Controller();

    // Reads the server project into the local cache. The sections are staged and swapped in
    // whole; the data in memory are loaded again whatever the outcome. Never raises.
    [[nodiscard]] bool Execute(int64_t a_progettoId, TImportaProgetto_OnProgressProc a_onStep);
    int ErrorsCount() const { return FErrorsCount; }
    // The lines of the server queries.
    QString QueriesLog() const;

private:
    void Log(const QString& a_text) const;
    void Report(TImportaProgetto_PassoEnum a_step, const QString& a_errorText = QString());

    std::shared_ptr<ILogFileController> FLogger;
    std::unique_ptr<TThreadStringBuilder> FSB;
    TImportaProgetto_OnProgressProc FOnStepProc;
    int32_t FErrorsCount = 0;
};

struct TProgetto_CacheLocale_ORM_Helper {
    TProgetto_CacheLocale_ORM_Helper() = delete;

    [[nodiscard]] static bool LeggiDalServer_SalvaNellaCacheLocale(std::shared_ptr<ILogFileController> a_logger,
                                                                   int64_t a_progettoId, TImportaProgetto_OnProgressProc a_onStep);
    // A new server project from the local data; with a_salvaFileDiControllo it is read back,
    // recorded in the cache info and its id given in a_progettoId.
    [[nodiscard]] static bool Insert(std::shared_ptr<ILogFileController> a_logger, TThreadStringBuilder* a_log,
                                     bool a_salvaFileDiControllo, int64_t& a_progettoId);
    [[nodiscard]] static bool Update(std::shared_ptr<ILogFileController> a_logger, int64_t a_progettoId, bool a_eseguiBackup,
                                     bool a_salvaFileDiControllo, TThreadStringBuilder* a_log);
    // The sixteen columns from the local files (the project is loaded before and after).
    static void RiempiRecordDaProgettoLocale(TSQLRecordDefinizioneProgetto& a_record);
};

enum class TStatoCacheProgetto_Enum : int32_t {
    scp_Err_PuoiUsareCache = 0,
    scp_PuoiUsareCache,
    scp_ServerNonContieneProgetto,
    scp_ServerContieneUnProgetto_MaNonConoscoIlRuolo,
    scp_ServerContieneUnProgetto_MaRuoloPrimario,
    scp_Err_LeggiProgettoDalServer,
    scp_ServerContienePiuDiUnProgetto,
};
using TServerCache_AvviaController_EndProc = std::function<void(TStatoCacheProgetto_Enum a_stato)>;

struct TServerCacheController {
    TServerCacheController() = delete;

    // Null when the server could not be read.
    static std::unique_ptr<TProgettoModel_List> LeggiDalServer_ProgettiDisponibiliSulServer(TThreadStringBuilder* a_log);
    // Whether the server could be read; only then does a_vuoto mean anything.
    [[nodiscard]] static bool LeggiDalServer_DeterminaSeIlServerEVuoto(TThreadStringBuilder* a_log, bool& a_vuoto);
    [[nodiscard]] static bool LeggiDalServer_NumeroDiProgettiDisponibili(TThreadStringBuilder* a_log, int& a_numero,
                                                                        int64_t& a_progettoId);
    static int DeterminaNumeroDiProgettiUtilizzabili(const TProgettoModel_List* a_list);
    static int64_t DeterminaIdDelPrimoProgettoUtilizzabile(const TProgettoModel_List* a_list);
    // Creates the server project from the local data only when the server was read and holds none.
    [[nodiscard]] static bool ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(std::shared_ptr<ILogFileController> a_logger,
                                                                               TThreadStringBuilder* a_log,
                                                                               int64_t& a_progettoId, QString& a_errorText);
};
