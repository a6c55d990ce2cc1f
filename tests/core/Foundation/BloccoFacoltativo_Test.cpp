#include <gtest/gtest.h>

#include <QString>

#include "Foundation/BloccoFacoltativo_Unit.h"

using namespace Qt::StringLiterals;

namespace BloccoFacoltativo_Test_detail {

struct TCampi {
    QString Testo;
    double Numero = 0;
};

TEST(BloccoFacoltativo, AbsentBlockReadsTheDefaultsAndADefaultWriteMakesNone) {
    TBloccoFacoltativo<TCampi> b;
    EXPECT_TRUE(b.Leggi().Testo.isEmpty());
    EXPECT_EQ(b.Leggi().Numero, 0);
    b.Imposta(&TCampi::Testo, QString());
    b.Imposta(&TCampi::Numero, 0.0);
    EXPECT_FALSE(b.Esiste());
    b.Imposta(&TCampi::Numero, 2.5);
    ASSERT_TRUE(b.Esiste());
    EXPECT_EQ(b.Leggi().Numero, 2.5);
    // Once made, a default write is a write.
    b.Imposta(&TCampi::Numero, 0.0);
    EXPECT_EQ(b.Leggi().Numero, 0);
    EXPECT_TRUE(b.Esiste());
}

TEST(BloccoFacoltativo, CopiesHoldTheirOwnBlock) {
    TBloccoFacoltativo<TCampi> a;
    a.Imposta(&TCampi::Testo, u"uno"_s);
    TBloccoFacoltativo<TCampi> b = a;
    b.Imposta(&TCampi::Testo, u"due"_s);
    EXPECT_EQ(a.Leggi().Testo, u"uno"_s);
    EXPECT_EQ(b.Leggi().Testo, u"due"_s);
    // An empty source empties the target.
    TBloccoFacoltativo<TCampi> vuoto;
    b = vuoto;
    EXPECT_FALSE(b.Esiste());
    EXPECT_TRUE(b.Leggi().Testo.isEmpty());
    // Assigned to itself (through a reference, so that the compiler does not take it for a slip).
    const TBloccoFacoltativo<TCampi>& stesso = a;
    a = stesso;
    EXPECT_EQ(a.Leggi().Testo, u"uno"_s);
}

}  // namespace BloccoFacoltativo_Test_detail
