#include "Foundation/TStopWatch_LogHelper_Unit.h"

TStopWatch_LogHelper::TStopWatch_LogHelper() {
    FTimer.start();
    FRunning = true;
}

TStopWatch_LogHelper::~TStopWatch_LogHelper() { Stop(); }

void TStopWatch_LogHelper::Print_FmtMs(const QString&) {
    FTimer.restart();
    FStoppedAtMs = 0;
    FRunning = true;
}

void TStopWatch_LogHelper::Stop() {
    if (!FRunning) return;
    FStoppedAtMs = FTimer.elapsed();
    FRunning = false;
}

int64_t TStopWatch_LogHelper::ElapsedMilliseconds() const { return FRunning ? FTimer.elapsed() : FStoppedAtMs; }
