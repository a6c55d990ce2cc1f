#include <gtest/gtest.h>

#include "RESTClient/InterfaceParameters/Request/TREST_InterfaceMethodParameters_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TREST_InterfaceMethodResponse_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "RESTClient/InterfaceParameters/TServerSide_Envelopes_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

TEST(ServerSideEnvelopes, EmptyCommandResponseIsExactlyTheServerStateSkeleton) {
    TServerRestResponse r;
    EXPECT_EQ(TServerRestResponse_JSONWriter().Serialize(&r),
              u"{\"response\":{\"serverState\":{\"actionsCount\":0},\"serverAction\":{\"actionNumber\":0,\"elapsedMs\":0}}}"_s);
    EXPECT_TRUE(TServerRestResponse_JSONWriter().Serialize(nullptr).isEmpty());
}

TEST(ServerSideEnvelopes, CommandResponseRoundTripsThroughTheClientReader) {
    TServerRestResponse r;
    r.FToken = u"{T}"_s;
    r.FCmdName = u"peekBookingCode"_s;
    r.FExecuted = true;
    r.FResultDataFormat = TServerRestResponse_ResultDataFormatEnum::srrrdf_Base64;
    r.FResultData = u"MTIz"_s;
    r.FResultData2 = u"plain"_s;
    r.FRESTRequest_OperationCount = 7;
    r.FRESTServer_ActionNumber = 3;
    r.FRESTRequest_ElapsedMs = 12;
    const QString text = TServerRestResponse_JSONWriter().Serialize(&r);
    EXPECT_TRUE(text.contains(u"\"resultDataFormat\":1,\"resultData\":\"MTIz\""_s));
    EXPECT_FALSE(text.contains(u"resultData2Format"_s));
    EXPECT_FALSE(text.contains(u"errorMessage"_s));
    auto back = TServerRestResponse_JSONReader::ReadFromString(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->UgualeA(&r));
}

TEST(ServerSideEnvelopes, InterfaceMethodResponseWithoutResultMemberWhenNotOK) {
    TREST_InterfaceMethodResponse r;
    r.Request_UID = u"{R}"_s;
    r.Response_UID = u"{S}"_s;
    r.MethodName = u"next_cfg_numerazione_ricevuta_fiscale"_s;
    EXPECT_EQ(TREST_InterfaceMethodResponse_JSONWriter::RestRequest_to_JSON(&r),
              u"{\"response\":{\"requestUID\":\"{R}\",\"responseUID\":\"{S}\",\"method\":"
              u"\"next_cfg_numerazione_ricevuta_fiscale\",\"data\":\"\"}}"_s);
    r.ResultOK = true;
    r.DataAsJSONText = u"{\"n\":1}"_s;
    auto back = TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(
        TREST_InterfaceMethodResponse_JSONWriter::RestRequest_to_JSON(&r));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ResultOK);
    EXPECT_EQ(back->DataAsJSONText, r.DataAsJSONText);
}

TEST(ServerSideEnvelopes, InterfaceMethodRequestReadWithOrWithoutWrapper) {
    TREST_InterfaceMethodParameters p;
    p.Clear();
    p.MethodName = u"get_cfg_numerazione_ricevuta_fiscale"_s;
    p.DataAsJSONText = u"{}"_s;
    auto back =
        TREST_InterfaceMethodParameters_JSONReader::JSON_to_RestRequest(TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(&p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Request_UID, p.Request_UID);
    EXPECT_EQ(back->MethodName, p.MethodName);
    auto bare = TREST_InterfaceMethodParameters_JSONReader::JSON_to_RestRequest(
        u"{\"requestUID\":\"{X}\",\"method\":\"m\",\"data\":12}"_s);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Request_UID, u"{X}"_s);
    EXPECT_EQ(bare->DataAsJSONText, u"12"_s);
    EXPECT_FALSE(TREST_InterfaceMethodParameters_JSONReader::JSON_to_RestRequest(u"[1]"_s));
    EXPECT_FALSE(TREST_InterfaceMethodParameters_JSONReader::JSON_to_RestRequest(u""_s));
}
