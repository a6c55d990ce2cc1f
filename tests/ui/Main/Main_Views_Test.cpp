// The phone main view (tiles send their command once, disabled ones send nothing, the big button
// names the main view) and the login view (passwords, disabled users, wrong password, log-out).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QTabWidget>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"


namespace Main_Views_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Records the commands sent to the main window.
struct TRegistraComandi {
    // Both handlers capture this, so the recorder must stay at one address for as long as the
    // subscriptions exist. The two returned ids are kept because they are what the destructor
    // needs to end them.
    TRegistraComandi() {
        FId = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
            [this](const void*, const TMessageFromMainMenu& m) { Ids << m.MenuItemId(); });
        FIdBig = TMessageManager::DefaultManager().SubscribeToMessage<TMainView_PulsanteGrandeController_Message>(
            [this](const void*, const TMainView_PulsanteGrandeController_Message& m) {
                // Button id and addressee are joined into one string, so button 2 sent to
                // "MainView" is stored as "2:MainView" and one comparison checks both.
                Big << QStringLiteral("%1:%2").arg(m.PulsanteId()).arg(m.DestinatarioMessaggio());
            });
    }
    // The default manager is shared by the whole process. A subscription left behind would call a
    // handler whose recorder is gone as soon as a later test sends a message.
    ~TRegistraComandi() {
        TMessageManager::DefaultManager().Unsubscribe<TMessageFromMainMenu>(FId);
        TMessageManager::DefaultManager().Unsubscribe<TMainView_PulsanteGrandeController_Message>(FIdBig);
    }
    QList<int32_t> Ids;
    QStringList Big;
    int32_t FId, FIdBig;
};

// A TObject that is no tile view model, needed to see SetViewModelObj refuse an object of the
// wrong type.
class TAltroOggetto : public TObject {};

// ItemClick takes the id of a view model, not a tile, so the tests translate the tile they mean
// through this.
int32_t VmIdDi(TFrame_WrapList_Progetto_Item* a_tile) { return a_tile->GetViewModelId(); }

}  // namespace

// The recorder is declared before the view and is therefore destroyed after it, so a command sent
// while the view still exists always finds its receiver.
TEST(MainView, ATilePressSendsItsCommandOnceAndADisabledTileNothing) {
    TTempDocumentsFolder docs;
    TRegistraComandi reg;
    // The predicate is asked by command id and decides whether a tile is enabled. Here it refuses
    // 12 alone, which is the third tile of page 0.
    TFrame_MainView_Phone_PulsantiGrandi mv(nullptr, [](int32_t id) { return id != 12; });
    mv.resize(480, 600);
    mv.show();
    TFrame_WrapList_Progetto* lista = mv.Lista(0);
    const auto tiles = lista->TileVisibili();
    ASSERT_EQ(tiles.size(), 6);
    EXPECT_EQ(tiles[0]->Caption(), QStringLiteral("Arrivi e Partenze"));
    EXPECT_TRUE(tiles[0]->Abilitato());
    EXPECT_FALSE(tiles[2]->Abilitato());  // 12 "Clienti"
    // The press is not sent at once: the command stays pending for a moment, and that is the
    // window in which the next press falls.
    lista->ItemClick(VmIdDi(tiles[0]));
    lista->ItemClick(VmIdDi(tiles[1]));  // within the pending 40 ms: dropped
    ASSERT_TRUE(AttendiFinche([&] { return reg.Ids.size() == 1; }));
    // The wait above ends as soon as one id is there, so it could not notice a late second one.
    // 120 ms is three times the pending time, enough for a press that was not dropped to show up.
    kit_test::Attendi(120);
    EXPECT_EQ(reg.Ids, QList<int32_t>({7}));
    // The disabled tile is pressed when nothing is pending any more, so the unchanged list is due
    // to its state and not to the 40 ms rule.
    lista->ItemClick(VmIdDi(tiles[2]));
    kit_test::Attendi(120);
    EXPECT_EQ(reg.Ids, QList<int32_t>({7}));
    // This is the tile whose press was dropped before. That it now sends 11 shows that the pending
    // state is released once a command has gone out.
    lista->ItemClick(VmIdDi(tiles[1]));
    ASSERT_TRUE(AttendiFinche([&] { return reg.Ids.size() == 2; }));
    EXPECT_EQ(reg.Ids.last(), 11);
}

TEST(MainView, ThePagesHoldTheirTilesWithWhiteStripsAndTheTwoLiteralEntries) {
    TTempDocumentsFolder docs;
    TFrame_MainView_Phone_PulsantiGrandi mv(nullptr, nullptr);
    mv.resize(480, 600);
    mv.show();
    // One list for each page, in the order of the tiles: 6, 6, 3 and 8 captions. Order counts,
    // because whole lists are compared, and "Convenzioni" appears on both page 0 and page 2.
    const QList<QStringList> attesi = {
        {QStringLiteral("Arrivi e Partenze"), QStringLiteral("Convenzioni"), QStringLiteral("Clienti"),
         QStringLiteral("Riepilogo pagamenti"), QStringLiteral("QR-Code posti spiaggia"), QStringLiteral("Chiusura fine giornata")},
        {QStringLiteral("1. Stagioni"), QStringLiteral("2. Modifica spiaggia"), QStringLiteral("3. Risorse"),
         QStringLiteral("4. Pacchetti"), QStringLiteral("5. Listino prezzi"), QStringLiteral("6. Codice prenotazione")},
        {QStringLiteral("Azienda"), QStringLiteral("Utenti"), QStringLiteral("Convenzioni")},
        {QStringLiteral("Numerazione"), QStringLiteral("Formato stampa per Ricevuta fiscale"),
         QStringLiteral("Formato stampa per Griglia arredi"), QStringLiteral("Config Stampante ESC/POS"),
         QStringLiteral("Opz. stampa Griglia occupanti"), QStringLiteral("Rete"), QStringLiteral("Esporta"),
         QStringLiteral("Importa dati precedenti")}};
    for (int p = 0; p < 4; ++p) {
        // The page is filled by a direct call, so its tiles can be read without selecting its tab
        // first.
        mv.RiempiLista(p);
        QStringList captions;
        for (auto* t : mv.Lista(p)->TileVisibili()) {
            captions << t->Caption();
            // Colours are 32-bit values with alpha in the top byte, so this is opaque white; the
            // default cyan below has the same full alpha.
            EXPECT_EQ(t->StripColor(), 0xFFFFFFFFu);
        }
        EXPECT_EQ(captions, attesi[p]) << p;
    }
    EXPECT_EQ(mv.Tabs()->tabText(1), QStringLiteral("Progetto"));
    // A view model without a strip colour gets the default cyan.
    TFrame_WrapList_Progetto_Item tile;
    // Locals are destroyed in reverse order, so this view model goes before the tile that was
    // given it. The test ends by giving the tile null, after which the tile reports id 0.
    TCalvexa_Risorsa_WrapList_Item_ViewModel vm;
    vm.SetDisplayText(QStringLiteral("x"));
    tile.SetViewModel(&vm);
    EXPECT_EQ(tile.StripColor(), 0xFF5BE6FCu);
    EXPECT_FALSE(tile.ImmagineVisibile());
    TAltroOggetto altro;
    // The setter takes a plain TObject, so the type can only be checked at run time. A wrong type
    // throws, while null is accepted and means no view model.
    EXPECT_THROW(tile.SetViewModelObj(&altro), Exception);
    EXPECT_NO_THROW(tile.SetViewModelObj(nullptr));
    EXPECT_EQ(tile.GetViewModelId(), 0);
}

TEST(MainView, TheBigButtonSendsBeachToTheMainViewAndNothingWhileDisabled) {
    TTempDocumentsFolder docs;
    TRegistraComandi reg;
    {
        // The inner block destroys this view before the disabled one is made, so the two are not
        // alive together.
        TFrame_MainView_Phone_PulsantiGrandi mv(nullptr, nullptr);
        mv.resize(480, 600);
        mv.show();
        mv.ControllerSpiaggia()->Click();
        // The message is waited for and not expected on return from Click, so the test holds even
        // if the button sends it later from the event loop.
        ASSERT_TRUE(AttendiFinche([&] { return reg.Big.size() == 1; }));
        EXPECT_EQ(reg.Big[0], QStringLiteral("2:MainView"));
    }
    // The predicate that enables the tiles governs the big button too: refusing each id leaves it
    // disabled, while the null predicate above left it working.
    TFrame_MainView_Phone_PulsantiGrandi spento(nullptr, [](int32_t) { return false; });
    EXPECT_FALSE(spento.ControllerSpiaggia()->Enabled());
}

namespace {

// Each test gets its own folder with three stored users and a login view that has finished its
// entry. The password controller is a single shared instance, so its user is dissociated both
// before and after a test.
class LoginView : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the view exists, so that a message raised from its first moment on is
        // recorded in Messaggi.
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        auto list = std::make_unique<TUtente_List>();
        auto add = [&](const QString& name, const QString& pwd, bool admin, bool enabled) {
            auto u = std::make_unique<TUtente>();
            u->SetId(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
            u->SetUserName(name);
            u->ImpostaPassword(pwd);
            u->SetIsAdmin(admin);
            u->SetIsEnabled(enabled);
            if (admin) u->SetRole(TUtenteRoleEnum::ur_Amministratore);
            // The id is copied before the move below. Once u has been moved from it is null, and
            // reading the id through it would crash.
            QString id = u->Id();
            EXPECT_TRUE(list->Add(std::move(u)));
            return id;
        };
        // The three users cover the cases the view tells apart: an enabled administrator with a
        // password, an enabled user without one, and a disabled user.
        FAdmin = add(QStringLiteral("Anna"), QStringLiteral("segreta"), true, true);
        FBruno = add(QStringLiteral("Bruno"), QString(), false, true);
        add(QStringLiteral("Carlo"), QString(), false, false);
        QString err;
        // The list is local and is not handed to the view, so this write is the way the users
        // reach it. It has to come before the view is created.
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), err)) << err.toStdString();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        FView = std::make_unique<TFrame_Password_Accedi>();
        FView->resize(400, 500);
        // The view is prepared before it is shown and told that its animation has ended
        // afterwards, the order of a real entry without the wait for an animation.
        FView->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        FView->show();
        FView->AnimazioneDiAperturaTerminata();
    }
    void TearDown() override {
        // The view goes first, while the dialog service and the documents folder it may still use
        // are in place.
        FView.reset();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TDialogService::Install(nullptr);
    }
    // Being the first member, the folder is created before the others and removed after them.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_Password_Accedi> FView;
    QString FAdmin, FBruno;
};

}  // namespace

TEST_F(LoginView, EnabledUsersOnlyTheAdministratorPreselectedWithHisPasswordAsked) {
    QStringList nomi;
    // Carlo is stored but disabled, so two entries are expected for three users. The " (Admin)"
    // suffix belongs to the shown text only; the item's data carries the id.
    for (int i = 0; i < FView->ComboUtenti()->count(); ++i) nomi << FView->ComboUtenti()->itemText(i);
    EXPECT_EQ(nomi, QStringList({QStringLiteral("Anna (Admin)"), QStringLiteral("Bruno")}));
    EXPECT_EQ(FView->ComboUtenti()->currentData().toString(), FAdmin);
    EXPECT_EQ(FView->EtichettaPassword()->text(), QStringLiteral("Digitare la password:"));
    EXPECT_TRUE(FView->EditPassword()->isEnabled());
    EXPECT_EQ(FView->TestoRicorda()->text(), QStringLiteral("Ricorda"));
    // The label beside the switch states what the current setting does, so its text has to change
    // together with the switch.
    FView->SwitchRicorda()->setChecked(false);
    EXPECT_EQ(FView->TestoRicorda()->text(), QStringLiteral("Mostra sempre questa richiesta"));
    // Picking a user without a password disables the edit.
    FView->ComboUtenti()->setCurrentIndex(1);
    EXPECT_EQ(FView->EtichettaPassword()->text(), QStringLiteral("Password assente. Premi [Accedi]."));
    EXPECT_FALSE(FView->EditPassword()->isEnabled());
    kit_test::SalvaPng(FView.get(), QStringLiteral("login_view"));
}

TEST_F(LoginView, AWrongPasswordKeepsTheViewOpenAndReturnLogsInWithTheRightOne) {
    QStringList chiusi;
    // The callback receives the id of the user who logged in, which is compared with the stored
    // administrator below.
    FView->FOnClose = [&](const QString& id) { chiusi << id; };
    FView->EditPassword()->setText(QStringLiteral("sbagliata"));
    // A refused login shows one message and leaves the controller without a valid access; the same
    // view then takes the second attempt.
    FView->Accedi_DaUI();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi[0], QStringLiteral("Password non corretta o utente non identificato."));
    EXPECT_FALSE(TPassword_Controller::Instance()->UltimoAccesso_Valido());
    FView->EditPassword()->setText(QStringLiteral("segreta"));
    // The key goes to the edit itself, so the login is reached through its key handling and not by
    // calling Accedi_DaUI. sendEvent delivers before it returns, which is why the event may live
    // on the stack.
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(FView->EditPassword(), &invio);
    ASSERT_TRUE(AttendiFinche([&] { return chiusi.size() == 1; }));
    EXPECT_EQ(chiusi[0], FAdmin);
    EXPECT_TRUE(TPassword_Controller::Instance()->UltimoAccesso_Valido());
    EXPECT_EQ(FView->EtichettaNomeUtente()->text(), QStringLiteral("Utente: Anna"));
}

TEST_F(LoginView, NoSelectionAsksForANameAndLogOutHappensOnce) {
    (void)FView->ControllerNomeUtente();
    // In a QComboBox index -1 means that nothing is selected.
    FView->ComboUtenti()->setCurrentIndex(-1);
    FView->Accedi_DaUI();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    // Only the first sentence and the blank line after it are fixed here; what follows in the
    // message is left open.
    EXPECT_TRUE(FDialogo->Messaggi[0].startsWith(QStringLiteral("Selezionare un nome nell'elenco degli utenti.\n\n")));
    // The login is made on the controller and not through the view, so the view has to be switched
    // to the current user's page by hand.
    ASSERT_TRUE(TPassword_Controller::Instance()->Accedi(FBruno, QString(), false));
    FView->MostraPagina(TPassword_PaginaQuale_Enum::p_pq_UtenteCorrente);
    EXPECT_EQ(FView->PaginaAttiva(), TPassword_PaginaQuale_Enum::p_pq_UtenteCorrente);
    // The second call follows with no event loop in between, so it may meet a page change still
    // under way. The result must be the same as after one call: no user, and a return to the login
    // page.
    FView->UtenteCorrente_Disconnetti();
    FView->UtenteCorrente_Disconnetti();
    EXPECT_FALSE(TPassword_Controller::Instance()->UltimoAccesso_Valido());
    EXPECT_EQ(FView->EtichettaNomeUtente()->text(), QStringLiteral("Nessun utente"));
    ASSERT_TRUE(AttendiFinche([&] { return FView->PaginaAttiva() == TPassword_PaginaQuale_Enum::p_pq_Accedi; }));
}

}  // namespace Main_Views_Test_detail
