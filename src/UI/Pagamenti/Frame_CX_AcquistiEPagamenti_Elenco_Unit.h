#pragma once
// The purchases and payments of one booking in the order they happened, as a list: each row
// its reason and date on the left, the purchase's total and the payment's amount in two columns
// on the right. A host gives it a booking and shows it with the view interfaces' entry steps.

#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QListView;
class TCX_AcquistiEPagamenti_Elenco_ItemViewModelList;
class TPrenotazione;

class TFrame_CX_AcquistiEPagamenti_Elenco : public QWidget, public IViewAnimation, public IPrimaDiChiamareFree {
public:
    using TOnClickSuRigaProc = std::function<void(int32_t AViewModelId)>;

    explicit TFrame_CX_AcquistiEPagamenti_Elenco(QWidget* a_owner = nullptr);
    ~TFrame_CX_AcquistiEPagamenti_Elenco() override;

    // Not owned; the rows are built when the entry animation has ended.
    void ImpostaModello(TPrenotazione* ABooking);
    void Clear();
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;

    void lvItemClick(int a_row);

    QListView* lv;
    int RowCount() const;
    const TCX_AcquistiEPagamenti_Elenco_ItemViewModelList* Rows() const { return FRowsVmList.get(); }
    bool ItemClickExecuting() const { return FLV_ItemClick_Executing; }

private:
    class TModel;
    class TDelegate;
    void SvuotaLista();

    TPrenotazione* FPO_Weak = nullptr;
    TOnClickSuRigaProc FOnClickSuRiga;
    std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModelList> FRowsVmList;
    bool FLV_ItemClick_Executing = false;
    TModel* FModel;
    bool FFreed = false;
};
