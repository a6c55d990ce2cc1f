/*
 * Checks the client grid's logic without a widget: totals and their text, filtering, sorting and
 * cell texts. Fill turns compact rows into bookings in the fixture's list, and Aggiorna hands that
 * list to the logic, which starts with a cleared filter and ascending names. Filter and sort
 * changes are followed by Riempi before the visible rows are read through Items. The list belongs
 * to the fixture and so outlives the logic objects local to the tests; after a new Fill, Aggiorna
 * has to run again.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "../../Modelli/PrenotazioneTestSupport.h"
#include "App/ClientiElenco/ClientiElenco_Grid_Logic_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ClientiElenco_Grid_Logic_Test_detail {
using namespace prenotazione_test;
using P = TPOTipo_Enum;
using Col = TClientiElenco_Grid_Colonna;
using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;

// One booking in short form. Acquisti and Pagato are amounts written as decimal text, while Chiuso
// is the closed flag, which is set independently of them: a row can be closed with less paid than
// purchased.
struct Row {
    const char16_t* Id;
    P Stato;
    TDateTime Da;
    TDateTime A;
    const char16_t* Nome;
    const char* Acquisti;
    const char* Pagato;
    bool Chiuso;
};

class ClientiGrid : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // Amounts and dates are compared as text, so the default locale has to be fixed.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void Fill(std::initializer_list<Row> a_rows) {
        List.Clear();
        for (const Row& r : a_rows) {
            auto b = Prenotazione(r.Da, r.A);
            b->Id = S(r.Id);
            b->Codice = S(r.Id);
            b->OspiteNome = S(r.Nome);
            b->ImpostaStato_Force(r.Stato);
            b->TotaleDaPagare = C(r.Acquisti);
            b->TotalePagato = C(r.Pagato);
            // The residual is derived for closed rows too: 50 purchased and 40 paid leaves 10 even
            // when the booking is closed. That lets the tests prove that the totals leave it out.
            b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
            // Despite the similar name, this is the closed flag and not the amount paid.
            b->Pagato = r.Chiuso;
            List.Add(std::move(b));
        }
    }
    QStringList Names(const TClientiElenco_Grid_Logic& a_g) {
        QStringList out;
        for (const auto* i : a_g.Items()) out << i->Customer_Name;
        return out;
    }
    TElencoDi_Prenotazione List;
};

// The reference: the sums computed here from the rows' own amounts.
struct Reference {
    int Chiusi = 0, Aperti = 0, Annullati = 0;
    Currency ChiusoAcq, ChiusoPag, ApertoAcq, ApertoPag, ApertoRes;
};

TEST_F(ClientiGrid, TotalsTextOfTwoClosedAndOneOpenBooking) {
    // Purchases are 100 + 50 + 80 = 230 and payments 100 + 40 + 30 = 170. The open residual is 80
    // - 30 = 50, so the estimate is 170 + 50 = 220. The 10 still missing from the closed {C2}
    // stays out of it, which is why the text explains a difference.
    Fill({{u"{C1}", P::POTipo_Occupazione, D(7, 8), D(7, 12), u"Rossi", "100", "100", true},
          {u"{C2}", P::POTipo_Occupazione, D(7, 9), D(7, 12), u"Bianchi", "50", "40", true},
          {u"{O1}", P::POTipo_Occupazione, D(7, 9), D(7, 14), u"Verdi", "80", "30", false}});
    TClientiElenco_Grid_Logic g;
    g.Aggiorna(&List);
    const TCalcolaTotaliResult r = g.CalcolaTotali();
    Reference ref;
    // Splits the rows by the closed flag alone, so this reference holds as long as the rows above
    // include no cancelled booking.
    for (const auto& b : List.List()) {
        if (b->Pagato) {
            ++ref.Chiusi;
            ref.ChiusoAcq += b->TotaleDaPagare;
            ref.ChiusoPag += b->TotalePagato;
        } else {
            ++ref.Aperti;
            ref.ApertoAcq += b->TotaleDaPagare;
            ref.ApertoPag += b->TotalePagato;
            ref.ApertoRes += b->TotaleResiduo;
        }
    }
    EXPECT_EQ(r.Chiuso_count, ref.Chiusi);
    EXPECT_EQ(r.Aperto_count, ref.Aperti);
    EXPECT_EQ(r.Count, 3);
    EXPECT_EQ(r.Chiuso_totale_acquistato + r.Aperto_totale_acquistato, C("230"));
    EXPECT_EQ(r.Chiuso_totale_pagato + r.Aperto_totale_pagato, C("170"));
    EXPECT_EQ(r.Aperto_totale_residuo, ref.ApertoRes);
    EXPECT_EQ(r.Aperto_totale_residuo, C("50"));

    const QString t = g.TestoTotali();
    // Expected amounts go through the same Format call and locale as the grid's cells, so the test
    // does not fix a currency layout of its own.
    const auto m = [](const char* a) { return Format(u"%m"_s, {C(a)}); };
    EXPECT_TRUE(t.startsWith(u"RIEPILOGO\n\nOPERAZIONI CHIUSE (N. complessivo 2)\n"_s)) << t;
    EXPECT_TRUE(t.contains(u"\n  La differenza è dovuta ad esempio ad abbuoni.\n"_s));
    EXPECT_TRUE(t.contains(u"SOMMANO (N. 2 chiuse + N. 1 aperte, pari a N. 3 operazioni)\n"_s));
    EXPECT_TRUE(t.contains(u"  NOMINALE ACQUISTI: "_s + m("230") + u'\n'));
    EXPECT_TRUE(t.contains(u"  TOTALE PAGATO: "_s + m("170") + u'\n'));
    EXPECT_TRUE(t.contains(u"  TOTALE RESIDUO: "_s + m("50") + u'\n'));
    EXPECT_TRUE(t.contains(u"  STIMA INCASSI: "_s + m("220") + u'\n'));
    EXPECT_FALSE(t.contains(u"ANNULLATE"_s));
}

TEST_F(ClientiGrid, TotalsTableOverStatesAndClosing) {
    // Nominale is the purchases of closed and open bookings together; Stima is what they paid plus
    // the open residual. Abbuoni tells whether the text must mention the difference on closed
    // bookings.
    struct Case {
        const char* Name;
        std::initializer_list<Row> Rows;
        int Chiusi, Aperti, Annullati;
        const char* Nominale;
        const char* Stima;
        bool Abbuoni;
    };
    // In the second case 100 - 90 leaves 10, yet the estimate stays 90 because the booking is
    // closed. In the third, the open row gives 20 + 40 = 60 and the cancelled row's 70 and 10
    // enter neither sum.
    const Case cases[] = {
        {"empty", {}, 0, 0, 0, "0", "0", false},
        {"closed residual never counts",
         {{u"{A}", P::POTipo_Occupazione, D(7, 9), D(7, 12), u"A", "100", "90", true}},
         1, 0, 0, "100", "90", true},
        {"cancelled apart",
         {{u"{A}", P::POTipo_Occupazione, D(7, 9), D(7, 12), u"A", "60", "20", false},
          {u"{X}", P::POTipo_Prenotazione_Annullata, D(7, 9), D(7, 12), u"X", "70", "10", false}},
         0, 1, 1, "60", "60", false},
    };
    for (const Case& c : cases) {
        Fill(c.Rows);
        TClientiElenco_Grid_Logic g;
        g.Aggiorna(&List);
        const TCalcolaTotaliResult r = g.CalcolaTotali();
        EXPECT_EQ(r.Chiuso_count, c.Chiusi) << c.Name;
        EXPECT_EQ(r.Aperto_count, c.Aperti) << c.Name;
        EXPECT_EQ(r.Annullati_Count, c.Annullati) << c.Name;
        // Cancelled bookings have a count of their own and are not part of Count.
        EXPECT_EQ(r.Count, c.Chiusi + c.Aperti) << c.Name;
        EXPECT_EQ(r.Chiuso_totale_acquistato + r.Aperto_totale_acquistato, C(c.Nominale)) << c.Name;
        EXPECT_EQ(r.Chiuso_totale_pagato + r.Aperto_totale_pagato + r.Aperto_totale_residuo, C(c.Stima)) << c.Name;
        const QString t = g.TestoTotali();
        EXPECT_EQ(t.contains(u"abbuoni"_s), c.Abbuoni) << c.Name;
        EXPECT_EQ(t.contains(u"OPERAZIONI ANNULLATE (N. complessivo: 1)"_s), c.Annullati == 1) << c.Name;
        // A zero amount is printed as blank after its label. This applies to the first and third
        // cases, which have no closed booking.
        if (r.Chiuso_totale_acquistato.IsZero()) EXPECT_TRUE(t.contains(u"  Totale acquisti: \n"_s)) << c.Name;
    }
}

TEST_F(ClientiGrid, AggiornaClearsTheFilterSortsByNameAndTheBarsTopAtTheWholeList) {
    Fill({{u"{F}", P::POTipo_Prenotazione, D(7, 20), D(7, 25), u"Zeta", "300", "0", false},
          {u"{R}", P::POTipo_Occupazione, D(7, 8), D(7, 14), u"Alfa", "100", "40", false},
          {u"{X}", P::POTipo_Prenotazione_Annullata, D(7, 9), D(7, 12), u"Mezzo", "50", "0", false},
          {u"{E}", P::POTipo_Occupazione_Terminata, D(7, 1), D(7, 5), u"Beta", "90", "90", true}});
    TClientiElenco_Grid_Logic g;
    g.Aggiorna(&List);
    EXPECT_EQ(g.FiltroNeiControlli(), TClientiElenco_Grid_Controlli{});
    EXPECT_EQ(g.OrderBy(), SB::rtpc_sb_OspiteNome);
    EXPECT_TRUE(g.OrderDirectionAZ());
    EXPECT_EQ(Names(g), (QStringList{u"Alfa"_s, u"Beta"_s, u"Mezzo"_s, u"Zeta"_s}));
    EXPECT_EQ(g.ArrayController()->PO_Array().size(), 4);

    // Cancelled boxes off: the cancelled row goes; the bars' tops stay those of the whole list.
    TClientiElenco_Grid_Controlli c = g.FiltroNeiControlli();
    c.Annullato = false;
    g.ControlliNelFiltro(c);
    g.Riempi();
    EXPECT_EQ(Names(g), (QStringList{u"Alfa"_s, u"Beta"_s, u"Zeta"_s}));
    EXPECT_EQ(g.MaxDaPagare(), C("300"));
    // The 6 comes from 20 to 25 July, both ends included. Alfa's stay is longer, 7 days from 8 to
    // 14 July, but it has already begun and fewer days remain, so the top follows remaining days
    // and not booked ones.
    EXPECT_EQ(g.MaxGG(), 6);  // the future stay: all its booked days remain

    // Only closed bookings.
    c.Chiuso = true;
    // The cancelled box is still off in c, so both conditions apply together; Beta is the one
    // closed row.
    g.ControlliNelFiltro(c);
    g.Riempi();
    EXPECT_EQ(Names(g), QStringList{u"Beta"_s});
    g.PulisciFiltro();
    g.Riempi();
    EXPECT_EQ(Names(g).size(), 4);
}

TEST_F(ClientiGrid, HeaderClicksSortAndPhoneAndMailDoNot) {
    Fill({{u"{A}", P::POTipo_Occupazione, D(7, 8), D(7, 14), u"Alfa", "100", "40", false},
          {u"{B}", P::POTipo_Occupazione, D(7, 9), D(7, 10), u"Beta", "300", "0", false},
          {u"{C}", P::POTipo_Occupazione, D(7, 10), D(7, 20), u"Gamma", "50", "50", true}});
    TClientiElenco_Grid_Logic g;
    g.Aggiorna(&List);
    ASSERT_TRUE(g.OrdinaPerColonna(int(Col::scGuestName)));  // the current key: reversed
    g.Riempi();
    EXPECT_EQ(Names(g), (QStringList{u"Gamma"_s, u"Beta"_s, u"Alfa"_s}));
    EXPECT_FALSE(g.OrdinaPerColonna(int(Col::scGuestTel)));
    EXPECT_FALSE(g.OrdinaPerColonna(int(Col::scGuestEMail)));
    EXPECT_EQ(g.OrderBy(), SB::rtpc_sb_OspiteNome);
    // A new key starts ascending even though the names were just reversed. By purchases the order
    // is 50, 100, 300, which differs from the name order and so shows that the key really changed.
    ASSERT_TRUE(g.OrdinaPerColonna(int(Col::scTotPurchases)));
    EXPECT_TRUE(g.OrderDirectionAZ());
    g.Riempi();
    EXPECT_EQ(Names(g), (QStringList{u"Gamma"_s, u"Alfa"_s, u"Beta"_s}));
    ASSERT_TRUE(g.OrdinaPerColonna(int(Col::scDateStart)));
    g.Riempi();
    EXPECT_EQ(Names(g), (QStringList{u"Alfa"_s, u"Beta"_s, u"Gamma"_s}));
}

TEST_F(ClientiGrid, CellTextsZeroAmountsEmptyAndNegativeRemainingDaysADash) {
    Fill({{u"{E}", P::POTipo_Occupazione_Terminata, D(7, 1), D(7, 5), u"Beta", "90", "0", false},
          {u"{R}", P::POTipo_Occupazione, D(7, 8), D(7, 14), u"Alfa", "100", "100", true}});
    TClientiElenco_Grid_Logic g;
    g.Aggiorna(&List);
    ASSERT_EQ(g.Items().size(), 2);
    // Sorting by name puts Alfa first although Beta was filled first.
    const auto* alfa = g.Items()[0];
    const auto* beta = g.Items()[1];
    using L = TClientiElenco_Grid_Logic;
    // Beta's stay ended on 5 July and gets a dash, while Alfa has 4 days left of the 7 counted
    // from 8 to 14 July inclusive.
    EXPECT_EQ(L::TestoCella(beta, int(Col::scRemainingdays)), u"-"_s);
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scRemainingdays)), u"4"_s);
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scGG)), u"7"_s);
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scDateStart)), u"08/07/2024"_s);
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scDateEnd)), u"14/07/2024"_s);
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scChiuso)), u"Si"_s);
    EXPECT_EQ(L::TestoCella(beta, int(Col::scChiuso)), u"No"_s);
    EXPECT_EQ(L::TestoCella(beta, int(Col::scTotalPaid)), QString());
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scAmountDue)), QString());
    EXPECT_EQ(L::TestoCella(alfa, int(Col::scTotPurchases)), Format(u"%m"_s, {C("100")}));
    QStringList headers;
    // The headers are read by column index, so a column added or moved in the grid needs the same
    // change in the expected list.
    for (int c = 0; c < kClientiElenco_Grid_NumeroColonne; ++c) headers << L::Intestazione(c);
    EXPECT_EQ(headers, (QStringList{u"Stato"_s, u"Data da"_s, u"Data a"_s, u"GG"_s, u"GG residui"_s, u"Ospite"_s, u"Tel."_s,
                                    u"Email"_s, u"Chiuso"_s, u"Tot. Acquisti"_s, u"Tot. pagato"_s, u"Tot. residuo"_s}));
}

}  // namespace ClientiElenco_Grid_Logic_Test_detail
