#pragma once
// What the arrivals view's date grids have in common: the bands around the grid (title, tool bar,
// bottom bar with its save button), the overlay of the four view states, the arrow keys kept
// inside the grid, sorting on a pool task where only the newest request lands, and the CSV save
// through the save dialog on a pool task (a failure names its reason). Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

enum class TView_Grid_Date_Spot_Resources_State : uint8_t {
    vgdsrs_NonAggiornato = 0,
    vgdsrs_AggiornamentoInCorso = 1,
    vgdsrs_Aggiornato = 2,
    vgdsrs_Aggiornato_NoData = 3,
};

// What sets one grid's bands apart from the other's.
struct TFrame_Grid_Date_Chrome {
    QString ObjectName;
    QString GuardPrefix;  // the origin a failure is logged under ("<prefix>.Sort", ...)
    int ToolbarFilterHeight = 24;
    bool TitleSideMargins = false;
    QString SaveButtonText;
};

class TFrame_Grid_Date_Base : public QWidget {
public:
    ~TFrame_Grid_Date_Base() override;

    void SetViewState_NotPrepared(const QString& AText);
    void SetViewState_Preparing();
    void SetViewState_NoData(const QString& AText);
    void SetTitle(const QString& AText);
    void HideToolbars();
    virtual void RemoveFocus();
    virtual void PrimaDiChiamareFree();
    virtual void Refresh() = 0;
    virtual void HeaderClick(int AColumn) = 0;

    bool RefreshRunning() const { return FRefreshRunning; }
    QString CellText(int ARow, int AColumn) const;
    QString OverlayText() const;

    std::function<void(const QString&)> FShowMessage;

    QWidget* rTitle = nullptr;
    QLabel* txtTitle = nullptr;
    QWidget* rToolbarFilter = nullptr;
    QTableView* sgDetail = nullptr;
    QWidget* rToobarBottom = nullptr;
    QLabel* txtRowCount_FilterInfo = nullptr;
    QLabel* rOpaque = nullptr;

protected:
    TFrame_Grid_Date_Base(QWidget* AOwner, const TFrame_Grid_Date_Chrome& AChrome);

    // Helpers of the rows frames below, kept here so that no Widgets header reaches this one.
    void SetInfoText(const QString& AText);
    void SetGridEnabled(bool AEnabled);
    void SelectFirstCell();
    // The refresh that follows a header click, 80 ms later.
    void SortLater();
    // Each column as wide as its title and its longest text in the grid's fonts, the width the
    // frame gave it the least: the grid scrolls sideways rather than cut a text.
    void AdattaColonne();

    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

    QPushButton* SaveButton() const { return FSaveButton; }
    // Raises "Error Message" for a value beyond the four.
    void SetViewState(TView_Grid_Date_Spot_Resources_State AState);
    TView_Grid_Date_Spot_Resources_State GridViewState() const { return FViewState; }
    // Runs AProc after AMSec on a one-shot, unless the frame began to be destroyed by then.
    void Later(int AMSec, const QString& AOrigin, std::function<void()> AProc);
    // Any task still running will not land.
    void CancelRefresh();
    // AWork on a pool task, then ALand on the main thread, only while no newer request, list or
    // end of the frame came in between; an exception of AWork is shown before ALand runs.
    void StartNewestTask(std::function<void()> AWork, std::function<void()> ALand);
    // Asks for the file (suggested from ABaseName), then AWrite on a pool task; its failure text
    // goes to FShowMessage, else to the dialog service.
    void SaveShownRows(const QString& ABaseName, std::function<bool(const QString& APath, QString& AErrorText)> AWrite);

    bool FDestructorCalled = false;

private:
    QString FGuardPrefix;
    TView_Grid_Date_Spot_Resources_State FViewState = TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato;
    QString FState_NotPrepared_Text;
    QString FState_Prepared_NoData_Text;
    bool FRefreshRunning = false;
    uint64_t FRefreshGeneration = 0;
    QPushButton* FSaveButton = nullptr;
};

// The rows list shown (shared with the host, never changed while shown), its order and the
// rows in grid order, for a list whose GetSortedArray gives TArray and whose Count tells rows.
template <class TList, class TArray, class TOrder, TOrder KNone, TOrder KFirst>
class TFrame_Grid_Date_Rows : public TFrame_Grid_Date_Base {
public:
    using TOrderBy = TOrder;

    void Prepare(std::shared_ptr<const TList> ARowVMs) {
        // The grid lets go of the rows it shows before their list may go.
        SetModelRows({});
        FSortedArray.clear();
        FRowVMs = std::move(ARowVMs);
        CancelRefresh();
        if (!FRowVMs) {
            SetModelRows({});
            SetViewState_NotPrepared(QString());
            return;
        }
        if (FRowVMs->Count() == 0) {
            SetModelRows({});
            SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData);
            SetGridEnabled(false);
            return;
        }
        BeforeShowingRows();
        SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato);
        Refresh();
    }

    void Clear() {
        CancelRefresh();
        SetModelRows({});
        FSortedArray.clear();
        FRowVMs.reset();
        SetViewState_NotPrepared(QString());
    }

    // A header click on that grid column: same order flips, another sorts ascending, a column
    // without an order does nothing; the refresh follows 80 ms later.
    void HeaderClick(int AColumn) override {
        const TOrder o = ColumnOrder(AColumn);
        if (o == KNone) return;
        if (o == FOrderBy)
            FOrderBy_ASC = !FOrderBy_ASC;
        else {
            FOrderBy = o;
            FOrderBy_ASC = true;
        }
        SortLater();
    }

    TOrder OrderBy() const { return FOrderBy; }
    bool OrderBy_ASC() const { return FOrderBy_ASC; }
    const TArray& SortedArray() const { return FSortedArray; }

protected:
    using TFrame_Grid_Date_Base::TFrame_Grid_Date_Base;

    // KNone for a column that does not sort or is out of range.
    virtual TOrder ColumnOrder(int AColumn) const = 0;
    virtual void SetModelRows(TArray ARows) = 0;
    virtual void BeforeShowingRows() {}
    virtual void AfterFill() {}

    // The main thread's first steps of a refresh: ".." in the info, no rows kept, no order
    // becomes the first one ascending. False while the frame is being destroyed.
    bool BeginRefresh() {
        if (FDestructorCalled) return false;
        SetInfoText(QStringLiteral(".."));
        FSortedArray.clear();
        if (FOrderBy == KNone) {
            FOrderBy = KFirst;
            FOrderBy_ASC = true;
        }
        return true;
    }

    void Fill(TArray AArray) {
        FSortedArray = AArray;
        SetModelRows(std::move(AArray));
        AdattaColonne();
        if (FSortedArray.isEmpty()) return;
        SelectFirstCell();
        AfterFill();
    }

    std::shared_ptr<const TList> FRowVMs;
    TOrder FOrderBy = KNone;
    bool FOrderBy_ASC = false;
    TArray FSortedArray;
};
