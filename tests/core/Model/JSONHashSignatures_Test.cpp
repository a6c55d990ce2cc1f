#include <gtest/gtest.h>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Model/THashBased_NoSalt_SignatureHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace JSONHashSignatures_Test_detail {

namespace {
class JSONHashSignatureTest : public crypto_test::TCryptoTest {
protected:
    void SetUp() override { TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 6, 1, 12, 0, 0, 0)); }
    void TearDown() override { TClock::SetFixedNow(0); }
    static void NextSecond() { TClock::SetFixedNow(TClock::Now() + DateTimeCore::kOneSecond); }

    static std::unique_ptr<TJSONObject> Parse(const QString& a_text) {
        auto v = TJSONValue::ParseJSONValue(a_text);
        return v && v->IsObject() ? std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(v.release())) : nullptr;
    }
};

QString HexHMAC(const QString& a_text, const QString& a_key) {
    return QString::fromLatin1(HashFunctions::HMAC(THashType::hp_SHA2_256, a_text.toUtf8(), a_key.toUtf8()).toHex());
}
}  // namespace

TEST_F(JSONHashSignatureTest, EngineSignsTimestampSaltAndData) {
    auto engine = THashBased_NoSalt_SignatureHelper_Factory().CreateSignatureHelper(1);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->GetVersion(), 1);
    engine->SetSalt(u"SALT"_s);
    engine->SetKey(u"KEY"_s);
    int64_t ts = 0;
    QString hash;
    engine->Sign(u"data"_s, ts, hash);
    EXPECT_EQ(ts, DateTimeCore::DateTimeToUnix(TClock::NowUTC()));
    EXPECT_EQ(hash, HexHMAC(QString::number(ts) + u"SALTdata"_s, u"KEY"_s));
    EXPECT_EQ(hash.size(), 64);
    EXPECT_TRUE(engine->CheckSignature(u"data"_s, ts, hash));
    EXPECT_FALSE(engine->CheckSignature(u"data"_s, ts, hash.toUpper()));
    EXPECT_FALSE(engine->CheckSignature(u"datA"_s, ts, hash));
    EXPECT_FALSE(engine->CheckSignature(u"data"_s, ts + 1, hash));
    EXPECT_THROW(engine->SetSalt(QString()), Exception);
    EXPECT_THROW(engine->SetKey(QString()), Exception);
}

TEST_F(JSONHashSignatureTest, DefaultsComeFromTheSettings) {
    auto engine = THashBased_NoSalt_SignatureHelper_Factory().CreateSignatureHelper(0);
    ASSERT_TRUE(engine);
    int64_t ts = 0;
    QString hash;
    engine->Sign(u"d"_s, ts, hash);
    const auto settings = TCryptoKeySettings::Get();
    EXPECT_EQ(hash, HexHMAC(QString::number(ts) + settings->JSONHashSignatureDefaultSalt + u"d"_s,
                            settings->JSONHashSignatureDefaultKey));
    EXPECT_TRUE(THashBased_NoSalt_SignatureHelper_Factory().CreateSignatureHelper(-4));
    EXPECT_FALSE(THashBased_NoSalt_SignatureHelper_Factory().CreateSignatureHelper(2));
}

TEST_F(JSONHashSignatureTest, SignaturesInDifferentSecondsDifferAndBothCheck) {
    auto helper = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper();
    TJSONObject a, b;
    helper->AddSignaturePair(&a, u"same data"_s, true);
    NextSecond();
    helper->AddSignaturePair(&b, u"same data"_s, true);
    EXPECT_NE(a.GetObject(u"signature"_s)->GetValue(u"timestamp"_s)->Value(),
              b.GetObject(u"signature"_s)->GetValue(u"timestamp"_s)->Value());
    EXPECT_NE(a.ToJSON(), b.ToJSON());
    EXPECT_TRUE(helper->CheckSignaturePair(&a, u"same data"_s));
    EXPECT_TRUE(helper->CheckSignaturePair(&b, u"same data"_s));
    EXPECT_FALSE(helper->CheckSignaturePair(&b, u"other data"_s));
}

TEST_F(JSONHashSignatureTest, LongAndShortNameForms) {
    auto helper = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper(u"S"_s, u"K"_s);
    TJSONObject longForm, shortForm;
    helper->AddSignaturePair(&longForm, u"x"_s, true);
    helper->AddSignaturePair(&shortForm, u"x"_s, false);
    const QString ts = QString::number(DateTimeCore::DateTimeToUnix(TClock::NowUTC()));
    const QString hash = HexHMAC(ts + u"Sx"_s, u"K"_s);
    EXPECT_EQ(longForm.ToJSON(),
              u"{\"signature\":{\"version\":1,\"timestamp\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);
    EXPECT_EQ(shortForm.ToJSON(), u"{\"signature\":{\"v\":1,\"ts\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);

    // Short names when "timestamp" is missing; long names once "timestamp" is above zero.
    auto shortOnly = Parse(u"{\"signature\":{\"v\":1,\"ts\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);
    EXPECT_TRUE(helper->CheckSignaturePair(shortOnly.get(), u"x"_s));
    auto both = Parse(u"{\"signature\":{\"v\":1,\"timestamp\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);
    EXPECT_FALSE(helper->CheckSignaturePair(both.get(), u"x"_s));  // the version comes from "version": missing
    auto bothWithVersion =
        Parse(u"{\"signature\":{\"v\":7,\"version\":1,\"timestamp\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);
    EXPECT_TRUE(helper->CheckSignaturePair(bothWithVersion.get(), u"x"_s));
    auto laterVersion = Parse(u"{\"signature\":{\"v\":2,\"ts\":"_s + ts + u",\"hash\":\""_s + hash + u"\"}}"_s);
    EXPECT_FALSE(helper->CheckSignaturePair(laterVersion.get(), u"x"_s));
    // Another salt or key.
    auto otherKey = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper(u"S"_s, u"K2"_s);
    EXPECT_FALSE(otherKey->CheckSignaturePair(&longForm, u"x"_s));
    auto defaults = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper();
    EXPECT_FALSE(defaults->CheckSignaturePair(&longForm, u"x"_s));
}

TEST_F(JSONHashSignatureTest, MalformedSignaturesCheckFalse) {
    auto helper = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper();
    EXPECT_FALSE(helper->CheckSignaturePair(nullptr, u"x"_s));
    for (const QString& text :
         {u"{}"_s, u"{\"signature\":5}"_s, u"{\"signature\":{}}"_s, u"{\"signature\":{\"v\":1,\"ts\":5}}"_s,
          u"{\"signature\":{\"v\":\"1\",\"ts\":5,\"hash\":\"ab\"}}"_s,
          u"{\"signature\":{\"v\":1,\"ts\":true,\"hash\":\"ab\"}}"_s}) {
        auto jo = Parse(text);
        ASSERT_TRUE(jo);
        EXPECT_FALSE(helper->CheckSignaturePair(jo.get(), u"x"_s)) << text.toStdString();
        EXPECT_FALSE(TJSONSignatureHelper().CheckSignaturePair(jo.get(), u"x"_s, QString())) << text.toStdString();
    }
}

TEST_F(JSONHashSignatureTest, HashDifferingOnlyInCaseChecksFalse) {
    auto helper = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper();
    TJSONObject jo;
    helper->AddSignaturePair(&jo, u"payload"_s, false);
    const QString hash = jo.GetObject(u"signature"_s)->GetValue(u"hash"_s)->Value();
    ASSERT_EQ(hash, hash.toLower());
    auto upper = Parse(jo.ToJSON().replace(hash, hash.toUpper()));
    ASSERT_NE(hash, hash.toUpper());
    EXPECT_FALSE(helper->CheckSignaturePair(upper.get(), u"payload"_s));
}

TEST_F(JSONHashSignatureTest, SaltedFormCarriesItsSalt) {
    TJSONSignatureHelper helper;
    TJSONObject jo;
    helper.AddSignaturePair(&jo, u"doc"_s, u"MYSALT"_s, u"MYKEY"_s);
    const TJSONObject* sig = jo.GetObject(u"signature"_s);
    ASSERT_TRUE(sig);
    ASSERT_EQ(sig->Count(), 4);
    EXPECT_EQ(sig->Pairs(0).Name(), u"version"_s);
    EXPECT_EQ(sig->Pairs(1).Name(), u"timestamp"_s);
    EXPECT_EQ(sig->Pairs(2).Name(), u"salt"_s);
    EXPECT_EQ(sig->Pairs(3).Name(), u"hash"_s);
    EXPECT_TRUE(helper.CheckSignaturePair(&jo, u"doc"_s, u"MYKEY"_s));
    EXPECT_FALSE(helper.CheckSignaturePair(&jo, u"doc"_s, u"OTHER"_s));
    EXPECT_FALSE(helper.CheckSignaturePair(&jo, u"doc2"_s, u"MYKEY"_s));

    TJSONObject noSalt;
    helper.AddSignaturePair(&noSalt, u"doc"_s, QString(), QString());
    EXPECT_EQ(noSalt.GetObject(u"signature"_s)->Count(), 3);
    EXPECT_TRUE(helper.CheckSignaturePair(&noSalt, u"doc"_s, QString()));

    // Version 0 with a time stamp and a hash is checked by the version-1 engine.
    auto zeroVersion = Parse(noSalt.ToJSON().replace(u"\"version\":1"_s, u"\"version\":0"_s));
    EXPECT_TRUE(helper.CheckSignaturePair(zeroVersion.get(), u"doc"_s, QString()));
}

TEST_F(JSONHashSignatureTest, AccumulatedDataIsEmptiedBySigningOnly) {
    auto helper = TJSONSharedHashBasedNoSaltSignatureHelperFactory().CreateJSONSignatureHelper();
    helper->AppendSignatureData(u"id-1"_s);
    helper->AppendSignatureData(int64_t(42));
    TJSONObject jo;
    helper->AddSignaturePair(&jo);
    EXPECT_FALSE(helper->CheckSignaturePair(&jo));  // emptied by signing
    EXPECT_TRUE(helper->CheckSignaturePair(&jo, u"id-142"_s));
    helper->AppendSignatureData(u"id-1"_s);
    helper->AppendSignatureData(42);
    EXPECT_TRUE(helper->CheckSignaturePair(&jo));
    EXPECT_TRUE(helper->CheckSignaturePair(&jo));  // checking keeps the data
}

TEST(SignatureDataBuilder, ValuesWithoutSeparators) {
    TSignatureDataBuilder b;
    b.Add(QString());
    b.Add(true);
    b.Add(int64_t(5));
    EXPECT_EQ(b.GetSignatureData(), u"true5"_s);
    EXPECT_EQ(b.ToString(), u"true5"_s);
    b.Add(false);
    b.Add(int64_t(-3));
    EXPECT_EQ(b.GetSignatureData(), u"true5false-3"_s);
    b.Clear();
    b.Add(TDateTime(0));
    b.Add(TDateTime(-1));
    EXPECT_EQ(b.GetSignatureData(), u"00"_s);
    b.Clear();
    b.Add(TDateTime(1.5));  // 1899-12-31 12:00
    EXPECT_EQ(b.GetSignatureData(), QString::number(693594LL * 86400000LL + 129600000LL));
}

TEST(JSONSharedReaderHelper, TypeStrictReaders) {
    auto v = TJSONValue::ParseJSONValue(
        u"{\"n\":12,\"f\":1.5,\"s\":\"txt\",\"t\":true,\"one\":1,\"num\":\"12\",\"o\":{},\"a\":[],"
        u"\"d\":\"2024-06-01T10:15:20.500Z\",\"bad\":\"yesterday\"}"_s);
    const TJSONObject* jo = v->AsObject();
    ASSERT_TRUE(jo);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadInt64(jo, u"n"_s), 12);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadInt64(jo, u"f"_s), 0);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadInt64(jo, u"num"_s), 0);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadInt64(jo, u"t"_s), 0);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadInt64(jo, u"missing"_s), 0);
    EXPECT_TRUE(TJSONSharedReaderHelper::ReadBool(jo, u"one"_s));
    EXPECT_FALSE(TJSONSharedReaderHelper::ReadBool(jo, u"t"_s));
    EXPECT_EQ(TJSONSharedReaderHelper::ReadString(jo, u"s"_s), u"txt"_s);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadString(jo, u"n"_s), u"12"_s);
    EXPECT_TRUE(TJSONSharedReaderHelper::ReadString(jo, u"t"_s).isEmpty());
    EXPECT_TRUE(TJSONSharedReaderHelper::ReadString(jo, u"o"_s).isEmpty());
    EXPECT_TRUE(TJSONSharedReaderHelper::GetObject(jo, u"o"_s));
    EXPECT_FALSE(TJSONSharedReaderHelper::GetObject(jo, u"a"_s));
    EXPECT_TRUE(TJSONSharedReaderHelper::GetArray(jo, u"a"_s));
    EXPECT_FALSE(TJSONSharedReaderHelper::GetObject(nullptr, u"o"_s));
    EXPECT_EQ(DateTimeCore::DateTimeToISO8601UTCText(TJSONSharedReaderHelper::ReadDateTimeUTCAsISO8601(jo, u"d"_s)),
              u"2024-06-01T10:15:20.500Z"_s);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadDateTimeUTCAsISO8601(jo, u"bad"_s), 0.0);
    EXPECT_EQ(TJSONSharedReaderHelper::ReadDateTimeUTCAsISO8601(jo, u"missing"_s), 0.0);
}

}  // namespace JSONHashSignatures_Test_detail
