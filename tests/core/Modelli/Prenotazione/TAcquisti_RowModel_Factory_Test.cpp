/*
 * Checks how a purchase row gets its price from a price list and how rows are made from a resource
 * or a package. The helpers build a list with daily prices and a grid that holds the season price
 * and the surcharges. A seasonal row takes the season price alone; another row takes the price of
 * the stay from DeterminaPrezzo and adds what CalcolaMaggiorazioni finds day by day. The outcome
 * goes into the row together with a text that explains it, and FromRisorsa and FromPacchetto use
 * the same pricing. Many expected values are read from DeterminaPrezzo itself, so these tests
 * check what is added to its result.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TAcquisti_RowModel_Factory_Test_detail {
using namespace prezzi_test;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using Quale = TListino_List_QualeGrigliaUsare_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

// Price per day of price-list rows 1-2 and 3-5 for 1, 2, 3 and 7 days.
TListino_GrigliaPrezzi GrigliaGiorni() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3, 7}, {{1, 2}, {3, 5}},
                       {{P("20"), P("20"), P("20"), P("18")}, {P("30"), P("30"), P("30"), P("28")}});
}

// Season price and surcharges (pre-holiday, holiday, Saturday, Sunday) by price-list row; rows
// 3-5 have no season price and, as the first row has one, fall back to it.
TListino_GrigliaPrezzi GrigliaStagionali(const std::vector<int32_t>& a_colonne, const std::vector<TCella>& a_fila1) {
    // The second line has one empty cell per column, so it keeps the width of the first whatever
    // columns a test asks for.
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, a_colonne, {{1, 2}, {3, 5}},
                       {a_fila1, std::vector<TCella>(a_colonne.size(), Vuota)});
}

// Column codes in the order in which the prices are given: season, pre-holiday, holiday, Saturday,
// Sunday. A price vector must follow this order and have the same length.
const std::vector<int32_t> kColonne = {2301, 2803, 2804, 2805, 2806};

// The seasonal grid is copied into the list, so the caller's grid may be a temporary. The daily
// prices are the same for every test; only the seasonal part varies.
std::unique_ptr<TListino_List> ListinoConStagionali(const TListino_GrigliaPrezzi& a_stagionali) {
    auto l = Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"}, GrigliaGiorni(),
                     GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
    *l->Stagionali() = a_stagionali;
    // The grid of a file is read as any units: pricing fixes them.
    l->Stagionali()->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_NonSpecificato);
    // The row unit is still unspecified when the list is handed over, which lets a test see that
    // pricing sets it.
    return l;
}

// Season 500, pre-holiday 3, holiday 4, Saturday 5 and Sunday 8. They are chosen so that a sum
// shows which surcharges went into it: 13 is a weekend, 7 a pre-holiday with its holiday.
std::unique_ptr<TListino_List> ListinoNormale() {
    return ListinoConStagionali(GrigliaStagionali(kColonne, {P("500"), P("3"), P("4"), P("5"), P("8")}));
}

class PrezzoDiRiga : public PrezziTest {};

TEST_F(PrezzoDiRiga, SeasonalRowTakesTheSeasonPriceAsAPiecePriceWithoutSurcharges) {
    auto listino = ListinoNormale();
    TAcquisti_RowModel row;
    row.IsStagionale = true;
    // Set beforehand to show that a price taken from the list clears the manual mark.
    row.PrezzoManuale = true;
    // The stay covers a Saturday and a Sunday, which would add 13 to an ordinary row. The price
    // stays at 500 because a seasonal row gets no surcharges.
    EXPECT_TRUE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(listino.get(), D(7, 12), 3, 1, &row));
    EXPECT_EQ(row.PrezzoUnitario, C("500"));
    EXPECT_EQ(row.PrezzoTotale, C("500"));
    EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Pezzo);
    EXPECT_TRUE(row.PrezzoDeterminato);
    EXPECT_FALSE(row.PrezzoManuale);
    EXPECT_TRUE(row.Prezzo_DeterminaErrore.startsWith(
        u"Applicato il listino Stagionale.\nNon verranno calcolate maggiorazioni.\n"_s));
    EXPECT_TRUE(
        row.Prezzo_DeterminaErrore.endsWith(Format(u"Totale %m %s"_s, {C("500"), TTraduci::Id(2450)}) + u"\n"_s));
    EXPECT_FALSE(row.Prezzo_DeterminaErrore.contains(u"Maggiorazione"_s));
    // Pricing changes the list it is given: the row unit of the seasonal grid is now Fila.
    EXPECT_EQ(listino->Stagionali()->Righe_UdM(), TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    // Quantity per piece: the whole season whatever its length.
    row.Qta = 2;
    row.TempoAcquistato.ImpostaGiorni(120);
    // With a price per piece the total is 2 x 500 = 1000, and the 120 days play no part.
    EXPECT_EQ(row.CalcolaPrezzoTotaleDiRiga().TotaleConIVA, C("1000"));
}

TEST_F(PrezzoDiRiga, SeasonalRowWithoutASeasonPriceKeepsItsPriceAndSaysWhy) {
    // Row 1 lacks just its season price. The surcharges beside it are present and must not be
    // taken in its place.
    auto listino = ListinoConStagionali(GrigliaStagionali(kColonne, {Vuota, P("3"), P("4"), P("5"), P("8")}));
    TAcquisti_RowModel row;
    row.IsStagionale = true;
    row.PrezzoUnitario = C("7");
    EXPECT_FALSE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(listino.get(), D(7, 12), 3, 1, &row));
    EXPECT_FALSE(row.PrezzoDeterminato);
    // A failed seasonal lookup leaves the earlier price in the row, so PrezzoDeterminato must be
    // read to know that it did not come from the list. An ordinary row is set to zero instead.
    EXPECT_EQ(row.PrezzoUnitario, C("7"));
    EXPECT_TRUE(
        row.Prezzo_DeterminaErrore.endsWith(u"Errore: Impossibile determinare il prezzo stagionale.\nFila: 1\n"_s));
}

TEST_F(PrezzoDiRiga, WeekendDaysAddTheirSurchargesToTheStayPrice) {
    auto listino = ListinoNormale();
    // Friday 12, Saturday 13 and Sunday 14 July.
    const TListino_Calcola_DeterminaPrezzo_Risultato r = Calc::DeterminaPrezzo(listino.get(), D(7, 12), 3, 1);
    ASSERT_TRUE(r.RisultatoValido);
    TAcquisti_RowModel row;
    // The stay starts at 9:00 here and at midnight in the call above; the time of day must change
    // neither the price nor the dates in the text.
    ASSERT_TRUE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(
        listino.get(), DateTimeCore::EncodeDateTime(2024, 7, 12, 9, 0, 0, 0), 3, 1, &row));
    // Friday adds nothing, Saturday 5 and Sunday 8, hence 13.
    const Currency total = r.Prezzo + C("13");
    EXPECT_EQ(row.PrezzoTotale, total);
    // The daily price is worked out again from the raised total, so the surcharges are spread over
    // all the days of the stay.
    EXPECT_EQ(row.PrezzoUnitario, total / Currency(r.TotaleGiorni));
    EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, r.PrezzoUdM);
    EXPECT_TRUE(row.PrezzoDeterminato);
    // The text keeps the description of the price, then gives a line for each day with a
    // surcharge, their number, and the totals before and after.
    const QString expected =
        r.Descrizione + u"-- Maggiorazione --\n"_s +
        Format(u"  %s  %s  + %m;"_s, {DateToStr(D(7, 13)), CodiceColonnaListino_ToDisplayText(2805), C("5")}) +
        u"\n"_s +
        Format(u"  %s  %s  + %m;"_s, {DateToStr(D(7, 14)), CodiceColonnaListino_ToDisplayText(2806), C("8")}) +
        u"\n2 giorni con prezzo maggiorato.\n\n"_s + Format(u"Totale prima della maggiorazione: %m"_s, {r.Prezzo}) +
        u"\n"_s + Format(u"Totale maggiorazione: %m"_s, {C("13")}) + u"\n"_s +
        Format(u"Totale %m  (Giornaliero: %m)"_s, {total, row.PrezzoUnitario}) + u"\n"_s;
    EXPECT_EQ(row.Prezzo_DeterminaErrore, expected);
}

TEST_F(PrezzoDiRiga, WeekdaysOnlyGiveNoSurchargeLines) {
    auto listino = ListinoNormale();
    // 8 July 2024 is a Monday, so the three days end on Wednesday and none has a surcharge.
    const TListino_Calcola_DeterminaPrezzo_Risultato r = Calc::DeterminaPrezzo(listino.get(), D(7, 8), 3, 1);
    TAcquisti_RowModel row;
    ASSERT_TRUE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(listino.get(), D(7, 8), 3, 1, &row));
    EXPECT_EQ(row.PrezzoTotale, r.Prezzo);
    // With no surcharge the text also drops the totals before and after it and goes straight to
    // the final one.
    EXPECT_EQ(row.Prezzo_DeterminaErrore,
              r.Descrizione + u"Nessun giorno con prezzo maggiorato.\n\n"_s +
                  Format(u"Totale %m  (Giornaliero: %m)"_s, {row.PrezzoTotale, row.PrezzoUnitario}) + u"\n"_s);
}

TEST_F(PrezzoDiRiga, NoPriceForTheStayLeavesTheRowWithoutPriceAndTheReason) {
    auto listino = ListinoNormale();
    TAcquisti_RowModel row;
    // An earlier price is put in to show that an ordinary row loses it when the stay has no price,
    // so that no stale amount is left.
    row.PrezzoUnitario = C("9");
    // 20 October is in no season.
    EXPECT_FALSE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(listino.get(), D(10, 20), 2, 1, &row));
    const TListino_Calcola_DeterminaPrezzo_Risultato r = Calc::DeterminaPrezzo(listino.get(), D(10, 20), 2, 1);
    EXPECT_FALSE(row.PrezzoDeterminato);
    EXPECT_EQ(row.PrezzoUnitario, Currency());
    EXPECT_EQ(row.PrezzoTotale, Currency());
    EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Giorno);
    // The reason is the error text when there is one, otherwise the description of the
    // calculation.
    EXPECT_EQ(row.Prezzo_DeterminaErrore, r.ErrorText.isEmpty() ? r.Descrizione : r.ErrorText);
    EXPECT_FALSE(row.Prezzo_DeterminaErrore.isEmpty());
    // A missing list is treated differently from a missing price: it throws instead of returning
    // false.
    EXPECT_THROW(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(nullptr, D(7, 8), 1, 1, &row), Exception);
}

TEST_F(PrezzoDiRiga, SurchargeNeedsAFirstDayAndSomeDays) {
    auto listino = ListinoNormale();
    // Begins at 1 so that the zero below shows the amount is reset even when nothing can be
    // calculated.
    Currency v = C("1");
    QString m;
    // A first day of 0 means no date. It is refused before any day is looked at, although three
    // days are given.
    EXPECT_FALSE(CalcolaMaggiorazioni(listino->Stagionali(), 0, 3, 1, v, m));
    EXPECT_EQ(m, u"Maggiorazione non calcolata perch\u00e9 la data iniziale non \u00e8 stata specificata."_s);
    EXPECT_EQ(v, Currency());
    EXPECT_FALSE(CalcolaMaggiorazioni(listino->Stagionali(), D(7, 13), 0, 1, v, m));
    EXPECT_EQ(m, u"Maggiorazione non calcolata perch\u00e9 il numero di giorni non \u00e8 stato specificato."_s);
}

TEST_F(PrezzoDiRiga, HolidaysOfTheCurrentYearCountBeforeTheWeekend) {
    auto listino = ListinoNormale();
    // 14 August 2026 is a Friday, 15 August 2026 a Saturday; 2 June 2024 a Sunday.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 6, 15, 10, 0, 0, 0));
    Currency v;
    QString m;
    EXPECT_TRUE(CalcolaMaggiorazioni(listino->Stagionali(), D(8, 14, 2026), 2, 1, v, m));
    // 14 August takes the pre-holiday 3 and 15 August the holiday 4. Each day gets one surcharge,
    // so the Saturday price of 5 is not added to the holiday's.
    EXPECT_EQ(v, C("7"));
    EXPECT_TRUE(m.contains(CodiceColonnaListino_ToDisplayText(2803)));
    EXPECT_TRUE(m.contains(CodiceColonnaListino_ToDisplayText(2804)));
    EXPECT_FALSE(m.contains(CodiceColonnaListino_ToDisplayText(2805)));
    EXPECT_TRUE(m.endsWith(u"2 giorni con prezzo maggiorato.\n"_s));

    // In another year the same days are only a Friday and a Saturday.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 15, 10, 0, 0, 0));
    EXPECT_TRUE(CalcolaMaggiorazioni(listino->Stagionali(), D(8, 14, 2026), 2, 1, v, m));
    // Holidays are known just for the year of the clock. With the clock in 2024 the Friday adds
    // nothing and the Saturday adds 5, and the closing line turns to the singular.
    EXPECT_EQ(v, C("5"));
    EXPECT_TRUE(m.endsWith(u"1 giorno con prezzo maggiorato.\n"_s));

    // 1 and 2 June 2024 (a Saturday and a Sunday): pre-holiday and holiday.
    EXPECT_TRUE(CalcolaMaggiorazioni(listino->Stagionali(), D(6, 1), 2, 1, v, m));
    // As a plain weekend these days would give 5 + 8 = 13; as pre-holiday and holiday they give 3
    // + 4 = 7.
    EXPECT_EQ(v, C("7"));
}

TEST_F(PrezzoDiRiga, AGridWithoutTheSaturdayColumnAddsNothingOnSaturdays) {
    auto listino =
        ListinoConStagionali(GrigliaStagionali({2301, 2803, 2804, 2806}, {P("500"), P("3"), P("4"), P("8")}));
    Currency v;
    QString m;
    // A missing column is not a failure: the call succeeds, Saturday has neither an amount nor a
    // line, and the 8 is Sunday's alone.
    EXPECT_TRUE(CalcolaMaggiorazioni(listino->Stagionali(), D(7, 13), 2, 1, v, m));
    EXPECT_EQ(v, C("8"));
    EXPECT_EQ(m, Format(u"  %s  %s  + %m;"_s, {DateToStr(D(7, 14)), CodiceColonnaListino_ToDisplayText(2806), C("8")}) +
                     u"\n1 giorno con prezzo maggiorato.\n"_s);
    // Reading one value does report the absence: it returns false for a column the grid lacks and
    // also for a null grid.
    EXPECT_FALSE(Maggiorazione_LeggiValore(2805, listino->Stagionali(), 1, v));
    EXPECT_FALSE(Maggiorazione_LeggiValore(2805, nullptr, 1, v));
    // Row 4 lies in the band 3-5, whose cells are empty, so the 8 comes from the first band.
    EXPECT_TRUE(Maggiorazione_LeggiValore(2806, listino->Stagionali(), 4, v));
    EXPECT_EQ(v, C("8"));
}

TEST_F(PrezzoDiRiga, ResourceRowIsNamedByItsFirstNonEmptyNameAndBuysAtLeastOneDay) {
    TRisorsa risorsa;
    risorsa.SetRisorsaId(u"{R}"_s);
    risorsa.SetCodice(u"SDR"_s);
    risorsa.SetDescrizione(u"Sdraio"_s);
    risorsa.SetCategoria(u"Sedute"_s);
    // The list built here is destroyed at the end of this statement, so the resource needs a copy
    // of its own and must not keep the pointer.
    risorsa.PrezzoNuovo()->DeepCopyFrom(ListinoNormale().get());
    // Zero days are asked for, with a maximum of 10, a quantity of 2 and price-list row 1.
    auto row = TAcquisti_RowModel_Factory::FromRisorsa(&risorsa, false, D(7, 8), D(7, 1), D(7, 31), 0, 10, 2, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Nome, u"SDR"_s);
    EXPECT_EQ(row->ModelId, u"{R}"_s);
    EXPECT_EQ(row->ModelType, TModelTypes::Risorsa);
    EXPECT_EQ(row->Categoria, u"Sedute"_s);
    EXPECT_EQ(row->Qta, 2);
    EXPECT_TRUE(row->PuoiModificareQta);
    EXPECT_EQ(row->TempoAcquistato.UdM, TQtaTempo_UdM_Enum::qt_udm_Giorni);
    // Zero days are raised to 1, the minimum.
    EXPECT_EQ(row->TempoAcquistato.Giorni, 1);
    EXPECT_EQ(row->TempoMin, 1);
    EXPECT_EQ(row->TempoMax, 10);
    EXPECT_EQ(row->DataMin, D(7, 1));
    // The price is asked for the days given, not for the day bought.
    const TListino_Calcola_DeterminaPrezzo_Risultato r = Calc::DeterminaPrezzo(risorsa.PrezzoNuovo(), D(7, 8), 0, 1);
    EXPECT_EQ(row->PrezzoDeterminato, r.RisultatoValido);
    risorsa.SetCodice(QString());
    // Without a code the name is a translated default, although the description is still filled:
    // that is not used as a name. A plural name, set next, replaces the default.
    EXPECT_EQ(TAcquisti_RowModel_Factory::FromRisorsa(&risorsa, false, D(7, 8), 0, 0, 1, 1, 1, 1)->Nome,
              TTraduci::Id(627));
    risorsa.SetNomePlurale(u"Sdraio"_s);
    EXPECT_EQ(TAcquisti_RowModel_Factory::FromRisorsa(&risorsa, true, D(7, 8), 0, 0, 1, 1, 1, 1)->Nome, u"Sdraio"_s);
    // A null resource gives no row instead of throwing, so callers have to test the result.
    EXPECT_EQ(TAcquisti_RowModel_Factory::FromRisorsa(nullptr, false, 0, 0, 0, 1, 1, 1, 1), nullptr);
}

TEST_F(PrezzoDiRiga, PackageRowIsPricedFromThePackagesList) {
    TPacchetto pacchetto;
    pacchetto.SetPacchettoId(u"{P}"_s);
    pacchetto.PrezzoNuovo()->DeepCopyFrom(ListinoNormale().get());
    // Three days from Monday 8 July carry no surcharge, which is why the total below can equal the
    // plain price of the stay. Row 3 belongs to the second band of daily prices.
    auto row = TAcquisti_RowModel_Factory::FromPacchetto(&pacchetto, D(7, 8), 0, 0, 3, 7, 1, 3);
    ASSERT_NE(row, nullptr);
    // The package was given no name, so the row takes the translated default for packages, which
    // is another text than the one for resources.
    EXPECT_EQ(row->Nome, TTraduci::Id(917));
    EXPECT_EQ(row->ModelType, TModelTypes::Pacchetto);
    EXPECT_FALSE(row->IsStagionale);
    EXPECT_TRUE(row->Codice.isEmpty());
    const TListino_Calcola_DeterminaPrezzo_Risultato r = Calc::DeterminaPrezzo(pacchetto.PrezzoNuovo(), D(7, 8), 3, 3);
    // The stay must have a price for the checks below to mean anything; otherwise they would
    // compare two results without one.
    ASSERT_TRUE(r.RisultatoValido);
    EXPECT_TRUE(row->PrezzoDeterminato);
    EXPECT_EQ(row->PrezzoTotale, r.Prezzo);
    EXPECT_EQ(TAcquisti_RowModel_Factory::FromPacchetto(nullptr, 0, 0, 0, 1, 1, 1, 1), nullptr);
}

}  // namespace
