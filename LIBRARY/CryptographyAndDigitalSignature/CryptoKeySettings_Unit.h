#pragma once
// The keys, key-derivation constant and fixed signature texts of the server link and of the
// encrypted files, kept as settings in "cryptoKeys.json" of the season's "Cfg" folder instead
// of being built into the code. The file is created with the built-in defaults on first use,
// readable and writable by its owner only, and replaced atomically.
//
// Every default here is what the LAN server and the other devices of an installation speak:
// a device and its server must hold the same values, so change them only on all of them at
// once. Nothing of this file is ever written to a log or shown.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// The signed record classes, each with a key of its own.
enum class TSignedRecordKeyId : uint8_t {
    srk_ClientDeviceAuth_ClientSide_File = 0,    // 32 hexadecimal digits
    srk_ServerGenericResponse = 1,               // 32
    srk_ClientGenericRequest = 2,                // 64
    srk_ClientRequestData_ClientDeviceAuth = 3,  // 32
    srk_Server_ClientDeviceAuth = 4,             // 32
    srk_AutorizzazioneDispositivo_FileJSON = 5,  // 32: the connection-parameters files of the server
};

constexpr int kSymmetricKeyUseCount = 10;
constexpr int kSignedRecordKeyCount = 6;

struct TCryptoKeySettingsValues {
    // The key of each TSymmetricKeyUse, by ordinal, at its stored length (32, 128 or 64 bytes).
    std::array<QByteArray, kSymmetricKeyUseCount> SymmetricKeys;
    // The 16-byte constant of the MAC-key derivation of sealed texts.
    QByteArray HMACKeyDerivationConstant;
    // The key text of each signed record class, by TSignedRecordKeyId.
    std::array<QString, kSignedRecordKeyCount> SignedRecordKeys;
    // The two texts (32 hexadecimal digits) that stand for true and false in signed content.
    QString SignatureBooleanTrueText;
    QString SignatureBooleanFalseText;
    // Default salt (64 upper-case hexadecimal digits) and key (32) of the JSON hash signatures.
    QString JSONHashSignatureDefaultSalt;
    QString JSONHashSignatureDefaultKey;
    // The integrity constants of the server-connection QR text: two braced GUID texts (38
    // characters) around the hashed content and the 31-character key of its HMAC.
    QString QRConnectionHashPrefix;
    QString QRConnectionHashSuffix;
    QString QRConnectionHashKey;

    static TCryptoKeySettingsValues Defaults();
    // Stored length in bytes of each key use; width in digits of each record key.
    static int SymmetricKeyStoredLength(int a_keyUseOrdinal);
    static int SignedRecordKeyWidth(TSignedRecordKeyId a_id);
};

class TCryptoKeySettings {
public:
    TCryptoKeySettings() = delete;

    static QString FileName();  // "cryptoKeys.json"
    // The file in the current season's "Cfg" folder.
    static QString FilePathAndName();

    // The values in force, read on first use (the file is written with the defaults when it
    // is missing). A value missing from the file or not of its form is replaced by its default
    // and noted in LoadMessages; the file is never logged. Safe on any thread.
    static std::shared_ptr<const TCryptoKeySettingsValues> Get();
    // Forgets the values read, so the next Get reads the file again (after provisioning, or
    // when a test points the documents folder elsewhere).
    static void Reload();
    // What the last reading found wrong, without any value.
    static QStringList LoadMessages();

    // Writes the values into the file (owner-only, atomically) and puts them in force.
    [[nodiscard]] static bool Save(const TCryptoKeySettingsValues& a_values, QString& a_errorMessage);
    // As Save, into a given file; does not change the values in force.
    [[nodiscard]] static bool SaveToFile(const QString& a_filePathAndName, const TCryptoKeySettingsValues& a_values,
                                         QString& a_errorMessage);
};
