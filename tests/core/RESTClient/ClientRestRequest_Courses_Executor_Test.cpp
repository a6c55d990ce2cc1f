// The courses kept on the LAN server, against the fake server: the request of each command,
// the MIME Base64 of the data, and the replies that are refused, empty or malformed.
#include <gtest/gtest.h>

#include <QByteArray>

#include "Modelli/Base/Calvexa_Courses_JSONWriter_Unit.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "RESTClient/ClientRestRequest_Courses_Executor_Unit.h"
#include "RESTClient/ClientRestRequest_Courses_Factory_Unit.h"
#include "FakeLanServer.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientRestRequest_Courses_Executor_Test_detail {

using calvexa_test::FakeLanServer;

namespace {

// Runs the executor against a fake LAN server. The executor is default-constructed and is given no
// controller; it reaches the server through the one installed in TServerClientControllerAccess, so
// SetUp must have run before any call on Exec.
class CoursesOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Server.Start());
        // The server is started first because the controller is built with the port it reports.
        Controller = restclient_test::LanController(Server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 2000));
        // The lambda holds its own shared_ptr, so the controller lives as long as the provider
        // stays installed.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }
    // The provider is global. Left in place, it would hand later tests a controller for a server
    // that ends with this fixture.
    void TearDown() override { TServerClientControllerAccess::Install(nullptr); }
    void ReplyTo(const QString& a_cmd, bool a_executed, const QString& a_data, const QString& a_error = QString(),
                 int a_format = 0) {
        // Everything is captured by value: the handler runs after ReplyTo has returned, when its
        // reference arguments may be gone. The envelope is built from the incoming call, so it is
        // made anew for each request.
        Server.SetHandler(a_cmd, [=](const FakeLanCall& c) {
            return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, a_executed, a_data, a_error, a_format));
        });
    }
    // The members of the last request of that command.
    std::unique_ptr<TJSONObject> LastRequest(const QString& a_cmd) const {
        const QList<FakeLanCall> calls = Server.CallsOf(a_cmd);
        if (calls.isEmpty()) return nullptr;
        auto root = TJSONObject::ParseJSONObject(calls.last().RequestText());
        if (!root || !root->GetObject(u"request_courses"_s)) return nullptr;
        // The member belongs to the parsed tree, which is freed on return, so the caller receives
        // a clone that it owns. Null means that no such request arrived or that its root member
        // was another.
        return root->GetObject(u"request_courses"_s)->CloneObject();
    }

    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
    TClientRestRequest_Courses_Executor Exec;
};

// Names are listed in document order, so comparing the result checks order as well as presence. A
// null object gives an empty list.
QStringList Members(const TJSONObject* a_jo) {
    QStringList r;
    if (a_jo)
        for (const auto& p : *a_jo) r << p.Name();
    return r;
}

// Undoes the encoding of the data member: line breaks out, Base64 to bytes, bytes to text as
// UTF-8. An absent member and empty data both give an empty string.
QString DecodedData(const TJSONObject* a_jo) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(u"data"_s) : nullptr;
    if (!v) return QString();
    QByteArray b = v->Value().toLatin1();
    b.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(b));
}

// Base64 turns each started group of 3 bytes into 4 characters. 100 bytes make 34 groups, 136
// characters, so lines of 76 and 60; 57 bytes make exactly 76, and 114 make two full lines.
TEST(CoursesRequestData, MimeBase64LinesOf76WithCrLf) {
    const struct {
        int Bytes;
        QList<int> Lines;
        bool EndsWithBreak;
    } cases[] = {{100, {76, 60}, false}, {57, {76}, true}, {40, {56}, false}, {114, {76, 76}, true}};
    for (const auto& c : cases) {
        const QByteArray bytes(c.Bytes, 'x');
        const QString text = TClientRestRequest_Courses_Factory::EncodeBytes(bytes);
        // A break follows each full line, even the last one; a shorter last line has none.
        EXPECT_EQ(text.endsWith(u"\r\n"_s), c.EndsWithBreak) << c.Bytes;
        QStringList lines = text.split(u"\r\n"_s);
        // Splitting a text that ends with a break leaves an empty last item, which is not a line.
        if (c.EndsWithBreak) lines.removeLast();
        QList<int> lengths;
        for (const QString& l : lines) lengths << int(l.size());
        EXPECT_EQ(lengths, c.Lines) << c.Bytes;
        QByteArray joined = text.toLatin1();
        joined.replace("\r\n", "");
        EXPECT_EQ(QByteArray::fromBase64(joined), bytes) << c.Bytes;
    }
    EXPECT_EQ(TClientRestRequest_Courses_Factory::EncodeData(QString()), QString());
    // Two bytes give one padded group of four characters, too short for a line break.
    EXPECT_TRUE(TClientRestRequest_Courses_Factory::EncodeData(u"{}"_s) == u"e30="_s);
}

TEST(CoursesRequestData, TheRequestModelCopiesAndCompares) {
    auto r = TClientRestRequest_Courses_Factory::Course_DeleteOne(u"{C}"_s);
    auto clone = r->DeepClone();
    EXPECT_TRUE(r->UgualeA(clone.get()));
    EXPECT_FALSE(r->UgualeA(nullptr));
    clone->FCourseId = u"{D}"_s;
    EXPECT_FALSE(r->UgualeA(clone.get()));
    // Copying from null resets the model instead of leaving it as it was; the token is gone
    // afterwards.
    clone->DeepCopy(nullptr);
    EXPECT_TRUE(clone->FToken.isEmpty());
    // Each request made by the factory carries a fresh token.
    EXPECT_NE(r->FToken, TClientRestRequest_Courses_Factory::NewRequest()->FToken);
}

TEST_F(CoursesOnTheServer, EachCommandSendsItsNameAndOnlyItsKeys) {
    TCorso course;
    course.CourseId = u"{C}"_s;
    course.CourseName = u"Vela"_s;
    TCorso_Sessione session;
    session.SessionId = u"{S}"_s;
    session.CourseId = u"{C}"_s;
    TCorso_Partecipante person;
    person.CourseParticipantID = u"{P}"_s;
    person.CourseId = u"{C}"_s;
    TCourse_Space space;
    space.SpaceId = u"{SP}"_s;
    // The two lists stay empty on purpose: their data is then the bare object {}, which can be
    // compared whole.
    TCourse_Space_List spaces;
    TCorso_List courses;
    QString error;
    struct TCase {
        QString Cmd;
        std::function<void()> Call;
        QStringList Members;
        QString DataRoot;  // the root member of the data document; "" for none
    };
    // One row for each command, with the member names in the order they must be sent. In the last
    // column {} is an empty string, meaning no data expected, while u"{}"_s is the text of an
    // empty JSON object. The lambdas refer to the locals above and are run within this test.
    const QList<TCase> cases = {
        {u"selectCourseSpaces"_s, [&] { (void)Exec.Spaces_SelectAll(); }, {u"token"_s, u"cmdName"_s}, {}},
        {u"selectCourseSpace"_s, [&] { (void)Exec.Space_SelectOne(u"{SP}"_s); }, {u"token"_s, u"cmdName"_s, u"spaceId"_s}, {}},
        {u"saveSpaces"_s, [&] { (void)Exec.Spaces_SaveAll(&spaces); }, {u"token"_s, u"cmdName"_s, u"data"_s}, u"{}"_s},
        {u"saveSpace"_s, [&] { (void)Exec.CourseSpace_SaveOne(&space); },
         {u"token"_s, u"cmdName"_s, u"spaceId"_s, u"data"_s}, u"space"_s},
        {u"deleteSpace"_s, [&] { (void)Exec.Space_DeleteOne(u"{SP}"_s); }, {u"token"_s, u"cmdName"_s, u"spaceId"_s}, {}},
        {u"selectCourses"_s, [&] { (void)Exec.Course_SelectAll(); }, {u"token"_s, u"cmdName"_s}, {}},
        {u"selectCourse"_s, [&] { (void)Exec.Course_SelectOne(u"{C}"_s); }, {u"token"_s, u"cmdName"_s, u"courseId"_s}, {}},
        {u"saveCourses"_s, [&] { (void)Exec.Course_SaveAll(&courses); }, {u"token"_s, u"cmdName"_s, u"data"_s}, u"{}"_s},
        {u"saveCourse"_s, [&] { (void)Exec.Course_SaveOne(&course, error); },
         {u"token"_s, u"cmdName"_s, u"courseId"_s, u"data"_s}, u"course"_s},
        {u"saveSession"_s, [&] { (void)Exec.Session_SaveOne(&session); },
         {u"token"_s, u"cmdName"_s, u"sessionId"_s, u"data"_s}, u"courseSession"_s},
        {u"saveParticipant"_s, [&] { (void)Exec.Participant_SaveOne(&person); },
         {u"token"_s, u"cmdName"_s, u"participantId"_s, u"data"_s}, u"courseParticipant"_s},
        {u"deleteCourses"_s, [&] { (void)Exec.Course_DeleteAll(); }, {u"token"_s, u"cmdName"_s}, {}},
        {u"deleteCourse"_s, [&] { (void)Exec.Course_DeleteOne(u"{C}"_s); }, {u"token"_s, u"cmdName"_s, u"courseId"_s}, {}},
        {u"deleteSession"_s, [&] { (void)Exec.Session_DeleteOne(u"{S}"_s); }, {u"token"_s, u"cmdName"_s, u"sessionId"_s}, {}},
        {u"deleteParticipant"_s, [&] { (void)Exec.Participant_DeleteOne(u"{P}"_s); },
         {u"token"_s, u"cmdName"_s, u"participantId"_s}, {}},
    };
    for (const TCase& c : cases) {
        // The reply must be registered before the call. It reports success without data, and the
        // results are ignored, since this test looks at what was sent.
        ReplyTo(c.Cmd, true, QString());
        c.Call();
        const auto jo = LastRequest(c.Cmd);
        // Null here means that the command went out under another name or root; the assertion also
        // protects the member lookups below.
        ASSERT_TRUE(jo) << c.Cmd.toStdString();
        // Equality of the whole list also proves that nothing extra was sent, such as a courseId
        // with a session.
        EXPECT_EQ(Members(jo.get()), c.Members) << c.Cmd.toStdString();
        EXPECT_EQ(jo->GetValue(u"cmdName"_s)->Value(), c.Cmd);
        // The token differs from request to request, so its length is checked instead of its
        // value.
        EXPECT_EQ(jo->GetValue(u"token"_s)->Value().size(), 38);
        const QString data = DecodedData(jo.get());
        // An empty object is compared in full; otherwise the start of the text must name the root
        // member, as in {"space":. Rows without data need no check here, since the member list has
        // already shown its absence.
        if (c.DataRoot == u"{}"_s)
            EXPECT_EQ(data, u"{}"_s) << c.Cmd.toStdString();
        else if (!c.DataRoot.isEmpty())
            EXPECT_TRUE(data.startsWith(u"{\""_s + c.DataRoot + u"\":"_s)) << c.Cmd.toStdString() << data.toStdString();
    }
    // The course goes with its details; a session carries its course only inside the data.
    EXPECT_TRUE(DecodedData(LastRequest(u"saveCourse"_s).get()).endsWith(u"\"includeDetails\":1}"_s));
    EXPECT_TRUE(DecodedData(LastRequest(u"saveSession"_s).get()).contains(u"\"courseId\":\"{C}\""_s));
}

TEST_F(CoursesOnTheServer, ARefusedSaveGivesTheServerText) {
    TCorso course;
    course.CourseName = u"Vela"_s;
    ReplyTo(u"saveCourse"_s, false, QString(), u"Nome già usato"_s);
    // The old text shows that the error argument is overwritten, not appended to or left alone.
    QString error = u"old"_s;
    EXPECT_FALSE(Exec.Course_SaveOne(&course, error));
    EXPECT_EQ(error, u"Nome già usato"_s);
    ReplyTo(u"deleteCourse"_s, false, QString(), u"Nome già usato"_s);
    // Course_DeleteOne has no error argument, so a refusal shows as false and the server's text is
    // not handed back.
    EXPECT_FALSE(Exec.Course_DeleteOne(u"{C}"_s));
    // Registering the command again changes its reply. For a delete the executed flag is enough;
    // no data is needed.
    ReplyTo(u"deleteCourse"_s, true, QString());
    EXPECT_TRUE(Exec.Course_DeleteOne(u"{C}"_s));
}

TEST_F(CoursesOnTheServer, TheSavedCourseIsTheServerCopy) {
    // The local course has no identifier set, so the {NEW} found below can come only from the
    // reply.
    ReplyTo(u"saveCourse"_s, true, u"{\"course\":{\"courseId\":\"{NEW}\",\"name\":\"Vela\"},\"includeDetails\":1}"_s);
    TCorso course;
    course.CourseName = u"Vela"_s;
    QString error;
    auto saved = Exec.Course_SaveOne(&course, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CourseId, u"{NEW}"_s);
    EXPECT_TRUE(error.isEmpty());
    // Base64 result data read as text.
    const QString b64 = QString::fromLatin1(QByteArray("{\"courses\":[{\"name\":\"A\"}]}").toBase64());
    // Format 1 goes with Base64 data, which has to be decoded before it is parsed; the replies
    // above use format 0 with plain JSON.
    ReplyTo(u"selectCourses"_s, true, b64, QString(), 1);
    auto all = Exec.Course_SelectAll();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 1);
}

TEST_F(CoursesOnTheServer, EmptyAndMalformedReplies) {
    TCorso course;
    QString error;
    // The reply has no text at all, not even an envelope, and this gets a message of its own.
    Server.SetReply(u"saveCourse"_s, FakeReply::Text(QString()));
    EXPECT_FALSE(Exec.Course_SaveOne(&course, error));
    EXPECT_EQ(error, u"Il server non ha restituito un risultato."_s);

    Server.SetHandler(u"saveCourse"_s, [](const FakeLanCall& c) {
        // The envelope is marked as executed but has a blank in front; it is refused with a
        // different message from the empty reply.
        return FakeReply::Text(u" "_s + FakeLanServer::ResponseEnvelope(c, true, u"{}"_s));
    });
    EXPECT_FALSE(Exec.Course_SaveOne(&course, error));
    EXPECT_EQ(error, u"La risposta restituita dal server non è una risposta valida per \"Courses\"."_s);

    ReplyTo(u"selectCourses"_s, true, u"{\"courses\":[]}"_s);
    // An empty list is a valid answer: an object with Count 0. Null is kept for failure, as with
    // the unparsable data below, so callers must tell the two apart.
    auto empty = Exec.Course_SelectAll();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    ReplyTo(u"selectCourses"_s, true, u"not json"_s);
    EXPECT_FALSE(Exec.Course_SelectAll());
    Server.SetReply(u"deleteSession"_s, FakeReply::Text(QString()));
    EXPECT_FALSE(Exec.Session_DeleteOne(u"{S}"_s));
}

TEST(CoursesOnNoServer, WithoutALinkEveryOperationRefuses) {
    // The provider is cleared explicitly, so the result does not depend on which tests ran before.
    TServerClientControllerAccess::Install(nullptr);
    TClientRestRequest_Courses_Executor exec;
    TCorso course;
    QString error;
    EXPECT_FALSE(exec.Course_SaveOne(&course, error));
    // Without a link the message is the same as for an empty reply, so the text alone does not
    // tell the two causes apart.
    EXPECT_EQ(error, u"Il server non ha restituito un risultato."_s);
    EXPECT_FALSE(exec.Course_SelectAll());
    EXPECT_FALSE(exec.Space_DeleteOne(u"{S}"_s));
}

}  // namespace
}  // namespace ClientRestRequest_Courses_Executor_Test_detail
