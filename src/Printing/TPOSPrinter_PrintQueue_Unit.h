#pragma once
// Receipt print jobs: a job holds a document already rendered as ESC/POS bytes, a private copy
// of its printer's configuration, its place in the queue (state, attempts, retry policy) and
// what the printer answered. TPOSPrinter_ExecutePrint sends one job over the transport its
// printer names. Around them: the job summary for display, the printer's answer, the target
// printers of a document, the job ids, the queue's daily log, and the queue itself, which runs
// one printing thread per printer.
//
// Nothing prints twice: a job is sent again only when its document surely did not reach the
// printer (no byte written, or the printer answered that it did not print). A job that cannot be
// retried, or whose time is up, ends failed with its last error.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/TEPSON_ASB_UDP_3289_Unit.h"
#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"

enum class TPOSPrinter_PrintQueue_PrintJobState : uint8_t {
    pppqpjb_NotInQueue,
    pppqpjb_Waiting,
    pppqpjb_Printing,
    pppqpjb_PrintSuccess,
    pppqpjb_PrintFailed_WaitingRetry,
    pppqpjb_PrintFailed,
};
enum class TPOSPrinter_PrintQueue_PrintJob_PrinterErrorFlag : uint8_t { pppqpjpef_NotSet, pppqpjpef_NoError, pppqpjpef_Error };
enum class TPOS_PrintJobsQueue_Item_ReadId : uint8_t { ppri_RetrieveStatus, ppri_RetrieveBasicInformation };

class TPOSPrinter_ResponseFromPrinter {
public:
    std::unique_ptr<TPOSPrinter_ResponseFromPrinter> DeepClone() const;
    void DeepCopy(const TPOSPrinter_ResponseFromPrinter* a_source);

    TPOS_PrintJobsQueue_Item_ReadId RequestKind = TPOS_PrintJobsQueue_Item_ReadId::ppri_RetrieveStatus;
    int32_t RequestToken = 0;
    QString ErrorText;
    std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> UDP3289_BasicInfo;
    std::unique_ptr<TASB_RetrieveStatus_Result> UDP3289_Status;
};

class TPOSPrinter_PrintQueue_PrintJob_SummaryInfo {
public:
    using Flag = TPOSPrinter_PrintQueue_PrintJob_PrinterErrorFlag;
    QString PrintJobId;
    TDateTime CreateDateTime_UTC = 0;
    int32_t Number = 0;
    TPOSPrinter_PrintQueue_PrintJobState QueueState = TPOSPrinter_PrintQueue_PrintJobState::pppqpjb_NotInQueue;
    TDateTime QueueState_DT_UTC = 0;
    int32_t Printing_byThreadNum = 0;
    int32_t AttemptToPrint_Count = 0;
    TDateTime LastAttemptToPrint_DT_UTC = 0;
    QString LastAttemptToPrint_ErrorTextFromPrinterService;
    Flag PrinterError_Offline = Flag::pppqpjpef_NotSet;
    Flag PrinterError_PaperDrawerOpen = Flag::pppqpjpef_NotSet;
    Flag PrinterError_PaperEnd = Flag::pppqpjpef_NotSet;
    QString PrintResult_FromPrinterService;
    QString PrinterCfgId;
    QString PrinterFriendlyName;
    QString DocumentDisplayText;
};

class TPOSPrinter_PrintQueue_PrintJob_Base {
public:
    using Flag = TPOSPrinter_PrintQueue_PrintJob_PrinterErrorFlag;
    using State = TPOSPrinter_PrintQueue_PrintJobState;

    TPOSPrinter_PrintQueue_PrintJob_Base();
    virtual ~TPOSPrinter_PrintQueue_PrintJob_Base();
    TPOSPrinter_PrintQueue_PrintJob_Base(const TPOSPrinter_PrintQueue_PrintJob_Base&) = delete;
    TPOSPrinter_PrintQueue_PrintJob_Base& operator=(const TPOSPrinter_PrintQueue_PrintJob_Base&) = delete;

    virtual void DeepCopyOverride(const TPOSPrinter_PrintQueue_PrintJob_Base* a_source) = 0;
    virtual bool NeedLocalLANConnectivity() const = 0;
    virtual bool NeedStoreInLocalRepository() const = 0;
    virtual QString GetTargetPrinterCfgId() const = 0;
    virtual QString GetPrinterFriendlyName() const = 0;

    // -1 before any attempt, else whole seconds since the last one started.
    int64_t SecondsSinceLastAttemptToPrint() const;
    bool NeedPrint_or_ReprintNow() const;
    bool CanRetry() const;
    void SetQueueState_WaitingInQueue();
    void AppendStateEvent_PrintingByThreadNum(int32_t a_threadNum);
    void AddResult_Failed(const QString& a_errorText, Flag a_offline, Flag a_paperDrawerOpen, Flag a_paperEnd);
    void AddResult_Success(const QString& a_text);
    // The final state: no further attempt. The last error stays.
    void SetQueueState_PrintFailed();
    void DeepCopy(const TPOSPrinter_PrintQueue_PrintJob_Base* a_source);
    bool CompareId(const QString& a_id) const { return FPrintJobId == a_id; }
    std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo> CreateSummary() const;
    void SetResponse(std::unique_ptr<TPOSPrinter_ResponseFromPrinter> a_response) { FResponse = std::move(a_response); }
    std::unique_ptr<TPOSPrinter_ResponseFromPrinter> GetResponse_TakeOwnership() { return std::move(FResponse); }
    void SetPrinterCfg(const TPOSPrintersCfg_Item* a_cfg);
    // The display text, else the code, else the id.
    QString DocumentTitle() const;

    int32_t RequestToken() const { return FRequestToken; }
    const QString& PrintJobId() const { return FPrintJobId; }
    TDateTime CreateDateTime_UTC() const { return FCreateDateTime_UTC; }
    int32_t Number() const { return FNumber; }
    State QueueState() const { return FQueueState; }
    TDateTime QueueState_DT_UTC() const { return FQueueState_DT_UTC; }
    int32_t Printing_byThreadNum() const { return FPrinting_byThreadNum; }
    int32_t AttemptToPrint_Count() const { return FAttemptToPrint_Count; }
    TDateTime LastAttemptToPrint_DT_UTC() const { return FLastAttemptToPrint_DT_UTC; }
    const QString& LastAttemptToPrint_ErrorTextFromPrinterService() const { return FLastAttemptToPrint_ErrorTextFromPrinterService; }
    Flag PrinterError_Offline() const { return FPrinterError_Offline; }
    Flag PrinterError_PaperDrawerOpen() const { return FPrinterError_PaperDrawerOpen; }
    Flag PrinterError_PaperEnd() const { return FPrinterError_PaperEnd; }
    const QString& PrintResult_FromPrinterService() const { return FPrintResult_FromPrinterService; }
    const TPOSPrinter_ResponseFromPrinter* Response() const { return FResponse.get(); }
    const TPOSPrintersCfg_Item* PrinterCfg() const { return FPOSPrinterCfg.get(); }

    int32_t Retry_SecondsToWait = 5;
    int32_t Retry_MaxCount = 10;
    int32_t Retry_MaxMinutesTotal = 5;
    QString DocumentId;
    QString DocumentCode;
    QString DocumentDisplayText;
    QString DocumentAsEPosXML;
    QByteArray DocumentAsESCPOS;

    // The job counter of the run (the next job gets one more).
    static int32_t LastNumber();

private:
    void SetState(State a_state);

    int32_t FRequestToken = 0;
    QString FPrintJobId;
    TDateTime FCreateDateTime_UTC = 0;
    int32_t FNumber = 0;
    State FQueueState = State::pppqpjb_NotInQueue;
    TDateTime FQueueState_DT_UTC = 0;
    int32_t FPrinting_byThreadNum = 0;
    int32_t FAttemptToPrint_Count = 0;
    TDateTime FLastAttemptToPrint_DT_UTC = 0;
    QString FLastAttemptToPrint_ErrorTextFromPrinterService;
    Flag FPrinterError_Offline = Flag::pppqpjpef_NotSet;
    Flag FPrinterError_PaperDrawerOpen = Flag::pppqpjpef_NotSet;
    Flag FPrinterError_PaperEnd = Flag::pppqpjpef_NotSet;
    QString FPrintResult_FromPrinterService;
    std::unique_ptr<TPOSPrinter_ResponseFromPrinter> FResponse;
    std::unique_ptr<TPOSPrintersCfg_Item> FPOSPrinterCfg;
};

class TPOSPrinter_PrintQueue_PrintJob final : public TPOSPrinter_PrintQueue_PrintJob_Base {
public:
    // One attempt, one second, one minute.
    TPOSPrinter_PrintQueue_PrintJob();
    void DeepCopyOverride(const TPOSPrinter_PrintQueue_PrintJob_Base*) override {}
    bool NeedLocalLANConnectivity() const override;
    bool NeedStoreInLocalRepository() const override { return false; }
    QString GetTargetPrinterCfgId() const override;
    QString GetPrinterFriendlyName() const override;
    std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> DeepClone() const;
};

class TTargetPrinter {
public:
    std::unique_ptr<TTargetPrinter> DeepClone() const { return std::make_unique<TTargetPrinter>(*this); }
    void DeepCopy(const TTargetPrinter* a_source) {
        if (a_source) *this = *a_source;
    }
    int32_t Num = 0;
    QString CfgItemID;
    int32_t ProductionServiceNum = 0;
    QString ReceiptLayoutId;
    QString PrinterCfgId;
};

class TTargetPrinterList {
public:
    int Count() const { return int(FItems.size()); }
    void DeepCopy(const TTargetPrinterList* a_source);
    // Takes the item: false (and the item freed) for a configuration item already listed.
    bool Add_ifNotExists(std::unique_ptr<TTargetPrinter> a_item);
    bool Exists_byCfgItemId(const QString& a_id) const;
    bool Exists_by_PrinterCfgId_ReceiptLayoutId(const QString& a_printerCfgId, const QString& a_receiptLayoutId) const;
    const std::vector<std::unique_ptr<TTargetPrinter>>& ReadOnlyList() const { return FItems; }

    QString PreparedFor_DeviceId;
    TPOS_Ticket_Purpose PreparedFor_PrintReason = TPOS_Ticket_Purpose::postp_NotSpecified;
    int32_t PreparedFor_ProductionServiceNum = 0;

private:
    std::vector<std::unique_ptr<TTargetPrinter>> FItems;
};

class TStampante_DestinazioneDaIdentificare {
public:
    std::unique_ptr<TStampante_DestinazioneDaIdentificare> DeepClone() const { return std::make_unique<TStampante_DestinazioneDaIdentificare>(); }
    void DeepCopyFrom(const TStampante_DestinazioneDaIdentificare*) {}
    void Clear() {}
};

struct TPOS_PrintJob_Id_Helper {
    TPOS_PrintJob_Id_Helper() = delete;
    static QString NewId();
    static bool IsNull(const QString& a_id) { return a_id.isEmpty(); }
};

// What a send came to, beside the Boolean of TPOSPrinter_ExecutePrint::Print.
struct TPOSPrinter_ExecutePrint_Outcome {
    using Flag = TPOSPrinter_PrintQueue_PrintJob_PrinterErrorFlag;
    bool Printed = false;
    // The document surely did not reach the printer, so sending it again cannot print twice.
    bool SafeToSendAgain = false;
    Flag Offline = Flag::pppqpjpef_NotSet;
    Flag PaperDrawerOpen = Flag::pppqpjpef_NotSet;
    Flag PaperEnd = Flag::pppqpjpef_NotSet;
};

class TPOSPrinter_ExecutePrint {
public:
    // Transport time-outs; the defaults are the transports' own.
    int RawConnectTimeoutMs = 1000;
    int RawReadTimeoutMs = 2000;
    int EposConnectTimeoutMs = 5000;
    int EposReadTimeoutMs = 30000;

    [[nodiscard]] static bool PrintStatic(const TPOSPrinter_PrintQueue_PrintJob_Base* a_job, QString& a_responseText, QString& a_errorText);
    // Raises "Error Message" for a printer whose driver type is not specified.
    [[nodiscard]] bool Print(const TPOSPrinter_PrintQueue_PrintJob_Base* a_job, QString& a_responseText, QString& a_errorText,
                             TPOSPrinter_ExecutePrint_Outcome* a_outcome = nullptr) const;
    [[nodiscard]] bool Print_Connection_ESCPOS_over_ePOSXML(const TPOSPrintersCfg_Item& a_cfg, const QString& a_title, const QByteArray& a_bytes,
                                                           QString& a_errorText, TPOSPrinter_ExecutePrint_Outcome* a_outcome = nullptr) const;
    [[nodiscard]] bool Print_Connection_Raw9100(const TPOSPrintersCfg_Item& a_cfg, const QString& a_title, const QByteArray& a_bytes, QString& a_errorText,
                                              TPOSPrinter_ExecutePrint_Outcome* a_outcome = nullptr) const;
    [[nodiscard]] bool Print_Connection_VirtualPort(const TPOSPrintersCfg_Item& a_cfg, const QString& a_title, const QByteArray& a_bytes,
                                                  QString& a_errorText, TPOSPrinter_ExecutePrint_Outcome* a_outcome = nullptr) const;
    // The ePOS-Print document that carries the ESC/POS bytes.
    static QString BuildEposDocument(const TPOSPrintersCfg_Item& a_cfg, const QByteArray& a_bytes);
};

// Where the queue's daily log files go.
class IPOSTicket_LocalFilePathAndNameHelper {
public:
    virtual ~IPOSTicket_LocalFilePathAndNameHelper() = default;
    virtual QString GetFolder_PrintJobsQueueLog() const = 0;
};

struct TPOS_PrintJobsQueue_Log {
    TPOS_PrintJobsQueue_Log() = delete;
    // A null provider raises "Error Message".
    static void Prepare(std::shared_ptr<IPOSTicket_LocalFilePathAndNameHelper> a_provider);
    // For tests: forget the provider.
    static void Unprepare();
    static TDateTime GetNowUTC();
    static QString GetFolderPath();
    static QString GetFileName_forDate(TDateTime a_utc);
    static QString GetFilePathAndName_forDate(TDateTime a_utc);
    // One line appended to the day's file; never raises, never blocks a print for long.
    static void d(const QString& a_tag, const QString& a_text) noexcept;
    static void d(const QString& a_text) noexcept { d(QString(), a_text); }
};

// The queue: holds the jobs in arrival order and runs one printing thread per printer, which takes
// that printer's due jobs in order. Summaries are detached copies, read from any thread.
class TPOSPrinter_PrintQueue {
public:
    explicit TPOSPrinter_PrintQueue(TPOSPrinter_ExecutePrint a_executor = TPOSPrinter_ExecutePrint(), int a_pollMs = 200);
    ~TPOSPrinter_PrintQueue();
    TPOSPrinter_PrintQueue(const TPOSPrinter_PrintQueue&) = delete;
    TPOSPrinter_PrintQueue& operator=(const TPOSPrinter_PrintQueue&) = delete;

    // Puts the job in the queue (waiting) and wakes its printer's thread; the job id. A job
    // without a printer configuration is refused with "Error Message".
    QString Add(std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> a_job);
    std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo> Summary(const QString& a_jobId) const;
    QList<std::shared_ptr<TPOSPrinter_PrintQueue_PrintJob_SummaryInfo>> Summaries() const;
    // Moves jobs to the final failed state whose retries are spent or whose time is up; called by
    // the threads before each choice, and open to the owner.
    void ExpireJobs();
    // Stops every thread after its current send and waits for them.
    void Stop();

private:
    class TPrinterThread;
    void RunPrinter(const QString& a_printerCfgId, int32_t a_threadNum);

    TPOSPrinter_ExecutePrint FExecutor;
    int FPollMs;
    mutable QMutex FLock;
    QWaitCondition FWake;
    bool FStopping = false;
    std::vector<std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob>> FJobs;
    std::vector<std::unique_ptr<QThread>> FThreads;
    QMap<QString, int32_t> FThreadNumOfPrinter;
};
