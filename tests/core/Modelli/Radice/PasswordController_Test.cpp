/*
 * Runs the log-in controller against real files in the fixture's documents folder. A log-in checks
 * the users' file and writes a signed access file, which a later controller reads to let a
 * remembered operator back in without a password. A new controller plays the part of a new program
 * start, so between two of them state passes only through the files. Other tests edit, damage or
 * block those files and check both the refusal and what is left untouched. The fixture fixes the
 * clock, sets the hash iterations and records dialog messages.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace PasswordController_Test_detail {

namespace {

// Answers no to every question and keeps the messages in order, so that a test can count them and
// compare their text without a user.
class TRecordingDialogs : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Messages.append(a_testo); }
    QStringList Messages;
};

// 2024-07-10 09:00 local time.
const TDateTime PasswordController_Test_kNow = DateTimeCore::EncodeDateTime(2024, 7, 10, 9, 0, 0, 0);

class PasswordController : public testing::Test {
protected:
    void SetUp() override {
        // Set before any user is written, because WriteUsers already hashes a password.
        TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
        TClock::SetFixedNow(PasswordController_Test_kNow);
        FDialogs = std::make_shared<TRecordingDialogs>();
        TDialogService::Install(FDialogs);
    }
    // These settings are made through static calls and outlive the fixture object, so each is put
    // back here; otherwise the fixed clock and the recorder would reach the next test.
    void TearDown() override {
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
        TUtente_PasswordHash::ImpostaIterazioniPerTest(0);
    }

    static QString UsersPath() { return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(true); }
    static QString AccessPath() { return TCalvexaPathHelper::GetFilePathAndName_PasswordFileDiControlloJSON(); }
    // A file that cannot be opened reads as empty bytes, so tests that care whether it exists ask
    // QFile::exists instead.
    static QByteArray ReadAll(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Parses the file anew at each call. The result is a picture of that moment, which lets a test
    // compare the content before and after a step.
    static std::unique_ptr<TJSONObject> AccessFile() { return TJSONObject::ParseJSONObject(ReadAll(AccessPath())); }
    static void WriteAccessFile(const TJSONObject& a_jo) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(AccessPath(), a_jo.ToJSONBytes()));
    }

    // Users: an administrator, a collaborator with a password, a disabled one.
    void WriteUsers() {
        TUtente_List list;
        auto admin = TDatiDemo_UtentiLocali::CreateAdminUser();
        // The id is taken before the user is moved into the list, as the pointer is empty
        // afterwards.
        FAdminId = admin->Id();
        (void)list.Add(std::move(admin));
        auto mario = std::make_unique<TUtente>();
        mario->SetId(u"{M}"_s);
        mario->SetIsEnabled(true);
        mario->SetUserName(u"mario"_s);
        mario->SetRole(TUtenteRoleEnum::ur_LimiteA);
        // The surrounding spaces matter: the log-in test expects the code back with them.
        mario->SetBookingCode(u" MR "_s);
        mario->SetTel(u"333"_s);
        mario->ImpostaPassword(u"Sole"_s);
        (void)list.Add(std::move(mario));
        // Never enabled and given no password, so when a log-in with an empty password is refused,
        // the reason is the flag and not a mismatch.
        auto off = std::make_unique<TUtente>();
        off->SetId(u"{OFF}"_s);
        off->SetUserName(u"off"_s);
        (void)list.Add(std::move(off));
        QString error;
        ASSERT_TRUE(TUtente_Repository::Write(&list, error));
    }
    // Changes one user in the users' file.
    template <class F>
    void EditUser(const QString& a_id, F a_change) {
        // The change goes through the file alone. A controller already running has to read the
        // list again, as the rights test does with AggiornaElencoUtenti.
        QString error;
        auto list = TUtente_Repository::Read(error);
        ASSERT_TRUE(list);
        TUtente* u = list->Find(a_id);
        ASSERT_TRUE(u);
        a_change(*u);
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), error));
    }

    // Being a member, the folder exists before SetUp runs and is destroyed only after TearDown.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<TRecordingDialogs> FDialogs;
    QString FAdminId;
};

}  // namespace

// Covers both the state kept by the controller and the members written to disk for a remembered
// log-in.
TEST_F(PasswordController, LoggingInWithThePasswordWritesTheSignedFile) {
    WriteUsers();
    TPassword_Controller c;
    EXPECT_FALSE(c.ImpostaDaFileDiControllo());  // no file yet
    EXPECT_FALSE(c.UltimoAccesso_Valido());
    // Differs from the right password only in the case of its first letter. It comes before the
    // good log-in so that the next line can show that a refusal creates no file.
    EXPECT_FALSE(c.Accedi(u"{M}"_s, u"sole"_s, true));
    EXPECT_FALSE(QFile::exists(AccessPath()));
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));

    EXPECT_TRUE(c.UltimoAccesso_Valido());
    EXPECT_EQ(c.UltimoAccesso_UserId(), u"{M}"_s);
    EXPECT_EQ(c.UltimoAccesso_UserName(), u"mario"_s);
    EXPECT_EQ(c.UltimoAccesso_Role(), TUtenteRoleEnum::ur_LimiteA);
    EXPECT_EQ(c.UltimoAccesso_RoleDisplayText(), u"Collaboratore livello A"_s);
    EXPECT_EQ(c.UltimoAccesso_CodicePO(), u" MR "_s);
    EXPECT_EQ(c.UltimoAccesso_Tel(), u"333"_s);
    EXPECT_TRUE(c.UltimoAccesso_Ricorda());

    const auto jo = AccessFile();
    ASSERT_TRUE(jo);
    EXPECT_EQ(jo->GetValue(u"id"_s)->Value(), QString());
    EXPECT_EQ(jo->GetValue(u"ua_userId"_s)->Value(), u"{M}"_s);
    EXPECT_EQ(jo->GetValue(u"ua_valido"_s)->Value(), u"1"_s);
    EXPECT_EQ(jo->GetValue(u"ua_ricorda"_s)->Value(), u"1"_s);
    // The stamp is the UTC time in Unix seconds, stored as text. The two sides can be compared
    // exactly because the clock stands still.
    EXPECT_EQ(jo->GetValue(u"ts"_s)->Value(), QString::number(DateTimeCore::DateTimeToUnix(TClock::NowUTC())));
    EXPECT_EQ(jo->GetValue(u"hash"_s)->Value().size(), 28);
    EXPECT_TRUE(jo->GetValue(u"ua_dtutc"_s)->Value().endsWith(u'Z'));
}

// A successful return also signs the file again, with the new time.
TEST_F(PasswordController, TheRememberedOperatorComesBackWithoutPassword) {
    WriteUsers();
    {
        TPassword_Controller c;
        ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    }
    // Read before the second controller starts, since its restore overwrites the file.
    const auto before = AccessFile();
    // Without this step the stamp would repeat and the two inequality checks at the end would
    // fail.
    TClock::SetFixedNow(PasswordController_Test_kNow + DateTimeCore::kOneHour);
    TPassword_Controller next;  // a new start
    EXPECT_TRUE(next.PuoAccedereDirettamente());
    ASSERT_TRUE(next.ImpostaDaFileDiControllo());
    EXPECT_EQ(next.UltimoAccesso_UserId(), u"{M}"_s);
    EXPECT_TRUE(next.UltimoAccesso_Ricorda());
    const auto after = AccessFile();
    EXPECT_NE(after->GetValue(u"ts"_s)->Value(), before->GetValue(u"ts"_s)->Value());
    EXPECT_NE(after->GetValue(u"hash"_s)->Value(), before->GetValue(u"hash"_s)->Value());
}

// Each case alters one member of an otherwise good file. The last one, ua_dtutc, lies outside the
// signature, so a file with another date there is still accepted.
TEST_F(PasswordController, AnyChangeToTheSignedMembersEndsTheRememberedLogIn) {
    WriteUsers();
    {
        TPassword_Controller c;
        ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    }
    const auto original = AccessFile();
    ASSERT_TRUE(original);
    struct Case {
        QString member;
        // A function rather than a ready value: SetJsonValue receives a unique_ptr, which a const
        // case could not give away.
        std::function<std::unique_ptr<TJSONValue>()> value;
        bool allowed;
    };
    const Case cases[] = {
        {u"id"_s, [] { return std::make_unique<TJSONString>(u"x"_s); }, false},
        {u"ua_valido"_s, [] { return std::make_unique<TJSONNumber>(2); }, false},
        {u"ua_userId"_s, [] { return std::make_unique<TJSONString>(u"{OFF}"_s); }, false},
        {u"ua_ricorda"_s, [] { return TJSONObject::MakeBoolean(false); }, false},
        {u"ts"_s, [] { return std::make_unique<TJSONString>(u"1720594801"_s); }, false},
        {u"hash"_s, [] { return std::make_unique<TJSONString>(u"AAAAAAAAAAAAAAAAAAAAAAAAAAA="_s); }, false},
        {u"ua_dtutc"_s, [] { return std::make_unique<TJSONString>(u"2020-01-01T00:00:00.000Z"_s); }, true},
    };
    for (const Case& cs : cases) {
        // Every case starts from the copy in memory, because the file on disk still carries the
        // edit of the previous round.
        auto edited = original->CloneObject();
        edited->Get(cs.member)->SetJsonValue(cs.value());
        WriteAccessFile(*edited);
        // A fresh controller for each case, so that no operator from an earlier round can make
        // UltimoAccesso_Valido true.
        TPassword_Controller c;
        EXPECT_EQ(c.ImpostaDaFileDiControllo(), cs.allowed) << cs.member.toStdString();
        EXPECT_EQ(c.UltimoAccesso_Valido(), cs.allowed) << cs.member.toStdString();
    }
}

// The signature depends on a key kept in its own file, so an access file is good only together
// with the key that signed it.
TEST_F(PasswordController, AFileSignedWithAnotherKeyIsNotAccepted) {
    WriteUsers();
    {
        TPassword_Controller c;
        ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    }
    const QString keyPath = TPassword_FileDiControllo_Chiave::GetFilePathAndName();
    ASSERT_TRUE(QFile::exists(keyPath));
    // Group and others must have no right to read or write the key; the mask leaves the owner's
    // bits out of the comparison.
    EXPECT_EQ(QFileInfo(keyPath).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    const QByteArray key = ReadAll(keyPath);
    EXPECT_EQ(QByteArray::fromBase64(key).size(), 32);

    // Another installation's key (or one made anew) does not recognise the file.
    ASSERT_TRUE(QFile::remove(keyPath));
    // The check finds no key and makes a new one, as the comparison of the key file below shows.
    // The old signature then no longer matches.
    TPassword_Controller c;
    EXPECT_FALSE(c.ImpostaDaFileDiControllo());
    EXPECT_NE(ReadAll(keyPath), key);
    // A damaged key is replaced as well.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(keyPath, "not a key"));
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    EXPECT_EQ(QByteArray::fromBase64(ReadAll(keyPath)).size(), 32);
    // A second controller accepting the file proves that the replacement key was stored and not
    // just used for one signature.
    TPassword_Controller next;
    EXPECT_TRUE(next.ImpostaDaFileDiControllo());
}

// The operator is still recorded as valid, but ua_ricorda is left out altogether rather than
// written as 0, and without it the next start refuses.
TEST_F(PasswordController, WithoutRememberTheNextStartAsksForThePassword) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, false));
    const auto jo = AccessFile();
    EXPECT_EQ(jo->GetValue(u"ua_valido"_s)->Value(), u"1"_s);
    EXPECT_EQ(jo->GetValue(u"ua_userId"_s)->Value(), u"{M}"_s);
    EXPECT_EQ(jo->GetValue(u"ua_ricorda"_s), nullptr);
    TPassword_Controller next;
    EXPECT_FALSE(next.ImpostaDaFileDiControllo());
    EXPECT_FALSE(next.UltimoAccesso_Valido());
}

// Logging out rewrites the file instead of deleting it: the user id becomes empty, the valid and
// remember members disappear, and the result still carries a hash.
TEST_F(PasswordController, LoggingOutClearsTheStateAndTheFile) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    ASSERT_TRUE(c.DeassociaUtente());
    EXPECT_FALSE(c.UltimoAccesso_Valido());
    EXPECT_TRUE(c.UltimoAccesso_UserId().isEmpty());
    EXPECT_TRUE(c.UltimoAccesso_CodicePO().isEmpty());
    EXPECT_EQ(c.UltimoAccesso_Role(), TUtenteRoleEnum::ur_NonSpecificato);
    const auto jo = AccessFile();
    EXPECT_EQ(jo->GetValue(u"ua_userId"_s)->Value(), QString());
    EXPECT_EQ(jo->GetValue(u"ua_valido"_s), nullptr);
    EXPECT_EQ(jo->GetValue(u"ua_ricorda"_s), nullptr);
    EXPECT_EQ(jo->GetValue(u"hash"_s)->Value().size(), 28);
    TPassword_Controller next;
    EXPECT_FALSE(next.ImpostaDaFileDiControllo());
}

// The signature is intact here, so the refusal comes from looking the user up in the list as it is
// now.
TEST_F(PasswordController, ARememberedOperatorDisabledSinceIsRefusedAndTheFileKept) {
    WriteUsers();
    {
        TPassword_Controller c;
        ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    }
    EditUser(u"{M}"_s, [](TUtente& u) { u.SetIsEnabled(false); });
    const QByteArray before = ReadAll(AccessPath());
    // The clock moves on so that a rewritten file would show another stamp; identical bytes then
    // mean that nothing was written.
    TClock::SetFixedNow(PasswordController_Test_kNow + 1);
    TPassword_Controller next;
    EXPECT_FALSE(next.ImpostaDaFileDiControllo());
    EXPECT_FALSE(next.UltimoAccesso_Valido());
    EXPECT_EQ(ReadAll(AccessPath()), before);
}

TEST_F(PasswordController, ARefusedLogInLeavesTheEarlierOperator) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, false));
    // The administrator made by WriteUsers has no password, and a non-empty one is refused for
    // such a user.
    EXPECT_FALSE(c.Accedi(FAdminId, u"wrong"_s, false));
    EXPECT_FALSE(c.Accedi(u"{OFF}"_s, QString(), false));  // disabled
    EXPECT_FALSE(c.Accedi(u"{NOBODY}"_s, QString(), false));
    EXPECT_FALSE(c.Accedi(QString(), QString(), false));
    EXPECT_TRUE(c.UltimoAccesso_Valido());
    EXPECT_EQ(c.UltimoAccesso_UserId(), u"{M}"_s);
}

// The administrator flag or the administrator role is enough by itself, and the flag outweighs a
// lower role. A value outside the known roles, such as 9, gives no more rights than having none.
TEST_F(PasswordController, RightsFollowTheRoleAndTheEnabledFlagOfTheOperator) {
    struct Case {
        const char* what;
        bool isAdmin;
        TUtenteRoleEnum role;
        bool admin;
        bool amounts;
        bool bookings;  // may change bookings
    };
    const Case cases[] = {
        {"administrator flag, role B", true, TUtenteRoleEnum::ur_LimiteB, true, true, true},
        {"administrator flag, no role", true, TUtenteRoleEnum::ur_NonSpecificato, true, true, true},
        {"administrator role", false, TUtenteRoleEnum::ur_Amministratore, true, true, true},
        {"role A", false, TUtenteRoleEnum::ur_LimiteA, false, true, true},
        {"role B", false, TUtenteRoleEnum::ur_LimiteB, false, false, true},
        {"no role", false, TUtenteRoleEnum::ur_NonSpecificato, false, false, false},
        {"unknown role", false, TUtenteRoleEnum(9), false, false, false},
    };
    for (const Case& cs : cases) {
        // The list with this one user replaces the file in each round. The user has no password,
        // so an empty one logs in.
        TUtente_List list;
        auto u = std::make_unique<TUtente>();
        u->SetId(u"{U}"_s);
        u->SetIsEnabled(true);
        u->SetIsAdmin(cs.isAdmin);
        u->SetRole(cs.role);
        (void)list.Add(std::move(u));
        QString error;
        ASSERT_TRUE(TUtente_Repository::Write(&list, error));

        TPassword_Controller c;
        // The rights belong to the connected operator, so before the log-in all of them are false
        // whatever the file says.
        EXPECT_FALSE(c.IsConnessoAmministratore()) << cs.what;
        EXPECT_FALSE(c.IsConnesso_PuoVedereImporti()) << cs.what;
        EXPECT_FALSE(c.UltimoAccesso_PuoModificarePrenotazioni()) << cs.what;
        ASSERT_TRUE(c.Accedi(u"{U}"_s, QString(), false)) << cs.what;
        EXPECT_EQ(c.IsConnessoAmministratore(), cs.admin) << cs.what;
        EXPECT_EQ(c.IsConnesso_PuoVedereImporti(), cs.amounts) << cs.what;
        EXPECT_EQ(c.UltimoAccesso_PuoModificarePrenotazioni(), cs.bookings) << cs.what;

        // Disabled since the log-in: no rights once the list is read again.
        EditUser(u"{U}"_s, [](TUtente& x) { x.SetIsEnabled(false); });
        // The rights are worked out from the list in memory and not frozen at log-in; reading it
        // again is enough to withdraw them while the operator stays connected.
        c.AggiornaElencoUtenti();
        EXPECT_FALSE(c.IsConnessoAmministratore()) << cs.what;
        EXPECT_FALSE(c.IsConnesso_PuoVedereImporti()) << cs.what;
        // Leaves no operator in the access file before the next round uses the same folder.
        ASSERT_TRUE(c.DeassociaUtente());
    }
}

// The first call has no operator and adds one message. The second succeeds after the log-in and
// adds none, so the count stays at 1.
TEST_F(PasswordController, AMissingRightIsToldOnceThroughTheDialogService) {
    WriteUsers();
    TPassword_Controller c;
    EXPECT_FALSE(c.IsConnessoAmministratore_MostraMessaggio());
    ASSERT_EQ(FDialogs->Messages.size(), 1);
    EXPECT_EQ(FDialogs->Messages[0], u"Utente non dispone di autorizzazioni necessarie."_s);
    ASSERT_TRUE(c.Accedi(FAdminId, QString(), false));
    EXPECT_TRUE(c.IsConnessoAmministratore_MostraMessaggio());
    EXPECT_EQ(FDialogs->Messages.size(), 1);
}

// WriteUsers is not called, so there is no users' file and the controller supplies the default
// users itself.
TEST_F(PasswordController, TheDefaultAdministratorOfAFreshInstallationHasNoPassword) {
    TPassword_Controller c;
    TUtente_List* users = c.Utenti();
    ASSERT_TRUE(users);
    const QList<TUtente*> offered = users->ToArray_SoloAbilitati_OrdinaPerNome();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0]->UserName(), u"Admin"_s);
    EXPECT_FALSE(c.Accedi(offered[0]->Id(), u"x"_s, false));
    ASSERT_TRUE(c.Accedi(offered[0]->Id(), QString(), false));
    EXPECT_TRUE(c.IsConnessoAmministratore());
    // The name reported after the log-in is not the "Admin" of the list entry.
    EXPECT_EQ(c.UltimoAccesso_UserName(), u"Amministratore"_s);
}

// One successful log-in converts the whole file: {Q}, who has not logged in, gets a hash too, and
// that user's other data stay.
TEST_F(PasswordController, AnOldPlainPasswordIsAcceptedOnceAndStoredAsItsHash) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
        UsersPath(),
        "{\"users\":[{\"id\":\"{P}\",\"isEnabled\":1,\"userName\":\"piero\",\"userPassword\":\"Mare2019\"},"
        "{\"id\":\"{Q}\",\"isEnabled\":1,\"userName\":\"quinto\",\"userPassword\":\"Onda\",\"tel\":\"7\"}]}"));
    TPassword_Controller c;
    EXPECT_FALSE(c.Accedi(u"{P}"_s, u"mare2019"_s, false));
    EXPECT_TRUE(ReadAll(UsersPath()).contains("Mare2019"));  // nothing changes on a refusal
    ASSERT_TRUE(c.Accedi(u"{P}"_s, u"Mare2019"_s, false));

    const QByteArray stored = ReadAll(UsersPath());
    EXPECT_FALSE(stored.contains("Mare2019"));
    EXPECT_FALSE(stored.contains("Onda"));  // the file never holds a password in the clear
    QString error;
    const auto list = TUtente_Repository::Read(error);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Find(u"{P}"_s)->UserPasswordType(), kUserPasswordType_PBKDF2);
    EXPECT_EQ(list->Find(u"{Q}"_s)->Tel(), u"7"_s);  // the other users are kept
    EXPECT_TRUE(list->Find(u"{Q}"_s)->Compare_Password(u"Onda"_s));
    // The controller's own list must change along with the file, or a later use of it would still
    // hold the plain text.
    EXPECT_EQ(c.Utenti()->Find(u"{P}"_s)->UserPasswordType(), kUserPasswordType_PBKDF2);

    // From now on the hash decides.
    TPassword_Controller next;
    // Typing the stored hash itself must fail. It would succeed if the stored text were still
    // compared directly with what is typed.
    EXPECT_FALSE(next.Accedi(u"{P}"_s, list->Find(u"{P}"_s)->UserPassword(), false));
    EXPECT_TRUE(next.Accedi(u"{P}"_s, u"Mare2019"_s, false));
    EXPECT_TRUE(next.Accedi(u"{Q}"_s, u"Onda"_s, false));
}

// A users' file that exists but cannot be understood gives no list at all, whereas an absent one
// gives the default users.
TEST_F(PasswordController, AnUnreadableUsersFileLetsNobodyInAndIsLeftAsItIs) {
    WriteUsers();
    {
        TPassword_Controller c;
        // Remembered on purpose of the later check: the access file is correctly signed, so only
        // the unreadable list can refuse it.
        ASSERT_TRUE(c.Accedi(FAdminId, QString(), true));
    }
    const QByteArray damaged = "{\"users\":[{\"id\":\"x\",\"role\":\"boss\"}]}";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(UsersPath(), damaged));
    TPassword_Controller c;
    EXPECT_EQ(c.Utenti(), nullptr);
    EXPECT_TRUE(c.ElencoUtenti_NonLeggibile());
    EXPECT_FALSE(c.ImpostaDaFileDiControllo());  // the remembered administrator too
    EXPECT_FALSE(c.Accedi(FAdminId, QString(), false));
    EXPECT_FALSE(c.UltimoAccesso_Valido());
    // Several calls have met the unreadable file by now, yet only two messages were shown.
    ASSERT_EQ(FDialogs->Messages.size(), 2);
    EXPECT_TRUE(FDialogs->Messages[1].contains(UsersPath())) << FDialogs->Messages[1].toStdString();
    EXPECT_TRUE(FDialogs->Messages[1].startsWith(u"Il file degli utenti"_s));
    EXPECT_EQ(ReadAll(UsersPath()), damaged);
    EXPECT_FALSE(c.IsConnesso_PuoVedereImporti());
}

// The failure is an exception and not a plain false, and the operator already connected must
// survive it.
TEST_F(PasswordController, ARememberedLogInWithoutTimeStampRaisesAndChangesNothing) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, false));
    auto jo = AccessFile();
    jo->Get(u"ts"_s)->SetJsonValue(std::make_unique<TJSONString>(QString()));
    // The log-in above was not remembered. Without this member the check would answer false before
    // making a hash, and the empty stamp would go unnoticed.
    jo->AddPair(u"ua_ricorda"_s, 1);
    WriteAccessFile(*jo);
    try {
        (void)c.ImpostaDaFileDiControllo();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    EXPECT_TRUE(c.UltimoAccesso_Valido());
    EXPECT_EQ(c.UltimoAccesso_UserId(), u"{M}"_s);
    EXPECT_THROW((void)c.PuoAccedereDirettamente(), Exception);
}

// A log-in or log-out counts only once it is on disk: when the write fails, the call returns false
// and the previous operator stays connected.
TEST_F(PasswordController, AFileThatCannotBeWrittenRefusesTheLogInAndTheLogOut) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, false));
    ASSERT_TRUE(QFile::remove(AccessPath()));
    // A folder with the file's name makes the write fail even for an account with full
    // permissions.
    ASSERT_TRUE(QDir().mkpath(AccessPath()));  // a folder where the file should be
    EXPECT_FALSE(c.Accedi(FAdminId, QString(), false));
    EXPECT_EQ(c.UltimoAccesso_UserId(), u"{M}"_s);
    EXPECT_FALSE(c.DeassociaUtente());
    EXPECT_TRUE(c.UltimoAccesso_Valido());
}

// Works on the file's content directly, without a controller or any users.
TEST_F(PasswordController, AnEmptyUserCannotBePreparedAndTheHashNeedsATimeStamp) {
    EXPECT_THROW((void)TPassword_FileDiControllo_Factory::Prepara_AccessoEseguito(QString(), true), Exception);
    TPassword_FileDiControllo content;
    content.UltimoAccesso_Valido = true;
    EXPECT_THROW((void)content.CreateHash(), Exception);
    EXPECT_FALSE(content.CheckAccessoConsentitoDirettamente());  // not remembered: no hash made
    content.Timestamp = u"1"_s;
    content.UltimoAccesso_UserId = u"u"_s;
    content.UltimoAccesso_Ricorda = true;
    // Made last, since the hash covers the values set above; changing Id after it is enough to
    // make CheckHash fail.
    content.Hash = content.CreateHash();
    EXPECT_TRUE(content.CheckAccessoConsentitoDirettamente());
    content.Id = u"other"_s;
    EXPECT_FALSE(content.CheckHash());
}

// Without a key nothing can be verified or signed, so both the automatic return and a remembered
// log-in with the right password are refused.
TEST_F(PasswordController, WithoutTheInstallationKeyNoRememberedLogInIsAccepted) {
    WriteUsers();
    TPassword_Controller c;
    ASSERT_TRUE(c.Accedi(u"{M}"_s, u"Sole"_s, true));
    const QString keyPath = TPassword_FileDiControllo_Chiave::GetFilePathAndName();
    ASSERT_TRUE(QFile::remove(keyPath));
    // With a folder in the key's place, making a new key fails as well, unlike in the test where
    // the file was just removed.
    ASSERT_TRUE(QDir().mkpath(keyPath));  // the key cannot be read nor made
    QString key;
    QString error;
    EXPECT_FALSE(TPassword_FileDiControllo_Chiave::Get(key, error));
    EXPECT_FALSE(error.isEmpty());
    TPassword_Controller next;
    EXPECT_FALSE(next.ImpostaDaFileDiControllo());
    EXPECT_FALSE(next.Accedi(u"{M}"_s, u"Sole"_s, true));  // the file cannot be signed
    EXPECT_FALSE(next.UltimoAccesso_Valido());
}

TEST_F(PasswordController, ALogInThatCannotBeRecordedSaysWhyNotThatThePasswordIsWrong) {
    WriteUsers();
    // Something stands where the remembered-operator file must be written.
    ASSERT_TRUE(QDir().mkpath(AccessPath()));
    TPassword_Controller c;
    EXPECT_FALSE(c.Accedi(u"{M}"_s, u"Sole"_s, false));
    EXPECT_FALSE(c.UltimoAccesso_Valido());
    // The text names the path and the cause, so that the user does not go on trying other
    // passwords.
    EXPECT_EQ(c.UltimoErroreAccesso(), u"L'accesso non può essere registrato: il file \""_s + AccessPath() +
                                           u"\" non può essere scritto (al suo posto c'è una cartella). Controllare i "_s
                                           u"permessi della cartella dei dati."_s);
    // A wrong password is no such case.
    EXPECT_FALSE(c.Accedi(u"{M}"_s, u"Pioggia"_s, false));
    // The folder is still in the way, yet no error is reported: the password is checked before the
    // write, and each attempt replaces the error of the one before.
    EXPECT_TRUE(c.UltimoErroreAccesso().isEmpty());
}

// Blank text, {}, null and {null} all count as an empty file, while text cut off halfway is
// reported as invalid JSON. In neither case are the default users put in its place.
TEST_F(PasswordController, AnEmptyOrTruncatedUsersFileIsToldWithItsPathAndReasonAndKept) {
    struct TCaso {
        QByteArray Contenuto;
        QString Motivo;
    };
    for (const TCaso& caso : {TCaso{"", u"il file è vuoto"_s}, TCaso{"  \n", u"il file è vuoto"_s},
                              TCaso{"{}", u"il file è vuoto"_s}, TCaso{"null", u"il file è vuoto"_s},
                              TCaso{"{null}", u"il file è vuoto"_s},
                              TCaso{"{\"users\":[{\"id\":\"{A}\",\"userN",
                                    u"il testo non è JSON valido: il file potrebbe essere troncato"_s}}) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(UsersPath(), caso.Contenuto));
        TPassword_Controller c;
        EXPECT_EQ(c.Utenti(), nullptr) << caso.Contenuto.constData();
        EXPECT_TRUE(c.ElencoUtenti_NonLeggibile());
        EXPECT_EQ(c.ElencoUtenti_MessaggioErrore(),
                  u"Il file degli utenti \""_s + UsersPath() + u"\" non può essere letto: "_s + caso.Motivo +
                      u". Il file non è stato modificato: correggerlo o ripristinarlo da una copia di sicurezza; fino "_s
                      u"ad allora nessun utente può accedere."_s);
        EXPECT_FALSE(c.ElencoUtenti_MessaggioErrore().contains(u"l'accesso non è consentito"_s));
        // The bytes must be the same as before, because the message tells the user that the file
        // was not modified.
        EXPECT_EQ(ReadAll(UsersPath()), caso.Contenuto);
    }
}

}  // namespace PasswordController_Test_detail
