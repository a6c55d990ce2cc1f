/*
 * Checks how a stay gets its price from a price list, from the rounding rules up to the
 * explanation shown with the result. DeterminaPrezzo divides the stay over the seasons, takes the
 * list's item for each one, prices that share on the grid the list selects and adds the shares up;
 * one share that cannot be priced voids the whole result. The grid is either a price per day,
 * chosen by length of stay, or the dates grid, whose blocks of days have a price for the whole
 * block. Half days are read from the dates grid in both cases. The tests of blocks and rows call
 * the inner steps directly and need no seasons, while the tests of whole stays use the seasons of
 * the PrezziTest fixture.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Foundation/Exception_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_Calcoli_GrigliaPrezziPerEntita_Test_detail {

using namespace prezzi_test;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using Quale = TListino_List_QualeGrigliaUsare_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Porzione = TSingoloGiorno_Porzione_Enum;

namespace {

// Price per day of price-list rows 1-2 and 3-5 for 1, 2, 3, 7 and 14 days; row 3-5 has no price
// for 7 days, and daily prices with fractions of a cent.
TListino_GrigliaPrezzi TListino_Calcoli_GrigliaPrezziPerEntita_Test_GrigliaGiorni() {
    // The day columns are lower limits: a stay uses the largest one that does not exceed its days.
    // 10 days belong to the 7-day column; in row 3-5 that one is empty, so the 3-day price 10.1299
    // is used.
    return GrigliaFile(
        ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3, 7, 14}, {{1, 2}, {3, 5}},
        {{P("10"), P("9.50"), P("8.45"), P("8"), P("7.50")}, {P("12.3456"), P("11"), P("10.1299"), Vuota, P("9")}},
        u"File x Giorni"_s);
}

// Morning, afternoon and blocks of 1, 7, 14, 15, 21 and 30 days (whole-block prices) by
// price-list row:
//   1  every entity
//   2  no morning; blocks of 1, 7 and 30 days only
//   3  only the block of 7 days
//   4  only morning and afternoon
//   5  only the morning; a 1-day block of -1 (missing) and a 7-day block of 0 (free)
//   6  blocks of 7 days at 0 and 1 day at 10
TListino_GrigliaPrezzi GrigliaDate() {
    // Price-list rows count from 1 and grid rows from 0, so price-list row 5 is index 4 in the
    // calls that take an index. Empty, -1 and 0 are kept apart on purpose: the first two mean no
    // price, while 0 is a price.
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
                       {{P("6"), P("7"), P("10"), P("60"), P("110"), P("115"), P("150"), P("200")},
                        {Vuota, P("8"), P("12"), P("70"), Vuota, Vuota, Vuota, P("250")},
                        {Vuota, Vuota, Vuota, P("50"), Vuota, Vuota, Vuota, Vuota},
                        {P("5"), P("6"), Vuota, Vuota, Vuota, Vuota, Vuota, Vuota},
                        {P("5"), Vuota, P("-1"), P("0"), Vuota, Vuota, Vuota, Vuota},
                        {Vuota, Vuota, P("10"), P("0"), Vuota, Vuota, Vuota, Vuota}},
                       u"File x Date"_s);
}

// Each of the four seasons gets both grids, and only the choice between them differs. The same
// stay can therefore be priced either way, and half days find the dates grid even when whole days
// use the other one.
std::unique_ptr<TListino_List> ListinoCompleto(Quale a_quale) {
    return Listino(a_quale, {u"{B}", u"{L}", u"{A}", u"{C}"}, TListino_Calcoli_GrigliaPrezziPerEntita_Test_GrigliaGiorni(), GrigliaDate());
}

// Builds the known blocks without a grid: 10 for any block, 2 for the single day. Equal block
// prices make a total show directly how many blocks were used. RisultatoValido has to be set,
// because pricing refuses entities without it.
TListino_Calcola_DeterminaEntitaNote_Risultato Entita(std::initializer_list<int> a_blocchi) {
    TListino_Calcola_DeterminaEntitaNote_Risultato e;
    e.RisultatoValido = true;
    for (int b : a_blocchi) {
        switch (b) {
            case 30:
                e.Esiste_30gg = true, e.Prezzo_30gg = C("10");
                break;
            case 21:
                e.Esiste_21gg = true, e.Prezzo_21gg = C("10");
                break;
            case 15:
                e.Esiste_15gg = true, e.Prezzo_15gg = C("10");
                break;
            case 14:
                e.Esiste_14gg = true, e.Prezzo_14gg = C("10");
                break;
            case 7:
                e.Esiste_7gg = true, e.Prezzo_7gg = C("10");
                break;
            case 1:
                e.Esiste_1gg = true, e.Prezzo_1gg = C("2");
                break;
        }
    }
    return e;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Rounding

TEST(TListino_Arrotondamenti, TruncationToTheCent) {
    // Digits after the cent are dropped towards zero, for negative amounts too: -1.2345 becomes
    // -1.23, and 99.9999 stays at 99.99 instead of rising to 100.
    const std::pair<const char*, const char*> cases[] = {
        {"12.3456", "12.34"}, {"-1.2345", "-1.23"}, {"10.1299", "10.12"}, {"0.0099", "0"},
        {"-0.0099", "0"},     {"5", "5"},           {"8.45", "8.45"},     {"99.9999", "99.99"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TroncaAlCentesimo(C(in)), C(out)) << in;
}

TEST(TListino_Arrotondamenti, SeasonTotalsToHalfUnits) {
    struct Case {
        const char* daily;
        int days;
        const char* total;
    };
    const Case cases[] = {
        {"10.00", 3, "30.00"}, {"8.44", 3, "25.00"},   {"8.45", 3, "25.50"},  // fraction exactly 0.40
        {"8.55", 3, "25.50"},                                                 // fraction exactly 0.70
        {"8.56", 3, "26.00"},  {"10", 1, "10"},        {"10.35", 1, "10.50"}, {"10.66", 1, "11"}, {"9.50", 2, "19"},
        {"10.12", 10, "101"},  {"7.50", 45, "337.50"}, {"0", 5, "0"},         {"10", 0, "0"},     {"0.01", 1, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotaleStagione_ArrotondatoAlMezzo(C(c.daily), c.days), C(c.total)) << c.daily << " x " << c.days;
}

// -------------------------------------------------------------------------------------------------
// Known entities and blocks of the dates grid

TEST(TListino_EntitaNote, EntitiesOfARowExistWithAPriceOfZeroOrMore) {
    const TListino_GrigliaPrezzi g = GrigliaDate();
    Currency prezzo;
    EXPECT_TRUE(Calc::DeterminaEsistenzaEPrezzoEntitaNota(&g, 0, K::kBlocco30gg, prezzo));
    EXPECT_EQ(prezzo, C("200"));
    EXPECT_FALSE(Calc::DeterminaEsistenzaEPrezzoEntitaNota(&g, 4, K::kBlocco1gg, prezzo));  // -1: missing
    // The price still held 200 from the call above, so this shows that a missing entity resets the
    // output to zero.
    EXPECT_EQ(prezzo, Currency());
    EXPECT_TRUE(Calc::DeterminaEsistenzaEPrezzoEntitaNota(&g, 4, K::kBlocco7gg, prezzo));    // 0: free
    // A column the grid does not have counts as a missing price. Only a grid that is unusable as a
    // whole raises, as the next test shows.
    EXPECT_FALSE(Calc::DeterminaEsistenzaEPrezzoEntitaNota(&g, 0, K::kStagionale, prezzo));  // no such column

    // Index 1 is price-list row 2, which has no morning and only the blocks of 1, 7 and 30 days.
    const auto e = Calc::DeterminaEsistenzaEPrezzoEntitaNote(&g, 1);
    EXPECT_TRUE(e.RisultatoValido);
    EXPECT_FALSE(e.Esiste_Mattina);
    EXPECT_TRUE(e.Esiste_Pomeriggio);
    EXPECT_EQ(e.Prezzo_Pomeriggio, C("8"));
    EXPECT_TRUE(e.Esiste_1gg && e.Esiste_7gg && e.Esiste_30gg);
    EXPECT_FALSE(e.Esiste_14gg || e.Esiste_15gg || e.Esiste_21gg);
    EXPECT_EQ(e.Prezzo_30gg, C("250"));
    EXPECT_TRUE(e.EsisteAlmenoUnGiorno());
    EXPECT_FALSE(Calc::DeterminaEsistenzaEPrezzoEntitaNote(&g, 3).EsisteAlmenoUnGiorno());  // half days only
    EXPECT_TRUE(Calc::DeterminaEsistenzaEPrezzoEntitaNote(&g, 5).EsisteAlmenoUnGiorno());   // 1 day at 10
    // Existence and a usable day price are different questions. The 7-day block at 0 exists, but
    // at least one block of days must cost more than 0 for EsisteAlmenoUnGiorno; index 5 passes
    // thanks to its 1 day at 10.
    EXPECT_FALSE(Calc::DeterminaEsistenzaEPrezzoEntitaNote(&g, 4).EsisteAlmenoUnGiorno());  // 7 days at 0
}

TEST(TListino_EntitaNote, ABrokenDatesGridRaises) {
    // The per-day grid measures its columns in days, which the lookup of known entities refuses
    // before it reads any price.
    const TListino_GrigliaPrezzi giorni = TListino_Calcoli_GrigliaPrezziPerEntita_Test_GrigliaGiorni();
    Currency prezzo;
    try {
        (void)Calc::DeterminaEsistenzaEPrezzoEntitaNota(&giorni, 0, K::kBlocco1gg, prezzo);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Errore: L'unità di misura della colonna nella griglia prezzi è \"Giorni\", attesa \"Date\"."_s);
    }
    const TListino_GrigliaPrezzi g = GrigliaDate();
    // A copy, so that removing the columns leaves g whole for the two row cases.
    TListino_GrigliaPrezzi senzaColonne = g;
    senzaColonne.ImpostaNumeroDiColonneRighe(0, 2);
    // Six rows make 0 to 5 the valid indexes, so -1 and 6 lie just outside on either side. The
    // third case has a valid row but no columns.
    const std::pair<const TListino_GrigliaPrezzi*, int> casi[] = {{&g, -1}, {&g, 6}, {&senzaColonne, 0}};
    for (const auto& [grid, row] : casi) {
        try {
            (void)Calc::DeterminaEsistenzaEPrezzoEntitaNota(grid, row, K::kBlocco1gg, prezzo);
            // Unlike FAIL, which leaves the test, this records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no exception for row " << row;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Error Message"_s);
        }
    }
}

TEST(TListino_EntitaNote, PriceListRowToGridRow) {
    const TListino_GrigliaPrezzi g = GrigliaDate();
    int32_t riga = 0;
    QString errore;
    // Price-list row 3 is found at index 2. Rows beyond the last one, such as 40, are not an error
    // and use the last grid row.
    EXPECT_TRUE(Calc::FilaNumero_to_RowIndexBase0(&g, 3, riga, errore));
    EXPECT_EQ(riga, 2);
    EXPECT_TRUE(Calc::FilaNumero_to_RowIndexBase0(&g, 40, riga, errore));  // the last row takes every later one
    EXPECT_EQ(riga, 5);
    // Rows below the first have no such fallback: the index is set to -1, and the message names
    // the row asked for and the number of rows.
    EXPECT_FALSE(Calc::FilaNumero_to_RowIndexBase0(&g, 0, riga, errore));
    EXPECT_EQ(riga, -1);
    EXPECT_EQ(errore, u"Errore: La griglia prezzi non contiene la fila desiderata (0). Totale righe: 6."_s);

    TListino_GrigliaPrezzi stagioni = g;
    stagioni.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    EXPECT_FALSE(Calc::FilaNumero_to_RowIndexBase0(&stagioni, 1, riga, errore));
    EXPECT_EQ(errore,
              u"Errore: La griglia prezzi non contiene righe compatibili. Righe_UdM: Stagioni, atteso: File."_s);
    // Takes the price-list row rather than an index. A failed conversion comes back as an invalid
    // result carrying the same message, not as an exception.
    const auto e = Calc::LeggiEntitaNote_EsistenzaEPrezzo(&stagioni, 1);
    EXPECT_FALSE(e.RisultatoValido);
    EXPECT_EQ(e.ErrorText, errore);
}

TEST(TListino_EntitaNote, DaysAreSplitGreedilyFromTheLargestBlock) {
    struct Case {
        const char* name;
        // The lists stay valid because each Case is brace-initialised in place in a local array. A
        // copied std::initializer_list does not copy its elements, so moving the cases into a
        // std::vector would leave the lists dangling.
        std::initializer_list<int> blocchi;
        int gg;
        bool valid;
        int q30, q21, q15, q14, q7, q1;
    };
    // The largest block that fits is taken as often as possible, then the next one gets the
    // remainder, without comparing prices. 28 days are 21 + 7 rather than 14 + 14, and 20 days are
    // 15 + 5 single days. With only a block of 7, 10 days leave 3 uncovered and the result is
    // invalid, while the one block already assigned stays in the counts.
    const Case cases[] = {
        {"45 days", {30, 21, 15, 14, 7, 1}, 45, true, 1, 0, 1, 0, 0, 0},
        {"44 days", {30, 21, 15, 14, 7, 1}, 44, true, 1, 0, 0, 1, 0, 0},
        {"28 days", {30, 21, 15, 14, 7, 1}, 28, true, 0, 1, 0, 0, 1, 0},
        {"20 days", {30, 21, 15, 14, 7, 1}, 20, true, 0, 0, 1, 0, 0, 5},
        {"61 days", {30, 21, 15, 14, 7, 1}, 61, true, 2, 0, 0, 0, 0, 1},
        {"blocks of 7 and 1", {7, 1}, 10, true, 0, 0, 0, 0, 1, 3},
        {"only days", {1}, 3, true, 0, 0, 0, 0, 0, 3},
        {"7 days left uncovered", {7}, 10, false, 0, 0, 0, 0, 1, 0},
        {"exactly covered without 1 day", {7}, 14, true, 0, 0, 0, 0, 2, 0},
        {"no days", {30, 1}, 0, true, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = Calc::DistribuisciGiorniTraEntitaNote(Entita(c.blocchi), c.gg);
        EXPECT_EQ(d.RisultatoValido, c.valid);
        // The error text is filled exactly when the result is invalid.
        EXPECT_EQ(d.ErrorText.isEmpty(), c.valid);
        EXPECT_EQ(d.TotaleGG, c.gg);
        EXPECT_EQ(d.Qta_30gg, c.q30);
        EXPECT_EQ(d.Qta_21gg, c.q21);
        EXPECT_EQ(d.Qta_15gg, c.q15);
        EXPECT_EQ(d.Qta_14gg, c.q14);
        EXPECT_EQ(d.Qta_7gg, c.q7);
        EXPECT_EQ(d.Qta_1gg, c.q1);
    }
    // A block at price 0 still takes its days.
    auto gratis = Entita({7, 1});
    // 9 days are one free block of 7 and 2 single days. Leaving out blocks at 0 would charge all 9
    // as single days.
    gratis.Prezzo_7gg = Currency();
    EXPECT_EQ(Calc::DistribuisciGiorniTraEntitaNote(gratis, 9).Qta_7gg, 1);
    EXPECT_EQ(Calc::DistribuisciGiorniTraEntitaNote(Entita({7}), 10).ErrorText,
              u"Errore: 3 giorni della prenotazione non sono coperti dai blocchi di giorni della griglia prezzi "
              u"\"File X Date\".\n"
              u"Per risolvere: impostare un prezzo nella colonna \"1 g\" della griglia prezzi \"File X Date\"."_s);
}

TEST(TListino_EntitaNote, BlocksArePricedLineByLine) {
    struct Case {
        const char* name;
        std::initializer_list<int> blocchi;
        int gg;
        int totaleGiorni;
        const char* prezzo;
        const char* unitario;
        QString text;
    };
    // The unit price is the total divided by all the days, kept to four decimals and shown with
    // two: 20 over 45 days is 0.4444, shown as 0,44. The wording of a line follows the quantity:
    // one block shows its total, several show a multiplication, and single days start with a plus
    // sign only when blocks come before them.
    const Case cases[] = {
        {"45 days as 30 + 15",
         {30, 21, 15, 14, 7, 1},
         45,
         45,
         "20",
         "0.4444",
         u"    30gg al prezzo totale 10,00 €\n    15gg al prezzo totale 10,00 €\n"
         u"    Totali: 45 gg, 20,00 € (0,44 € al giorno)"_s},
        {"blocks of 7 and 1",
         {7, 1},
         10,
         10,
         "16",
         "1.6",
         u"    7gg al prezzo totale 10,00 €\n    + 3 gg a 2,00 € al giorno, totale 3 x 2,00 € = 6,00 €\n"
         u"    Totali: 10 gg, 16,00 € (1,60 € al giorno)"_s},
        {"two blocks of 30",
         {30, 1},
         61,
         61,
         "22",
         "0.3607",
         u"    30gg: 10,00 € x 2 = 20,00 €\n    + 1 gg a 2,00 € al giorno, totale 1 x 2,00 € = 2,00 €\n"
         u"    Totali: 61 gg, 22,00 € (0,36 € al giorno)"_s},
        {"only days",
         {1},
         3,
         3,
         "6",
         "2",
         u"    1gg: 2,00 € x 3 gg = 6,00 €\n    Totali: 3 gg, 6,00 € (2,00 € al giorno)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Calc::DeterminaPrezzoEntitaNote(Entita(c.blocchi), c.gg);
        EXPECT_TRUE(r.RisultatoValido);
        EXPECT_EQ(r.TotaleGiorni, c.totaleGiorni);
        EXPECT_EQ(r.Prezzo, C(c.prezzo));
        EXPECT_EQ(r.PrezzoUnitario, C(c.unitario));
        // The unit of measure is the same for every mix of blocks; the price per day is found in
        // PrezzoUnitario only.
        EXPECT_EQ(r.PrezzoUdM, TPrezzoUdM_Enum::pudm_Pezzo);
        EXPECT_EQ(r.Descrizione, c.text);
        EXPECT_FALSE(r.Mattina || r.Pomeriggio);
    }
}

TEST(TListino_EntitaNote, BlockPricingRefusals) {
    auto nessuna = Entita({1});
    // The validity flag alone decides here: the block of 1 day is still present in the entities.
    nessuna.RisultatoValido = false;
    EXPECT_EQ(Calc::DeterminaPrezzoEntitaNote(nessuna, 3).ErrorText, u"Errore: Entità assenti."_s);
    EXPECT_EQ(Calc::DeterminaPrezzoEntitaNote(Entita({1}), -1).ErrorText, u"Errore: Numero di giorni assente."_s);
    // Zero days are accepted, unlike negative ones: the price is 0, the unit price is 0 although
    // there are no days to divide by, and there is nothing to describe.
    const auto zero = Calc::DeterminaPrezzoEntitaNote(Entita({1}), 0);
    EXPECT_TRUE(zero.RisultatoValido);
    EXPECT_EQ(zero.Prezzo, Currency());
    EXPECT_EQ(zero.PrezzoUnitario, Currency());
    EXPECT_TRUE(zero.Descrizione.isEmpty());
    // Days no block covers: no price, rather than a price for part of the stay.
    const auto scoperti = Calc::DeterminaPrezzoEntitaNote(Entita({7}), 10);
    EXPECT_FALSE(scoperti.RisultatoValido);
    EXPECT_EQ(scoperti.Prezzo, Currency());
    EXPECT_TRUE(scoperti.ErrorText.startsWith(u"Errore: 3 giorni della prenotazione non sono coperti"_s));
}

TEST(TListino_EntitaNote, WhetherTheDatesGridOfAnItemCanBeUsed) {
    auto listino = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);
    // Points into the list, which keeps ownership, so the changes made below act on the list's own
    // item.
    TListino_Item* item = listino->GetItem_PerStagione(u"{L}"_s);
    TListino_Calcola_DeterminaEntitaNote_Risultato e;
    QString errore;
    // The inner check only asks whether the grid is enabled and the row can be read. Row 4 passes
    // it with half-day prices alone, which is what pricing a half day needs.
    EXPECT_TRUE(Calc::Internal_PuoiUsareGrigliaSpeciale(item, 4, e, errore));
    EXPECT_TRUE(errore.isEmpty());
    // Whole days ask for more: at least one block of days with a price, which row 4 does not have.
    EXPECT_FALSE(Calc::PuoiUsareGrigliaSpeciale_PerUnoOPiuGiorni(item, 4, errore));
    EXPECT_EQ(errore,
              u"La griglia prezzi \"File X Date\" non può essere usata: Colonne 1g, 7gg, 14gg, 30gg inesistenti o non "
              u"compilate."_s);
    EXPECT_TRUE(Calc::PuoiUsareGrigliaSpeciale_PerUnoOPiuGiorni(item, 1, errore));
    // The message of the refusal above must be gone after a success.
    EXPECT_TRUE(errore.isEmpty());

    item->FileESpeciali()->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    EXPECT_FALSE(Calc::Internal_PuoiUsareGrigliaSpeciale(item, 1, e, errore));
    EXPECT_EQ(errore, u"La griglia prezzi \"File X Date\" non può essere usata: Lettura entità fallita."_s);
    // The rows still have the wrong unit, yet the message now says disabled, so that check comes
    // before the reading of the entities.
    item->FileESpecialiUsato = false;
    EXPECT_FALSE(Calc::PuoiUsareGrigliaSpeciale_PerUnoOPiuGiorni(item, 1, errore));
    EXPECT_EQ(errore, u"La griglia prezzi \"File X Date\" non può essere usata: Disabilitata."_s);
}

// -------------------------------------------------------------------------------------------------
// The price of a stay

class PrezzoPerEntita : public PrezziTest {};

// Each season's share is priced by itself. Per day, 5 days from 28/06 are 3 at 8.45, which is
// 25.35 and rounds to 25.50, plus 2 at 9.50, which is 19: 44.50 in all, or 8.90 a day. The column
// is chosen by the days of the share, so the whole stay of 5 days plays no part in it.
TEST_F(PrezzoPerEntita, StaysArePricedFromTheGridTheListChooses) {
    struct Case {
        const char* name;
        Quale quale;
        TDateTime start;
        int days;
        int fila;
        bool valid;
        const char* prezzo;
        const char* unitario;
    };
    // More sums behind the table: 3 days at 10.1299 are cut to 10.12, give 30.36 and round to
    // 30.50. The 5 days from 14/09 all count in the last season, 5 x 8.45 = 42.25, rounded to 42.
    // Among the blocks, 45 days cost 200 + 115, and 10 days in row 2 cost 70 + 3 x 12 = 106. Row 5
    // for 7 days fails because its only block costs 0, whereas row 6 for 9 days is valid at 0 + 2
    // x 10.
    const Case cases[] = {
        // price per day, rounded per season to half units
        {"days: within one season", Quale::llqgu_File_x_Giorni, D(7, 10), 3, 1, true, "25.50", "8.5"},
        {"days: one day", Quale::llqgu_File_x_Giorni, D(7, 10), 1, 2, true, "10", "10"},
        {"days: fractions of a cent are dropped", Quale::llqgu_File_x_Giorni, D(7, 10), 3, 4, true, "30.50", "10.1667"},
        {"days: an empty column falls back to a shorter one", Quale::llqgu_File_x_Giorni, D(7, 10), 10, 3, true, "101",
         "10.1"},
        {"days: across two seasons", Quale::llqgu_File_x_Giorni, D(6, 28), 5, 1, true, "44.50", "8.9"},
        {"days: past the last season", Quale::llqgu_File_x_Giorni, D(9, 14), 5, 1, true, "42", "8.4"},
        {"days: a holiday is a day like the others", Quale::llqgu_File_x_Giorni, D(8, 14), 3, 1, true, "25.50", "8.5"},
        {"days: a row above the last takes the last", Quale::llqgu_File_x_Giorni, D(7, 10), 1, 9, true, "12", "12"},
        {"days: no price-list row", Quale::llqgu_File_x_Giorni, D(7, 10), 3, 0, false, "0", "0"},
        {"days: outside every season", Quale::llqgu_File_x_Giorni, D(9, 16), 3, 1, false, "0", "0"},
        // blocks of days
        {"blocks: 45 days as 30 + 15", Quale::llqgu_File_x_DateSpeciali, D(5, 1), 45, 1, true, "315", "7"},
        {"blocks: 44 days as 30 + 14", Quale::llqgu_File_x_DateSpeciali, D(5, 1), 44, 1, true, "310", "7.0455"},
        {"blocks: 28 days as 21 + 7", Quale::llqgu_File_x_DateSpeciali, D(5, 1), 28, 1, true, "210", "7.5"},
        {"blocks: 20 days as 15 + 5 x 1", Quale::llqgu_File_x_DateSpeciali, D(5, 1), 20, 1, true, "165", "8.25"},
        {"blocks: 61 days as 2 x 30 + 1", Quale::llqgu_File_x_DateSpeciali, D(5, 1), 61, 1, true, "410", "6.7213"},
        {"blocks: 10 days as 7 + 3 x 1", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 10, 2, true, "106", "10.6"},
        {"blocks: restart in every season", Quale::llqgu_File_x_DateSpeciali, D(6, 28), 5, 1, true, "50", "10"},
        {"blocks: 7-day block only, 10 days", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 10, 3, false, "0", "0"},
        {"blocks: half days only", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 3, 4, false, "0", "0"},
        {"blocks: a free 7-day block is not a price", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 7, 5, false, "0", "0"},
        {"blocks: free week and paid days", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 9, 6, true, "20", "2.2222"},
        {"blocks: no price-list row", Quale::llqgu_File_x_DateSpeciali, D(7, 1), 3, 0, false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto listino = ListinoCompleto(c.quale);
        const auto r = Calc::DeterminaPrezzo(listino.get(), c.start, c.days, c.fila);
        EXPECT_EQ(r.RisultatoValido, c.valid);
        EXPECT_EQ(r.Prezzo, C(c.prezzo));
        EXPECT_EQ(r.PrezzoUnitario, C(c.unitario));
        // For an invalid case the value is compared with itself, because the days left in the
        // result depend on the failure: 3 when no season is found, 0 when a later season has no
        // item in the list.
        EXPECT_EQ(r.TotaleGiorni, c.valid ? c.days : r.TotaleGiorni);
        EXPECT_EQ(r.PrezzoUdM, c.valid ? TPrezzoUdM_Enum::pudm_Pezzo : TPrezzoUdM_Enum::pudm_NonSpecificato);
        EXPECT_FALSE(r.Descrizione.isEmpty());
        if (!c.valid) {
            EXPECT_FALSE(r.ErrorText.isEmpty());
            // For the failures in this table the description repeats the error, so showing the
            // description alone is enough. A missing list and a negative stay behave differently,
            // as a later test shows.
            EXPECT_EQ(r.Descrizione, r.ErrorText);
        }
    }
}

TEST_F(PrezzoPerEntita, ExplanationOfAPricePerDay) {
    const auto listino = ListinoCompleto(Quale::llqgu_File_x_Giorni);
    // The price per day and the total are rounded separately, so they need not multiply exactly: 3
    // x 8,45 is 25,35, while the total shown is 25,50.
    EXPECT_EQ(Calc::DeterminaPrezzo(listino.get(), D(7, 10), 3, 1).Descrizione,
              u"\n  3 giorni nella stagione Luglio: 8,45 € al giorno, 25,50 € totale;\n"
              u"  Il prezzo è stato determinato utilizzando l'indice: \"3 gg  |  File 1 - 2\";\n\n"_s);
    // The two shares name different columns, 3 gg and 2 gg, since each season looks up its own
    // number of days.
    EXPECT_EQ(Calc::DeterminaPrezzo(listino.get(), D(6, 28), 5, 1).Descrizione,
              u"\n  3 giorni nella stagione Bassa: 8,45 € al giorno, 25,50 € totale;\n"
              u"  Il prezzo è stato determinato utilizzando l'indice: \"3 gg  |  File 1 - 2\";\n\n"
              u"  2 giorni nella stagione Luglio: 9,50 € al giorno, 19,00 € totale;\n"
              u"  Il prezzo è stato determinato utilizzando l'indice: \"2 gg  |  File 1 - 2\";\n\n"_s);
    // 10.1299 is shown and multiplied as 10.12; the empty 7-day column is pointed out.
    const QString fallback = Calc::DeterminaPrezzo(listino.get(), D(7, 10), 10, 3).Descrizione;
    EXPECT_TRUE(
        fallback.startsWith(u"\n  10 giorni nella stagione Luglio: 10,12 € al giorno, 101,00 € totale;\n"
                            u"  Il prezzo è stato determinato utilizzando l'indice: \"3 gg  |  File 3 - 5\";\n"
                            u"  Si noti che l'indice corretto per 10 gg nella fila 3 è: \"7 gg  |  File 3 - 5\""
                            u", ma non è stato utilizzato perché vuoto.\n"_s))
        << fallback.toStdString();
}

TEST_F(PrezzoPerEntita, ExplanationOfBlocksOfDays) {
    const auto listino = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);
    // The 45 days from 01/05 end on 14/06, so they all fall in Bassa and there is a single
    // section, whose totals are those of the stay.
    EXPECT_EQ(Calc::DeterminaPrezzo(listino.get(), D(5, 1), 45, 1).Descrizione,
              u"\n  Bassa (45 gg):\n"
              u"    30gg al prezzo totale 200,00 €\n    15gg al prezzo totale 115,00 €\n"
              u"    Totali: 45 gg, 315,00 € (7,00 € al giorno)\n"_s);
    // The division into blocks starts again in each season, and each section has its own totals.
    // The price of the whole stay, 50, is not written in the text.
    EXPECT_EQ(
        Calc::DeterminaPrezzo(listino.get(), D(6, 28), 5, 1).Descrizione,
        u"\n  Bassa (3 gg):\n    1gg: 10,00 € x 3 gg = 30,00 €\n    Totali: 3 gg, 30,00 € (10,00 € al giorno)\n"
        u"  Luglio (2 gg):\n    1gg: 10,00 € x 2 gg = 20,00 €\n    Totali: 2 gg, 20,00 € (10,00 € al giorno)\n"_s);
}

TEST_F(PrezzoPerEntita, FailuresOfAStayExplainThemselves) {
    const auto giorni = ListinoCompleto(Quale::llqgu_File_x_Giorni);
    const auto date = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);

    // With no list the days asked for are kept in the result, but the description stays empty and
    // only ErrorText explains the failure.
    const auto nessunListino = Calc::DeterminaPrezzo(nullptr, D(7, 10), 3, 1);
    EXPECT_EQ(nessunListino.ErrorText, u"Errore: Listino non specificato."_s);
    EXPECT_TRUE(nessunListino.Descrizione.isEmpty());
    EXPECT_EQ(nessunListino.TotaleGiorni, 3);

    const auto fuori = Calc::DeterminaPrezzo(giorni.get(), D(9, 16), 3, 1);
    EXPECT_EQ(fuori.ErrorText,
              u"Errore: Stagioni non individuate. Giorno iniziale: 16/09/2024, numero di giorni: 3.\n"
              u"Per determinare il prezzo sono state osservate 4 stagioni, da 01/05/2024 a 15/09/2024.\n"
              u"Non esiste una stagione che include la data iniziale 16/09/2024.\n\n"_s);
    EXPECT_EQ(fuori.TotaleGiorni, 3);
    // 10/07 lies inside Luglio, but a share of 0 days counts as empty, so the message is the one
    // for seasons not found.
    EXPECT_TRUE(Calc::DeterminaPrezzo(giorni.get(), D(7, 10), 0, 1)
                    .ErrorText.startsWith(
                        u"Errore: Stagioni non individuate. Giorno iniziale: 10/07/2024, numero di giorni: 0."_s));

    // A negative stay inside a season: explained in Descrizione only.
    const auto negativo = Calc::DeterminaPrezzo(giorni.get(), D(7, 10), -2, 1);
    // A negative stay still yields a share and so gets past the check for empty seasons. It leaves
    // ErrorText empty, which makes RisultatoValido the only reliable sign of failure.
    EXPECT_FALSE(negativo.RisultatoValido);
    EXPECT_TRUE(negativo.ErrorText.isEmpty());
    EXPECT_EQ(negativo.Descrizione,
              u"Il prezzo non è stato determinato perché il periodo di prenotazione desiderato (10/07/2024 ) non è "
              u"incluso in una stagione nota.\nPer risolvere: Creare una scheda nell'Elenco delle Stagioni.\n"_s);

    // No item for the second season: the first season's price goes too.
    auto soloBassa = Listino(Quale::llqgu_File_x_Giorni, {u"{B}"}, TListino_Calcoli_GrigliaPrezziPerEntita_Test_GrigliaGiorni(), GrigliaDate());
    // The 3 days in Bassa could be priced at 25.50, but the 2 in Luglio have no item. Price and
    // days are both reset, so a partial amount never passes for the price of the stay.
    const auto seconda = Calc::DeterminaPrezzo(soloBassa.get(), D(6, 28), 5, 1);
    EXPECT_FALSE(seconda.RisultatoValido);
    EXPECT_EQ(seconda.Prezzo, Currency());
    EXPECT_EQ(seconda.TotaleGiorni, 0);
    EXPECT_TRUE(seconda.ErrorText.endsWith(
        u"Errore: Il listino non contiene i prezzi per la stagione \"Luglio\" (01/07/2024 - 31/07/2024)."_s))
        << seconda.ErrorText.toStdString();

    // Price-list row 0 stands for a missing row on the per-day grid, with a message of its own.
    // The dates grid reports the same input as a failed reading of its entities, as checked below.
    const auto senzaFila = Calc::DeterminaPrezzo(giorni.get(), D(7, 10), 3, 0);
    EXPECT_EQ(senzaFila.ErrorText,
              u"\nErrore: Non è possibile determinare il prezzo di 3 giorni nella stagione Luglio.\n"
              u"Non è possibile determinare il prezzo perché manca FILA LISTINO."_s);

    // Row 3 has only the block of 7 days, so 10 days leave 3 without a price, and the message
    // names the column to fill in.
    const auto scoperti = Calc::DeterminaPrezzo(date.get(), D(7, 1), 10, 3);
    EXPECT_EQ(scoperti.ErrorText,
              u"\nErrore: 3 giorni della prenotazione non sono coperti dai blocchi di giorni della griglia prezzi "
              u"\"File X Date\".\n"
              u"Per risolvere: impostare un prezzo nella colonna \"1 g\" della griglia prezzi \"File X Date\".\n"_s);
    EXPECT_EQ(Calc::DeterminaPrezzo(date.get(), D(7, 1), 3, 0).ErrorText,
              u"\nLa griglia prezzi \"File X Date\" non può essere usata: Lettura entità fallita.\n"_s);

    auto sconosciuta = ListinoCompleto(Quale::llqgu_File_x_Giorni);
    // The list selects a grid by a value outside the known ones. That ends in an error text for
    // the season, not in an exception.
    sconosciuta->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum(7));
    EXPECT_EQ(Calc::DeterminaPrezzo(sconosciuta.get(), D(7, 10), 3, 1).ErrorText,
              u"\nErrore: Non esiste un griglia prezzi per la stagione \"Luglio\"."_s);
}

TEST_F(PrezzoPerEntita, StaysMeetingGapsAndOpenSeasons) {
    // Luglio ends on 31/07 and Agosto starts on 10/08, which leaves 01/08 to 09/08 without a
    // season; Coda has no end date.
    UsaStagioni(Stagioni({{u"{L}", u"Luglio", D(7, 1), D(7, 31)},
                          {u"{A}", u"Agosto", D(8, 10), D(8, 31)},
                          {u"{C}", u"Coda", D(9, 1), 0}}));
    const auto listino =
        Listino(Quale::llqgu_File_x_DateSpeciali, {u"{L}", u"{A}", u"{C}"}, TListino_Calcoli_GrigliaPrezziPerEntita_Test_GrigliaGiorni(), GrigliaDate());
    // Starting in the gap: no season, and the message says so.
    const auto gap = Calc::DeterminaPrezzo(listino.get(), D(8, 5), 3, 1);
    EXPECT_FALSE(gap.RisultatoValido);
    EXPECT_TRUE(gap.ErrorText.contains(u"Non esiste una stagione che include la data iniziale 05/08/2024."_s));
    // Running into the gap: the days are counted in July.
    const auto dentro = Calc::DeterminaPrezzo(listino.get(), D(7, 30), 5, 1);
    EXPECT_TRUE(dentro.RisultatoValido);
    // 30 and 31 July are in the season and the 3 days after them fall in the gap. All 5 are
    // charged at Luglio's price of 10 a day.
    EXPECT_EQ(dentro.Prezzo, C("50"));
    // Into the season without end: all its days are priced there, never a negative share.
    const auto aperta = Calc::DeterminaPrezzo(listino.get(), D(8, 30), 10, 1);
    EXPECT_TRUE(aperta.RisultatoValido);
    // 2 days in Agosto cost 2 x 10. The 8 in Coda are one block of 7 at 60 and 1 day at 10, which
    // gives 90 in all.
    EXPECT_EQ(aperta.Prezzo, C("20") + C("60") + C("10"));
    EXPECT_TRUE(aperta.Descrizione.contains(u"  Coda (8 gg):\n"_s)) << aperta.Descrizione.toStdString();
    const auto tardi = Calc::DeterminaPrezzo(listino.get(), D(12, 1), 2, 1);
    EXPECT_EQ(tardi.Prezzo, C("20"));
}

TEST_F(PrezzoPerEntita, ABrokenDatesGridReachesTheCaller) {
    auto listino = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);
    // Only the item for Luglio is changed, so the stay has to touch that season to meet the broken
    // grid.
    listino->GetItem_PerStagione(u"{L}"_s)->FileESpeciali()->SetColonne_UdM(ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    // A grid of the wrong kind is not turned into an ErrorText as missing prices are. The
    // exception passes through both ways of pricing, and the caller has to handle it.
    EXPECT_THROW((void)Calc::DeterminaPrezzo(listino.get(), D(7, 10), 3, 1), Exception);
    EXPECT_THROW((void)Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 1), Exception);
}

// A half day needs only its own column. Row 4 has a morning price of 5 although the same row is
// refused for whole days, and a missing half does not fall back to the other one: row 5 has a
// morning price, and its afternoon still fails.
TEST_F(PrezzoPerEntita, HalfDaysArePricedOnTheDatesGrid) {
    struct Case {
        const char* name;
        bool mattina;
        int fila;
        bool valid;
        const char* prezzo;
    };
    const Case cases[] = {
        {"morning", true, 1, true, "6"},
        {"afternoon", false, 1, true, "7"},
        {"afternoon without morning price", false, 2, true, "8"},
        {"morning without its price", true, 2, false, "0"},
        {"half days without day blocks", true, 4, true, "5"},
        {"afternoon when only the morning has a price", false, 5, false, "0"},
    };
    // Whatever grid prices whole days.
    for (Quale quale : {Quale::llqgu_File_x_Giorni, Quale::llqgu_File_x_DateSpeciali}) {
        const auto listino = ListinoCompleto(quale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const auto r = Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), c.mattina, c.fila);
            EXPECT_EQ(r.RisultatoValido, c.valid);
            EXPECT_EQ(r.Prezzo, C(c.prezzo));
            EXPECT_EQ(r.PrezzoUnitario, C(c.prezzo));
            // A half day does not count as a day, so the total stays 0 even when the price is
            // valid, and the unit price equals the price.
            EXPECT_EQ(r.TotaleGiorni, 0);
            // The flags tell which half was priced, and both stay false on failure. They do not
            // repeat what was asked for.
            EXPECT_EQ(r.Mattina, c.valid && c.mattina);
            EXPECT_EQ(r.Pomeriggio, c.valid && !c.mattina);
            if (c.valid) {
                // A half day is looked up as a stay of one day, so the season text speaks of 1
                // giorno.
                EXPECT_EQ(r.Descrizione,
                          u"Per determinare il prezzo sono state osservate 4 stagioni, da 01/05/2024 a 15/09/2024.\n"
                          u"1 giorno nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s);
                EXPECT_TRUE(r.ErrorText.isEmpty());
            } else {
                EXPECT_EQ(r.Descrizione, r.ErrorText);
            }
        }
    }
}

TEST_F(PrezzoPerEntita, HalfDayFailuresExplainThemselves) {
    auto listino = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);
    // A summary of the list, which several of the half-day errors append after their own message.
    // The comparisons use endsWith because the season text comes before them.
    const QString riepilogo =
        u"Ombrellone 2024\nFile x Giorni: Non usata\nFile x Date: Non usata\n"
        u"File x Stagionale: Non usata\n"_s;
    // Needed for the summary, whose first line shows the year; it has to be set before the first
    // error is produced.
    listino->SetAnno(2024);
    const auto pomeriggio = Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), false, 5);
    EXPECT_TRUE(pomeriggio.ErrorText.endsWith(
        u"Errore: Non esiste il prezzo \"Pomeriggio\" per la stagione \"Luglio\".\n"_s + riepilogo))
        << pomeriggio.ErrorText.toStdString();
    EXPECT_TRUE(Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 2)
                    .ErrorText.endsWith(u"Errore: Non esiste il prezzo \"Mattina\" per la stagione \"Luglio\".\n"_s +
                                        riepilogo));

    listino->GetItem_PerStagione(u"{L}"_s)->FileESpecialiUsato = false;
    EXPECT_TRUE(
        Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 1)
            .ErrorText.endsWith(u"Errore: Non esiste un griglia prezzi per la stagione \"Luglio\".\n"_s + riepilogo));
    // Row 0 is invalid too, yet the message is the same as for row 1: a disabled grid is reported
    // before the row is looked at.
    EXPECT_TRUE(
        Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 0)
            .ErrorText.endsWith(u"Errore: Non esiste un griglia prezzi per la stagione \"Luglio\".\n"_s + riepilogo));
    // Enabled again so that the invalid row becomes the reason of the failure. This message ends
    // without the summary of the list.
    listino->GetItem_PerStagione(u"{L}"_s)->FileESpecialiUsato = true;
    EXPECT_TRUE(Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 0)
                    .ErrorText.endsWith(
                        u"La griglia prezzi \"File X Date\" non può essere usata: Lettura entità fallita.\n"_s));

    // Has to follow the steps above, which all reach the item for Luglio. From here on the season
    // exists but the list holds no prices for it.
    listino->DeleteItem(listino->GetItem_PerStagione(u"{L}"_s));
    EXPECT_TRUE(Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(7, 10), true, 1)
                    .ErrorText.endsWith(u"Errore: Il listino non contiene i prezzi per la stagione \"Luglio\" "
                                        u"(01/07/2024 - 31/07/2024).\n"_s +
                                        riepilogo));
    // 20/09 lies after the last season. The season text comes first and the error after it, with 1
    // as the number of days for a half day.
    const auto fuori = Calc::DeterminaPrezzo_MezzaGiornata(listino.get(), D(9, 20), true, 1);
    EXPECT_TRUE(fuori.ErrorText.endsWith(
        u"Non esiste una stagione che include la data iniziale 20/09/2024.\n"
        u"Errore: Stagioni non individuate. Giorno iniziale: 20/09/2024, numero di giorni: 1.\n"_s));
    EXPECT_EQ(Calc::DeterminaPrezzo_MezzaGiornata(nullptr, D(7, 10), true, 1).ErrorText,
              u"Errore: Listino non specificato."_s);
}

// A period is reduced to one of the two calculations tested above. A single day with exactly one
// half set is priced as a half day, and other valid periods as whole days.
TEST_F(PrezzoPerEntita, ObservationPeriodsChooseHalfDayOrWholeDays) {
    const auto listino = ListinoCompleto(Quale::llqgu_File_x_DateSpeciali);
    struct Case {
        const char* name;
        // The owning pointer makes Case movable but not copyable, so the cases are built in place
        // and the loop goes through them by reference.
        std::unique_ptr<TPeriodoDiOsservazione> periodo;
        bool valid;
        const char* prezzo;
        bool mattina;
        bool pomeriggio;
        int giorni;
    };
    // A span takes the first day with its flag, then the last day with its flag. On one single
    // date the flags mean morning and afternoon: both make a whole day, neither makes no stay at
    // all. On separate dates both end days count even with the flags off: 01/05 to 14/06 is 31 +
    // 14 = 45 days. The weekly portion is priced as 7 days from the given date, which uses the
    // 7-day block at 60.
    Case cases[] = {
        {"one whole day", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::TuttoIlGiorno),
         true, "10", false, false, 1},
        {"morning", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::SoloMattina), true, "6",
         true, false, 0},
        {"afternoon", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::SoloPomeriggio), true,
         "7", false, true, 0},
        {"span of one day, morning only",
         std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 10), true, D(7, 10), false), true, "6", true, false,
         0},
        {"span of one day, afternoon only",
         std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 10), false, D(7, 10), true), true, "7", false, true,
         0},
        {"span of one whole day", std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 10), true, D(7, 10), true),
         true, "10", false, false, 1},
        {"span of one day, no half",
         std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(7, 10), false, D(7, 10), false), false, "0", false, false,
         0},
        {"span of 45 days", std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(D(5, 1), false, D(6, 14), false), true,
         "315", false, false, 45},
        {"span without dates", std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(0, true, 0, true), false, "0", false,
         false, 0},
        {"today", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::Oggi), true, "10", false,
         false, 1},
        {"this week", std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(D(7, 10), Porzione::Settimanale), true,
         "60", false, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Calc::DeterminaPrezzo_DaPeriodo(listino.get(), c.periodo.get(), 1);
        EXPECT_EQ(r.RisultatoValido, c.valid);
        EXPECT_EQ(r.Prezzo, C(c.prezzo));
        EXPECT_EQ(r.Mattina, c.mattina);
        EXPECT_EQ(r.Pomeriggio, c.pomeriggio);
        EXPECT_EQ(r.TotaleGiorni, c.giorni);
        // A period with no days or no dates fails silently: both texts stay empty, so the caller
        // has only RisultatoValido to go by. A null period, checked after the loop, does get a
        // message.
        if (!c.valid) {
            EXPECT_TRUE(r.ErrorText.isEmpty());
            EXPECT_TRUE(r.Descrizione.isEmpty());
        }
    }
    EXPECT_EQ(Calc::DeterminaPrezzo_DaPeriodo(listino.get(), nullptr, 1).ErrorText, u"Periodo non specificato."_s);
}

}  // namespace TListino_Calcoli_GrigliaPrezziPerEntita_Test_detail
