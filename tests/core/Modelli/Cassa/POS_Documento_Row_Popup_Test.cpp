/*
 * Exercises the popup that edits one row of a purchase: its period, price, quantity and seasonal
 * state. A test fills Doc through the helpers of the base fixture, binds the popup to one row with
 * Apri, performs an action and then reads the rows of Doc directly, since the popup works on those
 * same objects. Changing a spot also touches its package row and its resources, so most checks
 * look beyond the row that was opened. Actions that are refused or fail must leave the purchase as
 * it was, which is verified by comparing Impronta before and after.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/POS_Documento_ElencoRighe_Testi_Unit.h"
#include "Modelli/Cassa/POS_Documento_Row_Popup_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "../WizardPopupTestSupport.h"

using namespace Qt::StringLiterals;

namespace POS_Documento_Row_Popup_Test_detail {

using namespace wizard_popup_test;

class RigaPopup : public WizardPopupTest {
protected:
    // Must run before the other calls on P, and again whenever the row is replaced.
    // a_letturaStagione is passed on as the last flag of Prepara; with false, the seasonal button
    // reports that the season has not been read in full.
    void Apri(TAcquisti_RowModel* a_row, bool a_letturaStagione = false) {
        TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo p;
        p.ModelId = a_row->ModelId;
        p.ModelType = a_row->ModelType;
        P.Prepara(&Doc, a_row, p, false, a_letturaStagione);
    }
    // Every row's dates and prices, to compare a purchase before and after.
    QString Impronta() const {
        // One entry per row in the order of Doc, joined into a string so that a single comparison
        // covers the purchase. Quantity, the manual price mark and the typed dates mark are not in
        // it.
        QString out;
        for (const TAcquisti_RowModel* r : Doc.ToArray())
            out += Format(u"%d|%s|%f|%d|%s|%s|%s;"_s,
                          {r->NumeroProgressivoDiInserimento, r->ModelId, r->DataDa, r->TempoAcquistato.Giorni,
                           r->PrezzoTotale.ToString(), r->PrezzoUnitario.ToString(), r->IsStagionale ? u"S"_s : u"-"_s});
        return out;
    }
    // GoogleTest creates a new fixture object for each test, so no state of the popup passes from
    // one test to the next.
    TPOS_Documento_Row_Popup P;
};

TEST_F(RigaPopup, ASpotStretchedFromSevenToTenDaysCarriesThePeriodAndNewPricesToItsRows) {
    const int32_t n = Posto(u"{A1}"_s, D(7, 1), 7);
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(n);
    TAcquisti_RowModel* libera = Risorsa(u"{SDR}"_s);
    TAcquisti_RowModel* digitata = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(spot && libera && digitata);
    // The mark makes this resource keep its own dates: it stays at 2 days from 3 July, while the
    // unmarked one follows the spot to 10 days from 1 July.
    digitata->DateDigitateDallUtente = true;
    digitata->DataDa = D(7, 3);
    digitata->TempoAcquistato.ImpostaGiorni(2);
    // Fixes the starting point, so the later comparison with the ten-day price shows a real
    // change.
    ASSERT_EQ(spot->PrezzoTotale, PrezzoListino("20", D(7, 1), 7, 2));

    Apri(spot);
    // Days count both ends, so 1 to 10 July is 10; the number and the dates have to agree.
    ASSERT_TRUE(P.ApplicaPeriodo(10, D(7, 1), D(7, 10)));

    const TAcquisti_RowModel* pk = Doc.Find_Pacchetto_perPosto(n);
    ASSERT_TRUE(pk);
    // The casts give the braced list a single element type, as pk already points to const.
    for (const TAcquisti_RowModel* r : {static_cast<const TAcquisti_RowModel*>(spot), pk, static_cast<const TAcquisti_RowModel*>(libera)}) {
        EXPECT_EQ(r->DataDa, D(7, 1)) << r->ModelId.toStdString();
        EXPECT_EQ(r->TempoAcquistato.Giorni, 10) << r->ModelId.toStdString();
    }
    EXPECT_TRUE(spot->DateDigitateDallUtente);
    // The package's price for ten days moved to the spot row; the package row stays a marker.
    EXPECT_EQ(spot->PrezzoTotale, PrezzoListino("20", D(7, 1), 10, 2));
    // Would fail if the seven-day and ten-day prices happened to be equal, in which case the check
    // before it would prove nothing.
    EXPECT_NE(spot->PrezzoTotale, PrezzoListino("20", D(7, 1), 7, 2));
    // With the amount on the spot row, a price here as well would count the same stay twice. The
    // zero is marked as manual.
    EXPECT_EQ(pk->PrezzoTotale, Currency());
    EXPECT_TRUE(pk->PrezzoManuale);
    EXPECT_EQ(libera->PrezzoTotale, PrezzoListino("20", D(7, 1), 10, 2));
    // Typed dates stay.
    EXPECT_EQ(digitata->DataDa, D(7, 3));
    EXPECT_EQ(digitata->TempoAcquistato.Giorni, 2);
    EXPECT_EQ(P.Row_DateStart(), D(7, 1));
    EXPECT_EQ(P.Row_DateEnd(), D(7, 10));
}

TEST_F(RigaPopup, AManualSpotPriceMovesTheDatesButKeepsEveryPrice) {
    const int32_t n = Posto(u"{A1}"_s, D(7, 1), 7);
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(n);
    TAcquisti_RowModel* res = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(spot && res);
    Apri(spot);
    P.ImpostaPrezzo(C("300"), true);
    // Read after the spot's price was typed, so the comparison below shows the effect of the new
    // period alone.
    const Currency risorsa = res->PrezzoTotale;
    ASSERT_TRUE(P.ApplicaPeriodo(10, D(7, 1), D(7, 10)));
    EXPECT_EQ(spot->PrezzoTotale, C("300"));
    EXPECT_EQ(res->PrezzoTotale, risorsa);
    // The resource moves to ten days while its amount stays that of seven: a manual price on the
    // spot holds back the repricing of its resources as well.
    EXPECT_EQ(res->TempoAcquistato.Giorni, 10);
    EXPECT_EQ(Doc.Find_Pacchetto_perPosto(n)->TempoAcquistato.Giorni, 10);
}

// A price typed by the day, then the spot's days stretched: its amount follows the days, and the
// row's line, its stored total and the purchase's total say the same.
TEST_F(RigaPopup, ADailyTypedPriceFollowsTheNewDaysInTheRowsLineAndInTheTotal) {
    const int32_t n = Posto(u"{A1}"_s, D(7, 1), 5);
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(n);
    ASSERT_TRUE(spot);
    Apri(spot);
    // With false the amount is a price per day: 12.50 x 5 days gives 62.50, and after the period
    // grows to 7 days 87.50.
    P.ImpostaPrezzo(C("12.50"), false);
    ASSERT_EQ(spot->PrezzoTotale, C("62.50"));
    // The expected line is made with the same Format call, so the test fixes the structure of the
    // line and its numbers, not the way money is written.
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::SecondaRiga(*spot), Format(u"%m x %d gg = %m"_s, {C("12.50"), 5, C("62.50")}));
    ASSERT_TRUE(P.ApplicaPeriodo(7, D(7, 1), D(7, 7)));
    EXPECT_EQ(spot->TempoAcquistato.Giorni, 7);
    EXPECT_EQ(spot->PrezzoUnitario, C("12.50"));
    EXPECT_EQ(spot->PrezzoTotale, C("87.50"));
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::SecondaRiga(*spot), Format(u"%m x %d gg = %m"_s, {C("12.50"), 7, C("87.50")}));
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::Importo(*spot), C("87.50"));
    // The rows' lines add up to what the totals count (the other rows follow the days as well).
    Currency righe;
    for (const TAcquisti_RowModel* r : Doc.ToArray())
        if (!r->IsDeleted) righe += TPOS_Documento_ElencoRighe_Testi::Importo(*r);
    EXPECT_EQ(righe, Doc.CalcolaTotali().UndiscountedTotal);
}

// A row whose days changed while its stored total did not (a path that re-dated it without a new
// price): its line says what the totals count, never the stale amount.
TEST_F(RigaPopup, TheRowsLineSaysTheAmountTheTotalsCount) {
    // A row on its own, outside a purchase: both the line and the total are worked out from its
    // fields.
    TAcquisti_RowModel r;
    r.ModelType = TModelTypes::Posto;
    r.Qta = 1;
    r.PrezzoUnitario = C("12.50");
    r.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
    r.PrezzoTotale = C("62.50");  // for the five days it had
    r.DataDa = D(7, 1);
    r.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 7, 0);
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::SecondaRiga(r), Format(u"%m x %d gg = %m"_s, {C("12.50"), 7, C("87.50")}));
    EXPECT_EQ(r.CalcolaPrezzoTotaleDiRiga().TotaleConIVA, C("87.50"));
    // A total that takes priority (typed, or seasonal) is said as it is.
    r.PrioritaPrezzoTotale = true;
    // The line now shows 12.50 x 7 = 62.50, which is not the product: the stored total is printed
    // beside the daily price and the days without being recalculated.
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::SecondaRiga(r), Format(u"%m x %d gg = %m"_s, {C("12.50"), 7, C("62.50")}));
    // One day: the amount alone.
    r.PrioritaPrezzoTotale = false;
    r.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 1, 0);
    EXPECT_EQ(TPOS_Documento_ElencoRighe_Testi::SecondaRiga(r), Format(u"%m"_s, {C("12.50")}));
}

TEST_F(RigaPopup, AMissingResourceMidwayLeavesThePurchaseAsItWas) {
    const int32_t n = Posto(u"{A1}"_s, D(7, 1), 7);
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(n);
    ASSERT_TRUE(Risorsa(u"{SDR}"_s));
    // The unknown resource stands between two valid ones, so the failure comes with rows on both
    // sides of it. None of them may keep a new date or price.
    TAcquisti_RowModel* sparita = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(Risorsa(u"{SDR}"_s));
    sparita->ModelId = u"{NON-PIU-IN-CATALOGO}"_s;
    Apri(spot);
    // Taken after the id was changed, because the id is part of the string.
    const QString prima = Impronta();
    // Caught by hand, not with EXPECT_THROW, so that the message can be checked; reaching
    // ADD_FAILURE means that nothing was thrown.
    try {
        (void)P.ApplicaPeriodo(10, D(7, 1), D(7, 10));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    EXPECT_EQ(Impronta(), prima);
    // The popup's own period has to stay as well, still ending on 7 July.
    EXPECT_EQ(P.Row_DateEnd(), D(7, 7));
}

TEST_F(RigaPopup, APeriodWhoseDaysDoNotMatchItsDatesChangesNothing) {
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(Posto(u"{A1}"_s, D(7, 1), 7));
    Apri(spot);
    const QString prima = Impronta();
    // 1 to 10 July is 10 days, not 9. The next two calls do satisfy the count, 1 July to 30 June
    // giving 0 and two equal dates giving 1, and are refused all the same: for having no days, and
    // for dates of zero.
    EXPECT_FALSE(P.ApplicaPeriodo(9, D(7, 1), D(7, 10)));
    EXPECT_FALSE(P.ApplicaPeriodo(0, D(7, 1), D(6, 30)));
    EXPECT_FALSE(P.ApplicaPeriodo(1, 0, 0));
    EXPECT_EQ(Impronta(), prima);
}

TEST_F(RigaPopup, ATypedPriceIsATotalOrADailyPriceExactToTheTenThousandth) {
    struct Caso {
        bool Totale;
        const char* Digitato;
        const char* Unitario;
        const char* TotaleAtteso;
    };
    // The stay is 5 days. A total of 50 gives 10 a day; 50 a day gives 250. For 33.33 the daily
    // price is 6.666 rounded to 6.67, and 6.67 x 5 would be 33.35, so the typed total must be kept
    // and not derived again from the daily price.
    for (const Caso& c : {Caso{true, "50", "10", "50"}, Caso{false, "50", "50", "250"}, Caso{true, "100", "20", "100"},
                          Caso{true, "33.33", "6.67", "33.33"}}) {
        SCOPED_TRACE(c.Digitato);
        // The purchase is emptied and a new spot made in each turn, so Apri is needed again: until
        // then P is bound to the row of the turn before.
        Doc.Clear();
        R.PostoPerRisorse_Pulisci();
        TAcquisti_RowModel* spot = Doc.Trova_NumProgr(Posto(u"{A1}"_s, D(7, 1), 5));
        ASSERT_TRUE(spot);
        Apri(spot);
        P.ImpostaPrezzo(C(c.Digitato), c.Totale);
        EXPECT_TRUE(spot->PrezzoManuale);
        EXPECT_EQ(spot->PrezzoUnitario, C(c.Unitario));
        EXPECT_EQ(spot->CalcolaPrezzoTotaleDiRiga().TotaleConIVA, C(c.TotaleAtteso));
    }
}

TEST_F(RigaPopup, ARowCountedInHoursAndAnObservedPeriodWithoutDaysAreRefused) {
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(Posto(u"{A1}"_s, D(7, 1), 7));
    Apri(spot);
    // Each case breaks one condition: a start of zero with valid days, then a valid start with 0
    // days and with -1.
    for (const auto& [start, days] : {std::pair<TDateTime, int32_t>{0, 7}, {D(7, 1), 0}, {D(7, 1), -1}}) {
        try {
            P.Calendario_ImpostaDati(nullptr, days, start);
            ADD_FAILURE() << days;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Error Message"_s);
        }
    }
    // No days and 3 hours: such a row is refused by Prepara itself, before an action can be tried.
    TAcquisti_RowModel ore;
    ore.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Ore, 0, 3);
    EXPECT_THROW(P.Prepara(&Doc, &ore, {}, false, false), Exception);
}

TEST_F(RigaPopup, TheSeasonalButtonSaysWhyItIsOff) {
    // The season from 1 May to 15 September has 31 + 30 + 31 + 31 + 15 = 138 days with both ends,
    // the number used below.
    const TDateTime s0 = D(5, 1), s1 = D(9, 15);
    TElencoDi_Prenotazione occupato;
    // Another booking holds the same spot for 10 to 12 August, which is enough to make the whole
    // season unavailable.
    occupato.Add(Su(u"{ALTRA}"_s, D(8, 10), D(8, 12), {u"{A1}"}));
    const TElencoDi_Prenotazione libero;
    struct Caso {
        const char* Nome;
        bool Stagioni;
        bool Lettura;
        const TElencoDi_Prenotazione* Prenotazioni;
        bool GiaStagionale;
        bool Abilitato;
        QString Nota;
        bool CaricaDati;
    };
    // Each of the first four cases differs from the last, enabled one in a single condition, so
    // the note can be tied to that condition. Loading more data is offered just where the reading
    // falls short, as it would not help in the others.
    const Caso casi[] = {
        {"no seasons", false, true, &libero, false, false, u"Stagioni non impostate correttamente!"_s, false},
        {"reading not covering the season", true, false, &libero, false, false,
         u"La spiaggia non è osservata per l'intera stagione."_s, true},
        {"spot busy in the season", true, true, &occupato, false, false,
         u"Il posto non è libero per l'intero periodo stagionale (01/05/2024 - 15/09/2024)."_s, false},
        {"already seasonal", true, true, &libero, true, false, QString(), false},
        {"free for the season", true, true, &libero, false, true, QString(), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The case without seasons installs an empty TStagioni, not a null pointer.
        UsaStagioni(c.Stagioni ? prezzi_test::QuattroStagioni() : std::make_unique<TStagioni>());
        Doc.Clear();
        R.PostoPerRisorse_Pulisci();
        // The seasonal case is obtained by its period alone, 138 days from 1 May; the test does
        // not set the seasonal mark itself.
        TAcquisti_RowModel* spot = Doc.Trova_NumProgr(c.GiaStagionale ? Posto(u"{A1}"_s, s0, 138) : Posto(u"{A1}"_s, D(7, 1), 7));
        ASSERT_TRUE(spot);
        Apri(spot, c.Lettura);
        const auto stato = StatoCelle({u"{A1}"_s}, s0, s1, *c.Prenotazioni);
        P.Calendario_ImpostaDati(stato.get(), 138, s0);
        const TRigaPopup_Stagionale st = P.Stagionale();
        EXPECT_EQ(st.Abilitato, c.Abilitato);
        EXPECT_EQ(st.Nota, c.Nota);
        EXPECT_EQ(st.MostraCaricaDati, c.CaricaDati);
        EXPECT_EQ(st.Caption, u"Date: Stagionale"_s);
    }
}

TEST_F(RigaPopup, TheSeasonalButtonMakesTheSpotSeasonalAndItsResourceCanFollow) {
    TAcquisti_RowModel* spot = Doc.Trova_NumProgr(Posto(u"{A1}"_s, D(7, 1), 7));
    TAcquisti_RowModel* res = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(spot && res);
    // Marks the resource's dates as its own, so it does not follow when the spot becomes seasonal
    // and there is something left to associate afterwards.
    res->DateDigitateDallUtente = true;
    Apri(spot, true);
    const TElencoDi_Prenotazione nessuna;
    // The cell state is a temporary destroyed at the end of this statement, so the popup has to
    // take what it needs from it during the call.
    P.Calendario_ImpostaDati(StatoCelle({u"{A1}"_s}, D(5, 1), D(9, 15), nessuna).get(), 138, D(5, 1));
    ASSERT_TRUE(P.Stagionale().Abilitato);
    ASSERT_TRUE(P.ImpostaStagionale());
    EXPECT_TRUE(spot->IsStagionale);
    EXPECT_EQ(spot->DataDa, D(5, 1));
    EXPECT_EQ(spot->TempoAcquistato.Giorni, 138);
    EXPECT_FALSE(P.Stagionale().Abilitato);  // already the whole season
    // The resource with dates of its own is offered the season of its spot.
    TPOS_Documento_Row_Popup pr;
    // A second popup on the same purchase, bound to the resource. It is given no calendar data,
    // unlike P, and its button is enabled nonetheless. The spot must already be seasonal at this
    // point, since its dates are the ones that get copied.
    pr.Prepara(&Doc, res, {}, false, true);
    EXPECT_TRUE(pr.RisorsaDate_Visibile());
    EXPECT_EQ(pr.Stagionale().Caption, u"Imposta stagionale"_s);
    EXPECT_TRUE(pr.Stagionale().Abilitato);
    ASSERT_TRUE(pr.AssociaDateDelPosto());
    EXPECT_EQ(res->DataDa, D(5, 1));
    EXPECT_EQ(res->TempoAcquistato.Giorni, 138);
    EXPECT_TRUE(res->IsStagionale);
    // Associating the dates clears the mark, and with it the choice disappears from the popup.
    EXPECT_FALSE(res->DateDigitateDallUtente);
    EXPECT_FALSE(pr.RisorsaDate_Visibile());
}

TEST_F(RigaPopup, QuantityGoesUpWithoutLimitAndNeverBelowOne) {
    Posto(u"{A1}"_s, D(7, 1), 7);
    TAcquisti_RowModel* res = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(res && res->PuoiModificareQta);
    Apri(res);
    EXPECT_EQ(res->Qta, 1);
    // At one piece the decrease is refused and returns false. Two increases then lead to 3, and
    // one decrease to 2.
    EXPECT_FALSE(P.DiminuisciQta());
    ASSERT_TRUE(P.AumentaQta());
    ASSERT_TRUE(P.AumentaQta());
    EXPECT_EQ(P.QuantitaTesto(), u"Quantità 3"_s);
    EXPECT_TRUE(P.DiminuisciQta());
    EXPECT_EQ(res->Qta, 2);
}

}  // namespace POS_Documento_Row_Popup_Test_detail
