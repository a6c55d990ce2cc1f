#pragma once
// The package quick buttons, beach by beach: a beach chooser, the list of the beach's buttons, a
// detail page for one button and a package chooser. The configuration is read from its file every
// time the page opens; only "Salva" on the detail page writes it. A file that does not read is
// said so on the list, and kept aside before the next save replaces it; a failed write is shown
// on the detail page, which stays open.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TAddBooking_PulsantiVeloci_Cfg;
class TImpostazioni_Pagine;
class TPacchetto_SelezioneVeloce_Item;
class TFrame_Pacchetti_ElencoEmbedded;
class TQBX_ComboBoxController;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_PacchettoSelezioneVeloce_Cfg : public QWidget,
                                            public IPrimaDiChiamareFree,
                                            public IViewAnimation,
                                            public IViewUniqueId {
    Q_OBJECT
public:
    explicit TFrame_PacchettoSelezioneVeloce_Cfg(QWidget* a_owner = nullptr);
    ~TFrame_PacchettoSelezioneVeloce_Cfg() override;

    std::function<void()> FOnCloseProc;

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    QString GetUniqueViewId() override;
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarBackClick();
    void lvItemClick(TQBX_ListViewItem* a_item);
    void sbtnDetail_BackClick();
    void SpeedButton1Click();  // "Salva" of the detail page
    void edtDisplayTextTyping();
    void SpeedButton2Click();  // "Seleziona pacchetto"
    void SpeedButton3Click();  // "Salva" of the package chooser
    void SpeedButton4Click();  // "Annulla" of the package chooser
    void SpeedButton5Click();  // the trash button
    // The beach chosen by the operator (what the combo box reports).
    void SpiaggiaScelta(int a_indice);
    // A package tapped in the chooser.
    void PacchettoToccato(const QString& a_id);

    TImpostazioni_Pagine* tc() const { return FTc; }
    QWidget* tiList() const { return FTiList; }
    QWidget* tiDetail() const { return FTiDetail; }
    QWidget* tiSelezionaPacchetto() const { return FTiSeleziona; }
    QComboBox* cmbSpiaggia() const { return FCmb; }
    TQBX_ListView* lv() const { return FLv; }
    TQBX_ListView* lvPacchetti() const;
    TFrame_Pacchetti_ElencoEmbedded* ViewElencoPacchetti() const { return FView_ElencoPacchetti; }
    QLabel* txtSpiaggiaNonSelezionata() const { return FNonSelezionata; }
    QLabel* txtErroreLettura() const { return FErroreLettura; }
    QLabel* txtErroreScrittura() const { return FErroreScrittura; }
    QLabel* lblToolbarDetail() const { return FTitoloDetail; }
    QLabel* lblPacchetto() const { return FLblPacchetto; }
    QLabel* txtPacchettoRapido1() const { return FPreviewText; }
    QLabel* imgPacchettoRapido1() const { return FPreviewImg; }
    QLineEdit* edtDisplayText() const { return FEdt; }
    TAddBooking_PulsantiVeloci_Cfg* Cfg() const { return FCfg.get(); }
    QString SpiaggiaId() const { return FSpiaggiaId; }

private:
    void RiempiElenco();
    void ApriDettaglio(int32_t a_viewModelId);
    void AggiornaAnteprima();
    void ImpostaPacchetto(const QString& a_id);
    void TornaAllElenco();
    TPacchetto_SelezioneVeloce_Item* Trova(int32_t a_viewModelId) const;

    QString FViewUniqueId;
    bool FChiusuraInCorso = false;
    bool FListViewClickInCorso = false;
    bool FGestioneEliminaInCorso = false;
    std::unique_ptr<TQBX_ComboBoxController> FComboBoxController_Spiaggia;
    QStringList FSpiaggeIds;
    QString FSpiaggiaId;
    std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> FCfg;
    // The file exists and did not read: the next save first keeps it aside.
    bool FFileIlleggibile = false;
    QList<TPacchetto_SelezioneVeloce_Item*> FCfg_Items;
    int32_t FRowVm_InEditazione_ViewModelId = -1;
    TPacchetto_SelezioneVeloce_Item* FRow_InEditazione_Weak = nullptr;
    QString FPacchettoId_Selezionato_InViewSelezionaPacchetti;

    TImpostazioni_Pagine* FTc = nullptr;
    QWidget* FTiList = nullptr;
    QWidget* FTiDetail = nullptr;
    QWidget* FTiSeleziona = nullptr;
    QComboBox* FCmb = nullptr;
    QLabel* FNonSelezionata = nullptr;
    QLabel* FErroreLettura = nullptr;
    QLabel* FErroreScrittura = nullptr;
    TQBX_ListView* FLv = nullptr;
    QLabel* FTitoloDetail = nullptr;
    QLabel* FLblPacchetto = nullptr;
    QLabel* FPreviewImg = nullptr;
    QLabel* FPreviewText = nullptr;
    QLineEdit* FEdt = nullptr;
    QLabel* FTitoloSeleziona = nullptr;
    TFrame_Pacchetti_ElencoEmbedded* FView_ElencoPacchetti = nullptr;
};
