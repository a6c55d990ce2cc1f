#pragma once
// Opens the CSV export of a price grid as a modal panel centred inside a parent, and takes it
// down when it closes. The view is made anew at each show.

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QWidget;
class TFrame_PriceList_GridExport;
class TPriceList_Grid_ViewModel;

class TPriceList_ViewGridExport_Controller : public QObject {
public:
    TPriceList_ViewGridExport_Controller();
    ~TPriceList_ViewGridExport_Controller() override;

    // The grid is read, never changed, while the view is open; it must outlive the view.
    // ACloseProc runs once when the view closes, before the view is taken down. A second call
    // while the view is open does nothing.
    void Show(QWidget* AParent, TPriceList_Grid_ViewModel* APriceListVM, std::function<void()> ACloseProc);

    bool IsOpen() const { return !FView_RowsGroupEdit.isNull(); }
    TFrame_PriceList_GridExport* View() const;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Place();
    void Closed(bool a_done);

    std::function<void()> FCloseProc;
    QPointer<TFrame_PriceList_GridExport> FView_RowsGroupEdit;  // the export frame, owned while open
    QPointer<QWidget> FParent;
};
