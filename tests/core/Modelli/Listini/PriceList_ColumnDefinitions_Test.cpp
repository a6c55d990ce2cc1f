/*
 * Checks the column sets that price grids are built from and the grids made with them. Codes and
 * Columns reduce a definition and a grid to the plain list of their column values, so both can be
 * compared with the same literals. The tests go from the default sets and the text of an item to
 * the step that adds surcharge columns to an existing seasonal grid, and end with the factory that
 * joins rows and columns into a grid.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Modelli/Prezzi/Modello_Colonne_Factory_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_ColumnDefinitions_Test_detail {

namespace C = TListino_GrigliaPrezzi_Codici;
using UdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

// Keeps the order of the definition and takes only the first value of each item. The pointer is
// used unchecked, so the definition must exist.
std::vector<int32_t> Codes(const TListino_Colonne_Definizione* a_d) {
    std::vector<int32_t> out;
    for (auto* i : a_d->ToArray()) out.push_back(i->FValoreDa_Intero);
    return out;
}

// Reads the columns from index 0 in grid order. Only the first value is kept; the second value and
// the text are needed just to make the call.
std::vector<int32_t> Columns(const TListino_GrigliaPrezzi& a_g) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < a_g.Colonne_Numero(); ++c) {
        // Reset for each column, so a value cannot carry over from the column before.
        int32_t v = 0, b = 0;
        QString t;
        (void)a_g.LeggiColonna_RINOMINA(c, v, b, t);
        out.push_back(v);
    }
    return out;
}

TEST(PriceListColumnDefinitions, DefaultSets) {
    const auto days = TModello_Colonne_Factory::Colonne_CreateOrDefault(UdM::l_gp_c_udm_TempoInGiorni);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->FColonneUdM, UdM::l_gp_c_udm_TempoInGiorni);
    // Fatal, since front and back below need a list that is not empty. One column for each day
    // from 1 to 31.
    ASSERT_EQ(days->Count(), 31);
    EXPECT_EQ(Codes(days.get()).front(), 1);
    EXPECT_EQ(Codes(days.get()).back(), 31);
    EXPECT_FALSE(days->FId.isEmpty());

    const auto special = TModello_Colonne_Factory::Colonne_CreateOrDefault(UdM::l_gp_c_udm_Speciale);
    ASSERT_TRUE(special);
    EXPECT_EQ(Codes(special.get()), (std::vector<int32_t>{C::kMattina, C::kPomeriggio, C::kBlocco1gg, C::kBlocco7gg,
                                                          C::kBlocco14gg, C::kBlocco15gg, C::kBlocco21gg,
                                                          C::kBlocco30gg}));
    // An unspecified unit has no default set: the result is null, and callers have to test for it.
    EXPECT_FALSE(TModello_Colonne_Factory::Colonne_CreateOrDefault(UdM::l_gp_c_udm_NonSpecificato));
    // The temporary definition lives until the end of the full expression, long enough for Codes
    // to read it.
    EXPECT_EQ(Codes(TModello_Colonne_Factory::CreateDefault_Giorni_10().get()),
              (std::vector<int32_t>{1, 2, 3, 7, 10, 15, 30}));
    EXPECT_EQ(Codes(TModello_Colonne_Factory::CreateDefault_DateSpeciali_Stagionale().get()),
              (std::vector<int32_t>{2301, 2803, 2804, 2805, 2806}));

    TListino_Colonne_Definizione copy;
    copy.DeepCopyFrom(special.get());
    EXPECT_EQ(Codes(&copy), Codes(special.get()));
    // The copy takes over the id as well, so a deep copy is not a definition with an identity of
    // its own.
    EXPECT_EQ(copy.FId, special->FId);
}

TEST(PriceListColumnDefinitions, ItemTexts) {
    struct Case {
        // A text of its own wins over the values: code 2101 with "Mattina" shows "Mattina".
        QString text;
        // Decides whether the second value is shown: 3 and 5 give "3-5" when set, while 7 and 9
        // give just "7" when not.
        bool two;
        int32_t from, to;
        QString expected;
    } cases[] = {
        {u"Mattina"_s, false, 2101, 0, u"Mattina"_s},
        {QString(), true, 3, 5, u"3-5"_s},
        {QString(), false, 7, 9, u"7"_s},
    };
    for (const Case& c : cases) {
        TListino_Colonne_Definizione_Item i;
        i.FDisplayText = c.text;
        i.FDueValori = c.two;
        i.FValoreDa_Intero = c.from;
        i.FValoreA_Intero = c.to;
        EXPECT_EQ(i.GetDisplayText_or_Resolve(), c.expected) << c.from;
    }
}

// The surcharge columns come after the seasonal column, only those missing, once.
TEST(PriceListColumnDefinitions, SeasonalGridGetsTheSurcharges) {
    // Existing columns keep their places and the missing ones are added at the end in their usual
    // order: with 2301 and 2805 present, 2803, 2804 and 2806 follow 2805. Without 2301 the grid is
    // left alone.
    struct Case {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    } cases[] = {
        {{2301}, {2301, 2803, 2804, 2805, 2806}},
        {{2301, 2805}, {2301, 2805, 2803, 2804, 2806}},
        {{2301, 2803, 2804, 2805, 2806}, {2301, 2803, 2804, 2805, 2806}},
        {{1, 2, 3}, {1, 2, 3}},  // no seasonal column: nothing
    };
    for (const Case& c : cases) {
        TListino_GrigliaPrezzi g;
        g.SetColonne_UdM(UdM::l_gp_c_udm_Speciale);
        // Two rows, so that the price written in the second one shows whether cells keep their row
        // and column when the grid gets wider.
        g.ImpostaNumeroDiColonneRighe(int32_t(c.before.size()), 2);
        for (int32_t i = 0; i < int32_t(c.before.size()); ++i) g.ImpostaColonna_RINOMINA(i, c.before[i], 0, QString());
        (void)g.ScriviCella(1, 0, true, Currency::FromInt64(700));
        TModello_Colonne_Factory::Stagionale_Path_15maggio2017(&g);
        EXPECT_EQ(Columns(g), c.after);
        bool exists = false;
        Currency v;
        ASSERT_TRUE(g.LeggiCella(1, 0, exists, v));
        EXPECT_TRUE(exists);
        EXPECT_EQ(v, Currency::FromInt64(700));  // the old cells stay
        // The added columns must be readable but hold no price. When nothing was added the loop
        // does not run.
        for (int32_t col = int32_t(c.before.size()); col < g.Colonne_Numero(); ++col) {
            ASSERT_TRUE(g.LeggiCella(1, col, exists, v));
            EXPECT_FALSE(exists);
        }
        // A second run finds the surcharges in place and must not add them again, so the step can
        // be repeated on the same grid.
        TModello_Colonne_Factory::Stagionale_Path_15maggio2017(&g);
        EXPECT_EQ(Columns(g), c.after);
    }
    // A null grid is accepted; the check is simply that the call returns.
    TModello_Colonne_Factory::Stagionale_Path_15maggio2017(nullptr);
}

TEST(PriceListColumnDefinitions, GridsFromRowsAndColumns) {
    TSettoreLogico_List rows;
    rows.AddRow(1, 2, u"Prime"_s);
    rows.AddRow(3, -1, QString());
    const auto days = TModello_Colonne_Factory::CreateDefault_Giorni_10();
    TListino_GrigliaPrezzi g;
    // Rows come from the sector list and columns from the definition: 2 rows by 7 columns. The
    // unit of the columns is taken from the definition too, while the row and cell units are set
    // by the factory.
    ASSERT_TRUE(TListino_Factory::GeneraGriglia(days.get(), &rows, &g));
    EXPECT_EQ(g.Righe_Numero(), 2);
    EXPECT_EQ(Columns(g), (std::vector<int32_t>{1, 2, 3, 7, 10, 15, 30}));
    EXPECT_EQ(g.Colonne_UdM(), UdM::l_gp_c_udm_TempoInGiorni);
    EXPECT_EQ(g.Righe_UdM(), TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    EXPECT_EQ(g.Celle_UdM(), TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    EXPECT_FALSE(g.GrigliaPrezziId().isEmpty());
    QString id, text;
    int32_t from = 0, to = 0;
    // Row indexes start at 0, so this is the sector added first, with its bounds 1 and 2 carried
    // over.
    ASSERT_TRUE(g.LeggiRiga(0, id, from, to, text));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);

    // Refusals leave the grid as it was.
    const QString before = g.GrigliaPrezziId();
    EXPECT_FALSE(TListino_Factory::GeneraGriglia(nullptr, &rows, &g));
    EXPECT_FALSE(TListino_Factory::GeneraGriglia(days.get(), nullptr, &g));
    // It has a column but was never given a unit, which is enough for a refusal.
    TListino_Colonne_Definizione noUnit;
    noUnit.Add(1);
    EXPECT_FALSE(TListino_Factory::GeneraGriglia(&noUnit, &rows, &g));
    EXPECT_EQ(g.GrigliaPrezziId(), before);

    // This variant needs no input: one row with the seasonal column and its surcharges, tied to no
    // beach.
    TListino_GrigliaPrezzi r;
    ASSERT_TRUE(TListino_Factory::GeneraGriglia_PerRisorse_UnaFila_e_Stagionale(&r));
    EXPECT_EQ(r.Righe_Numero(), 1);
    EXPECT_EQ(Columns(r), (std::vector<int32_t>{2301, 2803, 2804, 2805, 2806}));
    EXPECT_TRUE(r.SpiaggiaId().isEmpty());
}

}  // namespace PriceList_ColumnDefinitions_Test_detail
