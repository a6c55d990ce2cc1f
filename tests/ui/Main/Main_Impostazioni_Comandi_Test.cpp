// Commands 212 "Utenti", 21 "Azienda" and 991 "Configurazione" of the main window.
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Form_Configurazione_Unit.h"
#include "UI/Main/Frame_AziendaSoggetto_Phone_Portrait_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Main_VisteImpostazioni_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Impostazioni_Comandi_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Adds the login step to the main window fixture, since the commands tested here depend on who is
// logged in.
class MainImpostazioni : public main_test::TMainWindowFixture {
protected:
    // Logs in through the password view as a user would, then waits until the controller reports a
    // valid access. A failed ASSERT ends only this helper, not the calling test.
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    }
};

}  // namespace

// One session runs the three commands in turn. Each view has to be gone, with ViewAperta back to
// vaNessuna, before the next command is given.
TEST_F(MainImpostazioni, TheAdministratorOpensAndClosesUsersCompanyAndMaintenance) {
    auto f = Avvia();
    // The commands are registered before the login, and the dispatcher is asked about them only
    // after it.
    Main_VisteImpostazioni_RegistraComandi(f.get());
    Accedi(f.get());
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(212));
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(21));
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(991));

    f->Internal_EseguiComandoDaMenu(212);
    ASSERT_TRUE(AttendiFinche([&] { return f->findChild<TFrame_ElencoBasePerAddEdit*>() != nullptr; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaUtenti);
    auto* utenti = f->findChild<TFrame_ElencoBasePerAddEdit*>();
    // The view exists before its rows do, so the rows are waited for separately.
    ASSERT_TRUE(AttendiFinche([&] { return utenti->LvElenco()->Count() >= 1; }));
    kit_test::SalvaPng(f.get(), u"main_utenti"_s);
    // Closing the view deletes it; the QPointer turns null at that moment, while the raw pointer
    // would dangle.
    QPointer<TFrame_ElencoBasePerAddEdit> vivo(utenti);
    utenti->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !vivo; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);

    f->Internal_EseguiComandoDaMenu(21);
    ASSERT_TRUE(AttendiFinche([&] { return f->findChild<TFrame_AziendaSoggetto_Phone_Portrait*>() != nullptr; }));
    auto* azienda = f->findChild<TFrame_AziendaSoggetto_Phone_Portrait*>();
    // Finding the view is not enough: it is created before its entry animation ends, and the test
    // closes it only once that has finished.
    ASSERT_TRUE(AttendiFinche([&] {
        return azienda->StatoAnimazione() ==
               TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata;
    }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaAziendaSoggetto);
    kit_test::SalvaPng(f.get(), u"main_azienda"_s);
    QPointer<TFrame_AziendaSoggetto_Phone_Portrait> aziendaViva(azienda);
    azienda->btnAnnullaEChiudiClick();
    ASSERT_TRUE(AttendiFinche([&] { return !aziendaViva; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);

    f->Internal_EseguiComandoDaMenu(991);
    // The maintenance window is a form of its own, fetched through this accessor instead of being
    // searched for among the main window's children.
    TForm_Configurazione* cfg = Main_VisteImpostazioni_Configurazione(f.get());
    ASSERT_TRUE(cfg);
    EXPECT_TRUE(cfg->isVisible());
    // A fresh install: the five stores without an error line (no template file ships).
    ASSERT_TRUE(AttendiFinche([&] { return cfg->Righe().size() == 5 && cfg->LvDati()->Count() == 5; }));
    // Row i of the data and item i of the list describe the same store, so one index checks both.
    for (int i = 0; i < cfg->LvDati()->Count(); ++i) {
        SCOPED_TRACE(cfg->Righe().at(i).TitoloElenco.toStdString());
        EXPECT_EQ(cfg->Righe().at(i).Errori, 0) << cfg->Righe().at(i).Dettaglio.toStdString();
        EXPECT_FALSE(cfg->LvDati()->Item(i)->Detail().contains(u"ERRORE"_s, Qt::CaseInsensitive));
    }
    kit_test::SalvaPng(cfg, u"main_archivio_dati"_s);
    f->Internal_EseguiComandoDaMenu(991);
    // The same pointer after a second command proves that the existing window is reused.
    EXPECT_EQ(Main_VisteImpostazioni_Configurazione(f.get()), cfg);  // created once
    // Covers the whole session: none of the three commands may have raised a message.
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

// The refusal must come from the command itself: the user is validly logged in, the data is
// loaded, and only the role is too low.
TEST_F(MainImpostazioni, ALevelACollaboratorGetsTheRightsMessageOnUsers) {
    // A level-A operator with a password, beside the administrator.
    {
        QString err;
        auto list = TUtente_Repository::Read(err);
        // Read gives null when there is no list to return; the test then begins with an empty one.
        if (!list) list = std::make_unique<TUtente_List>();
        auto u = std::make_unique<TUtente>();
        u->SetId(u"{LIVELLO-A}"_s);
        u->SetUserName(u"carla"_s);
        u->SetRole(TUtenteRoleEnum::ur_LimiteA);
        u->SetIsEnabled(true);
        u->ImpostaPassword(u"segreta"_s);
        (void)list->Add(std::move(u));
        // Written before Avvia, because the users file has to be in the folder when the program
        // starts.
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
    }
    // The users file makes the folder a project of its own: the start asks before it writes the
    // demo project and a new database over it.
    FDialogo->Risposta = true;
    auto f = Avvia();
    // The yes was meant for the start's question alone; later questions get a no again.
    FDialogo->Risposta = false;
    Main_VisteImpostazioni_RegistraComandi(f.get());
    // The controller reads the users again first, so that the login by id can find the operator
    // just added.
    TPassword_Controller::Instance()->AggiornaElencoUtenti();
    ASSERT_TRUE(TPassword_Controller::Instance()->Accedi(u"{LIVELLO-A}"_s, u"segreta"_s, false));
    ASSERT_TRUE(AttendiFinche([&] { return f->Avvio()->DatiCalvexaCaricati(); }));
    // Clears what the start and the login may have reported, so the last message below can only
    // come from command 212.
    FDialogo->Messaggi.clear();
    f->Internal_EseguiComandoDaMenu(212);
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Utente non dispone di autorizzazioni necessarie."_s))
        << FDialogo->Messaggi.last().toStdString();
    // The refusal must stop the command before the users' view is created.
    EXPECT_EQ(f->findChild<TFrame_ElencoBasePerAddEdit*>(), nullptr);
    Chiudi(f);
}

}  // namespace Main_Impostazioni_Comandi_Test_detail
