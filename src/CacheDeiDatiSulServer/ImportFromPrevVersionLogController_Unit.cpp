/*
 * Gives every controller a shared pointer to one process-wide log writer and passes text on to it,
 * dropping any exception so that a log problem cannot interrupt the caller. gLock covers obtaining
 * and looking up the writer, not the writing itself.
 */
#include "CacheDeiDatiSulServer/ImportFromPrevVersionLogController_Unit.h"

#include <memory>
#include <mutex>

#include "Foundation/TLogFileController_Unit.h"
#include "Foundation/TSeasonLogger_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportFromPrevVersionLogController_Unit_detail {
std::mutex gLock;
TSeasonLogger gLog{u"ImportFromPrevVersionLog"_s, 5, 5};

std::shared_ptr<TLogFileController> Writer() {
    std::lock_guard lock(gLock);
    try {
        return gLog.Get();
    } catch (...) {
        return nullptr;  // the log never stops an import
    }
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
    // Used only while gLock is held, so no concurrent Writer() call can run Get() between the null
    // test and the path lookup.
    const std::shared_ptr<TLogFileController>& log = IFPV_D::gLog.Current();
    return log ? log->GetFilePathAndName() : QString();
}
