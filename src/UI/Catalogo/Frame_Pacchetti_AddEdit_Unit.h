#pragma once
// The package editor: one package's parts (name, image or colour) and the resources it includes,
// each part on a page of its own over the editor. It works on a deep copy of the package handed
// in and writes the copy back only on Save; Cancel leaves the package exactly as it was. It never
// writes a file (the opener saves through the packages' repository). Also TView_Pacchetti, the
// packages catalogue and its picker. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class QScrollArea;
class QStackedWidget;
class QToolButton;
class TFrame_ElencoBasePerAddEdit;
class TFrame_ElementoAddEdit_SelezionaImmagineOColore;
class TFrame_Pacchetti_ElencoPartiDelModello_Nuovo;
class TFrame_Pacchetto_AddEdit_Elementi_Risorsa;
class TFrame_Pacchetto_AddEdit_Elemento_Nome;
class TFrame_Pacchetto_AddEdit_Elemento_Prezzo;
class TFrame_Pacchetto_ElencoRisorseNelPacchetto;
class TFrame_Separatore_TestoELineaOrizzontale;
class TKitToolbar;
class TPacchetto;
class TValidazioneEditazione;
class TView_SelezionaImmagineOColore_Modello_Pacchetto;

class TFrame_Pacchetti_AddEdit final : public QWidget,
                                       public IPrimaDiChiamareFree,
                                       public IViewToModel,
                                       public IViewAnimation,
                                       public IViewUniqueId {
    Q_OBJECT
public:
    static constexpr int kRitardoPulsanteMs = 80;
    static constexpr int kRitardoParteMs = 60;
    static constexpr int kRitardoRisorsaMs = 50;
    static constexpr int kRitardoChiusuraParteMs = 40;
    static constexpr int kRitardoPaginaPrezzoMs = 20;

    // a_usePrice: offer the price part, the "Prezzo" row and its page (the price-list editor and
    // the catalogue edit prices in the price list instead, and pass false).
    explicit TFrame_Pacchetti_AddEdit(QWidget* a_owner = nullptr, bool a_usePrice = false);
    ~TFrame_Pacchetti_AddEdit() override;

    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PrimaDiChiamareFree() override;

    // Called when the editor closes (with whether it saved); without it the editor sends the
    // view-close message.
    std::function<void(bool a_salvato)> FOnCloseProc;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();

    // The gestures of the two lists (public for tests).
    void ParteSelezionata(int32_t a_quale);
    void ApriRisorsa(const QString& a_risorsaId);
    void AggiungiRisorsa();

    TPacchetto* ModelloCopia() const { return FModel_Copia.get(); }
    bool ParteAperta() const { return FAddEditView_Aperta; }
    int32_t ParteQuale() const { return FAddEditView_RigaQuale; }
    QWidget* PaginaParte() const { return FAddEditView_Weak; }
    TFrame_Pacchetto_AddEdit_Elemento_Prezzo* PaginaPrezzo() const { return FView_PorzionePacchetto_Prezzo; }
    bool UsaPrezzo() const { return FUsePrice; }
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    TFrame_Pacchetti_ElencoPartiDelModello_Nuovo* ViewElencoParti() const { return FView_ElencoPartiDelModello; }
    TFrame_Pacchetto_ElencoRisorseNelPacchetto* ViewElencoRisorse() const { return FView_ElencoDiRisorseNelPacchetto; }
    const TValidazioneEditazione* Validazione() const { return FValidazioneEditazione.get(); }

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void AddEditView_Show(int32_t a_quale, const QString& a_risorsaId);
    void AddEditView_ShowPrezzo();
    void AddEditView_Chiusa();
    void LiberaPagine();
    void AggiornaViste();
    void Chiudi(bool a_salvato);

    QString FUniqueViewId;
    bool FAnimazioneDiAperturaInCorso = false;
    bool FChiusuraInCorso = false;
    TPacchetto* FModel_Originale = nullptr;
    std::unique_ptr<TPacchetto> FModel_Copia;
    bool FModel_Copia_Modificato = false;
    bool FAddEditView_Creata = false;
    bool FAddEditView_Aperta = false;
    int32_t FAddEditView_RigaQuale = 0;
    int32_t FAddEditView_RigaPrecedenteQuale = 0;
    QString FAddEditView_RisorsaId;
    QWidget* FAddEditView_Weak = nullptr;
    TFrame_Pacchetto_AddEdit_Elemento_Nome* FView_PorzionePacchetto_Nome = nullptr;
    TFrame_ElementoAddEdit_SelezionaImmagineOColore* FView_PorzionePacchetto_ImmagineOColore = nullptr;
    std::unique_ptr<TView_SelezionaImmagineOColore_Modello_Pacchetto> FModelloPerViewImmagineOColore;
    TFrame_Pacchetto_AddEdit_Elementi_Risorsa* FView_PorzionePacchetto_Risorsa = nullptr;
    TFrame_Pacchetto_AddEdit_Elemento_Prezzo* FView_PorzionePacchetto_Prezzo = nullptr;
    bool FUsePrice = false;
    bool FViewShowTimerExecuting = false;
    bool FViewPriceShowTimerExecuting = false;
    bool FLiberato = false;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;

    QWidget* rBack;
    QStackedWidget* tc;
    QWidget* tiMain;
    TKitToolbar* tbSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
    QScrollArea* sbVert;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_CaratteristicheDelPacchetto = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Risorse = nullptr;
    TFrame_Pacchetti_ElencoPartiDelModello_Nuovo* FView_ElencoPartiDelModello = nullptr;
    TFrame_Pacchetto_ElencoRisorseNelPacchetto* FView_ElencoDiRisorseNelPacchetto = nullptr;
};

class TPacchetti_AddEditView_Factory final : public TAddEditViewFactory_Base {
public:
    QWidget* CreateAddEditView(QWidget* a_owner) override { return new TFrame_Pacchetti_AddEdit(a_owner, false); }
};

struct TView_Pacchetti {
    TView_Pacchetti() = delete;
    // The packages catalogue: listed under their beaches, added, edited and deleted. Its add
    // button opens the add-package wizard when one is installed, else the editor on a new package.
    static TFrame_ElencoBasePerAddEdit* CreateView(QWidget* a_owner);
    // The package picker: a tap sends the item-click message with a_requestId and closes.
    static TFrame_ElencoBasePerAddEdit* CreateView_SelectOne(const QString& a_requestId);
};
