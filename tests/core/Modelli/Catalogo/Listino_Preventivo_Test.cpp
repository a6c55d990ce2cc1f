/*
 * Checks the quick price quote: which stay it prices, how it limits its inputs and what text it
 * shows. The fixture builds three packages and a quote. A test first prepares the quote with the
 * application's seasons and a chosen day, then selects a package and a period mode, and finally
 * asks for the price text. Preparing comes first because it sets the span of days that later
 * values are limited to.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Listino_Preventivo_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_Preventivo_Test_detail {

using namespace prezzi_test;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;
using P_ = TButtonPeriodId;

// Per day, rows 1-2 and 3-5: 10.00 a day for one day, 9.00 from two days, 8.00 from seven.
TListino_GrigliaPrezzi Giorni() {
    // The numbers 1, 2 and 7 are the day counts from which each column applies, and each price row
    // belongs to the band of rows in the same place. A stay of 2 days in row 3 takes the second
    // column of the second band, 11.00 a day.
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 7}, {{1, 2}, {3, 5}},
                       {{P("10"), P("9"), P("8")}, {P("12"), P("11"), P("10")}}, u"File x Giorni"_s);
}

// Builds a package priced for the listed seasons, by default four of them. Passing fewer leaves
// the others without prices, as the {BASSA} package needs.
std::unique_ptr<TPacchetto> Pacchetto(const char16_t* a_id, const char16_t* a_nome, bool a_eliminato = false,
                                      std::initializer_list<const char16_t*> a_stagioni = {u"{B}", u"{L}", u"{A}", u"{C}"}) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(QString::fromUtf16(a_id));
    p->SetNome(QString::fromUtf16(a_nome));
    p->SetIsDeleted(a_eliminato);
    auto l = Listino(Quale::llqgu_File_x_Giorni, a_stagioni, Giorni(), Giorni(), false);
    // The price list is copied into the package because the local one is destroyed when the
    // function returns.
    p->PrezzoNuovo()->DeepCopyFrom(l.get());
    return p;
}

class Preventivo : public PrezziTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before the packages are built on top of it.
        PrezziTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{PK}", u"Standard")));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{DEL}", u"Vecchio", true)));
        // Prices only in the low season.
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{BASSA}", u"Primavera", false, {u"{B}"})));
    }
    // The day is passed in instead of being read from the clock, so tests can open the quote on
    // any date.
    void Prepara(TDateTime a_oggi) { Q.Prepara(TStagioniApplicazione::Get(), a_oggi); }
    TElencoDi_Pacchetto Pacchetti;
    TListino_Preventivo Q;
};

// Positions count from 1: 15 June is 45 days after 1 May, so its offset is 46, and the last day
// has the same number as the length of the span, 138.
TEST_F(Preventivo, OpensOnTodayWithTheWholeSpanIncludingItsLastDay) {
    Prepara(D(6, 15));
    EXPECT_EQ(Q.DataIniziale_Min(), D(5, 1));
    EXPECT_EQ(Q.DataIniziale_Max(), D(9, 15));
    // 1 May - 15 September: 137 days between, 138 days in all.
    EXPECT_EQ(Q.Giorni_Max(), 138);
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 46);
    EXPECT_EQ(Q.DataIniziale(), D(6, 15));
    EXPECT_EQ(Q.Giorni(), 1);
    EXPECT_EQ(Q.Fila(), 1);
    EXPECT_EQ(Q.Periodo(), P_::bpid_OneDay);
    EXPECT_FALSE(Q.GiorniModificabili());
    EXPECT_EQ(Q.TestoPacchetto(), u"-Pacchetto non selezionato-"_s);
    EXPECT_EQ(Q.TestoPrezzo(), u"Selezionare un pacchetto!"_s);

    // On the last season day the view opens on that day, the last position.
    Prepara(D(9, 15));
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 138);
    EXPECT_EQ(Q.DataIniziale(), D(9, 15));
    // Outside the seasons: the first day of the first season.
    Prepara(D(1, 10, 2025));
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 1);
    EXPECT_EQ(Q.DataIniziale(), D(5, 1));
}

// A setter returns true only if the stored value changed, not if the input was in range.
// SetFila(99) stores 50 and returns true; SetFila(51) is also cut to 50, so nothing changes and it
// returns false.
TEST_F(Preventivo, ValuesAreClampedIntoTheirRanges) {
    Prepara(D(6, 15));
    EXPECT_FALSE(Q.SetFila(1));
    EXPECT_TRUE(Q.SetFila(99));
    EXPECT_EQ(Q.Fila(), 50);
    EXPECT_FALSE(Q.SetFila(51));
    EXPECT_TRUE(Q.SetFila(-3));
    EXPECT_EQ(Q.Fila(), 1);
    EXPECT_TRUE(Q.SetGiorni(1000));
    EXPECT_EQ(Q.Giorni(), 138);
    EXPECT_TRUE(Q.SetGiorni(0));
    EXPECT_EQ(Q.Giorni(), 1);
    EXPECT_TRUE(Q.SetDataIniziale_GGOffset(139));
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 138);
    EXPECT_TRUE(Q.SetDataIniziale_GGOffset(0));
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 1);
}

// The quote works on its own copy of the price list. The tests compare both pointer and content to
// show that it is separate yet equal.
TEST_F(Preventivo, ChoosingPackagesCopiesThePriceListAndChangesNothing) {
    Prepara(D(6, 15));
    EXPECT_FALSE(Q.ScegliPacchetto(QString(), &Pacchetti));
    ASSERT_TRUE(Q.ScegliPacchetto(u"{PK}"_s, &Pacchetti));
    EXPECT_EQ(Q.TestoPacchetto(), u"Standard"_s);
    const TListino_List* copia = Q.Listino();
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, Pacchetti.Find(u"{PK}"_s)->PrezzoNuovo());
    EXPECT_TRUE(copia->IsEqualTo(Pacchetti.Find(u"{PK}"_s)->PrezzoNuovo()));
    // The same package again changes nothing.
    EXPECT_FALSE(Q.ScegliPacchetto(u"{PK}"_s, &Pacchetti));
    // The same pointer shows that choosing the same package again does not make a new copy.
    EXPECT_EQ(Q.Listino(), copia);

    // Taken before any price is calculated, so the comparison after the loop would reveal a
    // calculation that alters the package.
    auto before = std::make_unique<TListino_List>();
    before->DeepCopyFrom(Pacchetti.Find(u"{PK}"_s)->PrezzoNuovo());
    for (P_ m : {P_::bpid_OneDay, P_::bpid_TwoOrMoreDays, P_::bpid_Season}) {
        Q.SetPeriodo(m);
        (void)Q.TestoPrezzo();
    }
    EXPECT_TRUE(Pacchetti.Find(u"{PK}"_s)->PrezzoNuovo()->IsEqualTo(before.get()));

    // A custom package, a deleted one and an unknown id leave no price.
    ASSERT_TRUE(Q.ScegliPacchetto(u"---pacchetto_id_custom---"_s, &Pacchetti));
    EXPECT_EQ(Q.TestoPacchetto(), u"-Pacchetto custom-"_s);
    EXPECT_EQ(Q.TestoPrezzo(), u"Selezionare un pacchetto!"_s);
    ASSERT_TRUE(Q.ScegliPacchetto(u"{DEL}"_s, &Pacchetti));
    EXPECT_EQ(Q.TestoPacchetto(), u"ERRORE! Pacchetto eliminato"_s);
    // Choosing a deleted package also clears the stored id and the price list, so no price of the
    // earlier package can remain.
    EXPECT_EQ(Q.PacchettoId(), QString());
    EXPECT_EQ(Q.Listino(), nullptr);
    EXPECT_EQ(Q.TestoPrezzo(), u"Selezionare un pacchetto!"_s);
    ASSERT_TRUE(Q.ScegliPacchetto(u"{NONE}"_s, &Pacchetti));
    EXPECT_EQ(Q.TestoPacchetto(), u"ERRORE! Pacchetto eliminato"_s);
}

// One row of the price test. The package comes last because it has a default, so rows using the
// standard package can leave it out.
struct TCaso {
    const char* Nome;
    TDateTime Oggi;
    P_ Modo;
    int32_t Giorni;
    int32_t Fila;
    const char16_t* Inizio;  // the text starts so
    const char16_t* Pacchetto = u"{PK}";
};

TEST_F(Preventivo, EveryPeriodModeGivesAPrice) {
    // The first two rows ask for 7 days but price 1, because the one-day mode ignores the chosen
    // number. Seven days use the 8.00 column: 7 x 8.00 = 56.00. The season row starts from 15 June
    // yet prices the full 138 days: 138 x 8.00 = 1,104.00. The last day falls in a season for
    // which {BASSA} has no prices, so an error text is expected.
    const TCaso casi[] = {
        {"one day on the first season day", D(5, 1), P_::bpid_OneDay, 7, 1, u"TOTALE: 10,00\u00A0€ (1gg x 10,00\u00A0€ al giorno)"},
        {"one day on the last season day", D(9, 15), P_::bpid_OneDay, 7, 4, u"TOTALE: 12,00\u00A0€ (1gg x 12,00\u00A0€ al giorno)"},
        {"seven days from the first day", D(5, 1), P_::bpid_TwoOrMoreDays, 7, 1, u"TOTALE: 56,00\u00A0€ (7gg x 8,00\u00A0€ al giorno)"},
        {"two days", D(7, 30), P_::bpid_TwoOrMoreDays, 2, 3, u"TOTALE: 22,00\u00A0€ (2gg x 11,00\u00A0€ al giorno)"},
        {"the whole season", D(6, 15), P_::bpid_Season, 1, 1, u"TOTALE: 1.104,00\u00A0€ (138gg x 8,00\u00A0€ al giorno)"},
        {"a season without prices", D(9, 15), P_::bpid_OneDay, 1, 1, u"ERRORE! ", u"{BASSA}"},
    };
    for (const TCaso& c : casi) {
        // Preparing again also drops the chosen package. Otherwise, selecting {PK} a second time
        // would return false and stop the test at the next line.
        Prepara(c.Oggi);
        ASSERT_TRUE(Q.ScegliPacchetto(QString::fromUtf16(c.Pacchetto), &Pacchetti));
        Q.SetPeriodo(c.Modo);
        (void)Q.SetGiorni(c.Giorni);
        (void)Q.SetFila(c.Fila);
        // Money texts carry the locale's own space before the symbol.
        const QString t = Q.TestoPrezzo().replace(QChar(0x00A0), u' ');
        // Both sides have their no-break spaces replaced, so the comparison does not depend on
        // which kind of space the locale uses.
        EXPECT_TRUE(t.startsWith(QString::fromUtf16(c.Inizio).replace(QChar(0x00A0), u' '))) << c.Nome << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(u" Segue descrizione:\n"_s)) << c.Nome;
    }
}

// The stay is returned through two reference arguments. In season mode it runs from the first
// season day for the whole span, whatever day the quote was opened on.
TEST_F(Preventivo, TheSeasonalStayIsThisYearsWholeSeason) {
    Prepara(D(6, 15));
    Q.SetPeriodo(P_::bpid_Season);
    TDateTime da = 0;
    int32_t gg = 0;
    Q.SoggiornoDaPrezzare(da, gg);
    EXPECT_EQ(da, D(5, 1));
    EXPECT_EQ(gg, 138);
    // The days chosen do not count outside "2+".
    (void)Q.SetGiorni(5);
    Q.SetPeriodo(P_::bpid_OneDay);
    Q.SoggiornoDaPrezzare(da, gg);
    EXPECT_EQ(da, D(6, 15));
    EXPECT_EQ(gg, 1);
}

TEST_F(Preventivo, WithoutSeasonsTheSpanIs2016AndTheCalculationSaysWhy) {
    // The empty seasons must be in place before Prepara, which reads the application's seasons
    // when it is called.
    UsaStagioni(std::make_unique<TStagioni>());
    Prepara(D(6, 15));
    EXPECT_EQ(Q.DataIniziale_Min(), D(1, 1, 2016));
    EXPECT_EQ(Q.DataIniziale_Max(), D(12, 31, 2016));
    // 2016 is a leap year, hence 366 days. 15 June 2024 lies outside that span, so the quote opens
    // on position 1.
    EXPECT_EQ(Q.Giorni_Max(), 366);
    EXPECT_EQ(Q.DataIniziale_GGOffset(), 1);
    ASSERT_TRUE(Q.ScegliPacchetto(u"{PK}"_s, &Pacchetti));
    const QString t = Q.TestoPrezzo();
    EXPECT_TRUE(t.startsWith(u"ERRORE! "_s)) << t.toStdString();
    // The prefix "ERRORE! " is 8 characters long, so a longer text means that a reason follows it.
    EXPECT_GT(t.size(), 8);
}

// A date or a day count of 0 gives an empty text, and 1 takes the singular form.
TEST_F(Preventivo, CornerTexts) {
    EXPECT_EQ(TListino_Preventivo::TestoData(0), QString());
    EXPECT_EQ(TListino_Preventivo::TestoData(D(6, 15)), u"15/06/2024"_s);
    EXPECT_EQ(TListino_Preventivo::TestoGiorni(0), QString());
    EXPECT_EQ(TListino_Preventivo::TestoGiorni(1), u"1 giorno"_s);
    EXPECT_EQ(TListino_Preventivo::TestoGiorni(12), u"12 giorni"_s);
    EXPECT_EQ(TListino_Preventivo::TestoFila(3), u"Fila 3"_s);
}

}  // namespace Listino_Preventivo_Test_detail
