#pragma once
// The sessions of the course being edited, grouped as "In corso", "Annullate", "Terminate": a
// tap on a session asks to edit it, "Aggiungi" asks for a new one. It shows the course editor's
// copy and changes nothing itself.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCorso;

class TFrame_CourseSessions_ListView : public QWidget {
public:
    explicit TFrame_CourseSessions_ListView(QWidget* AOwner = nullptr);
    ~TFrame_CourseSessions_ListView() override;

    // The course whose sessions are listed (not owned).
    void SetModel(TCorso* ACourse);
    void RefreshList_and_Select(const QString& ASessionId);
    void Animation_In_Start() { ClearRows(); }
    void Animation_In_End() { RefreshList(); }
    void Animation_Out_Start() {}
    void Animation_Out_End() { ClearRows(); }
    // The host's tab already names the list.
    void ToolbarTop_Hide();

    // Called with a session key, or "ADD_SESSION".
    std::function<void(const QString&)> FOnSessionClick;

    int LV_Index_Select() const { return FLV_Index_Select; }
    // The row of a session; null when the list has none.
    QTreeWidgetItem* Row(const QString& ASessionId) const;

    QWidget* rToolbarTop = nullptr;
    QLabel* txtToolbarTop_Title = nullptr;
    QTreeWidget* lv = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* sbtnToolbarBottom_Add = nullptr;

private:
    void ClearRows();
    void RefreshList();
    void lvItemClick(QTreeWidgetItem* AItem);

    TCorso* FCourse_Weak = nullptr;
    QString FInput_SessionId;
    int FLV_Index_Select = -1;
    QHash<int, QString> FDict_LVRowTag_SessionId;
    bool FLV_ItemClick_TimerExecuting = false;
};
