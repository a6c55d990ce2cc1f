/*
 * Checks a selection of spots kept per beach, its JSON form and its count against a topology.
 * Spiaggia makes small beaches for the count, and Leggi parses a text and runs the reader into a
 * new model, giving back the model and the success flag apart. The two are needed because a failed
 * read can leave entries in the model. A selection without entries and one whose entry has no
 * spots are different states, and both the model and the JSON keep them apart.
 */
#include <gtest/gtest.h>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONReader_Unit.h"
#include "Modelli/Topologia/TElencoCelleNelPacchetto_JSONWriter_Unit.h"
#include "Modelli/Topologia/TElencoDiCelleSelezionate_NelPacchetto_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TElencoDiCelleSelezionate_NelPacchetto_Test_detail {

namespace {

// Makes a beach with one sector holding the given spots, each an id and whether it is visible.
// Ownership passes from cell to sector to beach to the caller, so each object is filled before it
// is moved on.
std::unique_ptr<TSpiaggia> Spiaggia(const QString& a_id, const QString& a_nome,
                                    std::initializer_list<std::pair<const char16_t*, bool>> a_celle) {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = a_id;
    beach->Nome = a_nome;
    auto sector = std::make_unique<TSettore>();
    // Derived from the beach, "N" giving "N-S", so the sectors of two test beaches do not share an
    // id.
    sector->SettoreId = a_id + u"-S"_s;
    for (const auto& [id, visible] : a_celle) {
        auto cell = std::make_unique<TCellaNelSettore>();
        cell->CellaId = QString::fromUtf16(id);
        cell->Visibile = visible;
        sector->Add(std::move(cell));
    }
    beach->Settori()->Add(std::move(sector));
    return beach;
}

// Returns the model also when reading fails, so a test can look at what stayed in it. a_ok may be
// left out when only the content matters.
std::unique_ptr<TElencoDiCelleSelezionate_NelPacchetto> Leggi(const QString& a_json, bool* a_ok = nullptr) {
    auto model = std::make_unique<TElencoDiCelleSelezionate_NelPacchetto>();
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_json);
    TElencoCelleNelPacchetto_JSONReader reader;
    const bool ok = reader.ReadFrom(jo.get(), model.get());
    if (a_ok) *a_ok = ok;
    return model;
}

}  // namespace

TEST(TElencoDiCelleSelezionate_NelPacchetto, AddOrUpdateKeepsOneEntryPerBeach) {
    TElencoDiCelleSelezionate_NelPacchetto s;
    EXPECT_TRUE(s.IsEmpty());
    s.AggiungiOAggiorna(u"B1"_s, {u"C1"_s});
    // The new list takes the place of the old one and is not merged with it: C1 is gone.
    s.AggiungiOAggiorna(u"B1"_s, {u"C2"_s, u"C3"_s});
    EXPECT_EQ(s.Elenco().size(), 1u);
    EXPECT_EQ(s.Leggi(u"B1"_s), (QStringList{u"C2"_s, u"C3"_s}));

    TElencoDiCelleSelezionate_NelPacchetto twice;
    // Plain Add does not look for an existing entry, so one beach can have two. Leggi then answers
    // from the first, while ContieneCella searches them all and finds C9 in the second.
    twice.Add(u"B1"_s, {u"C1"_s});
    twice.Add(u"B1"_s, {u"C9"_s});
    EXPECT_EQ(twice.Elenco().size(), 2u);
    EXPECT_EQ(twice.Leggi(u"B1"_s), QStringList{u"C1"_s});
    // Leggi gives an empty list both for a missing beach and for an entry without spots; Trova
    // tells them apart with nullptr.
    EXPECT_TRUE(twice.Leggi(u"B2"_s).isEmpty());
    EXPECT_EQ(twice.Trova(u"B2"_s), nullptr);
    EXPECT_TRUE(twice.ContieneCella(u"C9"_s));
    EXPECT_FALSE(twice.ContieneCella(u"c9"_s));
}

// IsEmpty asks for entries, not for spots. An entry with no spots therefore still counts as a
// selection, one that contains no spot at all.
TEST(TElencoDiCelleSelezionate_NelPacchetto, AnEntryWithoutCellsStillLimits) {
    TElencoDiCelleSelezionate_NelPacchetto s;
    s.Add(u"B1"_s, {});
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_FALSE(s.ContieneCella(u"C1"_s));
}

TEST(TElencoDiCelleSelezionate_NelPacchetto, EqualityFollowsOrderOfTheSpots) {
    TElencoDiCelleSelezionate_NelPacchetto a;
    TElencoDiCelleSelezionate_NelPacchetto b;
    a.Add(u"B1"_s, {u"C1"_s, u"C2"_s});
    b.Add(u"B1"_s, {u"C2"_s, u"C1"_s});
    EXPECT_FALSE(a.IsEqualTo(&b));
    b.DeepCopyFrom(&a);
    EXPECT_TRUE(a.IsEqualTo(&b));
    // Copying from null empties the target instead of leaving it as it was.
    b.DeepCopyFrom(nullptr);
    EXPECT_TRUE(b.IsEmpty());
}

TEST(TElencoCelleNelPacchetto_JSON, EmptyBeachIdIsWrittenAndReadBack) {
    TElencoDiCelleSelezionate_NelPacchetto s;
    s.Add(QString(), {u"C1"_s, QString(), u"C\u00e92"_s});
    s.Add(u"B2"_s, {});
    const QString text = TElencoCelleNelPacchetto_JSONWriter::GetInstance()->Obj_to_String(&s);
    // The writer leaves out the empty spot id but keeps the empty beach id and the empty cells
    // array, and writes the accented letter as an escape with capital hex digits. Reading it back
    // gives both entries again.
    EXPECT_EQ(text, u"{\"ubcells\":[{\"aid\":\"\",\"cells\":[\"C1\",\"C\\u00E92\"]},{\"aid\":\"B2\",\"cells\":[]}]}"_s);
    bool ok = false;
    auto back = Leggi(text, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(back->Elenco().size(), 2u);
    EXPECT_TRUE(back->Elenco()[0]->SpiaggiaId.isEmpty());
    EXPECT_EQ(back->Leggi(QString()), (QStringList{u"C1"_s, u"C\u00e92"_s}));
}

TEST(TElencoCelleNelPacchetto_JSON, ReadingSkipsEmptyCellsAndStopsOnWrongKinds) {
    bool ok = false;
    // An entry with no "cells" at all is passed over without making the read fail, so X is missing
    // while ok is true. An empty array, as for B2 above, keeps its entry.
    auto cells = Leggi(u"{\"ubcells\":[{\"aid\":\"B\",\"cells\":[\"C1\",\"\",\"C2\"]},{\"aid\":\"X\"}]}"_s, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(cells->Elenco().size(), 1u);
    EXPECT_EQ(cells->Leggi(u"B"_s), (QStringList{u"C1"_s, u"C2"_s}));

    auto none = Leggi(u"{\"other\":1}"_s, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(none->IsEmpty());

    // Done without Leggi, whose reader is gone when it returns, because the messages are wanted
    // here.
    auto model = std::make_unique<TElencoDiCelleSelezionate_NelPacchetto>();
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(u"{\"ubcells\":\"C7\"}"_s);
    TElencoCelleNelPacchetto_JSONReader reader;
    EXPECT_FALSE(reader.ReadFrom(jo.get(), model.get()));
    EXPECT_TRUE(model->IsEmpty());
    ASSERT_EQ(reader.Messages().size(), 1);
    EXPECT_TRUE(reader.Messages()[0].startsWith(u"[ReadItems_FromObject] "_s));

    // Entries read before the damage stay.
    auto partial = Leggi(u"{\"ubcells\":[{\"aid\":\"B\",\"cells\":[\"C1\"]},5]}"_s, &ok);
    // The 5 is no object and ends the read as failed, but the entry for B was already in the
    // model. The flag alone does not say that the model is empty.
    EXPECT_FALSE(ok);
    EXPECT_EQ(partial->Elenco().size(), 1u);
    // With the wrong kind under "cells" the entry is not added, not even without spots.
    auto badCells = Leggi(u"{\"ubcells\":[{\"aid\":\"B\",\"cells\":\"C1\"}]}"_s, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(badCells->IsEmpty());
}

TEST(TElencoDiCelleSelezionate_NelPacchetto, CountsVisibleSpotsOfBeachesThatExist) {
    TTopologia topology;
    ASSERT_TRUE(topology.Spiagge()->Add(Spiaggia(u"S"_s, u"Sud"_s, {{u"S1", true}})));
    ASSERT_TRUE(topology.Spiagge()->Add(Spiaggia(u"N"_s, u"Nord"_s, {{u"N1", true}, {u"N2", false}})));
    TElencoDiCelleSelezionate_NelPacchetto s;
    // Only N1 counts: N2 is hidden, S1 belongs to another beach than the entry it stands in, and
    // beach X is not in the topology.
    s.Add(u"N"_s, {u"N1"_s, u"N2"_s, u"S1"_s});
    s.Add(u"X"_s, {u"X1"_s});
    // Starts at a value no count can have, so the check shows that the call writes it.
    int32_t beaches = -1;
    EXPECT_EQ(s.Conta_SpiaggiaEsistente_CellaVisibile(&topology, nullptr, beaches), 1);
    EXPECT_EQ(beaches, 1);
    QString text;
    EXPECT_EQ(s.Conta_SpiaggiaEsistente_CellaVisibile(&topology, &text, beaches), 1);
    // The text has a line for each beach of the topology, also for Sud, which the selection does
    // not name. Nord comes first although Sud was added first.
    EXPECT_EQ(text, u"Nord: 1\nSud: 0\n"_s);
    // Without a topology both the result and the beach count are 0; the count is reset from the 1
    // of the call before.
    EXPECT_EQ(s.Conta_SpiaggiaEsistente_CellaVisibile(nullptr, &text, beaches), 0);
    EXPECT_EQ(beaches, 0);
}

}  // namespace TElencoDiCelleSelezionate_NelPacchetto_Test_detail
