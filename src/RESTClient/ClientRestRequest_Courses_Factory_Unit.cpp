/*
 * Turns each operation on courses, course spaces, sessions and participants into a ready-made
 * request object. Command is the common step: it takes a new request with its own token from
 * NewRequest and sets the command name, after which the calling method fills in the id, the data
 * or nothing more. The save methods first turn the model into JSON text and then pass it through
 * EncodeData, so the data field holds Base64 and not raw JSON. Nothing is sent here; the caller
 * owns the returned request.
 */
#include "RESTClient/ClientRestRequest_Courses_Factory_Unit.h"

#include "Modelli/Base/Calvexa_Courses_JSONWriter_Unit.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientRestRequest_Courses_Factory_Unit_detail {

using TRequest = TClientRestRequest_Courses_Factory::TRequest;

// Fields other than the token and the command name keep their defaults, so a caller has to set
// only what its command uses.
TRequest Command(const QString& a_cmd) {
    TRequest r = TClientRestRequest_Courses_Factory::NewRequest();
    r->FCmdName = a_cmd;
    return r;
}

[[noreturn]] void RaiseNull() { throw Exception(u"Error Message"_s); }

}  // namespace ClientRestRequest_Courses_Factory_Unit_detail

using namespace ClientRestRequest_Courses_Factory_Unit_detail;

TRequest TClientRestRequest_Courses_Factory::NewRequest() {
    auto r = std::make_unique<TClientRestRequest_Courses_Select>();
    r->FToken = TQBX_GUIDHelper::NewGUID_AsString();
    return r;
}

// The Base64 text is cut into lines of 76 characters. 57 bytes give exactly 76 characters, so the
// result is one line that ends with CR LF; 60 bytes give 80, so it is 76 characters, CR LF and a
// last line of 4 with no break after it.
QString TClientRestRequest_Courses_Factory::EncodeBytes(const QByteArray& ABytes) {
    if (ABytes.isEmpty()) return QString();
    const QByteArray b64 = ABytes.toBase64();
    QByteArray out;
    // Room for one line break more than can occur, so appending does not reallocate: for 80
    // characters it reserves 80 + (1 + 1) * 2 = 84, and 82 are used.
    out.reserve(b64.size() + (b64.size() / 76 + 1) * 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        const QByteArray line = b64.mid(i, 76);
        out += line;
        if (line.size() == 76) out += "\r\n";
    }
    // Base64 characters and CR LF are all ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(out);
}

// The conversion to UTF-8 comes first because Base64 works on bytes: "à" becomes the bytes C3 A0
// and then "w6A=".
QString TClientRestRequest_Courses_Factory::EncodeData(const QString& ADocument) { return EncodeBytes(ADocument.toUtf8()); }

TRequest TClientRestRequest_Courses_Factory::CourseSpaces_SelectAll() { return Command(u"selectCourseSpaces"_s); }

TRequest TClientRestRequest_Courses_Factory::CourseSpace_SelectOne(const QString& ACourseSpaceId) {
    TRequest r = Command(u"selectCourseSpace"_s);
    r->FCourseSpaceId = ACourseSpaceId;
    return r;
}

TRequest TClientRestRequest_Courses_Factory::CourseSpace_SaveAll(const TCourse_Space_List* ASpaceList) {
    // The check stands before Command, so a null argument ends in an exception before a request or
    // a token is made.
    if (!ASpaceList) RaiseNull();
    TRequest r = Command(u"saveSpaces"_s);
    r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteSpaces_ToString(ASpaceList));
    return r;
}

TRequest TClientRestRequest_Courses_Factory::CourseSpace_SaveOne(const TCourse_Space* ASpace) {
    if (!ASpace) RaiseNull();
    TRequest r = Command(u"saveSpace"_s);
    // The id travels outside the encoded document as well, in a field of its own that can be read
    // without decoding the data.
    r->FCourseSpaceId = ASpace->SpaceId;
    r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteSpace_ToString(ASpace));
    return r;
}

TRequest TClientRestRequest_Courses_Factory::CourseSpace_DeleteOne(const QString& ASpaceId) {
    TRequest r = Command(u"deleteSpace"_s);
    r->FCourseSpaceId = ASpaceId;
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Course_SelectAll() { return Command(u"selectCourses"_s); }

TRequest TClientRestRequest_Courses_Factory::Course_SelectOne(const QString& ACourseId) {
    TRequest r = Command(u"selectCourse"_s);
    r->FCourseId = ACourseId;
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Course_SaveAll(const TCorso_List* ACourses) {
    TRequest r = Command(u"saveCourses"_s);
    // Null is no error here, unlike in CourseSpace_SaveAll: the request is still returned, with
    // only its token and command name set.
    if (ACourses) r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteToString(ACourses));
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Course_SaveOne(const TCorso* ACourse) {
    if (!ACourse) RaiseNull();
    TRequest r = Command(u"saveCourse"_s);
    r->FCourseId = ACourse->CourseId;
    r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteCourse_ToString(ACourse, true));
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Session_SaveOne(const TCorso_Sessione* ASession) {
    if (!ASession) RaiseNull();
    TRequest r = Command(u"saveSession"_s);
    r->FSessionId = ASession->SessionId;
    r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteSession_ToString(ASession));
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Participant_SaveOne(const TCorso_Partecipante* AParticipant) {
    if (!AParticipant) RaiseNull();
    TRequest r = Command(u"saveParticipant"_s);
    r->FParticipantId = AParticipant->CourseParticipantID;
    r->FDataAsBase64 = EncodeData(TCalvexa_Courses_JSONWriter().WriteParticipant_ToString(AParticipant));
    return r;
}

// The command name alone says what to delete; no id accompanies it. Course_DeleteOne uses a name
// that differs by one letter, so take care when editing either.
TRequest TClientRestRequest_Courses_Factory::Course_DeleteAll() { return Command(u"deleteCourses"_s); }

TRequest TClientRestRequest_Courses_Factory::Course_DeleteOne(const QString& ACourseId) {
    TRequest r = Command(u"deleteCourse"_s);
    r->FCourseId = ACourseId;
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Session_DeleteOne(const QString& ASessionId) {
    TRequest r = Command(u"deleteSession"_s);
    r->FSessionId = ASessionId;
    return r;
}

TRequest TClientRestRequest_Courses_Factory::Participant_DeleteOne(const QString& AParticipantId) {
    TRequest r = Command(u"deleteParticipant"_s);
    r->FParticipantId = AParticipantId;
    return r;
}
