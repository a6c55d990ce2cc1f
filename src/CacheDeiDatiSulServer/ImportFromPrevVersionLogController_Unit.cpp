#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"

#include <memory>
#include <mutex>

#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TLogFileControllerParams_Unit.h"
#include "Foundation/TLogFileController_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportFromPrevVersionLogController_Unit_detail {
std::once_flag gOnce;
std::unique_ptr<TLogFileController> gLog;
}  // namespace ImportFromPrevVersionLogController_Unit_detail

namespace IFPV_D = ImportFromPrevVersionLogController_Unit_detail;

TImportFromPrevVersionLogController::TImportFromPrevVersionLogController() {
    std::call_once(IFPV_D::gOnce, [] {
        try {
            TLogFileControllerParamsBuilder b;
            b.SetLogFolderPath(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs());
            b.SetCodeLength(5);
            b.SetFileNamePrefix(u"ImportFromPrevVersionLog"_s);
            b.SetLogFilesMaxCount(5);
            b.SetDateTimeForLogFileNameIsUTC(false);
            IFPV_D::gLog = std::make_unique<TLogFileController>(b.Build());
        } catch (...) {
            IFPV_D::gLog.reset();  // the log never stops an import
        }
    });
}

void TImportFromPrevVersionLogController::WriteLine(const QString& AText) {
    if (!IFPV_D::gLog) return;
    try {
        if (AText.isEmpty())
            IFPV_D::gLog->WriteEmptyLine();
        else
            IFPV_D::gLog->WriteLine(AText);
    } catch (...) {
    }
}

QString TImportFromPrevVersionLogController::SharedLogFilePathAndName() {
    return IFPV_D::gLog ? IFPV_D::gLog->GetFilePathAndName() : QString();
}
