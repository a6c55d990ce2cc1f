/*
 * Exercises the log classes on real files in temporary folders: the controller that writes
 * entries, the helper that builds and reads file names, and the clean-up that deletes the oldest
 * files. Written files are read back whole, cut into entries by ParseEntries, and each JSON header
 * is taken apart by ParseHeader. An entry is a header line, a marker line, the text, a line with
 * <<< and an empty line. The file name holds the time only to the minute, so tests fix the clock
 * to decide whether two controllers share a file.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/LogFileNameHelper_Unit.h"
#include "Foundation/TLogDeleteObsoleteFilesController_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

using namespace Qt::StringLiterals;

namespace LogFileController_Test_detail {

// A file that cannot be opened reads as empty, so it shows up in the callers as a wrong number of
// entries and not as an error here.
QByteArray ReadAll(const QString& APath) {
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The ASSERT leaves only this function, not the calling test, which goes on with a failure
// recorded.
void Touch(const QString& APath) {
    QFile f(APath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << APath.toStdString();
    f.write("old\n");
}

// A code length of 0 leaves the random code out of the file name, which makes the name predictable
// from prefix and clock. The default maximum of 10 keeps the clean-up out of tests that create
// only a few files.
std::shared_ptr<ILogFileControllerParams> MakeParams(const QString& AFolder, const QString& APrefix,
                                                     int32_t ACodeLength, int32_t AMaxCount = 10) {
    TLogFileControllerParamsBuilder b;
    b.SetLogFolderPath(AFolder);
    b.SetFileNamePrefix(APrefix);
    b.SetCodeLength(ACodeLength);
    b.SetLogFilesMaxCount(AMaxCount);
    return b.Build();
}

// One entry as read back from a log file.
struct TEntry {
    QByteArray Header;
    QByteArray Marker;
    // The lines between the marker and <<<, joined again with line feeds; a carriage return before
    // a line feed stays part of its line.
    QByteArray Text;
};

// Reads a file made only of entries (no stray empty lines); fails the test on a torn entry.
std::vector<TEntry> ParseEntries(const QByteArray& AData) {
    std::vector<TEntry> entries;
    qsizetype pos = 0;
    auto readLine = [&](QByteArray& ALine) {
        // Only a line feed ends a line. A tail without one is not read and pos stays where it is,
        // so a file cut off in the middle is reported as torn.
        const qsizetype nl = AData.indexOf('\n', pos);
        if (nl < 0) return false;
        ALine = AData.mid(pos, nl - pos);
        pos = nl + 1;
        return true;
    };
    while (pos < AData.size()) {
        TEntry e;
        QByteArray line;
        EXPECT_TRUE(readLine(e.Header));
        EXPECT_TRUE(e.Header.startsWith("{\"number\":")) << e.Header.toStdString();
        EXPECT_TRUE(readLine(e.Marker));
        EXPECT_TRUE(e.Marker.startsWith(">>> #")) << e.Marker.toStdString();
        // A text line that is exactly <<< would end the entry early, so the tests must not write
        // such a text.
        QByteArrayList textLines;
        while (readLine(line) && line != "<<<") textLines.append(line);
        // The loop above also stops when the data runs out; line then still holds the last line
        // read, and this check reports the entry as torn.
        EXPECT_EQ(line, QByteArray("<<<"));
        e.Text = textLines.join('\n');
        EXPECT_TRUE(readLine(line));
        EXPECT_TRUE(line.isEmpty());
        entries.push_back(e);
        // This break also guarantees an end: at a torn tail pos no longer moves, and the outer
        // loop would run for ever. HasFailure looks at the whole test, so a check that failed
        // earlier also stops the reading after one entry.
        if (::testing::Test::HasFailure()) break;
    }
    return entries;
}

// The values of one header line. A number still at -1 or a string still empty means that the
// member was absent or of another JSON type.
struct THeader {
    // Member names in the order of the line, including unknown ones, so a test can compare the
    // whole list.
    QStringList Names;
    int Number = -1;
    bool IsMainThread = false;
    QString SinceStart, SinceLast, LocalTime, InstanceId;
    int Lines = -1;
};

THeader ParseHeader(const QByteArray& ALine) {
    THeader h;
    rapidjson::Document doc;
    doc.Parse(ALine.constData(), size_t(ALine.size()));
    EXPECT_FALSE(doc.HasParseError()) << ALine.toStdString();
    if (doc.HasParseError() || !doc.IsObject()) return h;
    // Const iterators on both sides: C++20 finds the library's mixed comparison ambiguous.
    const rapidjson::Value& obj = doc;
    // The members are walked rather than looked up by name, because their order is part of what is
    // tested and a repeated member would show in Names.
    for (auto it = obj.MemberBegin(); it != obj.MemberEnd(); ++it) {
        const QString name = QString::fromUtf8(it->name.GetString());
        h.Names.append(name);
        const rapidjson::Value& v = it->value;
        // The type is checked before the value is taken, as RapidJSON getters assert on another
        // type. A mismatch leaves the default, and the caller's comparison then fails.
        if (name == u"number"_s && v.IsInt()) h.Number = v.GetInt();
        if (name == u"isMainThread"_s && v.IsBool()) h.IsMainThread = v.GetBool();
        if (name == u"lines"_s && v.IsInt()) h.Lines = v.GetInt();
        if (v.IsString()) {
            const QString s = QString::fromUtf8(v.GetString());
            if (name == u"sinceStart"_s) h.SinceStart = s;
            if (name == u"sinceLast"_s) h.SinceLast = s;
            if (name == u"localTime"_s) h.LocalTime = s;
            if (name == u"instanceId"_s) h.InstanceId = s;
        }
    }
    return h;
}

// Turns "12 ms" into 12. Any other shape fails the test and gives -1, which no real duration can
// give, since the pattern takes digits only.
int64_t Ms(const QString& AText) {
    static const QRegularExpression re(u"^(\\d+) ms$"_s);
    const auto m = re.match(AText);
    EXPECT_TRUE(m.hasMatch()) << AText.toStdString();
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

class LogFileController : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    // The fixed time lives outside the fixture, so it is put back to 0 after each test; otherwise
    // the minute chosen by one test would reach the next.
    void TearDown() override { TClock::SetFixedNow(0); }
    QString Folder() const { return FDir.path(); }
    // The time given is local time; names built in UTC are derived from it.
    static void FixClock(int y, int mo, int d, int h, int mi, int s = 0) {
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(y, mo, d, h, mi, s, 0));
    }

    // Deleted with its content when the fixture goes away, which is after the controllers local to
    // the test body have been destroyed.
    QTemporaryDir FDir;
};


TEST_F(LogFileController, EntryHasTheHeaderMembersInOrderThenTheFramedText) {
    // The 31 seconds must show up in the localTime member but not in the file name, which stops at
    // the minute.
    FixClock(2024, 5, 3, 9, 5, 31);
    auto controller = std::make_unique<TLogFileController>(MakeParams(Folder(), u"startup_log"_s, 5));
    const QString name = QFileInfo(controller->GetFilePathAndName()).fileName();
    EXPECT_TRUE(QRegularExpression(u"^startup_log_2024_05_03_09_05_[0-9A-Z]{5}\\.txt$"_s).match(name).hasMatch())
        << name.toStdString();
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{4}-[0-9A-F]{4}$"_s).match(controller->GetInstanceId()).hasMatch());

    controller->WriteLine(u"primo"_s);
    int64_t workerId = 0;
    // The id is taken on the worker itself, since the marker has to name the thread that wrote.
    // Joining before the file is read makes workerId readable and puts this entry second.
    std::thread worker([&] {
        workerId = TLogThreadInfo::CurrentThreadId();
        controller->WriteLine(u"secondo è"_s);
    });
    worker.join();

    const QByteArray data = ReadAll(controller->GetFilePathAndName());
    // The file must start with the first header, without a UTF-8 byte order mark.
    ASSERT_FALSE(data.startsWith("\xEF\xBB\xBF"));
    const std::vector<TEntry> entries = ParseEntries(data);
    ASSERT_EQ(entries.size(), 2u);

    const THeader h1 = ParseHeader(entries[0].Header);
    const QStringList order = {u"number"_s,    u"isMainThread"_s, u"sinceStart"_s, u"sinceLast"_s,
                               u"localTime"_s, u"instanceId"_s,   u"lines"_s};
    EXPECT_EQ(h1.Names, order);
    EXPECT_EQ(h1.Number, 1);
    EXPECT_TRUE(h1.IsMainThread);
    EXPECT_EQ(h1.LocalTime, u"03/05/24 09:05:31"_s);
    EXPECT_EQ(h1.InstanceId, controller->GetInstanceId());
    EXPECT_EQ(h1.Lines, 1);
    // The first entry's "since last" counts from the controller's creation, like "since start".
    EXPECT_LE(std::abs(Ms(h1.SinceStart) - Ms(h1.SinceLast)), 2);
    // Compact, exactly as built from the values read back.
    const QByteArray expected1 = "{\"number\":1,\"isMainThread\":true,\"sinceStart\":\"" + h1.SinceStart.toUtf8() +
                                 "\",\"sinceLast\":\"" + h1.SinceLast.toUtf8() +
                                 "\",\"localTime\":\"03/05/24 09:05:31\",\"instanceId\":\"" +
                                 controller->GetInstanceId().toUtf8() + "\",\"lines\":1}";
    EXPECT_EQ(entries[0].Header, expected1);
    EXPECT_EQ(entries[0].Marker, QByteArray(">>> #1 on main thread"));
    EXPECT_EQ(entries[0].Text, QByteArray("primo"));

    const THeader h2 = ParseHeader(entries[1].Header);
    EXPECT_EQ(h2.Names, order);
    EXPECT_EQ(h2.Number, 2);
    EXPECT_FALSE(h2.IsMainThread);
    // Equality is allowed because times are whole milliseconds and both entries can fall into the
    // same one.
    EXPECT_GE(Ms(h2.SinceStart), Ms(h1.SinceStart));
    EXPECT_EQ(entries[1].Marker, ">>> #2 on thread " + QByteArray::number(qlonglong(workerId)));
    EXPECT_EQ(entries[1].Text, QString(u"secondo è"_s).toUtf8());  // the text itself stays UTF-8
    EXPECT_EQ(controller->GetFailedWritesCount(), 0);
}

TEST_F(LogFileController, LineCountFollowsALineReader) {
    struct Case {
        QString Text;
        int32_t Lines;
    };
    // A break ends a line rather than starting one, so "a\n" counts 1 and only an empty text
    // counts 0. CR LF is one break while a lone CR or LF is one each: "a\r\n\n\rb" has three
    // breaks and text after the last, which makes 4.
    const Case cases[] = {{u"a"_s, 1},  {u"a\nb"_s, 2},   {u"a\r\nb"_s, 2},    {u"a\rb"_s, 2},       {u"a\n"_s, 1},
                          {u"\n"_s, 1}, {u"a\n\nb"_s, 3}, {u"a\r\n\r\n"_s, 2}, {u"a\r\n\n\rb"_s, 4}, {QString(), 0}};
    for (const Case& c : cases) EXPECT_EQ(TLogFileController::CountLines(c.Text), c.Lines) << c.Text.toStdString();
}

TEST_F(LogFileController, MultiLineTextIsCopiedUnchangedAndCounted) {
    TLogFileController controller(MakeParams(Folder(), u"pcl"_s, 0));
    controller.WriteLine(u"uno\ndue\r\ntre"_s);
    const std::vector<TEntry> entries = ParseEntries(ReadAll(controller.GetFilePathAndName()));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ParseHeader(entries[0].Header).Lines, 3);
    // Mixed line ends come back as written: the reader splits at line feeds only, so the second
    // line is read as "due" with its carriage return and joined again unchanged.
    EXPECT_EQ(entries[0].Text, QByteArray("uno\ndue\r\ntre"));
}

TEST_F(LogFileController, EmptyLineAddsOneLineFeedAndNoEntry) {
    TLogFileController controller(MakeParams(Folder(), u"pcl"_s, 0));
    controller.WriteLine(u"a"_s);
    const QByteArray afterFirst = ReadAll(controller.GetFilePathAndName());
    controller.WriteEmptyLine();
    controller.WriteLine(u"b"_s);
    const QByteArray all = ReadAll(controller.GetFilePathAndName());
    // The empty line is a bare line feed after the complete first entry. It uses up no number, so
    // the next entry is 2 and not 3.
    ASSERT_TRUE(all.startsWith(afterFirst + "\n{\"number\":2,"));
    EXPECT_TRUE(all.endsWith(">>> #2 on main thread\nb\n<<<\n\n"));
}

TEST_F(LogFileController, NewControllerOfTheSameMinuteReplacesAnEarlierFile) {
    FixClock(2024, 5, 3, 9, 5);
    QString path;
    {
        // The inner block matters: this controller must be gone before the second one writes,
        // because the file of a live controller is kept and added to.
        TLogFileController first(MakeParams(Folder(), u"pcl"_s, 0));
        first.WriteLine(u"prima esecuzione"_s);
        path = first.GetFilePathAndName();
    }
    EXPECT_EQ(QFileInfo(path).fileName(), u"pcl_2024_05_03_09_05.txt"_s);
    TLogFileController second(MakeParams(Folder(), u"pcl"_s, 0));
    ASSERT_EQ(second.GetFilePathAndName(), path);
    second.WriteLine(u"seconda esecuzione"_s);
    const std::vector<TEntry> entries = ParseEntries(ReadAll(path));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Text, QByteArray("seconda esecuzione"));
    // The numbering restarts with the new controller, so the replaced file leaves no trace in it.
    EXPECT_EQ(ParseHeader(entries[0].Header).Number, 1);
}

// Same prefix, same minute and no code give both controllers one path. As both are alive, the
// first write of b has to append to the file and not replace it.
TEST_F(LogFileController, TwoLiveControllersOfOneFileKeepEachOthersEntries) {
    FixClock(2024, 5, 3, 9, 5);
    TLogFileController a(MakeParams(Folder(), u"pcl"_s, 0));
    TLogFileController b(MakeParams(Folder(), u"pcl"_s, 0));
    ASSERT_EQ(a.GetFilePathAndName(), b.GetFilePathAndName());
    a.WriteLine(u"a1"_s);
    b.WriteLine(u"b1"_s);
    a.WriteLine(u"a2"_s);
    const std::vector<TEntry> entries = ParseEntries(ReadAll(a.GetFilePathAndName()));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, QByteArray("a1"));
    EXPECT_EQ(entries[1].Text, QByteArray("b1"));
    EXPECT_EQ(entries[2].Text, QByteArray("a2"));
    EXPECT_EQ(ParseHeader(entries[1].Header).InstanceId, b.GetInstanceId());
    // Numbers count per controller, not per file: the third entry of the file is the second one of
    // a. The instance id tells the writers apart.
    EXPECT_EQ(ParseHeader(entries[2].Header).Number, 2);
}

TEST_F(LogFileController, CleanUpDeletesTheOldestFilesBeyondTheMaximum) {
    // Six older files of the prefix, one of another prefix, and a folder named like a log file.
    const QStringList older = {u"pcl_2024_05_03_09_04.txt"_s, u"pcl_2024_05_02_10_00.txt"_s,
                               u"pcl_2024_05_01_10_00.txt"_s, u"pcl_2024_04_30_10_00.txt"_s,
                               u"pcl_2024_04_01_10_00.txt"_s, u"pcl_2023_12_31_23_59.txt"_s};
    for (const QString& n : older) Touch(QDir(Folder()).filePath(n));
    Touch(QDir(Folder()).filePath(u"mimg_2020_01_01_00_00.txt"_s));
    // A folder with a matching name that is older than all the files would be the first to go if
    // folders counted.
    ASSERT_TRUE(QDir(Folder()).mkdir(u"pcl_2019_01_01_00_00.txt"_s));

    FixClock(2024, 5, 3, 9, 5);
    TLogFileController controller(MakeParams(Folder(), u"pcl"_s, 0, 5));
    int32_t deleted = -1, errors = -1;
    EXPECT_FALSE(controller.WaitForObsoleteFilesCleanup(deleted, errors));  // nothing before the first write
    controller.WriteLine(u"x"_s);
    // The clean-up is started by the first write and may still be running when WriteLine returns,
    // so the folder is looked at only after this wait.
    ASSERT_TRUE(controller.WaitForObsoleteFilesCleanup(deleted, errors));
    // Six older files and the new one make seven; with a maximum of 5 the two oldest go, those of
    // 1 April 2024 and 31 December 2023.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(errors, 0);
    const QDir dir(Folder());
    EXPECT_FALSE(dir.exists(u"pcl_2024_04_01_10_00.txt"_s));
    EXPECT_FALSE(dir.exists(u"pcl_2023_12_31_23_59.txt"_s));
    for (const QString& n : older.mid(0, 4)) EXPECT_TRUE(dir.exists(n)) << n.toStdString();
    EXPECT_TRUE(dir.exists(u"pcl_2024_05_03_09_05.txt"_s));
    EXPECT_TRUE(dir.exists(u"mimg_2020_01_01_00_00.txt"_s));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"pcl_2019_01_01_00_00.txt"_s)).isDir());
}

TEST_F(LogFileController, CleanUpNeverDeletesTheFileOfAnotherLiveController) {
    FixClock(2024, 5, 3, 9, 5);
    // With a maximum of 1 any second file of the prefix is one too many, so only the protection of
    // live files can keep it.
    TLogFileController first(MakeParams(Folder(), u"pcl"_s, 0, 1));
    first.WriteLine(u"a1"_s);
    int32_t firstDeleted = -1, firstErrors = -1;
    ASSERT_TRUE(first.WaitForObsoleteFilesCleanup(firstDeleted, firstErrors));  // its clean-up is over
    // A minute later the name differs, so the second controller gets a file of its own.
    FixClock(2024, 5, 3, 9, 6);
    QString secondPath;
    {
        TLogFileController second(MakeParams(Folder(), u"pcl"_s, 0, 1));
        second.WriteLine(u"b1"_s);
        secondPath = second.GetFilePathAndName();
        int32_t deleted = -1, errors = -1;
        ASSERT_TRUE(second.WaitForObsoleteFilesCleanup(deleted, errors));
        // Two files exist and one is beyond the maximum, but it belongs to first, which is still
        // alive. It is passed over without counting as an error.
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(errors, 0);
        EXPECT_TRUE(QFileInfo::exists(first.GetFilePathAndName()));
    }
    first.WriteLine(u"a2"_s);
    EXPECT_EQ(ParseEntries(ReadAll(first.GetFilePathAndName())).size(), 2u);

    // The second controller is gone: its file is an ordinary old file, the first one's is not.
    FixClock(2024, 5, 3, 9, 7);
    TLogFileController third(MakeParams(Folder(), u"pcl"_s, 0, 1));
    third.WriteLine(u"c1"_s);
    int32_t deleted = -1, errors = -1;
    ASSERT_TRUE(third.WaitForObsoleteFilesCleanup(deleted, errors));
    // Of three files two are beyond the maximum. The file of first stays because its controller
    // lives, so the count is 1, and the maximum is exceeded rather than a live file deleted.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(QFileInfo::exists(secondPath));
    EXPECT_TRUE(QFileInfo::exists(first.GetFilePathAndName()));
}

TEST_F(LogFileController, WriteIntoAnUnwritableFolderReturnsNormally) {
    // A folder below a plain file can never be made, whoever runs the test.
    const QString blocker = QDir(Folder()).filePath(u"file"_s);
    // With a plain file in the place of the parent folder, creating the log folder fails whatever
    // rights the user has.
    Touch(blocker);
    TLogFileController controller(MakeParams(QDir(blocker).filePath(u"Log"_s), u"pcl"_s, 0));
    EXPECT_NO_THROW(controller.WriteLine(u"perso"_s));
    EXPECT_NO_THROW(controller.WriteEmptyLine());
    // Both calls count, the empty line as well as the entry; the counter is the only sign of the
    // loss, since neither call throws.
    EXPECT_EQ(controller.GetFailedWritesCount(), 2);
    EXPECT_FALSE(QFileInfo::exists(controller.GetFilePathAndName()));
    int32_t deleted = -1, errors = -1;
    // Either answer is accepted here. If a clean-up did run, it must have found nothing to delete
    // and no error.
    if (controller.WaitForObsoleteFilesCleanup(deleted, errors)) {
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(errors, 0);
    }
}

TEST_F(LogFileController, ConcurrentWritersLoseNoEntryAndInterleaveNone) {
    TLogFileController controller(MakeParams(Folder(), u"pcl"_s, 0));
    constexpr int kThreads = 8;
    constexpr int kPerThread = 40;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes only its own element and no lock is
    // needed; the elements are read after the joins.
    std::vector<int64_t> ids(kThreads);
    // The thread number t is captured by value because the loop changes it while earlier threads
    // run; everything else is shared by reference.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ids[t] = TLogThreadInfo::CurrentThreadId();
            for (int i = 0; i < kPerThread; ++i)
                controller.WriteLine(QString::number(t) + u"|"_s + QString::number(i) + u"\nseconda riga"_s);
        });
    for (auto& th : threads) th.join();

    const std::vector<TEntry> entries = ParseEntries(ReadAll(controller.GetFilePathAndName()));
    ASSERT_EQ(entries.size(), size_t(kThreads * kPerThread));
    QSet<QByteArray> seen;
    std::vector<int> lastOfThread(kThreads, -1);
    for (size_t n = 0; n < entries.size(); ++n) {
        const THeader h = ParseHeader(entries[n].Header);
        // Numbers must follow the order in the file, 1 to 320. This holds only if taking a number
        // and writing the entry are one step under concurrent calls.
        EXPECT_EQ(h.Number, int(n + 1));
        EXPECT_EQ(h.Lines, 2);
        EXPECT_FALSE(h.IsMainThread);
        // The first text line names its writer and position: "3|17" is entry 17 of thread 3.
        const QByteArray first = entries[n].Text.split('\n').value(0);
        const int t = first.split('|').value(0).toInt();
        const int i = first.split('|').value(1).toInt();
        // Must stop the test on failure, because t indexes ids and lastOfThread just below.
        ASSERT_TRUE(t >= 0 && t < kThreads);
        EXPECT_EQ(entries[n].Marker, ">>> #" + QByteArray::number(qulonglong(n + 1)) + " on thread " +
                                         QByteArray::number(qlonglong(ids[t])));
        EXPECT_EQ(entries[n].Text, first + "\nseconda riga");
        EXPECT_GT(i, lastOfThread[t]);  // each writer's entries in its own order
        lastOfThread[t] = i;
        seen.insert(first);
    }
    // Together with the entry count of 320 this shows that no text was written twice in place of a
    // lost one.
    EXPECT_EQ(seen.size(), kThreads * kPerThread);
}

TEST_F(LogFileController, WithoutParametersOrFolderNothingIsWrittenAndNoThreadStarts) {
    TLogFileController none(nullptr);
    TLogFileController noFolder(MakeParams(QString(), u"pcl"_s, 0));
    for (TLogFileController* c : {&none, &noFolder}) {
        EXPECT_TRUE(c->GetFilePathAndName().isEmpty());
        c->WriteLine(u"x"_s);
        c->WriteEmptyLine();
        // Nothing was attempted, so nothing failed. This differs from an unwritable folder, where
        // each call raises the counter.
        EXPECT_EQ(c->GetFailedWritesCount(), 0);
        int32_t deleted = -1, errors = -1;
        // The clean-up starts with a real write, so there is none to wait for here, and the call
        // returns at once with false.
        EXPECT_FALSE(c->WaitForObsoleteFilesCleanup(deleted, errors));
    }
    EXPECT_TRUE(QDir(Folder()).isEmpty());
}

// A missing folder turns logging off quietly, but a folder without a prefix is refused in the
// constructor, before any file name is built.
TEST_F(LogFileController, FolderWithoutPrefixIsRefusedAtCreation) {
    try {
        TLogFileController c(MakeParams(Folder(), QString(), 0));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: FileNamePrefix."_s);
    }
}

TEST_F(LogFileController, FactoryMakesAWorkingController) {
    std::shared_ptr<ILogFileController> logger =
        TLogFileControllerFactory().CreateLogger(MakeParams(Folder(), u"mimg"_s, 0));
    logger->WriteLine(u"x"_s);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 1);
}

TEST_F(LogFileController, NullLoggerAcceptsEveryCall) {
    std::shared_ptr<ILogFileController> logger = std::make_shared<TSingleFileBasedLogNull>();
    logger->WriteLine(u"x"_s);
    logger->WriteEmptyLine();
    EXPECT_TRUE(QDir(Folder()).isEmpty());
}

TEST_F(LogFileController, BuilderDefaultsAndBuiltParamsAreACopy) {
    TLogFileControllerParamsBuilder b;
    EXPECT_TRUE(b.GetLogFolderPath().isEmpty());
    EXPECT_TRUE(b.GetFileNamePrefix().isEmpty());
    b.SetLogFolderPath(Folder());
    b.SetFileNamePrefix(u"pcl"_s);
    // Built before the later setter calls; p must keep its values while q, built from the same
    // builder afterwards, gets the new ones.
    const auto p = b.Build();
    EXPECT_EQ(p->GetLogFolderPath(), Folder());
    EXPECT_EQ(p->GetFileNamePrefix(), u"pcl"_s);
    EXPECT_EQ(p->GetCodeLength(), 5);
    EXPECT_FALSE(p->GetIsDateUTC());
    EXPECT_EQ(p->GetLogFilesMaxCount(), 10);
    b.SetCodeLength(0);
    b.SetLogFilesMaxCount(3);
    b.SetDateTimeForLogFileNameIsUTC(true);
    EXPECT_EQ(p->GetCodeLength(), 5);
    const auto q = b.Build();
    EXPECT_EQ(q->GetCodeLength(), 0);
    EXPECT_EQ(q->GetLogFilesMaxCount(), 3);
    EXPECT_TRUE(q->GetIsDateUTC());

    // 3 May 2024 11:05 in Rome is 09:05 UTC.
    FixClock(2024, 5, 3, 11, 5);
    EXPECT_DOUBLE_EQ(p->GetDateTimeForLogFileName(), DateTimeCore::EncodeDateTime(2024, 5, 3, 11, 5, 0, 0));
    EXPECT_DOUBLE_EQ(q->GetDateTimeForLogFileName(), DateTimeCore::EncodeDateTime(2024, 5, 3, 9, 5, 0, 0));
    // q has a code length of 0, so the file name is the prefix and the UTC minute alone: 09_05 for
    // a local 11:05.
    TLogFileController utc(q);
    EXPECT_EQ(QFileInfo(utc.GetFilePathAndName()).fileName(), u"pcl_2024_05_03_09_05.txt"_s);
}

// --- file names ---

TEST(LogFileNameHelper, NamesFromPrefixDateTimeAndCode) {
    // Each row is used in both directions: the name is built from the parts, then parsed back. A
    // trailing underscore in the prefix is not doubled, and the year is padded to four digits, so
    // 987 becomes 0987.
    struct Case {
        QString Prefix;
        int Y, Mo, D, H, Mi, S;
        QString Code;
        QString Name;
    };
    const Case cases[] = {
        {u"startup_log"_s, 2024, 5, 3, 9, 5, 0, u"K7P2Q"_s, u"startup_log_2024_05_03_09_05_K7P2Q.txt"_s},
        {u"pcl"_s, 2024, 5, 3, 9, 5, 0, QString(), u"pcl_2024_05_03_09_05.txt"_s},
        {u"pcl_"_s, 2024, 5, 3, 9, 5, 0, QString(), u"pcl_2024_05_03_09_05.txt"_s},
        {u"mimg"_s, 2024, 12, 31, 23, 59, 59, u"A"_s, u"mimg_2024_12_31_23_59_A.txt"_s},  // no seconds
        {u"ImportFromPrevVersionLog"_s, 987, 1, 2, 0, 0, 0, u"00000"_s,
         u"ImportFromPrevVersionLog_0987_01_02_00_00_00000.txt"_s},
    };
    for (const Case& c : cases) {
        const TCalvexaServer_BackupLogFileNameHelper helper(c.Prefix);
        EXPECT_EQ(helper.CreateLogFileName(DateTimeCore::EncodeDateTime(c.Y, c.Mo, c.D, c.H, c.Mi, c.S, 0), c.Code),
                  c.Name);
        TDateTime back = 0;
        QString code;
        ASSERT_TRUE(helper.ParseLogFileName(c.Name, back, code)) << c.Name.toStdString();
        // The name carries no seconds, so 23:59:59 comes back as 23:59:00.
        EXPECT_DOUBLE_EQ(back, DateTimeCore::EncodeDateTime(c.Y, c.Mo, c.D, c.H, c.Mi, 0, 0));
        EXPECT_EQ(code, c.Code);
    }
}

// Each refusal names the missing argument; a date of 0 counts as missing, like an empty prefix.
TEST(LogFileNameHelper, RefusesEmptyPrefixAndZeroDate) {
    try {
        TCalvexaServer_BackupLogFileNameHelper h{QString()};
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: FileNamePrefix."_s);
    }
    const TCalvexaServer_BackupLogFileNameHelper h(u"pcl"_s);
    try {
        (void)h.CreateLogFileName(0, QString());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: DateTime."_s);
    }
}

TEST(LogFileNameHelper, CodesAreDrawnFromDigitsAndCapitals) {
    const TCalvexaServer_BackupLogFileNameHelper h(u"pcl"_s);
    // A length of zero or below gives an empty code, which leaves the code part out of the name.
    EXPECT_TRUE(h.CreateCode(0).isEmpty());
    EXPECT_TRUE(h.CreateCode(-3).isEmpty());
    const QRegularExpression re(u"^[0-9A-Z]{8}$"_s);
    // Codes are random, so one draw would prove little; fifty give a wrong character or length a
    // fair chance to appear.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(re.match(h.CreateCode(8)).hasMatch());
}

TEST(LogFileNameHelper, RecognisesOnlyNamesOfItsShape) {
    struct Case {
        QString Prefix;
        QString FileName;
        bool Accepted;
        QString Code;
    };
    // Folders before the name, letter case and a missing extension do not matter. Refused are
    // impossible dates such as month 13, 30 February or hour 24, a second part after the code, and
    // a name with a different prefix.
    const Case cases[] = {
        {u"pcl"_s, u"pcl_2024_05_03_09_05.txt"_s, true, QString()},
        {u"startup_log"_s, u"startup_log_2024_05_03_09_05_K7P2Q.txt"_s, true, u"K7P2Q"_s},
        {u"startup_log"_s, u"/a/b/startup_log_2024_05_03_09_05_K7P2Q.txt"_s, true, u"K7P2Q"_s},
        {u"pcl"_s, u"/a/b/\\pcl_2024_05_03_09_05.txt"_s, true, QString()},
        {u"pcl"_s, u"PCL_2024_05_03_09_05.TXT"_s, true, QString()},
        {u"pcl"_s, u"pcl_2024_05_03_09_05"_s, true, QString()},
        {u"pcl"_s, u"2024_05_03_09_05.txt"_s, true, QString()},  // no prefix: the parts still decide
        {u"pcl"_s, u"pcl_2024_13_03_09_05.txt"_s, false, QString()},
        {u"pcl"_s, u"pcl_2024_02_30_09_05.txt"_s, false, QString()},
        {u"pcl"_s, u"pcl_2024_05_03_24_05.txt"_s, false, QString()},
        {u"pcl"_s, u"pcl_x.txt"_s, false, QString()},
        {u"pcl"_s, u"startup_log_2024_05_03_09_05_K7P2Q.txt"_s, false, QString()},
        {u"pcl"_s, u"pcl_2024_05_03_09_05_A_B.txt"_s, false, QString()},
        {u"pcl"_s, QString(), false, QString()},
    };
    for (const Case& c : cases) {
        const TCalvexaServer_BackupLogFileNameHelper h(c.Prefix);
        // Both outputs start with stale values, so a refused name passes only if the parser resets
        // them to 0 and to an empty code.
        TDateTime dt = 123;
        QString code = u"stale"_s;
        EXPECT_EQ(h.ParseLogFileName(c.FileName, dt, code), c.Accepted) << c.FileName.toStdString();
        EXPECT_EQ(code, c.Code) << c.FileName.toStdString();
        if (!c.Accepted) {
            EXPECT_EQ(dt, 0);
        }
    }
}

// --- list of existing files and clean-up pieces ---

TEST(LogFileInfoList, NewestFirstAndEqualMinutesByCode) {
    TLogFileInfoList list;
    const TDateTime t1 = DateTimeCore::EncodeDateTime(2024, 5, 3, 9, 5, 0, 0);
    const TDateTime t0 = DateTimeCore::EncodeDateTime(2024, 5, 3, 9, 4, 0, 0);
    // Added oldest first and with B1 before A9, so the expected order cannot come from the order
    // of insertion.
    list.Add(std::make_unique<TLogFileInfo>(u"old"_s, t0, u"Z"_s));
    list.Add(std::make_unique<TLogFileInfo>(u"b"_s, t1, u"B1"_s));
    // A null entry is ignored, which is why three entries are expected after four calls.
    list.Add(nullptr);
    list.Add(std::make_unique<TLogFileInfo>(u"a"_s, t1, u"A9"_s));
    const auto sorted = list.GetSortedArray();
    ASSERT_EQ(sorted.size(), 3);
    // Within the same minute the code decides in ascending order, so A9 comes before B1.
    EXPECT_EQ(sorted[0]->GetFilePathAndName(), u"a"_s);
    EXPECT_EQ(sorted[1]->GetFilePathAndName(), u"b"_s);
    EXPECT_EQ(sorted[2]->GetFilePathAndName(), u"old"_s);

    // The argument is how many of the newest files to keep and the result is the rest: 0 gives all
    // three, 1 drops "a" from the result.
    EXPECT_EQ(list.GetObsoleteLogs(0), (QStringList{u"a"_s, u"b"_s, u"old"_s}));
    EXPECT_EQ(list.GetObsoleteLogs(1), (QStringList{u"b"_s, u"old"_s}));
    EXPECT_TRUE(list.GetObsoleteLogs(3).isEmpty());
    // A negative maximum gives no file at all, so a bad value cannot lead to everything being
    // deleted.
    EXPECT_TRUE(list.GetObsoleteLogs(-1).isEmpty());
}

TEST(LogFileInfoListFactory, NoListWithoutFolderAndAHelperIsRequired) {
    QTemporaryDir dir;
    auto helper = std::make_shared<TCalvexaServer_BackupLogFileNameHelper>(u"pcl"_s);
    TLogFileInfoListFactory factory;
    EXPECT_EQ(factory.CreateLogFileInfoList(QString(), helper), nullptr);
    EXPECT_EQ(factory.CreateLogFileInfoList(QDir(dir.path()).filePath(u"missing"_s), helper), nullptr);
    // The folder is checked before the helper: without a folder the answer is null even when the
    // helper is missing too, while a real folder with no helper raises.
    EXPECT_EQ(factory.CreateLogFileInfoList(QString(), nullptr), nullptr);
    try {
        (void)factory.CreateLogFileInfoList(dir.path(), nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: LogFileNameHelper."_s);
    }
    Touch(QDir(dir.path()).filePath(u"pcl_2024_05_03_09_05.txt"_s));
    Touch(QDir(dir.path()).filePath(u".pcl_2024_05_03_09_06.txt"_s));  // hidden files count too
    Touch(QDir(dir.path()).filePath(u"note.txt"_s));
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"sub"_s));
    Touch(QDir(dir.path()).filePath(u"sub/pcl_2024_05_03_09_07.txt"_s));
    const auto list = factory.CreateLogFileInfoList(dir.path(), helper);
    ASSERT_NE(list, nullptr);
    // Four files were made and one is listed: note.txt has no date to read, and the search does
    // not go down into sub.
    EXPECT_EQ(list->Count(), 1);
}

TEST(LogDeleteObsoleteFilesControllerFactory, ChecksItsArgumentsAndDefaultsTheMaximum) {
    TLogDeleteObsoleteFilesControllerFactory factory;
    auto helper = std::make_shared<TCalvexaServer_BackupLogFileNameHelper>(u"pcl"_s);
    // The factory turns 0 and negative maximums into 10, whereas the controller's own constructor,
    // checked further down, refuses 0. The folder need not exist at creation.
    EXPECT_EQ(factory.CreateController(u"/tmp/x"_s, helper, 0)->GetLogFilesMaxCount(), 10);
    EXPECT_EQ(factory.CreateController(u"/tmp/x"_s, helper, -4)->GetLogFilesMaxCount(), 10);
    EXPECT_EQ(factory.CreateController(u"/tmp/x"_s, helper, 3)->GetLogFilesMaxCount(), 3);

    // Gives the message of the exception, or an empty string when none is thrown, so a missing
    // exception fails the comparison.
    auto message = [](auto&& AAction) {
        try {
            AAction();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { (void)factory.CreateController(QString(), helper, 3); }),
              u"Argument is null: LogFolderPathAndName."_s);
    EXPECT_EQ(message([&] { (void)factory.CreateController(u"/tmp/x"_s, nullptr, 3); }),
              u"Argument is null: LogFileNameHelper."_s);
    EXPECT_EQ(message([&] { (void)factory.CreateFromLogParams(nullptr); }), u"Argument is null: LogParams."_s);
    EXPECT_EQ(message([&] { TLogDeleteObsoleteFilesController c(u"/tmp/x"_s, helper, 0); }),
              u"Argument is null: LogFilesMaxCount."_s);

    // The maximum of 0 in the parameters also ends up as 10, so both ways of creating a controller
    // share the default.
    const auto fromParams = factory.CreateFromLogParams(MakeParams(u"/tmp/y"_s, u"pcl"_s, 0, 0));
    EXPECT_EQ(fromParams->GetLogFolderPathAndName(), u"/tmp/y"_s);
    EXPECT_EQ(fromParams->GetLogFilesMaxCount(), 10);
}

TEST(LogDeleteObsoleteFilesController, WithExactlyTheMaximumNothingIsDeleted) {
    QTemporaryDir dir;
    for (int m = 0; m < 3; ++m)
        Touch(QDir(dir.path()).filePath(u"pcl_2024_05_03_09_0"_s + QString::number(m) + u".txt"_s));
    // Three files with a maximum of 3 is the boundary: one file more would make the oldest
    // obsolete.
    TLogDeleteObsoleteFilesController c(dir.path(), std::make_shared<TCalvexaServer_BackupLogFileNameHelper>(u"pcl"_s),
                                        3);
    // Starting from -1 shows that the zeros checked below were set by the call.
    int32_t deleted = -1, errors = -1;
    c.DeleteObsoleteLogFiles(deleted, errors);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

    // A folder that does not exist counts as having nothing to delete, not as an error.
    TLogDeleteObsoleteFilesController missing(QDir(dir.path()).filePath(u"none"_s),
                                              std::make_shared<TCalvexaServer_BackupLogFileNameHelper>(u"pcl"_s), 1);
    missing.DeleteObsoleteLogFiles(deleted, errors);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(errors, 0);
}

}  // namespace LogFileController_Test_detail
