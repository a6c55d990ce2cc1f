/*
 * Drives the application's one shared root object through loading, unloading, replacing and saving
 * a project in a documents folder, and compares what is in memory with what is on disk. Most tests
 * extract the bundle, call CaricaDati, change a file or a list, then call DeallocaDati and load
 * again, since only a reload shows what the files really hold. Questions to the operator go
 * through a dialog installed in TDialogService, which answers by script and is taken out again at
 * the end. Dati() hands out a snapshot whose lists stay alive while it is held; several tests keep
 * an old one across a swap and read it afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <atomic>
#include <thread>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "DialogoScriptato.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "../RootTestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/TPassword_FileDiControllo_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace TCalvexa_Test_detail {

using namespace root_test;

namespace {

// Root() is a singleton, so the lists, the messages and the installed hooks are shared state and
// not members of the fixture. A test that depends on a clean start has to produce it itself, as
// the later ones do with DeallocaDati or by clearing hooks.
class Calvexa : public RootTest {
protected:
    static TCalvexa& Root() { return TCalvexa::Instance(); }
    // The tests search for this path inside questions and reports, so it must be spelled exactly
    // as the loader spells it, separators included.
    static QString Dati(const QString& a_file) {
        return TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati() + u"/"_s + a_file;
    }
    static QString Topologia() { return TCalvexaPathHelper::GetFilePathAndName_Topologia(); }
    // The lines of the last load that mention the text.
    static bool Riportato(const QString& a_text) {
        // A case-sensitive search for a part of a line. With no messages the answer is false, so a
        // negative check also passes after a load that reported nothing.
        for (const QString& line : Root().CaricaDati_Messaggi())
            if (line.contains(a_text)) return true;
        return false;
    }
};

// Paths relative to the season folder. They serve both as keys into FileDelProgetto() and as tails
// after FDocs.Season(), so they need forward slashes and no leading one. The complete price list,
// listino.json, is absent because a load does not write it when it is missing.
const QStringList kFileDelProgetto = {u"Topologia/topologia.json"_s, u"Dati/azienda.json"_s,     u"Dati/utenti.json"_s,
                                      u"Dati/stagioni.json"_s,       u"Dati/convenzioni.json"_s, u"Dati/risorse.json"_s,
                                      u"Dati/pacchetti.json"_s};

}  // namespace

// The reference for a first start. The numbers found here, 1 company, 2 operators, 4 seasons and 3
// agreements, return in later tests as the sign that defaults or demo data were written.
TEST_F(Calvexa, AFreshFolderGetsDefaultsAndDemoDataWrittenAtOnce) {
    ASSERT_TRUE(EstraiBundle());
    auto log = std::make_shared<TRecordingLogger>();
    EXPECT_TRUE(Root().CaricaDati(log));
    EXPECT_TRUE(Root().CaricaDatiEseguito());
    // True after a first start; the next test expects false once the folder is prepared, and so
    // does the test with damaged files.
    EXPECT_TRUE(Root().DeviAggiungerePrenotazioniDemo());
    EXPECT_TRUE(Root().CaricaDati_Messaggi().isEmpty()) << Root().CaricaDati_Messaggi().join(u"\n"_s).toStdString();

    const auto files = FileDelProgetto();
    for (const QString& file : kFileDelProgetto) EXPECT_TRUE(files.contains(file)) << file.toStdString();

    ASSERT_TRUE(Root().Topologia());
    // Beaches, resources and packages are only required to be present, so the bundled data may
    // grow without breaking this test. Company, operators, seasons and agreements have fixed
    // counts.
    EXPECT_GT(Root().Topologia()->Spiagge()->Count(), 0);
    EXPECT_TRUE(Root().ControllerDelModelloTopologia()->ModelloDefault());
    ASSERT_TRUE(Root().SpiaggiaSelezionata());
    EXPECT_TRUE(Root().ControllerDelModelloSpiaggiaSelezionata()->IsSpiaggiaDefault());
    ASSERT_TRUE(Root().AziendeSoggetto());
    EXPECT_EQ(Root().AziendeSoggetto()->Aziende()->Count(), 1);
    ASSERT_TRUE(Root().Utenti());
    EXPECT_EQ(Root().Utenti()->Count(), 2);
    ASSERT_TRUE(Root().Stagioni());
    EXPECT_EQ(Root().Stagioni()->Count(), 4);
    ASSERT_TRUE(Root().Convenzioni());
    EXPECT_EQ(Root().Convenzioni()->Count(), 3);
    ASSERT_TRUE(Root().Risorse());
    EXPECT_GT(Root().Risorse()->Count(), 0);
    ASSERT_TRUE(Root().Pacchetti());
    EXPECT_GT(Root().Pacchetti()->Count(), 0);

    // The snapshot holds the same lists.
    const auto dati = Root().Dati();
    // Compares addresses, not contents: the snapshot must share the very objects that the root's
    // getters return, not copies of them.
    EXPECT_EQ(dati->Topologia.get(), Root().Topologia());
    EXPECT_EQ(dati->Risorse.get(), Root().Risorse());
    EXPECT_EQ(dati->Pacchetti.get(), Root().Pacchetti());
}

TEST_F(Calvexa, ASecondLoadOfAPreparedFolderOverwritesNothingAndIsNoFirstStart) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // The operator's own changes, saved as the screens save them.
    Root().Stagioni()->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO).first()->SetNome(u"Mia"_s);
    // Saving needs the list that was just changed in memory: the rename alone leaves the file as
    // it was, and the reload below would bring the old name back.
    ASSERT_TRUE(Root().Seasons_SaveInLocalJSONFile(Root().Stagioni()));
    Root().Risorse()->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO).first()->SetNome(u"Pedalò"_s);
    EXPECT_TRUE(Root().Repository_Risorse_Update(Root().Risorse(), nullptr));
    // Taken after both saves, so a difference at the end can only come from the second load.
    const auto before = FileDelProgetto();

    // Drops the lists, so the names "Mia" and "Pedalò" found at the end must have come from the
    // files and not from objects still in memory.
    Root().DeallocaDati();
    EXPECT_TRUE(Root().CaricaDati());
    EXPECT_FALSE(Root().DeviAggiungerePrenotazioniDemo());
    EXPECT_TRUE(Root().CaricaDati_Messaggi().isEmpty()) << Root().CaricaDati_Messaggi().join(u"\n"_s).toStdString();
    // The whole collection is compared, so a file added or removed by the load fails the test as
    // well as a changed one.
    EXPECT_EQ(FileDelProgetto(), before);
    EXPECT_EQ(Root().Stagioni()->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO).first()->Nome(),
              u"Mia"_s);
    EXPECT_EQ(Root().Risorse()->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO).first()->Nome(),
              u"Pedalò"_s);
}

// With the project in place a missing seasons file is not a first start: new seasons would have
// new ids, and every price and booking names its season by id. The operator decides; a No
// writes nothing.
TEST_F(Calvexa, AMissingSeasonsFileOfAProjectInPlaceIsAskedAndANoWritesNothing) {
    ASSERT_TRUE(EstraiBundle());
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    // Installed before the first load, so that the check for no questions covers the first start
    // too.
    TDialogService::Install(dialog);
    ASSERT_TRUE(Root().CaricaDati());
    EXPECT_TRUE(dialog->Domande.isEmpty());  // a first start asks nothing
    const QString seasons = Dati(u"stagioni.json"_s);
    ASSERT_TRUE(QFile::remove(seasons));

    Root().DeallocaDati();
    dialog->Risposta = false;
    // A No is not a failed load: the result stays true and the seasons become an empty list, not a
    // null one.
    EXPECT_TRUE(Root().CaricaDati());
    ASSERT_EQ(dialog->Domande.size(), 1);
    EXPECT_TRUE(dialog->Domande[0].contains(seasons)) << dialog->Domande[0].toStdString();
    EXPECT_FALSE(QFile::exists(seasons));
    EXPECT_EQ(Root().Stagioni()->Count(), 0);
    EXPECT_TRUE(Riportato(u"[Stagioni] Il file delle stagioni \""_s + seasons + u"\" non c'è"_s));

    Root().DeallocaDati();
    dialog->Risposta = true;
    EXPECT_TRUE(Root().CaricaDati());
    // Domande is not cleared in this test, so the 2 is the question answered No plus the one asked
    // again now. The No was not remembered.
    EXPECT_EQ(dialog->Domande.size(), 2);
    EXPECT_TRUE(QFile::exists(seasons));
    EXPECT_EQ(Root().Stagioni()->Count(), 4);
    TDialogService::Install(nullptr);
}

// The same for every file of the "Dati" folder that a load would write when missing: asked by
// name, a No writes nothing (and keeps every other file as it is), a Yes writes the defaults or
// demo data. The users above all: no new default administrator without the operator's word.
TEST_F(Calvexa, AMissingFileOfAProjectInPlaceIsAskedByNameAndANoWritesNothing) {
    // One row for each file. The test removes the file, loads once with No and once with Yes, and
    // puts the old content back.
    struct TCaso {
        const char* Nome;
        QString File;
        QString Rapporto;  // the start of the report of a No
        // A function and not a value, because it must look at the lists after the Yes load; a
        // count taken while the table is built would come before any load.
        std::function<bool()> Scritto;  // what a Yes loads
    };
    const TCaso casi[] = {
        {"company", Dati(u"azienda.json"_s), u"[Azienda] Il file dei dati dell'azienda \""_s,
         [] { return Root().AziendeSoggetto()->Aziende()->Count() == 1; }},
        {"users", Dati(u"utenti.json"_s), u"[Utenti] Il file degli utenti \""_s, [] { return Root().Utenti()->Count() == 2; }},
        {"seasons", Dati(u"stagioni.json"_s), u"[Stagioni] Il file delle stagioni \""_s,
         [] { return Root().Stagioni()->Count() == 4; }},
        {"agreements", Dati(u"convenzioni.json"_s), u"[Convenzioni] Il file delle convenzioni \""_s,
         [] { return Root().Convenzioni()->Count() == 3; }},
        {"resources", Dati(u"risorse.json"_s), u"[Risorse] Il file delle risorse \""_s,
         [] { return Root().Risorse()->Count() > 0; }},
        {"packages", Dati(u"pacchetti.json"_s), u"[Pacchetti] Il file dei pacchetti \""_s,
         [] { return Root().Pacchetti()->Count() > 0; }},
    };
    ASSERT_TRUE(EstraiBundle());
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    ASSERT_TRUE(Root().CaricaDati());
    EXPECT_TRUE(dialog->Domande.isEmpty());  // a first start asks nothing
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // Kept so the end of the round can restore it. Without that, the defaults written by a Yes
        // would stay in the project while the next file is tried.
        const QByteArray contenuto = Leggi(c.File);
        ASSERT_FALSE(contenuto.isEmpty());
        ASSERT_TRUE(QFile::remove(c.File));
        // Taken after the removal, so equality after the No proves two things: the missing file
        // was not created and the others were not touched.
        const auto prima = FileDelProgetto();

        Root().DeallocaDati();
        // Cleared before both loads of the round, so that a size of 1 means exactly one question
        // for one missing file, whatever the earlier rows asked.
        dialog->Domande.clear();
        dialog->Risposta = false;
        EXPECT_TRUE(Root().CaricaDati());
        ASSERT_EQ(dialog->Domande.size(), 1) << dialog->Domande.join(u"\n"_s).toStdString();
        EXPECT_TRUE(dialog->Domande[0].startsWith(u"Il file "_s)) << dialog->Domande[0].toStdString();
        EXPECT_TRUE(dialog->Domande[0].contains(u"\""_s + c.File + u"\" non c'è, ma il progetto ha già dei dati."_s))
            << dialog->Domande[0].toStdString();
        // The table holds the start of the report, and path and ending are added here. For the
        // users this gives: [Utenti] Il file degli utenti "<path>" non c'è:
        EXPECT_TRUE(Riportato(c.Rapporto + c.File + u"\" non c'è: "_s))
            << Root().CaricaDati_Messaggi().join(u"\n"_s).toStdString();
        EXPECT_EQ(FileDelProgetto(), prima);  // nothing written, the others as they were

        Root().DeallocaDati();
        dialog->Domande.clear();
        dialog->Risposta = true;
        EXPECT_TRUE(Root().CaricaDati());
        EXPECT_EQ(dialog->Domande.size(), 1);
        EXPECT_TRUE(QFile::exists(c.File));
        EXPECT_TRUE(c.Scritto());
        // Must come after Scritto(), and it overwrites the file that the Yes has just created with
        // the bytes from before the round.
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(c.File, contenuto));
    }
    TDialogService::Install(nullptr);
}

TEST_F(Calvexa, EveryLoadedListWritesBackTheFileItWasReadFrom) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // The first load built the lists from defaults and demo data. Unloading and loading again
    // makes them come from the files, which is the round trip under test.
    Root().DeallocaDati();
    ASSERT_TRUE(Root().CaricaDati());
    const auto before = FileDelProgetto();

    QString error;
    EXPECT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(Root().Topologia(), Topologia()));
    EXPECT_TRUE(TModello_AziendaSoggetto_Repository::WriteAll(Root().AziendeSoggetto()));
    EXPECT_TRUE(TUtente_Repository::Write(Root().Utenti(), error));
    EXPECT_TRUE(Root().Seasons_SaveInLocalJSONFile(Root().Stagioni()));
    EXPECT_TRUE(TCalvexa_Convenzioni_JsonWriter::Salva(Root().Convenzioni()));
    EXPECT_TRUE(Root().Repository_Risorse_Update(Root().Risorse(), nullptr));
    EXPECT_TRUE(Root().Repository_Pacchetti_Update(Root().Pacchetti(), nullptr));
    const auto after = FileDelProgetto();
    // Each file must come back identical to what it was before. A writer that drops a member,
    // changes the order or formats a number differently from the first write fails here under the
    // file's name.
    for (const QString& file : kFileDelProgetto) EXPECT_EQ(after.value(file), before.value(file)) << file.toStdString();
}

TEST_F(Calvexa, FilesThatCannotBeReadAreReportedAndLeftAsTheyAre) {
    ASSERT_TRUE(EstraiBundle());
    // An object cut off after its first key: not valid JSON, so it fails in the parser, before any
    // check of the content.
    const QByteArray damaged = "{\"damaged\": ";
    // Written before the first load. The files exist, though unreadable, so the load must treat
    // this neither as a first start nor as missing files.
    for (const QString& file : kFileDelProgetto)
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FDocs.Season() + u"/"_s + file, damaged));

    EXPECT_FALSE(Root().CaricaDati());  // the topology could not be read
    // A failed load still counts as carried out. The flag says that the load ran, not that it
    // succeeded.
    EXPECT_TRUE(Root().CaricaDatiEseguito());
    EXPECT_FALSE(Root().DeviAggiungerePrenotazioniDemo());
    for (const QString& file : kFileDelProgetto)
        EXPECT_EQ(Leggi(FDocs.Season() + u"/"_s + file), damaged) << file.toStdString();
    // All seven steps must have reported. A load that stopped at the topology, the first failure,
    // would leave the other six without a line.
    for (const QString& step : {u"[Topologia]"_s, u"[Azienda]"_s, u"[Utenti]"_s, u"[Stagioni]"_s, u"[Convenzioni]"_s,
                                u"[Risorse]"_s, u"[Pacchetti]"_s})
        EXPECT_TRUE(Riportato(step)) << step.toStdString();

    // Nothing invented where the stored data cannot be read and would be priced or sold from.
    EXPECT_FALSE(Root().Topologia());
    // With no topology there is no beach to select, so this is null, while the lists checked next
    // exist and are empty.
    EXPECT_FALSE(Root().SpiaggiaSelezionata());
    EXPECT_EQ(Root().Stagioni()->Count(), 0);
    EXPECT_EQ(Root().Risorse()->Count(), 0);
    EXPECT_EQ(Root().Pacchetti()->Count(), 0);
    EXPECT_EQ(Root().Convenzioni()->Count(), 0);
    // Company and operators hold their defaults in memory only.
    EXPECT_EQ(Root().AziendeSoggetto()->Aziende()->Count(), 1);
    // The same two default operators as in a fresh project, although utenti.json still holds the
    // damaged bytes checked above.
    EXPECT_EQ(Root().Utenti()->Count(), 2);
}

TEST_F(Calvexa, ADamagedCompletePriceListIsReportedAndKeptByteForByte) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    const QString listino = Dati(u"listino.json"_s);
    EXPECT_FALSE(QFileInfo::exists(listino));  // a missing one is not written
    EXPECT_FALSE(Riportato(u"[Listino]"_s));

    // Two ways to fail. The first text is not JSON; the second is valid JSON but has the string
    // "x" as an entry of "items". Their reports may be worded differently, so the check below
    // accepts either form.
    for (const QByteArray& damaged :
         {QByteArray("{\"damaged\": "), QByteArray("{\"id\":\"{L}\",\"rowsDefinition\":{\"items\":[\"x\"]}}")}) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(listino, damaged));
        Root().DeallocaDati();
        // Still true: a price list that cannot be read is reported but does not fail the load,
        // unlike an unreadable topology.
        EXPECT_TRUE(Root().CaricaDati()) << damaged.constData();
        EXPECT_TRUE(Riportato(u"[Listino] Impossibile leggere il file \"Listino\" \""_s + listino) ||
                    Riportato(u"[Listino] Il file del listino \""_s + listino + u"\" non può essere letto: "_s))
            << Root().CaricaDati_Messaggi().join(u"\n"_s).toStdString();
        // Exactly one line, so the same damage is not reported twice and no other step is drawn
        // into it.
        EXPECT_EQ(Root().CaricaDati_Messaggi().size(), 1);
        EXPECT_EQ(Leggi(listino), damaged);
        // The rest of the project is loaded as usual.
        ASSERT_TRUE(Root().Risorse());
        EXPECT_GT(Root().Risorse()->Count(), 0);
    }
}

// One package whose price list does not read: the season keeps every package, that one with its
// price list cleared; the start tells the file and the package by name, and the file is kept as
// ".bak" and left as it is.
TEST_F(Calvexa, APackageWhosePriceListDoesNotReadIsToldAndTheOtherPackagesRead) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    const QString file = Dati(u"pacchetti.json"_s);
    const int quanti = Root().Pacchetti()->Count();
    // At least two packages are needed, or the claim that the others are still read would be
    // checked against nothing.
    ASSERT_GT(quanti, 1);
    QByteArray damaged = Leggi(file);
    const qsizetype at = damaged.indexOf("\"prezzoV2\":{");
    ASSERT_GE(at, 0);
    // Placed right behind the opening brace, the text becomes "prezzoV2":{"prezziPerStagione":5,
    // followed by the old members. The file stays readable as a whole and only this package's
    // price list is spoilt.
    damaged.insert(at + qsizetype(strlen("\"prezzoV2\":{")), "\"prezziPerStagione\":5,");  // the first member counts
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, damaged));

    Root().DeallocaDati();
    EXPECT_TRUE(Root().CaricaDati());
    ASSERT_TRUE(Root().Pacchetti());
    EXPECT_EQ(Root().Pacchetti()->Count(), quanti);
    ASSERT_EQ(Root().CaricaDati_Messaggi().size(), 1) << Root().CaricaDati_Messaggi().join(u"\n"_s).toStdString();
    const QString detto = Root().CaricaDati_Messaggi()[0];
    const QString inizio = u"[Pacchetti] Il file dei pacchetti \""_s + file + u"\" non si legge tutto: il listino del pacchetto \""_s;
    ASSERT_TRUE(detto.startsWith(inizio)) << detto.toStdString();
    // Cuts the name out of the report: what follows the known beginning, up to the next quotation
    // mark. For a rest such as Famiglia" and more text, the result is Famiglia.
    const QString nome = detto.mid(inizio.size()).section(u'"', 0, 0);
    // The loop checks only packages with the reported name, so without this count a name that
    // matches none would pass unnoticed.
    int conQuelNome = 0;
    for (const TPacchetto* p : Root().Pacchetti()->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        if (p->Nome() == nome) {
            ++conQuelNome;
            EXPECT_TRUE(p->PrezzoNuovo()->IsEmpty());
        }
    EXPECT_EQ(conQuelNome, 1) << nome.toStdString();
    EXPECT_TRUE(detto.endsWith(u"Il file è stato conservato come \""_s + file + u".bak\"."_s)) << detto.toStdString();
    EXPECT_EQ(Leggi(file), damaged);
    // The ".bak" holds the damaged bytes, not an earlier good state, and the file itself is not
    // rewritten with the cleared price list.
    EXPECT_EQ(Leggi(file + u".bak"_s), damaged);
}

TEST_F(Calvexa, AUsersFileWithoutUsersGetsTheAdministratorWrittenBack) {
    ASSERT_TRUE(EstraiBundle());
    const QString users = Dati(u"utenti.json"_s);
    // A readable file with an empty list, which is neither missing nor damaged. The result is one
    // operator, the administrator, and not the two of a fresh project.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(users, "{\"users\":[]}"));
    EXPECT_TRUE(Root().CaricaDati());
    ASSERT_EQ(Root().Utenti()->Count(), 1);
    EXPECT_TRUE(Root().Utenti()->ToArray().first()->IsAdmin());
    QString error;
    // Reads the file again without going through the root, which proves that the administrator was
    // written to disk and not only added in memory.
    const auto stored = TUtente_Repository::Read(error);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Count(), 1);
}

TEST_F(Calvexa, FindModelLoadsFirstAndAnswersResourcesAndPackagesOnly) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_FALSE(Root().CaricaDatiEseguito());
    // The id is unknown, so the answer is null, but asking has loaded the project. The flag is
    // checked before and after to show it.
    EXPECT_EQ(Root().FindModel(TCalvexa::kModelType_Risorsa, u"{nessuna}"_s), nullptr);
    ASSERT_TRUE(Root().CaricaDatiEseguito());

    const TRisorsa* risorsa = Root().Risorse()->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO).first();
    const TPacchetto* pacchetto =
        Root()
            .Pacchetti()
            ->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
            .first();
    EXPECT_EQ(Root().FindModel(TCalvexa::kModelType_Risorsa, risorsa->RisorsaId()), risorsa);
    EXPECT_EQ(Root().FindModel(TCalvexa::kModelType_Pacchetto, pacchetto->PacchettoId()), pacchetto);
    // The kind picks the list to search: a resource's id asked as a package is not found, even
    // though the id exists.
    EXPECT_EQ(Root().FindModel(TCalvexa::kModelType_Pacchetto, risorsa->RisorsaId()), nullptr);
    for (const int32_t kind : {0, 3, 4, 9}) EXPECT_EQ(Root().FindModel(kind, risorsa->RisorsaId()), nullptr) << kind;
}

TEST_F(Calvexa, DeallocaDatiKeepsTheOperatorsAndTheTopologyHeaderOnly) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // Copied before the unload, which replaces the topology by one that has no beaches but the
    // same project id.
    const QString progetto = Root().Topologia()->ProgettoUID;
    const TUtente_List* utenti = Root().Utenti();

    Root().DeallocaDati();
    EXPECT_FALSE(Root().CaricaDatiEseguito());
    // The same address as before: the operators' list is left in place, not rebuilt, so pointers
    // to it stay valid over an unload.
    EXPECT_EQ(Root().Utenti(), utenti);
    EXPECT_EQ(Root().Utenti()->Count(), 2);
    EXPECT_FALSE(Root().Stagioni());
    EXPECT_FALSE(Root().Risorse());
    EXPECT_FALSE(Root().Pacchetti());
    EXPECT_FALSE(Root().Convenzioni());
    EXPECT_FALSE(Root().AziendeSoggetto());
    ASSERT_TRUE(Root().Topologia());
    EXPECT_EQ(Root().Topologia()->Spiagge()->Count(), 0);
    EXPECT_EQ(Root().Topologia()->ProgettoUID, progetto);
    // The emptied topology still counts as a valid model, so validity alone does not tell a caller
    // that beaches are loaded.
    EXPECT_TRUE(Root().ControllerDelModelloTopologia()->ModelloValido());
    EXPECT_FALSE(Root().ControllerDelModelloSpiaggiaSelezionata()->SpiaggiaSelezionata());
    EXPECT_EQ(Root().Dati()->Topologia.get(), Root().Topologia());
}

TEST_F(Calvexa, ASnapshotKeepsItsProjectWholeWhileAReloadSwapsInANewOne) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // Holding this pointer is what keeps the old lists alive. The raw pointers from Root() give no
    // such guarantee after a reload.
    const std::shared_ptr<const TCalvexa_Dati> vecchio = Root().Dati();
    const int spiagge = vecchio->Topologia->Spiagge()->Count();
    const int stagioni = vecchio->Stagioni->Count();

    Root().DeallocaDati();
    ASSERT_TRUE(Root().CaricaDati());
    // Runs the events queued on this thread, so that a release put off to the event loop would
    // have happened before the old lists are read.
    QCoreApplication::processEvents();

    const auto nuovo = Root().Dati();
    // The old objects are still held, so a new one cannot have been given the same address;
    // different pointers do mean different objects.
    EXPECT_NE(nuovo->Topologia, vecchio->Topologia);
    EXPECT_NE(nuovo->Stagioni, vecchio->Stagioni);
    // The old lists are still there, unchanged (the sanitizer would catch a freed one).
    EXPECT_EQ(vecchio->Topologia->Spiagge()->Count(), spiagge);
    EXPECT_EQ(vecchio->Stagioni->Count(), stagioni);
    for (const TStagione* s : vecchio->Stagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO))
        EXPECT_FALSE(s->Nome().isEmpty());
}

// The topology of the project's file with one more beach, as the grid editor saves it.
std::unique_ptr<TTopologia> ConUnaSpiaggiaInPiu(const QString& a_path) {
    // Builds a separate object from the file and adds the beach in memory only. The file stays as
    // it was, and the tests rely on that when they read it again to get a topology without the
    // beach. An unreadable file gives null.
    auto t = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(a_path);
    if (!t) return nullptr;
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{5A1A7A00-0000-0000-0000-000000000001}"_s;
    s->Nome = u"Nuova"_s;
    s->VersioneEditor = 2;
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

// A topology an editor saved comes into use at once, a new object swapped in one step: a reader
// holding the old project keeps it whole; the beach selected stays selected while the new
// topology has it, else the start-up beach is.
TEST_F(Calvexa, ASavedTopologyComesIntoUseAtOnceAndAReaderKeepsTheOldOne) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    const std::shared_ptr<const TCalvexa_Dati> vecchio = Root().Dati();
    ASSERT_TRUE(vecchio->Topologia);
    const int spiagge = vecchio->Topologia->Spiagge()->Count();
    TControllerDelModelloSpiaggia* selezione = Root().ControllerDelModelloSpiaggiaSelezionata();
    // The id is kept and not the beach, since the beach object belongs to the topology about to be
    // replaced.
    const QString avvio = selezione->SpiaggiaId();
    ASSERT_FALSE(avvio.isEmpty());
    const uint64_t generazione = Root().GenerazioneTopologia();

    std::unique_ptr<TTopologia> salvata = ConUnaSpiaggiaInPiu(Topologia());
    ASSERT_TRUE(salvata);
    // Taken before the move, which leaves salvata null. It is used below to recognise the object,
    // and may be followed only while that topology is in use.
    const TTopologia* attesa = salvata.get();
    Root().SostituisciTopologia(std::move(salvata));
    EXPECT_EQ(Root().Topologia(), attesa);
    EXPECT_EQ(Root().Dati()->Topologia.get(), attesa);
    EXPECT_EQ(Root().ControllerDelModelloTopologia()->TopologiaCondivisa().get(), attesa);
    EXPECT_TRUE(Root().ControllerDelModelloTopologia()->ModelloValido());
    EXPECT_TRUE(Root().ControllerDelModelloTopologia()->ModelloDefault());
    // Only growth is required, not a step of one, so a reader can compare the number with an
    // earlier one to notice a swap.
    EXPECT_GT(Root().GenerazioneTopologia(), generazione);
    EXPECT_NE(attesa->Spiagge()->Find(u"{5A1A7A00-0000-0000-0000-000000000001}"_s), nullptr);
    EXPECT_EQ(selezione->SpiaggiaId(), avvio);
    // The selection keeps its id but must point to the beach inside the new topology; one still
    // pointing into the old object would fail here.
    EXPECT_EQ(Root().SpiaggiaSelezionata(), attesa->Spiagge()->Find(avvio));
    QCoreApplication::processEvents();
    EXPECT_EQ(vecchio->Topologia->Spiagge()->Count(), spiagge);  // whole (the sanitizer would catch it freed)

    // Selects the added beach, then swaps in the file's topology, which lacks it. The selection
    // cannot be kept and falls back to the beach selected at the start.
    ASSERT_TRUE(selezione->Seleziona(u"{5A1A7A00-0000-0000-0000-000000000001}"_s));
    Root().SostituisciTopologia(TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(Topologia()));
    EXPECT_EQ(Root().Topologia()->Spiagge()->Count(), spiagge);
    EXPECT_EQ(selezione->SpiaggiaId(), avvio);
    EXPECT_EQ(Root().SpiaggiaSelezionata(), Root().Topologia()->Spiagge()->Find(avvio));
    const TTopologia* inUso = Root().Topologia();
    // A null topology is ignored: the one in use stays, with the same address.
    Root().SostituisciTopologia(nullptr);
    EXPECT_EQ(Root().Topologia(), inUso);
}

// A load that read the topology file before an editor saved a newer topology keeps the saved
// one: the load's question about a missing file comes after its reading of the topology, and the
// save is made while it waits for the answer.
TEST_F(Calvexa, ALoadThatReadTheFileBeforeASaveKeepsTheSavedTopology) {
    // Runs Poi inside the question, while CaricaDati is waiting for the answer. This puts the save
    // between the load's reading and its installing without threads or delays.
    class TDialogoCheSalva final : public IDialogService {
    public:
        bool ChiediSiNo(const QString&) override {
            if (auto poi = std::move(Poi)) poi();
            return false;
        }
        void MostraMessaggio(const QString&) override {}
        std::function<void()> Poi;
    };
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // The missing company file has no other purpose here than to make the load ask a question.
    ASSERT_TRUE(QFile::remove(Dati(u"azienda.json"_s)));
    const TTopologia* attesa = nullptr;
    auto dialogo = std::make_shared<TDialogoCheSalva>();
    // Captures by reference, so that attesa gets its value while the load is running.
    dialogo->Poi = [&] {
        std::unique_ptr<TTopologia> salvata = ConUnaSpiaggiaInPiu(Topologia());
        attesa = salvata.get();
        Root().SostituisciTopologia(std::move(salvata));
    };
    TDialogService::Install(dialogo);
    Root().DeallocaDati();
    EXPECT_TRUE(Root().CaricaDati());
    TDialogService::Install(nullptr);
    // Shows that the question was really asked. Had it not been, Poi would never have run and the
    // checks below would compare with null.
    ASSERT_NE(attesa, nullptr);  // saved while the load waited
    // The load finishes after the save, yet must not put its older reading of the file over the
    // newer object.
    EXPECT_EQ(Root().Topologia(), attesa);
    EXPECT_EQ(Root().Dati()->Topologia.get(), attesa);
    EXPECT_NE(Root().Topologia()->Spiagge()->Find(u"{5A1A7A00-0000-0000-0000-000000000001}"_s), nullptr);
}

TEST_F(Calvexa, ALoadOnAWorkerThreadHandsTheProjectOverWhole) {
    ASSERT_TRUE(EstraiBundle());
    std::atomic<bool> fatto{false};
    // A plain bool is enough: the worker writes it before setting fatto, and this thread reads it
    // only after join.
    bool esito = false;
    std::thread worker([&] {
        esito = Root().CaricaDati();
        fatto = true;
    });
    // A reader on this thread sees either nothing or the whole project.
    while (!fatto.load()) {
        // One snapshot for each round, with all checks made on it. Calling Root() for every list
        // could take one from before the swap and the next from after it.
        const auto dati = Root().Dati();
        // Relies on starting without a topology: an unload leaves one behind without beaches,
        // which would count as something present while the seasons are missing.
        const bool qualcosa = dati->Topologia || dati->Stagioni || dati->Risorse || dati->Pacchetti;
        if (qualcosa) {
            EXPECT_TRUE(dati->Topologia && dati->Stagioni && dati->Risorse && dati->Pacchetti && dati->Convenzioni &&
                        dati->AziendeSoggetto && dati->Utenti);
            // EXPECT does not stop the test, so a snapshot without resources must not be
            // dereferenced after it has failed the check above.
            if (dati->Risorse) {
                EXPECT_GT(dati->Risorse->Count(), 0);
            }
        }
        std::this_thread::yield();
    }
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(esito);
    EXPECT_TRUE(Root().SpiaggiaSelezionata());
}

TEST_F(Calvexa, TheLoadInstallsWhatTheOtherModelsReadOfTheProject) {
    ASSERT_TRUE(EstraiBundle());
    // Both hooks are static and may still be set from an earlier load. Cleared first, whatever is
    // found in them below must have been installed by this load.
    TStagioniApplicazione::SetAccessor(nullptr);
    TPacchetti_DatiDelProgetto::Imposta({});
    ASSERT_TRUE(Root().CaricaDati());

    const TSpiaggia* spiaggia = Root().SpiaggiaSelezionata();
    ASSERT_TRUE(spiaggia);
    const TPacchetti_DatiDelProgetto dati = TPacchetti_DatiDelProgetto::Get();
    // These are functions that look data up when called, so they must be tested for presence
    // before they are used.
    ASSERT_TRUE(dati.NomeSpiaggia && dati.Risorse && dati.Stagione);
    QString nome;
    EXPECT_TRUE(dati.NomeSpiaggia(spiaggia->Id, nome));
    EXPECT_EQ(nome, spiaggia->Nome);
    // An unknown id is told by the result; a caller must not go by the text in nome, which here
    // already holds a name from the call before.
    EXPECT_FALSE(dati.NomeSpiaggia(u"{nessuna}"_s, nome));
    EXPECT_EQ(dati.Risorse(), Root().Risorse());

    const TStagione* stagione =
        Root().Stagioni()->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO).first();
    QString dateText;
    EXPECT_TRUE(dati.Stagione(stagione->StagioneId(), nome, dateText));
    EXPECT_EQ(nome, stagione->Nome());
    EXPECT_EQ(dateText, stagione->DataDaA_ToDisplayText(false));
    ASSERT_TRUE(TStagioniApplicazione::Get());
    EXPECT_EQ(TStagioniApplicazione::Get()->Count(), 4);

    const auto fonte = TListino_GrigliaPrezzi::FonteTitoli();
    ASSERT_TRUE(fonte);
    QString corto;
    EXPECT_TRUE(fonte->TrovaStagione(stagione->StagioneId(), nome, corto));
    // The grid's titles use the short form of the dates, while the packages' accessor above gives
    // the longer one for the same season.
    EXPECT_EQ(corto, stagione->DataDaA_SHORT_ToDisplayText(false));
    const TSettore* settore = spiaggia->Settori()->ToArray().first();
    EXPECT_TRUE(fonte->TrovaSettore(settore->SettoreId, nome));
    EXPECT_EQ(nome, settore->Get_Nome_o_Codice_o_Empty());
    EXPECT_FALSE(fonte->TrovaSettore(u"{nessuno}"_s, nome));
}

// Needs neither bundle nor load, only the log-in control file. The record has ua_valido and
// ua_ricorda at 1, and still no operator is restored and the reason comes back through the
// pointer.
TEST_F(Calvexa, ARememberedLogInWithoutTimeStampLogsNobodyInAndSaysWhy) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
        TPassword_FileDiControllo_Repository::GetLocalFilePathAndName(),
        "{\"id\":\"\",\"ts\":\"\",\"hash\":\"x\",\"ua_valido\":1,\"ua_userId\":\"{U}\",\"ua_ricorda\":1}"));
    QString messaggio;
    EXPECT_FALSE(TCalvexa::ImpostaOperatoreRicordato(&messaggio));
    EXPECT_EQ(messaggio, u"[MainView.Access] Error Message"_s);
    EXPECT_FALSE(TPassword_Controller::Instance()->UltimoAccesso_Valido());
}

TEST_F(Calvexa, TheRightsOfAFreshProjectFollowTheOperatorsRoles) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    // One operator for each row, with the two rights expected: administrative functions and the
    // sight of amounts.
    struct TCaso {
        const char* nome;
        bool admin;
        TUtenteRoleEnum ruolo;
        bool amministratore;
        bool importi;
    };
    // The first and the fourth row share the role ur_LimiteB and differ in the flag: with it both
    // rights are given, without it neither. The flag therefore outweighs the role.
    const TCaso casi[] = {
        {"administrator flag", true, TUtenteRoleEnum::ur_LimiteB, true, true},
        {"administrator role", false, TUtenteRoleEnum::ur_Amministratore, true, true},
        {"role A", false, TUtenteRoleEnum::ur_LimiteA, false, true},
        {"role B", false, TUtenteRoleEnum::ur_LimiteB, false, false},
        {"no role", false, TUtenteRoleEnum::ur_NonSpecificato, false, false},
    };
    // The project's own operators are added to the users' file as the users' screen does.
    auto utenti = std::make_unique<TUtente_List>();
    // Works on a copy, so the operators in use stay unchanged until the file is written and read
    // again.
    utenti->DeepCopyFrom(Root().Utenti());
    int n = 0;
    for (const TCaso& caso : casi) {
        auto u = std::make_unique<TUtente>();
        // Gives {R1} to {R5} in the order of the table. The second loop sets n back to 0 and
        // counts the same way, so row and operator match only while both loops follow that order.
        u->SetId(u"{R%1}"_s.arg(++n));
        u->SetIsEnabled(true);
        u->SetIsAdmin(caso.admin);
        u->SetRole(caso.ruolo);
        u->ImpostaPassword(u"pw"_s);
        ASSERT_TRUE(utenti->Add(std::move(u)));
    }
    QString error;
    ASSERT_TRUE(TUtente_Repository::Write(utenti.get(), error));
    // Reads the operators alone again, without a new load of the project. The count becomes 2 + 5
    // = 7.
    Root().CaricaCache_TabellaUtenti();
    EXPECT_EQ(Root().Utenti()->Count(), 2 + n);

    // A controller of its own, so these log-ins are made on a local object and not on the shared
    // Instance().
    TPassword_Controller controller;
    n = 0;
    for (const TCaso& caso : casi) {
        ASSERT_TRUE(controller.Accedi(u"{R%1}"_s.arg(++n), u"pw"_s, false)) << caso.nome;
        EXPECT_EQ(controller.IsConnessoAmministratore(), caso.amministratore) << caso.nome;
        EXPECT_EQ(controller.IsConnesso_PuoVedereImporti(), caso.importi) << caso.nome;
    }
    // The two default operators of a new project: the administrator without password, and the
    // collaborator who sees amounts but no administrative function.
    const QList<TUtente*> predefiniti = Root().Utenti()->ToArray();
    // Goes by position: the two default operators must come before the five added ones, with the
    // administrator first.
    ASSERT_TRUE(controller.Accedi(predefiniti.at(0)->Id(), QString(), false));
    EXPECT_TRUE(controller.IsConnessoAmministratore());
    ASSERT_TRUE(controller.Accedi(predefiniti.at(1)->Id(), QString(), false));
    EXPECT_FALSE(controller.IsConnessoAmministratore());
    EXPECT_TRUE(controller.IsConnesso_PuoVedereImporti());
    // With no operator attached the right to see amounts is gone, though the operator just
    // detached had it.
    ASSERT_TRUE(controller.DeassociaUtente());
    EXPECT_FALSE(controller.IsConnesso_PuoVedereImporti());
}

TEST_F(Calvexa, ListsHandedInWholeReplaceTheOnesInUse) {
    ASSERT_TRUE(EstraiBundle());
    ASSERT_TRUE(Root().CaricaDati());
    const auto prima = Root().Dati();
    TCalvexa_NuoviElenchi nuovi;
    // Only the resources are filled in. A list left null means "keep the one in use", whereas an
    // empty list is a real replacement and brings the count to 0.
    nuovi.Risorse = std::make_unique<TRisorse>();
    Root().SostituisciElenchi(std::move(nuovi));
    EXPECT_EQ(Root().Risorse()->Count(), 0);
    EXPECT_EQ(Root().Dati()->Risorse.get(), Root().Risorse());
    // The untouched packages are the same shared object in the old and the new snapshot, not a
    // copy.
    EXPECT_EQ(Root().Dati()->Pacchetti, prima->Pacchetti);
    // The snapshot taken before the swap still has its own, filled resources.
    EXPECT_GT(prima->Risorse->Count(), 0);
}

}  // namespace TCalvexa_Test_detail
