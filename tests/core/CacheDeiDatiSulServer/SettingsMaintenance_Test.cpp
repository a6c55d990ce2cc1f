// What the settings view and its maintenance views show and do, without screens: the settings
// rows by connection and configuration, the server's projects and bookings against the fake LAN
// server, the rows of the control file, the text of all synchronisation logs, and the project's
// safety copies (questions, backup, restore with the master data published anew).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../Data/BookingDbTestSupport.h"
#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/RootTestSupport.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "CacheDeiDatiSulServer/CacheLocale_Stato_Elenco_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "CacheDeiDatiSulServer/PrenotazioniPerStato_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_SyncLogHistory_Unit.h"
#include "CacheDeiDatiSulServer/Project_SyncFileState_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace SettingsMaintenance_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using Sec = TProgettoDati_IdentificatoreEnum;

namespace {
// The content without a leading byte-order mark (the writers may add one).
QByteArray Bytes(const QString& a_path) {
    // A file that cannot be opened reads as "<missing>", so a lost file does not pass for an empty
    // one when contents are compared. The mark is three bytes long, hence the cut of three.
    QFile f(a_path);
    QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    return b;
}
// Creates the parent folders first, so callers can name a path in a folder that does not exist
// yet. ASSERT_TRUE needs a void function and leaves just this helper when it fails. The file is
// closed when f goes out of scope, so the bytes can be read back as soon as the call returns.
void Scrivi(const QString& a_path, const QByteArray& a_bytes) {
    QDir().mkpath(QFileInfo(a_path).absolutePath());
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(a_bytes);
}
// Flattens each row to "text | detail | tag", so a whole list can be compared in one go and a
// mismatch prints legibly. Headings get "# " in front: a heading Dettagli with no detail and no
// tag becomes "# Dettagli |  | ".
QStringList Testi(const TCacheLocale_Righe& a_righe) {
    QStringList l;
    for (const auto& r : a_righe) l << (r.Intestazione ? u"# "_s : QString()) + r.Testo.trimmed() + u" | "_s + r.Dettaglio + u" | "_s + r.Tag;
    return l;
}
// Finds the first row with this text, ignoring blanks and line breaks around it. Null means there
// is no such row, which the tests use to check absence. The result points into the list passed in,
// so that list must still be alive where the row is read.
const TCacheLocale_Riga* Riga(const TCacheLocale_Righe& a_righe, const QString& a_testo) {
    for (const auto& r : a_righe)
        if (r.Testo.trimmed() == a_testo) return &r;
    return nullptr;
}
}  // namespace

// --- the settings rows ---

TEST(SettingsRows, OnTheEmbeddedDatabaseWithoutDataLocationFile) {
    TTempDocumentsFolder docs;
    TCacheLocale_Stato_Ingressi i;
    i.FDb = TDb_Enum::db_Embedded_FireDAC;
    // No file has been written, so the configuration is reported as absent and the data as not
    // being on the server. The second flag is what keeps the bookings row out further down.
    TCacheLocale_Stato_Elenco::LeggiFileLocali(i);
    EXPECT_FALSE(i.FConnectionCfg_FileExists);
    EXPECT_FALSE(i.FDbLocationSuServer);
    const TCacheLocale_Righe righe = TCacheLocale_Stato_Elenco::Righe(i, nullptr);
    ASSERT_TRUE(Riga(righe, u"Database utilizzato"_s));
    EXPECT_EQ(Riga(righe, u"Database utilizzato"_s)->Dettaglio, u"Usa il database in questo dispositivo"_s);
    // The stored text ends in two line breaks, which Riga trims for its search; this line checks
    // them untrimmed.
    EXPECT_EQ(Riga(righe, u"Database utilizzato"_s)->Testo, u"Database utilizzato\n\n"_s);
    EXPECT_EQ(Riga(righe, u"Configurazione di rete"_s)->Dettaglio, u"La connessione di rete non è stata configurata"_s);
    EXPECT_EQ(Riga(righe, u"Autorizzazione alla connessione al server"_s)->Dettaglio, u"Non presente"_s);
    EXPECT_EQ(Riga(righe, u"Copia di sicurezza del progetto locale"_s)->Dettaglio, u"Nessun backup disponibile"_s);
    EXPECT_FALSE(Riga(righe, u"Progetti sul server"_s));
    EXPECT_FALSE(Riga(righe, u"Schede prenotazioni sul server"_s));
    EXPECT_EQ(Testi(righe).first(), u"# Indirizzo del dispositivo |  | "_s);
    EXPECT_EQ(righe.size(), 11);
    QStringList tags;
    for (const auto& r : righe) tags << r.Tag;
    // Comparing the tags in row order pins the sequence as well as the values: 11 rows, five of
    // them with a tag. Moving a row or giving it another tag breaks this line.
    EXPECT_EQ(tags, (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"9"_s, u"2"_s, u"3"_s, u"6"_s, u""_s, u"5"_s}));
}

TEST(SettingsRows, DatabaseAndNetworkTextsByState) {
    // One state of the database row. Atteso is the text expected for it and Extra the number
    // expected through the second argument of TestoDatabase.
    struct Case {
        TDb_Enum Db;
        bool Connesso;
        TDbLocation_Enum Loc;
        QString Atteso;
        int Extra;
    };
    // The same connection flag reads differently by database: not connected is one sentence for
    // the embedded database with a LAN location and another for the REST one. When connected, the
    // address is shown without its scheme and port. The cloud case gives an empty text even though
    // it is connected.
    const Case cases[] = {
        {TDb_Enum::db_Unknown, false, TDbLocation_Enum::dbl_Embedded, u"Non specificato"_s, 0},
        {TDb_Enum::db_Embedded_FireDAC, false, TDbLocation_Enum::dbl_LAN, u"Connessione alla rete non eseguita"_s, 0},
        {TDb_Enum::db_REST_mORMot, false, TDbLocation_Enum::dbl_LAN, u"NON connesso al Server di rete"_s, 0},
        {TDb_Enum::db_REST_mORMot, true, TDbLocation_Enum::dbl_LAN,
         u"Connesso al Server di rete\n  Nome: Fake 2024.1\n  Indirizzo: 127.0.0.1"_s, 60},
        {TDb_Enum::db_Cloud, true, TDbLocation_Enum::dbl_Cloud, QString(), 0},
    };
    for (const Case& c : cases) {
        TCacheLocale_Stato_Ingressi i;
        i.FDb = c.Db;
        i.FConnessoAlServer = c.Connesso;
        i.FDb_Server_NameAndVersion = u"Fake 2024.1"_s;
        i.FDb_Server_AddressAndPort = u"http://127.0.0.1:8181"_s;
        i.FConnectionCfg.FDbLocation = c.Loc;
        // No case expects -1, so a call that left extra untouched would fail, also where the
        // expected value is 0.
        int extra = -1;
        EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoDatabase(i, extra), c.Atteso);
        EXPECT_EQ(extra, c.Extra);
    }
    TDbLocationCfg cfg;
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = u"192.168.1.10"_s;
    // A LAN configuration needs both a role and an address that is not blank. The steps below
    // change one field at a time: adding the role makes it valid, and an address of two spaces
    // makes it invalid again.
    EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(cfg, true), u"Non valida"_s);  // no role
    cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
    EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(cfg, true), u"Valida"_s);
    cfg.FLAN_Address = u"  "_s;
    EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(cfg, true), u"Non valida"_s);
    // The second argument says whether the configuration file exists. Without the file its
    // contents do not matter, so the text is that of a network that was not set up.
    EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(cfg, false), u"La connessione di rete non è stata configurata"_s);
    // For the embedded location the address is not judged: it is still blank here, yet the answer
    // is "not used" and not "invalid".
    cfg.FDbLocation = TDbLocation_Enum::dbl_Embedded;
    EXPECT_EQ(TCacheLocale_Stato_Elenco::TestoConfigurazioneDiRete(cfg, true), u"Non usata"_s);
}

TEST(SettingsRows, TheServerRowsWaitThenShowTheAnswerOrTheError) {
    TCacheLocale_Stato_Ingressi i;
    i.FConnessoAlServer = true;
    i.FDbLocationSuServer = true;
    // A null reading means the server has not answered yet, so its rows are there but marked as
    // waiting. This lets the list be shown before the reading is done.
    const TCacheLocale_Righe attesa = TCacheLocale_Stato_Elenco::Righe(i, nullptr);
    ASSERT_TRUE(Riga(attesa, u"Progetti sul server"_s));
    EXPECT_TRUE(Riga(attesa, u"Progetti sul server"_s)->InAttesa);
    EXPECT_EQ(Riga(attesa, u"Schede prenotazioni sul server"_s)->Dettaglio, u"Lettura in corso.."_s);
    EXPECT_EQ(Riga(attesa, u"Schede prenotazioni sul server"_s)->Tag, QString());

    // A successful reading carries a flag beside each count, so a count of 0 can be told from a
    // failed read.
    TCacheLocale_Stato_LetturaServer ok;
    ok.FProgetti_OK = true;
    ok.FNumeroProgetti = 2;
    ok.FPrenotazioni_OK = true;
    ok.FNumeroPrenotazioni = 17;
    const TCacheLocale_Righe letta = TCacheLocale_Stato_Elenco::Righe(i, &ok);
    // Neither input is given a project id in this test, so the row shows 0 for it.
    EXPECT_EQ(Riga(letta, u"Progetti sul server"_s)->Dettaglio, u"Numero: 2, Id: 0"_s);
    EXPECT_EQ(Riga(letta, u"Progetti sul server"_s)->Tag, QString());
    EXPECT_EQ(Riga(letta, u"Schede prenotazioni sul server"_s)->Dettaglio, u"17"_s);
    // The tag depends on the outcome: the bookings row has none while waiting, 4 once the count is
    // known and 8 after an error. The projects row has none on success and 7 after an error.
    EXPECT_EQ(Riga(letta, u"Schede prenotazioni sul server"_s)->Tag, u"4"_s);

    // A reading left at its defaults has both success flags false and so counts as failed. That
    // differs from passing null, which means still waiting.
    const TCacheLocale_Stato_LetturaServer ko;
    const TCacheLocale_Righe errore = TCacheLocale_Stato_Elenco::Righe(i, &ko);
    EXPECT_EQ(Riga(errore, u"Progetti sul server"_s)->Dettaglio, u"Errore di lettura"_s);
    EXPECT_EQ(Riga(errore, u"Progetti sul server"_s)->Tag, u"7"_s);
    EXPECT_EQ(Riga(errore, u"Schede prenotazioni sul server"_s)->Dettaglio, u"Errore"_s);
    EXPECT_EQ(Riga(errore, u"Schede prenotazioni sul server"_s)->Tag, u"8"_s);

    i.FDbLocationSuServer = false;  // connected, but the data live here: no bookings row
    EXPECT_FALSE(Riga(TCacheLocale_Stato_Elenco::Righe(i, &ok), u"Schede prenotazioni sul server"_s));
}

// --- against the fake LAN server ---

class ServerMaintenance : public root_test::RootTest {
protected:
    // The order matters. The project bundle is unpacked and the server started before the
    // controller is built, because the controller needs the port the server got. The connected
    // controller is then published in two process-wide places, where code that takes no controller
    // as an argument can find it.
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(FServer.Start());
        // A short pause between attempts keeps the tests with failing requests quick.
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        FClient = restclient_test::LanController(FServer.Port(), restclient_test::TimeoutsFactory(1000, 1000, 3000));
        ASSERT_TRUE(FClient->Connect());
        GetClientConnectionController().FmORMotClientController = FClient;
        // The lambda holds its own shared pointer, so the controller lives at least until another
        // function is installed, whatever happens to FClient.
        TServerClientControllerAccess::Install([c = FClient] { return c; });
    }
    // Takes back what SetUp put into process-wide state, so the next test does not meet a
    // controller whose server is gone. The base class goes last because it was set up first.
    void TearDown() override {
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
        GetClientConnectionController().FmORMotClientController.reset();
        RootTest::TearDown();
    }
    // Sends a booking to the fake server as JSON text, in the form the application's own writer
    // gives it. The first argument comes from the guest's name, ROS for Rossi and BIA for Bianchi,
    // so the two bookings differ although place and dates are the same.
    void AddBooking(const QString& a_guest) {
        auto b = booking_db_test::Booking(a_guest.left(3).toUpper(), DateTimeCore::EncodeDate(2024, 7, 1),
                                          DateTimeCore::EncodeDate(2024, 7, 3), u"{A1}"_s, a_guest);
        FServer.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
    }

    // The order of these members matters. FTable is built on FServer and must come after it, and
    // members are destroyed in reverse, so the fixture lets go of its client before the table and
    // the server disappear.
    TTempDocumentsFolder FDocs;
    FakeLanServer FServer;
    FakeProjectTable FTable{FServer};
    std::shared_ptr<TmORMot_ClientController> FClient;
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
};

TEST_F(ServerMaintenance, BookingsPerStateOnAServerWithoutBookingsAndWithTwo) {
    // With no bookings the total is a valid 0 and the row for the state is still listed, so an
    // empty server does not look like a failed read.
    TPrenotazioniPerStato_Lettura vuoto = TPrenotazioniPerStato_Lettura::Leggi();
    EXPECT_TRUE(vuoto.FTotalCount_IsValid);
    EXPECT_EQ(Testi(vuoto.Righe()), (QStringList{u"Prenotazioni registrate sul server | 0 | tutte"_s, u"# Dettagli |  | "_s,
                                                 u"Prenotazione | 0 | 2"_s}));
    AddBooking(u"Rossi"_s);
    AddBooking(u"Bianchi"_s);
    // A second reading is needed to see the new bookings, since a reading holds the figures of the
    // moment it was taken.
    const TPrenotazioniPerStato_Lettura due = TPrenotazioniPerStato_Lettura::Leggi();
    EXPECT_EQ(Testi(due.Righe()), (QStringList{u"Prenotazioni registrate sul server | 2 | tutte"_s, u"# Dettagli |  | "_s,
                                               u"Prenotazione | 2 | 2"_s}));
}

TEST_F(ServerMaintenance, AFailingCountShowsErroreAndZeroPerState) {
    AddBooking(u"Rossi"_s);
    // Calls to this method now answer with status 500, although a booking exists. The total then
    // shows an error text, while the row per state falls back to 0. The handler belongs to this
    // fixture's server and goes with it.
    FServer.SetHandler(u"ORM.Execute"_s, [](const FakeLanCall&) { return FakeReply::HttpError(500, u"boom"_s); });
    const TPrenotazioniPerStato_Lettura r = TPrenotazioniPerStato_Lettura::Leggi();
    EXPECT_FALSE(r.FTotalCount_IsValid);
    EXPECT_EQ(Testi(r.Righe()), (QStringList{u"Prenotazioni registrate sul server | Errore! | tutte"_s, u"# Dettagli |  | "_s,
                                             u"Prenotazione | 0 | 2"_s}));
}

TEST_F(ServerMaintenance, TheSettingsServerRowsCountProjectsAndBookings) {
    TSQLRecordDefinizioneProgetto a, b;
    a.Nome = u"Lido"_s;
    b.Nome = u"Bagni"_s;
    FTable.Add(a);
    FTable.Add(b);
    AddBooking(u"Rossi"_s);
    TCacheLocale_Stato_Ingressi i;
    i.FConnessoAlServer = true;
    i.FDbLocationSuServer = true;
    // Reading and showing are separate steps: LeggiServer asks the server and returns plain
    // figures, and Righe turns them into rows without a further request from the test. The
    // expected figures are the two projects and the one booking added above.
    const TCacheLocale_Stato_LetturaServer s = TCacheLocale_Stato_Elenco::LeggiServer(i);
    const TCacheLocale_Righe righe = TCacheLocale_Stato_Elenco::Righe(i, &s);
    EXPECT_EQ(Riga(righe, u"Progetti sul server"_s)->Dettaglio, u"Numero: 2, Id: 0"_s);
    EXPECT_EQ(Riga(righe, u"Schede prenotazioni sul server"_s)->Dettaglio, u"1"_s);
}

// Connected: the side that changed last comes first, and the sentence follows the server's record.
TEST_F(ServerMaintenance, TheControlFileAgainstTheServersRecord) {
    TSQLRecordDefinizioneProgetto p;
    p.Nome = u"Lido"_s;
    p.Codice = u"LD1"_s;
    p.UID = u"{REV}"_s;
    const int64_t id = FTable.Add(p);
    // Read back from the table because the modification time is needed, and the record p was not
    // given one here.
    const TSQLRecordDefinizioneProgetto row = FTable.Row(id);
    TServerCache_Info info;
    info.FRecordId = id;
    // The control file keeps the server's modification time as decimal text. The loop below sets
    // it anew for each case, so this value is just a starting point.
    info.FRecordHash = QString::number(row.ModTime);
    info.FUID = row.UID;
    info.FCodice = row.Codice;
    info.FProjectName = row.Nome;
    // PuoiUsare says whether the local cache may be used. Name appears in the failure output
    // through SCOPED_TRACE.
    struct Case {
        const char* Name;
        int64_t Stamp;  // the modification the device last saw
        bool ServerFails;
        QString Lato;
        QString Frase;
        bool PuoiUsare;
    };
    // A stored stamp equal to the server's means in step; one that is 1000 lower means the server
    // moved on since. In the last case the stamp matches but the server fails to answer, and the
    // cache is still refused: a match has to be confirmed, not assumed.
    const Case cases[] = {
        {"in step", row.ModTime, false, u"Il progetto è sincronizzato"_s, u"Il progetto è sincronizzato."_s, true},
        {"the server changed since", row.ModTime - 1000, false, u"Server più recente"_s, u"Il progetto NON è sincronizzato."_s, false},
        {"the server cannot answer", row.ModTime, true, u"Non determinato"_s,
         u"Non è possibile usare la cache del progetto locale."_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        info.FRecordHash = QString::number(c.Stamp);
        // Carica reads the control file from disk, so it has to be written again in each pass for
        // the new stamp to count.
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
        FTable.SetFailing(c.ServerFails);
        TThreadStringBuilder sb;
        const TProject_SyncFileState_Stato s = TProject_SyncFileState::Carica(nullptr, true, &sb);
        EXPECT_EQ(s.FLatoPiuRecente, c.Lato);
        EXPECT_EQ(s.FCacheLocaleDelProgetto_Messaggio, c.Frase);
        EXPECT_EQ(s.FCacheLocaleDelProgetto_PuoiUsare, c.PuoiUsare);
        const TCacheLocale_Righe righe = TProject_SyncFileState::Righe(s);
        ASSERT_GE(righe.size(), 3);
        // The first three rows are compared with their order, which puts the side that changed
        // last above the heading for this device. The size check before this keeps a shorter list
        // from being compared.
        EXPECT_EQ(Testi(righe).mid(0, 3), (QStringList{u"Lato più recente | "_s + c.Lato + u" | "_s,
                                                       u"# Progetto su questo dispositivo |  | "_s,
                                                       u"Stato | "_s + c.Frase + u" | "_s}));
    }
    FTable.SetFailing(false);
}

// --- the control file ---

class SyncFileState : public ::testing::Test {
protected:
    // Writes the record with the application's own helper, so the tests read a file in the format
    // used in production code.
    static void Salva(const TServerCache_Info& a_info) {
        TServerCache_Info_LocalFileHelper h;
        ASSERT_TRUE(h.SaveToFile(&a_info));
    }
    // A record that is not invalidated and has no limits, no last synchronisation and no
    // direction; each test adds what it needs. Dates are day numbers with a fraction, so adding
    // 0.5 means noon. The three counters have different values, so two of them swapped in the
    // display would be noticed.
    static TServerCache_Info Base() {
        TServerCache_Info i;
        i.FCacheCreateTimeUTC = DateTimeCore::EncodeDate(2024, 5, 2) + 0.5;
        i.FRecordId = 12;
        i.FRecordHash = u"135855400832"_s;
        i.FUID = u"{REV}"_s;
        i.FProjectName = u"Lido"_s;
        i.FCodice = u"LD1"_s;
        i.FInvalidateCount = 1;
        i.FSyncSourceCount = 2;
        i.FSyncDestCount = 3;
        return i;
    }
    TTempDocumentsFolder FDocs;
};

TEST_F(SyncFileState, AbsentFileShowsOnlyTheProjectRow) {
    // With no control file there is nothing to compare, so the list shrinks to one row that says
    // so.
    const TProject_SyncFileState_Stato s = TProject_SyncFileState::Carica(nullptr, false, nullptr);
    EXPECT_EQ(s.FCacheLocaleDelProgetto_Messaggio, u"Configurazione assente."_s);
    EXPECT_EQ(Testi(TProject_SyncFileState::Righe(s)), QStringList{u"Progetto | La configurazione di controllo è assente | "_s});
}

TEST_F(SyncFileState, AnInvalidatedFileShowsItsRowWithoutAskingTheServer) {
    TServerCache_Info i = Base();
    i.FInvalidate = true;
    // A quarter of a day, so 06:00 UTC on 1 June.
    i.FInvalidateUTC = DateTimeCore::EncodeDate(2024, 6, 1) + 0.25;
    Salva(i);
    // Connected with no server behind: an invalidated file never reaches the server.
    const TProject_SyncFileState_Stato s = TProject_SyncFileState::Carica(nullptr, false, nullptr);
    EXPECT_EQ(s.FCacheLocaleDelProgetto_Messaggio, u"Configurazione invalidata."_s);
    const TCacheLocale_Righe righe = TProject_SyncFileState::Righe(s);
    ASSERT_TRUE(Riga(righe, u"La cache locale è stata invalidata"_s));
    // Checks just that a date is shown, not which text it has.
    EXPECT_FALSE(Riga(righe, u"La cache locale è stata invalidata"_s)->Dettaglio.isEmpty());
    EXPECT_EQ(Riga(righe, u"Contatori"_s)->Dettaglio, u"Inv count: 1, Sync count source: 2, dest: 3"_s);
    EXPECT_EQ(Riga(righe, u"Identificazione del progetto"_s)->Dettaglio, u"Nome: Lido  |  Codice: LD1"_s);
    EXPECT_EQ(Riga(righe, u"Chiave del progetto"_s)->Dettaglio, u"12, Hash: 135855400832"_s);
    EXPECT_EQ(Riga(righe, u"Revisione del progetto"_s)->Dettaglio, u"{REV}"_s);
    // The two sides were not compared, so there is no row naming the more recent one.
    EXPECT_FALSE(Riga(righe, u"Lato più recente"_s));
}

TEST_F(SyncFileState, ValidityLimitsDirectionAndAnUnnamedProject) {
    TServerCache_Info i = Base();
    // Just the end limit is set, which gives the "until" form of the text. The names are cleared
    // to bring out the placeholders for a project without name and code.
    i.FValidaAUTC = DateTimeCore::EncodeDate(2024, 9, 30);
    i.FProjectName.clear();
    i.FCodice.clear();
    Salva(i);
    const TProject_SyncFileState_Stato s = TProject_SyncFileState::Carica(nullptr, false, nullptr);
    // The file is sound and not invalidated, but the server is not asked, so the state stays
    // undecided instead of being taken as in step.
    EXPECT_EQ(s.FCacheLocaleDelProgetto_Messaggio, u"Non è possibile determinare se il progetto è sincronizzato."_s);
    const TCacheLocale_Righe righe = TProject_SyncFileState::Righe(s);
    EXPECT_EQ(Riga(righe, u"Limite temporale"_s)->Dettaglio, u"fino a 30/09/2024"_s);
    EXPECT_EQ(Riga(righe, u"Ultima sincronizzazione"_s)->Dettaglio, u"Nessuna registrazione"_s);
    // No direction is stored yet, so its row is left out instead of being shown empty. It appears
    // further down once a direction is saved.
    EXPECT_FALSE(Riga(righe, u"Direzione"_s));
    EXPECT_EQ(Riga(righe, u"Identificazione del progetto"_s)->Dettaglio, u"Progetto senza nome  |  Progetto senza codice"_s);
    EXPECT_FALSE(Riga(righe, u"La cache locale è stata invalidata"_s));

    // From here the function is called on the record itself, with no file in between. It goes
    // through the remaining forms: both limits as a range, the start alone, and no limit.
    i.FValidaDaUTC = DateTimeCore::EncodeDate(2024, 5, 1);
    EXPECT_EQ(TProject_SyncFileState::TestoLimiteTemporale(i), u"01/05/2024 - 30/09/2024"_s);
    i.FValidaAUTC = 0.4;  // a time without a day counts as no limit
    EXPECT_EQ(TProject_SyncFileState::TestoLimiteTemporale(i), u"a partire da 01/05/2024"_s);
    i.FValidaDaUTC = 0;
    EXPECT_EQ(TProject_SyncFileState::TestoLimiteTemporale(i), u"Nessun limite temporale."_s);

    i.FLastSyncDirection = TSyncDirectionEnum::sde_DA_server_A_client;
    i.FLastSyncDateTimeUTC = DateTimeCore::EncodeDate(2024, 6, 3);
    // Saved again because the rows come from the file; changing the record in memory would not
    // show.
    Salva(i);
    const TCacheLocale_Righe conDirezione = TProject_SyncFileState::Righe(TProject_SyncFileState::Carica(nullptr, false, nullptr));
    EXPECT_EQ(Riga(conDirezione, u"Direzione"_s)->Dettaglio, u"Dal Server a questo dispositivo"_s);
    ASSERT_TRUE(Riga(conDirezione, u"in data"_s));
}

// --- the synchronisation logs ---

TEST(SyncLogHistory, TheTextOfAllLogsWithOneUnreadable) {
    TTempDocumentsFolder docs;
    TProgetto_LogFile_ItemList list;
    const QString folder = docs.Path() + u"/logs"_s;
    // The content starts with a byte-order mark, which counts towards the file size but must not
    // appear in the text shown.
    Scrivi(folder + u"/synclog_(BK2024-05-07_09-05-03).txt"_s, QByteArray("\xEF\xBB\xBFprima riga\nseconda"));
    auto a = std::make_unique<TProgetto_LogFile_Item>();
    a->FFullPathAndName = folder + u"/synclog_(BK2024-05-07_09-05-03).txt"_s;
    // The time is added as a fraction of a day: 9 * 3600 + 5 * 60 + 3 = 32703 seconds of 86400,
    // which is 09:05:03.
    a->FDateTime = DateTimeCore::EncodeDate(2024, 5, 7) + (9 * 3600 + 5 * 60 + 3) / 86400.0;
    auto b = std::make_unique<TProgetto_LogFile_Item>();
    b->FFullPathAndName = folder + u"/synclog_(BK2024-05-06_08-00-00).txt"_s;  // gone meanwhile
    b->FDateTime = DateTimeCore::EncodeDate(2024, 5, 6) + 8 / 24.0;
    // The list owns its items, so they are moved into it, and a and b are null from here on.
    list.push_back(std::move(a));
    list.push_back(std::move(b));
    const QStringList righe = TProgetto_SyncLogHistory::TestoDiTuttiILog(list).split(u'\n');
    ASSERT_GE(righe.size(), 16);
    EXPECT_EQ(righe[0], u"1) 07/05/2024 09:05:03 \"synclog_(BK2024-05-07_09-05-03)\""_s);
    EXPECT_EQ(righe[1], u"2) 06/05/2024 08:00:00 \"synclog_(BK2024-05-06_08-00-00)\""_s);
    EXPECT_EQ(righe.mid(2, 3), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(righe[5], u"1) 07/05/2024 09:05:03"_s);
    EXPECT_EQ(righe[6], u"File name: \""_s + folder + u"/synclog_(BK2024-05-07_09-05-03).txt\"."_s);
    // 3 bytes of mark, 10 for the first line, 1 line break and 7 for the second line make 21.
    EXPECT_EQ(righe[7], u"File size: 21 bytes."_s);
    EXPECT_EQ(righe.mid(8, 4), (QStringList{u"File content:***"_s, u"prima riga"_s, u"seconda"_s, u"***File content."_s}));
    EXPECT_EQ(righe.mid(12, 3), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(righe[15], u"2) 06/05/2024 08:00:00"_s);
    // A log that cannot be read gets a message inside its own block, and the document goes on to
    // its end.
    EXPECT_TRUE(righe[17].startsWith(u"Impossibile leggere il file"_s)) << righe[17].toStdString();
    // Counted from the end, so the check does not depend on how many lines the error message
    // takes.
    EXPECT_EQ(righe.mid(righe.size() - 3), (QStringList{QString(), u"Fine del documento."_s, u"---"_s}));
    // Without logs the result is empty, without even the closing lines.
    EXPECT_TRUE(TProgetto_SyncLogHistory::TestoDiTuttiILog({}).isEmpty());
}

TEST(SyncLogHistory, TheDeleteQuestionByCount) {
    EXPECT_EQ(TProgetto_SyncLogHistory::DomandaEliminaTutti(1),
              u"Si desidera eliminare tutti i file di log della sincronizzazione del Progetto?\nVerrà eliminato un file di log.\n"
              u"L'operazione non può essere annullata."_s);
    // From two files on, the sentence turns to the plural and gives the number; for one file it is
    // spelled out in words.
    EXPECT_TRUE(TProgetto_SyncLogHistory::DomandaEliminaTutti(2).contains(u"\nVerranno eliminati 2 file di log.\n"_s));
}

// --- the safety copies ---

class ProjectBackups : public root_test::RootTest {
protected:
    // The master data are loaded after the bundle is unpacked, so that the tests begin with data
    // in memory whose replacement by a restore, or lack of it, can be seen.
    void SetUp() override {
        RootTest::SetUp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
    }
    // The topology file is the one the tests overwrite to see whether a restore touched the
    // project.
    static QString Topologia() { return TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Topologia); }
    // Writes a control file that is not invalidated. A test calls it before a restore, so that the
    // flag found afterwards must come from the restore.
    static void CacheValida() {
        TServerCache_Info i;
        i.FRecordId = 5;
        TServerCache_Info_LocalFileHelper h;
        ASSERT_TRUE(h.SaveToFile(&i));
    }
    // True needs a file that exists, can be read and carries the flag. A missing or unreadable
    // file gives false.
    static bool CacheInvalidata() {
        bool exists = false;
        const auto info = TServerCache_Info_LocalFileHelper().LoadFromFile(exists);
        return info && info->FInvalidate;
    }
    TTempDocumentsFolder FDocs;
};

TEST_F(ProjectBackups, QuestionsAndMessages) {
    EXPECT_EQ(TProgetto_Backup_Operazioni::DomandaEliminaTutti(1),
              u"Si desidera eliminare tutte le copie di sicurezza locali del Progetto?\nVerrà eliminata una copia di sicurezza.\n"
              u"L'operazione non può essere annullata."_s);
    EXPECT_TRUE(TProgetto_Backup_Operazioni::DomandaEliminaTutti(3).contains(u"\nVerranno eliminate 3 copie di sicurezza.\n"_s));
    EXPECT_EQ(TProgetto_Backup_Operazioni::DomandaCrea(),
              u"\nSi desidera creare ora una copia di sicurezza locale del Progetto?\n\nLa copia di sicurezza verrà conservata su "
              u"questo dispositivo."_s);
    // The detail passed in is appended to the message, after a blank line for a backup and on the
    // next line for a restore.
    EXPECT_EQ(TProgetto_Backup_Operazioni::TestoEsitoBackup(false, u"disco pieno"_s), u"\nErrore: Backup fallito.\n\ndisco pieno"_s);
    EXPECT_EQ(TProgetto_Backup_Operazioni::TestoEsitoRipristino(TProgetto_Ripristino_Esito::rip_Fallito, u"x"_s),
              u"Errore: Ripristino fallito.\nx"_s);
    EXPECT_EQ(TProgetto_Backup_Operazioni::TestoEsitoRipristino(TProgetto_Ripristino_Esito::rip_Eseguito_RiavvioNecessario, {}),
              u"Ripristino eseguito. Riavvio necessario."_s);
    // Compares the beginning only, so the rest of the question can change without breaking this
    // test.
    EXPECT_TRUE(TProgetto_Backup_Operazioni::DomandaRipristina(DateTimeCore::EncodeDate(2024, 5, 7))
                    .startsWith(u"\nSi desidera ripristinare la copia di sicurezza locale del Progetto?\nData della copia: 07/05/2024"_s));
}

TEST_F(ProjectBackups, ABackupIsListedAndRestoredWithTheMasterDataPublishedAnew) {
    QString error;
    ASSERT_TRUE(TProgetto_Backup_Operazioni::CreaBackup(error)) << error.toStdString();
    const auto list = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_TRUE(TProgetto_Backup_Operazioni::RigaTesto(1, *list->front()).startsWith(u"1) "_s));
    EXPECT_TRUE(TProgetto_Backup_Operazioni::RigaDettaglio(*list->front()).endsWith(u" bytes"_s));

    // Taken before the file is changed, so it holds the content the backup was made from. The
    // change below gives the restore something to undo.
    const QByteArray originale = Bytes(Topologia());
    Scrivi(Topologia(), QByteArray("{\"cambiata\":1}"));
    CacheValida();
    // The shared pointer keeps the old data alive through the reload, as a reader in the middle of
    // its work would.
    const std::shared_ptr<const TCalvexa_Dati> prima = TCalvexa::Instance().Dati();
    ASSERT_TRUE(prima->Topologia);

    const TProgetto_Ripristino_Esito esito = TProgetto_Backup_Operazioni::Ripristina(list->front()->FullPathAndNameBak(), nullptr, error);
    EXPECT_EQ(esito, TProgetto_Ripristino_Esito::rip_Eseguito) << error.toStdString();
    EXPECT_EQ(Bytes(Topologia()), originale);
    // The restored files may no longer match what was last synchronised, so a successful restore
    // also marks the control file as invalid.
    EXPECT_TRUE(CacheInvalidata());
    // A new object; the one a reader held is still whole.
    const std::shared_ptr<const TCalvexa_Dati> dopo = TCalvexa::Instance().Dati();
    // Comparing addresses is sound here because prima still holds the old object, so its memory
    // cannot have been given to the new one.
    EXPECT_NE(dopo.get(), prima.get());
    EXPECT_NE(dopo->Topologia.get(), prima->Topologia.get());
    EXPECT_TRUE(prima->Topologia);
}

TEST_F(ProjectBackups, ARestoreThatCannotBeReadLeavesTheFilesAsTheyWere) {
    // Has the name of an archive but plain text inside, so the failure comes from reading it and
    // not from a missing file.
    const QString bad = TProgetto_BackupName_Utils::GetCommonDBBACKPath() + u"/rotto.zip"_s;
    Scrivi(bad, QByteArray("non uno zip"));
    const QByteArray prima = Bytes(Topologia());
    const auto datiPrima = TCalvexa::Instance().Dati();
    QString error;
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(bad, nullptr, error), TProgetto_Ripristino_Esito::rip_Fallito);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Bytes(Topologia()), prima);
    // The same object as before is expected, not merely equal data.
    EXPECT_EQ(TCalvexa::Instance().Dati().get(), datiPrima.get());  // nothing reloaded
}

TEST_F(ProjectBackups, BackupsAreListedNewestFirstAndANewOneKeepsTheFiftyOneNewest) {
    const QString folder = TProgetto_BackupName_Utils::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    // 52 older copies, one a day from 1 June 2019, written out of order.
    for (int i = 51; i >= 0; --i) {
        // Noon of the day i days after 1 June: i = 0 is 1 June and i = 51 is 22 July.
        const TDateTime dt = DateTimeCore::EncodeDate(2019, 6, 1) + i + 0.5;
        // The date goes into the file name, and the list takes it from there. The files themselves
        // are all written now, so their own times would not tell them apart.
        Scrivi(folder + u"/"_s + TProgetto_BackupName_Utils::BackupNameFor(u"Project.cxp"_s, dt), QByteArray("vecchia"));
    }
    // Lies in the same folder but is not a backup, so it must be neither listed nor removed.
    Scrivi(folder + u"/appunti.txt"_s, QByteArray("non una copia"));
    QString error;
    // Makes 53 copies with the 52 old ones. Keeping 51 means that two are deleted, those for i = 0
    // and i = 1.
    ASSERT_TRUE(TProgetto_Backup_Operazioni::CreaBackup(error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const auto list = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 51u);
    // Strictly greater, so two copies with the same date would fail as well. Starts at 1 because
    // each entry is compared with the one before it.
    for (size_t i = 1; i < list->size(); ++i) EXPECT_GT((*list)[i - 1]->DateTime(), (*list)[i]->DateTime()) << i;
    // The old copies hold the 7 bytes of "vecchia", so a larger size shows that the first entry is
    // the one just made.
    EXPECT_GT(list->front()->Size(), 7);  // the new one is a real archive
    // The two oldest went; the newest of the old ones stayed; other files are left alone.
    EXPECT_EQ(list->back()->DateTime(), DateTimeCore::EncodeDate(2019, 6, 1) + 2 + 0.5);
    EXPECT_TRUE(QFile::exists(folder + u"/appunti.txt"_s));
    EXPECT_EQ(TProgetto_BackupName_Utils::GetInfoPiuRecente().PiuRecente_FileName, list->front()->FullPathAndNameBak());
}

// A backup whose parts cannot all be written changes no file and reloads nothing, whichever part
// fails: one the archive carries unreadable, or the staging folder that cannot be made.
TEST_F(ProjectBackups, ARestoreThatCannotWriteAPartLeavesEveryFileAsItWas) {
    QString error;
    // Holds the parts of the current project in memory. Both archives below are made from this
    // object, so they differ in the one part that is replaced between the two calls.
    std::unique_ptr<TProgetto_Dati> pd = TProgetto_Dati_ZipHelper_Client::ReadAll(error);
    ASSERT_TRUE(pd) << error.toStdString();
    const QString buono = TProgetto_BackupName_Utils::GetCommonDBBACKPath() + u"/buono.zip"_s;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(buono).absolutePath()));
    ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::ToZip(pd.get(), buono, error)) << error.toStdString();
    // Cut-off JSON: the archive can still be written, but this part cannot be read back. Coming
    // after the topology matters, because a restore that wrote part by part would have replaced
    // the topology file before it failed here.
    pd->SetJSON(Sec::pd_i_Stagioni, u"[1, 2"_s);  // a later part than the topology
    const QString rotto = TProgetto_BackupName_Utils::GetCommonDBBACKPath() + u"/stagioni_rotte.zip"_s;
    ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::ToZip(pd.get(), rotto, error)) << error.toStdString();

    // One way for a restore to fail. NelErrore is a text the error must contain, so the right
    // cause has to be reported.
    struct Case {
        const char* Name;
        QString Backup;
        bool CartellaDiAppoggioBloccata;
        QString NelErrore;
    };
    // The folder of the control file. The second case blocks it and expects its path in the error.
    const QString cacheFolder = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
    // The first case pairs the broken archive with a usable folder, the second the sound archive
    // with a blocked one, so each failure has a single cause.
    const Case cases[] = {
        {"a part the archive carries cannot be read", rotto, false, TProgetto_Dati::PartName(Sec::pd_i_Stagioni)},
        {"the staging folder cannot be made", buono, true, cacheFolder},
    };
    const QString stagioni = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(Sec::pd_i_Stagioni);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scrivi(Topologia(), QByteArray("{\"cambiata\":1}"));  // differs from what both archives carry
        if (c.CartellaDiAppoggioBloccata) {
            // A file with the folder's name takes its place, so the folder cannot be created
            // again. The real folder has to go first, or the file could not be written.
            ASSERT_TRUE(QDir(cacheFolder).removeRecursively());
            Scrivi(cacheFolder, QByteArray("un file al posto della cartella"));
        }
        // The snapshots are taken after the changes made for the case, so what differs later was
        // done by the restore.
        const QByteArray topologiaPrima = Bytes(Topologia());
        const QByteArray stagioniPrima = Bytes(stagioni);
        // The names in the data folder are compared as well, which would reveal a part added,
        // removed or left behind halfway.
        const QStringList datiPrima = QDir(QFileInfo(stagioni).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto masterPrima = TCalvexa::Instance().Dati();

        // The same error string is passed in every pass, so the check on its text goes with the
        // check on the result.
        EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(c.Backup, nullptr, error), TProgetto_Ripristino_Esito::rip_Fallito);
        EXPECT_TRUE(error.contains(c.NelErrore)) << error.toStdString();
        EXPECT_EQ(Bytes(Topologia()), topologiaPrima);
        EXPECT_EQ(Bytes(stagioni), stagioniPrima);
        EXPECT_EQ(QDir(QFileInfo(stagioni).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), datiPrima);
        EXPECT_EQ(TCalvexa::Instance().Dati().get(), masterPrima.get());
        // Removes the file that stands in for the folder, so the last restore below can create the
        // folder again.
        if (c.CartellaDiAppoggioBloccata) ASSERT_TRUE(QFile::remove(cacheFolder));
    }
    // The sound archive still restores once the folder is back, with no control file to invalidate.
    EXPECT_FALSE(QFileInfo::exists(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()));
    // Having no control file to invalidate does not turn the restore into a failure. It also shows
    // that the earlier refusals came from the conditions of the cases and not from this archive.
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(buono, nullptr, error), TProgetto_Ripristino_Esito::rip_Eseguito)
        << error.toStdString();
    EXPECT_NE(Bytes(Topologia()), QByteArray("{\"cambiata\":1}"));
}

TEST_F(ProjectBackups, AnUnreadableControlFileDoesNotStopARestoreAndIsNotTrustedAfterIt) {
    QString error;
    ASSERT_TRUE(TProgetto_Backup_Operazioni::CreaBackup(error)) << error.toStdString();
    const auto list = TProgetto_BackupName_Utils::GetCommonDBBACK_For();
    ASSERT_TRUE(list && !list->empty());
    const QString controllo = TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON();
    // Present but not valid JSON, so it cannot be loaded to set the invalid flag in it.
    Scrivi(controllo, QByteArray("{ non leggibile"));
    EXPECT_EQ(TProgetto_Backup_Operazioni::Ripristina(list->front()->FullPathAndNameBak(), nullptr, error),
              TProgetto_Ripristino_Esito::rip_Eseguito)
        << error.toStdString();
    // Since it cannot be marked as invalid, the file is removed and the restore still counts as
    // done. Left in place, it would go on describing a project that has since been replaced.
    EXPECT_FALSE(QFileInfo::exists(controllo));
}

}  // namespace SettingsMaintenance_Test_detail
