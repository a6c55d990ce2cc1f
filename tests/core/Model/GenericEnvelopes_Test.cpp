#include <gtest/gtest.h>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Model/TGenericRequestDeserializerV1_Unit.h"
#include "Model/TGenericRequestSerializerV1_Unit.h"
#include "Model/TGenericResponseDeserializerV1_Unit.h"
#include "Model/TGenericResponseSerializerV1_Unit.h"

using namespace Qt::StringLiterals;

namespace GenericEnvelopes_Test_detail {

using crypto_test::TCryptoTest;

namespace {
TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTimeCore::EncodeDateTime(y, mo, d, h, mi, s, ms);
}

// What the server answers to a request, signed as the server signs it.
std::unique_ptr<TServerGenericResponse> ServerAnswer(const TClientGenericRequest& a_request) {
    auto r = std::make_unique<TServerGenericResponse>();
    r->ServerDtUTC = At(2024, 6, 1, 10, 15, 21, 250);
    r->ServerDisplayText = u"Calvexa Server"_s;
    r->ResponseId = u"{6B29FC40-CA47-1067-B31D-00DD010662DA}"_s;
    r->ResponseTitle = u"ClientDeviceAuth Start OK"_s;
    r->ResponseTo_RequestId = a_request.RequestId;
    r->ResponseBool = true;
    r->DataTitle = u"ClientDeviceAuth"_s;
    r->DataFormat = TRESTDataFormat::df_base64;
    r->Data = TRESTDataFormatHelper::Plain_to_Format(u"{\"a\":1}"_s, TRESTDataFormat::df_base64);
    r->Sign();
    return r;
}

QString SerializeRequest(const TClientGenericRequest& a_request) {
    return CreateGenericRequestSerializer()->Serialize(&a_request);
}
QString SerializeResponse(const TServerGenericResponse& a_response) {
    return TGenericResponseSerializerV1().Serialize(&a_response);
}
}  // namespace

using GenericEnvelopeTest = TCryptoTest;

TEST_F(GenericEnvelopeTest, RequestWithThreeFieldsWritesExactlyThemInOrder) {
    TClientGenericRequest r;
    r.ClientDtUTC = At(2024, 6, 1, 10, 15, 20, 500);
    r.RequestId = u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s;
    r.RequestTitle = u"ClientDeviceAuth Check"_s;
    EXPECT_EQ(SerializeRequest(r),
              u"{\"request\":{\"clientDt\":\"2024-06-01T10:15:20.500Z\","
              u"\"requestId\":\"{0F8FAD5B-D9CB-469F-A165-70867728950E}\","
              u"\"requestTitle\":\"ClientDeviceAuth Check\"}}"_s);
    r.Sign();
    EXPECT_EQ(SerializeRequest(r),
              u"{\"request\":{\"clientDt\":\"2024-06-01T10:15:20.500Z\","
              u"\"requestId\":\"{0F8FAD5B-D9CB-469F-A165-70867728950E}\","
              u"\"requestTitle\":\"ClientDeviceAuth Check\",\"signatureData\":\""_s +
                  r.FSignature_Salt + u"\",\"signature\":\""_s + r.FSignature_Value_Base64 + u"\"}}"_s);
    EXPECT_TRUE(CreateGenericRequestSerializer()->Serialize(nullptr).isEmpty());
}

TEST_F(GenericEnvelopeTest, FactoryMakesSignedRequests) {
    auto r = TClientGenericRequest_Factory::CreateRequest(u"ClientDeviceAuth Start"_s, u"ClientDeviceAuth"_s,
                                                          TRESTDataFormat::df_base64, QString(70, QLatin1Char('x')));
    EXPECT_EQ(r->RequestId.size(), 38);
    EXPECT_TRUE(r->RequestId.startsWith(QLatin1Char('{')));
    EXPECT_EQ(r->RequestId, r->RequestId.toUpper());
    EXPECT_TRUE(r->ClientId.isEmpty());
    EXPECT_GT(r->ClientDtUTC, 0.0);
    EXPECT_TRUE(r->Data.contains(u"\r\n"_s));  // 70 bytes give more than one line of Base64
    EXPECT_EQ(r->GetData_asPlainText(), QString(70, QLatin1Char('x')));
    EXPECT_TRUE(r->IsSignatureValid());

    auto plain = TClientGenericRequest_Factory::CreateRequest(u"T"_s, u"D"_s, TRESTDataFormat::df_plain, u"as is"_s);
    EXPECT_EQ(plain->Data, u"as is"_s);
    auto none = TClientGenericRequest_Factory::CreateRequest_NoData(u"Ping"_s);
    EXPECT_TRUE(none->Data.isEmpty());
    EXPECT_EQ(none->DataFormat, TRESTDataFormat::df_null);
    EXPECT_TRUE(none->IsSignatureValid());
    EXPECT_NE(none->RequestId, plain->RequestId);
}

TEST(RESTDataFormatHelper, Conversions) {
    EXPECT_TRUE(TRESTDataFormatHelper::Plain_to_Format(u"x"_s, TRESTDataFormat::df_null).isEmpty());
    EXPECT_EQ(TRESTDataFormatHelper::Plain_to_Format(u"x"_s, TRESTDataFormat::df_plain), u"x"_s);
    EXPECT_TRUE(TRESTDataFormatHelper::Plain_to_Format(QString(), TRESTDataFormat::df_base64).isEmpty());
    const QString longText = QString(120, QLatin1Char('z')) + u"è"_s;
    const QString b64 = TRESTDataFormatHelper::Plain_to_Format(longText, TRESTDataFormat::df_base64);
    EXPECT_EQ(b64.split(u"\r\n"_s).first().size(), 76);
    EXPECT_EQ(TRESTDataFormatHelper::ToPlainText(TRESTDataFormat::df_base64, b64), longText);
    EXPECT_TRUE(TRESTDataFormatHelper::ToPlainText(TRESTDataFormat::df_null, u"junk"_s).isEmpty());
    EXPECT_THROW((void)TRESTDataFormatHelper::ToPlainText(TRESTDataFormat(3), u"x"_s), Exception);
    EXPECT_THROW((void)TRESTDataFormatHelper::Plain_to_Format(u"x"_s, TRESTDataFormat(7)), Exception);
    EXPECT_THROW((void)TRESTDataFormatHelper::ToPlainText(TRESTDataFormat::df_base64, u"not base64!"_s), Exception);
}

TEST_F(GenericEnvelopeTest, RequestRoundTripThroughTheReceivingReader) {
    auto sent = TClientGenericRequest_Factory::CreateRequest(u"ClientDeviceAuth Start"_s, u"ClientDeviceAuth"_s,
                                                             TRESTDataFormat::df_plain, u"perché €"_s);
    const QString text = SerializeRequest(*sent);
    EXPECT_TRUE(text.contains(u"perch\\u00E9 \\u20AC"_s, Qt::CaseInsensitive)) << text.toStdString();
    for (QChar c : text) ASSERT_LT(c.unicode(), 128);
    TGenericRequestDeserializerV1 reader;
    ASSERT_TRUE(reader.CanDeserialize(text));
    auto received = reader.Deserialize(text);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Data, u"perché €"_s);
    EXPECT_EQ(received->RequestId, sent->RequestId);
    EXPECT_EQ(received->DataFormat, TRESTDataFormat::df_plain);
    EXPECT_TRUE(received->IsSignatureValid());
}

TEST_F(GenericEnvelopeTest, RequestReaderErrorTexts) {
    QString error;
    EXPECT_EQ(TClientGenericRequest_JSONReader_v1::JSON_to_Model(QString(), error), nullptr);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(TClientGenericRequest_JSONReader_v1::JSON_to_Model(u"{bad"_s, error), nullptr);
    EXPECT_EQ(error, u"[JSON Reader ClientGenericRequest] JSON Parse failed. Source.Length 4."_s);
    EXPECT_EQ(TClientGenericRequest_JSONReader_v1::JSON_to_Model(u"[1]"_s, error), nullptr);
    EXPECT_EQ(error, u"[JSON Reader ClientGenericRequest] Root is \"TJSONArray\". Source.Length 3."_s);
    EXPECT_EQ(TClientGenericRequest_JSONReader_v1::JSON_to_Model(u"{\"req\":{}}"_s, error), nullptr);
    EXPECT_EQ(error, u"[JSON Reader ClientGenericRequest] Create model failed. Source.Length 10."_s);
    const QString wrongKind = u"{\"request\":{\"dataFormat\":\"x\"}}"_s;
    EXPECT_EQ(TClientGenericRequest_JSONReader_v1::JSON_to_Model(wrongKind, error), nullptr);
    EXPECT_TRUE(error.startsWith(u"[JSON Reader ClientGenericRequest] Source.Length 30, EXP: "_s))
        << error.toStdString();
    EXPECT_FALSE(TClientGenericRequest_JSONReader_v1::IsRequest(u" {\"request\":{}}"_s));
    EXPECT_FALSE(TClientGenericRequest_JSONReader_v1::IsRequest(u"\n{\"request\":{}}"_s));
    EXPECT_TRUE(TClientGenericRequest_JSONReader_v1::IsRequest(u"{ \"request\":{}}"_s));
    EXPECT_FALSE(TClientGenericRequest_JSONReader_v1::IsRequest(QString()));
}

TEST_F(GenericEnvelopeTest, ResponseRoundTripAndSuccessFlag) {
    TClientGenericRequest request;
    request.RequestId = u"{A}"_s;
    auto sent = ServerAnswer(request);
    const QString text = SerializeResponse(*sent);
    EXPECT_TRUE(text.startsWith(u"{\"response\":{\"serverDt\":\"2024-06-01T10:15:21.250Z\",\"serverName\":"_s));
    EXPECT_TRUE(text.contains(u"\"success\":1,"_s));
    auto received = CreateGenericResponseDeserializer()->Deserialize(text);
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->ResponseBool);
    EXPECT_EQ(received->ResponseTo_RequestId, u"{A}"_s);
    EXPECT_EQ(received->GetData_asPlainText(), u"{\"a\":1}"_s);
    EXPECT_TRUE(received->IsSignatureValid());

    sent->ResponseBool = false;
    const QString failed = SerializeResponse(*sent);
    EXPECT_FALSE(failed.contains(u"success"_s));
    EXPECT_FALSE(CreateGenericResponseDeserializer()->Deserialize(failed)->ResponseBool);

    struct Case {
        const char16_t* Text;
        bool Success;
    };
    const Case cases[] = {{u"{\"response\":{\"success\":true}}", true},
                          {u"{\"response\":{\"success\":1}}", true},
                          {u"{\"response\":{\"success\":2}}", false},
                          {u"{\"response\":{\"success\":\"1\"}}", false},
                          {u"{\"response\":{}}", false}};
    for (const Case& c : cases) {
        auto r = CreateGenericResponseDeserializer()->Deserialize(QString::fromUtf16(c.Text));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ResponseBool, c.Success) << QString::fromUtf16(c.Text).toStdString();
    }
}

TEST_F(GenericEnvelopeTest, ResponseRecognitionAndRefusedTexts) {
    auto reader = CreateGenericResponseDeserializer();
    EXPECT_TRUE(reader->CanDeserialize(u"{\"response\":{}}"_s));
    EXPECT_TRUE(reader->CanDeserialize(u"{ \"response\":{}}"_s));
    EXPECT_FALSE(reader->CanDeserialize(u" {\"response\":{}}"_s));
    EXPECT_FALSE(reader->CanDeserialize(u"\r\n{\"response\":{}}"_s));
    EXPECT_FALSE(reader->CanDeserialize(u"{\"Response\":{}}"_s));
    for (const QString& text :
         {QString(), u"not json"_s, u"{\"request\":{}}"_s, u"{\"response\":5}"_s, u"[]"_s,
          u"{\"response\":{\"dataFormat\":\"x\"}}"_s, u"{\"response\":{\"serverDt\":\"garbage\"}}"_s})
        EXPECT_EQ(reader->Deserialize(text), nullptr) << text.toStdString();
    EXPECT_TRUE(TGenericResponseSerializerV1().Serialize(nullptr).isEmpty());
}

// Everything that travels is checked on arrival: any change on the way must be refused.
TEST_F(GenericEnvelopeTest, TamperedRequestsAreRefused) {
    auto sent = TClientGenericRequest_Factory::CreateRequest(u"ClientDeviceAuth Accept"_s, u"ClientDeviceAuth"_s,
                                                             TRESTDataFormat::df_base64, u"{\"step\":2}"_s);
    const QString text = SerializeRequest(*sent);
    auto roundTrip = TGenericRequestDeserializerV1().Deserialize(text);
    ASSERT_TRUE(roundTrip && roundTrip->IsSignatureValid());

    struct Case {
        const char* Name;
        std::function<QString(QString)> Tamper;
    };
    const Case cases[] = {
        {"changed data",
         [&](QString t) {
             return t.replace(sent->Data,
                              TRESTDataFormatHelper::Plain_to_Format(u"{\"step\":3}"_s, TRESTDataFormat::df_base64));
         }},
        {"changed title", [](QString t) { return t.replace(u"Accept"_s, u"Check"_s); }},
        {"changed id", [&](QString t) { return t.replace(sent->RequestId.mid(1, 8), u"00000000"_s); }},
        {"changed time",
         [](QString t) {
             const qsizetype hour = t.indexOf(u"T"_s, t.indexOf(u"clientDt"_s) + 11) + 1;
             return t.replace(hour, 2, t.mid(hour, 2) == u"23"_s ? u"22"_s : u"23"_s);
         }},
        {"changed signature",
         [&](QString t) {
             QString s = sent->FSignature_Value_Base64;
             s[0] = s[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
             return t.replace(sent->FSignature_Value_Base64, s);
         }},
        {"changed salt", [&](QString t) { return t.replace(sent->FSignature_Salt, sent->FSignature_Salt + u"1"_s); }},
        {"removed signature",
         [&](QString t) {
             return t.replace(u",\"signature\":\""_s + sent->FSignature_Value_Base64 + u"\""_s, QString());
         }},
        {"added auth",
         [](QString t) { return t.replace(u"\"signatureData\""_s, u"\"auth\":\"x\",\"signatureData\""_s); }},
    };
    for (const Case& c : cases) {
        const QString tampered = c.Tamper(text);
        ASSERT_NE(tampered, text) << c.Name;
        auto received = TGenericRequestDeserializerV1().Deserialize(tampered);
        EXPECT_TRUE(!received || !received->IsSignatureValid()) << c.Name;
    }

    // A peer holding another request key.
    TCryptoKeySettingsValues other = TCryptoKeySettingsValues::Defaults();
    other.SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ClientGenericRequest)] = QString(64, QLatin1Char('E'));
    QString error;
    ASSERT_TRUE(TCryptoKeySettings::Save(other, error));
    auto received = TGenericRequestDeserializerV1().Deserialize(text);
    ASSERT_TRUE(received);
    EXPECT_FALSE(received->IsSignatureValid()) << "wrong key";
}

TEST_F(GenericEnvelopeTest, TamperedResponsesAreRefused) {
    TClientGenericRequest request;
    request.RequestId = u"{11111111-2222-3333-4444-555555555555}"_s;
    auto sent = ServerAnswer(request);
    const QString text = SerializeResponse(*sent);
    ASSERT_TRUE(CreateGenericResponseDeserializer()->Deserialize(text)->IsSignatureValid());

    struct Case {
        const char* Name;
        std::function<QString(QString)> Tamper;
    };
    const Case cases[] = {
        {"changed data",
         [&](QString t) {
             return t.replace(sent->Data,
                              TRESTDataFormatHelper::Plain_to_Format(u"{\"a\":2}"_s, TRESTDataFormat::df_base64));
         }},
        {"success removed", [](QString t) { return t.replace(u"\"success\":1,"_s, QString()); }},
        {"answers another request", [](QString t) { return t.replace(u"11111111"_s, u"99999999"_s); }},
        {"error message added",
         [](QString t) { return t.replace(u"\"dataTitle\""_s, u"\"errorMessage\":\"x\",\"dataTitle\""_s); }},
        {"format changed", [](QString t) { return t.replace(u"\"dataFormat\":2"_s, u"\"dataFormat\":1"_s); }},
        {"changed signature",
         [&](QString t) {
             QString s = sent->FSignature_Value_Base64;
             s[5] = s[5] == QLatin1Char('z') ? QLatin1Char('y') : QLatin1Char('z');
             return t.replace(sent->FSignature_Value_Base64, s);
         }},
        {"emptied salt", [&](QString t) { return t.replace(sent->FSignature_Salt, QString()); }},
    };
    for (const Case& c : cases) {
        const QString tampered = c.Tamper(text);
        ASSERT_NE(tampered, text) << c.Name;
        auto received = CreateGenericResponseDeserializer()->Deserialize(tampered);
        EXPECT_TRUE(!received || !received->IsSignatureValid()) << c.Name;
    }
    // The display name is not signed: changing it keeps the response valid.
    auto renamed =
        CreateGenericResponseDeserializer()->Deserialize(QString(text).replace(u"Calvexa Server"_s, u"Other Server"_s));
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->IsSignatureValid());

    TCryptoKeySettingsValues other = TCryptoKeySettingsValues::Defaults();
    other.SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ServerGenericResponse)] = QString(32, QLatin1Char('1'));
    QString error;
    ASSERT_TRUE(TCryptoKeySettings::Save(other, error));
    EXPECT_FALSE(CreateGenericResponseDeserializer()->Deserialize(text)->IsSignatureValid()) << "wrong key";
}

TEST_F(GenericEnvelopeTest, DeepCopiesCarryTheSignature) {
    auto r = TClientGenericRequest_Factory::CreateRequest_NoData(u"Ping"_s);
    auto clone = r->DeepClone();
    EXPECT_EQ(clone->FSignature_Value_Base64, r->FSignature_Value_Base64);
    EXPECT_TRUE(clone->IsSignatureValid());
    TClientGenericRequest copy;
    EXPECT_THROW(copy.DeepCopy(nullptr), Exception);
    TServerGenericResponse response;
    EXPECT_THROW(response.DeepCopy(nullptr), Exception);
}

}  // namespace GenericEnvelopes_Test_detail
