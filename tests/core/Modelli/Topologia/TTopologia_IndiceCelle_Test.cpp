// The spot index of a topology: the ids in the topology's order, each once whatever its letter
// case, empty ones left out; the same index given again while the spots keep their ids, a new
// one as soon as a spot is added, removed or renamed (even in place).
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TTopologia_IndiceCelle_Test_detail {

TCellaNelSettore* AddSpot(TSettore* a_sector, const QString& a_id) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    TCellaNelSettore* raw = c.get();
    a_sector->Add(std::move(c));
    return raw;
}

// Two beaches: {A1} {a1} (same spot, other case) "" {A2} in the first, {B1} {A2} in the second.
struct TBeaches {
    TBeaches() {
        for (int b = 0; b < 2; ++b) {
            auto beach = std::make_unique<TSpiaggia>();
            beach->Id = u"{BEACH-%1}"_s.arg(b);
            auto sector = std::make_unique<TSettore>();
            sector->SettoreId = u"{SEC-%1}"_s.arg(b);
            Sectors[b] = sector.get();
            beach->Settori()->Add(std::move(sector));
            (void)Topology.Spiagge()->Add(std::move(beach));
        }
        First = AddSpot(Sectors[0], u"{A1}"_s);
        AddSpot(Sectors[0], u"{a1}"_s);
        AddSpot(Sectors[0], QString());
        AddSpot(Sectors[0], u"{A2}"_s);
        AddSpot(Sectors[1], u"{B1}"_s);
        AddSpot(Sectors[1], u"{A2}"_s);
    }
    TTopologia Topology;
    TSettore* Sectors[2] = {};
    TCellaNelSettore* First = nullptr;
};

TEST(TTopologia_IndiceCelle, IdsInTopologyOrderEachOnceWithTheirPlaces) {
    TBeaches t;
    const auto index = TTopologia_IndiceCelle::Crea(&t.Topology);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Ids(), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{B1}"_s}));
    EXPECT_EQ(index->Count(), 3);
    EXPECT_EQ(index->Posizione(u"{A1}"_s), 0);
    EXPECT_EQ(index->Posizione(u"{A2}"_s), 1);
    EXPECT_EQ(index->Posizione(u"{B1}"_s), 2);
    // Exact ids: another letter case is not an id of the list.
    EXPECT_EQ(index->Posizione(u"{a1}"_s), -1);
    EXPECT_EQ(index->Posizione(u"{ZZ}"_s), -1);
    EXPECT_FALSE(TTopologia_IndiceCelle::Di(nullptr));
}

TEST(TTopologia_IndiceCelle, GivenAgainWhileTheSpotsKeepTheirIdsAndMadeAnewAfterAnyChange) {
    TBeaches t;
    const auto first = TTopologia_IndiceCelle::Di(&t.Topology);
    EXPECT_EQ(TTopologia_IndiceCelle::Di(&t.Topology), first);
    // Another topology object with the very same spots answers the same ids.
    TBeaches same;
    EXPECT_EQ(TTopologia_IndiceCelle::Di(&same.Topology)->Ids(), first->Ids());

    // A spot renamed in place.
    t.First->CellaId[2] = u'X';
    const auto renamed = TTopologia_IndiceCelle::Di(&t.Topology);
    EXPECT_NE(renamed, first);
    EXPECT_EQ(renamed->Ids(), (QStringList{u"{AX}"_s, u"{a1}"_s, u"{A2}"_s, u"{B1}"_s}));
    EXPECT_EQ(TTopologia_IndiceCelle::Di(&t.Topology), renamed);

    // A spot added at the end.
    AddSpot(t.Sectors[1], u"{B2}"_s);
    const auto added = TTopologia_IndiceCelle::Di(&t.Topology);
    EXPECT_EQ(added->Ids().back(), u"{B2}"_s);
    EXPECT_EQ(added->Posizione(u"{B2}"_s), 4);

    // The index first given is unchanged for whoever still holds it.
    EXPECT_EQ(first->Ids(), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{B1}"_s}));
}

// A listed id is found by its exact UTF-8 bytes, and a text sharing the index's own storage by
// that storage alone; any other letter case, other bytes or an equal text stored apart is not.
TEST(TTopologia_IndiceCelle, IdsFoundByTheirBytesAndTheIndexOwnTextsByTheirStorage) {
    TBeaches t;
    AddSpot(t.Sectors[1], u"{Città-è}"_s);
    const auto index = TTopologia_IndiceCelle::Crea(&t.Topology);
    ASSERT_EQ(index->Count(), 4);
    for (int32_t i = 0; i < index->Count(); ++i) {
        const QString& id = index->Ids()[i];
        EXPECT_EQ(index->PosizioneUtf8(id.toUtf8().toStdString()), i) << id.toStdString();
        const QString copy = id;  // the same storage
        EXPECT_EQ(index->PosizioneDelTesto(copy), i);
        // The same text stored apart: found by its content only.
        const QString apart(id.constData(), id.size());
        EXPECT_EQ(index->PosizioneDelTesto(apart), -1);
        EXPECT_EQ(index->Posizione(apart), i);
    }
    for (const char* absent : {"{a1}", "{A1", "{A1} ", "", "{ZZ}", "{Citta-e}"}) {
        EXPECT_EQ(index->PosizioneUtf8(absent), -1) << absent;
        EXPECT_EQ(index->PosizioneDelTesto(QString::fromUtf8(absent)), -1) << absent;
    }
    EXPECT_EQ(index->PosizioneDelTesto(QString()), -1);
    // An index of no spot answers none.
    const TTopologia empty;
    const auto none = TTopologia_IndiceCelle::Crea(&empty);
    EXPECT_EQ(none->PosizioneUtf8("{A1}"), -1);
    EXPECT_EQ(none->PosizioneDelTesto(u"{A1}"_s), -1);
}

}  // namespace TTopologia_IndiceCelle_Test_detail
