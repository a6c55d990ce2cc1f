#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"

#include <memory>
#include <mutex>

#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportFromPrevVersionLogController_Unit_detail {
std::mutex gLock;
// The shared writer and the Log folder it was made for: another folder (another documents
// folder) gets a writer of its own, so that nothing is written where the folder was before.
QString gCartella;
std::shared_ptr<TLogFileController> gLog;

std::shared_ptr<TLogFileController> Writer() {
    const QString cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs();
    std::lock_guard lock(gLock);
    if (gLog && cartella == gCartella) return gLog;
    gLog.reset();
    gCartella = cartella;
    try {
        TLogFileControllerParamsBuilder b;
        b.SetLogFolderPath(cartella);
        b.SetCodeLength(5);
        b.SetFileNamePrefix(u"ImportFromPrevVersionLog"_s);
        b.SetLogFilesMaxCount(5);
        b.SetDateTimeForLogFileNameIsUTC(false);
        gLog = std::make_shared<TLogFileController>(b.Build());
    } catch (...) {
        gLog.reset();  // the log never stops an import
    }
    return gLog;
}
}  // namespace ImportFromPrevVersionLogController_Unit_detail

namespace IFPV_D = ImportFromPrevVersionLogController_Unit_detail;

TImportFromPrevVersionLogController::TImportFromPrevVersionLogController() : FLog(IFPV_D::Writer()) {}

TImportFromPrevVersionLogController::~TImportFromPrevVersionLogController() = default;

void TImportFromPrevVersionLogController::WriteLine(const QString& AText) {
    if (!FLog) return;
    try {
        if (AText.isEmpty())
            FLog->WriteEmptyLine();
        else
            FLog->WriteLine(AText);
    } catch (...) {
    }
}

QString TImportFromPrevVersionLogController::SharedLogFilePathAndName() {
    std::lock_guard lock(IFPV_D::gLock);
    return IFPV_D::gLog ? IFPV_D::gLog->GetFilePathAndName() : QString();
}
