#pragma once
// The resources' catalogue screen: the editor of one resource (its name, quantity and picture or
// colour; its short code) and TView_Risorse, which plugs the resources' repository, rows and
// editor into the generic catalogue list, or shows the same list as a picker. The editor works on
// a copy; the checks and writes into it are TRisorsa_AddEdit_Logic's. Main thread only.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "UI/Kit/TAddEditViewFactory_Per_Unit.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TFrame_ElencoBasePerAddEdit;
class TFrame_SelezionaImmagine;
class TFrame_Separatore_TestoELineaOrizzontale;
class TKitToolbar;
class TRisorsa;
class TValidazioneEditazione;

class TFrame_Risorse_AddEdit final : public QWidget,
                                     public IPrimaDiChiamareFree,
                                     public IViewAnimation,
                                     public IViewUniqueId,
                                     public IViewToModel {
    Q_OBJECT
public:
    // A press of Save or Cancel acts this long after it.
    static constexpr int kRitardoPulsanteMs = 80;

    explicit TFrame_Risorse_AddEdit(QWidget* a_owner = nullptr);
    ~TFrame_Risorse_AddEdit() override;

    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    QString GetUniqueViewId() override { return FUniqueViewId; }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    // Called when the editor closes (with whether it saved); without it the editor sends the
    // view-close message.
    std::function<void(bool a_salva)> FOnCloseProc;

    void sbtnIndietroClick();  // "Salva"
    void sbtnChiudi_AnnullaClick();
    bool ButtonClickTimerExecuting() const { return FButtonClickTimerExecuting; }

    // Parts (tests).
    QTabWidget* Tc() const { return tc; }
    QLineEdit* EdtNome() const { return edtNome; }
    QLineEdit* EdtQuantita() const { return edtQuantita; }
    QLineEdit* EdtCodice() const { return edtCodice; }
    TFrame_SelezionaImmagine* SelezionaImmagine() const { return FView_SelezionaImmagine; }
    TRisorsa* ModelloCopia() const { return FModel_Copia.get(); }
    const TValidazioneEditazione* Validazione() const { return FValidazioneEditazione.get(); }

private:
    void ModelloInView();
    void Chiudi(bool a_salva);

    QString FUniqueViewId;
    TRisorsa* FModel_Originale_Weak = nullptr;
    std::unique_ptr<TRisorsa> FModel_Copia;
    bool FButtonClickTimerExecuting = false;
    bool FEventoOnClose_Invocato = false;
    bool FAnimazioneDiAperturaInCorso = false;
    bool FLiberato = false;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;

    TKitToolbar* tbSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
    QTabWidget* tc;
    QLineEdit* edtNome;
    QLineEdit* edtQuantita;
    QLineEdit* edtCodice;
    QLabel* lblCodiceNota;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Nome = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Quantita = nullptr;
    TFrame_Separatore_TestoELineaOrizzontale* FView_Intestazione_Immagine = nullptr;
    TFrame_SelezionaImmagine* FView_SelezionaImmagine = nullptr;
};

class TRisorse_AddEditView_Factory final : public TAddEditViewFactory_Per<TFrame_Risorse_AddEdit> {};

struct TView_Risorse {
    TView_Risorse() = delete;
    // The resources' catalogue list, by name, with adding and deleting.
    static TFrame_ElencoBasePerAddEdit* CreateView(QWidget* a_owner);
    // The same list for choosing one resource: a tap sends the item-click message with
    // a_messageId and closes the list.
    static TFrame_ElencoBasePerAddEdit* CreateView_SelezionaRisorsa(QWidget* a_owner, const QString& a_messageId);
};
