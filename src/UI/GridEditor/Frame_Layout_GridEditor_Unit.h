#pragma once
// The beach layout grid editor: one beach of the topology drawn as a grid of cells, each empty
// or holding one element. The frame draws the grid, its bars and cards, and forwards every tap
// and button to the headless editor model (TGridEditor_Model), which holds the behaviour.

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/GridEditor/GridEditor_Model_Unit.h"

class QAbstractAnimation;
class QComboBox;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QScrollArea;
class TTopologia;
class TFrame_GridEditor_SchedaCella;
class TFrame_GridEditor_SelezioneIconaInsieme;
class TFrame_GridEditor_ContaElementi;
class TFrame_GridEditor_Preview;
class TFrame_Layout_GridEditor_SchedaSpiaggia;
class TFrame_GridEditor_PopupAggiungi;
class TFrame_GridEditor_PopupRimuovi;
class TFrame_GridEditor_PopupSposta;
class TFrame_GridEditor_WizNumerazione;
class TFrame_Layout_GridEditor;
class TFrame_Prenotazione_Passo_SelezionaPacchetto;

// The hourglass cursor while the editor switches its icons.
struct TCursorHelper {
    TCursorHelper() = delete;
    static int PushWaitCursor();
    static void Pop();
};

// The grid itself: draws every cell from the model and reports taps on cells.
class TGridEditor_GrigliaWidget : public QWidget {
public:
    explicit TGridEditor_GrigliaWidget(TFrame_Layout_GridEditor* a_frame, QWidget* a_parent);
    void AggiornaDimensioni();
    int ColWidth(int32_t a_col) const;
    int ColLeft(int32_t a_col) const;
    int RowHeight() const;
    static constexpr int kHeaderHeight = 24;
    // The cell under a point of the widget; false outside the cells.
    bool CellaInPunto(QPoint a_p, int32_t& a_col, int32_t& a_row) const;

protected:
    void paintEvent(QPaintEvent* a_event) override;
    void mousePressEvent(QMouseEvent* a_event) override;
    void mouseReleaseEvent(QMouseEvent* a_event) override;
    void leaveEvent(QEvent* a_event) override;

private:
    void DisegnaCella(QPainter& a_p, int32_t a_col, int32_t a_row, const QRect& a_bounds);
    TFrame_Layout_GridEditor* FFrame;
    bool FGrid_MouseDown = false;
    QPoint FGrid_MouseDown_Pos;
};

class TFrame_Layout_GridEditor : public QWidget {
public:
    using TChiudiBoolProc = std::function<void(bool)>;

    explicit TFrame_Layout_GridEditor(QWidget* AOwner = nullptr);
    ~TFrame_Layout_GridEditor() override;

    TGridEditor_AperturaEsito ImpostaSpiaggiaId(TTopologia* a_topologia, const QString& a_spiaggiaId);
    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiAperturaTerminata();
    void PreparaPerAnimazioneDiUscita() {}
    void AnimazioneDiUscitaTerminata() {}
    bool AndroidHKKey(int a_key);
    void PrimaDiChiamareFree();

    TChiudiBoolProc FOnViewClose;

    // --- what the buttons do (also for tests) ---
    void ImpostaModalitaEditazione(TGridEditMode_Enum a_mode);
    void Internal_SelectCell(int32_t a_col, int32_t a_row);
    void ZoomGriglia(double a_step);
    void ImpostaToggle_Codice(bool a_on);
    void ImpostaToggle_Griglia(bool a_on);
    void ImpostaToggle_Modo(bool a_on);
    // The "Modo" button's click: one switch at a time, under the hourglass cursor; a click while
    // one runs puts the button back.
    void sbtnOnOff_ImageStateClick();
    // The "Codice" and "Griglia" buttons' clicks: the toggle follows the button, which is
    // disabled for 250 ms.
    void sbtnOnOff_NumberClick();
    void sbtnOnOff_ColRowClick();
    // The add popup's actions (edit mode, at the edit focus).
    void AggiungiColonna(bool a_aSinistra);
    void AggiungiRiga(bool a_sopra);
    void IconaInsieme_Scelta(TIconeArea_Insieme_Enum a_insieme);
    // The default package of new elements: the package chooser in a popup under its button.
    void View_Popup_SelectedRow_Pacchetto_Show();
    // The chooser's report: the no-package id clears the default package, an empty id keeps it.
    void PacchettoPredefinito_Scelto(const QString& a_pacchettoId);
    void Popup_SelezionaIconaInsieme_Show();
    void ViewSchedaCella_Show();
    void ViewSchedaCellaADestra_Show(int32_t a_col, int32_t a_row, TCellVM* a_cellVM);
    void ViewSchedaCellaADestra_Chiudi();
    void ContaElementi_Show();
    void Anteprima_Show();
    void SchedaSpiaggia_Show();
    void ClearCell_Confirm(const QString& a_extra);
    void Clear_Confirm();
    void Internal_AvviaChiusura(bool a_salva);
    void UpdateUI_RedrawGrid();

    TGridEditor_Model& Model() { return FModel; }
    TBarraComandiEnum BarraComandiVisualizzata() const { return FBarraComandiVisualizzata; }
    bool OnOff_Number() const { return FOnOff_Number; }
    bool OnOff_ColRow() const { return FOnOff_ColRow; }
    bool OnOff_ImageState() const { return FOnOff_ImageState; }
    double GridZoomFactor() const { return FGridZoomFactor <= 0 ? 1.0 : FGridZoomFactor; }
    QString TitoloTesto() const;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    TFrame_GridEditor_SchedaCella* SchedaCella() const { return FView_SchedaCella; }
    TFrame_GridEditor_SchedaCella* SchedaCellaADestra() const { return FView_SchedaCella_ADestra; }
    TFrame_GridEditor_SelezioneIconaInsieme* SelezioneIconaInsieme() const { return FView_SelezionaIconaInsieme; }
    TFrame_GridEditor_ContaElementi* ContaElementi() const { return FView_ContaElementi; }
    TFrame_GridEditor_Preview* Preview() const { return FView_Preview; }
    TFrame_Layout_GridEditor_SchedaSpiaggia* SchedaSpiaggia() const { return FView_SchedaSpiaggia; }
    QScrollArea* GridScroll() const { return FScroll; }
    QWidget* SezioneDestra() const { return lySezioneDestra; }
    QWidget* PopupIconaInsieme() const { return FPopupIcona; }
    QWidget* PopupPacchetto() const { return FPopupPacchetto; }
    // The add, remove and move popups (made on first use).
    TFrame_GridEditor_PopupAggiungi* PopupAggiungi() const { return FPopupAggiungi; }
    TFrame_GridEditor_PopupRimuovi* PopupRimuovi() const { return FPopupRimuovi; }
    TFrame_GridEditor_PopupSposta* PopupSposta() const { return FPopupSposta; }
    void AggiungiRigaColonna_Popup(QWidget* a_pulsante = nullptr);
    void RimuoviRigaColonna_Popup();
    void Sposta_Popup();
    // Each move button enabled only when the focused element can move that way.
    void AggiornaPulsantiSpostamento();
    // "Numerazione": the numbering wizard over the editor (a message on an empty grid).
    void Numerazione_Show();
    TFrame_GridEditor_WizNumerazione* WizNumerazione() const { return FView_WizNumerazione; }
    TFrame_Prenotazione_Passo_SelezionaPacchetto* SelezionePacchetto() const { return FView_SelezionePacchetto; }
    QString PacchettoPredefinito_Testo() const;
    // The default package's picture is shown on its button.
    bool PacchettoPredefinito_ImmagineVisibile() const;
    // Whether the docked card, opening, would cover a cell whose right edge lies there in view.
    static bool SchedaADestra_CopreCella(int a_bordoDestroInVista, int a_larghezzaGriglia);
    // The buttons of the command bar on show, left to right.
    QList<QPushButton*> PulsantiBarra() const;
    QList<QPushButton*> PulsantiDellaBarra(TBarraComandiEnum a_bar) const;
    QWidget* StrisciaBarra() const { return rInferiore; }
    QWidget* StrisciaComandi() const { return rEditorCmd; }
    // The docked card's section is open (or opening).
    bool SezioneDestraAperta() const { return FSezioneDestraAperta; }
    // The frame's own animations (bars sliding, strip and docked card fading); none of them
    // carries state: TerminaAnimazioni puts every control where its animation ends.
    int AnimazioniInCorso() const;
    void TerminaAnimazioni();
    static constexpr int kDurataBarra = 300;
    static constexpr int kDurataDissolvenza = 200;
    static constexpr int kLarghezzaSezioneDestra = 300;
    QPushButton* sbtnModeAdd = nullptr;
    QPushButton* sbtnModeDelete = nullptr;
    QPushButton* sbtnModeEdit = nullptr;
    QPushButton* sbtnToolbarSave = nullptr;
    QPushButton* sbtnToolbarBack = nullptr;
    QComboBox* cbAdd_FilaPerListino = nullptr;
    QPushButton* sbtnOnOff_ImageState() const { return FBtnModo; }
    QPushButton* sbtnOnOff_Number() const { return FBtnCodice; }
    QPushButton* sbtnOnOff_ColRow() const { return FBtnGriglia; }
    QPushButton* rPacchettoPredefinito_btn = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    friend class TGridEditor_GrigliaWidget;
    void CreaControlli();
    void MostraBarraComandi(TBarraComandiEnum a_bar, bool a_animated);
    void NascondiBarraComandi(bool a_animated);
    QList<QPoint> PosizioniBarra(const QList<QPushButton*>& a_buttons) const;
    static QGraphicsOpacityEffect* Opacita(QWidget* a_w);
    void Anima(QObject* a_chiave, QAbstractAnimation* a_anim);
    void SezioneDestra_Anima(bool a_apri);
    void AggiornaBarraComandi();
    void AbilitaComandi(bool a_on);
    void AggiornaTitolo();
    void AggiornaPulsanteIcona();
    void PacchettoPredefinito_AggiornaVista();
    void View_Popup_SelectedRow_Pacchetto_Content_Init();
    void MostraOverlay(QWidget* a_view);
    void NascondiOverlay(QWidget* a_view);
    void Scorri(int a_dx, int a_dy);
    void Toggle_Click(QPushButton* a_btn, const std::function<void(bool)>& a_imposta);

    TGridEditor_Model FModel;
    int FUIDisableCount = 0;
    bool FChiusuraInCorso = false;
    TBarraComandiEnum FBarraComandiVisualizzata = TBarraComandiEnum::bcNone;
    bool FOnOff_Number = false;
    bool FOnOff_ColRow = false;
    bool FOnOff_ImageState = false;
    double FGridZoomFactor = 0;
    bool FScrollInCorso = false;
    bool FComandiAbilitati = true;
    bool FSezioneDestraAperta = false;
    QHash<QObject*, QPointer<QAbstractAnimation>> FAnimazioni;
    QWidget* rEditorCmd = nullptr;
    std::shared_ptr<TTopologia> FTopologia_perAnteprima;

    QWidget* rEditor = nullptr;
    QWidget* rAddSpot = nullptr;
    QWidget* rInferiore = nullptr;
    QWidget* lySezioneDestra = nullptr;
    QPushButton* sbtnToolbarTitle = nullptr;
    QPushButton* sbtnPopup_SelezionaIconaInsieme = nullptr;
    QList<QPushButton*> FPulsantiComando;  // enabled and disabled together
    QScrollArea* FScroll = nullptr;
    TGridEditor_GrigliaWidget* FGriglia = nullptr;
    QPushButton* FBtnCodice = nullptr;
    QPushButton* FBtnGriglia = nullptr;
    QPushButton* FBtnModo = nullptr;
    QPushButton* FBtnAggiungi = nullptr;
    QPushButton* FBtnRimuovi = nullptr;
    QPushButton* FBtnPulisci = nullptr;
    QPushButton* FBtnIngrandisci = nullptr;
    QPushButton* FBtnSposta = nullptr;
    QPushButton* FBtnModifica = nullptr;
    QPushButton* FBtnElimina = nullptr;
    QWidget* FPopupIcona = nullptr;
    TFrame_GridEditor_SelezioneIconaInsieme* FView_SelezionaIconaInsieme = nullptr;
    QWidget* FPopupPacchetto = nullptr;
    TFrame_Prenotazione_Passo_SelezionaPacchetto* FView_SelezionePacchetto = nullptr;
    TFrame_GridEditor_SchedaCella* FView_SchedaCella = nullptr;
    TFrame_GridEditor_SchedaCella* FView_SchedaCella_ADestra = nullptr;
    TFrame_GridEditor_ContaElementi* FView_ContaElementi = nullptr;
    TFrame_GridEditor_Preview* FView_Preview = nullptr;
    TFrame_Layout_GridEditor_SchedaSpiaggia* FView_SchedaSpiaggia = nullptr;
    TFrame_GridEditor_PopupAggiungi* FPopupAggiungi = nullptr;
    TFrame_GridEditor_PopupRimuovi* FPopupRimuovi = nullptr;
    TFrame_GridEditor_PopupSposta* FPopupSposta = nullptr;
    TFrame_GridEditor_WizNumerazione* FView_WizNumerazione = nullptr;
};
