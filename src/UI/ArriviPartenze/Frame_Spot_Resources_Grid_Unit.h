#pragma once
// The one-day grid of changes of occupant of one beach: for each spot the booking that left it
// yesterday beside the one that arrives today, the counters of changes, departures and arrivals,
// the beach chooser and the day buttons (which ask the host for another day). It shows a summary
// its host built and keeps alive; main thread only.

#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TComboBoxController_Spiagge;
class TSpot_Resources_Grid_Rows;
class TSummary_DeparturesArrivals;

class TFrame_Spot_Resources_Grid : public QWidget {
public:
    explicit TFrame_Spot_Resources_Grid(QWidget* a_owner = nullptr);
    ~TFrame_Spot_Resources_Grid() override;

    // The summary stays the host's; it must outlive the next Prepare or Clear.
    void Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_DeparturesArrivals> a_summary);
    void Clear();

    std::function<void(TDateTime)> FOnObservedDateChange;
    QString SelectedBeachId() const { return FSelectedBeachId; }
    TDateTime ObservedDate() const { return FObservedDate; }
    const TSpot_Resources_Grid_Rows& Rows() const { return *FRows; }

    QTableWidget* sg = nullptr;
    QLabel* txtObservationDate = nullptr;
    QWidget* lySelectBeach = nullptr;
    QComboBox* cbBeach = nullptr;
    QPushButton* sbtnDatePrev = nullptr;
    QPushButton* sbtnDateSucc = nullptr;
    QPushButton* sbtnToday = nullptr;
    QLabel* txtTotaleRighe = nullptr;
    QLabel* txtTotaleDare = nullptr;
    QLabel* txtTotaleAvere = nullptr;

    void sbtnDatePrevClick();
    void sbtnDateSuccClick();
    void sbtnTodayClick();

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Fill();
    void Resize();

    std::unique_ptr<TComboBoxController_Spiagge> FBeach_ComboBoxController;
    bool FBeach_ComboBox_IgnoreChange = false;
    QString FSelectedBeachId;
    QString FObservedBeachId;
    TDateTime FObservedDate = 0;
    std::shared_ptr<const TSummary_DeparturesArrivals> FList;
    std::unique_ptr<TSpot_Resources_Grid_Rows> FRows;
};
