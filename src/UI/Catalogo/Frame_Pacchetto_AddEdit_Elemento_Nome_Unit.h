/*
 * Declares a page that works as a buffer between the user and a TPacchetto: values go from the
 * package to the controls and return only through SalvaViewNelModello. The owner sets the close
 * callback and the model, then drives the page through the animation calls, the last of which on
 * opening fills the controls. The accessors hand out the live controls and the validation result,
 * with ownership kept by the page.
 */
#pragma once
// The package's name page: name, description, enabled switch and beach of the package handed in
// (the package editor's copy), written into it on Save. Cancel asks first when something was
// changed. Main thread only.

#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/IView_Unit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TComboBoxController_Spiagge;
class TKitToolbar;
class TPacchetto;
class TValidazioneEditazione;

class TFrame_Pacchetto_AddEdit_Elemento_Nome final : public QWidget,
                                                     public IPrimaDiChiamareFree,
                                                     public IViewAnimation,
                                                     public IViewOnClose,
                                                     public IViewToModel {
    Q_OBJECT
public:
    static constexpr int kRitardoPulsanteMs = 60;

    explicit TFrame_Pacchetto_AddEdit_Elemento_Nome(QWidget* a_owner = nullptr);
    // Defined in the .cpp, where the types held by the unique_ptr members are complete; with only
    // the forward declarations above they could not be deleted.
    ~TFrame_Pacchetto_AddEdit_Elemento_Nome() override;

    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    void ImpostaModello(TObject* a_modello) override;
    [[nodiscard]] bool PuoiSalvareViewNelModello() override;
    [[nodiscard]] bool SalvaViewNelModello() override;
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    void PrimaDiChiamareFree() override;

    void sbtnIndietroClick();  // "Salva"
    void sbtnAnnullaClick();

    QLineEdit* EdtNome() const { return edtNome; }
    QPlainTextEdit* MemoDescrizione() const { return memoDescrizione; }
    QCheckBox* SwitchAbilitato() const { return switchAbilitato; }
    QComboBox* CmbSpiaggia() const { return cmbSpiaggia; }
    const TValidazioneEditazione* Validazione() const { return FValidazioneEditazione.get(); }

private:
    void ModelloInView();
    void AggiornaTestoSwitch();
    bool Modificato() const;
    QString SpiaggiaScelta() const;
    void Chiudi(bool a_salvato);

    TAddEditViewCloseProc FOnCloseProc;
    // Not owned. It must stay valid until PrimaDiChiamareFree or the next ImpostaModello replaces
    // it, since Save and Cancel both read it.
    TPacchetto* FPacchetto = nullptr;
    // True from a click on Save or Cancel until that action fails, is declined or closes the page.
    bool FPulsanteIndietro_InCorso = false;
    bool FLiberato = false;
    // Filled by the save check and read afterwards for the message to the user.
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    std::unique_ptr<TComboBoxController_Spiagge> FComboBoxController_Spiaggia;

    TKitToolbar* tbSuperiore;
    QToolButton* sbtnIndietro;
    QToolButton* sbtnAnnulla;
    QLineEdit* edtNome;
    QLabel* txtDescrizione;
    QPlainTextEdit* memoDescrizione;
    QCheckBox* switchAbilitato;
    QLabel* txtAbilitatoInfo;
    QWidget* lySezioneSpiaggia;
    QLabel* txtSpiaggia;
    QComboBox* cmbSpiaggia;
};
