#pragma once
// The one-day grid of changes of occupant of one beach: for each spot the booking that left it
// yesterday beside the one that arrives today, the counters of changes, departures and arrivals,
// the beach chooser and the day buttons (which ask the host for another day). It shows a summary
// its host built and keeps alive; main thread only.

#include <memory>

#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Base_Unit.h"

class QLabel;
class TSpot_Resources_Grid_Rows;
class TSummary_DeparturesArrivals;

class TFrame_Spot_Resources_Grid : public TFrame_Spot_Resources_Grid_Base {
public:
    explicit TFrame_Spot_Resources_Grid(QWidget* a_owner = nullptr);
    ~TFrame_Spot_Resources_Grid() override;

    // The summary stays the host's; it must outlive the next Prepare or Clear.
    void Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_DeparturesArrivals> a_summary);
    void Clear();

    const TSpot_Resources_Grid_Rows& Rows() const { return *FRows; }

    QLabel* txtTotaleRighe = nullptr;
    QLabel* txtTotaleDare = nullptr;
    QLabel* txtTotaleAvere = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    void Beach_Changed() override { Fill(); }

private:
    void Fill();
    void Resize();

    std::shared_ptr<const TSummary_DeparturesArrivals> FList;
    std::unique_ptr<TSpot_Resources_Grid_Rows> FRows;
};
