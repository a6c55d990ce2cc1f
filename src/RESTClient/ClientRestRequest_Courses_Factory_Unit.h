#pragma once
// One request of the "request_courses" command per operation on the courses kept on the LAN
// server. Every request carries a new token; the data are a courses document in MIME Base64.

#include <QByteArray>
#include <QString>
#include <memory>

class TClientRestRequest_Courses_Select;
class TCorso;
class TCorso_List;
class TCorso_Sessione;
class TCorso_Partecipante;
class TCourse_Space;
class TCourse_Space_List;

struct TClientRestRequest_Courses_Factory {
    TClientRestRequest_Courses_Factory() = delete;
    using TRequest = std::unique_ptr<TClientRestRequest_Courses_Select>;

    static TRequest NewRequest();
    // UTF-8 bytes in Base64 with "=" padding, CR LF after every full line of 76 characters;
    // "" for an empty text.
    static QString EncodeData(const QString& ADocument);
    static QString EncodeBytes(const QByteArray& ABytes);

    static TRequest CourseSpaces_SelectAll();
    static TRequest CourseSpace_SelectOne(const QString& ACourseSpaceId);
    // Both raise "Error Message" for null.
    static TRequest CourseSpace_SaveAll(const TCourse_Space_List* ASpaceList);
    static TRequest CourseSpace_SaveOne(const TCourse_Space* ASpace);
    static TRequest CourseSpace_DeleteOne(const QString& ASpaceId);
    static TRequest Course_SelectAll();
    static TRequest Course_SelectOne(const QString& ACourseId);
    // A null list sends no data.
    static TRequest Course_SaveAll(const TCorso_List* ACourses);
    // The three below raise "Error Message" for null.
    static TRequest Course_SaveOne(const TCorso* ACourse);
    static TRequest Session_SaveOne(const TCorso_Sessione* ASession);
    static TRequest Participant_SaveOne(const TCorso_Partecipante* AParticipant);
    static TRequest Course_DeleteAll();
    static TRequest Course_DeleteOne(const QString& ACourseId);
    static TRequest Session_DeleteOne(const QString& ASessionId);
    static TRequest Participant_DeleteOne(const QString& AParticipantId);
};
