#pragma once
// The list of the projects the LAN server holds for the establishment: refresh, add an unnamed
// row (fewer than two projects), delete checked projects after a confirmation. The reading and
// the deletions run on pool tasks (TElencoProgetti_Controller); the frame shows the snapshot the
// controller swaps in, and says why a reading or a deletion failed. Main thread only.

#include <QWidget>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QToolButton;
class TElencoProgetti_Controller;
class TFrame_BarraInferioreComandi_PerElenco;
class TKitToolbar;
class TListView_Row_ViewModel_Helper;
class TQBX_ListView;

class TFrame_ElencoProgetti final : public QWidget, public IViewAnimation, public IViewOnClose, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_ElencoProgetti(QWidget* a_owner = nullptr);
    ~TFrame_ElencoProgetti() override;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void SetOnClose(TAddEditViewCloseProc a_proc) override { FOnCloseProc = std::move(a_proc); }
    void PrimaDiChiamareFree() override;

    void Aggiorna_Async();
    void sbtnAggiornaClick();
    // The new row's project, or null when adding is refused.
    bool AggiungiSpiaggia();
    void RicevutoComandoDaBarraInferiore(uint8_t a_codice);
    void DeleteSelectedRows();

    TElencoProgetti_Controller* Controller() const { return FController; }
    TQBX_ListView* LvProgetti() const { return lvProgetti; }
    QLabel* LblStato() const { return lblStato; }
    QToolButton* SbtnAggiorna() const { return sbtnAggiorna; }
    TFrame_BarraInferioreComandi_PerElenco* Barra() const { return FView_BarraInferioreComandi; }

private:
    void Internal_AggiornaListView();

    TElencoProgetti_Controller* FController;  // a child
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewHelper;
    TFrame_BarraInferioreComandi_PerElenco* FView_BarraInferioreComandi = nullptr;
    TAddEditViewCloseProc FOnCloseProc;
    bool FLiberato = false;

    TKitToolbar* tbSuperiore;
    QToolButton* sbtnAggiorna;
    QLabel* lblStato;
    TQBX_ListView* lvProgetti;
};
