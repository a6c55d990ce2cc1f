#pragma once
// The content of the pop-up that edits one purchase row of the booking being added: its period on
// the month calendar (with the seasonal shortcut), its quantity, and its price typed on the
// compact keyboard as a daily or a total price. The rules are TPOS_Documento_Row_Popup's; the
// frame shows them, runs its buttons from one-shot timers and tells the wizard. An exception a rule
// raises ("Error Message") is shown to the operator and the pop-up stays usable.

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Cassa/POS_Documento_Row_Popup_Unit.h"

class QLabel;
class QTabWidget;
class QToolButton;
class QPushButton;
class TFrame_CalendarioMensile;
class TFrame_Restaurant_KeyboardT2;
class TKitRettangoloArrotondato;

class TFrame_POS_Documento_Row_PopupContent_v02feb2017 : public QWidget {
public:
    explicit TFrame_POS_Documento_Row_PopupContent_v02feb2017(QWidget* AOwner = nullptr);
    ~TFrame_POS_Documento_Row_PopupContent_v02feb2017() override;

    // The purchase, the row and its creation parameters. A failure is shown and returns false.
    bool Prepara(TPOS_Acquisto* a_acquisto, TAcquisti_RowModel* a_row,
                 const TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo& a_params, bool a_isTuttaLaStagione,
                 bool a_letturaDbConsenteStagionale);
    // The observed period and the spots' state for the calendar. A failure is shown.
    bool Calendario_ImpostaDati(const TStatoPO_PiuCelle_UnGiorno* a_cellState, int32_t a_days, TDateTime a_start);
    void Calendario_Ridisegna();
    void PrimaDiChiamareFree();

    std::function<void(TAcquisti_RowModel*)> FOnQuantitaModificata_CalcolaPrezzo;
    std::function<void(bool a_completa)> FOnRigaModificata;
    std::function<void()> FOnEliminaProc;
    std::function<void()> FOnCaricaDatiStagionale;
    std::function<void()> FOnCloseProc;

    // What the buttons do once their timer fired (public for tests).
    void Qty_Decrease();
    void Qty_Increase();
    void Elimina();
    void PriceMode(bool a_totale);
    void Stagionale();
    void LeggiStagionale();
    void Risorsa_AssociaDateDelPosto();
    void TastieraOK();
    void CalendarioDateCambiate();
    // The close button: 80 ms later FOnCloseProc; further taps ignored until then.
    void Chiudi();

    const TPOS_Documento_Row_Popup& Modello() const { return FModello; }
    TFrame_Restaurant_KeyboardT2* Tastiera() const { return FView_Tastiera; }
    TFrame_CalendarioMensile* Calendario() const { return FView_Calendario; }
    bool PrezzoTotale() const { return FModoTotale; }

    QLabel* txtPopupRow_Description = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QTabWidget* tcEditItem = nullptr;
    QWidget* tiDate = nullptr;
    QWidget* tiPrice = nullptr;
    QWidget* tiEditItem_Quantity = nullptr;
    QWidget* lyCalendarContainer = nullptr;
    QLabel* txtImporto_TestoPiccolo = nullptr;
    QLabel* txtImporto_TestoGrande = nullptr;
    QPushButton* sbtnPriceMode_UnitPrice = nullptr;
    QPushButton* sbtnPriceMode_TotalPrice = nullptr;
    QWidget* rKeyboard = nullptr;
    QLabel* txtPopupRow_Qty = nullptr;
    QToolButton* sbtnPopupRow_Qty_Decrease = nullptr;
    QToolButton* sbtnPopupRow_Qty_Increase = nullptr;
    QPushButton* btnPopupRow_SetState_Delete = nullptr;
    QWidget* rStagionale = nullptr;
    QPushButton* sbtnStagionale = nullptr;
    QLabel* txtAllSeason_Description = nullptr;
    QPushButton* sbtnLeggiStagionale = nullptr;
    QWidget* rRisorsa_Date = nullptr;
    QPushButton* sbtn_Risorsa_AssociaDateDelPosto = nullptr;
    QWidget* rSpiegaPrezzo = nullptr;

private:
    // Runs a rule; an exception is shown and false returned.
    bool Protetto(const std::function<void()>& a_fn);
    void Differito(const std::function<void()>& a_fn);
    void AggiornaStagionale();
    void AggiornaRisorsaDate();
    void AggiornaModoPrezzo();
    void AggiornaQuantita();
    void Tastiera_Modificato();
    void RigaModificata(bool a_completa);
    void CalendarioMostraPeriodo();

    TPOS_Documento_Row_Popup FModello;
    TFrame_Restaurant_KeyboardT2* FView_Tastiera = nullptr;
    TFrame_CalendarioMensile* FView_Calendario = nullptr;
    bool FModoTotale = true;
    bool FButtonClickTimerExecuting = false;
};
