/*
 * Checks how a spot of a beach topology is looked up by its id, and how a collection of such spots
 * removes duplicates, sorts, copies and replaces its content. The tests build the same small
 * topology and either pass it to the call or install it as the project's, which is the one used
 * when the call gets a null topology. A separate test covers the display texts of guest kinds and
 * the check for the generic guest id.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "../RootTestSupport.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TInformazioniTopologia_Test_detail {

using namespace root_test;

namespace {

class InformazioniTopologia : public RootTest {
protected:
    // Beach B1 with three umbrellas at (row 2, col 5), (1, 9), (2, 1); beach B2 with one.
    static std::unique_ptr<TTopologia> Topologia() {
        auto t = std::make_unique<TTopologia>();
        t->ProgettoUID = u"{PRJ}"_s;
        auto b1 = Spiaggia(u"{B1}"_s, u"Uno"_s);
        auto s1 = Settore(u"{S1}"_s);
        // After the id come the spot kind, the price-list row, the row and the column. Here that
        // is kind 11, price-list row 3, and position row 2, column 5, read back as PosY 2 and PosX
        // 5.
        s1->Add(Cella(u"{A}"_s, 11, 3, 2, 5));
        s1->Add(Cella(u"{B}"_s, 11, 4, 1, 9));
        s1->Add(Cella(u"{C}"_s, 11, 3, 2, 1));
        b1->Settori()->Add(std::move(s1));
        // Add takes ownership, so b1 must be filled before this line and is null after it.
        EXPECT_TRUE(t->Spiagge()->Add(std::move(b1)));
        auto b2 = Spiaggia(u"{B2}"_s, u"Due"_s);
        auto s2 = Settore(u"{S2}"_s);
        s2->Add(Cella(u"{D}"_s, 11, 1, 7, 7));
        b2->Settori()->Add(std::move(s2));
        EXPECT_TRUE(t->Spiagge()->Add(std::move(b2)));
        return t;
    }
    // Writes each spot as row,column in the order of the list, so a sort order can be compared as
    // one string.
    static QString Ordine(const QList<TInformazioniTopologia_UnaCella*>& a_celle) {
        QStringList out;
        for (const auto* c : a_celle) out << QString::number(c->PosY()) + u","_s + QString::number(c->PosX());
        return out.join(u" "_s);
    }
};

}  // namespace

TEST_F(InformazioniTopologia, OneSpotIsResolvedFromTheTopologyGivenOrTheProjects) {
    const auto t = Topologia();
    const auto info = TInformazioniTopologia_UnaCella::Risolvi(t.get(), u"{A}"_s);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SpiaggiaId(), u"{B1}"_s);  // taken from the spot's beach
    EXPECT_TRUE(info->SpiaggiaId_Exists());
    // The one-spot result does not name the sector, although the spot lies in {S1}.
    EXPECT_FALSE(info->SettoreId_Exists());
    EXPECT_EQ(info->CellaId(), u"{A}"_s);
    EXPECT_EQ(info->TopologyId(), u"{PRJ}"_s);
    EXPECT_EQ(info->SpotCode(), u"{A}"_s);
    EXPECT_EQ(info->SpotKind(), 11);
    EXPECT_EQ(info->SpotKindAsText(), TIconeAreaHelper::Insieme_to_TipoDisplayText(11));
    EXPECT_EQ(info->PosX(), 5);
    EXPECT_EQ(info->PosY(), 2);

    // The beach {Bx} is not in the topology: the spot is found by its own id alone, and the given
    // beach id is passed on unchecked.
    const auto data = TInformazioniTopologia_UnaCella::Risolvi(t.get(), u"{Bx}"_s, u"{A}"_s);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->SpiaggiaId(), u"{Bx}"_s);  // as the caller gave it
    EXPECT_EQ(TInformazioniTopologia_UnaCella::Risolvi(t.get(), u"{nessuna}"_s), nullptr);
    EXPECT_EQ(TInformazioniTopologia_UnaCella::Risolvi(nullptr, u"{A}"_s), nullptr);  // no project topology

    // Must come after the null-topology call above, which expects no project topology. A second
    // instance is built because the project takes ownership, while t stays with the test.
    ImpostaTopologiaDelProgetto(Topologia());
    const auto dalProgetto = TInformazioniTopologia_UnaCella::Risolvi(nullptr, u"{D}"_s);
    ASSERT_TRUE(dalProgetto);
    EXPECT_EQ(dalProgetto->SpiaggiaId(), u"{B2}"_s);

    const auto copia = dalProgetto->DeepClone();
    EXPECT_EQ(copia->CellaId(), u"{D}"_s);
    EXPECT_EQ(copia->PosY(), 7);
    // Copying from null is allowed and resets the object to its empty state.
    copia->DeepCopyFrom(nullptr);
    EXPECT_TRUE(copia->CellaId().isEmpty());
    EXPECT_EQ(copia->PosX(), 0);
}

TEST_F(InformazioniTopologia, SeveralSpotsAreHeldOnceAndSortedByRowThenColumn) {
    const auto t = Topologia();
    TInformazioniTopologia_PiuCelle celle;
    // Six ids give three spots: the repeated {A}, the empty id and the unknown one are skipped
    // without an error.
    celle.AddArray(t.get(), {u"{A}"_s, u"{B}"_s, u"{C}"_s, u"{A}"_s, QString(), u"{nessuna}"_s});
    EXPECT_EQ(celle.GetNumeroDiCelle(), 3);
    // The row decides before the column: {B} at 1,9 comes first, then {C} at 2,1 and {A} at 2,5.
    EXPECT_EQ(Ordine(celle.ToArray()), u"1,9 2,1 2,5"_s);
    // GetFirst follows the order of adding, not the sorted one, which would give {B}.
    EXPECT_EQ(celle.GetFirst()->CellaId(), u"{A}"_s);
    celle.Add(t.get(), u"{A}"_s);
    EXPECT_EQ(celle.GetNumeroDiCelle(), 3);
    EXPECT_TRUE(celle.Find(u"{B}"_s));
    // Ids are matched with regard to case.
    EXPECT_FALSE(celle.Find(u"{b}"_s));

    celle.Add(t.get(), u"{D}"_s);
    // Three of the four spots share {B1}, and the beach is listed once.
    EXPECT_EQ(celle.To_SpiaggiaId_Array()->ToArray(), (QStringList{u"{B1}"_s, u"{B2}"_s}));
    EXPECT_EQ(celle.To_CellaId_Array()->ToArray(), (QStringList{u"{A}"_s, u"{B}"_s, u"{C}"_s, u"{D}"_s}));

    const auto copia = celle.DeepClone();
    EXPECT_EQ(copia->GetNumeroDiCelle(), 4);
    // The copy holds objects of its own, so replacing the content of the source below leaves it
    // with its four spots.
    EXPECT_NE(copia->Find(u"{D}"_s), celle.Find(u"{D}"_s));
    celle.Aggiorna(t.get(), {u"{C}"_s});
    EXPECT_EQ(celle.GetNumeroDiCelle(), 1);
    EXPECT_FALSE(celle.Find(u"{A}"_s));
    EXPECT_EQ(copia->GetNumeroDiCelle(), 4);
}

TEST_F(InformazioniTopologia, ThePriceListRowsOfTheHeldSpots) {
    ImpostaTopologiaDelProgetto(Topologia());
    TInformazioniTopologia_PiuCelle celle;
    celle.AddArray(nullptr, {u"{B}"_s, u"{A}"_s, u"{C}"_s});
    // The spots carry price-list rows 4, 3 and 3 in the order added. The rows come back ascending,
    // one for each spot, so the shared row 3 appears twice.
    EXPECT_EQ(celle.GetFile(true), (QList<int32_t>{3, 3, 4}));
}

TEST(Ospiti, KindsShowTheirTextsAndOnlyTheEmptyIdIsAGenericGuest) {
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Famiglia), u"Famiglia"_s);
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO), u"Non specificato"_s);
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Singolo), u"Singolo"_s);
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Coppia), u"Coppia"_s);
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Gruppo), u"Gruppo"_s);
    // A value outside the known kinds falls back to the text of the unspecified one.
    EXPECT_EQ(TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum(9)), u"Non specificato"_s);
    EXPECT_TRUE(TOspiteGenerico_Helper::IsOspiteGenericoId(QString()));
    EXPECT_FALSE(TOspiteGenerico_Helper::IsOspiteGenericoId(u" "_s));
    EXPECT_FALSE(TOspiteGenerico_Helper::IsOspiteGenericoId(u"{00000000-0000-0000-0000-000000000000}"_s));
}

}  // namespace TInformazioniTopologia_Test_detail
