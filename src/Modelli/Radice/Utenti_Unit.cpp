/*
 * Holds the operators in memory, checks their passwords and loads their list at start-up.
 * ImpostaPassword has TUtente_PasswordHash turn a typed password into a salted PBKDF2 text, and a
 * later check reads the salt and the count back from that text. The repository hands file access
 * to the shared JSON reader and writer. The factory decides what a null list means: without a file
 * the default users are made, while a file that exists but cannot be read is not overwritten. The
 * iteration count for new hashes is shared by the whole process.
 */
#include "Modelli/Radice/Utenti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <atomic>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/PBKDF2_Unit.h"
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_JSONReader_Unit.h"
#include "Modelli/Radice/Utenti_JSONWriter_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Part of the stored format: Verifica refuses a text with another first part, so changing it would
// shut out the passwords already stored.
const QString kHashPrefix = u"pbkdf2-sha256"_s;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Upper limit for a salt read from a stored text; Crea itself makes 16 bytes.
constexpr int kMaxSaltBytes = 1024;

// Used for new hashes only. Verifica takes the count from the stored text, so a change here leaves
// older hashes valid.
std::atomic<int32_t> g_iterations{TUtente_PasswordHash::kIterazioniPredefinite};

// Used for making and for checking, so that the same password, salt and count give the same 32
// bytes. The UTF-8 form of the password is part of that: another encoding would break stored
// passwords with accented letters.
QByteArray Derive(const QString& a_plainPassword, const QByteArray& a_salt, int32_t a_iterations) {
    THashSHA2Provider sha256(THashType::hp_SHA2_256);
    return TPBKDF2::PBKDF2_Raw(sha256, a_plainPassword.toUtf8(), a_salt, a_iterations, kHashBytes);
}

bool IsBlank(const QString& a_text) { return a_text.trimmed().isEmpty(); }

// Ordinal comparison of the UTF-16 code units, case-sensitive.
bool DisplayTextLess(const TUtente* a, const TUtente* b) {
    // Capitals sort before small letters: "Zeno" comes before "anna".
    return QString::compare(a->GetUserNameDisplayText(), b->GetUserNameDisplayText(), Qt::CaseSensitive) < 0;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TUtenteRoleEnum_Helper

QString TUtenteRoleEnum_Helper::ToDisplayText(TUtenteRoleEnum a_value) {
    switch (a_value) {
        case TUtenteRoleEnum::ur_NonSpecificato:
            return TTraduci::Id(1592);
        case TUtenteRoleEnum::ur_Amministratore:
            return TTraduci::Id(1593);
        case TUtenteRoleEnum::ur_LimiteA:
            return TTraduci::Id(1594);
        case TUtenteRoleEnum::ur_LimiteB:
            return TTraduci::Id(1595);
    }
    // Reached for a number without a named role, for example 255, which the JSON reader lets
    // through.
    return Format(TTraduci::Id(1596), {int(a_value)});
}

// -------------------------------------------------------------------------------------------------
// TUtente_PasswordHash

QString TUtente_PasswordHash::Crea(const QString& a_plainPassword) {
    // Read once, so the count used for the derivation is the count written in the text even if the
    // setting changes in between.
    const int32_t iterations = Iterazioni();
    const QByteArray salt = TRandomBytesProvider_LockBox3::RandomBytes(kSaltBytes);
    const QByteArray hash = Derive(a_plainPassword, salt, iterations);
    // Four parts: name, count, salt, hash. "$" is not a Base64 character, so splitting at it is
    // unambiguous; 16 bytes of salt give 24 characters and 32 of hash give 44.
    return kHashPrefix + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           TBase64EncodingProvider::EncodeOneLine(salt) + QLatin1Char('$') +
           TBase64EncodingProvider::EncodeOneLine(hash);
}

// A text of any other form, or an exception in the derivation, gives false, so a damaged entry is
// a failed check and not an error for the caller.
bool TUtente_PasswordHash::Verifica(const QString& a_plainPassword, const QString& a_stored) {
    const QStringList parts = a_stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kHashPrefix) return false;
    // Decimal digits only: no sign, no blanks.
    const QString& iterText = parts[1];
    // Nine digits at most keep toInt from overflowing: 999999999 is below the limit of 2147483647.
    if (iterText.isEmpty() || iterText.size() > 9) return false;
    for (QChar c : iterText)
        if (c < u'0' || c > u'9') return false;
    const int32_t iterations = iterText.toInt();
    // Refuses "0" and "000", which pass the digit test, and limits the work that a stored text can
    // ask for.
    if (iterations < 1 || iterations > kIterazioniMassime) return false;
    QByteArray salt;
    QByteArray expected;
    if (!TBase64EncodingProvider::TryDecode(parts[2], salt) || salt.isEmpty() || salt.size() > kMaxSaltBytes)
        return false;
    if (!TBase64EncodingProvider::TryDecode(parts[3], expected) || expected.size() != kHashBytes) return false;
    try {
        // Derives with the stored salt and count, not with the current setting; otherwise older
        // hashes would fail after a change of the count.
        return TBytesHelper::Compare(Derive(a_plainPassword, salt, iterations), expected);
    } catch (...) {
        return false;
    }
}

int32_t TUtente_PasswordHash::Iterazioni() { return g_iterations.load(); }

void TUtente_PasswordHash::ImpostaIterazioniPerTest(int32_t a_iterazioni) {
    // Zero or less brings back the default. A larger number is lowered to the maximum, because
    // Verifica refuses counts above it and a hash made with one could not be checked.
    g_iterations.store(a_iterazioni > 0 ? std::min(a_iterazioni, kIterazioniMassime) : kIterazioniPredefinite);
}

// -------------------------------------------------------------------------------------------------
// TUtente

TUtente::TUtente() = default;
TUtente::~TUtente() = default;

// Replaces the id even when there is one, unlike CreaPrimaryKey_SeNecessario, so it is meant for a
// user not yet in a list.
void TUtente::PreparaPerAggiungi() {
    FId = TQBX_GUIDHelper::NewGUID_AsString();
    FIsEnabled = true;
    ImpostaDataOraDiCreazione();
    FIsAdmin = false;
    FRole = TUtenteRoleEnum::ur_LimiteA;
}

// With a null source, or one that is not a TUtente, the result is a blank new user. A copy keeps
// the names, contacts and booking code.
std::unique_ptr<TModel_Base> TUtente::CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                           const TModel_Base* a_copiaDa) const {
    Q_UNUSED(a_list);
    auto user = std::make_unique<TUtente>();
    if (const auto* source = dynamic_cast<const TUtente*>(a_copiaDa)) {
        user->DeepCopyFrom(source);
        // A new operator chooses a password of his own.
        user->FUserPassword.clear();
        // Goes back together with the text: an empty text under the hash type would match no
        // password.
        user->FUserPasswordType = kUserPasswordType_Testo;
    }
    // Must follow the copy, since it replaces the copied id, creation time, administrator flag and
    // role. In the other order the new user would share the id of its source. A copy of an
    // administrator is thus a plain user with ur_LimiteA.
    user->PreparaPerAggiungi();
    return user;
}

void TUtente::CreaPrimaryKey_SeNecessario() {
    if (FId.isEmpty()) FId = TQBX_GUIDHelper::NewGUID_AsString();
}

void TUtente::ImpostaDataOraDiCreazione() { FDataOraCreazioneUTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now()); }

void TUtente::ImpostaDataOraDiUltimaModifica() {
    FDataOraUltimaModificaUTC = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now());
}

// Copies the id and the password text as well. A field added to the class must be added here too,
// or clones lose it. A null source leaves this user unchanged.
void TUtente::DeepCopyFrom(const TUtente* a_source) {
    if (!a_source || a_source == this) return;
    FId = a_source->FId;
    FIsEnabled = a_source->FIsEnabled;
    FIsAdmin = a_source->FIsAdmin;
    FDataOraCreazioneUTC = a_source->FDataOraCreazioneUTC;
    FDataOraUltimaModificaUTC = a_source->FDataOraUltimaModificaUTC;
    FUserName = a_source->FUserName;
    FUserPassword = a_source->FUserPassword;
    FUserPasswordType = a_source->FUserPasswordType;
    FRole = a_source->FRole;
    FDescription = a_source->FDescription;
    FTel = a_source->FTel;
    FEmail = a_source->FEmail;
    FBookingCode = a_source->FBookingCode;
}

std::unique_ptr<TUtente> TUtente::DeepClone() const {
    auto clone = std::make_unique<TUtente>();
    clone->DeepCopyFrom(this);
    return clone;
}

QString TUtente::GetRoleDisplayText() const { return TUtenteRoleEnum_Helper::ToDisplayText(FRole); }

// Takes the first that is not blank of description, user name, telephone and e-mail: with "  " as
// description and "anna" as user name it gives "anna". Blanks count only for the test, so the text
// comes back untrimmed. When all four are blank the user name is returned as it is.
QString TUtente::GetUserNameDisplayText() const {
    QString result = FDescription;
    if (IsBlank(result)) result = FUserName;
    if (IsBlank(result) && !IsBlank(FTel))
        result = Format(TTraduci::Id(1597), {FTel});
    else if (IsBlank(result) && !IsBlank(FEmail))
        result = Format(TTraduci::Id(1598), {FEmail});
    return result;
}

bool TUtente::Compare_Password(const QString& a_plainPassword) const {
    switch (FUserPasswordType) {
        case kUserPasswordType_Testo:
            return TBytesHelper::Compare(a_plainPassword.toUtf8(), FUserPassword.toUtf8());
        case kUserPasswordType_PBKDF2:
            return TUtente_PasswordHash::Verifica(a_plainPassword, FUserPassword);
        default:
            return false;  // a form this program cannot check lets nobody in
    }
}

bool TUtente::Compare_UserName_and_Password(const QString& a_userName, const QString& a_plainPassword) const {
    // Case and outer blanks are ignored for the name, so " Anna " finds "anna". The password is
    // passed on exactly as typed.
    const QString typed = a_userName.trimmed().toLower();
    const bool match = typed == FUserName.trimmed().toLower() || typed == FTel.trimmed().toLower() ||
                       typed == FEmail.trimmed().toLower();
    return match && Compare_Password(a_plainPassword);
}

void TUtente::ImpostaPassword(const QString& a_plainPassword) {
    // An empty password is kept as empty plain text, not as a hash. PasswordInChiaro is then
    // false, so the JSON writer does not hash it either.
    if (a_plainPassword.isEmpty()) {
        FUserPassword.clear();
        FUserPasswordType = kUserPasswordType_Testo;
        return;
    }
    FUserPassword = TUtente_PasswordHash::Crea(a_plainPassword);
    FUserPasswordType = kUserPasswordType_PBKDF2;
}

// The JSON writer asks this to decide whether it must hash the password before storing it.
bool TUtente::PasswordInChiaro() const {
    return FUserPasswordType == kUserPasswordType_Testo && !FUserPassword.isEmpty();
}

// -------------------------------------------------------------------------------------------------
// TUtente_List

TUtente_List::TUtente_List() = default;
TUtente_List::~TUtente_List() = default;

std::unique_ptr<TModel_Base> TUtente_List::CreateModel() const {
    // The temporary user only gives access to the method; without a source the result is a blank
    // user with a new id.
    return TUtente().CreaCopiaPerAggiungi(nullptr, nullptr);
}

void TUtente_List::CaricaBitmap() {}

void TUtente_List::DeepCopyFrom(const TUtente_List* a_source) {
    Clear();
    if (!a_source || a_source == this) return;
    // Clones, so the two lists share no user; the clones keep their ids. A null source leaves this
    // list empty.
    for (const TUtente* user : a_source->ToArray()) (void)Add(user->DeepClone());
}

TUtente* TUtente_List::Find(const QString& a_id) const {
    // An empty id finds nobody, even if the list holds a user whose id is still empty.
    if (a_id.isEmpty()) return nullptr;
    // The cast is unchecked and relies on the list holding TUtente entries only.
    return static_cast<TUtente*>(TModelList_Base::Find(a_id));
}

// Null stands for an unknown id and for a wrong password alike. IsEnabled plays no part here; a
// caller to whom it matters tests it on the result.
TUtente* TUtente_List::Find_UserId_Password(const QString& a_id, const QString& a_plainPassword) const {
    TUtente* user = Find(a_id);
    return user && user->Compare_Password(a_plainPassword) ? user : nullptr;
}

// a_ignoraId is the user being edited, whose own name must not count as taken; when empty, nobody
// is passed over. The comparison is exact, so "Anna" and "anna" are two names.
bool TUtente_List::DeterminaSeNomeUnivoco(const QString& a_nome, const QString& a_ignoraId) const {
    for (const TUtente* user : ToArray()) {
        if (!a_ignoraId.isEmpty() && user->Id() == a_ignoraId) continue;
        if (user->UserName() == a_nome) return false;
    }
    return true;
}

QList<TUtente*> TUtente_List::ToArray_SoloAbilitati_OrdinaPerNome() const {
    QList<TUtente*> out;
    for (TUtente* user : ToArray())
        if (user->IsEnabled()) out.append(user);
    std::sort(out.begin(), out.end(), [](const TUtente* a, const TUtente* b) {
        if (a == b) return false;
        // Administrators first, then by display text within each group.
        if (a->IsAdmin() != b->IsAdmin()) return a->IsAdmin();
        return DisplayTextLess(a, b);
    });
    return out;
}

QList<TUtente*> TUtente_List::ToArray_OrdinaPerNome() const {
    // Sorts an array of pointers and leaves the order of the list alone; the users still belong to
    // the list.
    QList<TUtente*> out = ToArray();
    std::sort(out.begin(), out.end(), DisplayTextLess);
    return out;
}

// Reorders the list itself, so the new order is also the one later seen through the list. The
// pointers are moved, not the users, so a TUtente* held elsewhere stays valid.
void TUtente_List::Sort_OrdinaPerNome() {
    auto& entries = List();
    std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
        // Null entries (none are ever added) go last.
        if (!x || !y) return bool(x) && !y;
        const auto* a = static_cast<const TUtente*>(x.get());
        const auto* b = static_cast<const TUtente*>(y.get());
        // The reverse of ToArray_SoloAbilitati_OrdinaPerNome: here administrators come after the
        // others.
        if (a->IsAdmin() != b->IsAdmin()) return !a->IsAdmin();
        return DisplayTextLess(a, b);
    });
}

// -------------------------------------------------------------------------------------------------
// TUtente_Repository, TUtente_Factory

QString TUtente_Repository::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(true);
}

bool TUtente_Repository::FileLocaleEsiste() {
    const QString path = GetLocalFilePathAndName();
    // Also true for a folder of that name. The reader refuses it, so this case counts as
    // unreadable and not as missing.
    return !path.isEmpty() && QFileInfo::exists(path);
}

std::unique_ptr<TUtente_List> TUtente_Repository::Read(QString& a_errorText) {
    return TUtenti_JSONReader::GetInstance()->LoadFromFile(GetLocalFilePathAndName(), a_errorText);
}

bool TUtente_Repository::Write(const TUtente_List* a_list, QString& a_errorText) {
    a_errorText.clear();
    if (!a_list) return false;
    return TUtenti_JSONWriter::GetInstance()->WriteToFile(GetLocalFilePathAndName(), a_list);
}

QString TUtente_Factory::MessaggioFileNonLeggibile(const QString& a_filePathAndName, const QString& a_motivo) {
    return Format(u"Il file degli utenti \"%s\" non può essere letto: %s. Il file non è stato modificato: correggerlo "
                  u"o ripristinarlo da una copia di sicurezza; fino ad allora nessun utente può accedere."_s,
                  {a_filePathAndName, a_motivo.isEmpty() ? u"il contenuto non è nella forma attesa"_s : a_motivo});
}

// Null is returned only with a_fileNonLeggibile set. The default users made for a missing file are
// not written here; CaricaPerAvvio is the call that stores them.
std::unique_ptr<TUtente_List> TUtente_Factory::ReadFromRepository_or_CreateDefault(bool& a_fileNonLeggibile,
                                                                                   QString& a_errorText) {
    a_fileNonLeggibile = false;
    a_errorText.clear();
    QString readError;
    std::unique_ptr<TUtente_List> list = TUtente_Repository::Read(readError);
    if (list) return list;
    // Read gives null both for a missing file and for an unreadable one, so the file's existence
    // tells the two apart.
    if (TUtente_Repository::FileLocaleEsiste()) {
        a_fileNonLeggibile = true;
        a_errorText = MessaggioFileNonLeggibile(TUtente_Repository::GetLocalFilePathAndName(), readError);
        return nullptr;
    }
    return TDatiDemo_UtentiLocali::CreateDefault();
}

// Drops the reason; null from this form means that the file exists but could not be read.
std::unique_ptr<TUtente_List> TUtente_Factory::ReadFromRepository_or_CreateDefault() {
    bool unreadable = false;
    QString error;
    return ReadFromRepository_or_CreateDefault(unreadable, error);
}

// A list with users is returned as read. An empty one gets the administrator and is written, and a
// missing file leads to the default users, also written. An unreadable file gives the default
// users in memory only, with the flag and the reason set. Both pointers may be null.
std::unique_ptr<TUtente_List> TUtente_Factory::CaricaPerAvvio(bool* a_fileNonLeggibile, QString* a_motivo) {
    if (a_fileNonLeggibile) *a_fileNonLeggibile = false;
    if (a_motivo) a_motivo->clear();
    const bool fileExisted = TUtente_Repository::FileLocaleEsiste();
    QString error;
    std::unique_ptr<TUtente_List> list = TUtente_Repository::Read(error);
    bool write = false;
    if (list && list->Count() == 0) {
        (void)list->Add(TDatiDemo_UtentiLocali::CreateAdminUser());
        write = true;
    } else if (!list) {
        list = TDatiDemo_UtentiLocali::CreateDefault();
        // Writes only where there was no file, so an unreadable one keeps its content and can
        // still be repaired.
        write = !fileExisted;
        if (fileExisted && a_fileNonLeggibile) *a_fileNonLeggibile = true;
        if (fileExisted && a_motivo) *a_motivo = error;
    }
    // Must come after the reason is copied to a_motivo, because Write clears error. The list is
    // returned even when the writing fails.
    if (write) (void)TUtente_Repository::Write(list.get(), error);
    return list;
}
