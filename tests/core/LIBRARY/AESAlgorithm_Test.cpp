/*
 * Checks AES in CBC mode, the padding helper and file encryption, with published vectors, round
 * trips and failing input. The tests obtain a provider for one mode from the factory; it takes key
 * and IV per call for bytes, but only a key for files, where the IV is stored in the first 16
 * bytes of the output. Byte methods report failure by raising Exception, file methods by returning
 * false with the old destination kept. CBC carries no authentication, so a wrong key is noticed
 * only through bad padding, and the wrong-key tests count refusals instead of expecting one each
 * time.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>

#include "CryptographyAndDigitalSignature/AESAlgorithm_Unit.h"
#include "CryptoTestSupport.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace AESAlgorithm_Test_detail {

using crypto_test::Hex;

namespace {
// The factory is a temporary that dies on return, so the provider must stay usable without it.
std::shared_ptr<IAESAlgorithm> AES(TAESAlgorithmMode a_mode) {
    return TAESProviderFactory(std::make_shared<TRandomBytesProviderFactory>()).GetAESProvider(a_mode);
}

// The marker returned when nothing is raised differs from the expected messages, so a missing
// exception fails the comparison. Exceptions of other types pass through.
QString ThrownMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<nothing raised>"_s;
}

const QByteArray kKey128 = Hex("000102030405060708090a0b0c0d0e0f");
}  // namespace

// NIST SP 800-38A, F.2.1, F.2.3 and F.2.5 (CBC-AES128/192/256 encryption).
TEST(AESAlgorithm, NISTCBCVectorsInUnpaddedModes) {
    const QByteArray iv = Hex("000102030405060708090a0b0c0d0e0f");
    // Four blocks, 64 bytes, so the chaining is tested too: each block after the first is mixed
    // with the cipher block before it.
    const QByteArray plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    struct Case {
        TAESAlgorithmMode Mode;
        const char* Key;
        const char* Cipher;
    };
    const Case cases[] = {
        {TAESAlgorithmMode::sea_AES_128_CBC_NOPadding, "2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {TAESAlgorithmMode::sea_AES_192_CBC_NOPadding, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {TAESAlgorithmMode::sea_AES_256_CBC_NOPadding,
         "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const Case& c : cases) {
        auto aes = AES(c.Mode);
        // Both directions are compared with the published bytes, since a round trip alone would
        // miss an error that encryption and decryption share.
        EXPECT_EQ(aes->EncryptBytes(plain, iv, Hex(c.Key)), Hex(c.Cipher)) << c.Key;
        EXPECT_EQ(aes->DecryptBytes(Hex(c.Cipher), iv, Hex(c.Key)), plain) << c.Key;
    }
}

TEST(AESAlgorithm, PaddedModeAddsPKCS7AndMatchesTheNISTFirstBlocks) {
    // The padded cipher text begins with the unpadded one and ends with one block of padding.
    const QByteArray key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = Hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const QByteArray cipher = AES(TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding)->EncryptBytes(plain, iv, key);
    // The plain text is exactly one block, so PKCS7 adds a whole block: 16 + 16 = 32 bytes.
    ASSERT_EQ(cipher.size(), 32);
    EXPECT_EQ(cipher.left(16), Hex("7649abac8119b246cee98e9b12e9197d"));
    // Decrypting in the unpadded mode leaves the padding in place, where it shows as sixteen bytes
    // of value 16.
    EXPECT_EQ(AES(TAESAlgorithmMode::sea_AES_128_CBC_NOPadding)->DecryptBytes(cipher, iv, key).right(16),
              QByteArray(16, '\x10'));
}

TEST(AESAlgorithm, EmptyAndOneBlockEdgeCases) {
    auto padded = AES(TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding);
    auto unpadded = AES(TAESAlgorithmMode::sea_AES_128_CBC_NOPadding);
    const QByteArray iv = padded->CreateRandomIV();
    // Even empty input gets a full block of padding, so the cipher text can be told from no data
    // at all; the unpadded mode turns nothing into nothing.
    const QByteArray emptyCipher = padded->EncryptBytes(QByteArray(), iv, kKey128);
    EXPECT_EQ(emptyCipher.size(), 16);
    EXPECT_TRUE(padded->DecryptBytes(emptyCipher, iv, kKey128).isEmpty());
    EXPECT_TRUE(unpadded->EncryptBytes(QByteArray(), iv, kKey128).isEmpty());
    EXPECT_TRUE(unpadded->DecryptBytes(QByteArray(), iv, kKey128).isEmpty());

    const QByteArray oneBlock("0123456789abcdef");
    const QByteArray cipher = padded->EncryptBytes(oneBlock, iv, kKey128);
    EXPECT_EQ(cipher.size(), 32);
    EXPECT_EQ(padded->DecryptBytes(cipher, iv, kKey128), oneBlock);
    // One byte over a block needs 15 bytes of padding and ends at 32 bytes, the same size as the
    // padded single block above.
    const QByteArray seventeen("0123456789abcdefg");
    EXPECT_EQ(padded->DecryptBytes(padded->EncryptBytes(seventeen, iv, kKey128), iv, kKey128), seventeen);
}

TEST(AESAlgorithm, EmptyIVIsSixteenZeroBytes) {
    auto aes = AES(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
    const QByteArray key(32, '\x42');
    EXPECT_EQ(aes->CreateEmptyIV(), QByteArray(16, '\0'));
    // CBC gives the same output for the same key, IV and text, so equal cipher texts show that an
    // empty IV argument is taken as the zero IV.
    EXPECT_EQ(aes->EncryptBytes("some text", QByteArray(), key),
              aes->EncryptBytes("some text", aes->CreateEmptyIV(), key));
    EXPECT_NE(aes->CreateRandomIV(), aes->CreateRandomIV());
}

TEST(AESAlgorithm, DecryptionFailuresRaise) {
    auto padded = AES(TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding);
    const QByteArray iv(16, '\0');
    const QByteArray cipher = padded->EncryptBytes("secret text", iv, kKey128);
    // Not whole blocks, nothing at all, a wrong key (bad padding), a wrong key length.
    EXPECT_THROW((void)padded->DecryptBytes(cipher.left(10), iv, kKey128), Exception);
    EXPECT_THROW((void)padded->DecryptBytes(QByteArray(), iv, kKey128), Exception);
    int refused = 0;
    for (int i = 1; i <= 20; ++i) {
        try {
            // Each of these keys has the right length, so only the padding check can refuse it.
            // The usual way to pass by chance is a last byte of 1, about once in 256 keys, which
            // leaves the limit of 15 in 20 a wide margin.
            const QByteArray plain = padded->DecryptBytes(cipher, iv, QByteArray(16, char(i)));
            EXPECT_NE(plain, QByteArray("secret text"));
        } catch (const Exception&) {
            ++refused;
        }
    }
    EXPECT_GE(refused, 15);  // a wrong key passes the padding check only by a rare chance
    // No AES key has 20 bytes. The next line uses 32, a valid AES length but not for a 128-bit
    // mode, then comes an IV of 8 bytes, neither empty nor one block.
    EXPECT_THROW((void)padded->DecryptBytes(cipher, iv, QByteArray(20, 'k')), Exception);
    EXPECT_THROW((void)padded->EncryptBytes("x", iv, QByteArray(32, 'k')), Exception);
    EXPECT_THROW((void)padded->EncryptBytes("x", QByteArray(8, '\0'), kKey128), Exception);
    // Without padding the input must fill whole blocks, and one byte does not.
    EXPECT_THROW((void)AES(TAESAlgorithmMode::sea_AES_128_CBC_NOPadding)->EncryptBytes("x", iv, kKey128), Exception);
}

TEST(AESAlgorithm, ModeTableAndTexts) {
    struct Case {
        TAESAlgorithmMode Mode;
        const char16_t* Text;
        int Bits;
        bool Padded;
    };
    const Case cases[] = {
        {TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding, u"AES128/CBC/PKCS7Padding", 128, true},
        {TAESAlgorithmMode::sea_AES_192_CBC_PKCS7Padding, u"AES192/CBC/PKCS7Padding", 192, true},
        {TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding, u"AES256/CBC/PKCS7Padding", 256, true},
        {TAESAlgorithmMode::sea_AES_128_CBC_NOPadding, u"AES128/CBC/NOPadding", 128, false},
        {TAESAlgorithmMode::sea_AES_192_CBC_NOPadding, u"AES192/CBC/NOPadding", 192, false},
        {TAESAlgorithmMode::sea_AES_256_CBC_NOPadding, u"AES256/CBC/NOPadding", 256, false},
    };
    for (const Case& c : cases) {
        auto aes = AES(c.Mode);
        EXPECT_EQ(aes->GetMode(), c.Mode);
        EXPECT_EQ(aes->GetModeAsDisplaytText(), QString::fromUtf16(c.Text));
        EXPECT_EQ(aes->GetKeyLengthInBits(), c.Bits);
        // The key length follows the mode, 16, 24 or 32 bytes, while the block and the IV stay at
        // 16 bytes in each mode.
        EXPECT_EQ(aes->GetKeyLengthInBytes(), c.Bits / 8);
        EXPECT_EQ(aes->GetIsPadded(), c.Padded);
        EXPECT_EQ(aes->GetBlockSizeInBytes(), 16);
        EXPECT_EQ(aes->GetIVSizeInBits(), 128);
    }
    // The casts make values outside the six modes; the message names the function and carries the
    // number.
    EXPECT_EQ(ThrownMessage([] { (void)TAESEncryptionHelper::GetKeyLengthInBits(TAESAlgorithmMode(6)); }),
              u"[AES] GetKeyLengthInBits Mode: 6"_s);
    EXPECT_EQ(ThrownMessage([] { (void)TAESEncryptionHelper::GetModeAsDisplaytText(TAESAlgorithmMode(9)); }),
              u"[AES] GetModeAsDisplaytText Mode: 9"_s);
    // Here the padding step is the one that refuses the unknown mode, as its message shows.
    EXPECT_EQ(ThrownMessage([] { (void)AES(TAESAlgorithmMode(6))->EncryptBytes("x", {}, kKey128); }),
              u"BytePadding Mode: 6"_s);
    // GetAESProvider without an argument gives AES-256 with PKCS7.
    EXPECT_EQ(AES(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding)->GetMode(),
              TAESProviderFactory(std::make_shared<TRandomBytesProviderFactory>()).GetAESProvider()->GetMode());
}

TEST(AESAlgorithm, KeyCheck) {
    QString message;
    for (int n : {16, 24, 32}) {
        // The check knows no mode: it accepts each of the three AES lengths and leaves the message
        // empty.
        EXPECT_TRUE(TAESEncryptionHelper::CheckValidKey(QByteArray(n, 'k'), message));
        EXPECT_TRUE(message.isEmpty());
    }
    EXPECT_FALSE(TAESEncryptionHelper::CheckValidKey(QByteArray(20, 'k'), message));
    EXPECT_EQ(message, u"Key length: 20, excpected length: 16, 24, 32."_s);
}

TEST(AESAlgorithm, FactoryNeedsARandomBytesFactory) {
    // A null factory is refused at construction, not at the first use of random bytes.
    EXPECT_EQ(ThrownMessage([] { TAESProviderFactory factory(nullptr); }),
              u"Argument is null: RandomBytesProviderFactory."_s);
}

// --- padding ---

struct TPaddingCase {
    TPaddingMode Mode;
    int Length;
    // Size after padding to blocks of 16 bytes; equal to Length where the mode adds nothing.
    int ExpectedLength;
};

class BytePaddingTest : public ::testing::TestWithParam<TPaddingCase> {};

// The original bytes must stay in front unchanged; what follows them is checked by the rule of the
// mode. For length 5 grown to 16, n is 11.
TEST_P(BytePaddingTest, LengthAndMarkerBytes) {
    const TPaddingCase c = GetParam();
    QByteArray bytes(c.Length, '\x55');
    // The block size is given in bits, so 128 means 16 bytes.
    TBytePaddingHelper::BytePadding(bytes, 128, c.Mode);
    ASSERT_EQ(bytes.size(), c.ExpectedLength);
    ASSERT_EQ(bytes.left(c.Length), QByteArray(c.Length, '\x55'));
    const int n = c.ExpectedLength - c.Length;
    // Zero and random padding add nothing to a length that is already a multiple of 16, and front
    // or back must not be called on an empty array.
    if (n == 0) return;
    const QByteArray pad = bytes.mid(c.Length);
    switch (c.Mode) {
        case TPaddingMode::pmZeroPadding:
            EXPECT_EQ(pad, QByteArray(n, '\0'));
            break;
        case TPaddingMode::pmANSIX923:
            // Zeros fill the space before the count. For length 15 the count is the only byte
            // added, and both sides here are empty.
            EXPECT_EQ(pad.left(n - 1), QByteArray(n - 1, '\0'));
            EXPECT_EQ(uint8_t(pad.back()), n);
            break;
        case TPaddingMode::pmISO10126:
            EXPECT_EQ(uint8_t(pad.back()), n);
            // The filler is random, so only its range can be checked: 255 does not occur in it.
            for (char b : pad.left(n - 1)) EXPECT_LE(uint8_t(b), 254);
            break;
        case TPaddingMode::pmISO7816:
            // A marker byte 0x80 starts the padding and zeros follow; no count is stored.
            EXPECT_EQ(uint8_t(pad.front()), 0x80);
            EXPECT_EQ(pad.mid(1), QByteArray(n - 1, '\0'));
            break;
        case TPaddingMode::pmPKCS7:
            // Each added byte holds the count, so length 31 gets a single byte of value 1.
            EXPECT_EQ(pad, QByteArray(n, char(n)));
            break;
        case TPaddingMode::pmRandomPadding:
            for (char b : pad) EXPECT_LE(uint8_t(b), 254);
            break;
    }
}

// The lengths cover empty input, exact multiples and partial blocks. On exact multiples the modes
// with a count or marker add a whole block, 0 to 16, 16 to 32 or 32 to 48, while zero and random
// padding keep the size.
INSTANTIATE_TEST_SUITE_P(
    AllModes, BytePaddingTest,
    ::testing::Values(
        TPaddingCase{TPaddingMode::pmZeroPadding, 0, 0}, TPaddingCase{TPaddingMode::pmZeroPadding, 32, 32},
        TPaddingCase{TPaddingMode::pmZeroPadding, 5, 16}, TPaddingCase{TPaddingMode::pmRandomPadding, 16, 16},
        TPaddingCase{TPaddingMode::pmRandomPadding, 17, 32}, TPaddingCase{TPaddingMode::pmANSIX923, 0, 16},
        TPaddingCase{TPaddingMode::pmANSIX923, 15, 16}, TPaddingCase{TPaddingMode::pmISO10126, 16, 32},
        TPaddingCase{TPaddingMode::pmISO10126, 3, 16}, TPaddingCase{TPaddingMode::pmISO7816, 32, 48},
        TPaddingCase{TPaddingMode::pmISO7816, 1, 16}, TPaddingCase{TPaddingMode::pmPKCS7, 0, 16},
        TPaddingCase{TPaddingMode::pmPKCS7, 16, 32}, TPaddingCase{TPaddingMode::pmPKCS7, 31, 32}));

TEST(BytePadding, CountAbove255LeavesCountingModesUnchanged) {
    // A block of 512 bytes would need a count that does not fit in the last byte.
    QByteArray bytes(10, 'a');
    // Filling 10 bytes up to 512 takes 502, more than one byte can hold, so the array is left as
    // it is.
    TBytePaddingHelper::BytePadding(bytes, 512 * 8, TPaddingMode::pmPKCS7);
    EXPECT_EQ(bytes.size(), 10);
    // This mode stores a marker instead of a count, so the same 502 bytes can be added.
    TBytePaddingHelper::BytePadding(bytes, 512 * 8, TPaddingMode::pmISO7816);
    EXPECT_EQ(bytes.size(), 512);
}

TEST(BytePadding, RemovePKCS7EdgeCases) {
    // Empty input comes back empty instead of raising, and a full block of padding also leaves
    // nothing.
    EXPECT_TRUE(TBytePaddingHelper::RemovePKCS7(QByteArray()).isEmpty());
    EXPECT_TRUE(TBytePaddingHelper::RemovePKCS7(QByteArray(16, '\x10')).isEmpty());
    // The input need not be a whole block: five bytes ending in two bytes of value 2 lose just
    // those two. The explicit length keeps the literal's terminator out.
    EXPECT_EQ(TBytePaddingHelper::RemovePKCS7(QByteArray("abc\x02\x02", 5)), QByteArray("abc"));
    EXPECT_EQ(TBytePaddingHelper::RemovePKCS7(QByteArray("abcdefghijklmno\x01", 16)), QByteArray("abcdefghijklmno"));
    // A bad last byte: zero, a run shorter than its value, a value above the block size.
    EXPECT_EQ(ThrownMessage([] { (void)TBytePaddingHelper::RemovePKCS7(QByteArray("abc\0", 4)); }),
              u"[PKCS7 Padding] ClearTextLen: 4, Count: 0, LastByteValue: 0"_s);
    // Count is the run of equal bytes at the end, counted up to the value of the last byte: one
    // byte of value 3 gives 1, so two are lacking.
    EXPECT_EQ(ThrownMessage([] { (void)TBytePaddingHelper::RemovePKCS7(QByteArray("abc\x01\x03", 5)); }),
              u"[PKCS7 Padding] ClearTextLen: 5, Count: 1, LastByteValue: 3"_s);
    EXPECT_EQ(ThrownMessage([] { (void)TBytePaddingHelper::RemovePKCS7(QByteArray(3, '\x05')); }),
              u"[PKCS7 Padding] ClearTextLen: 3, Count: 3, LastByteValue: 5"_s);
    // The run is long enough, 17 bytes of value 17, but the value exceeds the block size of 16 and
    // is refused for that.
    EXPECT_EQ(ThrownMessage([] { (void)TBytePaddingHelper::RemovePKCS7(QByteArray(20, '\x11')); }),
              u"[PKCS7 Padding] ClearTextLen: 20, Count: 17, LastByteValue: 17"_s);
}

// --- files ---

class AESFileTest : public ::testing::Test {
protected:
    // Creates the file or replaces its content, and returns its path. The QFile closes when it
    // goes out of scope, so the data is on disk before the caller uses the path.
    QString Write(const QString& a_name, const QByteArray& a_bytes) {
        const QString path = FDir.filePath(a_name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_bytes);
        return path;
    }
    // A file that cannot be opened reads as empty, so a test that expects an empty file first
    // asserts that the operation succeeded.
    static QByteArray Read(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each test has its own fixture object and so its own folder, deleted with its content at the
    // end.
    QTemporaryDir FDir;
    // 32 bytes, the key length of the AES-256 modes; the AES-128 test makes its own key.
    QByteArray FKey = QByteArray(32, '\x07');
};

TEST_F(AESFileTest, RoundTripWithProgressAndNewFolders) {
    QByteArray content;
    // Gives varied bytes in a size that takes more than one progress report. 200000 is a multiple
    // of 16, so the padding adds a whole block.
    for (int i = 0; i < 200000; ++i) content.append(char(i * 7));
    const QString plain = Write(u"plain.bin"_s, content);
    // Neither folder exists yet; EncryptFile has to create both, and DecryptFile the one for the
    // way back.
    const QString cipher = FDir.filePath(u"out/deeper/cipher.bin"_s);
    const QString back = FDir.filePath(u"back/plain.bin"_s);
    auto aes = AES(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
    int64_t lastTotal = 0, lastCurrent = 0;
    int reports = 0;
    ASSERT_TRUE(aes->EncryptFile(plain, cipher, FKey, [&](int64_t t, int64_t c) {
        lastTotal = t;
        lastCurrent = c;
        ++reports;
    }));
    EXPECT_GT(reports, 1);
    // Progress is measured on the plain text: the last report has current equal to total, without
    // counting the IV or the padding.
    EXPECT_EQ(lastTotal, content.size());
    EXPECT_EQ(lastCurrent, content.size());
    // Skips the IV, so that encrypted content is compared with plain content.
    EXPECT_NE(Read(cipher).mid(16, 64), content.left(64));
    ASSERT_TRUE(aes->DecryptFile(cipher, back, FKey, nullptr));
    EXPECT_EQ(Read(back), content);
}

TEST_F(AESFileTest, EmptyFileRoundTrips) {
    const QString plain = Write(u"empty.txt"_s, QByteArray());
    auto aes = AES(TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding);
    const QByteArray key(16, 'k');
    ASSERT_TRUE(aes->EncryptFile(plain, FDir.filePath(u"e.bin"_s), key, nullptr));
    EXPECT_EQ(Read(FDir.filePath(u"e.bin"_s)).size(), 32);  // IV and one block of padding
    ASSERT_TRUE(aes->DecryptFile(FDir.filePath(u"e.bin"_s), FDir.filePath(u"e.txt"_s), key, nullptr));
    EXPECT_TRUE(Read(FDir.filePath(u"e.txt"_s)).isEmpty());
}

TEST_F(AESFileTest, FailuresGiveFalseAndKeepTheOldDestination) {
    auto aes = AES(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
    const QString plain = Write(u"p.txt"_s, "hello world");
    const QString cipher = FDir.filePath(u"c.bin"_s);
    ASSERT_TRUE(aes->EncryptFile(plain, cipher, FKey, nullptr));
    const QString dest = Write(u"old.txt"_s, "previous content");

    // Empty source, missing source and empty destination each give false rather than an exception,
    // as do the two decryptions with an empty path.
    EXPECT_FALSE(aes->EncryptFile(QString(), cipher, FKey, nullptr));
    EXPECT_FALSE(aes->EncryptFile(FDir.filePath(u"missing"_s), cipher, FKey, nullptr));
    EXPECT_FALSE(aes->EncryptFile(plain, QString(), FKey, nullptr));
    EXPECT_FALSE(aes->DecryptFile(QString(), dest, FKey, nullptr));
    EXPECT_FALSE(aes->DecryptFile(cipher, QString(), FKey, nullptr));
    EXPECT_FALSE(aes->EncryptFile(plain, cipher, QByteArray(16, 'k'), nullptr));  // key of another mode
    // A wrong key fails the padding check, bar a rare chance per key.
    int refused = 0;
    for (int i = 1; i <= 8; ++i) {
        if (!aes->DecryptFile(cipher, dest, QByteArray(32, char(0x40 + i)), nullptr)) {
            ++refused;
            // The old content must survive a refused key, although the bad padding shows only at
            // the last block, so decrypted data must not reach the destination before that.
            EXPECT_EQ(Read(dest), QByteArray("previous content"));
        } else {
            // This key passed the padding check by chance and its wrong output replaced the file;
            // the old content is written back for the next round.
            EXPECT_NE(Read(dest), QByteArray("hello world"));
            Write(u"old.txt"_s, "previous content");
        }
    }
    EXPECT_GE(refused, 5);
    // Keeps the 16 bytes of the IV and 4 of the cipher text, which is not a whole block.
    const QString truncated = Write(u"t.bin"_s, Read(cipher).left(20));
    EXPECT_FALSE(aes->DecryptFile(truncated, dest, FKey, nullptr));
    EXPECT_EQ(Read(dest), QByteArray("previous content"));
}

TEST_F(AESFileTest, ProgressOfAWorkerThreadArrivesOnTheMainThread) {
    const QString plain = Write(u"big.bin"_s, QByteArray(300000, 'q'));
    const QString cipher = FDir.filePath(u"big.enc"_s);
    QThread* mainThread = QCoreApplication::instance()->thread();
    std::atomic<int> reports{0};
    std::atomic<bool> allOnMain{true};
    std::atomic<bool> ok{false};
    // The reports need a running event loop on the main thread, so the encryption goes to the
    // worker while this thread stays in exec.
    QEventLoop loop;
    std::thread worker([&] {
        auto aes = AES(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
        ok = aes->EncryptFile(plain, cipher, FKey, [&](int64_t, int64_t) {
            ++reports;
            if (QThread::currentThread() != mainThread) allOnMain = false;
        });
        // Queued after EncryptFile has returned, so it comes behind progress calls already waiting
        // for the main thread. Being queued, it also takes effect if the worker ends before exec
        // has started, where a direct quit would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Joined before the checks, so the worker no longer uses the locals it refers to.
    worker.join();
    EXPECT_TRUE(ok);
    EXPECT_GT(reports.load(), 1);
    EXPECT_TRUE(allOnMain);
}

}  // namespace AESAlgorithm_Test_detail
