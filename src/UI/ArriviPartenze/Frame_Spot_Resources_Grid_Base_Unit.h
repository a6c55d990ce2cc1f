#pragma once
// What the two day grids of the overall view share: the tool bar with the observed day's caption,
// the beach chooser filled from the summary's spots and the three day buttons that ask the host
// for another day; the grid with the spot's glyph in column 0, its cells and the column that takes
// the width left. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QComboBox;
class QHBoxLayout;
class QImage;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TComboBoxController_Spiagge;
class TSummary_Base;

class TFrame_Spot_Resources_Grid_Base : public QWidget {
public:
    ~TFrame_Spot_Resources_Grid_Base() override;

    std::function<void(TDateTime)> FOnObservedDateChange;
    QString SelectedBeachId() const { return FSelectedBeachId; }
    TDateTime ObservedDate() const { return FObservedDate; }

    QTableWidget* sg = nullptr;
    QLabel* txtObservationDate = nullptr;
    QWidget* lySelectBeach = nullptr;
    QComboBox* cbBeach = nullptr;
    QPushButton* sbtnDatePrev = nullptr;
    QPushButton* sbtnDateSucc = nullptr;
    QPushButton* sbtnToday = nullptr;

    // The day before or after the observed one (nothing without a day or a handler), and today,
    // which is posted to the main thread's queue.
    void sbtnDatePrevClick();
    void sbtnDateSuccClick();
    void sbtnTodayClick();

protected:
    // How a click on the previous or next day reaches the host: at once, or posted so that the
    // click returns before the host asks its questions and prepares this frame again.
    enum class TDayMoves { Direct, Posted };

    explicit TFrame_Spot_Resources_Grid_Base(QWidget* a_owner);

    // Builds the caption, the beach chooser and the day buttons in a bar the caller lays out and
    // may extend; a failure of a button is logged under "<a_origin>.Prev" and the like.
    QHBoxLayout* DayBar_Create(const QString& a_origin, TDayMoves a_moves);
    // The previous day after a_min, the next before a_max, today when another day is shown.
    void DayButtons_UpdateEnabled(TDateTime a_min, TDateTime a_max);
    void DayButtons_Disable();
    // Takes the host's beach and the summary's day, then offers the summary's beaches (the chooser
    // shows with two or more), keeping the host's beach where the summary has it, else the first.
    void Beach_Prepare(const QString& a_beachId, const TSummary_Base* a_summary);
    // The operator picked another beach.
    virtual void Beach_Changed() = 0;

    // The grid: whole rows selected, read only, no row header, the glyph column 30 wide.
    void Grid_Create(int a_columnCount, int a_rowHeight);
    // a_column takes a_room less 30 and less the other shown columns, never below a_min.
    void Grid_StretchColumn(int a_column, int a_min, int a_room);
    static QTableWidgetItem* Grid_Cell(const QString& a_text);
    // The spot kind's picture of the shared image list; null for an index outside it.
    static QImage SpotGlyph(int32_t a_index);

    QString FSelectedBeachId;
    QString FObservedBeachId;
    TDateTime FObservedDate = 0;

private:
    void DayMove(int a_days);

    std::unique_ptr<TComboBoxController_Spiagge> FBeach_ComboBoxController;
    bool FBeach_ComboBox_IgnoreChange = false;
    QString FDayOrigin;
};
