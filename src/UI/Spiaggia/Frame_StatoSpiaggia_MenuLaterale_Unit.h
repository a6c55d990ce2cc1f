#pragma once
// The beach window's side menu in three tabs: actions (home, search, statistics, tableau,
// customers, choice of beach), view settings (text under the spots, amount-due mark, reported
// and arrival flags) and the options panel. It never calls the window: it sends side-menu
// messages, one per double tap, and nothing while it prepares. View settings are saved for the
// beach on show before the redraw is asked.

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QTabWidget;
class QToolButton;
class TDisegnaInfo;
class TFrame_BeachCfg_SpotSymbol_AmountDue;
class TFrame_SelezionaSpiaggia;
class TFrame_StatoSpiaggia_Opzioni;
class TFrame_StatoSpiaggia_Opzioni_TestoInBasso;
class TPulsanteFlagController;
class TTopologia;

class TFrame_StatoSpiaggia_MenuLaterale : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_MenuLaterale(QWidget* a_parent = nullptr);
    ~TFrame_StatoSpiaggia_MenuLaterale() override;
    void Traduci();
    void PreparaPrimaDiVisualizzare();
    // The observed period's text, the beach on show, the map's drawing info (not owned) and the
    // current zoom; fills the controls with the menu disabled. The beach tiles come from the
    // window's topology (the loaded project's when null), the beach on show highlighted.
    void Prepara(const QString& a_periodo, const QString& a_spiaggiaId, TDisegnaInfo* a_disegnoInfo, float a_bitmapScale,
                 const TTopologia* a_topologia = nullptr);
    void Internal_InviaMsg(int32_t a_menuItemId);
    // The beach tiles alone made again (as Prepara makes them), for a menu left open while the
    // project's beaches or the beach on show change.
    void ElencoSpiagge_Aggiorna(const TTopologia* a_topologia, const QString& a_spiaggiaId);

    void sbtnCercaClick() { Internal_InviaMsg(1); }
    void sbtnStatisticheClick() { Internal_InviaMsg(2); }
    void sbtnTableauClick() { Internal_InviaMsg(3); }
    void sbtnEsciClick() { Internal_InviaMsg(4); }
    void sbtnChiudiClick() { Internal_InviaMsg(5); }
    void sbtnClientiHtmlClick() { Internal_InviaMsg(33); }

    QTabWidget* tc = nullptr;
    QWidget* tiAzioni = nullptr;
    QWidget* tiVista = nullptr;
    QWidget* tiOpzioni = nullptr;
    QLabel* lblTitolo = nullptr;
    QToolButton* sbtnChiudi = nullptr;
    QToolButton* sbtnEsci = nullptr;
    QToolButton* sbtnCerca = nullptr;
    QToolButton* sbtnStatistiche = nullptr;
    QToolButton* sbtnTableau = nullptr;
    QToolButton* sbtnClientiHtml = nullptr;
    QToolButton* sbtnShareAction = nullptr;
    TFrame_SelezionaSpiaggia* SelezionaSpiaggia() const { return FViewElencoSpiaggeSelezionabili; }
    TFrame_StatoSpiaggia_Opzioni* Opzioni() const { return FOpzioniZoom; }
    TFrame_StatoSpiaggia_Opzioni_TestoInBasso* TestoInBasso() const { return FView_TestoInBasso; }
    TFrame_BeachCfg_SpotSymbol_AmountDue* AmountDue() const { return FView_Filter_AmountDue; }
    TPulsanteFlagController* PulsanteSegnalato() const { return FPulsanteSegnalatoController.get(); }
    TPulsanteFlagController* PulsanteArrivi() const { return FPulsanteArriviController.get(); }
    bool InvioInCorso() const { return FInvioMessaggioInCorso_MenuId; }

private:
    // After a save: the drawing info takes the saved options, then the redraw is asked.
    void DopoSalvataggio();
    int32_t FUIDisableCount = 0;
    bool FInvioMessaggioInCorso_MenuId = false;
    TDisegnaInfo* FDisegnoInfo_Weak = nullptr;
    TFrame_SelezionaSpiaggia* FViewElencoSpiaggeSelezionabili = nullptr;
    TFrame_StatoSpiaggia_Opzioni* FOpzioniZoom = nullptr;
    TFrame_StatoSpiaggia_Opzioni_TestoInBasso* FView_TestoInBasso = nullptr;
    std::unique_ptr<TPulsanteFlagController> FPulsanteSegnalatoController, FPulsanteArriviController;
    QString FShareSheet_SpiaggiaPeriodo;
    QString FShareSheet_SpiaggiaId;
    TFrame_BeachCfg_SpotSymbol_AmountDue* FView_Filter_AmountDue = nullptr;
    QWidget* lySelezionaSpiaggia = nullptr;
    QLabel* txtSezioneContenuto = nullptr;
    QLabel* txtSezioneSegnalato_Header = nullptr;
    QLabel* txtSezioneVisualizzazione = nullptr;
    QLabel* txtSezioneSelezionaSpiaggia = nullptr;
    QLabel* txtHome = nullptr;
    QLabel* txtCerca = nullptr;
    QLabel* txtStatistiche = nullptr;
    QLabel* imgFlagSegnalato = nullptr;
    QLabel* txtFlagSegnalato = nullptr;
    QLabel* imgMostraArrivi = nullptr;
    QLabel* txtMostraArrivi = nullptr;
};
