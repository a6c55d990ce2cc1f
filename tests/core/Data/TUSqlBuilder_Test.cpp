/*
 * Checks the text produced by the SQL helpers and the values carried by the database result
 * objects. Most cases compare returned strings directly. The LIKE case goes further and runs the
 * patterns against a real SQLite table, because an escaped pattern is right only together with the
 * escape clause that the query appends.
 */
#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "Data/TSalvaNelDatabaseResult_Unit.h"
#include "Data/TUSqlBuilder_Unit.h"

using namespace Qt::StringLiterals;

namespace TUSqlBuilder_Test_detail {

TEST(USqlBuilder, JoinsConditionsLeavingOutBlankOnes) {
    EXPECT_EQ(TUSqlBuilder::AddWhere_AND(u"a=1"_s, u"b=2"_s), u"a=1  AND  b=2"_s);
    EXPECT_EQ(TUSqlBuilder::AddWhere(u"a=1"_s, u"b=2"_s), u"a=1  AND  b=2"_s);
    EXPECT_EQ(TUSqlBuilder::AddWhere_OR(u"a=1"_s, u"b=2"_s), u"a=1  OR  b=2"_s);
    EXPECT_EQ(TUSqlBuilder::AddWhere_OR(u"  "_s, u"b=2"_s), u"b=2"_s);
    EXPECT_EQ(TUSqlBuilder::AddWhere_AND(u"a=1"_s, QString()), u"a=1"_s);
    // A null and an empty QString compare equal, so this accepts either as the result of two blank
    // conditions.
    EXPECT_EQ(TUSqlBuilder::AddWhere_AND(u" \t"_s, QString()), QString());
}

TEST(USqlBuilder, ReplacesEveryWherePlaceholder) {
    EXPECT_EQ(TUSqlBuilder::ReplaceWhere(u"SELECT * FROM T_WHERE_"_s, u" "_s), u"SELECT * FROM T"_s);
    EXPECT_EQ(TUSqlBuilder::ReplaceWhere(u"SELECT * FROM T_WHERE_"_s, u"x=1"_s), u"SELECT * FROM T WHERE x=1 "_s);
    // The replacement brings its own leading and trailing space, so the second gap is two spaces
    // wide: one from the replacement and one from the original text.
    EXPECT_EQ(TUSqlBuilder::ReplaceWhere(u"A_WHERE_ B_WHERE_"_s, u"y"_s), u"A WHERE y  B WHERE y "_s);
}

TEST(USqlBuilder, LikePatternsMatchTheUsersTextLiterally) {
    EXPECT_EQ(TUSqlBuilder::EscapeLike(u"50%_a\\b"_s), u"50\\%\\_a\\\\b"_s);
    db_test::TDbFixture f;
    auto conn = db_test::Open(f.DbFile());
    conn->ExecSQL(
        u"CREATE TABLE N (V TEXT); INSERT INTO N VALUES ('50% off'), ('500 off'), ('a_b'), ('axb'), "
        u"('c\\d'), ('Rossi');"_s);
    auto matches = [&](const QString& a_pattern) {
        TSQLiteQuery q(*conn);
        // Without GROUP BY, group_concat returns one row even when nothing matches. That row is
        // NULL and reads as an empty string, so Fields(0) can be read in either case.
        q.SetSQL(u"SELECT group_concat(V, '|') FROM (SELECT V FROM N WHERE V LIKE :P"_s +
                 TUSqlBuilder::LikeEscapeClause() + u" ORDER BY V)"_s);
        q.ParamByName(u"P"_s).SetAsWideString(a_pattern);
        q.Open();
        return q.Fields(0).AsString();
    };
    // Without escaping, the percent sign would act as a wildcard and '500 off' would match too.
    EXPECT_EQ(matches(TUSqlBuilder::LikePattern_Contains(u"0%"_s)), u"50% off"_s);
    EXPECT_EQ(matches(TUSqlBuilder::LikePattern_Contains(u"a_"_s)), u"a_b"_s);
    EXPECT_EQ(matches(TUSqlBuilder::LikePattern_Contains(u"c\\"_s)), u"c\\d"_s);
    // SQLite's LIKE ignores case for ASCII letters by default, so the lower-case prefix finds
    // 'Rossi'.
    EXPECT_EQ(matches(TUSqlBuilder::LikePattern_StartsWith(u"ross"_s)), u"Rossi"_s);
    EXPECT_EQ(matches(TUSqlBuilder::LikePattern_StartsWith(u"%"_s)), QString());
}

TEST(PrimaryKeyHelper, RemovesEveryOccurrenceOfTheKeyKeepingTheOrder) {
    using TUSqlBuilder_Unit::TPrimaryKeyHelper;
    EXPECT_EQ(TPrimaryKeyHelper::RimuoviChiavePrimaria({3, 5, 3, 7}, 3), (QList<int32_t>{5, 7}));
    EXPECT_EQ(TPrimaryKeyHelper::RimuoviChiavePrimaria({}, 3), QList<int32_t>());
    EXPECT_EQ(TPrimaryKeyHelper::RimuoviChiavePrimariaNullaODuplicata({0, 2, 2}), (QList<int32_t>{0, 2, 2}));
}

TEST(SalvaNelDatabaseResult, CarriesOutcomeTextAndObject) {
    // Two results point at this one stack object, so a result must not delete the object it
    // carries.
    TObject obj;
    auto ok = TSalvaNelDatabaseResult::OK(&obj);
    EXPECT_TRUE(ok->GetRisultatoOK());
    EXPECT_EQ(ok->GetObj(), &obj);
    EXPECT_EQ(ok->GetErrorMessage(), QString());
    auto err = TSalvaNelDatabaseResult::ERR(u"no"_s);
    EXPECT_FALSE(err->GetRisultatoOK());
    EXPECT_EQ(err->GetObj(), nullptr);
    EXPECT_EQ(err->GetErrorMessage(), u"no"_s);
    auto errObj = TSalvaNelDatabaseResult::ERRObj(&obj);
    EXPECT_FALSE(errObj->GetRisultatoOK());
    EXPECT_EQ(errObj->GetObj(), &obj);
    try {
        throw TSalvaNelDatabaseException::CreateWithResult(err);
    } catch (const TSalvaNelDatabaseException& e) {
        // The exception's own message stays empty. The text "no" is reached through the result it
        // carries.
        EXPECT_EQ(e.Message(), QString());
        EXPECT_EQ(e.SNDBResult(), err);
    }
}

}  // namespace
