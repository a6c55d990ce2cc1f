/*
 * Drives the booking code repository through a fake server on the local machine, so a call passes
 * through the request and reply texts as in real use. The fixture starts the server, builds a
 * controller for its port and installs it process-wide, which is how a repository built without
 * arguments finds it. Tests then either use the fake's own counter and stored definition or
 * replace the reply to one command. The last test needs no server and checks the reading of a
 * reply text alone.
 */
#include <gtest/gtest.h>

#include "../Foundation/PathsTestFolder.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "FakeLanServer.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TClientRESTRepositoryService_BookingCode_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

using namespace Qt::StringLiterals;

namespace TClientRESTRepositoryService_BookingCode_Test_detail {

using calvexa_test::FakeLanServer;

namespace {

class BookingCodesOnServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server starts first because the controller needs its port. A failed start ends the
        // set-up here, before a controller is built.
        ASSERT_TRUE(Server.Start());
        Controller = restclient_test::LanController(Server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 2000));
        // The lambda holds its own reference to the controller, so the controller lives at least
        // until TearDown installs nullptr, even if the member were reset.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }
    void TearDown() override { TServerClientControllerAccess::Install(nullptr); }

    // The command's reply with that result data.
    void ReplyTo(const QString& a_cmd, bool a_executed, const QString& a_data, const QString& a_error = QString()) {
        // The captures are copies because the handler runs when a request arrives, after ReplyTo
        // has returned. The envelope is built from the call being answered.
        Server.SetHandler(a_cmd, [=](const FakeLanCall& c) {
            return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, a_executed, a_data, a_error));
        });
    }

    TTempDocumentsFolder FDocs;
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
    TClientRESTRepositoryService_BookingCode_mORMot Repo;
};

}  // namespace

TEST_F(BookingCodesOnServerTest, CodesAndTheSerialNumberComeFromTheServer) {
    Server.SetBookingCodeSerialNumber(41);
    // Creating a code uses the present number and then advances it: 41 gives BC41, and the next
    // peek shows 42.
    EXPECT_EQ(Repo.BookingCode_CreateNew(), u"BC41"_s);
    QString error;
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), 42);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(Repo.BookingCode_SerialNumber_Set(500));
    EXPECT_EQ(Server.BookingCodeSerialNumber(), 500);

    // value(0) yields a default call when none was recorded, so a missing request fails the checks
    // below instead of reading out of range.
    const FakeLanCall write = Server.CallsOf(u"writeBookingCode"_s).value(0);
    EXPECT_TRUE(write.RequestText().startsWith(u"{\"request_bookingCode\":{\"token\":\"{"_s));
    // The number travels as a quoted JSON string, not as a JSON number.
    EXPECT_TRUE(write.RequestText().contains(u"\"newSerialNumber\":\"500\""_s));
    EXPECT_EQ(write.ServiceMethod, u"GetPOs"_s);
}

TEST_F(BookingCodesOnServerTest, ThePeekReadsAWholeNumberWithBlanksAroundAndRefusesAnythingElse) {
    ReplyTo(u"peekBookingCode"_s, true, u" 120 "_s);
    // Starting from a non-empty text proves that a successful peek clears the error left by an
    // earlier one.
    QString error = u"old"_s;
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), 120);
    EXPECT_TRUE(error.isEmpty());

    ReplyTo(u"peekBookingCode"_s, true, u"12a"_s);
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), -1);
    EXPECT_EQ(error, u"Numero seriale non valido: \"12a\"."_s);

    // When the server reports the command as not executed, its own error text reaches the caller
    // unchanged.
    ReplyTo(u"peekBookingCode"_s, false, QString(), u"Tabella bloccata"_s);
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), -1);
    EXPECT_EQ(error, u"Tabella bloccata"_s);
}

TEST_F(BookingCodesOnServerTest, AReplyThatIsNotAResponseEnvelopeFailsEveryOperation) {
    for (const QString& cmd : {u"createBookingCode"_s, u"peekBookingCode"_s, u"writeBookingCode"_s,
                               u"readBookingCodeDefinition"_s, u"writeBookingCodeDefinition"_s})
        Server.SetReply(cmd, FakeReply::Text(u"{}"_s));
    EXPECT_EQ(Repo.BookingCode_CreateNew(), QString());
    QString error = u"old"_s;
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), -1);
    // The text is empty although the peek failed, so callers must test for -1 and not rely on the
    // error alone.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(Repo.BookingCode_SerialNumber_Set(3));
    EXPECT_FALSE(Repo.BookingCodeDefinition_Read());
    const auto definition = TBookingCodeDefinitionFactory::CreateDefault();
    EXPECT_FALSE(Repo.BookingCodeDefinition_Write(definition.get()));
}

TEST_F(BookingCodesOnServerTest, TheDefinitionTravelsInBase64BothWays) {
    const auto definition = TBookingCodeDefinitionFactory::CreateDefault();
    const QString text = TBookingCodeDefinition_JSONWriter::WriteToString_Static(definition.get());
    EXPECT_FALSE(Repo.BookingCodeDefinition_Read());  // the server has none yet
    ASSERT_TRUE(Repo.BookingCodeDefinition_Write(definition.get()));
    EXPECT_EQ(Server.BookingCodeDefinition(), text);
    const QString sent = Server.CallsOf(u"writeBookingCodeDefinition"_s).value(0).RequestText();
    // Twenty Base64 characters are five whole groups, that is the first 15 bytes of the UTF-8
    // text, so padding at the end plays no part.
    EXPECT_TRUE(sent.contains(QString::fromLatin1(text.toUtf8().toBase64().left(20))));

    const auto read = Repo.BookingCodeDefinition_Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(TBookingCodeDefinition_JSONWriter::WriteToString_Static(read.get()), text);
}

TEST_F(BookingCodesOnServerTest, NoServerGivesNoCodeAndNoNumber) {
    Server.Stop();
    EXPECT_EQ(Repo.BookingCode_CreateNew(), QString());
    QString error;
    EXPECT_EQ(Repo.BookingCode_SerialNumber_Peek(error), -1);
    // An unreachable server is also told by -1 with no error text, unlike a refused command.
    EXPECT_TRUE(error.isEmpty());
}

TEST(BookingCodeReplies, EachKindOfBadReplyHasItsOwnReason) {
    QString error;
    EXPECT_FALSE(TClientSide_RESTRequestService_BookingCode::ReadReply(QString(), error));
    EXPECT_EQ(error, u"Il server non ha restituito un risultato."_s);
    EXPECT_FALSE(TClientSide_RESTRequestService_BookingCode::ReadReply(u"{}"_s, error));
    EXPECT_EQ(error, u"La risposta restituita dal server non è una risposta valida."_s);
    // The smallest accepted reply here is a response object with cmdExecuted 1. Success also
    // clears the reason left by the call before.
    EXPECT_TRUE(TClientSide_RESTRequestService_BookingCode::ReadReply(u"{\"response\":{\"cmdExecuted\":1}}"_s, error));
    EXPECT_TRUE(error.isEmpty());
}

}  // namespace TClientRESTRepositoryService_BookingCode_Test_detail
