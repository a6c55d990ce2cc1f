/*
 * Checks how the results of server operations are read from and written to JSON, where the fields
 * sit inside an outer "result" object. FromJSON reports a bad reply through the object it returns,
 * as not executed with error code 1 and a text, so the tests look at the flag, the code and the
 * text together. The specific results add their own members, which are tested mostly by writing an
 * object and reading it back.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;

TEST(RestOperationResult, AReplyThatIsNotJSONGivesErrorCodeOneAndTheReplysFirst80Characters) {
    const QString reply = u"<html>"_s + QString(100, QLatin1Char('x'));
    const auto r = TGetServerInfo_Result::FromJSON(reply);
    EXPECT_FALSE(r->FEseguito);
    EXPECT_EQ(r->FErrorCode, 1);
    EXPECT_TRUE(r->FErrorText.startsWith(u"Parse err! "_s));
    // The reply has 106 characters, 6 for the tag and 100 for the filling, and the error text ends
    // with the first 80: the tag and 74 times x.
    EXPECT_TRUE(r->FErrorText.endsWith(u" "_s + reply.left(80))) << r->FErrorText.toStdString();
    EXPECT_TRUE(r->FName.isEmpty());
}

TEST(RestOperationResult, AnEmptyReplyIsNotExecutedWithoutAnError) {
    const auto r = TRestOperationResult::FromJSON(QString());
    EXPECT_FALSE(r->FEseguito);
    // An empty reply carries code 0, so a caller who looks only at the error code would take it
    // for success; FEseguito is the field to test.
    EXPECT_EQ(r->FErrorCode, 0);
    EXPECT_TRUE(r->FErrorText.isEmpty());
}

TEST(RestOperationResult, AReplyWithoutTheResultObjectOrWithAWrongTypeIsAParseError) {
    for (const QString& reply : {u"{\"other\":1}"_s, u"{\"result\":{\"executed\":true,\"errorCode\":\"abc\"}}"_s,
                                 u"{\"result\":[1]}"_s}) {
        const auto r = TRestOperationResult::FromJSON(reply);
        // The second reply says executed is true but has an error code that is no number. The
        // parse error wins over the flag, so no half-read result passes for a success.
        EXPECT_FALSE(r->FEseguito) << reply.toStdString();
        EXPECT_EQ(r->FErrorCode, 1) << reply.toStdString();
        EXPECT_TRUE(r->FErrorText.startsWith(u"Parse err! "_s));
    }
}

TEST(RestOperationResult, ErrAsJSONTextGivesANotExecutedResultWithItsCode) {
    const QString text = TRestOperationResult::ErrAsJSONText(5);
    // The whole text is compared, so the order of the keys and the absence of spaces are part of
    // what is fixed here.
    EXPECT_EQ(text, u"{\"result\":{\"executed\":false,\"errorCode\":5,\"errorText\":\"ERR! ErrorCode: 5.\"}}"_s);
    const auto r = TRestOperationResult::FromJSON(text);
    EXPECT_FALSE(r->FEseguito);
    EXPECT_EQ(r->FErrorCode, 5);
    EXPECT_EQ(r->FErrorText, u"ERR! ErrorCode: 5."_s);
}

TEST(RestOperationResult, ServerInfoRoundTripsAndIgnoresFurtherMembers) {
    TGetServerInfo_Result info;
    info.FName = u"Calvexa Server"_s;
    info.FVersionNumber = 20240903;
    info.FVersionSeason = 2024;
    info.FVersionDisplayText = u"2024.9.3"_s;
    info.SetUpDateTime_AsDateTimeUTC(DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 30, 0, 0));
    QString text = info.ToJSON();
    // The unknown member goes in front of a known one, so the reader has to step over a whole
    // array and still find the name.
    text.replace(u"\"serverName\""_s, u"\"extra\":[1,2],\"serverName\""_s);
    const auto read = TGetServerInfo_Result::FromJSON(text);
    // The test never sets this flag: a newly built server information counts as executed and
    // writes that into its JSON.
    EXPECT_TRUE(read->FEseguito);
    EXPECT_EQ(read->FName, u"Calvexa Server"_s);
    EXPECT_EQ(read->FVersionNumber, 20240903);
    EXPECT_EQ(read->FVersionSeason, 2024);
    EXPECT_EQ(read->FVersionDisplayText, u"2024.9.3"_s);
    // 8:30 UTC on 1 July 2024 in seconds since 1970: 1719792000 for midnight plus 30600 for eight
    // and a half hours.
    EXPECT_EQ(read->FUpTime_AsUnixTime, 1719822600);
    EXPECT_EQ(read->GetUpDateTime_AsDateTimeUTC(), DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 30, 0, 0));
    // Rome is two hours ahead in July.
    EXPECT_EQ(read->GetUpDateTime_AsDateTimeLocal(), DateTimeCore::EncodeDateTime(2024, 7, 1, 10, 30, 0, 0));
    ASSERT_TRUE(read->ResultObject());
}

TEST(RestOperationResult, AddPOWithANullCollisionCarriesNone) {
    const auto r = TAddPO_Result::FromJSON(
        u"{\"result\":{\"executed\":true,\"errorCode\":0,\"errorText\":\"\",\"id\":\"15\",\"collisionData\":null}}"_s);
    EXPECT_TRUE(r->FEseguito);
    EXPECT_EQ(r->FPOId, u"15"_s);
    // A JSON null becomes a null pointer and not an empty collision, so callers must test the
    // pointer before they use it.
    EXPECT_EQ(r->CollisionDescription(), nullptr);
    EXPECT_EQ(r->ToDebugString(), u"OK POId: 15."_s);
}

TEST(RestOperationResult, AddPOReadsTheCollisionItCarriesAndWritesItBack) {
    TSaveBookingCollision collision;
    auto item = std::make_unique<TSaveBookingCollisionItem>();
    item->BookingId = u"7"_s;
    item->SpotId = u"{SPOT}"_s;
    item->Date = DateTimeCore::EncodeDate(2024, 8, 10);
    collision.CollisionList()->Add(std::move(item));
    auto item2 = std::make_unique<TSaveBookingCollisionItem>();
    item2->BookingId = u"8"_s;
    item2->SpotId = u"{SPOT}"_s;
    item2->Date = DateTimeCore::EncodeDate(2024, 8, 11);
    collision.CollisionList()->Add(std::move(item2));

    TAddPO_Result refused;
    refused.FEseguito = false;
    refused.FErrorCode = 7;
    refused.FErrorText = u"Posto occupato"_s;
    // The result gets the address of a local object. That object is declared before refused and so
    // outlives it.
    refused.SetCollisionDescriptionRef(&collision);
    const QString text = refused.ToJSON();
    EXPECT_TRUE(text.contains(u"\"collisionData\":{"_s));

    const auto read = TAddPO_Result::FromJSON(text);
    EXPECT_FALSE(read->FEseguito);
    EXPECT_EQ(read->FErrorCode, 7);
    EXPECT_EQ(read->FErrorText, u"Posto occupato"_s);
    ASSERT_NE(read->CollisionDescription(), nullptr);
    ASSERT_EQ(read->CollisionDescription()->CollisionList()->Count(), 2);
    // The lookup takes booking, spot and day together. It asks for the second item, so a reader
    // that stopped after the first would fail.
    EXPECT_TRUE(read->CollisionDescription()->CollisionList()->Exists(u"8"_s, u"{SPOT}"_s,
                                                                       DateTimeCore::EncodeDate(2024, 8, 11)));
    EXPECT_EQ(read->ToDebugString(), u"ERR! Op failed. Error code: 7Error message: Posto occupato."_s);
}

TEST(RestOperationResult, GetPOWithAnEmptyBookingIdOmitsIt) {
    TGetPO_Result empty;
    EXPECT_FALSE(empty.ToJSON().contains(u"bookingId"_s));
    // This search also covers bookingId, which begins with the same word, so neither key may
    // appear.
    EXPECT_FALSE(empty.ToJSON().contains(u"booking"_s));

    TGetPO_Result one;
    one.FBookingId = u"42"_s;
    one.FBookingAsJSONText = u"{\"v\":\"1\",\"id\":\"42\"}"_s;
    const auto read = TGetPO_Result::FromJSON(one.ToJSON());
    EXPECT_EQ(read->FBookingId, u"42"_s);
    // The booking travels as JSON but is handed back as text, with its members in the order they
    // were written.
    EXPECT_EQ(read->FBookingAsJSONText, u"{\"v\":\"1\",\"id\":\"42\"}"_s);
    EXPECT_EQ(read->ToDebugString(), u"OK BookingAsJSONText: {\"v\":\"1\",\"id\":\"42\"}."_s);

    // Null members are read as empty texts and not as a parse error, and the missing errorText
    // does no harm either.
    const auto nulls = TGetPO_Result::FromJSON(
        u"{\"result\":{\"executed\":true,\"errorCode\":0,\"bookingId\":null,\"booking\":null}}"_s);
    EXPECT_TRUE(nulls->FEseguito);
    EXPECT_TRUE(nulls->FBookingId.isEmpty());
    EXPECT_TRUE(nulls->FBookingAsJSONText.isEmpty());
}

TEST(RestOperationResult, DeleteAndDbInfoReadTheirKeys) {
    // Here executed arrives as the number 1 instead of true and still counts as executed.
    const auto deleted =
        TDeletePO_Result::FromJSON(u"{\"result\":{\"executed\":1,\"errorCode\":0,\"errorText\":\"\",\"id\":\"3\"}}"_s);
    EXPECT_TRUE(deleted->FEseguito);
    EXPECT_EQ(deleted->FPOId, u"3"_s);

    TGetDbInfo_Result db;
    db.FName = u"calvexa"_s;
    db.FVersion = u"12"_s;
    db.FDriver = u"SQLite"_s;
    const auto read = TGetDbInfo_Result::FromJSON(db.ToJSON());
    EXPECT_EQ(read->FName, u"calvexa"_s);
    EXPECT_EQ(read->FVersion, u"12"_s);
    EXPECT_EQ(read->FDriver, u"SQLite"_s);
    read->Clear();
    // A cleared result reads as not executed, so it cannot be mistaken for a success.
    EXPECT_FALSE(read->FEseguito);
    EXPECT_TRUE(read->FDriver.isEmpty());
}
