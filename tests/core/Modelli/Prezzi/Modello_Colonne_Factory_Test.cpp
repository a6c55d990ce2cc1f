/*
 * Checks the step that adds surcharge columns to a seasonal price grid, changing the grid in
 * place. Each parameter case gives the column codes before and after; the test builds a two-row
 * grid from the first list, runs the step and compares codes in order, then cells. It then runs
 * the step again to show that repeating it has no effect. A separate test covers null and a grid
 * without columns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Prezzi/Modello_Colonne_Factory_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

namespace Modello_Colonne_Factory_Test_detail {

using prezzi_test::GrigliaFile;
using prezzi_test::P;
namespace K = TListino_GrigliaPrezzi_Codici;
using UdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

std::vector<int32_t> Codici(const TListino_GrigliaPrezzi& a_g) {
    std::vector<int32_t> out;
    for (const TListino_GrigliaPrezzi_Colonna& c : a_g.Colonne_Array()) out.push_back(c.Valore);
    return out;
}

// Order matters in both lists, since the vectors are compared element by element. Nome becomes the
// test name suffix, so it must be unique and hold only characters GoogleTest accepts.
struct CasoColonne {
    const char* Nome;
    std::vector<int32_t> Prima;
    std::vector<int32_t> Dopo;
};

class ModelloColonneFactory : public ::testing::TestWithParam<CasoColonne> {};

TEST_P(ModelloColonneFactory, AppendsOnlyTheMissingSurchargeColumnsOfASeasonalGrid) {
    const CasoColonne& caso = GetParam();
    // One price per starting column keeps each row as wide as the column list.
    std::vector<prezzi_test::TCella> riga(caso.Prima.size(), P("7"));
    TListino_GrigliaPrezzi g = GrigliaFile(UdM::l_gp_c_udm_Speciale, caso.Prima, {{1, 2}, {3, 0}}, {riga, riga});

    TModello_Colonne_Factory::Stagionale_Path_15maggio2017(&g);
    EXPECT_EQ(Codici(g), caso.Dopo);
    // Stops here on a mismatch, because the loop below reads exactly two rows.
    ASSERT_EQ(g.Righe_Numero(), 2);
    // The old cells keep their prices; the new ones are absent.
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < g.Colonne_Numero(); ++c) {
            bool esiste = false;
            Currency prezzo;
            ASSERT_TRUE(g.LeggiCella(r, c, esiste, prezzo));
            // New columns go at the end, so an index below the old count means an old column. With
            // SaturdayPresent, columns 0 and 1 still hold 7, while 2 to 4 must be absent with a
            // default price.
            const bool vecchia = c < int32_t(caso.Prima.size());
            EXPECT_EQ(esiste, vecchia) << r << "," << c;
            EXPECT_EQ(prezzo, vecchia ? Currency(7) : Currency()) << r << "," << c;
        }

    // A second run changes nothing.
    const TListino_GrigliaPrezzi prima = g;
    TModello_Colonne_Factory::Stagionale_Path_15maggio2017(&g);
    EXPECT_TRUE(g.IsEqualTo(&prima));
}

// Complete lists its codes in an unusual order to show that existing columns aren't rearranged.
// NoSeasonalColumn shows that nothing is added without kStagionale.
INSTANTIATE_TEST_SUITE_P(
    Casi, ModelloColonneFactory,
    ::testing::Values(
        CasoColonne{"SeasonalOnly", {K::kStagionale},
                    {K::kStagionale, K::kMaggiorazionePrefestivi, K::kMaggiorazioneFestivi, K::kMaggiorazioneSabato,
                     K::kMaggiorazioneDomenica}},
        CasoColonne{"SaturdayPresent", {K::kStagionale, K::kMaggiorazioneSabato},
                    {K::kStagionale, K::kMaggiorazioneSabato, K::kMaggiorazionePrefestivi, K::kMaggiorazioneFestivi,
                     K::kMaggiorazioneDomenica}},
        CasoColonne{"Complete",
                    {K::kMaggiorazioneDomenica, K::kStagionale, K::kMaggiorazionePrefestivi, K::kMaggiorazioneFestivi,
                     K::kMaggiorazioneSabato},
                    {K::kMaggiorazioneDomenica, K::kStagionale, K::kMaggiorazionePrefestivi, K::kMaggiorazioneFestivi,
                     K::kMaggiorazioneSabato}},
        CasoColonne{"NoSeasonalColumn", {K::kBlocco1gg, K::kBlocco7gg}, {K::kBlocco1gg, K::kBlocco7gg}}),
    [](const ::testing::TestParamInfo<CasoColonne>& a_info) { return std::string(a_info.param.Nome); });

// The null call has no expectation of its own: returning normally is the check.
TEST(ModelloColonneFactoryNull, ANullOrEmptyGridIsLeftAlone) {
    TModello_Colonne_Factory::Stagionale_Path_15maggio2017(nullptr);
    TListino_GrigliaPrezzi vuota;
    TModello_Colonne_Factory::Stagionale_Path_15maggio2017(&vuota);
    EXPECT_EQ(vuota.Colonne_Numero(), 0);
}

}  // namespace Modello_Colonne_Factory_Test_detail
