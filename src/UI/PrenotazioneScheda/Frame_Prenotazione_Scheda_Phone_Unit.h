#pragma once
// The booking card: one booking read from the repository into a working copy that the card owns,
// shown in tabs ("Ospite", "Importi", "Affitti", "Altro", "Azioni", "Storia", "Assenze") that
// change the copy in memory and send the card their commands. The card stores the copy only when
// it differs from the last read or stored one, on a pool task behind its dimming layer, and tells
// its host: FOnPOSalvata after every store with notification, the close procedure once when it
// closes. A close reports success only after a store that succeeded or was not needed; a store
// refused because another writer changed the booking offers to close without storing. A booking
// that cannot be read is reported before the card closes with False. A booking read with elements
// that could not be read is never stored over unless the operator agrees to drop them; one whose
// document is no JSON at all is only shown. Main thread only.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "App/Prenotazione_Scheda_Archivio_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Pagamenti/SchedaPrenotazione_Comando_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TAggiungiGG_Day_List;
class TElencoDi_Prenotazione;
class TBeachView_SharedState;
class TFrame_HtmlBrowser_Stampa;
class TFrame_POS_ElencoPagamenti_Phone;
class TFrame_POS_Pagamenti_StatoCliente_Phone;
class TFrame_POS_SelezionaPostoSpiaggia_v05feb2017;
class TFrame_Prenotazione_NoShow_List;
class TFrame_Prenotazione_Scheda_Phone_TabAffitti;
class TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe;
class TFrame_Prenotazione_Scheda_Phone_TabStato;
class TFrame_PrenotazioneScheda_ModificaDateOmbrellone;
class TFrame_PrenotazioneScheda_ModificaDateRisorsa;
class TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale;
class TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa;
class TModalViewController_Cliente_Scheda;
class TPOS_Acquisto;
class TPrenotazione;
class TQBX_AnimazioneView;
struct TCalvexa_Prenotazione_AggiungiPosto_Data_Rec;

// The add-purchase view the card borrows over itself (the shared point-of-sale view).
class IScheda_VistaAggiungiAcquisto {
public:
    virtual ~IScheda_VistaAggiungiAcquisto() = default;
    virtual QWidget* Widget() = 0;
    // Called with whether the purchase was confirmed, at every close the view asks for.
    virtual void SetOnClose(std::function<void(bool a_confermato)> a_proc) = 0;
    virtual void ImpostaDati(bool a_tuttaLaStagione, int32_t a_modo, TPrenotazione* a_po, const QString& a_spiaggiaId,
                             const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_da, TDateTime a_a,
                             const TInformazioniTopologia_PiuCelle* a_celle) = 0;
    // The purchase confirmed (still the view's).
    virtual const TPOS_Acquisto* Acquisto() const = 0;
    // True when a receipt of the booking is being printed: the view stays open until it closes again.
    virtual bool Booking_PrintTicket_Check(const TPrenotazione* a_po) = 0;
    virtual void PreparaPerAnimazioneDiIngresso() {}
    virtual void AnimazioneDiIngressoTerminata() {}
    virtual void PreparaPerAnimazioneDiUscita() {}
    virtual void AnimazioneDiUscitaTerminata() {}
};

// What the add-purchase view needs of the booking's spots: their information and their state.
struct TScheda_DatiPerAggiungere {
    std::unique_ptr<TInformazioniTopologia_PiuCelle> Celle;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> Stato;
    QString Errore;  // not empty: nothing could be made
};

struct TFrame_Prenotazione_Scheda_Phone_Dipendenze {
    TPrenotazione_Scheda_Archivio_Dipendenze Archivio;
    TBeachView_SharedState* StatoCondiviso = nullptr;  // default: the application's
    std::function<bool()> PuoiMostrareImporti;          // default: the operator's and the device's
    // The customer card over the card (a_fatto(changed) when it closes); default: the customer
    // step of the add-booking flow as a modal panel over the card's window.
    std::function<void(QWidget* a_parent, TPrenotazione* a_po, std::function<void(bool a_modificata)> a_fatto)> ApriSchedaCliente;
    // The add-purchase view and its data; default: none.
    std::function<std::shared_ptr<IScheda_VistaAggiungiAcquisto>(QWidget* a_card)> VistaAggiungiAcquisto;
    std::function<void()> RilasciaVistaAggiungiAcquisto;
    std::function<TScheda_DatiPerAggiungere(const TPrenotazione& a_po, const QStringList& a_celle)> GeneraDatiPerAggiungere;
    // The spot picker of a move; default: the beach view's, made on first use.
    std::function<TFrame_POS_SelezionaPostoSpiaggia_v05feb2017*(QWidget* a_card)> CreaSelezionaPosto;
};

class TFrame_Prenotazione_Scheda_Phone : public QWidget, public IStatoSpiaggia_VistaScheda {
public:
    explicit TFrame_Prenotazione_Scheda_Phone(QWidget* a_owner = nullptr, TFrame_Prenotazione_Scheda_Phone_Dipendenze a_dip = {});
    ~TFrame_Prenotazione_Scheda_Phone() override;

    // IStatoSpiaggia_VistaScheda
    QWidget* Widget() override { return this; }
    void SetOnClose(std::function<void(bool a_confermato)> a_proc) override { FOnClose = std::move(a_proc); }
    void SetOnPOSalvata(std::function<void(const QString& a_bookingId)> a_proc) override { FOnPOSalvata = std::move(a_proc); }
    void Aggiorna(const QString& a_poId, const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                  bool a_tuttaLaStagione) override;
    QString POId() const override { return FPOId; }
    bool Eliminata() const override { return FEliminata; }
    void PreparaPerAnimazioneDiIngresso() override;
    void AnimazioneDiAperturaTerminata() override;
    void PreparaPerAnimazioneDiUscita() override;
    void AnimazioneDiUscitaTerminata() override;
    void PrimaDiChiamareFree() override;

    // The beach window makes its card only once the card is registered (at start); without it,
    // opening a booking is refused.
    static void Registra(bool a_si = true);
    static bool Registrata();

    // Opens on a caller's booking object (read again by its id; the stored copy goes back into it
    // at a close with store, and a_lista, the list that holds it, when given, is marked changed at
    // once: what is kept by the list's version must not miss the new days).
    void Aggiorna(TPrenotazione* a_po, TElencoDi_Prenotazione* a_lista = nullptr);
    void InizializzaDopoParent();
    // Closes without storing and without a word (nothing stored).
    void CloseView();
    bool AndroidHKKey() { return true; }
    // The host form is closing: unsaved changes are dropped, the close procedure hears False.
    void PremutoPulsanteChiudiNellaFormParent();

    // The close button.
    void PulsanteChiudi();
    // The command dispatcher of the tabs.
    void EseguiComando(TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj = {});
    // Stores the working copy when needed and tells the host; then a_dopo, with the outcome.
    void SalvaConNotifica(std::function<void(bool a_ok)> a_dopo = {});
    // All views from the working copy again.
    void PreparaTutteLeViste();

    // What the card holds (hosts and tests).
    TPrenotazione* ModelloInEditazione() const { return FModel_InEditazione.get(); }
    const TPrenotazione* ModelloSalvato() const { return FModel_Salvato.get(); }
    const TStatoPO_PiuCelle_UnGiorno* StatoCelleNellaPO() const { return FStatoCelleNellaPO.get(); }
    const TAggiungiGG_Day_List* DayList() const { return FAggiungiGG_DayList_CelleNellaPO.get(); }
    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    bool SolaLettura() const { return FSolaLettura; }
    bool Occupato() const;  // a read, store or deletion is running
    bool OpacoVisibile() const;
    TFrame_Prenotazione_Scheda_Phone_TabStato* TabStato() const { return FView_Tab_Stato; }
    TFrame_POS_Pagamenti_StatoCliente_Phone* TabImporti() const { return FView_Tab_Importi; }
    TFrame_POS_ElencoPagamenti_Phone* ContoCorrente() const { return FView_ContoCorrente; }
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* SelezionaPosto() const { return FView_Spiaggia; }
    TFrame_HtmlBrowser_Stampa* StampaRiepilogo() const;
    IScheda_VistaAggiungiAcquisto* VistaAggiungiAcquisto() const { return FView_AggiungiAcquisto.get(); }

    QLabel* lblTitolo = nullptr;
    QPushButton* sbtnIndietro = nullptr;
    QLabel* lblDanni = nullptr;
    QTabWidget* tcPrincipale = nullptr;
    QWidget* tiStato = nullptr;
    QWidget* tiImporti = nullptr;
    QWidget* tiAffitti = nullptr;
    QWidget* tiAltro = nullptr;
    QWidget* tiComandi = nullptr;
    QWidget* tiDebug = nullptr;
    QWidget* tiHistory = nullptr;
    QWidget* tiNoShow = nullptr;
    QPushButton* sbtnStampa = nullptr;
    QListWidget* lvHistory = nullptr;
    QPlainTextEdit* txtHistory_Detail = nullptr;

    // The rentals and "Altro" tabs and the panels they open (made on first use).
    TFrame_Prenotazione_Scheda_Phone_TabAffitti* TabAffitti() const { return FView_Tab_Affitti; }
    TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* TabAltro() const { return FView_Tab_Altro; }
    TFrame_PrenotazioneScheda_ModificaDateRisorsa* PannelloDateRisorsa() const { return FView_ModificaDateRisorsa; }
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone* PannelloDatePosto() const { return FView_ModificaDateOmbrellone; }
    TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa* PannelloRimborso() const { return FView_EliminaRisorsaAccredita; }
    TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale* SchedaImporti() const { return FView_Elemento_Pagamenti; }
    TFrame_Prenotazione_NoShow_List* TabNoShow() const { return FView_NoShow; }
    TModalViewController_Cliente_Scheda* SchedaClienteController() const { return FViewSchedaCliente_ModalController.get(); }
    // The "Altro" row's editor on show (none when closed) and its row id.
    QWidget* EditoreAltro() const { return FAddEditView.data(); }
    int32_t EditoreAltro_Riga() const { return FAddEditView_RigaQuale; }
    // The slide of the editors over the card (none before the first).
    TQBX_AnimazioneView* AnimazionePagine() const { return FControllerAnimazioniPagine.get(); }

    // Test seams: the labels of the history rows, the start of the summary print.
    QStringList RigheStoria() const;
    void Stampa_AvviaDaUI();

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    struct TRigaStoria;
    void ApriPerId(const QString& a_id);
    void PreparaPO(const QString& a_id);
    void LetturaTerminata(TScheda_EsitoLettura& a_esito);
    void ResetView();
    void ImpostaSolaLettura(bool a_si);
    void AggiornaStatoCelle();
    void AggiornaStoria();
    void DoCloseView(bool a_conStore);
    void ChiusuraTerminata();
    void Rilascia();
    void Salva(bool a_senzaDanni, std::function<void(const TScheda_EsitoSalvataggio&)> a_fatto);
    // Whether a store is needed; asks about a damaged booking: false with a_annulla when the
    // operator did not agree to drop the unreadable elements.
    bool PreparaSalvataggio(bool& a_senzaDanni, bool& a_annulla);
    void SalvataggioRiuscito(const TScheda_EsitoSalvataggio& a_esito);
    void SalvaImporti();
    void MostraOpaco();
    void NascondiOpaco(bool a_animato);
    void ChiudiTuttiIPopup();
    void Nascondi(bool a_si);
    void Mostra(const QString& a_testo);
    bool Chiedi(const QString& a_testo);
    // Commands and panels.
    void SpostaPosto(TPosizioneSullaSpiaggia* a_posto);
    void SpostaPosto_Chiuso(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_rec);
    void SpostaPosto_ChiudiPicker();
    void AggiungiAcquisto();
    void AggiungiAcquisto_Chiuso(bool a_confermato);
    void AggiungiAcquisto_ChiudiVista();
    void SchedaCliente();
    // The rentals and "Altro" tabs (Frame_Prenotazione_Scheda_Phone_Affitti_Unit.cpp).
    void Affitti_Crea(QWidget* a_affitti, QWidget* a_altro);
    void Affitti_Aggiorna();
    void Affitti_ChiudiTuttiIPopup();
    bool Affitti_EseguiComando(TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj);
    void Affitti_MostraPannello(QWidget* a_pannello);
    void Affitti_NascondiPannello(QWidget* a_pannello);
    // The panels on show follow the card's size, as when they were shown.
    void Affitti_RidimensionaPannelli();
    void Altro_RigaSelezionata(int32_t a_id);
    // The no-show tab (Frame_Prenotazione_Scheda_Phone_NoShow_Unit.cpp).
    void NoShow_Crea(QWidget* a_tab);
    void NoShow_Aggiorna();
    void NoShow_Libera();
    // a_aperto runs once the editor is on show (after its slide, or at once when none can run).
    void Altro_ApriEditore(QWidget* a_editore, int32_t a_riga, std::function<void()> a_aperto = {});
    void Altro_EditoreChiuso(QWidget* a_editore, bool a_risultato);
    void Altro_LiberaEditore();
    void Altro_FaiUscireEditore(const QPointer<QWidget>& a_editore);
    void Altro_LiberaVista(QWidget* a_editore);

    TFrame_Prenotazione_Scheda_Phone_Dipendenze FDip;
    std::unique_ptr<TPrenotazione_Scheda_Archivio> FArchivio;
    QString FPOId;
    std::unique_ptr<TPrenotazione> FModel_InEditazione;
    std::unique_ptr<TPrenotazione> FModel_Salvato;
    TPrenotazione* FModel_Originale_Weak = nullptr;
    TElencoDi_Prenotazione* FModel_Originale_Lista_Weak = nullptr;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FStatoCelleNellaPO;
    std::unique_ptr<TAggiungiGG_Day_List> FAggiungiGG_DayList_CelleNellaPO;
    QString FSpiaggiaId;
    bool FPeriodoDiOsservazione_IsTuttaLaStagione = false;
    bool FEliminata = false;
    bool FSolaLettura = false;
    int32_t FViewAnimationStateEnum = 0;
    std::function<void(bool)> FOnClose;
    std::function<void(const QString&)> FOnPOSalvata;
    bool FSaveAndCloseClickTimerExecuting = false;
    bool FPulsanteChiudi_InCorso = false;
    bool FView_HtmlPrint_IsVisible = false;
    std::unique_ptr<TQBX_AnimazioneView> FControllerAnimazioniPagine;

    TFrame_Prenotazione_Scheda_Phone_TabStato* FView_Tab_Stato = nullptr;
    TFrame_POS_Pagamenti_StatoCliente_Phone* FView_Tab_Importi = nullptr;
    TFrame_POS_ElencoPagamenti_Phone* FView_ContoCorrente = nullptr;
    QPointer<TFrame_HtmlBrowser_Stampa> FView_HtmlPrint;
    QWidget* FSfondo = nullptr;
    QWidget* FOpaco = nullptr;
    uint64_t FOpacoUso = 0;

    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* FView_Spiaggia = nullptr;
    int32_t FView_Spiaggia_OLD_PSS_NumeroProgressivo = 0;
    int32_t FView_Spiaggia_Uso = -1;  // the counted use of the shared data while the picker is open
    std::shared_ptr<IScheda_VistaAggiungiAcquisto> FView_AggiungiAcquisto;
    bool FView_AggiungiAcquisto_StampaInCorso = false;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelle_InfoDaTopologia;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FCelle_StatoPO;
    std::vector<std::unique_ptr<TRigaStoria>> FStoria;

    TFrame_Prenotazione_Scheda_Phone_TabAffitti* FView_Tab_Affitti = nullptr;
    TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* FView_Tab_Altro = nullptr;
    TFrame_PrenotazioneScheda_ModificaDateRisorsa* FView_ModificaDateRisorsa = nullptr;
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone* FView_ModificaDateOmbrellone = nullptr;
    TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa* FView_EliminaRisorsaAccredita = nullptr;
    TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale* FView_Elemento_Pagamenti = nullptr;
    TFrame_Prenotazione_NoShow_List* FView_NoShow = nullptr;
    QPointer<QWidget> FAddEditView;
    QPointer<QWidget> FAddEditView_InIngresso;  // the editor whose slide-in runs
    int32_t FAddEditView_RigaQuale = 0;
    std::unique_ptr<TModalViewController_Cliente_Scheda> FViewSchedaCliente_ModalController;
};
