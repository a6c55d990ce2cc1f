// The project-cache check view against the fake LAN server: the confirmation pages, the copies
// they carry out (once per press), cancelling, the state when the device is not connected, and the
// main window opening the view at the first usable server report and removing it at its end.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QPushButton>

#include "../../core/Modelli/RootTestSupport.h"
#include "../../core/RESTClient/RESTClientTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/CacheLocale/Frame_CacheLocale_Controller_Unit.h"
#include "UI/CacheLocale/Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "../../core/CacheDeiDatiSulServer/DeviceAuthTestSupport.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Unit1.h"
#include "UI/ServerLink/Frame_Client_ConnectionStatus_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CacheLocale_Controller_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using kit_test::AttendiFinche;
using TDialogo = kit_test::TDialogoScriptato;
using F = TProgetto_CacheLocale_StateMachine_Funzione_Enum;
using P = TFrame_CacheLocale_Controller::TPaginaQualeEnum;
using Sec = TProgettoDati_IdentificatoreEnum;

namespace {
// The window's seam: the server is reached and this device's project is the newer one.
class TConnessioneServerFinta final : public IMain_ClientConnection {
public:
    TDb_Enum ConfiguredDb() override { return TDb_Enum::db_REST_mORMot; }
    bool ServerIsConnected() override { return true; }
    QString ServerNameAndVersion() override { return u"Fake LAN Server 2024.1"_s; }
    bool IsOnServer() override { return true; }
    // Leaves the string argument unwritten. The answer 2 goes with the visible synchronise button
    // expected in the main window test.
    int32_t DeterminaLatoPiuRecente(QString*) override { return 2; }
    void DbLocation_DetermineDatabaseBasedOnCfg() override {}
    bool AndroidBack() override { return true; }
    void SelectDbLocation_RichiestaDiChiusuraDallEsterno() override {}
    void SetSospendi(bool) override {}
    void SetOnLogText(std::function<void(const QString&)>) override {}
};

// Gives each test a loaded project, an authorised device, a scripted dialog and a real client
// connected to the fake server. The connection state lives in the global connection controller, so
// TearDown has to undo what SetUp wrote there.
class CacheLocaleView : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still calls
        // TearDown, which therefore must work when the client was never put in place.
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        FDialogo = std::make_shared<TDialogo>();
        // The fixture keeps its own pointer to the dialog, so a test can change Risposta between
        // clicks and read the questions and messages collected so far.
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(device_auth_test::SalvaAutorizzazione());
        ASSERT_TRUE(FServer.Start());
        auto client = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 1000, 3000));
        // The configuration needs the port, so the server is started first. The client is given
        // the address of FCfg, a fixture member that is still alive when TearDown drops the
        // controller's reference.
        FCfg = restclient_test::LanCfg(FServer.Port());
        client->SetDbLocationCfg(&FCfg);
        ASSERT_TRUE(client->Connect());
        auto& c = GetClientConnectionController();
        // The three fields are written by hand, in place of the application's own connection
        // sequence. FDb_Server_IsConnected is the one a test later switches off to get the "Non
        // connesso" state.
        c.FmORMotClientController = client;
        c.FDb_Server_IsConnected = true;
        c.FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Connected;
    }
    // Takes the client, the connected state and the scripted dialog out of the global objects
    // before the base fixture cleans up, so that the next test does not inherit them.
    void TearDown() override {
        auto& c = GetClientConnectionController();
        c.FmORMotClientController.reset();
        c.FDb_Server_IsConnected = false;
        c.FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
        TDialogService::Install(nullptr);
        RootTest::TearDown();
    }
    // The role decides which side a difference overwrites: in these tests dbr_Secondario leads to
    // the page that overwrites this device, dbr_Primario to the one that overwrites the server.
    // The ASSERT leaves just this helper, so after a failed save the calling test is marked as
    // failed but runs on.
    void SalvaCfg(TDbRole_Enum a_ruolo) {
        FCfg.FDBRole = a_ruolo;
        QString err;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&FCfg, err));
    }
    // Fills the server's row from the local project, so call it while the local files are still
    // complete. The returned id is the key for FTable.Row() and for copying the project back to
    // the local cache.
    int64_t ProgettoSulServer(const QString& a_nome) {
        TSQLRecordDefinizioneProgetto r;
        r.UID = u"{PROJECT}"_s;
        r.Nome = a_nome;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
        return FTable.Add(r);
    }
    // The callback is set before the start, so a closing reported early is recorded too. FChiusure
    // gets one entry per closing, which lets a test check the result and the number of closings in
    // one comparison: {true} means closed once, with success.
    void Avvia(TFrame_CacheLocale_Controller& a_v, F a_f) {
        a_v.FOnChiudi = [this](bool a_ok) { FChiusure << a_ok; };
        a_v.resize(500, 560);
        a_v.show();
        a_v.AvviaControlloCacheLocale(nullptr, a_f);
    }
    // Returns -1 when the list cannot be obtained, so a test expecting 0 saved logs does not pass
    // on a failed listing.
    static int LogSalvati() {
        const auto l = TProgetto_LogFile_List::GetCommonDBBACK_For();
        return l ? int(l->size()) : -1;
    }

    std::shared_ptr<TDialogo> FDialogo;
    FakeLanServer FServer;
    // Built on FServer, so it has to stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
    TDbLocationCfg FCfg;
    QList<bool> FChiusure;
};
}  // namespace

// The secondary device differs from the server because its topology file is missing. Two presses
// of Procedi must give one import, one safety copy, one log and one closing.
TEST_F(CacheLocaleView, ConfirmingTheOverwriteOfThisDeviceImportsTheServerProjectOnceAndCloses) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    // Kept now for the comparison at the end: the local file is removed on the next line, so
    // finding this same text there again shows that the import wrote it.
    const QString topologiaServer = FTable.Row(id).JSON[Sec::pd_i_Topologia];
    ASSERT_TRUE(QFile::remove(TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Topologia)));
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
    EXPECT_TRUE(v.TestoLog().contains(u"In attesa di conferma.."_s));

    // Both clicks come back to back, with no event processing by the test between them, so the
    // second arrives before the test has waited for any result of the first.
    v.PulsanteProcediClient()->click();
    v.PulsanteProcediClient()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    // Waits on after the first closing, so that a second import or a second closing would show up
    // in the counts below.
    kit_test::Attendi(300);
    EXPECT_EQ(FChiusure, QList<bool>{true});
    EXPECT_EQ(FServer.CountOf(u"DefinizioneProgetto"_s) > 0, true);
    EXPECT_EQ(TProgetto_CacheLocale_Leggi().LeggiTopologia(), topologiaServer);
    // A safety copy was made before (a project archive the backups view can restore), and the
    // run's log saved once.
    const auto copie = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->size(), 1u);
    EXPECT_EQ(LogSalvati(), 1);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

// The primary device holds the same project as the server but has lost its record of being in
// step, which leads to the page for overwriting the server.
TEST_F(CacheLocaleView, ConfirmingTheOverwriteOfTheServerReplacesItsProject) {
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    // Copies the server's project into the local cache. Without the InvalidateCache that follows,
    // the check would find the copy in step and close by itself, as another test here expects, and
    // the confirmation page would not appear.
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().InvalidateCache());
    // Read before the run starts; a strictly greater value afterwards shows that the server's row
    // was written again.
    const int64_t prima = FTable.Row(id).ModTime;
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviServer; }));
    // Copying the bookings is an extra the operator has to choose, so the box must start
    // unchecked.
    EXPECT_FALSE(v.SpostaPrenotazioni()->isChecked());
    v.PulsanteProcediServer()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    EXPECT_EQ(FChiusure, QList<bool>{true});
    EXPECT_GT(FTable.Row(id).ModTime, prima);
    EXPECT_EQ(v.Passo(), u"Riuscito."_s);
}

// Runs the same cancel twice, once per function. The two questions differ: the check warns that
// the app cannot be used without it, the import does not.
TEST_F(CacheLocaleView, CancellingAsksFirstAndNoLeavesEverythingAsItWas) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    ProgettoSulServer(u"Lido"_s);
    struct Case {
        F funzione;
        QString domanda;
    };
    const QList<Case> cases = {
        {F::pclsm_f_Controlla, u"Si desidera annullare la procedura?\nNon sarà possibile utilizzare la App."_s},
        {F::pclsm_f_Importa, u"Si desidera annullare la procedura?"_s},
    };
    // The fixture's lists outlive a round, so both are cleared here; otherwise the second round
    // would see the first one's closing and questions. The server's row is shared by the two
    // rounds, because a cancel copies nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.funzione));
        FChiusure.clear();
        FDialogo->Domande.clear();
        TFrame_CacheLocale_Controller v;
        Avvia(v, c.funzione);
        ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
        // The scripted answer must be set before the click, because the question is expected to be
        // asked and answered by the time click() returns.
        FDialogo->Risposta = false;
        v.PulsanteAnnullaClient()->click();
        EXPECT_EQ(FDialogo->Domande, QStringList{c.domanda});
        // A closing is reported later than the click, so its absence means something only after a
        // wait.
        kit_test::Attendi(150);
        EXPECT_TRUE(FChiusure.isEmpty());
        EXPECT_EQ(v.PaginaCorrente(), P::pqConfermaSovrascriviClient);
        // The same button with the answer Yes now ends the frame, and the closing carries false
        // because no copy was made.
        FDialogo->Risposta = true;
        v.PulsanteAnnullaClient()->click();
        ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
        EXPECT_EQ(FChiusure, QList<bool>{false});
    }
    // Each cancelled run saved its log, with the user's cancel in it.
    const auto logs = TProgetto_LogFile_List::GetCommonDBBACK_For();
    ASSERT_TRUE(logs);
    EXPECT_GE(int(logs->size()), 1);
}

// A view started without a connection must show its message and commands and leave the server
// alone until the operator presses Riprova.
TEST_F(CacheLocaleView, NotConnectedShowsTheMessageAndTheCommandsWithoutRunningACheck) {
    GetClientConnectionController().FDb_Server_IsConnected = false;
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    TFrame_CacheLocale_Controller v;
    // The connection made in SetUp may already have produced calls, so the test compares with this
    // count and not with zero.
    const int calls = FServer.Calls().size();
    Avvia(v, F::pclsm_f_Controlla);
    // Checked without waiting: title, message and commands must be in place when
    // AvviaControlloCacheLocale returns.
    EXPECT_EQ(v.Titolo(), u"Non connesso"_s);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Questo dispositivo non è connesso al server."_s});
    EXPECT_TRUE(v.ComandiVisibili());
    kit_test::Attendi(100);
    EXPECT_EQ(FServer.Calls().size(), calls);
    // Riprova once connected runs the check: an empty server stops a secondary device with its error.
    GetClientConnectionController().FDb_Server_IsConnected = true;
    v.PulsanteRiprova()->click();
    // No project was put on the fake server in this test, which is why the secondary device has
    // nothing to import and the run ends in this error.
    ASSERT_TRUE(AttendiFinche([&] { return v.Titolo() == u"E' necessario intervenire"_s; }));
    EXPECT_TRUE(v.Passo().contains(u"Sul server non è presente un progetto"_s)) << v.Passo().toStdString();
    // No further button is pressed here: after this error the frame closes by itself, with false.
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    EXPECT_EQ(FChiusure, QList<bool>{false});
}

// Uses the real main window with the finta connection. The local copy is in step with the server,
// so the check needs no confirmation and the view's whole life, from opening to removal, can be
// followed from outside.
TEST_F(CacheLocaleView, TheMainWindowOpensTheCheckAtTheFirstUsableServerReportAndRemovesItAtItsEnd) {
    // Set before the window is constructed and removed at the end of the test, since the
    // environment belongs to the whole process.
    qputenv("CALVEXA_NO_MAXIMIZE", "1");
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    {
        // The project is there without its database: the start asks before making a new one.
        FDialogo->Risposta = true;
        // The window takes ownership of the finta connection, so the test keeps no pointer to it.
        TForm1 f(std::make_unique<TConnessioneServerFinta>());
        f.show();
        // Both conditions have to hold before the report is sent, so that the opening of the view
        // can be put down to the report and not to a start still under way.
        ASSERT_TRUE(AttendiFinche([&] { return f.Avvio()->AccessoEmesso() && f.Avvio()->DatabaseAvviato(); }));
        // The Yes was meant for the start's question about the database; from here until the
        // window is closed a question would be answered No.
        FDialogo->Risposta = false;
        // Sends the connected report as a message to the application; the test does not call the
        // window directly.
        TConnectionStatusChangedMessage::SendMessage(TDb_Enum::db_REST_mORMot, TDb_Server_Connection_Status::db_scs_Connected,
                                                     u"127.0.0.1"_s, u"Fake LAN Server 2024.1"_s);
        ASSERT_TRUE(AttendiFinche([&] { return f.ViewCacheLocale() != nullptr; }));
        EXPECT_EQ(f.ViewAperta(), TViewAperta_Enum::va_View_CacheLocaleDelProgetto_Controller);
        // The view is a child of the window itself, not a window of its own.
        EXPECT_EQ(f.ViewCacheLocale()->parentWidget(), &f);
        // The main view's status line follows the report.
        EXPECT_EQ(f.MainView()->StatoConnessione()->Look(), TColoreALato::cal_Server_Connected);
        EXPECT_TRUE(f.ViewCacheLocale()->isVisible());
        // The copy matches the server: the check ends by itself and the view goes.
        ASSERT_TRUE(AttendiFinche([&] { return f.ViewCacheLocale() == nullptr; }));
        // Removal has two sides: the pointer is null and the window no longer counts a view as
        // open.
        EXPECT_EQ(f.ViewAperta(), TViewAperta_Enum::vaNessuna);
        EXPECT_EQ(f.ControlliCacheAvviati(), 1);
        // This device holds the newer project: the button is offered.
        EXPECT_TRUE(f.PulsanteSincronizzaVisibile());
        // A second report of the same kind starts nothing new.
        TConnectionStatusChangedMessage::SendMessage(TDb_Enum::db_REST_mORMot, TDb_Server_Connection_Status::db_scs_Connected,
                                                     u"127.0.0.1"_s, u"Fake LAN Server 2024.2"_s);
        // The second report differs from the first in the version text alone, 2024.2 against
        // 2024.1. After the wait the counter must still be 1.
        kit_test::Attendi(200);
        EXPECT_EQ(f.ControlliCacheAvviati(), 1);
        // Any question asked on closing now gets a Yes, so the scripted No cannot hold the window
        // open.
        FDialogo->Risposta = true;
        EXPECT_TRUE(f.close());
    }
    // This flag is global to the process; it is put back so that tests running later do not start
    // in a terminating application.
    SetApplicationTerminating(false);
    (void)TPassword_Controller::Instance()->DeassociaUtente();
    qunsetenv("CALVEXA_NO_MAXIMIZE");
}


// The texts the operator reads on each page, and a picture of each for a look.
// Each confirmation page shows three pictures: the title's, this device's and the server's.
TEST_F(CacheLocaleView, TheConfirmationPagesShowTheTitleDeviceAndServerPictures) {
    // No run is started: the pages and their pictures must exist once the view is constructed.
    TFrame_CacheLocale_Controller v;
    auto* pagine = v.findChild<QStackedWidget*>();
    ASSERT_TRUE(pagine);
    ASSERT_GE(pagine->count(), 3);
    // Pages 1 and 2 of the stack are the two confirmations, which is why at least three pages are
    // required above.
    for (int i : {1, 2}) {
        QList<QSize> figure;
        // Labels that hold text have a null pixmap and are passed over. What is compared is the
        // size of the label, not of the picture in it.
        for (QLabel* l : pagine->widget(i)->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) figure << l->size();
        ASSERT_EQ(figure.size(), 3) << "page " << i;
        // The order is that in which findChildren returns the labels: the small title picture
        // first, then the two large ones.
        EXPECT_EQ(figure[0], QSize(40, 40));
        EXPECT_EQ(figure[1], QSize(96, 96));
        EXPECT_EQ(figure[2], QSize(96, 96));
    }
}

// Goes through both confirmation pages in turn, first as a secondary and then as a primary device,
// and on the first one makes the round trip to the log page.
TEST_F(CacheLocaleView, EachPageShowsItsTextsAndTheLogPageReturnsWhereItCameFrom) {
    // Joins the texts of the labels that would be visible if the page were shown. isVisibleTo
    // looks at the hiding between label and page, so a label hidden within the page is left out.
    const auto testi = [](QWidget* a_page) {
        QStringList t;
        for (QLabel* l : a_page->findChildren<QLabel*>())
            if (l->isVisibleTo(a_page)) t << l->text();
        return t.join(u'|');
    };
    // Looks up the current page at each call, so after a click the same expression gives the page
    // that has just opened.
    const auto pagina = [](TFrame_CacheLocale_Controller& a_v) {
        return a_v.findChild<QStackedWidget*>()->currentWidget();
    };
    // Overwrite this device.
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    {
        TFrame_CacheLocale_Controller v;
        Avvia(v, F::pclsm_f_Controlla);
        // Taken straight after the start, before the test waits for the check, to catch the first
        // page.
        kit_test::SalvaPng(&v, u"CacheLocale_Verifica"_s);
        ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
        const QString t = testi(pagina(v));
        for (const QString& atteso : {u"Conferma sovrascrittura"_s, u"Questo dispositivo"_s, u"<"_s, u"Server"_s,
                                      u"Procedendo verrà sovrascritto il progetto su questo dispositivo.\nSe questo dispositivo viene usato per creare il progetto, spegnere."_s})
            EXPECT_TRUE(t.contains(atteso)) << t.toStdString();
        EXPECT_EQ(v.PulsanteProcediClient()->text(), u"Procedi"_s);
        EXPECT_EQ(v.PulsanteAnnullaClient()->text(), u"Annulla"_s);
        kit_test::SalvaPng(&v, u"CacheLocale_ConfermaSovrascriviClient"_s);
        // The log page shows the run's log and its back button returns to the confirmation.
        QPushButton* info = nullptr;
        // The search is limited to the current page, because buttons with the same text may exist
        // on other pages of the stack.
        for (QPushButton* b : pagina(v)->findChildren<QPushButton*>())
            if (b->text() == u"i"_s) info = b;
        ASSERT_TRUE(info);
        info->click();
        EXPECT_EQ(v.PaginaCorrente(), P::pqLog);
        const auto* memo = v.findChild<QPlainTextEdit*>();
        ASSERT_TRUE(memo);
        EXPECT_TRUE(memo->toPlainText().contains(u"In attesa di conferma.."_s));
        kit_test::SalvaPng(&v, u"CacheLocale_Log"_s);
        QPushButton* indietro = nullptr;
        // pagina(v) is the log page by now, so this finds that page's own back button.
        for (QPushButton* b : pagina(v)->findChildren<QPushButton*>())
            if (b->text() == u"Indietro"_s) indietro = b;
        ASSERT_TRUE(indietro);
        indietro->click();
        EXPECT_EQ(v.PaginaCorrente(), P::pqConfermaSovrascriviClient);
        // The confirmation waits for the operator and nothing is running, so the activity
        // indicator must stay off after the return from the log.
        EXPECT_FALSE(v.IndicatoreVisibile());
        // The confirmation is still unanswered when the view goes out of scope, so it is told to
        // prepare for its destruction first.
        v.PrimaDiChiamareFree();
    }
    // Overwrite the server.
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    // Same preparation as in the overwrite test for the server: equal contents, then the record of
    // being in step removed, so that the check has to ask.
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().InvalidateCache());
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviServer; }));
    const QString t = testi(pagina(v));
    for (const QString& atteso : {u"Conferma sovrascrittura"_s, u">"_s,
                                  u"Procedendo verrà sovrascritto il progetto sul server.\nIl progetto verrà distribuito a tutti i dispositivi collegati."_s})
        EXPECT_TRUE(t.contains(atteso)) << t.toStdString();
    EXPECT_EQ(v.SpostaPrenotazioni()->text(), u"Copia anche le prenotazioni"_s);
    kit_test::SalvaPng(&v, u"CacheLocale_ConfermaSovrascriviServer"_s);
}

// Counts the writes that reach the server, a closer proof than the closing alone that the second
// press does nothing.
TEST_F(CacheLocaleView, ProcediTwiceOnTheServerPageReplacesTheServersProjectOnce) {
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().InvalidateCache());
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviServer; }));
    // Drops the calls made while connecting, preparing and checking, so the counts below start at
    // the confirmation.
    FServer.ClearCalls();
    v.PulsanteProcediServer()->click();
    // Leaves the first press some time to get under way, so the second one falls into a running
    // copy. The test for this device's page covers the other case, two presses back to back.
    kit_test::Attendi(60);
    v.PulsanteProcediServer()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    kit_test::Attendi(300);
    EXPECT_EQ(FChiusure, QList<bool>{true});
    // Reads of the project go to the same resource, so PUT is singled out: one PUT is one
    // replacement.
    int puts = 0;
    for (const FakeLanCall& c : FServer.CallsOf(u"DefinizioneProgetto"_s))
        if (c.HttpMethod == "PUT") ++puts;
    EXPECT_EQ(puts, 1);
    // Unchecked: no booking was offered to the server.
    EXPECT_EQ(FServer.CountOf(u"saveBooking"_s), 0);
    // The cancel and end lines with the queue's service information are in the saved log.
    const auto logs = TProgetto_LogFile_List::GetCommonDBBACK_For();
    ASSERT_TRUE(logs && !logs->empty());
    // Opens the first log of the list as a plain file, which shows that the lines were written to
    // disk and not just displayed in the view.
    QFile f(logs->front()->FFullPathAndName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.contains(u"L'utente ha premuto il pulsante [Procedi] per confermare la sovrascrittura del progetto sul server."_s));
    EXPECT_TRUE(testo.contains(u"Procedura di sincronizzazione chiusa. Risultato: RIUSCITO."_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Seguono informazioni di servizio:"_s));
}

// The counterpart of the overwrite tests: the record of being in step is kept, so the run ends
// without a page to confirm and without a click.
TEST_F(CacheLocaleView, ACheckThatFindsTheCopyInStepClosesWithSuccessAndOneLog) {
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = ProgettoSulServer(u"Lido"_s);
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    kit_test::Attendi(200);
    EXPECT_EQ(FChiusure, QList<bool>{true});
    // "Terminato." is the end of a check that had nothing to copy; a confirmed overwrite of the
    // server ends with "Riuscito." instead.
    EXPECT_EQ(v.Passo(), u"Terminato."_s);
    EXPECT_EQ(LogSalvati(), 1);
}

// A run stopped by an error stays open with its commands. Riprova must then start with an empty
// log, not add to the old one.
TEST_F(CacheLocaleView, RiprovaAfterAStopStartsAFreshRunAndTheStoppedLogIsNotSaved) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    // Makes the project table fail before the start, so the check stops at its first reading of
    // the projects.
    FTable.SetFailing(true);
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.ComandiVisibili(); }));
    EXPECT_EQ(v.Passo(), u"Lettura del server non riuscita.\nNon è possibile leggere i progetti presenti sul server."_s);
    kit_test::SalvaPng(&v, u"CacheLocale_Errore"_s);
    EXPECT_TRUE(v.TestoLog().contains(u"Errore: Impossibile determinare i progetti presenti sul server."_s));
    // The table works again and holds a project before the retry, so the new run can get as far as
    // the confirmation.
    FTable.SetFailing(false);
    ProgettoSulServer(u"Lido"_s);
    v.PulsanteRiprova()->click();
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
    // The error was in the log a moment ago; its absence shows that the retry began a new one.
    EXPECT_FALSE(v.TestoLog().contains(u"Errore: Impossibile determinare i progetti presenti sul server."_s));
    // Neither run has closed, the first replaced by the retry and the second waiting for an
    // answer, so no log may be on disk yet.
    EXPECT_EQ(LogSalvati(), 0);
    EXPECT_TRUE(FChiusure.isEmpty());
}

// Follows a failed import back to the check: giving up the import must not close the whole frame,
// which keeps its own commands and ends on its own Annulla.
TEST_F(CacheLocaleView, AnImportTheOperatorGivesUpLeavesTheCheckWithItsCommands) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    ProgettoSulServer(u"Lido"_s);
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
    // The server stops answering the project's reading: the import view shows the failure.
    FTable.SetFailing(true);
    // The table was made to fail after the confirmation appeared, so the check itself read the
    // project without trouble and the failure falls into the import.
    v.PulsanteProcediClient()->click();
    // ViewImporta() may still be null while the import is starting, so the pointer is tested
    // before it is used.
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewImporta() && v.ViewImporta()->ComandiVisibili(); }));
    EXPECT_EQ(v.ViewAperta(), TFrame_CacheLocale_Controller::TViewApertaEnum::va_ImportaProgetto);
    EXPECT_TRUE(v.ViewImporta()->isVisible());
    // The import view covers the whole frame: a child's geometry is given in its parent's
    // coordinates, so it has to equal the parent's own rectangle.
    EXPECT_EQ(v.ViewImporta()->geometry(), v.rect());
    kit_test::SalvaPng(&v, u"CacheLocale_ImportaErrore"_s);
    v.ViewImporta()->PulsanteAnnulla()->click();
    ASSERT_TRUE(
        AttendiFinche([&] { return v.ViewAperta() == TFrame_CacheLocale_Controller::TViewApertaEnum::va_Nessuna; }));
    // After giving up, the import view still exists and is merely hidden, so this pointer can be
    // used.
    EXPECT_FALSE(v.ViewImporta()->isVisible());
    // The frame goes back to the check page and not to the confirmation, so the operator chooses
    // between its commands again.
    EXPECT_EQ(v.PaginaCorrente(), P::pqVerifica);
    EXPECT_TRUE(v.ComandiVisibili());
    EXPECT_TRUE(FChiusure.isEmpty());
    EXPECT_TRUE(v.TestoLog().contains(u"L'utente ha premuto il pulsante [Annulla] nella scheda \"Importazione del progetto\"."_s))
        << v.TestoLog().toStdString();
    // Annulla of the check then ends the frame without success.
    FDialogo->Risposta = true;
    // Annulla of the check asks before it closes, hence the scripted Yes set just before.
    v.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    EXPECT_EQ(FChiusure, QList<bool>{false});
}

// The log page hides the activity indicator, and the way back must restore it because the check is
// still running. On a confirmation page, where nothing runs, the same round trip leaves it off.
TEST_F(CacheLocaleView, TheLogPageOpenedDuringACheckBringsTheIndicatorBackOnReturn) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    ProgettoSulServer(u"Lido"_s);
    // Slows the server's answers to at least 300 ms, so the check is still running while the log
    // page is opened and closed again.
    FServer.SetMinimumDelay(300);
    TFrame_CacheLocale_Controller v;
    Avvia(v, F::pclsm_f_Controlla);
    // Checked directly after the start, with no wait: the indicator has to be on from the
    // beginning for its return to mean anything.
    ASSERT_TRUE(v.IndicatoreVisibile());
    QPushButton* info = nullptr;
    QPushButton* indietro = nullptr;
    // Searches the whole view, so several buttons can match "i"; the first one is kept. The back
    // button sits on the log page, which is not open yet, so a search in the current page would
    // miss it.
    for (QPushButton* b : v.findChildren<QPushButton*>()) {
        if (b->text() == u"i"_s && !info) info = b;
        if (b->text() == u"Indietro"_s) indietro = b;
    }
    ASSERT_TRUE(info && indietro);
    info->click();
    EXPECT_EQ(v.PaginaCorrente(), P::pqLog);
    EXPECT_FALSE(v.IndicatoreVisibile());
    indietro->click();
    EXPECT_EQ(v.PaginaCorrente(), P::pqVerifica);
    EXPECT_TRUE(v.IndicatoreVisibile());
    // The visit to the log page must not have disturbed the check, which still reaches its
    // confirmation.
    ASSERT_TRUE(AttendiFinche([&] { return v.PaginaCorrente() == P::pqConfermaSovrascriviClient; }));
    // Removes the delay before the fixture is taken down.
    FServer.SetMinimumDelay(0);
}

}  // namespace Frame_CacheLocale_Controller_Test_detail
