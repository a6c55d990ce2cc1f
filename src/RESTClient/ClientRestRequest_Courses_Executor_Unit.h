#pragma once
// The courses kept on the LAN server: each operation sends one "request_courses" command through
// the server link (serialised with every other server call) and reads the reply's documents.
// Transport failures, refused and malformed replies never raise: they give null or false, and
// only Course_SaveOne hands the reason on.

#include <QString>
#include <memory>

#include "Modelli/Base/IRepository_Couses_Unit.h"

class TClientRestRequest_Courses_Select;
class TServerRestResponse;

class TClientRestRequest_Courses_Executor final : public IRepository_Courses, public IRepository_CoursesSpaces {
public:
    std::unique_ptr<TCorso_List> Course_SelectAll() override;
    std::unique_ptr<TCorso> Course_SelectOne(const QString& ACourseId) override;
    std::unique_ptr<TCorso_List> Course_SaveAll(const TCorso_List* ACourses) override;
    std::unique_ptr<TCorso> Course_SaveOne(const TCorso* ACourse, QString& AErrorText) override;
    [[nodiscard]] bool Course_DeleteAll() override;
    [[nodiscard]] bool Course_DeleteOne(const QString& ACourseId) override;
    std::unique_ptr<TCorso_Sessione> Session_SaveOne(const TCorso_Sessione* ASession) override;
    [[nodiscard]] bool Session_DeleteOne(const QString& ASessionId) override;
    std::unique_ptr<TCorso_Partecipante> Participant_SaveOne(const TCorso_Partecipante* AParticipant) override;
    [[nodiscard]] bool Participant_DeleteOne(const QString& AParticipantId) override;

    std::unique_ptr<TCourse_Space_List> Spaces_SelectAll() override;
    std::unique_ptr<TCourse_Space> Space_SelectOne(const QString& ACourseSpaceId) override;
    std::unique_ptr<TCourse_Space_List> Spaces_SaveAll(const TCourse_Space_List* AModel) override;
    std::unique_ptr<TCourse_Space> CourseSpace_SaveOne(const TCourse_Space* ASpace) override;
    [[nodiscard]] bool Space_DeleteOne(const QString& ASpaceId) override;

    // The server's response, or null with the reason in AErrorText.
    static std::unique_ptr<TServerRestResponse> ExecuteRequest(const TClientRestRequest_Courses_Select* ARequest,
                                                               QString& AErrorText);
};
