/*
 * Checks the in-place upgrade of a topology's beaches to editor version 2, along with two small
 * lists that group spots into bands and record used cells. The upgrade tests fill a topology with
 * beaches of version 0, 1 or 2, run the conversion once and read the result back. Beach objects
 * survive the conversion, so pointers to them stay usable, but older beaches get new sectors,
 * which must be fetched again afterwards. Spots are found by their ids, which are carried over.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/Progetto_Import_v2019_v2020_Helper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Progetto_Import_v2019_v2020_Helper_Test_detail {

// x and y are the layout position in the free editor; riga and colonna are the old grid place,
// which the upgrade may replace.
struct TPosto {
    QString id;
    QString codice;
    float x, y;
    int riga, colonna;
};

std::unique_ptr<TCellaNelSettore> Posto(const TPosto& a_p) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_p.id;
    c->Codice = a_p.codice;
    c->Layout_PosX = a_p.x;
    c->Layout_PosY = a_p.y;
    // The fixed size of 3 gives a spot at x the span x to x + 3, which the band test relies on. It
    // also differs from the 2 expected after the upgrade, so a size left unchanged would show.
    c->Layout_Larghezza = 3;
    c->Layout_Altezza = 3;
    c->RigaFisica = a_p.riga;
    c->Colonna = a_p.colonna;
    c->Visibile = true;
    return c;
}

// A beach of the free editor with one sector "R" holding the spots.
TSpiaggia* AggiungiSpiaggia(TTopologia& a_t, const QString& a_id, int a_versione, const QList<TPosto>& a_posti) {
    auto b = std::make_unique<TSpiaggia>();
    b->Id = a_id;
    b->Nome = u"Spiaggia "_s + a_id;
    b->VersioneEditor = a_versione;
    b->Larghezza = 50;
    b->Altezza = 40;
    // A nonzero colour lets the test see that the upgrade resets it to 0.
    b->Colore = 0xFF112233;
    auto s = std::make_unique<TSettore>();
    // The id is derived from the beach's, so a test can tell whether the sector was replaced or
    // left alone.
    s->SettoreId = a_id + u"-S"_s;
    s->SettoreCodice = u"R"_s;
    s->TipoCella = 12;
    for (const TPosto& p : a_posti) s->Add(Posto(p));
    b->Settori()->Add(std::move(s));
    // The pointer is taken before the move, which empties b. The topology then owns the beach, so
    // the result must not be deleted or used after the topology is gone.
    TSpiaggia* raw = b.get();
    EXPECT_TRUE(a_t.Spiagge()->Add(std::move(b)));
    return raw;
}

TEST(TopologyV1ToV2, RowsColumnsAndDuplicateCodes) {
    TTopologia t;
    TSpiaggia* b = AggiungiSpiaggia(t, u"{B1}"_s, 1,
                                    {{u"{P1}"_s, u"A1"_s, 0, 10, 1, 1},
                                     {u"{P2}"_s, u"a1"_s, 5, 10, 1, 2},
                                     {u"{P3}"_s, QString(), 0, 30, 2, 1}});
    TProgetto_Import_v2019_v2020_Helper::Topology_v1_to_v2(&t);

    EXPECT_EQ(b->VersioneEditor, 2);
    EXPECT_EQ(b->Id, u"{B1}"_s);
    EXPECT_EQ(b->Colore, 0u);
    ASSERT_EQ(b->Settori()->Count(), 1);
    // Fetched only after the conversion, since the sector added by the helper has been replaced by
    // one with a new id.
    const TSettore* s = b->Settori()->ReadOnlyList().front().get();
    EXPECT_NE(s->SettoreId, u"{B1}-S"_s);
    EXPECT_EQ(s->TipoCella, 3);
    EXPECT_EQ(s->PosizioneTestoNellaCella, 4);
    ASSERT_EQ(s->Celle()->Count(), 3);
    struct Expected {
        QString id;
        int riga, colonna;
        QString codice;
    };
    // The old rows 1 and 2 become 3 and 5. A code that repeats an earlier one, ignoring case, gets
    // the spot's place in the list in front: "a1" in second place becomes "2_a1". An empty code
    // with no number to use becomes just the prefix, "3_" for the third spot.
    const Expected exp[] = {
        {u"{P1}"_s, 3, 1, u"A1"_s},
        {u"{P2}"_s, 3, 2, u"2_a1"_s},
        {u"{P3}"_s, 5, 1, u"3_"_s},
    };
    for (const Expected& e : exp) {
        const TCellaNelSettore* c = s->Celle()->TrovaCella(e.id);
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->RigaFisica, e.riga) << e.id;
        EXPECT_EQ(c->Colonna, e.colonna) << e.id;
        EXPECT_EQ(c->Codice, e.codice) << e.id;
        EXPECT_EQ(c->TipoCella, 12) << e.id;  // below 11: the sector of origin's kind
        EXPECT_FLOAT_EQ(c->Layout_Larghezza, 2);
        EXPECT_FLOAT_EQ(c->Layout_Altezza, 2);
    }
    // Rows is the highest row in use, not the number of occupied rows: only rows 3 and 5 hold
    // spots, yet the result is 5.
    EXPECT_EQ(b->Rows, 5);
    EXPECT_EQ(b->GridRows, 5);
    EXPECT_EQ(b->Columns, 2);
    EXPECT_EQ(b->GridColumns, 2);
    // The beach's copy of its sectors leaves the regular layout out, as a sector's copy does.
    EXPECT_TRUE(s->LayoutRegolare()->IsEmpty());
}

TEST(TopologyV1ToV2, CodesOfTwoSpotsInOneRow) {
    struct Case {
        QString first, second;
        QString expFirst, expSecond;
    };
    const Case cases[] = {
        {u"A1"_s, u"A1"_s, u"A1"_s, u"2_A1"_s},
        {u"A1"_s, u"a1"_s, u"A1"_s, u"2_a1"_s},  // compared ignoring case
        {u"B"_s, u"C"_s, u"B"_s, u"C"_s},
        {QString(), QString(), u"1_"_s, u"2_"_s},  // no code and no number
    };
    for (const Case& c : cases) {
        // A fresh topology per case is needed because the conversion changes its input, and a
        // beach already at version 2 would be skipped.
        TTopologia t;
        TSpiaggia* b = AggiungiSpiaggia(t, u"{B}"_s, 1, {{u"{P1}"_s, c.first, 0, 10, 1, 1}, {u"{P2}"_s, c.second, 5, 10, 1, 2}});
        TProgetto_Import_v2019_v2020_Helper::Topology_v1_to_v2(&t);
        const TSettore* s = b->Settori()->ReadOnlyList().front().get();
        ASSERT_EQ(s->Celle()->Count(), 2);
        EXPECT_EQ(s->Celle()->TrovaCella(u"{P1}"_s)->Codice, c.expFirst) << c.first << "/" << c.second;
        EXPECT_EQ(s->Celle()->TrovaCella(u"{P2}"_s)->Codice, c.expSecond) << c.first << "/" << c.second;
        EXPECT_EQ(s->Celle()->TrovaCella(u"{P2}"_s)->Colonna, 2);
    }
}

TEST(TopologyV1ToV2, CodesFromNumbersAndEmptyBeaches) {
    TTopologia t;
    auto b = std::make_unique<TSpiaggia>();
    b->Id = u"{B}"_s;
    b->VersioneEditor = 0;
    auto s = std::make_unique<TSettore>();
    s->SettoreId = u"{S}"_s;
    s->SettoreCodice = u"F"_s;
    auto c1 = Posto({u"{Q1}"_s, QString(), 0, 0, 1, 1});
    // With both numbers set, the one within the sector wins: sector code F and 7 give F7, and 99
    // is not used.
    c1->NumeroNelSettore = 7;
    c1->Numero = 99;
    // The empty id must be replaced by a generated one, and with only Numero set, the code is
    // built from that.
    auto c2 = Posto({QString(), QString(), 5, 0, 1, 2});
    c2->Numero = 4;
    c2->TipoCella = 25;
    s->Add(std::move(c1));
    s->Add(std::move(c2));
    s->TipoCella = 0;
    b->Settori()->Add(std::move(s));
    ASSERT_TRUE(t.Spiagge()->Add(std::move(b)));
    AggiungiSpiaggia(t, u"{E}"_s, 1, {});
    TSpiaggia* v2 = AggiungiSpiaggia(t, u"{V2}"_s, 2, {{u"{Z}"_s, u"Z"_s, 0, 0, 4, 4}});

    TProgetto_Import_v2019_v2020_Helper::Topology_v1_to_v2(&t);

    const TSettore* s1 = t.Spiagge()->Find(u"{B}"_s)->Settori()->ReadOnlyList().front().get();
    ASSERT_EQ(s1->Celle()->Count(), 2);
    const TCellaNelSettore* q1 = s1->Celle()->TrovaCella(u"{Q1}"_s);
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->Codice, u"F7"_s);
    EXPECT_EQ(q1->TipoCella, 12);  // neither the spot nor its sector above 10
    // The new id is not known in advance, so this spot is found by position, which relies on the
    // upgrade keeping the order of the spots.
    const TCellaNelSettore* q2 = s1->Celle()->List().at(1).get();
    EXPECT_FALSE(q2->CellaId.isEmpty());  // a new id
    EXPECT_EQ(q2->Codice, u"F4"_s);  // Numero after the sector's code
    EXPECT_EQ(q2->TipoCella, 25);

    // A beach whose sector has no spots is still upgraded: it ends with one empty sector and a
    // size of 0 by 0.
    const TSpiaggia* e = t.Spiagge()->Find(u"{E}"_s);
    EXPECT_EQ(e->VersioneEditor, 2);
    ASSERT_EQ(e->Settori()->Count(), 1);
    EXPECT_EQ(e->Settori()->ReadOnlyList().front()->Celle()->Count(), 0);
    EXPECT_EQ(e->Rows, 0);
    EXPECT_EQ(e->Columns, 0);

    EXPECT_EQ(v2->Settori()->ReadOnlyList().front()->SettoreId, u"{V2}-S"_s);  // left alone
    EXPECT_EQ(v2->Settori()->ReadOnlyList().front()->Celle()->List().front()->RigaFisica, 4);
    // A null topology is accepted and ignored.
    TProgetto_Import_v2019_v2020_Helper::Topology_v1_to_v2(nullptr);
}

TEST(TopologyV1ToV2, BandListsAndUsedCells) {
    TCellXW_List xs;
    EXPECT_EQ(xs.GetMaxCount(), 0);
    EXPECT_FALSE(xs.IsXWCompatible(nullptr));
    auto a = Posto({u"a"_s, QString(), 0, 0, 0, 0});   // 0..3
    auto b = Posto({u"b"_s, QString(), 2, 0, 0, 0});   // 2..5: its start lies in a's band
    auto c = Posto({u"c"_s, QString(), 10, 0, 0, 0});  // 10..13
    // A spot joins a band when its start lies inside it: b starts at 2, within 0 to 3, so that
    // band counts 2. c starts at 10 and opens a second band.
    xs.AddSpot(a.get());
    xs.AddSpot(b.get());
    xs.AddSpot(c.get());
    ASSERT_EQ(xs.Items().size(), 2u);
    EXPECT_EQ(xs.Items()[0]->Count, 2);
    EXPECT_FLOAT_EQ(xs.Items()[0]->EndX, 3);  // not widened
    EXPECT_EQ(xs.GetMaxCount(), 2);
    // Position 4 lies within b's own span of 2 to 5, but the band still ends at 3 and the next
    // starts at 10, so nothing is found.
    EXPECT_EQ(xs.FindX(4), nullptr);
    EXPECT_TRUE(xs.IsXWCompatible(b.get()));
    // The key is the pair of row and column: (3, 1) and (3, 2) may share a row, and only the
    // repeated pair raises.
    TRowColExists_List used;
    used.Add_Raise(3, 1);
    used.Add_Raise(3, 2);
    try {
        used.Add_Raise(3, 1);
        // Without this line the test would pass even if the duplicate were accepted, because the
        // message check runs only in the handler.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

}  // namespace Progetto_Import_v2019_v2020_Helper_Test_detail
