#pragma once
// Where the views find the stored courses: in the two local files of this device, or on the LAN
// server. Implementations keep no state between calls; every object or list returned is a new
// copy owned by the caller.

#include <QString>
#include <memory>

class TCorso;
class TCorso_List;
class TCorso_Sessione;
class TCorso_Partecipante;
class TCourse_Space;
class TCourse_Space_List;

class IRepository_Courses {
public:
    virtual ~IRepository_Courses() = default;
    virtual std::unique_ptr<TCorso_List> Course_SelectAll() = 0;
    // The same; when it gives nothing, AErrorText says why where the variant knows (the file
    // named, and what is wrong with it).
    virtual std::unique_ptr<TCorso_List> Course_SelectAll_WithReason(QString& AErrorText);
    virtual std::unique_ptr<TCorso> Course_SelectOne(const QString& ACourseId) = 0;
    virtual std::unique_ptr<TCorso_List> Course_SaveAll(const TCorso_List* ACourses) = 0;
    // The stored course or null; AErrorText the reason where the variant has one.
    virtual std::unique_ptr<TCorso> Course_SaveOne(const TCorso* ACourse, QString& AErrorText) = 0;
    [[nodiscard]] virtual bool Course_DeleteAll() = 0;
    [[nodiscard]] virtual bool Course_DeleteOne(const QString& ACourseId) = 0;
    virtual std::unique_ptr<TCorso_Sessione> Session_SaveOne(const TCorso_Sessione* ASession) = 0;
    [[nodiscard]] virtual bool Session_DeleteOne(const QString& ASessionId) = 0;
    virtual std::unique_ptr<TCorso_Partecipante> Participant_SaveOne(const TCorso_Partecipante* AParticipant) = 0;
    [[nodiscard]] virtual bool Participant_DeleteOne(const QString& AParticipantId) = 0;
};

class IRepository_CoursesSpaces {
public:
    virtual ~IRepository_CoursesSpaces() = default;
    virtual std::unique_ptr<TCourse_Space_List> Spaces_SelectAll() = 0;
    virtual std::unique_ptr<TCourse_Space> Space_SelectOne(const QString& ACourseSpaceId) = 0;
    virtual std::unique_ptr<TCourse_Space_List> Spaces_SaveAll(const TCourse_Space_List* AModel) = 0;
    virtual std::unique_ptr<TCourse_Space> CourseSpace_SaveOne(const TCourse_Space* ASpace) = 0;
    [[nodiscard]] virtual bool Space_DeleteOne(const QString& ASpaceId) = 0;
};
