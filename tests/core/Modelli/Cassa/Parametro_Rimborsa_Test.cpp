/*
 * Checks what is given back when a rented resource or a whole beach spot is removed from a
 * booking. The fixture loads a test project, gives resource {SDR} a small per-day price list and
 * fixes the clock, since the days to refund depend on today. Simple tests pin the day count and
 * the proportional share; later ones pass bookings to the two factories, whose results carry days,
 * prices and copies of the removed items. A spot's total is its share of its purchase row plus the
 * price of the resources that leave with it. The last test covers the lookup of the object behind
 * a purchase row.
 */
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "Modelli/Cassa/CalcolaPrezzo_v11ott2017_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"

using namespace Qt::StringLiterals;

namespace Parametro_Rimborsa_Test_detail {

using namespace prezzi_test;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

// Price per day of price-list rows 1-2 and 3-5 for 1, 3, 5 and 7 days.
std::unique_ptr<TListino_List> ListinoGiorni() {
    // Columns are rental lengths and cells are prices per day, so the amount is cell times days:
    // in the first row range 3 days cost 3 x 19 = 57, 5 days 5 x 18 = 90 and 7 days 7 x 17 = 119.
    // The second grid gets no rows, which leaves the prices to the first.
    return Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 2}, {3, 5}},
                               {{P("20"), P("19"), P("18"), P("17")}, {P("30"), P("29"), P("28"), P("27")}}),
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// A day of July in the test year, counted from 1: J(10) is 1 July plus 9 days.
TDateTime J(int a_day) { return D(7, 1) + (a_day - 1); }

// Shares the project, the clock control and the booking builders among the tests below.
class Rimborso : public PrezziTest {
protected:
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        PrezziTest::SetUp();
        // Find is dereferenced unchecked, so {SDR} has to be in the project by now. The price list
        // is a temporary destroyed at the end of this statement, hence the deep copy.
        TCalvexa::Instance().Risorse()->Find(u"{SDR}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni().get());
    }
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    // Sets nine in the morning rather than midnight, so the day counts must hold when the current
    // time has an hour part.
    static void Oggi(int a_giornoDiLuglio) { TClock::SetFixedNow(J(a_giornoDiLuglio) + DateTimeCore::EncodeTime(9, 0, 0, 0)); }

    // Adds a sun chair of a_qta pieces on a_cella, of booked spot a_posto, with dates of its
    // own when a_da is above 0.
    static TPrenotazione_Risorsa* Sdraio(TPrenotazione& a_po, const QString& a_cella, int32_t a_posto, int a_da, int a_a,
                                         int32_t a_qta = 1, const QString& a_risorsaId = u"{SDR}"_s) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        // One above the highest ordinal in use keeps the number unique within the booking; the
        // tests later use it as the key to look up days and prices.
        r->PosizioneOrdinale = a_po.Risorse()->GetPosizioneOrdinaleMax() + 1;
        r->RisorsaId = a_risorsaId;
        r->QtaTotale = a_qta;
        r->CellaId = a_cella;
        r->PostoNellaPrenotazione_NumeroProgressivo = a_posto;
        // The end is the last millisecond of its day, so the final day counts in full: 12 to 16
        // July is 5 days. With a_da at 0 no dates are set and a_a is ignored.
        if (a_da > 0) r->ImpostaDataDa_DataA(J(a_da), J(a_a) + DateTimeCore::EncodeTime(23, 59, 59, 999));
        // The booking takes ownership on the next line, so the returned pointer is valid only as
        // long as the booking keeps the resource.
        TPrenotazione_Risorsa* out = r.get();
        a_po.Risorse()->Add_JSONReader(std::move(r));
        return out;
    }
    // A purchase whose row 1 is the spot's, at a_prezzo for a_giorni bought days.
    static void RigaDelPosto(TPrenotazione& a_po, TPosizioneSullaSpiaggia* a_posto, const char* a_prezzo, int32_t a_giorni) {
        auto acquisto = std::make_unique<TPOS_Acquisto>();
        auto riga = std::make_unique<TAcquisti_RowModel>();
        riga->NumeroProgressivoDiInserimento = 1;
        riga->ModelType = TModelTypes::Posto;
        riga->PrezzoTotale = C(a_prezzo);
        riga->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_giorni, 0);
        acquisto->Add(std::move(riga));
        // The spot refers to its row by two numbers, the purchase's and the row's within it. The
        // first is read from the purchase that Add returns, as the local pointer has been moved
        // away.
        a_posto->Acquisto_NumeroProgressivo = a_po.POS_Acquisti()->Add(std::move(acquisto))->NumeroProgressivo;
        a_posto->AcquistoRiga_NumeroProgressivoDiInserimento = 1;
    }
};

// With today inside the stay, the count runs from today to the last day, both included: on the
// 15th of a stay from 10 to 20 it is 6, on the 20th it is 1. Before the start or after the end the
// whole stay counts, 11 days. Hours within the dates do not change the count, and a missing start
// or end gives 0.
TEST_F(Rimborso, DaysFromTodayWhenTheStayIsRunningElseAllOfThem) {
    struct TCaso {
        int Oggi;
        TDateTime Da, A;
        int32_t Giorni;
    };
    const TCaso casi[] = {
        {15, J(10), J(20), 6},  {25, J(10), J(20), 11}, {5, J(10), J(20), 11},
        {10, J(10), J(20), 11}, {20, J(10), J(20), 1},  {15, J(10) + 0.4, J(20) + 0.99, 6},
        {15, 0, J(20), 0},      {15, J(10), 0, 0},
    };
    for (const TCaso& c : casi) {
        Oggi(c.Oggi);
        EXPECT_EQ(TRimborso_Calcoli::DeterminaGGDaRimborsare(c.Da, c.A), c.Giorni) << c.Oggi << " " << c.Da << " " << c.A;
    }
}

// The share is rounded to cents with halves away from zero: 0.25 x 1 / 2 = 0.125 becomes 0.13, and
// the negative amount becomes -0.13. Zero bought days give 0 instead of a division by zero.
TEST_F(Rimborso, TheSpotsShareOfItsRowIsPriceTimesDaysRemovedOverDaysBought) {
    struct TCaso {
        const char* Prezzo;
        int32_t Rimossi, Comprati;
        const char* Atteso;
    };
    const TCaso casi[] = {
        {"700", 6, 14, "300"}, {"200", 1, 3, "66.67"}, {"0.25", 1, 2, "0.13"}, {"-0.25", 1, 2, "-0.13"},
        {"100", 2, 3, "66.67"}, {"10", 1, 3, "3.33"},  {"100", 1, 0, "0"},    {"99.99", 0, 5, "0"},
    };
    for (const TCaso& c : casi)
        EXPECT_EQ(TRimborso_Calcoli::QuotaPerGiorni(C(c.Prezzo), c.Rimossi, c.Comprati), C(c.Atteso))
            << c.Prezzo << " " << c.Rimossi << "/" << c.Comprati;
}

// The remaining days are counted first, and that count then picks the daily price. On 14 July a
// rental from 12 to 16 has 3 days left, priced at 19 each, so 57 and not 3 x 18. A quantity of 0
// is priced as one piece, and a resource unknown to the project keeps its day count but costs 0.
TEST_F(Rimborso, ARemovedResourceIsPricedAsANewRentalOfItsRemainingDays) {
    struct TCaso {
        const char* Nome;
        int Oggi;
        int Da, A;  // its own dates; 0: those of its spot (10 to 16 July)
        int32_t Qta;
        QString RisorsaId;
        int32_t Giorni;
        const char* Prezzo;
    };
    // {A1} has price-list row 2 (the first range): 20, 19, 18, 17 a day for 1, 3, 5, 7 days.
    const TCaso casi[] = {
        {"not begun", 1, 12, 16, 1, u"{SDR}"_s, 5, "90"},
        {"running", 14, 12, 16, 1, u"{SDR}"_s, 3, "57"},
        {"over", 20, 12, 16, 1, u"{SDR}"_s, 5, "90"},
        {"three pieces", 1, 12, 16, 3, u"{SDR}"_s, 5, "270"},
        {"no quantity", 1, 12, 16, 0, u"{SDR}"_s, 5, "90"},
        {"the spot's days", 1, 0, 0, 1, u"{SDR}"_s, 7, "119"},
        {"not in the project", 1, 12, 16, 1, u"{X}"_s, 5, "0"},
    };
    for (const TCaso& c : casi) {
        // Adds the case name to any failure message inside the loop body.
        SCOPED_TRACE(c.Nome);
        Oggi(c.Oggi);
        auto po = prenotazione_test::Prenotazione(J(10), J(16));
        TPrenotazione_Risorsa* r = Sdraio(*po, u"{A1}"_s, 1, c.Da, c.A, c.Qta, c.RisorsaId);
        const auto p = TParametro_per_RisorsaEliminata_Rimborsa_Factory::CreateParams(po.get(), r);
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->FRNP);
        // The result holds its own copy of the resource: a different object with equal content.
        EXPECT_NE(p->FRNP.get(), r);
        EXPECT_TRUE(p->FRNP->IsEqualTo(r));
        EXPECT_EQ(p->FNumeroDiGGEliminati, c.Giorni);
        EXPECT_EQ(p->FPrezzo, C(c.Prezzo));
    }
}

// Today is 15 July in a stay from 10 to 20, so 6 days are removed and a row of 700 for 14 days
// gives 700 x 6 / 14 = 300. With no bought days or no row the spot's share is 0, yet its resources
// are still priced.
TEST_F(Rimborso, ARemovedSpotTakesItsShareAndItsOwnResources) {
    struct TCaso {
        const char* Nome;
        bool ConRiga;
        const char* PrezzoRiga;
        int32_t GiorniComprati;
        const char* PrezzoPosto;
    };
    const TCaso casi[] = {
        {"its purchase row", true, "700", 14, "300"},
        {"a row of no days", true, "700", 0, "0"},
        {"no purchase row", false, "0", 0, "0"},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Oggi(15);
        auto po = prenotazione_test::Prenotazione(J(10), J(20), {u"{A1}", u"{A3}"});
        TPosizioneSullaSpiaggia* posto = po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1);
        if (c.ConRiga) RigaDelPosto(*po, posto, c.PrezzoRiga, c.GiorniComprati);
        // Of the six resources built here two must be taken: this one, tied to spot 1, and the
        // next, which has no spot number but stands on the same cell. The other four are left out
        // because they belong to a package, belong to spot 2, are deleted, or belong to spot 2 on
        // another cell.
        const int32_t suo = Sdraio(*po, u"{A1}"_s, 1, 15, 17)->PosizioneOrdinale;                 // 3 days: 57
        const int32_t senzaPosto = Sdraio(*po, u"{A1}"_s, 0, 16, 20, 3)->PosizioneOrdinale;      // 5 days x 3: 270
        TPrenotazione_Risorsa* delPacchetto = Sdraio(*po, u"{A1}"_s, 1, 15, 17);
        delPacchetto->PacchettoId = u"{PK}"_s;
        const int32_t altroPosto = Sdraio(*po, u"{A1}"_s, 2, 15, 17)->PosizioneOrdinale;
        TPrenotazione_Risorsa* rimossa = Sdraio(*po, u"{A1}"_s, 1, 15, 17);
        rimossa->Delete();
        const int32_t altraCella = Sdraio(*po, u"{A3}"_s, 2, 15, 17)->PosizioneOrdinale;

        // The second argument is the spot's progressive number in the booking, not its cell.
        const auto p = TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po.get(), 1);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->FSpot->CellaId, u"{A1}"_s);
        EXPECT_EQ(p->FSpot->NumeroProgressivo, 1);
        EXPECT_EQ(p->FNumeroDiGGEliminati, 6);
        EXPECT_EQ(p->FPrezzoPosto, C(c.PrezzoPosto));
        // In the first case this is 300 + 57 + 270 = 627; in the other two it is 327.
        EXPECT_EQ(p->FPrezzoTotale, C(c.PrezzoPosto) + C("57") + C("270"));
        QList<int32_t> copiate;
        for (const auto& r : p->FResources->ReadOnlyList()) copiate << r->PosizioneOrdinale;
        // The comparison also fixes the order, which is the one in which the resources were added.
        EXPECT_EQ(copiate, (QList<int32_t>{suo, senzaPosto}));
        EXPECT_EQ(p->GetGGEliminatiPerRisorsa(suo), 3);
        EXPECT_EQ(p->GetPrezzoPerRisorsa(suo), C("57"));
        EXPECT_EQ(p->GetGGEliminatiPerRisorsa(senzaPosto), 5);
        EXPECT_EQ(p->GetPrezzoPerRisorsa(senzaPosto), C("270"));
        // A resource that is not listed answers -1 days, which keeps it apart from a listed one
        // with 0 days. Its price is 0.
        for (int32_t fuori : {delPacchetto->PosizioneOrdinale, altroPosto, rimossa->PosizioneOrdinale, altraCella}) {
            EXPECT_EQ(p->GetGGEliminatiPerRisorsa(fuori), -1) << fuori;
            EXPECT_EQ(p->GetPrezzoPerRisorsa(fuori), C("0")) << fuori;
        }
    }
}

// A piece of equipment is priced by one rule whether it is removed alone or leaves with its
// spot: the same days, pieces and price-list row give the same amount.
TEST_F(Rimborso, ARemovedResourceCostsTheSameAloneOrWithItsSpot) {
    struct TCaso {
        int32_t Qta;
        int32_t Posto;  // its booked spot's number, 0: none
        const char* Prezzo;
    };
    // 12 to 16 July not yet begun: 5 days at 18 a day on row 2.
    const TCaso casi[] = {{1, 1, "90"}, {2, 1, "180"}, {0, 1, "90"}, {1, 0, "90"}, {2, 0, "180"}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(std::to_string(c.Qta) + " pieces, spot " + std::to_string(c.Posto));
        Oggi(1);
        auto po = prenotazione_test::Prenotazione(J(10), J(16));
        TPrenotazione_Risorsa* r = Sdraio(*po, u"{A1}"_s, c.Posto, 12, 16, c.Qta);
        const auto sola = TParametro_per_RisorsaEliminata_Rimborsa_Factory::CreateParams(po.get(), r);
        const auto conIlPosto = TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po.get(), 1);
        ASSERT_TRUE(sola);
        ASSERT_TRUE(conIlPosto);
        EXPECT_EQ(sola->FNumeroDiGGEliminati, 5);
        // The resource is looked up by its ordinal, because the spot's result holds copies and not
        // the pointer r.
        EXPECT_EQ(conIlPosto->GetGGEliminatiPerRisorsa(r->PosizioneOrdinale), 5);
        EXPECT_EQ(sola->FPrezzo, C(c.Prezzo));
        EXPECT_EQ(conIlPosto->GetPrezzoPerRisorsa(r->PosizioneOrdinale), C(c.Prezzo));
    }
}

TEST_F(Rimborso, ASpotWithoutDaysOrNotInTheBooking) {
    Oggi(15);
    // Neither the spot nor the booking has days: the resource is listed with none.
    auto senzaDate = std::make_unique<TPrenotazione>();
    auto posto = prenotazione_test::Posto(u"{A1}", 0, 0);
    senzaDate->PosizioniSullaSpiaggia()->Add(std::move(posto));
    const int32_t r = Sdraio(*senzaDate, u"{A1}"_s, 1, 0, 0)->PosizioneOrdinale;
    const auto p = TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(senzaDate.get(), 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->FNumeroDiGGEliminati, 0);
    // Zero and not -1: the resource is in the list, only without days to give back.
    EXPECT_EQ(p->GetGGEliminatiPerRisorsa(r), 0);
    EXPECT_EQ(p->GetPrezzoPerRisorsa(r), C("0"));
    EXPECT_EQ(p->FPrezzoTotale, C("0"));

    // A spot without dates of its own takes the booking's.
    auto po = prenotazione_test::Prenotazione(J(10), J(20));
    // Clearing the start alone is enough to fall back on the booking's dates; from 15 to 20 July
    // that is 6 days.
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->DataDa = 0;
    EXPECT_EQ(TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po.get(), 1)->FNumeroDiGGEliminati, 6);

    // A number that matches no spot still yields an object, with empty lists and zero amounts.
    // Number 0 or a null booking yields no object, so callers have to test the pointer before use.
    const auto nessuno = TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po.get(), 9);
    ASSERT_TRUE(nessuno);
    EXPECT_EQ(nessuno->FNumeroDiGGEliminati, 0);
    EXPECT_TRUE(nessuno->FResources->ReadOnlyList().empty());
    EXPECT_TRUE(nessuno->FRisorseInfo.empty());
    EXPECT_EQ(nessuno->FPrezzoTotale, C("0"));
    EXPECT_EQ(nessuno->FPrezzoPosto, C("0"));
    EXPECT_FALSE(TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(po.get(), 0));
    EXPECT_FALSE(TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(nullptr, 1));
}

// A second entry for the same ordinal neither replaces the first nor adds to it: resource 4 stays
// at 2 days and 10.
TEST_F(Rimborso, TheFirstEntryOfAResourceIsTheOneFound) {
    TParametro_per_PostoEliminato_Rimborsa p;
    p.ImpostaGGEliminatiPerRisorsa(4, 2, C("10"));
    p.ImpostaGGEliminatiPerRisorsa(4, 7, C("70"));
    EXPECT_EQ(p.GetGGEliminatiPerRisorsa(4), 2);
    EXPECT_EQ(p.GetPrezzoPerRisorsa(4), C("10"));
    EXPECT_EQ(p.GetGGEliminatiPerRisorsa(5), -1);
}

// The row's type decides where its id is searched. {SDR} is found as a resource but gives nothing
// when the type is unspecified, and an unknown id gives nothing either.
TEST_F(Rimborso, ThePurchaseRowsSourceObject) {
    struct TCaso {
        TModelType Tipo;
        QString Id;
        const char* Atteso;
    };
    const TCaso casi[] = {
        {TModelTypes::Risorsa, u"{SDR}"_s, "resource"}, {TModelTypes::Pacchetto, u"{PK}"_s, "package"},
        {TModelTypes::Posto, u"{A1}"_s, "spot"},        {TModelTypes::Risorsa, u"{X}"_s, "none"},
        {TModelTypes::NonSpecificato, u"{SDR}"_s, "none"},
    };
    for (const TCaso& c : casi) {
        TAcquisti_RowModel riga;
        riga.ModelType = c.Tipo;
        riga.ModelId = c.Id;
        const TCalcolaPrezzo_ModelloSorgente s = TCalcolaPrezzo_v11ott2017::GetSourceModel(&riga);
        // Takes the first pointer set, in this order, and turns it into a word that can be
        // compared with the table.
        const char* trovato = s.Risorsa ? "resource" : s.Pacchetto ? "package" : s.Cella ? "spot" : "none";
        EXPECT_STREQ(trovato, c.Atteso) << c.Id.toStdString();
        if (s.Risorsa) EXPECT_EQ(s.Risorsa->RisorsaId(), c.Id);
        if (s.Cella) EXPECT_EQ(s.Cella->CellaId, c.Id);
    }
    // A null row is accepted and gives a result that holds no object.
    EXPECT_FALSE(TCalcolaPrezzo_v11ott2017::GetSourceModel(nullptr).Esiste());
}

}  // namespace Parametro_Rimborsa_Test_detail
