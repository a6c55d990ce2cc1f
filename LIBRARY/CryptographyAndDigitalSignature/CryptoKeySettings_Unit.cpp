/*
 * Loads, checks, caches and saves the key material of the installation, kept in a JSON file. Get
 * reads the file on first use, laying its valid members over the built-in defaults, and then hands
 * out the same immutable snapshot until Reload or Save replaces it. A missing file is created and
 * an incomplete one filled up, while problems become messages and never stop the load. One mutex
 * guards the cached values and messages. SaveToFile takes no lock, which lets the loader call it
 * while Get holds the mutex.
 */
#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"

#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <mutex>

#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Built-in defaults. They are the values the LAN server and every device of the family use
// unless an installation provisions others: do not change them here.
const char16_t* const kDefaultSymmetricKeys[kSymmetricKeyUseCount] = {
    // sku_ConfigurationFile (32 bytes)
    u"6BAEF4D582BAB303DFD8D09090A3FB216CF728D710A438750F6E4CA9E3954160",
    // sku_ConfigurationFile_SignatureWithHMAC (128 bytes)
    u"BF65D98BC610AE8F348CD88B2719F73D50166D59D68A040F36037245A0519AFD380FEDB2C4BE7CBC9A3BF598E93EEFBF"
    u"C2BBCFF25A643C0CE41F45EB5E44EFCC602EEE3BB123476410EC5C70A4CD73017867D14E6C66E9821FF8F85113DC9F76"
    u"8887E99C97D88290E4373CC30AF2B203E98BD978729DA72625794E4F3C682CB8",
    // sku_PasswordInConfigurationFile (32 bytes)
    u"6BEB5AA0FE53D35CBE05088EF09272DF75ECCB86E1A1123A255118035472916B",
    // sku_DatabaseRecord (32 bytes)
    u"33E05D852F3BE8D053F05EE4B78060019E0CDEC7AC4B125574413EE25730DB85",
    // sku_TransmissionOverUDP (32 bytes)
    u"2BE30F0C48BC713E74D9309A33383545F6A513D56254F8D74F14626319959AEB",
    // sku_TransmissionOverTCP (32 bytes)
    u"37EE3C1E0D2BB1D7BAE901A1D0481ACBCE54CE598C071B63C1708F543261ADCA",
    // sku_AuthenticationForTCP (32 bytes)
    u"B69176329B3C545F12667FFE9616DC92CD7E1A60E628BA27B638835B27D27C96",
    // sku_AuthenticationForTCP_HMAC (128 bytes)
    u"C90C3B5DFD1E529360E28B97793C65DC564683A1BF7D5274148F051F2CFBE422373E5A79A0FE1ACE12D0DDA7343E97B6"
    u"4B7DA4B2A90006B1410467BB7AF3566411CCCF3FA0F2101BBD73E1EE8618982FE9AFD40AC2087E06735BEB4C3B74D1DB"
    u"6192F7FF9C2917AD4D763B546039BB77DB4105E45F16F69E2DE261F13F2A47BA",
    // sku_TransmissionOverHTTP (64 bytes)
    u"5CB282FF7C2571A1BDA49F5CA9D37359C13C91C38AACD29ACD08EA8A868A4F72E48D637E8D3E2239C2BC31F4FCA3FFAD"
    u"FAA9FB1FCEFE7625F70DEBD13F5877EC",
    // sku_BasicAuthenticationForHTTP (64 bytes)
    u"A452C8F8758A264C5454EAAC50309BACC3DB589C3079E91662155B2190B2F3D2C5DEA19DC90969B33EF95D168C3069F6"
    u"7581F8036D7B358AF91F0DB37CE2D5D8",
};
// Member names in the file, in the same order as the default keys and the lengths, since one index
// serves all three arrays. Renaming an entry makes the key under the old name go unread: the new
// name counts as missing and gets the default.
const char16_t* const kSymmetricKeyNames[kSymmetricKeyUseCount] = {
    u"sku_ConfigurationFile",           u"sku_ConfigurationFile_SignatureWithHMAC",
    u"sku_PasswordInConfigurationFile", u"sku_DatabaseRecord",
    u"sku_TransmissionOverUDP",         u"sku_TransmissionOverTCP",
    u"sku_AuthenticationForTCP",        u"sku_AuthenticationForTCP_HMAC",
    u"sku_TransmissionOverHTTP",        u"sku_BasicAuthenticationForHTTP",
};
// Lengths in bytes; the file holds two digits per byte, so 32 means 64 digits and 128 means 256.
constexpr int kSymmetricKeyStoredLengths[kSymmetricKeyUseCount] = {32, 128, 32, 32, 32, 32, 32, 128, 64, 64};

// 32 digits, which decode to the 16 bytes that SaveToFile insists on.
const char16_t* const kDefaultDerivationConstant = u"09671B080D38BA6B135F2105CF8F799D";

// These stay text and are never decoded, so the case of their digits is kept as it was read.
const char16_t* const kDefaultSignedRecordKeys[kSignedRecordKeyCount] = {
    u"3320BA664AA01353FC81BA9B639F14E0",
    u"3EA6BEE4EACF119595CE31C95280CE51",
    u"B7447AE012EE160D3F8B134ABABA70911E39DE72B67735D7A5DE61105CA6D8C3",
    u"F210E6C60C0D09A54B0979D663D927C0",
    u"1AEC8C64AB0627414A9AA2206B46F51E",
    u"5D0C94E1A7B3468F2C19E8D07A6B3F24",
};
// Same order as the default record keys and the widths, and also the member names in the file.
const char16_t* const kSignedRecordNames[kSignedRecordKeyCount] = {
    u"TClientDeviceAuth_ClientSide_File",   u"TServerGenericResponse",   u"TClientGenericRequest",
    u"TClientRequestData_ClientDeviceAuth", u"TServer_ClientDeviceAuth",
    u"TAutorizzazioneDispositivo_FileJSON",
};
// Widths in characters, unlike the symmetric key lengths, which count bytes.
constexpr int kSignedRecordKeyWidths[kSignedRecordKeyCount] = {32, 32, 64, 32, 32, 32};

const char16_t* const kDefaultBooleanTrue = u"18EAFBD92FD890F0A5DB484B26363F0E";
const char16_t* const kDefaultBooleanFalse = u"0EEE461017283F82931F4A79FEE5C6F9";
const char16_t* const kDefaultJSONHashSalt = u"496F871FD0774C2184AFE9295B7BE5E0F9FF2B088D99ADE6E4D7710BC75BC64D";
const char16_t* const kDefaultJSONHashKey = u"C8EBB6DE75B59C0A29DAA4FB63E53626";
const char16_t* const kDefaultQRPrefix = u"{4B7D2E19-8C3A-4F06-9E51-D2A7C03B6F88}";
const char16_t* const kDefaultQRSuffix = u"{A90F3C52-1E6B-47D8-B2C4-5F8E07D913A6}";
const char16_t* const kDefaultQRKey = u"cx-QR-7f3a91c2e54b08d6a1f2c3e4b";

// Member names of the file.
const QString kVersion = u"version"_s;
// The name of a section. FromJson and ToJson share these constants, so reading and writing cannot
// drift apart.
const QString kSymmetricKeys = u"symmetricKeys"_s;
const QString kDerivationConstant = u"hmacKeyDerivationConstant"_s;
const QString kSignedRecordKeys = u"signedRecordKeys"_s;
const QString kBooleanTexts = u"signatureBooleanTexts"_s;
const QString kTrue = u"true"_s;
const QString kFalse = u"false"_s;
const QString kJSONHash = u"jsonHashSignature"_s;
const QString kDefaultSalt = u"defaultSalt"_s;
const QString kDefaultKey = u"defaultKey"_s;
const QString kQRConnection = u"qrConnection"_s;
const QString kQRPrefix = u"prefix"_s;
const QString kQRSuffix = u"suffix"_s;
const QString kQRKey = u"key"_s;

// Accepts digits of either case. The expression is static, so it is built on the first call and
// then reused.
bool IsBracedGuidText(const QString& a_text) {
    static const QRegularExpression re(
        u"^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"_s);
    return re.match(a_text).hasMatch();
}
// Exactly 31 characters from 0x21 to 0x7E, which is printable ASCII without the space.
bool IsQRKeyText(const QString& a_text) {
    if (a_text.size() != 31) return false;
    for (QChar c : a_text)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) return false;
    return true;
}

// The width is in characters and must match exactly. With a_upperOnly false "00af" passes for
// width 4; with true it fails because of "a" and "f".
bool IsHexText(const QString& a_text, int a_width, bool a_upperOnly) {
    if (a_text.size() != a_width) return false;
    for (QChar c : a_text) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        const bool upper = u >= u'A' && u <= u'F';
        const bool lower = u >= u'a' && u <= u'f';
        if (!digit && !upper && !(lower && !a_upperOnly)) return false;
    }
    return true;
}

// Builds the complete file content from the values. QJsonObject sorts its members by name, so the
// order of the inserts does not show in the file. Byte keys come out in upper case, whatever case
// they were read in.
QJsonObject ToJson(const TCryptoKeySettingsValues& a_values) {
    QJsonObject keys;
    for (int i = 0; i < kSymmetricKeyUseCount; ++i)
        keys.insert(QString::fromUtf16(kSymmetricKeyNames[i]),
                    TBytesHelper::BytesToHexString(a_values.SymmetricKeys[i]));
    QJsonObject records;
    for (int i = 0; i < kSignedRecordKeyCount; ++i)
        records.insert(QString::fromUtf16(kSignedRecordNames[i]), a_values.SignedRecordKeys[i]);
    QJsonObject booleans;
    booleans.insert(kTrue, a_values.SignatureBooleanTrueText);
    booleans.insert(kFalse, a_values.SignatureBooleanFalseText);
    QJsonObject jsonHash;
    jsonHash.insert(kDefaultSalt, a_values.JSONHashSignatureDefaultSalt);
    jsonHash.insert(kDefaultKey, a_values.JSONHashSignatureDefaultKey);
    QJsonObject qr;
    qr.insert(kQRPrefix, a_values.QRConnectionHashPrefix);
    qr.insert(kQRSuffix, a_values.QRConnectionHashSuffix);
    qr.insert(kQRKey, a_values.QRConnectionHashKey);
    QJsonObject root;
    root.insert(kVersion, 1);
    root.insert(kSymmetricKeys, keys);
    root.insert(kDerivationConstant, TBytesHelper::BytesToHexString(a_values.HMACKeyDerivationConstant));
    root.insert(kSignedRecordKeys, records);
    root.insert(kBooleanTexts, booleans);
    root.insert(kJSONHash, jsonHash);
    root.insert(kQRConnection, qr);
    return root;
}

// Reads the file's values over the defaults. Counts the members that were missing and notes
// every member that is present but not of its form (by name, never by value).
void FromJson(const QJsonObject& a_root, TCryptoKeySettingsValues& a_values, int& a_missing, QStringList& a_messages) {
    // Leaves a_value alone unless the member is present, a string and valid, and that is how the
    // default survives. An absent member only raises the count; a malformed one adds a message,
    // and LoadValues treats the two differently.
    auto readText = [&](const QJsonObject& a_parent, const QString& a_name, QString& a_value, auto a_isValid) {
        const auto it = a_parent.constFind(a_name);
        if (it == a_parent.constEnd()) {
            ++a_missing;
            return;
        }
        const QString text = it->toString();
        // The type has to be tested separately, since toString gives an empty string for a number
        // or an object.
        if (!it->isString() || !a_isValid(text)) {
            a_messages.append(u"[CryptoKeySettings] \"%1\" is not valid: the default is used."_s.arg(a_name));
            return;
        }
        a_value = text;
    };

    const QJsonObject keys = a_root.value(kSymmetricKeys).toObject();
    // An absent section gives an empty object, so its members are counted as well. The total is
    // therefore not an exact number of gaps; LoadValues only asks whether it is above 0.
    if (!a_root.contains(kSymmetricKeys)) ++a_missing;
    for (int i = 0; i < kSymmetricKeyUseCount; ++i) {
        QString hex;
        readText(keys, QString::fromUtf16(kSymmetricKeyNames[i]), hex,
                 [i](const QString& t) { return IsHexText(t, 2 * kSymmetricKeyStoredLengths[i], false); });
        // An empty text means the member was absent or rejected, because a valid one has at least
        // 64 digits. The default key then stays.
        if (!hex.isEmpty()) a_values.SymmetricKeys[i] = TBytesHelper::HexStringToBytes(hex);
    }

    QString constant;
    readText(a_root, kDerivationConstant, constant, [](const QString& t) { return IsHexText(t, 32, false); });
    if (!constant.isEmpty()) a_values.HMACKeyDerivationConstant = TBytesHelper::HexStringToBytes(constant);

    const QJsonObject records = a_root.value(kSignedRecordKeys).toObject();
    if (!a_root.contains(kSignedRecordKeys)) ++a_missing;
    for (int i = 0; i < kSignedRecordKeyCount; ++i)
        readText(records, QString::fromUtf16(kSignedRecordNames[i]), a_values.SignedRecordKeys[i],
                 [i](const QString& t) { return IsHexText(t, kSignedRecordKeyWidths[i], false); });

    const QJsonObject booleans = a_root.value(kBooleanTexts).toObject();
    if (!a_root.contains(kBooleanTexts)) ++a_missing;
    // Read into copies so the two can be judged as a pair. They start from the defaults, so a file
    // that sets only the true text to the default false text is caught too.
    QString trueText = a_values.SignatureBooleanTrueText;
    QString falseText = a_values.SignatureBooleanFalseText;
    readText(booleans, kTrue, trueText, [](const QString& t) { return IsHexText(t, 32, false); });
    readText(booleans, kFalse, falseText, [](const QString& t) { return IsHexText(t, 32, false); });
    // Equal texts would make true and false indistinguishable, so neither is taken over. The
    // message also keeps LoadValues from rewriting the file.
    if (trueText == falseText) {
        a_messages.append(u"[CryptoKeySettings] The two Boolean texts are equal: the defaults are used."_s);
    } else {
        a_values.SignatureBooleanTrueText = trueText;
        a_values.SignatureBooleanFalseText = falseText;
    }

    const QJsonObject jsonHash = a_root.value(kJSONHash).toObject();
    if (!a_root.contains(kJSONHash)) ++a_missing;
    // Only upper-case digits are accepted for this salt and key, here and in SaveToFile.
    readText(jsonHash, kDefaultSalt, a_values.JSONHashSignatureDefaultSalt,
             [](const QString& t) { return IsHexText(t, 64, true); });
    readText(jsonHash, kDefaultKey, a_values.JSONHashSignatureDefaultKey,
             [](const QString& t) { return IsHexText(t, 32, true); });

    const QJsonObject qr = a_root.value(kQRConnection).toObject();
    if (!a_root.contains(kQRConnection)) ++a_missing;
    readText(qr, kQRPrefix, a_values.QRConnectionHashPrefix, IsBracedGuidText);
    readText(qr, kQRSuffix, a_values.QRConnectionHashSuffix, IsBracedGuidText);
    readText(qr, kQRKey, a_values.QRConnectionHashKey, IsQRKeyText);
}

// Read and write for the owner, nothing for group or others. LoadValues also tolerates the User
// bits, with which Qt on Unix reports the access of the current user.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The process-wide cache. Lock guards both other fields, and a null Values means that nothing is
// loaded yet. The values are const, so a snapshot can be read without the lock once it has been
// handed out.
struct TState {
    std::mutex Lock;
    std::shared_ptr<const TCryptoKeySettingsValues> Values;
    QStringList Messages;
};

// A function-local static is constructed on the first call, and the language makes that safe when
// several threads arrive together.
TState& State() {
    static TState state;
    return state;
}

// Always returns usable values: each failure adds a message and falls back to the defaults. It
// runs while Get holds the mutex, so it must call SaveToFile and not Save, Get or Reload, which
// would lock the same non-recursive mutex again.
std::shared_ptr<const TCryptoKeySettingsValues> LoadValues(QStringList& a_messages) {
    auto values = std::make_shared<TCryptoKeySettingsValues>(TCryptoKeySettingsValues::Defaults());
    QString path;
    try {
        // Raises when the folder cannot be provided. Without a path there is nothing to read or
        // create, so the load ends with the defaults.
        path = TCryptoKeySettings::FilePathAndName();
    } catch (const std::exception&) {
        a_messages.append(u"[CryptoKeySettings] The \"Cfg\" folder is not available: the defaults are used."_s);
        return values;
    }

    QFile file(path);
    if (!file.exists()) {
        QString error;
        // The defaults are returned whether or not the file could be written; a failure shows only
        // in the messages.
        if (!TCryptoKeySettings::SaveToFile(path, *values, error))
            a_messages.append(u"[CryptoKeySettings] The settings file could not be created: %1"_s.arg(error));
        return values;
    }
    // A file left readable by others is closed to them at once.
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        file.setPermissions(kOwnerOnly);
    if (!file.open(QIODevice::ReadOnly)) {
        // Returning here leaves the existing file as it is, so keys that could not be read are not
        // replaced by defaults.
        a_messages.append(u"[CryptoKeySettings] The settings file cannot be read: the defaults are used."_s);
        return values;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    file.close();
    // Valid JSON with an array at the top is refused as well. A damaged file is not overwritten,
    // so its content can still be repaired by hand.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        a_messages.append(u"[CryptoKeySettings] The settings file is not valid JSON: the defaults are used."_s);
        return values;
    }
    int missing = 0;
    // Compared after FromJson to see whether it reported anything. With two members missing and
    // one malformed, the file stays as it is; with only the two missing, it is completed.
    const int messagesBefore = int(a_messages.size());
    FromJson(doc.object(), *values, missing, a_messages);
    // Complete a file that lacks members, unless it holds something that needs a person's eye.
    if (missing > 0 && a_messages.size() == messagesBefore) {
        QString error;
        // Writes the merged values, so keys read from the file are kept and only the gaps get
        // defaults. Members that ToJson does not know are not carried over.
        if (!TCryptoKeySettings::SaveToFile(path, *values, error))
            a_messages.append(u"[CryptoKeySettings] The settings file could not be completed: %1"_s.arg(error));
    }
    return values;
}

}  // namespace

// Decodes the constants anew on each call, so the caller owns the result and may change it freely.
// LoadValues uses it as the base that the file is laid over.
TCryptoKeySettingsValues TCryptoKeySettingsValues::Defaults() {
    TCryptoKeySettingsValues v;
    for (int i = 0; i < kSymmetricKeyUseCount; ++i)
        v.SymmetricKeys[i] = TBytesHelper::HexStringToBytes(QString::fromUtf16(kDefaultSymmetricKeys[i]));
    v.HMACKeyDerivationConstant = TBytesHelper::HexStringToBytes(QString::fromUtf16(kDefaultDerivationConstant));
    for (int i = 0; i < kSignedRecordKeyCount; ++i)
        v.SignedRecordKeys[i] = QString::fromUtf16(kDefaultSignedRecordKeys[i]);
    v.SignatureBooleanTrueText = QString::fromUtf16(kDefaultBooleanTrue);
    v.SignatureBooleanFalseText = QString::fromUtf16(kDefaultBooleanFalse);
    v.JSONHashSignatureDefaultSalt = QString::fromUtf16(kDefaultJSONHashSalt);
    v.JSONHashSignatureDefaultKey = QString::fromUtf16(kDefaultJSONHashKey);
    v.QRConnectionHashPrefix = QString::fromUtf16(kDefaultQRPrefix);
    v.QRConnectionHashSuffix = QString::fromUtf16(kDefaultQRSuffix);
    v.QRConnectionHashKey = QString::fromUtf16(kDefaultQRKey);
    return v;
}

int TCryptoKeySettingsValues::SymmetricKeyStoredLength(int a_keyUseOrdinal) {
    // An ordinal outside the table gives 0 instead of a read beyond the array.
    if (a_keyUseOrdinal < 0 || a_keyUseOrdinal >= kSymmetricKeyUseCount) return 0;
    return kSymmetricKeyStoredLengths[a_keyUseOrdinal];
}

int TCryptoKeySettingsValues::SignedRecordKeyWidth(TSignedRecordKeyId a_id) {
    // The cast comes first so that an enum value outside the list can be checked like any index;
    // it gives 0 too.
    const int i = int(a_id);
    if (i < 0 || i >= kSignedRecordKeyCount) return 0;
    return kSignedRecordKeyWidths[i];
}

QString TCryptoKeySettings::FileName() { return u"cryptoKeys.json"_s; }

// May raise when the folder is not available; LoadValues and Save both catch that.
QString TCryptoKeySettings::FilePathAndName() {
    return QDir(TCalvexaPathHelper::GetFolder_Documents_AppName_Cfg()).filePath(FileName());
}

// The lock is held during the whole load, so threads that arrive together cause one load and share
// its result. Later calls only copy the pointer.
std::shared_ptr<const TCryptoKeySettingsValues> TCryptoKeySettings::Get() {
    TState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    if (!state.Values) {
        QStringList messages;
        state.Values = LoadValues(messages);
        state.Messages = messages;
    }
    return state.Values;
}

// Reads nothing itself; the next Get does. Callers that still hold an earlier snapshot keep it,
// because they share its ownership.
void TCryptoKeySettings::Reload() {
    TState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    state.Values.reset();
    state.Messages.clear();
}

// Describes the latest load. The list is empty before the first Get and after Reload or a
// successful Save, so call Get first.
QStringList TCryptoKeySettings::LoadMessages() {
    TState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    return state.Messages;
}

// Checks every value before touching the disk, so a refused set leaves an existing file unchanged.
// The checks match those in FromJson, so what is written here reads back without messages. On
// success a_errorMessage is empty.
bool TCryptoKeySettings::SaveToFile(const QString& a_filePathAndName, const TCryptoKeySettingsValues& a_values,
                                    QString& a_errorMessage) {
    a_errorMessage.clear();
    for (int i = 0; i < kSymmetricKeyUseCount; ++i) {
        if (a_values.SymmetricKeys[i].size() != kSymmetricKeyStoredLengths[i]) {
            a_errorMessage =
                u"[CryptoKeySettings] Key length of \"%1\"."_s.arg(QString::fromUtf16(kSymmetricKeyNames[i]));
            return false;
        }
    }
    // In bytes: the 32 digits that FromJson accepts decode to 16.
    if (a_values.HMACKeyDerivationConstant.size() != 16) {
        a_errorMessage = u"[CryptoKeySettings] Derivation constant length."_s;
        return false;
    }
    for (int i = 0; i < kSignedRecordKeyCount; ++i) {
        if (!IsHexText(a_values.SignedRecordKeys[i], kSignedRecordKeyWidths[i], false)) {
            a_errorMessage = u"[CryptoKeySettings] Key of \"%1\"."_s.arg(QString::fromUtf16(kSignedRecordNames[i]));
            return false;
        }
    }
    // Besides their form the two texts must differ, the same rule that FromJson applies to the
    // pair.
    if (!IsHexText(a_values.SignatureBooleanTrueText, 32, false) ||
        !IsHexText(a_values.SignatureBooleanFalseText, 32, false) ||
        a_values.SignatureBooleanTrueText == a_values.SignatureBooleanFalseText) {
        a_errorMessage = u"[CryptoKeySettings] Boolean texts."_s;
        return false;
    }
    if (!IsHexText(a_values.JSONHashSignatureDefaultSalt, 64, true) ||
        !IsHexText(a_values.JSONHashSignatureDefaultKey, 32, true)) {
        a_errorMessage = u"[CryptoKeySettings] JSON hash signature salt or key."_s;
        return false;
    }
    if (!IsBracedGuidText(a_values.QRConnectionHashPrefix) || !IsBracedGuidText(a_values.QRConnectionHashSuffix) ||
        !IsQRKeyText(a_values.QRConnectionHashKey)) {
        a_errorMessage = u"[CryptoKeySettings] QR connection constants."_s;
        return false;
    }
    const QFileInfo info(a_filePathAndName);
    // Creates missing parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath())) {
        a_errorMessage = u"[CryptoKeySettings] Cannot create the folder \"%1\"."_s.arg(info.absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so an interrupted save
    // leaves the old file whole instead of a half-written one.
    QSaveFile file(a_filePathAndName);
    if (!file.open(QIODevice::WriteOnly)) {
        a_errorMessage = file.errorString();
        return false;
    }
    // Owner-only before any key byte is written.
    file.setPermissions(kOwnerOnly);
    file.write(QJsonDocument(ToJson(a_values)).toJson(QJsonDocument::Indented));
    // Also fails when the write above failed, so that result needs no check of its own.
    if (!file.commit()) {
        a_errorMessage = file.errorString();
        return false;
    }
    QFile::setPermissions(a_filePathAndName, kOwnerOnly);
    return true;
}

// Stores the values and makes them current. The file comes first: if the path or the write fails,
// the cache is untouched and Get goes on returning the previous values.
bool TCryptoKeySettings::Save(const TCryptoKeySettingsValues& a_values, QString& a_errorMessage) {
    QString path;
    try {
        path = FilePathAndName();
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
    if (!SaveToFile(path, a_values, a_errorMessage)) return false;
    // Locked only now, after the file work, so readers in Get do not wait for the disk.
    TState& state = State();
    std::lock_guard<std::mutex> guard(state.Lock);
    // A private copy, so later changes to the caller's object do not reach the cache. It replaces
    // the pointer, not the old values, which remain valid for those who hold them.
    state.Values = std::make_shared<const TCryptoKeySettingsValues>(a_values);
    state.Messages.clear();
    return true;
}
