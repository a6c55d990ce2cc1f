#pragma once
// The add-booking wizard: the spots chosen on the map as rows of a purchase, the totals with the
// keypad and the agreement pop-up, the resources to add, the guest, the booking state, and the
// save with its prints. Created once per window by the shared point-of-sale view controller and
// lent to one owner at a time; every set-up resets the whole previous use. The rules live in the
// core document, rows, totals and save controllers; this frame shows them and forwards the
// operator's input. Main thread only.
//
// Where the inner views meet the frame: a row's tap reaches AcquistiRighe_ClickSuRiga, the tab
// change reaches tcChange; the "Aggiungi posto" tile shows once the rows view is given a beach
// view to open (TPrenotazione_Aggiungi_RigheView::FOnAggiungiPosto).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/POS_Keypad_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Printing/AggiungiPO_Stampa_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVariantAnimation;
class TAcquisti_RowModel;
class TAggiungiPrenotazione_PassiCliente;
class TAggiungiPrenotazione_QRCode_Helper;
class TFrame_HtmlBrowser_Stampa;
class TFrame_Stampa_Ricevuta_Opzioni;
class TFrame_POS_Documento_ElencoRighe_v02feb2017;
class TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione;
class TFrame_POS_Documento_Row_PopupContent_v02feb2017;
class TFrame_Prenotazione_Passo_SelezionaPacchetto;
class TStatoPO_PiuCelle_UnGiorno;
class TPrenotazione_Aggiungi_LetturaStagionale;
class TFrame_POS_SelezionaPostoSpiaggia_v05feb2017;
struct TCalvexa_Prenotazione_AggiungiPosto_Data_Rec;
class TFrame_Prenotazione_Aggiungi_Totali;
class TFrame_Restaurant_PriceToOrder;
class TFrame_WrapList_Risorse;
class TInformazioniTopologia_PiuCelle;
class TPrenotazione;
class TPrenotazione_Aggiungi_Documento;
class TPrenotazione_Aggiungi_RigheView;
class TPrenotazione_Aggiungi_Salva;
class TStatoPO_PiuCelle_UnGiorno;
struct TPrenotazione_Aggiungi_Salva_Dipendenze;
enum class TView_PO_Add_Mode_Enum : uint8_t;

// Ordinals are the pages shown over the wizard: never reorder.
enum class TPaginaQualeEnum : uint8_t {
    pqMain = 0,
    pqSelezionaData = 1,
    pqMostraDateDaCOPIA = 2,
    pqElencoClienti = 3,
    pqMenuADiscesa = 4,
    pqStampaRicevutaCfg = 5,
    pqSpiaggia = 6,
    pqPopupPacchetto = 7,
    pqPopupRiga = 8,
    pqPopupConvenzione = 9,
    pqKeyboardPrice = 10,
    pq_Phone_Popup_SelectItem = 11,
};

class TFrame_Prenotazione_Aggiungi_Phone : public QWidget {
    Q_OBJECT
public:
    // a_dip: where the save stores and draws its codes (defaults: the application's services).
    explicit TFrame_Prenotazione_Aggiungi_Phone(QWidget* a_owner = nullptr);
    TFrame_Prenotazione_Aggiungi_Phone(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip, QWidget* a_owner);
    ~TFrame_Prenotazione_Aggiungi_Phone() override;

    // Installs the wizard as the shared point-of-sale view of every window.
    static void Registra();
    static void Registra(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip);

    // Called once per set-up, with the saved flag, 60 ms after the close.
    void SetOnClose(std::function<void(bool a_salvata)> a_proc) { FOnCloseProc = std::move(a_proc); }
    // The spots over a span (a_dataA on a_dataDa's day: one day).
    void ImpostaDati(bool a_tuttaLaStagione, TView_PO_Add_Mode_Enum a_modo, const TPrenotazione* a_esistente,
                     const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_dataDa,
                     TDateTime a_dataA, const TInformazioniTopologia_PiuCelle* a_celle);
    void ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                              const TStatoPO_PiuCelle_UnGiorno* a_stato);

    void PreparaPerAnimazioneDiIngresso();
    void AnimazioneDiIngressoTerminata();
    void PreparaPerAnimazioneDiUscita();
    void AnimazioneDiUscitaTerminata() {}
    // The parent window's close button: closes as not saved, without a question.
    void PremutoPulsanteChiudiNellaFormParent();
    // The copy of the stored booking, handed over once; the caller owns it.
    std::unique_ptr<TPrenotazione> TakeSavedBooking();
    // The print step after a stored booking (the booking card calls it too): true when a print
    // started, which closes the wizard as saved when it ends.
    bool Booking_PrintTicket_Check(const TPrenotazione& a_booking);
    void PrimaDiChiamareFree();

    // The booking-state codes of the options list: 1 "Automatico" ... 4 "Da confermare".
    static TPOTipo_Enum StatoDaCodice(int32_t a_codice);
    // "Error Message" for a state the list does not show.
    static int32_t CodiceDaStato(TPOTipo_Enum a_stato);

    // Refreshes the rows list and the totals from the document.
    void AcquistiRighe_Aggiorna(bool a_mantieniPosizione = false);
    void ViewTotals_Aggiorna();

    // The totals' taps and the keypad (public for the tests).
    void Totali_Click(TTotali_PulsanteId_Enum a_id);
    void View_PriceToOrder_Show(TView_ModalKeyboard_Kind_Enum a_kind, Currency a_valore);
    void View_PriceToOrder_OnClose(bool a_confermato, Currency a_valore);
    void Convenzione_PopupMostra();
    void Convenzione_PopupNascondi();
    void MostraMenuADiscesa();
    void NascondiMenuADiscesa();
    // "Configurazione di stampa": the receipt print options over the wizard (made on first use);
    // closing them checks again whether the wizard may print.
    void sbtnPrintCfgClick();
    TFrame_Stampa_Ricevuta_Opzioni* ViewStampaRicevutaCfg() const;
    // The tab of the purchase (0), the customer step (1) or the guests step (2).
    void tcChange(int a_indice);
    // A tapped row of the purchase: the row pop-up, or the package pop-up for a package row.
    void AcquistiRighe_ClickSuRiga(TAcquisti_RowModel* a_riga);
    void Popup_Nascondi();
    TFrame_POS_Documento_Row_PopupContent_v02feb2017* PopupRiga() const { return FView_RigaPopup; }
    TFrame_Prenotazione_Passo_SelezionaPacchetto* PopupPacchetto() const { return FView_PacchettoPopup; }
    QWidget* PopupContenitore() const { return FPopupContenitore; }
    // "Aggiungi posto": the beach view over a private view of the shared reading, in which the
    // booking being built holds its spots; the spot picked there becomes a new current spot row.
    void AggiungiPosto_Mostra();
    void AggiungiPosto_Chiusa(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_dati);
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* VistaSpiaggia() const { return FView_Spiaggia; }

    // What the tests and the owner look at.
    TPrenotazione_Aggiungi_Documento* Documento() const { return FDocumento.get(); }
    TPrenotazione_Aggiungi_Salva* Salva() const { return FSalva; }
    QLineEdit* EdtGuestName() const { return edtGuestName; }
    QPushButton* BtnSalva() const { return sbtnToolbarTop_SaveAndClose; }
    QPushButton* BtnAnnulla() const { return sbtnToolbarTop_CancelAndClose; }
    QToolButton* BtnMenuADiscesa() const { return sbtnMenuADiscesa; }
    QListWidget* BookingState() const { return lbBookingState; }
    QPushButton* BtnStampaSiNo() const { return rectStampaSiNo; }
    QPushButton* BtnPrintCfg() const { return sbtnPrintCfg; }
    QPushButton* BtnSalvaEStampa() const { return sbtnSalvaEStampa; }
    QPushButton* BtnStampaRicevuta() const { return sbtnStampaRicevuta; }
    QPushButton* BtnStampaRicevuta_NoNum() const { return sbtPrintRecepit_NoNum; }
    QPushButton* BtnTicket_Num() const { return sbtn_Save_and_PrintTicket_Num; }
    QPushButton* BtnTicket_NoNum() const { return sbtn_Save_and_PrintTicket_NoNum; }
    QPushButton* BtnTotali_ToggleVisibility() const { return sbtn_Totals_ToggleVisibility; }
    TFrame_POS_Documento_ElencoRighe_v02feb2017* Righe() const;
    TFrame_WrapList_Risorse* Risorse() const;
    TFrame_Prenotazione_Aggiungi_Totali* Totali() const { return FView_Totals; }
    TFrame_Restaurant_PriceToOrder* Tastiera() const { return FView_PriceToOrder; }
    TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione* PopupConvenzione() const { return FView_Convenzione_PopupContent; }
    TFrame_HtmlBrowser_Stampa* HtmlPrint() const { return FView_HtmlPrint; }
    QWidget* CalloutConvenzione() const { return crConvenzione; }
    QWidget* MenuADiscesa() const { return crMenuADiscesa; }
    QWidget* PaginaCliente() const { return tiCliente; }
    QWidget* PaginaNumeroPersone() const { return tiNumeroPersone; }
    QTabWidget* Schede() const { return tc; }
    TAggiungiPrenotazione_PassiCliente* PassiCliente() const { return FPassiCliente; }
    QPushButton* BtnElencoClienti() const { return sbtnElencoClienti; }
    TPaginaQualeEnum PaginaVisualizzata() const { return FPaginaVisualizzata; }
    bool TastieraVisibile() const { return FView_PriceToOrder_Visible; }
    bool StampaSiNo() const { return FStampaSiNo_Stato; }
    bool Totali_IsFullHeight() const { return FRectangle_Totals_IsFullHeight; }
    int Totali_AltezzaPiena() const { return FRectangle_Totals_Height; }
    QWidget* BoxTotali() const { return rTotals; }
    const TTotals_Values& ValoriTotali() const { return FValues_for_ViewTotals; }
    QString TotaleTesto() const;
    bool AttesaVisibile() const;
    bool SfondoOpacoVisibile() const;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    const QString& Stampa_DisabilitatoPerche() const { return FStampa_DisabilitatoPerche; }
    // A tap on the dimming layer: closes what lies above it.
    void SfondoOpaco_Click();

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_obj, QEvent* a_event) override;

private:
    void Crea(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip);
    QWidget* CreaToolbarTop();
    QWidget* CreaPaginaPOS();
    QWidget* CreaToolbarBottom();
    void CreaMenuADiscesa();
    void CreaCalloutConvenzione();
    void PreparaPerVisualizzazione();
    void CreaRigheIniziali(bool a_daCopia, const TPrenotazione* a_esistente);
    void ImpostaToolbarPerModo();
    void UI_Abilita(int32_t a_motivo);
    void UI_AbilitaSalva();
    void MostraAttesa(const QString& a_stato);
    void NascondiAttesa();
    void SfondoOpaco_Mostra();
    void SfondoOpaco_Nascondi();
    void DoClose(bool a_salvata);
    void SalvaPaginaCorrenteNelModello();
    void Messaggio(const QString& a_testo);
    void sbtnToolbarTop_SaveAndCloseClick();
    void sbtnToolbarTop_CancelAndCloseClick();
    void sbtnSalvaEStampaClick();
    void SalvaEStampaTicket(TStampaRicevuteCome a_richiesta);
    void SalvaEStampaRicevuta(TStampaRicevuteCome a_richiesta);
    void Salva_Avvia();
    void Stampa_AggiornaDisponibilita();
    void StampaRiepilogo();
    void Booking_PrintTicketOPagina(const TPrenotazione& a_booking);
    void StampaSiNo_Aggiorna();
    void edtGuestNameChangeTracking(const QString& a_testo);
    void lbBookingStateChangeCheck(QListWidgetItem* a_item);
    void BookingState_Spunta(int32_t a_codice);
    void Convenzione_Chiusa(int a_risultato, const QString& a_convenzioneId);
    void View_PriceToOrder_Hide();
    void Rectangle_Totals_ToggleVisibility_Animate();
    void Riga_PopupMostra(TAcquisti_RowModel* a_riga);
    void Pacchetto_PopupMostra(const TAcquisti_RowModel* a_riga);
    void Popup_Posiziona();
    void Popup_DopoModifica();
    void LetturaStagionale_Avvia();
    void PaginaCorrente_Nascondi();
    void PosizionaSovrapposti();

    std::unique_ptr<TPrenotazione_Aggiungi_Documento> FDocumento;
    std::unique_ptr<TPrenotazione_Aggiungi_RigheView> FRigheView;
    TPrenotazione_Aggiungi_Salva* FSalva = nullptr;  // a child
    TAggiungiPrenotazione_PassiCliente* FPassiCliente = nullptr;  // a child: the customer steps and list
    std::function<void(bool)> FOnCloseProc;
    bool FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    bool FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
    bool FPulsanteAnnulla_InCorso = false;
    bool FChiusuraInCorso = false;
    bool FEditGuestName_Ignore = false;
    bool FLetturaDb_Consente_Stagionale = false;
    bool FPOStatoRowClick_InCorso = false;
    bool FConvenzione_Click_InCorso = false;
    int32_t FUI_Motivo = 0;  // the last UI_Abilita reason: 0 enabled
    QString FDenaroDaCorreggere;  // not empty: money that would turn negative, the saves stay off
    bool FSalva_StampaRiepilogo = false;
    TStampaRicevuteCome FSalva_StampaRicevuta = TStampaRicevuteCome::src_NonStampare;
    bool FStampaSiNo_Stato = false;
    bool FStampa_Disabilitato = false;
    QString FStampa_DisabilitatoPerche;
    bool FView_HtmlPrint_IsVisible = false;
    std::unique_ptr<TPrenotazione> FPO_PerStampa;
    TPaginaQualeEnum FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    TTotals_Values FValues_for_ViewTotals;
    int FRectangle_Totals_Height = 0;
    bool FRectangle_Totals_IsFullHeight = true;
    bool FRectangle_Totals_AnimationExecuting = false;
    bool FView_PriceToOrder_Visible = false;
    int FUso = 0;  // set-ups: a close timer of an earlier use does nothing
    QWidget* FPopupContenitore = nullptr;  // the row or package pop-up, over the dimming layer
    TFrame_POS_Documento_Row_PopupContent_v02feb2017* FView_RigaPopup = nullptr;
    TFrame_Prenotazione_Passo_SelezionaPacchetto* FView_PacchettoPopup = nullptr;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FRigaPopup_Stato;  // the calendar's occupancy
    int32_t FRigaPopup_VmId = 0;
    int32_t FPacchettoPopup_NumProg = 0;
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* FView_Spiaggia = nullptr;
    std::unique_ptr<TPrenotazione_Aggiungi_LetturaStagionale> FLetturaStagionale;  // "Carica dati"

    QWidget* rToolbarTop = nullptr;
    QLabel* lblToolbarTop_Title = nullptr;
    QPushButton* sbtnToolbarTop_SaveAndClose = nullptr;
    QPushButton* sbtnToolbarTop_CancelAndClose = nullptr;
    QToolButton* sbtnMenuADiscesa = nullptr;
    QWidget* lyScheda = nullptr;
    QTabWidget* tc = nullptr;
    QWidget* tiPOS = nullptr;
    QWidget* tiCliente = nullptr;
    QWidget* tiNumeroPersone = nullptr;
    QWidget* ly_POS_Tablet_Top = nullptr;
    QLineEdit* edtGuestName = nullptr;
    QPushButton* sbtnElencoClienti = nullptr;
    QWidget* ly_POS_Tablet_Left = nullptr;
    QWidget* rRows = nullptr;
    QWidget* rTotals = nullptr;
    QWidget* rTotals_SmallHeight = nullptr;
    QLabel* lblTot_Balance_Value = nullptr;
    QPushButton* sbtn_Totals_ToggleVisibility = nullptr;
    TFrame_Prenotazione_Aggiungi_Totali* FView_Totals = nullptr;
    QVariantAnimation* FTotals_Animazione = nullptr;
    QWidget* rItems_Large = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* sbtnSalvaEStampa = nullptr;
    QPushButton* sbtnStampaRicevuta = nullptr;
    QPushButton* sbtPrintRecepit_NoNum = nullptr;
    QPushButton* sbtn_Save_and_PrintTicket_Num = nullptr;
    QPushButton* sbtn_Save_and_PrintTicket_NoNum = nullptr;
    QWidget* crMenuADiscesa = nullptr;
    QPushButton* rectStampaSiNo = nullptr;
    QLabel* txtStampa = nullptr;
    QPushButton* sbtnPrintCfg = nullptr;
    QPointer<TFrame_Stampa_Ricevuta_Opzioni> FView_StampaRicevutaCfg;
    QListWidget* lbBookingState = nullptr;
    QWidget* crConvenzione = nullptr;
    TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione* FView_Convenzione_PopupContent = nullptr;
    TFrame_Restaurant_PriceToOrder* FView_PriceToOrder = nullptr;
    TFrame_HtmlBrowser_Stampa* FView_HtmlPrint = nullptr;
    std::unique_ptr<TAggiungiPrenotazione_QRCode_Helper> FPass;  // draws the pass beside the summary
    QWidget* rAnimationBack = nullptr;
    QWidget* FRectangleOpaque = nullptr;  // the dimming layer behind pop-ups and the wait box
    QWidget* rWait = nullptr;
};
