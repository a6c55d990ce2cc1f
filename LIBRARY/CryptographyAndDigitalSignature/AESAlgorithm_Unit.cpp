/*
 * Encrypts and decrypts byte arrays and whole files with AES-CBC through OpenSSL's EVP interface.
 * Byte operations settle the input's length first, then check key and IV, and run everything
 * through one context with OpenSSL's own padding off; decryption strips the padding afterwards.
 * File operations share one streaming routine that leaves the padding to OpenSSL. Byte operations
 * report errors by raising, file operations by returning false. An algorithm object holds the
 * progress state of its current file operation, so it serves one file operation at a time.
 */
#include "CryptographyAndDigitalSignature/AESAlgorithm_Unit.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

// --- padding ---

void TBytePaddingHelper::BytePadding(QByteArray& a_bytes, int a_blockSizeInBits, TPaddingMode a_paddingMode) {
    // Integer division: 128 bits give 16 bytes, while a size from -7 to 7 gives 0 and is refused
    // by the next line, before it could become a divisor.
    const qsizetype blockSize = a_blockSizeInBits / 8;
    if (blockSize <= 0) throw Exception(Format(u"BytePadding BlockSizeInBits: %d"_s, {a_blockSizeInBits}));
    if (int(a_paddingMode) > int(TPaddingMode::pmRandomPadding))
        throw Exception(Format(u"BytePadding PaddingMode: %d"_s, {int(a_paddingMode)}));
    const qsizetype length = a_bytes.size();
    const bool multiple = length % blockSize == 0;
    // Zero and random padding leave no mark that can be recognised later, so input that already
    // fills whole blocks stays as it is. The other modes go on and add a full extra block, because
    // removal needs at least one padding byte to read.
    if (multiple && (a_paddingMode == TPaddingMode::pmZeroPadding || a_paddingMode == TPaddingMode::pmRandomPadding))
        return;
    // Rounds up to the next whole block, never to the current length, so n runs from 1 to
    // blockSize. With 16-byte blocks, 20 bytes grow to 32 (n = 12) and 16 bytes also grow to 32 (n
    // = 16).
    const qsizetype newLength = blockSize * (length / blockSize + 1);
    const qsizetype n = newLength - length;
    const bool countInLastByte = a_paddingMode == TPaddingMode::pmANSIX923 ||
                                 a_paddingMode == TPaddingMode::pmISO10126 || a_paddingMode == TPaddingMode::pmPKCS7;
    // These three modes store n in a single byte. A count that does not fit leaves the input
    // unpadded and raises nothing; with 16-byte blocks n is at most 16, so AES never gets here.
    if (countInLastByte && n > 255) return;

    // Starts as zeros, which is already the whole result for zero padding and the filler for ANSI
    // X9.23 and ISO 7816.
    QByteArray pad(n, '\0');
    switch (a_paddingMode) {
        case TPaddingMode::pmISO10126:
        case TPaddingMode::pmRandomPadding:
            for (qsizetype i = 0; i < n; ++i) pad[i] = char(TRandomBytesProvider_LockBox3::RandomBelow(255));
            break;
        case TPaddingMode::pmPKCS7:
            // Each padding byte carries the count: 13 bytes of plain text get three bytes of value
            // 3.
            pad.fill(char(n));
            break;
        default:
            break;
    }
    // Must come after the switch, since it overwrites the last filler byte with the count. The
    // index is valid because n is at least 1 here.
    if (a_paddingMode == TPaddingMode::pmANSIX923 || a_paddingMode == TPaddingMode::pmISO10126) pad[n - 1] = char(n);
    // ISO 7816 marks the start of the padding rather than its length: 0x80 followed by zeros, or
    // 0x80 alone when n is 1.
    if (a_paddingMode == TPaddingMode::pmISO7816) pad[0] = char(0x80);
    a_bytes.append(pad);
}

// Takes the last byte as the expected count and walks backwards to confirm that many equal bytes.
// A block ending in 3, 3, 3 loses three bytes; one ending in 2, 3, 3 gives a count of 2 against a
// value of 3 and raises. A block made of sixteen bytes of value 16 comes back empty, which is how
// an empty plain text survives the round trip.
QByteArray TBytePaddingHelper::RemovePKCS7(const QByteArray& a_bytes) {
    // Empty input has no last byte to read and is returned as empty instead of raising;
    // DecryptBytes refuses an empty padded cipher text before it comes to this.
    if (a_bytes.isEmpty()) return {};
    const qsizetype length = a_bytes.size();
    const int value = uint8_t(a_bytes.at(length - 1));
    int count = 0;
    // Stopping at value matters: plain text may itself end in the same byte. With 3, 3, 3, 3 at
    // the end and a value of 3, only three bytes count as padding and the fourth stays in the
    // text.
    for (qsizetype i = length - 1; i >= 0 && count < value; --i) {
        if (uint8_t(a_bytes.at(i)) != value) break;
        ++count;
    }
    // A last byte above the block size is not PKCS #7 either: taking such bytes as plain text
    // would report a wrong key or a damaged cipher text as a good decryption.
    if (value == 0 || value > 16 || count != value)
        throw Exception(
            Format(u"[PKCS7 Padding] ClearTextLen: %d, Count: %d, LastByteValue: %d"_s, {int(length), count, value}));
    return a_bytes.left(length - value);
}

// --- mode helper ---

QString TAESEncryptionHelper::GetModeAsDisplaytText(TAESAlgorithmMode a_mode) {
    switch (a_mode) {
        case TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding:
            return u"AES128/CBC/PKCS7Padding"_s;
        case TAESAlgorithmMode::sea_AES_192_CBC_PKCS7Padding:
            return u"AES192/CBC/PKCS7Padding"_s;
        case TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding:
            return u"AES256/CBC/PKCS7Padding"_s;
        case TAESAlgorithmMode::sea_AES_128_CBC_NOPadding:
            return u"AES128/CBC/NOPadding"_s;
        case TAESAlgorithmMode::sea_AES_192_CBC_NOPadding:
            return u"AES192/CBC/NOPadding"_s;
        case TAESAlgorithmMode::sea_AES_256_CBC_NOPadding:
            return u"AES256/CBC/NOPadding"_s;
    }
    // Reached only by a number cast to the enum that matches no mode. The switch has no default,
    // so compilers that warn about unhandled enum values can point here when a mode is added.
    throw Exception(Format(u"[AES] GetModeAsDisplaytText Mode: %d"_s, {int(a_mode)}));
}

// Accepts any of the three AES key lengths without knowing the mode. The match between key and
// mode is a stricter test, made by CheckKeyAndIV for bytes and in ProcessFile for files.
bool TAESEncryptionHelper::CheckValidKey(const QByteArray& a_key, QString& a_errorMessage) {
    const qsizetype n = a_key.size();
    if (n == 16 || n == 24 || n == 32) {
        a_errorMessage.clear();
        return true;
    }
    a_errorMessage = Format(u"Key length: %d, excpected length: %d, %d, %d."_s, {int(n), 16, 24, 32});
    return false;
}

int TAESEncryptionHelper::GetKeyLengthInBits(TAESAlgorithmMode a_mode) {
    switch (a_mode) {
        case TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding:
        case TAESAlgorithmMode::sea_AES_128_CBC_NOPadding:
            return 128;
        case TAESAlgorithmMode::sea_AES_192_CBC_PKCS7Padding:
        case TAESAlgorithmMode::sea_AES_192_CBC_NOPadding:
            return 192;
        case TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding:
        case TAESAlgorithmMode::sea_AES_256_CBC_NOPadding:
            return 256;
    }
    throw Exception(Format(u"[AES] GetKeyLengthInBits Mode: %d"_s, {int(a_mode)}));
}

int TAESEncryptionHelper::GetKeyLengthInBytes(TAESAlgorithmMode a_mode) { return GetKeyLengthInBits(a_mode) / 8; }

bool TAESEncryptionHelper::GetIsPadded(TAESAlgorithmMode a_mode) {
    const int m = int(a_mode);
    if (m < 0 || m > int(TAESAlgorithmMode::sea_AES_256_CBC_NOPadding))
        throw Exception(Format(u"[AES] GetIsPadded Mode: %d"_s, {m}));
    // Relies on the order of the enum: the padded modes are 0 to 2, so a mode added elsewhere
    // needs this comparison changed, and its twin in IsPaddedOrRaise.
    return m <= int(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
}

// --- the algorithm ---

TSetIVHelper::TSetIVHelper(const QByteArray& a_iv)
    : FIV(a_iv), FActualIV(a_iv.isEmpty() ? QByteArray(16, '\0') : a_iv) {}

namespace {
// Lets a unique_ptr release the OpenSSL context on every way out, including the early returns and
// exceptions of the code that uses it.
struct TCipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* a_ctx) const { EVP_CIPHER_CTX_free(a_ctx); }
};
using TCipherContext = std::unique_ptr<EVP_CIPHER_CTX, TCipherContextDeleter>;

// An unknown mode has already raised in GetKeyLengthInBits, so the default branch can only mean
// 256 bits.
const EVP_CIPHER* CipherOf(TAESAlgorithmMode a_mode) {
    switch (TAESEncryptionHelper::GetKeyLengthInBits(a_mode)) {
        case 128:
            return EVP_aes_128_cbc();
        case 192:
            return EVP_aes_192_cbc();
        default:
            return EVP_aes_256_cbc();
    }
}

[[noreturn]] void RaiseBytePaddingMode(TAESAlgorithmMode a_mode) {
    throw Exception(Format(u"BytePadding Mode: %d"_s, {int(a_mode)}));
}

// Same test as GetIsPadded, but an unknown mode raises with the byte padding message. EncryptBytes
// and DecryptBytes call it first, so a bad mode is reported before any fault in the data or the
// key.
bool IsPaddedOrRaise(TAESAlgorithmMode a_mode) {
    const int m = int(a_mode);
    if (m < 0 || m > int(TAESAlgorithmMode::sea_AES_256_CBC_NOPadding)) RaiseBytePaddingMode(a_mode);
    return m <= int(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
}

// Must run before NewContext, which hands OpenSSL bare pointers: the cipher reads as many bytes as
// the mode needs and cannot notice a shorter array. A 16-byte key with a 256-bit mode would be
// read 16 bytes past its data.
void CheckKeyAndIV(TAESAlgorithmMode a_mode, const QByteArray& a_key, const QByteArray& a_actualIV) {
    const int expected = TAESEncryptionHelper::GetKeyLengthInBytes(a_mode);
    if (a_key.size() != expected)
        throw Exception(Format(u"[AES] Key length: %d, expected length: %d."_s, {int(a_key.size()), expected}));
    if (a_actualIV.size() != TAESEncryptionHelper::GetIVSizeInBytes())
        throw Exception(Format(u"[AES] IV length: %d, expected length: %d."_s,
                               {int(a_actualIV.size()), TAESEncryptionHelper::GetIVSizeInBytes()}));
}

// Builds a context ready for EVP_CipherUpdate, in either direction. Key and IV must already have
// the mode's lengths. With a_padding set, OpenSSL adds or removes PKCS #7 itself; without it, the
// total input has to be whole blocks.
TCipherContext NewContext(bool a_encrypt, TAESAlgorithmMode a_mode, const QByteArray& a_key, const QByteArray& a_iv,
                          bool a_padding) {
    TCipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw Exception(u"[AES] Cannot create the cipher context."_s);
    const auto* key = reinterpret_cast<const unsigned char*>(a_key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(a_iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), CipherOf(a_mode), nullptr, key, iv, a_encrypt ? 1 : 0) != 1)
        throw Exception(u"[AES] Cannot start the cipher."_s);
    // Comes after the init because the setting belongs to a context that already has its cipher.
    // OpenSSL pads by default, so the 0 is what keeps byte operations from being padded twice.
    EVP_CIPHER_CTX_set_padding(ctx.get(), a_padding ? 1 : 0);
    return ctx;
}

// Runs whole blocks through a context without padding.
QByteArray RunBlocks(EVP_CIPHER_CTX* a_ctx, const QByteArray& a_input) {
    // EVP_CipherUpdate may need room for up to one block beyond its input, hence the extra 16
    // bytes; the truncate below cuts the array to what was really written.
    QByteArray output(a_input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (!a_input.isEmpty() &&
        EVP_CipherUpdate(a_ctx, out, &written, reinterpret_cast<const unsigned char*>(a_input.constData()),
                         int(a_input.size())) != 1)
        throw Exception(u"[AES] The cipher failed."_s);
    // With padding off this writes no bytes, but it fails if a partial block is left over.
    if (EVP_CipherFinal_ex(a_ctx, out + written, &finalWritten) != 1) throw Exception(u"[AES] The cipher failed."_s);
    output.truncate(written + finalWritten);
    return output;
}
}  // namespace

TAESAlgorithm_LockBox3::TAESAlgorithm_LockBox3(TAESAlgorithmMode a_mode,
                                               std::shared_ptr<IRandomBytesProvider> a_randomBytesProvider)
    : FMode(a_mode), FRandomBytesProvider(std::move(a_randomBytesProvider)) {
    if (!FRandomBytesProvider) throw Exception(u"Argument is null: RandomBytesProvider."_s);
}

QString TAESAlgorithm_LockBox3::GetModeAsDisplaytText() const {
    return TAESEncryptionHelper::GetModeAsDisplaytText(FMode);
}
int TAESAlgorithm_LockBox3::GetKeyLengthInBits() const { return TAESEncryptionHelper::GetKeyLengthInBits(FMode); }
int TAESAlgorithm_LockBox3::GetKeyLengthInBytes() const { return TAESEncryptionHelper::GetKeyLengthInBytes(FMode); }
bool TAESAlgorithm_LockBox3::GetIsPadded() const { return TAESEncryptionHelper::GetIsPadded(FMode); }
QByteArray TAESAlgorithm_LockBox3::CreateEmptyIV() { return QByteArray(GetIVSizeInBytes(), '\0'); }
QByteArray TAESAlgorithm_LockBox3::CreateRandomIV() { return FRandomBytesProvider->GetRandomBytes(GetIVSizeInBytes()); }

// Pads by hand, then encrypts with OpenSSL's padding off. In a padded mode 5 bytes of plain text
// give 16 bytes of cipher text, and 16 give 32.
QByteArray TAESAlgorithm_LockBox3::EncryptBytes(const QByteArray& a_plain, const QByteArray& a_iv,
                                                const QByteArray& a_key) {
    QByteArray input = a_plain;
    if (IsPaddedOrRaise(FMode)) {
        TBytePaddingHelper::BytePadding(input, 128, TPaddingMode::pmPKCS7);
    } else if (input.size() % 16 != 0) {
        throw Exception(
            Format(u"[AES] Plain length: %d is not a whole number of %d-byte blocks."_s, {int(input.size()), 16}));
    }
    // Only an unpadded mode can get here with nothing, since padding turns empty input into 16
    // bytes. The return comes before the key check, so the key is not looked at in that case.
    if (input.isEmpty()) return {};
    const TSetIVHelper iv(a_iv);
    CheckKeyAndIV(FMode, a_key, iv.FActualIV);
    auto ctx = NewContext(true, FMode, a_key, iv.FActualIV, false);
    return RunBlocks(ctx.get(), input);
}

QByteArray TAESAlgorithm_LockBox3::DecryptBytes(const QByteArray& a_cipher, const QByteArray& a_iv,
                                                const QByteArray& a_key) {
    const bool padded = IsPaddedOrRaise(FMode);
    if (a_cipher.size() % 16 != 0)
        throw Exception(
            Format(u"[AES] Cipher length: %d is not a whole number of %d-byte blocks."_s, {int(a_cipher.size()), 16}));
    if (a_cipher.isEmpty()) {
        // A padded cipher text holds at least the block of padding.
        if (padded) throw Exception(u"[AES] Cipher text is empty."_s);
        return {};
    }
    const TSetIVHelper iv(a_iv);
    CheckKeyAndIV(FMode, a_key, iv.FActualIV);
    auto ctx = NewContext(false, FMode, a_key, iv.FActualIV, false);
    // The padding is left in place by the context and judged by RemovePKCS7, so a wrong key
    // normally shows up as its padding exception rather than as a cipher failure.
    const QByteArray plain = RunBlocks(ctx.get(), a_cipher);
    return padded ? TBytePaddingHelper::RemovePKCS7(plain) : plain;
}

// Stores the count and hands it to the callback on the application's thread, waiting until the
// callback returns. A slow callback therefore slows the file operation.
void TAESAlgorithm_LockBox3::ReportProgress(int64_t a_current) {
    FOnProgressCurrentBytes = a_current;
    if (!FOnProgressProc) return;
    const int64_t total = FOnProgressTotalSize;
    const TAESAlgorithmProgressProc& proc = FOnProgressProc;
    // Capturing proc by reference works because both ways of calling below finish before this
    // method returns. The catch also keeps exceptions from passing through Qt's event loop.
    auto call = [&proc, total, a_current]() {
        try {
            proc(total, a_current);
        } catch (...) {
            // A failing progress display never stops the file operation.
        }
    };
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the caller's own thread would deadlock, so on the application's
    // thread, or with no application object, the callback runs directly. From a worker thread, the
    // application's thread must be running its event loop, or this waits forever.
    if (app != nullptr && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, call, Qt::BlockingQueuedConnection);
    else
        call();
}

// Streams a file through one context in 64 KiB pieces. Exceptions, including those for empty paths
// and an unknown mode, end in the catch below and become false.
bool TAESAlgorithm_LockBox3::ProcessFile(bool a_encrypt, const QString& a_source, const QString& a_dest,
                                         const QByteArray& a_key, const TAESAlgorithmProgressProc& a_progress) {
    try {
        if (a_source.isEmpty())
            throw Exception(a_encrypt ? u"Argument is null: PlainFilePathAndName."_s
                                      : u"Argument is null: ChiperFilePathAndName."_s);
        const QFileInfo sourceInfo(a_source);
        if (!sourceInfo.exists() || !sourceInfo.isFile()) return false;
        FOnProgressTotalSize = sourceInfo.size();
        FOnProgressCurrentBytes = 0;
        FOnProgressProc = a_progress;
        if (a_dest.isEmpty())
            throw Exception(a_encrypt ? u"Argument is null: DestFilePathAndName."_s
                                      : u"Argument is null: UnencryptedFilePathAndName."_s);
        // Tested before the destination is touched, so a key of the wrong length creates neither
        // folder nor file.
        if (a_key.size() != GetKeyLengthInBytes()) return false;

        QFile in(a_source);
        if (!in.open(QIODevice::ReadOnly)) return false;
        if (!QDir().mkpath(QFileInfo(a_dest).absolutePath())) return false;
        // QSaveFile writes to a temporary file and discards it unless commit is called. Each early
        // return below therefore leaves an existing destination as it was, even after many chunks
        // were written.
        QSaveFile out(a_dest);
        if (!out.open(QIODevice::WriteOnly)) return false;

        // Files carry a random IV in front of the cipher text. They are always padded, since a
        // file need not fill whole blocks.
        QByteArray iv;
        int64_t processed = 0;
        if (a_encrypt) {
            iv = CreateRandomIV();
            if (out.write(iv) != iv.size()) return false;
        } else {
            iv = in.read(16);
            if (iv.size() != 16) return false;
            // The IV counts as processed, so that decryption progress ends exactly at the source
            // file's size.
            processed = 16;
        }
        auto ctx = NewContext(a_encrypt, FMode, a_key, iv, true);
        constexpr qsizetype kChunk = 64 * 1024;
        // The room beyond one chunk covers the block OpenSSL may hold back from the previous
        // update and release with this one.
        QByteArray output(kChunk + 32, Qt::Uninitialized);
        auto* outData = reinterpret_cast<unsigned char*>(output.data());
        // A plain file of 100000 bytes is read as 65536 and 34464 and reports 65536, then 100000.
        // Its encrypted file has 100032 bytes (16 of IV, 100016 of padded cipher text), and
        // decrypting it reports 65552, then 100032. An empty plain file skips the loop and still
        // gets its block of padding.
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(kChunk);
            if (chunk.isEmpty()) break;
            int written = 0;
            if (EVP_CipherUpdate(ctx.get(), outData, &written,
                                 reinterpret_cast<const unsigned char*>(chunk.constData()), int(chunk.size())) != 1)
                return false;
            if (out.write(output.constData(), written) != written) return false;
            processed += chunk.size();
            ReportProgress(processed);
        }
        int finalWritten = 0;
        // Encryption writes the padded last block here. Decryption checks the padding here, so a
        // wrong key is usually noticed only now, after the earlier chunks went to the temporary
        // file.
        if (EVP_CipherFinal_ex(ctx.get(), outData, &finalWritten) != 1) return false;
        if (out.write(output.constData(), finalWritten) != finalWritten) return false;
        // Closed before the commit so that source and destination may be the same path: Windows
        // does not replace a file that is still open.
        in.close();
        if (!out.commit()) return false;
        return a_encrypt || QFileInfo::exists(a_dest);
    } catch (...) {
        return false;
    }
}

bool TAESAlgorithm_LockBox3::EncryptFile(const QString& a_plainFilePathAndName, const QString& a_destFilePathAndName,
                                         const QByteArray& a_key, const TAESAlgorithmProgressProc& a_progress) {
    return ProcessFile(true, a_plainFilePathAndName, a_destFilePathAndName, a_key, a_progress);
}

bool TAESAlgorithm_LockBox3::DecryptFile(const QString& a_chiperFilePathAndName,
                                         const QString& a_unencryptedFilePathAndName, const QByteArray& a_key,
                                         const TAESAlgorithmProgressProc& a_progress) {
    return ProcessFile(false, a_chiperFilePathAndName, a_unencryptedFilePathAndName, a_key, a_progress);
}

// --- factory ---

TAESProviderFactory::TAESProviderFactory(std::shared_ptr<IRandomBytesProviderFactory> a_randomBytesProviderFactory)
    : FRandomBytesProviderFactory(std::move(a_randomBytesProviderFactory)) {
    if (!FRandomBytesProviderFactory) throw Exception(u"Argument is null: RandomBytesProviderFactory."_s);
}

std::shared_ptr<IAESAlgorithm> TAESProviderFactory::GetAESProvider() {
    return GetAESProvider(TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
}

// Each call builds a new algorithm object with a provider requested for it, so callers do not
// share progress state. An unknown mode is accepted here and raises only when the object is used.
std::shared_ptr<IAESAlgorithm> TAESProviderFactory::GetAESProvider(TAESAlgorithmMode a_mode) {
    return std::make_shared<TAESAlgorithm_LockBox3>(a_mode, FRandomBytesProviderFactory->CreateRandomBytesProvider());
}
