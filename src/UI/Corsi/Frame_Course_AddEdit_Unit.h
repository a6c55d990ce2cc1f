#pragma once
// The editor of one course: on its "Corso" tab the name and the first and last day, on its
// "Sessioni" tab the list of its sessions, whose editor slides in over the course. Everything is
// changed on a copy of the course; "Save" checks it, puts it into the main view's list and stores
// it through the courses repository, sessions included; "Annulla" drops every change.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class IRepository_Courses;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TCorso;
class TCorso_List;
class TCourse_EditController;
class TFrame_CourseSessions_ListView;
class TFrame_CouseSession_AddEdit;

class TFrame_Course_AddEdit : public QWidget {
public:
    using TRepositoryFn = std::function<std::shared_ptr<IRepository_Courses>()>;

    explicit TFrame_Course_AddEdit(QWidget* AOwner = nullptr);
    ~TFrame_Course_AddEdit() override;

    // The course with that key in ACourses (raises "Error Message" when absent), or a new course
    // from today to tomorrow for "ADD_COURSE"; the course page and its first tab come to front.
    void SetModel(TCorso_List* ACourses, const QString& ACourseId);
    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start();
    void Animation_Out_End();
    // Where "Save" stores; the data location's repository when not set.
    void SetRepository(TRepositoryFn a_repository) { FRepository = std::move(a_repository); }

    // Called with the saving flag and the course's key once the editor closes.
    std::function<void(bool, const QString&)> FOnClose;

    bool IsEdit() const;
    TCorso* ModelEdit() const;
    TFrame_CourseSessions_ListView* View_Sessions() const { return FView_Sessions; }
    // Made on the first session opened.
    TFrame_CouseSession_AddEdit* View_Session_AddEdit() const { return FView_Session_AddEdit; }
    // The page on show: the course, or the session editor.
    bool SessionPageShown() const;

    QStackedWidget* tcAnimation = nullptr;
    QWidget* tiAnimation_Course = nullptr;
    QWidget* tiAnimation_Session = nullptr;
    QWidget* rToolbarTop = nullptr;
    QLabel* txtToolbarTop_Title = nullptr;
    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QPushButton* sbtnToolbarTop_Save = nullptr;
    QTabWidget* tcCourse = nullptr;
    QWidget* tiCourseName = nullptr;
    QWidget* tiCourseSessions = nullptr;
    QLineEdit* EditCourseName = nullptr;
    QDateEdit* DateEditStart = nullptr;
    QDateEdit* DateEditEnd = nullptr;
    QLabel* txtPrezzoIscrizioniStato = nullptr;

private:
    void ModelToUI();
    void CloseTimer(bool ASave);
    void View_Session_Show(const QString& ASessionId);
    void View_Session_Closed(bool ASaved, const QString& ASessionId);

    std::unique_ptr<TCourse_EditController> FController;
    bool FClose_TimerExecuting = false;
    TFrame_CourseSessions_ListView* FView_Sessions = nullptr;
    TFrame_CouseSession_AddEdit* FView_Session_AddEdit = nullptr;
    TRepositoryFn FRepository;
};
