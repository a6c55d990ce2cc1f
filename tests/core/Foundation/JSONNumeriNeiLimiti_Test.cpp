#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace JSONNumeriNeiLimiti_Test_detail {

std::unique_ptr<TJSONObject> Oggetto(const QString& a_text) {
    auto jo = TJSONObject::ParseJSONObject(a_text);
    EXPECT_TRUE(jo) << a_text;
    return jo;
}

// In the second form a value outside its bounds, or of another kind, is told in those words and
// takes its fallback while the other members still read; a missing member reads as 0.
TEST(JSONNumeriNeiLimiti, TheSecondFormTellsEachRefusedValueInItsWordsAndReadsOn) {
    const struct {
        const char* Membro;  // the value of "m"
        float Letto;
        const char* Motivo;
    } casi[] = {
        {"1000", 1000, ""},
        {"\"12.5\"", 12.5f, ""},
        {"1000.5", 7, "\"m\": valore 1000.5 fuori dai limiti (da 0 a 1000)."},
        {"-1", 7, "\"m\": valore -1 fuori dai limiti (da 0 a 1000)."},
        {"1e39", 7, "\"m\": valore 1e39 fuori dai limiti (da 0 a 1000)."},
        {"\"tanto\"", 7, "\"m\": valore non valido (tanto)."},
        {"true", 7, "\"m\": valore non valido (true)."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Membro);
        const auto jo = Oggetto(u"{\"m\":%1,\"n\":3}"_s.arg(QString::fromUtf8(c.Membro)));
        TJSONNumeriNeiLimiti n(TJSONNumeriNeiLimiti_Forma::FuoriDaiLimiti);
        EXPECT_EQ(n.Single(jo.get(), u"m"_s, 0, 1000, 7), c.Letto);
        EXPECT_EQ(n.Intero(jo.get(), u"n"_s, 0, 3, 1), 3);
        EXPECT_EQ(n.Intero(jo.get(), u"manca"_s, 0, 3, 2), 0);
        EXPECT_EQ(n.Motivo(), QString::fromUtf8(c.Motivo));
        EXPECT_EQ(n.Danneggiato(), *c.Motivo != 0);
    }
}

// The refusals are told in the order read, each form joined its own way; the first form's reader
// refuses a whole file whose member is not a number.
TEST(JSONNumeriNeiLimiti, EachFormJoinsItsRefusalsAndOnlyTheFirstRaisesForAnotherKind) {
    const auto jo = Oggetto(u"{\"a\":5,\"b\":0.5,\"c\":\"x\"}"_s);
    TJSONNumeriNeiLimiti primo;
    EXPECT_EQ(primo.Intero(jo.get(), u"a"_s, 0, 3, 1), 1);
    EXPECT_EQ(primo.Single(jo.get(), u"b"_s, 7, 40, 9, true), 9.0f);
    EXPECT_EQ(primo.Motivo(), u"il valore 5 di \"a\" non è ammesso (un numero intero da 0 a 3); il valore 0.5 di \"b\" non è "
                              u"ammesso (0, oppure un numero da 7 a 40)"_s);
    EXPECT_THROW((void)primo.Intero(jo.get(), u"c"_s, 0, 3, 1), EConvertError);

    TJSONNumeriNeiLimiti secondo(TJSONNumeriNeiLimiti_Forma::FuoriDaiLimiti);
    EXPECT_EQ(secondo.Intero(jo.get(), u"a"_s, 0, 3, 1), 1);
    secondo.Nota(TJSONNumeriNeiLimiti::FuoriDaiLimiti(u"colore"_s, u"-1"_s, u"0"_s, u"4294967295"_s));
    EXPECT_EQ(secondo.Intero(jo.get(), u"c"_s, 0, 3, 2), 2);
    EXPECT_EQ(secondo.Single(jo.get(), u"b"_s, 7, 40, 9, true), 9.0f);
    EXPECT_EQ(secondo.Motivo(), u"\"a\": valore 5 fuori dai limiti (da 0 a 3). \"colore\": valore -1 fuori dai limiti (da 0 a "
                                u"4294967295). \"c\": valore non valido (x). \"b\": valore 0.5 fuori dai limiti (0, oppure "
                                u"da 7 a 40)."_s);
}

// A missing member reads as 0 where 0 is within its bounds (or allowed beside them); where it is
// not, 0 would be a value the file's own writer refuses, so the member takes its fallback and is
// told as missing, in each form's words.
TEST(JSONNumeriNeiLimiti, AMissingMemberWhoseZeroIsOutsideItsBoundsTakesItsFallbackAndIsTold) {
    const auto jo = Oggetto(u"{\"altro\":1}"_s);
    TJSONNumeriNeiLimiti primo;
    EXPECT_EQ(primo.Intero(jo.get(), u"a"_s, 0, 3, 2), 0);
    EXPECT_EQ(primo.Single(jo.get(), u"b"_s, 7, 40, 9, true), 0.0f);
    EXPECT_EQ(primo.Valuta(jo.get(), u"c"_s, Currency::FromInt64(-5), Currency::FromInt64(5), Currency::FromInt64(1)), Currency());
    EXPECT_FALSE(primo.Danneggiato()) << primo.Motivo();
    EXPECT_EQ(primo.Single(jo.get(), u"offset"_s, 7.425f, 22.275f, 14.85f), 14.85f);
    EXPECT_EQ(primo.Intero(nullptr, u"righe"_s, 1, 3, 1), 1);
    EXPECT_EQ(primo.Valuta(jo.get(), u"font"_s, Currency::FromInt64(7), Currency::FromInt64(40), Currency::FromInt64(10)),
              Currency::FromInt64(10));
    EXPECT_EQ(primo.Motivo(), u"manca il valore di \"offset\" (un numero da 7,425 a 22,275); manca il valore di \"righe\" "
                              u"(un numero intero da 1 a 3); manca il valore di \"font\" (un numero da 7 a 40)"_s);

    TJSONNumeriNeiLimiti secondo(TJSONNumeriNeiLimiti_Forma::FuoriDaiLimiti);
    EXPECT_EQ(secondo.Single(jo.get(), u"offset"_s, 7.5f, 22, 14.5f), 14.5f);
    EXPECT_EQ(secondo.Motivo(), u"\"offset\": valore mancante (da 7.5 a 22)."_s);
}

}  // namespace JSONNumeriNeiLimiti_Test_detail
