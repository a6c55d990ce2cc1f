#pragma once
// The payments summary of a period as a grid: a header per month, a row per day, a separator,
// the total and the net, with its own cell painting; a check box that includes cancelled
// bookings and the export of the payments list as CSV.

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTableWidget;
class TElencoPagamenti;
class TRiepilogoPagamenti_Grid_ViewModel;

class TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG(QWidget* a_owner);
    ~TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG() override;

    // Takes the view model; the payments list is not owned.
    void Aggiorna(TElencoPagamenti* a_elencoPagamenti, std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> a_vm);
    void Clear();

    std::function<void()> FOnFilterChangeProc;
    std::function<void()> FOnElencoPagamentiEsportaComeCSVProc;

    QTableWidget* sgrid = nullptr;
    QCheckBox* cbFilter_State_Canceled = nullptr;
    QPushButton* btnExportCSV = nullptr;
    TElencoPagamenti* ElencoPagamenti() const { return FElencoPagamenti; }
    const TRiepilogoPagamenti_Grid_ViewModel* GridVm() const { return FGridVm.get(); }

private:
    std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> FGridVm;
    const TRiepilogoPagamenti_Grid_ViewModel* FGridVm_Raw = nullptr;  // what the cell painter reads
    TElencoPagamenti* FElencoPagamenti = nullptr;
};
