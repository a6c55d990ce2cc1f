#pragma once
// The one screen behind every editable catalogue (resources, packages, seasons, operators,
// agreements): the models of one catalogue as a searchable list, a row opened in an add/edit view
// that slides in over the list, adding a model and opening it at once, deleting checked rows after
// a confirmation, and a variant for choosing one row that reports the tapped row
// (TElencoListView_ItemClick_Message) and closes. The catalogue views plug in a repository, a row
// view-model factory and an add/edit view factory (the frame owns them) and a few settings.
//
// Repository failures are reported to the operator (and the list shows what is stored); the list
// is never left disabled. Main thread only.

#include <QEasingCurve>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/MessageManager_Unit.h"

class QLabel;
class QTimer;
class QToolButton;
class QVariantAnimation;
class TAddEditViewFactory_Base;
class TFrame_BarraInferioreComandi_PerElenco;
class TKitToolbar;
class TListView_Row_ViewModel_Helper;
class TListView_Row_ViewModel_List_Base;
class TModelList_Base;
class TQBX_AnimazioneView;
class TQBX_ListView;
class TQBX_ListViewItem;
class TQBX_StyledListView_ShortLongTap_Helper;
class TRowViewModelFactoryBase;
class TViewRepository_Base;

// Tells a listener which row was chosen; MessageId is the id the opening view chose.
class TElencoListView_ItemClick_Message : public TMessageBase {
public:
    TElencoListView_ItemClick_Message(const QString& a_messageId, int32_t a_viewModelId, const QString& a_modelId)
        : FMessageId(a_messageId), FViewModelId(a_viewModelId), FModelId(a_modelId) {}
    const QString& MessageId() const { return FMessageId; }
    int32_t ViewModelId() const { return FViewModelId; }
    const QString& ModelId() const { return FModelId; }

private:
    QString FMessageId;
    int32_t FViewModelId;
    QString FModelId;
};

class TFrame_ElencoBasePerAddEdit : public QWidget,
                                    public IPrimaDiChiamareFree,
                                    public IViewUniqueId,
                                    public IViewAnimation {
    Q_OBJECT
public:
    // The add-package wizard (a frame with IViewAnimation and IPrimaDiChiamareFree) that the
    // catalogue editors install: made with its owner, whether it shows the price step, and the
    // procedure it calls when it finishes (a package was added, its id).
    using TWizardAggiungiPacchetto_OnClose = std::function<void(bool a_aggiunto, const QString& a_pacchettoId)>;
    using TWizardAggiungiPacchettoFactory =
        std::function<QWidget*(QWidget* a_owner, bool a_mostraPrezzo, TWizardAggiungiPacchetto_OnClose a_onClose)>;
    static void SetWizardAggiungiPacchettoFactory(TWizardAggiungiPacchettoFactory a_factory);
    static bool WizardAggiungiPacchettoInstallato();

    explicit TFrame_ElencoBasePerAddEdit(QWidget* a_owner = nullptr);
    ~TFrame_ElencoBasePerAddEdit() override;

    // --- settings (the frame owns the three plugged objects) ---
    TViewRepository_Base* Repository() const { return FRepository.get(); }
    void SetRepository(std::unique_ptr<TViewRepository_Base> a_value);
    TRowViewModelFactoryBase* ViewModelFactory() const { return FViewModelFactory.get(); }
    void SetViewModelFactory(std::unique_ptr<TRowViewModelFactoryBase> a_value);
    TAddEditViewFactory_Base* AddEditFactory() const { return FAddEditFactory.get(); }
    void SetAddEditFactory(std::unique_ptr<TAddEditViewFactory_Base> a_value);
    bool PuoiAggiungere() const { return FPuoiAggiungere; }
    // A catalogue that may not be added to or deleted from does not offer the buttons.
    void SetPuoiAggiungere(bool a_value);
    bool PuoiEliminare() const { return FPuoiEliminare; }
    void SetPuoiEliminare(bool a_value);
    int32_t MostraViewAddSpeciale() const { return FMostraViewAddSpeciale; }
    void SetMostraViewAddSpeciale(int32_t a_value) { FMostraViewAddSpeciale = a_value; }
    const QString& ItemClick_MessageId() const { return FItemClick_MessageId; }
    // A tap on a row then chooses it (the id answers the caller) instead of opening its editor.
    void SetItemClick_MessageId(const QString& a_value);
    bool ItemClick_ChiudiDopoInvioMessaggio() const { return FItemClick_ChiudiDopoInvioMessaggio; }
    void SetItemClick_ChiudiDopoInvioMessaggio(bool a_value) { FItemClick_ChiudiDopoInvioMessaggio = a_value; }
    TListView_Row_ViewModel_Helper* ListViewRowController() const { return FListViewRowController.get(); }
    bool PulsanteIndietroVisibile() const { return FPulsanteIndietroVisibile; }
    void SetPulsanteIndietroVisibile(bool a_value);
    const QString& Titolo() const { return FTitolo; }
    void SetTitolo(const QString& a_value);
    bool MostraSearchBox() const { return FMostraSearchBox; }
    void SetMostraSearchBox(bool a_value);
    // Replaces the row helper (null is ignored); the frame owns it.
    void SetListViewController(std::unique_ptr<TListView_Row_ViewModel_Helper> a_helper);
    void SetMostraAccessory(bool a_value);
    // A non-zero colour becomes the tool bar's fill, a non-zero second one the title's colour.
    void SetColoreToolbar(uint32_t a_sfondo, uint32_t a_testo);

    // Reads the list from the repository again.
    void ImpostaModelliDaRepository();

    // --- view lifecycle ---
    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // --- the commands (buttons and tests call them) ---
    // The new row's view-model id, 0 when the model list refused the model, -1 when nothing was done.
    int32_t AggiungiRiga();
    void RicevutoComandoDaBarraInferiore(uint8_t a_codice);
    void sbtnIndietroClick();
    void rInfoClick();
    [[nodiscard]] bool ApriAddEditView(int32_t a_viewModelId);

    // --- state and parts (tests) ---
    TModelList_Base* Modelli() const { return FModelli.get(); }
    TListView_Row_ViewModel_List_Base* VMList() const { return FVMList.get(); }
    TQBX_ListView* LvElenco() const { return lvElenco; }
    TFrame_BarraInferioreComandi_PerElenco* BarraInferioreComandi() const { return FView_BarraInferioreComandi; }
    QWidget* AddEditView() const { return FAddEditView.data(); }
    bool AddEditViewAperta() const { return FAddEditView_Aperta; }
    int32_t AddEditView_VMId() const { return FAddEditView_VMId; }
    bool RowClickInCorso() const { return FRowClick_InCorso; }
    bool AggiungiRigaInCorso() const { return FAggiungiRiga_InCorso; }
    QWidget* LyContenitoreElenco() const { return lyContenitoreElenco; }
    QWidget* LyInfoSuperiore() const { return lyInfoSuperiore; }
    QWidget* RIstruzioniElimina() const { return rIstruzioniElimina; }
    QWidget* RInfo() const { return rInfo; }
    // The information bar's text: what a tap on a row does, and the [+] only when it is offered.
    QString TestoInfo() const;
    QWidget* RectangleElenco() const { return RectangleElenco_; }
    QToolButton* SbtnIndietro() const { return sbtnIndietro; }
    QLabel* LblTitolo() const;
    QWidget* WizardAggiungiPacchetto() const { return FView_WizardAggiungiPacchetto.data(); }

private:
    void ViewMessageListener(const TViewMessage& a_msg);
    void GestisciChiusuraAddEdit(const QString& a_viewId, bool a_modalResult);
    void AddEditView_AvviaAnimazioneDiApertura();
    void AddEditView_AvviaAnimazioneDiChiusura();
    void RowClick_Execute(int32_t a_viewModelId);
    void ShortTap(TQBX_ListViewItem* a_lvi, bool& a_accetta);
    void RiabilitaElenco();
    void RicostruisciElenco();
    void AggiornaRigaDopoModifica(bool a_salva);
    void Internal_EliminaRighe_ConConferma();
    void EliminaRighe(const QList<int32_t>& a_tags);
    // False when the repository refused the deletion (the row stays).
    bool EliminaRiga(int32_t a_viewModelId, bool a_salva);
    void TerminaModalitaEliminazione();
    void ChiudiModalitaBarra();
    void MostraIstruzioniElimina(bool a_mostra);
    void AnimaAltezzaInfo(int a_altezza, QEasingCurve::Type a_curva);
    void MostraWizard();
    void NascondiWizard(bool a_aggiunto);
    void SegnalaErrore(const QString& a_testo);
    void ApplicaAccessorio();
    void AggiornaTestoInfo();
    void CollegaListView();

    QString FUniqueViewId;
    int32_t FViewMessageSubscriberId = -1;
    bool FPulsanteIndietroVisibile = true;
    QString FTitolo;
    bool FPuoiAggiungere = false;
    bool FPuoiEliminare = false;
    bool FMostraSearchBox = true;
    int32_t FMostraViewAddSpeciale = 0;
    QString FItemClick_MessageId;
    bool FItemClick_ChiudiDopoInvioMessaggio = false;
    bool FOnClosePremuto = false;
    std::unique_ptr<TViewRepository_Base> FRepository;
    std::unique_ptr<TRowViewModelFactoryBase> FViewModelFactory;
    std::unique_ptr<TAddEditViewFactory_Base> FAddEditFactory;
    std::unique_ptr<TModelList_Base> FModelli;
    std::unique_ptr<TListView_Row_ViewModel_List_Base> FVMList;
    bool FAggiungiRiga_InCorso = false;
    std::unique_ptr<TQBX_StyledListView_ShortLongTap_Helper> FClick_LongTap_Controller;
    bool FRowClick_InCorso = false;
    std::unique_ptr<TListView_Row_ViewModel_Helper> FListViewRowController;
    std::unique_ptr<TQBX_AnimazioneView> FControllerAnimazioniPagine;
    bool FAddEditView_Aperta = false;
    int32_t FAddEditView_VMId = 0;
    QPointer<QWidget> FAddEditView;
    TFrame_BarraInferioreComandi_PerElenco* FView_BarraInferioreComandi = nullptr;
    bool FBarraIstruzioniNascostaDallUtente = false;
    QPointer<QWidget> FView_WizardAggiungiPacchetto;
    bool FMostraAccessory = true;
    bool FLiberato = false;

    QWidget* rBack;
    QWidget* lyContenitoreElenco;
    TKitToolbar* rTb;
    QToolButton* sbtnIndietro;
    QWidget* lyInfoSuperiore;
    QWidget* rInfo;
    QLabel* txtInfo;
    QWidget* rIstruzioniElimina;
    QLabel* txtIstruzioniElimina;
    TQBX_ListView* lvElenco;
    QWidget* RectangleElenco_;
    QWidget* rInferiore;
    QToolButton* btnAggiungi;
    QToolButton* sbtnElimina;
    QToolButton* sbtnAnnullaElimina;
    QTimer* TimerCloseAddEdit;
    QVariantAnimation* FAnimazioneAltezzaInfo = nullptr;
};
