#pragma once
// The card that tells whether this device holds a valid authorisation for "Calvexa Server"
// (name, booking code, role and server of the grant) and lets the operator delete it.

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class TClientDeviceAuth_ClientSide_File;

class TFrame_ClientDeviceAuth_Status final : public QWidget {
public:
    enum class TState { Waiting, NeedsAuth, Authorised, Broken };

    explicit TFrame_ClientDeviceAuth_Status(QWidget* a_owner = nullptr);
    ~TFrame_ClientDeviceAuth_Status() override;

    // Reads the authorisation again in the background.
    void Prepare();
    void TaskStart();
    void rCmdCheckClick();
    void rCmdDeleteClick();

    TState State() const { return FState; }
    QString HeaderText() const;
    QString InfoText() const;
    QWidget* CommandRow() const { return lyCmds; }

private:
    void ShowResult(std::unique_ptr<TClientDeviceAuth_ClientSide_File> a_file);

    std::unique_ptr<TClientDeviceAuth_ClientSide_File> FFile;
    TState FState = TState::Waiting;
    int FReading = 0;
    QLabel* txtAuthInfoHeader = nullptr;
    QLabel* txtAuthInfo = nullptr;
    QWidget* lyCmds = nullptr;
    QPushButton* rCmdCheck = nullptr;
    QPushButton* rCmdDelete = nullptr;
    QWidget* lyWait = nullptr;
};
