#pragma once
// The courses kept on this device, in "courses.json" and "coursesSpaces.json" of the season's
// data folder. Each change reads and rewrites the whole file; a file that cannot be read makes
// every change refuse, so a damaged file is never overwritten with a partial list; it is kept
// as "courses.json.bak" once found, and the reason (the file named, what is wrong, where the copy
// is) goes to the caller that asks for it. File failures answer null or false; a session or
// participant naming no stored course raises "Error Message".

#include "Modelli/Base/IRepository_Couses_Unit.h"

class TCourses_EmbeddedRepository final : public IRepository_Courses, public IRepository_CoursesSpaces {
public:
    // Empty paths: the season's two files.
    explicit TCourses_EmbeddedRepository(QString a_coursesFile = QString(), QString a_spacesFile = QString());

    std::unique_ptr<TCorso_List> Course_SelectAll() override;
    std::unique_ptr<TCorso_List> Course_SelectAll_WithReason(QString& AErrorText) override;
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

    // Where a damaged "courses.json" is kept.
    QString BackupFile() const;

private:
    // The stored list; null, with a_motivo for the operator, for a file that does not read
    // (a_copiaConservata: its copy is kept as the .bak).
    std::unique_ptr<TCorso_List> LeggiTutti(QString& a_motivo, bool* a_copiaConservata = nullptr);
    // The whole list written; null with a_motivo. A damaged file is written over only when
    // its copy is kept.
    std::unique_ptr<TCorso_List> ScriviTutti(const TCorso_List* a_courses, QString& a_motivo);
    QString CoursesFile() const;
    QString SpacesFile() const;
    QString FCoursesFile;
    QString FSpacesFile;
};
