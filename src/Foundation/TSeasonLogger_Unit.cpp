#include "Foundation/TSeasonLogger_Unit.h"

#include <utility>

#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

TSeasonLogger::TSeasonLogger(QString a_prefix, int32_t a_maxCount, int32_t a_codeLength)
    : FPrefix(std::move(a_prefix)), FMaxCount(a_maxCount), FCodeLength(a_codeLength) {}

TSeasonLogger::~TSeasonLogger() = default;

const std::shared_ptr<TLogFileController>& TSeasonLogger::Get() {
    const QString cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs();
    if (FLogger && cartella == FCartella) return FLogger;
    FLogger.reset();
    TLogFileControllerParamsBuilder builder;
    builder.SetLogFolderPath(cartella);
    builder.SetCodeLength(FCodeLength);
    builder.SetFileNamePrefix(FPrefix);
    builder.SetDateTimeForLogFileNameIsUTC(false);
    builder.SetLogFilesMaxCount(FMaxCount);
    FLogger = std::make_shared<TLogFileController>(builder.Build());
    FCartella = cartella;
    return FLogger;
}
