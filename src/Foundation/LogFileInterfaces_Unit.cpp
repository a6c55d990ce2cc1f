#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QThread>
#include <QTime>

#if defined(Q_OS_LINUX)
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(Q_OS_MACOS)
#include <pthread.h>
#include <unistd.h>
#endif

#include <atomic>

void TSingleFileBasedLogNull::WriteLine(const QString&) {}

void TSingleFileBasedLogNull::WriteEmptyLine() {}

namespace {
// The id the application's thread had when it first asked for one; 0 = not known yet.
std::atomic<int64_t> g_mainThreadId{0};

int64_t ThreadIdOfCaller() {
#if defined(Q_OS_LINUX)
    return int64_t(::syscall(SYS_gettid));
#elif defined(Q_OS_MACOS)
    uint64_t id = 0;
    pthread_threadid_np(nullptr, &id);
    return int64_t(id);
#else
    return int64_t(reinterpret_cast<intptr_t>(QThread::currentThreadId()));
#endif
}
}  // namespace

bool TLogThreadInfo::IsMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    const bool isMain = app != nullptr && QThread::currentThread() == app->thread();
    if (isMain && g_mainThreadId.load(std::memory_order_relaxed) == 0)
        g_mainThreadId.store(ThreadIdOfCaller(), std::memory_order_relaxed);
    return isMain;
}

int64_t TLogThreadInfo::CurrentThreadId() { return ThreadIdOfCaller(); }

int64_t TLogThreadInfo::MainThreadId() {
    if (IsMainThread()) return ThreadIdOfCaller();
    const int64_t known = g_mainThreadId.load(std::memory_order_relaxed);
    if (known != 0) return known;
#if defined(Q_OS_LINUX)
    // The process's first thread has the process id as its thread id.
    return int64_t(::getpid());
#else
    return 0;
#endif
}

namespace {
// The locale's long time format without its zone letters ("HH:mm:ss t" -> "HH:mm:ss").
QString TimeFormatWithoutZone(const QString& AFormat) {
    QString out;
    bool quoted = false;
    for (const QChar c : AFormat) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    return out.trimmed();
}
}  // namespace

QString TLogTextHelper::DefaultDateTimeText(TDateTime AValue) {
    // Fields taken as they are: a UTC value must not pass through the local zone.
    int y, mo, d, h, mi, s, ms;
    DateTimeCore::DecodeDateTime(AValue, y, mo, d, h, mi, s, ms);
    const QLocale locale;
    return locale.toString(QDate(y, mo, d), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(QTime(h, mi, s, ms), TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}
