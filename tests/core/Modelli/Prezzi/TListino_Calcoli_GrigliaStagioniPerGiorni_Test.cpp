/*
 * Prices stays from a grid with one row per season and one column per length of stay, and checks
 * the totals, averages and error texts that come back. A stay is split by season: the days spent
 * in each one pick the column, and that daily price times those days is its share. One share
 * without a price leaves the whole stay without one. The grid names its seasons only by id, so the
 * tests that need their dates run on a fixture. Periods are first turned into a start date and a
 * number of whole days.
 */
#include <gtest/gtest.h>

#include <QString>

#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TCalcolaPrezzoUnitarioList_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaStagioniPerGiorni_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_Calcoli_GrigliaStagioniPerGiorni_Test_detail {

using namespace prezzi_test;
using TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc = TListino_Calcoli_GrigliaStagioniPerGiorni;
using Porzione = TSingoloGiorno_Porzione_Enum;

namespace {

// Seasons by 1, 2, 3 and 7 days, daily prices; the row of "Coda" holds no price at all.
TListino_GrigliaPrezzi GrigliaStagioni() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{GS}"_s);
    g.SetDescrizione(u"Stagioni x Giorni"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    const int32_t giorni[] = {1, 2, 3, 7};
    const QString stagioni[] = {u"{B}"_s, u"{L}"_s, u"{A}"_s, u"{C}"_s};
    // The last row is all null pointers, which the loop below skips, so its cells are never
    // written. That differs from writing a price of zero.
    const char* prezzi[4][4] = {{"10", "9", "8", "7"}, {"20", "18", "16", "14"}, {"30", "27", "24", "21"}, {}};
    g.ImpostaNumeroDiColonneRighe(4, 4);
    for (int c = 0; c < 4; ++c) g.ImpostaColonna_RINOMINA(c, giorni[c], 0, QString());
    for (int r = 0; r < 4; ++r) {
        g.ImpostaRiga(r, stagioni[r], 0, 0, QString());
        for (int c = 0; c < 4; ++c) {
            if (prezzi[r][c]) {
                // EXPECT and not ASSERT, because a fatal assertion can only stand in a function
                // that returns void.
                EXPECT_TRUE(g.ScriviCella(r, c, true, C(prezzi[r][c])));
            }
        }
    }
    return g;
}

}  // namespace

TEST(TCalcolaPrezzoUnitarioList, AverageDailyPriceOfTheContributions) {
    struct Case {
        const char* name;
        std::vector<std::tuple<const char16_t*, int, const char*>> items;
        const char* expected;
    };
    // The price of an item is the total for its days, not a daily price: 30.00 for 3 days and
    // 25.00 for 2 give 55 / 5 = 11. The half case is 0.0003 / 2 = 0.00015, halfway between two
    // fourth decimals, and goes to the even one, 0.0002. When the days sum to zero the result is 0
    // rather than a division by zero.
    const Case cases[] = {
        {"empty", {}, "0"},
        {"two seasons", {{u"A", 3, "30.00"}, {u"B", 2, "25.00"}}, "11"},
        {"rounded to four decimals", {{u"A", 3, "10.00"}}, "3.3333"},
        {"rounded half to even", {{u"A", 2, "0.0003"}}, "0.0002"},
        {"prices add up to zero", {{u"A", 3, "10"}, {u"B", 2, "-10"}}, "0"},
        {"days add up to zero", {{u"A", 3, "10"}, {u"B", -3, "5"}}, "0"},
        {"same id stays separate", {{u"A", 1, "10"}, {u"A", 1, "20"}}, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCalcolaPrezzoUnitarioList list;
        for (const auto& [id, gg, prezzo] : c.items) list.Add(QString::fromUtf16(id), gg, C(prezzo));
        EXPECT_EQ(list.CalcolaPrezzoUnitario(), C(c.expected));
        // The average of 15 would be the same if equal ids were merged, so the count is what shows
        // they stay apart.
        EXPECT_EQ(list.Items().size(), c.items.size());
    }
}

class GrigliaStagioniPerGiorni : public PrezziTest {};

TEST_F(GrigliaStagioniPerGiorni, StaysArePricedSeasonBySeason) {
    const TListino_GrigliaPrezzi g = GrigliaStagioni();
    struct Case {
        const char* name;
        TDateTime start;
        int days;
        bool valid;
        const char* prezzo;
        const char* unitario;
    };
    // From 28 June, 5 days are 3 in {B} at 8 and 2 in {L} at 18: 24 + 36 = 60, or 12 a day on
    // average. The column follows the days inside each season, not the full 5. Ten days find no
    // column of their own and use the one for 7, at 14 a day. From 30 August the first two days do
    // have a price, yet the total is 0.
    const Case cases[] = {
        {"one season, its column", D(7, 10), 3, true, "48", "16"},
        {"one day", D(7, 10), 1, true, "20", "20"},
        {"days without a column take the shorter one", D(7, 20), 10, true, "140", "14"},
        {"across two seasons, each with its own days", D(6, 28), 5, true, "60", "12"},
        {"a season whose row holds no price", D(8, 30), 4, false, "0", "0"},
        {"outside every season", D(9, 16), 3, false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(&g, c.start, c.days);
        EXPECT_EQ(r.RisultatoValido, c.valid);
        EXPECT_EQ(r.Prezzo, C(c.prezzo));
        EXPECT_EQ(r.PrezzoUnitario, C(c.unitario));
        EXPECT_EQ(r.PrezzoUdM, c.valid ? TPrezzoUdM_Enum::pudm_Pezzo : TPrezzoUdM_Enum::pudm_NonSpecificato);
        EXPECT_FALSE(r.Descrizione.isEmpty());
        EXPECT_EQ(r.ErrorText.isEmpty(), c.valid);
        Currency totale;
        // The grid's own method must agree with the calculator, both in success and in total, and
        // a failure yields zero.
        EXPECT_EQ(g.DeterminaPrezzo_Stagioni_x_Giorni1_31(c.start, c.days, totale), c.valid);
        EXPECT_EQ(totale, C(c.prezzo));
    }
}

TEST_F(GrigliaStagioniPerGiorni, FailuresExplainThemselves) {
    const TListino_GrigliaPrezzi g = GrigliaStagioni();
    const auto fuori = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(&g, D(9, 16), 3);
    EXPECT_EQ(fuori.ErrorText,
              u"Errore: Stagioni non individuate. Giorno iniziale: 16/09/2024, numero di giorni: 3."_s);
    EXPECT_TRUE(fuori.Descrizione.endsWith(u"Non esiste una stagione che include la data iniziale 16/09/2024.\n"_s));
    // The requested length is reported even when no price was found.
    EXPECT_EQ(fuori.TotaleGiorni, 3);

    // "Coda" holds no price: the whole stay has none, and says why.
    const auto vuota = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(&g, D(8, 30), 4);
    EXPECT_TRUE(vuota.ErrorText.endsWith(
        u"Il prezzo non è stato determinato perché non esiste nel listino \"Stagioni x Giorni\".\n"_s))
        << vuota.ErrorText.toStdString();
    EXPECT_EQ(vuota.Descrizione, vuota.ErrorText);

    TListino_GrigliaPrezzi senzaAgosto = GrigliaStagioni();
    // Renaming the third row takes {A} out of the grid. Three days from 30 July reach 1 August, so
    // the stay fails on a missing row, which has a different text from a row without prices.
    senzaAgosto.ImpostaRiga(2, u"{X}"_s, 0, 0, QString());
    const auto riga = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(&senzaAgosto, D(7, 30), 3);
    EXPECT_FALSE(riga.RisultatoValido);
    EXPECT_TRUE(riga.ErrorText.contains(u"la riga è assente nel listino \"Stagioni x Giorni\""_s));

    // With a valid date and length a null grid is reported; without a date the same null grid
    // gives no text, as the next test shows.
    EXPECT_EQ(TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(nullptr, D(7, 10), 3).ErrorText, u"Errore: Listino non specificato."_s);
}

TEST_F(GrigliaStagioniPerGiorni, UnsuitableInputGivesNoPriceAndNoText) {
    const TListino_GrigliaPrezzi g = GrigliaStagioni();
    TListino_GrigliaPrezzi file = GrigliaStagioni();
    file.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    const TListino_GrigliaPrezzi vuota;
    struct Case {
        const char* name;
        const TListino_GrigliaPrezzi* grid;
        TDateTime start;
        int days;
    };
    const Case cases[] = {
        {"no date", &g, 0, 3},
        {"no days", &g, D(7, 10), 0},
        {"negative days", &g, D(7, 10), -2},
        {"rows of price-list rows", &file, D(7, 10), 3},
        {"empty grid", &vuota, D(7, 10), 3},
        {"no date and no grid", nullptr, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo(c.grid, c.start, c.days);
        EXPECT_FALSE(r.RisultatoValido);
        EXPECT_TRUE(r.ErrorText.isEmpty());
        EXPECT_TRUE(r.Descrizione.isEmpty());
    }
    // Starts from a price other than zero, to prove that a refused call resets the output.
    Currency totale = C("5");
    EXPECT_FALSE(file.DeterminaPrezzo_Stagioni_x_Giorni1_31(D(7, 10), 3, totale));
    EXPECT_EQ(totale, Currency());
}

TEST_F(GrigliaStagioniPerGiorni, ObservationPeriodsArePricedAsWholeDays) {
    const TListino_GrigliaPrezzi g = GrigliaStagioni();
    EXPECT_EQ(TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo_DaPeriodo(&g, nullptr).ErrorText, u"Periodo non specificato."_s);

    const TPeriodoDiOsservazione_PiuGiorni span(D(6, 28), false, D(7, 2), false);  // half days are ignored
    // Both end days count, 28 June to 2 July being 5 days, hence the same 60 as the plain stay.
    EXPECT_EQ(TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo_DaPeriodo(&g, &span).Prezzo, C("60"));
    const TPeriodoDiOsservazione_SingoloGiorno mattina(D(7, 10), Porzione::SoloMattina);
    EXPECT_EQ(TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo_DaPeriodo(&g, &mattina).Prezzo, C("20"));
    const TPeriodoDiOsservazione_PiuGiorni nessunaMeta(D(7, 10), false, D(7, 10), false);
    // When first and last day coincide and both flags are false, no day is left to price.
    EXPECT_FALSE(TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo_DaPeriodo(&g, &nessunaMeta).RisultatoValido);
    // "This week" stands for seven days from today (15 June).
    const TPeriodoDiOsservazione_SingoloGiorno settimana(D(7, 10), Porzione::Settimanale);
    // The date in the period is not used: 7 days from 15 June fall in {B}, 7 x 7 = 49, while from
    // 10 July they would cost 7 x 14 = 98.
    const auto r = TListino_Calcoli_GrigliaStagioniPerGiorni_Test_Calc::DeterminaPrezzo_DaPeriodo(&g, &settimana);
    EXPECT_EQ(r.TotaleGiorni, 7);
    EXPECT_EQ(r.Prezzo, C("49"));
}

}  // namespace TListino_Calcoli_GrigliaStagioniPerGiorni_Test_detail
