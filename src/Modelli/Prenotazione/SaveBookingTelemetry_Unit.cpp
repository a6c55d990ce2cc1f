/*
 * Splits one running stopwatch into laps: the constructor starts it, each lap call stores what a
 * restart returns, and calls made out of order would put time in the wrong lap.
 */
#include "Modelli/Prenotazione/SaveBookingTelemetry_Unit.h"

TSaveBookingTelemetryBuilder::TSaveBookingTelemetryBuilder() { FSW.start(); }

int64_t TSaveBookingTelemetryBuilder::Giro() { return FSW.restart(); }

void TSaveBookingTelemetryBuilder::TaskStarted() { FTaskStartedMs = Giro(); }

void TSaveBookingTelemetryBuilder::SaveBookingStarted() { FSaveBookingStartedMs = Giro(); }

void TSaveBookingTelemetryBuilder::SaveBookingFinished() { FSaveBookingFinishedMs = Giro(); }

std::shared_ptr<ISaveBookingTelemetry> TSaveBookingTelemetryBuilder::Build() const {
    return std::make_shared<TSaveBookingTelemetry>(FTaskStartedMs, FSaveBookingStartedMs, FSaveBookingFinishedMs);
}
