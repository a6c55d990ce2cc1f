/*
 * Specifies how a price is found in a grid: from a quantity, a row value or a model id to a row
 * and a column, and from there to a price or an explanation. Two sample grids feed most tests,
 * price-list rows by days and seasons by days, and the expected prices follow from their cells. An
 * empty cell is not a price of zero: the lookups move on to a neighbouring cell or fail, and a
 * failure sets the price to 0. The messages are compared word for word, because the user reads
 * them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_GrigliaPrezzi_Lookup_Test_detail {
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;

// Cents to the ten-thousandths Currency counts in: 1000 cents become raw 100000, that is 10.00.
Currency TListino_GrigliaPrezzi_Lookup_Test_Eur(int64_t a_centesimi) { return Currency::FromRaw(a_centesimi * 100); }

// Sizes the grid to the number of pairs and fills the columns from left to right, each pair giving
// a column's first and second value. The size has to be set before the columns, which are
// addressed by index. Labels stay empty.
void ImpostaColonne(TListino_GrigliaPrezzi& g, std::initializer_list<std::pair<int32_t, int32_t>> a_colonne,
                    int32_t a_righe) {
    g.ImpostaNumeroDiColonneRighe(int32_t(a_colonne.size()), a_righe);
    int32_t i = 0;
    for (const auto& [v, vB] : a_colonne) g.ImpostaColonna_RINOMINA(i++, v, vB, QString());
}

// Price-list rows 1-2, 3-4 and 5 by days 1..6 and the codes morning, season and holiday surcharge.
// Row r holds 10 + r euro for one day, 0.50 less for each further day up to 5 days; 6 days and
// the morning are empty everywhere; the season price is set in row 0 only, the surcharge in rows
// 0 and 1.
TListino_GrigliaPrezzi GrigliaFileXGiorni() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{FxG}"_s);
    g.SetDescrizione(u"Base"_s);
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    g.SetColonne_UdM(ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(CellaUdM::l_gp_cella_udm_PrezzoConIVA);
    // The codes 2101, 2301 and 2804 share the value axis with the days but lie far above them, so
    // a search for 45 days still ends at column 6.
    ImpostaColonne(g, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {2101, 0}, {2301, 0}, {2804, 0}}, 3);
    g.ImpostaRiga(0, {}, 1, 2, {});
    g.ImpostaRiga(1, {}, 3, 4, {});
    g.ImpostaRiga(2, {}, 5, 0, {});
    // Example: row 1, column 2 (file 3 and 4, three days) gets 1000 + 100 - 100 = 1000 cents.
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 5; ++c) EXPECT_TRUE(g.ScriviCella(r, c, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(1000 + 100 * r - 50 * c)));
    EXPECT_TRUE(g.ScriviCella(0, 7, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(50000)));
    EXPECT_TRUE(g.ScriviCella(0, 8, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(200)));
    EXPECT_TRUE(g.ScriviCella(1, 8, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(300)));
    return g;
}

// Seasons by days 1, 2, 3, 7, 14.
TListino_GrigliaPrezzi TListino_GrigliaPrezzi_Lookup_Test_GrigliaStagioni() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{SxG}"_s);
    g.SetDescrizione(u"Stagioni"_s);
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Stagioni);
    g.SetColonne_UdM(ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    // The gaps in the day values matter: 5 has no column of its own and must be served by 3, 10 by
    // 7.
    ImpostaColonne(g, {{1, 0}, {2, 0}, {3, 0}, {7, 0}, {14, 0}}, 3);
    // Seasons are identified by model id; the numeric bounds stay 0 because they play no part in
    // this search.
    g.ImpostaRiga(0, u"{LUGLIO}"_s, 0, 0, u"Luglio"_s);
    g.ImpostaRiga(1, u"{AGOSTO}"_s, 0, 0, u"Agosto"_s);
    g.ImpostaRiga(2, u"{GIUGNO}"_s, 0, 0, u"Giugno"_s);
    EXPECT_TRUE(g.ScriviCella(0, 0, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(1000)));
    EXPECT_TRUE(g.ScriviCella(0, 1, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(900)));
    EXPECT_TRUE(g.ScriviCella(0, 3, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(800)));
    EXPECT_TRUE(g.ScriviCella(1, 2, false, TListino_GrigliaPrezzi_Lookup_Test_Eur(700)));  // a value never confirmed: still empty
    // June costs zero on purpose: the cell exists, so it has to be found as a price.
    EXPECT_TRUE(g.ScriviCella(2, 0, true, Currency()));
    return g;
}

TEST(TListino_GrigliaPrezzi_Lookup, ColumnForAQuantityIsEqualOrTheNearestSmaller) {
    TListino_GrigliaPrezzi giorni;
    ImpostaColonne(giorni, {{1, 0}, {2, 0}, {3, 0}, {7, 0}, {14, 0}}, 1);
    TListino_GrigliaPrezzi intervalli;
    ImpostaColonne(intervalli, {{1, 0}, {2, 0}, {3, 0}, {4, 6}, {7, 0}}, 1);
    TListino_GrigliaPrezzi doppie;
    ImpostaColonne(doppie, {{1, 0}, {7, 0}, {7, 0}}, 1);
    TListino_GrigliaPrezzi nessuna;

    // With columns 1, 2, 3, 7 and 14, quantity 5 takes column 2 (value 3) and 20 takes column 4.
    // Below the first value there is no column, hence -1 for 0 and -3. With the value 7 present
    // twice, an exact hit takes the first of the two (7 gives 1), while the nearest smaller takes
    // the last (8 gives 2).
    const struct {
        const TListino_GrigliaPrezzi* G;
        int32_t Qta;
        int32_t Colonna;
    } casi[] = {
        {&giorni, 5, 2}, {&giorni, 20, 4}, {&giorni, 1, 0},     {&giorni, 0, -1},     {&giorni, -3, -1},
        {&giorni, 7, 3}, {&giorni, 13, 3}, {&intervalli, 5, 3}, {&intervalli, 40, 4}, {&intervalli, 6, 3},
        {&doppie, 7, 1}, {&doppie, 8, 2},  {&nessuna, 1, -1},
    };
    for (const auto& c : casi) {
        QString log;
        EXPECT_EQ(c.G->GetColumnIndexBase0_UgualeOMinore(c.Qta, &log), c.Colonna) << c.Qta;
        // The optional log stays empty even where no column is found.
        EXPECT_EQ(log, QString());
    }
    // The exact search also takes the first of two equal values, but it has no fallback: 5 between
    // 3 and 7 gives -1.
    EXPECT_EQ(doppie.GetColumnIndexBase0_FindByValueFrom_Exact(7), 1);
    EXPECT_EQ(giorni.GetColumnIndexBase0_FindByValueFrom_Exact(5), -1);
    EXPECT_EQ(nessuna.GetColumnIndexBase0_FindByValueFrom_Exact(0), -1);
}

TEST(TListino_GrigliaPrezzi_Lookup, RowForAValueTakesRangesSingleRowsAndTheLastRow) {
    TListino_GrigliaPrezzi g;
    // One column is enough here, because this search looks at the bounds of the rows alone.
    g.ImpostaNumeroDiColonneRighe(1, 3);
    g.ImpostaRiga(0, {}, 1, 3, {});
    g.ImpostaRiga(1, {}, 4, 6, {});
    // An upper bound of 0 means a single value: this row is 7 and nothing else, unless the last
    // row is accepted for higher values.
    g.ImpostaRiga(2, {}, 7, 0, {});
    TListino_GrigliaPrezzi buco;
    buco.ImpostaNumeroDiColonneRighe(1, 2);
    // Leaves 3 and 4 uncovered between the two ranges.
    buco.ImpostaRiga(0, {}, 1, 2, {});
    buco.ImpostaRiga(1, {}, 5, 8, {});
    TListino_GrigliaPrezzi nessuna;

    // AccettaUltima makes the last row stand in for values above it: 12 gives row 2 with it and -1
    // without. It does not help below the first row (0 gives -1) or in a gap (3 in the second grid
    // gives -1), so a hole in the price list is not covered up.
    const struct {
        const TListino_GrigliaPrezzi* G;
        int32_t Valore;
        bool AccettaUltima;
        int32_t Riga;
    } casi[] = {
        {&g, 5, true, 1},     {&g, 7, true, 2},    {&g, 12, true, 2},     {&g, 0, true, -1},
        {&g, 1, true, 0},     {&g, 3, true, 0},    {&g, 12, false, -1},   {&g, 7, false, 2},
        {&buco, 3, true, -1}, {&buco, 9, true, 1}, {&buco, 9, false, -1}, {&nessuna, 1, true, -1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.G->GetRowIndexBase0_FindByValue(c.Valore, c.AccettaUltima), c.Riga)
            << c.Valore << " " << c.AccettaUltima;
}

TEST(TListino_GrigliaPrezzi_Lookup, RowForAModelIdIsTheLastExactMatch) {
    TListino_GrigliaPrezzi g;
    g.ImpostaNumeroDiColonneRighe(1, 3);
    g.ImpostaRiga(0, u"{A}"_s, 0, 0, {});
    g.ImpostaRiga(1, u"{B}"_s, 0, 0, {});
    g.ImpostaRiga(2, u"{A}"_s, 0, 0, {});
    // When an id occurs twice the later row wins, the reverse of the exact column search, which
    // takes the first. The comparison is case-sensitive, so {a} is not found.
    EXPECT_EQ(g.GetRowIndexBase0_FindByModelId(u"{A}"_s), 2);
    EXPECT_EQ(g.GetRowIndexBase0_FindByModelId(u"{B}"_s), 1);
    EXPECT_EQ(g.GetRowIndexBase0_FindByModelId(u"{a}"_s), -1);
    EXPECT_EQ(g.GetRowIndexBase0_FindByModelId(u"{C}"_s), -1);
}

TEST(TListino_GrigliaPrezzi_Lookup, PriceByModelIdFallsBackLeftAndNeverBillsAnEmptyRow) {
    const TListino_GrigliaPrezzi g = TListino_GrigliaPrezzi_Lookup_Test_GrigliaStagioni();
    // The column is chosen first, equal or nearest smaller, then the search goes left through
    // empty cells. Trace for July and 30 days: column 14 is empty, column 7 holds 800. June and 7
    // days go left through three empty cells to the explicit zero, which is a valid result. August
    // and 5 days start at the unconfirmed 700, find nothing further left and fail.
    const struct {
        const char16_t* Stagione;
        int32_t Qta;
        bool Atteso;
        int64_t Centesimi;
        const char16_t* Testo;
    } casi[] = {
        {u"{LUGLIO}", 1, true, 1000, u""},
        {u"{LUGLIO}", 2, true, 900, u""},
        {u"{LUGLIO}", 3, true, 900, u""},   // 3 days empty: the 2-day price
        {u"{LUGLIO}", 5, true, 900, u""},   // no column for 5: the 3-day column, then left
        {u"{LUGLIO}", 10, true, 800, u""},  // the 7-day column
        {u"{LUGLIO}", 30, true, 800, u""},  // 14 days empty: the 7-day price
        {u"{GIUGNO}", 7, true, 0, u""},     // a price of zero in the first column is a price
        {u"{LUGLIO}", 0, false, 0,
         u"Il prezzo non è stato determinato perché la colonna (valore 0) è assente nel listino \"Stagioni\".\n"},
        {u"{luglio}", 1, false, 0,
         u"Il prezzo non è stato determinato perché la riga è assente nel listino \"Stagioni\". Se è stata aggiunta "
         u"una Stagione aggiornare il listino.\n"},
        // No value at or left of the column: no price, not the empty first cell as 0.
        {u"{AGOSTO}", 5, false, 0, u"Il prezzo non è stato determinato perché non esiste nel listino \"Stagioni\".\n"},
    };
    for (const auto& c : casi) {
        // Starts at -1 cent, a value no case expects, so a failure must really set the price to 0.
        Currency prezzo = TListino_GrigliaPrezzi_Lookup_Test_Eur(-1);
        QString testo;
        EXPECT_EQ(g.DeterminaPrezzo(QString::fromUtf16(c.Stagione), c.Qta, &testo, prezzo), c.Atteso)
            << QString::fromUtf16(c.Stagione).toStdString() << " " << c.Qta;
        EXPECT_EQ(prezzo, TListino_GrigliaPrezzi_Lookup_Test_Eur(c.Centesimi)) << c.Qta;
        // On success this lookup writes no text, even when it took a fallback, unlike the price
        // per day, which explains itself there too.
        EXPECT_EQ(testo, QString::fromUtf16(c.Testo)) << c.Qta;
        Currency senzaTesto;
        // The text is optional: without it, result and price must be the same.
        EXPECT_EQ(g.DeterminaPrezzo(QString::fromUtf16(c.Stagione), c.Qta, nullptr, senzaTesto), c.Atteso);
        EXPECT_EQ(senzaTesto, prezzo);
    }

    // A grid without a description is named "Senza nome" in the messages, so that the sentence
    // does not end in empty quotes.
    TListino_GrigliaPrezzi senzaNome = TListino_GrigliaPrezzi_Lookup_Test_GrigliaStagioni();
    senzaNome.SetDescrizione(QString());
    Currency prezzo;
    QString testo;
    EXPECT_FALSE(senzaNome.DeterminaPrezzo(u"{X}"_s, 1, &testo, prezzo));
    EXPECT_TRUE(testo.contains(u"nel listino \"Senza nome\""_s)) << testo.toStdString();
}

TEST(TListino_GrigliaPrezzi_Lookup, PricePerDayByRowAndDays) {
    const TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    // Days and codes fall back in different directions. Days go left within the row: row 4 with 6
    // days is empty and takes the 5-day price, 1100 - 200 = 900. The season and the surcharge go
    // up in their column: row 5 has no surcharge and takes the 300 of the row above. The morning
    // does neither, although the day prices lie to its left. A row or a day count of 0 or less
    // gives no price.
    const struct {
        int32_t Fila;
        int32_t Giorni;
        bool Atteso;
        int64_t Centesimi;
    } casi[] = {
        {1, 1, true, 1000},     {2, 3, true, 900},
        {3, 5, true, 900},      {4, 6, true, 900},  // 6 days empty: the 5-day price of the row
        {5, 45, true, 1000},                        // beyond the last day column: 6 days, empty, then 5 days
        {99, 2, true, 1150},                        // above the last row: the last row
        {2, 2301, true, 50000},                     // the season price, exact code
        {4, 2301, true, 50000},                     // missing for row 2: the row above
        {5, 2804, true, 300},                       // the surcharge of the row above
        {1, 2101, false, 0},                        // an empty morning never becomes a price per day
        {1, 2230, false, 0},                        // no column for a block of 30 days
        {1, 0, false, 0},       {1, -2, false, 0},
        {0, 1, false, 0},       {-4, 1, false, 0},
    };
    for (const auto& c : casi) {
        Currency prezzo = TListino_GrigliaPrezzi_Lookup_Test_Eur(-1);
        EXPECT_EQ(g.DeterminaPrezzo_File_X_Giorni1_31(c.Fila, c.Giorni, nullptr, prezzo), c.Atteso)
            << c.Fila << " " << c.Giorni;
        EXPECT_EQ(prezzo, TListino_GrigliaPrezzi_Lookup_Test_Eur(c.Centesimi)) << c.Fila << " " << c.Giorni;
    }
}

TEST(TListino_GrigliaPrezzi_Lookup, SurchargeFallsBackUpToTheFirstRowOnly) {
    TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    // Removes both surcharges. Row 5 then searches upwards through three empty cells and has to
    // stop at the first row without a price.
    ASSERT_TRUE(g.ScriviCella(0, 8, false, Currency()));
    ASSERT_TRUE(g.ScriviCella(1, 8, false, Currency()));
    Currency prezzo = TListino_GrigliaPrezzi_Lookup_Test_Eur(-1);
    QString testo;
    EXPECT_FALSE(g.DeterminaPrezzo_File_X_Giorni1_31(5, 2804, &testo, prezzo));
    EXPECT_EQ(prezzo, Currency());
    // The message names the row that was asked for, not the last one tried, because that is where
    // the user should enter a price. A row with a single value is titled "Fila 5", a range "File 3
    // - 4".
    EXPECT_EQ(testo,
              u"Il prezzo non è stato determinato perché l'indice \"Magg. Fest.  |  Fila 5\" nella Griglia prezzi è "
              u"vuoto o assente.\n"
              u"  Per risolvere: impostare un prezzo nella Griglia prezzi all'indice \"Magg. Fest.  |  Fila 5\".\n"_s);
}

TEST(TListino_GrigliaPrezzi_Lookup, ExplanationsOfPricePerDay) {
    const TListino_GrigliaPrezzi g = GrigliaFileXGiorni();
    // Successful lookups explain themselves as well. After a fallback the text names the cell
    // used, the cell that would have been correct and how to fill it; with a direct hit the first
    // line is enough. Code 2230 appears as "30 gg" and 0 as "Non specificato", so no raw code
    // reaches the user. The line breaks at the end are part of the expected text, since further
    // lines may follow.
    const struct {
        int32_t Fila;
        int32_t Giorni;
        const char16_t* Testo;
    } casi[] = {
        {1, 1, u"  Il prezzo è stato determinato utilizzando l'indice: \"1 gg  |  File 1 - 2\";\n\n"},
        {4, 6,
         u"  Il prezzo è stato determinato utilizzando l'indice: \"5 gg  |  File 3 - 4\";\n"
         u"  Si noti che l'indice corretto per 6 gg nella fila 4 è: \"6 gg  |  File 3 - 4\", ma non è stato "
         u"utilizzato perché vuoto.\n"
         u"  Per risolvere: impostare un prezzo nella Griglia prezzi all'indice \"6 gg  |  File 3 - 4\".\n\n"},
        {4, 2301,
         u"  Il prezzo è stato determinato utilizzando l'indice: \"Stagionale  |  File 1 - 2\";\n"
         u"  Si noti che l'indice corretto per Stagionale nella fila 4 è: \"Stagionale  |  File 3 - 4\", ma non è "
         u"stato utilizzato perché vuoto.\n"
         u"  Per risolvere: impostare un prezzo nella Griglia prezzi all'indice \"Stagionale  |  File 3 - 4\".\n\n"},
        {1, 2101,
         u"Il prezzo non è stato determinato perché l'indice \"Mattina  |  File 1 - 2\" nella Griglia prezzi è vuoto "
         u"o assente.\n"
         u"  Per risolvere: impostare un prezzo nella Griglia prezzi all'indice \"Mattina  |  File 1 - 2\".\n"},
        {0, 1, u"Non è possibile determinare il prezzo perché manca FILA LISTINO."},
        {1, 2230,
         u"Il prezzo non è stato determinato perché la Griglia prezzi non contiene la colonna \"30 gg\".\n"
         u"Per risolvere: Creare la colonna \"30 gg\" nella Griglia prezzi, e impostare i prezzi per tale colonna."},
        {1, 0,
         u"Il prezzo non è stato determinato perché la Griglia prezzi non contiene la colonna \"Non specificato\".\n"
         u"Per risolvere: Creare la colonna \"Non specificato\" nella Griglia prezzi, e impostare i prezzi per tale "
         u"colonna."},
    };
    for (const auto& c : casi) {
        Currency prezzo;
        QString testo = u"prima\n"_s;  // lines are appended to what the builder holds
        (void)g.DeterminaPrezzo_File_X_Giorni1_31(c.Fila, c.Giorni, &testo, prezzo);
        EXPECT_EQ(testo, u"prima\n"_s + QString::fromUtf16(c.Testo)) << c.Fila << " " << c.Giorni;
    }
}

TEST(TListino_GrigliaPrezzi_Lookup, PricePerDayExplainsAMissingRowAndAWrongGrid) {
    TListino_GrigliaPrezzi daTre = GrigliaFileXGiorni();
    // Moves the rows so that the list starts at 3. Row 1 then lies below the first range, and the
    // fallback to the last row does not apply to it.
    daTre.ImpostaRiga(0, {}, 3, 4, {});
    daTre.ImpostaRiga(1, {}, 5, 6, {});
    daTre.ImpostaRiga(2, {}, 7, 0, {});
    Currency prezzo;
    QString testo;
    EXPECT_FALSE(daTre.DeterminaPrezzo_File_X_Giorni1_31(1, 1, &testo, prezzo));
    EXPECT_EQ(testo,
              u"Il prezzo non è stato determinato perché la Griglia prezzi non contiene il rigo che rappresenta "
              u"\"Fila listino 1\".\n"
              u"Per risolvere:\n"
              u"  1) Attribuire una \"Fila listino\" a ciascun posto spiaggia;\n"
              u"  2) Nel pacchetto, generare una Griglia prezzi e impostare i prezzi.\n"_s);

    TListino_GrigliaPrezzi stagioni = TListino_GrigliaPrezzi_Lookup_Test_GrigliaStagioni();
    // Needed because the method appends: otherwise the previous message would still stand in
    // front.
    testo.clear();
    EXPECT_FALSE(stagioni.DeterminaPrezzo_File_X_Giorni1_31(1, 1, &testo, prezzo));
    // The units are checked before any search. The numbers are the enum values: the rows hold
    // seasons (1) where price-list rows (2) are expected, while the columns are right.
    EXPECT_EQ(testo,
              u"Errore: L'unità di misura della griglia prezzi \"Stagioni\" deve essere \"File x Giorni\".\n"
              u"  UdM righe: Corrente 1, attesa 2.\n"
              u"  UdM colonne: Corrente 3, attesa 3.\n"_s);
    EXPECT_TRUE(stagioni.IsGriglia_Stagioni_x_Giorni1_31());
    EXPECT_FALSE(GrigliaFileXGiorni().IsGriglia_Stagioni_x_Giorni1_31());
}

TEST(TListino_GrigliaPrezzi_Lookup, PriceRangeOfTheOneDayColumn) {
    // Starting values of -1 show that count, minimum and maximum are all set by the call.
    Currency min = TListino_GrigliaPrezzi_Lookup_Test_Eur(-1), max = TListino_GrigliaPrezzi_Lookup_Test_Eur(-1);
    int32_t righe = -1;
    EXPECT_TRUE(TListino_GrigliaPrezzi_Lookup_Test_GrigliaStagioni().DeterminaPrezzoMinMax(nullptr, righe, min, max));
    EXPECT_EQ(righe, 2);  // August has no value
    // June's explicit zero counts as a price and becomes the minimum; August's empty cell does not
    // count at all.
    EXPECT_EQ(min, Currency());
    EXPECT_EQ(max, TListino_GrigliaPrezzi_Lookup_Test_Eur(1000));

    QString testo;
    // The one-day prices are 1000, 1100 and 1200 cents, so all three rows count and the first and
    // last give the range.
    EXPECT_TRUE(GrigliaFileXGiorni().DeterminaPrezzoMinMax(&testo, righe, min, max));
    EXPECT_EQ(righe, 3);
    EXPECT_EQ(min, TListino_GrigliaPrezzi_Lookup_Test_Eur(1000));
    EXPECT_EQ(max, TListino_GrigliaPrezzi_Lookup_Test_Eur(1200));
    EXPECT_EQ(testo, QString());

    TListino_GrigliaPrezzi daDue;
    // Without a column for one day there is no range. The 2-day price of 500 does not stand in,
    // and the results from the previous call are reset to 0.
    ImpostaColonne(daDue, {{2, 0}, {3, 0}}, 1);
    ASSERT_TRUE(daDue.ScriviCella(0, 0, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(500)));
    EXPECT_FALSE(daDue.DeterminaPrezzoMinMax(nullptr, righe, min, max));
    EXPECT_EQ(righe, 0);
    EXPECT_EQ(min, Currency());

    TListino_GrigliaPrezzi vuota;
    // Here the one-day column exists but holds no value, which is also answered with false.
    ImpostaColonne(vuota, {{1, 0}}, 2);
    EXPECT_FALSE(vuota.DeterminaPrezzoMinMax(nullptr, righe, min, max));
}

// The dates grid as the block and half-day pricing reads it: the row of a price-list row, the
// column of each known entity, and whether its cell holds a price.
TEST(TListino_GrigliaPrezzi_Lookup, DatesGridGivesHalfDaysAndBlocksPerRow) {
    TListino_GrigliaPrezzi g;
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    g.SetColonne_UdM(ColonnaUdM::l_gp_c_udm_Speciale);
    namespace K = TListino_GrigliaPrezzi_Codici;
    // The position in this array is the column index; the cells below and the titles further down
    // depend on this order.
    const int32_t codici[] = {K::kMattina,    K::kPomeriggio, K::kBlocco1gg,  K::kBlocco7gg,
                              K::kBlocco14gg, K::kBlocco15gg, K::kBlocco21gg, K::kBlocco30gg};
    g.ImpostaNumeroDiColonneRighe(8, 4);
    for (int32_t c = 0; c < 8; ++c) g.ImpostaColonna_RINOMINA(c, codici[c], 0, {});
    // Row index r stands for the price-list row r + 1, as a single value without an upper bound.
    for (int32_t r = 0; r < 4; ++r) g.ImpostaRiga(r, {}, r + 1, 0, {});
    ASSERT_TRUE(g.ScriviCella(0, 0, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(600)));    // fila 1: morning only
    ASSERT_TRUE(g.ScriviCella(1, 1, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(700)));    // fila 2: afternoon only
    ASSERT_TRUE(g.ScriviCella(2, 7, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(30000)));  // fila 3: 30 and 15 days and single days
    ASSERT_TRUE(g.ScriviCella(2, 5, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(16000)));
    ASSERT_TRUE(g.ScriviCella(2, 2, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(1200)));
    ASSERT_TRUE(g.ScriviCella(3, 3, true, TListino_GrigliaPrezzi_Lookup_Test_Eur(-100)));  // fila 4: a negative and a zero block
    ASSERT_TRUE(g.ScriviCella(3, 2, true, Currency()));

    // This is the plain reading of a cell, without any fallback: row 3 has no 21-day price and
    // reports none, although the 15-day block beside it holds 16000. An empty cell reads as 0, so
    // the flag has to be checked before the price. Negative and zero blocks are reported as
    // existing. Row 9 takes the last row, index 3, and finds its explicit zero.
    const struct {
        int32_t Fila;
        int32_t Codice;
        bool Esiste;
        int64_t Centesimi;
    } casi[] = {
        {1, K::kMattina, true, 600},   {1, K::kPomeriggio, false, 0},    {1, K::kBlocco1gg, false, 0},
        {2, K::kMattina, false, 0},    {2, K::kPomeriggio, true, 700},   {3, K::kBlocco30gg, true, 30000},
        {3, K::kBlocco21gg, false, 0}, {3, K::kBlocco15gg, true, 16000}, {3, K::kBlocco14gg, false, 0},
        {3, K::kBlocco7gg, false, 0},  {3, K::kBlocco1gg, true, 1200},   {4, K::kBlocco7gg, true, -100},
        {4, K::kBlocco1gg, true, 0},   {9, K::kBlocco1gg, true, 0},  // above the last row: the last row
    };
    for (const auto& c : casi) {
        const int32_t r = g.GetRowIndexBase0_FindByValue(c.Fila, true);
        const int32_t col = g.GetColumnIndexBase0_FindByValueFrom_Exact(c.Codice);
        // Both indexes must be found before the cell is read; -1 would mean that the row or the
        // code has no place in the grid.
        ASSERT_GE(r, 0) << c.Fila;
        ASSERT_GE(col, 0) << c.Codice;
        // Set to the opposite of the expected flag, so the check depends on what LeggiCella
        // writes.
        bool esiste = !c.Esiste;
        Currency prezzo;
        ASSERT_TRUE(g.LeggiCella(r, col, esiste, prezzo));
        EXPECT_EQ(esiste, c.Esiste) << c.Fila << " " << c.Codice;
        EXPECT_EQ(prezzo, TListino_GrigliaPrezzi_Lookup_Test_Eur(c.Centesimi)) << c.Fila << " " << c.Codice;
    }
    // A known code without a column in this grid gives -1, not a neighbouring column.
    EXPECT_EQ(g.GetColumnIndexBase0_FindByValueFrom_Exact(K::kMezzaGiornata), -1);
    const QString titoli[] = {u"Mattina"_s, u"Pomeriggio"_s, u"1 g"_s,   u"7 gg"_s,
                              u"14 gg"_s,   u"15 gg"_s,      u"21 gg"_s, u"30 gg"_s};
    // The columns were set without a label, so the titles come from the codes. The single day is
    // "1 g" here, whereas the day column of the other grid is titled "1 gg".
    for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(g.GetTitoloPerColonna(c), titoli[c]);

    // Days are not priced on a dates grid.
    Currency prezzo;
    // Row 3 does hold a price for the 30-day block, but the units are checked first and the
    // columns of this grid are not days, so the lookup fails.
    EXPECT_FALSE(g.DeterminaPrezzo_File_X_Giorni1_31(3, 30, nullptr, prezzo));
}

}  // namespace
