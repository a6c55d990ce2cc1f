#pragma once
// The add-package wizard: the beach the package is for (skipped when the project has exactly one
// beach drawn with the grid editor), the resources it holds with their quantities and places,
// and its name and picture; then the package is stored through the packages repository (on a
// pool task) and the owner learns whether a package was stored and its id. Main thread only.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TFrame_AggiungiPacchetto_Passo_Nome;
class TFrame_GridEditor_ElencoSpiagge;
class TFrame_SelezionaUnaRisorsaDaGriglia;

class TFrame_WizardAggiungiPacchetto final : public QWidget,
                                             public IViewAnimation,
                                             public IViewUniqueId,
                                             public IViewAndroidHWKey,
                                             public IPrimaDiChiamareFree {
public:
    static constexpr int kRitardoPulsanteMs = 80;
    using TOnCloseProc = std::function<void(bool a_stored, const QString& a_packageId)>;

    enum class TPasso { Spiaggia = 0, Risorse = 1, Nome = 2 };

    explicit TFrame_WizardAggiungiPacchetto(QWidget* AOwner = nullptr);
    ~TFrame_WizardAggiungiPacchetto() override;

    // Opens the wizard from the packages catalogue's add button (the list frame's factory).
    static void Registra();

    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args = {}) override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override {}
    void AnimazioneDiUscitaTerminata() override {}
    QString GetUniqueViewId() override { return FViewUID; }
    bool AndroidHKKey(TAndroidHWKey_Enum) override { return true; }
    void PrimaDiChiamareFree() override;

    TOnCloseProc FOnCloseProc;

    // The buttons (each acts 80 ms later).
    void sbtnAnnullaClick();
    void sbtnSpiaggiaAvantiClick();
    void sbtnRisorseIndietroClick();
    void sbtnRisorseAvantiClick();
    void sbtnNomeIndietroClick();
    void sbtnNomeSalvaClick();
    void sbtnAiutoRisorseClick();
    void sbtnAiutoNomeClick();
    // A tap on a beach row (the list reports it after its own delay).
    void SpiaggiaToccata(const QString& a_spiaggiaId);

    static QString TestoAiutoRisorse();
    static QString TestoAiutoNome();

    TPasso PassoCorrente() const;
    QString SpiaggiaId() const { return FSpiaggiaId; }
    QString PacketId() const { return FPacketId; }
    bool SalvataggioInCorso() const { return FButtonClickTimerExecuting; }
    TFrame_GridEditor_ElencoSpiagge* View_Spiagge() const { return FView_Passo_SelezionaUnaSpiaggia; }
    TFrame_SelezionaUnaRisorsaDaGriglia* View_Risorse() const { return FView_Passo_SelezionaRisorse; }
    TFrame_AggiungiPacchetto_Passo_Nome* View_Nome() const { return FView_Passo_Nome; }
    QPushButton* RisorseIndietro() const { return sbtnRisorseIndietro; }

private:
    void CreaElencoSpiagge();
    void VaiAPassoRisorse();
    void ProseguiVersoNome();
    void ProponiNome();
    void Salva();
    void Chiudi(bool a_stored);
    void Ritarda(std::function<void()> a_proc);
    void ImpostaTesti();

    bool FLiberato = false;
    QString FViewUID;
    TFrame_GridEditor_ElencoSpiagge* FView_Passo_SelezionaUnaSpiaggia = nullptr;
    TFrame_SelezionaUnaRisorsaDaGriglia* FView_Passo_SelezionaRisorse = nullptr;
    TFrame_AggiungiPacchetto_Passo_Nome* FView_Passo_Nome = nullptr;
    QString FSpiaggiaId;
    bool FNomeGeneratoAutomaticamente = false;
    QString FNomeGeneratoAutomaticamente_Text;
    QString FPassoNome_Nome;
    bool FButtonClickTimerExecuting = false;
    QString FPacketId;

    QStackedWidget* tcWizard = nullptr;
    QWidget* lySpiaggia = nullptr;
    QWidget* lyRisorse = nullptr;
    QWidget* lyNome = nullptr;
    QLabel* lblTitoloSpiaggia = nullptr;
    QLabel* lblTitoloRisorse = nullptr;
    QLabel* lblTitoloNome = nullptr;
    QPushButton* sbtnSpiaggiaAnnulla = nullptr;
    QPushButton* sbtnSpiaggiaAvanti = nullptr;
    QPushButton* sbtnRisorseAnnulla = nullptr;
    QPushButton* sbtnRisorseAiuto = nullptr;
    QPushButton* sbtnRisorseIndietro = nullptr;
    QPushButton* sbtnRisorseAvanti = nullptr;
    QPushButton* sbtnNomeAnnulla = nullptr;
    QPushButton* sbtnNomeAiuto = nullptr;
    QPushButton* sbtnNomeIndietro = nullptr;
    QPushButton* sbtnNomeSalva = nullptr;
};

// The wizard in the animated modal host window, titled "Procedura guidata Aggiungi pacchetto".
struct TView_WizardAggiungiPacchetto_Controller {
    TView_WizardAggiungiPacchetto_Controller() = delete;
    static void Show(QWidget* a_fromForm, TFrame_WizardAggiungiPacchetto::TOnCloseProc a_onClose);
};
