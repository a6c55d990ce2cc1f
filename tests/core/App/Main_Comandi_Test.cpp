// The main window's command gates in their order, the rights per role and the data-location gate.
#include <gtest/gtest.h>

#include <QStringList>

#include "Foundation/Exception_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

namespace Main_Comandi_Test_detail {

// Each callback made by Crea captures this and reads the field when it is called, so a test may
// change a field after building the dispatcher and the next command sees it. For the same reason
// the object must outlive the dispatcher and must not be moved or copied once Crea has run. The
// defaults pass the gates: data loaded, no side menu closing, connected, not in server mode, valid
// administrator.
struct TAmbienteFinto {
    QStringList Log;
    QStringList Messaggi;
    bool Caricati = true;
    bool ChiusuraMenu = false;
    bool Connesso = true;
    bool Server = false;
    bool OnServer = false;
    // Read only in server mode. 1 lets commands pass, 2 and 3 ask for a synchronisation, 0 means
    // the side cannot be determined, and a value such as 7 raises an exception.
    int32_t Lato = 1;
    bool Valido = true;
    bool Admin = true;
    TUtenteRoleEnum Ruolo = TUtenteRoleEnum::ur_Amministratore;
    TViewAperta_Enum View = TViewAperta_Enum::vaNessuna;
    int MainMostra = 0, MainNascondi = 0;

    TMainComandi_Ambiente Crea() {
        TMainComandi_Ambiente a;
        a.Log = [this](const QString& t) { Log << t; };
        a.MostraMessaggio = [this](const QString& t) { Messaggi << t; };
        a.DatiCaricati = [this] { return Caricati; };
        a.MenuLateraleChiusuraInCorso = [this] { return ChiusuraMenu; };
        a.ViewAperta = [this] { return View; };
        // Writes the same field that ViewAperta reads, so a view opened by one command is the open
        // view for the next one.
        a.ImpostaViewAperta = [this](TViewAperta_Enum v) { View = v; };
        a.MainView_Mostra = [this] { ++MainMostra; };
        a.MainView_Nascondi = [this] { ++MainNascondi; };
        a.IsConnessoAlDb = [this] { return Connesso; };
        a.IsServerMode = [this] { return Server; };
        a.IsOnServer = [this] { return OnServer; };
        // The caller may pass no pointer, hence the check before writing. The text comes back as
        // the second line of the exception raised for an unknown side.
        a.DeterminaLatoPiuRecente = [this](QString* t) {
            if (t) *t = QStringLiteral("tech");
            return Lato;
        };
        a.AccessoValido = [this] { return Valido; };
        a.IsAdmin = [this] { return Admin; };
        a.Ruolo = [this] { return Ruolo; };
        return a;
    }
};


// Caricati stays false throughout. 212 is refused although an action is registered for it, while
// 54002 opens the location view and hides the main one, and 54003 undoes both.
TEST(MainComandi, ProjectNotLoadedStopsEveryCommandButTheDataLocationViewOnes) {
    TAmbienteFinto f;
    f.Caricati = false;
    TMainComandi_Dispatcher d(f.Crea());
    int eseguiti = 0;
    d.RegistraAzione(212, [&] { ++eseguiti; });
    EXPECT_EQ(d.Esegui(212), TEsitoComando_Enum::ec_ProgettoNonCaricato);
    // Checked right after the call, because the later commands add lines of their own and last()
    // would no longer be this one.
    EXPECT_EQ(f.Log.last(), QStringLiteral("[MAIN] ExecuteCmd EXIT ProjectNotLoaded."));
    EXPECT_EQ(d.Esegui(54002), TEsitoComando_Enum::ec_SelectDbLocation);
    EXPECT_EQ(f.View, TViewAperta_Enum::va_SelectDbLocation);
    EXPECT_EQ(f.MainNascondi, 1);
    EXPECT_EQ(d.Esegui(54003), TEsitoComando_Enum::ec_SelectDbLocation);
    EXPECT_EQ(f.View, TViewAperta_Enum::vaNessuna);
    EXPECT_EQ(f.MainMostra, 1);
    EXPECT_EQ(eseguiti, 0);
    // The id is logged before any gate decides, so even a refused command leaves its number as the
    // first line. The trailing space is part of the text.
    EXPECT_EQ(f.Log.first(), QStringLiteral("[MAIN] ExecuteCmd ID 212. "));
}

// The view is set only to make its number visible in the log: vaArriviEPartenze is written as 16,
// so renumbering the enum changes this line.
TEST(MainComandi, PendingSideMenuCloseStopsWithTheViewNumber) {
    TAmbienteFinto f;
    f.ChiusuraMenu = true;
    f.View = TViewAperta_Enum::vaArriviEPartenze;
    TMainComandi_Dispatcher d(f.Crea());
    EXPECT_EQ(d.Esegui(7), TEsitoComando_Enum::ec_MenuLateraleInChiusura);
    EXPECT_EQ(f.Log.last(), QStringLiteral("[MAIN] ExecuteCmd EXIT SideMenu True, View 16."));
}

// Only Connesso is off and server mode is off too, so the refusal of 2 comes from the missing
// location alone. 212 gets through the same state because it does not need a location and the user
// is an administrator.
TEST(MainComandi, WithoutDataLocationTheBeachAsksForOneWhileUsersOpenForAnAdministrator) {
    TAmbienteFinto f;
    f.Connesso = false;
    TMainComandi_Dispatcher d(f.Crea());
    int spiaggia = 0, utenti = 0;
    d.RegistraAzione(2, [&] { ++spiaggia; });
    d.RegistraAzione(212, [&] { ++utenti; });
    EXPECT_EQ(d.Esegui(2), TEsitoComando_Enum::ec_DbNonConnesso);
    // An assertion that stops the test, since the next line indexes the list and would read past
    // the end of an empty one.
    ASSERT_EQ(f.Messaggi.size(), 1);
    EXPECT_EQ(f.Messaggi[0], QStringLiteral("Prima selezionare il database da usare."));
    EXPECT_EQ(f.Log.last(), QStringLiteral("[MAIN] ExecuteCmd EXIT NotConnectedDB."));
    EXPECT_EQ(d.Esegui(212), TEsitoComando_Enum::ec_Eseguito);
    EXPECT_EQ(spiaggia, 0);
    EXPECT_EQ(utenti, 1);
}

TEST(MainComandi, RoleARefusedUsersWithTheRightsMessageButOpensTheBeach) {
    TAmbienteFinto f;
    // Both fields must change: either the administrator flag or the administrator role is enough
    // to open any view for a valid user.
    f.Admin = false;
    f.Ruolo = TUtenteRoleEnum::ur_LimiteA;
    TMainComandi_Dispatcher d(f.Crea());
    int spiaggia = 0;
    d.RegistraAzione(2, [&] { ++spiaggia; });
    // FAIL returns from the function it is in, so it fits a lambda returning void. It marks the
    // test as failed if the action runs despite the refusal.
    d.RegistraAzione(212, [] { FAIL(); });
    EXPECT_EQ(d.Esegui(212), TEsitoComando_Enum::ec_UtenteNonAutorizzato);
    ASSERT_EQ(f.Messaggi.size(), 1);
    // Only the start and the end of the message are compared, so the wording between them can
    // change without breaking the test.
    EXPECT_TRUE(f.Messaggi[0].startsWith(QStringLiteral("Utente non dispone di autorizzazioni necessarie.\n\nTocca")));
    EXPECT_TRUE(f.Messaggi[0].endsWith(QStringLiteral("per abilitare un nuovo utente.")));
    EXPECT_EQ(f.Log.last(), QStringLiteral("[MAIN] ExecuteCmd EXIT USER."));
    EXPECT_EQ(d.Esegui(2), TEsitoComando_Enum::ec_Eseguito);
    EXPECT_EQ(spiaggia, 1);
}

// Connesso keeps its default of true, so the data gate lets every id through and the refusal can
// only come from the user gate. Admin and the administrator role are still set, which shows that
// an invalid login outranks both.
TEST(MainComandi, NobodyLoggedInIsRefusedAfterTheDataGate) {
    TAmbienteFinto f;
    f.Valido = false;
    TMainComandi_Dispatcher d(f.Crea());
    for (int32_t id : {2, 5, 21, 212, 991})
        EXPECT_EQ(d.Esegui(id), TEsitoComando_Enum::ec_UtenteNonAutorizzato) << id;
}

TEST(MainComandi, RightsPerRoleAndView) {
    using V = TViewAperta_Enum;
    using R = TUtenteRoleEnum;
    // The rows cover the rule from strongest to weakest: an invalid login opens nothing, the flag
    // or the administrator role opens the view, and for ur_LimiteB the answer depends on the view
    // (vaNumerazioneFiscaleList yes, vaUtenti no).
    struct Caso {
        bool valido, admin;
        R ruolo;
        V view;
        bool atteso;
    } casi[] = {
        {true, false, R::ur_Amministratore, V::vaNessuna, true},  {true, true, R::ur_NonSpecificato, V::vaUtenti, true},
        {true, false, R::ur_LimiteB, V::vaNumerazioneFiscaleList, true}, {true, false, R::ur_LimiteB, V::vaUtenti, false},
        {true, false, R::ur_LimiteA, V::vaNessuna, false},          {true, false, R::ur_NonSpecificato, V::vaStatoSpiaggia, false},
        {false, true, R::ur_Amministratore, V::vaStatoSpiaggia, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(UtentePuoAprireView(c.valido, c.admin, c.ruolo, c.view), c.atteso) << int(c.view) << ' ' << int(c.ruolo);
}

TEST(MainComandi, ServerModeChecksTheMostRecentSide) {
    // inizio is the start of the expected message and is unused when passa is true. Passing takes
    // connesso, onServer and side 1 together; the last two rows switch off one flag each and get
    // the same message.
    struct Caso {
        bool connesso, onServer;
        int32_t lato;
        bool passa;
        QString inizio;
    } casi[] = {
        {true, true, 1, true, QString()},
        {true, true, 2, false, QStringLiteral("E' necessario sincronizzare")},
        {true, true, 3, false, QStringLiteral("E' necessario sincronizzare")},
        {true, true, 0, false, QStringLiteral("Non è possibile determinare")},
        {false, true, 1, false, QStringLiteral("Questo dispositivo non è connesso al server.")},
        {true, false, 1, false, QStringLiteral("Questo dispositivo non è connesso al server.")},
    };
    // A new environment for each row keeps the message count at zero before the call, so exactly
    // one message can be demanded afterwards.
    for (const auto& c : casi) {
        TAmbienteFinto f;
        f.Server = true;
        f.Connesso = c.connesso;
        f.OnServer = c.onServer;
        f.Lato = c.lato;
        TMainComandi_Dispatcher d(f.Crea());
        EXPECT_EQ(d.PuoiEseguireComando_Db(), c.passa) << c.lato;
        if (!c.passa) {
            ASSERT_EQ(f.Messaggi.size(), 1);
            EXPECT_TRUE(f.Messaggi[0].startsWith(c.inizio)) << f.Messaggi[0];
        }
    }
    TAmbienteFinto f;
    f.Server = true;
    f.OnServer = true;
    f.Lato = 2;
    TMainComandi_Dispatcher d(f.Crea());
    (void)d.PuoiEseguireComando_Db();
    // The loop compares only the beginning for side 2. Here the whole text is fixed: translations
    // 2744 and 2745 with an empty line between them.
    EXPECT_EQ(f.Messaggi[0], TTraduci::Id(2744) + QStringLiteral("\n\n") + TTraduci::Id(2745));
}

TEST(MainComandi, AnUnknownMostRecentSideRaises) {
    TAmbienteFinto f;
    f.Server = true;
    f.OnServer = true;
    f.Lato = 7;
    TMainComandi_Dispatcher d(f.Crea());
    // A try block instead of EXPECT_THROW, because the message has to be read from the exception.
    try {
        (void)d.Esegui(2);
        // Reached only if Esegui returns normally; it ends the test as failed.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not implemented. MostRecentProjectSide: 7.\ntech"));
    }
}

TEST(MainComandi, EveryCommandOfTheTablePassesOrStopsWithoutAction) {
    TAmbienteFinto f;
    TMainComandi_Dispatcher d(f.Crea());
    for (const auto& c : TMainComandi::Elenco()) {
        // These four ids are the only rows allowed to have an empty caption.
        EXPECT_FALSE(c.Caption.isEmpty() && c.Id != 66 && c.Id != 67 && c.Id != 653320 && c.Id != 653321) << c.Id;
        // No action is registered on this dispatcher, so ec_NessunaAzione means the command got
        // past all the gates and found nothing to run.
        EXPECT_EQ(d.Esegui(c.Id), TEsitoComando_Enum::ec_NessunaAzione) << c.Id;
    }
    // An id without a row needs a data location and administrator rights.
    f.Admin = false;
    f.Ruolo = TUtenteRoleEnum::ur_LimiteA;
    EXPECT_EQ(d.Esegui(12345), TEsitoComando_Enum::ec_UtenteNonAutorizzato);
    EXPECT_EQ(TMainComandi::Trova(23).Caption, QStringLiteral("1. Stagioni"));
    EXPECT_EQ(TMainComandi::Trova(54444).Caption, QStringLiteral("Config Stampante ESC/POS"));
    // Having passed the gates in the loop does not make a command available; that takes a
    // registered action.
    EXPECT_FALSE(d.AzioneDisponibile(2));
}

}  // namespace Main_Comandi_Test_detail
