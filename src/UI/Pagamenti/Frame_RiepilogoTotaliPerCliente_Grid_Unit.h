#pragma once
// The page of totals per customer of the payments summary: search, filter bar (state boxes, the
// amount still due, the days remaining, closed only), the grid of one row per booking with its
// own colours and sort by header, the totals text, the CSV export, the printed list, and the
// panel of the selected booking whose commands go back through the controller. Only shows and
// forwards; the controller does the work.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TElencoDi_Prenotazione_Condiviso;
class TFrame_ClientiElenco_Filtro_Trackbar;
class TFrame_Payments_OneBooking_Details;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRitornoAlMainThread;

class TFrame_RiepilogoTotaliPerCliente_Grid : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoTotaliPerCliente_Grid(QWidget* a_owner = nullptr,
                                                   TRiepilogoTotaliPerCliente_Grid_Controller::TRepositoryFactory a_repository = {});
    ~TFrame_RiepilogoTotaliPerCliente_Grid() override;

    void Aggiorna(std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
                  std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID);
    void Clear();
    void PrimaDiChiamareFree();

    // The operator's actions, as the buttons run them (public for the tests).
    void sbtnTotaliClick();
    void sbtnFilterBar_OpenClick();
    void sbtnFilterBar_OKClick();
    void sbtnFilterBar_CancelClick();
    void sbtnEsportaComeCSVClick();
    void sbtnPrintClick();
    void sgridHeaderClick(int a_section);
    void FiltroModificatoNellaUI();
    void SelectRow(int a_row);
    int SelectedRow() const;

    TRiepilogoTotaliPerCliente_Grid_Controller* Controller() const { return FCtrl.get(); }
    TFrame_Payments_OneBooking_Details* ViewPaymentsOneBookingDetails() const { return FView_PaymentsOneBookingDetails; }
    TFrame_ClientiElenco_Filtro_Trackbar* ViewFiltroAncoraDaPagare() const { return FView_FiltroAncoraDaPagare; }
    TFrame_ClientiElenco_Filtro_Trackbar* ViewGGResidui() const { return FView_GGResidui; }
    bool FilterBarIsOpen() const { return FFilterBar_IsOpen; }
    bool Occupato() const;

    QLineEdit* edtSearch = nullptr;
    QPushButton* sbtnTotali = nullptr;
    QPushButton* sbtnFilterBar_Open = nullptr;
    QPushButton* sbtnEsportaComeCSV = nullptr;
    QPushButton* sbtnPrint = nullptr;
    QPushButton* sbtnFilterBar_Cancel = nullptr;
    QPushButton* sbtnFilterBar_OK = nullptr;
    QWidget* lyFilters = nullptr;
    QCheckBox* cbFilter_State_InProgress = nullptr;
    QCheckBox* cbFilter_State_Future = nullptr;
    QCheckBox* cbFilter_State_Over = nullptr;
    QCheckBox* cbFilter_State_Canceled = nullptr;
    QCheckBox* chkFilter_Close = nullptr;
    QTableView* sgrid = nullptr;
    QTimer* TimerSearch = nullptr;

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    class TModel;
    class TDelegate;
    void Costruisci();
    void Righe(const QString& a_reselectId);
    void SelezioneCambiata();
    TRiepilogoTotaliPerCliente_FiltroUI LeggiControlli() const;
    void ScriviControlli(const TRiepilogoTotaliPerCliente_FiltroUI& a_ui);
    void FilterBar_Close(bool a_anima);
    void AnimaFiltri(int a_height);
    void MostraAttesa();
    void NascondiAttesa();
    QString SelectedBookingId() const;

    std::unique_ptr<TRiepilogoTotaliPerCliente_Grid_Controller> FCtrl;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    TModel* FModel = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_FiltroAncoraDaPagare = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_GGResidui = nullptr;
    TFrame_Payments_OneBooking_Details* FView_PaymentsOneBookingDetails = nullptr;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
    bool FColumnClick_InProgress = false;
    bool FFilterClick_InProgress = false;
    bool FToolbar_OpenFilterButton_ClickInProgress = false;
    bool FFilterBar_CancelButtonClick = false;
    bool FFilterBar_OKButtonClick = false;
    bool FFilterBar_IsOpen = false;
    bool FPrintInCorso = false;
    int FNonRispondere = 0;
};
