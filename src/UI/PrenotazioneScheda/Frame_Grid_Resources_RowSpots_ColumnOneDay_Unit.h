#pragma once
// The spots a booking occupies on one day of its stay: a title with the day, a row per spot with
// its icon, label, package, resources of the day, change against the day before, kind of day and
// dates, and buttons for the day before, the day after, today and the CSV export. It works on its
// own copy of the booking: later edits are seen at the next Prepare. Main thread only.

#include <QWidget>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList;
class TPrenotazione;

class TFrame_Grid_Resources_RowSpots_ColumnOneDay : public QWidget {
public:
    explicit TFrame_Grid_Resources_RowSpots_ColumnOneDay(QWidget* a_owner = nullptr);
    ~TFrame_Grid_Resources_RowSpots_ColumnOneDay() override;

    // Today, clamped into the booking's days.
    void Prepare(const TPrenotazione* a_po);
    void Clear();
    // The day shown, clamped; nothing when it is the day already shown.
    void ImpostaGiorno(TDateTime a_data);

    TDateTime ObservedDate() const { return FObservedDate; }
    const TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList* GridVM() const { return FGridVM.get(); }
    QString SelectedBeachId;  // empty: every row

    QTableWidget* sg = nullptr;
    QLabel* txtObservationDate = nullptr;
    QPushButton* sbtnExport = nullptr;
    QPushButton* sbtnDatePrev = nullptr;
    QPushButton* sbtnDateSucc = nullptr;
    QPushButton* sbtnToday = nullptr;

    void Esporta();

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Ricarica();
    void RiempiGriglia();
    void AdattaColonne();
    void AggiornaPulsanti();

    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    TDateTime FObservedDate = 0;
    std::unique_ptr<TPrenotazione> FBookingCopy;
    std::unique_ptr<TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList> FGridVM;
};
