#pragma once
// The panel in which the operator chooses the beach view's observed period: a month calendar on
// which a span is picked and confirmed, quick choices (today, tomorrow, 10, 20 or 30 days from
// today) and the project's seasons with a whole-season row. The choice goes to the window through
// the close procedure, once per opening. Main thread only.

#include <QWidget>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class TElencoDi_DateEGGConsecutivi;
class TFrame_CalendarioMensile;

class TFrame_SelezionaDateDaCalendario : public QWidget, public IStatoSpiaggia_VistaCalendario {
public:
    explicit TFrame_SelezionaDateDaCalendario(QWidget* a_owner = nullptr);
    ~TFrame_SelezionaDateDaCalendario() override;

    QWidget* Widget() override { return this; }
    void SetOnClose(std::function<void(bool a_confermato)> a_proc) override { FOnCloseProc = std::move(a_proc); }
    // The period shown when the panel opens; it also sets the texts.
    void ImpostaModello(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_modello) override;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> Scelta() const override { return FScelta; }
    void PreparaPerAnimazioneDiIngresso() override;
    void AnimazioneDiAperturaTerminata() override;
    void PrimaDiChiamareFree() override;

    void Traduci();
    // The model's period on the calendar again.
    void Ridisegna();
    // Closes as cancelled.
    void CloseView();

    TFrame_CalendarioMensile* Calendario() const { return FView_Calendario; }
    // Rows of the seasons tab: the whole season, then headers and seasons.
    static constexpr int kTagTuttaLaStagione = -999;
    static constexpr int kTagIntestazione = 0;

    QTabWidget* tc = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnUnGiorno_Oggi = nullptr;
    QPushButton* btnUnGiorno_Domani = nullptr;
    QLabel* txtUnGiorno_Oggi_Stagione = nullptr;
    QLabel* txtUnGiorno_Domani_Stagione = nullptr;
    QPushButton* btnVeloce_PiuGG_10 = nullptr;
    QPushButton* btnVeloce_PiuGG_20 = nullptr;
    QPushButton* btnVeloce_PiuGG_30 = nullptr;
    QListWidget* lvStagioni = nullptr;
    QLabel* lblTitle = nullptr;

    void btnOKClick();
    void tcChange();
    // How many times the seasons list was built (a rebuild happens only for a new season list).
    int StagioniCostruite() const { return FStagioniCostruite; }

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void PulsantiPerTab();
    void TabVeloce_Aggiorna();
    void TabStagioni_Aggiorna();
    void lvStagioniItemClick(QListWidgetItem* a_item);
    void ChiudiConPeriodo(int32_t a_giorni, bool a_stagionale, TDateTime a_dataDa);
    void DoOnClose_Timer(bool a_ok, std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_modello);

    std::function<void(bool)> FOnCloseProc;
    bool FOnClose_Timer_Executing = false;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FModello;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FScelta;
    TFrame_CalendarioMensile* FView_Calendario = nullptr;
    QWidget* FPaginaCalendario = nullptr;
    QSpacerItem* FSpazioOK = nullptr;
    // The month and date bars above the calendar's square.
    static constexpr int kBarreCalendario = 153;
    bool FModelToView_TabVeloce_Eseguito = false;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> FStagioniEspanse;
    QString FUID_Di_CreazioneOggetto_Stagione;
    int FRigaPremuta = -1;
    bool FTuttaLaStagione_Valido = false;
    TDateTime FTuttaLaStagione_DateStart = 0;
    TDateTime FTuttaLaStagione_DateEnd = 0;
    int32_t FTuttaLaStagione_GG = 0;
    int FStagioniCostruite = 0;
};
