#pragma once
// The price list of one package: an options page (which per-season grid the list uses, rebuild,
// copy from another package of the same beach) and the grid pages "Date", "Giorni" and
// "Stagionale", each made on its first show. Prices typed in the grids go straight into the
// price list handed in (not owned; the host keeps it alive and saves it); ViewToModel adds the
// options. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>

#include "Foundation/IView_Unit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali;
class TFrame_SelezionaUnPacchetto;
class TListino_List;

class TFrame_Listino_AddEdit final : public QWidget, public IPrimaDiChiamareFree, public IViewAnimation {
    Q_OBJECT
public:
    static constexpr int kRitardoPulsanteMs = 80;

    explicit TFrame_Listino_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Listino_AddEdit() override;

    void NascondiToolbar();
    void ImpostaVisibilitaTabStagionale(bool a_visibile);
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void ModelToView(const QString& a_spiaggiaId, const QString& a_pacchettoId, TListino_List* a_listino);
    [[nodiscard]] bool ViewToModel();
    void Clear();
    void PrimaDiChiamareFree() override;

    void sbtnRiscostruisciTuttoClick();
    void sbtnCopiaListinoDaPacchettoClick();
    // The picker closed with that package id (empty: cancelled).
    void CopiaListinoDaPacchetto(const QString& a_pacchettoId);

    // For hosts and tests.
    QTabWidget* Tabs() const { return tc; }
    int TabOpzioni() const { return 3; }
    int TabDate() const { return 0; }
    int TabGiorni() const { return 1; }
    int TabStagionale() const { return 2; }
    void AttivaTab(int a_indice);
    bool TabVisibile(int a_indice) const;
    QCheckBox* Switch() const { return SwitchGrigliaPrezziQuale; }
    QLabel* SwitchTesto() const { return txtGrigliaPrezziQuale_Info; }
    QPushButton* SbtnRiscostruisci() const { return sbtnRiscostruisciTutto; }
    QPushButton* SbtnCopiaListino() const { return sbtnCopiaListinoDaPacchetto; }
    QWidget* Toolbar() const { return tb; }
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* PaginaDate() const { return FView_GrigliaDateSpeciali; }
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* PaginaGiorni() const { return FView_GrigliaFileXGiorni; }
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* PaginaStagionale() const { return FViewGrigliaStagionale; }
    TFrame_SelezionaUnPacchetto* Picker() const { return FView_SelezionaPacchetto; }

private:
    void AggiornaSwitch();
    void TabCambiato(int a_indice);
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* CreaPagina(int a_tab);
    void RicaricaAltrePagine(const TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* a_da);
    void MostraPicker();
    void PickerChiuso(bool a_scelto);

    TListino_List* FModel_Weak = nullptr;
    QString FSpiaggiaId;
    QString FPacchettoId;
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* FView_GrigliaDateSpeciali = nullptr;
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* FView_GrigliaFileXGiorni = nullptr;
    TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali* FViewGrigliaStagionale = nullptr;
    TFrame_SelezionaUnPacchetto* FView_SelezionaPacchetto = nullptr;
    int32_t FViewMessageId = 0;
    bool FRiscostruisci_InCorso = false;
    bool FCopiaListino_InCorso = false;
    bool FAggiornaSwitch_InCorso = false;
    bool FPrimaDiChiamareFreeFatto = false;

    QWidget* tb = nullptr;
    QLabel* lblToolbarTitle = nullptr;
    QPushButton* sbtnToolbarCancel = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QTabWidget* tc = nullptr;
    QWidget* tiGrigliaFileXDateSpeciali = nullptr;
    QWidget* tiGrigliaFileXGiorni = nullptr;
    QWidget* tiStagionale = nullptr;
    QWidget* tiNome = nullptr;
    QPushButton* sbtnCopiaListinoDaPacchetto = nullptr;
    QPushButton* sbtnRiscostruisciTutto = nullptr;
    QCheckBox* SwitchGrigliaPrezziQuale = nullptr;
    QLabel* txtGrigliaPrezziQuale_Info = nullptr;
    QLabel* lblUtilita = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtDescrizione = nullptr;
};
