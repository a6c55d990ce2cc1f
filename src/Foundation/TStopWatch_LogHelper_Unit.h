#pragma once
// A stopwatch for diagnostics: started when it is made, stopped when it goes. Print_FmtMs with a
// text restarts the measurement and prints nothing; what was measured is read with
// ElapsedMilliseconds.

#include <QElapsedTimer>
#include <QString>
#include <cstdint>

class TStopWatch_LogHelper {
public:
    TStopWatch_LogHelper();
    ~TStopWatch_LogHelper();
    TStopWatch_LogHelper(const TStopWatch_LogHelper&) = delete;
    TStopWatch_LogHelper& operator=(const TStopWatch_LogHelper&) = delete;

    // Restarts the measurement; the text is not written anywhere.
    void Print_FmtMs(const QString& a_testo);
    void Stop();
    bool IsRunning() const { return FRunning; }
    // Milliseconds since the start or the last restart (up to Stop when stopped).
    int64_t ElapsedMilliseconds() const;

private:
    QElapsedTimer FTimer;
    int64_t FStoppedAtMs = 0;
    bool FRunning = false;
};
