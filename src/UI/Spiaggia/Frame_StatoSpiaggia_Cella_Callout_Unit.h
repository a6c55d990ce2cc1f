#pragma once
// The callout of a touched spot: a rounded panel with an arrow at the spot, over the map
// viewer's viewport and moved with the content so it scrolls with the map (a zoom places it
// again); placed so that it is always whole in view. A header band that tells which spot it
// is, the day section (book a half, the whole day or the free days, or open the booking), column
// two with the bookings that hold the spot on the observed day, the quick departure or no-show
// button, and a second page with the copied dates. What it shows comes from the core model
// (StatoSpiaggia_Cella_Callout_Modello_Unit); every choice leaves as a booking request of values.
// Main thread only.

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"

class QLabel;
class QScrollArea;
class QToolButton;
class TElencoDi_Prenotazione;
class TInformazioniTopologia_PiuCelle;
class TStatoPO_UnaCella_PiuGiorni;
class TSpiaggia;

using TCellaCallout_OnAzione_Proc = std::function<void(TCellaCalloutAzioneEnum a_azione)>;

// The header band: touching its left half hides the callout, its right half opens page 2.
// The warning of a spot without a price-list row: it names the main window's tab and tile where
// the spots' rows are set ("Progetto" > "Modifica spiaggia"), and for a beach of the earlier
// editor (a_spiaggia's editor version below 2) that the beach is to be drawn there again.
QString Callout_AvvisoSenzaFilaListino(const TSpiaggia* a_spiaggia = nullptr);
// The text of the more-functions page: for a spot whose bookings of the day (a_prenotazioni) are
// all stays not begun, that they have not begun and what can be done; else, with no copied day
// (a_giorniCopiati), that there is none; empty when the page shows its copied days.
QString Callout_Pag2_Avviso(const TElencoDi_Prenotazione* a_prenotazioni, int32_t a_giorniCopiati);

class TFrame_StatoSpiaggia_Cella_Callout_SezioneCella : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Cella_Callout_SezioneCella(QWidget* a_parent);
    void SetOnAzione(TCellaCallout_OnAzione_Proc a_proc) { FOnAzioneProc = std::move(a_proc); }
    void PreparaPerShow();
    void PreparaPerNascondi();
    void PreparaPerRaddopiaLarghezza();
    void AnimazioneDiIngressoTerminata() {}
    void Internal_PulisciInformazioniCella();
    // a_occupato: the spot's state has at least one booking (the icon's state).
    void Internal_AggiornaInformazioniCella(const TStatoPO_UnaCella_PiuGiorni* a_statoPO_cella, bool a_occupato);
    void ImpostaAvviso(const QString& a_testo);
    void PrimaDiChiamareFree() { FOnAzioneProc = nullptr; }

    const TCallout_SezioneCella& Modello() const { return FModello; }
    QString TestoNumero() const;
    QString TestoDettagli() const;
    QString Avviso() const;
    QString HintCorrente() const { return toolTip(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool MetaDestra(float a_x) const { return a_x >= float(width() / 2); }
    void Reset();

    TCallout_SezioneCella FModello;
    bool FSezione1_MouseDown = false;
    bool FSezione1_MouseOver = false;
    bool FSezione1_QualeSezione = false;  // false: left half
    bool FHighlightVisibile = false;
    float FHighlightOpacita = 1;
    TCellaCallout_OnAzione_Proc FOnAzioneProc;
    QLabel* txtCellaNumero;
    QLabel* txtDetails1;
    QLabel* imgNascondi;
    QLabel* imgApriPag2;
    QLabel* imgIconaElemento;
    QLabel* txtColumn2;
};

// The day section: the morning and afternoon face, the free face or the booking box.
class TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno(QWidget* a_parent);
    void SetOnAzione(TCellaCallout_OnAzione_Proc a_proc) { FOnAzioneProc = std::move(a_proc); }
    void Contenuto_Aggiorna(const TStatoPO_PiuCelle_UnGiorno* a_stato, const TPeriodoDiOsservazione* a_periodoDisegno,
                            bool& a_nascondiParteSuperiore);
    // A choice: the day squares emptied, the request sent (posted 40 ms later with a_usaTimer),
    // then the callout told.
    void Scelta(TCellaCalloutAzioneEnum a_azione, bool a_usaTimer);
    void sbtnPiuPOClick();
    void sbtnPrenotaPrimoGGLiberoClick();
    void PrimaDiChiamareFree();

    const TSezioneGiorno_Modello& Modello() const { return FModello; }
    QToolButton* PulsanteMattina() const { return sbtnUnGiorno_Mattina; }
    QToolButton* PulsantePomeriggio() const { return sbtnUnGiorno_Pomeriggio; }
    QToolButton* PulsanteLibero() const { return sbtnGI_Libero; }
    QToolButton* PulsantePiuPO() const { return sbtnPiuPO; }
    QToolButton* PulsantePrenotaPrimoGGLibero() const { return sbtnPrenotaPrimoGGLibero; }
    QLabel* BadgeLabel() const { return txtPiuPO_Numero; }
    const QImage& Quadratini() const { return FQuadratini; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void Disponi();
    void MostraFaccia();
    void Quadratini_Disegna(const TStatoPO_PiuCelle_UnGiorno* a_stato, QLabel* a_img);
    void Quadratini_Svuota();

    TSezioneGiorno_Modello FModello;
    TCellaCallout_OnAzione_Proc FOnAzioneProc;
    bool FPulsanteInCorso_PiuGGPiuPO = false;
    QImage FQuadratini;
    QWidget* rectContenitore_MP;
    QWidget* rectangleMattina;
    QWidget* rectanglePomeriggio;
    QLabel* txtMattina;
    QLabel* txtPomeriggio;
    QToolButton* sbtnUnGiorno_Mattina;
    QToolButton* sbtnUnGiorno_Pomeriggio;
    QWidget* lyContenitore_UnoOPiuGiorni_Libero;
    QLabel* txt_GI_Libero_TuttoIlGiorno;
    QLabel* imgGI_Libero;
    QToolButton* sbtnGI_Libero;
    QWidget* lyContenitore_PiuGG_PiuPO;
    QLabel* txtPiuGGPiuPO_Titolo;
    QLabel* imgPiuGG_PiuPO_Quadratini;
    QToolButton* sbtnPiuPO;
    QLabel* txtPiuPO_Numero;
    QToolButton* sbtnPrenotaPrimoGGLibero;
};

class TFrame_StatoSpiaggia_Cella_Callout : public QWidget {
public:
    // a_parent: the viewer's viewport, where the panel lies over the map (a showing moves it
    // there).
    explicit TFrame_StatoSpiaggia_Cella_Callout(QWidget* a_parent);
    ~TFrame_StatoSpiaggia_Cella_Callout() override;

    void SetOnAzione(TCellaCallout_OnAzione_Proc a_proc) { FOnAzione = std::move(a_proc); }
    // a_statoCella required; a_periodo and the no-show data may be null. Nothing is kept of
    // them but values and copies.
    void CellaCallout_Show(QScrollArea* a_imageViewer, const QRectF& a_cellaRect,
                           const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia,
                           const TStatoPO_PiuCelle_UnGiorno* a_statoCella, const TPeriodoDiOsservazione* a_periodoOsservazioneDisegno,
                           const ISetNoShowCapturedData* ASetNoShowCapturedData);
    void CellaCallout_Hide(bool a_useAnimation);
    void CellaCallout_ClickSu(TCellaCalloutAzioneEnum a_azione);
    void sbtnNoShowClick();
    void txtColonnaDue_Testo1Click();
    void Pag2_Mostra();
    void Pag2_Nascondi();
    void sbtnPag2_CopiaDate_EliminaClick();
    void sbtnPag2_CopiaDate_AggiungiPrenotazioneClick();
    void PrimaDiChiamareFree();

    // State for tests and the owner
    TCellaCalloutStateEnum Stato() const { return FCellaCalloutState; }
    bool Pag2_Visibile() const { return FPag2_Visibile; }
    const TCallout_ColonnaDue& ColonnaDue() const { return FColonnaDue; }
    const TCallout_PulsanteRapido& PulsanteRapido() const { return FPulsanteRapido; }
    const TCallout_Posizionamento& Posizionamento() const { return FPosizionamento; }
    const TElencoDi_Prenotazione* BookingList() const { return FBookingList.get(); }
    QString TitoloData() const;
    bool TitoloDataVisibile() const;
    QString TestoPulsanteRapido() const;
    bool PulsanteRapidoVisibile() const;
    QToolButton* PulsanteRapidoButton() const { return sbtnNoShow; }
    QString Pag2_NumeroDiGG() const;
    // The text the page shows; empty when none.
    QString Pag2_Avviso() const;
    TFrame_StatoSpiaggia_Cella_Callout_SezioneCella* SezioneCella() const { return FSubView_SezioneCella; }
    QLabel* TitoloColonnaDueLabel() const { return txtColonnaDue_Title; }
    TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno* SezioneGiorno() const { return FSubView_SezioneMattinaPomeriggio; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Disponi();
    void SeguiContenuto();
    void ColonnaDue_Mostra();
    void PulsanteRapido_Mostra();
    void AzioneSezioneCella(TCellaCalloutAzioneEnum a_azione);
    void Pag2_Aggiorna();
    void Pag2_DisponiAvviso();

    TCellaCalloutStateEnum FCellaCalloutState = TCellaCalloutStateEnum::CellaCalloutState_NonVisibile;
    QString FCellaCallout_CellaId;
    QRectF FCellaCallout_CellaRect;
    TCellaCallout_OnAzione_Proc FOnAzione;
    bool FPeriodoDiOsservazione_Valido = false;
    TFrame_StatoSpiaggia_Cella_Callout_SezioneCella* FSubView_SezioneCella;
    TFrame_StatoSpiaggia_Cella_Callout_SezioneGiorno* FSubView_SezioneMattinaPomeriggio;
    bool FPag2_Visibile = false;
    bool FColonnaDue_IconeVisibili = true;
    std::unique_ptr<TElencoDi_Prenotazione> FBookingList;
    TCallout_ColonnaDue FColonnaDue;
    TCallout_PulsanteRapido FPulsanteRapido;
    bool FFastSetNoShowButtonClickExecuting = false;
    TCallout_Posizionamento FPosizionamento;
    // The panel's place in the viewer's content, and the content it follows.
    QPoint FPosizioneNelContenuto;
    QPointer<QWidget> FContenuto;
    std::shared_ptr<bool> FVivo = std::make_shared<bool>(true);

    QLabel* txtData;
    QWidget* rColonnaDue;
    QLabel* txtColonnaDue_Title;
    QWidget* Layout9;
    QLabel* FFlag[5];
    QLabel* ImageMP_TuttoIlGiorno_Tel;
    QLabel* txtColonnaDue_Testo1;
    QToolButton* sbtnNoShow;
    QWidget* rPag2;
    QToolButton* sbtnPag2_Indietro;
    QLabel* txtPag2_Copia_NumeroDiGG;
    QToolButton* sbtnPag2_CopiaDate_Elimina;
    QToolButton* sbtnPag2_CopiaDate_AggiungiPrenotazione;
    QLabel* txtPag2_Avviso;
};
