/*
 * Checks the price list model and its JSON form. Small builders make grids and one filled list,
 * Scrivi and TListino_List_Test_Leggi carry a list to text and back, and ExpectStessiPrezzi
 * compares two lists together with their items. The first tests work on the list, its items and
 * the container in memory; the later ones write and read JSON, damaged text included. The reader
 * fills a list that its caller owns and reports trouble in two ways, by an exception for items and
 * by false for the seasonal grid, so the tests check the outcome and the reason text.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Foundation/Exception_Unit.h"
#include "../PrezziTestSupport.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_JSON_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_JSON_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_List_Test_detail {

using namespace prezzi_test;
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

namespace {

// The text of a grid with no id, no units and no cells. WritesEveryMemberInOrder expects it for an
// untouched seasonal grid, so it has to match the writer character by character, member order
// included.
const QString kVuota =
    u"{\"id\":\"\",\"desc\":\"\",\"ru\":0,\"cu\":0,\"vu\":0,\"pid\":\"\",\"spiaggiaId\":\"\",\"rc\":0,\"cc\":0,"
    u"\"rows\":[],\"cols\":[],\"cells\":[]}"_s;

// One row by two columns. The second price is a real zero, which must stay distinct from an empty
// cell: the JSON test looks for r 0, c 1 written with "e":1 and "v":0.0.
TListino_GrigliaPrezzi Giorni() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 7}, {{1, 2}}, {{P("12.5"), P("0")}});
}

// Also one row by two columns, but the first cell is empty and the second priced, so copies and
// round trips have to keep a gap in front of a price.
TListino_GrigliaPrezzi Date() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina, K::kBlocco1gg}, {{1, 0}}, {{Vuota, P("9.99")}});
}

// A list with every member set, two items and a seasonal grid.
std::unique_ptr<TListino_List> Pieno() {
    auto l = std::make_unique<TListino_List>();
    l->SetListinoId(u"{L}"_s);
    l->SetGruppo(u"G"_s);
    l->SetAbilitato(true);
    l->SetListinoNome(u"Alta stagione"_s);
    l->SetDescrizione(u"Prezzi è"_s);
    l->SetAnno(2024);
    // Differs from the choice a new list starts with, so ClearKeepsTheIdAndTheGridChoice can tell
    // a kept value from a reset one.
    l->SetQualeGrigliaUsareEnum(Quale::llqgu_File_x_Giorni);
    l->Info_FileXGiorni()->Usata = true;
    l->Info_FileXGiorni()->Descrizione = u"Base"_s;
    l->Info_FileXStagionale()->Descrizione = u"Stagionale"_s;
    const TListino_GrigliaPrezzi giorni = Giorni();
    const TListino_GrigliaPrezzi date = Date();
    // For each grid the first flag says whether to touch it, the second is stored as its used
    // flag, and the source grid follows. Here both grids are written, the days one as used and the
    // dates one as unused; the next call leaves the days grid alone and marks the dates grid as
    // used.
    TListino_Item* a = l->AddOrUpdate(u"{SP}"_s, u"{B}"_s, true, true, &giorni, true, false, &date);
    a->Gruppo = u"Gruppo A"_s;
    (void)l->AddOrUpdate(QString(), u"{L}"_s, false, false, nullptr, true, true, &date);
    // Two rows by two columns, with cell (1, 1) empty. EmptinessEqualityAndCopy later writes a
    // price there to make two lists differ.
    TListino_GrigliaPrezzi stagionale =
        GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {K::kStagionale, K::kMaggiorazioneFestivi}, {{1, 0}, {2, 5}},
                    {{P("900"), P("3")}, {P("950"), Vuota}});
    l->Stagionali()->DeepCopyFrom(&stagionale);
    return l;
}

// The writer fills an object supplied by its caller and answers whether it could. EXPECT_TRUE does
// not stop the helper, so after a failed write the test still receives whatever text the object
// holds.
QString Scrivi(const TListino_List& a_list) {
    TJSONObject jo;
    EXPECT_TRUE(TListino_JSONWriter::GetInstance()->WriteListino(&jo, &a_list));
    return jo.ToJSON();
}

// a_atteso is the answer expected from Read_Listino, not an option passed to it. If the text does
// not parse, jo is null and the helper goes on; the reader answers false to a null object, so with
// the default a_atteso both expectations report the problem.
std::unique_ptr<TListino_List> TListino_List_Test_Leggi(const QString& a_text, bool a_atteso = true) {
    auto list = std::make_unique<TListino_List>();
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    EXPECT_NE(jo, nullptr) << a_text.toStdString();
    EXPECT_EQ(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), list.get()), a_atteso);
    return list;
}

// IsEqualTo on two lists passes over their items, hence the walk through the items one by one.
void ExpectStessiPrezzi(const TListino_List& a, const TListino_List& b) {
    EXPECT_TRUE(a.IsEqualTo(&b));
    // This has to be an ASSERT: with unequal counts the loop would index past the end of b. It
    // returns from this helper only, so the calling test carries on.
    ASSERT_EQ(a.ItemsCount(), b.ItemsCount());
    for (int i = 0; i < a.ItemsCount(); ++i) {
        const TListino_Item* x = a.ToArray()[i];
        const TListino_Item* y = b.ToArray()[i];
        EXPECT_EQ(x->Id, y->Id);
        EXPECT_EQ(x->Gruppo, y->Gruppo);
        EXPECT_EQ(x->StagioneId, y->StagioneId);
        EXPECT_EQ(x->SpiaggiaId, y->SpiaggiaId);
        EXPECT_EQ(x->FileEGiorniUsato, y->FileEGiorniUsato);
        EXPECT_EQ(x->FileESpecialiUsato, y->FileESpecialiUsato);
        EXPECT_TRUE(x->FileEGiorni()->IsEqualTo(y->FileEGiorni()));
        EXPECT_TRUE(x->FileESpeciali()->IsEqualTo(y->FileESpeciali()));
    }
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// The model

TEST(TListino_List, NewListIsNotEnabledAClearedOneIs) {
    TListino_List l;
    EXPECT_FALSE(l.Abilitato());
    EXPECT_EQ(l.Anno(), 0);
    EXPECT_EQ(l.QualeGrigliaUsareEnum(), Quale::llqgu_File_x_DateSpeciali);
    EXPECT_TRUE(l.IsEmpty());
    // Clear() is not a return to the freshly built state: the flag goes from false to true, so
    // code that clears a list and needs it disabled has to say so afterwards.
    l.Clear();
    EXPECT_TRUE(l.Abilitato());
}

TEST(TListino_List, ClearKeepsTheIdAndTheGridChoice) {
    auto l = Pieno();
    l->Clear();
    EXPECT_EQ(l->ListinoId(), u"{L}"_s);
    EXPECT_EQ(l->QualeGrigliaUsareEnum(), Quale::llqgu_File_x_Giorni);
    EXPECT_TRUE(l->Gruppo().isEmpty());
    EXPECT_TRUE(l->ListinoNome().isEmpty());
    EXPECT_EQ(l->Anno(), 0);
    EXPECT_FALSE(l->Info_FileXGiorni()->Usata);
    EXPECT_EQ(l->ItemsCount(), 0);
    EXPECT_TRUE(l->Stagionali()->IsEmpty());
    EXPECT_EQ(l->Stagionali()->Righe_Numero(), 0);
}

TEST(TListino_List, NewItemsHaveTheirGridShapes) {
    const TListino_Item item;
    // The two grids of an item share the row and cell units and differ in the column unit: days
    // for one, special dates for the other.
    EXPECT_EQ(item.FileEGiorni()->Righe_UdM(), RigaUdM::l_gp_r_udm_Fila);
    EXPECT_EQ(item.FileEGiorni()->Colonne_UdM(), ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    EXPECT_EQ(item.FileEGiorni()->Celle_UdM(), CellaUdM::l_gp_cella_udm_PrezzoConIVA);
    EXPECT_EQ(item.FileESpeciali()->Righe_UdM(), RigaUdM::l_gp_r_udm_Fila);
    EXPECT_EQ(item.FileESpeciali()->Colonne_UdM(), ColonnaUdM::l_gp_c_udm_Speciale);
    EXPECT_EQ(item.FileESpeciali()->Celle_UdM(), CellaUdM::l_gp_cella_udm_PrezzoConIVA);

    // Updating only the days grid of a new season leaves the dates grid as created.
    TListino_List l;
    const TListino_GrigliaPrezzi giorni = Giorni();
    // The dates grid is passed used = true but its update flag is false, so the used flag is
    // ignored and FileESpecialiUsato stays false below.
    TListino_Item* nuovo = l.AddOrUpdate(u"{SP}"_s, u"{S}"_s, true, true, &giorni, false, true, nullptr);
    ASSERT_NE(nuovo, nullptr);
    // A new item receives an id of its own. 38 is the length of a GUID written with braces: 32 hex
    // digits, 4 hyphens and 2 braces.
    EXPECT_EQ(nuovo->Id.size(), 38);
    EXPECT_EQ(nuovo->SpiaggiaId, u"{SP}"_s);
    EXPECT_TRUE(nuovo->FileEGiorniUsato);
    EXPECT_FALSE(nuovo->FileESpecialiUsato);
    EXPECT_TRUE(nuovo->FileEGiorni()->IsEqualTo(&giorni));
    EXPECT_EQ(nuovo->FileESpeciali()->Righe_UdM(), RigaUdM::l_gp_r_udm_Fila);
    EXPECT_EQ(nuovo->FileESpeciali()->Colonne_UdM(), ColonnaUdM::l_gp_c_udm_Speciale);
    // The same beach and season is the same item; a missing grid clears it.
    EXPECT_EQ(l.AddOrUpdate(u"{SP}"_s, u"{S}"_s, true, false, nullptr, false, false, nullptr), nuovo);
    // Beach and season together are the key of AddOrUpdate, so the second call changed the
    // existing item and the pointer from the first call still refers to it.
    EXPECT_EQ(l.ItemsCount(), 1);
    EXPECT_FALSE(nuovo->FileEGiorniUsato);
    EXPECT_EQ(nuovo->FileEGiorni()->Righe_Numero(), 0);
    // A cleared grid loses its units as well, so it is not the same as the grid of a new item,
    // whose columns are in days.
    EXPECT_EQ(nuovo->FileEGiorni()->Colonne_UdM(), ColonnaUdM::l_gp_c_udm_NonSpecificato);

    TListino_Item copia;
    // The deep copy carries the id along, so copy and source share one id.
    copia.DeepCopyFrom(l.ToArray().front());
    EXPECT_EQ(copia.Id, nuovo->Id);
    copia.Clear();
    EXPECT_EQ(copia.Id, nuovo->Id);  // the id survives a clear
    EXPECT_TRUE(copia.StagioneId.isEmpty());
}

TEST(TListino_List, ItemLookupsTakeTheFirstMatchAndCaseCounts) {
    TListino_List l;
    // The items are X with S, Y with S and Y with T, in that order. S fits the first two and Y the
    // last two, which makes the first-match rule visible in the lookups below.
    for (const auto& [spiaggia, stagione] :
         {std::pair{u"{X}"_s, u"{S}"_s}, std::pair{u"{Y}"_s, u"{S}"_s}, std::pair{u"{Y}"_s, u"{T}"_s}})
        (void)l.AddOrUpdate(spiaggia, stagione, false, false, nullptr, false, false, nullptr);
    const QList<TListino_Item*> items = l.ToArray();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(l.GetItem_PerStagione(u"{S}"_s), items[0]);
    EXPECT_EQ(l.GetItem_PerSpiaggia(u"{Y}"_s), items[1]);
    EXPECT_EQ(l.GetItem_PerSpiaggiaEStagione(u"{Y}"_s, u"{T}"_s), items[2]);
    EXPECT_EQ(l.GetItem_PerStagione(u"{s}"_s), nullptr);
    // X and T both occur, but on different items; the two parts must match on the same one.
    EXPECT_EQ(l.GetItem_PerSpiaggiaEStagione(u"{X}"_s, u"{T}"_s), nullptr);
    // The array is a snapshot taken before the deletion. Its first pointer must not be followed
    // from here on, while the second still belongs to the list and becomes the first match for S.
    l.DeleteItem(items[0]);
    EXPECT_EQ(l.GetItem_PerStagione(u"{S}"_s), items[1]);
    // Deleting null changes nothing, so two of the three items remain.
    l.DeleteItem(nullptr);
    EXPECT_EQ(l.ItemsCount(), 2);
}

TEST(TListino_List, SeasonIdsAreDistinctWithoutRegardToCase) {
    TListino_List l;
    // "A" is kept, the empty id is skipped, "a" counts as a repeat of "A", "B" is new and the last
    // "A" is a repeat again. The first spelling met is the one returned.
    for (const QString& id : {u"A"_s, u""_s, u"a"_s, u"B"_s, u"A"_s}) {
        // Built by hand because AddOrUpdate would merge the two "A" entries, which have the same
        // empty beach, into one item.
        auto item = std::make_unique<TListino_Item>();
        item->StagioneId = id;
        l.Add(std::move(item));
    }
    // A null item is ignored, so the count stays at five.
    l.Add(nullptr);
    EXPECT_EQ(l.ItemsCount(), 5);
    EXPECT_EQ(l.GetStagioniId(), (QStringList{u"A"_s, u"B"_s}));
}

TEST(TListino_List, EmptinessEqualityAndCopy) {
    TListino_List conItem;
    conItem.Add(std::make_unique<TListino_Item>());
    EXPECT_FALSE(conItem.IsEmpty());  // one item with empty grids

    auto a = Pieno();
    TListino_List b;
    b.DeepCopyFrom(a.get());
    ExpectStessiPrezzi(b, *a);
    // The items are deep copies.
    EXPECT_NE(b.ToArray().front(), a->ToArray().front());
    // Writing through the copy must leave the source alone; if the two shared a grid, they would
    // still compare equal.
    b.ToArray().front()->FileEGiorni()->ScriviCella(0, 0, true, C("1"));
    EXPECT_FALSE(b.ToArray().front()->FileEGiorni()->IsEqualTo(a->ToArray().front()->FileEGiorni()));
    // Lists that differ only in their items are equal.
    EXPECT_TRUE(b.IsEqualTo(a.get()));
    // Even a different number of items leaves the lists equal, so a caller who cares about prices
    // has to compare the items too.
    b.DeleteItem(b.ToArray().front());
    EXPECT_TRUE(b.IsEqualTo(a.get()));
    // Every other field counts.
    b.SetListinoNome(u"alta stagione"_s);
    // Names compare with their case: "alta stagione" is not "Alta stagione".
    EXPECT_FALSE(b.IsEqualTo(a.get()));
    // Each change is undone before the next one, so each unequal result has a single cause. The
    // seasonal cell comes last and is not restored.
    b.SetListinoNome(a->ListinoNome());
    b.Info_FileXStagionale()->Usata = true;
    EXPECT_FALSE(b.IsEqualTo(a.get()));
    b.Info_FileXStagionale()->Usata = false;
    b.Stagionali()->ScriviCella(1, 1, true, C("1"));
    EXPECT_FALSE(b.IsEqualTo(a.get()));
    EXPECT_FALSE(a->IsEqualTo(nullptr));

    // The id that b copied earlier survives, and the enabled flag comes out true, just as after
    // Clear().
    b.DeepCopyFrom(nullptr);  // cleared
    EXPECT_EQ(b.ItemsCount(), 0);
    EXPECT_TRUE(b.Abilitato());
    EXPECT_EQ(b.ListinoId(), a->ListinoId());
}

TEST(TListino_List, SummaryOfTheList) {
    TListino_List l;
    l.SetAnno(2024);
    l.Info_FileXGiorni()->Usata = true;
    l.Info_FileXGiorni()->Descrizione = u"Base"_s;
    // Without a name a fixed text stands in for it and the year follows. A used grid adds its
    // description after a full stop.
    EXPECT_EQ(l.ToDisplayText_Long(),
              u"Listino senza nome. 2024\nFile x Giorni: Usata. Base\nFile x Date: Non usata\n"
              u"File x Stagionale: Non usata"_s);
    l.SetListinoNome(u"Ombrellone"_s);
    // Year 0 means no year and is left out of the first line, where the description now follows
    // the name. With its own description cleared, the days grid shows "Usata" without the full
    // stop.
    l.SetAnno(0);
    l.SetDescrizione(u"fila 1"_s);
    l.Info_FileXGiorni()->Descrizione.clear();
    l.Info_FileXDateSpeciali()->Usata = true;
    EXPECT_EQ(l.ToDisplayText_Long(),
              u"Ombrellone fila 1\nFile x Giorni: Usata\nFile x Date: Usata\nFile x Stagionale: Non usata"_s);
}

TEST(TListini, ContainerOwnsItsLists) {
    TListini listini;
    // Add takes over the unique_ptr. A null one takes no slot, so two calls give a count of 1.
    listini.Add(Pieno());
    listini.Add(nullptr);
    EXPECT_EQ(listini.Count(), 1);
    EXPECT_EQ(listini.List().front()->ListinoId(), u"{L}"_s);
    listini.Clear();
    EXPECT_EQ(listini.Count(), 0);
}

// -------------------------------------------------------------------------------------------------
// JSON

TEST(TListino_JSON, WritesEveryMemberInOrder) {
    // Name, group, description and grid choice keep their starting values, and the expected text
    // has no members for them. Unused infos, by contrast, are still written, as {}.
    TListino_List l;
    l.SetListinoId(u"{L}"_s);
    l.SetAbilitato(true);
    l.SetAnno(2024);
    l.Info_FileXGiorni()->Usata = true;
    l.Info_FileXGiorni()->Descrizione = u"Base"_s;
    const TListino_GrigliaPrezzi giorni = Giorni();
    TListino_Item* item = l.AddOrUpdate(QString(), u"{S}"_s, true, true, &giorni, false, false, nullptr);
    // Replaces the generated id, which an exact text comparison could not predict.
    item->Id = u"{I}"_s;
    // The days grid's text comes from its own writer, so this test fixes the members around that
    // grid and their order, not the grid format itself.
    const QString giorniJSON = TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(&giorni);
    // The dates grid was not updated, yet it carries "ru":2, "cu":4 and "vu":1, the units a new
    // item gives it. The seasonal grid starts without units and so equals kVuota.
    EXPECT_EQ(Scrivi(l),
              u"{\"id\":\"{L}\",\"abilitato\":1,\"anno\":2024,"
              u"\"grigliaFileXGiorni_info\":{\"enabled\":1,\"name\":\"Base\"},\"grigliaFileXDate_info\":{},"
              u"\"grigliaFileXStagionale_info\":{},"
              u"\"prezziPerStagione\":[{\"id\":\"{I}\",\"stagioneId\":\"{S}\",\"grigliaFileXGiorni_usata\":1,"
              u"\"grigliaFileXGiorni\":"_s +
                  giorniJSON +
                  u",\"grigliaFileXDate\":{\"id\":\"\",\"desc\":\"\",\"ru\":2,\"cu\":4,\"vu\":1,\"pid\":\"\","
                  u"\"spiaggiaId\":\"\",\"rc\":0,\"cc\":0,\"rows\":[],\"cols\":[],\"cells\":[]}}],"
                  u"\"grigliaFileXStagionale\":"_s +
                  kVuota + u"}"_s);
    EXPECT_TRUE(giorniJSON.contains(u"{\"r\":0,\"c\":1,\"e\":1,\"v\":0.0}"_s));  // a price of zero is a price
}

TEST(TListino_JSON, RoundTripKeepsEveryPrice) {
    const auto a = Pieno();
    const QString testo = Scrivi(*a);
    const auto b = TListino_List_Test_Leggi(testo);
    ExpectStessiPrezzi(*b, *a);
    EXPECT_EQ(b->Descrizione(), u"Prezzi è"_s);
    EXPECT_EQ(b->Info_FileXStagionale()->Descrizione, u"Stagionale"_s);
    // Writing the list again must give the same text, which also catches a member that the
    // comparison above does not look at.
    EXPECT_EQ(Scrivi(*b), testo);
    EXPECT_TRUE(testo.contains(u"Prezzi \\u00E8"_s));
}

TEST(TListino_JSON, DisabledListHasNoFlagAndReadsBackDisabled) {
    auto l = Pieno();
    l->SetAbilitato(false);
    const QString testo = Scrivi(*l);
    // False is written as an absent member, so the reader must turn absence into false.
    EXPECT_FALSE(testo.contains(u"\"abilitato\""_s));
    EXPECT_FALSE(TListino_List_Test_Leggi(testo)->Abilitato());
}

TEST(TListino_JSON, FlagsReadOnlyOneOrTrue) {
    // The values go into the JSON exactly as spelled here, so the last one is the string "1" and
    // not the number. Among numbers only 1 counts as set; 2 reads as false.
    const std::pair<const char16_t*, bool> cases[] = {{u"1", true},  {u"true", true},   {u"0", false},
                                                      {u"2", false}, {u"false", false}, {u"\"1\"", false}};
    for (const auto& [value, expected] : cases) {
        const QString v = QString::fromUtf16(value);
        const auto l = TListino_List_Test_Leggi(u"{\"abilitato\":"_s + v + u",\"grigliaFileXGiorni_info\":{\"enabled\":"_s + v +
                             u"},\"prezziPerStagione\":[{\"grigliaFileXDate_usata\":"_s + v + u"}]}"_s);
        EXPECT_EQ(l->Abilitato(), expected) << v.toStdString();
        EXPECT_EQ(l->Info_FileXGiorni()->Usata, expected) << v.toStdString();
        EXPECT_EQ(l->ToArray().front()->FileESpecialiUsato, expected) << v.toStdString();
    }
}

TEST(TListino_JSON, MissingMembersReadAsEmptyValues) {
    // No seasonal grid: read, with an empty one; no item grids: cleared grids.
    const auto l = TListino_List_Test_Leggi(u"{\"qualeGriglia\":1,\"prezziPerStagione\":[{\"stagioneId\":\"{S}\"}]}"_s);
    // The value 1 selects the days grid, which is not the starting choice, so the result must come
    // from the text.
    EXPECT_EQ(l->QualeGrigliaUsareEnum(), Quale::llqgu_File_x_Giorni);
    EXPECT_TRUE(l->ListinoId().isEmpty());
    EXPECT_EQ(l->Anno(), 0);
    EXPECT_TRUE(l->Stagionali()->IsEmpty());
    ASSERT_EQ(l->ItemsCount(), 1);
    // An absent grid member leaves the item's days grid without units, not with the day columns a
    // new item has.
    EXPECT_EQ(l->ToArray().front()->FileEGiorni()->Colonne_UdM(), ColonnaUdM::l_gp_c_udm_NonSpecificato);

    // A missing info leaves what the list held; items are appended to those it holds.
    auto esistente = Pieno();
    // The text names neither a list name nor an info. The name becomes empty while the info stays,
    // and one bare item joins the two from Pieno, which gives 3.
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(u"{\"prezziPerStagione\":[{}]}"_s);
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), esistente.get()));
    EXPECT_TRUE(esistente->Info_FileXGiorni()->Usata);
    EXPECT_EQ(esistente->ItemsCount(), 3);
    EXPECT_TRUE(esistente->ListinoNome().isEmpty());
}

TEST(TListino_JSON, DamagedPriceListsAreNeverReadAsEmptyOnes) {
    // The grid claims one row and one column but brings no arrays to fill them.
    const QString itemRotto = u"{\"prezziPerStagione\":[{\"grigliaFileXGiorni\":{\"rc\":1,\"cc\":1}}]}"_s;
    const QString itemNonOggetto = u"{\"prezziPerStagione\":[3]}"_s;
    const QString arrayNonArray = u"{\"prezziPerStagione\":{}}"_s;
    for (const QString& testo : {itemRotto, itemNonOggetto, arrayNonArray}) {
        TListino_List l;
        const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(testo);
        QString motivo;
        // Trouble inside the items arrives as an exception, so a normal return counts as a
        // failure. The reason is already in the third argument when the exception is caught.
        try {
            (void)TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &l, &motivo);
            ADD_FAILURE() << "no exception: " << testo.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Error Message"_s);
            EXPECT_TRUE(motivo.startsWith(u"\"prezziPerStagione\""_s)) << motivo.toStdString();
        }
        // No partly read item may stay in the list.
        EXPECT_EQ(l.ItemsCount(), 0);
    }
    // A seasonal grid that cannot be read: the answer is false, with the reason.
    for (const QString& stagionale : {u"{\"rc\":2,\"cc\":1,\"rows\":[],\"cols\":[],\"cells\":[]}"_s, u"[]"_s}) {
        // The seasonal grid reports by return value, so callers of Read_Listino have to handle
        // both ways. The first text declares two rows and lists none; the second gives an array
        // where an object is needed.
        TListino_List l;
        const std::unique_ptr<TJSONObject> jo =
            TJSONObject::ParseJSONObject(u"{\"nome\":\"X\",\"grigliaFileXStagionale\":"_s + stagionale + u"}"_s);
        QString motivo;
        EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &l, &motivo));
        EXPECT_TRUE(motivo.startsWith(u"\"grigliaFileXStagionale\": "_s)) << motivo.toStdString();
    }
    // A number member that is no number.
    TListino_List l;
    const std::unique_ptr<TJSONObject> anno = TJSONObject::ParseJSONObject(u"{\"anno\":\"duemila\"}"_s);
    // The reason argument may be left out. A year that is not a number raises a conversion error
    // instead of quietly becoming 0.
    EXPECT_THROW((void)TListino_JSONReader::GetInstance()->Read_Listino(anno.get(), &l), EConvertError);
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(nullptr, &l));
    TJSONObject vuoto;
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(&vuoto, nullptr));
    EXPECT_FALSE(TListino_JSONWriter::GetInstance()->WriteListino(&vuoto, nullptr));
    EXPECT_FALSE(TListino_JSONWriter::GetInstance()->WriteListino(nullptr, &l));
    // The refused write must leave no members behind in the target object.
    EXPECT_EQ(vuoto.Count(), 0);
}

TEST(TListino_JSON, GridSizesOfAFileAreBoundedAndCellsOutsideRefused) {
    // A size far beyond what the text holds is refused before anything is allocated.
    const QString enorme =
        u"{\"grigliaFileXStagionale\":{\"rc\":2000000000,\"cc\":2000000000,\"rows\":[],\"cols\":[],\"cells\":[]}}"_s;
    // 2000000000 still fits a signed 32-bit integer, so each size reads as a number; it is the
    // product, 4 followed by 18 zeros, that no grid could hold.
    TListino_List l;
    const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(enorme);
    QString motivo;
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &l, &motivo));
    EXPECT_TRUE(motivo.contains(u"outside the limits"_s)) << motivo.toStdString();
    EXPECT_EQ(l.Stagionali()->Righe_Numero(), 0);

    const QString fuori =
        u"{\"grigliaFileXStagionale\":{\"rc\":1,\"cc\":1,\"rows\":[{\"r\":0}],\"cols\":[{\"ci\":0}],"
        u"\"cells\":[{\"r\":3,\"c\":0,\"e\":1,\"v\":5.0}]}}"_s;
    const std::unique_ptr<TJSONObject> jo2 = TJSONObject::ParseJSONObject(fuori);
    // Row 3 is refused in a grid of one row, where 0 is the only valid index. The list and the
    // reason string are reused, so the new reason has to replace the earlier one.
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(jo2.get(), &l, &motivo));
    EXPECT_TRUE(motivo.contains(u"outside the grid"_s)) << motivo.toStdString();
}

TEST(TListino_JSON, ContainerOfPriceLists) {
    TListini listini;
    listini.Add(Pieno());
    auto secondo = std::make_unique<TListino_List>();
    secondo->SetListinoId(u"{L2}"_s);
    listini.Add(std::move(secondo));
    QString testo;
    ASSERT_TRUE(TListino_JSONWriter::GetInstance()->ToJSON(&listini, testo));
    EXPECT_TRUE(testo.startsWith(u"{\"listini\":[{\"id\":\"{L}\""_s));
    const auto letti = TListino_JSONReader::GetInstance()->String_to_Obj(testo);
    ASSERT_NE(letti, nullptr);
    ASSERT_EQ(letti->Count(), 2);
    // Lists come back in the order they were added, so they can be compared by position. The
    // second one has only an id and must survive as well.
    ExpectStessiPrezzi(*letti->List()[0], *listini.List()[0]);
    ExpectStessiPrezzi(*letti->List()[1], *listini.List()[1]);

    const auto vuoto = TListino_JSONReader::GetInstance()->String_to_Obj(u"{}"_s);
    ASSERT_NE(vuoto, nullptr);
    // An object without "listini" is a container with no lists; null is the answer to text that
    // does not parse, such as the unclosed array below.
    EXPECT_EQ(vuoto->Count(), 0);
    EXPECT_EQ(TListino_JSONReader::GetInstance()->String_to_Obj(u"[1"_s), nullptr);
    // A list whose seasonal grid cannot be read is left out; one that raises spoils the read.
    const auto parziale = TListino_JSONReader::GetInstance()->String_to_Obj(
        u"{\"listini\":[{\"id\":\"A\"},{\"id\":\"B\",\"grigliaFileXStagionale\":[]}]}"_s);
    ASSERT_NE(parziale, nullptr);
    ASSERT_EQ(parziale->Count(), 1);
    EXPECT_EQ(parziale->List()[0]->ListinoId(), u"A"_s);
    // The number 1 is not an item object, so Read_Listino raises and the whole result is null, not
    // a container with one list fewer.
    EXPECT_EQ(TListino_JSONReader::GetInstance()->String_to_Obj(u"{\"listini\":[{\"prezziPerStagione\":[1]}]}"_s),
              nullptr);
    // The string still holds the JSON written earlier; the failed call has to empty it.
    EXPECT_FALSE(TListino_JSONWriter::GetInstance()->ToJSON(nullptr, testo));
    EXPECT_TRUE(testo.isEmpty());
}

}  // namespace TListino_List_Test_detail
