/*
 * Exercises the guest CSV export down to the bytes on disk, and the helper that picks a file name
 * and asks where to save. Export tests pass row pointers to PrepareTable and then call
 * SaveCSVFile, which returns the number of data rows, or -1 with a text in its message argument.
 * The Start tests run the same export in the background and depend on the event loop for the
 * report. The dialog tests swap a fake into the helper's static state, so their fixture resets it
 * around every test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Modelli/Elenchi/Customer_ExportCSV_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Customer_ExportCSV_Test_detail {

namespace {

// The caller owns the row. A list takes it over through Add, but PrepareTable gets raw pointers,
// so a row made for it directly has to be held by the test.
std::unique_ptr<TCustomerRowVM> Row(const QString& a_name, const QString& a_tel, const QString& a_email) {
    auto r = std::make_unique<TCustomerRowVM>();
    r->ColumnValue_Name = a_name;
    r->ColumnValue_Tel = a_tel;
    r->ColumnValue_Email = a_email;
    return r;
}

// A file that can't be opened reads as empty, so a comparison with expected bytes fails for a
// missing file too.
QByteArray ReadAll(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows as Python's csv module reads them (default dialect, utf-8-sig), as JSON.
QJsonArray ReadWithPython(const QString& a_path) {
    QProcess p;
    // newline='' keeps the line breaks inside quoted fields as written, and utf-8-sig drops the
    // byte order mark, which would otherwise stick to the first header. The path travels as an
    // argument, so it needs no escaping in the script.
    p.start(u"python3"_s, {u"-c"_s,
                           u"import csv,json,sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                           "    print(json.dumps(list(csv.reader(f))))\n"_s,
                           a_path});
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // After a failure the array comes back empty and the caller's comparison fails as well.
    EXPECT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError());
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

class GuestsCSV : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(FDir.isValid());
    }
    QTemporaryDir FDir;
};

TEST_F(GuestsCSV, SpreadsheetReadsTheRowsAsOnScreen) {
    TCustomerRowVM_List list;
    // Each row carries its own difficulty: a comma with quotes, a line break with a null phone,
    // then non-ASCII letters with a null e-mail.
    list.Add(Row(u"Rossi, \"Mario\""_s, u"+39 333 1"_s, u"m@r.it"_s));
    list.Add(Row(u"Anna\nsu due righe"_s, QString(), u"anna@x.it"_s));
    list.Add(Row(u"Jürgen Müller — Città"_s, u"0541 22"_s, QString()));
    // Grid order after sorting by name, not the order of reading.
    TCustomerRowVM_ToArray_Args a;
    a.OrderBy = TCustomerRowVM_List_OrderBy::crvmlob_Name;
    const QList<TCustomerRowVM*> onShow = list.ToArray(a);

    TCustomer_ExportCSV_FDHelper h;
    h.PrepareTable(onShow);
    const QString path = FDir.filePath(u"Ospiti.csv"_s);
    QString message;
    // Counts records, not lines: the header is left out and the name holding a line break counts
    // once.
    EXPECT_EQ(h.SaveCSVFile(path, message), 3);
    EXPECT_EQ(message, QString());

    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Numero progressivo\",\"Nome ospite\",\"Telefono\",\"e-mail\"\r\n"));
    // Anna was added second but is numbered 1, since numbers follow the order handed to
    // PrepareTable. The number is unquoted, a null phone becomes "", and the break inside the name
    // stays a bare LF while records end in CRLF.
    EXPECT_TRUE(bytes.contains("\r\n1,\"Anna\nsu due righe\",\"\",\"anna@x.it\"\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const QJsonArray rows = ReadWithPython(path);
    const QJsonArray expected = QJsonDocument::fromJson(
        QStringLiteral("[[\"Numero progressivo\",\"Nome ospite\",\"Telefono\",\"e-mail\"],"
                       "[\"1\",\"Anna\\nsu due righe\",\"\",\"anna@x.it\"],"
                       "[\"2\",\"Jürgen Müller — Città\",\"0541 22\",\"\"],"
                       "[\"3\",\"Rossi, \\\"Mario\\\"\",\"+39 333 1\",\"m@r.it\"]]")
            .toUtf8()).array();
    EXPECT_EQ(rows, expected);
}

TEST_F(GuestsCSV, NoRowsGiveTheHeaderAlone) {
    TCustomer_ExportCSV_FDHelper h;
    // An empty table still counts as prepared: the file is written and the result is 0, which
    // ResultMessage treats as success.
    h.PrepareTable({});
    const QString path = FDir.filePath(u"vuoto.csv"_s);
    QString message;
    EXPECT_EQ(h.SaveCSVFile(path, message), 0);
    EXPECT_EQ(ReadAll(path), QByteArray("\xEF\xBB\xBF\"Numero progressivo\",\"Nome ospite\",\"Telefono\",\"e-mail\"\r\n"));
    EXPECT_EQ(TCustomer_ExportCSV_Action::ResultMessage(0, message), u"Esportazione completata."_s);
}

TEST_F(GuestsCSV, NoNameOrNoTable) {
    TCustomer_ExportCSV_FDHelper h;
    QString message;
    // Fails because PrepareTable hasn't run yet. The next call has a table, so there the empty
    // path is the sole cause of -1.
    EXPECT_EQ(h.SaveCSVFile(FDir.filePath(u"a.csv"_s), message), -1);
    h.PrepareTable({});
    EXPECT_EQ(h.SaveCSVFile(QString(), message), -1);
    EXPECT_EQ(message, u"File di destinazione non specificato."_s);
}

TEST_F(GuestsCSV, AFolderThatCannotBeWrittenIsReportedWithItsReason) {
    QString folder;
    // Root ignores permission bits, so a read-only folder would not stop the write.
    if (geteuid() == 0) {
        folder = u"/proc"_s;  // not even root may create files here
    } else {
        folder = FDir.filePath(u"sola-lettura"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    TCustomer_ExportCSV_FDHelper h;
    auto r = Row(u"A"_s, u"1"_s, u"a@a.it"_s);
    h.PrepareTable({r.get()});
    QString message;
    const QString path = folder + u"/Ospiti.csv"_s;
    EXPECT_EQ(h.SaveCSVFile(path, message), -1);
    // The reason after the colon depends on the system, so it is kept in the test report and only
    // checked for being present.
    RecordProperty("message", message.toStdString());
    EXPECT_TRUE(message.startsWith(u"Impossibile scrivere il file \""_s + path + u"\": "_s)) << message;
    EXPECT_GT(message.size(), (u"Impossibile scrivere il file \""_s + path + u"\": "_s).size());
    EXPECT_EQ(TCustomer_ExportCSV_Action::ResultMessage(-1, message),
              u"Si è verificato un errore: Esportazione non riuscita.\n\nMessaggio di errore:\n"_s + message);
    if (geteuid() != 0) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(GuestsCSV, AFailedWriteLeavesThePreviousFileWhole) {
    const QString path = FDir.filePath(u"Ospiti.csv"_s);
    {
        // The block closes the file, so the old content is on disk before the export starts.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous export\r\n");
    }
    // Owns the rows that the list below only points to. Growing the vector moves the unique_ptrs,
    // not the rows, so earlier pointers stay valid.
    std::vector<std::unique_ptr<TCustomerRowVM>> keep;
    QList<TCustomerRowVM*> rows;
    for (int i = 0; i < 2000; ++i) {
        keep.push_back(Row(u"Ospite %1"_s.arg(i), u"333"_s, u"o@o.it"_s));
        rows.append(keep.back().get());
    }
    TCustomer_ExportCSV_FDHelper h;
    h.PrepareTable(rows);
    // The file system refuses files above 4 KiB while this runs: the write fails half-way.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error, so
    // it must be set before the limit is lowered.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit goes down; the hard one stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    const int result = h.SaveCSVFile(path, message);
    // The limit covers the whole process, so it is lifted before any check or report can write
    // output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, -1);
    RecordProperty("message", message.toStdString());
    EXPECT_TRUE(message.startsWith(u"Impossibile scrivere il file"_s)) << message;
    EXPECT_EQ(ReadAll(path), QByteArray("previous export\r\n"));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({u"Ospiti.csv"_s}));  // no leftover
}

TEST_F(GuestsCSV, TheActionWritesASnapshotAndReportsOnTheMainThread) {
    TCustomerRowVM_List list;
    list.Add(Row(u"Bruno"_s, u"1"_s, QString()));
    list.Add(Row(u"Amato"_s, u"2"_s, QString()));
    TCustomerRowVM_ToArray_Args a;
    a.OrderBy = TCustomerRowVM_List_OrderBy::crvmlob_Name;
    const QString path = FDir.filePath(u"Ospiti.csv"_s);
    QObject context;
    // Neither a row count nor the -1 of a failure, so it marks that no report has arrived.
    int result = -2;
    QString shown;
    bool onMain = false;
    TCustomer_ExportCSV_Action::Start(list.ToArray(a), path, &context, [&](int r, const QString& m) {
        result = r;
        shown = m;
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    // The list may go at once (a new reading replaced it): the task has its own copy.
    while (list.Count() > 0) ASSERT_TRUE(list.Delete(list.Rows().first()->FViewModelId));
    // Runs the event loop while waiting; a plain blocking wait would keep a report meant for this
    // thread from being delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result != -2; }, calvexa_test::kHangMs));
    EXPECT_EQ(result, 2);
    EXPECT_EQ(shown, u"Esportazione completata."_s);
    EXPECT_TRUE(onMain);
    const QJsonArray rows = ReadWithPython(path);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].toArray()[1].toString(), u"Amato"_s);
    EXPECT_EQ(rows[2].toArray()[0].toString(), u"2"_s);
}

TEST_F(GuestsCSV, NoReportOnceTheContextIsGone) {
    bool called = false;
    {
        QObject context;
        TCustomer_ExportCSV_Action::Start({}, FDir.filePath(u"x.csv"_s), &context, [&](int, const QString&) { called = true; });
        // Waits for the task without running this thread's events, so a finished report can still
        // be queued when the context is destroyed.
        QThreadPool::globalInstance()->waitForDone();
    }
    // Gives a report still in the queue its chance to run, which would set the flag.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

// ---- the shared save dialog

class TFakeSaveDialog final : public ISaveFileDialog {
public:
    // Fills the path even when it reports a cancel, so the tests can see whether the helper
    // discards it.
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        Seen.push_back(a_settings);
        a_path = Answer;
        return Confirm;
    }
    bool Confirm = true;
    QString Answer;
    std::vector<TSaveFileDialogSettings> Seen;
};

class SaveDialog : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // Clears the title and folder remembered from earlier use, which first-use checks would
        // otherwise pick up.
        TCSVSaveDialogHelper::Reset();
        FFake = std::make_shared<TFakeSaveDialog>();
        TCSVSaveDialogHelper::Install(FFake);
    }
    void TearDown() override {
        TCSVSaveDialogHelper::Install(nullptr);
        TCSVSaveDialogHelper::Reset();
        TClock::SetFixedNow(0);
    }
    std::shared_ptr<TFakeSaveDialog> FFake;
};

TEST_F(SaveDialog, SuggestedNames) {
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 12, 15, 7, 41, 0));
    // The time is cut to minutes, 15:07:41 giving 1507. An underscore joins prefix and date unless
    // the prefix already ends in one or is empty.
    EXPECT_EQ(TCSVSaveDialogHelper::GetSuggestedFileNameCSV(u"Pagamenti"_s), u"Pagamenti_20240612_1507.csv"_s);
    EXPECT_EQ(TCSVSaveDialogHelper::GetSuggestedFileNameCSV(u"Pagamenti_"_s), u"Pagamenti_20240612_1507.csv"_s);
    EXPECT_EQ(TCSVSaveDialogHelper::GetSuggestedFileNameCSV(QString()), u"20240612_1507.csv"_s);
}

TEST_F(SaveDialog, FirstUseSettings) {
    QString path;
    FFake->Answer = u"/tmp/x/Ospiti.txt"_s;
    EXPECT_TRUE(TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path));
    EXPECT_EQ(path, u"/tmp/x/Ospiti.txt"_s);
    ASSERT_EQ(FFake->Seen.size(), 1u);
    const TSaveFileDialogSettings& s = FFake->Seen[0];
    EXPECT_EQ(s.Title, u"Salva dati esportati"_s);
    EXPECT_EQ(s.DefaultExt, u"txt"_s);
    EXPECT_EQ(s.Filter, u"File di testo (*.txt)|*.txt|File CSV (*.csv)|*.csv|Tutti i files (*.*)|*.*"_s);
    // Filter positions count from 1: txt is 1 and csv is 2.
    EXPECT_EQ(s.FilterIndex, 1);
    EXPECT_EQ(s.FileName, u"Ospiti.txt"_s);
    EXPECT_FALSE(s.InitialDir.isEmpty());
    // The folder chosen is kept for the next export of the run.
    EXPECT_EQ(TCSVSaveDialogHelper::GetDialog().InitialDir, u"/tmp/x"_s);
}

TEST_F(SaveDialog, TitlesExtensionsAndFilters) {
    QString path;
    FFake->Answer = u"/tmp/y/a.csv"_s;
    EXPECT_TRUE(TCSVSaveDialogHelper::ShowModal_Ext(QString(), u"Pagamenti_20240612_1507.csv"_s, path));
    EXPECT_EQ(FFake->Seen.back().Title, u"Esporta dati"_s);
    EXPECT_EQ(FFake->Seen.back().DefaultExt, u"csv"_s);
    EXPECT_EQ(FFake->Seen.back().FilterIndex, 2);
    // The extension is taken from the file name and lowered, so TXT gives txt and filter 1.
    EXPECT_TRUE(TCSVSaveDialogHelper::ShowModal_Ext(u"Esporta ospiti"_s, u"Ospiti.TXT"_s, path));
    EXPECT_EQ(FFake->Seen.back().Title, u"Esporta ospiti"_s);
    EXPECT_EQ(FFake->Seen.back().DefaultExt, u"txt"_s);
    EXPECT_EQ(FFake->Seen.back().FilterIndex, 1);
    EXPECT_EQ(FFake->Seen.back().InitialDir, u"/tmp/y"_s);
    // Settings of the last use stay.
    EXPECT_TRUE(TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path));
    // ShowModal takes no title and keeps the last one, where a first use shows "Salva dati
    // esportati".
    EXPECT_EQ(FFake->Seen.back().Title, u"Esporta ospiti"_s);
}

TEST_F(SaveDialog, CancelledEmptyOrNoDialog) {
    // Starts non-empty to show that a cancel clears the caller's path.
    QString path = u"old"_s;
    FFake->Confirm = false;
    FFake->Answer = u"/tmp/z.csv"_s;
    EXPECT_FALSE(TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path));
    EXPECT_EQ(path, QString());
    FFake->Confirm = true;
    // Confirming with an empty path counts as a cancel.
    FFake->Answer.clear();
    EXPECT_FALSE(TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path));
    TCSVSaveDialogHelper::Install(nullptr);
    EXPECT_FALSE(TCSVSaveDialogHelper::ShowModal(u"Ospiti.txt"_s, path));
}

}  // namespace

}  // namespace Customer_ExportCSV_Test_detail
