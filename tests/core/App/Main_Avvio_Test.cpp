// The start as the operator meets it when something is wrong in the season folder: damaged
// project files told with their path and reason, missing files or folders of a project that has
// data asked about before anything is created, and a data folder that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <unistd.h>

#include "../Modelli/RootTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TDatiDemo_UtentiLocali_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "TestSupport.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Avvio_Test_detail {

using namespace root_test;

namespace {

// Runs the start's folder check and project load on real files in a temporary documents folder,
// with scripted dialogs that record the questions and give the answers. A test puts a project on
// disk, damages or removes part of it, and calls VerificaCartelle or goes straight to the load.
// Where files are missing, the permissions returned by the check go to the root before the load
// and to the database start after it, so that a refused file is not created. The root is one
// object for the whole process, which is why tests unload it between passes.
class MainAvvio : public RootTestConDialoghi {
protected:
    void TearDown() override {
        // The permissions live in the shared root and some tests set them to false; left like
        // that, they would carry over into the next test.
        TCalvexa::Instance().ImpostaCreazioneFileMancanti(true, true);
        RootTestConDialoghi::TearDown();
    }
    static TCalvexa& Root() { return TCalvexa::Instance(); }
    // A project as a first start leaves it, with a bookings database holding one booking.
    void ProgettoConPrenotazioni() {
        // An ASSERT that fails here leaves this helper but not the test that called it.
        ASSERT_TRUE(EstraiBundle());
        // The load is run for the project files it writes; the root is then emptied, so that the
        // test starts with nothing loaded.
        ASSERT_TRUE(Root().CaricaDati());
        Root().DeallocaDati();
        const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
        // SQLite can create a missing database file but not a missing folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(db).path()));
        TQBX_DbLocalController::CreaDatabaseDaSchema(db);
        TSQLiteConnection conn({u"DriverID=SQLite"_s, u"Database="_s + db});
        conn.Open();
        conn.ExecSQL(
            u"INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, NumeroDiModifiche, ClientRowState, Codice, Stato, "
            u"DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, TotGG, OspiteTipo, TotAdulti, TotMinori, "
            u"TotBambini, OspiteFlag, TotDaPagare, TotPagato, TotResiduo, Pagato, Dati, DatiUlteriori) VALUES ('{B1}', "
            u"'2024-07-01', 0, 0, 1, 'A1', 1, 0, 1, 1, '2024-07-10', '2024-07-12', 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, '{}', "
            u"'')"_s);
        // Closed before the count, so that this connection no longer holds the file when it is
        // read here and removed by a test.
        conn.Close();
        ASSERT_EQ(TQBX_DbLocalController::ContaPrenotazioni(db), 1);
    }
};

// --- damaged project files ---

struct TDanno {
    const char* Nome;
    // Most cases ignore the argument; Truncated keeps the first half of it, for example 50 bytes
    // of 100, which leaves the JSON unclosed.
    std::function<QByteArray(const QByteArray&)> Contenuto;  // from the file's good content
    // The reason as worded for a file that should hold an object; the test replaces it for two
    // cases where a list is expected.
    QString Motivo;
};

// Shared by six cases: no bytes, blanks, a lone byte order mark, {}, null and {null} are all told
// as an empty file, although they differ as JSON.
const QString kVuoto = u"il file è vuoto"_s;
const std::vector<TDanno>& Danni() {
    // In the InvalidUtf8 case C3 opens a two-byte sequence that 28 cannot continue, and FF does
    // not occur in UTF-8 at all; the quotes and braces around them are well formed, so the
    // encoding alone is at fault.
    static const std::vector<TDanno> danni = {
        {"ZeroBytes", [](const QByteArray&) { return QByteArray(); }, kVuoto},
        {"Blanks", [](const QByteArray&) { return QByteArray(" \r\n\t  \n"); }, kVuoto},
        {"BomOnly", [](const QByteArray&) { return QByteArray("\xEF\xBB\xBF"); }, kVuoto},
        {"EmptyObject", [](const QByteArray&) { return QByteArray("{}"); }, kVuoto},
        {"Null", [](const QByteArray&) { return QByteArray("null"); }, kVuoto},
        {"NullObject", [](const QByteArray&) { return QByteArray("\xEF\xBB\xBF{null}"); }, kVuoto},
        {"Array", [](const QByteArray&) { return QByteArray("[]"); }, u"il contenuto è un elenco, non un oggetto"_s},
        {"Number", [](const QByteArray&) { return QByteArray("42"); }, u"il contenuto è un numero, non un oggetto"_s},
        {"Truncated", [](const QByteArray& a_buono) { return a_buono.left(a_buono.size() / 2); },
         u"il testo non è JSON valido: il file potrebbe essere troncato"_s},
        {"InvalidUtf8", [](const QByteArray&) { return QByteArray("{\"nome\":\"\xC3\x28\xFF\"}"); },
         u"il testo non è UTF-8 valido"_s},
    };
    return danni;
}

struct TFileDelProgetto {
    const char* Nome;
    // Opens the expected message and also selects the two exceptions in the test: the topology,
    // whose damage makes the load fail, and the users, whose message is worded elsewhere.
    QString Tag;
    // The seasons and the agreements are stored as a JSON array, the others as an object.
    bool Elenco;
    // A function and not a text: the table is built once, while the documents folder changes from
    // test to test, so the path has to be worked out when the test runs.
    std::function<QString()> Percorso;
    // Stands between "Il file" and the path in the message, so it carries its Italian preposition
    // and article.
    QString Descrizione;
    // The list the start holds from the damaged file: nothing read from it.
    std::function<void()> NienteLetto;
};

const std::vector<TFileDelProgetto>& FileDanneggiabili() {
    // Azienda and Listino have an empty check at the end: for them the test relies on the load's
    // result, the message and the unchanged file.
    static const std::vector<TFileDelProgetto> file = {
        {"Topologia", u"[Topologia]"_s, false, [] { return TCalvexaPathHelper::GetFilePathAndName_Topologia(); },
         u"della topologia"_s, [] { EXPECT_EQ(TCalvexa::Instance().Topologia(), nullptr); }},
        {"Azienda", u"[Azienda]"_s, false, [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(false); },
         u"dei dati dell'azienda"_s, [] {}},
        {"Utenti", u"[Utenti]"_s, false, [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(false); },
         u"degli utenti"_s,
         [] {
             TPassword_Controller login;  // nobody logs in through default users
             EXPECT_EQ(login.Utenti(), nullptr);
         }},
        {"Stagioni", u"[Stagioni]"_s, true, [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false); },
         u"delle stagioni"_s, [] { EXPECT_EQ(TCalvexa::Instance().Stagioni()->Count(), 0); }},
        {"Convenzioni", u"[Convenzioni]"_s, true,
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false); }, u"delle convenzioni"_s,
         [] { EXPECT_EQ(TCalvexa::Instance().Convenzioni()->Count(), 0); }},
        {"Risorse", u"[Risorse]"_s, false, [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false); },
         u"delle risorse"_s, [] { EXPECT_EQ(TCalvexa::Instance().Risorse()->Count(), 0); }},
        {"Pacchetti", u"[Pacchetti]"_s, false, [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false); },
         u"dei pacchetti"_s, [] { EXPECT_EQ(TCalvexa::Instance().Pacchetti()->Count(), 0); }},
        {"Listino", u"[Listino]"_s, false,
         [] { return TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false); }, u"del listino"_s,
         [] {}},
    };
    return file;
}

// GoogleTest finds this overload through the argument's type, so it has to stay in the namespace
// of the struct; without it a failing parameter is printed as raw bytes.
void PrintTo(const TFileDelProgetto& a_f, std::ostream* a_os) { *a_os << a_f.Nome; }
class DamagedProjectFile : public MainAvvio, public ::testing::WithParamInterface<TFileDelProgetto> {};

TEST_P(DamagedProjectFile, IsKeptReadsNothingAndIsToldWithItsPathAndReason) {
    const TFileDelProgetto& f = GetParam();
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    const QString path = f.Percorso();
    if (!QFileInfo::exists(path)) {  // the complete price list is not written by a load
        // A minimal price list, so that this file too has good content to damage and put back.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{\"id\":\"{L}\",\"rowsDefinition\":{\"items\":[]}}"));
    }
    const QByteArray buono = Leggi(path);
    ASSERT_FALSE(buono.isEmpty());

    // Taken by value because the list files replace Contenuto or Motivo below; the table itself is
    // const and serves the next file unchanged. Ten damages on eight files make 80 passes.
    for (TDanno danno : Danni()) {
        SCOPED_TRACE(danno.Nome);
        if (f.Elenco && QByteArray(danno.Nome) == "Array") {
            // An empty list is a list: where a list belongs, an object is the wrong form.
            danno.Contenuto = [](const QByteArray&) { return QByteArray("{\"items\":[]}"); };
            danno.Motivo = u"il contenuto è un oggetto, non un elenco"_s;
        }
        // The bytes stay 42; what changes is the form the message says was expected, a list in
        // place of an object.
        if (f.Elenco && QByteArray(danno.Nome) == "Number") danno.Motivo = u"il contenuto è un numero, non un elenco"_s;
        const QByteArray contenuto = danno.Contenuto(buono);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, contenuto));
        // Unloaded first, so that the data of an earlier load cannot be mistaken for something
        // read from the damaged file.
        Root().DeallocaDati();
        TMain_Avvio avvio;
        const bool ok = avvio.LoadProjectFromLocalCache();
        // Only a damaged topology makes the load fail. With the other files it returns true and
        // the damage is known from the message alone, which is why the message is read in both
        // cases.
        EXPECT_EQ(ok, f.Tag != u"[Topologia]"_s);
        const QString messaggio = avvio.LoadErrorMessage();  // what the start shows, also when it loaded
        // For the seasons file holding 42 this gives: [Stagioni] Il file delle stagioni, the path
        // in quotes, then "non può essere letto: il contenuto è un numero, non un elenco" and the
        // closing advice. The users' text comes from the factory, with the tag put in front here.
        const QString atteso =
            f.Tag == u"[Utenti]"_s
                ? u"[Utenti] "_s + TUtente_Factory::MessaggioFileNonLeggibile(path, danno.Motivo)
                : Format(u"%s Il file %s \"%s\" non può essere letto: %s. Il file non è stato modificato: correggerlo "
                         u"o ripristinarlo da una copia di sicurezza."_s,
                         {f.Tag, f.Descrizione, path, danno.Motivo});
        // Compared whole, so a second message about another file would also fail the test.
        EXPECT_EQ(messaggio, atteso);
        EXPECT_FALSE(messaggio.contains(u"[Topologia] [Topologia]"_s));
        EXPECT_EQ(Leggi(path), contenuto);  // kept as it is
        f.NienteLetto();
        // The next damage starts from the good file again; otherwise Truncated would halve what
        // the case before it had left.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, buono));
    }
}

// The name of each row becomes the end of the test's name, so Nome has to be unique in the table
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryProjectFile, DamagedProjectFile, ::testing::ValuesIn(FileDanneggiabili()),
                         [](const auto& a_info) { return std::string(a_info.param.Nome); });

TEST_F(MainAvvio, TheTopologysOwnMessageCarriesItsTagOnce) {
    ASSERT_TRUE(EstraiBundle());
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Topologia();
    // Unlike the damages in the table this is valid JSON with an object outside, so what is wrong
    // shows up further in, at the value of Spiagge.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{\"Spiagge\":42}"));  // an object, of another form
    TMain_Avvio avvio;
    EXPECT_FALSE(avvio.LoadProjectFromLocalCache());
    const QString messaggio = avvio.LoadErrorMessage();
    EXPECT_TRUE(messaggio.startsWith(u"[Topologia] "_s)) << messaggio;
    EXPECT_TRUE(messaggio.contains(path)) << messaggio;
    // The tag must not be put in front of a message that already has it.
    EXPECT_FALSE(messaggio.contains(u"[Topologia] [Topologia]"_s)) << messaggio;
}

// --- missing files and folders ---

TEST_F(MainAvvio, ATrulyNewFolderIsAFirstStartWithDemoDataAndANewDatabaseAndNoQuestion) {
    ASSERT_TRUE(EstraiBundle());
    TMain_Avvio avvio;
    const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
    EXPECT_TRUE(v.PrimoAvvio);
    EXPECT_TRUE(v.CartellaNonScrivibile.isEmpty()) << v.CartellaNonScrivibile;
    EXPECT_TRUE(v.PuoCreareTopologia && v.PuoCreareDati && v.PuoCreareDatabase);
    EXPECT_TRUE(FDialoghi->Domande.isEmpty());
    // Handed over before the load, which is what creates the missing files.
    Root().ImpostaCreazioneFileMancanti(v.PuoCreareTopologia, v.PuoCreareDati);
    EXPECT_TRUE(avvio.LoadProjectFromLocalCache()) << avvio.LoadErrorMessage();
    // The load merely marks the demo bookings as due: the database made below still counts 0.
    EXPECT_TRUE(Root().DeviAggiungerePrenotazioniDemo());
    EXPECT_GT(Root().Risorse()->Count(), 0);
    TQBX_DbLocalController::AppStart(nullptr, v.PuoCreareDatabase);
    // The database is shut down again before its file is opened for the count.
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(TQBX_DbLocalController::ContaPrenotazioni(TQBX_DbLocalController::RisolviPercorsoENomeDb()), 0);
}

// Whether a start is a first start is read from the season: the mark of a first start that did
// not finish, or nothing of a project yet. A season of data without the mark (one made before the
// mark existed) is never taken for an unfinished first start: its lost database is asked about
// as ever. The mark left in a season that has bookings by now is dropped.
TEST_F(MainAvvio, AFirstStartIsOneWithItsMarkOrWithNothingOfAProjectAndAnOldSeasonKeepsItsQuestion) {
    // How much of a project is on disk before the check: nothing but the bundle, the project files
    // without a database, or both files and a booking.
    enum class TStagione { Vuota, Progetto, ConPrenotazioni };
    const struct {
        const char* Nome;
        TStagione Stagione;
        // Whether the mark is on disk before the check; SegnoDopo is the same after it. In the
        // first row it goes from false to true, so the check itself writes it; in the last it goes
        // from true to false.
        bool Segno;
        bool Primo;
        qsizetype Domande;
        bool SegnoDopo;
    } casi[] = {
        {"a new folder", TStagione::Vuota, false, true, 0, true},
        {"a first start stopped before its database", TStagione::Progetto, true, true, 0, true},
        {"an old season without the mark, its database lost", TStagione::Progetto, false, false, 1, false},
        {"the mark left in a season with bookings", TStagione::ConPrenotazioni, true, false, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        // A folder for this pass alone, so that neither the mark nor the files of one row reach
        // the next.
        const TTempDocumentsFolder cartella;
        // The dialogs outlive the pass, and the number of questions is compared below.
        FDialoghi->Domande.clear();
        ASSERT_TRUE(EstraiBundle());
        if (c.Stagione == TStagione::Progetto) {
            ASSERT_TRUE(Root().CaricaDati());
            Root().DeallocaDati();
        }
        if (c.Stagione == TStagione::ConPrenotazioni) ProgettoConPrenotazioni();
        // Asked for after the folder is in place, since the mark belongs to the season folder now
        // in use.
        const QString segno = TMain_Avvio::FileDelPrimoAvvio();
        if (c.Segno) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(segno, "x"));

        TMain_Avvio avvio;
        const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
        EXPECT_EQ(v.PrimoAvvio, c.Primo);
        // True in the second row alone: a new folder is a first start too, but there is no earlier
        // one to conclude.
        EXPECT_EQ(v.PrimoAvvioDaConcludere, c.Primo && c.Segno);
        // An ASSERT, because the check below reads the first question.
        ASSERT_EQ(FDialoghi->Domande.size(), c.Domande) << FDialoghi->Domande.join(u"\n"_s);
        if (c.Domande > 0)
            EXPECT_TRUE(FDialoghi->Domande[0].contains(u"il database \""_s + TQBX_DbLocalController::RisolviPercorsoENomeDb() +
                                                       u"\"), ma il progetto ha già dei dati"_s))
                << FDialoghi->Domande[0];
        // With bookings the database is there, so no question withholds the permission. The old
        // season without its database gets false, the scripted answer being No unless a test
        // changes it.
        EXPECT_EQ(v.PuoCreareDatabase, c.Primo || c.Stagione == TStagione::ConPrenotazioni);
        EXPECT_EQ(QFileInfo::exists(segno), c.SegnoDopo);
        Root().DeallocaDati();
    }
}

struct TMancante {
    const char* Nome;
    // Run after the project with its booking is complete, so that exactly this piece is missing.
    std::function<void()> Togli;  // removes it from the project
    QString Domanda;              // the start of the question, path macro "%P" for the season folder
    // Picks the permission that the answer to this question governs: the same check must be false
    // after a No and true after a Yes.
    std::function<bool(const TMain_Avvio_Verifica&)> Consenso;
};

const std::vector<TMancante>& Mancanti() {
    // In the DbFolder row the database goes with its folder, and both are named in a single
    // question rather than asked about twice.
    static const std::vector<TMancante> m = {
        {"DbFolder", [] { QDir(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db()).removeRecursively(); },
         u"La cartella del database \"%P/Db\" non c'è (e con essa il database \"%P/Db/cx2.sdb\"), ma il progetto ha "
         u"già dei dati"_s,
         [](const TMain_Avvio_Verifica& a_v) { return a_v.PuoCreareDatabase; }},
        {"DbFile", [] { QFile::remove(TQBX_DbLocalController::RisolviPercorsoENomeDb()); },
         u"Il database delle prenotazioni \"%P/Db/cx2.sdb\" non c'è, ma il progetto ha già dei dati"_s,
         [](const TMain_Avvio_Verifica& a_v) { return a_v.PuoCreareDatabase; }},
        {"Topologia", [] { QFile::remove(TCalvexaPathHelper::GetFilePathAndName_Topologia()); },
         u"Il file della topologia \"%P/Topologia/topologia.json\" non c'è, ma il progetto ha già dei dati (il "
         u"database delle prenotazioni \"%P/Db/cx2.sdb\")"_s,
         [](const TMain_Avvio_Verifica& a_v) { return a_v.PuoCreareTopologia; }},
        {"DatiFolder", [] { QDir(TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati()).removeRecursively(); },
         u"La cartella dei dati \"%P/Dati\" non c'è, ma il progetto ha già dei dati (il database delle prenotazioni "
         u"\"%P/Db/cx2.sdb\")"_s,
         [](const TMain_Avvio_Verifica& a_v) { return a_v.PuoCreareDati; }},
    };
    return m;
}

void PrintTo(const TMancante& a_m, std::ostream* a_os) { *a_os << a_m.Nome; }

class MissingAtStart : public MainAvvio, public ::testing::WithParamInterface<TMancante> {
protected:
    // Every file of the season folder but logs and bundle, with its bytes; the database's files
    // (whose pages its journal may fold in when a connection closes) by their bookings.
    QMap<QString, QByteArray> Stato() const {
        QMap<QString, QByteArray> stato = FileDelProgetto();
        // keys() returns a list of its own, so entries can be removed from the map inside the
        // loop.
        for (const QString& nome : stato.keys())
            if (nome.startsWith(u"Db/"_s)) stato.remove(nome);
        const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
        // A missing database gets no entry at all, so one created against the answer shows up as a
        // difference, even with no bookings in it.
        if (QFileInfo::exists(db))
            stato.insert(u"Db/cx2.sdb"_s, QByteArray::number(TQBX_DbLocalController::ContaPrenotazioni(db)));
        return stato;
    }
};

TEST_P(MissingAtStart, InAProjectWithBookingsIsAskedAndNothingIsCreatedWithoutAYes) {
    const TMancante& m = GetParam();
    ProgettoConPrenotazioni();
    m.Togli();
    // Taken after the removal: the missing piece is part of the state that has to stay as it is.
    const QMap<QString, QByteArray> prima = Stato();

    FDialoghi->Risposta = false;
    TMain_Avvio avvio;
    const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
    EXPECT_FALSE(v.PrimoAvvio);
    ASSERT_EQ(FDialoghi->Domande.size(), 1) << FDialoghi->Domande.join(u"\n"_s);
    QString domanda = m.Domanda;
    // The season folder is known only now, so the table holds a macro in its place.
    domanda.replace(u"%P"_s, FDocs.Season());
    EXPECT_TRUE(FDialoghi->Domande[0].startsWith(domanda)) << FDialoghi->Domande[0];
    EXPECT_FALSE(m.Consenso(v));

    // The load and the database start under that answer: nothing written, each says what is missing.
    Root().ImpostaCreazioneFileMancanti(v.PuoCreareTopologia, v.PuoCreareDati);
    (void)avvio.LoadProjectFromLocalCache();
    QString errDb;
    // Without its file and without permission the database start may throw; the text is kept so
    // that the test can go on to compare the folder.
    try {
        TQBX_DbLocalController::AppStart(nullptr, v.PuoCreareDatabase);
    } catch (const std::exception& e) {
        errDb = ExceptionMessageText(e);
    }
    // Ended before the comparison, which opens the database itself to count its bookings.
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(Stato(), prima);
    // What is missing decides who speaks: the load for the project files, the database start for
    // its own. Joined, the two must say something in each row.
    const QString detto = avvio.LoadErrorMessage() + errDb;
    EXPECT_FALSE(detto.isEmpty());
    // Demo bookings belong to a first start and must not be due in a project that lost a file.
    EXPECT_FALSE(Root().DeviAggiungerePrenotazioniDemo());

    // With a Yes it is created as on a first start.
    FDialoghi->Risposta = true;
    // The second check uses the same TMain_Avvio and has to follow the new answer, not the No it
    // was given before.
    FDialoghi->Domande.clear();
    const TMain_Avvio_Verifica si = avvio.VerificaCartelle();
    EXPECT_TRUE(m.Consenso(si));
    Root().ImpostaCreazioneFileMancanti(si.PuoCreareTopologia, si.PuoCreareDati);
    EXPECT_TRUE(avvio.LoadProjectFromLocalCache());
    TQBX_DbLocalController::AppStart(nullptr, si.PuoCreareDatabase);
    TQBX_DbLocalController::AppTerminate();
    // Whichever piece was taken away, topology, database and resources have to be there at the
    // end.
    EXPECT_TRUE(QFileInfo::exists(TCalvexaPathHelper::GetFilePathAndName_Topologia()));
    EXPECT_TRUE(QFileInfo::exists(TQBX_DbLocalController::RisolviPercorsoENomeDb()));
    EXPECT_TRUE(QFileInfo::exists(TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false)));
}

INSTANTIATE_TEST_SUITE_P(Each, MissingAtStart, ::testing::ValuesIn(Mancanti()),
                         [](const auto& a_info) { return std::string(a_info.param.Nome); });

TEST_F(MainAvvio, MissingFilesOfAProjectWithoutDatabaseAreAskedAboutToo) {
    ASSERT_TRUE(EstraiBundle());
    // The load writes the project files but no database, so after the next line two things are
    // missing.
    ASSERT_TRUE(Root().CaricaDati());
    QFile::remove(TCalvexaPathHelper::GetFilePathAndName_Topologia());
    TMain_Avvio avvio;
    const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
    EXPECT_FALSE(v.PrimoAvvio);
    ASSERT_EQ(FDialoghi->Domande.size(), 2);  // the topology and the database
    // With no database to point to, the question gives the project's files as the sign that there
    // is data already.
    EXPECT_TRUE(FDialoghi->Domande[0].contains(u"(i file del progetto in \""_s + FDocs.Season() + u"\")"_s))
        << FDialoghi->Domande[0];
    EXPECT_FALSE(v.PuoCreareTopologia);
    EXPECT_FALSE(v.PuoCreareDatabase);
}

// --- a data folder that cannot be written ---

TEST_F(MainAvvio, ADataFolderThatCannotBeMadeIsOneMessageNamingItAndNothingIsCreated) {
    // The documents folder is a file: the season folder cannot be made there.
    const QString file = FDocs.Path() + u"/documenti"_s;
    // A plain file where a folder is expected makes creating anything below it fail, whatever the
    // user's permissions are.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, "x"));
    qputenv("CALVEXA_DOCUMENTS_DIR", file.toUtf8());
    TMain_Avvio avvio;
    const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
    // Put back before the checks, so that the rest of the test and TearDown work on the temporary
    // folder again.
    qputenv("CALVEXA_DOCUMENTS_DIR", FDocs.Path().toUtf8());
    EXPECT_EQ(v.CartellaNonScrivibile,
              u"La cartella dei dati \""_s + file + u"/Calvexa2024\" non può essere scritta: la cartella non c'è e "_s
              u"non può essere creata. Il programma non può salvare né le prenotazioni né le modifiche al progetto: "_s
              u"controllare i permessi della cartella o lo spazio su disco, poi riavviare il programma."_s);
    EXPECT_TRUE(FDialoghi->Domande.isEmpty());  // no question about what cannot be created anyway
    // The place holds no project and could pass for a first start, yet nothing may be created
    // while the folder cannot be written.
    EXPECT_FALSE(v.PuoCreareTopologia || v.PuoCreareDati || v.PuoCreareDatabase);
}

TEST_F(MainAvvio, AReadOnlySeasonFolderIsNamedWithTheSystemsReason) {
    if (geteuid() == 0) GTEST_SKIP() << "the permission bits do not stop the super-user";
    ASSERT_TRUE(EstraiBundle());
    const QString stagione = FDocs.Season();
    const auto permessi = QFile::permissions(stagione);
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    ASSERT_TRUE(QFile::setPermissions(stagione, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TMain_Avvio avvio;
    const TMain_Avvio_Verifica v = avvio.VerificaCartelle();
    // Restored before the check, so that a failure there does not leave a folder that cannot be
    // cleaned up.
    QFile::setPermissions(stagione, permessi);
    // Just the beginning is compared, because the reason in brackets comes from the system and its
    // wording can vary.
    EXPECT_TRUE(v.CartellaNonScrivibile.startsWith(u"La cartella dei dati \""_s + stagione +
                                                   u"\" non può essere scritta: non è possibile crearvi file ("_s))
        << v.CartellaNonScrivibile;
}

}  // namespace

}  // namespace Main_Avvio_Test_detail
