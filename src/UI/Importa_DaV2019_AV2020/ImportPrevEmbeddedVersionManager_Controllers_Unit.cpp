// The manager's two controllers whose classes live with the import screens.
#include "ImportPrevEmbeddedVersionManager_Unit.h"

#include "Importa_DaV2019_AV2020/ImportPrevEmbeddedProjectController_Unit.h"
#include "Importa_DaV2019_AV2020/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"

// Each call builds a new controller from the season year the manager holds at that moment. This
// method stores no pointer to it, so the controller lives as long as the callers keep the returned
// one.
std::shared_ptr<IImportPrevEmbeddedProjectController>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedProjectController() const {
    return std::make_shared<TImportPrevEmbeddedProjectController>(FPrevSeasonYear);
}

std::shared_ptr<IImportPrevEmbeddedSameSeasonBookingsInLocalDBController>
TImportPrevEmbeddedVersionManager::CreateImportPrevEmbeddedSameSeasonBookingsInLocalDBController() const {
    return std::make_shared<TImportPrevEmbeddedSameSeasonBookingsInLocalDBController>(FPrevSeasonYear);
}
