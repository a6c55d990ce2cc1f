#pragma once
// The overlay shown while a list is exported to a spreadsheet: the whole form dimmed and a small
// wait panel above the control just pressed (or centred, or at the mouse), saying the export is
// under way. Its controller makes it once on the form of a given widget and reuses it. Main
// thread only.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"

class QLabel;
class TKitIndicatoreAttivita;

enum class TOpaqueScreenAndWaitPanel_Purpose : int32_t { opwp_ExportToExcel = 0 };
enum class TViewRelativePosition : int32_t { vrp_Top_Center = 0 };

class TFrame_OpaqueWait_ExportToExcel : public QWidget {
    Q_OBJECT
public:
    // "Requires Main thread." elsewhere.
    explicit TFrame_OpaqueWait_ExportToExcel(QWidget* AOwner = nullptr);
    ~TFrame_OpaqueWait_ExportToExcel() override;

    void SetPurpose(TOpaqueScreenAndWaitPanel_Purpose APurpose);
    void SetViewTitle(const QString& AValue);
    void SetViewSubtitle(const QString& AValue);
    void ShowOpaqueScreen(const IOpaqueWaitView_ClickedControl_CapturePosition* APressedControlData);
    void HideOpaqueScreen();

    // Where a panel of that size goes for a target rectangle inside an area (all in frame
    // coordinates): above the target, centred, covering its top 8 points, kept 12 inside.
    static QPoint PosizionePannello(const QRect& a_target, const QSize& a_panel, const QSize& a_area,
                                    TViewRelativePosition a_pos = TViewRelativePosition::vrp_Top_Center);

    std::function<void()> OnDestroy;
    QWidget* lyWaitCenter = nullptr;
    QLabel* txtOpaqueWaitCenterTitle = nullptr;
    QLabel* txtOpaqueWaitCenterInfo = nullptr;
    TKitIndicatoreAttivita* AniIndicatorOpaqueWaitCenter = nullptr;

private:
    void ApplicaPurpose();

    TOpaqueScreenAndWaitPanel_Purpose FPurpose = TOpaqueScreenAndWaitPanel_Purpose::opwp_ExportToExcel;
    QString FTitle;
    QString FSubtitle;
};

class IViewOpaqueWaitController {
public:
    virtual ~IViewOpaqueWaitController() = default;
    virtual void Show(TOpaqueScreenAndWaitPanel_Purpose APurpose) = 0;
    virtual void Hide() = 0;
};

class TViewOpaqueWaitController final : public IViewOpaqueWaitController {
public:
    // "Argument is null." for null.
    explicit TViewOpaqueWaitController(QWidget* AObj);
    ~TViewOpaqueWaitController() override;
    // "Parent form not found." when the widget is on no form.
    void Show(TOpaqueScreenAndWaitPanel_Purpose APurpose) override;
    void Hide() override;
    TFrame_OpaqueWait_ExportToExcel* View() const { return FView; }

private:
    QWidget* FObj;
    TFrame_OpaqueWait_ExportToExcel* FView = nullptr;
};
