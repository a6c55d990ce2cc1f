// The flat index of the project's spots: built once from the topology in beach, sector, spot
// order; unknown ids answer empty or -1; a spot id met twice keeps the first spot.
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace ProjectTopologyModelCache_Test_detail {

// Returns a spot owned by the caller. The sectors take it over through Add, while the last test
// keeps it and only lends the cache a raw pointer.
std::unique_ptr<TCellaNelSettore> Cella(const QString& a_id, const QString& a_codice, int32_t a_numero, int32_t a_tipo,
                                        int32_t a_fila) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    c->Codice = a_codice;
    c->Numero = a_numero;
    c->TipoCella = a_tipo;
    c->FilaPerListino = a_fila;
    return c;
}

std::unique_ptr<TSettore> Settore(const QString& a_id) {
    auto s = std::make_unique<TSettore>();
    s->SettoreId = a_id;
    return s;
}

// A null topology and an empty one are different cases: the first is a caller's error and raises,
// the second builds a working cache that knows no id.
TEST(ProjectTopologyModelCache, AMissingTopologyRaisesAndAnEmptyOneAnswersUnknownEverywhere) {
    try {
        (void)TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(nullptr);
        // Reached only when the factory did not raise. FAIL also returns from the test, so the
        // empty topology is then not tried.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: Topology."_s);
    }
    TTopologia vuota;
    const auto c = TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(&vuota);
    EXPECT_TRUE(c->GetBeachCodeAndName(u"{S1}"_s).isEmpty());
    EXPECT_TRUE(c->GetBeachId(u"{A1}"_s).isEmpty());
    EXPECT_TRUE(c->GetSectorId(u"{A1}"_s).isEmpty());
    EXPECT_TRUE(c->GetSpotCode(u"{A1}"_s).isEmpty());
    // Kind and row are numbers, which have no empty value, so an unknown id answers -1 where the
    // text getters answer an empty string.
    EXPECT_EQ(c->GetSpotKind(u"{A1}"_s), -1);
    EXPECT_EQ(c->GetSpotPriceListRow(u"{A1}"_s), -1);
    EXPECT_TRUE(c->GetSortedSpotsId(u"{S1}"_s).isEmpty());
}

TEST(ProjectTopologyModelCache, SpotsOfTwoSectorsUnderOneBeachAndADuplicateIdSkipped) {
    TTopologia topo;
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{S1}"_s;
    beach->Codice = u"L"_s;
    beach->Nome = u"Lido"_s;
    auto s1 = Settore(u"{SET1}"_s);
    s1->Add(Cella(u"{A1}"_s, u"A1"_s, 0, 1, 1));
    // No code and number 15: GetSpotCode falls back to the number and answers "15". {A1} has both
    // a code and the number 0, and there the code is answered.
    s1->Add(Cella(u"{A2}"_s, QString(), 15, 1, 2));
    auto s2 = Settore(u"{SET2}"_s);
    s2->Add(Cella(u"{B1}"_s, u"B1"_s, 0, 401, 3));
    // Differs from the first {A1} in sector, code, kind and row, so an overwrite of what the
    // getters below read would show: "DOPPIO" for "A1", 7 for 1, {SET2} for {SET1}.
    s2->Add(Cella(u"{A1}"_s, u"DOPPIO"_s, 0, 7, 9));  // the same id again
    beach->Settori()->Add(std::move(s1));
    beach->Settori()->Add(std::move(s2));
    ASSERT_TRUE(topo.Spiagge()->Add(std::move(beach)));

    const auto c = TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(&topo);
    // Code and name are joined with " | ". With no code, as for the beach of the last test, the
    // name stands alone.
    EXPECT_EQ(c->GetBeachCodeAndName(u"{S1}"_s), u"L | Lido"_s);
    EXPECT_EQ(c->GetBeachId(u"{B1}"_s), u"{S1}"_s);
    EXPECT_EQ(c->GetSectorId(u"{A2}"_s), u"{SET1}"_s);
    EXPECT_EQ(c->GetSectorId(u"{B1}"_s), u"{SET2}"_s);
    EXPECT_EQ(c->GetSpotCode(u"{A2}"_s), u"15"_s);
    EXPECT_EQ(c->GetSpotKind(u"{B1}"_s), 401);
    EXPECT_EQ(c->GetSpotPriceListRow(u"{B1}"_s), 3);
    // The first spot of the id stays.
    EXPECT_EQ(c->GetSpotCode(u"{A1}"_s), u"A1"_s);
    EXPECT_EQ(c->GetSectorId(u"{A1}"_s), u"{SET1}"_s);
    EXPECT_EQ(c->GetSpotKind(u"{A1}"_s), 1);
    const QStringList ordinati = c->GetSortedSpotsId(u"{S1}"_s);
    // Checks membership only, not the order. The joined ids are printed on a failure.
    EXPECT_TRUE(ordinati.contains(u"{A1}"_s) && ordinati.contains(u"{B1}"_s)) << ordinati.join(u","_s).toStdString();
}

TEST(ProjectTopologyModelCache, ABeachIsTakenAtItsFirstSpot) {
    auto c = TProjectTopologyModelCacheFactory::CreateEmpty(4);
    TSpiaggia beach;
    beach.Id = u"{S2}"_s;
    beach.Nome = u"Ponente"_s;
    TSettore set;
    set.SettoreId = u"{X}"_s;
    const auto cella = Cella(u"{C1}"_s, u"C1"_s, 0, 1, 1);
    c->Add(&beach, &set, cella.get());
    // Renamed between the two Add calls: the second spot finds {S2} already known, so the cache
    // must go on answering "Ponente".
    beach.Nome = u"Cambiato"_s;
    const auto altra = Cella(u"{C2}"_s, u"C2"_s, 0, 1, 1);
    c->Add(&beach, &set, altra.get());
    // The sector and the spot are valid here, so the null beach alone must make Add return without
    // touching the entry of {C2}.
    c->Add(nullptr, &set, altra.get());  // missing parts are ignored
    EXPECT_EQ(c->GetBeachCodeAndName(u"{S2}"_s), u"Ponente"_s);
    EXPECT_EQ(c->GetSpotCode(u"{C2}"_s), u"C2"_s);
}

}  // namespace ProjectTopologyModelCache_Test_detail
