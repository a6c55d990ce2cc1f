#include <gtest/gtest.h>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "CryptoTestSupport.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace BytesAndBase64_Test_detail {

using crypto_test::Hex;

namespace {
QString BytesAndBase64_Test_ThrownMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<nothing raised>"_s;
}
}  // namespace

TEST(BytesHelper, HexTextReadsEitherCaseAndWritesUpperCase) {
    const QByteArray bytes = TBytesHelper::HexStringToBytes(u"0aFF"_s);
    ASSERT_EQ(bytes.size(), 2);
    EXPECT_EQ(uint8_t(bytes[0]), 10);
    EXPECT_EQ(uint8_t(bytes[1]), 255);
    EXPECT_EQ(TBytesHelper::BytesToHexString(bytes), u"0AFF"_s);
    EXPECT_TRUE(TBytesHelper::HexStringToBytes(QString()).isEmpty());
}

TEST(BytesHelper, HexTextOfOddLengthOrForeignCharacterRaises) {
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([] { (void)TBytesHelper::HexStringToBytes(u"0aF"_s); }), u"Error Message"_s);
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([] { (void)TBytesHelper::HexStringToBytes(u"0G"_s); }), u"Error Message"_s);
}

TEST(BytesHelper, CompareNeedsSameLengthAndBytes) {
    EXPECT_TRUE(TBytesHelper::Compare(QByteArray(), QByteArray()));
    EXPECT_TRUE(TBytesHelper::Compare(Hex("0102"), Hex("0102")));
    EXPECT_FALSE(TBytesHelper::Compare(Hex("0102"), Hex("0103")));
    EXPECT_FALSE(TBytesHelper::Compare(Hex("0102"), Hex("010200")));
    EXPECT_FALSE(TBytesHelper::Compare(QByteArray(), Hex("00")));
}

TEST(BytesHelper, ExtractIVAndCipherSplitsAtTheSize) {
    QByteArray iv, cipher;
    TBytesHelper::ExtractIVAndChiper(Hex("01020304"), 4, iv, cipher);
    EXPECT_EQ(iv, Hex("01020304"));
    EXPECT_TRUE(cipher.isEmpty());
    TBytesHelper::ExtractIVAndChiper(Hex("01020304"), 0, iv, cipher);
    EXPECT_TRUE(iv.isEmpty());
    EXPECT_EQ(cipher, Hex("01020304"));
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { TBytesHelper::ExtractIVAndChiper(Hex("0102"), 3, iv, cipher); }),
              u"Argument out of range: IVSizeInBytes."_s);
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { TBytesHelper::ExtractIVAndChiper(Hex("0102"), -1, iv, cipher); }),
              u"Argument out of range: IVSizeInBytes."_s);
}

TEST(BytesHelper, CopyBytesChecksCountStartAndEnd) {
    const QByteArray src = Hex("01020304");
    EXPECT_EQ(TBytesHelper::CopyBytes(src, 1, 2), Hex("0203"));
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { (void)TBytesHelper::CopyBytes(src, 2, 3); }), u"Error Message"_s);
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { (void)TBytesHelper::CopyBytes(src, 0, -1); }),
              u"Argument is out of range: BytesCount."_s);
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { (void)TBytesHelper::CopyBytes(src, 0, 0); }), u"Argument is null: BytesCount."_s);
    EXPECT_EQ(BytesAndBase64_Test_ThrownMessage([&] { (void)TBytesHelper::CopyBytes(src, 4, 1); }),
              u"Argument is out of range: StartIndex. Range: 0 .. 3, index: 4."_s);
}

// RFC 4648, section 10.
TEST(Base64EncodingProvider, StandardVectors) {
    struct Case {
        const char* Plain;
        const char16_t* Encoded;
    };
    const Case cases[] = {{"", u""},
                          {"f", u"Zg=="},
                          {"fo", u"Zm8="},
                          {"foo", u"Zm9v"},
                          {"foob", u"Zm9vYg=="},
                          {"fooba", u"Zm9vYmE="},
                          {"foobar", u"Zm9vYmFy"}};
    TBase64EncodingProvider provider;
    for (const Case& c : cases) {
        const QByteArray plain(c.Plain);
        const QString encoded = QString::fromUtf16(c.Encoded);
        EXPECT_EQ(provider.EncodeBytesToOneLineString(plain), encoded) << c.Plain;
        EXPECT_EQ(provider.EncodeBytesToMultiLineString(plain), encoded) << c.Plain;
        EXPECT_EQ(provider.DecodeStringToBytes(encoded), plain) << c.Plain;
    }
}

TEST(Base64EncodingProvider, MultiLineBreaksAfterEvery76CharactersAndDecodesBack) {
    TBase64EncodingProvider provider;
    const QByteArray exactlyOneLine(57, 'x');
    EXPECT_EQ(provider.EncodeBytesToMultiLineString(exactlyOneLine).size(), 76);
    const QByteArray bytes(120, 'y');
    const QString text = provider.EncodeBytesToMultiLineString(bytes);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[1].size(), 76);
    EXPECT_FALSE(text.endsWith(u"\r\n"_s));
    EXPECT_EQ(provider.DecodeStringToBytes(text), bytes);
    EXPECT_EQ(provider.DecodeStringToBytes(QString(text).replace(u"\r\n"_s, u"\n"_s)), bytes);
}

TEST(Base64EncodingProvider, TextThatIsNotBase64Raises) {
    TBase64EncodingProvider provider;
    for (const QString& bad : {u"Zm9v!"_s, u"Zm9"_s, u"Zm 9v"_s, u"Zg=A"_s, u"é"_s}) {
        EXPECT_THROW((void)provider.DecodeStringToBytes(bad), EConvertError) << bad.toStdString();
        QByteArray out;
        EXPECT_FALSE(TBase64EncodingProvider::TryDecode(bad, out)) << bad.toStdString();
    }
}

}  // namespace BytesAndBase64_Test_detail
