/*
 * Passes reads and saves of seasons and price lists straight on to the static methods of
 * TPriceList_Adapters, so results and failures are the adapters' own. The class has no fields,
 * which makes one instance as good as another. Only the cache flag and the making of a copier are
 * handled here.
 */
#include "App/SeasonAndPriceList_CopyStore_Adapters_Unit.h"

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"

std::unique_ptr<TPriceListVMData> TSeasonAndPriceList_CopyStore_Adapters::Data_Select() {
    return TPriceList_Adapters::Data_Select();
}

std::unique_ptr<TStagioni> TSeasonAndPriceList_CopyStore_Adapters::Seasons_Select() {
    return TPriceList_Adapters::Seasons_Select();
}

bool TSeasonAndPriceList_CopyStore_Adapters::Season_Save(TStagione* ASeason) {
    return TPriceList_Adapters::Season_Save(ASeason);
}

bool TSeasonAndPriceList_CopyStore_Adapters::SalvaGridNelRepository(const TPriceList_Grid_ViewModel* ANewGrid,
                                                                    TPriceList_GridVM_ModelKind AModelKind,
                                                                    const QString& AModelId, const QString& ASeasonId,
                                                                    QString& AErrorText) {
    // AErrorText is handed through by reference, so the caller sees the adapter's message
    // unchanged.
    return TPriceList_Adapters::SalvaGridNelRepository(ANewGrid, AModelKind, AModelId, ASeasonId, AErrorText);
}

void TSeasonAndPriceList_CopyStore_Adapters::InvalidateCache() {
    // Needs the global service to be set up, since its cache logger goes to the helper.
    TServerCache_Info_LocalFileHelper cache(GetGlobalService()->GetProjectLocalCacheLogger());
    (void)cache.InvalidateCache();
}

std::unique_ptr<TSeasonAndPriceList_CopyFromPreviousYear> TSeasonAndPriceList_CopyStore_Adapters::CreateCopier() {
    // The copier receives a new store of its own through a shared pointer, so the caller has no
    // store to keep alive.
    return std::make_unique<TSeasonAndPriceList_CopyFromPreviousYear>(
        std::make_shared<TSeasonAndPriceList_CopyStore_Adapters>());
}
