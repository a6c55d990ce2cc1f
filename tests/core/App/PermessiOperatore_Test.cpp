/*
 * Checks who may see amounts by crossing the operator logged in with the role stored on the
 * device. SetUp writes four users through the repository, and Prepara puts the device's
 * configuration file into one of six states. The test then logs each user in under each state, and
 * also asks with nobody logged in. Amounts are expected only where the operator's right and the
 * device's role both allow them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <memory>

#include "../Foundation/PathsTestFolder.h"
#include "App/PermessiOperatore_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace PermessiOperatore_Test_detail {

enum class TFile { Manca, Primario, Secondario, SecondarioNoImporti, RuoloNonSpecificato, Danneggiato };

class PermessiOperatore : public testing::Test {
protected:
    void SetUp() override {
        // A static setting shared by the whole program, so TearDown has to put it back to 0. It is
        // set before the users below get their passwords.
        TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
        TUtente_List list;
        // The id doubles as the user name, which is what the login in the test passes, and the
        // password is the same for all.
        const auto utente = [&](const QString& a_id, TUtenteRoleEnum a_ruolo, bool a_admin) {
            auto u = std::make_unique<TUtente>();
            u->SetId(a_id);
            u->SetIsEnabled(true);
            u->SetIsAdmin(a_admin);
            u->SetUserName(a_id);
            u->SetRole(a_ruolo);
            u->ImpostaPassword(u"pw"_s);
            (void)list.Add(std::move(u));
        };
        // The first two users separate the two ways to be an administrator: the flag without a
        // role, and the role without the flag. Either one is enough for the right.
        utente(u"{ADMIN}"_s, TUtenteRoleEnum::ur_NonSpecificato, true);
        utente(u"{RUOLO-ADMIN}"_s, TUtenteRoleEnum::ur_Amministratore, false);
        utente(u"{A}"_s, TUtenteRoleEnum::ur_LimiteA, false);
        utente(u"{B}"_s, TUtenteRoleEnum::ur_LimiteB, false);
        QString error;
        // A fatal failure in SetUp makes gtest skip the test body, so no login is tried without
        // users.
        ASSERT_TRUE(TUtente_Repository::Write(&list, error)) << error.toStdString();
    }
    void TearDown() override { TUtente_PasswordHash::ImpostaIterazioniPerTest(0); }

    // Removes the file first, so no state carries over from the previous round. It returns void
    // because the ASSERT macros need that.
    static void Prepara(TFile a_file) {
        const QString path = TDbLocationCfg_Factory::FilePathAndName();
        QFile::remove(path);
        if (a_file == TFile::Manca) return;
        if (a_file == TFile::Danneggiato) {
            // The JSON stops after a key, without a value or closing brace, so it cannot be parsed
            // and the role stays unknown.
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, QByteArray("{\"DbLocation\": 1, \"DBRole\"")));
            return;
        }
        TDbLocationCfg cfg;
        cfg.SetDefaults();
        // The last branch stands for RuoloNonSpecificato alone, because Manca and Danneggiato have
        // already returned above.
        cfg.FDBRole = a_file == TFile::Primario              ? TDbRole_Enum::dbr_Primario
                      : a_file == TFile::Secondario          ? TDbRole_Enum::dbr_Secondario
                      : a_file == TFile::SecondarioNoImporti ? TDbRole_Enum::dbr_Secondario_NoImporti
                                                             : TDbRole_Enum::dbr_NonSpecificato;
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
    }

    // Being a member, it is constructed before SetUp runs and lives until the test has ended.
    TTempDocumentsFolder FDocs;
};

TEST_F(PermessiOperatore, TheOperatorsRightAndTheDevicesRoleAndAnUnreadableFileHides) {
    struct TCaso {
        QString Utente;  // empty: nobody logged in
        bool Diritto;
    };
    const TCaso utenti[] = {
        {u"{ADMIN}"_s, true}, {u"{RUOLO-ADMIN}"_s, true}, {u"{A}"_s, true}, {u"{B}"_s, false}, {QString(), false},
    };
    struct TStatoFile {
        TFile File;
        const char* Nome;
        bool Permette;
    };
    // A missing file and a file without a role both permit, but a damaged one does not: it might
    // have held the role that hides amounts.
    const TStatoFile files[] = {
        {TFile::Manca, "missing", true},
        {TFile::Primario, "primary", true},
        {TFile::Secondario, "secondary", true},
        {TFile::SecondarioNoImporti, "secondary without amounts", false},
        {TFile::RuoloNonSpecificato, "no role", true},
        {TFile::Danneggiato, "damaged", false},
    };
    for (const TStatoFile& f : files) {
        Prepara(f.File);
        EXPECT_EQ(TPermessiOperatore::PuoiMostrareImporti_SulDispositivo(), f.Permette) << f.Nome;
        for (const TCaso& u : utenti) {
            // A new controller for each user, so no login carries over; for the empty name it
            // stays without one.
            TPassword_Controller login;
            if (!u.Utente.isEmpty()) ASSERT_TRUE(login.Accedi(u.Utente, u"pw"_s, false)) << u.Utente.toStdString();
            // For example {A} on a primary device gives true, {A} on a secondary without amounts
            // gives false, and {B} gives false everywhere.
            EXPECT_EQ(TPermessiOperatore::PuoiMostrareImporti(login), u.Diritto && f.Permette)
                << f.Nome << " " << u.Utente.toStdString();
        }
    }
}

}  // namespace PermessiOperatore_Test_detail
