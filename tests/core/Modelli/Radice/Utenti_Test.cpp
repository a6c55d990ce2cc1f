/*
 * Checks the local users from the JSON file to the log-in: what the start-up creates or leaves
 * alone, how passwords are stored and compared, how lists are ordered and searched, and how odd
 * values are read. Text goes through the reader into a user list, and the list goes back through
 * the writer or the repository, so many tests compare the two ends of that trip. The file path is
 * shared by the reading and writing calls, and each test has a temporary documents folder as a
 * fixture member. Password hashing runs with a reduced iteration count while a test is running.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QRegularExpression>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"
#include "Modelli/Radice/Utenti_JSONReader_Unit.h"
#include "Modelli/Radice/Utenti_JSONWriter_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Utenti_Test_detail {

namespace {

// The iteration count is a static setting that outlasts a single fixture object, so each SetUp
// sets 1000 and each TearDown passes 0. The value 1000 shows up inside the stored hashes, and the
// tests of the hash format depend on it.
class Utenti : public testing::Test {
protected:
    void SetUp() override { TUtente_PasswordHash::ImpostaIterazioniPerTest(1000); }
    void TearDown() override { TUtente_PasswordHash::ImpostaIterazioniPerTest(0); }

    static QString FilePath() { return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(true); }
    // A file that cannot be opened gives the same empty result as an empty file; use QFile::exists
    // where the difference matters.
    static QByteArray ReadAll(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static std::unique_ptr<TJSONObject> FileObject() { return TJSONObject::ParseJSONObject(ReadAll(FilePath())); }
    // Gives null when the reader rejects the text as a whole, so callers assert the result before
    // they use it.
    static std::unique_ptr<TUtente_List> FromText(const QString& a_text) {
        return TUtenti_JSONReader::GetInstance()->String_to_Obj(a_text);
    }
    // Builds a user with a distinct id but no user name, telephone or e-mail, so its display text
    // is the description. That is what lets Names() show the order of a list.
    static std::unique_ptr<TUtente> User(const QString& a_desc, bool a_admin = false, bool a_enabled = true) {
        auto u = std::make_unique<TUtente>();
        u->SetId(NextId());
        u->SetDescription(a_desc);
        u->SetIsAdmin(a_admin);
        u->SetIsEnabled(a_enabled);
        return u;
    }
    static QString NextId() { return u"{"_s + QString::number(++s_ids) + u"}"_s; }
    static QString Names(const QList<TUtente*>& a_users) {
        QStringList out;
        for (const TUtente* u : a_users) out << u->GetUserNameDisplayText();
        return out.join(u","_s);
    }

    // Shared by all tests in the process and not reset, so the id a user gets depends on which
    // tests ran before. Read the id back from the user instead of expecting a fixed number.
    static inline int s_ids = 0;
    TTempDocumentsFolder FDocs;
};

}  // namespace

// A missing file is the normal first start and not a read error: the flag starts as true here to
// prove that the call resets it. The two users are then checked in the file itself, not just in
// the returned list.
TEST_F(Utenti, WithoutAFileTheStartUpWritesTheTwoLocalUsers) {
    bool unreadable = true;
    const auto list = TUtente_Factory::CaricaPerAvvio(&unreadable);
    EXPECT_FALSE(unreadable);
    ASSERT_EQ(list->Count(), 2);
    const auto jo = FileObject();
    ASSERT_TRUE(jo);
    const TJSONArray* users = jo->GetArray(u"users"_s);
    ASSERT_TRUE(users);
    ASSERT_EQ(users->Count(), 2);
    const TJSONObject* admin = users->Items(0)->AsObject();
    const TJSONObject* collab = users->Items(1)->AsObject();
    // Ids are braced GUIDs with upper-case hexadecimal digits; lower case would fail here.
    const QRegularExpression guid(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    EXPECT_TRUE(guid.match(admin->GetValue(u"id"_s)->Value()).hasMatch());
    EXPECT_TRUE(guid.match(collab->GetValue(u"id"_s)->Value()).hasMatch());
    EXPECT_EQ(admin->GetValue(u"userName"_s)->Value(), u"Admin"_s);
    EXPECT_EQ(admin->GetValue(u"role"_s)->Value(), u"1"_s);
    EXPECT_EQ(admin->GetValue(u"isAdmin"_s)->Value(), u"1"_s);
    EXPECT_EQ(admin->GetValue(u"isEnabled"_s)->Value(), u"1"_s);
    EXPECT_EQ(admin->GetValue(u"description"_s)->Value(), u"Amministratore"_s);
    EXPECT_EQ(collab->GetValue(u"role"_s)->Value(), u"2"_s);
    EXPECT_EQ(collab->GetValue(u"description"_s)->Value(), u"Collaboratore 1"_s);
    // Only the members that hold something are written.
    for (const TJSONObject* u : {admin, collab})
        for (const QString& key :
             {u"userPassword"_s, u"userPasswordType"_s, u"tel"_s, u"email"_s, u"bookingCode"_s, u"dtModify"_s})
            EXPECT_EQ(u->GetValue(key), nullptr) << key.toStdString();
    // The collaborator has no user name and is not an administrator, and both facts are expressed
    // by leaving the member out, not by an empty text or a 0.
    EXPECT_EQ(collab->GetValue(u"userName"_s), nullptr);
    EXPECT_EQ(collab->GetValue(u"isAdmin"_s), nullptr);
    EXPECT_NE(admin->GetValue(u"dtCreate"_s), nullptr);
}

// An empty list differs from a missing file: just the administrator is added, giving one user
// instead of two, and the result is saved at once.
TEST_F(Utenti, AFileWithoutUsersGetsTheAdministratorAndIsRewritten) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FilePath(), "{\"users\":[]}"));
    const auto list = TUtente_Factory::CaricaPerAvvio();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->ToArray()[0]->IsAdmin());
    const auto jo = FileObject();
    ASSERT_TRUE(jo && jo->GetArray(u"users"_s));
    EXPECT_EQ(jo->GetArray(u"users"_s)->Count(), 1);
}

TEST_F(Utenti, AFileThatCannotBeReadIsLeftAsItIs) {
    // Four ways to be unreadable: not JSON at all, an array as the root, "users" as an object
    // instead of an array, and a role that is a word. The last is valid JSON, yet a single bad
    // value rejects the file.
    const QByteArray contents[] = {"this is not json", "[{\"userName\":\"x\"}]", "{\"users\":{\"userName\":\"x\"}}",
                                   "{\"users\":[{\"userName\":\"x\",\"role\":\"capo\"}]}"};
    for (const QByteArray& content : contents) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FilePath(), content));
        bool unreadable = false;
        const auto list = TUtente_Factory::CaricaPerAvvio(&unreadable);
        EXPECT_TRUE(unreadable) << content.constData();
        EXPECT_EQ(list->Count(), 2);  // the defaults, in memory only
        // The bytes must stay identical: saving the in-memory defaults here would destroy user
        // data that might still be recovered by hand.
        EXPECT_EQ(ReadAll(FilePath()), content);
        // The log-in never falls back on the default users for such a file.
        bool loginUnreadable = false;
        QString error;
        EXPECT_EQ(TUtente_Factory::ReadFromRepository_or_CreateDefault(loginUnreadable, error), nullptr);
        EXPECT_TRUE(loginUnreadable);
        EXPECT_TRUE(error.contains(FilePath()));
    }
    // With the file gone the log-in does get the two defaults, but unlike the start-up it leaves
    // the disk untouched.
    QFile::remove(FilePath());
    const auto defaults = TUtente_Factory::ReadFromRepository_or_CreateDefault();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Count(), 2);
    EXPECT_FALSE(QFile::exists(FilePath()));  // not written here
}

// User "b" has no password type, so the stored text is compared as typed, without trimming or case
// folding. User "a" has no password at all, which equals the empty text but not a single blank.
TEST_F(Utenti, AnAbsentPasswordMatchesOnlyAnEmptyOneAndCaseCounts) {
    const auto list =
        FromText(u"{\"users\":[{\"id\":\"a\",\"userName\":\"A\"},{\"id\":\"b\",\"userPassword\":\"Segreta\"}]}"_s);
    ASSERT_TRUE(list);
    const TUtente* a = list->Find(u"a"_s);
    const TUtente* b = list->Find(u"b"_s);
    EXPECT_TRUE(a->Compare_Password(QString()));
    EXPECT_FALSE(a->Compare_Password(u" "_s));
    EXPECT_TRUE(b->Compare_Password(u"Segreta"_s));
    EXPECT_FALSE(b->Compare_Password(u"segreta"_s));
    EXPECT_FALSE(b->Compare_Password(u"Segreta "_s));
    EXPECT_EQ(list->Find_UserId_Password(u"b"_s, u"Segreta"_s), b);
    EXPECT_EQ(list->Find_UserId_Password(u"b"_s, u"x"_s), nullptr);
}

TEST_F(Utenti, APasswordIsStoredAsASaltedHashAndVerified) {
    TUtente u;
    u.ImpostaPassword(u"Ombrellone!"_s);
    EXPECT_EQ(u.UserPasswordType(), kUserPasswordType_PBKDF2);
    // Four parts joined by "$": scheme, iterations, salt and digest. In Base64, 22 characters plus
    // "==" hold 16 bytes, and 43 characters plus "=" hold 32 bytes, the length of a SHA-256
    // result.
    const QRegularExpression form(u"^pbkdf2-sha256\\$1000\\$[A-Za-z0-9+/]{22}==\\$[A-Za-z0-9+/]{43}=$"_s);
    EXPECT_TRUE(form.match(u.UserPassword()).hasMatch()) << u.UserPassword().toStdString();
    EXPECT_FALSE(u.UserPassword().contains(u"Ombrellone"_s));
    EXPECT_TRUE(u.Compare_Password(u"Ombrellone!"_s));
    EXPECT_FALSE(u.Compare_Password(u"ombrellone!"_s));
    EXPECT_FALSE(u.PasswordInChiaro());
    TUtente other;
    other.ImpostaPassword(u"Ombrellone!"_s);
    EXPECT_NE(other.UserPassword(), u.UserPassword());  // a fresh salt each time
    // An empty password is not hashed: text and type both go back to the plain, empty state, so
    // the user again matches an empty entry.
    u.ImpostaPassword(QString());
    EXPECT_TRUE(u.UserPassword().isEmpty());
    EXPECT_EQ(u.UserPasswordType(), kUserPasswordType_Testo);
    EXPECT_TRUE(u.Compare_Password(QString()));
}

TEST_F(Utenti, AStoredHashOfAnotherFormLetsNobodyIn) {
    const QString good = TUtente_PasswordHash::Crea(u"pw"_s);
    ASSERT_TRUE(TUtente_PasswordHash::Verifica(u"pw"_s, good));
    // Splitting gives the scheme at 0, the iterations at 1, the salt at 2 and the digest at 3.
    // Each text below changes one piece and keeps the others good, so a refusal can be traced to
    // that piece. The last one is well formed, but 1001 rounds give another digest than the stored
    // 1000.
    const QStringList parts = good.split(u'$');
    const QString texts[] = {
        QString(),
        u"pw"_s,
        u"pbkdf2-sha1$"_s + parts[1] + u"$"_s + parts[2] + u"$"_s + parts[3],
        u"pbkdf2-sha256$0$"_s + parts[2] + u"$"_s + parts[3],
        u"pbkdf2-sha256$-5$"_s + parts[2] + u"$"_s + parts[3],
        u"pbkdf2-sha256$999999999$"_s + parts[2] + u"$"_s + parts[3],  // would stall the log-in
        u"pbkdf2-sha256$ 1000$"_s + parts[2] + u"$"_s + parts[3],
        u"pbkdf2-sha256$1000$!!$"_s + parts[3],
        u"pbkdf2-sha256$1000$$"_s + parts[3],
        u"pbkdf2-sha256$1000$"_s + parts[2] + u"$AAAA"_s,
        good + u"$x"_s,
        u"pbkdf2-sha256$1001$"_s + parts[2] + u"$"_s + parts[3],
    };
    for (const QString& t : texts) EXPECT_FALSE(TUtente_PasswordHash::Verifica(u"pw"_s, t)) << t.toStdString();
    TUtente u;
    // The hash itself is good here; the unknown type alone must cause the refusal, with no attempt
    // to treat the text as a plain password.
    u.SetUserPassword(good);
    u.SetUserPasswordType(7);  // a kind this program cannot check
    EXPECT_FALSE(u.Compare_Password(u"pw"_s));
}

// A plain password from an older file is turned into a hash on the way out, so saving upgrades it
// without the user typing it again. The user can still log in with the same password after reading
// the file back.
TEST_F(Utenti, APasswordLeftAsTypedIsNeverWrittenInTheClear) {
    TUtente_List list;
    auto u = User(u"Mario"_s);
    u->SetUserName(u"mario"_s);
    u->SetUserPassword(u"Sdraio42"_s);  // as an older file held it
    // The id is copied before the user moves into the list, because the pointer is empty
    // afterwards.
    const QString id = u->Id();
    (void)list.Add(std::move(u));
    QString error;
    ASSERT_TRUE(TUtente_Repository::Write(&list, error));
    EXPECT_TRUE(error.isEmpty());
    const QByteArray bytes = ReadAll(FilePath());
    EXPECT_FALSE(bytes.contains("Sdraio42"));
    EXPECT_TRUE(bytes.contains("\"userPasswordType\":1"));
    QString text;
    ASSERT_TRUE(TUtenti_JSONWriter::GetInstance()->ToJSON(&list, text));
    EXPECT_FALSE(text.contains(u"Sdraio42"_s));
    const auto read = TUtente_Repository::Read(error);
    ASSERT_TRUE(read);
    const TUtente* back = read->Find(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->UserPasswordType(), kUserPasswordType_PBKDF2);
    EXPECT_TRUE(back->Compare_Password(u"Sdraio42"_s));
    EXPECT_FALSE(back->Compare_Password(u"sdraio42"_s));
}

// One user has every field set and the other none, so both the written and the omitted members are
// covered. The times carry milliseconds (250 and 999) to show that these are not rounded away.
TEST_F(Utenti, EveryFieldSurvivesTheFile) {
    TUtente_List list;
    auto u = std::make_unique<TUtente>();
    u->SetId(u"{A0000000-0000-0000-0000-000000000001}"_s);
    u->SetIsEnabled(true);
    u->SetIsAdmin(true);
    u->SetDataOraCreazioneUTC(DateTimeCore::EncodeDateTime(2024, 5, 1, 8, 30, 15, 250));
    u->SetDataOraUltimaModificaUTC(DateTimeCore::EncodeDateTime(2024, 6, 2, 23, 59, 59, 999));
    u->SetUserName(u"Gianni è"_s);
    u->ImpostaPassword(u"pw"_s);
    u->SetRole(TUtenteRoleEnum::ur_LimiteB);
    u->SetDescription(u"Bagnino"_s);
    u->SetTel(u"333"_s);
    u->SetEmail(u"g@x.it"_s);
    u->SetBookingCode(u"GB"_s);
    const QString stored = u->UserPassword();
    (void)list.Add(std::move(u));
    (void)list.Add(std::make_unique<TUtente>());
    QString error;
    ASSERT_TRUE(TUtente_Repository::Write(&list, error));
    const auto read = TUtente_Repository::Read(error);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Count(), 2);
    const TUtente* r = read->ToArray()[0];
    EXPECT_EQ(r->Id(), u"{A0000000-0000-0000-0000-000000000001}"_s);
    EXPECT_TRUE(r->IsEnabled());
    EXPECT_TRUE(r->IsAdmin());
    EXPECT_EQ(r->DataOraCreazioneUTC(), DateTimeCore::EncodeDateTime(2024, 5, 1, 8, 30, 15, 250));
    EXPECT_EQ(r->DataOraUltimaModificaUTC(), DateTimeCore::EncodeDateTime(2024, 6, 2, 23, 59, 59, 999));
    EXPECT_EQ(r->UserName(), u"Gianni è"_s);
    // A password that is already hashed passes through unchanged; hashing it a second time would
    // lock the user out.
    EXPECT_EQ(r->UserPassword(), stored);
    EXPECT_EQ(r->UserPasswordType(), kUserPasswordType_PBKDF2);
    EXPECT_EQ(r->Role(), TUtenteRoleEnum::ur_LimiteB);
    EXPECT_EQ(r->Description(), u"Bagnino"_s);
    EXPECT_EQ(r->Tel(), u"333"_s);
    EXPECT_EQ(r->Email(), u"g@x.it"_s);
    EXPECT_EQ(r->BookingCode(), u"GB"_s);
    EXPECT_EQ(read->ToArray()[1]->Role(), TUtenteRoleEnum::ur_NonSpecificato);
    EXPECT_FALSE(read->ToArray()[1]->IsEnabled());
    // Writing what was read must reproduce the file byte for byte, which fixes member order,
    // number format and the omission of empty members.
    const QByteArray bytes = ReadAll(FilePath());
    QString again;
    ASSERT_TRUE(TUtenti_JSONWriter::GetInstance()->ToJSON(read.get(), again));
    EXPECT_EQ(again.toUtf8(), bytes);
}

// Blanks around the typed name are dropped and its letter case is ignored, but the whole name must
// match: "admi" does not find "Admin". The password keeps its exact case.
TEST_F(Utenti, ANameMatchesByUserNameTelephoneOrEMailInAnyCase) {
    TUtente u;
    u.SetUserName(u"Admin"_s);
    u.SetTel(u"333 123"_s);
    u.SetEmail(u"Capo@Bagno.it"_s);
    u.ImpostaPassword(u"Pw"_s);
    EXPECT_TRUE(u.Compare_UserName_and_Password(u"  ADMIN "_s, u"Pw"_s));
    EXPECT_TRUE(u.Compare_UserName_and_Password(u"333 123"_s, u"Pw"_s));
    EXPECT_TRUE(u.Compare_UserName_and_Password(u"capo@bagno.IT"_s, u"Pw"_s));
    EXPECT_FALSE(u.Compare_UserName_and_Password(u"admin"_s, u"pw"_s));
    EXPECT_FALSE(u.Compare_UserName_and_Password(u"admi"_s, u"Pw"_s));
}

// The fields are filled from the lowest priority to the highest, so each new value takes over from
// the one before: e-mail, telephone, user name, description. Blank texts are skipped in the
// choice, but the chosen text is returned untrimmed. With nothing usable the user name comes back
// as it is, here one blank.
TEST_F(Utenti, TheDisplayNameFallsBackOnNameTelephoneAndEMail) {
    TUtente u;
    u.SetDescription(u"  "_s);
    u.SetUserName(u" "_s);
    EXPECT_EQ(u.GetUserNameDisplayText(), u" "_s);
    u.SetEmail(u"e@x.it"_s);
    EXPECT_EQ(u.GetUserNameDisplayText(), u"Email: e@x.it"_s);
    u.SetTel(u"0541"_s);
    EXPECT_EQ(u.GetUserNameDisplayText(), u"Tel: 0541"_s);
    u.SetUserName(u"mario"_s);
    EXPECT_EQ(u.GetUserNameDisplayText(), u"mario"_s);
    u.SetDescription(u" Mario "_s);
    EXPECT_EQ(u.GetUserNameDisplayText(), u" Mario "_s);
}

// B is the administrator and D is disabled. The log-in list drops D and puts B in front, giving
// B,A,C,a, while the plain name order keeps everybody. Upper case sorts before lower case, so "a"
// comes after "D".
TEST_F(Utenti, LoginListPutsAdministratorsFirstAndTheListScreenOrdersByName) {
    TUtente_List list;
    (void)list.Add(User(u"B"_s, true));
    (void)list.Add(User(u"A"_s));
    (void)list.Add(User(u"C"_s));
    (void)list.Add(User(u"D"_s, false, false));
    (void)list.Add(User(u"a"_s));
    EXPECT_EQ(Names(list.ToArray_SoloAbilitati_OrdinaPerNome()), u"B,A,C,a"_s);
    EXPECT_EQ(Names(list.ToArray_OrdinaPerNome()), u"A,B,C,D,a"_s);
    // This sorts the list itself and not a returned array, and it places the administrator last:
    // A,C,D,a and then B.
    list.Sort_OrdinaPerNome();
    EXPECT_EQ(Names(list.ToArray()), u"A,C,D,a,B"_s);
}

// The id names the user being edited, whose own name must not count as a clash. Another id, or an
// empty one for a new user, excludes nobody. Letter case counts, so "admin" is free beside
// "Admin".
TEST_F(Utenti, NameUniquenessIsExactAndSkipsTheEditedUser) {
    const auto list = TDatiDemo_UtentiLocali::CreateDefault();
    const TUtente* admin = list->ToArray()[0];
    EXPECT_TRUE(list->DeterminaSeNomeUnivoco(u"Admin"_s, admin->Id()));
    EXPECT_FALSE(list->DeterminaSeNomeUnivoco(u"Admin"_s, u"{other}"_s));
    EXPECT_FALSE(list->DeterminaSeNomeUnivoco(u"Admin"_s, QString()));
    EXPECT_TRUE(list->DeterminaSeNomeUnivoco(u"admin"_s, QString()));
}

// The user added here has an empty id and no password, so a plain comparison would match on both.
// The empty id has to be refused before any comparison.
TEST_F(Utenti, FindingAnEmptyIdFindsNobody) {
    TUtente_List list;
    (void)list.Add(std::make_unique<TUtente>());
    EXPECT_EQ(list.Find(QString()), nullptr);
    EXPECT_EQ(list.Find_UserId_Password(QString(), QString()), nullptr);
}

// A copy keeps descriptive data such as the name and the telephone, but gets a new id and loses
// the password and the administrator rights. The source here is an administrator, so a right
// carried over by mistake would show.
TEST_F(Utenti, ACopyForAddingIsAnEnabledCollaboratorWithoutThePassword) {
    auto admin = TDatiDemo_UtentiLocali::CreateAdminUser();
    admin->ImpostaPassword(u"Capo"_s);
    admin->SetTel(u"1"_s);
    const auto copy = admin->CreaCopiaPerAggiungi(nullptr, admin.get());
    const auto* c = dynamic_cast<const TUtente*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_NE(c->Id(), admin->Id());
    // 36 characters of a GUID plus the two braces.
    EXPECT_EQ(c->Id().size(), 38);
    EXPECT_TRUE(c->IsEnabled());
    EXPECT_FALSE(c->IsAdmin());
    EXPECT_TRUE(c->PuoiEliminare());
    EXPECT_FALSE(admin->PuoiEliminare());
    EXPECT_EQ(c->Role(), TUtenteRoleEnum::ur_LimiteA);
    EXPECT_EQ(c->UserName(), u"Admin"_s);
    EXPECT_EQ(c->Tel(), u"1"_s);
    EXPECT_TRUE(c->UserPassword().isEmpty());
    EXPECT_EQ(c->UserPasswordType(), kUserPasswordType_Testo);
    EXPECT_GT(c->DataOraCreazioneUTC(), 0);

    // A user made by the list starts with the same rights as a copy, enabled and with role A, but
    // with no name.
    TUtente_List list;
    const auto fresh = list.CreateModel();
    const auto* f = static_cast<const TUtente*>(fresh.get());
    EXPECT_TRUE(f->IsEnabled());
    EXPECT_EQ(f->Role(), TUtenteRoleEnum::ur_LimiteA);
    EXPECT_TRUE(f->UserName().isEmpty());
}

TEST_F(Utenti, FlagsReadAsOneOrTrueAndAFractionSpoilsTheWholeFile) {
    struct Case {
        QString value;
        bool enabled;
    };
    // The values are pasted into the JSON as they are, so the quoted "1" is a string and reads as
    // false, while the bare 1 reads as true. A whole number such as 2 is accepted but is not true.
    const Case cases[] = {{u"true"_s, true},   {u"1"_s, true},      {u"2"_s, false},   {u"0"_s, false},
                          {u"false"_s, false}, {u"\"1\""_s, false}, {u"null"_s, false}};
    for (const Case& c : cases) {
        const auto list = FromText(u"{\"users\":[{\"id\":\"x\",\"isEnabled\":"_s + c.value + u"}]}"_s);
        ASSERT_TRUE(list) << c.value.toStdString();
        EXPECT_EQ(list->ToArray()[0]->IsEnabled(), c.enabled) << c.value.toStdString();
    }
    // The first user is valid, yet the fraction in the second makes the whole result null; no
    // partial list is returned.
    EXPECT_EQ(FromText(u"{\"users\":[{\"id\":\"x\"},{\"id\":\"y\",\"isEnabled\":1.5}]}"_s), nullptr);
    EXPECT_EQ(FromText(u"{\"users\":[{\"id\":\"y\",\"userPasswordType\":\"uno\"}]}"_s), nullptr);
}

TEST_F(Utenti, AnUnknownRoleIsCarriedAndNamedAsNotImplemented) {
    // Role 7 has no enum value and must survive reading and writing, so that saving does not
    // change it. The role "3" is given as text and still reads as the number 3. The bare 5 and
    // "text" are skipped without failing the file.
    const auto list = FromText(u"{\"users\":[{\"id\":\"x\",\"role\":7},5,\"text\",{\"id\":\"y\",\"role\":\"3\"}]}"_s);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);  // the elements that are not objects are skipped
    const TUtente* x = list->Find(u"x"_s);
    EXPECT_EQ(int(x->Role()), 7);
    EXPECT_EQ(x->GetRoleDisplayText(), u"Ruolo utente 7 non implementato"_s);
    EXPECT_EQ(list->Find(u"y"_s)->Role(), TUtenteRoleEnum::ur_LimiteB);
    EXPECT_EQ(list->Find(u"y"_s)->GetRoleDisplayText(), u"Collaboratore livello B"_s);
    const QString text = TUtenti_JSONWriter::GetInstance()->ToJSONObject(list.get())->ToJSON();
    EXPECT_TRUE(text.contains(u"\"id\":\"x\",\"role\":7}"_s)) << text.toStdString();
}

// A JSON null becomes the four letters "null" and a number becomes its digits. An object without
// "users" gives an empty list, whereas text that is not JSON gives a null pointer; callers must
// tell the two apart.
TEST_F(Utenti, TheValueOfAMemberIsItsTextAndNullReadsAsNull) {
    const auto list = FromText(u"{\"users\":[{\"id\":\"x\",\"userName\":null,\"tel\":333}]}"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ToArray()[0]->UserName(), u"null"_s);
    EXPECT_EQ(list->ToArray()[0]->Tel(), u"333"_s);
    const auto empty = FromText(u"{}"_s);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(FromText(u"not json"_s), nullptr);
    QString error;
    // An empty path and a missing file both give null with no error text, so null alone does not
    // mean that something went wrong.
    EXPECT_EQ(TUtenti_JSONReader::GetInstance()->LoadFromFile(QString(), error), nullptr);
    EXPECT_EQ(TUtenti_JSONReader::GetInstance()->LoadFromFile(FDocs.Path() + u"/none.json"_s, error), nullptr);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(Utenti, RolesHaveTheirTexts) {
    EXPECT_EQ(TUtenteRoleEnum_Helper::ToDisplayText(TUtenteRoleEnum::ur_NonSpecificato), u"Non specificato"_s);
    EXPECT_EQ(TUtenteRoleEnum_Helper::ToDisplayText(TUtenteRoleEnum::ur_Amministratore), u"Amministratore"_s);
    EXPECT_EQ(TUtenteRoleEnum_Helper::ToDisplayText(TUtenteRoleEnum::ur_LimiteA), u"Collaboratore livello A"_s);
}

TEST_F(Utenti, WritingAListNeedsAList) {
    // The text starts filled so that the check below proves it is cleared even when the call fails
    // early.
    QString error = u"x"_s;
    EXPECT_FALSE(TUtente_Repository::Write(nullptr, error));
    EXPECT_TRUE(error.isEmpty());
    TUtente_List list;
    EXPECT_FALSE(TUtenti_JSONWriter::GetInstance()->WriteToFile(QString(), &list));
    // A folder takes the name of the target file, which makes opening it for writing fail on every
    // platform.
    ASSERT_TRUE(QDir().mkpath(FDocs.Path() + u"/blocked.json"_s));
    EXPECT_FALSE(TUtenti_JSONWriter::GetInstance()->WriteToFile(FDocs.Path() + u"/blocked.json"_s, &list));
    QString text;
    ASSERT_TRUE(TUtenti_JSONWriter::GetInstance()->ToJSON(&list, text));
    // An empty list still writes its "users" array, the same form to which the start-up adds an
    // administrator.
    EXPECT_EQ(text, u"{\"users\":[]}"_s);
}

}  // namespace Utenti_Test_detail
