#pragma once
// The logger interface that owners hold, its do-nothing form, and the thread facts that
// every log line reports.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class ILogFileController {
public:
    virtual ~ILogFileController() = default;
    // Appends one entry (header, framed text). Callable from any thread; never raises.
    virtual void WriteLine(const QString& AText) = 0;
    // Appends a single line feed; not an entry.
    virtual void WriteEmptyLine() = 0;
};

// Accepts every call and writes nothing.
class TSingleFileBasedLogNull : public ILogFileController {
public:
    void WriteLine(const QString& AText) override;
    void WriteEmptyLine() override;
};

// Which thread is writing, as the log lines tell it.
struct TLogThreadInfo {
    // The caller runs on the application's thread; false when there is no application object.
    static bool IsMainThread();
    // The platform's id of the calling thread (the kernel's thread id where there is one).
    static int64_t CurrentThreadId();
    // The platform's id of the application's thread (the process's first thread when there is
    // no application object).
    static int64_t MainThreadId();
};

struct TLogTextHelper {
    // A date-time in the default locale's short-date and long-time form ("03/05/24 09:05:31"
    // in Italian), without a zone name: the form the trace lines and reports show.
    static QString DefaultDateTimeText(TDateTime AValue);
};
