#pragma once
// The editor of one session of the course being edited: its name, day and hours, with quick
// buttons for the start hour and the length. "Save" puts the session into the course editor's
// copy only; nothing is stored until the course is saved.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TCorso;
class TCorso_Sessione;
class TSession_EditController;

class TFrame_CouseSession_AddEdit : public QWidget {
public:
    explicit TFrame_CouseSession_AddEdit(QWidget* AOwner = nullptr);
    ~TFrame_CouseSession_AddEdit() override;

    // The course's session with that key (raises "Error Message" when absent), or a new one
    // today from 10:00 to 11:00 for "ADD_SESSION".
    void SetModel(TCorso* ACourse, const QString& ASessionId);
    void Animation_In_Start() {}
    void Animation_In_End() {}
    void Animation_Out_Start() {}
    void Animation_Out_End() {}

    // Called with the saving flag and the session's key once the editor closes.
    std::function<void(bool, const QString&)> FOnClose;

    bool IsEdit() const { return FIsEdit; }
    TCorso_Sessione* ModelEdit() const;

    QWidget* rToolbarTop = nullptr;
    QLabel* txtToolbarTop_Title = nullptr;
    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QPushButton* sbtnToolbarTop_Save = nullptr;
    QLineEdit* EditSessionName = nullptr;
    QDateEdit* DateEdit = nullptr;
    QTimeEdit* TimeEditStart = nullptr;
    QTimeEdit* TimeEditEnd = nullptr;
    QPushButton* sbtnStartTime_SetTime_A = nullptr;  // 10:00
    QPushButton* sbtnStartTime_SetTime_B = nullptr;  // 11:00
    QPushButton* sbtnStartTime_SetTime_C = nullptr;  // 12:00
    QPushButton* sbtnStartTime_SetTime_D = nullptr;  // 15:00
    QPushButton* sbtnEndTime_SetDuration_A = nullptr;  // 0:30
    QPushButton* sbtnEndTime_SetDuration_B = nullptr;  // 1:00
    QPushButton* sbtnEndTime_SetDuration_C = nullptr;  // 1:30
    QPushButton* sbtnEndTime_SetDuration_D = nullptr;  // 2:00

private:
    void StartTime_SetInUI_Timer(int a_hour);
    void EndTime_Duration_SetInUI_Timer(int a_hours, int a_minutes);
    void CloseTimer(bool ASave);

    std::unique_ptr<TSession_EditController> FController;
    bool FIsEdit = false;
    bool FClose_TimerExecuting = false;
};
