#pragma once
// The program's store for the copy of seasons and price lists: the price-list adapters and the
// project-cache flag. Use it from a pool task, never beside a grid save (the repositories
// rewrite whole files):
//   TSeasonAndPriceList_CopyFromPreviousYear copy(std::make_shared<TSeasonAndPriceList_CopyStore_Adapters>());
//   QString err; const bool ok = copy.CopySeasons_Read(2024, 2025, err);

#include "Modelli/Listini/TSeasonAndPriceList_CopyFromPreviousYear_Unit.h"

class TSeasonAndPriceList_CopyStore_Adapters final : public ISeasonAndPriceList_CopyStore {
public:
    std::unique_ptr<TPriceListVMData> Data_Select() override;
    std::unique_ptr<TStagioni> Seasons_Select() override;
    [[nodiscard]] bool Season_Save(TStagione* ASeason) override;
    [[nodiscard]] bool SalvaGridNelRepository(const TPriceList_Grid_ViewModel* ANewGrid, TPriceList_GridVM_ModelKind AModelKind,
                                              const QString& AModelId, const QString& ASeasonId,
                                              QString& AErrorText) override;
    void InvalidateCache() override;

    // A copier over this store.
    static std::unique_ptr<TSeasonAndPriceList_CopyFromPreviousYear> CreateCopier();
};
