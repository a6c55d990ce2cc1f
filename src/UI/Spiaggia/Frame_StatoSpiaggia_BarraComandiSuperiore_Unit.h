#pragma once
// The command bars above the beach map: a two-row bar for portrait windows and a one-row bar
// for landscape ones. Both show the observed period (one day or a span, through the period
// views), the selection mode "1" / "2+", the number of selected spots in a fixed box, the
// buttons that clear the selection and show its callout, the side menu and the drop-down menu.
// The bars never act on the map: every button sends a beach-view UI message. The window talks
// to them only through the controller, which keeps the bar of the current layout on show and
// passes every state change to both.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class ISelezionaDataDaCalendarioModel;
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QToolButton;
class QVBoxLayout;
class TFrame_StatoSpiaggia_Osserva_DaA;
class TFrame_StatoSpiaggia_Osserva_GiornoOPorzione;
class TPeriodoDiOsservazione;
enum class TModalitaDiSelezioneCelle_Enum : uint8_t;
enum class TPeriodoDiOsservazione_Tipo_Enum : int32_t;
enum class TStatoSpiaggia_UI_Element : int32_t;

// Ordinals kept; only the first three are used (no bar exists for the pad layouts).
enum class TStatoSpiaggia_BarraComandiSuperiore_ViewQuale : uint8_t {
    ss_bcs_v_NonSpecificato = 0,
    ss_bcs_v_Phone_Portrait,
    ss_bcs_v_Phone_Landscale,
    ss_bcs_v_Pad_Portrait,
    ss_bcs_v_Pad_Landscale,
};

// What the two bars share: the command group, the period area with its two views and their
// exchange, the count, the info button.
class TFrame_StatoSpiaggia_BarraComandiSuperiore_Base : public QWidget {
public:
    ~TFrame_StatoSpiaggia_BarraComandiSuperiore_Base() override;

    void PrimaDiChiamareFree();
    TModalitaDiSelezioneCelle_Enum ModalitaDiSelezioneCelle_DeterminaDaUI() const;
    void ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_generaEvento);
    void AggiornaUI_InFunzioneDiOrientamento();
    void NumeroDiCelleSelezionate_FermaAnimazione();
    void NumeroDiCelleSelezionate_Pulisci(bool a_usaAnimazione);
    void NumeroDiCelleSelezionate_Imposta(int32_t a_count, bool a_usaAnimazione);
    void AggiornaStatoToolbar(TModalitaDiSelezioneCelle_Enum a_modalitaDiSelezioneCelle, int32_t a_numeroDiCelleSelezionate);
    void Nascondi(bool a_usaAnimazione);
    virtual void Mostra(bool a_usaAnimazione);
    // n below 0: enabled, not pressed; 0: disabled, not pressed; above 0: pressed exactly when
    // the callout is open. Setting it sends nothing.
    void ImpostaStatoPulsanteInfo(int32_t a_numeroDiCelleSelezionate, bool a_isCalloutAperto);
    // Below 2 days the single-day view, else the span view; nothing for null.
    void PeriodoDiOsservazione_Imposta(const ISelezionaDataDaCalendarioModel* a_model, bool a_puoiInvocareEventoModificato);
    void ImpostaPeriodoDiOsservazione(TDateTime a_dataLocale, TSingoloGiorno_Porzione_Enum a_porzione, bool a_aggiornaStatoPO);
    // The period of the view last asked for (the one on show once its exchange ends); the
    // caller owns it; null when that view holds no valid day.
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_CreaDaUI() const;
    // A switch asked during an exchange is applied when it ends; the last asked wins.
    void PeriodoDiOsservazione_ImpostaTipoVisualizzato(TPeriodoDiOsservazione_Tipo_Enum a_tipo);

    // State (tests and the controller).
    TPeriodoDiOsservazione_Tipo_Enum PeriodoDiOsservazione_TipoVisualizzato() const { return FPeriodoDiOsservazione_Tipo_Visualizzato; }
    bool PeriodoDiOsservazione_AnimazioneInCorso() const { return FPeriodoDiOsservazione_AnimazioneInCorso; }
    TFrame_StatoSpiaggia_Osserva_GiornoOPorzione* View_GiornoOPorzione() const { return FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View; }
    TFrame_StatoSpiaggia_Osserva_DaA* View_DaA() const { return FPeriodoDiOsservazione_Seleziona_DaA_View; }
    int32_t NumeroDiCelleSelezionate_UltimoValore() const { return FTestoNumeroDiCelleSelezionate_UltimoValore; }
    // The whole count text (the box may show it elided).
    QString TestoSelezione() const { return FTestoSelezione; }

    QWidget* lyPeriodoDiOsservazione_Portrait_Phone = nullptr;
    QToolButton* sbtnMenuLaterale = nullptr;
    QLabel* imgMenuLaterale = nullptr;
    QWidget* lyPeriodoDiOsservazione_View = nullptr;
    QToolButton* btnCerca = nullptr;
    QLabel* imgMenuADiscesa = nullptr;
    QWidget* lyBarraSuperiore_CmdPrincipali = nullptr;
    QToolButton* sbtnModalitaDiSelezioneCelle_Uno = nullptr;
    QToolButton* sbtnModalitaDiSelezioneCelle_Piu = nullptr;
    QWidget* rectangleSelezione = nullptr;
    QLabel* txtSelezione = nullptr;
    QToolButton* sbtnToolbarElimina = nullptr;
    QToolButton* sbtnInfo = nullptr;
    QPropertyAnimation* ColorAni_TextSelezione = nullptr;
    QPropertyAnimation* FloatAni_TextSelezione = nullptr;

protected:
    explicit TFrame_StatoSpiaggia_BarraComandiSuperiore_Base(QWidget* AOwner);
    // The first row with the side-menu button, the period area and the menu button.
    // The bar's column with the period row on top (the row's widget is lyPeriodoDiOsservazione_Portrait_Phone).
    QVBoxLayout* Colonna_ConRigaPeriodo();
    void RigaPeriodo_Crea(QWidget* a_riga);
    // The command group (mode, count, trash, info) in a_gruppo.
    void GruppoComandi_Crea(QWidget* a_gruppo);
    void PeriodoDiOsservazione_Inizializza();
    void PeriodoDiOsservazione_CreaViewDaA_SeNecessario();
    void Invia(TStatoSpiaggia_UI_Element a_element, bool a_soloConUIAbilitata);
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

    // The landscape bar passes the span view's reports through the main-thread queue first.
    bool FDaA_EventiInCoda = false;
    int32_t FUIDisableCount = 0;

private:
    struct TAnimazioneView;
    void View_Collega_GiornoOPorzione();
    void View_Collega_DaA();
    void EventoModificato_Invia(bool a_inCoda);
    void ModalitaPulsante_Click(QToolButton* a_premuto);
    void Internal_PeriodoDiOsservazione_AvviaAnimazione(QWidget* a_in, QWidget* a_out, bool a_versoIlBasso);
    TAnimazioneView& Animazione(QWidget* a_view);
    void Animazioni_Ferma(QWidget* a_view);
    void Views_AdattaAllArea();

    bool FPeriodoDiOsservazione_AnimazioneInCorso = false;
    TPeriodoDiOsservazione_Tipo_Enum FPeriodoDiOsservazione_Tipo_Visualizzato;
    // The kind last asked for: what the bar shows once the running exchange ends.
    TPeriodoDiOsservazione_Tipo_Enum FPeriodoDiOsservazione_Tipo_Richiesto;
    TFrame_StatoSpiaggia_Osserva_GiornoOPorzione* FPeriodoDiOsservazione_Seleziona_GiornoOPorzione_View = nullptr;
    TFrame_StatoSpiaggia_Osserva_DaA* FPeriodoDiOsservazione_Seleziona_DaA_View = nullptr;
    int32_t FTestoNumeroDiCelleSelezionate_UltimoValore = 0;
    bool FPulsanteInfo_IgnoraClick = false;
    QString FTestoSelezione;
    std::unique_ptr<TAnimazioneView> FAnimazione_GiornoOPorzione, FAnimazione_DaA;
};

class TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait final : public TFrame_StatoSpiaggia_BarraComandiSuperiore_Base {
public:
    explicit TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait(QWidget* AOwner = nullptr);

    QWidget* lyBarraComandiPortrait = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QWidget* Line3 = nullptr;
};

class TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape final : public TFrame_StatoSpiaggia_BarraComandiSuperiore_Base {
public:
    explicit TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape(QWidget* AOwner = nullptr);

    void Mostra(bool a_usaAnimazione) override;
    // To the other view; from the span view the new period is reported 100 ms later.
    void PeriodoDiOsservazione_Inverti();
    bool ComandiUlteriori_Visibili() const;

    QWidget* lyComandiASinistra1_Landscape_Tablet = nullptr;
    QToolButton* btnEsci_Landscape_Tablet = nullptr;
    QWidget* lyComandiASinistra_Landscape_Tablet = nullptr;
    QToolButton* btnModificaPeriodoDiOsservazione = nullptr;
    QLabel* imageSelezionaPeriodo_GiornoOPorzione = nullptr;
    QToolButton* sbtnOpzioni = nullptr;
    QWidget* Line2 = nullptr;
    QWidget* FLayout_ComandiUlteriori = nullptr;
    QToolButton* FSbtn_ComandiUlteriori_Tabella = nullptr;
    QLabel* FSbtn_ComandiUlteriori_Tabella_Image = nullptr;
    QToolButton* FSbtn_ComandiUlteriori_ECHtml = nullptr;
    QLabel* FSbtn_ComandiUlteriori_ECHtml_Image = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;
};

// Owns both bars; the hidden one has no parent.
class TStatoSpiaggia_BarraComandiSuperiore_Controller {
public:
    TStatoSpiaggia_BarraComandiSuperiore_Controller();
    ~TStatoSpiaggia_BarraComandiSuperiore_Controller();
    TStatoSpiaggia_BarraComandiSuperiore_Controller(const TStatoSpiaggia_BarraComandiSuperiore_Controller&) = delete;
    TStatoSpiaggia_BarraComandiSuperiore_Controller& operator=(const TStatoSpiaggia_BarraComandiSuperiore_Controller&) = delete;

    void PrimaDiChiamareFree();
    // The window's bar area: the bar on show fills it.
    void ImpostaParent(QWidget* a_parent);
    void ImpostaUI_Portrait();
    void ImpostaUI_Landscape();
    TModalitaDiSelezioneCelle_Enum ModalitaDiSelezioneCelle_DeterminaDaUI() const;
    void ModalitaDiSelezioneCelle_ImpostaNellaUI(TModalitaDiSelezioneCelle_Enum a_modalita);
    void NumeroDiCelleSelezionate_FermaAnimazione();
    void NumeroDiCelleSelezionate_Pulisci(bool a_usaAnimazione);
    // Main thread only: raises otherwise.
    void NumeroDiCelleSelezionate_Imposta(int32_t a_count, bool a_usaAnimazione);
    void AggiornaStatoToolbar(TModalitaDiSelezioneCelle_Enum a_modalitaDiSelezioneCelle, int32_t a_numeroDiCelleSelezionate);
    void Nascondi(bool a_usaAnimazione);
    void Mostra(bool a_usaAnimazione);
    void ImpostaStatoPulsanteInfo(int32_t a_numeroDiCelleSelezionate, bool a_isCalloutAperto);
    void PeriodoDiOsservazione_Imposta(const ISelezionaDataDaCalendarioModel* a_periodModel);
    void ImpostaPeriodoDiOsservazione(TDateTime a_dataLocale, TSingoloGiorno_Porzione_Enum a_porzione);
    // The period of the bar on show; null before a layout is chosen.
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_CreaDaUI() const;

    TStatoSpiaggia_BarraComandiSuperiore_ViewQuale Vista() const { return FVista; }
    // The bar on show (null before a layout is chosen).
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* Barra() const;
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait* Barra_Portrait() const { return FBarra_Phone_Portrait; }
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape* Barra_Landscape() const { return FBarra_Phone_Landscape; }

private:
    void Barre_CreaSeNecessario();
    void Mostra_Barra(TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* a_mostra, TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* a_nascondi);
    template <typename F>
    void PerOgniBarra(F a_f) const;

    TStatoSpiaggia_BarraComandiSuperiore_ViewQuale FVista = TStatoSpiaggia_BarraComandiSuperiore_ViewQuale::ss_bcs_v_NonSpecificato;
    // Guarded: the bar on show is a child of the window's area.
    QPointer<TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait> FBarra_Phone_Portrait;
    QPointer<TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape> FBarra_Phone_Landscape;
    QPointer<QWidget> FParent;
};
