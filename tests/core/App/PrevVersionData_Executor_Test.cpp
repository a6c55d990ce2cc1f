// The earlier season's data asked of the LAN server: the check of what the server imported and
// the read of the archive it sends, against the fake server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "../Foundation/PathsTestFolder.h"
#include "App/ClientRestRequest_PrevVersionData_Executor_Unit.h"
#include "FakeLanServer.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "TestZipBytes.h"

using namespace Qt::StringLiterals;

namespace PrevVersionData_Executor_Test_detail {

using calvexa_test::FakeLanServer;

namespace {

// The fake server looks up its replies and its recorded calls by this command name, so the text
// must match the cmdName the executor sends, character for character.
const QString kCheck = u"previousVersion imported data check"_s;
const QString kRead = u"previousVersion imported data read"_s;

// Puts the executor in front of a local fake server. The controller and the device reader are
// reached through static hooks rather than passed to the executor, so each test installs them in
// SetUp and takes them out again in TearDown.
class PrevVersionDataOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Server.Start());
        // The port is asked of the server, so this has to come after Start. If Start fails, the
        // ASSERT leaves SetUp and the test body is not run.
        Controller = restclient_test::LanController(Server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 2000));
        // The lambda holds its own shared_ptr, so the hook alone keeps the controller alive until
        // TearDown installs nullptr.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
        // The id and code given here are the ones the check test later looks for in the request
        // text.
        TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
            a_id = u"{DEV-1}"_s;
            a_code = u"D1"_s;
            return true;
        });
    }
    void TearDown() override {
        // googletest calls TearDown before it destroys the fixture, so the hooks are gone before
        // the server and the documents folder are.
        TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
        TServerClientControllerAccess::Install(nullptr);
    }
    void ReplyTo(const QString& a_cmd, bool a_executed, const QString& a_data, const QString& a_error = QString(),
                 int a_format = 0) {
        // The handler runs later, when the request arrives, so it captures copies of the
        // arguments. The envelope is built for each call because it is made from the call just
        // received.
        Server.SetHandler(a_cmd, [=](const FakeLanCall& c) {
            return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, a_executed, a_data, a_error, a_format));
        });
    }
    QString PrevDataCS() const { return FDocs.Season() + u"/PrevDataCS"_s; }

    // Members are destroyed from the last to the first: the controller reference is dropped, then
    // the server goes, then the documents folder.
    TTempDocumentsFolder FDocs;
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

}  // namespace

// CheckExists answers two questions: its return value says whether the server carried out the
// command, and the first out parameter whether usable data are there. The table keeps the two
// apart.
TEST_F(PrevVersionDataOnServer, TheCheckTellsWhetherTheDataExistAndTheirYear) {
    // Eseguito and Dati make up the reply. Risultato is the expected return value, Esistono and
    // Anno the expected out parameters.
    struct TCaso {
        const char* Nome;
        bool Eseguito;
        QString Dati;
        bool Risultato, Esistono;
        int32_t Anno;
    };
    // Only state 1 counts as existing data. The year is passed on whatever the state, so state 2
    // gives false with 2023 and state 9 gives false with 2022. Unreadable data from an executed
    // command still return true, with false and 0, and only the refused command returns false.
    const QList<TCaso> casi = {
        {"exists", true, u"{\"prevDataCheck\":{\"state\":1,\"importedYear\":2023}}"_s, true, true, 2023},
        {"importing", true, u"{\"prevDataCheck\":{\"state\":2,\"stateDisplayText\":\"In corso\",\"importedYear\":2023}}"_s, true, false, 2023},
        {"error state", true, u"{\"prevDataCheck\":{\"state\":3}}"_s, true, false, 0},
        {"state outside the four", true, u"{\"prevDataCheck\":{\"state\":9,\"importedYear\":2022}}"_s, true, false, 2022},
        {"no wrapper", true, u"{\"state\":1,\"importedYear\":2022}"_s, true, true, 2022},
        {"data not readable", true, u"non json"_s, true, false, 0},
        {"refused", false, QString(), false, false, 0},
    };
    for (const TCaso& c : casi) {
        ReplyTo(kCheck, c.Eseguito, c.Dati, c.Eseguito ? QString() : u"Non autorizzato"_s);
        TClientRestRequest_PrevVersionData_Executor exec;
        // The starting values are chosen to be wrong: no case expects -1, and the cases without
        // data expect false. A value the executor failed to write would show up.
        bool esistono = true;
        int32_t anno = -1;
        EXPECT_EQ(exec.CheckExists(esistono, anno), c.Risultato) << c.Nome;
        EXPECT_EQ(esistono, c.Esistono) << c.Nome;
        EXPECT_EQ(anno, c.Anno) << c.Nome;
    }
    // The request: the command, a new token each time, this device; no operator logged in.
    const QList<FakeLanCall> chiamate = Server.CallsOf(kCheck);
    // Seven cases must give seven calls, so a refused or unreadable reply is not asked for a
    // second time.
    ASSERT_EQ(chiamate.size(), casi.size());
    const QString testo = chiamate.value(0).RequestText();
    // Only the opening brace of the token is compared, since its value changes from one request to
    // the next, as the last check of this test requires.
    EXPECT_TRUE(testo.startsWith(u"{\"request_previousData\":{\"token\":\"{"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"\"cmdName\":\"previousVersion imported data check\",\"deviceId\":\"{DEV-1}\",\"deviceCode\":\"D1\"}"_s))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"operatorId"_s));
    EXPECT_FALSE(testo.contains(u"appCode"_s));
    EXPECT_EQ(chiamate.value(0).ServiceMethod, u"GetPOs"_s);
    EXPECT_NE(chiamate.value(0).Token, chiamate.value(1).Token);
}

TEST_F(PrevVersionDataOnServer, TheReadUnpacksTheArchiveIntoPrevDataCSLeavingOutThumbsDb) {
    // One Thumbs.db is in a subfolder and the other is in capitals at the root, so the filter has
    // to go by the last part of the name and ignore case.
    const QByteArray zip = calvexa_test::ZipBytes({{"prenotazioni_2023.json", "{\"bookings\":[]}"},
                                                   {"immagini/pac_1.png", "PNG"},
                                                   {"immagini/Thumbs.db", "x"},
                                                   {"THUMBS.DB", "x"}});
    ASSERT_FALSE(zip.isEmpty());
    // Base64 in lines, as the server may send it.
    QString base64 = QString::fromLatin1(zip.toBase64());
    // The step is 78 because each line is 76 characters plus the two of the line break just
    // inserted. With 200 characters the breaks go in at 76 and 154; the size is read again on each
    // turn, as the text grows.
    for (int i = 76; i < base64.size(); i += 78) base64.insert(i, u"\r\n"_s);
    ReplyTo(kRead, true, base64, QString(), 1);
    TClientRestRequest_PrevVersionData_Executor exec;
    // The error text starts non-empty to prove that a successful Read clears it.
    QString path, errore = u"old"_s;
    ASSERT_TRUE(exec.Read(path, errore)) << errore.toStdString();
    EXPECT_TRUE(errore.isEmpty());
    // The path is cleaned first, so a trailing separator in the returned value makes no
    // difference.
    EXPECT_EQ(QDir::cleanPath(path), PrevDataCS());
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(PrevDataCS() + u"/prenotazioni_2023.json"_s), QByteArray("{\"bookings\":[]}"));
    EXPECT_TRUE(QFileInfo::exists(PrevDataCS() + u"/immagini/pac_1.png"_s));
    EXPECT_FALSE(QFileInfo::exists(PrevDataCS() + u"/immagini/Thumbs.db"_s));
    EXPECT_FALSE(QFileInfo::exists(PrevDataCS() + u"/THUMBS.DB"_s));
    EXPECT_TRUE(Server.CallsOf(kRead).value(0).RequestText().contains(u"\"cmdName\":\"previousVersion imported data read\""_s));
}

// The message depends on the stage that failed. A failed request gives the request text followed
// by a support block with the detail; a reply that arrived but cannot be unpacked gives the local
// recording text alone.
TEST_F(PrevVersionDataOnServer, AFailedReadSaysWhatFailedAndWhere) {
    const QString kRichiesta = u"Si è verificato un errore durante la richiesta al server dei dati precedenti."_s;
    const QString kRegistrazione =
        u"Si è verificato un errore durante la registrazione locale dei dati precedenti inviati dal server."_s;
    struct TCaso {
        const char* Nome;
        FakeReply Risposta;
        QString Errore;
    };
    // ResponseEnvelope needs a call to answer, but these replies are built before any request is
    // made, so one is written by hand with the service method and the command name.
    const FakeLanCall call{"POST", QString(), QByteArray(), u"GetPOs"_s, {}, kRead, QString(), QByteArray(), QString()};
    // The unpacking cases fail one step later each time: "@@@" is outside the base64 alphabet,
    // "AAAA" decodes to three zero bytes that are no zip, and the last is a real zip with a bad
    // entry name.
    const QList<TCaso> casi = {
        {"refused", FakeReply::Text(FakeLanServer::ResponseEnvelope(call, false, QString(), u"Importazione non eseguita"_s)),
         kRichiesta + u"\n\nInformazioni per il supporto tecnico:\nImportazione non eseguita"_s},
        {"not an envelope", FakeReply::Text(u"{}"_s),
         kRichiesta + u"\n\nInformazioni per il supporto tecnico:\nLa risposta restituita dal server non è una risposta valida."_s},
        {"not base64", FakeReply::Text(FakeLanServer::ResponseEnvelope(call, true, u"@@@"_s, QString(), 1)), kRegistrazione},
        {"not a zip", FakeReply::Text(FakeLanServer::ResponseEnvelope(call, true, u"AAAA"_s, QString(), 1)), kRegistrazione},
        // An entry that would land outside the folder is refused.
        {"outside the folder",
         FakeReply::Text(FakeLanServer::ResponseEnvelope(
             call, true, QString::fromLatin1(calvexa_test::ZipBytes({{"../fuori.json", "{}"}}).toBase64()), QString(), 1)),
         kRegistrazione},
    };
    for (const TCaso& c : casi) {
        Server.SetReply(kRead, c.Risposta);
        TClientRestRequest_PrevVersionData_Executor exec;
        QString path, errore;
        EXPECT_FALSE(exec.Read(path, errore)) << c.Nome;
        EXPECT_EQ(errore, c.Errore) << c.Nome;
    }
    // From PrevDataCS, "../fuori.json" would land in the season folder, which is why the file is
    // looked for there.
    EXPECT_FALSE(QFileInfo::exists(FDocs.Season() + u"/fuori.json"_s));

    // With the server stopped there is no reply at all. This has to follow the loop, whose cases
    // need the server running.
    Server.Stop();
    TClientRestRequest_PrevVersionData_Executor exec;
    QString path, errore;
    EXPECT_FALSE(exec.Read(path, errore));
    EXPECT_EQ(errore, kRichiesta + u"\n\nInformazioni per il supporto tecnico:\nIl server non ha restituito un risultato."_s);
    bool esistono = true;
    // CheckExists must reset both values even when the request gets no answer, so they start as
    // true and 5.
    int32_t anno = 5;
    EXPECT_FALSE(exec.CheckExists(esistono, anno));
    EXPECT_FALSE(esistono);
    EXPECT_EQ(anno, 0);
    // LastSendMessage gives the bare reason, without the opening sentence and support heading that
    // Read puts around it.
    EXPECT_EQ(exec.LastSendMessage(), u"Il server non ha restituito un risultato."_s);
}

TEST(PrevVersionCheckResponse, TheJSONFormAndItsErrors) {
    const TImportedPrevVersionOnServer_CheckResponse r(TPreviousData_CheckResult::pdcr_Importing, u"Città"_s, 2023);
    const QString testo = TImportedPrevVersionOnServer_CheckResponse_JSONSerializer::Serialize(&r);
    EXPECT_EQ(testo, u"{\"prevDataCheck\":{\"state\":2,\"stateDisplayText\":\"Citt\\u00E0\",\"importedYear\":2023}}"_s);
    EXPECT_EQ(TImportedPrevVersionOnServer_CheckResponse_JSONSerializer::Serialize(nullptr), QString());
    // Default values are left out when writing: no data, no text and year 0 leave only the empty
    // wrapper.
    const TImportedPrevVersionOnServer_CheckResponse vuota(TPreviousData_CheckResult::pdcr_NotExists, QString(), 0);
    EXPECT_EQ(TImportedPrevVersionOnServer_CheckResponse_JSONSerializer::Serialize(&vuota), u"{\"prevDataCheck\":{}}"_s);

    QString errore;
    const auto letta = TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(testo, errore);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->GetImportState(), TPreviousData_CheckResult::pdcr_Importing);
    EXPECT_EQ(letta->GetImportStateAsDisplayText(), u"Città"_s);
    EXPECT_EQ(letta->GetImportedPrevYear(), 2023);

    const QString kD = u"[ImportedPrevVersionOnServer_CheckResponse_JSONDeserializer]"_s;
    // Missing text, broken JSON and a root that is not an object are reported through the error
    // text with an empty result. The same variable is used for all three, so each call must
    // replace the previous message.
    for (const auto& [json, atteso] : QList<QPair<QString, QString>>{
             {QString(), kD + u" Argument is null: JSONText."_s},
             {u"{"_s, kD + u" Error: JSON parse failed."_s},
             {u"[1]"_s, kD + u" Error: JSON root is \"TJSONArray\"."_s},
         }) {
        EXPECT_FALSE(TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(json, errore)) << json.toStdString();
        EXPECT_EQ(errore, atteso);
    }
    // Unlike the cases above, a wrapper holding a number instead of an object throws, so a caller
    // cannot rely on the error text alone.
    EXPECT_ANY_THROW((void)TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(u"{\"prevDataCheck\":3}"_s, errore));

    EXPECT_EQ(TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult::pdcr_NotExists), u"no"_s);
    EXPECT_EQ(TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult::pdcr_Exists), u"exists"_s);
    EXPECT_EQ(TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult::pdcr_Error), u"error"_s);
    // Here a value outside the four states throws, whereas CheckExists reads an unknown state from
    // the server as no data.
    EXPECT_ANY_THROW((void)TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult(7)));
}

}  // namespace PrevVersionData_Executor_Test_detail
