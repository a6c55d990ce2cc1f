#pragma once
// The add-booking wizard: the spots chosen on the map as rows of a purchase, the totals, the
// guest, the booking state, and the save. Created once per window by the shared point-of-sale
// view controller and lent to one owner at a time; every set-up resets the whole previous use.
// The rules live in the core document and save controller; this frame shows them and forwards
// the operator's input. Main thread only.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "DateTimeCore_Unit.h"
#include "TPOTipo_Unit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TInformazioniTopologia_PiuCelle;
class TPrenotazione;
class TPrenotazione_Aggiungi_Documento;
class TPrenotazione_Aggiungi_Salva;
class TStatoPO_PiuCelle_UnGiorno;
struct TPrenotazione_Aggiungi_Salva_Dipendenze;
enum class TView_PO_Add_Mode_Enum : uint8_t;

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
    void PrimaDiChiamareFree();

    // The document on show and the save, for the window's tests and the road test.
    TPrenotazione_Aggiungi_Documento* Documento() const { return FDocumento.get(); }
    TPrenotazione_Aggiungi_Salva* Salva() const { return FSalva; }
    QLineEdit* EdtGuestName() const { return edtGuestName; }
    QPushButton* BtnSalva() const { return sbtnToolbarTop_SaveAndClose; }
    QPushButton* BtnAnnulla() const { return sbtnToolbarTop_CancelAndClose; }
    QComboBox* BookingState() const { return lbBookingState; }
    QListWidget* Righe() const { return lvRighe; }
    QString TotaleTesto() const;
    bool AttesaVisibile() const;
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }

    // The booking-state codes of the options list: 1 "Automatico" ... 4 "Da confermare".
    static TPOTipo_Enum StatoDaCodice(int32_t a_codice);
    // "Error Message" for a state the list does not show.
    static int32_t CodiceDaStato(TPOTipo_Enum a_stato);

    // Refreshes the rows list and the totals from the document.
    void AcquistiRighe_Aggiorna();
    void ViewTotals_Aggiorna();

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Crea(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip);
    void PreparaPerVisualizzazione();
    void CreaRigheIniziali(bool a_daCopia);
    void ImpostaToolbarPerModo();
    void UI_Abilita(int32_t a_motivo);
    void MostraAttesa(const QString& a_stato);
    void NascondiAttesa();
    void DoClose(bool a_salvata);
    void SalvaPaginaCorrenteNelModello();
    void Messaggio(const QString& a_testo);
    void sbtnToolbarTop_SaveAndCloseClick();
    void sbtnToolbarTop_CancelAndCloseClick();
    void edtGuestNameChangeTracking(const QString& a_testo);
    void lbBookingStateChange(int a_riga);
    void PosizionaSovrapposti();

    std::unique_ptr<TPrenotazione_Aggiungi_Documento> FDocumento;
    TPrenotazione_Aggiungi_Salva* FSalva = nullptr;  // a child
    std::function<void(bool)> FOnCloseProc;
    bool FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    bool FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
    bool FPulsanteAnnulla_InCorso = false;
    bool FChiusuraInCorso = false;
    bool FEditGuestName_Ignore = false;
    bool FLetturaDb_Consente_Stagionale = false;
    int FUso = 0;  // set-ups: a close timer of an earlier use does nothing

    QWidget* rToolbarTop = nullptr;
    QLabel* lblToolbarTop_Title = nullptr;
    QPushButton* sbtnToolbarTop_SaveAndClose = nullptr;
    QPushButton* sbtnToolbarTop_CancelAndClose = nullptr;
    QComboBox* lbBookingState = nullptr;
    QWidget* ly_POS_Tablet_Top = nullptr;
    QLineEdit* edtGuestName = nullptr;
    QPushButton* sbtnElencoClienti = nullptr;
    QWidget* rRows = nullptr;
    QListWidget* lvRighe = nullptr;
    QWidget* rTotals = nullptr;
    QLabel* lblTot_Balance_Value = nullptr;
    QLabel* lblSubTotale_Value = nullptr;
    QLabel* lblConvenzione = nullptr;
    QLabel* lblConvenzione_Value = nullptr;
    QLabel* lblDiscount_Value = nullptr;
    QLabel* lblTot_Tender_Value = nullptr;
    QLabel* lblResiduoValue = nullptr;
    QWidget* rItems_Large = nullptr;
    QLabel* lblItems_Title = nullptr;
    QWidget* FRectangleOpaque = nullptr;  // the dimming layer behind the wait box
    QWidget* rWait = nullptr;
};
