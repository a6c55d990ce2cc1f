/*
 * Exercises the print queue with its jobs, target printer lists, choice of driver and daily log,
 * partly against fake printers on 127.0.0.1. The queue tests build a configuration and a job, hand
 * the job over with Add, keep the returned id and poll Summary until the expected state appears,
 * since printing happens in the background. The fixed clock and the log are static state shared by
 * the whole process, so tests that touch either put it back before they end.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FakeReceiptPrinters.h"
#include "Printing/TPOSPrinter_PrintQueue_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrintQueue_Test_detail {

using S = TPOSPrinter_PrintQueue_PrintJobState;
using F = TPOSPrinter_PrintQueue_PrintJob_PrinterErrorFlag;
using D = TESCPOSPrinter_DriverType;

// A TDateTime counts days, so 0.5 is twelve hours and a later test adds 5.0 / 86400 to move on by
// five seconds.
const TDateTime kNoon = DateTimeCore::EncodeDate(2024, 7, 5) + 0.5;  // local time, Rome: 10:00 UTC

// The destructor also runs when a failed ASSERT leaves the test early, so a fixed time does not
// reach the next test. Declare it before a queue: locals are destroyed in reverse order, which
// keeps the clock fixed until the queue is gone.
struct ClockGuard {
    explicit ClockGuard(TDateTime a_now) { TClock::SetFixedNow(a_now); }
    ~ClockGuard() { TClock::SetFixedNow(0); }
};

// Fills in what the raw driver needs: driver type, address and port. Callers here use the result
// as a temporary that dies at the end of their statement, so they rely on the job not going back
// to this object later.
std::unique_ptr<TPOSPrintersCfg_Item> RawPrinter(uint16_t a_port, const QString& a_id = u"P1"_s) {
    auto cfg = std::make_unique<TPOSPrintersCfg_Item>();
    cfg->FPrinterCfgId = a_id;
    cfg->FFriendlyName = u"Cassa"_s;
    cfg->FDriverType = D::epdt_Port9100;
    cfg->ConnectionParams_Raw9100().Address = u"127.0.0.1"_s;
    cfg->ConnectionParams_Raw9100().Port = a_port;
    return cfg;
}

std::unique_ptr<TPOSPrinter_PrintQueue_PrintJob> Job(const TPOSPrintersCfg_Item& a_cfg, int a_maxCount = 1, int a_wait = 0, int a_minutes = 5) {
    auto j = std::make_unique<TPOSPrinter_PrintQueue_PrintJob>();
    j->SetPrinterCfg(&a_cfg);
    // The length is given explicitly: 2 command bytes, 7 letters and the line feed make 10.
    j->DocumentAsESCPOS = QByteArray("\x1B\x40receipt\n", 10);
    j->DocumentDisplayText = u"Scontrino 7"_s;
    j->Retry_MaxCount = a_maxCount;
    j->Retry_SecondsToWait = a_wait;
    j->Retry_MaxMinutesTotal = a_minutes;
    return j;
}

// Polls until the job is in a_state and returns false if a_ms runs out first. A missing summary
// counts as not there yet. A state the job passes through between two polls can be missed, so wait
// for one in which it stays.
bool WaitState(const TPOSPrinter_PrintQueue& a_queue, const QString& a_id, S a_state,
               int a_ms = calvexa_test::kHangMs) {
    return QTest::qWaitFor(
        [&] {
            auto s = a_queue.Summary(a_id);
            return s && s->QueueState == a_state;
        },
        a_ms);
}

TEST(ReceiptPrintQueue, ANewJobAndItsCopies) {
    ClockGuard clock(kNoon);
    TPOSPrinter_PrintQueue_PrintJob a;
    TPOSPrinter_PrintQueue_PrintJob b;
    EXPECT_EQ(b.Number(), a.Number() + 1);
    EXPECT_TRUE(a.PrintJobId().startsWith(u'{'));
    EXPECT_EQ(a.PrintJobId(), a.PrintJobId().toUpper());
    EXPECT_EQ(a.QueueState(), S::pppqpjb_NotInQueue);
    EXPECT_EQ(a.Retry_MaxCount, 1);
    EXPECT_EQ(a.Retry_SecondsToWait, 1);
    EXPECT_EQ(a.Retry_MaxMinutesTotal, 1);
    // -1 means no attempt so far, which keeps it apart from 0 seconds ago.
    EXPECT_EQ(a.SecondsSinceLastAttemptToPrint(), -1);
    EXPECT_NE(a.PrinterCfg(), nullptr);
    // Neither display text nor code: the id is the title.
    EXPECT_EQ(a.CreateSummary()->DocumentDisplayText, a.PrintJobId());
    // A failure recorded before a printing event does not count as an attempt, so there is no wait
    // to sit out.
    a.AddResult_Failed(u"x"_s, F::pppqpjpef_Error, F::pppqpjpef_NoError, F::pppqpjpef_Error);
    EXPECT_TRUE(a.NeedPrint_or_ReprintNow());  // never attempted: due at once
    a.AppendStateEvent_PrintingByThreadNum(3);
    EXPECT_EQ(a.Printing_byThreadNum(), 3);
    a.AddResult_Failed(u"refused"_s, F::pppqpjpef_Error, F::pppqpjpef_NoError, F::pppqpjpef_Error);
    // The default limit of 1 is used up, yet the state remains waiting for retry, as the clone
    // shows below. Moving on to the final failed state is a separate step.
    EXPECT_FALSE(a.CanRetry());
    auto c = a.DeepClone();
    EXPECT_EQ(c->PrintJobId(), a.PrintJobId());
    EXPECT_NE(c->Number(), a.Number());
    EXPECT_EQ(c->QueueState(), S::pppqpjb_PrintFailed_WaitingRetry);
    EXPECT_EQ(c->LastAttemptToPrint_ErrorTextFromPrinterService(), u"refused"_s);
    EXPECT_EQ(c->PrinterError_Offline(), F::pppqpjpef_NotSet);
    a.SetPrinterCfg(nullptr);
    EXPECT_EQ(a.PrinterCfg(), nullptr);
    EXPECT_FALSE(a.NeedLocalLANConnectivity());
}

TEST(ReceiptPrintQueue, DueAndRetryRulesFollowTheClock) {
    ClockGuard clock(kNoon);
    TPOSPrinter_PrintQueue_PrintJob j;
    j.Retry_SecondsToWait = 5;
    j.Retry_MaxCount = 2;
    j.SetQueueState_WaitingInQueue();
    EXPECT_TRUE(j.NeedPrint_or_ReprintNow());
    j.AppendStateEvent_PrintingByThreadNum(1);
    EXPECT_FALSE(j.NeedPrint_or_ReprintNow());
    j.AddResult_Failed(u"e"_s, F::pppqpjpef_NotSet, F::pppqpjpef_NotSet, F::pppqpjpef_NotSet);
    // With Retry_SecondsToWait at 5, 4 seconds after the attempt is too early and exactly 5 is
    // due: the limit itself counts.
    TClock::SetFixedNow(kNoon + 4.0 / 86400);
    EXPECT_EQ(j.SecondsSinceLastAttemptToPrint(), 4);
    EXPECT_FALSE(j.NeedPrint_or_ReprintNow());
    TClock::SetFixedNow(kNoon + 5.0 / 86400);
    EXPECT_TRUE(j.NeedPrint_or_ReprintNow());
    EXPECT_TRUE(j.CanRetry());
    // Final failure overrides the rest: an attempt is left and the wait is over, but the job is
    // neither retried nor due. The text of the last error survives the change.
    j.SetQueueState_PrintFailed();
    EXPECT_FALSE(j.CanRetry());
    EXPECT_FALSE(j.NeedPrint_or_ReprintNow());
    EXPECT_EQ(j.LastAttemptToPrint_ErrorTextFromPrinterService(), u"e"_s);
}

TEST(ReceiptPrintQueue, TargetPrinterLists) {
    TTargetPrinterList list;
    auto t = [](int num, const char* cfg, const char* printer = "", const char* layout = "") {
        auto i = std::make_unique<TTargetPrinter>();
        i->Num = num;
        i->CfgItemID = QString::fromLatin1(cfg);
        i->PrinterCfgId = QString::fromLatin1(printer);
        i->ReceiptLayoutId = QString::fromLatin1(layout);
        return i;
    };
    EXPECT_TRUE(list.Add_ifNotExists(t(4, "A", "P1", "L1")));
    // The CfgItemID alone decides what is a duplicate here: A is already present, so the entry is
    // turned away although its printer and layout differ.
    EXPECT_FALSE(list.Add_ifNotExists(t(0, "A")));
    EXPECT_FALSE(list.Add_ifNotExists(nullptr));
    // Num 0 asks for a number: the entry before has 4, so B gets 5.
    EXPECT_TRUE(list.Add_ifNotExists(t(0, "B", "P2", "L2")));
    EXPECT_EQ(list.ReadOnlyList().back()->Num, 5);
    // Empty ids are not compared with one another, so both entries go in and the list ends up with
    // A, B and two blanks.
    EXPECT_TRUE(list.Add_ifNotExists(t(0, "")));
    EXPECT_TRUE(list.Add_ifNotExists(t(0, "")));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(list.Exists_by_PrinterCfgId_ReceiptLayoutId(u"P1"_s, u"L1"_s));
    EXPECT_FALSE(list.Exists_by_PrinterCfgId_ReceiptLayoutId(u"P1"_s, u"L2"_s));
    TTargetPrinterList copy;
    copy.DeepCopy(&list);
    EXPECT_EQ(copy.Count(), 4);
}

// Runs the print step directly, without a queue, on configurations that lack what their driver
// needs, so no printer has to be running.
TEST(ReceiptPrintQueue, ExecutionByDriverType) {
    TPOSPrintersCfg_Item cfg;
    cfg.FPrinterCfgId = u"P"_s;
    auto job = Job(cfg);
    QString resp, err;
    // The driver type a new configuration starts with cannot be printed to and raises an
    // exception. The types in the table below report false with a text instead.
    EXPECT_THROW((void)TPOSPrinter_ExecutePrint::PrintStatic(job.get(), resp, err), std::exception);
    struct Case {
        D driver;
        const char* text;
    };
    const Case cases[] = {{D::epdt_OPOS, "La modalità di stampa OPOS è disponibile solo per il sistema operativo Windows."},
                          {D::epdt_ePOS_Print, "La configurazione della stampante non contiene l'indirizzo di rete della stampante."},
                          {D::epdt_Port9100, "La configurazione della stampante non contiene l'indirizzo di rete della stampante."},
                          {D::epdt_VirtualPort, "La configurazione della stampante non contiene il nome della porta virtuale."}};
    for (const Case& c : cases) {
        cfg.FDriverType = c.driver;
        job->SetPrinterCfg(&cfg);
        EXPECT_FALSE(TPOSPrinter_ExecutePrint::PrintStatic(job.get(), resp, err));
        EXPECT_EQ(err, QString::fromUtf8(c.text));
        EXPECT_TRUE(resp.isEmpty());
    }
    EXPECT_FALSE(TPOSPrinter_ExecutePrint::PrintStatic(nullptr, resp, err));
    cfg.FDriverType = D::epdt_ePOS_Print;
    cfg.FEPOSLanguage = u"en"_s;
    EXPECT_EQ(TPOSPrinter_ExecutePrint::BuildEposDocument(cfg, QByteArray("\x1B\x40", 2)),
              u"<epos-print xmlns=\"http://www.epson-pos.com/schemas/2011/03/epos-print\"><text lang=\"en\"/><command>1B40</command></epos-print>"_s);
}

TEST(ReceiptPrintQueue, APrinterPrintsTheQueuedJob) {
    calvexa_test::FakeRawPrinter printer;
    ASSERT_TRUE(printer.Start());
    TPOSPrinter_ExecutePrint exec;
    exec.RawReadTimeoutMs = 100;
    TPOSPrinter_PrintQueue queue(exec, 20);
    const QString id = queue.Add(Job(*RawPrinter(printer.Port())));
    ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintSuccess));
    EXPECT_EQ(printer.Received(), QByteArray("\x1B\x40receipt\n", 10));
    auto s = queue.Summary(id);
    EXPECT_EQ(s->AttemptToPrint_Count, 1);
    EXPECT_EQ(s->PrinterFriendlyName, u"Cassa"_s);
    EXPECT_EQ(s->DocumentDisplayText, u"Scontrino 7"_s);
}

TEST(ReceiptPrintQueue, ARefusedConnectionIsSentAgainThenFailsForGoodKeepingTheError) {
    const uint16_t port = calvexa_test::UnusedTcpPort();
    TPOSPrinter_PrintQueue queue(TPOSPrinter_ExecutePrint(), 20);
    // The limit counts the first attempt too: 3 means one print and two repeats, here with no wait
    // between them.
    const QString id = queue.Add(Job(*RawPrinter(port), 3, 0));
    ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintFailed));
    auto s = queue.Summary(id);
    EXPECT_EQ(s->AttemptToPrint_Count, 3);
    EXPECT_TRUE(s->LastAttemptToPrint_ErrorTextFromPrinterService.contains(u"127.0.0.1:"_s + QString::number(port)))
        << s->LastAttemptToPrint_ErrorTextFromPrinterService;
}

TEST(ReceiptPrintQueue, ADocumentPostedWithoutAnAnswerIsNotSentAgain) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeEposHttp printer;
    ASSERT_TRUE(printer.Start());
    // The answer comes after 1500 ms but the client stops reading after 300, so the document has
    // been sent and its fate is unknown. Repeating it could print the receipt twice, so the job
    // fails after one attempt although five are allowed.
    printer.SetReply(200, calvexa_test::FakeEposHttp::ResponseXml(true, "", 6), 1500);
    TPOSPrintersCfg_Item cfg;
    cfg.FPrinterCfgId = u"E1"_s;
    cfg.FFriendlyName = u"Bar"_s;
    cfg.FDriverType = D::epdt_ePOS_Print;
    cfg.ConnectionParams_Ethernet().Address = u"127.0.0.1:"_s + QString::number(printer.Port());
    TPOSPrinter_ExecutePrint exec;
    exec.EposReadTimeoutMs = 300;
    TPOSPrinter_PrintQueue queue(exec, 20);
    const QString id = queue.Add(Job(cfg, 5, 0));
    ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintFailed));
    EXPECT_EQ(queue.Summary(id)->AttemptToPrint_Count, 1);
    QTest::qWait(300);
    EXPECT_EQ(printer.Requests().size(), 1);
    EXPECT_TRUE(queue.Summary(id)->LastAttemptToPrint_ErrorTextFromPrinterService.contains(u"*** NON STAMPATO ***"_s));
}

TEST(ReceiptPrintQueue, APrinterAnsweringNotPrintedIsSentAgainWithItsFlags) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeEposHttp printer;
    ASSERT_TRUE(printer.Start());
    // Here the printer itself says that it did not print, so sending again does not risk a second
    // copy.
    printer.SetReply(200, calvexa_test::FakeEposHttp::ResponseXml(false, "EPTR_COVER_OPEN", 0x20));
    TPOSPrintersCfg_Item cfg;
    cfg.FPrinterCfgId = u"E2"_s;
    cfg.FDriverType = D::epdt_ePOS_Print;
    cfg.ConnectionParams_Ethernet().Address = u"127.0.0.1:"_s + QString::number(printer.Port());
    TPOSPrinter_PrintQueue queue(TPOSPrinter_ExecutePrint(), 20);
    const QString id = queue.Add(Job(cfg, 2, 0));
    ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintFailed));
    auto s = queue.Summary(id);
    EXPECT_EQ(s->AttemptToPrint_Count, 2);
    EXPECT_EQ(printer.Requests().size(), 2);
    EXPECT_EQ(s->PrinterError_PaperDrawerOpen, F::pppqpjpef_Error);
    EXPECT_EQ(s->PrinterError_PaperEnd, F::pppqpjpef_NoError);
}

TEST(ReceiptPrintQueue, AJobWhoseTimeIsUpEndsFailed) {
    ClockGuard clock(kNoon);
    const uint16_t port = calvexa_test::UnusedTcpPort();
    TPOSPrinter_PrintQueue queue(TPOSPrinter_ExecutePrint(), 20);
    const QString id = queue.Add(Job(*RawPrinter(port), 10, 60, 1));
    ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintFailed_WaitingRetry));
    QTest::qWait(100);
    EXPECT_EQ(queue.Summary(id)->QueueState, S::pppqpjb_PrintFailed_WaitingRetry);
    // 61 seconds is past both the 60-second wait and the one-minute limit. The limit is expected
    // to win: ExpireJobs ends the job with its single attempt and keeps the error of that attempt.
    TClock::SetFixedNow(kNoon + 61.0 / 86400);
    queue.ExpireJobs();
    auto s = queue.Summary(id);
    EXPECT_EQ(s->QueueState, S::pppqpjb_PrintFailed);
    EXPECT_EQ(s->AttemptToPrint_Count, 1);
    EXPECT_FALSE(s->LastAttemptToPrint_ErrorTextFromPrinterService.isEmpty());
}

// Jobs for the two printers are added alternately. Order is checked within each printer, not
// between the two, as A and B have their own configuration ids and may print side by side.
TEST(ReceiptPrintQueue, OneThreadPerPrinterTakesItsJobsInArrivalOrder) {
    calvexa_test::FakeRawPrinter a;
    calvexa_test::FakeRawPrinter b;
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    TPOSPrinter_ExecutePrint exec;
    exec.RawReadTimeoutMs = 50;
    TPOSPrinter_PrintQueue queue(exec, 20);
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        auto j = Job(*RawPrinter(a.Port(), u"A"_s));
        j->DocumentAsESCPOS = QByteArray("A") + QByteArray::number(i);
        ids << queue.Add(std::move(j));
        auto k = Job(*RawPrinter(b.Port(), u"B"_s));
        k->DocumentAsESCPOS = QByteArray("B") + QByteArray::number(i);
        ids << queue.Add(std::move(k));
    }
    // Wait for the jobs to finish before reading the bytes, since the fakes collect them one
    // document after another: A0, A1 and A2 become A0A1A2.
    for (const QString& id : ids) ASSERT_TRUE(WaitState(queue, id, S::pppqpjb_PrintSuccess));
    EXPECT_EQ(a.Received(), QByteArray("A0A1A2"));
    EXPECT_EQ(b.Received(), QByteArray("B0B1B2"));
    for (const auto& s : queue.Summaries()) EXPECT_EQ(s->QueueState, S::pppqpjb_PrintSuccess);
}

class Folder : public IPOSTicket_LocalFilePathAndNameHelper {
public:
    explicit Folder(QString a_path) : FPath(std::move(a_path)) {}
    QString GetFolder_PrintJobsQueueLog() const override { return FPath; }
    QString FPath;
};

TEST(ReceiptPrintQueue, TheDailyLogIsNamedByTheUtcDay) {
    calvexa_test::EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPOS_PrintJobsQueue_Log::Unprepare();
    TPOS_PrintJobsQueue_Log::d(u"before"_s);  // nothing prepared: nothing written, nothing raised
    EXPECT_THROW(TPOS_PrintJobsQueue_Log::GetFolderPath(), std::exception);
    EXPECT_THROW(TPOS_PrintJobsQueue_Log::Prepare(nullptr), std::exception);
    ClockGuard clock(DateTimeCore::EncodeDate(2024, 7, 6) + 1.0 / 24);  // 01:00 in Rome is still 5 July in UTC
    TPOS_PrintJobsQueue_Log::Prepare(std::make_shared<Folder>(dir.path()));
    TPOS_PrintJobsQueue_Log::d(u"[Add]"_s, u"one"_s);
    TPOS_PrintJobsQueue_Log::d(u"two"_s);
    // Month and day are written without leading zeros.
    QFile f(dir.filePath(u"Log_2024_7_5.txt"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << QDir(dir.path()).entryList().join(u',').toStdString();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(u" [Add] one"_s)) << lines[0];
    EXPECT_TRUE(lines[1].endsWith(u" two"_s));
    EXPECT_EQ(TPOS_PrintJobsQueue_Log::GetFileName_forDate(DateTimeCore::EncodeDate(2024, 12, 25)), u"Log_2024_12_25.txt"_s);
    // The literal keeps its embedded zero character, so no file can be opened under this path.
    TPOS_PrintJobsQueue_Log::Prepare(std::make_shared<Folder>(dir.filePath(u"no/such\0dir"_s)));
    TPOS_PrintJobsQueue_Log::d(u"lost"_s);  // a file error is swallowed
    TPOS_PrintJobsQueue_Log::Unprepare();
}

}  // namespace ReceiptPrintQueue_Test_detail
