// The copy of a year's seasons over the real files: the new seasons are in the seasons file and
// every package and resource carries the copied prices under them, the old ones untouched.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "../Modelli/PrezziTestSupport.h"
#include "CatalogoRepositoryTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "App/PriceList_Adapters_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "App/SeasonAndPriceList_CopyStore_Adapters_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace SeasonAndPriceList_CopyStore_Adapters_Test_detail {

// Builds a grid of one row and two columns, one and two days, whose cells hold a_base and a_base +
// 1: base 100 gives 100 and 101. Two different prices let the test tell a column copied to the
// wrong place from a right copy.
void Grid(TListino_GrigliaPrezzi* g, const QString& a_id, int a_base) {
    g->SetGrigliaPrezziId(a_id);
    g->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g->SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g->ImpostaNumeroDiColonneRighe(2, 1);
    g->ImpostaRiga(0, QString(), 1, 0, QString());
    for (int c = 0; c < 2; ++c) {
        g->ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
        (void)g->ScriviCella(0, c, true, Currency(a_base + c));
    }
}

// Gives -1 for a null grid, a failed read or a cell without a price. The grids here hold positive
// prices, so a missing price can't pass for a copied one.
Currency Price(const TListino_GrigliaPrezzi* g, int a_column) {
    bool has = false;
    Currency value;
    return g && g->LeggiCella(0, a_column, has, value) && has ? value : Currency(-1);
}

// Puts a package priced under {L} and {A}, a resource priced under {B} only, and four seasons into
// the local files. The uneven prices show whether the copy follows the prices each item really
// has.
class SeasonsCopyOnFiles : public prezzi_test::PrezziTest {
protected:
    void SetUp() override {
        PrezziTest::SetUp();
        ASSERT_TRUE(progetto.InfoOk());
        TElencoDi_Pacchetto packets;
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"PA"_s);
        p->SetNome(u"Giornaliero"_s);
        // The season's entry must exist before the next line looks it up to fill its grid.
        p->PrezzoNuovo()->AddOrUpdate(QString(), u"{L}"_s, true, true, nullptr, false, false, nullptr);
        Grid(p->PrezzoNuovo()->GetItem_PerStagione(u"{L}"_s)->FileEGiorni(), u"{GL}"_s, 100);
        p->PrezzoNuovo()->AddOrUpdate(QString(), u"{A}"_s, true, true, nullptr, false, false, nullptr);
        Grid(p->PrezzoNuovo()->GetItem_PerStagione(u"{A}"_s)->FileEGiorni(), u"{GA}"_s, 200);
        ASSERT_TRUE(packets.Add(std::move(p)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&packets));
        TRisorse resources;
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(u"R1"_s);
        r->SetNome(u"Lettino"_s);
        r->PrezzoNuovo()->AddOrUpdate(QString(), u"{B}"_s, true, true, nullptr, false, false, nullptr);
        Grid(r->PrezzoNuovo()->GetItem_PerStagione(u"{B}"_s)->FileEGiorni(), u"{GB}"_s, 30);
        ASSERT_TRUE(resources.Add(std::move(r)));
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&resources));
        // The temporary list lives until the end of the whole statement, so the raw pointer stays
        // valid for all of SaveAll.
        ASSERT_TRUE(TSeasonsRepository_LocalJSONFile().SaveAll(prezzi_test::QuattroStagioni().get()));
    }
    catalogo_repo_test::TProgettoCatalogo progetto;
};


TEST_F(SeasonsCopyOnFiles, TheNewYearsSeasonsCarryTheCopiedPricesOfEveryPackageAndResource) {
    const auto before = progetto.Invalidazioni();
    const auto copier = TSeasonAndPriceList_CopyStore_Adapters::CreateCopier();
    // Starts with a text so that the check after the copy proves that success empties it.
    QString error = u"stale"_s;
    ASSERT_TRUE(copier->CopySeasons_Read(2024, 2025, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    // Read back through the adapters after the copy: the 4 seasons of 2024 plus their 4 copies
    // make 8.
    const auto seasons = TPriceList_Adapters::Seasons_Select();
    ASSERT_TRUE(seasons);
    EXPECT_EQ(seasons->Count(), 8);
    QString luglio25, agosto25, bassa25;
    // The copy gives the new seasons ids the test can't know, so they are found by year and name.
    // The year check comes first because the 2024 seasons are in the same list.
    for (TStagione* s : seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC)) {
        if (DateTimeCore::YearOf(s->DataDa()) != 2025) continue;
        if (s->Nome() == u"Luglio"_s) luglio25 = s->StagioneId();
        if (s->Nome() == u"Agosto"_s) agosto25 = s->StagioneId();
        if (s->Nome() == u"Bassa"_s) bassa25 = s->StagioneId();
    }
    // Each new season must have been found before its id serves as a key for the prices.
    ASSERT_FALSE(luglio25.isEmpty());
    ASSERT_FALSE(agosto25.isEmpty());
    ASSERT_FALSE(bassa25.isEmpty());

    const auto packet = TPriceList_Adapters::Packet_SelectOne(u"PA"_s);
    ASSERT_TRUE(packet);
    const TListino_List* prices = packet->PrezzoNuovo();
    EXPECT_EQ(Price(prices->GetItem_PerStagione(luglio25)->FileEGiorni(), 0), Currency(100));
    EXPECT_EQ(Price(prices->GetItem_PerStagione(luglio25)->FileEGiorni(), 1), Currency(101));
    EXPECT_EQ(Price(prices->GetItem_PerStagione(agosto25)->FileEGiorni(), 1), Currency(201));
    EXPECT_EQ(Price(prices->GetItem_PerStagione(u"{L}"_s)->FileEGiorni(), 0), Currency(100));  // the old year stays
    EXPECT_EQ(prices->GetItem_PerStagione(bassa25), nullptr);  // the package had no price for Bassa
    const auto resource = TPriceList_Adapters::Resource_SelectOne(u"R1"_s);
    ASSERT_TRUE(resource);
    // Column 1 of the grid built on base 30 holds 31.
    EXPECT_EQ(Price(resource->PrezzoNuovo()->GetItem_PerStagione(bassa25)->FileEGiorni(), 1), Currency(31));
    // The copy must raise the count of invalidations, taken before it began.
    EXPECT_GT(progetto.Invalidazioni(), before);

    // Copying again finds the target year taken and writes nothing.
    EXPECT_FALSE(copier->CopySeasons_Read(2024, 2025, error));
    // The 4 in the message counts the seasons the first copy put into 2025.
    EXPECT_EQ(error, u"Non è possibile copiare le stagioni da anno 2024 a anno 2025, perché l'anno destinazione contiene già una o più definizioni (4)."_s);
    EXPECT_EQ(TPriceList_Adapters::Seasons_Select()->Count(), 8);
}

}  // namespace SeasonAndPriceList_CopyStore_Adapters_Test_detail
