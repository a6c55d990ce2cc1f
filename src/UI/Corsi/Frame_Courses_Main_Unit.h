#pragma once
// The courses view: the list of all courses grouped by state on its first page, the course
// editor (name, dates and its sessions) on the second and the session editor on the third. The
// reading of all courses runs on a worker task and its list is handed over whole; saves run on
// the main thread. The rules are those of Corsi_Edit_Logic_Unit; these frames only show them.

#include <QDate>
#include <QImage>
#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>

class IRepository_Courses;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class QTreeWidget;
class TCorso_List;
class TCourse_EditController;
class TSession_EditController;

class TFrame_Courses_Main : public QWidget {
public:
    using TRepositoryFactory = std::function<std::shared_ptr<IRepository_Courses>()>;
    explicit TFrame_Courses_Main(QWidget* a_parent = nullptr, TRepositoryFactory a_repository = {});
    ~TFrame_Courses_Main() override;

    void Animation_In_Start();
    void Animation_In_End();  // reads all courses again
    void Repository_LoadModel_ASync();
    // A course key or "ADD_COURSE".
    void View_Course_Show(const QString& ACourseId);
    void View_Session_Show(const QString& ASessionId);

    bool RepositoryTaskRunning() const { return FRepositoryTaskRunning; }
    TCorso_List* CoursesModel() const { return FCoursesModel.get(); }
    int PaginaCorrente() const;

    std::function<void()> FOnCloseProc;

    // List page
    QTreeWidget* lv = nullptr;
    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QPushButton* sbtnToolbarBottom_Add = nullptr;
    QPushButton* sbtnToolbarBottom_Delete = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteCancel = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteConfirm = nullptr;
    // Course page
    QLineEdit* EditCourseName = nullptr;
    QDateEdit* DateEditStart = nullptr;
    QDateEdit* DateEditEnd = nullptr;
    QTreeWidget* lvSessions = nullptr;
    QPushButton* sbtnCourse_Cancel = nullptr;
    QPushButton* sbtnCourse_Save = nullptr;
    QPushButton* sbtnSessions_Add = nullptr;
    // Session page
    QLineEdit* EditSessionName = nullptr;
    QDateEdit* DateEdit = nullptr;
    QTimeEdit* TimeEditStart = nullptr;
    QTimeEdit* TimeEditEnd = nullptr;
    QPushButton* sbtnSession_Cancel = nullptr;
    QPushButton* sbtnSession_Save = nullptr;
    QList<QPushButton*> StartHourButtons;  // 10:00, 11:00, 12:00, 15:00
    QList<QPushButton*> DurationButtons;   // 0:30, 1:00, 1:30, 2:00

    // The " Modifica " button of a course row (null for a header or an unknown key).
    QPushButton* RowEditButton(const QString& ACourseId) const;
    // The row button's action: after 100 ms, the selection cleared and the course opened.
    void lvButtonClick(const QString& ACourseId);
    // The mark of every course row: a purple circle of 36 with a white check mark.
    static QImage CourseRowImage();

    void RefreshList_and_Select(const QString& ACourseId);
    void RefreshSessions_and_Select(const QString& ASessionId);
    void CourseClose(bool a_save);
    // The list's edit mode: rows checkable; "Conferma" deletes the checked courses.
    void DeleteMode(bool a_on);
    bool IsDeleteMode() const { return FDeleteMode; }
    void DeleteConfirm();
    void SessionClose(bool a_save);

private:
    TRepositoryFactory FRepository;
    std::unique_ptr<TCorso_List> FCoursesModel;
    std::unique_ptr<TCourse_EditController> FCourseEdit;
    std::unique_ptr<TSession_EditController> FSessionEdit;
    bool FRepositoryTaskRunning = false;
    bool FClose_TimerExecuting = false;
    bool FDeleteMode = false;
    bool FLV_ItemButtonClick_TimerExecuting = false;
    QStackedWidget* tcAnimation = nullptr;
    // Shows a page at once and slides it in (from the right, or from the left when going back).
    void Slide(int a_page, bool a_back);
};
