#pragma once
// The short list of a package's parts (name, price when offered, image or colour) at the top of
// the package editor; picking one reports its kind 50 ms later. Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class TListView_Row_ViewModel_Helper;
class TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO;
class TPacchetto;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_Pacchetti_ElencoPartiDelModello_Nuovo final : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    static constexpr int kRitardoSelezioneMs = 50;

    explicit TFrame_Pacchetti_ElencoPartiDelModello_Nuovo(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetti_ElencoPartiDelModello_Nuovo() override;

    void Aggiorna(TPacchetto* a_pacchetto, bool a_usePrice);
    // Refills the row of that kind from the package and redraws it only.
    void AggiornaRiga(int32_t a_quale);
    void DeselezionaRiga();
    void PrimaDiChiamareFree() override;

    std::function<void(int32_t a_quale)> FOnSelect;

    void lvElencoItemClick(TQBX_ListViewItem* a_item, qreal a_mouseDownY);
    TQBX_ListView* LvElenco() const { return lvElenco; }

private:
    TPacchetto* FSpiaggiaModel = nullptr;
    qreal FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    std::unique_ptr<TPacchetti_Scheda_Elemento_ViewModel_List_NUOVO> FVMList;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewVMHelper;
    bool FRigaIdentificazioneVisibile = false;
    bool FLiberato = false;
    TQBX_ListView* lvElenco;
};
