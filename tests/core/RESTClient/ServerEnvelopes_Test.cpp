/*
 * Pins the JSON texts exchanged with the server and the status messages shown around them, without
 * any network. Literal texts go into the readers and the resulting fields are checked; in the
 * other direction, requests are built and compared with the exact text they must produce. Readers
 * return an owning pointer that is null when the text is not theirs, so tests check it before
 * looking at fields. The connection status tests send through the process-wide message manager,
 * and the subscriptions made there are removed again.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_Booking_SelectOne_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TREST_InterfaceMethodParameters_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TREST_InterfaceMethodResponse_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ServerEnvelopes_Test_detail {

namespace {
// Accepts 38 characters: 32 hex digits, 4 hyphens and 2 braces. The comparison with toUpper()
// turns down lower-case digits, and the all-zero GUID is refused because it would mean that no id
// was generated.
bool IsBracedGuid(const QString& a_text) {
    return a_text.size() == 38 && a_text.startsWith(QLatin1Char('{')) && a_text.endsWith(QLatin1Char('}')) &&
           !TQBX_GUIDHelper::IsGUIDEmpty(a_text) && a_text == a_text.toUpper();
}
}  // namespace

// --- the command response envelope ---

TEST(ServerRestResponse, ReadsEveryMemberOfAResponse) {
    // The members have distinct values so that a mix-up between fields shows. The counters come
    // from nested objects: actionsCount from serverState, actionNumber and elapsedMs from
    // serverAction.
    const QString text =
        u"{\"response\":{\"token\":\"{T}\",\"cmdName\":\"peekBookingCode\",\"cmdExecuted\":1,\"errorMessage\":\"e\","
        u"\"resultDataFormat\":1,\"resultData\":\"MTIw\",\"resultData2Format\":0,\"resultData2\":\"x\","
        u"\"serverState\":{\"actionsCount\":77},\"serverAction\":{\"actionNumber\":5,\"elapsedMs\":12}}}"_s;
    const std::unique_ptr<TServerRestResponse> r = TServerRestResponse_JSONReader::ReadFromString(text);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FToken, u"{T}"_s);
    EXPECT_EQ(r->FCmdName, u"peekBookingCode"_s);
    EXPECT_TRUE(r->FExecuted);
    EXPECT_EQ(r->FErrorMessage, u"e"_s);
    EXPECT_EQ(r->FResultDataFormat, TServerRestResponse_ResultDataFormatEnum::srrrdf_Base64);
    // Format 1 marks the data as Base64, so the plain text of "MTIw" is "120"; FResultData2 is
    // checked as it arrived.
    EXPECT_EQ(r->Get_ResultData_AsPlainText(), u"120"_s);
    EXPECT_EQ(r->FResultData2, u"x"_s);
    EXPECT_EQ(r->FRESTRequest_OperationCount, 77);
    EXPECT_EQ(r->FRESTServer_ActionNumber, 5);
    EXPECT_EQ(r->FRESTRequest_ElapsedMs, 12);
}

TEST(ServerRestResponse, CmdExecutedIsTrueOnlyForTheNumberOneOrTheLiteralTrue) {
    // The reader does not convert loosely: the text "1" in quotes and the number 2 both count as
    // not executed.
    const struct {
        const char16_t* value;
        bool executed;
    } cases[] = {{u"1", true}, {u"true", true}, {u"\"1\"", false}, {u"2", false}, {u"0", false}, {u"false", false}};
    for (const auto& c : cases) {
        // The value is spliced in raw, so the quotes in a case decide whether the JSON holds a
        // string or a number.
        const QString text = u"{\"response\":{\"cmdExecuted\":"_s + QString::fromUtf16(c.value) + u"}}"_s;
        const auto r = TServerRestResponse_JSONReader::ReadFromString(text);
        ASSERT_TRUE(r) << text.toStdString();
        EXPECT_EQ(r->FExecuted, c.executed) << text.toStdString();
    }
    // A response without cmdExecuted still reads, and counts as not executed.
    const auto missing = TServerRestResponse_JSONReader::ReadFromString(u"{\"response\":{\"token\":\"a\"}}"_s);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->FExecuted);
}

TEST(ServerRestResponse, OnlyTheTwoExactBeginningsAreResponses) {
    // The check looks at the literal start of the text, not at parsed JSON. One blank after the
    // colon is accepted, but a blank before or just after the opening brace, or a capital R, is
    // not. ReadFromString applies the same gate and returns null for what fails it, even if the
    // JSON is otherwise valid.
    EXPECT_TRUE(TServerRestResponse_JSONReader::IsResponse(u"{\"response\":{}}"_s));
    EXPECT_TRUE(TServerRestResponse_JSONReader::IsResponse(u"{\"response\": {}}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::IsResponse(u" {\"response\":{}}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::IsResponse(u"{ \"response\":{}}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::IsResponse(u"{\"Response\":{}}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::ReadFromString(u" {\"response\":{\"cmdExecuted\":1}}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::ReadFromString(u"{}"_s));
    EXPECT_FALSE(TServerRestResponse_JSONReader::ReadFromString(QString()));
}

TEST(ServerRestResponse, AResponseThatStopsParsingGivesAnEmptyObject) {
    // The beginning is right, so an object is returned, but the closing braces are missing.
    // Nothing from the broken text is kept, not even the token "a": the result equals a newly made
    // response. Callers therefore cannot take a non-null result as proof of a complete answer.
    const auto r = TServerRestResponse_JSONReader::ReadFromString(u"{\"response\":{\"token\":\"a\""_s);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->UgualeA(std::make_unique<TServerRestResponse>().get()));
}

TEST(ServerRestResponse, AMemberThatCannotBeReadKeepsWhatWasReadBefore) {
    // The JSON here is valid, but resultDataFormat is a text where a number is expected. Reading
    // stops at that member: token and cmdExecuted, read before it, stay, while resultData stays
    // empty although it is present in the text.
    const auto r = TServerRestResponse_JSONReader::ReadFromString(
        u"{\"response\":{\"token\":\"a\",\"cmdExecuted\":1,\"resultDataFormat\":\"x\",\"resultData\":\"d\"}}"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FToken, u"a"_s);
    EXPECT_TRUE(r->FExecuted);
    EXPECT_TRUE(r->FResultData.isEmpty());
}

TEST(ServerRestResponse, ResultDataAsPlainTextByFormat) {
    TServerRestResponse r;
    r.FResultData = QString::fromLatin1(u"città è"_s.toUtf8().toBase64());
    // The nine UTF-8 bytes of the sample give twelve Base64 characters, so position 4 puts the
    // line break in the middle of the data. The decoder has to skip it, and the accents show that
    // the bytes are read as UTF-8.
    r.FResultData.insert(4, u"\r\n"_s);
    r.FResultDataFormat = TServerRestResponse_ResultDataFormatEnum::srrrdf_Base64;
    EXPECT_EQ(r.Get_ResultData_AsPlainText(), u"città è"_s);
    // A format number outside the known ones gives an empty text rather than the raw data.
    r.FResultDataFormat = TServerRestResponse_ResultDataFormatEnum(2);
    EXPECT_TRUE(r.Get_ResultData_AsPlainText().isEmpty());
    r.FResultDataFormat = TServerRestResponse_ResultDataFormatEnum::srrrdf_PlainText;
    // Plain text is handed back untouched, so the inserted line break is still in it.
    EXPECT_EQ(r.Get_ResultData_AsPlainText(), r.FResultData);
}

TEST(ServerRestResponse, DeepCloneIsEqualAndClearEmpties) {
    TServerRestResponse r;
    r.FToken = u"t"_s;
    r.FExecuted = true;
    r.FRESTServer_ActionNumber = 9;
    const auto copy = r.DeepClone();
    EXPECT_TRUE(copy->UgualeA(&r));
    EXPECT_FALSE(r.UgualeA(nullptr));
    // One change checks two things: the clone does not share its fields with the source, and the
    // elapsed time takes part in the comparison.
    copy->FRESTRequest_ElapsedMs = 1;
    EXPECT_FALSE(copy->UgualeA(&r));
    // Clear() is run on the source, whose fields were set above, so each checked value has to go
    // back to empty, false or zero.
    r.Clear();
    EXPECT_TRUE(r.FToken.isEmpty());
    EXPECT_FALSE(r.FExecuted);
    EXPECT_EQ(r.FRESTServer_ActionNumber, 0);
}

// --- the connection status vocabulary ---

TEST(ConnectionStatus, IsConnectedOnThisDeviceAlwaysAndOnAServerOnlyWhenConnected) {
    TDbConnectionStatus status;
    status.FDBMode = TDb_Enum::db_REST_mORMot;
    status.FServerStatus = TDb_Server_Connection_Status::db_scs_Connecting;
    EXPECT_FALSE(status.GetIsConnected());
    status.FServerStatus = TDb_Server_Connection_Status::db_scs_Connected;
    EXPECT_TRUE(status.GetIsConnected());
    // With the embedded database the server status plays no part: NotConnected still counts as
    // connected. With an unknown mode the answer is false.
    status.FDBMode = TDb_Enum::db_Embedded_FireDAC;
    status.FServerStatus = TDb_Server_Connection_Status::db_scs_NotConnected;
    EXPECT_TRUE(status.GetIsConnected());
    status.FDBMode = TDb_Enum::db_Unknown;
    EXPECT_FALSE(status.GetIsConnected());

    TDbConnectionStatus copy;
    copy.DeepCopyFrom(&status);
    EXPECT_EQ(copy.FDBMode, TDb_Enum::db_Unknown);
    // Copying from null resets the object instead of leaving it alone: the status copied just
    // before was NotConnected, and it becomes Idle.
    copy.DeepCopyFrom(nullptr);
    EXPECT_EQ(copy.FServerStatus, TDb_Server_Connection_Status::db_scs_Idle);
}

TEST(ConnectionStatus, DisplayTexts) {
    EXPECT_EQ(TDb_Enum_Helper::ToDisplayText(TDb_Enum::db_REST_mORMot), u"Server di rete"_s);
    // Values without a name of their own fall back to a text with the number in it, so an
    // unexpected value can still be displayed.
    EXPECT_EQ(TDb_Enum_Helper::ToDisplayText(TDb_Enum(7)), u"Db value: 7"_s);
    EXPECT_EQ(TDb_Server_Connection_Status_Helper::ToDisplayText(TDb_Server_Connection_Status::db_scs_Connected),
              u"Connesso"_s);
    EXPECT_EQ(TDb_Server_Connection_Status_Helper::ToDisplayText(TDb_Server_Connection_Status(9)),
              u"ConnectionStatus value: 9"_s);
}

TEST(ConnectionStatus, MessagesReachTheirSubscribersWithTheirFields) {
    // This manager is shared by the whole process. The two handlers capture local variables by
    // reference, so they must be unsubscribed before the test returns, or a later message would
    // write into variables that no longer exist.
    TMessageManager& manager = TMessageManager::DefaultManager();
    QList<TDb_Server_Connection_Status> seen;
    QString address;
    const int32_t a = manager.SubscribeToMessage<TViewConnectionStatusUpdateMessage>(
        [&](const void*, const TViewConnectionStatusUpdateMessage& m) {
            seen.append(m.FServerStatus);
            address = m.FServerAddressAndPort;
        });
    TDb_Enum changedMode = TDb_Enum::db_Unknown;
    const int32_t b = manager.SubscribeToMessage<TConnectionStatusChangedMessage>(
        [&](const void*, const TConnectionStatusChangedMessage& m) { changedMode = m.FDBMode; });

    // No event loop is run between sending and checking, so the messages have to reach their
    // handlers before the Send calls return.
    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status::db_scs_Connecting,
                                                             u"10.0.0.2:8188"_s, QString());
    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Embedded();
    TConnectionStatusChangedMessage::SendMessage(TDb_Enum::db_REST_mORMot,
                                                 TDb_Server_Connection_Status::db_scs_Connected, u"a"_s, u"b"_s);
    manager.Unsubscribe(a);
    manager.Unsubscribe(b);

    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], TDb_Server_Connection_Status::db_scs_Connecting);
    EXPECT_EQ(seen[1], TDb_Server_Connection_Status::db_scs_Idle);
    EXPECT_TRUE(address.isEmpty());
    EXPECT_EQ(changedMode, TDb_Enum::db_REST_mORMot);
    // The New_ functions hand the message back to the caller, which lets its fields be checked
    // without a subscriber.
    const auto select = TViewConnectionStatusUpdateMessage::New_UpdateUI_SelectDbLocation();
    EXPECT_EQ(select->FDBMode, TDb_Enum::db_Unknown);
    EXPECT_EQ(TViewConnectionStatusUpdateMessage::New_UpdateUI_Embedded()->FDBMode, TDb_Enum::db_Embedded_FireDAC);
}

// --- the interface-method envelope ---

TEST(InterfaceMethodEnvelope, EachRequestGetsItsOwnIdAndWritesEveryMember) {
    TREST_InterfaceMethodParameters a;
    // Clear() does more than empty the fields: after it the request has an id, and two cleared
    // requests must differ in it.
    a.Clear();
    TREST_InterfaceMethodParameters b;
    b.Clear();
    EXPECT_TRUE(IsBracedGuid(a.Request_UID));
    EXPECT_NE(a.Request_UID, b.Request_UID);

    a.MethodName = u"get_cfg_numerazione_ricevuta_fiscale"_s;
    // The whole text is compared, so member order counts too, and "data" must be written even when
    // there is no payload.
    EXPECT_EQ(TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(&a),
              u"{\"request_v1\":{\"requestUID\":\""_s + a.Request_UID +
                  u"\",\"method\":\"get_cfg_numerazione_ricevuta_fiscale\",\"data\":\"\"}}"_s);
    // A null request gives an empty text.
    EXPECT_TRUE(TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(nullptr).isEmpty());
}

TEST(InterfaceMethodEnvelope, APayloadIsEmbeddedAsTextWithAccentsEscaped) {
    TREST_InterfaceMethodParameters r;
    r.Clear();
    r.MethodName = u"set_cfg_numerazione_ricevuta_fiscale"_s;
    // The payload is itself JSON but travels as a string value, so its quotes are escaped once
    // more in the envelope.
    r.DataAsJSONText = u"{\"receiptNum\":{\"prefix\":\"Ricevuta è\"}}"_s;
    const QString text = TREST_InterfaceMethodParameters_JSONWriter::RestRequest_to_JSON(&r);
    // The comparison ignores case because the hex digits of an escape may be written as 00e8 or
    // 00E8.
    EXPECT_TRUE(text.contains(u"\"data\":\"{\\\"receiptNum\\\":{\\\"prefix\\\":\\\"Ricevuta \\u00e8\\\"}}\""_s,
                              Qt::CaseInsensitive))
        << text.toStdString();
    // No character above ASCII may be left anywhere in the text, which makes it independent of the
    // encoding used in transit.
    for (const QChar c : text) EXPECT_LT(c.unicode(), 128);
}

TEST(InterfaceMethodEnvelope, ResponseIsReadFromTheEnvelopeOrFromTheTopLevel) {
    // The members may sit inside "response" or directly at the top level, and both forms lead to
    // the same fields. An absent "error text" member is no failure; the field just stays empty.
    const auto wrapped = TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(
        u"{\"response\":{\"requestUID\":\"{R}\",\"responseUID\":\"{S}\",\"method\":\"m\",\"result\":1,"
        u"\"data\":\"{}\"}}"_s);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->Request_UID, u"{R}"_s);
    EXPECT_EQ(wrapped->Response_UID, u"{S}"_s);
    EXPECT_EQ(wrapped->MethodName, u"m"_s);
    EXPECT_TRUE(wrapped->ResultOK);
    EXPECT_EQ(wrapped->DataAsJSONText, u"{}"_s);
    EXPECT_TRUE(wrapped->ErrorText.isEmpty());

    const auto top = TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(
        u"{\"requestUID\":\"{R}\",\"result\":true}"_s);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Request_UID, u"{R}"_s);
    EXPECT_TRUE(top->ResultOK);
}

TEST(InterfaceMethodEnvelope, ResultIsOkOnlyForTheNumberOneOrTheLiteralTrue) {
    // The rule is the same strict one as for cmdExecuted: a quoted "1" or the number 2 is not a
    // success.
    for (const auto& [value, ok] : {std::pair{u"\"1\""_s, false}, {u"2"_s, false}, {u"1"_s, true}, {u"true"_s, true}}) {
        const auto r = TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(
            u"{\"response\":{\"result\":"_s + value + u"}}"_s);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ResultOK, ok) << value.toStdString();
    }
}

TEST(InterfaceMethodEnvelope, EmptyTextReadsAsAClearedResponseAndBadTextAsNone) {
    TREST_InterfaceMethodResponse_JSONReader reader;
    // The two entry points differ on empty text. String_to_Obj returns a cleared response, which
    // carries a new Response_UID but no Request_UID and is not OK.
    const auto empty = reader.String_to_Obj(QString());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(IsBracedGuid(empty->Response_UID));
    EXPECT_TRUE(empty->Request_UID.isEmpty());
    EXPECT_TRUE(empty->MethodName.isEmpty());
    EXPECT_FALSE(empty->ResultOK);
    EXPECT_TRUE(empty->DataAsJSONText.isEmpty());

    // The static reader returns null for empty text, for text that is not JSON, and for valid JSON
    // that is not an object, such as [1].
    EXPECT_FALSE(TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(QString()));
    EXPECT_FALSE(TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(u"not json"_s));
    EXPECT_FALSE(TREST_InterfaceMethodResponse_JSONReader::JSON_to_RestRequest(u"[1]"_s));
}

// --- the select-one-booking request ---

TEST(SelectOneBookingRequest, ForId42CarriesABracedTokenAndTheIdAsText) {
    // The number 42 is kept as the text "42" and is written in quotes. The token differs from run
    // to run, so the expected text is put together from the request itself.
    const auto request = TRESTRequestFactory_SelectBooking::CreateRequest(42);
    EXPECT_TRUE(IsBracedGuid(request->FToken));
    EXPECT_EQ(request->FBookingID, u"42"_s);
    const QString text = TRESTRequestFactory_SelectBooking::RequestModel_to_JSONString(request.get());
    EXPECT_EQ(text, u"{\"selectOneBooking\":{\"token\":\""_s + request->FToken + u"\",\"bookingId\":\"42\"}}"_s);

    // This call creates its token internally and returns just the text, so the result is parsed
    // and the id looked up instead of comparing the whole string.
    const std::unique_ptr<TJSONObject> parsed =
        TJSONObject::ParseJSONObject(TRESTRequestFactory_SelectBooking::CreateRequest_asJSONString(7));
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(parsed->GetObject(u"selectOneBooking"_s));
    EXPECT_EQ(parsed->GetObject(u"selectOneBooking"_s)->GetValue(u"bookingId"_s)->Value(), u"7"_s);
}

TEST(SelectOneBookingRequest, AnEmptyTokenIsStillWritten) {
    // The blanks around the id are gone in the written text, and an empty token appears as an
    // empty member rather than being left out.
    const TClientRestRequest_Booking_SelectOne request(QString(), u" 5 "_s);
    EXPECT_EQ(TRESTRequestFactory_SelectBooking::RequestModel_to_JSONString(&request),
              u"{\"selectOneBooking\":{\"token\":\"\",\"bookingId\":\"5\"}}"_s);
    EXPECT_FALSE(request.IsBookingIDNull());
}

TEST(SelectOneBookingRequest, ComparesCopiesAndClears) {
    // The constructor trims the token: " {T} " is stored as "{T}".
    const TClientRestRequest_Booking_SelectOne a(u" {T} "_s, u"9"_s);
    EXPECT_EQ(a.FToken, u"{T}"_s);
    const auto b = a.DeepClone();
    EXPECT_TRUE(a.UgualeA(b.get()));
    EXPECT_FALSE(a.UgualeA(nullptr));
    // The clone is independent, and the booking id counts in the comparison.
    b->FBookingID = u"10"_s;
    EXPECT_FALSE(a.UgualeA(b.get()));
    // A null source clears the target: the id "10" set above is gone afterwards.
    b->DeepCopy(nullptr);
    EXPECT_TRUE(b->IsBookingIDNull());
}

}  // namespace ServerEnvelopes_Test_detail
