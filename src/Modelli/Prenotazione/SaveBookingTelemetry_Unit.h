#pragma once
// Three lap times of one booking save: from the queueing of the save task to its start, from the
// start to the repository call, and the call itself. The builder is made on the main thread just
// before the task is queued and then used by the task alone.

#include <QElapsedTimer>
#include <cstdint>
#include <memory>

class ISaveBookingTelemetry {
public:
    virtual ~ISaveBookingTelemetry() = default;
    virtual int64_t GetTaskStartedMs() const = 0;
    virtual int64_t GetBookingStartedMs() const = 0;
    virtual int64_t GetBookingFinishedMs() const = 0;
};

class ISaveBookingTelemetryBuilder {
public:
    virtual ~ISaveBookingTelemetryBuilder() = default;
    virtual void TaskStarted() = 0;
    virtual void SaveBookingStarted() = 0;
    virtual void SaveBookingFinished() = 0;
    // A new record of the three laps; may be called more than once.
    virtual std::shared_ptr<ISaveBookingTelemetry> Build() const = 0;
};

class TSaveBookingTelemetry final : public ISaveBookingTelemetry {
public:
    TSaveBookingTelemetry(int64_t a_taskStartedMs, int64_t a_saveBookingStartedMs, int64_t a_saveBookingFinishedMs)
        : FTaskStartedMs(a_taskStartedMs), FSaveBookingStartedMs(a_saveBookingStartedMs),
          FSaveBookingFinishedMs(a_saveBookingFinishedMs) {}
    int64_t GetTaskStartedMs() const override { return FTaskStartedMs; }
    int64_t GetBookingStartedMs() const override { return FSaveBookingStartedMs; }
    int64_t GetBookingFinishedMs() const override { return FSaveBookingFinishedMs; }

private:
    const int64_t FTaskStartedMs;
    const int64_t FSaveBookingStartedMs;
    const int64_t FSaveBookingFinishedMs;
};

// Each lap stores the milliseconds since the previous one (or since creation) and restarts the watch.
class TSaveBookingTelemetryBuilder final : public ISaveBookingTelemetryBuilder {
public:
    TSaveBookingTelemetryBuilder();
    void TaskStarted() override;
    void SaveBookingStarted() override;
    void SaveBookingFinished() override;
    std::shared_ptr<ISaveBookingTelemetry> Build() const override;

private:
    int64_t Giro();

    QElapsedTimer FSW;
    int64_t FTaskStartedMs = 0;
    int64_t FSaveBookingStartedMs = 0;
    int64_t FSaveBookingFinishedMs = 0;
};
