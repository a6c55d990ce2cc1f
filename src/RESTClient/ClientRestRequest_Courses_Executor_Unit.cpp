/*
 * Carries out the course, session, participant and room operations by asking the server and
 * decoding its answer. The factory builds a request, ExecuteRequest turns it into text, sends it
 * and parses the reply, and the caller then takes either the executed flag or the result data,
 * which goes to the JSON reader. Course_SaveOne calls ExecuteRequest itself to keep the error
 * text; the others go through the small helpers, which drop it. The class holds no state, and the
 * server link is fetched anew for each request.
 */
#include "RESTClient/ClientRestRequest_Courses_Executor_Unit.h"

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/Courses_JSONReader_Unit.h"
#include "RESTClient/ClientRestRequest_Courses_Factory_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientRestRequest_Courses_Executor_Unit_detail {

using F = TClientRestRequest_Courses_Factory;
using X = TClientRestRequest_Courses_Executor;

// Null is the only sign of failure left here. An operation that must tell the user why has to call
// ExecuteRequest directly, as Course_SaveOne does.
std::unique_ptr<TServerRestResponse> Run(const F::TRequest& a_request) {
    QString ignored;
    return X::ExecuteRequest(a_request.get(), ignored);
}

// Without a response this gives an empty string, the same as a response that carries no data, so
// callers cannot tell the two apart.
QString ResultText(const F::TRequest& a_request) {
    const auto response = Run(a_request);
    return response ? response->Get_ResultData_AsPlainText() : QString();
}

// False covers both a reply that says "not executed" and no usable reply at all. After a lost
// connection, false therefore does not prove that the server left the data unchanged.
bool Executed(const F::TRequest& a_request) {
    const auto response = Run(a_request);
    return response && response->FExecuted;
}

}  // namespace ClientRestRequest_Courses_Executor_Unit_detail

using namespace ClientRestRequest_Courses_Executor_Unit_detail;

// A non-null result means only that a well-formed reply arrived. Whether the server did the work
// is in FExecuted, which the caller must check.
std::unique_ptr<TServerRestResponse> TClientRestRequest_Courses_Executor::ExecuteRequest(
    const TClientRestRequest_Courses_Select* ARequest, QString& AErrorText) {
    AErrorText.clear();
    try {
        const QString text = TClientRestRequest_Courses_Select_JSONWriter::WriteToText(ARequest);
        // Holding a shared reference keeps the controller alive through the blocking call, even if
        // the link is replaced meanwhile.
        const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
        // A missing controller gives an empty reply and so ends in the same message as a silent
        // server.
        const QString reply = controller ? controller->MormotClient_EseguiMetodo_SYNC_GetPOS(text) : QString();
        if (reply.isEmpty()) {
            AErrorText = u"Il server non ha restituito un risultato."_s;
            return nullptr;
        }
        // Tested before parsing, so that a reply of another kind gets a different message from a
        // response that has the right form but cannot be read.
        if (!TServerRestResponse_JSONReader::IsResponse(reply)) {
            AErrorText = u"La risposta restituita dal server non è una risposta valida per \"Courses\"."_s;
            return nullptr;
        }
        std::unique_ptr<TServerRestResponse> response = TServerRestResponse_JSONReader::ReadFromString(reply);
        if (!response) AErrorText = u"La risposta restituita dal server non è interpretabile."_s;
        return response;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

// Empty data gives null without asking the reader, so null means that no course data came and
// should not be shown as an empty list.
std::unique_ptr<TCorso_List> TClientRestRequest_Courses_Executor::Course_SelectAll() {
    const QString data = ResultText(F::Course_SelectAll());
    return data.isEmpty() ? nullptr : TCalvexa_Courses_JSONReader::CreateFromString_Static(data);
}

std::unique_ptr<TCorso> TClientRestRequest_Courses_Executor::Course_SelectOne(const QString& ACourseId) {
    bool details = false;
    // The reader demands the details flag, but its value is not used here.
    return TCalvexa_Courses_JSONReader::Course_ReadFromString(ResultText(F::Course_SelectOne(ACourseId)), details);
}

// The list returned is read from the server's reply, not copied from ACourses. Work on with the
// returned one, as it shows what the server answered.
std::unique_ptr<TCorso_List> TClientRestRequest_Courses_Executor::Course_SaveAll(const TCorso_List* ACourses) {
    const QString data = ResultText(F::Course_SaveAll(ACourses));
    return data.isEmpty() ? nullptr : TCalvexa_Courses_JSONReader::CreateFromString_Static(data);
}

// There are two sources for the reason: ExecuteRequest when no usable reply came, and the server's
// own message when it refused.
std::unique_ptr<TCorso> TClientRestRequest_Courses_Executor::Course_SaveOne(const TCorso* ACourse, QString& AErrorText) {
    AErrorText.clear();
    const F::TRequest request = F::Course_SaveOne(ACourse);
    const std::unique_ptr<TServerRestResponse> response = ExecuteRequest(request.get(), AErrorText);
    if (!response) return nullptr;
    if (!response->FExecuted) {
        // After a non-null response ExecuteRequest has left the text empty, so the server's
        // message gets through; a text already present would be kept.
        if (AErrorText.isEmpty()) AErrorText = response->FErrorMessage;
        return nullptr;
    }
    bool details = false;
    return TCalvexa_Courses_JSONReader::Course_ReadFromString(response->Get_ResultData_AsPlainText(), details);
}

bool TClientRestRequest_Courses_Executor::Course_DeleteAll() { return Executed(F::Course_DeleteAll()); }

bool TClientRestRequest_Courses_Executor::Course_DeleteOne(const QString& ACourseId) {
    return Executed(F::Course_DeleteOne(ACourseId));
}

// As with courses, the object returned is built from the reply and belongs to the caller, while
// ASession stays as it was.
std::unique_ptr<TCorso_Sessione> TClientRestRequest_Courses_Executor::Session_SaveOne(const TCorso_Sessione* ASession) {
    return TCalvexa_Courses_JSONReader::Read_CourseSession_FromString(ResultText(F::Session_SaveOne(ASession)));
}

bool TClientRestRequest_Courses_Executor::Session_DeleteOne(const QString& ASessionId) {
    return Executed(F::Session_DeleteOne(ASessionId));
}

std::unique_ptr<TCorso_Partecipante> TClientRestRequest_Courses_Executor::Participant_SaveOne(
    const TCorso_Partecipante* AParticipant) {
    return TCalvexa_Courses_JSONReader::Read_CourseParticipant_FromString(
        ResultText(F::Participant_SaveOne(AParticipant)));
}

bool TClientRestRequest_Courses_Executor::Participant_DeleteOne(const QString& AParticipantId) {
    return Executed(F::Participant_DeleteOne(AParticipantId));
}

// Unlike Course_SelectAll, there is no test for empty data here: the text goes to the reader as it
// is, and the reader decides what comes back.
std::unique_ptr<TCourse_Space_List> TClientRestRequest_Courses_Executor::Spaces_SelectAll() {
    return TCalvexa_Courses_JSONReader::Read_Spaces_FromString(ResultText(F::CourseSpaces_SelectAll()));
}

std::unique_ptr<TCourse_Space> TClientRestRequest_Courses_Executor::Space_SelectOne(const QString& ACourseSpaceId) {
    return TCalvexa_Courses_JSONReader::Read_Space_FromString(ResultText(F::CourseSpace_SelectOne(ACourseSpaceId)));
}

// Sends the whole list in one request, so there is one reply for all the spaces and no result for
// a single one.
std::unique_ptr<TCourse_Space_List> TClientRestRequest_Courses_Executor::Spaces_SaveAll(const TCourse_Space_List* AModel) {
    return TCalvexa_Courses_JSONReader::Read_Spaces_FromString(ResultText(F::CourseSpace_SaveAll(AModel)));
}

std::unique_ptr<TCourse_Space> TClientRestRequest_Courses_Executor::CourseSpace_SaveOne(const TCourse_Space* ASpace) {
    return TCalvexa_Courses_JSONReader::Read_Space_FromString(ResultText(F::CourseSpace_SaveOne(ASpace)));
}

bool TClientRestRequest_Courses_Executor::Space_DeleteOne(const QString& ASpaceId) {
    return Executed(F::CourseSpace_DeleteOne(ASpaceId));
}
