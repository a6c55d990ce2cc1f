/*
 * Checks the connection test view, the two address editors, the role combo, the authorisation
 * card, the LAN parameters page and the data location choice. Each test fills a TDbLocationCfg or
 * stores an authorisation file, calls the screen's handlers and compares the visible texts, the
 * callbacks and the files left on disk. The order matters: the model and the files have to be
 * ready before the screen is told to load them, and slower results are awaited before they are
 * read. Expected texts are spelled out in Italian, so a change of wording in a screen shows up
 * here.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "UI/ServerLink/Frame_ClientDeviceAuth_Status_Unit.h"
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Fragment_LAN_Address_Unit.h"
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Unit.h"
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"
#include "UI/ServerLink/Frame_DbLocationParameters_ServerLAN_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"
#include "UI/ServerLink/ServerLinkUi_Common_Unit.h"
#include "ServerLinkUiTestSupport.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ServerLinkScreens_Test_detail {

using kit_test::AttendiFinche;
using serverlink_test::TServerLinkUiTest;

namespace {
using ScreensTest = TServerLinkUiTest;

// Builds a complete authorisation whose signature matches its fields. Tests vary the code, or
// change a field afterwards to get a file with a broken signature.
TClientDeviceAuth_ClientSide_File SignedAuth(const QString& a_code = u"123456"_s) {
    TClientDeviceAuth_ClientSide_File f;
    f.FServerId = u"{S}"_s;
    f.FServerAddress = u"192.168.1.10"_s;
    f.FAuthCodeNum = a_code;
    f.FDeviceId = u"{D}"_s;
    f.FDeviceName = u"Cassa 2"_s;
    f.FDeviceBookingCode = u"B"_s;
    f.FDeviceRole = 2;
    // Signing has to come last, because a field changed after it no longer matches the signature.
    // The tampered case further down relies on this.
    f.Sign();
    return f;
}

// Writes the record as it is, without signing it again, so a tampered one reaches the disk still
// broken.
void Store(const TClientDeviceAuth_ClientSide_File& a_file) {
    TClientDeviceAuth_ClientSide_File_LocalFileHelper helper;
    ASSERT_TRUE(helper.SaveToFile(&a_file));
}
}  // namespace

TEST_F(ScreensTest, ConnectionTestShowsTheServerThenAFailureAndRefusesASecondStart) {
    // The server has to be running before the configuration is filled in, since its port is read
    // from it.
    StartServer();
    TFrame_DbConnectionTest_mORMotREST view;
    view.resize(348, 100);
    view.show();
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = calvexa_test::FakeLanServer::Address();
    cfg.FLAN_Port = Server->Port();
    QList<bool> ends;
    view.StartConnectionTestASync(&cfg, [&](bool a_ok) { ends.append(a_ok); });
    // Read straight after the call, before any waiting, to catch the connecting state.
    EXPECT_EQ(view.Look(), TFrame_DbConnectionTest_mORMotREST::TLook::Connecting);
    EXPECT_EQ(view.StateText(), u"Connessione in corso.."_s);
    // A start while another is pending is refused at once: its callback gets false before the call
    // returns. The list therefore holds {false} first, and the result of the first start lands at
    // index 1.
    view.StartConnectionTestASync(&cfg, [&](bool a_ok) { ends.append(a_ok); });
    EXPECT_EQ(ends, QList<bool>{false});
    ASSERT_TRUE(AttendiFinche([&] { return ends.size() == 2; }));
    EXPECT_TRUE(ends[1]);
    EXPECT_EQ(view.StateText(), u"Connesso"_s);
    EXPECT_FALSE(view.InfoText().isEmpty());
    kit_test::Attendi(350);
    kit_test::SalvaPng(&view, u"connection_test_ok"_s);

    // Nothing listens on this port, so the same configuration now fails. The view must replace the
    // earlier success with advice for the operator.
    cfg.FLAN_Port = calvexa_test::FakeLanServer::UnusedPort();
    view.StartConnectionTestASync(&cfg, [&](bool a_ok) { ends.append(a_ok); });
    ASSERT_TRUE(AttendiFinche([&] { return ends.size() == 3; }));
    EXPECT_FALSE(ends[2]);
    EXPECT_EQ(view.StateText(), u"Connessione fallita!"_s);
    EXPECT_EQ(view.InfoText(), u"Accendere il Server e controllare l'indirizzo."_s);

    // A configuration on this device has no server to test.
    TDbLocationCfg embedded;
    embedded.SetDefaults();
    // The callback still comes, with false, so a caller waiting for an end is not left hanging.
    view.StartConnectionTestASync(&embedded, [&](bool a_ok) { ends.append(a_ok); });
    ASSERT_TRUE(AttendiFinche([&] { return ends.size() == 4; }));
    EXPECT_FALSE(ends[3]);
    view.Clear();
    EXPECT_TRUE(view.StateText().isEmpty());
}

TEST_F(ScreensTest, AddressEntryProposesTheSubnetWarnsAndKeepsABadAddressTyped) {
    TFrame_Client_SelectDbLocation_Fragment_LAN_Address panel;
    QList<bool> closes;
    panel.OnChiudi = [&](bool a_ok) { closes.append(a_ok); };
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    panel.ImpostaDati(&cfg);
    panel.PreparaPerAnimazioneDiIngresso({});
    // The two entry steps run in this order, after the data is set, as when the panel slides in;
    // the address proposal is checked once both are done.
    panel.AnimazioneDiAperturaTerminata();
    panel.show();
    EXPECT_EQ(panel.edtLAN_ServerAddress->text(), u"192.168.1."_s);

    struct Case {
        QString text;
        bool warning;
    } cases[] = {{u"192.168.2.10"_s, true}, {u"192.168.1.99"_s, false}, {u"LOCALHOST"_s, false}, {u"server"_s, false}};
    for (const auto& c : cases) {
        panel.edtLAN_ServerAddress->setText(c.text);
        EXPECT_EQ(!panel.lblAttenzioneSubnet->isHidden(), c.warning) << c.text;
    }
    kit_test::SalvaPng(&panel, u"address_entry"_s);

    // The text goes into the message untrimmed: one space after "Server" plus the two typed blanks
    // gives three spaces before the colon. The address editor test below types one blank and
    // expects two.
    panel.edtLAN_ServerAddress->setText(u"  "_s);
    panel.sbtnOKClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Dialogs->Messages.isEmpty(); }));
    EXPECT_EQ(Dialogs->LastMessage(), u"Non è possibile verificare la connessione al Server   : controllare i parametri."_s);
    EXPECT_TRUE(closes.isEmpty());
    // A refused address stays in the field exactly as typed, so the operator can correct it.
    EXPECT_EQ(panel.edtLAN_ServerAddress->text(), u"  "_s);

    panel.edtLAN_ServerAddress->setText(u"192.168.1.50:8200"_s);
    panel.sbtnOKClick();
    // A double tap must close the panel once; the pause after the first report leaves room for an
    // unwanted second one.
    panel.sbtnOKClick();
    ASSERT_TRUE(AttendiFinche([&] { return !closes.isEmpty(); }));
    kit_test::Attendi(200);
    EXPECT_EQ(closes, QList<bool>{true});
    // The panel writes into the caller's object through the pointer given to ImpostaDati, which is
    // why the local cfg shows the result.
    EXPECT_EQ(cfg.FLAN_Address, u"192.168.1.50"_s);
    EXPECT_EQ(cfg.FLAN_Port, 8200);
    EXPECT_EQ(cfg.FDBRole, TDbRole_Enum::dbr_Primario);
    panel.PrimaDiChiamareFree();
}

TEST_F(ScreensTest, AddressEditorDefaultsToThisComputerAndRoleComboReportsOnlyTheOperator) {
    TFrame_DbLocation_Indirizzo_Modifica editor;
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    editor.ImpostaModello(&cfg);
    EXPECT_EQ(editor.edtLAN_ServerAddress->text(), u"127.0.0.1"_s);
    editor.edtLAN_ServerAddress->setText(u"10.0.0.5"_s);
    // This editor is never shown, so isVisible would be false for every label. isHidden tells
    // whether the label itself was hidden.
    EXPECT_FALSE(editor.lblAttenzioneSubnet->isHidden());
    // A blank entry is not an address on another network, so the warning goes away, yet saving is
    // still refused.
    editor.edtLAN_ServerAddress->setText(u" "_s);
    EXPECT_TRUE(editor.lblAttenzioneSubnet->isHidden());
    EXPECT_FALSE(editor.SalvaViewNelModello());
    EXPECT_TRUE(Dialogs->LastMessage().contains(u"L'indirizzo del Server non è valido."_s));
    QList<bool> ends;
    int starts = 0;
    editor.FOnConnectionTestStart = [&] { ++starts; };
    editor.FOnConnectionTestEnd = [&](bool a_ok) { ends.append(a_ok); };
    // Even a test that cannot begin reports one start and one end, so a caller that disables its
    // buttons on start gets them back. Both have arrived when the call returns.
    editor.TestConnection();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, QList<bool>{false});
    EXPECT_EQ(Dialogs->LastMessage(), u"Non è possibile verificare la connessione al Server  : controllare i parametri."_s);

    TFrame_DbLocation_Ruolo_Modifica roles;
    roles.TabRoleInfo_ShowTab(2);
    // There is no tab 5; the request is ignored and tab 2 stays current.
    roles.TabRoleInfo_ShowTab(5);
    EXPECT_EQ(roles.CurrentTabIndex(), 2);

    QComboBox combo;
    ComboBoxController_DbRole ctrl(&combo, false);
    QList<uint8_t> picks;
    ctrl.FOnUserSelect = [&](uint8_t r) { picks.append(r); };
    // A selection made by the program must not be reported as a choice of the operator, so picks
    // stays empty.
    EXPECT_TRUE(ctrl.Seleziona(2));
    EXPECT_TRUE(picks.isEmpty());
    combo.setCurrentIndex(combo.findData(1));
    // Setting the index the combo already has changes nothing, so Qt emits no change signal and
    // only one pick is recorded.
    combo.setCurrentIndex(combo.findData(1));
    EXPECT_EQ(picks, QList<uint8_t>{1});
    // The start value 9 matches neither role used here, so the check on 1 proves that the call
    // really wrote to the variable.
    uint8_t role = 9;
    ASSERT_TRUE(ctrl.LeggiSelezionato(role));
    EXPECT_EQ(role, 1);
    EXPECT_EQ(combo.itemText(0), u"Principale"_s);
}

TEST_F(ScreensTest, AuthorisationCardTellsMissingAuthorisedAndBrokenApart) {
    TFrame_ClientDeviceAuth_Status card;
    card.resize(420, 260);
    card.show();
    card.Prepare();
    // Prepare leaves the card waiting for a while; the texts have their final value only once it
    // has left that state.
    ASSERT_TRUE(AttendiFinche([&] { return card.State() != TFrame_ClientDeviceAuth_Status::TState::Waiting; }));
    EXPECT_EQ(card.HeaderText(), u"Serve autorizzazione"_s);
    EXPECT_TRUE(card.CommandRow()->isHidden());

    // The file has to be in place before Prepare, which makes the card look at it again.
    Store(SignedAuth());
    card.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return card.State() != TFrame_ClientDeviceAuth_Status::TState::Waiting; }));
    EXPECT_EQ(card.HeaderText(), u"Autorizzato"_s);
    EXPECT_EQ(card.InfoText(), u"Questo dispositivo è autorizzato ad utilizzare Calvexa Server.\n\nNome: Cassa 2\n"
                               u"Codice prenotazione: B\nRuolo: Secondario\nServer: 192.168.1.10"_s);
    EXPECT_FALSE(card.CommandRow()->isHidden());
    kit_test::SalvaPng(&card, u"auth_status"_s);

    auto tampered = SignedAuth();
    // Changed after signing, so the stored signature no longer fits. The card must call this
    // broken, not missing.
    tampered.FDeviceName = u"Altro"_s;
    Store(tampered);
    card.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return card.State() != TFrame_ClientDeviceAuth_Status::TState::Waiting; }));
    EXPECT_EQ(card.HeaderText(), u"NON AUTORIZZATO"_s);
    EXPECT_EQ(card.InfoText(), u"L'autorizzazione di accesso è rotta."_s);

    // This record is correctly signed but carries a cancelled code. The card treats it like a
    // missing authorisation and asks for a new one.
    Store(SignedAuth(u"CANC-1"_s));
    card.Prepare();
    ASSERT_TRUE(AttendiFinche([&] { return card.State() != TFrame_ClientDeviceAuth_Status::TState::Waiting; }));
    EXPECT_EQ(card.HeaderText(), u"Serve autorizzazione"_s);

    Store(SignedAuth());
    Dialogs->Answer = false;
    // The card has not been prepared again since the file was stored, so the command acts on the
    // file and not on what is displayed. A No keeps the file.
    card.rCmdDeleteClick();
    EXPECT_TRUE(StoredAuth());
    Dialogs->Answer = true;
    card.rCmdDeleteClick();
    EXPECT_FALSE(StoredAuth());
    ASSERT_TRUE(AttendiFinche([&] { return card.State() == TFrame_ClientDeviceAuth_Status::TState::NeedsAuth; }));
}

TEST_F(ScreensTest, LanParametersShowTheStatusTextAndAnAddressThatCannotBeAppliedStaysTyped) {
    QWidget window;
    window.resize(520, 640);
    // The window is the parent, but the test deletes the page itself at the end. Deleting a child
    // removes it from its parent, so the window does not delete it a second time.
    auto* page = new TFrame_DbLocationParameters_ServerLAN(&window);
    page->resize(520, 640);
    window.show();
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    cfg.FLAN_Address = u"192.168.1.10"_s;
    page->ModelToView(&cfg);
    EXPECT_EQ(page->StatusText(), u"Ruolo di questo dispositivo: Secondario\nIndirizzo del programma Calvexa Server: 192.168.1.10\n\n"_s +
                                      TTraduci::Id(2347));
    EXPECT_FALSE(page->AuthSectionShown());
    kit_test::Attendi(50);
    kit_test::SalvaPng(&window, u"lan_parameters"_s);

    // An address without a role gives the missing role text and fails validation. Once the address
    // is cleared too, nothing has been entered yet and the status text is empty.
    cfg.FDBRole = TDbRole_Enum::dbr_NonSpecificato;
    page->ModelToView(&cfg);
    EXPECT_EQ(page->StatusText(), u"Ruolo assente!\nDigitare le informazioni di connessione."_s);
    EXPECT_EQ(page->StatusColour(), 0xFFFFFFFFu);
    TValidazioneEditazione list;
    EXPECT_FALSE(page->ViewToModel(&cfg, &list));
    EXPECT_TRUE(list.GetText().contains(u"Specificare il ruolo di questo dispositivo: primario o secondario."_s));
    cfg.FLAN_Address.clear();
    page->ModelToView(&cfg);
    EXPECT_TRUE(page->StatusText().isEmpty());

    // Without an authorisation the new address cannot be applied: said, and nothing is lost.
    cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    cfg.FLAN_Address = u"192.168.1.10"_s;
    page->ModelToView(&cfg);
    page->ViewDigitaIndirizzoDelServer_Mostra();
    ASSERT_TRUE(page->AddressEditorOpen());
    auto* editor = page->AddressEditor();
    // The editor opened by the page is not ready to close at once, so the click waits until it
    // says it can.
    ASSERT_TRUE(AttendiFinche([&] { return editor->PuoiChiudure(); }));
    editor->edtLAN_ServerAddress->setText(u"192.168.1.77"_s);
    editor->sbtnOKClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Dialogs->Messages.isEmpty(); }));
    EXPECT_EQ(Dialogs->LastMessage(),
              u"Errore: Non è possibile modificare l'indirizzo.\n\nMessaggio di errore:\nAutorizzazione non trovata."_s);
    // The refusal must leave the model on .10 while the field keeps .77, so the operator can try
    // again without retyping.
    EXPECT_EQ(cfg.FLAN_Address, u"192.168.1.10"_s);
    EXPECT_TRUE(page->AddressEditorOpen());
    EXPECT_EQ(editor->edtLAN_ServerAddress->text(), u"192.168.1.77"_s);

    // With one, both files follow the new address.
    Store(SignedAuth());
    // The earlier error has to be cleared, or the check for no messages below would find it. The
    // field still holds .77, so a second click is all that is needed.
    Dialogs->Messages.clear();
    editor->sbtnOKClick();
    ASSERT_TRUE(AttendiFinche([&] { return !page->AddressEditorOpen(); }));
    EXPECT_TRUE(Dialogs->Messages.isEmpty()) << Dialogs->Messages.join(u" | "_s);
    EXPECT_EQ(StoredCfg()->FLAN_Address, u"192.168.1.77"_s);
    EXPECT_EQ(StoredAuth()->FServerAddress, u"192.168.1.77"_s);
    // The server address inside the authorisation was rewritten, so the record must have been
    // signed again to stay valid.
    EXPECT_TRUE(StoredAuth()->IsSignatureValid());
    EXPECT_TRUE(page->AuthSectionShown());
    page->PrimaDiChiamareFree();
    delete page;
}

TEST_F(ScreensTest, DataLocationChoiceSavesThisDeviceRefusesAnIncompleteServerAndCancelNeverWrites) {
    TFrame_Client_SelectDbLocation view;
    view.resize(640, 720);
    QList<bool> closes;
    view.FOnViewClose = [&](bool a_saved) { closes.append(a_saved); };
    view.PreparaPerAnimazioneDiIngresso({});
    view.AnimazioneDiAperturaTerminata();
    view.show();
    EXPECT_EQ(view.SelectedLocation(), 1);
    ASSERT_TRUE(view.EmbeddedPage());
    EXPECT_EQ(view.EmbeddedPage()->TitleText(), u"Conserva i dati su questo computer"_s);
    kit_test::SalvaPng(&view, u"select_location_embedded"_s);

    view.sbtnToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return closes.size() == 1; }));
    EXPECT_FALSE(closes[0]);
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));

    // The same view is opened a second time, so both entry steps have to be repeated before it is
    // used.
    view.PreparaPerAnimazioneDiIngresso({});
    view.AnimazioneDiAperturaTerminata();
    view.sbtnAddressLAN->click();
    // The page change is over only when the new page is in place and the disable count is back to
    // zero; acting earlier would meet a screen that is still switching.
    ASSERT_TRUE(AttendiFinche([&] { return view.UIDisableCount() == 0 && view.ContentPage() == view.LanPage(); }));
    kit_test::SalvaPng(&view, u"select_location_lan"_s);
    // The address is put straight into the model and the role is left out, so the role is what
    // makes the save fail.
    view.ModelForTest()->FLAN_Address = u"192.168.1.10"_s;
    view.sbtnToolbarSaveClick();
    EXPECT_TRUE(Dialogs->LastMessage().contains(u"Specificare il ruolo di questo dispositivo: primario o secondario."_s))
        << Dialogs->LastMessage();
    EXPECT_EQ(closes.size(), 1);
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));

    view.sbtnAddressEmbedded->click();
    ASSERT_TRUE(AttendiFinche([&] { return view.UIDisableCount() == 0 && view.ContentPage() == view.EmbeddedPage(); }));
    view.sbtnToolbarSaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return closes.size() == 2; }));
    EXPECT_TRUE(closes[1]);
    // StoredCfg can return null, so this stops the test before the pointer is used.
    ASSERT_TRUE(StoredCfg());
    // The address entered on the LAN page does not matter: the page selected at the time of saving
    // decides the stored location.
    EXPECT_EQ(StoredCfg()->FDbLocation, TDbLocation_Enum::dbl_Embedded);
    view.PrimaDiChiamareFree();
}

}  // namespace ServerLinkScreens_Test_detail
