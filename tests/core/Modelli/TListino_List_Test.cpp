/*
 * Checks that a price list read from JSON, changed through its setters and written back keeps what
 * was not touched. The reader fills the list and the writer puts it into an empty object. The
 * tests compare the resulting text, so member order and the spelling of numbers count as well.
 */
#include <gtest/gtest.h>

#include "QBX_JSONValue_Unit.h"
#include "TListino_JSON_Unit.h"
#include "TListino_List_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kListino =
    u"{\"id\":\"{L}\",\"gruppo\":\"G\",\"abilitato\":true,\"nome\":\"Alta\",\"qualeGriglia\":1,"
    u"\"prezziPerStagione\":[{\"id\":\"{I}\",\"grigliaFileXGiorni\":{\"c\":[1.50,2]}}],\"futuro\":{\"x\":[null]}}"_s;

// Uses EXPECT because a fatal ASSERT needs a function that returns void.
QString Scrivi(const TListino_List& a_list) {
    TJSONObject jo;
    EXPECT_TRUE(TListino_JSONWriter::GetInstance()->WriteListino(&jo, &a_list));
    return jo.ToJSON();
}

}  // namespace

TEST(TListino_List, UnchangedListIsWrittenBackExactly) {
    TListino_List list;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(kListino);
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &list));
    EXPECT_EQ(list.ListinoId(), u"{L}"_s);
    EXPECT_TRUE(list.Abilitato());
    EXPECT_EQ(Scrivi(list), kListino);  // "true", "1.50" and unknown members as they were
}

TEST(TListino_List, IdAndFlagChangesAreWrittenInPlace) {
    TListino_List list;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(kListino);
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &list));
    list.SetListinoId(u"{M}"_s);
    list.SetAbilitato(false);
    EXPECT_EQ(Scrivi(list), QString(kListino).replace(u"{L}"_s, u"{M}"_s).remove(u"\"abilitato\":true,"_s));
    // Disabling dropped the member instead of writing false. Enabling again brings back the token
    // that was read, true, at its old place, while a list that was never read writes 1. An empty
    // id drops its member.
    list.SetAbilitato(true);
    list.SetListinoId(QString());
    EXPECT_TRUE(Scrivi(list).startsWith(u"{\"gruppo\":\"G\",\"abilitato\":true,\"nome\":"_s));

    TListino_List fresh;
    EXPECT_EQ(Scrivi(fresh), u"{\"abilitato\":1}"_s);
    fresh.SetListinoId(u"{N}"_s);
    // The id comes first although it was set last, so the order is not that of the calls.
    EXPECT_EQ(Scrivi(fresh), u"{\"id\":\"{N}\",\"abilitato\":1}"_s);
    fresh.SetAbilitato(false);
    EXPECT_EQ(Scrivi(fresh), u"{\"id\":\"{N}\"}"_s);
}

TEST(TListino_List, ClearKeepsIdAndGridChoice) {
    TListino_List list;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(kListino);
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &list));
    // Disabled first, so the check after Clear shows the flag returning to enabled. The token that
    // was read is forgotten too, hence 1 and not true.
    list.SetAbilitato(false);
    list.Clear();
    EXPECT_TRUE(list.Abilitato());
    EXPECT_EQ(Scrivi(list), u"{\"id\":\"{L}\",\"abilitato\":1,\"qualeGriglia\":1}"_s);
}

TEST(TListino_List, CopyAndEqualityIgnoreTheItemsPerSeason) {
    TListino_List a;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(kListino);
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(jo.get(), &a));
    TListino_List b;
    b.DeepCopyFrom(&a);
    EXPECT_TRUE(b.IsEqualTo(&a));
    EXPECT_EQ(Scrivi(b), kListino);

    std::unique_ptr<TJSONObject> other = jo->CloneObject();
    other->RemovePair(u"prezziPerStagione"_s);
    TListino_List c;
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(other.get(), &c));
    // Missing seasons do not count in the comparison, a missing name does. The copy above did
    // carry the seasons along.
    EXPECT_TRUE(c.IsEqualTo(&a));
    other->RemovePair(u"nome"_s);
    TListino_List d;
    ASSERT_TRUE(TListino_JSONReader::GetInstance()->Read_Listino(other.get(), &d));
    EXPECT_FALSE(d.IsEqualTo(&a));
    EXPECT_FALSE(a.IsEqualTo(nullptr));
    b.DeepCopyFrom(nullptr);
    EXPECT_EQ(Scrivi(b), u"{\"id\":\"{L}\",\"abilitato\":1,\"qualeGriglia\":1}"_s);  // cleared
}

TEST(TListino_List, ReaderRefusesNullArguments) {
    TListino_List list;
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(nullptr, &list));
    TJSONObject jo;
    EXPECT_FALSE(TListino_JSONReader::GetInstance()->Read_Listino(&jo, nullptr));
    EXPECT_FALSE(TListino_JSONWriter::GetInstance()->WriteListino(&jo, nullptr));
    // A refused write adds nothing to the object.
    EXPECT_EQ(jo.Count(), 0);
}
