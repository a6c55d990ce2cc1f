#pragma once
// The full-window customer lists view: all the bookings read in the background, shown as the
// customer grid with totals in its "Ospiti" tab, and the payments of each day drawn as a bar
// chart on its "Stat" page. A failed reading shows its error over an empty grid and chart; the
// view does not close while a reading runs ("Attendere."). Only shows and forwards.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "App/ClientiElenco/ClientiElencoMain_Controller_Unit.h"
#include "Foundation/IView_Unit.h"

class QChart;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TFrame_ClientiElenco_Grid;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRitornoAlMainThread;

class TFrame_ClientiElencoMain : public QWidget,
                                 public IViewClose,
                                 public IViewOnClose,
                                 public IViewUniqueId,
                                 public IPrimaDiChiamareFree,
                                 public IViewAnimation {
    Q_OBJECT
public:
    explicit TFrame_ClientiElencoMain(QWidget* AOwner = nullptr, TPO_DbRead_Controller::TReader a_reader = {});
    ~TFrame_ClientiElencoMain() override;

    void CloseView() override;
    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnClose = std::move(a_onCloseProc); }
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;

    std::function<void()> OnCloseProc;

    // The operator's actions, as the buttons run them.
    void sbtnAggiornaClick();
    void sbtnToolbarIndietroClick();
    void SpeedButton1Click();  // "Stat"
    void sbtnDetail_Toolbar_BackClick();

    TClientiElencoMain_Controller* Controller() const { return FCtrl.get(); }
    TFrame_ClientiElenco_Grid* PerClienteViewGrid() const { return FPerCliente_ViewGrid; }
    TViewAnimationState_Enum ViewAnimationState() const { return FViewAnimationStateEnum; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    bool TabControlInTransition() const { return FTabControl_InTransition; }
    TRettangoloSemitrasparenteDiAttesa_Controller* Attesa() const { return FAttesa.get(); }

    QStackedWidget* tc = nullptr;
    QWidget* tiList = nullptr;
    QWidget* tiDetail = nullptr;
    QTabWidget* tcList = nullptr;
    QLabel* lblToolbarTitle = nullptr;
    QLabel* lblErrore = nullptr;
    QPushButton* sbtnToolbarIndietro = nullptr;
    QPushButton* sbtnAggiorna = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* sbtnDetail_Toolbar_Back = nullptr;
    QChart* ChartDetail_Days = nullptr;

private:
    void Costruisci();
    void AvviaLettura();
    void StatClear();
    void MostraErrore(const QString& a_text);

    std::unique_ptr<TClientiElencoMain_Controller> FCtrl;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
    TFrame_ClientiElenco_Grid* FPerCliente_ViewGrid = nullptr;
    TAddEditViewCloseProc FOnClose;
    QString FUniqueViewId;
    TViewAnimationState_Enum FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_NON_SPECIFICATO;
    bool FChiusuraInCorso = false;
    bool FTabControl_InTransition = false;
};
