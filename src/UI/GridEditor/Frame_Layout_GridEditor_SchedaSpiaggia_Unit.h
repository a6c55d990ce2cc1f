#pragma once
// The beach card: the code and the name of the beach open in the grid editor, checked while
// typing (a glow on a wrong value) and written into the beach on saving.

#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QLabel;
class QPushButton;
class TTopologia;
class TSpiaggia;
class TEditazioneSpiaggiaParametri;
class TValidazioneEditazione;

class TFrame_Layout_GridEditor_SchedaSpiaggia : public QWidget {
public:
    using TAddEditViewCloseProc = std::function<void(QWidget* a_view, bool a_salvato)>;
    explicit TFrame_Layout_GridEditor_SchedaSpiaggia(QWidget* AOwner = nullptr);
    ~TFrame_Layout_GridEditor_SchedaSpiaggia() override;

    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiApertureTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata();
    void SetOnClose(TAddEditViewCloseProc a_proc) { FOnClose = std::move(a_proc); }
    void ImpostaModello(const TEditazioneSpiaggiaParametri* a_parametri);
    [[nodiscard]] bool PuoiSalvareViewNelModello();
    [[nodiscard]] bool SalvaViewNelModello();
    void PrimaDiChiamareFree();
    // The toolbar buttons' work (run 220 ms before the close callback).
    void Chiudi(bool a_salva);

    bool GlowCodice() const { return FGlowCodice; }
    bool GlowNome() const { return FGlowNome; }
    bool UtenteHaDigitatoNelCampoCodice() const { return FUtenteHaDigitatoNelCampoCodice; }

    QLineEdit* edtCodice = nullptr;
    QLineEdit* edtNome = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnToolbarCancel = nullptr;

private:
    void AggiornaGlow();
    void ImpostaGlow(QLineEdit* a_edit, bool a_on);

    TTopologia* FTopologiaModel = nullptr;
    TSpiaggia* FSpiaggiaModel = nullptr;
    int FUIDisableCount = 0;
    bool FPulsanteIndietroInCorso = false;
    bool FUtenteHaDigitatoNelCampoNome = false;
    bool FUtenteHaDigitatoNelCampoCodice = false;
    bool FGlowCodice = false;
    bool FGlowNome = false;
    TAddEditViewCloseProc FOnClose;
    std::unique_ptr<TValidazioneEditazione> FValidazioneEditazione;
    QWidget* lyContenuto = nullptr;
};
