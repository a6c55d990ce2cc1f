/*
 * Moves a project between the files of this device and a row on a fake LAN server, in both
 * directions, and checks what is left on disk, in memory and on the server. The fixture loads the
 * local project, then puts a connected client into the global connection controller, which the
 * static helpers under test rely on. An import reads the row, stages its sections and swaps them
 * in together, so the interrupted and broken imports here must leave the previous files whole. A
 * cache info file records the row, its stamp and the direction of the last sync, and decides
 * whether the local data can be used. Pictures travel inside the section texts but live on disk as
 * files of their own.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../Modelli/RootTestSupport.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TORM_Progetto_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using Sec = TProgettoDati_IdentificatoreEnum;
using P = TImportaProgetto_PassoEnum;

namespace {
// Returns a marker instead of an empty array when the file cannot be opened, so a deleted file is
// not mistaken for one truncated to nothing.
QByteArray FileBytes(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The root object and the connection controller are shared by the whole process, so the fixture
// sets both up for each test and takes its client out again at the end.
class ProjectLocalCacheTest : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());  // the local project: defaults and demo data
        // The server must be started before the client is built, because the client is given the
        // port the server listens on.
        ASSERT_TRUE(FServer.Start());
        auto client = restclient_test::LanController(FServer.Port(), restclient_test::TimeoutsFactory(1000, 1000, 3000));
        ASSERT_TRUE(client->Connect());
        GetClientConnectionController().FmORMotClientController = client;
    }
    void TearDown() override {
        // The controller outlives the fixture. Dropping the client here, before FServer is
        // destroyed, keeps the next test from inheriting a connection to a server that no longer
        // exists.
        GetClientConnectionController().FmORMotClientController.reset();
        RootTest::TearDown();
    }
    // The project as a server row made from this device's files.
    int64_t AddServerProjectFromLocalFiles() {
        TSQLRecordDefinizioneProgetto r;
        r.UID = u"{PROJECT}"_s;
        r.Nome = u"Lido"_s;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
        return FTable.Add(r);
    }
    static QString Path(Sec a_id) { return TProgetto_CacheLocale_Leggi::SectionFilePathAndName(a_id); }
    // Staging folders sit next to the cache info file. An empty list after an import means that
    // its temporary folder was removed, whether the import succeeded or not.
    static QStringList StagingFolders() {
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        return QDir(cache).entryList({u"staging_*"_s}, QDir::Dirs);
    }

    FakeLanServer FServer;
    // Takes a reference point from FServer in its initializer, so it must stay declared after it:
    // members are built in declaration order and destroyed in reverse.
    FakeProjectTable FTable{FServer};
    // Held as a member so that the retry policy stays in force for the whole test and not just for
    // SetUp.
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
};

// Makes a row without section texts. State 0 is a live project and 1 a deleted one; an end of
// validity left at 0 means that it does not expire.
TSQLRecordDefinizioneProgetto Row(int32_t a_state, TDateTime a_validaA = 0) {
    TSQLRecordDefinizioneProgetto r;
    r.RecordState = a_state;
    r.ValidaA = a_validaA;
    return r;
}
}  // namespace

TEST(ProjectModel, UsabilityFollowsDeletionAndValidityWindow) {
    const TDateTime now = TClock::NowUTC();
    struct Case {
        int32_t state;
        TDateTime from, to;
        bool usable;
    };
    // A bound of 0 is open. With an end in the past ({0, 0, now - 1}) or a start in the future
    // ({0, now + 1, 0}) the project is not usable, and state 1 rules it out even with both bounds
    // open.
    const Case cases[] = {{0, 0, 0, true},        {1, 0, 0, false},        {0, 0, now - 1, false},
                          {0, now - 1, 0, true},  {0, now + 1, 0, false},  {0, now - 1, now + 1, true}};
    for (const Case& c : cases) {
        TProgettoModel m;
        m.FRecordState = c.state;
        m.FValidaDaUTC = c.from;
        m.FValidaAUTC = c.to;
        EXPECT_EQ(m.DeterminaSeProgettoUtilizzabile(), c.usable) << c.state << " " << c.from << " " << c.to;
    }
    EXPECT_EQ(TProgettoDati_IdentificatoreEnum_Helper::ToDisplayText(Sec::pd_i_NumeriUtili), u"Numeri utili"_s);
    TProgetto_Dati_SiNo flags;
    EXPECT_TRUE(flags.IsEmpty());
    flags.SetValue(Sec::pd_i_Menu, true);
    EXPECT_TRUE(flags.GetValue(Sec::pd_i_Menu));
    // An identifier outside the enumeration reads as false, even though a flag has been set.
    EXPECT_FALSE(flags.GetValue(TProgettoDati_IdentificatoreEnum(99)));
}

// These parts become file names, so anything that could change the folder is refused: separators
// of both kinds, a colon, "." and "..". An empty part and one with a line break are refused too,
// while braces, dashes, underscores and a dot inside the name are fine.
TEST(ProjectLocalCache, FileNamePartsFromTheServerAreChecked) {
    for (const QString& bad : {u""_s, u".."_s, u"a/b"_s, u"..\\x"_s, u"c:x"_s, u"a\nb"_s, u"."_s})
        EXPECT_FALSE(IsSafeFileNamePart(bad)) << bad;
    for (const QString& good : {u"{ABCD-1234}"_s, u"spiaggia_1.png"_s}) EXPECT_TRUE(IsSafeFileNamePart(good)) << good;
}

// The server decodes a query once: the column list and the condition must arrive as written.
TEST_F(ProjectLocalCacheTest, ProjectQueriesReachTheServerEncodedOnce) {
    const int64_t id = FTable.Add(Row(0));
    // Forgets the earlier calls, so that the two selects below are the first and second ones
    // recorded.
    FServer.ClearCalls();
    TThreadStringBuilder log;
    ASSERT_TRUE(TORM_Progetto::Select_ProgettiDisponibiliSulServer(&log));
    ASSERT_TRUE(TORM_Progetto::Select_SenzaCLOB(&log, id));
    const QList<calvexa_test::FakeLanCall> calls = FServer.CallsOf(u"ORM.Execute"_s);
    ASSERT_EQ(calls.size(), 2);
    // The list query leaves the section texts out, which keeps it small. The second query adds the
    // condition: for id 7 it ends in " where ID=:(7): limit 1". The arg call applies to that last
    // literal alone, not to the column list before it.
    const QString list = u"select "_s + TSQLRecordDefinizioneProgetto::ColumnsWithoutJSON() + u" from DefinizioneProgetto"_s;
    EXPECT_EQ(calls[0].Sql, list);
    EXPECT_EQ(calls[1].Sql, list + u" where ID=:(%1): limit 1"_s.arg(id));
}

TEST_F(ProjectLocalCacheTest, DeletedAndExpiredProjectsAreNotCounted) {
    const int64_t good = FTable.Add(Row(0));
    FTable.Add(Row(1));
    FTable.Add(Row(0, TClock::NowUTC() - 2));
    TThreadStringBuilder log;
    auto list = TORM_Progetto::Select_ProgettiDisponibiliSulServer(&log);
    ASSERT_TRUE(list);
    // Three rows were added and the list holds two of them, while the count below is 1. The count
    // therefore applies a check of its own on top of the select.
    EXPECT_EQ(list->size(), 2u);
    int n = 0;
    int64_t id = 0;
    ASSERT_TRUE(TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(&log, n, id));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(id, good);
    FTable.Add(Row(0));
    ASSERT_TRUE(TServerCacheController::LeggiDalServer_NumeroDiProgettiDisponibili(&log, n, id));
    EXPECT_EQ(n, 2);
    // The id is filled when exactly one project is available. With two there is no single answer,
    // so it is set back to 0 and the caller has to choose.
    EXPECT_EQ(id, 0);
}

// An upload is allowed only on an empty server, so a failed read must not look like one; otherwise
// the local project could be added beside those already there.
TEST_F(ProjectLocalCacheTest, AnUnreadableServerIsNeverTakenForAnEmptyOne) {
    FTable.SetFailing(true);
    TThreadStringBuilder log;
    // Starts as true, so a function that fails without setting the result is caught as well.
    bool empty = true;
    EXPECT_FALSE(TServerCacheController::LeggiDalServer_DeterminaSeIlServerEVuoto(&log, empty));
    EXPECT_FALSE(empty);
    int64_t id = -1;
    QString error;
    EXPECT_FALSE(TServerCacheController::ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(nullptr, &log, id, error));
    EXPECT_EQ(error, u"Errore: Non è possibile determinare se il server contiene un progetto."_s);
    // Reading works again from here, so the refusals that follow come from the missing client and
    // not from the failing table.
    FTable.SetFailing(false);
    EXPECT_EQ(FTable.Count(), 0);

    GetClientConnectionController().FmORMotClientController.reset();  // no client at all
    EXPECT_FALSE(TServerCacheController::LeggiDalServer_DeterminaSeIlServerEVuoto(&log, empty));
    EXPECT_FALSE(TServerCacheController::ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(nullptr, &log, id, error));
    EXPECT_EQ(FTable.Count(), 0);
}

// The first upload creates the row and ties this device to it through the cache info, which is
// then enough to find the local data usable without an import.
TEST_F(ProjectLocalCacheTest, AnEmptyServerReceivesTheLocalProjectAndTheCacheInfoRecordsIt) {
    TThreadStringBuilder log;
    int64_t id = 0;
    QString error;
    ASSERT_TRUE(TServerCacheController::ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(nullptr, &log, id, error))
        << log.ToString();
    ASSERT_GT(id, 0);
    const TSQLRecordDefinizioneProgetto row = FTable.Row(id);
    EXPECT_EQ(row.Nome, u"Progetto predefinito"_s);
    EXPECT_EQ(row.JSON[Sec::pd_i_Topologia], TProgetto_CacheLocale_Leggi().LeggiTopologia());
    EXPECT_FALSE(row.JSON[Sec::pd_i_Topologia].isEmpty());
    // The settings section is sent empty, while the topology is the same text that the local
    // reader gives.
    EXPECT_TRUE(row.JSON[Sec::pd_i_Cfg].isEmpty());
    bool exists = false;
    auto info = TServerCache_Info_LocalFileHelper().LoadFromFile(exists);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FRecordId, id);
    EXPECT_EQ(info->FLastSyncDirection, TSyncDirectionEnum::sde_DA_client_A_server);
    EXPECT_EQ(info->FSyncSourceCount, 1);
    bool same = false;
    int64_t cached = 0;
    // With true the server is asked too, so the stamp in the cache info is compared with the row
    // itself.
    ASSERT_TRUE(TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(&log, true, same, cached));
    EXPECT_TRUE(same);
    EXPECT_EQ(cached, id);
    // A second upload is refused: the server is not empty any more.
    EXPECT_FALSE(TServerCacheController::ScriviSulServer_ProgettoCorrente_SeIlServerEVuoto(nullptr, &log, id, error));
    EXPECT_EQ(FTable.Count(), 1);
}

// Goes through the full round trip. The first half imports the row over files that were removed
// and checks disk, steps, memory and cache info; the second half uploads the local files to the
// same row.
TEST_F(ProjectLocalCacheTest, TheServerProjectIsReadIntoTheCacheAndSentBack) {
    const int64_t id = AddServerProjectFromLocalFiles();
    const QString serverTopology = FTable.Row(id).JSON[Sec::pd_i_Topologia];
    // Taken before the import, because the users' file must come out of it byte for byte the same.
    const QByteArray users = FileBytes(Path(Sec::pd_i_Utenti));
    // The device's files drift from the server's.
    ASSERT_TRUE(QFile::remove(Path(Sec::pd_i_Topologia)));
    ASSERT_TRUE(QFile::remove(Path(Sec::pd_i_Risorse)));

    QList<P> steps;
    // Runs without a log. The procedure collects the steps, whose first and last entries are
    // checked below.
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(
        nullptr, id, [&](const TImportaProgetto_ProgressParams& a_p) { steps.append(a_p.Passo); }));
    EXPECT_EQ(TProgetto_CacheLocale_Leggi().LeggiTopologia(), serverTopology);
    // The resources are the server's; the pictures they carried are files of this device now.
    const QString serverResources = FTable.Row(id).JSON[Sec::pd_i_Risorse];
    ASSERT_TRUE(serverResources.contains(u"imageBmp"_s));
    const QString localResources = TProgetto_CacheLocale_Leggi().LeggiRisorse();
    EXPECT_FALSE(localResources.contains(u"imageBmp"_s));
    const auto serverModel = TCalvexa_Risorse_JsonReader::Leggi(serverResources);
    const auto localModel = TCalvexa_Risorse_JsonReader::Leggi(localResources);
    ASSERT_TRUE(serverModel && localModel);
    // Both lists are asked for in the same order, so equal indexes must hold the same resource.
    const QList<TRisorsa*> fromServer = serverModel->ToArray(TRisorse_OrderBy_Enum(0));
    const QList<TRisorsa*> here = localModel->ToArray(TRisorse_OrderBy_Enum(0));
    ASSERT_EQ(here.size(), fromServer.size());
    for (qsizetype i = 0; i < fromServer.size(); ++i) {
        EXPECT_EQ(here[i]->GetModelId(), fromServer[i]->GetModelId());
        // A resource without a picture on the server is not expected to have a file here.
        if (fromServer[i]->BitmapEsiste()) {
            EXPECT_TRUE(QFileInfo::exists(here[i]->RisolviImageName()));
        }
    }
    EXPECT_EQ(FileBytes(Path(Sec::pd_i_Utenti)), users);
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), P::ipp_LetturaProgettoDalServer);
    EXPECT_TRUE(steps.contains(P::ipp_Importa_Topologia));
    EXPECT_TRUE(steps.contains(P::ipp_Importa_DatiJSONTerminato));
    EXPECT_FALSE(steps.contains(P::ipp_Importa_Utenti));
    EXPECT_EQ(steps.last(), P::ipp_Importa_TERMINATO);
    // The import also reloads the root object, so the memory matches the new files.
    EXPECT_TRUE(TCalvexa::Instance().CaricaDatiEseguito());
    EXPECT_TRUE(StagingFolders().isEmpty());
    bool exists = false;
    auto info = TServerCache_Info_LocalFileHelper().LoadFromFile(exists);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->FInvalidate);
    EXPECT_EQ(info->FLastSyncDirection, TSyncDirectionEnum::sde_DA_server_A_client);
    // The hash is the modification stamp of the row written as decimal text. A later change of the
    // row gives another stamp and shows that the cache is out of date.
    EXPECT_EQ(info->FRecordHash, QString::number(FTable.Row(id).ModTime));

    // Sent back: the server row follows the local files and the cache info the new stamp.
    const int64_t before = FTable.Row(id).ModTime;
    TThreadStringBuilder log;
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::Update(nullptr, id, true, true, &log)) << log.ToString();
    EXPECT_GT(FTable.Row(id).ModTime, before);
    EXPECT_FALSE(FTable.Row(id).ModificatoUID.isEmpty());
    EXPECT_TRUE(log.ToString().contains(u"Il progetto è stato aggiornato."_s));
    // One backup in the whole test: the update asks the server for it, while the import does not.
    EXPECT_EQ(FServer.CountOf(u"Project_CreateBackup"_s), 1);
    bool same = false;
    int64_t cached = 0;
    // The update must store the new stamp in the cache info. With the old one the device would
    // take its own upload for a change made elsewhere.
    ASSERT_TRUE(TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(&log, true, same, cached));
    EXPECT_TRUE(same);
}

// Checks that the swap is all or nothing, first with an exception from the step procedure and then
// with a section that cannot be read.
TEST_F(ProjectLocalCacheTest, AnImportInterruptedMidwayLeavesThePreviousCacheWhole) {
    const int64_t id = AddServerProjectFromLocalFiles();
    TSQLRecordDefinizioneProgetto changed = FTable.Row(id);
    // These two sections are handled before the resources, where the import is stopped. If they
    // went straight to their files, the comparison below would find the changed texts.
    changed.JSON[Sec::pd_i_Azienda] = u"{\"changed\":1}"_s;
    changed.JSON[Sec::pd_i_Stagioni] = u"{\"changed\":2}"_s;
    const int64_t id2 = FTable.Add(changed);
    // Writes a cache info first, so that the check on it compares real content and not two missing
    // files.
    TServerCache_Info info;
    info.FRecordId = id;
    info.FRecordHash = u"1"_s;
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));

    QMap<Sec, QByteArray> before;
    for (Sec s : {Sec::pd_i_Azienda, Sec::pd_i_Stagioni, Sec::pd_i_Topologia, Sec::pd_i_Risorse, Sec::pd_i_Pacchetti})
        before[s] = FileBytes(Path(s));
    const QByteArray infoBefore = FileBytes(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON());

    // The import stops at the resources, after company, seasons, agreements and topology were staged.
    QList<P> steps;
    EXPECT_FALSE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(
        nullptr, id2, [&](const TImportaProgetto_ProgressParams& a_p) {
            steps.append(a_p.Passo);
            if (a_p.Passo == P::ipp_Importa_Risorse) throw Exception(u"interrupted"_s);
        }));
    for (auto it = before.cbegin(); it != before.cend(); ++it) EXPECT_EQ(FileBytes(Path(it.key())), it.value()) << int(it.key());
    EXPECT_EQ(FileBytes(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()), infoBefore);
    EXPECT_TRUE(StagingFolders().isEmpty());
    // The order of recovery shows in the steps: the error is reported and the data are loaded
    // again from the old files, but the final step is not reached.
    EXPECT_TRUE(steps.contains(P::ipp_Errore_ImportaDatiJSON));
    EXPECT_TRUE(steps.contains(P::ipp_CaricaDatiInMemoria));
    EXPECT_FALSE(steps.contains(P::ipp_Importa_TERMINATO));
    EXPECT_TRUE(TCalvexa::Instance().CaricaDatiEseguito());  // reloaded from the previous files

    // A section the server sent broken stops the swap the same way.
    TSQLRecordDefinizioneProgetto broken = FTable.Row(id);
    broken.JSON[Sec::pd_i_Topologia] = u"not json"_s;
    EXPECT_FALSE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, FTable.Add(broken), nullptr));
    for (auto it = before.cbegin(); it != before.cend(); ++it) EXPECT_EQ(FileBytes(Path(it.key())), it.value());
}

// The table has no rows, so id 4242 cannot be found. The exact list of steps shows that the import
// ends at the read, before it reaches the sections or reloads the memory.
TEST_F(ProjectLocalCacheTest, AMissingProjectReportsTheReadErrorAndTouchesNothing) {
    const QByteArray topology = FileBytes(Path(Sec::pd_i_Topologia));
    QList<P> steps;
    EXPECT_FALSE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(
        nullptr, 4242, [&](const TImportaProgetto_ProgressParams& a_p) { steps.append(a_p.Passo); }));
    EXPECT_EQ(steps, (QList<P>{P::ipp_LetturaProgettoDalServer, P::ipp_Errore_LetturaProgettoDalServer}));
    EXPECT_EQ(FileBytes(Path(Sec::pd_i_Topologia)), topology);
    EXPECT_TRUE(TCalvexa::Instance().CaricaDatiEseguito());
}

TEST_F(ProjectLocalCacheTest, AnEmptyPriceListSectionRemovesTheSectorsFile) {
    // The file is created first; otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(TQBX_JsonRWBase::String_to_File(u"{\"rowGroups\":[]}"_s, Path(Sec::pd_i_Listino)));
    TSQLRecordDefinizioneProgetto r;
    TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
    // An empty price list is a valid state and means that the file is to be removed. The users'
    // section is different: the import leaves its file alone.
    r.JSON[Sec::pd_i_Listino].clear();
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, FTable.Add(r), nullptr));
    EXPECT_FALSE(QFileInfo::exists(Path(Sec::pd_i_Listino)));
}

// Compares the moment the local data were invalidated with the stamp of the row. One day after the
// stamp the client is more recent, one day before it the server is. Without invalidation an equal
// hash means equal sides, and with no cache info nothing can be decided.
TEST_F(ProjectLocalCacheTest, MoreRecentSideFromInvalidationAndSyncStamps) {
    TSQLRecordDefinizioneProgetto record;
    record.ID = 3;
    record.ModTime = TTimeLogHelper::FromDateTime(DateTimeCore::EncodeDateTime(2024, 6, 10, 12, 0, 0, 0));
    TServerCache_Info info;
    info.FRecordId = 3;
    info.FInvalidate = true;
    info.FInvalidateUTC = DateTimeCore::EncodeDateTime(2024, 6, 11, 12, 0, 0, 0);
    TThreadStringBuilder log;
    EXPECT_EQ(TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&log, &info, &record),
              TLatoPiuRecente_Enum::lpr_ClientEPiuRecente);
    info.FInvalidateUTC = DateTimeCore::EncodeDateTime(2024, 6, 9, 12, 0, 0, 0);
    EXPECT_EQ(TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&log, &info, &record),
              TLatoPiuRecente_Enum::lpr_ServerEPiuRecente);
    info.FInvalidate = false;
    // The hash must have the same decimal form that the import writes, or the two sides would not
    // compare as equal.
    info.FRecordHash = QString::number(record.ModTime);
    EXPECT_EQ(TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&log, &info, &record), TLatoPiuRecente_Enum::lpr_Uguali);
    EXPECT_EQ(TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&log, nullptr, &record),
              TLatoPiuRecente_Enum::lpr_NonDeterminato);

    // Without asking the server, a usable info is reported as usable.
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
    // The table would now fail a query, and the number of calls is compared as well, so a hidden
    // request to the server cannot pass unnoticed.
    FTable.SetFailing(true);
    bool same = false;
    int64_t id = 0;
    const int calls = FServer.Calls().size();
    ASSERT_TRUE(TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(&log, false, same, id));
    EXPECT_TRUE(same);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(FServer.Calls().size(), calls);
}

#include <QBuffer>
#include <QImage>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Completo_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"


namespace ProjectLocalCache_Test_detail {

namespace {
// Gives a small real picture as text that can be put between quotes in a JSON section. The line
// breaks are removed because a JSON string cannot contain them raw.
QString PngBase64() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TBitmapBase64Serializer::BytesToBase64String(bytes).remove(u'\r').remove(u'\n');
}
}  // namespace

// A picture found in a section is written to a file whose name comes from the id of its item. The
// id arrives from the server, so it is checked before a path is made from it.
TEST_F(ProjectLocalCacheTest, ImagesInsideASectionBecomeFilesNamedFromCheckedIds) {
    TSQLRecordDefinizioneProgetto r;
    TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
    r.JSON[Sec::pd_i_Risorse] = u"{\"risorse\":[{\"risorsaId\":\"{R1}\",\"nome\":\"Lettino\",\"imageName\":\"\",\"imageBmp\":\""_s +
                                PngBase64() + u"\"}]}"_s;
    auto log = std::make_shared<TRecordingLogger>();
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(log, FTable.Add(r), nullptr))
        << log->Lines.join(u"\n"_s);
    // The path is built from the same id "{R1}" that the section carries, so it must lead to the
    // file the import wrote.
    const QString picture = TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Risorsa(u"{R1}"_s);
    EXPECT_TRUE(QFileInfo::exists(picture)) << picture;
    const QString resources = TProgetto_CacheLocale_Leggi().LeggiRisorse();
    // The embedded picture is taken out of the local text, which names the file instead.
    EXPECT_FALSE(resources.contains(u"imageBmp"_s));
    EXPECT_TRUE(resources.contains(u"imageName"_s));

    // An id that would leave the pictures folder stops the import before anything is written.
    const QByteArray before = FileBytes(Path(Sec::pd_i_Risorse));
    // With this id the picture path would climb three folders up. The whole import is refused, not
    // just this item.
    r.JSON[Sec::pd_i_Risorse] = u"{\"risorse\":[{\"risorsaId\":\"../../../evil\",\"imageBmp\":\""_s + PngBase64() + u"\"}]}"_s;
    EXPECT_FALSE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, FTable.Add(r), nullptr));
    EXPECT_EQ(FileBytes(Path(Sec::pd_i_Risorse)), before);
    // Searches the whole documents tree and not only the pictures folder, since a bad path could
    // end up anywhere in it.
    QDirIterator it(FDocs.Path(), QDirIterator::Subdirectories);
    while (it.hasNext()) EXPECT_FALSE(it.next().contains(u"evil"_s));
    EXPECT_TRUE(StagingFolders().isEmpty());
}

TEST_F(ProjectLocalCacheTest, PicturesOfBeachesSeasonsAndAgreementsTravelInsideTheirSectionsBothWays) {
    TSQLRecordDefinizioneProgetto r;
    TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
    const QString png = PngBase64();
    // Inserts a member after the first occurrence of the anchor, so one item per section gets a
    // picture. The anchors must match the spelling of the local texts exactly; if one is not
    // found, the assertion leaves the lambda and the test goes on with the failure recorded.
    auto insertAfter = [](QString& a_text, const QString& a_anchor, const QString& a_member) {
        const qsizetype at = a_text.indexOf(a_anchor);
        ASSERT_GE(at, 0) << a_anchor.toStdString();
        a_text.insert(at + a_anchor.size(), a_member);
    };
    // The text after the anchor becomes "Nome":"Spiaggia","sfondoBitmap":"...", which is still
    // valid JSON because the comma is part of the inserted member.
    insertAfter(r.JSON[Sec::pd_i_Topologia], u"\"Nome\":\"Spiaggia\""_s, u",\"sfondoBitmap\":\""_s + png + u"\""_s);
    insertAfter(r.JSON[Sec::pd_i_Stagioni], u"\"stagioneImageName\":\"\""_s, u",\"stagioneImageBmp\":\""_s + png + u"\""_s);
    insertAfter(r.JSON[Sec::pd_i_Convenzioni], u"\"ConvenzioneImageName\":\"\""_s,
                u",\"ConvenzioneImageBmp\":\""_s + png + u"\""_s);
    auto log = std::make_shared<TRecordingLogger>();
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(log, FTable.Add(r), nullptr))
        << log->Lines.join(u"\n"_s).toStdString();

    // On disk each item names its picture file; the pictures are files of their own.
    TCalvexa& root = TCalvexa::Instance();
    ASSERT_TRUE(root.Topologia() && root.Stagioni() && root.Convenzioni());
    auto pictures = [](const QStringList& a_paths) {
        int n = 0;
        for (const QString& p : a_paths) n += QFileInfo::exists(p) ? 1 : 0;
        return n;
    };
    // The paths are collected for every item, with or without a picture. Exactly one per kind must
    // exist, which also shows that no file is made for the items without one.
    QStringList beaches, seasons, agreements;
    for (const auto& b : root.Topologia()->Spiagge()->List())
        beaches << TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Spiaggia(b->Id);
    for (const TStagione* st : root.Stagioni()->ToArray2(TStagioni_OrderBy_Enum(0)))
        seasons << TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Stagione(st->GetModelId());
    for (const TConvenzione* c : root.Convenzioni()->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO))
        agreements << TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Convenzione(c->GetModelId());
    EXPECT_EQ(pictures(beaches), 1);
    EXPECT_EQ(pictures(seasons), 1);
    EXPECT_EQ(pictures(agreements), 1);
    const TProgetto_CacheLocale_Leggi reader;
    EXPECT_FALSE(reader.LeggiTopologia().contains(u"sfondoBitmap"_s));
    EXPECT_FALSE(reader.LeggiStagioni().contains(u"stagioneImageBmp"_s));
    EXPECT_FALSE(reader.LeggiConvenzioni().contains(u"ConvenzioneImageBmp"_s));

    // Sent to the server, the pictures travel inside the sections again.
    TSQLRecordDefinizioneProgetto back;
    // Filling a record from the local files does the reverse of the import: the picture files are
    // read and put back into the texts. Without this the server would receive names of files it
    // does not have.
    TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(back);
    EXPECT_TRUE(back.JSON[Sec::pd_i_Topologia].contains(u"sfondoBitmap"_s));
    EXPECT_TRUE(back.JSON[Sec::pd_i_Stagioni].contains(u"stagioneImageBmp"_s));
    EXPECT_TRUE(back.JSON[Sec::pd_i_Convenzioni].contains(u"ConvenzioneImageBmp"_s));

    // From the models in memory the pictures travel inside the text again.
    EXPECT_TRUE(reader.LeggiTopologia(root.Topologia()).contains(u"sfondoBitmap"_s));
    EXPECT_TRUE(reader.LeggiStagioni(root.Stagioni()).contains(u"stagioneImageBmp"_s));
    EXPECT_TRUE(reader.LeggiConvenzioni(root.Convenzioni()).contains(u"ConvenzioneImageBmp"_s));
    EXPECT_FALSE(reader.LeggiRisorse(root.Risorse()).isEmpty());
    EXPECT_FALSE(reader.LeggiPacchetti(root.Pacchetti()).isEmpty());
    EXPECT_FALSE(reader.LeggiAzienda(root.AziendeSoggetto()).isEmpty());
    // A null model gives an empty text. The casts tell the compiler which pointer type is meant.
    EXPECT_TRUE(reader.LeggiStagioni(static_cast<TStagioni*>(nullptr)).isEmpty());
    EXPECT_TRUE(reader.LeggiListino(static_cast<const TListino_Completo*>(nullptr)).isEmpty());
    EXPECT_TRUE(reader.LeggiCfg().isEmpty() && reader.LeggiAltro3().isEmpty());
}

// Being valid JSON is not enough: the text must also fit the model of its section. The check is
// made while staging, so a bad section is stopped before there is anything to swap in.
TEST_F(ProjectLocalCacheTest, ASectionThatIsJSONButNotItsModelIsRefusedBeforeStaging) {
    // The last case has the right shape but a bad id: the escaped text decodes to ..\x, which
    // shows that the check works on the decoded value.
    const struct {
        Sec section;
        QString text;
    } cases[] = {
        {Sec::pd_i_Stagioni, u"{\"x\":1}"_s},
        {Sec::pd_i_Convenzioni, u"{\"x\":1}"_s},
        {Sec::pd_i_Topologia, u"[1,2]"_s},
        {Sec::pd_i_Stagioni, u"[{\"stagioneId\":\"..\\\\x\",\"stagioneImageBmp\":\""_s + PngBase64() + u"\"}]"_s},
    };
    for (const auto& c : cases) {
        // A new writer for each case, so the count of staged sections starts from zero.
        TProgetto_CacheLocale_Scrivi writer;
        QString error;
        EXPECT_FALSE(writer.StageSection(c.section, c.text, error)) << c.text.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(writer.StagedCount(), 0);
    }
}

}  // namespace ProjectLocalCache_Test_detail
