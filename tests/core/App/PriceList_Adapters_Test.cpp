/*
 * Runs the price-list adapters against a small catalogue of packages, resources, seasons and
 * beaches held in local JSON files. The fixture writes those files with the regular writers and
 * then empties the running project, so what a test later finds published there comes from its own
 * saves. Grids travel from the stored form to the editor's view model and back; the tests edit a
 * cell, save, and then read the files again, price a stay or look at the project's data. Refused
 * saves and damaged files are covered as well, with the messages and fallbacks they give.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "../Modelli/PrezziTestSupport.h"
#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Adapters_Test_detail {

using catalogo_repo_test::TProgettoCatalogo;
using prezzi_test::C;
using prezzi_test::D;
using Kind = TPriceList_GridVM_ModelKind;

// A days grid of price-list rows 1-2, 3+ by 1..3 days, priced a_base + row*10 + days.
void DaysGrid(TListino_GrigliaPrezzi* g, const QString& a_id, int a_base) {
    g->SetGrigliaPrezziId(a_id);
    g->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g->ImpostaNumeroDiColonneRighe(3, 2);
    // Columns come first: three columns and two rows, the same bounds as the loops below.
    g->ImpostaRiga(0, QString(), 1, 2, QString());
    // An upper bound of 0 leaves the row open, so this one takes row 3 and all those after it.
    g->ImpostaRiga(1, QString(), 3, 0, QString());
    for (int c = 0; c < 3; ++c) {
        g->ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
        // The indexes start at 0. With a base of 100, row 0 and column 1 give 100 + 0 + 2 = 102.
        // The third argument is false only for the last cell, which is later read back as a cell
        // without a price.
        for (int r = 0; r < 2; ++r) (void)g->ScriviCella(r, c, !(r == 1 && c == 2), Currency(a_base + r * 10 + c + 1));
    }
}

// Leaves the price list empty, so a package has prices only if the caller adds them.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QString& a_beach) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(a_beach);
    return p;
}

// Each test starts from the same files and an empty running project, and may change both.
class PriceListAdapters : public prezzi_test::PrezziTest {
protected:
    void SetUp() override {
        PrezziTest::SetUp();
        ASSERT_TRUE(progetto.InfoOk());
        // PA receives its seasons as {L}, {B}, {A}, which is not the order expected from
        // Data_Select, so the sorting is put to the test. Its name, Zeta, likewise comes after
        // that of PB, which is added later.
        TElencoDi_Pacchetto packets;
        auto a = Pacchetto(u"PA"_s, u"Zeta"_s, u"{B1}"_s);
        DaysGrid(a->PrezzoNuovo()->Stagionali(), u"{GA0}"_s, 500);
        // The season's item must exist before its grid can be filled, so AddOrUpdate comes before
        // GetItem_PerStagione.
        a->PrezzoNuovo()->AddOrUpdate(QString(), u"{L}"_s, true, true, nullptr, false, false, nullptr);
        DaysGrid(a->PrezzoNuovo()->GetItem_PerStagione(u"{L}"_s)->FileEGiorni(), u"{GAL}"_s, 100);
        a->PrezzoNuovo()->AddOrUpdate(u"{B1}"_s, u"{B}"_s, true, true, nullptr, false, false, nullptr);
        DaysGrid(a->PrezzoNuovo()->GetItem_PerStagione(u"{B}"_s)->FileEGiorni(), u"{GAB}"_s, 200);
        a->PrezzoNuovo()->AddOrUpdate(QString(), u"{A}"_s, true, true, nullptr, false, false, nullptr);  // empty grid
        ASSERT_TRUE(packets.Add(std::move(a)));
        // PB stays without prices: it appears in the left bar but gives no grid, and a later test
        // saves its first one.
        auto b = Pacchetto(u"PB"_s, u"Alfa"_s, u"{B1}"_s);
        ASSERT_TRUE(packets.Add(std::move(b)));
        // The deleted package has a filled grid, so nothing but its deletion flag can keep it out
        // of the results.
        auto gone = Pacchetto(u"PX"_s, u"Vecchio"_s, u"{B1}"_s);
        gone->SetIsDeleted(true);
        DaysGrid(gone->PrezzoNuovo()->Stagionali(), u"{GX}"_s, 1);
        ASSERT_TRUE(packets.Add(std::move(gone)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&packets));

        TRisorse resources;
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(u"R1"_s);
        r->SetNome(u"Ombrellone"_s);
        DaysGrid(r->PrezzoNuovo()->Stagionali(), u"{GR0}"_s, 700);
        ASSERT_TRUE(resources.Add(std::move(r)));
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&resources));

        auto seasons = prezzi_test::QuattroStagioni();
        ASSERT_TRUE(TSeasonsRepository_LocalJSONFile().SaveAll(seasons.get()));

        TTopologia topology;
        auto beach = std::make_unique<TSpiaggia>();
        beach->Id = u"{B1}"_s;
        beach->Nome = u"Lido"_s;
        beach->Codice = u"A"_s;
        beach->VersioneEditor = 2;
        ASSERT_TRUE(topology.Spiagge()->Add(std::move(beach)));
        // This beach differs from the first in its VersioneEditor, 1 instead of 2, and the tests
        // expect it to be missing from the beach list.
        auto old = std::make_unique<TSpiaggia>();
        old->Id = u"{B0}"_s;
        old->Nome = u"Vecchia"_s;
        old->VersioneEditor = 1;
        ASSERT_TRUE(topology.Spiagge()->Add(std::move(old)));
        ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(&topology,
                                                                        TCalvexaPathHelper::GetFilePathAndName_Topologia()));
        // The running project starts empty: a save publishes into it.
        prenotazione_test::SvuotaProgetto();
    }
    // The running project is reached through a static Instance and outlives the fixture, so what a
    // test published is cleared before the next one starts.
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    TProgettoCatalogo progetto;
};

// Turns each grid into "model/season", with "*" for the all-seasons id, and keeps the order of the
// list, so one comparison checks both content and order.
QStringList GridKeys(const TPriceList_Grid_ViewModel_List* a_list) {
    QStringList out;
    for (auto* g : a_list->ToArray()) out << g->ModelId + u"/"_s + (g->SeasonId == PriceList_SeasonId_AllSeasons ? u"*"_s : g->SeasonId);
    return out;
}

TEST_F(PriceListAdapters, DataSelectGivesTheGridsInOrder) {
    const auto data = TPriceList_Adapters::Data_Select();
    ASSERT_TRUE(data && data->Grids && data->PacketsVM && data->SeasonVM && data->BeachVM);
    // Packages by beach and name (deleted skipped), seasonal first then seasons by start date
    // (the empty grid of {A} left out), then resources.
    EXPECT_EQ(GridKeys(data->Grids.get()), (QStringList{u"PA/*"_s, u"PA/{B}"_s, u"PA/{L}"_s, u"R1/*"_s}));
    const auto* g = data->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Packet, u"PA"_s, u"{L}"_s);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GridId, u"{GAL}"_s);
    // The view model counts rows and columns from 1, while DaysGrid counts from 0: Find(1, 2) is
    // row 0, column 1, hence 102, and Find(2, 3) is the cell written without a price.
    EXPECT_EQ(g->Cells()->Find(1, 2)->Value, Currency(102));
    EXPECT_TRUE(g->Cells()->Find(2, 3)->ValueIsNull);
    EXPECT_EQ(data->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Resource, u"R1"_s, PriceList_SeasonId_AllSeasons)->GridId,
              u"{GR0}"_s);

    // The left bar also lists PB, which has no grid. R1 has no beach and comes first; then, on the
    // same beach, Alfa (PB) goes before Zeta (PA).
    QStringList rows;
    for (auto* r : data->PacketsVM->ToArray(TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text))
        rows << r->ModelId + u":"_s + r->BeachDisplayText + u":"_s + r->Detail;
    EXPECT_EQ(rows, (QStringList{u"R1::"_s, u"PB:A | Lido:(Nessuna risorsa)"_s, u"PA:A | Lido:(Nessuna risorsa)"_s}));
    // The count includes the row for the seasonal prices, which belongs to no single season and
    // sorts first.
    ASSERT_EQ(data->SeasonVM->Count(), 5);
    EXPECT_EQ(data->SeasonVM->ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text).first()->Text,
              u"Stagionale e Maggiorazioni"_s);
    // Two beaches were saved, but the one with VersioneEditor 1 is left out.
    ASSERT_EQ(data->BeachVM->Count(), 1);
    EXPECT_EQ(data->BeachVM->ToArray(TPriceList_Beach_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text).first()->ModelName,
              u"A | Lido"_s);
    ASSERT_NE(data->PacketsVM->BeachList(), nullptr);
    EXPECT_EQ(data->PacketsVM->BeachList()->Count(), 1);
    // No "settori.json": the default template.
    ASSERT_EQ(data->Grids->RowsGroupsTemplates()->Count(), 1);
    EXPECT_EQ(data->Grids->RowsGroupsTemplates()->ToArray().first()->ModelKind, Kind::plmk_NotSpecified);
}

TEST_F(PriceListAdapters, StoredEditorStoredRoundTrip) {
    auto packet = TPriceList_Adapters::Packet_SelectOne(u"PA"_s);
    ASSERT_TRUE(packet);
    // Points into the package, which therefore has to stay alive until the end of the test.
    const TListino_GrigliaPrezzi* stored = packet->PrezzoNuovo()->GetItem_PerStagione(u"{L}"_s)->FileEGiorni();
    auto vm = TPriceList_Adapters::Grid_v2017_to_v2018(stored, Kind::plmk_Packet, u"PA"_s, u"{L}"_s);
    ASSERT_TRUE(vm);
    TListino_GrigliaPrezzi back;
    // These three are copied from the stored grid by hand, so the comparison below is about what
    // the conversion itself fills in.
    back.SetDescrizione(stored->Descrizione());
    back.SetSpiaggiaId(stored->SpiaggiaId());
    back.SetPrezzo_IVAId(stored->Prezzo_IVAId());
    TPriceList_Adapters::Grid_v2018_to_v2017(vm.get(), &back);
    EXPECT_TRUE(back.IsEqualTo(stored));
    // A second trip to the view model checks the other direction: neither form loses something the
    // other one compares.
    auto again = TPriceList_Adapters::Grid_v2017_to_v2018(&back, Kind::plmk_Packet, u"PA"_s, u"{L}"_s);
    EXPECT_TRUE(again->IsEqualTo(vm.get()));
    // A grid with nothing set gives no view model, the same as a null pointer, so callers must
    // test the result.
    TListino_GrigliaPrezzi empty;
    EXPECT_FALSE(TPriceList_Adapters::Grid_v2017_to_v2018(&empty, Kind::plmk_Packet, u"PA"_s, u"{L}"_s));
    EXPECT_FALSE(TPriceList_Adapters::Grid_v2017_to_v2018(nullptr, Kind::plmk_Packet, u"PA"_s, u"{L}"_s));
}

// What the editor saves is what the price calculation reads.
TEST_F(PriceListAdapters, SavedCellPricesTheStay) {
    auto data = TPriceList_Adapters::Data_Select();
    auto* g = data->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Packet, u"PA"_s, u"{L}"_s);
    // Row 2 is the open one from 3 on and column 2 is two days. The cell held 100 + 10 + 2 = 112
    // before this change.
    g->Cells()->Find(2, 2)->SetPrice(C("33.3333"));
    // The counter is shared by the whole program and may not be 0 here, so only the difference
    // after the save is compared.
    const int64_t invalidations = TProgettoCatalogo::Invalidazioni();
    QString err;
    ASSERT_TRUE(TPriceList_Adapters::SalvaGridNelRepository(g, Kind::plmk_Packet, u"PA"_s, u"{L}"_s, err)) << qPrintable(err);
    EXPECT_TRUE(err.isEmpty());
    // The package is read again from the repository, so the price below comes from what was saved
    // and not from the grid in memory.
    const auto saved = TPriceList_Adapters::Packet_SelectOne(u"PA"_s);
    EXPECT_EQ(saved->PrezzoNuovo()->QualeGrigliaUsareEnum(), TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    // Two days in row 4 fall on the cell just changed. Twice 33.33 is 66.66, and the next half
    // euro up is 67.
    const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(saved->PrezzoNuovo(), D(7, 10), 2, 4);
    ASSERT_TRUE(r.RisultatoValido) << qPrintable(r.ErrorText);
    // 33.33 a day (cut at the cent), two days rounded to the half euro by the calculation.
    EXPECT_EQ(r.Prezzo, C("67"));
    // One save must invalidate exactly once.
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), invalidations + 1);
    // Read back, the grid is the saved one.
    auto reread = TPriceList_Adapters::Data_Select();
    EXPECT_TRUE(reread->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Packet, u"PA"_s, u"{L}"_s)->IsEqualTo(g));
}

// A grid saved in the editor reaches the running project at once: the published packages (the
// snapshot other threads read and the main thread's list) price the stay with it, without a
// reload; a snapshot held from before keeps its own list. Resources and seasons saved in the
// editor are published the same way; a refused save publishes nothing.
TEST_F(PriceListAdapters, ASavedGridIsPublishedToTheRunningProjectAtOnce) {
    TCalvexa& root = TCalvexa::Instance();
    // Holding the shared_ptr keeps the old snapshot alive through the save, so it can be examined
    // again afterwards.
    const std::shared_ptr<const TCalvexa_Dati> prima = root.Dati();
    // Shows that PA is not published yet, without which the later checks would prove nothing. The
    // list itself may be null in an empty project, so it is tested before Find.
    ASSERT_FALSE(prima->Pacchetti && prima->Pacchetti->Find(u"PA"_s));

    auto data = TPriceList_Adapters::Data_Select();
    auto* g = data->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Packet, u"PA"_s, u"{L}"_s);
    ASSERT_TRUE(g);
    g->Cells()->Find(2, 2)->SetPrice(C("33.3333"));
    QString err;
    ASSERT_TRUE(TPriceList_Adapters::SalvaGridNelRepository(g, Kind::plmk_Packet, u"PA"_s, u"{L}"_s, err)) << qPrintable(err);

    // The snapshot has to be asked for again: a save puts a new one in place and does not alter
    // the one already handed out.
    const std::shared_ptr<const TCalvexa_Dati> dopo = root.Dati();
    ASSERT_TRUE(dopo->Pacchetti);
    const TPacchetto* pubblicato = dopo->Pacchetti->Find(u"PA"_s);
    ASSERT_TRUE(pubblicato);
    const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(pubblicato->PrezzoNuovo(), D(7, 10), 2, 4);
    ASSERT_TRUE(r.RisultatoValido) << qPrintable(r.ErrorText);
    EXPECT_EQ(r.Prezzo, C("67"));
    ASSERT_TRUE(root.Pacchetti());
    // Compares addresses: the main thread's list and the snapshot must share the same package
    // object and not hold two equal copies.
    EXPECT_EQ(root.Pacchetti()->Find(u"PA"_s), pubblicato);
    EXPECT_FALSE(prima->Pacchetti && prima->Pacchetti->Find(u"PA"_s));

    // A resource's grid, and a season renamed in the editor.
    auto* gr = data->Grids->Find_byModelIdAndSeasonId(Kind::plmk_Resource, u"R1"_s, PriceList_SeasonId_AllSeasons);
    // This grid is saved just as it was read, so the save alone is enough to publish the resource.
    ASSERT_TRUE(gr);
    ASSERT_TRUE(TPriceList_Adapters::SalvaGridNelRepository(gr, Kind::plmk_Resource, u"R1"_s, PriceList_SeasonId_AllSeasons, err))
        << qPrintable(err);
    ASSERT_TRUE(root.Dati()->Risorse);
    EXPECT_TRUE(root.Dati()->Risorse->Find(u"R1"_s));
    // The season is loaded on its own, renamed and saved. The new name must then be found in the
    // project's list without loading anything again.
    auto stagione = TPriceList_Adapters::Season_SelectOne(u"{L}"_s);
    ASSERT_TRUE(stagione);
    stagione->SetNome(u"Luglio nuovo"_s);
    ASSERT_TRUE(TPriceList_Adapters::Season_Save(stagione.get()));
    ASSERT_TRUE(root.Dati()->Stagioni);
    const auto* s = static_cast<const TStagione*>(root.Dati()->Stagioni->Find(u"{L}"_s));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Nome(), u"Luglio nuovo"_s);

    // A save the repository refuses leaves the published list as it was.
    const std::shared_ptr<const TCalvexa_Dati> primaDelRifiuto = root.Dati();
    // With the package file unreadable, the save cannot load the list it has to change, so it
    // fails before there is anything to publish.
    ASSERT_TRUE(catalogo_test::TCartellaDocumenti::Scrivi(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false),
                                                          "not json"));
    EXPECT_FALSE(TPriceList_Adapters::SalvaGridNelRepository(g, Kind::plmk_Packet, u"PA"_s, u"{L}"_s, err));
    // The pointers are compared, so the list must be the very same object. The snapshot held above
    // keeps the old list alive, so a new one could not take over its address.
    EXPECT_EQ(root.Dati()->Pacchetti, primaDelRifiuto->Pacchetti);
}

// PB has no prices at all, so the save has to create the season's item before it can store the
// grid.
TEST_F(PriceListAdapters, SaveIntoASeasonThePriceListLacks) {
    auto grid = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(Kind::plmk_Packet, u"PB"_s, u"{C}"_s, nullptr, false);
    // Only this cell gets a price: the first row for one day, the one the stay below falls on.
    grid->Cells()->AddEmpty(1, 1)->SetPrice(Currency(9));
    QString err;
    ASSERT_TRUE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_Packet, u"PB"_s, u"{C}"_s, err));
    const auto p = TPriceList_Adapters::Packet_SelectOne(u"PB"_s);
    const TListino_Item* item = p->PrezzoNuovo()->GetItem_PerStagione(u"{C}"_s);
    ASSERT_NE(item, nullptr);
    // The new item is not tied to a beach, although the package itself is on {B1}.
    EXPECT_TRUE(item->SpiaggiaId.isEmpty());
    // The grid must also be marked as in use, besides being stored.
    EXPECT_TRUE(item->FileEGiorniUsato);
    EXPECT_EQ(item->FileEGiorni()->GrigliaPrezziId(), grid->GridId);
    // The default grid of a season has 31 columns, while the seasonal one in the next test has 5.
    EXPECT_EQ(item->FileEGiorni()->Colonne_Numero(), 31);
    // One day in row 2 falls on the only priced cell, so the result is its price, 9.
    const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(p->PrezzoNuovo(), D(9, 2), 1, 2);
    ASSERT_TRUE(r.RisultatoValido) << qPrintable(r.ErrorText);
    EXPECT_EQ(r.Prezzo, Currency(9));
}

TEST_F(PriceListAdapters, SaveTheSeasonalGridChangesOnlyIt) {
    // Read before the save, as a separate object, so it still shows the old state when the two are
    // compared.
    auto before = TPriceList_Adapters::Packet_SelectOne(u"PA"_s);
    auto grid = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(Kind::plmk_Packet, u"PA"_s,
                                                                    PriceList_SeasonId_AllSeasons, nullptr, false);
    grid->Cells()->AddEmpty(1, 1)->SetPrice(Currency(900));
    QString err;
    ASSERT_TRUE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_Packet, u"PA"_s,
                                                           PriceList_SeasonId_AllSeasons, err));
    auto after = TPriceList_Adapters::Packet_SelectOne(u"PA"_s);
    // The new grid replaces {GA0} completely, its id included.
    EXPECT_EQ(after->PrezzoNuovo()->Stagionali()->GrigliaPrezziId(), grid->GridId);
    EXPECT_EQ(after->PrezzoNuovo()->Stagionali()->Colonne_Numero(), 5);
    // An ASSERT and not an EXPECT, because the loop uses the same index for both lists.
    ASSERT_EQ(after->PrezzoNuovo()->ItemsCount(), before->PrezzoNuovo()->ItemsCount());
    // The items are compared by position, so the save must keep their order as well as their
    // grids.
    for (int i = 0; i < after->PrezzoNuovo()->ItemsCount(); ++i)
        EXPECT_TRUE(after->PrezzoNuovo()->ToArray()[i]->FileEGiorni()->IsEqualTo(before->PrezzoNuovo()->ToArray()[i]->FileEGiorni()));
}

// Each refusal returns false with its own message. The kind and id passed as arguments decide
// which model is looked up, and not those inside the grid, which was made for "P?".
TEST_F(PriceListAdapters, SaveRefusals) {
    auto grid = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(Kind::plmk_Packet, u"P?"_s, u"{L}"_s, nullptr, false);
    // Starts non-empty to show that a refusal replaces the text and does not add to it.
    QString err = u"x"_s;
    EXPECT_FALSE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_NotSpecified, u"PA"_s, u"{L}"_s, err));
    EXPECT_EQ(err, u"Tipo di modello non specificato."_s);
    EXPECT_FALSE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_Packet, u"P?"_s, u"{L}"_s, err));
    EXPECT_EQ(err, u"Il pacchetto non è stato trovato."_s);
    EXPECT_FALSE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_Resource, u"R?"_s, u"{L}"_s, err));
    EXPECT_EQ(err, u"La risorsa non è stato trovato."_s);
    // A kind outside the enum throws, while plmk_NotSpecified is an ordinary refusal with a
    // message.
    EXPECT_THROW((void)TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind(7), u"PA"_s, u"{L}"_s, err),
                 std::exception);
    // Comes last because the file stays damaged for the rest of the test, and the unknown package
    // above needs a readable list to be reported as not found.
    ASSERT_TRUE(catalogo_test::TCartellaDocumenti::Scrivi(TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false),
                                                          "not json"));
    EXPECT_FALSE(TPriceList_Adapters::SalvaGridNelRepository(grid.get(), Kind::plmk_Packet, u"PA"_s, u"{L}"_s, err));
    EXPECT_EQ(err, u"La lettura dell'elenco pacchetti dal repository non è riuscita."_s);
    // Data_Select still returns an object, but without grids: not even the one of R1 is there,
    // though the resources have their own file.
    EXPECT_EQ(TPriceList_Adapters::Data_Select()->Grids->Count(), 0);
}

TEST_F(PriceListAdapters, TemplatesSavedAndADamagedFileKept) {
    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    // The changed text tells a list read from the file from the default one, whose text is empty.
    list->ToArray().first()->DisplayText = u"mio"_s;
    const int64_t invalidations = TProgettoCatalogo::Invalidazioni();
    ASSERT_TRUE(TPriceList_Adapters::FileESettori_SaveV2018(list.get()));
    const QString path = TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::GetLocalFilePathAndName();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file opens with the UTF-8 byte order mark, followed directly by the JSON. The prefix is
    // compared as raw bytes, since decoding the text could drop the mark.
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF{\"priceListData\""));
    f.close();
    // Saving the templates invalidates once, like saving a grid.
    EXPECT_EQ(TProgettoCatalogo::Invalidazioni(), invalidations + 1);
    auto back = TPriceList_Adapters::FileESettori_ReadV2018();
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->ToArray().first()->DisplayText, u"mio"_s);

    // A damaged file reads as the default list, and is kept aside before the next save.
    const QByteArray damaged = "{\"priceListData\":{\"templates\":[{\"id\":\"{A}\"},{\"modelKind\":\"?\"}]}}";
    // The text is valid JSON, but its second template has an unknown modelKind. One bad entry
    // makes the whole file count as damaged: the fallback has one template, not the part that
    // could be read.
    ASSERT_TRUE(catalogo_test::TCartellaDocumenti::Scrivi(path, damaged));
    auto fallback = TPriceList_Adapters::FileESettori_ReadV2018();
    ASSERT_EQ(fallback->Count(), 1);
    EXPECT_TRUE(fallback->ToArray().first()->DisplayText.isEmpty());
    ASSERT_TRUE(TPriceList_Adapters::FileESettori_SaveV2018(fallback.get()));
    // The copy must hold the damaged bytes unchanged, so what the user had can still be recovered
    // after the save.
    EXPECT_EQ(catalogo_test::TCartellaDocumenti::Leggi(path + u".bak"_s), damaged);
    EXPECT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::ReadFromLocalFile());

    // Writing an empty text removes the file and counts as success.
    ASSERT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile_FromText(QString()));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PriceListAdapters, LogicalRowsToTemplatesAndBack) {
    auto templates = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    // Points into the list, so the beach and season set through it are part of what is converted
    // below.
    auto t = templates->ToArray().first();
    t->BeachId = u"{B1}"_s;
    t->SeasonId = u"{L}"_s;
    const auto v2017 = TPriceList_Adapters::FileESettori_V2018_to_v2017(templates.get());
    ASSERT_TRUE(v2017);
    // Comparing after both conversions shows that the older form carries the id, beach, season and
    // rows of a template.
    const auto again = TPriceList_Adapters::FileESettori_V2017_to_v2018(v2017.get());
    ASSERT_EQ(again->Count(), 1);
    const auto* t2 = again->ToArray().first();
    EXPECT_EQ(t2->Id, t->Id);
    EXPECT_EQ(t2->BeachId, u"{B1}"_s);
    EXPECT_EQ(t2->SeasonId, u"{L}"_s);
    EXPECT_TRUE(t2->IsEqualToRows(t->Rows()));
    // The two directions treat null differently: this one gives back null, the other an empty list
    // that can be used at once.
    EXPECT_FALSE(TPriceList_Adapters::FileESettori_V2018_to_v2017(nullptr));
    EXPECT_EQ(TPriceList_Adapters::FileESettori_V2017_to_v2018(nullptr)->Count(), 0);
}

}  // namespace PriceList_Adapters_Test_detail
