#pragma once
// A track bar that sets one minimum of a customer filter (purchases total, residual amount or
// days of stay) over the bookings of a TPO_Array_Controller, and says in words what the minimum
// means and how many customers reach it. Changes made by the code (counted in FUIDisableCount)
// never fire OnModificato; the operator's do, about 1040 ms after the bar last moved.

#include <QWidget>
#include <functional>

#include "Foundation/Currency_Unit.h"

class QLabel;
class QSlider;
class QTimer;
class TPO_Array_Controller;

enum class TClientiElenco_Filtro_Trackbar_Quale : uint8_t {
    ce_ft_q_ImportoAcquisti = 0,
    ce_ft_q_ImportoResiduo = 1,
    ce_ft_q_QuantiGiorniAncora = 2,
};

class TFrame_ClientiElenco_Filtro_Trackbar : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_ClientiElenco_Filtro_Trackbar(QWidget* AOwner = nullptr);
    ~TFrame_ClientiElenco_Filtro_Trackbar() override;

    // The range 0 to a_max in whole units (a position above a_max goes back to 0); disabled for
    // a_max 0. The controller is not owned.
    void Prepara(TClientiElenco_Filtro_Trackbar_Quale a_quale, const TPO_Array_Controller* a_poArray_Controller,
                 Currency a_max);
    void AggiornaValoreAcquisti();

    Currency Value() const;
    void SetValue(Currency a_value);
    std::function<void()> OnModificato;
    bool MostraNumeroDiRisultatiDelFiltro() const { return FMostraNumeroDiRisultatiDelFiltro; }
    void SetMostraNumeroDiRisultatiDelFiltro(bool a_value);

    // The parts, for tests and for owners that style them.
    QLabel* txtAcquistiValore = nullptr;
    QSlider* TrackBar_ValoreAcquisti = nullptr;
    QLabel* txtMinValoreAcquisti = nullptr;
    QLabel* txtMaxValoreAcquisti = nullptr;
    QTimer* Timer1 = nullptr;

private:
    void TrackBar_ValoreAcquistiTracking();
    void Timer1Timer();

    int FUIDisableCount = 0;
    const TPO_Array_Controller* FPO_Array_Controller_Weak = nullptr;
    TClientiElenco_Filtro_Trackbar_Quale FQuale = TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoAcquisti;
    Currency FMax;
    bool FMostraNumeroDiRisultatiDelFiltro = true;
};
