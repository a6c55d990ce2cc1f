/*
 * Keeps the last log-in or log-out as a signed content and decides from it whether a user may
 * enter without a password. The factory fills a new content, stamps it and signs it last, so that
 * the signature covers the final fields; storing it is a separate call to the repository. On the
 * way back the repository reads the file, and the content computes the signature again over the
 * same text and compares. The key comes from its own file at each signing and each check, and is
 * made there when missing. Once the key is replaced, signatures made under the old one no longer
 * match.
 */
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_JSONReader_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_JSONWriter_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Separators of the signed text. They are not secret (the key is): they only keep the fields
// apart and stand for the flags and the missing user.
const QString K1 = u"{577FD218-E716-4542-A401-1E78EB6F7ACF}"_s;  // opening
// One of K2 and K3 and one of K5 and K6 enters the text, so turning a flag changes the signature.
// These texts are part of the stored format: with another value the signatures already on disk
// would fail.
const QString K2 = u"{08B07713-DE5C-4166-8BE5-1BCBFE286E1E}"_s;  // logged in
const QString K3 = u"{F077314A-4A33-440B-844D-9A1D19B7B39B}"_s;  // logged out
const QString K4 = u"{6BB02917-E299-4732-9036-CB788AEE9B96}"_s;  // no user
const QString K5 = u"{6E85EEF6-7841-4CB2-9FEC-6D75B75F5E33}"_s;  // remember
const QString K6 = u"{D500F9EE-60C2-48CE-A6E0-98DB1208ECCA}"_s;  // do not remember
const QString K7 = u"{E29A618F-0054-4CBE-BBAC-6FDFE81B1B62}"_s;  // closing

// Both the length of a new key and the length a stored key must decode to; 32 bytes make 44 Base64
// characters. With another number the key files already stored would be refused and replaced.
constexpr int kKeyBytes = 32;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Tests the form alone, by decoding and counting: the Base64 of 31 bytes is refused just like a
// text that does not decode.
bool IsKeyText(const QString& a_text) {
    QByteArray bytes;
    return TBase64EncodingProvider::TryDecode(a_text, bytes) && bytes.size() == kKeyBytes;
}

// Sets a_key only after the commit, so a caller does not sign with a key that was not stored. On
// failure a_errorText has the reason and a_key is left as it was.
bool WriteNewKey(const QString& a_path, QString& a_key, QString& a_errorText) {
    const QString folder = QFileInfo(a_path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        a_errorText = Format(u"Impossibile creare la cartella \"%s\"."_s, {folder});
        return false;
    }
    QString key;
    try {
        key = TBase64EncodingProvider::EncodeOneLine(TRandomBytesProvider_LockBox3::RandomBytes(kKeyBytes));
    } catch (const std::exception&) {
        a_errorText = u"Impossibile generare la chiave di accesso."_s;
        return false;
    }
    // QSaveFile writes to a temporary file and puts it at a_path on commit, so a failure before
    // that leaves an existing key file as it was.
    QSaveFile file(a_path);
    if (!file.open(QIODevice::WriteOnly)) {
        a_errorText = file.errorString();
        return false;
    }
    // Owner-only before any key byte is written.
    file.setPermissions(kOwnerOnly);
    const QByteArray bytes = key.toLatin1();
    // A short write counts as a failure too, since a cut key would not pass IsKeyText later.
    if (file.write(bytes) != bytes.size()) {
        a_errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        a_errorText = file.errorString();
        return false;
    }
    // The earlier call acted on the temporary file; this one acts on the file now in place.
    QFile::setPermissions(a_path, kOwnerOnly);
    a_key = key;
    return true;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPassword_FileDiControllo_Chiave

QString TPassword_FileDiControllo_Chiave::GetFilePathAndName() {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_AppName_Cfg(), u"luaccess.key"_s);
}

// A missing file, or one that reads well but holds no key, leads to a new key. A file that cannot
// be opened or read is reported and not replaced, because the key in it may still be good.
bool TPassword_FileDiControllo_Chiave::Get(QString& a_key, QString& a_errorText) {
    a_key.clear();
    a_errorText.clear();
    QString path;
    try {
        path = GetFilePathAndName();
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
    QFile file(path);
    if (!file.exists()) return WriteNewKey(path, a_key, a_errorText);
    // A key left readable by others is closed to them at once.
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        file.setPermissions(kOwnerOnly);
    if (!file.open(QIODevice::ReadOnly)) {
        a_errorText = Format(u"La chiave di accesso \"%s\" non può essere letta: %s"_s, {path, file.errorString()});
        return false;
    }
    // Trimming lets a key pass that has gained a line break at its end.
    const QString text = QString::fromLatin1(file.readAll()).trimmed();
    // Taken before close(), which may reset the error. Without this test a failed read would look
    // like a text that is no key, and the stored key would be replaced.
    const bool readError = file.error() != QFileDevice::NoError;
    file.close();
    if (readError) {
        a_errorText = Format(u"La chiave di accesso \"%s\" non può essere letta."_s, {path});
        return false;
    }
    if (!IsKeyText(text)) return WriteNewKey(path, a_key, a_errorText);  // only our own secret is lost
    a_key = text;
    return true;
}

// -------------------------------------------------------------------------------------------------
// TPassword_FileDiControllo

TPassword_FileDiControllo::TPassword_FileDiControllo() = default;
TPassword_FileDiControllo::~TPassword_FileDiControllo() = default;

// The order is part of the format. With an empty Id, a remembered log-in of user "7" at
// "1700000000" gives K1, K2, "7", K5, "1700000000", K7; a log-out at that time gives K1, K3, K4,
// K6, "1700000000", K7.
QString TPassword_FileDiControllo::SignedText() const {
    QString text = K1;
    text += Id;
    text += UltimoAccesso_Valido ? K2 : K3;
    text += UltimoAccesso_UserId.isEmpty() ? K4 : UltimoAccesso_UserId;
    text += UltimoAccesso_Ricorda ? K5 : K6;
    text += Timestamp;
    text += K7;
    return text;
}

QString TPassword_FileDiControllo::CreateHash() const {
    // Tested before the key is asked for, so a content without its time does not cause a key file
    // to be made.
    if (Timestamp.isEmpty()) throw Exception(ErrorMessageText());
    QString key;
    QString error;
    if (!TPassword_FileDiControllo_Chiave::Get(key, error)) throw Exception(error);
    return Signature_HMAC_Base64(SignedText(), key);
}

bool TPassword_FileDiControllo::CheckHash() const {
    if (Timestamp.isEmpty()) throw Exception(ErrorMessageText());
    QString key;
    QString error;
    // Without the installation's key nothing can be verified, so nothing is accepted.
    if (!TPassword_FileDiControllo_Chiave::Get(key, error)) return false;
    // The Base64 texts are compared as they stand, without decoding, so a Hash with an added blank
    // does not match.
    return TBytesHelper::Compare(Signature_HMAC_Base64(SignedText(), key).toUtf8(), Hash.toUtf8());
}

bool TPassword_FileDiControllo::CheckAccessoConsentitoDirettamente() const {
    // The fields come first for a reason: CheckHash raises on an empty Timestamp and may create a
    // key file, and a log-out or a log-in not remembered does not get that far.
    return UltimoAccesso_Valido && !UltimoAccesso_UserId.isEmpty() && UltimoAccesso_Ricorda && CheckHash();
}

// -------------------------------------------------------------------------------------------------
// TPassword_FileDiControllo_Factory

std::unique_ptr<TPassword_FileDiControllo> TPassword_FileDiControllo_Factory::Prepara_AccessoEseguito(
    const QString& a_userId, bool a_ricorda) {
    if (a_userId.isEmpty()) throw Exception(ErrorMessageText());
    auto model = std::make_unique<TPassword_FileDiControllo>();
    model->UltimoAccesso_Valido = true;
    model->UltimoAccesso_DT_UTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    model->UltimoAccesso_UserId = a_userId;
    model->UltimoAccesso_Ricorda = a_ricorda;
    model->Timestamp = NowAsUnixTimeText_UTC();
    // Must stay the last assignment: CreateHash raises while Timestamp is empty, and a signed
    // field changed afterwards would make CheckHash fail.
    model->Hash = model->CreateHash();
    return model;
}

// The user id stays empty, so K4 stands for it in the signed text.
std::unique_ptr<TPassword_FileDiControllo> TPassword_FileDiControllo_Factory::Prepara_Disconnesso() {
    auto model = std::make_unique<TPassword_FileDiControllo>();
    model->UltimoAccesso_Valido = false;
    model->UltimoAccesso_DT_UTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
    model->UltimoAccesso_Ricorda = false;
    model->Timestamp = NowAsUnixTimeText_UTC();
    model->Hash = model->CreateHash();
    return model;
}

bool TPassword_FileDiControllo_Factory::DeterminaUtenteConnessoDaFileDiControllo(QString& a_userId) {
    // Cleared first and set only after the check, so a_userId is empty whenever the answer is
    // false. A missing file, an unreadable one and a wrong signature give the same answer, and the
    // read error is dropped.
    a_userId.clear();
    QString error;
    const std::unique_ptr<TPassword_FileDiControllo> content = TPassword_FileDiControllo_Repository::Read(error);
    if (!content || !content->CheckAccessoConsentitoDirettamente()) return false;
    a_userId = content->UltimoAccesso_UserId;
    return true;
}

// -------------------------------------------------------------------------------------------------
// TPassword_FileDiControllo_Repository

QString TPassword_FileDiControllo_Repository::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_PasswordFileDiControlloJSON();
}

std::unique_ptr<TPassword_FileDiControllo> TPassword_FileDiControllo_Repository::Read(QString& a_errorText) {
    TPassword_FileDiControllo_JSONReader reader;
    return reader.LoadFromFile(GetLocalFilePathAndName(), a_errorText);
}

bool TPassword_FileDiControllo_Repository::Write(const TPassword_FileDiControllo* a_model, QString& a_errorText) {
    a_errorText.clear();
    if (!a_model) return false;
    TPassword_FileDiControllo_JSONWriter writer;
    return writer.WriteToFile(GetLocalFilePathAndName(), a_model);
}
