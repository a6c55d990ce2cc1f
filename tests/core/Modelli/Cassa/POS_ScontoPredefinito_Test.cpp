/*
 * Checks how a discount is worked out from a single entry (a percentage, a value off or a
 * discounted price) and how the typed text of that entry is read. Two helpers build amounts from
 * dotted literals and a request with a fixed description; the table test sends each case to one of
 * three calculators and compares the result. The other tests cover the list of ready-made
 * discounts, the accepted ranges and the removal of a discount. The fixture sets the Italian
 * locale before each test, because typed and displayed numbers here use a decimal comma.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Cassa/POS_ScontoPredefinito_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace POS_ScontoPredefinito_Test_detail {

using Modo = TApplicaScontoModo_Enum;
using Calc = TApplicaSconto_Calcolo;

// Reads a dot as the decimal mark even under the Italian default locale. A GoogleTest ASSERT
// cannot stand in a function that returns a value, so a bad literal marks the test as failed but
// execution goes on.
Currency C(const char* a_text) {
    Currency v;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), v)) << a_text;
    return v;
}

TApplicaSconto_Parametri Richiesta(const char* a_importo) {
    TApplicaSconto_Parametri p;
    p.Testo = u"Ombrellone"_s;
    p.Importo = C(a_importo);
    return p;
}

class Sconti : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

TEST_F(Sconti, ThePredefinedDiscountsAreThreeFiveTenAndFifteenWithGrowingIds) {
    auto a = TScontoPredefinito_Repository::ReadAll();
    auto b = TScontoPredefinito_Repository::ReadAll();
    ASSERT_EQ(a->Count(), 4);
    const QList<TScontoPredefinito*> la = a->ToArray();
    const QStringList testi = {u"3 %"_s, u"5 %"_s, u"10 %"_s, u"15 %"_s};
    const int perc[] = {3, 5, 10, 15};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(la[i]->Perc(), Currency(perc[i]));
        EXPECT_EQ(la[i]->GetDisplayTextShort(), testi[i]);
        if (i > 0) EXPECT_GT(la[i]->ViewModelId(), la[i - 1]->ViewModelId());
        EXPECT_EQ(a->Trova(la[i]->ViewModelId()), la[i]);
    }
    // The second read makes new objects with later ids, so an id taken from one list finds nothing
    // in the other.
    EXPECT_GT(b->ToArray().first()->ViewModelId(), la.last()->ViewModelId());
    EXPECT_EQ(a->Trova(b->ToArray().first()->ViewModelId()), nullptr);
    // A fractional percentage is shown with two decimals, whereas the whole ones above show none.
    EXPECT_EQ(TScontoPredefinito(C("2.5")).GetDisplayTextShort(), u"2,50 %"_s);
}

struct TCaso {
    const char* Nome;
    const char* Importo;
    char Da;  // 'p' percentage, 'v' value, 'd' discounted price
    const char* Entrata;
    bool Ok;
    // This and the next two fields are compared only when Ok is true.
    const char* Perc;
    const char* Valore;
    const char* Scontato;
};

TEST_F(Sconti, EachEntryGivesTheOtherTwoQuantitiesExactly) {
    // The percentage keeps four decimals, so 1 off 3 gives 33.3333. The discounted amount is what
    // remains after the rounded value: 0.0015 less 0.0002 leaves 0.0013.
    const TCaso casi[] = {
        {"10% of 25.00", "25", 'p', "10", true, "10", "2.5", "22.5"},
        {"5.00 off 20.00", "20", 'v', "5", true, "25", "5", "15"},
        {"price 15.00 of 20.00", "20", 'd', "15", true, "25", "5", "15"},
        {"100 %", "37.9", 'p', "100", true, "100", "37.9", "0"},
        {"the whole amount off", "37.9", 'v', "37.9", true, "100", "37.9", "0"},
        {"a third", "3", 'v', "1", true, "33.3333", "1", "2"},
        // 0.00005 is a tie: to the even 0.0000; 0.00015 to the even 0.0002.
        {"tie down to even", "0.0005", 'p', "10", true, "10", "0", "0.0005"},
        {"tie up to even", "0.0015", 'p', "10", true, "10", "0.0002", "0.0013"},
        {"value on an amount of 0", "0", 'v', "0", false, "0", "0", "0"},
        {"price on an amount of 0", "0", 'd', "0", false, "0", "0", "0"},
    };
    for (const TCaso& c : casi) {
        const TApplicaSconto_Parametri p = Richiesta(c.Importo);
        // A discounted price is passed with the same mode as a value off, so the mode check below
        // expects smValore for both 'v' and 'd'.
        const TApplicaSconto_Risultato r = c.Da == 'p'   ? Calc::DaPercentuale(p, Modo::smPercentuale, C(c.Entrata))
                                           : c.Da == 'v' ? Calc::DaValore(p, Modo::smValore, C(c.Entrata))
                                                         : Calc::DaPrezzoScontato(p, Modo::smValore, C(c.Entrata));
        EXPECT_EQ(r.RisultatoOK, c.Ok) << c.Nome;
        EXPECT_EQ(r.Testo, u"Ombrellone"_s) << c.Nome;
        EXPECT_EQ(r.ImportoDaScontare, C(c.Importo)) << c.Nome;
        EXPECT_EQ(r.ScontoApplicatoModo, c.Da == 'p' ? Modo::smPercentuale : Modo::smValore) << c.Nome;
        // A refused case still carries the description, the amount and the mode, checked above;
        // its three quantities are left unchecked.
        if (!c.Ok) continue;
        EXPECT_EQ(r.PercentualeDelloSconto, C(c.Perc)) << c.Nome << " " << r.PercentualeDelloSconto.ToString().toStdString();
        EXPECT_EQ(r.ValoreDelloSconto, C(c.Valore)) << c.Nome << " " << r.ValoreDelloSconto.ToString().toStdString();
        EXPECT_EQ(r.ImportoScontato, C(c.Scontato)) << c.Nome << " " << r.ImportoScontato.ToString().toStdString();
    }
}

// Both ends of the percentage range, 0 and 100, are accepted. Text that is not a number and empty
// text are refused like a number out of range.
TEST_F(Sconti, EntriesAreAcceptedOnlyInsideTheirRange) {
    Currency v;
    EXPECT_TRUE(Calc::LeggiPercentuale(u"12,5"_s, v));
    EXPECT_EQ(v, C("12.5"));
    EXPECT_TRUE(Calc::LeggiPercentuale(u"100"_s, v));
    EXPECT_TRUE(Calc::LeggiPercentuale(u"0"_s, v));
    EXPECT_FALSE(Calc::LeggiPercentuale(u"101"_s, v));
    EXPECT_FALSE(Calc::LeggiPercentuale(u"-1"_s, v));
    EXPECT_FALSE(Calc::LeggiPercentuale(u"dieci"_s, v));
    EXPECT_FALSE(Calc::LeggiPercentuale(QString(), v));

    // The second argument is the highest amount accepted, itself included: 20,00 passes and 20,01
    // does not.
    EXPECT_TRUE(Calc::LeggiImporto(u"20,00"_s, C("20"), v));
    EXPECT_EQ(v, C("20"));
    EXPECT_FALSE(Calc::LeggiImporto(u"20,01"_s, C("20"), v));
    EXPECT_FALSE(Calc::LeggiImporto(u"-1"_s, C("20"), v));
    // On an amount of 0 only 0 is accepted (and then gives no result).
    EXPECT_TRUE(Calc::LeggiImporto(u"0"_s, C("0"), v));
    EXPECT_FALSE(Calc::LeggiImporto(u"1"_s, C("0"), v));
}

TEST_F(Sconti, RemovingLeavesTheAmountWhole) {
    // Removal counts as a successful result, with zero percentage and value and the same amount
    // before and after.
    const TApplicaSconto_Risultato r = Calc::Rimuovi(Richiesta("48.5"));
    EXPECT_TRUE(r.RisultatoOK);
    EXPECT_EQ(r.Testo, u"Ombrellone"_s);
    EXPECT_EQ(r.ScontoApplicatoModo, Modo::smPredefinito);
    EXPECT_EQ(r.PercentualeDelloSconto, Currency());
    EXPECT_EQ(r.ValoreDelloSconto, Currency());
    EXPECT_EQ(r.ImportoDaScontare, C("48.5"));
    EXPECT_EQ(r.ImportoScontato, C("48.5"));
}

}  // namespace POS_ScontoPredefinito_Test_detail
