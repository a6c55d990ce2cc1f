/*
 * Checks which price list row a beach spot belongs to, and the cache that groups spots by beach,
 * row and kind. Most tests load a shared topology with two beaches, whose spots cover umbrellas
 * with and without a row, a tent, sun-beds and a spot with icon set 0. The helper reads the
 * topology in use, so one must be installed before it is asked, and replacing it makes the cache
 * stale. Two rules live side by side: the helper puts everything but umbrellas in row 1, while the
 * range search on the topology respects a row the spot has itself.
 */
#include <gtest/gtest.h>

#include "../RootTestSupport.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace TSpot_PriceListRow_Helper_Test_detail {

using namespace root_test;

namespace {

constexpr TIconeArea_Insieme_Enum TSpot_PriceListRow_Helper_Test_kOmbrellone = 11;  // umbrellas
constexpr TIconeArea_Insieme_Enum kNonOmbrellone = 0;

// The icon set of a kind other than umbrellas, from the table of sets.
TIconeArea_Insieme_Enum InsiemeDiTipo(TIconeArea_Insieme_TipoEnum a_tipo) {
    // Takes the first set that matches. The search starts at 1 because 0 is the value returned on
    // failure, and a failure here is recorded without ending the test.
    for (TIconeArea_Insieme_Enum i = 1; i < 1000; ++i)
        if (TIconeAreaHelper::Insieme_to_Tipo(i) == a_tipo) return i;
    ADD_FAILURE() << "no icon set of that kind";
    return 0;
}

class SpotPriceListRow : public RootTest {
protected:
    // The base class is set up first. A failed ASSERT in here keeps the test body from running, so
    // the tests can rely on 11 being a beach place and 0 not being one.
    void SetUp() override {
        RootTest::SetUp();
        FTenda = InsiemeDiTipo(TIconeArea_Insieme_TipoEnum::iait_Tenda);
        FLettino = InsiemeDiTipo(TIconeArea_Insieme_TipoEnum::iait_Lettino);
        ASSERT_TRUE(TIconeAreaHelper::IsPostoSpiaggia(TSpot_PriceListRow_Helper_Test_kOmbrellone));
        ASSERT_FALSE(TIconeAreaHelper::IsPostoSpiaggia(kNonOmbrellone));
    }

    // Beach B1: an umbrella sector (rows 3, 3, none, 7, and a spot with own icon set 0) and a
    // tent; beach B2: two sun-beds.
    void CaricaTopologia() {
        // The last argument of Cella is the spot's own row, with 0 for none.
        auto t = std::make_unique<TTopologia>();
        auto b1 = Spiaggia(u"{B1}"_s, u"Uno"_s);
        auto ombrelloni = Settore(u"{S1}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone);
        ombrelloni->Add(Cella(u"{U3}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 3));
        ombrelloni->Add(Cella(u"{U3b}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 3));
        ombrelloni->Add(Cella(u"{U0}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 0));
        ombrelloni->Add(Cella(u"{U7}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 7));
        ombrelloni->Add(Cella(u"{Z}"_s, kNonOmbrellone, 0));
        b1->Settori()->Add(std::move(ombrelloni));
        auto tende = Settore(u"{S2}"_s, FTenda);
        tende->Add(Cella(u"{T}"_s, FTenda, 0));
        b1->Settori()->Add(std::move(tende));
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b1)));
        auto b2 = Spiaggia(u"{B2}"_s, u"Due"_s);
        auto lettini = Settore(u"{S3}"_s, FLettino);
        lettini->Add(Cella(u"{L1}"_s, FLettino, 5));
        lettini->Add(Cella(u"{L2}"_s, FLettino, 0));
        b2->Settori()->Add(std::move(lettini));
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b2)));
        ImpostaTopologiaDelProgetto(std::move(t));
    }

    TIconeArea_Insieme_Enum FTenda = 0;
    TIconeArea_Insieme_Enum FLettino = 0;
};

// Turns a null result into an empty list too, so a test that must tell "nothing" from "no spots"
// has to check the pointer itself.
QStringList Ids(const std::unique_ptr<TElencoDiIdStringa>& a_ids) { return a_ids ? a_ids->ToArray() : QStringList(); }

}  // namespace

TEST_F(SpotPriceListRow, UmbrellasArePricedByTheirRowEverythingElseByRowOne) {
    CaricaTopologia();
    // The tent gives 1 and {U3} gives 3; the umbrella without a row and the unknown spot add
    // nothing.
    EXPECT_EQ(TSettoreLogico_Helper::DeterminaFile_Ordinate1_9({u"{T}"_s, u"{U3}"_s, u"{U0}"_s, u"{nessuna}"_s}, true),
              (QList<int32_t>{1, 3}));
    // A spot whose own icon set is 0 counts as not an umbrella, whatever its sector.
    EXPECT_EQ(TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{Z}"_s), 1);
    // A sun-bed with a row of its own is still row 1.
    EXPECT_EQ(TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{L1}"_s), 1);
    // The result is sorted and, with false, keeps repetitions: {U3} and {U3b} both give 3. The
    // empty id is skipped.
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFile({u"{U7}"_s, u"{U3}"_s, u"{U3b}"_s, u""_s}, false),
              (QList<int32_t>{3, 3, 7}));
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFile_SoloPerPOS({u"{U7}"_s, u"{T}"_s}), (QList<int32_t>{1, 7}));
}

TEST_F(SpotPriceListRow, ASpotOutsideTheTopologyHasNoRow) {
    CaricaTopologia();
    // "No row" has two forms: GetFilaPerListino answers -1 and CellaId_to_Fila answers 0. Code
    // that moves from one to the other must change its test as well. An umbrella in the topology
    // without a row is treated like an unknown spot.
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFilaPerListino(u"{nessuna}"_s), -1);
    EXPECT_EQ(TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{nessuna}"_s), 0);
    EXPECT_EQ(TSpot_PriceListRow_Helper::CellaId_to_Fila(QString()), 0);
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFilaPerListino(u"{U0}"_s), -1);
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFilaPerListino(u"{U7}"_s), 7);
    EXPECT_EQ(TSpot_PriceListRow_Helper::DeterminaFilePerListino_DaFileESettori(u"{T}"_s), 1);
    // With no topology in use the lookup still answers -1, even for {U7}, which gave 7 a moment
    // ago.
    ImpostaTopologiaDelProgetto(nullptr);
    EXPECT_EQ(TSpot_PriceListRow_Helper::GetFilaPerListino(u"{U7}"_s), -1);
}

TEST_F(SpotPriceListRow, ASpotWithoutItsOwnRowResolvesByTheProjectsRule) {
    CaricaTopologia();
    const TTopologia* t = TCalvexa::Instance().Topologia();
    // The starting value -5 matches no result, so the checks show that the row is written. That
    // also holds on failure: {U0} returns false and sets the 1 left by the tent back to 0.
    int32_t fila = -5;
    EXPECT_TRUE(t->TrovaCella_SoloCella(u"{T}"_s)->FilaPerListino_Risolvi(fila));
    EXPECT_EQ(fila, 1);
    EXPECT_FALSE(t->TrovaCella_SoloCella(u"{U0}"_s)->FilaPerListino_Risolvi(fila));
    EXPECT_EQ(fila, 0);
    EXPECT_TRUE(t->TrovaCella_SoloCella(u"{U7}"_s)->FilaPerListino_Risolvi(fila));
    EXPECT_EQ(fila, 7);
}

TEST_F(SpotPriceListRow, SpotsInARangeOfRows) {
    CaricaTopologia();
    const TTopologia* t = TCalvexa::Instance().Topologia();
    // Beach B2: both sun-beds resolve (their own row 5, the other by rule 1).
    EXPECT_EQ(Ids(t->GetCelleNelleFileLogiche(u"{B2}"_s, 1, 0, false)), (QStringList{u"{L1}"_s, u"{L2}"_s}));
    // {L1} is found by its own row 5, although the helper prices it in row 1. {L2} has none and
    // counts as row 1, so it drops out once the range starts at 2. An end of 0 means no upper
    // limit.
    EXPECT_EQ(Ids(t->GetCelleNelleFileLogiche(u"{B2}"_s, 2, 0, false)), QStringList{u"{L1}"_s});
    EXPECT_EQ(Ids(t->GetCelleNelleFileLogiche(u"{B2}"_s, 2, 4, false)), QStringList());
    EXPECT_TRUE(t->GetCelleNelleFileLogiche(u"{B2}"_s, 2, 4, false));  // an empty list, not nothing
    // Beach B1 holds an umbrella without a row: nothing at all.
    EXPECT_FALSE(t->GetCelleNelleFileLogiche(u"{B1}"_s, 1, 0, false));
    // Restricting the search to beach places does not help, since the umbrella {U0} is one itself
    // and its missing row voids the result for the whole beach.
    EXPECT_FALSE(t->GetCelleNelleFileLogiche(u"{B1}"_s, 1, 0, true));
    // Null is also the answer to a start of 0, an unknown beach and an empty beach id.
    EXPECT_FALSE(t->GetCelleNelleFileLogiche(u"{B2}"_s, 0, 0, false));
    EXPECT_FALSE(t->GetCelleNelleFileLogiche(u"{B9}"_s, 1, 0, false));
    EXPECT_FALSE(t->GetCelleNelleFileLogiche(QString(), 1, 0, false));
    // Only beach places: the sun-beds are left out.
    EXPECT_EQ(Ids(t->GetCelleNelleFileLogiche(u"{B2}"_s, 1, 0, true)), QStringList());
    // The list of beaches offers the same search; a range from 5 to 5 shows that both ends belong
    // to it.
    EXPECT_EQ(Ids(t->Spiagge()->GetCelleNelleFileLogiche(u"{B2}"_s, 5, 5, false)), QStringList{u"{L1}"_s});
}

TEST_F(SpotPriceListRow, UmbrellasWithRowsInARange) {
    auto t = std::make_unique<TTopologia>();
    auto b = Spiaggia(u"{B}"_s, u"B"_s);
    auto s = Settore(u"{S}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone);
    // Creates {R1} to {R6}, each with the row in its id, so the expected ids can be read directly
    // as rows.
    for (int32_t r = 1; r <= 6; ++r) s->Add(Cella(u"{R%1}"_s.arg(r), TSpot_PriceListRow_Helper_Test_kOmbrellone, r));
    b->Settori()->Add(std::move(s));
    ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
    ImpostaTopologiaDelProgetto(std::move(t));
    const TTopologia* topo = TCalvexa::Instance().Topologia();
    EXPECT_EQ(Ids(topo->GetCelleNelleFileLogiche(u"{B}"_s, 3, 5, true)),
              (QStringList{u"{R3}"_s, u"{R4}"_s, u"{R5}"_s}));
    // Open at the top, so everything from row 5 on is returned.
    EXPECT_EQ(Ids(topo->GetCelleNelleFileLogiche(u"{B}"_s, 5, 0, true)), (QStringList{u"{R5}"_s, u"{R6}"_s}));
}

TEST_F(SpotPriceListRow, TheCountersGroupSpotsByBeachRowAndKind) {
    CaricaTopologia();
    using K = TIconeArea_Insieme_TipoEnum;
    // {U3} and {U3b} share row 3. This first question also fills the cache, with no separate call
    // to prepare it.
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B1}"_s, 3, K::iait_Ombrellone),
        2);
    EXPECT_TRUE(TSpot_PriceListRow_Helper::Cache_IsPrepared());
    // An umbrella without a row is not lost but grouped under row 0.
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B1}"_s, 0, K::iait_Ombrellone),
        1);
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B1}"_s, 1, K::iait_Tenda), 1);
    // This is {Z}: its icon set 0 makes it a spot of unspecified kind in row 1, even though it
    // stands in the umbrella sector.
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B1}"_s, 1,
                                                                                            K::iait_NonSpecificato),
              1);
    // The cache follows the helper's rule and not the spot's own row: {L1} counts in row 1
    // together with {L2}, and row 5 stays empty.
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B2}"_s, 1, K::iait_Lettino),
        2);
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B2}"_s, 5, K::iait_Lettino),
        0);
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B9}"_s, 1, K::iait_Lettino),
        0);

    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(u"{U7}"_s), 7);
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(u"{L1}"_s), 1);
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(u"{nessuna}"_s), 0);

    const QStringList* ids =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(u"{B1}"_s, 3, K::iait_Ombrellone);
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (QStringList{u"{U3}"_s, u"{U3b}"_s}));
    // A group without spots gives a null pointer here, while the counting call gives 0, so the
    // pointer must be checked before use.
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(u"{B1}"_s, 4, K::iait_Ombrellone), nullptr);
}

TEST_F(SpotPriceListRow, TheCountersFollowANewTopologyAndKeepWhatTheyHandedOut) {
    CaricaTopologia();
    using K = TIconeArea_Insieme_TipoEnum;
    // The pointer leads to a list held by the cache and is kept across the change of topology
    // below.
    const QStringList* prima =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(u"{B2}"_s, 1, K::iait_Lettino);
    ASSERT_TRUE(prima);

    // A project loaded again: another topology object comes into use.
    auto t = std::make_unique<TTopologia>();
    auto b = Spiaggia(u"{B2}"_s, u"Due"_s);
    auto s = Settore(u"{S}"_s, FLettino);
    s->Add(Cella(u"{N}"_s, FLettino, 0));
    b->Settori()->Add(std::move(s));
    ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
    ImpostaTopologiaDelProgetto(std::move(t));
    // Installing another topology is enough to make the cache count as unprepared; the next
    // question builds it anew.
    EXPECT_FALSE(TSpot_PriceListRow_Helper::Cache_IsPrepared());
    const QStringList* dopo =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(u"{B2}"_s, 1, K::iait_Lettino);
    ASSERT_TRUE(dopo);
    EXPECT_EQ(*dopo, QStringList{u"{N}"_s});
    EXPECT_EQ(*prima, (QStringList{u"{L1}"_s, u"{L2}"_s}));  // still valid, unchanged

    // Clearing likewise leaves lists already handed out intact, so callers may go on reading them.
    // The lookup at the end fills the cache again by itself.
    TSpot_PriceListRow_Helper::Cache_Clear();
    EXPECT_FALSE(TSpot_PriceListRow_Helper::Cache_IsPrepared());
    EXPECT_EQ(*dopo, QStringList{u"{N}"_s});
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(u"{N}"_s), 1);
}

TEST_F(SpotPriceListRow, ASpotIdTwiceInTheTopologyIsCountedTwiceAndKeepsItsFirstRow) {
    auto t = std::make_unique<TTopologia>();
    auto b = Spiaggia(u"{B}"_s, u"B"_s);
    auto s = Settore(u"{S}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone);
    // The same id with rows 2 and 9: the first one decides, and both spots are counted under row
    // 2.
    s->Add(Cella(u"{D}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 2));
    s->Add(Cella(u"{D}"_s, TSpot_PriceListRow_Helper_Test_kOmbrellone, 9));
    b->Settori()->Add(std::move(s));
    ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
    ImpostaTopologiaDelProgetto(std::move(t));
    using K = TIconeArea_Insieme_TipoEnum;
    EXPECT_EQ(TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(u"{D}"_s), 2);
    EXPECT_EQ(
        TSpot_PriceListRow_Helper::Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(u"{B}"_s, 2, K::iait_Ombrellone),
        2);
    const QStringList* ids =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(u"{B}"_s, 2, K::iait_Ombrellone);
    ASSERT_TRUE(ids);
    // The list of ids holds the repeated id once, so its length can be smaller than the count for
    // the same group.
    EXPECT_EQ(*ids, QStringList{u"{D}"_s});
}

}  // namespace TSpot_PriceListRow_Helper_Test_detail
