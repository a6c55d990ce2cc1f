#pragma once
// The price-list editor's bridge to the stored data: packages, resources, seasons and beaches
// turned into the editor's view models, every stored price grid turned into an editor grid, the
// row-group templates loaded and saved, and an edited grid written back into the price list of
// its package or resource, where the price calculation reads it.
//
// Every operation reads what it needs itself; every returned object is new and owned by the
// caller. Two saves must not run at the same time (the repositories rewrite whole files).

#include <QString>
#include <memory>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class TElencoDi_Pacchetto;
class TElencoDi_Spiaggia;
class TListino_Completo;
class TListino_GrigliaPrezzi;
class TPacchetto;
class TPriceList_Beach_RowViewModel_List;
class TPriceList_Grid_RowGroup_Prototype_List;
class TPriceList_LeftBar_List_Packets_ViewModel;
class TPriceList_LeftBar_List_Seasons_ViewModel;
class TRisorsa;
class TRisorse;
class TStagione;
class TStagioni;
struct TPriceListVMData;

struct TPriceList_Adapters {
    TPriceList_Adapters() = delete;

    // Everything the editor shows; tolerates unreadable packages or seasons, a missing topology
    // and a missing templates file.
    static std::unique_ptr<TPriceListVMData> Data_Select();
    static bool Seasons_Reload(TPriceListVMData* AData);
    static bool Packets_Reload(TPriceListVMData* AData);

    static std::unique_ptr<TElencoDi_Pacchetto> Packets_Select();
    static std::unique_ptr<TRisorse> Resources_Select();
    static std::unique_ptr<TStagioni> Seasons_Select();
    // The beaches of the local topology laid out with editor version 2 or later; null without one.
    static std::unique_ptr<TElencoDi_Spiaggia> Beaches_Select();

    static std::unique_ptr<TPacchetto> Packet_SelectOne(const QString& APacketId);
    [[nodiscard]] static bool Packet_Save(TPacchetto* APacket);
    [[nodiscard]] static bool Packet_Delete(const QString& APacketId);
    static std::unique_ptr<TRisorsa> Resource_SelectOne(const QString& AResourceId);
    [[nodiscard]] static bool Resource_Save(TRisorsa* AResource);
    [[nodiscard]] static bool Resource_Delete(const QString& AResourceId);
    static std::unique_ptr<TStagione> Season_SelectOne(const QString& ASeasonId);
    [[nodiscard]] static bool Season_Save(TStagione* ASeasonDescription);
    [[nodiscard]] static bool Season_Delete(const QString& ASeasonId);

    static std::unique_ptr<TPriceList_LeftBar_List_Packets_ViewModel> Packets_ToPriceListVM(
        const TElencoDi_Pacchetto* AV2017_Packets, const TRisorse* AV2017_Resources,
        const TElencoDi_Spiaggia* AV2017_Beaches);
    static std::unique_ptr<TPriceList_LeftBar_List_Seasons_ViewModel> Seasons_ToPriceListVM(const TStagioni* ASeasons);
    static std::unique_ptr<TPriceList_Beach_RowViewModel_List> Beaches_ToPriceListVM(const TElencoDi_Spiaggia* ABeaches);

    // Null for a null or empty stored grid.
    static std::unique_ptr<TPriceList_Grid_ViewModel> Grid_v2017_to_v2018(const TListino_GrigliaPrezzi* AV2017_Grid,
                                                                          TPriceList_GridVM_ModelKind ModelKind,
                                                                          const QString& ModelId,
                                                                          const QString& SeasonId);
    static void Grid_v2018_to_v2017(const TPriceList_Grid_ViewModel* ANewGrid, TListino_GrigliaPrezzi* AV2017_Grid);
    // Reads the package or resource afresh, writes the grid into its price list (the seasonal
    // grid for the seasonal season id) and saves it. Raises "Error Message" for a model kind
    // outside the enumeration.
    [[nodiscard]] static bool SalvaGridNelRepository(const TPriceList_Grid_ViewModel* ANewGrid,
                                                     TPriceList_GridVM_ModelKind ModelKind, const QString& ModelId,
                                                     const QString& SeasonId, QString& AErrorText);

    // The stored templates, or the default list when none can be read.
    static std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> FileESettori_ReadV2018();
    static bool FileESettori_ReadV2018_InModel(TPriceList_Grid_RowGroup_Prototype_List* ADest);
    [[nodiscard]] static bool FileESettori_SaveV2018(const TPriceList_Grid_RowGroup_Prototype_List* ARowsGroupsTemplates);
    static std::unique_ptr<TListino_Completo> FileESettori_ReadV2017();
    [[nodiscard]] static bool FileESettori_SaveV2017(const TListino_Completo* AV2017Data);
    static std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> FileESettori_V2017_to_v2018(
        const TListino_Completo* AV2017Data);
    static std::unique_ptr<TListino_Completo> FileESettori_V2018_to_v2017(
        const TPriceList_Grid_RowGroup_Prototype_List* ARowsGroupsTemplates);
};
