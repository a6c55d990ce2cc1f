/*
 * Checks the logic behind editing one column of a price grid: typed text is validated against the
 * neighbouring columns, then the accepted values are stored. L::Controlla turns the texts into a
 * result with an OK flag, a message and per-field error flags, and L::Registra writes that result
 * into the grid. The check has to come first, since the write takes its values from the result.
 */
#include <gtest/gtest.h>

#include <QString>

#include "PrezziTestSupport.h"
#include "PriceList_ColumnEdit_Logic_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_ColumnEdit_Logic_Test_detail {

using namespace prezzi_test;
using L = TPriceList_ColumnEdit_Logic;

// Columns 1, 2-6 (a range), 7, 15.
TListino_GrigliaPrezzi Griglia() {
    TListino_GrigliaPrezzi g =
        GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 2, 7, 15}, {{1, 2}},
                    {{P("10"), P("9"), P("8"), P("7")}});
    // GrigliaFile gives each column a second value of 0 and no header text, so the range 2-6 and
    // its custom header are set here. The 6 becomes the lower limit for column 2.
    g.ImpostaColonna_RINOMINA(1, 2, 6, u"Settimana corta"_s);
    return g;
}

// With Due set the case fills A and B, otherwise Unico. Colonna counts from zero.
struct TCaso {
    const char* Nome;
    int32_t Colonna;
    bool Due;
    const char16_t* A;
    const char16_t* B;
    const char16_t* Unico;
    bool Ok;
    const char16_t* Messaggio;
    // These mark a field whose own text is wrong. A clash with a neighbouring column gives a
    // message and leaves all three false.
    bool ErroreA, ErroreB, ErroreUnico;
};

// The limits are strict. Column 2 sits between a range ending at 6 and a column at 15, so 8 passes
// while 6 and 15 are refused.
TEST(ColumnEdit, TheTypedValuesAreCheckedAgainstTheNeighbours) {
    const TListino_GrigliaPrezzi g = Griglia();
    const TCaso casi[] = {
        {"one value between its neighbours", 2, false, u"", u"", u" 8 ", true, u"", false, false, false},
        {"one value at the next column", 2, false, u"", u"", u"15", false,
         u"Il valore deve essere minore del valore nella colonna successiva (15).", false, false, false},
        {"one value past the next column", 2, false, u"", u"", u"20", false,
         u"Il valore deve essere minore del valore nella colonna successiva (15).", false, false, false},
        {"one value below the previous range's top", 2, false, u"", u"", u"6", false,
         u"Il valore deve essere maggiore del valore nella colonna precedente (6).", false, false, false},
        {"one value empty", 2, false, u"", u"", u"", false, u"", false, false, true},
        {"one value not whole", 2, false, u"", u"", u"7,5", false, u"", false, false, true},
        {"one value zero", 0, false, u"", u"", u"0", false, u"", false, false, true},
        {"a range", 1, true, u"2", u"6", u"", true, u"", false, false, false},
        {"max equal to min", 1, true, u"3", u"3", u"", false, u"Il valore \"max\" deve essere maggiore del valore \"min\".",
         false, true, false},
        {"max empty", 1, true, u"3", u"", u"", false, u"Il valore \"max\" non è valido.", false, true, false},
        {"min not valid", 1, true, u"x", u"5", u"", false, u"Il valore \"min\" non è valido.", true, false, false},
        {"range over the next column", 1, true, u"2", u"7", u"", false,
         u"Il valore \"max\" deve essere minore del valore nella colonna successiva (7).", false, false, false},
        {"range under the previous column", 1, true, u"1", u"5", u"", false,
         u"Il valore \"min\" deve essere maggiore del valore nella colonna precedente (1).", false, false, false},
    };
    for (const TCaso& c : casi) {
        const TPriceList_ColumnEdit_Controllo r =
            L::Controlla(&g, c.Colonna, c.Due, QString::fromUtf16(c.A), QString::fromUtf16(c.B), QString::fromUtf16(c.Unico));
        EXPECT_EQ(r.OK, c.Ok) << c.Nome;
        EXPECT_EQ(r.Messaggio, QString::fromUtf16(c.Messaggio)) << c.Nome;
        EXPECT_EQ(r.ErroreA, c.ErroreA) << c.Nome;
        EXPECT_EQ(r.ErroreB, c.ErroreB) << c.Nome;
        EXPECT_EQ(r.ErroreUnico, c.ErroreUnico) << c.Nome;
    }
}

TEST(ColumnEdit, SavingClearsTheCustomHeaderText) {
    TListino_GrigliaPrezzi g = Griglia();
    const TPriceList_ColumnEdit_Controllo r = L::Controlla(&g, 1, true, u"3"_s, u"5"_s, QString());
    ASSERT_TRUE(r.OK);
    ASSERT_TRUE(L::Registra(&g, 1, r));
    int32_t a = 0, b = 0;
    QString t;
    ASSERT_TRUE(g.LeggiColonna_RINOMINA(1, a, b, t));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_TRUE(t.isEmpty());
    // With the custom text gone, the title is built from the values: 3 and 5 give "3-5 gg".
    EXPECT_EQ(g.GetTitoloPerColonna(1), u"3-5 gg"_s);
    // A check that is not OK changes nothing.
    EXPECT_FALSE(L::Registra(&g, 1, L::Controlla(&g, 1, false, {}, {}, u"20"_s)));
    // 8 also exceeds the next column's 7, yet the message is about max and min, so that comparison
    // comes first. An empty single field has no message, so only the general sentence remains
    // below.
    EXPECT_EQ(L::MessaggioNonSalvabile(L::Controlla(&g, 1, true, u"8"_s, u"8"_s, {})),
              u"Non è possibile salvare. Controllare i valori digitati.\nIl valore \"max\" deve essere maggiore del valore \"min\"."_s);
    EXPECT_EQ(L::MessaggioNonSalvabile(L::Controlla(&g, 1, false, {}, {}, QString())),
              u"Non è possibile salvare. Controllare i valori digitati."_s);
}

}  // namespace PriceList_ColumnEdit_Logic_Test_detail
