#pragma once
// The payments summary: the money taken over a period of two dates, read from the booking
// repository and shown in five tabs (totals per customer, payments by day with their groups and
// the export, totals per day, totals per month, the chart of the day groups), with a page of
// the money taken per day as bars. The main window opens it and frees it after it closes. The
// read, the computation and the export run off the main thread through their controllers.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "App/Pagamenti/RiepilogoPagamenti_Controller_Unit.h"

class IBookingRepositoryController;
class QChart;
class QDateEdit;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni;
class TFrame_RiepilogoPagamenti_Chart_GroupByGG;
class TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG;
class TFrame_RiepilogoTotaliPerCliente_Grid;
class TFrame_RiepilogoTotaliPerGiorno_Grid;
class TFrame_RiepilogoTotaliPerMese_Grid;
class TRettangoloSemitrasparenteDiAttesa_Controller;

class TFrame_RiepilogoPagamenti : public QWidget,
                                  public IViewAnimation,
                                  public IViewClose,
                                  public IViewUniqueId,
                                  public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    // What the view reads and where the pages read single bookings (tests); the repository of
    // the data location in use by default.
    struct TDipendenze {
        TPO_DbRead_Controller::TReader Reader;
        std::function<std::shared_ptr<IBookingRepositoryController>()> Repository;
    };
    explicit TFrame_RiepilogoPagamenti(QWidget* a_owner = nullptr);
    TFrame_RiepilogoPagamenti(TDipendenze a_dip, QWidget* a_owner);
    ~TFrame_RiepilogoPagamenti() override;

    void SetOnCloseProc(std::function<void()> a_proc) { FOnCloseProc = std::move(a_proc); }

    // IViewAnimation, IViewClose, IViewUniqueId, IPrimaDiChiamareFree
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void CloseView() override;
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;
    void Traduci();

    // The operator's actions (public for the tests).
    void sbtnToolbarIndietroClick();
    void sbtnAggiornaClick();
    void ButtonFiltersApplyClick();
    void ShowPage_Stat();
    void HidePage_Stat();
    void View_ElencoPagamenti_EsportaComeCSV_Opzioni_Show();
    void ModalView_Hide();

    TRiepilogoPagamenti_Controller* Controller() const { return FCtrl.get(); }
    TViewAnimationState_Enum AnimationState() const { return FViewAnimationStateEnum; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    bool TabControlInTransition() const { return FTabControl_InTransition; }
    TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG* ViewGridGroupByGG() const { return FView_Grid_GroupByGG; }
    TFrame_RiepilogoPagamenti_Chart_GroupByGG* ViewChartGroupByGG() const { return FView_Chart_GroupByGG; }
    TFrame_RiepilogoTotaliPerCliente_Grid* PerClienteViewGrid() const { return FPerCliente_ViewGrid; }
    TFrame_RiepilogoTotaliPerMese_Grid* PerMeseViewGrid() const { return FPerMese_ViewGrid; }
    TFrame_RiepilogoTotaliPerGiorno_Grid* PerGiornoViewGrid() const { return FPerGiorno_ViewGrid; }
    TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni* ViewEsportaOpzioni() const { return FView_ElencoPagamenti_EsportaComeCSV_Opzioni; }

    QStackedWidget* tc = nullptr;
    QWidget* tiList = nullptr;
    QWidget* tiDetail = nullptr;
    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnToolbarIndietro = nullptr;
    QPushButton* sbtnAggiorna = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QDateEdit* DateEditFilterDateStart = nullptr;
    QDateEdit* DateEditFilterDateEnd = nullptr;
    QPushButton* ButtonFiltersApply = nullptr;
    QTabWidget* tcList = nullptr;
    QPushButton* sbtnDetail_Toolbar_Back = nullptr;
    QChart* ChartDetail_Days = nullptr;
    QWidget* lyModalView = nullptr;
    QWidget* lyModalViewContainer = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Costruisci();
    void UpdateUIFromViewModels();
    void SearchBegin();
    void SearchEnd();
    void ModalView_Show();
    void StatClear();

    TDipendenze FDip;
    QString FUniqueViewId;
    std::function<void()> FOnCloseProc;
    bool FChiusuraInCorso = false;
    TViewAnimationState_Enum FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_NON_SPECIFICATO;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FRettangoloSemitrasparenteDiAttesa_Controller;
    bool FTabControl_InTransition = false;
    std::unique_ptr<TRiepilogoPagamenti_Controller> FCtrl;
    TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG* FView_Grid_GroupByGG = nullptr;
    TFrame_RiepilogoPagamenti_Chart_GroupByGG* FView_Chart_GroupByGG = nullptr;
    TFrame_RiepilogoTotaliPerCliente_Grid* FPerCliente_ViewGrid = nullptr;
    TFrame_RiepilogoTotaliPerMese_Grid* FPerMese_ViewGrid = nullptr;
    TFrame_RiepilogoTotaliPerGiorno_Grid* FPerGiorno_ViewGrid = nullptr;
    TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni* FView_ElencoPagamenti_EsportaComeCSV_Opzioni = nullptr;
    // What the views on show point into, kept until the next result.
    std::shared_ptr<TPaymentsViewModels> FViewModelsOnShow;
    bool FFreed = false;
};
