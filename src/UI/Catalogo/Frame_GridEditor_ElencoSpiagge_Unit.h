#pragma once
// The beaches of the topology drawn with the grid editor, one row per beach (code and name, a
// counts line, a picture or badge). A tap reports the beach; the bottom bar adds a beach and
// deletes the ticked ones after a question. The list changes only the topology in memory:
// saving it and deleting the bookings of deleted beaches are the owner's. Main thread only.

#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QGraphicsOpacityEffect;
class TElencoAree_ViewModel;
class TFrame_BarraInferioreComandi_PerElenco;
class TListView_Row_ViewModel_Helper;
class TQBX_ListView;
class TQBX_ListViewItem;
class TSpiaggia;
class TTopologia;

class TFrame_GridEditor_ElencoSpiagge final : public QWidget,
                                               public IPrimaDiChiamareFree,
                                               public IViewAnimation,
                                               public IViewOnClose {
public:
    using TOnClicProc = std::function<void(const QString& a_spiaggiaId)>;
    using TOnPulsantiAggiungiProc = std::function<void(bool& a_allow)>;
    // The rows' tags, the ids of the beaches deleted from the topology and of every spot they
    // held (taken before they left it), for the owner's save and the bookings.
    using TOnUnaOPiuRigheEliminateProc = std::function<void(const QList<int32_t>& a_tags, const QStringList& a_spiaggiaIds,
                                                            const QSet<QString>& a_cellaIds)>;

    explicit TFrame_GridEditor_ElencoSpiagge(QWidget* AOwner = nullptr);
    ~TFrame_GridEditor_ElencoSpiagge() override;

    void Aggiorna(TTopologia* a_topologia);
    void Clear();
    TSpiaggia* AggiungiSpiaggia();
    void AggiornaLaRigaInEditazione();
    int GetNumeroDiSpiaggeVisualizzate() const;
    void Instruction_SetText(const QString& a_text);
    void HideTopToolbar() {}
    void HideBottomToolbar();

    void SetOnClose(TAddEditViewCloseProc a_proc) override { FOnCloseProc = std::move(a_proc); }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args = {}) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    TOnClicProc FOnClicProc;
    TOnPulsantiAggiungiProc FOnPulsantiAggiungiProc;
    TOnUnaOPiuRigheEliminateProc FOnUnaOPiuRigheEliminate;

    // The bottom bar's presses (0 add, 1 delete mode, 2 confirm, 3 cancel).
    void RicevutoComandoDaBarraInferiore(uint8_t a_codice);
    // The question of the ticked rows, then the deletion on Yes.
    void ConfermaEliminazione();
    void lvAreeItemClick(TQBX_ListViewItem* a_item);

    TQBX_ListView* ListView() const { return lvAree; }
    TFrame_BarraInferioreComandi_PerElenco* Barra() const { return FView_BarraInferioreComandi; }
    TElencoAree_ViewModel* Righe() const { return FElencoAreeVM.get(); }
    QLabel* Informazioni() const { return txtInformazioni; }
    QLabel* IstruzioniElimina() const { return txtIstruzioniElimina; }
    bool ModalitaEliminazione() const;

private:
    void RicostruisciRighe();
    void Segnala(int32_t a_viewModelId);
    void Dissolvenza(bool a_eliminazione);
    void EliminaSpiagge(const QList<int32_t>& a_tags);

    TTopologia* FTopologia_Weak = nullptr;
    std::unique_ptr<TElencoAree_ViewModel> FElencoAreeVM;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewHelper;
    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    bool FListView_OnItemClick_InvioMessaggioInCorso = false;
    TFrame_BarraInferioreComandi_PerElenco* FView_BarraInferioreComandi = nullptr;
    TAddEditViewCloseProc FOnCloseProc;
    bool FLiberato = false;

    QLabel* txtInformazioni = nullptr;
    QLabel* txtIstruzioniElimina = nullptr;
    QGraphicsOpacityEffect* FOpacitaInformazioni = nullptr;
    QGraphicsOpacityEffect* FOpacitaIstruzioni = nullptr;
    TQBX_ListView* lvAree = nullptr;
};
