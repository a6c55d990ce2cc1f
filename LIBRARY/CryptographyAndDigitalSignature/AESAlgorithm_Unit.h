#pragma once
// AES in CBC mode over byte arrays and files (OpenSSL EVP), with the byte padding of the
// program's own formats, and the factory of AES providers.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"

// Ordinals are stored; never reorder. 0 to 2 are padded (PKCS #7), 3 to 5 unpadded.
enum class TAESAlgorithmMode : uint8_t {
    sea_AES_128_CBC_PKCS7Padding = 0,
    sea_AES_192_CBC_PKCS7Padding = 1,
    sea_AES_256_CBC_PKCS7Padding = 2,
    sea_AES_128_CBC_NOPadding = 3,
    sea_AES_192_CBC_NOPadding = 4,
    sea_AES_256_CBC_NOPadding = 5,
};

enum class TAESKeyLength : uint8_t { aeskl_128bits, aeskl_192bits, aeskl_256bits };

enum class TPaddingMode : uint8_t { pmZeroPadding, pmANSIX923, pmISO10126, pmISO7816, pmPKCS7, pmRandomPadding };

// Total size in bytes and bytes processed so far of a file operation.
using TAESAlgorithmProgressProc = std::function<void(int64_t a_totalSize, int64_t a_currentBytes)>;

struct TBytePaddingHelper {
    // Pads in place to whole blocks of a_blockSizeInBits / 8 bytes.
    static void BytePadding(QByteArray& a_bytes, int a_blockSizeInBits, TPaddingMode a_paddingMode);
    // The bytes without their PKCS #7 padding (block size 16). Raises "[PKCS7 Padding]
    // ClearTextLen: %d, Count: %d, LastByteValue: %d" for padding that is not PKCS #7: a last
    // byte of 0 or above 16, or a run of it that is shorter than its value.
    static QByteArray RemovePKCS7(const QByteArray& a_bytes);
};

struct TAESEncryptionHelper {
    static QString GetModeAsDisplaytText(TAESAlgorithmMode a_mode);
    // 16, 24 or 32 bytes; otherwise false with "Key length: %d, excpected length: %d, %d, %d.".
    [[nodiscard]] static bool CheckValidKey(const QByteArray& a_key, QString& a_errorMessage);
    static int GetKeyLengthInBits(TAESAlgorithmMode a_mode);
    static int GetKeyLengthInBytes(TAESAlgorithmMode a_mode);
    static int GetBlockSizeInBits() { return 128; }
    static int GetBlockSizeInBytes() { return 16; }
    static int GetIVSizeInBits() { return 128; }
    static int GetIVSizeInBytes() { return 16; }
    static bool GetIsPadded(TAESAlgorithmMode a_mode);
};

class IAESAlgorithm {
public:
    virtual ~IAESAlgorithm() = default;
    virtual TAESAlgorithmMode GetMode() const = 0;
    virtual QString GetModeAsDisplaytText() const = 0;
    virtual int GetKeyLengthInBits() const = 0;
    virtual int GetKeyLengthInBytes() const = 0;
    virtual int GetBlockSizeInBits() const = 0;
    virtual int GetBlockSizeInBytes() const = 0;
    virtual int GetIVSizeInBits() const = 0;
    virtual int GetIVSizeInBytes() const = 0;
    virtual bool GetIsPadded() const = 0;
    virtual QByteArray CreateEmptyIV() = 0;
    virtual QByteArray CreateRandomIV() = 0;
    // The bare CBC cipher text (no IV in front). An empty IV means 16 zero bytes; the key is
    // used as it is and must have the mode's length. Raises on a wrong key or IV length and,
    // in an unpadded mode, on plain bytes that do not fill whole blocks.
    virtual QByteArray EncryptBytes(const QByteArray& a_plain, const QByteArray& a_iv, const QByteArray& a_key) = 0;
    // Raises for a cipher text that is not whole blocks (or is empty in a padded mode) and for
    // padding that is not PKCS #7.
    virtual QByteArray DecryptBytes(const QByteArray& a_cipher, const QByteArray& a_iv, const QByteArray& a_key) = 0;
    // Whole files; the IV travels in front of the cipher text. Never raise: false on any
    // failure. The destination is replaced atomically, its folder created when missing.
    [[nodiscard]] virtual bool EncryptFile(const QString& a_plainFilePathAndName, const QString& a_destFilePathAndName,
                                           const QByteArray& a_key, const TAESAlgorithmProgressProc& a_progress) = 0;
    [[nodiscard]] virtual bool DecryptFile(const QString& a_chiperFilePathAndName,
                                           const QString& a_unencryptedFilePathAndName, const QByteArray& a_key,
                                           const TAESAlgorithmProgressProc& a_progress) = 0;
};

// The IV handed to the cipher for one byte operation: an empty one is 16 zero bytes.
struct TSetIVHelper {
    QByteArray FIV;
    QByteArray FActualIV;
    explicit TSetIVHelper(const QByteArray& a_iv);
};

// The name is the one the rest of the program knows; the cipher is OpenSSL's.
class TAESAlgorithm_LockBox3 final : public IAESAlgorithm {
public:
    // Raises "Argument is null: RandomBytesProvider." without a random-bytes provider.
    TAESAlgorithm_LockBox3(TAESAlgorithmMode a_mode, std::shared_ptr<IRandomBytesProvider> a_randomBytesProvider);

    TAESAlgorithmMode GetMode() const override { return FMode; }
    QString GetModeAsDisplaytText() const override;
    int GetKeyLengthInBits() const override;
    int GetKeyLengthInBytes() const override;
    int GetBlockSizeInBits() const override { return TAESEncryptionHelper::GetBlockSizeInBits(); }
    int GetBlockSizeInBytes() const override { return TAESEncryptionHelper::GetBlockSizeInBytes(); }
    int GetIVSizeInBits() const override { return TAESEncryptionHelper::GetIVSizeInBits(); }
    int GetIVSizeInBytes() const override { return TAESEncryptionHelper::GetIVSizeInBytes(); }
    bool GetIsPadded() const override;
    QByteArray CreateEmptyIV() override;
    QByteArray CreateRandomIV() override;
    QByteArray EncryptBytes(const QByteArray& a_plain, const QByteArray& a_iv, const QByteArray& a_key) override;
    QByteArray DecryptBytes(const QByteArray& a_cipher, const QByteArray& a_iv, const QByteArray& a_key) override;
    [[nodiscard]] bool EncryptFile(const QString& a_plainFilePathAndName, const QString& a_destFilePathAndName,
                                   const QByteArray& a_key, const TAESAlgorithmProgressProc& a_progress) override;
    [[nodiscard]] bool DecryptFile(const QString& a_chiperFilePathAndName, const QString& a_unencryptedFilePathAndName,
                                   const QByteArray& a_key, const TAESAlgorithmProgressProc& a_progress) override;

private:
    bool ProcessFile(bool a_encrypt, const QString& a_source, const QString& a_dest, const QByteArray& a_key,
                     const TAESAlgorithmProgressProc& a_progress);
    void ReportProgress(int64_t a_current);

    TAESAlgorithmMode FMode;
    std::shared_ptr<IRandomBytesProvider> FRandomBytesProvider;
    int64_t FOnProgressTotalSize = -1;
    int64_t FOnProgressCurrentBytes = 0;
    TAESAlgorithmProgressProc FOnProgressProc;
};

class ISymmetricEncryptionProviderFactory {
public:
    virtual ~ISymmetricEncryptionProviderFactory() = default;
    // AES-256-CBC with PKCS #7 padding.
    virtual std::shared_ptr<IAESAlgorithm> GetAESProvider() = 0;
    virtual std::shared_ptr<IAESAlgorithm> GetAESProvider(TAESAlgorithmMode a_mode) = 0;
};

class TAESProviderFactory final : public ISymmetricEncryptionProviderFactory {
public:
    // Raises "Argument is null: RandomBytesProviderFactory." without a factory.
    explicit TAESProviderFactory(std::shared_ptr<IRandomBytesProviderFactory> a_randomBytesProviderFactory);
    std::shared_ptr<IAESAlgorithm> GetAESProvider() override;
    std::shared_ptr<IAESAlgorithm> GetAESProvider(TAESAlgorithmMode a_mode) override;

private:
    std::shared_ptr<IRandomBytesProviderFactory> FRandomBytesProviderFactory;
};
