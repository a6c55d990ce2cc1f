/*
 * Copies the builder's values once, so later changes to the builder do not reach parameters
 * already built.
 */
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

TLogFileControllerParams::TLogFileControllerParams(const ILogFileControllerParamsBuilder& ABuilder)
    : FLogFolderPath(ABuilder.GetLogFolderPath()),
      FCodeLength(ABuilder.GetCodeLength()),
      FFileNamePrefix(ABuilder.GetFileNamePrefix()),
      FIsDateUTC(ABuilder.GetDateTimeForLogFileNameIsUTC()),
      FLogFilesMaxCount(ABuilder.GetLogFilesMaxCount()) {}

TDateTime TLogFileControllerParams::GetDateTimeForLogFileName() const {
    // Read from the clock on each call, not fixed at construction, so two calls can give different
    // times.
    return FIsDateUTC ? TClock::NowUTC() : TClock::Now();
}

std::shared_ptr<ILogFileControllerParams> TLogFileControllerParamsBuilder::Build() const {
    return std::make_shared<TLogFileControllerParams>(*this);
}
