/*
 * Checks how a purchase row turns unit price, quantity and time bought into a total, and how it
 * works out which days it covers. The first part feeds a table of rows through one parameterised
 * test, which fills a row field by field and then compares the time factor and the amounts of the
 * result object. Later tests enter totals and unit prices by hand, and cover time conversion,
 * quantity limits, cloning, display texts and VAT. The last two look up dates, either through a
 * purchase that owns several rows or through the seasons supplied by a process-wide accessor,
 * which the final test replaces and then sets back.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TAcquisti_RowModel_Test_detail {
using namespace prenotazione_test;

using U = TPrezzoUdM_Enum;
using Q = TQtaTempo_UdM_Enum;

// ---- row totals: time factors, snapping, discounts and totals typed by hand

struct TRiga {
    // Becomes the name of the generated test, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* Nome;
    TModelType Tipo;
    U Unita;
    const char* Prezzo;
    int32_t Qta;
    Q Tempo;
    int32_t Giorni;
    int32_t Ore;
    bool Stagionale;
    bool Priorita;
    const char* Totale;  // PrezzoTotale as stored
    TScontoTipo_Enum Sconto;
    const char* ScontoValore;
    // The factor expected from DeterminaFattoreMoltTempo and again in QtaTempo. It need not be the
    // multiplier really used: the row with no days expects 0 here and still a total of 30.00.
    const char* AttesoFattore;
    const char* AttesoPrimaDelloSconto;
    const char* AttesoSconto;
    const char* AttesoTotale;
};

// The amount before discount snaps to a whole number when it lies less than 0.10 away: 3 x 9.99 =
// 29.97 becomes 30.00 and 3 x 10.35 = 31.05 becomes 31.00, while 31.20 and 29.90 stay. One day and
// two hours at an hourly price give 26, and twelve hours at a daily price give 0.5. A price per
// piece is multiplied by the days for types 1 and 6 but not for type 4, and a seasonal row reports
// 120 days yet charges 2 x 500.00.
const TRiga kRighe[] = {
    {"PerDayTimesQuantityTimesDays", 1, U::pudm_Giorno, "10.00", 2, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "60.00", "0", "60.00"},
    {"PerHourWithDaysAndHours", 4, U::pudm_Ora, "1.00", 1, Q::qt_udm_Giorni, 1, 2, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "26", "26.00", "0", "26.00"},
    {"PerDayWithTwelveHours", 4, U::pudm_Giorno, "10.00", 1, Q::qt_udm_Ore, 0, 12, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "0.5", "5.00", "0", "5.00"},
    {"PerPieceResourceCountsPerDay", 1, U::pudm_Pezzo, "10.00", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "30.00", "0", "30.00"},
    {"PerPieceArticleCountsOnce", 4, U::pudm_Pezzo, "10.00", 2, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "1", "20.00", "0", "20.00"},
    {"SnapsUpToTheWholeAmount", 1, U::pudm_Giorno, "9.99", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "30.00", "0", "30.00"},
    {"SnapsDownToTheWholeAmount", 1, U::pudm_Giorno, "10.35", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "31.00", "0", "31.00"},
    {"DoesNotSnapFromATenthAndMore", 1, U::pudm_Giorno, "10.40", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "31.20", "0", "31.20"},
    {"ExactlyATenthAwayStays", 1, U::pudm_Giorno, "29.90", 1, Q::qt_udm_Giorni, 1, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "1", "29.90", "0", "29.90"},
    {"ThirdOfAHundredForThreeDays", 1, U::pudm_Pezzo, "33.3333", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "3", "100.00", "0", "100.00"},
    {"NoDaysBoughtIsQuantityTimesPrice", 1, U::pudm_Giorno, "10.00", 3, Q::qt_udm_Giorni, 0, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "0", "30.00", "0", "30.00"},
    {"SeasonalPerPieceIgnoresTheSeasonLength", 1, U::pudm_Pezzo, "500.00", 2, Q::qt_udm_Giorni, 120, 0, true, false,
     "0", TScontoTipo_Enum::stNonUsato, "0", "120", "1000.00", "0", "1000.00"},
    {"PriorityTotalIsTakenAsStored", 1, U::pudm_Giorno, "10.00", 2, Q::qt_udm_Giorni, 3, 0, false, true, "80.00",
     TScontoTipo_Enum::stNonUsato, "0", "3", "80.00", "0", "80.00"},
    {"PercentDiscountOfTheRow", 1, U::pudm_Giorno, "10.00", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stUsato_Percentuale, "10", "3", "30.00", "3.00", "27.00"},
    {"ValueDiscountOfTheRow", 1, U::pudm_Giorno, "10.00", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stUsato_Valore, "4.50", "3", "30.00", "4.50", "25.50"},
    {"FormulaDiscountLeavesTheRowAsItIs", 1, U::pudm_Giorno, "10.00", 1, Q::qt_udm_Giorni, 3, 0, false, false, "0",
     TScontoTipo_Enum::stUsato_Funzione, "0", "3", "30.00", "0", "30.00"},
    {"SpotRowPerPieceCountsPerDay", 6, U::pudm_Pezzo, "15.00", 1, Q::qt_udm_Giorni, 2, 0, false, false, "0",
     TScontoTipo_Enum::stNonUsato, "0", "2", "30.00", "0", "30.00"},
};

// Holds no state of its own; it exists to hand one table entry to each run of the test.
class RigheDiAcquisto_Totali : public testing::TestWithParam<TRiga> {};

// Rebuilds a row from the table entry and checks the factor by itself before the full calculation,
// so a wrong total can be traced either to the time factor or to the later steps.
TEST_P(RigheDiAcquisto_Totali, RowTotalIsQuantityTimesPriceTimesTimeFactorThenItsDiscount) {
    const TRiga& c = GetParam();
    TAcquisti_RowModel row;
    row.ModelType = c.Tipo;
    row.PrezzoUnitario_UdM_Tempo = c.Unita;
    row.PrezzoUnitario = C(c.Prezzo);
    row.Qta = c.Qta;
    row.TempoAcquistato.Imposta(c.Tempo, c.Giorni, c.Ore);
    row.IsStagionale = c.Stagionale;
    row.PrioritaPrezzoTotale = c.Priorita;
    // Counts for the total just when PrioritaPrezzoTotale is set: with 80.00 stored, the result is
    // 80.00 and not 2 x 10.00 x 3 = 60.00.
    row.PrezzoTotale = C(c.Totale);
    row.ScontoDescrizione.Modo = c.Sconto;
    row.ScontoDescrizione.Sconto = C(c.ScontoValore);
    Currency f;
    ASSERT_TRUE(row.DeterminaFattoreMoltTempo(f));
    EXPECT_EQ(f, C(c.AttesoFattore));
    const TAcquisti_RowModel_CalcoloRisultato r = row.CalcolaPrezzoTotaleDiRiga();
    EXPECT_TRUE(r.RisultatoValido);
    EXPECT_EQ(r.QtaTempo, C(c.AttesoFattore));
    EXPECT_EQ(r.Quantita, Currency(c.Qta));
    EXPECT_EQ(r.TotaleSenzaIVA_PrimaDelloSconto, C(c.AttesoPrimaDelloSconto));
    EXPECT_EQ(r.TotaleSconto, C(c.AttesoSconto));
    EXPECT_EQ(r.TotaleSenzaIVA_MenoLoSconto, C(c.AttesoTotale));
    EXPECT_EQ(r.TotaleImponibile, C(c.AttesoTotale));
    // The row's VAT description is left as constructed, so no tax is added and the taxable amount,
    // the discounted amount and the total with VAT must agree.
    EXPECT_EQ(r.TotaleIVA, Currency());
    EXPECT_EQ(r.TotaleConIVA, C(c.AttesoTotale));
}

// The lambda names each case after its Nome, so a failure shows the rule that broke and not just
// an index.
INSTANTIATE_TEST_SUITE_P(Tabella, RigheDiAcquisto_Totali, testing::ValuesIn(kRighe),
                         [](const testing::TestParamInfo<TRiga>& a_info) { return std::string(a_info.param.Nome); });

TEST(RigheDiAcquisto, UnitsThatCannotCombineRaise) {
    TAcquisti_RowModel row;
    Currency f;
    // Half a day is a named unit, yet no time factor exists for it, so it raises just like a
    // number outside the enum.
    row.PrezzoUnitario_UdM_Tempo = U::pudm_MezzaGiornata;
    EXPECT_THROW(row.DeterminaFattoreMoltTempo(f), Exception);
    row.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum(9);
    try {
        (void)row.DeterminaFattoreMoltTempo(f);
        // Reached just when no exception came; without it a call that returned normally would pass
        // the test unnoticed.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"PrezzoUnitario_UdM_Tempo: 9"_s);
    }
    // A valid price unit has to be put back first, otherwise the exception below would still come
    // from the price unit and say nothing about the time unit.
    row.PrezzoUnitario_UdM_Tempo = U::pudm_Giorno;
    row.TempoAcquistato.UdM = TQtaTempo_UdM_Enum(7);
    EXPECT_THROW(row.CalcolaPrezzoTotaleDiRiga(), Exception);
    EXPECT_THROW((void)row.TempoAcquistato.ToDisplayText_Short(), Exception);
}

// A total typed by hand is kept as it is and the unit price is derived from it. What gets derived
// depends on the row: dated with days, dated with hours, seasonal, or without a date.
TEST(RigheDiAcquisto, ManualTotalOnADatedRowDerivesTheUnitPricePerDay) {
    TAcquisti_RowModel row;
    row.Qta = 1;
    row.DataDa = D(7, 10);
    row.TempoAcquistato.ImpostaGiorni(3);
    // A leftover error text is planted so that the check further down proves the manual price
    // clears it.
    row.Prezzo_DeterminaErrore = u"old"_s;
    row.ImpostaPrezzo_Manuale_Totale_vFeb2017(C("100.00"));
    // 100.00 over 3 days and a quantity of 1 is 33.33 a day. The typed total stays at 100.00
    // because the priority flag makes the calculation take the stored amount.
    EXPECT_EQ(row.PrezzoUnitario, C("33.33"));
    EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, U::pudm_Giorno);
    EXPECT_EQ(row.PrezzoTotale, C("100.00"));
    EXPECT_TRUE(row.PrioritaPrezzoTotale);
    EXPECT_TRUE(row.PrezzoManuale);
    EXPECT_TRUE(row.PrezzoDeterminato);
    EXPECT_TRUE(row.Prezzo_DeterminaErrore.isEmpty());
    EXPECT_EQ(row.CalcolaPrezzoTotaleDiRiga().TotaleConIVA, C("100.00"));

    // A dated row whose time is in hours has no days to divide by, so both the unit price and the
    // total end up at zero.
    TAcquisti_RowModel hours;
    hours.Qta = 1;
    hours.DataDa = D(7, 10);
    hours.TempoAcquistato.Imposta(Q::qt_udm_Ore, 0, 3);
    hours.ImpostaPrezzo_Manuale_Totale_vFeb2017(C("100.00"));
    EXPECT_EQ(hours.PrezzoUnitario, Currency());
    EXPECT_EQ(hours.PrezzoTotale, Currency());

    TAcquisti_RowModel seasonal;
    seasonal.Qta = 2;
    seasonal.IsStagionale = true;
    seasonal.ImpostaPrezzo_Manuale_Totale_vFeb2017(C("900.00"));
    // The seasonal unit price is the whole typed amount: the quantity of 2 does not split 900.00
    // into 450.00, and the unit switches to per piece.
    EXPECT_EQ(seasonal.PrezzoUnitario, C("900.00"));
    EXPECT_EQ(seasonal.PrezzoUnitario_UdM_Tempo, U::pudm_Pezzo);

    // With neither a date nor the seasonal flag the typed total is not stored, although the
    // priority flag is still set.
    TAcquisti_RowModel none;
    none.ImpostaPrezzo_Manuale_Totale_vFeb2017(C("50.00"));
    EXPECT_EQ(none.PrezzoTotale, Currency());
    EXPECT_TRUE(none.PrioritaPrezzoTotale);
}

TEST(RigheDiAcquisto, ManualTotalRoundsTheUnitPriceStepByStep) {
    // 10 / 3 days / 1 = 3.33333333 -> 3.3333 -> 3.33; 2 / 3 / 1 = 0.66666667 -> 0.6667 -> 0.67.
    for (const auto& [total, unit] :
         {std::pair{"10.00", "3.33"}, std::pair{"2.00", "0.67"}, std::pair{"0.05", "0.02"}}) {
        TAcquisti_RowModel row;
        row.Qta = 1;
        row.DataDa = D(7, 10);
        row.TempoAcquistato.ImpostaGiorni(3);
        row.ImpostaPrezzo_Manuale_Totale_vFeb2017(C(total));
        // The third pair runs the same way: 0.05 / 3 = 0.01666667, then 0.0167, then 0.02.
        EXPECT_EQ(row.PrezzoUnitario, C(unit)) << total;
    }
}

// The reverse direction: the unit price is typed and the total follows as 2 x 12.50 x 4 days =
// 100.00. The priority flag stays off, so later calculations start from the unit price again.
TEST(RigheDiAcquisto, ManualUnitPriceDerivesTheTotal) {
    TAcquisti_RowModel row;
    row.Qta = 2;
    row.TempoAcquistato.ImpostaGiorni(4);
    row.ImpostaPrezzo_Manuale_Unitario_vFeb2017(C("12.50"));
    EXPECT_EQ(row.PrezzoTotale, C("100.00"));
    EXPECT_FALSE(row.PrioritaPrezzoTotale);
    EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, U::pudm_Giorno);
    // On a seasonal row the same call turns the priority flag on, so the stored total wins there.
    row.IsStagionale = true;
    row.ImpostaPrezzo_Manuale_Unitario_vFeb2017(C("12.50"));
    EXPECT_TRUE(row.PrioritaPrezzoTotale);
    // With no days bought the time is left out and not multiplied as zero: 3 x 5.00 = 15.00, in
    // line with the table entry for zero days.
    TAcquisti_RowModel noDays;
    noDays.Qta = 3;
    noDays.ImpostaPrezzo_Manuale_Unitario_vFeb2017(C("5.00"));
    EXPECT_EQ(noDays.PrezzoTotale, C("15.00"));
}

// Walks a single time value through both units. The whole-day count rounds up, so 24 hours are 1
// day and 25 hours are already 2, while the equivalent keeps the fraction: 36 / 24 = 1.5.
TEST(RigheDiAcquisto, TimeBoughtInHoursAndDays) {
    TQtaTempo t;
    EXPECT_TRUE(t.IsEmpty());
    t.Imposta(Q::qt_udm_Ore, 0, 24);
    EXPECT_EQ(t.GetNumeroDiGiorni_AsInt(), 1);
    // Writing the field directly leaves the unit at hours, so the value stays consistent without
    // another call to Imposta.
    t.Ore = 25;
    EXPECT_EQ(t.GetNumeroDiGiorni_AsInt(), 2);
    EXPECT_EQ(t.GetNumeroDiOreEquivalente(), Currency(25));
    t.Ore = 36;
    EXPECT_EQ(t.GetNumeroDiGiorniEquivalente(), C("1.5"));
    EXPECT_EQ(t.ToDisplayText_Short(), Format(TTraduci::Id(2447), {36}));
    // Both start at 9 so that the expected 0 days and 36 hours can come from nothing but the call.
    int32_t gg = 9, hh = 9;
    EXPECT_TRUE(t.GetGGeHH(gg, hh));
    EXPECT_EQ(gg, 0);
    EXPECT_EQ(hh, 36);
    // Switching to days also resets the 36 hours left from before; the 72 equivalent hours are
    // then 3 x 24.
    t.ImpostaGiorni(3);
    EXPECT_EQ(t.Ore, 0);
    EXPECT_EQ(t.GetNumeroDiOreEquivalente(), Currency(72));
    EXPECT_EQ(t.ToDisplayText_Short(), Format(TTraduci::Id(2448), {3}));
    t.Clear();
    EXPECT_TRUE(t.ToDisplayText_Short().isEmpty());
    EXPECT_FALSE(t.GetGGeHH(gg, hh));
}

// Changes need PuoiModificareQta, and even then a quantity of 1 cannot go lower. The refused calls
// return false, and the 2 that follows the first increase shows they left the quantity at 1.
TEST(RigheDiAcquisto, QuantityChangesOnlyWhenAllowed) {
    TAcquisti_RowModel row;
    row.Qta = 1;
    EXPECT_FALSE(row.AumentaQta());
    row.PuoiModificareQta = true;
    EXPECT_FALSE(row.DiminuisciQta());
    EXPECT_TRUE(row.AumentaQta());
    EXPECT_EQ(row.Qta, 2);
    EXPECT_TRUE(row.DiminuisciQta());
    EXPECT_EQ(row.Qta, 1);
    row.TempoAcquistato.ImpostaGiorni(3);
    row.Qta = 2;
    // The time part of the text appears just while some time is bought; after Clear the quantity
    // stands alone.
    EXPECT_EQ(row.ToDisplayText_Quantita_X_TempoAcquistato(), u"2 x 3 gg"_s);
    row.TempoAcquistato.Clear();
    EXPECT_EQ(row.ToDisplayText_Quantita_X_TempoAcquistato(), u"2"_s);
}

TEST(RigheDiAcquisto, ClonesKeepTheViewModelIdOfTheirSource) {
    TAcquisti_RowModel a;
    TAcquisti_RowModel b;
    // Ids are handed out one after the other at construction, so no other row may be created
    // between these two.
    EXPECT_EQ(b.ViewModelId(), a.ViewModelId() + 1);
    a.Nome = u"x"_s;
    const auto clone = a.DeepClone();
    EXPECT_EQ(clone->ViewModelId(), a.ViewModelId());
    EXPECT_EQ(clone->Nome, u"x"_s);
    // b gives up the id it was built with and takes over that of a, so copying also copies
    // identity.
    b.CopyFrom(&a);
    EXPECT_EQ(b.ViewModelId(), a.ViewModelId());
}

TEST(RigheDiAcquisto, KindTextsAndValidity) {
    EXPECT_EQ(TModelTypeHelper::ToDisplayText(1), TTraduci::Id(2774));
    EXPECT_EQ(TModelTypeHelper::ToDisplayText(5), u"Pagamento"_s);
    EXPECT_EQ(TModelTypeHelper::ToDisplayText(6), u"Posto"_s);
    // An unknown kind gets a generic text, whereas an unknown price unit below raises. Callers can
    // show any kind number but must pass a valid unit.
    EXPECT_EQ(TModelTypeHelper::ToDisplayText(42), TTraduci::Id(2778));
    EXPECT_EQ(TPrezzoUdM_Helper::ToDisplayText(U::pudm_NonSpecificato), TTraduci::Id(2450));
    EXPECT_EQ(TPrezzoUdM_Helper::ToDisplayText(U::pudm_Giorno), TTraduci::Id(2453));
    EXPECT_THROW(TPrezzoUdM_Helper::ToDisplayText(TPrezzoUdM_Enum(5)), Exception);
    // This row has no time bought, so the total is quantity times price. The text uses a decimal
    // comma and drops trailing zeros: 12.50 shows as 12,5 and 12 has no decimals.
    TAcquisti_RowModel row;
    row.Qta = 1;
    row.PrezzoUnitario = C("12.50");
    EXPECT_EQ(row.CalcolaPrezzoTotaleDiRiga_AsDisplayText(), u"12,5"_s);
    row.PrezzoUnitario = C("12");
    EXPECT_EQ(row.CalcolaPrezzoTotaleDiRiga_AsDisplayText(), u"12"_s);
}

TEST(RigheDiAcquisto, TaxableVatIsAPercentageOfTheBase) {
    TAliquotaIVA_Descrizione iva;
    iva.AliquotaIVA_Perc = Currency(22);
    // A rate of 22 has no effect until the VAT type is set to taxable, so the first result carries
    // no tax.
    EXPECT_EQ(iva.Calcola(C("100")).ValoreIVA, Currency());
    iva.AliquotaIVA_Tipo = TAliquotaIVA_Tipo_Enum::aiva_t_Imponibile;
    const TAliquotaIVA_Risultato r = iva.Calcola(C("10.05"));
    EXPECT_EQ(r.ImponibileIVA, C("10.05"));
    // 10.05 x 22 / 100 = 2.211; the tax keeps its third decimal and is not rounded to cents here.
    EXPECT_EQ(r.ValoreIVA, C("2.211"));
}

// ---- the days of a row

class RigheDiAcquisto_Date : public PrenotazioneTest {};

// A row without dates finds its spot row in the same purchase by matching its CellaId with the
// spot's ModelId, and takes over that row's days.
TEST_F(RigheDiAcquisto_Date, RowWithoutDatesTakesThoseOfItsSpotRow) {
    TPOS_Acquisto acquisto;
    auto spot = std::make_unique<TAcquisti_RowModel>();
    spot->ModelType = TModelTypes::Posto;
    spot->ModelId = u"{A1}"_s;
    spot->DataDa = DT(7, 12, 15, 0);
    spot->TempoAcquistato.ImpostaGiorni(4);
    acquisto.Add(std::move(spot));
    auto pkg = std::make_unique<TAcquisti_RowModel>();
    pkg->ModelType = TModelTypes::Pacchetto;
    pkg->CellaId = u"{A1}"_s;
    // Add takes over ownership, so the plain pointer is fetched before the move. It stays usable
    // for as long as acquisto keeps the row.
    TAcquisti_RowModel* pkgRow = pkg.get();
    acquisto.Add(std::move(pkg));

    TDateTime from = 0, to = 0;
    int32_t gg = 0;
    ASSERT_TRUE(pkgRow->GetDate(&acquisto, from, to, gg));
    EXPECT_EQ(from, D(7, 12));
    // The first day counts: 4 days from 12 July end on 15 July, and the 15:00 of the start is
    // dropped from both dates.
    EXPECT_EQ(to, D(7, 15));
    EXPECT_EQ(gg, 4);
    EXPECT_FALSE(pkgRow->GetDate(nullptr, from, to, gg));
    pkgRow->CellaId = u"{A2}"_s;
    // A CellaId that matches no spot raises, and so does an empty one; a missing purchase merely
    // returns false.
    EXPECT_THROW(pkgRow->GetDate(&acquisto, from, to, gg), Exception);
    pkgRow->CellaId.clear();
    EXPECT_THROW(pkgRow->GetDate(&acquisto, from, to, gg), Exception);
    // A deleted row returns false even though its CellaId is still empty, so deletion is looked at
    // before the spot lookup that would raise.
    pkgRow->ImpostaEliminata();
    EXPECT_FALSE(pkgRow->GetDate(&acquisto, from, to, gg));

    // A spot row is where the others take their dates from, so one without a date of its own
    // raises even when a purchase is passed.
    TAcquisti_RowModel undatedSpot;
    undatedSpot.ModelType = TModelTypes::Posto;
    EXPECT_THROW(undatedSpot.GetDate(&acquisto, from, to, gg), Exception);
}

TEST_F(RigheDiAcquisto_Date, SeasonalRowSpansTheSeasonsOfTheCurrentYear) {
    TAcquisti_RowModel row;
    row.IsStagionale = true;
    TDateTime from = 0, to = 0;
    int32_t gg = 0;
    // No season: 1 March to 31 October.
    ASSERT_TRUE(row.GetDate(nullptr, from, to, gg));
    EXPECT_EQ(from, D(3, 1));
    EXPECT_EQ(to, D(10, 31));
    // March to October counted inclusively: 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31 = 245.
    EXPECT_EQ(gg, 245);
    TAcquisti_RowModel other;
    // GetDate falls back to March to October when there are no seasons, but turning a row seasonal
    // does not; it refuses and returns false.
    EXPECT_FALSE(other.ImpostaStagionale());

    auto stagioni = std::make_unique<TStagioni>();
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(u"{S}"_s);
    s->SetDataDa(D(6, 1));
    s->SetDataA(D(6, 30));
    ASSERT_TRUE(stagioni->Add(std::move(s)));
    std::shared_ptr<const TStagioni> shared(std::move(stagioni));
    // The lambda holds its own shared pointer, so the seasons live as long as the accessor is
    // installed. The accessor is static and affects every row, which is why it is replaced again
    // at the end.
    TStagioniApplicazione::SetAccessor([shared] { return shared; });
    ASSERT_TRUE(row.GetDate(nullptr, from, to, gg));
    EXPECT_EQ(from, D(6, 1));
    EXPECT_EQ(gg, 30);
    EXPECT_TRUE(other.ImpostaStagionale());
    EXPECT_TRUE(other.IsStagionale);
    EXPECT_EQ(other.DataDa, D(6, 1));
    EXPECT_EQ(other.TempoAcquistato.Giorni, 30);
    // A second call on a row that is already seasonal returns false, so the result tells whether
    // something changed.
    EXPECT_FALSE(other.ImpostaStagionale());
    // Back to the seasons of the loaded project, as the application-data root reads them.
    TStagioniApplicazione::SetAccessor([] { return TCalvexa::Instance().Dati()->Stagioni; });
}

}  // namespace
