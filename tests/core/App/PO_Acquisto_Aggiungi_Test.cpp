/*
 * Checks how a purchase is merged into an existing booking: its total, its paid state, its spots
 * and resources, and a numbered copy of the purchase itself. Each test builds a booking of 100.00
 * with a chosen amount already paid, fills a purchase with rows, merges the two and reads the
 * booking back. A purchase that cannot be priced must leave the booking exactly as it was. A spot
 * the booking already holds must neither be added again nor move its dates.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "App/PO_Acquisto_Aggiungi_Unit.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace PO_Acquisto_Aggiungi_Test_detail {

using namespace prenotazione_test;

namespace {

// Pagata builds the booking and Riga fills the purchase, so a test states only the amounts and
// rows that matter to it.
class AcquistoAggiunto : public PrenotazioneTest {
protected:
    // A booking of 100.00 on {A1} from 12 to 14 July, with a purchase numbered 1.
    std::unique_ptr<TPrenotazione> Pagata(const char* a_pagato) {
        auto b = Prenotazione(D(7, 12), D(7, 14));
        b->TotaleDaPagare = C("100");
        b->TotalePagato = C(a_pagato);
        // The residual comes first because the paid flag is derived from it: "100" gives a
        // residual of 0 and a paid booking, "50" gives 50 and an unpaid one.
        b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
        b->Pagato = b->TotaleResiduo == Currency(0);
        auto primo = std::make_unique<TPOS_Acquisto>();
        primo->NumeroProgressivo = 1;
        b->POS_Acquisti()->Add(std::move(primo));
        return b;
    }
    // Adds one row for two days from 15 July, which is after the booking's last day, so an added
    // spot must lengthen the stay. The row's own total is used as the price, not a unit price.
    // a_parent holds the number of the row this one belongs to, or 0 for none.
    static void Riga(TPOS_Acquisto& a_acq, TModelType a_tipo, const QString& a_id, int32_t a_num, int32_t a_parent,
                     const char* a_totale) {
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = a_tipo;
        r->ModelId = a_id;
        r->Nome = a_id;
        r->NumeroProgressivoDiInserimento = a_num;
        r->Parent_NumeroProgressivoDiInserimento = a_parent;
        r->Qta = 1;
        r->DataDa = D(7, 15);
        r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 2, 0);
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C(a_totale);
        a_acq.Add(std::move(r));
    }
};

TEST_F(AcquistoAggiunto, APaidPurchaseAddsItsTotalsItsSpotAndOnePayment) {
    auto b = Pagata("100");
    TPOS_Acquisto acq;
    acq.NumeroProgressivo = 9;  // the booking numbers its copy
    Riga(acq, TModelTypes::Posto, u"{A2}"_s, 1, 0, "30");
    acq.PagamentoInfo()->Pay_CashExact(C("30"));
    ASSERT_TRUE(PO_Acquisto_Aggiungi(b.get(), &acq));
    // 100 of the booking plus 30 of the purchase. The paid total grows by the same 30, so the
    // residual stays at 0.
    EXPECT_EQ(b->TotaleDaPagare, C("130"));
    EXPECT_EQ(b->TotalePagato, C("130"));
    EXPECT_EQ(b->TotaleResiduo, Currency());
    EXPECT_TRUE(b->Pagato);
    ASSERT_EQ(b->POS_Acquisti()->Count(), 2);
    // The 9 given above is dropped: the booking already holds purchase 1, so the copy becomes 2,
    // and the new spot refers to that number too.
    EXPECT_EQ(b->POS_Acquisti()->GetLast()->NumeroProgressivo, 2);
    ASSERT_EQ(b->PagamentiList_Count(), 1);
    EXPECT_EQ(b->PagamentiList_SeEsiste()->LIST()->front()->Importo, C("30"));
    EXPECT_EQ(b->PagamentiList_SeEsiste()->LIST()->front()->Descrizione, acq.CreaDescrizionePerPagamento());
    const auto& posti = b->PosizioniSullaSpiaggia()->List();
    ASSERT_EQ(posti.size(), 2u);
    EXPECT_EQ(posti[1]->CellaId, u"{A2}"_s);
    EXPECT_EQ(posti[1]->Acquisto_NumeroProgressivo, 2);
    // Two days counted from 15 July with the first included end on the 16th.
    EXPECT_EQ(posti[1]->DataA, D(7, 16));
    EXPECT_EQ(b->GetLastBusyDay(), D(7, 16));  // the stay follows the new spot
}

TEST_F(AcquistoAggiunto, AnUnpaidPurchaseClearsThePaidFlagAndKeepsTheRefundInTheResidual) {
    auto b = Pagata("50");
    b->TotaleRimborsi = C("10");
    b->TotaleResiduo = C("40");  // 100 - 10 - 50
    TPOS_Acquisto acq;
    Riga(acq, TModelTypes::Risorsa, u"{SDR}"_s, 1, 0, "30");
    ASSERT_TRUE(PO_Acquisto_Aggiungi(b.get(), &acq));
    EXPECT_EQ(b->TotaleDaPagare, C("130"));
    // The residual grows by the 30 of the purchase, from 40 to 70. Recomputing it as 130 minus the
    // 50 paid would give 80 and lose the refund of 10.
    EXPECT_EQ(b->TotaleResiduo, C("70"));
    EXPECT_FALSE(b->Pagato);
    EXPECT_EQ(b->PagamentiList_Count(), 0);
    ASSERT_EQ(b->Risorse()->Count(), 1);

    // The same rule from a fully paid booking: a single unpaid 5 is enough to clear the flag, and
    // it is the whole residual.
    auto saldata = Pagata("100");
    TPOS_Acquisto altro;
    Riga(altro, TModelTypes::NonSpecificato, u"X"_s, 1, 0, "5");
    ASSERT_TRUE(PO_Acquisto_Aggiungi(saldata.get(), &altro));
    EXPECT_FALSE(saldata->Pagato);
    EXPECT_EQ(saldata->TotaleResiduo, C("5"));
}

TEST_F(AcquistoAggiunto, AnInvalidPurchaseLeavesTheBookingAsItWas) {
    auto b = Pagata("100");
    // A deep copy taken before the attempt, so the comparison covers the whole booking and not
    // just the fields checked by name.
    const auto prima = b->DeepClone();
    TPOS_Acquisto acq;
    Riga(acq, TModelTypes::Posto, u"{A2}"_s, 1, 0, "30");
    // This row and the one before are valid and come ahead of the broken one, so a merge that
    // applied rows before pricing them all would leave an extra spot or resource behind.
    Riga(acq, TModelTypes::Risorsa, u"{SDR}"_s, 2, 1, "5");
    auto errata = std::make_unique<TAcquisti_RowModel>();
    errata->ModelType = TModelTypes::Risorsa;
    errata->Qta = 1;
    errata->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;  // cannot be priced
    errata->PrezzoUnitario = C("3");
    acq.Add(std::move(errata));
    // Confirms that pricing this purchase throws, which the merge below must turn into a false
    // result instead of letting the exception out.
    EXPECT_THROW((void)acq.CalcolaTotali(), Exception);
    EXPECT_FALSE(PO_Acquisto_Aggiungi(b.get(), &acq));
    EXPECT_TRUE(b->IsEqualTo(prima.get()));
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->List().size(), 1u);
    EXPECT_EQ(b->Risorse()->Count(), 0);
    EXPECT_FALSE(PO_Acquisto_Aggiungi(nullptr, &acq));
    EXPECT_FALSE(PO_Acquisto_Aggiungi(b.get(), nullptr));
}

TEST_F(AcquistoAggiunto, ASpotTheBookingAlreadyHasIsNotBookedAgain) {
    auto b = Pagata("100");
    TPOS_Acquisto acq;
    Riga(acq, TModelTypes::Posto, u"{A1}"_s, 1, 0, "0");
    // Marks the row as standing for a spot the booking already has, present only to be edited in
    // memory.
    acq.Trova_NumProgr(1)->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = true;
    // The result is the number of spots added. As it is 0 the booking is unchanged, and the full
    // merge below starts from the same state.
    EXPECT_EQ(PO_Acquisto_AggiungiPosti(b.get(), &acq), 0);
    ASSERT_TRUE(PO_Acquisto_Aggiungi(b.get(), &acq));
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->List().size(), 1u);
    // The row itself runs to 16 July, so a recomputed stay would end there instead of on the 14th.
    EXPECT_EQ(b->GetLastBusyDay(), D(7, 14));  // dates not recomputed
    EXPECT_EQ(b->POS_Acquisti()->GetLast()->RowCount(), 0);  // the in-memory row is not stored
}

}  // namespace

}  // namespace PO_Acquisto_Aggiungi_Test_detail
