#pragma once
// The courses view the main window opens: the list of all courses on its first page, the course
// editor on its second, sliding between them. All courses are read on a worker task and handed
// over whole on the main thread; a file of the courses that does not read is told there, with
// its name and the reason. Saves, single reads and deletions run on the main thread.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class IRepository_Courses;
class QLabel;
class QPushButton;
class QStackedWidget;
class TCorso_List;
class TFrame_Corsi_ListView;
class TFrame_Course_AddEdit;

class TFrame_Courses_Main : public QWidget {
public:
    using TRepositoryFn = std::function<std::shared_ptr<IRepository_Courses>()>;
    // Without a_repository: the repository of the data location, asked anew for each use.
    explicit TFrame_Courses_Main(QWidget* AOwner = nullptr, TRepositoryFn a_repository = {});
    ~TFrame_Courses_Main() override;

    void Animation_In_Start();
    void Animation_In_End();  // reads all courses again
    void Animation_Out_Start();
    void Animation_Out_End();
    void Repository_LoadModel_ASync();
    // A course key or "ADD_COURSE": the course read afresh and its editor slid in.
    void View_Course_Show(const QString& ACourseId);

    std::function<void()> FOnCloseProc;

    bool RepositoryTaskRunning() const { return FRepositoryTaskRunning; }
    TCorso_List* CoursesModel() const { return FCoursesModel.get(); }
    TFrame_Corsi_ListView* View_Courses() const { return FView_Courses; }
    // Made on the first course opened.
    TFrame_Course_AddEdit* View_Course() const { return FView_Course; }
    bool DetailPageShown() const;

    QStackedWidget* tcAnimation = nullptr;
    QWidget* tiAnimation_List = nullptr;
    QWidget* tiAnimation_Detail = nullptr;
    QWidget* rToolbarTop = nullptr;
    QLabel* txtToolbarTop_Title = nullptr;
    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QLabel* txtLetturaNonRiuscita = nullptr;

private:
    std::shared_ptr<IRepository_Courses> Repository() const;
    void View_Course_Create();
    void View_Course_Closed(bool ASaved, const QString& ACourseId);

    TRepositoryFn FRepository;
    std::unique_ptr<TCorso_List> FCoursesModel;
    TFrame_Corsi_ListView* FView_Courses = nullptr;
    TFrame_Course_AddEdit* FView_Course = nullptr;
    bool FRepositoryTaskRunning = false;
    bool FClose_TimerExecuting = false;
};
