/*
 * Carries price-list data between the stored model and the editor, in both directions. On the way
 * in, the Select functions read fresh lists and the ToPriceListVM and Grid_v2017_to_v2018
 * functions turn them into view models, which Data_Select gathers into one object. On the way out,
 * an edited grid is written into the price list of a newly read package or resource, that object
 * is saved through its repository, and the saved list is then published to the running TCalvexa
 * instance. The two sides share two conventions: editor indexes start at 1 where stored ones start
 * at 0, and the id PriceList_SeasonId_AllSeasons stands for the seasonal grid.
 */
#include "App/PriceList_Adapters_Unit.h"

#include <QtDebug>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "App/Pacchetti_ViewRepository_Unit.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "App/Risorse_ViewRepository_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using Kind = TPriceList_GridVM_ModelKind;

namespace {
// One constant for both uses, so the package grids and the package rows of the left bar are built
// in the same order.
constexpr auto kPacketsOrder = TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto;

// Adds the seasonal grid first, then the days grid of each given season that has one. An empty
// stored grid converts to null, and that null is handed on to Add as it is.
void AppendGrids(TPriceList_Grid_ViewModel_List* a_grids, const TListino_List* a_listino, Kind a_kind,
                 const QString& a_modelId, const QList<TStagione*>& a_seasons) {
    if (!a_listino) return;
    // The seasonal grid has no season of its own, so it is tagged with the special id;
    // ScriviNelListino recognises the same id when the grid comes back.
    a_grids->Add(TPriceList_Adapters::Grid_v2017_to_v2018(a_listino->Stagionali(), a_kind, a_modelId,
                                                          PriceList_SeasonId_AllSeasons));
    for (const TStagione* s : a_seasons) {
        // A season for which this price list holds no item, or an item without a days grid, simply
        // contributes nothing.
        const TListino_Item* item = a_listino->GetItem_PerStagione(s->StagioneId());
        if (item && item->FileEGiorni())
            a_grids->Add(TPriceList_Adapters::Grid_v2017_to_v2018(item->FileEGiorni(), a_kind, a_modelId,
                                                                  s->StagioneId()));
    }
}

// Writes the grid into the price list: the seasonal grid, or the season's days grid.
void ScriviNelListino(TListino_List* a_listino, const TPriceList_Grid_ViewModel* a_grid, const QString& a_seasonId) {
    // Set before the branches, so the price list is switched to the rows-by-days grids whichever
    // of the three paths below stores the prices.
    a_listino->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    if (a_seasonId == PriceList_SeasonId_AllSeasons) {
        TPriceList_Adapters::Grid_v2018_to_v2017(a_grid, a_listino->Stagionali());
        return;
    }
    // The season already has an item: its days grid is overwritten in place and marked as used,
    // and the other contents of the item are not touched here.
    if (TListino_Item* item = a_listino->GetItem_PerStagione(a_seasonId)) {
        item->FileEGiorniUsato = true;
        TPriceList_Adapters::Grid_v2018_to_v2017(a_grid, item->FileEGiorni());
        return;
    }
    // The season has no item yet, so the grid is converted into a local one and passed to
    // AddOrUpdate, which creates the item. The local grid ends with this function, so its address
    // must not be kept.
    TListino_GrigliaPrezzi temp;
    TPriceList_Adapters::Grid_v2018_to_v2017(a_grid, &temp);
    a_listino->AddOrUpdate(QString(), a_seasonId, true, true, &temp, false, false, nullptr);
}
// What the editor wrote reaches the running project at once: the list is read back from its
// file as a load reads it and published whole, so the beach window and the wizard price with it
// from the next question on. A list that cannot be read back leaves the published one as it is.
void PubblicaPacchetti() {
    // Only the package list is filled in; the other lists of the structure stay at their defaults.
    // The null check comes before the move, so a failed read never reaches SostituisciElenchi.
    TCalvexa_NuoviElenchi nuovi;
    nuovi.Pacchetti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    if (nuovi.Pacchetti) TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
}

// Works as PubblicaPacchetti does, with the resource list as the only one filled in.
void PubblicaRisorse() {
    TCalvexa_NuoviElenchi nuovi;
    nuovi.Risorse = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    if (nuovi.Risorse) TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
}

void PubblicaStagioni() {
    TCalvexa_NuoviElenchi nuovi;
    // Seasons are read through the TCalvexa instance itself, not through a separate reader as
    // packages and resources are.
    nuovi.Stagioni = TCalvexa::Instance().Seasons_LoadFromLocalJSONFile();
    if (nuovi.Stagioni) TCalvexa::Instance().SostituisciElenchi(std::move(nuovi));
}

// A write that succeeded is published; the write stays a success whatever the publication meets.
bool ESePubblica(bool a_scritto, void (*a_pubblica)()) {
    // The write has already run when this function is entered, because it is evaluated as the
    // argument. A failed write therefore publishes nothing, and an exception thrown by the write
    // itself goes to the caller, not to the handlers below.
    if (!a_scritto) return false;
    try {
        a_pubblica();
    } catch (const std::exception& e) {
        qWarning().noquote() << u"[PriceList] The saved list could not be published: "_s << ExceptionMessageText(e);
    } catch (...) {
        qWarning().noquote() << u"[PriceList] The saved list could not be published."_s;
    }
    // Reached after a failed publication too: the data is in the file by then, and false would
    // tell the caller that the save was lost.
    return true;
}
}  // namespace

// The four source lists belong to this function and are destroyed when it returns, so the view
// models may not point into them. Each list may be null; the conversions below accept that.
std::unique_ptr<TPriceListVMData> TPriceList_Adapters::Data_Select() {
    const std::unique_ptr<TElencoDi_Pacchetto> packets = Packets_Select();
    const std::unique_ptr<TRisorse> resources = Resources_Select();
    const std::unique_ptr<TStagioni> seasons = Seasons_Select();
    const std::unique_ptr<TElencoDi_Spiaggia> beaches = Beaches_Select();

    auto data = std::make_unique<TPriceListVMData>();
    data->PacketsVM = Packets_ToPriceListVM(packets.get(), resources.get(), beaches.get());
    data->SeasonVM = Seasons_ToPriceListVM(seasons.get());
    data->BeachVM = Beaches_ToPriceListVM(beaches.get());
    data->Grids = std::make_unique<TPriceList_Grid_ViewModel_List>();
    // The result can be ignored, as false is returned only for a null destination.
    FileESettori_ReadV2018_InModel(data->Grids->RowsGroupsTemplates());

    if (packets) {
        // Without readable seasons the list is empty, and AppendGrids then adds just the seasonal
        // grid of each price list.
        const QList<TStagione*> ordered =
            seasons ? seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC) : QList<TStagione*>();
        for (const TPacchetto* p : packets->ToArray(kPacketsOrder)) {
            // Packets_ToPriceListVM skips deleted packages as well, so no grid is loaded for a
            // package that has no row.
            if (p->IsDeleted()) continue;
            AppendGrids(data->Grids.get(), p->PrezzoNuovo(), Kind::plmk_Packet, p->PacchettoId(), ordered);
        }
        if (resources)
            for (const TRisorsa* r : resources->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome))
                AppendGrids(data->Grids.get(), r->PrezzoNuovo(), Kind::plmk_Resource, r->RisorsaId(), ordered);
    }
    return data;
}

// Replaces only the season rows; the grids already loaded stay as they are. True means that there
// was an object to fill, not that seasons were found: with an unreadable list the view model still
// holds its fixed first row.
bool TPriceList_Adapters::Seasons_Reload(TPriceListVMData* AData) {
    if (!AData) return false;
    AData->DisposeSeasonsVM();
    const std::unique_ptr<TStagioni> seasons = Seasons_Select();
    AData->SeasonVM = Seasons_ToPriceListVM(seasons.get());
    return true;
}

// Resources and beaches are read again too, because the package view model also contains the
// resource rows and the beach names. The grids and the separate beach view model are left alone.
bool TPriceList_Adapters::Packets_Reload(TPriceListVMData* AData) {
    if (!AData) return false;
    AData->DisposePacketsVM();
    const auto packets = Packets_Select();
    const auto resources = Resources_Select();
    const auto beaches = Beaches_Select();
    AData->PacketsVM = Packets_ToPriceListVM(packets.get(), resources.get(), beaches.get());
    return true;
}

std::unique_ptr<TElencoDi_Pacchetto> TPriceList_Adapters::Packets_Select() {
    return TPacchetti_ViewRepository().SelectAll_Pacchetti();
}

// OwnedCast moves the ownership of what SelectAll returns to a pointer of the concrete list type.
std::unique_ptr<TRisorse> TPriceList_Adapters::Resources_Select() {
    return OwnedCast<TRisorse>(TRisorse_ViewRepository().SelectAll());
}

std::unique_ptr<TStagioni> TPriceList_Adapters::Seasons_Select() {
    return OwnedCast<TStagioni>(TStagioni_ViewRepository().SelectAll());
}

// Ownership is passed along step by step, from controller to topology to beach list. Both holders
// are local, so the list has to be taken out of them before they are destroyed.
std::unique_ptr<TElencoDi_Spiaggia> TPriceList_Adapters::Beaches_Select() {
    TControllerDelModelloTopologia controller;
    bool loaded = false;
    // A load that throws is treated like one that reports failure: the caller gets null and the
    // editor works without beaches.
    try {
        loaded = controller.ModelloDefault_CaricaFileLocale();
    } catch (...) {
        loaded = false;
    }
    if (!loaded) return nullptr;
    std::unique_ptr<TTopologia> topology = controller.TakeOwnership();
    if (!topology) return nullptr;
    std::unique_ptr<TElencoDi_Spiaggia> beaches = topology->TakeOwnership();
    if (!beaches) return nullptr;
    // The ids are copied first and the beaches deleted in a second pass, so the list does not
    // change while its elements are being read. A beach with VersioneEditor 1 is removed, one with
    // 2 stays.
    QStringList old;
    for (const TSpiaggia* b : beaches->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NonOrdinare))
        if (b->VersioneEditor <= 1) old.append(b->Id);
    for (const QString& id : old) beaches->Delete(id);
    return beaches;
}

// Find points into a list that is destroyed on return, hence the deep clone. Null stands both for
// an unknown id and for an unreadable list.
std::unique_ptr<TPacchetto> TPriceList_Adapters::Packet_SelectOne(const QString& APacketId) {
    const auto list = Packets_Select();
    const TPacchetto* p = list ? list->Find(APacketId) : nullptr;
    return p ? p->DeepClone() : nullptr;
}

// The list is read afresh to choose between updating a known id and inserting a new one. If it
// cannot be read, nothing is written, since a missing list must not be mistaken for a new package.
bool TPriceList_Adapters::Packet_Save(TPacchetto* APacket) {
    if (!APacket) return false;
    const auto list = Packets_Select();
    if (!list) return false;
    TPacchetti_ViewRepository repo;
    return ESePubblica(list->Find(APacket->PacchettoId()) ? repo.Update(APacket) : repo.Insert(APacket), PubblicaPacchetti);
}

// No lookup comes first; the repository's own result decides whether the list is published.
bool TPriceList_Adapters::Packet_Delete(const QString& APacketId) {
    return ESePubblica(TPacchetti_ViewRepository().Delete(APacketId), PubblicaPacchetti);
}

// Returns a clone for the same reason as Packet_SelectOne: the list it was found in does not
// outlive the call.
std::unique_ptr<TRisorsa> TPriceList_Adapters::Resource_SelectOne(const QString& AResourceId) {
    const auto list = Resources_Select();
    const TRisorsa* r = list ? list->Find(AResourceId) : nullptr;
    return r ? r->DeepClone() : nullptr;
}

// Follows the same steps as Packet_Save, choosing update or insert by RisorsaId and publishing the
// resource list afterwards.
bool TPriceList_Adapters::Resource_Save(TRisorsa* AResource) {
    if (!AResource) return false;
    const auto list = Resources_Select();
    if (!list) return false;
    TRisorse_ViewRepository repo;
    return ESePubblica(list->Find(AResource->RisorsaId()) ? repo.Update(AResource) : repo.Insert(AResource), PubblicaRisorse);
}

bool TPriceList_Adapters::Resource_Delete(const QString& AResourceId) {
    return ESePubblica(TRisorse_ViewRepository().Delete(AResourceId), PubblicaRisorse);
}

std::unique_ptr<TStagione> TPriceList_Adapters::Season_SelectOne(const QString& ASeasonId) {
    const auto list = Seasons_Select();
    // Find is declared for a more general type here, so the result is cast back before cloning;
    // the cast relies on the list holding nothing but TStagione objects.
    const auto* s = list ? static_cast<const TStagione*>(list->Find(ASeasonId)) : nullptr;
    return s ? s->DeepClone() : nullptr;
}

// Chooses update or insert by StagioneId. After a successful write the seasons are published,
// while the editor's own season rows change only with Seasons_Reload.
bool TPriceList_Adapters::Season_Save(TStagione* ASeasonDescription) {
    if (!ASeasonDescription) return false;
    const auto list = Seasons_Select();
    if (!list) return false;
    TStagioni_ViewRepository repo;
    return ESePubblica(list->Find(ASeasonDescription->StagioneId()) ? repo.Update(ASeasonDescription)
                                                                    : repo.Insert(ASeasonDescription),
                       PubblicaStagioni);
}

bool TPriceList_Adapters::Season_Delete(const QString& ASeasonId) {
    return ESePubblica(TStagioni_ViewRepository().Delete(ASeasonId), PubblicaStagioni);
}

// Packages and resources end up in one list, packages first, and only ModelKind tells the two
// kinds of row apart. Any of the three inputs may be null and then just leaves its part out.
std::unique_ptr<TPriceList_LeftBar_List_Packets_ViewModel> TPriceList_Adapters::Packets_ToPriceListVM(
    const TElencoDi_Pacchetto* AV2017_Packets, const TRisorse* AV2017_Resources, const TElencoDi_Spiaggia* AV2017_Beaches) {
    auto vm = std::make_unique<TPriceList_LeftBar_List_Packets_ViewModel>();
    // The view model gets its own copy, because the callers here free their beach list as soon as
    // they return.
    if (AV2017_Beaches) vm->SetBeachList(AV2017_Beaches->DeepClone());
    if (AV2017_Packets) {
        for (const TPacchetto* p : AV2017_Packets->ToArray(kPacketsOrder)) {
            if (p->IsDeleted()) continue;
            auto row = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
            row->ModelKind = Kind::plmk_Packet;
            row->ModelId = p->PacchettoId();
            row->PacketName = p->Nome();
            row->BeachId = p->SpiaggiaId();
            // The name is set only if the beach is found. Beaches_Select drops beaches of older
            // editor versions, so a package on one of them keeps its BeachId but gets no display
            // text.
            if (const TSpiaggia* b = AV2017_Beaches ? AV2017_Beaches->Find(p->SpiaggiaId()) : nullptr)
                row->BeachDisplayText = b->GetCodiceENome();
            row->OrdinalPosition = p->OrdinalPosition();
            row->Text = p->Nome();
            row->Detail = TPacchetto_Risorsa_Count_Factory::GetResources_SmallText(p);
            if (row->Detail.isEmpty()) row->Detail = u"(Nessuna risorsa)"_s;
            row->ImageFilePathAndName = p->RisolviImageName();
            row->Color = p->Colore();
            vm->Add(std::move(row));
        }
    }
    // Resource rows set no beach and no ordinal position; their order comes from the sort by name.
    if (AV2017_Resources) {
        for (const TRisorsa* r : AV2017_Resources->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) {
            auto row = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
            row->ModelKind = Kind::plmk_Resource;
            row->ModelId = r->RisorsaId();
            row->PacketName = r->DeterminaNome();
            row->Text = r->DeterminaNome();
            row->Detail = r->Descrizione();
            row->ImageFilePathAndName = r->RisolviImageName();
            row->Color = r->Colore();
            vm->Add(std::move(row));
        }
    }
    return vm;
}

std::unique_ptr<TPriceList_LeftBar_List_Seasons_ViewModel> TPriceList_Adapters::Seasons_ToPriceListVM(
    const TStagioni* ASeasons) {
    auto vm = std::make_unique<TPriceList_LeftBar_List_Seasons_ViewModel>();
    // This row is added before the null check, so the list is never empty. Its ModelId is the id
    // given to the seasonal grids, which links the row to them.
    auto first = std::make_unique<TPriceList_LeftBar_List_Seasons_RowViewModel>();
    first->Kind = TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_AllSeasons;
    first->ModelId = PriceList_SeasonId_AllSeasons;
    first->SeasonName = u"Stagionale e Maggiorazioni"_s;
    first->Text = first->SeasonName;
    vm->Add(std::move(first));
    if (!ASeasons) return vm;
    // Ordered by start date, the same order in which Data_Select appends the season grids.
    for (const TStagione* s : ASeasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC)) {
        auto row = std::make_unique<TPriceList_LeftBar_List_Seasons_RowViewModel>();
        row->Kind = TPriceList_LeftBar_List_Seasons_RowVM_Kind::srvmk_Season;
        row->ModelId = s->StagioneId();
        row->SeasonName = s->Nome();
        row->DateStart = s->DataDa();
        row->DateEnd = s->DataA();
        row->Text = s->Nome();
        row->Detail = Format(u"%s - %s"_s, {DateToStr(s->DataDa()), DateToStr(s->DataA())});
        row->ImageFilePathAndName = TQBX_PathHelper::RisolviPercorso(s->ImageName());
        row->Color = s->Colore();
        vm->Add(std::move(row));
    }
    return vm;
}

std::unique_ptr<TPriceList_Beach_RowViewModel_List> TPriceList_Adapters::Beaches_ToPriceListVM(
    const TElencoDi_Spiaggia* ABeaches) {
    auto vm = std::make_unique<TPriceList_Beach_RowViewModel_List>();
    if (!ABeaches) return vm;
    for (const TSpiaggia* b : ABeaches->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale)) {
        // Beaches_Select has already removed these beaches; the test keeps the rule for a list
        // that comes from elsewhere.
        if (b->VersioneEditor <= 1) continue;
        auto row = std::make_unique<TPriceList_Beach_RowViewModel>();
        row->ModelId = b->Id;
        row->ModelName = b->GetCodiceENome();
        row->Text = row->ModelName;
        row->OrdinalPosition = b->PosizioneOrdinale;
        // The count can be null, and the detail text is then left unset.
        if (const auto count = b->ContaElementi()) row->Detail = count->ToString_PerInsiemeTipo();
        row->ImageFilePathAndName = TQBX_PathHelper::RisolviPercorso(b->ImmagineDiSfondoPercorsoENome);
        vm->Add(std::move(row));
    }
    return vm;
}

std::unique_ptr<TPriceList_Grid_ViewModel> TPriceList_Adapters::Grid_v2017_to_v2018(
    const TListino_GrigliaPrezzi* AV2017_Grid, TPriceList_GridVM_ModelKind ModelKind, const QString& ModelId,
    const QString& SeasonId) {
    // An empty grid gives null instead of a grid without cells, so callers have to test the
    // result.
    if (!AV2017_Grid || AV2017_Grid->IsEmpty()) return nullptr;
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->ModelKind = ModelKind;
    g->ModelId = ModelId;
    g->SeasonId = SeasonId;
    // The stored id travels with the grid and is written back by Grid_v2018_to_v2017, so a grid
    // keeps its identity through an edit.
    g->GridId = AV2017_Grid->GrigliaPrezziId();
    g->RowUoM = AV2017_Grid->Righe_UdM();
    g->ColumnUoM = AV2017_Grid->Colonne_UdM();
    g->CellUoM = AV2017_Grid->Celle_UdM();
    for (const TListino_GrigliaPrezzi_Riga& r : AV2017_Grid->Righe_Array()) {
        auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
        // Stored row 0 becomes editor row 1; columns and cells are shifted in the same way, and
        // the way back subtracts the 1 again.
        row->RowIndexBase1 = r.RowIndexBase0 + 1;
        row->ModelId = r.ModelId;
        row->ValueStart = r.ValoreMin;
        row->ValueEnd = r.ValoreMax;
        row->DisplayText = r.DisplayText;
        g->Rows()->Add(std::move(row));
    }
    for (const TListino_GrigliaPrezzi_Colonna& c : AV2017_Grid->Colonne_Array()) {
        auto col = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        col->ColumnIndexB1 = c.ColumnIndexBase0 + 1;
        col->ValueStart = c.Valore;
        col->ValueEnd = c.ValoreB;
        col->DisplayText = c.DisplayText;
        g->Columns()->Add(std::move(col));
    }
    // Goes through every position of the grid, so 3 rows by 2 columns are 6 reads, from (0,0) to
    // (2,1).
    for (int32_t i = 0; i < AV2017_Grid->Righe_Numero(); ++i)
        for (int32_t j = 0; j < AV2017_Grid->Colonne_Numero(); ++j) {
            bool exists = false;
            Currency value;
            // A position that cannot be read gets no cell at all, unlike a readable one without a
            // price, which gets a cell marked as null.
            if (!AV2017_Grid->LeggiCella(i, j, exists, value)) continue;
            auto cell = std::make_unique<TPriceList_Grid_CellViewModel>();
            cell->RowIndexBase1 = i + 1;
            cell->ColumnIndexBase1 = j + 1;
            cell->ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
            // Keeps a missing price apart from a price of zero, which is a real value.
            cell->ValueIsNull = !exists;
            cell->Value = value;
            g->Cells()->Add(std::move(cell));
        }
    return g;
}

// Overwrites the whole target grid. The model kind, model id, season id and the cells' ValueMode
// are not stored in it; the caller decides where the grid belongs.
void TPriceList_Adapters::Grid_v2018_to_v2017(const TPriceList_Grid_ViewModel* ANewGrid,
                                              TListino_GrigliaPrezzi* AV2017_Grid) {
    if (!ANewGrid || !AV2017_Grid) return;
    // The order matters: old values are cleared and the size is set before rows, columns and cells
    // are written by index. The size call takes the columns first, then the rows.
    AV2017_Grid->PulisciValori();
    AV2017_Grid->ImpostaNumeroDiColonneRighe(ANewGrid->Columns()->Count(), ANewGrid->Rows()->Count());
    AV2017_Grid->SetGrigliaPrezziId(ANewGrid->GridId);
    AV2017_Grid->SetRighe_UdM(ANewGrid->RowUoM);
    AV2017_Grid->SetColonne_UdM(ANewGrid->ColumnUoM);
    AV2017_Grid->SetCelle_UdM(ANewGrid->CellUoM);
    for (const TPriceList_Grid_RowViewModel* r : ANewGrid->Rows()->ToArray())
        AV2017_Grid->ImpostaRiga(r->RowIndexBase1 - 1, r->ModelId, r->ValueStart, r->ValueEnd, r->DisplayText);
    for (const TPriceList_Grid_ColumnViewModel* c : ANewGrid->Columns()->ToArray())
        AV2017_Grid->ImpostaColonna_RINOMINA(c->ColumnIndexB1 - 1, c->ValueStart, c->ValueEnd, c->DisplayText);
    // These limits are the highest indexes in use, not the counts, and are used to drop cells that
    // have no row or column.
    const int32_t maxRow = ANewGrid->Rows()->GetMaxIndexB1();
    const int32_t maxColumn = ANewGrid->Columns()->GetMaxIndexB1();
    for (const TPriceList_Grid_CellViewModel* c : ANewGrid->Cells()->ToArray()) {
        // With limits of 3 rows and 2 columns, cell (3,2) is stored at (2,1), while (4,1) is
        // skipped. Row 0 is skipped too, as it would become index -1.
        if (c->RowIndexBase1 < 1 || c->RowIndexBase1 > maxRow || c->ColumnIndexBase1 < 1 ||
            c->ColumnIndexBase1 > maxColumn)
            continue;
        (void)AV2017_Grid->ScriviCella(c->RowIndexBase1 - 1, c->ColumnIndexBase1 - 1, !c->ValueIsNull, c->Value);
    }
}

bool TPriceList_Adapters::SalvaGridNelRepository(const TPriceList_Grid_ViewModel* ANewGrid,
                                                 TPriceList_GridVM_ModelKind ModelKind, const QString& ModelId,
                                                 const QString& SeasonId, QString& AErrorText) {
    // Cleared first so that no text from an earlier call remains. The text is filled only by the
    // checks below: when the final save fails, the result is false and the text stays empty, so
    // callers must go by the result.
    AErrorText.clear();
    switch (ModelKind) {
        case Kind::plmk_NotSpecified: AErrorText = u"Tipo di modello non specificato."_s; return false;
        case Kind::plmk_Packet: {
            const auto list = Packets_Select();
            if (!list) {
                AErrorText = u"La lettura dell'elenco pacchetti dal repository non è riuscita."_s;
                return false;
            }
            TPacchetto* p = list->Find(ModelId);
            if (!p) {
                AErrorText = u"Il pacchetto non è stato trovato."_s;
                return false;
            }
            // The package belongs to the local list, so the change exists only in memory until
            // Packet_Save writes it. That call reads its own list again, only to choose between
            // update and insert.
            ScriviNelListino(p->PrezzoNuovo(), ANewGrid, SeasonId);
            return Packet_Save(p);
        }
        case Kind::plmk_Resource: {
            const auto list = Resources_Select();
            if (!list) {
                AErrorText = u"La lettura dell'elenco risorse dal repository non è riuscita."_s;
                return false;
            }
            TRisorsa* r = list->Find(ModelId);
            if (!r) {
                AErrorText = u"La risorsa non è stato trovato."_s;
                return false;
            }
            // Same sequence as for a package: change the price list in the local copy, then save
            // and publish through Resource_Save.
            ScriviNelListino(r->PrezzoNuovo(), ANewGrid, SeasonId);
            return Resource_Save(r);
        }
    }
    // Every named kind returns inside the switch, so only a value cast from outside the
    // enumeration gets here.
    throw Exception(u"Error Message"_s);
}

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Adapters::FileESettori_ReadV2018() {
    if (auto list = TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile()) return list;
    return TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
}

// The destination is emptied before the copy, so its previous templates are replaced, not added
// to.
bool TPriceList_Adapters::FileESettori_ReadV2018_InModel(TPriceList_Grid_RowGroup_Prototype_List* ADest) {
    if (!ADest) return false;
    ADest->Clear();
    const auto list = FileESettori_ReadV2018();
    // A deep copy is needed because the list just read is destroyed at the end of this function.
    ADest->DeepCopy(list.get());
    return true;
}

bool TPriceList_Adapters::FileESettori_SaveV2018(const TPriceList_Grid_RowGroup_Prototype_List* ARowsGroupsTemplates) {
    return TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(ARowsGroupsTemplates);
}

std::unique_ptr<TListino_Completo> TPriceList_Adapters::FileESettori_ReadV2017() {
    return TListinoCompleto_Repository::ReadFromLocalFile();
}

bool TPriceList_Adapters::FileESettori_SaveV2017(const TListino_Completo* AV2017Data) {
    // Null data returns false before the repository is called, so an existing file is not touched.
    return AV2017Data && TListinoCompleto_Repository::WriteToLocalFile(AV2017Data);
}

std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> TPriceList_Adapters::FileESettori_V2017_to_v2018(
    const TListino_Completo* AV2017Data) {
    auto list = std::make_unique<TPriceList_Grid_RowGroup_Prototype_List>();
    // Missing data gives an empty list, never null, so the result can be walked without a test.
    if (!AV2017Data || !AV2017Data->ModelloFileLogiche()) return list;
    for (const TSettoreLogico_List* sl : AV2017Data->ModelloFileLogiche()->ToArray()) {
        auto t = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
        t->Id = sl->Id.isEmpty() ? TQBX_GUIDHelper::NewGUID_AsString() : sl->Id;
        t->ModelKind = Kind::plmk_NotSpecified;
        // A template has room for one beach, so only the first id of the logical list is carried
        // over.
        t->BeachId = sl->ElencoDiSpiaggiaId.GetFirst();
        t->SeasonId = sl->StagioneId;
        int32_t pos = 0;
        // Rows are numbered anew from 1 in the sorted order: ranges 1 to 3 and 4 to 6 become rows
        // 1 and 2, whatever order they were stored in.
        for (const TSettoreLogico_Item* r : sl->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09)) {
            auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
            row->RowIndexBase1 = ++pos;
            row->ValueStart = r->FilaDa;
            row->ValueEnd = r->FilaA;
            t->Rows()->Add(std::move(row));
        }
        list->Add(std::move(t));
    }
    return list;
}

std::unique_ptr<TListino_Completo> TPriceList_Adapters::FileESettori_V2018_to_v2017(
    const TPriceList_Grid_RowGroup_Prototype_List* ARowsGroupsTemplates) {
    // Null input gives null here, whereas the opposite conversion answers with an empty list.
    if (!ARowsGroupsTemplates) return nullptr;
    auto data = std::make_unique<TListino_Completo>();
    TSettoreLogico_List_List* lists = data->ModelloFileLogiche();
    for (const TPriceList_Grid_RowGroup_Prototype* t : ARowsGroupsTemplates->ToArray()) {
        // A known id reuses its list, so of two templates with the same id the later one replaces
        // the season, beach and rows of the earlier. A template without an id gets a list of its
        // own with a new id.
        TSettoreLogico_List* sl = t->Id.isEmpty() ? nullptr : lists->Find_Id(t->Id);
        if (!sl) {
            auto created = std::make_unique<TSettoreLogico_List>();
            created->Id = t->Id.isEmpty() ? TQBX_GUIDHelper::NewGUID_AsString() : t->Id;
            // Ownership passes to the collection, and the returned pointer is used to fill the
            // list in place.
            sl = lists->Add(std::move(created));
        }
        sl->StagioneId = t->SeasonId;
        // A reused list may still hold beaches and rows, so both are cleared before the template's
        // own are added.
        sl->ElencoDiSpiaggiaId.Clear();
        if (!t->BeachId.isEmpty()) sl->ElencoDiSpiaggiaId.Add(t->BeachId);
        sl->ClearFile();
        // Only the range of each row is passed on; the row index is not stored, so the order of
        // ToArray decides the order in which rows are added.
        for (const TPriceList_Grid_RowViewModel* r : t->Rows()->ToArray()) sl->AddRow(r->ValueStart, r->ValueEnd, QString());
    }
    return data;
}
