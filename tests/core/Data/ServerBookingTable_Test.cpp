// The server's bookings table read as the server's REST framework serves it: one SELECT in the
// URL with inline parameters, replies in either table form, errors as the framework returns them.
// Expectations are written by hand from the framework's protocol sheet, never from the client.

#include <gtest/gtest.h>

#include <QLocale>
#include <QTcpSocket>
#include <functional>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "FakeLanServer.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_ORM_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "RESTClient/mORMotClient_Unit.h"

using namespace Qt::StringLiterals;

namespace ServerBookingTable_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeTableForm;
using DateTimeCore::EncodeDate;

namespace {

// Starts a fake server, points the device's saved configuration and client controller at it, and
// drives reads of the Booking table from the wire up to the occupancy of the beach. Bookings enter
// the fake as JSON, and its table form can be switched, so the same assertions run over several
// encodings. The fake records its calls, which lets tests check exact request lines, and scripted
// replies bring out the error texts. Other tests give the encoder and the table parser literal
// input or talk to the fake over a raw socket. Controller, retry pause and clock are static
// settings that outlive a fixture, so they are reset at the end.
TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

// Name becomes the suffix of the test's name, for which GoogleTest wants unique names made of
// letters and digits.
struct TFormCase {
    const char* Name;
    FakeTableForm Form;
};

// Starts from the default form and sets six switches by position. They are all bool, so the
// compiler does not notice two swapped arguments; check the order when adding a case.
FakeTableForm Form(bool a_expanded, bool a_rowCountFirst, bool a_rowId, bool a_trueFalse, bool a_numbersAsText,
                   bool a_variantsAsJSON) {
    FakeTableForm f;
    f.Expanded = a_expanded;
    f.RowCountFirst = a_rowCountFirst;
    f.IdAsRowID = a_rowId;
    f.BooleansAsTrueFalse = a_trueFalse;
    f.NumbersAsText = a_numbersAsText;
    f.VariantsAsJSON = a_variantsAsJSON;
    return f;
}

// Every form a server built on the framework may answer in.
const std::vector<TFormCase>& Forms() {
    // Built on the first call, so the list is ready whenever the suite is instantiated, whatever
    // the order in which globals are initialised.
    static const std::vector<TFormCase> forms = {
        {"Expanded", Form(true, false, false, false, false, false)},
        {"NonExpanded", Form(false, false, false, false, false, false)},
        {"NonExpandedRowCountFirst", Form(false, true, false, false, false, false)},
        {"ExpandedRowIDTrueFalseNumbersAsText", Form(true, false, true, true, true, true)},
        {"NonExpandedRowIDTrueFalseNumbersAsText", Form(false, true, true, true, true, true)},
    };
    return forms;
}

// A device in server mode ("dbLoc.json" names the fake), its own embedded database beside it.
class ServerTableFixture {
public:
    // The order counts: the port is known only once the server runs, and both the controller and
    // the saved configuration need it. The last assertion confirms that the saved configuration
    // puts the device in server mode; without it the reads could go to the embedded database.
    void Start(uint32_t a_receiveMs = 3000) {
        ASSERT_TRUE(Server.Start());
        // A short pause between retries keeps the failure cases quick. Stop sets 100 again.
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        Connect(Server.Port(), a_receiveMs);
        const TDbLocationCfg cfg = restclient_test::LanCfg(Server.Port());
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
        ASSERT_TRUE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
    }
    void Connect(quint16 a_port, uint32_t a_receiveMs) {
        Controller = restclient_test::LanController(a_port, restclient_test::TimeoutsFactory(1000, 1000, a_receiveMs));
        (void)Controller->Connect();
        // The lambda holds its own shared pointer, so the controller stays alive for the code that
        // asks for it until something else is installed.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }
    // Takes the controller out of the static access before the fixture goes away. It leaves the
    // fake server running, and must be called by each test or TearDown that called Start.
    void Stop() {
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
    }
    // Rossi on {A1} 1-3 July, Bianchi on {A2} 5-6 July, Verdi on {A3} 10 July.
    QList<int64_t> AddThree() {
        // The code of a booking is the first three letters of the guest in capitals, such as ROS.
        // The booking reaches the fake as the JSON that the program's own writer produces.
        const auto add = [this](const QString& a_guest, TDateTime a_from, TDateTime a_to, const QString& a_spot) {
            auto b = booking_db_test::Booking(a_guest.left(3).toUpper(), a_from, a_to, a_spot, a_guest);
            return Server.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
        };
        // The elements of a braced list are evaluated from left to right, so the ids come back as
        // Rossi, Bianchi, Verdi. Tests rely on ids[1] and ids[2] meaning the last two.
        return {add(u"Rossi"_s, J(1), J(3), u"{A1}"_s), add(u"Bianchi"_s, J(5), J(6), u"{A2}"_s),
                add(u"Verdi"_s, J(10), J(10), u"{A3}"_s)};
    }
    // Both ends count when the period is matched. From 3 to 5 July it finds Rossi, who leaves on
    // the 3rd, and Bianchi, who arrives on the 5th.
    static std::unique_ptr<TDBRec_PO_SelectArgs> Period(TDateTime a_from, TDateTime a_to) {
        auto args = std::make_unique<TDBRec_PO_SelectArgs>();
        args->FDataOraDa = a_from;
        args->FDataOraA = a_to;
        return args;
    }
    // Sorted, so the result does not depend on the order of the server's rows. A null list gives
    // no names, just as an empty one does, so a test that must tell failure from no match has to
    // check the pointer as well.
    static QStringList Guests(const TElencoDi_Prenotazione* a_list) {
        QStringList names;
        if (a_list)
            for (const auto& b : a_list->List()) names << b->OspiteNome;
        names.sort();
        return names;
    }
    // Every table read the fake received.
    QList<FakeLanCall> TableReads() const {
        // Start already causes calls when it connects, so the fake's record holds more than table
        // reads. The name prefix picks out the reads.
        QList<FakeLanCall> reads;
        for (const FakeLanCall& c : Server.Calls())
            if (c.CommandName.startsWith(u"ORM."_s)) reads << c;
        return reads;
    }

    TTempDocumentsFolder FDocs;
    booking_db_test::TBookingDbFixture Db;
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

// The parameter is an index into Forms(), not the form itself.
class ServerBookingTableFormsTest : public ::testing::TestWithParam<int>, public ServerTableFixture {
protected:
    void SetUp() override {
        Start();
        // Set after Start, so it governs the answers to the reads made by the test body.
        Server.SetTableForm(Forms()[size_t(GetParam())].Form);
    }
    void TearDown() override { Stop(); }
};

std::string FormName(const ::testing::TestParamInfo<int>& a_info) { return Forms()[size_t(a_info.param)].Name; }

}  // namespace

// ---- every read of the table, in each form the server may answer

TEST_P(ServerBookingTableFormsTest, PeriodCountStatesAndOneRowReadInEveryForm) {
    const QList<int64_t> ids = AddThree();
    TPrenotazione_RepRestMortmot_Model repo;

    // The end carries a time of day, noon on 31 July, so a bound need not be a midnight.
    const auto july = repo.SelectMany(Period(J(1), J(31) + 0.5));
    ASSERT_TRUE(july) << repo.LastErrorText().toStdString();
    EXPECT_EQ(Guests(july.get()), QStringList({u"Bianchi"_s, u"Rossi"_s, u"Verdi"_s}));
    // The id of a booking read from the server is the server's row number as text, so it must
    // convert back to one of the numbers the fake gave out. The single position shows that the
    // nested data came through too.
    for (const auto& b : july->List()) {
        EXPECT_TRUE(ids.contains(b->Id.toLongLong())) << b->Id.toStdString();
        ASSERT_EQ(b->PosizioniSullaSpiaggia()->List().size(), 1u);
    }
    EXPECT_TRUE(repo.LastErrorText().isEmpty());

    // A period that overlaps two of them, and one that overlaps none: an empty list, not a failure.
    EXPECT_EQ(Guests(repo.SelectMany(Period(J(3), J(5))).get()), QStringList({u"Bianchi"_s, u"Rossi"_s}));
    const auto august = repo.SelectMany(Period(EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 31)));
    ASSERT_TRUE(august) << repo.LastErrorText().toStdString();
    EXPECT_EQ(august->Count(), 0);

    EXPECT_EQ(repo.Count(), 3);
    // AddThree sets no state of its own, and all three are expected under the plain booking state.
    EXPECT_EQ(repo.SelectCount_Stato()->GetNumero(int32_t(TPOTipo_Enum::POTipo_Prenotazione)), 3);
    EXPECT_TRUE(repo.LastErrorText().isEmpty());

    QString error;
    const auto one = TORM::SelectOne(ids[1], &error);
    ASSERT_TRUE(one) << error.toStdString();
    EXPECT_EQ(one->ID, ids[1]);
    EXPECT_EQ(one->OspiteNome, u"Bianchi"_s);
    EXPECT_FALSE(one->Pagato);
    // No booking has this number. The result is null and the reason comes back in the text, which
    // tells a missing row from a failed request.
    EXPECT_FALSE(TORM::SelectOne(999, &error));
    EXPECT_TRUE(error.contains(u"nessun record con id 999"_s)) << error.toStdString();

    // Changed since a time: the framework's "ModTime > ?" with the time inline.
    Server.SetBookingModTime(ids[2], int64_t(1) << 40);
    // Asks from one below the time just set, so the strict comparison lets Verdi through and the
    // other two stay out. The cast to 64 bits comes before the shift, since shifting a 32-bit int
    // by 40 is undefined.
    const auto changed = repo.GetPOModificate((int64_t(1) << 40) - 1);
    EXPECT_EQ(Guests(changed.get()), QStringList({u"Verdi"_s}));
}

// Zero is a real answer here: Count gives -1 when the read fails. In the same way the list must
// exist and be empty, not null, also when no selection arguments are given.
TEST_P(ServerBookingTableFormsTest, AnEmptyTableCountsZero) {
    TPrenotazione_RepRestMortmot_Model repo;
    EXPECT_EQ(repo.Count(), 0);
    const auto none = repo.SelectMany(nullptr);
    ASSERT_TRUE(none) << repo.LastErrorText().toStdString();
    EXPECT_EQ(none->Count(), 0);
}

// The upper bound of Range is excluded, so five forms give indexes 0 to 4. A form added to Forms()
// is tested without a change here.
INSTANTIATE_TEST_SUITE_P(ServerTableForms, ServerBookingTableFormsTest, ::testing::Range(0, int(Forms().size())),
                         FormName);

// ---- the requests, byte for byte

class ServerBookingTableTest : public ::testing::Test, public ServerTableFixture {
protected:
    // No table form is chosen, so the fake answers in its default one unless a test sets another.
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
};

// The packed times keep seconds and minutes in 6 bits each, hours and day - 1 in 5 each, month - 1
// in 4 and the year above. 15 July 2024 14:30 is 2024<<26 + 6<<22 + 14<<17 + 14<<12 + 30<<6 =
// 135855400832. For 1 January 2025 the parts below the year are zero, leaving 2025<<26 =
// 135895449600. Values packed this way sort like the times, so SQL can compare them as integers.
TEST_F(ServerBookingTableTest, ThePeriodSelectAndTheCountAreOneSqlInTheUrlWithInlineValues) {
    TPrenotazione_RepRestMortmot_Model repo;
    // From 15 July 2024 14:30 to 1 January 2025: packed 135855400832 and 135895449600.
    ASSERT_TRUE(repo.SelectMany(Period(DateTimeCore::EncodeDateTime(2024, 7, 15, 14, 30, 0, 0), EncodeDate(2025, 1, 1))));
    ASSERT_NE(repo.Count(), -1);
    const QList<FakeLanCall> reads = TableReads();
    // One call for the rows and one for the count, so a retry or a second page would fail here.
    ASSERT_EQ(reads.size(), 2);
    // The bounds cross over: the start column is compared with the end of the period and the end
    // column with its start, which is the test for overlap. Column order and the plus signs
    // matter, because the whole line is compared.
    const QByteArray expectedSelect =
        "GET /cx?sql=select+RowID%2CCreateTime%2CModTime%2CDeletedTime%2CUID%2CCodice%2CStato%2CRecGruppoUID"
        "%2CRecGruppoNum%2COspiteTipo%2COspiteNome%2COspiteTel%2COspiteEMail%2COspiteIndirizzo%2CNumAdulti"
        "%2CNumMinori%2CNumBambini%2CTotaleGG%2CTotaleNotti%2CTotalePosti%2CResourceItem%2CDateTimeStart"
        "%2CDateTimeEnd%2CDescription%2CCheckIn%2CCheckInDT%2CCheckOut%2CCheckOutDT"
        "%2CModalitaDiPagamentoDescrizione%2CTotaleAcquisti%2CTotalePagato%2CTotaleDaPagare%2CPagato%2CPagatoDT"
        "%2CPagatoDescrizione%2CData%2CDataJson%2CData2Json+from+Booking"
        "+where+DateTimeStart%3C%3D%3A%28135895449600%29%3A+and+DateTimeEnd%3E%3D%3A%28135855400832%29%3A"
        " HTTP/1.1";
    EXPECT_EQ(reads[0].RequestLine, expectedSelect);
    EXPECT_TRUE(reads[0].Body.isEmpty());
    EXPECT_EQ(reads[1].RequestLine, QByteArray("GET /cx?sql=SELECT+COUNT%28%2A%29+AS+count_total+FROM+Booking HTTP/1.1"));
}

TEST_F(ServerBookingTableTest, AGuestNameWithAQuoteAndABackslashNeverReachesARequest) {
    AddThree();
    const QString guest = u"O\"Br\\ien"_s;
    // Lies within the period read below, as do Rossi and Bianchi, so the name has something to
    // filter out.
    auto b = booking_db_test::Booking(u"OBR"_s, J(2), J(4), u"{A4}"_s, guest);
    (void)Server.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
    // Forgets the calls made so far, so the checks at the end see the reading alone.
    Server.ClearCalls();

    auto filter = TRepository_Prenotazioni_Select_Args30gen::Create();
    filter->GetPeriodBuilder()->ImpostaPeriodo(J(1), J(7));
    filter->SetClienteNome(guest);
    filter->Build();
    const auto selection = TRepository_Prenotazioni::LeggiPrenotazioni(filter);
    const auto list = selection->TakePOList();
    ASSERT_TRUE(list);
    // The name filters the period's bookings on this device; the server only saw the period.
    EXPECT_EQ(Guests(list.get()), QStringList({guest}));
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(Server.Calls().isEmpty());
    // Looks for the letters between the quote and the backslash. Percent-encoding would alter
    // those two characters but leave the letters as they are, so the name would be found in plain
    // or encoded form.
    for (const FakeLanCall& c : Server.Calls()) {
        EXPECT_FALSE(c.RequestLine.contains("Br")) << c.RequestLine.toStdString();
        EXPECT_FALSE(c.Path.contains(u"Br"_s)) << c.Path.toStdString();
        EXPECT_FALSE(c.Body.contains("Br")) << c.Body.toStdString();
    }
}

// ---- failures as the framework returns them

namespace {
// Arrange gets a fixture that is already running and breaks it in one way. Said is a part of the
// expected text, not all of it.
struct TFailureCase {
    const char* Name;
    std::function<void(ServerTableFixture&)> Arrange;
    const char16_t* Said;  // what the failure text must say
};
}  // namespace

TEST(ServerBookingTableFailureTest, EachFailureIsToldAndNothingIsWrittenLocally) {
    // Makes a function that sets one reply for the table reads. It keeps its own copy of the
    // reply, as the cases run after this call has returned. The reply is set and not queued,
    // because the count, the selection and the sync each ask in turn.
    const auto script = [](FakeReply a_reply) {
        return [a_reply](ServerTableFixture& f) { f.Server.SetReply(u"ORM.Execute"_s, a_reply); };
    };
    // The replies range from errors in JSON to text that is no table at all. The half table
    // announces two columns but has three entries, so its only row is cut short. In the time-out
    // case the reply waits 1500 ms while the client is started with a limit of 600.
    const std::vector<TFailureCase> cases = {
        {"BadRequest",
         script(FakeReply::Raw("{\r\n\"errorCode\":400,\r\n\"errorText\":\"Bad Request\"\r\n}", 400)),
         u"il server ha risposto con un errore. HTTP 400: Bad Request"},
        {"Forbidden",
         script(FakeReply::Raw("{\r\n\"errorCode\":403,\r\n\"errorText\":\"Authentication Failed: Invalid signature (0)\"\r\n}",
                               403)),
         u"il server ha rifiutato la richiesta (diritti di accesso o autenticazione). HTTP 403: Authentication Failed: "
         u"Invalid signature (0)"},
        {"Exception",
         script(FakeReply::Raw("{\r\n\"errorCode\":500,\r\n\"error\":\r\n{\"EConvertError\":{\"EConvertError\":\"'abc' is "
                               "not a valid integer value\"}}\r\n}",
                               500)),
         u"HTTP 500: EConvertError: 'abc' is not a valid integer value"},
        {"Garbage", script(FakeReply::NotJSON()), u"la risposta del server non è una tabella."},
        {"HalfATable", script(FakeReply::Raw("{\"fieldCount\":2,\"values\":[\"ID\",\"Codice\",7],\"rowCount\":1}")),
         u"la risposta del server non è una tabella."},
        {"TimeOut", script(FakeReply::Raw("[]").Delay(1500)), u"server non raggiungibile o senza risposta. Receive time-out"},
        {"Refused", [](ServerTableFixture& f) { f.Server.Stop(); }, u"server non raggiungibile o senza risposta."},
    };
    // The sync takes this season's bookings of the device.
    TClock::SetFixedNow(J(1) + 0.4);
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new fixture for each case, so neither a scripted reply nor a stored booking carries
        // over to the next.
        ServerTableFixture f;
        f.Start(600);
        // One booking of this device waiting to go to the server.
        TBooking_RepositoryEmbedded local;
        auto mine = booking_db_test::Booking(u"LOC1"_s, J(2), J(3), u"{A1}"_s, u"Locale"_s);
        ASSERT_TRUE(local.Insert(mine.get(), 1, nullptr, nullptr));
        // Comes after Start, so the client connects while the server still answers normally and
        // the failure hits the reads.
        c.Arrange(f);

        TPrenotazione_RepRestMortmot_Model repo;
        // -1 keeps a failed count apart from the 0 of an empty table.
        EXPECT_EQ(repo.Count(), -1);
        const QString said = QString::fromUtf16(c.Said);
        EXPECT_TRUE(repo.LastErrorText().startsWith(u"Lettura della tabella Booking sul server 127.0.0.1:"_s))
            << repo.LastErrorText().toStdString();
        EXPECT_TRUE(repo.LastErrorText().contains(said)) << repo.LastErrorText().toStdString();
        // A 403 is an answer, so the text must not claim that the server could not be reached.
        if (c.Name == std::string("Forbidden")) {
            EXPECT_FALSE(repo.LastErrorText().contains(u"raggiungibile"_s));
        }
        // Null, not an empty list: a caller must be able to tell that nothing was learned about
        // the period.
        EXPECT_FALSE(repo.SelectMany(ServerTableFixture::Period(J(1), J(31))));
        EXPECT_TRUE(repo.LastErrorText().contains(said)) << repo.LastErrorText().toStdString();

        // Without the server's list the sync moves nothing: the local booking stays, none is sent.
        TThreadStringBuilder log;
        // Taking the failed read for an empty table would make the local booking look missing on
        // the server. The checks below therefore look at both sides: still one booking here, no
        // save call and no booking there.
        TProgetto_CacheLocale_StateMachine::SyncBookings_ClientToServer(&log);
        EXPECT_TRUE(log.ToString().contains(u"[Sync Booking C->S] Server: SELECT failed."_s)) << log.ToString().toStdString();
        EXPECT_TRUE(log.ToString().contains(said)) << log.ToString().toStdString();
        EXPECT_EQ(local.Count(), 1);
        EXPECT_EQ(f.Server.CountOf(u"saveBooking"_s), 0);
        EXPECT_EQ(f.Server.BookingCount(), 0);
        // Called while the fixture still exists, so the next case does not start with this case's
        // controller installed.
        f.Stop();
    }
    TClock::SetFixedNow(0);
}

// ---- the beach state in server mode, from the server's table

TEST_F(ServerBookingTableTest, ThePeriodReadFromTheServersTableShowsTheThreeBookingsOnTheirSpots) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Fixes the present at 09:36 on 1 July, as 0.4 of a day is 9.6 hours. The result then does not
    // depend on the day the test is run.
    TClock::SetFixedNow(J(1) + 0.4);
    for (const bool expanded : {true, false}) {
        SCOPED_TRACE(expanded);
        // The first pass reads the expanded form with plain ids and numeric booleans. The second
        // reads the other form with the row count first, RowID as the id and booleans as words.
        Server.SetTableForm(Form(expanded, !expanded, !expanded, !expanded, false, false));
        // The bookings stay in the fake between the passes. Adding them again would make six and
        // break the count of three below.
        if (Server.BookingCount() == 0) AddThree();
        auto filter = TRepository_Prenotazioni_Select_Args30gen::Create();
        filter->GetPeriodBuilder()->ImpostaPeriodo(J(1), J(10));
        filter->Build();
        const auto period = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(J(1), true, J(10), true);
        const std::shared_ptr<const TTopologia> beach = beach_reading_test::Beach(4);
        // The selection reading: in server mode its bookings come from the server's table.
        std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> r = TThreadLetturaStatoSpiaggia::LetturaEmbedded(filter);
        // This test takes the two steps of the reading separately: first the bookings, then the
        // occupancy. The first must have succeeded before the second has anything to work on.
        ASSERT_TRUE(r->LetturaOK()) << r->MessaggioDiErrore().toStdString();
        r->SetTopologia(beach);
        // Fills the same result object through a plain pointer. The result and the period remain
        // owned here and are alive for the checks that follow.
        TThreadLetturaStatoSpiaggia::LetturaStatoSpiaggia_CalcolaOccupazione(r.get(), filter, period.get(), beach);
        ASSERT_TRUE(r->POList());
        EXPECT_EQ(r->POList()->Count(), 3);
        ASSERT_TRUE(r->StatoOccupazioneCelle());
        // Each spot busy for its booking's days: Rossi 3 on {A1}, Bianchi 2 on {A2}, Verdi 1 on {A3}.
        const std::pair<QString, int> busy[] = {{u"{A1}"_s, 3}, {u"{A2}"_s, 2}, {u"{A3}"_s, 1}};
        for (const auto& [spot, days] : busy) {
            SCOPED_TRACE(spot.toStdString());
            EXPECT_NE(r->StatoOccupazioneCelle()->GetStatoPOCella(spot), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
            const TCellaStatoPO_Item* item = r->StatoOccupazioneCelle()->GetStatoCella(spot);
            ASSERT_TRUE(item);
            // The figure adds up days and not bookings, whatever the member's name suggests:
            // Rossi's one booking from 1 to 3 July gives 3.
            EXPECT_EQ(item->NumeroDiPrenotazioniNelPeriodo, days);
        }
        // The spot has no booking in the fake, and the state is asked directly, so the answer for
        // an unbooked spot is covered as well.
        EXPECT_EQ(r->StatoOccupazioneCelle()->GetStatoPOCella(u"{A4}"_s),
                  TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
    }
    TClock::SetFixedNow(0);
}

// ---- the wire forms themselves

TEST(ServerTableWire, ValuesAreEncodedAndBoundInTheFrameworksInlineForm) {
    // Spaces become plus signs, while commas, comparison signs, colons and brackets are
    // percent-encoded. The brackets and colons around a number are the inline parameter marks and
    // are encoded like the rest.
    EXPECT_EQ(TSQLWire::UrlEncode(u"select RowID,Name,StartTime,EndTime,Paid from Booking where "
                                  u"StartTime<=:(135895449600): and EndTime>=:(135855400832):"_s),
              QByteArray("select+RowID%2CName%2CStartTime%2CEndTime%2CPaid+from+Booking+where+StartTime%3C%3D%3A%2813589544"
                         "9600%29%3A+and+EndTime%3E%3D%3A%28135855400832%29%3A"));
    // Letters, underscore, hyphen, dot and tilde stay as they are. Star and slash are encoded, and
    // the accented letter becomes its two UTF-8 bytes, C3 and A8.
    EXPECT_EQ(TSQLWire::UrlEncode(u"a_b-c.d~e*f/è"_s), QByteArray("a_b-c.d~e%2Af%2F%C3%A8"));
    EXPECT_EQ(TSQLWire::FormatBind(u"select RowID,Name from Booking where Name=?"_s, {TSQLWire::InlineText(u"O\"Neil"_s)}),
              u"select RowID,Name from Booking where Name=:(\"O\"\"Neil\"):"_s);
    // Each quote is doubled and the backslash is left alone, so two quotes become four. The
    // closing mark inside the text stays untouched, since the doubled quotes tell where the text
    // really ends.
    EXPECT_EQ(TSQLWire::InlineText(u"a\\b\"\"):c"_s), u":(\"a\\b\"\"\"\"):c\"):"_s);
    // Values are used up from left to right. Three marks with two values leave the last one
    // without a value, and it becomes null.
    EXPECT_EQ(TSQLWire::FormatBind(u"a<? and b>? and c=?"_s, {TSQLWire::InlineInt64(1), TSQLWire::InlineInt64(-2)}),
              u"a<:(1): and b>:(-2): and c=:(null):"_s);
}

// The texts refused at the end show what is checked. With two columns, three entries do not fill
// whole rows. With one column, a header and one value make one row, which contradicts a row count
// of 2. A header entry must be text, so 7 is no column name. An error object has neither shape and
// is refused as well.
TEST(ServerTableWire, BothTableFormsReadByMemberNameWithEitherIdAndBooleansAndNumbersAsText) {
    // The same two rows four times. The members stand in different orders, with the column count
    // last in the fourth, so the parser cannot depend on their sequence.
    const char* forms[] = {
        R"([{"ID":7,"Name":"Rossi","StartTime":135855400832,"EndTime":135895449600,"Paid":1},)"
        R"({"ID":9,"Name":"O\"Neil","StartTime":135855400832,"EndTime":135855400832,"Paid":0}])",
        R"({"fieldCount":5,"values":["ID","Name","StartTime","EndTime","Paid",7,"Rossi",135855400832,135895449600,1,)"
        R"(9,"O\"Neil",135855400832,135855400832,0],"rowCount":2})",
        R"({"fieldCount":5,"rowCount":2,"values":["RowID","Name","StartTime","EndTime","Paid",7,"Rossi",135855400832,)"
        R"(135895449600,true,9,"O\"Neil",135855400832,135855400832,false]})",
        R"({"values":["rowid","Name","StartTime","EndTime","Paid","7","Rossi","135855400832","135895449600","1",)"
        R"("9","O\"Neil","135855400832","135855400832","0"],"rowCount":"2","fieldCount":5})",
    };
    for (const char* json : forms) {
        SCOPED_TRACE(json);
        const auto table = TSQLTableJSON::FromJSON(json);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->RowCount(), 2);
        // The column is found whether the table calls it ID, RowID or rowid, and the next line
        // asks for it in small letters.
        EXPECT_EQ(table->FieldAsInt64(0, u"ID"_s), 7);
        EXPECT_EQ(table->FieldAsInt64(1, u"id"_s), 9);
        EXPECT_EQ(table->FieldAsText(1, u"Name"_s), u"O\"Neil"_s);
        EXPECT_EQ(table->FieldAsInt64(0, u"EndTime"_s), 135895449600);
        // The record reads the same row in any of the forms.
        const auto first = TSQLRecordBooking::FromJSONObject(*table->Row(0));
        EXPECT_EQ(first->ID, 7);
    }
    // Booleans and amounts as the record reads them, both ways.
    for (const char* row : {R"({"RowID":"3","pagato":true,"CheckIn":1,"Stato":"2","TotalePagato":"12.5"})",
                            R"({"ID":3,"Pagato":"true","CheckIn":"1","Stato":2,"TotalePagato":12.5})"}) {
        SCOPED_TRACE(row);
        // The brackets turn a single object into an expanded table of one row.
        const auto table = TSQLTableJSON::FromJSON(QByteArray("[") + row + "]");
        ASSERT_TRUE(table);
        const auto r = TSQLRecordBooking::FromJSONObject(*table->Row(0));
        EXPECT_EQ(r->ID, 3);
        // Reached from the word true with and without quotes, and from a member name in small
        // letters. CheckIn below covers 1 as a number and as text.
        EXPECT_TRUE(r->Pagato);
        EXPECT_TRUE(r->CheckIn);
        EXPECT_EQ(r->Stato, 2);
        // The raw value counts ten-thousandths, so 12.5 is 125000. It must be the same whether the
        // amount arrives as a number or as text.
        EXPECT_EQ(r->TotalePagato, Currency::FromRaw(125000));
    }
    // Empty in either form; the counts of both forms.
    for (const char* empty : {R"({"fieldCount":5,"values":["ID","Name","StartTime","EndTime","Paid"],"rowCount":0})",
                              R"({"fieldCount":1,"rowCount":0,"values":["ID"]})", "[]"}) {
        const auto table = TSQLTableJSON::FromJSON(empty);
        ASSERT_TRUE(table) << empty;
        // The bare array names no columns at all, yet it is a valid table without rows and not a
        // refusal.
        EXPECT_EQ(table->RowCount(), 0);
    }
    EXPECT_EQ(TSQLTableJSON::FromJSON(R"([{"n":42}])")->FieldAsInt64(0, u"n"_s), 42);
    EXPECT_EQ(TSQLTableJSON::FromJSON(R"({"fieldCount":1,"values":["n",42],"rowCount":1})")->FieldAsInt64(0, u"n"_s), 42);
    // Neither form: refused.
    for (const char* bad : {"", "<html></html>", "42", "\"text\"", "[1,2]", R"({"values":["ID",1]})",
                            R"({"fieldCount":0,"values":[]})", R"({"fieldCount":2,"values":["ID","Name",7]})",
                            R"({"fieldCount":1,"values":["ID",7],"rowCount":2})",
                            R"({"fieldCount":1,"values":[7,8]})", R"({"errorCode":400,"errorText":"Bad Request"})"})
        EXPECT_FALSE(TSQLTableJSON::FromJSON(bad)) << bad;
}

// ---- the HTTP layer against the framework's protocol

TEST(ServerTableWire, TheServiceLayerSpeaksTheFrameworksForms) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    auto client = std::make_shared<TSQLRestClientHTTP>(FakeLanServer::Address(), server.Port(), GetServerDataModel(u"cx"_s),
                                                       false, QString(), QString(), 2000, 2000, 2000);
    // The server clock, named as the framework names it.
    ASSERT_TRUE(client->Connect());
    // If no call was recorded, value(0) gives an empty one and the comparison fails without
    // reading past the list.
    EXPECT_EQ(server.Calls().value(0).RequestLine, QByteArray("GET /cx/TimeStamp HTTP/1.1"));

    // Results as an array, with an instance id, or as an object of named outputs.
    server.QueueReply(u"Project_GetLastModTime"_s,
                      FakeReply::Raw(R"({"result":{"a_lastModTime":"x","a_isDefault":true,"a_defaultProjectId":"5","Result":true}})"));
    server.QueueReply(u"Booking_DeleteAll"_s, FakeReply::Raw(R"({"result":[true],"id":5})"));
    // The 4 is the number of outputs expected. The object's members become items in the order they
    // are written, so the first is a_lastModTime and the fourth is Result.
    const auto outputs = client->CallRemoteService(u"CalvexaServerMethods"_s, u"Project_GetLastModTime"_s, 4, TJSONArray());
    ASSERT_EQ(outputs->Count(), 4);
    EXPECT_EQ(outputs->Items(0)->Value(), u"x"_s);
    EXPECT_TRUE(outputs->Items(3)->IsTrue());
    EXPECT_TRUE(client->CallRemoteService(u"CalvexaServerMethods"_s, u"Booking_DeleteAll"_s, 1, TJSONArray())
                    ->Items(0)
                    ->IsTrue());
    // Queued before the proxy is built, because its constructor asks for the contract.
    server.QueueReply(u"_contract_"_s, FakeReply::Raw(R"({"result":{"contract":"27E14B16FB6B4E7F"}})"));
    EXPECT_NO_THROW(TServiceCalvexaServerMethods proxy(client));

    // Errors in the framework's words; a refusal of its rights is said to be one.
    const struct {
        QByteArray Body;
        int Status;
        const char16_t* Said;
    } errors[] = {
        {"{\r\n\"errorCode\":403,\r\n\"errorText\":\"Authentication Failed: Invalid signature (0)\"\r\n}", 403,
         u"refused by the server's access rights or authentication (HTTP 403: Authentication Failed: Invalid signature (0))"},
        {"{\r\n\"errorCode\":500,\r\n\"error\":\r\n{\"EConvertError\":{\"EConvertError\":\"'abc' is not a valid integer "
         "value\"}}\r\n}",
         500, u"HTTP 500: EConvertError: 'abc' is not a valid integer value"},
        {"", 404, u"HTTP 404"},
    };
    // The reply with an empty body has no error text to quote, so the status alone has to appear
    // in the message.
    for (const auto& e : errors) {
        server.QueueReply(u"GetDbInfo"_s, FakeReply::Raw(e.Body, e.Status));
        try {
            (void)client->CallRemoteService(u"CalvexaServerMethods"_s, u"GetDbInfo"_s, 1, TJSONArray());
            // Reached only if the call returned normally, which would mean an error status passed
            // for a result.
            ADD_FAILURE();
        } catch (const ERESTClientError& x) {
            EXPECT_TRUE(x.Message().contains(QString::fromUtf16(e.Said))) << x.Message().toStdString();
        }
    }
}

// ---- the fake itself follows the framework

TEST(ServerTableWire, TheFakeRoutesAsTheFrameworkDoes) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    auto b = booking_db_test::Booking(u"ROS"_s, J(1), J(3));
    const int64_t id = server.AddBooking(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true));
    // Uses a bare socket, so the request line goes out exactly as written, without the client's
    // own encoding. The head is given without its line end; the lambda adds the headers and the
    // true body length, which is 0 for the GET requests.
    const auto exchange = [&](const QByteArray& a_head, const QByteArray& a_body = QByteArray()) {
        QTcpSocket s;
        s.connectToHost(FakeLanServer::Address(), server.Port());
        EXPECT_TRUE(s.waitForConnected(2000));
        s.write(a_head + "\r\nHost: x\r\nContent-Length: " + QByteArray::number(a_body.size()) + "\r\n\r\n" + a_body);
        // The reply may come in pieces, so they are joined until the server closes the connection
        // or two seconds pass without data.
        QByteArray reply;
        while (s.waitForReadyRead(2000)) reply += s.readAll();
        return reply;
    };
    // An unknown route: 400 with the error object.
    QByteArray reply = exchange("GET /cx/NoSuchThing HTTP/1.1");
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 400 ")) << reply.toStdString();
    EXPECT_TRUE(reply.contains("\"errorCode\":400")) << reply.toStdString();
    // Query members it does not know are ignored; root and table in any case.
    reply = exchange("GET /CX?session_signature=00&sql=SELECT+COUNT%28%2A%29+AS+n+FROM+booking&params=%5B1%5D HTTP/1.1");
    // Comparing the end of the reply checks the whole body and skips the headers. The figure is 1
    // because one booking was added above.
    EXPECT_TRUE(reply.endsWith("[{\"n\":1}]")) << reply.toStdString();
    reply = exchange("GET /cx/BOOKING/" + QByteArray::number(id) + " HTTP/1.1");
    EXPECT_TRUE(reply.contains("\"ID\":" + QByteArray::number(id))) << reply.toStdString();
    // A "?" nobody bound matches nothing: the empty result as the non-expanded header.
    reply = exchange("GET /cx/Booking?select=ID&where=DateTimeStart%3C%3D%3F&params=%5B135895449600%5D HTTP/1.1");
    EXPECT_TRUE(reply.endsWith("{\"fieldCount\":1,\"values\":[\"ID\"],\"rowCount\":0}")) << reply.toStdString();
    // SQL in a POST body needs rights the default access does not give; a write in the URL fails.
    reply = exchange("POST /cx HTTP/1.1", "SELECT COUNT(*) AS n FROM Booking");
    // SQL in a body is refused with 403, a matter of rights, while the write in the URL below gets
    // 400. The client words these two differently.
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 403 ")) << reply.toStdString();
    reply = exchange("GET /cx?sql=DELETE+FROM+Booking HTTP/1.1");
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 400 ")) << reply.toStdString();
    // The booking is still there, so the DELETE was refused and not merely answered with an error
    // after it had run.
    EXPECT_EQ(server.BookingCount(), 1);
    // An unknown column fails as the framework fails a statement.
    reply = exchange("GET /cx?sql=select+NoSuchColumn+from+Booking HTTP/1.1");
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 400 ")) << reply.toStdString();
}

}  // namespace ServerBookingTable_Test_detail
