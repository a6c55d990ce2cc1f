#pragma once
// The totals box of the add-booking wizard: grand total, subtotal, agreement, general discount,
// paid and residual. The agreement, the discount, the paid amount and the grand total are
// tappable; the tap reaches the wizard with the amount's id. The figures come from the core
// totals (TPrenotazione_Aggiungi_Totali); this frame only writes them.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"

class QLabel;
class TKitRettangoloArrotondato;
class TMainView_PulsanteGrandeController;

class TFrame_Prenotazione_Aggiungi_Totali : public QWidget {
public:
    using TTotal_Btn_OnClick_Proc = std::function<void(TTotali_PulsanteId_Enum a_id)>;

    explicit TFrame_Prenotazione_Aggiungi_Totali(QWidget* AOwner = nullptr);
    ~TFrame_Prenotazione_Aggiungi_Totali() override;

    void WriteValues(const TTotals_Values& a_values);
    void PrimaDiChiamareFree();
    // A tap on a tappable amount (its button controller calls it; public for the host's tests).
    void Tocca(TTotali_PulsanteId_Enum a_id);

    TTotal_Btn_OnClick_Proc FTotal_Btn_OnClick_Proc;

    TKitRettangoloArrotondato* rTot_Balance = nullptr;
    TKitRettangoloArrotondato* rConvenzione = nullptr;
    TKitRettangoloArrotondato* rTot_Discount = nullptr;
    TKitRettangoloArrotondato* rTot_Tender = nullptr;
    QLabel* lblTot_Balance_Value = nullptr;
    QLabel* lblSubTotale_Value = nullptr;
    QLabel* lblConvenzione = nullptr;
    QLabel* lblConvenzione_Value = nullptr;
    QLabel* lblDiscount_Value = nullptr;
    QLabel* lblTot_Tender_Value = nullptr;
    QLabel* lblResiduoValue = nullptr;

private:
    std::array<std::unique_ptr<TMainView_PulsanteGrandeController>, 4> FBtnCtrl;
};
