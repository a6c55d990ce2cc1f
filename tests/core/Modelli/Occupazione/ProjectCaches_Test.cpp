/*
 * Checks the snapshots the project cache makes of beaches and spots, packages and equipment: their
 * look-ups, their answers for unknown ids and the texts and orders derived from them. The fixture
 * empties the shared cache around every test, so the first request in a test builds from the
 * project as it stands then. One test empties the project itself to show when a change becomes
 * visible, and the last builds an equipment cache from its own objects.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProjectCaches_Test_detail {
using namespace prenotazione_test;

class ProjectCaches : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        GetProjectCache()->Clear();
    }
    void TearDown() override {
        // The cache is emptied before the base class takes the fixture down; left filled, it would
        // keep this test's snapshots for whoever asks next.
        GetProjectCache()->Clear();
        PrenotazioneTest::TearDown();
    }
};

TEST_F(ProjectCaches, TopologyLookUps) {
    const auto topo = GetProjectCache()->GetTopology();
    EXPECT_EQ(topo->GetBeachCodeAndName(u"{S1}"_s), u"L | Lido"_s);
    EXPECT_TRUE(topo->GetBeachCodeAndName(u"{S9}"_s).isEmpty());
    EXPECT_EQ(topo->GetSortedSpotsId(u"{S1}"_s).size(), 3);
    EXPECT_EQ(topo->GetSpotCode(u"{A1}"_s), u"A1"_s);
    EXPECT_EQ(topo->GetSpotCode(u"{A2}"_s), u"15"_s);
    EXPECT_EQ(topo->GetSpotKind(u"{A3}"_s), 401);
    EXPECT_EQ(topo->GetSpotPriceListRow(u"{A3}"_s), 3);
    // Unknown ids are no error here: numbers come back as -1 and texts empty, so -1 must not be
    // taken for a kind or a row.
    EXPECT_EQ(topo->GetSpotKind(u"{ZZ}"_s), -1);
    EXPECT_EQ(topo->GetSpotPriceListRow(u"{ZZ}"_s), -1);
    EXPECT_TRUE(topo->GetSpotCode(u"{ZZ}"_s).isEmpty());
}

TEST_F(ProjectCaches, PackageQuantitiesAndSnapshots) {
    const auto packets = GetProjectCache()->GetPackets();
    EXPECT_EQ(packets->GetPacketModel(u"{NO}"_s), nullptr);
    EXPECT_TRUE(packets->GetPacketEquipmentsQty(u"{NO}"_s).isEmpty());
    ASSERT_NE(packets->GetPacketModel(u"{PK}"_s), nullptr);
    const auto qty = packets->GetPacketEquipmentsQty(u"{PK}"_s);
    ASSERT_EQ(qty.size(), 2);
    int32_t let = 0;
    for (const auto& q : qty)
        if (q.EquipmentId == u"{LET}"_s) let += q.Qty;
    EXPECT_EQ(let, 2);
    EXPECT_EQ(packets->GetPacketEquipmentsQty(u"{PK}"_s).size(), 2);  // remembered
    EXPECT_EQ(packets->GetPacketsSortedByName().size(), 1);

    // A snapshot: the project changed afterwards is not seen until the cache is rebuilt.
    TCalvexa::Instance().DeallocaDati();
    EXPECT_NE(GetProjectCache()->GetPackets()->GetPacketModel(u"{PK}"_s), nullptr);
    GetProjectCache()->Clear();
    EXPECT_EQ(GetProjectCache()->GetPackets()->GetPacketModel(u"{PK}"_s), nullptr);
    EXPECT_NE(packets->GetPacketModel(u"{PK}"_s), nullptr);  // the one held stays whole
}

TEST_F(ProjectCaches, LongTextOfQuantities) {
    const auto eq = GetProjectCache()->GetEquipments();
    EXPECT_TRUE(eq->GetDisplayTextLong(nullptr).isEmpty());
    const QHash<QString, int32_t> none;
    EXPECT_TRUE(eq->GetDisplayTextLong(&none).isEmpty());
    const QHash<QString, int32_t> one{{u"{LET}"_s, 2}};
    EXPECT_EQ(eq->GetDisplayTextLong(&one), u"2 x Lettino"_s);
    const QHash<QString, int32_t> two{{u"{LET}"_s, 2}, {u"{OMB}"_s, 1}};
    // The keys of a QHash come in no fixed order, so they are sorted by the cache's list priority
    // before the expected text is put together.
    QStringList ids = two.keys();
    eq->SortEquipmentsIdByListPriorityToArray(ids);
    const auto part = [&](const QString& id) {
        return QString::number(two.value(id)) + u" x "_s + eq->GetEquipment(id)->Nome();
    };
    EXPECT_EQ(eq->GetDisplayTextLong(&two), part(ids[0]) + u", "_s + part(ids[1]));
    const QHash<QString, int32_t> unknown{{u"{XX}"_s, 1}};
    EXPECT_THROW((void)eq->GetDisplayTextLong(&unknown), Exception);
    try {
        (void)TProjectEquipmentsModelCacheFactory::CreateEquipmentsModelCache(nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: ProjectEquipments."_s);
    }
}

TEST_F(ProjectCaches, EquipmentCacheInNameOrder) {
    auto a = Risorsa(u"{1}", u"SDR", u"Sdraio");
    a->SetNomePlurale(u"Sdraio (tutte)"_s);
    a->SetQuantita(-3);
    auto b = Risorsa(u"{2}", u"", u"");
    auto c = Risorsa(u"{3}", u"CAB", u"");
    auto d = Risorsa(u"{4}", u"", u"Asciugamano");
    // The null entry is skipped. The name shown is the plural if set, else the name, else the
    // code, else no-name, which gives Sdraio (tutte), Asciugamano, CAB and no-name. Sorting
    // ignores case: by character code the lower-case n would come after S.
    const auto cache = TEquipmentCacheFactory::CreateEquipmentCache({a.get(), nullptr, b.get(), c.get(), d.get()});
    QStringList names;
    for (const auto& i : cache->GetEquipmentsSortedByName()) names << i->GetEquipmentName();
    EXPECT_EQ(names, (QStringList{u"Asciugamano"_s, u"CAB"_s, u"no-name"_s, u"Sdraio (tutte)"_s}));
    int32_t qty = 0;
    EXPECT_TRUE(cache->GetInventoryQty(u"{1}"_s, qty));
    EXPECT_EQ(qty, -3);
    QString name;
    EXPECT_FALSE(cache->GetEquipmentName(u"{9}"_s, name));
    auto dup = Risorsa(u"{1}", u"X", u"X");
    // Ids must be unique within one cache; a second {1} throws even though its name and code
    // differ.
    EXPECT_THROW((void)TEquipmentCacheFactory::CreateEquipmentCache({a.get(), dup.get()}), Exception);
}

}  // namespace ProjectCaches_Test_detail
