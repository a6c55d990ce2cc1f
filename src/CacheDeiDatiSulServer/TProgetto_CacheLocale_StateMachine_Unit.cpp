/*
 * Decides which way a project should be copied between this device's cache and the LAN server, and
 * keeps dated log files of the runs. AvviaControlloCacheLocale starts a pool task in which TCheck
 * goes through configuration, authorisation, role, cache state and the server's project count,
 * then registers the project, stops for a confirmation or reports an error. Task and machine share
 * a TRun by shared pointer, and the callbacks reach the main thread through it. A confirmed copy
 * is not made here; bookings are moved by SyncBookings_ClientToServer.
 */
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "Model/TProgettoModel_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;
using F = TProgetto_CacheLocale_StateMachine_Funzione_Enum;
using R = TProgetto_CacheLocale_StateMachine_ResultEnum;
using U = TAggiornaUI_Enum;
using C = TClientCache_Cfg_ReadResult;
using M = TProgetto_DeterminaChiEStatoModificato_Result;

// --- date-stamped names and the log list ---

QString TFileName_Date_Helper::GetDateAndTimeAsText() {
    // Month, day and time are padded to two digits, so names with the same base sort by time: 5
    // March at 9:07:02 gives "03-05_09-07-02" after the year.
    const QDateTime d = ToQDateTimeNaive(TClock::Now());
    return Format(u"%d-%.2d-%.2d_%.2d-%.2d-%.2d"_s, {d.date().year(), d.date().month(), d.date().day(), d.time().hour(),
                                                     d.time().minute(), d.time().second()});
}

// The inverse of GetDateAndTimeAsText: one underscore, three whole numbers on each side, and a day
// and time that exist. Month 13 or hour 24 gives false, and on failure a_dateTime is 0.
bool TFileName_Date_Helper::ParseDateAndTimeAsText(const QString& a_text, TDateTime& a_dateTime) {
    a_dateTime = 0;
    const QStringList parts = a_text.split(u'_');
    if (parts.size() != 2) return false;
    const QStringList d = parts[0].split(u'-'), t = parts[1].split(u'-');
    if (d.size() != 3 || t.size() != 3) return false;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        // Indexes 0 to 2 are year, month and day; 3 to 5 are hour, minute and second, taken from
        // t[0] to t[2].
        v[i] = (i < 3 ? d[i] : t[i - 3]).toInt(&ok);
        if (!ok) return false;
    }
    const QDate date(v[0], v[1], v[2]);
    const QTime time(v[3], v[4], v[5]);
    if (!date.isValid() || !time.isValid()) return false;
    // UTC only carries the figures of the wall clock here: in local time an hour skipped by
    // daylight saving would not exist and could be shifted.
    a_dateTime = FromQDateTimeWallClock(QDateTime(date, time, Qt::UTC));
    return true;
}

// The stamp goes between base name and extension, so "synclog.txt" becomes "synclog_(BK", the
// stamp, and ").txt". Only the last dot splits the name: "a.b.txt" has the base "a.b". A folder in
// a_fileName is dropped, and an empty name throws.
QString TFileName_Date_Helper::GetBackupFileNameAndExt(const QString& a_fileName) {
    if (a_fileName.isEmpty()) throw Exception(u"Error Message"_s);
    const QFileInfo fi(a_fileName);
    const QString name = fi.fileName();
    const int dot = name.lastIndexOf(u'.');
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot + 1) : QString();
    return Format(u"%s_(BK%s).%s"_s, {base, GetDateAndTimeAsText(), ext});
}

bool TFileName_Date_Helper::ParseBackupFileNameAndExt(const QString& a_text, QString& a_nameAndExt, TDateTime& a_dateTime) {
    a_dateTime = 0;
    const int bk = a_text.indexOf(u"_(BK"_s);
    const int close = a_text.indexOf(u")."_s);
    if (bk < 0 || close < 0 || close < bk) return false;
    // The cut starts after the parenthesis and keeps the dot, so "synclog" and ".txt" join into
    // the plain name again. The name is filled in before the stamp is parsed, so it may be set
    // even when the result is false.
    a_nameAndExt = a_text.left(bk) + a_text.mid(close + 1);
    return ParseDateAndTimeAsText(a_text.mid(bk + 4, close - bk - 4), a_dateTime);
}

QString TProgetto_LogFile_List::GetCommonDBBACKPath() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetAppPath(0), u"ProjectSyncLog"_s);
}

// Has a side effect: the folder is created when missing, and whether that worked is not reported.
// An empty a_fileName stands for "synclog.txt".
QString TProgetto_LogFile_List::GetCommonDBBACKPathAndName(const QString& a_fileName) {
    const QString folder = GetCommonDBBACKPath();
    (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return TCalvexaPathHelper::PathCombine(
        folder, TFileName_Date_Helper::GetBackupFileNameAndExt(a_fileName.isEmpty() ? u"synclog.txt"_s : a_fileName));
}

// The same stamped name, but in a "ProjectSyncLog" folder beside a_fileName rather than in the
// common one.
QString TProgetto_LogFile_List::GetDBBACKPathAndName(const QString& a_fileName) {
    const QString folder = TCalvexaPathHelper::PathCombine(QFileInfo(a_fileName).absolutePath(), u"ProjectSyncLog"_s);
    (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return TCalvexaPathHelper::PathCombine(folder, TFileName_Date_Helper::GetBackupFileNameAndExt(a_fileName));
}

// Null means that the listing failed, an empty list that there is no folder or no log in it. The
// caller owns the list.
std::unique_ptr<TProgetto_LogFile_ItemList> TProgetto_LogFile_List::GetBackups_For(const QString& a_folder) {
    // The ids run on across all lists of the process, so a reloaded list gives its items new ids
    // and an id kept from an older list finds nothing. The counter is atomic because SalvaLog also
    // builds a list, on the pool thread of a run.
    static std::atomic<int32_t> s_viewModelId{0};
    try {
        auto list = std::make_unique<TProgetto_LogFile_ItemList>();
        const QDir dir(a_folder);
        if (!dir.exists()) return list;
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            QString nameAndExt;
            TDateTime dt = 0;
            // A file without a readable stamp in its name is left out, so it is neither listed nor
            // trimmed.
            if (!TFileName_Date_Helper::ParseBackupFileNameAndExt(fi.fileName(), nameAndExt, dt)) continue;
            auto item = std::make_unique<TProgetto_LogFile_Item>();
            item->FViewModelId = ++s_viewModelId;
            item->FFullPathAndName = fi.absoluteFilePath();
            item->FDateTime = dt;
            list->push_back(std::move(item));
        }
        // Newest first. GetInfoPiuRecente takes the front and EliminaTutti_TranneUltimi deletes
        // from the tail, so both depend on this order.
        std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a->FDateTime > b->FDateTime; });
        return list;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TProgetto_LogFile_ItemList> TProgetto_LogFile_List::GetCommonDBBACK_For() {
    return GetBackups_For(GetCommonDBBACKPath());
}

TProgetto_LogFile_Risultato TProgetto_LogFile_List::GetInfoPiuRecente() {
    TProgetto_LogFile_Risultato r;
    const auto list = GetCommonDBBACK_For();
    // A failed listing gives the same result as no logs at all: r as it was constructed.
    if (!list) return r;
    r.NumeroDiBackupDisponibili = int32_t(list->size());
    if (!list->empty() && list->front()) {
        r.PiuRecente_DT = list->front()->FDateTime;
        r.PiuRecente_FileName = list->front()->FFullPathAndName;
    }
    return r;
}

QString TProgetto_LogFile_Risultato::GetDisplayText_RigaNelListView() const {
    if (NumeroDiBackupDisponibili <= 0) return TTraduci::Id(1902);
    // A date whose whole-day part is 0 counts as not set and gives an empty text instead of a
    // meaningless day.
    return Format(TTraduci::Id(1903), {std::trunc(PiuRecente_DT) > 0 ? DateTimeToStr(PiuRecente_DT) : QString()});
}

// The item still belongs to the list, so the pointer is good only as long as the list lives.
TProgetto_LogFile_Item* TProgetto_LogFile_List::FindViewModelId(const TProgetto_LogFile_ItemList* a_list, int32_t a_id) {
    if (!a_list) return nullptr;
    for (const auto& it : *a_list)
        if (it && it->FViewModelId == a_id) return it.get();
    return nullptr;
}

void TProgetto_LogFile_List::Elimina(const TProgetto_LogFile_Item* a_item) {
    if (a_item && !a_item->FFullPathAndName.isEmpty()) (void)TDOSHelper::DeleteFile(a_item->FFullPathAndName);
}

void TProgetto_LogFile_List::EliminaTutti(const TProgetto_LogFile_ItemList* a_list) {
    if (!a_list) return;
    for (const auto& it : *a_list) Elimina(it.get());
}

// Goes by position, so the list must be newest first. Indexes 0 to 10 are kept, which is eleven
// logs: from a list of 13, items 12 and 11 lose their files. The list itself is not changed.
void TProgetto_LogFile_List::EliminaTutti_TranneUltimi(const TProgetto_LogFile_ItemList* a_list) {
    if (!a_list) return;
    for (int i = int(a_list->size()) - 1; i >= 11; --i)
        if ((*a_list)[i] && !(*a_list)[i]->FFullPathAndName.isEmpty()) (void)TDOSHelper::DeleteFile((*a_list)[i]->FFullPathAndName);
}

void TProgetto_LogFile_List::EliminaTutti_TranneUltimi() {
    const auto list = GetCommonDBBACK_For();
    EliminaTutti_TranneUltimi(list.get());
}

bool TProgetto_LogFile_List::SalvaLog(const QString& a_text) {
    try {
        const QString path = GetCommonDBBACKPathAndName(QString());
        // Names carry the second only: a second run within it joins the first one's log instead
        // of replacing it.
        QByteArray data = QByteArray("\xEF\xBB\xBF");
        QFile before(path);
        if (before.exists()) {
            if (!before.open(QIODevice::ReadOnly)) return false;
            // The earlier bytes take the place of the mark instead of following it, because a log
            // saved here already begins with one.
            data = before.readAll();
            before.close();
            // Ends an unfinished last line, so that the second run's text starts on a line of its
            // own.
            if (!data.endsWith('\n')) data += "\r\n";
        }
        TQBX_JsonRWBase::WriteFile_Atomically(path, data + a_text.toUtf8(), false);
    } catch (...) {
        return false;
    }
    // Trimming follows the write, so the new log is counted among those kept. When the listing
    // fails, nothing is trimmed and the log still counts as saved.
    EliminaTutti_TranneUltimi();
    return true;
}

// --- the run ---

// What a run's task shares with its machine: it outlives the machine when the owner goes first.
struct TProgetto_CacheLocale_StateMachine::TRun {
    std::shared_ptr<ILogFileController> Logger;
    TThreadStringBuilder SB;
    F Funzione = F::pclsm_f_Controlla;
    // Set by the first Termina of a run; later calls return at once, so the log is saved and the
    // owner told no more than once.
    bool ChiusuraInCorso = false;
    std::atomic<bool> Abbandonato{false};  // the owner is not told any more
    // True from just before the task is queued until Esegui has returned. It is atomic because the
    // main thread reads it while the pool thread clears it.
    std::atomic<bool> InCorso{false};
    // Read and changed on the main thread only.
    TOnProgress OnProgress;
    TOnTerminato OnTerminato;

    // Runs a_fn on the main thread and waits for it, unless the run is abandoned meanwhile.
    void SulThreadPrincipale(const std::shared_ptr<TRun>& a_self, std::function<void()> a_fn) {
        if (Abbandonato) return;
        // Already on the main thread, the call must be made directly: a queued call waited for
        // from the same thread would never get to run.
        if (QThread::currentThread() == qApp->thread()) {
            a_fn();
            return;
        }
        // The promise is shared because the waiting side may give up first; the queued call then
        // still has something valid to set.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> fut = done->get_future();
        QMetaObject::invokeMethod(
            qApp,
            [a_self, done, fn = std::move(a_fn)]() {
                // Checked again here, since the owner may have gone between the queueing and this
                // moment.
                if (!a_self->Abbandonato) {
                    // An exception from the callback ends here: set_value must still be reached,
                    // or the pool task would go on waiting.
                    try {
                        fn();
                    } catch (...) {
                    }
                }
                done->set_value();
            },
            Qt::QueuedConnection);
        // A main thread that waits for the pool (closing) never runs the hand-over: give up then.
        while (fut.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (Abbandonato || QCoreApplication::closingDown()) return;
    }

    void Line(const QString& a_text) { SB.AppendLine(a_text); }
    void Id(int a_id) { SB.AppendLine(TTraduci::Id(a_id)); }
    void Empty() { SB.AppendLine(QString()); }
};

namespace {
using TRunPtr = std::shared_ptr<TProgetto_CacheLocale_StateMachine::TRun>;

// One pass of the check, run on the pool thread. Esegui is the way in and Corpo takes the steps in
// order; a step that returns false has already logged the reason and reported its state. Progress
// tells the owner of states along the way, Termina of the result. The object lives on the task's
// stack, so whatever must outlive it belongs in the TRun.
class TCheck {
public:
    explicit TCheck(TRunPtr a_run) : FRun(std::move(a_run)) {}

    void Esegui() {
        // A std::exception from any step becomes a log line and an error result. If Termina had
        // already run, its guard makes this second call do nothing.
        try {
            Corpo();
        } catch (const std::exception& e) {
            FRun->Line(u"Errore: "_s + ExceptionMessageText(e));
            Termina(R::pclsm_Err, 0);
        }
    }

private:
    void Progress(U a_state) {
        // The lambda captures the shared pointer and not this: when the wait is given up, the
        // queued call may run after the TCheck is gone.
        auto run = FRun;
        run->SulThreadPrincipale(run, [run, a_state]() {
            if (run->OnProgress) run->OnProgress(a_state);
        });
    }
    // The common error ending. The text and the state must come before Termina, which saves the
    // log and empties it; a line added afterwards would miss the file.
    void Fallisci(U a_state) {
        FRun->Id(2164);
        Progress(a_state);
        Termina(R::pclsm_Err, 0);
    }
    void Termina(R a_result, int64_t a_id) {
        auto run = FRun;
        if (run->ChiusuraInCorso) return;
        run->ChiusuraInCorso = true;
        run->Empty();
        // The closing sentence is 2218 for success, 2219 for an error and 2217 for the two results
        // that wait for a confirmation.
        if (a_result == R::pclsm_OK)
            run->Id(2218);
        else if (a_result == R::pclsm_Err)
            run->Id(2219);
        else
            run->Id(2217);
        run->Line(u"---"_s);
        run->Empty();
        // A finished run saves its text and clears it, so Log() is empty by the time OnTerminato
        // runs. The two waiting results do neither: their text stays readable through Log() until
        // the next start.
        if (a_result == R::pclsm_OK || a_result == R::pclsm_Err) {
            (void)TProgetto_LogFile_List::SalvaLog(run->SB.ToString());
            run->SB.Clear();
        }
        // The owner is told last, once the log has been written, so a list of logs loaded in the
        // callback can already show this run.
        run->SulThreadPrincipale(run, [run, a_result, a_id]() {
            if (run->OnTerminato) run->OnTerminato(a_result, a_id);
        });
    }

    // Lets only a LAN configuration with a valid address through. The role is taken over on
    // success alone and may still be unspecified, which DeterminaRuolo then settles.
    bool VerificaConfigurazioneConnessione() {
        TDbLocationCfg cfg;
        if (!TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(&cfg)) {
            FRun->Id(2165);
            FRun->Id(2164);
            Progress(U::aui_Err_DbLocationCfg_FileAssenteORotto);
            return false;
        }
        FRun->SB.Append(cfg.ToMultiLineDisplayText());
        FRun->Empty();
        if (cfg.FDbLocation != TDbLocation_Enum::dbl_LAN) {
            FRun->Id(2166);
            FRun->Id(2164);
            Progress(U::aui_Err_DbLocationCfg_DiversoDaLAN);
            return false;
        }
        if (!cfg.LANAddress_IsValid()) {
            FRun->Id(2167);
            FRun->Line(Format(TTraduci::Id(2168), {cfg.FLAN_Address, cfg.FLAN_Mode}));
            FRun->Id(2164);
            Progress(U::aui_Err_DbLocationCfg_IndirizzoIPNonValido);
            return false;
        }
        FRuoloConfigurato = cfg.FDBRole;
        return true;
    }

    // No copy and no registration without a valid authorisation: a missing, unreadable or
    // tampered file, or an invalid code, stops the run as a missing configuration does, before
    // any call to the server.
    bool LeggiRuoloDaAutorizzazione() {
        QString msg;
        std::unique_ptr<TClientDeviceAuth_ClientSide_File> auth;
        bool exists = false;
        auth = TClientDeviceAuth_ClientSide_File_LocalFileHelper().LoadFromFile(exists);
        if (!auth)
            msg = u"Autorizzazione non esiste o non può essere interpretata."_s;
        else if (!auth->IsSignatureValid())
            msg = u"Autorizzazione è stata modificata illecitamente."_s;
        else if (!auth->IsAuthCodeValid())
            msg = u"Codice di Autorizzazione non valido."_s;
        // msg doubles as the outcome: empty means that the file was read and passed both checks,
        // so auth cannot be null in this branch.
        if (msg.isEmpty()) {
            FRun->Empty();
            FRun->Line(Format(u"Server Address: %s."_s, {auth->FServerAddress}));
            FRun->Line(Format(u"Server ID: %s."_s, {auth->FServerId}));
            FRun->Line(Format(u"Device ID: %s."_s, {auth->FDeviceId}));
            FRun->Line(Format(u"Device Name: %s."_s, {auth->FDeviceName}));
            FRun->Line(Format(u"Device Kind: %d."_s, {int32_t(auth->FDeviceKind)}));
            FRun->Empty();
            const auto ruoloAuth = TDbRole_Enum(auth->FDeviceRole);
            if (ruoloAuth != FRuoloConfigurato && ruoloAuth != TDbRole_Enum::dbr_NonSpecificato) {
                // The configured role stays the one the check works with.
                FRun->Empty();
                FRun->Line(u"Imposto Ruolo da autorizzazione del client:"_s);
                FRun->Line(Format(u"  - Ruolo da parametri di connessione al server: \"%s\";"_s,
                                  {DbLocationCfg_DeviceRoleDisplayText(FRuoloConfigurato, false)}));
                FRun->Line(Format(u"  - Ruolo da autorizzazione del client: \"%s\"."_s,
                                  {DbLocationCfg_DeviceRoleDisplayText(ruoloAuth, false)}));
                FRun->Empty();
            }
            return true;
        }
        FRun->Empty();
        FRun->Line(u"La lettura del Ruolo da autorizzazione del client non è riuscita."_s);
        FRun->Line(u"Messaggio di errore:"_s);
        FRun->Line(msg);
        FRun->Empty();
        FRun->Id(2164);
        Progress(U::aui_Err_DbLocationCfg_FileAssenteORotto);
        return false;
    }

    // A role already configured is only logged. An unspecified one is settled by the server's
    // project count: 0 makes this device primary, the role that registers a first project in
    // Corpo, and 1 or more makes it secondary.
    bool DeterminaRuolo() {
        if (FRuoloConfigurato == TDbRole_Enum::dbr_NonSpecificato) {
            FRun->Id(2172);
            int n = 0;
            int64_t id = 0;
            if (!TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(&FRun->SB, n, id)) {
                FRun->Id(2171);
                Fallisci(U::aui_Err_Ruolo);
                return false;
            }
            if (n == 0) {
                FRun->Id(2173);
                FRuoloConfigurato = TDbRole_Enum::dbr_Primario;
            } else {
                FRun->Id(2174);
                FRuoloConfigurato = TDbRole_Enum::dbr_Secondario;
            }
            // The choice must be stored or the run stops. Kept in memory only, it could turn out
            // differently next time: primary now with 0 projects, secondary later once the count
            // is 1.
            if (!TDbLocationCfg_Factory::ModificaRuolo(FRuoloConfigurato)) {
                FRun->Id(2175);
                Fallisci(U::aui_Err_Ruolo);
                return false;
            }
        }
        FRun->Line(Format(TTraduci::Id(2169), {DbLocationCfg_DeviceRoleDisplayText(FRuoloConfigurato, false)}));
        FRun->Empty();
        return true;
    }

    // a_id is -1 without a control file, otherwise the id the comparison gave. A comparison that
    // answers no is returned as invalidated. For Corpo only one of the results matters, the one
    // that says the cache matches the server's project.
    C LeggiStatoCacheLocale(int64_t& a_id) {
        a_id = -1;
        C r;
        if (!TServerCache_Info_LocalFileHelper(FRun->Logger).FileExists()) {
            FRun->Id(2216);
            r = C::cccrr_Err;
        } else {
            bool uguale = false;
            int64_t id = 0;
            if (!TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(&FRun->SB, true, uguale, id))
                r = C::cccrr_IsInvalidate;
            else
                r = uguale ? C::cccrr_NotInvalidate_HasServerProjectId : C::cccrr_NotInvalidate_NoServerProjectId;
            a_id = id;
        }
        FRun->Empty();
        return r;
    }

    // Makes at most three requests: one at once, then, after ForceUnlock on the client queue, two
    // more with a pause of 100 ms before each. a_n and a_id may be used only when the result is
    // true.
    bool NumeroDiProgetti(int& a_n, int64_t& a_id) {
        if (TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(&FRun->SB, a_n, a_id)) return true;
        TRepository_Client_Queue::ForceUnlock();
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(&FRun->SB, a_n, a_id)) return true;
        }
        return false;
    }

    // Writes the local project to the server as a new one and ends the run. a_esporta only chooses
    // the log texts; a_spostaPrenotazioni decides whether the bookings follow.
    void RegistraProgetto(bool a_esporta, bool a_spostaPrenotazioni) {
        FRun->Id(a_esporta ? 2212 : 2177);
        Progress(U::aui_ScritturaDelProgettoSulServerInCorso);
        // The details of Insert go to a builder of their own and join the run's log only on
        // failure, which keeps the log of a successful run short.
        TThreadStringBuilder own;
        int64_t id = 0;
        if (TProgetto_CacheLocale_ORM_Helper::Insert(FRun->Logger, &own, true, id)) {
            FRun->Id(a_esporta ? 2213 : 2178);
            Progress(U::aui_ScritturaDelProgettoSulServerEseguita);
            // The bookings move once the project is on the server, and before Termina so that
            // their lines reach the saved log. A booking that fails to move is logged and the
            // result stays OK.
            if (a_spostaPrenotazioni) TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&FRun->SB);
            Termina(R::pclsm_OK, id);
        } else {
            FRun->Id(a_esporta ? 2214 : 2179);
            FRun->SB.Append(own.ToString());
            Fallisci(U::aui_Err_ScritturaDelProgettoSulServer);
        }
    }

    // Ends the run with a question instead of a copy: the owner gets the direction, as a state and
    // as a result, and the id of the project concerned. In a_testi a 0 is an empty line and other
    // numbers are text ids, so {2195, 2196, 0, 2197} logs two lines, a gap and one more.
    void Attesa(std::initializer_list<int> a_testi, bool a_daServer, int64_t a_id) {
        for (int t : a_testi) t == 0 ? FRun->Empty() : FRun->Id(t);
        Progress(a_daServer ? U::aui_Wait_Conferma_Copia_DAserver_Aclient : U::aui_Wait_Conferma_Copia_DAclient_Aserver);
        Termina(a_daServer ? R::pclsm_Wait_Conferma_Copia_DAserver_Aclient : R::pclsm_Wait_Conferma_Copia_DAclient_Aserver, a_id);
    }

    // Gives the cache's side of the comparison: the time of its last change in UTC and its project
    // id, both 0 where none is known.
    C LeggiDataCacheLocale(TThreadStringBuilder& a_sb, TDateTime& a_time, int64_t& a_id) {
        a_time = 0;
        a_id = 0;
        bool exists = false;
        const auto info = TServerCache_Info_LocalFileHelper(FRun->Logger).LoadFromFile(exists);
        if (!info) {
            a_sb.AppendLine(TTraduci::Id(2225));
            return C::cccrr_Err;
        }
        if (info->FInvalidate) {
            a_sb.AppendLine(Format(TTraduci::Id(2220), {info->Get_InvalidateUTC_asDisplayText()}));
            // An invalidated copy is dated by the moment it was invalidated. Without that moment
            // the current time is used, which makes the cache the newer side unless the server's
            // time lies ahead of this clock.
            a_time = info->FInvalidateUTC > 0 ? info->FInvalidateUTC : TClock::NowUTC();
            a_id = info->FRecordId;
            return C::cccrr_IsInvalidate;
        }
        // Nothing is logged for a copy without a server id; the caller adds the explanation.
        if (info->FRecordId <= 0) return C::cccrr_NotInvalidate_NoServerProjectId;
        a_id = info->FRecordId;
        a_time = info->Get_UltimaModificaDelProgettoSulServer_AsDateTimeUTC();
        if (a_time <= 0) {
            a_sb.AppendLine(TTraduci::Id(2221));
            a_sb.AppendLine(Format(TTraduci::Id(2222), {info->FRecordId, info->FRecordHash}));
            return C::cccrr_Err;
        }
        a_sb.AppendLine(TTraduci::Id(2223));
        a_sb.AppendLine(Format(TTraduci::Id(2224), {info->FRecordId, info->Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText()}));
        return C::cccrr_NotInvalidate_HasServerProjectId;
    }

    // Asks the server first, since without its time there is nothing to compare with, and only
    // then reads the cache. a_id is the project a copy would concern: a_serverId in most outcomes,
    // the local id when the cache is newer, and 0 after a server error.
    M DeterminaChiEStatoModificato(TThreadStringBuilder& a_sb, int64_t a_serverId, int64_t& a_id) {
        a_id = 0;
        const QString h = TTraduci::Id(2226);
        TProgetto_DeterminaDataDiUltimaModifica_Risultato info;
        TORM_Progetto::Progetto_DeterminaDataDiUltimaModifica_DelProgettoSulServer(info, a_serverId);
        TDateTime serverTime = 0;
        if (!info.Valido) {
            a_sb.AppendLine(h);
            a_sb.AppendLine(TTraduci::Id(2227));
            return M::pdcesmr_Err_Server;
        }
        if (info.ProgettoId <= 0) {
            a_sb.AppendLine(h);
            a_sb.AppendLine(TTraduci::Id(2228));
            return M::pdcesmr_Err_Server;
        }
        if (!info.GetLastModTime_UTC(serverTime)) {
            a_sb.AppendLine(h);
            a_sb.AppendLine(TTraduci::Id(2229));
            return M::pdcesmr_Err_Server;
        }
        TDateTime localTime = 0;
        int64_t localId = 0;
        const C stato = LeggiDataCacheLocale(a_sb, localTime, localId);
        // Logs both sides, id and time, so that the decision can be followed in the file. The
        // times are compared in UTC and turned to local time only for this text.
        auto righe = [&]() {
            a_sb.AppendLine(Format(TTraduci::Id(2231), {localId, UTCToLocalDateTimeText(localTime)}));
            a_sb.AppendLine(Format(TTraduci::Id(2232), {info.ProgettoId, UTCToLocalDateTimeText(serverTime)}));
        };
        if (stato == C::cccrr_Err || stato == C::cccrr_NotInvalidate_NoServerProjectId) {
            a_sb.AppendLine(h);
            a_sb.AppendLine(TTraduci::Id(2230));
            righe();
            a_id = a_serverId;
            return M::pdcesmr_Err_Client;
        }
        // Times of two different projects say nothing about each other, so the server wins
        // whatever the times are: local id 7 against server id 9 counts as server newer, even with
        // a later local time.
        if (localId != info.ProgettoId) {
            a_sb.AppendLine(QString());
            a_sb.AppendLine(TTraduci::Id(2233));
            righe();
            a_sb.AppendLine(QString());
            a_id = a_serverId;
            return M::pdcesmr_ServerEPiuRecente;
        }
        // Exact equality is meant: for a copy that is not invalidated, localTime is the stored
        // time of the server's last change and not a reading of this device's clock.
        if (localTime == serverTime) {
            a_sb.AppendLine(TTraduci::Id(2234));
            a_id = a_serverId;
            return M::pdcesmr_Uguale;
        }
        // Both are day counts with a fraction: a server time of 100.50 against a local 100.25
        // means that the server changed six hours later.
        if (serverTime > localTime) {
            a_sb.AppendLine(TTraduci::Id(2235));
            righe();
            a_id = a_serverId;
            return M::pdcesmr_ServerEPiuRecente;
        }
        a_sb.AppendLine(TTraduci::Id(2236));
        righe();
        a_id = localId;
        return M::pdcesmr_CacheLocaleEPiuRecente;
    }

    // Used for a primary device when the server has one project. Turns the comparison into an
    // ending: equal is a success, a newer side becomes a question in that side's direction, and a
    // server that cannot be dated is an error.
    void DeterminaDirezioneDellaCopia(int64_t a_serverId) {
        TThreadStringBuilder sb;
        int64_t id = 0;
        const M m = DeterminaChiEStatoModificato(sb, a_serverId, id);
        FRun->SB.Append(sb.ToString());
        auto attesaConId = [&](std::initializer_list<int> a_testi, bool a_daServer, const QString& a_err) {
            // With an id of 0 or less the owner would be asked to confirm a copy of no project, so
            // the run throws here instead of asking.
            if (id <= 0) throw Exception(a_err);
            Attesa(a_testi, a_daServer, id);
        };
        switch (m) {
            case M::pdcesmr_Err_Server:
                FRun->Id(2164);
                Progress(U::aui_Err_Primario_LetturaDelProgetto_SenzaCLOB);
                Termina(R::pclsm_Err, 0);
                break;
            // Local data that cannot be used is no dead end: the server's copy can replace it, so
            // this outcome asks for a copy to the client instead of ending in an error.
            case M::pdcesmr_Err_Client:
                attesaConId({0, 2181, 0, 2182, 2183, 2184, 0, 2185, 2186, 0, 2187}, true, u"Error Message"_s);
                break;
            case M::pdcesmr_Uguale:
                FRun->Id(2188);
                Progress(U::aui_Primario_Uguale);
                Termina(R::pclsm_OK, id);
                break;
            case M::pdcesmr_CacheLocaleEPiuRecente:
                attesaConId({2189, 2190, 0, 2191}, false,
                            u"[CacheStateController] [Primario, DeterminaDirezioneDellaCopia]: Id del progetto assente!"_s);
                break;
            case M::pdcesmr_ServerEPiuRecente:
                attesaConId({2192, 2193, 0, 2194}, true, u"Error Message"_s);
                break;
        }
    }

    // The order matters: configuration and authorisation are checked locally, then the role is
    // settled, which may already ask the server and change the stored configuration. Only after
    // that are the cache state and the project count read and acted on.
    void Corpo() {
        if (!VerificaConfigurazioneConnessione()) return;
        if (!LeggiRuoloDaAutorizzazione()) return;
        if (!DeterminaRuolo()) return;
        int64_t cacheId = -1;
        const C stato = LeggiStatoCacheLocale(cacheId);
        const F f = FRun->Funzione;
        // A plain check ends here when the cache already matches the server. Import and export go
        // on whatever the cache state is.
        if (f == F::pclsm_f_Controlla && stato == C::cccrr_NotInvalidate_HasServerProjectId) {
            FRun->Id(2170);
            Progress(U::aui_Finito_Uguale);
            Termina(R::pclsm_OK, cacheId);
            return;
        }
        int n = 0;
        int64_t p = 0;
        if (!NumeroDiProgetti(n, p)) {
            FRun->Id(2171);
            FRun->Id(2164);
            Progress(U::aui_Err_LetturaDelServer_NumeroDiProgetti);
            return;
        }
        switch (f) {
            case F::pclsm_f_Controlla:
                // A primary device with one project on the server compares times, with none it
                // registers its own and moves the bookings, and with several it stops. A secondary
                // device never registers: one project leads to a question about copying it,
                // without comparing times, and none or several is an error.
                if (FRuoloConfigurato == TDbRole_Enum::dbr_Primario) {
                    if (n == 1)
                        DeterminaDirezioneDellaCopia(p);
                    else if (n >= 2) {
                        FRun->Id(2176);
                        Fallisci(U::aui_Err_Primario_EsistePiuDiUnProgetto);
                    } else
                        RegistraProgetto(false, true);
                } else {
                    if (n == 1)
                        Attesa({2195, 2196, 0, 2197}, true, p);
                    else if (n >= 2) {
                        FRun->Id(2198);
                        Fallisci(U::aui_Err_Secondario_EsistePiuDiUnProgetto);
                    } else {
                        FRun->Id(2199);
                        Fallisci(U::aui_Err_Secondario_ServerVuoto);
                    }
                }
                break;
            // Import has the same outcome for either role: it needs exactly one project on the
            // server and asks before copying it.
            case F::pclsm_f_Importa:
                FRun->Id(2201);
                if (n == 1)
                    Attesa({2202, 2203, 0, 2204}, true, p);
                else if (n >= 2) {
                    FRun->Id(2205);
                    Fallisci(U::aui_Err_Secondario_EsistePiuDiUnProgetto);
                } else {
                    FRun->Id(2206);
                    Fallisci(U::aui_Err_Secondario_ServerVuoto);
                }
                break;
            // Export asks before touching the one project the server has. On an empty server it
            // registers the local project at once, without a question and without moving the
            // bookings.
            case F::pclsm_f_Esporta:
                FRun->Id(2208);
                if (n == 1)
                    Attesa({2209, 2210, 0, 2211}, false, p);
                else if (n >= 2) {
                    FRun->Id(2215);
                    Fallisci(U::aui_Err_Primario);
                } else
                    RegistraProgetto(true, false);
                break;
            default:
                throw Exception(u"Error Message"_s);
        }
    }

    TRunPtr FRun;
    // Taken from the configuration first; once DeterminaRuolo has succeeded it is no longer
    // unspecified, and Corpo relies on that.
    TDbRole_Enum FRuoloConfigurato = TDbRole_Enum::dbr_NonSpecificato;
};
}  // namespace

TProgetto_CacheLocale_StateMachine::TProgetto_CacheLocale_StateMachine(std::shared_ptr<ILogFileController> a_logger)
    : FRun(std::make_shared<TRun>()), FLogger(std::move(a_logger)) {
    // The machine keeps the logger as well, because a start during a running task needs it for a
    // fresh TRun.
    FRun->Logger = FLogger;
}

TProgetto_CacheLocale_StateMachine::~TProgetto_CacheLocale_StateMachine() { PrimaDiChiamareFree(); }

// Cuts the owner off without waiting for the task. The flag stops further hand-overs and frees a
// task that is waiting for the main thread at its next 50 ms check. It belongs on the main thread,
// since it resets the run's callbacks, and may be called again, as the destructor does.
void TProgetto_CacheLocale_StateMachine::PrimaDiChiamareFree() {
    FOnProgress = nullptr;
    FOnTerminato = nullptr;
    if (FRun) {
        FRun->Abbandonato = true;
        FRun->OnProgress = nullptr;
        FRun->OnTerminato = nullptr;
    }
}

// The pointer belongs to the current run. A start during a running task replaces that run, and the
// old text then lives only as long as the old task does.
TThreadStringBuilder* TProgetto_CacheLocale_StateMachine::Log() const { return &FRun->SB; }

bool TProgetto_CacheLocale_StateMachine::TaskInCorso() const { return FRun && FRun->InCorso; }

void TProgetto_CacheLocale_StateMachine::AvviaControlloCacheLocale(F a_funzione) {
    if (FRun->InCorso) {
        // The old task finishes on its own shared state, untold.
        FRun->Abbandonato = true;
        // A fresh object is needed instead of a cleared one, because the old task still writes to
        // its own text and flags.
        FRun = std::make_shared<TRun>();
        FRun->Logger = FLogger;
    }
    auto run = FRun;
    // A run that has ended is used again, so its flags must be reset. With ChiusuraInCorso left
    // true, Termina would return at once: no log, and no result for the owner.
    run->Abbandonato = false;
    run->ChiusuraInCorso = false;
    run->Funzione = a_funzione;
    // The task works with these copies and not with the machine's members, which may be gone
    // before it ends.
    run->OnProgress = FOnProgress;
    run->OnTerminato = FOnTerminato;
    run->SB.Clear();
    run->Id(2158);
    run->Line(Format(TTraduci::Id(2159), {DateTimeToStr(TClock::Now())}));
    run->Line(u"==="_s);
    run->Empty();
    run->Id(2160);
    run->Empty();
    run->Id(a_funzione == F::pclsm_f_Importa ? 2162 : a_funzione == F::pclsm_f_Esporta ? 2163 : 2161);
    run->Empty();
    // Set before the task is queued and not inside it: otherwise a second start in between would
    // take this run for idle and share it.
    run->InCorso = true;
    QThreadPool::globalInstance()->start([run]() {
        TCheck(run).Esegui();
        // Cleared only after Esegui, so the run still counts as in progress during OnTerminato: a
        // start from within that callback gets a TRun of its own.
        run->InCorso = false;
    });
}

// Moves the bookings from the embedded database to the server one at a time, inserting there and
// then deleting here. A booking that fails is logged and the next one is tried. a_log may be null,
// and the text is then dropped.
void TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(TThreadStringBuilder* a_log) {
    auto line = [a_log](const QString& a_t) {
        if (a_log) a_log->AppendLine(a_t);
    };
    line(QString());
    line(QString());
    line(u"Sync Booking Client -> Server.."_s);
    line(u"==============================="_s);
    line(QString());
    bool onServer = false;
    // An exception while finding out counts as not being on the server, and nothing is moved.
    try {
        onServer = DbLocation_IsOnServer();
    } catch (...) {
        onServer = false;
    }
    if (!onServer) {
        line(u"[Sync Booking C->S] Server Connection exists!"_s);
        return;
    }
    TPrenotazione_RepRestMortmot_Model server;
    TBooking_RepositoryEmbedded local;
    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    // The local selection starts at 1 January of the current year; the server's list below is read
    // without that limit.
    args->FDataOraDa = FromQDate(QDate(ToQDate(TClock::Today()).year(), 1, 1));
    const std::unique_ptr<TElencoDi_Prenotazione> locali = local.SelectMany(std::move(args));
    if (!locali) {
        line(u"[Sync Booking C->S] Embedded Db: SELECT failed."_s);
        return;
    }
    line(Format(u"[Sync Booking C->S] Embedded Db: SELECT count: %d."_s, {locali->Count()}));
    // Without the server's list nothing can be told apart: nothing moves.
    const std::unique_ptr<TElencoDi_Prenotazione> remoti = server.SelectMany(std::make_unique<TDBRec_PO_SelectArgs>());
    if (!remoti) {
        line(u"[Sync Booking C->S] Server: SELECT failed."_s);
        if (!server.LastErrorText().isEmpty()) line(u"[Sync Booking C->S] "_s + server.LastErrorText());
        return;
    }
    for (const auto& po : locali->List()) {
        if (!po) continue;
        // A booking whose document could not be read whole would reach the server without what
        // was skipped, and its row here would be deleted: it stays on this device.
        if (po->IsDanneggiata()) {
            line(Format(
                u"ERR! [Sync Booking C->S] Embedded Db: BookingId %s (%s) is damaged and stays on this device: %s"_s,
                {po->Id, po->Codice, po->DanniDiLettura().join(u" "_s)}));
            continue;
        }
        // Bookings are matched by Codice, because the Id is not carried over to the server. One
        // that is already there is neither sent again nor deleted here.
        const bool esiste = std::any_of(remoti->List().begin(), remoti->List().end(),
                                        [&](const auto& r) { return r && r->Codice == po->Codice; });
        if (esiste) {
            line(Format(u"[Sync Booking C->S] Server: BookingId %s already exists."_s, {po->Id}));
            continue;
        }
        line(Format(u"[Sync Booking C->S] Server: BookingId %s does not exist."_s, {po->Id}));
        const auto tipo = TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Spostato_DaClient_AServer;
        // The event is added before the clone is made, so the server's copy records the move. It
        // gets a group of its own after the highest one: with groups up to 4, it is group 5.
        po->EventiAccaduti_Add(tipo, po->GetHistoryMaxGroup() + 1, TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(tipo),
                               QString());
        std::unique_ptr<TPrenotazione> copia = po->DeepClone();
        // The Id belongs to the embedded database, so the copy goes out without one, while po
        // keeps its own for the delete and the log lines.
        copia->Id.clear();
        TSaveBookingCollision collisioni;
        QString err;
        if (server.Insert(copia.get(), 1, &collisioni, &err)) {
            line(Format(u"[Sync Booking C->S] Server: BookingId %s insert ok."_s, {po->Id}));
            // The local row goes only after the server has taken the booking, so a failed insert
            // loses nothing. If the delete fails the booking is on both sides, and a later run
            // finds its Codice on the server and skips it.
            if (local.Delete(po->Id))
                line(Format(u"[Sync Booking C->S] Embedded Db: BookingId %s delete ok."_s, {po->Id}));
            else
                line(Format(u"ERR! [Sync Booking C->S] Embedded Db: BookingId %s delete failed."_s, {po->Id}));
        } else {
            line(Format(u"ERR! [Sync Booking C->S] Server: BookingId %s insert failed."_s, {po->Id}));
        }
    }
}
