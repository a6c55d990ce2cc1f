#pragma once
// The list of the system's printers to choose one from, as the printer layer lists them.

#include <QMap>
#include <QWidget>
#include <functional>

class QPushButton;
class QTableWidget;

using TSelectPrinter_OnCloseProc = std::function<void(bool a_accepted, const QString& a_deviceName)>;

class TFrame_Printer_SelectPrinter : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Printer_SelectPrinter(QWidget* AOwner);
    ~TFrame_Printer_SelectPrinter() override;

    // Lists the printers; the row of a_deviceName (exact) is selected, else none.
    void Prepare(const QString& a_deviceName);
    void Clear();
    void SetOnClose(TSelectPrinter_OnCloseProc a_proc) { FOnCloseProc = std::move(a_proc); }
    void sbtnToolbarTop_CancelClick();
    void sbtnToolbarTop_SaveClick();

    QPushButton* sbtnToolbarTop_Cancel = nullptr;
    QPushButton* sbtnToolbarTop_Save = nullptr;
    QTableWidget* sg = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TSelectPrinter_OnCloseProc FOnCloseProc;
    QMap<int, QString> FDict_RowIndex_DeviceName;
};
