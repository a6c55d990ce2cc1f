/*
 * Checks how users are edited and stored, from the editor's values down to the users file and the
 * rows of the list. The editor path is DaModello, then Valida on a copy, then Salva into the
 * original, and last Update on the repository. The fixture writes two users before each test, {A}
 * as the one administrator and {B} with a limited role, and results are read back from disk rather
 * than from the objects in memory. The rule that an enabled administrator must remain is tested
 * both in the editor and in the repository.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../Foundation/PathsTestFolder.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "App/Utenti_ViewRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace Utenti_ViewRepository_Test_detail {

namespace {

class UtentiEditor : public testing::Test {
protected:
    void SetUp() override {
        // Fewer iterations keep the many password hashes of these tests quick. The setting is
        // static and outlasts the fixture, so TearDown passes 0 to keep 1000 from reaching other
        // tests.
        TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
        // Both users have the administrator flag off. {A} counts as an administrator through the
        // role alone, which the test of the last administrator relies on.
        auto list = std::make_unique<TUtente_List>();
        (void)list->Add(Utente(u"{A}"_s, u"admin"_s, false, TUtenteRoleEnum::ur_Amministratore));
        (void)list->Add(Utente(u"{B}"_s, u"bruno"_s, false, TUtenteRoleEnum::ur_LimiteA));
        QString err;
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
        // A cache file whose invalidation the writes must set.
        TServerCache_Info info;
        TServerCache_Info_LocalFileHelper h;
        ASSERT_TRUE(h.SaveToFile(&info));
    }
    void TearDown() override { TUtente_PasswordHash::ImpostaIterazioniPerTest(0); }

    static std::unique_ptr<TUtente> Utente(const QString& a_id, const QString& a_nome, bool a_flagAdmin,
                                           TUtenteRoleEnum a_ruolo, bool a_abilitato = true) {
        auto u = std::make_unique<TUtente>();
        u->SetId(a_id);
        u->SetUserName(a_nome);
        u->SetIsAdmin(a_flagAdmin);
        u->SetRole(a_ruolo);
        u->SetIsEnabled(a_abilitato);
        return u;
    }
    static std::unique_ptr<TUtente_List> Leggi() {
        QString err;
        return TUtente_Repository::Read(err);
    }
    // A cache file that cannot be loaded counts as not invalidated, so a check for true also
    // proves that the file is there.
    static bool CacheInvalidata() {
        TServerCache_Info_LocalFileHelper h;
        bool exists = false;
        auto info = h.LoadFromFile(exists);
        return info && info->FInvalidate;
    }
    static void AzzeraCache() {
        TServerCache_Info info;
        TServerCache_Info_LocalFileHelper h;
        ASSERT_TRUE(h.SaveToFile(&info));
    }

    TTempDocumentsFolder FDocs;
};

struct CasoSalva {
    const char* nome;
    QString descrizione;
    QString userName;
    // Tells whether a role is selected in the editor, not which one.
    bool ruolo;
    QString password;
    int errore;  // text id, 0: saved
    bool passwordCambiata;
};

}  // namespace

TEST_F(UtentiEditor, SavesOfTheEditorCheckTheFileAndThePasswordTyped) {
    // One of the two names is enough, and blanks count as nothing: two spaces and one space give
    // error 1590. A user name must differ from the other users' names, but {B} may keep its own,
    // "bruno". An empty password is valid and means no change.
    const QList<CasoSalva> casi = {
        {"display name only", u"Cassa 1"_s, QString(), true, QString(), 0, false},
        {"user name only", QString(), u"carla"_s, true, QString(), 0, false},
        {"both blank", u"  "_s, u" "_s, true, QString(), 1590, false},
        {"another user's name", QString(), u"admin"_s, true, QString(), 1591, false},
        {"its own name kept", QString(), u"bruno"_s, true, QString(), 0, false},
        {"no role", QString(), u"dario"_s, false, QString(), 1631, false},
        {"password typed", QString(), u"bruno"_s, true, u"Segreta#20caratteri!"_s, 0, true},
        {"password left empty", QString(), u"bruno"_s, true, QString(), 0, false},
    };
    for (const CasoSalva& c : casi) {
        SCOPED_TRACE(c.nome);
        // Bruno has a known password before each case.
        {
            // The file carries over from case to case, so the password is set again each time. {B}
            // is found by id because saved cases rename it: the first one leaves it with an empty
            // user name.
            auto list = Leggi();
            list->Find(u"{B}"_s)->ImpostaPassword(u"vecchia"_s);
            QString err;
            ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
        }
        auto list = Leggi();
        TUtente* originale = list->Find(u"{B}"_s);
        // Valida works on this copy, and Salva then carries the values into originale. That object
        // belongs to list, which must stay alive until Update has run.
        auto copia = originale->DeepClone();
        TUtente_AddEdit_Valori v = TUtente_AddEdit_Logic::DaModello(copia.get());
        EXPECT_TRUE(v.Password.isEmpty());  // the field never shows the stored form
        v.Descrizione = c.descrizione;
        v.Nome = c.userName;
        v.RuoloSelezionato = c.ruolo;
        v.Password = c.password;
        TValidazioneEditazione errori;
        const bool ok = TUtente_AddEdit_Logic::Valida(copia.get(), v, errori);
        // A refused case must give exactly one message, and it stops before Salva and Update, so
        // nothing reaches the file.
        if (c.errore != 0) {
            EXPECT_FALSE(ok);
            ASSERT_EQ(errori.Count(), 1);
            EXPECT_EQ(errori.Item(0).Testo, TTraduci::Id(c.errore));
            continue;
        }
        ASSERT_TRUE(ok) << errori.GetText();
        TUtente_AddEdit_Logic::Salva(copia.get(), v, originale);
        TUtenti_ViewRepository repo;
        // Cleared after the setup write and just before Update, so a flag found set afterwards
        // comes from Update itself.
        AzzeraCache();
        ASSERT_TRUE(repo.Update(originale));
        EXPECT_TRUE(CacheInvalidata());
        auto back = Leggi();
        const TUtente* salvato = back->Find(u"{B}"_s);
        ASSERT_TRUE(salvato);
        EXPECT_EQ(salvato->UserName(), c.userName);
        EXPECT_EQ(salvato->Description(), c.descrizione);
        EXPECT_EQ(salvato->UserPasswordType(), kUserPasswordType_PBKDF2);
        // The stored form must not show the password in plain text. With nothing typed the old
        // password is searched for, since every string contains the empty one and the check would
        // fail.
        EXPECT_FALSE(salvato->UserPassword().contains(c.password.isEmpty() ? u"vecchia"_s : c.password));
        if (c.passwordCambiata) {
            EXPECT_TRUE(salvato->Compare_Password(c.password));
            EXPECT_FALSE(salvato->Compare_Password(u"vecchia"_s));
        } else {
            EXPECT_TRUE(salvato->Compare_Password(u"vecchia"_s));
        }
        // Update replaces the user in place; a count of 3 would mean that it had been appended.
        EXPECT_EQ(back->Count(), 2);
    }
}

TEST_F(UtentiEditor, APasswordLongerThanTheLoginTakesIsRefused) {
    auto list = Leggi();
    auto copia = list->Find(u"{B}"_s)->DeepClone();
    TUtente_AddEdit_Valori v = TUtente_AddEdit_Logic::DaModello(copia.get());
    v.Password = QString(kUtente_PasswordMaxLength + 1, u'x');
    TValidazioneEditazione errori;
    EXPECT_FALSE(TUtente_AddEdit_Logic::Valida(copia.get(), v, errori));
    // One character less gives exactly kUtente_PasswordMaxLength, so the limit itself is still
    // accepted.
    v.Password.chop(1);
    EXPECT_TRUE(TUtente_AddEdit_Logic::Valida(copia.get(), v, errori));
}

TEST_F(UtentiEditor, ARoleNotSpecifiedOpensWithNoRoleAndSavingAsksForOne) {
    auto u = Utente(u"{C}"_s, u"carla"_s, false, TUtenteRoleEnum::ur_NonSpecificato);
    const TUtente_AddEdit_Valori v = TUtente_AddEdit_Logic::DaModello(u.get());
    EXPECT_FALSE(v.RuoloSelezionato);
    TValidazioneEditazione errori;
    EXPECT_FALSE(TUtente_AddEdit_Logic::Valida(u.get(), v, errori));
    EXPECT_EQ(errori.Item(0).Testo, TTraduci::Id(1631));
}

TEST_F(UtentiEditor, TheLastEnabledAdministratorIsKept) {
    const QString msg = TUtenti_Amministratori::MessaggioUltimoAmministratore();
    EXPECT_EQ(msg, u"Deve restare almeno un amministratore abilitato."_s);
    TUtenti_ViewRepository repo;
    struct Caso {
        const char* nome;
        bool abilitato;
        TUtenteRoleEnum ruolo;
    };
    for (const Caso& c : {Caso{"disabled", false, TUtenteRoleEnum::ur_Amministratore},
                          Caso{"demoted", true, TUtenteRoleEnum::ur_LimiteA}}) {
        SCOPED_TRACE(c.nome);
        // Read anew on each turn, because the previous one disabled or demoted its administrator
        // in memory and only the file still has the valid one.
        auto list = Leggi();
        TUtente* admin = list->Find(u"{A}"_s);
        auto copia = admin->DeepClone();
        TUtente_AddEdit_Valori v = TUtente_AddEdit_Logic::DaModello(copia.get());
        v.Abilitato = c.abilitato;
        v.Ruolo = c.ruolo;
        TValidazioneEditazione errori;
        EXPECT_FALSE(TUtente_AddEdit_Logic::Valida(copia.get(), v, errori));
        ASSERT_EQ(errori.Count(), 1);
        EXPECT_EQ(errori.Item(0).Testo, msg);
        // The repository refuses it too, whoever calls it.
        admin->SetIsEnabled(c.abilitato);
        admin->SetRole(c.ruolo);
        EXPECT_FALSE(repo.Update(admin));
        EXPECT_EQ(repo.UltimoErrore(), msg);
        EXPECT_TRUE(Leggi()->Find(u"{A}"_s)->IsEnabled());
        EXPECT_EQ(Leggi()->Find(u"{A}"_s)->Role(), TUtenteRoleEnum::ur_Amministratore);
    }
    EXPECT_FALSE(repo.Delete(u"{A}"_s));
    EXPECT_EQ(repo.UltimoErrore(), msg);
    EXPECT_TRUE(Leggi()->Find(u"{A}"_s));

    // With a second enabled administrator each of the three goes through.
    auto altro = Utente(u"{D}"_s, u"dora"_s, false, TUtenteRoleEnum::ur_Amministratore);
    ASSERT_TRUE(repo.Insert(altro.get()));
    // Read after the insert, so the list holds dora as well. The steps build on each other: {A} is
    // first demoted, then disabled, then deleted, while dora remains the enabled administrator
    // throughout.
    auto list = Leggi();
    TUtente* admin = list->Find(u"{A}"_s);
    admin->SetRole(TUtenteRoleEnum::ur_LimiteA);
    EXPECT_TRUE(repo.Update(admin));
    admin->SetIsEnabled(false);
    EXPECT_TRUE(repo.Update(admin));
    EXPECT_TRUE(repo.Delete(u"{A}"_s));
    EXPECT_FALSE(Leggi()->Find(u"{A}"_s));
    // Now dora is the last one.
    EXPECT_FALSE(repo.Delete(u"{D}"_s));
}

TEST_F(UtentiEditor, AnUnreadableUsersFileFailsEveryOperationWithAMessage) {
    {
        // The inner block closes the file, which flushes the broken text to disk before the
        // repository reads it.
        QFile f(TUtente_Repository::GetLocalFilePathAndName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{ not json");
    }
    TUtenti_ViewRepository repo;
    EXPECT_FALSE(repo.SelectAll());
    EXPECT_FALSE(repo.UltimoErrore().isEmpty());
    auto u = Utente(u"{E}"_s, u"elena"_s, false, TUtenteRoleEnum::ur_LimiteB);
    EXPECT_FALSE(repo.Insert(u.get()));
    EXPECT_FALSE(repo.Update(u.get()));
    EXPECT_FALSE(repo.Delete(u"{A}"_s));
    EXPECT_TRUE(repo.UltimoErrore().contains(TUtente_Repository::GetLocalFilePathAndName()));
    // The damaged file is left as it was.
    QFile f(TUtente_Repository::GetLocalFilePathAndName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Equal bytes prove that none of the refused operations wrote a new list over the file, which
    // would have destroyed whatever could still be recovered from it.
    EXPECT_EQ(f.readAll(), QByteArray("{ not json"));
}

TEST_F(UtentiEditor, RowsShowTheDisplayTextAndTheRoleSortedByName) {
    TUtenti_ViewRepository repo;
    auto list = repo.SelectAll();
    ASSERT_TRUE(list);
    TUtenti_ViewModel_Factory f;
    auto rows = f.ModelList_to_ViewModelList(list.get());
    ASSERT_EQ(rows->Count(), 2);
    // Neither user has a description, so the row shows the user name. The detail is the translated
    // role: text 1593 for the administrator, 1594 for the limited role of bruno.
    EXPECT_EQ(rows->ToArray().at(0)->Text(), u"admin"_s);
    EXPECT_EQ(rows->ToArray().at(0)->Detail(), TTraduci::Id(1593));
    EXPECT_EQ(rows->ToArray().at(1)->Text(), u"bruno"_s);
    EXPECT_EQ(rows->ToArray().at(1)->Detail(), TTraduci::Id(1594));
}

}  // namespace Utenti_ViewRepository_Test_detail
