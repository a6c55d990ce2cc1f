#pragma once
// The list of all courses, grouped by state ("In preparazione", "In corso", "Terminati"): each
// row opens its course with its " Modifica " button; "Aggiungi" asks for a new course; the trash
// button turns the rows into check boxes, and "Conferma" deletes the checked courses through
// the courses repository. It shows the main view's list and changes only that list.

#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class IRepository_Courses;
class QAbstractAnimation;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCorso_List;

class TFrame_Corsi_ListView : public QWidget {
public:
    using TRepositoryFn = std::function<std::shared_ptr<IRepository_Courses>()>;

    explicit TFrame_Corsi_ListView(QWidget* AOwner = nullptr);
    ~TFrame_Corsi_ListView() override;

    // The list shown (not owned).
    void SetModel(TCorso_List* ACourses);
    // Forgets the list and empties the rows.
    void Clear();
    void RefreshList_and_Select(const QString& ACourseId);
    void Animation_In_Start();
    void Animation_In_End() {}
    void Animation_Out_Start() {}
    void Animation_Out_End();
    // Where "Conferma" deletes; the data location's repository when not set.
    void SetRepository(TRepositoryFn a_repository) { FRepository = std::move(a_repository); }
    // The host's bar already carries the title.
    void ToolbarTop_Hide();

    // Called with a course key, or "ADD_COURSE".
    std::function<void(const QString&)> FOnCourseClick;

    // For the host and tests.
    bool IsEditMode() const { return FEditMode; }
    int LV_Select_Index() const { return FLV_Select_Index; }
    // The row of a course, and its " Modifica " button; null when the list has no such row.
    QTreeWidgetItem* Row(const QString& ACourseId) const;
    QPushButton* RowEditButton(const QString& ACourseId) const;
    // The mark of every course row: a purple disc of 36 with a white check mark.
    static QImage CourseRowImage();

    QWidget* rToolbarTop = nullptr;
    QLabel* txtToolbarTop_Title = nullptr;
    QTreeWidget* lv = nullptr;
    QWidget* lyToolbarBottom = nullptr;
    QWidget* rToolbarBottom_Normal = nullptr;
    QPushButton* sbtnToolbarBottom_Add = nullptr;
    QPushButton* sbtnToolbarBottom_Delete = nullptr;
    QWidget* rToolbarBottom_Delete = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteCancel = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteConfirm = nullptr;

private:
    void ClearRows();
    void RefreshList();
    void lvItemClick(QTreeWidgetItem* AItem);
    void lvButtonClick(const QString& ACourseId);
    // The row's course key for a course row (not a header, known tag, non-empty key).
    QString CourseKey(const QTreeWidgetItem* AItem) const;
    // The four bottom buttons and the row tap share one guard: each runs 100 ms later, once.
    void Deferred(const std::function<void()>& a_work);
    void sbtnToolbarBottom_AddClick();
    void sbtnToolbarBottom_DeleteClick();
    void sbtnToolbarBottom_DeleteCancelClick();
    void sbtnToolbarBottom_DeleteConfirmClick();
    void SetEditMode(bool a_on);
    void ToolbarBottom_Delete_Show();
    void ToolbarBottom_Delete_Hide();
    void Fade(QWidget* a_layer, double a_to);

    TCorso_List* FCourses_Weak = nullptr;
    QHash<int, QString> FDict_LVRowTag_CourseId;
    bool FLV_ItemClick_TimerExecuting = false;
    bool FLV_ItemButtonClick_TimerExecuting = false;
    QString FLV_Select_CourseId;
    int FLV_Select_Index = -1;
    bool FEditMode = false;
    TRepositoryFn FRepository;
};
