#pragma once
// "Esporta griglia prezzi": saves the grid on show as a CSV file at a place the operator picks,
// or writes it to the user's public folder and opens the mail program for a typed address. The
// file is written on a pool task; a failure to write shows the file system's reason and keeps
// the view open.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TPriceList_Grid_ViewModel;

class TFrame_PriceList_GridExport : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_GridExport(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_GridExport() override;

    static constexpr int GetDesiredWidth() { return 424; }
    static constexpr int GetDesiredHeight() { return 571; }
    static QString FFileNameDefault() { return QStringLiteral("ListinoPrezziCalvexa.csv"); }

    // The grid to export (not owned); null forgets it.
    void Prepare(const TPriceList_Grid_ViewModel* APriceListVM);
    void Clear();
    void PrimaDiChiamareFree();
    void Animation_In_Start() {}
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End() {}

    void ButtonSaveFileClick();
    void ButtonSendEmailClick();
    void sbtnToolbarTop_CancelAndCloseClick();

    // Called once, 100 ms after the close is asked: true when the export was done.
    std::function<void(bool a_done)> FOnCloseProc;

    // Where the save dialog's choice comes from; tests put their own (empty: cancelled).
    std::function<QString(QWidget* a_parent, const QString& a_defaultName)> FAskSavePath;
    // The folder of the e-mail export; the user's public folder unless a test sets another.
    QString FPublicFolder;

    // Parts (tests).
    QLineEdit* EdtEmail() const { return edtEmail; }
    QPushButton* BtnSendEmail() const { return ButtonSendEmail; }
    QPushButton* BtnSaveFile() const { return ButtonSaveFile; }
    QToolButton* BtnCancel() const { return sbtnToolbarTop_CancelAndClose; }
    bool ClosePending() const { return FOnCloseProc_TimerExecuting; }
    bool Busy() const { return FTaskRunning; }
    // The public folder in use: FPublicFolder, else the system's.
    QString PublicFolder() const;

private:
    void ShowSaveDialog_ExportCSX_CloseView();
    void ExportCSX_SendEMail_CloseView(const QString& a_address);
    // Writes the file on a pool task; a_then(error text, empty on success) runs on the main thread.
    void WriteOnTask(const QString& a_path, std::function<void(const QString& a_error)> a_then);
    void DoOnCloseTimer(bool ASave);

    bool FOnCloseProc_TimerExecuting = false;
    bool FTaskRunning = false;
    const TPriceList_Grid_ViewModel* FPriceListVM_Weak = nullptr;

    QLabel* txtDescription = nullptr;
    QWidget* rBackSendEmail = nullptr;
    QLineEdit* edtEmail = nullptr;
    QPushButton* ButtonSendEmail = nullptr;
    QWidget* rSaveFileUseSaveDialog = nullptr;
    QPushButton* ButtonSaveFile = nullptr;
    QToolButton* sbtnToolbarTop_CancelAndClose = nullptr;
};
