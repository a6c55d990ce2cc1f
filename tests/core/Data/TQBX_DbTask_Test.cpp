/*
 * Runs database work inside a transaction, first directly on a given connection, then as a
 * background task whose end procedure comes back to the main thread. The row count of table T
 * tells a commit from a rollback, and a counter raised by TText's destructor tells when owned
 * objects are released. The StartTask tests start the manager first and then keep an event loop
 * turning, because the main thread has to be free to receive the end procedure.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "DbTestSupport.h"
#include "Data/TQBX_DbTask_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_DbTask_Test_detail {
using namespace db_test;

// A payload that raises a counter when it is destroyed, so a test can see who still owns it. The
// counter is borrowed and must outlive the object; it is atomic so that one thread can raise it
// while another polls it.
class TText : public TObject {
public:
    explicit TText(QString a_text, std::atomic<int>* a_freed = nullptr) : Text(std::move(a_text)), Freed(a_freed) {}
    ~TText() override {
        if (Freed) ++*Freed;
    }
    QString Text;
    std::atomic<int>* Freed;
};

class DbTask : public ::testing::Test {
protected:
    // F is already built when this body runs, although it is declared below. The temporary
    // connection closes at the end of the statement, so the tests start with none left over from
    // the setup.
    DbTask() { Open(F.DbFile())->ExecSQL(u"CREATE TABLE T (X INTEGER NOT NULL)"_s); }
    TDbFixture F;

    int64_t Rows() { return Scalar(F.DbFile(), u"SELECT COUNT(*) FROM T"_s); }
    // Polls instead of blocking: between two looks at the condition it runs a local event loop for
    // about 10 ms, which lets calls queued for this thread arrive. After kHangMs it simply returns
    // without failing, so callers must check the condition again themselves.
    static void WaitFor(const std::function<bool()>& a_done) {
        QElapsedTimer waited;
        waited.start();
        while (!a_done() && waited.elapsed() < calvexa_test::kHangMs) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
};

TEST_F(DbTask, CommittedWorkHandsBackItsObjectAndArguments) {
    TSQLiteConnection conn({u"Database="_s + F.DbFile()});  // closed: opened for the work, closed again
    auto result = TDBTask::ExecuteTransaction(
        conn, u"ins"_s,
        [](TSQLiteConnection& a_conn, TObject* a_args) -> std::unique_ptr<TObject> {
            a_conn.ExecSQL(u"INSERT INTO T VALUES (1); INSERT INTO T VALUES (2);"_s);
            // The cast is unchecked and holds because the arguments passed below are a TText.
            return std::make_unique<TText>(static_cast<TText*>(a_args)->Text + u" done"_s);
        },
        std::make_unique<TText>(u"args"_s));
    EXPECT_FALSE(conn.Connected());
    EXPECT_TRUE(result->CommitEseguito());
    EXPECT_EQ(result->Error(), 0);
    EXPECT_EQ(result->ErrorMessage(), QString());
    EXPECT_EQ(result->FuncName(), u"ins"_s);
    EXPECT_GE(result->ElapsedMilliseconds(), 0);
    // The flag follows ownership: true while the result holds the object, false once
    // TakeFuncResult has handed it over. The arguments are not taken, so their flag stays true.
    EXPECT_TRUE(result->FuncResult_Dealloca());
    std::unique_ptr<TText> taken = OwnedCast<TText>(result->TakeFuncResult());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Text, u"args done"_s);
    EXPECT_FALSE(result->FuncResult_Dealloca());
    EXPECT_TRUE(result->FuncArgs_Dealloca());
    EXPECT_EQ(Rows(), 2);
}

TEST_F(DbTask, ADatabaseErrorRollsBackAndReportsTheEnginesMessage) {
    auto conn = Open(F.DbFile());
    auto result = TDBTask::ExecuteTransaction(
        *conn, u"bad"_s,
        [](TSQLiteConnection& a_conn, TObject*) -> std::unique_ptr<TObject> {
            // This insert succeeds and the next one breaks the NOT NULL rule; the final count of 0
            // shows that the good row was undone too.
            a_conn.ExecSQL(u"INSERT INTO T VALUES (1)"_s);
            a_conn.ExecSQL(u"INSERT INTO T VALUES (NULL)"_s);
            return nullptr;
        },
        nullptr);
    EXPECT_TRUE(conn->Connected());  // left open as it was
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_FALSE(result->CommitEseguito());
    EXPECT_EQ(result->Error(), -1);
    EXPECT_EQ(result->ErrorMessage(), u"NOT NULL constraint failed: T.X"_s);
    EXPECT_EQ(result->FuncResult(), nullptr);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(DbTask, AnotherExceptionRollsBackAndPassesOn) {
    auto conn = Open(F.DbFile());
    // Unlike a database error, which becomes a result with Error() -1, this exception leaves the
    // call itself, and the rollback has already happened when it arrives.
    EXPECT_THROW((void)TDBTask::ExecuteTransaction(
                     *conn, u"raise"_s,
                     [](TSQLiteConnection& a_conn, TObject*) -> std::unique_ptr<TObject> {
                         a_conn.ExecSQL(u"INSERT INTO T VALUES (1)"_s);
                         throw Exception(u"not a database error"_s);
                     },
                     nullptr),
                 Exception);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(DbTask, ResultFreesWhatItStillOwns) {
    std::atomic<int> freed{0};
    {
        auto r = TDbTaskResult::OK(5, u"x"_s, std::make_unique<TText>(u"a"_s, &freed),
                                   std::make_unique<TText>(u"r"_s, &freed));
        // Taking the arguments moves them to kept, so the reset frees just the work's object and
        // the counter reads 1. It reaches 2 when kept leaves the inner block.
        std::unique_ptr<TObject> kept = r->TakeFuncArgs();
        r.reset();
        EXPECT_EQ(freed, 1);
    }
    EXPECT_EQ(freed, 2);
    auto err = TDbTaskResult::ERR(7, u"y"_s, nullptr, u"msg"_s, -1);
    EXPECT_EQ(err->ElapsedMilliseconds(), 7);
    EXPECT_FALSE(err->CommitEseguito());
    EXPECT_EQ(err->ErrorMessage(), u"msg"_s);
}

TEST_F(DbTask, StartTaskRunsOnAPoolThreadAndEndsOnTheMainThread) {
    F.StartManager();
    // Both flags start at the opposite of the expected value, so a callback that did not run
    // cannot pass for a correct one.
    std::atomic<bool> workOnMain{true};
    std::atomic<bool> endOnMain{false};
    std::atomic<int> freed{0};
    bool ended = false;
    bool committed = false;
    QString name;
    TDBTask::StartTask(
        u"task"_s, std::make_unique<TText>(u"a"_s, &freed),
        [&](TSQLiteConnection& a_conn, TObject*) -> std::unique_ptr<TObject> {
            workOnMain = QThread::currentThread() == qApp->thread();
            a_conn.ExecSQL(u"INSERT INTO T VALUES (5)"_s);
            return std::make_unique<TText>(u"r"_s, &freed);
        },
        [&](const QString& a_name, TDbTaskResult& a_result) {
            endOnMain = QThread::currentThread() == qApp->thread();
            name = a_name;
            committed = a_result.CommitEseguito();
            ended = true;
        });
    // Waiting for ended alone would be too early: the end procedure still uses the result by
    // reference, so the two objects are freed only after it returns.
    WaitFor([&] { return ended && freed == 2; });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(workOnMain);
    EXPECT_TRUE(endOnMain);
    EXPECT_EQ(name, u"task"_s);
    EXPECT_TRUE(committed);
    EXPECT_EQ(freed, 2);  // the result freed the arguments and the work's object
    EXPECT_EQ(Rows(), 1);
}

TEST_F(DbTask, ATaskWhoseWorkRaisesEndsWithoutTheEndProcedure) {
    F.StartManager();
    std::atomic<bool> reported{false};
    // The hook is static and refers to a local variable, so it is cleared below before that
    // variable goes out of scope.
    TDBTask::SetErrorHook([&](const QString&) { reported = true; });
    bool ended = false;
    TDBTask::StartTask(
        u"raise"_s, nullptr,
        [](TSQLiteConnection&, TObject*) -> std::unique_ptr<TObject> { throw Exception(u"boom"_s); },
        [&](const QString&, TDbTaskResult&) { ended = true; });
    // The end procedure is expected not to run, so the error hook is the one signal the test can
    // wait for.
    WaitFor([&] { return reported.load(); });
    TDBTask::SetErrorHook(nullptr);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(ended);
}

}  // namespace
