/*
 * Follows objects through the service that traces their creation and destruction and reports what
 * is left alive. The calls write log lines and update the counts from which the report is built.
 * Service, numbering helper and log all keep static state, so the fixture resets the three around
 * each test and collects the log lines through a callback. Tests then compare the collected texts,
 * or the report split at LF, by position.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TDebugUniqueId_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;

namespace TDebugUniqueId_Test_detail {

// The texts of the numbered trace lines ("<n> M|B <ms> <text>"); banner and block lines as they are.
class MemoryLeaks : public ::testing::Test {
protected:
    // The order matters: the log is reset, a first line brings out the banner, and only then is
    // the callback set, so FLines starts empty.
    void SetUp() override {
        TQBX_ServizioMemoryLeaks::DeleteInstance();
        TDebugUniqueIdHelper::DeleteInstance();
        TServizioLog::ResetState();
        TServizioLog::Writeln(u"start"_s);  // banner out of the way
        // Holds a pointer to this fixture, so TearDown must remove it before the object is gone.
        TServizioLog::SetOnLogCallback([this](const QString& ALine) {
            std::lock_guard guard(FLock);
            FLines.append(ALine);
        });
    }
    // The callback goes first, so nothing logged during the remaining resets reaches the fixture.
    void TearDown() override {
        TServizioLog::SetOnLogCallback({});
        TServizioLog::ResetState();
        TQBX_ServizioMemoryLeaks::DeleteInstance();
        TDebugUniqueIdHelper::DeleteInstance();
    }
    // Returns a copy made under the lock, so callers can go through it while the log keeps
    // writing.
    QStringList Lines() {
        std::lock_guard guard(FLock);
        return FLines;
    }
    // Number, level letter and milliseconds vary between runs and are cut off: "12 M 3
    // [TFoo][1]Create." becomes "[TFoo][1]Create.". Lines that do not match stay whole.
    QStringList Texts() {
        static const QRegularExpression re(u"^\\d+ [MB] \\d+ "_s);
        QStringList out;
        for (QString line : Lines()) out.append(line.remove(re));
        return out;
    }
    // Forgets only the collected lines. The objects and counts of the service remain, which lets a
    // test look at the trace of its last step alone.
    void Clear() {
        std::lock_guard guard(FLock);
        FLines.clear();
    }
    static QStringList ReportLines() { return TQBX_ServizioMemoryLeaks::BuildReport().split(QLatin1Char('\n')); }

    // Guards FLines between the log callback and the test's own reads.
    std::mutex FLock;
    QStringList FLines;
};


// Each class name has its own counter starting at 1. The header appears in brackets only when it
// is not empty, and the text follows after a space.
TEST_F(MemoryLeaks, IdsAreNumberedPerClassName) {
    EXPECT_EQ(TQBX_ServizioMemoryLeaks::OggettoCreato(u"TFoo"_s, QString(), QString()), 1);
    EXPECT_EQ(TQBX_ServizioMemoryLeaks::OggettoCreato(u"TFoo"_s, u"H"_s, u"due"_s), 2);
    EXPECT_EQ(TQBX_ServizioMemoryLeaks::OggettoCreato(u"TBar"_s, QString(), QString()), 1);
    EXPECT_EQ(TQBX_ServizioMemoryLeaks::OggettoCreato(u"tfoo"_s, QString(), QString()), 1);  // exact text
    EXPECT_EQ(Texts(), (QStringList{u"[TFoo][1]Create."_s, u"[TFoo][2][H]Create. due"_s, u"[TBar][1]Create."_s,
                                    u"[tfoo][1]Create."_s}));
}

TEST_F(MemoryLeaks, HelperNumberingRestartsAfterDeleteInstance) {
    EXPECT_EQ(TDebugUniqueIdHelper::GetUniqueId(u"k"_s), 1);
    EXPECT_EQ(TDebugUniqueIdHelper::GetUniqueId(u"k"_s), 2);
    TDebugUniqueIdHelper::DeleteInstance();
    EXPECT_EQ(TDebugUniqueIdHelper::GetUniqueId(u"k"_s), 1);
}

// Two dots mark the start of a phase and END its finish. The header comes from each call and is
// not remembered: the last call passes none, so its line lacks [Main].
TEST_F(MemoryLeaks, FullLifecycleLeavesNothingAndReportsOK) {
    const int32_t id = TQBX_ServizioMemoryLeaks::OggettoCreazioneAvviata(u"TFoo"_s, u"Main"_s, u"x"_s);
    EXPECT_EQ(id, 1);
    TQBX_ServizioMemoryLeaks::OggettoCreazioneTerminata(u"TFoo"_s, id, u"Main"_s, u"x"_s);
    TQBX_ServizioMemoryLeaks::OggettoDistruzioneAvviata(u"TFoo"_s, id, u"Main"_s, QString());
    TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TFoo"_s, id, QString(), u"x"_s);
    EXPECT_EQ(Texts(), (QStringList{u"[TFoo][1][Main]Create.. x"_s, u"[TFoo][1][Main]Create END. x"_s,
                                    u"[TFoo][1][Main].Destroy.."_s, u"[TFoo][1].Destroy END. x"_s}));

    const QStringList report = ReportLines();
    ASSERT_EQ(report.size(), 7);  // six lines ended by LF, plus the empty rest after the last LF
    EXPECT_EQ(report[0], QString());
    // The local time changes from run to run, so this line is matched by pattern.
    EXPECT_TRUE(
        QRegularExpression(u"^\\*\\*\\* QBX MEMORY LEAKS REPORT \\*\\*\\* Local: .+\\.$"_s).match(report[1]).hasMatch())
        << report[1].toStdString();
    EXPECT_EQ(report[2], u"  OK. NESSUN ERRORE MEMORY LEAKS."_s);
    EXPECT_EQ(report[3], u"  Oggetti creati: 1, distrutti: 1, residui: 0."_s);
    EXPECT_EQ(report[4], u"  ... QBX MEMORY LEAKS REPORT terminato. ..."_s);
    EXPECT_EQ(report[5], QString());
    EXPECT_EQ(report[6], QString());
}

// The wording depends on the object's state: "Destroy END." needs an earlier destroy start,
// otherwise the line says just "Destroy.".
TEST_F(MemoryLeaks, DestroyedWithoutDestroyBeginTracesThePlainWord) {
    const int32_t id = TQBX_ServizioMemoryLeaks::OggettoCreato(u"TFoo"_s, QString(), QString());
    Clear();
    TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TFoo"_s, id, QString(), QString());
    EXPECT_EQ(Texts(), QStringList{u"[TFoo][1].Destroy."_s});
}

// Ending the creation of an unregistered object is the one call that throws. The two destruction
// calls only write a line, so destroying something unknown does not raise.
TEST_F(MemoryLeaks, UnknownObjectsRaiseAtCreationEndAndAreOnlyTracedOtherwise) {
    try {
        TQBX_ServizioMemoryLeaks::OggettoCreazioneTerminata(u"TFoo"_s, 7, u"h"_s, u"t"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"[TQBX_ServizioMemoryLeaks].Internal_OggettoCreazioneTerminata() Impossibile "
                  u"trovare oggetto \"TFoo\".7 header: \"h\", text: \"t\"."_s);
    }
    // The lock was released: the service goes on.
    TQBX_ServizioMemoryLeaks::OggettoDistruzioneAvviata(u"TFoo"_s, 7, u"h"_s, u"t"_s);
    TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TFoo"_s, 7, u"h"_s, u"t"_s);
    EXPECT_EQ(Texts(), (QStringList{u"[TQBX_ServizioMemoryLeaks].Internal_OggettoDistruzioneAvviata() Impossibile "
                                    u"trovare oggetto \"TFoo\".7 header: \"h\", text: \"t\"."_s,
                                    u"[TQBX_ServizioMemoryLeaks].Internal_OggettoDistrutto() Impossibile "
                                    u"trovare oggetto \"TFoo\".7 header: \"h\", text: \"t\"."_s}));
    const QStringList report = ReportLines();
    // Nothing is left alive, yet the report is an error because an unknown object was destroyed.
    // That call still counts as destroyed, and the remainder is 0, not 0 - 1. value() gives an
    // empty string for a missing line, so a short report fails the check without an invalid
    // access.
    EXPECT_EQ(report.value(2), u"  ERR! *** QBX MEMORY LEAKS REPORT ERR ***"_s);
    EXPECT_EQ(report.value(3), u"  Oggetti creati: 0, distrutti: 1, residui: 0."_s);
}

TEST_F(MemoryLeaks, ReportListsLiveObjectsInRegistrationOrder) {
    TQBX_ServizioMemoryLeaks::OggettoCreato(u"TFoo"_s, QString(), QString());
    // Creation is started and never ended, so the object stays in state 0 but already counts as
    // created. OggettoCreato registers TFoo directly in state 1.
    TQBX_ServizioMemoryLeaks::OggettoCreazioneAvviata(u"TBar"_s, QString(), QString());
    const int32_t gone = TQBX_ServizioMemoryLeaks::OggettoCreato(u"TBaz"_s, QString(), QString());
    TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TBaz"_s, gone, QString(), QString());
    Clear();
    TQBX_ServizioMemoryLeaks::PrintReport();

    const QStringList lines = Lines();
    // The report has no CR LF: it travels as one line of the block.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(u" Segue 1 linea di testo.."_s));
    EXPECT_TRUE(lines[2].endsWith(u" Emissione di 1 linea di testo terminata."_s));
    const QStringList report = lines[1].split(QLatin1Char('\n'));
    // The six fixed lines, two for the live objects, and the empty rest after the last LF. TBaz
    // was destroyed and is not listed, so three created minus one destroyed leaves two.
    ASSERT_EQ(report.size(), 9);
    EXPECT_EQ(report[2], u"  ERR! *** QBX MEMORY LEAKS REPORT ERR ***"_s);
    EXPECT_EQ(report[3], u"  Oggetti creati: 3, distrutti: 1, residui: 2."_s);
    EXPECT_EQ(report[4], u"  Obj 1) ClassName: \"TFoo\", Id: 1, State: 1."_s);
    EXPECT_EQ(report[5], u"  Obj 2) ClassName: \"TBar\", Id: 1, State: 0."_s);
    EXPECT_EQ(report[6], u"  ... QBX MEMORY LEAKS REPORT terminato. ..."_s);
}

// What counts is activity since the last report, not whether objects are alive: TFoo still exists
// at the second call, yet nothing is written. Its destruction makes a report due again.
TEST_F(MemoryLeaks, ReportIfNeededWritesOnlyAfterSomethingHappened) {
    TQBX_ServizioMemoryLeaks::PrintReport_SeNecessario();
    EXPECT_TRUE(Lines().isEmpty());  // nothing happened yet
    const int32_t id = TQBX_ServizioMemoryLeaks::OggettoCreato(u"TFoo"_s, QString(), QString());
    TQBX_ServizioMemoryLeaks::PrintReport();
    Clear();
    TQBX_ServizioMemoryLeaks::PrintReport_SeNecessario();
    EXPECT_TRUE(Lines().isEmpty());
    TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TFoo"_s, id, QString(), QString());
    Clear();
    TQBX_ServizioMemoryLeaks::PrintReport_SeNecessario();
    // One opening line, the report as a single line, and one closing line.
    EXPECT_EQ(Lines().size(), 3);
}

// Six threads with 50 objects each share one class name, so all of them compete for the same
// counter and register.
TEST_F(MemoryLeaks, ManyThreadsGetDistinctIdsAndBalanceOut) {
    constexpr int kThreads = 6;
    constexpr int kPerThread = 50;
    std::vector<std::thread> threads;
    std::mutex idsLock;
    std::vector<int32_t> ids;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) {
                const int32_t id = TQBX_ServizioMemoryLeaks::OggettoCreazioneAvviata(u"TRow"_s, QString(), QString());
                TQBX_ServizioMemoryLeaks::OggettoCreazioneTerminata(u"TRow"_s, id, QString(), QString());
                TQBX_ServizioMemoryLeaks::OggettoDistrutto(u"TRow"_s, id, QString(), QString());
                // Protects only the vector. It is taken after the service calls, so those really
                // overlap between threads.
                std::lock_guard guard(idsLock);
                ids.push_back(id);
            }
        });
    // The threads use this function's locals by reference, so they must end before it returns.
    // After the joins, ids can be read without its lock.
    for (auto& th : threads) th.join();
    std::sort(ids.begin(), ids.end());
    // Once sorted, the ids must be exactly 1 to 300: a duplicate or a gap shifts a value away from
    // i + 1.
    for (int i = 0; i < kThreads * kPerThread; ++i) EXPECT_EQ(ids[size_t(i)], i + 1);
    const QStringList report = ReportLines();
    EXPECT_EQ(report.value(2), u"  OK. NESSUN ERRORE MEMORY LEAKS."_s);
    EXPECT_EQ(report.value(3), u"  Oggetti creati: 300, distrutti: 300, residui: 0."_s);
}

}  // namespace TDebugUniqueId_Test_detail
