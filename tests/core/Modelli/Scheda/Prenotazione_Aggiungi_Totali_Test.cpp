/*
 * Checks the money side of a purchase: totals worked out from its rows, amounts typed on the
 * keypad, and the row made for a quick payment. Calcola goes from the row subtotal through
 * agreement and discount to the grand total, then splits it into paid and residual.
 * ApplicaValoreDigitato works backwards: it stores a typed amount as a discount, a payment or a
 * row price, or refuses it, and Calcola then shows the effect. ControllaDenaro names amounts that
 * later changes have made impossible. Rows are built by hand, with their prices set directly.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <functional>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_PagamentoVeloce_Helper_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_Totali_Test_detail {

using namespace prenotazione_test;

namespace {

using K = TView_ModalKeyboard_Kind_Enum;
using Totali = TPrenotazione_Aggiungi_Totali;

// Returns a pointer to the row now owned by the purchase, so a test can go on changing it for as
// long as the purchase keeps it.
TAcquisti_RowModel* Aggiungi(TPOS_Acquisto& a_acq, TModelType a_tipo, int32_t a_num, int32_t a_parent, int32_t a_qta,
                             const char* a_unitario, TPrezzoUdM_Enum a_udm, int32_t a_gg) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = u"{M"_s + QString::number(a_num) + u"}"_s;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->Qta = a_qta;
    r->PrezzoUnitario = C(a_unitario);
    r->PrezzoUnitario_UdM_Tempo = a_udm;
    r->DataDa = D(7, 12);
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    // Taken before the move, which leaves r null.
    TAcquisti_RowModel* raw = r.get();
    a_acq.Add(std::move(r));
    return raw;
}

// Two spots of 120.00 for 7 days with their zero package markers, a resource 3 x 5.50 a day
// for the 7 days and an article of 10.00: 365.50 before agreement and discount.
void Documento(TPOS_Acquisto& a_acq) {
    for (int32_t posto : {1, 3}) {
        auto* r = Aggiungi(a_acq, TModelTypes::Posto, posto, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
        // The unit price is 0, so the 120 has to take priority as the row's total. It covers the
        // whole stay and is not multiplied by the 7 days.
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C("120");
        Aggiungi(a_acq, TModelTypes::Pacchetto, posto + 1, posto, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    }
    // 3 x 5.50 x 7 = 115.50; with 240.00 for the spots and 10.00 for the article this makes
    // 365.50.
    Aggiungi(a_acq, TModelTypes::Risorsa, 5, 1, 3, "5.50", TPrezzoUdM_Enum::pudm_Giorno, 7);
    Aggiungi(a_acq, TModelTypes::NonSpecificato, 6, 0, 1, "10", TPrezzoUdM_Enum::pudm_Pezzo, 1);
}

// Writes the agreement straight into the purchase without looking it up, so a test can use
// whatever percentage it needs.
void Convenzione(TPOS_Acquisto& a_acq, const char* a_perc) {
    a_acq.ConvenzioneId = u"{CV}"_s;
    a_acq.ConvenzioneNome = u"Hotel"_s;
    a_acq.ConvenzionePerc = C(a_perc);
}

// One amount typed on the keypad of that kind. A case may list several, applied in order to the
// same purchase.
struct Digitato {
    K Kind;
    const char* Valore;
};

// Prepara fills an empty purchase, the Digitati are typed into it, and the six amounts are what
// Calcola must give at the end.
struct CasoTotali {
    const char* Nome;
    std::function<void(TPOS_Acquisto&)> Prepara;
    std::vector<Digitato> Digitati;
    bool Rifiutato;  // the last typed value refused, the keypad left open
    const char *SubTotale, *Convenzione, *Sconto, *Totale, *Pagato, *Residuo;
};

class TotaliDelWizard : public PrenotazioneTest {
protected:
    // The period passed along with a typed amount, used when a row has to be created. 12 to 18
    // July are 7 days with both ends counted.
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione Periodo() const {
        TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
        info.Pulisci();
        info.SetQta(1);
        info.SetDataIniziale(D(7, 12));
        info.SetNumeroDiGiorni(7);
        info.SetDataMinMax(D(7, 12), D(7, 18));
        return info;
    }
};

// In each case the subtotal less agreement and discount is the grand total, and the grand total
// less the paid amount is the residual.
TEST_F(TotaliDelWizard, EveryAmountAddsUpToTheTenThousandth) {
    // 12.5 % of 365.50 is 45.6875, which needs all four decimals. The 319.8125 left is the A of
    // the case names.
    const auto doc12 = [](TPOS_Acquisto& a) {
        Documento(a);
        Convenzione(a, "12.5");
    };
    // Nothing is priced, but there are spot rows, so a typed total has a row to go to.
    const auto nonPrezzato = [](TPOS_Acquisto& a) {
        Aggiungi(a, TModelTypes::Posto, 1, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
        Aggiungi(a, TModelTypes::Pacchetto, 2, 1, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
        Aggiungi(a, TModelTypes::Posto, 3, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    };
    // Here the unpriced row is not a spot: a typed total has nowhere to go and is refused, and the
    // totals stay at 0.
    const auto risorsaNonPrezzata = [](TPOS_Acquisto& a) {
        Aggiungi(a, TModelTypes::Risorsa, 1, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    };
    // A percentage discount is taken on the subtotal, not on what the agreement leaves: 10 % of
    // 365.50 is 36.55. A typed residual becomes a payment, 319.8125 - 19.8125 = 300. A typed total
    // below A becomes a discount, 319.8125 - 300 = 19.8125, and one above A is refused. Without
    // rows, 80 creates the Ingresso row; 60.50 typed after it leaves that row at 80 and gives a
    // discount of 19.50.
    const std::vector<CasoTotali> casi = {
        {"agreement 0 %", [](TPOS_Acquisto& a) { Documento(a); Convenzione(a, "0"); }, {}, false,
         "365.5", "0", "0", "365.5", "0", "365.5"},
        {"agreement 12.5 %", doc12, {}, false, "365.5", "45.6875", "0", "319.8125", "0", "319.8125"},
        {"fixed discount 20", [&](TPOS_Acquisto& a) { doc12(a); a.ScontoDescrizione.ImpostaValore(C("20")); }, {},
         false, "365.5", "45.6875", "20", "299.8125", "0", "299.8125"},
        {"percentage discount 10 %",
         [&](TPOS_Acquisto& a) { doc12(a); a.ScontoDescrizione.ImpostaPercentuale(C("10")); }, {}, false, "365.5",
         "45.6875", "36.55", "283.2625", "0", "283.2625"},
        {"typed discount", doc12, {{K::vmkk_Discount, "15.25"}}, false, "365.5", "45.6875", "15.25", "304.5625", "0",
         "304.5625"},
        {"typed paid", doc12, {{K::vmkk_TotalePagato_Anticipo, "100"}}, false, "365.5", "45.6875", "0", "319.8125",
         "100", "219.8125"},
        {"typed residual", doc12, {{K::vmkk_Residuo_ACredito, "19.8125"}}, false, "365.5", "45.6875", "0",
         "319.8125", "300", "19.8125"},
        {"typed grand total below A", doc12, {{K::vmkk_PriceToOrder, "300"}}, false, "365.5", "45.6875", "19.8125",
         "300", "0", "300"},
        {"typed grand total equal to A", doc12, {{K::vmkk_PriceToOrder, "319.8125"}}, false, "365.5", "45.6875", "0",
         "319.8125", "0", "319.8125"},
        {"typed grand total above A", doc12, {{K::vmkk_PriceToOrder, "400"}}, true, "365.5", "45.6875", "0",
         "319.8125", "0", "319.8125"},
        {"A <= 0 with a spot row", nonPrezzato, {{K::vmkk_PriceToOrder, "150"}}, false, "150", "0", "0", "150", "0",
         "150"},
        {"no rows: Ingresso created", [](TPOS_Acquisto&) {}, {{K::vmkk_PriceToOrder, "80"}}, false, "80", "0", "0",
         "80", "0", "80"},
        {"no rows: Ingresso, then a lower total", [](TPOS_Acquisto&) {},
         {{K::vmkk_PriceToOrder, "80"}, {K::vmkk_PriceToOrder, "60.5"}}, false, "80", "0", "19.5", "60.5", "0",
         "60.5"},
        {"unpriced rows: refused", risorsaNonPrezzata, {{K::vmkk_PriceToOrder, "50"}}, true, "0", "0", "0", "0", "0",
         "0"},
    };
    for (const auto& c : casi) {
        TPOS_Acquisto acq;
        c.Prepara(acq);
        // Keeps the outcome of the last typed amount only, which is the one Rifiutato describes;
        // the totals below show the effect of all of them.
        TTotali_ValoreDigitato_Esito esito;
        for (const auto& d : c.Digitati)
            esito = Totali::ApplicaValoreDigitato(&acq, d.Kind, true, C(d.Valore), Periodo());
        if (!c.Digitati.empty()) {
            EXPECT_EQ(!esito.TastieraDaChiudere, c.Rifiutato) << c.Nome;
            EXPECT_EQ(esito.Messaggio, c.Rifiutato ? Totali::Testo_TroppoGrande() : QString()) << c.Nome;
            EXPECT_EQ(esito.AcquistoModificato, !c.Rifiutato) << c.Nome;
        }
        bool valido = false;
        const TTotals_Values v = Totali::Calcola(&acq, valido);
        // A failure here ends the whole test, later cases included, because the amounts below
        // would mean nothing.
        ASSERT_TRUE(valido) << c.Nome;
        EXPECT_EQ(v.SubTotal_PrimaDiConvenzioneESconti, C(c.SubTotale)) << c.Nome;
        EXPECT_EQ(v.ScontoConvenzione, C(c.Convenzione)) << c.Nome;
        EXPECT_EQ(v.Discount, C(c.Sconto)) << c.Nome;
        EXPECT_EQ(v.GeneralTotal, C(c.Totale)) << c.Nome;
        EXPECT_EQ(v.Payd, C(c.Pagato)) << c.Nome;
        EXPECT_EQ(v.NotPayd, C(c.Residuo)) << c.Nome;
        EXPECT_GE(v.GeneralTotal, Currency(0)) << c.Nome;
    }
}

// No typed amount turns the booking's money negative: a discount up to the total, a paid amount
// and a residual from 0 to the grand total are taken, anything beyond is refused where it is
// typed with the limit, the keypad stays open and nothing changes.
TEST_F(TotaliDelWizard, DiscountsPaidAndResidualsWithinTheTotalOnly) {
    struct TCaso {
        K Kind;
        const char* Valore;
        QString Rifiuto;  // empty: taken
        const char *Totale, *Pagato, *Residuo;
    };
    // The limit named in the refusal is 100, the price of the single spot row that each case
    // starts with.
    const QString sconto = Totali::Testo_ScontoOltreIlTotale(C("100")), pagato = Totali::Testo_PagatoOltreIlTotale(C("100")),
                  residuo = Totali::Testo_ResiduoOltreIlTotale(C("100"));
    // A negative discount gets the same text as one beyond the total, while negative paid,
    // residual and total amounts have texts of their own. A typed residual is turned into a
    // payment: 70 gives 30 paid, 0 gives 100 paid, and 130 would mean -30 paid.
    const TCaso casi[] = {
        {K::vmkk_Discount, "99.99", {}, "0.01", "0", "0.01"},
        {K::vmkk_Discount, "100", {}, "0", "0", "0"},
        {K::vmkk_Discount, "100.01", sconto, "100", "0", "100"},
        {K::vmkk_Discount, "150", sconto, "100", "0", "100"},
        {K::vmkk_Discount, "-150", sconto, "100", "0", "100"},
        {K::vmkk_TotalePagato_Anticipo, "30", {}, "100", "30", "70"},
        {K::vmkk_TotalePagato_Anticipo, "100", {}, "100", "100", "0"},
        {K::vmkk_TotalePagato_Anticipo, "100.01", pagato, "100", "0", "100"},
        {K::vmkk_TotalePagato_Anticipo, "-1", Totali::Testo_PagatoNegativo(), "100", "0", "100"},
        {K::vmkk_Residuo_ACredito, "70", {}, "100", "30", "70"},
        {K::vmkk_Residuo_ACredito, "100", {}, "100", "0", "100"},
        {K::vmkk_Residuo_ACredito, "0", {}, "100", "100", "0"},
        {K::vmkk_Residuo_ACredito, "130", residuo, "100", "0", "100"},
        {K::vmkk_Residuo_ACredito, "-5", Totali::Testo_ResiduoNegativo(), "100", "0", "100"},
        {K::vmkk_PriceToOrder, "-10", Totali::Testo_TotaleNegativo(), "100", "0", "100"},
    };
    for (const TCaso& c : casi) {
        // The cases have no names, so the keypad title and the amount tell which one failed.
        SCOPED_TRACE(std::string(Totali::TitoloTastiera(c.Kind).toStdString()) + " " + c.Valore);
        TPOS_Acquisto acq;
        auto* r = Aggiungi(acq, TModelTypes::Posto, 1, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C("100");
        const TTotali_ValoreDigitato_Esito e = Totali::ApplicaValoreDigitato(&acq, c.Kind, true, C(c.Valore), Periodo());
        EXPECT_EQ(e.Messaggio, c.Rifiuto);
        EXPECT_EQ(e.TastieraDaChiudere, c.Rifiuto.isEmpty());
        EXPECT_EQ(e.AcquistoModificato, c.Rifiuto.isEmpty());
        bool valido = false;
        const TTotals_Values v = Totali::Calcola(&acq, valido);
        ASSERT_TRUE(valido);
        EXPECT_EQ(v.GeneralTotal, C(c.Totale));
        EXPECT_EQ(v.Payd, C(c.Pagato));
        EXPECT_EQ(v.NotPayd, C(c.Residuo));
        // Holds after a refusal too, because the refused amount is not stored.
        EXPECT_TRUE(Totali::ControllaDenaro(&acq).isEmpty());
    }
}

// Money that a later change turns negative (fewer rows under a discount, cash beyond the total)
// is named, so that the wizard does not go on until it is mended.
TEST_F(TotaliDelWizard, MoneyTurnedNegativeByALaterChangeIsNamed) {
    TPOS_Acquisto acq;
    auto* r = Aggiungi(acq, TModelTypes::Posto, 1, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = C("100");
    EXPECT_TRUE(Totali::ApplicaValoreDigitato(&acq, K::vmkk_Discount, true, C("80"), Periodo()).Messaggio.isEmpty());
    EXPECT_TRUE(Totali::ControllaDenaro(&acq).isEmpty());
    // Changing the row directly goes past the check made while typing: the discount of 80 now
    // leaves 50 - 80 = -30.
    r->PrezzoTotale = C("50");
    EXPECT_EQ(Totali::ControllaDenaro(&acq), Totali::Testo_ScontoOltreIlTotale(C("50")));
    // A new discount can be typed while the money is wrong. It is measured against the 50 of the
    // row, not against the negative total, so 50 is just accepted and brings the total to 0.
    EXPECT_TRUE(Totali::ApplicaValoreDigitato(&acq, K::vmkk_Discount, true, C("50"), Periodo()).Messaggio.isEmpty());
    EXPECT_TRUE(Totali::ControllaDenaro(&acq).isEmpty());
    r->PrezzoTotale = C("100");
    // Without the discount, the full 100 is the limit for the cash below.
    acq.ScontoDescrizione.Clear();
    acq.PagamentoInfo()->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash;
    // Written directly, because the keypad would refuse both 130 and -30 and leave nothing for
    // ControllaDenaro to find.
    acq.PagamentoInfo()->CashInfo()->Cash = C("130");
    EXPECT_EQ(Totali::ControllaDenaro(&acq), Totali::Testo_PagatoOltreIlTotale(C("100")));
    acq.PagamentoInfo()->CashInfo()->Cash = C("-30");
    EXPECT_EQ(Totali::ControllaDenaro(&acq), Totali::Testo_PagatoNegativo());
    // No purchase gives an empty text, not an exception.
    EXPECT_TRUE(Totali::ControllaDenaro(nullptr).isEmpty());
}

TEST_F(TotaliDelWizard, ATypedTotalOnAnUnpricedSpotGoesToTheFirstNewSpotRow) {
    TPOS_Acquisto acq;
    auto* esistente = Aggiungi(acq, TModelTypes::Posto, 1, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    // The spot already booked comes first in the purchase, yet it must not receive the typed
    // amount.
    esistente->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = true;
    auto* primo = Aggiungi(acq, TModelTypes::Posto, 2, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    auto* secondo = Aggiungi(acq, TModelTypes::Posto, 3, 0, 1, "0", TPrezzoUdM_Enum::pudm_Giorno, 7);
    // This 40 is set without PrioritaPrezzoTotale and with a unit price of 0, yet it is taken off
    // the typed 150.
    secondo->PrezzoTotale = C("40");
    const auto esito = Totali::ApplicaValoreDigitato(&acq, K::vmkk_PriceToOrder, true, C("150"), Periodo());
    EXPECT_EQ(esito.RigaPosto_ViewModelId, primo->ViewModelId());
    EXPECT_TRUE(primo->PrioritaPrezzoTotale);
    EXPECT_EQ(primo->PrezzoTotale, C("110"));  // 150 less the other new spot's 40
    EXPECT_EQ(esistente->PrezzoTotale, Currency());
}

TEST_F(TotaliDelWizard, TheAgreementLabelAndTheKeypadTitlesAndValues) {
    // Without an agreement the name and the percentage passed in are ignored. With one, a whole
    // percentage is shown without decimals and 12.5 with two and a decimal comma.
    EXPECT_EQ(Totali::Convenzione_DisplayText(false, u"Hotel"_s, C("10")), u"Non convenzionato"_s);
    EXPECT_EQ(Totali::Convenzione_DisplayText(true, u"Hotel"_s, C("10")), u"Hotel 10%"_s);
    EXPECT_EQ(Totali::Convenzione_DisplayText(true, u"Hotel"_s, C("12.5")), u"Hotel 12,50%"_s);
    // Starts true, so that the null purchase is seen to turn it false.
    bool valido = true;
    const TTotals_Values vuoto = Totali::Calcola(nullptr, valido);
    EXPECT_FALSE(valido);
    EXPECT_TRUE(vuoto.Convenzione_DisplayText.isEmpty());

    EXPECT_EQ(Totali::TitoloTastiera(K::vmkk_PriceToOrder), u"Totale generale"_s);
    EXPECT_EQ(Totali::TitoloTastiera(K::vmkk_TotalePagato_Anticipo), u"Pagato / Anticipo"_s);
    EXPECT_EQ(Totali::TitoloTastiera(K::vmkk_Residuo_ACredito), u"Residuo / A credito"_s);
    EXPECT_EQ(Totali::TitoloTastiera(K::vmkk_Discount), u"Sconti"_s);
    // A kind that is not one of the totals throws instead of giving an empty title.
    EXPECT_THROW((void)Totali::TitoloTastiera(K::vmkk_AddQuantity), Exception);

    TPOS_Acquisto acq;
    Documento(acq);
    const TTotals_Values v = Totali::Calcola(&acq, valido);
    ASSERT_TRUE(valido);
    EXPECT_EQ(v.Convenzione_DisplayText, u"Non convenzionato"_s);
    TTotals_Values mostrati = v;
    mostrati.GeneralTotal = C("1");  // shown before a change: the paid amount starts from the fresh total
    EXPECT_EQ(Totali::ValoreInizialeTastiera(K::vmkk_TotalePagato_Anticipo, mostrati, &acq), C("365.5"));
    // The grand total keypad, unlike the paid one, starts from the amount on display, here the
    // outdated 1.
    EXPECT_EQ(Totali::ValoreInizialeTastiera(K::vmkk_PriceToOrder, mostrati, &acq), C("1"));
    EXPECT_EQ(Totali::ValoreInizialeTastiera(K::vmkk_Residuo_ACredito, mostrati, &acq), C("365.5"));
}

TEST_F(TotaliDelWizard, CancellingOrOtherKindsChangeNothing) {
    TPOS_Acquisto acq;
    Documento(acq);
    // With false the keypad was cancelled: it closes and the 10 is dropped.
    auto esito = Totali::ApplicaValoreDigitato(&acq, K::vmkk_PriceToOrder, false, C("10"), Periodo());
    EXPECT_TRUE(esito.TastieraDaChiudere);
    EXPECT_FALSE(esito.AcquistoModificato);
    // The number of people is passed over without an error, while vmkk_ChangePrice throws.
    esito = Totali::ApplicaValoreDigitato(&acq, K::vmkk_NumeroDiPersone, true, C("3"), Periodo());
    EXPECT_FALSE(esito.AcquistoModificato);
    EXPECT_THROW((void)Totali::ApplicaValoreDigitato(&acq, K::vmkk_ChangePrice, true, C("3"), Periodo()), Exception);
    // Also shows that the call ended by the exception left no discount behind and no price
    // changed.
    EXPECT_TRUE(acq.ScontoDescrizione.IsEmpty());
    EXPECT_EQ(acq.CalcolaTotali().Grandtotal, C("365.5"));
    // The paid amount is cash.
    (void)Totali::ApplicaValoreDigitato(&acq, K::vmkk_TotalePagato_Anticipo, true, C("30"), Periodo());
    EXPECT_EQ(acq.PagamentoInfo()->PaymentMode, TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash);
}

TEST_F(TotaliDelWizard, ARowThatCannotBePricedGivesNoTotalsAndChangesNothing) {
    TPOS_Acquisto acq;
    Documento(acq);
    // This row cannot be priced by the half day. One such row is enough to void the totals: the
    // result is 0, not the 365.50 of the other rows.
    Aggiungi(acq, TModelTypes::Risorsa, 7, 0, 1, "3", TPrezzoUdM_Enum::pudm_MezzaGiornata, 1);
    bool valido = true;
    const TTotals_Values v = Totali::Calcola(&acq, valido);
    EXPECT_FALSE(valido);
    EXPECT_EQ(v.GeneralTotal, Currency());
    auto esito = Totali::ApplicaValoreDigitato(&acq, K::vmkk_PriceToOrder, true, C("100"), Periodo());
    EXPECT_FALSE(esito.TastieraDaChiudere);  // the grand total keypad stays
    EXPECT_FALSE(esito.AcquistoModificato);
    // Unlike the grand total keypad, the paid one closes, but the 100 is not stored in this case
    // either.
    esito = Totali::ApplicaValoreDigitato(&acq, K::vmkk_TotalePagato_Anticipo, true, C("100"), Periodo());
    EXPECT_TRUE(esito.TastieraDaChiudere);
    EXPECT_FALSE(esito.AcquistoModificato);
    EXPECT_TRUE(acq.PagamentoInfo()->IsEmpty());
    EXPECT_TRUE(acq.ScontoDescrizione.IsEmpty());
}

// Runs without the fixture, since the helper is given all it needs: a purchase, a price and a
// period.
TEST(PagamentoVeloce, TheIngressoRowIsCreatedOnceThenOnlyRepriced) {
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    info.Pulisci();
    info.SetDataIniziale(DateTimeCore::EncodeDate(2024, 7, 12));
    info.SetNumeroDiGiorni(7);
    info.SetDataMinMax(DateTimeCore::EncodeDate(2024, 7, 12), DateTimeCore::EncodeDate(2024, 7, 18));
    EXPECT_FALSE(TPOS_Acquisto_PagamentoVeloce_Helper::RowExists(nullptr));
    TPOS_Acquisto_PagamentoVeloce_Helper::Add_or_Update_Row(nullptr, Currency(30), info);  // nothing

    TPOS_Acquisto acq;
    // A row of another type comes first, to show that the helper looks for its own row and not for
    // just any.
    auto altra = std::make_unique<TAcquisti_RowModel>();
    altra->ModelType = TModelTypes::Risorsa;
    acq.Add(std::move(altra));
    EXPECT_FALSE(TPOS_Acquisto_PagamentoVeloce_Helper::RowExists(&acq));
    TPOS_Acquisto_PagamentoVeloce_Helper::Add_or_Update_Row(&acq, Currency(30), info);
    ASSERT_TRUE(TPOS_Acquisto_PagamentoVeloce_Helper::RowExists(&acq));
    // The pointer is kept across the second call below, so the last checks read the same row and
    // prove that it was repriced, not replaced.
    const TAcquisti_RowModel* r = TPOS_Acquisto_PagamentoVeloce_Helper::GetRow(&acq);
    EXPECT_EQ(acq.RowCount(), 2);
    EXPECT_EQ(r->Nome, u"Ingresso"_s);
    EXPECT_EQ(r->ModelType, TModelTypes::PagamentoRapido);
    // The row stands for no article, so its type is what marks it as a quick payment.
    EXPECT_TRUE(r->ModelId.isEmpty());
    EXPECT_TRUE(r->PrezzoManuale);
    EXPECT_EQ(r->PrezzoUnitario, Currency(30));
    // Priced by the piece, so the 30 is the whole amount and is not multiplied by the 7 days.
    EXPECT_EQ(r->PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Pezzo);
    EXPECT_EQ(r->Qta, 1);
    EXPECT_FALSE(r->PuoiModificareQta);
    EXPECT_FALSE(r->PuoiModificareTempo);
    EXPECT_EQ(r->DataDa, DateTimeCore::EncodeDate(2024, 7, 12));
    EXPECT_EQ(r->DataMax, DateTimeCore::EncodeDate(2024, 7, 18));
    EXPECT_EQ(r->TempoAcquistato.Giorni, 7);
    // The number follows on from the resource row already in the purchase.
    EXPECT_EQ(r->NumeroProgressivoDiInserimento, 2);

    // Changed on purpose before the second call: the update takes the new price but not the 3
    // days.
    info.SetNumeroDiGiorni(3);
    TPOS_Acquisto_PagamentoVeloce_Helper::Add_or_Update_Row(&acq, Currency(25), info);
    EXPECT_EQ(acq.RowCount(), 2);
    EXPECT_EQ(r->PrezzoUnitario, Currency(25));
    EXPECT_EQ(r->TempoAcquistato.Giorni, 7);  // the period of the first call
}

}  // namespace

}  // namespace Prenotazione_Aggiungi_Totali_Test_detail
