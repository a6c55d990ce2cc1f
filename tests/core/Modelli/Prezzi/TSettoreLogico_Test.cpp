/*
 * Checks how logical sectors, which are ranges of beach rows, are shown, searched, copied, written
 * to JSON and read back, and where the factory takes them from. A set holds lists, a list belongs
 * to some beaches and a season, and its items are the row ranges. The in-memory tests build their
 * own objects, while the JSON ones mostly share one example set, written out of row order on
 * purpose. The fixture tests at the end depend on a project topology or on files, so the order in
 * which these are put in place decides which source the factory uses.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "../RootTestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Prezzi/TSettoriLogici_JSON_Unit.h"

using namespace Qt::StringLiterals;

namespace TSettoreLogico_Test_detail {

using namespace root_test;

namespace {

// Used just by the tests that install a topology or write files; the item, list and JSON tests run
// without it.
class SettoreLogico : public RootTest {};

// Joins the shown texts in the order given, so one string comparison checks the number of rows,
// their order and their wording together.
QString Testi(const QList<TSettoreLogico_Item*>& a_items) {
    QStringList out;
    for (const TSettoreLogico_Item* i : a_items) out << i->GetDisplayText_or_Resolve();
    return out.join(u"|"_s);
}

// Builds a set that reaches the writer's special cases: rows added as 6-10 and then 1-2, a name
// with a non-ASCII letter, one row with manual cells and one without, and a second list with
// neither id nor rows. Tests compare against its exact text, so a change here also changes the
// expected JSON.
std::unique_ptr<TSettoreLogico_List_List> Esempio() {
    auto set = std::make_unique<TSettoreLogico_List_List>();
    set->Id = u"{SET}"_s;
    set->Description = u"Tutte le spiagge"_s;
    auto def = std::make_unique<TSettoreLogico_List>();
    def->Id = u"{D1}"_s;
    def->StagioneId = u"{ST}"_s;
    def->ElencoDiSpiaggiaId.Add(u"{B1}"_s);
    def->ElencoDiSpiaggiaId.Add(u"{B2}"_s);
    // The returned pointers are used to fill the rows while the list is still held here; the list
    // is moved into the set afterwards.
    TSettoreLogico_Item* a = def->AddRow(6, 10, QString());
    a->Id = u"{R2}"_s;
    a->CelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale;
    a->CelleId.Add(u"{C1}"_s);
    a->CelleId.Add(u"{C2}"_s);
    TSettoreLogico_Item* b = def->AddRow(1, 2, u"Prima fila è"_s);
    b->Id = u"{R1}"_s;
    (void)set->Add(std::move(def));
    // An emptied id makes the writer leave the "id" member out, so this list becomes {"file":[]}
    // in the text.
    auto vuota = std::make_unique<TSettoreLogico_List>();
    vuota->Id = QString();
    (void)set->Add(std::move(vuota));
    return set;
}

}  // namespace

TEST(SettoreLogicoItem, RangesShowAndContainTheirRows) {
    struct TCaso {
        int32_t da, a;
        const char16_t* testo;
        QList<int32_t> dentro, fuori;
    };
    // An end of 0 leaves the range open, so 11 with 0 holds 500 while its text says just "Fila
    // 11". A start of 0 or less holds no row at all, not even 1 or 5 in the case 0 to 5, although
    // the text is still produced.
    const TCaso casi[] = {
        {11, 0, u"Fila 11", {11, 12, 500}, {0, -1, 10}},
        {3, 5, u"File 3 - 5", {3, 4, 5}, {0, 2, 6}},
        {4, 4, u"Fila 4", {4}, {0, 3, 5}},
        {0, 5, u"File 0 - 5", {}, {0, 1, 5}},
        {-2, 0, u"Fila -2", {}, {0, 1, -2}},
    };
    for (const TCaso& c : casi) {
        TSettoreLogico_Item item;
        item.FilaDa = c.da;
        item.FilaA = c.a;
        EXPECT_EQ(item.GetDisplayText_or_Resolve(), QString::fromUtf16(c.testo)) << c.da << "-" << c.a;
        for (int32_t f : c.dentro) EXPECT_TRUE(item.ContieneFila(f)) << c.da << "-" << c.a << " row " << f;
        for (int32_t f : c.fuori) EXPECT_FALSE(item.ContieneFila(f)) << c.da << "-" << c.a << " row " << f;
    }
    // A name of its own replaces the text made from the row numbers.
    TSettoreLogico_Item nominato;
    nominato.FilaDa = 1;
    nominato.DisplayText = u"Fronte mare"_s;
    EXPECT_EQ(nominato.GetDisplayText_or_Resolve(), u"Fronte mare"_s);
    // A negative end gives the same text as an end of 0.
    EXPECT_EQ(FilaDaA_ToDisplayText(7, -1), u"Fila 7"_s);
}

TEST(SettoreLogicoItem, NewItemsGetTheirOwnIdAndCopiesKeepIt) {
    TSettoreLogico_Item a, b;
    // 38 characters are a GUID with its hyphens (36) and two braces.
    EXPECT_EQ(a.Id.size(), 38);
    EXPECT_NE(a.Id, b.Id);
    a.FilaDa = 3;
    a.CelleId.Add(u"{C}"_s);
    // The copy takes over the id as well, so from here both items carry the same one. Clear() then
    // empties the rows and the cells but leaves the id alone, which means a cleared item can still
    // be found under it.
    b.DeepCopyFrom(&a);
    EXPECT_EQ(b.Id, a.Id);
    EXPECT_TRUE(b.CelleId.Exists(u"{C}"_s));
    b.Clear();
    EXPECT_EQ(b.Id, a.Id);
    EXPECT_EQ(b.FilaDa, 0);
    EXPECT_EQ(b.CelleId.Count(), 0);
}

TEST(SettoreLogicoList, TheDefaultRowsAndTheirLookups) {
    const auto def = TDatiDemo_SettoreLogico::CreateDefaultList(u"{B}"_s, u"{S}"_s);
    // The default ranges follow each other without gaps from row 1, and the last one is open: row
    // 4 falls in 3-5 and row 25 in the range starting at 11.
    EXPECT_EQ(Testi(def->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_NonSpecificato)),
              u"File 1 - 2|File 3 - 5|File 6 - 10|Fila 11"_s);
    EXPECT_EQ(def->StagioneId, u"{S}"_s);
    EXPECT_TRUE(def->ElencoDiSpiaggiaId.Exists(u"{B}"_s));
    EXPECT_EQ(def->GetFila(4)->GetDisplayText_or_Resolve(), u"File 3 - 5"_s);
    EXPECT_EQ(def->GetFila(25)->GetDisplayText_or_Resolve(), u"Fila 11"_s);
    EXPECT_EQ(def->GetFila(0), nullptr);

    // Starting from -7 proves that both values are really written. The maximum is 11, the start of
    // the open last range, and not some upper limit for it.
    int32_t min = -7, max = -7;
    def->GetMinMax(min, max);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 11);
    TSettoreLogico_List vuota;
    vuota.GetMinMax(min, max);
    EXPECT_EQ(min, 1);  // kept as passed in
    EXPECT_EQ(max, 11);

    // The row number picks the range that receives the id: 4 lies in 3-5, which is the same object
    // that GetFila(3) returns. For 0 there is no range, so the id is stored nowhere and a later
    // search gives null.
    def->AddCellaId(u"{C7}"_s, 4);
    def->AddCellaId(u"{C8}"_s, 0);  // no row holds 0
    def->AddCellaId(QString(), 4);
    EXPECT_EQ(def->FindCellaId(u"{C7}"_s), def->GetFila(3));
    EXPECT_EQ(def->FindCellaId(u"{C8}"_s), nullptr);
}

TEST(SettoreLogicoList, RowsAreFoundInRowOrderWhateverTheOrderTheyWereAdded) {
    TSettoreLogico_List def;
    (void)def.AddRow(5, 0, u"Dalla 5"_s);
    (void)def.AddRow(1, 9, u"Tutte"_s);
    // Row 6 lies in both ranges, 5 and up as well as 1-9. The one with the lower start wins,
    // although it was added second.
    EXPECT_EQ(def.GetFila(6)->DisplayText, u"Tutte"_s);
    EXPECT_EQ(Testi(def.ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09)), u"Tutte|Dalla 5"_s);
    // A null row is refused with a null result and is not counted.
    EXPECT_EQ(def.AddRow(nullptr), nullptr);
    EXPECT_EQ(def.Count(), 2);
}

TEST(SettoreLogicoListList, FindingABeachCanCreateItsDefaults) {
    TSettoreLogico_List_List set;
    // The flag decides whether a miss changes the set: with false it stays empty, with true a list
    // with the four default rows and no season is added. Asking again for the same beach returns
    // that same list and creates no second one.
    EXPECT_EQ(set.Find_SpiaggiaId(u"{B}"_s, false), nullptr);
    TSettoreLogico_List* creata = set.Find_SpiaggiaId(u"{B}"_s, true);
    ASSERT_TRUE(creata);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(creata->Count(), 4);
    EXPECT_TRUE(creata->StagioneId.isEmpty());
    EXPECT_EQ(set.Find_SpiaggiaId(u"{B}"_s, true), creata);
    EXPECT_EQ(set.Find_Id(creata->Id), creata);
    // List ids are compared with regard to case, unlike the repeated beach ids dropped while
    // reading, where "{b}" counts as "{B}".
    EXPECT_EQ(set.Find_Id(creata->Id.toLower()), nullptr);
    EXPECT_EQ(set.Add(nullptr), nullptr);

    const auto copia = set.DeepClone();
    EXPECT_EQ(copia->Id, set.Id);
    ASSERT_EQ(copia->Count(), 1);
    // The clone holds list objects of its own, yet the ids of the set and of its lists are kept,
    // so an id alone does not tell the two apart.
    EXPECT_NE(copia->ToArray().first(), creata);
    EXPECT_EQ(copia->ToArray().first()->Id, creata->Id);
}

TEST(SettoriLogiciJSON, TheSetIsWrittenMemberByMemberWithRowsInRowOrder) {
    const auto set = Esempio();
    QString text;
    EXPECT_TRUE(TSettoriLogici_JSONWriter::GetInstance()->ToJSON(set.get(), text));
    EXPECT_EQ(text,
              u"{\"id\":\"{SET}\",\"description\":\"Tutte le spiagge\",\"items\":[{\"id\":\"{D1}\","
              u"\"stagioneId\":\"{ST}\",\"spiaggiaIds\":[\"{B1}\",\"{B2}\"],\"file\":[{\"id\":\"{R1}\","
              u"\"displayText\":\"Prima fila \\u00E8\",\"valueStart\":1,\"valueEnd\":2},{\"id\":\"{R2}\","
              u"\"valueStart\":6,\"valueEnd\":10,\"cellsMode\":1,\"cellsIds\":[\"{C1}\",\"{C2}\"]}]},"
              u"{\"file\":[]}]}"_s);
    EXPECT_EQ(TSettoriLogici_JSONWriter::GetInstance()->ToJSONObject(nullptr)->ToJSON(), u"{\"items\":[]}"_s);
}

TEST(SettoriLogiciJSON, ASetReadsBackAsItWasWritten) {
    const auto set = Esempio();
    QString text;
    ASSERT_TRUE(TSettoriLogici_JSONWriter::GetInstance()->ToJSON(set.get(), text));
    const auto letto = TSettoriLogici_JSONReader::GetInstance()->String_to_Obj(text);
    ASSERT_TRUE(letto);
    QString again;
    ASSERT_TRUE(TSettoriLogici_JSONWriter::GetInstance()->ToJSON(letto.get(), again));
    // Texts are compared instead of objects because the writer sorts the rows: the set read back
    // has them in another order than the example, but writes the same text.
    EXPECT_EQ(again, text);
    const TSettoreLogico_List* def = letto->Find_Id(u"{D1}"_s);
    ASSERT_TRUE(def);
    // Rows come back in the file's order (by row).
    EXPECT_EQ(def->Righe().front()->Id, u"{R1}"_s);
    EXPECT_EQ(def->Righe().back()->CelleModo, TSettoreLogico_Item_CelleModo_Enum::slicm_Manuale);
    EXPECT_TRUE(letto->ToArray().last()->Id.isEmpty());  // no "id" in the file: empty
}

TEST(SettoriLogiciJSON, ReadingAppendsAndDropsEmptyAndRepeatedIds) {
    TSettoreLogico_List_List set;
    (void)set.Add(TDatiDemo_SettoreLogico::CreateDefaultList(u"{B0}"_s, QString()));
    const auto jo = TJSONObject::ParseJSONObject(
        uR"({"items":[{"spiaggiaIds":["{B}","","{b}"],"file":[{"valueStart":3,"cellsIds":["{C}","{C}",""]}]}]})"_s);
    ASSERT_TRUE(jo);
    // The set already holds one list, and reading adds to it without clearing, hence the count of
    // 2. Of the three beach ids only "{B}" survives: the empty one is dropped and "{b}" is a
    // repetition. A row without "id" gets an empty id, not a new one.
    EXPECT_TRUE(TSettoriLogici_JSONReader::GetInstance()->Read_in_Model(jo.get(), &set));
    ASSERT_EQ(set.Count(), 2);
    const TSettoreLogico_List* letta = set.ToArray().last();
    EXPECT_EQ(letta->ElencoDiSpiaggiaId.ToArray(), QStringList{u"{B}"_s});
    EXPECT_EQ(letta->Righe().front()->CelleId.ToArray(), QStringList{u"{C}"_s});
    EXPECT_TRUE(letta->Righe().front()->Id.isEmpty());
}

TEST(SettoriLogiciJSON, AnyElementOrMemberOfTheWrongKindFailsTheWholeReading) {
    // One bad value anywhere makes the whole result null; nothing is skipped or converted. Numbers
    // must be whole and fit 32 bits, so 2.5 and 99999999999 fail, as does "3" in quotes. An
    // explicit null is also refused for a text member, and the root must be an object.
    const char16_t* testi[] = {
        uR"({"items":"x"})",
        uR"({"items":[1]})",
        uR"({"items":[{"file":[{"valueStart":"3"}]}]})",
        uR"({"items":[{"file":["row"]}]})",
        uR"({"items":[{"spiaggiaIds":[7]}]})",
        uR"({"items":[{"file":[{"valueEnd":2.5}]}]})",
        uR"({"items":[{"file":[{"valueStart":99999999999}]}]})",
        uR"({"id":5,"items":[]})",
        uR"({"items":[{"stagioneId":null}]})",
        uR"([])",
        uR"(not json)",
    };
    for (const char16_t* t : testi)
        EXPECT_EQ(TSettoriLogici_JSONReader::GetInstance()->String_to_Obj(QString::fromUtf16(t)), nullptr)
            << QString::fromUtf16(t).toStdString();
    EXPECT_FALSE(TSettoriLogici_JSONReader::GetInstance()->Read_in_Model(nullptr, nullptr));
    // Missing members are no error, in contrast to members of the wrong kind: an empty object
    // gives a valid set without lists.
    const auto vuoto = TSettoriLogici_JSONReader::GetInstance()->String_to_Obj(u"{}"_s);
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->Count(), 0);
}

TEST_F(SettoreLogico, TheDefaultsFollowTheBeachesOfTheTopologyInUse) {
    // {B3} goes in first, yet the list for {B1} is expected first, so the result does not depend
    // on the order of insertion.
    auto t = std::make_unique<TTopologia>();
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{B3}"_s, u"Tre"_s, 3)));
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{B1}"_s, u"Uno"_s, 1)));
    ImpostaTopologiaDelProgetto(std::move(t));
    const auto set = TSettoreLogicoFactory::CreateDefault_ReadFromFiles();
    ASSERT_EQ(set->Count(), 2);
    EXPECT_EQ(set->ToArray().at(0)->ElencoDiSpiaggiaId.GetFirst(), u"{B1}"_s);
    EXPECT_EQ(set->ToArray().at(1)->ElencoDiSpiaggiaId.GetFirst(), u"{B3}"_s);
    EXPECT_EQ(set->ToArray().at(1)->Count(), 4);
}

TEST_F(SettoreLogico, WithoutATopologyInUseTheDefaultFileIsReadAndADamagedOneRaises) {
    // A missing file gives an empty set, while a file that exists but cannot be parsed raises an
    // exception further down.
    EXPECT_EQ(TSettoreLogicoFactory::CreateDefault_ReadFromFiles()->Count(), 0);  // no file at all

    auto t = std::make_unique<TTopologia>();
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{F}"_s, u"Dal file"_s)));
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(t.get(), path));
    // No topology has been installed in this test, so the beach {F} can have come from the file
    // alone.
    const auto set = TSettoreLogicoFactory::CreateDefault_ReadFromFiles();
    ASSERT_EQ(set->Count(), 1);
    EXPECT_EQ(set->ToArray().first()->ElencoDiSpiaggiaId.GetFirst(), u"{F}"_s);

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{broken"));
    try {
        (void)TSettoreLogicoFactory::CreateDefault_ReadFromFiles();
        // Reached only if the call returned normally; without it the test would pass when nothing
        // is thrown.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST_F(SettoreLogico, TheProjectsSectorsComeFromTheCompletePriceListOrTheDefaults) {
    auto t = std::make_unique<TTopologia>();
    ASSERT_TRUE(t->Spiagge()->Add(Spiaggia(u"{B}"_s, u"Una"_s)));
    ImpostaTopologiaDelProgetto(std::move(t));
    EXPECT_EQ(TSettoreLogicoFactory::CreateFromLocalFile_or_Default()->Count(), 1);  // no "listino.json"

    const QString listino = TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(true);
    const auto set = Esempio();
    auto jo = std::make_unique<TJSONObject>();
    jo->AddPair(u"id"_s, u"{L}"_s);
    // The sectors are one member of the price list file, under "rowsDefinition", and not the root
    // object.
    jo->AddPair(u"rowsDefinition"_s, TSettoriLogici_JSONWriter::GetInstance()->ToJSONObject(set.get()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(listino, jo->ToJSONBytes()));
    const auto letto = TSettoreLogicoFactory::CreateFromLocalFile_or_Default();
    // The topology with its single beach is still in use, so the id {SET} and the two lists show
    // that the price list goes first.
    EXPECT_EQ(letto->Id, u"{SET}"_s);
    EXPECT_EQ(letto->Count(), 2);

    // A readable price list that defines no rows is taken at its word and gives an empty set. Only
    // a missing or unparseable one leads back to the defaults, and here damage raises nothing,
    // unlike with the topology file.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(listino, "{\"id\":\"{L}\"}"));
    EXPECT_EQ(TSettoreLogicoFactory::CreateFromLocalFile_or_Default()->Count(), 0);  // no rows defined
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(listino, "damaged"));
    EXPECT_EQ(TSettoreLogicoFactory::CreateFromLocalFile_or_Default()->Count(), 1);  // the defaults
}

}  // namespace TSettoreLogico_Test_detail
