#pragma once
// The customer grid over a list of bookings: one row per booking with its state, dates, days,
// guest, closing state and amounts; the state legend that is also the state filter, the closed
// box, the residual and remaining-days bars applied with "Applica filtro", the sort by header,
// the totals message and the printed list. Only shows and forwards: the logic does the work.

#include <QWidget>
#include <memory>

#include "App/ClientiElenco/ClientiElenco_Grid_Logic_Unit.h"

class QCheckBox;
class QPushButton;
class QTableView;
class TElencoDi_Prenotazione;
class TFrame_ClientiElenco_Filtro_Trackbar;
class TRettangoloSemitrasparenteDiAttesa_Controller;
class TRitornoAlMainThread;

class TFrame_ClientiElenco_Grid : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_ClientiElenco_Grid(QWidget* AOwner = nullptr);
    ~TFrame_ClientiElenco_Grid() override;

    // A new list of bookings (null: none); they must outlive the rows or the next call.
    void Aggiorna(const TElencoDi_Prenotazione* a_list);
    void Clear();
    void PrimaDiChiamareFree();

    // The operator's actions, as the buttons run them.
    void sbtnMostraTotaliClick();
    void SpeedButton1Click();  // "Applica filtro"
    void SpeedButton2Click();  // "Pulisci filtro"
    void sgridHeaderClick(int a_section);
    void sbtnPrintClick();

    const TClientiElenco_Grid_Logic& Logic() const { return *FLogic; }
    bool Occupato() const { return FColumnClick_InProgress || FFilterClick_InProgress || FStampaInCorso; }
    TFrame_ClientiElenco_Filtro_Trackbar* ViewFiltroAncoraDaPagare() const { return FView_FiltroAncoraDaPagare; }
    TFrame_ClientiElenco_Filtro_Trackbar* ViewGGResidui() const { return FView_GGResidui; }
    TRettangoloSemitrasparenteDiAttesa_Controller* Attesa() const { return FAttesa.get(); }

    QTableView* sgrid = nullptr;
    QPushButton* sbtnPrint = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* sbtnMostraTotali = nullptr;
    QCheckBox* cbFilter_State_InProgress = nullptr;
    QCheckBox* cbFilter_State_Future = nullptr;
    QCheckBox* cbFilter_State_Over = nullptr;
    QCheckBox* cbFilter_State_Canceled = nullptr;
    QCheckBox* chkFilter_Close = nullptr;

private:
    class TModel;
    class TDelegate;
    void Costruisci();
    void ScriviFiltroNeiControlli();
    TClientiElenco_Grid_Controlli LeggiControlli() const;
    void RiempiGriglia();
    void FiltroModificato();
    void MostraAttesa();
    void NascondiAttesa();

    std::unique_ptr<TClientiElenco_Grid_Logic> FLogic;
    std::unique_ptr<TRitornoAlMainThread> FRitorno;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FAttesa;
    TModel* FModel = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_FiltroAncoraDaPagare = nullptr;
    TFrame_ClientiElenco_Filtro_Trackbar* FView_GGResidui = nullptr;
    bool FColumnClick_InProgress = false;
    bool FFilterClick_InProgress = false;
    bool FStampaInCorso = false;
};
