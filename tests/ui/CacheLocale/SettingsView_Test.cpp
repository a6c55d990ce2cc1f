// The settings view and its maintenance views offscreen: the rows on the embedded database and
// connected to the fake LAN server, a double tap opening one view, the return refreshing the list
// only from the views that change it, and each view's actions acting once and after their
// questions (safety copies, synchronisation logs, control file, bookings per state).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "../../core/CacheDeiDatiSulServer/DeviceAuthTestSupport.h"
#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/RootTestSupport.h"
#include "../../core/RESTClient/RESTClientTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/CacheLocale/Frame_ElencoPrenotazioniPerStato_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_Backup_ElencoBackupDisponibili_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_SyncLogHistory_Unit.h"
#include "UI/CacheLocale/Frame_Project_SyncFileState_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "FakeLanServer.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "FakeProjectTable.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "UI/ServerLink/Frame_Stato_DbLocation_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace SettingsView_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using kit_test::AttendiFinche;
using TDialogo = kit_test::TDialogoScriptato;
using V = TFrame_Progetto_CacheLocale_Stato::TViewAperta;

namespace {
// Finds the first row whose trimmed text matches. The result points into a_righe, so it is valid
// only while that list lives unchanged, and it is null when no row matches, which some tests use
// to check that a row is absent.
const TCacheLocale_Riga* Riga(const TCacheLocale_Righe& a_righe, const QString& a_testo) {
    for (const auto& r : a_righe)
        if (r.Testo.trimmed() == a_testo) return &r;
    return nullptr;
}
// Same match as Riga, but gives the position, which is what the list's tap handler takes; -1 when
// the row is missing.
int Indice(const TCacheLocale_Righe& a_righe, const QString& a_testo) {
    for (int i = 0; i < a_righe.size(); ++i)
        if (a_righe[i].Testo.trimmed() == a_testo) return i;
    return -1;
}
// Creates the folder first, because opening a file does not create its path. A failed ASSERT
// leaves only this helper, not the test that called it.
void Scrivi(const QString& a_path, const QByteArray& a_bytes) {
    QDir().mkpath(QFileInfo(a_path).absolutePath());
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(a_bytes);
}
bool CacheInvalidata() {
    bool exists = false;
    const auto info = TServerCache_Info_LocalFileHelper().LoadFromFile(exists);
    // False also when no control file could be loaded, so a test that expects false has to know
    // that the file is there.
    return info && info->FInvalidate;
}
// Writes a control file for record 5, valid until 30 September 2024 and not marked invalid. The
// control file test finds that date again as "fino a 30/09/2024".
void CacheValida() {
    TServerCache_Info i;
    i.FRecordId = 5;
    i.FProjectName = u"Lido"_s;
    i.FCodice = u"LD1"_s;
    i.FValidaAUTC = DateTimeCore::EncodeDate(2024, 9, 30);
    TServerCache_Info_LocalFileHelper h;
    ASSERT_TRUE(h.SaveToFile(&i));
}
}  // namespace

// Common ground of the settings tests: the project data loaded, scripted answers to the dialogs,
// and the embedded database selected. The connected fixture builds on it and then switches to the
// server.
class SettingsView : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        FDialogo = std::make_shared<TDialogo>();
        TDialogService::Install(FDialogo);
        GetClientConnectionController().FDb = TDb_Enum::db_Embedded_FireDAC;
    }
    void TearDown() override {
        // Lets work still queued by the test's views run out while the dialog service and the
        // database choice are still in place.
        kit_test::Attendi(50);
        GetClientConnectionController().FDb = TDb_Enum::db_Unknown;
        TDialogService::Install(nullptr);
        RootTest::TearDown();
    }
    // Takes the view through its opening in order: shown, prepared for the entry animation, told
    // that the animation has ended, then waited for until the first reading is over. Rows are
    // looked up only after that.
    static void Apri(TFrame_Progetto_CacheLocale_Stato& a_v) {
        a_v.resize(420, 700);
        a_v.show();
        a_v.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        a_v.AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(AttendiFinche([&] { return !a_v.LetturaInCorso(); }));
    }
    // Taps a row by its text, so the tests do not depend on the order of the rows. The position is
    // checked before it reaches the handler, and the text is printed when the row is missing.
    static void Tocca(TFrame_Progetto_CacheLocale_Stato& a_v, const QString& a_riga) {
        const int i = Indice(a_v.Righe(), a_riga);
        ASSERT_GE(i, 0) << a_riga.toStdString();
        a_v.lvListItemClickEx(i);
    }
    // A fixture member, so it is in place before SetUp and goes away only after TearDown.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<TDialogo> FDialogo;
};

TEST_F(SettingsView, OnTheEmbeddedDatabaseADoubleTapOpensOneViewAndOnlyTheDataLocationReturnRefreshes) {
    TFrame_Progetto_CacheLocale_Stato v;
    Apri(v);
    kit_test::SalvaPng(&v, u"settings_embedded"_s);
    // The embedded database has its own description and no row for the server's projects.
    EXPECT_EQ(Riga(v.Righe(), u"Database utilizzato"_s)->Dettaglio, u"Usa il database in questo dispositivo"_s);
    EXPECT_FALSE(Riga(v.Righe(), u"Progetti sul server"_s));
    EXPECT_EQ(Riga(v.Righe(), u"Copia di sicurezza del progetto locale"_s)->Dettaglio, u"Nessun backup disponibile"_s);

    Tocca(v, u"Copia di sicurezza del progetto locale"_s);
    Tocca(v, u"Log per Sync del progetto"_s);  // within 100 ms: dropped
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::Backup; }));
    // Longer than the 100 ms in which taps are dropped, so a second view opening late would show
    // here.
    kit_test::Attendi(200);
    EXPECT_EQ(v.ViewAperta(), V::Backup);
    EXPECT_FALSE(v.ElencoVisibile());
    auto* backup = qobject_cast<QWidget*>(v.ViewApertaWidget());
    auto* b = dynamic_cast<TFrame_Progetto_Backup_ElencoBackupDisponibili*>(backup);
    ASSERT_TRUE(b);
    ASSERT_TRUE(AttendiFinche([&] { return !b->LavoroInCorso(); }));
    kit_test::SalvaPng(&v, u"settings_backups_empty"_s);

    // A backup made from the view; the return from this view does not refresh the list.
    FDialogo->Risposta = true;
    b->sbtnList_CreateBackupNowClick();
    // The waiting display may pass too quickly to be caught, so missing it costs only the picture
    // and does not fail the test.
    if (AttendiFinche([&] { return b->AttesaVisibile(); }, 3000)) kit_test::SalvaPng(&v, u"settings_backup_waiting"_s);
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Messaggi.contains(u"Backup eseguito."_s); }));
    // The message alone is not enough: the view also has to finish reading its list again, now
    // with one backup.
    ASSERT_TRUE(AttendiFinche([&] { return !b->LavoroInCorso() && b->BackupDisponibiliCount() == 1; }));
    b->sbtnList_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::Nessuna && v.ElencoVisibile(); }));
    // Time for an unwanted refresh to appear. One backup exists by now, yet the settings row still
    // has its old text, which shows that the list was not read again.
    kit_test::Attendi(200);
    EXPECT_EQ(Riga(v.Righe(), u"Copia di sicurezza del progetto locale"_s)->Dettaglio, u"Nessun backup disponibile"_s);

    // The data-location view's return rebuilds it.
    Tocca(v, u"Configurazione di rete"_s);
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::DbLocation; }));
    auto* d = dynamic_cast<TFrame_Stato_DbLocation*>(v.ViewApertaWidget());
    ASSERT_TRUE(d);
    kit_test::SalvaPng(&v, u"settings_dblocation"_s);
    d->sbtnList_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::Nessuna; }));
    ASSERT_TRUE(
        AttendiFinche([&] {
            // The reading must be over before the row is looked up, because the return rebuilds
            // the list. The same row now names the newest backup.
            return !v.LetturaInCorso() &&
                   Riga(v.Righe(), u"Copia di sicurezza del progetto locale"_s)->Dettaglio.startsWith(u"Backup più recente: "_s);
        }));
}

TEST_F(SettingsView, ClosingTwiceSendsOneCloseMessageAndCallsTheOwnerOnce) {
    QStringList chiusure;
    // The handler writes into a local list, so it is unsubscribed before the results are compared.
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
        [&](const void*, const TQBX_ViewClose_Message& a_m) { chiusure << a_m.ViewId(); });
    TFrame_Progetto_CacheLocale_Stato v;
    Apri(v);
    int chiamate = 0;
    v.FOnCloseProc = [&] { ++chiamate; };
    EXPECT_TRUE(v.AndroidHKKey(TAndroidHWKey_Enum::ahwkey_Back));  // taken, with no action
    v.sbtnToolbar_BackClick();
    v.sbtnToolbar_BackClick();
    ASSERT_TRUE(AttendiFinche([&] { return chiamate > 0; }));
    // Leaves time for a second close to reach the owner or the message handler before the counts
    // are read.
    kit_test::Attendi(200);
    TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(sub);
    EXPECT_EQ(chiamate, 1);
    // One entry with this view's own id: the second click sent nothing.
    EXPECT_EQ(chiusure, QStringList{v.GetUniqueViewId()});
}

TEST_F(SettingsView, BackupsAskBeforeDeletingByCountAndARestoreInvalidatesTheCache) {
    QString file, error;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(file, error)) << error.toStdString();
        kit_test::Attendi(1100);  // one stamp per second
    }
    TFrame_Progetto_Backup_ElencoBackupDisponibili b;
    b.resize(420, 600);
    b.show();
    // Backups are listed only once Prepara has run; it is called again further down, after a
    // backup made outside the view.
    b.Prepara(nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return !b.LavoroInCorso(); }));
    ASSERT_EQ(b.BackupDisponibiliCount(), 3);
    // Rows are numbered from 1 for the user, while the list counts from 0.
    EXPECT_TRUE(b.RigheTesti().value(0).startsWith(u"1) "_s));
    kit_test::SalvaPng(&b, u"backups_three"_s);

    // The scripted dialog now answers no: the question must name all three copies and the three
    // must still be there afterwards.
    FDialogo->Risposta = false;
    b.sbtnList_DeleteAllClick();
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].contains(u"Verranno eliminate 3 copie di sicurezza."_s));
    EXPECT_EQ(b.BackupDisponibiliCount(), 3);

    // "Nuovo backup" twice: one question.
    FDialogo->Domande.clear();
    // The answer is still no, so no backup is made. The single question shows that the second
    // click was dropped, not that the work of the first kept it out.
    b.sbtnList_CreateBackupNowClick();
    b.sbtnList_CreateBackupNowClick();
    kit_test::Attendi(300);
    EXPECT_EQ(FDialogo->Domande.size(), 1);

    // A restore, asked once, marks the cache invalid and reloads the list.
    CacheValida();
    FDialogo->Domande.clear();
    FDialogo->Risposta = true;
    // Two taps on the same row have to give one question and one restore.
    b.lvButtonClick(0);
    b.lvButtonClick(0);
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Messaggi.contains(u"Ripristino eseguito."_s); }));
    EXPECT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande.value(0).contains(u"Si desidera ripristinare la copia di sicurezza locale del Progetto?"_s));
    EXPECT_TRUE(CacheInvalidata());
    ASSERT_TRUE(AttendiFinche([&] { return !b.LavoroInCorso(); }));
    EXPECT_FALSE(b.AttesaVisibile());
    // A restore does not use up the backup it was made from.
    EXPECT_EQ(b.BackupDisponibiliCount(), 3);

    // Deleting all, then one backup left asks with the singular.
    FDialogo->Domande.clear();
    // The answer is still yes from the restore, so this deletion goes through.
    b.sbtnList_DeleteAllClick();
    ASSERT_TRUE(AttendiFinche([&] { return !b.LavoroInCorso() && b.BackupDisponibiliCount() == 0; }));
    ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(file, error));
    // This backup was not made through the view, so the view has to be prepared again to find it.
    b.Prepara(nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return !b.LavoroInCorso() && b.BackupDisponibiliCount() == 1; }));
    FDialogo->Domande.clear();
    FDialogo->Risposta = false;
    b.sbtnList_DeleteAllClick();
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].contains(u"Verrà eliminata una copia di sicurezza."_s));
    // A row whose backup is gone does nothing.
    b.lvButtonClick(7);
    kit_test::Attendi(200);
    EXPECT_EQ(FDialogo->Domande.size(), 1);
}

TEST_F(SettingsView, SyncLogsAreShownAndDeletedAfterTheQuestion) {
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    // The first log starts with a UTF-8 byte order mark and the second does not. The mark must not
    // show up in the text read back, neither in the detail page nor in the copy.
    Scrivi(folder + u"/synclog_(BK2024-05-07_09-05-03).txt"_s, QByteArray("\xEF\xBB\xBFprimo log"));
    Scrivi(folder + u"/synclog_(BK2024-05-08_10-00-00).txt"_s, QByteArray("secondo log"));
    TFrame_Progetto_SyncLogHistory s;
    s.resize(420, 600);
    s.show();
    s.Prepara();
    ASSERT_TRUE(AttendiFinche([&] { return !s.LavoroInCorso(); }));
    ASSERT_EQ(s.BackupDisponibiliCount(), 2);
    // The date comes from the file name: BK2024-05-08_10-00-00 becomes 08/05/2024 10:00:00. The
    // newest log is first, though it was written second.
    EXPECT_EQ(s.RigheTesti().value(0), u"1) 08/05/2024 10:00:00"_s);
    kit_test::SalvaPng(&s, u"synclogs_list"_s);

    // Opens the older log and at once taps the newer one. The detail then shows "primo log", so
    // the second tap was dropped.
    s.lvListItemClick(1);
    s.lvListItemClick(0);
    // Page 1 is the log's text and page 0 the list. The page may change before the text is read,
    // so the wait asks for both.
    ASSERT_TRUE(AttendiFinche([&] { return s.PaginaCorrente() == 1 && !s.LavoroInCorso(); }));
    EXPECT_EQ(s.TestoLog(), u"primo log"_s);
    kit_test::SalvaPng(&s, u"synclogs_detail"_s);
    s.sbtnDetail_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return s.PaginaCorrente() == 0; }));

    // Copy all, tapped twice: copied once, newest first.
    s.sbtnList_CopyAllClick();
    s.sbtnList_CopyAllClick();
    ASSERT_TRUE(AttendiFinche(
        [&] { return FDialogo->Messaggi.contains(u"Copiato nella clipboard."_s) && !s.LavoroInCorso(); }));
    kit_test::Attendi(100);
    // Messaggi keeps every message shown, so a count of 1 proves that the second tap did not copy
    // again.
    EXPECT_EQ(FDialogo->Messaggi.count(u"Copiato nella clipboard."_s), 1);
    const QString copiato = QGuiApplication::clipboard()->text();
    // Each log has a header with its number, its date and its file name in quotes without the
    // extension; its text follows between the two "File content" marks.
    EXPECT_TRUE(copiato.startsWith(u"1) 08/05/2024 10:00:00 \"synclog_(BK2024-05-08_10-00-00)\"\n2) 07/05/2024 09:05:03"_s))
        << copiato.toStdString();
    EXPECT_TRUE(copiato.contains(u"File content:***\nprimo log\n***File content."_s));

    FDialogo->Risposta = true;
    s.sbtnList_DeleteAllClick();
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].contains(u"Verranno eliminati 2 file di log."_s));
    ASSERT_TRUE(AttendiFinche([&] { return !s.LavoroInCorso() && s.BackupDisponibiliCount() == 0; }));
    // Checked on disk and not only in the view, whose list could be empty while the files were
    // still there.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    s.sbtnList_DeleteAllClick();  // nothing left: no question
    EXPECT_EQ(FDialogo->Domande.size(), 1);
}

TEST_F(SettingsView, TheControlFileIsInvalidatedAndDeletedOnlyAfterYes) {
    // The file is valid but there is no server to compare it with on the embedded database, hence
    // the message that the state cannot be determined.
    CacheValida();
    TFrame_Project_SyncFileState s;
    s.resize(420, 700);
    s.show();
    s.Prepara(nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return !s.LavoroInCorso(); }));
    EXPECT_EQ(s.Titolo(), u"Configurazione di controllo\ndella cache locale del progetto"_s);
    EXPECT_EQ(Riga(s.Righe(), u"Limite temporale"_s)->Dettaglio, u"fino a 30/09/2024"_s);
    EXPECT_EQ(s.Messaggio(), u"Non è possibile determinare se il progetto è sincronizzato."_s);
    kit_test::SalvaPng(&s, u"syncfilestate"_s);

    FDialogo->Risposta = false;
    s.sbtnFileCfgCache_InvalidaClick();
    // The question is waited for here. The control file must then be as it was, because the answer
    // is no.
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Domande.size() == 1 && !s.LavoroInCorso(); }));
    EXPECT_FALSE(CacheInvalidata());

    FDialogo->Risposta = true;
    s.sbtnFileCfgCache_InvalidaClick();
    s.sbtnFileCfgCache_InvalidaClick();
    ASSERT_TRUE(AttendiFinche([&] { return s.Messaggio() == u"Configurazione invalidata."_s && !s.LavoroInCorso(); }));
    // One question from the refused attempt and one from the two clicks just made.
    EXPECT_EQ(FDialogo->Domande.size(), 2);
    EXPECT_EQ(FDialogo->Domande[1], u"Si desidera invalidare la configurazione della cache del progetto?"_s);
    EXPECT_TRUE(CacheInvalidata());
    ASSERT_TRUE(Riga(s.Righe(), u"La cache locale è stata invalidata"_s));

    s.sbtnFileCfgCache_EliminaClick();
    // The message and the idle state are waited for together, since the file and the rows are
    // checked right after.
    ASSERT_TRUE(AttendiFinche([&] { return s.Messaggio() == u"Configurazione assente."_s && !s.LavoroInCorso(); }));
    // value(2) gives an empty text if the third question was not asked, so the test fails here
    // without reading past the end of the list.
    EXPECT_EQ(FDialogo->Domande.value(2), u"Si desidera eliminare la configurazione della cache del progetto?"_s);
    EXPECT_FALSE(TServerCache_Info_LocalFileHelper().FileExists());
    // With the file gone the view is reduced to one row, which says so.
    ASSERT_EQ(s.Righe().size(), 1);
    EXPECT_EQ(s.Righe()[0].Dettaglio, u"La configurazione di controllo è assente"_s);
}

// --- connected to the fake LAN server ---

class SettingsViewConnected : public SettingsView {
protected:
    void SetUp() override {
        // The base selects the embedded database, so it has to run before the switch to the server
        // below.
        SettingsView::SetUp();
        TClientDeviceAuth_ClientSide_File_LocalFileHelper::InstallAsDefaultRepository();
        ASSERT_TRUE(device_auth_test::SalvaAutorizzazione());
        // The server starts before its port is read for the configuration and for the address
        // shown to the user.
        ASSERT_TRUE(FServer.Start());
        // Failed calls are tried again after 5 ms here, which keeps the tests with server errors
        // short; TearDown sets the pause to 100.
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        auto client = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 1000, 3000));
        // A fixture member and not a local, because the client is given its address and stays in
        // use until TearDown.
        FCfg = restclient_test::LanCfg(FServer.Port());
        FCfg.FDBRole = TDbRole_Enum::dbr_Secondario;
        client->SetDbLocationCfg(&FCfg);
        ASSERT_TRUE(client->Connect());
        QString err;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&FCfg, err)) << err.toStdString();
        auto& c = GetClientConnectionController();
        c.FmORMotClientController = client;
        c.FDb = TDb_Enum::db_REST_mORMot;
        c.FDb_Server_NameAndVersion = u"Fake LAN Server 2024.1"_s;
        c.FDb_Server_AddressAndPort = u"http://127.0.0.1:"_s + QString::number(FServer.Port());
        c.FDb_Server_IsConnected = true;
        c.FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Connected;
        // The accessor holds its own reference to the client, besides the one in the connection
        // controller.
        TServerClientControllerAccess::Install([client] { return client; });
    }
    void TearDown() override {
        kit_test::Attendi(50);
        // The accessor and the controller each hold the client, so both have to let go of it. The
        // base's TearDown comes last, as its SetUp came first.
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
        auto& c = GetClientConnectionController();
        c.FmORMotClientController.reset();
        c.FDb_Server_IsConnected = false;
        c.FDb_Server_ConnectionStatus = TDb_Server_Connection_Status::db_scs_Idle;
        c.FDb_Server_NameAndVersion.clear();
        c.FDb_Server_AddressAndPort.clear();
        TLocalCfg::SetClientDeviceAuthRepositoryFactory(nullptr);
        SettingsView::TearDown();
    }
    // Puts a booking from 1 to 3 July 2024 on the fake server as JSON. Its first field comes from
    // the guest's name: "Rossi" gives "ROS", "Bianchi" gives "BIA".
    void AddBooking(const QString& a_guest) {
        auto b = booking_db_test::Booking(a_guest.left(3).toUpper(), DateTimeCore::EncodeDate(2024, 7, 1),
                                          DateTimeCore::EncodeDate(2024, 7, 3), u"{A1}"_s, a_guest);
        FServer.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
    }
    // Counts the calls that asked the server for a total of bookings. Other statements go through
    // the same ORM.Execute, so the SQL text is what tells them apart. The tests compare the number
    // before and after an action, because opening a view already adds to it.
    int Conteggi() const {
        int n = 0;
        for (const FakeLanCall& c : FServer.CallsOf(u"ORM.Execute"_s))
            if (c.Sql.contains(u"count_total"_s, Qt::CaseInsensitive)) ++n;
        return n;
    }

    FakeLanServer FServer;
    // Built on a reference to FServer, so it has to stay declared after it.
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
    TDbLocationCfg FCfg;
};

TEST_F(SettingsViewConnected, TheServerRowsAndTheBookingsPerStateView) {
    TSQLRecordDefinizioneProgetto p;
    p.Nome = u"Lido"_s;
    // One project and two bookings are in place before the view opens; the id returned here is the
    // one its row must show.
    const int64_t id = FTable.Add(p);
    AddBooking(u"Rossi"_s);
    AddBooking(u"Bianchi"_s);
    TFrame_Progetto_CacheLocale_Stato v;
    Apri(v);
    kit_test::SalvaPng(&v, u"settings_connected"_s);
    // Only the beginning is compared: the port that follows the address is whatever the fake
    // server was started on.
    EXPECT_TRUE(Riga(v.Righe(), u"Database utilizzato"_s)->Dettaglio.startsWith(u"Connesso al Server di rete\n  Nome: Fake LAN Server 2024.1\n  Indirizzo: 127.0.0.1"_s));
    EXPECT_EQ(Riga(v.Righe(), u"Configurazione di rete"_s)->Dettaglio, u"Valida"_s);
    EXPECT_TRUE(Riga(v.Righe(), u"Autorizzazione alla connessione al server"_s)->Dettaglio.startsWith(u"Autorizzato come \""_s));
    EXPECT_EQ(Riga(v.Righe(), u"Progetti sul server"_s)->Dettaglio, u"Numero: 1, Id: "_s + QString::number(id));
    EXPECT_EQ(Riga(v.Righe(), u"Schede prenotazioni sul server"_s)->Dettaglio, u"2"_s);

    Tocca(v, u"Schede prenotazioni sul server"_s);
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::PrenotazioniPerStato; }));
    auto* p2 = dynamic_cast<TFrame_ElencoPrenotazioniPerStato*>(v.ViewApertaWidget());
    ASSERT_TRUE(p2);
    ASSERT_TRUE(AttendiFinche([&] { return !p2->RefreshInCorso(); }));
    // The rows are read by position below, so their number is asserted first. Row 0 and the
    // "Prenotazione" row both show 2, for the two bookings added above.
    ASSERT_EQ(p2->Righe().size(), 3);
    EXPECT_EQ(p2->Righe()[0].Dettaglio, u"2"_s);
    EXPECT_EQ(p2->Righe()[2].Testo, u"Prenotazione"_s);
    EXPECT_EQ(p2->Righe()[2].Dettaglio, u"2"_s);
    kit_test::SalvaPng(&v, u"bookings_per_state"_s);

    // Two refresh taps within 120 ms read the server once.
    const int prima = Conteggi();
    p2->sbtnListToolbar_RefreshClick();
    p2->sbtnListToolbar_RefreshClick();
    // Waiting for the idle state alone could succeed before the refresh has begun; the higher
    // count shows that the server was really asked.
    ASSERT_TRUE(AttendiFinche([&] { return Conteggi() > prima && !p2->RefreshInCorso(); }));
    // Longer than the 120 ms window, so a second reading that was only postponed would be counted
    // as well.
    kit_test::Attendi(300);
    EXPECT_EQ(Conteggi(), prima + 1);

    // A failing count shows "Errore!" and the view stays usable.
    FServer.SetHandler(u"ORM.Execute"_s, [](const FakeLanCall&) { return FakeReply::HttpError(500, u"boom"_s); });
    p2->sbtnListToolbar_RefreshClick();
    // The row still shows 2 until the failed answer arrives, so the text is part of the wait.
    ASSERT_TRUE(AttendiFinche([&] { return !p2->RefreshInCorso() && p2->Righe()[0].Dettaglio == u"Errore!"_s; }));

    // Two back taps return once.
    p2->sbtnList_ToolbarBackClick();
    p2->sbtnList_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::Nessuna && v.ElencoVisibile(); }));
}

TEST_F(SettingsViewConnected, TheSyncFileStateComparesWithTheServerAndItsReturnRefreshesTheList) {
    TSQLRecordDefinizioneProgetto p;
    p.Nome = u"Lido"_s;
    p.Codice = u"LD1"_s;
    p.UID = u"{REV}"_s;
    // Reads the stored row back, because the id and the modification time compared below are the
    // server's and are not set in p.
    const TSQLRecordDefinizioneProgetto row = FTable.Row(FTable.Add(p));
    TServerCache_Info info;
    info.FRecordId = row.ID;
    // The control file keeps the row's modification time as decimal text. With the id and the UID
    // equal too, the view finds both sides the same and reports the project as synchronised.
    info.FRecordHash = QString::number(row.ModTime);
    info.FUID = row.UID;
    info.FCodice = row.Codice;
    info.FProjectName = row.Nome;
    info.FLastSyncDirection = TSyncDirectionEnum::sde_DA_server_A_client;
    info.FLastSyncDateTimeUTC = DateTimeCore::EncodeDate(2024, 6, 3) + 0.4;
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));

    TFrame_Progetto_CacheLocale_Stato v;
    Apri(v);
    Tocca(v, u"Configurazione di controllo"_s);
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::SyncFileState; }));
    auto* s = dynamic_cast<TFrame_Project_SyncFileState*>(v.ViewApertaWidget());
    ASSERT_TRUE(s);
    // The comparison asks the server, so the rows are read only when that work is over.
    ASSERT_TRUE(AttendiFinche([&] { return !s->LavoroInCorso(); }));
    ASSERT_FALSE(s->Righe().isEmpty());
    EXPECT_EQ(s->Righe()[0].Testo, u"Lato più recente"_s);
    EXPECT_EQ(s->Righe()[0].Dettaglio, u"Il progetto è sincronizzato"_s);
    EXPECT_EQ(s->Messaggio(), u"Il progetto è sincronizzato."_s);
    ASSERT_TRUE(Riga(s->Righe(), u"Direzione"_s));
    kit_test::SalvaPng(&v, u"syncfilestate_connected"_s);

    // The return reads the list again, the server's rows with it.
    const int conteggiPrima = Conteggi();
    s->sbtnToolbarBackClick();
    s->sbtnToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return v.ViewAperta() == V::Nessuna && v.ElencoVisibile(); }));
    // The list may still look idle just after the return, so the wait also needs one more count on
    // the server.
    ASSERT_TRUE(AttendiFinche([&] { return !v.LetturaInCorso() && Conteggi() > conteggiPrima; }));
    kit_test::Attendi(200);
    // Two back taps, one refresh: a second one would have raised the count by 2.
    EXPECT_EQ(Conteggi(), conteggiPrima + 1);
    EXPECT_EQ(Riga(v.Righe(), u"Schede prenotazioni sul server"_s)->Dettaglio, u"0"_s);
}

TEST_F(SettingsViewConnected, AFailedProjectsReadIsTaggedToRefresh) {
    // Set before the view opens, so that its very first reading fails.
    FServer.SetHandler(u"ORM.Execute"_s, [](const FakeLanCall&) { return FakeReply::HttpError(500, u"boom"_s); });
    TFrame_Progetto_CacheLocale_Stato v;
    Apri(v);
    const TCacheLocale_Riga* r = Riga(v.Righe(), u"Schede prenotazioni sul server"_s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Dettaglio, u"Errore"_s);
    // A failed row carries this tag, and a tap on it reads the list again in place of opening a
    // view.
    EXPECT_EQ(r->Tag, u"8"_s);
    // Takes the failing handler away, so the server answers normally again.
    FServer.ClearScripts();
    // Added after the failed reading, so the 1 expected below can only come from the new one.
    AddBooking(u"Rossi"_s);
    Tocca(v, u"Schede prenotazioni sul server"_s);
    // Sees the reading start before waiting for its end; the second wait alone could pass before
    // anything had begun.
    ASSERT_TRUE(AttendiFinche([&] { return v.LetturaInCorso(); }));
    ASSERT_TRUE(AttendiFinche([&] { return !v.LetturaInCorso(); }));
    EXPECT_EQ(Riga(v.Righe(), u"Schede prenotazioni sul server"_s)->Dettaglio, u"1"_s);
    EXPECT_EQ(v.ViewAperta(), V::Nessuna);
}

TEST_F(SettingsViewConnected, AViewFreedWhileTheServerIsSlowTakesNoLateAnswer) {
    // Holds back each answer for at least 400 ms, long enough to look at the waiting rows and free
    // the view before they are filled.
    FServer.SetMinimumDelay(400);
    // On the heap, because the test has to delete it at a chosen moment, with requests still open.
    // Apri is not used, as it would wait for the reading to end.
    auto* v = new TFrame_Progetto_CacheLocale_Stato;
    v->resize(420, 700);
    v->show();
    v->AnimazioneDiAperturaTerminata();
    // The rows appear before their values, so the wait is for the row itself and not for the end
    // of the reading.
    ASSERT_TRUE(AttendiFinche([&] { return Riga(v->Righe(), u"Schede prenotazioni sul server"_s) != nullptr; }));
    EXPECT_TRUE(Riga(v->Righe(), u"Schede prenotazioni sul server"_s)->InAttesa);
    EXPECT_EQ(Riga(v->Righe(), u"Progetti sul server"_s)->Dettaglio, u"Lettura in corso.."_s);
    kit_test::SalvaPng(v, u"settings_waiting"_s);
    // The view is told before it is deleted, while its requests are still open.
    v->PrimaDiChiamareFree();
    delete v;
    // The answers arrive for a view that is gone: dropped.
    kit_test::Attendi(1500);
    FServer.SetMinimumDelay(0);
}

}  // namespace SettingsView_Test_detail
