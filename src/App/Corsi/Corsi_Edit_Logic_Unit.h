#pragma once
// The rules behind the courses screens: the course list grouped by state with its row texts,
// the course editor's checks and save, the sessions list and the session editor's defaults,
// quick buttons and checks. Dates are shown in local time and stored in UTC. The screens only
// show what these answer and forward the operator's input.

#include <QList>
#include <QString>
#include <QTime>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class IRepository_Courses;
class TCorso;
class TCorso_List;
class TCorso_Sessione;

inline const QString kAddCourse = QStringLiteral("ADD_COURSE");
inline const QString kAddSession = QStringLiteral("ADD_SESSION");

struct TCorsi_RigaElenco {
    bool Header = false;
    QString Text;     // a header's group name, or the row's two lines
    QString Detail;
    QString Key;      // course or session key; "" for a header
};

struct TCorsi_Elenco {
    TCorsi_Elenco() = delete;
    // "In preparazione", "In corso", "Terminati", each with its courses in sort order.
    static QList<TCorsi_RigaElenco> Courses(const TCorso_List* a_courses);
    // "In corso", "Annullate", "Terminate".
    static QList<TCorsi_RigaElenco> Sessions(const TCorso* a_course);
    // "ddd " and the short date of the local time.
    static QString D(TDateTime a_utc);
};

class TCourse_EditController {
public:
    TCourse_EditController();
    ~TCourse_EditController();
    // The edit copy of the course with that key (raises "Error Message" when absent), or a new
    // course from today to tomorrow at local midnight for kAddCourse.
    void SetModel(TCorso_List* ACourses, const QString& ACourseId);
    TCorso* ModelEdit() const { return FModelEdit.get(); }
    bool IsEdit() const { return FIsEdit; }
    // The local days shown.
    TDateTime StartDay() const;
    TDateTime EndDay() const;
    // Checks the input and takes it over; "" when accepted, else the reason.
    QString UIToModel(const QString& a_name, TDateTime a_startDay, TDateTime a_endDay);
    // Puts the edit copy into the list and saves it. "" on success; otherwise the message to
    // show, and the list's course is as it was stored (an added course is taken out again).
    QString Save(const QString& a_name, TDateTime a_startDay, TDateTime a_endDay,
                 const std::shared_ptr<IRepository_Courses>& a_repository);

private:
    TCorso_List* FCourses_Weak = nullptr;
    QString FInput_CourseId;
    bool FIsEdit = false;
    std::unique_ptr<TCorso> FModelEdit;
};

class TSession_EditController {
public:
    TSession_EditController();
    ~TSession_EditController();
    // The edit copy of the course's session (raises "Error Message" when absent), or a new one
    // today from 10:00 to 11:00 local time for kAddSession.
    void SetModel(TCorso* ACourse, const QString& ASessionId);
    TCorso_Sessione* ModelEdit() const { return FModelEdit.get(); }
    TDateTime Day() const;
    QTime StartTime() const;
    QTime EndTime() const;
    // The quick buttons: the times they leave in the two time edits.
    static void StartHour(int a_hour, QTime& a_start, QTime& a_end);
    static void Duration(int a_hours, int a_minutes, const QTime& a_start, QTime& a_end);
    QString UIToModel(const QString& a_name, TDateTime a_day, const QTime& a_start, const QTime& a_end);
    // Into the course's sessions (nothing is sent to the repository); "" or the message.
    QString Save(const QString& a_name, TDateTime a_day, const QTime& a_start, const QTime& a_end);

private:
    TCorso* FCourse_Weak = nullptr;
    QString FInput_SessionId;
    bool FIsEdit = false;
    std::unique_ptr<TCorso_Sessione> FModelEdit;
};
