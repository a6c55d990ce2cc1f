/*
 * Runs print jobs on receipt printers through a queue with one worker thread per printer
 * configuration id, so a slow printer holds up only its own jobs and receives one document at a
 * time. A job enters through Add and is claimed by RunPrinter, which sends a copy without holding
 * the lock and then writes the result back to the queued job. Its state moves from waiting to
 * printing, then to success, to a timed retry or to final failure; ExpireJobs also ends jobs that
 * wait too long. FLock guards the job list and the states of the jobs in it. The executor picks
 * the transport by driver type and reports whether the document may be sent again.
 */
#include "Printing/TPOSPrinter_PrintQueue_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Printing/TPOSPrinter_TCP_9100_Unit.h"
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"
#include "Printing/TePOS_Print_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Atomic because jobs are constructed on the callers' threads and, through DeepClone, on the
// printer threads too. The constructor adds 1 to the value fetched, so the first job gets number 1
// and 0 means none was created.
std::atomic<int32_t> g_jobNumber{0};

TDateTime NowUTC() { return TClock::NowUTC(); }

}  // namespace

// ---- response

std::unique_ptr<TPOSPrinter_ResponseFromPrinter> TPOSPrinter_ResponseFromPrinter::DeepClone() const {
    auto r = std::make_unique<TPOSPrinter_ResponseFromPrinter>();
    r->DeepCopy(this);
    return r;
}

// A null source or a copy onto itself leaves the object as it was. The two nested status objects
// are cloned, never shared, and one missing in the source is also dropped here.
void TPOSPrinter_ResponseFromPrinter::DeepCopy(const TPOSPrinter_ResponseFromPrinter* a_source) {
    if (!a_source || a_source == this) return;
    RequestKind = a_source->RequestKind;
    RequestToken = a_source->RequestToken;
    ErrorText = a_source->ErrorText;
    UDP3289_BasicInfo = a_source->UDP3289_BasicInfo ? a_source->UDP3289_BasicInfo->DeepClone() : nullptr;
    UDP3289_Status = a_source->UDP3289_Status ? a_source->UDP3289_Status->DeepClone() : nullptr;
}

// ---- job

TPOSPrinter_PrintQueue_PrintJob_Base::TPOSPrinter_PrintQueue_PrintJob_Base()
    : FPrintJobId(TPOS_PrintJob_Id_Helper::NewId()),
      FCreateDateTime_UTC(POSReceiptLayout_DefaultDateTime()),
      FNumber(g_jobNumber.fetch_add(1) + 1),
      FPOSPrinterCfg(std::make_unique<TPOSPrintersCfg_Item>()) {}

TPOSPrinter_PrintQueue_PrintJob_Base::~TPOSPrinter_PrintQueue_PrintJob_Base() = default;

// A snapshot: another thread may take the next number before the caller uses this one.
int32_t TPOSPrinter_PrintQueue_PrintJob_Base::LastNumber() { return g_jobNumber.load(); }

// State and timestamp change together here, so QueueState_DT_UTC tells when the current state was
// entered. Setting the same state again restarts that time.
void TPOSPrinter_PrintQueue_PrintJob_Base::SetState(State a_state) {
    FQueueState = a_state;
    FQueueState_DT_UTC = NowUTC();
}

// Returns -1 when no attempt was made, because the stored time means nothing until
// AppendStateEvent_PrintingByThreadNum has set it.
int64_t TPOSPrinter_PrintQueue_PrintJob_Base::SecondsSinceLastAttemptToPrint() const {
    if (FAttemptToPrint_Count <= 0) return -1;
    return DateTimeCore::SecondsBetween(FLastAttemptToPrint_DT_UTC, NowUTC());
}

// A waiting job is due at once; a failed one only after Retry_SecondsToWait has passed since the
// start of its last attempt, not since its failure. With a wait of 5, an attempt begun at second
// 10 makes the job due at second 15. The number of attempts is not checked here, so RunPrinter
// also asks CanRetry.
bool TPOSPrinter_PrintQueue_PrintJob_Base::NeedPrint_or_ReprintNow() const {
    if (FQueueState == State::pppqpjb_Waiting) return true;
    if (FQueueState != State::pppqpjb_PrintFailed_WaitingRetry) return false;
    const int64_t s = SecondsSinceLastAttemptToPrint();
    return s < 0 || s >= Retry_SecondsToWait;
}

// The attempt under way is already counted, since the count rises before the send. With
// Retry_MaxCount 3 the job may start at counts 0, 1 and 2; after the third attempt 3 < 3 is false
// and it is over. A final failure bars a retry whatever the count.
bool TPOSPrinter_PrintQueue_PrintJob_Base::CanRetry() const {
    return FQueueState != State::pppqpjb_PrintFailed && FAttemptToPrint_Count < Retry_MaxCount;
}

void TPOSPrinter_PrintQueue_PrintJob_Base::SetQueueState_WaitingInQueue() { SetState(State::pppqpjb_Waiting); }

// Claims the job for one thread. This must happen under the queue lock, before the send begins:
// the printing state keeps the job from being picked or expired meanwhile. Error text, printer
// flags and result of the previous attempt are cleared so that a summary does not mix two
// attempts.
void TPOSPrinter_PrintQueue_PrintJob_Base::AppendStateEvent_PrintingByThreadNum(int32_t a_threadNum) {
    SetState(State::pppqpjb_Printing);
    FPrinting_byThreadNum = a_threadNum;
    ++FAttemptToPrint_Count;
    FLastAttemptToPrint_DT_UTC = NowUTC();
    FLastAttemptToPrint_ErrorTextFromPrinterService.clear();
    FPrinterError_Offline = FPrinterError_PaperDrawerOpen = FPrinterError_PaperEnd = Flag::pppqpjpef_NotSet;
    FPrintResult_FromPrinterService.clear();
}

// Leaves the job open for another try. The caller decides afterwards whether the failure is final
// and then calls SetQueueState_PrintFailed.
void TPOSPrinter_PrintQueue_PrintJob_Base::AddResult_Failed(const QString& a_errorText, Flag a_offline, Flag a_paperDrawerOpen, Flag a_paperEnd) {
    SetState(State::pppqpjb_PrintFailed_WaitingRetry);
    FPrinting_byThreadNum = 0;
    FLastAttemptToPrint_ErrorTextFromPrinterService = a_errorText;
    FPrinterError_Offline = a_offline;
    FPrinterError_PaperDrawerOpen = a_paperDrawerOpen;
    FPrinterError_PaperEnd = a_paperEnd;
    FPrintResult_FromPrinterService.clear();
}

void TPOSPrinter_PrintQueue_PrintJob_Base::AddResult_Success(const QString& a_text) {
    SetState(State::pppqpjb_PrintSuccess);
    FPrinting_byThreadNum = 0;
    FLastAttemptToPrint_ErrorTextFromPrinterService.clear();
    FPrinterError_Offline = FPrinterError_PaperDrawerOpen = FPrinterError_PaperEnd = Flag::pppqpjpef_NotSet;
    FPrintResult_FromPrinterService = a_text;
}

// Ends the job but keeps the last error text and printer flags, so the summary can still tell why
// it failed.
void TPOSPrinter_PrintQueue_PrintJob_Base::SetQueueState_PrintFailed() {
    SetState(State::pppqpjb_PrintFailed);
    FPrinting_byThreadNum = 0;
}

// Takes over the identity of the source along with its content. The guard against self-copy
// matters because the nested objects are replaced on the way.
void TPOSPrinter_PrintQueue_PrintJob_Base::DeepCopy(const TPOSPrinter_PrintQueue_PrintJob_Base* a_source) {
    if (!a_source || a_source == this) return;
    // Replaces the id made by the constructor. RunPrinter relies on it to find the queued job
    // again from the copy it has sent.
    FPrintJobId = a_source->FPrintJobId;
    FQueueState = a_source->FQueueState;
    FQueueState_DT_UTC = a_source->FQueueState_DT_UTC;
    FPrinting_byThreadNum = a_source->FPrinting_byThreadNum;
    FAttemptToPrint_Count = a_source->FAttemptToPrint_Count;
    FLastAttemptToPrint_DT_UTC = a_source->FLastAttemptToPrint_DT_UTC;
    FLastAttemptToPrint_ErrorTextFromPrinterService = a_source->FLastAttemptToPrint_ErrorTextFromPrinterService;
    FPrintResult_FromPrinterService = a_source->FPrintResult_FromPrinterService;
    FResponse = a_source->FResponse ? a_source->FResponse->DeepClone() : nullptr;
    // The target may have lost its configuration through SetPrinterCfg with null, and the copy
    // below needs an object to write into.
    if (!FPOSPrinterCfg) FPOSPrinterCfg = std::make_unique<TPOSPrintersCfg_Item>();
    FPOSPrinterCfg->DeepCopyFrom(a_source->FPOSPrinterCfg.get());
    DocumentId = a_source->DocumentId;
    DocumentCode = a_source->DocumentCode;
    DocumentDisplayText = a_source->DocumentDisplayText;
    DocumentAsEPosXML = a_source->DocumentAsEPosXML;
    DocumentAsESCPOS = a_source->DocumentAsESCPOS;
    // Runs last, so a derived class finds the base fields already filled when it copies its own.
    DeepCopyOverride(a_source);
}

QString TPOSPrinter_PrintQueue_PrintJob_Base::DocumentTitle() const {
    if (!DocumentDisplayText.isEmpty()) return DocumentDisplayText;
    if (!DocumentCode.isEmpty()) return DocumentCode;
    return DocumentId;
}

std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo> TPOSPrinter_PrintQueue_PrintJob_Base::CreateSummary() const {
    auto s = std::make_unique<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo>();
    s->PrintJobId = FPrintJobId;
    s->CreateDateTime_UTC = FCreateDateTime_UTC;
    s->Number = FNumber;
    s->QueueState = FQueueState;
    s->QueueState_DT_UTC = FQueueState_DT_UTC;
    s->Printing_byThreadNum = FPrinting_byThreadNum;
    s->AttemptToPrint_Count = FAttemptToPrint_Count;
    s->LastAttemptToPrint_DT_UTC = FLastAttemptToPrint_DT_UTC;
    s->LastAttemptToPrint_ErrorTextFromPrinterService = FLastAttemptToPrint_ErrorTextFromPrinterService;
    s->PrinterError_Offline = FPrinterError_Offline;
    s->PrinterError_PaperDrawerOpen = FPrinterError_PaperDrawerOpen;
    s->PrinterError_PaperEnd = FPrinterError_PaperEnd;
    s->PrintResult_FromPrinterService = FPrintResult_FromPrinterService;
    s->PrinterCfgId = GetTargetPrinterCfgId();
    s->PrinterFriendlyName = GetPrinterFriendlyName();
    // The display text, else the code, else the id: even a job with neither has a title.
    s->DocumentDisplayText = !DocumentDisplayText.isEmpty() ? DocumentDisplayText : !DocumentCode.isEmpty() ? DocumentCode : FPrintJobId;
    return s;
}

// Stores a clone, so later edits of the caller's configuration do not reach the job. Null removes
// the configuration, and such a job is refused by Add and by the executor.
void TPOSPrinter_PrintQueue_PrintJob_Base::SetPrinterCfg(const TPOSPrintersCfg_Item* a_cfg) {
    FPOSPrinterCfg = a_cfg ? a_cfg->DeepClone() : nullptr;
}

TPOSPrinter_PrintQueue_PrintJob::TPOSPrinter_PrintQueue_PrintJob() {
    // With these values a job gets a single attempt: after it the count is 1, and 1 < 1 is false
    // in CanRetry. Callers that want retries must raise the limits before adding the job.
    Retry_SecondsToWait = 1;
    Retry_MaxCount = 1;
    Retry_MaxMinutesTotal = 1;
}

// True for the two driver types that send to a network address; a job without a configuration
// needs no network.
bool TPOSPrinter_PrintQueue_PrintJob::NeedLocalLANConnectivity() const {
    const TPOSPrintersCfg_Item* cfg = PrinterCfg();
    if (!cfg) return false;
    return cfg->FDriverType == TESCPOSPrinter_DriverType::epdt_ePOS_Print || cfg->FDriverType == TESCPOSPrinter_DriverType::epdt_Port9100;
}

// Gives an empty id when there is no configuration. The id selects the worker thread, so jobs with
// equal ids are printed by the same one.
QString TPOSPrinter_PrintQueue_PrintJob::GetTargetPrinterCfgId() const { return PrinterCfg() ? PrinterCfg()->FPrinterCfgId : QString(); }
QString TPOSPrinter_PrintQueue_PrintJob::GetPrinterFriendlyName() const { return PrinterCfg() ? PrinterCfg()->FFriendlyName : QString(); }

std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> TPOSPrinter_PrintQueue_PrintJob::DeepClone() const {
    auto j = std::make_unique<TPOSPrinter_PrintQueue_PrintJob>();
    j->DeepCopy(this);
    return j;
}

// ---- targets

void TTargetPrinterList::DeepCopy(const TTargetPrinterList* a_source) {
    // Without the self-copy check, clearing the list below would also empty the source.
    if (!a_source || a_source == this) return;
    PreparedFor_DeviceId = a_source->PreparedFor_DeviceId;
    PreparedFor_PrintReason = a_source->PreparedFor_PrintReason;
    PreparedFor_ProductionServiceNum = a_source->PreparedFor_ProductionServiceNum;
    FItems.clear();
    for (const auto& i : a_source->FItems)
        if (i) FItems.push_back(i->DeepClone());
}

// Takes ownership in every case, so a rejected item is gone for the caller. Only a non-empty
// CfgItemID is checked for duplicates; items without one are all accepted. Null is refused, which
// lets the searches read the entries without a check.
bool TTargetPrinterList::Add_ifNotExists(std::unique_ptr<TTargetPrinter> a_item) {
    if (!a_item) return false;
    if (!a_item->CfgItemID.isEmpty() && Exists_byCfgItemId(a_item->CfgItemID)) return false;  // the item is freed here
    // A missing number continues after the highest in use: with 2 and 5 in the list the new item
    // gets 6, and in an empty list 1. A number of 1 or more given by the caller is kept, even if
    // another item has it.
    if (a_item->Num < 1) {
        int32_t highest = 0;
        for (const auto& i : FItems) highest = std::max(highest, i->Num);
        a_item->Num = highest + 1;
    }
    FItems.push_back(std::move(a_item));
    return true;
}

bool TTargetPrinterList::Exists_byCfgItemId(const QString& a_id) const {
    return std::any_of(FItems.begin(), FItems.end(), [&](const auto& i) { return i->CfgItemID == a_id; });
}

bool TTargetPrinterList::Exists_by_PrinterCfgId_ReceiptLayoutId(const QString& a_printerCfgId, const QString& a_receiptLayoutId) const {
    return std::any_of(FItems.begin(), FItems.end(),
                       [&](const auto& i) { return i->PrinterCfgId == a_printerCfgId && i->ReceiptLayoutId == a_receiptLayoutId; });
}

QString TPOS_PrintJob_Id_Helper::NewId() { return TQBX_GUIDHelper::NewGUID_AsString(); }

// ---- execution

bool TPOSPrinter_ExecutePrint::PrintStatic(const TPOSPrinter_PrintQueue_PrintJob_Base* a_job, QString& a_responseText, QString& a_errorText) {
    TPOSPrinter_ExecutePrint e;
    return e.Print(a_job, a_responseText, a_errorText);
}

// Chooses the transport by the driver type in the job's own configuration. It works on locals and
// the caller's arguments.
bool TPOSPrinter_ExecutePrint::Print(const TPOSPrinter_PrintQueue_PrintJob_Base* a_job, QString& a_responseText, QString& a_errorText,
                                     TPOSPrinter_ExecutePrint_Outcome* a_outcome) const {
    a_responseText.clear();
    a_errorText.clear();
    TPOSPrinter_ExecutePrint_Outcome local;
    // The local object stands in when the caller wants no outcome, so the code below can write
    // through the reference. The reset removes what an earlier send left in a reused outcome.
    TPOSPrinter_ExecutePrint_Outcome& out = a_outcome ? *a_outcome : local;
    out = TPOSPrinter_ExecutePrint_Outcome();
    // These cases return false with an empty error text, so a caller can't count on a message
    // after every failure.
    if (!a_job || !dynamic_cast<const TPOSPrinter_PrintQueue_PrintJob*>(a_job) || !a_job->PrinterCfg()) return false;
    const TPOSPrintersCfg_Item& cfg = *a_job->PrinterCfg();
    const QString title = a_job->DocumentTitle();
    bool ok = false;
    switch (cfg.FDriverType) {
        case TESCPOSPrinter_DriverType::epdt_ePOS_Print:
            ok = Print_Connection_ESCPOS_over_ePOSXML(cfg, title, a_job->DocumentAsESCPOS, a_errorText, &out);
            break;
        case TESCPOSPrinter_DriverType::epdt_Port9100: ok = Print_Connection_Raw9100(cfg, title, a_job->DocumentAsESCPOS, a_errorText, &out); break;
        case TESCPOSPrinter_DriverType::epdt_OPOS:
            // Nothing is sent on this system; the failed job says why.
            a_errorText = u"La modalità di stampa OPOS è disponibile solo per il sistema operativo Windows."_s;
            return false;
        case TESCPOSPrinter_DriverType::epdt_VirtualPort:
            ok = Print_Connection_VirtualPort(cfg, title, a_job->DocumentAsESCPOS, a_errorText, &out);
            break;
        default: ESCPOS_RaiseErrorMessage();
    }
    out.Printed = ok;
    return ok;
}

// Wraps the finished ESC/POS bytes as one raw command in an ePOS-Print document. The job's
// DocumentAsEPosXML is not used on this path.
QString TPOSPrinter_ExecutePrint::BuildEposDocument(const TPOSPrintersCfg_Item& a_cfg, const QByteArray& a_bytes) {
    TePOSPrint_StringBuilder b;
    b.AddTextLang(a_cfg.Get_EPOSLanguage_or_Default());
    b.AddCommand(a_bytes);
    return b.ToXmlString(false);
}

bool TPOSPrinter_ExecutePrint::Print_Connection_ESCPOS_over_ePOSXML(const TPOSPrintersCfg_Item& a_cfg, const QString& a_title, const QByteArray& a_bytes,
                                                                    QString& a_errorText, TPOSPrinter_ExecutePrint_Outcome* a_outcome) const {
    const QString address = a_cfg.ConnectionParams_Ethernet().Address;
    if (address.isEmpty()) {
        a_errorText = u"La configurazione della stampante non contiene l'indirizzo di rete della stampante."_s;
        // Nothing has left the program yet, so a repeat can't print the document twice.
        if (a_outcome) a_outcome->SafeToSendAgain = true;
        return false;
    }
    QString jobId;
    bool canRetry = false;
    bool posted = false;
    bool notPrinted = false;
    const bool ok = TePOS::PrintXML(a_cfg.FFriendlyName, a_title, address, a_cfg.ConnectionParams_Ethernet().UseSSL, a_cfg.ConnectionParams_Ethernet().DeviceId,
                                    BuildEposDocument(a_cfg, a_bytes), jobId, a_errorText, canRetry, posted, notPrinted, EposConnectTimeoutMs,
                                    EposReadTimeoutMs);
    if (a_outcome && !ok) {
        // A repeat is allowed if the document was not posted, or if it was posted and the printer
        // reported that it did not print. Posted with notPrinted false means that paper may have
        // come out, and a repeat could give a second receipt.
        a_outcome->SafeToSendAgain = !posted || notPrinted;
        if (notPrinted) {
            // The printer's answer says what stopped it.
            const QString t = a_errorText;
            using F = TPOSPrinter_ExecutePrint_Outcome::Flag;
            // The flags come from searching the error text for fixed Italian phrases. They must
            // match the wording PrintXML returns: if a phrase is changed on one side only, the
            // flag reads NoError although the fault was reported.
            a_outcome->PaperDrawerOpen = t.contains(u"cassetto della carta"_s) ? F::pppqpjpef_Error : F::pppqpjpef_NoError;
            a_outcome->PaperEnd = t.contains(u"Carta terminata."_s) ? F::pppqpjpef_Error : F::pppqpjpef_NoError;
            a_outcome->Offline = t.contains(u"Stampante non pronta."_s) ? F::pppqpjpef_Error : F::pppqpjpef_NoError;
        }
    }
    return ok;
}

bool TPOSPrinter_ExecutePrint::Print_Connection_Raw9100(const TPOSPrintersCfg_Item& a_cfg, const QString&, const QByteArray& a_bytes, QString& a_errorText,
                                                        TPOSPrinter_ExecutePrint_Outcome* a_outcome) const {
    const auto& c = a_cfg.ConnectionParams_Raw9100();
    if (c.Address.isEmpty()) {
        a_errorText = u"La configurazione della stampante non contiene l'indirizzo di rete della stampante."_s;
        if (a_outcome) a_outcome->SafeToSendAgain = true;
        return false;
    }
    QByteArray back;
    bool written = false;
    const bool ok = TPOSPrinter_DirectPrint9100_TCPClient_Indy::Print(c.Address, c.Port, c.UseSSL, a_bytes, back, a_errorText, written,
                                                                      RawConnectTimeoutMs, RawReadTimeoutMs);
    // Once bytes have been written, part of the receipt may be on paper, so only a failure before
    // the first write permits a repeat.
    if (a_outcome && !ok) a_outcome->SafeToSendAgain = !written;
    return ok;
}

bool TPOSPrinter_ExecutePrint::Print_Connection_VirtualPort(const TPOSPrintersCfg_Item& a_cfg, const QString&, const QByteArray& a_bytes,
                                                            QString& a_errorText, TPOSPrinter_ExecutePrint_Outcome* a_outcome) const {
    const QString port = a_cfg.ConnectionParams_Serial().PortName;
    if (port.isEmpty()) {
        a_errorText = u"La configurazione della stampante non contiene il nome della porta virtuale."_s;
        if (a_outcome) a_outcome->SafeToSendAgain = true;
        return false;
    }
    TVirtualPortSendReceiveHelper helper;
    // A failed write may have passed part of the document: not sent again.
    return helper.Send(port, a_bytes, a_errorText);
}

// ---- log

namespace {

// Guards g_logProvider and is held while a line is written, so that lines from several printer
// threads do not mix.
QMutex g_logLock;
std::shared_ptr<IPOSTicket_LocalFilePathAndNameHelper> g_logProvider;

}  // namespace

// Replaces any provider set before; null is refused, and Unprepare is the way to switch the log
// off.
void TPOS_PrintJobsQueue_Log::Prepare(std::shared_ptr<IPOSTicket_LocalFilePathAndNameHelper> a_provider) {
    if (!a_provider) ESCPOS_RaiseErrorMessage();
    QMutexLocker lock(&g_logLock);
    g_logProvider = std::move(a_provider);
}

void TPOS_PrintJobsQueue_Log::Unprepare() {
    QMutexLocker lock(&g_logLock);
    g_logProvider.reset();
}

TDateTime TPOS_PrintJobsQueue_Log::GetNowUTC() { return TClock::NowUTC(); }

QString TPOS_PrintJobsQueue_Log::GetFolderPath() {
    std::shared_ptr<IPOSTicket_LocalFilePathAndNameHelper> p;
    {
        // Holds the lock only to copy the pointer. The shared copy keeps the provider alive if
        // Unprepare runs while the folder is being asked for.
        QMutexLocker lock(&g_logLock);
        p = g_logProvider;
    }
    if (!p) ESCPOS_RaiseErrorMessage();
    return p->GetFolder_PrintJobsQueueLog();
}

QString TPOS_PrintJobsQueue_Log::GetFileName_forDate(TDateTime a_utc) {
    const QDate d = DateTimeCore::ToQDate(a_utc);
    // Month and day are not padded, so the fifth of March ends in _3_5.txt, not _03_05.txt.
    // Sorting the files by name therefore does not sort them by date.
    return u"Log_%1_%2_%3.txt"_s.arg(d.year()).arg(d.month()).arg(d.day());
}

QString TPOS_PrintJobsQueue_Log::GetFilePathAndName_forDate(TDateTime a_utc) { return QDir(GetFolderPath()).filePath(GetFileName_forDate(a_utc)); }

// Logging must not disturb printing: without a provider the line is dropped, a file that can't be
// opened loses the line, and exceptions end here. The provider is called with g_logLock held, so
// it must not write to this log itself.
void TPOS_PrintJobsQueue_Log::d(const QString& a_tag, const QString& a_text) noexcept {
    try {
        QMutexLocker lock(&g_logLock);
        if (!g_logProvider) return;
        const QString folder = g_logProvider->GetFolder_PrintJobsQueueLog();
        TDateTime local = 0;
        TDateTime utc = 0;
        TClock::NowLocalAndUTC(local, utc);
        const QDateTime now = DateTimeCore::ToQDateTimeNaive(local);
        const QLocale loc;
        QString line = loc.toString(now.date(), QLocale::ShortFormat) + u' ' + loc.toString(now.time(), QLocale::LongFormat);
        if (!a_tag.isEmpty()) line += u' ' + a_tag;
        if (!a_text.isEmpty()) line += u' ' + a_text;
        line += u'\n';
        QDir().mkpath(folder);
        // The file is chosen by the UTC date while the line carries local time. At UTC+1, a line
        // stamped 00:30 goes into the file of the day before.
        QFile f(QDir(folder).filePath(GetFileName_forDate(utc)));
        if (!f.open(QIODevice::Append | QIODevice::WriteOnly)) return;
        f.write(line.toUtf8());
    } catch (...) {
    }
}

// ---- queue

class TPOSPrinter_PrintQueue::TPrinterThread : public QThread {
public:
    TPrinterThread(TPOSPrinter_PrintQueue* a_queue, QString a_printerId, int32_t a_num)
        : FQueue(a_queue), FPrinterId(std::move(a_printerId)), FNum(a_num) {}

protected:
    void run() override { FQueue->RunPrinter(FPrinterId, FNum); }

private:
    // Not owned. The queue outlives the thread because its destructor waits for every thread in
    // Stop.
    TPOSPrinter_PrintQueue* FQueue;
    QString FPrinterId;
    int32_t FNum;
};

TPOSPrinter_PrintQueue::TPOSPrinter_PrintQueue(TPOSPrinter_ExecutePrint a_executor, int a_pollMs) : FExecutor(a_executor), FPollMs(a_pollMs) {}

// The threads use the queue's members, and destroying a QThread that is still running aborts the
// program, so they must have ended first.
TPOSPrinter_PrintQueue::~TPOSPrinter_PrintQueue() { Stop(); }

// Takes ownership of the job and returns its id for Summary. Raises if the job or its
// configuration is missing, or once Stop has begun.
QString TPOSPrinter_PrintQueue::Add(std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> a_job) {
    if (!a_job || !a_job->PrinterCfg()) ESCPOS_RaiseErrorMessage();
    // Id and printer are read now because a_job is null after the move into the list.
    const QString id = a_job->PrintJobId();
    const QString printer = a_job->GetTargetPrinterCfgId();
    // Title and name go in through one arg call, so a percent sign followed by a digit in the
    // title is not taken for the next placeholder.
    TPOS_PrintJobsQueue_Log::d(u"[Add]"_s, u"#%1 %2 -> %3"_s.arg(a_job->Number()).arg(a_job->DocumentTitle(), a_job->GetPrinterFriendlyName()));
    QMutexLocker lock(&FLock);
    if (FStopping) ESCPOS_RaiseErrorMessage();
    a_job->SetQueueState_WaitingInQueue();
    FJobs.push_back(std::move(a_job));
    // The first job for a printer starts its thread, which then serves that printer until Stop.
    // The new thread needs FLock at once, so it gets going only when this method returns and finds
    // the list and its number complete.
    if (!FThreadNumOfPrinter.contains(printer)) {
        const int32_t num = int32_t(FThreads.size()) + 1;
        FThreadNumOfPrinter.insert(printer, num);
        auto t = std::make_unique<TPrinterThread>(this, printer, num);
        t->start();
        FThreads.push_back(std::move(t));
    }
    // All threads wait on the same condition. Waking just one could rouse the thread of another
    // printer and leave this job until the next poll.
    FWake.wakeAll();
    return id;
}

// Returns a copy made under the lock, which the caller can read while printing goes on; null if
// the id is unknown.
std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo> TPOSPrinter_PrintQueue::Summary(const QString& a_jobId) const {
    QMutexLocker lock(&FLock);
    for (const auto& j : FJobs)
        if (j->CompareId(a_jobId)) return j->CreateSummary();
    return nullptr;
}

QList<std::shared_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo>> TPOSPrinter_PrintQueue::Summaries() const {
    QMutexLocker lock(&FLock);
    QList<std::shared_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo>> out;
    for (const auto& j : FJobs) out.append(std::shared_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo>(j->CreateSummary()));
    return out;
}

// Called by every printer thread at the start of each round, and covers the jobs of all printers.
// Takes FLock itself, so it must be called without it. The log lock is taken inside FLock; code
// holding the log lock must not ask for FLock.
void TPOSPrinter_PrintQueue::ExpireJobs() {
    QMutexLocker lock(&FLock);
    const TDateTime now = TClock::NowUTC();
    for (const auto& j : FJobs) {
        // A job being printed is left alone, so its result can still be recorded however long the
        // send takes. Finished jobs are skipped too.
        const auto s = j->QueueState();
        if (s != TPOSPrinter_PrintQueue_PrintJobState::pppqpjb_Waiting && s != TPOSPrinter_PrintQueue_PrintJobState::pppqpjb_PrintFailed_WaitingRetry)
            continue;
        const bool spent = s == TPOSPrinter_PrintQueue_PrintJobState::pppqpjb_PrintFailed_WaitingRetry && !j->CanRetry();
        // Age counts from creation, tried or not: with Retry_MaxMinutesTotal 1 the limit is 1 * 60
        // = 60 seconds. A creation time ahead of the clock is not late. This is also the only end
        // for a waiting job with Retry_MaxCount 0, which RunPrinter never picks.
        const bool late = now > j->CreateDateTime_UTC() &&
                          DateTimeCore::SecondsBetween(j->CreateDateTime_UTC(), now) >= int64_t(j->Retry_MaxMinutesTotal) * 60;
        if (spent || late) {
            j->SetQueueState_PrintFailed();
            TPOS_PrintJobsQueue_Log::d(u"[Failed]"_s, u"#%1 %2"_s.arg(j->Number()).arg(j->LastAttemptToPrint_ErrorTextFromPrinterService()));
        }
    }
}

// Waits for a send in progress to finish, so it can block for as long as the transport does. Jobs
// still waiting are not printed. A second call finds no threads and returns.
void TPOSPrinter_PrintQueue::Stop() {
    {
        QMutexLocker lock(&FLock);
        FStopping = true;
        FWake.wakeAll();
    }
    // The lock must be free here, since each thread needs it to record its result and to see
    // FStopping. The thread list can't grow meanwhile because Add raises once FStopping is set.
    for (auto& t : FThreads) t->wait();
    FThreads.clear();
}

void TPOSPrinter_PrintQueue::RunPrinter(const QString& a_printerCfgId, int32_t a_threadNum) {
    for (;;) {
        ExpireJobs();
        std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> work;
        {
            QMutexLocker lock(&FLock);
            if (FStopping) return;
            // Takes the first job in order of arrival that is due. A job waiting for its retry is
            // passed over, so a later one for the same printer can be printed before it.
            for (const auto& j : FJobs) {
                if (j->GetTargetPrinterCfgId() != a_printerCfgId || !j->NeedPrint_or_ReprintNow() || !j->CanRetry()) continue;
                j->AppendStateEvent_PrintingByThreadNum(a_threadNum);
                // The send works on a copy, so summaries stay readable meanwhile.
                work = j->DeepClone();
                break;
            }
            if (!work) {
                // Releases FLock while waiting. The time limit is needed because retries and
                // expiry fall due by the clock, without anyone waking the thread.
                FWake.wait(&FLock, FPollMs);
                continue;
            }
        }
        QString response, error;
        TPOSPrinter_ExecutePrint_Outcome outcome;
        bool ok = false;
        try {
            ok = FExecutor.Print(work.get(), response, error, &outcome);
        } catch (const std::exception& e) {
            // A standard exception becomes the error text of a failed attempt; if it left run, the
            // whole program would end.
            error = QString::fromUtf8(e.what());
        }
        TPOS_PrintJobsQueue_Log::d(ok ? u"[Printed]"_s : u"[NotPrinted]"_s, u"#%1 %2"_s.arg(work->Number()).arg(error));
        QMutexLocker lock(&FLock);
        // The list was unlocked during the send and may have grown, so the job is looked up again
        // by the id it shares with the copy.
        for (const auto& j : FJobs) {
            if (!j->CompareId(work->PrintJobId())) continue;
            if (ok) {
                j->AddResult_Success(response);
            } else {
                j->AddResult_Failed(error, outcome.Offline, outcome.PaperDrawerOpen, outcome.PaperEnd);
                // Once the document may have reached the printer it is never sent again.
                if (!outcome.SafeToSendAgain || !j->CanRetry()) j->SetQueueState_PrintFailed();
            }
            break;
        }
    }
}
