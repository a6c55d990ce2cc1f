#include <gtest/gtest.h>

#include "CryptoTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/PBKDF2_Unit.h"

using namespace Qt::StringLiterals;
using crypto_test::Hex;
using crypto_test::Repeat;

TEST(HashProviderFactory, TableOfSizesAndNames) {
    struct Case {
        THashType Type;
        const char16_t* Name;
        int Size;
        int Block;
    };
    const Case cases[] = {{THashType::hp_SHA1, u"SHA1", 20, 64},
                          {THashType::hp_SHA2_256, u"SHA256", 32, 64},
                          {THashType::hp_SHA2_384, u"SHA384", 48, 128},
                          {THashType::hp_SHA2_512, u"SHA512", 64, 128}};
    THashProviderFactory factory;
    for (const Case& c : cases) {
        auto provider = factory.CreateHashProvider(c.Type);
        EXPECT_EQ(provider->GetHashType(), c.Type);
        EXPECT_EQ(provider->GetHashName(), QString::fromUtf16(c.Name));
        EXPECT_EQ(provider->GetHashSizeInBytes(), c.Size);
        EXPECT_EQ(provider->GetBlockSizeInBytes(), c.Block);
        EXPECT_EQ(provider->GetRecommendedKeySizeInBytes(), c.Block);
        EXPECT_EQ(factory.GetHashSizeInBytes(c.Type), c.Size);
        EXPECT_EQ(factory.GetHMACRecommendedKeySizeInBytes(c.Type), c.Block);
        EXPECT_EQ(provider->HashValue(QByteArray("abc")).size(), c.Size);
    }
}

TEST(HashProviderFactory, UnknownHashTypeRaisesWithClassName) {
    THashProviderFactory factory;
    try {
        (void)factory.CreateHashProvider(THashType(4));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[THashProviderFactory] HashType: 4"_s);
    }
}

TEST(HashProviders, DigestsOfAbc) {
    THashProviderFactory factory;
    EXPECT_EQ(factory.CreateHashProvider(THashType::hp_SHA1)->HashValue("abc"),
              Hex("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(factory.CreateHashProvider(THashType::hp_SHA2_256)->HashValue("abc"),
              Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(factory.CreateHashProvider(THashType::hp_SHA2_256)->HashValue(QByteArray()),
              Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

// RFC 2202 (HMAC-SHA-1) and RFC 4231 (HMAC-SHA-2).
TEST(HashProviders, HMACStandardVectors) {
    struct Case {
        THashType Type;
        QByteArray Key;
        QByteArray Data;
        const char* Mac;
    };
    const QByteArray hiThere("Hi There");
    const QByteArray jefeData("what do ya want for nothing?");
    const QByteArray bigKeyData("Test Using Larger Than Block-Size Key - Hash Key First");
    const Case cases[] = {
        {THashType::hp_SHA1, Repeat('\x0b', 20), hiThere, "b617318655057264e28bc0b6fb378c8ef146be00"},
        {THashType::hp_SHA1, "Jefe", jefeData, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {THashType::hp_SHA1, Repeat('\xaa', 20), Repeat('\xdd', 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {THashType::hp_SHA1, Repeat('\xaa', 80), bigKeyData, "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {THashType::hp_SHA2_256, Repeat('\x0b', 20), hiThere,
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {THashType::hp_SHA2_256, "Jefe", jefeData, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {THashType::hp_SHA2_256, Repeat('\xaa', 20), Repeat('\xdd', 50),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {THashType::hp_SHA2_256, Repeat('\xaa', 131), bigKeyData,
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {THashType::hp_SHA2_384, Repeat('\x0b', 20), hiThere,
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6"},
        {THashType::hp_SHA2_512, Repeat('\x0b', 20), hiThere,
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
         "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
    };
    THashProviderFactory factory;
    for (const Case& c : cases) EXPECT_EQ(factory.CreateHashProvider(c.Type)->HMAC(c.Data, c.Key), Hex(c.Mac)) << c.Mac;
}

TEST(HashProviders, HMACWithEmptyKeyAndData) {
    // HMAC-SHA256 of nothing under an empty key, a well-known value.
    EXPECT_EQ(THashProviderFactory().CreateHashProvider(THashType::hp_SHA2_256)->HMAC(QByteArray(), QByteArray()),
              Hex("b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"));
}

// RFC 6070 (PBKDF2-HMAC-SHA1) without the 16777216-iteration case, and RFC 7914 section 11
// for PBKDF2-HMAC-SHA256.
TEST(PBKDF2, StandardVectors) {
    struct Case {
        bool Sha256;
        QByteArray Password;
        QByteArray Salt;
        int Iterations;
        const char* Key;
    };
    const Case cases[] = {
        {false, "password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {false, "password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {false, "password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {false, "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {false, QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
        {true, "passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    TPBKDF2Provider provider;
    for (const Case& c : cases) {
        auto pbkdf2 = c.Sha256 ? provider.GetPBKDF2_HMAC_SHA256() : provider.GetPBKDF2_HMAC_SHA1();
        const QByteArray expected = Hex(c.Key);
        EXPECT_EQ(pbkdf2->DeriveKeyFromPassword(c.Password, c.Salt, c.Iterations, int(expected.size())), expected)
            << c.Key;
    }
}

TEST(PBKDF2, TextFormsAreUTF8AndZeroIterationsMean4096) {
    auto pbkdf2 = TPBKDF2Provider().GetPBKDF2_HMAC_SHA1();
    EXPECT_EQ(pbkdf2->GetAlgorithm(), TPBKDF2_Algorithm::PBKDF2_HMAC_SHA1);
    EXPECT_EQ(pbkdf2->GetOutputLengthInBytes(), 20);
    EXPECT_EQ(TPBKDF2Provider().GetPBKDF2_HMAC_SHA256()->GetOutputLengthInBytes(), 32);
    const QByteArray expected = Hex("4b007901b765489abead49d926f721d065a429c1");
    EXPECT_EQ(pbkdf2->DeriveKeyFromPassword(u"password"_s, u"salt"_s, 0, 20), expected);
    EXPECT_EQ(pbkdf2->DeriveKeyFromPassword(u"password"_s, QByteArray("salt"), -3, 20), expected);
    EXPECT_EQ(pbkdf2->DeriveKeyFromPassword(u"pässword"_s, u"salt"_s, 1, 20),
              pbkdf2->DeriveKeyFromPassword(QByteArray("p\xC3\xA4ssword"), QByteArray("salt"), 1, 20));
}

TEST(PBKDF2, CreationNeedsAHashProviderAndAKnownAlgorithm) {
    try {
        TPBKDF2 pbkdf2(TPBKDF2_Algorithm::PBKDF2_HMAC_SHA1, nullptr);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: HashProvider."_s);
    }
    try {
        (void)TPBKDF2_AlgorithmInfo::GetOutputLengthInBytes(TPBKDF2_Algorithm(7));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"PBKDF2_Algorithm 7 not implemented."_s);
    }
}
