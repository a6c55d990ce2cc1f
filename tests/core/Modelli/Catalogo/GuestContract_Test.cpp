/*
 * Checks the texts, JSON form, ordering and storage of guest contracts. Lists are built in code or
 * by the factory, turned into text and read back, and the text is compared exactly because writing
 * uses the display order. The embedded store is tried without a path and with a file in a
 * temporary folder. Null stands for text or a file that cannot be read, which is different from an
 * empty or a default list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Catalogo/GuestContract_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace GuestContract_Test_detail {

namespace {

using GK = TGuestContractKind;

class GuestContracts : public testing::Test {
protected:
    // The default locale is global to the process, so it is set before each test to keep results
    // independent of the machine's settings.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

TEST_F(GuestContracts, KindTexts) {
    EXPECT_EQ(TGuestContractKindHelper::ToDisplayText(GK::gck_NotSpecified), u"Non specificato"_s);
    EXPECT_EQ(TGuestContractKindHelper::ToDisplayText(GK::gck_NumeroDiIngressi), u"Numero di giorni"_s);
    EXPECT_EQ(TGuestContractKindHelper::ToDisplayText(GK::gck_Custom), u"Personalizzato"_s);
    // A kind outside the enumeration must throw. FAIL is reached only if a text is returned.
    try {
        (void)TGuestContractKindHelper::ToDisplayText(GK(9));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST_F(GuestContracts, DefaultListAsJSON) {
    // Written in display order: no ordinal positions, so by name.
    auto list = TGuestContractFactory::CreateDefault();
    // The ids appear as 1, 3, 2 because Giornaliero, Personalizzato and Stagionale are in
    // alphabetical order. Quantity, description and position are not set and so are left out.
    EXPECT_EQ(TGuestContract_JSON::ToString(list.get()),
              u"{\"typesOfContract\":{\"items\":["
              "{\"id\":1,\"kind\":1,\"name\":\"Giornaliero\",\"visible\":1},"
              "{\"id\":3,\"kind\":4,\"name\":\"Personalizzato\",\"visible\":1},"
              "{\"id\":2,\"kind\":2,\"name\":\"Stagionale\",\"visible\":1}]}}"_s);
}

// The contract is added without an id and gets 1, the first free one. The text is checked before
// it is read back, so an error in writing is not hidden by a matching one in reading.
TEST_F(GuestContracts, EscapesOmissionsAndRoundTrip) {
    TGuestContractList list;
    auto c = std::make_unique<TGuestContract>();
    c->ContractKind = GK::gck_NumeroDiIngressi;
    c->ContractQty = 10;
    c->Name = u"Dieci ingressi «più»\n\"A\""_s;
    c->Description = u"Città"_s;
    c->Visible = false;
    c->OrdinalPosition = 2;
    list.Add(std::move(c));
    const QString text = TGuestContract_JSON::ToString(&list);
    EXPECT_EQ(text, u"{\"typesOfContract\":{\"items\":[{\"id\":1,\"kind\":3,\"qty\":10,"
                    "\"name\":\"Dieci ingressi \\u00ABpi\\u00F9\\u00BB\\u000A\\\"A\\\"\","
                    "\"description\":\"Citt\\u00E0\",\"visible\":0,\"ordinalPosition\":2}]}}"_s);
    auto back = TGuestContract_JSON::FromString(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1);
    const TGuestContract* r = back->Find(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ContractKind, GK::gck_NumeroDiIngressi);
    EXPECT_EQ(r->ContractQty, 10);
    EXPECT_EQ(r->Name, u"Dieci ingressi «più»\n\"A\""_s);
    EXPECT_EQ(r->Description, u"Città"_s);
    EXPECT_FALSE(r->Visible);
    EXPECT_EQ(r->OrdinalPosition, 2);
    EXPECT_EQ(TGuestContract_JSON::ToString(back.get()), text);
}

// Unlike a broken text, a member of the wrong type does not fail the read: it falls back to its
// default.
TEST_F(GuestContracts, ReadingToleratesMissingAndMistypedMembers) {
    auto list = TGuestContract_JSON::FromString(
        u"{\"typesOfContract\":{\"items\":[{\"id\":5,\"kind\":\"2\",\"name\":7,\"visible\":true},"
        "{\"name\":\"Senza id\",\"visible\":1},{\"id\":0,\"visible\":1.0}, 3]}}"_s);
    ASSERT_TRUE(list);
    // Four elements are given, but the bare number 3 is not an object and is skipped.
    ASSERT_EQ(list->Count(), 3);
    const QList<TGuestContract*> items = list->ToArray(TGuestContractList_OrderBy::gclob_None);
    EXPECT_EQ(items[0]->Id, 5);
    // The kind is the string "2", not a number, so it is not converted. The numeric name is
    // likewise read as empty.
    EXPECT_EQ(items[0]->ContractKind, GK::gck_NotSpecified);
    EXPECT_EQ(items[0]->Name, QString());
    EXPECT_FALSE(items[0]->Visible);  // only the number 1 is true
    EXPECT_EQ(items[1]->Id, 6);       // no id: the next free one
    EXPECT_TRUE(items[1]->Visible);
    // An id of 0 counts as missing. The highest id so far is 6, so this item gets 7.
    EXPECT_EQ(items[2]->Id, 7);
    EXPECT_TRUE(items[2]->Visible);
}

// The root must be an object. An empty object is valid and gives an empty list, while an array,
// blank text or a cut-off text gives null.
TEST_F(GuestContracts, FromStringOfArrayBlankOrEmptyObject) {
    EXPECT_EQ(TGuestContract_JSON::FromString(u"[]"_s), nullptr);
    EXPECT_EQ(TGuestContract_JSON::FromString(u"  "_s), nullptr);
    EXPECT_EQ(TGuestContract_JSON::FromString(u"{\"typesOfContract\":"_s), nullptr);
    auto empty = TGuestContract_JSON::FromString(u"{}"_s);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
}

TEST_F(GuestContracts, OrdinalPositionOrder) {
    TGuestContractList list;
    auto add = [&](int32_t id, const QString& name, int32_t pos) {
        auto c = std::make_unique<TGuestContract>();
        c->Id = id;
        c->Name = name;
        c->OrdinalPosition = pos;
        list.Add(std::move(c));
    };
    add(1, u"Zeta"_s, 2);
    add(2, u"Beta"_s, 0);
    add(3, u"Alfa"_s, 1);
    add(4, u"Alfa"_s, 0);
    add(5, u"Alfa"_s, 0);
    QList<int32_t> ids;
    for (const TGuestContract* c : list.ToArray(TGuestContractList_OrderBy::gclob_OrdinalPosition)) ids.append(c->Id);
    // Sorted by position, then name, then id. Position 0 comes first here: 4 and 5 (both Alfa) and
    // 2 (Beta), followed by 3 at position 1 and 1 at position 2.
    EXPECT_EQ(ids, QList<int32_t>({4, 5, 2, 3, 1}));
    // Written in that order too.
    EXPECT_TRUE(TGuestContract_JSON::ToString(&list).startsWith(u"{\"typesOfContract\":{\"items\":[{\"id\":4,"_s));
    list.Delete(5);
    // Deleting an id that is not in the list does nothing, so only contract 5 is gone.
    list.Delete(99);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetMaxId(), 4);
}

// Items with the same id (and the same place and name) keep their order: read and written
// again, the text stays the same, however many times.
TEST_F(GuestContracts, ItemsWithTheSameIdKeepTheirOrderOnEveryWrite) {
    // The nine items differ only in their description, which takes no part in the sorting. A sort
    // that does not preserve the order of equal items could shuffle them.
    TGuestContractList list;
    for (int i = 0; i < 9; ++i) {
        auto c = std::make_unique<TGuestContract>();
        c->Id = 7;
        c->Name = u"Stagionale"_s;
        c->Description = u"copia %1"_s.arg(i);
        c->OrdinalPosition = 1;
        list.Add(std::move(c));
    }
    const QString first = TGuestContract_JSON::ToString(&list);
    QStringList order;
    for (const TGuestContract* c : list.ToArray(TGuestContractList_OrderBy::gclob_OrdinalPosition)) order << c->Description;
    EXPECT_EQ(order.first(), u"copia 0"_s);
    EXPECT_EQ(order.last(), u"copia 8"_s);
    QString text = first;
    // Each round reads the text written by the previous one, so even a small change of order would
    // add up and show.
    for (int round = 0; round < 5; ++round) {
        const auto back = TGuestContract_JSON::FromString(text);
        ASSERT_TRUE(back);
        text = TGuestContract_JSON::ToString(back.get());
        EXPECT_EQ(text, first) << round;
    }
}

// Without a path the store has nowhere to write: reading serves the three default contracts and
// updates return false. The static repository calls behave the same way here.
TEST_F(GuestContracts, EmbeddedStoreWithoutPathServesDefaults) {
    TGuestContractRepository_Embedded store;
    EXPECT_FALSE(store.FileExists());
    auto list = store.Read_or_Default();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 3);
    TGuestContract c;
    EXPECT_FALSE(store.AddOrUpdate(&c));
    EXPECT_FALSE(store.AddOrUpdate(nullptr));
    EXPECT_FALSE(TGuestContractRepository::AddOrUpdate(&c));
    EXPECT_EQ(TGuestContractRepository::Read_or_Default()->Count(), 3);
}

TEST_F(GuestContracts, EmbeddedStoreInAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"contratti.json"_s);
    TGuestContractRepository_Embedded store(path);
    EXPECT_FALSE(store.FileExists());
    TGuestContract c;
    c.Name = u"Mensile"_s;
    // The file does not exist yet, so the first addition starts from the three defaults and writes
    // them along with the new contract, which gets id 4.
    EXPECT_TRUE(store.AddOrUpdate(&c));
    EXPECT_TRUE(store.FileExists());
    auto list = store.Read_or_Default();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->Find(4)->Name, u"Mensile"_s);
    // Removing contract 2 leaves three of the four. An id of 0 is refused and changes nothing.
    EXPECT_TRUE(store.Delete(2));
    EXPECT_FALSE(store.Delete(0));
    EXPECT_EQ(store.Read_or_Default()->Count(), 3);
    // A damaged file reads as none, and nothing is written over it.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{broken");
    f.close();
    // A missing file gives the defaults, but a damaged one gives null. Without that difference the
    // next update would replace the damaged file with defaults.
    EXPECT_EQ(store.Read_or_Default(), nullptr);
    EXPECT_FALSE(store.Delete(1));
    EXPECT_FALSE(store.AddOrUpdate(&c));
    // At this lower level a missing file is null too; serving defaults is the store's task.
    EXPECT_EQ(TGuestContract_JSON::ReadFromFile(dir.filePath(u"missing.json"_s)), nullptr);
}

}  // namespace

}  // namespace GuestContract_Test_detail
