/*
 * Pins down the client-side lock that serialises access to the server, together with its text log
 * and debug log, and then the two line-collecting loggers. The lock belongs to a thread and can be
 * taken again by that thread, so refusals are provoked from a second one. Lock, operation counter
 * and logs are static and shared by the tests: a test has to release what it takes, and one that
 * compares log text has to empty the log first.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "RESTClientTestSupport.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace TRepository_Client_Queue_Test_detail {

using restclient_test::ScopedLockRetryPolicy;

namespace {

// Takes the lock on another thread and reports the id it got (-1 when refused).
int32_t TryLockOnOtherThread(const QString& a_description, QString* a_error = nullptr) {
    int32_t id = 0;
    QString error;
    std::thread t([&] {
        id = TRepository_Client_Queue::TryLock(a_description, error);
        // Runs on the helper thread, which is the one that took the lock, so a successful take is
        // undone before the caller sees the id. After a refusal this is Unlock(-1), which leaves
        // the owner's lock alone but adds a line to the text log.
        TRepository_Client_Queue::Unlock(id);
    });
    t.join();
    if (a_error) *a_error = error;
    return id;
}

// Empties the lock debug log: a refused take hands its whole text back.
void DrainDebugLog() {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString ignored;
    // The holder sits on the calling thread and the second take on another, because a second take
    // here would succeed and hand no text back.
    const int32_t held = TRepository_Client_Queue::TryLock(u"drain holder"_s, ignored);
    (void)TryLockOnOtherThread(u"drain"_s);
    TRepository_Client_Queue::Unlock(held);
}

}  // namespace

TEST(ServerLock, SameThreadTakesTheLockAgainWithConsecutiveNumbersAndTwoReleasesFreeIt) {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString error;
    const int32_t first = TRepository_Client_Queue::TryLock(u"outer"_s, error);
    const int32_t second = TRepository_Client_Queue::TryLock(u"inner"_s, error);
    ASSERT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(TRepository_Client_Queue::IsHeldByCurrentThread());

    TRepository_Client_Queue::Unlock(second);
    EXPECT_TRUE(TRepository_Client_Queue::IsHeldByCurrentThread());
    // Two takes and one release leave the lock held, so another thread is still refused.
    EXPECT_EQ(TryLockOnOtherThread(u"other while nested"_s), -1);

    TRepository_Client_Queue::Unlock(first);
    EXPECT_FALSE(TRepository_Client_Queue::IsHeldByCurrentThread());
    EXPECT_GT(TryLockOnOtherThread(u"other after release"_s), 0);
}

TEST(ServerLock, RefusedTakeReturnsMinusOneWithTheRetryNoteAndTheFinalFailureAndEmptiesTheDebugLog) {
    // The refusal text contains everything collected so far, so leftovers of earlier tests would
    // spoil the line count below.
    DrainDebugLog();
    const ScopedLockRetryPolicy shortWait(3, 1);
    QString error;
    const int32_t held = TRepository_Client_Queue::TryLock(u"holder"_s, error);
    ASSERT_GT(held, 0);

    QString refusal;
    EXPECT_EQ(TryLockOnOtherThread(u"ClientC.GetPOs()"_s, &refusal), -1);
    const QStringList lines = refusal.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With three retries there are still just two lines: one when the first attempt fails, ending
    // in "Retry..", and one when the take is given up, ending in "(retry: 3)". The failures in
    // between add nothing.
    ASSERT_EQ(lines.size(), 2) << refusal.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"[RCQ DEBUG] ["_s));
    EXPECT_TRUE(lines[0].endsWith(u"ERROR! TryLock failed for \"ClientC.GetPOs()\". Retry.."_s));
    EXPECT_TRUE(lines[1].endsWith(u"ERROR! TryLock failed for \"ClientC.GetPOs()\" (retry: 3)."_s));

    // The text of a refusal is handed over once: the next one holds only its own two lines.
    EXPECT_EQ(TryLockOnOtherThread(u"again"_s, &refusal), -1);
    EXPECT_EQ(refusal.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);

    TRepository_Client_Queue::Unlock(held);
}

TEST(ServerLock, RefusedTakeWritesOneLockTextLogLine) {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString error;
    int32_t held = TRepository_Client_Queue::TryLock(u"holder"_s, error);
    // A line written at a multiple of 300 operations empties the log: step past one.
    if (held % 300 == 0) {
        // Releasing before the new take keeps the depth at one, so the single Unlock at the end is
        // enough. The new take gets the next number, for example 301 after 300, and the log then
        // keeps its lines.
        TRepository_Client_Queue::Unlock(held);
        held = TRepository_Client_Queue::TryLock(u"holder"_s, error);
    }
    (void)TRepository_Client_Queue::Log_ToString();
    EXPECT_EQ(TryLockOnOtherThread(u"late caller"_s), -1);
    const QString log = TRepository_Client_Queue::Log_ToString();
    // The helper's Unlock(-1) writes a line of its own after the refusal, so the start and the
    // contents are checked, not the number of lines.
    EXPECT_TRUE(log.startsWith(u"[RCQ] ["_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u", main thread: False, thread: "_s));
    EXPECT_TRUE(log.contains(u"] ERR! TryLock failed. Request from: \"late caller\".."_s)) << log.toStdString();
    TRepository_Client_Queue::Unlock(held);
}

TEST(ServerLock, UnlockWithMinusOneIsLoggedAndLeavesTheLockWithItsOwner) {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString error;
    int32_t held = TRepository_Client_Queue::TryLock(u"owner"_s, error);
    if (held % 300 == 0) {
        TRepository_Client_Queue::Unlock(held);
        held = TRepository_Client_Queue::TryLock(u"owner"_s, error);
    }
    ASSERT_GT(held, 0);
    (void)TRepository_Client_Queue::Log_ToString();

    TRepository_Client_Queue::Unlock(-1);
    const QString log = TRepository_Client_Queue::Log_ToString();
    EXPECT_EQ(log.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(log.contains(u"] ERR! Unlock LockId: -1.."_s)) << log.toStdString();
    // The logged number equals the id of the last take: a release, even a failed one, does not
    // advance the counter.
    EXPECT_TRUE(log.contains(Format(u"op number: %d, main thread: True"_s, {held})));
    EXPECT_TRUE(TRepository_Client_Queue::IsHeldByCurrentThread());
    EXPECT_EQ(TryLockOnOtherThread(u"other"_s), -1);
    TRepository_Client_Queue::Unlock(held);
}

TEST(ServerLock, AtAMultipleOf300OperationsEachLockTextLineEmptiesTheLog) {
    QString error;
    int32_t id = 0;
    do {
        id = TRepository_Client_Queue::TryLock(u"count"_s, error);
        // Ids are consecutive, so the loop ends after at most 300 takes if no other thread takes
        // the lock, and it leaves the counter on the multiple.
        TRepository_Client_Queue::Unlock(id);
    } while (id % 300 != 0);
    (void)TRepository_Client_Queue::Log_ToString();
    // Ids 0 and -5 are logged as errors just like -1. The counter still stands on the multiple of
    // 300, so each line empties the log as it is written; a TryLock in between would move the
    // counter on and break this.
    TRepository_Client_Queue::Unlock(0);
    TRepository_Client_Queue::Unlock(-5);
    EXPECT_TRUE(TRepository_Client_Queue::Log_ToString().isEmpty());
}

TEST(ServerLock, AppendLineLogWithoutATargetKeepsTheTextLog) {
    QString error;
    int32_t id = TRepository_Client_Queue::TryLock(u"x"_s, error);
    TRepository_Client_Queue::Unlock(id);
    if (id % 300 == 0) {
        id = TRepository_Client_Queue::TryLock(u"x"_s, error);
        TRepository_Client_Queue::Unlock(id);
    }
    (void)TRepository_Client_Queue::Log_ToString();
    TRepository_Client_Queue::Unlock(-1);

    // A null target must not consume the pending text, since the call with a real target below
    // still expects the line.
    TRepository_Client_Queue::AppendLine_Log(nullptr);
    TRepository_Client_Queue::AppendLine_Log2(nullptr);
    QString target = u"before\n"_s;
    TRepository_Client_Queue::AppendLine_Log(&target);
    EXPECT_TRUE(target.startsWith(u"before\n[RCQ] "_s));
    // The log line brings its own line break and the append adds another, which gives the two at
    // the end. The text is moved, not copied: the log is empty afterwards.
    EXPECT_TRUE(target.endsWith(u"ERR! Unlock LockId: -1..\n\n"_s)) << target.toStdString();
    EXPECT_TRUE(TRepository_Client_Queue::Log_ToString().isEmpty());
}

TEST(ServerLock, OneLineStateShowsBusyFlagCounterAndDescriptionWithThreadId) {
    QString error;
    const int32_t id = TRepository_Client_Queue::TryLock(u"ClientC.Connect"_s, error);
    const QString line = TRepository_Client_Queue::GetCurrent_OneLine();
    // Within the quotes the description is followed directly by the thread id, so for id 12 the
    // line starts with LockInfo: True, 12, "ClientC.ConnectThreadId: and then the number.
    EXPECT_TRUE(line.startsWith(Format(u"LockInfo: True, %d, \"ClientC.ConnectThreadId: "_s, {id})))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(u"\", IsCurrentThread True."_s));
    TRepository_Client_Queue::Unlock(id);
    EXPECT_TRUE(TRepository_Client_Queue::GetCurrent_OneLine().startsWith(u"LockInfo: False, "_s));
}

TEST(ServerLock, ForceUnlockFromAThreadThatDoesNotHoldTheLockIsIgnoredButClearsTheState) {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString error;
    const int32_t held = TRepository_Client_Queue::TryLock(u"owner"_s, error);
    std::thread t([] { TRepository_Client_Queue::ForceUnlock(); });
    t.join();
    // The one-line state and the real lock now disagree: the line shows a free lock without a
    // description while this thread still owns it. The line is therefore for display, not for
    // deciding whether the lock is free.
    EXPECT_TRUE(TRepository_Client_Queue::GetCurrent_OneLine().startsWith(u"LockInfo: False, "_s));
    EXPECT_TRUE(TRepository_Client_Queue::GetCurrent_OneLine().contains(u", \"\", "_s));
    EXPECT_TRUE(TRepository_Client_Queue::IsHeldByCurrentThread());
    TRepository_Client_Queue::Unlock(held);
    DrainDebugLog();
}

TEST(ServerLock, ReleaseByAnotherThreadDoesNotFreeTheOwnersLock) {
    const ScopedLockRetryPolicy noWait(0, 0);
    QString error;
    const int32_t held = TRepository_Client_Queue::TryLock(u"owner"_s, error);
    // The id is the right one but the thread is not: ownership goes by thread, so knowing the
    // number is not enough to release.
    std::thread t([held] { TRepository_Client_Queue::Unlock(held); });
    t.join();
    EXPECT_TRUE(TRepository_Client_Queue::IsHeldByCurrentThread());
    EXPECT_EQ(TryLockOnOtherThread(u"other"_s), -1);
    TRepository_Client_Queue::Unlock(held);
    // The owner's single release still frees the lock, so the foreign call did not change the
    // depth either.
    EXPECT_GT(TryLockOnOtherThread(u"other"_s), 0);
}

TEST(ServerLock, ManyThreadsTakingTheLockNeverOverlap) {
    // The retry allowance is generous because no worker may give up: 6 threads with 20 rounds of
    // 200 microseconds hold the lock for at least 24 ms altogether.
    const ScopedLockRetryPolicy patient(5000, 1);
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i) {
        threads.emplace_back([&] {
            for (int k = 0; k < 20; ++k) {
                QString error;
                const int32_t id = TRepository_Client_Queue::TryLock(u"worker"_s, error);
                if (id <= 0) continue;
                // fetch_add returns the value before the addition, so anything but 0 means another
                // thread is inside. The sleep that follows widens the window in which an overlap
                // would be seen.
                if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                inside.fetch_sub(1);
                taken.fetch_add(1);
                TRepository_Client_Queue::Unlock(id);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(overlaps.load(), 0);
    // 6 threads times 20 rounds. A refused take skips its round, so it would show up here as a
    // missing count.
    EXPECT_EQ(taken.load(), 120);
}

TEST(ThreadStringBuilder, AppendsLinesAndSavesAsUtf8WithByteOrderMark) {
    TThreadStringBuilder other;
    other.AppendLine(u"uno"_s);
    TThreadStringBuilder sb;
    sb.Append(u"città"_s);
    sb.AppendLine(QString());
    // The other builder contributes "uno" with its line break, and AppendLines adds one more. The
    // length is therefore 5 + 1 + 3 + 1 + 1 = 11 characters, and the null builder adds nothing.
    sb.AppendLines(&other);
    sb.AppendLines(nullptr);
    EXPECT_EQ(sb.ToString(), u"città\nuno\n\n"_s);
    EXPECT_EQ(sb.Length(), 11);

    QTemporaryDir dir;
    // The folder sub does not exist in the new temporary directory, so SaveToFile has to create
    // it.
    const QString file = dir.filePath(u"sub/log.txt"_s);
    ASSERT_TRUE(sb.SaveToFile(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + u"città\nuno\n\n"_s.toUtf8());
    sb.Clear();
    EXPECT_EQ(sb.Length(), 0);
}

TEST(DebugLog, NumbersItsLinesWithHeaderAndThreadAndEmptiesOnToString) {
    TDebugLog log(u"HDR"_s);
    log.AppendLine(u"first"_s);
    std::thread t([&] { log.AppendLine(u"second"_s); });
    t.join();
    log.AppendLineEmpty();
    const QStringList lines = log.ToString().split(QLatin1Char('\n'));
    // Three written lines end in three line breaks, so the split yields a fourth, empty element.
    // The blank line is bare, without header, time or number.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(u"[HDR] ["_s));
    EXPECT_TRUE(lines[0].endsWith(u", op number: 1, main thread] first"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u", op number: 2, thread: "_s));
    EXPECT_TRUE(lines[1].endsWith(u"] second"_s));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(log.ToString().isEmpty());
    log.AppendLine(u"third"_s);
    // Numbering goes on after ToString has emptied the log, and the blank line used up no number,
    // hence 3.
    EXPECT_TRUE(log.ToString().contains(u"op number: 3"_s));

    TDebugLog plain{QString()};
    plain.AppendLine(u"x"_s);
    EXPECT_TRUE(plain.ToString().startsWith(u"["_s));
}

}  // namespace TRepository_Client_Queue_Test_detail
