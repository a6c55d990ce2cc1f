#pragma once
// The package's price page: the price-list frame over a working copy of the package, so that
// nothing reaches the host's package until "Salva", and then only the price list. Cancel always
// asks first. Main thread only.

#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QToolButton;
class TFrame_Listino_AddEdit;
class TKitToolbar;
class TPacchetto;

class TFrame_Pacchetto_AddEdit_Elemento_Prezzo final : public QWidget,
                                                       public IPrimaDiChiamareFree,
                                                       public IViewAnimation,
                                                       public IViewOnClose,
                                                       public IViewToModel {
    Q_OBJECT
public:
    static constexpr int kRitardoPulsanteMs = 50;
    static constexpr int kRitardoChiusuraMs = 20;

    explicit TFrame_Pacchetto_AddEdit_Elemento_Prezzo(QWidget* a_owner = nullptr);
    ~TFrame_Pacchetto_AddEdit_Elemento_Prezzo() override;

    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    // A_modello is the host's package (not owned); the page edits a copy of it.
    void ImpostaModello(TObject* a_modello) override;
    void ImpostaModello_30gen2017(TPacchetto* a_pacchetto);
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();

    std::function<void(bool a_salvato)> FOnCloseProc_30gen2017;

    // For hosts and tests.
    TPacchetto* PacchettoInEditazione() const { return FPacchettoInEditazione.get(); }
    TFrame_Listino_AddEdit* VistaListino() const { return FView_PrezzoDelPacchetto; }
    QToolButton* SbtnSalva() const { return sbtnIndietro; }
    QToolButton* SbtnAnnulla() const { return sbtnAnnulla; }

private:
    void Chiudi(bool a_salvato);

    bool FPulsanteIndietro_InCorso = false;
    bool FPrimaDiChiamareFreeFatto = false;
    TAddEditViewCloseProc FOnCloseProc;
    std::unique_ptr<TPacchetto> FPacchettoInEditazione;
    TPacchetto* FPacchettoOriginale_Weak = nullptr;
    TFrame_Listino_AddEdit* FView_PrezzoDelPacchetto = nullptr;
    TKitToolbar* tbSuperiore = nullptr;
    QToolButton* sbtnIndietro = nullptr;
    QToolButton* sbtnAnnulla = nullptr;
    QWidget* Rectangle1 = nullptr;
};
